// Withdrawal capacities: smooth nails, staples, special nails, the Simpson nails, wood
// screws, SPAX and ASSY screws at 0° and 90°; the member geometry (effective length of
// the thread, density of the penetrated range of a cross-laminated panel) and the
// product-line rule of special nails in cross-laminated timber with its codes.
#include "auszugtragfaehigkeit.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "app/vm_data.h"
#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"
#include "vm_verbindung_beispiel.h"

namespace {

constexpr double TOL_Auszugtragfaehigkeit = 1e-6;

// Withdrawal for an effective length: kind, material, ρ, fibre saturation, pre-drilling,
// d, d1, l_ef, ε, resin coating, θ.
double Auszug_Auszugtragfaehigkeit(int vm, double rho, double d, double l_ef, double* f = nullptr, int mat = MAT_NADELHOLZ, double eps = 90.0,
              int vorgebohrt = 0, int kern = 0, double d1 = 0.0, int faser = 0, int geharzt = 0, double theta = 90.0) {
    return Auszugtragfaehigkeit_VM(vm, mat, rho, faser, 0.0, vorgebohrt, kern, d, d1, l_ef, eps, geharzt, theta, f);
}

TEST(Auszug, GlattschaftigeNaegel) {
    AnhangZustand anhang(Anhang::Mit);
    double f = -1.0;
    // f = 20·10⁻⁶·350² = 2.45; l_ef = 40 < 12d: 2.45·4·40·(40/16 − 2) = 196.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_NAGEL, 350, 4, 40, &f), 196.0, TOL_Auszugtragfaehigkeit);
    EXPECT_NEAR(f, 2.45, TOL_Auszugtragfaehigkeit);
    // l_ef = 60 ≥ 12d: 2.45·4·60 = 588.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_NAGEL, 350, 4, 60), 588.0, TOL_Auszugtragfaehigkeit);
    // Below 8d the factor turns negative: no capacity, never a negative one.
    EXPECT_EQ(Auszug_Auszugtragfaehigkeit(VM_NAGEL, 350, 4, 30, &f), 0.0);
    EXPECT_NEAR(f, 2.45, TOL_Auszugtragfaehigkeit);
    // Pre-drilled (either flag): no withdrawal, f = 0.
    f = -1.0;
    EXPECT_EQ(Auszug_Auszugtragfaehigkeit(VM_NAGEL, 350, 4, 60, &f, MAT_NADELHOLZ, 90, 1), 0.0);
    EXPECT_EQ(f, 0.0);
    EXPECT_EQ(Auszug_Auszugtragfaehigkeit(VM_NAGEL, 350, 4, 60, nullptr, MAT_NADELHOLZ, 90, 0, 1), 0.0);
    AnhangZustand ohne(Anhang::Ohne);
    // DIN 1052: 18·10⁻⁶·350² = 2.205; 2.205·4·40·0.5 = 176.4.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_NAGEL, 350, 4, 40), 176.4, TOL_Auszugtragfaehigkeit);
}

TEST(Auszug, KlammernNurBeharztNachNationalenRegeln) {
    AnhangZustand anhang(Anhang::MitNational);
    double f = -1.0;
    // d 1.8, θ 20°, ρ 350, l_ef 40: f = 2.45, l' = min(40, 20d = 36) = 36 ≥ 12d;
    // 2·2.45·1.8·36 = 317.52, θ < 30: × 0.7 = 222.264.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_KLAMMER, 350, 1.8, 40, &f, MAT_NADELHOLZ, 90, 0, 0, 0, 0, 1, 20), 222.264, TOL_Auszugtragfaehigkeit);
    EXPECT_NEAR(f, 2.45, TOL_Auszugtragfaehigkeit);
    // Fibre saturated (30 %): f = 2.45·2/3 = 1.63333; 2·1.6333·1.8·36·0.7 = 148.176.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_KLAMMER, 350, 1.8, 40, &f, MAT_NADELHOLZ, 90, 0, 0, 0, 1, 1, 20), 148.176, TOL_Auszugtragfaehigkeit);
    EXPECT_NEAR(f, 2.45 * 2.0 / 3.0, 1e-9);
    // l_ef 20 < 12d = 21.6: 2·2.45·1.8·20·(20/7.2 − 2)·0.7 = 96.04.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_KLAMMER, 350, 1.8, 20, nullptr, MAT_NADELHOLZ, 90, 0, 0, 0, 0, 1, 20), 96.04, TOL_Auszugtragfaehigkeit);
    // Crown across the grain (θ 45 > 29.9): the legs hold like special nails of load
    // class 2, f = 40·10⁻⁶·350² = 4.9; l' = 36: 2·4.9·1.8·36 = 635.04; l' = 20 ≥ 8d:
    // 352.8; l' = 12 < 8d: 2·4.9·1.8·12·(12/3.6 − 3) = 70.56.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_KLAMMER, 350, 1.8, 40, &f, MAT_NADELHOLZ, 90, 0, 0, 0, 0, 1, 45), 635.04, TOL_Auszugtragfaehigkeit);
    EXPECT_NEAR(f, 4.9, TOL_Auszugtragfaehigkeit);
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_KLAMMER, 350, 1.8, 20, nullptr, MAT_NADELHOLZ, 90, 0, 0, 0, 0, 1, 45), 352.8, TOL_Auszugtragfaehigkeit);
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_KLAMMER, 350, 1.8, 12, nullptr, MAT_NADELHOLZ, 90, 0, 0, 0, 0, 1, 45), 70.56, TOL_Auszugtragfaehigkeit);
    // Without resin coating: nothing, and f is left alone.
    f = -1.0;
    EXPECT_EQ(Auszug_Auszugtragfaehigkeit(VM_KLAMMER, 350, 1.8, 40, &f, MAT_NADELHOLZ, 90, 0, 0, 0, 0, 0, 20), 0.0);
    EXPECT_EQ(f, -1.0);
    // Not under the national rules: nothing, f = 0.
    AnhangZustand eurocode(Anhang::Mit);
    EXPECT_EQ(Auszug_Auszugtragfaehigkeit(VM_KLAMMER, 350, 1.8, 40, &f, MAT_NADELHOLZ, 90, 0, 0, 0, 0, 1, 20), 0.0);
    EXPECT_EQ(f, 0.0);
}

