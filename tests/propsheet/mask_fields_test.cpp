// Numeric fields of the masks: geometry, looks, integer shadows, limits with their
// notices and display factors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_charset.h"
#include "mask_fields.h"
#include "mask_fixture.h"
#include "messages.h"
#include "platform_record.h"
#include "screen_draw.h"

using mask_test::Mask_Area;
using platform::Recorded_Calls_Of;

namespace {

// The texts the message window received.
std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& c : Recorded_Calls_Of("PrintMessage")) out.push_back(c.args.at(0));
    return out;
}

} // namespace

TEST_F(Mask_Area, FieldGeometryAndLooks) {
    double a = 1.5, b = 2.5, c = 3.5;
    const int on = 1, read_only = -1, grey = 0;
    // 6 characters: 8 x 6 + 15 = 63 wide.
    EXPECT_EQ(Add_Float_Field_to_Mask(20, 40, &a, 6, 2, &on), 63);
    SVA_ELEMENT* field = Last();
    EXPECT_EQ(field->kind, SVA_FLOAT_FIELD);
    EXPECT_EQ(field->x1, 27);
    EXPECT_STREQ(field->text, "%6.2f");
    EXPECT_EQ(field->number, &a);
    EXPECT_EQ(*field->active, 1);
    EXPECT_EQ(Last_Rect(), (std::vector<int>{20, 27, 83, 45, 1}));
    // Read-only: a light grey patch under it, which stays the background, and the text
    // colour lightened by 40 percent.
    Add_Float_Field_to_Mask(20, 80, &b, 6, 2, &read_only);
    const auto e = All();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1]->kind, SVA_FILLED_RECT);
    EXPECT_EQ((std::vector<int>{e[1]->x1, e[1]->y1, e[1]->x2, e[1]->y2}), (std::vector<int>{20, 85, 82, 67}));
    EXPECT_EQ(e[1]->colour, Nearest_Color_Index(220, 220, 220));
    EXPECT_EQ(Get_Mask_Bg_Color(), Nearest_Color_Index(220, 220, 220));
    EXPECT_EQ(e[2]->colour, Lighten_Color_Index(Get_Mask_Text_Color(), 40));
    EXPECT_EQ(*e[2]->active, 0);
    Add_Float_Field_to_Mask(20, 120, &c, 6, 2, &grey);
    EXPECT_EQ(Last()->colour, Grey());
    // The coloured field takes its colour for the call only, also when nothing is added.
    const int text = Get_Mask_Text_Color();
    Add_Colored_Float_Field_to_Mask(20, 160, &c, 4, 1, 99, &on);
    EXPECT_EQ(Last()->colour, 99);
    EXPECT_EQ(Add_Colored_Float_Field_to_Mask(20, 180, &c, 0, 1, 98, &on), 0);
    EXPECT_EQ(Get_Mask_Text_Color(), text);
    // The style bits of the mask font go with the number.
    Set_Mask_Font(MASK_FONT_NORMAL | MASK_FONT_BOLD_BIT);
    Add_Float_Field_to_Mask(20, 200, &a, 6, 2, &on);
    EXPECT_EQ(Last()->x2, 1);
}

TEST_F(Mask_Area, LabelAndUnitAroundTheField) {
    double v = 12;
    const int on = 1;
    // Label "h" 7 + 6 = 13; field 8 x 5 + 15 = 55; unit "cm": 14 + 3.
    EXPECT_EQ(Add_Labelled_Float_Field_to_Mask(10, 30, "h", &v, 5, 1, "cm", &on), 13 + 55 + 3 + 17);
    const auto e = All();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1]->x1, 10 + 13 + 7);
    EXPECT_EQ(e[2]->x1, 10 + 13 + 55 + 3);
    EXPECT_STREQ(e[2]->text, "cm");
    EXPECT_EQ(Add_Labelled_Float_Field_to_Mask(10, 50, "", &v, 5, 1, "", &on), 55);
    EXPECT_EQ(Add_Labelled_Float_Field_to_Mask(10, 70, "h", &v, 0, 1, "", &on), 13);
    Begin_Mask_Area(-1);
    EXPECT_EQ(Add_Labelled_Float_Field_to_Mask(10, 30, "h", &v, 5, 1, "cm", &on), 3 + 3);
}

TEST_F(Mask_Area, IntFieldsEditTheirShadows) {
    int i = 7, j = 9;
    const int on = 1;
    EXPECT_EQ(Add_Int_Field_to_Mask(10, 30, &i, 4, &on), 47);
    SVA_ELEMENT* field = Last();
    EXPECT_STREQ(field->text, "%4.0f");
    ASSERT_NE(field->number, nullptr);
    EXPECT_EQ(*field->number, 7.0);
    // The user typed 12.6 into the field; the next build writes it back.
    *field->number = 12.6;
    Add_Int_Field_to_Mask(10, 30, &i, 4, &on);
    EXPECT_EQ(i, 13);
    EXPECT_EQ(Last()->number, field->number);
    // Limits act on the shadow: the upper limit is applied last.
    Add_Int_Field_with_Limits_to_Mask(10, 50, &j, 4, 5, 3, &on);
    EXPECT_EQ(*Last()->number, 3.0);
    EXPECT_EQ(j, 9); // the int waits for the commit
    Write_Back_Mask_Int_Shadows(0, true);
    EXPECT_EQ(j, 3);
}

