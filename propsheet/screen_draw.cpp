// The world transform of the screen drawing helpers and the drawing in world
// coordinates.
#include "screen_draw.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "counted_alloc.h"
#include "geometry.h"
#include "mask_helpers.h"
#include "module_state.h"
#include "numeric.h"
#include "screen_text.h"
#include "textfile_trim.h"

namespace {

// Maps world coordinates to screen pixels and draws lines, filled shapes, arrows, dimensions and
// texts through that mapping. One shared state holds origin, rotation, scales, line width and line
// style; until Set_Screen_Transform is called the mapping changes nothing, and a new transform
// affects only what is drawn afterwards. Larger shapes are built from the line and polygon
// functions, so they follow the same settings. Colour is no parameter: the drawing uses the one
// set last with pxFgc. The text functions bracket their output with Pop_RFont before and
// Push_RFont after it.
constexpr double kDrawPi = 3.14159265358979323846;
// 72 steps of five degrees make the full turn used for circles and round points.
constexpr double kDrawDegree5 = 5.0 * kDrawPi / 180.0;

// The scales are pixels per world unit and the angle is in radians. A negative scale mirrors its
// axis, which is why lengths are worked out from the absolute value.
struct Draw_Transform_State {
    double x0 = 0.0, y0 = 0.0, angle = 0.0;
    double scale_x = 1.0, scale_y = 1.0;
    int line_width = 1;
    int line_style = 0;
};

Draw_Transform_State& Draw_T() { return Module_State<Draw_Transform_State>(); }

struct Draw_Pt {
    int x, y;
};

Draw_Pt Draw_Pixel(double x, double y) {
    World_To_Screen(&x, &y);
    return {Round_Half_Away(x), Round_Half_Away(y)};
}

// A filled polygon of screen points; a value beyond the int range becomes the
// smallest int.
void Draw_Fill_Screen(const std::vector<double>& xs, const std::vector<double>& ys) {
    std::vector<int> px(xs.size()), py(ys.size());
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. The range is tested before the
    // cast, because converting a double that does not fit, or a NaN, to int is undefined.
    auto to_int = [](double v) {
        const double r = v >= 0 ? v + 0.5 : v - 0.5;
        return (r >= 2147483648.0 || r <= -2147483649.0 || std::isnan(r)) ? INT_MIN : static_cast<int>(r);
    };
    for (size_t i = 0; i < xs.size(); ++i) {
        px[i] = to_int(xs[i]);
        py[i] = to_int(ys[i]);
    }
    pxFill(static_cast<int>(px.size()), px.data(), py.data());
}

// World points filled as a polygon.
void Draw_Fill_World(std::vector<double> xs, std::vector<double> ys) {
    // The vectors are the function's own copies, so they can be converted in place.
    for (size_t i = 0; i < xs.size(); ++i) World_To_Screen(&xs[i], &ys[i]);
    Draw_Fill_Screen(xs, ys);
}

// A point on a direction and its normal: p + a u + b n.
struct Draw_Frame_Axes {
    double ux, uy, nx, ny;
};

Draw_Frame_Axes Draw_Frame_Of(double x1, double y1, double x2, double y2) {
    const double a = std::fabs(x2 - x1) < 0.00001 ? (y2 >= y1 ? kDrawPi / 2 : -kDrawPi / 2) : std::atan2(y2 - y1, x2 - x1);
    return {std::cos(a), std::sin(a), -std::sin(a), std::cos(a)};
}

const unsigned short kDrawDots[16] = {0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0,
                                  0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0};
const unsigned short kDrawHatch[16] = {0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006,
                                   0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006};
const unsigned short kDrawStripes[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                     0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111};

} // namespace

// ---- transform and settings ----

void Set_Screen_Transform(double x0, double y0, double angle, double scale_x, double scale_y) {
    // Both scales must be nonzero, since Screen_To_World and the dimension lines divide by them.
    Draw_T().x0 = x0;
    Draw_T().y0 = y0;
    Draw_T().angle = angle;
    Draw_T().scale_x = scale_x;
    Draw_T().scale_y = scale_y;
}

double Get_Screen_Scale_X() { return Draw_T().scale_x; }
double Get_Screen_Scale_Y() { return Draw_T().scale_y; }

