// Layer values of cross-laminated timber: layer length of one orientation inside a depth
// range, mean density inside a range, embedment strength by product line, fastener
// group, narrow face and penetration.
#include "bsp_lagen.h"

#include <cmath>
#include <initializer_list>

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double TOL_BspLagen = 1e-9;
constexpr double PI_BspLagen = 3.14159265358979323846;

// Softwood grades by index: C16_BspLagen ρk 310, C24_BspLagen 350, C30 380, C40_BspLagen 420 (400 with an annex).
constexpr int C16_BspLagen = 1, C24_BspLagen = 5, C30 = 7, C40_BspLagen = 9;

struct Lage {
    int guete;
    int richtung;
    double d;
};

// A layup of softwood layers from the outer face down, on a catalogue line.
CLT_LAYUP Aufbau(std::initializer_list<Lage> lagen, int linie = -999) {
    CLT_LAYUP a{};
    a.linie = linie;
    for (const Lage& l : lagen) {
        CLT_LAYER& s = a.schicht[a.n_schichten++];
        s.mat_typ = MAT_NADELHOLZ;
        s.mat_guete = l.guete;
        s.richtung = l.richtung;
        s.d = l.d;
        a.dicke += l.d;
    }
    return a;
}

// 40/20/40/20/40 mm, orientations 0/1/0/1/0, grades C24_BspLagen/C16_BspLagen/C24_BspLagen/C16_BspLagen/C30.
CLT_LAYUP Fuenf_Lagen_BspLagen(int linie = -999) {
    return Aufbau({{C24_BspLagen, 0, 40.0}, {C16_BspLagen, 1, 20.0}, {C24_BspLagen, 0, 40.0}, {C16_BspLagen, 1, 20.0}, {C30, 0, 40.0}}, linie);
}

}  // namespace

TEST(BspLagen, LagenlaengeEinerRichtung) {
    const CLT_LAYUP a = Fuenf_Lagen_BspLagen();
    struct Fall {
        double von, bis;
        int richtung;
        double laenge;
    };
    const Fall faelle[] = {
        {10.0, 130.0, 0, 80.0},   // 30 + 40 + 10
        {10.0, 130.0, 1, 40.0},   // 20 + 20
        {0.0, 160.0, 0, 120.0},
        {0.0, 500.0, 1, 40.0},    // beyond the panel: up to its face
        {40.0, 60.0, 1, 20.0},    // exactly one layer
        {40.0, 60.0, 0, 0.0},
        {45.0, 55.0, 1, 10.0},    // inside one layer
        {50.0, 50.0, 1, 0.0},     // empty range
        {160.0, 200.0, 0, 0.0},   // starts at the face
        {170.0, 200.0, 0, 0.0},   // starts beyond it
        {-5.0, 30.0, 0, 30.0},    // a negative start counts from the face
        {60.0, 40.0, 0, 0.0},     // reversed range
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Lagenlaenge_BSP(&a, f.von, f.bis, f.richtung), f.laenge) << f.von << ".." << f.bis << " r" << f.richtung;
    }
    EXPECT_EQ(Lagenlaenge_BSP(nullptr, 0.0, 100.0, 0), 0.0);
    const CLT_LAYUP leer{};
    EXPECT_EQ(Lagenlaenge_BSP(&leer, 0.0, 100.0, 0), 0.0);
}

TEST(BspLagen, MittlereRohdichte) {
    AnhangZustand anhang(Anhang::Ohne);
    const CLT_LAYUP a = Fuenf_Lagen_BspLagen();
    // Whole panel: (350·80 + 310·40 + 380·40) / 160 = 55600 / 160 = 347.5.
    EXPECT_NEAR(Rhok_Mittel_BSP(&a, -1.0, -1.0), 347.5, TOL_BspLagen);
    EXPECT_NEAR(Rhok_Mittel_BSP(&a, 100.0, 20.0), 347.5, TOL_BspLagen);  // reversed range: whole panel
    EXPECT_NEAR(Rhok_Mittel_BSP(&a, -1.0, 30.0), 347.5, TOL_BspLagen);
    // 30..70: (10·350 + 20·310 + 10·350) / 40 = 330.
    EXPECT_NEAR(Rhok_Mittel_BSP(&a, 30.0, 70.0), 330.0, TOL_BspLagen);
    // Beyond the last layer only the part inside counts: the last layer alone.
    EXPECT_NEAR(Rhok_Mittel_BSP(&a, 150.0, 300.0), 380.0, TOL_BspLagen);
    // A range that holds no layer has no density.
    EXPECT_EQ(Rhok_Mittel_BSP(&a, 170.0, 200.0), 0.0);
    const CLT_LAYUP leer{};
    EXPECT_EQ(Rhok_Mittel_BSP(&leer, -1.0, -1.0), 0.0);
    EXPECT_EQ(Rhok_Mittel_BSP(nullptr, -1.0, -1.0), 0.0);
}

