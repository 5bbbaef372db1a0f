/*
 * Runs the property sheet in which the user sets up and starts the generation of load collectives.
 * Edit_LkomGen_Sheet fills a Gen_Sheet, creates the elements of all four pages once and then
 * handles event codes until OK or cancel ends the loop. The elements write into Gen_Sheet through
 * addresses, Show_Page switches between the pages, and Values_To_Generator carries the values into
 * LkomGen_State before the factor page or a run uses them. Run_And_Transfer starts the generator
 * and hands either the collectives or the rule to the verification.
 */
#include "lkomgen_sheet.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "core_charset.h"
#include "lastauswahl.h"
#include "lastauswahl_area.h"
#include "lkom_limits.h"
#include "lkomgen.h"
#include "lkomgen_factor_page.h"
#include "lkomgen_state.h"
#include "lkomgen_windows.h"
#include "lkomgen_work.h"
#include "message_window.h"
#include "module_state.h"
#include "nchw_choice_entries.h"
#include "nchw_globals.h"
#include "nchw_manager_state.h"
#include "nchw_pages.h"
#include "nchw_sheet_place.h"
#include "nchw_tree.h"
#include "prop_sheet_model.h"
#include "ps_lists.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "view_area.h"

namespace {

constexpr int kGenWidth = 516;
constexpr int kGenHeight = 403;
constexpr int kGenOk = 2;
constexpr int kGenCancel = 3;
// The page codes are also the event codes of the register tabs. They must stay consecutive, since
// the code less kPageGeneral is the index into page_elements.
constexpr int kPageGeneral = 1001;
constexpr int kPageGroupings = 1002;
constexpr int kPageWindows = 1003;
constexpr int kPageFactors = 1004;

NCHW_SHEET_PLACE& Gen_Place() { return Module_State<NCHW_SHEET_PLACE>(); }

// The position of an entry is the rule index that is stored in the rule and tested throughout as
// <= 1, == 2 or >= 3, so the order must not change. The same holds for the kinds and combinations
// below.
const char* const kGenRules[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch"};
const char* const kGenKinds[] = {"Tragfähigkeit"_ct, "Gebrauchstauglichkeit"};
const char* const kGenCombs[] = {"selten", "häufig"_ct, "quasiständig"_ct};
const char* const kGenSets[] = {"γ(G) = 1.00 / 1.35"_ct, "γ(G) = 0.90 / 1.10"_ct, "γ(G) = 0.95 / 1.05"_ct};

// Everything the sheet holds while it is open.
struct Gen_Sheet {
    NCHW_DATA* v = nullptr;
    // Null when the sheet is opened for a new rule.
    NCHW_LKOMGEN* rule = nullptr;
    bool editing_rule = false;
    // The rectangle as the sheet was defined, and how far it has been displaced since. Elements
    // are created with the plain rectangle; what is drawn directly on the open sheet needs dx and
    // dy added.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, dx = 0, dy = 0;
    // sheet values
    int nchw = 0, rule_index = 0, kind = 0, comb = 0;
    // In the order of the switches: without imperfections, different imperfections together,
    // imperfections with both signs, leading action unfavourable, main combinations.
    int options[5] = {};
    int page = kPageGeneral;
    // elements
    int l_nchw = 0, l_rule = 0, l_kind = 0, l_comb = 0;
    int boxes[5] = {};
    int area_leading = 0, area_secondary = 0, select_area = 0;
    int ok = 0, cancel = 0, help = 0;
    int factor_area = -1, factor_escape = 0;
    int slider_area = 0;
    // The elements of each page, used to switch a whole page on or off. The factor page's view
    // area is not among them and is switched by a call of its own.
    std::vector<int> page_elements[4];
    // Per load-case row of the factor tables: the factors are the user's own, typed on
    // the page per load case or read so from the rule; the others follow their action.
    std::vector<char> own_case_factors;
};

int Imperfection_Count() { return Lastauswahl.imperf.count; }

// The preset is a single bit, the index its position: 2, 4 and 8 give rules 1, 2 and 3. Anything
// else, a missing type included, gives rule 0.
int Preset_Rule(const NCHW_TYP* t) {
    switch (t ? t->rule_preset : 0) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    default: return 0;
    }
}
int Preset_Kind(const NCHW_TYP* t) { return t && t->kind_preset == 2 ? 1 : 0; }
// The meaning of the result depends on the rule and the kind. For rule 0 with kind 0 it is a
// position among the γ(G) sets, so gamma_g_set 2 gives 1, the set 0.90 / 1.10. Otherwise it is a
// combination, and the preset bits 2 and 4 give positions 1 and 2.
int Preset_Comb(const NCHW_TYP* t, int rule, int kind) {
    if (rule == 0 && kind == 0) return t && t->comb_preset == 1 ? 0 : std::clamp(Nchw_Globals.gamma_g_set - 1, 0, 2);
    if (!t) return 0;
    return t->comb_preset == 2 ? 1 : t->comb_preset == 4 ? 2 : 0;
}

bool Gen_Allows(const NCHW_DATA* v) { return v && Nchw_Type_Allows_Lkom(v->typ); }

void Gen_Message(std::initializer_list<const char*> lines) {
    Init_Message();
    for (const char* line : lines) Fill_Message("%s", line);
    Draw_Message();
}

void Gen_Text(int x, int y, const char* text) {
    pxFgc(BLACK_CI);
    pxText(x, y, text, -1);
}

// ---- page "allgemein" ----

void Fill_Type_Lists(Gen_Sheet& s) {
    const NCHW_TYP* t = s.v ? s.v->typ : nullptr;
    // Without a type the masks allow all four rules and both kinds.
    const int rules = t ? t->rule_allowed : 0xF, kinds = t ? t->kind_allowed : 3;
    Truncate_Stringlist_of_PS(s.l_rule);
    Fill_Allowed_Entries(s.l_rule, kGenRules, 4, rules);
    Truncate_Stringlist_of_PS(s.l_kind);
    Fill_Allowed_Entries(s.l_kind, kGenKinds, 2, kinds);
}

// The combination list: the permanent-action factor sets for DIN 1055-100 with the
// ultimate limit state (only 1.00 / 1.00 for a type whose combination is rare, the
// fatigue case), otherwise the combinations.
void Fill_Comb_List(Gen_Sheet& s) {
    const NCHW_TYP* t = s.v ? s.v->typ : nullptr;
    Truncate_Stringlist_of_PS(s.l_comb);
    if (s.rule_index == 0 && s.kind == 0) {
        if (t && t->comb_preset == 1)
            Fill_Stringlist_of_PS(s.l_comb, "γ(G) = 1.00 / 1.00"_ct, BLACK_CI);
        else
            for (const char* entry : kGenSets) Fill_Stringlist_of_PS(s.l_comb, entry, BLACK_CI);
    } else {
        const int combs = t ? t->comb_allowed : 7;
        Fill_Allowed_Entries(s.l_comb, kGenCombs, 3, combs);
    }
    const int n = static_cast<int>(platform::Stringlist_Entries(s.l_comb).size());
    // The new list may be shorter than the one the position came from: position 2 of the three
    // γ(G) sets becomes 0 when just the 1.00 / 1.00 entry is left. The clamp needs a list with at
    // least one entry.
    s.comb = std::clamp(s.comb, 0, n - 1);
}

// Red marks an entry the type does not allow. It can still be clicked, so General_Event asks here
// after the choice was made. A position outside the list counts as not red.
bool Entry_Red(int list, int position) {
    const auto& entries = platform::Stringlist_Entries(list);
    return position >= 0 && position < static_cast<int>(entries.size()) && entries[static_cast<size_t>(position)].colour == RED_CI;
}

void Draw_General_Page(Gen_Sheet& s) {
    const int x1 = s.x1 + s.dx, y1 = s.y1 + s.dy;
    // Rules 0 and 1 select the actions that may lead, rule 2 those that get secondary
    // combinations. Rule 3 needs neither, so the frame and its text are left out.
    const bool leading = s.rule_index <= 1, secondary = s.rule_index == 2;
    Gen_Text(x1 + 15, y1 + 66, "für den Nachweis"_ct);
    Gen_Text(x1 + 15, y1 + 106, "Überl.-Regel"_ct);
    Gen_Text(x1 + 15, y1 + 146, "Nachweistyp");
    Gen_Text(x1 + 15, y1 + 186, "Kombi-typ");
    if (leading || secondary) {
        Draw_Funny_Area_to_PS(3, x1 + 143, y1 + 52, x1 + 505, y1 + 232, 0);
        Gen_Text(x1 + 153, y1 + 66, leading ? "folgende Einwirkungen können"_ct : "Nebenkombinationen für die nachf."_ct);
        Gen_Text(x1 + 153, y1 + 80, leading ? "führend werden:"_ct : "ausgew. Einwirkungen generieren");
    }
}

// The action area on the first page: right of the lists, inside the frame, above the
// switches; its last 17 pixels are the slider. Seven actions per column fit.
constexpr int kAreaLeft = 148, kAreaTop = 88, kAreaRight = 500, kAreaBottom = 228;
constexpr int kAreaRows = 7;
// Make_Elements asks without the displacement, since the elements are created at the defined
// position; a drag on the open sheet asks with it.
void Action_Area_Rect(const Gen_Sheet& s, bool with_displacement, int* x1, int* y1, int* x2, int* y2) {
    const int ox = s.x1 + (with_displacement ? s.dx : 0);
    const int oy = s.y1 + (with_displacement ? s.dy : 0);
    *x1 = ox + kAreaLeft;
    *y1 = oy + kAreaTop;
    *x2 = ox + kAreaRight;
    *y2 = oy + kAreaBottom;
}

// Lastauswahl_Area holds a shift against its own fixed corner, which is why that corner is
// subtracted. It is set again each time the first page is shown.
void Place_Action_Area(const Gen_Sheet& s) {
    Lastauswahl_Area = LASTAUSWAHL_AREA{0,  0, 3, 1, kAreaRows, 0, s.x1 + s.dx + kAreaLeft - LASTAUSWAHL_AREA_X1,
                                        s.y1 + s.dy + kAreaTop - LASTAUSWAHL_AREA_Y1, 0};
    Lastauswahl_Area.column_width = Lastauswahl.einw_width + 30;
}

// Activity 0 takes an element off the page, while -1 leaves it there without letting it be used.
void General_Activity(Gen_Sheet& s) {
    // On another page the calls below would bring elements of the first page back.
    if (s.page != kPageGeneral) return;
    const int imperfections = Imperfection_Count();
    const bool leading = s.rule_index <= 1, secondary = s.rule_index == 2;
    // An existing rule stays with its verification, so the list is locked while a rule is edited.
    Change_Activity_PS(s.l_nchw, s.editing_rule ? -1 : 1);
    Change_Activity_PS(s.l_rule, 1);
    Change_Activity_PS(s.l_kind, leading ? 1 : -1);
    // Rule 0 uses the list for both kinds, as γ(G) sets or as combinations. Rule 1 uses it for
    // serviceability alone.
    Change_Activity_PS(s.l_comb, s.rule_index == 0 || (s.rule_index == 1 && s.kind == 1) ? 1 : -1);
    Change_Activity_PS(s.boxes[0], imperfections >= 1 ? 1 : -1);
    // Letting different imperfections act together takes at least two of them.
    Change_Activity_PS(s.boxes[1], imperfections >= 2 ? 1 : -1);
    Change_Activity_PS(s.boxes[2], imperfections >= 1 ? 1 : -1);
    // Boxes 3 and 4 lie at the same place, so at most one of them may be active: box 3 for rules 0
    // and 1, box 4 for rule 2.
    Change_Activity_PS(s.boxes[3], leading ? 1 : 0);
    Change_Activity_PS(s.boxes[4], secondary ? 1 : 0);
    Change_Activity_PS(s.area_leading, leading ? 1 : 0);
    Change_Activity_PS(s.area_secondary, secondary ? 1 : 0);
    Change_Activity_PS(s.select_area, leading || secondary ? 1 : 0);
}

// The sheet's values into the generator.
void Values_To_Generator(const Gen_Sheet& s) {
    LKOMGEN_STATE& g = LkomGen_State;
    g.nchw_index = s.nchw;
    g.rule_index = s.rule_index;
    g.kind_index = s.kind;
    g.combination_index = s.comb;
    g.opt_without_imperf = s.options[0];
    g.opt_diff_imperf = s.options[1];
    g.opt_imperf_pm = s.options[2];
    g.opt_leading_unfav = s.options[3];
    g.opt_main_comb = s.options[4];
    if (s.v && s.v->typ) g.calc_mode = s.v->typ->calc_mode;
}

// ---- pages ----

void Show_Page(Gen_Sheet& s, int page) {
    for (int p = 0; p < 4; ++p)
        for (int e : s.page_elements[p]) Change_Activity_PS(e, 0);
    if (s.factor_area >= 0) Set_Scrollable_View_Area_Activity(s.factor_area, 0);
    s.page = page;
    const int x1 = s.x1 + s.dx, y1 = s.y1 + s.dy;
    Clear_Sheet_Rect(x1 + 6, y1 + 50, x1 + kGenWidth - 7, y1 + 350);
    for (int e : s.page_elements[page - kPageGeneral]) Change_Activity_PS(e, 1);
    switch (page) {
    case kPageGeneral:
        Draw_General_Page(s);
        Place_Action_Area(s);
        // Has to follow the loop that set all elements of the page to 1, as it takes back those
        // that do not suit the rule or the imperfections.
        General_Activity(s);
        break;
    case kPageGroupings:
        Gen_Text(x1 + 15, y1 + 72, "unabhängig, einzeln"_ct);
        Gen_Text(x1 + 185, y1 + 72, "treten gleichwirkend nur gemeinsam auf");
        Gen_Text(x1 + 15, y1 + 300, "Drag and Drop");
        break;
    case kPageWindows:
        Rebuild_Window_Lists();
        Gen_Text(x1 + 15, y1 + 72, "günstig und ungünstig"_ct);
        Gen_Text(x1 + 180, y1 + 72, "... immer ungünstig"_ct);
        Gen_Text(x1 + 345, y1 + 72, "... immer günstig"_ct);
        Gen_Text(x1 + 15, y1 + 300, "Verschieben Sie die Lastfälle von Fenster zu Fenster (Drag and Drop)"_ct);
        break;
    case kPageFactors:
        // Draw_Factor_Page reads the verification, the rule and the kind from the generator, so
        // the sheet's values must be there first. Standard factors are computed anew, as these
        // choices may have changed since the last visit.
        Values_To_Generator(s);
        if (LkomGen_State.standard_factors == 1) Compute_Standard_LkomGen_Factors();
        Set_Scrollable_View_Area_Activity(s.factor_area, 1);
        Draw_Factor_Page(s.factor_area);
        break;
    default:
        break;
    }
    // Repaint the page's windows with their lists as they stand now.
    for (int e : s.page_elements[page - kPageGeneral]) {
        const platform::Element* el = platform::Find_Element(e);
        if (el && el->kind == platform::Element_Kind::Scroll_Area) platform::Paint_Scroll_Area(e);
    }
}

int Add_Window(Gen_Sheet& s, int id, int x, int y, int code, std::vector<int>& page) {
    // The window's view; its slider follows on the right within the window's width.
    const int right = x + LKOM_WINDOW_WIDTH - 1 - SVA_SLIDER_WIDTH;
    // The window's id travels as the pointer argument, so one paint function can serve all the
    // windows.
    const int area = Add_Scrollable_Area_to_PS(x, y, right, y + LKOM_WINDOW_HEIGHT - 1, 0, 0, 1, LKOM_WINDOW_LINE,
                                               Paint_Window_Area, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)), 0);
    const int slider = Add_VSlider_to_Scrollable_Area(area, LKOM_WINDOW_LINE, 5 * LKOM_WINDOW_LINE, 0, 0);
    const LKOM_LIST* list = Window_List(id);
    // The scrolled height is made for the list's full capacity, so moving entries between windows
    // needs no resizing. A missing list leaves just the 20 pixels of margin.
    Resize_Origin_of_Scrollable_Area_PS(area, right - x + 1, (list ? list->capacity : 0) * LKOM_WINDOW_LINE + 20);
    // Lies over the view and reports a press there under the window's event code, from which the
    // main loop finds the window to drag from. The slider beside it is left uncovered.
    const int escape = Add_Escape_Area_to_PS(x, y, right, y + LKOM_WINDOW_HEIGHT - 1, 0, code);
    Change_Activity_PS(escape, 0);
    Place_Window_List(id, x, y, right, y + LKOM_WINDOW_HEIGHT - 1, area);
    page.insert(page.end(), {area, slider, escape});
    (void)s;
    return area;
}

