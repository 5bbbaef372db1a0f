#include <gtest/gtest.h>

#include "kmod_produkt.h"
#include "mat_lookup.h"
#include "nad_zustand.h"
#include "test_support.h"

namespace {

// The k_mod rows by load-duration class 0..7 (ständig, lang, mittel, kurz, sehr kurz,
// kurz/sehr kurz = mean of kurz and sehr kurz, außergewöhnlich and Erdbeben = sehr kurz).
using Zeile = double[8];
constexpr Zeile A = {0.60, 0.70, 0.80, 0.90, 1.10, 1.00, 1.10, 1.10};
constexpr Zeile B = {0.50, 0.55, 0.65, 0.70, 0.90, 0.80, 0.90, 0.90};
constexpr Zeile C = {0.30, 0.45, 0.65, 0.85, 1.10, 0.975, 1.10, 1.10};
constexpr Zeile D = {0.40, 0.50, 0.70, 0.90, 1.10, 1.00, 1.10, 1.10};
constexpr Zeile E = {0.30, 0.40, 0.55, 0.70, 0.90, 0.80, 0.90, 0.90};
constexpr Zeile F = {0.20, 0.30, 0.45, 0.60, 0.80, 0.70, 0.80, 0.80};
constexpr Zeile G = {0.20, 0.40, 0.60, 0.80, 1.10, 0.95, 1.10, 1.10};
constexpr Zeile H = {0.15, 0.30, 0.45, 0.60, 0.80, 0.70, 0.80, 0.80};

struct Fall {
    int typ, guete, nkl;
    const double* zeile; // null: not found
};

// Checks every load-duration class of one case; kled 5 is the mean class here (the
// annex's mean switch is on or there is no annex).
void Pruefe(const Fall& f) {
    for (int kled = 0; kled <= 7; ++kled) {
        double k = kUnberuehrt;
        const int r = Mat_Kmod(f.typ, f.guete, f.nkl, kled, &k, nullptr);
        if (f.zeile) {
            EXPECT_EQ(r, 1) << f.typ << "/" << f.guete << " NKL " << f.nkl << " KLED " << kled;
            EXPECT_DOUBLE_EQ(k, f.zeile[kled]) << f.typ << "/" << f.guete << " NKL " << f.nkl << " KLED " << kled;
        } else {
            EXPECT_EQ(r, 0) << f.typ << "/" << f.guete << " NKL " << f.nkl << " KLED " << kled;
            EXPECT_EQ(k, kUnberuehrt) << f.typ << "/" << f.guete << " NKL " << f.nkl << " KLED " << kled;
        }
    }
}

// Rows that are the same in both annex states.
const Fall kGemeinsam[] = {
    {MAT_NADELHOLZ, 5, 1, A}, {MAT_NADELHOLZ, 5, 2, A}, {MAT_NADELHOLZ, 5, 3, B},
    {MAT_LAUBHOLZ, 0, 3, B},  {MAT_BSH_EC, 13, 1, A},   {MAT_BSH_DIN, 7, 3, B},
    {MAT_BSP, 0, 2, A},       {MAT_BSP, 0, 3, B},       {MAT_SPERRHOLZ, 5, 3, B},
    {MAT_KERTO_S, 0, 3, B},   {MAT_KERTO_Q, 1, 1, A},
    {MAT_BAUBUCHE_GL75, 1, 1, A}, {MAT_BAUBUCHE_PLATTE, 2, 2, A}, {MAT_STEICO_LVL, 2, 1, A},
    {MAT_STEICO_GURT_LVL, 0, 2, A},
    {MAT_OSB, 0, 1, C},       {MAT_OSB, 1, 1, D},       {MAT_OSB, 2, 2, E},
    {MAT_OSB, 0, 2, nullptr}, {MAT_OSB, 1, 3, nullptr},
    {MAT_SPANPLATTE, 0, 1, C}, {MAT_SPANPLATTE, 1, 3, nullptr},
    {MAT_FASERPLATTE, 0, 1, C}, {MAT_FASERPLATTE, 1, 1, G}, {MAT_FASERPLATTE, 1, 2, H},
    {MAT_FASERPLATTE, 2, 1, nullptr},
    {MAT_GIPSKARTON, 0, 1, G}, {MAT_GIPSKARTON, 2, 2, H}, {MAT_GIPSKARTON, 0, 3, nullptr},
    {MAT_FERMACELL, 4, 1, G}, {MAT_FERMACELL, 4, 2, H},
    // Materials without k_mod and grades outside the tables.
    {MAT_STAHLBLECH, 0, 1, nullptr}, {MAT_ALUMINIUMBLECH, 0, 1, nullptr},
    {MAT_FURNIERSCHICHTHOLZ, 0, 1, nullptr}, {MAT_OHNE, 0, 1, nullptr}, {99, 0, 1, nullptr},
    {MAT_NADELHOLZ, 12, 1, nullptr}, {MAT_BSH_EC, 15, 1, nullptr}, {MAT_SPERRHOLZ, 6, 1, nullptr},
    {MAT_KERTO_S, 1, 1, nullptr}, {MAT_STEICO_GURT_LVL, 1, 1, nullptr},
    {MAT_NADELHOLZ, -1, 1, nullptr},
    // Service classes outside 1..3 (0 is the "no class" value, tested apart).
    {MAT_NADELHOLZ, 5, 4, nullptr}, {MAT_NADELHOLZ, 5, -1, nullptr},
};

} // namespace

