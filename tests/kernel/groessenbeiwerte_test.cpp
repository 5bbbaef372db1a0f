// Size factors, buckling factors, composite sections, cross-section losses and the
// diameter table.
#include "groessenbeiwerte.h"

#include <cmath>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "katalog_laden.h"
#include "mat_lookup.h"
#include "mat_typ.h"
#include "nad_parameter_set.h"
#include "vm_typ.h"

namespace {

constexpr double TOL_Groessenbeiwerte = 1e-12;

TEST(Groessenbeiwerte, KhBrettschichtUndFurnier) {
    AnhangZustand anhang(Anhang::Mit);
    // (600/300)^0.14 = 1.1019 → 1.1; (600/450)^0.14 = 1.041098; 1 < h ≤ 600 only.
    EXPECT_EQ(Calc_kh_Brettschicht(300.0), 1.1);
    EXPECT_NEAR(Calc_kh_Brettschicht(450.0), 1.0410975468013657, TOL_Groessenbeiwerte);
    EXPECT_EQ(Calc_kh_Brettschicht(600.0), 1.0);
    EXPECT_EQ(Calc_kh_Brettschicht(800.0), 1.0);
    EXPECT_EQ(Calc_kh_Brettschicht(0.5), 1.0);
    EXPECT_EQ(Calc_kh_Brettschicht(1.0), 1.0);
    // (300/100)^0.12 = 1.140918; (300/10)^0.15 = 1.666 → 1.2; no lower bound beyond h > 1.
    EXPECT_NEAR(Calc_kh_Furnier(100.0, 0.12), 1.1409183116147532, TOL_Groessenbeiwerte);
    EXPECT_EQ(Calc_kh_Furnier(10.0, 0.15), 1.2);
    EXPECT_NEAR(Calc_kh_Furnier(400.0, 0.12), 0.9660672321483612, TOL_Groessenbeiwerte);
    EXPECT_EQ(Calc_kh_Furnier(1.0, 0.12), 1.0);
}

TEST(Groessenbeiwerte, KhNachWerkstoff) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        int mat, guete;
        double h, kh;
    } faelle[] = {
        // C24 (ρk 350): (150/h)^0.2 ≤ 1.3 for 1 < h ≤ 150
        {MAT_NADELHOLZ, 5, 100, 1.0844717711976986},  // 1.5^0.2
        {MAT_NADELHOLZ, 5, 50, 1.2457309396155174},   // 3^0.2
        {MAT_NADELHOLZ, 5, 20, 1.3},                  // 7.5^0.2 = 1.496 → 1.3
        {MAT_NADELHOLZ, 5, 150, 1.0},
        {MAT_NADELHOLZ, 5, 150.1, 1.0},
        {MAT_BSP, 0, 100, 1.0844717711976986},        // CLT: the density of C24
        {MAT_NADELHOLZ, 999, 100, 1.0},               // a grade without density
        {MAT_BSH_EC, 2, 300, 1.1},
        {MAT_BSH_DIN, 0, 450, 1.0410975468013657},
        {MAT_KERTO_S, 0, 100, 1.1409183116147532},    // 3^0.12
        {MAT_KERTO_Q, 0, 1, 1.0},
        {MAT_STEICO_LVL, 0, 100, 1.1791476456813665}, // 3^0.15
        {MAT_STEICO_GURT_LVL, 0, 100, 1.1791476456813665},
        {MAT_BAUBUCHE_GL75, 0, 300, 1.0717734625362931},  // (600/300)^0.1
        {MAT_BAUBUCHE_PLATTE, 0, 400, 0.9660672321483612},  // (300/400)^0.12, below 1
        {MAT_BAUBUCHE_PLATTE, 0, 299.9, 1.0},
        {MAT_BAUBUCHE_PLATTE, 0, 1000, 1.0},
        {MAT_OSB, 0, 20, 1.0},
    };
    for (const Fall& f : faelle) EXPECT_NEAR(Calc_kh_Material(f.mat, f.guete, f.h), f.kh, TOL_Groessenbeiwerte) << f.mat << " " << f.h;
}

TEST(Groessenbeiwerte, KhVollholzUeber700) {
    AnhangZustand anhang(Anhang::Mit);
    // The heaviest hardwood grade has ρk above 700 kg/m³: no size factor at any depth.
    int guete = 0;
    double rho = 0.0, r = 0.0;
    for (int g = 0; g < 40; ++g)
        if (Mat_Rhok(MAT_LAUBHOLZ, g, 100.0, &r, nullptr) && r > rho) {
            rho = r;
            guete = g;
        }
    ASSERT_GT(rho, 700.0);
    EXPECT_EQ(Calc_kh_Material(MAT_LAUBHOLZ, guete, 50.0), 1.0);
}

