// Design factor helpers against values computed by hand (derivations beside them).
#include "holz_bemessung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "holz_gueten.h"
#include "mat_typ.h"
#include "vm_typ.h"
#include "ec5_zustand.h"

namespace {

constexpr double kEps = 1e-9;

// Grade index of a named grade in the table of the current annex state.
int Guete(MAT_TYP typ, const char* name) {
    int n = 0;
    const HOLZ_GUETE* t = Holz_Gueten_Tabelle(typ, &n);
    for (int i = 0; i < n; ++i)
        if (std::strcmp(t[i].name, name) == 0) return i;
    ADD_FAILURE() << "grade " << name << " missing";
    return 0;
}

// K_ser of a fastener in C24 (member 1, 40 mm) and member 2 (C24 unless given).
double Kser_C24(int art, int vorgebohrt, double d, int mat2 = MAT_NADELHOLZ) {
    const int c24 = Guete(MAT_NADELHOLZ, "C24");
    return Kser_VM(art, vorgebohrt, d, MAT_NADELHOLZ, c24, 40.0, mat2, c24, 40.0, nullptr);
}

} // namespace

// K_ser from ρ_k = 350 kg/m³ (C24 on both sides).
TEST(HolzBemessung, VerschiebungsmodulOhneAnhang) {
    AnhangZustand teil(Anhang::Ohne);
    // Nail, not pre-drilled, d = 6: 350^1.5 · 6^0.8 / 25 = 6547.900 · 4.192963 / 25 = 1098.204
    EXPECT_NEAR(Kser_C24(0, 0, 6.0), 1098.2040934324448, 1e-9);
    // Steel sheet as member 2: ρ of the timber alone, result doubled: 2196.408
    EXPECT_NEAR(Kser_C24(0, 0, 6.0, MAT_STAHLBLECH), 2196.4081868648896, 1e-9);
    // Aluminium as member 1: the same, from member 2's density.
    EXPECT_NEAR(Kser_VM(0, 0, 6.0, MAT_ALUMINIUMBLECH, 0, 5.0, MAT_NADELHOLZ,
                        Guete(MAT_NADELHOLZ, "C24"), 40.0, nullptr),
                2196.4081868648896, 1e-9);
    // Pre-drilled nail, a special nail and a bolt, d = 6: 350^1.5 · 6 / 20 = 1964.370
    EXPECT_NEAR(Kser_C24(0, 1, 6.0), 1964.3701280563193, 1e-9);
    EXPECT_NEAR(Kser_C24(20, 1, 6.0), 1964.3701280563193, 1e-9);
    EXPECT_NEAR(Kser_C24(30, 0, 6.0), 1964.3701280563193, 1e-9);
    EXPECT_NEAR(Kser_C24(44, 0, 6.0), 1964.3701280563193, 1e-9);
    // Simpson nail, not pre-drilled: the nail formula.
    EXPECT_NEAR(Kser_C24(46, 0, 6.0), 1098.2040934324448, 1e-9);
    // Staple d = 2: 2 · 350^1.5 · 2^0.8 / 60 = 380.019
    EXPECT_NEAR(Kser_C24(1, 0, 2.0), 380.0185603336685, 1e-9);
    // Connectors d = 50 (65 for A1): C1 0.3·350·50 = 5250, C10 0.45·350·50 = 7875,
    // A1 0.6·350·65 = 13650
    EXPECT_NEAR(Kser_C24(26, 0, 50.0), 5250.0, kEps);
    EXPECT_NEAR(Kser_C24(32, 0, 50.0), 5250.0, kEps);
    EXPECT_NEAR(Kser_C24(33, 0, 50.0), 7875.0, kEps);
    EXPECT_NEAR(Kser_C24(25, 0, 65.0), 13650.0, kEps);
    EXPECT_EQ(Kser_C24(-1, 0, 6.0), 0.0);
    EXPECT_EQ(Kser_C24(-2, 1, 6.0), 0.0);
}

