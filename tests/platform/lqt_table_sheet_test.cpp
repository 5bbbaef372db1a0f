// List tables: a list file read as rows, the sheet of the recording test mode, the
// colour record.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lqt_table_sheet.h"
#include "platform_record.h"

namespace {

class LqtTableSheet : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Clear_Recorded_Calls();
        getLQTTableColours(saved);
    }
    void TearDown() override {
        platform::Clear_Recorded_Calls();
        setLQTTableColours(saved);
    }
    // The rows of a file holding text, read from where it was left.
    static std::vector<std::string> Rows(const std::string& text, long from = 0) {
        FILE* f = std::tmpfile();
        std::fputs(text.c_str(), f);
        std::fseek(f, from, SEEK_SET);
        LQT_TABLE* t = readLQTTableFromFILE(f);
        std::fclose(f);
        std::vector<std::string> rows = t ? t->rows : std::vector<std::string>{"<null>"};
        deleteLQTTable(t);
        return rows;
    }
    int saved[LQT_TABLE_COLOUR_COUNT] = {};
};

} // namespace

// The error list's head has no blanks before its numbers, the text lists' head has;
// both read alike. Every table block of the file gives its rows, header lines first.
TEST_F(LqtTableSheet, BothHeaderFormsAndEveryBlock) {
    EXPECT_EQ(Rows("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n erste Meldung\n zweite\n#END_OF_TEXT\n"),
              (std::vector<std::string>{"erste Meldung", "zweite"}));
    EXPECT_EQ(Rows("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n eins\n \n#END_OF_TEXT\n"
                   "#SETFLAGS\n640\n"
                   "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n  [1] DIN 1052\n#END_OF_TEXT\n"),
              (std::vector<std::string>{"eins", "", "Literatur und Normen:", " [1] DIN 1052"}));
    // only the header: no rows
    EXPECT_EQ(Rows("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n"), std::vector<std::string>{});
    // read from the current position on
    EXPECT_EQ(Rows("xyz\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n a\n#END_OF_TEXT\n", 4), std::vector<std::string>{"a"});
}

// A damaged file gives one row naming the line and the damage; a null file no table.
TEST_F(LqtTableSheet, DamagedFileGivesOneRowWithTheMessage) {
    const auto rows = Rows("#SHOWTABLE\n0 0 7\n eins\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].rfind("Zeile 2: ", 0), 0u) << rows[0];
    EXPECT_EQ(readLQTTableFromFILE(nullptr), nullptr);
    deleteLQTTable(nullptr);
}

// In the test mode the sheet is recorded with its title first and then the rows, and
// returns at once.
TEST_F(LqtTableSheet, TestModeRecordsTitleAndRows) {
    LQT_TABLE table{{"erste", "zweite"}};
    const int geometry[12] = {512, 5, 5, 100, 100, 40, 40, 0, 0, 0, 0, 0};
    EXPECT_EQ(LQTTablePropSheet("Fehlermeldungen", 0, &table, geometry), 0);
    LQTTablePropSheet("leer", 0, nullptr, geometry);
    const auto calls = platform::Recorded_Calls_Of("LQTTablePropSheet");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"Fehlermeldungen", "erste", "zweite"}));
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"leer"});
}

// The colour record is eight ints; the query answers 1 and gives back what was set.
TEST_F(LqtTableSheet, ColourRecordOfEightInts) {
    int colours[LQT_TABLE_COLOUR_COUNT] = {};
    EXPECT_EQ(getLQTTableColours(colours), 1);
    for (int i = 0; i < LQT_TABLE_COLOUR_COUNT; ++i) colours[i] = 100 + i;
    EXPECT_EQ(setLQTTableColours(colours), 1);
    int back[LQT_TABLE_COLOUR_COUNT] = {};
    getLQTTableColours(back);
    for (int i = 0; i < LQT_TABLE_COLOUR_COUNT; ++i) EXPECT_EQ(back[i], 100 + i);
    EXPECT_EQ(getLQTTableColours(nullptr), 0);
    EXPECT_EQ(setLQTTableColours(nullptr), 0);
}