TEST_F(Mask_Area, LimitsClampAndTellTheUser) {
    struct Case { double value; int d; double kept; const char* notice; };
    const Case cases[] = {
        {10.004, 2, 10.0, nullptr},                     // 10.004 - 10 rounds to 0.00
        {10.006, 2, 10.0, "Dicke darf den Wert 10.00 nicht überschreiten"_ct},
        {-0.2, 0, 0.0, nullptr},                        // -0.2 rounds to -0
        {-0.6, 0, 0.0, "Dicke darf den Wert 0 nicht unterschreiten"},
        {5.0, 1, 5.0, nullptr},
    };
    const int on = 1;
    for (const Case& c : cases) {
        platform::Clear_Recorded_Calls();
        double v = c.value;
        Add_Float_Field_with_Limits_to_Mask(10, 30, &v, 1.0, 8, c.d, 0.0, 10.0, "Dicke", &on);
        EXPECT_DOUBLE_EQ(v, c.kept) << c.value;
        const auto n = Notices();
        if (!c.notice) {
            EXPECT_TRUE(n.empty()) << c.value;
        } else {
            ASSERT_EQ(n.size(), 1u) << c.value;
            EXPECT_EQ(n[0], std::string("HINWEIS: ") + c.notice + ".");
        }
    }
}

TEST_F(Mask_Area, ANameWithPercentIsShownAsText) {
    double v = 20;
    const int on = 1;
    Add_Float_Field_with_Limits_to_Mask(10, 30, &v, 1.0, 8, 1, 0.0, 10.0, "Anteil in %s %d", &on);
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_EQ(Notices()[0], "HINWEIS: Anteil in %s %d darf den Wert 10.0 nicht überschreiten."_ct);
    EXPECT_EQ(v, 10.0);
}

TEST_F(Mask_Area, DisplayFactorsScaleOnceAndAreUndoneByTheLevel) {
    double v = 0.5, w = 0.004;
    const int on = 1;
    Enter_Mask_Level();
    // 0.5 shown in thousandths: 500, within 0 .. 1000.
    Add_Float_Field_with_Limits_to_Mask(10, 30, &v, 1000.0, 8, 0, 0.0, 1000.0, "Wert", &on);
    EXPECT_EQ(v, 500.0);
    Add_Float_Field_with_Limits_to_Mask(10, 30, &v, 1000.0, 8, 0, 0.0, 1000.0, "Wert", &on);
    EXPECT_EQ(v, 500.0); // registered once
    // The limits apply in display units: 4 is raised to 10.
    Add_Scaled_Float_Field_to_Mask(10, 60, "f", "ck", &w, 1000.0, 6, 1, "", &on);
    Add_Float_Field_with_Limits_to_Mask(10, 90, &w, 1000.0, 6, 1, 10.0, 20.0, nullptr, &on);
    EXPECT_EQ(w, 10.0);
    EXPECT_EQ(Mask_Display_Factor_Count(1), 2);
    Undo_Mask_Display_Factors(1);
    Leave_Mask_Level();
    EXPECT_EQ(v, 0.5);
    EXPECT_EQ(w, 0.01);
    EXPECT_EQ(Mask_Display_Factor_Count(0), 0);
}

TEST_F(Mask_Area, NoFieldButTheLimitsStillHold) {
    double v = 42;
    const int on = 1;
    EXPECT_EQ(Add_Float_Field_with_Limits_to_Mask(10, 30, &v, 1000.0, 0, 1, 0.0, 10.0, nullptr, &on), 0);
    EXPECT_EQ(v, 10.0); // no factor without a field
    Begin_Mask_Area(-1);
    v = -3;
    EXPECT_EQ(Add_Float_Field_with_Limits_to_Mask(10, 30, &v, 1.0, 8, 1, 0.0, 10.0, nullptr, &on), 0);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Slot().first, nullptr);
}

TEST_F(Mask_Area, ScaledFieldPlacesPairFieldAndUnit) {
    double v = 0.0125;
    const int on = 1;
    // Pair "f"/"ck": 24; x0 = 10 + 24 + 3; field 8 x 6 + 15 = 63; unit "m": 5 + 3.
    EXPECT_EQ(Add_Scaled_Float_Field_to_Mask(10, 30, "f", "ck", &v, 100.0, 6, 2, "m", &on), 27 + 63 + 3 + 10);
    EXPECT_EQ(v, 1.25);
    const auto e = All();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[2]->x1, 37 + 7);
    EXPECT_EQ(e[3]->x1, 37 + 63 + 3);
}
