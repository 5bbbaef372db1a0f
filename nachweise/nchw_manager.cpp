#include "nchw_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "einw_lookup.h"
#include "faktoren_nad_ec0.h"
#include "helpview.h"
#include "lastauswahl.h"
#include "left_selection.h"
#include "lkom_overview.h"
#include "lkom_udef_sheet.h"
#include "lkomgen.h"
#include "lkomgen_sheet.h"
#include "lkomgen_state.h"
#include "lkomgen_work.h"
#include "message_window.h"
#include "module_state.h"
#include "nchw_add_sheets.h"
#include "nchw_checks.h"
#include "nchw_load_refs.h"
#include "nchw_globals.h"
#include "nchw_manager_progress.h"
#include "nchw_manager_state.h"
#include "nchw_object_sheet.h"
#include "nchw_options_sheet.h"
#include "nchw_pages.h"
#include "nchw_settings_sheet.h"
#include "nchw_sheet_place.h"
#include "nchw_sort.h"
#include "nchw_table_factors.h"
#include "nchw_tree.h"
#include "nchw_udef_extr_sheet.h"
#include "nchw_update.h"
#include "nchw_verwaltung.h"
#include "object_numbers.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "ttool_strings.h"
#if __has_include("user_comment.h")
#include "user_comment.h"
#define NCHW_HAS_USER_COMMENT 1
#endif

