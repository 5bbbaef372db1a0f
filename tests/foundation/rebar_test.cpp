// Reinforcing-bar arithmetic.
#include <gtest/gtest.h>

#include <string>

#include "rebar.h"

TEST(Rebar, DiametersCountsAndSpacings) {
    // The result is strictly smaller: 0.016 gives 0.014, not itself. -1 means that no smaller bar
    // exists, as for 0.006.
    struct Smaller {
        double d, expect;
    } smaller[] = {{0.016, 0.014}, {0.017, 0.016}, {0.05, 0.032}, {0.006, -1}, {0.0061, 0.006}, {0.001, -1}};
    for (const Smaller& c : smaller) EXPECT_EQ(Next_Smaller_Bar_Diameter(c.d), c.expect) << c.d;

    // 0.000314 * 4/pi / 0.0001 = 3.998 -> 4.
    EXPECT_EQ(Bar_Count_for_Area(0.000314, 0.01), 4);
    // (0.000628 - 0.000314) 4/pi / (0.0001 * 2) = 1.999 -> 2.
    EXPECT_EQ(Bar_Count_for_Rest(0.000628, 0.01, -2, 0.000314), 2);
    // pi/4 0.012^2 / 0.000565 = 0.200172 m -> 20.017 cm -> 0.20.
    EXPECT_NEAR(Bar_Spacing_Rounded(0.000565, 0.012), 0.20, 1e-12);
    // An exact spacing of 0.2065 m (20.65 cm) gives 0.205: d^2 pi/4 / a = 0.2065.
    const double d = 0.012, a = 3.14159265358979323846 / 4 * d * d / 0.2065;
    EXPECT_NEAR(Bar_Spacing_Rounded(a, d), 0.205, 1e-12);
    // So small an area would put the bars about 113 km apart; the result is 0 instead.
    EXPECT_EQ(Bar_Spacing_Rounded(1e-9, d), 0.0);
    // The result is rounded to six decimals: the unrounded quotient 0.20017228 would miss the
    // tolerance of 1e-12.
    EXPECT_NEAR(Bar_Spacing_for_Area(0.000565, 0.012), 0.200172, 1e-12);
    EXPECT_EQ(Bar_Spacing_for_Area(-5e-9, 0.012), 0.0);

    // Four 10 mm bars give only 0.000314, so 12 mm is the first diameter that suffices. If none
    // does, the index is -1.
    EXPECT_EQ(Index_of_Sufficient_Diameter(0.0004, 4, 1), 3);  // 4 x 12 mm = 0.000452
    EXPECT_EQ(Index_of_Sufficient_Diameter(1.0, 4, 1), -1);
    int n = 0, i = 0;
    // 0.0004: 2 bars reach it first at 16 mm (0.000402), index 5.
    EXPECT_EQ(Find_Bar_Count_and_Diameter(0.0004, 2, 0, 9, 1, &n, &i), 2);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(Find_Bar_Count_and_Diameter(0.0004, 2, 3, 2, 1, &n, &i), 0);  // no diameter range: nothing

    EXPECT_EQ(Bar_Axis_Offset(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_EQ(Bar_Axis_Offset(0.03, 0.01, 2, 0.02), 0.06);
    // Rounded to six decimals as well, from 0.00045239; Bundle_Area below is compared with the
    // unrounded value.
    EXPECT_NEAR(Bar_Area(4, 0.012), 0.000452, 1e-12);
    EXPECT_NEAR(Bundle_Area(2, 3, 0.01), 2 * 3 * 3.14159265358979323846 / 4 * 0.0001, 1e-15);
    EXPECT_EQ(Bundle_Area(-2, 3, 0.01), 0.0);

    // Two points are the least, even where the spacing exceeds the length.
    EXPECT_EQ(Point_Count_for_Spacing(0.1, 1), 2);
    EXPECT_EQ(Point_Count_for_Spacing(1.0, 0.15), 7);
    // (0.3 - 0.012 - 0.06) / (0.012 + 0.05) = 3.67 -> 3.
    EXPECT_EQ(Bars_Fitting_in_Width(0.3, 0.03, 0.05, 0.012), 3);
    // (0.1 - 0.012 - 0.06) / 0.062 = 0.45, so not one bar is counted.
    EXPECT_EQ(Bars_Fitting_in_Width(0.1, 0.03, 0.05, 0.012), 0);
    // The side of a hexagon equals its radius: 2 sin(pi / 6) = 1.
    EXPECT_NEAR(Chord_of_Regular_Polygon(6, 1), 1.0, 1e-12);
    EXPECT_EQ(Chord_of_Regular_Polygon(0, 1), 1e100);
    // Five points leave four gaps, 2.0 / 4 = 0.5. A single point has no gap, and 1e100 takes the
    // place of a division by zero.
    EXPECT_EQ(Spacing_of_Count(5, 2.0), 0.5);
    EXPECT_EQ(Spacing_of_Count(1, 2.0), 1e100);
    // Chord 0.9 on radius 1: pi / asin(0.45) = 6.73, 6 bars.
    EXPECT_EQ(Bars_on_Circle(0.9, 1.0), 6);
}

TEST(Rebar, AreaText) {
    char buf[32];
    // The number is taken as it is, without conversion, and padded to six characters with two
    // decimals; 123.46 fills them exactly.
    EXPECT_EQ(std::string(Format_cm2(buf, 6.283)), "  6.28 cm\xFD");
    EXPECT_EQ(std::string(Format_cm2(buf, 123.456)), "123.46 cm\xFD");
}
