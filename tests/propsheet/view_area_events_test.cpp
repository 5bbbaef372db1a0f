// The event handler of the scrollable view areas with scripted mouse and keys: clicks
// on every kind, the field chain, short keys, the wait with its hover effects, the
// hint window and the animated scrolling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "propsheet_fixture.h"
#include "short_edit.h"

using propsheet_test::Elements;
using propsheet_test::Press;
using propsheet_test::Sheet_With_Area;

namespace {

using ViewAreaEvents = Sheet_With_Area;

// A click at (x, y): pressed now, released by the next mouse event.
void Click_At(int x, int y) {
    Press(x, y);
    platform::Script_Mouse_Event(x, y, 0);
}

int token = 0;

} // namespace

// The origin of the view is (10, 20); an element at canvas (x, y) is at screen
// (10 + x, 20 + y) while the area is not scrolled.

TEST_F(ViewAreaEvents, ClickOnEmptyCanvasClearsASelectedTextOnce) {
    void* cell = &token;
    Add_Select_Text_to_Scrollable_View_Area(area, 20, 30, "Eintrag", 4096, 0, 0, 0x00FF00, &token, &cell);
    Show_Scrollable_View_Area(area);
    Click_At(200, 180);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(M_LEFT, 0); // returned after the release
    Click_At(200, 180);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
    // A click on the text selects it again: x from sx - 2 to sx + 49 + 2, y from sy - 9 to sy + 2.
    Click_At(30 + 49 + 2, 50 + 2);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(cell, &token);
}

TEST_F(ViewAreaEvents, ChecksAndTogglesWithTheirHitRangesAndCallbacks) {
    static std::vector<int> told;
    told.clear();
    int check = 0, choice = 1, active = 1, inactive = 0;
    void* clicked = nullptr;
    Add_Button_to_Scrollable_View_Area(area, 40, 50, "aktiv", 4096, 0, &check, &active); // screen (50, 70), 35 wide
    Set_Change_Callback_of_Last_Element(area, [](int v, double* n) { told.push_back(n ? -1 : v); });
    Add_Toggle_to_Scrollable_View_Area(area, 40, 80, nullptr, 4096, 0, 2, &choice, &active); // screen (50, 100)
    Add_Button_to_Scrollable_View_Area(area, 140, 50, "aus", 4096, 0, &check, &inactive); // screen (150, 70)
    Add_Click_Area_to_Scrollable_View_Area(area, 130, 40, 200, 60, &token, &clicked);      // under it
    Show_Scrollable_View_Area(area);
    struct Case {
        int x, y;
        int result, check, choice;
        bool clicked;
    };
    const Case cases[] = {
        {30, 60, 1, 1, 1, false},  // left end of the tick box
        {85, 72, 1, 0, 1, false},  // right end of the text, bottom of the range
        {86, 70, 0, 0, 1, false},  // one pixel right of the text
        {50, 59, 0, 0, 1, false},  // above the range
        {41, 95, 1, 0, 2, false},  // a toggle without text reaches to sx - 9
        {42, 95, 0, 0, 2, false},
        {155, 70, 1, 0, 2, true},  // the inactive check passes the click on
    };
    for (const Case& c : cases) {
        Click_At(c.x, c.y);
        EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), c.result) << c.x << "," << c.y;
        EXPECT_EQ(check, c.check) << c.x << "," << c.y;
        EXPECT_EQ(choice, c.choice) << c.x << "," << c.y;
        EXPECT_EQ(clicked != nullptr, c.clicked) << c.x << "," << c.y;
    }
    EXPECT_EQ(told, (std::vector<int>{1, 0}));
}

