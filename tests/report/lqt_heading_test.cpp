#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core_charset.h"
#include "list_file_fixture.h"
#include "lqt_codes.h"
#include "lqt_grafic.h"
#include "lqt_heading.h"
#include "lqt_layout.h"

#define Q CT_BYTE_QUOTE_OPEN
#define QC CT_BYTE_QUOTE_CLOSE
#define MARK LQT_IC_HEADING_MARKER

namespace {

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

const std::string kOpenLevel = "#SETBOOKMARK\n16 ";
const std::string kCloseLevel = "#SETBOOKMARK\n17\n";

// The report's numbering: depth 3, indents 0.48 cm, numbers, no hanging indent.
void Report_Reset() { Lqt_Reset_Headings(3, 2, LQT_HEADINGS_NO_HANGING_INDENT); }

} // namespace

// The first chapter of a report: level 1 in style 5 with a bookmark that opens a
// level, level 2 in style 4 with an entry bookmark, level 3 without bookmark.
TEST(LqtHeading, ReportNumberingWithBookmarks) {
    Report_Reset();
    const std::string got = Written_List([](FILE* f) {
        Lqt_Heading(f, 1, "Eingabedaten");
        Lqt_Heading(f, 2, "%s", "Verbindung");
        Lqt_Heading(f, 3, "Details %d", 3);
    });
    const std::string want =
        // level 1
        "#SETYPOSITION\n1 0.254\n"
        "#RESERVESPACE\n3\n"
        "#SETBOOKMARK\n16 " Q MARK "1. Eingabedaten" QC "\n"
        "\n#SHOWPARA\n0x0\n5\n-1\n"
        " " MARK "1. Eingabedaten\n"
        "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
        "#SETYPOSITION\n1 0.1\n"
        "#SETYPOSITION\n1 -0.19\n"
        // level 2
        "#SETYPOSITION\n1 0.254\n"
        "#RESERVESPACE\n3\n"
        "#SETBOOKMARK\n0 " Q MARK "1.1. Verbindung" QC "\n"
        "\n#SHOWPARA\n0x0\n4\n-1\n"
        " " LQT_IC_EMPHASIS MARK "1.1. Verbindung" LQT_IC_REGULAR "\n"
        "#END_OF_TEXT\n0x0\n-1\n"
        // level 3
        "#SETYPOSITION\n1 0.254\n"
        "#RESERVESPACE\n3\n"
        "\n#SHOWPARA\n0x0\n4\n-1\n"
        " " LQT_IC_EMPHASIS MARK "1.1.1. Details 3" LQT_IC_REGULAR "\n"
        "#END_OF_TEXT\n0x0\n-1\n"_ct;
    EXPECT_EQ(got, want);
    EXPECT_STREQ(Lqt_Last_Number(), "1.1.1.");
    EXPECT_EQ(Lqt_Last_Bookmark_Level(), 1);
}

// Numbers across levels: a heading raises its level and restarts the deeper ones;
// levels above 6 count as 6.
TEST(LqtHeading, NumbersAcrossLevels) {
    Report_Reset();
    struct Step {
        int level;
        const char* number;
    };
    const Step steps[] = {
        {1, "1."},     {2, "1.1."},   {2, "1.2."},   {3, "1.2.1."}, {3, "1.2.2."},      {2, "1.3."},
        {1, "2."},     {3, "2.0.1."}, {2, "2.1."},   {4, "2.1.0.1."}, {6, "2.1.0.1.0.1."}, {7, "2.1.0.1.0.2."},
        {9, "2.1.0.1.0.3."}, {1, "3."},
    };
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    for (const Step& s : steps) {
        Lqt_Heading(f, s.level, "T");
        EXPECT_STREQ(Lqt_Last_Number(), s.number) << "level " << s.level;
    }
    std::fclose(f);
    EXPECT_EQ(Lqt_Get_Level_Counter(1), 3);
    EXPECT_EQ(Lqt_Get_Level_Counter(6), 0);
}

