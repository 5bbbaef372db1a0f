/*
 * Lets the user edit the settings of one collective and then rebuilds its rows from them. The
 * collective's rows are first turned into marks in the shared Lastauswahl tables and its stored
 * codes into list indices, which the sheet's lists then work on. A loop answers the sheet's codes
 * until cancel or create. The collective is written only after create: indices go back to codes,
 * the old rows are freed, and new ones are built while its owner is set as the current
 * verification. Cancelling leaves the collective alone, but the marks stay as they were last set
 * in the shared tables.
 */
#include "lkom_udef_sheet.h"

#include <algorithm>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "helpview.h"
#include "lastauswahl.h"
#include "lastauswahl_area.h"
#include "lkom_liste.h"
#include "lkom_udef.h"
#include "module_state.h"
#include "nchw_choice_entries.h"
#include "nchw_pages.h"
#include "nchw_sheet_place.h"
#include "nchw_udef_extr_sheet.h"
#include "ps_lists.h"
#include "screen_text.h"

namespace {

NCHW_SHEET_PLACE& Udef_Lkom_Place() { return Module_State<NCHW_SHEET_PLACE>(); }

// The order matters: an entry's index is also its bit in rule_allowed and, as 1 << index, the code
// stored in k->rule.
const char* const kLkomRuleEntries[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch", "DIN 1072",
                                        "Brückenbau"_ct};
const char* const kLkomKindEntries[] = {"Tragfähigkeit"_ct, "Gebrauchstauglichkeit"};
const char* const kLkomCombEntries[] = {"selten", "häufig"_ct, "quasiständig"_ct};
// Unlike the rule, kind and combination, this index is stored in gamma_set without conversion.
const char* const kLkomSetEntries[] = {"γ(G) = 1.00 / 1.35"_ct, "γ(G) = 0.90 / 1.10"_ct, "γ(G) = 0.95 / 1.05"_ct};
const char* const kLkomMainEntries[] = {"Hauptkombination", "Nebenkombination"};

// Handles of the six lists, needed later to switch them on and off.
struct Udef_Lkom_Lists {
    int rule, lead, kind, comb, set, main;
};

// What the values offer: the leading action for DIN 1055-100, Eurocode and the bridge
// rules, the kind for the first two, and in one place the combination (serviceability),
// the permanent-action factor set (DIN 1055-100, ultimate limit state) or the main or
// secondary combination (DIN 18800).
void Lkom_Availability(const Udef_Lkom_Lists& l, int rule, int kind) {
    Change_Activity_PS(l.lead, rule == 2 || rule == 3 ? -1 : 1);
    Change_Activity_PS(l.kind, rule <= 1 ? 1 : -1);
    // At most one of the three can hold: comb needs kind 1, set needs kind 0, and main needs rule
    // 2, which the other two exclude. The three lists lie on the same spot, so this must stay so.
    const bool comb = rule <= 1 && kind == 1, set = rule == 0 && kind == 0, main = rule == 2;
    // The combination list gets 0 when another list takes the spot, and -1 when none does. Rule 0
    // with kind 0 gives comb 0, set 1, main 0; rule 3 gives comb -1 and the others 0.
    Change_Activity_PS(l.comb, comb ? 1 : (set || main ? 0 : -1));
    Change_Activity_PS(l.set, set ? 1 : 0);
    Change_Activity_PS(l.main, main ? 1 : 0);
}

// Marks of the collective's rows: its load cases (with their markers as the favourable
// flag of permanent ones) and, for nonlinear types, its imperfections.
void Lkom_Marks(const NCHW_TYP* type, const NCHW_LKOM* k) {
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
        SEL_LASTFALL& lf = Lastauswahl.lastfall.entries[i];
        const NCHW_LKOM_ROW* r = Lkom_Row_Of(k, lf.number);
        lf.selected = r ? 1 : 0;
        // A load case without a row starts as unfavourable, so marking it later begins from 1.
        lf.unfavourable = r ? r->marker : 1;
    }
    // Imperfections are stored in the rows under their negated number, which keeps them apart from
    // load cases. For other types their marks are left as they are.
    if (type && type->calc_mode == 2)
        for (int i = 0; i < Lastauswahl.imperf.count; ++i)
            Lastauswahl.imperf.entries[i].selected = Lkom_Row_Of(k, -Lastauswahl.imperf.entries[i].number) ? 1 : 0;
}

} // namespace