TEST_F(ViewAreaEvents, FieldScrolledPartlyAboveTheViewDoesNotReact) {
    double value = 1;
    Add_Float_Field_to_Scrollable_View_Area(area, 40, 30, &value, "%5.1f", 4096, 0, nullptr);
    Add_Line_to_Scrollable_View_Area(area, 0, 0, 0, 990, 0);
    Show_Scrollable_View_Area(area);
    struct Case {
        int scroll;
        bool edits;
    };
    // The field's y minus the scroll must be greater than 11.
    const Case cases[] = {{18, true}, {19, false}, {0, true}};
    for (const Case& c : cases) {
        Set_Scrollable_Area_PS(Slot().handle, 0, c.scroll);
        value = 1;
        if (c.edits) platform::Script_Short_Edit("7,5", 0);
        Click_At(52, 20 + 30 - c.scroll);
        EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), c.edits ? 1 : 0) << c.scroll;
        EXPECT_DOUBLE_EQ(value, c.edits ? 7.5 : 1.0) << c.scroll;
    }
    // The editor is opened at (sx - 8, sy - 14) and the mouse left at (sx, sy - 8).
    const auto edits = platform::Recorded_Calls_Of("Short_Edit_Float");
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits[1].args[0], "42");
    EXPECT_EQ(edits[1].args[1], "36");
    EXPECT_EQ(M_XPOS, 50);
    EXPECT_EQ(M_YPOS, 42);
}

TEST_F(ViewAreaEvents, KeyThatMovesOnOpensTheNextActiveFieldAndScrollsItIntoView) {
    double a = 1, b = 2, far = 3, skipped = 4;
    int off = 0;
    static double told = 0;
    Add_Float_Field_to_Scrollable_View_Area(area, 40, 30, &a, "%5.1f", 4096, 0, nullptr);
    Set_Change_Callback_of_Last_Element(area, [](int, double* n) { told = *n; });
    Add_Float_Field_to_Scrollable_View_Area(area, 40, 60, &b, "%5.1f", 4096, 0, nullptr);
    Add_Float_Field_to_Scrollable_View_Area(area, 40, 90, &skipped, "%5.1f", 4096, 0, &off);
    Add_Text_to_Scrollable_View_Area(area, 40, 120, "kein Feld", 4096, 0, 0);
    Add_Float_Field_to_Scrollable_View_Area(area, 40, 400, &far, "%5.1f", 4096, 0, nullptr);
    Show_Scrollable_View_Area(area);
    platform::Script_Short_Edit("11", 13); // Enter moves on
    platform::Script_Short_Edit("22", 9);  // so does Tab
    platform::Script_Short_Edit("33", 0);  // a click elsewhere ends the chain
    Click_At(52, 48);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_DOUBLE_EQ(a, 11);
    EXPECT_DOUBLE_EQ(b, 22);
    EXPECT_DOUBLE_EQ(skipped, 4);
    EXPECT_DOUBLE_EQ(far, 33);
    EXPECT_DOUBLE_EQ(told, 11);
    // The field at canvas y 400 with its baseline + 5 on the view's bottom (220):
    // scroll 20 + 400 + 5 - 220 = 205.
    int x = -1, y = -1;
    Inquire_Scroll_of_Scrollable_View_Area(area, &x, &y);
    EXPECT_EQ(y, 205);
    EXPECT_EQ(x, 0);
    const auto edits = platform::Recorded_Calls_Of("Short_Edit_Float");
    ASSERT_EQ(edits.size(), 3u);
    EXPECT_EQ(edits[2].args[1], std::to_string(20 + 400 - 205 - 14));
}

