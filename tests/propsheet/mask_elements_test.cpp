// Mask elements: tick boxes, choice lists, shaded texts, import buttons, click frames,
// picture toggles, the hover registrations, rollovers and hints with their handler.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core_charset.h"
#include "mask_elements.h"
#include "mask_fixture.h"
#include "platform_record.h"
#include "screen_draw.h"
#include "test_support.h"

using mask_test::Mask_Area;
using platform::Recorded_Calls_Of;
using Args = std::vector<std::string>;

namespace {

// Gives the four coordinates in stored order, without sorting them. A filled patch stores its
// lower edge in y1, so the tick box patch reads 10, 30, 20, 20, while Last_Rect() gives the upper
// edge first. Tick boxes and fields use x2 as their bold flag, so this suits elements that really
// hold a box.
std::vector<int> Box_Of(const SVA_ELEMENT* e) { return {e->x1, e->y1, e->x2, e->y2}; }

// Colours are compared as palette indexes, so an expected colour has to go through the same
// nearest-colour lookup as the element's own.
int Cream() { return Nearest_Color_Index(255, 251, 240); }
int White() { return Nearest_Color_Index(255, 255, 255); }

} // namespace

// The activity int has three values: 1 is editable, -1 read-only and 0 inactive. Widths rest on a
// text measure of 7 pixels per character plus 3; a tick box with a text adds 20 for the box, and
// one without a text is 13 wide.
TEST_F(Mask_Area, TickBoxWidthAndPatchByBackground) {
    int state = 1;
    int on = 1;
    EXPECT_EQ(Add_Button_to_Mask(10, 30, "", &state, &on), 13);
    EXPECT_EQ(Add_Button_to_Mask(10, 50, "A", &state, &on), 7 + 3 + 20);
    // On the white background of Begin_Mask_Area: no patches.
    for (SVA_ELEMENT* e : All()) EXPECT_EQ(e->kind, SVA_CHECK_BUTTON);
    // The text starts 20 pixels right of the box, at 10 + 20.
    EXPECT_EQ(Last()->x1, 30);
    EXPECT_EQ(Last()->x2, 1); // bold: set and active
    EXPECT_EQ(Last()->value, &state);
    EXPECT_EQ(*Last()->active, 1);
    // The recorded rectangle reaches from 13 above the given y to 5 below it: 50 - 13 = 37 and 50
    // + 5 = 55. Its width is the returned 30, and the fifth number is the activity.
    EXPECT_EQ(Last_Rect(), (std::vector<int>{10, 37, 40, 55, 1}));

    // On cream: a white 10 x 10 patch first; the background stays cream.
    Clear_Scrollable_View_Area(area);
    // Clearing the area removes the elements, while the background colour is a separate mask
    // setting and must be chosen before the button that depends on it.
    Set_Mask_Bg_Color(Cream());
    Add_Button_to_Mask(10, 30, "A", &state, &on);
    auto e = All();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0]->kind, SVA_FILLED_RECT);
    EXPECT_EQ(Box_Of(e[0]), (std::vector<int>{10, 30, 20, 20}));
    EXPECT_EQ(e[0]->colour, White());
    EXPECT_EQ(Get_Mask_Bg_Color(), Cream());

    // Read-only: patch, tick box not editable, the text once more as plain text.
    Clear_Scrollable_View_Area(area);
    int read_only = -1, grey = 0;
    Add_Button_to_Mask(10, 30, "A", &state, &read_only);
    e = All();
    ASSERT_EQ(e.size(), 3u);
    // The caller's int holds -1, yet the element sees 0: a read-only control is given a different
    // activity value, so it can't be edited.
    EXPECT_EQ(*e[1]->active, 0);
    EXPECT_EQ(e[2]->kind, SVA_TEXT);
    EXPECT_EQ(e[2]->x1, 30);
    // Inactive: no patch, grey, not bold.
    Clear_Scrollable_View_Area(area);
    Add_Button_to_Mask(10, 30, "A", &state, &grey);
    e = All();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]->colour, Grey());
    EXPECT_EQ(e[0]->x2, 0);
    EXPECT_EQ(Last_Rect()[4], 0);
}

