// Numeric helpers: tolerant sorting, rounding, extremum searches, interpolation in
// one- and two-dimensional tables, digit counts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "counted_alloc.h"
#include "numeric.h"

// A half goes up whatever the sign, as floor(x * 10^n + 0.5) / 10^n gives: 1.25 becomes 13 / 10,
// while -1.25 becomes -12 / 10 and not -1.3. A negative value past the half still goes down, so
// -2.51 gives -3.
TEST(RoundToDigits, HalvesGoTowardsPlusInfinity) {
    struct Case {
        double x;
        int n;
        double expect;
    } cases[] = {
        {1.25, 1, 1.3},      {-1.25, 1, -1.2},   {-0.5, 0, 0.0},     {2.5, 0, 3.0},
        {-2.5, 0, -2.0},     {-2.51, 0, -3.0},   {3.14159, 2, 3.14}, {-3.14159, 3, -3.142},
        {0.00001, 4, 0.0},   {123.456, 13, 123.456},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Round_to_Digits(c.x, c.n), c.expect) << c.x << " n=" << c.n;
}

TEST(RoundToDigits, LargeDigitCountsTakeTheFormattedPath) {
    // 14 decimals: x + 1e-20 printed with 14 decimals and read back.
    EXPECT_DOUBLE_EQ(Round_to_Digits(0.123456789012345678, 14), 0.12345678901235);
    EXPECT_DOUBLE_EQ(Round_to_Digits(-7.25, 14), -7.25);
    // Twenty decimals of 1/3 hold more than the 17 significant digits that identify a double, so
    // reading the text back gives the same value.
    EXPECT_DOUBLE_EQ(Round_to_Digits(1.0 / 3.0, 20), 1.0 / 3.0);
    // Text longer than the module buffer, or a negative count: x unchanged.
    EXPECT_EQ(Round_to_Digits(1e300, 14), 1e300);
    // Here the decimals make the text long (402 characters for 0.1), where 1e300 has 301 digits
    // before its point. The exact comparison shows that x itself comes back.
    EXPECT_EQ(Round_to_Digits(0.1, 400), 0.1);
    EXPECT_EQ(Round_to_Digits(12.345, -1), 12.345);
}

TEST(ToleranceComparators, WithinOneHundredThousandthIsEqual) {
    // b lies 9e-6 from a, inside the tolerance of 1e-5, and c lies 2e-5 away, outside it. Equality
    // of this kind does not carry over: 1.0 equals 1.000009 and that equals 1.000018, yet 1.0 and
    // 1.000018 differ.
    const double a = 1.0, b = 1.000009, c = 1.00002;
    EXPECT_EQ(Cmp_Double_Tol_Asc(&a, &b), 0);
    EXPECT_LT(Cmp_Double_Tol_Asc(&a, &c), 0);
    EXPECT_GT(Cmp_Double_Tol_Desc(&a, &c), 0);
    EXPECT_EQ(Cmp_Double_Tol_Desc(&b, &a), 0);
}

