/*
 * Checks the material lookups property by property: creep factor, density, moduli, strengths, unit
 * weight, thickness limits, charring rate and size factors. Many of these functions return 1 or 0
 * for found or not found and write through optional pointers; the tests preset those outputs with
 * kUnberuehrt to tell an output that was left alone from one that was written. The annex state is
 * set by a NadZustand object before the lookup, and some tests then change a switch in its EC5
 * part. Strengths and moduli come back in kN/m², a thousand times the N/mm² of the grade records,
 * except for Mat_Ft90k, which stays in N/mm².
 */
#include <gtest/gtest.h>

#include "mat_lookup.h"
#include "nad_zustand.h"

// ---------------------------------------------------------------------------- k_def

TEST(MatKdef, ByMaterialAndServiceClass) {
    struct Fall {
        int typ, guete;
        double nkl1, nkl2, nkl3;
    };
    // These rows hold in both annex states. A zero is an expected result and not a gap in the
    // test: OSB has no value in service class 3, and the rows at the end have none in any class.
    const Fall gemeinsam[] = {
        {MAT_NADELHOLZ, 5, 0.6, 0.8, 2.0},       {MAT_BSH_EC, 0, 0.6, 0.8, 2.0},
        {MAT_BSH_DIN, 7, 0.6, 0.8, 2.0},         {MAT_KERTO_Q, 1, 0.6, 0.8, 2.0},
        {MAT_BAUBUCHE_GL75, 0, 0.6, 0.8, 2.0},   {MAT_BAUBUCHE_PLATTE, 2, 0.6, 0.8, 2.0},
        {MAT_STEICO_LVL, 2, 0.6, 0.8, 2.0},      {MAT_STEICO_GURT_LVL, 0, 0.6, 0.8, 2.0},
        {MAT_STEICO_WALL, 7, 0.6, 0.8, 2.0},     {MAT_STEICO_JOIST, 22, 0.6, 0.8, 2.0},
        {MAT_SPERRHOLZ, 3, 0.8, 1.0, 2.5},       {MAT_OSB, 1, 1.5, 2.25, 0.0},
        {MAT_SPANPLATTE, 0, 2.25, 3.0, 0.0},     {MAT_FASERPLATTE, 0, 2.25, 3.0, 0.0},
        {MAT_FASERPLATTE, 1, 3.0, 4.0, 0.0},     {MAT_GIPSKARTON, 2, 3.0, 4.0, 0.0},
        // Types without k_def and grades outside the tables.
        {MAT_BSP, 0, 0, 0, 0},        {MAT_FERMACELL, 0, 0, 0, 0},   {MAT_STAHLBLECH, 0, 0, 0, 0},
        {MAT_ALUMINIUMBLECH, 0, 0, 0, 0}, {MAT_FREI, 0, 0, 0, 0},    {MAT_NADELHOLZ, 12, 0, 0, 0},
        {MAT_FASERPLATTE, 2, 0, 0, 0}, {MAT_STEICO_JOIST, 23, 0, 0, 0},
    };
    for (bool mit_nad : {false, true}) {
        NadZustand nad(mit_nad);
        for (const Fall& f : gemeinsam) {
            // Padded with 0.0 at both ends so that the service class is the index; the classes 0
            // and 4, outside the valid range, must therefore give 0.0.
            const double erwartet[] = {0.0, f.nkl1, f.nkl2, f.nkl3, 0.0};
            for (int nkl = 0; nkl <= 4; ++nkl) {
                double k = kUnberuehrt;
                // The return value is 1 even where there is no k_def, so a caller can recognise a
                // missing value only by the 0.0 written to k.
                EXPECT_EQ(Mat_Kdef(f.typ, f.guete, nkl, &k), 1);
                EXPECT_DOUBLE_EQ(k, erwartet[nkl]) << f.typ << "/" << f.guete << " NKL " << nkl;
            }
        }
    }
    EXPECT_EQ(Mat_Kdef(MAT_NADELHOLZ, 0, 1, nullptr), 1);
}

TEST(MatKdef, ParticleboardP6P7FollowOsbOnlyWithAnnex) {
    // One variable serves all calls and the return values are not checked. Neighbouring expected
    // values differ (2.25, 3.0, 1.5, 2.25, 3.0), so a call that wrote nothing would still be
    // noticed.
    double k = 0.0;
    {
        NadZustand nad(false);
        Mat_Kdef(MAT_SPANPLATTE, 2, 1, &k);
        EXPECT_DOUBLE_EQ(k, 2.25);
        Mat_Kdef(MAT_SPANPLATTE, 3, 2, &k);
        EXPECT_DOUBLE_EQ(k, 3.0);
    }
    {
        NadZustand nad(true);
        Mat_Kdef(MAT_SPANPLATTE, 2, 1, &k);
        EXPECT_DOUBLE_EQ(k, 1.5);
        Mat_Kdef(MAT_SPANPLATTE, 3, 2, &k);
        EXPECT_DOUBLE_EQ(k, 2.25);
        // Grade 1 keeps the particleboard value 3.0 under the annex; in the same service class
        // grade 3 has just dropped to the OSB value 2.25.
        Mat_Kdef(MAT_SPANPLATTE, 1, 2, &k);
        EXPECT_DOUBLE_EQ(k, 3.0);
    }
}

// ---------------------------------------------------------------------------- ρ_k

namespace {
// One density case. rho is compared only when ergebnis is 1; for a case that is not found it is a
// filler.
struct RhoFall {
    int typ, guete;
    double dicke;
    int ergebnis;
    double rho;
};

// A lookup that fails must leave the output as it was, so for ergebnis 0 the expected value is the
// preset one. A density of 0.0 with ergebnis 1 is a different outcome and is checked as a written
// value.
void Pruefe_Rho(const RhoFall& f, const double* user = nullptr) {
    double r = kUnberuehrt;
    EXPECT_EQ(Mat_Rhok(f.typ, f.guete, f.dicke, &r, user), f.ergebnis) << f.typ << "/" << f.guete << " t " << f.dicke;
    EXPECT_DOUBLE_EQ(r, f.ergebnis ? f.rho : kUnberuehrt) << f.typ << "/" << f.guete << " t " << f.dicke;
}
} // namespace

