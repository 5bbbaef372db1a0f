// Embedment strengths: formula choice by fastener family, pre-drilling and diameter,
// the formulas of every material family, the k90 = 1 rule without an annex and the
// codes 158 and 1008; the beech LVL panel; k90; the single formulas.
#include "lochleibung.h"

#include <cmath>

#include <initializer_list>

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double GRAD_Lochleibung = 3.14159265358979323846 / 180.0;
constexpr double TOL_Lochleibung = 1e-9;

struct Ergebnis {
    double f_h;
    int code;
};

Ergebnis Fh(double d, int vm_typ, int vorgebohrt, double alpha_grad, double t, double rho, int mat, int guete = 0,
            const LOCHLEIBUNG_FREI* frei = nullptr) {
    Ergebnis e{-1.0, -1};
    e.code = Lochleibung_VM(&e.f_h, d, vm_typ, vorgebohrt, alpha_grad * GRAD_Lochleibung, t, rho, mat, guete, frei);
    return e;
}

TEST(Lochleibung, NagelInNadelholz) {
    AnhangZustand anhang(Anhang::Ohne);
    // 0.082 · 350 · 4^-0.3 = 28.7 · 0.659754 = 18.9349 N/mm².
    Ergebnis e = Fh(4.0, VM_NAGEL, 0, 0.0, 40.0, 350.0, MAT_NADELHOLZ);
    EXPECT_NEAR(e.f_h, 18.934938519591032, TOL_Lochleibung);
    EXPECT_EQ(e.code, 0);
    // Pre-drilled: 0.082 · (1 − 0.04) · 350 = 27.552; the angle does not act on nails.
    e = Fh(4.0, VM_NAGEL, 1, 90.0, 40.0, 350.0, MAT_NADELHOLZ);
    EXPECT_NEAR(e.f_h, 27.552, TOL_Lochleibung);
    EXPECT_EQ(e.code, 0);
    // Staples and special nails belong to the nail family.
    EXPECT_NEAR(Fh(4.0, VM_KLAMMER, 0, 0.0, 40.0, 350.0, MAT_BSH_EC).f_h, 18.934938519591032, TOL_Lochleibung);
    EXPECT_NEAR(Fh(4.0, 22, 1, 0.0, 40.0, 350.0, MAT_BSH_DIN).f_h, 27.552, TOL_Lochleibung);
    EXPECT_NEAR(Fh(4.0, VM_SIMPSON_CSA, 0, 0.0, 40.0, 350.0, MAT_NADELHOLZ).f_h, 18.934938519591032, TOL_Lochleibung);
}

TEST(Lochleibung, StabduebelOhneAnhangBis8mmMitK90Eins) {
    AnhangZustand anhang(Anhang::Ohne);
    // d = 8 across the grain: k90 = 1, 0.082 · 0.92 · 380 / (1 · 1 + 0) = 28.6672, hint 1008.
    Ergebnis e = Fh(8.0, VM_STABDUEBEL, 0, 90.0, 60.0, 380.0, MAT_BSH_EC);
    EXPECT_NEAR(e.f_h, 28.6672, TOL_Lochleibung);
    EXPECT_EQ(e.code, VM_HINWEIS_LOCHLEIBUNG_K90_EINS);
    EXPECT_EQ(e.code, 1008);
    // d = 8.01: k90 = 1.35 + 0.015 · 8.01 = 1.47015; 0.082 · 0.9199 · 380 / 1.47015 = 19.49739.
    e = Fh(8.01, VM_STABDUEBEL, 0, 90.0, 60.0, 380.0, MAT_BSH_EC);
    EXPECT_NEAR(e.f_h, 19.497387341427743, TOL_Lochleibung);
    EXPECT_EQ(e.code, 0);
    // Bolts and connectors take the dowel formula as well; so does a negative kind.
    EXPECT_EQ(Fh(8.0, VM_BOLZEN, 0, 90.0, 60.0, 380.0, MAT_NADELHOLZ).code, 1008);
    EXPECT_EQ(Fh(8.0, VM_SCHDUEBEL_C1, 0, 90.0, 60.0, 380.0, MAT_NADELHOLZ).code, 1008);
    EXPECT_EQ(Fh(8.0, -1, 0, 90.0, 60.0, 380.0, MAT_NADELHOLZ).code, 1008);
    // Materials without a Hankinson formula get no hint: OSB 50 · 8^-0.6 · 15^0.2.
    e = Fh(8.0, VM_STABDUEBEL, 0, 90.0, 15.0, 600.0, MAT_OSB);
    EXPECT_NEAR(e.f_h, 50.0 * std::pow(8.0, -0.6) * std::pow(15.0, 0.2), TOL_Lochleibung);
    EXPECT_EQ(e.code, 0);
}