// Items are read from one flat block with a fixed stride. The 8 passed to the calls is the row
// length of texts and must change together with it.
TEST_F(Mask_Area, ChoiceListTakesItsItemsAndWidthFromTheTexts) {
    const char texts[3][8] = {"ab", "abcdef", "x"};
    const int colours[3] = {11, 12, 13};
    int selection = 7;
    int on = 1;
    // A stride of 1 has room for the terminator alone, and a count of 0 has no items. Both return
    // a width of 0 and must leave the area's element chain empty.
    EXPECT_EQ(Add_Choice_List_to_Mask(10, 40, texts[0], nullptr, 1, 3, &selection, &on), 0);
    EXPECT_EQ(Add_Choice_List_to_Mask(10, 40, texts[0], nullptr, 8, 0, &selection, &on), 0);
    EXPECT_EQ(Slot().first, nullptr);
    // Widest label width 42 + 3 = 45: m = 5 characters, 8 x 5 + 33.
    EXPECT_EQ(Add_Choice_List_to_Mask(10, 40, texts[0], colours, 8, 3, &selection, &on), 73);
    SVA_ELEMENT* list = Last();
    EXPECT_EQ(list->kind, SVA_CHOICE_LIST);
    EXPECT_EQ(list->x1, 17);
    EXPECT_EQ(list->aux2, 3);
    EXPECT_EQ(selection, 0); // outside 0..2: set to 0
    const auto* items = static_cast<const CHOICE_ITEM*>(list->target);
    EXPECT_STREQ(items[1].text, "abcdef");
    EXPECT_EQ(items[2].colour, 13);
    // The right edge is 10 + 73 = 83, and the list itself starts 7 pixels in, at 17. Vertically
    // the same 13 above and 5 below apply as for the tick box.
    EXPECT_EQ(Last_Rect(), (std::vector<int>{10, 27, 83, 45, 1}));
    // Read-only: a light grey patch, which stays the background, and lightened items.
    int read_only = -1;
    Add_Choice_List_to_Mask(10, 80, texts[0], nullptr, 8, 3, &selection, &read_only);
    const auto e = All();
    // The first list is still in the area, so the patch is e[1] and the read-only list e[2]. The
    // patch must come before its list in the chain.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1]->kind, SVA_FILLED_RECT);
    // The patch ends one pixel short of the full width: 10 + 73 - 1 = 82.
    EXPECT_EQ(Box_Of(e[1]), (std::vector<int>{10, 67, 82, 85}));
    EXPECT_EQ(Get_Mask_Bg_Color(), Nearest_Color_Index(220, 220, 220));
    EXPECT_EQ(static_cast<const CHOICE_ITEM*>(e[2]->target)[0].colour, Lighten_Color_Index(Get_Mask_Text_Color(), 40));
    EXPECT_EQ(*e[2]->active, 0);
}

TEST_F(Mask_Area, UnderlinedAndShadedTexts) {
    // The plain text is 24 wide for "abc" and 0 for an empty one. Underlining adds 4, shading 6
    // and shaded bold 8. A bold font adds 2 more, but the shaded bold text already contains them:
    // 24 + 8 = 32 with either font.
    struct Case { int font; const char* text; int underlined, shaded, shaded_bold; };
    const Case cases[] = {{MASK_FONT_NORMAL, "abc", 28, 30, 32},
                          {MASK_FONT_NORMAL, "", 4, 6, 8},
                          {MASK_FONT_NORMAL | MASK_FONT_BOLD_BIT, "abc", 30, 32, 32},
                          {MASK_FONT_NORMAL | MASK_FONT_BOLD_BIT, "", 6, 8, 8}};
    for (const Case& c : cases) {
        Set_Mask_Font(c.font);
        EXPECT_EQ(Add_Underlined_Text_to_Mask(20, 40, c.text, nullptr), c.underlined) << c.font << c.text;
        EXPECT_EQ(Add_Shaded_Text_to_Mask(20, 40, c.text, nullptr), c.shaded) << c.font << c.text;
        EXPECT_EQ(Add_Shaded_Bold_Text_to_Mask(20, 40, c.text, nullptr), c.shaded_bold) << c.font << c.text;
    }
    // The loop has left the elements of all its cases in the area, so they must go before the
    // indexes below can count from 0.
    Clear_Scrollable_View_Area(area);
    Set_Mask_Font(MASK_FONT_NORMAL);
    Set_Mask_Bg_Color(55);
    Add_Underlined_Text_to_Mask(20, 40, "abc", nullptr); // L = 24
    Add_Shaded_Text_to_Mask(20, 80, "abc", nullptr);
    const auto e = All();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0]->kind, SVA_LINE);
    // The line sticks out 2 pixels on both sides of the text: 20 - 2 = 18 and 20 + 24 + 2 = 46,
    // which is the 28 returned above. It lies 3 below the text's y.
    EXPECT_EQ(Box_Of(e[0]), (std::vector<int>{18, 43, 46, 43}));
    EXPECT_EQ(e[2]->kind, SVA_FILLED_RECT);
    // The shading sticks out 3 pixels on both sides, 17 to 47, and runs from 5 below the text's y
    // to 12 above it. It takes the current mask background, here 55, and precedes its text.
    EXPECT_EQ(Box_Of(e[2]), (std::vector<int>{17, 85, 47, 68}));
    EXPECT_EQ(e[2]->colour, 55);
}

