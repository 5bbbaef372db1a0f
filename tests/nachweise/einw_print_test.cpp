// The print of the load structure: the group table, the tree rows with their
// connectors and the superposition texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_charset.h"
#include "einw_fresh.h"
#include "einw_model_fixture.h"
#include "einw_print.h"
#include "section_files.h"

using nchwtest::Q;
using nchwtest::Written;

namespace {

using F = Einw_Model_Fixture;

// Runs the whole print into one string, so the tests below can compare the output byte by byte,
// blanks and line ends included.
std::string Printed() {
    return Written([](FILE* f) { Print_Belastungsstruktur(f); });
}

class EinwPrint : public EinwFresh {};

TEST_F(EinwPrint, GoldenPrint) {
    // Named groups A and C; nested folders of the bridge kinds; a load case without
    // action (type 2, group 3); two imperfections.
    F m;
    // The index counts from 0, so 0 is group A and 2 is group C; B stays unnamed. The group field
    // of a load case counts from 1 instead, where 3 is C.
    Set_Altgroup_Text(0, "Verkehr");
    Set_Altgroup_Text(2, "Wind");
    nchwtest::Expect_Golden(Printed(), "einw_print.txt");
}

TEST_F(EinwPrint, WithoutNamedGroupsThePrintStartsWithTheGraphic) {
    F::Action("leer", EINW_KIND_STAENDIG, 0);
    const std::string out = Printed();
    // rfind with position 0 can match only at the very start, so this is a prefix check: a group
    // table printed first would make it fail.
    EXPECT_EQ(out.rfind("#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n \n", 0), 0u);
    // The action alone: its row and nothing after it.
    const std::string kind = "ständige Lasten"_ct;
    const std::string row = "65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n" +
                            Q(" 2 90 16 «1: leer                    »\n 2 92 16 «1: leer                    »\n") +
                            Q(" 2 900 16 «" + kind + "»\n 2 902 16 «" + kind + "»\n") + "0\n";
    // Must be an ASSERT: with a shorter output the unsigned subtraction below would wrap around
    // and substr would throw.
    ASSERT_GE(out.size(), row.size());
    EXPECT_EQ(out.substr(out.size() - row.size()), row);
}

TEST_F(EinwPrint, GroupTableListsTheNamedGroupsInTheirOrder) {
    // C is named before A on purpose: the expected table still lists A first, so the index sets
    // the order and not the calls. B has no name and gets no row.
    Set_Altgroup_Text(2, "Schnee");
    Set_Altgroup_Text(0, "Nutzlast");
    const std::string out = Printed();
    EXPECT_EQ(out.rfind("#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n 1 0 -1 -1 1\n 7\n"
                        " Gruppe  Bezeichnung\n    A    Nutzlast\n    C    Schnee\n#END_OF_TEXT\n\n#STRIPEGRAFIC\n",
                        0),
              0u);
}

TEST_F(EinwPrint, ConnectorsOfAFolderWithTwoLoadCases) {
    EINW_DATA* a = F::Action("A", EINW_KIND_VERAENDERLICH, 1);
    EINW_ORDNER* o = F::Folder("O", a, nullptr, EINW_ORDNER_ADDITIV, 0);
    F::Case("eins", a, o);
    F::Case("zwei", a, o);
    // Without a folder the load case hangs directly on the action. This later sibling is what
    // keeps the line at x = 25 running through the rows of the folder and its two cases.
    EINW_LASTFALL* alt = F::Case("alternativ", a, nullptr);
    alt->type = 2;
    alt->group = 3;
    const std::string out = Printed();
    // The row is 58 high and its branch leaves at 30. The vertical at x = 25 is expected twice,
    // once with two blanks before the 0, so the spacing must stay as it is. The text "additiv" is
    // what Einw_Ordner_Text gives for a null folder, while the cases inside O show O's own
    // "allgemein additiv".
    const std::string folder_row = "58 58\n27 45 53 %FONT%\\LCSEFOLDER.OCM\n7 4\n" +
                                   Q(" 2 135 16 «O                              »\n"
                                     " 2 136 16 «O                              »\n"
                                     " 2 900 16 «additiv»\n 2 901 16 «additiv»\n") +
                                   " 1 25 0 25 58\n 1 25  0 25 58\n 1 25 30 45 30\n0\n";
    EXPECT_NE(out.find(folder_row), std::string::npos) << "the action's line runs on past the folder";
    const std::string first = Q(" 2 180 16 «1: eins                    »\n 2 900 16 «allgemein additiv»\n") +
                              " 1 25 0 25 58\n 1 70  0 70 58\n 1 70 30 90 30\n0\n";
    // As the last child of O, this case has its vertical at x = 70 only from 30 to 58, where the
    // first case has it from 0 to 58. The line at x = 25 still spans the full height.
    const std::string second = Q(" 2 180 16 «2: zwei                    »\n 2 900 16 «allgemein additiv»\n") +
                               " 1 25 0 25 58\n 1 70 30 70 58\n 1 70 30 90 30\n0\n";
    EXPECT_NE(out.find(first), std::string::npos);
    EXPECT_NE(out.find(second), std::string::npos);
    // The alternative load case is the action's last child.
    EXPECT_NE(out.find(Q("2 900 16 «alternativ in Gruppe C»\n 1 25 30 25 58\n 1 25 30 45 30\n0\n")),
              std::string::npos);
}

TEST_F(EinwPrint, SuperpositionTextsOfFolders) {
    struct Case {
        int kind;
        int subtype;
        std::string text;
    };
    const std::vector<Case> cases = {
        {EINW_ORDNER_ADDITIV, 0, "allgemein additiv"},
        {EINW_ORDNER_ALTERNATIV, 5, "allgemein alternativ"},
        {EINW_ORDNER_AUFTEILEN, 7, "additiv (abschnittsweise aufzuteilen)"},
        {EINW_ORDNER_BRUECKE, 0, "Brückenbau: Eigengewicht G1"_ct},
        {EINW_ORDNER_BRUECKE, 11, "Brückenbau: alternative Windlast"_ct},
        {EINW_ORDNER_BRUECKE, 26, "Brückenbau: externe Vorspannung"_ct},
        {EINW_ORDNER_BRUECKE, 27, "Brückenbau:  ??? "_ct},
        {EINW_ORDNER_BRUECKE, -1, "Brückenbau:  ??? "_ct},
        {3, 0, "?????"},
    };
    for (const Case& c : cases) {
        EINW_ORDNER o{};
        o.kind = c.kind;
        o.subtype = c.subtype;
        EXPECT_EQ(std::string(Einw_Ordner_Text(&o)), c.text) << c.kind << "/" << c.subtype;
    }
    EXPECT_STREQ(Einw_Ordner_Text(nullptr), "additiv");
}

TEST_F(EinwPrint, FoldersDeeperThanTheColumnStackStillPrint) {
    EINW_DATA* a = F::Action("tief", EINW_KIND_STAENDIG, 0);
    EINW_ORDNER* parent = nullptr;
    // Each new folder becomes the parent of the next, giving one chain 40 deep. Every level moves
    // 45 to the right, so level 0 sits at 45 and level 39 at 1800.
    for (int level = 0; level < 40; ++level) parent = F::Folder("O", a, parent, EINW_ORDNER_ADDITIV, 0);
    F::Case("unten", a, parent);
    const std::string out = Printed();
    // The deepest folder sits at 45 * 40; its load case at 45 * 41.
    EXPECT_NE(out.find("27 1800 53 %FONT%\\LCSEFOLDER.OCM\n"), std::string::npos);
    EXPECT_NE(out.find("27 1845 53 %FONT%\\LOADCASE.OCM\n"), std::string::npos);
}

} // namespace
