// Report text lists: collecting entries (the writing belongs to the report library).
#include <gtest/gtest.h>

#include <string>

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_text_list.h"

namespace {

class LqtTextList : public ::testing::Test {
protected:
    void SetUp() override { Lqt_Text_List_Reset(); }
    void TearDown() override {
        Set_Lqt_Text_List_Printer(nullptr);
        Lqt_Text_List_Reset();
    }
};

struct Printed_List {
    int calls = 0;
    int index = -1;
    double width = 0;
};
Printed_List printed;

} // namespace

TEST_F(LqtTextList, EntriesAndBlankEntriesShareTheSlots) {
    Init_Lqt_Text_List(4);
    Add_Lqt_Text_List_Entry(4, "Zeile %d", 1);
    Add_Lqt_Text_List_Entry(4, " ");   // blank entries: a format of blanks only
    Add_Lqt_Text_List_Entry(4, "%s", "   ");  // not blank: the format is not
    Add_Lqt_Text_List_Entry(4, "    ");
    const LQT_TEXT_LIST* l = Lqt_Text_List(4);
    EXPECT_EQ(l->entries, 2);
    EXPECT_EQ(l->blanks, 2);
    EXPECT_EQ(Lqt_Text_List_Size(4), 4);
    EXPECT_STREQ(Lqt_Text_List_Entry(4, 0), "Zeile 1");
    EXPECT_TRUE(l->blank[1]);
    EXPECT_FALSE(l->blank[2]);
    EXPECT_STREQ(Lqt_Text_List_Entry(4, 2), "   ");
}

TEST_F(LqtTextList, UnusedOrUnknownListsTakeNothing) {
    Add_Lqt_Text_List_Entry(3, "nie");
    EXPECT_EQ(Lqt_Text_List_Size(3), 0);
    EXPECT_STREQ(Lqt_Text_List_Entry(3, 0), "?????");
    Init_Lqt_Text_List(11);
    Add_Lqt_Text_List_Entry(11, "nie");
    EXPECT_EQ(Lqt_Text_List_Size(11), 0);
    EXPECT_EQ(Lqt_Text_List_Used(11), 0);
    EXPECT_EQ(Lqt_Text_List(11), nullptr);
}

TEST_F(LqtTextList, HundredEntriesAtMostAnd299CharactersEach) {
    Init_Lqt_Text_List(2);
    Add_Lqt_Text_List_Entry(2, "%s", std::string(400, 'a').c_str());
    for (int i = 1; i < 120; ++i) Add_Lqt_Text_List_Entry(2, i % 10 ? "e%d" : "  ", i);
    EXPECT_EQ(Lqt_Text_List_Size(2), 100);
    EXPECT_EQ(std::string(Lqt_Text_List_Entry(2, 0)), std::string(299, 'a'));
    EXPECT_STREQ(Lqt_Text_List_Entry(2, 99), "e99");
}

TEST_F(LqtTextList, InitEmptiesAUsedListAndKeepsItsKind) {
    Init_Lqt_Text_List2(5, 1.0, 4.0);
    Add_Lqt_Text_List_Entry(5, "alt");
    Init_Lqt_Text_List(5);
    EXPECT_EQ(Lqt_Text_List_Size(5), 0);
    EXPECT_EQ(Lqt_Text_List(5)->widest, 0);
    EXPECT_EQ(Lqt_Text_List(5)->kind, LQT_TEXT_LIST_TWO_COLUMNS);
}