TEST(BspLagen, LochleibungSchrauben) {
    AnhangZustand anhang(Anhang::Ohne);
    const CLT_LAYUP c40 = Aufbau({{C40_BspLagen, 0, 40.0}, {C40_BspLagen, 1, 40.0}, {C40_BspLagen, 0, 40.0}});
    const double eps90 = PI_BspLagen / 2.0;
    // ρm 420, d 8, not pre-drilled, ε 90°: 0.082 · 420 · 8^-0.3 = 18.456, penetration 32 = 4d.
    EXPECT_NEAR(Lochleibung_BSP(&c40, VM_SPAX_SENKKOPF_VG, 8.0, 0.0, 32.0, 0, 0.0, eps90, 0), 18.45593902487497, TOL_BspLagen);
    EXPECT_EQ(Lochleibung_BSP(&c40, VM_SPAX_SENKKOPF_VG, 8.0, 0.0, 30.0, 0, 0.0, eps90, 0), 0.0);
    // Axis along the grain (ε 0): divided by 2.5.
    EXPECT_NEAR(Lochleibung_BSP(&c40, VM_ASSY_VG_SENKKOPF, 8.0, 0.0, 40.0, 0, 0.0, 0.0, 0), 7.382375609949987, TOL_BspLagen);
    // Pre-drilled: 0.082 · (1 - 0.08) · 420 = 31.6848; wood screws and user screws alike.
    EXPECT_NEAR(Lochleibung_BSP(&c40, VM_SCHRAUBE_1A, 8.0, 0.0, 40.0, 1, 0.0, eps90, 0), 31.6848, TOL_BspLagen);
    EXPECT_NEAR(Lochleibung_BSP(&c40, VM_ASSY_BENUTZER, 8.0, 0.0, 40.0, 1, 0.0, eps90, 0), 31.6848, TOL_BspLagen);
    // Below 4 mm no screw rule.
    EXPECT_EQ(Lochleibung_BSP(&c40, VM_SPAX_BENUTZER, 3.9, 0.0, 40.0, 0, 0.0, eps90, 0), 0.0);

    // Line 0: three outer layers thinner than the penetration + 1 take ρ 400.
    const CLT_LAYUP linie0 =
        Aufbau({{C24_BspLagen, 0, 20.0}, {C24_BspLagen, 1, 20.0}, {C24_BspLagen, 0, 20.0}, {C24_BspLagen, 1, 40.0}, {C24_BspLagen, 0, 20.0}}, 0);
    // 60 < 80 + 1: 0.082 · 400 · 6^-0.3 = 19.1615.
    EXPECT_NEAR(Lochleibung_BSP(&linie0, VM_SPAX_SENKKOPF_TG, 6.0, 0.0, 80.0, 0, 0.0, eps90, 0), 19.16145433902599, TOL_BspLagen);
    // 60 < 50 + 1 does not hold: the layers' own 350 → 16.7663.
    EXPECT_NEAR(Lochleibung_BSP(&linie0, VM_SPAX_SENKKOPF_TG, 6.0, 10.0, 60.0, 0, 0.0, eps90, 0), 16.76627254664774, TOL_BspLagen);
    // The 1 mm allowance: a penetration of 59.5 mm still takes ρ 400 (60 < 59.5 + 1).
    EXPECT_NEAR(Lochleibung_BSP(&linie0, VM_SPAX_SENKKOPF_TG, 6.0, 0.0, 59.5, 0, 0.0, eps90, 0), 19.16145433902599, TOL_BspLagen);
    // On another line the same layup keeps its own density.
    CLT_LAYUP linie1 = linie0;
    linie1.linie = 1;
    EXPECT_NEAR(Lochleibung_BSP(&linie1, VM_SPAX_SENKKOPF_TG, 6.0, 0.0, 80.0, 0, 0.0, eps90, 0), 16.76627254664774, TOL_BspLagen);
}

