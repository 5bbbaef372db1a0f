/*
 * Holds the EC6 and EC9 parameter prints to exact bytes. Each parameterised case selects an
 * application with its rule string, and the whole output is compared with a text joined from the
 * constants below, so a row too many or a shifted column fails. Use_Annex has to come before
 * parameters are changed or an application is selected, because it sets up the store and makes the
 * annex current. The EC9 print with its default values is compared with a golden file instead.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

#include "list_file_fixture.h"
#include "nad_parameter_set.h"
#include "nad_print_ec6.h"
#include "nad_print_ec9.h"
#include "nad_print_fixture.h"

namespace {

using j7test::Select_Application;
using nadprint::Expect_Core_Text;
using nadprint::Expect_Golden;

std::string Ec6_Print() {
    return Written_List([](FILE* f) { Print_NAD_EC6_Parameter(f); });
}
std::string Ec9_Print() {
    return Written_List([](FILE* f) { Print_NAD_EC9_Parameter(f); });
}

#define GAMMA_M "\xC0\xCE\\M\xCEr"

// Ends with the column heads of the table. "Wert" starts at the 15th character, the column where
// the factor lines put their symbol after 14 characters.
const std::string kHead =
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";

// Lines of the EC6 factor block: 14 blanks (or " 2.4.4" and 8), γM, " = %-5.2lf", 20
// blanks; meanings thus from the 45th character.
const std::string kEc6Block =
    " 2.4.3                                      Teilsicherheitsbeiwerte f\x81r Mauerwerk\n"
    "                                            im Grenzzustand der Tragf\x84higkeit f\x81r die\n"
    "              " GAMMA_M " = 1.50                     - st\x84ndige und vor\x81"
    "bergehende Bemessungssituation\n";
// The literal is split after \xE1 because a hex escape takes in every hex digit that follows: the
// e of "ergew" would become part of the byte. kEc6Block is split before "bergehende" for the same
// reason.
const std::string kEc6Situations =
    "              " GAMMA_M " = 1.30                     - au\xE1"
    "ergew\x94hnliche Bemessungssituation\n"
    "              " GAMMA_M " = 1.20                     - Erdbeben-Bemessungssituation\n";
const std::string kEc6Serviceability =
    " 2.4.4        " GAMMA_M " = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n";

// The table field holds just the rows between the column heads and #END_OF_TEXT; an empty one
// expects a table with heads alone.
struct Ec6Case {
    const char* name;
    int application;
    bool detailed;
    const char* rule; // EC6 rule string, or null
    std::string table;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case name in messages
// instead of the raw bytes of the struct.
void PrintTo(const Ec6Case& c, std::ostream* os) { *os << c.name; }

class NadPrintEc6 : public nadprint::StoreTest, public ::testing::WithParamInterface<Ec6Case> {};

// The accidental and seismic rows: by rule row 1, or without rule strings for the
// masonry applications 100 and 94 only; rule row 0 carries the whole block.
TEST_P(NadPrintEc6, RowsOfTheApplication) {
    const Ec6Case& c = GetParam();
    Use_Annex("Deutschland");
    // Writes through the pointer into the annex that Use_Annex made current. The print has to show
    // these two values as 1.30 and 1.20, which tells the accidental and seismic rows apart from
    // the 1.50 of the block.
    NAD_EC6_PARAMS* p = NAD_Get_EC6();
    p->gamma_M_acc = 1.3;
    p->gamma_M_eq = 1.2;
    // The rule string goes to part 6; a null rule is left out of the list altogether instead of
    // being passed on as a null string.
    if (c.rule)
        Select_Application(c.application, c.detailed, {{6, c.rule}});
    else
        Select_Application(c.application, c.detailed);
    const std::string expected =
        "#SETFLAGS\n896\n#RESERVESPACE\n6\n"
        "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n"
        "#END_OF_TEXT\n#SETYPOSITION\n1 -0.5\n"
        "#SHOWTABLE\n0 0 1\n EN 1996-1-1 (EC 6)\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSITION\n1 -0.5\n#SETMARGINS\n1 0 0\n" +
        kHead + c.table + "#END_OF_TEXT\n";
    EXPECT_EQ(Ec6_Print(), expected);
}

// With "11" both positions are set and every row prints. "1" has no position 1, so the accidental
// and seismic rows drop out. "01" sets position 1 but not 0, and then the entire table stays
// empty, the serviceability row included.
INSTANTIATE_TEST_SUITE_P(
    Applications, NadPrintEc6,
    ::testing::Values(Ec6Case{"app100", 100, false, nullptr, kEc6Block + kEc6Situations + kEc6Serviceability},
                      Ec6Case{"app94", 94, false, nullptr, kEc6Block + kEc6Situations + kEc6Serviceability},
                      Ec6Case{"app95", 95, false, nullptr, kEc6Block + kEc6Serviceability},
                      Ec6Case{"rule11", 1401, true, "11", kEc6Block + kEc6Situations + kEc6Serviceability},
                      Ec6Case{"rule1", 1402, true, "1", kEc6Block + kEc6Serviceability},
                      Ec6Case{"rule01", 1403, true, "01", ""},
                      // A detailed entry without an EC6 rule string keeps every row.
                      Ec6Case{"rulesOfOtherParts", 1404, true, nullptr,
                              kEc6Block + kEc6Situations + kEc6Serviceability}));

// Factor lines of EC9: "%-11.11s" over γ, the inline codes and the label.
std::string Ec9_Line(const char* label, const char* value, const char* text) {
    // The padding counts bytes, inline codes included: M0 takes 3 + 2 + 2 = 7 and gets four
    // blanks, while Ms,ser takes 3 + 6 + 2 = 11 and fills the field exactly. The value must arrive
    // already padded to five characters, as in "1.10 ".
    std::string symbol = std::string("\xC0\xCE\\") + label + "\xCEr";
    symbol.resize(11, ' ');
    std::string meaning = text;
    meaning.resize(40, ' ');
    return "              " + symbol + " = " + value + "               " + meaning + "\n";
}

class NadPrintEc9 : public nadprint::StoreTest {};

TEST_F(NadPrintEc9, EveryGroupWithTheDefaults) {
    Use_Annex("EC-Standardparameter");
    const std::string out = Ec9_Print();
    Expect_Golden(out, "ec9_standard.lqt");
    // Independent of the golden file, so a golden file rewritten with UTF-8 text in it would still
    // fail here.
    Expect_Core_Text(out);
}

struct Ec9Case {
    const char* rule;
    std::string table;
};

void PrintTo(const Ec9Case& c, std::ostream* os) { *os << "rule " << c.rule; }

class NadPrintEc9Groups : public nadprint::StoreTest, public ::testing::WithParamInterface<Ec9Case> {};

const std::string kEc9Sections = " 6.1.3(1)     Teilsicherheitsbeiwerte f\x81r   Querschnitte / Bauteile \n" +
                                 Ec9_Line("M0", "1.10 ", "Querschnittsversagen") +
                                 Ec9_Line("M1", "1.10 ", "Stabilit\x84tsversagen");
const std::string kEc9M2 = Ec9_Line("M2", "1.25 ", "Bruchversagen infolge Zug");
// Written out because the symbol is a plain C without γ and inline codes, which Ec9_Line would
// add.
const std::string kEc9C = " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
                          "              C       = 1.20                Konstante, ANMERKUNG 2                  \n";
const std::string kEc9Connections =
    " 8.1.1(2)     Teilsicherheitsbeiwerte f\x81r   Anschl\x81sse\n" + Ec9_Line("Mp", "1.25 ", "Bolzenverbindungen") +
    Ec9_Line("Mw", "1.25 ", "Schwei\xE1verbindungen") +
    Ec9_Line("Ms,ser", "1.10 ", "Gleitwiderstand im GZ d. Gebrauchst.") +
    Ec9_Line("Ms,ult", "1.25 ", "Gleitwiderstand im GZ d. Tragf.") + Ec9_Line("Ma", "3.00 ", "Geklebte Verbindungen") +
    Ec9_Line("Mp,ser", "1.00 ", "Bolzen im GZ d. Gebrauchst.");

// Rows by the EC9 rule string: position 0 the sections (with 1 also γM2), positions 0
// and 2 the connections; C always.
TEST_P(NadPrintEc9Groups, RowsOfTheRuleString) {
    const Ec9Case& c = GetParam();
    Use_Annex("EC-Standardparameter");
    Select_Application(1501, true, {{9, c.rule}});
    // Unlike the EC6 print, this one has no block naming the annex, and a blank line stands before
    // the last #END_OF_TEXT.
    const std::string expected = "#SETFLAGS\n896\n#RESERVESPACE\n6\n#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n0 0 -1 -1\n"
                                 "#END_OF_TEXT\n#SETYPOSITION\n1 -0.5\n" +
                                 kHead + c.table + "\n#END_OF_TEXT\n";
    EXPECT_EQ(Ec9_Print(), expected);
}

// "001" and "011" show that positions 1 and 2 have no effect without position 0. "11" has no
// position 2, so the connections are missing; "101" has them but lacks γM2.
INSTANTIATE_TEST_SUITE_P(Rules, NadPrintEc9Groups,
                         ::testing::Values(Ec9Case{"001", kEc9C}, Ec9Case{"011", kEc9C},
                                           Ec9Case{"11", kEc9Sections + kEc9M2 + kEc9C},
                                           Ec9Case{"101", kEc9Sections + kEc9C + kEc9Connections},
                                           Ec9Case{"111", kEc9Sections + kEc9M2 + kEc9C + kEc9Connections}));

// No file means no output to compare; the test passes when both prints return.
TEST_F(NadPrintEc9, NullFileWritesNothing) {
    Use_Annex("EC-Standardparameter");
    Print_NAD_EC6_Parameter(nullptr);
    Print_NAD_EC9_Parameter(nullptr);
}

} // namespace
