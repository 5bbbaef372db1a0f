// Short editors, menus, special characters, clipboard, user settings, and the process
// and position services of the window library in the test mode.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>

#include "platform_record.h"
#include "window_library_fixture.h"
#include "prop_sheet.h"
#include "rmx_env.h"
#include "rmx_spawn.h"
#include "screen_text.h"
#include "short_edit.h"
#include "stdio_hook.h"
#include "test_support.h"

namespace {

using ShortEdit = Window_Library_Test;

} // namespace

TEST_F(ShortEdit, NumberEditTakesEitherNotationAndTellsTheKey) {
    struct Case {
        const char* typed;
        int key;
        int result;
        double stored;
    };
    // The rows share v and run in order: the 7 expected after "8" was stored by the row before.
    // The result depends on the key and not on a change of the value, as key 0 stores 7 yet
    // answers 0, and "acht" stores nothing yet answers 1.
    const Case cases[] = {
        {"3,75", 13, 1, 3.75}, {"4.5", 9, 1, 4.5}, {"6", 336, 1, 6}, {"7", 0, 0, 7},
        {"8", 27, 0, 7},       // Esc keeps the value
        {"acht", 13, 1, 7},    // no number: the value stays
    };
    double v = 1;
    for (const Case& c : cases) {
        platform::Script_Short_Edit(c.typed, c.key);
        EXPECT_EQ(Short_Edit_Float(100, 50, "%6.2f", &v), c.result) << c.typed;
        EXPECT_DOUBLE_EQ(v, c.stored) << c.typed;
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.key);
    }
    const auto rec = platform::Recorded_Calls_Of("Short_Edit_Float");
    // The last argument is the value on entry, 1, and not the 3.75 that was typed.
    EXPECT_EQ(rec[0].args, (std::vector<std::string>{"100", "50", "%6.2f", "1"}));
}

TEST_F(ShortEdit, TextEditIsCutToItsLengthOrToTheScrollLength) {
    // Has to hold the longest case below, 20 characters and the terminator, and not just the
    // length of 8 passed to the call.
    char buffer[32] = "alt";
    platform::Script_Short_Edit("Brettsperrholzwand", 13);
    EXPECT_EQ(Short_Edit_Text(0, 0, buffer, 8, 0), 1);
    EXPECT_STREQ(buffer, "Brettspe");
    Set_Short_Edit_Text_Scrollmode(20);
    platform::Script_Short_Edit("Brettsperrholzwand Ost", 0);
    EXPECT_EQ(Short_Edit_Text(0, 0, buffer, 8, 0), 0);
    EXPECT_STREQ(buffer, "Brettsperrholzwand O");
    // The scroll length held for one edit only.
    platform::Script_Short_Edit("0123456789", 13);
    Short_Edit_Text(0, 0, buffer, 8, 0);
    EXPECT_STREQ(buffer, "01234567");
    // Each edit uses up one scripted text, and an edit without one ends the process. The death
    // test runs it in a child process, so this one goes on.
    EXPECT_DEATH(Short_Edit_Text(0, 0, buffer, 8, 0), "nothing scripted to type into Short_Edit_Text");
}

TEST_F(ShortEdit, MenuCallsTheChosenEntry) {
    static int called = 0;
    called = 0;
    // The plus sign turns the lambda into a plain function pointer. The first call gives 1 + 40 =
    // 41, which shows that the function's result is handed through.
    MENUE_ENTRY entries[] = {{"Sonderzeichen", 1, nullptr, "_SPEC", 0, +[] { return ++called + 40; }},
                             {"grau", 0, nullptr, "", 0, +[] { return 99; }},
                             {"leer", 1, nullptr, "", 0, nullptr}};
    MENUE menu{3, 13, 0, 0, 0, entries};
    // The scripted answer is the entry's index counted from 0, so 3 further down is the first one
    // past the end.
    platform::Script_Answer("Menue_Manager", 0);
    EXPECT_EQ(Menue_Manager(&menu), 41);
    platform::Script_Answer("Menue_Manager", 1); // inactive entry
    EXPECT_EQ(Menue_Manager(&menu), -1);
    platform::Script_Answer("Menue_Manager", 2); // no function
    EXPECT_EQ(Menue_Manager(&menu), -1);
    platform::Script_Answer("Menue_Manager", -1);
    EXPECT_EQ(Menue_Manager(&menu), -1);
    platform::Script_Answer("Menue_Manager", 3); // past the last entry
    EXPECT_EQ(Menue_Manager(&menu), -1);
    // None of the four refused choices may have run the function of the first entry.
    EXPECT_EQ(called, 1);
    platform::Script_Answer("Get_UserSelected_SpecialCharacter", 0xC0);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0xC0);
}