TEST(Lochleibung, StabduebelMitAnhang) {
    AnhangZustand anhang(Anhang::Mit);
    // k90 = 1.35 + 0.12 = 1.47; at 45°: 0.082 · 0.92 · 380 / (1.47 · 0.5 + 0.5) = 23.21231.
    Ergebnis e = Fh(8.0, VM_STABDUEBEL, 0, 45.0, 60.0, 380.0, MAT_BSH_EC);
    EXPECT_NEAR(e.f_h, 23.212307692307697, 1e-9);
    EXPECT_EQ(e.code, 0);
    // Hardwood: k90 = 0.90 + 0.18 = 1.08; 0.082 · 0.88 · 650 / 1.08 = 43.42963 across the grain.
    EXPECT_NEAR(Fh(12.0, VM_BOLZEN, 0, 90.0, 60.0, 650.0, MAT_LAUBHOLZ).f_h, 43.42962962962963, TOL_Lochleibung);
    EXPECT_NEAR(Fh(12.0, VM_BOLZEN, 0, 90.0, 60.0, 650.0, MAT_BAUBUCHE_GL75, 1).f_h, 43.42962962962963, TOL_Lochleibung);
    // Baubuche panel and Steico LVL: k90 = 1.30 + 0.15 = 1.45; 0.082 · 0.9 · 730 / 1.45 = 37.15448.
    EXPECT_NEAR(Fh(10.0, VM_STABDUEBEL, 0, 90.0, 60.0, 730.0, MAT_BAUBUCHE_PLATTE).f_h, 37.154482758620695, TOL_Lochleibung);
    EXPECT_NEAR(Fh(10.0, VM_STABDUEBEL, 0, 90.0, 60.0, 730.0, MAT_STEICO_LVL).f_h, 37.154482758620695, TOL_Lochleibung);
    // Kerto: 37 · (1 − 0.12) / (1.30 + 0.18) = 22.0 across the grain, 32.56 along it.
    EXPECT_NEAR(Fh(12.0, VM_STABDUEBEL, 0, 90.0, 60.0, 480.0, MAT_KERTO_Q).f_h, 22.0, TOL_Lochleibung);
    EXPECT_NEAR(Fh(12.0, VM_STABDUEBEL, 0, 0.0, 60.0, 480.0, MAT_KERTO_S).f_h, 32.56, TOL_Lochleibung);
}

TEST(Lochleibung, HolzschraubeFormelwahl) {
    // d = 7 without pre-drilling: nail formula without annex, dowel formula with one.
    {
        AnhangZustand anhang(Anhang::Ohne);
        // 0.082 · 350 · 7^-0.3 = 16.00857.
        EXPECT_NEAR(Fh(7.0, 5, 0, 30.0, 60.0, 350.0, MAT_NADELHOLZ).f_h, 16.008567986203165, TOL_Lochleibung);
        // Not pre-drilled: 8 ≤ d ≤ 8.01 takes the pre-drilled nail formula, above the dowel
        // formula; without annex and above 8.00001 no k90 = 1 for screws.
        EXPECT_NEAR(Fh(8.0, 5, 0, 90.0, 60.0, 350.0, MAT_NADELHOLZ).f_h, 0.082 * 0.92 * 350.0, TOL_Lochleibung);
        EXPECT_NEAR(Fh(8.01, 5, 0, 90.0, 60.0, 350.0, MAT_NADELHOLZ).f_h, 0.082 * 0.9199 * 350.0, TOL_Lochleibung);
        EXPECT_NEAR(Fh(8.02, 5, 0, 90.0, 60.0, 350.0, MAT_NADELHOLZ).f_h,
                    0.082 * (1 - 0.0802) * 350.0 / (1.35 + 0.015 * 8.02), TOL_Lochleibung);
        // Pre-drilled: nail formula up to 8.01, dowel formula above.
        EXPECT_NEAR(Fh(8.01, 2, 1, 90.0, 60.0, 350.0, MAT_NADELHOLZ).f_h, 0.082 * 0.9199 * 350.0, TOL_Lochleibung);
        EXPECT_NEAR(Fh(8.02, 2, 1, 90.0, 60.0, 350.0, MAT_NADELHOLZ).f_h,
                    0.082 * (1 - 0.0802) * 350.0 / (1.35 + 0.015 * 8.02), TOL_Lochleibung);
        EXPECT_NEAR(Fh(7.9, 2, 0, 90.0, 60.0, 350.0, MAT_NADELHOLZ).f_h, 0.082 * 350.0 * std::pow(7.9, -0.3),
                    TOL_Lochleibung);
    }
    AnhangZustand anhang(Anhang::MitNational);
    // With an annex, d = 7 > 6.01 takes the dowel formula: k90 = 1.35 + 0.105 = 1.455; at 30°
    // sin² = 0.25: 0.082 · 0.93 · 350 / (1.455 · 0.25 + 0.75) = 23.96498.
    EXPECT_NEAR(Fh(7.0, 5, 0, 30.0, 60.0, 350.0, MAT_NADELHOLZ).f_h, 23.964983164983167, 1e-9);
    // Up to 6.01 the nail formulas by pre-drilling.
    EXPECT_NEAR(Fh(6.01, 10, 1, 90.0, 60.0, 350.0, MAT_NADELHOLZ).f_h, 0.082 * 0.9399 * 350.0, TOL_Lochleibung);
    EXPECT_NEAR(Fh(6.01, 10, 0, 90.0, 60.0, 350.0, MAT_NADELHOLZ).f_h, 0.082 * 350.0 * std::pow(6.01, -0.3),
                TOL_Lochleibung);
    EXPECT_NEAR(Fh(6.02, 10, 0, 90.0, 60.0, 350.0, MAT_NADELHOLZ).f_h,
                0.082 * (1 - 0.0602) * 350.0 / (1.35 + 0.015 * 6.02), TOL_Lochleibung);
}

