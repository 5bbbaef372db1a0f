// Scrollable view areas: the table of 20, the library calls of creating and showing,
// the growth of the canvas by every adder, the modifiers and the queries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "propsheet_fixture.h"
#include "short_edit.h"

using propsheet_test::Elements;
using propsheet_test::Sheet_With_Area;

namespace {

// Starts each test with an empty table and no sheet area, which is why the tests below can count
// on the first area created getting index 0 and on recorded calls being their own.
class ViewAreaTable : public ::testing::Test {
protected:
    void SetUp() override { propsheet_test::Reset(); }
    void TearDown() override { propsheet_test::Reset(); }
};

} // namespace

// Indices are handed out in ascending order from 0. Once every slot is taken, a creation returns
// -1 and prints a message instead of reusing a slot.
TEST_F(ViewAreaTable, TwentyAreasThenNone) {
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; ++i) EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 10, 10, 0, 0), i);
    // The capture starts only after the successful creations, so the compared text is exactly what
    // the one refused call prints.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 10, 10, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
    // A freed number is handed out again; -1 is ignored by every operation.
    Free_Scrollable_View_Area(7);
    // Slot 7 is the only free one in a full table, so the new area has to land there.
    EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 10, 10, 0, 0), 7);
    EXPECT_EQ(Show_Scrollable_View_Area(-1), 0);
    EXPECT_EQ(Add_Text_to_Scrollable_View_Area(-1, 0, 0, "x", 4096, 0, 0), 0);
}

TEST_F(ViewAreaTable, CreatingAsksTheLibraryForTheAreaAndItsSliders) {
    // The last two arguments ask for the horizontal and the vertical slider. The vertical one
    // costs width, 310 - 17 = 293, and the horizontal one costs height, 220 - 17 = 203.
    const int a = Create_Scrollable_View_Area(10, 20, 310, 220, 1, 1);
    const SCROLLABLE_VIEW_AREA& s = *Scrollable_View_Area_Slot(a);
    EXPECT_EQ(s.x2, 293); // the 17 pixels of each slider are taken off
    EXPECT_EQ(s.y2, 203);
    EXPECT_EQ(s.background, Nearest_RGB_Color(255, 251, 240));
    EXPECT_EQ(s.frame, 1);
    EXPECT_EQ(s.active, 1);
    const auto area = platform::Recorded_Calls_Of("Add_Scrollable_Area_to_PS");
    ASSERT_EQ(area.size(), 1u);
    // The library gets the rectangle already reduced by the sliders, the same corners the slot
    // keeps, not the ones the caller passed.
    EXPECT_EQ(area[0].args,
              (std::vector<std::string>{"10", "20", "293", "203", "1", "0", "10", "10", "function", "1"}));
    const auto v = platform::Recorded_Calls_Of("Add_VSlider_to_Scrollable_Area");
    ASSERT_EQ(v.size(), 1u);
    // The slider is attached through the area's handle, so the area has to be added to the sheet
    // before its sliders.
    EXPECT_EQ(v[0].args, (std::vector<std::string>{std::to_string(s.handle), "5", "10", "-1", "0"}));
    const auto speed = platform::Recorded_Calls_Of("Set_HSlider_Speed");
    ASSERT_EQ(speed.size(), 1u);
    EXPECT_EQ(speed[0].args, (std::vector<std::string>{std::to_string(s.hslider), "0.1", "0"}));
    const int b = Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    // A slider that was not asked for is stored as handle 0; other code can test for that.
    EXPECT_EQ(Scrollable_View_Area_Slot(b)->vslider, 0);
    EXPECT_EQ(Scrollable_View_Area_Slot(b)->hslider, 0);
}

