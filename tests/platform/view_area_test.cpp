/*
 * Checks the scrollable view areas, which are numbered slots filled with boxed texts and choice
 * lists. Create answers a number that the Add calls take, and what they stored is read back
 * through the platform functions. The slots belong to the library and not to a test: the first
 * test needs them all closed and leaves them all open, while a later one relies on area 2 being
 * closed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform_record.h"
#include "view_area.h"

TEST(ViewArea, TwentyAreasThenNone) {
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; ++i) EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 10, 10, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 10, 10, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
    // A freed number is handed out again.
    Free_Scrollable_View_Area(7);
    // The other areas are still open, so 7 is the only number left to give.
    EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 10, 10, 0, 0), 7);
}

TEST(ViewArea, BoxedTextKeepsACopyAndGrowsTheContent) {
    const int area = Create_Scrollable_View_Area(0, 0, 200, 100, 0, 1);
    std::string name = "Nagel.bmp";
    // The answer is the lower edge plus 10: 120 + 10 = 130. It also becomes the content height
    // while no element reaches lower.
    EXPECT_EQ(Add_Boxed_Text_to_Scrollable_View_Area(area, name.c_str(), 10, 20, 163, 120, 4), 130);
    // Changing the string afterwards shows that the area holds its own text.
    name = "changed";
    const auto& e = platform::View_Area_Elements(area);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].type, platform::VIEW_ELEMENT_BOXED_TEXT);
    EXPECT_EQ(e[0].text, "Nagel.bmp");
    EXPECT_EQ(e[0].value, 4);
    EXPECT_EQ(platform::View_Area_Content_Height(area), 130);
    // A box higher up does not shrink the content.
    EXPECT_EQ(Add_Boxed_Text_to_Scrollable_View_Area(area, "x.bmp", 0, 0, 10, 10, 0), 20);
    EXPECT_EQ(platform::View_Area_Content_Height(area), 130);
    Clear_Scrollable_View_Area(area);
    EXPECT_TRUE(platform::View_Area_Elements(area).empty());
    const auto calls = platform::Recorded_Calls_Of("Add_Boxed_Text_to_Scrollable_View_Area");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[1], "Nagel.bmp");
}

TEST(ViewArea, ClosedAreaAndNumbersBeyondTheLast) {
    int sel = 0;
    EXPECT_EQ(Add_Boxed_Text_to_Scrollable_View_Area(2, "a.bmp", 0, 0, 1, 1, 0), -1);
    EXPECT_EQ(Add_Boxed_Text_to_Scrollable_View_Area(-1, "a.bmp", 0, 0, 1, 1, 0), -1);
    // A number past the last area answers 0, unlike the -1 for a closed or negative one.
    EXPECT_EQ(Add_Boxed_Text_to_Scrollable_View_Area(20, "a.bmp", 0, 0, 1, 1, 0), 0);
    EXPECT_EQ(Add_Choice_List_to_Scrollable_View_Area(2, 0, 0, nullptr, 0, 5, 0, &sel, nullptr), -1);
    EXPECT_EQ(Add_Choice_List_to_Scrollable_View_Area(25, 0, 0, nullptr, 0, 5, 0, &sel, nullptr), 0);
    EXPECT_TRUE(platform::View_Area_Elements(2).empty());
    EXPECT_TRUE(platform::View_Area_Elements(20).empty());
}

TEST(ViewArea, ChoiceListKeepsThePointersAndMendsTheSelection) {
    const int area = Create_Scrollable_View_Area(0, 0, 200, 100, 0, 1);
    CHOICE_ITEM items[2] = {{1, "eins"}, {2, "zwei"}};
    int sel = 5, active = 1;
    EXPECT_EQ(Add_Choice_List_to_Scrollable_View_Area(area, 3, 40, items, 0, 8, 2, &sel, &active), 50);
    // The 5 is corrected in the caller's own variable, through the pointer.
    EXPECT_EQ(sel, 0); // outside 0 .. count - 1
    sel = 1;
    Add_Choice_List_to_Scrollable_View_Area(area, 3, 60, items, 0, 8, 2, &sel, &active);
    EXPECT_EQ(sel, 1);
    const auto& e = platform::View_Area_Elements(area);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[1].type, platform::VIEW_ELEMENT_CHOICE_LIST);
    // Pointers are compared here: the area copies neither the items nor the two variables, so they
    // must live as long as the element does.
    EXPECT_EQ(e[1].items, items);
    EXPECT_EQ(e[1].selection, &sel);
    EXPECT_EQ(e[1].active, &active);
    EXPECT_EQ(e[1].count, 2);
    EXPECT_EQ(e[1].width, 8);
}
