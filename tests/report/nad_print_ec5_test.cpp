/*
 * Checks the text that Print_NAD_EC5_Parameter writes: which tables appear for an annex, an
 * application or a rule string, where they are placed, and how values and switches show in their
 * rows. A test first sets up an AnnexEnvironment, may then change the set behind NAD_Get_EC5, and
 * prints afterwards; several tests change it again and print a second time to compare. Full
 * reports are held against golden files, while rows are matched as exact substrings with their
 * blanks and line ends. Texts that must not appear are searched for in the whole report.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core_charset.h"
#include "nad_parameter_set.h"
#include "nad_print_ec5.h"
#include "list_file_fixture.h"
#include "nad_print_fixture.h"

namespace {

using nadprint::AnnexEnvironment;
using nadprint::Expect_Golden;

std::string Ec5_Print() { return Written_List([](FILE* f) { Print_NAD_EC5_Parameter(f); }); }

// Counts occurrences of part in text. The search resumes one character after the last hit, so
// overlapping hits count too: "aa" is found twice in "aaa".
size_t Count_NadPrintEc5(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Without a selected application every group is printed.
TEST(NadPrintEc5, StandardAnnexEveryGroup) {
    AnnexEnvironment env("EC-Standardparameter");
    const std::string out = Ec5_Print();
    Expect_Golden(out, "ec5_standard.lqt");
    // No national rules: the clause table ends after the nail plates, and the crack
    // factor is printed once, with the EC values, before the torsion table.
    EXPECT_EQ(out.find("Stahl in Verbindungen"), std::string::npos);
    // The leading blank and the line end restrict the count to lines that consist of this title
    // alone, leaving out longer lines that contain the word.
    EXPECT_EQ(Count_NadPrintEc5(out, " Rissfaktor\n"), 1u);
    // The count of one just above makes sure that the title's position is a real one before the
    // order is compared.
    EXPECT_LT(out.find(" Rissfaktor\n"), out.find("Torsionsspannungen"));
}

TEST(NadPrintEc5, GermanAnnexEveryGroup) {
    AnnexEnvironment env("Deutschland");
    const std::string out = Ec5_Print();
    Expect_Golden(out, "ec5_deutschland.lqt");
    // The national rules move the crack factor to another place in the report but must not print
    // it a second time.
    EXPECT_EQ(Count_NadPrintEc5(out, " Rissfaktor\n"), 1u);
    EXPECT_NE(out.find("Gipskarton, etc."), std::string::npos);
}

// A frame program (242, no rule strings): everything but the clause table.
TEST(NadPrintEc5, FrameProgramLeavesOutTheClauseTable) {
    AnnexEnvironment env("Deutschland", 242, "#NADS 32\n");
    const std::string out = Ec5_Print();
    Expect_Golden(out, "ec5_deutschland_app242.lqt");
    // The column line of the clause table begins with this word, so its absence stands for the
    // absence of that table.
    EXPECT_EQ(out.find("Kapitel"), std::string::npos);
}

// A timber member program (73): the heading and the clause table, in which the crack
// factor of the annex follows.
TEST(NadPrintEc5, MemberProgramPrintsOnlyTheClauseTable) {
    AnnexEnvironment env("Deutschland", 73, "#NADS 32\n");
    Expect_Golden(Ec5_Print(), "ec5_deutschland_app73.lqt");
}

TEST(NadPrintEc5, MemberProgramWithTheStandardAnnex) {
    // The same program under the annex without national rules, so that the clause table is also
    // pinned in its shorter form.
    AnnexEnvironment env("EC-Standardparameter", 73, "#NADS 32\n");
    Expect_Golden(Ec5_Print(), "ec5_standard_app73.lqt");
}

TEST(NadPrintEc5, TorsionAloneHasNoHeading) {
    // The sixth of the ten fields is the EC5 rule string. In 000000001 only position 8, counted
    // from 0 at the left, is set, and that is the torsion table.
    AnnexEnvironment env("Deutschland", 300, "#NADS -1\n0 0 0 0 0 000000001 0 0 0 0\n");
    const std::string expected =
        "#SETFLAGS\n896\n#SETMARGINS\n1 0 0\n#RESERVESPACE\n6\n"
        "#SHOWTABLE\n0 2 0\n"
        " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
        " k\xCE\\shape\xCEr = 1 + 0.05 h/b, jedoch maximal 1.30\n"
        "0 0 0 0 0\n";
    // Compares the complete output, so a heading, a further table or any extra positioning command
    // would fail the test.
    EXPECT_EQ(Ec5_Print(), expected);
}

// The partial factors open the right column beside them; without the deflection limits,
// the last table of that column, nothing moves back up.
TEST(NadPrintEc5, TwoColumnsFollowTheGroupsThatOpenAndEndThem) {
    // 11100 sets positions 0 to 2. The report therefore has the partial factors and the
    // modification factors beside them, but not the deflection limits that would close the right
    // column.
    AnnexEnvironment env("Deutschland", 301, "#NADS -1\n0 0 0 0 0 11100 0 0 0 0\n");
    std::string out = Ec5_Print();
    // The height is stored in slot 4 before the left table and fetched from the same slot after
    // it. That puts the top of the right column level with the table on the left.
    EXPECT_NE(out.find("#STOREYPOSITION\n4\n"), std::string::npos);
    EXPECT_NE(out.find("#END_OF_TEXT\n#RESTOREYPOSITION\n4\n#SETMARGINS\n1 11 0\n#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte"),
              std::string::npos);
    // This is the step that follows the deflection limits, as the next test shows; without that
    // table it must not be written.
    EXPECT_EQ(out.find("-6.2"), std::string::npos);
}

TEST(NadPrintEc5, RightColumnEndsAfterTheDeflectionLimits) {
    AnnexEnvironment env("Deutschland");
    const std::string out = Ec5_Print();
    // After the last row of the right column the left margin goes back from 11 to 0 before the
    // vertical position is changed, so that later tables start at the left edge again.
    EXPECT_NE(out.find(" w\xCE\\net,fin\xCEr      l/300    l/150\n#END_OF_TEXT\n#SETMARGINS\n1 0 0\n#SETYPOSITION\n1 -6.2\n"),
              std::string::npos);
}

// The partial factors of the annex reach their rows with two decimals.
TEST(NadPrintEc5, ValuesOfThePartReachTheirRows) {
    AnnexEnvironment env("Deutschland");
    NAD_EC5_PARAMS* p = NAD_Get_EC5();
    // One field feeds two tables: the overview of partial factors and the row of Tab. 2.3 in the
    // clause table. Both are checked below and must round alike.
    p->gamma_M_solid_timber = 1.255; // binary 1.25499..., rounds down
    p->gamma_M_clt = 1.4;
    // The second index is the column: index 2 changes the third number of the row "mittel", while
    // 0.80 and 0.80 before it stay as the annex has them.
    p->kmod[NAD_EC5_MITTEL][2] = 0.655;
    p->kdef[1] = 0.85;
    // The limits are whole numbers n printed as l/n. Four digits in the cantilever column check
    // that a wider number is written in full and leaves the column before it alone.
    p->deflection_limits[NAD_EC5_W_FIN][NAD_EC5_CANTILEVER] = 1000;
    p->glulam_slenderness_factor = 1.123;
    const std::string out = Ec5_Print();
    EXPECT_NE(out.find(" st\x84ndig und vor\x81" "bergehend   Vollholz           1.25\n"), std::string::npos);
    EXPECT_NE(out.find(" Tab. 2.3     \xC0\xCE\\M\xCEr = 1.25                     Vollholz\n"), std::string::npos);
    EXPECT_NE(out.find("              \xC0\xCE\\M\xCEr = 1.40                     Brettsperrholz\n"), std::string::npos);
    EXPECT_NE(out.find(" mittel     0.80  0.80  0.66\n"), std::string::npos); // 0.655 is 0.65500000000000002665
    EXPECT_NE(out.find(" k\xCE\\" "def\xCEr =     0.60  0.85  2.00\n"), std::string::npos);
    EXPECT_NE(out.find(" w\xCE\\" "fin\xCEr          l/200    l/1000\n"), std::string::npos);
    EXPECT_NE(out.find(" Faktor gem\x84\xE1 NCI Zu 6.3.3(2) = 1.12\n"), std::string::npos);
}

TEST(NadPrintEc5, CrackFactorQuotesTheRuleNotTheValues) {
    AnnexEnvironment env("Deutschland");
    NAD_EC5_PARAMS* p = NAD_Get_EC5();
    // Rule 1 prints a fixed text with 0.67 and 1.00. The two stored factors get values that differ
    // from it, so their absence from the report shows that they are not what is printed.
    p->kcr_rule = 1;
    p->kcr_solid_glulam = 0.37;
    p->kcr_other = 0.93;
    std::string out = Ec5_Print();
    EXPECT_NE(out.find("0 0 -1 -1 0\nk\xCE\\" "cr\xCEr = 0.67   f\x81r Voll- und Brettschichtholz\n"
                       "k\xCE\\" "cr\xCEr = 1.00   sonst                         \n#END_OF_TEXT\n"),
              std::string::npos);
    EXPECT_EQ(out.find("0.37"), std::string::npos);
    EXPECT_EQ(out.find("0.93"), std::string::npos);
    // Rule 2 swaps the two rows for four, of which softwood and glulam are quotients by fv,k. The
    // same environment is used again, so only the rule differs between the two prints.
    p->kcr_rule = 2;
    out = Ec5_Print();
    EXPECT_NE(out.find(" k\xCE\\" "cr\xCEr = 2.0/fv,k   f\x81r Nadelholz\n k\xCE\\" "cr\xCEr = 0.67       f\x81r Laubholz\n"
                       " k\xCE\\" "cr\xCEr = 2.5/fv,k   f\x81r Brettschichtholz\n k\xCE\\" "cr\xCEr = 1.0        sonst\n"
                       "#END_OF_TEXT\n"),
              std::string::npos);
}

TEST(NadPrintEc5, NetFinalDeflectionByTheCombinationRule) {
    AnnexEnvironment env("Deutschland");
    // With 2 the title of the deflection table names the quasi-permanent combination, and the word
    // for the characteristic one must then be missing from the whole report.
    NAD_Get_EC5()->w_net_fin_combination = 2;
    const std::string out = Ec5_Print();
    EXPECT_NE(out.find(" quasist\x84ndiger Kombination\n gem\x84\xE1 NAD Deutschland \x8E" "nderung A1, (NA.A1)\n0 0 0 0 0\n"),
              std::string::npos);
    EXPECT_EQ(out.find("charakteristischer"), std::string::npos);
}

// Describes one on/off switch and the two texts its row can have. The pointer to member lets a
// single test body read and write whichever field a case names. The texts must not contain each
// other, because the test expects exactly one of them in each print.
struct SwitchCase {
    const char* label;
    int NAD_EC5_PARAMS::*field;
    const char* set;     // the rows when the switch is set
    const char* not_set; // the rows when it is not
};

// Shows a failing case by its label; a pointer to member has no readable form of its own.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.label; }

class NadPrintEc5Switches : public ::testing::TestWithParam<SwitchCase> {};

// Each national switch chooses the text of its own row only.
TEST_P(NadPrintEc5Switches, ChooseTheTextOfTheirRow) {
    const SwitchCase& c = GetParam();
    // Application 73 prints the heading and the clause table, which is where the rows of these
    // switches stand.
    AnnexEnvironment env("Deutschland", 73, "#NADS 32\n");
    NAD_EC5_PARAMS* p = NAD_Get_EC5();
    // The first print relies on the annex having this switch on. If it does not, the test stops
    // here instead of reporting misleading differences in the text.
    ASSERT_EQ(p->*c.field, 1);
    const std::string with = Ec5_Print();
    EXPECT_NE(with.find(c.set), std::string::npos);
    EXPECT_EQ(with.find(c.not_set), std::string::npos);
    p->*c.field = 0;
    const std::string without = Ec5_Print();
    EXPECT_NE(without.find(c.not_set), std::string::npos);
    EXPECT_EQ(without.find(c.set), std::string::npos);
    // the rest of the print stays as it was
    std::string back = without;
    // Puts the text for "set" back in place of the other one. If the result equals the first
    // print, the switch changed this row and nothing else, even where the two texts differ in
    // length. The row has to be present, since replace throws std::out_of_range for npos.
    back.replace(without.find(c.not_set), std::string(c.not_set).size(), c.set);
    EXPECT_EQ(back, with);
}

// Values are padded so that the meaning keeps its column: "Tabelle NA.1 anwenden" has 21
// characters and 9 blanks, the form with "nicht" 27 and 3, both 30. Some texts run on into the
// clause number of the next row, which also fixes the order NA.20, NA.21, NA.8.1.6. The NA.7 texts
// end with #END_OF_TEXT because that row closes the table.
INSTANTIATE_TEST_SUITE_P(
    Rows, NadPrintEc5Switches,
    ::testing::Values(
        SwitchCase{"Table NA.1", &NAD_EC5_PARAMS::table_na1,
                   " 2.3.1.2(2)P  Tabelle NA.1 anwenden         Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n\n",
                   " 2.3.1.2(2)P  Tabelle NA.1 nicht anwenden   Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n\n"},
        SwitchCase{"Table NA.4", &NAD_EC5_PARAMS::table_na4, " 3.1.3        Tabelle NA.4 anwenden         Modifikationsbeiwerte\n\n",
                   " 3.1.3        Tabelle NA.4 nicht anwenden   Modifikationsbeiwerte\n\n"},
        SwitchCase{"Table NA.15", &NAD_EC5_PARAMS::table_na15,
                   " 8.3.2        Tabelle NA.15 anwenden        f\xCE\\" "ax\xCEr, f\xCE\\head\xCEr f\x81r profilierte N\x84gel\n\n",
                   " 8.3.2        Tabelle NA.15 nicht anwenden  f\xCE\\" "ax\xCEr, f\xCE\\head\xCEr f\x81r profilierte N\x84gel\n\n"},
        SwitchCase{"NA.11", &NAD_EC5_PARAMS::na11, " 8.3.1.2      NA.11 anwenden                Einschlagtiefen > 4 d\n\n",
                   " 8.3.1.2      NA.11 nicht anwenden          Einschlagtiefen > 4 d\n\n"},
        SwitchCase{"threaded rods", &NAD_EC5_PARAMS::threaded_rods, " 8.5.3 (2)    Gewindestangen nach NAD       Gewindestangen zulassen\n\n",
                   " 8.5.3 (2)    keine Gewindestangen          Gewindestangen zulassen\n\n"},
        SwitchCase{"lateral-torsional buckling", &NAD_EC5_PARAMS::lateral_torsional_buckling,
                   " 6.3.3 (7)    Biegedrillknicken nach NAD    Biegedrillknicknachweis\n\n",
                   " 6.3.3 (7)    Biegedrillknicken nach EC 5   Biegedrillknicknachweis\n\n"},
        SwitchCase{"simplified method", &NAD_EC5_PARAMS::simplified_method, " 8.2.4 (1)    vereinfachtes Verf. nach NAD  Verbindungsmittel\n\n",
                   " 8.2.4 (1)    Verfahren nach EC 5           Verbindungsmittel\n\n"},
        SwitchCase{"NA.20", &NAD_EC5_PARAMS::na20,
                   " 9.2.4.2      Abminderung der Tragf.        bei hor. Sto\xE1 und kurzen Tafeln\n (NA.20)  \n 9.2.4.2",
                   " 9.2.4.2      Keine Abminderung der Tragf.\n (NA.20)  \n 9.2.4.2"},
        SwitchCase{"NA.21", &NAD_EC5_PARAMS::na21,
                   " 9.2.4.2      Erh\x94hung der char. Tragf.     bei Schwellenpressung um 20%\n (NA.21)  \n 6.1",
                   " 9.2.4.2      Keine Erh\x94hung der char. Tragf.\n (NA.21)  \n 6.1"},
        SwitchCase{"NA.8.1.6", &NAD_EC5_PARAMS::na_8_1_6,
                   " 6.1          Abm. der Zugfestigkeit        bei sym. ausgef\x81hrten Zugverbindungen.\n (NA.8.1.6)  \n",
                   " 6.1          keine Abm. der Zugfestigkeit      bei sym. ausgef\x81hrten Zugverbindungen.\n (NA.8.1.6)  \n"},
        SwitchCase{"NA.7", &NAD_EC5_PARAMS::na7,
                   " 8.6          Bohrlochdurchmesser bei       Stahlteilen um 1mm erh\x94hen\n (NA.7)  \n\n#END_OF_TEXT\n",
                   " 8.6          keine Erh\x94hung des Bohrlochdurchmessers bei Stahlteilen\n (NA.7)  \n\n#END_OF_TEXT\n"}));

// The 8.2.4 (1) row follows the simplified-method switch, whatever the switch of
// lateral-torsional buckling beside it says.
TEST(NadPrintEc5, SimplifiedMethodRowIgnoresTheBucklingSwitch) {
    AnnexEnvironment env("Deutschland", 73, "#NADS 32\n");
    NAD_EC5_PARAMS* p = NAD_Get_EC5();
    // simplified_method still has the 1 of the annex here, and further down both values are
    // reversed. The two switches thus differ in each print, and a row that followed the wrong one
    // would show the wrong text.
    p->lateral_torsional_buckling = 0;
    EXPECT_NE(Ec5_Print().find(" 8.2.4 (1)    vereinfachtes Verf. nach NAD  Verbindungsmittel\n"), std::string::npos);
    p->lateral_torsional_buckling = 1;
    p->simplified_method = 0;
    EXPECT_NE(Ec5_Print().find(" 8.2.4 (1)    Verfahren nach EC 5           Verbindungsmittel\n"), std::string::npos);
}

TEST(NadPrintEc5, NullFileWritesNothing) {
    AnnexEnvironment env("Deutschland");
    // The function returns nothing, so the check is simply that the call comes back with a null
    // file.
    Print_NAD_EC5_Parameter(nullptr); // no crash, nothing to see
    SUCCEED();
}

} // namespace
