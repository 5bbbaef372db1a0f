// The simplified lateral capacities: nails, nails between panel and timber, staples,
// the gypsum-fibreboard cases, wood screws, self-tapping screws by approval, dowels.
//
// Unless a case says otherwise: an EC5 part with the plain Eurocode rules, member 1 C24_VereinfachteFaelle
// (ρ 350), member 2 C24_VereinfachteFaelle or GL24h (ρ 385), f_u 600, force along the grain, single shear.
// k is the factor of the penetration rule: S = t1 / Q below the required member-1
// thickness Q, t_pen / R below the required penetration R.
#include "vereinfachte_faelle.h"

#include <cmath>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double TOL_VereinfachteFaelle = 1e-6;
constexpr int C24_VereinfachteFaelle = 5;
constexpr int GL24H_VereinfachteFaelle = 2;

TEST(VereinfachteFaelle, NagelEinfach) {
    AnhangZustand anhang(Anhang::Mit);
    // d 4, t 30/60, M = 6616.50, f_h = 18.934939 (both sides, β 1): √(2 M f_h d) = 1001.131634.
    //   l 80:  point 50 mm in member 2, Q = R = 36.697867, k = 30/36.697867 = 0.817486 → 818.411305
    //   l 30:  the point stays in member 1: k = 0, message 6
    //   l 100: through both members: k = 1, message 11
    struct Fall {
        double l, k, F;
        int meldung;
    } faelle[] = {{80, 0.8174862097676703, 818.4113047842095, 0}, {30, 0.0, 0.0, 6}, {100, 1.0, 1001.1316337884184, 11}};
    for (const Fall& f : faelle) {
        STIFT_RESULT r{};
        EXPECT_NEAR(Calc_Nagel_Einfach(1, 4.0, f.l, 600, 0, 0, 30, 60, 350, 350, 0, 0, MAT_NADELHOLZ, MAT_NADELHOLZ,
                                       C24_VereinfachteFaelle, C24_VereinfachteFaelle, nullptr, nullptr, &r),
                    f.F, TOL_VereinfachteFaelle)
            << f.l;
        EXPECT_NEAR(r.FvRk, f.F, TOL_VereinfachteFaelle);
        EXPECT_NEAR(r.k_eindring, f.k, 1e-9);
        EXPECT_EQ(r.meldung, f.meldung);
        EXPECT_NEAR(r.Myk, 6616.502524782923, 1e-9);
        EXPECT_NEAR(r.fh1k, 18.934938519591032, 1e-9);
        EXPECT_EQ(r.f_uk_ist, 600.0);
    }
    // The embedment code passes on: CLT beside OSB has no value for member 1 (158).
    STIFT_RESULT r{};
    Calc_Nagel_Einfach(1, 4.0, 100, 600, 0, 0, 30, 15, 350, 600, 0, 0, MAT_BSP, MAT_OSB, 0, 0, nullptr, nullptr, &r);
    EXPECT_EQ(r.meldung, 11);
    Calc_Nagel_Einfach(1, 4.0, 40, 600, 0, 0, 30, 15, 350, 600, 0, 0, MAT_BSP, MAT_OSB, 0, 0, nullptr, nullptr, &r);
    EXPECT_EQ(r.meldung, 158);
}