// The four settings are fetched together by the first creation and then kept. A change of a user
// string afterwards has no effect until the table is reset.
TEST_F(ViewAreaTable, ShortKeySettingsAreReadOnceAsIntegers) {
    platform::Set_User_String("UseSheetBreakShortKey", "1");
    platform::Set_User_String("UseSheetOkShortKey", "ja");
    platform::Set_User_String("UseSheetHelpShortKey", "315");
    Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    const int* keys = propsheet::Short_Key_Settings();
    EXPECT_EQ(keys[0], 1);
    EXPECT_EQ(keys[1], 0); // not a number
    EXPECT_EQ(keys[2], 315);
    EXPECT_EQ(keys[3], 0); // not set
    // This value would now be read as 1, yet the second creation leaves the stored 0 alone.
    platform::Set_User_String("UseSheetOkShortKey", "1");
    Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    EXPECT_EQ(propsheet::Short_Key_Settings()[1], 0);
    // Two creations but four reads, one for each setting: the second creation did not ask again.
    EXPECT_EQ(platform::Recorded_Calls_Of("RMXGetUserString").size(), 4u);
}

// Reserving hands out an index before the geometry is known. The slot carries a marker handle and
// stays inactive, but counts as taken, so an ordinary creation moves on to index 1.
TEST_F(ViewAreaTable, ReservedSlotIsCreatedLater) {
    const int r = Reserve_Scrollable_View_Area();
    ASSERT_EQ(r, 0);
    EXPECT_EQ(Scrollable_View_Area_Slot(r)->handle, SVA_RESERVED_HANDLE);
    EXPECT_EQ(Scrollable_View_Area_Slot(r)->active, 0);
    EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 50, 50, 0, 0), 1); // the reserved slot is taken
    // Index 1 holds an ordinary area and not a reservation, so it is refused and not overwritten.
    EXPECT_EQ(Create_Reserved_Scrollable_View_Area(1, 0, 0, 50, 50, 0, 0), -1);
    EXPECT_EQ(Create_Reserved_Scrollable_View_Area(r, 5, 6, 105, 106, 0, 1), r);
    EXPECT_NE(Scrollable_View_Area_Slot(r)->handle, SVA_RESERVED_HANDLE);
    // The late creation follows the same slider rule as the direct one: 105 - 17 = 88.
    EXPECT_EQ(Scrollable_View_Area_Slot(r)->x2, 88);
    EXPECT_EQ(Scrollable_View_Area_Slot(r)->active, 1);
}

// The return codes differ by function and by kind of bad index. Boxed text and choice list give -1
// for a free slot but 0 for an index past the table, text gives 0 for a free slot, and the colour
// query gives -1 in both cases. Callers may depend on these values, so keep them apart.
TEST_F(ViewAreaTable, FreeSlotsAndIndicesBeyondTheLast) {
    int sel = 0;
    EXPECT_EQ(Add_Boxed_Text_to_Scrollable_View_Area(2, "a.bmp", 0, 0, 1, 1, 0), -1);
    EXPECT_EQ(Add_Boxed_Text_to_Scrollable_View_Area(-1, "a.bmp", 0, 0, 1, 1, 0), -1);
    EXPECT_EQ(Add_Boxed_Text_to_Scrollable_View_Area(20, "a.bmp", 0, 0, 1, 1, 0), 0);
    EXPECT_EQ(Add_Choice_List_to_Scrollable_View_Area(2, 0, 0, nullptr, 0, 5, 0, &sel, nullptr), -1);
    EXPECT_EQ(Add_Choice_List_to_Scrollable_View_Area(25, 0, 0, nullptr, 0, 5, 0, &sel, nullptr), 0);
    EXPECT_EQ(Add_Text_to_Scrollable_View_Area(2, 0, 10, "x", 4096, 0, 0), 0);
    EXPECT_EQ(Get_Scrollable_View_Area_Color(2), -1);
    EXPECT_EQ(Get_Scrollable_View_Area_Color(20), -1);
    EXPECT_EQ(Show_Scrollable_View_Area(2), 0);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(2), 0);
    EXPECT_EQ(Scrollable_View_Area_Slot(20), nullptr);
}

// ---- with an area on a sheet ----

using ViewArea = Sheet_With_Area;