namespace {

constexpr int kManagerWidth = 692;
constexpr int kManagerHeight = 439;
constexpr int kKeyDelete = 339;
constexpr int kKeyUp = 328;
constexpr int kKeyDown = 336;
// The button bar: cells of 36 pixels from 4 pixels into the bar picture.
constexpr int kBarY = 28;
constexpr int kCellWidth = 36;

struct Manager_Buttons {
    int code;
    const char* comment;
};
// In the order of the bar.
const Manager_Buttons kButtons[] = {
    {1, "einen neuen\nNachweis erzeugen"},
    {2, "eine neue\nExtremierungsvorschrift\nhinzufügen"_ct},
    {3, "ein neues\nLastkollektiv\nhinzufügen"_ct},
    {5, "Lastkollektive generieren"},
    {14, "benutzerdefinierte\nAnmerkungen"},
    {6, "aktuelles Objekt\nlöschen"_ct},
    {4, "allgemeine Nachweiseinstellungen"},
    {7, "aktuellen\nZustand\nüberprüfen"_ct},
    {8, "Nachweisbearbeitung\nabbrechen"},
    {10, "Hilfe"},
    {11, "Ende Nachweise"},
};
constexpr int kButtonCount = sizeof kButtons / sizeof kButtons[0];

struct Manager_Place {
    NCHW_SHEET_PLACE place{};
};
NCHW_SHEET_PLACE& Manager_Place_Of() { return Module_State<Manager_Place>().place; }

// The selection to come back to after a cancel (left_selection.h): the current
// verification, rule, collective and generation rule.
struct Left_Selection : LEFT_SELECTION<4> {};
Left_Selection& Left() { return Module_State<Left_Selection>(); }

Left_Selection::Numbers Selection_Of(const NCHW_MANAGER_STATE& m) {
    return {m.cur_nachweis, m.cur_extr, m.cur_lkom, m.cur_lkomgen};
}

// given: the selection the arguments gave, for Keep_Left_Selection. True when the
// manager goes back to the selection left.
bool Take_Left_Selection(const NCHW_MANAGER_ARGS* args, NCHW_MANAGER_STATE& m, Left_Selection::Numbers& given) {
    given = Selection_Of(m);
    const auto back = Left().Take(args, given);
    if (!back) return false;
    m.cur_nachweis = (*back)[0];
    m.cur_extr = (*back)[1];
    m.cur_lkom = (*back)[2];
    m.cur_lkomgen = (*back)[3];
    return true;
}

void Keep_Left_Selection(const NCHW_MANAGER_ARGS* args, const NCHW_MANAGER_STATE& m, const Left_Selection::Numbers& given) {
    Left().Keep(args, given, Selection_Of(m));
}

struct Manager_Run {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int button[kButtonCount] = {};
    int host[NCHW_HOST_BUTTONS_MAX] = {};
    TREEVIEW_AREA tree_area{};
};

void Manager_Message(std::initializer_list<const char*> lines) {
    Init_Message();
    for (const char* line : lines) Fill_Message("%s", line);
    Draw_Message();
}

// What the person was told just before the manager opens again (its host's question).
struct Told_Findings {
    std::vector<std::string> lines;
};
Told_Findings& Told() { return Module_State<Told_Findings>(); }

// The line from which the host file's actions and load cases are damaged, 0: read whole.
struct Load_Damage {
    int line = 0;
};
Load_Damage& Load_Damage_Of() { return Module_State<Load_Damage>(); }

// The lines without those the person was just told.
std::vector<std::string> Not_Told(std::vector<std::string> lines) {
    const std::vector<std::string>& told = Told().lines;
    std::erase_if(lines, [&told](const std::string& l) { return std::find(told.begin(), told.end(), l) != told.end(); });
    return lines;
}

// Numbers that several actions, load cases or imperfections carry (a file written
// elsewhere): the rules and collectives that name them cannot say which they mean. Told
// when the manager opens, before any of them is taken for one of its objects.
void Tell_Shared_Load_Numbers() {
    const std::vector<std::string> shared = Not_Told(Nchw_Shared_Load_Numbers());
    if (shared.empty()) return;
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message("%s", "Nummern der Einwirkungen sind mehrfach vergeben:");
    for (const std::string& line : shared) Fill_Message("%s", line.c_str());
    Fill_Message("%s", "Extremierungen und Lastkollektive, die diese");
    Fill_Message("%s", "Nummern nennen, sind nicht eindeutig. Vergeben");
    Fill_Message("%s", "Sie in der Verwaltung der Einwirkungen jedem");
    Fill_Message("%s", "Objekt eine eigene Nummer.");
    Draw_Message();
}

// Rows that name actions, load cases or imperfections the file does not hold (deleted
// or renumbered in the actions manager, or on lines of the file that could not be read):
// what they meant is gone, or another object carries the number now. Told when the
// manager opens, in the check sheet's words, with the cause the file shows: where its
// actions and load cases are damaged, what was not read there is what is missing.
void Tell_Missing_Load_Objects(const std::vector<std::string>& all) {
    constexpr size_t kShown = 12;
    const std::vector<std::string> missing = Not_Told(all);
    if (missing.empty()) return;
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message("%s", "Die Tabellen der Nachweise nennen, was es nicht gibt:");
    for (size_t i = 0; i < missing.size() && i < kShown; ++i) Fill_Message("%s", missing[i].c_str());
    if (missing.size() > kShown) Fill_Message("(und %d weitere Meldungen)", static_cast<int>(missing.size() - kShown));
    if (const int damaged = Load_Damage_Of().line; damaged > 0) {
        Fill_Message("Die Einwirkungen und Lastfälle der Datei sind ab Zeile %d"_ct, damaged);
        Fill_Message("%s", "beschädigt; was dort nicht gelesen wurde, fehlt hier."_ct);
    } else {
        Fill_Message("%s", "Die Objekte wurden in der Verwaltung der Einwirkungen");
        Fill_Message("%s", "gelöscht oder neu durchnumeriert."_ct);
    }
    Draw_Message();
}

int Element_Of_Button(const Manager_Run& r, int code) {
    for (int i = 0; i < kButtonCount; ++i)
        if (kButtons[i].code == code) return r.button[i];
    return 0;
}

// Deleting is allowed unless the page forbids it or the current rule is automatic.
bool Delete_Allowed() {
    if (Nchw_Manager().forbid_delete) return false;
    if (Nchw_Current.extr && Nchw_Current.extr->situation != 0) return false;
    return Nchw_Current.nachweis || Nchw_Current.extr || Nchw_Current.lkom || Nchw_Current.lkomgen;
}

void Button_Activity(const Manager_Run& r) {
    const int flags = Nchw_Manager().args.flags;
    auto set = [&](int code, bool active) { Change_Activity_PS(Element_Of_Button(r, code), active ? 1 : -1); };
    set(1, !(flags & NCHW_MANAGER_NO_NEW_NACHWEIS));
    set(2, !(flags & NCHW_MANAGER_NO_NEW_EXTR));
    set(3, !(flags & NCHW_MANAGER_NO_NEW_LKOM));
    set(5, !(flags & NCHW_MANAGER_NO_GENERATION));
    set(14, Nchw_Current.nachweis && Nchw_Settings().comments_enabled);
    set(6, Delete_Allowed());
    set(4, Nchw_Globals.settings_word != 0);
}

void Make_Buttons(Manager_Run& r) {
    const int bx = r.x1 + 5, by = r.y1 + kBarY;
    pxDrawTransparentDIB("nchwbuts.bmp", bx, by, bx + kManagerWidth - 11, by + 33, 0, -1, 192, 192, 192);
    for (int i = 0; i < kButtonCount; ++i) {
        r.button[i] = Add_Single_Button_to_PS(bx + 4 + kCellWidth * i, by + 4, 0, kButtons[i].code, nullptr, nullptr, 0);
        Snap_Colored_Layout_of_Single_Button(r.button[i]);
        Set_Comment_to_Button_PS(r.button[i], kButtons[i].comment);
    }
    // The host's buttons follow after a separator, their pictures drawn in their cells.
    const int hx = bx + 4 + kCellWidth * kButtonCount + 12;
    Draw_Funny_Line_to_PS(2, hx - 7, by + 3, hx - 7, by + 31);
    const NCHW_SETTINGS& settings = Nchw_Settings();
    for (int j = 0; j < settings.host_button_count && j < NCHW_HOST_BUTTONS_MAX; ++j) {
        const NCHW_HOST_BUTTON& b = settings.host_buttons[j];
        const int x = hx + kCellWidth * j;
        pxDrawTransparentDIB(b.picture, x + 2, by + 6, x + 30, by + 28, 0, -1, 192, 192, 192);
        r.host[j] = Add_Single_Button_to_PS(x, by + 4, 0, 47 + j, nullptr, nullptr, 0);
        Snap_Colored_Layout_of_Single_Button(r.host[j]);
        Set_Comment_to_Button_PS(r.host[j], b.text);
    }
}

// The numbers of verification objects, and of what their rows name (imperfections
// negative), as the pages' fields show them whole.
constexpr int kNumberMax = 99999;

bool Number_In_Range(double value) { return std::isfinite(value) && std::fabs(value) <= kNumberMax; }

// A number typed into a page field or a table row: rounded, or the old value for what no
// number of a verification object can be.
int Typed_Number(double value, int old) {
    if (!Number_In_Range(value)) return old;
    return static_cast<int>(std::lround(value));
}

// A table's rows whose typed numbers were refused keep theirs: the first one is named
// with the range (rows numbers the 0-based rows of the numbers typed).
void Tell_Refused_Row_Number(const std::vector<double>& typed, const std::vector<int>& kept) {
    for (size_t i = 0; i < typed.size() && i < kept.size(); ++i) {
        if (Number_In_Range(typed[i])) continue;
        const std::string then = "Die Zeile " + std::to_string(i + 1) + " behält die Nummer "_ct + std::to_string(kept[i]) + ".";
        Tell_Number_Out_Of_Range(typed[i], -kNumberMax, kNumberMax, then.c_str());
        return;
    }
}

// The number typed into the field of a rule, collective or generation rule: refused
// (the field shows the old number again, a message says why) where no number can be
// it, or where another object of its verification's list (from first on) holds it, when
// the message names the holder. False when refused.
template <class T>
bool Take_Typed_Number(T* object, const T* first, double* field, const char* kind, const char* keeps) {
    if (!Number_In_Range(*field)) {
        Tell_Number_Out_Of_Range(*field, -kNumberMax, kNumberMax, Keeps_Number(keeps, object->number).c_str());
        *field = object->number;
        return false;
    }
    const int number = Typed_Number(*field, object->number);
    if (number != object->number &&
        Refuse_Number_In_Use(first, number, static_cast<const T*>(object), kind, Keeps_Number(keeps, object->number))) {
        *field = object->number;
        return false;
    }
    object->number = number;
    return true;
}

void Take_Name(char* field, int width, const char* typed) {
    char text[64];
    Copy_String_Bounded(text, typed, sizeof text);
    Quote_to_Backquote(text);
    Copy_String_Bounded(field, text, static_cast<unsigned>(width + 1));
    Pad_To_Length(field, width);
}

// The rows of the rule page's table back into the rule; a factor typed outside its
// range is refused with a warning and the rule keeps its own.
void Read_Extr_Table(NCHW_EXTR* e) {
    const int table = Nchw_Pages().e_extr_table;
    const int n = Inquire_Tabel_Length(table);
    if (n <= 0 || !e) return;
    std::vector<double> col[5];
    for (int c = 0; c < 5; ++c) {
        col[c].resize(static_cast<size_t>(n));
        Get_Doub_Column_of_Tabel(table, c, col[c].data(), n);
    }
    if (n != e->n_rows) {
        auto* rows = static_cast<NCHW_EXTR_ROW*>(Dbg_Realloc(__FILE__, __LINE__, "NCHW", e->rows, sizeof(NCHW_EXTR_ROW) * static_cast<size_t>(n)));
        if (!rows) return;
        for (int i = e->n_rows; i < n; ++i) rows[i] = NCHW_EXTR_ROW{};
        e->rows = rows;
        e->n_rows = n;
    }
    bool refused = false;
    std::vector<int> numbers;
    for (int i = 0; i < n; ++i) {
        NCHW_EXTR_ROW& r = e->rows[i];
        const size_t k = static_cast<size_t>(i);
        r.number = Typed_Number(col[0][k], r.number);
        numbers.push_back(r.number);
        if (!Number_In_Range(col[0][k])) refused = true;
        const double typed[4] = {col[1][k], col[2][k], col[3][k], col[4][k]};
        if (!Take_Extr_Row_Factors(e, r, typed)) refused = true;
    }
    Tell_Refused_Row_Number(col[0], numbers);
    // A refused factor shows its old value again.
    if (refused) Fill_Extr_Page_Table(e);
}

// The rows of the collective page's table back into the collective, completed by the
// edit state: the factor from ψ and γ, or ψ or γ from the factor. A factor that would
// leave its range is refused with a warning, and the row keeps its own.
void Read_Lkom_Table(NCHW_LKOM* k) {
    const int table = Nchw_Pages().e_lkom_table;
    const int n = Inquire_Tabel_Length(table);
    if (n <= 0 || !k) return;
    std::vector<double> col[4];
    for (int c = 0; c < 4; ++c) {
        col[c].resize(static_cast<size_t>(n));
        Get_Doub_Column_of_Tabel(table, c, col[c].data(), n);
    }
    if (n != k->n_rows) {
        auto* rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Realloc(__FILE__, __LINE__, "NCHW", k->rows, sizeof(NCHW_LKOM_ROW) * static_cast<size_t>(n)));
        if (!rows) return;
        for (int i = k->n_rows; i < n; ++i) rows[i] = NCHW_LKOM_ROW{0, 1, 1.0, 1.0, 1.0};
        k->rows = rows;
        k->n_rows = n;
    }
    const int state = Nchw_Manager().lkom_edit_state;
    std::vector<int> numbers;
    for (int i = 0; i < n; ++i) {
        NCHW_LKOM_ROW& r = k->rows[i];
        const size_t j = static_cast<size_t>(i);
        r.number = Typed_Number(col[0][j], r.number);
        numbers.push_back(r.number);
        Take_Lkom_Row_Factors(k, r, col[1][j], col[2][j], col[3][j], state);
    }
    Tell_Refused_Row_Number(col[0], numbers);
    Fill_Lkom_Page_Table(k);
}