// The slider of the grouping pair: a strip whose scroll position is the slider's
// position 0..4000, with the marks "1-2" .. "8-9" under it.
void Paint_Grouping_Slider(int, int scroll_x, int, int x1, int y1, int x2, int y2, void*) {
    Clear_Sheet_Rect(x1, y1, x2, y2);
    pxFgc(BLACK_CI);
    for (int m = 0; m < 8; ++m) {
        char mark[8];
        std::snprintf(mark, sizeof mark, "%d-%d", m + 1, m + 2);
        pxText(x1 + 4 + (x2 - x1 - 30) * m / 7, y1 + 12, mark, -1);
    }
    // The slider has no event code of its own in the main loop: its new position is passed on when
    // the strip is repainted.
    Grouping_Slider_Changed(scroll_x);
}

// Creates the elements of all four pages before the sheet is activated. At the end those of the
// last three pages are switched off, as the sheet opens on the first.
void Make_Elements(Gen_Sheet& s) {
    const int x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
    const int reg = Add_Register_to_PS(x1 + 5, y1 + 25, x2 - 5, y2 - 50, y1 + 45);
    struct Tab {
        int left, right, page;
        const char* title;
    };
    const Tab tabs[] = {{8, 90, kPageGeneral, "allgemein"},
                        {92, 240, kPageGroupings, "Lastfallgruppierungen"},
                        {242, 400, kPageWindows, "Die Lastfälle wirken ..."_ct},
                        {402, 508, kPageFactors, "Faktorisierung"}};
    for (const Tab& t : tabs) {
        Add_Member_to_Register(reg, x1 + t.left, x1 + t.right, t.page, 1);
        Draw_Funny_Text_to_PS(x1 + t.left + 10, y1 + 39, t.title, RFONT_NORMAL, BLACK_CI, 0);
    }
    // allgemein
    std::vector<int>& general = s.page_elements[0];
    s.l_nchw = Add_Stringlist_to_PS(x1 + 15, y1 + 72, 1, 1, 13, 8, 101, &s.nchw);
    // A verification that allows no collective is listed in red instead of being left out, so that
    // a position in the list still serves as the index for Get_Nachweis_by_Index.
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        char text[80];
        std::snprintf(text, sizeof text, "%d: %s", v->number, Trim_Copy(v->name));
        Fill_Stringlist_of_PS(s.l_nchw, text, Gen_Allows(v) ? BLACK_CI : RED_CI);
    }
    s.l_rule = Add_Stringlist_to_PS(x1 + 15, y1 + 112, 1, 1, 13, 4, 102, &s.rule_index);
    s.l_kind = Add_Stringlist_to_PS(x1 + 15, y1 + 152, 1, 1, 13, 2, 103, &s.kind);
    s.l_comb = Add_Stringlist_to_PS(x1 + 15, y1 + 192, 1, 1, 13, 3, 104, &s.comb);
    // Needs the lists created just above. The combinations come second because their entries
    // depend on the rule and the kind.
    Fill_Type_Lists(s);
    Fill_Comb_List(s);
    s.boxes[0] = Add_Logical_Button_to_PS(x1 + 15, y1 + 242, "Lastkollektive auch ohne\nImperfektionen generieren",
                                          &s.options[0], 111);
    s.boxes[1] = Add_Logical_Button_to_PS(x1 + 15, y1 + 278, "unterschiedliche Imperfektionen\nkönnen auch gleichzeitig wirken"_ct,
                                          &s.options[1], 112);
    s.boxes[2] = Add_Logical_Button_to_PS(x1 + 15, y1 + 314, "Imperfektionen (+/-) ansetzen", &s.options[2], 113);
    s.boxes[3] = Add_Logical_Button_to_PS(x1 + 250, y1 + 242,
                                          "mindestens ein Lastfall der führenden\nEinwirkungen muß ungünstig wirken"_ct,
                                          &s.options[3], 114);
    s.boxes[4] = Add_Logical_Button_to_PS(x1 + 250, y1 + 242, "Hauptkombinationen generieren", &s.options[4], 115);
    int ax1, ay1, ax2, ay2;
    Action_Area_Rect(s, false, &ax1, &ay1, &ax2, &ay2);
    // Two areas on the same rectangle, one for leading and one for secondary actions.
    // General_Activity switches on the one that fits the rule. Both end 17 pixels early to leave
    // the slider free.
    s.area_leading = Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2 - 17, 0, 120);
    s.area_secondary = Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2 - 17, 0, 121);
    s.select_area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2 - 17, 0, 0, 10, 10, Paint_Lastauswahl_Area, nullptr, 0);
    const int slider = Add_HSlider_to_Scrollable_Area(s.select_area, 10, 100, 0, 0);
    general.insert(general.end(), {s.l_nchw, s.l_rule, s.l_kind, s.l_comb, s.boxes[0], s.boxes[1], s.boxes[2],
                                   s.boxes[3], s.boxes[4], s.area_leading, s.area_secondary, s.select_area, slider});
    // Lastfallgruppierungen
    std::vector<int>& groupings = s.page_elements[1];
    Add_Window(s, 31, x1 + 15, y1 + 80, 301, groupings);
    Add_Window(s, 32, x1 + 185, y1 + 80, 302, groupings);
    Add_Window(s, 33, x1 + 345, y1 + 80, 303, groupings);
    s.slider_area = Add_Scrollable_Area_to_PS(x1 + 185, y1 + 280, x1 + 495, y1 + 297, 0, 0, 50, 50, Paint_Grouping_Slider,
                                              nullptr, 0);
    const int pair = Add_HSlider_to_Scrollable_Area(s.slider_area, 50, 500, 0, 0);
    // The origin is wider than the strip by the slider's maximum, which gives the scroll position
    // that range.
    Resize_Origin_of_Scrollable_Area_PS(s.slider_area, 310 + LKOM_GROUPING_SLIDER_MAX, 17);
    groupings.insert(groupings.end(), {s.slider_area, pair});
    // Die Lastfälle wirken ...
    std::vector<int>& windows = s.page_elements[2];
    Add_Window(s, 21, x1 + 15, y1 + 80, 201, windows);
    Add_Window(s, 22, x1 + 180, y1 + 80, 202, windows);
    Add_Window(s, 23, x1 + 345, y1 + 80, 203, windows);
    // Faktorisierung
    s.factor_area = Create_Scrollable_View_Area(x1 + 10, y1 + 52, x1 + 506, y1 + 346, 0, 1);
    Set_Scrollable_View_Area_Activity(s.factor_area, 0);
    // Reports events on the factor page as code 401, on which Factor_Event hands them to the view
    // area. It ends 17 pixels before the area's right edge.
    s.factor_escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 52, x1 + 489, y1 + 346, 0, 401);
    Change_Activity_PS(s.factor_escape, 0);
    s.page_elements[3].push_back(s.factor_escape);
    for (int p = 1; p < 4; ++p)
        for (int e : s.page_elements[p]) Change_Activity_PS(e, 0);
    s.cancel = Add_Single_Button_to_PS(x1 + 10, y2 - 46, 1, kGenCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    s.help = Add_Help_to_PS((x1 + x2) / 2 - 15, y2 - 46, 1, 0, nullptr, "LKOM_GENERATION");
    s.ok = Add_Single_Button_to_PS(x2 - 45, y2 - 46, 1, kGenOk, nullptr, SYMBOLIC_OK_RASTER, 0);
}

