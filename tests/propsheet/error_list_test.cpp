// Error-message lists: the list file, appended files, the verification-failure block,
// the list-table sheet it is shown on, the short error messages and quoted fields.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "colours.h"
#include "core_charset.h"
#include "error_list.h"
#include "file_utils.h"
#include "lqt_table_sheet.h"
#include "platform_record.h"
#include "ps_lists.h"
#include "screen_text.h"
#include "test_support.h"

namespace {

// Each test writes its list to path in a temporary folder and leaves the stream in list, which
// TearDown closes. The table colours and the screen size are globals that tests change, so SetUp
// saves them and TearDown puts them back. What reached the screen is read from the recorded
// platform calls, which are therefore cleared on both sides.
class ErrorList : public ::testing::Test {
protected:
    void SetUp() override {
        Set_File_Prefix("");
        // The place record and the colours are set up on the first show only, so without a reset a
        // test would inherit them from the test before it.
        Error_List_Reset();
        getLQTTableColours(colours);
        screen_x = NPIXEL_X;
        screen_y = NPIXEL_Y;
        platform::Clear_Recorded_Calls();
    }
    void TearDown() override {
        if (list) std::fclose(list);
        setLQTTableColours(colours);
        NPIXEL_X = screen_x;
        NPIXEL_Y = screen_y;
        Error_List_Reset();
        platform::Clear_Recorded_Calls();
    }
    // A file holding text, for appending.
    static FILE* Holding(const std::string& text) {
        // The stream is handed over standing at its end, so the appending code has to go back to
        // the start itself to find the text.
        FILE* f = std::tmpfile();
        std::fputs(text.c_str(), f);
        return f;
    }
    std::string Contents() {
        // The list is still open here; without the flush, text in the stream's buffer would be
        // absent from the file that is read by its path.
        std::fflush(list);
        return j7test::Read_File(path);
    }
    std::vector<std::string> Shown() {
        // The arguments of the latest show: the title first, then one entry per message line. The
        // marker keeps "no call at all" apart from a call without arguments.
        const auto calls = platform::Recorded_Calls_Of("LQTTablePropSheet");
        return calls.empty() ? std::vector<std::string>{"<not shown>"} : calls.back().args;
    }
    j7test::TempDir dir;
    std::string path = dir.file("fehler.lqt");
    FILE* list = nullptr;
    int colours[LQT_TABLE_COLOUR_COUNT] = {};
    int screen_x = 0, screen_y = 0;
};

// A list file starts with these lines, before the first message.
const std::string kHead = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

} // namespace

TEST_F(ErrorList, LinesAreShownAsTheListTableFehlermeldungen) {
    list = Open_Error_List(path.c_str());
    ASSERT_NE(list, nullptr);
    // The number passed in is returned unchanged, even for a null list (3 below), so a call can
    // report an error and hand on its code in one expression.
    EXPECT_EQ(Add_Error_List_Line(list, 7, "Datei fehlt"), 7);
    // The percent sign has to arrive as plain text; used as a printf format, "% z" would be read
    // as a conversion.
    EXPECT_EQ(Add_Error_List_Line(list, -2, "Wert 100% zu groß"_ct), -2);
    EXPECT_EQ(Add_Error_List_Line(nullptr, 3, "x"), 3);
    Show_Error_List(list);
    // In the file a message is indented by one blank and the show adds the end mark; the sheet
    // gets the message without the blank.
    EXPECT_EQ(Contents(), kHead + " Datei fehlt\n Wert 100% zu groß\n#END_OF_TEXT\n"_ct);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Fehlermeldungen", "Datei fehlt", "Wert 100% zu groß"_ct}));
    // the file stays open for the caller
    EXPECT_EQ(std::fputs("x", list) >= 0, true);
}

