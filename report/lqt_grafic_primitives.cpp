#include "lqt_grafic_primitives.h"

#include <cmath>
#include <vector>

#include "geometry.h"
#include "grafo_plot.h"
#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_records.h"
#include "numeric.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPiPrimitives = 2.0 * kPi;
constexpr double kStep16 = kPi / 16.0; // discs, rings, slots and sectors
constexpr double kStep32 = kPi / 32.0; // arcs up to a half circle


// A drawing point turned by the block rotation (unscaled).
void Turn(double* x, double* y) { Transform_Points(x, y, 1, 0.0, 0.0, Lqt_Grafic_State().rotation, 1.0); }

// Raises an angle by whole turns until it is not below limit. An angle many turns
// below first jumps to within one turn of the limit, so that no input keeps the loop
// running.
void Raise_By_Turns(double* angle, double limit) {
    if (!std::isfinite(*angle) || !std::isfinite(limit)) return;
    if (limit - *angle > 1000.0 * kTwoPiPrimitives) *angle = limit + std::fmod(*angle - limit, kTwoPiPrimitives);
    while (*angle < limit) *angle += kTwoPiPrimitives;
}

// Start and end angle of an arc in radians: the end is the start plus the sweep, the
// start then brought into [0, 2 pi) and the end raised by whole turns until it is not
// below the start. False for angles that are not finite.
bool Arc_Angles(double start, double sweep, double* a0, double* a1) {
    *a0 = start * kPi / 180.0;
    *a1 = *a0 + sweep * kPi / 180.0;
    if (!std::isfinite(*a0) || !std::isfinite(*a1)) return false;
    Raise_By_Turns(a0, 0.0);
    Raise_By_Turns(a1, *a0);
    return true;
}

// ---- extents ----

void Widen(double x, double y) {
    double* e = Lqt_Grafic_State().extents;
    if (x < e[0]) e[0] = x;
    if (y < e[1]) e[1] = y;
    if (x > e[2]) e[2] = x;
    if (y > e[3]) e[3] = y;
}

void Widen_By_Points(int n, const double* xs, const double* ys) {
    if (n < 1) return;
    Widen(xs[Index_of_Extremum(n, xs, 0)], ys[Index_of_Extremum(n, ys, 0)]);
    Widen(xs[Index_of_Extremum(n, xs, 1)], ys[Index_of_Extremum(n, ys, 1)]);
}

// ---- records from turned coordinates ----

// Record 18 of turned points, each times the scales.
void Polygon_Record(int n, const double* xs, const double* ys, bool blank_before_end) {
    std::vector<double> px(static_cast<size_t>(n)), py(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        px[static_cast<size_t>(i)] = xs[i] * Lqt_Grafic_State().sx;
        py[static_cast<size_t>(i)] = ys[i] * Lqt_Grafic_State().sy;
    }
    Lqt_Grafic_Rec_Polygon(n, px.data(), py.data(), blank_before_end);
}

// Record 18 of caller points: turned in place, written (with its plot area when asked),
// turned back.
void Turned_Polygon_Record(int n, double* xs, double* ys, bool with_plot) {
    if (n < 0 || (n > 0 && (!xs || !ys))) return;
    const double r = Lqt_Grafic_State().rotation;
    Transform_Points(xs, ys, n, 0.0, 0.0, r, 1.0);
    Polygon_Record(n, xs, ys, true);
    if (with_plot) Grafo_Polygon_Area(n, xs, ys);
    Transform_Points(xs, ys, n, 0.0, 0.0, -r, 1.0);
}

// count points on the circle of the given radius about (cx, cy) at the angles
// from + k pi/16, k = 0 .. count - 1.
void Add_Arc_Points(std::vector<double>* xs, std::vector<double>* ys, double cx, double cy, double radius,
                    double from, int count) {
    for (int k = 0; k < count; ++k) {
        const double t = from + k * kStep16;
        xs->push_back(cx + radius * std::cos(t));
        ys->push_back(cy + radius * std::sin(t));
    }
}

void Record_Of(const std::vector<double>& xs, const std::vector<double>& ys, bool blank_before_end) {
    Polygon_Record(static_cast<int>(xs.size()), xs.data(), ys.data(), blank_before_end);
}

// A disc record of 32 points about the drawing centre (x, y), without extents.
void Disc_Record(double x, double y, double radius) {
    Turn(&x, &y);
    std::vector<double> xs, ys;
    Add_Arc_Points(&xs, &ys, x, y, radius, 0.0, 32);
    Record_Of(xs, ys, false);
}

