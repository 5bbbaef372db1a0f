// Minimum spacings of one fastener in one member: every rule and its code with and
// without annex, the angle limits, the density and diameter limits, the adjustments,
// the approval rules of the user-defined screws.
#include "stift_abstaende.h"

#include <cmath>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

// Degrees to radians with the π the rules use, so that 30° reads back as exactly 30.
double Rad(double grad) { return grad * 3.14159265359 / 180.0; }

struct Fall_StiftAbstaende {
    const char* was;
    Anhang anhang;
    int vm_typ, vorgebohrt, passbolzen, douglasie, rand_erhoeht, mat;
    double rho, d, d_2, grad, beta;
    double a[6];  // a1, a2, a3t, a3c, a4t, a4c
    int code;
};

void Pruefen(const Fall_StiftAbstaende& f) {
    AnhangZustand anhang(f.anhang);
    double a[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(Calc_Mindestabstaende(f.vm_typ, f.vorgebohrt, f.passbolzen, f.douglasie, f.rand_erhoeht, f.mat, f.rho,
                                    f.d, f.d_2, Rad(f.grad), f.beta, 0.0, 0.0, &a[0], &a[1], &a[2], &a[3], &a[4],
                                    &a[5]),
              f.code)
        << f.was;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(a[i], f.a[i], 1e-6) << f.was << " value " << i;
}

constexpr Anhang O = Anhang::Ohne;
constexpr Anhang M = Anhang::Mit;

// Nail rule (codes 10 without, 2 with annex); c = cos θ, s = sin θ.
TEST(StiftAbstaende, Nagelregel) {
    const double c30 = std::cos(Rad(30));
    const Fall_StiftAbstaende faelle[] = {
        // d 4, ρ 350, not pre-drilled, 0°: (5 + 5c) d, 5 d, (10 + 5c) d (without annex
        // below 5 mm (7 + 5c) d), 10 d (7 d), (5 + 2s) d, 5 d
        {"nail 4", O, VM_NAGEL, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 4, 4, 0, 0, {40, 20, 48, 28, 20, 20}, 10},
        {"nail 4 annex", M, VM_NAGEL, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 4, 4, 0, 0, {40, 20, 60, 40, 20, 20}, 2},
        {"ρ 420", O, VM_NAGEL, 0, 0, 0, 0, MAT_NADELHOLZ, 420, 4, 4, 0, 0, {40, 20, 48, 28, 20, 20}, 10},
        // ρ above 420: (7 + 8c) d, 7 d, (15 + 5c) d, 15 d, (7 + 2s) d, 7 d
        {"ρ 421", O, VM_NAGEL, 0, 0, 0, 0, MAT_NADELHOLZ, 421, 4, 4, 0, 0, {60, 28, 80, 60, 28, 28}, 10},
        {"ρ 421 annex", M, VM_NAGEL, 0, 0, 0, 0, MAT_NADELHOLZ, 421, 4, 4, 0, 0, {60, 28, 80, 60, 28, 28}, 2},
        {"gypsum ρ 700", O, VM_NAGEL, 0, 0, 0, 0, MAT_GIPSKARTON, 700, 4, 4, 0, 0, {40, 28, 80, 60, 28, 28}, 10},
        // d 5.0 already takes the forms for 5 mm and more: (5 + 7c) d, (10 + 5c) d, (5 + 5s) d
        {"d 5.0", O, VM_NAGEL, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 5, 5, 0, 0, {60, 25, 75, 50, 25, 25}, 10},
        // 30°: c = 0.866, s = 0.5
        {"30°", O, VM_NAGEL, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 4, 4, 30, 0,
         {(5 + 5 * c30) * 4, 20, (7 + 5 * c30) * 4, 28, 24, 20}, 10},
        // pre-drilled at 90°: (3 + 2c) d, 3 d (annex (4 + c) d, (3 + s) d), 7 d, 7 d,
        // (3 + 2s) d, 3 d; a wood screw up to 6.01 mm is always pre-drilled
        {"pre-drilled 90°", O, VM_NAGEL, 1, 0, 0, 0, MAT_NADELHOLZ, 350, 4, 4, 90, 0, {12, 12, 28, 28, 20, 12}, 10},
        {"wood screw 90° annex", M, VM_SCHRAUBE_1A, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 4, 4, 90, 0,
         {16, 16, 28, 28, 20, 12}, 2},
        {"wood screw 6.0", O, 4, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 6, 6, 0, 0, {30, 18, 72, 42, 18, 18}, 10},
        // pre-drilled from 5 mm: a4,t (3 + 4s) d
        {"SPAX 6 at 90°", O, VM_SPAX_SENKKOPF_TG, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 6, 6, 90, 0,
         {18, 18, 42, 42, 42, 18}, 10},
        // Kerto-S: (5 + 5c) d below 5 mm, 5 d, (10 + 5c) d, 10 d, (5 + 2s) d, 5 d;
        // Kerto-Q: (5 + 2c) d, 5 d, (4 + 3c) d, 5 d, (3 + 4s) d, 3 d; both annex states
        {"Kerto-S", O, VM_NAGEL, 0, 0, 0, 0, MAT_KERTO_S, 480, 4, 4, 0, 0, {40, 20, 60, 40, 20, 20}, 10},
        {"Kerto-S d 5", M, VM_NAGEL, 1, 0, 0, 0, MAT_KERTO_S, 480, 5, 5, 0, 0, {60, 25, 75, 50, 25, 25}, 2},
        {"Kerto-Q", M, VM_NAGEL, 0, 0, 0, 0, MAT_KERTO_Q, 480, 4, 4, 0, 0, {28, 20, 28, 20, 12, 12}, 2},
        {"Kerto-Q 90°", O, VM_NAGEL, 0, 0, 0, 0, MAT_KERTO_Q, 480, 4, 4, 90, 0, {20, 20, 16, 20, 28, 12}, 10},
        // increased edge distances without pre-drilling: 10 d (ρ ≤ 420), 14 d
        {"edges 350", O, VM_NAGEL, 0, 0, 0, 1, MAT_NADELHOLZ, 350, 4, 4, 0, 0, {40, 20, 48, 28, 40, 40}, 10},
        {"edges 421", O, VM_NAGEL, 0, 0, 0, 1, MAT_NADELHOLZ, 421, 4, 4, 0, 0, {60, 28, 80, 60, 56, 56}, 10},
        {"edges pre-drilled", O, VM_NAGEL, 1, 0, 0, 1, MAT_NADELHOLZ, 350, 4, 4, 0, 0, {20, 12, 48, 28, 12, 12}, 10},
        // user SPAX screw without pre-drilling: 15 d ends from 8 mm, × 1.5 in Douglas fir
        {"SPAX user 8", O, VM_SPAX_BENUTZER, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 8, 8, 0, 0, {96, 40, 120, 120, 40, 40},
         10},
        {"SPAX user 8 Douglas", O, VM_SPAX_BENUTZER, 0, 0, 1, 0, MAT_NADELHOLZ, 350, 8, 8, 0, 0,
         {144, 40, 180, 180, 40, 40}, 10},
        {"SPAX user 6 Douglas", M, VM_SPAX_BENUTZER, 0, 0, 1, 0, MAT_NADELHOLZ, 350, 6, 6, 0, 0,
         {108, 30, 135, 90, 30, 30}, 2},
        {"SPAX user pre-drilled", O, VM_SPAX_BENUTZER, 1, 0, 1, 0, MAT_NADELHOLZ, 350, 8, 8, 0, 0,
         {40, 24, 96, 56, 24, 24}, 10},
        // panels × 0.85 and metal × 0.7 on a1 and a2 with an annex; without annex a metal
        // plate gives nails max(0.5 a1, 5 d)
        {"OSB annex", M, VM_NAGEL, 0, 0, 0, 0, MAT_OSB, 600, 4, 4, 0, 0, {51, 23.8, 80, 60, 28, 28}, 2},
        {"CLT annex", M, VM_NAGEL, 0, 0, 0, 0, MAT_BSP, 350, 4, 4, 0, 0, {34, 17, 60, 40, 20, 20}, 2},
        {"steel annex", M, VM_NAGEL, 0, 0, 0, 0, MAT_STAHLBLECH, 78500, 4, 4, 90, 0, {19.6, 19.6, 60, 60, 36, 28},
         2},
        {"steel 90°", O, VM_NAGEL, 0, 0, 0, 0, MAT_STAHLBLECH, 78500, 4, 4, 90, 0, {20, 28, 60, 60, 36, 28}, 10},
        {"steel 0°", O, 19, 0, 0, 0, 0, MAT_STAHLBLECH, 78500, 4, 4, 0, 0, {30, 28, 80, 60, 28, 28}, 10},
        {"steel pre-drilled", O, VM_NAGEL, 1, 0, 0, 0, MAT_STAHLBLECH, 78500, 4, 4, 0, 0, {20, 12, 48, 28, 12, 12},
         10},
        // Simpson CSA between 4.1 and 5.1 mm takes d = 4
        {"CSA 5.0", O, VM_SIMPSON_CSA, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 5, 5, 0, 0, {40, 20, 48, 28, 20, 20}, 10},
        {"CSA 5.1", O, VM_SIMPSON_CSA, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 5.1, 5.1, 0, 0,
         {61.2, 25.5, 76.5, 51, 25.5, 25.5}, 10},
    };
    for (const Fall_StiftAbstaende& f : faelle) Pruefen(f);
}

// Staple rule (13 / 3), d the leg diameter, β the crown angle.
TEST(StiftAbstaende, Klammerregel) {
    const double s45 = std::sin(Rad(45)), s20 = std::sin(Rad(20));
    const Fall_StiftAbstaende faelle[] = {
        // without annex, β ≥ 30: (10 + 5c) d, (5 + 10 sin β) d, (15 + 5c) d, 15 d,
        // (10 + 5s) d, (5 + 5 sin β) d; β < 30: (15 + 5c) d, 10 d
        {"β 45", O, VM_KLAMMER, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 1.5, 1.5, 0, 45,
         {22.5, (5 + 10 * s45) * 1.5, 30, 22.5, 15, (5 + 5 * s45) * 1.5}, 13},
        {"β 30", O, VM_KLAMMER, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 1.5, 1.5, 0, 30, {22.5, 15, 30, 22.5, 15, 11.25}, 13},
        {"β 20", O, VM_KLAMMER, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 1.5, 1.5, 0, 20,
         {30, 15, 30, 22.5, 15, (5 + 5 * s20) * 1.5}, 13},
        // with annex: a2 15 d, a4,t (15 + 5s) d, a4,c 10 d
        {"β 45 annex", M, VM_KLAMMER, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 1.5, 1.5, 0, 45, {22.5, 22.5, 30, 22.5, 22.5, 15},
         3},
        {"β 20 annex", M, VM_KLAMMER, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 1.5, 1.5, 0, 20, {30, 22.5, 30, 22.5, 22.5, 15},
         3},
        {"90° annex", M, VM_KLAMMER, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 1.5, 1.5, 90, 45, {15, 22.5, 22.5, 22.5, 30, 15},
         3},
        // panels and Kerto with annex: a1, a2 × 0.85
        {"OSB annex", M, VM_KLAMMER, 0, 0, 0, 0, MAT_OSB, 600, 1.5, 1.5, 0, 45, {19.125, 19.125, 30, 22.5, 22.5, 15},
         3},
        {"Kerto annex", M, VM_KLAMMER, 0, 0, 0, 0, MAT_KERTO_Q, 480, 1.5, 1.5, 0, 45,
         {19.125, 19.125, 30, 22.5, 22.5, 15}, 3},
    };
    for (const Fall_StiftAbstaende& f : faelle) Pruefen(f);
}

// Bolt rule (9 / 4) and dowel rule (8 / 5).
TEST(StiftAbstaende, BolzenUndStabduebel) {
    const double c30 = std::cos(Rad(30)), c301 = std::cos(Rad(30.1)), s301 = std::sin(Rad(30.1));
    const Fall_StiftAbstaende faelle[] = {
        // bolt in timber without annex: max((3 + 2c) d, 4 d), 4 d, max(7 d, 80),
        // max(7 d s, 4 d), 3 d, 3 d
        {"bolt 8", O, VM_BOLZEN, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 8, 8, 0, 0, {40, 32, 80, 32, 24, 24}, 9},
        {"bolt 12 90°", O, VM_BOLZEN, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 12, 12, 90, 0, {48, 48, 84, 84, 36, 36}, 9},
        // with annex: (4 + c) d, 4 d, max(7 d, 80), band rule, max((2 + 2 sin α) d, 3 d), 3 d;
        // the band rule (1 + 6s) d only for 30° < α < 60° (and 90..150, 210..270)
        {"bolt 12 annex", M, VM_BOLZEN, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 12, 12, 0, 0, {60, 48, 84, 48, 36, 36}, 4},
        {"bolt 30°", M, VM_BOLZEN, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 12, 12, 30, 0,
         {(4 + c30) * 12, 48, 84, 48, 36, 36}, 4},
        {"bolt 30.1°", M, VM_BOLZEN, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 12, 12, 30.1, 0,
         {(4 + c301) * 12, 48, 84, (1 + 6 * s301) * 12, (2 + 2 * s301) * 12, 36}, 4},
        {"bolt 90° annex", M, VM_BOLZEN, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 12, 12, 90, 0, {48, 48, 84, 84, 48, 36}, 4},
        {"bolt 60° annex", M, VM_BOLZEN, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 12, 12, 60, 0,
         {54, 48, 84, 48, (2 + 2 * std::sin(Rad(60))) * 12, 36}, 4},
        // Kerto-S: (4 + 3c) d, 4 d, max(7 d, 105); Kerto-Q: 4 d, 4 d, max(4 d, 60), 4 d
        {"bolt Kerto-S", O, VM_BOLZEN, 0, 0, 0, 0, MAT_KERTO_S, 480, 12, 12, 0, 0, {84, 48, 105, 48, 36, 36}, 9},
        {"bolt Kerto-Q", M, VM_BOLZEN, 0, 0, 0, 0, MAT_KERTO_Q, 480, 12, 12, 0, 0, {48, 48, 60, 48, 36, 36}, 4},
        // a fitted bolt in Kerto, a screw above 6.1 mm in Kerto and a wood screw above
        // 6.01 mm take the bolt rule
        {"fitted bolt Kerto", O, VM_BOLZEN, 0, 1, 0, 0, MAT_KERTO_Q, 480, 12, 12, 0, 0, {48, 48, 60, 48, 36, 36}, 9},
        {"SPAX 8 Kerto-S", O, VM_SPAX_SENKKOPF_VG, 0, 0, 0, 0, MAT_KERTO_S, 480, 8, 8, 0, 0,
         {56, 32, 105, 32, 24, 24}, 9},
        {"wood screw 6.05", O, 4, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 6.05, 6.05, 0, 0,
         {30.25, 24.2, 80, 24.2, 18.15, 18.15}, 9},
        // dowel in timber without annex: (3 + 2c) d, 3 d, max(7 d, 80), max(7 d s, 3 d), 3 d, 3 d
        {"dowel 12", O, VM_STABDUEBEL, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 12, 12, 0, 0, {60, 36, 84, 36, 36, 36}, 8},
        {"fitted bolt", O, VM_BOLZEN, 0, 1, 0, 0, MAT_NADELHOLZ, 350, 12, 12, 90, 0, {36, 36, 84, 84, 36, 36}, 8},
        {"wood screw 10 fitted", M, 4, 0, 1, 0, 0, MAT_NADELHOLZ, 350, 10, 10, 0, 0, {50, 30, 80, 40, 30, 30}, 5},
        // with annex a3,c by α' (α + 180 below 90°): 150..210 max(3.5 d, 40), 90..150 and
        // 210..270 a3,t |sin α|, from 270 3.5 d
        {"dowel 0° annex", M, VM_STABDUEBEL, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 12, 12, 0, 0, {60, 36, 84, 42, 36, 36}, 5},
        {"dowel 30° annex", M, VM_STABDUEBEL, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 12, 12, 30, 0,
         {(3 + 2 * c30) * 12, 36, 84, 42, 36, 36}, 5},
        {"dowel 90° annex", M, VM_STABDUEBEL, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 12, 12, 90, 0, {36, 36, 84, 84, 48, 36},
         5},
        {"dowel 300° annex", M, VM_STABDUEBEL, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 12, 12, 300, 0,
         {(3 + 2 * 0.5) * 12, 36, 84, 42, 36, 36}, 5},
        {"dowel 5 annex", M, VM_STABDUEBEL, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 5, 5, 0, 0, {25, 15, 80, 40, 15, 15}, 5},
        // Kerto-S: (4 + 3c) d, 4 d, max(7 d, 105), in the bands max(a3,t s, 3 d);
        // Kerto-Q: (3 + c) d, 3 d, max(4 d, 60), (3 + s) d
        {"dowel Kerto-S", M, VM_STABDUEBEL, 0, 0, 0, 0, MAT_KERTO_S, 480, 12, 12, 0, 0, {84, 48, 105, 36, 36, 36}, 5},
        {"dowel Kerto-S 90°", O, VM_STABDUEBEL, 0, 0, 0, 0, MAT_KERTO_S, 480, 12, 12, 90, 0,
         {48, 48, 105, 105, 48, 36}, 8},
        {"dowel Kerto-Q", O, VM_STABDUEBEL, 0, 0, 0, 0, MAT_KERTO_Q, 480, 12, 12, 0, 0, {48, 36, 60, 36, 36, 36}, 8},
    };
    for (const Fall_StiftAbstaende& f : faelle) Pruefen(f);
}

// Connector rule: each value the larger of the connector's own and the bolt's.
TEST(StiftAbstaende, Duebelbesondererbauart) {
    const double s301 = std::sin(Rad(30.1)), c301 = std::cos(Rad(30.1));
    const Fall_StiftAbstaende faelle[] = {
        // C1 d_c 62 on a 12 mm bolt: (1.2 + 0.3c) d_c = 93, 1.2 d_c, 1.5 d_c, 1.2 d_c,
        // (0.6 + 0.2s) d_c, 0.6 d_c beat the bolt's 60, 48, 80/84, 48, 36, 36
        {"C1", O, VM_SCHDUEBEL_C1, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 62, 12, 0, 0, {93, 74.4, 93, 74.4, 37.2, 37.2}, 20},
        {"C1 annex", M, VM_SCHDUEBEL_C1, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 62, 12, 0, 0,
         {93, 74.4, 93, 74.4, 37.2, 37.2}, 8},
        {"C1 30°", O, VM_SCHDUEBEL_C2, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 62, 12, 30, 0,
         {(1.2 + 0.3 * std::cos(Rad(30))) * 62, 74.4, 93, 74.4, 43.4, 37.2}, 20},
        {"C1 30.1°", O, VM_SCHDUEBEL_C5, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 62, 12, 30.1, 0,
         {(1.2 + 0.3 * c301) * 62, 74.4, 93, (0.9 + 0.6 * s301) * 62, (0.6 + 0.2 * s301) * 62, 37.2}, 20},
        // A1 d_c 65: (1.2 + 0.8c) d_c, 1.2 d_c, 2 d_c, 1.2 d_c up to 30°, then (0.4 + 1.6s) d_c
        {"A1", O, VM_RINGDUEBEL_A1, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 65, 12, 0, 0, {130, 78, 130, 78, 39, 39}, 18},
        {"B1 annex 30.1°", M, VM_SCHDUEBEL_B1, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 65, 12, 30.1, 0,
         {(1.2 + 0.8 * c301) * 65, 78, 130, (0.4 + 1.6 * s301) * 65, (0.6 + 0.2 * s301) * 65, 39}, 7},
        {"C10", O, VM_SCHDUEBEL_C10, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 50, 12, 90, 0, {60, 60, 100, 100, 40, 36}, 21},
        {"C11 annex", M, VM_SCHDUEBEL_C11, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 50, 12, 90, 0, {60, 60, 100, 100, 48, 36},
         9},
        // the bolt governs where it asks for more: d_c 40 on a 24 mm bolt
        {"small C1 on a big bolt", O, VM_SCHDUEBEL_C1, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 40, 24, 0, 0,
         {120, 96, 168, 96, 72, 72}, 20},
    };
    for (const Fall_StiftAbstaende& f : faelle) Pruefen(f);
}

TEST(StiftAbstaende, UnbekannteArtUndLeereAusgaben) {
    AnhangZustand anhang(Anhang::Mit);
    double a[6] = {-1, -1, -1, -1, -1, -1};
    for (const int vm : {-2, -1, 47}) {
        EXPECT_EQ(Calc_Mindestabstaende(vm, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 4, 4, 0, 0, 0, 0, &a[0], &a[1], &a[2],
                                        &a[3], &a[4], &a[5]),
                  0);
        for (const double w : a) EXPECT_EQ(w, -1.0) << vm;
    }
    // A null output is skipped; the others are written.
    EXPECT_EQ(Calc_Mindestabstaende(VM_NAGEL, 0, 0, 0, 0, MAT_NADELHOLZ, 350, 4, 4, 0, 0, 0, 0, nullptr, &a[1],
                                    nullptr, &a[3], nullptr, nullptr),
              2);
    EXPECT_EQ(a[0], -1.0);
    EXPECT_EQ(a[1], 20.0);
    EXPECT_EQ(a[3], 40.0);
}

TEST(StiftAbstaende, ZulassungenDerBenutzerschrauben) {
    AnhangZustand anhang(Anhang::Ohne);
    BEN_SCHRAUBE_DATA s;
    s.werte[BS_D] = 6.0;
    double a[6];
    // SPAX, tip 1, 90°: 5 d, (3 + |sin α|) d, 12 d, 12 d, (3 + 4 sin α) d (d ≥ 4.01), 3 d.
    s.ints[BS_SPITZE] = 1;
    EXPECT_EQ(Calc_Mindestabstaende_Spax(s, 0, MAT_NADELHOLZ, Rad(90), &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]), 1);
    const double spax[6] = {30, 24, 72, 72, 42, 18};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(a[i], spax[i], 1e-9) << i;
    // d 4: a4,t (3 + 2 sin α) d; −90° keeps the sign in a4,t, not in a2.
    s.werte[BS_D] = 4.0;
    s.ints[BS_SPITZE] = 2;
    EXPECT_EQ(Calc_Mindestabstaende_Spax(s, 0, MAT_BSP, Rad(-90), &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]), 1);
    EXPECT_NEAR(a[1], 16.0, 1e-9);
    EXPECT_NEAR(a[4], 4.0, 1e-9);
    // Not with pre-drilling (flag), not in OSB, not for tip 3.
    double fest = -1;
    EXPECT_EQ(Calc_Mindestabstaende_Spax(s, 1, MAT_NADELHOLZ, 0, &fest, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Calc_Mindestabstaende_Spax(s, 0, MAT_OSB, 0, &fest, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    s.ints[BS_SPITZE] = 3;
    EXPECT_EQ(Calc_Mindestabstaende_Spax(s, 0, MAT_BSH_DIN, 0, &fest, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(fest, -1.0);
    // ASSY, tips 2 and 3: 5 d, 2.5 d, 12 d, 5 d, a4,t, 3 d.
    s.werte[BS_D] = 8.0;
    EXPECT_EQ(Calc_Mindestabstaende_Assy(s, 0, MAT_BSH_EC, 0, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]), 1);
    const double assy[6] = {40, 20, 96, 40, 24, 24};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(a[i], assy[i], 1e-9) << i;
    s.ints[BS_SPITZE] = 1;
    EXPECT_EQ(Calc_Mindestabstaende_Assy(s, 0, MAT_BSH_EC, 0, &fest, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

} // namespace
