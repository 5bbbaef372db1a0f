// Picture choice sheets: geometry, buttons, the zoom out of the anchor, results and the
// remembered mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_choice.h"
#include "platform_record.h"
#include "propsheet_fixture.h"

using platform::Recorded_Calls_Of;
using Args = std::vector<std::string>;

namespace {

// Runs the picture choice sheets without a user and checks the calls they record. Each run takes a
// scripted Edit_Prop_Sheet answer, which must be queued before the run starts, and the sheet turns
// it into its result. Calls then gives the recorded arguments by function name, in calling order.
// Expected positions are screen positions: the sheet's corner (100, 200) plus an offset inside it.
// The texts are listed in button order, so entry k belongs to code k + 1.
const char* const kTexts[3] = {"Balken", "Stab", "Platte"};

// Three cells of 40 x 30 from the strip, anchored at (10, 10), wanted at (100, 200).
PICTURE_CHOICE Choice(const char* title) {
    // The count of 3 must match the entries of kTexts, since each cell takes its text from there.
    return PICTURE_CHOICE{10, 10, 100, 200, title, 40, 30, 3, kTexts, "strip.bmp"};
}

class Picture_Choice : public ::testing::Test {
protected:
    void SetUp() override { propsheet_test::Reset(); }
    void TearDown() override { propsheet_test::Reset(); }
    std::vector<Args> Calls(const char* name) {
        std::vector<Args> out;
        for (const auto& c : Recorded_Calls_Of(name)) out.push_back(c.args);
        return out;
    }
};

} // namespace

TEST_F(Picture_Choice, RowSheetGeometryButtonsAndStrip) {
    platform::Script_Answer("Edit_Prop_Sheet", 2);
    EXPECT_EQ(Run_Picture_Row_Choice(Choice("Auswahl")), 2);
    // Font 0: 8 pixels a character, 14 high. Buttons 3 x 40 + 2 x 5 = 130, + 16 = 146
    // wider than the title (56): the title centred at (146 - 56) / 2 = 45, buttons from 7.
    // Height 14 + 30 + 20 = 64.
    EXPECT_EQ(Calls("Define_Prop_Sheet"), (std::vector<Args>{{"100", "200", "245", "263", "0", "0", "", "3", "0"}}));
    // The title is drawn twice, one pixel apart, starting at 100 + 45 = 145.
    EXPECT_EQ(Calls("pxText"), (std::vector<Args>{{"145", "220", "Auswahl", "-1"}, {"144", "220", "Auswahl", "-1"}}));
    const auto buttons = Calls("Add_Single_Button_to_PS");
    ASSERT_EQ(buttons.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // The step of 45 is a 40 pixel cell and a gap of 5. The top edge 226 is 200 + 14 for the
        // title + 12.
        EXPECT_EQ(buttons[k][0], std::to_string(107 + 45 * k));
        EXPECT_EQ(buttons[k][1], "226");
        EXPECT_EQ(buttons[k][3], std::to_string(k + 1));
    }
    EXPECT_EQ(Calls("Set_Comment_to_Button_PS")[2][1], "Platte");
    EXPECT_EQ(Calls("Change_Action_State_PS").size(), 3u);
    EXPECT_EQ(Calls("Snap_Colored_Layout_of_Single_Button").size(), 3u);
    // One call paints all three cells: 108 to 237 is 130 pixels, gaps included. The picture starts
    // one pixel right of and below the first button's corner (107, 226).
    EXPECT_EQ(Calls("pxDrawTransparentDIB"),
              (std::vector<Args>{{"strip.bmp", "108", "227", "237", "256", "201", "-1", "192", "192", "192"}}));
    // The sheet's own rectangle and a click outside it are both tied to 99, which the run hands
    // back unchanged.
    EXPECT_EQ(Calls("Add_Escape_Area_to_PS"), (std::vector<Args>{{"100", "200", "245", "263", "1", "99"}}));
    EXPECT_EQ(Calls("Set_ClickOutsideEvent_to_PS"), (std::vector<Args>{{"99"}}));
    EXPECT_EQ(Calls("Set_Windows_Break_Button"), (std::vector<Args>{{"4"}}));
    // The mouse one pixel right of the middle of the first button: (7 + 1 + 20, 14 + 12 + 15).
    EXPECT_EQ(Calls("msStCu").back(), (Args{"128", "241"}));
    EXPECT_EQ(Calls("Undefine_Prop_Sheet").size(), 1u);
}

TEST_F(Picture_Choice, AWideTitleCentresTheButtons) {
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    Run_Picture_Row_Choice(Choice("Bitte ein Bauteil waehlen")); // 25 x 8 = 200 > 146
    // Width 216, buttons from (216 - 130) / 2 = 43, title at 8.
    EXPECT_EQ(Calls("Define_Prop_Sheet")[0][2], "315");
    EXPECT_EQ(Calls("Add_Single_Button_to_PS")[0][0], "143");
    EXPECT_EQ(Calls("pxText")[0][0], "108");
}

