/*
 * Adds verifications, extremisation rules and load collectives through sheets and deletes the
 * current object. An add function first lets a sheet return the chosen type or verification
 * together with number and name, then creates the object, fills it, sorts its list, makes it
 * current, rebuilds the tree and opens its page. Null from a sheet ends the call before anything
 * has been created. The places of the sheets are kept in module state between calls. Deletion goes
 * the other way round: tree and page are cleared first, then the object is freed and a neighbour
 * or its owner becomes current.
 */
#include "nchw_add_sheets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core_charset.h"
#include "extr_tabellen.h"
#include "lastauswahl.h"
#include "lkom_udef_sheet.h"
#include "lkomgen.h"
#include "lkomgen_state.h"
#include "message_window.h"
#include "module_state.h"
#include "nchw_config.h"
#include "nchw_description.h"
#include "nchw_globals.h"
#include "nchw_manager_state.h"
#include "nchw_pages.h"
#include "nchw_sheet_place.h"
#include "nchw_sort.h"
#include "nchw_tree.h"
#include "nchw_typ_sheet.h"
#include "nchw_typ_tree.h"
#include "nchw_update.h"
#include "nchw_verwaltung.h"
#include "object_numbers.h"
#include "ps_lists.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

namespace {

// The entry object serves the rule sheet and the collective sheet alike, as both come from
// New_Object_Sheet.
struct Add_Sheet_Places {
    NCHW_SHEET_PLACE nachweis{};
    NCHW_SHEET_PLACE object{};
};
Add_Sheet_Places& Places() { return Module_State<Add_Sheet_Places>(); }

constexpr int kAddOk = 1;
constexpr int kAddCancel = 2;
constexpr int kAddList = 3;
constexpr int kAddTakeName = 4;

void Message(std::initializer_list<const char*> lines) {
    Init_Message();
    for (const char* line : lines) Fill_Message("%s", line);
    Draw_Message();
}

// A number typed for a new object that an object of its list holds already: named, and
// the sheet waits for another number.
template <class T>
bool Taken_Number(const T* first, double typed, const char* holder_kind) {
    // NaN, infinity and anything beyond 1e9 skip the comparison, because converting a double that
    // an int cannot hold is undefined. The conversion cuts the fraction as the callers do when
    // they store the number: 4.7 is compared as 4.
    if (!std::isfinite(typed) || std::fabs(typed) > 1e9) return false;
    return Refuse_Number_In_Use(first, static_cast<int>(typed), static_cast<const T*>(nullptr), holder_kind,
                                "Bitte geben Sie eine andere Nummer ein.");
}

void Buttons(int x1, int x2, int y2, const char* help) {
    Add_Single_Button_to_PS(x1 + 10, y2 - 40, 1, kAddCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 15, y2 - 40, 1, 0, nullptr, help);
    Add_Single_Button_to_PS(x2 - 45, y2 - 40, 1, kAddOk, nullptr, SYMBOLIC_OK_RASTER, 0);
}

// The plain list of the types the host lets through, with number and name of the new
// verification. The chosen type, or null on cancel.
NCHW_TYP* Plain_Type_Sheet(double* number, char* name) {
    NCHW_SHEET_PLACE& place = Places().nachweis;
    int x1, y1, x2, y2;
    Nchw_Sheet_Rect(place, 560, 420, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "einen neuen Nachweis hinzufügen"_ct, 10, 1);
    Set_Windows_Break_Button(kAddCancel);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 30, "Zuordnung zum Nachweistyp", RFONT_NORMAL, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(x1 + 300, y1 + 30, "Nummer und Bezeichung des neuen Nachweises", RFONT_NORMAL, BLACK_CI, 0);
    int selection = 0;
    const int list = Add_Stringlist_to_PS(x1 + 10, y1 + 40, 1, 0, 36, 8, kAddList, &selection);
    // The list is filled in the order of Nchw_Shown_Typ until that returns null, so a list index
    // is also the index with which the chosen type is fetched again below.
    for (int i = 0; NCHW_TYP* t = Nchw_Shown_Typ(i); ++i)
        Fill_Stringlist_of_PS(list, Trim_Copy(t->name), Nearest_Color_Index(t->color[0], t->color[1], t->color[2]));
    Add_Float_to_PS(x1 + 300, y1 + 40, 4, "%4.0f", number, 5);
    Set_Text_Field_Holds_Name(Add_Text_to_PS(x1 + 350, y1 + 40, 30, NCHW_NAME_LEN, name, 6));
    Add_Single_Button_to_PS(x1 + 300, y1 + 80, 1, kAddTakeName,
                            "Bezeichnung des\nNachweistyps als\nNachweisbezeichnung\nübernehmen"_ct, nullptr, 0);
    Buttons(x1, x2, y2, "XNCHW_NEWNCHW");
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    int code = 0;
    for (;;) {
        // Redrawn before every wait, so a new choice in the list shows its description without a
        // case of its own for kAddList.
        Draw_Nchw_Typ_Description(x1 + dx + 10, y1 + dy + 200, x2 + dx - 10, y2 + dy - 50, selection);
        code = Edit_Prop_Sheet();
        // A number below 1 becomes 1.
        if (code == kAddOk && Taken_Number(Nchw_Liste.first, std::max(*number, 1.0), "Nachweis")) continue;
        if (code == kAddOk || code == kAddCancel) break;
        // The sheet stays open after this. The bound is spelt out because name is a pointer here,
        // whose sizeof would not be the length of the caller's buffer.
        if (code == kAddTakeName)
            if (const NCHW_TYP* t = Nchw_Shown_Typ(selection)) Copy_String_Bounded(name, t->name, NCHW_NAME_LEN + 1);
    }
    Nchw_Keep_Sheet_Place(place, x1, y1, x2, y2, dx, dy);
    Undefine_Prop_Sheet();
    return code == kAddOk ? Nchw_Shown_Typ(selection) : nullptr;
}

// The rule "Standardkombination" of a verification whose type does not take the
// automatic rules.
void Add_Standard_Combination(NCHW_DATA* v) {
    NCHW_EXTR* e = New_Extr(v);
    if (!e) return;
    Copy_String_Bounded(e->name, "Standardkombination", sizeof e->name);
    Pad_To_Length(e->name, NCHW_RULE_NAME_LEN);
    e->number = 1;
    e->standard = 1;
    e->situation = 0;
    int n = 0, rule = 0, basis = 0, kind = 0, combination = 0;
    e->rows = Build_Auto_Extr_Table(v, &n, &rule, &basis, &kind, &combination);
    // Without a table the count has to be 0, since other code loops up to n_rows over rows.
    e->n_rows = e->rows ? n : 0;
    e->rule = e->rule_default = rule;
    e->basis = e->basis_default = basis;
    e->kind = e->kind_default = kind;
    e->combination = e->combination_default = combination;
    e->gamma_set = e->gamma_set_default = 0;
    // The count is kept apart from the list and must be raised by hand; the checks test n_extr,
    // not the list, to see whether there are rules.
    ++v->n_extr;
}

// 0 for a null verification or an empty list, so the first number proposed is 1. Gaps are not
// filled: with 1, 2 and 7 the next is 8.
int Largest_Number(const NCHW_DATA* v, bool rules) {
    int largest = 0;
    if (rules) {
        for (const NCHW_EXTR* e = v ? v->extr_first : nullptr; e; e = e->next) largest = std::max(largest, e->number);
    } else {
        for (const NCHW_LKOM* k = v ? v->lkom_first : nullptr; k; k = k->next) largest = std::max(largest, k->number);
    }
    return largest;
}

bool Allows(const NCHW_DATA* v, bool rules) {
    return v && (rules ? Nchw_Type_Allows_Extr(v->typ) : Nchw_Type_Allows_Lkom(v->typ));
}

// The sheet that adds a rule or a collective; the chosen verification, or null on cancel.
NCHW_DATA* New_Object_Sheet(bool rules, double* number, char* name) {
    // Two verifications play a part. The reference is the current one, else the owner of the
    // current rule or collective, else the first in the list, and gives the proposed number. The
    // proposed one is the reference if it takes such objects, else the first that does, and is
    // preselected.
    NCHW_DATA* reference = Nchw_Current.nachweis;
    if (!reference && Nchw_Current.extr) reference = Nchw_Current.extr->owner;
    if (!reference && Nchw_Current.lkom) reference = Nchw_Current.lkom->owner;
    if (!reference) reference = Nchw_Liste.first;
    NCHW_DATA* proposed = reference;
    if (!Allows(proposed, rules))
        for (proposed = Nchw_Liste.first; proposed && !Allows(proposed, rules); proposed = proposed->next) {
        }
    *number = Largest_Number(reference, rules) + 1;
    // The number is not worked out again when another verification is picked; on OK it is tested
    // against the list of the one chosen.
    std::snprintf(name, NCHW_RULE_NAME_LEN + 1, rules ? "Extremierung %.0f" : "Lastkollektiv %.0f", *number);
    Pad_To_Length(name, NCHW_RULE_NAME_LEN);
    NCHW_SHEET_PLACE& place = Places().object;
    int x1, y1, x2, y2;
    Nchw_Sheet_Rect(place, 420, 330, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0,
                      rules ? "eine neue Extremierung hinzufügen"_ct : "ein neues Lastkollektiv hinzufügen"_ct, 10, 1);
    Set_Windows_Break_Button(kAddCancel);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 34, "Nummer", RFONT_NORMAL, BLACK_CI, 0);
    Add_Float_to_PS(x1 + 110, y1 + 22, 5, "%5.0f", number, 5);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 62, "Bezeichnung", RFONT_NORMAL, BLACK_CI, 0);
    Set_Text_Field_Holds_Name(Add_Text_to_PS(x1 + 110, y1 + 50, 20, NCHW_RULE_NAME_LEN, name, 6));
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 92, "für den Nachweis"_ct, RFONT_NORMAL, BLACK_CI, 0);
    // Also the entry to which a refused choice falls back. The callers ask Any_Allows first, so a
    // verification that takes the object exists.
    const int proposed_index = proposed ? Nachweis_Index(proposed) : 0;
    int selection = proposed_index;
    const int list = Add_Stringlist_to_PS(x1 + 10, y1 + 100, 1, 0, 52, 8, kAddList, &selection);
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        char text[80];
        std::snprintf(text, sizeof text, "%d: %s", v->number, Trim_Copy(v->name));
        // Verifications that cannot take the object stay in the list in red, and picking one is
        // refused below. Leaving them out would shift the list index against
        // Get_Nachweis_by_Index.
        Fill_Stringlist_of_PS(list, text, Allows(v, rules) ? BLACK_CI : RED_CI);
    }
    Buttons(x1, x2, y2, rules ? "XNCHW_NEWEXTR" : "XNCHW_NEWLKOM");
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        // Numbers need to be unique only within one verification, so the test uses the chosen
        // one's own list. Collective 2 of one verification does not stand in the way of collective
        // 2 of another.
        if (const NCHW_DATA* chosen = code == kAddOk ? Get_Nachweis_by_Index(selection) : nullptr) {
            const bool taken = rules ? Taken_Number(static_cast<const NCHW_EXTR*>(chosen->extr_first), *number, "Extremierung")
                                     : Taken_Number(static_cast<const NCHW_LKOM*>(chosen->lkom_first), *number, "Lastkollektiv");
            if (taken) continue;
        }
        if (code == kAddOk || code == kAddCancel) break;
        if (code == kAddList && !Allows(Get_Nachweis_by_Index(selection), rules)) {
            if (rules)
                Message({"Dem soeben ausgewählten Nachweis"_ct, "kann im aktuellen Rechenmodus",
                         "keine Extremalbildungsvorschrift", "zugeordnet werden!"});
            else
                Message({"Dem soeben ausgewählten Nachweis"_ct, "kann im aktuellen Rechenmodus",
                         "kein Lastkollektiv zugeordnet werden!"});
            selection = proposed_index;
        }
    }
    Nchw_Keep_Sheet_Place(place, x1, y1, x2, y2, dx, dy);
    Undefine_Prop_Sheet();
    if (code != kAddOk) return nullptr;
    NCHW_DATA* chosen = Get_Nachweis_by_Index(selection);
    // Tested again because OK leaves the loop without passing the test for a list choice; a
    // verification that does not take the object then counts as a cancel.
    return Allows(chosen, rules) ? chosen : nullptr;
}