// Each case adds one element to an emptied area and compares the content size. Elements differ in
// which edge they count and whether the margin of 10 is added, so a change to one adder shows up
// in its own row.
TEST_F(ViewArea, EveryAdderGrowsTheCanvasByItsRule) {
    // These are static because the lambdas in the table must convert to plain function pointers,
    // which rules out captures; they can name only objects with static storage.
    static const unsigned short bits[12] = {};
    static const SVA_PICTURE mask{12, 12, 2, bits};
    static const int palette[] = {0};
    static const unsigned char pixel[] = {0};
    static const TREEVIEW_IMAGE image{1, 1, palette, 1, pixel};
    static CHOICE_ITEM items[2] = {{0, "eins"}, {0, "zwei"}};
    static char buffer[8] = "abc";
    static char box[16] = "Text\n";
    static double value = 12.5;
    static int state = 0, sel = 0;
    // Width and height are the expected canvas size. "Holz" at x 20 gives 20 + 4 * 7 + 10 = 58,
    // and the "%8.2f" field gives 20 + 8 * 8 + 10 = 94 because fields are measured in font 0.
    // Turned by 270 degrees the text runs downwards, so its length goes into the height: 30 + 28 +
    // 10 = 68. The filled rectangle is given with its corners swapped and still yields 50 x 80.
    struct Case {
        const char* what;
        void (*add)(int area);
        int width, height;
    };
    // 7 pixels a character in the normal font, 8 in font 0; growing to c: c + 10.
    const Case cases[] = {
        {"text: x + width + 10, grown to y", [](int a) { Add_Text_to_Scrollable_View_Area(a, 20, 30, "Holz", 4096, 0, 0); }, 58, 40},
        {"text ending at x", [](int a) { Add_Text_to_Scrollable_View_Area(a, 100, 30, "Holz", 4096, 0, 1); }, 110, 40},
        {"line", [](int a) { Add_Line_to_Scrollable_View_Area(a, 5, 6, 50, 80, 0); }, 60, 90},
        {"picture file", [](int a) { Add_Picture_File_to_Scrollable_View_Area(a, "p.bmp", 5, 6, 50, 80, 0); }, 60, 90},
        {"user box", [](int a) { Add_User_Box_to_Scrollable_View_Area(a, 5, 6, 50, 80, nullptr, nullptr); }, 60, 90},
        {"tree image", [](int a) { Add_Tree_Image_to_Scrollable_View_Area(a, &image, 5, 6, 16, 17, 0); }, 26, 27},
        {"mask picture 12 x 12", [](int a) { Add_Picture_to_Scrollable_View_Area(a, 5, 6, &mask, 0); }, 26, 27},
        {"filled rectangle, no margin", [](int a) { Add_Filled_Rect_to_Scrollable_View_Area(a, 50, 80, 5, 6, 0); }, 50, 80},
        {"bitmap button, no margin", [](int a) { Add_Bitmap_Button_to_Scrollable_View_Area(a, 5, 6, 30, 20, "b.bmp", 0, 0, 0, nullptr, 1, &state, nullptr); }, 35, 26},
        {"click area: only its top edge", [](int a) { Add_Click_Area_to_Scrollable_View_Area(a, 5, 300, 50, 400, nullptr, nullptr); }, 60, 310},
        {"check button without text", [](int a) { Add_Button_to_Scrollable_View_Area(a, 20, 30, nullptr, 4096, 0, &state, nullptr); }, 30, 40},
        {"check button", [](int a) { Add_Button_to_Scrollable_View_Area(a, 20, 30, "ab", 0x11000, 0, &state, nullptr); }, 44, 40},
        {"toggle", [](int a) { Add_Toggle_to_Scrollable_View_Area(a, 20, 30, "abc", 4096, 0, 2, &state, nullptr); }, 51, 40},
        {"select text", [](int a) { Add_Select_Text_to_Scrollable_View_Area(a, 20, 30, "abc", 4096, 0, 0, 0, nullptr, nullptr); }, 51, 40},
        {"number field: the value in font 0", [](int a) { Add_Float_Field_to_Scrollable_View_Area(a, 20, 30, &value, "%8.2f", 0x11000, 0, nullptr); }, 94, 40},
        {"text field", [](int a) { Add_Text_Field_to_Scrollable_View_Area(a, 20, 30, buffer, 0x11000, 0, nullptr); }, 54, 40},
        {"choice list of 10 characters", [](int a) { Add_Choice_List_to_Scrollable_View_Area(a, 20, 30, items, 4096, 10, 2, &sel, nullptr); }, 100, 40},
        {"bitmap choice", [](int a) { Add_Bitmap_Choice_to_Scrollable_View_Area(a, 20, 30, "s.bmp", 25, 18, 3, 0, &sel, nullptr); }, 76, 64},
        {"text box", [](int a) { Add_Text_Box_to_Scrollable_View_Area(a, 10, 10, 200, 100, box, 15, 0, 0, 1, nullptr); }, 204, 104},
        {"rotated 0", [](int a) { Add_Rotated_Text_to_Scrollable_View_Area(a, 20, 30, "Holz", 4096, 0, 0); }, 58, 40},
        {"rotated 90", [](int a) { Add_Rotated_Text_to_Scrollable_View_Area(a, 20, 30, "Holz", 4096, 0, 90); }, 30, 40},
        {"rotated 270", [](int a) { Add_Rotated_Text_to_Scrollable_View_Area(a, 20, 30, "Holz", 4096, 0, 270); }, 30, 68},
        {"group mark", [](int a) { Add_Group_Mark_to_Scrollable_View_Area(a, 1); }, 0, 0},
    };
    for (const Case& c : cases) {
        // The canvas only grows, so without clearing a large earlier case would hide the size of a
        // smaller later one.
        Clear_Scrollable_View_Area(area);
        c.add(area);
        // Starting at -1 makes a query that writes nothing fail, even for the group mark, whose
        // expected size is 0 x 0.
        int w = -1, h = -1;
        Get_Content_Size_of_Scrollable_View_Area(area, &w, &h);
        EXPECT_EQ(w, c.width) << c.what;
        EXPECT_EQ(h, c.height) << c.what;
        EXPECT_EQ(Elements(area).size(), 1u) << c.what;
    }
}