// The press that ends an editor (the window side queues it while the editor runs) is the
// person's next click and acts where it is made: on another field, which opens at once,
// on a toggle, or on a check box; a press outside the view ends the edit and nothing
// more. The first click after Tab (or after typing) only closed the editor, and what
// was typed next went nowhere.
TEST_F(ViewAreaEvents, ThePressThatEndsAnEditActsWhereItIsMade) {
    struct Case {
        const char* what;
        int x, y;           // the press that ends the second field's edit
        double c;           // the third field afterwards
        int choice, check;  // the toggle and the check box afterwards
    };
    const Case cases[] = {
        {"the third field", 52, 108, 0.9, 1, 0},
        {"the toggle", 48, 137, 3, 2, 0},
        {"the check box", 48, 167, 3, 1, 1},
        {"outside the view", 300, 100, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Free_All_Scrollable_View_Areas();
        area = Create_Scrollable_View_Area(10, 20, 310, 220, 0, 1);
        platform::Reset_Editors();
        double a = 1, b = 2, third = 3;
        int choice = 1, check = 0, active = 1;
        Add_Float_Field_to_Scrollable_View_Area(area, 40, 30, &a, "%5.1f", 4096, 0, nullptr);
        Add_Float_Field_to_Scrollable_View_Area(area, 40, 60, &b, "%5.1f", 4096, 0, nullptr);
        Add_Float_Field_to_Scrollable_View_Area(area, 40, 90, &third, "%5.1f", 4096, 0, nullptr);
        Add_Toggle_to_Scrollable_View_Area(area, 40, 120, "Lastfaelle", 4096, 0, 2, &choice, &active);
        Add_Button_to_Scrollable_View_Area(area, 40, 150, "standard", 4096, 0, &check, &active);
        Show_Scrollable_View_Area(area);
        platform::Script_Short_Edit("0.6", 9);  // Tab opens the second field
        platform::Script_Short_Edit("0.5", 0);  // ended by the press
        platform::Script_Short_Edit("0.9", 0);  // typed after the press
        Click_At(52, 48);
        platform::Script_Mouse_Event(c.x, c.y, 1);  // while the second field's editor runs
        platform::Script_Mouse_Event(c.x, c.y, 0);
        EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
        EXPECT_DOUBLE_EQ(a, 0.6);
        EXPECT_DOUBLE_EQ(b, 0.5);
        EXPECT_DOUBLE_EQ(third, c.c);
        EXPECT_EQ(choice, c.choice);
        EXPECT_EQ(check, c.check);
        EXPECT_EQ(M_LEFT, 0);
    }
}

TEST_F(ViewAreaEvents, ChoicePopupClosedWithEnterGoesOnClosedWithAClickEnds) {
    static CHOICE_ITEM items[3] = {{0, "C24"}, {0, "GL24h"}, {0, "GL28h"}};
    int sel = 0;
    double after = 0;
    Add_Choice_List_to_Scrollable_View_Area(area, 40, 30, items, 4096, 10, 3, &sel, nullptr);
    Add_Float_Field_to_Scrollable_View_Area(area, 40, 60, &after, "%5.1f", 4096, 0, nullptr);
    Show_Scrollable_View_Area(area);
    // Enter: the choice taken, the number field is next. Keys typed before the pop-up
    // opens are dropped, so the keys follow a move over the pop-up (left 43, top 55,
    // 102 wide: the mouse was put at (94, 64) on the selected entry).
    Click_At(52, 48);
    platform::Script_Mouse(94, 64, 0, 0, 0);
    platform::Script_Key(336);
    platform::Script_Key(13);
    platform::Script_Short_Edit("9", 0);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(sel, 1);
    EXPECT_DOUBLE_EQ(after, 9);
    // A click on the third entry: the pop-up lies below the field (baseline 50): top 55,
    // entries 13 pixels apart; the chain ends there.
    Click_At(52, 48);
    platform::Script_Mouse(80, 55 + 2 + 2 * 13 + 5, 1, 0, 0);
    platform::Script_Mouse(80, 55 + 2 + 2 * 13 + 5, 0, 0, 0);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(sel, 2);
    EXPECT_EQ(platform::Recorded_Calls_Of("Short_Edit_Float").size(), 1u);
}

TEST_F(ViewAreaEvents, TextFieldIsEditedInAWorkBufferCutAtItsMaximum) {
    char text[32] = "Wand";
    Add_Text_Field_to_Scrollable_View_Area(area, 40, 30, text, 0, 0, nullptr);
    Set_Visible_Length_of_Last_Text_Field(area, 2);
    Show_Scrollable_View_Area(area);
    platform::Script_Short_Edit("Decke oben", 13);
    Click_At(52, 48);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_STREQ(text, "Deck"); // the maximum length is that of the text when it was added
    const auto scroll = platform::Recorded_Calls_Of("Set_Short_Edit_Text_Scrollmode");
    ASSERT_EQ(scroll.size(), 1u);
    EXPECT_EQ(scroll[0].args[0], "4");
}

TEST_F(ViewAreaEvents, BitmapButtonStoresItsValueAfterThePressedLook) {
    int target = 0, active = 1;
    Add_Bitmap_Button_to_Scrollable_View_Area(area, 100, 100, 30, 20, "knopf.bmp", 40, 0xC0C0C0, 0, nullptr, 7,
                                              &target, &active);
    Show_Scrollable_View_Area(area);
    platform::Clear_Recorded_Calls();
    Click_At(125, 130);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(target, 7);
    const auto looks = platform::Recorded_Calls_Of("pxDrawPartialTransparentDIB");
    ASSERT_GE(looks.size(), 3u);
    // Column 3 pressed, then column 1, then the repaint's active look (column 1).
    EXPECT_EQ(looks[0].args, (std::vector<std::string>{"knopf.bmp", "90", "40", "119", "59", "110", "120", "139",
                                                       "139", "201", "-1", "192", "192", "192"}));
    EXPECT_EQ(looks[1].args[1], "30");
    active = 0;
    target = 0;
    Click_At(125, 130);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
    EXPECT_EQ(target, 0);
}

TEST_F(ViewAreaEvents, ShortKeysStoreTheBoundValueOnlyWithATarget) {
    // The settings are read on the first creation; make a fresh table that reads them.
    Free_All_Scrollable_View_Areas();
    propsheet::Reset_View_Areas();
    platform::Set_User_String("UseSheetBreakShortKey", "1");
    platform::Set_User_String("UseSheetOkShortKey", "1");
    ASSERT_EQ(Create_Scrollable_View_Area(10, 20, 310, 220, 0, 1), area);
    int result = 0;
    Set_Scrollable_View_Area_Break_Target(area, 5, &result);
    struct Case {
        int key;
        int handled;
        int result;
        int left; // the key still waiting afterwards
    };
    const Case cases[] = {
        {27, 1, 5, -1},   // Esc with a target
        {13, 0, 0, 13},   // Enter without a target stays for the sheet
        {315, 0, 0, 315}, // the help key is switched off
        {'a', 0, 0, 'a'},
    };
    for (const Case& c : cases) {
        result = 0;
        platform::Script_Key(c.key);
        // The wait sees the key and ends.
        EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), c.handled) << c.key;
        EXPECT_EQ(result, c.result) << c.key;
        EXPECT_EQ(hitkey(), c.left) << c.key;
        while (hitkey() != -1) getkey();
    }
}