// A level beyond 6 is written as a level-6 heading: style 4, no bookmark.
TEST(LqtHeading, LevelLimit) {
    Report_Reset();
    const std::string got = Written_List([](FILE* f) { Lqt_Heading(f, 8, "tief"); });
    EXPECT_EQ(got, "#SETYPOSITION\n1 0.254\n"
                   "#RESERVESPACE\n3\n"
                   "\n#SHOWPARA\n0x0\n4\n-1\n"
                   " " LQT_IC_EMPHASIS MARK "0.0.0.0.0.1. tief" LQT_IC_REGULAR "\n"
                   "#END_OF_TEXT\n0x0\n-1\n"_ct);
    // The counters clamp their level into 1..6.
    EXPECT_EQ(Lqt_Get_Level_Counter(6), 1);
    EXPECT_EQ(Lqt_Get_Level_Counter(42), 1);
    Lqt_Increment_Level_Counter(0);
    Lqt_Set_Level_Counter(2, 7);
    EXPECT_EQ(Lqt_Get_Level_Counter(1), 1);
    EXPECT_EQ(Lqt_Get_Level_Counter(2), 7);
}

// Bookmark levels nest like brackets: every level-1 heading closes the one before.
TEST(LqtHeading, BookmarkLevelsNest) {
    Report_Reset();
    const std::string got = Written_List([](FILE* f) {
        Lqt_Heading(f, 1, "A");
        Lqt_Heading(f, 2, "A1");
        Lqt_Heading(f, 2, "A2");
        EXPECT_EQ(Lqt_Last_Bookmark_Level(), 1);
        Lqt_Heading(f, 1, "B");
        Lqt_Close_Bookmarks(f);
        EXPECT_EQ(Lqt_Last_Bookmark_Level(), -1);
        Lqt_Close_Bookmarks(f);  // none open: nothing
    });
    EXPECT_EQ(Count(got, kOpenLevel), 2u);
    EXPECT_EQ(Count(got, kCloseLevel), 2u);
    // The close comes before the bookmark of the second chapter.
    EXPECT_LT(got.find(kCloseLevel), got.find("16 " Q MARK "2. B"_ct));
    // The last thing written is the close of the second chapter's level.
    EXPECT_EQ(got.substr(got.size() - kCloseLevel.size()), kCloseLevel);
}

// With the group depth raised, deeper headings open levels too, and a heading of a
// higher level closes every level down to its own.
TEST(LqtHeading, DeeperGroupsCloseDownToTheirLevel) {
    Report_Reset();
    Lqt_Set_Bookmark_Depth(4);
    Lqt_Set_Group_Depth(3);
    const std::string got = Written_List([](FILE* f) {
        Lqt_Heading(f, 1, "A");
        Lqt_Heading(f, 2, "B");
        Lqt_Heading(f, 3, "C");
        EXPECT_EQ(Lqt_Last_Bookmark_Level(), 3);
        Lqt_Heading(f, 4, "D");  // below the groups: an entry
        Lqt_Heading(f, 2, "E");  // closes 3 and 2 before it opens 2
        Lqt_Close_Bookmarks(f);  // closes 2 and 1
    });
    EXPECT_EQ(Count(got, kOpenLevel), 4u);
    EXPECT_EQ(Count(got, "#SETBOOKMARK\n0 "), 1u);
    EXPECT_EQ(Count(got, kCloseLevel), 4u);
    const std::string before_e = kCloseLevel + kCloseLevel +
                                 "#SETYPOSITION\n1 0.254\n#RESERVESPACE\n3\n"
                                 "#SETBOOKMARK\n16 " Q MARK "1.2. E" QC "\n"_ct;
    EXPECT_NE(got.find(before_e), std::string::npos) << got;
}