TEST(IndexSorts, ByDoubleAndIntKeys) {
    const double keys[] = {3.0, 1.0, 2.0, 0.5};
    // The sorts fill the array with positions themselves, so it needs no start values. Position 3
    // comes first in ascending order because keys[3] = 0.5 is the smallest.
    int index[4];
    Sort_Index_Asc(keys, index, 4);
    EXPECT_EQ(std::vector<int>(index, index + 4), (std::vector<int>{3, 1, 2, 0}));
    // The last argument gives the direction, 1 for ascending and 0 for descending; the count comes
    // first here, unlike in Sort_Index_Asc.
    Sort_Index_by_Value(4, keys, index, 0);
    EXPECT_EQ(std::vector<int>(index, index + 4), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(keys[0], 3.0); // keys unchanged

    const int ikeys[] = {5, -1, 7};
    int iindex[3];
    Sort_Index_by_Int(3, ikeys, iindex, 1);
    EXPECT_EQ(std::vector<int>(iindex, iindex + 3), (std::vector<int>{1, 0, 2}));
    Sort_Index_by_Int(3, ikeys, iindex, 0);
    EXPECT_EQ(std::vector<int>(iindex, iindex + 3), (std::vector<int>{2, 0, 1}));
}

TEST(SortDoubles, InPlaceBothWays) {
    double v[] = {2, -1, 5, 0};
    Sort_Doubles(4, v, 1);
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{-1, 0, 2, 5}));
    Sort_Doubles(4, v, 0);
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{5, 2, 0, -1}));
    double a = 1, b = 2;
    Swap_Doubles(&a, &b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(SortUniqueDoubles, NeighboursDecideAtTheGivenDigits) {
    double two[] = {2.0, 1.008, 1.0, 1.004};
    // Each step of 0.004 rounds to 0 at two decimals: the chain collapses to 1.0.
    ASSERT_EQ(Sort_Unique_Doubles(4, two, 1, 2), 2);
    EXPECT_EQ(two[0], 1.0);
    EXPECT_EQ(two[1], 2.0);

    // At three decimals a step of 0.004 no longer rounds to 0, so the same four values all stay.
    double three[] = {2.0, 1.008, 1.0, 1.004};
    ASSERT_EQ(Sort_Unique_Doubles(4, three, 1, 3), 4);
    EXPECT_EQ(std::vector<double>(three, three + 4), (std::vector<double>{1.0, 1.004, 1.008, 2.0}));

    // The return value is the new count, and only that many leading elements are the result; what
    // is left in desc[3] is not specified here.
    double desc[] = {1, 3, 3, 2};
    ASSERT_EQ(Sort_Unique_Doubles(4, desc, 0, 3), 3);
    EXPECT_EQ(std::vector<double>(desc, desc + 3), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(Sort_Unique_Doubles(0, desc, 1, 3), 0);
}

// The seconds ascend within a run of equal keys even when the keys descend: key 2 owns 9 and 3,
// which come out as 3, 9 in both directions.
TEST(SortPairsByKey, RunsOfEqualKeysOrderedBySecondsAscending) {
    double keys[] = {2, 1, 2};
    double seconds[] = {9, 5, 3};
    Sort_Pairs_by_Key(3, keys, 1, seconds, 1, 3);
    EXPECT_EQ(std::vector<double>(keys, keys + 3), (std::vector<double>{1, 2, 2}));
    EXPECT_EQ(std::vector<double>(seconds, seconds + 3), (std::vector<double>{5, 3, 9}));

    double dkeys[] = {2, 1, 2};
    double dseconds[] = {9, 5, 3};
    Sort_Pairs_by_Key(3, dkeys, 0, dseconds, 1, 3);
    EXPECT_EQ(std::vector<double>(dkeys, dkeys + 3), (std::vector<double>{2, 2, 1}));
    EXPECT_EQ(std::vector<double>(dseconds, dseconds + 3), (std::vector<double>{3, 9, 5}));
}

// After the sort by key the run of equal keys reaches the end of the array, so the search for its
// end has to stop at the count and not read a fifth key.
TEST(SortPairsByKey, ARunAtTheEndStopsAtTheLastElement) {
    double keys[] = {5, 1, 5.0004, 5.0002};
    double seconds[] = {4, 0, 2, 3};
    Sort_Pairs_by_Key(4, keys, 1, seconds, 1, 3); // the three keys near 5 are equal at 3 decimals
    EXPECT_EQ(keys[0], 1.0);
    EXPECT_EQ(std::vector<double>(seconds, seconds + 4), (std::vector<double>{0, 2, 3, 4}));
    // Within a run the seconds decide alone, so the keys may end up slightly out of order: 5.0004,
    // 5.0002, 5.0 for the seconds 2, 3, 4.
    EXPECT_EQ(keys[1], 5.0004); // keys travel with their seconds
    EXPECT_EQ(keys[3], 5.0);
}

TEST(SortPairsByKey, WithoutBySecondOnlyKeysDecide) {
    double keys[] = {3, 1, 2};
    double seconds[] = {30, 10, 20};
    Sort_Pairs_by_Key(3, keys, 1, seconds, 0, 3);
    EXPECT_EQ(std::vector<double>(seconds, seconds + 3), (std::vector<double>{10, 20, 30}));
}

// Both inputs contain equal values, so the ordering within a run and the dropping of duplicates
// take part in the count too.
TEST(SortScratch, CountedBlocksAreReleased) {
    Reset_Alloc_Count();
    double keys[] = {2, 1, 2};
    double seconds[] = {9, 5, 3};
    Sort_Pairs_by_Key(3, keys, 1, seconds, 1, 3);
    double v[] = {1, 1, 2};
    Sort_Unique_Doubles(3, v, 1, 2);
    EXPECT_EQ(Alloc_Count(), 0);
}

TEST(Extremum, IndexOfExtremum) {
    const double v[] = {3, 7, 7, 1};
    // Of equal extremes the first one counts: 7 stands at 1 and 2, and the answer is 1.
    EXPECT_EQ(Index_of_Extremum(4, v, 1), 1);
    EXPECT_EQ(Index_of_Extremum(4, v, 0), 3);
    EXPECT_EQ(Index_of_Extremum(1, nullptr, 1), 0); // the array is not read
}

TEST(Extremum, ScansFillTheRecord) {
    const double v[] = {3, 7, 7, 1, 1};
    EXPECT_EQ(Largest_Value(5, v), 7.0);
    EXPECT_EQ(Smallest_Value(5, v), 1.0);
    EXPECT_EQ(Index_of_Largest(5, v), 1);
    EXPECT_EQ(Index_of_Smallest(5, v), 3);
    // Without elements the value scans return these limits and the index scans -1, so a caller
    // must check the count before using either.
    EXPECT_EQ(Largest_Value(0, v), -1e100);
    EXPECT_EQ(Smallest_Value(0, v), 1e100);
    EXPECT_EQ(Index_of_Largest(0, v), -1);
    EXPECT_EQ(Index_of_Smallest(-2, v), -1);
}

// The arguments after x are the key column, the value column and the extrapolation switch. Without
// the switch the end values hold outside the keys; with it the line runs on, so x = -5 gives 0 +
// (-5) * 100 / 10 = -50.
TEST(InterpolateTableColumn, InsideAtAndOutsideWithAndWithoutExtrapolation) {
    // Rows (key, unused, value): keys 0 and 10, values 0 and 100.
    const double table[] = {0, -1, 0, 10, -1, 100};
    struct Case {
        double x;
        int extrapolate;
        double expect;
    } cases[] = {
        {5, 0, 50},          {0, 0, 0},       {10, 0, 100},       {20, 0, 100}, {20, 1, 200},
        {-5, 0, 0},          {-5, 1, -50},    {10.000005, 0, 100.00005}, // inside the tolerance band
        {-0.000005, 0, -0.00005},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Interpolate_Table_Column(table, 2, 3, c.x, 0, 2, c.extrapolate), c.expect, 1e-9)
            << c.x << " extrapolate " << c.extrapolate;
}

TEST(InterpolateTableColumn, DescendingKeysAndSeveralRows) {
    // Keys 30, 20, 10 with values 1, 2, 4.
    const double table[] = {30, 1, 20, 2, 10, 4};
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(table, 3, 2, 25, 0, 1, 0), 1.5);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(table, 3, 2, 15, 0, 1, 0), 3.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(table, 3, 2, 5, 0, 1, 0), 4.0);
    // The last two rows set the slope: (4 - 2) / (10 - 20) = -0.2, so 4 + (5 - 10) * -0.2 = 5.
    // Above 30 the first two rows do: 1 + (40 - 30) * -0.1 = 0.
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(table, 3, 2, 5, 0, 1, 1), 5.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(table, 3, 2, 40, 0, 1, 0), 1.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(table, 3, 2, 40, 0, 1, 1), 0.0);
}

