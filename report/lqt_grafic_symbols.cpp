/*
 * Draws ready-made annotation symbols by combining the line, triangle, arc and text writers of the
 * graphic block. A symbol opens a group, writes style records ahead of the shapes and texts they
 * apply to, and closes the group at the end. Sizes are paper centimetres, so offsets are divided
 * by the block scales in the shared Lqt_Grafic_State, which come in again when page coordinates
 * are written. Turned symbols are laid out around the origin and then transformed to their place,
 * or are built from the angle of the line they follow. A block must be open before a call.
 */
#include "lqt_grafic_symbols.h"

#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstring>

#include "core_charset.h"
#include "geometry.h"
#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"
#include "lqt_grafic_text.h"
#include "numeric.h"

namespace {

constexpr double PI_SYMBOL = 3.14159265358979323846;
// This is 0.4 times the square root of 2. Tick multiplies it by 1.5 to about 0.8485, so a stroke
// at 45 degrees reaches 0.6 size along the bar line and 0.6 size across it on either side of the
// end point.
constexpr double TICK_SYMBOL = 0.5656854249492381;

// Gives a horizontal paper length the sign the block's x axis needs, so a symbol is not mirrored
// when that axis runs the other way. The result is still in centimetres; callers divide it by sx.
double Ex(double size) { return Lqt_Grafic_State().x_direction == 1 ? size : -size; }
// The vertical counterpart: y_orientation 0 keeps the sign, any other value flips it. Callers
// divide by sy.
double Ey(double size) { return Lqt_Grafic_State().y_orientation == 0 ? size : -size; }
// With the switch off, only the filled triangles guarded by this test are dropped; outlines and
// texts are still written.
bool Filled() { return Lqt_Grafic_State().fill_switch != 0; }
// Turns a null label into an empty string, so strlen and the text writers can take it.
const char* Text(const char* t) { return t ? t : ""; }

// Draws the shaft and head of an arrow of six local points (turned and moved): the
// shaft 0 -> 1, the head triangle 2, 3, 4 while the fill switch is on.
void Shaft_And_Head(double* xs, double* ys) {
    Lqt_Grafic_Line(xs[0], ys[0], xs[1], ys[1]);
    // Points 0 to 4 are used up here. Point 5 of the callers' arrays goes through the same
    // transformation but marks where they put the label.
    if (Filled()) {
        double tx[3] = {xs[2], xs[3], xs[4]}, ty[3] = {ys[2], ys[3], ys[4]};
        Lqt_Grafic_Triangle(tx, ty);
    }
}

// The record head of the axis cross and the direction arrow.
void Arrow_Style(double text_height) {
    // These settings apply to what follows them, so this must run after the group is opened and
    // before the first shaft or label.
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 4);
    Lqt_Grafic_Dash(0);
    Lqt_Grafic_Fill(55);
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, text_height);
    Lqt_Grafic_Rec_Int(LQT_GC_TEXT_ATTRIBUTE, 6);
}

// Point 0 is the tip on the marked level; points 1 and 2 lie 0.22 size above it and 0.16 size to
// either side. With size 1 and sx 2, dx is 0.08 drawing units, which is 0.16 cm on paper again.
void Level_Triangle_Points(double x, double y, double size, double* xs, double* ys) {
    const double dx = 0.16 * Ex(size) / Lqt_Grafic_State().sx, dy = 0.22 * Ey(size) / Lqt_Grafic_State().sy;
    xs[0] = x;
    ys[0] = y;
    xs[1] = x + dx;
    ys[1] = y + dy;
    xs[2] = x - dx;
    ys[2] = y + dy;
}

// Reads the first three points only, so Lqt_Grafic_Support can pass its array of five. The corners
// are copied because the caller's arrays are const.
void Filled_Triangle(const double* xs, const double* ys) {
    if (!Filled()) return;
    double tx[3] = {xs[0], xs[1], xs[2]}, ty[3] = {ys[0], ys[1], ys[2]};
    Lqt_Grafic_Triangle(tx, ty);
}

