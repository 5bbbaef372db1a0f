// The page of an extremisation rule: number and name, whether the rule is a standard
// rule (computed by the library) or user-defined, and its table of factors per action
// or load case.
#include <cstdio>
#include <vector>

#include "core_charset.h"
#include "nchw_globals.h"
#include "nchw_manager_state.h"
#include "nchw_pages.h"
#include "nchw_tree.h"
#include "nchw_typ_texts.h"
#include "nchw_update.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

namespace {

// The table is 20 pixels high per row, so 9 rows make it 180 pixels.
constexpr int kExtrTableRows = 9;
// The heads and the strike-out lines are placed by these edges; the first one, 10, is also the
// left edge of the table, so moving the table means changing both.
constexpr int kExtrColumnX[5] = {10, 60, 120, 180, 240};  // left edges of the columns in the page

// The head of a factor column: the symbol and, one pixel lower, its index.
void Extr_Head(int x, int y, const char* symbol, const char* index) {
    pxText(x, y, symbol, -1);
    pxText(x + 8, y + 4, index, -1);
}

// Null means that the rule is not an automatic one; Edit_Extr_Table_Sheet then offers the radio
// buttons instead of a caption.
const char* Situation_Caption(int situation) {
    switch (situation) {
    case 1: return "automatisch, ständig und vorübergehend"_ct;
    case 2: return "automatisch, außergewöhnlich"_ct;
    case 4: return "automatisch, Norddeutsche Tiefebene";
    case 8: return "automatisch, Erdbeben";
    default: return nullptr;
    }
}

// The radio "standard" is not offered where the automatic rules stand for the standard.
bool Auto_Rules_Replace_Standard(const NCHW_TYP* t) {
    // All conditions must hold: the settings bit, a type that allows the ultimate kind alone and
    // the Eurocode rule alone, linear calculation among its modes, none of the four excepted type
    // numbers, and automatic rules switched on. A type with kind_allowed 3 therefore keeps the
    // radio "standard", and so does a rule without a type.
    return (Nchw_Globals.settings_word & 0x20) && t && t->kind_allowed == 1 && t->rule_allowed == 2 &&
           (t->calc_mode & 1) && t->id != 224 && t->id != 43 && t->id != 81 && t->id != 82 &&
           Nchw_Globals.auto_extr != 0;
}

} // namespace

// The fields are bound to the page's own variables, not to a rule; Edit_Extr_Table_Sheet copies
// the rule's values into them. Both radio buttons share extr_standard with the values 1 and 2, the
// same codes as in the rule. Everything starts with activity 0 until a rule is shown.
void Create_Extr_Page_Elements(int x, int y) {
    NCHW_PAGES& p = Nchw_Pages();
    const int px = x + NCHW_PAGE_X1, py = y + NCHW_PAGE_Y1;
    p.e_extr_number = Add_Float_to_PS(px + 10, py + 28, 5, "%4.0f", &p.extr_number, 25);
    p.e_extr_name = Add_Text_to_PS(px + 60, py + 28, NCHW_RULE_NAME_LEN, NCHW_RULE_NAME_LEN, p.extr_name, 26);
    Set_Text_Field_Holds_Name(p.e_extr_name);
    p.e_standard = Add_Alternativ_Button_to_PS(px + 50, py + 120, RADIO_BUTTON_LAYOUT, "standard", 1, &p.extr_standard, 27);
    p.e_user = Add_Alternativ_Button_to_PS(px + 140, py + 120, RADIO_BUTTON_LAYOUT, "benutzerdefiniert", 2,
                                           &p.extr_standard, 28);
    p.e_more = Add_Single_Button_to_PS(px + 296, py + 114, 1, 29, nullptr, SYMBOLIC_MORE_RASTER, 0);
    p.e_extr_table = Add_Tabel_to_PS(px + 10, py + 160, px + 326, py + 160 + 20 * kExtrTableRows, 30);
    Add_Doub_Column_to_Tabel(p.e_extr_table, "", 5, "%3.0f");
    for (int c = 0; c < 4; ++c) Add_Doub_Column_to_Tabel(p.e_extr_table, "", 6, "%4.2f");
    for (int e : {p.e_extr_number, p.e_extr_name, p.e_standard, p.e_user, p.e_more, p.e_extr_table}) Nchw_Page_Activity(e, 0);
}

void Hide_Extr_Page() {
    NCHW_PAGES& p = Nchw_Pages();
    if (p.created) {
        for (int e : {p.e_extr_number, p.e_extr_name, p.e_standard, p.e_user, p.e_more, p.e_extr_table}) Nchw_Page_Activity(e, 0);
        Clear_Sheet_Rect(Nchw_Page_Left(), Nchw_Page_Top(), Nchw_Page_Left() + NCHW_PAGE_X2 - NCHW_PAGE_X1,
                         Nchw_Page_Top() + NCHW_PAGE_Y2 - NCHW_PAGE_Y1);
    }
    // Cleared even if the elements were never created; from here on the redraw and user-element
    // hooks do nothing until a rule is shown again.
    p.page_extr = nullptr;
}

