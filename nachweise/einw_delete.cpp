#include "einw_delete.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core_charset.h"
#include "einw_config.h"
#include "einw_manager_state.h"
#include "einw_nchw_uses.h"
#include "einw_page_einwirkung.h"
#include "einw_pages.h"
#include "einw_sheet_frame.h"
#include "einw_tree.h"
#include "einwirkungen.h"
#include "message_window.h"
#include "module_state.h"
#include "object_numbers.h"
#include "screen_text.h"
#include "textfile_trim.h"

namespace {

// The question's lines, then those on the verifications whose tables name what goes.
int Ask(const char* title, bool symbol, const std::vector<std::string>& lines,
        const std::vector<std::string>& uses = {}) {
    Init_Message();
    if (title) Set_Message_Title(title);
    if (symbol) Set_Message_Symbol(2, 1, 5, 5);
    for (const std::string& line : lines) Fill_Message("%s", line.c_str());
    for (const std::string& line : uses) Fill_Message("%s", line.c_str());
    return Answer_is_Yes(0);
}

std::vector<std::string> Uses(const std::vector<NCHW_LOAD_OBJECT>& deleted) {
    return Einw_Nchw_Uses_Lines(deleted, EINW_USES_CHANGE::deleted);
}

// After a deletion: the tree anew, then the page of what became current, and its item
// selected (the build alone would select what was current before).
void Rebuild() {
    Clear_Einw_Tree();
    Build_Einw_Tree(0);
    if (TREEVIEW* tree = Get_Einw_Tree()) redrawTreeView(tree);
}

template <class T>
T* Neighbour(T* r) {
    return r->next ? r->next : r->prev;
}

void Delete_Action(EINW_DATA* action) {
    if (!Ask(nullptr, false, Einw_Delete_Question(), Uses(Einw_Deleted_Einwirkung(action)))) return;
    Clear_Einw_Tree();
    EINW_DATA* next = Neighbour(action);
    Hide_Einwirkung_Page();
    // Its load cases move to the load cases without action; a load case of another
    // action that lies in one of its folders keeps its action and leaves the folder.
    for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) {
        if (lf->action == action) {
            lf->action = nullptr;
            lf->folder = nullptr;
        } else if (lf->folder && lf->folder->action == action) {
            lf->folder = nullptr;
        }
    }
    for (EINW_ORDNER* o = Einw_Model.ordner.first; o;) {
        if (o->action != action) {
            o = o->next;
            continue;
        }
        Delete_Ordner_Subtree(o);
        EINW_ORDNER* after = o->next;
        Remove_Ordner(o);
        o = after;
    }
    Remove_Einwirkung(action);
    Rebuild();
    if (next) Edit_Einwirkung_Page(next);
    else Show_Empty_Page();
    Select_Einw_Current_Item();
}

void Delete_Folder(EINW_ORDNER* ordner) {
    if (!Ask(nullptr, true, Einw_Delete_Question(), Uses(Einw_Deleted_Ordner(ordner)))) return;
    Clear_Einw_Tree();
    Delete_Ordner_Subtree(ordner);
    EINW_ORDNER* next = Neighbour(ordner);
    EINW_DATA* action = ordner->action;
    Remove_Ordner(ordner);
    Rebuild();
    if (next) Edit_Ordner_Page(next);
    else if (action) Edit_Einwirkung_Page(action);
    else Show_Empty_Page();
    Select_Einw_Current_Item();
}

void Delete_Load_Case(EINW_LASTFALL* lf) {
    if (!Delete_Lastfall()) return;
    Clear_Einw_Tree();
    EINW_LASTFALL* next = Neighbour(lf);
    EINW_DATA* action = lf->action;
    Remove_Lastfall(lf);
    Rebuild();
    if (next) Edit_Lastfall_Page(next);
    else if (action) Edit_Einwirkung_Page(action);
    else Show_Empty_Page();
    Select_Einw_Current_Item();
}

void Delete_Imperf(EINW_IMPERF* im) {
    if (!Ask(nullptr, false, Einw_Delete_Question(), Uses(Einw_Deleted_Imperfektion(im)))) return;
    Clear_Einw_Tree();
    EINW_IMPERF* next = Neighbour(im);
    Remove_Imperfektion(im);
    Rebuild();
    if (next) Edit_Imperfektion_Page(next);
    else Show_Empty_Page();
    Select_Einw_Current_Item();
}