bool Edit_Udef_Lkom_Sheet(const NCHW_TYP* type, NCHW_LKOM* k) {
    if (!k) return false;
    // Bit masks over the list indices; without a type every entry is allowed.
    const int rule_allowed = type ? type->rule_allowed : 0xFF;
    const int kind_allowed = type ? type->kind_allowed : 3;
    const int comb_allowed = type ? type->comb_allowed : 7;
    Lkom_Marks(type, k);
    // Halving turns the codes 1, 2, 4 into the indices 0, 1, 2; the end of the function reverses
    // it.
    int rule = Nchw_Rule_Index(k->rule), kind = k->kind / 2, comb = k->combination / 2, set = k->gamma_set;
    // The leading actions offered: those of code above 1, by their table positions.
    std::vector<int> leading;
    for (int i = 0; i < Lastauswahl.einw.count; ++i)
        if (Lastauswahl.einw.entries[i].code > 1) leading.push_back(i);
    // The meaning of basis depends on the rule, so it is read both ways: here as main or
    // secondary, below as a table position. With action codes 1, 2, 3 the list holds positions 1
    // and 2, and a basis of 2 selects list index 1.
    int lead = 0, main = rule == 2 || rule == 3 || rule == 4 ? (k->basis ? 1 : 0) : 0;
    for (size_t i = 0; i < leading.size(); ++i)
        if (leading[i] == k->basis) lead = static_cast<int>(i);
    NCHW_SHEET_PLACE& place = Udef_Lkom_Place();
    int x1, y1, x2, y2;
    Nchw_Sheet_Rect(place, 592, 344, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Programmgestütze Erzeugung von Lastkollektiv-Tabellen"_ct, 20, 1);
    Set_Windows_Break_Button(30);
    // Left: the lists, the reset and the button that builds the table; top right the
    // picture with cancel and help; right the selection area with its slider below it.
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 30, "Überlagerungsregel:"_ct, RFONT_NORMAL, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 72, "führende Einwirkung:"_ct, RFONT_NORMAL, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 114, "Nachweistyp:", RFONT_NORMAL, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 156, "Kombinationstyp:", RFONT_NORMAL, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 200, "Grundeinstellungen", RFONT_NORMAL, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 214, "auf Standard setzen", RFONT_NORMAL, BLACK_CI, 0);
    pxDrawTransparentDIB("nchwexud.bmp", x1 + 193, y1 + 8, x1 + 362, y1 + 47, 0, -1, 192, 192, 192);
    Udef_Lkom_Lists l{};
    // The lists work directly on these local variables, which the loop reads after each code; they
    // must live until Undefine_Prop_Sheet.
    l.rule = Add_Stringlist_to_PS(x1 + 10, y1 + 34, 1, 1, 20, 6, 1, &rule);
    Fill_Allowed_Entries(l.rule, kLkomRuleEntries, 6, rule_allowed);
    l.lead = Add_Stringlist_to_PS(x1 + 10, y1 + 76, 1, 1, 20, 6, 2, &lead);
    // Filled in the order of leading, so that the list index can be turned back into a table
    // position.
    for (int i : leading) Fill_Stringlist_of_PS(l.lead, Lastauswahl.einw.entries[i].text, BLACK_CI);
    l.kind = Add_Stringlist_to_PS(x1 + 10, y1 + 118, 1, 1, 20, 2, 3, &kind);
    Fill_Allowed_Entries(l.kind, kLkomKindEntries, 2, kind_allowed);
    l.comb = Add_Stringlist_to_PS(x1 + 10, y1 + 160, 1, 1, 20, 3, 4, &comb);
    Fill_Allowed_Entries(l.comb, kLkomCombEntries, 3, comb_allowed);
    l.set = Add_Stringlist_to_PS(x1 + 10, y1 + 160, 1, 1, 20, 3, 0, &set);
    Fill_Allowed_Entries(l.set, kLkomSetEntries, 3, 7);
    l.main = Add_Stringlist_to_PS(x1 + 10, y1 + 160, 1, 1, 20, 2, 6, &main);
    Fill_Allowed_Entries(l.main, kLkomMainEntries, 2, 3);
    Add_Single_Button_to_PS(x1 + 10, y1 + 220, 1, 20, "Standard", nullptr, 0);
    // The selection area of the load cases.
    Lastauswahl_Area = LASTAUSWAHL_AREA{1, type && type->calc_mode == 2 ? 2 : 1, 0, 0, 14, 0, x1, y1, 0};
    Lastauswahl_Area.column_width = Lastauswahl.lastfall_width + 40;
    const int ax1 = x1 + LASTAUSWAHL_AREA_X1, ay1 = y1 + LASTAUSWAHL_AREA_Y1;
    const int ax2 = x1 + LASTAUSWAHL_AREA_X2, ay2 = y1 + LASTAUSWAHL_AREA_Y2;
    Draw_Funny_Text_to_PS(ax1, ay1 - 6, "Auswahl der am Lastkollektiv beteiligten Lastfälle"_ct, RFONT_NORMAL, BLACK_CI, 0);
    // Fourteen rows fill the view; the slider lies under it.
    Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 0, 5);
    const int area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, 0, 0, 10, 10, Paint_Lastauswahl_Area, nullptr, 1);
    Add_HSlider_to_Scrollable_Area(area, 10, 100, 1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, Lastauswahl_Content_Width(), ay2 - ay1);
    Add_Single_Button_to_PS(x1 + 400, y1 + 16, 1, 30, "abbrechen", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 490, y1 + 16, 1, 31, "Hilfe", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 10, y1 + 254, 1, 32, "Lastkollektiv\nentsprechend der\naktuellen Einstellungen\nerzeugen",
                            nullptr, 0);
    // Needs all six handles, so it comes after the last list has been added.
    Lkom_Availability(l, rule, kind);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    // The last accepted choices, to return to when a disallowed entry is picked.
    int prev_rule = rule, prev_kind = kind, prev_comb = comb;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 30 || code == 32) {
            Nchw_Keep_Sheet_Place(place, x1, y1, x2, y2, dx, dy);
            Undefine_Prop_Sheet();
            if (code == 30) return false;
            break;
        }
        if (code == 31) {
            Helpview("XNCHW_UDEFLKOM");
        } else if (code == 1 || code == 3 || code == 4) {
            // Only the list just used is tested. With rule_allowed 5, picking index 1 gives 5 & 2
            // = 0 and is refused, while index 2 gives 5 & 4 and is accepted.
            const bool allowed = code == 1 ? (rule_allowed & (1 << rule)) != 0
                                 : code == 3 ? (kind_allowed & (1 << kind)) != 0
                                             : (comb_allowed & (1 << comb)) != 0;
            if (allowed) {
                prev_rule = rule;
                prev_kind = kind;
                prev_comb = comb;
            } else {
                Msg_Red_Elements_Not_Allowed(type);
                rule = prev_rule;
                kind = prev_kind;
                comb = prev_comb;
            }
            // Also needed after a refusal, since the restored rule and kind decide which lists are
            // active.
            Lkom_Availability(l, rule, kind);
        } else if (code == 5) {
            // The area's corners were computed for the sheet's original position; dx and dy move
            // them to where it is displayed.
            Drag_Select_Lastauswahl(ax1 + dx, ay1 + dy, ax2 + dx, ay2 + dy);
        } else if (code == 20) {
            // The fallback values are set too, so that a later refusal does not bring back a
            // choice made before the reset. The leading action and the main or secondary choice
            // are not reset.
            rule = prev_rule = Nchw_Rule_Index(k->rule);
            kind = prev_kind = k->kind_default / 2;
            comb = prev_comb = k->combination_default / 2;
            set = 0;
            Lkom_Availability(l, rule, kind);
        }
    }
    k->rule = 1 << rule;
    // Index 0 needs its own case because doubling it would give 0 instead of code 1.
    k->kind = kind == 0 ? 1 : 2 * kind;
    k->combination = comb == 0 ? 1 : 2 * comb;
    k->gamma_set = set;
    // The list index becomes a table position again; with no leading action on offer basis is 0.
    if (rule <= 1)
        k->basis = lead >= 0 && lead < static_cast<int>(leading.size()) ? leading[static_cast<size_t>(lead)] : 0;
    else
        k->basis = main;
    // The old rows can go before the new ones are built, because the builder works from the marks
    // in the selection tables. Clearing pointer and count keeps the collective consistent
    // meanwhile.
    Dbg_Free(__FILE__, __LINE__, "NCHW", k->rows);
    k->rows = nullptr;
    k->n_rows = 0;
    // The builder reads the verification from this global setting, so the former one is put back
    // afterwards; an early return in between would leave the wrong one set.
    NCHW_DATA* previous = Udef_Lkom_Nachweis();
    Set_Udef_Lkom_Nachweis(k->owner);
    int n = 0;
    k->rows = Build_Udef_Lkom_Table(type, &n, k->rule, k->basis, k->kind, k->combination, k->gamma_set);
    k->n_rows = k->rows ? n : 0;
    Set_Udef_Lkom_Nachweis(previous);
    // True means the settings were taken over; the collective may still have no rows.
    return true;
}