// ---- events ----

void Type_Presets(Gen_Sheet& s) {
    const NCHW_TYP* t = s.v ? s.v->typ : nullptr;
    s.rule_index = Preset_Rule(t);
    s.kind = Preset_Kind(t);
    s.comb = Preset_Comb(t, s.rule_index, s.kind);
}

// The lists have already written the new choice into the sheet when the event arrives, so a choice
// that is not allowed has to be taken back here. previous_nchw is the position held before the
// event.
void General_Event(Gen_Sheet& s, int code, int previous_nchw) {
    const NCHW_TYP* t = s.v ? s.v->typ : nullptr;
    switch (code) {
    case 101: {
        NCHW_DATA* chosen = Get_Nachweis_by_Index(s.nchw);
        if (!Gen_Allows(chosen)) {
            Gen_Message({"Dem soeben ausgewählten Nachweis"_ct, "kann im aktuellen Rechenmodus",
                         "kein Lastkollektiv zugeordnet werden!"});
            // Only the list position changed so far. With it restored, s.v and the position name
            // the same verification again.
            s.nchw = previous_nchw;
            return;
        }
        s.v = chosen;
        // A new verification brings its type's presets, and the lists are then rebuilt for that
        // type. The combination list goes last, since it reads the rule and the kind and limits
        // the position.
        Type_Presets(s);
        Fill_Type_Lists(s);
        Fill_Comb_List(s);
        break;
    }
    case 102:
        if (Entry_Red(s.l_rule, s.rule_index)) {
            Msg_Red_Elements_Not_Allowed(t);
            s.rule_index = Preset_Rule(t);
        }
        // The old position may mean something else under the new rule: a γ(G) set under one, a
        // combination under the other. It therefore starts again from the preset.
        s.comb = Preset_Comb(t, s.rule_index, s.kind);
        Fill_Comb_List(s);
        break;
    case 103:
        if (Entry_Red(s.l_kind, s.kind)) {
            Msg_Red_Elements_Not_Allowed(t);
            s.kind = Preset_Kind(t);
        }
        s.comb = Preset_Comb(t, s.rule_index, s.kind);
        Fill_Comb_List(s);
        break;
    case 104:
        if (Entry_Red(s.l_comb, s.comb)) {
            Msg_Red_Elements_Not_Allowed(t);
            s.comb = Preset_Comb(t, s.rule_index, s.kind);
        }
        // The combination changes nothing else on the page. A new verification, rule or kind
        // instead falls through to the redraw at the end.
        return;
    case 120:
    case 121: {
        int ax1, ay1, ax2, ay2;
        Action_Area_Rect(s, true, &ax1, &ay1, &ax2, &ay2);
        Drag_Select_Lastauswahl(ax1, ay1, ax2, ay2 - 17);
        return;
    }
    // The switches, codes 111 to 115, end here: their values already stand in options and nothing
    // on the page depends on them.
    default:
        return;
    }
    Show_Page(s, kPageGeneral);
}

