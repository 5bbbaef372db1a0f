#pragma once
// Arithmetic of round reinforcing bars: the standard diameters, bar areas, the number
// of bars for a required area, spacings, bars fitting into a width or onto a circle,
// and the text form of an area. Lengths in metres, areas in square metres; whole parts
// are truncated towards zero.

inline constexpr int REBAR_DIAMETER_COUNT = 10;
// The standard diameters, 6 to 32 mm, by index 0..9.
extern const double REBAR_DIAMETERS[REBAR_DIAMETER_COUNT];

// "%6.2f cm²" (² is the core byte 0xFD) into buf; returns buf.
char* Format_cm2(char* buf, double value);
// The largest standard diameter strictly smaller than d (0.032 above 0.032); -1 for
// d <= 0.006.
double Next_Smaller_Bar_Diameter(double d);
// a + b + d/2 for n 0 or 1, else a + b + d.
double Bar_Axis_Offset(double a, double b, unsigned n, double d);
// ceil(area 4/pi / d^2).
int Bar_Count_for_Area(double area, double d);
// ceil((area - area0) 4/pi / (d^2 |k|)).
int Bar_Count_for_Rest(double area, double d, int k, double area0);
// The spacing for the area per length, in whole and half centimetres rounded down;
// 0 for |area_per_length| < 1e-8.
double Bar_Spacing_Rounded(double area_per_length, double d);
// The spacing for the area per length at 6 decimals; 0 for |area_per_length| < 1e-8.
double Bar_Spacing_for_Area(double area_per_length, double d);
// Area of n bars at 6 decimals.
double Bar_Area(int n, double d);
// n bundles of m bars; 0 when negative.
double Bundle_Area(int n, int m, double d);
// The first standard diameter index at which k n bars reach the area; -1 when none.
int Index_of_Sufficient_Diameter(double area, int n, int k);
// The first (n, i), n from n_start upwards and i from i_from to i_to within each n,
// with k n bars of diameter i reaching the area; writes both and returns n. Callers
// pass k > 0, a finite area and i_from <= i_to.
int Find_Bar_Count_and_Diameter(double area, int n_start, int i_from, int i_to, int k, int* n, int* i);
// max(2, trunc(length / s + 1)).
int Point_Count_for_Spacing(double length, double s);
// trunc((width - d - 2 cover) / (d + s)), 0 when d + s exceeds width - d - 2 cover.
int Bars_Fitting_in_Width(double width, double cover, double s, double d);
// 2 r sin(pi / n); 1e100 for n <= 0.
double Chord_of_Regular_Polygon(int n, double r);
// length / (n - 1); 1e100 for n < 2.
double Spacing_of_Count(int n, double length);
// trunc(pi / asin(s / (2 r))).
int Bars_on_Circle(double s, double r);
