// Sketches on the mask area: the transform, its rounding and the element lists of the
// shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mask_fixture.h"
#include "platform_record.h"
#include "sketch.h"

using mask_test::Mask_Area;

namespace {

constexpr double kSketchTestPi = 3.14159265358979323846;

class Sketch : public Mask_Area {
protected:
    void SetUp() override {
        Mask_Area::SetUp();
        Set_Sketch_Transform(0, 0, 0, 1);
        Set_Sketch_Draw_Flag(1);
    }
    int Count(int kind) {
        int n = 0;
        for (SVA_ELEMENT* e : All()) n += e->kind == kind;
        return n;
    }
    std::vector<int> Box(const SVA_ELEMENT* e) { return {e->x1, e->y1, e->x2, e->y2}; }
};

} // namespace

TEST_F(Sketch, InitialTransformRoundsHalfAwayFromZero) {
    Add_Sketch_Line(2.5, -2.5, 2.4, -2.4);
    EXPECT_EQ(Box(Last()), (std::vector<int>{3, -3, 2, -2}));
    EXPECT_EQ(Last()->colour, Get_Mask_Text_Color());
}

TEST_F(Sketch, TransformAndItsInverse) {
    // Scale 2, offsets 10 and 4, a quarter turn: u = 2 x - 10, v = 2 y - 4;
    // X = v, Y = -u. The point (7, 5) gives u = 4, v = 6: (6, -4).
    Set_Sketch_Transform(10, 4, kSketchTestPi / 2, 2);
    double x = 7, y = 5;
    Sketch_To_Screen(&x, &y);
    EXPECT_NEAR(x, 6, 1e-12);
    EXPECT_NEAR(y, -4, 1e-12);
    EXPECT_NEAR(Sketch_Screen_Distance(0, 0, 3, 4), 10, 1e-12);
    for (const double angle : {0.0, 0.3, 2.0, -1.2}) {
        for (const double scale : {0.5, 3.0, -2.0}) {
            Set_Sketch_Transform(1.5, -2.5, angle, scale);
            double a = 12.25, b = -7.5;
            Sketch_To_Screen(&a, &b);
            Screen_To_Sketch(&a, &b);
            EXPECT_NEAR(a, 12.25, 1e-9) << angle << " " << scale;
            EXPECT_NEAR(b, -7.5, 1e-9) << angle << " " << scale;
        }
    }
    EXPECT_EQ(Get_Sketch_Scale(), -2.0);
}

TEST_F(Sketch, DrawFlagOtherThanOneSuppressesLinesOnly) {
    const double xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
    for (const int flag : {0, 2}) {
        Clear_Scrollable_View_Area(area);
        Set_Sketch_Draw_Flag(flag);
        Add_Sketch_Line(0, 0, 10, 10);
        Add_Sketch_Rect_Outline(0, 0, 10, 10);
        Add_Sketch_Circle(50, 50, 10);
        Add_Sketch_Arc(50, 50, 10, 0, 1);
        Add_Sketch_Polygon(3, xs, ys);
        EXPECT_EQ(Count(SVA_LINE), 0) << flag;
        Add_Sketch_Filled_Rect(0, 0, 5, 5);
        Add_Sketch_Filled_Disc(20, 20, 5);
        Add_Sketch_Filled_Polygon(3, xs, ys);
        Add_Sketch_Dimension(2, 0, 0, 40, 0, 8);
        EXPECT_EQ(Count(SVA_FILLED_RECT), 1 + 16) << flag;
        EXPECT_EQ(Count(SVA_USER_BOX), 1) << flag;
        EXPECT_EQ(Count(SVA_LINE), 3) << flag; // the dimension mark
    }
}