// The copy of a collective at the end of its owner's list with the next free number.
void Copy_Collective(NCHW_LKOM* k) {
    NCHW_DATA* v = k->owner;
    if (!v) return;
    int largest = 0;
    for (const NCHW_LKOM* c = v->lkom_first; c; c = c->next) largest = std::max(largest, c->number);
    NCHW_LKOM* copy = New_Lkom(v);
    if (!copy) return;
    NCHW_LKOM* prev = copy->prev;
    *copy = *k;
    copy->prev = prev;
    copy->next = nullptr;
    copy->owner = v;
    copy->tree_item = 0;
    copy->number = largest + 1;
    std::snprintf(copy->name, sizeof copy->name, "Lastkollektiv %d", copy->number);
    Pad_To_Length(copy->name, NCHW_RULE_NAME_LEN);
    copy->rows = nullptr;
    copy->n_rows = 0;
    if (k->n_rows > 0 && k->rows) {
        copy->rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Malloc(__FILE__, __LINE__, "NCHW", sizeof(NCHW_LKOM_ROW) * static_cast<size_t>(k->n_rows)));
        if (copy->rows) {
            std::memcpy(copy->rows, k->rows, sizeof(NCHW_LKOM_ROW) * static_cast<size_t>(k->n_rows));
            copy->n_rows = k->n_rows;
        }
    }
    ++v->n_lkom;
    Set_Current_Lkom(copy);
    Build_Nchw_Tree(0);
    Edit_Lkom_Table_Sheet(copy);
}

