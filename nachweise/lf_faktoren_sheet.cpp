/*
 * Shows the load-case factors as a table and runs the loop that edits them. A pass draws the table
 * from the edit rows and the selection table, waits for a code, lets the view area or a menu
 * change the shared state, and then normalises the marked rows so that ψ, γ and factor agree
 * again. The view area's fields are given addresses inside those rows, so rows and table must stay
 * in place until the area is cleared or freed. Nothing goes into a record before OK; break hands
 * back the record as it was prepared.
 */
#include "lf_faktoren_sheet.h"

#include <initializer_list>

#include "core_charset.h"
#include "lastauswahl.h"
#include "message_window.h"
#include "module_state.h"
#include "nchw_sheet_place.h"
#include "screen_text.h"
#include "short_edit.h"
#include "standard_lf_faktoren.h"
#include "view_area.h"

namespace {

constexpr int kLfNormal = RFONT_NORMAL;
constexpr int kLfBold = RFONT_NORMAL | 0x10000;
constexpr int kLfRow = 18;

struct LF_Sheet_State {
    NCHW_SHEET_PLACE place{};
    // -1 equals neither view mode, so the first drawing scrolls to the top.
    int drawn_view_mode = -1;  // the view mode of the last drawing
};
LF_Sheet_State& LF_Sheet() { return Module_State<LF_Sheet_State>(); }

// Activity flags and the zero of empty fields that the view area's elements point at.
int g_lf_on = 1;
int g_lf_off = 0;

bool User_Defined() { return LF_Faktoren_Edit.type != LF_FAKTOREN_STANDARD; }

// Sets only the flags; rows that are still zero get their values from Normalize_LF_Faktoren, which
// the sheet runs after each menu.
void Mark_All(int selected) {
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) Lastauswahl.lastfall.entries[i].selected = selected;
}

// A menu of two items (numbers first and first + 1), the editing items usable only for
// the user-defined type; runs it and returns what the chosen item's function returned.
int Open_Menu(int first) {
    // Indexed by the item number itself, hence the unused place 0; callers pass 1, 3, 5 or 7 as
    // the first item.
    static const char* const kItems[9] = {"",
                                          "alle Lastfälle anzeigen"_ct,
                                          "nur aktivierte Lastfälle anzeigen"_ct,
                                          "Beiwerte editieren",
                                          "Faktoren editieren",
                                          "alle Lastfälle aktivieren"_ct,
                                          "alle Lastfälle deaktivieren"_ct,
                                          "standard",
                                          "benutzerdefiniert"};
    MENUE_ENTRY entries[2];
    for (int i = 0; i < 2; ++i) {
        const int number = first + i;
        // Items 7 and 8 stay usable for a standard record, since the type menu is the way back to
        // editing.
        const bool editing_item = number >= 3 && number <= 6;
        entries[i] = MENUE_ENTRY{kItems[number], editing_item && !User_Defined() ? 0 : 1, nullptr, nullptr, number,
                                 LF_Faktoren_Menu_Callback};
    }
    MENUE menu{2, 34, 0, 0, 0, entries};
    return Menue_Manager(&menu);
}

} // namespace

void Normalize_LF_Faktoren() {
    LF_FAKTOREN_EDIT& e = LF_Faktoren_Edit;
    for (int i = 0; i < Lastauswahl.lastfall.count && i < e.n_rows; ++i) {
        // Unmarked rows keep their values, so a load case that is switched off and on again shows
        // its old factors.
        if (!Lastauswahl.lastfall.entries[i].selected) continue;
        LF_FAKTOR_ROW& r = e.rows[i];
        if (e.edit_mode == 1) {
            if (r.factor == 0) r.factor = 1;
            // The split is a fixed rule: 0.8 becomes 0.8 × 1 and 1.35 becomes 1 × 1.35. Switching
            // from coefficients 0.9 × 1.5 to editing factors therefore loses that split and leaves
            // 1 × 1.35.
            if (r.factor < 1) {
                r.psi = r.factor;
                r.gamma = 1;
            } else {
                r.psi = 1;
                r.gamma = r.factor;
            }
        } else {
            // A newly marked row that is still zero ends as 1 × 1 = 1.
            if (r.psi == 0) r.psi = 1;
            if (r.gamma != 0) {
                r.factor = r.psi * r.gamma;
            } else {
                r.gamma = 1;
                r.factor = r.psi;
            }
        }
    }
}

