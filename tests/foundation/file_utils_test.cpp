// File operations relative to the prefix, temporary files, the position file and
// list, and the screen routines of the file utilities.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_utils.h"
#include "file_utils_position.h"
#include "file_utils_screen.h"
#include "file_utils_temp.h"
#include "lqt_records.h"
#include "platform_record.h"
#include "screen_text.h"
#include "test_support.h"

namespace fs = std::filesystem;

// The folder part ends before the last separator, whether backslash or slash. A bare drive keeps
// its colon, and a prefix without any folder yields the current directory. Null is stored as an
// empty prefix, and 300 characters are cut to 260.
TEST(FilePrefix, StoredCutAndItsFolderPart) {
    EXPECT_STREQ(Set_File_Prefix("C:\\RMX\\POS\\W12"), "C:\\RMX\\POS\\W12");
    EXPECT_STREQ(Get_File_Prefix(), "C:\\RMX\\POS\\W12");
    EXPECT_STREQ(Get_File_Prefix_Folder(), "C:\\RMX\\POS");
    Set_File_Prefix("C:W12");
    EXPECT_STREQ(Get_File_Prefix_Folder(), "C:");
    Set_File_Prefix("/tmp/pos/W12");
    EXPECT_STREQ(Get_File_Prefix_Folder(), "/tmp/pos");
    j7test::TempDir dir;
    // Moves into a known folder, so that the result for the plain "W12" does not depend on where
    // the tests were started.
    j7test::ScopedCwd cwd(dir.path());
    Set_File_Prefix("W12");
    EXPECT_EQ(fs::path(Get_File_Prefix_Folder()), fs::current_path());
    Set_File_Prefix(nullptr);
    EXPECT_STREQ(Get_File_Prefix(), "");
    EXPECT_EQ(std::string(Set_File_Prefix(std::string(300, 'p').c_str())).size(), 260u);
}

// The prefix is put directly in front of the name, with no separator added, so it has to bring its
// own. Two limits apply: the size of the caller's buffer and 260 characters for the whole path.
TEST(FilePrefix, CombinedPathsUpTo260Characters) {
    Set_File_Prefix("C:\\POS\\");
    char dst[40];
    EXPECT_EQ(Build_Prefixed_Path(dst, "a.inp", sizeof dst), dst);
    EXPECT_STREQ(dst, "C:\\POS\\a.inp");
    // Size 8 holds the 7 characters of the prefix and the terminating null, and nothing of the
    // name. The call returns null but leaves the prefix in the buffer, so callers must go by the
    // return value and not by the contents.
    EXPECT_EQ(Build_Prefixed_Path(dst, "a.inp", 8), nullptr); // does not fit
    EXPECT_STREQ(dst, "C:\\POS\\");
    EXPECT_EQ(Build_Prefixed_Path(nullptr, "a", 8), nullptr);
    // Larger than 261 bytes, so that the 260-character limit decides here and not the buffer.
    char big[400];
    const std::string n253(253, 'n'); // 7 + 253 = 260 characters
    EXPECT_NE(Build_Prefixed_Path(big, n253.c_str(), sizeof big), nullptr);
    EXPECT_EQ(Build_Prefixed_Path(big, (n253 + "x").c_str(), sizeof big), nullptr);
    EXPECT_STREQ(Prefixed_Path("b.vbm"), "C:\\POS\\b.vbm");
    EXPECT_NE(Prefixed_Path(n253.c_str()), nullptr);
    EXPECT_EQ(Prefixed_Path((n253 + "x").c_str()), nullptr);
    // With a path of 261 characters each operation gives its own failure value: null for opening,
    // 1 for removing, -1 for removing by pattern and 0 for copying.
    EXPECT_EQ(Fopen_Prefixed((n253 + "x").c_str(), "w"), nullptr);
    EXPECT_EQ(Remove_Prefixed((n253 + "x").c_str()), 1);
    EXPECT_EQ(Remove_Matching_Prefixed((n253 + "x").c_str()), -1);
    EXPECT_EQ(Copy_File_Prefixed((n253 + "x").c_str(), "a", 0), 0);
}