void Lines_Through(const std::vector<double>& xs, const std::vector<double>& ys) {
    for (size_t i = 1; i < xs.size(); ++i) Lqt_Grafic_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
}

} // namespace

// ---- lines ----

void Lqt_Grafic_Line(double x1, double y1, double x2, double y2) {
    Widen(x1, y1);
    Widen(x2, y2);
    Turn(&x1, &y1);
    Turn(&x2, &y2);
    Lqt_Grafic_Rec_Line(x1 * Lqt_Grafic_State().sx, y1 * Lqt_Grafic_State().sy, x2 * Lqt_Grafic_State().sx, y2 * Lqt_Grafic_State().sy);
    Grafo_Line(x1, y1, x2, y2);
}

void Lqt_Grafic_Line_Offset(double x1, double y1, double x2, double y2, double dx, double dy) {
    Widen(x1 + dx, y1 + dy);
    Widen(x2 + dx, y2 + dy);
    Turn(&x1, &y1);
    Turn(&x2, &y2);
    Turn(&dx, &dy);
    Lqt_Grafic_Rec_Line((x1 + dx) * Lqt_Grafic_State().sx, (y1 + dy) * Lqt_Grafic_State().sy, (x2 + dx) * Lqt_Grafic_State().sx, (y2 + dy) * Lqt_Grafic_State().sy);
}

void Lqt_Grafic_Polyline(int n, const double* xs, const double* ys) {
    const int count = n < 0 ? -n : n;
    if (count < 2 || !xs || !ys) return;
    for (int i = 0; i + 1 < count; ++i) Lqt_Grafic_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    if (n > 0) Lqt_Grafic_Line(xs[0], ys[0], xs[count - 1], ys[count - 1]);
}

void Lqt_Grafic_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline) {
    double xs[4] = {x1, x2, x2, x1};
    double ys[4] = {y1, y2, y2, y1};
    const double a = Line_Angle_2Pi(x1, y1, x2, y2);
    Transform_Points(xs, ys, 4, x1, y1, a, 1.0);
    ys[0] -= width / 2.0;
    ys[1] -= width / 2.0;
    ys[2] += width / 2.0;
    ys[3] += width / 2.0;
    Transform_Points_Back(xs, ys, 4, x1, y1, a, 1.0);
    if (Lqt_Grafic_State().fill_switch) Lqt_Grafic_Quad(xs, ys);
    if (outline) Lqt_Grafic_Polyline(4, xs, ys);
}

// ---- filled polygons ----

void Lqt_Grafic_Polygon(int n, double* xs, double* ys) {
    if (n > 0 && xs && ys) Widen_By_Points(n, xs, ys);
    Turned_Polygon_Record(n, xs, ys, true);
}

void Lqt_Grafic_Triangle(double* xs, double* ys) { Lqt_Grafic_Polygon(3, xs, ys); }
void Lqt_Grafic_Quad(double* xs, double* ys) { Lqt_Grafic_Polygon(4, xs, ys); }

void Lqt_Grafic_Fill_Polygon(int n, double* xs, double* ys) {
    if (Lqt_Grafic_State().fill_switch) Lqt_Grafic_Polygon(n, xs, ys);
}

// ---- rectangles ----

void Lqt_Grafic_Rect_Outline(double x1, double y1, double x2, double y2) {
    Lqt_Grafic_Line(x1, y1, x1, y2);
    Lqt_Grafic_Line(x1, y2, x2, y2);
    Lqt_Grafic_Line(x2, y2, x2, y1);
    Lqt_Grafic_Line(x2, y1, x1, y1);
}

void Lqt_Grafic_Rect_Centered(double x, double y, double width, double height) {
    Lqt_Grafic_Rect_Outline(x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0);
}

namespace {

// The outer rectangle of a filled rectangle: widened extents, turned corners ordered
// like the block (x in its direction, y by its orientation), record 24 with the
// first corner (X1, Y2) and the second (X2, Y1). Gives the turned corners back.
void Fill_Rect_Record(double* x1, double* y1, double* x2, double* y2) {
    Widen(*x1, *y1);
    Widen(*x2, *y2);
    Turn(x1, y1);
    Turn(x2, y2);
    const LQT_GRAFIC_STATE& s = Lqt_Grafic_State();
    if ((*x1 > *x2 && s.x_direction == 1) || (*x1 < *x2 && s.x_direction == 3)) Swap_Doubles(x1, x2);
    if ((*y1 > *y2 && s.y_orientation == 0) || (*y1 < *y2 && s.y_orientation == 2)) Swap_Doubles(y1, y2);
    Lqt_Grafic_Rec_Fill_Rect(*x1 * s.sx, *y2 * s.sy, *x2 * s.sx, *y1 * s.sy);
}

// The plot area of a filled rectangle of ordered turned corners: (X1, Y1), (X1, Y2),
// (X2, Y2), (X2, Y1), with the hole's corners when one is given.
void Fill_Rect_Plot(double x1, double y1, double x2, double y2, const double* hole) {
    const double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    if (!hole) {
        Grafo_Rect_Area(xs, ys, nullptr, nullptr);
        return;
    }
    const double hx[4] = {hole[0], hole[0], hole[2], hole[2]}, hy[4] = {hole[1], hole[3], hole[3], hole[1]};
    Grafo_Rect_Area(xs, ys, hx, hy);
}

} // namespace