TEST_F(ErrorList, AnEmptyListShowsItsHeaderOnly) {
    list = Open_Error_List(path.c_str());
    Show_Error_List(list);
    EXPECT_EQ(Contents(), kHead + "#END_OF_TEXT\n");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Fehlermeldungen"});
    // A null list shows nothing, so the count of shows stays at the one from above.
    Show_Error_List(nullptr);
    EXPECT_EQ(platform::Recorded_Calls_Of("LQTTablePropSheet").size(), 1u);
    EXPECT_EQ(Open_Error_List(dir.file("kein/Ordner.lqt").c_str()), nullptr);
}

// The second file is copied from its start and closed as a block of its own.
TEST_F(ErrorList, AppendedFilesFollowAsBlocks) {
    list = Open_Error_List(path.c_str());
    Add_Error_List_Line(list, 0, "eigene Meldung");
    FILE* second = Holding("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n aus der Rechnung\n");
    EXPECT_EQ(Append_File_to_Error_List(list, second), 0);
    // A missing list or a missing second file gives 1 and writes nothing: the contents below hold
    // the appended block just once.
    EXPECT_EQ(Append_File_to_Error_List(nullptr, second), 1);
    EXPECT_EQ(Append_File_to_Error_List(list, nullptr), 1);
    std::fclose(second);
    // The test's own message gets no end mark before the second block starts; the one mark follows
    // the appended text.
    EXPECT_EQ(Contents(), kHead + " eigene Meldung\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n aus der Rechnung\n#END_OF_TEXT\n");
    Show_Error_List(list);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Fehlermeldungen", "eigene Meldung", "aus der Rechnung"}));
}

// Lines of any length are copied whole (read in pieces of 199 characters).
TEST_F(ErrorList, LongLinesAreCopiedWhole) {
    list = Open_Error_List(path.c_str());
    // 452 characters with the blank and the line end, so they are read as 199 + 199 + 54. A blank
    // or line break added per piece would show up in the comparison.
    const std::string line = " " + std::string(450, 'm') + "\n";
    FILE* second = Holding(line);
    Append_File_to_Error_List(list, second);
    std::fclose(second);
    EXPECT_EQ(Contents(), kHead + line + "#END_OF_TEXT\n");
}

TEST_F(ErrorList, VerificationFailureBlock) {
    list = Open_Error_List(path.c_str());
    Add_Error_List_Line(list, 0, "Lastfall 3");
    // Without a second file only the failure line and its end mark are written, and that still
    // counts as success. With one, its text follows that end mark and gets an end mark of its own.
    EXPECT_EQ(Append_Verification_Failure(list, nullptr), 0);
    FILE* second = Holding(" Grund\n");
    EXPECT_EQ(Append_Verification_Failure(list, second), 0);
    std::fclose(second);
    EXPECT_EQ(Append_Verification_Failure(nullptr, nullptr), 1);
    // Neighbouring literals are joined before the suffix applies, so _ct covers the whole line and
    // not just its last piece.
    const std::string failure = " " CT_BYTE_INLINE_CODE "bDer Nachweis kann nicht geführt werden ==>" CT_BYTE_INLINE_CODE "r\n"_ct;
    EXPECT_EQ(Contents(), kHead + " Lastfall 3\n" + failure + "#END_OF_TEXT\n" + failure + "#END_OF_TEXT\n Grund\n#END_OF_TEXT\n");
}

// The place record is filled on the first show and kept, also when the screen changes;
// the colours are set once: rows light grey, titles in the button colour.
TEST_F(ErrorList, FirstShowFillsThePlaceAndTheColoursOnce) {
    NPIXEL_X = 1024;
    NPIXEL_Y = 768;
    list = Open_Error_List(path.c_str());
    Show_Error_List(list);
    const std::vector<int> want{512, 5, 5, 1012, 756, 508, 380, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<int>(Error_List_Geometry(), Error_List_Geometry() + ERROR_LIST_GEOMETRY_SIZE), want);
    // On 640 x 480 the recorded 1012 and 756 lie beyond the screen; that they stay shows that the
    // second show does not fill the record again.
    NPIXEL_X = 640;
    NPIXEL_Y = 480;
    Show_Error_List(list);
    EXPECT_EQ(std::vector<int>(Error_List_Geometry(), Error_List_Geometry() + ERROR_LIST_GEOMETRY_SIZE), want);
    int now[LQT_TABLE_COLOUR_COUNT] = {};
    getLQTTableColours(now);
    EXPECT_EQ(now[0], Nearest_Color_Index(240, 240, 240));
    EXPECT_EQ(now[1], Nearest_Color_Index(240, 240, 240));
    // Entry 2 must still hold what SetUp read, so setting the colours leaves it alone.
    EXPECT_EQ(now[2], colours[2]);
    EXPECT_EQ(now[4], BUTTON_CI);
    EXPECT_EQ(Init_Error_List_Colours(), 1);
}

