#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_file_fixture.h"
#include "nad_parameter_set.h"
#include "nad_print_ec0.h"
#include "nad_print_fixture.h"

namespace {

using j7test::Select_Application;
using nadprint::Expect_Core_Text;
using nadprint::Expect_Golden;

std::string Ec0_Print() {
    return Written_List([](FILE* f) { Print_NAD_EC0_Parameter(f); });
}

class NadPrintEc0 : public nadprint::StoreTest {};

// The rows of each table between its column line and its end, in print order.
std::vector<int> Table_Rows(const std::string& out, const std::string& column_line) {
    std::vector<int> rows;
    for (std::size_t at = out.find(column_line); at != std::string::npos; at = out.find(column_line, at + 1)) {
        const std::size_t first = out.find('\n', at + column_line.size()) + 1; // after the header
        const std::size_t end = out.find("#END_OF_TEXT\n", first);
        int n = 0;
        for (std::size_t i = first; i < end; ++i) n += out[i] == '\n';
        rows.push_back(n);
    }
    return rows;
}

// Without a selected application both halves are printed.
TEST_F(NadPrintEc0, BothHalvesWithTheDefaults) {
    Use_Annex("EC-Standardparameter");
    const std::string out = Ec0_Print();
    Expect_Golden(out, "ec0_standard.lqt");
    Expect_Core_Text(out);
    // Buildings: persistent rows 0-4, accidental 0-5, seismic 0-4 and 6, serviceability
    // 0-4. Bridges: rows 0-10 and 12 in each situation.
    EXPECT_EQ(Table_Rows(out, "1 0 -1 -1 2\n 34 40\n"), (std::vector<int>{5, 6, 6, 5}));
    EXPECT_EQ(Table_Rows(out, "1 0 -1 -1 2\n 38 44\n"), (std::vector<int>{12, 12, 12, 12}));
    EXPECT_EQ(Table_Rows(out, "1 0 -1 -1 4\n 30 41 47 53\n"), (std::vector<int>{12}));
    // The accidental table ends with its own row 5, the seismic one with row 6.
    EXPECT_NE(out.find(" au\xE1"
                       "ergew\x94hnliche Einwirkungen      1.00  1.00\n#END_OF_TEXT\n"),
              std::string::npos);
    EXPECT_NE(out.find(" Erdbeben                           1.00  1.00\n#END_OF_TEXT\n"), std::string::npos);
}

// The EC0 rule string "01": only the bridge half, after the title of the selected
// application's annexes.
TEST_F(NadPrintEc0, RuleStringForBridgesOnly) {
    Use_Annex("Deutschland");
    Select_Application(1301, true, {{0, "01"}});
    const std::string out = Ec0_Print();
    const std::string start =
        "#SETFLAGS\n896\n#RESERVESPACE\n6\n#SHOWTABLE\n1 0 0\n Nationale Anh\x84nge zu den Eurocodes\n0 0 -1 -1\n"
        "#END_OF_TEXT\n#SHOWTABLE\n1 1 0\n Lastfaktoren (Br\x81"
        "ckenbau) des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n"
        "#END_OF_TEXT\n#SETYPOSITION\n1 -0.5\n#STOREYPOSITION\n4\n#SETMARGINS\n1 0 0\n";
    EXPECT_EQ(out.substr(0, start.size()), start);
    EXPECT_EQ(out.find("Hochbau"), std::string::npos);
    const std::string end = "#SETMARGINS\n1 0 0\n#RESETMAXMARGIN\n";
    ASSERT_GT(out.size(), end.size());
    EXPECT_EQ(out.substr(out.size() - end.size()), end);
}

// "10": the building half alone, ending with the note and the margin reset.
TEST_F(NadPrintEc0, RuleStringForBuildingsOnly) {
    Use_Annex("Deutschland");
    Select_Application(1302, true, {{0, "10"}});
    const std::string out = Ec0_Print();
    EXPECT_EQ(out.find("Br\x81"
                       "ckenbau"),
              std::string::npos);
    EXPECT_EQ(out.find("Nationale Anh"), std::string::npos);
    EXPECT_NE(out.find(" Lastfaktoren (Hochbau) des nationalen Anhangs\n"), std::string::npos);
    const std::string end = "            sind nicht Teil der EN 1990 (Eurocode).\n#END_OF_TEXT\n#RESETMAXMARGIN\n";
    ASSERT_GT(out.size(), end.size());
    EXPECT_EQ(out.substr(out.size() - end.size()), end);
}

// The ψ1 cells of LM 71, SW/0 and the earth pressure row print the letter a, whatever
// they hold; the values of a stand in the note below the table.
TEST_F(NadPrintEc0, TrackFactorAsTheLetterA) {
    Use_Annex("EC-Standardparameter");
    NAD_EC0_PARAMS* e = NAD_Get_EC0();
    e->rail_psi[0][1] = 0.55;
    e->rail_psi[1][1] = 0.55;
    e->rail_psi[8][1] = 0.55;
    e->rail_psi[8][0] = 0.75;
    e->rail_tracks_psi[1] = 0.65;
    const std::string out = Ec0_Print();
    EXPECT_NE(out.find(" LM 71                               0.80   a    0.00\n"
                       " SW/0                                0.80   a    0.00\n"),
              std::string::npos);
    EXPECT_NE(out.find(" Horizontaler Erddruck infolge       0.75   a    0.00\n"
                       " \x9A"
                       "berschreitung der Verkehrslasten \n"),
              std::string::npos);
    EXPECT_EQ(out.find("0.55"), std::string::npos);
    EXPECT_NE(out.find(" \xCEHa \xCEr 0.80 wenn nur 1 Gleis belastet wird\n"
                       "    0.65 wenn 2 Gleise gleichzeitg belastet werden\n"
                       "    0.60 wenn 3 oder mehrere Gleise gleichzeitig\n    belastet werden\n#END_OF_TEXT\n"),
              std::string::npos);
}

TEST_F(NadPrintEc0, NullFileWritesNothing) {
    Use_Annex("EC-Standardparameter");
    Print_NAD_EC0_Parameter(nullptr);
    Select_Application(1303, true, {{0, "00"}});
    EXPECT_EQ(Ec0_Print(), "");
}

} // namespace
