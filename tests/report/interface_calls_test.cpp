// Calls of the list writers written the way their callers write them: C-style null
// arguments (NULL, 0), int literals for bool and unsigned parameters, plain char
// arrays for output texts, arrays of char* and of const char* for table notes.
// A signature that no longer takes such a call breaks the build of this file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "fram52_input_chapter.h"
#include "fram52_loads_chapter.h"
#include "list_file_fixture.h"
#include "lqt_file.h"
#include "lqt_grafic.h"
#include "lqt_heading.h"
#include "lqt_layout.h"
#include "lqt_list.h"
#include "lqt_paragraph.h"
#include "lqt_picture.h"
#include "lqt_records.h"
#include "lqt_styles.h"
#include "lqt_table.h"
#include "lqt_text.h"
#include "lqt_verify.h"
#include "report_text_wrap.h"
#include "report_verdicts.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One numeric column of two rows, with the defaults of the allocation.
struct One_Column_Table {
    double values[2] = {1.5, 2.25};
    LQT_COLUMN* cols = nullptr;
    One_Column_Table() {
        Lqt_Alloc_Columns(1, &cols);
        std::strcpy(cols[0].title, "N");
        std::strcpy(cols[0].kind, "kN");
        cols[0].width = 6;
        cols[0].decimals = 2;
        cols[0].values = values;
    }
    ~One_Column_Table() { Lqt_Free_Columns(&cols); }
};

// The notes and header lines of a table are only read: a caller may hand over string
// literals (const char*) as well as char* arrays, and NULL where it has none.
TEST(ListWriterCalls, TableTakesNotesAndHeaderLinesAsConstOrPlainTextArrays) {
    One_Column_Table t;
    const int counts[3] = {1, 0, 0};
    const char* head[] = {"Kopfzeile"};
    const char* notes[] = {"Hinweis eins", "Hinweis zwei"};
    const std::string with_const = Written_List([&](FILE* f) {
        LqtTabelle(f, 1, 2, t.cols, NULL, NULL, 0, 0, counts, head, 2, notes);
    });
    EXPECT_TRUE(Contains(with_const, "#SHOWTABLE\n 1 0 0\n Kopfzeile\n")) << with_const;
    EXPECT_TRUE(Contains(with_const, "Hinweis eins")) << with_const;
    EXPECT_TRUE(Contains(with_const, "Hinweis zwei")) << with_const;

    char line[] = "Kopfzeile";
    char note1[] = "Hinweis eins";
    char note2[] = "Hinweis zwei";
    char* plain_head[] = {line};
    char* plain_notes[] = {note1, note2};
    const std::string with_plain = Written_List([&](FILE* f) {
        LqtTabelle(f, 1, 2, t.cols, NULL, NULL, 0, 0, counts, plain_head, 2, plain_notes);
    });
    EXPECT_EQ(with_plain, with_const);

    // The chapters' form: every optional argument 0 or null, the flags as an int.
    const std::string bare = Written_List([&](FILE* f) { LqtTabelle(f, 1, 2, t.cols, 0, 0, 1, 64, 0, 0, 0, 0); });
    EXPECT_TRUE(Contains(bare, "#SHOWTABLE\n 0 0 0\n")) << bare;
    EXPECT_FALSE(Contains(bare, "Hinweis")) << bare;
}

TEST(ListWriterCalls, TheListFileIsTheCFileTheWritersTake) {
    const std::string got = Written_List([](FILE* raw) {
        LQT_LIST_FILE* f = raw;
        Lqt_Para_Printf(f, "%s\n", "Zeile");
        Lqt_Para_End(f);
        LQT_setBookmark(f, 17, NULL);
    });
    EXPECT_TRUE(Contains(got, "\n#SHOWPARA\n")) << got;
    EXPECT_TRUE(Contains(got, " Zeile\n")) << got;
}

