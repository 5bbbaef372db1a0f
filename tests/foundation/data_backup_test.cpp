// Backups of a data set: saving, comparing, and the recovery offered at opening with a
// scripted answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core_charset.h"
#include "data_backup.h"
#include "messages.h"
#include "platform_record.h"
#include "test_support.h"

namespace {

// The data set in memory and what the last load read.
std::string g_memory;
// SetUp puts "-" here, so a test can tell that Load never ran from a load that read an empty file.
std::string g_loaded;
// Load returns this after reading the whole file. A value other than 0 therefore plays a loader
// that reports failure although g_loaded is already filled.
int g_load_result = 0;

// Follows the callback convention of 0 for success and 1 for failure; fputs reports an error with
// a negative value. The stream stays open here, because this callback does not own it.
int Save(FILE* f) { return std::fputs(g_memory.c_str(), f) < 0 ? 1 : 0; }

int Load(FILE* f) {
    g_loaded.clear();
    // An int, not a char, so that EOF stays distinct from a data byte 0xFF.
    int c;
    while ((c = std::fgetc(f)) != EOF) g_loaded += static_cast<char>(c);
    return g_load_result;
}

// Gives each test its own folder and the data "daten 1\n", with no file written yet. The data file
// and the temporary file are only named in SetUp, so they are missing until a test creates them.
class DataBackup : public ::testing::Test {
protected:
    void SetUp() override {
        g_memory = "daten 1\n";
        g_loaded = "-";
        g_load_result = 0;
        Backup_Setup(Load, Save, dir.path().c_str(), "W12_01", dir.file("W12_01.dat").c_str(),
                     dir.file("W12_01.tmp").c_str());
        // Records and scripted answers are global and outlast a test. Clearing them after
        // Backup_Setup leaves only the calls of the test itself to be counted.
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
        Set_Message_Mode(0);
    }
    void TearDown() override {
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
    }
    // The three files share the base name given to Backup_Setup: .bak comes from Save_Backup and
    // .clcbak from Save_Calc_Backup. The tests look at .cmp only to see that it is gone
    // afterwards.
    std::string Bak() const { return dir.file("W12_01.bak"); }
    std::string Clc() const { return dir.file("W12_01.clcbak"); }
    std::string Cmp() const { return dir.file("W12_01.cmp"); }
    bool Exists(const std::string& p) const { return File_Exists(p.c_str()) == 1; }
    size_t Questions() const { return platform::Recorded_Calls_Of("Answer_is_Yes").size(); }
    j7test::TempDir dir;
};

} // namespace

// The comparisons set the current g_memory against what was saved earlier, so changing g_memory is
// enough to make the data differ. They return 1 for different and 0 for equal.
TEST_F(DataBackup, SaveCompareAndRemove) {
    EXPECT_EQ(Backup_Exists(), 0);
    EXPECT_EQ(Save_Backup(), 0);
    EXPECT_EQ(Backup_Exists(), 1);
    EXPECT_EQ(j7test::Read_File(Bak()), "daten 1\n");
    EXPECT_EQ(Data_Differs_From_Backup(), 0);
    g_memory = "daten 2\n";
    EXPECT_EQ(Data_Differs_From_Backup(), 1);
    EXPECT_EQ(Data_Differs_From_Data_File(), 1);  // no data file yet

    // The calculation backup: outdated while the temporary file is missing or the data differ.
    EXPECT_EQ(Save_Calc_Backup(), 0);
    EXPECT_EQ(Calc_Backup_Outdated(), 1);  // W12_01.tmp missing
    ASSERT_TRUE(j7test::Write_File(dir.file("W12_01.tmp"), ""));
    // An empty temporary file is enough: the data still equal the calculation backup, and only the
    // file's absence had made it outdated.
    EXPECT_EQ(Calc_Backup_Outdated(), 0);
    g_memory = "daten 3\n";
    EXPECT_EQ(Calc_Backup_Outdated(), 1);

    // "daten 2" tells the sources apart: .bak still holds "daten 1" and the memory already holds
    // "daten 3".
    EXPECT_EQ(Load_Calc_Backup(Load), 0);
    EXPECT_EQ(g_loaded, "daten 2\n");
    EXPECT_EQ(Remove_All_Backups(), 0);
    EXPECT_FALSE(Exists(Bak()));
    EXPECT_FALSE(Exists(Clc()));
    EXPECT_FALSE(Exists(Cmp()));
    EXPECT_EQ(Load_Backup(Load), 1);
}

