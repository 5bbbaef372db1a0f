/*
 * Draws x-y diagrams as graphic blocks by choosing scales that turn diagram values into paper
 * centimetres. Lqt_Chart_Begin derives the scales and the window, then writes axes, arrowheads,
 * ticks and labels; the caller's curves follow, and Lqt_Chart_End closes the block. One static
 * open flag links the functions: Begin clears it on an empty range, and End and
 * Lqt_Chart_Quick_Curve then write nothing until a later Begin succeeds. Quick_Curve fills the
 * shared graphic state itself and writes a complete block.
 */
#include "lqt_chart.h"

#include <cmath>
#include <cstring>

#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"
#include "lqt_grafic_text.h"
#include "numeric.h"
#include "ttool_output.h"

namespace {

// Starts at 1 so that Quick_Curve works without any Begin. End does not clear it, so a quick curve
// can also follow a finished chart.
int& Chart_Open() {
    static int open = 1;
    return open;
}

// Decimals of the tick labels of a step.
int Decimals(double step) {
    // Step 0.05 gives 2 decimals, 0.1 and 0.5 give 1, and 20 gives 0. The differences are rounded
    // so that a step stored slightly below 0.1 or 1 still counts as that limit.
    if (Round_to_Digits(step - 0.1, 2) < 0.0) return 2;
    if (Round_to_Digits(step - 1.0, 1) < 0.0) return 1;
    return 0;
}

// The ticks -step, -2 step, ... above lo, then step, 2 step, ... below hi.
template <typename Tick>
void Ticks(double step, double lo, double hi, Tick tick) {
    // The step must be positive, or the loops may not end; both callers test this first. Limits
    // and origin get no tick: step 20 from -50 to 100 gives -20, -40, 20, 40, 60, 80. Multiplying
    // by k avoids summing up rounding errors.
    for (int k = 1; -k * step > lo; ++k) tick(-k * step, true);
    for (int k = 1; k * step < hi; ++k) tick(k * step, false);
}

void Grid_Style() {
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 1);
    Lqt_Grafic_Dash(2);
}

void Tick_Style() {
    // Needed before every tick mark, because the grid line of the previous tick leaves attribute 1
    // and dash 2 set.
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 2);
    Lqt_Grafic_Dash(0);
}

} // namespace

LQT_CHART* Lqt_Chart_Defaults(LQT_CHART* c) {
    c->width = c->height = 5.0;
    c->margin_top = c->margin_right = c->margin_bottom = c->margin_left = 0.5;
    c->x_min = c->y_min = 0.0;
    c->x_max = c->y_max = 100.0;
    c->x_direction = 1;
    c->y_direction = 0;
    c->x_step = c->y_step = -1.0;
    c->grid = 0;
    std::memset(c->x_text, 0, sizeof c->x_text);
    std::memset(c->y_text, 0, sizeof c->y_text);
    return c;
}

