// I-joist families: rows, lookups, section quantities, lists and the weight lookup.
#include <gtest/gtest.h>

#include <string>

#include "mat_lookup.h"
#include "steico.h"

namespace {

// Checks the Wall and Joist tables and what is derived from them: row search by height and width,
// areas, mass, weight and selection lists. Steico_Familie hands out a family that is shared by the
// whole process, so a test that rebuilds one must put it back at scale 1000. A row index ties the
// functions together: the search returns it, the section functions take it, and Steico_Liste_Zeile
// turns a list position back into it. Rows without product data stay in the tables but are left
// out of the lists.
const STEICO_FAMILIE* Wall() { return Steico_Familie(MAT_STEICO_WALL); }
const STEICO_FAMILIE* Joist() { return Steico_Familie(MAT_STEICO_JOIST); }

} // namespace

TEST(Steico, FamilyHeaders) {
    const STEICO_FAMILIE* w = Wall();
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->name, "Steico Wall");
    EXPECT_EQ(w->count, 8);
    EXPECT_EQ(w->scale, 1000);
    EXPECT_EQ(w->f_flange[0], 26.0);
    EXPECT_EQ(w->f_flange[3], 2.5);
    EXPECT_EQ(w->E_flange, 11000.0 * 1000);
    EXPECT_EQ(w->E_flange2, 10000.0 * 1000);
    EXPECT_EQ(w->rho_flange, 480.0);
    EXPECT_EQ(w->t_web, 6.0);
    EXPECT_EQ(w->f_web[3], 14.0);
    EXPECT_EQ(w->E_web, 5300.0 * 1000);
    EXPECT_EQ(w->G_web, 2100.0 * 1000);
    EXPECT_EQ(w->rho_web, 900.0);
    EXPECT_EQ(w->f_web5, 2.4);

    const STEICO_FAMILIE* j = Joist();
    ASSERT_NE(j, nullptr);
    EXPECT_STREQ(j->name, "Steico Joist");
    EXPECT_EQ(j->count, 23);
    EXPECT_EQ(j->f_flange[0], 48.0);
    EXPECT_EQ(j->f_flange[1], 36.0);
    EXPECT_EQ(j->E_flange, 13800.0 * 1000);
    EXPECT_EQ(j->E_flange2, 11600.0 * 1000);
    // LVL is a material of its own but no I-joist family, so the lookup gives null.
    EXPECT_EQ(Steico_Familie(MAT_STEICO_LVL), nullptr);
}

TEST(Steico, ScaleAppliesToTheModuliOnly) {
    // The family is built once per process: the cases after this one find it as the
    // program builds it.
    struct Program_Scale {
        // Runs however the test ends, so a failed check cannot leave the shared family at scale 1
        // for later tests.
        ~Program_Scale() { Init_Steico_Joist(1000); }
    } program_scale;
    // Rebuilds the family even if an earlier test has already built it at 1000; Get_Steico_Joist
    // below would leave it as it is.
    Init_Steico_Joist(1);
    const STEICO_FAMILIE* j = Steico_Familie(MAT_STEICO_JOIST); // already built: stays at scale 1
    EXPECT_EQ(j->scale, 1);
    EXPECT_EQ(j->E_flange, 13800.0);
    EXPECT_EQ(j->rows[0].E_eff, 14044.0);
    // EI is stored unscaled, unlike E_eff in the same row, so code that combines the two must
    // allow for the scale.
    EXPECT_EQ(j->rows[0].EI, 343.0);
    Get_Steico_Joist(1000); // built: nothing happens
    EXPECT_EQ(j->scale, 1);
}