TEST(MatRhok, TimberFollowsTheAnnexState) {
    {
        NadZustand nad(true);
        for (const RhoFall& f : {RhoFall{MAT_NADELHOLZ, 5, 0, 1, 350}, RhoFall{MAT_NADELHOLZ, 6, 0, 1, 360},
                                 RhoFall{MAT_LAUBHOLZ, 0, 0, 1, 475}, RhoFall{MAT_LAUBHOLZ, 7, 0, 1, 800},
                                 RhoFall{MAT_NADELHOLZ, 12, 0, 0, 0}})
            Pruefe_Rho(f);
    }
    {
        // The same indices read other tables here: softwood grade 6 gives 370 instead of 360 and
        // hardwood grade 0 gives 530 instead of 475. Hardwood grade 6 is not found because this
        // table ends at index 5.
        NadZustand nad(false);
        for (const RhoFall& f : {RhoFall{MAT_NADELHOLZ, 5, 0, 1, 350}, RhoFall{MAT_NADELHOLZ, 6, 0, 1, 370},
                                 RhoFall{MAT_LAUBHOLZ, 0, 0, 1, 530}, RhoFall{MAT_LAUBHOLZ, 6, 0, 0, 0}})
            Pruefe_Rho(f);
    }
}

TEST(MatRhok, ByMaterial) {
    NadZustand nad(true);
    // Whether the grade matters depends on the type. The Steico types and the metal sheets return
    // their density even for grades such as 99 or 1234, while the other panels, Kerto and the
    // beech boards reject a grade past their last one.
    const RhoFall faelle[] = {
        {MAT_BSP, 3, 0, 1, 350}, // taken as C24
        {MAT_BSH_EC, 2, 0, 1, 385}, {MAT_BSH_DIN, 1, 0, 1, 350}, {MAT_BAUBUCHE_GL75, 1, 0, 1, 730},
        {MAT_OSB, 2, 0, 1, 550}, {MAT_OSB, 3, 0, 0, 0},
        {MAT_GIPSKARTON, 0, 0, 1, 680}, {MAT_GIPSKARTON, 2, 0, 1, 800},
        {MAT_SPERRHOLZ, 1, 0, 1, 350}, {MAT_SPERRHOLZ, 2, 0, 1, 400}, {MAT_SPERRHOLZ, 5, 0, 1, 600},
        {MAT_SPERRHOLZ, 6, 0, 0, 0},
        {MAT_FERMACELL, 4, 0, 1, 1150}, {MAT_FERMACELL, 5, 0, 0, 0},
        {MAT_KERTO_S, 0, 0, 1, 480}, {MAT_KERTO_S, 1, 0, 0, 0}, {MAT_KERTO_Q, 1, 0, 1, 480},
        {MAT_STEICO_LVL, 99, 0, 1, 480}, {MAT_STEICO_GURT_LVL, 5, 0, 1, 480},
        {MAT_STEICO_WALL, 0, 0, 1, 480}, {MAT_STEICO_JOIST, 40, 0, 1, 480},
        {MAT_BAUBUCHE_PLATTE, 2, 0, 1, 730}, {MAT_BAUBUCHE_PLATTE, 3, 0, 0, 0},
        {MAT_STAHLBLECH, 1234, 0, 1, 78500}, {MAT_ALUMINIUMBLECH, 7, 0, 1, 27000},
        {MAT_FURNIERSCHICHTHOLZ, 5, 0, 0, 0}, {MAT_OHNE, 0, 0, 0, 0}, {-5, 0, 0, 0, 0},
    };
    for (const RhoFall& f : faelle) Pruefe_Rho(f);
}

TEST(MatRhok, PanelsByThicknessAtTheClassLimits) {
    NadZustand nad(true);
    // Each limit is tested at its value and 0.01 mm above it, because a limit belongs to the
    // thinner class: 13.0 mm still gives 650 and 13.01 mm gives 600. An unknown grade is not
    // found, whatever the thickness.
    const RhoFall faelle[] = {
        // Particleboard: t ≤ 6 and t > 50 give 0.0 but count as found.
        {MAT_SPANPLATTE, 0, 6.0, 1, 0.0},    {MAT_SPANPLATTE, 0, 6.01, 1, 650},
        {MAT_SPANPLATTE, 1, 13.0, 1, 650},   {MAT_SPANPLATTE, 1, 13.01, 1, 600},
        {MAT_SPANPLATTE, 2, 20.0, 1, 600},   {MAT_SPANPLATTE, 2, 20.01, 1, 550},
        {MAT_SPANPLATTE, 3, 32.0, 1, 550},   {MAT_SPANPLATTE, 3, 32.01, 1, 500},
        {MAT_SPANPLATTE, 3, 50.0, 1, 500},   {MAT_SPANPLATTE, 3, 50.01, 1, 0.0},
        {MAT_SPANPLATTE, 4, 20.0, 0, 0},
        // Hard fibreboard: 850 for 3.5 < t ≤ 5.5, else 800; medium: 650 up to 10 mm.
        {MAT_FASERPLATTE, 0, 3.5, 1, 800},   {MAT_FASERPLATTE, 0, 3.51, 1, 850},
        {MAT_FASERPLATTE, 0, 5.5, 1, 850},   {MAT_FASERPLATTE, 0, 5.51, 1, 800},
        {MAT_FASERPLATTE, 1, 10.0, 1, 650},  {MAT_FASERPLATTE, 1, 10.01, 1, 600},
        {MAT_FASERPLATTE, 2, 10.0, 0, 0},
    };
    for (const RhoFall& f : faelle) Pruefe_Rho(f);
}

TEST(MatRhok, UserDefinedMaterialReadsElement21) {
    double user[MAT_BENUTZER_WERTE_ANZAHL] = {};
    // All other elements stay zero, so 420 can come from this element alone.
    user[MAT_BENUTZER_RHOK] = 420.0;
    // The user array is read when either the type or the grade says user-defined. Without an array
    // the density is not found, whereas Mat_Kmod falls back to 0.2 in that case.
    Pruefe_Rho({MAT_FREI, 0, 0, 1, 420}, user);
    Pruefe_Rho({MAT_BENUTZER, 3, 0, 1, 420}, user);
    Pruefe_Rho({MAT_OSB, MAT_BENUTZER, 0, 1, 420}, user);
    Pruefe_Rho({MAT_FREI, 0, 0, 0, 0}, nullptr);
    // A grade of 14 alone does not make a user-defined material here.
    Pruefe_Rho({MAT_NADELHOLZ, 14, 0, 0, 0}, user);
    EXPECT_EQ(Mat_Rhok(MAT_OSB, 0, 0, nullptr, nullptr), 1);
}

// ---------------------------------------------------------------------------- moduli of timber