TEST_F(Mask_Area, ImportButtonsByTheirTable) {
    int target = 0, on = 1;
    const int w = Add_Clear_Collectives_Button_to_Mask(10, 20, "leeren", 4, &target, &on);
    auto e = All();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0]->kind, SVA_BITMAP_BUTTON);
    EXPECT_EQ(Box_Of(e[0]), (std::vector<int>{10, 20, 61, 56}));
    EXPECT_STREQ(e[0]->text, "QvxGrImportButton.bmp");
    // The value differs between buttons of equal size: 36 here and 76 for the file import, both
    // with a box of 51 x 36. It must not be taken for the height.
    EXPECT_EQ(e[0]->aux, 36);
    EXPECT_EQ(e[0]->aux2, Nearest_Color_Index(198, 222, 228));
    EXPECT_EQ(e[0]->font, 4);
    EXPECT_EQ(e[0]->colour, MASK_CLICK_CURSOR);
    EXPECT_EQ(e[1]->x1, 61);
    EXPECT_EQ(e[1]->y1, 32);
    EXPECT_STREQ(e[1]->text, ".... alle Lastkollektive löschen"_ct);
    // The result is the width of the text alone, 227. The 51 pixels of the button are not in it,
    // unlike the two import buttons below, which return the whole row.
    EXPECT_EQ(w, 32 * 7 + 3);

    // Without the section-force tool the RMX button is off, its texts grey; the logo
    // follows the caller's activity.
    Clear_Scrollable_View_Area(area);
    j7test::ScopedEnv no_exec("EXEC", nullptr);
    const int label = 28 * 7 + 3, more = 14 * 7 + 3; // "Lagergrößen importieren aus ", "Programmen ..."
    // A null label selects the built-in text. The row adds up from the label, 21 for the logo, the
    // second text and 54 for the button, which is a gap of 3 plus 51.
    EXPECT_EQ(Add_RMX_Import_Button_to_Mask(10, 50, nullptr, 5, &target, &on), label + 21 + more + 54);
    e = All();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0]->colour, Grey());
    EXPECT_EQ(e[1]->kind, SVA_PICTURE_FILE);
    EXPECT_STREQ(e[1]->text, "QvxJ7.bmp");
    EXPECT_EQ(Box_Of(e[1]), (std::vector<int>{10 + label, 38, 10 + label + 55, 52}));
    EXPECT_STREQ(e[2]->text, "Programmen ...");
    EXPECT_EQ(e[3]->x1, 10 + label + 21 + more + 3);
    EXPECT_EQ(e[3]->y1, 27);
    // The caller passes an activity of 1, but the missing tool overrides it.
    EXPECT_EQ(*e[3]->active, 0);
    EXPECT_STREQ(e[3]->second_text, "Werte aus RMX-Bauteil\nimportieren");

    // With the tool in the program folder the button is on.
    j7test::TempDir exec;
    const std::string tool = exec.file("Quorvex.exe");
    ASSERT_TRUE(j7test::Write_File(tool, "#!/bin/sh\n"));
    chmod(tool.c_str(), 0755);
    // Locals are destroyed in reverse order, so this setting ends before the folder it points to
    // is removed, and no_exec ends last.
    j7test::ScopedEnv with_exec("EXEC", exec.path().c_str());
    Clear_Scrollable_View_Area(area);
    Add_RMX_Import_Button_to_Mask(10, 50, "Lasten aus ", 5, &target, &on);
    EXPECT_EQ(*Last()->active, 1);

    Clear_Scrollable_View_Area(area);
    const int text = static_cast<int>(std::strlen("Lastkollektive importieren aus Datei ...")) * 7 + 3;
    EXPECT_EQ(Add_ASCII_Import_Button_to_Mask(10, 80, nullptr, 6, &target, &on), text + 54);
    EXPECT_EQ(Box_Of(Last()), (std::vector<int>{10 + text + 3, 64, 10 + text + 54, 100}));
    EXPECT_EQ(Last()->aux, 76);
    // Without a current area only the button, from x.
    Begin_Mask_Area(-1);
    // The texts add no width without an area, which leaves 3 + 51.
    EXPECT_EQ(Add_ASCII_Import_Button_to_Mask(10, 80, nullptr, 6, &target, &on), 54);
}