TEST(Auszug, SondernaegelUndSimpson) {
    AnhangZustand anhang(Anhang::Ohne);
    double f = 0.0;
    // Kind 16 (load class 1), d 6, ρ 350: f = 30·10⁻⁶·350² = 3.675; l_ef 40 < 8d:
    // 3.675·6·40·(40/12 − 3) = 294; l_ef 30: factor −0.5 → 0; l_ef 60: 1323.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(16, 350, 6, 40, &f), 294.0, TOL_Auszugtragfaehigkeit);
    EXPECT_NEAR(f, 3.675, TOL_Auszugtragfaehigkeit);
    EXPECT_EQ(Auszug_Auszugtragfaehigkeit(16, 350, 6, 30), 0.0);
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(16, 350, 6, 60), 1323.0, TOL_Auszugtragfaehigkeit);
    // In cross-laminated timber a parameter below 50·10⁻⁶·ρ² = 6.125 holds nothing;
    // class 3 (kind 22, 6.125) holds 6.125·6·60 = 2205.
    EXPECT_EQ(Auszug_Auszugtragfaehigkeit(16, 350, 6, 60, nullptr, MAT_BSP), 0.0);
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(22, 350, 6, 60, nullptr, MAT_BSP), 2205.0, TOL_Auszugtragfaehigkeit);
    // Pre-drilled with a hole not larger than the core: × 0.7.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(16, 350, 6, 60, &f, MAT_NADELHOLZ, 90, 0, 1), 0.7 * 1323.0, TOL_Auszugtragfaehigkeit);
    // Simpson CSA: f = 13.8 below d 4.1, else 15: 13.8·4·40 = 2208, 15·5·40 = 3000.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_SIMPSON_CSA, 350, 4, 40, &f), 2208.0, TOL_Auszugtragfaehigkeit);
    EXPECT_EQ(f, 13.8);
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_SIMPSON_CSA, 350, 5, 40, &f), 3000.0, TOL_Auszugtragfaehigkeit);
    EXPECT_EQ(f, 15.0);
    // Simpson CNA, d 4, ρ 350: f = min(350·(1 + 1.5·4/l_ef)·6.125/350,
    // (10.92 − 0.0158·4 − 0.0968·l_ef)·350²/320²):
    //   l_ef 40: min(7.04375, 8.35584) → 7.04375·4·40 = 1127.0
    //   l_ef 60: min(6.7375, 6.03982) → 6.03982·4·60 = 1449.558
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_SIMPSON_CNA, 350, 4, 40, &f), 1127.0, TOL_Auszugtragfaehigkeit);
    EXPECT_NEAR(f, 7.04375, TOL_Auszugtragfaehigkeit);
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_SIMPSON_CNA, 350, 4, 60, &f), 1449.5578125, TOL_Auszugtragfaehigkeit);
    // Both Simpson nails hold in cross-laminated timber (13.8 ≥ 6.125).
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_SIMPSON_CSA, 350, 4, 40, nullptr, MAT_BSP), 2208.0, TOL_Auszugtragfaehigkeit);
}

