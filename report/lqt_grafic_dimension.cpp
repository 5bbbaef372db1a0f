/*
 * Draws dimension lines with end marks, a length text and a small raised digit. The centimetre,
 * millimetre and unit variants measure the distance, format it and estimate the text width from
 * the character count, then hand over to Lqt_Grafic_Dimension, which does the drawing inside a
 * group of its own. Sizes are paper lengths and are divided by the block's scales, so a block must
 * be open. The stagger toggle in the writer state links successive calls: crowded texts alternate
 * between two offsets from the line.
 */
#include "lqt_grafic_dimension.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "counted_alloc.h"
#include "geometry.h"
#include "grafo_plot.h"
#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"
#include "lqt_grafic_text.h"
#include "numeric.h"

namespace {

constexpr double PI_GRAFIC_DIMENSION = 3.14159265358979323846;
constexpr double TICK = 0.5656854249492381;  // 0.4 sqrt(2)
constexpr double DOT_DIAMETER = 0.075;       // cm on paper


// Extension line and mark at one end of the dimension line.
void End_Of_Line(double x, double y, double a, double size) {
    // The line stands at right angles to the dimension line, reaching 4 sizes to one side and 2 to
    // the other. At a = 0 and size 0.1 that is 0.4 cm towards larger y and 0.2 cm towards smaller
    // y.
    const double c = std::cos(a), s = std::sin(a);
    Lqt_Grafic_Line(x - 4.0 * size * s / Lqt_Grafic_State().sx, y + 4.0 * size * c / Lqt_Grafic_State().sy, x + 2.0 * size * s / Lqt_Grafic_State().sx,
                    y - 2.0 * size * c / Lqt_Grafic_State().sy);
}

void Mark(double x, double y, double a, double size) {
    if (Lqt_Grafic_State().dimension_flags & LQT_DIM_DOTS) {
        Lqt_Grafic_Fill_Circle(x, y, DOT_DIAMETER / Lqt_Grafic_State().sx);
        Lqt_Grafic_Arc(x, y, DOT_DIAMETER / Lqt_Grafic_State().sx, 0.0, 360.0);
        return;
    }
    // Half the length of the slanting stroke. For size 0.1 it is about 0.085 cm, so at a = 0 the
    // stroke reaches 0.06 cm from the end point in both x and y.
    const double k = TICK * 1.5 * size;
    const double dx = k * std::cos(a + PI_GRAFIC_DIMENSION / 4.0) / Lqt_Grafic_State().sx;
    double dy = k * std::sin(a + PI_GRAFIC_DIMENSION / 4.0) / Lqt_Grafic_State().sy;
    if (Lqt_Grafic_State().flip == 1) dy = -dy;
    Lqt_Grafic_Line(x - dx, y - dy, x + dx, y + dy);
}

// Placement and width of a text of width w (cm) against the length value, by the
// rule of the centimetre and millimetre dimensions.
void Place(int* placement, double* width, double w, double value, double width_passed) {
    // Placements -2 and 2 mean beyond that end only if the text does not fit: with w = 30 against
    // 20, 2 becomes 1, with w = 15 it becomes 0. The width 0 then keeps Lqt_Grafic_Dimension from
    // staggering the text. Other placements pass the width on, and unknown ones count as 0.
    if ((*placement == -2 || *placement == 2) && w > value) {
        *placement = *placement < 0 ? -1 : 1;
        *width = 0.0;
    } else if (*placement == -2 || *placement == 2) {
        *placement = 0;
        *width = 0.0;
    } else {
        if (*placement != -1 && *placement != 1) *placement = 0;
        *width = width_passed;
    }
}

} // namespace

void Lqt_Grafic_Set_Dim_Flags(int flags) { Lqt_Grafic_State().dimension_flags = flags; }
void Lqt_Grafic_Stagger_On() { Lqt_Grafic_State().stagger_switch = 1; }
void Lqt_Grafic_Stagger_Off() { Lqt_Grafic_State().stagger_switch = 0; }

