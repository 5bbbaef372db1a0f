// Mask helpers: widths, the elements the adders place, the integer shadows and clamps,
// the level colours and the painted polygon.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core_charset.h"
#include "mask_elements.h"
#include "mask_fixture.h"
#include "mask_helpers.h"
#include "platform_record.h"

using mask_test::Mask_Area;
using platform::Recorded_Calls_Of;

namespace {

// Drives the mask helpers and checks what they leave behind: returned widths, the element list
// read through All and Last, the last rectangle and recorded platform calls. Widths can be worked
// out by hand from the fixture's measurer: "abc" is 3 x 7 = 21 pixels, and a plain text adder
// returns 3 more. The current area, mask font, text colour, shadows and level colours are state
// kept between calls, so a setter must run before the adder or lookup it is meant to affect. The
// shadow and level colour tests use that state without a sheet.
const std::string C = CT_BYTE_INLINE_CODE ""_ct; // the inline code byte

} // namespace

TEST_F(Mask_Area, CodedTextWidthCountsWhatThePainterShows) {
    struct Case { std::string text; int width; const char* why; };
    // Expected widths are shown characters times 7. In the bold case "ab", "CD" and "EF" count, 6
    // x 7 = 42; the code byte and the letter after it do not. With the letter H the run "CD" drops
    // out as well, leaving 4 x 7 = 28.
    const Case cases[] = {
        {"ab", 14, "plain text"},
        {"ab" + C + "BCD" + C + "rEF", 42, "a bold run counts"},
        {"ab" + C + "HCD" + C + "rEF", 28, "an emphasis run does not"},
        {C + "C12 red" + C + "r", 21, "a colour run counts its text after the blank"},
        {C + "c12 red" + C + "r", 21, "letters without case"},
        {C + "C12" + C + "rz", 7, "a colour run without blank shows nothing"},
        {C + "Bx" + C + "r", 7, "a bold run of one character"},
        {"a" + C + "Bbc", 21, "a run without closing code runs to the end"},
        {"a" + C + "Bb" + C + "r", 14, "nothing after the closing letter"},
        {"a" + C, 7, "a lone code byte at the end"},
        {"", 0, "empty"},
    };
    for (const Case& c : cases) EXPECT_EQ(Coded_Text_Width(c.text.c_str()), c.width) << c.why;
    EXPECT_EQ(Coded_Text_Width(nullptr), 0);
}