int Show_LF_Faktoren_Hint(int area, int y) {
    if (LF_Faktoren_Edit.type != LF_FAKTOREN_STANDARD) return y;
    // y is a local copy, so the caller learns the new position only from the return value.
    return Print_Brueckenfaktor_Hinweis(area, &y);
}

int LF_Faktoren_Menu_Callback(int item) {
    LF_FAKTOREN_EDIT& e = LF_Faktoren_Edit;
    switch (item) {
    case 1: e.view_mode = 0; break;
    case 2: e.view_mode = 1; break;
    case 3: e.edit_mode = 0; break;
    case 4: e.edit_mode = 1; break;
    case 5:
        Mark_All(1);
        e.view_mode = 0;
        break;
    case 6:
        Mark_All(0);
        // With only marked load cases shown, the table would now be empty and nothing could be
        // marked by a click.
        e.view_mode = 0;
        break;
    case 7:
        // Only a change from user-defined asks, and only while standard tables exist; otherwise
        // the item does nothing.
        if (User_Defined() && e.standard_available) {
            Init_Message();
            Fill_Message("%s", "Auf \"standard\" zurücksetzen?"_ct);
            if (Answer_is_Yes(1)) {
                if (LF_FAKTOREN* standard = Build_Standard_Lastfall_Faktoren()) {
                    e.type = standard->type;
                    // Only the type is taken from this record; the one returned on OK is made from
                    // the edit rows.
                    Free_LF_Faktoren(standard);
                }
                e.view_mode = 1;
            }
        }
        break;
    case 8: e.type = LF_FAKTOREN_BENUTZER; break;
    default: break;
    }
    return 1;
}

void Draw_LF_Faktoren_Table(int area) {
    LF_FAKTOREN_EDIT& e = LF_Faktoren_Edit;
    Clear_Scrollable_View_Area(area);
    int y = 24;
    Add_Filled_Rect_to_Scrollable_View_Area(area, 15, y - 14, 400, y + 5, Nearest_Color_Index(70, 120, 180));
    Add_Text_to_Scrollable_View_Area(area, 20, y, User_Defined() ? "Typ: benutzerdefiniert" : "Typ: standard", kLfBold,
                                     WHITE_CI, 0);
    y += 20;
    if (!User_Defined()) {
        y = Show_LF_Faktoren_Hint(area, y);
        Add_Text_to_Scrollable_View_Area(area, 15, y, "Beim Standardtyp sind die Faktoren nicht editierbar.", kLfBold,
                                         BLACK_CI, 0);
        y += 20;
        // In coefficient mode Normalize_LF_Faktoren keeps the nonzero ψ and γ of a standard row;
        // in factor mode it would replace them by its own split.
        e.edit_mode = 0;
    }
    y += 10;
    Add_Text_to_Scrollable_View_Area(area, 15, y, "Lastfall", kLfBold, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, 245, y, CT_BYTE_PSI_AS_CAPITAL ""_ct, kLfBold, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, 301, y, "γ"_ct, kLfBold, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, 309, y + 4, "F", kLfNormal, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, 352, y, "Faktor", kLfBold, BLACK_CI, 0);
    Add_Line_to_Scrollable_View_Area(area, 15, y + 8, 420, y + 8, BLACK_CI);
    Add_Line_to_Scrollable_View_Area(area, 15, y + 10, 420, y + 10, BLACK_CI);
    y += 10 + kLfRow;
    const bool user = User_Defined();
    // At most one side is open for input, because the other is computed from it; for the standard
    // type both are closed.
    int* coefficients = user && e.edit_mode == 0 ? &g_lf_on : &g_lf_off;
    int* factors = user && e.edit_mode == 1 ? &g_lf_on : &g_lf_off;
    const int grey = Nearest_Color_Index(180, 180, 180);
    for (int i = 0; i < Lastauswahl.lastfall.count && i < e.n_rows; ++i) {
        SEL_LASTFALL& lf = Lastauswahl.lastfall.entries[i];
        // In this view a load case unmarked by a click is gone with the next drawing.
        if (e.view_mode == 1 && !lf.selected) continue;
        Add_Button_to_Scrollable_View_Area(area, 35, y, lf.text, kLfNormal, lf.selected ? BLACK_CI : grey, &lf.selected,
                                           user ? &g_lf_on : &g_lf_off);
        if (lf.selected) {
            LF_FAKTOR_ROW& r = e.rows[i];
            Add_Float_Field_to_Scrollable_View_Area(area, 232, y, &r.psi, "%4.2f", kLfNormal, BLACK_CI, coefficients);
            Add_Text_to_Scrollable_View_Area(area, 272, y, "×"_ct, kLfNormal, BLACK_CI, 0);
            Add_Float_Field_to_Scrollable_View_Area(area, 292, y, &r.gamma, "%4.2f", kLfNormal, BLACK_CI, coefficients);
            Add_Text_to_Scrollable_View_Area(area, 333, y, "=", kLfNormal, BLACK_CI, 0);
            Add_Float_Field_to_Scrollable_View_Area(area, 352, y, &r.factor, "%4.2f", kLfNormal, BLACK_CI, factors);
        } else {
            // Three empty fields that take nothing.
            for (int x : {232, 292, 352}) Add_Filled_Rect_to_Scrollable_View_Area(area, x - 6, y - 13, x + 34, y + 5, grey);
        }
        y += kLfRow;
    }
    LF_Sheet_State& s = LF_Sheet();
    // Goes to the top only when the view mode changed, not on the redraw that follows every click.
    if (s.drawn_view_mode != e.view_mode) Scroll_Scrollable_View_Area(area, 0.0, 0.0);
    s.drawn_view_mode = e.view_mode;
    Show_Scrollable_View_Area(area);
}

