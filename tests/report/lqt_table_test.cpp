#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core_charset.h"
#include "list_file_fixture.h"
#include "lqt_codes.h"
#include "lqt_footnote.h"
#include "lqt_number.h"
#include "lqt_table.h"

#define R LQT_IC_REGULAR
#define FRAME(a, b) " " LQT_IC_BRACE_OPEN CT_BYTE_INLINE_CODE "L 0 -1 -1 " a " " b " }"

namespace {

// Column records made the way callers make them, freed at the end of the test.
struct Columns {
    LQT_COLUMN* c = nullptr;
    explicit Columns(int n) { Lqt_Alloc_Columns(n, &c); }
    ~Columns() { Lqt_Free_Columns(&c); }
    LQT_COLUMN& operator[](int i) { return c[i]; }
};

// Title, kind (a numeric column's unit), width, decimals and values of a column.
void Numeric(LQT_COLUMN& c, const char* title, const char* kind, int width, int decimals, const void* values) {
    std::snprintf(c.title, sizeof c.title, "%s", title);
    std::snprintf(c.kind, sizeof c.kind, "%s", kind);
    c.width = width;
    c.decimals = decimals;
    c.values = values;
}

const std::string kBefore = "#SETYPOSITION\n1 0.1\n#SHOWTABLE\n 0 0 0\n";
const std::string kAfter = "#END_OF_TEXT\n#SETYPOSITION\n1 -0.4\n";

// The rows of a table without unit line and group line, from its first row to the end
// of what the writer wrote: the lines before them are the move, "#SHOWTABLE", the count
// line, the column line, the tab line (two columns or more) and the title line.
std::string Table_Rows(Columns& cols, int ncols, int nrows, unsigned flags, const int* enable = nullptr,
                       int extreme = 0) {
    const std::string got = Written_List([&](FILE* f) {
        LqtTabelle(f, ncols, nrows, cols.c, enable, nullptr, extreme, flags | LQT_TABLE_NO_UNITS, nullptr, nullptr, 0,
                   nullptr);
    });
    size_t at = 0;
    const int header_lines = 6 + (ncols > 1 ? 1 : 0);
    for (int i = 0; i < header_lines && at != std::string::npos; ++i) at = got.find('\n', at) + 1;
    return got.substr(at);
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

} // namespace

// One running-number column without unit line: no tab line, column line 1 0 -1 -1 0.
TEST(LqtTable, OneColumn) {
    Columns cols(1);
    const std::string got =
        Written_List([&](FILE* f) { LqtTabelle(f, 1, 3, cols.c, nullptr, nullptr, 0, LQT_TABLE_NO_UNITS, nullptr, nullptr, 0, nullptr); });
    EXPECT_EQ(got, kBefore + " 1 0 -1 -1 0\n"
                             "  " R "Nr  \n"
                             "    1\n"
                             "    2\n"
                             "    3\n"_ct +
                       kAfter);
}

// A running number and a numeric column: widths from titles, units and the width
// field; the title of a numeric column centred; the unit line; a tab stop at the start
// of the second column (4 + 1).
TEST(LqtTable, NumberColumnWithUnit) {
    Columns cols(2);
    const double v[] = {1.5, -2.25, 10};
    Numeric(cols[1], "N", "kN", 6, 2, v);
    const std::string got =
        Written_List([&](FILE* f) { LqtTabelle(f, 2, 3, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr); });
    EXPECT_EQ(got, kBefore + " 1 1 -1 -1 1\n"
                             " 5.000000\n"
                             "  " R "Nr     " R "N   \n"
                             "        " R "kN   \n"
                             "    1   1.50\n"
                             "    2  -2.25\n"
                             "    3  10.00\n"_ct +
                       kAfter);
}

// Title forms: "-" left-aligned after one blank, "+" right-aligned, others centred
// (moved right to end above the integer part when the column has decimals).
// Widths: "-links" 6 + 1 = 7, "+rechts" 7 + 1 = 8, "Mitte" w 10 with 3 decimals: half of
// 5 = 2.5 gives 3 blanks, and 3 + 5 = 8 > 10 - 3, so no move; "x" w 10, 3 decimals:
// 4.5 gives 5, ending at 6 < 7, moved to 10 - 3 - 1 = 6 blanks.
TEST(LqtTable, TitleVariants) {
    Columns cols(4);
    const double v[] = {1};
    Numeric(cols[0], "-links", "", 4, 0, v);
    Numeric(cols[1], "+rechts", "", 4, 0, v);
    Numeric(cols[2], "Mitte", "", 10, 3, v);
    Numeric(cols[3], "x", "", 10, 3, v);
    for (int i = 0; i < 4; ++i) cols[i].kind[0] = '\0';
    std::snprintf(cols[0].kind, sizeof cols[0].kind, "TXT");
    const char texts[][8] = {"abc"};
    cols[0].values = texts;
    cols[0].decimals = 8;
    const std::string got = Written_List(
        [&](FILE* f) { LqtTabelle(f, 4, 1, cols.c, nullptr, nullptr, 0, LQT_TABLE_NO_UNITS, nullptr, nullptr, 0, nullptr); });
    // Widths: TXT "-links" 6 (first column, no + 1), "+rechts" 8, 10, 10.
    const std::string titles = " " R "links"     // 1 + 5 = 6, padded to 7
                               " "               //
                               "  " R "rechts"   // 8 - 6 = 2 blanks, then 6: 8, padded to 9
                               " "               //
                               "   " R "Mitte"   // 3 + 5 = 8, padded to 11
                               "   "             //
                               "      " R "x"    // 6 + 1 = 7, padded to 11
                               "    "_ct;
    EXPECT_NE(got.find("\n " + titles + "\n"), std::string::npos) << got;
}

// Sub- and superscript characters narrow a title: five count nothing, six count one.
TEST(LqtTable, DisplayWidthOfScripts) {
    EXPECT_EQ(Lqt_Display_Width("f" LQT_IC_SUBSCRIPT "h,0,k" LQT_IC_REGULAR ""_ct), 6);
    EXPECT_EQ(Lqt_Display_Width("f" LQT_IC_SUBSCRIPT "h,0,ef" LQT_IC_REGULAR ""_ct), 6);
    EXPECT_EQ(Lqt_Display_Width("mm" LQT_IC_SUPERSCRIPT "2"_ct), 3);
    EXPECT_EQ(Lqt_Display_Width("a" LQT_IC_SUPERSCRIPT "123" LQT_IC_BOLD "456" LQT_IC_REGULAR "7"_ct), 7);
    EXPECT_EQ(Lqt_Display_Width(nullptr), 0);
}

// A sum row: the first column without sum carries the sum mark (a running number at
// its last place), a sum over 2e100 is "n.e.", the others through the number format.
TEST(LqtTable, Sums) {
    Columns cols(3);
    const double a[] = {1.5, 2.5, 3.04};
    const double b[] = {1, 2e100, 2};
    Numeric(cols[1], "A", "kN", 5, 1, a);
    Numeric(cols[2], "B", "m", 6, 2, b);
    cols[1].sum = 1;
    cols[2].sum = 1;
    const std::string got = Written_List(
        [&](FILE* f) { LqtTabelle(f, 3, 3, cols.c, nullptr, nullptr, 0, LQT_TABLE_NO_UNITS, nullptr, nullptr, 0, nullptr); });
    EXPECT_EQ(got, kBefore + " 1 0 -1 -1 2\n"
                             " 5.000000 11.000000\n"
                             "  " R "Nr     " R "A     " R "B   \n"
                             "    1   1.5   1.00\n"
                             "    2   2.5  n.e. \n"
                             "    3   3.0   2.00\n"
                             "    \uF7B2   7.0  n.e. " FRAME("0.000000", "0.000000") "\n"_ct +
                       kAfter);
}

// Empty cells of every kind: an empty text, a blank character, a reinforcement record
// without bars and the sentinel -3e100 (four blanks).
TEST(LqtTable, EmptyCells) {
    Columns cols(4);
    const char texts[2][6] = {"", "Holz"};
    Numeric(cols[0], "-Art", "TXT", 6, 0, texts);
    const char chars[] = {' ', 'x'};
    Numeric(cols[1], "K", "CHAR", 3, 0, chars);
    const LQT_GEW_RECORD bars[] = {{0, 0, 0}, {-1, 0, 0}};
    Numeric(cols[2], "Bew", "GEW", 6, 0, bars);
    const double v[] = {-3e100, 4};
    Numeric(cols[3], "v", "m", 5, 1, v);
    // Row 1: "  " + 5 blanks, " " + 3 blanks, 7 blanks, " " + 5 blanks.
    EXPECT_EQ(Table_Rows(cols, 4, 2, 0), std::string(24, ' ') + "\n" + "  Holz   x   ---     4.0\n" + kAfter);
}

// From 100 rows on the table asks for 640 before it, without an 896 after it; flag 0x40
// brackets the table with 640 and 896; 0x400 gives 896 before.
TEST(LqtTable, LongTableAndFlags) {
    Columns cols(1);
    const std::string long_table = Written_List(
        [&](FILE* f) { LqtTabelle(f, 1, 100, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr); });
    EXPECT_EQ(long_table.substr(0, 14), "#SETFLAGS\n640\n");
    EXPECT_EQ(Count(long_table, "#SETFLAGS"), 1u);
    EXPECT_NE(long_table.find("  100\n#END_OF_TEXT\n"), std::string::npos);

    const std::string bracketed = Written_List(
        [&](FILE* f) { LqtTabelle(f, 1, 5, cols.c, nullptr, nullptr, 0, LQT_TABLE_FLAGS_AROUND, nullptr, nullptr, 0, nullptr); });
    EXPECT_EQ(bracketed.substr(0, 14), "#SETFLAGS\n640\n");
    EXPECT_EQ(bracketed.substr(bracketed.size() - 14), "#SETFLAGS\n896\n");

    const std::string long_bracketed = Written_List(
        [&](FILE* f) { LqtTabelle(f, 1, 120, cols.c, nullptr, nullptr, 0, LQT_TABLE_FLAGS_AROUND, nullptr, nullptr, 0, nullptr); });
    EXPECT_EQ(long_bracketed.substr(0, 28), "#SETFLAGS\n640\n#SETFLAGS\n640\n");

    const std::string before = Written_List([&](FILE* f) {
        LqtTabelle(f, 1, 120, cols.c, nullptr, nullptr, 0, LQT_TABLE_FLAGS_896 | LQT_TABLE_NO_MOVES, nullptr, nullptr, 0,
                   nullptr);
    });
    EXPECT_EQ(before.substr(0, 24), "#SETFLAGS\n896\n#SHOWTABLE");
    EXPECT_EQ(Count(before, "#SETFLAGS"), 1u);
    EXPECT_EQ(Count(before, "#SETYPOSITION"), 0u);

    Lqt_Table_Set_Flag_Rows(5);
    const std::string lower = Written_List(
        [&](FILE* f) { LqtTabelle(f, 1, 5, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr); });
    EXPECT_EQ(lower.substr(0, 14), "#SETFLAGS\n640\n");
}

// With 0x100 only the rows of a column's first maximum and minimum: a constant column
// prints its first row alone.
TEST(LqtTable, ConstantColumnPrintsOneRow) {
    Columns cols(2);
    const double v[] = {2, 2, 2, 2};
    Numeric(cols[1], "c", "m", 6, 2, v);
    EXPECT_EQ(Table_Rows(cols, 2, 4, LQT_TABLE_EXTREME_ROWS), "    1   2.00\n" + kAfter);
}

// Reduced rows (0x10) of 0 1 3 2 2 -1 -1 0: first and last; the maximum 3 (row 2) and
// the first minimum (row 5); the turn 1 -> 3 -> 2 (row 2); the sign change 2 -> -1
// (rows 4 and 5). Rows 1, 3 and 6 are left out.
TEST(LqtTable, ReducedRows) {
    Columns cols(2);
    const double v[] = {0, 1, 3, 2, 2, -1, -1, 0};
    Numeric(cols[1], "v", "m", 3, 0, v);
    EXPECT_EQ(Table_Rows(cols, 2, 8, LQT_TABLE_REDUCED_ROWS), "    1   0\n    3   3\n    5   2\n    6  -1\n    8   0\n" + kAfter);
}

// A jump: where the reference column stays and a column changes, both rows print.
TEST(LqtTable, ReducedRowsWithReferenceColumn) {
    Columns cols(2);
    const double x[] = {0, 1, 1, 2, 3};
    const double v[] = {5, 5, 7, 6, 5};
    Numeric(cols[0], "x", "m", 3, 0, x);
    Numeric(cols[1], "v", "m", 3, 0, v);
    LQT_TABLE_OPTIONS options;
    Lqt_Table_Options_Init(&options, 5);
    options.flags = LQT_TABLE_REDUCED_ROWS | LQT_TABLE_NO_UNITS;
    options.reference_column = 0;
    const std::string got = Written_List([&](FILE* f) { Lqt_Table_With_Options(f, 5, 2, cols.c, &options); });
    Lqt_Table_Options_Free(&options);
    // Rows: first/last 0, 4; x max 4, min 0; v max 2, min 0; turn at 2; jump at 1-2.
    const size_t body = got.find("\n", got.find(R "v"_ct)) + 1;
    EXPECT_EQ(got.substr(body), "   0   5\n   1   5\n   1   7\n   3   5\n" + kAfter);
}

TEST(LqtTable, ReversedAndSkippedRows) {
    Columns cols(2);
    const double v[] = {0, 0.004, 1, -0.005};
    Numeric(cols[1], "v", "m", 5, 2, v);
    const int enable[] = {1, 1, 1, 0};
    // Row 3 is disabled, rows 0 and 1 are 0 at two decimals.
    EXPECT_EQ(Table_Rows(cols, 2, 4, LQT_TABLE_REVERSED | LQT_TABLE_SKIP_ZERO_ROWS, enable), "    3  1.00\n" + kAfter);
}

// Marks: mark A underlines the largest, mark B bolds the smallest; bold rows; the
// overall mark 999 bolds the maximum over all numeric columns.
TEST(LqtTable, Marks) {
    Columns cols(3);
    const double a[] = {3, -1, 5};
    const double b[] = {7, 0, 1};
    Numeric(cols[1], "a", "m", 5, 1, a);
    Numeric(cols[2], "b", "m", 5, 1, b);
    cols[1].mark_a = LQT_MARK_LARGEST;
    cols[1].mark_b = LQT_MARK_SMALLEST;
    const int bold_rows[] = {1, 0, 0};
    cols[0].bold_rows = bold_rows;
    EXPECT_EQ(Table_Rows(cols, 3, 3, 0, nullptr, LQT_EXTREME_BOLD_MAX), " " LQT_IC_BOLD "   1" R "   3.0 " LQT_IC_BOLD "  7.0" R "\n"
                                "    2 " LQT_IC_BOLD " -1.0" R "   0.0\n"
                                "    3 " LQT_IC_UNDERLINE "  5.0" R "   1.0\n"_ct +
                                    kAfter);
}

TEST(LqtTable, MarksByMagnitudeAndOverallUnderline) {
    Columns cols(2);
    const double a[] = {-6, 2, 0.5, 2e100};
    Numeric(cols[1], "a", "m", 5, 1, a);
    cols[1].mark_b = LQT_MARK_BOTH_MAGNITUDES;
    // Both magnitudes bold (-6 and 0.5); -5 < -ncols underlines the overall minimum -6,
    // and underline wins; 2e100 is no extreme and prints "n.e." right-aligned.
    EXPECT_EQ(Table_Rows(cols, 2, 4, 0, nullptr, -5), "    1 " LQT_IC_UNDERLINE " -6.0" R "\n"
                                "    2   2.0\n"
                                "    3 " LQT_IC_BOLD "  0.5" R "\n"
                                "    4 n.e. \n"_ct +
                                    kAfter);
}

// A cell text holding "%" prints it; "%%" prints one.
TEST(LqtTable, PercentInACell) {
    Columns cols(1);
    const char texts[2][8] = {"5%", "10%%"};
    Numeric(cols[0], "p", "TXT", 6, 8, texts);
    const std::string got = Written_List(
        [&](FILE* f) { LqtTabelle(f, 1, 2, cols.c, nullptr, nullptr, 0, LQT_TABLE_NO_UNITS, nullptr, nullptr, 0, nullptr); });
    // Each cell is 7 wide before the "%%" rule makes the second one narrower.
    EXPECT_NE(got.find("\n  5%   \n  10% \n"), std::string::npos) << got;
}

// "ZZ" numbers the rows from its first number; 0 or less starts at 1.
TEST(LqtTable, RunningNumbers) {
    Columns cols(1);
    cols[0].decimals = 5;
    const std::string got = Written_List(
        [&](FILE* f) { LqtTabelle(f, 1, 2, cols.c, nullptr, nullptr, 0, LQT_TABLE_NO_UNITS, nullptr, nullptr, 0, nullptr); });
    EXPECT_NE(got.find("\n    5\n    6\n#END_OF_TEXT"), std::string::npos) << got;
}

// Header lines, rules under rows, notes and the column-line extra fields.
TEST(LqtTable, HeaderLinesRulesAndNotes) {
    Columns cols(1);
    const int counts[] = {1, 0, 1};
    char h1[] = "Kopf 1";
    char h2[] = "Kopf 2";
    char* headers[] = {h1, h2};
    const int rules[] = {1, 0, 1};
    char n1[] = "Anmerkung 100%";
    char* notes[] = {n1};
    const std::string got = Written_List([&](FILE* f) {
        LqtTabelle(f, 1, 3, cols.c, nullptr, rules, 0, LQT_TABLE_NO_UNITS | LQT_TABLE_EXTRA_FIELDS, counts, headers, 1,
                   notes);
    });
    EXPECT_EQ(got, "#SETYPOSITION\n1 0.1\n#SHOWTABLE\n 1 0 1\n Kopf 1\n Kopf 2\n"
                   " 1 0 -1 -1 0 0 0 0 0 0 0 0 2\n"
                   "  " R "Nr  \n"
                   "    1" FRAME("1.000000", "1.000000") "\n"
                   "    2\n"
                   "    3\n"  // the last row gets no rule
                   "#END_OF_TEXT\n#SETYPOSITION\n1 -0.4\n"
                   "#RESERVESPACE\n0.286\n#SETYPOSITION\n1 -0.19\n"
                   "\n#SHOWPARA\n0x0\n3\n-1\n Anmerkung 100%\n#END_OF_TEXT\n0x0\n-1\n"
                   "#SETYPOSITION\n1 0.19\n"_ct);
}

// Footnote marks: the column widens by the widest mark, a numeric cell gives up a
// leading blank for it, an unknown key gets an empty mark; the used footnote is printed
// as a note under the table.
TEST(LqtTable, Footnotes) {
    EXPECT_EQ(Lqt_Table_Add_Footnote(7, "a", "nach Zulassung"), 1);
    EXPECT_EQ(Lqt_Table_Add_Footnote(8, "a", "doppelt"), 0);
    EXPECT_EQ(Lqt_Table_Add_Footnote(7, "b", "gleicher Schlüssel"_ct), -1);
    EXPECT_EQ(Lqt_Table_Add_Footnote(9, "bb", "nie benutzt"), 2);
    Columns cols(2);
    const double v[] = {1, 2};
    Numeric(cols[1], "v", "m", 5, 1, v);
    const int keys[] = {0, 7};
    cols[1].footnote_keys = keys;
    // Width 5 + 2 for the widest mark "bb".
    EXPECT_EQ(Table_Rows(cols, 2, 2, 0), "    1     1.0" LQT_IC_SUPERSCRIPT R "\n"
                                "    2   2.0" LQT_IC_SUPERSCRIPT "a" R " \n"
                                "#END_OF_TEXT\n#SETYPOSITION\n1 -0.4\n"
                                "#RESERVESPACE\n0.572\n#SETYPOSITION\n1 -0.114\n"
                                "\n#SHOWPARA\n0x0\n3\n-1\n " LQT_IC_SUPERSCRIPT "a" R " nach Zulassung\n"
                                "#END_OF_TEXT\n0x0\n-1\n"
                                "#SETYPOSITION\n1 0.228\n#SETMARGINS\n1 0 0\n"_ct);
    EXPECT_EQ(Lqt_Footnote_Uses(0), 1);
    EXPECT_EQ(Lqt_Footnote_Uses(1), 0);
    Lqt_Table_Clear_Footnotes();
    EXPECT_EQ(Lqt_Table_Footnote_Count(), 0);
}

// A full number field never loses a digit to a footnote mark.
TEST(LqtTable, FootnoteNeverEatsDigits) {
    Lqt_Table_Add_Footnote(1, "12", "x");
    const double v[] = {12345.6};
    const int key = 1;
    const std::string cell = Lqt_Table_Cell("m", v, 0, 7, 7, 1, 1.0, false, false, &key);
    EXPECT_EQ(cell, " 12345.6" LQT_IC_SUPERSCRIPT "12" R ""_ct);
}

TEST(LqtTable, TooFewColumnsEndTheProgram) {
    Columns cols(1);
    EXPECT_EXIT(LqtTabelle(stdout, 2, 1, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr),
                testing::ExitedWithCode(0), "");
}

TEST(LqtTable, NothingWithoutFileOrRows) {
    Columns cols(1);
    LqtTabelle(nullptr, 1, 1, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    const std::string got = Written_List([&](FILE* f) {
        LqtTabelle(f, 0, 1, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        LqtTabelle(f, 1, 0, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    });
    EXPECT_EQ(got, "");
}

// Values at a stride: the writer gathers them; the caller's records stay untouched.
TEST(LqtTable, ValuesAtAStride) {
    struct Row {
        int id;
        double value;
        char flag;
    };
    const Row rows[] = {{1, 1.25, 'a'}, {2, 3.5, 'b'}};
    Columns cols(2);
    Numeric(cols[0], "v", "m", 5, 1, &rows[0].value);
    cols[0].stride = sizeof(Row);
    Numeric(cols[1], "f", "CHAR", 3, 0, &rows[0].flag);
    cols[1].stride = sizeof(Row);
    const LQT_COLUMN before = cols[0];
    const std::string got = Written_List(
        [&](FILE* f) { LqtTabelle(f, 2, 2, cols.c, nullptr, nullptr, 0, LQT_TABLE_NO_UNITS, nullptr, nullptr, 0, nullptr); });
    EXPECT_NE(got.find("\n   1.2  a \n   3.5  b \n"), std::string::npos) << got;
    EXPECT_EQ(std::memcmp(&before, &cols[0], sizeof before), 0);
}

// Rows marked by the options get a thin frame line under them.
TEST(LqtTable, HighlightedRows) {
    Columns cols(1);
    LQT_TABLE_OPTIONS options;
    Lqt_Table_Options_Init(&options, 2);
    int highlight[] = {0, 1};
    options.highlight_rows = highlight;
    options.flags = LQT_TABLE_NO_UNITS;
    const std::string got = Written_List([&](FILE* f) { Lqt_Table_With_Options(f, 2, 1, cols.c, &options); });
    Lqt_Table_Options_Free(&options);
    EXPECT_NE(got.find("    1\n    2\n" FRAME("0.500000", "0.500000") "\n#END_OF_TEXT"_ct), std::string::npos) << got;
    // Without options: all rows, no highlights.
    const std::string plain = Written_List([&](FILE* f) { Lqt_Table_With_Options(f, 2, 1, cols.c, nullptr); });
    EXPECT_EQ(Count(plain, "0.500000"), 0u);
    EXPECT_NE(plain.find("    1\n    2\n#END_OF_TEXT"), std::string::npos) << plain;
}

// A group title over two columns, centred over both.
TEST(LqtTable, GroupLine) {
    Columns cols(3);
    const double a[] = {1}, b[] = {2};
    Numeric(cols[1], "x", "m", 5, 1, a);
    Numeric(cols[2], "y", "m", 5, 1, b);
    std::snprintf(cols[1].group_title, sizeof cols[1].group_title, "Lage");
    std::snprintf(cols[2].group_title, sizeof cols[2].group_title, "=");
    const std::string got = Written_List(
        [&](FILE* f) { LqtTabelle(f, 3, 1, cols.c, nullptr, nullptr, 0, LQT_TABLE_NO_UNITS, nullptr, nullptr, 0, nullptr); });
    // Span 5 + 6 = 11; "Lage" 4: 3.5 gives 4 blanks; then padded to 12.
    EXPECT_NE(got.find(" 2 0 -1 -1 2\n 5.000000 11.000000\n" "          " R "Lage    \n"_ct), std::string::npos)
        << got;
}

TEST(LqtTable, Transposed) {
    const double f_values[] = {1.5, 2.3};
    const double m_values[] = {10, -3};
    const LQT_ROW_RECORD records[2] = {{"F", "kN", 5, 1, f_values, 1.0}, {"M", "kNm", 5, 1, m_values, 1.0}};
    const std::string got = Written_List([&](FILE* f) { Lqt_Table_Transposed(f, 2, 2, records); });
    EXPECT_EQ(got, "#SETYPOSITION\n1 0.1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n"
                   " 2.000000 7.000000 13.000000\n"
                   " " LQT_IC_BOLD "F" R "  kN" R "    1.5   2.3" FRAME("1.000000", "1.000000") "\n"
                   " " LQT_IC_BOLD "M" R "  kNm" R "  10.0  -3.0\n"
                   "#END_OF_TEXT\n#SETYPOSITION\n1 -0.4\n"_ct);
}

TEST(LqtTableCell, Kinds) {
    EXPECT_TRUE(Lqt_Kind_Of("kN") == Lqt_Column_Kind::numeric);
    EXPECT_TRUE(Lqt_Kind_Of("TXT mm") == Lqt_Column_Kind::text);
    EXPECT_TRUE(Lqt_Kind_Of("GEW cm") == Lqt_Column_Kind::reinforcement);
    EXPECT_TRUE(Lqt_Kind_Of("CHAR") == Lqt_Column_Kind::character);
    EXPECT_TRUE(Lqt_Kind_Of("CHARS") == Lqt_Column_Kind::numeric);
    EXPECT_TRUE(Lqt_Kind_Of("ZZ") == Lqt_Column_Kind::running_number);
    EXPECT_STREQ(Lqt_Column_Unit("TXT mm"), "mm");
    EXPECT_STREQ(Lqt_Column_Unit("TXT"), "");
    EXPECT_STREQ(Lqt_Column_Unit("kN/m"), "kN/m");
    EXPECT_STREQ(Lqt_Column_Unit("ZZ"), "");
    LQT_COLUMN c{};
    std::snprintf(c.kind, sizeof c.kind, "TXT");
    EXPECT_FALSE(Lqt_Column_Is_Numeric(&c));
    std::snprintf(c.kind, sizeof c.kind, "N/mm");
    EXPECT_TRUE(Lqt_Column_Is_Numeric(&c));
}

TEST(LqtTableCell, SentinelsAndSpecialNumbers) {
    struct Case {
        double value;
        const char* cell;
    };
    const Case cases[] = {
        {1e100, "    \xEC  "}, {-1e100, "   -\xEC  "}, {2e100, "  n.e. "}, {3e100, "   auto"},
        {-2e100, "    ---"},  {-3e100, "       "},   {0.25, "   0.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(Lqt_Table_Cell("m", &c.value, 0, 6, 6, 2, 1.0, false, false, nullptr), c.cell);
    // Sentinels take only the bold mark.
    const double ne = 2e100;
    EXPECT_EQ(Lqt_Table_Cell("m", &ne, 0, 6, 6, 2, 1.0, true, true, nullptr), " " LQT_IC_BOLD " n.e. " R ""_ct);
    // An area of 0 in cm² is a dash in the middle of the field.
    const double zero = 1e-9;
    EXPECT_EQ(Lqt_Table_Cell("cm" LQT_IC_SUPERSCRIPT "2"_ct, &zero, 0, 6, 6, 2, 1.0, false, false, nullptr), "    -  ");
    const double factor_value = 2.5;
    EXPECT_EQ(Lqt_Table_Cell("kN", &factor_value, 0, 6, 6, 1, 0.001, false, false, nullptr), "    0.0");
}

TEST(LqtTableCell, Reinforcement) {
    const LQT_GEW_RECORD bars[] = {{3, 1, 3}, {4, 2, 7}, {-1, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(Lqt_Table_Cell("GEW", bars, 0, 8, 4, 0, 1.0, false, false, nullptr),
              "   " LQT_IC_BOLD "3 \uF78C 12" R ""_ct);
    EXPECT_EQ(Lqt_Table_Cell("GEW", bars, 1, 12, 4, 0, 1.0, true, false, nullptr),
              " " LQT_IC_BOLD LQT_IC_UNDERLINE "4 \uF78C 25 2er Bnd." R ""_ct);
    EXPECT_EQ(Lqt_Table_Cell("GEW", bars, 2, 6, 4, 0, 1.0, false, false, nullptr), "  ---  ");
    EXPECT_EQ(Lqt_Table_Cell("GEW", bars, 3, 6, 4, 0, 1.0, false, false, nullptr), "       ");
}

// Text cells: two blanks and the text cut to the field; a blank per code byte keeps the
// width; a stride above the width removes the surplus at the end.
TEST(LqtTableCell, Texts) {
    char texts[2][12] = {"Brettschic", ""};
    std::strcpy(texts[1], "f" LQT_IC_SUBSCRIPT "h" LQT_IC_REGULAR ""_ct);
    EXPECT_EQ(Lqt_Table_Cell("TXT", texts, 0, 6, 6, 12, 1.0, false, false, nullptr), "  Brett");
    EXPECT_EQ(Lqt_Table_Cell("TXT", texts, 1, 6, 6, 12, 1.0, false, false, nullptr),
              std::string("  f" LQT_IC_SUBSCRIPT "h" LQT_IC_REGULAR "   "_ct));
    // Contiguous texts of the width field (decimals 0).
    const char narrow[2][5] = {"ab", "abcd"};
    EXPECT_EQ(Lqt_Table_Cell("TXT", narrow, 1, 5, 5, 0, 1.0, false, false, nullptr), "  abcd");
    // A cut that would split a code leaves its bytes out.
    char split[1][8] = {""};
    std::strcpy(split[0], "ab" LQT_IC_BOLD "c"_ct);
    EXPECT_EQ(Lqt_Table_Cell("TXT", split, 0, 4, 8, 0, 1.0, false, false, nullptr), "  ab ");
    // A line break from the data stays inside the row: the rest of the text would
    // otherwise stand on a line of its own, here as a block keyword.
    const char broken[1][20] = {"a\n#END_OF_TEXT"};
    EXPECT_EQ(Lqt_Table_Cell("TXT", broken, 0, 8, 20, 0, 1.0, false, false, nullptr), "  a #END_");
    const char crlf[1][6] = {"x\r\ny"};
    EXPECT_EQ(Lqt_Table_Cell("TXT", crlf, 0, 6, 6, 0, 1.0, false, false, nullptr), "  x  y ");
    const char chars[] = {'\n'};
    EXPECT_EQ(Lqt_Table_Cell("CHAR", chars, 0, 3, 3, 0, 1.0, false, false, nullptr), "    ");
}

TEST(LqtTableCell, ExtremeIndex) {
    const double v[] = {1, -5, 2e100, 3, -3e100, 5};
    EXPECT_EQ(Lqt_Table_Extreme_Index(0, 6, v, nullptr), 5);
    EXPECT_EQ(Lqt_Table_Extreme_Index(1, 6, v, nullptr), 1);
    EXPECT_EQ(Lqt_Table_Extreme_Index(2, 6, v, nullptr), 1);  // |-5| = |5|: the first wins
    EXPECT_EQ(Lqt_Table_Extreme_Index(3, 6, v, nullptr), 0);
    const int flags[] = {1, 0, 1, 1, 1, 0};
    EXPECT_EQ(Lqt_Table_Extreme_Index(0, 6, v, flags), 3);
    const int none[] = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Lqt_Table_Extreme_Index(0, 6, v, none), -1);
    const double infinite[] = {1, 1e100};
    EXPECT_EQ(Lqt_Table_Extreme_Index(0, 2, infinite, nullptr), 1);
    EXPECT_EQ(Lqt_Table_Extreme_Index(7, 2, infinite, nullptr), -1);
}

TEST(LqtNumber, FormatNumber) {
    struct Case {
        double value;
        unsigned flags;
        int width, decimals;
        const char* want;
    };
    const Case cases[] = {
        {1.5, 0, 6, 2, "  1.50"},
        {-0.001, 0, 0, 2, "0.00"},        // no minus before a zero
        {-0.004, 0, 6, 2, "  0.00"},
        {-0.006, 0, 6, 2, " -0.01"},
        {2.5, LQT_FN_TRIM_ZEROS, 4, 0, "   2"},  // an exact tie goes to the even digit
        {3.5, LQT_FN_TRIM_ZEROS, 4, 0, "   4"},
        {2.675, 0, 0, 2, "2.67"},         // 2.675 is 2.67499999... in binary
        {1.50, LQT_FN_TRIM_ZEROS, 0, 2, "1.5"},
        {2.0, LQT_FN_TRIM_ZEROS, 0, 2, "2"},
        {1.35, LQT_FN_NO_PADDING | LQT_FN_TRIM_ZEROS, 20, 2, "1.35"},
        {123456.789, 0, 4, 1, "123456.8"},  // longer than the field: whole
        {1e6, 0, 0, 0, "1000000"},
        {0.1, 0, 0, 20, "0.100000000000000"},  // decimals clamped to 15
    };
    for (const Case& c : cases) {
        char out[64];
        const int n = formatNumber(c.value, c.flags, c.width, 0, c.decimals, out, sizeof out);
        EXPECT_STREQ(out, c.want) << c.value;
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.want)));
    }
    char small[4];
    EXPECT_EQ(formatNumber(12345.0, 0, 0, 0, 1, small, sizeof small), 7);
    EXPECT_STREQ(small, "123");
    char text[16];
    formatNumber(std::nan(""), 0, 5, 0, 2, text, sizeof text);
    EXPECT_STREQ(text, "  nan");
    formatNumber(-std::numeric_limits<double>::infinity(), 0, 0, 0, 2, text, sizeof text);
    EXPECT_STREQ(text, "-inf");
}

// Into a character array the array's size bounds the text, for the number and the cell.
TEST(LqtNumber, ArrayFormsAreBoundedByTheArray) {
    char small[4];
    EXPECT_EQ(formatNumber(12345.0, 0, 0, 0, 1, small), 7);
    EXPECT_STREQ(small, "123");
    const double values[1] = {2.5};
    char cell[5];
    EXPECT_EQ(Lqt_Table_Cell_Text("DD", values, 0, 6, 6, 2, 1.0, false, false, cell, nullptr), 7);
    EXPECT_STREQ(cell, "   2");
}

// The decimal point stays a point under a German locale.
TEST(LqtNumber, LocaleIndependent) {
    const char* set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    char out[32];
    formatNumber(1234.5, 0, 0, 0, 2, out, sizeof out);
    EXPECT_STREQ(out, "1234.50");
    if (set) {
        char printed[32];
        std::snprintf(printed, sizeof printed, "%.2f", 1234.5);
        EXPECT_STREQ(printed, "1234,50");  // what printf would have written
    }
    std::setlocale(LC_NUMERIC, "C");
}

TEST(LqtTable, AllocatingColumns) {
    LQT_COLUMN* c = nullptr;
    ASSERT_NE(Lqt_Alloc_Columns(3, &c), nullptr);
    EXPECT_EQ(Lqt_Allocated_Columns(), 3);
    EXPECT_STREQ(c[2].title, "Nr");
    EXPECT_STREQ(c[2].kind, "ZZ");
    EXPECT_EQ(c[2].width, 4);
    EXPECT_EQ(c[2].stride, -1);
    EXPECT_EQ(c[2].factor, 1.0);
    EXPECT_EQ(c[2].tab_stop, 1);
    EXPECT_EQ(c[2].values, nullptr);
    EXPECT_EQ(c[2].group_title[0], '\0');
    c[0].width = 9;
    Lqt_Alloc_Columns(5, &c);  // every record back to its defaults
    EXPECT_EQ(c[0].width, 4);
    EXPECT_EQ(Lqt_Allocated_Columns(), 5);
    EXPECT_EQ(Lqt_Alloc_Columns(0, &c), nullptr);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(Lqt_Allocated_Columns(), 0);
}

namespace {

// The rows of a written table as the page lays them out on its character grid: each
// row line without its leading blank and without inline codes (a code and its brace
// text take no place on the grid), and the tab positions.
struct Grid {
    std::vector<int> tabs;
    std::vector<std::string> rows;
};

Grid Grid_Of(const std::string& list) {
    Grid g;
    size_t at = list.find("#SHOWTABLE\n");
    // "#SHOWTABLE", the counts and the column line.
    for (int i = 0; i < 3 && at != std::string::npos; ++i) at = list.find('\n', at) + 1;
    const size_t tab_end = list.find('\n', at);
    std::istringstream tabs(list.substr(at, tab_end - at));
    for (double t; tabs >> t;) g.tabs.push_back(static_cast<int>(std::lround(t)));
    at = tab_end + 1;
    for (int i = 0; i < 2; ++i) at = list.find('\n', at) + 1;  // title and unit line
    for (;;) {
        const size_t end = list.find('\n', at);
        if (end == std::string::npos || list.compare(at, 1, "#") == 0) break;
        std::string row;
        for (size_t i = at + 1; i < end; ++i) {
            if (list[i] != '\xCE') {
                row += list[i];
                continue;
            }
            if (i + 1 < end && list[i + 1] == '{') {
                // A frame code stands after a blank of its own.
                if (!row.empty() && row.back() == ' ') row.pop_back();
                i = list.find('}', i);
            } else {
                ++i;
            }
        }
        g.rows.push_back(row);
        at = end + 1;
    }
    return g;
}

} // namespace

// A number never runs across the border of its column, whatever width the caller gave
// it: the column widens to the widest printed cell, so that every cell still begins
// with its blank at its column's tab position (a number across the border would be cut
// into two pieces on the page, "856 7" for 8567, and push the next columns off their
// places). Each case: the middle column's width field, decimals and values, the flags,
// and the width the column must get (its title "F" and unit "N" ask for 2 only); a
// column "x" of one digit follows it.
TEST(LqtTable, ANumberIsNeverWiderThanItsColumn) {
    struct Fall {
        const char* name;
        int breite;
        int nachkomma;
        std::vector<double> werte;
        unsigned flags;
        bool summe;
        int spalte;
    };
    const Fall faelle[] = {
        {"fits its field", 5, 0, {8567, 120}, 0, false, 5},
        {"a force of six digits", 5, 0, {8567, 158710}, 0, false, 6},
        {"a utilisation of ten characters", 5, 2, {158.71, 3493357.59}, 0, false, 10},
        {"negative with decimals", 6, 4, {-52494.75}, 0, false, 11},
        {"fixed widths", 3, 0, {12345}, LQT_TABLE_FIXED_WIDTHS, false, 5},
        {"a sentinel in a narrow field", 2, 0, {2e100}, LQT_TABLE_FIXED_WIDTHS, false, 5},
        {"a sum wider than its rows", 4, 0, {9999, 9999, 9999}, 0, true, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Columns cols(3);
        Numeric(cols[1], "F", "N", f.breite, f.nachkomma, f.werte.data());
        cols[1].sum = f.summe ? 1 : 0;
        const int n = static_cast<int>(f.werte.size());
        const std::vector<double> eins(f.werte.size(), 1.0);
        Numeric(cols[2], "x", "m", 3, 0, eins.data());
        const std::string got = Written_List(
            [&](FILE* fl) { LqtTabelle(fl, 3, n, cols.c, nullptr, nullptr, 0, f.flags, nullptr, nullptr, 0, nullptr); });
        const Grid g = Grid_Of(got);
        // The running number is 4 wide ("Nr" keeps its width field 4): the middle column
        // starts at 5, the last one after the middle column's width and its blank.
        EXPECT_EQ(g.tabs, (std::vector<int>{5, 5 + f.spalte + 1})) << got;
        EXPECT_EQ(static_cast<int>(g.rows.size()), n + (f.summe ? 1 : 0)) << got;
        if (g.tabs.size() != 2) continue;
        for (const std::string& row : g.rows) {
            for (int t : g.tabs) EXPECT_EQ(row[static_cast<size_t>(t - 1)], ' ') << "a number across a border: " << row;
            EXPECT_EQ(static_cast<int>(row.size()), g.tabs[1] + 3) << row;
        }
    }
}

// Running numbers wider than the column's width field: the 100th row needs three.
TEST(LqtTable, RunningNumbersWidenTheirColumn) {
    Columns cols(2);
    std::vector<double> v(120, 1.0);
    cols[0].width = 2;
    Numeric(cols[1], "x", "m", 4, 1, v.data());
    const std::string got = Written_List(
        [&](FILE* f) { LqtTabelle(f, 2, 120, cols.c, nullptr, nullptr, 0, LQT_TABLE_FIXED_WIDTHS, nullptr, nullptr, 0, nullptr); });
    const Grid g = Grid_Of(got);
    ASSERT_EQ(g.tabs.size(), 1u);
    EXPECT_EQ(g.tabs[0], 4);  // 3 digits and the blank
    ASSERT_EQ(g.rows.size(), 120u);
    EXPECT_EQ(g.rows[0], "  1  1.0");
    EXPECT_EQ(g.rows[119], "120  1.0");
}