TEST(Groessenbeiwerte, KcKnicken) {
    AnhangZustand anhang(Anhang::Ohne);
    // E_0.05 7400, f_c,0,k 21, β_c 0.2, l_ef 3000, h 100: i = 28.9, λ = 103.806228,
    // λ_rel = λ/π·√(21/7400) = 1.760222, k = 0.5 (1 + 0.2·1.460222 + 3.098380) = 2.195212,
    // k_c = 1 / (2.195212 + √(2.195212² − 1.760222²)) = 0.285151.
    double i = 0, lambda = 0, rel = 0, k = 0;
    EXPECT_NEAR(Calc_kc_Knicken(7400, 21, 0.2, 3000, 100, &i, &lambda, &rel, &k), 0.2851505510685806, 1e-9);
    EXPECT_NEAR(i, 28.9, TOL_Groessenbeiwerte);
    EXPECT_NEAR(lambda, 103.80622837370242, 1e-9);
    EXPECT_NEAR(rel, 1.7602215220800785, 1e-9);
    EXPECT_NEAR(k, 2.195212055604962, 1e-9);
    // λ_rel 0.0587 below 0.3: the formula gives 1.0509, capped at 1.
    EXPECT_EQ(Calc_kc_Knicken(7400, 21, 0.2, 100, 100, nullptr, nullptr, &rel, nullptr), 1.0);
    EXPECT_NEAR(rel, 0.05867405073600262, 1e-12);
}

TEST(Groessenbeiwerte, KcNachWerkstoff) {
    AnhangZustand anhang(Anhang::Ohne);
    // C24 as the material tables give it: E_0.05 = 2/3 · 11000 = 7333.33 N/mm²,
    // f_c,0,k = 21 N/mm², β_c 0.2; l_ef 3000, h 100: λ = 103.806228,
    // λ_rel = λ/π·√(21/7333.33) = 1.768204, k = 0.5 (1 + 0.2·1.468204 + 3.126547) = 2.210094,
    // k_c = 0.282807. The strengths' unit (kN/m²) cancels in f_c / E.
    double rel = 0;
    EXPECT_NEAR(Calc_kc_Material(MAT_NADELHOLZ, 5, 3000, 100, 100, nullptr, nullptr, &rel, nullptr),
                0.28280720635156364, 1e-9);
    EXPECT_NEAR(rel, 1.768204427080359, 1e-9);
    // Glulam GL24h takes β_c 0.1: E_0.05 9583.33, f_c 24.
    EXPECT_NEAR(Calc_kc_Material(MAT_BSH_EC, 2, 3000, 100, 100, nullptr, nullptr, nullptr, nullptr),
                Calc_kc_Knicken(9583.333333333334, 24.0, 0.1, 3000, 100, nullptr, nullptr, nullptr, nullptr), 1e-12);
    // OSB: modulus of loading kind 2 (E_0.05 3230), strength of kind 5 (f_c 12.7).
    EXPECT_NEAR(Calc_kc_Material(MAT_OSB, 0, 1000, 100, 15, nullptr, nullptr, nullptr, nullptr),
                Calc_kc_Knicken(3230.0, 12.7, 0.1, 1000, 100, nullptr, nullptr, nullptr, nullptr), 1e-12);
    // A type outside the table (Kerto-S) gives 0 and writes nothing.
    double i = -1, lambda = -1, k = -1;
    rel = -1;
    EXPECT_EQ(Calc_kc_Material(MAT_KERTO_S, 0, 3000, 100, 100, &i, &lambda, &rel, &k), 0.0);
    EXPECT_EQ(Calc_kc_Material(MAT_NADELHOLZ, 999, 3000, 100, 100, &i, &lambda, &rel, &k), 0.0);
    EXPECT_EQ(i, -1.0);
    EXPECT_EQ(rel, -1.0);
    EXPECT_EQ(k, -1.0);
}