TEST(VereinfachteFaelle, NagelBetaUndHolzschraube) {
    AnhangZustand anhang(Anhang::Mit);
    // Nail C24_VereinfachteFaelle / GL24h (β = 20.828432 / 18.934939 = 1.1), t 30/60, l 80: Q = 1.15 (2 √(1.1/2.1) + 2)
    // √(M / (f_h,1 d)) = 37.055580, k = 30/37.055580 = 0.809595;
    // k · √(2.2/2.1) · 1001.131634 = 829.584275.
    STIFT_RESULT r{};
    EXPECT_NEAR(Calc_Nagel_Beta(1, 4.0, 80, 600, 0, 0, 0, 30, 60, 350, 385, MAT_NADELHOLZ, MAT_BSH_EC, C24_VereinfachteFaelle, GL24H_VereinfachteFaelle,
                                nullptr, nullptr, &r),
                829.5842745499997, TOL_VereinfachteFaelle);
    EXPECT_NEAR(r.FvRk, 829.5842745499997, TOL_VereinfachteFaelle);
    EXPECT_NEAR(r.beta, 1.1, 1e-12);
    EXPECT_NEAR(r.k_eindring, 0.8095946574275589, 1e-9);
    // Wood screw d 4, t 15/60, l 65: M = 0.15·600·4^2.6 = 3308.251262, member 1 needs
    // 1.15 (2 √(1.1/2.1) + 2) √(60·4^2.6 / (f_h,1 d)) = 21.394049 → k = 15/21.394049 = 0.701130;
    // the required penetration 28.288 < 50 → 0.701130 · √(2.2/2.1) · √(2·3308.25·18.934939·4) = 508.014543.
    EXPECT_NEAR(Calc_Holzschraube(1, 4.0, 65, 600, 0, 0, 0, 15, 60, 350, 385, 0, 0, MAT_NADELHOLZ, MAT_BSH_EC, C24_VereinfachteFaelle,
                                  GL24H_VereinfachteFaelle, nullptr, nullptr, &r),
                508.014542821112, TOL_VereinfachteFaelle);
    EXPECT_NEAR(r.Myk, 3308.2512623914613, 1e-9);
    EXPECT_NEAR(r.k_eindring, 0.7011295401004259, 1e-9);
    EXPECT_NEAR(r.FvRk, 508.014542821112, TOL_VereinfachteFaelle);
}

TEST(VereinfachteFaelle, SchraubeNachZulassung) {
    AnhangZustand anhang(Anhang::Mit);
    // SPAX 11, d 6, t 20/80, l 80, f_u taken as 400: M = 90·6^2.6 = 9493.705607,
    // f_h 16.766273 / 18.442900 (β 1.1), Q = 38.514594 → k = 20/38.514594 = 0.519284;
    // k · √(2.2/2.1) · √(2 M f_h,1 d) = 734.569908.
    STIFT_RESULT r{};
    EXPECT_NEAR(Calc_Schraube_Zulassung(1, VM_SPAX_SENKKOPF_TG, 6.0, 80, 90, 0, 0, 0, 20, 80, 350, 385, 0, 0,
                                        MAT_NADELHOLZ, MAT_BSH_EC, C24_VereinfachteFaelle, GL24H_VereinfachteFaelle, nullptr, nullptr, &r),
                734.5699080632007, TOL_VereinfachteFaelle);
    EXPECT_EQ(r.f_uk_ist, 400.0);
    EXPECT_NEAR(r.Myk, 9493.70560713061, 1e-9);
    EXPECT_NEAR(r.k_eindring, 0.5192836828652374, 1e-9);
    // A type without a yield moment of this rule (a wood screw) gives 0.
    EXPECT_EQ(Calc_Schraube_Zulassung(1, VM_SCHRAUBE_1A, 6.0, 80, 90, 0, 0, 0, 20, 80, 350, 385, 0, 0, MAT_NADELHOLZ,
                                      MAT_BSH_EC, C24_VereinfachteFaelle, GL24H_VereinfachteFaelle, nullptr, nullptr, &r),
              0.0);
}

TEST(VereinfachteFaelle, Klammer) {
    AnhangZustand anhang(Anhang::Mit);
    // d 1.8, f_u 800: M = 0.3·800·1.8^2.6 = 1106.419331, C24_VereinfachteFaelle f_h = 24.060251.
    //   C24_VereinfachteFaelle / C24_VereinfachteFaelle, t 30/60, l 80: k = 1 (Q 19.85 < 30, R 16.44 < 50), X = 1:
    //       2 √(2 M f_h d) = 619.143326
    //   t 10/60, l 60: k = 10/19.845501 = 0.503893 → 311.981700
    //   GL24h (f_h 26.466276) / C24_VereinfachteFaelle: X = √(2β/(1 + β)), β = 350/385 → 633.713398
    //   fibreboard 10 (f_h 100.124302) / C24_VereinfachteFaelle: Q = 6 d = 10.8, k = 10/10.8, X = 0.7 → 818.625294
    //   steel plate / C24_VereinfachteFaelle: X = 0
    struct Fall {
        int mat1;
        double t1, l, rho1, F, k_platte;
    } faelle[] = {
        {MAT_NADELHOLZ, 30, 80, 350, 619.1433264169193, 0.0},
        {MAT_NADELHOLZ, 10, 60, 350, 311.9817000353237, 0.0},
        {MAT_BSH_EC, 30, 80, 385, 633.7133981249829, 0.0},
        {MAT_FASERPLATTE, 10, 60, 700, 818.6252944722548, 0.7},
        {MAT_STAHLBLECH, 2, 52, 0, 0.0, 0.0},
    };
    for (const Fall& f : faelle) {
        STIFT_RESULT r{};
        EXPECT_NEAR(Calc_Klammer(1, 1.8, f.l, 800, 0, f.t1, 60, f.rho1, 350, f.mat1, MAT_NADELHOLZ, 0, C24_VereinfachteFaelle, nullptr,
                                 nullptr, &r),
                    f.F, TOL_VereinfachteFaelle)
            << f.mat1;
        EXPECT_NEAR(r.k_platte, f.k_platte, 1e-12) << f.mat1;
        EXPECT_NEAR(r.Myk, 1106.419330898636, 1e-9);
    }
}