TEST(Auszug, HolzschraubenBei0Und90Grad) {
    AnhangZustand anhang(Anhang::Mit);
    double f = -1.0;
    // d 8, d1 5.6 (d1/d = 0.7, k_d = min(8/8, 1) = 1), ρ 350, l_ef 80:
    // 0.52·8^-0.5·80^-0.1·350^0.8·8·80 = 8233.486 at 90°, / 1.2 = 6861.238 at 0°.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_SCHRAUBE_1A, 350, 8, 80, &f, MAT_NADELHOLZ, 90, 0, 0, 5.6), 8233.486181, 1e-5);
    EXPECT_EQ(f, 0.0);
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_SCHRAUBE_1A, 350, 8, 80, nullptr, MAT_NADELHOLZ, 0, 0, 0, 5.6), 6861.238484, 1e-5);
    // d 6: k_d = 0.75 at any core: d1 4.2 (d1/d 0.7) and d1 3 (0.5) both 4127.92.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(5, 350, 6, 60, nullptr, MAT_NADELHOLZ, 90, 0, 0, 4.2), 4127.915448, 1e-5);
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(5, 350, 6, 60, nullptr, MAT_NADELHOLZ, 90, 0, 0, 3.0), 4127.915448, 1e-5);
    EXPECT_EQ(Auszug_Auszugtragfaehigkeit(VM_SCHRAUBE_1A, 350, 8, 0, nullptr, MAT_NADELHOLZ, 90, 0, 0, 5.6), 0.0);
}

// k_d = min(d/8, 1) of (8.40) for every wood screw, also outside the range the formula
// is given for (6 ≤ d ≤ 12, 0.6 ≤ d1/d ≤ 0.75): below 6 mm k_d < 1 is the safe
// continuation; k_d = 1 there would give a thin screw 8/d times its capacity.
// F = k_d · 0.52 d^-0.5 l_ef^-0.1 ρ^0.8 · d · l_ef / (sin²ε + 1.2 cos²ε):
//   d 5, d1 3.4, l_ef 40, ρ 350 (CLT), 90°: 0.52·5^-0.5·40^-0.1·350^0.8·200 = 3488.16;
//     k_d 5/8 → 2180.10
//   d 6, d1 3 (d1/d 0.5), l_ef 60, ρ 350, 90°: 5503.89 · 0.75 = 4127.92
//   d 4, d1 2.6, l_ef 30, ρ 380, 90°: 2571.99 · 0.5 = 1285.995
//   d 5, d1 3.2, l_ef 50, ρ 420, 0°: 4111.30 · 0.625 = 2569.565 (the screw form, ε in rad)
//   d 14, d1 9, l_ef 100, ρ 350, 90°: k_d = 1 → 13314.41 (above 8 mm unchanged)
TEST(Auszug, HolzschraubeKdFuerJedenDurchmesser) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        int mat;
        double d, d1, l_ef, rho, eps, soll;
    };
    const Fall faelle[] = {
        {MAT_BSP, 5, 3.4, 40, 350, 90, 2180.101887},
        {MAT_NADELHOLZ, 6, 3.0, 60, 350, 90, 4127.915448},
        {MAT_NADELHOLZ, 4, 2.6, 30, 380, 90, 1285.995208},
        {MAT_NADELHOLZ, 5, 3.2, 50, 420, 0, 2569.564676},
        {MAT_NADELHOLZ, 14, 9.0, 100, 350, 90, 13314.406033},
    };
    for (const Fall& f : faelle) {
        EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_SCHRAUBE_1A, f.rho, f.d, f.l_ef, nullptr, f.mat, f.eps, 0, 0, f.d1),
                    f.soll, 1e-5)
            << "d " << f.d << " d1 " << f.d1;
        // The screw form over a member range: thread l_ef at the tip, the whole of it in
        // the member; ε in radians.
        EXPECT_NEAR(Auszugtragfaehigkeit_Schraube2(VM_SCHRAUBE_1A, nullptr, f.d, f.d1, f.l_ef + 10.0, f.l_ef, 0.0,
                                                   f.l_ef + 10.0, f.rho, f.eps * std::numbers::pi / 180.0),
                    f.soll, 1e-5)
            << "d " << f.d << " d1 " << f.d1;
    }
}

