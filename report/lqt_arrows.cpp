/*
 * Draws straight arrows, labelled arrows and curved moment arrows with the line, arc and text
 * primitives of the graphic writer. A shared helper computes six points from tip, angle and sizes,
 * and another draws them in the requested style. The arrow between two points and the moment arrow
 * are reduced to the straight ones. Output goes inside groups, which nest for the moment arrow.
 */
#include "lqt_arrows.h"

#include <cmath>

#include "geometry.h"
#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"
#include "lqt_grafic_text.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// The arrow's points: tip, two head corners, tail, head base and the text point, turned
// by the angle and moved to the tip.
struct Arrow_Points {
    double x[6], y[6];
};

Arrow_Points Points(double x, double y, double angle, double length, double head_length, double head_width) {
    // Laid out with the tip at the origin and the tail at negative x, so the angle is the
    // direction the arrow points in. Length 10, head length 2 and head width 1 put the tail at
    // -10, the corners at (-2, -0.5) and (-2, 0.5) and the text at -11.
    Arrow_Points p{{0.0, -head_length, -head_length, -length, -head_length, -(length + head_width)},
                   {0.0, -head_width / 2.0, head_width / 2.0, 0.0, 0.0, 0.0}};
    // Turned about the tip while it is still at the origin; only the second call moves the points
    // to their place.
    Transform_Points_Back(p.x, p.y, 6, 0.0, 0.0, angle, 1.0);
    Transform_Points_Back(p.x, p.y, 6, x, y, 0.0, 1.0);
    return p;
}

void Head(const Arrow_Points& p, int style) {
    // Style 0 runs the shaft to the tip, while 1 and 2 stop it at the head base. Any other style
    // draws nothing.
    switch (style) {
    case 0:
        Lqt_Grafic_Line(p.x[0], p.y[0], p.x[3], p.y[3]);
        Lqt_Grafic_Line(p.x[0], p.y[0], p.x[1], p.y[1]);
        Lqt_Grafic_Line(p.x[0], p.y[0], p.x[2], p.y[2]);
        break;
    case 1: {
        Lqt_Grafic_Line(p.x[4], p.y[4], p.x[3], p.y[3]);
        double tx[3] = {p.x[0], p.x[1], p.x[2]}, ty[3] = {p.y[0], p.y[1], p.y[2]};
        Lqt_Grafic_Polyline(3, tx, ty);
        break;
    }
    case 2: {
        Lqt_Grafic_Fill(55);
        Lqt_Grafic_Line(p.x[4], p.y[4], p.x[3], p.y[3]);
        // With filling switched off, style 2 leaves only the shaft.
        if (Lqt_Grafic_State().fill_switch) {
            double tx[3] = {p.x[0], p.x[1], p.x[2]}, ty[3] = {p.y[0], p.y[1], p.y[2]};
            Lqt_Grafic_Triangle(tx, ty);
        }
        break;
    }
    default: break;
    }
}

} // namespace

void Lqt_Arrow(double x, double y, double angle, double length, double head_length, double head_width, int style) {
    Lqt_Grafic_Group_Begin();
    Head(Points(x, y, angle, length, head_length, head_width), style);
    Lqt_Grafic_Group_End();
}

void Lqt_Arrow_Text(double x, double y, double angle, double length, double head_length, double head_width,
                    int style, double text_height, const char* text) {
    Lqt_Grafic_Group_Begin();
    // Without this test an angle of minus infinity would never leave the loop. Adding full turns
    // makes -PI / 2 into 1.5 PI, so the ranges below can match it.
    if (std::isfinite(angle))
        while (angle < 0.0) angle += 2.0 * PI;
    const Arrow_Points p = Points(x, y, angle, length, head_length, head_width);
    Head(p, style);
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, text_height);
    Lqt_Grafic_Rec_Int(LQT_GC_TEXT_ATTRIBUTE, 6);
    Lqt_Grafic_Set_Text_Angle(0.0);
    // Starting values for arrows outside the three ranges below, such as angle 0; the ranges shift
    // the text's reference as the tail moves round the tip.
    int vertical = 4, horizontal = 1;
    if (angle >= PI / 4.0 && angle < 0.75 * PI) {
        vertical = 2;
        horizontal = 4;
    } else if (angle >= 0.75 * PI && angle < 1.25 * PI) {
        vertical = 4;
        horizontal = 3;
    } else if (angle >= 1.25 * PI && angle < 1.75 * PI) {
        vertical = 0;
        horizontal = 4;
    }
    Lqt_Grafic_Ref_Printf(p.x[5], p.y[5], vertical, horizontal, "%s", text ? text : "");
    Lqt_Grafic_Group_End();
}

void Lqt_Arrow_Between(double x1, double y1, double x2, double y2, double head_length, double head_width,
                       int style) {
    // The added PI turns the direction round, so the tip lies at the first point and the tail at
    // the second. From (0, 0) to (10, 0) the angle is PI and the length 10.
    Lqt_Arrow(x1, y1, std::atan2(y2 - y1, x2 - x1) + PI, std::hypot(x2 - x1, y2 - y1), head_length, head_width,
              style);
}

void Lqt_Moment_Arrow(double cx, double cy, double r, double start, double end, double head_length,
                      double head_width, int style, double text_height, const char* text) {
    Lqt_Grafic_Group_Begin();
    // The arc call gets a diameter and, in degrees, the start angle and the sweep, not the end
    // angle.
    Lqt_Grafic_Arc(cx, cy, 2.0 * std::fabs(r), start * 180.0 / PI, (end - start) * 180.0 / PI);
    const double ex = cx + r * std::cos(end), ey = cy + r * std::sin(end), t = end + PI / 2.0;
    // The tip is moved one head length along the tangent, and the arrow is exactly that long, so
    // its tail meets the end of the arc. For centre 0, r = 5, end = 0 and head length 1, the arc
    // ends at (5, 0) and the tip is at (5, 1).
    Lqt_Arrow_Text(ex + head_length * std::cos(t), ey + head_length * std::sin(t), t, head_length, head_length,
                   head_width, style, text_height, text);
    Lqt_Grafic_Group_End();
}