// The line sets 310 x 510, its far corner plus 10 each way. The smaller text and rectangle that
// follow must leave that alone; only clearing brings the size back to 0.
TEST_F(ViewArea, TheCanvasNeverShrinksUntilItIsCleared) {
    Add_Line_to_Scrollable_View_Area(area, 0, 0, 300, 500, 0);
    Add_Text_to_Scrollable_View_Area(area, 0, 10, "a", 4096, 0, 0);
    Add_Filled_Rect_to_Scrollable_View_Area(area, 0, 0, 10, 10, 0);
    int w, h;
    Get_Content_Size_of_Scrollable_View_Area(area, &w, &h);
    EXPECT_EQ(w, 310);
    EXPECT_EQ(h, 510);
    // Growing to c only when c + 9 reaches the size: 500 + 9 < 510 leaves 510.
    Add_Line_to_Scrollable_View_Area(area, 0, 0, 0, 500, 0);
    Get_Content_Size_of_Scrollable_View_Area(area, &w, &h);
    EXPECT_EQ(h, 510);
    // 501 + 9 = 510 reaches the current height, so the canvas grows to 501 + 10 = 511.
    Add_Line_to_Scrollable_View_Area(area, 0, 0, 0, 501, 0);
    Get_Content_Size_of_Scrollable_View_Area(area, &w, &h);
    EXPECT_EQ(h, 511);
    Clear_Scrollable_View_Area(area);
    Get_Content_Size_of_Scrollable_View_Area(area, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_TRUE(Elements(area).empty());
}

// The result lets a caller stack rows by feeding it in as the next y. For text, buttons and fields
// it is y + 10; for a boxed text it is the lower edge plus 10, here 120 + 10 = 130.
TEST_F(ViewArea, AddersReturnThePositionBelow) {
    int state = 0;
    double v = 0;
    EXPECT_EQ(Add_Text_to_Scrollable_View_Area(area, 5, 30, "a", 4096, 0, 0), 40);
    EXPECT_EQ(Add_Button_to_Scrollable_View_Area(area, 5, 50, "b", 4096, 0, &state, nullptr), 60);
    EXPECT_EQ(Add_Float_Field_to_Scrollable_View_Area(area, 5, 70, &v, "%5.1f", 0, 0, nullptr), 80);
    EXPECT_EQ(Add_Boxed_Text_to_Scrollable_View_Area(area, "Nagel.bmp", 10, 20, 163, 120, 4), 130);
}

TEST_F(ViewArea, TextStylesFromTheFontFlags) {
    struct Case {
        int flags;
        int style;
    };
    // When several style bits are set, one wins: 0x60000 combines 0x20000 and 0x40000 and gives
    // style 2, while 0x50000 combines 0x40000 and 0x10000 and gives style 3.
    const Case cases[] = {{0x1000, 0}, {0x11000, 1}, {0x21000, 2}, {0x41000, 3}, {0x60000, 2}, {0x50000, 3}};
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(area);
        Add_Text_to_Scrollable_View_Area(area, 0, 10, "x", c.flags, 0, 0);
        // For a text element x2 holds the style, not a coordinate. The font keeps the low 16 bits,
        // so 0x1000 stays in it here, unlike in the fields below.
        EXPECT_EQ(Elements(area)[0]->x2, c.style) << std::hex << c.flags;
        EXPECT_EQ(Elements(area)[0]->font, c.flags & 0xFFFF);
    }
    // Number and text fields drop the bold bit and 0x1000: 0x11000 is font 0.
    double v = 1;
    char text[4] = "ab";
    // The text of the last case is still in the area, so the two fields are elements 1 and 2.
    Add_Float_Field_to_Scrollable_View_Area(area, 0, 10, &v, "%4.1f", 0x11000, 0, nullptr);
    Add_Text_Field_to_Scrollable_View_Area(area, 0, 10, text, 0x11002, 0, nullptr);
    EXPECT_EQ(Elements(area)[1]->font, 0);
    // The bold bit leaves the font number but is not lost: it survives as style 1.
    EXPECT_EQ(Elements(area)[1]->x2, 1);
    EXPECT_EQ(Elements(area)[1]->aux, 4); // "%4.1f" of 0.0 is " 0.0"
    EXPECT_EQ(Elements(area)[2]->font, 2);
}

