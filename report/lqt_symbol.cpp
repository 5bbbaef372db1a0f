/*
 * Draws small construction symbols as filled polygons, circles and lines inside one graphic group.
 * Lqt_Symbol picks the shape by type; the helpers set the fill switch and, while a plot file is
 * open, the plot file's own line type, pen and filling before each filled shape. Fill and pen
 * settings stay in force until changed, so each must precede the shape it belongs to.
 */
#include "lqt_symbol.h"

#include "grafo_plot.h"
#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"

namespace {

bool Y_Down_Symbol() { return Lqt_Grafic_State().y_orientation == 2; }

// Line type, pen and filling of the plot file (only while one is open).
void Plot(int line_type, int pen, int filling) {
    if (!Grafo_State().file) return;
    Grafo_Set_Linetype(line_type);
    Grafo_Set_Pen(pen);
    Grafo_Set_Filling(filling);
}

void Plot_Pen3_Solid() {
    if (!Grafo_State().file) return;
    Grafo_Set_Pen(3);
    Grafo_Set_Linetype(0);
}

// A filled quadrilateral, corner by corner as given (fill switch on).
void Quad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    double xs[4] = {x1, x2, x3, x4}, ys[4] = {y1, y2, y3, y4};
    Lqt_Grafic_Fill_Polygon(4, xs, ys);
}

// A band from left to right and bottom to top.
void Band(double left, double right, double bottom, double top) {
    Quad(left, bottom, right, bottom, right, top, left, top);
}

void Prism(bool right, double s, double x, double y) {
    const bool down = Y_Down_Symbol();
    // The plate reaches 4 units past the prism at both ends: s = 20 gives D = 10 and a plate from
    // y - 14 to y + 14.
    const double D = s / 2.0, b = y - D - 4.0, t = y + D + 4.0;
    Lqt_Grafic_Fill(1);
    Plot(0, 1, 4);
    const double plate = right ? x + 4.0 : x - 4.0;
    Quad(x, b, plate, b, plate, t, x, t);
    // The low-y and high-y bands exchange their fillings when the y orientation is 2, so the
    // shading turns over with the axis.
    Lqt_Grafic_Fill(down ? 1 : 19);
    Plot(0, 1, down ? 4 : 1);
    const double left = right ? x + 4.0 : x - 4.0 - D, band_right = right ? x + 4.0 + D : x - 4.0;
    // The three bands take a quarter, a half and a quarter of s; for s = 20 they meet at y - 5 and
    // y + 5.
    Band(left, band_right, y - D, y - D + s / 4.0);
    Lqt_Grafic_Fill(11);
    Plot(0, 1, 3);
    Band(left, band_right, y - D + s / 4.0, y - D + 3.0 * s / 4.0);
    Lqt_Grafic_Fill(down ? 19 : 1);
    Plot(0, 1, down ? 1 : 4);
    Band(left, band_right, y - D + 3.0 * s / 4.0, y + D);
    if (right) {
        Lqt_Grafic_Fill(20);
        Plot(0, 1, 3);
        Band(x + 4.0 + D, x + 9.0 + D, y - D + 0.16 * s, y + D - 0.16 * s);
    }
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.015);
    Lqt_Grafic_Dash(3);
    if (Grafo_State().file) Grafo_Set_Linetype(2);
    // The dashed axis is 2.5 s long and measured from the plate's outer face, mirrored for the
    // left symbol.
    if (right)
        Lqt_Grafic_Line(x + 4.0 - s, y, x + 4.0 + 1.5 * s, y);
    else
        Lqt_Grafic_Line(x - 4.0 - 1.5 * s, y, x - 4.0 + s, y);
}

void Hexagon(double radius_factor, double s, double x, double y) {
    // Half the width is the corner radius times cos 30°: 0.5 gives 0.433 and 0.25 gives 0.216.
    // Another factor would also get 0.216 and a distorted hexagon, so a new size needs its own
    // value here.
    const double w = radius_factor == 0.5 ? 0.433 * s : 0.216 * s, h = radius_factor * s;
    double xs[6] = {x + w, x, x - w, x - w, x, x + w};
    double ys[6] = {y - h / 2.0, y - h, y - h / 2.0, y + h / 2.0, y + h, y + h / 2.0};
    Lqt_Grafic_Fill_Polygon(6, xs, ys);
}

} // namespace

void Lqt_Symbol(int, unsigned type, double s, double x, double y, double e) {
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.02);
    // Turns the hook and the leader over with the y axis; the other strokes of types 4 to 7 are
    // symmetric about y.
    const double sign = Y_Down_Symbol() ? -1.0 : 1.0;
    switch (type) {
    case 0:
    case 1: Prism(type == 1, s, x, y); break;
    case 2:
    case 3:
        Lqt_Grafic_Fill(43);
        Plot(0, 1, 3);
        Hexagon(0.5, s, x, y);
        if (type == 3) {
            Lqt_Grafic_Fill(1);
            Plot(0, 1, 4);
            Hexagon(0.25, s, x, y);
        }
        Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.015);
        Lqt_Grafic_Dash(0);
        Lqt_Grafic_Line(x - 0.8 * s, y, x + 0.8 * s, y);
        Lqt_Grafic_Line(x, y - 0.8 * s, x, y + 0.8 * s);
        break;
    case 4:
    case 5: {
        Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.035);
        Lqt_Grafic_Dash(0);
        Plot_Pen3_Solid();
        // With x = 0, s = 20 and e = 10 the pin runs from -10 to 20 and its cross strokes stand at
        // -5 and 15. The extra length e moves only the right end.
        const double E = x + s / 2.0 + e;
        Lqt_Grafic_Line(x - s / 2.0, y, E, y);
        Lqt_Grafic_Line(x - s / 4.0, y - s / 4.0, x - s / 4.0, y + s / 4.0);
        Lqt_Grafic_Line(E - s / 4.0, y - s / 4.0, E - s / 4.0, y + s / 4.0);
        if (type == 4) {
            Lqt_Grafic_Line(E - s / 4.0, y + sign * s / 4.0, E, y + sign * s / 2.0);
            Lqt_Grafic_Line(E, y + sign * s / 2.0, E + 0.12 * s, y + sign * 0.38 * s);
        }
        break;
    }
    case 6:
    case 7: {
        Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.035);
        Lqt_Grafic_Dash(0);
        Plot_Pen3_Solid();
        Lqt_Grafic_Line(x, y - 0.6 * s, x, y + 0.6 * s);
        Lqt_Grafic_Line(x - 0.6 * s, y, x + 0.6 * s, y);
        Lqt_Grafic_Fill(64);
        if (Grafo_State().file) Grafo_Set_Filling(0);
        Lqt_Grafic_Fill_Circle(x, y, 0.2 * s);
        if (type == 6) {
            // 0.426 s along both axes is a diagonal of about 0.6 s, the same length as the arms of
            // the cross.
            const double k = 0.426 * s;
            Lqt_Grafic_Line(x, y, x + k, y + sign * k);
            Lqt_Grafic_Line(x + k, y + sign * k, x + k + 0.12 * s, y + sign * (k - 0.18 * s));
        }
        break;
    }
    default: break;
    }
    // Reached by unknown types too, so the group opened above is closed on every path.
    Lqt_Grafic_Group_End();
}