// With an annex ρ_m = 1.2 · 350 = 420 and the divisors of EN 1995-1-1 Table 7.1.
TEST(HolzBemessung, VerschiebungsmodulMitAnhang) {
    AnhangZustand teil(Anhang::Mit);
    // Nail d = 6: 420^1.5 · 6^0.8 / 30 = 8607.439 · 4.192963 / 30 = 1203.022
    EXPECT_NEAR(Kser_C24(0, 0, 6.0), 1203.0223094349224, 1e-9);
    // Bolt d = 12: 420^1.5 · 12 / 23 = 4490.838; with a steel plate twice that
    EXPECT_NEAR(Kser_C24(30, 0, 12.0), 4490.837553081424, 1e-9);
    EXPECT_NEAR(Kser_C24(29, 0, 12.0, MAT_STAHLBLECH), 2 * 4490.837553081424, 1e-9);
    // Staple d = 2: 2 · 420^1.5 · 2^0.8 / 80 = 374.661
    EXPECT_NEAR(Kser_C24(1, 0, 2.0), 374.66052797769873, 1e-9);
    // C5 0.375·420·50 = 7875, C11 0.5·420·50 = 10500, B1 0.5·420·65 = 13650
    EXPECT_NEAR(Kser_C24(27, 0, 50.0), 7875.0, kEps);
    EXPECT_NEAR(Kser_C24(28, 0, 50.0), 10500.0, kEps);
    EXPECT_NEAR(Kser_C24(31, 0, 65.0), 13650.0, kEps);
}

TEST(HolzBemessung, Kc90UndKleineFaktoren) {
    struct { int mat; double l, h; int flag; double soll; } faelle[] = {
        {MAT_NADELHOLZ, 200.0, 100.0, 0, 1.25},     // l = 2h exactly
        {MAT_NADELHOLZ, 199.99, 100.0, 0, 1.0},     // just below 2h
        {MAT_LAUBHOLZ, 400.0, 100.0, 0, 1.0},
        {MAT_BSH_EC, 200.0, 100.0, 0, 1.5},
        {MAT_BSH_DIN, 150.0, 100.0, 0, 1.0},
        {MAT_KERTO_S, 10.0, 44.9, 0, 1.4},
        {MAT_KERTO_Q, 10.0, 45.0, 0, 1.0},
        {MAT_KERTO_Q, 10.0, 40.0, 1, 1.0},
        {MAT_STEICO_LVL, 200.0, 79.0, 0, 1.25},
        {MAT_STEICO_LVL, 200.0, 80.0, 0, 1.0},
        {MAT_BSP, 400.0, 100.0, 0, 1.0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Kc90_Faktor(f.mat, f.l, f.h, f.flag), f.soll) << f.mat << " " << f.l << " " << f.h;
        EXPECT_EQ(Kc90_Faktor2(f.mat, f.l, f.h, f.flag), f.soll) << f.mat;
    }
    EXPECT_DOUBLE_EQ(Faktor_25_30(0, 2.0, 3.0), 150.0);
    EXPECT_DOUBLE_EQ(Faktor_25_30(1, 2.0, 3.0), 180.0);
    EXPECT_EQ(Faktor_25_30(2, 2.0, 3.0), 0.0);
    EXPECT_EQ(Faktor_25_30(-1, 2.0, 3.0), 0.0);

    EXPECT_EQ(Abminderung_d20(0, 25.0, 30.0), 1.0);
    EXPECT_DOUBLE_EQ(Abminderung_d20(1, 25.0, 30.0), 25.0 / 30.0);
    EXPECT_DOUBLE_EQ(Abminderung_d20(1, 10.0, 15.0), 0.5);   // e < 20: r = 20
    EXPECT_DOUBLE_EQ(Abminderung_d20(0, 10.0, 30.0), 0.5);
    EXPECT_EQ(Abminderung_d20(1, 40.0, 30.0), 1.0);
}

// Loading kind and k_fi over every material code.
TEST(HolzBemessung, BeanspruchungUndKfiUeberAlleTypen) {
    for (int mat = -20; mat <= 30; ++mat) {
        int klein = -1, gross = -1;
        if (mat == -11 || (mat >= 7 && mat <= 11) || mat == 18 || mat == 19) klein = gross = 5;
        else if ((mat >= 0 && mat <= 3) || mat == 17) { klein = 6; gross = 7; }
        else if (mat >= 4 && mat <= 6) { klein = 2; gross = 3; }
        EXPECT_EQ(Beanspruchung_Mat(mat, 0.0), klein) << mat;
        EXPECT_EQ(Beanspruchung_Mat(mat, -0.99), klein) << mat;
        EXPECT_EQ(Beanspruchung_Mat(mat, 1.0), gross) << mat;
        EXPECT_EQ(Beanspruchung_Mat(mat, -1.0), gross) << mat;

        double kfi = 1.0;
        if (mat == 0 || mat == 1) kfi = 1.25;
        else if (mat >= 2 && mat <= 11) kfi = 1.15;
        else if ((mat >= -13 && mat <= -11) || (mat >= 17 && mat <= 19)) kfi = 1.1;
        EXPECT_EQ(Kfi_Mat(mat), kfi) << mat;
    }
}