// A wood screw that carries on its thread embeds with d_ef while the rule's limits take
// its nominal size: screw 5 × 80 with core 3.4 (d_ef 3.74) in C24 layers (ρm 350), not
// pre-drilled, ε 90°, penetration 40: 0.082 · 350 · 3.74^-0.3 = 19.320591 (the 4 mm
// test with d_ef gave 0, and the joint an infinite utilisation without a word).
// Where the panel has no value, the code says why:
//   screw of 3.5 mm                     129 "Der Durchmesser muss >= 4mm sein "
//   screw 5, penetration 18 < 4d = 20    9  "Einschraubtiefe < 4 d "
//   staple 2, penetration 7 < 8          8  "Einschlagtiefe < 4 d "
//   nail 2.5 (below 2.8 mm), connector 25, a nail in the narrow face, no layup: 158
TEST(BspLagen, LochleibungWirksamerDurchmesserUndGrund) {
    AnhangZustand anhang(Anhang::Mit);
    const CLT_LAYUP a = Aufbau({{C24_BspLagen, 0, 40.0}, {C24_BspLagen, 1, 40.0}, {C24_BspLagen, 0, 40.0}});
    const double eps90 = PI_BspLagen / 2.0;
    struct Fall {
        const char* was;
        const CLT_LAYUP* lay;
        int vm;
        double d, d_nenn, bis;
        int schmalseite;
        double f_h;
        int code;
    } const faelle[] = {
        {"screw on its thread", &a, VM_SCHRAUBE_1A, 3.74, 5.0, 40.0, 0, 19.320591404940775, 0},
        {"screw below 4 mm", &a, VM_SCHRAUBE_1A, 3.5, 3.5, 40.0, 0, 0.0, 129},
        {"screw penetration", &a, VM_SCHRAUBE_1A, 3.74, 5.0, 18.0, 0, 0.0, 9},
        {"staple penetration", &a, VM_KLAMMER, 2.0, 2.0, 7.0, 0, 0.0, 8},
        {"thin nail", &a, VM_NAGEL, 2.5, 2.5, 40.0, 0, 0.0, 158},
        {"connector", &a, 25, 50.0, 50.0, 40.0, 0, 0.0, 158},
        {"nail in the narrow face", &a, VM_NAGEL, 4.0, 4.0, 40.0, 1, 0.0, 158},
        {"no layup", nullptr, VM_SCHRAUBE_1A, 6.0, 6.0, 40.0, 0, 0.0, 158},
    };
    for (const Fall& f : faelle) {
        int code = -1;
        EXPECT_NEAR(Lochleibung_BSP_Wirksam(f.lay, f.vm, f.d, f.d_nenn, 0.0, f.bis, 0, 0.0, eps90, f.schmalseite, &code),
                    f.f_h, TOL_BspLagen)
            << f.was;
        EXPECT_EQ(code, f.code) << f.was;
    }
}

TEST(BspLagen, LochleibungStabduebelUndBolzenNachProduktlinie) {
    const CLT_LAYUP basis = Aufbau({{C24_BspLagen, 0, 40.0}, {C24_BspLagen, 1, 40.0}, {C24_BspLagen, 0, 40.0}});
    struct Fall {
        int linie;
        Anhang anhang;
        int vm_typ;
        double d, alpha_grad, f_h;
        const char* warum;
    };
    const Fall faelle[] = {
        // 32 (1 - 0.18) / (0 + 1.1 · 1) = 23.8545 on lines 0 and 3..5 (k90 1.1).
        {0, Anhang::Ohne, VM_STABDUEBEL, 12.0, 90.0, 23.854545454545452, "line 0"},
        {4, Anhang::Mit, VM_BOLZEN, 12.0, 90.0, 23.854545454545452, "line 4"},
        // Lines 6, 7: k90 = 1.35 + 0.015 · 12 = 1.53 → 17.1503.
        {6, Anhang::Mit, VM_STABDUEBEL, 12.0, 90.0, 17.15032679738562, "line 6"},
        {7, Anhang::Ohne, VM_STABDUEBEL, 12.0, 90.0, 17.15032679738562, "line 7, d > 8 without annex"},
        // Along the grain: 32 · 0.82.
        {0, Anhang::Ohne, VM_BOLZEN, 12.0, 0.0, 26.24, "along the grain"},
        // Lines 1, 2 and user layups: 0.082 (1 - 0.01 d) ρm / k90 = 0.082 · 0.88 · 350 / 1.53.
        {1, Anhang::Mit, VM_STABDUEBEL, 12.0, 90.0, 16.50718954248366, "line 1"},
        {-999, Anhang::Mit, VM_BOLZEN, 12.0, 90.0, 16.50718954248366, "user layup"},
        // Without an annex d ≤ 8 takes k90 = 1: 0.082 · 0.92 · 350.
        {2, Anhang::Ohne, VM_STABDUEBEL, 8.0, 90.0, 26.404, "k90 = 1"},
    };
    for (const Fall& f : faelle) {
        AnhangZustand anhang(f.anhang);
        CLT_LAYUP a = basis;
        a.linie = f.linie;
        // No penetration test: a range of 10 mm is enough.
        EXPECT_NEAR(Lochleibung_BSP(&a, f.vm_typ, f.d, 0.0, 10.0, 0, f.alpha_grad * PI_BspLagen / 180.0, PI_BspLagen / 2.0, 0), f.f_h, TOL_BspLagen)
            << f.warum;
    }
}