TEST_F(Sketch, OutlinesCirclesArcsAndPolygons) {
    Add_Sketch_Rect_Outline(0, 0, 10, 20);
    auto e = All();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(Box(e[0]), (std::vector<int>{0, 0, 10, 0}));
    EXPECT_EQ(Box(e[1]), (std::vector<int>{10, 0, 10, 20}));
    EXPECT_EQ(Box(e[2]), (std::vector<int>{10, 20, 0, 20}));
    EXPECT_EQ(Box(e[3]), (std::vector<int>{0, 20, 0, 0}));

    Clear_Scrollable_View_Area(area);
    Add_Sketch_Circle(100, 100, 50);
    e = All();
    ASSERT_EQ(e.size(), 72u);
    EXPECT_EQ(Box(e[0]), (std::vector<int>{150, 100, 150, 104})); // 50 cos 5 deg = 49.81, 50 sin 5 deg = 4.36
    EXPECT_EQ(Box(e[71]), (std::vector<int>{150, 96, 150, 100}));  // the closing line from 355 deg

    // 0 .. 90 degrees: the points 0, 5, ..., 85 degrees, 17 lines; the last point is
    // short of the end.
    Clear_Scrollable_View_Area(area);
    Add_Sketch_Arc(0, 0, 100, 0, kSketchTestPi / 2);
    e = All();
    ASSERT_EQ(e.size(), 17u);
    EXPECT_EQ(Box(e[16]), (std::vector<int>{17, 98, 9, 100})); // 80 to 85 degrees
    Clear_Scrollable_View_Area(area);
    Add_Sketch_Arc(0, 0, 100, 1, 1);
    Add_Sketch_Arc(0, 0, 100, 1, 0.5);
    EXPECT_TRUE(All().empty());
    // A full turn closes like the circle.
    Add_Sketch_Arc(0, 0, 100, 0, 2 * kSketchTestPi + 0.01);
    EXPECT_EQ(All().size(), 72u);

    Clear_Scrollable_View_Area(area);
    const double xs[3] = {0, 10, 5}, ys[3] = {0, 0, 8};
    Add_Sketch_Polygon(3, xs, ys);
    e = All();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(Box(e[2]), (std::vector<int>{5, 8, 0, 0}));
    Add_Sketch_Polygon(0, xs, ys);
    EXPECT_EQ(All().size(), 3u);
}

TEST_F(Sketch, DiscsAreCoveredByInscribedRectangles) {
    for (const auto& [r, n] : {std::pair{9.0, 16}, {50.0, 32}, {100.0, 64}, {150.0, 64}}) {
        Clear_Scrollable_View_Area(area);
        Set_Mask_Bg_Color(66);
        Add_Sketch_Filled_Disc(200, 200, r);
        const auto e = All();
        EXPECT_EQ(static_cast<int>(e.size()), n) << r;
        // The first rectangle is the vertical diameter.
        EXPECT_EQ(Box(e[0]), (std::vector<int>{200, 200 + static_cast<int>(r), 200, 200 - static_cast<int>(r)}));
        EXPECT_EQ(e[0]->colour, 66);
    }
}

TEST_F(Sketch, FilledPolygonIsPaintedByAUserBox) {
    Set_Sketch_Transform(0, 0, 0, 2);
    const double xs[3] = {-5, 10, 0}, ys[3] = {0, 0, -4.25};
    Add_Sketch_Filled_Polygon(3, xs, ys);
    ASSERT_EQ(All().size(), 1u);
    SVA_ELEMENT* box = Last();
    EXPECT_EQ(box->kind, SVA_USER_BOX);
    EXPECT_EQ(Box(box), (std::vector<int>{0, 0, -10, -9})); // the least x -10 and y -8.5 -> -9
    platform::Clear_Recorded_Calls();
    box->paint(100, 50, 90, 41, box->user_data);
    const auto fill = platform::Recorded_Calls_Of("pxFill");
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].args, (std::vector<std::string>{"3", "90", "50", "120", "50", "100", "41"}));
}

TEST_F(Sketch, DimensionMarkRunsFivePixelsBeyondItsPoints) {
    // Scale 2: the marks' 5 pixels are 2.5 sketch units; e = 8 pixels, 4 units.
    Set_Sketch_Transform(0, 0, 0, 2);
    Add_Sketch_Dimension(2, 10, 20, 30, 20, 8);
    auto e = All();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(Box(e[0]), (std::vector<int>{15, 40, 65, 40})); // B-E
    EXPECT_EQ(Box(e[1]), (std::vector<int>{20, 35, 20, 48})); // A-C
    EXPECT_EQ(Box(e[2]), (std::vector<int>{60, 35, 60, 48})); // D-F
    // From right to left the line still runs beyond both points.
    Clear_Scrollable_View_Area(area);
    Add_Sketch_Dimension(2, 30, 20, 10, 20, 8);
    e = All();
    EXPECT_EQ(Box(e[0]), (std::vector<int>{65, 40, 15, 40}));
    // Type 0 takes the y values back to sketch units first: (y + oy) / s.
    Clear_Scrollable_View_Area(area);
    Set_Sketch_Transform(0, 6, 0, 2);
    Add_Sketch_Dimension(0, 10, 34, 30, 34, 8); // y = (34 + 6) / 2 = 20, then 2 x 20 - 6 = 34
    e = All();
    EXPECT_EQ(Box(e[0]), (std::vector<int>{15, 34, 65, 34}));
}
