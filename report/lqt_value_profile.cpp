/*
 * Draws values along a depth as a closed area, with a value axis, tick labels, an axis text and an
 * optional title. The two public calls fill a Profile, one with given depths and one with even
 * spacing, and Draw does the rest. It checks the sizes, opens a group, scales the values to the
 * width, builds the outline, sets ticks and texts and closes the group. Constant values make it
 * write into the caller's array.
 */
#include "lqt_value_profile.h"

#include <cmath>
#include <cstdio>

#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"
#include "lqt_grafic_text.h"
#include "numeric.h"

namespace {

constexpr double PI_VALUE_PROFILE = 3.14159265358979323846;
constexpr int MAX_POINTS = 100;

// The two forms differ in a few places only.
struct Profile {
    bool even;
    double x1, y1, x2, y2;
    const double* depths;  // null for the even form
    double* values;
    int n;
    const char* axis_text;
    const char* title;
    double h;
};

// Outline arrays of the even form (module level, as the form keeps them).
double g_even_x[MAX_POINTS + 2];
// Shared by the calls of the even form, so a new call overwrites the last outline; the other form
// uses arrays on the stack.
double g_even_y[MAX_POINTS + 2];

void Width(double w) { Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, w); }

// Tick step and label format from half the range.
double Tick_Step(double R, char* format, size_t size) {
    const double half = R / 2.0;
    std::snprintf(format, size, "%%.0lf");
    if (R > 2e-7 && R < 2.0) {
        // k ends at the first decimal place where half has a nonzero digit. R = 0.05 has half
        // 0.025, so k = 2, the labels get two decimals and the step is 0.02.
        int k = 1;
        while (k < 1000 && half * std::pow(10.0, k - 1) < 0.1) ++k;
        std::snprintf(format, size, "%%.%dlf", k);
        return std::trunc(half * std::pow(10.0, k) + 0.0001) / std::pow(10.0, k);
    }
    if (R > 20.0) {
        // The step keeps one leading digit: R = 1500 has half 750, m stops at 2 and the step is
        // 100 x 7 = 700.
        int m = 1;
        while (m < 10000 && half / std::pow(10.0, m - 1) > 100.0) ++m;
        return std::pow(10.0, m) * std::trunc(half / std::pow(10.0, m) + 0.0001);
    }
    // The 0.0001 lifts a half such as 2.9999999 to 3 before the cut. A range of 2e-7 or less gives
    // step 0, which Draw takes as no ticks.
    return std::trunc(half + 0.0001);
}