TEST(Auszug, SpaxUndAssyNachZulassung) {
    AnhangZustand anhang(Anhang::Mit);
    double f = 0.0;
    // SPAX d 8, ρ 420, l_ef 60: f = 12; 60·8·12·(420/350)^0.8 = 6664.499, at any angle.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_SPAX_SENKKOPF_TG, 420, 8, 60, &f), 6664.498588, 1e-5);
    EXPECT_EQ(f, 12.0);
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_SPAX_BENUTZER, 420, 8, 60, nullptr, MAT_NADELHOLZ, 0), 6664.498588, 1e-5);
    // ASSY d 8: f = 11; at 30° × (0.3 + 0.7·30/45) = 0.76667 → 4683.66 while f reports 11;
    // from 45° no reduction: 6109.12; the factor at 0° is 0.3.
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_ASSY_VG_ZYLINDERKOPF, 420, 8, 60, &f, MAT_NADELHOLZ, 30), 4683.661507, 1e-5);
    EXPECT_EQ(f, 11.0);
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_ASSY_BENUTZER, 420, 8, 60, nullptr, MAT_NADELHOLZ, 45), 6109.123705, 1e-5);
    EXPECT_NEAR(Auszug_Auszugtragfaehigkeit(VM_ASSY_VG_SENKKOPF, 420, 8, 60, nullptr, MAT_NADELHOLZ, 0), 0.3 * 6109.123705, 1e-5);
    // Nothing for connectors, dowels and bolts.
    for (int vm : {25, 29, 30, 33, -1}) {
        f = -1.0;
        EXPECT_EQ(Auszug_Auszugtragfaehigkeit(vm, 420, 8, 60, &f), 0.0) << vm;
        EXPECT_EQ(f, 0.0) << vm;
    }
}

// Member rule: kind, layup, material, grade, d, d1, l_tot, l_g, s_von, s_bis, ε.
struct Bauteil {
    double F;
    double f_ax = -1.0;
    double l_ef = -1.0;
    int code = -1;
};

Bauteil Im_Bauteil(int vm, const CLT_LAYUP* lay, int mat, int guete, double d, double d1, double l_tot, double l_g,
                   double s_von, double s_bis, double eps = 90.0) {
    Bauteil b;
    b.F = Auszugtragfaehigkeit_Bauteil(vm, nullptr, lay, mat, guete, 0, 0, 90.0, 0.0, 0, 0, d, d1, l_tot, l_g, s_von,
                                       s_bis, eps, &b.f_ax, &b.l_ef, &b.code);
    return b;
}

