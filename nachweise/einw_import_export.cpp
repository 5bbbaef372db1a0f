/*
 * Runs one sheet with four tabs over the store of named load definitions: a loop takes each event
 * code from the property sheet and hands it to the step for saving, loading, renaming or deleting.
 * The elements of all tabs are created once, partly on top of each other, and Draw_Tab makes only
 * the chosen tab's set active. Selections and names live in a local Store_Sheet whose addresses
 * the elements are given, while the centre and the tab outlive it in module state. Entries are
 * addressed by their position in the store's index, so after a rename or delete the index is read
 * again before the lists are refilled. A successful save or load closes the sheet, and a load also
 * rebuilds the tree.
 */
#include "einw_import_export.h"

#include <cstring>
#include <string>
#include <vector>

#include "core_charset.h"
#include "einw_nchw_uses.h"
#include "einw_pages.h"
#include "einw_sheet_frame.h"
#include "einw_tree.h"
#include "einwirk_2003.h"
#include "einwirk_def_store.h"
#include "einwirkungen.h"
#include "message_window.h"
#include "module_state.h"
#include "paths.h"
#include "ps_lists.h"
#include "rmx_env.h"
#include "screen_text.h"
#include "system_error_text.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

namespace {

// Also the length of the tabs' code range: they report EINW_STORE_TAB_SAVE + 0 to + 3, that is
// 10001 to 10004.
constexpr int kTabs = 4;

// Kept between openings: the centre and the tab chosen (1 "sichern" .. 4 "löschen").
struct Store_Sheet_State {
    EINW_SHEET_CENTRE centre;
    // Counts from 1, while Store_Sheet's members and the offsets of the tab codes count from 0;
    // hence the - 1 and + 1 where they meet.
    int tab = 1;
};
Store_Sheet_State& S() { return Module_State<Store_Sheet_State>(); }

// One opening of the sheet.
struct Store_Sheet {
    EINW_SHEET_RECT r{};
    // The two text fields are created with the addresses of these buffers, so the Store_Sheet has
    // to live as long as the sheet is open. The extra byte is for the terminator.
    char save_name[EINW_DEF_NAME_WIDTH + 1];
    char new_name[EINW_DEF_NAME_WIDTH + 1];
    // Positions in the store's index, counted from 0. They are neither names nor ids, so one can
    // come to mean another entry after a delete.
    int load_sel = 0, rename_sel = 0, delete_sel = 0;
    int members[kTabs] = {};
    int save_field = 0, save_button = 0, load_list = 0, load_button = 0, rename_list = 0, new_name_field = 0;
    int rename_button = 0, delete_list = 0, delete_button = 0;
    // The count from the last Read_Einwirk_Def_Index. Fill_Lists takes every position below it as
    // an existing entry, so it must be renewed whenever the store has changed.
    int entries = 0;
    // 0 matches no tab, which makes the loop draw the first tab without a special case.
    int drawn_tab = 0;
};

// The name becomes a full width of spaces, not an empty string; a test for a missing name
// therefore has to trim first, as On_Save and On_Rename do.
void Blank(char* name) {
    std::memset(name, ' ', EINW_DEF_NAME_WIDTH);
    name[EINW_DEF_NAME_WIDTH] = '\0';
}

// A position without an entry, as in an empty store, gives an empty name instead of leaving the
// previous one in the field.
void Put_Entry_Name(Store_Sheet& s, int index) {
    const EINW_DEF_ENTRY* e = Get_Einw_Def_Entry(index);
    Copy_String_Bounded(s.new_name, e ? e->name : "", sizeof s.new_name);
}

// Works from the index already read, so Read_Einwirk_Def_Index has to come first. All three lists
// show the same entries in the same order, which is why a list position can be passed to the store
// as it is.
void Fill_Lists(Store_Sheet& s) {
    for (int list : {s.load_list, s.rename_list, s.delete_list}) {
        Truncate_Stringlist_of_PS(list);
        for (int i = 0; i < s.entries; ++i) Fill_Stringlist_of_PS(list, Get_Einw_Def_Entry(i)->name, BLACK_CI);
    }
    // Keeps the selections in range: with 4 entries and selection 3, a delete leaves 3 entries and
    // the selection moves to 2; an emptied store gives 0.
    for (int* sel : {&s.load_sel, &s.rename_sel, &s.delete_sel})
        if (*sel >= s.entries) *sel = s.entries > 0 ? s.entries - 1 : 0;
}

// The store cannot be used: without ZUDO there is no store, else it could not be read
// or written.
void Store_Error() {
    const char* zudo = RMXGetEnv("ZUDO");
    Init_Message();
    Set_Message_Title("Fehler");
    if (!zudo) {
        Fill_Message("%s", "Der Speicher \"Einwirk.def\" ist nicht erreichbar:");
        Fill_Message("%s", "der Benutzerordner (ZUDO) ist nicht gesetzt.");
    } else {
        Fill_Message("%s", "Der Speicher");
        Fill_Message("%s", System_Path_Text(platform::Path_Join(zudo, EINW_DEF_FILE)).c_str());
        Fill_Message("%s", "kann nicht gelesen oder geschrieben werden.");
    }
    Draw_Message();
}

// The store lists no more entries: a new one could not be reached in its lists.
void Store_Full() {
    Init_Message();
    Set_Message_Title("Hinweis");
    Fill_Message("%s", "Der Speicher \"Einwirk.def\" ist voll:");
    Fill_Message("er nimmt höchstens %d Definitionen auf."_ct, EINW_DEF_INDEX_MAX);
    Fill_Message("%s", "Bitte löschen Sie zuerst eine Definition,"_ct);
    Fill_Message("%s", "die Sie nicht mehr benötigen."_ct);
    Draw_Message();
}

// Wipes only the part below the tab row, so that the previous tab's texts go and the picture with
// the tab faces stays. The sheet's displacement is added by hand here, whereas Einw_Sheet_Text is
// given plain sheet coordinates.
void Clear_Tab_Area(const Store_Sheet& s) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    pxFgc(-1);
    pxRect(s.r.left + 12 + dx, s.r.top + 66 + dy, s.r.right - 12 + dx, s.r.bottom - 12 + dy);
}

