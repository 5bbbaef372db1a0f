// Withdrawal and head pull-through parameters: the load and head classes carried in the
// codes of wood screws and special nails, the annex variants, the diameter tables of the
// screw systems, the panel thickness rule under the head and the washer areas.
#include "ausziehparameter.h"

#include <initializer_list>

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double TOL_Ausziehparameter = 1e-9;

TEST(Ausziehparameter, NagelUndKlammer) {
    {
        AnhangZustand anhang(Anhang::Mit);
        // ρ capped at 500: 20·10⁻⁶ · 500² = 5.
        EXPECT_NEAR(Ausziehparameter_f1k(VM_NAGEL, 0.0, 0, 0, 600.0), 5.0, TOL_Ausziehparameter);
        // Staple: 20·10⁻⁶ · 350² = 2.45; moist (u > 20) × 2/3 = 1.63333; u = 20 is not moist.
        EXPECT_NEAR(Ausziehparameter_f1k(VM_KLAMMER, 30.0, 0, 0, 350.0), 1.6333333333333333, TOL_Ausziehparameter);
        EXPECT_NEAR(Ausziehparameter_f1k(VM_KLAMMER, 20.0, 0, 0, 350.0), 2.45, TOL_Ausziehparameter);
        // u acts on staples only; the pre-drilling flags do not act on nails.
        EXPECT_NEAR(Ausziehparameter_f1k(VM_NAGEL, 30.0, 1, 1, 350.0), 2.45, TOL_Ausziehparameter);
    }
    AnhangZustand anhang(Anhang::Ohne);
    // 18·10⁻⁶ · 500² = 4.5; staple 18·10⁻⁶ · 350² = 2.205, moist × 0.3333333 = 0.7349999265.
    EXPECT_NEAR(Ausziehparameter_f1k(VM_NAGEL, 0.0, 0, 0, 600.0), 4.5, TOL_Ausziehparameter);
    EXPECT_NEAR(Ausziehparameter_f1k(VM_KLAMMER, 30.0, 0, 0, 350.0), 0.7349999265, 1e-12);
    EXPECT_NEAR(Ausziehparameter_f1k(VM_KLAMMER, 20.0, 0, 0, 350.0), 2.205, TOL_Ausziehparameter);
}

TEST(Ausziehparameter, SondernaegelNachTragfaehigkeitsklasse) {
    // Without an annex k·ρ² with k = 30, 40, 50·10⁻⁶ by load class; ρ = 350:
    // 3.675, 4.9, 6.125. Both head-class series (A..C and D..F) carry the same load classes.
    AnhangZustand anhang(Anhang::Ohne);
    struct Fall {
        int vm_typ;
        double erwartet;
    } faelle[] = {
        {16, 3.675}, {17, 3.675}, {18, 3.675}, {19, 4.9}, {20, 4.9}, {21, 4.9}, {22, 6.125}, {23, 6.125}, {24, 6.125},
        {34, 3.675}, {35, 3.675}, {36, 3.675}, {37, 4.9}, {38, 4.9}, {39, 4.9}, {40, 6.125}, {41, 6.125}, {42, 6.125},
    };
    for (const Fall& f : faelle) EXPECT_NEAR(Ausziehparameter_f1k(f.vm_typ, 0.0, 0, 0, 350.0), f.erwartet, TOL_Ausziehparameter) << f.vm_typ;
    // Every other kind gives 0: screws, connectors, dowel, the Simpson nails, negative codes.
    for (int vm : {2, 10, 11, 15, 25, 29, 33, 43, 44, 45, 46, -1, -2, 47})
        EXPECT_EQ(Ausziehparameter_f1k(vm, 0.0, 0, 0, 350.0), 0.0) << vm;
}

