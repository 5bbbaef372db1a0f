/*
 * Draws load arrows and line loads with the Lqt_Grafic calls. The two line loads derive the number
 * of arrows from the length on paper, spread them evenly over the base line, and then add base
 * line, upper line and label within one group. The load rows all pass through Load_Row, where the
 * kind picks the arrow direction and the line joining the arrow ends. Colours, dash and fill are
 * set before the shapes they apply to, so the order of the calls matters.
 */
#include "lqt_load_symbols.h"

#include <cmath>
#include <cstring>

#include "geometry.h"
#include "lqt_arrows.h"
#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"
#include "lqt_grafic_text.h"

namespace {

constexpr double PI_LOAD_SYMBOLS = 3.14159265358979323846;

bool Y_Down() { return Lqt_Grafic_State().y_orientation == 2; }

// The shaft from the head base to the tail and the filled head (fill switch on).
void Shaft_And_Filled_Head(const double* x, const double* y) {
    // Points are indexed 0 tip, 1 and 2 head corners, 3 tail, 4 head base. The sixth point that
    // Load_Arrow builds is for its text and is not read here.
    Lqt_Grafic_Line(x[4], y[4], x[3], y[3]);
    if (Lqt_Grafic_State().fill_switch) {
        double tx[3] = {x[0], x[1], x[2]}, ty[3] = {y[0], y[1], y[2]};
        Lqt_Grafic_Triangle(tx, ty);
    }
}

void Load_Style() {
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 2);
    Lqt_Grafic_Dash(0);
    Lqt_Grafic_Fill(55);
}

// Tip, two corners, tail, head base and text point of a single load arrow, tail
// along +y (down) or +x (side) from the tip.
void Load_Arrow(double x, double y, double length, const char* text, bool side) {
    Lqt_Grafic_Group_Begin();
    // Negated before l is derived, so that head and text offset turn over together with the tail.
    // For length 2 upwards, l is 0.3, the head base lies at y + 0.3, the tail at y + 2 and the
    // text at y + 2.45.
    if (Y_Down()) length = -length;
    const double l = 0.15 * length;
    double px[6], py[6];
    if (side) {
        const double xs[6] = {x, x + l, x + l, x + length, x + l, x + length + 1.5 * l};
        const double ys[6] = {y, y + l / 2.0, y - l / 2.0, y, y, y};
        std::memcpy(px, xs, sizeof px);
        std::memcpy(py, ys, sizeof py);
    } else {
        const double xs[6] = {x, x + l / 2.0, x - l / 2.0, x, x, x};
        const double ys[6] = {y, y + l, y + l, y + length, y + l, y + length + 1.5 * l};
        std::memcpy(px, xs, sizeof px);
        std::memcpy(py, ys, sizeof py);
    }
    Load_Style();
    Shaft_And_Filled_Head(px, py);
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, 0.22);
    Lqt_Grafic_Rec_Int(LQT_GC_TEXT_ATTRIBUTE, 6);
    Lqt_Grafic_Ref_Printf(px[5], py[5], side ? 2 : 4, 4, "%s", text ? text : "");
    Lqt_Grafic_Group_End();
}

// The label box of a line load centred at (mx, my) and its text.
void Label(double mx, double my, double text_height, const char* text) {
    Lqt_Grafic_Rec_Fill(0);
    // Paper sizes are divided by the scale to get drawing units, and a character is taken as 0.75
    // of the text height wide. Height 0.25, 8 characters and scale 0.5 give a box 3 wide and 0.65
    // high.
    const double w = text_height * std::strlen(text ? text : "") / Lqt_Grafic_State().largest_scale * 0.75;
    const double b = 1.3 * text_height / Lqt_Grafic_State().largest_scale;
    // The box comes before the text, which would otherwise be covered by it.
    Lqt_Grafic_Fill_Rect(mx - w / 2.0, my - b / 2.0, mx + w / 2.0, my + b / 2.0);
    Lqt_Grafic_Set_Text_Angle(0.0);
    Lqt_Grafic_Ref_Text(mx, my, text ? text : "");
}