// The collectives of a generation rule in the overview, dropped afterwards. The rule is
// generated for the list, in the box that says so; Esc there stops it, and no list is
// shown (the collectives found so far are not the rule's).
void List_Rule_Collectives(NCHW_LKOMGEN* g) {
    Set_Nchw_Progress_Caption("Die Liste der Lastkollektive wird erstellt");
    Run_LkomGen(g, 1);
    Set_Nchw_Progress_Caption(nullptr);
    if (LkomGen_Run_Cancelled()) {
        Reset_Generated_Lkoms();
        return;
    }
    NCHW_LKOMGEN* current = Nchw_Current.lkomgen;
    if (!Lkom_Holding.lkom_first) {
        // There is no list to show: said, where the button would otherwise do nothing;
        // after a run stopped at the bound on its states, only of the states examined.
        const std::string rule = "Die Generierungsvorschrift " + std::to_string(g ? g->number : 0);
        if (LkomGen_Run_Bounded()) {
            const std::string first = rule + " hat bis zur Grenze der untersuchten";
            Manager_Message({first.c_str(), "Zustände keine Lastkollektive ergeben; es gibt nichts aufzulisten."_ct});
        } else {
            const std::string first = rule + " hat keine Lastkollektive ergeben;";
            Manager_Message({first.c_str(), "es gibt nichts aufzulisten."});
        }
        Reset_Generated_Lkoms();
        return;
    }
    Lkom_Holding.number = 0;
    Nchw_Current.lkom = Lkom_Holding.lkom_first;
    Show_Lkom_Overview();
    Nchw_Current.lkom = nullptr;
    Nchw_Current.lkomgen = current;
    Reset_Generated_Lkoms();
}

