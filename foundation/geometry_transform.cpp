// Transforms, orientation, offsets and clean-up of point lists.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry.h"
#include "geometry_rules.h"
#include "numeric.h"
#include "polygon_section.h"

using namespace geometry_rules;

namespace {

// Sums the cross products of neighbouring vertices, with the last joined to the first. The result
// is positive for counter-clockwise order with y upwards, which the orientation routines rely on.
double Signed_Area(int n, const double* x, const double* y) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        sum += x[i] * y[j] - y[i] * x[j];
    }
    return sum / 2.0;
}

// The centroid, false for a polygon without area (no centroid exists).
bool Centroid(int n, const double* x, const double* y, double* xs, double* ys) {
    if (n < 1 || Signed_Area(n, x, y) == 0.0) return false;
    Polygon_Centroid(n, x, y, xs, ys);
    // A tiny area passes the exact comparison with zero, so the result itself is checked as well.
    return std::isfinite(*xs) && std::isfinite(*ys);
}

} // namespace

// Moves (x0, y0) to the origin, turns by minus angle, then scales. With angle PI/2, origin (0,0)
// and scale 1, the point (0,1) becomes (1,0).
void Transform_Points(double* x, double* y, int n, double x0, double y0, double angle, double scale) {
    if (n <= 0) return;
    const double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < n; ++i) {
        // Both differences are stored first because x[i] is overwritten before y[i] is computed.
        const double dx = x[i] - x0, dy = y[i] - y0;
        x[i] = scale * (c * dx + s * dy);
        y[i] = scale * (c * dy - s * dx);
    }
}

// Undoes Transform_Points when given the same origin, angle and scale, working in reverse order.
// The scale must not be zero, as it divides each coordinate.
void Transform_Points_Back(double* x, double* y, int n, double x0, double y0, double angle, double scale) {
    if (n <= 0) return;
    const double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < n; ++i) {
        const double u = x[i] / scale, v = y[i] / scale;
        x[i] = x0 + c * u - s * v;
        y[i] = y0 + s * u + c * v;
    }
}

void Transform_Points_Int(double* x, double* y, int n, double x0, double y0, double angle, double scale, int* ix,
                          int* iy) {
    // x and y are changed too and keep the unrounded results; ix and iy get them rounded, halves
    // away from zero (2.5 to 3, -2.5 to -3).
    Transform_Points(x, y, n, x0, y0, angle, scale);
    for (int i = 0; i < n; ++i) {
        ix[i] = static_cast<int>(std::lround(x[i]));
        iy[i] = static_cast<int>(std::lround(y[i]));
    }
}

void Rotate_to_Line(int n, double* x, double* y, double x1, double y1, double x2, double y2) {
    // Turns about the coordinate origin, not about P1, so that the line's direction becomes the
    // positive x axis.
    Transform_Points(x, y, n, 0.0, 0.0, Line_Angle(x1, y1, x2, y2), 1.0);
}

void Mirror_Y_and_Orient(int n, const double* x, const double* y, double h, double* ox, double* oy) {
    for (int i = 0; i < n; ++i) {
        ox[i] = x[i];
        oy[i] = h - y[i];
    }
    // Mirroring reverses the sense of rotation. If the order is reversed here, ox[i] no longer
    // belongs to x[i].
    Orient_CCW(n, ox, oy);
}

// Only the lowest bit of flag counts: set for counter-clockwise, clear for clockwise. A reversal
// also changes the first vertex (0,1,2,3 becomes 3,2,1,0), and a list with zero area stays as it
// is.
void Orient_Polygon(int n, double* x, double* y, int flag) {
    if (n < 2) return;
    const double a = Signed_Area(n, x, y);
    const bool ccw_wanted = (flag & 1) != 0;
    if ((a < 0.0 && ccw_wanted) || (a > 0.0 && !ccw_wanted)) {
        std::reverse(x, x + n);
        std::reverse(y, y + n);
    }
}

void Orient_CCW(int n, double* x, double* y) { Orient_Polygon(n, x, y, 1); }
void Orient_CW(int n, double* x, double* y) { Orient_Polygon(n, x, y, 0); }

// Each vertex's distance from the centroid is multiplied by factor: with xs = 5, x = 8 and factor
// 2 it moves to 11. Without a centroid the points stay; the return value is 0 either way.
int Scale_About_Centroid(int n, double* x, double* y, double factor) {
    double xs = 0.0, ys = 0.0;
    if (!Centroid(n, x, y, &xs, &ys)) return 0;
    for (int i = 0; i < n; ++i) {
        x[i] = xs + factor * (x[i] - xs);
        y[i] = ys + factor * (y[i] - ys);
    }
    return 0;
}