TEST(AuszugImBauteil, WirksameLaengeDesGewindes) {
    AnhangZustand anhang(Anhang::Mit);
    // Nail 4 × 100 in C24 from depth 40 on: e = min(200, 100) = 100, l_ef = 100 − 40 = 60,
    // 2.45·4·60 = 588.
    Bauteil b = Im_Bauteil(VM_NAGEL, nullptr, MAT_NADELHOLZ, 5, 4, 0, 100, 100, 40, 200);
    EXPECT_NEAR(b.F, 588.0, TOL_Auszugtragfaehigkeit);
    EXPECT_NEAR(b.l_ef, 60.0, TOL_Auszugtragfaehigkeit);
    EXPECT_NEAR(b.f_ax, 2.45, TOL_Auszugtragfaehigkeit);
    EXPECT_EQ(b.code, 0);
    // Thread of 50: it counts back from the tip or the member's far face, whichever comes
    // first. Member 0..70 (far face before the tip at 100): 70 − max(0, 70 − 50) = 50;
    // member 60..200: 100 − max(60, 100 − 50) = 40.
    EXPECT_NEAR(Im_Bauteil(VM_SCHRAUBE_1A, nullptr, MAT_NADELHOLZ, 5, 8, 5.6, 100, 50, 0, 70).l_ef, 50.0, TOL_Auszugtragfaehigkeit);
    EXPECT_NEAR(Im_Bauteil(VM_SCHRAUBE_1A, nullptr, MAT_NADELHOLZ, 5, 8, 5.6, 100, 50, 60, 200).l_ef, 40.0, TOL_Auszugtragfaehigkeit);
    // A negative start counts from the face.
    EXPECT_NEAR(Im_Bauteil(VM_SCHRAUBE_1A, nullptr, MAT_NADELHOLZ, 5, 8, 5.6, 100, 100, -10, 50).l_ef, 50.0, TOL_Auszugtragfaehigkeit);
    // The tip short of the member: l_ef 0 and no capacity (the nail's factor would turn a
    // negative length into a positive capacity).
    b = Im_Bauteil(VM_NAGEL, nullptr, MAT_NADELHOLZ, 5, 4, 0, 100, 100, 120, 200);
    EXPECT_EQ(b.F, 0.0);
    EXPECT_EQ(b.l_ef, 0.0);
}

TEST(AuszugImBauteil, ZuKurzLaesstDieAusgabenStehen) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        double l_tot, l_g, s_von, s_bis;
    } faelle[] = {{0.09, 50, 0, 100}, {100, 0.09, 0, 100}, {100, 50, 40, 40.09}, {100, 50, 50, 40}};
    for (const Fall& f : faelle) {
        const Bauteil b = Im_Bauteil(VM_NAGEL, nullptr, MAT_NADELHOLZ, 5, 4, 0, f.l_tot, f.l_g, f.s_von, f.s_bis);
        EXPECT_EQ(b.F, 0.0);
        EXPECT_EQ(b.f_ax, -1.0);
        EXPECT_EQ(b.l_ef, -1.0);
        EXPECT_EQ(b.code, 0);  // the code is reset all the same
    }
    // Every output may be absent.
    EXPECT_NEAR(Auszugtragfaehigkeit_Bauteil(VM_NAGEL, nullptr, nullptr, MAT_NADELHOLZ, 5, 0, 0, 90, 0, 0, 0, 4, 0, 100,
                                             100, 40, 200, 90, nullptr, nullptr, nullptr),
                588.0, TOL_Auszugtragfaehigkeit);
}

// Layers C24/C30/C24/C30/C24 (ρ 350/380/350/380/350), 40/20/40/20/40 mm.
CLT_LAYUP Gemischt(int linie) {
    CLT_LAYUP lay = Bsp_Fuenf_Lagen_C24(linie);
    lay.schicht[1].mat_guete = lay.schicht[3].mat_guete = 7;  // C30
    return lay;
}

