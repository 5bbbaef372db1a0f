#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core_charset.h"
#include "list_file_fixture.h"
#include "lqt_codes.h"
#include "lqt_file.h"
#include "lqt_grafic.h"
#include "lqt_list.h"
#include "lqt_styles.h"
#include "lqt_text.h"
#include "test_support.h"

#define SUP2 LQT_IC_SUPERSCRIPT "2" LQT_IC_REGULAR

namespace {

// A "#SHOWPARA" block of one paragraph of the given style and text lines.
std::string Para(int style, const std::string& lines) {
    return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

std::string Cube() { return std::string(1, LQT_BYTE_CUBE); }

} // namespace

// A square at the end of a paragraph becomes a superscript 2; the paragraph gets its
// line feed and is written in style 7.
TEST(LqtText, SquareBecomesSuperscript) {
    const std::string got = Written_List([](FILE* f) { Lqt_Paragraph(f, "A = %d cm²"_ct, 12); });
    EXPECT_EQ(got, Para(7, " A = 12 cm" SUP2 "\n"_ct));
}

// After a replaced symbol the styles open before it are opened again, in the order
// subscript, superscript, "_", underline, bold, s.
TEST(LqtText, ReplacedSymbolsKeepTheOpenStyles) {
    struct Case {
        std::string text, want;
    };
    const Case cases[] = {
        {LQT_IC_BOLD "A = 1 m² fest"_ct, LQT_IC_BOLD "A = 1 m" SUP2 LQT_IC_BOLD " fest"_ct},
        {LQT_IC_BOLD LQT_IC_UNDERLINE "m² x"_ct, LQT_IC_BOLD LQT_IC_UNDERLINE "m" SUP2 LQT_IC_UNDERLINE LQT_IC_BOLD " x"_ct},
        {LQT_IC_SUBSCRIPT "W" LQT_IC_REGULAR " in mm² und m"_ct + Cube(),
         LQT_IC_SUBSCRIPT "W" LQT_IC_REGULAR " in mm" SUP2 " und m" LQT_IC_SUPERSCRIPT "3" LQT_IC_REGULAR ""_ct},
        {LQT_IC_S "²²"_ct, LQT_IC_S SUP2 LQT_IC_S SUP2 LQT_IC_S ""_ct},
        {"ohne"_ct, "ohne"_ct},
    };
    for (const Case& c : cases) {
        Lqt_Paragraph(nullptr, "%s", c.text.c_str());
        EXPECT_EQ(std::string(Lqt_Last_Paragraph()), c.want) << c.text;
    }
}

// The paragraph buffer holds the whole expansion: 200 squares become 200 superscripts
// (1000 bytes), none cut, written as one line.
TEST(LqtText, ManySquaresAreNeverCut) {
    const std::string squares(200, LQT_BYTE_SQUARE);
    std::string want_text;
    for (int i = 0; i < 200; ++i) want_text += SUP2 ""_ct;
    const std::string got = Written_List([&](FILE* f) { Lqt_Paragraph(f, "%s", squares.c_str()); });
    EXPECT_EQ(std::string(Lqt_Last_Paragraph()), want_text);
    EXPECT_EQ(got, Para(7, " " + want_text + "\n"));
}

TEST(LqtText, LineFeedIsNotDoubled) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_Paragraph(f, "zwei\nZeilen\n");
        Lqt_Paragraph(f, "%s", "");
    });
    EXPECT_EQ(got, Para(7, " zwei\n Zeilen\n") + Para(7, " \n"));
}

// The formatted text is handed on as text: "%%" becomes "%", a single "%" from data
// stays.
TEST(LqtText, PercentSigns) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_Paragraph(f, "50%%%%");
        Lqt_Paragraph(f, "%s", "5% von 10%%");
        Lqt_Note(f, "%s", "100%");
    });
    EXPECT_EQ(got, Para(7, " 50%\n") + Para(7, " 5% von 10%\n") + Para(3, " 100%\n"));
}

