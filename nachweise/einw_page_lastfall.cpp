// The page of a load case: number, name, action (or "keine"), folder, and, outside a
// folder, its superposition type and alternative group.
#include <cstdio>
#include <cstring>

#include "core_charset.h"
#include "einw_config.h"
#include "einw_manager_state.h"
#include "einw_page_einwirkung.h"
#include "einw_page_fields.h"
#include "einw_pages.h"
#include "message_window.h"
#include "module_state.h"
#include "textfile_trim.h"
#include "ps_lists.h"
#include "screen_text.h"

namespace {

// Shows one load case and carries edits in its elements back to it. Edit_Lastfall_Page copies the
// object into the page record and refills the lists; a change in an element lands in the record,
// and a handler brings it to Einw_Current.lastfall. Action, folder and type are linked: a new
// action drops the folder, a folder hides the type and group elements, and the groups are active
// just for type 2. The handlers that change one of these therefore call Edit_Lastfall_Page again.
constexpr int kGroups = EINW_GROUP_COUNT;
// Button g stands at y + 210 + g * 18, so the third one (g = 2) at y + 246.
constexpr int kGroupY = 210, kGroupStep = 18;

struct Lastfall_Page {
    bool created = false;
    int number_field = 0, name_field = 0, action_list = 0, keine_box = 0, folder_list = 0, type_list = 0;
    int group_buttons[kGroups] = {};
    double number = 0;
    char name[EINW_NAME_LEN + 1] = "";
    int action_pos = 0, keine = 0, folder_pos = 0, type_pos = 0, group = 1;
    int remembered_action_pos = 0;  // the action a cleared "keine" gives back
};

Lastfall_Page& Lastfall_P() { return Module_State<Lastfall_Page>(); }

const char* Lctype_Text(int type) {
    switch (type) {
    case 1: return "additiv";
    case 2: return "alternativ";
    case 999: return "aufteilen";
    default: return "?????";
    }
}

// The entries follow the order of lctypes, so that type_pos is an index into that vector;
// On_Lastfall_Type relies on it.
void Fill_Type_List() {
    Lastfall_Page& p = Lastfall_P();
    Truncate_Stringlist_of_PS(p.type_list);
    for (int t : Einw_Manager_Args().lctypes) Fill_Stringlist_of_PS(p.type_list, Lctype_Text(t), BLACK_CI);
}

} // namespace

void Create_Lastfall_Page_Elements(int x, int y) {
    Lastfall_Page& p = Lastfall_P();
    p = Lastfall_Page{};
    Set_Einw_Page_Origin(x, y);
    p.number_field = Add_Float_to_PS(x + 10, y + 26, 5, "%4.0f", &p.number, EINW_CODE_LASTFALL_NUMBER);
    p.name_field = Add_Text_to_PS(x + 58, y + 26, EINW_NAME_LEN, EINW_NAME_LEN, p.name, EINW_CODE_LASTFALL_NAME);
    Set_Text_Field_Holds_Name(p.name_field);
    p.action_list = Add_Stringlist_to_PS(x + 10, y + 78, 1, 1, 22, 8, EINW_CODE_LASTFALL_ACTION, &p.action_pos);
    p.keine_box = Add_Logical_Button_to_PS(x + 206, y + 80, "", &p.keine, EINW_CODE_LASTFALL_KEINE);
    p.folder_list = Add_Stringlist_to_PS(x + 10, y + 124, 1, 1, 22, 8, EINW_CODE_LASTFALL_FOLDER, &p.folder_pos);
    p.type_list = Add_Stringlist_to_PS(x + 100, y + 162, 1, 1, 12, 3, EINW_CODE_LASTFALL_TYPE, &p.type_pos);
    // The buttons' values start at 1, one above the index, and go to lf->group as they are.
    for (int g = 0; g < kGroups; ++g)
        p.group_buttons[g] = Add_Alternativ_Button_to_PS(x + 20, y + kGroupY + g * kGroupStep, RADIO_BUTTON_LAYOUT,
                                                         Altgroup_Texts[g], g + 1, &p.group, EINW_CODE_LASTFALL_GROUP);
    p.created = true;
    Hide_Lastfall_Page();
}

void Forget_Lastfall_Page_Elements() { Lastfall_P() = Lastfall_Page{}; }

