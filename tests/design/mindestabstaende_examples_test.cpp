// Worked examples of the minimum spacings in timber, panel, LVL and metal members.
// c = |cos α|, s = |sin α|; a record lists a1, a2, a3,c, a3,t, a4,t, a4,c at 0° and then
// at 90°. "Annex": an EC5 part is current.
#include <gtest/gtest.h>

#include <array>

#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"
#include "design/mindestabstaende.h"
#include "ec5_zustand.h"

namespace {

constexpr int C24_MindestabstaendeExamples = 5;  // softwood C24_MindestabstaendeExamples, ρk 350
constexpr int OSB_GRADE = 0;  // OSB, ρk 550

struct Optionen_MindestabstaendeExamples {
    double theta = 90.0;
    int predrilled = 0, fitted = 0, douglas = 0, reduced = 0, assy_plus = 0;
};

std::array<double, 12> Satz(int M, int grade, double t, int V, double d, Optionen_MindestabstaendeExamples o = {}) {
    MINDESTABSTAENDE a{};
    Mindestabstaende(M, grade, t, V, d, o.theta, o.predrilled, o.fitted, o.douglas, o.reduced, o.assy_plus, &a);
    return {a.a1_0, a.a2_0, a.a3_c_0, a.a3_t_0, a.a4_t_0, a.a4_c_0,
            a.a1_90, a.a2_90, a.a3_c_90, a.a3_t_90, a.a4_t_90, a.a4_c_90};
}

void Erwarte(const std::array<double, 12>& ist, const std::array<double, 12>& soll, const char* was) {
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(ist[i], soll[i], 1e-9) << was << ", field " << i;
}

TEST(MindestabstaendeBeispiele, NagelImNadelholz) {
    AnhangZustand anhang(Anhang::Mit);
    // d = 4 < 5, ρk 350 ≤ 420, not pre-drilled, annex:
    //   a1 (5 + 5c)d = 40 | 20; a2 5d = 20; a3,c 10d = 40; a3,t (10 + 5c)d = 60 | 40;
    //   a4,t (5 + 2s)d = 20 | 28; a4,c 5d = 20.
    Erwarte(Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 40, VM_NAGEL, 4), {40, 20, 40, 60, 20, 20, 20, 20, 40, 40, 28, 20},
            "nail d 4 in C24");
}

TEST(MindestabstaendeBeispiele, NagelInOsb) {
    // ρk 550 > 420, a panel member: a1 (7 + 8c)d · 0.85 = 60 · 0.85 = 51;
    // a2 7d · 0.85 = 23.8; a4,c 7d = 28, 3d = 12 under the national rules in OSB, and
    // 14d = 56 with the reduced-thickness option.
    {
        AnhangZustand anhang(Anhang::Mit);
        const auto a = Satz(MAT_OSB, OSB_GRADE, 15, VM_NAGEL, 4);
        EXPECT_NEAR(a[0], 51.0, 1e-9);
        EXPECT_NEAR(a[1], 23.8, 1e-9);
        EXPECT_NEAR(a[5], 28.0, 1e-9);
        Optionen_MindestabstaendeExamples reduziert;
        reduziert.reduced = 1;
        EXPECT_NEAR(Satz(MAT_OSB, OSB_GRADE, 15, VM_NAGEL, 4, reduziert)[5], 56.0, 1e-9);
    }
    {
        AnhangZustand anhang(Anhang::MitNational);
        EXPECT_NEAR(Satz(MAT_OSB, OSB_GRADE, 15, VM_NAGEL, 4)[5], 12.0, 1e-9);
    }
}

TEST(MindestabstaendeBeispiele, BolzenImStahlblech) {
    AnhangZustand anhang(Anhang::Mit);
    // d0 = 12 + max(2, 1.2) = 14 (not fitted): a1 2.2·d0 = 30.8, a2 2.4·d0 = 33.6, ends
    // and edges 1.2·d0 = 16.8; fitted d0 = 12: 26.4, 28.8, 14.4. The same at both angles.
    Erwarte(Satz(MAT_STAHLBLECH, 0, 8, VM_BOLZEN, 12),
            {30.8, 33.6, 16.8, 16.8, 16.8, 16.8, 30.8, 33.6, 16.8, 16.8, 16.8, 16.8}, "bolt");
    Optionen_MindestabstaendeExamples pass;
    pass.fitted = 1;
    Erwarte(Satz(MAT_STAHLBLECH, 0, 8, VM_BOLZEN, 12, pass),
            {26.4, 28.8, 14.4, 14.4, 14.4, 14.4, 26.4, 28.8, 14.4, 14.4, 14.4, 14.4}, "fitted bolt");
}

