// The warning, selection and display-options sheets in the recording test mode, and
// saving the current set as a user annex.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core_charset.h"
#include "nad_application.h"
#include "nad_display_options.h"
#include "nad_editor_save.h"
#include "nad_flag_drawing.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "nad_selection_sheet.h"
#include "nad_store_state.h"
#include "platform_record.h"
#include "screen_text.h"
#include "store_folders.h"
#include "textfile_trim.h"
#include "view_area.h"
#include "warning_sheets.h"

namespace {

using nadstore::Named_Set;

// A press and release of the left button at a screen point, for the next area event.
void Click(int x, int y) {
    platform::Script_Mouse_Event(x, y, 1);
    platform::Script_Mouse_Event(x, y, 0);
}

std::vector<std::string> Args_Of(const char* call) {
    const auto calls = platform::Recorded_Calls_Of(call);
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.args.empty() ? "" : c.args[0]);
    return out;
}

// The store with the fixed annexes and two user annexes; "Deutschland" current.
class NadAnnexSheets : public ::testing::Test {
protected:
    void SetUp() override {
        auto deutschland = Named_Set(18, "Deutschland", 1);
        deutschland->ec5.gamma_M_connections = 1.3;
        folders.Write_Fixed_Annex("Deutschland", *deutschland);
        folders.Write_Fixed_Annex("Standard", *Named_Set(19, "EC-Standard", 0));
        auto halle = Named_Set(4, "Hallen Süd"_ct, 1);
        halle->ec5.gamma_M_connections = 1.4;
        folders.Write_User_Annex(1, *halle);
        folders.Write_User_Annex(2, *Named_Set(3, "Verwaltungsgebäude Nordost1"_ct, 0));
        NAD_Set_Current_By_Name("Deutschland");
        platform::Clear_Recorded_Calls();
    }
    nadstore::StoreFolders folders;
};

// ---- warning sheet ----

TEST_F(NadAnnexSheets, WarningSheetNamesBothAnnexesAndAlwaysEndsWithCodeTwo) {
    nadstore::WarningSheets sheets;
    NAD_Set_Current_By_Name("Frankreich");
    ASSERT_EQ(sheets.shown().size(), 1u);
    EXPECT_EQ(sheets.shown()[0].requested, "Frankreich");
    EXPECT_EQ(sheets.shown()[0].current, "Deutschland");
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    // Enter, Esc and the window's close button all give the code that leaves the loop.
    EXPECT_EQ(Args_Of("Set_Windows_OK_Button"), std::vector<std::string>{"2"});
    EXPECT_EQ(Args_Of("Set_Windows_Break_Button"), std::vector<std::string>{"2"});
    // The sheet stands around the screen's centre, 340 by 224 pixels.
    const auto defined = platform::Recorded_Calls_Of("Define_Prop_Sheet");
    ASSERT_EQ(defined.size(), 1u);
    EXPECT_EQ(defined[0].args, (std::vector<std::string>{std::to_string(NPIXEL_X / 2 - 170),
                                                         std::to_string(NPIXEL_Y / 2 - 112),
                                                         std::to_string(NPIXEL_X / 2 + 170),
                                                         std::to_string(NPIXEL_Y / 2 + 112), "1", "0", "Warnung",
                                                         "16", "1"}));
    EXPECT_EQ(platform::Recorded_Calls_Of("Undefine_Prop_Sheet").size(), 1u);
    for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a) EXPECT_EQ(Get_Scrollable_View_Area_Color(a), -1);
}

