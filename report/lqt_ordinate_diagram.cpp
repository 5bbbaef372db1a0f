/*
 * Draws values along a line as ordinates at right angles to it, with outline, fill, number labels
 * and sign circles. Draw works out its points in turned axes in which the line is horizontal,
 * turns them back by the opposite angle and only then draws. Init must run before Copy, Free or
 * Draw, because these read the array pointers already in the structure.
 */
#include "lqt_ordinate_diagram.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstring>

#include "counted_alloc.h"
#include "geometry.h"
#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"
#include "lqt_grafic_text.h"

namespace {


double* Zeroed(int n) { return static_cast<double*>(Counted_Realloc(nullptr, n * static_cast<int>(sizeof(double)), 1)); }

// A value of 0 counts as positive.
bool Positive(double v) { return v >= 0.0; }

} // namespace

void Lqt_Ordinate_Diagram_Init(LQT_ORDINATE_DIAGRAM* d, int count) {
    std::memset(d->name, 0, sizeof d->name);
    d->fill_pattern = 11;
    d->x1 = d->y1 = d->x2 = d->y2 = 0.0;
    d->dashed_side = 1;
    d->reserved = 2;
    d->count = count;
    // A count of 0 or less leaves both pointers null, and Draw returns early on that.
    d->positions = count > 0 ? Zeroed(count) : nullptr;
    d->values = count > 0 ? Zeroed(count) : nullptr;
    d->factor = 1.0;
    d->label_distance = 0.3;
    d->decimals = 2;
    d->side = 1;
}

void Lqt_Ordinate_Diagram_Copy(LQT_ORDINATE_DIAGRAM* target, const LQT_ORDINATE_DIAGRAM* source) {
    if (target == source) return;
    // The structure assignment below overwrites the target's pointers with the source's. Without
    // saving them, both diagrams would share arrays and the target's own would be lost.
    double* positions = target->positions;
    double* values = target->values;
    *target = *source;
    std::strcpy(target->name, source->name);
    target->positions = positions;
    target->values = values;
    if (source->count <= 0) {
        Lqt_Ordinate_Diagram_Free(target);
        return;
    }
    Counted_Double_Array(source->count, &target->positions, source->positions);
    Counted_Double_Array(source->count, &target->values, source->values);
}

void Lqt_Ordinate_Diagram_Free(LQT_ORDINATE_DIAGRAM* d) {
    Counted_Free_Double(&d->positions);
    Counted_Free_Double(&d->values);
}

