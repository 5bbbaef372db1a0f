// Set-up of the user annex folder and the first-run split of the collection file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core_charset.h"
#include "nad_ec0.h"
#include "nad_ec2_section.h"
#include "nad_file.h"
#include "nad_list.h"
#include "nad_user_folder.h"
#include "store_folders.h"
#include "test_support.h"

namespace {

using nadstore::Default_Set;
using nadstore::Stdout_Of;

std::unique_ptr<NAD_PARAMETER_SET> Load_User(int n) {
    auto set = Default_Set();
    EXPECT_EQ(NAD_Load(n, nullptr, set.get()), 1) << n;
    return set;
}

// An old collection file of three annexes. Each "#NAD" block holds the flag picture
// index and the name, the concrete values (not read here), then the steel and timber
// sub-blocks; block 2 has no timber sub-block, block 3 no steel sub-block.
std::string Collection_File(NAD_EC5_PARAMS* ec5_of_block_1, NAD_EC3_PARAMS* ec3_of_block_1) {
    Init_NAD_EC5_Parameter(ec5_of_block_1);
    ec5_of_block_1->gamma_M_connections = 1.35;
    ec5_of_block_1->na7 = 1;
    Init_NAD_EC3_Parameter(ec3_of_block_1);
    ec3_of_block_1->ec3_1.gamma_M1 = 1.15;
    const std::string ec5 = nadstore::Written([&](FILE* f) { Write_NAD_EC5_Parameter(f, ec5_of_block_1); });
    const std::string ec3_blocks = nadstore::Written([&](FILE* f) { Write_NAD_EC3_Parameter(f, ec3_of_block_1); });
    NAD_EC5_PARAMS ec5_block_3;
    Init_NAD_EC5_Parameter(&ec5_block_3);
    ec5_block_3.gamma_M_glulam = 1.25;
    const std::string ec5_3 = nadstore::Written([&](FILE* f) { Write_NAD_EC5_Parameter(f, &ec5_block_3); });
    return std::string("Sammlung nationaler Anhaenge\n#NAD\n 3 \xAE") + "Österreich"_ct +
           "\xAF\n 20\n 1.5 1.5 1.5 1.2\n"
           " EC3 Parameter\n 1\n" + ec3_blocks +
           " EC5 Parameter\n" + ec5 +
           " Lastfaktoren\n 1.35 1.5\n"
           "#NAD\n 5 \xAE" + std::string(35, 'X') + "\xAF\n 20\n"
           " Lastfaktoren\n 1.35 1.5\n"
           "#NAD\n 6 \xAE" "Dritter\xAF\n"
           " EC5 Parameter\n" + ec5_3;
}

} // namespace

TEST(NadUserFolder, WithoutZudoTheSetUpReportsError1) {
    nadstore::NoFolders none;
    EXPECT_EQ(Stdout_Of(Safeguard_Proper_Version), "Safeguard_Proper_Version: ERROR 1\n");
}

TEST(NadUserFolder, AFolderThatCannotBeCreatedReportsError2AndTheListStaysFixed) {
    nadstore::StoreFolders folders;
    j7test::ScopedEnv zudo("ZUDO", (folders.root() + "/missing/parent").c_str());
    EXPECT_EQ(Stdout_Of(Safeguard_Proper_Version), "Safeguard_Proper_Version: ERROR 2\n");
    EXPECT_EQ(Stdout_Of(NAD_Build_List), "Safeguard_Proper_Version: ERROR 2\n");
    EXPECT_EQ(NAD_List_Count(), 2);
}

