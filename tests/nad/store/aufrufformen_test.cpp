// The store's list, file and application operations called in the plain form their
// callers write: no arguments, a name, a file number, an open file, null where nothing
// is given. A call that no longer compiles in this form, or changes its meaning, shows
// here.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "nad_activ_nadname.h"
#include "nad_application.h"
#include "nad_ec1.h"
#include "nad_ec1_values.h"
#include "nad_file.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "nad_parts_in_use.h"
#include "nad_user_folder.h"
#include "nad_version_file.h"
#include "store_folders.h"
#include "test_support.h"

TEST(NadStoreAufrufformen, ListAndCurrentAnnex) {
    nadstore::StoreFolders folders;
    folders.Write_Fixed_Annex("Deutschland", *nadstore::Named_Set(18, "Deutschland", 1));
    Safeguard_Proper_Version();
    NAD_Scan_Application_Files();
    NAD_Build_List();
    EXPECT_EQ(NAD_Set_Current(), 1);
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_EQ(NAD_Current_Set()->national, 1);
    NAD_Set_Current_By_Name("lokale Definitionen");
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    NAD_Set_Current_By_Name(nullptr);
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");

    // Without application rules: no application, so every row applies in detail; no
    // part is in use.
    EXPECT_EQ(NAD_Select_Application(), 0);
    EXPECT_EQ(NAD_Rules_Detailed(), 1);
    EXPECT_EQ(NAD_Rule_Applies(2, 1), 1);
    EXPECT_EQ(NAD_Uses_EC2(), 0);
    EXPECT_EQ(NAD_Uses_EC3(), 0);
    EXPECT_EQ(NAD_Uses_EC5(), 0);
    EXPECT_EQ(NAD_Uses_EC6(), 0);
    EXPECT_EQ(NAD_Uses_EC9(), 0);
    EXPECT_EQ(NAD_Uses_988_999(), 0);
    EXPECT_EQ(Read_Version_File("NAD-Lux"), nullptr);
}

TEST(NadStoreAufrufformen, FilesAndTheInputFileBlock) {
    nadstore::StoreFolders folders;
    folders.user_folder();
    j7test::TempDir dir;
    auto set = nadstore::Named_Set(5, "Testland", 1);

    FILE* f = std::fopen(dir.file("a.NAD").c_str(), "w+");
    ASSERT_NE(f, nullptr);
    NAD_Write_File(f, set.get());
    std::rewind(f);
    auto gelesen = nadstore::Default_Set();
    EXPECT_EQ(NAD_Read_File(f, gelesen.get()), 1);
    std::fclose(f);
    EXPECT_STREQ(gelesen->name, "Testland");

    EXPECT_EQ(NAD_Write_User_File(1, set.get()), 1);
    auto geladen = nadstore::Default_Set();
    EXPECT_EQ(NAD_Load(1, nullptr, geladen.get()), 1);
    EXPECT_EQ(geladen->user_annex, 1);
    EXPECT_EQ(NAD_Write_User_File(1, nullptr), 1);
    EXPECT_EQ(NAD_Load(1, nullptr, geladen.get()), 0);
    EXPECT_EQ(NAD_Load(0, "Standard", geladen.get()), 0);  // no fixed annex file here

    EXPECT_EQ(NAD_Export_Current(dir.file("export").c_str()), 0);
    EXPECT_FALSE(j7test::Read_File(dir.file("export_EC2.NAD")).empty());

    FILE* inp = std::fopen(dir.file("pos.inp").c_str(), "w+");
    ASSERT_NE(inp, nullptr);
    EXPECT_GT(Write_Activ_NADName(inp), 0);
    std::rewind(inp);
    Read_Activ_NADName(inp);
    std::fclose(inp);
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
}

TEST(NadStoreAufrufformen, WindAndSnowValueFiles) {
    nadstore::StoreFolders folders;
    NAD_EC1_TABLES t{};
    EXPECT_EQ(Read_NAD_EC1_Definitions(&t), 0);  // no definitions file
    Write_NAD_EC1_User_File(0, "Testland", &t);
    Write_NAD_EC1_User_File(1, "Anderland", &t);
    (void)Load_NAD_EC1_Values(1, "Testland", &t);
    (void)Load_NAD_EC1_Values(0, "EC-Standardparameter", &t);
    j7test::TempDir dir;
    EXPECT_EQ(Read_NAD_EC1_Values_File(dir.file("fehlt.val").c_str(), "Testland", &t), 0);
    Free_NAD_EC1_Tables(&t);
}