TEST(Lochleibung, SelbstbohrendeSchraubenFormelwahl) {
    AnhangZustand anhang(Anhang::Mit);
    // Not pre-drilled: 0.082 · 380 · 8^-0.3 = 16.69823 whatever the diameter.
    EXPECT_NEAR(Fh(8.0, VM_SPAX_SENKKOPF_TG, 0, 90.0, 60.0, 380.0, MAT_NADELHOLZ).f_h, 16.698230546315447, TOL_Lochleibung);
    EXPECT_NEAR(Fh(12.0, VM_ASSY_BENUTZER, 0, 90.0, 60.0, 380.0, MAT_NADELHOLZ).f_h,
                0.082 * 380.0 * std::pow(12.0, -0.3), TOL_Lochleibung);
    // Pre-drilled: 0.082 · 0.92 · 380 = 28.6672 up to 8.01, dowel formula above:
    // 0.082 · 0.9198 · 380 / (1.35 + 0.1203) = 19.49328 across the grain.
    EXPECT_NEAR(Fh(8.0, VM_ASSY_VG_ZYLINDERKOPF, 1, 90.0, 60.0, 380.0, MAT_NADELHOLZ).f_h, 28.6672, TOL_Lochleibung);
    EXPECT_NEAR(Fh(8.02, VM_SPAX_BENUTZER, 1, 90.0, 60.0, 380.0, MAT_NADELHOLZ).f_h, 19.49327892266884, TOL_Lochleibung);
}

TEST(Lochleibung, PlattenwerkstoffeUndFurnierschichtholz) {
    AnhangZustand anhang(Anhang::Mit);
    // OSB and particleboard: nails 65 · 3^-0.7 · 15^0.1 = 39.49459, pre-drilled too;
    // bolts 50 · d^-0.6 · t^0.2 (12 mm, 15 mm: 19.34993).
    EXPECT_NEAR(Fh(3.0, VM_NAGEL, 0, 0.0, 15.0, 600.0, MAT_OSB).f_h, 39.49458950381274, TOL_Lochleibung);
    EXPECT_NEAR(Fh(3.0, VM_NAGEL, 0, 0.0, 15.0, 600.0, MAT_SPANPLATTE).f_h, 39.49458950381274, TOL_Lochleibung);
    EXPECT_NEAR(Fh(3.0, VM_NAGEL, 1, 0.0, 15.0, 600.0, MAT_OSB).f_h, 39.49458950381274, TOL_Lochleibung);
    EXPECT_NEAR(Fh(12.0, VM_BOLZEN, 0, 90.0, 15.0, 600.0, MAT_SPANPLATTE).f_h, 19.349934912514414, TOL_Lochleibung);
    // Plywood: 0.11 · 450 · 3^-0.3 = 35.60154 for nails, pre-drilled too; 0.11 · 0.97 · 450
    // = 48.015 for dowels.
    EXPECT_NEAR(Fh(3.0, VM_NAGEL, 0, 0.0, 15.0, 450.0, MAT_SPERRHOLZ).f_h, 35.60154311958078, TOL_Lochleibung);
    EXPECT_NEAR(Fh(3.0, VM_NAGEL, 1, 0.0, 15.0, 450.0, MAT_SPERRHOLZ).f_h, 35.60154311958078, TOL_Lochleibung);
    EXPECT_NEAR(Fh(3.0, VM_STABDUEBEL, 0, 90.0, 15.0, 450.0, MAT_SPERRHOLZ).f_h, 48.015, TOL_Lochleibung);
    // Fermacell, every fastener: 7 · 4^-0.7 · 12.5^0.9 = 25.75580.
    for (int vm : {VM_NAGEL, VM_SCHRAUBE_1A, VM_BOLZEN})
        EXPECT_NEAR(Fh(4.0, vm, 0, 0.0, 12.5, 1000.0, MAT_FERMACELL).f_h, 25.755800816045767, TOL_Lochleibung) << vm;
    // Gypsum board and fibreboard for nails: 3.9 · d^-0.6 · t^0.7 and 30 · d^-0.3 · t^0.6.
    Ergebnis e = Fh(2.5, VM_KLAMMER, 0, 0.0, 12.5, 700.0, MAT_GIPSKARTON);
    EXPECT_NEAR(e.f_h, 3.9 * std::pow(2.5, -0.6) * std::pow(12.5, 0.7), TOL_Lochleibung);
    EXPECT_EQ(e.code, 0);
    EXPECT_NEAR(Fh(2.5, VM_NAGEL, 1, 0.0, 16.0, 600.0, MAT_FASERPLATTE).f_h,
                30.0 * std::pow(2.5, -0.3) * std::pow(16.0, 0.6), TOL_Lochleibung);
    // Kerto has a dowel value only: nails give 0 with code 158.
    e = Fh(3.0, VM_NAGEL, 0, 0.0, 39.0, 480.0, MAT_KERTO_S);
    EXPECT_EQ(e.f_h, 0.0);
    EXPECT_EQ(e.code, VM_LOCHLEIBUNG_NICHT_ERMITTELBAR);
}