TEST(NadUserFolder, TheFirstRunSplitsTheCollectionIntoNumberedUserAnnexes) {
    nadstore::StoreFolders folders;
    NAD_EC5_PARAMS ec5_1;
    NAD_EC3_PARAMS ec3_1;
    folders.Write("zudo/NADs-EC2.DEF", Collection_File(&ec5_1, &ec3_1));
    EXPECT_EQ(Stdout_Of(Safeguard_Proper_Version), "");

    const std::string nads = folders.user_folder(false);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(std::filesystem::exists(nads + "/" + std::to_string(n) + ".NAD")) << n;
    EXPECT_FALSE(std::filesystem::exists(nads + "/4.NAD"));
    EXPECT_TRUE(std::filesystem::exists(folders.zudo() + "/NADs-EC2.DEF")); // stays in place

    NAD_EC5_PARAMS ec5_defaults;
    Init_NAD_EC5_Parameter(&ec5_defaults);
    NAD_EC6_PARAMS ec6_defaults;
    Init_NAD_EC6_Parameter(&ec6_defaults);
    NAD_EC9_PARAMS ec9_defaults;
    Init_NAD_EC9_Parameter(&ec9_defaults);

    auto a1 = Load_User(1);
    EXPECT_EQ(a1->flag_index, 3);
    EXPECT_STREQ(a1->name, "Österreich"_ct);
    EXPECT_EQ(a1->national, 0);
    EXPECT_EQ(a1->ec5.gamma_M_connections, 1.35);
    EXPECT_EQ(a1->ec5.na7, 1);
    EXPECT_EQ(a1->ec3.ec3_1.gamma_M1, 1.15);
    EXPECT_EQ(Compare_NAD_EC3_8_Parameter(&a1->ec3.ec3_8, &ec3_1.ec3_8), 0);

    auto a2 = Load_User(2);
    EXPECT_EQ(a2->flag_index, 5);
    EXPECT_EQ(std::string(a2->name), std::string(27, 'X'));
    ec5_defaults.national = a2->ec5.national;
    EXPECT_EQ(Compare_NAD_EC5_Parameter(&a2->ec5, &ec5_defaults), 0); // no timber sub-block: defaults
    EXPECT_EQ(a2->ec5.gamma_M_connections, 1.3);

    auto a3 = Load_User(3);
    EXPECT_STREQ(a3->name, "Dritter");
    EXPECT_EQ(a3->ec5.gamma_M_glulam, 1.25);

    for (const auto* a : {a1.get(), a2.get(), a3.get()}) {
        EXPECT_EQ(Is_Equal_NAD_EC6_Parameter(&a->ec6, &ec6_defaults), 1);
        EXPECT_EQ(Is_Equal_NAD_EC9_Parameter(&a->ec9, &ec9_defaults), 1);
    }

    // The split annexes are the user entries of the list.
    NAD_Build_List();
    ASSERT_EQ(NAD_List_Count(), 5);
    EXPECT_STREQ(NAD_List_Name(2), "Österreich"_ct);
    EXPECT_EQ(NAD_List_Flag(4), 6);
}