TEST(Ausziehparameter, SondernaegelMitAnhang) {
    {
        AnhangZustand anhang(Anhang::Mit);
        // Load class 3 has no value under the plain Eurocode rules.
        EXPECT_EQ(Ausziehparameter_f1k(22, 0.0, 0, 0, 350.0), 0.0);
        EXPECT_EQ(Ausziehparameter_f1k(42, 0.0, 0, 0, 350.0), 0.0);
        EXPECT_NEAR(Ausziehparameter_f1k(19, 0.0, 0, 0, 350.0), 4.9, TOL_Ausziehparameter);
        // Pre-drilled classes 1 and 2: 0.
        EXPECT_EQ(Ausziehparameter_f1k(16, 0.0, 1, 0, 350.0), 0.0);
        EXPECT_EQ(Ausziehparameter_f1k(37, 0.0, 1, 1, 350.0), 0.0);
        // Hole not larger than the core: × 0.7 = 3.675 · 0.7 = 2.5725.
        EXPECT_NEAR(Ausziehparameter_f1k(16, 0.0, 0, 1, 350.0), 2.5725, TOL_Ausziehparameter);
    }
    {
        AnhangZustand anhang(Anhang::MitNational);
        EXPECT_NEAR(Ausziehparameter_f1k(22, 0.0, 0, 0, 350.0), 6.125, TOL_Ausziehparameter);
        // Class 3 keeps its value when pre-drilled; classes 1 and 2 lose it.
        EXPECT_NEAR(Ausziehparameter_f1k(24, 0.0, 1, 0, 350.0), 6.125, TOL_Ausziehparameter);
        EXPECT_EQ(Ausziehparameter_f1k(21, 0.0, 1, 0, 350.0), 0.0);
        // ρ capped at 500: 50·10⁻⁶ · 500² · 0.7 = 8.75.
        EXPECT_NEAR(Ausziehparameter_f1k(40, 0.0, 0, 1, 700.0), 8.75, TOL_Ausziehparameter);
    }
    AnhangZustand anhang(Anhang::Ohne);
    // Without annex pre-drilling costs nothing; the core-hole factor applies.
    EXPECT_NEAR(Ausziehparameter_f1k(16, 0.0, 1, 0, 350.0), 3.675, TOL_Ausziehparameter);
    EXPECT_NEAR(Ausziehparameter_f1k(16, 0.0, 1, 1, 350.0), 2.5725, TOL_Ausziehparameter);
}

TEST(Ausziehparameter, AssyNachDurchmesser) {
    struct Fall {
        double d, erwartet;
    } faelle[] = {
        {2.98, 10}, {2.99, 12}, {5.0, 12},   {5.001, 12}, {5.0011, 10}, {5.5, 10}, {5.98, 10}, {5.99, 11.5},
        {6.0, 11.5}, {7.001, 11.5}, {7.0011, 10}, {7.98, 10}, {7.99, 11},   {8.0, 11}, {8.001, 11}, {8.0011, 10},
        {10.0, 10},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Ausziehparameter_Assy(f.d), f.erwartet) << "d = " << f.d;
}

TEST(Ausziehparameter, SpaxNachDurchmesser) {
    struct Fall {
        double d, erwartet;
    } faelle[] = {
        {4.0, 14},    {5.999, 14},   {6.0, 12},  {8.001, 12}, {8.0011, 11.5}, {10.0, 11.5}, {10.001, 11.5},
        {10.0011, 11}, {12.0, 11}, {12.001, 11}, {12.0011, 10}, {12.5, 10},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Ausziehparameter_Spax(f.d), f.erwartet) << "d = " << f.d;
}

