// Register mask dialogs: tabs, members, gap pages, page switching, inactive pages, the
// one-page case, and the older register dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mask_dialog.h"
#include "platform_record.h"
#include "propsheet_fixture.h"

using platform::Recorded_Calls_Of;
using Args = std::vector<std::string>;
using propsheet_test::Calls;

namespace {

std::vector<int> built; // pages in the order they were built

void Build_Page_0(int, int) { built.push_back(0); }
void Build_Page_1(int, int) { built.push_back(1); }
void Build_Page_2(int, int) { built.push_back(2); }

class Mask_Registers : public ::testing::Test {
protected:
    void SetUp() override {
        propsheet_test::Reset();
        NPIXEL_X = 1280;
        NPIXEL_Y = 1024;
        built.clear();
        Init_Mask_Dialog_Descr(&dialog);
        Init_Mask_Pages(3, pages);
        std::strcpy(pages[0].title, "Lasten");
        std::strcpy(pages[2].title, "Nachweise");
        std::strcpy(pages[2].register_text, "Teil 2");
        pages[0].build_callback = Build_Page_0;
        pages[1].build_callback = Build_Page_1;
        pages[2].build_callback = Build_Page_2;
    }
    void TearDown() override { propsheet_test::Reset(); }
    MASK_DIALOG_DESCR dialog;
    MASK_PAGE pages[3];
};

} // namespace

TEST_F(Mask_Registers, GapPageHasNoTab) {
    pages[1].kind = -2;
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    EXPECT_EQ(Run_Mask_Dialog_with_Registers(&dialog, 3, pages), 0);
    // W = 8 + 200 + 20 + 8 = 236, H = 150 + 40 + 10 + 33 + 16 + 27 = 276 around (640, 512).
    EXPECT_EQ(Calls("Define_Prop_Sheet")[0], (Args{"522", "374", "757", "649", "1", "0", "", "155", "1"}));
    EXPECT_EQ(Calls("Add_Register_to_PS"), (std::vector<Args>{{"530", "415", "749", "614", "445"}}));
    // Two tabs of (200 + 20 - 1) / 2 = 109; the gap a member of zero width at the right.
    const auto members = Calls("Add_Member_to_Register");
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(Args(members[0].begin() + 1, members[0].end()), (Args{"530", "639", "1000", "1"}));
    EXPECT_EQ(Args(members[1].begin() + 1, members[1].end()), (Args{"749", "749", "1001", "0"}));
    EXPECT_EQ(Args(members[2].begin() + 1, members[2].end()), (Args{"640", "749", "1002", "1"}));
    // Labels: the title alone 10 above the strip's bottom; with a register text two lines.
    const auto labels = Calls("Draw_Funny_Text_to_PS");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(Args(labels[0].begin(), labels[0].begin() + 4), (Args{"538", "435", "Lasten", "4096"}));
    EXPECT_EQ(Args(labels[1].begin(), labels[1].begin() + 4), (Args{"648", "427", "Teil 2", "4098"}));
    EXPECT_EQ(Args(labels[2].begin(), labels[2].begin() + 4), (Args{"648", "439", "Nachweise", "4096"}));
    // The gap page has no area; the others share the page rectangle.
    const auto escapes = Calls("Add_Escape_Area_to_PS");
    ASSERT_EQ(escapes.size(), 2u);
    EXPECT_EQ(escapes[0], (Args{"540", "455", "739", "604", "0", "2000"}));
    EXPECT_EQ(escapes[1][5], "2002");
    EXPECT_EQ(built, (std::vector<int>{0}));
    EXPECT_EQ(dialog.last_page, 0);
}

TEST_F(Mask_Registers, OnePageLaysOutLikeTheMaskDialog) {
    platform::Script_Answer("Edit_Prop_Sheet", 200);
    Run_Mask_Dialog(&dialog, pages);
    const auto single = platform::Recorded_Calls();
    propsheet_test::Reset();
    built.clear();
    platform::Script_Answer("Edit_Prop_Sheet", 200);
    Run_Mask_Dialog_with_Registers(&dialog, 1, pages);
    const auto registers = platform::Recorded_Calls();
    ASSERT_EQ(single.size(), registers.size());
    for (size_t i = 0; i < single.size(); ++i) {
        EXPECT_EQ(single[i].name, registers[i].name) << i;
        EXPECT_EQ(single[i].args, registers[i].args) << single[i].name;
    }
}

