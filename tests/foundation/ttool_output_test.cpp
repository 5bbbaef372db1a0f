// Guarded output, console output, run-time measurement, the sibling test, the idle
// callbacks and text replacement in files.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "platform_record.h"
#include "screen_text.h"
#include "test_support.h"
#include "ttool_env.h"
#include "ttool_file.h"
#include "ttool_output.h"

// Exercises the helpers that write to files and the console, look for an installed program, keep
// idle callbacks and replace text in files. Console switch, timing switch, callback stack and the
// remembered search result outlive a single call, so the tests put switches back and empty the
// stack before they end. The remembered search result has no such reset here, which ties those
// tests to separate processes. File tests work in a temporary folder and compare complete
// contents.
TEST(FprintfIfOpen, NullFileWritesNothing) {
    EXPECT_EQ(Fprintf_If_Open(nullptr, "%d", 5), 0);
    j7test::TempDir dir;
    FILE* f = std::fopen(dir.file("a.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The return value is the number of characters written: blank, five letters, blank, two digits
    // and line feed make 10.
    EXPECT_EQ(Fprintf_If_Open(f, " %s %d\n", "Zeile", 12), 10);
    // Closing flushes the buffered text; reading the file earlier could find it empty.
    std::fclose(f);
    EXPECT_EQ(j7test::Read_File(dir.file("a.txt")), " Zeile 12\n");
}

TEST(ConsolePrintf, FollowsTheConsoleSwitch) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Console_Printf("a%d", 1), 2);
    Set_Console_Output(0);
    // While switched off, the call reports 0 characters and leaves no trace in the captured text.
    EXPECT_EQ(Console_Printf("b%d", 2), 0);
    // The switch holds for the whole process, so it has to be on again for whatever runs next.
    Set_Console_Output(1);
    Console_Printf("c");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a1c");
}

TEST(Timing, MessagesAndTheIndexRange) {
    testing::internal::CaptureStdout();
    Timing_Start(3); // off: nothing
    Timing_Stop(3, "aus");
    Timing_Enable(0); // off while off: nothing
    Timing_Enable(1);
    Timing_Start(3);
    Timing_Stop(3, "Lauf");
    // Clock 4 was never started, yet stopping it prints a line; a null label drops the bracketed
    // part.
    Timing_Stop(4, nullptr);
    Timing_Start(100); // beyond the 100 clocks: nothing
    Timing_Stop(100, "zu gross");
    Timing_Enable(0);
    const std::string out = testing::internal::GetCapturedStdout();
    // The seconds vary from run to run, so just their form is fixed: digits with two decimals. The
    // match must cover the whole output, so a line from a call made while off or from index 100
    // would fail it.
    const std::regex expected("\n>> Rechenzeitmessung aktiviert\n"
                              ">> Rechenzeit  3: +[0-9]+\\.[0-9][0-9] sec \\(Lauf\\)\n"
                              ">> Rechenzeit  4: +[0-9]+\\.[0-9][0-9] sec\n"
                              "\n>> Rechenzeitmessung deaktiviert\n");
    EXPECT_TRUE(std::regex_match(out, expected)) << out;
}

TEST(SiblingInstalled, LooksOnceBelowTheProgramFolder) {
    j7test::TempDir exec;
    j7test::ScopedEnv env("EXEC", exec.path().c_str());
    // This first call fixes the answer for the process. The three tests of this group expect
    // different answers, so each needs a process of its own.
    EXPECT_EQ(Sibling_Installed(), 0);
    std::filesystem::create_directories(exec.file("J7-ZIRK"));
    ASSERT_TRUE(j7test::Write_File(exec.file("J7-ZIRK/Z.exe"), "x"));
    EXPECT_EQ(Sibling_Installed(), 0); // tested once per process
}

TEST(SiblingInstalled, FindsTheProgram) {
    j7test::TempDir exec;
    // Folder and program must exist before the first call, because a later one no longer looks.
    std::filesystem::create_directories(exec.file("J7-ZIRK"));
    ASSERT_TRUE(j7test::Write_File(exec.file("J7-ZIRK/Z.exe"), "x"));
    j7test::ScopedEnv env("EXEC", exec.path().c_str());
    EXPECT_EQ(Sibling_Installed(), 1);
    EXPECT_EQ(Sibling_Installed(), 1);
}

TEST(SiblingInstalled, WithoutExecTheAnswerIsNo) {
    j7test::ScopedEnv env("EXEC", nullptr);
    EXPECT_EQ(Sibling_Installed(), 0);
}

namespace {
// The two callbacks do nothing; the tests merely compare their addresses.
void Idle_A() {}
void Idle_B() {}
} // namespace