// k_h = (150/h)^0.2 ≤ 1.3 for solid timber and CLT, (600/h)^0.1 ≤ 1.1 for glulam.
TEST(HolzBemessung, Hoehenfaktor) {
    for (int mat : {MAT_NADELHOLZ, MAT_LAUBHOLZ, MAT_BSP}) {
        EXPECT_NEAR(Kh_Mat(mat, 100.0), 1.0844717711976986, 1e-12) << mat;   // 1.5^0.2
        EXPECT_EQ(Kh_Mat(mat, 150.1), 1.0) << mat;
        EXPECT_NEAR(Kh_Mat(mat, 150.0), 1.0, 1e-15) << mat;
        EXPECT_EQ(Kh_Mat(mat, 20.0), 1.3) << mat;   // (150/20)^0.2 = 1.496, limited to 1.3
        EXPECT_EQ(Kh_Mat(mat, 1.0), 1.0) << mat;
    }
    for (int mat : {MAT_BSH_EC, MAT_BSH_DIN}) {
        EXPECT_NEAR(Kh_Mat(mat, 300.0), 1.0717734625362931, 1e-12) << mat;   // 2^0.1
        EXPECT_EQ(Kh_Mat(mat, 100.0), 1.1) << mat;   // 6^0.1 = 1.196, limited to 1.1
        EXPECT_EQ(Kh_Mat(mat, 600.1), 1.0) << mat;
    }
    EXPECT_EQ(Kh_Mat(MAT_OSB, 50.0), 1.0);
    EXPECT_EQ(Kh_Mat(MAT_BAUBUCHE_GL75, 50.0), 1.0);
}

TEST(HolzBemessung, Rissfaktor) {
    {
        AnhangZustand ohne(Anhang::Ohne);
        EXPECT_EQ(Kcr_Mat(MAT_NADELHOLZ, 4.0), 1.0);
        EXPECT_EQ(Kcr_Mat(MAT_OSB, 4.0), 1.0);
    }
    AnhangZustand teil(Anhang::Mit);
    teil.ec5().kcr_solid_glulam = 0.5;
    teil.ec5().kcr_other = 0.8;
    ASSERT_EQ(teil.ec5().kcr_rule, 1);
    for (int mat : {0, 1, 2, 3, -10}) EXPECT_EQ(Kcr_Mat(mat, 4.0), 0.5) << mat;
    for (int mat : {4, 6, 10, 17, -11}) EXPECT_EQ(Kcr_Mat(mat, 4.0), 0.8) << mat;
    // The national rule (switch 2, and 0 of older files): 2.0/f_v,k, 2.5/f_v,k, 0.67.
    for (int regel : {2, 0}) {
        teil.ec5().kcr_rule = regel;
        EXPECT_DOUBLE_EQ(Kcr_Mat(MAT_NADELHOLZ, 4.0), 0.5) << regel;
        EXPECT_DOUBLE_EQ(Kcr_Mat(MAT_BSH_EC, 3.5), 2.5 / 3.5) << regel;
        EXPECT_DOUBLE_EQ(Kcr_Mat(MAT_BSH_DIN, 2.5), 1.0) << regel;
        EXPECT_EQ(Kcr_Mat(MAT_LAUBHOLZ, 4.0), 0.67) << regel;
        EXPECT_EQ(Kcr_Mat(MAT_BSP, 4.0), 1.0) << regel;
        EXPECT_EQ(Kcr_Mat(MAT_OSB, 4.0), 1.0) << regel;
        EXPECT_EQ(Kcr_Mat(MAT_NADELHOLZ, 0.0), 0.0) << regel;   // no shear strength
    }
}