TEST(MindestabstaendeBeispiele, BolzenUndStabduebelImNadelholz) {
    AnhangZustand anhang(Anhang::Mit);
    // Bolt d = 12, not fitted, annex: a1 (4 + c)d = 60 | 48; a2 4d = 48;
    // a3,c bolt angle rule: 4d = 48 at 0°, (1 + 6s)d = 84 at 90°; a3,t max(7d, 80) = 84;
    // a4,t max((2 + 2 sin α)d, 3d) = 36 | 48; a4,c 3d = 36.
    Erwarte(Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 80, VM_BOLZEN, 12), {60, 48, 48, 84, 36, 36, 48, 48, 84, 84, 48, 36},
            "bolt d 12");
    // Dowel: α' = 0 + 180 → max(3.5d, 40) = 42 at 0°.
    EXPECT_NEAR(Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 80, VM_STABDUEBEL, 12)[2], 42.0, 1e-9);
}

TEST(MindestabstaendeBeispiele, AssyOhneVorbohren) {
    AnhangZustand anhang(Anhang::Mit);
    // ASSY d = 8, not pre-drilled: ends 15d = 120 (×1.5 = 180 with Douglas fir);
    // a1 at 0°: (5 + 7c)d = 96 (ρk ≤ 420, d ≥ 5), ×1.5 = 144 with Douglas fir.
    const auto a = Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 80, VM_ASSY_VG_ZYLINDERKOPF, 8);
    EXPECT_NEAR(a[2], 120.0, 1e-9);
    EXPECT_NEAR(a[3], 120.0, 1e-9);
    EXPECT_NEAR(a[0], 96.0, 1e-9);
    Optionen_MindestabstaendeExamples douglas;
    douglas.douglas = 1;
    const auto b = Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 80, VM_ASSY_VG_ZYLINDERKOPF, 8, douglas);
    EXPECT_NEAR(b[2], 180.0, 1e-9);
    EXPECT_NEAR(b[3], 180.0, 1e-9);
    EXPECT_NEAR(b[0], 144.0, 1e-9);
}

TEST(MindestabstaendeBeispiele, KlammerNachKronenwinkel) {
    AnhangZustand anhang(Anhang::Mit);
    // Staple d = 1.8 in softwood: θ = 45 ≥ 30 takes (10 + 5c)d = 27 | 18,
    // θ = 20 < 30 takes (15 + 5c)d = 36 | 27.
    Optionen_MindestabstaendeExamples steil, flach;
    steil.theta = 45.0;
    flach.theta = 20.0;
    const auto a = Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 40, VM_KLAMMER, 1.8, steil);
    const auto b = Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 40, VM_KLAMMER, 1.8, flach);
    EXPECT_NEAR(a[0], 27.0, 1e-9);
    EXPECT_NEAR(a[6], 18.0, 1e-9);
    EXPECT_NEAR(b[0], 36.0, 1e-9);
    EXPECT_NEAR(b[6], 27.0, 1e-9);
}

TEST(MindestabstaendeBeispiele, SimpsonCsaWieNagel) {
    AnhangZustand anhang(Anhang::Mit);
    // Kind 46 with 4.1 < d < 5.1 is computed with d = 4; from 5.1 on with its own d.
    Erwarte(Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 40, VM_SIMPSON_CSA, 4.5), Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 40, VM_NAGEL, 4.0),
            "CSA 4.5 as nail 4");
    Erwarte(Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 40, VM_SIMPSON_CSA, 5.1), Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 40, VM_NAGEL, 5.1),
            "CSA 5.1 as nail 5.1");
    // Nail d = 5.1 ≥ 5: a1 (5 + 7c)d = 61.2 at 0°.
    EXPECT_NEAR(Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 40, VM_SIMPSON_CSA, 5.1)[0], 61.2, 1e-9);
}

TEST(MindestabstaendeBeispiele, StabduebelInKertoS) {
    AnhangZustand anhang(Anhang::Mit);
    // LVL dowel angle rule, A' = max(7d, 105) = 105: at 90° max(A'·s, 3d) = 105; at 0° 3d = 36.
    const auto a = Satz(MAT_KERTO_S, 0, 60, VM_STABDUEBEL, 12);
    EXPECT_NEAR(a[8], 105.0, 1e-9);
    EXPECT_NEAR(a[2], 36.0, 1e-9);
}

TEST(MindestabstaendeBeispiele, ArtAusserhalbDerTabelle) {
    AnhangZustand anhang(Anhang::Mit);
    // Others: 6d, 4d, 6d, 10d, 7d, 3d with d = 4, at both angles.
    Erwarte(Satz(MAT_NADELHOLZ, C24_MindestabstaendeExamples, 40, 47, 4), {24, 16, 24, 40, 28, 12, 24, 16, 24, 40, 28, 12}, "kind 47");
}

}  // namespace