LF_FAKTOREN* Edit_LF_Faktoren_Sheet(const char* title, LF_FAKTOREN* record) {
    // From here the pointer passed in by the caller must not be used, since its record may have
    // been freed.
    record = Prepare_LF_Faktoren(record);
    if (Lastauswahl.lastfall.count <= 0) {
        Init_Message();
        Fill_Message("%s", "Es sind zur Zeit keine Lastfälle definiert!"_ct);
        Draw_Message();
        return record;
    }
    LF_Sheet_State& s = LF_Sheet();
    int x1, y1, x2, y2;
    Nchw_Sheet_Rect(s.place, 450, 440, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 10, 1);
    Set_Windows_Break_Button(2);
    // The menu bar: its four words are buttons.
    Add_Single_Button_to_PS(x1 + 10, y1 + 26, 0, 14, "Typ", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 52, y1 + 26, 0, 11, "Ansicht", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 118, y1 + 26, 0, 12, "Bearbeiten", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 204, y1 + 26, 0, 13, "Auswahl", nullptr, 0);
    const int area = Create_Scrollable_View_Area(x1 + 8, y1 + 52, x2 - 8, y2 - 50, 0, 1);
    Add_Escape_Area_to_PS(x1 + 8, y1 + 52, x2 - 25, y2 - 50, 0, 3);
    Add_Single_Button_to_PS(x1 + 10, y2 - 40, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 15, y2 - 40, 1, 0, nullptr, "kus_fb");
    Add_Single_Button_to_PS(x2 - 45, y2 - 40, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    // Completes marked rows before the first drawing, as a stored row may hold zeros.
    Normalize_LF_Faktoren();
    int code = 0;
    for (;;) {
        Draw_LF_Faktoren_Table(area);
        code = Edit_Prop_Sheet();
        if (code == 1 || code == 2) break;
        if (code == 3) {
            if (!User_Defined()) continue;
            Handle_Scrollable_View_Area_Event(area);
            Normalize_LF_Faktoren();
        } else if (code >= 11 && code <= 14) {
            // "Ansicht" 1, 2; "Bearbeiten" 3, 4; "Auswahl" 5, 6; "Typ" 7, 8.
            Open_Menu(code == 14 ? 7 : 2 * (code - 11) + 1);
            Normalize_LF_Faktoren();
        }
    }
    Nchw_Keep_Sheet_Place(s.place, x1, y1, x2, y2, dx, dy);
    Free_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    // On break the marks and edit rows keep their changes; only the record leaves without them.
    return code == 1 ? Make_LF_Faktoren(record) : record;
}