// Calls with literals where a parameter is bool or unsigned, and C null pointers.
TEST(ListWriterCalls, LiteralsAndNullsFitTheParameterKinds) {
    const std::string got = Written_List([](FILE* f) {
        Lqt_Reset_Headings(3, 2, 1);
        Lqt_Heading(f, 1, "%s", "Eingabedaten");
        const int slot = Lqt_Store_Position(f);
        Lqt_Restore_Position(f, slot);
        Lqt_Para_Set_Style(7);
        const double tab = 4.0;
        Lqt_Para_Set_Tabs(50, NULL, &tab, 1);
        Lqt_Para_Printf(f, "a\n");
        Lqt_Para_End(f);
        Lqt_Para_Write_Header(f, NULL, 1);
        Lqt_Para_Write_End_Record(f, NULL, 1);
        Lqt_Close_Bookmarks(f);
    });
    EXPECT_TRUE(Contains(got, "Eingabedaten")) << got;

    char text[16];
    std::strcpy(text, LQT_IC_BOLD "fett" LQT_IC_REGULAR ""_ct);
    Lqt_Strip_Codes(text, 1, 0);
    EXPECT_STREQ(text, "fett");
}

// Output texts into the caller's plain char array, without a size argument.
TEST(ListWriterCalls, OutputTextsGoIntoPlainCharArrays) {
    char cmp[256];
    EXPECT_EQ(Lqt_Compare_Relation_Text("U", 0.95, "<=", 1.0, 2, cmp), cmp);
    EXPECT_STREQ(cmp, "0.95 < 1.00");

    const double v[1] = {2.5};
    char cell[64];
    Lqt_Table_Cell_Text("kN", v, 0, 6, 6, 2, 1.0, false, false, cell, NULL);
    EXPECT_STREQ(cell, "   2.50");
    Lqt_Table_Cell_Text("kN", v, 0, 6, 6, 2, 1.0, 0, 1, cell, 0);
    EXPECT_STREQ(cell, " " LQT_IC_BOLD "  2.50" LQT_IC_REGULAR ""_ct);

    LQT_PICTURE_INFO info;
    EXPECT_FALSE(Lqt_Read_Picture_Info(NULL, &info));
    EXPECT_STREQ(info.name, "???");
}

// Six caption lines of 80 bytes as a plain two-dimensional char array, or NULL.
TEST(ListWriterCalls, GraphicBlockTakesAPlainCaptionArray) {
    char captions[6][80] = {};
    std::strcpy(captions[0], "Schnitt");
    std::strcpy(captions[2], "M 1:10");
    const std::string got = Written_List([&](FILE* f) {
        Lqt_Grafic_Begin(f, 0, 0, 100, 50, 0.1, 0.1, 0, captions);
        Lqt_Grafic_Begin_Uniform(f, 0, 0, 100, 50, 0.1, 0, NULL);
    });
    EXPECT_TRUE(Contains(got, "#SHOWGRAFIC\n 1 0 1\n Schnitt\n M 1:10\n 0 0 0\n")) << got;
    EXPECT_TRUE(Contains(got, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n")) << got;

    // The same lines as one flat buffer of 6 x 80 bytes give the same head.
    char flat[6 * 80] = {};
    std::strcpy(flat, "Schnitt");
    std::strcpy(flat + 2 * 80, "M 1:10");
    const std::string from_flat = Written_List([&](FILE* f) {
        Lqt_Grafic_Begin(f, 0, 0, 100, 50, 0.1, 0.1, 0, flat);
        Lqt_Grafic_Begin_Uniform(f, 0, 0, 100, 50, 0.1, 0, 0);
    });
    EXPECT_EQ(from_flat, got);
    const char* const_flat = flat;
    const std::string uniform =
        Written_List([&](FILE* f) { Lqt_Grafic_Begin_Uniform(f, 0, 0, 100, 50, 0.1, 0, const_flat); });
    EXPECT_TRUE(Contains(uniform, "#SHOWGRAFIC\n 1 0 1\n Schnitt\n M 1:10\n 0 0 0\n-1\n")) << uniform;
}

// Texts handed back by the report helpers: the connection-type name is the helper's
// own buffer and may be kept in a char*; the others are constant texts.
TEST(ListWriterCalls, ReportTextsKeepTheirConstness) {
    char* typ = Stosstyp_Name(7);
    EXPECT_STREQ(typ, "undefiniert");
    typ[0] = 'U';
    EXPECT_STREQ(Stosstyp_Name(3), "Rothoblaas VOVO 90");
    const char* art = Lastart_Text(4);
    EXPECT_STREQ(art, "Wind");
    const char* gruen = Farbe_Gruen();
    EXPECT_STREQ(gruen, LQT_IC_BRACE_OPEN "C 1 0 160 0}"_ct);
    Lqt_Wrap_Width = 675;
    Print_Wrapped_Text(NULL, "ohne Datei");
    EXPECT_EQ(Lqt_Wrap_Width, 675);
}

} // namespace
