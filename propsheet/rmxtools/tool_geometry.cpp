/*
 * Decides whether a screen point is close enough to a line segment to count as hit, using one
 * tolerance shared by all callers, and gives the sign of a number.
 */
#include "tool_geometry.h"

#include <cmath>

namespace {
constexpr int kDefaultTolerance = 3;
int tolerance = kDefaultTolerance;
} // namespace

void Set_Hit_Tolerance(int pixels) { tolerance = pixels; }

int Get_Hit_Tolerance() { return tolerance; }

int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py) {
    // In doubles: differences of screen ints may overflow an int.
    const double t = tolerance;
    const double ax = x1, ay = y1, bx = x2, by = y2, x = px, y = py;
    // This box test is needed because the distance below is measured to the endless line, which
    // runs on past both end points.
    if ((x < ax - t && x < bx - t) || (x > ax + t && x > bx + t) || (y < ay - t && y < by - t) ||
        (y > ay + t && y > by + t))
        return 0;
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) return 0;
    // The cross product divided by the length is the distance from the line. For (0,0)-(10,0) and
    // the point (5,3) it is 30 / 10 = 3, a hit at tolerance 3; (5,4) misses.
    return std::fabs(dx * (y - ay) - dy * (x - ax)) / length <= t ? 1 : 0;
}

int Sign_Of(double x) { return x >= 0.0 ? 1 : -1; }
