// Worked examples of the embedment strengths.
#include "lochleibung.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double TOL_LochleibungExamples = 1e-9;
// Angle between force and grain in radians. At π/2 sin² is 1 and cos² practically 0, so the
// divisor k90 · sin² + cos² shrinks to k90 alone.
constexpr double QUER = std::numbers::pi / 2.0;

TEST(LochleibungBeispiele, NagelNadelholz) {
    AnhangZustand anhang(Anhang::Mit);
    // Starts at -1 because 0 is a genuine result; a call that left the output untouched would then
    // fail the check.
    double f = -1.0;
    // 0.082 · 350 · 4^-0.3 = 18.93
    EXPECT_EQ(Lochleibung_VM(&f, 4.0, VM_NAGEL, 0, 0.0, 40.0, 350.0, MAT_NADELHOLZ, 5, nullptr), 0);
    EXPECT_NEAR(f, 18.934938519591032, TOL_LochleibungExamples);
}

TEST(LochleibungBeispiele, StabduebelBshK90Grenze) {
    AnhangZustand anhang(Anhang::Ohne);
    double f = -1.0;
    // d = 8 without annex: k90 = 1, hint 1008: 0.082 · 0.92 · 385 / 1.
    EXPECT_EQ(Lochleibung_VM(&f, 8.0, VM_STABDUEBEL, 0, QUER, 100.0, 385.0, MAT_BSH_EC, 2, nullptr), 1008);
    EXPECT_NEAR(f, 0.082 * 0.92 * 385.0, TOL_LochleibungExamples);
    // d = 8.01: k90 = 1.35 + 0.015 · 8.01 = 1.47015, code 0.
    EXPECT_EQ(Lochleibung_VM(&f, 8.01, VM_STABDUEBEL, 0, QUER, 100.0, 385.0, MAT_BSH_EC, 2, nullptr), 0);
    // Just past the limit the strength falls from 29.04 to 19.75 N/mm², almost wholly through the
    // division by k90.
    EXPECT_NEAR(f, 0.082 * (1.0 - 0.0801) * 385.0 / 1.47015, TOL_LochleibungExamples);
}

TEST(LochleibungBeispiele, Holzschraube7) {
    double f = -1.0;
    {
        // Without annex d < 8 not pre-drilled: nail formula X_A.
        AnhangZustand anhang(Anhang::Ohne);
        Lochleibung_VM(&f, 7.0, VM_SCHRAUBE_1A, 0, QUER, 40.0, 350.0, MAT_NADELHOLZ, 5, nullptr);
        // About 16.01 N/mm²; the nail formula has no angle term, so QUER does not lower it.
        EXPECT_NEAR(f, 0.082 * 350.0 * std::pow(7.0, -0.3), TOL_LochleibungExamples);
    }
    {
        // With an annex d > 6.01: dowel formula X_H, k90 = 1.35 + 0.105.
        AnhangZustand anhang(Anhang::Mit);
        Lochleibung_VM(&f, 7.0, VM_SCHRAUBE_1A, 0, QUER, 40.0, 350.0, MAT_NADELHOLZ, 5, nullptr);
        // 0.082 · 0.93 · 350 = 26.691, divided by 1.455 gives about 18.34 N/mm².
        EXPECT_NEAR(f, 0.082 * 0.93 * 350.0 / 1.455, TOL_LochleibungExamples);
    }
}

TEST(LochleibungBeispiele, BolzenOhneFormel) {
    AnhangZustand anhang(Anhang::Mit);
    for (int mat : {MAT_BSP, MAT_GIPSKARTON, MAT_FASERPLATTE}) {
        double f = -1.0;
        EXPECT_EQ(Lochleibung_VM(&f, 12.0, VM_BOLZEN, 0, 0.0, 20.0, 600.0, mat, 0, nullptr), 158) << mat;
        EXPECT_EQ(f, 0.0) << mat;
    }
    double f = -1.0;
    // Sheet metal also yields 0 but with code 0, so only the code tells it apart from a material
    // lacking a formula (158).
    EXPECT_EQ(Lochleibung_VM(&f, 12.0, VM_BOLZEN, 0, 0.0, 8.0, 78500.0, MAT_STAHLBLECH, 0, nullptr), 0);
    EXPECT_EQ(f, 0.0);
    // Without an output pointer the call returns 0, so code 0 alone does not prove that a strength
    // was computed.
    EXPECT_EQ(Lochleibung_VM(nullptr, 4.0, VM_NAGEL, 0, 0.0, 40.0, 350.0, MAT_NADELHOLZ, 5, nullptr), 0);
}

TEST(LochleibungBeispiele, BaubucheNagelKlasse2) {
    // d = 3: 1 − 2/3 = 0.3333 > 0.333, so k = 1 / (1 − 2/3) = 3.
    double k = 0.0, k90 = 0.0;
    // The choice is tight: from about d = 2.998 downwards k is held at 1 / 0.333 = 3.003.
    Lochleibung_Baubuche(VM_NAGEL, 2, 730.0, 3.0, 0, 0.0, 0.0, 0.0, &k, &k90);
    EXPECT_NEAR(k, 3.0, 1e-12);
    EXPECT_NEAR(k90, 1.15 + 0.045, 1e-12);
}

TEST(LochleibungBeispiele, K90Nadelholz) {
    AnhangZustand anhang(Anhang::Ohne);
    EXPECT_EQ(K90_VM(8.0, MAT_NADELHOLZ), 1.0);
    // The limit of 8 mm is inclusive; just above it 1.35 + 0.015 · 8.001 applies.
    EXPECT_NEAR(K90_VM(8.001, MAT_NADELHOLZ), 1.470015, 1e-12);
}

}  // namespace
