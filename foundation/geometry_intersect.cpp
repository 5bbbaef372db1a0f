// Intersections of lines, segments, rays, circles, polylines and polygons.
#include <algorithm>
#include <cmath>
#include <vector>

#include "counted_alloc.h"
#include "geometry.h"
#include "geometry_rules.h"
#include "numeric.h"

using namespace geometry_rules;

// Each line is brought to the form y = m x + b and the two are equated. The line (0, 0)-(2, 2) has
// m1 = 1, b1 = 0 and the line (0, 4)-(4, 0) has m2 = -1, b2 = 4, so x = (4 - 0) / (1 + 1) = 2 and
// y = 2. Success is 0 here, the reverse of the segment routines built on it, which is why they
// test for != 0.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double* x, double* y) {
    double m1 = 0.0, b1 = 0.0, m2 = 0.0, b2 = 0.0;
    const bool v1 = Slope(x1, y1, x2, y2, &m1, &b1);
    const bool v2 = Slope(x3, y3, x4, y4, &m2, &b2);
    if ((v1 && v2) || std::fabs(m1 - m2) < TOLERANCE) {
        *x = *y = 0.0;
        // (0, 0) can also be a real crossing, so only the return value tells the two cases apart.
        return 1;
    }
    // A vertical line has no usable slope, so its fixed x is put into the equation of the other
    // line. Two vertical lines have already returned above, so one of the lines has a usable
    // equation.
    if (v1) {
        *x = x1;
        *y = m2 * x1 + b2;
    } else if (v2) {
        *x = x3;
        *y = m1 * x3 + b1;
    } else {
        *x = (b2 - b1) / (m1 - m2);
        *y = m1 * *x + b1;
    }
    return 0;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double* x, double* y) {
    // Parallel segments give 0 even when they lie on top of each other;
    // Overlap_of_Parallel_Segments deals with that case.
    if (Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0) return 0;
    // The point already lies on both lines, so comparing it with the box of each segment is
    // enough. When this test fails, *x and *y still hold the crossing of the extended lines.
    return Within_Box(*x, *y, x1, y1, x2, y2, 5) && Within_Box(*x, *y, x3, y3, x4, y4, 5) ? 1 : 0;
}

namespace {

// The reach of a ray: 1000 times the largest of 1000 and the coordinates given.
double Ray_Reach(std::initializer_list<double> coordinates) {
    // Starting at 1000 gives a reach of at least 1000000; a largest coordinate of 5000 gives
    // 5000000.
    double big = 1000.0;
    for (double c : coordinates) big = std::max(big, c);
    return 1000.0 * big;
}

} // namespace

int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          double* x, double* y) {
    double ex = 0.0, ey = 0.0;
    // The ray becomes a segment from P1 to a far point, so P2 only sets the direction and
    // crossings beyond it count too.
    Point_Along_Line(x1, y1, x2, y2, Ray_Reach({x1, y1, x2, y2, x3, y3, x4, y4}), 0, &ex, &ey);
    return Intersect_Segments(x1, y1, ex, ey, x3, y3, x4, y4, x, y);
}

int Intersect_Line_Segment(double* x, double* y, const double* lx, const double* ly, const double* sx,
                           const double* sy) {
    if (Intersect_Lines(lx[0], ly[0], lx[1], ly[1], sx[0], sy[0], sx[1], sy[1], x, y) != 0) {
        *x = *y = 0.0;
        // The directions agree, so one point of the segment decides for the whole of it. A caller
        // that needs a crossing point must compare the result with 1, because 2 comes with the
        // point (0, 0).
        return Round_to_Digits(Distance_Point_Line(sx[0], sy[0], lx[0], ly[0], lx[1], ly[1]), 8) == 0.0 ? 2 : 0;
    }
    return Within_Box(*x, *y, sx[0], sy[0], sx[1], sy[1], 8) ? 1 : 0;
}