// Strings such as a file name are copied into the element, while variables that the element reads
// or writes are kept by address. Those must therefore outlive the element.
TEST_F(ViewArea, ElementsKeepTheirOwnCopiesAndTheCallersPointers) {
    std::string name = "Nagel.bmp";
    Add_Boxed_Text_to_Scrollable_View_Area(area, name.c_str(), 10, 20, 163, 120, 4);
    // Overwriting the caller's string after the call shows whether the element holds a copy or
    // just the pointer.
    name = "changed";
    CHOICE_ITEM items[2] = {{1, "eins"}, {2, "zwei"}};
    int sel = 5, active = 1;
    EXPECT_EQ(Add_Choice_List_to_Scrollable_View_Area(area, 3, 40, items, 0, 8, 2, &sel, &active), 50);
    EXPECT_EQ(sel, 0); // outside 0 .. count - 1
    char buffer[600];
    // 599 characters plus the terminator, longer than a text field accepts, to reach the limit of
    // 511.
    std::memset(buffer, 'x', sizeof buffer);
    buffer[599] = '\0';
    Add_Text_Field_to_Scrollable_View_Area(area, 0, 10, buffer, 0, 0, &active);
    const auto e = Elements(area);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0]->kind, SVA_PICTURE_FILE);
    EXPECT_STREQ(e[0]->text, "Nagel.bmp");
    EXPECT_EQ(e[0]->colour, 4); // the transparent colour
    // The item array is not copied, so it has to stay in place as long as the list is on the area;
    // aux2 holds its number of entries.
    EXPECT_EQ(e[1]->target, items);
    EXPECT_EQ(e[1]->value, &sel);
    EXPECT_EQ(e[1]->active, &active);
    EXPECT_EQ(e[1]->aux2, 2);
    EXPECT_EQ(e[2]->text, buffer); // the caller's buffer itself
    EXPECT_EQ(e[2]->aux, 511);     // at most 511 characters
    // For a text field y2 is the visible length, which starts out equal to the maximum length in
    // aux.
    EXPECT_EQ(e[2]->y2, 511);
}

