// Worked examples of the general timber design formulas.
#include "holz_formeln.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

constexpr double TOL_HolzFormelnExamples = 1e-9;

TEST(HolzFormelnBeispiele, Polygon150_50) {
    // Pieces 150 − (a − 0.5)·60, 120 − (a − 1)·40, 80 − (a − 2)·15; −1 outside 0.499..4.001.
    EXPECT_NEAR(Polygon_150_50(0.5), 150.0, TOL_HolzFormelnExamples);
    EXPECT_NEAR(Polygon_150_50(1.0), 120.0, TOL_HolzFormelnExamples);
    EXPECT_NEAR(Polygon_150_50(2.0), 80.0, TOL_HolzFormelnExamples);
    EXPECT_NEAR(Polygon_150_50(4.0), 50.0, TOL_HolzFormelnExamples);
    EXPECT_EQ(Polygon_150_50(0.4), -1.0);
    EXPECT_EQ(Polygon_150_50(4.001), -1.0);
}

TEST(HolzFormelnBeispiele, Interpolation0912_2) {
    EXPECT_NEAR(Interpolation_0912_2(0.1), 0.918, TOL_HolzFormelnExamples);
    EXPECT_NEAR(Interpolation_0912_2(0.6), 1.0, TOL_HolzFormelnExamples);
    // Just below 0.9 the last piece (0.8, 1.15)–(0.9, 1.40) nearly reaches 1.40.
    EXPECT_NEAR(Interpolation_0912_2(std::nextafter(0.9, 0.0)), 1.40, 1e-9);
    EXPECT_LT(Interpolation_0912_2(std::nextafter(0.9, 0.0)), 1.40 + 1e-12);
    EXPECT_EQ(Interpolation_0912_2(0.9), 2.0);
}

TEST(HolzFormelnBeispiele, Stufenwert250_1000) {
    EXPECT_NEAR(Stufenwert_250_1000(250.0), 4.0, TOL_HolzFormelnExamples);
    EXPECT_NEAR(Stufenwert_250_1000(500.0), 2.75, TOL_HolzFormelnExamples);  // 5.25 − 0.005 · 500
    EXPECT_NEAR(Stufenwert_250_1000(1000.0), 2.0, TOL_HolzFormelnExamples);  // 3.5 − 0.0015 · 1000
    EXPECT_NEAR(Stufenwert_250_1000(1200.0), 2.0, TOL_HolzFormelnExamples);
}

TEST(HolzFormelnBeispiele, LochdurchmesserBolzen) {
    EXPECT_NEAR(Lochdurchmesser_Bolzen(12.0), 13.0, TOL_HolzFormelnExamples);
    EXPECT_NEAR(Lochdurchmesser_Bolzen(15.99), 17.99, TOL_HolzFormelnExamples);
    EXPECT_NEAR(Lochdurchmesser_Bolzen(24.0), 26.0, TOL_HolzFormelnExamples);
    EXPECT_NEAR(Lochdurchmesser_Bolzen(24.001), 27.001, TOL_HolzFormelnExamples);
}

TEST(HolzFormelnBeispiele, AuflagerkraftEndauflagerFeldzahl) {
    // With f = g = 0 and e = 1000 the force is A · c · h + c · v · W, v = l − h.
    // A alone: h = l = 1 (v = 0) gives A · c; W alone: h = 0, l = 1 gives W · c.
    auto A = [](double b, double c) { return Auflagerkraft_Endauflager(0, b, c, 0, 1000, 0, 0, 1, 1) / c; };
    auto W = [](double b, double c) { return Auflagerkraft_Endauflager(0, b, c, 0, 1000, 0, 0, 0, 1) / c; };
    // 7200 / 1200 = 6 spans: A = 0.4, W = 0.38118.
    EXPECT_NEAR(A(7200, 1200), 0.4, TOL_HolzFormelnExamples);
    EXPECT_NEAR(W(7200, 1200), 0.38118, TOL_HolzFormelnExamples);
    // 7200 / 1250 = 5.76 → 5 spans: A = 0.395, W = 0.37765.
    EXPECT_NEAR(A(7200, 1250), 0.395, TOL_HolzFormelnExamples);
    EXPECT_NEAR(W(7200, 1250), 0.37765, TOL_HolzFormelnExamples);
    // b < c: n = 0, A = 0.4, W = 0 · 0.0546333 = 0.
    EXPECT_NEAR(A(1000, 1200), 0.4, TOL_HolzFormelnExamples);
    EXPECT_EQ(W(1000, 1200), 0.0);
}

TEST(HolzFormelnBeispiele, KmaUndKshape) {
    EXPECT_EQ(Kma_Zugrand(24.0, 4.0, 0.4, 0.0), 1.0);
    EXPECT_NEAR(Kshape_Torsion(0, 100, 400), 1.6, TOL_HolzFormelnExamples);  // 1 + 0.15 · 4
    EXPECT_NEAR(Kshape_Torsion(0, 100, 800), 2.0, TOL_HolzFormelnExamples);  // min(2, 2.2)
}

TEST(HolzFormelnBeispiele, FaktorWurzel450) {
    EXPECT_EQ(Faktor_Wurzel_450(400.0), 1.0);
    EXPECT_NEAR(Faktor_Wurzel_450(900.0), std::sqrt(0.5), 1e-15);
    EXPECT_EQ(Faktor_Wurzel_450(0.0), -1.0);
}

}  // namespace
