// The page of a load-case folder: name, action, enclosing folder, superposition kind and
// bridge-specific type.
#include <cstring>
#include <vector>

#include "core_charset.h"
#include "einw_kind_text.h"
#include "einw_manager_state.h"
#include "einw_page_fields.h"
#include "einw_page_handlers.h"
#include "einw_pages.h"
#include "module_state.h"
#include "ps_lists.h"
#include "screen_text.h"
#include "textfile_trim.h"

namespace {

// The page's elements are given the addresses of name, action_pos, parent_pos, kind_pos and
// subtype, so this record must stay where it is while they exist. Edit_Ordner_Page fills these
// fields from the folder, and the handlers read the user's choice back from them.
struct Ordner_Page {
    bool created = false;
    int name_field = 0, action_list = 0, parent_list = 0, kind_list = 0, type_list = 0;
    char name[EINW_ORDNER_NAME_LEN + 1] = "";
    int action_pos = 0, parent_pos = 0, kind_pos = 0, subtype = 0;
};

Ordner_Page& Ordner_P() { return Module_State<Ordner_Page>(); }

const char* Fkind_Text(int kind) {
    switch (kind) {
    case 0: return "allgemein additiv";
    case 1: return "allgemein alternativ";
    case 2: return "brückenbauspezifisch"_ct;
    case 999: return "aufteilen";
    default: return "?????";
    }
}

// Whether `o` is `ordner` or lies below it (a broken chain of parents ends the walk).
bool In_Subtree(const EINW_ORDNER* o, const EINW_ORDNER* ordner) {
    // With 3 folders at most 4 are compared, one more than a sound chain can hold, so parents that
    // form a ring end in false unless `ordner` is on the ring.
    for (int steps = 0; o && steps <= Einw_Model.ordner.count; ++steps, o = o->parent)
        if (o == ordner) return true;
    return false;
}

} // namespace

int Fill_Ordner_Choice_List(int element, const EINW_ORDNER* excluded, const EINW_DATA* action) {
    Truncate_Stringlist_of_PS(element);
    const char* none = "kein Lastfallordner";
    // The entry for no folder takes position 0, which is why the ordinals start at 1 and
    // On_Ordner_Parent reads position 0 as no parent.
    Fill_Stringlist_of_PS(element, none, Nearest_Color_Index(0, 170, 0));
    int entries = 1;
    for (EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) {
        // Cleared before the filter, so that a folder left out now does not keep the position of
        // an earlier filling. With A and C in the action and B in another, the ordinals become A
        // 1, B 0, C 2, and 3 is returned.
        o->ordinal = 0;
        if (o->action != action || (excluded && In_Subtree(o, excluded))) continue;
        Fill_Stringlist_of_PS(element, o->name, BLACK_CI);
        o->ordinal = entries++;
    }
    return entries;
}

void Create_Ordner_Page_Elements(int x, int y) {
    Ordner_Page& p = Ordner_P();
    p = Ordner_Page{};
    Set_Einw_Page_Origin(x, y);
    p.name_field = Add_Text_to_PS(x + 10, y + 22, EINW_ORDNER_NAME_LEN, EINW_ORDNER_NAME_LEN, p.name, EINW_CODE_ORDNER_NAME);
    Set_Text_Field_Holds_Name(p.name_field);
    p.action_list = Add_Stringlist_to_PS(x + 10, y + 66, 1, 1, 15, 8, EINW_CODE_ORDNER_ACTION, &p.action_pos);
    p.parent_list = Add_Stringlist_to_PS(x + 148, y + 66, 1, 1, 15, 8, EINW_CODE_ORDNER_PARENT, &p.parent_pos);
    p.kind_list = Add_Stringlist_to_PS(x + 10, y + 132, 1, 1, 20, 4, EINW_CODE_ORDNER_KIND, &p.kind_pos);
    p.type_list = Add_Stringlist_to_PS(x + 10, y + 172, 1, 3, 34, 13, EINW_CODE_ORDNER_TYPE, &p.subtype);
    for (int t = 0; t < EINW_BRUECKEN_TYPEN; ++t) Fill_Stringlist_of_PS(p.type_list, Einw_Bruecken_Typ_Text(t), BLACK_CI);
    // Set before the call to hide, which leaves the elements alone as long as this flag is false.
    p.created = true;
    Hide_Ordner_Page();
}