TEST_F(NadAnnexSheets, WarningSheetsPictureButtonOpensTheSelectionSheet) {
    // The button stands at (270, 124) of the area, which begins 10 right of and 40 below
    // the sheet's corner.
    const int x1 = NPIXEL_X / 2 - 170, y1 = NPIXEL_Y / 2 - 112;
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    Click(x1 + 10 + 270 + 20, y1 + 40 + 124 + 20);
    platform::Script_Answer("Edit_Prop_Sheet", 2); // OK of the selection sheet
    NAD_Set_Current_By_Name("Frankreich");
    std::vector<std::string> titles;
    for (const auto& call : platform::Recorded_Calls_Of("Define_Prop_Sheet")) titles.push_back(call.args[6]);
    EXPECT_EQ(titles, (std::vector<std::string>{"Warnung", "Nationale Anwendungsdokumente"}));
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
}

TEST(NadWarningSheetWithoutWindow, IsAConsoleLineOutsideTheTestMode) {
    nadstore::StoreFolders folders;
    platform::Set_Test_Mode(false);
    const std::string out = nadstore::Stdout_Of([] { NAD_Set_Current_By_Name("Frankreich"); });
    platform::Set_Test_Mode(true);
    EXPECT_NE(out.find("\"Frankreich\" kann nicht gefunden werden"), std::string::npos) << out;
    EXPECT_NE(out.find("\"Deutschland\" umgeschaltet"), std::string::npos) << out;
}

TEST_F(NadAnnexSheets, CurrentFlagIsDrawnFromTheFlagStrip) {
    NAD_Set_Current_By_Name("Hallen Süd"_ct); // flag picture 4: rows 76 to 94 of the strip
    platform::Clear_Recorded_Calls();
    NAD_Draw_Current_Flag(300, 40);
    const auto drawn = platform::Recorded_Calls_Of("pxDrawPartialTransparentDIB");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].args, (std::vector<std::string>{folders.data() + "/NAD/EuroFlags.bmp", "0", "76", "25", "94",
                                                       "300", "40", "324", "58", "201", "-1", "255", "251", "240"}));
    j7test::ScopedEnv no_data("DATA", nullptr);
    platform::Clear_Recorded_Calls();
    NAD_Draw_Current_Flag(300, 40);
    EXPECT_TRUE(platform::Recorded_Calls_Of("pxDrawPartialTransparentDIB").empty());
}

// ---- selection sheet ----

// The list area begins 12 right of and 60 below the sheet's corner; row i from
// 5 + 25 i.
void Click_Row(int row) {
    const int x1 = NPIXEL_X / 2 - 145, y1 = NPIXEL_Y / 2 - 145;
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    Click(x1 + 12 + 100, y1 + 60 + 5 + 25 * row + 10);
}

TEST_F(NadAnnexSheets, SelectionOkLoadsTheClickedAnnex) {
    NAD_Current_Set()->ec5.gamma_M_connections = 9.9; // not in any file
    Click_Row(2);
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    NAD_Selection_Sheet();
    EXPECT_STREQ(NAD_Current_Name(), "Hallen Süd"_ct);
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_connections, 1.4);
    EXPECT_EQ(NAD_List_Current_Flag(), 4);
}

TEST_F(NadAnnexSheets, SelectionCancelLoadsTheFormerAnnexAgain) {
    NAD_Current_Set()->ec5.gamma_M_connections = 9.9;
    Click_Row(2);
    platform::Script_Answer("Edit_Prop_Sheet", 3);
    NAD_Selection_Sheet();
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_connections, 1.3); // read again from its file
    // Closing the window cancels.
    EXPECT_EQ(Args_Of("Set_Windows_Break_Button"), std::vector<std::string>{"3"});
}

// What the list showed while the sheet waited.
std::vector<std::string>& Listed() {
    static std::vector<std::string> texts;
    return texts;
}

void Capture_List() {
    Listed().clear();
    for (const SVA_ELEMENT* e = Scrollable_View_Area_Slot(0)->first; e; e = e->next)
        if (e->kind == SVA_TEXT && e->x1 == 37) Listed().push_back(e->text);
}