TEST_F(Mask_Area, AddersReturnTheirWidthsInPlainAndStyledFonts) {
    // Widths of "abc": 21 in the normal font, 15 in the small one, 24 in font 0.
    struct Case { const char* adder; int plain_empty, plain_text, styled_empty, styled_text; };
    const int on = 1;
    // Takes the adder by name so that one table covers adders with different parameter lists. The
    // elements for Text_Field and Toggle keep the addresses of buffer and variable, which end with
    // each call, so only the returned width may be used afterwards.
    auto run = [&](const std::string& adder, const char* text) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%s", text);
        int variable = 0;
        double value = 1000;
        if (adder == "Text") return Add_Text_to_Mask(10, 20, text, &on);
        if (adder == "Label") return Add_Label_to_Mask(10, 20, text, &on);
        if (adder == "Bold") return Add_Bold_Text_to_Mask(10, 20, text, &on);
        if (adder == "Small") return Add_Small_Text_to_Mask(10, 20, text, &on);
        if (adder == "Small_Bold") return Add_Small_Bold_Text_to_Mask(10, 20, text, &on);
        if (adder == "Aligned") return Add_Aligned_Text_to_Mask(100, 20, text, 2, 1, &on);
        if (adder == "Text_Field") return Add_Text_Field_to_Mask(10, 20, buffer, 0, &on);
        if (adder == "Toggle") return Add_Toggle_to_Mask(10, 20, text, 1, &variable, &on);
        if (adder == "Clamped") return Add_Clamped_Float_Field_to_Mask(10, 20, &value, &on);
        // A name in the table that matches no branch gives -1, which equals none of the expected
        // widths, so a misspelt row fails instead of passing unnoticed.
        return -1;
    };
    // A style adds 2 to the text adders, even for an empty text: "abc" goes from 21 + 3 = 24 to
    // 26, and "" from 0 to 2. Bold and Small_Bold bring their own style, so their plain and styled
    // columns agree. The text field measures in font 0, 24 + 16 = 40, and ignores the mask font's
    // style.
    const Case cases[] = {
        {"Text", 0, 24, 2, 26},       {"Label", 0, 24, 2, 26},  {"Bold", 2, 26, 2, 26},
        {"Small", 0, 18, 2, 20},      {"Small_Bold", 2, 20, 2, 20}, {"Aligned", 0, 24, 2, 26},
        {"Text_Field", 13, 40, 13, 40}, {"Toggle", 13, 44, 13, 46}, {"Clamped", 79, 79, 79, 79},
    };
    for (const Case& c : cases) {
        // The font has to be set again for each row, because the previous row left the styled one
        // in place.
        Set_Mask_Font(MASK_FONT_NORMAL);
        EXPECT_EQ(run(c.adder, ""), c.plain_empty) << c.adder;
        EXPECT_EQ(run(c.adder, "abc"), c.plain_text) << c.adder;
        Set_Mask_Font(MASK_FONT_NORMAL | MASK_FONT_STYLE2_BIT);
        EXPECT_EQ(run(c.adder, ""), c.styled_empty) << c.adder << " styled";
        EXPECT_EQ(run(c.adder, "abc"), c.styled_text) << c.adder << " styled";
    }
    // The font is passed in here, so the styled mask font left by the loop has no influence: 21 +
    // 3 = 24.
    EXPECT_EQ(Mask_Text_Width("abc", MASK_FONT_NORMAL), 24);
    EXPECT_EQ(Mask_Text_Width("abc", MASK_FONT_NORMAL | MASK_FONT_BOLD_BIT), 26);
}

TEST_F(Mask_Area, CheckedAddersNeedAnAreaUncheckedOnesDoNot) {
    const int on = 1;
    // Replaces the area begun by the fixture, so that no area is current for the calls below.
    Begin_Mask_Area(-1);
    EXPECT_EQ(Add_Text_to_Mask(0, 10, "abc", &on), 0);
    EXPECT_EQ(Add_Bold_Text_to_Mask(0, 10, "abc", &on), 0);
    EXPECT_EQ(Add_Formatted_Text_to_Mask(0, 10, "%d", 5), 0);
    EXPECT_EQ(Add_Label_to_Mask(0, 10, "abc", &on), 24); // measured, though nothing is added
    EXPECT_EQ(Slot().first, nullptr);
}

// An adder splits the mask font: the base number goes to font and the style to x2. The state is
// passed as a pointer to an int, and 0 there replaces the current text colour by grey.
TEST_F(Mask_Area, TextsCarryFontStyleAndColour) {
    const int on = 1, off = 0;
    Set_Mask_Text_Color(Nearest_RGB_Color(0, 0, 150));
    Add_Text_to_Mask(5, 20, "a", &on);
    Add_Text_to_Mask(5, 40, "b", &off);
    Add_Bold_Text_to_Mask(5, 60, "c", &on);
    Add_Small_Text_to_Mask(5, 80, "d", &on);
    Set_Mask_Font(MASK_FONT_NORMAL | MASK_FONT_STYLE3_BIT);
    Add_Formatted_Text_to_Mask(5, 100, "%d m", 12);
    struct Want { int x, y, font, style, colour; const char* text; };
    const int blue = Nearest_RGB_Color(0, 0, 150);
    // Rows stand in the order of the calls above, since the list is compared by index. The last
    // row shows the split: the style 3 bit is gone from font, which is plain 4096, and x2 holds 3.
    const Want want[] = {{5, 20, 4096, 0, blue, "a"},  {5, 40, 4096, 0, Grey(), "b"}, {5, 60, 4096, 2, blue, "c"},
                         {5, 80, 4098, 0, blue, "d"}, {5, 100, 4096, 3, blue, "12 m"}};
    const auto e = All();
    // Stops the test on a wrong count, because the loop would otherwise index want or e past its
    // end.
    ASSERT_EQ(e.size(), 5u);
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i]->kind, SVA_TEXT) << i;
        EXPECT_EQ(e[i]->x1, want[i].x) << i;
        EXPECT_EQ(e[i]->y1, want[i].y) << i;
        EXPECT_EQ(e[i]->font, want[i].font) << i;
        EXPECT_EQ(e[i]->x2, want[i].style) << i;
        EXPECT_EQ(e[i]->colour, want[i].colour) << i;
        EXPECT_STREQ(e[i]->text, want[i].text) << i;
    }
}

