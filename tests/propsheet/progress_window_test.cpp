// The progress window and the wait notice, scripted on a 1024 x 768 screen: the sheet's
// rectangle, the rows with their texts and bars, the switch, and the wait notice with
// its status line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "colours.h"
#include "core_charset.h"
#include "message_window.h"
#include "messages.h"
#include "module_state.h"
#include "progress_window.h"
#include "propsheet_fixture.h"
#include "screen_draw.h"
#include "wait_effects.h"
#include "view_area_state.h"
#include "wait_notice.h"

using Args = std::vector<std::string>;
using propsheet_test::Calls;

namespace {

// Checks the progress window and the wait notice by what they leave behind: recorded calls, the
// elements of the window's view area and the state queries. SetUp and TearDown clear the recorder
// and hold NPIXEL_X and NPIXEL_Y at a fixed size, since the expected coordinates are computed from
// it. The usual path fills a descriptor, opens the window, changes rows and reads the elements
// back by row, kind, colour or text. Recorded calls add up until cleared, so a test clears them or
// takes a count first and compares afterwards.
class Progress : public ::testing::Test {
protected:
    void SetUp() override {
        propsheet_test::Reset();
        // Kept before the overwrite so that TearDown can restore them; both are globals that later
        // tests in the same program would see.
        screen_x = NPIXEL_X;
        screen_y = NPIXEL_Y;
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
    }
    void TearDown() override {
        // A test may end with its window open, as RowsAboveFourAreIgnored does, or stop early with
        // the animation running or messages off. These are ended before Reset clears the window
        // library, and the screen size goes back last.
        Close_Progress_Window();
        Stop_Busy_Animation();
        Messages_On();
        propsheet_test::Reset();
        NPIXEL_X = screen_x;
        NPIXEL_Y = screen_y;
    }
    int screen_x = 0, screen_y = 0;
    static PROGRESS_DESCRIPTOR Descriptor(int width, int rows) {
        PROGRESS_DESCRIPTOR d;
        // The 0x5a pattern makes a field that Init_Progress_Descriptor leaves out hold garbage
        // instead of a lucky zero. Title and width are set after that call because it resets both.
        std::memset(&d, 0x5a, sizeof d);
        Init_Progress_Descriptor(&d, rows);
        std::strcpy(d.title, "Berechnung");
        d.width = width;
        return d;
    }
    // The elements drawn for row r (y from 30 + 47 r - 13 to its bar's bottom).
    static std::vector<SVA_ELEMENT*> Row(int r) {
        // Only the top edge y1 decides. Row 0 takes 17 to 52 and row 1 takes 64 to 99, so the
        // ranges of neighbouring rows do not overlap.
        std::vector<SVA_ELEMENT*> out;
        for (SVA_ELEMENT* e : propsheet_test::Elements(propsheet::Progress_Window_Area()))
            if (e->y1 >= 30 + 47 * r - 13 && e->y1 <= 30 + 47 * r + 22) out.push_back(e);
        return out;
    }
    static int Redraws() { return static_cast<int>(Calls("Set_Scrollable_View_Area_Color").size()); }
};

// Returns the first match in list order, or null. A bar's ground and its filled part are both
// SVA_FILLED_RECT, so only the colour tells them apart.
SVA_ELEMENT* Find(const std::vector<SVA_ELEMENT*>& list, int kind, int colour) {
    for (SVA_ELEMENT* e : list)
        if (e->kind == kind && e->colour == colour) return e;
    return nullptr;
}

// Compares the whole text, so "3 von 4" would not find "3 von maximal 4". Null also serves as the
// proof that a text was not drawn.
SVA_ELEMENT* Text(const std::vector<SVA_ELEMENT*>& list, const char* text) {
    for (SVA_ELEMENT* e : list)
        if (e->kind == SVA_TEXT && std::strcmp(e->text, text) == 0) return e;
    return nullptr;
}

} // namespace