// C24 of EN 338:2016 (with an annex): f_m 24, f_t,0 14.5, f_c,0 21, f_v 4.0 N/mm².
TEST(HolzBemessung, BemessungsfestigkeitenMitAnhang) {
    AnhangZustand teil(Anhang::Mit);
    const int c24 = Guete(MAT_NADELHOLZ, "C24");
    ASSERT_EQ(Holz_Guete(MAT_NADELHOLZ, c24)->f_t_0_k, 14.5);
    double kh = 0.0;
    // h = 100, b = 80: k_h = 1.5^0.2 = 1.08447; f_m,d = 24 · 1.08447 · 0.8 / 1.3 = 16.0168
    EXPECT_NEAR(Fmd_Mat(MAT_NADELHOLZ, c24, 6, 100.0, 80.0, 0.8, 1.3, &kh), 16.01681385153524, 1e-9);
    EXPECT_NEAR(kh, 1.0844717711976986, 1e-12);
    // f_t,d = 14.5 · 1.08447 · 0.8 / 1.3 = 9.67683
    EXPECT_NEAR(Ftd_Mat(7, 9, MAT_NADELHOLZ, c24, 6, 100.0, 80.0, 0.8, 1.3, &kh), 9.67682503530254, 1e-9);
    // Without the k_h pointer no size factor: 24 · 0.8 / 1.3
    EXPECT_NEAR(Fmd_Mat(MAT_NADELHOLZ, c24, 6, 100.0, 80.0, 0.8, 1.3, nullptr), 24 * 0.8 / 1.3, 1e-9);
    // f_c,d = 21 · 0.9 / 1.3 = 14.5385
    EXPECT_NEAR(Fcd_Mat(MAT_NADELHOLZ, c24, 1, 0, 200.0, 0.9, 1.3), 21 * 0.9 / 1.3, 1e-9);
    // Shear, flag clear: 4.0 · 0.67 · 0.8 / 1.3; flag set: 4.0 · 0.8 / 1.3
    EXPECT_NEAR(Fvd_Mat(MAT_NADELHOLZ, c24, 6, 200.0, 0.8, 1.3), 4.0 * 0.67 * 0.8 / 1.3, 1e-9);
    teil.ec5().national = 1;
    EXPECT_NEAR(Fvd_Mat(MAT_NADELHOLZ, c24, 6, 200.0, 0.8, 1.3), 4.0 * 0.8 / 1.3, 1e-9);
    // Glulam GL24h (f_v,k 3.5) under national rules: 3.5 · 0.8 / 1.3
    const int gl24h = Guete(MAT_BSH_EC, "GL24h");
    EXPECT_NEAR(Fvd_Mat(MAT_BSH_EC, gl24h, 6, 200.0, 0.8, 1.3), 3.5 * 0.8 / 1.3, 1e-9);
    teil.ec5().national = 0;
    EXPECT_NEAR(Fvd_Mat(MAT_BSH_EC, gl24h, 6, 200.0, 0.8, 1.3), 3.5 * 0.67 * 0.8 / 1.3, 1e-9);
}

// Without an annex the other softwood table applies: C24 f_v = 2.0, f_t,0 = 14.
TEST(HolzBemessung, BemessungsfestigkeitenOhneAnhang) {
    AnhangZustand teil(Anhang::Ohne);
    const int c24 = Guete(MAT_NADELHOLZ, "C24");
    EXPECT_NEAR(Fvd_Mat(MAT_NADELHOLZ, c24, 6, 200.0, 0.8, 1.3), 2.0 * 0.8 / 1.3, 1e-9);
    // Tension at a connection, reduced without an annex: 14 · 2/3 = 9.3333 N/mm²
    EXPECT_NEAR(Ftk_Anschluss(30, 0, MAT_NADELHOLZ, c24, 6, 200.0, 200.0, nullptr), 14.0 / 1.5, 1e-9);
    EXPECT_NEAR(Ftk_Anschluss(1, 0, MAT_NADELHOLZ, c24, 6, 200.0, 200.0, nullptr), 14.0 * 0.4, 1e-9);
}

