// General timber design formulas: values at the thresholds of the piecewise routines,
// the -1 answers outside their range, and one hand-computed value per formula.
#include "holz_formeln.h"

#include <cmath>

#include <gtest/gtest.h>

#include "ec5_zustand.h"

namespace {

// An absolute tolerance, so the expected literals need their long digits; the values rounded to
// five places in the comments would fail.
constexpr double TOL_HolzFormeln = 1e-9;
// The angle formulas take radians; multiply degrees by this factor before passing them.
constexpr double GRAD = 3.14159265358979323846 / 180.0;

// Both frequencies share the factor (π/2 / 5²) · √(2e6 / 200). The plate only multiplies it by the
// root for the second direction, so 6.28319 · 1.49020 = 9.36322.
TEST(HolzFormeln, Eigenfrequenzen) {
    // (π/2 / 5²) · √(2e6 / 200) = 0.0628319 · 100 = 6.28319.
    EXPECT_NEAR(Eigenfrequenz_Balken(5.0, 2e6, 200.0), 6.28318530718, TOL_HolzFormeln);
    // Two directions: · √(1 + (5/4)⁴ · 1e6 / 2e6) = · √(1 + 2.44141 · 0.5) = · 1.49020.
    EXPECT_NEAR(Eigenfrequenz_Platte(5.0, 4.0, 2e6, 1e6, 200.0), 9.36321768112133, TOL_HolzFormeln);
}

TEST(HolzFormeln, WurzelnPolynomTabelle) {
    // (6 / 3) · (81 / 1)^(1/4) = 2 · 3 = 6; d below 0.000001: 2 · 1000^(1/4) = 11.24683.
    EXPECT_NEAR(Wurzel4_Verhaeltnis(6.0, 3.0, 81.0, 1.0), 6.0, TOL_HolzFormeln);
    // Dividing by 0.0000009 would give about 194.8; below the limit the quotient is replaced by
    // 1000, which keeps the result at 11.25.
    EXPECT_NEAR(Wurzel4_Verhaeltnis(6.0, 3.0, 81.0, 0.0000009), 11.246826503806982, TOL_HolzFormeln);
    // The limit itself still divides: 2 · (8.1e7)^(1/4) = 189.737. The replacement therefore
    // applies strictly below 0.000001, and the result jumps there.
    EXPECT_NEAR(Wurzel4_Verhaeltnis(6.0, 3.0, 81.0, 0.000001), 2.0 * std::pow(81.0 / 0.000001, 0.25), 1e-6);
    // √(1 + 1/16) for a = 2.
    EXPECT_NEAR(Wurzel_Eins_plus_Kehrwert4(2.0), std::sqrt(1.0625), TOL_HolzFormeln);
    // c = 0: 1.55743; c = 0.5: 1.27282084375; c = 1: sum of the coefficients 0.999285.
    EXPECT_NEAR(Polynom5_Verhaeltnis(0.0, 2.0), 1.55743, TOL_HolzFormeln);
    // c is the first argument over the second, here 1 / 2.
    EXPECT_NEAR(Polynom5_Verhaeltnis(1.0, 2.0), 1.27282084375, TOL_HolzFormeln);
    EXPECT_NEAR(Polynom5_Verhaeltnis(3.0, 3.0), 0.999285, TOL_HolzFormeln);
}

TEST(HolzFormeln, Polygon150bis50) {
    // The outer pieces run slightly past 0.5 and 4 instead of being clamped: 0.499 gives 150 +
    // 0.001 · 60 = 150.06, and 4.0009 gives 80 − 2.0009 · 15 = 49.9865. The lower bound 0.499 is
    // included, the upper bound 4.001 is not.
    struct Fall {
        double a, erwartet;
    } faelle[] = {
        {0.4, -1},   {0.498, -1}, {0.499, 150.06}, {0.5, 150}, {0.75, 135}, {1.0, 120}, {1.5, 100},
        {2.0, 80},   {3.0, 65},   {4.0, 50},       {4.0009, 49.9865}, {4.001, -1}, {10.0, -1},
    };
    for (const Fall& f : faelle) EXPECT_NEAR(Polygon_150_50(f.a), f.erwartet, 1e-9) << "a = " << f.a;
    // NaN compares false with every bound, so a check of the form a < 0.499 || a >= 4.001 would
    // let it through into a piece. The range test has to be written so that NaN also ends in −1.
    EXPECT_EQ(Polygon_150_50(std::nan("")), -1.0);
}

TEST(HolzFormeln, Interpolation0912) {
    // Besides the table points, 0.05 and 0.85 check the interpolation halfway: (0.912 + 0.918) / 2
    // = 0.915 and (1.15 + 1.40) / 2 = 1.275. There is no lower limit, while from 0.9 on the result
    // is a constant 2.0.
    struct Fall {
        double a, erwartet;
    } faelle[] = {
        {-0.1, 0.906}, // first piece continued: 0.912 − 0.1 · 0.06
        {0.0, 0.912},  {0.05, 0.915}, {0.1, 0.918}, {0.2, 0.927}, {0.3, 0.934}, {0.4, 0.951},
        {0.5, 0.969},  {0.6, 1.0},    {0.7, 1.05},  {0.8, 1.15},  {0.85, 1.275}, {0.9, 2.0}, {1.5, 2.0},
    };
    for (const Fall& f : faelle) EXPECT_NEAR(Interpolation_0912_2(f.a), f.erwartet, 1e-12) << "a = " << f.a;
    // The last piece rises by 2.5 per unit, so this point lies 2.5e-7 below 1.40 and needs the
    // wider tolerance. It pins the jump from 1.40 to 2.0 at 0.9.
    EXPECT_NEAR(Interpolation_0912_2(0.8999999), 1.40, 1e-5);
}

TEST(HolzFormeln, AusklinkungUndSatteldach) {
    // k_n = 5, i = 1, h = 200, α = 0.75, x = 50:
    // 5 · (1 + 1.1/√200) / (√200 · (√0.1875 + 0.8 · 0.25 · √(1.33333 − 0.5625))) = 0.62611.
    EXPECT_NEAR(Kv_Ausklinkung(5.0, 1.0, 200.0, 0.75, 50.0), 0.6261075435018931, TOL_HolzFormeln);
    // Limited to 1: k_n = 100.
    EXPECT_EQ(Kv_Ausklinkung(100.0, 1.0, 200.0, 0.75, 50.0), 1.0);
    // f_m = 24, f_v = 4, tan α = 0.1: (2.4 / 3)² = 0.64; (0.24 / 0.5)² = 0.2304: 1/√1.8704.
    EXPECT_NEAR(Kma_Zugrand(24.0, 4.0, 0.5, 0.1), 0.7311942257176542, TOL_HolzFormeln);
    // With tan α = 0 both squared terms vanish and 1/√1 is exact, so no tolerance is needed.
    EXPECT_EQ(Kma_Zugrand(24.0, 4.0, 0.5, 0.0), 1.0);
    // Compression edge: (2.4 / 6)² = 0.16; (0.24 / 2.5)² = 0.009216: 1/√1.169216.
    EXPECT_NEAR(Kma_Druckrand(24.0, 4.0, 2.5, 0.1), 0.9248102299149275, TOL_HolzFormeln);
    // The shear term differs between the edges: its divisor is 0.75 · f_v = 3 on the tension edge
    // and 1.5 · f_v = 6 on the compression edge. Swapping the two functions would still pass at
    // tan α = 0, but not at 0.1.
    EXPECT_EQ(Kma_Druckrand(24.0, 4.0, 2.5, 0.0), 1.0);
    // (1 − 50 · 100 / 120000) · 400/300 = 1.27778; b ≤ c gives 1.
    EXPECT_NEAR(Verhaeltnisfaktor_abc(400.0, 300.0, 50.0), 1.2777777777777777, TOL_HolzFormeln);
    EXPECT_EQ(Verhaeltnisfaktor_abc(400.0, 50.0, 50.0), 1.0);
    // flag 0: 100 + (50 − 2 · 3 · 20) / 5 / 2 = 93; flag 1: min(200, 100 + 5) = 105, min(200, 600) = 200.
    EXPECT_NEAR(Ausklinkung_Faktor(0, 100.0, 80.0, 50.0, 2.0, 3.0, 5.0), 93.0, TOL_HolzFormeln);
    // The added part is 50 / 5 / 2 = 5, well under the limit of 200. Flag 2 in the next case is
    // computed the same way, and there 5000 / 5 / 2 = 500 runs into that limit.
    EXPECT_NEAR(Ausklinkung_Faktor(1, 100.0, 80.0, 50.0, 2.0, 3.0, 5.0), 105.0, TOL_HolzFormeln);
    EXPECT_NEAR(Ausklinkung_Faktor(2, 100.0, 80.0, 5000.0, 2.0, 3.0, 5.0), 200.0, TOL_HolzFormeln);
}

TEST(HolzFormeln, Anteile) {
    double e = 0.0, d = 0.0;
    // e = 900/1000 = 0.9; d = 700/900 = 0.77778; 0.77778 · (2 · 0.04938 + 1) · 1.1 = 0.94005.
    EXPECT_NEAR(Polynom_Anteil3(1000.0, 200.0, 100.0, &e, &d), 0.9400548696844995, TOL_HolzFormeln);
    // The two ratios come back through the pointers and are checked apart from the result, which
    // tells a wrong ratio from a wrong polynomial. The 0.04938 above is (1 − d)².
    EXPECT_NEAR(e, 0.9, TOL_HolzFormeln);
    EXPECT_NEAR(d, 0.7777777777777778, TOL_HolzFormeln);
    EXPECT_NEAR(Polynom_Anteil3(1000.0, 200.0, 100.0, nullptr, nullptr), 0.9400548696844995, TOL_HolzFormeln);
    // d = 0.25: (1 − 0.1875 + 0.03125) · 10 = 8.4375; (3 · 0.5625 − 2 · 0.421875) · 13 = 10.96875.
    d = 0.0;
    EXPECT_NEAR(Anteil_1_minus_3a2(4.0, 1.0, 10.0, &d), 8.4375, TOL_HolzFormeln);
    EXPECT_NEAR(d, 0.25, TOL_HolzFormeln);
    // Both functions yield the same ratio 0.25, so without this reset the check after the next
    // call would pass on the value left by the previous one.
    d = 0.0;
    // The bracket 3 · 0.75² − 2 · 0.75³ is 0.84375, the same number as 1 − 3d² + 2d³ for d = 0.25;
    // only the multiplier differs, 13 against 10.
    EXPECT_NEAR(Anteil_13_Gegenseite(4.0, 1.0, 10.0, &d), 10.96875, TOL_HolzFormeln);
    EXPECT_NEAR(d, 0.25, TOL_HolzFormeln);
    EXPECT_NEAR(Anteil_13_Gegenseite(4.0, 1.0, 10.0, nullptr), 10.96875, TOL_HolzFormeln);
}

TEST(HolzFormeln, Auflagerkraefte) {
    // a = 2, b = 7200, c = 1200 (n = 6: A = 0.4, W = 0.38118), d = 3, e = 1.5, f = −4, g = 10,
    // h = 2, l = 5 (v = 3): 4 · 2 / 7200 · 3 + 10 + 0.4 · 1200 · 2 · 1.5 / 1000
    // + 1200 · 1.5 · 3 / 1000 · 0.38118 = 0.003333 + 10 + 1.44 + 2.058372 = 13.501705.
    EXPECT_NEAR(Auflagerkraft_Endauflager(2, 7200, 1200, 3, 1.5, -4, 10, 2, 5), 13.501705333333334, TOL_HolzFormeln);
    // c = 1250: n = trunc(5.76) = 5 (A = 0.395, W = 0.37765): 0.003333 + 10 + 1.48125 + 2.12428.
    EXPECT_NEAR(Auflagerkraft_Endauflager(2, 7200, 1250, 3, 1.5, -4, 10, 2, 5), 13.608864583333332, TOL_HolzFormeln);
    // b < c: n = 0, A = 0.4, W = 0: 2 · 4 / 1000 · 3 + 10 + 1.44 = 11.464.
    EXPECT_NEAR(Auflagerkraft_Endauflager(2, 1000, 1200, 3, 1.5, -4, 10, 2, 5), 11.464, TOL_HolzFormeln);
    // h equal to l within 0.00001: no difference term: 0.003333 + 10 + 1.44.
    EXPECT_NEAR(Auflagerkraft_Endauflager(2, 7200, 1200, 3, 1.5, -4, 10, 2, 2.000005), 11.443333333333333, TOL_HolzFormeln);
    // |f| alone at the end support: a = −2 counts negative there.
    EXPECT_NEAR(Auflagerkraft_Endauflager(-2, 7200, 1200, 3, 1.5, -4, 10, 2, 5), 13.501705333333334 - 2 * 0.0033333333333333335,
                TOL_HolzFormeln);
    // Inner support, n = 6 (A = 1.141, W = 0.969): |f · a| / b · d + g + 4.1076 + 5.4 · 0.969.
    EXPECT_NEAR(Auflagerkraft_Innenauflager(2, 7200, 1200, 3, 1.5, -4, 10, 2, 5), 19.343533333333337, TOL_HolzFormeln);
    // Reversing the signs of both a and f leaves the inner reaction unchanged, since only the size
    // of f · a counts. At the end support a keeps its sign, as the case with a = −2 shows.
    EXPECT_NEAR(Auflagerkraft_Innenauflager(-2, 7200, 1200, 3, 1.5, 4, 10, 2, 5), 19.343533333333337, TOL_HolzFormeln);
    // n = 7 (b = 9000): W = 7 · 0.1415882 inner, 7 · 0.0546333 at the end.
    EXPECT_NEAR(Auflagerkraft_Innenauflager(2, 9000, 1200, 3, 1.5, -4, 10, 2, 5), 19.462300626666668, TOL_HolzFormeln);
    // 8 / 9000 · 3 = 0.002667, then 10, 1.44 and 5.4 · 0.382433 = 2.065139 add up to 13.507805.
    // The longer b changes the first term as well as the span count.
    EXPECT_NEAR(Auflagerkraft_Endauflager(2, 9000, 1200, 3, 1.5, -4, 10, 2, 5), 13.507805406666666, TOL_HolzFormeln);
    // One span: inner A = W = 0: 8/1200 · 3 + 10 = 10.02; end 0.02 + 10 + 0.5 · 3.6 + 5.4 / 3.
    EXPECT_NEAR(Auflagerkraft_Innenauflager(2, 1200, 1200, 3, 1.5, -4, 10, 2, 5), 10.02, TOL_HolzFormeln);
    // The 3.6 is c · h · e / 1000 = 1200 · 2 · 1.5 / 1000 and the 5.4 is c · e · v / 1000 with v =
    // 3; a half and a third are the one-span coefficients.
    EXPECT_NEAR(Auflagerkraft_Endauflager(2, 1200, 1200, 3, 1.5, -4, 10, 2, 5), 10.02 + 1.8 + 1.8, TOL_HolzFormeln);
    // c = 0 gives no span count (n = 0) instead of an infinite one.
    EXPECT_TRUE(std::isfinite(Auflagerkraft_Endauflager(2, 1200, 0, 3, 1.5, -4, 10, 2, 5)));
}

TEST(HolzFormeln, AuflagerbeiwerteJeFeldanzahl) {
    // Every coefficient of the span table on its own: with a = 0, g = 0, c = 1000, e = 1 and
    // h = 1 the load term is A · 1000 · 1 · 1 / 1000 = A; l = 2 adds the difference term
    // 1000 · 1 · (2 − 1) / 1000 · W = W, l = h adds nothing. n = trunc(b / 1000).
    struct Fall {
        // Row 0 stands for b < c: it has the same A values as row 7, but its W is 0 because there
        // W is n times a constant.
        double n, A_end, W_end, A_innen, W_innen;
    } faelle[] = {
        {1, 0.5, 0.3333333333333333, 0.0, 0.0},
        {2, 0.375, 0.354166, 1.25, 0.625},
        {3, 0.4, 0.3663, 1.099, 0.7992000000000001},
        {4, 0.392, 0.37352, 1.141, 0.884},
        {5, 0.395, 0.37765, 1.132, 0.9339999999999999},
        {6, 0.4, 0.38118, 1.141, 0.9690000000000001},
        {7, 0.4, 7 * 0.0546333, 1.141, 7 * 0.1415882},
        {0, 0.4, 0.0, 1.141, 0.0},
    };
    for (const Fall& f : faelle) {
        // The half also keeps b / c away from a whole number, where rounding could tip the
        // truncation to the next lower count; for n = 3 it is 3.5.
        const double b = f.n * 1000.0 + 500.0;  // the half span is cut off
        EXPECT_NEAR(Auflagerkraft_Endauflager(0, b, 1000, 3, 1, 5, 0, 1, 1), f.A_end, 1e-12) << "n = " << f.n;
        // The load term is the same for l = 1 and l = 2, so subtracting the expected A leaves W
        // alone. A wrong A therefore fails this line too.
        EXPECT_NEAR(Auflagerkraft_Endauflager(0, b, 1000, 3, 1, 5, 0, 1, 2) - f.A_end, f.W_end, 1e-12) << "n = " << f.n;
        EXPECT_NEAR(Auflagerkraft_Innenauflager(0, b, 1000, 3, 1, 5, 0, 1, 1), f.A_innen, 1e-12) << "n = " << f.n;
        EXPECT_NEAR(Auflagerkraft_Innenauflager(0, b, 1000, 3, 1, 5, 0, 1, 2) - f.A_innen, f.W_innen, 1e-12)
            << "n = " << f.n;
    }
}

TEST(HolzFormeln, FaktorenUndProdukte) {
    double o1 = 0, o2 = 0, o3 = 0;
    // 2 · (min(40, 30) + 5 + 30) = 130; 2 · (20 + 5 + 30) = 110; 2 · (7 + 60) = 134.
    Laengen_mit_Zuschlag(40.0, 20.0, 5.0, 7.0, 2.0, &o1, &o2, &o3);
    EXPECT_DOUBLE_EQ(o1, 130.0);
    EXPECT_DOUBLE_EQ(o2, 110.0);
    EXPECT_DOUBLE_EQ(o3, 134.0);
    // Each output may be null on its own; this call must simply not write through o1 and o3.
    Laengen_mit_Zuschlag(40.0, 20.0, 5.0, 7.0, 2.0, nullptr, &o2, nullptr);
    // (2a + a·c + 2b + b·d) = 4 + 4 + 6 + 15 = 29; 29 · 6 / 7 / 2 / 2 · 8 = 29 · 48 / 28 = 49.714286.
    EXPECT_NEAR(Quotient_Summe4(2, 3, 2, 5, 6, 7, 8), 49.714285714285715, TOL_HolzFormeln);
    // 9 / 3 / 4 · 2 / 1 = 1.5.
    EXPECT_NEAR(Produkt_Quotient(1, 2, 3, 4, 9), 1.5, TOL_HolzFormeln);
    // (2 + 27/4) · (2/3 · 5 / 3 / 4) = 8.75 · 0.27778 = 2.43056.
    EXPECT_NEAR(Quotient_Kubik(2, 3, 3, 4, 5), 2.4305555555555554, TOL_HolzFormeln);
    // 2 · 2 · 3 / 1 · 4 / 1.2 / 5 / 6 / 7 = 48 / 252 = 0.190476.
    EXPECT_NEAR(Quotient_12(1, 3, 2, 4, 5, 6, 7), 0.19047619047619047, TOL_HolzFormeln);
    // 1.84 · (1 + 2/4) · 2^0.2 = 3.17041; b ≤ 0.001 gives 1.
    EXPECT_NEAR(Faktor_184(2.0, 4.0, 8.0), 3.170407459791817, TOL_HolzFormeln);
    // b is a divisor, so at 0.001 and below the neutral factor 1 is returned instead of a huge
    // value.
    EXPECT_EQ(Faktor_184(2.0, 0.001, 8.0), 1.0);
}

TEST(HolzFormeln, Abminderung067075) {
    {
        // The braces end the life of this state before the Mit state below is constructed, so the
        // two never overlap.
        AnhangZustand anhang(Anhang::Ohne);
        EXPECT_EQ(Abminderung_067_075(50.0, 100.0, 1), 1.0);
        EXPECT_EQ(Abminderung_067_075(50.1, 100.0, 1), 0.67);
        // The third argument selects the reduced value, 0.67 for 1 and 0.75 for 0; the first
        // argument decides whether it applies, with 50 still unreduced.
        EXPECT_EQ(Abminderung_067_075(50.1, 100.0, 0), 0.75);
    }
    AnhangZustand anhang(Anhang::Mit);
    // With an annex even 80 of 100 stays unreduced, although 50.1 was already reduced without one.
    EXPECT_EQ(Abminderung_067_075(80.0, 100.0, 1), 1.0);
}

TEST(HolzFormeln, Stufenwert250bis1000) {
    struct Fall {
        // The sloping pieces meet at 500: 5.25 − 2.5 and 3.5 − 0.75 are both 2.75. Outside 250 to
        // 1000 the end values 4 and 2 are held.
        double a, erwartet;
    } faelle[] = {
        {100, 4}, {250, 4}, {300, 3.75}, {500, 2.75}, {800, 2.3}, {1000, 2}, {1200, 2},
    };
    for (const Fall& f : faelle) EXPECT_NEAR(Stufenwert_250_1000(f.a), f.erwartet, 1e-12) << "a = " << f.a;
}

TEST(HolzFormeln, BereicheMitMinusEins) {
    EXPECT_DOUBLE_EQ(Mittelwert_oder_0353(0, 3.0, 5.0), 4.0);
    EXPECT_DOUBLE_EQ(Mittelwert_oder_0353(1, 10.0, 4.0), 5.53);
    // −1 marks an unsupported selector or input here, so a caller must test for it before
    // calculating on.
    EXPECT_EQ(Mittelwert_oder_0353(2, 10.0, 4.0), -1.0);
    EXPECT_DOUBLE_EQ(Minimum_plus_015(0, 3.0, 5.0, 10.0), 3.0);
    // min(6, 5) + 0.15 · 10 = 6.5; selector 0 returns the bare minimum.
    EXPECT_DOUBLE_EQ(Minimum_plus_015(1, 6.0, 5.0, 10.0), 6.5);
    EXPECT_EQ(Minimum_plus_015(-1, 6.0, 5.0, 10.0), -1.0);
    // min(1, √(450/a)): 1 at 400, √0.5 at 900; -1 up to 0.001.
    EXPECT_EQ(Faktor_Wurzel_450(400.0), 1.0);
    EXPECT_NEAR(Faktor_Wurzel_450(900.0), std::sqrt(0.5), 1e-15);
    EXPECT_EQ(Faktor_Wurzel_450(0.0), -1.0);
    EXPECT_EQ(Faktor_Wurzel_450(0.001), -1.0);
    // (3 − 4/9) · (2 · 2 / 12) = 0.85185.
    EXPECT_NEAR(Ausdruck_3_minus_Quadrat(2.0, 2.0, 3.0), 0.8518518518518517, TOL_HolzFormeln);
    EXPECT_EQ(Ausdruck_3_minus_Quadrat(2.0, 2.0, 0.001), -1.0);
    // 0.008 · 500 / 2 = 2; the divisor 0.001 in the next case is already rejected.
    EXPECT_NEAR(Quotient_0008(500.0, 2.0), 2.0, TOL_HolzFormeln);
    EXPECT_EQ(Quotient_0008(500.0, 0.001), -1.0);
    EXPECT_DOUBLE_EQ(Halbes_Produkt4(1.0, 2.0, 3.0, 4.0), 12.0);
    EXPECT_EQ(Halbes_Produkt4(1.0, 2.0, 0.001, 4.0), -1.0);
    EXPECT_EQ(Halbes_Produkt4(-1.0, 2.0, 3.0, 4.0), -1.0);
}

TEST(HolzFormeln, Winkelformeln) {
    // Angle 0: b; 30°: 10 / √(0.5625 + 0.25 + 0.29297) = 10.43725 (b = 10, c = 5, d = 4).
    EXPECT_NEAR(Winkelformel_cos4(0.0, 10.0, 5.0, 4.0), 10.0, TOL_HolzFormeln);
    // 0.5625 is cos⁴ 30°. At angle 0 that term is 1 and the others vanish, which leaves b.
    EXPECT_NEAR(Winkelformel_cos4(30.0 * GRAD, 10.0, 5.0, 4.0), 10.437249168855075, TOL_HolzFormeln);
    EXPECT_EQ(Winkelformel_cos4(30.0 * GRAD, 10.0, 0.0, 4.0), 0.0);
    EXPECT_EQ(Winkelformel_cos4(30.0 * GRAD, -10.0, 5.0, 4.0), 0.0);
    // Angle 0: 1; 30°: 1 / (0.25 · 2/4 + 0.43301 · 2/5 + 0.75) = 0.95401.
    EXPECT_NEAR(Winkelfaktor_sin_cos(2.0, 4.0, 5.0, 0.0), 1.0, TOL_HolzFormeln);
    // The weights are sin² = 0.25, sin · cos = 0.43301 and cos² = 0.75, applied to 2/4, 2/5 and 1.
    EXPECT_NEAR(Winkelfaktor_sin_cos(2.0, 4.0, 5.0, 30.0 * GRAD), 0.9540117848674424, TOL_HolzFormeln);
    // At angle 0 the quotients would drop out, yet a tiny divisor still gives the small positive
    // substitute; it is checked before the angle matters.
    EXPECT_EQ(Winkelfaktor_sin_cos(2.0, 0.000000009, 5.0, 0.0), 0.0000001);
    EXPECT_EQ(Winkelfaktor_sin_cos(2.0, 4.0, -0.000000009, 0.0), 0.0000001);
}

TEST(HolzFormeln, TestsUndGroessen) {
    for (int vm = -3; vm <= 48; ++vm) {
        // The gap from 25 to 33 holds the connectors and bolts. The loop runs past both ends so
        // that negative kinds and those above 46 are seen to give 0.
        const int erwartet = (vm >= 0 && vm <= 24) || (vm >= 34 && vm <= 46) ? 1 : 0;
        EXPECT_EQ(Is_VM_Nagel_oder_Schraube3(vm), erwartet) << vm;
    }
    // 4 · 5 = 20 ≤ 30 − (15 − 5) = 20: 1; one more and not.
    EXPECT_EQ(Abstand_4d_Test(5.0, 15.0, 5.0, 30.0), 1);
    // 30 − (15.1 − 5) = 19.9 is less than 20.
    EXPECT_EQ(Abstand_4d_Test(5.0, 15.1, 5.0, 30.0), 0);
    EXPECT_EQ(Abstand_4d_Test2(30.0, 5.0, 10.0), 1);
    EXPECT_EQ(Abstand_4d_Test2(29.9, 5.0, 10.0), 0);
    struct Fall {
        // The steps lie just under 16 and just over 24: 15.99 already gets 2 mm, and 24.0005 still
        // does. Nominal diameters with small rounding errors thus keep their class.
        double d, erwartet;
    } faelle[] = {
        {12.0, 13.0}, {15.98, 16.98}, {15.99, 17.99}, {24.0, 26.0}, {24.0005, 26.0005}, {24.001, 27.001}, {30.0, 33.0},
    };
    for (const Fall& f : faelle) EXPECT_NEAR(Lochdurchmesser_Bolzen(f.d), f.erwartet, 1e-12) << "d = " << f.d;
    // Torsion: 1.2 for a circle; 1 + 0.15 · 4 = 1.6 for 100 × 400; 100 × 800 capped at 2.
    EXPECT_EQ(Kshape_Torsion(1, 100.0, 400.0), 1.2);
    EXPECT_NEAR(Kshape_Torsion(0, 100.0, 400.0), 1.6, 1e-12);
    // Swapped sides give the same factor, because the longer side is divided by the shorter one
    // whatever the argument order.
    EXPECT_NEAR(Kshape_Torsion(0, 400.0, 100.0), 1.6, 1e-12);
    EXPECT_EQ(Kshape_Torsion(0, 100.0, 800.0), 2.0);
}

} // namespace
