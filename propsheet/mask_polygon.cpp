// The filled polygon of the sketch helpers, painted by a user box of the area.
#include <vector>

#include "counted_alloc.h"
#include "mask_helpers.h"
#include "module_state.h"
#include "screen_text.h"

namespace {

struct Polygon_State_Record {
    int count = 0;
    int* xs = nullptr;
    int* ys = nullptr;
};

void Polygon_Release();

Polygon_State_Record& Polygon_State() {
    static Polygon_State_Record p;
    static const bool registered = Register_Module_State_Reset(Polygon_Release);
    (void)registered;
    return p;
}

void Polygon_Release() {
    Counted_Free(Polygon_State().xs);
    Counted_Free(Polygon_State().ys);
    Polygon_State() = Polygon_State_Record{};
}

} // namespace

void Set_Mask_Polygon(int n, const int* xs, const int* ys) {
    Polygon_State_Record& p = Polygon_State();
    p.count = n > 0 ? n : 0;
    if (p.count == 0) {
        Polygon_Release();
        return;
    }
    const int bytes = p.count * static_cast<int>(sizeof(int));
    p.xs = static_cast<int*>(Counted_Realloc(p.xs, bytes, 0));
    p.ys = static_cast<int*>(Counted_Realloc(p.ys, bytes, 0));
    for (int i = 0; i < p.count; ++i) {
        p.xs[i] = xs[i];
        p.ys[i] = ys[i];
    }
}

void Paint_Mask_Polygon(int x1, int y1, int x2, int y2) {
    const Polygon_State_Record& p = Polygon_State();
    pxFgc(Get_Mask_Bg_Color());
    if (p.count > 0) {
        // A copy is shifted, so that every paint of the element draws at its place.
        std::vector<int> xs(p.xs, p.xs + p.count), ys(p.ys, p.ys + p.count);
        for (int i = 0; i < p.count; ++i) {
            xs[i] += x1;
            ys[i] += y1;
        }
        pxFill(p.count, xs.data(), ys.data());
    }
    pxLine(x1, y1, x2, y2);
}