TEST_F(Mask_Registers, TabsSwitchPagesAndASwitchCanBeRefused) {
    static int refuse = 0;
    static std::vector<std::string> asked;
    refuse = 0;
    asked.clear();
    dialog.page_switch_callback = [](int from, int to) {
        asked.push_back(std::to_string(from) + ">" + std::to_string(to));
        return to == refuse ? 1 : 0;
    };
    refuse = 1;
    platform::Script_Answer("Edit_Prop_Sheet", 1002);
    platform::Script_Answer("Edit_Prop_Sheet", 1001); // refused: page 2 stays
    platform::Script_Answer("Edit_Prop_Sheet", 200);
    EXPECT_EQ(Run_Mask_Dialog_with_Registers(&dialog, 3, pages), 1);
    EXPECT_EQ(built, (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(asked, (std::vector<std::string>{"0>2", "2>1"}));
    EXPECT_EQ(dialog.last_page, 2);
    // The refused tab gives the selection back to page 2's tab.
    const auto selected = Calls("Set_Selected_Register_Member");
    ASSERT_EQ(selected.size(), 2u);
    // The members are numbered in the order of adding: page 2's is two after page 0's.
    EXPECT_EQ(std::stoi(selected[1][0]), std::stoi(selected[0][0]) + 2);
    // The next dialog starts on the page shown last.
    built.clear();
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run_Mask_Dialog_with_Registers(&dialog, 3, pages);
    EXPECT_EQ(built, (std::vector<int>{2}));
}

TEST_F(Mask_Registers, AnInactiveCurrentPageGivesWayToTheFirstActiveOne) {
    static int pass = 0;
    pass = 0;
    dialog.pass_callback = [](int current) {
        if (++pass == 2) Set_Mask_Page_Active(current, 0);
    };
    dialog.last_page = 2;
    platform::Script_Answer("Edit_Prop_Sheet", 5);
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run_Mask_Dialog_with_Registers(&dialog, 3, pages);
    EXPECT_EQ(built, (std::vector<int>{2, 0}));
    EXPECT_EQ(pages[2].kind, 0);
}

TEST_F(Mask_Registers, SelectMaskPageAndAccessors) {
    static std::vector<std::string> seen;
    seen.clear();
    dialog.page_switch_callback = [](int from, int to) {
        seen.push_back(std::to_string(from) + ">" + std::to_string(to));
        return 0;
    };
    dialog.event_callback = [](int event) {
        if (event == 7) {
            Select_Mask_Page(Get_Current_Mask_Page()); // the current page: no callback
            Select_Mask_Page(1);
            seen.push_back("current " + std::to_string(Get_Current_Mask_Page()));
            seen.push_back("kind " + std::to_string(Get_Mask_Page_Active(1)));
        }
        return 1;
    };
    platform::Script_Answer("Edit_Prop_Sheet", 7);
    platform::Script_Answer("Edit_Prop_Sheet", 100);
    Run_Mask_Dialog_with_Registers(&dialog, 3, pages);
    // Asked by the selection and once more when the page is shown.
    EXPECT_EQ(seen, (std::vector<std::string>{"0>1", "current 1", "kind 1", "0>1"}));
    EXPECT_EQ(built, (std::vector<int>{0, 1}));
}

TEST_F(Mask_Registers, RegisterDialogLayoutAndCodes) {
    static int status_calls = 0;
    status_calls = 0;
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    EXPECT_EQ(Run_Register_Dialog(150, 200, "Register", 3, pages, nullptr, "HILFE"), 0);
    // Several pages: W' = 200, H' = 150; 200 + 40 wide, 150 + 40 + 10 + 40 + 35 high,
    // centred on (640, 512).
    EXPECT_EQ(Calls("Define_Prop_Sheet")[0], (Args{"520", "375", "759", "649", "1", "0", "Register", "140", "1"}));
    EXPECT_EQ(Calls("Add_Register_to_PS")[0], (Args{"530", "415", "749", "614", "445"}));
    // Tabs of (200 + 20 - 3 + 1) / 3 = 72, every page has one.
    const auto members = Calls("Add_Member_to_Register");
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(Args(members[1].begin() + 1, members[1].end()), (Args{"603", "675", "1001", "1"}));
    EXPECT_EQ(Args(members[2].begin() + 1, members[2].end()), (Args{"676", "749", "1002", "1"}));
    EXPECT_EQ(Calls("Add_Escape_Area_to_PS")[0], (Args{"540", "455", "739", "604", "0", "2000"}));
    const auto buttons = Calls("Add_Single_Button_to_PS");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(Args(buttons[0].begin(), buttons[0].begin() + 4), (Args{"527", "620", "1", "1"}));
    EXPECT_EQ(Args(buttons[1].begin(), buttons[1].begin() + 4), (Args{"729", "620", "1", "2"}));
    EXPECT_EQ(Calls("Add_Help_to_PS")[0][0], "639"); // the middle without a status text
    EXPECT_EQ(Calls("Move_Mouse_Cursor_to_Button_of_PS").size(), 1u);
    // Confirm: 1.
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    EXPECT_EQ(Run_Register_Dialog(150, 200, "Register", 3, pages, [](char* b) { std::strcpy(b, "Status"); ++status_calls; },
                                  "HILFE"),
              1);
    EXPECT_EQ(status_calls, 1);
    // One page: its own insets, no tabs.
    platform::Clear_Recorded_Calls();
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    Run_Register_Dialog(150, 200, "Eine Seite", 1, pages, nullptr, "");
    EXPECT_TRUE(Calls("Add_Register_to_PS").empty());
    // 200 + 28 wide, 150 + 7 + 7 + 35 + 30 high.
    const auto d = Calls("Define_Prop_Sheet")[0];
    EXPECT_EQ(std::stoi(d[2]) - std::stoi(d[0]) + 1, 228);
    EXPECT_EQ(std::stoi(d[3]) - std::stoi(d[1]) + 1, 229);
}

TEST_F(Mask_Registers, RegisterDialogFollowsTheKindsOfItsPages) {
    static int pass = 0;
    pass = 0;
    pages[1].build_callback = [](int, int) {
        built.push_back(1);
        if (++pass == 1) Set_Mask_Page_Active(1, 0); // the current page becomes inactive
    };
    platform::Script_Answer("Edit_Prop_Sheet", 1001); // to page 1
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    Run_Register_Dialog(150, 200, "Register", 3, pages, nullptr, "");
    // Page 1 was built, became inactive; its tab greyed, the page before it shown.
    EXPECT_EQ(built, (std::vector<int>{0, 1, 0}));
    bool greyed = false;
    for (const auto& c : Calls("Change_Activity_PS"))
        if (c[1] == "-1") greyed = true;
    EXPECT_TRUE(greyed);
}