// Return values do not share one convention: copying and renaming give 1 on success, while
// removing gives 0 on success and 1 on failure.
TEST(FilePrefix, PrefixedFileOperations) {
    j7test::TempDir dir;
    Set_File_Prefix((dir.path() + "\\").c_str()); // the environment's separator
    FILE* f = Fopen_Prefixed("a.txt", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("Inhalt", f);
    std::fclose(f);
    EXPECT_EQ(File_Exists_Prefixed("a.txt"), 1);
    EXPECT_EQ(File_Exists_Prefixed("b.txt"), 0);
    // The source comes first here, the reverse of Copy_File, which takes the destination first.
    EXPECT_EQ(Copy_File_Prefixed("a.txt", "b.txt", 0), 1);
    EXPECT_EQ(j7test::Read_File(dir.file("b.txt")), "Inhalt");
    EXPECT_EQ(Copy_File_Prefixed("fehlt.txt", "c.txt", 0), 0);
    EXPECT_EQ(Rename_Prefixed("b.txt", "c.txt"), 1);
    // Fails because the rename before it has already moved b.txt away.
    EXPECT_EQ(Rename_Prefixed("b.txt", "d.txt"), 0);
    EXPECT_EQ(Remove_Prefixed("c.txt"), 0);
    EXPECT_EQ(Remove_Prefixed("c.txt"), 1); // already gone
    // The prefix is global state that outlives the test; left set, it would point into a folder
    // that belonged to this test.
    Set_File_Prefix("");
}

// The pattern ignores case, so "*.TMP" takes both a.tmp and B.TMP, and the result is the number of
// files removed. The folder d.tmp matches by name but is neither removed nor counted, which the
// final 0 confirms.
TEST(FilePrefix, RemoveMatchingFiles) {
    j7test::TempDir dir;
    for (const char* n : {"a.tmp", "B.TMP", "c.txt"}) ASSERT_TRUE(j7test::Write_File(dir.file(n), "x"));
    fs::create_directory(dir.file("d.tmp")); // a folder is not a file
    Set_File_Prefix((dir.path() + "/").c_str());
    EXPECT_EQ(Remove_Matching_Prefixed("*.TMP"), 2);
    EXPECT_FALSE(fs::exists(dir.file("a.tmp")));
    EXPECT_FALSE(fs::exists(dir.file("B.TMP")));
    EXPECT_TRUE(fs::exists(dir.file("c.txt")));
    EXPECT_TRUE(fs::exists(dir.file("d.tmp")));
    EXPECT_EQ(Remove_Matching_Prefixed("*.TMP"), 0);
    Set_File_Prefix("");
}

TEST(TempFiles, NameInTheTempFolderWithoutTheFile) {
    j7test::TempDir dir;
    // TEMP is pointed at the test's own folder, so the parent path can be checked exactly and
    // nothing is left in the real one.
    j7test::ScopedEnv temp("TEMP", dir.path().c_str());
    char name[TEMP_FILE_NAME_SIZE];
    ASSERT_EQ(Temp_File_Name(name), name);
    const fs::path p(name);
    EXPECT_EQ(p.parent_path(), fs::path(dir.path()));
    EXPECT_EQ(p.filename().string().substr(0, 3), "RMX");
    EXPECT_EQ(p.extension(), ".TMP");
    EXPECT_FALSE(fs::exists(p)); // only the name remains
    char other[TEMP_FILE_NAME_SIZE];
    Temp_File_Name(other);
    // Two names in a row must differ although no file of the first name exists, so uniqueness
    // cannot rest on finding that file in the folder.
    EXPECT_STRNE(name, other);
    EXPECT_EQ(Temp_File_Name(nullptr), nullptr);
}

// With no TEMP the name is built in the folder given by TMPDIR, and it starts with "RMX_" where
// the other test expects only "RMX".
TEST(TempFiles, WithoutTempTheSystemFolderIsUsed) {
    j7test::TempDir dir;
    j7test::ScopedEnv temp("TEMP", nullptr);
    j7test::ScopedEnv tmpdir("TMPDIR", dir.path().c_str());
    char name[TEMP_FILE_NAME_SIZE];
    ASSERT_NE(Temp_File_Name(name), nullptr);
    EXPECT_EQ(fs::path(name).parent_path(), fs::path(dir.path()));
    EXPECT_EQ(fs::path(name).filename().string().substr(0, 4), "RMX_");
}

// At most five temporary files can be open at once. Each must be closed through Temp_File_Close,
// which deletes the file and frees its slot; a plain fclose would not go through that step.
TEST(TempFiles, FiveSlotsAndTheFileIsRemovedOnClose) {
    j7test::TempDir dir;
    j7test::ScopedEnv temp("TEMP", dir.path().c_str());
    FILE* open[5];
    for (FILE*& f : open) {
        f = Temp_File_Open("w+");
        ASSERT_NE(f, nullptr);
    }
    EXPECT_EQ(Temp_File_Open("w+"), nullptr); // a sixth while five are open
    // Five files, so the refused sixth call has left none behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 5);

    std::fputs("Zwischenstand 12", open[2]);
    // A stream opened for update needs a repositioning or a flush between writing and reading; the
    // rewind does that and goes back to the start of the text.
    std::rewind(open[2]);
    char buf[32] = {};
    ASSERT_NE(std::fgets(buf, sizeof buf, open[2]), nullptr);
    EXPECT_STREQ(buf, "Zwischenstand 12");

    EXPECT_EQ(Temp_File_Close(open[2]), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);
    open[2] = Temp_File_Open("w+"); // the freed slot is taken again
    EXPECT_NE(open[2], nullptr);
    // A stream that no slot holds is refused with 0.
    EXPECT_EQ(Temp_File_Close(stdout), 0); // not a slot's file
    // The third entry is now the reopened file, so all five must close with 1 and leave the folder
    // empty.
    for (FILE* f : open) EXPECT_EQ(Temp_File_Close(f), 1);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// In the three-line form the second line is the number and the third the name; in the one-line
// form a colon separates them. The number is cut to 6 characters, so 12345678 becomes 123456, and
// the name to 50.
TEST(PositionInfo, ThreeLinesOrOneLine) {
    j7test::TempDir dir;
    ASSERT_TRUE(j7test::Write_File(dir.file("drei"), "Kopf\n12345678\nDecke ueber dem Erdgeschoss, Achse B bis D, mit Unterzug\n"));
    EXPECT_EQ(Read_Position_Info(dir.file("drei").c_str()), 0);
    EXPECT_STREQ(Get_Position_Number(), "123456");
    EXPECT_EQ(std::string(Get_Position_Name()).size(), 50u);

    ASSERT_TRUE(j7test::Write_File(dir.file("eine"), "12:Wand\n"));
    EXPECT_EQ(Read_Position_Info(dir.file("eine").c_str()), 0);
    EXPECT_STREQ(Get_Position_Number(), "12");
    EXPECT_STREQ(Get_Position_Name(), "Wand");

    // The number is cut to 6 characters in this form too, and neither the carriage return nor the
    // newline may end up in the name.
    ASSERT_TRUE(j7test::Write_File(dir.file("crlf"), "1234567:Wand Nord\r\n"));
    EXPECT_EQ(Read_Position_Info(dir.file("crlf").c_str()), 0);
    EXPECT_STREQ(Get_Position_Number(), "123456");
    EXPECT_STREQ(Get_Position_Name(), "Wand Nord");
}

// A result of 1 does not mean that nothing was stored: with two lines the number 7 is kept and
// only the name is empty.
TEST(PositionInfo, MissingOrShortFiles) {
    j7test::TempDir dir;
    EXPECT_EQ(Read_Position_Info(dir.file("fehlt").c_str()), 1);
    EXPECT_STREQ(Get_Position_Number(), "");
    ASSERT_TRUE(j7test::Write_File(dir.file("zwei"), "Kopf\n7\n"));
    EXPECT_EQ(Read_Position_Info(dir.file("zwei").c_str()), 1);
    EXPECT_STREQ(Get_Position_Number(), "7"); // a number already read stays
    EXPECT_STREQ(Get_Position_Name(), "");
    ASSERT_TRUE(j7test::Write_File(dir.file("leer"), ""));
    // The number was "7" before this call, so the empty string checked next shows that a read
    // clears the old values before it finds out that the file has no content.
    EXPECT_EQ(Read_Position_Info(dir.file("leer").c_str()), 1);
    EXPECT_STREQ(Get_Position_Number(), "");
}

TEST(PositionInfo, ComponentFileFromTheFirstFourCharacters) {
    j7test::TempDir dir;
    // The component file is looked up relative to the current directory, not through the prefix.
    j7test::ScopedCwd cwd(dir.path());
    ASSERT_TRUE(j7test::Write_File(dir.file("W12A"), "3:Stoss"));
    // "W12ABCDEF" is cut to "W12A", and the suffix, when one is set, is appended to that.
    EXPECT_EQ(Read_Component_Position_Info("W12ABCDEF"), 0);
    EXPECT_STREQ(Get_Position_Name(), "Stoss");
    Set_Position_File_Suffix(".POS");
    // W12A still exists, but with the suffix set only W12A.POS counts, and that is written just
    // afterwards.
    EXPECT_EQ(Read_Component_Position_Info("W12ABCDEF"), 1);
    ASSERT_TRUE(j7test::Write_File(dir.file("W12A.POS"), "4:Wand"));
    EXPECT_EQ(Read_Component_Position_Info("W12ABCDEF"), 0);
    EXPECT_STREQ(Get_Position_Number(), "4");
}

// The layout records are produced by the same library calls in a reference file, so the expected
// text need not spell them out. What is checked is the order: page break, records, contents line.
TEST(PositionList, HeaderOfTheListFile) {
    j7test::TempDir dir;
    Set_File_Prefix((dir.path() + "/").c_str());
    // Relies on no list file having been named yet, so it has to stay ahead of the first
    // Set_Position_List_File. The name lasts beyond a single call.
    EXPECT_EQ(Open_Position_List("12", "Wand", 0), nullptr); // no list file named

    // The layout records as the list-output library writes them.
    FILE* ref = std::fopen(dir.file("ref").c_str(), "w");
    ASSERT_NE(ref, nullptr);
    LQT_setFlags(ref, 896);
    LQT_setLayout(ref, 4115);
    std::fclose(ref);
    const std::string records = j7test::Read_File(dir.file("ref"));
    // Empty records would let the comparisons below pass without showing that the layout was
    // written at all.
    ASSERT_FALSE(records.empty());

    Set_Position_List_File("pos.lqt");
    FILE* f = Open_Position_List("12", "Wand", 0);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(j7test::Read_File(dir.file("pos.lqt")), "#NEWPAGE\n" + records + "#CONTENTS\n POS. 12: Wand\n");
    // The last argument 1 leaves out the #NEWPAGE line, and a null name leaves the text after the
    // colon empty. The file is rewritten rather than appended to, as position 12 is gone from it.
    f = Open_Position_List("13", nullptr, 1);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(j7test::Read_File(dir.file("pos.lqt")), records + "#CONTENTS\n POS. 13: \n");
    // The folder "fehlt" does not exist, so the list file cannot be created and the result is
    // null.
    Set_Position_List_File("fehlt/pos.lqt");
    EXPECT_EQ(Open_Position_List("12", "Wand", 0), nullptr);
    Set_File_Prefix("");
}

// The picture name comes without an extension. If a .BMP of that name exists in the picture folder
// it is drawn as a bitmap, otherwise the .RPC drawing is used, with the name written as a label.
TEST(ScreenRoutines, PictureFileBitmapOrDrawing) {
    j7test::TempDir dir;
    Set_Picture_Folder(dir.path().c_str());
    platform::Clear_Recorded_Calls();
    Show_Picture_File("SKIZZE", 20, 30);
    ASSERT_EQ(platform::Recorded_Calls_Of("pxRect").size(), 1u);
    EXPECT_EQ(platform::Recorded_Calls_Of("pxRect")[0].args,
              (std::vector<std::string>{"7", "42", std::to_string(NPIXEL_X - 8), std::to_string(NPIXEL_Y - 8)}));
    ASSERT_EQ(platform::Recorded_Calls_Of("Draw_RPC_File").size(), 1u);
    // The caller's position 20, 30 reaches the drawing unchanged. No SKIZZE.RPC exists in the
    // folder; only the recorded call matters.
    EXPECT_EQ(platform::Recorded_Calls_Of("Draw_RPC_File")[0].args,
              (std::vector<std::string>{dir.file("SKIZZE.RPC"), "20", "30"}));
    ASSERT_EQ(platform::Recorded_Calls_Of("pxText").size(), 1u);
    EXPECT_EQ(platform::Recorded_Calls_Of("pxText")[0].args,
              (std::vector<std::string>{std::to_string(NPIXEL_X - 71), std::to_string(NPIXEL_Y - 10), "SKIZZE", "6"}));
    const auto colours = platform::Recorded_Calls_Of("pxFgc");
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0].args[0], std::to_string(Nearest_RGB_Color(235, 245, 225)));
    EXPECT_EQ(colours[1].args[0], std::to_string(Nearest_RGB_Color(170, 170, 170)));

    // Two bytes suffice, because the platform layer records the call and the choice depends on the
    // file being there.
    ASSERT_TRUE(j7test::Write_File(dir.file("SKIZZE.BMP"), "BM"));
    platform::Clear_Recorded_Calls();
    Show_Picture_File("SKIZZE", 20, 30);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Draw_RPC_File").empty());
    ASSERT_EQ(platform::Recorded_Calls_Of("pxDrawTransparentDIB").size(), 1u);
    // The caller's 20, 30 do not appear here: the bitmap is placed at the fixed position 5, 40.
    EXPECT_EQ(platform::Recorded_Calls_Of("pxDrawTransparentDIB")[0].args,
              (std::vector<std::string>{dir.file("SKIZZE.BMP"), "5", "40", std::to_string(NPIXEL_X - 6),
                                        std::to_string(NPIXEL_Y - 6), "210", "-1", "-1", "-1", "-1"}));
}