void Lqt_Grafic_Fill_Rect(double x1, double y1, double x2, double y2) {
    Fill_Rect_Record(&x1, &y1, &x2, &y2);
    Fill_Rect_Plot(x1, y1, x2, y2, nullptr);
}

void Lqt_Grafic_Fill_Rect_Centered(double x, double y, double width, double height) {
    Lqt_Grafic_Fill_Rect(x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0);
}

void Lqt_Grafic_Fill_Rect_Hole(double x1, double y1, double x2, double y2, double hole_x1, double hole_y1,
                               double hole_x2, double hole_y2) {
    Fill_Rect_Record(&x1, &y1, &x2, &y2);
    // No pattern for the hole, whatever the fill switch.
    Lqt_Grafic_Rec_Fill(0);
    Turn(&hole_x1, &hole_y1);
    Turn(&hole_x2, &hole_y2);
    if (hole_x1 > hole_x2) Swap_Doubles(&hole_x1, &hole_x2);
    if (hole_y1 > hole_y2) Swap_Doubles(&hole_y1, &hole_y2);
    const bool inside = std::fmin(x1, x2) < hole_x1 && hole_x2 < std::fmax(x1, x2) && std::fmin(y1, y2) < hole_y1 &&
                        hole_y2 < std::fmax(y1, y2);
    if (inside)
        Lqt_Grafic_Rec_Fill_Rect(hole_x1 * Lqt_Grafic_State().sx, hole_y2 * Lqt_Grafic_State().sy, hole_x2 * Lqt_Grafic_State().sx, hole_y1 * Lqt_Grafic_State().sy);
    const double hole[4] = {hole_x1, hole_y1, hole_x2, hole_y2};
    Fill_Rect_Plot(x1, y1, x2, y2, inside ? hole : nullptr);
}

// ---- arcs ----

namespace {

// Walks an arc of radius r about the origin: calls line(P, Q) from the start point
// through the points at the multiples of the step from angle 0 that lie in (a0, a1],
// then to the end point. The walk stops after the first multiple that reaches a1 at
// five decimals, or before the multiple that would reach 4 pi.
template <typename Line>
void Walk_Arc(double diameter, double start, double sweep, Line line) {
    const double r = diameter / 2.0;
    double a0 = 0.0, a1 = 0.0;
    if (!Arc_Angles(start, sweep, &a0, &a1)) return;
    const double step = sweep <= 180.0 ? kStep32 : kStep16;
    double px = r * std::cos(a0), py = r * std::sin(a0);
    for (double t = 0.0;; t += step) {
        if (a0 < t && t <= a1) {
            const double qx = r * std::cos(t), qy = r * std::sin(t);
            line(px, py, qx, qy);
            px = qx;
            py = qy;
        }
        if (Round_to_Digits(t - a1, 5) >= 0.0 || t + step >= 2.0 * kTwoPiPrimitives) break;
    }
    line(px, py, r * std::cos(a1), r * std::sin(a1));
}

} // namespace

void Lqt_Grafic_Arc(double x, double y, double diameter, double start, double sweep) {
    Grafo_Open_Group();
    Walk_Arc(diameter, start, sweep,
             [x, y](double x1, double y1, double x2, double y2) { Lqt_Grafic_Line(x + x1, y + y1, x + x2, y + y2); });
    Grafo_Close_Group();
}

void Lqt_Grafic_Arc_Offset(double x, double y, double diameter, double start, double sweep) {
    Grafo_Open_Group();
    Walk_Arc(diameter, start, sweep,
             [x, y](double x1, double y1, double x2, double y2) { Lqt_Grafic_Line_Offset(x1, y1, x2, y2, x, y); });
    Grafo_Close_Group();
}