TEST(VereinfachteFaelle, NagelHolzwerkstoff) {
    AnhangZustand anhang(Anhang::Mit);
    // d 4 (√(2 M f d) with M = 6616.50):
    //   C24_VereinfachteFaelle 30 / OSB 22 (f_h,2 33.551631), l 80 (through): P = 0.8 of member 2 with f_h,2,
    //       k = 1 → 0.8·√(2 M 33.551631·4) = 1066.119869
    //   plywood grade 0, 15, ρ 500 (f_h,1 36.286468) / C24_VereinfachteFaelle 60, l 70: P = 0.9 with f_h,1;
    //       Q = max(24.622091, 7 d) = 28, k = 15/28 → 668.201303
    //   C24_VereinfachteFaelle / Kerto-S: P = 0
    struct Fall {
        int mat1, mat2;
        double t1, t2, rho1, rho2, l, F, P;
    } faelle[] = {
        {MAT_NADELHOLZ, MAT_OSB, 30, 22, 350, 600, 80, 1066.1198687646324, 0.8},
        {MAT_SPERRHOLZ, MAT_NADELHOLZ, 15, 60, 500, 350, 70, 668.2013026809955, 0.9},
        {MAT_NADELHOLZ, MAT_KERTO_S, 30, 60, 350, 480, 80, 0.0, 0.0},
    };
    for (const Fall& f : faelle) {
        STIFT_RESULT r{};
        EXPECT_NEAR(Calc_Nagel_Holzwerkstoff(1, 4.0, f.l, 600, 0, 0, 0, f.t1, f.t2, f.rho1, f.rho2, 0, 0, f.mat1, f.mat2,
                                             0, 0, nullptr, nullptr, &r),
                    f.F, TOL_VereinfachteFaelle)
            << f.mat1 << " " << f.mat2;
        EXPECT_EQ(r.k_platte, f.P);
    }
    // The panel factors.
    EXPECT_EQ(K_Platte(MAT_OSB, 0), 0.8);
    EXPECT_EQ(K_Platte(MAT_GIPSKARTON, 0), 1.1);
    EXPECT_EQ(K_Platte(MAT_SPERRHOLZ, 14), 0.9);
    EXPECT_EQ(K_Platte(MAT_SPERRHOLZ, MAT_BENUTZER), 0.9);
    EXPECT_EQ(K_Platte(MAT_SPERRHOLZ, 3), 0.8);
    EXPECT_EQ(K_Platte(MAT_SPANPLATTE, 0), 0.8);
    EXPECT_EQ(K_Platte(MAT_FASERPLATTE, 0), 0.7);
    EXPECT_EQ(K_Platte(MAT_FERMACELL, 0), 0.0);
}