// The tension reduction r of a connection: 1 while the annex switches NA.8.1.6 off.
TEST(HolzBemessung, ZugfestigkeitAmAnschluss) {
    AnhangZustand teil(Anhang::Mit);
    const int c24 = Guete(MAT_NADELHOLZ, "C24");
    auto ftk = [&](int art, int flag) {
        return Ftk_Anschluss(art, flag, MAT_NADELHOLZ, c24, 6, 200.0, 200.0, nullptr);
    };
    ASSERT_EQ(teil.ec5().na_8_1_6, 0);
    for (int art : {0, 1, 5, 29, 30, -1}) EXPECT_DOUBLE_EQ(ftk(art, 1), 14.5) << art;

    teil.ec5().na_8_1_6 = 1;
    struct { int art; int flag; double r; } faelle[] = {
        {1, 0, 0.4},  {29, 0, 0.4},  {0, 1, 0.4},  {20, 1, 0.4},  {45, 1, 0.4},
        {0, 0, 1 / 1.5}, {20, 0, 1 / 1.5}, {5, 1, 1 / 1.5}, {30, 1, 1 / 1.5}, {25, 1, 1 / 1.5},
        {43, 1, 1 / 1.5}, {-2, 1, 1 / 1.5},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(ftk(f.art, f.flag), 14.5 * f.r, 1e-12) << f.art << " " << f.flag;
        EXPECT_NEAR(Ftd_Anschluss(f.art, f.flag, MAT_NADELHOLZ, c24, 6, 200.0, 200.0, 0.9, 1.3, nullptr),
                    14.5 * f.r * 0.9 / 1.3, 1e-12) << f.art;
    }
}

// Residual section of 200 × 300 mm charred 30 mm deep, in metres (p/A in 1/m).
TEST(HolzBemessung, BrandRestquerschnitt) {
    // Four sides: A = 0.14 · 0.24 = 0.0336, p = 2·0.14 + 2·0.24 = 0.76 → 1 − 0.76/7.56
    EXPECT_NEAR(Brand_Restquerschnitt_Faktor(0, 0.03, 0.2, 0.3), 0.8994708994708994, 1e-12);
    // Types 1 and 3: A = 0.14 · 0.27 = 0.0378, p = 0.14 + 2·0.27 = 0.68 → 1 − 0.68/8.505
    EXPECT_NEAR(Brand_Restquerschnitt_Faktor(1, 0.03, 0.2, 0.3), 0.9200470311581422, 1e-12);
    EXPECT_NEAR(Brand_Restquerschnitt_Faktor(3, 0.03, 0.2, 0.3), 0.9200470311581422, 1e-12);
    // Types 2 and 4: A = 0.17 · 0.24 = 0.0408, p = 0.24 + 2·0.17 = 0.58 → 1 − 0.58/9.18
    EXPECT_NEAR(Brand_Restquerschnitt_Faktor(2, 0.03, 0.2, 0.3), 0.9368191721132898, 1e-12);
    EXPECT_NEAR(Brand_Restquerschnitt_Faktor(4, 0.03, 0.2, 0.3), 0.9368191721132898, 1e-12);
    EXPECT_EQ(Brand_Restquerschnitt_Faktor(5, 0.03, 0.2, 0.3), 1.0);
    // Nothing left: 2a ≥ b, and a section charred through in both directions.
    EXPECT_EQ(Brand_Restquerschnitt_Faktor(0, 0.1, 0.2, 0.3), 0.001);
    EXPECT_EQ(Brand_Restquerschnitt_Faktor(0, 0.2, 0.2, 0.3), 0.001);
    EXPECT_EQ(Brand_Restquerschnitt_Faktor(2, 0.2, 0.2, 0.3), 0.001);
}

// d_ef = 7·k0 + char depth, β = 0.65 mm/min, k2 = 1, k3 = 2.
TEST(HolzBemessung, Abbrandtiefe) {
    // Unprotected, t = 30: 7 + 0.65·30 = 26.5; t = 10: 7·10/20 + 6.5 = 10
    EXPECT_NEAR(Brand_Abbrandtiefe(0.65, 30.0, 0.0, 0.0, 1.0, 2.0), 26.5, 1e-12);
    EXPECT_NEAR(Brand_Abbrandtiefe(0.65, 10.0, 0.0, 0.0, 1.0, 2.0), 10.0, 1e-12);
    // Protection failing when charring starts (t_ch = t_f = 25), t = 15: 7·15/25 + 25 = 29.2
    EXPECT_NEAR(Brand_Abbrandtiefe(0.65, 15.0, 25.0, 25.0, 1.0, 2.0), 29.2, 1e-12);
    // t_ch = 20, t_f = 40, t = 60: 7 + 0.65·20 + (25 − 13)/2 = 26
    EXPECT_NEAR(Brand_Abbrandtiefe(0.65, 60.0, 40.0, 20.0, 1.0, 2.0), 26.0, 1e-12);
    // t_ch = 40, t_f = 50, t = 30: 7·30/40 + 6.5 + (25 − 6.5)/2 = 5.25 + 6.5 + 9.25 = 21
    EXPECT_NEAR(Brand_Abbrandtiefe(0.65, 30.0, 50.0, 40.0, 1.0, 2.0), 21.0, 1e-12);
}