TEST_F(ViewAreaEvents, WaitEndsWhenTheMouseLeavesOrASheetEventWaits) {
    Show_Scrollable_View_Area(area);
    // Moves inside, then outside the view: the wait ends without an event.
    platform::Script_Mouse(50, 50, 0, 0, 0);
    platform::Script_Mouse(60, 60, 0, 0, 0);
    platform::Script_Mouse(400, 60, 0, 0, 0);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
    EXPECT_EQ(M_XPOS, 400);
    // An element of the sheet was used meanwhile.
    platform::Script_Mouse(50, 50, 0, 0, 0);
    platform::Script_Key_Mask(1);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
    platform::Script_Key_Mask(0);
    // With a stop flag the wait looks at it every 100 milliseconds.
    int stop = 1;
    Set_Scrollable_View_Area_Stop_Flag(area, &stop);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
}

TEST_F(ViewAreaEvents, HoverShowsTheHintAndTheCursorOfAClickArea) {
    Add_Click_Area_to_Scrollable_View_Area(area, 100, 100, 150, 130, &token, nullptr);
    Set_Cursor_of_Last_Click_Area(area, 2);
    Set_Hint_of_Last_Click_Area(area, "Zeile eins\nZeile zwei", 4096, 0, 0);
    Show_Scrollable_View_Area(area);
    platform::Clear_Recorded_Calls();
    platform::Script_Mouse(120, 130, 0, 0, 0); // onto the click area
    platform::Script_Mouse(121, 131, 0, 0, 0); // still on it
    platform::Script_Mouse(300, 300, 0, 0, 0); // off it and out of the view
    platform::Script_Mouse(301, 300, 0, 0, 0); // the wait goes on for the next event
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
    const auto cursors = platform::Recorded_Calls_Of("setMouseCursor");
    ASSERT_EQ(cursors.size(), 2u);
    EXPECT_EQ(cursors[0].args[0], "2");
    EXPECT_EQ(cursors[1].args[0], "0");
    // The hint: 10 characters wide + 10, two lines of 13 + 5, 20 below the mouse.
    const auto saved = platform::Recorded_Calls_Of("Save_Screen_Rectangle");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].args, (std::vector<std::string>{"120", "150", "200", "181"}));
    EXPECT_EQ(platform::Recorded_Calls_Of("Restore_Screen_Rectangle").size(), 1u);
    const auto lines = platform::Recorded_Calls_Of("pxText");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].args, (std::vector<std::string>{"125", "163", "Zeile eins", "10"}));
    EXPECT_EQ(lines[1].args[1], "176");
}