// Returns the number of spaces, not arrows: the callers loop from 0 to n, so the minimum of 2
// gives three arrows. The 0.0001 keeps a product that rounding left just under a whole number from
// losing a space. 4 cm at 5 per cm gives 20 spaces and 21 arrows; a negative length, from x2 left
// of x1, gives 2.
int Arrow_Count(double paper_length, double per_cm) {
    const int n = static_cast<int>(std::trunc(paper_length * per_cm + 0.0001));
    return n < 2 ? 2 : n;
}

} // namespace

void Lqt_Load_Arrow_Down(double x, double y, double length, const char* text) { Load_Arrow(x, y, length, text, false); }
void Lqt_Load_Arrow_Side(double x, double y, double length, const char* text) { Load_Arrow(x, y, length, text, true); }

void Lqt_Line_Load(double x1, double y1, double x2, double y2, double length, double text_height, const char* text) {
    // The arrow count comes from the horizontal extent alone, so a vertical base line draws
    // nothing.
    if (std::fabs(x2 - x1) < 0.00001) return;
    const int n = Arrow_Count((x2 - x1) * Lqt_Grafic_State().largest_scale, 5.0);
    const double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
    Lqt_Grafic_Group_Begin();
    Load_Style();
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, text_height);
    Lqt_Grafic_Rec_Int(LQT_GC_TEXT_ATTRIBUTE, 6);
    // The arrows get an empty text because the label is drawn once, after them.
    for (int i = 0; i <= n; ++i)
        Lqt_Arrow_Text(x1 + i * dx, y1 + i * dy, -PI_LOAD_SYMBOLS / 2.0, length, 0.15 * length, 0.15 * length, 2, text_height, "");
    Lqt_Grafic_Line(x1, y1, x2, y2);
    Lqt_Grafic_Line(x1, y1 + length, x2, y2 + length);
    // The middle of the base line raised by half the length: with y1 = y2 = 1 and length 2 the
    // label lies at 2, between the lines at 1 and 3.
    Label((x1 + x2) / 2.0, (y1 + y2 + length) / 2.0, text_height, text);
    Lqt_Grafic_Group_End();
}

void Lqt_Line_Load_Varying(double x1, double y1, double x2, double y2, double h1, double h2, double text_height,
                           const char* text) {
    if (std::fabs(x2 - x1) < 0.00001) return;
    const int n = Arrow_Count((x2 - x1) * Lqt_Grafic_State().largest_scale, 0.5);
    const double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
    const double sign = Y_Down() ? -1.0 : 1.0;
    // The step carries the sign as well, so the heights run from sign x h1 to sign x h2. With h1 =
    // 1, h2 = 3 and n = 4 the arrows are 1, 1.5, 2, 2.5 and 3 high.
    const double dh = sign * (h2 - h1) / n;
    Lqt_Grafic_Group_Begin();
    double h = sign * h1;
    Load_Style();
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, text_height);
    Lqt_Grafic_Rec_Int(LQT_GC_TEXT_ATTRIBUTE, 6);
    for (int i = 0; i <= n; ++i) {
        const double tx = x1 + i * dx, ty = y1 + i * dy, l = 0.15 * h;
        // Local coordinates with the tip at the origin and the shaft along -x; the transformation
        // then turns the arrow upright and moves its tip onto the base line.
        double px[5] = {0.0, -l, -l, -h, -l}, py[5] = {0.0, -l / 2.0, l / 2.0, 0.0, 0.0};
        Transform_Points_Back(px, py, 5, tx, ty, -PI_LOAD_SYMBOLS / 2.0, 1.0);
        Lqt_Grafic_Group_Begin();
        Lqt_Grafic_Fill(55);
        Shaft_And_Filled_Head(px, py);
        Lqt_Grafic_Group_End();
        h += dh;
    }
    Lqt_Grafic_Line(x1, y1, x2, y2);
    Lqt_Grafic_Line(x1, y1 + sign * h1, x2, y2 + sign * h2);
    Label((x1 + x2) / 2.0, (y1 + y2 + h) / 2.0, text_height, text);
    Lqt_Grafic_Group_End();
}