int Widen_About_Centroid(int n, double* x, double* y, double dx, double dy) {
    double xs = 0.0, ys = 0.0;
    if (!Centroid(n, x, y, &xs, &ys)) return 0;
    for (int i = 0; i < n; ++i) {
        // Both sides are settled before the vertex moves. Rounding keeps a vertex level with the
        // centroid in place on that axis; a rectangle 4 wide with dx = 1 becomes 6 wide.
        const double side_x = Round_to_Digits(x[i] - xs, 4), side_y = Round_to_Digits(y[i] - ys, 4);
        if (side_x < 0.0) x[i] -= dx;
        if (side_x > 0.0) x[i] += dx;
        if (side_y < 0.0) y[i] -= dy;
        if (side_y > 0.0) y[i] += dy;
    }
    return 0;
}

// Moves each vertex by d along the bisector of its two edges, so d is the vertex's path and not
// the gap between old and new edges. The corner (1,1) of a square from -1 to 1 goes to about
// (1.707, 1.707) for d = 1.
int Offset_Vertices_Outward(int n, double* x, double* y, double d) {
    double xs = 0.0, ys = 0.0;
    if (!Centroid(n, x, y, &xs, &ys)) return 0;
    // Neighbours and the inside test must see the old outline while x and y are being overwritten,
    // hence the copies.
    std::vector<double> cx(x, x + n), cy(y, y + n);
    for (int i = 0; i < n; ++i) {
        cx[static_cast<size_t>(i)] -= xs;
        cy[static_cast<size_t>(i)] -= ys;
    }
    for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const size_t prev = static_cast<size_t>(i == 0 ? n - 1 : i - 1);
        const size_t next = static_cast<size_t>(i + 1 < n ? i + 1 : 0);
        const double a = Line_Angle(cx[prev], cy[prev], cx[k], cy[k]);
        const double b = Line_Angle(cx[next], cy[next], cx[k], cy[k]);
        const double t = (a + b) / 2.0;
        double px = cx[k] + d * std::cos(t), py = cy[k] + d * std::sin(t);
        // The mean of the two edge angles can point inwards: at the corner (1,-1) of that square
        // the angles 0 and 1.5*PI average to 0.75*PI. A trial point inside or on the outline sends
        // the vertex the opposite way.
        if (Point_in_Polygon(n, cx.data(), cy.data(), px, py) != 0) {
            px = cx[k] - d * std::cos(t);
            py = cy[k] - d * std::sin(t);
        }
        x[i] = px + xs;
        y[i] = py + ys;
    }
    return 0;
}

namespace {

// One segment shifted to the left of its direction by d: (a) -> (b).
struct Shifted {
    double ax, ay, bx, by;
};

Shifted Shift_Segment(double x1, double y1, double x2, double y2, double d) {
    const double len = std::hypot(x2 - x1, y2 - y1);
    // This default serves a segment of zero length, which has no direction: it is shifted by d
    // along x.
    double ox = d, oy = 0.0;
    if (len > 0.0) {
        ox = d * -(y2 - y1) / len;
        oy = d * (x2 - x1) / len;
    }
    return {x1 + ox, y1 + oy, x2 + ox, y2 + oy};
}

// The vertex where the shifted segments p (ending there) and q (starting there) meet;
// for parallel segments the midpoint of the vertex's two shifted copies.
void Join(const Shifted& p, const Shifted& q, double* x, double* y) {
    // A result other than 0 is taken as no single meeting point. When the segments run straight
    // on, both shifted copies coincide and their midpoint is exact.
    if (Intersect_Lines(p.ax, p.ay, p.bx, p.by, q.ax, q.ay, q.bx, q.by, x, y) != 0) {
        *x = (p.bx + q.ax) / 2.0;
        *y = (p.by + q.ay) / 2.0;
    }
}

} // namespace