// The corner (5, 6) stays fixed and the opposite one follows the mouse while the button is down.
// The release position (30, 25) is returned but gets no outline of its own.
TEST(ScreenRoutines, RubberRectangleFollowsTheHeldButton) {
    platform::Clear_Recorded_Calls();
    platform::Script_Mouse_Event(10, 10, 1);
    platform::Script_Mouse_Event(20, 20, 1);
    platform::Script_Mouse_Event(20, 20, 1); // no move: nothing redrawn
    platform::Script_Mouse_Event(30, 25, 0); // released
    int x2 = 0, y2 = 0;
    Drag_Rubber_Rectangle(5, 6, &x2, &y2);
    EXPECT_EQ(x2, 30);
    EXPECT_EQ(y2, 25);
    // Drawn at (10, 10); erased and drawn at (20, 20); erased on release: 4 outlines.
    const auto lines = platform::Recorded_Calls_Of("pxLine");
    // Four outlines of four edges each: entries 0 to 3 draw at (10, 10), 4 to 7 erase that, 8 to
    // 11 draw at (20, 20) and 12 to 15 erase it. A redraw for the repeated event at (20, 20) would
    // add eight more.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0].args, (std::vector<std::string>{"5", "6", "10", "6"}));
    EXPECT_EQ(lines[4].args, lines[0].args); // erased by drawing it again in exclusive-or mode
    EXPECT_EQ(lines[8].args, (std::vector<std::string>{"5", "6", "20", "6"}));
    EXPECT_EQ(lines[12].args, lines[8].args);
    // Drawing mode and mouse cursor are each changed once and set once more, to 0 and 1. Without
    // those second calls the changed settings would stay in force for later drawing.
    const auto modes = platform::Recorded_Calls_Of("pxSBop");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0].args[0], "3");
    EXPECT_EQ(modes[1].args[0], "0");
    const auto cursor = platform::Recorded_Calls_Of("msStCu");
    ASSERT_EQ(cursor.size(), 2u);
    EXPECT_EQ(cursor[0].args[0], "0");
    EXPECT_EQ(cursor[1].args[0], "1");
}