TEST(Ausziehparameter, Schrauben) {
    {
        AnhangZustand anhang(Anhang::Mit);
        for (int vm : {2, 8, 11, 14, 43, 44}) EXPECT_EQ(Ausziehparameter_Schraube(vm, 0, 0, 400.0, 8.0), 0.0) << vm;
    }
    for (Anhang a : {Anhang::MitNational, Anhang::Ohne}) {
        AnhangZustand anhang(a);
        // Wood screws k·min(ρ, 500)², k = 60, 70, 80·10⁻⁶ by load class: 15, 17.5, 20.
        EXPECT_NEAR(Ausziehparameter_Schraube(2, 1, 0, 600.0, 8.0), 15.0, TOL_Ausziehparameter);
        EXPECT_NEAR(Ausziehparameter_Schraube(4, 0, 0, 600.0, 8.0), 15.0, TOL_Ausziehparameter);
        EXPECT_NEAR(Ausziehparameter_Schraube(6, 0, 0, 600.0, 8.0), 17.5, TOL_Ausziehparameter);
        EXPECT_NEAR(Ausziehparameter_Schraube(10, 0, 0, 600.0, 8.0), 20.0, TOL_Ausziehparameter);
        // SPAX by the diameter table.
        EXPECT_EQ(Ausziehparameter_Schraube(11, 0, 0, 600.0, 6.0), 12.0);
        EXPECT_EQ(Ausziehparameter_Schraube(44, 0, 0, 600.0, 10.0), 11.5);
        // Others: 0.
        EXPECT_EQ(Ausziehparameter_Schraube(VM_NAGEL, 0, 0, 600.0, 6.0), 0.0);
        EXPECT_EQ(Ausziehparameter_Schraube(16, 0, 0, 600.0, 6.0), 0.0);
        EXPECT_EQ(Ausziehparameter_Schraube(VM_BOLZEN, 0, 0, 600.0, 6.0), 0.0);
    }
    {
        AnhangZustand anhang(Anhang::MitNational);
        EXPECT_EQ(Ausziehparameter_Schraube(14, 0, 0, 600.0, 8.0), 11.0);
    }
    AnhangZustand anhang(Anhang::Ohne);
    // ASSY without annex: 80·10⁻⁶ · 500² = 20.
    EXPECT_NEAR(Ausziehparameter_Schraube(43, 0, 0, 600.0, 8.0), 20.0, TOL_Ausziehparameter);
}

TEST(Kopfdurchziehparameter, AssyAufHolzUndPlatten) {
    // Softwood: 13 for heads up to 19 mm, 10 above; 0 when 1.8·d1 > head.
    EXPECT_EQ(Kopfdurchziehparameter_Assy(14.0, 6.0, 40.0, MAT_NADELHOLZ), 13.0);
    EXPECT_EQ(Kopfdurchziehparameter_Assy(14.0, 8.0, 40.0, MAT_NADELHOLZ), 0.0); // 14.4 > 14
    EXPECT_EQ(Kopfdurchziehparameter_Assy(19.0, 6.0, 40.0, MAT_BSH_EC), 13.0);
    EXPECT_EQ(Kopfdurchziehparameter_Assy(19.01, 6.0, 40.0, MAT_BSH_EC), 10.0);
    // Head capped at 32 mm for the 1.8·d1 test: 1.8 · 17 = 30.6 ≤ 32, 1.8 · 18 = 32.4 > 32.
    EXPECT_EQ(Kopfdurchziehparameter_Assy(40.0, 17.0, 40.0, MAT_NADELHOLZ), 10.0);
    EXPECT_EQ(Kopfdurchziehparameter_Assy(40.0, 18.0, 40.0, MAT_NADELHOLZ), 0.0);
    // OSB, head 14, d1 = 6: 8 for 12..20 mm; 13 above; below 12 mm 0 when t < 8 or t < 1.2 · 14 = 16.8.
    struct Fall {
        int mat;
        double t, d_h, erwartet;
    } faelle[] = {
        {MAT_OSB, 15.0, 14.0, 8},        {MAT_OSB, 25.0, 14.0, 13},        {MAT_OSB, 10.0, 14.0, 0},
        {MAT_OSB, 7.0, 14.0, 0},         {MAT_OSB, 20.001, 14.0, 8},       {MAT_OSB, 20.002, 14.0, 13},
        {MAT_OSB, 11.999, 9.0, 8},       {MAT_OSB, 11.999, 11.0, 0},       {MAT_OSB, 11.998, 9.0, 13},      {MAT_OSB, 9.0, 11.0, 0},
        {MAT_SPANPLATTE, 8.0, 11.0, 0},  {MAT_SPANPLATTE, 7.99, 6.0, 0},   {MAT_SPANPLATTE, 8.0, 6.0, 13},
        {MAT_GIPSKARTON, 12.5, 14.0, 8}, {MAT_GIPSKARTON, 11.0, 11.0, 0},  {MAT_FERMACELL, 10.0, 11.0, 0},
        {MAT_SPERRHOLZ, 6.0, 11.0, 0},   {MAT_SPERRHOLZ, 6.0, 5.0, 13},    {MAT_SPERRHOLZ, 5.9, 5.0, 0},
        {MAT_FASERPLATTE, 6.0, 5.0, 13}, {MAT_KERTO_S, 9.0, 7.0, 13},
        // Plywood and fibreboard below 6 mm carry no head even where 1.2 · 4.5 = 5.4 ≤ t.
        {MAT_SPERRHOLZ, 5.5, 4.5, 0},    {MAT_FASERPLATTE, 5.5, 4.5, 0},   {MAT_FASERPLATTE, 6.0, 4.5, 13},      {MAT_STEICO_LVL, 7.9, 6.0, 0},
        {MAT_BSP, 9.0, 7.0, 13},         {MAT_BSP, 30.0, 14.0, 13},        {MAT_BAUBUCHE_PLATTE, 11.0, 5.0, 0},
        {MAT_BAUBUCHE_PLATTE, 12.0, 5.0, 8}, {MAT_STEICO_JOIST, 11.0, 5.0, 0}, {MAT_STEICO_WALL, 11.0, 5.0, 0},
        // Not panels: the thickness does not matter.
        {MAT_NADELHOLZ, 5.0, 14.0, 13},  {MAT_LAUBHOLZ, 5.0, 14.0, 13},    {MAT_STAHLBLECH, 5.0, 14.0, 13},
    };
    for (const Fall& f : faelle) {
        const double d1 = f.d_h / 2.0;
        EXPECT_EQ(Kopfdurchziehparameter_Assy(f.d_h, d1, f.t, f.mat), f.erwartet) << f.mat << " t = " << f.t;
    }
}