TEST_F(Mask_Area, ClickFramesAndPictureToggles) {
    int choice = 0, data = 0;
    void* chosen = nullptr;
    (void)choice;
    // Right-aligned and bottom-aligned 40 x 20 at (100, 60).
    Add_Click_Frame_to_Mask(area, 100.9, 60.2, 40, 20, 2, 1, "an.bmp", "aus.bmp", 5, &chosen, &data, 1);
    auto e = All();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_STREQ(e[0]->text, "an.bmp");
    EXPECT_EQ(Box_Of(e[0]), (std::vector<int>{60, 40, 100, 60}));
    EXPECT_EQ(e[1]->kind, SVA_CLICK_AREA);
    EXPECT_EQ(e[1]->aux, MASK_CLICK_CURSOR);
    EXPECT_EQ(e[1]->target, &chosen);
    // Centred on (10, 10), the box starts at 10 - 20 = -10: negative coordinates are kept. The
    // final 0 selects the second picture, and as Last() is that picture, no click area follows it.
    Add_Click_Frame_to_Mask(area, 10, 10, 40, 20, 4, 4, "an.bmp", "aus.bmp", 5, &chosen, &data, 0);
    EXPECT_STREQ(Last()->text, "aus.bmp");
    EXPECT_EQ(Box_Of(Last()), (std::vector<int>{-10, 0, 30, 20}));

    Clear_Scrollable_View_Area(area);
    int variable = 3, active = 1, inactive = 0, state = 0;
    // A toggle is on when the variable equals its own number: 3 equals 3 gives "on_a", while 4
    // against 3 on an inactive toggle gives "off_i". Control and picture are added as a pair even
    // when inactive, hence six elements for three calls.
    Add_Picture_Toggle_to_Mask(area, 10, 30, 3, &variable, "on_a", "off_a", "on_i", "off_i", &active);
    Add_Picture_Toggle_to_Mask(area, 10, 50, 4, &variable, "on_a", "off_a", "on_i", "off_i", &inactive);
    Add_Picture_Check_Box_to_Mask(area, 10, 70, &state, "on_a", "off_a", "on_i", "off_i", &active);
    e = All();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0]->kind, SVA_RADIO_BUTTON);
    EXPECT_EQ(e[0]->x1, 30);
    EXPECT_STREQ(e[1]->text, "on_a");
    EXPECT_EQ(Box_Of(e[1]), (std::vector<int>{10, 20, 22, 32}));
    EXPECT_STREQ(e[3]->text, "off_i");
    EXPECT_EQ(e[4]->kind, SVA_CHECK_BUTTON);
    EXPECT_STREQ(e[5]->text, "off_a");
    EXPECT_EQ(Last_Rect(), (std::vector<int>{10, 60, 22, 72, 1}));
}