int Overlap_of_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                 double y4, double* xa, double* ya, double* xb, double* yb) {
    const double ax0 = std::min(x1, x2), ax1 = std::max(x1, x2), ay0 = std::min(y1, y2), ay1 = std::max(y1, y2);
    const double bx0 = std::min(x3, x4), bx1 = std::max(x3, x4), by0 = std::min(y3, y4), by1 = std::max(y3, y4);
    double ma = 0.0, ba = 0.0, mb = 0.0, bb = 0.0;
    // The slopes run from the lower left to the upper right corner of each box, so exchanging the
    // end points of a segment does not change the result.
    Slope(ax0, ay0, ax1, ay1, &ma, &ba);
    Slope(bx0, by0, bx1, by1, &mb, &bb);
    if (std::fabs(ma - mb) >= TOLERANCE) return 0;
    const double lo_x = std::max(ax0, bx0), hi_x = std::min(ax1, bx1);
    const double lo_y = std::max(ay0, by0), hi_y = std::min(ay1, by1);
    // Boxes that only touch pass this test and give the same point twice. For (0, 0)-(4, 4) and
    // (2, 2)-(6, 6) the common part is (2, 2)-(4, 4). The outputs are not written when 0 is
    // returned.
    if (lo_x > hi_x || lo_y > hi_y) return 0;
    *xa = lo_x;
    *ya = lo_y;
    *xb = hi_x;
    *yb = hi_y;
    return 1;
}

int Intersect_Line_Circle(double xc, double yc, double r, const double* lx, const double* ly, double* ox,
                          double* oy) {
    double c = 0.0, s = 0.0;
    Direction(lx[0], ly[0], lx[1], ly[1], &c, &s);
    // Foot of the centre on the line, and the centre's distance from it.
    const double t = (xc - lx[0]) * c + (yc - ly[0]) * s;
    // For the circle of radius 5 about (0, 0) and the line (-10, 3) -> (10, 3), t is 10, the foot
    // is (0, 3) and dist is 3.
    const double fx = lx[0] + t * c, fy = ly[0] + t * s;
    const double dist = std::hypot(xc - fx, yc - fy);
    // Rounding gives the tangent case a small band around r; without it a line that touches the
    // circle would fall to either side through floating-point noise.
    const double diff = Round_to_Digits(dist - r, 5);
    if (diff > 0.0) return 0;
    if (diff == 0.0) {
        ox[0] = ox[1] = fx;
        oy[0] = oy[1] = fy;
        return 1;
    }
    // Half the chord by Pythagoras: r = 5 and dist = 3 give h = 4, so the crossings are (-4, 3)
    // and (4, 3), the one met first along the line coming first.
    const double h = std::sqrt(std::max(0.0, r * r - dist * dist));
    ox[0] = fx - h * c;
    oy[0] = fy - h * s;
    ox[1] = fx + h * c;
    oy[1] = fy + h * s;
    return 2;
}

int Intersect_Segment_Circle(double xc, double yc, double r, const double* sx, const double* sy, int ends_count,
                             double* ox, double* oy) {
    // Clearing both points means the unused entries read as 0 whenever fewer than two crossings
    // are found.
    ox[0] = ox[1] = oy[0] = oy[1] = 0.0;
    double px[2], py[2];
    // Only a result of 2 goes on, so a tangent is dropped here together with a line that misses
    // the circle.
    if (Intersect_Line_Circle(xc, yc, r, sx, sy, px, py) != 2) return 0;
    int found = 0;
    for (int k = 0; k < 2; ++k) {
        // The crossings belong to the infinite line. For the segment (0, 3)-(10, 3) and radius 5
        // about the origin, (-4, 3) is rejected and (4, 3) moves up to index 0.
        if (!Within_Box(px[k], py[k], sx[0], sy[0], sx[1], sy[1], 5)) continue;
        if (!ends_count &&
            (Same_Point(px[k], py[k], sx[0], sy[0], 5) || Same_Point(px[k], py[k], sx[1], sy[1], 5)))
            continue;
        ox[found] = px[k];
        oy[found] = py[k];
        ++found;
    }
    return found;
}

int Intersect_Segment_Circle_Ends(double xc, double yc, double r, const double* sx, const double* sy, double* ox,
                                  double* oy) {
    return Intersect_Segment_Circle(xc, yc, r, sx, sy, 1, ox, oy);
}

int Intersect_Ray_Circle(double xc, double yc, double r, const double* sx, const double* sy, double* ox,
                         double* oy) {
    double ex[2] = {sx[0], 0.0}, ey[2] = {sy[0], 0.0};
    // As in Intersect_Ray_Segment the ray is replaced by a long segment from its start; a crossing
    // at the start itself counts, since ends_count is 1.
    Point_Along_Line(sx[0], sy[0], sx[1], sy[1], Ray_Reach({sx[0], sy[0], sx[1], sy[1]}), 0, &ex[1], &ey[1]);
    return Intersect_Segment_Circle(xc, yc, r, ex, ey, 1, ox, oy);
}

