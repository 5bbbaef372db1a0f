// Line angles, single points against lines and circles, and point in polygon.
#include <algorithm>
#include <cmath>

#include "geometry.h"
#include "geometry_rules.h"
#include "numeric.h"

using namespace geometry_rules;

// Gives angles from -PI/2 up to 3*PI/2, not 0 to 2*PI: (0,0) to (1,-1) yields -PI/4, while
// straight down yields 1.5*PI. Callers that need a range without negatives use Line_Angle_2Pi.
// Coincident points fall into the vertical case and count as pointing down.
double Line_Angle(double x1, double y1, double x2, double y2) {
    if (std::fabs(x2 - x1) < TOLERANCE) return y2 > y1 ? PI / 2.0 : 1.5 * PI;
    const double a = std::atan((y2 - y1) / (x2 - x1));
    return x2 < x1 ? a + PI : a;
}

double Line_Angle_2Pi(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    if (std::fabs(dx) < TOLERANCE) return dy > 0.0 ? PI / 2.0 : 1.5 * PI;
    // Snapping a nearly horizontal line to exactly 0 or PI keeps a tiny negative dy from coming
    // out as almost 2*PI.
    if (std::fabs(dy) < TOLERANCE) return dx > 0.0 ? 0.0 : PI;
    const double a = std::atan2(dy, dx);
    return a < 0.0 ? a + 2.0 * PI : a;
}

// Takes the angle between the two directions from their dot product, so it lies in 0 to PI and
// does not tell which line is turned to the left. A line of zero length gives 0.
double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    const double ux = x2 - x1, uy = y2 - y1, wx = x4 - x3, wy = y4 - y3;
    const double lengths = std::hypot(ux, uy) * std::hypot(wx, wy);
    if (lengths == 0.0) return 0.0;
    // Rounding can push the quotient of parallel lines just past 1 or -1; without the clamp the
    // square root below would get a negative argument and return NaN.
    const double c = std::clamp((ux * wx + uy * wy) / lengths, -1.0, 1.0);
    return std::atan2(std::sqrt(1.0 - c * c), c);
}

namespace {

// Adds a whole turn while the value is negative at 3 (degrees) or 4 (radians)
// decimals; a value that is not finite stays.
double Raise_Above_Zero(double a, double turn, int digits) {
    if (!std::isfinite(a)) return a;
    // fmod keeps the sign and cuts long runs of the loop: -360450 degrees becomes -90 and then
    // 270. For a huge negative value, adding one turn would not even change the double, and the
    // loop would not end.
    if (a < -1000.0 * turn) a = std::fmod(a, turn);
    while (Round_to_Digits(a, digits) < 0.0) a += turn;
    return a;
}

} // namespace

// The plain mean is the wrong way round when the angles lie more than half a turn apart, so it is
// turned by 180: 350 and 10 have the mean 180 and give 0. Exactly opposite angles keep the plain
// mean, so 0 and 180 give 90.
double Bisect_Angle_Deg(double a, double b) {
    a = Raise_Above_Zero(a, 360.0, 3);
    b = Raise_Above_Zero(b, 360.0, 3);
    const double m = std::min(a, b), big = std::max(a, b);
    double mean = (m + big) / 2.0;
    if (Round_to_Digits(big - m - 180.0, 3) > 0.0) mean -= 180.0;
    return Raise_Above_Zero(mean, 360.0, 3);
}

double Bisect_Angle_Rad(double a, double b) {
    return Bisect_Angle_Deg(a * 180.0 / PI, b * 180.0 / PI) * PI / 180.0;
}

// Lifts negative angles only; a value above a full turn, such as 7.0, is returned as it is.
double Normalize_Angle_Rad(double a) { return Raise_Above_Zero(a, 2.0 * PI, 4); }

// from_end changes the starting point but not the direction, which stays P1 to P2. A positive dist
// from the end therefore lands beyond P2, a negative one between the points or before P1.
void Point_Along_Line(double x1, double y1, double x2, double y2, double dist, int from_end, double* x, double* y) {
    double c = 0.0, s = 0.0;
    Direction(x1, y1, x2, y2, &c, &s);
    *x = (from_end ? x2 : x1) + dist * c;
    *y = (from_end ? y2 : y1) + dist * s;
}

// A positive dist is measured from P1 towards P2, any other from P2 back towards P1. On (0,0) to
// (10,0), 3 gives (3,0), -3 gives (7,0), and 12 gives (12,0) with return value 1 because it passes
// the far end.
int Point_At_Signed_Distance(double x1, double y1, double x2, double y2, double dist, double* x, double* y) {
    Point_Along_Line(x1, y1, x2, y2, dist, dist > 0.0 ? 0 : 1, x, y);
    return std::fabs(dist) > std::hypot(x2 - x1, y2 - y1) ? 1 : 0;
}

int Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int digits) {
    double y_line = y2;
    if (x1 != x2)
        y_line = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    else if (y1 != y2)
        y_line = x >= 0.0 ? 1e100 : -1e100;
    return Round_to_Digits(y - y_line, digits) == 0.0 ? 1 : 0;
}

void Offset_Line(double* x1, double* y1, double* x2, double* y2, double d) {
    double c = 0.0, s = 0.0;
    // The direction is taken before any end point moves. A positive d shifts to the left of it:
    // (0,0) to (10,0) with d = 2 moves up to y = 2.
    Direction(*x1, *y1, *x2, *y2, &c, &s);
    *x1 -= d * s;
    *y1 += d * c;
    *x2 -= d * s;
    *y2 += d * c;
}

