// Key lists, the literature list with citations, and the symbol blocks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_key_list.h"
#include "lqt_literature.h"
#include "lqt_records.h"
#include "lqt_symbol_block.h"
#include "lqt_text.h"
#include "text_list_fixture.h"

using textlisttest::Out;

namespace {

class KeyList : public textlisttest::Writers {};

// "key╬r - text╬r"
std::string Line(const std::string& key, const std::string& text) {
    return key + LQT_IC_REGULAR " - "_ct + text + LQT_IC_REGULAR ""_ct;
}

// The notes of a runs print followed by its move of 0.4 cm.
std::string Runs(const std::vector<std::string>& lines) {
    return Out([&](FILE* f) {
        for (const std::string& l : lines) Lqt_Note(f, "%s", l.c_str());
        LQT_setYPositionCM(f, 1, 0.4f);
    });
}

} // namespace

// The line is "key╬r - text╬r", formatted with the caller's arguments; its length in
// bytes is returned. A repeated key adds nothing, returns 0 and keeps the first text.
TEST_F(KeyList, AddComposesTheLineAndKeepsTheFirstOfAKey) {
    EXPECT_EQ(Lqt_Key_Add("b", "Breite"), 14);  // 1 + 5 + 6 + 2 codes
    EXPECT_EQ(Lqt_Key_Add("n%d", "Anzahl der %s", 3, "Nägel"_ct), 25);  // "n3╬r - Anzahl der Nägel╬r"
    EXPECT_EQ(Lqt_Key_Add("b", "Balken"), 0);
    EXPECT_EQ(Lqt_Key_Add_Formatted_Key("F%d", "Kraft im Stab %d", 2), 24);  // "F2╬r - Kraft im Stab 2╬r"
    EXPECT_EQ(Lqt_Key_Add_Formatted_Key("F%d", "anders", 2), 0);
    EXPECT_EQ(Lqt_Key_Count(), 3);
    const std::string got = Out([](FILE* f) { Lqt_Key_Print_Runs(f); });
    EXPECT_EQ(got, Runs({Line("b", "Breite") + "     " + Line("n3", "Anzahl der Nägel"_ct) + "     " +
                         Line("F2", "Kraft im Stab 2") + "  "}));
}

// 75 keys fit; the 76th is refused. Keys are cut at 25 characters, texts at 200, and
// the formatted line at 235 bytes.
TEST_F(KeyList, SeventyFiveKeysAndBoundedFields) {
    for (int i = 0; i < LQT_KEY_ENTRIES; ++i) EXPECT_GT(Lqt_Key_Add_Formatted_Key("k%d", "Text", i), 0);
    EXPECT_EQ(Lqt_Key_Add("neu", "Text"), 0);
    EXPECT_EQ(Lqt_Key_Count(), 75);
    Lqt_Key_Clear();
    const std::string long_key(40, 'k'), long_text(300, 't');
    // 25 + 5 + 200 + 2 = 232 bytes
    EXPECT_EQ(Lqt_Key_Add(long_key.c_str(), long_text.c_str()), 232);
    // the same key once cut is the same key
    EXPECT_EQ(Lqt_Key_Add(std::string(30, 'k').c_str(), "x"), 0);
    // a text that grows through its arguments is cut at 235 bytes
    EXPECT_EQ(Lqt_Key_Add("s", "%s", std::string(400, 's').c_str()), 235);
}

TEST_F(KeyList, SaveRestoreAndDropTheCount) {
    Lqt_Key_Add("a", "eins");
    Lqt_Key_Add("b", "zwei");
    EXPECT_EQ(Lqt_Key_Save_Count(), 2);
    Lqt_Key_Add("c", "drei");
    Lqt_Key_Restore_Count();
    EXPECT_EQ(Lqt_Key_Count(), 2);
    Lqt_Key_Drop(1);
    EXPECT_EQ(Lqt_Key_Count(), 1);
    Lqt_Key_Drop(5);
    EXPECT_EQ(Lqt_Key_Count(), 0);
    // the dropped key may come again
    EXPECT_GT(Lqt_Key_Add("b", "neu"), 0);
}

