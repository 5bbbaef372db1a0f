#include "nad_print_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr) << path;
    NAD_Write_File(f, &set);
    ASSERT_EQ(std::fclose(f), 0);
}

std::string Application_Text(int application) { return std::to_string(application); }

void Make_Current(const char* annex_name) {
    NAD_Set_Current_By_Name(annex_name);
    ASSERT_STREQ(NAD_Current_Name(), annex_name);
}

void Write_Rule_File(const std::string& folder, int number, const std::string& body) {
    char name[32];
    std::snprintf(name, sizeof name, "/APP%04d.DEF", number);
    ASSERT_TRUE(j7test::Write_File(folder + name, body));
}

} // namespace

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
}

void Expect_Golden(const std::string& actual, const std::string& name) {
    const std::string path = std::string(J7_TEST_DATA_DIR) + "/nad_print/" + name;
    if (std::getenv("J7_WRITE_GOLDEN")) {
        ASSERT_TRUE(j7test::Write_File(path, actual)) << path;
        return;
    }
    const std::string golden = j7test::Read_File(path);
    ASSERT_FALSE(golden.empty()) << "no golden file " << path;
    EXPECT_EQ(actual, golden) << "differs from " << path;
}

} // namespace nadprint