TEST_F(NadAnnexSheets, SelectionListCutsLongNamesAndStillChoosesTheFullName) {
    Set_CallSometimesFunc_to_PS(Capture_List);
    Click_Row(3);
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    NAD_Selection_Sheet();
    Set_CallSometimesFunc_to_PS(nullptr);
    // The long name keeps as many characters as fit into 180 pixels with "...".
    ASSERT_EQ(Listed().size(), 4u);
    EXPECT_EQ(std::vector<std::string>(Listed().begin(), Listed().begin() + 3),
              (std::vector<std::string>{"EC-Standardparameter", "Deutschland", "Hallen Süd"_ct}));
    const std::string full = "Verwaltungsgebäude Nordost1"_ct;
    const std::string& cut = Listed()[3];
    ASSERT_GT(cut.size(), 3u);
    const std::string kept = cut.substr(0, cut.size() - 3);
    EXPECT_EQ(cut.substr(kept.size()), "...");
    EXPECT_EQ(full.compare(0, kept.size(), kept), 0);
    Pop_RFont(4096);
    EXPECT_GT(Text_Pixel_Width(full.c_str()), 180);
    EXPECT_LE(Text_Pixel_Width(cut.c_str()), 180);
    EXPECT_GT(Text_Pixel_Width((full.substr(0, kept.size() + 1) + "...").c_str()), 180);
    Push_RFont();
    EXPECT_STREQ(NAD_Current_Name(), "Verwaltungsgebäude Nordost1"_ct);
}

// ---- display options ----

class NadDisplayOptions : public ::testing::Test {
protected:
    void SetUp() override {
        NAD_Scan_Application_Files();
        NAD_APP_TABLE* t = NAD_Application_Table();
        t->count = 2;
        t->entries[0] = NAD_APP_ENTRY{};
        t->entries[0].number = 150;
        t->entries[0].part_mask = 8;
        t->entries[1] = NAD_APP_ENTRY{};
        t->entries[1].number = 220;
        t->entries[1].part_mask = 36;
        t->cached_number = -1;
        NAD_Select_Application(); // no application number: nothing selected
        ASSERT_EQ(t->selected, 0);
    }
    // The sheet is 320 wide around the screen's centre and 18 per entry + 130 high; the
    // list begins 10 right of and 39 below its corner, the buttons 28 above its bottom.
    int x1() const { return NPIXEL_X / 2 - 160; }
    int y1() const { return NPIXEL_Y / 2 - (18 * 2 + 130) / 2; }
    int y2() const { return y1() + 18 * 2 + 130 - 1; }
    void Toggle(int x, int y) {
        platform::Script_Answer("Edit_Prop_Sheet", 1);
        Click(x1() + 10 + x - 15, y1() + 39 + y - 4);
    }
    void Button(int x) {
        platform::Script_Answer("Edit_Prop_Sheet", 2);
        Click(x1() + 10 + x + 10, y2() - 28 + 10);
    }
    nadstore::StoreFolders folders;
};

TEST_F(NadDisplayOptions, CancelKeepsTheSelectionAsItWas) {
    Toggle(30, 38);      // "Darstellung optimieren für"
    Toggle(50, 58 + 18); // the second application
    Button(240);         // "abbrechen"
    EXPECT_EQ(NAD_Display_Options_Sheet(), 0);
    const NAD_APP_TABLE* t = NAD_Application_Table();
    EXPECT_EQ(t->selected, 0);
    EXPECT_EQ(t->selected_index, 0);
    EXPECT_EQ(t->no_rules, 1);
    EXPECT_EQ(t->part_mask, NAD_APP_DEFAULT_PART_MASK);
    // The cancel key ends the sheet too.
    platform::Script_Answer("Edit_Prop_Sheet", 9);
    EXPECT_EQ(NAD_Display_Options_Sheet(), 0);
    EXPECT_EQ(Args_Of("Set_Windows_Break_Button"), (std::vector<std::string>{"9", "9"}));
}