TEST(LqtHeading, NoBookmarkLeavesTheLevelsAlone) {
    Report_Reset();
    const std::string got = Written_List([](FILE* f) {
        Lqt_Heading(f, 1, "A");
        Lqt_Heading_No_Bookmark(f, 1, "B");
        Lqt_Heading_No_Bookmark(f, 2, "B1");
    });
    EXPECT_EQ(Count(got, "#SETBOOKMARK"), 1u);
    EXPECT_EQ(Lqt_Last_Bookmark_Level(), 1);
    EXPECT_STREQ(Lqt_Last_Number(), "2.1.");
    EXPECT_NE(got.find(" " MARK "2. B\n"_ct), std::string::npos);
}

TEST(LqtHeading, GivenBookmarkCode) {
    Report_Reset();
    const std::string got = Written_List([](FILE* f) { Lqt_Heading_With_Code(f, 2, 1, "Ergebnisse"); });
    EXPECT_NE(got.find("#SETBOOKMARK\n1 " Q MARK "0.1. Ergebnisse" QC "\n"_ct), std::string::npos) << got;
}

// Counting only: numbers and bookmarks as usual, no heading line; the move after a
// level-1 heading stays.
TEST(LqtHeading, CountOnly) {
    Report_Reset();
    const std::string got = Written_List([](FILE* f) {
        Lqt_Heading_Count_Only(f, 1, "Eingabe");
        Lqt_Heading_Count_Only(f, 2, "Platten");
    });
    EXPECT_EQ(got, "#SETBOOKMARK\n16 " Q MARK "1. Eingabe" QC "\n"
                   "#SETYPOSITION\n1 -0.19\n"
                   "#SETBOOKMARK\n0 " Q MARK "1.1. Platten" QC "\n"_ct);
    // The layout is on again afterwards.
    const std::string next = Written_List([](FILE* f) { Lqt_Heading(f, 2, "x"); });
    EXPECT_NE(next.find("#SHOWPARA"), std::string::npos);
}

// Level 0: an unnumbered emphasised line in style 4, no bookmark, no counting.
TEST(LqtHeading, LevelZero) {
    Report_Reset();
    const std::string got = Written_List([](FILE* f) { Lqt_Heading(f, 0, "Hinweis"); });
    EXPECT_EQ(got, "#SETYPOSITION\n1 0.114\n"
                   "\n#SHOWPARA\n0x0\n4\n-1\n"
                   " " LQT_IC_EMPHASIS "Hinweis" LQT_IC_REGULAR "\n"
                   "#END_OF_TEXT\n0x0\n-1\n"_ct);
    EXPECT_EQ(Lqt_Get_Level_Counter(1), 0);
    EXPECT_STREQ(Lqt_Last_Number(), "???");
}

// Hanging indent (the initial setting): the margin goes to 0, the number and title are
// separated by a tab stop at the hanging position and the margin moves there after.
// Depth 3 with indents of 0.28 cm: 3 x 0.28 + 0.35 + 0.3 = 1.49 cm.
TEST(LqtHeading, HangingIndent) {
    Lqt_Reset_Headings(3, 1, 0);
    const std::string got = Written_List([](FILE* f) { Lqt_Heading(f, 2, "Titel"); });
    EXPECT_EQ(got, "#SETMARGINS\n1 0 0\n"
                   "#SETYPOSITION\n1 0.254\n"
                   "#RESERVESPACE\n3\n"
                   "#SETBOOKMARK\n0 " Q MARK "0.1. Titel" QC "\n"
                   "\n#SHOWPARA\n0x40\n4\n0x0 1\n1 1.49\n-1\n"
                   " " LQT_IC_EMPHASIS MARK "0.1." LQT_IC_TAB "Titel" LQT_IC_REGULAR "\n"
                   "#END_OF_TEXT\n0x0\n-1\n"
                   "#SETMARGINS\n1 1.49 0\n"_ct);
    EXPECT_NEAR(Lqt_Get_Left_Margin(), 1.49, 1e-6);
}