TEST(AuszugImBauteil, BrettsperrholzDichteQuerZurPlatte) {
    AnhangZustand anhang(Anhang::Mit);
    const CLT_LAYUP lay = Gemischt(1);
    // SPAX d 8, thread 40 mm between 80 and 120 along the screw. At 30° that is 40..60
    // across the panel, the C30 layer: 40·8·12·(380/350)^0.8 = 4101.13. At 90° it is
    // 80..120: half C24, half C30, ρ = 365: 3971.10.
    Bauteil b = Im_Bauteil(VM_SPAX_SENKKOPF_TG, &lay, MAT_BSP, 0, 8, 5, 200, 200, 80, 120, 30);
    EXPECT_NEAR(b.F, 4101.131229, 1e-5);
    EXPECT_NEAR(b.l_ef, 40.0, TOL_Auszugtragfaehigkeit);
    b = Im_Bauteil(VM_SPAX_SENKKOPF_TG, &lay, MAT_BSP, 0, 8, 5, 200, 200, 80, 120, 90);
    EXPECT_NEAR(b.F, 3971.102349, 1e-5);
}

TEST(AuszugImBauteil, SondernaegelImBrettsperrholzNachProduktlinie) {
    AnhangZustand anhang(Anhang::Ohne);
    // f = k·ρ² with ρ 350: class 1 (16) 3.675, class 2 (19) 4.9, class 3 (22) 6.125
    // = 50·10⁻⁶·ρ². Layers 40/20/40/20/40.
    const CLT_LAYUP l0 = Bsp_Fuenf_Lagen_C24(0);
    const CLT_LAYUP l1 = Bsp_Fuenf_Lagen_C24(1);
    const CLT_LAYUP l2 = Bsp_Fuenf_Lagen_C24(2);
    const CLT_LAYUP l3 = Bsp_Fuenf_Lagen_C24(3);
    // Line 0, d 4 (k = 0.8): thread 50 ending at the lower face of the second layer
    // (e = 60): 0 and code 130; 0.1 mm deeper: 14·4^0.6·50·0.8 = 1286.54.
    Bauteil b = Im_Bauteil(22, &l0, MAT_BSP, 0, 4, 0, 60, 50, 0, 160);
    EXPECT_EQ(b.F, 0.0);
    EXPECT_EQ(b.code, VM_EINDRINGTIEFE_UNTER_8D);
    EXPECT_NEAR(b.f_ax, 6.125, TOL_Auszugtragfaehigkeit);
    b = Im_Bauteil(22, &l0, MAT_BSP, 0, 4, 0, 60.1, 50, 0, 160);
    EXPECT_NEAR(b.F, 1286.542158, 1e-5);
    EXPECT_EQ(b.code, 0);
    EXPECT_NEAR(b.l_ef, 50.0, TOL_Auszugtragfaehigkeit);
    // d 6 takes k = 1: 14·6^0.6·60 = 2461.33.
    EXPECT_NEAR(Im_Bauteil(22, &l0, MAT_BSP, 0, 6, 0, 100, 60, 0, 160).F, 2461.331083, 1e-5);
    // Parameter below 50·10⁻⁶·ρ²: code 128, replaced by 130 on line 0 when the thread
    // stays in the first two layers.
    b = Im_Bauteil(16, &l1, MAT_BSP, 0, 4, 0, 100, 50, 0, 160);
    EXPECT_EQ(b.F, 0.0);
    EXPECT_EQ(b.code, VM_AUSZIEHPARAMETER_ZU_KLEIN);
    EXPECT_EQ(Im_Bauteil(16, &l0, MAT_BSP, 0, 4, 0, 55, 50, 0, 160).code, VM_EINDRINGTIEFE_UNTER_8D);
    // A layup of two layers never reaches beyond the second.
    CLT_LAYUP zwei = l0;
    zwei.n_schichten = 2;
    EXPECT_EQ(Im_Bauteil(22, &zwei, MAT_BSP, 0, 4, 0, 100, 50, 0, 60).code, VM_EINDRINGTIEFE_UNTER_8D);
    // Line 1: k = 1, no layer test: 14·4^0.6·50 = 1608.18.
    EXPECT_NEAR(Im_Bauteil(22, &l1, MAT_BSP, 0, 4, 0, 60, 50, 0, 160).F, 1608.177697, 1e-5);
    // Line 2: f ≥ 4.5 and l_ef ≥ 8d.
    struct Fall {
        int vm;
        double l_ef;
        double F;
        int code;
    } linie2[] = {{19, 50, 1608.177697, 0},   {19, 30, 0, VM_EINDRINGTIEFE_UNTER_8D},
                  {16, 50, 0, VM_AUSZIEHPARAMETER_ZU_KLEIN}, {16, 30, 0, VM_EINDRINGTIEFE_UNTER_8D},
                  {VM_SIMPSON_CSA, 50, 1608.177697, 0}};
    for (const Fall& f : linie2) {
        b = Im_Bauteil(f.vm, &l2, MAT_BSP, 0, 4, 0, f.l_ef, f.l_ef, 0, 160);
        EXPECT_NEAR(b.F, f.F, 1e-5) << f.vm << " " << f.l_ef;
        EXPECT_EQ(b.code, f.code) << f.vm << " " << f.l_ef;
    }
    EXPECT_EQ(Im_Bauteil(VM_SIMPSON_CSA, &l2, MAT_BSP, 0, 4, 0, 50, 50, 0, 160).f_ax, 13.8);
    // Other lines: the rule by kind with the cross-laminated test: 6.125·4·50 = 1225;
    // class 1 holds nothing, without a code.
    EXPECT_NEAR(Im_Bauteil(22, &l3, MAT_BSP, 0, 4, 0, 50, 50, 0, 160).F, 1225.0, TOL_Auszugtragfaehigkeit);
    b = Im_Bauteil(16, &l3, MAT_BSP, 0, 4, 0, 50, 50, 0, 160);
    EXPECT_EQ(b.F, 0.0);
    EXPECT_EQ(b.code, 0);
}