// Fasteners under the nail rules (up to 6 mm) embed in plywood, OSB and particleboard
// by the panels' nail formulas whether pre-drilled or not (EN 1995-1-1 (8.20), (8.22));
// the dowel formulas (8.36), (8.37) hold above 6 mm.
//   wood screw 5, plywood ρ 350: 0.11 · 350 · 5^-0.3 = 23.755804 (dowel formula 36.575)
//   wood screw 5, OSB 21 mm: 65 · 5^-0.7 · 21^0.1 = 28.566451 (50 · 5^-0.6 · 21^0.2 = 34.997)
//   wood screw 5, particleboard 21 mm: the same 28.566451
//   nail 4, plywood ρ 350: 0.11 · 350 · 4^-0.3 = 25.400527 (dowel formula 36.96)
//   self-tapping screw 8 and wood screw 8, plywood ρ 350: 0.11 · 0.92 · 350 = 35.42
TEST(Lochleibung, StiftregelnInPlattenAuchVorgebohrt) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        int vm;
        double d;
        int mat;
        double f_h;
    } const faelle[] = {
        {VM_SCHRAUBE_1A, 5.0, MAT_SPERRHOLZ, 23.75580371472037},
        {VM_SCHRAUBE_1A, 5.0, MAT_OSB, 28.566450647163812},
        {VM_SCHRAUBE_1A, 5.0, MAT_SPANPLATTE, 28.566450647163812},
        {VM_NAGEL, 4.0, MAT_SPERRHOLZ, 25.400527282378214},
        {VM_SPAX_SENKKOPF_TG, 8.0, MAT_SPERRHOLZ, 35.42},
        {VM_SCHRAUBE_1A, 8.0, MAT_SPERRHOLZ, 35.42},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(Fh(f.d, f.vm, 1, 0.0, 21.0, 350.0, f.mat).f_h, f.f_h, TOL_Lochleibung) << f.vm << " " << f.mat;
}

// Pre-drilled nails keep the panels' nail formulas (8.20), (8.22) up to d = 8 mm (EN
// 1995-1-1 8.3.1.1); the 6 mm limit is the screws' (8.7.1). The dowel formula 0.11 (1 −
// 0.01 d) ρ of plywood and 50 d^-0.6 t^0.2 of OSB gave pre-drilled nails of 6 to 8 mm
// more than the standard allows.
//   nail 7, plywood ρ 350:            0.11 · 350 · 7^-0.3 = 21.474908  (was 35.805)
//   nail 7, OSB 22 mm:                65 · 7^-0.7 · 22^0.1 = 22.677073  (was 28.866605)
//   nail 8, particleboard 19 mm:      65 · 8^-0.7 · 19^0.1 = 20.352873  (was 25.874188)
//   nail 9, plywood ρ 350 (above 8):  0.11 · 0.91 · 350 = 35.035 by the dowel formula
//   self-tapping screw 7, plywood:    0.11 · 0.93 · 350 = 35.805 (screws above 6 mm)
TEST(Lochleibung, VorgebohrteNaegelInPlattenBis8mm) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        int vm;
        double d, t;
        int mat;
        double f_h;
    } const faelle[] = {
        {VM_NAGEL, 7.0, 15.0, MAT_SPERRHOLZ, 21.47490827417497},
        {VM_NAGEL, 7.0, 22.0, MAT_OSB, 22.677072927412652},
        {VM_NAGEL, 8.0, 19.0, MAT_SPANPLATTE, 20.352873149623758},
        {VM_NAGEL, 9.0, 15.0, MAT_SPERRHOLZ, 35.035},
        {VM_SPAX_SENKKOPF_TG, 7.0, 15.0, MAT_SPERRHOLZ, 35.805},
    };
    for (const Fall& f : faelle) {
        const Ergebnis e = Fh(f.d, f.vm, 1, 90.0, f.t, 350.0, f.mat);
        EXPECT_NEAR(e.f_h, f.f_h, TOL_Lochleibung) << f.vm << " d " << f.d << " mat " << f.mat;
        EXPECT_EQ(e.code, 0) << f.vm << " d " << f.d << " mat " << f.mat;
    }
}