TEST_F(Mask_Area, AlignedTextsMoveByTheirKinds) {
    // "abcd": width 28 + 3 = 31; centred moves by round(15.5) = 16.
    struct Case { int vertical, horizontal, x, y; };
    // Vertical kind 0 lowers the text by 9 and kind 4 by 5, while 2 and 3 leave y alone.
    // Horizontal kind 1 makes the text end at x, 100 - 31 = 69, and kind 4 centres it, 100 - 16 =
    // 84; 0 and 7 leave x alone.
    const Case cases[] = {{0, 0, 100, 59}, {4, 0, 100, 55}, {2, 1, 69, 50}, {2, 4, 84, 50}, {3, 7, 100, 50}};
    for (const Case& c : cases) {
        EXPECT_EQ(Add_Aligned_Text_to_Mask(100, 50, "abcd", c.vertical, c.horizontal, nullptr), 31);
        EXPECT_EQ(Last()->x1, c.x) << c.vertical << "/" << c.horizontal;
        EXPECT_EQ(Last()->y1, c.y) << c.vertical << "/" << c.horizontal;
    }
    EXPECT_EQ(Add_Label_Centred_on_X_to_Mask(100, 50, "abcd", nullptr), 31);
    EXPECT_EQ(Last()->x1, 84);
}

TEST_F(Mask_Area, CentredTextsUseTheRegistrationOrTheView) {
    // Without a registration the middle of the view (283 wide): 141; "abc" is 24 wide.
    EXPECT_EQ(Add_Text_Centred_in_Mask(30, "abc", nullptr), 24);
    EXPECT_EQ(Last()->x1, 141 - 12);
    // The registered rectangle is 310 - 10 = 300 wide, so its middle is 150 counted from its own
    // left edge, not from the screen. It now takes the place of the view's 141.
    Register_Mask_Area_for_Hover(1, area, 10, 20, 310, 220, nullptr, nullptr);
    Begin_Mask_Area(area);
    Add_Label_Centred_in_Mask(30, "abc", nullptr);
    EXPECT_EQ(Last()->x1, 150 - 12);
    Unregister_Mask_Area_for_Hover();
}

TEST_F(Mask_Area, PairsPlaceLabelAndValueBesideEachOther) {
    // Label "f" 7 px, value "ck" 10 px in the small font.
    EXPECT_EQ(Add_Value_Pair_to_Mask(10, 30, "f", "ck", nullptr), 10 + 14);
    // An empty value adds no element, and the result is the label's 7 + 3 = 10 alone.
    EXPECT_EQ(Add_Label_Value_Pair_to_Mask(10, 50, "f", "", nullptr), 10);
    EXPECT_EQ(Add_Bold_Value_Pair_to_Mask(10, 70, "f", "ck", nullptr), 12 + 2 + 14);
    EXPECT_EQ(Get_Mask_Font(), MASK_FONT_NORMAL); // the bold bit was for the call only
    // Unit raised by 5: r = 24, unit "m" 5 px: 24 + 8 - 1.
    EXPECT_EQ(Add_Label_Value_Unit_to_Mask(10, 90, "f", "ck", "m", nullptr), 31);
    EXPECT_EQ(Add_Label_Value_Unit_to_Mask(10, 110, "f", "ck", "", nullptr), 24);
    struct Want { int x, y, font, style; const char* text; };
    // The value starts one pixel right of the label's width and one lower: 10 + 10 + 1 = 21 and 30
    // + 1 = 31. The bold label is 2 wider, which moves its value to 23. The unit stands at 10 + 24
    // - 1 = 33 and 90 - 5 = 85. Empty parts leave no row, so the five calls give 2 + 1 + 2 + 3 + 2
    // = 10 elements.
    const Want want[] = {{10, 30, 4096, 0, "f"},  {21, 31, 4098, 0, "ck"}, {10, 50, 4096, 0, "f"},
                         {10, 70, 4096, 1, "f"},  {23, 71, 4098, 1, "ck"}, {10, 90, 4096, 0, "f"},
                         {21, 91, 4098, 0, "ck"}, {33, 85, 4098, 0, "m"},  {10, 110, 4096, 0, "f"},
                         {21, 111, 4098, 0, "ck"}};
    const auto e = All();
    ASSERT_EQ(e.size(), std::size(want));
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i]->x1, want[i].x) << i;
        EXPECT_EQ(e[i]->y1, want[i].y) << i;
        EXPECT_EQ(e[i]->font, want[i].font) << i;
        EXPECT_EQ(e[i]->x2, want[i].style) << i;
        EXPECT_STREQ(e[i]->text, want[i].text) << i;
    }
}