TEST(LqtHeading, IndentModesSetTheHangingPosition) {
    Lqt_Reset_Headings(2, 1, 0);
    const int modes[] = {2, 1};
    Lqt_Set_Level_Indent_Modes(modes);
    // Depth 2: 0.48 + 0.28 + 0.35 = 1.11 cm.
    const std::string got = Written_List([](FILE* f) { Lqt_Heading(f, 1, "A"); });
    EXPECT_NE(got.find("#SETMARGINS\n1 1.11 0\n"), std::string::npos) << got;
}

TEST(LqtHeading, NumbersOff) {
    Report_Reset();
    Lqt_Numbers_Off();
    const std::string got = Written_List([](FILE* f) { Lqt_Heading(f, 1, "Zusammenfassung"); });
    EXPECT_NE(got.find("#SETBOOKMARK\n16 " Q "Zusammenfassung" QC "\n"_ct), std::string::npos) << got;
    EXPECT_NE(got.find("\n Zusammenfassung\n"), std::string::npos) << got;
    EXPECT_EQ(Lqt_Last_Number(), nullptr);
    Lqt_Numbers_On();
    EXPECT_STREQ(Lqt_Last_Number(), "???");
    EXPECT_EQ(Lqt_Get_Level_Counter(1), 1);
}

// At writer level 334 and below a heading is a small graphic block; levels 2 and 3
// draw their text four times.
TEST(LqtHeading, OlderFormIsAGraphicBlock) {
    Report_Reset();
    Lqt_Grafic_Set_Level(334);
    const std::string got = Written_List([](FILE* f) {
        Lqt_Heading(f, 1, "A");
        Lqt_Heading(f, 2, "B");
    });
    EXPECT_EQ(got, "#SETMARGINS\n1 0 0\n"
                   "#RESERVESPACE\n3\n"
                   "#SETBOOKMARK\n16 " Q MARK "1. A" QC "\n"
                   "#SETBOOKMARK\n15 " Q QC "\n"
                   "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                   " 0.000000 17.000000 0.000000 0.800000\n"
                   " 7 5\n"
                   " 2 0.000000 0.200000 " Q MARK "1. A" QC "\n"
                   " -1\n"
                   "#SETYPOSITION\n1 -0.6\n"
                   "#SETMARGINS\n1 0 0\n"
                   "#SETYPOSITION\n1 -0.19\n"
                   "#SETMARGINS\n1 0 0\n"
                   "#RESERVESPACE\n3\n"
                   "#SETBOOKMARK\n0 " Q MARK "1.1. B" QC "\n"
                   "#SETBOOKMARK\n15 " Q QC "\n"
                   "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                   " 0.000000 17.000000 0.000000 0.700000\n"
                   " 7 4\n"
                   " 2 0.000000 0.100000 " Q MARK "1.1. B" QC "\n"
                   " 2 0.010000 0.100000 " Q MARK "1.1. B" QC "\n"
                   " 2 0.000000 0.110000 " Q MARK "1.1. B" QC "\n"
                   " 2 0.010000 0.110000 " Q MARK "1.1. B" QC "\n"
                   " -1\n"
                   "#SETYPOSITION\n1 -0.6\n"
                   "#SETMARGINS\n1 0 0\n"_ct);
}

TEST(LqtHeading, NullFileOrNegativeLevelDoNothing) {
    Report_Reset();
    Lqt_Heading(nullptr, 1, "A");
    EXPECT_EQ(Lqt_Get_Level_Counter(1), 0);
    const std::string got = Written_List([](FILE* f) { Lqt_Heading(f, -1, "A"); });
    EXPECT_EQ(got, "");
    EXPECT_EQ(Lqt_Last_Bookmark_Level(), -1);
}