// A wood screw that carries on its thread keeps the rule set of its nominal size, with
// the effective diameter d_ef in the formulas (EN 1995-1-1 8.7.1): above 6 mm the dowel
// formula with k90 = 1.35 + 0.015 d_ef, never the nail formula that a thin core would
// choose. Pre-drilled, C24 ρ 350, force across the grain:
//   8, core 5.4: d_ef 5.94, 0.082 · 0.9406 · 350 / 1.4391 = 18.758405 (was 26.99522)
//   7, core 5.0: d_ef 5.50, 0.082 · 0.945 · 350 / 1.4325 = 18.932984 (was 27.1215)
//   6, core 4.2: d_ef 4.62, nail rules as for the size: 0.082 · 0.9538 · 350 = 27.374404
//   7, core 5.0 in plywood ρ 350: 0.11 · 0.945 · 350 = 36.3825 (was 23.086172)
TEST(Lochleibung, HolzschraubeRegelNachNenndurchmesser) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        double d_nenn, d_ef;
        int mat;
        double f_h;
    } const faelle[] = {
        {8.0, 5.94, MAT_NADELHOLZ, 18.75840455840456},
        {7.0, 5.5, MAT_NADELHOLZ, 18.932984293193716},
        {6.0, 4.62, MAT_NADELHOLZ, 0.082 * (1.0 - 0.0462) * 350.0},
        {7.0, 5.5, MAT_SPERRHOLZ, 36.3825},
    };
    for (const Fall& f : faelle) {
        double f_h = -1.0;
        EXPECT_EQ(Lochleibung_VM_Wirksam(&f_h, f.d_ef, f.d_nenn, VM_SCHRAUBE_1A, 1, 90.0 * GRAD_Lochleibung, 15.0, 350.0,
                                         f.mat, 0, nullptr),
                  0);
        EXPECT_NEAR(f_h, f.f_h, TOL_Lochleibung) << f.d_nenn << " " << f.mat;
    }
}

TEST(Lochleibung, AnpassungenSteicoUndBaubuche) {
    AnhangZustand anhang(Anhang::Mit);
    // Web of an I-joist (grade 1, t = 3 < 3.1): a third, and pre-drilled further × 0.8:
    // 0.082 · 0.97 · 500 / 3 · 0.8 = 10.60533; nails 0.082 · 500 · 3^-0.3 / 3 = 9.82938.
    EXPECT_NEAR(Fh(3.0, VM_NAGEL, 1, 0.0, 3.0, 500.0, MAT_STEICO_JOIST, 1).f_h, 10.605333333333334, TOL_Lochleibung);
    EXPECT_NEAR(Fh(3.0, VM_NAGEL, 0, 0.0, 3.0, 500.0, MAT_STEICO_WALL, 2).f_h, 9.829382275439812, TOL_Lochleibung);
    // Grade 0 or t = 3.1 keep the full value: 0.8 · 0.082 · 0.97 · 500 = 31.816.
    EXPECT_NEAR(Fh(3.0, VM_NAGEL, 1, 0.0, 3.0, 500.0, MAT_STEICO_JOIST, 0).f_h, 31.816, TOL_Lochleibung);
    EXPECT_NEAR(Fh(3.0, VM_NAGEL, 1, 0.0, 3.1, 500.0, MAT_STEICO_WALL, 1).f_h, 31.816, TOL_Lochleibung);
    EXPECT_NEAR(Fh(3.0, VM_NAGEL, 1, 0.0, 3.0, 500.0, MAT_STEICO_GURT_LVL, 1).f_h, 31.816, TOL_Lochleibung);
    EXPECT_NEAR(Fh(3.0, VM_NAGEL, 0, 0.0, 3.0, 500.0, MAT_STEICO_LVL, 0).f_h, 0.082 * 500.0 * std::pow(3.0, -0.3),
                TOL_Lochleibung);
    // Baubuche GL75 of grade 1 with d > 7.9: × 0.8: 0.082 · 800 · 8^-0.3 · 0.8 = 28.12334.
    EXPECT_NEAR(Fh(8.0, VM_NAGEL, 0, 0.0, 60.0, 800.0, MAT_BAUBUCHE_GL75, 1).f_h, 28.12333565695234, TOL_Lochleibung);
    EXPECT_NEAR(Fh(8.0, VM_NAGEL, 0, 0.0, 60.0, 800.0, MAT_BAUBUCHE_GL75, 0).f_h, 35.15416957119042, TOL_Lochleibung);
    EXPECT_NEAR(Fh(7.9, VM_NAGEL, 0, 0.0, 60.0, 800.0, MAT_BAUBUCHE_GL75, 1).f_h,
                0.082 * 800.0 * std::pow(7.9, -0.3), TOL_Lochleibung);
}

TEST(Lochleibung, NichtErmittelbarUndMetall) {
    for (Anhang a : {Anhang::Ohne, Anhang::Mit}) {
        AnhangZustand anhang(a);
        // Bolts have no formula in CLT, gypsum board or fibreboard: 0 and 158.
        for (int mat : std::initializer_list<int>{MAT_BSP, MAT_GIPSKARTON, MAT_FASERPLATTE, MAT_FURNIERSCHICHTHOLZ, MAT_FREI, MAT_OHNE, -5, 25}) {
            Ergebnis e = Fh(12.0, VM_BOLZEN, 0, 0.0, 20.0, 400.0, mat);
            EXPECT_EQ(e.f_h, 0.0) << mat;
            EXPECT_EQ(e.code, 158) << mat;
        }
        // Metal sheets: 0 with code 0.
        for (int mat : {MAT_STAHLBLECH, MAT_ALUMINIUMBLECH}) {
            Ergebnis e = Fh(12.0, VM_BOLZEN, 0, 0.0, 5.0, 7850.0, mat);
            EXPECT_EQ(e.f_h, 0.0);
            EXPECT_EQ(e.code, 0);
        }
    }
    // CLT takes the nail formulas: 0.082 · 0.96 · 420 = 33.0624.
    AnhangZustand anhang(Anhang::Ohne);
    Ergebnis e = Fh(4.0, VM_NAGEL, 1, 0.0, 20.0, 420.0, MAT_BSP);
    EXPECT_NEAR(e.f_h, 33.0624, TOL_Lochleibung);
    EXPECT_EQ(e.code, 0);
    // A dowel up to 8 mm in CLT has no formula: 158 wins over the hint.
    EXPECT_EQ(Fh(8.0, VM_STABDUEBEL, 0, 0.0, 20.0, 420.0, MAT_BSP).code, 158);
    // A diameter of 0 or a density of 0 gives no usable value.
    e = Fh(0.0, VM_NAGEL, 0, 0.0, 20.0, 350.0, MAT_NADELHOLZ);
    EXPECT_EQ(e.f_h, 0.0);
    EXPECT_EQ(e.code, 158);
    EXPECT_EQ(Fh(4.0, VM_NAGEL, 0, 0.0, 20.0, 0.0, MAT_NADELHOLZ).code, 158);
    // Threshold 0.001 inclusive.
    EXPECT_EQ(Fh(4.0, VM_NAGEL, 1, 0.0, 20.0, 0.001 / (0.082 * 0.96), MAT_NADELHOLZ).code, 158);
}