TEST_F(Mask_Area, AlignedPairMovesAsOneUnit) {
    // d = 7 + 3 = 10; width = 10 + (10 + 6) - 2 = 24; right-aligned at 100: x 76.
    EXPECT_EQ(Add_Aligned_Value_Pair_to_Mask(100, 40, "f", "ck", 0, 1, nullptr), 24);
    const auto e = All();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0]->x1, 76);
    // Vertical kind 0 lowers the pair by 9 just as it does a single text, and the value keeps its
    // one pixel below the label: 49 and 50.
    EXPECT_EQ(e[0]->y1, 49);
    EXPECT_EQ(e[1]->x1, 76 + 10 + 1);
    EXPECT_EQ(e[1]->y1, 50);
    EXPECT_EQ(e[1]->font, 0x1002);
    // With a styled mask font the style goes with both and the width gains 2.
    Set_Mask_Font(MASK_FONT_NORMAL | MASK_FONT_BOLD_BIT);
    // The label is 7 + 3 + 2 = 12 and the value 10 + 6 = 16. The 2 pixels taken off in the plain
    // font stay on here, which gives 28.
    EXPECT_EQ(Add_Aligned_Label_Value_to_Mask(100, 40, "f", "ck", 2, 0, nullptr), 12 + 16);
    EXPECT_EQ(Last()->x2, 1);
}

TEST_F(Mask_Area, TextFieldsByTheirState) {
    char a[16] = "abc", b[16] = "abc", c[16] = "abc";
    // Three states share one int: 1 can be edited, -1 cannot but keeps the normal text colour, and
    // 0 cannot and turns grey.
    const int editable = 1, read_only = -1, grey = 0;
    Add_Text_Field_to_Mask(10, 20, a, 99, &editable);
    // The field is 3 x 8 + 16 = 40 wide, from 10 to 50, and reaches from 13 above the given y to 5
    // below it.
    EXPECT_EQ(Last_Rect(), (std::vector<int>{10, 7, 50, 25, 1}));
    Add_Text_Field_to_Mask(10, 40, b, 99, &read_only);
    Add_Text_Field_to_Mask(10, 60, c, 99, &grey);
    const auto e = All();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0]->kind, SVA_TEXT_FIELD);
    EXPECT_EQ(e[0]->x1, 17);
    EXPECT_EQ(e[0]->font, 0);
    // EXPECT_EQ on two char pointers compares addresses, not characters. The element holds no
    // copy, so the buffer must live as long as the element is in use.
    EXPECT_EQ(e[0]->text, a); // the caller's buffer
    EXPECT_EQ(*e[0]->active, 1);
    // The caller's int is -1, yet the element reads 0, so active cannot point at the caller's
    // variable for a read-only field.
    EXPECT_EQ(*e[1]->active, 0);
    EXPECT_EQ(e[1]->colour, Get_Mask_Text_Color());
    EXPECT_EQ(*e[2]->active, 0);
    EXPECT_EQ(e[2]->colour, Grey());
}