// Everything is switched off before the chosen tab's elements are switched on, because the tabs
// share places: all four buttons sit at right - 60, bottom - 50.
void Draw_Tab(Store_Sheet& s, int tab) {
    Clear_Tab_Area(s);
    // State for elements that need an entry to work on: 1 when there is one, -1 when the store is
    // empty. The 0 below is for elements of the tabs not shown.
    const int any = s.entries > 0 ? 1 : -1;
    for (int e : {s.save_field, s.save_button, s.load_list, s.load_button, s.rename_list, s.new_name_field,
                  s.rename_button, s.delete_list, s.delete_button})
        Change_Activity_PS(e, 0);
    // Return takes the name typed, as the tab's OK button does.
    Set_Windows_OK_Button(tab == 1 ? EINW_STORE_SAVE : tab == 3 ? EINW_STORE_RENAME : 0);
    const int x = s.r.left + 20, y = s.r.top + 84;
    // One text per line, 15 apart: the third line of a tab lies at top + 84 + 30 = top + 114.
    auto lines = [&](std::initializer_list<const char*> texts) {
        int i = 0;
        for (const char* t : texts) Einw_Sheet_Text(x, y + 15 * i++, t, RFONT_NORMAL, BLACK_CI);
    };
    switch (tab) {
    case 1:
        lines({"Sie können die aktuellen Defintionen"_ct, "von Einwirkungen und Lastfällen"_ct,
               "schreibtischbezogen speichern."});
        Einw_Sheet_Text(x, s.r.top + 146, "Bezeichnung", RFONT_NORMAL, BLACK_CI);
        Change_Activity_PS(s.save_field, 1);
        Change_Activity_PS(s.save_button, 1);
        break;
    case 2:
        lines({"Sie können bereits gespeicherte"_ct, "Defintionen laden. Hierdurch werden",
               "die aktuellen Definitionen überschrieben."_ct});
        Change_Activity_PS(s.load_list, any);
        Change_Activity_PS(s.load_button, any);
        break;
    case 3:
        lines({"Sie können bereits gespeicherte"_ct, "Defintionen umbenennen."});
        Einw_Sheet_Text(x, s.r.top + 124, "Auswahl", RFONT_NORMAL, BLACK_CI);
        Einw_Sheet_Text(x, s.r.top + 174, "aktuelle Bezeichnung", RFONT_NORMAL, BLACK_CI);
        Change_Activity_PS(s.rename_list, any);
        Change_Activity_PS(s.new_name_field, any);
        Change_Activity_PS(s.rename_button, any);
        break;
    // The loop sets the tab only from codes 10001 to 10004, so what arrives here is tab 4,
    // "löschen".
    default:
        lines({"Sie können gespeicherte Definitionen"_ct, "löschen, wenn Sie sie nicht mehr benötigen."_ct});
        Change_Activity_PS(s.delete_list, any);
        Change_Activity_PS(s.delete_button, any);
        break;
    }
    s.drawn_tab = tab;
}

