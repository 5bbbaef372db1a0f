// The choice pop-ups: placement over or under the field, the visible window and its
// slider, and the keys, clicks and arrows of the interaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "choice_popup.h"
#include "propsheet_fixture.h"

namespace {

class ChoicePopup : public ::testing::Test {
protected:
    void SetUp() override { propsheet_test::Reset(); }
    void TearDown() override { propsheet_test::Reset(); }

    // A choice list of count entries, 10 characters (70 pixels) wide.
    SVA_ELEMENT* Choice(int count, int* selection) {
        items_.assign(static_cast<size_t>(count), CHOICE_ITEM{0, "Eintrag"});
        element_ = SVA_ELEMENT{};
        element_.kind = SVA_CHOICE_LIST;
        element_.font = 4096;
        element_.aux = 70;
        element_.aux2 = count;
        element_.value = selection;
        element_.target = items_.data();
        return &element_;
    }
    SVA_ELEMENT* Bitmap_Choice(int count, int* selection) {
        element_ = SVA_ELEMENT{};
        element_.kind = SVA_BITMAP_CHOICE;
        element_.x2 = 25; // frame width
        element_.y2 = 18; // frame height: entries 22 pixels apart, field box 24 high
        element_.aux2 = count;
        element_.value = selection;
        static char file[] = "streifen.bmp";
        element_.text = file;
        return &element_;
    }

    std::vector<CHOICE_ITEM> items_;
    SVA_ELEMENT element_{};
};

} // namespace

TEST_F(ChoicePopup, TextPopupOpensBelowOrAboveWithTheEntriesThatFit) {
    struct Case {
        int count, y, selection;
        int top, shown, first;
    };
    // NPIXEL_Y is 1024; the room below the baseline y is 1024 - y; 13 pixels an entry.
    const Case cases[] = {
        {3, 50, 0, 55, 3, 0},          // below: 45 < 974 - 30
        {3, 1000, 0, 942, 3, 0},       // above: 1000 - 45 - 13
        {100, 500, 50, 505, 36, 32},   // little room: (524 - 48) / 13 below, the selection in the middle
        {100, 900, 0, 36, 65, 0},      // more room above: (900 - 48) / 13, top 900 - 65 * 13 - 19
        {100, 500, 99, 505, 36, 64},   // the window ends with the last entry
    };
    for (const Case& c : cases) {
        int sel = c.selection;
        CHOICE_POPUP p;
        Layout_Text_Choice_Popup(&p, 100, c.y, Choice(c.count, &sel));
        EXPECT_EQ(p.top, c.top) << c.count << "/" << c.y;
        EXPECT_EQ(p.shown, c.shown) << c.count << "/" << c.y;
        EXPECT_EQ(p.first, c.first) << c.count << "/" << c.y;
        EXPECT_EQ(p.left, 93);
        EXPECT_EQ(p.right, 93 + 70 + 32);
        EXPECT_EQ(p.bottom - p.top, c.shown * 13 + 6);
        EXPECT_EQ(p.slider, c.shown < c.count);
    }
}

TEST_F(ChoicePopup, SliderThumbAndItsStep) {
    int sel = 50;
    CHOICE_POPUP p;
    Layout_Text_Choice_Popup(&p, 100, 500, Choice(100, &sel));
    // Track 36 * 13 + 6 - 32 = 442; thumb 36 * 442 / 100 = 159; step (442 - 159) / 64.
    EXPECT_EQ(p.track, 442);
    EXPECT_EQ(p.thumb, 159);
    EXPECT_DOUBLE_EQ(p.step, 283.0 / 64.0);
    EXPECT_EQ(p.offset, 142); // truncate(4.421875 x 32 + 0.5)
    sel = 0;
    Layout_Text_Choice_Popup(&p, 100, 500, Choice(3000, &sel));
    EXPECT_EQ(p.thumb, 6); // 36 * 442 / 3000 = 5 is raised to 6
}

TEST_F(ChoicePopup, BitmapPopupPlacement) {
    struct Case {
        int count;
        int top, shown;
    };
    // View from 100 to 400, the field's top at 150: 226 pixels below the field box.
    const Case cases[] = {
        {5, 174, 5},   // 5 x 22 + 6 < 226 - 7
        {20, 174, 9},  // below with (226 - 25) / 22
        {40, 174, 20}, // few shown: up to half the entries as the screen allows
    };
    for (const Case& c : cases) {
        int sel = 0;
        CHOICE_POPUP p;
        Layout_Bitmap_Choice_Popup(&p, 100, 400, 60, 150, Bitmap_Choice(c.count, &sel));
        EXPECT_EQ(p.top, c.top) << c.count;
        EXPECT_EQ(p.shown, c.shown) << c.count;
        EXPECT_EQ(p.pitch, 22);
        EXPECT_EQ(p.right - p.left, 26 + 20);
    }
    int sel = 0;
    CHOICE_POPUP p;
    Layout_Bitmap_Choice_Popup(&p, 100, 400, 60, 380, Bitmap_Choice(5, &sel));
    EXPECT_EQ(p.top, 380 - 116); // above the field
}