TEST(MatKmod, RowsByMaterialAndServiceClassWithoutAnnex) {
    NadZustand nad(false);
    for (const Fall& f : kGemeinsam) Pruefe(f);
    // Without an annex every particleboard grade and hard fibreboard take C and F, and
    // in service class 2 the classes 6 and 7 have no value.
    Pruefe({MAT_SPANPLATTE, 2, 1, C});
    Pruefe({MAT_SPANPLATTE, 3, 1, C});
    for (const Fall& f : {Fall{MAT_SPANPLATTE, 1, 2, F}, Fall{MAT_SPANPLATTE, 3, 2, F},
                          Fall{MAT_FASERPLATTE, 0, 2, F}}) {
        for (int kled = 0; kled <= 7; ++kled) {
            double k = kUnberuehrt;
            const int r = Mat_Kmod(f.typ, f.guete, f.nkl, kled, &k, nullptr);
            EXPECT_EQ(r, kled <= 5 ? 1 : 0) << f.typ << "/" << f.guete << " KLED " << kled;
            EXPECT_DOUBLE_EQ(k, kled <= 5 ? F[kled] : kUnberuehrt) << f.typ << " KLED " << kled;
        }
    }
    // Hardwood has six grades without an annex.
    Pruefe({MAT_LAUBHOLZ, 5, 1, A});
    Pruefe({MAT_LAUBHOLZ, 6, 1, nullptr});
}

TEST(MatKmod, RowsByMaterialAndServiceClassWithAnnex) {
    NadZustand nad(true);
    nad.ec5().kmod_short_mean = 1;
    for (const Fall& f : kGemeinsam) Pruefe(f);
    Pruefe({MAT_SPANPLATTE, 1, 2, F});
    Pruefe({MAT_FASERPLATTE, 0, 2, F});
    Pruefe({MAT_SPANPLATTE, 2, 1, D});
    Pruefe({MAT_SPANPLATTE, 3, 2, E});
    Pruefe({MAT_LAUBHOLZ, 7, 2, A});
    Pruefe({MAT_LAUBHOLZ, 8, 2, nullptr});
}

TEST(MatKmod, ShortVeryShortClassFollowsTheAnnexSwitch) {
    double k = 0.0;
    {
        NadZustand nad(false);
        EXPECT_EQ(Mat_Kmod(MAT_NADELHOLZ, 5, 1, 5, &k, nullptr), 1);
        EXPECT_DOUBLE_EQ(k, 1.0);
    }
    {
        NadZustand nad(true);
        nad.ec5().kmod_short_mean = 1;
        EXPECT_EQ(Mat_Kmod(MAT_NADELHOLZ, 5, 1, 5, &k, nullptr), 1);
        EXPECT_DOUBLE_EQ(k, 1.0);
        nad.ec5().kmod_short_mean = 0;
        EXPECT_EQ(Mat_Kmod(MAT_NADELHOLZ, 5, 1, 5, &k, nullptr), 1);
        EXPECT_DOUBLE_EQ(k, 0.9); // taken as "kurz"
        EXPECT_EQ(Mat_Kmod(MAT_OSB, 0, 1, 5, &k, nullptr), 1);
        EXPECT_DOUBLE_EQ(k, 0.85);
        // Without the switch the particleboard rows have no gap at class 5 either.
        EXPECT_EQ(Mat_Kmod(MAT_SPANPLATTE, 0, 2, 5, &k, nullptr), 1);
        EXPECT_DOUBLE_EQ(k, 0.6);
    }
}