// Clearing Einw_Current.lastfall makes the load case handlers do nothing until a load case is
// shown again. The elements are touched only if created, the state in either case.
void Hide_Lastfall_Page() {
    Lastfall_Page& p = Lastfall_P();
    if (p.created) {
        for (int e : {p.number_field, p.name_field, p.action_list, p.keine_box, p.folder_list, p.type_list})
            Change_Activity_PS(e, 0);
        for (int e : p.group_buttons) Change_Activity_PS(e, 0);
        Clear_Einw_Page_Area();
    }
    Einw_Current.lastfall = nullptr;
    if (Einw_Page_Area().shown == Einw_Page::Lastfall) Einw_Page_Area().shown = Einw_Page::None;
}

void Edit_Lastfall_Page(EINW_LASTFALL* lf) {
    if (!lf) return;
    Hide_Einw_Pages_Except(Einw_Page::Lastfall);
    Lastfall_Page& p = Lastfall_P();
    const EINW_MANAGER_ARGS& args = Einw_Manager_Args();
    p.number = lf->number;
    std::memcpy(p.name, lf->name, sizeof p.name);
    p.action_pos = Einw_Action_Position(lf->action);
    p.remembered_action_pos = p.action_pos < 0 ? 0 : p.action_pos;
    // Taken from the pointer, not from action_pos, which is 0 both for no action and for the first
    // one.
    p.keine = lf->action ? 0 : 1;
    // A type that is not offered shows entry 0; the load case itself keeps its type, since filling
    // the page writes nothing back.
    const int type_pos = Einw_Offered_Position(args.lctypes, lf->type);
    p.type_pos = type_pos < 0 ? 0 : type_pos;
    p.group = lf->group;

    if (p.created) {
        const int std5 = Einw_View_Standard == 5;
        Clear_Einw_Page_Area();
        Einw_Page_Heading(10, 18, "Lastfall", "   (Nummer und Bezeichnung)");
        Einw_Page_Separator(54);
        Einw_Page_Text(10, 72, "gehört zur Einwirkung"_ct, EINW_FONT_NORMAL, BLACK_CI);
        Einw_Page_Text(226, 93, "keine", EINW_FONT_NORMAL, BLACK_CI);
        Einw_Page_Text(10, 118, "in Lastfallordner", EINW_FONT_NORMAL, BLACK_CI);
        Einw_Page_Separator(154);

        Fill_Einw_Action_List(p.action_list);
        Fill_Ordner_Choice_List(p.folder_list, nullptr, lf->action);
        p.folder_pos = Get_Ordner_Ordinal(lf->folder);
        Fill_Type_List();
        for (int g = 0; g < kGroups; ++g) Change_Text_of_Button_PS(p.group_buttons[g], Altgroup_Texts[g]);

        Change_Activity_PS(p.number_field, 1);
        Change_Activity_PS(p.name_field, 1);
        const int needs_action = Einw_Args_Flag(EINW_ARGS_LASTFALL_NEEDS_ACTION);
        // Where an action is required, "keine" gets -1 while there is one, but stays active
        // without one, so that it can still be cleared to assign an action.
        Change_Activity_PS(p.keine_box, needs_action && lf->action ? -1 : 1);
        const int list_activity = p.keine ? -1 : 1;
        Change_Activity_PS(p.action_list, list_activity);
        Change_Activity_PS(p.folder_list, Einw_Args_Flag(EINW_ARGS_NO_FOLDERS) ? -1 : list_activity);
        // The type and group elements are for a load case outside a folder, when the view standard
        // is not 5. With an action, type 2 then gives the group buttons 1 and type 1 gives them
        // -1; in a folder they get 0.
        const bool typed = !std5 && !lf->folder;
        Change_Activity_PS(p.type_list, typed ? (lf->action ? 1 : -1) : 0);
        for (int e : p.group_buttons) Change_Activity_PS(e, typed ? (lf->action && lf->type == 2 ? 1 : -1) : 0);

        // The else branch reads lf->folder->name, so it must be reached with a folder only.
        if (!lf->action || !lf->folder) {
            if (std5) {
                const char* const note[] = {"Ein Lastfall, der keinem brückenbau-"_ct, "spezifischen Lastfallordner zugeordnet",
                                            "ist, kann bei den Nachweisen nicht", "berücksichtigt werden!"_ct};
                Einw_Page_Lines(10, 176, note, 4, 15, EINW_FONT_NORMAL, BLACK_CI);
            } else {
                Einw_Page_Text(10, 176, "Lastfalltyp:", EINW_FONT_NORMAL, BLACK_CI);
                Einw_Page_Text(10, 204, "Gruppenzuordnung", EINW_FONT_NORMAL, BLACK_CI);
            }
        } else {
            Einw_Page_Text(10, 176, "Lastfalltyp siehe Ordner", EINW_FONT_NORMAL, BLACK_CI);
            Einw_Page_Icon(Prepare_Icon_Ordner(), 20, 196);
            Einw_Page_Text(34, 201, Trim_Copy(lf->folder->name), EINW_FONT_NORMAL, BLACK_CI);
        }
    }

    Einw_Current = EINW_CURRENT{};
    Einw_Current.lastfall = lf;
    Einw_Page_Area().shown = Einw_Page::Lastfall;
    Set_Current_Einwirkung_Id(lf->action ? lf->action->id : -1);
    Set_Current_Lastfall_Id(lf->id);
    Set_Current_Imperf_Id(-1);
    Einw_Manager_State().delete_allowed =
        !Einw_Args_Flag(EINW_ARGS_NO_NEW_LASTFALL) && lf->id != args.protected_lastfall_id ? 1 : 0;
}