TEST_F(ChoicePopup, KeysAndClicksDecideWhatIsStored) {
    struct Case {
        const char* what;
        void (*script)();
        int result, selection;
    };
    // Three entries under the field at x 100, baseline 50: the pop-up spans
    // (93, 55)-(195, 100); entry k from 57 + 13 k.
    const Case cases[] = {
        {"Esc", [] { platform::Script_Key(27); }, 0, 1},
        {"down and Enter", [] { platform::Script_Key(336); platform::Script_Key(13); }, 1, 2},
        {"down past the end", [] { platform::Script_Key(336); platform::Script_Key(336); platform::Script_Key(13); }, 1, 2},
        {"up and another key", [] { platform::Script_Key(328); platform::Script_Key('x'); }, 0, 1},
        {"click inside", [] { platform::Script_Mouse(150, 57 + 26 + 3, 1, 0, 0); platform::Script_Mouse(150, 86, 0, 0, 0); }, 0, 2},
        {"click outside", [] { platform::Script_Mouse(300, 80, 1, 0, 0); platform::Script_Mouse(300, 80, 0, 0, 0); }, 0, 1},
    };
    for (const Case& c : cases) {
        int sel = 1;
        c.script();
        EXPECT_EQ(Run_Text_Choice_Popup(100, 50, Choice(3, &sel)), c.result) << c.what;
        EXPECT_EQ(sel, c.selection) << c.what;
        EXPECT_EQ(hitkey(), -1) << c.what;
    }
    // The screen under the pop-up, the mouse and its confinement come back.
    EXPECT_EQ(platform::Recorded_Calls_Of("Save_Screen_Rectangle").size(),
              platform::Recorded_Calls_Of("Restore_Screen_Rectangle").size());
    EXPECT_EQ(platform::Recorded_Calls_Of("Pop_Mouse_Move_Restriction").size(),
              platform::Recorded_Calls_Of("Push_Mouse_Move_Restriction").size());
}

TEST_F(ChoicePopup, EntriesAreDrawnAtTheFieldsXWithTheSelectionBar) {
    int sel = 1;
    platform::Script_Key(27);
    Run_Text_Choice_Popup(100, 50, Choice(3, &sel));
    const auto texts = platform::Recorded_Calls_Of("pxText");
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].args, (std::vector<std::string>{"100", "68", "Eintrag", "7"}));
    EXPECT_EQ(texts[2].args[1], "94");
    // The bar behind entry 1: (left + 2, baseline - 11)-(right - 2, baseline + 3).
    bool bar = false;
    for (const auto& r : platform::Recorded_Calls_Of("pxRect"))
        bar = bar || r.args == std::vector<std::string>{"95", "70", "193", "84"};
    EXPECT_TRUE(bar);
}

TEST_F(ChoicePopup, HoldingTheDownArrowStepsEveryHundredMillisecondsToTheLastWindow) {
    int sel = 80; // window 62 .. 97 of 100: two steps to the last window
    // The pop-up spans (93, 505)-(195, 979); the down arrow from y 965 to 975, x 181 to 191.
    for (int i = 0; i < 4; ++i) platform::Script_Mouse(185, 970, 1, 0, 0);
    platform::Script_Mouse(185, 970, 0, 0, 0);
    platform::Script_Key(27);
    EXPECT_EQ(Run_Text_Choice_Popup(100, 500, Choice(100, &sel)), 0);
    EXPECT_EQ(sel, 80); // Esc keeps the old selection
    const auto sleeps = platform::Recorded_Calls_Of("RMXSleep");
    ASSERT_EQ(sleeps.size(), 2u);
    EXPECT_EQ(sleeps[0].args[0], "100");
}

TEST_F(ChoicePopup, WheelAndTrackMoveTheWindowAndTheSelectionTogether) {
    int sel = 50;
    CHOICE_POPUP before;
    Layout_Text_Choice_Popup(&before, 100, 500, Choice(100, &sel)); // first 32
    platform::Script_Mouse(120, 600, 0, 0, -1); // wheel down: one entry on
    platform::Script_Mouse(185, 540, 1, 0, 0);  // the track above the thumb: to the top
    platform::Script_Mouse(185, 540, 0, 0, 0);
    platform::Script_Key(13);
    EXPECT_EQ(Run_Text_Choice_Popup(100, 500, Choice(100, &sel)), 1);
    // The wheel made it 51 at window 33, the track moved both by -33 to 18 at 0;
    // moving over the entries does not count while the slider is pressed.
    EXPECT_EQ(sel, 18);
}