TEST(LqtText, TrimDecimals) {
    EXPECT_EQ(Lqt_Get_Trim_Decimals(), 0);
    Lqt_Set_Trim_Decimals(1);
    struct Case {
        const char* text;
        const char* want;
    };
    const Case cases[] = {
        {"12.500", "12.5"},          {"3.000", "3"},          {"1.05 m", "1.05 m"},
        {"e = 40.0 mm, a = 2.50", "e = 40 mm, a = 2.5"},      {"Pos. 4.", "Pos. 4."},
        {".50", ".50"},              {"a.0", "a.0"},          {"100", "100"},
        {"1.0.0", "1"},
    };
    for (const Case& c : cases) {
        Lqt_Paragraph(nullptr, "%s", c.text);
        EXPECT_STREQ(Lqt_Last_Paragraph(), c.want) << c.text;
    }
    Lqt_Set_Trim_Decimals(0);
    Lqt_Paragraph(nullptr, "12.500");
    EXPECT_STREQ(Lqt_Last_Paragraph(), "12.500");
}

TEST(LqtText, ParagraphStyle) {
    EXPECT_EQ(Lqt_Get_Paragraph_Style(), 7);
    EXPECT_EQ(Lqt_Chars_Per_Line_Paragraph(), 106);  // style 7 holds 106 per 17 cm
    Lqt_Set_Paragraph_Style(4);
    const std::string got = Written_List([](FILE* f) { Lqt_Paragraph(f, "x"); });
    EXPECT_EQ(got, Para(4, " x\n"));
    EXPECT_EQ(Lqt_Chars_Per_Line_Paragraph(), 96);
}

TEST(LqtText, NotesAndTitles) {
    const std::string got = Written_List([](FILE* f) {
        EXPECT_EQ(Lqt_Note(f, "Hinweis %d", 1), 0);
        EXPECT_EQ(Lqt_Note_Forced(f, "zwei\n"), 0);
        Lqt_Title(f, "Titel");
    });
    EXPECT_EQ(got, Para(3, " Hinweis 1\n") + Para(3, " zwei\n") + Para(5, " Titel\n"));
    // Without a file a note only tells its length.
    EXPECT_EQ(Lqt_Note(nullptr, "%s", "abcd"), 4);
    EXPECT_EQ(Lqt_Note_Forced(nullptr, "ab"), 2);
}

// Formatted texts stop at 255 characters.
TEST(LqtText, FormattedTextsAreCutAt255) {
    const std::string long_text(300, 'x');
    Lqt_Paragraph(nullptr, "%s", long_text.c_str());
    EXPECT_EQ(std::string(Lqt_Last_Paragraph()), std::string(255, 'x'));
    EXPECT_EQ(Lqt_Note(nullptr, "%s", long_text.c_str()), 255);
}

// A reserved paragraph keeps 0.76 cm together; its "!!" mark goes to the right edge of
// the text column on the line above and the margin comes back.
TEST(LqtText, ReservedParagraphWithMark) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_Paragraph_Reserved(f, "Nachweis", 0);
        Lqt_Paragraph_Reserved(f, "ohne", 1);
    });
    EXPECT_EQ(got, "#RESERVESPACE\n0.76\n" + Para(7, " Nachweis\n") +
                       "#SETYPOSITION\n1 -0.38\n"
                       "#SETMARGINS\n1 17 0\n" +
                       Para(7, " " LQT_IC_BOLD "!!\n"_ct) +
                       "#SETMARGINS\n1 0 0\n"
                       "#RESERVESPACE\n0.76\n" +
                       Para(7, " ohne\n"));
}

TEST(LqtText, TabParagraph) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_Paragraph_Tab(f, 3.5, "k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR LQT_IC_TAB "0.8"_ct);
        Lqt_Paragraph_Tab_Printf(f, 2, "%s%s%d%%", "a", LQT_IC_TAB ""_ct, 50);
    });
    EXPECT_EQ(got, "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 3.5\n-1\n"
                   " k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR LQT_IC_TAB "0.8\n"
                   "#END_OF_TEXT\n0x0\n-1\n"
                   "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 2\n-1\n"
                   " a" LQT_IC_TAB "50%\n"
                   "#END_OF_TEXT\n0x0\n-1\n"_ct);
}