// ---- handlers ----

void On_Lastfall_Number() {
    Einw_On_Number_Field(Einw_Current.lastfall, &Lastfall_P().number, EINW_LASTFALL_NUMBER_MAX, Sort_Lastfaelle,
                         Einw_Model.lastfaelle.first, {"Lastfall", "Der Lastfall behält seine Nummer"_ct});
}

void On_Lastfall_Name() { Einw_On_Name_Field(Einw_Current.lastfall, Lastfall_P().name); }

void On_Lastfall_Action() {
    EINW_LASTFALL* lf = Einw_Current.lastfall;
    // Choosing the action already held ends here, before the folder would be dropped.
    if (!lf || Lastfall_P().action_pos == Einw_Action_Position(lf->action)) return;
    lf->action = Get_Einwirkung_by_Index(Lastfall_P().action_pos);
    // The folder list was filled for the old action, so its folder is not carried over to the new
    // one.
    lf->folder = nullptr;
    Rebuild_Einw_Tree_At(&lf->tree_item);
    Edit_Lastfall_Page(lf);
}

void On_Lastfall_Keine() {
    EINW_LASTFALL* lf = Einw_Current.lastfall;
    if (!lf) return;
    Lastfall_Page& p = Lastfall_P();
    if (p.keine) {
        // Kept only if there is an action: for null the position would be 0 and overwrite the
        // remembered one.
        if (lf->action) p.remembered_action_pos = Einw_Action_Position(lf->action);
        lf->action = nullptr;
        lf->folder = nullptr;
        Init_Message();
        Set_Message_Title("Warnung");
        Set_Message_Symbol(2, 0, 0, 0);
        for (const char* line : {"Ein Lastfall ohne", "Einwirkungszuordnung", "kann bei den Nachweisen",
                                 "nicht berücksichtigt werden!"_ct})
            Fill_Message("%s", line);
        Draw_Message();
    } else {
        lf->action = Get_Einwirkung_by_Index(p.remembered_action_pos);
    }
    // Edit_Lastfall_Page sets the remembered position itself, to 0 without an action. With
    // position 3 remembered and "keine" ticked, the 3 would be lost; saved here and put back, it
    // is what clearing "keine" looks up.
    const int remembered = p.remembered_action_pos;
    Edit_Lastfall_Page(lf);
    p.remembered_action_pos = remembered;
    Rebuild_Einw_Tree_At(&lf->tree_item);
}

void On_Lastfall_Type() {
    EINW_LASTFALL* lf = Einw_Current.lastfall;
    if (!lf) return;
    const std::vector<int>& types = Einw_Manager_Args().lctypes;
    const int pos = Lastfall_P().type_pos;
    // A position outside lctypes gives type 0 instead of an access beyond the vector.
    const int type = pos >= 0 && pos < static_cast<int>(types.size()) ? types[static_cast<size_t>(pos)] : 0;
    if (type == lf->type) return;
    lf->type = type;
    Einw_Manager_State().last_lctype = type;
    // Fills the page again because the group buttons are active for type 2 only.
    Edit_Lastfall_Page(lf);
}

// Nothing else on the page depends on the group, so it is not filled again.
void On_Lastfall_Group() {
    EINW_LASTFALL* lf = Einw_Current.lastfall;
    if (!lf) return;
    lf->group = Lastfall_P().group;
    Einw_Manager_State().last_group = lf->group;
}

void On_Lastfall_Folder() {
    EINW_LASTFALL* lf = Einw_Current.lastfall;
    if (!lf) return;
    EINW_ORDNER* folder = Lastfall_P().folder_pos > 0 ? Find_Ordner_by_Ordinal(Lastfall_P().folder_pos) : nullptr;
    if (folder == lf->folder) return;
    lf->folder = folder;
    Rebuild_Einw_Tree_At(&lf->tree_item);
    // A folder turns the type and group elements off, and its name takes the place of their
    // titles.
    Edit_Lastfall_Page(lf);
}