// Sets the text angle to 0 first, so the level text does not take over an angle left by an earlier
// symbol. The text height set here also stays in force for later texts until another record 13.
void Level_Text(double x, double y, double size, const char* text) {
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, size * 0.24);
    Lqt_Grafic_Set_Text_Angle(0.0);
    Lqt_Grafic_Text(x - 0.14 * Ex(size) / Lqt_Grafic_State().sx, y + 0.33 * Ey(size) / Lqt_Grafic_State().sy, Text(text));
}

// The 45-degree tick at an end of a bar mark.
void Tick(double x, double y, double a, double size) {
    const double k = TICK_SYMBOL * 1.5 * size;
    // Each component is divided by its own scale, so the stroke keeps its paper length when sx and
    // sy differ.
    const double dx = k * std::cos(a + PI_SYMBOL / 4.0) / Lqt_Grafic_State().sx, dy = k * std::sin(a + PI_SYMBOL / 4.0) / Lqt_Grafic_State().sy;
    Lqt_Grafic_Line(x - dx, y - dy, x + dx, y + dy);
}

} // namespace

void Lqt_Grafic_Axis_Cross(double x, double y, const char* x_text, const char* y_text, double size, double angle) {
    Lqt_Grafic_Group_Begin();
    // The text height is a quarter of the size but not below 0.1875 cm, the value at size 0.75:
    // size 2 gives 0.5, size 0.5 gives 0.1875.
    Arrow_Style(size > 0.75 ? size * 0.25 : 0.1875);
    // Both arms use the largest scale, so they have equal length in drawing units. With size 1 and
    // scale 1, the tip is at 1, the head base at 0.8 with half width 0.1, and the shaft stops at
    // 0.9, inside the head, so it does not blunt the tip.
    const double e = size / Lqt_Grafic_State().largest_scale, f = 0.2 * e, g = f / 2.0;
    double ax[6] = {0, e - g, e, e - f, e - f, e}, ay[6] = {0, 0, 0, g, -g, -1.5 * f};
    // The second arm is the first with x and y exchanged, so its label stands beside the tip at
    // -0.3 for size 1 and scale 1.
    double bx[6] = {0, 0, 0, -g, g, -1.5 * f}, by[6] = {0, e - g, e, e - f, e - f, e};
    Transform_Points_Back(ax, ay, 6, x, y, angle, 1.0);
    Transform_Points_Back(bx, by, 6, x, y, angle, 1.0);
    Shaft_And_Head(ax, ay);
    // This writer does not turn its text, so the axis letters stay upright whatever the angle of
    // the cross.
    Lqt_Grafic_Text_Anchor5(ax[5], ay[5], Text(x_text));
    Shaft_And_Head(bx, by);
    Lqt_Grafic_Text_Anchor5(bx[5], by[5], Text(y_text));
    Lqt_Grafic_Group_End();
}

void Lqt_Grafic_Direction_Arrow(double x, double y, double size, double angle, const char* text) {
    Lqt_Grafic_Group_Begin();
    Arrow_Style(size * 0.25);
    const double g = 0.2 * size, h = g / Lqt_Grafic_State().sx, w = g / Lqt_Grafic_State().sy;
    // The angle is in radians. Rounding lets a computed quarter turn such as 1.57080 match PI / 2
    // despite small errors.
    const double quarter = Round_to_Digits(angle, 4);
    // An arrow along an axis takes the scale of that axis, so its paper length equals size. At
    // other angles the largest scale is used. With size 1, sx 2 and sy 1, angle 0 gives l = 0.5,
    // which is 1 cm on paper.
    double l = size / Lqt_Grafic_State().largest_scale;
    if (angle == 0.0 || angle == PI_SYMBOL)
        l = size / Lqt_Grafic_State().sx;
    else if (quarter == Round_to_Digits(PI_SYMBOL / 2.0, 4) || quarter == Round_to_Digits(1.5 * PI_SYMBOL, 4))
        l = size / Lqt_Grafic_State().sy;
    double xs[6] = {0, l - h / 2.0, l, l - h, l - h, l + h}, ys[6] = {0, 0, 0, w / 2.0, -w / 2.0, 0};
    Transform_Points_Back(xs, ys, 6, x, y, angle, 1.0);
    Shaft_And_Head(xs, ys);
    // The label is centred one head length beyond the tip and takes the text angle in force, since
    // no angle is set here.
    Lqt_Grafic_Ref_Text(xs[5], ys[5], Text(text));
    // A short stroke across the foot of the arrow: it is centred on the start point and turned a
    // quarter turn further than the shaft.
    double fx[2] = {-h / 2.0, h / 2.0}, fy[2] = {0, 0};
    Transform_Points_Back(fx, fy, 2, x, y, angle + PI_SYMBOL / 2.0, 1.0);
    Lqt_Grafic_Line(fx[0], fy[0], fx[1], fy[1]);
    Lqt_Grafic_Group_End();
}