TEST(Lochleibung, BenutzerMaterial) {
    AnhangZustand anhang(Anhang::Mit);
    // 0.5 · 8^-0.3 · 20^0.1 · 400^1 = 144.61255 for every fastener.
    const LOCHLEIBUNG_FREI frei{0.5, -0.3, 0.1, 1.0, 1};
    for (int vm : {VM_NAGEL, VM_BOLZEN, VM_SPAX_SENKKOPF_VG}) {
        Ergebnis e = Fh(8.0, vm, 0, 90.0, 20.0, 400.0, MAT_BENUTZER, 0, &frei);
        EXPECT_NEAR(e.f_h, 144.61255495919247, 1e-9);
        EXPECT_EQ(e.code, 0);
    }
    const LOCHLEIBUNG_FREI aus{0.5, -0.3, 0.1, 1.0, 0};
    Ergebnis e = Fh(8.0, VM_NAGEL, 0, 0.0, 20.0, 400.0, MAT_BENUTZER, 0, &aus);
    EXPECT_EQ(e.f_h, 0.0);
    EXPECT_EQ(e.code, 158);
    e = Fh(8.0, VM_NAGEL, 0, 0.0, 20.0, 400.0, MAT_BENUTZER, 0, nullptr);
    EXPECT_EQ(e.f_h, 0.0);
    EXPECT_EQ(e.code, 158);
    // 0.001 N/mm² counts as no value, a little more is one (all exponents 0: f_h = factor).
    const LOCHLEIBUNG_FREI grenze{0.001, 0.0, 0.0, 0.0, 1};
    EXPECT_EQ(Fh(8.0, VM_NAGEL, 0, 0.0, 20.0, 400.0, MAT_BENUTZER, 0, &grenze).code, 158);
    const LOCHLEIBUNG_FREI darueber{0.0011, 0.0, 0.0, 0.0, 1};
    e = Fh(8.0, VM_NAGEL, 0, 0.0, 20.0, 400.0, MAT_BENUTZER, 0, &darueber);
    EXPECT_EQ(e.f_h, 0.0011);
    EXPECT_EQ(e.code, 0);
    // A negative thickness would give a NaN power: no value.
    e = Fh(8.0, VM_NAGEL, 0, 0.0, -20.0, 400.0, MAT_BENUTZER, 0, &frei);
    EXPECT_EQ(e.f_h, 0.0);
    EXPECT_EQ(e.code, 158);
}

TEST(Lochleibung, OhneAusgabeNichts) {
    EXPECT_EQ(Lochleibung_VM(nullptr, 8.0, VM_STABDUEBEL, 0, 0.0, 20.0, 420.0, MAT_BSP, 0, nullptr), 0);
}

TEST(LochleibungBaubuche, FaktorKDerNaegel) {
    double k = 0.0, k90 = 0.0;
    // Grade 2, d = 3: 1 − 2/3 = 0.3333 > 0.333, k = 1 / 0.3333 = 3;
    // f_h = 0.082 · 550 · 3^-0.3 / 3 = 10.81232 (ρ capped at 550, force along the grain).
    EXPECT_NEAR(Lochleibung_Baubuche(VM_NAGEL, 2, 800.0, 3.0, 0, 0.0, 0.0, 0.0, &k, &k90), 10.812320502983797, 1e-9);
    EXPECT_NEAR(k, 3.0, 1e-12);
    EXPECT_NEAR(k90, 1.15 + 0.045, 1e-12);
    // d = 4: k = 1 / 0.5 = 2; 0.082 · 550 · 4^-0.3 / 2 = 14.87745.
    EXPECT_NEAR(Lochleibung_Baubuche(22, 2, 550.0, 4.0, 0, 0.0, 0.0, 0.0, &k, nullptr), 14.877451693964382, 1e-9);
    EXPECT_DOUBLE_EQ(k, 2.0);
    // d = 2.5: 1 − 0.8 = 0.2 ≤ 0.333: k = 3.003003003003003.
    EXPECT_NEAR(Lochleibung_Baubuche(VM_KLAMMER, 2, 550.0, 2.5, 0, 0.0, 0.0, 0.0, &k, nullptr), 11.408768631596272,
                1e-9);
    EXPECT_DOUBLE_EQ(k, 3.003003003003003);
    // Other grades: k = 1; k acts only along the angle D (G = k cos²D + sin²D = 1 at 90°).
    EXPECT_NEAR(Lochleibung_Baubuche(VM_NAGEL, 1, 550.0, 4.0, 1, 0.0, 0.0, 0.0, &k, nullptr), 0.082 * 0.96 * 550.0,
                1e-9);
    EXPECT_DOUBLE_EQ(k, 1.0);
    EXPECT_NEAR(Lochleibung_Baubuche(VM_NAGEL, 2, 550.0, 4.0, 1, 0.0, 90.0 * GRAD_Lochleibung, 0.0, nullptr, nullptr),
                0.082 * 0.96 * 550.0, 1e-9);
}