bool Any_Allows(bool rules) {
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next)
        if (Allows(v, rules)) return true;
    return false;
}

} // namespace

NCHW_DATA* Add_Nachweis_Sheet() {
    if (!Read_Nachweis_Def()) return nullptr;
    int largest = 0;
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) largest = std::max(largest, v->number);
    double number = largest + 1;
    char name[NCHW_NAME_LEN + 1] = "";
    // The type-selection sheet is given neither number nor name, so on that path the number stays
    // the largest plus one and the empty name is replaced by the type's name below.
    NCHW_TYP* t = Nchw_Typ_Tree_Root() ? Add_Nachweis_Typ_Sheet() : Plain_Type_Sheet(&number, name);
    if (!t) return nullptr;
    NCHW_DATA* v = New_Nachweis();
    if (!v) return nullptr;
    if (Trim_Copy(name)[0] == '\0') Copy_String_Bounded(name, t->name, sizeof name);
    Copy_String_Bounded(v->name, name, sizeof v->name);
    Pad_To_Length(v->name, NCHW_NAME_LEN);
    // Only the plain list can bring in such a number. It tested 1 for use before closing, so
    // falling back to 1 here meets no other verification.
    if (number < 1) {
        Message({"Nachweisnummer muß"_ct, "größer als 0 sein!"_ct});
        number = 1;
    }
    v->number = static_cast<int>(number);
    v->typ = t;
    for (int i = 0; i < NCHW_OPTION_VALUES; ++i) v->option_value[i] = t->buttons[i].preset;
    v->active = 1;
    // All slots are set, not only those the type uses: with two object kinds the slots from 2 on
    // get mode 0, and no slot keeps a list.
    for (int k = 0; k < NCHW_OBJECT_KINDS_MAX; ++k) {
        v->object_mode[k] = k < t->n_object_kinds ? t->object_default_mode[k] : 0;
        v->object_list[k] = nullptr;
    }
    // Must come before the standard objects are made below: Add_Standard_Combination raises n_extr
    // and relies on it starting at 0.
    v->n_extr = v->n_lkom = v->n_lkomgen = 0;
    v->tree_state = 2;
    Sort_Nachweise();
    if (Nchw_Type_Allows_Extr(t)) {
        if (Nchw_Wants_Auto_Extr(v))
            Make_Auto_Extr(v);
        else
            Add_Standard_Combination(v);
    } else if (Nchw_Settings().auto_lkomgen) {
        if (NCHW_LKOMGEN* g = New_Standard_LkomGen(v)) {
            Run_LkomGen(g, 0);
            Store_LkomGen_State(v, g);
            Reset_Generated_Lkoms();
        }
    }
    Set_Current_Nachweis(v);
    // The verification is made current before the build, which looks for the current object, and
    // its tree_item is read only after the build.
    Build_Nchw_Tree(0);
    Show_Nchw_Tree_Item(v->tree_item);
    Edit_Nachweis_Page(v);
    return v;
}

