/*
 * Checks the text that Print_NAD_EC3_Parameter writes for different annexes, applications and rule
 * strings. A test sets up an AnnexEnvironment, in one case overwrites values in the set behind
 * NAD_Get_EC3, and prints last, because the report is built from the state at that moment. Whole
 * reports go to Expect_Golden, and single rows are searched as exact substrings, so blanks and
 * line ends count. Characters outside ASCII stand in the expected texts as hex escapes of the
 * report's own character set.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "nad_parameter_set.h"
#include "nad_print_ec3.h"
#include "nad_print_ec3_8.h"
#include "list_file_fixture.h"
#include "nad_print_fixture.h"

namespace {

using nadprint::AnnexEnvironment;
using nadprint::Expect_Golden;

// Drops the return value of the print function; WrittenReportGivesZero calls Written_List itself
// to look at it.
std::string Ec3_Print() { return Written_List([](FILE* f) { Print_NAD_EC3_Parameter(f); }); }

const char* const kHeading = " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n";

// Without a selected application every group is printed.
TEST(NadPrintEc3, StandardAnnexEveryGroup) {
    AnnexEnvironment env("EC-Standardparameter");
    Expect_Golden(Ec3_Print(), "ec3_standard.lqt");
}

TEST(NadPrintEc3, GermanAnnexEveryGroup) {
    AnnexEnvironment env("Deutschland");
    Expect_Golden(Ec3_Print(), "ec3_deutschland.lqt");
}

// Application 151: EN 1993-1-1 with gamma_M0, gamma_M1, gamma_M2, the accidental rows
// and lateral-torsional buckling; no other group.
TEST(NadPrintEc3, Application151) {
    AnnexEnvironment env("Deutschland", 151, "#NADS 8\n");
    const std::string out = Ec3_Print();
    Expect_Golden(out, "ec3_deutschland_app151.lqt");
    // The part number would appear in the title of the joints table, so its absence shows that the
    // whole table was left out.
    EXPECT_EQ(out.find("EN 1993-1-8"), std::string::npos);
}

// Application 242: gamma_M0 and gamma_M1 with their accidental rows only.
TEST(NadPrintEc3, Application242) {
    AnnexEnvironment env("Deutschland", 242, "#NADS 8\n");
    const std::string out = Ec3_Print();
    Expect_Golden(out, "ec3_deutschland_app242.lqt");
    // Searches the entire report, so neither the persistent nor the accidental block may hold a
    // gamma_M2 row.
    EXPECT_EQ(out.find("M2"), std::string::npos);
}

// An application without EC3 groups still gets the heading and the EN 1993-1-1 frame.
TEST(NadPrintEc3, ApplicationWithoutGroupsKeepsHeadingAndFrame) {
    AnnexEnvironment env("Deutschland", 220, "#NADS 8\n");
    // The leading std::string makes the chain of + work, since a literal and the pointer kHeading
    // cannot be added. The column line is followed directly by #END_OF_TEXT: the table is opened
    // and closed without a row.
    const std::string expected = std::string("#SETFLAGS\n896\n#SETMARGINS\n1 0 0\n#RESERVESPACE\n6\n#SHOWTABLE\n1 1 0\n") +
                                 kHeading +
                                 " Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSITION\n1 -0.5\n"
                                 "#SHOWTABLE\n0 0 1\n EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
                                 "#SETYPOSITION\n1 -0.5\n"
                                 "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                                 " Kapitel      Wert                          Bedeutung\n#END_OF_TEXT\n";
    EXPECT_EQ(Ec3_Print(), expected);
}

// Joints need positions 0 and 3 only; without position 2 the steel factors keep their
// persistent/transient label.
TEST(NadPrintEc3, JointsWithoutTheBoltRows) {
    // The fourth of the ten fields is the EC3 rule string. Its characters count from 0 at the
    // left, so 1001 sets positions 0 and 3.
    AnnexEnvironment env("Deutschland", 302, "#NADS -1\n0 0 0 1001 0 0 0 0 0 0\n");
    Expect_Golden(Ec3_Print(), "ec3_deutschland_rules_0_3.lqt");
}

TEST(NadPrintEc3, AccidentalRowsWithoutGammaM2) {
    // 10001 sets positions 0 and 4: the steel factors and their accidental rows, with position 2
    // for gamma_M2 left at '0'.
    AnnexEnvironment env("Deutschland", 303, "#NADS -1\n0 0 0 10001 0 0 0 0 0 0\n");
    const std::string out = Ec3_Print();
    // The meaning is padded to 40 characters: 20 letters and 20 blanks here, 19 letters and 21
    // blanks in the gamma_M1 rows. A search without these blanks would miss the line end.
    const std::string m0 = "              \xC0\xCE\\M0\xCEr     = 1.00                Querschnittsversagen" + std::string(20, ' ') + "\n";
    const std::string m1 = "              \xC0\xCE\\M1\xCEr     = 1.10                Stabilit\x84tsversagen" + std::string(21, ' ') + "\n";
    const std::string m1_acc = "              \xC0\xCE\\M1\xCEr     = 1.00                Stabilit\x84tsversagen" + std::string(21, ' ') + "\n";
    // gamma_M0 is 1.00 in both situations, so m0 serves twice, while gamma_M1 drops from 1.10 to
    // 1.00. The literals are split after \x81 and \xE1 because the following b and e are hex
    // digits and would be read as part of the escape.
    const std::string expected = " 6.1(1)       st\x84ndige/vor\x81" "berg. Situation  Teilsicherheitsbeiwerte f\x81r Baustahl\n" + m0 + m1 +
                                 "              au\xE1" "ergew\x94hnliche Situation    Teilsicherheitsbeiwerte f\x81r Baustahl\n" + m0 + m1_acc +
                                 "#END_OF_TEXT\n";
    EXPECT_NE(out.find(expected), std::string::npos)
        << out;
}

struct BucklingCase {
    int f_given;
    int kc_from_table;
    int chi_LT_modification;
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the switches of a failing
// case instead of its raw bytes.
void PrintTo(const BucklingCase& c, std::ostream* os) {
    *os << "f_given " << c.f_given << " kc_from_table " << c.kc_from_table << " chi " << c.chi_LT_modification;
}

class NadPrintEc3Buckling : public ::testing::TestWithParam<BucklingCase> {};

// The factor f, when given, wins over kc; a kc not from the table is printed with three
// decimals.
TEST_P(NadPrintEc3Buckling, RowsOfTheSwitches) {
    const BucklingCase& c = GetParam();
    AnnexEnvironment env("Deutschland", 151, "#NADS 8\n");
    NAD_EC3_1_PARAMS& p = NAD_Get_EC3()->ec3_1;
    p.f_given = c.f_given;
    p.kc_from_table = c.kc_from_table;
    p.chi_LT_modification = c.chi_LT_modification;
    // Both values lie exactly halfway in binary, so they show the number of decimals: f = 0.875
    // prints as 0.88 with two, kc = 0.9375 as 0.938 with three.
    p.f = 0.875;
    p.kc = 0.9375;
    p.lambda_LT0 = 0.2;
    p.beta = 1.0;
    const std::string out = Ec3_Print();
    EXPECT_NE(out.find(c.expected), std::string::npos) << out;
}

// A macro and not a constant, because it is joined with the neighbouring literals at compile time.
// The numbers are the lambda_LT0 = 0.2 and beta = 1.0 set in the test.
#define LAMBDA_BETA                                                                           \
    " 6.3.2.3(1)   \xC5\xCE\\LT,0\xCEr = 0.20                  Schlankheitsgrad Gl. (6.57)\n" \
    "              \xBB = 1.00                      Korrekturfaktor Gl. (6.57)\n"

// The first case sets f_given and kc_from_table together and still expects the row of f. The
// second refers to Table 6.6, the third prints the number. Ending each text with #END_OF_TEXT
// proves that no further row follows the chosen one.
INSTANTIATE_TEST_SUITE_P(
    Switches, NadPrintEc3Buckling,
    ::testing::Values(
        BucklingCase{1, 1, 1,
                     "              von \xBC\xCE\\LT\xCEr ansetzen              Allgemeiner Fall\n" LAMBDA_BETA
                     " 6.3.2.3(2)   Faktor f = 0.88               Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n"
                     "#END_OF_TEXT\n"},
        BucklingCase{0, 1, 0,
                     "              von \xBC\xCE\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n" LAMBDA_BETA
                     " 6.3.2.3(2)   Beiwert k\xCE\\" "c\xCEr aus Tabelle 6.6    Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n"
                     "#END_OF_TEXT\n"},
        BucklingCase{0, 0, 1,
                     LAMBDA_BETA " 6.3.2.3(2)   Beiwert k\xCE\\" "c\xCEr = 0.938            Berechnung des Abminderungsfaktor "
                                 "\xBC\xCE\\LT\xCEr\n#END_OF_TEXT\n"}));

// Called directly, these four printers write nothing for application 220, whereas the full report
// for the same application still has its heading and an empty EN 1993-1-1 table.
TEST(NadPrintEc3, EachGroupAloneWritesNothingWithoutItsPositions) {
    AnnexEnvironment env("Deutschland", 220, "#NADS 8\n");
    for (void (*print)(FILE*) : {Print_NAD_EC3_1_8_Parameter, Print_NAD_EC3_1_5_Parameter, Print_NAD_EC3_1_9_Parameter,
                                 Print_NAD_EC3_6_Parameter})
        EXPECT_EQ(Written_List([print](FILE* f) { print(f); }), "");
}

TEST(NadPrintEc3, NullFile) {
    AnnexEnvironment env("Deutschland");
    EXPECT_EQ(Print_NAD_EC3_Parameter(nullptr), -1);
}

TEST(NadPrintEc3, WrittenReportGivesZero) {
    AnnexEnvironment env("Deutschland");
    // Starts at 1, which is neither the 0 of a written report nor the -1 of a null file, so the 0
    // below must come from the call.
    int result = 1;
    const std::string out = Written_List([&](FILE* f) { result = Print_NAD_EC3_Parameter(f); });
    EXPECT_EQ(result, 0);
    EXPECT_NE(out.find(kHeading), std::string::npos);
}

} // namespace
