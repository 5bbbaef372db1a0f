// Report text lists: collecting entries and writing them as one text block.
#include <gtest/gtest.h>

#include <string>

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_text_list.h"
#include "test_support.h"

namespace {

// Prints list n into a fresh file and returns what was written.
std::string Printed(int n, double width_cm = -1) {
    j7test::TempDir dir;
    const std::string path = dir.file("liste.lqt");
    FILE* f = std::fopen(path.c_str(), "w");
    Print_Lqt_Text_List(f, n, width_cm);
    std::fclose(f);
    return j7test::Read_File(path);
}

struct FrameSeen {
    int calls = 0;
    double width = 0;
    double height = 0;
    bool ended = false;
};
FrameSeen seen;

} // namespace

TEST(LqtTextList, EntriesAreWrittenAsOneTextBlock) {
    Init_Lqt_Text_List(4);
    Add_Lqt_Text_List_Entry(4, "Zeile %d", 1);
    Add_Lqt_Text_List_Entry(4, " ");               // a blank entry
    Add_Lqt_Text_List_Entry(4, "+ohne Marke");     // "+" is not printed
    Add_Lqt_Text_List_Entry(4, "%s", "100% ");
    EXPECT_EQ(Lqt_Text_List_Size(4), 4);
    EXPECT_EQ(Printed(4), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"
                          " Zeile 1\n"
                          " \n"
                          " ohne Marke\n"
                          " 100% \n"
                          "#END_OF_TEXT\n");
    EXPECT_EQ(Lqt_Text_List_Used(4), 0); // printing releases the list
}

TEST(LqtTextList, EmptyListWritesAnEmptyBlock) {
    Init_Lqt_Text_List(0);
    EXPECT_EQ(Printed(0), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n#END_OF_TEXT\n");
}

TEST(LqtTextList, UnusedOrUnknownListsTakeAndPrintNothing) {
    Add_Lqt_Text_List_Entry(3, "nie");
    EXPECT_EQ(Lqt_Text_List_Size(3), 0);
    EXPECT_STREQ(Lqt_Text_List_Entry(3, 0), "?????");
    EXPECT_EQ(Printed(3), "");
    Init_Lqt_Text_List(11);
    Add_Lqt_Text_List_Entry(11, "nie");
    EXPECT_EQ(Lqt_Text_List_Size(11), 0);
    EXPECT_EQ(Lqt_Text_List_Used(11), 0);
    EXPECT_EQ(Printed(11), "");
    EXPECT_EQ(Printed(-1), "");
}

TEST(LqtTextList, HundredEntriesAtMostAnd299CharactersEach) {
    Init_Lqt_Text_List(2);
    Add_Lqt_Text_List_Entry(2, "%s", std::string(400, 'a').c_str());
    for (int i = 1; i < 120; ++i) Add_Lqt_Text_List_Entry(2, i % 10 ? "e%d" : "  ", i);
    EXPECT_EQ(Lqt_Text_List_Size(2), 100);
    EXPECT_EQ(std::string(Lqt_Text_List_Entry(2, 0)), std::string(299, 'a'));
    EXPECT_STREQ(Lqt_Text_List_Entry(2, 99), "e99");
}

TEST(LqtTextList, InitEmptiesAUsedList) {
    Init_Lqt_Text_List(5);
    Add_Lqt_Text_List_Entry(5, "alt");
    Init_Lqt_Text_List(5);
    Add_Lqt_Text_List_Entry(5, "neu");
    EXPECT_EQ(Printed(5), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n neu\n#END_OF_TEXT\n");
}

TEST(LqtTextList, NullFileWritesNothingAndReleasesTheList) {
    Init_Lqt_Text_List(4);
    Add_Lqt_Text_List_Entry(4, "x");
    Print_Lqt_Text_List(nullptr, 4, -1);
    EXPECT_EQ(Lqt_Text_List_Used(4), 0);
}

TEST(LqtTextList, FrameIsAsWideAsTheWidestEntryWithoutItsCodes) {
    Set_Lqt_Text_List_Frame({[](FILE*, double w, double h) {
                                 ++seen.calls;
                                 seen.width = w;
                                 seen.height = h;
                             },
                             [](FILE*) { seen.ended = true; }});
    Init_Lqt_Text_List(4);
    Add_Lqt_Text_List_Entry(4, CT_BYTE_INLINE_CODE "bzehn Zeic."_ct);           // 10 characters shown
    Add_Lqt_Text_List_Entry(4, "kurz" CT_BYTE_INLINE_CODE "{C 1 0 160 0}x"_ct); // 5 shown
    Add_Lqt_Text_List_Entry(4, "   ");
    Printed(4);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.ended);
    EXPECT_NEAR(seen.width, 10 * 0.18, 1e-12);
    // two entries and one blank: (2 + 0.8) x 0.38 + 1 x 0.38 cm
    EXPECT_NEAR(seen.height, 1.444, 1e-12);
    Init_Lqt_Text_List(4);
    Add_Lqt_Text_List_Entry(4, "x");
    Printed(4, 12.5);
    EXPECT_EQ(seen.width, 12.5);
}

TEST(LqtTextList, EntryWidthSkipsInlineCodes) {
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
