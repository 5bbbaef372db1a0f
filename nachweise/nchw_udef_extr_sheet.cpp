/*
 * Runs one modal property sheet that edits an extremisation rule and rebuilds its rows. The
 * choices sit in local variables whose addresses the list boxes receive, while the marks of the
 * participating actions and load cases sit in the shared Lastauswahl. The event loop reacts to the
 * codes of Edit_Prop_Sheet, checks each choice against the masks of the verification type and
 * redraws the selection area when the basis changes. The rule itself is written only on code 32,
 * after the sheet is closed; code 30 leaves it as it was, though the marks in Lastauswahl have
 * been overwritten by then.
 */
#include "nchw_udef_extr_sheet.h"

#include <algorithm>

#include "core_charset.h"
#include "counted_alloc.h"
#include "extr_tabellen.h"
#include "helpview.h"
#include "lastauswahl.h"
#include "lastauswahl_area.h"
#include "module_state.h"
#include "nchw_choice_entries.h"
#include "nchw_pages.h"
#include "nchw_sheet_place.h"
#include "ps_lists.h"
#include "screen_text.h"

namespace {

constexpr int kUdefWidth = 592;
constexpr int kUdefHeight = 344;

// Read when the sheet opens and written at both exits, so both exits must store the place before
// they return.
NCHW_SHEET_PLACE& Udef_Extr_Place() { return Module_State<NCHW_SHEET_PLACE>(); }

// The position in these arrays is the bit number in the type's masks: "Eurocode" at index 1 is
// allowed by mask value 2. Reordering the entries would change the meaning of the stored codes.
const char* const kRuleEntries[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "alte Norm", "DIN 1072", "Brückenbau"_ct};
const char* const kBasisEntries[] = {"Einwirkungen", "Lastfälle"_ct};
const char* const kKindEntries[] = {"Tragfähigkeit"_ct, "Gebrauchstauglichkeit"};
const char* const kCombEntries[] = {"selten", "häufig"_ct, "quasiständig"_ct};
const char* const kGammaEntries[] = {"γ(G) = 1.00 / 1.35"_ct, "γ(G) = 0.90 / 1.10"_ct, "γ(G) = 0.95 / 1.05"_ct};

// The handles of the five list boxes, kept so that Dependent_Activity can switch single lists
// while the sheet is open.
struct Udef_Extr_Lists {
    int rule, basis, kind, comb, gamma;
};

// Clears the strip first, because the two headings differ in length and the longer one would
// otherwise show behind the shorter. The caller adds the sheet's displacement once the sheet is
// active.
void Heading(int x, int y, int basis) {
    Clear_Sheet_Rect(x, y - 12, x + 379, y + 3);
    pxFgc(BLACK_CI);
    pxText(x, y,
           basis == 1 ? "Auswahl der an der Extremierung beteiligten Lastfälle"_ct
                      : "Auswahl der an der Extremierung beteiligten Einwirkungen",
           -1);
}

// The kind list is usable for DIN 1055-100 and Eurocode, the combination list there
// with serviceability, the factor sets only for DIN 1055-100 with ultimate limit state.
void Dependent_Activity(const Udef_Extr_Lists& l, int rule, int kind, bool basis_fixed) {
    // The value 1 makes a list usable and -1 locks it. With rule 1 and kind 1, for example, the
    // kind and combination lists are open and the factor sets are locked.
    Change_Activity_PS(l.basis, basis_fixed ? -1 : 1);
    Change_Activity_PS(l.kind, rule <= 1 ? 1 : -1);
    Change_Activity_PS(l.comb, rule <= 1 && kind == 1 ? 1 : -1);
    Change_Activity_PS(l.gamma, rule == 0 && kind == 0 ? 1 : -1);
}

// Marks from the rule's rows: load cases by number (with their actions), or actions by
// number (with all their load cases).
void Marks_From_Rows(const NCHW_EXTR* e) {
    auto in_rows = [e](int number) {
        for (int i = 0; i < e->n_rows; ++i)
            if (e->rows[i].number == number) return true;
        return false;
    };
    // All actions are cleared first, because with basis 1 the loop below only sets their marks and
    // stale ones would remain.
    for (int i = 0; i < Lastauswahl.einw.count; ++i) Lastauswahl.einw.entries[i].selected = 0;
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
        SEL_LASTFALL& lf = Lastauswahl.lastfall.entries[i];
        if (e->basis == 1) {
            // One participating load case is enough to mark its action; a load case without an
            // action can still be marked by its own number.
            lf.selected = in_rows(lf.number) ? 1 : 0;
            if (lf.selected && lf.action) lf.action->selected = 1;
        } else {
            lf.selected = lf.action && in_rows(lf.action->number) ? 1 : 0;
        }
    }
    // Actions are matched by their own number here, so an action without any load case is marked
    // too.
    if (e->basis != 1)
        for (int i = 0; i < Lastauswahl.einw.count; ++i)
            Lastauswahl.einw.entries[i].selected = in_rows(Lastauswahl.einw.entries[i].number) ? 1 : 0;
}

} // namespace

