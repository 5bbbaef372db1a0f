// The list of annexes and the ways of making an annex current.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core_charset.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "platform_record.h"
#include "store_folders.h"
#include "warning_sheets.h"

namespace {

using nadstore::Named_Set;

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < NAD_List_Count(); ++i) names.emplace_back(NAD_List_Name(i));
    return names;
}

// The warning sheets that were defined.
std::vector<platform::Recorded_Call> Warnings() {
    std::vector<platform::Recorded_Call> warnings;
    for (const auto& call : platform::Recorded_Calls_Of("Define_Prop_Sheet"))
        if (call.args[6] == "Warnung") warnings.push_back(call);
    return warnings;
}

// User annexes 1, 2 and 4: the gap at 3 ends the list.
class NadListWithUserAnnexes : public ::testing::Test {
protected:
    void SetUp() override {
        folders.Write_User_Annex(1, *Named_Set(3, "Österreich"_ct, 1));
        folders.Write_User_Annex(2, *Named_Set(7, "Bürogebäude"_ct, 0));
        folders.Write_User_Annex(4, *Named_Set(9, "Vier", 0));
        // Drops what was recorded so far, so that Warnings() sees just the calls the test body
        // causes.
        platform::Clear_Recorded_Calls();
    }
    nadstore::StoreFolders folders;
};

} // namespace

TEST_F(NadListWithUserAnnexes, UserEntriesFollowTheFixedOnesUpToTheFirstGap) {
    NAD_Build_List();
    const std::vector<std::string> expected = {"EC-Standardparameter", "Deutschland", "Österreich"_ct, "Bürogebäude"_ct};
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(NAD_List_Flag(0), 19);
    EXPECT_EQ(NAD_List_Flag(1), 18);
    EXPECT_EQ(NAD_List_Flag(2), 3);
    EXPECT_EQ(NAD_List_Flag(3), 7);
    // A fixed entry has file number 0 and user entry i has number i - 1: entry 2 is 1.NAD and
    // entry 3 is 2.NAD. 4.NAD stands behind the gap and gets no entry.
    EXPECT_EQ(NAD_List_File_Number(0), 0);
    EXPECT_EQ(NAD_List_File_Number(1), 0);
    EXPECT_EQ(NAD_List_File_Number(2), 1);
    EXPECT_EQ(NAD_List_File_Number(3), 2);
    EXPECT_EQ(NAD_List_Name(4), nullptr);
    EXPECT_EQ(NAD_List_Flag(-1), -1);
    // The build supplies the current name when none is set.
    EXPECT_STREQ(NAD_Current_Name_If_Set(), "Deutschland");
}

TEST_F(NadListWithUserAnnexes, ASecondBuildKeepsTheFixedEntriesAndDuplicatesNothing) {
    NAD_Build_List();
    // File 3 closes the gap, so 4.NAD is reached as well and the list grows from 4 to 6 entries.
    folders.Write_User_Annex(3, *Named_Set(5, "Drei", 0));
    NAD_Build_List();
    const std::vector<std::string> expected = {"EC-Standardparameter", "Deutschland", "Österreich"_ct, "Bürogebäude"_ct,
                                               "Drei", "Vier"};
    EXPECT_EQ(Names(), expected);
    // Without 2.NAD the list ends after file 1, although 3.NAD and 4.NAD are still in the folder.
    std::filesystem::remove(folders.user_folder() + "/2.NAD");
    NAD_Build_List();
    const std::vector<std::string> after_removal = {"EC-Standardparameter", "Deutschland", "Österreich"_ct};
    EXPECT_EQ(Names(), after_removal);
}

