// Switching between the manager's pages and handing the pages' codes to their handlers.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

#include "einw_page_einwirkung.h"
#include "einw_page_fields.h"
#include "einw_page_handlers.h"
#include "einw_pages.h"
#include "ps_lists.h"
#include "screen_text.h"

// Keeps one manager page on show at a time, routes element codes, and fills and searches the
// choice list of actions. Einw_Page_Area().shown is the state behind the switching: an Edit or
// Show function calls Hide_Einw_Pages_Except before it draws and then enters its own page there.
// If the page to keep is already shown, nothing is hidden, so a page can fill itself again with
// its current object intact. The two pages without an object need just their drawing cleared.
void Hide_Einw_Pages_Except(Einw_Page keep) {
    const Einw_Page shown = Einw_Page_Area().shown;
    if (shown == keep) return;
    switch (shown) {
    case Einw_Page::Einwirkung: Hide_Einwirkung_Page(); break;
    case Einw_Page::Lastfall: Hide_Lastfall_Page(); break;
    case Einw_Page::Ordner: Hide_Ordner_Page(); break;
    case Einw_Page::Imperfektion: Hide_Imperf_Page(); break;
    case Einw_Page::Empty:
    case Einw_Page::Sonderordner:
        if (Einw_Pages_Created()) Clear_Einw_Page_Area();
        break;
    default: break;
    }
    Einw_Page_Area().shown = Einw_Page::None;
}

// The load case and imperfection pages just reset their records here, with no call to the
// elements; created is then false, so hiding or filling these pages skips the element calls until
// the elements are made again.
void Forget_Einw_Page_Elements() {
    Forget_Einwirkung_Page_Elements();
    Forget_Lastfall_Page_Elements();
    Forget_Ordner_Page_Elements();
    Forget_Imperf_Page_Elements();
    Einw_Page_Area() = EINW_PAGE_AREA{};
}

// No value is passed on: a handler reads what the element wrote to the page's record, as
// On_Lastfall_Group reads Lastfall_P().group. A code not listed is ignored.
void Einw_Page_Event(int code) {
    switch (code) {
    case EINW_CODE_ACTION_NUMBER: On_Einwirkung_Number(); break;
    case EINW_CODE_ACTION_NAME: On_Einwirkung_Name(); break;
    case EINW_CODE_ACTION_KIND: On_Einwirkung_Kind(); break;
    case EINW_CODE_ACTION_CATEGORY: On_Einwirkung_Category(); break;
    case EINW_CODE_ACTION_FATIGUE: On_Einwirkung_Fatigue(); break;
    case EINW_CODE_FATIGUE_HELP: Show_Fatigue_Help(); break;
    case EINW_CODE_KLED: On_Einwirkung_KLED(); break;
    case EINW_CODE_KLED_HELP: Show_KLED_Help(); break;
    case EINW_CODE_KLED_AUTO: On_Einwirkung_KLED_Auto(); break;
    case EINW_CODE_ORDNER_NAME: On_Ordner_Name(); break;
    case EINW_CODE_ORDNER_ACTION: On_Ordner_Action(); break;
    case EINW_CODE_ORDNER_KIND: On_Ordner_Kind(); break;
    case EINW_CODE_ORDNER_PARENT: On_Ordner_Parent(); break;
    case EINW_CODE_ORDNER_TYPE: On_Ordner_Type(); break;
    case EINW_CODE_LASTFALL_NUMBER: On_Lastfall_Number(); break;
    case EINW_CODE_LASTFALL_NAME: On_Lastfall_Name(); break;
    case EINW_CODE_LASTFALL_ACTION: On_Lastfall_Action(); break;
    case EINW_CODE_LASTFALL_KEINE: On_Lastfall_Keine(); break;
    case EINW_CODE_LASTFALL_TYPE: On_Lastfall_Type(); break;
    case EINW_CODE_LASTFALL_GROUP: On_Lastfall_Group(); break;
    case EINW_CODE_LASTFALL_FOLDER: On_Lastfall_Folder(); break;
    case EINW_CODE_IMPERF_NUMBER: On_Imperf_Number(); break;
    case EINW_CODE_IMPERF_NAME: On_Imperf_Name(); break;
    case EINW_CODE_IMPERF_TYPE: On_Imperf_Type(); break;
    case EINW_CODE_IMPERF_EIGENMODE: On_Imperf_Eigenmode(); break;
    case EINW_CODE_IMPERF_ECCENTRICITY: On_Imperf_Eccentricity(); break;
    case EINW_CODE_IMPERF_CREEP: On_Imperf_Creep(); break;
    case EINW_CODE_IMPERF_TABLE: On_Imperf_Table(); break;
    default: break;
    }
}

namespace {

// Whether the list's entry is the action's "%d: %s" (number, name) in black: read from
// the entry, without writing the text.
bool Entry_Of(const platform::Stringlist_Entry& entry, const EINW_DATA* e) {
    // to_chars writes no terminator, so the length comes from its end pointer; a 32-bit int needs
    // at most 11 characters.
    char number[16];
    const size_t digits = static_cast<size_t>(std::to_chars(number, number + sizeof number, e->number).ptr - number);
    const size_t name = strnlen(e->name, sizeof e->name);
    // The lengths are compared first, so the offsets below stay inside the text: number 12 with
    // name "Wind" needs 2 + 2 + 4 = 8 characters, "12: Wind".
    return entry.colour == BLACK_CI && entry.text.size() == digits + 2 + name &&
           entry.text.compare(0, digits, number, digits) == 0 && entry.text.compare(digits, 2, ": ") == 0 &&
           entry.text.compare(digits + 2, name, e->name, name) == 0;
}

} // namespace

// A list that holds the actions' texts already is left as it is: a click on a load case
// or a folder shows its page, and the list of 4,000 actions of a file of 40,000 load
// cases was made anew for each click, in the window's choice box too.
void Fill_Einw_Action_List(int element) {
    const std::vector<platform::Stringlist_Entry>& shown = platform::Stringlist_Entries(element);
    size_t i = 0;
    const EINW_DATA* e = Einw_Model.einwirkungen.first;
    for (; e && i < shown.size() && Entry_Of(shown[i], e); e = e->next) ++i;
    // Equal only if both ran out together: 3 actions against 4 entries end with e null but i = 3,
    // and the list is filled anew.
    if (!e && i == shown.size()) return;
    Truncate_Stringlist_of_PS(element);
    Resize_Stringlist_of_PS(element, Einw_Model.einwirkungen.count);
    for (e = Einw_Model.einwirkungen.first; e; e = e->next) {
        char text[64];
        std::snprintf(text, sizeof text, "%d: %s", e->number, e->name);
        Fill_Stringlist_of_PS(element, text, BLACK_CI);
    }
}

// Null gives the same 0 as the first action, so a caller has to test for a missing action itself,
// as Edit_Lastfall_Page does for "keine".
int Einw_Action_Position(const EINW_DATA* action) {
    if (!action) return 0;
    int pos = 0;
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next, ++pos)
        if (e == action) return pos;
    return -1;
}