// The concrete body stands right after the name; the load factors follow the timber
// sub-block under " Lastfaktoren". Its number is the version of the building part: 0
// carries the persistent situation only, and a body without a version line leaves the
// bridge part at its defaults (version 2).
TEST(NadUserFolder, TheSplitCarriesTheConcreteBodyAndTheLoadFactors) {
    nadstore::StoreFolders folders;
    NAD_EC2_PARAMS ec2;
    Init_NAD_EC2_Parameter(&ec2);
    ec2.alpha_cc = 0.85;
    ec2.gamma_c[3] = 1.3;
    NAD_EC5_PARAMS ec5;
    Init_NAD_EC5_Parameter(&ec5);
    ec5.gamma_M_glulam = 1.25;
    NAD_EC0_PARAMS ec0;
    Init_NAD_EC0_Parameter(&ec0);
    ec0.building_gamma[NAD_EC0_PERSISTENT][1][NAD_EC0_SUP] = 1.6;
    ec0.building_gamma[NAD_EC0_ACCIDENTAL][0][NAD_EC0_SUP] = 1.1;
    ec0.building_psi[6][NAD_EC0_PSI2E] = 0.4;
    ec0.rail_tracks_psi[2] = 0.55;
    const std::string body_2 = nadstore::Written([&](FILE* f) { Write_NAD_EC2_Parameter(f, &ec2); });
    // Collection files are older than the timber sections of version 17: the sub-block
    // carries version 16 (its last line, which version 16 does not read, is passed over).
    std::string body_5 = nadstore::Written([&](FILE* f) { Write_NAD_EC5_Parameter(f, &ec5); });
    ASSERT_EQ(body_5.rfind(" 17\n", 0), 0u);
    body_5.replace(0, 4, " 16\n");
    const std::string body_0 = nadstore::Written([&](FILE* f) { Write_NAD_EC0_Parameter(f, &ec0); });
    // An old body of the persistent situation alone: 7 pairs, 12 categories, no version.
    std::string old_body_0 = " 1.40 0.90\n";
    for (int row = 1; row < NAD_EC0_BUILDING_ROWS; ++row) old_body_0 += " 1.00 0.00\n";
    for (int c = 0; c < NAD_EC0_BUILDING_CATEGORIES; ++c) old_body_0 += " 0.60 0.50 0.40\n";
    folders.Write("zudo/NADs-EC2.DEF", std::string("#NAD\n 7 \xAE" "Erster\xAF\n") + body_2 +
                                           " EC5 Parameter\n" + body_5 + " Lastfaktoren 1\n" + body_0 +
                                           "\n#NAD\n 8 \xAE" "Zweiter\xAF\n" + body_2 + " Lastfaktoren 0\n" +
                                           old_body_0);
    EXPECT_EQ(Stdout_Of(Safeguard_Proper_Version), "");

    auto a1 = Load_User(1);
    EXPECT_STREQ(a1->name, "Erster");
    EXPECT_EQ(a1->ec2.version, NAD_EC2_VERSION);
    EXPECT_EQ(a1->ec2.alpha_cc, 0.85);
    EXPECT_EQ(a1->ec2.gamma_c[3], 1.3);
    EXPECT_EQ(a1->ec5.gamma_M_glulam, 1.25);
    EXPECT_EQ(Compare_NAD_EC0_Parameter(&a1->ec0, &ec0), 0);
    EXPECT_EQ(a1->ec0.building_psi[6][NAD_EC0_PSI2E], 0.4);
    EXPECT_EQ(a1->ec0.rail_tracks_psi[2], 0.55);

    NAD_EC0_PARAMS defaults;
    Init_NAD_EC0_Parameter(&defaults);
    auto a2 = Load_User(2);
    EXPECT_STREQ(a2->name, "Zweiter");
    EXPECT_EQ(a2->ec2.alpha_cc, 0.85);
    EXPECT_EQ(a2->ec0.building_gamma[NAD_EC0_PERSISTENT][0][NAD_EC0_SUP], 1.4);
    EXPECT_EQ(a2->ec0.building_gamma[NAD_EC0_PERSISTENT][0][NAD_EC0_INF], 0.9);
    EXPECT_EQ(a2->ec0.building_gamma[NAD_EC0_PERSISTENT][1][NAD_EC0_SUP], 1.0);
    // Situations 1 to 3 were not in the block: defaults (accidental row 0 upper 1.0, not 1.1).
    EXPECT_EQ(a2->ec0.building_gamma[NAD_EC0_ACCIDENTAL][0][NAD_EC0_SUP], 1.0);
    EXPECT_EQ(a2->ec0.building_gamma[NAD_EC0_SERVICEABILITY][4][NAD_EC0_INF], 1.0);
    EXPECT_EQ(a2->ec0.building_psi[11][NAD_EC0_PSI0], 0.6);
    EXPECT_EQ(a2->ec0.building_psi[11][NAD_EC0_PSI2], 0.4);
    EXPECT_EQ(a2->ec0.building_psi[6][NAD_EC0_PSI2E], 0.5); // ψ2E default kept
    for (int s = 0; s < 4; ++s)
        for (int row = 0; row < NAD_EC0_BRIDGE_ROWS; ++row)
            for (int k = 0; k < 2; ++k) EXPECT_EQ(a2->ec0.bridge_gamma[s][row][k], defaults.bridge_gamma[s][row][k]);
}

TEST(NadUserFolder, ALaterRunLeavesTheCollectionUnreadEvenWithAnEmptyFolder) {
    nadstore::StoreFolders folders;
    NAD_EC5_PARAMS ec5;
    NAD_EC3_PARAMS ec3;
    folders.Write("zudo/NADs-EC2.DEF", Collection_File(&ec5, &ec3));
    folders.user_folder(true);
    EXPECT_EQ(Stdout_Of(Safeguard_Proper_Version), "");
    EXPECT_TRUE(std::filesystem::is_empty(folders.user_folder(false)));
}

TEST(NadUserFolder, WithoutACollectionFileTheFolderIsCreatedEmpty) {
    nadstore::StoreFolders folders;
    Safeguard_Proper_Version();
    EXPECT_TRUE(std::filesystem::is_directory(folders.user_folder(false)));
    EXPECT_TRUE(std::filesystem::is_empty(folders.user_folder(false)));
}
