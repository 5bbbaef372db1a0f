#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "list_file_fixture.h"
#include "nad_parameter_set.h"
#include "nad_print_ec2.h"
#include "nad_print_fixture.h"
#include "nad_relevance.h"

namespace {

using j7test::Select_Application;
using nadprint::Expect_Core_Text;
using nadprint::Expect_Golden;

std::string Ec2_Print() {
    return Written_List([](FILE* f) { Print_NAD_EC2_Parameter(f); });
}

// Core bytes of the symbols and codes in the expected rows.
#define SUB "\xCE\\"
#define REG "\xCEr"
#define GAMMA "\xC0"
#define ALPHA "\xE0"
#define NU "\xC7"
#define GE "\xF2"

const std::string kHead =
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";

class NadPrintEc2 : public nadprint::StoreTest {};

// An application without rule strings whose number the table does not list: the partial
// factors of the persistent situation only, serviceability and alpha_cc; no fire and no
// bridge table. Meanings start at the 45th character, inline codes taking no room:
// " 2.4.2.4(1)" and 33 blanks; "γc = 1.50   γs = 1.15 " is 22 characters wide after
// the 14 of blank and clause field, so 8 blanks follow.
TEST_F(NadPrintEc2, ApplicationOutsideTheTable) {
    Use_Annex("EC-Standardparameter");
    Select_Application(300, false);
    const std::string expected =
        "#SETFLAGS\n896\n#RESERVESPACE\n6\n"
        "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n EC-Standardparameter\n"
        "0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSITION\n1 -0.5\n"
        "#SHOWTABLE\n0 0 1\n EN 1992-1-1 (EC 2, Hochbau), NA EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n"
        "#SETYPOSITION\n1 -0.5\n" +
        kHead +
        " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\x81r Beton und Betonstahl\n"
        "              " GAMMA SUB "c" REG " = 1.50   " GAMMA SUB "s" REG " = 1.15         st\x84ndige und vor\x81"
        "bergehende Bemessungssituation\n"
        " 2.4.2.4(2)   " GAMMA SUB "c" REG " = 1.00   " GAMMA SUB "s" REG " = 1.00         Grenzzustand der "
        "Gebrauchstauglichkeit\n"
        " 3.1.6(1)P    " ALPHA SUB "cc" REG " = 1.00                    Abminderungsbeiwert f\x81r die "
        "Betondruckfestigkeit\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(Ec2_Print(), expected);
}

// Without a selected application every group matters: every row of the three tables.
TEST_F(NadPrintEc2, EveryRowWithoutAnApplication) {
    Use_Annex("EC-Standardparameter");
    const std::string out = Ec2_Print();
    Expect_Golden(out, "ec2_standard.lqt");
    Expect_Core_Text(out);
}

// The German annex sets the national rules: its switch rows of the national functions
// refer to the annex.
TEST_F(NadPrintEc2, EveryRowUnderNationalRules) {
    Use_Annex("Deutschland");
    const std::string out = Ec2_Print();
    Expect_Golden(out, "ec2_deutschland.lqt");
    Expect_Core_Text(out);
}

// A bridge program: the building table shows the bridge partial factors and the scatter
// of prestress, none of its building-only rows, and the bridge table follows.
TEST_F(NadPrintEc2, BridgeApplication) {
    Use_Annex("Deutschland");
    Select_Application(114, false);
    NAD_EC2_PARAMS* p = NAD_Get_EC2();
    p->gamma_c_bridge[0] = 1.35;
    p->gamma_s_bridge[0] = 1.05;
    p->gamma_c_bridge[3] = 1.25;
    const std::string out = Ec2_Print();
    Expect_Golden(out, "ec2_deutschland_app114.lqt");
    const std::string building = out.substr(0, out.find("EN 1992-2"));
    EXPECT_NE(building.find(
                  " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\x81r Beton und Betonstahl\n"
                  "              " GAMMA SUB "c" REG " = 1.35   " GAMMA SUB "s" REG " = 1.05         st\x84ndige"),
              std::string::npos);
    EXPECT_NE(building.find(GAMMA SUB "c" REG " = 1.25   " GAMMA SUB "s" REG " = 1.00         au\xE1"
                                      "ergew\x94hnliche"),
              std::string::npos);
    EXPECT_NE(building.find(" 5.10.9(1)P                                 Streuung der Vorspannkraft\n"
                            "              P" SUB "sup" REG " = 1.05   P" SUB "inf" REG
                            " = 0.95     Sofortiger oder ohne Verbund\n"
                            "              P" SUB "sup" REG " = 1.10   P" SUB "inf" REG
                            " = 0.90     Nachtr\x84glicher Verbund\n"),
              std::string::npos);
    EXPECT_EQ(building.find("3.1.6"), std::string::npos);
    EXPECT_EQ(building.find("6.2.2(1)"), std::string::npos);
    EXPECT_EQ(out.find("EN 1992-1-2"), std::string::npos);
    EXPECT_NE(out.find(" 3.1.6(101)P  " ALPHA SUB "cc" REG " = 0.85"), std::string::npos);
}

// Rows chosen by rule string: positions 0, 1 and 6 (the cover table) on top of the
// building rows, which a rule that names neither buildings nor bridges keeps.
TEST_F(NadPrintEc2, RuleStringWithCover) {
    Use_Annex("EC-Standardparameter");
    Select_Application(1201, true, {{2, "1100001"}});
    const std::string out = Ec2_Print();
    Expect_Golden(out, "ec2_standard_rules_cover.lqt");
    EXPECT_EQ(out.find("3.1.6"), std::string::npos); // positions 2 and 3 are '0'
    EXPECT_EQ(out.find("5.10.9"), std::string::npos);
}

// A rule string with the bridge position and without the building one gives the
// bridge's partial factors in the building table and the bridge table.
TEST_F(NadPrintEc2, RuleStringForBridges) {
    Use_Annex("EC-Standardparameter");
    Select_Application(1202, true, {{2, "1000000000000000000000000000000100"}});
    NAD_Get_EC2()->gamma_c_bridge[0] = 1.45;
    const std::string out = Ec2_Print();
    EXPECT_NE(out.find(GAMMA SUB "c" REG " = 1.45   " GAMMA SUB "s" REG " = 1.15         st\x84ndige"),
              std::string::npos);
    EXPECT_NE(out.find(" 5.10.9(1)P"), std::string::npos);
    EXPECT_NE(out.find(" EN 1992-2 (EC 2, Betonbr\x81"
                       "cken)\n"),
              std::string::npos);
    // The bridge table holds no group but its frame.
    EXPECT_NE(out.find(kHead + "#END_OF_TEXT\n", out.find("EN 1992-2")), std::string::npos);
}

struct SwitchRow {
    const char* name;
    int national;
    int sw;
    const char* expected;
};

void PrintTo(const SwitchRow& c, std::ostream* os) {
    *os << c.name << " national " << c.national << " switch " << c.sw;
}

class NadPrintEc2Switches : public nadprint::StoreTest, public ::testing::WithParamInterface<SwitchRow> {};

// The rows of national functions: switch 1 prints the constant, switch 2 the function,
// or under national rules the reference to the annex.
TEST_P(NadPrintEc2Switches, RowOfTheSwitch) {
    const SwitchRow& c = GetParam();
    Use_Annex("EC-Standardparameter");
    NAD_EC2_PARAMS* p = NAD_Get_EC2();
    p->national = c.national;
    p->sw_lambda_lim = p->sw_as_min_beam = p->sw_rho_w_min = p->sw_as_vmin_wall = c.sw;
    const std::string out = Ec2_Print();
    EXPECT_NE(out.find(c.expected), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NadPrintEc2Switches,
    ::testing::Values(
        SwitchRow{"lambda_lim", 1, 2,
                  " 5.8.3.1(1)   \xC5" SUB "lim" REG " s. NA-DE                 Grenzwert der Schlankheit f\x81r "
                  "Einzeldruckglieder\n"},
        SwitchRow{"lambda_lim", 1, 1,
                  " 5.8.3.1(1)   \xC5" SUB "lim" REG " = 10.78                  Grenzwert der Schlankheit"},
        SwitchRow{"lambda_lim", 0, 2,
                  " 5.8.3.1(1)   \xC5" SUB "lim" REG " = 10.78 / n\xCE/1/2" REG "           Grenzwert"},
        SwitchRow{"As_min beams", 1, 2,
                  " 9.2.1.1(1)   A" SUB "s,min" REG " s. NA-DE               Mindestbewehrung f\x81r Balken und "
                  "Platten [cm\xFD]\n"},
        SwitchRow{"As_min beams", 1, 1,
                  " 9.2.1.1(1)   A" SUB "s,min" REG " = 0.26  cm\xFD            Mindestbewehrung"},
        // The function runs over two lines; the lower bound is the fixed 0.0013.
        SwitchRow{"As_min beams", 0, 2,
                  " 9.2.1.1(1)   A" SUB "s,min" REG " =  0.26 f" SUB "ctm" REG "/f" SUB "yk" REG " b" SUB "t" REG " d\n"
                  "              " GE " 0.0013 b" SUB "t" REG " d                 Mindestbewehrung f\x81r Balken"},
        SwitchRow{"rho_w_min", 1, 2,
                  " 9.2.2(5)     \xCB" SUB "w,min" REG " s. NA-DE               Mindestbewehrungsgrad"},
        SwitchRow{"rho_w_min", 1, 1,
                  " 9.2.2(5)     \xCB" SUB "w,min" REG " = 0.080                Mindestbewehrungsgrad"},
        SwitchRow{"rho_w_min", 0, 2,
                  " 9.2.2(5)     \xCB" SUB "w,min" REG " = 0.080 f" SUB "ck" REG "\xCE/1/2" REG " / f" SUB "yk" REG
                  "   Mindestbewehrungsgrad"},
        SwitchRow{"As_vmin walls", 1, 2, " 9.6.2(1)     A" SUB "s,vmin" REG " s. NA-DE              Vertikale"},
        SwitchRow{"As_vmin walls", 1, 1, " 9.6.2(1)     A" SUB "s,vmin" REG " = 0.00                Vertikale"},
        SwitchRow{"As_vmin walls", 0, 2,
                  " 9.6.2(1)     A" SUB "s,vmin" REG " = 0.002 A" SUB "c" REG "            Vertikale"},
        SwitchRow{"k_p", 1, 2,
                  " 12.6.3(2)    k" SUB "p" REG " s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der "
                  "Bemessungsspannung\n                                            bei der Querkraftbemessung\n"},
        SwitchRow{"k_p", 0, 2, " 12.6.3(2)    k" SUB "p" REG " = 1.50                     unbew.Beton"}));

struct ColumnCase {
    int sw;
    double lower_bound;
    const char* expected;
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << "switch " << c.sw << " lower bound " << c.lower_bound; }

class NadPrintEc2Columns : public nadprint::StoreTest, public ::testing::WithParamInterface<ColumnCase> {};

// 9.5.2(2): the meaning follows the value's last line after eight blanks; a lower bound
// of A_c stands on a line of its own.
TEST_P(NadPrintEc2Columns, MinimumReinforcementOfColumns) {
    const ColumnCase& c = GetParam();
    Use_Annex("EC-Standardparameter");
    NAD_EC2_PARAMS* p = NAD_Get_EC2();
    p->sw_as_min_column = c.sw;
    p->as_min_column_lower = c.lower_bound;
    const std::string out = Ec2_Print();
    EXPECT_NE(out.find(c.expected), std::string::npos) << out;
}

#define COLUMNS_MEANING "        Mindestbewehrung f\x81r St\x81tzen [cm\xFD]\n"

INSTANTIATE_TEST_SUITE_P(
    Cases, NadPrintEc2Columns,
    ::testing::Values(ColumnCase{1, 0.002,
                                 " 9.5.2(2)     A" SUB "s,min" REG " = 0.10 \n              " GE " 0.002 A" SUB
                                 "c" REG COLUMNS_MEANING " 9.6.2(1)"},
                      ColumnCase{1, 0.0, " 9.5.2(2)     A" SUB "s,min" REG " = 0.10 " COLUMNS_MEANING " 9.6.2(1)"},
                      ColumnCase{2, 0.0,
                                 " 9.5.2(2)     A" SUB "s,min" REG " = 0.100 N" SUB "Ed" REG "/f" SUB
                                 "yd" REG COLUMNS_MEANING},
                      ColumnCase{2, 0.0125,
                                 " 9.5.2(2)     A" SUB "s,min" REG " = 0.100 N" SUB "Ed" REG "/f" SUB "yd" REG
                                 "\n              " GE " 0.013 A" SUB "c" REG COLUMNS_MEANING}));

// Single rows with the defaults, every group printed: θ0 as 1/200, β2 (not β1) at
// 9.2.1.4(1), and a value that reaches the meaning's column followed by one blank.
TEST_F(NadPrintEc2, SingleRows) {
    Use_Annex("EC-Standardparameter");
    NAD_EC2_PARAMS* p = NAD_Get_EC2();
    p->joint_c[1] = 100.0;
    p->joint_mu[1] = 100.0;
    p->joint_nu[1] = 100.0;
    const std::string out = Ec2_Print();
    EXPECT_NE(out.find(" 5.2(6)       \xB0" SUB "0" REG
                       " = 1/200                    Imperfektion: Grundwert der Schiefstellung\n"),
              std::string::npos);
    EXPECT_NE(out.find(" 9.2.1.4(1)   \xBB" SUB "2" REG " = 0.25                     Verankerung"), std::string::npos);
    // 14 + "c = 100.00, μ = 100.00, ν = 100.00" (34) = 48 characters before the meaning.
    EXPECT_NE(
        out.find("              c = 100.00, \xC6 = 100.00, " NU " = 100.00 " + std::string(31, ' ') + "raue Fugen\n"),
        std::string::npos);
    EXPECT_NE(out.find(" 6.2.5(1)     c = 0.50, \xC6 = 0.90, " NU
                       " = 0.60  Fugen: Rauhigkeitsbeiwerte f\x81r verzahnte Fugen\n"),
              std::string::npos);
}

TEST_F(NadPrintEc2, NullFileAndGroupsNotNeeded) {
    Use_Annex("EC-Standardparameter");
    Print_NAD_EC2_Parameter(nullptr);
    Print_NAD_EC2_1_Parameter(nullptr);
    Print_NAD_EC2_Fire_Parameter(nullptr);
    Print_NAD_EC2_Bridge_Parameter(nullptr);
    Select_Application(300, false);
    EXPECT_EQ(Written_List([](FILE* f) { Print_NAD_EC2_Fire_Parameter(f); }), "");
    EXPECT_EQ(Written_List([](FILE* f) { Print_NAD_EC2_Bridge_Parameter(f); }), "");
}

} // namespace
