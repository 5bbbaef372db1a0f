#pragma once
// Whether what a scrollable view area holds is read whole: each text ends inside the
// area's view, measured with the font the window draws it with.
#include <QFontMetrics>
#include <string>
#include <vector>

#include "core_text_qt.h"
#include "draw_target_qt.h"
#include "view_area.h"

namespace view_area_fit {

// The texts of the shown areas that end past their view: "text: right end > view width".
inline std::vector<std::string> Texts_Past_The_View() {
    std::vector<std::string> out;
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; ++i) {
        const SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(i);
        if (!a || a->handle < 0 || a->handle == SVA_RESERVED_HANDLE) continue;
        const int view = a->x2 - a->x1;
        for (const SVA_ELEMENT* e = a->first; e; e = e->next) {
            if (e->kind != SVA_TEXT) continue;
            const int font = e->font | (e->x2 == 1 ? 0x10000 : 0);  // style 1 is bold
            const int right = e->x1 + QFontMetrics(Qt_Font_Of(font)).horizontalAdvance(Core_To_QString(e->text));
            if (right > view) out.push_back(std::string(e->text) + ": " + std::to_string(right) + " > " + std::to_string(view));
        }
    }
    return out;
}

// The texts that run into a number field standing right of them in their row.
inline std::vector<std::string> Texts_Into_Fields() {
    std::vector<std::string> out;
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; ++i) {
        const SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(i);
        if (!a || a->handle < 0 || a->handle == SVA_RESERVED_HANDLE) continue;
        for (const SVA_ELEMENT* t = a->first; t; t = t->next) {
            if (t->kind != SVA_TEXT) continue;
            const int font = t->font | (t->x2 == 1 ? 0x10000 : 0);
            const int right = t->x1 + QFontMetrics(Qt_Font_Of(font)).horizontalAdvance(Core_To_QString(t->text));
            for (const SVA_ELEMENT* f = a->first; f; f = f->next)
                if (f->kind == SVA_FLOAT_FIELD && f->y1 == t->y1 && f->x1 > t->x1 && right > f->x1)
                    out.push_back(std::string(t->text) + ": " + std::to_string(right) + " > " + std::to_string(f->x1));
        }
    }
    return out;
}

} // namespace view_area_fit
