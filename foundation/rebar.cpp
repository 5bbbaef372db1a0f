/*
 * Converts between required steel area, bar count, diameter and spacing for round bars. The area
 * functions multiply by pi / 4 times the squared diameter, and the count and spacing functions
 * invert that, rounding counts up and the coarse spacing down. Searches walk the ascending
 * diameter table, so its order decides their results. Several areas are rounded to 6 decimals
 * before they are compared.
 */
#include "rebar.h"

#include <cmath>
#include <cstdio>

#include "core_charset.h"
#include "numeric.h"

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr double QUARTER_PI = PI / 4.0;
constexpr double ZERO_AREA = 1e-8;
} // namespace

// Must stay ascending: Next_Smaller_Bar_Diameter keeps the last match and the other searches take
// the first.
const double REBAR_DIAMETERS[REBAR_DIAMETER_COUNT] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                      0.016, 0.020, 0.025, 0.028, 0.032};

// The value is printed without conversion from square metres. buf needs at least 11 bytes with the
// terminator, more once the number exceeds six characters.
char* Format_cm2(char* buf, double value) {
    std::sprintf(buf, "%6.2f cm²"_ct, value);
    return buf;
}

double Next_Smaller_Bar_Diameter(double d) {
    double found = -1.0;
    for (double di : REBAR_DIAMETERS)
        if (di < d) found = di;
    return found;
}

double Bar_Axis_Offset(double a, double b, unsigned n, double d) { return n <= 1 ? a + b + d / 2.0 : a + b + d; }

int Bar_Count_for_Area(double area, double d) { return static_cast<int>(std::ceil(area / QUARTER_PI / (d * d))); }

int Bar_Count_for_Rest(double area, double d, int k, double area0) {
    return static_cast<int>(std::ceil((area - area0) / QUARTER_PI / (d * d * std::abs(k))));
}

double Bar_Spacing_Rounded(double area_per_length, double d) {
    if (std::fabs(area_per_length) < ZERO_AREA) return 0.0;
    const double s = QUARTER_PI * d * d / area_per_length * 100.0;
    const double whole = std::floor(s);
    // The limit just under one half lets a value such as 7.49995 count as 7.5 despite
    // floating-point error. For 0.001 and d = 0.010, s = 7.85 cm gives 0.075 m.
    return s - whole > 0.4999 ? (whole + 0.5) * 0.01 : whole * 0.01;
}

double Bar_Spacing_for_Area(double area_per_length, double d) {
    if (std::fabs(area_per_length) < ZERO_AREA) return 0.0;
    return Round_to_Digits(QUARTER_PI * d * d / area_per_length, 6);
}

double Bar_Area(int n, double d) { return Round_to_Digits(n * QUARTER_PI * d * d, 6); }

double Bundle_Area(int n, int m, double d) {
    // A bundle of m bars is replaced by one bar of equal area, with diameter d * sqrt(m).
    const double e = std::sqrt(static_cast<double>(m)) * d;
    const double a = n * QUARTER_PI * e * e;
    return a < 0.0 ? 0.0 : a;
}

int Index_of_Sufficient_Diameter(double area, int n, int k) {
    for (int i = 0; i < REBAR_DIAMETER_COUNT; ++i) {
        const double d = REBAR_DIAMETERS[i];
        // Rounding the difference lets a shortfall below half a unit of the sixth decimal pass.
        // Area 0.001 with n = 5, k = 1: 14 mm gives 0.00077, 16 mm gives 0.001005, so index 5.
        if (Round_to_Digits(Round_to_Digits(d * d * n * QUARTER_PI, 6) * k - area, 6) >= 0.0) return i;
    }
    return -1;
}

int Find_Bar_Count_and_Diameter(double area, int n_start, int i_from, int i_to, int k, int* n, int* i) {
    // Outside its callers' promise (no diameter in the range, no positive k, an area
    // that no count reaches) the search would never end: nothing is found then.
    if (i_from < 0) i_from = 0;
    if (i_to >= REBAR_DIAMETER_COUNT) i_to = REBAR_DIAMETER_COUNT - 1;
    if (i_from > i_to || k <= 0 || !std::isfinite(area)) return 0;
    // The lowest count wins over the smallest surplus. Area 0.001 from 2 bars over all diameters,
    // k = 1: 25 mm gives 0.000982, 28 mm gives 0.001232, so 2 bars at index 8.
    for (int count = n_start;; ++count) {
        for (int index = i_from; index <= i_to; ++index) {
            if (area <= k * Bar_Area(count, REBAR_DIAMETERS[index])) {
                *n = count;
                *i = index;
                return count;
            }
        }
    }
}

int Point_Count_for_Spacing(double length, double s) {
    // The added 1 counts the starting point: length 1.0 at spacing 0.3 gives trunc(4.33) = 4.
    const int count = static_cast<int>(std::trunc(length / s + 1.0));
    return count > 2 ? count : 2;
}

int Bars_Fitting_in_Width(double width, double cover, double s, double d) {
    const double room = width - d - 2.0 * cover;
    if (d + s > room) return 0;
    return static_cast<int>(std::trunc(room / (d + s)));
}

double Chord_of_Regular_Polygon(int n, double r) { return n <= 0 ? 1e100 : 2.0 * r * std::sin(PI / n); }

double Spacing_of_Count(int n, double length) { return n < 2 ? 1e100 : length / (n - 1); }

// Inverts Chord_of_Regular_Polygon for the count; s must not exceed 2 r, the limit of asin. For s
// = 0.1 and r = 0.15, trunc(9.24) = 9.
int Bars_on_Circle(double s, double r) { return static_cast<int>(std::trunc(PI / std::asin(s / (2.0 * r)))); }