void Fill_Extr_Page_Table(const NCHW_EXTR* e) {
    const NCHW_PAGES& p = Nchw_Pages();
    if (!p.created || !e) return;
    // Emptied before the check for rows, so that a rule without rows shows an empty table and not
    // the rows of the rule before it.
    Destroy_Tabel_Contents(p.e_extr_table);
    if (e->n_rows <= 0 || !e->rows) return;
    // One buffer serves all five columns in turn. The number is an int and is converted in a loop
    // of its own, since the helper takes only members of type double.
    std::vector<double> column(static_cast<size_t>(e->n_rows));
    auto fill = [&](int c, double NCHW_EXTR_ROW::*field) {
        for (int i = 0; i < e->n_rows; ++i) column[static_cast<size_t>(i)] = e->rows[i].*field;
        Fill_Doub_Column_of_Tabel(p.e_extr_table, c, column.data(), e->n_rows);
    };
    for (int i = 0; i < e->n_rows; ++i) column[static_cast<size_t>(i)] = e->rows[i].number;
    Fill_Doub_Column_of_Tabel(p.e_extr_table, 0, column.data(), e->n_rows);
    fill(1, &NCHW_EXTR_ROW::psi_dom);
    fill(2, &NCHW_EXTR_ROW::psi_sub);
    fill(3, &NCHW_EXTR_ROW::gamma_sup);
    fill(4, &NCHW_EXTR_ROW::gamma_inf);
}