TEST_F(Progress, SheetRectangleFollowsWidthAndRowsCutToTheScreen) {
    // width W = max(200, min(width, 1024 - 44)), height H = min(48 n + 31, 768 - 87);
    // x = 512 - (W + 14) / 2, y = 384 - (H + 42) / 2, x2 = x + W + 13, y2 = y + H + 41.
    struct Case {
        int width, rows;
        Args rect;
    };
    // The halves are cut by integer division: for H 415, (415 + 42) / 2 gives 228, which puts the
    // top at 156.
    const Case cases[] = {
        // W 200, H = 8 x 48 + 31 = 415: x = 512 - 107, y = 384 - 228.
        {-1, 8, {"405", "156", "618", "612"}},
        // W 300, H 127: x = 512 - 157, y = 384 - 84.
        {300, 2, {"355", "300", "668", "468"}},
        // W cut to 980, H 79: x = 512 - 497, y = 384 - 60.
        {5000, 1, {"15", "324", "1008", "444"}},
        // H cut to 681 for 20 rows: y = 384 - 361 = 23, y2 = 23 + 722.
        {200, 20, {"405", "23", "618", "745"}},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh module state and an empty record, so the one
        // Define_Prop_Sheet call found below belongs to this case.
        Reset_Module_States();
        platform::Clear_Recorded_Calls();
        PROGRESS_DESCRIPTOR d = Descriptor(c.width, c.rows);
        Open_Progress_Window(&d);
        ASSERT_EQ(Progress_Window_Open(), 1);
        const auto define = Calls("Define_Prop_Sheet");
        ASSERT_EQ(define.size(), 1u);
        Args rect(define[0].begin(), define[0].begin() + 4);
        EXPECT_EQ(rect, c.rect) << c.width << " " << c.rows;
        EXPECT_EQ(Args(define[0].begin() + 4, define[0].end()), (Args{"1", "0", "Berechnung", "40", "1"}));
        // The area lies 14 pixels inside the sheet, 42 below its top.
        const SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(propsheet::Progress_Window_Area());
        ASSERT_NE(a, nullptr);
        // For the first case the area runs from (419, 198) to (604, 598) in the sheet (405,
        // 156)-(618, 612).
        EXPECT_EQ(a->x1, std::stoi(c.rect[0]) + 14);
        EXPECT_EQ(a->y1, std::stoi(c.rect[1]) + 42);
        EXPECT_EQ(a->x2, std::stoi(c.rect[2]) - 14);
        EXPECT_EQ(a->y2, std::stoi(c.rect[3]) - 14);
        // This also holds for the 20 rows whose height is cut to the screen: the area gets no
        // slider to reach the rest.
        EXPECT_EQ(a->vslider, 0);
        EXPECT_EQ(a->hslider, 0);
        Close_Progress_Window();
    }
}

TEST_F(Progress, ANewWindowClosesTheOpenOneAndOpensAtItsCentre) {
    PROGRESS_DESCRIPTOR d = Descriptor(-1, 8);
    Open_Progress_Window(&d);
    platform::Clear_Recorded_Calls();
    Open_Progress_Window(&d);
    EXPECT_EQ(Calls("Undefine_Prop_Sheet").size(), 1u);
    // The first window's centre ((405 + 618) / 2, (156 + 612) / 2) = (511, 384).
    const auto define = Calls("Define_Prop_Sheet");
    ASSERT_EQ(define.size(), 1u);
    // The centre 1023 / 2 is cut to 511, so x is 511 - 107 = 404, one pixel left of the first
    // window, while y stays at 384 - 228 = 156.
    EXPECT_EQ(Args(define[0].begin(), define[0].begin() + 4), (Args{"404", "156", "617", "612"}));
    Close_Progress_Window();
    EXPECT_EQ(Progress_Window_Open(), 0);
    EXPECT_EQ(propsheet::Progress_Window_Area(), -1);
    EXPECT_EQ(Scrollable_View_Area_Slot(0)->handle, SVA_FREE_HANDLE);
    EXPECT_EQ(platform::Current_Sheet(), nullptr);
}