int Lqt_Chart_Begin(FILE* file, const LQT_CHART* c) {
    Chart_Open() = 1;
    // Tested before anything is written, since both scales divide by these ranges.
    if (Round_to_Digits(c->x_max - c->x_min, 3) <= 0.0 || Round_to_Digits(c->y_max - c->y_min, 3) <= 0.0) {
        Chart_Open() = 0;
        return 1;
    }
    const double sx = (c->width - c->margin_left - c->margin_right) / (c->x_max - c->x_min);
    const double sy = (c->height - c->margin_top - c->margin_bottom) / (c->y_max - c->y_min);
    // Dividing a margin by the scale turns centimetres into x values. With the defaults sx is (5 -
    // 1) / 100 = 0.04, a margin of 0.5 cm is 12.5, and the window runs from -12.5 to 112.5.
    double x1 = c->x_min - c->margin_left / sx, x2 = c->x_max + c->margin_right / sx;
    // A reversed axis swaps the window edges, 112.5 to -12.5 with the defaults, while each margin
    // stays on its own side of the paper.
    if (c->x_direction != 1) {
        x1 = c->x_max + c->margin_left / sx;
        x2 = c->x_min - c->margin_right / sx;
    }
    double y1 = c->y_min - c->margin_bottom / sy, y2 = c->y_max + c->margin_top / sy;
    if (c->y_direction != 0) {
        y1 = c->y_max + c->margin_bottom / sy;
        y2 = c->y_min - c->margin_top / sy;
    }
    Lqt_Grafic_Begin(file, x1, y1, x2, y2, sx, sy, 0.0, static_cast<const LQT_GRAFIC_CAPTION*>(nullptr));
    // 0.1 cm on paper in x and y values, so arrowheads, tick marks and label distances keep their
    // size whatever the value range.
    const double p = 0.1 / sx, q = 0.1 / sy;
    const bool fill = Lqt_Grafic_State().fill_switch != 0;
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, 0.25);
    Lqt_Grafic_Rec_Value(LQT_GC_VALUE, 2.0);
    Lqt_Grafic_Dash(0);

    Lqt_Grafic_Line(c->x_min, 0.0, c->x_max, 0.0);
    if (fill) {
        double tx[3] = {c->x_max + 2.0 * p, c->x_max, c->x_max}, ty[3] = {0.0, -q, q};
        Lqt_Grafic_Triangle(tx, ty);
    }
    Lqt_Grafic_Ref_Printf(c->x_max + 3.0 * p, 0.0, 4, c->x_direction == 3 ? 1 : 3, "%s", c->x_text);
    if (c->x_step > 0.0) {
        char format[16];
        // Builds the label format at run time: step 0.5 gives "%.1f".
        std::snprintf(format, sizeof format, "%%.%df", Decimals(c->x_step));
        Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, 0.2);
        Ticks(c->x_step, c->x_min, c->x_max, [&](double x, bool negative) {
            // With y upwards the labels sit 0.2 cm below the axis. With y reversed, a negative
            // offset lies above the axis on paper, so positive ticks are labelled above it and
            // negative ones below, and the vertical anchor code swaps too.
            double ly = -2.0 * q;
            if (c->y_direction != 0) ly = negative ? 1.5 * q : -1.5 * q;
            const int vertical = negative ? (c->y_direction == 0 ? 2 : 0) : (c->y_direction == 0 ? 0 : 2);
            Lqt_Grafic_Ref_Printf(x, ly, vertical, 4, format, x);
            Tick_Style();
            Lqt_Grafic_Line(x, -q, x, q);
            if (c->grid) {
                Grid_Style();
                Lqt_Grafic_Line(x, c->y_min, x, c->y_max);
            }
        });
    }

    // The x ticks may have left the small text height and the grid's dash and attribute behind, so
    // all three are set again before the y-axis.
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 2);
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, 0.25);
    Lqt_Grafic_Dash(0);
    Lqt_Grafic_Line(0.0, c->y_min, 0.0, c->y_max);
    if (fill) {
        double tx[3] = {0.0, -p, p}, ty[3] = {c->y_max + 2.0 * q, c->y_max, c->y_max};
        Lqt_Grafic_Triangle(tx, ty);
    }
    Lqt_Grafic_Ref_Printf(0.0, c->y_max + 2.5 * q, c->y_direction == 2 ? 0 : 2, 4, "%s", c->y_text);
    if (c->y_step > 0.0) {
        char format[16];
        std::snprintf(format, sizeof format, "%%.%df", Decimals(c->y_step));
        Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, 0.2);
        Ticks(c->y_step, c->y_min, c->y_max, [&](double y, bool) {
            // Both offsets put the label to the left of the axis on paper, because +1.5 p points
            // left once x is reversed.
            Lqt_Grafic_Ref_Printf(c->x_direction == 1 ? -1.5 * p : 1.5 * p, y, 4, c->x_direction == 1 ? 1 : 3,
                                  format, y);
            Tick_Style();
            Lqt_Grafic_Line(-p, y, p, y);
            if (c->grid) {
                Grid_Style();
                Lqt_Grafic_Line(c->x_min, y, c->x_max, y);
            }
        });
    }
    return 0;
}

void Lqt_Chart_End() {
    if (Chart_Open()) Lqt_Grafic_Rec_End();
}

void Lqt_Chart_Quick_Curve(FILE* file, int count, const double* xs, const double* ys, int x_direction,
                           int y_direction, double width, double height) {
    if (!Chart_Open() || count < 1 || !xs || !ys) return;
    const double x_small = xs[Index_of_Extremum(count, xs, 0)], x_big = xs[Index_of_Extremum(count, xs, 1)];
    const double y_small = ys[Index_of_Extremum(count, ys, 0)], y_big = ys[Index_of_Extremum(count, ys, 1)];
    // The range is stretched to take in 0, so that both axes lie inside the window: x values from
    // 20 to 80 give 0 to 80.
    const double x_lo = x_small < 0.0 ? x_small : 0.0, x_hi = x_big > 0.0 ? x_big : 0.0;
    const double y_lo = y_small < 0.0 ? y_small : 0.0, y_hi = y_big > 0.0 ? y_big : 0.0;
    // All x or all y at 0 leave no range to scale.
    if (x_hi - x_lo <= 0.0 || y_hi - y_lo <= 0.0) return;
    // Lqt_Grafic_Begin is not called here, so the scales, angles and sign it would otherwise need
    // to supply are set by hand before the first line is drawn.
    LQT_GRAFIC_STATE& s = Lqt_Grafic_State();
    s.list_file = file;
    s.sx = width / (x_hi - x_lo);
    s.sy = height / (y_hi - y_lo);
    s.largest_scale = s.sx > s.sy ? s.sx : s.sy;
    s.text_angle = s.rotation = 0.0;
    s.orientation_sign = 1.0;
    s.stagger_toggle = 0;
    Fprintf_If_Open(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_If_Open(file, "%d\n", -1);
    // The window is given in scaled centimetres with 1 cm added on each side: x from 0 to 80 at
    // width 8 has scale 0.1 and runs from -1 to 9. Swapping two edges mirrors that axis.
    double ex1 = x_lo * s.sx - 1.0, ex2 = x_hi * s.sx + 1.0, ey1 = y_lo * s.sy - 1.0, ey2 = y_hi * s.sy + 1.0;
    if (x_direction != 1) Swap_Doubles(&ex1, &ex2);
    if (y_direction != 0) Swap_Doubles(&ey1, &ey2);
    Fprintf_If_Open(file, "%lf %lf %lf %lf\n", ex1, ex2, ey1, ey2);
    Lqt_Grafic_Line(x_lo, 0.0, x_hi, 0.0);
    Lqt_Grafic_Line(0.0, y_lo, 0.0, y_hi);
    // A single point has no segment, so only the axes appear.
    for (int i = 0; i + 1 < count; ++i) Lqt_Grafic_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    Lqt_Grafic_Rec_End();
}