TEST_F(Picture_Choice, ResultsByTheSheetsCode) {
    struct Case { int code, result; };
    // With three cells, 4 is the code given to Set_Windows_Break_Button, and it comes back as -1.
    // Other codes pass through, even 7, which belongs to no button.
    for (const Case c : {Case{1, 1}, {3, 3}, {99, 99}, {4, -1}, {7, 7}}) {
        platform::Script_Answer("Edit_Prop_Sheet", c.code);
        EXPECT_EQ(Run_Picture_Row_Choice(Choice("A")), c.result) << c.code;
        // The row run used up the first answer, so the list run needs its own.
        platform::Script_Answer("Edit_Prop_Sheet", c.code);
        EXPECT_EQ(Run_Picture_List_Choice(Choice("A")), c.result) << c.code;
    }
}

TEST_F(Picture_Choice, ZoomGrowsOutOfTheAnchor) {
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    Run_Picture_Row_Choice(Choice("Auswahl"));
    // Seven outlines, each drawn and drawn again in exclusive-or: 56 lines, held 10 ms.
    const auto lines = Calls("pxLine");
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[0], (Args{"10", "10", "83", "10"}));    // from (10, 10)-(10 + 73, 10 + 32)
    // Each outline takes 4 lines drawn twice, so the seventh starts at 48, and 52 is the first
    // line of its second drawing, the one that erases it.
    EXPECT_EQ(lines[52], (Args{"100", "200", "245", "200"})); // to the sheet
    EXPECT_EQ(Calls("RMXSleep").size(), 7u);
    // The drawing mode is switched once for all outlines and set back to 0 afterwards; left on,
    // later drawing would be combined with the screen in exclusive-or.
    EXPECT_EQ(Calls("pxSBop"), (std::vector<Args>{{"3"}, {"0"}}));
    EXPECT_EQ(Calls("pxFlsh").size(), 7u);
}

TEST_F(Picture_Choice, TheMouseIsRememberedPerForm) {
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    platform::Script_Mouse_Event(150, 230, 0); // the user left the mouse there
    Run_Picture_Row_Choice(Choice("Auswahl"));
    // Without this, back() could return the first run's cursor call if the second run made none.
    platform::Clear_Recorded_Calls();
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    Run_Picture_Row_Choice(Choice("Auswahl"));
    EXPECT_EQ(Calls("msStCu").back(), (Args{"150", "230"}));
    // The list form has its own: (40 / 2 + 8, 14 + 12 + 15) on the first call.
    platform::Clear_Recorded_Calls();
    platform::Script_Answer("Edit_Prop_Sheet", 1);
    Run_Picture_List_Choice(Choice("Auswahl"));
    EXPECT_EQ(Calls("msStCu").back(), (Args{"128", "241"}));
}

TEST_F(Picture_Choice, ListSheetPutsTheButtonsInAColumn) {
    platform::Script_Answer("Edit_Prop_Sheet", 3);
    EXPECT_EQ(Run_Picture_List_Choice(Choice("Auswahl")), 3);
    // Width: the largest of 56 + 16, 40 + 16 and each text + 40 + 21 ("Platte": 48 + 61);
    // height 14 + 3 x 35 + 15 = 134.
    EXPECT_EQ(Calls("Define_Prop_Sheet")[0], (Args{"100", "200", "208", "333", "0", "0", "", "3", "0"}));
    const auto buttons = Calls("Add_Single_Button_to_PS");
    ASSERT_EQ(buttons.size(), 3u);
    // Buttons sit at the right edge, 8 pixels in, and follow each other every 30 + 5 = 35 pixels.
    EXPECT_EQ(buttons[1][0], "161"); // 100 + 109 - 40 - 8
    EXPECT_EQ(buttons[1][1], std::to_string(200 + 26 + 35));
    const auto texts = Calls("pxText");
    ASSERT_EQ(texts.size(), 5u); // the title twice, three texts
    EXPECT_EQ(texts[1], (Args{"109", "220", "Auswahl", "-1"}));
    // Index 3 is the second cell's text, because the title takes the first two entries.
    EXPECT_EQ(texts[3], (Args{"108", std::to_string(261 + 22 + 1), "Stab", "-1"}));
    const auto pictures = Calls("pxDrawPartialTransparentDIB");
    ASSERT_EQ(pictures.size(), 3u);
    // The second cell is cut from x 45 to 84, so the strip has a 5 pixel gap between cells too. It
    // lands one pixel inside the button's corner (161, 261).
    EXPECT_EQ(pictures[1], (Args{"strip.bmp", "45", "0", "84", "29", "162", "262", "201", "291", "201", "-1", "192",
                                 "192", "192"}));
}

TEST_F(Picture_Choice, VisualCheckButton) {
    // The adder takes no sheet argument, so a sheet has to be defined first. It is never run, so
    // no answer is scripted.
    Define_Prop_Sheet(0, 0, 300, 200, 1, 0, "T", 5, 1);
    const int button = Add_Visual_Check_Button(20, 30, 17);
    EXPECT_GT(button, 0);
    EXPECT_EQ(Calls("Add_Single_Button_to_PS"), (std::vector<Args>{{"20", "30", "1", "17", "(null)", VISUAL_CHECK_PICTURE, "0"}}));
    EXPECT_EQ(Calls("Set_Comment_to_Button_PS")[0][1], "optische Kontrolle");
    EXPECT_EQ(Calls("Reset_Button_Frame").size(), 1u);
    Undefine_Prop_Sheet();
}