void Lqt_Grafic_Fill_Sector(double x, double y, double diameter, double start, double sweep) {
    Widen(x - diameter, y - diameter);
    Widen(x + diameter, y + diameter);
    double a0 = 0.0, a1 = 0.0;
    if (!Arc_Angles(start, sweep, &a0, &a1)) return;
    const double r = diameter / 2.0;
    Turn(&x, &y);
    std::vector<double> xs{x, x + r * std::cos(a0)}, ys{y, y + r * std::sin(a0)};
    // The multiples of pi/16 strictly between a0 and a1, at most 64; the count starts
    // just below a0, so that a start of many turns takes no long walk.
    int between = 0;
    double k = std::fmax(0.0, std::floor(a0 / kStep16) - 1.0);
    for (int walked = 0; between < 64 && walked < 100; ++walked, k += 1.0) {
        const double t = k * kStep16;
        if (t >= a1) break;
        if (t > a0) {
            xs.push_back(x + r * std::cos(t));
            ys.push_back(y + r * std::sin(t));
            ++between;
        }
    }
    xs.push_back(x + r * std::cos(a1));
    ys.push_back(y + r * std::sin(a1));
    Record_Of(xs, ys, false);
    Grafo_Open_Group();
    Grafo_Close_Group();
}

// ---- slots ----

void Lqt_Grafic_Slot(double x, double y, double a, double b) {
    std::vector<double> xs, ys;
    if (a > b) {
        const double rho = b / 2.0, left = x - a / 2.0 + rho, right = x + a / 2.0 - rho;
        Lqt_Grafic_Line(left, y + rho, right, y + rho);
        Lqt_Grafic_Line(right, y - rho, left, y - rho);
        Add_Arc_Points(&xs, &ys, left, y, rho, kPi / 2.0, 17);
        Lines_Through(xs, ys);
        xs.clear();
        ys.clear();
        Add_Arc_Points(&xs, &ys, right, y, rho, 1.5 * kPi, 17);
        Lines_Through(xs, ys);
        return;
    }
    // Along y: the upper semicircle up to its point at 15 pi / 16, then from that same
    // point on: the line to the upper left end, the left side down to the lower
    // semicircle and the semicircle itself, the line to its end and the right side.
    const double rho = a / 2.0, top = y + b / 2.0, bottom = y - b / 2.0;
    Add_Arc_Points(&xs, &ys, x, top, rho, 0.0, 16);
    Lines_Through(xs, ys);
    const double last_x = xs.back(), last_y = ys.back();
    Lqt_Grafic_Line(last_x, last_y, x - rho, top);
    xs.assign(1, last_x);
    ys.assign(1, last_y);
    Add_Arc_Points(&xs, &ys, x, bottom, rho, kPi, 16);
    Lines_Through(xs, ys);
    Lqt_Grafic_Line(xs.back(), ys.back(), x + rho, bottom);
    Lqt_Grafic_Line(x + rho, bottom, x + rho, top);
}

void Lqt_Grafic_Fill_Slot(double x, double y, double a, double b) {
    std::vector<double> xs, ys;
    if (a > b) {
        const double rho = b / 2.0, left = x - a / 2.0 + rho, right = x + a / 2.0 - rho;
        Add_Arc_Points(&xs, &ys, left, y, rho, kPi / 2.0, 16);
        xs.push_back(right);
        ys.push_back(y - rho);
        Add_Arc_Points(&xs, &ys, right, y, rho, 1.5 * kPi, 16);
        xs.push_back(left);
        ys.push_back(y + rho);
    } else {
        const double rho = a / 2.0, top = y + b / 2.0, bottom = y - b / 2.0;
        Add_Arc_Points(&xs, &ys, x, top, rho, 0.0, 16);
        xs.push_back(x - rho);
        ys.push_back(top);
        Add_Arc_Points(&xs, &ys, x, bottom, rho, kPi, 16);
        xs.push_back(x + rho);
        ys.push_back(bottom);
    }
    // The extents of the points drawn, as the outline of the same slot widens them.
    Widen_By_Points(static_cast<int>(xs.size()), xs.data(), ys.data());
    for (size_t i = 0; i < xs.size(); ++i) Turn(&xs[i], &ys[i]);
    Record_Of(xs, ys, false);
}

// ---- discs and rings ----

void Lqt_Grafic_Fill_Circle(double x, double y, double diameter) {
    Widen(x - diameter, y - diameter);
    Widen(x + diameter, y + diameter);
    Disc_Record(x, y, diameter / 2.0);
    Turn(&x, &y);
    Grafo_Disc(x, y, diameter / 2.0);
}

void Lqt_Grafic_Fill_Circle_2(double x, double y, double diameter) { Lqt_Grafic_Fill_Circle(x, y, diameter); }

