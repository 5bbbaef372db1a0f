/*
 * Exercises the helpers under the window library: joining paths, reading the environment and data
 * paths, changing the directory, starting programs, scripted answers and the help viewer. Most
 * cases call a function and compare its result; some then read the record of calls that the
 * platform layer keeps. Scripted answers must be queued before the call that takes them. The exact
 * call counts hold only if the record has no entries from earlier cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "helpview.h"
#include "paths.h"
#include "platform_record.h"
#include "rmx_env.h"
#include "rmx_spawn.h"
#include "test_support.h"

using j7test::Read_File;
using j7test::ScopedEnv;
using j7test::TempDir;

// Backslashes become slashes and a doubled separator at the seam shrinks to one. An empty
// directory adds no separator, so "x.dat" stays relative, while a name that starts with a
// backslash keeps its leading slash.
TEST(Paths, JoinNormalisesSeparators) {
    struct Case { const char* dir; const char* name; const char* want; };
    const Case cases[] = {
        {"/a/b", "c.dat", "/a/b/c.dat"},
        {"/a/b/", "\\c.dat", "/a/b/c.dat"},
        {"C:\\rmx\\privat", "ec5_nagel.dat", "C:/rmx/privat/ec5_nagel.dat"},
        {"", "\\ec5_nagel.dat", "/ec5_nagel.dat"},
        {"", "x.dat", "x.dat"},
        {"/", "x", "/x"},
        {"a", "sub\\x.bmp", "a/sub/x.bmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::Path_Join(c.dir, c.name), c.want) << c.dir << " + " << c.name;
}

TEST(RmxEnv, GetEnvAnswersValueOrNull) {
    ScopedEnv set("J7_TEST_VALUE", "abc");
    ScopedEnv unset("J7_TEST_UNSET", nullptr);
    ASSERT_NE(RMXGetEnv("J7_TEST_VALUE"), nullptr);
    EXPECT_STREQ(RMXGetEnv("J7_TEST_VALUE"), "abc");
    EXPECT_EQ(RMXGetEnv("J7_TEST_UNSET"), nullptr);
    auto calls = platform::Recorded_Calls_Of("RMXGetEnv");
    // Three calls were made above, one per check. The lookup that answered null is recorded as
    // well.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].args[0], "J7_TEST_VALUE");
}

TEST(RmxEnv, PrivateDatapathFromEnvironmentUntilSetByProgram) {
    ScopedEnv set(RMX_PRIVAT_DATAPATH_ENV, "/tmp/privat-a");
    // The environment has to be asked before the setter runs, since from then on the value set by
    // the program is returned.
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/tmp/privat-a");
    Set_CurOb_Privat_Datapath("/tmp/privat-b");
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/tmp/privat-b");
    Set_RMX_Data_Path("/tmp/privat-b");
    EXPECT_STREQ(RMX_Data_Path(), "/tmp/privat-b");
}

TEST(RmxEnv, SetCurrentDirectoryReportsFailure) {
    TempDir dir;
    j7test::ScopedCwd keep(dir.path());
    // Success is any value but 0 and failure is 0, the opposite of chdir.
    EXPECT_NE(SetCurrentDirectoryA(dir.path().c_str()), 0);
    EXPECT_EQ(SetCurrentDirectoryA((dir.path() + "/missing").c_str()), 0);
    EXPECT_EQ(SetCurrentDirectoryA(nullptr), 0);
}

TEST(RmxSpawn, PassesEachArgumentUnchangedAndReturnsStatus) {
    TempDir dir;
    const std::string out = dir.file("args.txt");
    // The fourth string is full of characters that a shell would expand or split; it has to arrive
    // as one argument, byte for byte. "7" is the status the probe is to end with, and the null
    // pointer closes the list.
    const char* argv[] = {"spawn_probe", out.c_str(), "7", "two words; $(rm -rf /) | `x` \"q\" 'a'", "*", nullptr};
    EXPECT_EQ(RMXSpawnv(RMX_P_WAIT, SPAWN_PROBE, argv), 7);
    EXPECT_EQ(Read_File(out),
              std::string("spawn_probe\n") + out + "\n7\ntwo words; $(rm -rf /) | `x` \"q\" 'a'\n*\n");
}

TEST(RmxSpawn, MissingProgramGivesMinusOne) {
    const char* argv[] = {"nothing", nullptr};
    EXPECT_EQ(RMXSpawnv(RMX_P_WAIT, "/nonexistent/program-j7", argv), -1);
    EXPECT_EQ(RMXSpawnv(RMX_P_WAIT, nullptr, argv), -1);
}

TEST(RmxSpawn, ScriptedAnswerStartsNothing) {
    TempDir dir;
    const std::string out = dir.file("args.txt");
    platform::Script_Answer("RMXSpawnv", 3);
    const char* argv[] = {"spawn_probe", out.c_str(), "0", nullptr};
    EXPECT_EQ(RMXSpawnv(RMX_P_WAIT, SPAWN_PROBE, argv), 3);
    // The file is missing, so the probe never ran. Its own status would have been 0, not the
    // scripted 3.
    EXPECT_EQ(access(out.c_str(), F_OK), -1);
    auto calls = platform::Recorded_Calls_Of("RMXSpawnv");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.size(), 4u);
}

TEST(PlatformRecord, ModalCallWithoutScriptEndsQuickly) {
    EXPECT_DEATH(platform::Require_Scripted_Answer("Edit_Prop_Sheet"), "no scripted answer for modal call Edit_Prop_Sheet");
    // The death check above ran in a child process, so the script here starts empty. Answers come
    // out in the order they were queued: 2, then 1.
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    EXPECT_EQ(platform::Require_Scripted_Answer("Edit_Prop_Sheet"), 2);
    EXPECT_EQ(platform::Require_Scripted_Answer("Edit_Prop_Sheet"), 1);
}

TEST(Helpview, RecordsRegistrationAndTopic) {
    Init_Helpview("/daten/privat", "J7_FRAM47.HLP");
    Helpview("Stosstyp");
    // The directory and the file name given at registration are joined into one path with a slash
    // between them.
    EXPECT_EQ(platform::Help_File(), "/daten/privat/J7_FRAM47.HLP");
    auto calls = platform::Recorded_Calls_Of("Helpview");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], "Stosstyp");
}