namespace {

// Points collected for an allocated result: handed over through the caller's pointers,
// reallocated to their number, or freed (null) when there are none.
int Hand_Over(const std::vector<double>& px, const std::vector<double>& py, double** ox, double** oy) {
    // The caller's pointers are freed or reallocated here, so they must not be uninitialised or
    // point to memory from elsewhere.
    const int n = static_cast<int>(px.size());
    if (n == 0) {
        Counted_Free_Double(ox);
        Counted_Free_Double(oy);
        return 0;
    }
    Counted_Double_Array(n, ox, px.data());
    Counted_Double_Array(n, oy, py.data());
    return n;
}

} // namespace

int Intersect_Polyline_Circle(int n, const double* x, const double* y, int, double xc, double yc, double r,
                              double** ox, double** oy) {
    std::vector<double> px, py;
    // No edge joins the last point to the first. A crossing on an inner vertex is found by both
    // segments that meet there and is stored twice.
    for (int i = 0; i + 1 < n; ++i) {
        double cx[2], cy[2];
        const double sx[2] = {x[i], x[i + 1]}, sy[2] = {y[i], y[i + 1]};
        const int k = Intersect_Segment_Circle(xc, yc, r, sx, sy, 1, cx, cy);
        for (int j = 0; j < k; ++j) {
            px.push_back(cx[j]);
            py.push_back(cy[j]);
        }
    }
    return Hand_Over(px, py, ox, oy);
}

int Intersect_Polyline_Circle_10(int n, const double* x, const double* y, int, double xc, double yc, double r,
                                 double* ox, double* oy) {
    int found = 0;
    // The count is tested only between segments: a segment entered with 9 points can add 2 more,
    // hence the 11 places the caller's arrays need.
    for (int i = 0; i + 1 < n && found <= 9; ++i) {
        double cx[2], cy[2];
        const double sx[2] = {x[i], x[i + 1]}, sy[2] = {y[i], y[i + 1]};
        const int k = Intersect_Segment_Circle(xc, yc, r, sx, sy, 1, cx, cy);
        for (int j = 0; j < k; ++j) {
            ox[found] = cx[j];
            oy[found] = cy[j];
            ++found;
        }
    }
    return found;
}

namespace {

// The crossings of the polygon's edges with the infinite line, in edge order; a crossing
// is kept when it is the first or differs from the last kept one at `digits` decimals.
// Stops when `limit` points are kept.
void Line_Crossings(int n, const double* x, const double* y, int closed, const double* lx, const double* ly,
                    int digits, int limit, std::vector<double>* px, std::vector<double>* py) {
    // An open outline has no edge from the last point back to the first; for a closed one j wraps
    // to 0 on the last edge.
    const int edges = closed ? n : n - 1;
    for (int i = 0; i < edges && static_cast<int>(px->size()) < limit; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const double sx[2] = {x[i], x[j]}, sy[2] = {y[i], y[j]};
        double cx = 0.0, cy = 0.0;
        // An edge lying along the line returns 2 and is skipped; its end points can still come in
        // through the neighbouring edges.
        if (Intersect_Line_Segment(&cx, &cy, lx, ly, sx, sy) != 1) continue;
        // A line through a vertex meets both edges there, and this test keeps the point once.
        if (!px->empty() && Same_Point(cx, cy, px->back(), py->back(), digits)) continue;
        px->push_back(cx);
        py->push_back(cy);
    }
}

// The crossings of the polygon's edges with the segment, in edge order, at most limit.
void Segment_Crossings(int n, const double* x, const double* y, int closed, double x1, double y1, double x2,
                       double y2, int limit, std::vector<double>* px, std::vector<double>* py) {
    const int edges = closed ? n : n - 1;
    for (int i = 0; i < edges && static_cast<int>(px->size()) < limit; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        double cx = 0.0, cy = 0.0;
        // Unlike Line_Crossings, repeats are kept here, so a segment through a vertex can give the
        // point once for each edge.
        if (Intersect_Segments(x[i], y[i], x[j], y[j], x1, y1, x2, y2, &cx, &cy) != 1) continue;
        px->push_back(cx);
        py->push_back(cy);
    }
}

// Writes without a bound of its own, so the collecting loop must have been given a limit that fits
// the caller's arrays.
int Copy_Out(const std::vector<double>& px, const std::vector<double>& py, double* ox, double* oy) {
    std::copy(px.begin(), px.end(), ox);
    std::copy(py.begin(), py.end(), oy);
    return static_cast<int>(px.size());
}

// 1073741824 still fits an int, so the loops can compare against it and in practice end with the
// edges.
constexpr int NO_LIMIT = 1 << 30;

} // namespace