TEST_F(NadDisplayOptions, OkTakesTheChosenApplication) {
    Toggle(30, 38);
    Toggle(50, 58 + 18);
    Button(262); // "ok"
    EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
    const NAD_APP_TABLE* t = NAD_Application_Table();
    EXPECT_EQ(t->selected, 1);
    EXPECT_EQ(t->selected_index, 1);
    EXPECT_EQ(t->part_mask, 36);
    EXPECT_EQ(NAD_Select_Application(), 220);
    EXPECT_EQ(t->no_rules, 0);
    // and back to all rules
    Toggle(30, 20);
    Button(262);
    EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
    EXPECT_EQ(NAD_Select_Application(), 0);
    EXPECT_EQ(t->part_mask, NAD_APP_DEFAULT_PART_MASK);
    EXPECT_EQ(t->no_rules, 1);
}

// ---- saving as a user annex ----

std::string File_Of(const nadstore::StoreFolders& f, int n) {
    return j7test::Read_File(f.user_folder(false) + "/" + std::to_string(n) + ".NAD");
}

TEST_F(NadAnnexSheets, SavingTwiceKeepsOneFileAndTheShippedAnnexStays) {
    const std::string shipped = j7test::Read_File(folders.data() + "/NAD/Deutschland.NAD");
    NAD_Get_EC5()->gamma_M_connections = 1.6;
    // trimmed, cut to 27 characters; a new annex takes the number after the last
    EXPECT_EQ(NAD_Editor_Save("   Mein Anhang mit einem sehr langen Namen  "), 3);
    EXPECT_STREQ(NAD_Current_Name(), "Mein Anhang mit einem sehr"); // 27 characters end in a blank
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_connections, 1.6);
    // the header keeps the loaded annex's flag picture and national rules
    EXPECT_EQ(NAD_List_Current_Flag(), 18);
    EXPECT_EQ(NAD_Current_Set()->national, 1);
    const std::string first = File_Of(folders, 3);
    EXPECT_NE(first.find("18 \xAEMein Anhang mit einem sehr\xAF 1"), std::string::npos);
    NAD_Get_EC5()->gamma_M_connections = 1.7;
    EXPECT_EQ(NAD_Editor_Save("Mein Anhang mit einem sehr"), 3);
    EXPECT_EQ(NAD_List_Count(), 5);
    EXPECT_FALSE(std::filesystem::exists(folders.user_folder(false) + "/4.NAD"));
    EXPECT_NE(File_Of(folders, 3), first);
    EXPECT_EQ(j7test::Read_File(folders.data() + "/NAD/Deutschland.NAD"), shipped);
    // an existing user annex is replaced in its own file
    EXPECT_EQ(NAD_Editor_Save("Hallen Süd"_ct), 1);
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_connections, 1.7);
}

TEST_F(NadAnnexSheets, RefusedNamesWriteNothing) {
    const std::vector<std::string> files_before = {File_Of(folders, 1), File_Of(folders, 2)};
    for (const char* name : {"", "   ", "Deutschland", " EC-Standardparameter ", "lokale Definitionen"}) {
        SCOPED_TRACE(name);
        platform::Clear_Recorded_Calls();
        EXPECT_EQ(NAD_Editor_Save(name), 0);
        EXPECT_EQ(platform::Recorded_Calls_Of("PrintMessage").size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(folders.user_folder(false) + "/3.NAD"));
        EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    }
    {
        j7test::ScopedEnv no_user_folder("ZUDO", nullptr);
        platform::Clear_Recorded_Calls();
        EXPECT_EQ(NAD_Editor_Save("Neu"), 0);
        EXPECT_EQ(platform::Recorded_Calls_Of("PrintMessage").size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(folders.user_folder(false) + "/3.NAD"));
    EXPECT_EQ(File_Of(folders, 1), files_before[0]);
    EXPECT_EQ(File_Of(folders, 2), files_before[1]);
}

} // namespace