void Lqt_Grafic_Level_Mark(double x, double y, double length, const char* text, const char* small_text, int fill,
                           double size) {
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, size * 0.035);
    Lqt_Grafic_Fill(fill);
    double xs[3], ys[3];
    Level_Triangle_Points(x, y, size, xs, ys);
    Lqt_Grafic_Polyline(3, xs, ys);
    Filled_Triangle(xs, ys);
    // The length counts in multiples of size: length 3 with size 0.5 draws 1.5 cm. The line starts
    // 0.17 size on the other side of the tip, just past the triangle's half width of 0.16.
    Lqt_Grafic_Line(x - 0.17 * Ex(size) / Lqt_Grafic_State().sx, y, x + length * Ex(size) / Lqt_Grafic_State().sx, y);
    Level_Text(x, y, size, text);
    // This must follow Level_Text, which sets the larger height 0.24 size for the main text.
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, size * 0.2);
    Lqt_Grafic_Rec_Int(LQT_GC_TEXT_ATTRIBUTE, 0);
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, size * 0.02);
    Lqt_Grafic_Rec_Value(LQT_GC_VALUE, size * 0.05 / Lqt_Grafic_State().sx);
    Lqt_Grafic_Text(x + 0.25 * Ex(size) / Lqt_Grafic_State().sx, y + 0.1 * Ey(size) / Lqt_Grafic_State().sy, Text(small_text));
    Lqt_Grafic_Group_End();
}

void Lqt_Grafic_Level_Triangle(double x, double y, const char* text, int filled, double size) {
    Lqt_Grafic_Group_Begin();
    // The pattern has to be set before the triangle. An unfilled mark still writes its triangle,
    // but with pattern 0.
    Lqt_Grafic_Fill(filled ? 64 : 0);
    double xs[3], ys[3];
    Level_Triangle_Points(x, y, size, xs, ys);
    Filled_Triangle(xs, ys);
    Lqt_Grafic_Polyline(3, xs, ys);
    Level_Text(x, y, size, text);
    Lqt_Grafic_Group_End();
}

void Lqt_Grafic_Ground_Level(double x, double y, const char* text, double size) {
    Lqt_Grafic_Group_Begin();
    // The triangle opens and closes its own group inside this one, so the groups are nested.
    Lqt_Grafic_Level_Triangle(x, y, text, 1, size);
    const double ex = Ex(size) / Lqt_Grafic_State().sx, ey = Ey(size) / Lqt_Grafic_State().sy;
    // Two strokes on the side of the tip away from the triangle, the second one shorter: half
    // widths 0.16 and 0.1 size.
    Lqt_Grafic_Line(x - 0.16 * ex, y - 0.08 * ey, x + 0.16 * ex, y - 0.08 * ey);
    Lqt_Grafic_Line(x - 0.1 * ex, y - 0.16 * ey, x + 0.1 * ex, y - 0.16 * ey);
    Lqt_Grafic_Group_End();
}