int Draw(Profile& p) {
    const int n = p.n;
    if (n < 1) return 0;
    double y1 = p.y1;
    if (p.title && *p.title) y1 += 1.3 * p.h;
    double p_min = 0.0, p_max = 0.0;
    if (!p.even) {
        p_min = p.depths[Index_of_Extremum(n, p.depths, 0)];
        p_max = p.depths[Index_of_Extremum(n, p.depths, 1)];
    }
    const double W = (p.x2 + 0.04) - (p.x1 + p.h);
    // These refusals stand before the group is opened, so none is left open. They also keep the
    // later divisions by the depth range and by n - 1 away from zero, and the points within the
    // outline arrays.
    if ((!p.even && p_max - p_min < 0.1) || W < 0.1 || p.y2 - y1 < 0.1 || n < 2 || n > MAX_POINTS) return 0;

    Lqt_Grafic_Group_Begin();
    double v_min = p.values[Index_of_Extremum(n, p.values, 0)];
    double v_max = p.values[Index_of_Extremum(n, p.values, 1)];
    double R = v_max - v_min;
    bool negative = v_max <= 0.0;
    // A constant value has no range to scale by, so the range is stretched to zero: values of 5
    // are drawn on 0 to 5. When they are all zero, R stays near 0 and the area and ticks are
    // skipped.
    if (std::fabs(R) < 0.00001) {
        p.values[0] = 0.0;
        p.values[n - 1] = 0.0;
        if (v_max > 0.0) {
            v_min = 0.0;
            R = v_max;
            negative = false;
        } else if (v_min < 0.0) {
            v_max = 0.0;
            R = -v_min;
            negative = true;
        }
    }
    const bool mixed = v_min < 0.0 && 0.0 < v_max;
    const double s_v = R >= 0.00001 ? W / R : 1.0;
    const double A = R >= 0.00001 ? W : R;

    Lqt_Grafic_Fill(11);
    const double x0 = p.x1 + p.h - 0.04;
    Width(0.015);
    double x_c = x0;
    // Values from -2 to 6 on a width of 4 give a scale of 0.5, so the zero line stands 1 to the
    // right of x0.
    if (mixed)
        x_c = x0 - s_v * v_min;
    else if (v_max <= 0.0) {
        x_c = p.x2;
        negative = v_min < 0.0;
    }
    double local_x[MAX_POINTS + 2], local_y[MAX_POINTS + 2];
    double* ox = p.even ? g_even_x : local_x;
    double* oy = p.even ? g_even_y : local_y;
    const double s_p = p.even ? 0.0 : (p.y2 - y1) / (p_max - p_min);
    for (int i = 0; i < n; ++i) {
        ox[i + 1] = (p.values[i] - v_min) * s_v + x0;
        oy[i + 1] = p.even ? y1 + i * (p.y2 - y1) / (n - 1) : p.depths[i] * s_p + y1;
    }
    // The first and last places close the outline on the base line, level with the end points;
    // this is why the arrays hold two more than MAX_POINTS.
    ox[0] = x_c;
    oy[0] = oy[1];
    ox[n + 1] = x_c;
    oy[n + 1] = oy[n];
    const double x_l = ox[Index_of_Extremum(n + 2, ox, 0)], x_r = ox[Index_of_Extremum(n + 2, ox, 1)];
    const double y_l = oy[Index_of_Extremum(n + 2, oy, 0)], y_h = oy[Index_of_Extremum(n + 2, oy, 1)];
    if (R > 0.00001) {
        if (Lqt_Grafic_State().fill_switch) Lqt_Grafic_Polygon(n + 2, ox, oy);
        Lqt_Grafic_Polyline(n + 2, ox, oy);
    }

    Width(0.04);
    const double x_z = x0 - s_v * v_min;
    const double left = p.even ? x0 : x_l, right = p.even ? p.x2 : x_r;
    const double bottom = p.even ? y1 : y_l, top = p.even ? p.y2 : y_h;
    const double zero_x = v_min >= 0.0 ? left : (negative ? right : x_z);
    Lqt_Grafic_Line(zero_x, bottom, zero_x, top);
    Lqt_Grafic_Line(x_l, top, x_l + A, top);
    Width(0.01);

    char format[16];
    const double T = Tick_Step(R, format, sizeof format);
    Lqt_Grafic_Set_Text_Angle(0.0);
    Lqt_Grafic_Rec_Int(LQT_GC_TEXT_ATTRIBUTE, 6);
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, 0.8 * p.h);
    const double label_y = top + 0.08 + 0.4 * p.h;
    auto tick = [&](double x, double v) {
        Lqt_Grafic_Line(x, top - 0.06, x, top + 0.06);
        char text[64];
        std::snprintf(text, sizeof text, format, v);
        Lqt_Grafic_Ref_Text(x, label_y, text);
    };
    // A step of 0 would keep the tick loops from ending.
    if (R > 0.00001 && T > 0.0) {
        if (v_min >= 0.0) {
            // The left edge stands for v_min, not for 0: a range of 3 to 7 has step 2 and gets
            // ticks at 4 and 6. The small margin keeps a tick that lands on the end from being
            // lost to rounding.
            for (int j = 1; j * T <= v_max + 1e-9 * R; ++j)
                if (j * T > v_min) tick(x0 + s_v * (j * T - v_min), j * T);
        } else if (negative) {
            const double zx = right - s_v * v_max;
            for (int j = 1; -j * T >= v_min - 1e-9 * R; ++j) tick(zx - j * T * s_v, -j * T);
        } else {
            char zero[64];
            std::snprintf(zero, sizeof zero, format, 0.0);
            Lqt_Grafic_Ref_Text(x_z, label_y, zero);
            for (int j = 1; -j * T >= v_min - 1e-9 * R; ++j) tick(x_z - j * T * s_v, -j * T);
            for (int j = 1; j * T <= v_max + 1e-9 * R; ++j) tick(x_z + s_v * j * T, j * T);
        }
    }

    Lqt_Grafic_Rec_Int(LQT_GC_STYLE, 7);
    Lqt_Grafic_Rec_Fill(0);
    Lqt_Grafic_Rec_Pair(1, 0);
    if (!p.even) Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, p.h);
    Lqt_Grafic_Set_Text_Angle(PI_VALUE_PROFILE / 2.0);
    const double text_x = v_min >= 0.0 ? left - 0.04 - 0.8 * p.h
                                       : (negative ? right + 0.04 + 0.8 * p.h : x_z - 0.04 - 0.8 * p.h);
    const char* axis = p.axis_text ? p.axis_text : "";
    if (p.even)
        Lqt_Grafic_Text_Anchor5_Vertical(text_x, (y1 + p.y2) / 2.0, axis);
    else
        Lqt_Grafic_Ref_Text(text_x, (y_l + y_h) / 2.0, axis);
    Lqt_Grafic_Set_Text_Angle(0.0);
    if (p.title && *p.title) {
        if (p.even)
            Lqt_Grafic_Text_Anchor5((x0 + p.x2) / 2.0, y1 - 0.95 * p.h, p.title);
        else
            Lqt_Grafic_Ref_Text((x_l + x_r) / 2.0, y_l - 0.95 * p.h, p.title);
    }
    Lqt_Grafic_Group_End();
    return 1;
}

} // namespace

int Lqt_Value_Profile(double x1, double y1, double x2, double y2, const double* depths, double* values, int n,
                      const char* axis_text, const char* title, double h) {
    if (n < 1 || !depths || !values) return 0;
    Profile p{false, x1, y1, x2, y2, depths, values, n, axis_text, title, h};
    return Draw(p);
}

int Lqt_Value_Profile_Even(double x1, double y1, double x2, double y2, double depth_start, double depth_end,
                           double* values, unsigned n, const char* axis_text, const char* title, double h) {
    if (n < 1 || !values || depth_end - depth_start < 0.1) return 0;
    // The cap makes the cast to int fit for any unsigned count; Draw then refuses counts above
    // 100.
    Profile p{true, x1, y1, x2, y2, nullptr, values, n > 1000 ? 1000 : static_cast<int>(n), axis_text, title, h};
    return Draw(p);
}
