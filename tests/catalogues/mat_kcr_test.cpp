// Crack factor, product k_mod tables and the material type helpers.
#include <gtest/gtest.h>

#include "kmod_produkt.h"
#include "mat_kcr.h"
#include "mat_typ_hilfen.h"
#include "nad_zustand.h"

TEST(MatKcr, WithoutAnnexIsOne) {
    NadZustand nad(false);
    for (int typ : {0, 1, 2, 4, -10}) EXPECT_EQ(Mat_Kcr(typ, 0, 200, 100), 1.0) << typ;
}

TEST(MatKcr, NationalRule) {
    NadZustand nad(true);
    // Rule 2 derives the factor from the shear strength of the grade. The two annex factors are
    // set to other values, so the results show which source was used.
    nad.ec5().kcr_rule = 2;
    nad.ec5().kcr_solid_glulam = 0.67;
    nad.ec5().kcr_other = 0.9;
    // C24: f_v,k = 4.0 N/mm² -> 2.0 / 4.0.
    EXPECT_DOUBLE_EQ(Mat_Kcr(0, 5, 200, 100), 0.5);
    // Glulam under the national rule: f_v,k = 3.5 -> 2.5 / 3.5.
    EXPECT_DOUBLE_EQ(Mat_Kcr(2, 2, 200, 100), 2.5 / 3.5);
    EXPECT_DOUBLE_EQ(Mat_Kcr(3, 0, 200, 100), 2.5 / 3.5);
    // Hardwood takes the annex factor even under rule 2; the strength quotient applies to softwood
    // and glulam.
    EXPECT_EQ(Mat_Kcr(1, 0, 200, 100), 0.67); // hardwood
    EXPECT_EQ(Mat_Kcr(4, 0, 20, 1000), 0.9);  // OSB
    EXPECT_EQ(Mat_Kcr(19, 0, 200, 100), 0.9);
}

TEST(MatKcr, NationalRuleWithoutShearStrengthTakesTheSolidTimberFactor) {
    NadZustand nad(true);
    nad.ec5().kcr_rule = 2;
    nad.ec5().kcr_solid_glulam = 0.67;
    // CLT as a whole has no strength of its own: no division by zero.
    EXPECT_EQ(Mat_Kcr(-10, 0, 200, 100), 0.67);
    // A grade outside the softwood table likewise.
    EXPECT_EQ(Mat_Kcr(0, 12, 200, 100), 0.67);
}

TEST(MatKcr, AnnexFactors) {
    NadZustand nad(true);
    // Rule 1 uses the annex factors without looking at the strength: softwood gets 0.67 here,
    // where rule 2 gives 0.5 for C24.
    nad.ec5().kcr_rule = 1;
    nad.ec5().kcr_solid_glulam = 0.67;
    nad.ec5().kcr_other = 0.8;
    for (int typ : {0, 1, 2, 3, -10}) EXPECT_EQ(Mat_Kcr(typ, 0, 200, 100), 0.67) << typ;
    for (int typ : {4, 6, 10, 17, 19}) EXPECT_EQ(Mat_Kcr(typ, 0, 200, 100), 0.8) << typ;
}

TEST(KmodProdukt, SteicoTable) {
    EXPECT_EQ(Mat_Kmod_Steico(3, 2), 0.0);
    EXPECT_EQ(Mat_Kmod_Steico(2, 5), 0.75);
    EXPECT_EQ(Mat_Kmod_Steico(1, 5), 0.975);
}

TEST(KmodProdukt, TablesAAndB) {
    // Indexed by load-duration code. The values do not rise steadily: code 5 has 1.0, less than
    // the 1.1 of code 4.
    const double soll[8] = {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1};
    for (int nkl = 1; nkl <= 2; ++nkl) {
        for (int kled = 0; kled < 8; ++kled) {
            EXPECT_EQ(Mat_Kmod_Tabelle_A(nkl, kled), soll[kled]);
            EXPECT_EQ(Mat_Kmod_Tabelle_B(nkl, kled), soll[kled]);
        }
    }
    // Service classes 0 and 3 and durations -1 and 8 lie just outside the tables. They give 0.0,
    // so a caller has to check before dividing by the result.
    for (auto [nkl, kled] : {std::pair{0, 0}, {3, 0}, {1, -1}, {1, 8}}) {
        EXPECT_EQ(Mat_Kmod_Tabelle_A(nkl, kled), 0.0);
        EXPECT_EQ(Mat_Kmod_Tabelle_B(nkl, kled), 0.0);
    }
}

TEST(MatTypHilfen, IsLvl) {
    // Sweeps the whole range so that a code wrongly counted as LVL shows up as well as a missing
    // one.
    for (int typ = -999; typ <= 40; ++typ) {
        const bool lvl = typ == -11 || typ == 10 || typ == 11 || typ == 18 || typ == 19;
        EXPECT_EQ(Is_Mat_LVL(typ), lvl ? 1 : 0) << typ;
    }
}

TEST(MatTypHilfen, TypeCodeConversion) {
    // The code is converted in place and also returned. 2 becomes 3 and 12 becomes 13, the others
    // stay.
    for (auto [alt, neu] : {std::pair{0, 0}, {1, 1}, {2, 3}, {12, 13}, {-3, -3}}) {
        int t = alt;
        EXPECT_EQ(Mat_Typ_Umsetzen(&t), neu);
        EXPECT_EQ(t, neu);
    }
    // A null pointer is accepted and gives 0.
    EXPECT_EQ(Mat_Typ_Umsetzen(nullptr), 0);
}
