// Number and flag tools, comparators, table interpolation of unsorted points.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ttool_compare.h"
#include "ttool_numbers.h"

// Checks numeric helpers against small hand-computed inputs, comparing return values and output
// arguments. Several tests walk a table of cases, where a new edge case is one more row. No state
// passes from one test to another, but inside the bit, extreme-value and sorting tests a call
// works on what the preceding calls left, so their lines cannot be reordered freely.
TEST(NormAngle, RangesAndTheirEnds) {
    // The half-open ranges are [0, 360) and [-180, 180), which is why 180 becomes -180. The tiny
    // negative angle guards the upper end: -1e-20 + 360 rounds to exactly 360, which must still
    // come out as 0.
    struct Case {
        double a, n360, n180;
    } cases[] = {
        {0, 0, 0},      {-30, 330, -30},  {360, 0, 0},     {720.5, 0.5, 0.5},
        {180, 180, -180}, {-180, 180, -180}, {190, 190, -170}, {-1e-20, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Norm_Angle_360(c.a), c.n360) << c.a;
        EXPECT_DOUBLE_EQ(Norm_Angle_180(c.a), c.n180) << c.a;
    }
}

TEST(Bits, TestSetClearPut) {
    int flags = 0;
    EXPECT_EQ(Bit_Set(&flags, 0), 1);
    // Bit 31 is the sign bit of the int, so flags is negative from here on and a test of it must
    // still answer 1, not -1.
    EXPECT_EQ(Bit_Set(&flags, 31), 1);
    EXPECT_EQ(Bit_Test(flags, 31), 1);
    EXPECT_EQ(Bit_Test(flags, 0), 1);
    EXPECT_EQ(Bit_Test(flags, 5), 0);
    EXPECT_EQ(Bit_Clear(&flags, 0), 1);
    EXPECT_EQ(Bit_Test(flags, 0), 0);
    // Bit_Put returns the whole updated word, whereas setting and clearing returned 1 above. Bit
    // 31 is still set, so adding bit 4 gives 0x80000010.
    EXPECT_EQ(Bit_Put(1, &flags, 4), static_cast<int>(0x80000010u));
    EXPECT_EQ(Bit_Put(0, &flags, 31), 0x10);
    EXPECT_EQ(Bit_Test(flags, 32), 0); // no such bit
    // An index below 0 must leave the word alone, just as 32 finds no bit above.
    Bit_Set(&flags, -1);
    EXPECT_EQ(flags, 0x10);
}

TEST(MinMax, IndexesAndValues) {
    const double v[] = {3, 1, 3, 1, 2};
    int imin = -1, imax = -1;
    Min_Max_Index(5, v, &imin, &imax);
    EXPECT_EQ(imin, 1); // first of equal extremes
    EXPECT_EQ(imax, 0);
    // Either output may be null when the caller wants just one index.
    Min_Max_Index(5, v, nullptr, &imax);
    // The marker -7 shows that an empty array leaves both indexes unwritten.
    imin = imax = -7;
    Min_Max_Index(0, v, &imin, &imax);
    EXPECT_EQ(imin, -7);
    EXPECT_EQ(imax, -7);

    int at = -1;
    EXPECT_EQ(Min_Value(v, 5, &at), 1.0);
    EXPECT_EQ(at, 1);
    EXPECT_EQ(Max_Value(v, 5, &at), 3.0);
    EXPECT_EQ(at, 0);
    // Without elements the result is the start value of the search, 1e31 for the minimum and -1e31
    // for the maximum, so any ordinary value would replace it.
    EXPECT_EQ(Min_Value(v, 0, &at), 1e31);
    EXPECT_EQ(at, 0);
    EXPECT_EQ(Max_Value(v, -1, &at), -1e31);
}

TEST(LinearLoadOrdinates, ResultantAndItsPosition) {
    // Trapezoid s..e over L: total = (s + e) L / 2 and total * position = L^2 (s/6 + e/3).
    struct Case {
        double total, position, length, s, e;
    } cases[] = {
        {10, 1, 2, 5, 5},         // centre: uniform 5 over 2
        {10, 2.0 / 3, 2, 10, 0},  // third point: triangle with its peak at the start
        {10, 4.0 / 3, 2, 0, 10},  // two thirds: peak at the end
        {6, 0.5, 3, 6, -2},       // 2T/L = 4, e = 4 (3 * 0.5 / 3 - 1) = -2
    };
    for (const Case& c : cases) {
        double s = -1, e = -1;
        // Solving both equations gives e = 2T/L (3p/L - 1) and s = 2T/L - e. A resultant outside
        // the middle third makes one ordinate negative, as in the last row, where 0.5 lies below
        // L/3 = 1.
        Linear_Load_Ordinates(&s, &e, c.total, c.position, c.length);
        EXPECT_NEAR(s, c.s, 1e-12);
        EXPECT_NEAR(e, c.e, 1e-12);
        EXPECT_NEAR((s + e) * c.length / 2, c.total, 1e-12);
    }
    double s = -1, e = -1;
    // A length this close to zero gives two zero ordinates instead of huge quotients.
    Linear_Load_Ordinates(&s, &e, 10, 1, 0.000001);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(e, 0.0);
}