// Load-case rows whose factors the user typed on the page per load case become his own.
void Note_Own_Case_Factors(Gen_Sheet& s, const std::vector<LKOM_FACTOR_WORK>& before) {
    const LKOMGEN_STATE& g = LkomGen_State;
    s.own_case_factors.resize(static_cast<size_t>(std::max(g.n_case_work, 0)), 0);
    for (int i = 0; i < g.n_case_work && i < static_cast<int>(before.size()); ++i) {
        const LKOM_FACTOR_WORK& a = before[static_cast<size_t>(i)];
        const LKOM_FACTOR_WORK& b = g.case_work[i];
        if (a.psi_dom != b.psi_dom || a.psi_sub != b.psi_sub || a.gamma_sup != b.gamma_sup || a.gamma_inf != b.gamma_inf)
            s.own_case_factors[static_cast<size_t>(i)] = 1;
    }
}

// After an event of the factor page: a change back to standard factors is asked first,
// a change of the situation recomputes the standard factors. User factors turned from
// per action to per load case start from the actions' factors as the page shows them
// (the user's, typed per action a moment before), but where the user set a load case's
// own; they started from the standard factors computed before.
void Factor_Event(Gen_Sheet& s) {
    LKOMGEN_STATE& g = LkomGen_State;
    // Taken before the event is handled, because the page's elements write straight into the
    // generator's state and the old values would be gone afterwards.
    const int standard = g.standard_factors, situation = g.situation, basis = g.factor_by_action;
    const std::vector<LKOM_FACTOR_WORK> cases(g.case_work, g.case_work + std::max(g.n_case_work, 0));
    Handle_Scrollable_View_Area_Event(s.factor_area);
    // The rows can have been edited by the user only if the page showed user-defined factors per
    // load case before the event.
    if (standard != 1 && basis != 1) Note_Own_Case_Factors(s, cases);
    if (g.standard_factors == 1 && standard != 1) {
        Init_Message();
        Fill_Message("%s", "Faktoren auf \"standard\" zurücksetzen?"_ct);
        if (Answer_is_Yes(1)) {
            // Standard factors start again from the first situation, and the marks go, since no
            // load case has typed factors any more.
            g.situation = 0;
            Compute_Standard_LkomGen_Factors();
            s.own_case_factors.assign(s.own_case_factors.size(), 0);
        } else {
            // The answer was no: only the toggle had changed so far, so restoring it brings back
            // the user's factors untouched.
            g.standard_factors = standard;
        }
    } else if (g.standard_factors == 1 && g.situation != situation) {
        Compute_Standard_LkomGen_Factors();
    } else if (g.standard_factors != 1 && basis == 1 && g.factor_by_action != 1) {
        for (int i = 0; i < g.n_case_work; ++i)
            if (i >= static_cast<int>(s.own_case_factors.size()) || !s.own_case_factors[static_cast<size_t>(i)])
                Case_Factors_From_Action(i);
    }
    Draw_Factor_Page(s.factor_area);
}

