// File services: copy, search by pattern, temporary files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "file_services.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Gathers a whole search result and ends the search. The find-first call has already delivered one
// name, so that name is passed in as first and DOSFindNext supplies the rest until it returns 0.
// The handle is closed here, so callers must not use it afterwards.
std::vector<std::string> All_Names(int handle, const char* first) {
    std::vector<std::string> names{first};
    char name[64];
    while (DOSFindNext(handle, name, sizeof name)) names.emplace_back(name);
    DOSFindClose(handle);
    return names;
}

} // namespace

TEST(FileServices, CopyReplacesOrRespectsAnExistingTarget) {
    j7test::TempDir dir;
    // The file is 100004 bytes long and ends in a distinct word, so a copy that stops early or
    // loses its tail fails the comparison below.
    ASSERT_TRUE(j7test::Write_File(dir.file("a.dat"), std::string(100000, 'x') + "Ende"));
    ASSERT_TRUE(j7test::Write_File(dir.file("b.dat"), "alt"));
    // RMXCopyFile returns 0 for failure and nonzero for success. A last argument of 1 refuses an
    // existing target and leaves its content alone; 0 replaces it.
    EXPECT_EQ(RMXCopyFile(dir.file("a.dat").c_str(), dir.file("b.dat").c_str(), 1), 0);
    EXPECT_EQ(j7test::Read_File(dir.file("b.dat")), "alt");
    EXPECT_NE(RMXCopyFile(dir.file("a.dat").c_str(), dir.file("b.dat").c_str(), 0), 0);
    EXPECT_EQ(j7test::Read_File(dir.file("b.dat")), j7test::Read_File(dir.file("a.dat")));
    EXPECT_EQ(RMXCopyFile(dir.file("fehlt.dat").c_str(), dir.file("c.dat").c_str(), 0), 0);
    EXPECT_FALSE(fs::exists(dir.file("c.dat")));
    // Only a.dat and b.dat may remain, so neither the refused copy nor the failed one has left an
    // extra file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2); // no copy left over
}

