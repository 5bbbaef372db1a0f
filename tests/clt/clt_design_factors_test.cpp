#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "clt/clt_design_factors.h"
#include "clt_test_layups.h"

namespace {

using clt_test::Aufbau;

constexpr double TOL = 1e-4;

struct TorsionCase {
    double m;
    double a;
    double expected;
};

void PrintTo(const TorsionCase& c, std::ostream* os) { *os << "m " << c.m << " a = b " << c.a; }

class CltTorsion : public ::testing::TestWithParam<TorsionCase> {};

// n = 3, Σt = 90: the torsion term (n − 1)·2.5·(a² + b²)/(6·Σt·max(a, b)) against the net
// term min(8·m/Σt, 3.5).
//   a = b = 150: 2·2.5·45000/81000 = 2.7778 against 8·30/90 = 2.6667 -> 2.6667
//   a = b = 200: 3.7037 against 2.6667 -> 2.6667
//   m = 45, a = b = 150: 2.7778 against min(4, 3.5) -> 2.7778
//   m = 45, a = b = 200: 3.7037 against 3.5 -> 3.5
TEST_P(CltTorsion, SmallerOfTorsionAndNetSection) {
    const TorsionCase& c = GetParam();
    EXPECT_NEAR(Bsph_Fv_Torsion(3, c.m, 90.0, c.a, c.a), c.expected, TOL);
    EXPECT_NEAR(Bsph_Fv_Torsion_B(3, c.m, 90.0, c.a, c.a), c.expected, TOL);
}

INSTANTIATE_TEST_SUITE_P(Cases, CltTorsion,
                         ::testing::Values(TorsionCase{30, 150, 2.6667}, TorsionCase{30, 200, 2.6667},
                                           TorsionCase{45, 150, 2.7778}, TorsionCase{45, 200, 3.5}));

TEST(CltShearStrength, TorsionOfALayup) {
    // 30/30/30 with directions 0, 1, 0: m = min(60, 30) = 30, Σt = 90.
    CLT_LAYUP a = Aufbau({{30, 0}, {30, 1}, {30, 0}});
    a.breite[0] = a.breite[1] = 150.0;
    EXPECT_NEAR(Bsph_Fv_Torsion_Aufbau(a), 2.6667, TOL);
    EXPECT_NEAR(Bsph_Fv_Torsion_Aufbau_B(a), 2.6667, TOL);
    // a = 150, b = 300: 2·2.5·112500/(6·90·300) = 3.4722 against 2.6667.
    a.breite[1] = 300.0;
    EXPECT_NEAR(Bsph_Fv_Torsion_Aufbau(a), 2.6667, TOL);
    a.linie = 3;
    EXPECT_NEAR(Bsph_Fv_Linie(a, 0.0, 0), 2.6667, TOL);
    EXPECT_TRUE(std::isnan(Bsph_Fv_Torsion_Aufbau(Aufbau({}))));
}

// Joints: c = 2·w·k with k the direction changes among the layers 0 to n − 3.
TEST(CltShearStrength, GluedJoints) {
    // min(600/(3·90), min(8·30/90, 3.5)) = min(2.2222, 2.6667)
    EXPECT_NEAR(Bsph_Fv_Fugen(30, 90, 600), 2.2222, TOL);
    // 40/20/40: k = 1 (layer 0), c = 300, min(300/300, 8·20/100) = 1.0
    CLT_LAYUP drei = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    EXPECT_NEAR(Bsph_Fv_Fugen_Aufbau(drei, 150.0), 1.0, TOL);
    // 40/20/20/20/40 alternating: k = 3 (layers 0, 1, 2), c = 600, m = 40, Σt = 140:
    // min(600/420, min(320/140, 3.5)) = 1.4286
    CLT_LAYUP fuenf = Aufbau({{40, 0}, {20, 1}, {20, 0}, {20, 1}, {40, 0}});
    EXPECT_NEAR(Bsph_Fv_Fugen_Aufbau(fuenf, 100.0), 1.4286, TOL);
    fuenf.linie = 21;
    EXPECT_NEAR(Bsph_Fv_Linie(fuenf, 100.0, 0), 1.4286, TOL);
    // Layers 0, 0, 1, 0: layers 0 and 1 read, k = 1 (the second has the same direction).
    CLT_LAYUP gleich = Aufbau({{30, 0}, {30, 0}, {30, 1}, {30, 0}});
    EXPECT_NEAR(Bsph_Fv_Fugen_Aufbau(gleich, 100.0), 200.0 / 360.0, TOL);
    EXPECT_EQ(Bsph_Fv_Fugen_Aufbau(Aufbau({{40, 0}, {40, 1}}), 100.0), 0.0);
}

TEST(CltShearStrength, NetSection) {
    // e = min(8·20/100, 4) = 1.6; 5·300/(12·100) = 1.25.
    EXPECT_NEAR(Bsph_Fv_Netto(20, 100, 300, 0), 1.25, TOL);
    EXPECT_NEAR(Bsph_Fv_Netto(20, 100, 300, 1), 1.6, TOL);
    EXPECT_NEAR(Bsph_Fv_Netto(60, 100, 3000, 1), 4.0, TOL);
    CLT_LAYUP drei = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    drei.linie = 8;
    // k = 1, c = 2·150 = 300 -> 1.25; with the flag 1.6.
    EXPECT_NEAR(Bsph_Fv_Linie(drei, 150.0, 0), 1.25, TOL);
    EXPECT_NEAR(Bsph_Fv_Netto_Aufbau(drei, 150.0, 1), 1.6, TOL);
    // Two layers: c = 0.
    EXPECT_EQ(Bsph_Fv_Netto_Aufbau(Aufbau({{40, 0}, {40, 1}}), 150.0, 0), 0.0);
    EXPECT_TRUE(std::isnan(Bsph_Fv_Netto_Aufbau(Aufbau({}), 150.0, 0)));
}

// Lines without a rule of their own, and user layups, keep the stored f_v.
TEST(CltShearStrength, OtherLinesTakeTheStoredValue) {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    a.f_v = 2.5;
    for (int linie : {-999, 2, 4, 22, 23, 24}) {
        a.linie = linie;
        EXPECT_EQ(Bsph_Fv_Linie(a, 150.0, 0), 2.5) << linie;
    }
}

TEST(CltCoefficients, LayerCounts) {
    EXPECT_NEAR(Bsph_Faktor_Lagen_A(4), 1.1, 1e-12);
    EXPECT_NEAR(Bsph_Faktor_Lagen_A(8), 1.2, 1e-12); // reaches its cap
    EXPECT_NEAR(Bsph_Faktor_Lagen_A(12), 1.2, 1e-12);
    EXPECT_NEAR(Bsph_Faktor_Lagen_B(4), 1.075, 1e-12);
    EXPECT_NEAR(Bsph_Faktor_Lagen_B(9), 1.2, 1e-12);
    EXPECT_NEAR(Bsph_Faktor_Lagen_C(2), 1.05, 1e-12);
    EXPECT_NEAR(Bsph_Faktor_Lagen_C(4), 1.0, 1e-12); // reaches its floor
    EXPECT_NEAR(Bsph_Faktor_Lagen_D(3), 1.025, 1e-12);
    EXPECT_NEAR(Bsph_Faktor_Lagen_E(7), 1.0, 1e-12);
}

TEST(CltCoefficients, RollingShearAndThickness) {
    EXPECT_EQ(Bsph_Frk_Dicke(19.9), 1.1);
    EXPECT_NEAR(Bsph_Frk_Dicke(20), 1.1, 1e-12);
    EXPECT_NEAR(Bsph_Frk_Dicke(30), 1.05, 1e-12);
    EXPECT_NEAR(Bsph_Frk_Dicke(40), 1.0, 1e-12);
    EXPECT_EQ(Bsph_Frk_Dicke(40.1), 1.0);
    EXPECT_EQ(Bsph_Frk_Gesamtdicke(115.01), 0.85);
    EXPECT_EQ(Bsph_Frk_Gesamtdicke(115.02), 0.7);
    // Thickest crossing layer 20: min(1.45 − 0.2, 1.25); 30: 1.15; none: 1.25.
    const CLT_LAYUP a = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    EXPECT_NEAR(Bsph_Frk_Querlagen(&a, 0), 1.25, 1e-12);
    const CLT_LAYUP b = Aufbau({{40, 0}, {30, 1}, {20, 1}, {40, 0}});
    EXPECT_NEAR(Bsph_Frk_Querlagen(&b, 0), 1.15, 1e-12);
    // For direction 1 the outer layers cross: t_max 40 -> 1.05.
    EXPECT_NEAR(Bsph_Frk_Querlagen(&b, 1), 1.05, 1e-12);
    const CLT_LAYUP c = Aufbau({{40, 0}});
    EXPECT_EQ(Bsph_Frk_Querlagen(&c, 0), 1.25);
    EXPECT_EQ(Bsph_Frk_Querlagen(nullptr, 0), 1.25);
    EXPECT_EQ(Bsph_Faktor_Dicke(29, 1), 1.3);
    EXPECT_NEAR(Bsph_Faktor_Dicke(35, 1), 1.25, 1e-12);
    EXPECT_NEAR(Bsph_Faktor_Dicke(40, 1), 1.2, 1e-12);
    EXPECT_NEAR(Bsph_Faktor_Dicke(55, 1), 1.2, 1e-12);
    EXPECT_EQ(Bsph_Faktor_Dicke(25, 0), 1.1);
    EXPECT_EQ(Bsph_Faktor_Richtung(nullptr, 1), 0.6);
    EXPECT_EQ(Bsph_Faktor_Richtung(&a, 0), 0.8);
    EXPECT_EQ(Bsph_Faktor_Richtung(&a, 2), 0.8);
}

} // namespace