TEST_F(Progress, RowsTakeTheirMaximaAndDrawLabelsCountsAndBars) {
    PROGRESS_DESCRIPTOR d = Descriptor(300, 2);
    std::strcpy(d.rows[0].label, "Lastfälle"_ct);
    d.rows[0].maximum = 4;
    // The style picks the wording of the count: row 0 with style 1 reads "3 von maximal 4", row 1
    // with the default 0 reads "1 von 10".
    d.rows[0].style = 1;
    std::strcpy(d.rows[1].label, "Nachweise");
    Open_Progress_Window(&d);
    Set_Progress_Text(0, "Kombination 3");
    for (int i = 0; i < 3; ++i) Step_Progress(0);
    EXPECT_EQ(Progress_Value(0), 3);
    const int background = Nearest_RGB_Color(233, 240, 245);
    EXPECT_EQ(Get_Scrollable_View_Area_Color(propsheet::Progress_Window_Area()), background);

    // Row 0 at y 30, active: bar (20, 37)-(260, 52) with 260 = 300 - 40; filled from 22
    // to 22 + 3/4 x (300 - 64) = 22 + 177 = 199.
    auto row = Row(0);
    const SVA_ELEMENT* label = Text(row, "Lastfälle"_ct);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, 20);
    EXPECT_EQ(label->y1, 30);
    EXPECT_EQ(label->colour, BLACK_CI);
    const SVA_ELEMENT* count = Text(row, "3 von maximal 4");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->x1 + propsheet::Text_Width("3 von maximal 4", 4096), 260); // ends at the bar's end
    const SVA_ELEMENT* status = Text(row, "Kombination 3");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->x1 + propsheet::Text_Width("Kombination 3", 4096) / 2, 140); // (300 - 60) / 2 + 20
    const SVA_ELEMENT* ground = Find(row, SVA_FILLED_RECT, Nearest_RGB_Color(255, 255, 225));
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ((std::vector<int>{ground->x1, ground->y1, ground->x2, ground->y2}), (std::vector<int>{20, 37, 260, 52}));
    const SVA_ELEMENT* fill = Find(row, SVA_FILLED_RECT, Nearest_RGB_Color(0, 88, 176));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->x1, 22);
    EXPECT_EQ(fill->x2, 199);

    // Row 1 at y 77 without a maximum: grey label, empty bar (20, 84)-(260, 99), no count.
    row = Row(1);
    label = Text(row, "Nachweise");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->colour, Nearest_RGB_Color(120, 120, 120));
    ground = Find(row, SVA_FILLED_RECT, Nearest_RGB_Color(225, 225, 225));
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ((std::vector<int>{ground->x1, ground->y1, ground->x2, ground->y2}), (std::vector<int>{20, 84, 260, 99}));
    EXPECT_EQ(Text(row, "0 von 0"), nullptr);

    // Steps and values need a maximum; a new maximum starts the count again.
    const int redraws = Redraws();
    // Row 1 still has the maximum 0 from the descriptor, so both calls must leave its value at 0
    // and draw nothing.
    Step_Progress(1);
    Set_Progress_Value(1, 5);
    EXPECT_EQ(Progress_Value(1), 0);
    EXPECT_EQ(Redraws(), redraws);
    Set_Progress_Maximum(1, 10);
    Step_Progress_Text(1, "Querkraft");
    EXPECT_EQ(Progress_Value(1), 1);
    // The vector is a snapshot of pointers, so the row is read again to find what the redraw put
    // in the list.
    row = Row(1);
    EXPECT_NE(Text(row, "1 von 10"), nullptr);
    EXPECT_NE(Text(row, "Querkraft"), nullptr);
    EXPECT_EQ(Text(row, "Nachweise")->colour, BLACK_CI);

    // A value beyond the maximum fills the bar to its end and no further: 22 + 236.
    Set_Progress_Value(0, 9);
    fill = Find(Row(0), SVA_FILLED_RECT, Nearest_RGB_Color(0, 88, 176));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->x2, 258);
    EXPECT_NE(Text(Row(0), "9 von maximal 4"), nullptr);

    // A cleared row shows as inactive.
    Clear_Progress_Row(0);
    EXPECT_EQ(Progress_Value(0), 0);
    EXPECT_EQ(Text(Row(0), "Lastfälle"_ct)->colour, Nearest_RGB_Color(120, 120, 120));
    EXPECT_EQ(Find(Row(0), SVA_FILLED_RECT, Nearest_RGB_Color(0, 88, 176)), nullptr);
}