TEST_F(ErrorList, ShortMessagesGoToTheMessageWindow) {
    EXPECT_EQ(Message_Lesefehler(), 101);
    EXPECT_EQ(Message_Schreibfehler(), 102);
    EXPECT_EQ(Message_Datenfehler(), 103);
    Show_Message_Line("Datei 100% gelesen");
    std::vector<std::string> lines;
    for (const auto& c : platform::Recorded_Calls_Of("Fill_Message")) lines.push_back(c.args.at(0));
    EXPECT_EQ(lines, (std::vector<std::string>{"Lesefehler !!!", "Schreibfehler !!!", "Datenfehler !!!", "Datei 100% gelesen"}));
    // Each of the four messages goes through one Init, one Fill and one Draw.
    EXPECT_EQ(platform::Recorded_Calls_Of("Init_Message").size(), 4u);
    EXPECT_EQ(platform::Recorded_Calls_Of("Draw_Message").size(), 4u);
}

TEST_F(ErrorList, QuotedFields) {
    list = std::tmpfile();
    EXPECT_EQ(Write_Quoted_Field(list, "Decke über EG"_ct), 0);
    EXPECT_EQ(Write_Quoted_Field(list, nullptr), 1);
    EXPECT_EQ(Write_Quoted_Field(nullptr, "x"), 1);
    // An empty field after two blanks, written behind the first field to give the second read
    // something to refuse.
    std::fputs("  " CT_BYTE_QUOTE_OPEN CT_BYTE_QUOTE_CLOSE "\n"_ct, list);
    std::rewind(list);
    char buffer[QUOTED_FIELD_SIZE] = "";
    EXPECT_EQ(Read_Quoted_Field(list, buffer), 0);
    EXPECT_STREQ(buffer, "Decke über EG"_ct);
    EXPECT_EQ(Read_Quoted_Field(list, buffer), 1);  // «» holds nothing
    EXPECT_EQ(Read_Quoted_Field(nullptr, buffer), 1);
    EXPECT_EQ(Read_Quoted_Field(list, nullptr), 1);
    std::rewind(list);
    const std::string all = j7test::Read_All(list);
    // 1 opening quote + 13 characters + 1 closing quote + 1 line end = 16 bytes, as the charset
    // takes one byte for "ü".
    EXPECT_EQ(all.substr(0, 16), CT_BYTE_QUOTE_OPEN "Decke über EG" CT_BYTE_QUOTE_CLOSE "\n"_ct);
}

// A field of more than 100 bytes is read up to its 100th byte.
TEST_F(ErrorList, QuotedFieldOfMoreThan100Bytes) {
    list = std::tmpfile();
    // 20 bytes more than a read keeps. The read still returns 0, and the buffer ends after the
    // 100th byte.
    std::fputs((CT_BYTE_QUOTE_OPEN ""_ct + std::string(120, 'a') + CT_BYTE_QUOTE_CLOSE ""_ct).c_str(), list);
    std::rewind(list);
    char buffer[QUOTED_FIELD_SIZE] = "";
    EXPECT_EQ(Read_Quoted_Field(list, buffer), 0);
    EXPECT_EQ(std::string(buffer), std::string(100, 'a'));
}