// The registrations outlive a single test, so this one ends with none left. The next test depends
// on starting without any.
TEST(MaskHover, TwentyRegistrationsAtMostAndOneHandler) {
    // The area numbers stay within 0 to 19, so the 21st call repeats area 0 with escape area 120.
    // It must neither be appended nor displace the last record, 119.
    for (int i = 0; i < 21; ++i) Register_Mask_Area_for_Hover(100 + i, i % 20, 0, 0, 10, 10, nullptr, nullptr);
    EXPECT_EQ(Mask_Hover_Registrations().count, 20);
    EXPECT_EQ(Mask_Hover_Registrations().records[19].escape_area, 119);
    EXPECT_EQ(Recorded_Calls_Of("Define_Call_Allways_Function").size(), 1u);
    EXPECT_EQ(Recorded_Calls_Of("Activate_Call_Allways_Function").size(), 1u);
    Set_Mask_Hover_Active(0);
    Set_Mask_Hover_Active(1);
    for (int i = 0; i < 19; ++i) Unregister_Mask_Area_for_Hover();
    EXPECT_EQ(Mask_Hover_Registrations().hover, 1);
    Unregister_Mask_Area_for_Hover();
    EXPECT_EQ(Mask_Hover_Registrations().hover, 0);
    Set_Mask_Hover_Active(1); // without a handler it stays off
    Unregister_Mask_Area_for_Hover();
    std::vector<std::string> activations;
    for (const auto& c : Recorded_Calls_Of("Activate_Call_Allways_Function")) activations.push_back(c.args[0]);
    // In order: the first registration, switching off, switching on, the last removal, the attempt
    // to switch on without a handler, and a removal from the empty table. The other 20
    // registrations and 19 removals cause no call.
    EXPECT_EQ(activations, (Args{"1", "0", "1", "0", "0", "0"}));
}

// Without a registration the rollover calls add no element either, so the tick box stays alone in
// the area.
TEST_F(Mask_Area, WithoutRegistrationHoverElementsLeaveNoRecord) {
    int on = 1, state = 0;
    Add_Button_to_Mask(10, 30, "A", &state, &on);
    Add_Hint_to_Last_Mask_Element("Hinweis", 0, 0);
    EXPECT_EQ(Add_Rollover_Picture_to_Mask(area, 0, 0, 20, 20, 0, 0, "a", "i", "a_ro", "i_ro", 0, nullptr, nullptr, 1),
              nullptr);
    EXPECT_EQ(Add_Text_Button_to_Mask(area, 0, 0, 80, 0, 0, "OK", nullptr, nullptr, 1), nullptr);
    Add_Rollover_Text_Frame_to_Mask(area, 0, 0, 80, 0, 0, 1, 2, 0, "OK", nullptr, nullptr, 1);
    EXPECT_EQ(Mask_Hover_Records().hint_count, 0);
    EXPECT_EQ(Mask_Hover_Records().item_count, 0);
    EXPECT_EQ(All().size(), 1u);
}

class Mask_Hover : public Mask_Area {
protected:
    // The registration keeps the addresses of dx and dy, not their values, so a later change of dx
    // reaches the handler. It must therefore be removed while the fixture still exists, and before
    // the base class takes down the area.
    void SetUp() override {
        Mask_Area::SetUp();
        escape = Add_Escape_Area_to_PS(10, 20, 293, 220, 1, 2000);
        Register_Mask_Area_for_Hover(escape, area, 10, 20, 293, 220, &dx, &dy);
        Begin_Mask_Area(area);
    }
    void TearDown() override {
        Unregister_Mask_Area_for_Hover();
        Mask_Area::TearDown();
    }
    // The mouse at a content point of the area (the view's top-left is (10, 20)).
    void Mouse_At(int x, int y) {
        // Calls the handler directly, so a test decides when the mouse is looked at. A shift in dx
        // or dy is not added here.
        M_XPOS = 10 + x;
        M_YPOS = 20 + y;
        Mask_Hover_Handler();
    }
    int escape = 0;
    int dx = 0, dy = 0;
};