// The load cases the folder of load cases without action holds, in list order, but a
// load case the host protects (it stays).
std::vector<EINW_LASTFALL*> Without_Action() {
    std::vector<EINW_LASTFALL*> out;
    const int kept = Einw_Manager_Args().protected_lastfall_id;
    for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        if (!lf->action && lf->id != kept) out.push_back(lf);
    return out;
}

// The question before the folder of load cases without action is emptied: every load
// case it holds (the first twelve by name), what goes with their load pictures.
std::vector<std::string> Without_Action_Question(const std::vector<EINW_LASTFALL*>& cases) {
    constexpr size_t kShown = 12;
    const size_t n = cases.size();
    std::vector<std::string> lines{n == 1 ? std::string("Den Lastfall ohne Nachweis löschen?"_ct)
                                          : "Die " + std::to_string(n) + " Lastfälle ohne Nachweis löschen?"_ct};
    for (size_t i = 0; i < n && i < kShown; ++i) lines.push_back(Object_Label("Lastfall", cases[i]));
    if (n > kShown) lines.push_back("(und " + std::to_string(n - kShown) + " weitere Lastfälle)"_ct);
    if (!Einw_Settings().check_callback) {
        lines.insert(lines.end(), {" ", n == 1 ? "Wenn diesem Lastfall bereits" : "Wenn diesen Lastfällen bereits"_ct,
                                   "Lastbilder zugeordnet sind,", "werden diese automatisch", "mitgelöscht!"_ct});
        return lines;
    }
    int pictures = 0;
    for (const EINW_LASTFALL* lf : cases) pictures += std::max(lf->picture_count, 0);
    if (pictures == 1) lines.insert(lines.end(), {" ", "Ein zugeordnetes Lastbild wird mitgelöscht!"_ct});
    if (pictures > 1) lines.insert(lines.end(), {" ", std::to_string(pictures) + " zugeordnete Lastbilder werden mitgelöscht!"_ct});
    return lines;
}

// One keystroke on the folder took every load case in it, also those a verification's
// collective names: it asks as every other deletion does, Esc keeps them.
void Delete_Without_Action() {
    const std::vector<EINW_LASTFALL*> cases = Without_Action();
    if (cases.empty()) return;
    std::vector<NCHW_LOAD_OBJECT> deleted;
    for (const EINW_LASTFALL* lf : cases) deleted.push_back({NCHW_LOAD_LASTFALL, lf->number});
    if (!Ask(nullptr, true, Without_Action_Question(cases), Uses(deleted))) return;
    Clear_Einw_Tree();
    for (EINW_LASTFALL* lf : cases) Remove_Lastfall(lf);
    Rebuild();
    // A load case the host protects stays in the folder, which then stays selected.
    bool left = false;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf && !left; lf = lf->next) left = !lf->action;
    if (left) {
        Show_Sonderordner_Page();
        Einw_Manager_State().special_folder = 1;
    } else {
        Show_Empty_Page();
        Einw_Manager_State().special_folder = 0;
    }
    Select_Einw_Current_Item();
}

struct Delete_Sheet_Centre {
    EINW_SHEET_CENTRE centre;
};

// The warning before a load case with load pictures goes: 1 remove, 0 keep.
int Picture_Warning(int pictures) {
    EINW_SHEET_CENTRE& centre = Module_State<Delete_Sheet_Centre>().centre;
    const EINW_SHEET_RECT r = Define_Einw_Sheet(centre, 260, 190, "Warnung", 3);
    Add_Single_Button_to_PS(r.left + 60, r.bottom - 40, 1, EINW_DELETE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(r.right - 92, r.bottom - 40, 1, EINW_DELETE_REMOVE, nullptr, SYMBOLIC_REMOVE_RASTER, 0);
    Set_Windows_Break_Button(EINW_DELETE_CANCEL);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    pxDrawTransparentDIB("del_lpic.bmp", r.left + 14 + dx, r.top + 14 + dy, r.left + 61 + dx, r.top + 61 + dy, 201, -1,
                         192, 192, 192);
    char count[64];
    if (pictures == 1) std::snprintf(count, sizeof count, "%s", "ist noch ein Lastbild");
    else std::snprintf(count, sizeof count, "sind %d Lastbilder", pictures);
    const char* const bold[] = {"Dem Lastfall", count, "zugeordnet!"};
    for (int i = 0; i < 3; ++i) Einw_Sheet_Text(r.left + 76, r.top + 26 + 15 * i, bold[i], 0x11000, BLACK_CI);
    const char* const lines[] = {"Beim Löschen eines Lastfalles"_ct, "werden die Lastbilder auto-", "matisch mit gelöscht!"_ct};
    for (int i = 0; i < 3; ++i) Einw_Sheet_Text(r.left + 20, r.top + 90 + 15 * i, lines[i], RFONT_NORMAL, BLACK_CI);
    int code = 0;
    do code = Edit_Prop_Sheet();
    while (code != EINW_DELETE_CANCEL && code != EINW_DELETE_REMOVE);
    Close_Einw_Sheet(centre);
    return code == EINW_DELETE_REMOVE ? 1 : 0;
}

} // namespace