// A menu of menus (as a column menu with its sort submenu): one scripted answer for
// each menu opened; a function is given its entry's number.
TEST_F(ShortEdit, SubmenuEntriesAreChosenThroughTheirMenuAndGetTheirNumber) {
    static int got = 0;
    got = 0;
    // The numbers 7 and 8 are what the functions receive as n; they are independent of the entry's
    // index.
    MENUE_ENTRY sort[] = {{"aufsteigend", 1, nullptr, "", 7, +[](int n) { return got = n; }},
                          {"absteigend", 1, nullptr, "", 8, +[](int n) { return got = n; }}};
    MENUE sort_menu{2, 11, 1, 0, 1, sort};
    MENUE_ENTRY main_entries[] = {{"Spalte sortieren", 1, &sort_menu, "", 0, nullptr},
                                  {"Spalte belegen", 1, nullptr, "", 0, +[] { return 5; }}};
    MENUE menu{2, 16, 1, 0, 1, main_entries};
    platform::Script_Answer("Menue_Manager", 0);
    // The first answer, 0, opens the sort menu and this one picks its second entry, whose number
    // is 8. Both must be scripted before the single call below.
    platform::Script_Answer("Menue_Manager", 1);
    EXPECT_EQ(Menue_Manager(&menu), 8);
    EXPECT_EQ(got, 8);
    platform::Script_Answer("Menue_Manager", 1);
    EXPECT_EQ(Menue_Manager(&menu), 5);
    // An inactive entry opens no menu of its own.
    main_entries[0].active = 0;
    // One answer is enough here: with the entry inactive, no submenu asks for a second.
    platform::Script_Answer("Menue_Manager", 0);
    EXPECT_EQ(Menue_Manager(&menu), -1);
    EXPECT_EQ(got, 8);
    // One record for each call made by this test; the submenu opened on the way adds none.
    EXPECT_EQ(platform::Recorded_Calls_Of("Menue_Manager").size(), 3u);
}

TEST_F(ShortEdit, ClipboardAndUserSettings) {
    char buffer[8];
    EXPECT_EQ(RMXGetClipboardText(buffer, sizeof buffer), 0); // empty
    EXPECT_EQ(RMXSetClipboardText("Lastfall 12"), 1);
    EXPECT_EQ(RMXGetClipboardText(buffer, sizeof buffer), 1);
    // Seven characters and the terminator fill the 8 bytes; the call still answers 1 for a cut
    // text.
    EXPECT_STREQ(buffer, "Lastfal"); // cut to the buffer
    char value[21];
    EXPECT_EQ(RMXGetUserString("UseSheetBreakShortKey", value, sizeof value), 0);
    platform::Set_User_String("UseSheetBreakShortKey", "1");
    EXPECT_EQ(RMXGetUserString("UseSheetBreakShortKey", value, sizeof value), 1);
    EXPECT_STREQ(value, "1");
    // A setting is also found in the environment under its own name, without Set_User_String.
    j7test::ScopedEnv env("UseSheetOkShortKey", "0");
    EXPECT_EQ(RMXGetUserString("UseSheetOkShortKey", value, sizeof value), 1);
    EXPECT_STREQ(value, "0");
}

TEST_F(ShortEdit, PositionOfTheCurrentObject) {
    platform::Set_Current_Object("W12", 7, "J7-ZEPT", "J7_FRAM47", "4.0");
    EXPECT_EQ(CurOb_Object_Id(), 7);
    EXPECT_STREQ(CurOb_Basicname(), "W12");
    // The number is padded to two digits, 7 becoming "07", and the file name joins it to the basic
    // name with an underscore.
    EXPECT_STREQ(CurOb_Suffixname(), "07");
    EXPECT_STREQ(CurOb_Filername(), "W12_07");
    EXPECT_STREQ(CurOb_Programname(), "J7-ZEPT");
    EXPECT_STREQ(CurOb_Programstring(), "J7_FRAM47");
    EXPECT_STREQ(CurOb_Versionstring(), "4.0");
    // The position is kept by the library beyond this test, so it is emptied again.
    platform::Set_Current_Object(nullptr, 0, nullptr, nullptr, nullptr);
}

TEST_F(ShortEdit, StartedProgramIsWatchedUntilItEnds) {
    const char* argv[] = {"true", nullptr};
    const int handle = RMXSpawnv(RMX_P_HANDLE, "true", argv);
    ASSERT_GT(handle, 0);
    int status = -1, ended = 0;
    // Asks up to 500 times with pauses of 10 ms, about 5 seconds, so a program that never ends
    // fails the test instead of hanging it.
    for (int i = 0; i < 500 && ended != 1; ++i) {
        ended = CheckRMXProcess(handle, &status);
        if (ended != 1) usleep(10000);
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(status, 0);
    // A handle that was never given out answers -1, apart from the 1 for an ended program.
    EXPECT_EQ(CheckRMXProcess(424242, nullptr), -1);
    EXPECT_EQ(FindRMXWindow("RMX - Bauteilauswahl", 20), 0); // no selection tool runs
    platform::Script_Answer("FindRMXWindow", 1);
    EXPECT_EQ(FindRMXWindow("RMX - Bauteilauswahl", 20), 1);
}

TEST_F(ShortEdit, RemoveFileAndTheStdioTablePointer) {
    j7test::TempDir dir;
    const std::string file = dir.file("weg.tmp");
    ASSERT_TRUE(j7test::Write_File(file, "x"));
    EXPECT_EQ(RMXRemoveFile(file.c_str()), 1);
    EXPECT_EQ(RMXRemoveFile(file.c_str()), 0);
    // Static because RMX_STDIO_FCT still points to the table after the test has returned.
    static STDIO_FCT_TABLE table = [] {
        STDIO_FCT_TABLE t{};
        t.count = 18;
        return t;
    }();
    EXPECT_EQ(RMXSetStdioFctPtr(&table), 1);
    EXPECT_EQ(RMX_STDIO_FCT, &table);
}
