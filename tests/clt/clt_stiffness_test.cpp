#include <gtest/gtest.h>

#include <cmath>

#include "clt/clt_section.h"
#include "clt/clt_stiffness.h"
#include "clt_test_layups.h"

namespace {

using clt_test::Aufbau;

// 40/20/40 mm, directions 0, 1, 0, E 11,000,000 and G 690,000 kN/m², g_r 50,000: the
// centroids at 50 mm, abstand 30, 0, −30.
CLT_LAYUP Drei_Lagen_CltStiffness() {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    a.dicke = 100.0;
    Bsph_Schwerpunkte(&a, 0);
    return a;
}

TEST(CltStiffness, SumsOverTheLayersOfADirection) {
    const CLT_LAYUP a = Drei_Lagen_CltStiffness();
    // Σ t·h³/12 = 80·200³/12
    EXPECT_NEAR(Bsph_I_Scheibe(&a, 0, 200.0), 80.0 * 8e6 / 12.0, 1e-3);
    // 2·(40³/12 + 30²·40) = 2·(5333.33 + 36000)
    EXPECT_NEAR(Bsph_I_Netto(&a, 0), 82666.667, 1e-3);
    // 20³/12 of the crossing layer at the centroid
    EXPECT_NEAR(Bsph_I_Netto(&a, 1), 666.667, 1e-3);
    // 2·(0.04³/12 + 0.03²·0.04)·11e6 = 2·4.13333e-5·11e6
    EXPECT_NEAR(Bsph_EI_Netto(&a, 0), 909.333, 1e-3);
    EXPECT_NEAR(Bsph_I_Ideell(&a, 0), 8.26667e-5, 1e-9);
    // Σ (t³/6 + 2·t·abstand²)·G = (2·(10666.67 + 72000) + 1333.33)·690000
    EXPECT_NEAR(Bsph_GI_Torsion(&a) / 1e11, 1.15, 1e-9);
    // 690·40·1000·2 + 50·20·1000 (g_r for the crossing layer)
    EXPECT_NEAR(Bsph_GA(&a, 0), 56.2e6, 1e-3);
    EXPECT_NEAR(Bsph_EA(&a, 0), 8.8e8, 1e-3);
    EXPECT_NEAR(Bsph_Dickensumme_500(&a), 50000.0, 1e-9);
    for (double summe : {Bsph_I_Netto(nullptr, 0), Bsph_EI_Netto(nullptr, 0), Bsph_GI_Torsion(nullptr),
                         Bsph_I_Scheibe(nullptr, 0, 100.0), Bsph_EA(nullptr, 1), Bsph_GA(nullptr, 0)})
        EXPECT_EQ(summe, 0.0);
    const CLT_LAYUP leer = Aufbau({});
    EXPECT_EQ(Bsph_I_Ideell(&leer, 0), 0.0);
}

TEST(CltStiffness, MeansOfShearModuli) {
    CLT_LAYUP a = Drei_Lagen_CltStiffness();
    // (0.08·690000 + 0.02·50000)/0.1
    EXPECT_NEAR(Bsph_Mittel_G(&a, 0), 562000.0, 1e-6);
    EXPECT_NEAR(Bsph_Mittel_G_Verleimt(&a, 0), 562000.0, 1e-6);
    EXPECT_NEAR(Bsph_Mittel_G_Alle(&a), 690000.0, 1e-6);
    // a tenth for the other direction: (80·690000 + 20·69000)/100
    EXPECT_NEAR(Bsph_Mittel_G_Zehntel(&a, 0), 565800.0, 1e-6);
    // Without glued narrow faces a quarter.
    a.schmal_verleimt = 0;
    EXPECT_NEAR(Bsph_Mittel_G_Verleimt(&a, 0), 140500.0, 1e-6);
    EXPECT_NEAR(Bsph_Mittel_G_Alle_Verleimt(&a), 172500.0, 1e-6);
    EXPECT_NEAR(Bsph_Mittel_G(&a, 0), 562000.0, 1e-6);
    // Without a rolling shear modulus (g_r 0.01 counts as none) G/10: (55200 + 0.02·69000)/0.1
    a.g_r = 0.01;
    EXPECT_NEAR(Bsph_Mittel_G(&a, 0), 565800.0, 1e-6);
    const CLT_LAYUP leer = Aufbau({});
    EXPECT_TRUE(std::isnan(Bsph_Mittel_G_Alle(&leer)));
    EXPECT_TRUE(std::isnan(Bsph_Mittel_G_Zehntel(&leer, 0)));
}

// Means of the grade values (C24: E 11,000 N/mm², f_t 14 N/mm²; C16: E 8,000; C30: f_t 18).
TEST(CltStiffness, MeansOfGradeValues) {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1, MAT_NADELHOLZ, 1}, {40, 0, MAT_NADELHOLZ, 7}});
    Bsph_Schwerpunkte(&a, 0);
    // (40·14000 + 40·18000)/80
    EXPECT_NEAR(Bsph_Mittel_Ft(&a, 0, 1), 16000.0, 1e-6);
    EXPECT_NEAR(Bsph_Mittel_Ft(&a, 1, 1), 10000.0, 1e-6);
    // With glued narrow faces the crossing C16 counts: (40·11e6 + 20·8e6 + 40·12e6)/100.
    EXPECT_NEAR(Bsph_Mittel_E(&a, 0), 10.8e6, 1e-3);
    a.schmal_verleimt = 0;
    EXPECT_NEAR(Bsph_Mittel_E(&a, 0), 11.5e6, 1e-3);
    EXPECT_NEAR(Bsph_Mittel_E6(&a, 0), 11.5e6, 1e-3);
    EXPECT_NEAR(Bsph_Mittel_E6(&a, 1), 8e6, 1e-3);
    EXPECT_EQ(Bsph_Mittel_E6(nullptr, 0), 0.0);
    EXPECT_EQ(Bsph_Mittel_E6(&a, 2), -1.0);
    const CLT_LAYUP leer = Aufbau({});
    EXPECT_EQ(Bsph_Mittel_E6(&leer, 0), -1.0);
    EXPECT_TRUE(std::isnan(Bsph_Mittel_Ft(&leer, 0, 1)));
    EXPECT_TRUE(std::isnan(Bsph_Mittel_E(&leer, 0)));
}

