/*
 * Records the names on each warning sheet and has the sheet answered with OK. A WarningSheets
 * object queues the answers and installs Capture, which runs while a sheet waits and appends to
 * one list shared by the whole process. Only one object should therefore live at a time: a new one
 * clears the list.
 */
#include "warning_sheets.h"

#include <cstring>

#include "platform_record.h"
#include "prop_sheet_model.h"
#include "screen_text.h"
#include "view_area.h"

namespace nadstore {

namespace {

std::vector<Shown_Warning>& Shown() {
    static std::vector<Shown_Warning> shown;
    return shown;
}

// Called while Edit_Prop_Sheet waits: the names stand at x 14 of the sheet's area, the
// requested one above the current one.
void Capture() {
    const platform::Sheet* sheet = platform::Current_Sheet();
    if (!sheet || sheet->title != "Warnung") return;
    for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a) {
        const SCROLLABLE_VIEW_AREA* slot = Scrollable_View_Area_Slot(a);
        if (!slot || slot->handle == SVA_FREE_HANDLE) continue;
        Shown_Warning w;
        for (const SVA_ELEMENT* e = slot->first; e; e = e->next) {
            if (e->kind != SVA_TEXT || e->x1 != 14 || !e->text) continue;
            (e->y1 < 100 ? w.requested : w.current) = e->text;
        }
        Shown().push_back(w);
        return;
    }
}

} // namespace

WarningSheets::WarningSheets(int answers) {
    Shown().clear();
    for (int i = 0; i < answers; ++i) platform::Script_Answer("Edit_Prop_Sheet", 2);
    Set_CallSometimesFunc_to_PS(Capture);
}

// Capture is a plain function that outlives the object, so it is unhooked here; otherwise later
// sheets would still be recorded.
WarningSheets::~WarningSheets() { Set_CallSometimesFunc_to_PS(nullptr); }

const std::vector<Shown_Warning>& WarningSheets::shown() const { return Shown(); }

} // namespace nadstore