TEST(Steico, GivenRows) {
    const STEICO_PROFIL& w1 = Wall()->rows[1];
    EXPECT_STREQ(w1.name, "SW LVL,HB 45/200");
    EXPECT_EQ(w1.index, 1);
    const double w1_werte[] = {w1.b_f, w1.h, w1.s3, w1.s4, w1.EI, w1.s6, w1.h_f, w1.h_w, w1.z_f, w1.I_y, w1.s12, w1.s13};
    // The dimensions follow from the height 200 and the flange 39: h_w = 200 - 2 · 39 = 122, and
    // z_f = (200 - 39) / 2 = 80.5, rounded up to 81.
    const double w1_soll[] = {45, 200, 4.46, 10.4, 260, 1.92, 39, 122, 81, 2410, 75, 2.9};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(w1_werte[i], w1_soll[i]) << i;
    EXPECT_EQ(w1.E_eff, 10785.0 * 1000);
    EXPECT_EQ(w1.p[1], 14.6);
    EXPECT_EQ(w1.p[11], 25.8);

    const STEICO_PROFIL& j17 = Joist()->rows[17];
    EXPECT_STREQ(j17.name, "SJ LVL,HB 90/400");
    EXPECT_EQ(j17.EI, 3447.0);
    EXPECT_EQ(j17.z_f, 181.0); // (400 - 39) / 2 = 180.5, rounded up
    EXPECT_EQ(j17.I_y, 25186.0);
    EXPECT_EQ(j17.p[0], 11.1);
    EXPECT_EQ(j17.p[7], 40.4);
    const STEICO_PROFIL& j15 = Joist()->rows[15];
    EXPECT_EQ(j15.s4, 19.81);
    // Zeros in p do not mark a row as lacking product data: row 15 has them and is still offered
    // in the Joist list.
    for (double p : j15.p) EXPECT_EQ(p, 0.0);
    EXPECT_EQ(Joist()->rows[20].s13, 2.8);
}

TEST(Steico, RowsWithoutProductDataKeepNameWidthAndHeight) {
    const STEICO_PROFIL& r = Joist()->rows[9];
    EXPECT_STREQ(r.name, "SJ LVL,HB 60/280");
    EXPECT_EQ(r.index, 9);
    EXPECT_EQ(r.b_f, 60.0);
    EXPECT_EQ(r.h, 280.0);
    EXPECT_EQ(r.h_f, 0.0);
    EXPECT_EQ(r.EI, 0.0);
    EXPECT_EQ(r.E_eff, 0.0);
    EXPECT_EQ(Steico_Profil_Bekannt(Joist(), 9), 0);
    EXPECT_EQ(Steico_Profil_Bekannt(Joist(), 17), 1);
    // 23 is the row count, so one past the last index; it gives 0 like a row without data or a
    // null family.
    EXPECT_EQ(Steico_Profil_Bekannt(Joist(), 23), 0);
    EXPECT_EQ(Steico_Profil_Bekannt(nullptr, 0), 0);
    EXPECT_STREQ(Wall()->rows[7].name, "SW LVL,HB 60/300");
    EXPECT_EQ(Wall()->rows[7].b_f, 60.0);
}

TEST(Steico, FindSection) {
    EXPECT_EQ(Steico_Find_Profil(Joist(), 300, 90), 15);
    EXPECT_EQ(Steico_Find_Profil(Joist(), 300, 75), 3); // no 75 mm flange: first row 300 high
    EXPECT_EQ(Steico_Find_Profil(Joist(), 310, 45), -1);
    // Sizes less than 1 mm off still match, in both directions. Cutting 89.1 down to 89 would miss
    // the 90 mm flange and fall back to row 3.
    EXPECT_EQ(Steico_Find_Profil(Joist(), 300.9, 89.1), 15);
    EXPECT_EQ(Steico_Find_Profil(Joist(), 160, 45), 20);
    // Row 7 is not in the Joist list, yet the search finds it, so a hit does not promise product
    // data.
    EXPECT_EQ(Steico_Find_Profil(Joist(), 220, 60), 7); // located by its name
    EXPECT_EQ(Steico_Find_Profil(Wall(), 240, 60), 6);
    EXPECT_EQ(Steico_Find_Profil(nullptr, 300, 90), -1);
    STEICO_FAMILIE leer{};
    // The zeroed family has count 0, so there is no row to match.
    EXPECT_EQ(Steico_Find_Profil(&leer, 300, 90), -1);
}