TEST(IdleCallbacks, StackHandsItsTopToThePropertySheets) {
    Push_Idle_Callback(Idle_A);
    EXPECT_EQ(CallSometimesFunc_of_PS(), &Idle_A);
    Push_Idle_Callback(Idle_B);
    EXPECT_EQ(CallSometimesFunc_of_PS(), &Idle_B);
    // Suspending hides the top without removing it, so Idle_B is back after the resume.
    Suspend_Idle_Callback();
    EXPECT_EQ(CallSometimesFunc_of_PS(), nullptr);
    Resume_Idle_Callback();
    EXPECT_EQ(CallSometimesFunc_of_PS(), &Idle_B);
    Pop_Idle_Callback();
    EXPECT_EQ(CallSometimesFunc_of_PS(), &Idle_A);
    Pop_Idle_Callback();
    EXPECT_EQ(CallSometimesFunc_of_PS(), nullptr);
    Pop_Idle_Callback(); // empty: stays empty
    EXPECT_EQ(CallSometimesFunc_of_PS(), nullptr);

    for (int i = 0; i < 25; ++i) Push_Idle_Callback(i % 2 ? Idle_A : Idle_B); // grows past 10 and 20
    // The last index is 24, which is even, so Idle_B is on top.
    EXPECT_EQ(CallSometimesFunc_of_PS(), &Idle_B);
    Clear_Idle_Callbacks();
    EXPECT_EQ(CallSometimesFunc_of_PS(), nullptr);
    // Resuming after a clear must not bring back a callback from the emptied stack.
    Resume_Idle_Callback();
    EXPECT_EQ(CallSometimesFunc_of_PS(), nullptr);
}

TEST(ReplaceInFile, EveryOccurrenceInEveryLine) {
    j7test::TempDir dir;
    const std::string path = dir.file("pos.txt");
    const std::string long_line(300, 'x');
    // The matches number 1 + 2 + 1 = 4. One of them sits behind 300 other characters, and the last
    // line has no line feed, which must not be added.
    ASSERT_TRUE(j7test::Write_File(path, "Holz C24\nC24 und C24\n" + long_line + "C24\nkein Treffer"));
    EXPECT_EQ(Replace_In_File(path.c_str(), "C24", "GL24h"), 4);
    EXPECT_EQ(j7test::Read_File(path), "Holz GL24h\nGL24h und GL24h\n" + long_line + "GL24h\nkein Treffer");
    // The new text is built in a neighbouring file with an underscore before the name, and none
    // may remain afterwards.
    EXPECT_FALSE(std::filesystem::exists(dir.file("_pos.txt")));
}

// A NUL byte in a line stays, and the line feed after it too: the next line was taken
// for the rest of the line and joined to it.
TEST(ReplaceInFile, ALineWithANulByteKeepsEveryByte) {
    j7test::TempDir dir;
    const std::string path = dir.file("nul.txt");
    // The explicit length 12 is needed because a string built from the bare literal would end at
    // the NUL.
    ASSERT_TRUE(j7test::Write_File(path, std::string("a\0b C24\nC24\n", 12)));
    EXPECT_EQ(Replace_In_File(path.c_str(), "C24", "GL24h"), 2);
    EXPECT_EQ(j7test::Read_File(path), std::string("a\0b GL24h\nGL24h\n", 16));
}

TEST(ReplaceInFile, ScanGoesOnAfterTheInsertedText) {
    j7test::TempDir dir;
    const std::string path = dir.file("a.txt");
    ASSERT_TRUE(j7test::Write_File(path, "aaa\n"));
    // Searching the inserted text again would find a new "a" each time and never finish; going on
    // behind it gives 3 replacements and 6 letters.
    EXPECT_EQ(Replace_In_File(path.c_str(), "a", "aa"), 3);
    EXPECT_EQ(j7test::Read_File(path), "aaaaaa\n");
}

TEST(ReplaceInFile, MissingFileOrUnwritableCopyLeavesEverythingAlone) {
    j7test::TempDir dir;
    EXPECT_EQ(Replace_In_File(dir.file("fehlt.txt").c_str(), "a", "b"), 0);
    const std::string path = dir.file("b.txt");
    ASSERT_TRUE(j7test::Write_File(path, "abc\n"));
    // A folder already holding the copy's name makes opening it for writing fail, and the original
    // must then stay as it was.
    std::filesystem::create_directory(dir.file("_b.txt")); // the copy cannot be created
    EXPECT_EQ(Replace_In_File(path.c_str(), "a", "x"), 0);
    EXPECT_EQ(j7test::Read_File(path), "abc\n");
    // An empty pattern would match at every position, so it counts as nothing to replace.
    EXPECT_EQ(Replace_In_File(path.c_str(), "", "x"), 0);
}