void Lqt_Ordinate_Diagram_Draw(const LQT_ORDINATE_DIAGRAM* d) {
    const int n = d->count;
    const double sy = Lqt_Grafic_State().sy;
    const double L = std::hypot(d->x2 - d->x1, d->y2 - d->y1);
    // Also skips lines shorter than 0.1 on paper. Returning before the work arrays are allocated
    // means there is nothing to free here.
    if (L * sy < 0.1 || n <= 0 || !d->positions || !d->values) return;
    const double a = Line_Angle(d->x1, d->y1, d->x2, d->y2);
    double ex[2] = {d->x1, d->x2}, ey[2] = {d->y1, d->y2};
    Transform_Points(ex, ey, 2, 0.0, 0.0, a, 1.0);
    const double X1 = ex[0], Y1 = ey[0];
    // Dividing by sy turns a paper distance into drawing units: 0.3 at sy = 0.5 gives 0.6. A
    // nonzero side sends positive ordinates towards smaller y in the turned axes.
    const double m = d->label_distance / sy, t = d->side ? -1.0 : 1.0;

    // Work arrays: outline (n + 2), base points and text points.
    double* ox = Zeroed(n + 2);
    double* oy = Zeroed(n + 2);
    double* bx = Zeroed(n);
    double* by = Zeroed(n);
    double* tx = Zeroed(n);
    double* ty = Zeroed(n);
    for (int i = 0; i < n; ++i) {
        // A position beyond the end of the line is drawn at its end.
        const double u = std::min(d->positions[i], L);
        bx[i] = X1 + u;
        by[i] = Y1;
        ox[i] = X1 + u;
        oy[i] = Y1 + t * d->factor * d->values[i];
        tx[i] = X1 + u;
        // The label goes beyond the tip, away from the base line. With t = -1, factor 1 and m =
        // 0.3, the value 2 has its tip at Y1 - 2 and its label at Y1 - 2.3; the value -2 has them
        // at Y1 + 2 and Y1 + 2.3.
        ty[i] = d->values[i] > 0.0 ? oy[i] + t * m : oy[i] - t * m;
    }
    Transform_Points(ox, oy, n, 0.0, 0.0, -a, 1.0);
    Transform_Points(bx, by, n, 0.0, 0.0, -a, 1.0);
    Transform_Points(tx, ty, n, 0.0, 0.0, -a, 1.0);
    // The last two outline points are the line's own ends, already in drawing axes, which is why
    // only n points were turned back.
    ox[n] = d->x2;
    oy[n] = d->y2;
    ox[n + 1] = d->x1;
    oy[n + 1] = d->y1;

    Lqt_Grafic_Dash(0);
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 1);
    if (d->fill_pattern >= 0) Lqt_Grafic_Fill(d->fill_pattern);
    if (Lqt_Grafic_State().fill_switch) Lqt_Grafic_Polygon(n + 2, ox, oy);
    Lqt_Grafic_Polyline(n + 2, ox, oy);

    char format[16];
    // Builds the number format from the decimals: 2 gives "%.2f".
    std::snprintf(format, sizeof format, "%%.%df", d->decimals);
    const double circle = 0.25 / sy;
    double prev = 0.0;
    for (int i = 0; i < n; ++i) {
        // The step to the next value; the last ordinate has none and repeats the previous step, so
        // it never counts as a turn. For 0, 4, 1 the steps are 4, -3, -3, so only the middle value
        // turns. Because prev starts at 0, which counts as positive, a diagram that falls at once
        // turns at its first value.
        const double cur = i < n - 1 ? d->values[i + 1] - d->values[i] : prev;
        const bool turns = Positive(prev) != Positive(cur);
        Lqt_Grafic_Line(bx[i], by[i], ox[i], oy[i]);
        if (i == 0 || i == n - 1 || turns) Lqt_Grafic_Aligned_Printf(tx[i], ty[i], 4, 4, format, d->values[i]);
        if (turns && i < n - 1) {
            const double mx = (bx[i] + ox[i]) / 2.0, my = (by[i] + oy[i]) / 2.0;
            Lqt_Grafic_Rec_Fill(0);
            // The filled circle is drawn first, so that its outline and the sign lie over it and
            // over the ordinate.
            Lqt_Grafic_Fill_Circle(mx, my, circle);
            Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 1);
            Lqt_Grafic_Arc(mx, my, circle, 0.0, 360.0);
            Lqt_Grafic_Aligned_Printf(mx, my, 4, 4, "%c", d->values[i] >= 0.0 ? '+' : '-');
        }
        prev = cur;
    }

    Lqt_Grafic_Dash(0);
    Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 3);
    Lqt_Grafic_Line(d->x1, d->y1, d->x2, d->y2);
    if (d->dashed_side) {
        double sx2[2] = {d->x1, d->x2}, sy2[2] = {d->y1, d->y2};
        // Shifting in the turned axes keeps the dashed line parallel to the base line, 0.1 away on
        // paper, whatever the line's angle.
        Transform_Points(sx2, sy2, 2, 0.0, 0.0, a, 1.0);
        sy2[0] -= 0.1 / sy;
        sy2[1] -= 0.1 / sy;
        Transform_Points(sx2, sy2, 2, 0.0, 0.0, -a, 1.0);
        Lqt_Grafic_Rec_Int(LQT_GC_ATTRIBUTE, 1);
        Lqt_Grafic_Dash(1);
        Lqt_Grafic_Line(sx2[0], sy2[0], sx2[1], sy2[1]);
    }
    for (double** p : {&ox, &oy, &bx, &by, &tx, &ty}) Counted_Free_Double(p);
}