// The widest entry: kind 1 every entry; kind 2 the second column plus the second
// position; kind 3 the second and third columns plus the third position (truncated).
TEST_F(LqtTextList, WidestEntryFollowsTheLayoutKind) {
    Init_Lqt_Text_List(0);
    Add_Lqt_Text_List_Entry(0, "%s", "sieben!");
    Add_Lqt_Text_List_Entry(0, "%s", LQT_IC_BOLD "drei"_ct);  // 4 shown
    EXPECT_EQ(Lqt_Text_List(0)->widest, 7);

    Init_Lqt_Text_List2(1, 0.5, 3.7);
    Add_Lqt_Text_List_Entry(1, "%s", "eine sehr lange erste Spalte");  // number 0: not counted
    Add_Lqt_Text_List_Entry(1, "  ");                                 // blank: no number
    Add_Lqt_Text_List_Entry(1, "%s", "zwei");                         // number 1: 4 + 3.7 -> 7
    Add_Lqt_Text_List_Entry(1, "%s", "noch eine lange erste");        // number 2: not counted
    EXPECT_EQ(Lqt_Text_List(1)->widest, 7);

    Init_Lqt_Text_List3(2, 0.0, 2.0, 5.5);
    Add_Lqt_Text_List_Entry(2, "%s", "eine sehr lange erste Spalte");  // number 0
    Add_Lqt_Text_List_Entry(2, "%s", "ab");                            // 2 + 5.5 -> 7
    Add_Lqt_Text_List_Entry(2, "%s", "abcde");                         // 5 + 5.5 -> 10
    Add_Lqt_Text_List_Entry(2, "%s", "noch eine lange erste");         // number 3
    EXPECT_EQ(Lqt_Text_List(2)->widest, 10);
    EXPECT_DOUBLE_EQ(Lqt_Text_List_Positions()[2], 5.5);
}

// Dropping takes entries off the count; an index outside the eleven lists or a count
// below 1 changes nothing (it would reach memory outside the lists).
TEST_F(LqtTextList, DropTakesEntriesOffWithinTheLists) {
    Init_Lqt_Text_List(10);
    for (int i = 0; i < 5; ++i) Add_Lqt_Text_List_Entry(10, "e%d", i);
    Lqt_Text_List_Drop(10, 2);
    EXPECT_EQ(Lqt_Text_List(10)->entries, 3);
    Lqt_Text_List_Drop(10, 0);
    Lqt_Text_List_Drop(10, -4);
    EXPECT_EQ(Lqt_Text_List(10)->entries, 3);
    Lqt_Text_List_Drop(11, 2);
    Lqt_Text_List_Drop(-1, 2);
    Lqt_Text_List_Drop(1000000, 2);
    EXPECT_EQ(Lqt_Text_List(10)->entries, 3);
    Lqt_Text_List_Drop(10, 9);
    EXPECT_EQ(Lqt_Text_List(10)->entries, 0);
}

// The print goes to the installed writer; without one the list is only released.
TEST_F(LqtTextList, PrintHandsTheListToTheInstalledWriter) {
    Init_Lqt_Text_List(4);
    Add_Lqt_Text_List_Entry(4, "x");
    Print_Lqt_Text_List(nullptr, 4, -1);
    EXPECT_EQ(Lqt_Text_List_Used(4), 0);

    printed = {};
    Set_Lqt_Text_List_Printer([](FILE*, int index, double width) {
        ++printed.calls;
        printed.index = index;
        printed.width = width;
    });
    Print_Lqt_Text_List(nullptr, 7, 12.5);
    Print_Lqt_Text_List(nullptr, -1, 12.5);
    EXPECT_EQ(printed.calls, 1);
    EXPECT_EQ(printed.index, 7);
    EXPECT_EQ(printed.width, 12.5);
}

TEST(LqtTextListWidth, EntryWidthSkipsInlineCodes) {
    struct Case { std::string text; int width; };
    const Case cases[] = {
        {"abc", 3},
        {"f" CT_BYTE_INLINE_CODE "\\h,k" CT_BYTE_INLINE_CODE "r"_ct, 4},
        {CT_BYTE_INLINE_CODE "{C 768}ok"_ct, 2},
        {"a" CT_BYTE_INLINE_CODE ""_ct, 1},
        {"a" CT_BYTE_INLINE_CODE "{C 1\nxy"_ct, 4}, // the line feed and what follows count
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MT_String_Length(c.text.c_str()), c.width) << c.text;
}