TEST(BspLagen, LochleibungNaegelUndKlammern) {
    AnhangZustand anhang(Anhang::Ohne);
    const CLT_LAYUP basis = Aufbau({{C24_BspLagen, 0, 40.0}, {C24_BspLagen, 1, 40.0}, {C24_BspLagen, 0, 40.0}});
    auto fh = [&](int linie, int vm_typ, double d, double bis, int vorgebohrt) {
        CLT_LAYUP a = basis;
        a.linie = linie;
        return Lochleibung_BSP(&a, vm_typ, d, 0.0, bis, vorgebohrt, 0.0, PI_BspLagen / 2.0, 0);
    };
    // A nail of 2.75 mm has no embedment strength on any line.
    for (int linie : {0, 1, 3, 6, -999}) EXPECT_EQ(fh(linie, VM_NAGEL, 2.75, 40.0, 0), 0.0) << linie;
    // 2.79 mm: enough except on lines 3..5 (limit 2.8): 0.082 · 350 · 2.79^-0.3 = 21.096.
    EXPECT_NEAR(fh(0, VM_NAGEL, 2.79, 40.0, 0), 21.096025208988426, TOL_BspLagen);
    EXPECT_EQ(fh(3, VM_NAGEL, 2.79, 40.0, 0), 0.0);
    EXPECT_EQ(fh(5, VM_SONDERNAGEL_1A, 2.79, 40.0, 0), 0.0);
    // The staple is not subject to the diameter limit: 0.082 · 350 · 1.5^-0.3.
    EXPECT_NEAR(fh(3, VM_KLAMMER, 1.5, 40.0, 0), 25.41291705758246, TOL_BspLagen);
    // Pre-drilled: 0.082 · 0.96 · 350 = 27.552.
    EXPECT_NEAR(fh(-999, VM_NAGEL, 4.0, 40.0, 1), 27.552, TOL_BspLagen);
    // Penetration below 4 d: nothing; the staple too (4 · 1.5 = 6).
    EXPECT_EQ(fh(-999, VM_NAGEL, 4.0, 15.9, 0), 0.0);
    EXPECT_GT(fh(-999, VM_NAGEL, 4.0, 16.0, 0), 0.0);
    EXPECT_EQ(fh(0, VM_KLAMMER, 1.5, 5.9, 0), 0.0);
    // Connectors of special design have no rule.
    EXPECT_EQ(fh(0, VM_RINGDUEBEL_A1, 12.0, 40.0, 0), 0.0);
}

TEST(BspLagen, LochleibungSchmalseite) {
    AnhangZustand anhang(Anhang::Mit);
    const CLT_LAYUP a = Fuenf_Lagen_BspLagen(0);
    // Screws 20 d^-0.5 whatever the penetration: d 4 → 10, d 9 → 6.667.
    EXPECT_NEAR(Lochleibung_BSP(&a, VM_SPAX_SENKKOPF_VG, 4.0, 0.0, 1.0, 0, 0.0, 0.0, 1), 10.0, TOL_BspLagen);
    EXPECT_NEAR(Lochleibung_BSP(&a, VM_SCHRAUBE_3C, 9.0, 0.0, 1.0, 1, 0.0, 0.0, 1), 6.666666666666666, TOL_BspLagen);
    // Dowels and bolts 9 (1 - 0.017 d): d 10 → 7.47.
    EXPECT_NEAR(Lochleibung_BSP(&a, VM_STABDUEBEL, 10.0, 0.0, 1.0, 0, 0.0, 0.0, 1), 7.47, TOL_BspLagen);
    EXPECT_NEAR(Lochleibung_BSP(&a, VM_BOLZEN, 10.0, 0.0, 1.0, 0, 0.0, 0.0, 1), 7.47, TOL_BspLagen);
    // Every other kind none.
    EXPECT_EQ(Lochleibung_BSP(&a, VM_NAGEL, 4.0, 0.0, 100.0, 0, 0.0, 0.0, 1), 0.0);
    EXPECT_EQ(Lochleibung_BSP(nullptr, VM_NAGEL, 4.0, 0.0, 100.0, 0, 0.0, 0.0, 0), 0.0);
}