double Lqt_Grafic_Dimension(double x1, double y1, double x2, double y2, double size, const char* text,
                            const char* superscript, double text_width, int placement) {
    LQT_GRAFIC_STATE& s = Lqt_Grafic_State();
    // The group has to begin before the rotation is changed, since it saves the rotation. The end
    // points are turned here and the rotation set to 0, so that they are not turned twice;
    // Lqt_Grafic_Group_End puts it back.
    Lqt_Grafic_Group_Begin();
    Transform_Points(&x1, &y1, 1, 0.0, 0.0, s.rotation, 1.0);
    Transform_Points(&x2, &y2, 1, 0.0, 0.0, s.rotation, 1.0);
    s.rotation = 0.0;
    const double L = Round_to_Digits(std::hypot(x2 - x1, y2 - y1), 2);
    // The group is closed on this path too, otherwise its marks would be unpaired and the rotation
    // would stay 0.
    if (L < 0.01) {
        Lqt_Grafic_Group_End();
        return 0.0;
    }
    const bool plot = Grafo_State().file != nullptr;
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 1);
    if (plot) Grafo_Set_Pen(1);
    Lqt_Grafic_Dash(0);
    if (plot) Grafo_Set_Linetype(0);

    const double a = Line_Angle(x1, y1, x2, y2), c = std::cos(a), sn = std::sin(a);
    // The dimension line runs past both end points by one size on paper.
    Lqt_Grafic_Line(x1 - size * c / s.sx, y1 - size * sn / s.sy, x2 + size * c / s.sx, y2 + size * sn / s.sy);
    const bool first = !(s.dimension_flags & LQT_DIM_NO_FIRST_END);
    const bool second = !(s.dimension_flags & LQT_DIM_NO_SECOND_END);
    if (first) End_Of_Line(x1, y1, a, size);
    if (second) End_Of_Line(x2, y2, a, size);
    if ((s.dimension_flags & LQT_DIM_DOTS) && (first || second)) Lqt_Grafic_Rec_Fill(0);
    if (first) Mark(x1, y1, a, size);
    if (second) Mark(x2, y2, a, size);

    Lqt_Grafic_Set_Text_Angle(a + (s.flip == 1 ? PI_GRAFIC_DIMENSION : 0.0));
    if (plot) Grafo_Set_Font(2);
    const double h = 2.1 * size;
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, h);
    Lqt_Grafic_Rec_Int(LQT_GC_TEXT_ATTRIBUTE, 6);

    // A null text still draws the line and its marks. The count n is in bytes and stands in for
    // the text width below.
    const char* main_text = text ? text : "";
    const double n = static_cast<double>(std::strlen(main_text));
    double result = 0.0, x = 0.0, y = 0.0;
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    // Only a centred text wider than the line is staggered. For size 0.1 it sits 0.56 cm from the
    // line, and the next crowded one 0.8 cm; the results 2.0 and 3.2 tell the caller which offset
    // was used. With the switch off the nearer one is used each time.
    if (text_width > L && placement == 0) {
        double factor = 2.8;
        result = 2.0;
        if (s.stagger_switch && s.stagger_toggle == 1) {
            factor = 4.0;
            result = 3.2;
            s.stagger_toggle = 0;
        } else {
            s.stagger_toggle = 1;
        }
        const double o = factor * 2.0 * size / s.sy;
        x = mx - o * sn;
        y = my + o * c;
    } else {
        // A text that needs no staggering ends the alternation, so the next crowded one starts
        // near the line again.
        s.stagger_toggle = 0;
        const double d = 1.6 * size / s.sy;
        // Beyond an end, the text moves outwards along the line by one size per character: three
        // characters at size 0.1 shift it by 0.3 cm.
        if (placement == -1) {
            x = x1 - d * sn - n * size * c / s.sx;
            y = y1 + d * c - n * size * sn / s.sy;
        } else if (placement == 1) {
            x = x2 - d * sn + n * size * c / s.sx;
            y = y2 + d * c + n * size * sn / s.sy;
        } else {
            x = mx - d * sn;
            y = my + d * c;
        }
    }
    Lqt_Grafic_Ref_Text(x, y, main_text);
    if (superscript && *superscript) {
        Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, 0.75 * h);
        // The raised text moves along the line with the length of the main text: 0.252 cm for
        // three characters at size 0.1. The orientation sign turns this shift round in mirrored
        // blocks.
        const double X = s.orientation_sign * 0.4 * n * h / s.sx;
        Lqt_Grafic_Text(x - 0.25 * h * sn / s.sy + X * c, y + 0.25 * h * c / s.sy + X * sn, superscript);
    }
    Lqt_Grafic_Group_End();
    return result;
}