// The modifiers take no element argument. They look at the last element added and do nothing if
// its kind does not fit, so they must be called directly after the adder they belong to.
TEST_F(ViewArea, ModifiersActOnlyOnTheLastElementOfTheirKind) {
    Add_Picture_File_to_Scrollable_View_Area(area, "p.bmp", 0, 0, 10, 10, 0);
    Pin_Last_Picture_of_Scrollable_View_Area(area);
    EXPECT_EQ(Elements(area)[0]->aux, 1);
    char text[12] = "Brettsperr";
    Add_Text_Field_to_Scrollable_View_Area(area, 0, 10, text, 0, 0, nullptr);
    Set_Visible_Length_of_Last_Text_Field(area, 4);
    EXPECT_EQ(Elements(area)[1]->y2, 4);
    Set_Visible_Length_of_Last_Text_Field(area, 40); // at most the maximum length
    EXPECT_EQ(Elements(area)[1]->y2, 10);
    Set_Inactive_Text_of_Last_Field(area, "gesperrt");
    EXPECT_STREQ(Elements(area)[1]->second_text, "gesperrt");
    Pin_Last_Picture_of_Scrollable_View_Area(area); // the last element is no picture
    Set_Cursor_of_Last_Click_Area(area, 2);
    // The field aux means something different for each kind: pinned for a picture, cursor for a
    // click area, maximum length for a text field. Without the check of the kind, these two calls
    // would have replaced the length 10 by 1 or 2.
    EXPECT_EQ(Elements(area)[1]->aux, 10);
    Add_Click_Area_to_Scrollable_View_Area(area, 0, 0, 5, 5, nullptr, nullptr);
    Set_Cursor_of_Last_Click_Area(area, 2);
    Set_Hint_of_Last_Click_Area(area, "Hinweis", 0x11000, 7, 1);
    const SVA_ELEMENT* click = Elements(area)[2];
    EXPECT_EQ(click->aux, 2);
    EXPECT_STREQ(click->second_text, "Hinweis");
    EXPECT_EQ(click->aux2, 0x10000 + 16);
    Set_Change_Callback_of_Last_Element(area, [](int, double*) {});
    EXPECT_EQ(click->change, nullptr); // click areas have none
    char box[8] = "x\n";
    Add_Text_Box_to_Scrollable_View_Area(area, 0, 0, 50, 50, box, 7, 0, 0, 1, nullptr);
    Set_Font_of_Last_Text_Box(area, 0);
    // A text box keeps its font in the editor object behind data, so the modifier has to reach
    // through to it.
    EXPECT_EQ(static_cast<TEXT_BOX_EDITOR*>(Elements(area)[3]->data)->font, 0);
}

// The area holds a, mark 7, b, mark 7, c. Removal does not stop at the second mark of the same
// key; it cuts the list from the first one to the end, leaving only a.
TEST_F(ViewArea, RemovingAGroupTakesEverythingFromItsFirstMark) {
    Add_Text_to_Scrollable_View_Area(area, 0, 10, "a", 4096, 0, 0);
    Add_Group_Mark_to_Scrollable_View_Area(area, 7);
    Add_Text_to_Scrollable_View_Area(area, 0, 20, "b", 4096, 0, 0);
    Add_Group_Mark_to_Scrollable_View_Area(area, 7);
    Add_Text_to_Scrollable_View_Area(area, 0, 30, "c", 4096, 0, 0);
    Remove_Group_from_Scrollable_View_Area(area, 9); // no such key: nothing
    EXPECT_EQ(Elements(area).size(), 5u);
    Remove_Group_from_Scrollable_View_Area(area, 7);
    ASSERT_EQ(Elements(area).size(), 1u);
    EXPECT_STREQ(Slot().last->text, "a");
    // The last pointer must have moved back to a, or this element would be linked behind one that
    // was removed.
    Add_Text_to_Scrollable_View_Area(area, 0, 40, "d", 4096, 0, 0); // appends after the new last
    EXPECT_STREQ(Elements(area)[1]->text, "d");
    Add_Group_Mark_to_Scrollable_View_Area(area, 3);
    Clear_Scrollable_View_Area(area);
    Add_Group_Mark_to_Scrollable_View_Area(area, 3);
    // With the mark at the head nothing remains, so both ends of the list must become null.
    Remove_Group_from_Scrollable_View_Area(area, 3); // the first element: the list is empty
    EXPECT_EQ(Slot().first, nullptr);
    EXPECT_EQ(Slot().last, nullptr);
}

