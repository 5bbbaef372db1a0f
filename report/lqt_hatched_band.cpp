/*
 * Draws hatched bands, leader labels and bold text, and also feeds the plot file whenever one is
 * open in Grafo_State(). A band is its base line plus an offset copy: the list file gets one
 * filled quadrilateral, the plot file single lines from Plot_Hatch. Both label functions run
 * Label_Begin, Leader and the text output in that order and close the group that Label_Begin
 * opened. Scale, flip and fill switch are read from Lqt_Grafic_State() at each call.
 */
#include "lqt_hatched_band.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "geometry.h"
#include "grafo_plot.h"
#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"
#include "lqt_grafic_text.h"
#include "ttool_output.h"

namespace {

constexpr double PI_BAND = 3.14159265358979323846;
constexpr int TEXT_SIZE_BAND = 256;


// The hatch lines of the band for the plot file, in plot y.
void Plot_Hatch(const double* px, const double* py, double off_x, double off_y, double hx, double hy) {
    Grafo_Set_Linetype(0);
    Grafo_Set_Pen(0);
    // Elements 0 and 1 are the base line, 2 and 3 its offset copy, in the order Lqt_Hatched_Band
    // gives them. The y values become plot y here so that the loop below only has to count
    // upwards.
    const double y_p1o = Grafo_Y(py[2]), y_p2 = Grafo_Y(py[1]), Y = Grafo_Y(py[0]);
    const double x_lo = std::min(px[2], px[1]), x_hi = std::max(px[2], px[1]);
    const double y_lo = std::min(y_p1o, y_p2), y_hi = std::max(y_p1o, y_p2);
    const double X = px[0];
    // Written as a negation so that a NaN in X or Y also returns, since every comparison with NaN
    // is false.
    if (!(x_lo <= X && y_lo <= Y)) return;
    // With a width of 0 both steps are 0 and neither limit would ever be passed; the break on tiny
    // steps is what ends the loop then.
    const double step_p = std::fabs(off_y), step_q = std::fabs(off_x);
    double p = x_lo, q = y_lo;
    for (;;) {
        // Grafo_Line mirrors its y itself: hand it the drawing y of the plot point.
        if (p + hx < x_hi && q + hy < y_hi) Grafo_Line(p, Grafo_Y(q), p + hx, Grafo_Y(q + hy));
        // A step of practically nothing (a base line along an axis) ends the hatch.
        if (step_p < 0.00001 || step_q < 0.00001) break;
        p += step_p;
        if (p > X) break;
        q += step_q;
        if (q > Y) break;
    }
}

int Trimmed_Length(char* text) {
    // Cuts the blanks in place, so the caller's buffer changes too; a text of blanks only gives 0.
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
    return n;
}

// The leader from (x1, y1) to the nearer end of the underline (x2 .. x3 at y2), then
// the underline; true when the leader ends at x3.
bool Leader(double x1, double y1, double x2, double y2, double x3) {
    // Squared distances are enough for the comparison. On a tie the leader goes to x2.
    const double d2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    const double d3 = (x3 - x1) * (x3 - x1) + (y2 - y1) * (y2 - y1);
    const bool at_end = d2 > d3;
    Lqt_Grafic_Line(x1, y1, at_end ? x3 : x2, y2);
    Lqt_Grafic_Line(x2, y2, x3, y2);
    return at_end;
}

// Formats the label into text (TEXT_SIZE_BAND bytes), opens the group with the leader's
// attribute and the solid line, and returns the length without trailing blanks.
int Label_Begin(char* text, const char* format, va_list args) {
    // Longer labels are cut at 255 characters. The caller keeps va_end and must close the group
    // opened here.
    std::vsnprintf(text, TEXT_SIZE_BAND, format, args);
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 1);
    Lqt_Grafic_Dash(0);
    return Trimmed_Length(text);
}

} // namespace

