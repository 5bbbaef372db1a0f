// Four rules of EN 1995-1-1 the kernel keeps, with hand-computed values: a dowel bends
// with its steel grade's f_u,k on every path; a wood screw's smooth shank counts into the
// member at its point (in double shear past the head-side and the middle member) for the
// 4 d rule of 8.7.1(3); nails up to 8 mm and screws up to 6 mm embed in plywood, OSB and
// particleboard by (8.20) and (8.22), pre-drilled or not; a wood screw's embedment rule
// is chosen by its nominal d, with d_ef in the formulas.
//
// Unless a case says otherwise: C24 (ρ_k 350) members, force at 90° to the grain in both,
// the exact method with an EC5 part (one partial factor, so the smallest characteristic
// mode governs), k_mod 0.8, γ_M 1.3, no rope effect.
#include <cmath>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "mat_typ.h"
#include "stift_lochleibung.h"
#include "stiftverbindung.h"
#include "vm_typ.h"

// Own names inside: the test sources are compiled in batches.
namespace en_regeln {

constexpr int kC24 = 5;
constexpr int kS235 = 5;  // steel grade code of S235, f_u,k 360 N/mm²
constexpr double kRad90 = 1.5707963267948966;

STIFT_INPUT Eingabe(int vm_typ, double d, double l, double t1, double t2) {
    STIFT_INPUT e{};
    e.vm_typ = vm_typ;
    e.d = d;
    e.l = e.l_gewinde = l;
    e.d_kopf = 2.0 * d;
    e.d_scheibe = -1.0;
    e.schnitte = 1;
    e.verfahren = 1;
    e.mat1 = e.mat2 = MAT_NADELHOLZ;
    e.guete1 = e.guete2 = kC24;
    e.t1 = t1;
    e.t2 = t2;
    e.alpha1 = e.alpha2 = 90.0;
    e.nkl1 = e.nkl2 = 1;
    e.kled = 2;
    e.f_uk = 600.0;
    e.stahlguete = -1;
    e.winkel_achse = 90.0;
    e.winkel_klammer1 = e.winkel_klammer2 = 90.0;
    e.gammaM1 = e.gammaM2 = 1.3;
    e.gammaM_stahl = 1.1;
    e.kmod_vorgabe = 0.8;
    e.anzahl = 1;
    return e;
}

// Dowel d 12 through C24 40 | 120; f_uk 800 on the record.
STIFT_INPUT Stabduebel(int stahlguete) {
    STIFT_INPUT e = Eingabe(VM_STABDUEBEL, 12.0, 160.0, 40.0, 120.0);
    e.f_uk = 800.0;
    e.stahlguete = stahlguete;
    return e;
}

// Wood screw 8 × 200, core 5.5, pre-drilled, double shear through 40 | 100 | 40: its point
// 60 mm into the second side member.
STIFT_INPUT Schraube_Zweischnittig(double l_gewinde) {
    STIFT_INPUT e = Eingabe(VM_SCHRAUBE_1A, 8.0, 200.0, 40.0, 100.0);
    e.d_kern = 5.5;
    e.l_gewinde = l_gewinde;
    e.vorgebohrt = 1;
    e.schnitte = 2;
    return e;
}

// Nail d 4, l 75, pre-drilled, through a panel of thickness t into C24 60.
STIFT_INPUT Nagel_Platte(int mat, double t) {
    STIFT_INPUT e = Eingabe(VM_NAGEL, 4.0, 75.0, t, 60.0);
    e.mat1 = mat;
    e.guete1 = 0;  // plywood: ρ_k 350
    e.vorgebohrt = 1;
    return e;
}

// Wood screw 8 × 120, core 5.4, thread 72, pre-drilled, C24 t1 | 160: the shank ends
// 48 − t1 mm into member 2, so d_ef = 1.1 · 5.4 = 5.94.
STIFT_INPUT Schraube_Kern(double t1 = 40.0, int verfahren = 1) {
    STIFT_INPUT e = Eingabe(VM_SCHRAUBE_1A, 8.0, 120.0, t1, 160.0);
    e.verfahren = verfahren;
    e.d_kern = 5.4;
    e.l_gewinde = 72.0;
    e.vorgebohrt = 1;
    return e;
}

} // namespace en_regeln