TEST(Groessenbeiwerte, KcritKippen) {
    AnhangZustand anhang(Anhang::Mit);
    // b 100, h 400 (1 × 4 after scaling): W = 16/6, I_z = 4/12, β(4) = 0.281,
    // I_tor = 1.124; E 11000, G 690, f_m 24:
    //   l_ef 30:   σ = 66.22, λ = 0.602 → 1
    //   l_ef 100:  σ = 19.867, λ = 1.099 → 1.56 − 0.75·1.099 = 0.735663
    //   l_ef 3000: σ = 0.6622, λ = 6.0201 → 1/λ² = 0.027593
    EXPECT_EQ(Calc_kcrit_Kippen(0, 100, 400, 30, 24, 11000, 690), 1.0);
    EXPECT_NEAR(Calc_kcrit_Kippen(0, 100, 400, 100, 24, 11000, 690), 0.7356633558219969, 1e-9);
    EXPECT_NEAR(Calc_kcrit_Kippen(0, 400, 100, 3000, 24, 11000, 690), 0.027592564104186344, 1e-9);
    // Ratio 2.5 interpolates β = 0.246; a square takes 0.14.
    EXPECT_NEAR(Calc_kcrit_Kippen(0, 100, 250, 3000, 24, 11000, 690), 0.04130726458555206, 1e-9);
    EXPECT_NEAR(Calc_kcrit_Kippen(0, 200, 200, 3000, 24, 11000, 690), 0.15580913089382625, 1e-9);
    EXPECT_EQ(Calc_kcrit_Kippen(0, 0, 200, 3000, 24, 11000, 690), 0.0);
    // With the flag the store's factor on E·G (1.4): σ × √1.4.
    NAD_EC5_PARAMS* ec5 = NAD_Get_EC5();
    const double alt = ec5->glulam_slenderness_factor;
    ec5->glulam_slenderness_factor = 1.4;
    EXPECT_NEAR(Calc_kcrit_Kippen(1, 100, 400, 3000, 24, 11000, 690), 0.032647962132131385, 1e-9);
    EXPECT_NEAR(Calc_kcrit_Kippen(0, 100, 400, 3000, 24, 11000, 690), 0.027592564104186344, 1e-9);
    ec5->glulam_slenderness_factor = alt;
}

TEST(Groessenbeiwerte, Teilflaechen) {
    AnhangZustand anhang(Anhang::Ohne);
    // Two strips 0..10 and 10..20 of area 100 each with n = 2 (counted with n − 1):
    // a rectangle of 10 × 20: A 200, S 2000, z 10, I = 10·20³/12 = 6666.67.
    double I = 0, z = 0, S = 0, A = 0;
    Add_Teilflaeche(&I, &z, &S, &A, 0, 10, 100, 2);
    EXPECT_NEAR(I, 100.0 * 100.0 / 12.0, 1e-9);
    EXPECT_NEAR(z, 5.0, TOL_Groessenbeiwerte);
    Add_Teilflaeche(&I, &z, &S, &A, 10, 20, 100, 2);
    EXPECT_NEAR(A, 200.0, TOL_Groessenbeiwerte);
    EXPECT_NEAR(S, 2000.0, TOL_Groessenbeiwerte);
    EXPECT_NEAR(z, 10.0, TOL_Groessenbeiwerte);
    EXPECT_NEAR(I, 10.0 * 8000.0 / 12.0, 1e-9);
    // n = 1 adds nothing.
    Add_Teilflaeche(&I, &z, &S, &A, 30, 40, 100, 1);
    EXPECT_NEAR(A, 200.0, TOL_Groessenbeiwerte);
    EXPECT_NEAR(S, 2000.0, TOL_Groessenbeiwerte);
    EXPECT_NEAR(z, 10.0, TOL_Groessenbeiwerte);
    EXPECT_NEAR(I, 10.0 * 8000.0 / 12.0, 1e-9);
    // Null pointers read as 0 and stay unwritten.
    double z_neu = 0;
    Add_Teilflaeche(nullptr, &z_neu, nullptr, nullptr, 0, 10, 100, 2);
    EXPECT_NEAR(z_neu, 5.0, TOL_Groessenbeiwerte);
}

