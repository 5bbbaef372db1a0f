// Worked examples of the layer values of cross-laminated timber: layer length of one
// orientation, mean density and embedment strength.
#include "bsp_lagen.h"

#include <numbers>

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"
#include "vm_verbindung_beispiel.h"

namespace {

constexpr double PI = std::numbers::pi;
// Softwood grades: C16 ρk 310, C24 350, C40 420 (the table without an annex).
constexpr int C16 = 1, C24 = 5, C40 = 9;

// The five C24 layers 40/20/40/20/40 (orientations 0/1/0/1/0), every layer of grade g.
CLT_LAYUP Fuenf_Lagen(int linie, int g = C24) {
    CLT_LAYUP a = Bsp_Fuenf_Lagen_C24(linie);
    for (int i = 0; i < a.n_schichten; ++i) a.schicht[i].mat_guete = g;
    return a;
}

TEST(BspLagenBeispiele, LagenlaengeFuenfLagen) {
    const CLT_LAYUP a = Fuenf_Lagen(-999);
    // 10..130: orientation 0 takes 30 (10..40) + 40 (60..100) + 10 (120..130) = 80,
    // orientation 1 takes 20 (40..60) + 20 (100..120) = 40.
    EXPECT_DOUBLE_EQ(Lagenlaenge_BSP(&a, 10, 130, 0), 80.0);
    EXPECT_DOUBLE_EQ(Lagenlaenge_BSP(&a, 10, 130, 1), 40.0);
    // The panel ends at 160: nothing from there on.
    EXPECT_DOUBLE_EQ(Lagenlaenge_BSP(&a, 160, 200, 0), 0.0);
    EXPECT_DOUBLE_EQ(Lagenlaenge_BSP(&a, 170, 200, 1), 0.0);
}

TEST(BspLagenBeispiele, MittlereRohdichte) {
    AnhangZustand anhang(Anhang::Ohne);
    // Layers 40 C24 (350), 20 C16 (310), 40 C24, 20 C16, 40 C40 (420):
    // whole panel (−1, −1): (80·350 + 40·310 + 40·420) / 160 = 357.5.
    CLT_LAYUP a = Fuenf_Lagen(-999);
    a.schicht[1].mat_guete = a.schicht[3].mat_guete = C16;
    a.schicht[4].mat_guete = C40;
    EXPECT_DOUBLE_EQ(Rhok_Mittel_BSP(&a, -1, -1), 357.5);
    // 130..300 reaches beyond the face at 160: only 30 mm of C40 count → 420;
    // 110..300: 10 mm C16 and 40 mm C40 → (3100 + 16800) / 50 = 398.
    EXPECT_DOUBLE_EQ(Rhok_Mittel_BSP(&a, 130, 300), 420.0);
    EXPECT_DOUBLE_EQ(Rhok_Mittel_BSP(&a, 110, 300), 398.0);
}

TEST(BspLagenBeispiele, LochleibungSchraubeNachEindringtiefe) {
    AnhangZustand anhang(Anhang::Ohne);
    // Five C40 layers (ρk 420), a user layup (no line-0 density rule).
    // Screw d = 8, not pre-drilled, ε = 90°: 0.082 · 420 · 8^-0.3 / (1 + 0) = 18.4559;
    // 4d = 32 mm of penetration needed.
    const CLT_LAYUP a = Fuenf_Lagen(-999, C40);
    const double eps = PI / 2.0;
    EXPECT_NEAR(Lochleibung_BSP(&a, VM_SPAX_SENKKOPF_TG, 8.0, 0, 32, 0, 0.0, eps, 0), 18.45593902487497, 1e-9);
    EXPECT_NEAR(Lochleibung_BSP(&a, VM_SPAX_SENKKOPF_TG, 8.0, 0, 32, 0, 0.0, eps, 0), 18.46, 0.005);
    EXPECT_EQ(Lochleibung_BSP(&a, VM_SPAX_SENKKOPF_TG, 8.0, 0, 30, 0, 0.0, eps, 0), 0.0);
}

TEST(BspLagenBeispiele, LochleibungStabduebelNachLinie) {
    CLT_LAYUP a = Fuenf_Lagen(0);
    const double alpha = PI / 2.0;
    {
        // Line 0: f_h,0 = 32 (1 − 0.015 · 12) = 26.24, k90 = 1.1: 26.24 / 1.1 = 23.85.
        AnhangZustand anhang(Anhang::Ohne);
        EXPECT_NEAR(Lochleibung_BSP(&a, VM_STABDUEBEL, 12.0, 0, 40, 0, alpha, alpha, 0), 23.854545454545452, 1e-9);
    }
    {
        // Line 6 with an EC5 part: k90 = 1.35 + 0.015 · 12 = 1.53: 26.24 / 1.53 = 17.15.
        AnhangZustand anhang(Anhang::Mit);
        a.linie = 6;
        EXPECT_NEAR(Lochleibung_BSP(&a, VM_STABDUEBEL, 12.0, 0, 40, 0, alpha, alpha, 0), 17.15032679738562, 1e-9);
    }
}

TEST(BspLagenBeispiele, DuenneNaegelUndKlammern) {
    AnhangZustand anhang(Anhang::Mit);
    CLT_LAYUP a = Fuenf_Lagen(0);
    for (int linie : {0, 1, 2, 3, 4, 5, 6, 7, 8, -999}) {
        a.linie = linie;
        EXPECT_EQ(Lochleibung_BSP(&a, VM_NAGEL, 2.75, 0, 40, 0, 0.0, PI / 2.0, 0), 0.0) << linie;
        // A staple of the same diameter: 0.082 · 350 · 2.75^-0.3 = 21.18.
        EXPECT_GT(Lochleibung_BSP(&a, VM_KLAMMER, 2.75, 0, 40, 0, 0.0, PI / 2.0, 0), 21.0) << linie;
    }
}

TEST(BspLagenBeispiele, SchmalseiteSchraube) {
    AnhangZustand anhang(Anhang::Mit);
    // Narrow face: 20 · 4^-0.5 = 10 whatever the penetration.
    const CLT_LAYUP a = Fuenf_Lagen(0);
    for (double bis : {1.0, 16.0, 120.0})
        EXPECT_DOUBLE_EQ(Lochleibung_BSP(&a, VM_SPAX_SENKKOPF_VG, 4.0, 0, bis, 0, 0.0, 0.0, 1), 10.0) << bis;
}

}  // namespace