namespace {

using namespace en_regeln;

// Embedment strength of member 1 beside C24 (ρ 350) as member 2, both at 90°.
TEST(EnRegeln, Lochleibung) {
    struct Fall {
        const char* was;
        Anhang anhang;
        int vm_typ;
        double d, d_regel;
        int vorgebohrt;
        int mat1;
        double t1, rho1;
        double fh1;
    } faelle[] = {
        // Rule by the nominal 8 (above 6 with an annex: dowel rule), d_ef 5.94 in it:
        // 0.082 (1 − 0.0594) 350 / (1.35 + 0.015 · 5.94) = 26.99522 / 1.4391 = 18.758405;
        // by d_ef alone the pre-drilled nail formula 0.082 · 350 · 0.9406 = 26.99522.
        {"screw 8, d_ef 5.94, annex", Anhang::Mit, VM_SCHRAUBE_1A, 5.94, 8.0, 1, MAT_NADELHOLZ, 40, 350, 18.758405},
        {"screw of 5.94 itself, annex", Anhang::Mit, VM_SCHRAUBE_1A, 5.94, 0.0, 1, MAT_NADELHOLZ, 40, 350,
         26.99522},
        // Without an annex a nominal 8 takes the pre-drilled nail formula whatever p says:
        // 26.99522; 5.94 itself, not pre-drilled: 0.082 · 350 · 5.94^−0.3 = 16.816901.
        {"screw 8, d_ef 5.94, no annex", Anhang::Ohne, VM_SCHRAUBE_1A, 5.94, 8.0, 0, MAT_NADELHOLZ, 40, 350,
         26.99522},
        {"screw of 5.94 itself, no annex", Anhang::Ohne, VM_SCHRAUBE_1A, 5.94, 0.0, 0, MAT_NADELHOLZ, 40, 350,
         16.816901},
        // Plywood (8.20), pre-drilled or not: 0.11 · 350 · 4^−0.3 = 25.400527 (the bolt
        // formula gave 0.11 (1 − 0.04) 350 = 36.96).
        {"nail 4 pre-drilled, plywood", Anhang::Mit, VM_NAGEL, 4.0, 0.0, 1, MAT_SPERRHOLZ, 20, 350, 25.400527},
        {"nail 4, plywood", Anhang::Mit, VM_NAGEL, 4.0, 0.0, 0, MAT_SPERRHOLZ, 20, 350, 25.400527},
        // OSB and particleboard (8.22): 65 · 4^−0.7 · 18^0.1 = 32.885058 (was 50 · 4^−0.6 · 18^0.2
        // = 38.796139).
        {"nail 4 pre-drilled, OSB", Anhang::Mit, VM_NAGEL, 4.0, 0.0, 1, MAT_OSB, 18, 550, 32.885058},
        {"nail 4 pre-drilled, particleboard", Anhang::Mit, VM_NAGEL, 4.0, 0.0, 1, MAT_SPANPLATTE, 18, 650,
         32.885058},
        // Above the nail limits a pre-drilled hole takes the bolt formula (8.36): a nail of
        // 10: 0.11 · 0.90 · 350 = 34.65; a screw of 7 (nail rule without an annex below
        // 8 mm): 0.11 · 0.93 · 350 = 35.805. A screw of 6 with an annex: 0.11 · 350 · 6^−0.3
        // = 22.491341.
        {"nail 10 pre-drilled, plywood", Anhang::Mit, VM_NAGEL, 10.0, 0.0, 1, MAT_SPERRHOLZ, 20, 350, 34.65},
        {"screw 7 pre-drilled, plywood", Anhang::Ohne, VM_SCHRAUBE_1A, 7.0, 0.0, 1, MAT_SPERRHOLZ, 20, 350,
         35.805},
        {"screw 6 pre-drilled, plywood", Anhang::Mit, VM_SCHRAUBE_1A, 6.0, 0.0, 1, MAT_SPERRHOLZ, 20, 350,
         22.491341},
    };
    for (const Fall& f : faelle) {
        AnhangZustand anhang(f.anhang);
        double fh1 = 0.0;
        Calc_Lochleibung(&fh1, nullptr, f.vm_typ, f.d, f.vorgebohrt, kRad90, kRad90, f.t1, 60.0, f.rho1, 350.0,
                         f.mat1, MAT_NADELHOLZ, 0, kC24, nullptr, nullptr, f.d_regel);
        EXPECT_NEAR(fh1, f.fh1, 1e-5) << f.was;
    }
}

// The lateral capacity of one fastener per shear plane through the driver.
TEST(EnRegeln, Tragfaehigkeit) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        const char* was;
        STIFT_INPUT e;
        double FvRk, fh1k, Myk, f_u;
        int versagen_k;
    } faelle[] = {
        // f_h = 0.082 (1 − 0.12) 350 / (1.35 + 0.18) = 16.507190; S235: M_y = 0.3 · 360 ·
        // 12^2.6 = 69070.881; β = 1, t1 = 40: (8.6d) 1.05 · 7923.451 / 3 · (√(4 + 12 M /
        // (16.507 · 12 · 40²)) − 1) = 4359.4815 (with f_uk 800: 5913.4048).
        {"dowel of S235", Stabduebel(kS235), 4359.4815, 16.507190, 69070.881, 360.0, 4},
        // No grade chosen: the record's f_uk 800, M_y 153490.85.
        {"dowel without a grade", Stabduebel(-1), 5913.4048, 16.507190, 153490.85, 800.0, 4},
        // Thread 100: the shank (100) passes 40 + 100 and does not reach the third member,
        // d_ef = 6.05: f_h = 0.082 (1 − 0.0605) 350 / (1.35 + 0.09075) = 18.715010; M_y =
        // 0.15 · 600 · 6.05^2.6 = 9700.776; (8.7k) 1.15 √(2 M f_h d) = 1704.4678 (with the
        // shank counted 60 mm into the middle member: d 8, 2507.6767).
        {"screw, shank in the middle member", Schraube_Zweischnittig(100.0), 1704.4678, 18.715010, 9700.776,
         600.0, 10},
        // Thread 29: the shank reaches 31 mm (< 4 d = 32) into the third member: d_ef.
        {"screw, shank 31 mm at the point", Schraube_Zweischnittig(29.0), 1704.4678, 18.715010, 9700.776, 600.0,
         10},
        // Thread 28: 32 mm = 4 d: d 8, f_h = 0.082 · 0.92 · 350 / 1.47 = 17.961905, M_y =
        // 0.15 · 600 · 8^2.6 = 20057.485, (8.7j) 2507.6767.
        {"screw, shank 32 mm at the point", Schraube_Zweischnittig(28.0), 2507.6767, 17.961905, 20057.485, 600.0,
         9},
        // f_h,1 = 25.400527 (plywood, (8.20)), f_h,2 = 0.082 · 0.96 · 350 = 27.552, M_y =
        // 0.3 · 600 · 4^2.6 = 6616.5025, t2 = 75 − 20 = 55: (8.6d) 1040.3145 (bolt formula
        // 1278.1187).
        {"nail, plywood 20", Nagel_Platte(MAT_SPERRHOLZ, 20.0), 1040.3145, 25.400527, 6616.5025, 600.0, 4},
        // f_h,1 = 65 · 4^−0.7 · 18^0.1 = 32.885058, t2 = 57: (8.6d) 1135.9535 (was 1239.2756).
        {"nail, OSB 18", Nagel_Platte(MAT_OSB, 18.0), 1135.9535, 32.885058, 6616.5025, 600.0, 4},
        // d_ef 5.94 under the dowel rule of the nominal 8: f_h = 18.758405; M_y = 0.15 · 600
        // · 5.94^2.6 = 9248.84; t2 = 80: (8.6f) 1.15 √(2 M f_h d) = 1651.0022 (nail rule:
        // f_h 26.99522, 1980.5834).
        {"screw 8 on its core", Schraube_Kern(), 1651.0022, 18.758405, 9248.84, 600.0, 6},
        // The simplified route, C24 24 | 160: member 1 needs 1.15 (2 √½ + 2) √(60 d^2.6 /
        // (f_h d)) = 3.926 √(6165.893 / (18.758405 · 5.94)) = 29.2076 by the same rule (24.347 by
        // the nail rule), k = 24 / 29.2076 = 0.821705; √(2 M f_h d) = 1435.6541 → 1179.6840 (with
        // the nail rule's f_h and k: 1697.6832).
        {"screw 8 on its core, simplified", Schraube_Kern(24.0, 0), 1179.6840, 18.758405, 9248.84, 600.0, 0},
    };
    for (const Fall& f : faelle) {
        STIFT_RESULT r{};
        ASSERT_EQ(Calc_Stiftverbindung(f.e, &r), 0) << f.was;
        EXPECT_NEAR(r.FvRk, f.FvRk, 1e-3) << f.was;
        EXPECT_NEAR(r.fh1k, f.fh1k, 1e-5) << f.was;
        EXPECT_NEAR(r.Myk, f.Myk, 1e-2) << f.was;
        EXPECT_EQ(r.f_uk_ist, f.f_u) << f.was;
        EXPECT_EQ(r.versagen_k, f.versagen_k) << f.was;
    }
}

} // namespace