// The Up and Down keys: the tree's selection one row on, and that object's page.
void Move_Selection(int step) {
    TREEVIEW* tree = Get_Nchw_Tree();
    TREEVIEW_ITEM* item = nullptr;
    int row = -1;
    if (!tree || !getTreeViewSelection(tree, &item, &row) || row < 0) return;
    TREEVIEW_ITEM* next = getTreeViewElementAtPosition(tree, row + step);
    if (!next) return;
    setTreeViewSelection(tree, next);
    showTreeViewElement(tree, next, 1);
    Open_Nchw_Item_Page(next);
}

// Shows the object again after a change of its number or name: the tree anew, the
// object's page.
template <class T>
void Rebuild_Showing(T* object, void (*set_current)(T*), void (*page)(T*)) {
    set_current(object);
    Build_Nchw_Tree(0);
    page(object);
}

void Verification_Page_Event(const Manager_Run& r, int code) {
    NCHW_PAGES& p = Nchw_Pages();
    NCHW_DATA* v = p.page_nachweis;
    if (!v) return;
    switch (code) {
    case 13: {
        // A number below 1 becomes 1.
        if (!Number_In_Range(p.nchw_number)) {
            Tell_Number_Out_Of_Range(p.nchw_number, 1, kNumberMax,
                                     Keeps_Number("Der Nachweis behält seine Nummer"_ct, v->number).c_str());
            p.nchw_number = v->number;
            break;
        }
        const int number = std::max(Typed_Number(p.nchw_number, v->number), 1);
        if (number != v->number &&
            Refuse_Number_In_Use(Nchw_Liste.first, number, static_cast<const NCHW_DATA*>(v), "Nachweis",
                                 Keeps_Number("Der Nachweis behält seine Nummer"_ct, v->number))) {
            p.nchw_number = v->number;
            break;
        }
        p.nchw_number = number;
        if (number != v->number) {
            v->number = number;
            Sort_Nachweise();
            Rebuild_Showing(v, Set_Current_Nachweis, Edit_Nachweis_Page);
        }
        break;
    }
    case 15:
        Take_Name(v->name, NCHW_NAME_LEN, p.nchw_name);
        Rebuild_Showing(v, Set_Current_Nachweis, Edit_Nachweis_Page);
        break;
    case 16:
        v->active = p.nchw_active ? (v->active | 1) : (v->active & ~1);
        Show_Nchw_Description();
        break;
    case 17:
        if (v->typ) Helpview(v->typ->short_name);
        break;
    case 18:
        if (v->typ && v->typ->n_buttons > 0) Nachweis_Options_Sheet(v->typ, v->option_value);
        break;
    case 19:
    case 20:
    case 21: {
        if (Nchw_Manager().args.flags & NCHW_MANAGER_LOCK_OBJECTS || !v->typ) break;
        const int list = code - 19;
        const int kind = list - (3 - v->typ->n_object_kinds);
        if (kind < 0 || kind >= v->typ->n_object_kinds) break;
        v->object_mode[kind] = p.object_mode[list];
        Change_Activity_PS(p.e_select[list], v->object_mode[kind] == NCHW_OBJECTS_SELECTED ? 1 : -1);
        break;
    }
    case 22:
    case 23:
    case 24: {
        if (!v->typ) break;
        const int kind = code - 22 - (3 - v->typ->n_object_kinds);
        if (kind < 0 || kind >= v->typ->n_object_kinds) break;
        v->object_list[kind] =
            Select_Nchw_Objects_Sheet(v->typ->object_kind_id[kind], Trim_Copy(v->typ->object_kind_name[kind]),
                                      v->object_list[kind]);
        break;
    }
    default: break;
    }
    (void)r;
}