int Polygon_Line_Crossings(int n, const double* x, const double* y, int closed, const double* lx,
                           const double* ly, double** ox, double** oy) {
    std::vector<double> px, py;
    Line_Crossings(n, x, y, closed, lx, ly, 6, NO_LIMIT, &px, &py);
    return Hand_Over(px, py, ox, oy);
}

int Polygon_Line_Crossings_10(int n, const double* x, const double* y, int closed, const double* lx,
                              const double* ly, double* ox, double* oy) {
    std::vector<double> px, py;
    // Each edge adds at most one point and the limit is tested before each edge, so 10 places in
    // ox and oy are enough.
    Line_Crossings(n, x, y, closed, lx, ly, 5, 10, &px, &py);
    return Copy_Out(px, py, ox, oy);
}

namespace {

void Polygon_Segment(int n, const double* x, const double* y, int closed, double x1, double y1, double x2,
                     double y2, std::vector<double>* px, std::vector<double>* py) {
    Segment_Crossings(n, x, y, closed, x1, y1, x2, y2, NO_LIMIT, px, py);
    // The first and the last edge share vertex 0, so a segment through it can be found at both
    // ends of the list. The size test keeps a single point from being compared with itself and
    // removed.
    if (closed && px->size() > 1 && px->back() == px->front() && py->back() == py->front()) {
        px->pop_back();
        py->pop_back();
    }
}

} // namespace

int Polygon_Segment_Intersections(int n, const double* x, const double* y, int closed, double x1, double y1,
                                  double x2, double y2, double** ox, double** oy) {
    std::vector<double> px, py;
    Polygon_Segment(n, x, y, closed, x1, y1, x2, y2, &px, &py);
    return Hand_Over(px, py, ox, oy);
}

int Polygon_Segment_Intersections_10(int n, const double* x, const double* y, int closed, double x1, double y1,
                                     double x2, double y2, double* ox, double* oy) {
    std::vector<double> px, py;
    // Takes the raw list, so a crossing at vertex 0 found from both the first and the last edge
    // stays in twice, unlike in Polygon_Segment_Intersections.
    Segment_Crossings(n, x, y, closed, x1, y1, x2, y2, 10, &px, &py);
    return Copy_Out(px, py, ox, oy);
}

int Polygon_Polygon_Intersections(int na, const double* xa, const double* ya, int closed_a, int nb,
                                  const double* xb, const double* yb, int closed_b, double** ox, double** oy) {
    std::vector<double> px, py;
    const int edges = closed_a ? na : na - 1;
    for (int i = 0; i < edges; ++i) {
        const int j = i + 1 < na ? i + 1 : 0;
        // Fresh lists for each edge of A keep the first-against-last comparison in Polygon_Segment
        // to the crossings of this edge alone.
        std::vector<double> bx, by;
        Polygon_Segment(nb, xb, yb, closed_b, xa[i], ya[i], xa[j], ya[j], &bx, &by);
        for (size_t k = 0; k < bx.size(); ++k) {
            // When a vertex of A lies on B, the edge ending there and the edge starting there both
            // find it; the second find is dropped if it equals the last point kept.
            if (k == 0 && !px.empty() && bx[0] == px.back() && by[0] == py.back()) continue;
            px.push_back(bx[k]);
            py.push_back(by[k]);
        }
    }
    return Hand_Over(px, py, ox, oy);
}

int Count_Self_Intersections(int n, const double* x, const double* y, int closed) {
    if ((closed && n < 2) || (!closed && n < 3)) return 0;
    const int edges = closed ? n : n - 1;
    int count = 0;
    for (int i = 1; i < edges; ++i) {
        const int i2 = i + 1 < n ? i + 1 : 0;
        // Running k only below i visits each pair of edges once.
        for (int k = 0; k < i; ++k) {
            const int k2 = k + 1 < n ? k + 1 : 0;
            double cx = 0.0, cy = 0.0;
            if (Intersect_Lines(x[k], y[k], x[k2], y[k2], x[i], y[i], x[i2], y[i2], &cx, &cy) != 0) continue;
            if (!Within_Box(cx, cy, x[k], y[k], x[k2], y[k2], 5) || !Within_Box(cx, cy, x[i], y[i], x[i2], y[i2], 5))
                continue;
            // Neighbouring edges meet at an end of edge k, so this keeps shared vertices out of
            // the count. The closed outline (0, 0), (2, 2), (2, 0), (0, 2) gives 1, for the
            // crossing at (1, 1).
            if (Same_Point(cx, cy, x[k], y[k], 5) || Same_Point(cx, cy, x[k2], y[k2], 5)) continue;
            ++count;
        }
    }
    return count;
}