void Lqt_Grafic_Fill_Ring(double x, double y, double outer_diameter, double inner_diameter) {
    Widen(x - outer_diameter, y - outer_diameter);
    Widen(x + outer_diameter, y + outer_diameter);
    Turn(&x, &y);
    std::vector<double> xs, ys;
    Add_Arc_Points(&xs, &ys, x, y, outer_diameter / 2.0, 0.0, 33);
    Add_Arc_Points(&xs, &ys, x, y, inner_diameter / 2.0, 0.0, 33);
    Record_Of(xs, ys, false);
    Grafo_Ring(x, y, outer_diameter / 2.0, inner_diameter / 2.0);
}

// ---- region with holes ----

namespace {

// The region as one plot area: the turned outline, k polygon holes and m circles.
void Region_Plot(int n, const double* xs, const double* ys, int k, const int* counts, const double* hole_xs,
                 const double* hole_ys, int m, const double* circle_xs, const double* circle_ys,
                 const double* circle_areas) {
    if (!Grafo_State().file || n < 1 || !xs || !ys) return;
    std::vector<double> ox(xs, xs + n), oy(ys, ys + n), hx, hy, cx, cy, cr;
    const double r = Lqt_Grafic_State().rotation;
    Transform_Points(ox.data(), oy.data(), n, 0.0, 0.0, r, 1.0);
    std::vector<int> hole_counts;
    int first = 0;
    for (int i = 0; counts && hole_xs && hole_ys && i < k; ++i) {
        if (counts[i] < 0) continue;
        hx.insert(hx.end(), hole_xs + first, hole_xs + first + counts[i]);
        hy.insert(hy.end(), hole_ys + first, hole_ys + first + counts[i]);
        hole_counts.push_back(counts[i]);
        first += counts[i];
    }
    Transform_Points(hx.data(), hy.data(), static_cast<int>(hx.size()), 0.0, 0.0, r, 1.0);
    for (int i = 0; circle_xs && circle_ys && circle_areas && i < m; ++i) {
        double x = circle_xs[i], y = circle_ys[i];
        Turn(&x, &y);
        cx.push_back(x);
        cy.push_back(y);
        cr.push_back(std::sqrt(circle_areas[i] / kPi));
    }
    Grafo_Region(n, ox.data(), oy.data(), static_cast<int>(hole_counts.size()), hole_counts.data(), hx.data(),
                 hy.data(), static_cast<int>(cx.size()), cx.data(), cy.data(), cr.data());
}

} // namespace

void Lqt_Grafic_Fill_Region(int n, double* xs, double* ys, int k, const int* counts, double* hole_xs,
                            double* hole_ys, int m, const double* circle_xs, const double* circle_ys,
                            const double* circle_areas) {
    if (n > 0 && xs && ys) Widen_By_Points(n, xs, ys);
    Turned_Polygon_Record(n, xs, ys, false);
    Lqt_Grafic_Rec_Fill(0);
    int first = 0;
    for (int i = 0; counts && hole_xs && hole_ys && i < k; ++i) {
        if (counts[i] < 0) continue;
        Turned_Polygon_Record(counts[i], hole_xs + first, hole_ys + first, false);
        first += counts[i];
    }
    for (int i = 0; circle_xs && circle_ys && circle_areas && i < m; ++i)
        Disc_Record(circle_xs[i], circle_ys[i], std::sqrt(circle_areas[i] / kPi));
    Region_Plot(n, xs, ys, k, counts, hole_xs, hole_ys, m, circle_xs, circle_ys, circle_areas);
}

// ---- arrow ----

void Lqt_Grafic_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double a = std::atan2(y2 - y1, x2 - x1) + kPi;
    double xs[4] = {0.0, -head_length, -head_length, -length};
    double ys[4] = {0.0, -head_width / 2.0, head_width / 2.0, 0.0};
    Transform_Points_Back(xs, ys, 4, x1, y1, a, 1.0);
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Line(x1, y1, x2, y2);
    Lqt_Grafic_Line(xs[0], ys[0], xs[1], ys[1]);
    Lqt_Grafic_Line(xs[0], ys[0], xs[2], ys[2]);
    Lqt_Grafic_Group_End();
}

// ---- extents ----

void Lqt_Grafic_Reset_Extents() {
    double* e = Lqt_Grafic_State().extents;
    e[0] = 1e100;
    e[1] = 1e100;
    e[2] = -1e100;
    e[3] = -1e100;
}

void Lqt_Grafic_Get_Extents(double* min_x, double* min_y, double* max_x, double* max_y) {
    const double* e = Lqt_Grafic_State().extents;
    if (min_x) *min_x = e[0];
    if (min_y) *min_y = e[1];
    if (max_x) *max_x = e[2];
    if (max_y) *max_y = e[3];
}