// The moment of inertia of the layers of r against that of all layers, times their E:
// I = t³/12 + t·abstand²: 41333.33, 666.67, 41333.33; 82666.67/83333.33·11e6.
TEST(CltStiffness, InertiaWeightedModulus) {
    const CLT_LAYUP a = Drei_Lagen_CltStiffness();
    EXPECT_NEAR(Bsph_Mittel_E_Traegheit(&a, 0), 10.912e6, 1e-3);
    // 666.67/83333.33 = 0.008 of the inertia for the crossing layer.
    EXPECT_NEAR(Bsph_Mittel_E_Traegheit(&a, 1), 88000.0, 1e-6);
    EXPECT_EQ(Bsph_Mittel_E_Traegheit(nullptr, 0), 0.0);
    EXPECT_EQ(Bsph_Mittel_E_Traegheit(&a, 5), -1.0);
    // Layers of no thickness: the sum is 0, and so the mean.
    CLT_LAYUP duenn = Aufbau({{0, 0}, {0, 1}});
    EXPECT_EQ(Bsph_Mittel_E_Traegheit(&duenn, 0), 0.0);
}

struct NettoCase {
    std::vector<clt_test::Lage> lagen;
    double summe;
    double max;
};

class CltNetThickness : public ::testing::TestWithParam<NettoCase> {};