std::vector<std::string> Einw_Delete_Question() {
    const EINW_CURRENT& c = Einw_Current;
    if (!c.einwirkung && !c.ordner && !c.lastfall && !c.imperf && Einw_Manager_State().special_folder) {
        const std::vector<EINW_LASTFALL*> cases = Without_Action();
        return cases.empty() ? std::vector<std::string>{} : Without_Action_Question(cases);
    }
    if (c.einwirkung) {
        // Its load cases stay, without action: the question says where they go.
        std::vector<std::string> lines{Object_Label("Einwirkung", c.einwirkung) + " löschen?"_ct};
        int cases = 0;
        for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) cases += lf->action == c.einwirkung;
        if (cases == 1)
            lines.insert(lines.end(), {" ", "Ihr Lastfall bleibt erhalten und steht danach",
                                       "unter \"Lastfälle ohne Nachweis\"."_ct});
        if (cases > 1)
            lines.insert(lines.end(), {" ", "Ihre " + std::to_string(cases) + " Lastfälle bleiben erhalten und stehen danach"_ct,
                                       "unter \"Lastfälle ohne Nachweis\"."_ct});
        return lines;
    }
    if (c.ordner)
        return {std::string("Lastfallordner \"") + Trim_Copy(c.ordner->name) + "\" inklusive",
                "aller hierzu gehörenden Unterordner"_ct, "und Lastfälle löschen?"_ct};
    if (c.lastfall) {
        std::vector<std::string> lines{Object_Label("Lastfall", c.lastfall) + " löschen?"_ct};
        // Without the host's count of its load pictures, the question says what goes with it.
        if (!Einw_Settings().check_callback)
            lines.insert(lines.end(), {" ", "Wenn diesem Lastfall bereits", "Lastbilder zugeordnet sind,",
                                       "werden diese automatisch", "mitgelöscht!"_ct});
        return lines;
    }
    if (c.imperf) return {Object_Label("Imperfektion", c.imperf) + " löschen?"_ct};
    return {};
}

int Delete_Lastfall() {
    const EINW_LASTFALL* lf = Einw_Current.lastfall;
    const std::vector<std::string> uses = Uses(Einw_Deleted_Lastfall(lf));
    if (Einw_Settings().check_callback) {
        if (lf && lf->picture_count > 0) {
            // The warning sheet has no room for the verifications: they are asked after it.
            if (!Picture_Warning(lf->picture_count)) return 0;
            return uses.empty() || Ask("Nachfrage", false, Einw_Delete_Question(), uses) ? 1 : 0;
        }
        return Ask("Nachfrage", false, Einw_Delete_Question(), uses) ? 1 : 0;
    }
    return Ask("Warnung", true, Einw_Delete_Question(), uses) ? 1 : 0;
}

void Delete_Einw_Object() {
    // The page shown decides: objects the host protects, and kinds whose new objects are
    // switched off, stay (also when the Delete key asks).
    if (!Einw_Manager_State().delete_allowed) return;
    const EINW_CURRENT c = Einw_Current;
    if (c.einwirkung) Delete_Action(c.einwirkung);
    else if (c.ordner) Delete_Folder(c.ordner);
    else if (c.lastfall) Delete_Load_Case(c.lastfall);
    else if (c.imperf) Delete_Imperf(c.imperf);
    else if (Einw_Manager_State().special_folder) Delete_Without_Action();
}