TEST_F(ViewArea, SliderIsActiveOnlyWhenTheContentExceedsTheView) {
    struct Case {
        int bottom;
        int activity;
    };
    const Case cases[] = {{200, -1}, {201, 1}}; // the view is 200 pixels high
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(area);
        // A filled rectangle adds no margin, so the content height is exactly the bottom value,
        // and the limit can be tested to the pixel: 200 just fits, 201 does not.
        Add_Filled_Rect_to_Scrollable_View_Area(area, 0, 0, 10, c.bottom, 0);
        EXPECT_EQ(Show_Scrollable_View_Area(area), 1);
        EXPECT_EQ(ActivState_of_Button_PS(Slot().vslider), c.activity) << c.bottom;
    }
    EXPECT_EQ(ActivState_of_Button_PS(Slot().handle), 1);
}

// Clearing empties the content but not the scroll position, so an area that is cleared and
// refilled stays where the person had scrolled to. Only the next show fits the position to the new
// height.
TEST_F(ViewArea, ClearKeepsTheScrollPositionAndShowLetsTheLibraryClampIt) {
    Add_Line_to_Scrollable_View_Area(area, 0, 0, 0, 990, 0);
    Show_Scrollable_View_Area(area);
    Set_Scrollable_Area_PS(Slot().handle, 0, 500); // the person scrolls
    Clear_Scrollable_View_Area(area);
    EXPECT_EQ(Slot().scroll_y, 500);
    Add_Line_to_Scrollable_View_Area(area, 0, 0, 0, 590, 0); // 600 high
    Show_Scrollable_View_Area(area);
    int x = -1, y = -1;
    Inquire_Scroll_of_Scrollable_View_Area(area, &x, &y);
    EXPECT_EQ(y, 400); // 600 - 200
    // The slot must take over the position the library settled on; otherwise it would still say
    // 500.
    EXPECT_EQ(Slot().scroll_y, 400);
    // A new area starts at the top.
    Free_Scrollable_View_Area(area);
    // The same index comes back, so the slot's old position of 400 has to be reset by the
    // creation.
    EXPECT_EQ(Create_Scrollable_View_Area(10, 20, 310, 220, 0, 1), area);
    EXPECT_EQ(Slot().scroll_y, 0);
}