TEST(VereinfachteFaelle, Gipsfaserplatte) {
    AnhangZustand anhang(Anhang::Mit);
    // Case A: gypsum fibreboard 10 mm (f_h,1 = 7·3^−0.7·10^0.9 = 25.769925) over C24_VereinfachteFaelle, nail
    // d 3, l 70: Q = 7 d = 21 → k = 10/21; k' = k · 10/21 · 2.5/3 = 0.188964;
    // 0.7 k' √(2·3131.754913·25.769925·3) = 92.045867.
    STIFT_RESULT r{};
    EXPECT_NEAR(Calc_Stift_Einzelfall_A(3.0, 70, 600, 0, 0, 10, 60, 1100, 350, MAT_FERMACELL, MAT_NADELHOLZ, 0, C24_VereinfachteFaelle, &r),
                92.04586730535608, TOL_VereinfachteFaelle);
    EXPECT_NEAR(r.k_eindring, 0.18896447467876037, 1e-9);
    // Case B: a staple d 1.5, f_u 800 (M 688.729230), f_h,1 41.863367: Q = 7 d = 10.5 →
    // k = 10/10.5; k' = k · 10/10.5 = 0.907029; 2·0.7 k' √(2 M f_h,1 d) = 373.466285.
    EXPECT_NEAR(Calc_Stift_Einzelfall_B(1.5, 70, 800, 0, 10, 60, 1100, 350, MAT_FERMACELL, MAT_NADELHOLZ, 0, C24_VereinfachteFaelle, &r),
                373.466285225669, TOL_VereinfachteFaelle);
    EXPECT_NEAR(r.k_eindring, 0.9070294784580498, 1e-9);
}

TEST(VereinfachteFaelle, Stabduebel) {
    AnhangZustand anhang(Anhang::Mit);
    // Dowel d 6 in C24_VereinfachteFaelle / C24_VereinfachteFaelle, t 40/60, f_u 400: M = 12658.274, f_h 26.978 (pre-drilled),
    // both required thicknesses 1.15 (2 √½ + 2) √(M / (f_h d)) = 34.721 ≤ t: Q = 1,
    // √(2 M f_h d) = 2024.336691.
    STIFT_RESULT r{};
    EXPECT_NEAR(Calc_Stabduebel_Einfach(1, 6.0, 0, 1, 0, 40, 60, 350, 350, MAT_NADELHOLZ, MAT_NADELHOLZ, C24_VereinfachteFaelle, C24_VereinfachteFaelle, 400,
                                        0, 0, nullptr, nullptr, &r),
                2024.3366908463408, TOL_VereinfachteFaelle);
    EXPECT_EQ(r.k_eindring, 1.0);
    // d 12: required 62.480 in both members → Q = min(60, 40)/62.480 = 0.640204,
    // √(2 M f_h d) with M 76745.42: fitted (f_h 25.256) 4366.488097, in a 13 mm hole
    // (f_h 24.969) 4341.607620. t1_erf and t2_erf are raised, never lowered.
    struct Fall {
        int schnitte, passbolzen;
        double F, t2_erf;
    } faelle[] = {
        {1, 1, 4366.488096540475, 62.48012057007297},
        {1, 0, 4341.607619957178, 62.48012057007297},
        // double shear: member 2 needs 1.15·4/√2·√(M / (f_h d)) = 51.760; member 1 still governs
        {2, 1, 4366.488096540475, 51.76022663766083},
    };
    for (const Fall& f : faelle) {
        STIFT_RESULT s{};
        s.t1_erf = 100.0;
        EXPECT_NEAR(Calc_Stabduebel_Einfach(f.schnitte, 12.0, 0, f.passbolzen, 0, 40, 60, 350, 350, MAT_NADELHOLZ,
                                            MAT_NADELHOLZ, C24_VereinfachteFaelle, C24_VereinfachteFaelle, 400, 0, 0, nullptr, nullptr, &s),
                    f.F, TOL_VereinfachteFaelle)
            << f.schnitte << " " << f.passbolzen;
        EXPECT_NEAR(s.k_eindring, 0.6402036301312676, 1e-9);
        EXPECT_EQ(s.t1_erf, 100.0);
        EXPECT_NEAR(s.t2_erf, f.t2_erf, 1e-9);
    }
}

TEST(VereinfachteFaelle, ZugfestigkeitDerKlammer) {
    AnhangZustand anhang(Anhang::Ohne);
    EXPECT_EQ(Fu_Klammer(1.8, VM_KLAMMER), 800.0);
    EXPECT_EQ(Fu_Klammer(1.0, 5), 950.0);
    EXPECT_EQ(Fu_Klammer(1.25, 5), 950.0);
    EXPECT_EQ(Fu_Klammer(1.26, 5), 680.0);
    EXPECT_EQ(Fu_Klammer(1.6, 5), 680.0);
    EXPECT_EQ(Fu_Klammer(1.61, 5), 0.0);
    EXPECT_EQ(Fu_Klammer(0.9, 5), 0.0);
}

} // namespace