// Button 7 gets state 1 and a comment, button 8 state 0 and no comment. Only button 7 is redrawn
// and has a comment set, so a null comment makes no comment call.
TEST(ScreenRoutines, ButtonState) {
    platform::Clear_Recorded_Calls();
    Set_Button_State_PS(7, 1, "Hinweis");
    Set_Button_State_PS(8, 0, nullptr);
    std::vector<std::string> names;
    // Collects every recorded call in order, so an extra or misplaced call fails the comparison
    // just as a missing one does.
    for (const auto& c : platform::Recorded_Calls()) names.push_back(c.name + " " + c.args[0]);
    EXPECT_EQ(names, (std::vector<std::string>{"Reset_Button_Frame 7", "Change_Action_State_PS 7",
                                               "Snap_Colored_Layout_of_Single_Button 7", "Set_Comment_to_Button_PS 7",
                                               "Reset_Button_Frame 8", "Change_Action_State_PS 8"}));
    // The first call belongs to button 7: its state 1 is handed on as 0, so the value is not
    // passed through as it stands.
    EXPECT_EQ(platform::Recorded_Calls_Of("Change_Action_State_PS")[0].args[1], "0");
    EXPECT_EQ(platform::Recorded_Calls_Of("Set_Comment_to_Button_PS")[0].args[1], "Hinweis");
}