TEST_F(ViewArea, ScrollingByFractionsAndByPixels) {
    Add_Line_to_Scrollable_View_Area(area, 0, 0, 900, 590, 0); // 910 x 600, view 283 x 200
    Show_Scrollable_View_Area(area);
    // The fraction refers to the scroll range, not to the content height: 0.25 * (600 - 200) =
    // 100. The horizontal part has no effect although the content is wider than the view.
    Scroll_Scrollable_View_Area(area, 0.5, 0.25);
    EXPECT_EQ(Slot().scroll_x, 0); // no horizontal slider
    EXPECT_EQ(Slot().scroll_y, 100);
    Scroll_Scrollable_View_Area(area, -1, 7);
    EXPECT_EQ(Slot().scroll_y, 400); // above 1 counts as 1
    double fx = -1, fy = -1;
    Get_Scroll_Fractions_of_Scrollable_View_Area(area, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 0.0);
    EXPECT_DOUBLE_EQ(fy, 1.0);
    Show_Scrollable_View_Area(area);
    struct Case {
        int dy, moved, at;
    };
    // Each case starts where the one before ended, first at 400, so their order matters. From 250
    // a move by -300 stops at 0 after -250, and from 30 a move by 1000 stops at 400 after 370.
    const Case cases[] = {{-150, -150, 250}, {-300, -250, 0}, {30, 30, 30}, {1000, 370, 400}};
    for (const Case& c : cases) {
        // Both distances go in as wishes and come back as the pixels really moved; dx returns 0
        // because there is no horizontal slider.
        int dx = 5, dy = c.dy;
        Scroll_Scrollable_View_Area_By(area, &dx, &dy);
        EXPECT_EQ(dx, 0);
        EXPECT_EQ(dy, c.moved);
        // Checked before the area is shown again, so the limiting is done by the scroll call
        // itself.
        EXPECT_EQ(Slot().scroll_y, c.at);
        Show_Scrollable_View_Area(area);
    }
    // A content lower than the view has no range: the position stays 0, never below.
    Clear_Scrollable_View_Area(area);
    // The content is 100 high in a view of 200, which would make the range -100 if it were not
    // held at 0.
    Add_Line_to_Scrollable_View_Area(area, 0, 0, 0, 90, 0);
    Show_Scrollable_View_Area(area);
    int dx = 0, dy = 30;
    Scroll_Scrollable_View_Area_By(area, &dx, &dy);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(Slot().scroll_y, 0);
}

// Queries and reshaping work in screen coordinates, the slot in sheet coordinates; the
// displacement (30, 40) lies between them. The origin (10, 20) is therefore reported as (40, 60).
TEST_F(ViewArea, GeometryQueriesAndReshapeFollowTheSheetsDisplacement) {
    platform::Set_Sheet_Displacement(*platform::Current_Sheet(), 30, 40);
    int x = 0, y = 0;
    Get_Screen_Origin_of_Scrollable_View_Area(area, &x, &y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 60);
    Get_View_Size_of_Scrollable_View_Area(area, &x, &y);
    EXPECT_EQ(x, 283);
    EXPECT_EQ(y, 200);
    // The displacement is subtracted for the slot, 100 - 30 = 70 and 100 - 40 = 60, while the
    // library receives the screen values as they are. No slider width is taken off here: 400 - 30
    // = 370.
    Reshape_Scrollable_View_Area(area, 100, 100, 400, 300);
    EXPECT_EQ(Slot().x1, 70);
    EXPECT_EQ(Slot().y1, 60);
    EXPECT_EQ(Slot().x2, 370);
    EXPECT_EQ(Slot().y2, 260);
    const auto r = platform::Recorded_Calls_Of("Reshape_Scrollable_Area_PS");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].args, (std::vector<std::string>{std::to_string(Slot().handle), "100", "100", "400", "300", "5",
                                                   "10", "5", "10"}));
}

TEST_F(ViewArea, ActivityIsPassedOnOnlyWhenItChanges) {
    Set_Scrollable_View_Area_Activity(area, 1); // already 1
    EXPECT_TRUE(platform::Recorded_Calls_Of("Change_Activity_PS").empty());
    Set_Scrollable_View_Area_Activity(area, 0);
    const auto calls = platform::Recorded_Calls_Of("Change_Activity_PS");
    // Two calls and not three, as this area has no horizontal slider to switch.
    ASSERT_EQ(calls.size(), 2u); // the slider, then the area
    EXPECT_EQ(calls[0].args[0], std::to_string(Slot().vslider));
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{std::to_string(Slot().handle), "0"}));
    Set_Scrollable_View_Area_Color(area, 0x123456);
    EXPECT_EQ(Get_Scrollable_View_Area_Color(area), 0x123456);
    // The frame flag is kept in the slot and also passed on to the library, so both have to change
    // together.
    Set_Scrollable_View_Area_Frameflag(area, 0);
    EXPECT_EQ(Slot().frame, 0);
    EXPECT_EQ(platform::Recorded_Calls_Of("Set_Scrollable_Area_PS_Frameflag").size(), 1u);
}
