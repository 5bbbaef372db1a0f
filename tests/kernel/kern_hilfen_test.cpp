// The kernel's small helpers: three-way minima, percentage, compression perpendicular
// to the grain under a row of contact areas.
#include "kern_hilfen.h"

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "mat_typ.h"

namespace {

constexpr double TOL_KernHilfen = 1e-12;

TEST(KernHilfen, Minimum35) {
    // x = 1000, 20, 30, 2, 1.5, 1, 2, 10, 10, 40:
    //   t = 2·min(30, 20)·1.5·1 = 60, v = 35·4·20·1.5·1 / 10 = 420,
    //   w = 1000·r / 2 with r = 1.5·10 / 20 = 0.75 under an annex (10 < 20), else 1.5.
    struct Fall {
        Anhang anhang;
        double x1, x8;
        double min, w, v;
        int code;
    } faelle[] = {
        {Anhang::Mit, 1000, 10, 60, 375, 420, 1},    // t smallest, t ≤ w
        {Anhang::Ohne, 1000, 10, 60, 750, 420, 1},
        {Anhang::Mit, 100, 10, 37.5, 37.5, 420, 0},  // w smallest: t > w
        {Anhang::Mit, 1000, 1000, 4.2, 375, 4.2, 2}, // v below both
    };
    for (const Fall& f : faelle) {
        AnhangZustand anhang(f.anhang);
        int code = -1;
        double w = 0, t = 0, v = 0;
        EXPECT_NEAR(Calc_Min3_Form35(f.x1, 20, 30, 2, 1.5, 1, 2, f.x8, 10, 40, &code, &w, &t, &v), f.min, TOL_KernHilfen);
        EXPECT_EQ(code, f.code);
        EXPECT_NEAR(w, f.w, TOL_KernHilfen);
        EXPECT_NEAR(t, 60.0, TOL_KernHilfen);
        EXPECT_NEAR(v, f.v, TOL_KernHilfen);
        EXPECT_NEAR(Calc_Min3_Form35(f.x1, 20, 30, 2, 1.5, 1, 2, f.x8, 10, 40, nullptr, nullptr, nullptr, nullptr),
                    f.min, TOL_KernHilfen);
    }
}

TEST(KernHilfen, Minimum20UndProzent) {
    AnhangZustand anhang(Anhang::Ohne);
    // v = 20·3²·4·2 / 100 = 14.4, t = 3·4·2 = 24, w = 100 / 2 = 50.
    int code = -1;
    double w = 0, t = 0, v = 0;
    EXPECT_NEAR(Calc_Min3_Form20(100, 2, 3, 4, 2, 100, &code, &w, &t, &v), 14.4, TOL_KernHilfen);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(w, 50.0);
    EXPECT_EQ(t, 24.0);
    // w = 10 smallest, t > w: code 0.
    EXPECT_NEAR(Calc_Min3_Form20(20, 2, 3, 4, 2, 1, &code, nullptr, nullptr, nullptr), 10.0, TOL_KernHilfen);
    EXPECT_EQ(code, 0);
    // |−30| / 200 · 100 = 15 %, divided by 5.
    double p = 0;
    EXPECT_NEAR(Prozent_Verhaeltnis(-30, 200, 5, &p), 3.0, TOL_KernHilfen);
    EXPECT_NEAR(p, 15.0, TOL_KernHilfen);
    EXPECT_NEAR(Prozent_Verhaeltnis(-30, 200, 5, nullptr), 3.0, TOL_KernHilfen);
}

TEST(KernHilfen, QuerdruckTragfaehigkeit) {
    AnhangZustand anhang(Anhang::Mit);
    // b 80, ℓ 100, overhangs 10 and 50 (counted up to 30): A = 80·140 + 80·160 = 24000,
    // + 80·60 per inner area from three on; f 2.5.
    struct Fall {
        unsigned mat;
        double l1, h;
        int anzahl;
        double erwartet;
    } faelle[] = {
        {MAT_NADELHOLZ, 400, 200, 2, 1.25 * 2.5 * 24000},  // l1 = 2h exactly: 1.25
        {MAT_NADELHOLZ, 399, 200, 2, 2.5 * 24000},         // below 2h: 1.0
        {MAT_NADELHOLZ, 400, 200, 3, 1.25 * 2.5 * 28800},  // one inner area
        {MAT_NADELHOLZ, 400, 200, 5, 1.25 * 2.5 * 38400},
        {MAT_BSH_EC, 400, 200, 2, 1.5 * 2.5 * 24000},
        {MAT_KERTO_S, 100, 44, 2, 1.4 * 2.5 * 24000},      // h < 45
        {MAT_KERTO_Q, 100, 45, 2, 2.5 * 24000},
        {MAT_STEICO_LVL, 200, 79, 2, 1.25 * 2.5 * 24000},  // l1 ≥ 2h and h < 80
        {MAT_STEICO_LVL, 200, 80, 2, 2.5 * 24000},
        {MAT_OSB, 400, 200, 2, 2.5 * 24000},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(Querdruck_Tragfaehigkeit(f.mat, 2.5, f.l1, f.h, 10, 50, 100, 80, f.anzahl), f.erwartet, 1e-9)
            << f.mat << " " << f.l1 << " " << f.h << " " << f.anzahl;
}

TEST(KernHilfen, QuerdruckVerformungUndLastanteil) {
    // k·A = 1.25·24000 = 30000: out = 3·5 / (2·5 + 0.01·30000) = 15/310, result out / 5.
    {
        AnhangZustand anhang(Anhang::Ohne);
        double out = 0;
        EXPECT_NEAR(Querdruck_Verformung(MAT_NADELHOLZ, 400, 200, 10, 50, 100, 80, 2, 3, 2, 5, 0.01, &out),
                    15.0 / 310.0 / 5.0, TOL_KernHilfen);
        EXPECT_NEAR(out, 15.0 / 310.0, TOL_KernHilfen);
        // C = 0.01·30000 = 300: 300 / (300 + 2·50) = 0.75.
        EXPECT_NEAR(Querdruck_Lastanteil(MAT_NADELHOLZ, 400, 200, 10, 50, 100, 80, 2, 2, 50, 0.01), 0.75, TOL_KernHilfen);
    }
    AnhangZustand anhang(Anhang::Mit);
    EXPECT_EQ(Querdruck_Lastanteil(MAT_NADELHOLZ, 400, 200, 10, 50, 100, 80, 2, 2, 50, 0.01), 1.0);
    EXPECT_NEAR(Querdruck_Verformung(MAT_NADELHOLZ, 400, 200, 10, 50, 100, 80, 2, 3, 2, 5, 0.01, nullptr),
                15.0 / 310.0 / 5.0, TOL_KernHilfen);
}

} // namespace