// Moves the run's collectives into the verification and numbers all its collectives
// from 1 in list order.
void Take_Generated(NCHW_DATA* v) {
    while (NCHW_LKOM* k = Lkom_Holding.lkom_first) {
        // The successor must be read before next is cleared for the new place at the end of the
        // list.
        Lkom_Holding.lkom_first = k->next;
        k->prev = v->lkom_last;
        k->next = nullptr;
        if (v->lkom_last) v->lkom_last->next = k;
        else v->lkom_first = k;
        v->lkom_last = k;
        k->owner = v;
        ++v->n_lkom;
    }
    Lkom_Holding.lkom_last = nullptr;
    Lkom_Holding.n_lkom = 0;
    int number = 0;
    for (NCHW_LKOM* k = v->lkom_first; k; k = k->next) {
        k->number = ++number;
        k->owner = v;
    }
}

// The loop ends because Free_Lkom takes the collective out of the verification's list; it relies
// on lkom_first moving on.
void Free_Collectives(NCHW_DATA* v) {
    while (v->lkom_first) Free_Lkom(v->lkom_first);
}

// OK: the run and the transfer dialog; true when the sheet closes.
bool Run_And_Transfer(Gen_Sheet& s) {
    Values_To_Generator(s);
    const bool has_collectives = s.v->lkom_first != nullptr;
    // The rule or the verification may have changed since the factor page was last shown, or that
    // page was never opened, so the standard factors are brought up to date for the run.
    if (LkomGen_State.standard_factors == 1) Compute_Standard_LkomGen_Factors();
    Rebuild_Window_Lists();
    LkomGen_State.progress_x = s.x1 + s.dx + 20;
    LkomGen_State.progress_y = s.y1 + s.dy + 385;
    // The buttons are locked while the generator runs and released before the dialog, which may
    // return to the open sheet.
    for (int e : {s.ok, s.cancel, s.help}) Change_Activity_PS(e, -1);
    Generate_Lkoms_Keep_Selection();
    for (int e : {s.ok, s.cancel, s.help}) Change_Activity_PS(e, 1);
    LkomGen_State.progress_x = -1;
    int choice = 0, keep = 1;
    if (!LkomGen_Transfer_Dialog(LkomGen_State.N_GENERATED_LKOMS_EXIST, s.editing_rule, has_collectives, &choice, &keep))
        return false;
    Undefine_Prop_Sheet();
    NCHW_DATA* v = s.v;
    // Choice 0 takes the generated collectives; otherwise they are discarded and the rule itself
    // is stored.
    if (choice == 0) {
        if (!keep) Free_Collectives(v);
        if (Lkom_Holding.lkom_first) {
            // The collectives take the place of the rule they came from. If the run produced none,
            // the rule stays.
            if (s.editing_rule && s.rule) Free_LkomGen(s.rule);
            Take_Generated(v);
        } else {
            Reset_Generated_Lkoms();
        }
        Free_Window_Lists();
        Set_Current_Nachweis(v);
        Build_Nchw_Tree(0);
        Edit_Nachweis_Page(v);
    } else {
        if (!keep) Free_Collectives(v);
        Reset_Generated_Lkoms();
        // Passing the edited rule updates it, while null asks for a new one. Should no rule come
        // back, the verification's page is opened instead.
        NCHW_LKOMGEN* rule = Store_LkomGen_State(v, s.editing_rule ? s.rule : nullptr);
        Free_Window_Lists();
        if (rule) {
            Set_Current_LkomGen(rule);
            Build_Nchw_Tree(0);
            Edit_LkomGen_Page(rule);
        } else {
            Set_Current_Nachweis(v);
            Build_Nchw_Tree(0);
            Edit_Nachweis_Page(v);
        }
    }
    return true;
}