// The sign of n tells the kind of line: positive for a closed polygon, negative for an open line
// of -n points. A positive d shifts to the left, so a counter-clockwise square from 0 to 4 with d
// = 1 gets its first corner at (1,1).
void Offset_Polyline(double* x, double* y, int n, double d) {
    const bool closed = n > 0;
    const int count = n < 0 ? -n : n;
    if (count < 2 || count > 99 || std::fabs(d) < TOLERANCE) return;
    const int segments = closed ? count : count - 1;
    // All segments are shifted before the first vertex is written, because each vertex is the end
    // of one segment and the start of the next.
    std::vector<Shifted> seg;
    for (int i = 0; i < segments; ++i) {
        const int j = i + 1 < count ? i + 1 : 0;
        seg.push_back(Shift_Segment(x[i], y[i], x[j], y[j], d));
    }
    for (int i = 0; i < count; ++i) {
        if (!closed && i == 0) {
            x[0] = seg.front().ax;
            y[0] = seg.front().ay;
        } else if (!closed && i == count - 1) {
            x[i] = seg.back().bx;
            y[i] = seg.back().by;
        } else {
            // The segment arriving at vertex 0 of a closed polygon is the last one, from the last
            // vertex back to the first.
            const size_t in = static_cast<size_t>(i == 0 ? segments - 1 : i - 1);
            Join(seg[in], seg[static_cast<size_t>(i)], &x[i], &y[i]);
        }
    }
}

void Rectangle_Corners(double w, double h, double xc, double yc, double* x, double* y) {
    x[0] = xc - w / 2.0;
    y[0] = yc - h / 2.0;
    x[1] = xc + w / 2.0;
    y[1] = yc - h / 2.0;
    x[2] = xc + w / 2.0;
    y[2] = yc + h / 2.0;
    x[3] = xc - w / 2.0;
    y[3] = yc + h / 2.0;
}

int Equal_Area_Polygon_of_Circle(double r, double xc, double yc, int n, double* x, double* y) {
    if (n < 1) return 0;
    const double s = 2.0 * PI / n;
    // A regular polygon has the area n/2 * radius^2 * sin(s); setting it equal to PI * r^2 gives
    // this radius. For n = 4 it is about 1.2533 * r. The relation holds from n = 3 on.
    const double radius = r * std::sqrt(s / std::sin(s));
    for (int i = 0; i < n; ++i) {
        x[i] = xc + radius * std::cos(i * s);
        y[i] = yc + radius * std::sin(i * s);
    }
    return 0;
}

// An empty list leaves the box inverted, with minimum 1e100 and maximum -1e100, which callers can
// recognise by xmin > xmax.
void Bounding_Box(int n, const double* x, const double* y, double* xmin, double* ymin, double* xmax, double* ymax) {
    *xmin = *ymin = 1e100;
    *xmax = *ymax = -1e100;
    for (int i = 0; i < n; ++i) {
        *xmin = std::min(*xmin, x[i]);
        *ymin = std::min(*ymin, y[i]);
        *xmax = std::max(*xmax, x[i]);
        *ymax = std::max(*ymax, y[i]);
    }
}

namespace {

// Keeps the vertices for which keep(i) holds (decided on the unchanged list) at the
// front of the arrays; returns their number.
template <typename Keep>
int Compact(int n, double* x, double* y, Keep keep) {
    std::vector<bool> kept(static_cast<size_t>(n > 0 ? n : 0));
    // All decisions come before any move, since keep looks at neighbours that the second loop
    // overwrites. There m never passes i, so no unread vertex is lost.
    for (int i = 0; i < n; ++i) kept[static_cast<size_t>(i)] = keep(i);
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (!kept[static_cast<size_t>(i)]) continue;
        x[m] = x[i];
        y[m] = y[i];
        ++m;
    }
    return m;
}

} // namespace

// Expects counter-clockwise order, where a negative cross product marks a concave corner;
// straight-on vertices stay. It is a single pass, so a corner that turns concave through the
// removal remains.
int Drop_Concave_Vertices(int n, double* x, double* y) {
    return Compact(n, x, y, [n, x, y](int i) {
        const int p = i == 0 ? n - 1 : i - 1, q = i + 1 < n ? i + 1 : 0;
        return (x[i] - x[p]) * (y[q] - y[i]) - (y[i] - y[p]) * (x[q] - x[i]) >= 0.0;
    });
}

// Drops a vertex that equals its successor, so the last of a run survives: A, A, B keeps the
// second A and B. The wrap-around also drops a closing vertex that repeats the first.
int Drop_Repeated_Vertices(int n, double* x, double* y) {
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const int q = i + 1 < n ? i + 1 : 0;
        if (!Same_Point(x[i], y[i], x[q], y[q], 5)) ++kept;
    }
    if (kept == 0) return 0;
    return Compact(n, x, y, [n, x, y](int i) {
        const int q = i + 1 < n ? i + 1 : 0;
        return !Same_Point(x[i], y[i], x[q], y[q], 5);
    });
}