void New_Extr_Page() {
    if (!Any_Allows(true)) {
        Message({"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus eine",
                 "Extremierung zugeordnet werden kann."});
        return;
    }
    double number = 0;
    char name[NCHW_RULE_NAME_LEN + 1] = "";
    NCHW_DATA* v = New_Object_Sheet(true, &number, name);
    if (!v) return;
    NCHW_EXTR* e = New_Extr(v);
    if (!e) return;
    e->number = static_cast<int>(number);
    Copy_String_Bounded(e->name, name, sizeof e->name);
    Pad_To_Length(e->name, NCHW_RULE_NAME_LEN);
    // 2 marks a rule whose factor ranges and differences from the standard table the rule check
    // reports. With auto_extr at 0 the new rule gets 1 and is left out of both.
    e->standard = Nchw_Globals.auto_extr == 0 ? 1 : 2;
    e->situation = 0;
    int n = 0, rule = 0, basis = 0, kind = 0, combination = 0;
    e->rows = Build_Auto_Extr_Table(v, &n, &rule, &basis, &kind, &combination);
    e->n_rows = e->rows ? n : 0;
    e->rule = e->rule_default = rule;
    e->basis = e->basis_default = basis;
    e->kind = e->kind_default = kind;
    e->combination = e->combination_default = combination;
    // One less than the general setting: a gamma_g_set of 2 is stored as 1.
    e->gamma_set = e->gamma_set_default = Nchw_Globals.gamma_g_set - 1;
    ++v->n_extr;
    Sort_Extr_List(v);
    Set_Current_Extr(e);
    Build_Nchw_Tree(0);
    Edit_Extr_Table_Sheet(e);
}