TEST(Steico, SectionQuantities) {
    // Both flanges of SW 45/160: 2 · 39 · 45 = 3510 mm².
    EXPECT_EQ(Steico_Gurtflaeche(Wall(), 0), 3510.0);
    // SJ 45/200: 3510 · 480 + 122 · 6 · 900 = 1 684 800 + 658 800 = 2 343 600 (2.34 kg/m).
    EXPECT_EQ(Steico_Masse(Joist(), 0), 2343600.0);
    // SW 45/160, web 3 · 6 · 82 = 1476: A(20) uses max(20, 30) = 30:
    // 2 · 39 · (45 + 30 + 30) + 1476 = 9666; A(50) = 78 · 125 + 1476 = 11226; A_60 = 9666.
    double a = 0, b = 0, c = 0;
    Steico_Flaechen(Wall(), 0, 20.0, 50.0, &a, &b, &c);
    EXPECT_EQ(a, 9666.0);
    EXPECT_EQ(b, 11226.0);
    EXPECT_EQ(c, 9666.0);
    double nur = 0;
    // Null outputs are skipped. The third area does not depend on the thicknesses passed: with 100
    // and 0 it still adds 60 to the flange width.
    Steico_Flaechen(Joist(), 17, 100.0, 0.0, nullptr, nullptr, &nur);
    // 2 · 39 · (90 + 60) + 3 · 6 · 322 = 11700 + 5796.
    EXPECT_EQ(nur, 17496.0);
    // Outside the family: nothing is computed.
    EXPECT_EQ(Steico_Gurtflaeche(Wall(), 8), 0.0);
    EXPECT_EQ(Steico_Masse(Joist(), -1), 0.0);
    double unberuehrt = -1;
    // An area cannot be -1, so the value shows that nothing was written; a caller must set its
    // outputs beforehand.
    Steico_Flaechen(Joist(), 23, 1, 1, &unberuehrt, nullptr, nullptr);
    EXPECT_EQ(unberuehrt, -1.0);
}

TEST(Steico, WeightPerMetre) {
    // (2 · 45 · 39 · 5.0 + 122 · 6 · 9.0) / 10⁶ = (17550 + 6588) / 10⁶ kN/m.
    EXPECT_DOUBLE_EQ(Mat_Wichte(MAT_STEICO_JOIST, 0), 0.024138);
    // Wall row 1 and Joist row 0 are both 45/200, hence the same weight. The flange value here is
    // 5.0, while Steico_Masse uses the family's 480, so the two results do not convert exactly
    // into each other.
    EXPECT_DOUBLE_EQ(Mat_Wichte(MAT_STEICO_WALL, 1), 0.024138);
    // SJ 90/400: (2 · 90 · 39 · 5 + 322 · 6 · 9) / 10⁶ = (35100 + 17388) / 10⁶.
    EXPECT_DOUBLE_EQ(Mat_Wichte(MAT_STEICO_JOIST, 17), 0.052488);
    EXPECT_EQ(Mat_Wichte(MAT_STEICO_JOIST, 1), 0.0); // no product data
    EXPECT_EQ(Mat_Wichte(MAT_STEICO_JOIST, 23), 0.0);
    EXPECT_EQ(Mat_Wichte(MAT_STEICO_WALL, -1), 0.0);
}

TEST(Steico, ListsOfferTheSectionsWithProductData) {
    int breite = 0, anzahl = 0;
    const PS_LIST_ITEM* l = Steico_Joist_Liste(&breite, &anzahl, 77);
    // The width is the length of the longest name in characters: "SJ LVL,HB 45/200" has 16.
    EXPECT_EQ(breite, 16);
    // Has to stop the test on a wrong count, because the loop below indexes the list up to anzahl.
    ASSERT_EQ(anzahl, 5);
    const char* namen[] = {"SJ LVL,HB 45/200", "SJ LVL,HB 45/300", "SJ LVL,HB 90/300", "SJ LVL,HB 90/400",
                           "SJ LVL,HB 45/160"};
    // List position and row differ as soon as a row is left out: position 2 is row 15, so a
    // selection must go through Steico_Liste_Zeile.
    const int zeilen[] = {0, 3, 15, 17, 20};
    for (int i = 0; i < anzahl; ++i) {
        EXPECT_STREQ(l[i].text, namen[i]);
        EXPECT_EQ(l[i].colour, 77);
        EXPECT_EQ(Steico_Liste_Zeile(Joist(), i), zeilen[i]);
    }
    EXPECT_EQ(Steico_Liste_Zeile(Joist(), 5), -1);
    EXPECT_EQ(Steico_Liste_Zeile(Joist(), -1), -1);
    // The names are copies of their own, made once.
    EXPECT_NE(l[0].text, Joist()->rows[0].name);
    const char* erster = l[0].text;
    // Both outputs may be null. The call reuses the texts but writes the new colour into the
    // entries, so the colour of an earlier call is lost.
    l = Steico_Joist_Liste(nullptr, nullptr, 3);
    EXPECT_EQ(l[0].text, erster);
    EXPECT_EQ(l[4].colour, 3);

    l = Steico_Wall_Liste(&breite, &anzahl, 5);
    EXPECT_EQ(breite, 16);
    ASSERT_EQ(anzahl, 2);
    EXPECT_STREQ(l[1].text, "SW LVL,HB 45/200");
}
