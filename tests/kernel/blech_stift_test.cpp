// Pin-shaped fasteners through a metal plate by the simplified form: the plate classes,
// the inline embedment strength, the head-side case and what the result receives.
#include "blech_stift.h"

#include <cmath>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double TOL_BlechStift = 1e-6;
constexpr double PI_BlechStift = 3.14159265359;

// Nail d 4, f_u 600 (M 6616.50) through a plate into C24 (ρ 350) of 60 mm, along the
// grain: f_h,0,k = 0.082·(1 − 0.04)·350 = 27.552, thin √(2 M f d) = 1207.635301,
// thick √2 times = 1707.854221.
double Stift(int vm_typ, int mat_blech, double t_blech, STIFT_RESULT* r, int mat_holz = MAT_NADELHOLZ,
             double alpha = 0.0) {
    return Calc_Stahlblech_Stift(vm_typ, 0, 4.0, 4.0, 60, 1, 0, 0, t_blech, alpha, 600, mat_blech, mat_holz, 0, 5,
                                 350, r);
}

TEST(BlechStift, DuennMittelDick) {
    struct Fall {
        int vm_typ, mat;
        double t, F, Y;
        int art;
    } faelle[] = {
        {VM_NAGEL, MAT_STAHLBLECH, 2.0, 1207.6353011164226, 0.0, 0},
        {VM_NAGEL, MAT_STAHLBLECH, 3.0, 1457.7447611778919, 0.5, 1},   // half and half
        {VM_NAGEL, MAT_STAHLBLECH, 4.0, 1707.8542212393616, 1.0, 2},
        {VM_NAGEL, MAT_ALUMINIUMBLECH, 2.0, 1207.6353011164226, 0.0, 0},
        {VM_NAGEL, MAT_ALUMINIUMBLECH, 5.77, 1707.8542212393616, 1.0, 2},  // ∛3·4 = 5.769
        {23, MAT_STAHLBLECH, 2.0, 1707.8542212393616, 1.0, 2},         // thick from 2 mm
        {VM_SIMPSON_CNA, MAT_STAHLBLECH, 1.0, 1707.8542212393616, -1.0, 2},
    };
    for (const Anhang a : {Anhang::Ohne, Anhang::Mit}) {
        AnhangZustand anhang(a);
        for (const Fall& f : faelle) {
            STIFT_RESULT r{};
            EXPECT_NEAR(Stift(f.vm_typ, f.mat, f.t, &r), f.F, TOL_BlechStift) << f.vm_typ << " " << f.t;
            EXPECT_NEAR(r.FvRk, f.F, TOL_BlechStift);
            EXPECT_EQ(r.blech_faktor, f.Y);
            EXPECT_EQ(r.blech_art, f.art);
            EXPECT_NEAR(r.fh0k, 27.552, 1e-12);
            EXPECT_NEAR(r.k90, 1.41, 1e-12);
            EXPECT_EQ(r.k_eindring, 1.0);
        }
    }
}

TEST(BlechStift, EinbettungUndMindestdicken) {
    AnhangZustand anhang(Anhang::Mit);
    // At 90° in C24: f_h = 27.552 / 1.41 = 19.540426 → thin 1017.012389.
    STIFT_RESULT r{};
    EXPECT_NEAR(Stift(VM_NAGEL, MAT_STAHLBLECH, 2.0, &r, MAT_NADELHOLZ, PI_BlechStift / 2), 1017.0123887829394, TOL_BlechStift);
    EXPECT_NEAR(r.fh2k, 19.540425531914895, 1e-9);
    // Thin: t_erf 1.15 (2 + √2) √(M / (f_h d)) with the nail's f_h 18.934939 = 36.697867.
    EXPECT_NEAR(r.t1_erf, 36.69786675487285, 1e-9);
    EXPECT_NEAR(r.t2_erf, 36.69786675487285, 1e-9);
    // Double shear: 1.15·2√2 √(…) = 30.401508.
    Calc_Duennblech_Einfach(VM_NAGEL, 0, 4.0, 4.0, 60, 2, 0, 0, 2.0, 0, 600, MAT_STAHLBLECH, MAT_NADELHOLZ, 0, 5, 350,
                            &r);
    EXPECT_NEAR(r.t1_erf, 30.401508240058114, 1e-9);
    // Thick: 4.6 √(M / (f_h d)) = 42.994225; fh1k = fh2k.
    Calc_Dickblech_Einfach(VM_NAGEL, 0, 4.0, 4.0, 60, 1, 0, 0, 4.0, 0, 600, MAT_STAHLBLECH, MAT_NADELHOLZ, 0, 5, 350,
                           &r);
    EXPECT_NEAR(r.t2_erf, 42.99422526968759, 1e-9);
    EXPECT_NEAR(r.fh1k, 27.552, 1e-12);
    // OSB has no k90: f_h,0,k / cos²α = 27.552/0.75 at 30°.
    EXPECT_NEAR(Stift(VM_NAGEL, MAT_STAHLBLECH, 2.0, &r, MAT_OSB, PI_BlechStift / 6), 1394.4571323649504, 1e-5);
    EXPECT_EQ(r.k90, 0.0);
    // A wood screw bends with half the moment: thin √(2·3308.25·27.552·4).
    EXPECT_NEAR(Stift(VM_SCHRAUBE_1A, MAT_STAHLBLECH, 2.0, &r), 1207.6353011164226 / std::sqrt(2.0), TOL_BlechStift);
    EXPECT_NEAR(r.Myk, 3308.2512623914613, 1e-9);
    // Without a result only the value comes back.
    EXPECT_NEAR(Stift(VM_NAGEL, MAT_STAHLBLECH, 2.0, nullptr), 1207.6353011164226, TOL_BlechStift);
}

TEST(BlechStift, KopfseitigesBlech) {
    // Nail d 4 through a plate into C24 60, l 60 (58 mm in the timber, more than R), so
    // k = 1; f_h,2 = 18.934939 of the nail rule: √(2 M f_h d) = 1001.131634;
    // thin × 1.0, thick × 1.4, Simpson nails × 0.6 (CSA with M 3500).
    struct Fall {
        int vm_typ;
        double t, F, kopf, t2_erf;
    } faelle[] = {
        {VM_NAGEL, 2.0, 1001.1316337884184, 1.0, 36.0},
        {VM_NAGEL, 4.0, 1401.5842873037857, 1.4, 40.0},
        {VM_SIMPSON_CNA, 2.0, 600.678980273051, 0.6, 32.0},
        {VM_SIMPSON_CSA, 2.0, 436.88005250580807, 0.6, 32.0},
    };
    for (const Anhang a : {Anhang::Ohne, Anhang::Mit}) {
        AnhangZustand anhang(a);
        for (const Fall& f : faelle) {
            STIFT_RESULT r{};
            EXPECT_NEAR(Calc_Stahlblech_Kopf(f.vm_typ, 1, 4.0, 60, f.t, 90, 0, 0, 60, 0, 600, MAT_STAHLBLECH,
                                             MAT_NADELHOLZ, 5, 0, 350, &r),
                        f.F, TOL_BlechStift)
                << f.vm_typ << " " << f.t;
            EXPECT_NEAR(r.FvRk, f.F, TOL_BlechStift);
            EXPECT_NEAR(r.kopf_wert, f.kopf, 1e-12);
            EXPECT_NEAR(r.t2_erf, f.t2_erf, 1e-12);
            EXPECT_EQ(r.k_eindring, 1.0);
            EXPECT_NEAR(r.fh2k, 18.934938519591032, 1e-9);
        }
    }
}

} // namespace