namespace {

enum class Row { Along, Horizontal, Vertical, Normal };

// Draws the base line, then n + 1 arrows at equal spacing. End points that coincide give n = 1 and
// a spacing of 0, so nothing is divided by zero.
void Load_Row(Row kind, double x1, double y1, double x2, double y2, double q1, double q2) {
    Lqt_Grafic_Line(x1, y1, x2, y2);
    const double L = std::hypot(x2 - x1, y2 - y1), a = std::atan2(y2 - y1, x2 - x1);
    const double c = std::cos(a), s = std::sin(a);
    // A length of 1500 gives 5 spaces for Along and 7 for the other kinds (7.5 cut down).
    int n = static_cast<int>(std::trunc(kind == Row::Along ? L / 300.0 : L * 0.005));
    if (n < 1) n = 1;
    const double sp = L / n;
    if (kind == Row::Horizontal) Lqt_Grafic_Line(x1 - q1, y1, x2 - q2, y2);
    if (kind == Row::Vertical) Lqt_Grafic_Line(x1, y1 + q1, x2, y2 + q2);
    // (-s, c) is the unit normal to the left of the direction from point 1 to point 2. The arrows
    // below use the same offset, so their far ends meet this line.
    if (kind == Row::Normal) Lqt_Grafic_Line(x1 - q1 * s, y1 + q1 * c, x2 - q2 * s, y2 + q2 * c);
    for (int i = 0; i <= n; ++i) {
        const double px = x1 + i * sp * c, py = y1 + i * sp * s;
        // Linear from q1 to q2: with 10, 4 and n = 3 the values are 10, 8, 6, 4.
        const double q = q1 - i * (q1 - q2) / n;
        switch (kind) {
        case Row::Along: {
            // With q2 = 0 the row stops at the first point whose value has reached zero; if q1 is
            // 0 as well, only the base line is drawn.
            if (std::fabs(q) <= 0.000001 && q2 == 0.0) return;
            const double nx = x1 + (i + 1) * sp * c, ny = y1 + (i + 1) * sp * s;
            // Each arrow spans one spacing, and its head is sized from the spacing. The value
            // decides only the direction, through the order of the two points.
            if (q > 0.0)
                Lqt_Grafic_Arrow(nx, ny, px, py, std::fabs(0.35 * sp), std::fabs(0.22 * sp));
            else
                Lqt_Grafic_Arrow(px, py, nx, ny, std::fabs(0.35 * sp), std::fabs(0.22 * sp));
            break;
        }
        case Row::Horizontal: Lqt_Grafic_Arrow(px, py, px - q, py, 0.35 * q, 0.2 * sp); break;
        case Row::Vertical: Lqt_Grafic_Arrow(px, py, px, py + q, std::fabs(q) * 0.35, 0.2 * sp); break;
        case Row::Normal:
            Lqt_Grafic_Arrow(px, py, px - q * s, py + q * c, std::fabs(0.35 * q), std::fabs(0.22 * sp));
            break;
        }
    }
}

} // namespace

void Lqt_Load_Row_Along(double x1, double y1, double x2, double y2, double q1, double q2) {
    Load_Row(Row::Along, x1, y1, x2, y2, q1, q2);
}
void Lqt_Load_Row_Horizontal(double x1, double y1, double x2, double y2, double q1, double q2) {
    Load_Row(Row::Horizontal, x1, y1, x2, y2, q1, q2);
}
// The values serve directly as lengths in drawing units. Load_Row does not look at the y
// orientation, so a positive value points towards larger y in either case.
void Lqt_Load_Row_Vertical(double x1, double y1, double x2, double y2, double q1, double q2) {
    Load_Row(Row::Vertical, x1, y1, x2, y2, q1, q2);
}
void Lqt_Load_Row_Normal(double x1, double y1, double x2, double y2, double q1, double q2) {
    Load_Row(Row::Normal, x1, y1, x2, y2, q1, q2);
}