// With one null pointer the other value is a length and is only scaled. With both it is a point:
// shifted to the origin, turned back by the angle, then scaled. For origin (10, 0), a right angle
// and scale 2, the point (10, 3) becomes (6, 0).
void World_To_Screen(double* x, double* y) {
    const Draw_Transform_State& t = Draw_T();
    if (x && !y) {
        *x *= t.scale_x;
        return;
    }
    if (y && !x) {
        *y *= t.scale_y;
        return;
    }
    if (!x) return;
    const double c = std::cos(t.angle), s = std::sin(t.angle);
    const double dx = *x - t.x0, dy = *y - t.y0;
    *x = t.scale_x * (c * dx + s * dy);
    *y = t.scale_y * (-s * dx + c * dy);
}

// Undoes the steps in reverse order: divide by the scale, turn by the angle, add the origin. In
// the example above (6, 0) leads back to (10, 3). Unlike the other direction it needs both
// pointers and does nothing with one.
void Screen_To_World(double* x, double* y) {
    if (!x || !y) return;
    const Draw_Transform_State& t = Draw_T();
    const double c = std::cos(t.angle), s = std::sin(t.angle);
    const double X = *x / t.scale_x, Y = *y / t.scale_y;
    *x = X * c - Y * s + t.x0;
    *y = X * s + Y * c + t.y0;
}