// At writer level 334 and below: the older "#SHOWTABLE" text blocks.
TEST(LqtText, OlderForms) {
    Lqt_Grafic_Set_Level(334);
    const std::string got = Written_List([](FILE* f) {
        Lqt_Paragraph(f, LQT_IC_UNDERSCORE "Titel"_ct);
        Lqt_Paragraph(f, "m²"_ct);
        Lqt_Note(f, "Notiz");
        Lqt_Title(f, "Kopf");
    });
    EXPECT_EQ(got, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n " LQT_IC_UNDERSCORE "Titel\n \n#END_OF_TEXT\n"
                   "#SETYPOSITION\n1 -0.38\n#SETYPOSITION\n1 -0.601133\n"
                   "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n m" SUP2 "\n#END_OF_TEXT\n"
                   "#SETYPOSITION\n1 -0.601133\n"
                   "#SHOWTABLE\n 0 0 1\n Notiz\n 0 0 0 0\n#SETYPOSITION\n1 -0.85\n"
                   "#SHOWTABLE\n 1 0 0\n Kopf\n 0 0 0 0\n#SETYPOSITION\n1 -0.9\n"_ct);
}

TEST(LqtText, NullFileWritesNothing) {
    Lqt_Title(nullptr, "x");
    Lqt_Paragraph_Tab(nullptr, 1, "x");
    Lqt_Paragraph_Reserved(nullptr, "y", 0);
    EXPECT_STREQ(Lqt_Last_Paragraph(), "y");
    Lqt_Version_Line(nullptr, "j7zept");
}

// The version line stands at the right edge: left margin 0 - 0.13333 x 14 + 17 + 1
// = 16.13338 cm for the 14 characters of "J7-ZEPT 4.0.12".
TEST(LqtText, VersionLineFromTheVersionFile) {
    j7test::TempDir exec;
    const std::string folder = exec.file("j7zept");
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    ASSERT_TRUE(j7test::Write_File(folder + "/VERSION", "J7-ZEPT 4.0.00\nPatch <12\n"));
    j7test::ScopedEnv env("EXEC", exec.path().c_str());
    const std::string got = Written_List([](FILE* f) { Lqt_Version_Line(f, "j7zept"); });
    EXPECT_EQ(got, "#SETMARGINS\n1 16.1334 0\n" + Para(3, " J7-ZEPT 4.0.12\n") + "#SETMARGINS\n1 0 0\n");
}

// Without a version file: the program name in capitals and "???"; 18 - 0.13333 x 19
// = 15.46673 cm.
TEST(LqtText, VersionLineWithoutVersionFile) {
    j7test::ScopedEnv env("EXEC", nullptr);
    const std::string got = Written_List([](FILE* f) { Lqt_Version_Line(f, "j7zept"); });
    EXPECT_EQ(got, "#SETMARGINS\n1 15.4667 0\n" + Para(3, " J7ZEPT Version: ???\n") + "#SETMARGINS\n1 0 0\n");
}

TEST(LqtStyles, CodeOpenAt) {
    const std::string text = "a" LQT_IC_BOLD "b" LQT_IC_REGULAR "c" LQT_IC_SUBSCRIPT "d"_ct;
    const char* t = text.c_str();
    struct Case {
        size_t at;
        bool bold, sub;
    };
    // Offsets: a=0, ╬b=1..2, b=3, ╬r=4..5, c=6, ╬\=7..8, d=9.
    const Case cases[] = {{0, false, false}, {3, true, false}, {4, true, false}, {6, false, false},
                          {7, false, false}, {9, false, true},  {10, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(Lqt_Bold_Open_At(t, t + c.at), c.bold) << c.at;
        EXPECT_EQ(Lqt_Subscript_Open_At(t, t + c.at), c.sub) << c.at;
    }
    EXPECT_TRUE(Lqt_Subscript_Open_At(t, nullptr));
    EXPECT_FALSE(Lqt_Superscript_Open_At(t, nullptr));
    EXPECT_TRUE(Lqt_Underscore_Open_At(LQT_IC_UNDERSCORE "x"_ct, nullptr));
    EXPECT_TRUE(Lqt_S_Open_At(LQT_IC_S "x"_ct, nullptr));
    EXPECT_FALSE(Lqt_Code_Open_At(nullptr, LQT_IC_BOLD ""_ct, nullptr));
}

// In a fixed buffer the result is cut to size - 2 characters and the whole length is
// returned, so the caller sees the cut.
TEST(LqtStyles, ReplaceInABufferShowsTheCut) {
    char buffer[8];
    std::strcpy(buffer, "ab²"_ct);
    const int len = Lqt_Replace_Keep_Styles(buffer, "²"_ct, SUP2 ""_ct, sizeof buffer);
    EXPECT_EQ(len, 7);
    EXPECT_EQ(std::string(buffer), std::string("ab" SUP2 ""_ct).substr(0, 6));
    char fits[16];
    std::strcpy(fits, "ab²"_ct);
    EXPECT_EQ(Lqt_Replace_Keep_Styles(fits, "²"_ct, SUP2 ""_ct, sizeof fits), 7);
    EXPECT_STREQ(fits, "ab" SUP2 ""_ct);
}

TEST(LqtList, ThreeColumnsFirstAtTheMargin) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_List_Begin3(0, 3, 6);
        EXPECT_EQ(Lqt_List_Cell(f, "Holz"), 1);
        EXPECT_EQ(Lqt_List_Cell(f, "%s", "C24"), 2);
        EXPECT_EQ(Lqt_List_Cell(f, "%d%%", 5), 0);
        Lqt_List_Row3(f, "a", "b", "%s", "5%");
        Lqt_List_End(f);
    });
    EXPECT_EQ(got, "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 3\n2 6\n-1\n"
                   " Holz" LQT_IC_TAB "C24" LQT_IC_TAB "5%\n"
                   " a" LQT_IC_TAB "b" LQT_IC_TAB "5%\n"
                   "#END_OF_TEXT\n0x0\n-1\n"_ct);
}