TEST(FileServices, CopyKeepsTheSourcePermissionsAndTakesBackslashes) {
    j7test::TempDir dir;
    ASSERT_TRUE(j7test::Write_File(dir.file("run.sh"), "#!/bin/sh\n"));
    // The mode is set explicitly because 0750 has execute bits that a newly written data file
    // would not normally get; finding it on the copy shows it came from the source.
    ASSERT_EQ(chmod(dir.file("run.sh").c_str(), 0750), 0);
    // On a POSIX system a backslash is an ordinary name character, so the stat of copy.sh inside
    // the folder succeeds only if the copy turned it into a separator.
    const std::string to = dir.path() + "\\copy.sh";
    ASSERT_NE(RMXCopyFile(dir.file("run.sh").c_str(), to.c_str(), 0), 0);
    struct stat st;
    ASSERT_EQ(stat(dir.file("copy.sh").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0750u);
}

TEST(FileServices, CopyIntoAMissingFolderFails) {
    j7test::TempDir dir;
    ASSERT_TRUE(j7test::Write_File(dir.file("a.dat"), "x"));
    EXPECT_EQ(RMXCopyFile(dir.file("a.dat").c_str(), dir.file("fehlt/b.dat").c_str(), 0), 0);
}

TEST(FileServices, FileSearchByPatternIgnoringCase) {
    j7test::TempDir dir;
    // For APP*.DEF the first three match, app0200.def only because case is ignored. APP.DEF.bak
    // contains the pattern's text but does not end with it.
    for (const char* n : {"APP0115.DEF", "app0200.def", "APPX.DEF", "readme.txt", "APP.DEF.bak"})
        ASSERT_TRUE(j7test::Write_File(dir.file(n), "x"));
    fs::create_directory(dir.file("APP9.DEF")); // a folder is not a file
    char name[64];
    const int h = DOSFindFirstFile((dir.path() + "\\APP*.DEF").c_str(), name, sizeof name);
    ASSERT_GE(h, 0);
    // Names come in byte order, not alphabetically without case: '0' sorts before 'X', and
    // capitals before small letters.
    EXPECT_EQ(All_Names(h, name), (std::vector<std::string>{"APP0115.DEF", "APPX.DEF", "app0200.def"}));
    // Each ? stands for one character here: 0115 and 0200 fill the four places, while APPX.DEF has
    // only one character after APP.
    const int q = DOSFindFirstFile((dir.path() + "/APP????.DEF").c_str(), name, sizeof name);
    ASSERT_GE(q, 0);
    EXPECT_EQ(All_Names(q, name), (std::vector<std::string>{"APP0115.DEF", "app0200.def"}));
    const int all = DOSFindFirstFile((dir.path() + "/*.*").c_str(), name, sizeof name);
    ASSERT_GE(all, 0);
    EXPECT_EQ(All_Names(all, name).size(), 5u);
    // No match and a missing folder both give -1; 0 counts as a valid handle, hence the checks for
    // >= 0.
    EXPECT_EQ(DOSFindFirstFile((dir.path() + "/*.xyz").c_str(), name, sizeof name), -1);
    EXPECT_EQ(DOSFindFirstFile((dir.path() + "/fehlt/*").c_str(), name, sizeof name), -1);
    EXPECT_EQ(DOSFindNext(12345, name, sizeof name), 0); // unknown handle
}

TEST(FileServices, FolderSearchAndShortNameBuffers) {
    j7test::TempDir dir;
    for (const char* n : {"J7-ZIRK", "j7-frm47", "data"}) fs::create_directory(dir.file(n));
    ASSERT_TRUE(j7test::Write_File(dir.file("J7-FILE"), "x"));
    char name[64];
    const int h = DOSFindFirstDirectory((dir.path() + "/*").c_str(), name, sizeof name);
    ASSERT_GE(h, 0);
    EXPECT_EQ(All_Names(h, name), (std::vector<std::string>{"J7-ZIRK", "data", "j7-frm47"}));
    char small[4];
    const int s = DOSFindFirstDirectory((dir.path() + "/J7*").c_str(), small, sizeof small);
    ASSERT_GE(s, 0);
    EXPECT_STREQ(small, "J7-"); // cut to the buffer
    // A cut name still counts as found: four bytes hold three characters and the terminating zero.
    EXPECT_EQ(DOSFindNext(s, small, sizeof small), 1);
    EXPECT_STREQ(small, "j7-");
    DOSFindClose(s);
    EXPECT_EQ(DOSFindNext(s, small, sizeof small), 0); // closed
}

TEST(FileServices, TempFilesAreFreshAndOpen) {
    j7test::TempDir dir;
    std::string a, b;
    const int fa = platform::Create_Temp_File(dir.path().c_str(), "RMX", ".TMP", &a);
    const int fb = platform::Create_Temp_File(dir.path().c_str(), "RMX", ".TMP", &b);
    ASSERT_GE(fa, 0);
    ASSERT_GE(fb, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(fs::path(a).parent_path(), fs::path(dir.path()));
    EXPECT_EQ(fs::path(a).extension(), ".TMP");
    // Writing through the descriptor and reading back by path shows that both mean the same file,
    // and that closing does not delete it.
    EXPECT_EQ(write(fa, "ab", 2), 2);
    close(fa);
    close(fb);
    EXPECT_EQ(j7test::Read_File(a), "ab");

    std::string c;
    FILE* f = platform::Open_Temp_Stream(dir.path().c_str(), "X", "", "w+", &c);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(fs::exists(c));
    std::fclose(f);
    // Starts non-empty so that the check below can tell a cleared name from an untouched one.
    std::string d = "alt";
    EXPECT_EQ(platform::Create_Temp_File(dir.file("fehlt").c_str(), "RMX", "", &d), -1);
    EXPECT_EQ(d, "");
}
