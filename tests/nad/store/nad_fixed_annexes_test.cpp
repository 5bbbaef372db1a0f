// The annex files that ship in data/rmxdata/NAD and the sets they are made from.
#include <gtest/gtest.h>

#include <string>

#include "nad_fixed_annexes.h"
#include "nad_list.h"
#include "store_folders.h"
#include "test_support.h"

namespace {

std::string Shipped(const char* file) {
    return j7test::Read_File(std::string(J7_SOURCE_DIR "/data/rmxdata/NAD/") + file + ".NAD");
}

} // namespace

// The files are written by tools/gen_nad_files from the code's defaults; after a change
// of the defaults or of a section body, run the tool again and commit its output.
TEST(NadFixedAnnexes, TheShippedFilesMatchTheCode) {
    for (int which : {NAD_FIXED_STANDARD, NAD_FIXED_DEUTSCHLAND}) {
        auto set = nadstore::Default_Set();
        ASSERT_EQ(NAD_Fixed_Annex_Set(which, set.get()), 1);
        const std::string shipped = Shipped(NAD_Fixed_Annex_File(which));
        ASSERT_FALSE(shipped.empty()) << NAD_Fixed_Annex_File(which);
        EXPECT_EQ(shipped, nadstore::File_Bytes(*set)) << NAD_Fixed_Annex_File(which)
                                                        << ": run gen_nad_files again";
    }
}

TEST(NadFixedAnnexes, StandardCarriesTheListNameAndDeutschlandTheNationalRules) {
    auto standard = nadstore::Default_Set();
    NAD_Fixed_Annex_Set(NAD_FIXED_STANDARD, standard.get());
    EXPECT_STREQ(standard->name, "EC-Standardparameter");
    EXPECT_EQ(standard->flag_index, 19);
    EXPECT_EQ(standard->national, 0);
    EXPECT_EQ(standard->ec5.kcr_rule, 1);
    EXPECT_EQ(standard->ec5.na_8_1_6, 0);

    auto de = nadstore::Default_Set();
    NAD_Fixed_Annex_Set(NAD_FIXED_DEUTSCHLAND, de.get());
    EXPECT_STREQ(de->name, "Deutschland");
    EXPECT_EQ(de->flag_index, 18);
    EXPECT_EQ(de->national, 1);
    EXPECT_EQ(de->ec5.national, 1);
    EXPECT_EQ(de->ec5.kcr_rule, 2);          // kcr = 2.0/f_v,k (softwood), 2.5/f_v,k (glulam)
    EXPECT_EQ(de->ec5.kmod_short_mean, 1);   // "kurz/sehr kurz" takes the mean k_mod
    EXPECT_EQ(de->ec5.na_8_1_6, 1);
    EXPECT_EQ(de->ec5.k_shape_coefficient, 0.05);
    EXPECT_EQ(de->ec5.k_shape_max, 1.3);
    EXPECT_EQ(de->ec5.gamma_M_connections, 1.3);
    NAD_EC3_PARAMS ec3_na;
    Init_NAD_EC3_Parameter_NA(&ec3_na);
    EXPECT_EQ(Compare_NAD_EC3_Parameter(&de->ec3, &ec3_na), 0);
    NAD_EC6_PARAMS ec6_na;
    Init_NAD_EC6_Parameter_NA(&ec6_na);
    EXPECT_EQ(Is_Equal_NAD_EC6_Parameter(&de->ec6, &ec6_na), 1);
    EXPECT_EQ(NAD_Fixed_Annex_Set(2, de.get()), 0);
    EXPECT_EQ(NAD_Fixed_Annex_File(2), nullptr);
}

TEST(NadFixedAnnexes, TheShippedStandardLoadsForItsListEntry) {
    nadstore::StoreFolders folders;
    j7test::Write_File(folders.data() + "/NAD/Standard.NAD", Shipped("Standard"));
    NAD_Set_Current_By_Name("EC-Standardparameter");
    EXPECT_STREQ(NAD_Current_Set()->name, "EC-Standardparameter");
    EXPECT_EQ(NAD_Current_Set()->national, 0);
    EXPECT_EQ(NAD_Current_Set()->flag_index, 19);
}