TEST_F(Mask_Area, PaddedFieldsRewriteTheirBuffer) {
    // Padding writes into these arrays, so each needs room for the padded length and the closing
    // zero: 12 characters take 13 of the 32 bytes in wide.
    char shorter[16] = "ab", longer[16] = "abcdefg", wide[32] = "xy";
    Add_Padded_Text_Field_to_Mask(0, 20, shorter, 5, nullptr);
    Add_Padded_Text_Field_to_Mask(0, 40, longer, 3, nullptr);
    EXPECT_STREQ(shorter, "ab   ");
    EXPECT_STREQ(longer, "abc");
    // max(12, 4) characters held, 4 shown: 4 x 8 + 19.
    EXPECT_EQ(Add_Text_Field_of_Width_to_Mask(0, 60, wide, 12, 4, nullptr), 51);
    EXPECT_STREQ(wide, "xy          ");
    EXPECT_EQ(Last()->y2, 4);
    EXPECT_EQ(Last_Rect(), (std::vector<int>{0, 47, 51, 65, 1}));
}

TEST_F(Mask_Area, ToggleIsBoldWhileChosenAndActive) {
    int variable = 2;
    const int on = 1, off = 0;
    Add_Toggle_to_Mask(10, 30, "ja", 2, &variable, &on);
    // The shared variable holds 2, so this toggle with value 3 is not the chosen one and stays in
    // the plain style.
    Add_Toggle_to_Mask(10, 50, "nein", 3, &variable, &on);
    Add_Toggle_to_Mask(10, 70, "ja", 2, &variable, &off);
    Add_Toggle_to_Mask(10, 90, nullptr, 4, &variable, &on);
    const auto e = All();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0]->kind, SVA_RADIO_BUTTON);
    EXPECT_EQ(e[0]->x1, 30);
    EXPECT_EQ(e[0]->x2, 1); // bold
    EXPECT_EQ(e[1]->x2, 0);
    EXPECT_EQ(e[2]->x2, 0); // chosen but inactive
    EXPECT_EQ(e[2]->colour, Grey());
    EXPECT_EQ(e[0]->aux, 2);
    EXPECT_EQ(e[0]->value, &variable);
    EXPECT_STREQ(e[3]->text, "");
    // The null text of the last toggle is measured like an empty one, which leaves the 13 pixels
    // of the button: 10 to 23.
    EXPECT_EQ(Last_Rect(), (std::vector<int>{10, 77, 23, 95, 1}));
}

TEST_F(Mask_Area, ClickableTextStoresItsIntWhenClicked) {
    int target = 0;
    const int on = 1, off = 0;
    EXPECT_EQ(Add_Clickable_Text_to_Mask(20, 40, "Mehr", 7, &target, &on), 31);
    Add_Clickable_Text_to_Mask(20, 80, "Weniger", 8, &target, &off);
    const auto e = All();
    ASSERT_EQ(e.size(), 3u); // the inactive one has no click area
    EXPECT_EQ(e[1]->kind, SVA_CLICK_AREA);
    // The click area covers the text's width, 20 + 31 = 51, and the 10 pixels above its y. It
    // follows its text in the list, hence index 1.
    EXPECT_EQ((std::vector<int>{e[1]->x1, e[1]->y1, e[1]->x2, e[1]->y2}), (std::vector<int>{20, 30, 51, 40}));
    EXPECT_EQ(e[1]->aux, MASK_CLICK_CURSOR);
    // The area must be shown before the press is handled. The press lands at (25, 35) in the view,
    // inside the first text's click area, so target receives that text's 7.
    Show_Scrollable_View_Area(area);
    // The view's top-left is the screen point (10, 20).
    propsheet_test::Press(10 + 25, 20 + 35);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(target, 7);
}

