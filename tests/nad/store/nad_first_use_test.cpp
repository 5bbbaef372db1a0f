// The store's start-up: whatever operation comes first prepares it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "nad_fixed_annexes.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "store_folders.h"

using nadstore::Stdout_Of;

TEST(NadFirstUse, WithoutFoldersTheFirstEc5GivesTheDefaultsOfDeutschland) {
    nadstore::NoFolders none;
    NAD_EC5_PARAMS* ec5 = nullptr;
    const std::string out = Stdout_Of([&] { ec5 = NAD_Get_EC5(); });
    EXPECT_EQ(out, "Safeguard_Proper_Version: ERROR 1\n");
    ASSERT_NE(ec5, nullptr);

    NAD_EC5_PARAMS defaults;
    std::memset(&defaults, 0, sizeof defaults);
    Init_NAD_EC5_Parameter(&defaults);
    EXPECT_EQ(std::memcmp(ec5, &defaults, sizeof defaults), 0);
    // No DATA folder: the annex file cannot be read, the set keeps the reset header
    // while "Deutschland" is the current name.
    EXPECT_STREQ(NAD_Current_Set()->name, "EC-Standard");
    EXPECT_EQ(NAD_Current_Set()->flag_index, NAD_FLAG_EC_STANDARD);
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_EQ(NAD_List_Current_Flag(), NAD_FLAG_DEUTSCHLAND);
    EXPECT_EQ(NAD_List_Count(), 2);

    // Later calls read nothing and say nothing.
    EXPECT_EQ(Stdout_Of([&] { EXPECT_EQ(NAD_Get_EC5(), ec5); }), "");
}

TEST(NadFirstUse, FirstAccessLoadsTheShippedDeutschland) {
    nadstore::StoreFolders folders;
    std::filesystem::copy_file(J7_SOURCE_DIR "/data/rmxdata/NAD/Deutschland.NAD",
                               folders.data() + "/NAD/Deutschland.NAD");
    std::string out = Stdout_Of([] { NAD_Get_EC3(); });
    EXPECT_EQ(out, ""); // the user folder is set up silently
    EXPECT_TRUE(std::filesystem::is_directory(folders.user_folder(false)));

    const NAD_PARAMETER_SET* set = NAD_Current_Set();
    EXPECT_STREQ(set->name, "Deutschland");
    EXPECT_EQ(set->flag_index, NAD_FLAG_DEUTSCHLAND);
    EXPECT_EQ(set->national, 1);
    EXPECT_EQ(set->user_annex, 0);
    EXPECT_EQ(NAD_National_Rules(), 1);
    EXPECT_EQ(NAD_Get_EC5()->national, 1);
    EXPECT_EQ(NAD_Get_EC5()->kcr_rule, 2);
    EXPECT_EQ(NAD_Get_EC3()->national, 1);
    EXPECT_EQ(NAD_Get_EC6()->national, 1);
    EXPECT_EQ(NAD_Get_EC9()->national, 1);
    EXPECT_EQ(NAD_Get_EC2()->national, 1);
}

TEST(NadFirstUse, AnAddressTakenBeforeAChangeOfAnnexSeesTheNewAnnex) {
    nadstore::StoreFolders folders;
    auto standard = nadstore::Named_Set(NAD_FLAG_EC_STANDARD, "EC-Standardparameter", 0);
    standard->ec5.gamma_M_connections = 1.25;
    folders.Write_Fixed_Annex("Standard", *standard);
    auto deutschland = nadstore::Named_Set(NAD_FLAG_DEUTSCHLAND, "Deutschland", 1);
    deutschland->ec5.gamma_M_connections = 1.35;
    folders.Write_Fixed_Annex("Deutschland", *deutschland);

    const NAD_EC5_PARAMS* ec5 = NAD_Get_EC5();
    EXPECT_EQ(ec5->gamma_M_connections, 1.35);
    NAD_Set_Current_By_Name("EC-Standardparameter");
    EXPECT_EQ(ec5->gamma_M_connections, 1.25);
    EXPECT_EQ(ec5->national, 0);
    EXPECT_EQ(ec5, NAD_Get_EC5());
}

TEST(NadFirstUse, TheLogSwitchShowsThePreparation) {
    nadstore::NoFolders none;
    j7test::ScopedEnv verbose("J7_NAD_VERBOSE", "1");
    const std::string out = Stdout_Of([] { NAD_Current_Name(); });
    EXPECT_EQ(out, "Safeguard_Proper_Version: ERROR 1\n\nSET: Preparing Deutschland ...\n");
}

TEST(NadFirstUse, ANameFromTheListBuildAloneGivesTheDefaultsWithoutAFile) {
    // The list build supplies "Deutschland" as the current name; an accessor after it
    // finds a name but an unprepared set and gives it the defaults (no file is read).
    nadstore::StoreFolders folders;
    auto deutschland = nadstore::Named_Set(NAD_FLAG_DEUTSCHLAND, "Deutschland", 1);
    folders.Write_Fixed_Annex("Deutschland", *deutschland);
    NAD_Build_List();
    ASSERT_STREQ(NAD_Current_Name_If_Set(), "Deutschland");
    EXPECT_EQ(NAD_Set_Is_Prepared(), 0);
    EXPECT_EQ(NAD_Get_EC5()->national, 0);
    EXPECT_STREQ(NAD_Current_Set()->name, "EC-Standard");
}