TEST(AuszugSchraube2, UeberEinenTiefenbereich) {
    AnhangZustand anhang(Anhang::Mit);
    const double pi = std::numbers::pi;
    // Wood screw: thread 80 of 100 inside 0..100 → 8233.49 (ε in radians here).
    EXPECT_NEAR(Auszugtragfaehigkeit_Schraube2(VM_SCHRAUBE_1A, nullptr, 8, 5.6, 100, 80, 0, 100, 350, pi / 2),
                8233.486181, 1e-5);
    // SPAX 8, l_ef 60, ρ 420 at 90°: 6664.50; at 0° / 1.2. The user-defined SPAX gives 0.
    EXPECT_NEAR(Auszugtragfaehigkeit_Schraube2(VM_SPAX_SENKKOPF_TG, nullptr, 8, 5, 60, 60, 0, 60, 420, pi / 2),
                6664.498588, 1e-5);
    EXPECT_NEAR(Auszugtragfaehigkeit_Schraube2(VM_SPAX_SENKKOPF_TG, nullptr, 8, 5, 60, 60, 0, 60, 420, 0.0),
                6664.498588 / 1.2, 1e-5);
    EXPECT_EQ(Auszugtragfaehigkeit_Schraube2(VM_SPAX_BENUTZER, nullptr, 8, 5, 60, 60, 0, 60, 420, pi / 2), 0.0);
    // ASSY 8 at 30°: 4683.66.
    EXPECT_NEAR(Auszugtragfaehigkeit_Schraube2(VM_ASSY_VG_ZYLINDERKOPF, nullptr, 8, 5, 60, 60, 0, 60, 420, pi / 6),
                4683.661507, 1e-5);
    // The user-defined ASSY screw 8 × 100 takes its thread from its record: 40 at the
    // tip (60..100), 30 under the head (0..30); the part inside the range counts
    // (ρ 350, 90°: 8·11 N per mm of thread):
    // (The record is filled by hand: the data object's initialiser would link the global
    // data object into these tests.)
    BEN_SCHRAUBE_DATA s{};
    s.werte[BS_L] = 100.0;
    s.werte[BS_LEF_S] = 40.0;
    s.werte[BS_LEF_K] = 30.0;
    struct Gewinde {
        int art;
        double s_von, s_bis;
        double l_ef;
    } faelle[] = {{0, 0, 100, 40}, {1, 0, 100, 30}, {1, 50, 100, 0}, {2, 20, 70, 50}, {3, 0, 100, 70}, {3, 20, 80, 30}};
    for (const Gewinde& g : faelle) {
        s.ints[BS_GEWINDE] = g.art;
        EXPECT_NEAR(Auszugtragfaehigkeit_Schraube2(VM_ASSY_BENUTZER, &s, 8, 5, g.s_bis, 999, g.s_von, 999, 350, pi / 2),
                    88.0 * g.l_ef, 1e-6)
            << g.art << " " << g.s_von << ".." << g.s_bis;
    }
}