void Rule_Page_Event(int code) {
    NCHW_PAGES& p = Nchw_Pages();
    NCHW_EXTR* e = p.page_extr;
    if (!e) return;
    switch (code) {
    case 25:
    case 26:
        if (code == 25) {
            if (!Take_Typed_Number(e, e->owner ? static_cast<const NCHW_EXTR*>(e->owner->extr_first) : nullptr,
                                   &p.extr_number, "Extremierung", "Die Extremierung behält ihre Nummer"_ct))
                break;
        } else {
            Take_Name(e->name, NCHW_RULE_NAME_LEN, p.extr_name);
        }
        if (e->owner) Sort_Extr_List(e->owner);
        Set_Current_Extr(e);
        Build_Nchw_Tree(0);
        Edit_Extr_Table_Sheet(e);
        break;
    case 27:
        Set_Extr_Standard(1);
        Edit_Extr_Table_Sheet(e);
        break;
    case 28:
        e->standard = 2;
        Edit_Extr_Table_Sheet(e);
        break;
    case 29:
        if (e->owner && e->owner->typ) {
            Edit_Udef_Extr_Sheet(e->owner, e);
            Edit_Extr_Table_Sheet(e);
        }
        break;
    case 30: Read_Extr_Table(e); break;
    default: break;
    }
}

void Collective_Page_Event(int code) {
    NCHW_PAGES& p = Nchw_Pages();
    NCHW_LKOM* k = p.page_lkom;
    if (!k) return;
    switch (code) {
    case 31:
    case 32:
        if (code == 31) {
            if (!Take_Typed_Number(k, k->owner ? static_cast<const NCHW_LKOM*>(k->owner->lkom_first) : nullptr,
                                   &p.lkom_number, "Lastkollektiv", "Das Lastkollektiv behält seine Nummer"_ct))
                break;
        } else {
            Take_Name(k->name, NCHW_RULE_NAME_LEN, p.lkom_name);
        }
        if (k->owner) Sort_Lkom_List(k->owner);
        Rebuild_Showing(k, Set_Current_Lkom, Edit_Lkom_Table_Sheet);
        break;
    case 33:
        if (k->next) Rebuild_Showing(k->next, Set_Current_Lkom, Edit_Lkom_Table_Sheet);
        break;
    case 34:
        if (k->prev) Rebuild_Showing(k->prev, Set_Current_Lkom, Edit_Lkom_Table_Sheet);
        break;
    case 35: Copy_Collective(k); break;
    case 36: Show_Lkom_Overview(); break;
    case 37: Nchw_Manager().lkom_edit_state = 0; Set_Lkom_Page_Activity(); break;
    case 39: Nchw_Manager().lkom_edit_state = 1; Set_Lkom_Page_Activity(); break;
    case 40: Nchw_Manager().lkom_edit_state = 2; Set_Lkom_Page_Activity(); break;
    case 41: Nchw_Manager().lkom_edit_state = 3; Set_Lkom_Page_Activity(); break;
    case 38:
        Edit_Udef_Lkom_Sheet(k->owner ? k->owner->typ : nullptr, k);
        Edit_Lkom_Table_Sheet(k);
        break;
    case 42: Read_Lkom_Table(k); break;
    default: break;
    }
}

void Rule_Generation_Page_Event(int code) {
    NCHW_PAGES& p = Nchw_Pages();
    NCHW_LKOMGEN* g = p.page_lkomgen;
    if (!g) return;
    switch (code) {
    case 43:
        if (!Take_Typed_Number(g, g->owner ? static_cast<const NCHW_LKOMGEN*>(g->owner->lkomgen_first) : nullptr,
                               &p.gen_number, "Generierungsvorschrift", "Die Generierungsvorschrift behält ihre Nummer"_ct))
            break;
        if (g->owner) Sort_LkomGen_List(g->owner);
        Rebuild_Showing(g, Set_Current_LkomGen, Edit_LkomGen_Page);
        break;
    case 44:
        Take_Name(g->name, NCHW_RULE_NAME_LEN, p.gen_name);
        Rebuild_Showing(g, Set_Current_LkomGen, Edit_LkomGen_Page);
        break;
    case 45: List_Rule_Collectives(g); break;
    case 46: Edit_LkomGen_Sheet(g); break;
    default: break;
    }
}