TEST(Kopfdurchziehparameter, AssyAlt) {
    EXPECT_EQ(Kopfdurchziehparameter_Assy_alt(14.0, 0.0, 6.0, 40.0, MAT_NADELHOLZ), 13.0);
    EXPECT_EQ(Kopfdurchziehparameter_Assy_alt(14.0, 1.0, 6.0, 40.0, MAT_NADELHOLZ), 10.0);
    // No cap on the head: 1.8 · 18 = 32.4 ≤ 40.
    EXPECT_EQ(Kopfdurchziehparameter_Assy_alt(40.0, 0.0, 18.0, 40.0, MAT_NADELHOLZ), 10.0);
    EXPECT_EQ(Kopfdurchziehparameter_Assy_alt(14.0, 0.0, 6.0, 15.0, MAT_OSB), 8.0);
}

TEST(Kopfdurchziehparameter, SpaxKurven) {
    // Softwood, d1 = 6. Countersunk (kinds 11, 13 without washer): 27 − d_h up to 16.001,
    // then 11 − (d_h − 16) · 0.2; washer (kind 12, or with washer): 29 − d_h, 13 up to 22.001,
    // then 16 − (d_h − 16) · 0.5.
    struct Fall {
        int vm_typ, kopf, scheibe;
        double d_h, erwartet;
    } faelle[] = {
        {11, 0, 0, 12.0, 15.0},   {12, 0, 0, 12.0, 17.0},   {11, 0, 1, 12.0, 17.0},     {13, 0, 0, 12.0, 15.0},
        {12, 0, 0, 16.001, 12.999}, {12, 0, 0, 20.0, 13.0}, {12, 0, 0, 22.001, 13.0},  {12, 0, 0, 22.0011, 12.99945},
        {11, 0, 0, 16.001, 10.999}, {11, 0, 0, 20.0, 10.2}, {12, 0, 0, 32.0, 8.0},     {11, 0, 0, 32.0, 7.8},
        // Heads above 32 mm count as 32.
        {12, 0, 0, 40.0, 8.0},    {11, 0, 0, 40.0, 7.8},
        // User-defined SPAX: head index 1, 2, 4 countersunk, the others washer curve.
        {44, 1, 0, 12.0, 15.0},   {44, 2, 0, 12.0, 15.0},   {44, 4, 0, 12.0, 15.0},     {44, 0, 0, 12.0, 17.0},
        {44, 3, 0, 12.0, 17.0},   {44, 4, 1, 12.0, 17.0},
        // Any other kind takes the washer curve.
        {14, 0, 0, 12.0, 17.0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(Kopfdurchziehparameter_Spax(f.vm_typ, f.kopf, f.d_h, 6.0, f.scheibe, 40.0, MAT_NADELHOLZ),
                    f.erwartet, 1e-12)
            << f.vm_typ << " d_h = " << f.d_h;
    // The 1.8·d1 test against the capped head: 1.8 · 17 = 30.6 ≤ 32; 1.8 · 12 = 21.6 > 20.
    EXPECT_EQ(Kopfdurchziehparameter_Spax(12, 0, 40.0, 17.0, 0, 40.0, MAT_NADELHOLZ), 8.0);
    EXPECT_EQ(Kopfdurchziehparameter_Spax(12, 0, 20.0, 12.0, 0, 40.0, MAT_NADELHOLZ), 0.0);
    // Panel rule with the capped head: OSB t = 15 → 8; t = 10 and head 12: 10 < 14.4 → 0.
    EXPECT_EQ(Kopfdurchziehparameter_Spax(12, 0, 12.0, 6.0, 0, 15.0, MAT_OSB), 8.0);
    EXPECT_EQ(Kopfdurchziehparameter_Spax(12, 0, 12.0, 6.0, 0, 10.0, MAT_OSB), 0.0);
}

TEST(Kopfdurchziehparameter, SpaxAlt) {
    // Washer curve when w > 1; no cap on the head, so above 32.001 there is no value.
    EXPECT_EQ(Kopfdurchziehparameter_Spax_alt(11, 0, 12.0, 6.0, 1.0, 40.0, MAT_NADELHOLZ), 15.0);
    EXPECT_EQ(Kopfdurchziehparameter_Spax_alt(11, 0, 12.0, 6.0, 1.5, 40.0, MAT_NADELHOLZ), 17.0);
    EXPECT_NEAR(Kopfdurchziehparameter_Spax_alt(12, 0, 32.0, 6.0, 0.0, 40.0, MAT_NADELHOLZ), 8.0, 1e-12);
    EXPECT_EQ(Kopfdurchziehparameter_Spax_alt(12, 0, 40.0, 6.0, 0.0, 40.0, MAT_NADELHOLZ), 0.0);
    EXPECT_EQ(Kopfdurchziehparameter_Spax_alt(11, 0, 40.0, 6.0, 0.0, 40.0, MAT_NADELHOLZ), 0.0);
}

TEST(Kopfdurchziehparameter, NaegelUndSondernaegel) {
    {
        AnhangZustand anhang(Anhang::Ohne);
        // 60·10⁻⁶ · 350² = 7.35; fibre saturation acts only with an annex.
        EXPECT_NEAR(Kopfdurchziehparameter(VM_NAGEL, 0, 350.0), 7.35, TOL_Ausziehparameter);
        EXPECT_NEAR(Kopfdurchziehparameter(VM_KLAMMER, 1, 350.0), 7.35, TOL_Ausziehparameter);
        // Head classes A..F: 60, 80, 100, 120, 140, 160·10⁻⁶ · 350².
        struct Fall {
            int vm_typ;
            double erwartet;
        } faelle[] = {
            {16, 7.35}, {17, 9.8},  {18, 12.25}, {19, 7.35}, {20, 9.8},  {21, 12.25}, {22, 7.35}, {23, 9.8},  {24, 12.25},
            {34, 14.7}, {35, 17.15}, {36, 19.6}, {37, 14.7}, {38, 17.15}, {39, 19.6}, {40, 14.7}, {41, 17.15}, {42, 19.6},
        };
        for (const Fall& f : faelle) EXPECT_NEAR(Kopfdurchziehparameter(f.vm_typ, 0, 350.0), f.erwartet, TOL_Ausziehparameter) << f.vm_typ;
        for (int vm : {2, 11, 25, 29, 30, 43, 45, 46, -1}) EXPECT_EQ(Kopfdurchziehparameter(vm, 0, 350.0), 0.0) << vm;
        // ρ capped at 500: 100·10⁻⁶ · 500² = 25.
        EXPECT_NEAR(Kopfdurchziehparameter(24, 0, 650.0), 25.0, TOL_Ausziehparameter);
    }
    {
        AnhangZustand anhang(Anhang::Mit);
        // 70·10⁻⁶ · 350² = 8.575; at fibre saturation × 2/3 = 5.71667; special nails 0.
        EXPECT_NEAR(Kopfdurchziehparameter(VM_NAGEL, 0, 350.0), 8.575, TOL_Ausziehparameter);
        EXPECT_NEAR(Kopfdurchziehparameter(VM_NAGEL, 1, 350.0), 5.716666666666666, TOL_Ausziehparameter);
        EXPECT_EQ(Kopfdurchziehparameter(24, 0, 350.0), 0.0);
    }
    AnhangZustand anhang(Anhang::MitNational);
    EXPECT_NEAR(Kopfdurchziehparameter(24, 0, 350.0), 12.25, TOL_Ausziehparameter);
    EXPECT_NEAR(Kopfdurchziehparameter(36, 1, 350.0), 19.6 * 0.6666666666666666, TOL_Ausziehparameter);
}

TEST(Kopfdurchziehparameter, Schrauben) {
    {
        AnhangZustand anhang(Anhang::Mit);
        EXPECT_EQ(Kopfdurchziehparameter_Schraube(4, MAT_NADELHOLZ, 600.0, 40.0, 12.0, 0), 0.0);
        EXPECT_EQ(Kopfdurchziehparameter_Schraube(11, MAT_NADELHOLZ, 600.0, 40.0, 12.0, 0), 0.0);
    }
    for (Anhang a : {Anhang::Ohne, Anhang::MitNational}) {
        AnhangZustand anhang(a);
        // Head classes A, B, C of the wood screws: 60, 80, 100·10⁻⁶ · 500² = 15, 20, 25.
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(4, MAT_NADELHOLZ, 600.0, 40.0, 12.0, 0), 25.0, TOL_Ausziehparameter);
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(2, MAT_NADELHOLZ, 600.0, 40.0, 12.0, 0), 15.0, TOL_Ausziehparameter);
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(6, MAT_OSB, 600.0, 5.0, 12.0, 0), 20.0, TOL_Ausziehparameter);
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(10, MAT_NADELHOLZ, 600.0, 40.0, 12.0, 0), 25.0, TOL_Ausziehparameter);
        // Kinds beyond 2..13 give 0.
        for (int vm : std::initializer_list<int>{VM_NAGEL, 14, 15, 16, 43, 44}) EXPECT_EQ(Kopfdurchziehparameter_Schraube(vm, MAT_NADELHOLZ, 600.0, 40.0, 12.0, 0), 0.0) << vm;
        // SPAX on timber: curves with the steps at 16.1 and 22.1 and no 1.8·d1 test.
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(11, MAT_NADELHOLZ, 450.0, 40.0, 16.05, 0), 10.95, 1e-12);
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(11, MAT_NADELHOLZ, 450.0, 40.0, 16.1, 1), 12.9, 1e-12);
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(12, MAT_NADELHOLZ, 450.0, 40.0, 16.2, 0), 13.0, 1e-12);
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(12, MAT_NADELHOLZ, 450.0, 40.0, 22.1, 0), 13.0, 1e-12);
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(12, MAT_NADELHOLZ, 450.0, 40.0, 22.2, 0), 12.9, 1e-12);
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(13, MAT_NADELHOLZ, 450.0, 40.0, 40.0, 0), 7.8, 1e-12);
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(12, MAT_NADELHOLZ, 450.0, 40.0, 40.0, 0), 8.0, 1e-12);
        // SPAX on OSB up to 20 mm: 80·10⁻⁶ · min(ρ, 380)² = 11.552 below 11.999 mm, then the rule
        // for thin panels: t = 10 keeps it under a head of 8 (10 ≥ 9.6), loses it under 10 (10 < 12).
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(11, MAT_OSB, 450.0, 10.0, 8.0, 0), 11.552000000000001, 1e-12);
        EXPECT_EQ(Kopfdurchziehparameter_Schraube(11, MAT_OSB, 450.0, 10.0, 10.0, 0), 0.0);
        EXPECT_EQ(Kopfdurchziehparameter_Schraube(11, MAT_OSB, 450.0, 7.0, 5.0, 0), 0.0);
        // 80·10⁻⁶ · 300² = 7.2 with a lighter panel.
        EXPECT_NEAR(Kopfdurchziehparameter_Schraube(12, MAT_SPERRHOLZ, 300.0, 10.0, 8.0, 0), 7.2, 1e-12);
        EXPECT_EQ(Kopfdurchziehparameter_Schraube(11, MAT_OSB, 450.0, 11.999, 9.0, 0), 8.0);
        EXPECT_EQ(Kopfdurchziehparameter_Schraube(11, MAT_OSB, 450.0, 11.999, 20.0, 0), 0.0); // 11.999 < 24
        EXPECT_EQ(Kopfdurchziehparameter_Schraube(11, MAT_OSB, 450.0, 15.0, 20.0, 0), 8.0);
        EXPECT_EQ(Kopfdurchziehparameter_Schraube(11, MAT_BAUBUCHE_PLATTE, 450.0, 10.0, 5.0, 0), 0.0);
        // Thicker than 20 mm: 8 up to 20.001, the curve above.
        EXPECT_EQ(Kopfdurchziehparameter_Schraube(12, MAT_OSB, 450.0, 20.0005, 12.0, 0), 8.0);
        EXPECT_EQ(Kopfdurchziehparameter_Schraube(12, MAT_OSB, 450.0, 25.0, 12.0, 0), 17.0);
    }
}