double Lqt_Grafic_Dimension_cm(int placement, double x1, double y1, double x2, double y2, double size,
                               double units_per_cm) {
    // No centimetre without units in it: nothing to draw (and nothing to divide by).
    if (std::fabs(units_per_cm) < 0.00001) return 0.0;
    const double u = std::fabs(units_per_cm);
    const double v = Round_to_Digits(std::hypot(x2 - x1, y2 - y1) / u, 1);
    // A length beyond the double range has no text ("inf" is no dimension): not drawn.
    if (!std::isfinite(v)) return 0.0;
    // The small addition keeps a value stored just below a whole number, such as 2.99999, from
    // being cut to 2.
    const double i = std::trunc(v + 0.0001), f = v - i;
    char raised[32] = "";
    double value = i;
    // The sign of units_per_cm selects the raised digit. A positive value rounds to halves: 24.2
    // gives 24, 24.3 gives 24 with a raised 5, 24.8 gives 25. Otherwise the tenths are raised, so
    // 24.3 gives 24 with a raised 3.
    if (units_per_cm <= 0.0)
        std::snprintf(raised, sizeof raised, "%.0lf", f * 10.0);
    else if (f >= 0.74999)
        value = Round_to_Digits(v, 0);
    else if (f >= 0.25)
        std::snprintf(raised, sizeof raised, "5");
    char text[64];
    // The test sees the rounded value, so 99.8 has already become 100 and is written as 1.00. With
    // LQT_DIM_KEEP_UNIT it stays 100.
    if (value < 100.0 || (Lqt_Grafic_State().dimension_flags & LQT_DIM_KEEP_UNIT))
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.2f", value * 0.01);
    // This estimate is in centimetres for comparison with value; times u it is in drawing units
    // again, as Lqt_Grafic_Dimension compares it with the line length. Two characters of size 0.1
    // at scale 0.02 with u = 1 need 20.
    const double w = std::strlen(text) * 2.0 * size / (u * Lqt_Grafic_State().largest_scale);
    double width = 0.0;
    Place(&placement, &width, w, value, w * u);
    return Lqt_Grafic_Dimension(x1, y1, x2, y2, size, text, raised, width, placement);
}

double Lqt_Grafic_Dimension_cm_Checked(double x1, double y1, double x2, double y2, double size, double units_per_cm,
                                       int placement) {
    if (std::fabs(units_per_cm) < 0.00001) return 0.0;
    return Lqt_Grafic_Dimension_cm(placement, x1, y1, x2, y2, size, units_per_cm);
}

double Lqt_Grafic_Dimension_mm(double x1, double y1, double x2, double y2, double size, int placement) {
    const double v = Round_to_Digits(std::hypot(x2 - x1, y2 - y1), 1);
    if (!std::isfinite(v)) return 0.0;
    const double i = std::trunc(v + 0.0001);
    char raised[32] = " ";
    // The length has one decimal, so 0.05 separates a zero tenth from all others: 12.3 gives 12
    // with a raised 3. A whole number keeps the blank.
    if (v - i >= 0.05) std::snprintf(raised, sizeof raised, "%.0lf", (v - i) * 10.0);
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", i);
    const double w = std::strlen(text) * 2.0 * size / Lqt_Grafic_State().largest_scale;
    double width = 0.0;
    Place(&placement, &width, w, i, w);
    return Lqt_Grafic_Dimension(x1, y1, x2, y2, size, text, raised, width, placement);
}

