/*
 * Runs the program's start-up functions one by one and finally the built program itself. The
 * functions hand their results on through globals: the command line is read first, and the file
 * names and the title are then derived from what it left behind. These globals outlive a test, so
 * each test that depends on them reads its own command line again. Folders, working directory and
 * runtime hooks are driven through environment variables, and platform calls are checked in the
 * recorded call list.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform_record.h"
#include "startup.h"
#include "test_support.h"

using j7test::ScopedCwd;
using j7test::ScopedEnv;
using j7test::TempDir;
using j7test::Write_File;

namespace {

// Builds an argument vector like the one main receives: args is taken by value so that data()
// gives writable characters, and a null pointer closes the array without being counted. Five
// strings give a count of 5 and an array of 6. The pointers are valid only until this function
// returns.
bool Read_Args(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return Startup_Read_Command_Line(static_cast<int>(args.size()), argv.data());
}

} // namespace

// The file number is padded to two digits (7 gives 07), longer numbers stay whole (123), and text
// that is no number counts as 0 and gives 00. The last identifier has 15 letters, the longest
// length these tests accept.
TEST(Startup, FileNamesFromIdentifierAndFileNumber) {
    struct Case { const char* id; const char* file; const char* inp; const char* vbm; const char* lqt; const char* ini; };
    const Case cases[] = {
        {"W12", "7", "W12_07.inp", "W12_07.vbm", "W12_07.lqt", "W12_07.ini"},
        {"W12", "123", "W12_123.inp", "W12_123.vbm", "W12_123.lqt", "W12_123.ini"},
        {"W12", "abc", "W12_00.inp", "W12_00.vbm", "W12_00.lqt", "W12_00.ini"},
        {"ABCDEFGHIJKLMNO", "9", "ABCDEFGHIJKLMNO_09.inp", "ABCDEFGHIJKLMNO_09.vbm", "ABCDEFGHIJKLMNO_09.lqt",
         "ABCDEFGHIJKLMNO_09.ini"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Read_Args({"j7-frm47", c.id, "1", c.file, "1"})) << c.id;
        Startup_Build_File_Names();
        EXPECT_STREQ(Eingabe_Datei, c.inp);
        EXPECT_STREQ(Vorbemerkungen_Datei, c.vbm);
        EXPECT_STREQ(Lqt_Datei, c.lqt);
        EXPECT_STREQ(Ini_Datei, c.ini);
    }
}

TEST(Startup, TooFewArgumentsPrintUsage) {
    testing::internal::CaptureStdout();
    // The program name counts as an entry, so this is one argument short. The usage line repeats
    // the name with its full path, as it was called.
    EXPECT_FALSE(Read_Args({"/opt/j7/j7-frm47", "W12", "1", "7"}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "usage: /opt/j7/j7-frm47 Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

// With 16 letters this is one more than the longest identifier accepted above. It is refused with
// the same usage line instead of being cut, since a cut name would point to the files of another
// component.
TEST(Startup, IdentifierLongerThanItsFieldIsRefused) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Read_Args({"j7", "ABCDEFGHIJKLMNOP", "1", "7", "1"}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "usage: j7 Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

TEST(Startup, TitleFromSecondAndThirdLine) {
    TempDir dir;
    // The title file is looked up by its bare name, so the working directory must be the folder
    // that holds it.
    ScopedCwd cwd(dir.path());
    ASSERT_TRUE(Read_Args({"j7", "W12", "1", "7", "1"}));
    ASSERT_TRUE(Write_File(dir.file("W12_07.txt"), "Bauteil W12\n12\nDeckenstoß\n"));
    Startup_Read_Title();
    EXPECT_EQ(Positions_Name, QString::fromUtf8("Deckenstoß"));
    EXPECT_EQ(Positions_Titel, QString::fromUtf8("Position 12: Deckenstoß"));
}

TEST(Startup, TitleOfOldLatin1FileAndShortFile) {
    TempDir dir;
    ScopedCwd cwd(dir.path());
    ASSERT_TRUE(Read_Args({"j7", "W12", "1", "7", "1"}));
    // 0xDF is ß in Latin-1, but followed by a carriage return it is not valid UTF-8, which lets
    // the two encodings be told apart. The carriage returns must not reach the title either.
    ASSERT_TRUE(Write_File(dir.file("W12_07.txt"), "x\r\n3a\r\nSto\xDF\r\n"));
    Startup_Read_Title();
    EXPECT_EQ(Positions_Titel, QString::fromUtf8("Position 3a: Stoß"));

    // Reading again replaces the previous title completely: with lines two and three absent,
    // number and name are blank and only the fixed parts remain, with nothing left of 3a.
    ASSERT_TRUE(Write_File(dir.file("W12_07.txt"), "x\n"));
    Startup_Read_Title();
    EXPECT_EQ(Positions_Titel, QStringLiteral("Position : "));
}

// No file is a different case from a short file: the title is then entirely empty, without the
// fixed word Position.
TEST(Startup, MissingTitleFileLeavesTitleEmpty) {
    TempDir dir;
    ScopedCwd cwd(dir.path());
    ASSERT_TRUE(Read_Args({"j7", "W99", "1", "7", "1"}));
    Startup_Read_Title();
    EXPECT_TRUE(Positions_Titel.isEmpty());
    EXPECT_TRUE(Positions_Name.isEmpty());
}

TEST(Startup, TitleCharactersPassThroughCoreText) {
    TempDir dir;
    ScopedCwd cwd(dir.path());
    ASSERT_TRUE(Read_Args({"j7", "W12", "1", "7", "1"}));
    // „ has no byte of its own and becomes a comma; € comes back as Ç.
    ASSERT_TRUE(Write_File(dir.file("W12_07.txt"), "x\n1\n„Stoß“ 5€\n"));
    Startup_Read_Title();
    // The closing quotation mark turns into a plain one, while ß survives the way through core
    // text and back.
    EXPECT_EQ(Positions_Name, QString::fromUtf8(",Stoß\" 5Ç"));
}

TEST(Startup, FoldersBelowExec) {
    {
        ScopedEnv exec("EXEC", "/opt/rmx/exec");
        Startup_Set_Folders();
        EXPECT_EQ(Programm_Ordner, QStringLiteral("/opt/rmx/exec/j7-frm47/"));
        EXPECT_EQ(Daten_Ordner, QStringLiteral("/opt/rmx/exec/j7-frm47/data/"));
    }
    // Without the variable the folders become relative to the working directory, with no leading
    // slash that would point them at the root.
    ScopedEnv no_exec("EXEC", nullptr);
    Startup_Set_Folders();
    EXPECT_EQ(Programm_Ordner, QStringLiteral("j7-frm47/"));
    EXPECT_EQ(Daten_Ordner, QStringLiteral("j7-frm47/data/"));
}

TEST(Startup, WorkingFolderFromEnvironment) {
    TempDir dir;
    // RMXCheckCWD changes the directory of the whole test process. This object is declared after
    // dir and so destroyed before it, which leaves the temporary folder before that is removed.
    ScopedCwd keep(".");
    {
        ScopedEnv cwd("_RMX_CWD_", dir.path().c_str());
        testing::internal::CaptureStdout();
        RMXCheckCWD();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        char buf[4096];
        ASSERT_NE(getcwd(buf, sizeof(buf)), nullptr);
        // getcwd returns a path without symbolic links, so the comparison needs a temporary folder
        // whose own path contains none.
        EXPECT_EQ(std::string(buf), dir.path());
    }
    ScopedEnv bad("_RMX_CWD_", "/nonexistent/j7-cwd");
    testing::internal::CaptureStdout();
    RMXCheckCWD();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "RMXCheckCWD: Fehler beim Setzen des CWD=/nonexistent/j7-cwd\n");
}

TEST(Startup, EnvironmentHookOrderAndHelpRegistration) {
    // The checks below go by position in the list, so calls recorded by earlier tests must be
    // gone.
    platform::Clear_Recorded_Calls();
    ScopedEnv cwd("_RMX_CWD_", nullptr);
    Init_RMX_Runtime();
    const auto& calls = platform::Recorded_Calls();
    // Guards the indexing below and makes sure that the last call is neither of the first two.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "SetRMXDllDirectory");
    EXPECT_EQ(calls[1].name, "RMXGetEnv");
    EXPECT_EQ(calls[1].args[0], "_RMX_CWD_");
    EXPECT_EQ(calls.back().name, "RMXSetStdioFctPtr");
    EXPECT_EQ(calls.back().args[0], "18");

    ScopedEnv priv("RMX_PRIVAT_DATAPATH", "/j7/privat");
    // The private path has to be passed on before the help is set up, because the help
    // registration takes it as its first argument.
    Startup_Pass_Private_Datapath();
    Startup_Init_Help();
    auto help = platform::Recorded_Calls_Of("Init_Helpview");
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].args[0], "/j7/privat");
    EXPECT_EQ(help[0].args[1], "J7_FRAM47.HLP");
}

TEST(StartupBinary, UsageLineAndStatusZero) {
    // The program runs with its user folder: without one, the annex store that the data
    // object prepares before main reports the missing folder on stdout.
    TempDir zudo;
    ScopedEnv zudo_env("ZUDO", zudo.path().c_str());
    // The quotes keep a program path with blanks together as one word for the shell, which strips
    // them again, so the usage line shows the bare path.
    std::string cmd = std::string("'") + J7_PROGRAM + "' W12 1 7";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 256> buf{};
    while (fgets(buf.data(), static_cast<int>(buf.size()), p)) out += buf.data();
    int status = pclose(p);
    // pclose returns a wait status, and the exit code in it has a meaning only if the process
    // ended normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(out, std::string("usage: ") + J7_PROGRAM + " Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

// The program draws with the raster engine only: the X11 platform is told not to load
// the OpenGL driver (which cost more than building the main window), unless the user
// chose an integration himself.
TEST(Startup, TheWindowsAreMadeWithoutOpenGlUnlessTheUserChoseOne) {
    struct Fall { const char* gesetzt; const char* danach; };
    // Only a variable that is not set gets none; a value already present is left as it is.
    const Fall faelle[] = {{nullptr, "none"}, {"glx", "glx"}, {"", ""}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gesetzt ? f.gesetzt : "(not set)");
        ScopedEnv env("QT_XCB_GL_INTEGRATION", f.gesetzt);
        Startup_Without_OpenGL();
        const char* wert = std::getenv("QT_XCB_GL_INTEGRATION");
        ASSERT_NE(wert, nullptr);
        EXPECT_STREQ(wert, f.danach);
    }
}