TEST(Verbindungsmittel_Klasse, Gruppen) {
    AnhangZustand anhang(Anhang::Ohne);
    // Gypsum board and Kerto on steel take no share, whatever the fastener.
    EXPECT_EQ(Verbindungsmittel_Klasse(2, 0, 0, 0, MAT_GIPSKARTON, MAT_NADELHOLZ), 0);
    EXPECT_EQ(Verbindungsmittel_Klasse(2, 0, 0, 0, MAT_KERTO_S, MAT_STAHLBLECH), 0);
    EXPECT_EQ(Verbindungsmittel_Klasse(2, 0, 0, 0, MAT_STAHLBLECH, MAT_KERTO_Q), 0);
    EXPECT_EQ(Verbindungsmittel_Klasse(2, 0, 0, 0, MAT_KERTO_S, MAT_NADELHOLZ), 1);
    for (int vm : {2, 10, 11, 15, 26, 27, 28, 30, 32, 33, 43, 44})
        EXPECT_EQ(Verbindungsmittel_Klasse(vm, 0, 1, 0, MAT_NADELHOLZ, MAT_NADELHOLZ), 1) << vm;
    for (int vm : {25, 29, 31, -1, -2, 47}) EXPECT_EQ(Verbindungsmittel_Klasse(vm, 1, 0, 0, MAT_FERMACELL, 0), 0) << vm;
    // Staples by their resin coating.
    EXPECT_EQ(Verbindungsmittel_Klasse(VM_KLAMMER, 1, 0, 0, MAT_NADELHOLZ, 0), 1);
    EXPECT_EQ(Verbindungsmittel_Klasse(VM_KLAMMER, 0, 0, 0, MAT_NADELHOLZ, 0), 0);
    // Nails: pre-drilled none; without annex only in Fermacell, special nails of load
    // class 3 (22..24) also in the wood-based and metal members.
    EXPECT_EQ(Verbindungsmittel_Klasse(VM_NAGEL, 0, 1, 0, MAT_FERMACELL, 0), 0);
    EXPECT_EQ(Verbindungsmittel_Klasse(VM_NAGEL, 0, 0, 0, MAT_FERMACELL, 0), 1);
    EXPECT_EQ(Verbindungsmittel_Klasse(VM_SIMPSON_CNA, 0, 0, 0, MAT_FERMACELL, 0), 1);
    EXPECT_EQ(Verbindungsmittel_Klasse(VM_NAGEL, 0, 0, 0, MAT_NADELHOLZ, 0), 0);
    EXPECT_EQ(Verbindungsmittel_Klasse(22, 0, 0, 0, MAT_OSB, 0), 1);
    EXPECT_EQ(Verbindungsmittel_Klasse(24, 0, 0, 0, MAT_STAHLBLECH, 0), 1);
    EXPECT_EQ(Verbindungsmittel_Klasse(24, 0, 0, 0, MAT_BSP, 0), 1);
    EXPECT_EQ(Verbindungsmittel_Klasse(22, 0, 0, 0, MAT_NADELHOLZ, 0), 0);
    EXPECT_EQ(Verbindungsmittel_Klasse(22, 0, 0, 0, MAT_BAUBUCHE_GL75, 0), 0);
    EXPECT_EQ(Verbindungsmittel_Klasse(21, 0, 0, 0, MAT_OSB, 0), 0);
    EXPECT_EQ(Verbindungsmittel_Klasse(40, 0, 0, 0, MAT_OSB, 0), 0);
}