TEST_F(Mask_Hover, HintsKeepFiveLinesOf99Characters) {
    int state = 0, on = 1;
    Add_Button_to_Mask(10, 30, "A", &state, &on);
    Add_Hint_to_Last_Mask_Element("1\n2\n3\n4\n5\n6\n7", 1, 3);
    const std::string long_line(150, 'x');
    Add_Hint_to_Last_Mask_Element(long_line.c_str(), 0, 0);
    Add_Hint_to_Last_Mask_Element("ab\n\ncd", 0, 0);
    // A reference to the live tables, so the later checks of t.hint_count see the changes without
    // fetching it again.
    const Mask_Hover_Tables& t = Mask_Hover_Records();
    ASSERT_EQ(t.hint_count, 3);
    EXPECT_EQ(t.hints[0].line_count, 5);
    EXPECT_STREQ(t.hints[0].lines[4], "5");
    // The box is as wide as its widest line plus 6, and 12 high per line plus 6. Only the five
    // kept lines count.
    EXPECT_EQ(t.hints[0].box_width, 7 + 3 + 6);
    EXPECT_EQ(t.hints[0].box_height, 12 * 5 + 6);
    EXPECT_EQ(t.hints[0].below, 1);
    EXPECT_EQ(t.hints[0].left, 3);
    EXPECT_EQ((std::vector<int>{t.hints[0].x1, t.hints[0].y1, t.hints[0].x2, t.hints[0].y2}),
              (std::vector<int>{10, 17, 40, 35}));
    EXPECT_EQ(t.hints[0].escape_area, escape);
    // An overlong line is split, not cut off: 150 characters become 99 and 51. In the next hint
    // the empty middle line counts as a line of its own.
    EXPECT_EQ(t.hints[1].line_count, 2);
    EXPECT_EQ(std::strlen(t.hints[1].lines[0]), 99u);
    EXPECT_EQ(std::strlen(t.hints[1].lines[1]), 51u);
    EXPECT_EQ(t.hints[1].box_width, 99 * 7 + 3 + 6);
    EXPECT_EQ(t.hints[2].line_count, 3);
    // An inactive last element takes no hint.
    int off = 0;
    Add_Button_to_Mask(10, 60, "B", &state, &off);
    Add_Hint_to_Last_Mask_Element("nie", 0, 0);
    EXPECT_EQ(t.hint_count, 3);
    // A new area starts without hints.
    Begin_Mask_Area(area);
    EXPECT_EQ(t.hint_count, 0);
}

TEST_F(Mask_Hover, HintBoxAppearsOnceAndGoesWhenTheMouseLeaves) {
    int state = 0, on = 1;
    Add_Button_to_Mask(100, 60, "A", &state, &on); // rectangle (100, 47)-(130, 65)
    Add_Hint_to_Last_Mask_Element("Erste Zeile\nzweite", 0, 0);
    Show_Scrollable_View_Area(area);
    // Showing the area draws too, so the record is emptied to leave just the handler's calls.
    platform::Clear_Recorded_Calls();
    Mouse_At(50, 50);
    EXPECT_TRUE(Recorded_Calls_Of("pxSvRc").empty());
    Mouse_At(110, 55);
    // Box: 11 x 7 + 3 + 6 = 86 wide, 30 high, from the middle (115) to the right, ending
    // 5 pixels above the rectangle; on the screen 10 and 20 further.
    const auto saved = Recorded_Calls_Of("pxSvRc");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].args, (Args{"125", "32", "211", "62"}));
    const auto texts = Recorded_Calls_Of("pxText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].args, (Args{"128", "44", "Erste Zeile", "-1"}));
    EXPECT_EQ(texts[1].args, (Args{"128", "56", "zweite", "-1"}));
    EXPECT_TRUE(propsheet::Mask_Hint_Box_Shown());
    Mouse_At(120, 58); // still inside: nothing drawn again
    EXPECT_EQ(Recorded_Calls_Of("pxSvRc").size(), 1u);
    // The rectangle is open: its edge is outside.
    Mouse_At(130, 58);
    EXPECT_EQ(Recorded_Calls_Of("pxStRc").size(), 1u);
    EXPECT_FALSE(propsheet::Mask_Hint_Box_Shown());
    // The sheet moved by the user: the box moves with it.
    dx = 5;
    // Set by hand because of the shift: 120 - 10 - 5 = 105 and 75 - 20 = 55, which is inside the
    // rectangle again.
    M_XPOS = 115 + 5;
    M_YPOS = 75;
    Mask_Hover_Handler();
    EXPECT_EQ(Recorded_Calls_Of("pxSvRc").back().args, (Args{"130", "32", "216", "62"}));
}