// Two equal keys give no slope. With different values the result is a limit of 1e100 or -1e100,
// which is no usable table value; values only 1e-6 apart count as equal, and the first is
// returned.
TEST(InterpolateTableColumn, VerticalStepAndEqualValues) {
    const double step[] = {1, 2, 1, 3};
    EXPECT_EQ(Interpolate_Table_Column(step, 2, 2, 1, 0, 1, 1), 1e100);
    EXPECT_EQ(Interpolate_Table_Column(step, 2, 2, -1, 0, 1, 1), -1e100);
    const double flat[] = {1, 2, 1, 2.000001};
    EXPECT_EQ(Interpolate_Table_Column(flat, 2, 2, 1, 0, 1, 1), 2.0);
}

TEST(InterpolateTable2D, BilinearInsideAndClampedOutside) {
    // Column keys 0 and 10; rows with keys 0 and 100.
    //          x_col: 0     10
    // x_row   0:      0     10
    //       100:    100    110      value = x_row + x_col inside
    const double table[] = {0, 0, 10, 0, 0, 10, 100, 100, 110};
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 50, 5, 0), 55);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 0, 10, 0), 10);
    // Only the column is clamped; the rows are still interpolated, (10 + 110) / 2 = 60.
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 50, 20, 0), 60); // last column alone
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 50, -5, 0), 50); // first column alone
    // With extrapolation both directions run on, 150 + 20 = 170; without it both stop at the
    // corner value 110.
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 150, 20, 1), 170);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 150, 20, 0), 110);
}

// The order in the table decides what lies before the first key: 12 comes before 10 here, so the
// first column holds, (10 + 110) / 2 = 60.
TEST(InterpolateTable2D, DescendingColumnKeys) {
    // Column keys 10 and 0 (descending); one row key range 0..100.
    const double table[] = {0, 10, 0, 0, 10, 0, 100, 110, 100};
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 50, 5, 0), 55);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 50, 12, 0), 60); // before the first key: first column
}

TEST(CountDecimalDigits, RepeatedDivisionWithRounding) {
    struct Case {
        int n, digits;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {999, 3}, {1000, 4}, {999999999, 10}, {-5, 1}};
    for (const Case& c : cases) EXPECT_EQ(Count_Decimal_Digits(c.n), c.digits) << c.n;
}

// A base of zero or below gives 0 instead of a mathematical power: -2 to the third is 0 here, not
// -8. The square is compared exactly, the cube root only within rounding.
TEST(PowerOfPositive, GuardsAndTheSquare) {
    EXPECT_EQ(Power_of_Positive(-2, 3), 0.0);
    EXPECT_EQ(Power_of_Positive(0, 0.5), 0.0);
    EXPECT_EQ(Power_of_Positive(3, 2), 9.0);
    EXPECT_DOUBLE_EQ(Power_of_Positive(8, 1.0 / 3.0), 2.0);
}