TEST_F(Mask_Area, ClampedFieldKeepsItsValueWithinItsRange) {
    double value = 1200;
    const int on = 1;
    EXPECT_EQ(Add_Clamped_Float_Field_to_Mask(30, 40, &value, &on), 79);
    SVA_ELEMENT* field = Last();
    EXPECT_EQ(field->kind, SVA_FLOAT_FIELD);
    EXPECT_EQ(field->x1, 37);
    EXPECT_STREQ(field->text, "%8.1f");
    // The loop below calls through this pointer, so a null one has to end the test here.
    ASSERT_NE(field->change, nullptr);
    // The callback works in place: value already holds the typed number when it is called, and is
    // pulled to the nearer end of 500 to 2200 only if it lies outside.
    for (const auto& [typed, kept] : {std::pair{3000.0, 2200.0}, {100.0, 500.0}, {812.5, 812.5}}) {
        value = typed;
        field->change(0, &value);
        EXPECT_EQ(value, kept) << typed;
    }
    // A second field of the same value in the same level registers nothing more.
    Add_Clamped_Float_Field_to_Mask(30, 60, &value, &on);
    EXPECT_EQ(Mask_Clamp_Count(0), 1);
}

TEST(MaskShadows, SentinelRoundingAndWriteBack) {
    int i = 4, j = 0;
    EXPECT_EQ(Get_Mask_Int_Shadow(&j), MASK_NO_SHADOW);
    // The first request creates the shadow from the int. Later requests copy the other way, from
    // shadow to int.
    double* s = Mask_Int_Shadow(&i);
    EXPECT_EQ(*s, 4.0);
    EXPECT_EQ(Get_Mask_Int_Shadow(&i), 4);
    // Halves round away from zero on both sides. Adding 0.5 and cutting off would turn -2.5 into
    // -2.
    for (const auto& [shadow, rounded] : {std::pair{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-0.5, -1}}) {
        *s = shadow;
        EXPECT_EQ(Mask_Int_Shadow(&i), s); // found again, the int takes the shadow
        EXPECT_EQ(i, rounded) << shadow;
    }
    // Sets the int and its shadow together. A plain assignment to i would be lost at the next
    // Mask_Int_Shadow call, which overwrites the int from the shadow.
    Set_Mask_Int_Shadow(&i, 9);
    EXPECT_EQ(i, 9);
    EXPECT_EQ(*s, 9.0);
}

TEST(MaskShadows, A120thFieldIsKeptFoundAndWrittenBack) {
    int ints[120];
    double* shadows[120];
    for (int k = 0; k < 120; ++k) {
        ints[k] = -k;
        shadows[k] = Mask_Int_Shadow(&ints[k]);
        *shadows[k] = k + 0.4;
    }
    EXPECT_EQ(Mask_Int_Shadow_Count(0), 120);
    // Every shadow keeps its address while the others are added.
    for (int k = 0; k < 120; ++k) EXPECT_EQ(Mask_Int_Shadow(&ints[k]), shadows[k]) << k;
    for (int k = 0; k < 120; ++k) *shadows[k] = 2 * k + 0.6;
    // Takes every shadow of level 0 into its int, for example 6.6 into 7 for k = 3, and leaves the
    // level without entries.
    Write_Back_Mask_Int_Shadows(0, true);
    for (int k = 0; k < 120; ++k) EXPECT_EQ(ints[k], 2 * k + 1) << k;
    EXPECT_EQ(Mask_Int_Shadow_Count(0), 0);
}

TEST(MaskShadows, EachLevelHasItsOwnEntries) {
    int i = 1;
    double* outer = Mask_Int_Shadow(&i);
    Enter_Mask_Level();
    // An entry belongs to an address and a level, so the same int gets a second double here while
    // the outer one stays as it was.
    double* inner = Mask_Int_Shadow(&i);
    EXPECT_NE(inner, outer);
    EXPECT_EQ(Mask_Int_Shadow_Count(1), 1);
    *inner = 5;
    Write_Back_Mask_Int_Shadows(1, true);
    EXPECT_EQ(i, 5);
    Leave_Mask_Level();
    EXPECT_EQ(Mask_Level_Depth(), 0);
    EXPECT_EQ(Mask_Int_Shadow(&i), outer);
    EXPECT_EQ(i, 1); // the outer shadow still holds 1
}