TEST_F(Mask_Hover, TextButtonRollsOverAndBack) {
    int chosen = 0;
    MASK_HOT_ITEM* item = Add_Text_Button_to_Mask(area, 200, 100, 100, 2, 4, "OK", &chosen, nullptr, 1);
    ASSERT_NE(item, nullptr);
    // Centred on 200 and ending at 100: (151, 82)-(250, 100); label (16 px in font 0)
    // at 151 + (99 - 19) / 2.
    EXPECT_EQ((std::vector<int>{item->x1, item->y1, item->x2, item->y2}), (std::vector<int>{151, 82, 250, 100}));
    EXPECT_EQ(item->label_x, 191);
    EXPECT_EQ(item->label_y, 96);
    EXPECT_EQ(item->label_style, MASK_FONT_BOLD_BIT);
    const auto e = All();
    ASSERT_EQ(e.size(), 7u); // background, click area, four lines, label
    EXPECT_STREQ(e[0]->text, "textbuttonbg.bmp");
    EXPECT_EQ(e[1]->kind, SVA_CLICK_AREA);
    EXPECT_EQ(e[2]->colour, Nearest_Color_Index(144, 144, 144));
    platform::Clear_Recorded_Calls();
    Mouse_At(200, 90);
    const auto drawn = Recorded_Calls_Of("pxDrawPartialTransparentDIB");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].args[0], "TextButtonBg_ro.bmp");
    const auto labels = Recorded_Calls_Of("pxText");
    // The label goes to 10 + 191 = 201 on the screen, and the second pass to 202.
    ASSERT_EQ(labels.size(), 2u); // bold: twice, one pixel apart
    EXPECT_EQ(labels[1].args[0], "202");
    Mouse_At(10, 10);
    EXPECT_EQ(Recorded_Calls_Of("pxDrawPartialTransparentDIB").back().args[0], "TextButtonBg.bmp");
    // Inactive: other pictures and colours, no click area.
    Clear_Scrollable_View_Area(area);
    // An inactive button still gets a hover record with its own rollover picture; what it lacks is
    // the click area.
    MASK_HOT_ITEM* off = Add_Text_Button_to_Mask(area, 0, 0, 60, 0, 0, "Nein", &chosen, nullptr, 0);
    ASSERT_NE(off, nullptr);
    EXPECT_STREQ(off->rollover_picture, "TextButtonBgInaktive_ro.bmp");
    EXPECT_EQ(off->label_colour, Nearest_Color_Index(198, 195, 198));
    for (SVA_ELEMENT* el : All()) EXPECT_NE(el->kind, SVA_CLICK_AREA);
}

TEST_F(Mask_Hover, RolloverPicturesAndTextFrames) {
    void* chosen = nullptr;
    EXPECT_STREQ(Add_Rollover_Picture_to_Mask(area, 10, 10, 30, 30, 0, 0, "a.bmp", "i.bmp", "a_ro.bmp", "i_ro.bmp", 7,
                                              &chosen, nullptr, 1),
                 "a_ro.bmp");
    // Without a rollover picture nothing is recorded.
    EXPECT_EQ(Add_Rollover_Picture_to_Mask(area, 10, 50, 30, 30, 0, 0, "a.bmp", "i.bmp", nullptr, nullptr, 7, &chosen,
                                           nullptr, 1),
              nullptr);
    Add_Rollover_Text_Frame_to_Mask(area, 100, 100, 60, 0, 1, 33, 44, 0, "Info", &chosen, nullptr, 0);
    const Mask_Hover_Tables& t = Mask_Hover_Records();
    ASSERT_EQ(t.item_count, 2);
    EXPECT_STREQ(t.items[0].normal_picture, "a.bmp");
    EXPECT_EQ(t.items[0].transparent, 7);
    // Right-aligned at 100, 60 wide: from 41; inactive colours.
    EXPECT_EQ(t.items[1].x1, 41);
    EXPECT_EQ(t.items[1].x2, 100);
    // The colours 33 and 44 passed by the caller give way to the fixed grey when the frame is
    // inactive.
    EXPECT_EQ(t.items[1].label_colour, Nearest_Color_Index(198, 195, 198));
    EXPECT_EQ(t.items[1].label_style, 0);
}