// Runs break where the running length (line + 4 per entry) would exceed the capacity,
// 160 characters on the whole text width.
//   lines of 76 bytes: 80 + 80 = 160 fits exactly, the third starts a new line; the
//   full output line is 76 + 5 + 76 + 2 = 159 bytes.
//   left margin 8.5 of 17 cm: capacity round(8.5 x 160 / 17) = 80, one entry a line.
TEST_F(KeyList, RunsBreakAtTheLineCapacity) {
    const std::string text(68, 'x');  // line: 1 + 5 + 68 + 2 = 76 bytes
    for (const char* key : {"a", "b", "c"}) Lqt_Key_Add(key, "%s", text.c_str());
    const std::string a = Line("a", text), b = Line("b", text), c = Line("c", text);
    EXPECT_EQ(Out([](FILE* f) { Lqt_Key_Print_Runs(f); }), Runs({a + "     " + b + "  ", c + "  "}));
    Lqt_Set_Left_Margin(nullptr, 8.5);
    EXPECT_EQ(Out([](FILE* f) { Lqt_Key_Print_Runs(f); }), Runs({a + "  ", b + "  ", c + "  "}));
    // nothing for an empty list or without a file
    Lqt_Key_Clear();
    EXPECT_EQ(Out([](FILE* f) { Lqt_Key_Print_Runs(f); }), "");
}

// The store holds 50 output lines; entries that would need more are left out.
TEST_F(KeyList, RunsKeepFiftyLines) {
    const std::string text(90, 'x');  // 100-byte lines: one a line
    for (int i = 0; i < 60; ++i) Lqt_Key_Add_Formatted_Key("k%03d", text.c_str(), i);
    std::vector<std::string> lines;
    for (int i = 0; i < 50; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "k%03d", i);
        lines.push_back(Line(key, text) + "  ");
    }
    EXPECT_EQ(Out([](FILE* f) { Lqt_Key_Print_Runs(f); }), Runs(lines));
}

// Columns: style 3, the second column at the widest key + 1 (codes not counted).
TEST_F(KeyList, ColumnsPrintKeysAndTextsAligned) {
    Lqt_Key_Add("A", "Fläche"_ct);
    Lqt_Key_Add("M" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct, "Moment %d%%", 5);  // 5 shown
    const std::string got = Out([](FILE* f) { Lqt_Key_Print_Columns(f); });
    textlisttest::Writers::Reset();
    const std::string want = Out([](FILE* f) {
        Lqt_Set_List_Style(3);
        Lqt_List_Begin2(0, 5);
        Lqt_List_Cell(f, "A");
        Lqt_List_Cell(f, "%s", "Fläche"_ct);
        Lqt_List_Cell(f, "%s", "M" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct);
        Lqt_List_Cell(f, "%s", "Moment %d%%");
        Lqt_List_End(f);
    });
    EXPECT_EQ(got, want);
    EXPECT_NE(got.find("\n3\n"), std::string::npos);
}

// Titles are numbered by their first citation; a repeated title keeps its number.
TEST_F(KeyList, CitationsNumberTheLiteratureInOrder) {
    EXPECT_EQ(Lqt_Key_Add_Citation("[EC5]", "nach [%d]", "DIN EN 1995-1-1"), 20);  // "[EC5]╬r - nach [1]╬r"
    EXPECT_EQ(Lqt_Key_Add_Citation_Value("Tab. %d", "Tabelle aus [%d]", 4, "DIN EN 1990"), 28);  // "Tab. 4╬r - Tabelle aus [2]╬r"
    EXPECT_EQ(Lqt_Literature_Number("DIN EN 1995-1-1"), 1);
    // the line is handed on as text: "%%" gives "%"
    EXPECT_EQ(Lqt_Key_Add_Citation("k_mod", "nach [%d], 5%%%%", "DIN EN 1995-1-1"), 24);  // "k_mod╬r - nach [1], 5%╬r"
    EXPECT_EQ(Lqt_Literature_Count(), 2);
    EXPECT_EQ(Lqt_Literature_Number(nullptr), 0);
}