TEST_F(ViewAreaEvents, HintNearTheLowerRightCornerEndsNinePixelsBeforeTheEdges) {
    msStCu(NPIXEL_X - 10, NPIXEL_Y - 10);
    Show_Hint_Window("Hinweis", 1); // 49 + 10 wide, 13 + 5 high
    const auto saved = platform::Recorded_Calls_Of("Save_Screen_Rectangle");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].args,
              (std::vector<std::string>{std::to_string(NPIXEL_X - 9 - 59), std::to_string(NPIXEL_Y - 9 - 18),
                                        std::to_string(NPIXEL_X - 9), std::to_string(NPIXEL_Y - 9)}));
    Show_Hint_Window(nullptr, 0);
    Show_Hint_Window(nullptr, 0); // already hidden: nothing to restore
    EXPECT_EQ(platform::Recorded_Calls_Of("Restore_Screen_Rectangle").size(), 1u);
}

TEST_F(ViewAreaEvents, ScrollRectIntoViewMovesInTenStepsOrNotAtAll) {
    Add_Line_to_Scrollable_View_Area(area, 0, 0, 0, 990, 0); // 1000 high, view 200
    Show_Scrollable_View_Area(area);
    platform::Clear_Recorded_Calls();
    Scroll_Rect_into_Scrollable_View_Area(area, 0, 50, 100, 120); // wholly visible
    EXPECT_TRUE(platform::Recorded_Calls_Of("RMXSleep").empty());
    EXPECT_TRUE(platform::Recorded_Calls_Of("Set_Scrollable_Area_PS").empty());
    // Below the view: its bottom comes to the view's bottom, 520 - 200 = 320.
    Scroll_Rect_into_Scrollable_View_Area(area, 0, 450, 100, 520);
    const auto steps = platform::Recorded_Calls_Of("Set_Scrollable_Area_PS");
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].args[2], "32");
    EXPECT_EQ(steps[4].args[2], "160");
    EXPECT_EQ(steps[9].args[2], "320");
    const auto sleeps = platform::Recorded_Calls_Of("RMXSleep");
    ASSERT_EQ(sleeps.size(), 10u);
    EXPECT_EQ(sleeps[0].args[0], "30");
    // Above the view: its top comes to the view's top.
    platform::Clear_Recorded_Calls();
    Scroll_Rect_into_Scrollable_View_Area(area, 0, 100, 100, 130);
    int x, y;
    Inquire_Scroll_of_Scrollable_View_Area(area, &x, &y);
    EXPECT_EQ(y, 100);
}
