// Application rule files in the first-level folders of EXEC.
#include <gtest/gtest.h>

#include <string>

#include "nad_application.h"
#include "nad_parameter_set.h"
#include "store_folders.h"
#include "test_support.h"

namespace {

const NAD_APP_TABLE& Table() { return *NAD_Application_Table(); }

// Looks the entry up by the number from its file name, because the tests assume no order among the
// scanned entries. Null means the scan made no entry for that number, so callers assert on it
// before reading fields.
const NAD_APP_ENTRY* Entry_Of(int number) {
    for (int i = 0; i < Table().count; ++i)
        if (Table().entries[i].number == number) return &Table().entries[i];
    return nullptr;
}

// SetUp only writes the rule files: two valid ones and several that must yield no entry. Each test
// triggers the scan itself, directly or through an accessor, and then checks the shared table.
class NadApplication : public ::testing::Test {
protected:
    void SetUp() override {
        // With -1 after "#NADS", ten tokens follow, one for each part from 0 to 9, and they may
        // run over a line end. Each token is a rule string whose characters stand for rows.
        folders.Write("exec/Statik/APP0115.DEF",
                      "Regeln\n#NADS -1\n 0 1 11\n 101 0 10 0 0 0 0\n"
                      "#NAME\n \xAEStatik Holz\xAF\n#SERVICE\n\xAEPosition\xAF\n");
        // A positive "#NADS" value is itself the part mask, and no tokens follow. Without "#NAME"
        // the entry is named after its folder.
        folders.Write("exec/Bemessung/APP0044.DEF", "#NADS 44\n#GROUP\n\xAEnicht dies\xAF\n\xAE" "Gruppe\xAF\n");
        // Skipped: no number, number 0, negative number, "#NADS" 0, no "#NADS".
        folders.Write("exec/Bemessung/APPX.DEF", "#NADS 1\n");
        folders.Write("exec/Bemessung/APP0000.DEF", "#NADS 1\n");
        folders.Write("exec/Bemessung/APP-12.DEF", "#NADS 1\n");
        folders.Write("exec/Zwei/APP0007.DEF", "#NADS 0\n");
        folders.Write("exec/Zwei/APP0008.DEF", "#NAME\n\xAEOhne\xAF\n");
        // Not a rule file at all.
        folders.Write("exec/Zwei/README.TXT", "#NADS 5\n");
    }
    nadstore::StoreFolders folders;
};

} // namespace

TEST_F(NadApplication, RuleFilesGiveTheirEntriesAndOthersAreSkipped) {
    NAD_Scan_Application_Files();
    ASSERT_EQ(Table().count, 2);
    const NAD_APP_ENTRY* detailed = Entry_Of(115);
    ASSERT_NE(detailed, nullptr);
    EXPECT_STREQ(detailed->name, "STATIK HOLZ");
    EXPECT_STREQ(detailed->service, "Position");
    // Tokens 0, 1, 11, 101, 0, 10, 0, 0, 0, 0: parts 1, 2, 3 and 5.
    EXPECT_EQ(detailed->part_mask, (1 << 1) | (1 << 2) | (1 << 3) | (1 << 5));
    EXPECT_EQ(detailed->detailed, 1);
    // A token "0" is stored as a null pointer, not as the string "0", so part 0 and part 4 have no
    // rules, while "10" for part 5 is kept whole.
    const char* expected_rules[NAD_APP_PARTS] = {nullptr, "1", "11", "101", nullptr, "10", nullptr, nullptr, nullptr, nullptr};
    for (int part = 0; part < NAD_APP_PARTS; ++part) {
        if (expected_rules[part]) EXPECT_STREQ(detailed->rules[part], expected_rules[part]) << part;
        else EXPECT_EQ(detailed->rules[part], nullptr) << part;
    }

    const NAD_APP_ENTRY* simple = Entry_Of(44);
    ASSERT_NE(simple, nullptr);
    EXPECT_STREQ(simple->name, "BEMESSUNG"); // the folder name, in upper case
    EXPECT_STREQ(simple->service, "Gruppe"); // the line after "#GROUP" is skipped
    // 44 is 4 + 8 + 32, so bits 2, 3 and 5 are set.
    EXPECT_EQ(simple->part_mask, 44);
    EXPECT_EQ(simple->detailed, 0);
}

