// Lengths and areas of overlap, clipping, and the overlap of two circles.
#include <algorithm>
#include <cmath>
#include <vector>

#include "counted_alloc.h"
#include "geometry.h"
#include "geometry_rules.h"
#include "numeric.h"

using namespace geometry_rules;

namespace {

// The crossing of the A edge P -> Q with the B edge R -> S: the lines must not be
// parallel (slope rule), a vertical A edge is cut at its x; the crossing must lie
// within both edges at 5 decimals.
bool Edge_Crossing(double px, double py, double qx, double qy, double rx, double ry, double sx, double sy,
                   double* cx, double* cy) {
    double ma = 0.0, ba = 0.0, mb = 0.0, bb = 0.0;
    const bool va = Slope(px, py, qx, qy, &ma, &ba);
    const bool vb = Slope(rx, ry, sx, sy, &mb, &bb);
    // A parallel pair leaves *cx and *cy unwritten, so the caller may use them only after true.
    if ((va && vb) || std::fabs(ma - mb) < TOLERANCE) return false;
    if (va) {
        *cx = px;
        *cy = mb * px + bb;
    } else if (vb) {
        *cx = rx;
        *cy = ma * rx + ba;
    } else {
        *cx = (bb - ba) / (ma - mb);
        *cy = ma * *cx + ba;
    }
    // A point on a vertex of B passes for both edges that meet there and is then reported by each
    // of them.
    return Within_Box(*cx, *cy, px, py, qx, qy, 5) && Within_Box(*cx, *cy, rx, ry, sx, sy, 5);
}

} // namespace

double Length_Inside_Polygon(int na, const double* xa, const double* ya, int nb, const double* xb,
                             const double* yb) {
    // The walk starts at the last vertex of A so that the closing edge comes first; without this
    // return xa[na - 1] would read before the array.
    if (na < 1) return 0.0;
    double sum = 0.0;
    double px = xa[na - 1], py = ya[na - 1];
    // Any non-zero result counts as inside, so a vertex on the outline of B is in. The state is
    // carried along with P, which saves testing each vertex twice.
    bool p_in = Point_in_Polygon(nb, xb, yb, px, py) != 0;
    for (int i = 0; i < na; ++i) {
        const double qx = xa[i], qy = ya[i];
        const bool q_in = Point_in_Polygon(nb, xb, yb, qx, qy) != 0;
        std::vector<double> cx, cy;
        for (int k = 0; k < nb; ++k) {
            const int k2 = k + 1 < nb ? k + 1 : 0;
            double x = 0.0, y = 0.0;
            if (!Edge_Crossing(px, py, qx, qy, xb[k], yb[k], xb[k2], yb[k2], &x, &y)) continue;
            cx.push_back(x);
            cy.push_back(y);
        }
        if (cx.empty()) {
            // Without a crossing the edge counts in full or not at all, and both ends must be in.
            if (p_in && q_in) sum += std::hypot(qx - px, qy - py);
        } else {
            // The first and last edge of B share its first vertex, so a crossing there can stand
            // at both ends of the list; left in, it would shift the alternation below.
            if (cx.size() > 1 && cx.back() == cx.front() && cy.back() == cy.front()) {
                cx.pop_back();
                cy.pop_back();
            }
            if (p_in) sum += std::hypot(cx[0] - px, cy[0] - py);
            for (size_t j = 1; j < cx.size(); ++j) {
                const bool even = j % 2 == 0;
                // Inside and outside alternate at each crossing. An edge from (0, 1) to (10, 1)
                // through a square spanning x = 2 to 6 starts outside and has two crossings, so j
                // = 1 is odd, matches p_in = false, and adds 4.
                if (even == p_in) sum += std::hypot(cx[j] - cx[j - 1], cy[j] - cy[j - 1]);
            }
            if (q_in) sum += std::hypot(qx - cx.back(), qy - cy.back());
        }
        px = qx;
        py = qy;
        p_in = q_in;
    }
    return sum;
}

int Overlap_Area_Sampled(int na, const double* xa, const double* ya, int nb, const double* xb, const double* yb,
                         double* area, double* width, double* height) {
    *area = 0.0;
    *width = *height = -2e100;
    if (na < 1 || nb < 1) return 0;
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0, u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
    Bounding_Box(na, xa, ya, &x0, &y0, &x1, &y1);
    Bounding_Box(nb, xb, yb, &u0, &v0, &u1, &v1);
    x0 = std::min(x0, u0);
    y0 = std::min(y0, v0);
    x1 = std::max(x1, u1);
    y1 = std::max(y1, v1);
    const double W = x1 - x0, H = y1 - y0;
    // A box without width or height holds no area (and gives no grid).
    if (!(W > 0.0) || !(H > 0.0) || !std::isfinite(W) || !std::isfinite(H)) return 0;
    int columns = 100, rows = 100;
    // The shorter side gets 100 cells and the longer one up to 200, which keeps the cells square
    // up to a ratio of 2. W = 3 and H = 2 give 150 columns and cells of 0.02 by 0.02; W = 5 and H
    // = 1 stop at 200 columns. Neither count can fall below 100, so the divisions below are
    // defined.
    if (W > H)
        columns = static_cast<int>(std::min(200.0, std::trunc(100.0 * W / H)));
    else
        rows = static_cast<int>(std::min(200.0, std::trunc(100.0 * H / W)));
    const double cw = W / columns, ch = H / rows;
    double lo_x = 1e100, lo_y = 1e100, hi_x = -1e100, hi_y = -1e100;
    for (int r = 0; r < rows; ++r) {
        const double y = y0 + ch / 2.0 + r * ch;
        for (int c = 0; c < columns; ++c) {
            const double x = x0 + cw / 2.0 + c * cw;
            // Each cell is judged by its centre alone and then counts with its whole area; centres
            // on an outline count as inside.
            if (Point_in_Polygon(na, xa, ya, x, y) == 0 || Point_in_Polygon(nb, xb, yb, x, y) == 0) continue;
            *area += cw * ch;
            // The extent is measured between cell centres, so a single hit gives width and height
            // 0. With no hit the start values give -2e100, the same as the early returns.
            lo_x = std::min(lo_x, x);
            lo_y = std::min(lo_y, y);
            hi_x = std::max(hi_x, x);
            hi_y = std::max(hi_y, y);
        }
    }
    *width = hi_x - lo_x;
    *height = hi_y - lo_y;
    return *area > 0.0 ? 1 : 0;
}