// Needs the rectangle and the entry count to be set. Which elements are active is left to
// Draw_Tab.
void Create_Elements(Store_Sheet& s) {
    const EINW_SHEET_RECT& r = s.r;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    pxDrawTransparentDIB("copysave.bmp", r.left + 10 + dx, r.top + 8 + dy, r.left + 298 + dx, r.top + 37 + dy, 201, -1,
                         192, 192, 192);
    // The tab row is the picture's row: its pictures and words are the tabs' faces, and a
    // click on them chooses the tab.
    const int reg = Add_Register_to_PS(r.left + 8, r.top + 6, r.right - 8, r.bottom - 8, r.top + 40);
    static const char* const kWords[kTabs] = {"sichern", "laden", "umbenennen", "löschen"_ct};
    for (int t = 0; t < kTabs; ++t) {
        // The faces are 70 wide and 72 apart: t = 2 spans left + 154 to left + 224 and reports
        // 10003.
        s.members[t] = Add_Member_to_Register(reg, r.left + 10 + 72 * t, r.left + 80 + 72 * t, EINW_STORE_TAB_SAVE + t, 1);
        Set_Comment_to_Button_PS(s.members[t], kWords[t]);
    }
    Set_Selected_Register_Member(s.members[S().tab - 1]);
    s.save_field = Add_Text_to_PS(r.left + 20, r.top + 152, EINW_DEF_NAME_WIDTH, EINW_DEF_NAME_WIDTH, s.save_name,
                                  EINW_STORE_SAVE_NAME);
    s.save_button = Add_Single_Button_to_PS(r.right - 60, r.bottom - 50, 1, EINW_STORE_SAVE, nullptr, SYMBOLIC_OK_RASTER, 0);
    s.load_list = Add_Stringlist_to_PS(r.left + 20, r.top + 132, 1, 3, EINW_DEF_NAME_WIDTH, 5, EINW_STORE_LOAD_LIST, &s.load_sel);
    s.load_button = Add_Single_Button_to_PS(r.right - 60, r.bottom - 50, 1, EINW_STORE_LOAD, nullptr, SYMBOLIC_OK_RASTER, 0);
    s.rename_list =
        Add_Stringlist_to_PS(r.left + 20, r.top + 130, 1, 1, EINW_DEF_NAME_WIDTH, 8, EINW_STORE_RENAME_LIST, &s.rename_sel);
    s.new_name_field = Add_Text_to_PS(r.left + 20, r.top + 180, EINW_DEF_NAME_WIDTH, EINW_DEF_NAME_WIDTH, s.new_name,
                                      EINW_STORE_NEW_NAME);
    s.rename_button =
        Add_Single_Button_to_PS(r.right - 60, r.bottom - 50, 1, EINW_STORE_RENAME, nullptr, SYMBOLIC_OK_RASTER, 0);
    s.delete_list =
        Add_Stringlist_to_PS(r.left + 20, r.top + 122, 1, 3, EINW_DEF_NAME_WIDTH, 5, EINW_STORE_DELETE_LIST, &s.delete_sel);
    s.delete_button =
        Add_Single_Button_to_PS(r.right - 60, r.bottom - 50, 1, EINW_STORE_DELETE, nullptr, SYMBOLIC_REMOVE_RASTER, 0);
    Fill_Lists(s);
    // All selections are still 0 here, so the name offered for renaming is that of the first
    // entry; with an empty store the field keeps its blanks.
    if (s.entries > 0) Put_Entry_Name(s, 0);
}

void Close(Store_Sheet&) { Close_Einw_Sheet(S().centre); }

// Returns true when the sheet closes.
bool On_Save(Store_Sheet& s) {
    if (Trim_Copy(s.save_name)[0] == '\0') {
        Init_Message();
        Fill_Message("%s", "Bitte wählen Sie eine lesbare Bezeichnung."_ct);
        Draw_Message();
        return false;
    }
    // EINW_DEF_FULL is tested before the plain failure because every other nonzero result counts
    // as saved. Both messages leave the sheet open with the name as typed, so the user can make
    // room on the tab "löschen" and try again.
    const int saved = Einwirk_Def_Save(s.save_name);
    if (saved == EINW_DEF_FULL) {
        Store_Full();
        return false;
    }
    if (!saved) {
        Store_Error();
        return false;
    }
    Close(s);
    return true;
}

