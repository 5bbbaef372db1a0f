/*
 * Turns shapes given in sketch units into pixel elements of the current mask area. The transform
 * and the draw flag live in one module-wide state, which has to be set before shapes are added,
 * because points are converted at the moment of the call and later changes do not move them.
 * Outlines, circles, arcs and polygons are broken into Add_Sketch_Line calls, where the draw flag
 * is tested. Filled shapes and dimension marks go past that test.
 */
#include "sketch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry.h"
#include "mask_helpers.h"
#include "module_state.h"
#include "view_area.h"

namespace {

constexpr double kSketchPi = 3.14159265358979323846;
constexpr double kSketchStep = 5.0 * kSketchPi / 180.0;

// The defaults map one sketch unit to one pixel without shift or rotation, with lines switched on.
struct Sketch_Transform_State {
    double scale = 1.0;
    double x_offset = 0.0;
    double y_offset = 0.0;
    double angle = 0.0;
    int draw = 1;
};

Sketch_Transform_State& Sketch_T() { return Module_State<Sketch_Transform_State>(); }

struct Sketch_Pixel {
    int x, y;
};

// The coordinates arrive by value, so the in-place conversion changes only these copies.
Sketch_Pixel Sketch_To_Pixel(double x, double y) {
    Sketch_To_Screen(&x, &y);
    return {Round_Half_Away(x), Round_Half_Away(y)};
}

// A line element between two sketch points, whatever the draw flag.
void Sketch_Line_Element(double x1, double y1, double x2, double y2) {
    const Sketch_Pixel a = Sketch_To_Pixel(x1, y1), b = Sketch_To_Pixel(x2, y2);
    Add_Line_to_Scrollable_View_Area(Get_Mask_Area(), a.x, a.y, b.x, b.y, Get_Mask_Text_Color());
}

void Sketch_Paint_Polygon_Box(int x1, int y1, int x2, int y2, void*) { Paint_Mask_Polygon(x1, y1, x2, y2); }

} // namespace

// The offsets are in pixels, since they are subtracted after scaling and before rotation. The
// scale must not be 0: Screen_To_Sketch and Add_Sketch_Dimension divide by it.
void Set_Sketch_Transform(double x_offset, double y_offset, double angle, double scale) {
    Sketch_T().x_offset = x_offset;
    Sketch_T().y_offset = y_offset;
    Sketch_T().angle = angle;
    Sketch_T().scale = scale;
}

double Get_Sketch_Scale() { return Sketch_T().scale; }
void Set_Sketch_Draw_Flag(int flag) { Sketch_T().draw = flag; }

void Sketch_To_Screen(double* x, double* y) {
    const Sketch_Transform_State& t = Sketch_T();
    // With scale 2, x offset 10 and angle 0, x = 15 becomes 20. Both inputs are read here, before
    // either is overwritten.
    const double u = t.scale * *x - t.x_offset, v = t.scale * *y - t.y_offset;
    const double c = std::cos(t.angle), s = std::sin(t.angle);
    *x = c * u + s * v;
    *y = -s * u + c * v;
}

// Undoes Sketch_To_Screen in reverse order: rotate back, add the offsets, divide by the scale.
// With scale 2 and x offset 10, pixel 20 gives 15 again.
void Screen_To_Sketch(double* x, double* y) {
    const Sketch_Transform_State& t = Sketch_T();
    const double c = std::cos(t.angle), s = std::sin(t.angle);
    // Copies are needed because x is overwritten before the second formula uses it.
    const double X = *x, Y = *y;
    *x = (X * c - Y * s + t.x_offset) / t.scale;
    *y = (X * s + Y * c + t.y_offset) / t.scale;
}