// Cross product over length, so the distance is to the endless line and not to the segment between
// the points.
double Distance_Point_Line(double x, double y, double x1, double y1, double x2, double y2) {
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len == 0.0) return std::hypot(x - x1, y - y1);
    return std::fabs((x2 - x1) * (y - y1) - (y2 - y1) * (x - x1)) / len;
}

double Projected_Width(int n, const double* x, const double* y, double angle) {
    // The same value the loop would leave for an empty list, since lo and hi start 2e100 apart.
    if (n < 1) return 2e100;
    const double c = std::cos(angle), s = std::sin(angle);
    double lo = 1e100, hi = -1e100;
    for (int i = 0; i < n; ++i) {
        const double p = x[i] * c + y[i] * s;
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    return std::fabs(hi - lo);
}

void Project_to_Line(int n, double* x, double* y, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    for (int i = 0; i < n; ++i) {
        // t is the share of the way from P1 to P2 and is not limited to 0..1, so points may land
        // outside the segment. With P1 equal to P2 every point moves to P1.
        const double t = len2 > 0.0 ? ((x[i] - x1) * dx + (y[i] - y1) * dy) / len2 : 0.0;
        x[i] = x1 + t * dx;
        y[i] = y1 + t * dy;
    }
}

double Mirror_Value(double a, double b) { return 2.0 * b - a; }

// Returns 2 on the circle (at 5 decimals), 1 inside and 0 outside.
int Point_vs_Circle(double x, double y, double r, double xc, double yc) {
    const double diff = Round_to_Digits(std::hypot(x - xc, y - yc) - r, 5);
    if (diff == 0.0) return 2;
    return diff < 0.0 ? 1 : 0;
}

namespace {

// One edge against the ray's line; 2 on the outline, 1 counted, 0 not counted, -1
// when the ray must start again (the crossing is another vertex).
int Ray_Against_Edge(double px, double py, double mr, double br, double x1, double y1, double x2, double y2) {
    double me = 0.0, be = 0.0;
    const bool vertical = Slope(x1, y1, x2, y2, &me, &be);
    if (std::fabs(mr - me) < TOLERANCE) return 0;
    double cx = 0.0, cy = 0.0;
    if (vertical) {
        cx = x1;
        cy = mr * cx + br;
    } else {
        cx = (be - br) / (mr - me);
        cy = mr * cx + br;
    }
    // A crossing exactly at a vertex belongs to two edges and would upset the parity, so the
    // caller has to aim again, unless the tested point is that vertex.
    if ((cx == x1 && cy == y1) || (cx == x2 && cy == y2)) return (cx == px && cy == py) ? 2 : -1;
    if (!Within_Box(cx, cy, x1, y1, x2, y2, 5)) return 0;
    if (Distance_Point_Line(px, py, x1, y1, x2, y2) < TOLERANCE) return 2;
    // The line extends both ways from the point; only crossings to the upper right, towards the
    // aim point, belong to the ray.
    return (cx >= px && cy >= py) ? 1 : 0;
}

// The vertical ray upwards from the point: every edge that is not vertical is cut at
// x = px.
int Vertical_Ray(int n, const double* x, const double* y, double px, double py) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        if (std::fabs(x[j] - x[i]) < TOLERANCE) continue;
        const double cy = y[i] + (y[j] - y[i]) * (px - x[i]) / (x[j] - x[i]);
        if (!Within_Box(px, cy, x[i], y[i], x[j], y[j], 5)) continue;
        if (Distance_Point_Line(px, py, x[i], y[i], x[j], y[j]) < TOLERANCE) return 2;
        if (cy >= py) ++count;
    }
    return count % 2;
}

} // namespace

// Returns 0 outside, 1 inside and 2 on the outline, by the parity of edge crossings on a ray from
// the point to (X, Y). Both aim coordinates exceed the polygon's largest ones, so the ray ends
// outside.
int Point_in_Polygon(int n, const double* x, const double* y, double px, double py) {
    if (n < 1) return 0;
    const double max_x = x[Index_of_Extremum(n, x, 1)], max_y = y[Index_of_Extremum(n, y, 1)];
    const double X = max_x > 0.5 ? 2.0 * max_x : 1.0;
    double Y = max_y > 0.5 ? 2.0 * max_y : 1.0;
    if (std::fabs(px - X) < TOLERANCE) return Vertical_Ray(n, x, y, px, py);
    // A ray through another vertex starts again with Y doubled; after many doublings
    // the ray's slope no longer changes in double precision, so the attempts are bounded.
    for (int attempt = 0; attempt < 64; ++attempt, Y *= 2.0) {
        // In the square (0,0), (4,0), (4,4), (0,4) with the point (1,1), the aim (8,8) runs
        // through a vertex. With Y = 16 the ray crosses only the top edge, at x = 2.4, so the
        // count is 1: inside.
        const double mr = (Y - py) / (X - px), br = py - mr * px;
        int count = 0;
        bool again = false;
        for (int i = 0; i < n && !again; ++i) {
            const int j = i + 1 < n ? i + 1 : 0;
            const int r = Ray_Against_Edge(px, py, mr, br, x[i], y[i], x[j], y[j]);
            if (r == 2) return 2;
            if (r < 0) again = true;
            count += r > 0 ? 1 : 0;
        }
        if (!again) return count % 2;
    }
    return 0;
}