// "abc" is the start of "abcd", so the comparison must notice a difference in length alone. A
// missing file counts as different. The copy functions take the destination first and the source
// second, and return 0 on success.
TEST_F(DataBackup, FilesDifferAndCopies) {
    ASSERT_TRUE(j7test::Write_File(dir.file("a"), "abc"));
    ASSERT_TRUE(j7test::Write_File(dir.file("b"), "abcd"));
    EXPECT_EQ(Files_Differ(dir.file("a").c_str(), dir.file("a").c_str()), 0);
    EXPECT_EQ(Files_Differ(dir.file("a").c_str(), dir.file("b").c_str()), 1);
    EXPECT_EQ(Data_Files_Differ(dir.file("a").c_str(), dir.file("missing").c_str()), 1);
    EXPECT_EQ(Copy_File(dir.file("c").c_str(), dir.file("b").c_str()), 0);
    EXPECT_EQ(j7test::Read_File(dir.file("c")), "abcd");
    EXPECT_EQ(Copy_File(dir.file("d").c_str(), dir.file("missing").c_str()), 1);
    EXPECT_EQ(Copy_File_Bytes_Prefixed(dir.file("e").c_str(), dir.file("a").c_str()), 0);
    EXPECT_EQ(j7test::Read_File(dir.file("e")), "abc");
    const std::string too_long(400, 'x');
    EXPECT_EQ(Copy_File_Bytes_Prefixed(too_long.c_str(), dir.file("a").c_str()), 1);
    // The loader's own result, 7, is passed through. For a missing file the result is 1 and not 7,
    // so an open failure is reported without the loader's value. These loaders close the stream
    // themselves, unlike Load above.
    EXPECT_EQ(Load_From([](FILE* f, const char*) { std::fclose(f); return 7; }, dir.file("a").c_str()), 7);
    EXPECT_EQ(Load_From([](FILE* f, const char*) { std::fclose(f); return 7; }, dir.file("zz").c_str()), 1);
}

TEST_F(DataBackup, RecoveryWithoutABackupAsksNothing) {
    EXPECT_EQ(Offer_Backup_Recovery(), 0);
    EXPECT_EQ(Questions(), 0u);
}

// Both backups were taken from the unchanged "daten 1", so there is nothing to recover and no
// answer needs to be scripted.
TEST_F(DataBackup, RecoveryOfEqualDataDeletesTheFilesSilently) {
    Save_Backup();
    Save_Calc_Backup();
    EXPECT_EQ(Offer_Backup_Recovery(), 0);
    EXPECT_EQ(Questions(), 0u);
    EXPECT_FALSE(Exists(Bak()));
    EXPECT_FALSE(Exists(Clc()));
    EXPECT_FALSE(Exists(Cmp()));
}

TEST_F(DataBackup, RecoveryAnsweredYesLoadsTheBackup) {
    g_memory = "ungesichert\n";
    Save_Backup();
    // The data must differ from the backup by now, otherwise the recovery would delete the files
    // without asking.
    g_memory = "alt\n";
    platform::Script_Answer("Answer_is_Yes", 1);
    EXPECT_EQ(Offer_Backup_Recovery(), 0);
    EXPECT_EQ(g_loaded, "ungesichert\n");
    const auto lines = platform::Recorded_Calls_Of("Fill_Message");
    // The question is built from six lines, the fourth of them blank. The texts arrive in core
    // bytes, which is why the expected ones with umlauts are _ct literals.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].args.at(0), "Es existiert noch eine temporäre Sicherung, die während"_ct);
    EXPECT_EQ(lines[3].args.at(0), "");
    EXPECT_EQ(lines[5].args.at(0), "älteren regulären Sicherung geladen werden?"_ct);
    const auto symbol = platform::Recorded_Calls_Of("Set_Message_Symbol");
    ASSERT_EQ(symbol.size(), 1u);
    EXPECT_EQ(symbol[0].args, (std::vector<std::string>{"3", "1", "0", "0"}));
    EXPECT_FALSE(Exists(Bak()));
    EXPECT_FALSE(Exists(Cmp()));
}

TEST_F(DataBackup, RecoveryAnsweredNoKeepsTheDataAndDeletesTheBackups) {
    g_memory = "ungesichert\n";
    Save_Backup();
    g_memory = "alt\n";
    platform::Script_Answer("Answer_is_Yes", 0);
    EXPECT_EQ(Offer_Backup_Recovery(), 0);
    // Still the value from SetUp: after a no the loader is not called. The result is 0 as after a
    // yes, so the caller cannot tell the two answers apart by it.
    EXPECT_EQ(g_loaded, "-");
    EXPECT_EQ(Questions(), 1u);
    EXPECT_FALSE(Exists(Bak()));
}

TEST_F(DataBackup, AFailedLoadKeepsTheTemporaryAndCalculationBackups) {
    g_memory = "ungesichert\n";
    Save_Backup();
    Save_Calc_Backup();
    g_memory = "alt\n";
    g_load_result = 3;
    platform::Script_Answer("Answer_is_Yes", 1);
    EXPECT_EQ(Offer_Backup_Recovery(), 1);
    const auto shown = platform::Recorded_Calls_Of("PrintMessage");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].args.at(0).find("Datensatz der temporären Sicherung nicht lesbar!"_ct), std::string::npos);
    EXPECT_TRUE(Exists(Bak()));
    EXPECT_EQ(j7test::Read_File(Bak()), "ungesichert\n");
    EXPECT_TRUE(Exists(Clc()));
    EXPECT_FALSE(Exists(Cmp()));
}

// Switching backups off lasts for the process: the check runs in a child process.
TEST_F(DataBackup, SwitchedOffEverythingFailsButTheQuestionIsAsked) {
    // Saved while backups are still on, so that the child finds a .bak to refuse. Even a file
    // compared with itself must then count as different.
    g_memory = "ungesichert\n";
    Save_Backup();
    EXPECT_EXIT(
        {
            Backup_Off();
            platform::Script_Answer("Answer_is_Yes", 1);
            const bool ok = Save_Backup() == 1 && Open_Backup() == nullptr && Data_Differs_From_Backup() == 1 &&
                            Files_Differ(Bak().c_str(), Bak().c_str()) == 1 &&
                            Offer_Backup_Recovery() == 1 &&  // cannot be opened while switched off
                            Exists(Bak());
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