TEST(MatModuln, TimberFromTheGradeRecordsWithFixedFractions) {
    NadZustand nad(true);
    // Expected moduli, already converted: 11000 N/mm² in the record of C24 becomes 11e6 kN/m².
    struct Fall {
        int typ, guete;
        double E, G, E05, G05; // kN/m²
    } faelle[] = {
        // C24: E05 = 2/3·11000, G05 = 2/3·690 (N/mm²).
        {MAT_NADELHOLZ, 5, 11e6, 690e3, 2.0 / 3.0 * 11e6, 460e3},
        {MAT_FURNIERSCHICHTHOLZ, 5, 11e6, 690e3, 2.0 / 3.0 * 11e6, 460e3},
        // D30 under an annex: E05 = 5/6 E, G05 = 2/3 G.
        {MAT_LAUBHOLZ, 2, 11e6, 690e3, 5.0 / 6.0 * 11e6, 460e3},
        // GL24h: 5/6 for both.
        {MAT_BSH_EC, 2, 11.5e6, 650e3, 5.0 / 6.0 * 11.5e6, 5.0 / 6.0 * 650e3},
        {MAT_BSH_DIN, 0, 11.6e6, 720e3, 5.0 / 6.0 * 11.6e6, 600e3},
        // GL75 hochkant: E05 = 5/6 E = 14000, G05 = 2/3 · 760.
        {MAT_BAUBUCHE_GL75, 1, 16.8e6, 760e3, 14e6, 2.0 / 3.0 * 760e3},
    };
    for (const auto& f : faelle) {
        // The loading kind must not change the moduli of these types, so three kinds are run
        // against the same expected row.
        for (int art : {0, 6, 9}) {
            double E = 0, G = 0, E05 = 0, G05 = 0;
            ASSERT_EQ(Mat_Moduln(f.typ, f.guete, art, 20.0, &E, &G, &E05, &G05), 1) << f.typ;
            EXPECT_DOUBLE_EQ(E, f.E) << f.typ;
            EXPECT_DOUBLE_EQ(G, f.G) << f.typ;
            EXPECT_NEAR(E05, f.E05, 1e-6) << f.typ;
            EXPECT_NEAR(G05, f.G05, 1e-6) << f.typ;
        }
    }
    // Only the non-null outputs are written.
    double G = kUnberuehrt;
    // C14 has G = 440 N/mm², so 440e3 is expected although the other three pointers are null.
    EXPECT_EQ(Mat_Moduln(MAT_NADELHOLZ, 0, 0, 0, nullptr, &G, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(G, 440e3);
}

TEST(MatModuln, HardwoodWithoutAnnexReadsD30Table) {
    NadZustand nad(false);
    double E = 0;
    // The number tells the tables apart: index 0 is D30 with 10000 N/mm² here, while under an
    // annex it would be D18 with 9500.
    EXPECT_EQ(Mat_Moduln(MAT_LAUBHOLZ, 0, 0, 0, &E, nullptr, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(E, 10e6);
}

TEST(MatModuln, TypesWithoutModuliAreNotFound) {
    NadZustand nad(true);
    // Pairs of type and grade. Some fail because the type has no moduli here, others because the
    // grade lies past the end of a table that does exist, such as softwood 12 or OSB 3.
    const int faelle[][2] = {{MAT_BSP, 0}, {MAT_STAHLBLECH, 0}, {MAT_ALUMINIUMBLECH, 0}, {MAT_FREI, 0},
                             {MAT_OHNE, 0}, {MAT_STEICO_WALL, 0}, {MAT_STEICO_JOIST, 0},
                             {MAT_NADELHOLZ, 12}, {MAT_NADELHOLZ, MAT_BENUTZER}, {MAT_OSB, 3},
                             {MAT_STEICO_GURT_LVL, 1}};
    for (const auto& f : faelle) {
        double E = kUnberuehrt, G = kUnberuehrt, E05 = kUnberuehrt, G05 = kUnberuehrt;
        EXPECT_EQ(Mat_Moduln(f[0], f[1], 0, 20.0, &E, &G, &E05, &G05), 0) << f[0] << "/" << f[1];
        EXPECT_EQ(E, kUnberuehrt);
        EXPECT_EQ(G, kUnberuehrt);
        EXPECT_EQ(E05, kUnberuehrt);
        EXPECT_EQ(G05, kUnberuehrt);
    }
}

// ---------------------------------------------------------------------------- strengths of timber

namespace {
// The results of one strength lookup. Each member starts as kUnberuehrt, so a fresh object shows
// which outputs the call has written; a reused one would still hold the values of the call before.
struct Werte {
    double f_m = kUnberuehrt, f_t = kUnberuehrt, f_c = kUnberuehrt, f_v = kUnberuehrt,
           f_c90 = kUnberuehrt, k_h = kUnberuehrt;
};

// Passing mit_kh as false hands over a null k_h, and that switches the size factor itself off, not
// just its output: C24 at 100 mm then gives 24000 instead of 26027. The six outputs are all double
// pointers, so a wrong order here would compile without a message.
int Festigkeiten(int typ, int guete, int nkl, int art, double h, double b, Werte& w, bool mit_kh) {
    return Mat_Festigkeiten(typ, guete, nkl, art, h, b, &w.f_m, &w.f_t, &w.f_c, &w.f_v, &w.f_c90,
                            mit_kh ? &w.k_h : nullptr);
}
} // namespace

TEST(MatFestigkeiten, SoftwoodSizeFactorWithAnnex) {
    NadZustand nad(true);
    Werte w;
    // C24, h 100, b 80: k_h = (150/100)^0.2 = 1.08447; f_m = 24·1.08447 = 26.027 N/mm²,
    // f_t,0 = 14.5·1.08447 = 15.725 N/mm².
    ASSERT_EQ(Festigkeiten(MAT_NADELHOLZ, 5, 1, 6, 100, 80, w, true), 1);
    EXPECT_NEAR(w.k_h, 1.0844718, 1e-6);
    EXPECT_NEAR(w.f_m, 26027.32, 0.01);
    EXPECT_NEAR(w.f_t, 15724.84, 0.01);
    // Compression and shear are not scaled by k_h: 21, 4.0 and 2.5 N/mm² appear as plain multiples
    // of 1000.
    EXPECT_DOUBLE_EQ(w.f_c, 21000);
    EXPECT_DOUBLE_EQ(w.f_v, 4000);
    EXPECT_DOUBLE_EQ(w.f_c90, 2500);

    // At 150 mm the factor is 1.0 and stored; above it is left as it was.
    Werte w150;
    // The limit is inclusive: (150/150)^0.2 = 1.0 is still calculated and written.
    Festigkeiten(MAT_NADELHOLZ, 5, 1, 6, 150, 40, w150, true);
    EXPECT_DOUBLE_EQ(w150.k_h, 1.0);
    EXPECT_DOUBLE_EQ(w150.f_m, 24000);
    Werte w151;
    // The sides are swapped in size, h 40 and b 151, to show that the larger one decides and not
    // h. Since k_h is not written above the limit, a caller that uses it must preset it.
    Festigkeiten(MAT_NADELHOLZ, 5, 1, 6, 40, 151, w151, true);
    EXPECT_EQ(w151.k_h, kUnberuehrt);
    EXPECT_DOUBLE_EQ(w151.f_m, 24000);
    EXPECT_DOUBLE_EQ(w151.f_t, 14500);

    // Capped at 1.3: (150/30)^0.2 = 1.38.
    Werte w30;
    // Loading kind 8 takes the size factor as well; with the cap f_m becomes 24·1.3 = 31.2 N/mm².
    Festigkeiten(MAT_NADELHOLZ, 5, 1, 8, 30, 20, w30, true);
    EXPECT_DOUBLE_EQ(w30.k_h, 1.3);
    EXPECT_NEAR(w30.f_m, 31200, 1e-9);

    // Without the k_h pointer no size factor at all.
    Werte ohne;
    Festigkeiten(MAT_NADELHOLZ, 5, 1, 6, 100, 80, ohne, false);
    EXPECT_DOUBLE_EQ(ohne.f_m, 24000);
    EXPECT_DOUBLE_EQ(ohne.f_t, 14500);
}

TEST(MatFestigkeiten, SolidTimberLoadingKinds) {
    NadZustand nad(true);
    // Kinds 7 and 9: tension and compression perpendicular; the size factor (1.08447 at
    // h 100) raises f_m but not f_t,90 (EN 1995-1-1 3.2(3)): C24 f_t,90,k 0.4 N/mm².
    Werte w7;
    // For these kinds f_t and f_c carry the values perpendicular to the grain through the same
    // pointers, so f_c equals f_c,90 with 2500 instead of 21000.
    Festigkeiten(MAT_NADELHOLZ, 5, 1, 7, 100, 80, w7, true);
    EXPECT_DOUBLE_EQ(w7.f_t, 400.0);
    EXPECT_NEAR(w7.f_m, 26027.32, 0.01);
    EXPECT_DOUBLE_EQ(w7.f_c, 2500);
    // Other kinds leave f_t and f_c untouched.
    for (int art : {0, 1, 2, 3, 4, 5}) {
        Werte w;
        ASSERT_EQ(Festigkeiten(MAT_LAUBHOLZ, 7, 2, art, 200, 100, w, true), 1);
        EXPECT_EQ(w.f_t, kUnberuehrt) << art;
        EXPECT_EQ(w.f_c, kUnberuehrt) << art;
        EXPECT_DOUBLE_EQ(w.f_m, 70000) << art;
        EXPECT_DOUBLE_EQ(w.f_v, 5000) << art;
        EXPECT_DOUBLE_EQ(w.f_c90, 12000) << art;
    }
    // "Furnierschichtholz" reads the softwood row.
    Werte w13;
    ASSERT_EQ(Festigkeiten(MAT_FURNIERSCHICHTHOLZ, 7, 1, 9, 200, 200, w13, true), 1);
    EXPECT_DOUBLE_EQ(w13.f_t, 400);
    EXPECT_DOUBLE_EQ(w13.f_c, 2700);
}

TEST(MatFestigkeiten, SoftwoodWithoutAnnexHasNoSizeFactor) {
    NadZustand nad(false);
    Werte w;
    ASSERT_EQ(Festigkeiten(MAT_NADELHOLZ, 5, 1, 6, 100, 80, w, true), 1);
    // The pointer is passed and 100 mm lies below the 150 mm limit, yet nothing is written: the
    // softwood factor depends on the annex. The same call gives f_m 26027 with one.
    EXPECT_EQ(w.k_h, kUnberuehrt);
    EXPECT_DOUBLE_EQ(w.f_m, 24000);
    EXPECT_DOUBLE_EQ(w.f_t, 14000);
    EXPECT_DOUBLE_EQ(w.f_v, 2000);
}

TEST(MatFestigkeiten, GlulamSizeFactorInBothAnnexStates) {
    for (bool mit_nad : {false, true}) {
        NadZustand nad(mit_nad);
        // GL24h, max(h, b) = 300: k_h = 2^0.1 = 1.07177.
        Werte w;
        // The factor is (600/300)^0.1 and applies to bending and tension: 24·1.07177 = 25.723 and
        // 19.2·1.07177 = 20.578 N/mm². Shear keeps its 3.5.
        ASSERT_EQ(Festigkeiten(MAT_BSH_EC, 2, 1, 6, 300, 100, w, true), 1);
        EXPECT_NEAR(w.k_h, 1.0717735, 1e-6);
        EXPECT_NEAR(w.f_m, 25722.56, 0.01);
        EXPECT_NEAR(w.f_t, 20578.05, 0.01);
        EXPECT_DOUBLE_EQ(w.f_v, 3500);
        // From 600 mm on nothing.
        Werte w600;
        // Unlike softwood at 150 mm, glulam at exactly 600 mm does not write k_h, so the limit
        // itself already counts as outside.
        Festigkeiten(MAT_BSH_EC, 2, 1, 6, 600, 100, w600, true);
        EXPECT_EQ(w600.k_h, kUnberuehrt);
        EXPECT_DOUBLE_EQ(w600.f_m, 24000);
        // Capped at 1.1: 3^0.1 = 1.116.
        Werte w200;
        Festigkeiten(MAT_BSH_DIN, 0, 1, 6, 200, 100, w200, true);
        EXPECT_DOUBLE_EQ(w200.k_h, 1.1);
        EXPECT_NEAR(w200.f_m, 26400, 1e-9);
    }
}

TEST(MatFestigkeiten, OlderGlulamShearStrengthFollowsTheShearRule) {
    Werte w;
    {
        NadZustand nad(false);
        // Without an annex f_v is the 2.5 N/mm² of the grade record.
        Festigkeiten(MAT_BSH_DIN, 1, 1, 6, 300, 100, w, false);
        EXPECT_DOUBLE_EQ(w.f_v, 2500);
    }
    {
        NadZustand nad(true);
        // Under an annex the shear strength of this glulam follows kcr_rule and not the record.
        // Rule 1 gives values that differ between grades, 2200 for grade 1 and 4300 for grade 6;
        // rule 2 gives 3500 for grade 1.
        nad.ec5().kcr_rule = 1;
        Festigkeiten(MAT_BSH_DIN, 1, 1, 6, 300, 100, w, false);
        EXPECT_DOUBLE_EQ(w.f_v, 2200);
        Festigkeiten(MAT_BSH_DIN, 6, 1, 6, 300, 100, w, false);
        EXPECT_DOUBLE_EQ(w.f_v, 4300);
        nad.ec5().kcr_rule = 2;
        Festigkeiten(MAT_BSH_DIN, 1, 1, 6, 300, 100, w, false);
        EXPECT_DOUBLE_EQ(w.f_v, 3500);
    }
}

TEST(MatFestigkeiten, BeechGlulamSizeFactors) {
    NadZustand nad(true);
    // b = 1.0 mm: no size factor, although h is larger.
    Werte w;
    // A width of 1.0 mm switches the size factors off, and k_h is then written as 1.0 instead of
    // being left alone. f_c is 49.5·1.2 = 59.4 N/mm², where 1.2 is the factor of service class 1.
    ASSERT_EQ(Festigkeiten(MAT_BAUBUCHE_GL75, 0, 1, 6, 400, 1.0, w, true), 1);
    EXPECT_DOUBLE_EQ(w.k_h, 1.0);
    EXPECT_DOUBLE_EQ(w.f_m, 75000);
    EXPECT_DOUBLE_EQ(w.f_v, 4500);
    // For beech glulam f_c,90 follows the service class and not the grade record: 14800 in class 1
    // and 12300 in class 2, for both grades, although the hochkant record holds 11.7 N/mm².
    EXPECT_DOUBLE_EQ(w.f_c90, 14800);
    EXPECT_DOUBLE_EQ(w.f_t, 60000);
    EXPECT_DOUBLE_EQ(w.f_c, 59400);

    // GL75 hochkant, h 300, b 100, kind 7, service class 1:
    // k_h = 6^0.1 = 1.19623 → f_m = 89.717; k_v = 6^0.13 = 1.262 → capped 1.2, f_v = 5.4;
    // k_l = 2^0.1 = 1.07177 → f_t = 1.5·1.07177 = 1.6077; f_c = 59.4·min(0.892 + 0.27, 1.18) = 69.0228.
    Werte w7;
    // The factors use different sides: k_h and k_v take the width, 600/100 = 6, while k_l and the
    // 0.892 rule take the 300 mm side. Kind 7 gives f_t perpendicular to the grain, but f_c stays
    // the strength along the grain, unlike for solid timber.
    ASSERT_EQ(Festigkeiten(MAT_BAUBUCHE_GL75, 1, 1, 7, 300, 100, w7, true), 1);
    EXPECT_NEAR(w7.k_h, 1.1962312, 1e-6);
    EXPECT_NEAR(w7.f_m, 89717.34, 0.01);
    EXPECT_NEAR(w7.f_v, 5400, 1e-9);
    EXPECT_NEAR(w7.f_t, 1607.660, 0.001);
    EXPECT_NEAR(w7.f_c, 69022.8, 0.001);
    EXPECT_DOUBLE_EQ(w7.f_c90, 14800);

    // Without the k_h pointer the three factors are 1.0; the 0.892 rule stays, here
    // capped at 1.18 (0.892 + 0.0009·400 = 1.252), service class 2: f_c = 49.5·1.18.
    Werte ohne;
    // Service class 2 has no factor 1.2, so the base is 49.5 N/mm² and not 59.4.
    ASSERT_EQ(Festigkeiten(MAT_BAUBUCHE_GL75, 0, 2, 9, 400, 100, ohne, false), 1);
    EXPECT_DOUBLE_EQ(ohne.f_m, 75000);
    EXPECT_DOUBLE_EQ(ohne.f_v, 4500);
    EXPECT_DOUBLE_EQ(ohne.f_t, 600);
    EXPECT_NEAR(ohne.f_c, 58410, 1e-6);
    EXPECT_DOUBLE_EQ(ohne.f_c90, 12300);

    // Other kinds: bending, shear and compression perpendicular only.
    Werte w0;
    Festigkeiten(MAT_BAUBUCHE_GL75, 0, 2, 0, 400, 100, w0, false);
    EXPECT_EQ(w0.f_t, kUnberuehrt);
    EXPECT_EQ(w0.f_c, kUnberuehrt);
    EXPECT_DOUBLE_EQ(w0.f_c90, 12300);
}

TEST(MatFestigkeiten, TypesWithoutStrengthsAreNotFound) {
    NadZustand nad(true);
    // Covers both reasons for a failure, a type without strengths and a grade outside its table.
    // In either case none of the six outputs may be touched, k_h included.
    const int faelle[][2] = {{MAT_BSP, 0}, {MAT_STAHLBLECH, 0}, {MAT_ALUMINIUMBLECH, 0}, {MAT_FREI, 0},
                             {MAT_OHNE, 0}, {MAT_STEICO_WALL, 0}, {MAT_STEICO_JOIST, 3},
                             {MAT_NADELHOLZ, 12}, {MAT_LAUBHOLZ, -1}, {MAT_BAUBUCHE_GL75, 2},
                             {MAT_OSB, 3}, {MAT_STEICO_GURT_LVL, 2}, {42, 0}};
    for (const auto& f : faelle) {
        Werte w;
        EXPECT_EQ(Festigkeiten(f[0], f[1], 1, 6, 100, 100, w, true), 0) << f[0] << "/" << f[1];
        EXPECT_EQ(w.f_m, kUnberuehrt);
        EXPECT_EQ(w.f_t, kUnberuehrt);
        EXPECT_EQ(w.f_c, kUnberuehrt);
        EXPECT_EQ(w.f_v, kUnberuehrt);
        EXPECT_EQ(w.f_c90, kUnberuehrt);
        EXPECT_EQ(w.k_h, kUnberuehrt);
    }
}

TEST(MatFestigkeiten, NullOutputsAreSkipped) {
    NadZustand nad(true);
    double f_v = 0;
    // A single wanted value can be read by passing null for the rest; the null k_h also means that
    // no size factor is applied.
    EXPECT_EQ(Mat_Festigkeiten(MAT_NADELHOLZ, 5, 1, 6, 100, 80, nullptr, nullptr, nullptr, &f_v,
                               nullptr, nullptr),
              1);
    EXPECT_DOUBLE_EQ(f_v, 4000);
}

// ---------------------------------------------------------------------------- f_c,90 / f_t,90 / E_90

TEST(MatFc90k, ByMaterialInKiloNewtonPerSquareMetre) {
    struct Fall {
        int typ, guete, nkl, flag;
        double erwartet;
    };
    {
        NadZustand nad(true);
        // The function returns the strength directly, so 0 is its only sign of a missing value.
        // The flag selects another value of the same grade, such as 7500 and 40000 for the first
        // Steico LVL grade. For the beech boards service class 1 is 1.2 times the others: 14000
        // becomes 16800 and 40000 becomes 48000.
        const Fall faelle[] = {
            {MAT_NADELHOLZ, 5, 1, 0, 2500}, {MAT_FURNIERSCHICHTHOLZ, 11, 1, 0, 3000},
            {MAT_LAUBHOLZ, 0, 1, 0, 4800},  {MAT_BSH_EC, 0, 2, 0, 2500}, {MAT_BSH_DIN, 2, 1, 0, 3000},
            {MAT_BAUBUCHE_GL75, 0, 1, 0, 14800}, {MAT_BAUBUCHE_GL75, 1, 2, 0, 12300},
            {MAT_BAUBUCHE_GL75, 2, 1, 0, 0},
            {MAT_OSB, 2, 1, 0, 10000}, {MAT_OSB, 3, 1, 0, 0},
            {MAT_SPERRHOLZ, 0, 1, 0, 4000}, {MAT_SPERRHOLZ, 2, 1, 0, 4000}, {MAT_SPERRHOLZ, 3, 1, 0, 9000},
            {MAT_SPERRHOLZ, 4, 1, 0, 9000}, {MAT_SPERRHOLZ, 4, 1, 1, 10000}, {MAT_SPERRHOLZ, 5, 1, 0, 10000},
            {MAT_SPERRHOLZ, 6, 1, 0, 0},
            {MAT_SPANPLATTE, 0, 1, 0, 0}, {MAT_FASERPLATTE, 0, 1, 0, 12000}, {MAT_FASERPLATTE, 1, 1, 0, 8000},
            {MAT_GIPSKARTON, 0, 1, 0, 0}, {MAT_FERMACELL, 0, 1, 0, 0},
            {MAT_KERTO_S, 0, 1, 0, 6000}, {MAT_KERTO_Q, 1, 1, 0, 9000}, {MAT_KERTO_S, 1, 1, 0, 0},
            {MAT_BAUBUCHE_PLATTE, 1, 1, 0, 16800}, {MAT_BAUBUCHE_PLATTE, 0, 2, 0, 14000},
            {MAT_BAUBUCHE_PLATTE, 2, 1, 0, 48000}, {MAT_BAUBUCHE_PLATTE, 2, 3, 0, 40000},
            {MAT_STEICO_LVL, 0, 1, 0, 7500}, {MAT_STEICO_LVL, 1, 1, 0, 9000}, {MAT_STEICO_LVL, 2, 1, 0, 9000},
            {MAT_STEICO_LVL, 0, 1, 1, 40000}, {MAT_STEICO_LVL, 1, 1, 1, 26000}, {MAT_STEICO_LVL, 2, 1, 1, 30000},
            {MAT_STEICO_GURT_LVL, 0, 1, 0, 7500}, {MAT_STEICO_LVL, 3, 1, 0, 0},
            {MAT_STAHLBLECH, 0, 1, 0, 0}, {MAT_BSP, 0, 1, 0, 0}, {MAT_FREI, 0, 1, 0, 0},
        };
        for (const Fall& f : faelle)
            EXPECT_DOUBLE_EQ(Mat_Fc90k(f.typ, f.guete, f.nkl, f.flag), f.erwartet) << f.typ << "/" << f.guete;
    }
    {
        NadZustand nad(false);
        EXPECT_DOUBLE_EQ(Mat_Fc90k(MAT_LAUBHOLZ, 0, 1, 0), 8000);   // D30 of the table without annex
        EXPECT_DOUBLE_EQ(Mat_Fc90k(MAT_NADELHOLZ, 6, 1, 0), 2600);  // C27 of that table
        EXPECT_DOUBLE_EQ(Mat_Fc90k(MAT_LAUBHOLZ, 6, 1, 0), 0);
    }
}

TEST(MatFt90k, InNewtonPerSquareMillimetre) {
    // There is no grade argument, so a type has one value per flag and annex state. For beech
    // glulam the flag picks 0.6 or 1.5, the values of the flachkant and hochkant records.
    // MAT_FURNIERSCHICHTHOLZ gives 0 here, although other lookups send it to the softwood table.
    struct Fall {
        int typ, flag;
        double ohne_nad, mit_nad;
    } faelle[] = {
        {MAT_NADELHOLZ, 0, 0.4, 0.4},     {MAT_LAUBHOLZ, 0, 0.5, 0.6},
        {MAT_BSH_EC, 0, 0.5, 0.5},        {MAT_BSH_DIN, 1, 0.5, 0.5},
        {MAT_BAUBUCHE_GL75, 0, 0.6, 0.6}, {MAT_BAUBUCHE_GL75, 1, 1.5, 1.5},
        {MAT_STEICO_LVL, 0, 3.6, 3.6},    {MAT_STEICO_GURT_LVL, 1, 4.0, 4.0},
        {MAT_OSB, 0, 0, 0},               {MAT_FURNIERSCHICHTHOLZ, 0, 0, 0},
        {MAT_BSP, 0, 0, 0},               {MAT_BAUBUCHE_PLATTE, 0, 0, 0},
    };
    for (bool mit_nad : {false, true}) {
        NadZustand nad(mit_nad);
        for (const auto& f : faelle)
            EXPECT_DOUBLE_EQ(Mat_Ft90k(f.typ, f.flag), mit_nad ? f.mit_nad : f.ohne_nad) << f.typ;
    }
}

TEST(MatE90mean, TimberRecordsOnly) {
    NadZustand nad(true);
    struct Fall {
        int typ, guete, ergebnis;
        double E;
    } faelle[] = {
        {MAT_NADELHOLZ, 5, 1, 370e3}, {MAT_FURNIERSCHICHTHOLZ, 5, 1, 370e3}, {MAT_LAUBHOLZ, 0, 1, 630e3},
        {MAT_BSH_EC, 9, 1, 300e3},    {MAT_BSH_DIN, 7, 1, 460e3},            {MAT_BAUBUCHE_GL75, 0, 1, 470e3},
        {MAT_OSB, 0, 0, 0},           {MAT_BSP, 0, 0, 0},                    {MAT_NADELHOLZ, 12, 0, 0},
        {MAT_STEICO_LVL, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        double E = kUnberuehrt;
        // Laminated veneer lumber is found here with the softwood value, 370 N/mm² as 370e3 kN/m².
        // Panels and cross-laminated timber are not found and leave E alone.
        EXPECT_EQ(Mat_E90mean(f.typ, f.guete, &E), f.ergebnis) << f.typ;
        EXPECT_DOUBLE_EQ(E, f.ergebnis ? f.E : kUnberuehrt) << f.typ;
    }
    EXPECT_EQ(Mat_E90mean(MAT_NADELHOLZ, 0, nullptr), 1);
    // Built while the first state object is still alive, and the lookup has to follow the newer
    // one: 640e3 is D30 of the table without annex, 630e3 would be D18.
    NadZustand ohne(false);
    double E = 0;
    Mat_E90mean(MAT_LAUBHOLZ, 0, &E);
    EXPECT_DOUBLE_EQ(E, 640e3);
}

// ---------------------------------------------------------------------------- weights, limits

TEST(MatWichte, UnitWeights) {
    struct Fall {
        int typ, guete;
        double erwartet;
    };
    {
        NadZustand nad(true);
        // The weight goes with the index and not with the name of the grade: hardwood 0, 3 and 5
        // give 6.4, 6.7 and 7.0 in both annex states although they are different grades. The annex
        // state shows in the upper end, where index 7 is valid here and index 6 already gives 0
        // below. A missing weight is reported as 0.
        const Fall faelle[] = {
            {MAT_NADELHOLZ, 0, 4.2}, {MAT_NADELHOLZ, 5, 4.2}, {MAT_NADELHOLZ, 6, 4.6}, {MAT_NADELHOLZ, 7, 4.6},
            {MAT_NADELHOLZ, 8, 4.8}, {MAT_NADELHOLZ, 9, 5.5}, {MAT_NADELHOLZ, 11, 5.5}, {MAT_NADELHOLZ, 12, 0},
            {MAT_LAUBHOLZ, 0, 6.4},  {MAT_LAUBHOLZ, 2, 6.4},  {MAT_LAUBHOLZ, 3, 6.7},  {MAT_LAUBHOLZ, 5, 7.0},
            {MAT_LAUBHOLZ, 7, 8.4},
            {MAT_BSH_EC, 0, 3.7},    {MAT_BSH_EC, 3, 4.45},   {MAT_BSH_EC, 6, 4.9},    {MAT_BSH_EC, 7, 3.9},
            {MAT_BSH_EC, 13, 4.4},   {MAT_BSH_DIN, 1, 3.5},   {MAT_BSH_DIN, 6, 4.4},
            {MAT_OSB, 2, 8.0},       {MAT_OSB, 3, 0},         {MAT_BAUBUCHE_PLATTE, 2, 8.0},
            {MAT_FURNIERSCHICHTHOLZ, 77, 8.0}, {MAT_SPANPLATTE, 3, 8.0}, {MAT_FERMACELL, 4, 8.0},
            {MAT_BAUBUCHE_GL75, 1, 8.0}, {MAT_GIPSKARTON, 2, 7.0}, {MAT_SPERRHOLZ, 5, 7.0},
            {MAT_SPERRHOLZ, 6, 0},   {MAT_FASERPLATTE, 1, 10.0}, {MAT_KERTO_S, 0, 5.1}, {MAT_KERTO_Q, 1, 5.1},
            {MAT_STEICO_LVL, 2, 5.3}, {MAT_STEICO_GURT_LVL, 0, 5.3}, {MAT_STEICO_GURT_LVL, 1, 0},
            {MAT_STAHLBLECH, 0, 0},  {MAT_ALUMINIUMBLECH, 0, 0}, {MAT_BSP, 0, 0},
        };
        for (const Fall& f : faelle)
            EXPECT_DOUBLE_EQ(Mat_Wichte(f.typ, f.guete), f.erwartet) << f.typ << "/" << f.guete;
    }
    {
        NadZustand nad(false);
        const Fall faelle[] = {{MAT_LAUBHOLZ, 0, 6.4}, {MAT_LAUBHOLZ, 3, 6.7}, {MAT_LAUBHOLZ, 5, 7.0},
                               {MAT_LAUBHOLZ, 6, 0}, {MAT_NADELHOLZ, 9, 5.5}};
        for (const Fall& f : faelle)
            EXPECT_DOUBLE_EQ(Mat_Wichte(f.typ, f.guete), f.erwartet) << f.typ << "/" << f.guete;
    }
}

TEST(MatDicke, LimitsByType) {
    // A type without limits of its own gets 3 and 999, and so does the unknown type -999. The two
    // ends are independent: fibreboard has its own minimum of 3.5 but the general maximum.
    struct Fall {
        int typ;
        double min, max;
    } faelle[] = {{MAT_OSB, 6, 25}, {MAT_GIPSKARTON, 12, 18.5}, {MAT_SPERRHOLZ, 3, 999},
                  {MAT_SPANPLATTE, 6, 50}, {MAT_FASERPLATTE, 3.5, 999}, {MAT_NADELHOLZ, 3, 999},
                  {MAT_FERMACELL, 3, 999}, {-999, 3, 999}};
    for (const auto& f : faelle) {
        EXPECT_DOUBLE_EQ(Mat_Dicke_Min(f.typ), f.min) << f.typ;
        EXPECT_DOUBLE_EQ(Mat_Dicke_Max(f.typ), f.max) << f.typ;
    }
}

TEST(MatAbbrandrate, NotionalChargingRates) {
    NadZustand nad(true);
    // 0.8 is the fallback, so an invalid grade or an unlisted type still gets a rate and not 0.
    // Hardwood and glulam need a grade inside their tables for 0.55 and 0.7. Beech keeps 0.7 even
    // when its grade is user-defined, while softwood with that grade gets 0.8.
    struct Fall {
        int typ, guete;
        double beta;
    } faelle[] = {
        {MAT_FREI, 0, 0.8}, {MAT_BENUTZER, 0, 0.8}, {MAT_NADELHOLZ, MAT_BENUTZER, 0.8},
        {MAT_BAUBUCHE_GL75, MAT_BENUTZER, 0.7}, {MAT_BAUBUCHE_PLATTE, MAT_BENUTZER, 0.7},
        {MAT_LAUBHOLZ, 0, 0.55}, {MAT_LAUBHOLZ, 99, 0.8}, {MAT_BSH_EC, 0, 0.7}, {MAT_BSH_DIN, 7, 0.7},
        {MAT_BSH_EC, 99, 0.8}, {MAT_BAUBUCHE_GL75, 0, 0.7}, {MAT_BAUBUCHE_PLATTE, 2, 0.7},
        {MAT_NADELHOLZ, 5, 0.8}, {MAT_OSB, 0, 0.8}, {MAT_KERTO_S, 0, 0.8},
    };
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(Mat_Abbrandrate(f.typ, f.guete), f.beta) << f.typ;
}

// ---------------------------------------------------------------------------- size factors

TEST(MatGroessenfaktoren, BeechAndKerto) {
    // (600/300)^0.1 = 1.07177; (600/50)^0.1 = 1.28 capped at 1.2; beyond 600 mm below 1.
    EXPECT_NEAR(Mat_Kh_Baubuche(300), 1.0717735, 1e-6);
    EXPECT_DOUBLE_EQ(Mat_Kh_Baubuche(50), 1.2);
    EXPECT_NEAR(Mat_Kh_Baubuche(1200), 0.9330330, 1e-6);
    // A size of 1 mm or less means no size factor. The formula alone would give 600^0.1 = 1.90 and
    // end at the cap of 1.2.
    EXPECT_DOUBLE_EQ(Mat_Kh_Baubuche(1.0), 1.0);
    // (600/300)^0.13 = 1.09429.
    EXPECT_NEAR(Mat_Kv_Baubuche(300), 1.0942937, 1e-6);
    EXPECT_DOUBLE_EQ(Mat_Kv_Baubuche(0.5), 1.0);
    // (600/max(200, 100))^0.1 = 3^0.1 = 1.11612; b ≤ 1 gives 1.
    EXPECT_NEAR(Mat_Kl_Baubuche(200, 100), 1.1161232, 1e-6);
    // The width check comes before the larger side is used; otherwise 400 mm would give 1.5^0.1 =
    // 1.04.
    EXPECT_DOUBLE_EQ(Mat_Kl_Baubuche(400, 1.0), 1.0);
    // min(0.892 + 0.0009·100, 1.0) · 1.2 = 1.1784 in service class 1.
    EXPECT_NEAR(Mat_Kc_Baubuche(1, 100), 1.1784, 1e-12);
    // 0.892 + 0.0009·200 = 1.072 is cut to 1.0. The strength lookup above applies the same sum
    // with a cap of 1.18, so the two results are not interchangeable.
    EXPECT_DOUBLE_EQ(Mat_Kc_Baubuche(2, 200), 1.0);
    EXPECT_NEAR(Mat_Kc_Baubuche(2, 0), 0.892, 1e-12);
    // (3000/1000)^0.06 = 1.06814; (3000/100)^0.06 = 1.226 capped at 1.1.
    EXPECT_NEAR(Mat_Kl_Kerto(1000), 1.0681378, 1e-6);
    EXPECT_DOUBLE_EQ(Mat_Kl_Kerto(100), 1.1);
    // There is a cap but no lower bound at 1.0: twice the reference length gives 0.5^0.06 = 0.959
    // and so lowers the strength.
    EXPECT_NEAR(Mat_Kl_Kerto(6000), 0.9592641, 1e-6);
}

TEST(MatLVLFestigkeiten, SteicoLvlRByDimensions) {
    // The outputs are shared by the calls below, and a call with null pointers leaves older values
    // in them, so only the values that the latest call has written may be checked.
    double f_m = 0, f_t = 0, f_c = 0, f_v = 0, f_c90 = 0;
    // Edgewise at the reference sizes: the plain characteristic values.
    ASSERT_EQ(Mat_LVL_Festigkeiten(0, 0, 0, 45, 300, 0, 3000, &f_m, &f_t, &f_c, &f_v, &f_c90), 1);
    // Height 300 and length 3000 are the reference sizes, so both factors are 1.0; the tolerance
    // allows for rounding in the power function.
    EXPECT_NEAR(f_m, 44000, 1e-9);
    EXPECT_NEAR(f_t, 36000, 1e-9);
    EXPECT_DOUBLE_EQ(f_c, 40000);
    EXPECT_DOUBLE_EQ(f_v, 4600);
    EXPECT_DOUBLE_EQ(f_c90, 7500);
    // h 200, l 500 (taken as 840): f_m = 44·1.5^0.15 = 46.759, f_t = 36·(3000/840)^0.075 = 39.606.
    Mat_LVL_Festigkeiten(0, 0, 8, 45, 200, 0, 500, &f_m, &f_t, nullptr, nullptr, nullptr);
    EXPECT_NEAR(f_m, 46759.12, 0.01);
    // The lower length limit is what this value proves: with the real 500 mm the factor would be
    // 6^0.075 and f_t about 41178.
    EXPECT_NEAR(f_t, 39606.43, 0.01);
    // Flatwise, b 600, d 100, l 3000: f_m = min(50·0.5^0.15 = 45.06, 36/(1 − 100/600) = 43.2);
    // f_v = 2450·0.5^0.25 = 2060.2.
    ASSERT_EQ(Mat_LVL_Festigkeiten(0, 0, 1, 600, 45, 100, 3000, &f_m, &f_t, &f_c, &f_v, &f_c90), 1);
    // The second term governs: the first alone would give 45.06. Flatwise loading also has its own
    // base values, 2450 instead of 4600 for shear and 3600 instead of 7500 for f_c,90.
    EXPECT_NEAR(f_m, 43200, 1e-6);
    EXPECT_NEAR(f_v, 2060.196, 0.001);
    EXPECT_DOUBLE_EQ(f_c90, 3600);
    // Flatwise below 300 mm width: b' = 300, f_m = min(50, 36) = 36.
    Mat_LVL_Festigkeiten(0, 0, 9, 200, 45, 0, 3000, &f_m, nullptr, nullptr, &f_v, nullptr);
    EXPECT_NEAR(f_m, 36000, 1e-9);
    // Shear uses the raised width as well; with the real 200 mm it would be 2450·1.5^0.25, about
    // 2711. With d = 0 the divisor in the bending rule is 1, which leaves the 36 above.
    EXPECT_NEAR(f_v, 2450, 1e-9);
    // Kind 6: tension by the width, 36·(3000/300)^0.075 = 42.786.
    ASSERT_EQ(Mat_LVL_Festigkeiten(0, 0, 6, 100, 300, 0, 3000, &f_m, &f_t, &f_c, &f_v, &f_c90), 1);
    // For this kind the 300 mm side replaces the length in the tension formula: at l = 3000 a
    // length factor would be 1.0 and leave 36000.
    EXPECT_NEAR(f_t, 42786.08, 0.01);
    EXPECT_DOUBLE_EQ(f_c90, 7500);
    // Kind 7, kinds outside 0..9 and a non-zero flag: nothing.
    double unberuehrt = kUnberuehrt;
    // The four rejected calls share one output, so the single check at the end shows that none of
    // them wrote to it.
    EXPECT_EQ(Mat_LVL_Festigkeiten(0, 0, 7, 100, 300, 0, 3000, &unberuehrt, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Mat_LVL_Festigkeiten(0, 0, 10, 100, 300, 0, 3000, &unberuehrt, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Mat_LVL_Festigkeiten(0, 0, -1, 100, 300, 0, 3000, &unberuehrt, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Mat_LVL_Festigkeiten(0, 1, 0, 100, 300, 0, 3000, &unberuehrt, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(unberuehrt, kUnberuehrt);
}