// One hole in a metal plate for its spacings, its bearing and its net section, the
// largest it may get: a bolt that is not a fitted bolt d0 = d + max(2 mm, 0.1 d) (EN
// 1995-1-1 10.4.3(2)); fitted bolts and dowels tight in d; nails and screws d + 1. EN
// 1993-1-8 Table 3.3 minima p1 = 2.2 d0, e1 = e2 = 1.2 d0, p2 = 2.4 d0.
TEST(HolzBemessung, StahlblechLochUndMindestabstaende) {
    struct Fall {
        const char* was;
        int vm;
        double d;
        int passbolzen;
        double d0;
    } const faelle[] = {
        {"M12", VM_BOLZEN, 12.0, 0, 14.0},       // 12 + max(2, 1.2); was 13
        {"M16", VM_BOLZEN, 16.0, 0, 18.0},       // 16 + max(2, 1.6); was 17
        {"M20", VM_BOLZEN, 20.0, 0, 22.0},       // 20 + max(2, 2.0); was 21
        {"M30", VM_BOLZEN, 30.0, 0, 33.0},       // 30 + max(2, 3.0); was 31
        {"fitted M20", VM_BOLZEN, 20.0, 1, 20.0},
        {"dowel 20", VM_STABDUEBEL, 20.0, 0, 20.0},  // was 21
        {"nail 4", VM_NAGEL, 4.0, 0, 5.0},           // the net section took 4
        {"screw 6", VM_SCHRAUBE_1A, 6.0, 0, 7.0},    // the net section took 6
    };
    for (const Fall& f : faelle) {
        EXPECT_NEAR(Blech_Lochdurchmesser(f.vm, f.passbolzen, f.d), f.d0, 1e-12) << f.was;
        double p1 = 0, e1 = 0, e2 = 0, p2 = 0;
        Stahlblech_Mindestabstaende(f.vm, f.d, f.passbolzen, &p1, &e1, &e2, &p2);
        EXPECT_NEAR(p1, 2.2 * f.d0, 1e-12) << f.was;
        EXPECT_NEAR(e1, 1.2 * f.d0, 1e-12) << f.was;
        EXPECT_NEAR(e2, 1.2 * f.d0, 1e-12) << f.was;
        EXPECT_NEAR(p2, 2.4 * f.d0, 1e-12) << f.was;
        // At these minima d0 cancels (Table 3.4): α_b = min(2.2/3 − 0.25, 1.2/3) = 0.4;
        // k1 = min(2.4·1.4 − 1.7, 1.2·2.8 − 1.7, 2.5) = 1.66, whatever the hole.
        EXPECT_NEAR(Stahlblech_Alpha_b(f.vm, f.d, f.passbolzen), 0.4, 1e-12) << f.was;
        EXPECT_NEAR(Stahlblech_K1(f.vm, f.d, f.passbolzen), 1.66, 1e-12) << f.was;
    }
    Stahlblech_Mindestabstaende(VM_BOLZEN, 12.0, 1, nullptr, nullptr, nullptr, nullptr);

    double k1 = 0, alpha = 0;
    EXPECT_NEAR(Stahlblech_Lochleibung_Kraft(VM_BOLZEN, 12.0, 0, 1000.0, &k1, &alpha), 664.0, 1e-9);
    EXPECT_NEAR(k1, 1.66, 1e-12);
    EXPECT_NEAR(alpha, 0.4, 1e-12);
    // F_b,Rk = 1.66 · 0.4 · 360 · 12 · 10 = 28684.8 N
    k1 = alpha = 0;
    EXPECT_NEAR(Stahlblech_Lochleibung(VM_BOLZEN, 12.0, 360.0, 0, 10.0, 1.0, &k1, &alpha), 28684.8, 1e-6);
    EXPECT_NEAR(k1, 1.66, 1e-12);
    EXPECT_NEAR(Stahlblech_Lochleibung(VM_BOLZEN, 12.0, 360.0, 1, 10.0, 1.0, nullptr, nullptr), 28684.8, 1e-6);
    // S235 plate of 1 mm, M20: 1.66 · 0.4 · 360 · 20 · 1 = 4780.8 N.
    EXPECT_NEAR(Stahlblech_Lochleibung(VM_BOLZEN, 20.0, 360.0, 0, 1.0, 1.0, nullptr, nullptr), 4780.8, 1e-6);
}
