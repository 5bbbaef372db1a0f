// Resets of the one parameter set: the wind and snow table definitions are read by the
// first reset only; every later reset sets the default values alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "nad_parameter_set.h"
#include "store_folders.h"

namespace {

std::string File_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(NadResetDefaults, TheEc1DefinitionsAreReadOnceHoweverManyResetsFollow) {
    nadstore::StoreFolders folders;
    const std::string shipped = File_Text(J7_SOURCE_DIR "/data/rmxdata/NAD/WUSL-Tabs.def");
    ASSERT_NE(shipped.find("\nWindzonen\n"), std::string::npos);
    folders.Write("data/NAD/WUSL-Tabs.def", shipped);

    // The first access prepares the set; its reset reads the definitions.
    NAD_EC1_TABLES* ec1 = NAD_Get_EC1();
    ASSERT_NE(ec1->tables[0], nullptr);
    EXPECT_STREQ(ec1->tables[0]->title, "Windzonen");

    // Definitions that a second read would take: table 1 renamed, table 2 left out.
    std::string changed = shipped;
    changed.replace(changed.find("\nWindzonen\n"), 11, "\nGeaendert\n");
    changed.erase(changed.find("#TAB2"), changed.find("#TAB3") - changed.find("#TAB2"));
    folders.Write("data/NAD/WUSL-Tabs.def", changed);

    NAD_Reset_Defaults();
    NAD_Reset_Defaults();
    EXPECT_EQ(NAD_Get_EC1(), ec1);
    ASSERT_NE(ec1->tables[0], nullptr);
    EXPECT_STREQ(ec1->tables[0]->title, "Windzonen");
    EXPECT_NE(ec1->tables[1], nullptr);
    // The reset still sets the header and the mode words.
    EXPECT_STREQ(NAD_Current_Set()->name, "EC-Standard");
    EXPECT_EQ(ec1->psi_mode, 2);
    EXPECT_EQ(ec1->psi_mode_wind, 2);
}
