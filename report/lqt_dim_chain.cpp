/*
 * Turns a list of points into a row of neighbouring dimensions. Points are collected with
 * Lqt_Dim_Chain_Add_Point; a draw call then sorts them, moves them onto the dimension line, hands
 * each neighbouring pair to the dimension function of the unit and keeps the largest result. A
 * completed draw frees the points, so the list has to be refilled for the next chain, while the
 * early returns leave it as it was.
 */
#include "lqt_dim_chain.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "counted_alloc.h"
#include "geometry.h"
#include "lqt_grafic_dimension.h"
#include "ttool_compare.h"

namespace {

LQT_CHAIN_POINT* Point(PTRARR* list, int i) { return static_cast<LQT_CHAIN_POINT*>(PtrArr_Get(list, i)); }

double Dimension_Of(const char* unit, const LQT_CHAIN_POINT& p, const LQT_CHAIN_POINT& q, double size,
                    double units_per_cm, int placement) {
    if (unit && std::strcmp(unit, "cm") == 0) {
        // With a scale this close to zero no centimetre dimension is drawn, and the pair counts as
        // 0 in the maximum.
        if (std::fabs(units_per_cm) < 0.00001) return 0.0;
        return Lqt_Grafic_Dimension_cm(placement, p.x, p.y, q.x, q.y, size, units_per_cm);
    }
    if (unit && std::strcmp(unit, "mm") == 0) return Lqt_Grafic_Dimension_mm(p.x, p.y, q.x, q.y, size, placement);
    return Lqt_Grafic_Dimension_Unit(p.x, p.y, q.x, q.y, size);
}

// Frees every point and empties the list.
void Release(PTRARR* list) {
    // The blocks go first, because their pointers can no longer be reached through the list once
    // it is cleared.
    for (int i = 0; i < PtrArr_Count(list); ++i) Dbg_Free(__FILE__, __LINE__, "chain", PtrArr_Get(list, i));
    PtrArr_Clear(list);
}

} // namespace

int Lqt_Dim_Chain_Add_Point(PTRARR* list, double x, double y) {
    if (!list) return 0;
    auto* p = static_cast<LQT_CHAIN_POINT*>(Dbg_Malloc(__FILE__, __LINE__, "chain", sizeof(LQT_CHAIN_POINT)));
    if (!p) return 0;
    p->x = x;
    p->y = y;
    // The list owns the point only after a successful insert; until then it has to be freed here.
    if (!PtrArr_Insert(list, PtrArr_Count(list), p)) {
        Dbg_Free(__FILE__, __LINE__, "chain", p);
        return 0;
    }
    return 1;
}

double Lqt_Dim_Chain_Draw(PTRARR* list, const char* unit, int mode, double position, double size,
                          double units_per_cm, int placement) {
    if (!list || PtrArr_Count(list) < 2) return 0.0;
    // Indexed by mode. The comparisons work on the first or second double of an item, so x and y
    // must keep their order in LQT_CHAIN_POINT.
    static const PTRARR_ITEM_COMPARE KEYS[4] = {Cmp_Double_Desc, Cmp_Second_Double_Desc, Cmp_Double_Asc,
                                                Cmp_Second_Double_Asc};
    if (mode < 0 || mode > 3) return 0.0;
    PtrArr_Sort(list, KEYS[mode]);
    const bool horizontal = mode == 0 || mode == 2;
    double result = 0.0;
    for (int i = 0; i + 1 < PtrArr_Count(list); ++i) {
        LQT_CHAIN_POINT& p = *Point(list, i);
        LQT_CHAIN_POINT& q = *Point(list, i + 1);
        // Measured along the line only: sorted x values 0, 3, 3, 5 give the dimensions 3 and 2.
        // Moving the points changes just the other coordinate, so the order and the next
        // difference stay valid.
        const double d = horizontal ? q.x - p.x : q.y - p.y;
        if (std::fabs(d) < 0.00001) continue;
        if (horizontal)
            p.y = q.y = position;
        else
            p.x = q.x = position;
        result = std::max(result, Dimension_Of(unit, p, q, size, units_per_cm, placement));
    }
    Release(list);
    return result;
}

double Lqt_Dim_Chain_Draw_Oblique(PTRARR* list, const char* unit, double x0, double y0, double angle, double size,
                                  double units_per_cm, int placement) {
    if (!list || PtrArr_Count(list) < 2) return 0.0;
    double rx = x0, ry = y0;
    // The start point and all chain points are turned into a frame where the line has the constant
    // height ry. Setting y to ry projects a point, and turning back restores drawing coordinates.
    // At angle 0 through (0, 2), the point (5, 7) becomes (5, 2).
    Transform_Points(&rx, &ry, 1, 0.0, 0.0, angle, 1.0);
    for (int i = 0; i < PtrArr_Count(list); ++i) {
        LQT_CHAIN_POINT& p = *Point(list, i);
        Transform_Points(&p.x, &p.y, 1, 0.0, 0.0, angle, 1.0);
        p.y = ry;
        Transform_Points_Back(&p.x, &p.y, 1, 0.0, 0.0, angle, 1.0);
    }
    PtrArr_Sort(list, Cmp_Double_Asc);
    double result = 0.0;
    for (int i = 0; i + 1 < PtrArr_Count(list); ++i)
        result = std::max(result, Dimension_Of(unit, *Point(list, i), *Point(list, i + 1), size, units_per_cm,
                                               placement));
    Release(list);
    return result;
}