TEST(Groessenbeiwerte, Querschnittsschwaechung) {
    Duebelkataloge_Laden();
    struct Fall {
        Anhang anhang;
        int vm_typ;
        double d;
        int katalog, vorgebohrt, passbolzen;
        double flaeche;
    } faelle[] = {
        // t = 60; nails and screws only pre-drilled or above 6 mm, 0.9 d t without annex
        {Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 0.0},
        {Anhang::Mit, VM_NAGEL, 4, 0, 1, 0, 240.0},
        {Anhang::Ohne, VM_SCHRAUBE_1A, 4, 0, 1, 0, 216.0},
        {Anhang::Mit, VM_SPAX_BENUTZER, 6.5, 0, 0, 0, 390.0},
        {Anhang::Ohne, VM_SIMPSON_CSA, 6.5, 0, 0, 0, 351.0},
        // staple only above 6 mm: 2 d t, 2 d · 0.9 t
        {Anhang::Mit, VM_KLAMMER, 6.5, 0, 1, 0, 780.0},
        {Anhang::Ohne, VM_KLAMMER, 6.5, 0, 0, 0, 702.0},
        {Anhang::Mit, VM_KLAMMER, 2.0, 0, 1, 0, 0.0},
        // dowel d t; bolt (d + 1) t, fitted d t
        {Anhang::Ohne, VM_STABDUEBEL, 12, 0, 0, 0, 720.0},
        {Anhang::Ohne, VM_BOLZEN, 12, 0, 0, 0, 780.0},
        {Anhang::Ohne, VM_BOLZEN, 12, 0, 0, 1, 720.0},
        // connectors with the 12 mm bolt (list entry 3): A1 65 (F 975, h_e 15):
        // 975 + 13·(60 − 15); B1 the same entry values; C1 62 (F 192): 192 + 13·60
        {Anhang::Mit, VM_RINGDUEBEL_A1, 65, 0, 0, 0, 1560.0},
        {Anhang::Mit, VM_RINGDUEBEL_A1, 65, 0, 0, 1, 1515.0},
        {Anhang::Mit, VM_SCHDUEBEL_B1, 65, 0, 0, 0, 1560.0},
        {Anhang::Mit, VM_SCHDUEBEL_C1, 62, 1, 0, 0, 972.0},
        {Anhang::Mit, VM_SCHDUEBEL_C2, 62, 1, 0, 0, 341.0 + 780.0},
        {Anhang::Mit, -1, 12, 0, 1, 1, 0.0},
        {Anhang::Mit, 47, 12, 0, 1, 1, 0.0},
    };
    for (const Fall& f : faelle) {
        AnhangZustand anhang(f.anhang);
        EXPECT_NEAR(Calc_Querschnittsschwaechung(f.vm_typ, f.d, f.katalog, 3, f.vorgebohrt, f.passbolzen, 60.0),
                    f.flaeche, 1e-9)
            << f.vm_typ << " " << f.d;
    }
}

TEST(Groessenbeiwerte, QuerschnittsschwaechungNachKatalog) {
    Duebelkataloge_Laden();
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        int vm_typ, katalog, vorgebohrt, passbolzen;
        double flaeche, loch;
    } faelle[] = {
        {VM_STABDUEBEL, 3, 0, 0, 720.0, 12.0},        // t·D with D 12 (list entry 3)
        {VM_BOLZEN, 3, 0, 0, 780.0, 13.0},            // t (D + 1)
        {VM_BOLZEN, 3, 0, 1, 720.0, 12.0},
        {VM_SCHDUEBEL_B1, 0, 0, 0, 1440.0, 24.0},     // t·d3 (24)
        {VM_SCHDUEBEL_C2, 1, 0, 0, 780.0, 37.5},      // t (12 + 1), hole (62 + 13)/2
        {VM_RINGDUEBEL_A1, 0, 0, 0, 0.0, 65.0},       // no rule: 0, hole D
    };
    for (const Fall& f : faelle) {
        double loch = -1;
        EXPECT_NEAR(Calc_Querschnittsschwaechung_Katalog(f.vm_typ, f.katalog, 3, f.vorgebohrt, f.passbolzen, 60.0,
                                                         &loch),
                    f.flaeche, 1e-9)
            << f.vm_typ;
        EXPECT_NEAR(loch, f.loch, 1e-9) << f.vm_typ;
    }
    EXPECT_NEAR(Calc_Querschnittsschwaechung_Katalog(VM_BOLZEN, 3, 3, 0, 0, 60.0, nullptr), 780.0, 1e-9);
}

TEST(Groessenbeiwerte, Tabellendurchmesser) {
    AnhangZustand anhang(Anhang::Ohne);
    const double d[] = {4, 4.5, 5, 6, 7, 8, 10, 12, 14};
    const double spalte1[] = {3, 3.5, 3.5, 4, 5, 6, 7, 8, 9};
    const double spalte0[] = {2.5, 2.5, 3, 4, 4, 5, 6, 7, 8};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Tabellendurchmesser(1, d[i]), spalte1[i]) << d[i];
        EXPECT_EQ(Tabellendurchmesser(0, d[i]), spalte0[i]) << d[i];
        EXPECT_EQ(Tabellendurchmesser(2, d[i] + 0.05), spalte0[i]) << d[i];
    }
    EXPECT_EQ(Tabellendurchmesser(1, 4.05), 3.0);
    EXPECT_EQ(Tabellendurchmesser(0, 9.0), -1.0);
    EXPECT_EQ(Tabellendurchmesser(1, 4.2), -1.0);
}

} // namespace