// Measured in pixels after the transform, so with unequal scales the same world length gives
// different results in different directions. The parameters are copies, and the caller's values
// stay as they are.
double Screen_Distance(double x1, double y1, double x2, double y2) {
    World_To_Screen(&x1, &y1);
    World_To_Screen(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Set_Draw_Line_Width(int width) { Draw_T().line_width = width; }
int Get_Draw_Line_Width() { return Draw_T().line_width; }

// The style takes effect at once and is also remembered, because Draw_World_Line sends it again
// for each of its parallel lines.
void Set_Draw_Line_Style(int style) {
    Draw_T().line_style = style;
    pxSLn(style);
}

int Get_Draw_Line_Style() { return Draw_T().line_style; }

void Set_Dot_Fill_Pattern() { pxSUFA(kDrawDots); }
void Set_Hatch_Fill_Pattern() { pxSUFA(kDrawHatch); }
void Set_Stripe_Fill_Pattern() { pxSUFA(kDrawStripes); }

void Init_Bit_Array(BIT_ARRAY** array, int count, int value) {
    if (!array) return;
    const int n = std::max(count, 0);
    // Eight bits go into a byte, rounded up, with one byte at least: 10 bits need (10 + 7) / 8 = 2
    // bytes behind the header. The old pointer is passed on for resizing, so *array must be null
    // or come from an earlier call.
    const int bytes = static_cast<int>(offsetof(BIT_ARRAY, bits)) + std::max((n + 7) / 8, 1);
    *array = static_cast<BIT_ARRAY*>(Counted_Realloc(*array, bytes, 1));
    (*array)->count = n;
    (*array)->value = value;
    (*array)->zero = 0;
}

int Styled_Font_Text_Width(const char* text, int font) {
    // Bit 0x10000 is a style mark and no part of the font number, so it is removed before
    // measuring. Marked fonts get 5 extra pixels, others 3.
    return Text_Pixel_Width_Font(text, font & ~0x10000) + ((font & 0x10000) ? 5 : 3);
}

// ---- world drawing ----

void Draw_World_Line(double x1, double y1, double x2, double y2) {
    const Draw_Pt a = Draw_Pixel(x1, y1), b = Draw_Pixel(x2, y2);
    // The width is in pixels and does not grow with the scale. Width 0 suppresses the line
    // altogether.
    const int w = Draw_T().line_width;
    if (w == 0) return;
    if (w == 1) {
        pxLine(a.x, a.y, b.x, b.y);
        return;
    }
    if ((w == 2 || w == 3) && Draw_T().line_style != 0) {
        // Parallel lines, each starting its dash pattern anew.
        const bool shift_y = b.y - a.y < b.x - a.x;
        // Width 2 draws at the offsets 1 and 0, width 3 at 1, 0 and -1. Solid lines and larger
        // widths go to pxTkLn instead.
        for (int off = 1; off >= 2 - w; --off) {
            pxSLn(Draw_T().line_style);
            if (shift_y) pxLine(a.x, a.y + off, b.x, b.y + off);
            else pxLine(a.x + off, a.y, b.x + off, b.y);
        }
        return;
    }
    pxTkLn(a.x, a.y, b.x, b.y, w);
}

void Draw_World_Point(double x, double y) {
    const int r = Round_Half_Away(Draw_T().line_width / 2.0);
    double sx = x, sy = y;
    World_To_Screen(&sx, &sy);
    // Below a radius of 2 pixels a disc would be no more than a speck, so a single dot is set.
    if (r < 2) {
        pxDot(static_cast<int>(sx), static_cast<int>(sy));
        return;
    }
    std::vector<double> xs, ys;
    for (int k = 0; k < 72; ++k) {
        // The radius is added after the conversion, so the point keeps its pixel size at any
        // scale.
        xs.push_back(sx + r * std::cos(k * kDrawDegree5));
        ys.push_back(sy + r * std::sin(k * kDrawDegree5));
    }
    Draw_Fill_Screen(xs, ys);
}

// The width is in world units and lies half on each side of the axis: from (0, 0) to (10, 0) with
// width 2 the corners are (0, 1), (10, 1), (10, -1) and (0, -1). They must run round the outline
// in this order, or the polygon would cross itself. A given pattern applies to this bar and is
// switched off again afterwards.
void Draw_World_Bar(double x1, double y1, double x2, double y2, double width, const unsigned short* pattern) {
    const Draw_Frame_Axes f = Draw_Frame_Of(x1, y1, x2, y2);
    const double h = width / 2.0;
    if (pattern) pxSUFA(pattern);
    Draw_Fill_World({x1 + h * f.nx, x2 + h * f.nx, x2 - h * f.nx, x1 - h * f.nx},
               {y1 + h * f.ny, y2 + h * f.ny, y2 - h * f.ny, y1 - h * f.ny});
    if (pattern) pxSFA(0);
}

void Draw_World_Rect(double x1, double y1, double x2, double y2) {
    // Each edge is converted on its own, so the outline turns with the transform and takes the
    // current line width and style.
    Draw_World_Line(x1, y1, x2, y1);
    Draw_World_Line(x2, y1, x2, y2);
    Draw_World_Line(x2, y2, x1, y2);
    Draw_World_Line(x1, y2, x1, y1);
}

void Draw_World_Rect_Centred(double x, double y, double w, double h) {
    Draw_World_Rect(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
}

void Fill_World_Rect(double x1, double y1, double x2, double y2) {
    const Draw_Pt a = Draw_Pixel(x1, y1), b = Draw_Pixel(x2, y2);
    pxRect(a.x, a.y, b.x, b.y);
}

void Fill_World_Rect_Centred(double x, double y, double w, double h) {
    Fill_World_Rect(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
}

void Erase_World_Rect(double x1, double y1, double x2, double y2) {
    // The colour is fetched and set back, so erasing does not disturb what the caller draws next.
    const int previous = pxQFgc();
    pxFgc(-1);
    Fill_World_Rect(x1, y1, x2, y2);
    pxFgc(previous);
}

void Draw_World_Circle(double x, double y, double r) {
    // The circle consists of 72 chords. The modulo makes the last one end at the angle 0 exactly,
    // so the outline closes without a gap.
    for (int k = 0; k < 72; ++k)
        Draw_World_Line(x + r * std::cos(k * kDrawDegree5), y + r * std::sin(k * kDrawDegree5),
                        x + r * std::cos((k + 1) % 72 * kDrawDegree5), y + r * std::sin((k + 1) % 72 * kDrawDegree5));
}

void Fill_World_Circle(double x, double y, double r) {
    std::vector<double> xs, ys;
    for (int k = 0; k < 72; ++k) {
        xs.push_back(x + r * std::cos(k * kDrawDegree5));
        ys.push_back(y + r * std::sin(k * kDrawDegree5));
    }
    Draw_Fill_World(xs, ys);
}

void Draw_World_Polyline(int n, const double* xs, const double* ys) {
    if (n < 1 || !xs || !ys) return;
    // The outline is closed: the last point is joined to the first. Two points therefore draw the
    // same line there and back.
    for (int i = 0; i < n; ++i) Draw_World_Line(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

void Fill_World_Polygon(int n, const double* xs, const double* ys) {
    if (n < 1 || !xs || !ys) return;
    Draw_Fill_World(std::vector<double>(xs, xs + n), std::vector<double>(ys, ys + n));
}

void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
                      int filled) {
    Draw_World_Line(x1, y1, x2, y2);
    const double shaft = std::hypot(x2 - x1, y2 - y1);
    // The head is never longer or wider than the arrow itself: a shaft of 5 with a head length of
    // 10 gets a head of 5. An arrow of length zero shrinks to a point.
    const double l = std::min(head_length, shaft), w = std::min(head_width, shaft) / 2.0;
    const Draw_Frame_Axes f = Draw_Frame_Of(x1, y1, x2, y2);
    // The base of the head lies l back from the tip, and its two corners lie half the width to
    // either side along the normal.
    const double bx = x2 - l * f.ux, by = y2 - l * f.uy;
    const double lx = bx + w * f.nx, ly = by + w * f.ny, rx = bx - w * f.nx, ry = by - w * f.ny;
    // Only the value 1 fills the head; any other draws two open strokes from the tip.
    if (filled == 1) {
        Draw_Fill_World({x2, lx, rx}, {y2, ly, ry});
    } else {
        Draw_World_Line(x2, y2, lx, ly);
        Draw_World_Line(x2, y2, rx, ry);
    }
}

void Draw_Axis_Cross(double x0, double y0, const char* label1, const char* label2, double length_x,
                     double length_y, double angle, double scale) {
    // Ten pixels expressed in world units, if scale is the pixels per unit: a scale of 50 gives a
    // head of 0.2 and puts the labels 0.12 beyond the tips. The scale must not be zero and is not
    // taken from the current transform.
    const double head = 10.0 / scale, away = 0.6 * head;
    const double c = std::cos(angle), s = std::sin(angle);
    const double ax = x0 + length_x * c, ay = y0 + length_x * s;
    // The second axis is the first turned by 90 degrees, with the direction (-s, c).
    const double bx = x0 - length_y * s, by = y0 + length_y * c;
    Draw_World_Arrow(x0, y0, ax, ay, head, 0.8 * head, 1);
    Draw_World_Arrow(x0, y0, bx, by, head, 0.8 * head, 1);
    if (label1) Draw_World_Text(ax + away * c, ay + away * s, label1, 4096, 0);
    if (label2) Draw_World_Text(bx - away * s, by + away * c, label2, 4096, 0);
}

// Accepts two further numbers and ignores them; the drawing is that of the version above.
void Draw_Axis_Cross(double x0, double y0, const char* label1, const char* label2, double length_x,
                     double length_y, double angle, double scale, int, int) {
    Draw_Axis_Cross(x0, y0, label1, label2, length_x, length_y, angle, scale);
}

void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2, const char* text,
                          const char* second_text, double offset) {
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12.0);
    pxOrnt(0, 0);
    int rect[4];
    // Widths depend on the character size in force, so 12.0 is set before measuring the first text
    // and 8.4 before the second. Both sizes are set again before the texts are drawn. A null text
    // counts as width 0.
    const int w1 = text ? pxQGTX(text, -1, rect) : 0;
    pxChH(8.4);
    const int w2 = second_text ? pxQGTX(second_text, -1, rect) : 0;
    const double texts = w1 + w2;
    // Mode 0 replaces the y values and mode 1 the x values by their conversion from screen to
    // world, so that coordinate is expected in pixels. Any other mode takes both points as world
    // coordinates.
    if (mode == 0 || mode == 1) {
        double px[2] = {x1, x2}, py[2] = {y1, y2};
        for (int i = 0; i < 2; ++i) Screen_To_World(&px[i], &py[i]);
        if (mode == 0) y1 = py[0], y2 = py[1];
        else x1 = px[0], x2 = px[1];
    }
    const double m = Line_Angle(x1, y1, x2, y2);
    // Pixels along the segment and across it, in world lengths.
    const double along = 1.0 / std::fabs(Draw_T().scale_x), across = 1.0 / std::fabs(Draw_T().scale_y);
    double x[9] = {x1, x2}, y[9] = {y1, y2};
    // The points are turned so that the segment lies along x. All offsets can then be simple
    // additions, and the turn by -m further down brings the result back.
    Transform_Points(x, y, 2, 0.0, 0.0, m, 1.0);
    // Keeps the overhang outside the segment when its second end has the smaller x.
    const double d = x[1] >= x[0] ? 1.0 : -1.0;
    const double mid = (x[0] + x[1]) / 2.0;
    // The line reaches 5 pixels beyond each end; at a scale of 50 that is 5 / 50 = 0.1 world
    // units.
    x[2] = x[0] - d * 5 * along, y[2] = y[0]; // the dimension line
    x[3] = x[1] + d * 5 * along, y[3] = y[1];
    x[4] = x[0], y[4] = y[0] - 5 * across; // extension lines
    x[5] = x[0], y[5] = y[0] + offset * across;
    x[6] = x[1], y[6] = y[1] - 5 * across;
    x[7] = x[1], y[7] = y[1] + offset * across;
    x[8] = mid, y[8] = (y[0] + y[1]) / 2.0 - 10 * across; // the first text
    // The second text is moved by half the width of both texts together: widths of 40 and 8 give
    // 24 pixels from the middle.
    double tx2 = mid + d * (texts / 2.0) * along, ty2 = y[8] - offset / 2.0 * across; // the raised second text
    Transform_Points(x, y, 9, 0.0, 0.0, -m, 1.0);
    Transform_Points(&tx2, &ty2, 1, 0.0, 0.0, -m, 1.0);
    Draw_World_Line(x[2], y[2], x[3], y[3]);
    Draw_World_Line(x[4], y[4], x[5], y[5]);
    Draw_World_Line(x[6], y[6], x[7], y[7]);
    pxOrnt(kDrawPi - m, 0);
    if (text) {
        const Draw_Pt p = Draw_Pixel(x[8], y[8]);
        pxChH(12.0);
        pxGBTt(p.x, p.y, text, 210);
    }
    pxChH(8.4);
    if (second_text) {
        const Draw_Pt p = Draw_Pixel(tx2, ty2);
        pxGBTt(p.x, p.y, second_text, 210);
    }
}

void Draw_World_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double offset) {
    const double L = Round_to_Digits(std::hypot(x2 - x1, y2 - y1), 3);
    if (L < 0.01) return;
    // The small addition keeps a product that falls just short from losing a whole step: 100 *
    // 0.29 is slightly below 29 in binary, and would otherwise be cut to 28.
    int m = static_cast<int>(100 * L + 0.0001);
    const double f = 100 * L - m;
    const double fr = Round_to_Digits(f, 2);
    const bool half = fr >= 0.25 && fr < 0.74999;
    char text[32];
    const char* second = nullptr;
    if (L < 1) {
        std::snprintf(text, sizeof text, "%.0f", 100 * L);
        if (half) {
            // Replaces the rounded number by the truncated one, since the raised 5 already carries
            // the half: 0.275 must read "27" and "5", not "28" and "5".
            std::snprintf(text, sizeof text, "%d", m);
            second = "5";
        }
    } else {
        // From three quarters of a hundredth on, the next number is written without a raised 5.
        if (Round_to_Digits(100 * L - 0.75 - m, 2) >= 0) ++m;
        std::snprintf(text, sizeof text, "%.2f", m / 100.0);
        if (half) second = "5";
    }
    Draw_World_Dimension(mode, x1, y1, x2, y2, text, second, offset);
}

// ---- world texts ----

void Draw_World_Text(double x, double y, const char* text, int font, int bold) {
    // Leaves before the font is switched, so Pop_RFont and Push_RFont stay paired. Only the
    // position follows the transform; the size of the text comes from the font.
    if (!text) return;
    const Draw_Pt p = Draw_Pixel(x, y);
    Pop_RFont(font);
    pxText(p.x, p.y, text, -1);
    // The second pass one pixel to the right thickens the strokes.
    if (bold) pxText(p.x + 1, p.y, text, -1);
    Push_RFont();
}

void Draw_World_Text_Plain(double x, double y, const char* text, int font) { Draw_World_Text(x, y, text, font, 0); }
void Draw_World_Text_Bold(double x, double y, const char* text, int font) { Draw_World_Text(x, y, text, font, 1); }

void Draw_World_Text_Right(double x, double y, const char* text, int font) {
    if (!text) return;
    const Draw_Pt p = Draw_Pixel(x, y);
    const int width = Text_Pixel_Width_Font(text, font & ~0x10000);
    Pop_RFont(font);
    // The text starts its width less 2 pixels left of the point, or the full width for a font with
    // the style mark: a width of 40 gives 38 or 40.
    pxText(p.x - (width + ((font & 0x10000) ? 2 : 0) - 2), p.y, text, -1);
    Push_RFont();
}

void Draw_World_Text_Boxed(double x, double y, const char* text, int font, int vertical, int horizontal) {
    if (!text) return;
    static const int kModes[3][3] = {{204, 212, 228}, {202, 210, 226}, {201, 209, 225}};
    // The row follows horizontal (1, 4, other) and the column vertical (0, 4, other): horizontal 4
    // with vertical 0 picks 202. Unknown values fall into the last row or column, so the index
    // stays in range.
    const int row = horizontal == 1 ? 0 : horizontal == 4 ? 1 : 2;
    const int column = vertical == 0 ? 0 : vertical == 4 ? 1 : 2;
    const Draw_Pt p = Draw_Pixel(x, y);
    Pop_RFont(font);
    // The text is placed relative to a box reaching 5 pixels to each side of the point, which
    // keeps it a little away from what is drawn there.
    pxBTxt(p.x - 5, p.y - 5, p.x + 5, p.y + 5, text, -1, kModes[row][column]);
    Push_RFont();
}