TEST(MaskLevelColours, ThreeLevelsByScale) {
    const int a1 = Nearest_Color_Index(132, 97, 66), a2 = Nearest_Color_Index(64, 128, 192);
    const int b1 = Nearest_Color_Index(100, 72, 49), b2 = Nearest_Color_Index(0, 0, 150);
    struct Case { int v, a, b; };
    // By default the levels start at 10, 30 and 50, an offset of 10 and a step of 20. The values
    // 29, 30, 49 and 50 test both sides of the upper two limits; anything below 30, negative
    // values included, gets the first colour.
    for (const Case c : {Case{29, BLACK_CI, BLACK_CI}, {30, a1, b1}, {49, a1, b1}, {50, a2, b2}, {-5, BLACK_CI, BLACK_CI}}) {
        EXPECT_EQ(Level_Colour_A(c.v), c.a) << c.v;
        EXPECT_EQ(Level_Colour_B(c.v), c.b) << c.v;
    }
    EXPECT_EQ(Level_Scale_Value(2), 50);
    Set_Level_Scale_Offset(0);
    Set_Level_Scale_Step(15);
    // The scale itself is not limited to three levels: 0 + 3 x 15 = 45. With this step 15 is
    // already level 1.
    EXPECT_EQ(Level_Scale_Value(3), 45);
    EXPECT_EQ(Level_Colour_A(15), a1);
    Reset_Level_Scale();
    EXPECT_EQ(Level_Scale_Value(0), 10);
    // The colour setters change the tables that the checks above read, so they come last.
    Set_Level_Colour_A(7, 42);  // above 2: entry 2
    Set_Level_Colour_A(-1, 43); // nothing
    Set_Level_Colour_B(0, 44);
    EXPECT_EQ(Level_Colour_A(50), 42);
    EXPECT_EQ(Level_Colour_A(0), BLACK_CI);
    EXPECT_EQ(Level_Colour_B(0), 44);
}

TEST_F(Mask_Area, ColumnWidthRoundsToEightAndAdds33) {
    // The rows are handed over as a pointer to the first one plus a stride of 10, which must match
    // the array's second dimension.
    const char texts[3][10] = {"abc", "abcdefgh", ""};
    // Widest: 56 + 5 - 2 = 59 -> 56 + 33.
    EXPECT_EQ(Mask_Column_Width(texts[0], 10, 3, MASK_FONT_NORMAL), 89);
    // Styled: nothing is taken off: 61 -> 56 + 33.
    EXPECT_EQ(Mask_Column_Width(texts[0], 10, 3, MASK_FONT_NORMAL | MASK_FONT_BOLD_BIT), 89);
    EXPECT_EQ(Mask_Column_Width(texts[0], 10, 1, MASK_FONT_NORMAL), 57); // 21 + 5 - 2 = 24 -> 24 + 33
    // Without rows nothing is measured and only the fixed 33 remains.
    EXPECT_EQ(Mask_Column_Width(texts[0], 10, 0, MASK_FONT_NORMAL), 33);
}

TEST_F(Mask_Area, PolygonPaintsShiftACopy) {
    const int xs[3] = {0, 10, 5}, ys[3] = {0, 0, 8};
    Set_Mask_Polygon(3, xs, ys);
    Set_Mask_Bg_Color(77);
    // Drops the calls recorded so far, so that the count of fills and the [0] lookups below see
    // only the two paints.
    platform::Clear_Recorded_Calls();
    Paint_Mask_Polygon(100, 200, 90, 190);
    Paint_Mask_Polygon(100, 200, 90, 190);
    const auto fills = Recorded_Calls_Of("pxFill");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].args, fills[1].args); // the second paint draws at the same place
    EXPECT_EQ(Recorded_Calls_Of("pxFgc")[0].args[0], "77");
    EXPECT_EQ(Recorded_Calls_Of("pxLine")[0].args, (std::vector<std::string>{"100", "200", "90", "190"}));
}