// One result of the sheet; false when the manager is to be left.
bool Handle(Manager_Run& r, int code) {
    NCHW_MANAGER_STATE& m = Nchw_Manager();
    const int flags = m.args.flags;
    if (code >= NCHW_TREE_CODE) {
        if (TREEVIEW* tree = Get_Nchw_Tree()) updateTreeView(tree, 0, 0, code);
        return true;
    }
    switch (code) {
    case 1: if (!(flags & NCHW_MANAGER_NO_NEW_NACHWEIS)) Add_Nachweis_Sheet(); break;
    case 2: if (!(flags & NCHW_MANAGER_NO_NEW_EXTR)) New_Extr_Page(); break;
    case 3: if (!(flags & NCHW_MANAGER_NO_NEW_LKOM)) New_Lkom_Page(); break;
    case 4:
        Nachweis_Settings_Sheet();
        NAD_EC0_to_Nachweis_Faktoren();
        break;
    case 5: if (!(flags & NCHW_MANAGER_NO_GENERATION)) Edit_LkomGen_Sheet(nullptr); break;
    case 6: if (Delete_Allowed()) Delete_Nchw_Object(); break;
    case 7: Check_Nachweise_Sheet(); break;
    case 8:
    case 11: return false;
    case 9: {
        const int key = hitkey() >= 0 ? getkey() : 0;
        if (key == kKeyDelete && Delete_Allowed()) Delete_Nchw_Object();
        else if (key == kKeyUp) Move_Selection(-1);
        else if (key == kKeyDown) Move_Selection(1);
        break;
    }
    case 10: Helpview(Nchw_Settings().help_key); break;
    case 12: {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        TREEVIEW_AREA moved = r.tree_area;
        moved.x1 += dx;
        moved.x2 += dx;
        moved.y1 += dy;
        moved.y2 += dy;
        if (TREEVIEW* tree = Get_Nchw_Tree()) redrawTreeViewEx(tree, &moved);
        break;
    }
    case 14:
        if (NCHW_DATA* v = Nchw_Current.nachweis) {
            char title[96];
            std::snprintf(title, sizeof title, "Anmerkungen zum Nachweis %d: %s", v->number, Trim_Copy(v->name));
#ifdef NCHW_HAS_USER_COMMENT
            v->comment = Edit_User_Comment(v->comment, title);
#endif
        }
        break;
    default:
        if (code >= 13 && code <= 24) Verification_Page_Event(r, code);
        else if (code >= 25 && code <= 30) Rule_Page_Event(code);
        else if (code >= 31 && code <= 42) Collective_Page_Event(code);
        else if (code >= 43 && code <= 46) Rule_Generation_Page_Event(code);
        else if (code >= 47 && code <= 50) {
            const int j = code - 47;
            if (j < Nchw_Settings().host_button_count)
                if (NCHW_HOST_BUTTON_FCT callback = Nchw_Settings().host_buttons[j].callback) callback();
            NAD_EC0_to_Nachweis_Faktoren();
        }
        break;
    }
    return true;
}

// Leaving: the limit checked, the pages and the tree away, the sheet released.
void Leave(Manager_Run& r, int dx, int dy) {
    Nchw_Keep_Sheet_Place(Manager_Place_Of(), r.x1, r.y1, r.x2, r.y2, dx, dy);
    Check_Lkom_Limit();
    Hide_Nchw_Page();
    Hide_Extr_Page();
    Hide_Lkom_Page();
    Hide_LkomGen_Page();
    Close_Nchw_Tree();
    Drop_Nchw_Pages();
    Undefine_Prop_Sheet();
    Set_Nchw_View_Hooks(nullptr);
    Set_LkomGen_Progress(nullptr);
}

std::function<void()>& Opened_Hook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

void Set_Nchw_Manager_Opened_Hook(std::function<void()> hook) { Opened_Hook() = std::move(hook); }

void Set_Nchw_Manager_Told_Findings(const std::vector<std::string>& findings) { Told().lines = findings; }

void Set_Nchw_Manager_Load_Damage_Line(int line) { Load_Damage_Of().line = line; }