TEST(LqtList, AllPositionsAreTabStops) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_List_Begin2(1, 5);
        Lqt_List_Cell(f, "x");
        Lqt_List_Cell(f, "y");
        Lqt_List_End(f);
    });
    EXPECT_EQ(got, "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 1\n2 5\n-1\n"
                   " " LQT_IC_TAB "x" LQT_IC_TAB "y\n"
                   "#END_OF_TEXT\n0x0\n-1\n"_ct);
}

TEST(LqtList, CellWithoutListWritesNothing) {
    const std::string got = Written_List([](FILE* f) { EXPECT_EQ(Lqt_List_Cell(f, "x"), 0); });
    EXPECT_EQ(got, "");
}

// A list begun while another is open: its first cell ends the open paragraph and the
// new list goes on with its own tab stops.
TEST(LqtList, ListBegunWhileAnotherIsOpen) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_List_Begin2(0, 4);
        Lqt_List_Cell(f, "a");
        Lqt_List_Cell(f, "b");
        Lqt_List_Begin2(0, 8);
        EXPECT_EQ(Lqt_List_Cell(f, "c"), 1);
        EXPECT_EQ(Lqt_List_Cell(f, "d"), 0);
        Lqt_List_End(f);
    });
    EXPECT_EQ(got, "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4\n-1\n a" LQT_IC_TAB "b\n#END_OF_TEXT\n0x0\n-1\n"
                   "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 8\n-1\n c" LQT_IC_TAB "d\n#END_OF_TEXT\n0x0\n-1\n"_ct);
}

TEST(LqtList, CompareRows) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_List_Begin3(0, 2, 6);
        Lqt_List_Compare_Row(f, "U", "=", "%.2f", 0.5, '<', "%.2f", 1.0);
        Lqt_List_Compare_Row_Flagged(f, "U", "=", "%.2f", 1.2, '>', "%.2f", 1.0, 0, "nicht erf" "\x81" "llt");
        Lqt_List_End(f);
    });
    const std::string rows = " U" LQT_IC_TAB "=" LQT_IC_TAB "0.50 < 1.00\n"
                             " U" LQT_IC_TAB "=" LQT_IC_TAB LQT_IC_BOLD "1.20" LQT_IC_BOLD " > " LQT_IC_BOLD
                             "1.00" LQT_IC_BOLD "  nicht erfüllt\n"_ct;
    EXPECT_NE(got.find(rows), std::string::npos) << got;
    // The "!!" line: the paragraph moves up a line and to the right edge of the text.
    EXPECT_NE(got.find("#END_OF_TEXT\n0x1004\n2 -0.38\n0x60\n7\n2 17 2 0\n0x0 2\n2 2\n2 6\n-1\n " LQT_IC_BOLD "!!\n"_ct),
              std::string::npos)
        << got;
}

TEST(LqtList, AddLines) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_Paragraph_Tab(nullptr, 0, "");
        Lqt_List_Begin2(0, 3);
        Lqt_List_Cell(f, "a");
        Lqt_List_Cell(f, "b");
        Lqt_Para_Add_Lines(2);
        Lqt_List_End(f);
    });
    EXPECT_NE(got.find("#END_OF_TEXT\n0x1000\n2 0.76\n-1\n"), std::string::npos) << got;
}
