#include <gtest/gtest.h>

#include <cstring>

#include "clt/clt_layer_checks.h"
#include "clt/clt_section.h"
#include "clt_test_layups.h"

namespace {

using clt_test::Aufbau;

constexpr int KLED_FREI = 8;

// 40/20/40 mm of C24, directions 0, 1, 0, E 11,000,000 kN/m²; f_m 24,000 and f_v 4,000
// kN/m² per layer; a user layup with the rolling shear strength f_r 0.7 N/mm². Centroid
// 50 mm: abstand 30, 0, −30; static moments of direction 0 (E/1000·t·a, m):
// layer 0: top 0, mid −11000·0.02·0.04 = −8.8, bottom −11000·0.04·0.03 = −13.2;
// layer 1: −13.2 throughout; layer 2 back to 0.
CLT_LAYUP Beispiel() {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    for (int i = 0; i < 3; ++i) {
        a.schicht[i].f_m = 24000.0;
        a.schicht[i].f_v = 4000.0;
    }
    a.linie = -999;
    a.f_r = 0.7;
    a.dicke = 100.0;
    Bsph_Schwerpunkte(&a, 0);
    Bsph_Stat_Momente(&a, 0);
    Bsph_Stat_Momente(&a, 1);
    a.dicke_x = 80.0;
    a.dicke_y = 20.0;
    return a;
}

template <typename T> T Leer() {
    T r;
    std::memset(static_cast<void*>(&r), 0xFF, sizeof r); // no field may stay as it was
    return r;
}

// b = 1000, M = 10 kNm, kmod 0.8 (class 8), k = 1, γ_M = 1.3:
// EI = 1000·2·(0.04³/12 + 0.03²·0.04)·11e6/1000 = 909.33 kNm²;
// c = 11000·10/909.33 = 120.968; σ = z·c/1000 at z = 10, 30, 50: 1.2097, 3.6290, 6.0484;
// f_m,d = 0.8·24/1.3 = 14.769; largest utilisation 6.0484/14.769 = 0.40953 in layer 0
// (layer 2 ties at its bottom face, the first layer wins).
TEST(CltLayerChecks, Bending) {
    const CLT_LAYUP a = Beispiel();
    auto n = Leer<BSPH_NACHWEIS_BIEGUNG>();
    ASSERT_EQ(Bsph_Nachweis_Biegung(&a, 1000.0, 0, 1, KLED_FREI, 1.0, 0.8, 1.3, 10.0, 7.0, &n), 1);
    EXPECT_NEAR(n.ei, 909.333, 1e-3);
    EXPECT_NEAR(n.e_mittel, 11e6, 1e-3);
    EXPECT_NEAR(n.zeilen[0].f_md, 14.7692, 1e-4);
    EXPECT_NEAR(n.zeilen[0].sigma_unten, 1.2097, 1e-4);
    EXPECT_NEAR(n.zeilen[0].sigma_mitte, 3.6290, 1e-4);
    EXPECT_NEAR(n.zeilen[0].sigma_oben, 6.0484, 1e-4);
    EXPECT_NEAR(n.zeilen[2].sigma_unten, -6.0484, 1e-4);
    EXPECT_NEAR(n.eta_max, 0.40953, 1e-5);
    EXPECT_EQ(n.massgebend, 0);
    EXPECT_NEAR(n.sigma_max, 6.0484, 1e-4);
    EXPECT_NEAR(n.sigma_min, -6.0484, 1e-4);
    // The crossing layer carries no normal stress; no row carries shear.
    EXPECT_EQ(n.zeilen[1].sigma_oben, 0.0);
    EXPECT_EQ(n.zeilen[1].eta_sigma_mitte, 0.0);
    EXPECT_EQ(n.zeilen[0].tau_mitte, 0.0);
    EXPECT_EQ(n.zeilen[2].eta_oben, 0.0);
    // Inputs kept; distances and kmod of every row.
    EXPECT_EQ(n.m, 10.0);
    EXPECT_EQ(n.wert2, 7.0);
    EXPECT_EQ(n.gamma_m, 1.3);
    EXPECT_EQ(n.kled, KLED_FREI);
    EXPECT_EQ(n.nkl, 1);
    EXPECT_EQ(n.n_schichten, 3);
    EXPECT_EQ(n.richtung, 0);
    EXPECT_EQ(n.zeilen[2].z_unten, -50.0);
    EXPECT_EQ(n.zeilen[2].z_oben, -10.0);
    EXPECT_EQ(n.zeilen[1].kmod, 0.8);
    // f_t,d and f_c,d of a layer with the C24 values set.
    EXPECT_NEAR(n.zeilen[1].f_vd, 0.8 * 0.7 / 1.3, 1e-12);
}

// V = 20 kN: τ = |V·s/EI|: 20·13.2/909.33 = 0.29032 at the bottom of layer 0 and
// throughout the crossing layer; f_v,d = 0.8·4/1.3 = 2.4615, rolling shear 0.8·0.7/1.3 =
// 0.43077; utilisation of the crossing layer 0.29032/0.43077 = 0.67396, the governing one.
TEST(CltLayerChecks, Shear) {
    const CLT_LAYUP a = Beispiel();
    auto n = Leer<BSPH_NACHWEIS_SCHUB>();
    ASSERT_EQ(Bsph_Nachweis_Schub(&a, 160.0, 1000.0, 0, 1, KLED_FREI, 1.0, 0.8, 1.3, 20.0, 0.0, &n), 1);
    EXPECT_NEAR(n.zeilen[0].tau_unten, 0.29032, 1e-5);
    EXPECT_NEAR(n.zeilen[0].tau_mitte, 20.0 * 8.8 / 909.333, 1e-5);
    EXPECT_EQ(n.zeilen[0].tau_oben, 0.0);
    EXPECT_NEAR(n.zeilen[1].tau_mitte, 0.29032, 1e-5);
    EXPECT_NEAR(n.zeilen[1].f_vd, 0.43077, 1e-5);
    EXPECT_NEAR(n.zeilen[0].f_vd, 2.46154, 1e-5);
    EXPECT_NEAR(n.zeilen[1].eta_tau_oben, 0.67396, 1e-5);
    EXPECT_NEAR(n.zeilen[1].eta_mitte, 0.67396, 1e-5);
    EXPECT_NEAR(n.tau_max, 0.29032, 1e-5);
    EXPECT_NEAR(n.eta_max, 0.67396, 1e-5);
    EXPECT_EQ(n.massgebend, 1);
    EXPECT_EQ(n.zeilen[0].sigma_oben, 0.0);
    EXPECT_EQ(n.zeilen[0].eta_sigma_unten, 0.0);
    // In-plane values: p, q of three groups, mean G of all layers, D_xy for w 160.
    EXPECT_EQ(n.p, 0.89);
    EXPECT_EQ(n.q, 1.33);
    EXPECT_NEAR(n.g_mittel, 690000.0, 1e-6);
    EXPECT_NEAR(n.d_xy / 1e13, 5.75 * 0.54204, 1e-4);
}

// A twisting moment adds (abstand + t/2)·m_xy·G/D_xy at the bottom face, abstand·... at
// the mid-plane and (abstand − t/2)·... at the top face.
TEST(CltLayerChecks, ShearWithTwistingMoment) {
    const CLT_LAYUP a = Beispiel();
    auto n = Leer<BSPH_NACHWEIS_SCHUB>();
    const double m_xy = 1e9;
    ASSERT_EQ(Bsph_Nachweis_Schub(&a, 160.0, 1000.0, 0, 1, KLED_FREI, 1.0, 0.8, 1.3, 20.0, m_xy, &n), 1);
    const double g = m_xy * 690000.0 / n.d_xy;
    EXPECT_NEAR(n.zeilen[0].tau_unten, 0.290323 + 50.0 * g, 1e-5);
    EXPECT_NEAR(n.zeilen[0].tau_mitte, 0.193548 + 30.0 * g, 1e-5);
    EXPECT_NEAR(n.zeilen[0].tau_oben, 10.0 * g, 1e-5);
}

// N = 100 kN on 80 mm: σ_N = 1.25; top of layer 0 6.0484 + 1.25 = 7.2984 -> 0.49417;
// with V = 20 the crossing layer's 0.67396 governs overall.
TEST(CltLayerChecks, BendingWithAxialForceAndShear) {
    const CLT_LAYUP a = Beispiel();
    auto n = Leer<BSPH_NACHWEIS_BIEGUNG_SCHUB>();
    ASSERT_EQ(
        Bsph_Nachweis_Biegung_Schub(&a, 160.0, 1000.0, 0, 1, KLED_FREI, 1.0, 0.8, 1.3, 10.0, 100.0, 20.0, 0.0, &n), 1);
    EXPECT_NEAR(n.sigma_n, 1.25, 1e-12);
    EXPECT_NEAR(n.zeilen[0].sigma_oben, 7.2984, 1e-4);
    EXPECT_NEAR(n.zeilen[2].sigma_unten, -4.7984, 1e-4);
    EXPECT_NEAR(n.eta_sigma_max, 0.49417, 1e-5);
    EXPECT_EQ(n.massgebend_sigma, 0);
    EXPECT_NEAR(n.eta_tau_max, 0.67396, 1e-5);
    EXPECT_EQ(n.massgebend_tau, 1);
    EXPECT_NEAR(n.eta_max, 0.67396, 1e-5);
    // The point's utilisation is the larger of both: top of layer 0 by its normal stress.
    EXPECT_NEAR(n.zeilen[0].eta_oben, 0.49417, 1e-5);
    EXPECT_EQ(n.n, 100.0);
    EXPECT_EQ(n.v, 20.0);
}

// The shear analogy: the same stresses without twisting, S = 1000·7860.76/1000.
TEST(CltLayerChecks, ShearAnalogy) {
    const CLT_LAYUP a = Beispiel();
    auto n = Leer<BSPH_NACHWEIS_ANALOGIE>();
    ASSERT_EQ(Bsph_Nachweis_Analogie(&a, 1000.0, 0, 1, KLED_FREI, 1.0, 0.8, 1.3, 10.0, 0.0, 20.0, &n), 1);
    EXPECT_NEAR(n.s, 7860.76, 0.01);
    EXPECT_NEAR(n.ei, 909.333, 1e-3);
    EXPECT_NEAR(n.eta_sigma_max, 0.40953, 1e-5);
    EXPECT_NEAR(n.eta_tau_max, 0.67396, 1e-5);
    EXPECT_NEAR(n.eta_max, 0.67396, 1e-5);
    EXPECT_EQ(n.massgebend_sigma, 0);
    EXPECT_EQ(n.massgebend_tau, 1);
    EXPECT_NEAR(n.tau_max, 0.29032, 1e-5);
    EXPECT_NEAR(n.zeilen[0].eta_oben, 0.40953, 1e-5);
}

// Without a layer of the direction the checks cannot be made: 99.9, mean −1, result 0.
TEST(CltLayerChecks, NoLayerOfTheDirection) {
    const CLT_LAYUP a = Aufbau({{40, 0}, {40, 0}});
    auto b = Leer<BSPH_NACHWEIS_BIEGUNG>();
    EXPECT_EQ(Bsph_Nachweis_Biegung(&a, 1000.0, 1, 1, KLED_FREI, 1.0, 0.8, 1.3, 10.0, 0.0, &b), 0);
    EXPECT_EQ(b.eta_max, 99.9);
    EXPECT_EQ(b.e_mittel, -1.0);
    auto s = Leer<BSPH_NACHWEIS_SCHUB>();
    EXPECT_EQ(Bsph_Nachweis_Schub(&a, 160.0, 1000.0, 1, 1, KLED_FREI, 1.0, 0.8, 1.3, 20.0, 0.0, &s), 0);
    EXPECT_EQ(s.eta_max, 99.9);
    auto c = Leer<BSPH_NACHWEIS_BIEGUNG_SCHUB>();
    EXPECT_EQ(Bsph_Nachweis_Biegung_Schub(&a, 160.0, 1000.0, 1, 1, KLED_FREI, 1.0, 0.8, 1.3, 1, 1, 1, 0, &c), 0);
    EXPECT_EQ(c.eta_max, 99.9);
    EXPECT_EQ(c.eta_sigma_max, 99.9);
    EXPECT_EQ(c.eta_tau_max, 99.9);
    auto n = Leer<BSPH_NACHWEIS_ANALOGIE>();
    EXPECT_EQ(Bsph_Nachweis_Analogie(&a, 1000.0, 1, 1, KLED_FREI, 1.0, 0.8, 1.3, 10.0, 0.0, 20.0, &n), 0);
    EXPECT_EQ(n.eta_max, 99.9);
    EXPECT_EQ(n.eta_tau_max, 99.9);
    EXPECT_EQ(n.e_mittel, -1.0);
}

// A null layup or record cannot be checked: 0 and nothing written (1 would tell the
// caller that a record it never got was filled).
TEST(CltLayerChecks, NullLayupOrRecord) {
    const CLT_LAYUP a = Beispiel();
    auto b = Leer<BSPH_NACHWEIS_BIEGUNG>();
    EXPECT_EQ(Bsph_Nachweis_Biegung(nullptr, 1000.0, 0, 1, KLED_FREI, 1.0, 0.8, 1.3, 10.0, 0.0, &b), 0);
    EXPECT_EQ(Bsph_Nachweis_Biegung(&a, 1000.0, 0, 1, KLED_FREI, 1.0, 0.8, 1.3, 10.0, 0.0, nullptr), 0);
    auto leer = Leer<BSPH_NACHWEIS_BIEGUNG>();
    EXPECT_EQ(std::memcmp(&b, &leer, sizeof b), 0);
    EXPECT_EQ(Bsph_Nachweis_Schub(nullptr, 160, 1000, 0, 1, KLED_FREI, 1, 0.8, 1.3, 20, 0, nullptr), 0);
    EXPECT_EQ(Bsph_Nachweis_Biegung_Schub(&a, 160, 1000, 0, 1, KLED_FREI, 1, 0.8, 1.3, 1, 1, 1, 0, nullptr), 0);
    EXPECT_EQ(Bsph_Nachweis_Analogie(nullptr, 1000, 0, 1, KLED_FREI, 1, 0.8, 1.3, 1, 0, 1, nullptr), 0);
    BSPH_NACHWEIS_ZEILE zeilen[CLT_MAX_SCHICHTEN];
    EXPECT_EQ(Bsph_Schicht_Bemessungswerte(nullptr, zeilen, 0, 1, KLED_FREI, 1, 0.8, 1.3), 0);
    EXPECT_EQ(Bsph_Schicht_Bemessungswerte(&a, nullptr, 0, 1, KLED_FREI, 1, 0.8, 1.3), 0);
}

struct RollschubFall {
    int linie;
    double expected; // characteristic rolling shear strength of the 20 mm crossing layer
};

class CltRollingShear : public ::testing::TestWithParam<RollschubFall> {};

// By the product line: 2 the layer thickness factor (20 mm: 1.1), 0 the thickness rule
// (0.85 up to 115.01 mm), 10 and 11 the crossing layers (min(1.45 − 0.2, 1.25)), every
// other line the layup's f_r.
TEST_P(CltRollingShear, DesignValueOfACrossingLayer) {
    CLT_LAYUP a = Beispiel();
    a.linie = GetParam().linie;
    BSPH_NACHWEIS_ZEILE zeilen[CLT_MAX_SCHICHTEN];
    ASSERT_EQ(Bsph_Schicht_Bemessungswerte(&a, zeilen, 0, 1, KLED_FREI, 1.2, 0.9, 1.25), 1);
    EXPECT_NEAR(zeilen[1].f_vd, 0.9 * 1.2 * GetParam().expected / 1.25, 1e-12);
    // The layers of the direction keep their own f_v: 0.9·1.2·4/1.25.
    EXPECT_NEAR(zeilen[0].f_vd, 3.456, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Lines, CltRollingShear,
                         ::testing::Values(RollschubFall{2, 1.1}, RollschubFall{0, 0.85}, RollschubFall{10, 1.25},
                                           RollschubFall{11, 1.25}, RollschubFall{5, 0.7}, RollschubFall{-999, 0.7}));

// kmod from the material for a load-duration class other than 8: C24, service class 1,
// "mittel" (2) 0.8, "ständig" (0) 0.6.
TEST(CltLayerChecks, KmodOfTheMaterial) {
    const CLT_LAYUP a = Beispiel();
    BSPH_NACHWEIS_ZEILE zeilen[CLT_MAX_SCHICHTEN];
    ASSERT_EQ(Bsph_Schicht_Bemessungswerte(&a, zeilen, 0, 1, 2, 1.0, 0.3, 1.3), 1);
    EXPECT_EQ(zeilen[0].kmod, 0.8);
    Bsph_Schicht_Bemessungswerte(&a, zeilen, 0, 1, 0, 1.0, 0.3, 1.3);
    EXPECT_EQ(zeilen[2].kmod, 0.6);
    EXPECT_NEAR(zeilen[2].f_md, 0.6 * 24.0 / 1.3, 1e-12);
}

} // namespace