TEST(InterpolateTable, UnsortedPointsInsideAtAndOutside) {
    // Points (0, 0), (10, 100), (20, 400) given out of order.
    const double x[] = {20, 0, 10};
    // Each y belongs to the x at the same index, so ordering the points must move them as pairs.
    const double y[] = {400, 0, 100};
    struct Case {
        double xq, expect;
    } cases[] = {
        {5, 50},     {15, 250}, {10, 100}, {0, 0}, {20, 400},
        {-5, -50},   // before the table: the first interval continued
        {25, 550},   // beyond: the last interval continued, 100 + 30 * 15
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Interpolate_Table(3, x, y, c.xq), c.expect) << c.xq;
}

TEST(InterpolateTable, EqualAbscissas) {
    const double x[] = {1, 1};
    const double y[] = {2, 3};
    // Two points on one abscissa with different ordinates have no finite slope, so a huge value
    // stands in. Its sign does not tell the side of the step: 0.5 lies left of x = 1 and still
    // gives plus.
    EXPECT_EQ(Interpolate_Table(2, x, y, 1), 1e100);
    EXPECT_EQ(Interpolate_Table(2, x, y, 0.5), 1e100);
    EXPECT_EQ(Interpolate_Table(2, x, y, -1), -1e100);
    const double same[] = {2, 2};
    EXPECT_EQ(Interpolate_Table(2, x, same, 5), 2.0);

    // A step inside the table keeps the table order of the two points at x = 5.
    const double xs[] = {0, 5, 5, 10};
    const double ys[] = {0, 1, 2, 3};
    // Halfway from (0, 0) to (5, 1) is 0.5, and from (5, 2) to (10, 3) it is 2.5. With the two
    // points swapped the results would be 1 and 2.
    EXPECT_DOUBLE_EQ(Interpolate_Table(4, xs, ys, 2.5), 0.5);
    EXPECT_DOUBLE_EQ(Interpolate_Table(4, xs, ys, 7.5), 2.5);
}

TEST(InterpolateTable, DegenerateTables) {
    const double x[] = {3};
    const double y[] = {7};
    // A single point acts as a constant, however far away the query is.
    EXPECT_EQ(Interpolate_Table(1, x, y, 100), 7.0);
    EXPECT_EQ(Interpolate_Table(0, x, y, 1), 0.0);
}

TEST(Comparators, FirstAndSecondDoubleOfRecords) {
    double pairs[][2] = {{2, 10}, {1, 30}, {3, 20}};
    // The element size is a whole pair, so the partner value travels with its key and the
    // comparator gets the address of the pair's first double.
    std::qsort(pairs, 3, sizeof pairs[0], Cmp_Double_Asc);
    EXPECT_EQ(pairs[0][0], 1);
    EXPECT_EQ(pairs[2][0], 3);
    std::qsort(pairs, 3, sizeof pairs[0], Cmp_Double_Desc);
    EXPECT_EQ(pairs[0][0], 3);
    std::qsort(pairs, 3, sizeof pairs[0], Cmp_Second_Double_Asc);
    EXPECT_EQ(pairs[0][1], 10);
    EXPECT_EQ(pairs[2][1], 30);
    std::qsort(pairs, 3, sizeof pairs[0], Cmp_Second_Double_Desc);
    EXPECT_EQ(pairs[0][1], 30);
    const double a = 1.0, b = 1.0 + 1e-12;
    EXPECT_EQ(Cmp_Double_Asc(&a, &b), -1); // exact comparison
    EXPECT_EQ(Cmp_Double_Asc(&a, &a), 0);
}

TEST(CmpVersionDate, YearThenMonthThenSuffix) {
    struct Case {
        const char* a;
        const char* b;
        int expect;
    } cases[] = {
        {"Norm 05.2012", "Norm 11.2011", 1},
        {"Norm 05.2012", "Norm 06.2012", -1},
        {"Norm 06.2012", "Stand 06.2012", 0},
        {"V 3/2019-abc", "V 3/2019-abd", -1},
        {"V 3/2019-abcX", "V 3/2019-abcY", 0}, // only three suffix characters count
        {"V 3/2019-b", "V 3/2019", 1},         // a missing suffix is "???"
        {"Text", "Text 1.2000", -1},           // no stamp: 0 and 0
    };
    for (const Case& c : cases) {
        // The year outranks the month: 05.2012 follows 11.2011 although 5 < 11. For the missing
        // suffix, 'b' sorts after '?' in character order.
        EXPECT_EQ(Cmp_Version_Date(c.a, c.b), c.expect) << c.a << " / " << c.b;
        // Swapping the arguments must flip the sign, or a sort using this order would be
        // inconsistent.
        EXPECT_EQ(Cmp_Version_Date(c.b, c.a), -c.expect) << c.b << " / " << c.a;
    }
}