// Offsets and rotation cancel out, so the result is the sketch distance times the size of the
// scale: (0, 0) to (3, 4) at scale 2 gives 10.
double Sketch_Screen_Distance(double x1, double y1, double x2, double y2) {
    Sketch_To_Screen(&x1, &y1);
    Sketch_To_Screen(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Add_Sketch_Line(double x1, double y1, double x2, double y2) {
    if (Sketch_T().draw == 1) Sketch_Line_Element(x1, y1, x2, y2);
}

void Add_Sketch_Rect_Outline(double x1, double y1, double x2, double y2) {
    Add_Sketch_Line(x1, y1, x2, y1);
    Add_Sketch_Line(x2, y1, x2, y2);
    Add_Sketch_Line(x2, y2, x1, y2);
    Add_Sketch_Line(x1, y2, x1, y1);
}

void Add_Sketch_Filled_Rect(double x1, double y1, double x2, double y2) {
    const Sketch_Pixel a = Sketch_To_Pixel(x1, y1), b = Sketch_To_Pixel(x2, y2);
    Add_Filled_Rect_to_Scrollable_View_Area(Get_Mask_Area(), a.x, a.y, b.x, b.y, Get_Mask_Bg_Color());
}

void Add_Sketch_Circle(double cx, double cy, double r) {
    double x[73], y[73];
    for (int k = 0; k < 73; ++k) {
        x[k] = cx + r * std::cos(k * kSketchStep);
        y[k] = cy + r * std::sin(k * kSketchStep);
    }
    for (int k = 0; k <= 70; ++k) Add_Sketch_Line(x[k], y[k], x[k + 1], y[k + 1]);
    // The last line returns to point 0 itself, so the ring closes without a rounding gap.
    Add_Sketch_Line(x[71], y[71], x[0], y[0]);
}

// The end angle itself gets no point: from 0 to 12 degrees the points lie at 0, 5 and 10, giving
// two lines. A span of 5 degrees or less yields a single point and draws nothing.
void Add_Sketch_Arc(double cx, double cy, double r, double start, double end) {
    if (end <= start) return;
    // A full turn has 72 points; an arc beyond it stops there and closes.
    std::vector<double> x, y;
    for (int k = 0; k < 72 && start + k * kSketchStep < end; ++k) {
        x.push_back(cx + r * std::cos(start + k * kSketchStep));
        y.push_back(cy + r * std::sin(start + k * kSketchStep));
    }
    for (size_t k = 1; k < x.size(); ++k) Add_Sketch_Line(x[k - 1], y[k - 1], x[k], y[k]);
    // All 72 points exist once the span exceeds 355 degrees, and only then is the ring closed.
    if (x.size() == 72) Add_Sketch_Line(x[71], y[71], x[0], y[0]);
}

// The closing line is added here, so callers need not repeat the first point.
void Add_Sketch_Polygon(int n, const double* xs, const double* ys) {
    if (n < 1 || !xs || !ys) return;
    for (int i = 1; i < n; ++i) Add_Sketch_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
    Add_Sketch_Line(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

void Add_Sketch_Filled_Disc(double cx, double cy, double r) {
    // The radius in sketch units, not pixels, picks the step: 16 rectangles below 10, 32 below
    // 100, otherwise 64. Their opposite corners lie on the circle.
    const double step = r < 10 ? kSketchPi / 32 : r < 100 ? kSketchPi / 64 : kSketchPi / 128;
    for (int k = 0; k * step < kSketchPi / 2; ++k) {
        const double t = k * step;
        Add_Sketch_Filled_Rect(cx + r * std::sin(t), cy + r * std::cos(t), cx - r * std::sin(t), cy - r * std::cos(t));
    }
}

void Add_Sketch_Filled_Polygon(int n, const double* xs, const double* ys) {
    if (n < 0 || (n > 0 && (!xs || !ys))) return;
    std::vector<int> px(static_cast<size_t>(n)), py(static_cast<size_t>(n));
    int least_x = 0, least_y = 0;
    for (int i = 0; i < n; ++i) {
        const Sketch_Pixel p = Sketch_To_Pixel(xs[i], ys[i]);
        px[i] = p.x;
        py[i] = p.y;
        least_x = std::min(least_x, p.x);
        least_y = std::min(least_y, p.y);
    }
    // The polygon must be set before the box is added: the box gets a null data pointer, and its
    // callback passes on only the box coordinates.
    Set_Mask_Polygon(n, px.data(), py.data());
    Add_User_Box_to_Scrollable_View_Area(Get_Mask_Area(), 0, 0, least_x, least_y, nullptr, Sketch_Paint_Polygon_Box);
}

void Add_Sketch_Dimension(int type, double x1, double y1, double x2, double y2, double e) {
    const Sketch_Transform_State& t = Sketch_T();
    const double th = t.angle, s = t.scale, ox = t.x_offset, oy = t.y_offset;
    const double c = std::cos(th), sn = std::sin(th);
    // The formulas below still need the original inputs after x1 or y1 has been overwritten.
    const double gx1 = x1, gy1 = y1, gx2 = x2, gy2 = y2; // the values as given
    // At angle 0, type 0 converts only y, type 1 only x and type 3 both, each by adding the offset
    // and dividing by the scale: y = 20 with offset 10 and scale 2 gives 15. Other types are taken
    // as sketch units already.
    switch (type) {
    case 0:
        y1 = (gy1 * c + oy) / s;
        y2 = ((ox - gy1 * sn) * sn / s + gy2 * c + oy) / s;
        break;
    case 1:
        x1 = (gx1 * c + ox) / s;
        x2 = (gx2 * c + ox - (gx1 * sn + oy) * sn / s) / s;
        break;
    case 3: {
        const double w = (ox - gy1 * sn) / s;
        const double q = (ox - gy2 * sn + w * c) / s;
        x1 = (gx1 * c + ox - q * sn) / s;
        y1 = (gy1 * c + oy) / s;
        x2 = (gx2 * c + ox - (gx1 * sn + oy + q * c) * sn / s) / s;
        y2 = (gy2 * c + oy + w * sn) / s;
        break;
    }
    default: break;
    }
    const double m = Line_Angle(x1, y1, x2, y2);
    double px[8] = {x1, x2}, py[8] = {y1, y2};
    // Turning the points by the line's angle lets the marks be laid out along plain x and y.
    Transform_Points(px, py, 2, 0.0, 0.0, m, 1.0);
    // Pixel lengths are divided by the scale because drawing multiplies by it again: at scale 2
    // the 5 pixels become 2.5 units.
    const double tk = 5.0 / s, h = e / s;
    // The sign makes the line overshoot outwards whichever point comes first: 4 and 10 with 2.5
    // give 1.5 to 12.5, and swapped points give the same ends.
    const double d = px[1] > px[0] ? tk : -tk;
    // A, B, C at the first point, D, E, F at the second.
    px[2] = px[0], py[2] = py[0] - tk;
    px[3] = px[0] - d, py[3] = py[0];
    px[4] = px[0], py[4] = py[0] + h;
    px[5] = px[1], py[5] = py[1] - tk;
    px[6] = px[1] + d, py[6] = py[1];
    px[7] = px[1], py[7] = py[1] + h;
    // The opposite angle about the same origin brings the finished marks back to the line's real
    // direction.
    Transform_Points(px, py, 8, 0.0, 0.0, -m, 1.0);
    Sketch_Line_Element(px[3], py[3], px[6], py[6]); // B-E, the dimension line
    Sketch_Line_Element(px[2], py[2], px[4], py[4]); // A-C, the tick at the first point
    Sketch_Line_Element(px[5], py[5], px[7], py[7]); // D-F, the tick at the second point
}