// The verification the sheet works for when it opens for a new rule.
NCHW_DATA* Choose_Nachweis() {
    NCHW_DATA* v = Nchw_Current.nachweis;
    if (!v && Nchw_Current.extr) v = Nchw_Current.extr->owner;
    if (!v && Nchw_Current.lkom) v = Nchw_Current.lkom->owner;
    if (!v) v = Nchw_Liste.first;
    if (!Gen_Allows(v))
        for (v = Nchw_Liste.first; v && !Gen_Allows(v); v = v->next) {
        }
    return v;
}

} // namespace

// The steps build on one another: the window lists and the type's presets come first, then a
// stored rule overwrites them, and only then are the elements created, which show these values.
void Edit_LkomGen_Sheet(NCHW_LKOMGEN* rule) {
    Gen_Sheet s;
    s.rule = rule;
    s.v = rule ? rule->owner : Choose_Nachweis();
    if (!s.v) {
        Gen_Message({"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                     "Lastkollektiv zugeordnet werden kann."});
        return;
    }
    s.nchw = Nachweis_Index(s.v);
    LkomGen_State.nchw_index = s.nchw;
    Init_Window_Lists();
    for (int i = 0; i < Lastauswahl.einw.count; ++i) {
        SEL_EINW& a = Lastauswahl.einw.entries[i];
        a.selected = a.code == 2 || a.code == 4 ? 1 : 0;
    }
    const NCHW_TYP* t = s.v->typ;
    Type_Presets(s);
    const LKOM_OPTIONS& d = Lkom_Option_Defaults;
    // Without any imperfection, collectives without imperfections are the only ones possible, so
    // the option starts switched on.
    s.options[0] = Imperfection_Count() == 0 ? 1 : d.opt_without_imperf;
    s.options[1] = d.opt_diff_imperf;
    s.options[2] = d.opt_imperf_pm;
    // The two types differ from the general default only for a new rule; an edited rule brings its
    // own setting below.
    s.options[3] = !rule && t && (t->id == 121 || t->id == 125) ? 0 : d.opt_leading_unfav;
    s.options[4] = d.opt_main_comb;
    if (rule) {
        s.editing_rule = true;
        s.rule_index = rule->rule_index;
        s.kind = rule->kind_index;
        s.comb = rule->combination_index;
        s.options[0] = rule->opt_without_imperf;
        s.options[1] = rule->opt_diff_imperf;
        s.options[2] = rule->opt_imperf_pm;
        s.options[3] = rule->opt_leading_unfav;
        s.options[4] = rule->opt_main_comb;
        Load_LkomGen_State(rule);
        Apply_LkomGen_Factors(rule);
    } else {
        LkomGen_State.standard_factors = 1;
        LkomGen_State.situation = 0;
    }
    // A rule with user-defined factors per load case counts all its rows as the user's own, so a
    // later change of basis does not overwrite them with the actions' factors.
    const bool per_case = rule && rule->standard_factors != 1 && rule->factor_mode != 1;
    s.own_case_factors.assign(static_cast<size_t>(std::max(LkomGen_State.n_case_work, 0)), per_case ? 1 : 0);
    NCHW_SHEET_PLACE& place = Gen_Place();
    Nchw_Sheet_Rect(place, kGenWidth, kGenHeight, &s.x1, &s.y1, &s.x2, &s.y2);
    Define_Prop_Sheet(s.x1, s.y1, s.x2, s.y2, 1, 0, "Generierung von Lastkollektiven", 40, 1);
    // Closing the window thus takes the same way out as the cancel button.
    Set_Windows_Break_Button(kGenCancel);
    Make_Elements(s);
    // Read after the elements were created and before the first page is drawn, because the texts
    // are placed with dx and dy.
    Prop_Sheet_Displacement(&s.dx, &s.dy);
    Activate_Prop_Sheet();
    Show_Page(s, kPageGeneral);
    for (;;) {
        // Must be noted before waiting, as the list overwrites s.nchw before Edit_Prop_Sheet
        // returns.
        const int previous_nchw = s.nchw;
        const int code = Edit_Prop_Sheet();
        if (code == kGenCancel) {
            Nchw_Keep_Sheet_Place(place, s.x1, s.y1, s.x2, s.y2, s.dx, s.dy);
            Undefine_Prop_Sheet();
            // Collectives from a run whose transfer was not completed may still be held;
            // cancelling discards them.
            Reset_Generated_Lkoms();
            Free_Window_Lists();
            break;
        }
        if (code == kGenOk) {
            const int x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2, dx = s.dx, dy = s.dy;
            if (Run_And_Transfer(s)) {
                Nchw_Keep_Sheet_Place(place, x1, y1, x2, y2, dx, dy);
                break;
            }
            // The transfer was not carried out, so the sheet stays open with its values for
            // another try.
            continue;
        }
        if (code >= kPageGeneral && code <= kPageFactors) {
            // The first page's values are passed on when it is left, since the other pages work
            // with the generator's state.
            if (s.page == kPageGeneral || code == kPageFactors) Values_To_Generator(s);
            Show_Page(s, code);
        } else if (code >= 101 && code <= 121) {
            General_Event(s, code, previous_nchw);
        } else if (code >= 201 && code <= 203) {
            // Event codes map to window ids: 201 to 203 give windows 21 to 23, and 301 to 303
            // below give 31 to 33.
            Drag_Window_Entry(21 + code - 201);
        } else if (code >= 301 && code <= 303) {
            Drag_Window_Entry(31 + code - 301);
        } else if (code == 401) {
            Factor_Event(s);
        }
    }
    // The view area was created apart from the sheet's own elements and is released here for both
    // ways out of the loop.
    if (s.factor_area >= 0) Free_Scrollable_View_Area(s.factor_area);
    Forget_Window_Places();
}
