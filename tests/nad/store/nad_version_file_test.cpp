/*
 * Checks the version text that Read_Version_File takes from the VERSION file of a folder below
 * EXEC. Each case writes such a file into a temporary folder, points EXEC at it and compares the
 * result. The cases fix one rule: the first line is the text, and the two characters after the
 * last usable "<" in the later lines replace its last two.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nad_version_file.h"
#include "test_support.h"

namespace {

struct VersionCase {
    const char* label;
    std::string file;      // content of VERSION
    const char* expected;  // version text
};

class ReadVersionFile : public ::testing::TestWithParam<VersionCase> {};

TEST_P(ReadVersionFile, GivesThePatchedVersionText) {
    j7test::TempDir exec;
    std::filesystem::create_directories(exec.file("J7FRM"));
    ASSERT_TRUE(j7test::Write_File(exec.file("J7FRM/VERSION"), GetParam().file));
    j7test::ScopedEnv env("EXEC", exec.path().c_str());
    const char* v = Read_Version_File("J7FRM");
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v, GetParam().expected);
}

// With "4.0.00\r\n<12\r\n" the CR has to go first: replacing the last two of seven characters
// would give "4.0.012". A text needs at least two characters to be patched, so "ab" becomes "12"
// and "4" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadVersionFile,
    ::testing::Values(
        VersionCase{"plain", "4.0.00\n", "4.0.00"},
        VersionCase{"patch_rule", "4.0.00\nPatch <12 vom Mai\n", "4.0.12"},
        VersionCase{"last_marker_wins", "4.0.00\n<07\nx <12 y <34\n", "4.0.34"},
        VersionCase{"marker_at_line_end_ignored", "4.0.00\n<3\n<\n", "4.0.00"},
        VersionCase{"crlf", "4.0.00\r\n<12\r\n", "4.0.12"},
        VersionCase{"no_line_feed", "4.0.00", "4.0.00"},
        VersionCase{"empty_file", "", ""},
        VersionCase{"short_text_ignores_markers", "4\n<12\n", "4"},
        VersionCase{"empty_first_line", "\n<12\n", ""},
        VersionCase{"two_characters", "ab\n<12\n", "12"}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.label); });

TEST(ReadVersionFileMissing, NullWithoutExecOrFile) {
    j7test::TempDir exec;
    {
        j7test::ScopedEnv env("EXEC", nullptr);
        EXPECT_EQ(Read_Version_File("J7FRM"), nullptr);
    }
    j7test::ScopedEnv env("EXEC", exec.path().c_str());
    EXPECT_EQ(Read_Version_File("J7FRM"), nullptr);
    EXPECT_EQ(Read_Version_File(nullptr), nullptr);
}

TEST(ReadVersionFileLong, OverlongFirstLineIsCutAt255) {
    j7test::TempDir exec;
    std::filesystem::create_directories(exec.file("P"));
    const std::string longline(300, '9');
    ASSERT_TRUE(j7test::Write_File(exec.file("P/VERSION"), longline + "\n<12\n"));
    j7test::ScopedEnv env("EXEC", exec.path().c_str());
    const char* v = Read_Version_File("P");
    ASSERT_NE(v, nullptr);
    // The cut to 255 comes before the patch: 255 - 2 = 253 nines stay and "12" takes the last two
    // places.
    EXPECT_EQ(std::string(v), std::string(253, '9') + "12");
}

} // namespace