void Lqt_Grafic_Support(double x, double y, double angle, int fill, int hinge, int bar, double size) {
    Lqt_Grafic_Group_Begin();
    const double h = (Lqt_Grafic_State().x_direction == 1 ? 0.08 : -0.08) * size / Lqt_Grafic_State().sx;
    const double o = (Lqt_Grafic_State().y_orientation == 0 ? -0.15 : 0.15) * size / Lqt_Grafic_State().sy;
    const double r = o - 0.04 * size / Lqt_Grafic_State().sy;
    // Point 0 is the tip at the supported point, 1 and 2 are the triangle's base and 3 and 4 the
    // ends of the bar line. All five are turned together, so the bar stays parallel to the base.
    double xs[5] = {0, h, -h, h, -h}, ys[5] = {0, o, o, r, r};
    Transform_Points_Back(xs, ys, 5, x, y, -angle * PI_SYMBOL / 180.0, 1.0);
    Lqt_Grafic_Fill(fill);
    Filled_Triangle(xs, ys);
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, size * 0.015);
    Lqt_Grafic_Polyline(3, xs, ys);
    if (bar) Lqt_Grafic_Line(xs[3], ys[3], xs[4], ys[4]);
    if (hinge) {
        // Replaces the triangle's pattern for the hinge circle, which is centred on the tip. Arc
        // and filled circle get the same measure so that rim and fill coincide.
        Lqt_Grafic_Fill(0);
        Lqt_Grafic_Arc(x, y, 0.065 * size / Lqt_Grafic_State().sx, 0.0, 360.0);
        Lqt_Grafic_Fill_Circle(x, y, 0.065 * size / Lqt_Grafic_State().sx);
    }
    Lqt_Grafic_Group_End();
}

void Lqt_Grafic_Ground_Hatch(double x, double y, double angle, double size) {
    Lqt_Grafic_Group_Begin();
    const double c = 0.15 * size / Lqt_Grafic_State().sx, b = 0.1 * size / Lqt_Grafic_State().sy;
    // Points 4 and 1 are the ends of the ground line; 3 and 2 lie 0.1 size off it and bound the
    // hatch.
    double xs[5] = {0, c, c, -c, -c}, ys[5] = {0, 0, b, b, 0};
    Transform_Points_Back(xs, ys, 5, x, y, -angle * PI_SYMBOL / 180.0, 1.0);
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, size * 0.015);
    Lqt_Grafic_Line(xs[1], ys[1], xs[4], ys[4]);
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 1);
    // These are one sixth of the turned ground line, not the block scales. Taking them after the
    // transformation makes the strokes follow the angle. Each stroke runs from step k on the
    // ground line to step k - 1 on the far edge: with size 1 and scale 1 the first goes from -0.10
    // to -0.15.
    const double sx = (xs[1] - xs[4]) / 6.0, sy = (ys[1] - ys[4]) / 6.0;
    for (int k = 1; k <= 6; ++k)
        Lqt_Grafic_Line(xs[4] + k * sx, ys[4] + k * sy, xs[3] + (k - 1) * sx, ys[3] + (k - 1) * sy);
    Lqt_Grafic_Group_End();
}

void Lqt_Grafic_Arrow_Dimension(double x1, double y1, double x2, double y2, const char* upper_text,
                                const char* middle_text) {
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.017);
    const double a = Line_Angle(x1, y1, x2, y2), c = std::cos(a), s = std::sin(a);
    const bool upper = upper_text && *upper_text;
    // Without an upper text the middle text stands in a gap in the line, and f is half of that
    // gap: ten characters give 0.625 cm to each side. With an upper text f is 0 and the two halves
    // meet.
    const double f = upper ? 0.0 : std::strlen(Text(middle_text)) * 0.0625 / Lqt_Grafic_State().largest_scale;
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    Lqt_Grafic_Line(x1, y1, mx - f * c, my - f * s);
    Lqt_Grafic_Line(mx + f * c, my + f * s, x2, y2);
    const double w = 0.35 / Lqt_Grafic_State().largest_scale;
    // Two strokes at 18 degrees to the line form an open head. Here they run from inside the line
    // to the first point; the next loop subtracts instead, so the second head faces the other way.
    for (double side : {1.0, -1.0}) {
        const double b = a + side * PI_SYMBOL / 10.0;
        Lqt_Grafic_Line(x1 + w * std::cos(b), y1 + w * std::sin(b), x1, y1);
    }
    for (double side : {1.0, -1.0}) {
        const double b = a + side * PI_SYMBOL / 10.0;
        Lqt_Grafic_Line(x2 - w * std::cos(b), y2 - w * std::sin(b), x2, y2);
    }
    Lqt_Grafic_Set_Text_Angle(a);
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, 0.25);
    const double nx = -0.2 * s / Lqt_Grafic_State().sy, ny = 0.2 * c / Lqt_Grafic_State().sy;
    if (upper) Lqt_Grafic_Ref_Text(mx + nx, my + ny, upper_text);
    // When an upper text is given, the middle text moves to the opposite side of the line, which
    // then has no gap.
    if (upper)
        Lqt_Grafic_Ref_Text(mx - nx, my - ny, Text(middle_text));
    else
        Lqt_Grafic_Ref_Text(mx, my, Text(middle_text));
    Lqt_Grafic_Group_End();
}