double Overlap_Area(int na, const double* xa, const double* ya, int nb, const double* xb, const double* yb) {
    double area = 0.0, width = 0.0, height = 0.0;
    return Overlap_Area_Sampled(na, xa, ya, nb, xb, yb, &area, &width, &height) == 1 ? area : 0.0;
}

int Clip_Polygon_Left_of_Line(int n, const double* x, const double* y, const double* lx, const double* ly,
                              int* count, double** ox, double** oy) {
    // Room for every vertex and every crossing.
    const int room = 2 * (n > 0 ? n : 0) + 1;
    *ox = static_cast<double*>(Counted_Realloc(*ox, room * static_cast<int>(sizeof(double)), 0));
    *oy = static_cast<double*>(Counted_Realloc(*oy, room * static_cast<int>(sizeof(double)), 0));
    const double len = std::hypot(lx[1] - lx[0], ly[1] - ly[0]);
    int m = 0, crossed = 0;
    for (int j = 0; j < n; ++j) {
        // The cross product divided by the length is the signed distance from the line, positive
        // on the left. Two coinciding line points give 0, so no vertex is kept then.
        const double side = len > 0.0 ? ((lx[1] - lx[0]) * (y[j] - ly[0]) - (ly[1] - ly[0]) * (x[j] - lx[0])) / len
                                       : 0.0;
        // A vertex on the line at 4 decimals is not taken here; it can enter as a crossing below.
        if (Round_to_Digits(side, 4) > 0.0) {
            (*ox)[m] = x[j];
            (*oy)[m] = y[j];
            ++m;
        }
        const int k = j + 1 < n ? j + 1 : 0;
        const double sx[2] = {x[j], x[k]}, sy[2] = {y[j], y[k]};
        double cx = 0.0, cy = 0.0;
        // Following each vertex with the crossing of its outgoing edge keeps the outline in order.
        // The square (0, 0), (4, 0), (4, 4), (0, 4) cut by (1, 0) -> (1, 4) gives (0, 0), (1, 0),
        // (1, 4), (0, 4).
        if (Intersect_Line_Segment(&cx, &cy, lx, ly, sx, sy) == 1) {
            (*ox)[m] = cx;
            (*oy)[m] = cy;
            ++m;
            crossed = 1;
        }
    }
    *count = m;
    return crossed;
}

int Circle_Overlap(double r1, double r2, double d, double* area, double* depth, double* chord) {
    *area = *depth = *chord = 0.0;
    // Circles that just touch are not apart: they go on and return 1 with depth 0.
    if (r1 + r2 - d < 0.0) return 0;
    *depth = r1 + r2 - d;
    // One circle inside the other (also where the chord formula has no real value).
    if (r2 >= r1 + d) {
        *area = PI * r1 * r1;
        *depth = *chord = 2.0 * r1;
        return 1;
    }
    if (r1 >= r2 + d) {
        *area = PI * r2 * r2;
        *depth = *chord = 2.0 * r2;
        return 1;
    }
    // Heron's formula for the triangle of the two centres and one crossing; the chord is four
    // times its area divided by d. r1 = r2 = 5 and d = 6 give s = 8, a triangle area of 12 and a
    // chord of 8. Equal centres have already returned above, so d is not 0 here.
    const double s = (r1 + r2 + d) / 2.0;
    const double c = 4.0 / d * std::sqrt(std::max(0.0, s * (s - r1) * (s - r2) * (s - d)));
    // The angle the chord spans at each centre; the cap at 1 keeps rounding from pushing asin out
    // of its range.
    const double t1 = 2.0 * std::asin(std::min(1.0, c / (2.0 * r1)));
    const double t2 = 2.0 * std::asin(std::min(1.0, c / (2.0 * r2)));
    // Sector minus triangle gives the circular segment cut off by the chord, in each case the
    // smaller one.
    const double s1 = (t1 - std::sin(t1)) * r1 * r1 / 2.0;
    const double s2 = (t2 - std::sin(t2)) * r2 * r2 / 2.0;
    const double L = std::sqrt(c * c / 4.0 + d * d);
    *chord = c;
    // r1 > L means the chord lies beyond the centre of circle 2, so more than half of that circle
    // is covered and its larger segment, the full area minus s2, has to be taken.
    if (r1 > r2 && r1 > L) {
        *area = s1 + (PI * r2 * r2 - s2);
        *depth = r2 + 2.0 * r1 * std::pow(std::sin(t1 / 4.0), 2);
    } else if (r1 < r2 && r2 > L) {
        *area = (PI * r1 * r1 - s1) + s2;
        *depth = r1 + 2.0 * r2 * std::pow(std::sin(t2 / 4.0), 2);
    } else {
        *area = s1 + s2;
    }
    return 1;
}

double Circle_Overlap_Area(double r1, double r2, double d) {
    double area = 0.0, depth = 0.0, chord = 0.0;
    // The result can be ignored because the area is set to 0 before the circles are found to be
    // apart.
    Circle_Overlap(r1, r2, d, &area, &depth, &chord);
    return area;
}