TEST_F(Progress, RowsAboveFourAreIgnored) {
    PROGRESS_DESCRIPTOR d = Descriptor(-1, 8);
    for (int r = 0; r < PROGRESS_ROWS; ++r) d.rows[r].maximum = 3;
    Open_Progress_Window(&d);
    // Eight rows give the height of eight, five rows are drawn.
    EXPECT_FALSE(Row(4).empty());
    EXPECT_TRUE(Row(5).empty());
    // Row numbers past the last drawn row, and negative ones, must change nothing and cause no
    // redraw. Reading such a row gives -1, which sets it apart from the 0 of a valid row without
    // progress.
    const int redraws = Redraws();
    Set_Progress_Text(5, "sechs");
    Set_Progress_Maximum(5, 3);
    Step_Progress(5);
    Set_Progress_Value(7, 1);
    Clear_Progress_Row(-1);
    EXPECT_EQ(Progress_Value(5), -1);
    EXPECT_EQ(Redraws(), redraws);
    // Row 4 is the last valid one, so the limit lies exactly between 4 and 5.
    Step_Progress(4);
    EXPECT_EQ(Progress_Value(4), 1);
}

TEST_F(Progress, TheSwitchTurnsOpeningDrawingAndClosingOff) {
    PROGRESS_DESCRIPTOR d = Descriptor(-1, 1);
    d.rows[0].maximum = 2;
    Progress_Window_Off();
    Open_Progress_Window(&d);
    EXPECT_TRUE(Calls("Define_Prop_Sheet").empty());
    EXPECT_EQ(Progress_Window_Open(), 0);
    Progress_Window_On();
    Open_Progress_Window(&d);
    EXPECT_EQ(Progress_Window_Open(), 1);
    // Switching off an open window only hides it from the queries and from drawing. The sheet
    // itself stays defined, which is why Progress_Window_Open gives 1 again after switching on.
    Progress_Window_Off();
    EXPECT_EQ(Progress_Window_Open(), 0);
    const int redraws = Redraws();
    Step_Progress(0);
    EXPECT_EQ(Progress_Value(0), 1); // counted, not drawn
    EXPECT_EQ(Redraws(), redraws);
    // Closing has no effect while the switch is off; the sheet is released only by the second
    // close, after switching on.
    Close_Progress_Window();
    EXPECT_TRUE(Calls("Undefine_Prop_Sheet").empty());
    Progress_Window_On();
    EXPECT_EQ(Progress_Window_Open(), 1);
    Close_Progress_Window();
    EXPECT_EQ(Calls("Undefine_Prop_Sheet").size(), 1u);
    EXPECT_EQ(Progress_Window_Open(), 0);
}

TEST_F(Progress, DescriptorDefaults) {
    PROGRESS_DESCRIPTOR d;
    std::memset(&d, 0x5a, sizeof d);
    Init_Progress_Descriptor(&d, 2);
    EXPECT_STREQ(d.title, "");
    EXPECT_STREQ(d.second_text, "");
    EXPECT_EQ(d.width, -1);
    EXPECT_EQ(d.row_count, 2);
    EXPECT_STREQ(d.rows[1].label, "");
    EXPECT_EQ(d.rows[1].maximum, 0);
    EXPECT_EQ(d.rows[1].style, 0);
    EXPECT_EQ(d.rows[2].maximum, 0x5a5a5a5a); // only the n rows
    // A second call on the same descriptor with more rows also clears the rows the first one left
    // alone, such as row 4.
    Init_Progress_Descriptor(&d, 8);
    EXPECT_EQ(d.row_count, 8);
    EXPECT_EQ(d.rows[4].maximum, 0);
}

