/*
 * Checks how the program works with its external tools: choosing a component, editing a plan,
 * showing a picture and extracting from an archive. Most cases put a fake tool into the EXEC
 * directory, call the function under test, and then compare its result with the argument file the
 * fake tool wrote and with the recorded platform calls. Values given to Script_Answer stand in for
 * what the platform would return, so they must be set before the call that needs them. Recorded
 * calls add up within a case, which is why later checks compare running totals.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/core_charset.h"
#include "mouse_keys.h"
#include "screen_text.h"
#include "rmx_tools.h"
#include "tools_fixture.h"

namespace {

using toolstest::Q;

class ComponentChoice : public toolstest::Tools {};

// One complete answer in reading order: two numbers, three texts, the path, two more texts, the
// archive flag and the archive path. Line feeds, blanks and a tab separate the items on purpose,
// and "Decke D1" holds a blank that must not end its text.
const std::string kAnswer = "12 34\n" + Q("Decke D1") + " " + Q("t2") + "\n" + Q("t3") + "\t" + Q("/proj/W12/D1") +
                            "\n" + Q("t5") + " " + Q("t6") + "\n1\n" + Q("/proj/W12.7z") + "\n";

TEST_F(ComponentChoice, TheAnswerIsReadAndRemoved) {
    Component_Tool();
    // The tool runs inside Choose_RMX_Component, so its answer has to lie ready before the call.
    Put_Temp("kavrolex.canned", kAnswer);
    RMX_COMPONENT_CHOICE* choice = Choose_RMX_Component(7);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(Args("kavrolex.args"), "7\n");
    EXPECT_EQ(choice->number1, 12);
    EXPECT_EQ(choice->number2, 34);
    EXPECT_STREQ(choice->text1, "Decke D1");
    EXPECT_STREQ(choice->text2, "t2");
    EXPECT_STREQ(choice->text3, "t3");
    EXPECT_STREQ(choice->path, "/proj/W12/D1");
    EXPECT_STREQ(choice->text5, "t5");
    EXPECT_STREQ(choice->text6, "t6");
    EXPECT_EQ(choice->archive, 1);
    EXPECT_STREQ(choice->archive_path, "/proj/W12.7z");
    // The answer file must be gone after reading, or a later cancelled choice could find it again.
    EXPECT_FALSE(Temp_Exists("Kavrolex.tmp"));

    // The program was started with its path first, and the wait box ran for its window.
    const auto spawns = platform::Recorded_Calls_Of("RMXSpawnv");
    // ASSERT stops the case here, because the next line would index an empty list if nothing had
    // been started.
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].args, (std::vector<std::string>{exec + "/Kavrolex.exe", exec + "/Kavrolex.exe", "7"}));
    const auto texts = platform::Recorded_Calls_Of("pxText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].args[2], "Bitte wählen Sie ein Bauteil aus"_ct);
    // The text is drawn a second time one pixel further right: offset -110 from the middle of the
    // screen, then -109.
    EXPECT_EQ(texts[0].args[0], std::to_string(NPIXEL_X / 2 - 110));
    EXPECT_EQ(texts[1].args[0], std::to_string(NPIXEL_X / 2 - 109));
    const auto windows = platform::Recorded_Calls_Of("FindRMXWindow");
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.front().args, (std::vector<std::string>{"RMX - Bauteilauswahl", "20"}));
    const auto saved = platform::Recorded_Calls_Of("Save_Screen_Rectangle");
    // One saved rectangle and one restored one show that the wait box put back the screen it
    // covered.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].args[0], std::to_string(NPIXEL_X / 2 - 130));
    EXPECT_EQ(platform::Recorded_Calls_Of("Restore_Screen_Rectangle").size(), 1u);
    EXPECT_EQ(platform::Recorded_Calls_Of("setMouseCursor").back().args[0], "0");
}

TEST_F(ComponentChoice, WithoutArchiveTheArchivePathStaysEmpty) {
    Component_Tool();
    Put_Temp("kavrolex.canned", kAnswer);
    // This first choice fills the fields with "t2" and an archive path. Without it the checks
    // below could not tell a cleared or kept field from one that was never filled.
    ASSERT_NE(Choose_RMX_Component(3), nullptr);
    // The next answer names no archive: its path is cleared; a text without its quote
    // keeps the field of the choice before.
    Put_Temp("kavrolex.canned", "1 2 " + Q("Wand") + " x " + Q("") + " 0\n");
    RMX_COMPONENT_CHOICE* choice = Choose_RMX_Component(3);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->archive, 0);
    EXPECT_STREQ(choice->archive_path, "");
    EXPECT_STREQ(choice->text1, "Wand");
    EXPECT_STREQ(choice->text2, "t2");
}

TEST_F(ComponentChoice, LongTextsAreCutToTheirFields) {
    const std::string long_name(60, 'n');
    const std::string long_path(300, 'p');
    // The quoted texts follow each other without separators, and the sixth text is left out; the
    // archive path behind them must still be found.
    FILE* f = j7test::Temp_File_Holding("1 2 " + Q(long_name) + Q("") + Q("") + Q(long_path) + Q("t5") + " 1 " + Q(long_path));
    RMX_COMPONENT_CHOICE choice{};
    ASSERT_EQ(Read_Component_Answer(f, &choice), 1);
    std::fclose(f);
    // Of the 60 characters 39 remain.
    EXPECT_EQ(std::string(choice.text1), std::string(39, 'n'));
    EXPECT_EQ(std::string(choice.path), std::string(255, 'p')); // 255 characters read, the rest skipped
    // This shows that the 45 characters cut from the path were skipped up to its closing quote;
    // otherwise they would run into this field.
    EXPECT_STREQ(choice.text5, "t5");
    EXPECT_EQ(std::string(choice.archive_path), std::string(255, 'p'));
}

TEST_F(ComponentChoice, NoNewAnswerIsACancelledChoice) {
    Component_Tool();
    // A stale answer of an earlier run is removed before the tool starts.
    Put_Temp("Kavrolex.tmp", kAnswer);
    // No canned answer was put, so the tool leaves none. If the stale file were still there, it
    // would be read as a valid choice with the numbers 12 and 34.
    EXPECT_EQ(Choose_RMX_Component(3), nullptr);
    EXPECT_EQ(Args("kavrolex.args"), "3\n"); // the tool ran
    EXPECT_FALSE(Temp_Exists("Kavrolex.tmp"));
    // An answer without its two numbers is no answer.
    Put_Temp("kavrolex.canned", Q("Decke"));
    EXPECT_EQ(Choose_RMX_Component(3), nullptr);
}

TEST_F(ComponentChoice, NothingStartsWhenTheToolRunsOrCannotBeFound) {
    Component_Tool();
    // A window found under the tool's title means that the tool is already open, so the call is
    // refused with a message.
    platform::Script_Answer("FindRMXWindow", 1);
    EXPECT_EQ(Choose_RMX_Component(3), nullptr);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Das RMX-Werkzeug zur Auswahl von Bauteilen",
                                                          "ist bereits aktiv. Bitte schließen Sie"_ct,
                                                          "das Fenster und versuchen es erneut."}));
    EXPECT_TRUE(platform::Recorded_Calls_Of("RMXSpawnv").empty());
    {
        // The block limits the missing EXEC to one call; the steps after it need the directory
        // again.
        j7test::ScopedEnv no_exec("EXEC", nullptr);
        EXPECT_EQ(Choose_RMX_Component(3), nullptr);
    }
    EXPECT_TRUE(platform::Recorded_Calls_Of("RMXSpawnv").empty());
    std::filesystem::remove(exec + "/Kavrolex.exe");
    EXPECT_EQ(Choose_RMX_Component(3), nullptr); // cannot be started
    // The wait box saves the screen beneath it first, so an empty list means that none of the
    // three refusals showed a box.
    EXPECT_TRUE(platform::Recorded_Calls_Of("Save_Screen_Rectangle").empty());
}

class PlanViewer : public toolstest::Tools {};

TEST_F(PlanViewer, RunsTheViewerWithItsArgumentsAndWaits) {
    Answering_Tool("Grafo.exe", "grafo.args", "none", "none");
    EXPECT_EQ(Edit_RMX_Plan("plan 1.plt", "-x"), 1);
    // The argument file has one argument a line, so this also proves that a file name with a blank
    // arrives as a single argument.
    EXPECT_EQ(Args("grafo.args"), "plan 1.plt\n-x\n");
    EXPECT_EQ(Edit_RMX_Plan_File("plan 2.plt"), 1);
    // Only the arguments of the latest run are in the file, and this function passes nothing but
    // the plan.
    EXPECT_EQ(Args("grafo.args"), "plan 2.plt\n");
    const auto texts = platform::Recorded_Calls_Of("pxText");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].args[2], "Warte auf Ende des Planerstellungsmoduls");
    EXPECT_EQ(texts[0].args[0], std::to_string(NPIXEL_X / 2 - 130));
    EXPECT_EQ(platform::Recorded_Calls_Of("FindRMXWindow").front().args,
              (std::vector<std::string>{"RMX - Planbearbeitung", "21"}));

    platform::Script_Answer("FindRMXWindow", 1);
    EXPECT_EQ(Edit_RMX_Plan("p.plt", nullptr), 0);
    EXPECT_EQ(Message_Lines()[0], "Das RMX-Werkzeug zur Planbearbeitung");
    // Here EXEC is set but empty, where the other cases remove it; the change lasts until the end
    // of the case.
    j7test::ScopedEnv no_exec("EXEC", "");
    EXPECT_EQ(Edit_RMX_Plan("p.plt", nullptr), 0);
}

class PictureViewer : public toolstest::Tools {};

TEST_F(PictureViewer, OneViewerPerPicture) {
    {
        j7test::ScopedEnv no_exec("EXEC", nullptr);
        Show_Picture_Viewer("a.bmp");
        EXPECT_EQ(platform::Current_Message().title, "Installationsfehler");
        EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"}));
    }
    // EXEC is known again, but the viewer is not in it: this gives a different title and message
    // from the missing directory above.
    Show_Picture_Viewer("a.bmp");
    EXPECT_EQ(platform::Current_Message().title, "Installationsproblem");
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Das RMX-Werkzeug", "- BILDOX -", "ist nicht installiert!"}));
    EXPECT_TRUE(platform::Recorded_Calls_Of("RMXSpawnv").empty());

    Tool("BILDOX.EXE", "exit 0\n");
    const std::string program = exec + "/BILDOX.EXE";
    // The scripted return value of the start is the process number that the viewer of "a.bmp" is
    // remembered by; it comes back below as the first argument of ShowRMXProcessWindow.
    platform::Script_Answer("RMXSpawnv", 4711);
    Show_Picture_Viewer("a.bmp");
    auto spawns = platform::Recorded_Calls_Of("RMXSpawnv");
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].args, (std::vector<std::string>{program, program, "a.bmp"}));

    // The same picture while its viewer runs: the viewer comes to the front.
    platform::Script_Answer("CheckRMXProcess", 0);
    Show_Picture_Viewer("a.bmp");
    // Still one start in total: the second request reused the running viewer.
    EXPECT_EQ(platform::Recorded_Calls_Of("RMXSpawnv").size(), 1u);
    ASSERT_EQ(platform::Recorded_Calls_Of("ShowRMXProcessWindow").size(), 1u);
    EXPECT_EQ(platform::Recorded_Calls_Of("ShowRMXProcessWindow")[0].args, (std::vector<std::string>{"4711", "4"}));

    // Another picture gets a viewer of its own.
    platform::Script_Answer("RMXSpawnv", 4712);
    Show_Picture_Viewer("b.bmp");
    spawns = platform::Recorded_Calls_Of("RMXSpawnv");
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[1].args.back(), "b.bmp");

    // The viewer of the picture has ended: a new one.
    platform::Script_Answer("CheckRMXProcess", 1);
    platform::Script_Answer("RMXSpawnv", 4713);
    Show_Picture_Viewer("b.bmp");
    EXPECT_EQ(platform::Recorded_Calls_Of("RMXSpawnv").size(), 3u);
    // The count stays at one, since a newly started viewer is not brought to the front by this
    // call.
    EXPECT_EQ(platform::Recorded_Calls_Of("ShowRMXProcessWindow").size(), 1u);
}

TEST_F(PictureViewer, PictureSheetInTheMiddleOfTheScreen) {
    // The sheet would otherwise ask for input that no one gives; an unanswered question in test
    // mode fails the case.
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    Show_Picture_Sheet("Bild", "pic.bmp", 200, 100);
    // left = NPIXEL_X / 2 - 204 / 2, top = NPIXEL_Y / 2 - 166 / 2.
    const int left = NPIXEL_X / 2 - 102;
    const int top = NPIXEL_Y / 2 - 83;
    const auto defined = platform::Recorded_Calls_Of("Define_Prop_Sheet");
    ASSERT_EQ(defined.size(), 1u);
    // The corners are inclusive: left to left + 203 is 204 pixels, the picture's 200 plus 4, and
    // top to top + 165 is 166 pixels, its 100 plus 66.
    EXPECT_EQ(defined[0].args,
              (std::vector<std::string>{std::to_string(left), std::to_string(top), std::to_string(left + 203),
                                        std::to_string(top + 165), "1", "1", "Bild", "1", "1"}));
    const auto picture = platform::Recorded_Calls_Of("pxDrawDIB");
    ASSERT_EQ(picture.size(), 1u);
    // Also inclusive: left + 2 to left + 201 is exactly 200 pixels and top + 32 to top + 131
    // exactly 100, so the picture is not scaled.
    EXPECT_EQ(picture[0].args, (std::vector<std::string>{"pic.bmp", std::to_string(left + 2), std::to_string(top + 32),
                                                         std::to_string(left + 201), std::to_string(top + 131)}));
    const auto button = platform::Recorded_Calls_Of("Add_Single_Button_to_PS");
    ASSERT_EQ(button.size(), 1u);
    EXPECT_EQ(button[0].args[0], std::to_string(NPIXEL_X / 2 - 18));
    EXPECT_EQ(button[0].args[1], std::to_string(top + 137));
    EXPECT_EQ(button[0].args[3], "1");
    EXPECT_EQ(platform::Recorded_Calls_Of("Move_Mouse_Cursor_to_Button_of_PS").size(), 1u);
    EXPECT_EQ(platform::Recorded_Calls_Of("Edit_Prop_Sheet").size(), 1u);
    EXPECT_EQ(platform::Recorded_Calls_Of("Undefine_Prop_Sheet").size(), 1u);
}

// Gives each case a fake archiver, an archive file and an existing output folder. The archive
// holds plain text only, because the fake archiver does not unpack it.
class Archive : public toolstest::Tools {
protected:
    void SetUp() override {
        toolstest::Tools::SetUp();
        Archiver();
        archive = root.file("W12.7z");
        folder = root.file("out");
        std::filesystem::create_directories(folder);
        // A fatal failure in SetUp keeps the body of the case from running without its archive.
        ASSERT_TRUE(j7test::Write_File(archive, "7z archive"));
    }
    std::string archive, folder;
};

TEST_F(Archive, ExtractsWithTheArgumentsInOrder) {
    // The cursor is set before the records are cleared, so that only the two changes made by the
    // extraction are counted below.
    setMouseCursor(2);
    platform::Clear_Recorded_Calls();
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", folder.c_str()), RMX_EXTRACT_DONE);
    // The folder is joined to -o without a blank, as 7-Zip expects, and -y answers its questions
    // so that it cannot stop to wait for input.
    EXPECT_EQ(Args("7za.args"), "e\n" + archive + "\nAAAA.EX2\n-o" + folder + "\n-y\n");
    // What the archiver prints goes to this file in the temporary folder.
    EXPECT_EQ(Temp_File("7zprot.txt"), "7-Zip (a) fake archiver\n");
    EXPECT_EQ(j7test::Read_File(folder + "/AAAA.EX2"), "member AAAA.EX2 of " + archive + "\n");
    const auto cursors = platform::Recorded_Calls_Of("setMouseCursor");
    ASSERT_EQ(cursors.size(), 2u);
    EXPECT_EQ(cursors[0].args[0], "6");
    EXPECT_EQ(cursors[1].args[0], "2"); // the cursor before
    setMouseCursor(0);
}

// Each call spoils one condition and leaves the others good, so every code can have only one
// cause.
TEST_F(Archive, Codes) {
    const std::string missing = root.file("nicht da.7z");
    const std::string no_folder = root.file("kein Ordner");
    EXPECT_EQ(Extract_From_Archive(missing.c_str(), "AAAA.EX2", folder.c_str()), RMX_EXTRACT_ARCHIVE_UNREADABLE);
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", no_folder.c_str()), RMX_EXTRACT_FOLDER_NOT_WRITABLE);
    {
        j7test::ScopedEnv no_exec("EXEC", nullptr);
        EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", folder.c_str()), RMX_EXTRACT_NO_EXEC);
    }
    {
        j7test::ScopedEnv no_temp("TEMP", nullptr);
        EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", folder.c_str()), RMX_EXTRACT_NO_TEMP);
    }
    // None of the four refusals above got as far as starting the archiver.
    EXPECT_FALSE(Temp_Exists("7za.args"));
    // The fake archiver ends with the code found in this file; the argument file checked below
    // proves that this failure came from a real run.
    Put_Temp("7za.code", "2");
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", folder.c_str()), RMX_EXTRACT_FAILED);
    EXPECT_TRUE(Temp_Exists("7za.args"));
}

TEST_F(Archive, NamesThatLookLikeSwitchesAreNeverHandedToTheArchiver) {
    // Both files exist in the working folder, so only their names could refuse them.
    j7test::ScopedCwd cwd(root.path());
    ASSERT_TRUE(j7test::Write_File(root.file("-r.7z"), "7z archive"));
    EXPECT_EQ(Extract_From_Archive("-r.7z", "AAAA.EX2", folder.c_str()), RMX_EXTRACT_ARCHIVE_UNREADABLE);
    // A refused member name gives the same code as a refused archive name, although this archive
    // can be read.
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "-so", folder.c_str()), RMX_EXTRACT_ARCHIVE_UNREADABLE);
    EXPECT_FALSE(Temp_Exists("7za.args"));
    EXPECT_TRUE(platform::Recorded_Calls_Of("RMXSpawnv_Output").empty());
}

TEST(OutOfMemory, TheSessionEndsWithItsMessage) {
    // EXPECT_EXIT runs the call in a child process, so the test program itself survives the exit;
    // a call that returned would fail the case.
    EXPECT_EXIT(Out_Of_Memory_Exit(), ::testing::ExitedWithCode(0), "");
}

} // namespace