int Nachweis_Manager_Sheet(NCHW_MANAGER_ARGS* args) {
    if (!Read_Nachweis_Def()) return 0;
    NCHW_MANAGER_STATE& m = Nchw_Manager();
    m = NCHW_MANAGER_STATE{};
    m.args = args ? *args : NCHW_MANAGER_ARGS_DEFAULT;
    m.cur_nachweis = m.args.cur_nachweis;
    m.cur_extr = m.args.cur_extr;
    m.cur_lkom = m.args.cur_lkom;
    m.cur_lkomgen = m.args.cur_lkomgen;
    Left_Selection::Numbers given = {};
    const bool left_selection = Take_Left_Selection(args, m, given);
    if (m.args.flags & NCHW_MANAGER_NO_HEIGHT_EUROCODE)
        Nchw_Globals.settings_word &= ~(NCHW_SETTINGS_HEIGHT | NCHW_SETTINGS_EUROCODE);
    // Every generation rule is generated once before the sheet exists: a long generation
    // then shows its progress box on the screen instead of inside a window not yet shown.
    Set_LkomGen_Progress(Nchw_Manager_Progress());
    Build_Lastauswahl_Tables(0);
    // Before the generation makes the rules' rows anew from the load cases there are.
    const std::vector<std::string> not_there = left_selection ? std::vector<std::string>() : Nchw_Missing_Load_Objects();
    Init_Generator_Tables();
    Set_Nchw_Progress_Caption("Beim Öffnen werden die Lastkollektive generiert"_ct);
    NAD_EC0_to_Nachweis_Faktoren();
    Set_Nchw_Progress_Caption(nullptr);
    Manager_Run r;
    if (m.args.flags & NCHW_MANAGER_FULL_SCREEN) {
        r.x1 = 0;
        r.y1 = 0;
        r.x2 = NPIXEL_X - 1;
        r.y2 = NPIXEL_Y - 1;
        Set_NoFrameFlag_to_Next_PropSheet();
    } else {
        Nchw_Sheet_Rect(Manager_Place_Of(), kManagerWidth, kManagerHeight, &r.x1, &r.y1, &r.x2, &r.y2);
    }
    Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, m.args.flags & NCHW_MANAGER_FULL_SCREEN ? 0 : 1, 0,
                      "Verwaltung der Nachweise", 60, 1);
    m.open = 1;
    Make_Buttons(r);
    Create_Nchw_Pages(r.x1, r.y1);
    Set_Nchw_View_Hooks(Nchw_Page_View_Hooks());
    r.tree_area = TREEVIEW_AREA{r.x1 + 5, r.y1 + NCHW_PAGE_Y1, r.x1 + NCHW_PAGE_X1 - 8, r.y1 + NCHW_PAGE_Y2, 18,
                                Nchw_Tree_Event, NCHW_TREE_CODE};
    Open_Nchw_Tree(&r.tree_area);
    if (TREEVIEW* tree = Get_Nchw_Tree()) {
        TREEVIEW_COLOURS colours{};
        getTreeViewColours(tree, &colours);
        colours.background = Nearest_Color_Index(255, 251, 240);
        setTreeViewColours(tree, &colours);
    }
    Init_Generator_Tables();
    Set_Windows_Break_Button(8);
    Set_MoveButton_ReturnCode(12);
    Set_KeyboardBreakEvent_to_PS(9);
    Set_ShortKeyOK_Returnvalue(11);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    Draw_Nchw_Manager_Info();
    int result = 0;
    const char* missing = Lastauswahl.einw.count <= 0 ? "Einwirkungen" : Lastauswahl.lastfall.count <= 0 ? "Lastfälle"_ct : nullptr;
    if (!missing && (m.args.flags & NCHW_MANAGER_NO_HEIGHT_EUROCODE)) Nchw_Globals.snow_above_1000 = 0;
    // The selection the manager opens on, into the arguments (unless it went back to where
    // it was last cancelled): where it could not take the given one (a number that names
    // nothing), what it took instead is no change either.
    if (args && !left_selection) {
        args->cur_nachweis = m.cur_nachweis;
        args->cur_extr = m.cur_extr;
        args->cur_lkom = m.cur_lkom;
        given = Selection_Of(m);
        given[3] = args->cur_lkomgen;
    }
    // The models as the manager first shows them: what it changed up to here is not the
    // user's change.
    if (Opened_Hook()) Opened_Hook()();
    if (!left_selection) Tell_Shared_Load_Numbers();
    Tell_Missing_Load_Objects(not_there);
    Told().lines.clear();
    if (missing) {
        // Said with why nothing opens and where to go: a box of the four words alone, under
        // no title, ended on OK without either.
        Init_Message();
        Set_Message_Title("Hinweis");
        Set_Message_Symbol(1, 0, 0, 0);
        for (const char* line : {"Es sind aktuell", "(noch) keine", missing, "definiert!", " ",
                                 "Nachweise führen Einwirkungen und Lastfälle der Datei"_ct,
                                 "zusammen; ohne sie lässt sich keiner einrichten."_ct,
                                 "Legen Sie sie in der Verwaltung der Einwirkungen an",
                                 "und öffnen Sie dann die Nachweise wieder."_ct})
            Fill_Message("%s", line);
        Draw_Message();
    } else {
        TREEVIEW_ITEM* selected = nullptr;
        if (TREEVIEW* tree = Get_Nchw_Tree()) getTreeViewSelection(tree, &selected, nullptr);
        Open_Nchw_Item_Page(selected);
        if (!Nchw_Liste.first) Nachweis_Settings_Sheet();
        for (;;) {
            Button_Activity(r);
            result = Edit_Prop_Sheet();
            m.return_code = result;
            if (!Handle(r, result)) break;
        }
    }
    Leave(r, dx, dy);
    const bool ended = result == 11;
    if (args && ended) {
        args->cur_nachweis = m.cur_nachweis;
        args->cur_extr = m.cur_extr;
        args->cur_lkom = m.cur_lkom;
    } else {
        Keep_Left_Selection(args, m, given);
    }
    m = NCHW_MANAGER_STATE{};
    return ended ? 1 : 0;
}

int Nachweise_Verwalten() { return Nachweis_Manager_Sheet(nullptr); }