TEST(Verbindungsmittel_Klasse, NaegelMitAnhang) {
    {
        AnhangZustand anhang(Anhang::Mit);
        EXPECT_EQ(Verbindungsmittel_Klasse(VM_NAGEL, 0, 0, 0, MAT_FURNIERSCHICHTHOLZ, 0), 1);
        EXPECT_EQ(Verbindungsmittel_Klasse(40, 0, 1, 0, MAT_NADELHOLZ, 0), 0);
    }
    AnhangZustand anhang(Anhang::MitNational);
    for (int mat : {-13, -10, 0, 3, 4, 6, 9, 12, 16, 18, 19})
        EXPECT_EQ(Verbindungsmittel_Klasse(VM_NAGEL, 0, 0, 0, mat, 0), 1) << mat;
    for (int mat : {13, 14, 15, 17, -999}) EXPECT_EQ(Verbindungsmittel_Klasse(40, 0, 0, 0, mat, 0), 0) << mat;
}

TEST(Unterlegscheibe, Flaechen) {
    // π/4 · (44² − 13²) = 0.7853981633975 · 1767 = 1387.79855.
    EXPECT_NEAR(Unterlegscheibe_Flaeche(12.0, 44.0), 1387.7985547233825, 1e-9);
    // Plate t = 3: min(48, 36) = 36; π/4 · (1296 − 169) = 885.14373; t = 5: 48, π/4 · 2135.
    EXPECT_NEAR(Unterlegscheibe_Flaeche_Blech(12.0, 99.0, 3.0), 885.1437301489825, 1e-9);
    EXPECT_NEAR(Unterlegscheibe_Flaeche_Blech(12.0, 0.0, 5.0), 1676.8250788536625, 1e-9);
    // A washer that does not cover the hole bears nothing (never a negative area).
    EXPECT_EQ(Unterlegscheibe_Flaeche(12.0, 13.0), 0.0);
    EXPECT_EQ(Unterlegscheibe_Flaeche(12.0, 10.0), 0.0);
    EXPECT_EQ(Unterlegscheibe_Flaeche_Blech(12.0, 0.0, 1.0), 0.0);
}

} // namespace