double Lqt_Grafic_Dimension_mm_Offset(double x1, double y1, double x2, double y2, double distance, double size,
                                      int placement) {
    const double a = std::atan2(y2 - y1, x2 - x1);
    // Both ends move by the same vector at right angles to the line, so the measured length is
    // unchanged. From (0, 0) to (100, 0) a distance of 20 moves the line to y = 20.
    const double dx = -distance * std::sin(a), dy = distance * std::cos(a);
    return Lqt_Grafic_Dimension_mm(x1 + dx, y1 + dy, x2 + dx, y2 + dy, size, placement);
}

double Lqt_Grafic_Dimension_Unit(double x1, double y1, double x2, double y2, double size) {
    const double v = Round_to_Digits(std::hypot(x2 - x1, y2 - y1), 3);
    if (v < 0.01 || !std::isfinite(v)) return 0.0;
    const double h = 100.0 * v;
    // Works in hundredths of a unit. Rounding the remainder to two decimals keeps floating-point
    // noise from deciding the comparisons with the quarter limits.
    const double i = std::trunc(h + 0.0001), f = h - i, r = Round_to_Digits(f, 2);
    const bool half = r >= 0.25 && r < 0.74999;
    char text[64], raised[8] = "";
    // Below 1 the hundredths are written: 0.365 gives 36 with a raised 5, 0.368 gives 37. From 1
    // on, units with two decimals: 2.365 gives 2.36 with a raised 5, 2.368 gives 2.37.
    if (v < 1.0 && !(Lqt_Grafic_State().dimension_flags & LQT_DIM_KEEP_UNIT)) {
        if (half)
            std::snprintf(text, sizeof text, "%d", static_cast<int>(i));
        else
            std::snprintf(text, sizeof text, "%.0f", h);
    } else {
        const double m = Round_to_Digits(f - 0.75, 2) >= 0.0 ? (i + 1.0) / 100.0 : i / 100.0;
        std::snprintf(text, sizeof text, "%.2f", m);
    }
    if (half) std::snprintf(raised, sizeof raised, "5");
    const double width = std::strlen(text) * size * 1.68 / Lqt_Grafic_State().sx;
    return Lqt_Grafic_Dimension(x1, y1, x2, y2, size, text, raised, width, 0);
}

void Lqt_Grafic_Dimension_Row(int n, const double* xs, const double* ys, double x1, double y1, double x2, double y2,
                              double size) {
    if (n < 2 || !xs || !ys) return;
    double* tx = nullptr;
    double* ty = nullptr;
    Counted_Double_Array(n, &tx, xs);
    Counted_Double_Array(n, &ty, ys);
    // The turned copies serve only to find the order along the line; the dimensions are drawn
    // between the original points.
    Rotate_to_Line(n, tx, ty, x1, y1, x2, y2);
    int* index = static_cast<int*>(Counted_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 1));
    // Sorting goes by x unless the line is upright to five decimals, then by y, and follows the
    // direction from the first point to the second.
    if (Round_to_Digits(std::fabs(x2 - x1), 5) != 0.0)
        Sort_Index_by_Value(n, tx, index, x1 < x2 ? 1 : 0);
    else
        Sort_Index_by_Value(n, ty, index, y1 < y2 ? 1 : 0);
    // Neighbours in sorted order are joined, so n points give up to n - 1 dimensions: 0, 5, 2
    // along x gives 0 to 2 and 2 to 5. Coinciding points draw nothing.
    for (int k = 0; k + 1 < n; ++k)
        Lqt_Grafic_Dimension_Unit(xs[index[k]], ys[index[k]], xs[index[k + 1]], ys[index[k + 1]], size);
    Counted_Free_Double(&tx);
    Counted_Free_Double(&ty);
    Counted_Free(index);
}