TEST(LochleibungBaubuche, Holzschrauben) {
    double k = 0.0, k90 = 0.0;
    // Grade 0, d = 14 > 12: k = max(14/12, 1.15) = 1.16667; pre-drilled, C = 90° (R = k90 =
    // 1.15 + 0.21 = 1.36), D = 0 (G = k), E = 90° (S = 1):
    // 0.082 · 0.86 · 550 / (1 · 1.16667) / 1.36 = 24.44496.
    EXPECT_NEAR(Lochleibung_Baubuche(VM_SCHRAUBE_1A, 0, 600.0, 14.0, 1, 90.0 * GRAD_Lochleibung, 0.0, 90.0 * GRAD_Lochleibung, &k, &k90),
                24.444957983193277, 1e-9);
    EXPECT_NEAR(k, 14.0 / 12.0, 1e-12);
    EXPECT_NEAR(k90, 1.36, 1e-12);
    // Grade 1, d = 13: k = max(13/11, 1.15) = 1.18182, and the pre-drilled value is divided
    // by R = k90 = 1.15 + 0.195 = 1.345: 0.082 · 0.87 · 550 / 1.18182 / 1.345 = 24.68442.
    EXPECT_NEAR(Lochleibung_Baubuche(VM_SCHRAUBE_1A, 1, 550.0, 13.0, 1, 90.0 * GRAD_Lochleibung, 0.0, 90.0 * GRAD_Lochleibung, &k, nullptr),
                24.684415213039753, 1e-9);
    EXPECT_NEAR(k, 13.0 / 11.0, 1e-12);
    // Grade 2, d = 16: 16/14 = 1.14286 is below 1.15, so k = 1.15.
    Lochleibung_Baubuche(VM_SCHRAUBE_1A, 2, 550.0, 16.0, 1, 0.0, 0.0, 0.0, &k, nullptr);
    EXPECT_DOUBLE_EQ(k, 1.15);
    // Grade 0, d = 10: k = 1.
    Lochleibung_Baubuche(VM_SCHRAUBE_1A, 0, 600.0, 10.0, 1, 0.0, 0.0, 0.0, &k, nullptr);
    EXPECT_DOUBLE_EQ(k, 1.0);
    // Grade 2, d = 6 pre-drilled: k = max(1.5, 3) = 3; all angles 0 (S = 2.5, G = 3):
    // 0.082 · 0.94 · 550 / 7.5 = 5.65253.
    EXPECT_NEAR(Lochleibung_Baubuche(VM_SCHRAUBE_3C, 2, 550.0, 6.0, 1, 0.0, 0.0, 0.0, &k, nullptr), 5.652533333333333,
                1e-9);
    EXPECT_DOUBLE_EQ(k, 3.0);
    // Not pre-drilled, d = 12 (grade 2, k = 3), S = 1: 0.082 · 550 · 12^-0.3 / 3 = 7.13347; from 12.1 none.
    EXPECT_NEAR(Lochleibung_Baubuche(VM_SCHRAUBE_1A, 2, 550.0, 12.0, 0, 0.0, 0.0, 90.0 * GRAD_Lochleibung, nullptr, nullptr),
                7.133471218749539, 1e-9);
    EXPECT_EQ(Lochleibung_Baubuche(VM_SCHRAUBE_1A, 2, 550.0, 12.1, 0, 0.0, 0.0, 90.0 * GRAD_Lochleibung, nullptr, nullptr), 0.0);
    // Grade 3: k = 1.
    Lochleibung_Baubuche(VM_SCHRAUBE_1A, 3, 550.0, 6.0, 1, 0.0, 0.0, 0.0, &k, nullptr);
    EXPECT_DOUBLE_EQ(k, 1.0);
}