int Lqt_Grafic_Rebar_Mark(double x1, double y1, double x2, double y2, double size, int grade, int diameter_index,
                          double spacing, double area, double cover, double v_value, int position) {
    static const char* const GRADES[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
    static const int DIAMETERS[10] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
    // Outside their tables the grade and diameter name nothing: no mark.
    if (grade < 0 || grade > 2 || diameter_index < 0 || diameter_index > 9) return 0;
    // Compares squared lengths. The limit lies just under 25, so a mark of exactly 5 units still
    // passes. Both refusals come before the group is opened and therefore write nothing.
    if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 24.999999999999996) return 0;
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 1);
    Lqt_Grafic_Dash(0);
    // Both factors already contain size, so the numbers below are multiples of it.
    const double a = Line_Angle(x1, y1, x2, y2), c = size * std::cos(a), s = size * std::sin(a);
    const double sx = Lqt_Grafic_State().sx, sy = Lqt_Grafic_State().sy;
    Lqt_Grafic_Line(x1 - c / sx, y1 - s / sy, x2 + c / sx, y2 + s / sy);
    for (double x : {x1, x2}) {
        const double y = x == x1 ? y1 : y2;
        // The longer part, 6 size, lies on the side of the area and diameter texts, the shorter,
        // 4.4 size, on the side of cover and grade. For a = 0 it runs from y + 6 size / sy to y -
        // 4.4 size / sy.
        Lqt_Grafic_Line(x - 6.0 * s / sx, y + 6.0 * c / sy, x + 4.4 * s / sx, y - 4.4 * c / sy);
    }
    Tick(x1, y1, a, size);
    Tick(x2, y2, a, size);
    Lqt_Grafic_Set_Text_Angle(a);
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, 2.1 * size);
    Lqt_Grafic_Rec_Int(LQT_GC_TEXT_ATTRIBUTE, 6);
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    // One size across the line. The four text rows stand at 1.6 and 4.8 of these steps on one side
    // and 1.6 and 4.0 on the other.
    const double nx = -std::sin(a) * size / sy, ny = std::cos(a) * size / sy;
    char text[256];
    std::snprintf(text, sizeof text, "%5.2f cm²"_ct, area);
    Lqt_Grafic_Ref_Text(mx + 1.6 * nx, my + 1.6 * ny, text);
    double px = 0.0, py = 0.0;
    // The symbol record takes page coordinates, unlike the text writers, so the point is converted
    // first. The offsets on the next line are therefore plain centimetres without a scale.
    Lqt_Grafic_Page_Point(mx + 4.8 * nx, my + 4.8 * ny, &px, &py);
    Lqt_Grafic_Rec_Symbol(px - 8.48 * size, py + 1.3 * size, "DURCHM.OCM");
    // Index 2 with spacing 15 gives "12/15.0" after the three blanks.
    std::snprintf(text, sizeof text, "   %d/%4.1f", DIAMETERS[diameter_index], spacing);
    Lqt_Grafic_Ref_Text(mx + 4.8 * nx, my + 4.8 * ny, text);
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, 1.8 * size);
    // The cover comes in metres and is shown in whole centimetres: 0.03 becomes "C=3cm".
    std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", cover * 100.0, v_value);
    Lqt_Grafic_Ref_Text(mx - 1.6 * nx, my - 1.6 * ny, text);
    // A position below 1 means no number, and the grade stands alone.
    if (position >= 1)
        std::snprintf(text, sizeof text, "%s Nr. %i", GRADES[grade], position);
    else
        std::snprintf(text, sizeof text, "%s", GRADES[grade]);
    Lqt_Grafic_Ref_Text(mx - 4.0 * nx, my - 4.0 * ny, text);
    Lqt_Grafic_Group_End();
    return 1;
}