TEST(MatKmod, BeechAndSteicoLvlInServiceClass3WriteZeroAndAreNotFound) {
    for (int typ : {MAT_BAUBUCHE_GL75, MAT_BAUBUCHE_PLATTE, MAT_STEICO_LVL, MAT_STEICO_GURT_LVL}) {
        double k = kUnberuehrt;
        EXPECT_EQ(Mat_Kmod(typ, 0, 3, 2, &k, nullptr), 0) << typ;
        EXPECT_EQ(k, 0.0) << typ;
    }
}

TEST(MatKmod, ServiceClassZeroGivesOneForBuiltInMaterials) {
    for (int typ : {MAT_NADELHOLZ, MAT_OSB, MAT_GIPSKARTON, MAT_BAUBUCHE_PLATTE, MAT_STAHLBLECH}) {
        double k = 0.0;
        EXPECT_EQ(Mat_Kmod(typ, 0, 0, 2, &k, nullptr), 1) << typ;
        EXPECT_DOUBLE_EQ(k, 1.0) << typ;
    }
    // A grade of 14 takes the user branch whatever the type: 0.2 without user values.
    double k = 0.0;
    EXPECT_EQ(Mat_Kmod(MAT_NADELHOLZ, 14, 0, 2, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.2);
}

TEST(MatKmod, LoadDurationClassOutsideTheTableIsNotFound) {
    double k = kUnberuehrt;
    EXPECT_EQ(Mat_Kmod(MAT_NADELHOLZ, 5, 1, 8, &k, nullptr), 0);
    EXPECT_EQ(Mat_Kmod(MAT_NADELHOLZ, 5, 1, -1, &k, nullptr), 0);
    EXPECT_EQ(Mat_Kmod(MAT_GIPSKARTON, 0, 2, 100, &k, nullptr), 0);
    EXPECT_EQ(k, kUnberuehrt);
}

TEST(MatKmod, UserDefinedMaterialReadsItsValues) {
    NadZustand nad(false);
    double user[MAT_BENUTZER_WERTE_ANZAHL] = {};
    // k_mod of service class s and class c at 38 + 5(s-1) + c: 0.s(c+1), e.g. NKL 2 kurz 0.24.
    for (int s = 1; s <= 3; ++s)
        for (int c = 0; c < 5; ++c) user[MAT_BENUTZER_KMOD + 5 * (s - 1) + c] = 0.1 * s + 0.01 * (c + 1);
    struct {
        int typ, guete, nkl, kled;
        double erwartet;
    } faelle[] = {
        {MAT_FREI, 0, 1, 0, 0.11},     {MAT_FREI, 0, 2, 3, 0.24},
        {MAT_BENUTZER, 0, 3, 4, 0.35}, {MAT_NADELHOLZ, MAT_BENUTZER, 2, 4, 0.25},
        {MAT_OSB, MAT_FREI, 1, 2, 0.13},
        {MAT_FREI, 0, 2, 5, 0.245},  // mean of kurz 0.24 and sehr kurz 0.25
        {MAT_FREI, 0, 2, 6, 0.25},   {MAT_FREI, 0, 2, 7, 0.25},
    };
    for (const auto& f : faelle) {
        double k = 0.0;
        EXPECT_EQ(Mat_Kmod(f.typ, f.guete, f.nkl, f.kled, &k, user), 1) << f.typ << " " << f.kled;
        EXPECT_NEAR(k, f.erwartet, 1e-12) << f.typ << " " << f.kled;
    }
    // Without user values a user-defined material gives 0.2.
    double k = 0.0;
    EXPECT_EQ(Mat_Kmod(MAT_FREI, 0, 2, 3, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.2);
    EXPECT_EQ(Mat_Kmod(MAT_BENUTZER, 0, 9, 3, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.2);
}

TEST(MatKmod, UserDefinedShortVeryShortWithAnnexSwitchOffTakesKurz) {
    NadZustand nad(true);
    nad.ec5().kmod_short_mean = 0;
    double user[MAT_BENUTZER_WERTE_ANZAHL] = {};
    user[MAT_BENUTZER_KMOD + 3] = 0.9;
    user[MAT_BENUTZER_KMOD + 4] = 1.1;
    double k = 0.0;
    EXPECT_EQ(Mat_Kmod(MAT_FREI, 0, 1, 5, &k, user), 1);
    EXPECT_DOUBLE_EQ(k, 0.9);
}

// The user values hold three service classes and the classes 0..4; a class outside
// them is not found instead of reading past the array.
TEST(MatKmod, UserDefinedOutsideItsClassesIsNotFound) {
    double user[MAT_BENUTZER_WERTE_ANZAHL];
    for (double& u : user) u = 0.5;
    struct {
        int nkl, kled;
    } faelle[] = {{0, 2}, {4, 2}, {-1, 2}, {100000, 0}, {1, 8}, {3, -1}, {2, 1000000}};
    for (const auto& f : faelle) {
        double k = kUnberuehrt;
        EXPECT_EQ(Mat_Kmod(MAT_FREI, 0, f.nkl, f.kled, &k, user), 0) << f.nkl << " " << f.kled;
        EXPECT_EQ(k, kUnberuehrt) << f.nkl << " " << f.kled;
    }
    // The last element the lookup may read: service class 3, sehr kurz (index 52).
    double genau[MAT_BENUTZER_WERTE_ANZAHL] = {};
    genau[MAT_BENUTZER_WERTE_ANZAHL - 1] = 0.77;
    double k = 0.0;
    EXPECT_EQ(Mat_Kmod(MAT_FREI, 0, 3, 7, &k, genau), 1);
    EXPECT_DOUBLE_EQ(k, 0.77);
}

TEST(MatKmod, IJoistRowsUseTheirOwnTable) {
    NadZustand nad(false);
    double k = kUnberuehrt;
    EXPECT_EQ(Mat_Kmod(MAT_STEICO_JOIST, 3, 2, 5, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.75);
    EXPECT_EQ(Mat_Kmod(MAT_STEICO_WALL, 0, 1, 0, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.3);
    // Service class 3 has no value, but the lookup still reports it found.
    EXPECT_EQ(Mat_Kmod(MAT_STEICO_WALL, 0, 3, 2, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.0);
    EXPECT_DOUBLE_EQ(Mat_Kmod_Steico(2, 6), 1.1);
    EXPECT_DOUBLE_EQ(Mat_Kmod_Steico(1, 8), 0.0);
    EXPECT_DOUBLE_EQ(Mat_Kmod_Steico(0, 1), 0.0);
}

TEST(MatKmod, NullOutParameterIsAllowed) {
    EXPECT_EQ(Mat_Kmod(MAT_NADELHOLZ, 0, 1, 0, nullptr, nullptr), 1);
    EXPECT_EQ(Mat_Kmod(MAT_BAUBUCHE_PLATTE, 0, 3, 0, nullptr, nullptr), 0);
    EXPECT_EQ(Mat_Kmod(MAT_FREI, 0, 1, 0, nullptr, nullptr), 1);
}

// The EC5 part handed out by the annex store: without annex files it holds the
// defaults, whose mean switch is off, so "kurz/sehr kurz" takes the short-term value.
TEST(MatKmod, WithTheStoresDefaultEc5Part) {
    j7test::TempDir leer;
    j7test::ScopedEnv data("DATA", leer.path().c_str());
    j7test::ScopedEnv zudo("ZUDO", leer.path().c_str());
    NadZustand alt(false);
    Act_NAD_EC5 = NAD_Get_EC5();
    ASSERT_NE(Act_NAD_EC5, nullptr);
    ASSERT_EQ(Act_NAD_EC5->kmod_short_mean, 0);
    double k = 0.0;
    EXPECT_EQ(Mat_Kmod(MAT_NADELHOLZ, 5, 2, 5, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.9);
}