TEST(LochleibungBaubuche, StabduebelUndAndere) {
    double k = 0.0;
    // Dowel d = 12: k = max(1.2, 1.15) = 1.2; along the grain R = 1, G = k:
    // 0.082 · 0.88 · 550 / 1.2 = 33.07333.
    EXPECT_NEAR(Lochleibung_Baubuche(VM_STABDUEBEL, 0, 700.0, 12.0, 0, 0.0, 0.0, 0.0, &k, nullptr),
                33.07333333333334, 1e-9);
    EXPECT_DOUBLE_EQ(k, 1.2);
    // Bolt d = 24: k = max(24/22, 1.15) = 1.15.
    Lochleibung_Baubuche(VM_BOLZEN, 0, 700.0, 24.0, 0, 0.0, 0.0, 0.0, &k, nullptr);
    EXPECT_DOUBLE_EQ(k, 1.15);
    // Self-tapping screws and connectors have no value here; k stays 1.
    for (int vm : std::initializer_list<int>{VM_SPAX_SENKKOPF_TG, VM_ASSY_BENUTZER, VM_SCHDUEBEL_C1, -2}) {
        EXPECT_EQ(Lochleibung_Baubuche(vm, 2, 700.0, 8.0, 1, 0.0, 0.0, 0.0, &k, nullptr), 0.0) << vm;
        EXPECT_DOUBLE_EQ(k, 1.0);
    }
}

TEST(K90, NachMaterialUndAnhang) {
    {
        AnhangZustand anhang(Anhang::Ohne);
        // Up to d = 8 without annex: 1.0 for every material.
        for (int mat : {MAT_NADELHOLZ, MAT_LAUBHOLZ, MAT_OSB, MAT_STAHLBLECH, MAT_BSP})
            EXPECT_EQ(K90_VM(8.0, mat), 1.0) << mat;
        // d = 8.001: 1.35 + 0.015 · 8.001 = 1.470015.
        EXPECT_NEAR(K90_VM(8.001, MAT_NADELHOLZ), 1.470015, 1e-12);
        EXPECT_EQ(K90_VM(8.001, MAT_OSB), 0.0);
    }
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        int mat;
        double erwartet; // d = 6
    } faelle[] = {
        {MAT_BSP, 1.44},          {MAT_NADELHOLZ, 1.44},     {MAT_BSH_EC, 1.44},        {MAT_BSH_DIN, 1.44},
        {MAT_STEICO_JOIST, 1.39}, {MAT_STEICO_WALL, 1.39},   {MAT_STEICO_GURT_LVL, 1.39}, {MAT_KERTO_S, 1.39},
        {MAT_KERTO_Q, 1.39},      {MAT_FURNIERSCHICHTHOLZ, 1.39}, {MAT_BAUBUCHE_PLATTE, 1.39}, {MAT_STEICO_LVL, 1.39},
        {MAT_LAUBHOLZ, 0.99},     {MAT_BAUBUCHE_GL75, 0.99}, {MAT_OSB, 0.0},           {MAT_SPERRHOLZ, 0.0},
        {MAT_STAHLBLECH, 0.0},    {MAT_BENUTZER, 0.0},
    };
    for (const Fall& f : faelle) EXPECT_NEAR(K90_VM(6.0, f.mat), f.erwartet, 1e-12) << f.mat;
}

TEST(LochleibungFormeln, EinzelneFormeln) {
    EXPECT_NEAR(Lochleibung_Nagel(4.0, 350.0, 0), 18.934938519591032, TOL_Lochleibung);
    EXPECT_NEAR(Lochleibung_Nagel(4.0, 350.0, 1), 27.552, TOL_Lochleibung);
    EXPECT_NEAR(Lochleibung_Bolzen(12.0, 380.0), 0.082 * 0.88 * 380.0, TOL_Lochleibung);
    EXPECT_NEAR(Lochleibung_Sperrholz(3.0, 450.0, 0), 35.60154311958078, TOL_Lochleibung);
    EXPECT_NEAR(Lochleibung_Sperrholz(3.0, 450.0, 1), 48.015, TOL_Lochleibung);
    EXPECT_NEAR(Lochleibung_OSB_Span(3.0, 15.0, 0), 39.49458950381274, TOL_Lochleibung);
    EXPECT_NEAR(Lochleibung_OSB_Span(12.0, 15.0, 1), 19.349934912514414, TOL_Lochleibung);
    EXPECT_NEAR(Lochleibung_Faserplatte(2.5, 16.0), 30.0 * std::pow(2.5, -0.3) * std::pow(16.0, 0.6), TOL_Lochleibung);
    EXPECT_NEAR(Lochleibung_Gipskarton(2.5, 12.5), 3.9 * std::pow(2.5, -0.6) * std::pow(12.5, 0.7), TOL_Lochleibung);
    // 37 · (1 − 0.12) = 32.56.
    EXPECT_NEAR(Lochleibung_Kerto(12.0), 32.56, TOL_Lochleibung);
    // All angles 0: 0.082 · ρ · d^-0.15 / (1 · 1.2 · 2.5); all 90°: / ((0.5 + 0.024 d) · 1 · 1).
    EXPECT_NEAR(Lochleibung_Winkel3(8.0, 400.0, 0.0, 0.0, 0.0), 0.082 * 400.0 * std::pow(8.0, -0.15) / 3.0, TOL_Lochleibung);
    EXPECT_NEAR(Lochleibung_Winkel3(8.0, 400.0, 90.0 * GRAD_Lochleibung, 90.0 * GRAD_Lochleibung, 90.0 * GRAD_Lochleibung),
                0.082 * 400.0 * std::pow(8.0, -0.15) / 0.692, TOL_Lochleibung);
}

} // namespace