TEST_F(Progress, WaitNoticeOpensOnceWithItsLinesAndRewritesItsStatus) {
    // An update does not open the notice; only Wait_Notice_Printf does.
    Wait_Notice_Update("vorher");
    EXPECT_TRUE(Calls("Init_Message").empty());
    EXPECT_FALSE(propsheet::Wait_Notice_Shown());

    Wait_Notice_Printf("Lastfall %d", 3);
    EXPECT_TRUE(propsheet::Wait_Notice_Shown());
    const auto& box = platform::Current_Message();
    const std::vector<std::string> lines = {" ", " ", " ", " ", " ", " ",
                                            "................... Bitte etwas Geduld ...................", " "};
    EXPECT_EQ(box.lines, lines);
    EXPECT_EQ(Calls("Show_Message").size(), 1u);
    // The animation at the centre (512, 384) less (48, 62).
    EXPECT_TRUE(propsheet::Busy_Animation_Running());
    // The first saved rectangle is the animation's, 84 pixels each way with both ends counted; the
    // status line's is saved later and so is found with back().
    EXPECT_EQ(Calls("Save_Screen_Rectangle").front(), (Args{"464", "322", "547", "405"}));
    // The status line: (512 - 131, 384 + 47)-(512 + 123, 384 + 59), text centred on 437.
    EXPECT_EQ(Calls("pxRect").back(), (Args{"381", "431", "635", "443"}));
    EXPECT_EQ(Calls("pxBTxt").back(), (Args{"512", "437", "512", "437", "Lastfall 3", "-1", "210"}));
    EXPECT_EQ(platform::Recorded_Calls().back().name, "pxFlsh"); // shown at once

    Wait_Notice_Printf("Lastfall %d", 4);
    Wait_Notice_Update("Nachweis %s", "Querzug");
    EXPECT_EQ(Calls("Init_Message").size(), 1u);
    // One text output for each of the three calls so far, though the message box was set up only
    // once.
    EXPECT_EQ(Calls("pxBTxt").size(), 3u);
    EXPECT_EQ(Calls("pxBTxt").back()[4], "Nachweis Querzug");
    EXPECT_EQ(platform::Recorded_Calls().back().name, "pxFlsh");

    Wait_Notice_End();
    EXPECT_EQ(Calls("Quit_Message").size(), 1u);
    // The status line goes with the notice.
    EXPECT_EQ(Calls("Save_Screen_Rectangle").back(), (Args{"381", "431", "635", "443"}));
    EXPECT_EQ(Calls("Restore_Screen_Rectangle").back(), (Args{"381", "431", "635", "443"}));
    EXPECT_FALSE(propsheet::Busy_Animation_Running());
    EXPECT_FALSE(propsheet::Wait_Notice_Shown());
    // After the end, a late update and a second end must make no recorded call at all.
    platform::Clear_Recorded_Calls();
    Wait_Notice_Update("danach");
    Wait_Notice_End();
    EXPECT_TRUE(platform::Recorded_Calls().empty());
}

TEST_F(Progress, WaitNoticeIsSilentWhileMessagesAreOff) {
    Messages_Off();
    Wait_Notice_Printf("Lastfall %d", 1);
    EXPECT_FALSE(propsheet::Wait_Notice_Shown());
    EXPECT_TRUE(platform::Recorded_Calls().empty());
    // A notice already shown stays while messages are off, and ends once they are on.
    Messages_On();
    Wait_Notice_Printf("Lastfall %d", 2);
    Messages_Off();
    // This call is ignored while messages are off, so the caller has to end the notice again after
    // Messages_On.
    Wait_Notice_End();
    EXPECT_TRUE(propsheet::Wait_Notice_Shown());
    Messages_On();
    Wait_Notice_End();
    EXPECT_FALSE(propsheet::Wait_Notice_Shown());
}
