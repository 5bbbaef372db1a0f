#pragma once
// The shared rules of the geometry routines (geometry.h): the line direction with its
// exact axis sine, the slope rule, and the "lies between" test at k decimals.

namespace geometry_rules {

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double TOLERANCE = 0.00001;
inline constexpr double VERTICAL_SLOPE = 1e100;

// Cosine and sine of the direction P1 -> P2 by the line direction rule.
void Direction(double x1, double y1, double x2, double y2, double* c, double* s);

// Slope and intercept of the line through P1 and P2; vertical lines (x extent below
// the tolerance) take the slope 1e100 and return true.
bool Slope(double x1, double y1, double x2, double y2, double* m, double* b);

// a between b and c at k decimals, in either order of b and c.
bool Between(double a, double b, double c, int k);

// (x, y) within the x and y ranges of the segment P1 P2 at k decimals.
bool Within_Box(double x, double y, double x1, double y1, double x2, double y2, int k);

// Two points equal in x and y at k decimals.
bool Same_Point(double x1, double y1, double x2, double y2, int k);

} // namespace geometry_rules
