/*
 * Turns pairs of points into directions and slopes, and compares coordinates at a chosen number of
 * decimals. Direction and Slope share one threshold for vertical lines, and Within_Box applies
 * Between to each axis.
 */
#include "geometry_rules.h"

#include <cmath>

#include "numeric.h"

namespace geometry_rules {

void Direction(double x1, double y1, double x2, double y2, double* c, double* s) {
    if (std::fabs(x2 - x1) < TOLERANCE) {
        // The cosine of this angle is only nearly zero, while the sine is set exactly. Coincident
        // points count as pointing down.
        const double a = y2 > y1 ? PI / 2.0 : 1.5 * PI;
        *c = std::cos(a);
        *s = y2 > y1 ? 1.0 : -1.0;
        return;
    }
    double a = std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1) a += PI;
    *c = std::cos(a);
    *s = std::sin(a);
}

bool Slope(double x1, double y1, double x2, double y2, double* m, double* b) {
    if (std::fabs(x2 - x1) < TOLERANCE) {
        *m = VERTICAL_SLOPE;
        *b = y1 - x1 * VERTICAL_SLOPE;
        // Callers need this flag: for x1 = 2 the intercept is -2e100, in which y1 is lost.
        return true;
    }
    *m = (y2 - y1) / (x2 - x1);
    *b = y1 - *m * x1;
    return false;
}

bool Between(double a, double b, double c, int k) {
    return (Round_to_Digits(b - a, k) <= 0.0 && Round_to_Digits(a - c, k) <= 0.0) ||
           (Round_to_Digits(c - a, k) <= 0.0 && Round_to_Digits(a - b, k) <= 0.0);
}

bool Within_Box(double x, double y, double x1, double y1, double x2, double y2, int k) {
    return Between(x, x1, x2, k) && Between(y, y1, y2, k);
}

bool Same_Point(double x1, double y1, double x2, double y2, int k) {
    return Round_to_Digits(x1 - x2, k) == 0.0 && Round_to_Digits(y1 - y2, k) == 0.0;
}

} // namespace geometry_rules