// Returns true once the definition is loaded and the sheet closed. A refusal or a failed load
// returns false and the sheet stays open.
bool On_Load(Store_Sheet& s) {
    // The question is asked only when there are actions or load cases to overwrite.
    if (Einw_Model.einwirkungen.count > 0 || Einw_Model.lastfaelle.count > 0) {
        // The verifications name the load objects by number: the rows whose objects the
        // stored definition takes away or replaces by others are named before it is
        // loaded.
        std::vector<EINW_LOAD_ITEM> stored;
        // The scan result goes into a local list, to be compared with the current load items; the
        // model itself is replaced only by Einwirk_Def_Load below.
        Einwirk_Def_Read(s.load_sel, [&stored](FILE* f) { stored = Scan_Einwirk_2003(f); });
        const std::vector<std::string> rows =
            Einw_Nchw_Load_Change_Lines(Einw_Nchw_Load_Changes(Einw_Load_Items(), stored));
        Init_Message();
        Set_Message_Title("Warnung");
        Set_Message_Symbol(2, 1, 5, 5);
        for (const char* line : {"Es sind bereits Einwirkungen und/oder Lastfälle"_ct, "definiert! Das gespeicherte Belastungsschema",
                                 "wird die aktuellen Definitionen überschreiben!"_ct, " ",
                                 "Wenn bereits Lastbilder definiert sind, werden", "diese entweder gelöscht oder falsch zugeordnet."_ct})
            Fill_Message("%s", line);
        for (const std::string& line : rows) Fill_Message("%s", line.c_str());
        Fill_Message("%s", " ");
        Fill_Message("%s", "Wollen Sie das wirklich?");
        if (!Answer_is_Yes(1)) return false;
    }
    if (!Einwirk_Def_Load(s.load_sel)) {
        Store_Error();
        return false;
    }
    Close(s);
    // The tree still shows the model that was replaced. It is cleared first, then the actions are
    // sorted, and only then is it built again, so that it follows the sorted order.
    Clear_Einw_Tree();
    Sort_Einwirkungen();
    Build_Einw_Tree(0);
    if (TREEVIEW* tree = Get_Einw_Tree()) redrawTreeView(tree);
    Show_Empty_Page();
    return true;
}

// A blank name renames nothing and brings no message; the field simply gets the stored name back.
// The index and lists are renewed after a failure too, so the sheet shows what the store holds.
void On_Rename(Store_Sheet& s) {
    if (Trim_Copy(s.new_name)[0] != '\0' && !Einwirk_Def_Rename(s.rename_sel, s.new_name)) Store_Error();
    s.entries = Read_Einwirk_Def_Index();
    Fill_Lists(s);
    Change_Activity_PS(s.rename_list, s.entries > 0 ? 1 : -1);
    // Comes after Fill_Lists, which may have moved rename_sel into range.
    Put_Entry_Name(s, s.rename_sel);
    Change_Activity_PS(s.new_name_field, s.entries > 0 ? 1 : -1);
    Change_Activity_PS(s.rename_button, s.entries > 0 ? 1 : -1);
}

void On_Delete(Store_Sheet& s) {
    Init_Message();
    Fill_Message("%s", "Eintrag wirklich löschen?"_ct);
    if (!Answer_is_Yes(1)) return;
    if (!Einwirk_Def_Delete(s.delete_sel)) Store_Error();
    // Read again even when the delete failed. Only this tab's elements need their state renewed
    // here; the other tabs get theirs from the new count when Draw_Tab shows them.
    s.entries = Read_Einwirk_Def_Index();
    Fill_Lists(s);
    Change_Activity_PS(s.delete_list, s.entries > 0 ? 1 : -1);
    Change_Activity_PS(s.delete_button, s.entries > 0 ? 1 : -1);
}

} // namespace

void Einw_Import_Export_Sheet() {
    Store_Sheet s;
    Blank(s.save_name);
    Blank(s.new_name);
    s.entries = Read_Einwirk_Def_Index();
    s.r = Define_Einw_Sheet(S().centre, 309, 255, "Import / Export", 20);
    Create_Elements(s);
    msStCu(S().centre.x, S().centre.y);
    Set_Windows_Break_Button(EINW_STORE_CLOSE);
    Activate_Prop_Sheet();
    for (;;) {
        // A click on a tab only changes S().tab; the drawing follows here on the next pass, as it
        // does at the opening.
        if (s.drawn_tab != S().tab) Draw_Tab(s, S().tab);
        const int code = Edit_Prop_Sheet();
        if (code == EINW_STORE_CLOSE) {
            Close(s);
            return;
        }
        // Code 10003 gives 10003 - 10001 + 1 = tab 3. On_Save and On_Load return true only after
        // closing the sheet, so the function must return at once and not edit it again.
        if (code >= EINW_STORE_TAB_SAVE && code < EINW_STORE_TAB_SAVE + kTabs) S().tab = code - EINW_STORE_TAB_SAVE + 1;
        else if (code == EINW_STORE_SAVE && On_Save(s)) return;
        else if (code == EINW_STORE_LOAD && On_Load(s)) return;
        // The field reports when it loses the focus too: only OK and Return rename (a click
        // elsewhere renamed the entry to what was typed so far).
        else if (code == EINW_STORE_RENAME) On_Rename(s);
        else if (code == EINW_STORE_RENAME_LIST) {
            // A new selection puts that entry's name into the field as the starting text, in place
            // of whatever was typed there.
            Put_Entry_Name(s, s.rename_sel);
            Change_Activity_PS(s.new_name_field, 1);
        } else if (code == EINW_STORE_DELETE) {
            On_Delete(s);
        }
    }
}