TEST(AuszugBSP2, NachProduktlinie) {
    AnhangZustand anhang(Anhang::MitNational);
    // Five C24 layers (ρ 350); special nails need their penetration through the first
    // three layers on line 0: d 4, l_ef 100 (+ 1 > 100): 0.8·14·4^0.6·100 = 2573.08 at 90°,
    // / 1.2 at 0°; l_ef 99: 0.
    const CLT_LAYUP l0 = Bsp_Fuenf_Lagen_C24(0);
    EXPECT_NEAR(Auszugtragfaehigkeit_BSP2(&l0, 22, 0, 0, 4, 100, 90), 2573.084315, 1e-5);
    EXPECT_NEAR(Auszugtragfaehigkeit_BSP2(&l0, 22, 0, 0, 4, 100, 0), 2144.236929, 1e-5);
    EXPECT_EQ(Auszugtragfaehigkeit_BSP2(&l0, 22, 0, 0, 4, 99, 90), 0.0);
    // Lines 1 and 2: d > 4, l_ef ≥ 8d, and f ≥ 50·10⁻⁶·ρ² (line 1) or f ≥ 4.5 (line 2):
    // 14·5^0.6·40 = 1470.86.
    const CLT_LAYUP l1 = Bsp_Fuenf_Lagen_C24(1);
    const CLT_LAYUP l2 = Bsp_Fuenf_Lagen_C24(2);
    EXPECT_NEAR(Auszugtragfaehigkeit_BSP2(&l1, 22, 0, 0, 5, 40, 90), 1470.855570, 1e-5);
    EXPECT_EQ(Auszugtragfaehigkeit_BSP2(&l1, 19, 0, 0, 5, 40, 90), 0.0);
    EXPECT_EQ(Auszugtragfaehigkeit_BSP2(&l1, 22, 0, 0, 4, 40, 90), 0.0);
    EXPECT_NEAR(Auszugtragfaehigkeit_BSP2(&l2, 19, 0, 0, 5, 40, 90), 1470.855570, 1e-5);
    EXPECT_EQ(Auszugtragfaehigkeit_BSP2(&l2, 16, 0, 0, 5, 40, 90), 0.0);
    EXPECT_EQ(Auszugtragfaehigkeit_BSP2(&l2, 19, 0, 0, 5, 39, 90), 0.0);
    // Lines 3 to 7: f·d·l_ef, shortened below 8d: 3.675·4·40 = 588; l_ef 20: 0; d 2.7: 0.
    const CLT_LAYUP l5 = Bsp_Fuenf_Lagen_C24(5);
    EXPECT_NEAR(Auszugtragfaehigkeit_BSP2(&l5, 16, 0, 0, 4, 40, 90), 588.0, TOL_Auszugtragfaehigkeit);
    EXPECT_EQ(Auszugtragfaehigkeit_BSP2(&l5, 16, 0, 0, 4, 20, 90), 0.0);
    EXPECT_EQ(Auszugtragfaehigkeit_BSP2(&l5, 16, 0, 0, 2.7, 40, 90), 0.0);
    // Other lines: nothing for special nails; SPAX on every line: 50·8·12 = 4800.
    const CLT_LAYUP l10 = Bsp_Fuenf_Lagen_C24(10);
    EXPECT_EQ(Auszugtragfaehigkeit_BSP2(&l10, 22, 0, 0, 5, 40, 90), 0.0);
    EXPECT_NEAR(Auszugtragfaehigkeit_BSP2(&l10, VM_SPAX_SENKKOPF_VG, 0, 0, 8, 50, 90), 4800.0, TOL_Auszugtragfaehigkeit);
    EXPECT_EQ(Auszugtragfaehigkeit_BSP2(nullptr, VM_SPAX_SENKKOPF_VG, 0, 0, 8, 50, 90), 0.0);
}

} // namespace