// Halves the value until 1 is left and counts the steps: 4 goes to 2 and 1 and gives 2. With
// several bits set the highest one decides, so 6 also gives 2.
int Nchw_Rule_Index(int rule) {
    int index = 0;
    while (rule > 1) {
        rule >>= 1;
        ++index;
    }
    return index;
}

int Edit_Udef_Extr_Sheet(NCHW_DATA* v, NCHW_EXTR* e) {
    if (!e) return 0;
    const NCHW_TYP* t = v ? v->typ : nullptr;
    // Without a type the masks admit every entry of the lists.
    const int rule_allowed = t ? t->rule_allowed : 0xFF;
    const int kind_allowed = t ? t->kind_allowed : 3;
    const int comb_allowed = t ? t->comb_allowed : 7;
    const bool basis_fixed = (rule_allowed & (NCHW_RULE_DIN1072 | NCHW_RULE_BRIDGE)) != 0;
    int rule = Nchw_Rule_Index(e->rule), basis = e->basis == 1 ? 1 : 0;
    // Turns codes into list positions: kind 1 or 2 becomes 0 or 1, combination 1, 2 or 4 becomes
    // 0, 1 or 2, and a combination of 0 also lands on position 0. Code 32 reverses this.
    int kind = e->kind / 2, comb = e->combination / 2, gamma = e->gamma_set;
    NCHW_SHEET_PLACE& place = Udef_Extr_Place();
    int x1, y1, x2, y2;
    Nchw_Sheet_Rect(place, kUdefWidth, kUdefHeight, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Generierung benutzerdefinierter Extremierungsvorschriften", 20, 1);
    Set_Windows_Break_Button(30);
    // Left: the lists, the reset and the button that builds the table; top right the
    // picture with cancel and help; right the selection area with its slider below it.
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 30, "Überlagerungsregel:"_ct, RFONT_NORMAL, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 72, "Überlagerungsbasis:"_ct, RFONT_NORMAL, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 114, "Nachweistyp:", RFONT_NORMAL, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 156, "Kombinationstyp:", RFONT_NORMAL, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 226, "alle Einstellungen", RFONT_NORMAL, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 240, "auf Standard setzen", RFONT_NORMAL, BLACK_CI, 0);
    pxDrawTransparentDIB("nchwexud.bmp", x1 + 193, y1 + 8, x1 + 362, y1 + 47, 0, -1, 192, 192, 192);
    Udef_Extr_Lists l{};
    // The list works on the local variable through its address, so the loop below reads the user's
    // choice from rule without asking the list.
    l.rule = Add_Stringlist_to_PS(x1 + 10, y1 + 34, 1, 1, 20, 6, 1, &rule);
    Fill_Allowed_Entries(l.rule, kRuleEntries, 6, rule_allowed);
    l.basis = Add_Stringlist_to_PS(x1 + 10, y1 + 76, 1, 1, 20, 2, 2, &basis);
    Fill_Allowed_Entries(l.basis, kBasisEntries, 2, 3);
    l.kind = Add_Stringlist_to_PS(x1 + 10, y1 + 118, 1, 1, 20, 2, 3, &kind);
    Fill_Allowed_Entries(l.kind, kKindEntries, 2, kind_allowed);
    l.comb = Add_Stringlist_to_PS(x1 + 10, y1 + 160, 1, 1, 20, 3, 4, &comb);
    Fill_Allowed_Entries(l.comb, kCombEntries, 3, comb_allowed);
    l.gamma = Add_Stringlist_to_PS(x1 + 10, y1 + 188, 1, 1, 20, 3, 0, &gamma);
    Fill_Allowed_Entries(l.gamma, kGammaEntries, 3, 7);
    Add_Single_Button_to_PS(x1 + 150, y1 + 218, 1, 20, nullptr, SYMBOLIC_MORE_RASTER, 0);
    // The selection area.
    Lastauswahl_Area = LASTAUSWAHL_AREA{basis, 0, 0, 0, 14, 0, x1, y1, 0};
    Lastauswahl_Area.column_width = std::max(Lastauswahl.einw_width, Lastauswahl.lastfall_width) + 30;
    const int ax1 = x1 + LASTAUSWAHL_AREA_X1, ay1 = y1 + LASTAUSWAHL_AREA_Y1;
    const int ax2 = x1 + LASTAUSWAHL_AREA_X2, ay2 = y1 + LASTAUSWAHL_AREA_Y2;
    // Width and row count are taken from the longer or wider of both lists, so the scroll range
    // also fits after the basis is switched.
    const int rows = std::max(Lastauswahl.einw.count, Lastauswahl.lastfall.count);
    // Rounds up to whole columns: 14 rows need 1 column, 15 rows need 2, and an empty list still
    // gets 1.
    const int columns = std::max((rows + 13) / 14, 1);
    // Fourteen rows fill the view; the slider lies under it.
    Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 0, 5);
    const int area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, 0, 0, 10, 10, Paint_Lastauswahl_Area, nullptr, 1);
    Add_HSlider_to_Scrollable_Area(area, 10, 100, 1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, columns * Lastauswahl_Area.column_width, ay2 - ay1);
    Heading(ax1, ay1 - 6, basis);
    Add_Single_Button_to_PS(x1 + 400, y1 + 16, 1, 30, "abbrechen", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 490, y1 + 16, 1, 31, "Hilfe", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 10, y1 + 256, 1, 32,
                            "Extremierungstabelle\nentsprechend der\naktuellen Einstellungen\nerzeugen", nullptr, 0);
    Marks_From_Rows(e);
    Dependent_Activity(l, rule, kind, basis_fixed);
    int dx = 0, dy = 0;
    // From here on everything drawn or hit inside the loop needs dx and dy added; the coordinates
    // used above are those of the sheet's definition.
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    // The last permitted choices, to return to after a refusal. Basis and factor set need none,
    // because all their entries are allowed.
    int prev_rule = rule, prev_kind = kind, prev_comb = comb;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 30) {
            Nchw_Keep_Sheet_Place(place, x1, y1, x2, y2, dx, dy);
            Undefine_Prop_Sheet();
            return 0;
        }
        if (code == 31) {
            Helpview("XNCHW_UDEFEXTR");
        } else if (code == 1 || code == 3 || code == 4) {
            // Only the list that sent the code is tested. With kind_allowed 1, choosing kind 1
            // tests 1 & 2, which is 0, and the choice is refused.
            const bool allowed = code == 1 ? (rule_allowed & (1 << rule)) != 0
                                 : code == 3 ? (kind_allowed & (1 << kind)) != 0
                                             : (comb_allowed & (1 << comb)) != 0;
            if (allowed) {
                prev_rule = rule;
                prev_kind = kind;
                prev_comb = comb;
                Dependent_Activity(l, rule, kind, basis_fixed);
            } else {
                Msg_Red_Elements_Not_Allowed(t);
                rule = prev_rule;
                kind = prev_kind;
                comb = prev_comb;
            }
        } else if (code == 5) {
            Drag_Select_Lastauswahl(ax1 + dx, ay1 + dy, ax2 + dx, ay2 + dy);
        } else if (code == 20 || code == 2) {
            // The reset and a new basis share the redraw below, because both can change the
            // heading and which list the area shows.
            if (code == 20) {
                rule = prev_rule = Nchw_Rule_Index(e->rule);
                gamma = 0;
                basis = e->basis_default == 1 ? 1 : 0;
                kind = prev_kind = e->kind_default / 2;
                comb = prev_comb = e->combination_default / 2;
                Dependent_Activity(l, rule, kind, basis_fixed);
                for (int i = 0; i < Lastauswahl.einw.count; ++i)
                    Lastauswahl.einw.entries[i].selected = Lastauswahl.einw.entries[i].code < SEL_CODE_SONDERLAST ? 1 : 0;
            }
            Heading(ax1 + dx, ay1 + dy - 6, basis);
            Lastauswahl_Area.list_mode = basis;
            Redraw_Lastauswahl_Area(ax1 + dx, ay1 + dy, ax2 + dx, ay2 + dy - 17);
        } else if (code == 32) {
            Nchw_Keep_Sheet_Place(place, x1, y1, x2, y2, dx, dy);
            Undefine_Prop_Sheet();
            // Back from positions to codes: rule 2 becomes 4, kind 0 and 1 become 1 and 2,
            // combination 0, 1 and 2 become 1, 2 and 4.
            e->rule = 1 << rule;
            e->basis = basis;
            e->kind = kind == 0 ? 1 : 2 * kind;
            e->combination = comb == 0 ? 1 : 2 * comb;
            e->gamma_set = gamma;
            Dbg_Free(__FILE__, __LINE__, "NCHW", e->rows);
            // Pointer and count are cleared before the build, so the rule never refers to the
            // freed rows while the new table is made.
            e->rows = nullptr;
            e->n_rows = 0;
            int n = 0;
            e->rows = Build_Extr_Table(v, &n, e->rule, e->basis, e->kind, e->combination, e->gamma_set);
            // A failed build leaves the rule with no rows and a count of 0, so loops over n_rows
            // stay within the table.
            e->n_rows = e->rows ? n : 0;
            return 0;
        }
    }
}