void Lqt_Grafic_Section_Line(double x1, double y1, double x2, double y2, double size, const char* first_label,
                             const char* second_label) {
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.025);
    Lqt_Grafic_Rec_Line_Pattern(4, "0.2 0.07 0.008 0.07");
    const double a = Line_Angle(x1, y1, x2, y2), s = std::sin(a), c = std::cos(a);
    // The end strokes stand 2 size across the line, and the sign of size picks the side. For a = 0
    // a positive size puts them towards larger y.
    const double ox = 2.0 * size * -s / Lqt_Grafic_State().sx, oy = 2.0 * size * c / Lqt_Grafic_State().sy;
    const double a1x = x1 + ox, a1y = y1 + oy, a2x = x2 + ox, a2y = y2 + oy;
    if (first_label) Lqt_Grafic_Line(a1x, a1y, x1, y1);
    Lqt_Grafic_Line(x1, y1, x2, y2);
    if (second_label) Lqt_Grafic_Line(x2, y2, a2x, a2y);
    double k = 0.26 / Lqt_Grafic_State().largest_scale;
    // Turns the triangles so that they point away from the line on the side chosen by size. For a
    // = 0, size above 0 and scale 1, the tip is at the stroke's end and the base corners lie 0.13
    // to each side and 0.225 back towards the line.
    if (size > 0.0) k = -k;
    Lqt_Grafic_Fill(64);
    // Ends the dash pattern once the section line is drawn.
    Lqt_Grafic_Dash(0);
    if (first_label && Filled()) {
        double tx[3] = {a1x, a1x + k * std::cos(a + 2.0 * PI_SYMBOL / 3.0), a1x + k * std::cos(a + PI_SYMBOL / 3.0)};
        double ty[3] = {a1y, a1y + k * std::sin(a + 2.0 * PI_SYMBOL / 3.0), a1y + k * std::sin(a + PI_SYMBOL / 3.0)};
        Lqt_Grafic_Triangle(tx, ty);
    }
    if (second_label && Filled()) {
        double tx[3] = {a2x, a2x - k * std::cos(a - PI_SYMBOL / 3.0), a2x - k * std::cos(a - 2.0 * PI_SYMBOL / 3.0)};
        double ty[3] = {a2y, a2y - k * std::sin(a - PI_SYMBOL / 3.0), a2y - k * std::sin(a - 2.0 * PI_SYMBOL / 3.0)};
        Lqt_Grafic_Triangle(tx, ty);
    }
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, 0.25);
    Lqt_Grafic_Rec_Int(LQT_GC_TEXT_ATTRIBUTE, 6);
    auto label = [&](const char* text, double ax, double ay) {
        if (!text || !*text) return;
        // Longer labels are moved further out: three characters give 3.5 * 0.0926, about 0.32 cm.
        // The sign follows size, so the label stays beyond the triangle tip.
        double l = (std::strlen(text) + 0.5) * 0.09259259259259259 / Lqt_Grafic_State().sx;
        if (size < 0.0) l = -l;
        Lqt_Grafic_Ref_Text(ax + l * -s, ay + l * c, text);
    };
    label(first_label, a1x, a1y);
    label(second_label, a2x, a2y);
    Lqt_Grafic_Group_End();
}