TEST_F(NadListWithUserAnnexes, AUserAnnexIsLoadedFromItsNumberedFile) {
    auto set = Named_Set(7, "Bürogebäude"_ct, 0);
    // The default is 1.3, so reading 1.4 back shows that the timber part came from 2.NAD and not
    // from a reset.
    set->ec5.gamma_M_connections = 1.4;
    set->ec9.gamma_M1 = 1.2;
    folders.Write_User_Annex(2, *set);
    // No NAD_Build_List() before this: setting an annex by name builds the list itself.
    NAD_Set_Current_By_Name("Bürogebäude"_ct);
    EXPECT_STREQ(NAD_Current_Name(), "Bürogebäude"_ct);
    EXPECT_EQ(NAD_List_Current_Flag(), 7);
    const NAD_PARAMETER_SET* s = NAD_Current_Set();
    EXPECT_EQ(s->user_annex, 1);
    EXPECT_EQ(s->flag_index, 7);
    EXPECT_STREQ(s->name, "Bürogebäude"_ct);
    EXPECT_EQ(s->ec5.gamma_M_connections, 1.4);
    EXPECT_EQ(s->ec9.gamma_M1, 1.2);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(NadListWithUserAnnexes, AnUnknownNameFallsBackToDeutschlandWithTheWarning) {
    auto deutschland = Named_Set(18, "Deutschland", 1);
    folders.Write_Fixed_Annex("Deutschland", *deutschland);
    // Has to exist before the name is set: its constructor queues the OK answer and hooks the
    // capture of the two names.
    nadstore::WarningSheets sheets;
    NAD_Set_Current_By_Name("Schweiz");
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_EQ(NAD_List_Current_Flag(), 18);
    EXPECT_EQ(NAD_Current_Set()->national, 1);
    ASSERT_EQ(sheets.shown().size(), 1u);
    EXPECT_EQ(sheets.shown()[0].requested, "Schweiz");
    EXPECT_EQ(sheets.shown()[0].current, "Deutschland");
}

TEST_F(NadListWithUserAnnexes, LokaleDefinitionenStandsForDeutschlandWithoutAWarning) {
    // This folder holds no Deutschland.NAD, and still no sheet appears: the warning depends on the
    // requested name, not on a missing annex file.
    NAD_Set_Current_By_Name("lokale Definitionen");
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_TRUE(Warnings().empty());
    NAD_Set_Current_By_Name(nullptr);
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_TRUE(Warnings().empty());
    NAD_Set_Current_By_Name("Deutschland");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(NadListWithUserAnnexes, TheNameMayBeAStringThatTheRebuildFrees) {
    NAD_Build_List();
    // A list entry's own string: the rebuild frees the user entries' names.
    NAD_Set_Current_By_Name(NAD_List_Name(3));
    EXPECT_STREQ(NAD_Current_Name(), "Bürogebäude"_ct);
    // The current name itself: it is freed before the new one is stored.
    NAD_Set_Current_By_Name(NAD_Current_Name());
    EXPECT_STREQ(NAD_Current_Name(), "Bürogebäude"_ct);
    EXPECT_EQ(NAD_Current_Set()->user_annex, 1);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(NadListWithUserAnnexes, ACurrentAnnexThatVanishedBecomesDeutschlandAtTheNextSetCurrent) {
    NAD_Set_Current_By_Name("Österreich"_ct);
    EXPECT_EQ(NAD_List_Current_Flag(), 3);
    std::filesystem::remove(folders.user_folder() + "/1.NAD");
    // Number 1 now belongs to Bürogebäude, so a lookup by the old file number would pick the wrong
    // annex; the name has to decide.
    std::filesystem::rename(folders.user_folder() + "/2.NAD", folders.user_folder() + "/1.NAD");
    NAD_Build_List();
    EXPECT_STREQ(NAD_Current_Name_If_Set(), "Österreich"_ct); // the build leaves a set name alone
    EXPECT_EQ(NAD_Set_Current(), 0); // no DATA file for "Deutschland"
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_EQ(NAD_List_Current_Flag(), 18);
    // The failed load leaves the set with the name from the defaults, while the current name and
    // flag are those of the Deutschland entry.
    EXPECT_STREQ(NAD_Current_Set()->name, "EC-Standard");
    EXPECT_TRUE(Warnings().empty());
}

TEST(NadList, ECStandardparameterLoadsTheFileStandard) {
    nadstore::StoreFolders folders;
    auto standard = Named_Set(19, "EC-Standardparameter", 0);
    standard->ec5.gamma_M_solid_timber = 1.25;
    folders.Write_Fixed_Annex("Standard", *standard);
    // A decoy under the list name: 1.25 in the set proves that Standard.NAD was read, 1.5 would
    // mean the list name was used as the file name.
    auto wrong = Named_Set(19, "EC-Standardparameter", 0);
    wrong->ec5.gamma_M_solid_timber = 1.5;
    folders.Write_Fixed_Annex("EC-Standardparameter", *wrong);
    NAD_Set_Current_By_Name("EC-Standardparameter");
    EXPECT_EQ(NAD_Current_Set()->ec5.gamma_M_solid_timber, 1.25);
    EXPECT_EQ(NAD_Current_Set()->user_annex, 0);
    EXPECT_EQ(NAD_List_Current_Flag(), 19);
    EXPECT_STREQ(NAD_Current_Name(), "EC-Standardparameter");
}

TEST(NadList, ALongHeaderNameIsListedWithItsFirst27Characters) {
    nadstore::StoreFolders folders;
    const std::string forty = "Nationaler Anhang mit sehr langem Namen!";
    ASSERT_EQ(forty.size(), 40u);
    // Written by hand: the set's own name field holds only 27 characters.
    folders.Write("zudo/NADS/1.NAD", "NAD/Version 1\n\n 4 \xAE" + forty + "\xAF 0\n");
    NAD_Build_List();
    ASSERT_EQ(NAD_List_Count(), 3);
    // The cut falls after "Nationaler Anhang mit sehr ", so character 27 is a blank and has to be
    // kept.
    EXPECT_EQ(std::string(NAD_List_Name(2)), forty.substr(0, 27));
    // The shortened name has to find its entry again, otherwise Deutschland would be taken with a
    // warning.
    NAD_Set_Current_By_Name(NAD_List_Name(2));
    EXPECT_EQ(std::string(NAD_Current_Set()->name), forty.substr(0, 27));
    EXPECT_TRUE(Warnings().empty());
}

TEST(NadList, HeadersWithoutNumberOrNameAreStillListed) {
    nadstore::StoreFolders folders;
    // The name stands between the bytes AE and AF; the number before it is missing here, and the
    // entry takes the EC standard flag.
    folders.Write("zudo/NADS/1.NAD", "NAD/Version 1\n\n \xAEOhne Flagge\xAF 1\n");
    folders.Write("zudo/NADS/2.NAD", "");
    NAD_Build_List();
    ASSERT_EQ(NAD_List_Count(), 4);
    EXPECT_STREQ(NAD_List_Name(2), "Ohne Flagge");
    EXPECT_EQ(NAD_List_Flag(2), NAD_FLAG_EC_STANDARD);
    EXPECT_STREQ(NAD_List_Name(3), "");
}

TEST(NadList, WithoutZudoOnlyTheFixedEntriesAndNoName) {
    nadstore::NoFolders none;
    NAD_Build_List();
    EXPECT_EQ(Names(), (std::vector<std::string>{"EC-Standardparameter", "Deutschland"}));
    EXPECT_EQ(NAD_Current_Name_If_Set(), nullptr);
}

TEST(NadList, TheListHoldsAtMost300Entries) {
    nadstore::StoreFolders folders;
    // The literal is split after \xAE because a hex escape takes every hex digit that follows, and
    // the A of the name is one.
    const std::string body = "NAD/Version 1\n\n 1 \xAE" "A\xAF 0\n";
    // All files carry the same name, which doesn't merge them; with the 2 fixed entries 302 would
    // be listed without the limit.
    for (int n = 1; n <= 300; ++n) folders.Write("zudo/NADS/" + std::to_string(n) + ".NAD", body);
    NAD_Build_List();
    EXPECT_EQ(NAD_List_Count(), NAD_LIST_MAX);
    // The last index is 299 and holds file 299 - 1 = 298, so files 299 and 300 are left out.
    EXPECT_EQ(NAD_List_File_Number(NAD_LIST_MAX - 1), 298);
}