void New_Lkom_Page() {
    if (!Any_Allows(false)) {
        Message({"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                 "Lastkollektiv zugeordnet werden kann."});
        return;
    }
    double number = 0;
    char name[NCHW_RULE_NAME_LEN + 1] = "";
    NCHW_DATA* v = New_Object_Sheet(false, &number, name);
    if (!v) return;
    NCHW_LKOM* k = New_Lkom(v);
    if (!k) return;
    const NCHW_TYP* t = v->typ;
    k->number = static_cast<int>(number);
    Copy_String_Bounded(k->name, name, sizeof k->name);
    Pad_To_Length(k->name, NCHW_RULE_NAME_LEN);
    k->owner = v;
    k->n_rows = 0;
    k->rows = nullptr;
    k->rule = k->rule_default = t->rule_preset;
    k->kind = k->kind_default = t->kind_preset;
    k->combination = k->combination_default = t->comb_preset;
    k->gamma_set = k->gamma_set_default = Nchw_Globals.gamma_g_set - 1;
    // DIN 18800 with fewer than two leading candidates can only form secondary combinations.
    k->basis = k->basis_default = t->rule_preset == NCHW_RULE_DIN18800 && Lastauswahl.einw_code_count < 2 ? 1 : 0;
    k->tree_item = 0;
    ++v->n_lkom;
    // Cancelled, the sheet that fills the new collective leaves no collective behind.
    if (!Edit_Udef_Lkom_Sheet(t, k)) {
        Free_Lkom(k);
        return;
    }
    Sort_Lkom_List(v);
    Set_Current_Lkom(k);
    Build_Nchw_Tree(0);
    Edit_Lkom_Table_Sheet(k);
}

void Delete_Nchw_Object() {
    NCHW_DATA* v = Nchw_Current.nachweis;
    // At most one of the four pointers is left set, in the order verification, rule, collective,
    // generation rule. The branches further down therefore delete one object, even if Nchw_Current
    // holds several.
    NCHW_EXTR* e = v ? nullptr : Nchw_Current.extr;
    NCHW_LKOM* k = v || e ? nullptr : Nchw_Current.lkom;
    NCHW_LKOMGEN* g = v || e || k ? nullptr : Nchw_Current.lkomgen;
    // The question names what "Ja" deletes.
    const std::string question = v   ? Object_Label("Nachweis", v)
                                 : e ? Object_Label("Extremalbildungsvorschrift", e)
                                 : k ? Object_Label("Lastkollektiv", k)
                                 : g ? Object_Label("Lastkollektiv-Generierungsvorschrift", g)
                                     : std::string();
    if (question.empty()) return;
    Init_Message();
    Fill_Message("%s", (question + " löschen?"_ct).c_str());
    if (!Answer_is_Yes(0)) return;
    // Tree and page let go of the object before it is freed, and the tree is rebuilt once a new
    // current object is set.
    Clear_Nchw_Tree(0);
    NCHW_DATA* owner = nullptr;
    if (v) {
        Hide_Nchw_Page();
        // The neighbour has to be read before Free_Nachweis, after which v must not be touched. Of
        // 1, 2 and 3, deleting 2 makes 3 current and deleting 3 makes 2 current; with the last
        // verification gone nothing is current.
        NCHW_DATA* next = v->next ? v->next : v->prev;
        Free_Nachweis(v);
        if (next) Set_Current_Nachweis(next);
        else Clear_Current_Nchw_Objects();
    } else if (e) {
        Hide_Extr_Page();
        owner = e->owner;
        NCHW_EXTR* next = e->next ? e->next : e->prev;
        Free_Extr(e);
        if (next) Set_Current_Extr(next);
        else Set_Current_Nachweis(owner);
    } else if (k) {
        Hide_Lkom_Page();
        owner = k->owner;
        NCHW_LKOM* next = k->next ? k->next : k->prev;
        Free_Lkom(k);
        if (next) Set_Current_Lkom(next);
        else Set_Current_Nachweis(owner);
    } else {
        Hide_LkomGen_Page();
        owner = g->owner;
        NCHW_LKOMGEN* next = g->next ? g->next : g->prev;
        Free_LkomGen(g);
        if (next) Set_Current_LkomGen(next);
        else Set_Current_Nachweis(owner);
    }
    Build_Nchw_Tree(0);
    // Build finds the current object again when its item is in the tree (an object of a
    // verification the host's filter hides is not, and the empty page stays).
    if (Nchw_Current.extr)
        Edit_Extr_Table_Sheet(Nchw_Current.extr);
    else if (Nchw_Current.lkom)
        Edit_Lkom_Table_Sheet(Nchw_Current.lkom);
    else if (Nchw_Current.lkomgen)
        Edit_LkomGen_Page(Nchw_Current.lkomgen);
    else if (Nchw_Current.nachweis)
        Edit_Nachweis_Page(Nchw_Current.nachweis);
    else
        Show_Empty_Nchw_Page();
}
