/*
 * Creates a new action, load case, imperfection or folder and hands it to its page. Load cases and
 * folders are placed by what is current, and some defaults come from the choices kept in the
 * manager state. When the creating call returns null, the function ends there. Otherwise the
 * object is filled first, then shown on its page, and the tree is rebuilt last with the address of
 * the object's own tree_item.
 */
#include "einw_new_objects.h"

#include <vector>

#include "core_charset.h"
#include "einw_lookup.h"
#include "einw_manager_state.h"
#include "einw_page_einwirkung.h"
#include "einw_pages.h"
#include "einw_tree.h"
#include "einwirkungen.h"
#include "lastschema_generate.h"
#include "message_window.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

namespace {

template <class T>
void Set_Name(T* object, const char* name, int width) {
    Copy_String_Bounded(object->name, Pad_String(name, width), sizeof object->name);
}

// The code when it is offered, else the first offered one (-1 for none).
int Offered_Or_First(const std::vector<int>& list, int code) {
    // With 3 as the code and {1, 2} offered the result is 1; an empty list gives -1.
    if (Einw_Offered_Position(list, code) >= 0) return code;
    return list.empty() ? -1 : list.front();
}

} // namespace

void New_Einw_Action() {
    const int number = Next_Einwirkung_Nummer();
    EINW_DATA* e = New_Einwirkung();
    if (!e) return;
    e->id = Next_Einwirkung_Id();
    e->number = number;
    Set_Name(e, "neue Einwirkung", EINW_NAME_LEN);
    // The new action is already in the list here, so a count of 1 means that it is the only one.
    e->kind = Einw_Model.einwirkungen.count == 1 ? EINW_KIND_STAENDIG : EINW_KIND_VERAENDERLICH;
    e->category = Einw_Manager_State().last_category;
    e->tree_state = 2;
    e->tree_item = nullptr;
    Edit_Einwirkung_Page(e);
    Rebuild_Einw_Tree_At(&e->tree_item);
}

void New_Einw_Lastfall() {
    EINW_CURRENT current = Einw_Current;
    const int number = Next_Lastfall_Nummer();
    EINW_LASTFALL* lf = New_Lastfall();
    if (!lf) return;
    lf->number = number;
    lf->id = Next_Lastfall_Id();
    Set_Name(lf, "neuer Lastfall", EINW_NAME_LEN);
    if (current.einwirkung) {
        lf->action = current.einwirkung;
    } else if (current.lastfall) {
        lf->folder = current.lastfall->folder;
        lf->action = current.lastfall->action;
    } else if (current.ordner) {
        lf->folder = current.ordner;
        lf->action = current.ordner->action;
    }
    EINW_MANAGER_STATE& state = Einw_Manager_State();
    lf->type = Offered_Or_First(Einw_Manager_Args().lctypes, state.last_lctype);
    // Only type 2 takes over the last group. Another type gets group 1, and that 1 is also
    // remembered, so a later load case of type 2 starts from group 1.
    lf->group = lf->type == 2 ? state.last_group : 1;
    state.last_lctype = lf->type;
    state.last_group = lf->group;
    lf->tree_item = nullptr;
    Edit_Lastfall_Page(lf);
    Rebuild_Einw_Tree_At(&lf->tree_item);
}

void New_Einw_Imperf() {
    // A new imperfection is one of type "manuell" as the load schemes make them.
    EINW_IMPERF* im = Schema_Imperf("neue Imperfektion");
    if (!im) return;
    Edit_Imperfektion_Page(im);
    Rebuild_Einw_Tree_At(&im->tree_item);
}

void New_Einw_Folder() {
    // Checked before anything is created, so that the fallback to the first action further down
    // finds one.
    if (!Einw_Model.einwirkungen.first) {
        Init_Message();
        Fill_Message("%s", "Erzeugen Sie bitte zunächst eine Einwirkung"_ct);
        Draw_Message();
        return;
    }
    EINW_CURRENT current = Einw_Current;
    EINW_ORDNER* o = New_Lastfallordner();
    if (!o) return;
    Set_Name(o, "Ordner für Lastfälle"_ct, EINW_ORDNER_NAME_LEN);
    if (current.einwirkung) {
        o->action = current.einwirkung;
    } else if (current.ordner) {
        o->action = current.ordner->action;
        o->parent = current.ordner;
    } else if (current.lastfall) {
        o->action = current.lastfall->action;
        o->parent = current.lastfall->folder;
    } else {
        o->action = Einw_Model.einwirkungen.first;
    }
    EINW_MANAGER_STATE& state = Einw_Manager_State();
    // View standard 5 fixes the bridge kind without looking at the offered kinds; otherwise the
    // last kind is used if it is still offered.
    o->kind = Einw_View_Standard == 5 ? EINW_ORDNER_BRUECKE : Offered_Or_First(Einw_Manager_Args().fkinds, state.last_fkind);
    o->subtype = 0;
    o->tree_state = 2;
    o->tree_item = nullptr;
    Edit_Ordner_Page(o);
    Rebuild_Einw_Tree_At(&o->tree_item);
}
