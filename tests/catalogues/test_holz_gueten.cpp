/*
 * Compares the timber grade records with expected rows, once through the whole table of a material
 * and once through the single record behind a grade index. A NadZustand object sets the annex
 * state at the start of a scope, and the lookups that follow answer for that state, so it has to
 * be built before they are called. For softwood with an annex the expected rows come from a CSV
 * file; elsewhere they are written out in the tests. The last test covers the material type
 * predicates, which need no annex state.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "holz_gueten.h"
#include "mat_typ.h"
#include "nad_zustand.h"

namespace {

// One CSV row. The name holds 15 characters and the terminator, which matches the %15 width in the
// fscanf format; w keeps the file's column order, which must equal the order of ist in
// Erwarte_Zeile.
struct Csv_Zeile {
    char name[16];
    double w[10];
};

// The softwood rows of EN 338:2016 Table 1 as the project's data table holds them.
std::vector<Csv_Zeile> Lies_EN338() {
    std::vector<Csv_Zeile> zeilen;
    FILE* f = std::fopen(J7_TEST_DATA_DIR "/en338-2016-softwood.csv", "r");
    // A file that cannot be opened gives an empty vector, which the caller's check for 12 rows
    // turns into a test failure.
    if (!f) return zeilen;
    char kopf[256];
    if (std::fgets(kopf, sizeof kopf, f)) {
        Csv_Zeile z{};
        // A row counts when all 11 conversions succeed, the name and ten numbers. The leading
        // blank in the format skips the line break left by the row before. A malformed row ends
        // the reading, so the rows after it are missing from the count too.
        while (std::fscanf(f, " %15[^,],%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", z.name, &z.w[0],
                           &z.w[1], &z.w[2], &z.w[3], &z.w[4], &z.w[5], &z.w[6], &z.w[7], &z.w[8],
                           &z.w[9]) == 11)
            zeilen.push_back(z);
    }
    std::fclose(f);
    return zeilen;
}

// ASSERT_NE leaves just this helper when the record is null: the fields are not read, and the
// calling test goes on with its next row.
void Erwarte_Zeile(const HOLZ_GUETE* g, const char* name, std::initializer_list<double> werte) {
    ASSERT_NE(g, nullptr) << name;
    EXPECT_STREQ(g->name, name);
    const double ist[10] = {g->E_0_mean, g->E_90_mean, g->G_mean, g->rho_k, g->f_m_k,
                            g->f_t_0_k, g->f_t_90_k, g->f_c_0_k, g->f_c_90_k, g->f_v_k};
    int i = 0;
    // Compares as many columns as the list has, so a list that is too short leaves the last fields
    // unchecked, and one with more than ten values would index past ist.
    for (double w : werte) {
        EXPECT_DOUBLE_EQ(ist[i], w) << name << " column " << i;
        ++i;
    }
}

} // namespace

TEST(HolzGueten, SoftwoodWithAnnexIsEN338_2016RowByRow) {
    NadZustand nad(true);
    const auto csv = Lies_EN338();
    // Stops the test before the loop, which indexes csv with the table's row numbers.
    ASSERT_EQ(csv.size(), 12u);
    int n = 0;
    const HOLZ_GUETE* t = Holz_Gueten_Tabelle(MAT_NADELHOLZ, &n);
    ASSERT_EQ(n, 12);
    for (int i = 0; i < n; ++i) {
        const Csv_Zeile& z = csv[static_cast<size_t>(i)];
        Erwarte_Zeile(&t[i], z.name,
                      {z.w[0], z.w[1], z.w[2], z.w[3], z.w[4], z.w[5], z.w[6], z.w[7], z.w[8], z.w[9]});
    }
    // The 2016 edition's check row: f_t,0,k of C24 is 14.5 (14 in the 2009 edition).
    Erwarte_Zeile(Holz_Guete(MAT_NADELHOLZ, 5), "C24",
                  {11000, 370, 690, 350, 24, 14.5, 0.4, 21, 2.5, 4.0});
}

TEST(HolzGueten, SoftwoodWithoutAnnexIsTheAlternativeTable) {
    NadZustand nad(false);
    int n = 0;
    ASSERT_NE(Holz_Gueten_Tabelle(MAT_NADELHOLZ, &n), nullptr);
    EXPECT_EQ(n, 12);
    Erwarte_Zeile(Holz_Guete(MAT_NADELHOLZ, 0), "C14", {7000, 230, 440, 290, 14, 8, 0.4, 16, 2.0, 2.0});
    Erwarte_Zeile(Holz_Guete(MAT_NADELHOLZ, 5), "C24", {11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 2.0});
    Erwarte_Zeile(Holz_Guete(MAT_NADELHOLZ, 6), "C27", {11500, 380, 720, 370, 27, 16, 0.4, 22, 2.6, 2.0});
    Erwarte_Zeile(Holz_Guete(MAT_NADELHOLZ, 11), "C50", {16000, 530, 1000, 460, 50, 30, 0.4, 29, 3.2, 2.0});
    EXPECT_EQ(Holz_Guete(MAT_NADELHOLZ, 12), nullptr);
}

// A hardwood index has a meaning only together with the annex state: index 0 is D30 without an
// annex and D18 with one, and D70 moves from 5 to 7.
TEST(HolzGueten, HardwoodTableFollowsTheAnnexState) {
    {
        NadZustand nad(false);
        int n = 0;
        Holz_Gueten_Tabelle(MAT_LAUBHOLZ, &n);
        EXPECT_EQ(n, 6);
        Erwarte_Zeile(Holz_Guete(MAT_LAUBHOLZ, 0), "D30", {10000, 640, 600, 530, 30, 18, 0.5, 23, 8.0, 3.0});
        Erwarte_Zeile(Holz_Guete(MAT_LAUBHOLZ, 5), "D70", {20000, 1330, 1250, 900, 70, 42, 0.5, 34, 13.5, 6.0});
        EXPECT_EQ(Holz_Guete(MAT_LAUBHOLZ, 6), nullptr);
    }
    {
        NadZustand nad(true);
        int n = 0;
        Holz_Gueten_Tabelle(MAT_LAUBHOLZ, &n);
        EXPECT_EQ(n, 8);
        Erwarte_Zeile(Holz_Guete(MAT_LAUBHOLZ, 0), "D18", {9500, 630, 590, 475, 18, 11, 0.6, 18, 4.8, 3.5});
        Erwarte_Zeile(Holz_Guete(MAT_LAUBHOLZ, 6), "D60", {17000, 1130, 1060, 700, 60, 36, 0.6, 33, 10.5, 4.8});
        Erwarte_Zeile(Holz_Guete(MAT_LAUBHOLZ, 7), "D70", {20000, 1330, 1250, 800, 70, 42, 0.6, 36, 12.0, 5.0});
        EXPECT_EQ(Holz_Guete(MAT_LAUBHOLZ, 8), nullptr);
    }
}

TEST(HolzGueten, GlulamAndBeechTablesDoNotDependOnTheAnnex) {
    for (bool gesetzt : {false, true}) {
        NadZustand nad(gesetzt);
        int n = 0;
        Holz_Gueten_Tabelle(MAT_BSH_EC, &n);
        EXPECT_EQ(n, 14);
        Erwarte_Zeile(Holz_Guete(MAT_BSH_EC, 0), "GL20h", {8400, 300, 650, 340, 20, 16, 0.5, 20, 2.5, 3.5});
        Erwarte_Zeile(Holz_Guete(MAT_BSH_EC, 4), "GL28h", {12600, 300, 650, 425, 28, 22.3, 0.5, 28, 2.5, 3.5});
        Erwarte_Zeile(Holz_Guete(MAT_BSH_EC, 13), "GL32c", {13500, 300, 650, 400, 32, 19.5, 0.5, 24.5, 2.5, 3.5});
        Holz_Gueten_Tabelle(MAT_BSH_DIN, &n);
        EXPECT_EQ(n, 8);
        Erwarte_Zeile(Holz_Guete(MAT_BSH_DIN, 0), "GL24h (BS11)", {11600, 390, 720, 380, 24, 16.5, 0.5, 24, 2.7, 2.5});
        Erwarte_Zeile(Holz_Guete(MAT_BSH_DIN, 7), "GL36c (BS18)", {14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 2.5});
        Holz_Gueten_Tabelle(MAT_BAUBUCHE_GL75, &n);
        EXPECT_EQ(n, 2);
        Erwarte_Zeile(Holz_Guete(MAT_BAUBUCHE_GL75, 0), "GL75 flachkant", {16800, 470, 850, 730, 75, 60, 0.6, 49.5, 12.3, 4.5});
        Erwarte_Zeile(Holz_Guete(MAT_BAUBUCHE_GL75, 1), "GL75 hochkant", {16800, 470, 760, 730, 75, 60, 1.5, 49.5, 11.7, 4.5});
    }
}

TEST(HolzGueten, LaminatedVeneerLumberReadsTheSoftwoodTable) {
    NadZustand nad(true);
    // Compares addresses, so both types must lead to the same record and not to two equal ones.
    EXPECT_EQ(Holz_Guete(MAT_FURNIERSCHICHTHOLZ, 3), Holz_Guete(MAT_NADELHOLZ, 3));
}

TEST(HolzGueten, TypesWithoutGradeRecordsAndGradesOutsideTheTables) {
    NadZustand nad(true);
    for (int typ : std::initializer_list<int>{MAT_OSB, MAT_SPERRHOLZ, MAT_KERTO_S, MAT_STAHLBLECH, MAT_FREI, MAT_OHNE,
                    MAT_BAUBUCHE_PLATTE, MAT_STEICO_LVL, MAT_BSP, MAT_STEICO_JOIST, 99}) {
        // Starts at 7 so that the 0 expected below must have been written by the call.
        int n = 7;
        EXPECT_EQ(Holz_Gueten_Tabelle(typ, &n), nullptr) << typ;
        EXPECT_EQ(n, 0) << typ;
        EXPECT_EQ(Holz_Guete(typ, 0), nullptr) << typ;
    }
    EXPECT_EQ(Holz_Guete(MAT_NADELHOLZ, -1), nullptr);
    EXPECT_EQ(Holz_Guete(MAT_NADELHOLZ, MAT_BENUTZER), nullptr);
    EXPECT_EQ(Holz_Guete(MAT_BSH_EC, 14), nullptr);
    EXPECT_EQ(Holz_Guete(MAT_BAUBUCHE_GL75, 2), nullptr);
}

TEST(MatTyp, Predicates) {
    struct Fall {
        int typ;
        int steg, holz_bsp, bsh, holz_bsh_bsp;
    };
    // The last column is 1 exactly where holz_bsp or bsh is 1.
    const Fall faelle[] = {
        {MAT_NADELHOLZ, 0, 1, 0, 1},       {MAT_LAUBHOLZ, 0, 1, 0, 1},
        {MAT_BSH_EC, 0, 0, 1, 1},          {MAT_BSH_DIN, 0, 0, 1, 1},
        {MAT_BSP, 0, 1, 0, 1},             {MAT_STEICO_GURT_LVL, 0, 0, 0, 0},
        {MAT_STEICO_WALL, 1, 0, 0, 0},     {MAT_STEICO_JOIST, 1, 0, 0, 0},
        {MAT_OSB, 0, 0, 0, 0},             {MAT_FURNIERSCHICHTHOLZ, 0, 0, 0, 0},
        {MAT_BAUBUCHE_GL75, 0, 0, 0, 0},   {MAT_BENUTZER, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        // The predicates take an unsigned type, so -1 arrives as 4294967295 and must match none of
        // them.
        const uint32_t u = static_cast<uint32_t>(f.typ);
        EXPECT_EQ(Is_Mat_Stegtraeger(u), f.steg) << f.typ;
        EXPECT_EQ(Is_Mat_Holz_oder_BSP(u), f.holz_bsp) << f.typ;
        EXPECT_EQ(Is_Mat_Brettschichtholz(u), f.bsh) << f.typ;
        EXPECT_EQ(Is_Mat_Holz_BSH_BSP(u), f.holz_bsh_bsp) << f.typ;
    }
}