int Edit_Extr_Table_Sheet(NCHW_EXTR* e) {
    NCHW_PAGES& p = Nchw_Pages();
    NCHW_MANAGER_STATE& m = Nchw_Manager();
    if (!e) return m.return_code;
    Set_Current_Extr(e);
    m.forbid_delete = 0;
    // Without page elements the rule still becomes the current one, and its situation is cleared
    // if automatic rules are off, just as on the drawn page.
    if (!p.created) {
        if (Nchw_Globals.auto_extr == 0) e->situation = 0;
        return m.return_code;
    }
    Hide_Nchw_Page();
    Hide_Lkom_Page();
    Hide_LkomGen_Page();
    // The bound variables are set before the elements are activated further down, so that these
    // appear with the values of this rule.
    p.extr_number = e->number;
    Copy_String_Bounded(p.extr_name, e->name, sizeof p.extr_name);
    p.extr_standard = e->standard;
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    const int px = Nchw_Page_Left(), py = Nchw_Page_Top();
    Clear_Sheet_Rect(px, py, px + 336, py + 351);
    pxView(px, py, px + 336, py + 351);
    Draw_Funny_Area_to_PS(3, px, py, px + 336, py + 351, 0);
    pxFgc(BLACK_CI);
    pxText(px + 10, py + 18, "Extremierungsvorschrift   (Nummer und Bezeichnung)", -1);
    // The first word is drawn again one pixel to the right, which makes it look bold while the
    // bracketed part stays normal.
    pxText(px + 11, py + 18, "Extremierungsvorschrift", -1);
    pxText(px + 10, py + 66, "zum Nachweis:", -1);
    if (e->owner) Draw_Bold_Text(px + 106, py + 66, Trim_Copy(e->owner->name));
    Draw_Funny_Line_to_PS(2, px + 5, py + 74, px + 331, py + 74);
    pxText(px + 10, py + 92, "Überlagerungsregel:"_ct, -1);
    Draw_Bold_Text(px + 150, py + 92, Nchw_Rule_Name(e->rule));
    pxText(px + 10, py + 108, "formuliert auf der Basis von", -1);
    Draw_Bold_Text(px + 200, py + 108, e->basis == 1 ? "Lastfällen"_ct : "Einwirkungen");
    pxText(px + 10, py + 126, "Typ:", -1);
    // Column heads.
    const int hy = py + 152;
    pxText(px + kExtrColumnX[0] + 4, hy, e->basis == 1 ? "Lf." : "Einw.", -1);
    // Characteristic rules have no combination factors on this page: the two psi heads are left
    // out here and their columns are switched off and struck through below.
    if (e->rule != NCHW_RULE_CHARACTERISTIC) {
        const bool steel = e->rule == NCHW_RULE_DIN18800;
        Extr_Head(px + kExtrColumnX[1] + 14, hy, CT_BYTE_PSI_AS_CAPITAL ""_ct, steel ? "NK" : "dom");
        Extr_Head(px + kExtrColumnX[2] + 14, hy, CT_BYTE_PSI_AS_CAPITAL ""_ct, steel ? "HK" : "sub");
    }
    Extr_Head(px + kExtrColumnX[3] + 14, hy, "γ"_ct, "sup");
    Extr_Head(px + kExtrColumnX[4] + 14, hy, "γ"_ct, "inf");
    Nchw_Page_Activity(p.e_extr_number, 1);
    Nchw_Page_Activity(p.e_extr_name, 1);
    const char* caption = Nchw_Globals.auto_extr != 0 ? Situation_Caption(e->situation) : nullptr;
    // Switching automatic rules off is written into the rule when its page is opened: a situation
    // of 4 becomes 0 and does not come back when they are switched on again.
    if (Nchw_Globals.auto_extr == 0) e->situation = 0;
    if (caption) {
        // An automatic rule always counts as standard, so a stored 2 is overwritten. Both radio
        // buttons go, as the caption takes their place.
        e->standard = 1;
        p.extr_standard = 1;
        Nchw_Page_Activity(p.e_standard, 0);
        Nchw_Page_Activity(p.e_user, 0);
        Nchw_Page_Activity(p.e_more, -1);
        Draw_Bold_Text(px + 50, py + 126, caption);
    } else {
        const NCHW_TYP* t = e->owner ? e->owner->typ : nullptr;
        if (Auto_Rules_Replace_Standard(t)) {
            // Opening the page changes the rule itself: one stored as standard (1) becomes
            // user-defined (2), and with that the button beside the radios and the table columns
            // below become active.
            e->standard = 2;
            p.extr_standard = 2;
            Nchw_Page_Activity(p.e_standard, -1);
        } else {
            Nchw_Page_Activity(p.e_standard, 1);
        }
        Nchw_Page_Activity(p.e_user, 1);
        Nchw_Page_Activity(p.e_more, e->standard == 1 ? -1 : 1);
    }
    Fill_Extr_Page_Table(e);
    Nchw_Page_Activity(p.e_extr_table, 1);
    // Read only now because the branches above may have changed standard. The rows of a standard
    // rule are computed by the library, so its columns get -1 and are not offered for editing.
    const int columns = e->standard == 1 ? -1 : 1;
    for (int c = 0; c < 5; ++c) Change_Column_Activity_of_Tabel(p.e_extr_table, c, columns);
    // Has to follow the loop over all columns, which would otherwise switch the two psi columns on
    // again. The lines run from x = 60 to 178 within the page, the width of both columns, at
    // heights 170 to 282 in steps of 14.
    if (e->rule == NCHW_RULE_CHARACTERISTIC) {
        Change_Column_Activity_of_Tabel(p.e_extr_table, 1, 0);
        Change_Column_Activity_of_Tabel(p.e_extr_table, 2, 0);
        pxFgc(Nearest_Color_Index(140, 140, 140));
        for (int i = 0; i < 9; ++i) {
            const int ly = py + 170 + 14 * i;
            pxLine(px + kExtrColumnX[1], ly, px + kExtrColumnX[3] - 2, ly);
        }
    }
    pxView(v[0], v[1], v[2], v[3]);
    // Set last, once the page is complete: the hooks below take a non-null page_extr as the sign
    // that a rule is on display.
    p.page_extr = e;
    return m.return_code;
}

namespace {

void Hook_Clear_Tree() { Clear_Nchw_Tree(0); }
void Hook_Rebuild_Tree() { Build_Nchw_Tree(0); }
void Hook_Redraw_Rule() {
    if (NCHW_EXTR* e = Nchw_Pages().page_extr) Edit_Extr_Table_Sheet(e);
}
// Takes the radio state over from the shown rule again, then switches the user-defined elements
// and all columns together: any non-zero argument gives activity 1, zero gives -1. The radio
// "standard" keeps its activity.
void Hook_User_Elements(int active) {
    const NCHW_PAGES& p = Nchw_Pages();
    if (!p.created || !p.page_extr) return;
    Nchw_Pages().extr_standard = p.page_extr->standard;
    Nchw_Page_Activity(p.e_user, active ? 1 : -1);
    Nchw_Page_Activity(p.e_more, active ? 1 : -1);
    for (int c = 0; c < 5; ++c) Change_Column_Activity_of_Tabel(p.e_extr_table, c, active ? 1 : -1);
}

// The entries are matched to the members of NCHW_VIEW_HOOKS by position, so their order must
// follow that type. The table lasts as long as the program, so the pointer returned below stays
// valid.
const NCHW_VIEW_HOOKS kPageViewHooks = {Hook_Clear_Tree, Hook_Rebuild_Tree, Hide_Extr_Page, Hook_Redraw_Rule,
                                        Fill_Extr_Page_Table, Hook_User_Elements};

} // namespace

const NCHW_VIEW_HOOKS* Nchw_Page_View_Hooks() { return &kPageViewHooks; }