// 20 titles; the 21st is refused with 0.
TEST_F(KeyList, TwentyTitlesAtMost) {
    for (int i = 0; i < LQT_LITERATURE_ENTRIES; ++i)
        EXPECT_EQ(Lqt_Literature_Number(("Titel " + std::to_string(i)).c_str()), i + 1);
    EXPECT_EQ(Lqt_Literature_Number("noch einer"), 0);
    EXPECT_EQ(Lqt_Literature_Number("Titel 7"), 8);
    EXPECT_EQ(Lqt_Literature_Count(), 20);
}

//   reserved (2 titles + 3) x 0.286 = 1.43 cm
TEST_F(KeyList, LiteraturePrintWritesTheHeadingAndTheNumberedTitles) {
    Lqt_Literature_Number("DIN EN 1995-1-1: Bemessung von Holzbauten");
    Lqt_Literature_Number("DIN EN 1990: 100% sicher");
    const std::string got = Out([](FILE* f) { Lqt_Literature_Print(f); });
    const std::string want =
        Out([](FILE* f) { LQT_reserveSpaceCM(f, 1.43f); }) +
        "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n" + Out([](FILE* f) {
            LQT_setYPositionCM(f, 1, -0.8f);
            LQT_setConvertionFlags(f, 1);
        }) +
        "#SHOWTABLE\n 0 0 2\n  [1] DIN EN 1995-1-1: Bemessung von Holzbauten\n  [2] DIN EN 1990: 100% sicher\n"
        "0 0 -1 -1\n#END_OF_TEXT\n" +
        Out([](FILE* f) { LQT_setConvertionFlags(f, 0); });
    EXPECT_EQ(got, want);
    Lqt_Literature_Clear();
    EXPECT_EQ(Out([](FILE* f) { Lqt_Literature_Print(f); }), "");
}

// One entry still gets the heading block.
TEST_F(KeyList, LiteraturePrintOfOneTitle) {
    Lqt_Literature_Number("DIN 1052");
    const std::string got = Out([](FILE* f) { Lqt_Literature_Print(f); });
    EXPECT_NE(got.find(" Literatur und Normen:\n"), std::string::npos);
    EXPECT_NE(got.find("#SHOWTABLE\n 0 0 1\n  [1] DIN 1052\n"), std::string::npos);
}

TEST_F(KeyList, SymbolBlocks) {
    Lqt_Set_Symbol_Folder("SYM\\");
    const std::string after = Out([](FILE* f) { LQT_setYPositionCM(f, 1, -0.3f); });
    EXPECT_EQ(Out([](FILE* f) { Lqt_Symbol_Block(f, 1.5, 0.75, "pfeil"); }),
              "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1.5 0 0.8\n 27 0 0.8 %FONT%\\SYM\\pfeil\n-1\n" + after);
    EXPECT_EQ(Out([](FILE* f) { Lqt_Symbol_Block_Framed(f, 1.5, 0.8, "pfeil"); }),
              "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1.5 0 0.8\n 27 0 0.8 %FONT%\\pfeil\n"
              " 1  0.000000 0.000000 0.000000 0.800000\n"
              " 1  0.000000 0.800000 1.500000 0.800000\n"
              " 1  1.500000 0.800000 1.500000 0.000000\n"
              " 1  1.500000 0.000000 0.000000 0.000000\n-1\n" +
                  after);
    Lqt_Symbol_Block(nullptr, 1, 1, "x");
}