// Groups of neighbouring layers of one direction g_0..g_(m−1); e_0 = min(2·g_0, g_1),
// e_k = min(g_k, g_(k−1)) inside, e_(m−2) = min(g_(m−2), 2·g_(m−1)).
TEST_P(CltNetThickness, SumAndLargest) {
    const NettoCase& c = GetParam();
    const CLT_LAYUP a = Aufbau(c.lagen);
    double max = -1.0;
    EXPECT_NEAR(Bsph_Nettodicken(&a, &max), c.summe, 1e-12);
    EXPECT_NEAR(max, c.max, 1e-12);
    EXPECT_NEAR(Bsph_Nettodicken(&a, nullptr), c.summe, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Layups, CltNetThickness,
                         ::testing::Values(
                             // 40/20/40: e0 = min(80, 20), e1 = min(20, 80)
                             NettoCase{{{40, 0}, {20, 1}, {40, 0}}, 40, 20},
                             // 20/30/40: e0 = min(40, 30), e1 = min(30, 80)
                             NettoCase{{{20, 0}, {30, 1}, {40, 0}}, 60, 30},
                             // 20+30 | 40: e0 = min(100, 40)
                             NettoCase{{{20, 0}, {30, 0}, {40, 1}}, 40, 40},
                             // 30/10/40/20/30: e0 = min(60, 10) = 10, e1 = min(10, 30) = 10, e2 = min(40, 10) = 10,
                             // e3 = min(20, 60) = 20
                             NettoCase{{{30, 0}, {10, 1}, {40, 0}, {20, 1}, {30, 0}}, 50, 20},
                             NettoCase{{{40, 0}, {40, 0}}, 0, 0}, NettoCase{{{40, 0}}, 0, 0}));

TEST(CltStiffness, InPlaneShearCoefficients) {
    const CLT_LAYUP drei = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    const CLT_LAYUP fuenf = Aufbau({{40, 0}, {20, 1}, {20, 0}, {20, 1}, {40, 0}});
    const CLT_LAYUP zwei = Aufbau({{40, 0}, {40, 0}, {40, 1}});
    const CLT_LAYUP eine = Aufbau({{40, 0}});
    EXPECT_EQ(Bsph_Anzahl_Gruppen(&drei), 3);
    EXPECT_EQ(Bsph_Anzahl_Gruppen(&fuenf), 5);
    EXPECT_EQ(Bsph_Anzahl_Gruppen(&zwei), 2);
    EXPECT_EQ(Bsph_Anzahl_Gruppen(&eine), 1);
    EXPECT_EQ(Bsph_Beiwert_P(&drei), 0.89);
    EXPECT_EQ(Bsph_Beiwert_Q(&drei), 1.33);
    EXPECT_EQ(Bsph_Beiwert_P(&fuenf), 0.67);
    EXPECT_EQ(Bsph_Beiwert_Q(&fuenf), 1.26);
    EXPECT_EQ(Bsph_Beiwert_P(&zwei), 0.55);
    EXPECT_EQ(Bsph_Beiwert_Q(&eine), 1.23);
    // 0, 1, 0 and t/w = 0.25: 1/(1 + 5.34·0.25^1.33) = 1/(1 + 5.34·0.158219) = 0.54204
    double p = 0, q = 0;
    EXPECT_NEAR(Bsph_G_Abminderung(&drei, 40.0, 160.0, &p, &q), 0.54204, 1e-5);
    EXPECT_EQ(p, 0.89);
    EXPECT_EQ(q, 1.33);
    // Five groups, t/w = 1: 1/(1 + 4.02); two groups: 1/(1 + 3.3).
    EXPECT_NEAR(Bsph_G_Abminderung(&fuenf, 100.0, 100.0, nullptr, nullptr), 1.0 / 5.02, 1e-12);
    EXPECT_NEAR(Bsph_G_Abminderung(&zwei, 100.0, 100.0, nullptr, nullptr), 1.0 / 4.3, 1e-12);
    // D_xy = 690000·1000·100³/12 · 0.54204 with t_max 40 and w 160
    CLT_LAYUP a = Drei_Lagen_CltStiffness();
    EXPECT_NEAR(Bsph_Dxy_Eff(&a, 160.0, &p, &q) / 1e13, 5.75 * 0.54204, 1e-4);
}

// S = e² / Σ w·t/G: e = 0.02 + 0.02 + 0.02 m; Σ = 2·0.5·0.04/690000 + 0.02/50000
// = 4.5797e-7 -> 0.0036/4.5797e-7 = 7860.76.
TEST(CltStiffness, ShearAnalogyStiffness) {
    const CLT_LAYUP a = Drei_Lagen_CltStiffness();
    EXPECT_NEAR(Bsph_Schubsteifigkeit_Analogie(&a, 0), 7860.76, 0.01);
    // For direction 1 the outer layers cross (g_r) and the middle one is its own:
    // Σ = 2·0.5·0.04/50000 + 0.02/690000 = 8.2899e-7 -> 4342.66
    EXPECT_NEAR(Bsph_Schubsteifigkeit_Analogie(&a, 1), 4342.66, 0.01);
}

// EI_A = 2·11e6·0.04³/12 = 117.333; EI_B = 2·11e6·0.04·0.03² = 792; e = 0.1 − 0.02 − 0.02
// = 0.06 m; Σw = 4.5797e-7; x = 5 m: 10·π²·792·4.5797e-7/(0.06²·25) = 0.39776
// -> 117.333 + 792/1.39776 = 683.95.
TEST(CltStiffness, BendingStiffnessByTheShearAnalogy) {
    const CLT_LAYUP a = Drei_Lagen_CltStiffness();
    EXPECT_NEAR(Bsph_EI_Analogie(&a, 0, 5.0), 683.95, 0.01);
    // Direction 1: the lever arm from the second and second-last layer is 0: EI_A alone,
    // 11e6·0.02³/12 = 7.3333.
    EXPECT_NEAR(Bsph_EI_Analogie(&a, 1, 5.0), 7.33333, 1e-5);
    const CLT_LAYUP zwei = Aufbau({{40, 0}, {20, 1}});
    EXPECT_EQ(Bsph_EI_Analogie(&zwei, 0, 5.0), 0.0);
    EXPECT_EQ(Bsph_EI_Analogie(nullptr, 0, 5.0), 0.0);
}

// EI = 2·11e6·40·(900 + 133.33) = 9.0933e11; κ 0.2; GA = 56.2e6; x = 3000:
// √(1 + π²·9.0933e11/(0.2·56.2e6·9e6)) = √1.088719 = 1.04342.
TEST(CltStiffness, ShearDeformationFactor) {
    CLT_LAYUP a = Drei_Lagen_CltStiffness();
    a.kappa_x = 0.2;
    EXPECT_NEAR(Bsph_Faktor_Schubverformung(&a, 0, 3000.0), 1.04342, 1e-5);
    const CLT_LAYUP leer = Aufbau({});
    EXPECT_TRUE(std::isnan(Bsph_Faktor_Schubverformung(&leer, 0, 3000.0)));
}

// A damaged layer count reads at most the 20 layers of the record.
TEST(CltStiffness, AtMostTwentyLayers) {
    CLT_LAYUP a = Aufbau({{10, 0}});
    for (int i = 0; i < CLT_MAX_SCHICHTEN; ++i) a.schicht[i] = a.schicht[0];
    a.n_schichten = 1000;
    EXPECT_EQ(Bsph_Lagen(&a), CLT_MAX_SCHICHTEN);
    EXPECT_NEAR(Bsph_Dickensumme_500(&a), 500.0 * 200.0, 1e-9);
    a.n_schichten = -3;
    EXPECT_EQ(Bsph_Lagen(&a), 0);
    EXPECT_EQ(Bsph_Lagen(nullptr), 0);
}

} // namespace