TEST_F(NadApplication, TheRulesOfTheCurrentApplicationDecideWhichRowsApply) {
    j7test::ScopedEnv number("RMX_APPLICATION_NUMBER", "115");
    NAD_Scan_Application_Files();
    EXPECT_EQ(NAD_Select_Application(), 115);
    EXPECT_EQ(Table().selected, 1);
    EXPECT_EQ(Table().no_rules, 0);
    // Selecting copies the entry's mask into the table: 2 + 4 + 8 + 32 = 46 for parts 1, 2, 3 and
    // 5.
    EXPECT_EQ(Table().part_mask, 46);
    EXPECT_EQ(NAD_Rules_Detailed(), 1);

    struct Row { unsigned part; int row; int applies; };
    // The row is a zero-based position in the part's rule string, and '1' there makes it apply.
    const Row rows[] = {
        {3, 1, 0},  // "101": the middle row does not apply
        {3, 0, 1}, {3, 2, 1}, {3, 3, 0},  // beyond the rule string: no
        {2, 1, 1},  // "11"
        {1, 0, 1}, {1, 1, 0},  // a stored "1" makes the first row apply and no other
        {5, 1, 0},  // "10"
        {0, 7, 1},  // no rule string for part 0: every row
        {10, 0, 1}, // no such part
        {3, -1, 0}, // a negative row lies outside the string
    };
    for (const Row& r : rows) EXPECT_EQ(NAD_Rule_Applies(r.part, r.row), r.applies) << r.part << "/" << r.row;
}

TEST_F(NadApplication, AnApplicationWithoutRuleStringsIsNotDetailed) {
    j7test::ScopedEnv number("RMX_APPLICATION_NUMBER", "44");
    NAD_Get_EC5(); // the accessors scan
    EXPECT_EQ(NAD_Select_Application(), 44);
    EXPECT_EQ(NAD_Rules_Detailed(), 0);
    // The same part and row give 0 under application 115, whose string "101" has '0' at position
    // 1.
    EXPECT_EQ(NAD_Rule_Applies(3, 1), 1);
    EXPECT_EQ(Table().part_mask, 44);
}

TEST_F(NadApplication, WithoutAnEntryForTheCurrentNumberEveryRowApplies) {
    j7test::ScopedEnv number("RMX_APPLICATION_NUMBER", "116");
    NAD_Scan_Application_Files();
    EXPECT_EQ(NAD_Select_Application(), 0);
    // Detailed is reported here although no entry was selected, unlike for application 44, so this
    // value alone doesn't prove that rule strings exist.
    EXPECT_EQ(NAD_Rules_Detailed(), 1);
    EXPECT_EQ(NAD_Rule_Applies(3, 1), 1);
    EXPECT_EQ(Table().selected, 0);
    EXPECT_EQ(Table().part_mask, NAD_APP_DEFAULT_PART_MASK);
    EXPECT_EQ(Table().no_rules, 1);
}

TEST_F(NadApplication, TheScanRunsOncePerProcess) {
    NAD_Scan_Application_Files();
    folders.Write("exec/Neu/APP0200.DEF", "#NADS 1\n");
    NAD_Scan_Application_Files();
    // A second pass over the folders would have found APP0200.DEF and raised the count to 3.
    EXPECT_EQ(Table().count, 2);
    EXPECT_EQ(Entry_Of(200), nullptr);
}

TEST(NadApplicationRetry, AScanWithoutFoldersIsTriedAgain) {
    nadstore::StoreFolders folders;
    {
        // The inner block limits the missing EXEC to the first scan; the variable is back before
        // the second.
        j7test::ScopedEnv no_exec("EXEC", nullptr);
        NAD_Scan_Application_Files();
    }
    NAD_Scan_Application_Files(); // EXEC is there, but holds no folder yet
    folders.Write("exec/Spaet/APP0301.DEF", "#NADS 3\n");
    j7test::ScopedEnv number("RMX_APPLICATION_NUMBER", "301");
    NAD_Scan_Application_Files();
    // Neither earlier scan found a folder, so neither counted as the one completed scan, and the
    // third still reads the new file.
    ASSERT_EQ(Table().count, 1);
    EXPECT_EQ(NAD_Select_Application(), 301);
}