void Forget_Ordner_Page_Elements() { Ordner_P() = Ordner_Page{}; }

// Works without elements too: the current folder is cleared in either case. The shown mark is
// reset only if it names this page, so that another page is not unmarked.
void Hide_Ordner_Page() {
    Ordner_Page& p = Ordner_P();
    if (p.created) {
        for (int e : {p.name_field, p.action_list, p.parent_list, p.kind_list, p.type_list}) Change_Activity_PS(e, 0);
        Clear_Einw_Page_Area();
    }
    Einw_Current.ordner = nullptr;
    if (Einw_Page_Area().shown == Einw_Page::Ordner) Einw_Page_Area().shown = Einw_Page::None;
}

void Edit_Ordner_Page(EINW_ORDNER* ordner) {
    if (!ordner) return;
    Hide_Einw_Pages_Except(Einw_Page::Ordner);
    Ordner_Page& p = Ordner_P();
    const std::vector<int>& kinds = Einw_Manager_Args().fkinds;
    // Copies the whole buffer, not just up to the terminator, so the name in EINW_ORDNER must be
    // at least EINW_ORDNER_NAME_LEN + 1 bytes long.
    std::memcpy(p.name, ordner->name, sizeof p.name);
    p.action_pos = Einw_Action_Position(ordner->action);
    const int kind_pos = Einw_Offered_Position(kinds, ordner->kind);
    // A kind that is not among the offered ones shows the first entry; the folder's own kind stays
    // as it is.
    p.kind_pos = kind_pos < 0 ? 0 : kind_pos;
    p.subtype = ordner->subtype;

    if (p.created) {
        const int std5 = Einw_View_Standard == 5;
        Clear_Einw_Page_Area();
        Einw_Page_Text(10, 16, "Lastfallordnerbezeichnung", EINW_FONT_NORMAL, BLACK_CI);
        Einw_Page_Text(10, 60, "gehört zur Einwirkung"_ct, EINW_FONT_NORMAL, BLACK_CI);
        Einw_Page_Text(148, 60, "in Lastfallordner", EINW_FONT_NORMAL, BLACK_CI);
        Einw_Page_Separator(96);
        Einw_Page_Text(10, 112, "alle Elemente der nächsten Ebene in diesem"_ct, EINW_FONT_NORMAL, BLACK_CI);
        Einw_Page_Text(10, 126, "Ordner verhalten sich überlagerungstechnisch"_ct, EINW_FONT_NORMAL, BLACK_CI);

        Fill_Einw_Action_List(p.action_list);
        // Sets the ordinals, so it has to come before the parent's position is asked for. The
        // folder and those below it are left out, as choosing one would close a ring of parents.
        Fill_Ordner_Choice_List(p.parent_list, ordner, ordner->action);
        p.parent_pos = Get_Ordner_Ordinal(ordner->parent);
        Truncate_Stringlist_of_PS(p.kind_list);
        // Entries follow the order of the offered kinds, so a list position is an index into that
        // vector; On_Ordner_Kind turns it back into a kind.
        for (int k : kinds) Fill_Stringlist_of_PS(p.kind_list, Fkind_Text(k), BLACK_CI);

        Change_Activity_PS(p.name_field, 1);
        Change_Activity_PS(p.action_list, 1);
        Change_Activity_PS(p.parent_list, 1);
        int shown_kind = ordner->kind;
        // Under standard 5 the page presents the folder as bridge-specific whatever its kind, and
        // the kind list gets -1 instead of 1; ordner->kind is not written here.
        if (std5) {
            const int bridge = Einw_Offered_Position(kinds, EINW_ORDNER_BRUECKE);
            if (bridge >= 0) p.kind_pos = bridge;
            shown_kind = EINW_ORDNER_BRUECKE;
            Change_Activity_PS(p.kind_list, -1);
            Change_Activity_PS(p.type_list, 1);
        } else {
            Change_Activity_PS(p.kind_list, 1);
            Change_Activity_PS(p.type_list, shown_kind == EINW_ORDNER_BRUECKE ? 1 : -1);
        }
        if (shown_kind == EINW_ORDNER_BRUECKE) Einw_Page_Text(10, 166, "und sind vom Typ", EINW_FONT_NORMAL, BLACK_CI);

        Einw_Page_Separator(394);
        Einw_Page_Text(10, 410, "Dieser Ordner entspricht einer Extremierung", EINW_FONT_NORMAL, BLACK_CI);
        Einw_Page_Text(10, 424, "seiner Elemente und ist vom Typ", EINW_FONT_NORMAL, BLACK_CI);
        // How a folder is superposed depends on the kind of its container, so for a nested folder
        // the page points to the parent.
        if (ordner->parent) {
            Einw_Page_Text(10, 439, "siehe", EINW_FONT_NORMAL, BLACK_CI);
            Einw_Page_Icon(Prepare_Icon_Ordner(), 56, 434);
            Einw_Page_Text(68, 439, Trim_Copy(ordner->parent->name), EINW_FONT_NORMAL, BLACK_CI);
        } else {
            // The type of the folder itself, as an element of its action (an extremisation
            // of its elements, whatever their kind, adds to the action's other elements):
            // said where, so that it is not read as the kind of its elements above.
            Einw_Page_Heading(10, 439, "additiv", " in seiner Einwirkung");
        }
    }

    Einw_Current = EINW_CURRENT{};
    Einw_Current.ordner = ordner;
    Einw_Page_Area().shown = Einw_Page::Ordner;
    Set_Current_Einwirkung_Id(ordner->action ? ordner->action->id : -1);
    Set_Current_Lastfall_Id(-1);
    Set_Current_Imperf_Id(-1);
    Einw_Manager_State().delete_allowed = Einw_Args_Flag(EINW_ARGS_NO_FOLDERS) ? 0 : 1;
}