TEST(LqtLayout, MarginsAndMoves) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_Set_Left_Margin(f, 1.5);
        Lqt_Set_Right_Margin(f, 0.5);
        Lqt_Move_Lines(f, 2);
        Lqt_Reserve_Lines(f, 1);
        Lqt_Reserve_Small_Lines(f, 3);
        Lqt_Move_CM(f, -0.4);
        Lqt_Set_Y_Mode4(f);
        Lqt_Move_Lines(nullptr, 2);
    });
    EXPECT_EQ(got, "#SETMARGINS\n1 1.5 0\n"
                   "#SETMARGINS\n1 1.5 0.5\n"
                   "#SETYPOSITION\n1 0.76\n"
                   "#RESERVESPACE\n0.38\n"
                   "#RESERVESPACE\n0.858\n"
                   "#SETYPOSITION\n1 -0.4\n"
                   "#SETYPOSITION\n4 0\n");
    EXPECT_EQ(Lqt_Get_Left_Margin(), 1.5);
    EXPECT_EQ(Lqt_Get_Right_Margin(), 0.5);
}

// Capacity x (width - left margin) / width, halves away from zero: style 4 holds 96
// per 17 cm; with a left margin of 8.5 cm 48; style 3 at 1 cm: 125 x 16/17 = 117.6.
TEST(LqtLayout, CharactersPerLine) {
    EXPECT_EQ(Lqt_Chars_Per_Line(4), 96);
    EXPECT_EQ(Lqt_Chars_Per_Line(10), 165);
    EXPECT_EQ(Lqt_Chars_Per_Line(11), 96);
    EXPECT_EQ(Lqt_Chars_Per_Line(-1), 96);
    Lqt_Set_Left_Margin(nullptr, 8.5);
    EXPECT_EQ(Lqt_Chars_Per_Line(4), 48);
    Lqt_Set_Left_Margin(nullptr, 1.0);
    EXPECT_EQ(Lqt_Chars_Per_Line(3), 118);
    Lqt_Set_Text_Width(16.0);
    EXPECT_EQ(Lqt_Get_Text_Width(), 16.0);
    EXPECT_EQ(Lqt_Chars_Per_Line(5), 68);  // 73 x 15/16 = 68.4
}

TEST(LqtLayout, TrimmedLength) {
    EXPECT_EQ(Lqt_Trimmed_Length("abc  "), 3);
    EXPECT_EQ(Lqt_Trimmed_Length("   "), 0);
    EXPECT_EQ(Lqt_Trimmed_Length(nullptr), 0);
    EXPECT_EQ(Lqt_Trimmed_Length(" a b"), 4);
}

TEST(LqtLayout, PositionSlots) {
    const std::string got = Written_List([](FILE* f) {
        EXPECT_EQ(Lqt_Store_Position(f), 0);
        EXPECT_EQ(Lqt_Store_Position(f), 1);
        Lqt_Restore_Position_Keep(f, 0);
        Lqt_Restore_Position(f, 0);
        Lqt_Restore_Position(f, 0);   // free: nothing written
        Lqt_Restore_Position(f, 12);  // outside: nothing
        EXPECT_EQ(Lqt_Store_Position(f), 0);
        Lqt_Free_Position(1);
        EXPECT_EQ(Lqt_Store_Position(f), 1);
    });
    EXPECT_EQ(got, "#STOREYPOSITION\n0\n#STOREYPOSITION\n1\n#RESTOREYPOSITION\n0\n#RESTOREYPOSITION\n0\n"
                   "#STOREYPOSITION\n0\n#STOREYPOSITION\n1\n");
    EXPECT_EQ(Lqt_Store_Position(nullptr), -1);
}

TEST(LqtLayout, EleventhPositionIsRefused) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Lqt_Store_Position(f), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Lqt_Store_Position(f), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in 'ilqtwrt': Kein Positionierungsindex mehr frei!\n");
    Lqt_Free_All_Positions();
    EXPECT_EQ(Lqt_Store_Position(f), 0);
    std::fclose(f);
}