int Lqt_Hatched_Band(double x1, double y1, double x2, double y2, double w, int side) {
    const double a = Line_Angle(x1, y1, x2, y2), s = std::sin(a), c = std::cos(a);
    double off_x = 0.0, off_y = 0.0, hx = 0.0, hy = 0.0;
    // 1.41 approximates the root of 2, the length of a 45 degree line across a band of width 1.
    // For a = 0 and w = 1 each component is 1.41 * 0.7071 = 0.997, just under the width.
    const double k = 1.41 * w;
    switch (side) {
    case 0: off_x = -w * s, off_y = -w * c, hx = k * std::sin(a - PI_BAND / 4), hy = -k * std::cos(a - PI_BAND / 4); break;
    case 1: off_x = w * s, off_y = w * c, hx = k * std::sin(a - PI_BAND / 4), hy = k * std::cos(a - PI_BAND / 4); break;
    case 2: off_x = w * s, off_y = -w * c, hx = k * std::sin(a + PI_BAND / 4), hy = k * std::cos(a + PI_BAND / 4); break;
    case 3: off_x = -w * s, off_y = w * c, hx = k * std::sin(a - PI_BAND / 4), hy = k * std::cos(a - PI_BAND / 4); break;
    // Any other side leaves the offset at 0, so the band collapses onto its base line.
    default: break;
    }
    // P1, P2, P1', P2'.
    double px[4] = {x1, x2, x1 + off_x, x2 + off_x}, py[4] = {y1, y2, y1 + off_y, y2 + off_y};
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.0);
    Lqt_Grafic_Rec_Line_Pattern(2, "0.01 0.55");
    Lqt_Grafic_Fill(45);
    // Afterwards px[0] is the larger x of the base line, which Plot_Hatch uses as its right limit;
    // the offset pair is swapped along to stay matched.
    if (x1 <= x2) {
        std::swap(px[0], px[1]);
        std::swap(px[2], px[3]);
    }
    const bool swap_y = Lqt_Grafic_State().y_orientation == 2 ? y1 > y2 : y1 <= y2;
    if (swap_y) {
        std::swap(py[0], py[1]);
        std::swap(py[2], py[3]);
    }
    if (Grafo_State().file) Plot_Hatch(px, py, off_x, off_y, hx, hy);
    if (Lqt_Grafic_State().fill_switch) {
        // The plot file has its hatch lines instead of the quadrilateral.
        FILE* plot = Grafo_State().file;
        // The pointer is shared state: it has to be put back after the quadrilateral, or all later
        // plot output would be lost.
        Grafo_State().file = nullptr;
        // The corners run round the outline, along the base line and back along the offset line;
        // in the order 0, 1, 2, 3 the sides would cross.
        double qx[4] = {px[1], px[0], px[2], px[3]}, qy[4] = {py[1], py[0], py[2], py[3]};
        Lqt_Grafic_Quad(qx, qy);
        Grafo_State().file = plot;
    }
    Lqt_Grafic_Group_End();
    return 0;
}

void Lqt_Leader_Label(double x1, double y1, double x2, double y2, double h, const char* format, ...) {
    char text[TEXT_SIZE_BAND];
    va_list args;
    va_start(args, format);
    const int n = Label_Begin(text, format, args);
    va_end(args);
    // Allows one text height per character plus one, divided by sy to get drawing units: n = 9, h
    // = 0.25 and sy = 0.5 give a length of 5.
    const double sy = Lqt_Grafic_State().sy, x3 = x2 + (n + 1) * h / sy;
    if (Grafo_State().file) {
        Grafo_Set_Linetype(0);
        Grafo_Set_Pen(0);
        Grafo_Set_Filling(5);
        Grafo_Set_Font(4);
    }
    const bool at_end = Leader(x1, y1, x2, y2, x3);
    const double ty = Lqt_Grafic_State().flip == 1 ? y2 - 0.2 * h / sy : y2 + 0.2 * h / sy;
    if (at_end)
        Lqt_Grafic_Ref_Printf(x3 - 0.6 * h / sy, ty, 2, 1, "%s", text);
    else
        Lqt_Grafic_Ref_Printf(x2 + 0.6 * h / sy, ty, 2, 3, "%s", text);
    Lqt_Grafic_Group_End();
}

void Lqt_Leader_Label_Marked(double x1, double y1, double x2, double y2, int no_mark, double h, const char* format,
                             ...) {
    char text[TEXT_SIZE_BAND];
    va_list args;
    va_start(args, format);
    const int n = Label_Begin(text, format, args);
    va_end(args);
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, h);
    const double sy = Lqt_Grafic_State().sy, x3 = x2 + (n + 2) * 0.82 * h / sy;
    Leader(x1, y1, x2, y2, x3);
    // hh carries the sign of the flip, so the text offset and the height of the triangle turn over
    // together.
    const double hh = Lqt_Grafic_State().flip == 1 ? -h : h, t = y2 + 0.2 * hh / sy;
    Lqt_Grafic_Ref_Printf(x2 + 0.1 * h / sy, t, 2, 3, "%s", text);
    Lqt_Grafic_Fill(1);
    if (no_mark == 0) {
        // The right angle of the triangle lies at (xt, t) and both legs are h / sy long. The fill
        // depends on the fill switch, the outline is drawn regardless.
        const double xt = x2 + n * h * 0.96 / sy;
        double tx[3] = {xt, xt + h / sy, xt}, ty[3] = {t, t, t + hh / sy};
        if (Grafo_State().file) Grafo_Set_Filling(0);
        if (Lqt_Grafic_State().fill_switch) Lqt_Grafic_Triangle(tx, ty);
        Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 2);
        Lqt_Grafic_Line(tx[0], ty[0], tx[1], ty[1]);
        Lqt_Grafic_Line(tx[1], ty[1], tx[2], ty[2]);
        Lqt_Grafic_Line(tx[0], ty[0], tx[2], ty[2]);
    }
    Lqt_Grafic_Group_End();
}

void Lqt_Bold_Text(double x, double y, const char* text) {
    Grafo_Open_Group();
    // Dividing by the scales keeps the shift at 0.01 on paper: with sx = 0.5 it is 0.02 in the
    // drawing.
    const double dx = 0.01 / Lqt_Grafic_State().sx, dy = 0.01 / Lqt_Grafic_State().sy;
    Lqt_Grafic_Plain_Text(x, y, text);
    Lqt_Grafic_Plain_Text(x + dx, y, text);
    Lqt_Grafic_Plain_Text(x, y + dy, text);
    Lqt_Grafic_Plain_Text(x + dx, y + dy, text);
    Grafo_Close_Group();
}