// ---- handlers ----

void On_Ordner_Name() { Einw_On_Name_Field(Einw_Current.ordner, Ordner_P().name); }

void On_Ordner_Action() {
    EINW_ORDNER* ordner = Einw_Current.ordner;
    // Picking the action the folder already has must end here, as the lines below would take it
    // out of its parent.
    if (!ordner || Ordner_P().action_pos == Einw_Action_Position(ordner->action)) return;
    ordner->action = Get_Einwirkung_by_Index(Ordner_P().action_pos);
    // The old parent belongs to the old action, and the parent list offers only folders of the
    // folder's own action.
    ordner->parent = nullptr;
    Propagate_Ordner_Einwirkung(ordner);
    Rebuild_Einw_Tree_At(&ordner->tree_item);
    Edit_Ordner_Page(ordner);
}

void On_Ordner_Kind() {
    EINW_ORDNER* ordner = Einw_Current.ordner;
    if (!ordner) return;
    const std::vector<int>& kinds = Einw_Manager_Args().fkinds;
    const int pos = Ordner_P().kind_pos;
    // With the offered kinds 0, 2 and 999, position 1 gives 2; a position outside the list gives
    // 0.
    ordner->kind = pos >= 0 && pos < static_cast<int>(kinds.size()) ? kinds[static_cast<size_t>(pos)] : 0;
    Einw_Manager_State().last_fkind = ordner->kind;
    Edit_Ordner_Page(ordner);
}

void On_Ordner_Parent() {
    EINW_ORDNER* ordner = Einw_Current.ordner;
    if (!ordner) return;
    EINW_ORDNER* parent = Ordner_P().parent_pos > 0 ? Find_Ordner_by_Ordinal(Ordner_P().parent_pos) : nullptr;
    // The list never offers the folder itself or one below it; nothing else may make it
    // its own ancestor either.
    if (parent == ordner->parent || (parent && In_Subtree(parent, ordner))) return;
    ordner->parent = parent;
    Rebuild_Einw_Tree_At(&ordner->tree_item);
    Edit_Ordner_Page(ordner);
}

void On_Ordner_Type() {
    // The list was filled from type 0 upwards, so its position is the type. No redraw follows, as
    // nothing else on the page depends on it.
    if (EINW_ORDNER* ordner = Einw_Current.ordner) ordner->subtype = Ordner_P().subtype;
}
