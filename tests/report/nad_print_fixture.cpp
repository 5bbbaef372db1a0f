/*
 * Sets up an annex store in a temporary folder and checks prints against golden files and for
 * stray bytes. The environment values are set first, then the folders are created, the annex and
 * rule files written, the annex made current and the application selected; each step relies on the
 * ones before. An ASSERT that fails in a helper leaves just that helper, so the constructor
 * carries on after it.
 */
#include "nad_print_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

#include "nad_file.h"
#include "nad_fixed_annexes.h"
#include "nad_list.h"

namespace nadprint {

namespace fs = std::filesystem;

namespace {

void Write_Fixed_Annex(const std::string& data, int which) {
    NAD_PARAMETER_SET set{};
    ASSERT_EQ(NAD_Fixed_Annex_Set(which, &set), 1);
    const std::string path = data + "/NAD/" + NAD_Fixed_Annex_File(which) + ".NAD";
    // fopen creates no folders, so data/NAD must exist by now.
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr) << path;
    NAD_Write_File(f, &set);
    // Buffered output may reach the disk only at fclose, so a failed write can show up here first.
    ASSERT_EQ(std::fclose(f), 0);
}

std::string Application_Text(int application) { return std::to_string(application); }

// A function of its own because the ASSERT macros return from the enclosing function, which a
// constructor does not allow.
void Make_Current(const char* annex_name) {
    NAD_Set_Current_By_Name(annex_name);
    ASSERT_STREQ(NAD_Current_Name(), annex_name);
}

void Write_Rule_File(const std::string& folder, int number, const std::string& body) {
    char name[32];
    // Pads to four digits: application 94 gives "/APP0094.DEF". The leading slash joins the name
    // to the folder.
    std::snprintf(name, sizeof name, "/APP%04d.DEF", number);
    ASSERT_TRUE(j7test::Write_File(folder + name, body));
}

} // namespace

// The members are built in the order of their declaration, so root_ exists before the paths are
// taken from it. They die in reverse order: the environment values first, then the folder, and the
// store state last.
AnnexEnvironment::AnnexEnvironment(const char* annex, int application, const std::string& rule_file)
    : exec_env_("EXEC", root_.file("exec").c_str()),
      data_env_("DATA", root_.file("data").c_str()),
      zudo_env_("ZUDO", root_.file("zudo").c_str()),
      verbose_env_("J7_NAD_VERBOSE", nullptr),
      app_env_("RMX_APPLICATION_NUMBER", application ? Application_Text(application).c_str() : nullptr) {
    fs::create_directories(root_.file("exec/Programme"));
    fs::create_directories(root_.file("data/NAD"));
    fs::create_directories(root_.file("zudo"));
    Write_Fixed_Annex(root_.file("data"), NAD_FIXED_STANDARD);
    Write_Fixed_Annex(root_.file("data"), NAD_FIXED_DEUTSCHLAND);
    if (application) Write_Rule_File(root_.file("exec/Programme"), application, rule_file);
    Make_Current(annex);
    // The store scans the rule files once per process; the entry is selected directly.
    if (application) Select_From_Rule_File(application, rule_file);
}

void AnnexEnvironment::Select_From_Rule_File(int application, const std::string& rule_file) {
    std::istringstream in(rule_file);
    std::string keyword;
    int nads = 0;
    in >> keyword >> nads;
    ASSERT_EQ(keyword, "#NADS");
    // A positive count selects the entry without details, and the tokens after it are not read.
    if (nads > 0) {
        j7test::Select_Application(application, false);
        return;
    }
    // A token longer than one character, or "1", is the rule string of its part.
    std::vector<std::pair<int, const char*>> rules;
    // The tokens "0 11 1" give no rule for part 0, "11" for part 1 and "1" for part 2. The
    // pointers refer to the strings in the member rules_ and so stay valid after this function
    // returns. The bound is tested before the read, which keeps an eleventh token out of the
    // array.
    for (int part = 0; part < NAD_APP_PARTS && in >> rules_[part]; ++part)
        if (rules_[part].size() > 1 || rules_[part] == "1") rules.emplace_back(part, rules_[part].c_str());
    j7test::Select_Application(application, true, rules);
}

void Expect_Golden(const std::string& actual, const std::string& name) {
    const std::string path = std::string(J7_TEST_DATA_DIR) + "/nad_print/" + name;
    // Any value counts, even an empty one, and the comparison is then skipped.
    if (std::getenv("J7_WRITE_GOLDEN")) {
        ASSERT_TRUE(j7test::Write_File(path, actual)) << path;
        return;
    }
    const std::string golden = j7test::Read_File(path);
    // Empty content counts as a missing file, so a print that writes nothing cannot be held by a
    // golden file.
    ASSERT_FALSE(golden.empty()) << "no golden file " << path;
    EXPECT_EQ(actual, golden) << "differs from " << path;
}

void Expect_Core_Text(const std::string& printed) {
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty text. The last
    // byte has no follower and is not examined.
    for (std::size_t i = 0; i + 1 < printed.size(); ++i) {
        // Where char is signed, a byte such as 0xC3 is negative and would not equal the constants
        // below.
        const unsigned char c = static_cast<unsigned char>(printed[i]);
        const char next = printed[i + 1];
        // Lead bytes of the UTF-8 forms of German letters, Greek letters (0xCE, 0xCF)
        // and symbols; 0xCE is also the inline code, which one of its letters follows.
        if (c == 0xC3 || c == 0xCF || c == 0xE2 || c == 0xEF)
            ADD_FAILURE() << "byte " << std::hex << int(c) << " at " << std::dec << i;
        // A γ in UTF-8 is 0xCE 0xB3; 0xB3 is none of the four letters, so it is reported.
        if (c == 0xCE && next != '\\' && next != '/' && next != 'r' && next != 'H')
            ADD_FAILURE() << "inline code 0xCE " << int(static_cast<unsigned char>(next)) << " at " << i;
    }
}

} // namespace nadprint
