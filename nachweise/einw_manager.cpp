/*
 * Runs the sheet in which the user edits the action model: a button bar, the load tree and the
 * page of the selected object. Einw_Manager_Sheet takes over the arguments, builds buttons, pages
 * and tree, activates the sheet and then loops on Edit_Prop_Sheet, handing each return code to a
 * button's handler, the page or the tree. Button activity follows the shared Einw_Model and
 * Einw_Current and is worked out again before each wait. Both ways out go through Leave: finishing
 * writes the current ids into the arguments, cancelling keeps them aside for a later opening.
 */
#include "einw_manager.h"

#include <cstdio>

#include "core_charset.h"
#include "einw_annotations.h"
#include "einw_checks.h"
#include "einw_delete.h"
#include "einw_import_export.h"
#include "einw_manager_state.h"
#include "einw_new_objects.h"
#include "einw_page_einwirkung.h"
#include "einw_pages.h"
#include "einw_renumber.h"
#include "einw_sheet_frame.h"
#include "einw_tree.h"
#include "einw_view_options.h"
#include "einwirkungen.h"
#include "helpview.h"
#include "lastschema_assistent.h"
#include "left_selection.h"
#include "module_state.h"
#include "nchw_verwaltung.h"
#include "screen_text.h"
#include "textfile_trim.h"

namespace {

// Pixels, counted from the sheet's upper left corner. The sixteenth button starts at 11 + 15 * 38
// = 581 and its face ends at 612, inside the width of 630; one more at this step would run past
// the edge.
constexpr int kWidth = 630, kHeight = 530;
constexpr int kTreeLeft = 11, kTreeRight = 324, kTop = 71;
constexpr int kPageLeft = 333;
constexpr int kButtonY = 14, kButtonStep = 38;
constexpr int kButtonPictureWidth = 32, kButtonPictureHeight = 26;

// The buttons from left to right with their tooltips.
struct Button_Def {
    int code;
    const char* tooltip;
};
// The position in this table fixes both the place on the bar and the piece of the picture strip
// drawn there, so a new or moved entry needs the strip changed with it. The codes do not follow
// this order (EINW_MGR_NEW_FOLDER is 7 but stands at index 2), hence the search in Button.
const Button_Def kButtons[] = {
    {EINW_MGR_IMPORT_EXPORT, "speichern und laden"},
    {EINW_MGR_NEW_ACTION, "eine neue\nEinwirkung\nhinzufügen"_ct},
    {EINW_MGR_NEW_FOLDER, "einen neuen\nLastfallordner\nhinzufügen"_ct},
    {EINW_MGR_NEW_LASTFALL, "einen neuen\nLastfall\nhinzufügen"_ct},
    {EINW_MGR_NEW_IMPERF, "eine neue\nImperfektion\nhinzufügen"_ct},
    {EINW_MGR_ANNOTATIONS, "benutzerdefinierte\nAnmerkungen"},
    {EINW_MGR_DELETE, "Objekt löschen"_ct},
    {EINW_MGR_VIEW_OPTIONS, "Darstellungseigenschaften\nder Einwirkungsattribute"},
    {EINW_MGR_OVERVIEW, "aktuelle\nLastfalleigenschaften\nim Überblick"_ct},
    {EINW_MGR_RENUMBER, "Objekte neu\ndurchnumerieren"},
    {EINW_MGR_GROUP_NAMES, "Bezeichnungen der\nalternativen\nLastfallgruppen\nbearbeiten"},
    {EINW_MGR_CHECK, "Zustand überprüfen"_ct},
    {EINW_MGR_CANCEL, "Bearbeitung\nabbrechen"},
    {EINW_MGR_HELP, "Hilfe"},
    {EINW_MGR_END, "Bearbeitung\nbeenden"},
    {EINW_MGR_IMPORT_LASTFAELLE, "Lastfälle importieren"_ct},
};
constexpr int kButtonCount = static_cast<int>(sizeof kButtons / sizeof kButtons[0]);

struct Manager {
    EINW_SHEET_CENTRE centre;
    EINW_SHEET_RECT rect{};
    // Element numbers by table position; 0 until Create_Buttons has filled them.
    int buttons[kButtonCount] = {};
    TREEVIEW_AREA tree_area{};
    TREEVIEW_COLOURS saved_colours{};
    bool colours_saved = false;
};
Manager& M() { return Module_State<Manager>(); }

// The selection to come back to after a cancel (left_selection.h): the current action,
// load case and imperfection.
struct Left_Selection : LEFT_SELECTION<3> {};
Left_Selection& Left() { return Module_State<Left_Selection>(); }

Left_Selection::Numbers Given(const EINW_ARGS* args) {
    return {args->cur_action_id, args->cur_lastfall_id, args->cur_imperf_id};
}

// True when the manager goes back to the selection left.
bool Take_Left_Selection(const EINW_ARGS* args) {
    const auto back = Left().Take(args, args ? Given(args) : Left_Selection::Numbers{});
    if (!back) return false;
    Set_Current_Einwirkung_Id((*back)[0]);
    Set_Current_Lastfall_Id((*back)[1]);
    Set_Current_Imperf_Id((*back)[2]);
    return true;
}

void Keep_Left_Selection(const EINW_ARGS* args) {
    if (!args) return;
    // Keeps two triples: the ids in the arguments and the ids the manager stands on at the cancel.
    // Unless it had come back to a left selection, the first triple is by now what it opened on,
    // because Einw_Manager_Sheet wrote that into args.
    Left().Keep(args, Given(args), {Get_Current_Einwirkung_Id(), Get_Current_Lastfall_Id(), Get_Current_Imperf_Id()});
}

// Gives 0 for a code outside the table, which Set_Button_Activity takes as nothing to switch.
int Button(int code) {
    for (int i = 0; i < kButtonCount; ++i)
        if (kButtons[i].code == code) return M().buttons[i];
    return 0;
}

void Set_Button_Activity(int code, bool active) {
    if (const int b = Button(code)) Change_Activity_PS(b, active ? 1 : -1);
}

// The buttons that follow what is current and what exists, before each wait.
void Update_Button_Activity() {
    const EINW_CURRENT& c = Einw_Current;
    // Only with EINW_ARGS_LASTFALL_NEEDS_ACTION set must an action, a folder or a load case be
    // current; without the flag the test passes even when nothing is selected.
    const bool lastfall_place = !Einw_Args_Flag(EINW_ARGS_LASTFALL_NEEDS_ACTION) || c.einwirkung || c.ordner || c.lastfall;
    Set_Button_Activity(EINW_MGR_NEW_LASTFALL, !Einw_Args_Flag(EINW_ARGS_NO_NEW_LASTFALL) && lastfall_place);
    Set_Button_Activity(EINW_MGR_NEW_FOLDER, !Einw_Args_Flag(EINW_ARGS_NO_FOLDERS));
    Set_Button_Activity(EINW_MGR_DELETE, Einw_Manager_State().delete_allowed != 0);
    const EINW_MODEL& m = Einw_Model;
    Set_Button_Activity(EINW_MGR_OVERVIEW, m.lastfaelle.count > 0);
    Set_Button_Activity(EINW_MGR_RENUMBER, m.einwirkungen.count + m.lastfaelle.count + m.imperfektionen.count > 0);
    Set_Button_Activity(EINW_MGR_CHECK, m.lastfaelle.count > 0);
    Set_Button_Activity(EINW_MGR_ANNOTATIONS, Einw_Annotation_Offered());
}

void Create_Buttons(const EINW_SHEET_RECT& r) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    for (int i = 0; i < kButtonCount; ++i) {
        // Button 3, for example, stands at left + 11 + 3 * 38 = left + 125 and takes columns 96 to
        // 127 of the strip. The sheet element gets these plain coordinates, while the px drawing
        // call needs the sheet's displacement dx, dy added.
        const int x = r.left + kTreeLeft + i * kButtonStep, y = r.top + kButtonY;
        const int b = Add_Single_Button_to_PS(x, y, 1, kButtons[i].code, nullptr, nullptr, 0);
        M().buttons[i] = b;
        // The import of load cases is there only while a host offers one: without it its
        // face would stand on the bar as a picture that does nothing.
        if (kButtons[i].code == EINW_MGR_IMPORT_LASTFAELLE && !Einw_Settings().import_callback) continue;
        // The face is the button's part of the strip, snapped from the sheet.
        pxDrawPartialTransparentDIB(EINW_BUTTON_PICTURES, i * kButtonPictureWidth, 0, (i + 1) * kButtonPictureWidth - 1,
                                    kButtonPictureHeight - 1, x + dx, y + dy, x + dx + kButtonPictureWidth - 1,
                                    y + dy + kButtonPictureHeight - 1, 201, -1, 192, 192, 192);
        Snap_Colored_Layout_of_Single_Button(b);
        Set_Comment_to_Button_PS(b, kButtons[i].tooltip);
    }
    const EINW_MANAGER_ARGS& a = Einw_Manager_Args();
    // The switches up to the import button depend on the arguments and settings alone, so they are
    // set once here; what can change while editing is left to Update_Button_Activity.
    Set_Button_Activity(EINW_MGR_IMPORT_EXPORT, !Einw_Args_Flag(EINW_ARGS_NO_IMPORT_EXPORT));
    Set_Button_Activity(EINW_MGR_NEW_ACTION, !Einw_Args_Flag(EINW_ARGS_NO_NEW_ACTION));
    Set_Button_Activity(EINW_MGR_NEW_IMPERF, Einw_New_Imperf_Offered() != 0);
    Set_Button_Activity(EINW_MGR_VIEW_OPTIONS, a.norms.size() >= 2);
    // This button gets 0 instead of -1 when the host has no callback; it is the one whose face and
    // tooltip the loop above left out.
    Change_Activity_PS(Button(EINW_MGR_IMPORT_LASTFAELLE), Einw_Settings().import_callback ? 1 : 0);
    Update_Button_Activity();
}

void Setup_Tree(const EINW_SHEET_RECT& r) {
    Build_Einw_Tree(1);
    TREEVIEW* tree = Get_Einw_Tree();
    if (!tree) return;
    setTreeViewImages(tree, Einw_Tree_Icons(), EINW_TREE_KINDS, Einw_Tree_Kind_Icons(), EINW_TREE_KINDS);
    Manager& m = M();
    // The colours must be read before the background is changed, because Leave puts this saved set
    // back. The changed set starts as a copy, so it differs in the background only.
    m.colours_saved = getTreeViewColours(tree, &m.saved_colours) != 0;
    TREEVIEW_COLOURS colours = m.saved_colours;
    colours.background = Nearest_Color_Index(255, 251, 240);
    setTreeViewColours(tree, &colours);
    m.tree_area = TREEVIEW_AREA{r.left + kTreeLeft, r.top + kTop, r.left + kTreeRight, r.bottom - 10, 16,
                                Einw_Tree_Event, EINW_MGR_TREE};
    activateTreeView(tree, &m.tree_area);
}

// The note that verifications exist: their rules and collectives may need a look.
void Note_Existing_Verifications(const EINW_SHEET_RECT& r) {
    if (Count_Nachweise() <= 0) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int x = r.left + kPageLeft + 10 + dx, y = r.top + kTop + 300 + dy;
    pxDrawTransparentDIB("infospot.bmp", x, y - 22, x + 31, y + 9, 201, -1, 192, 192, 192);  // 32 by 32
    // The lines stand under the picture: beside it the bold line and the longest reach
    // past the page's right edge.
    const int ty = y + 28;
    Draw_Funny_Text_to_PS(x, ty, "Es sind bereits Nachweise definiert!", 0x11000, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(x + 1, ty, "Es sind bereits Nachweise definiert!", 0x11000, BLACK_CI, 0);
    const char* const lines[] = {"Wenn Sie bei den Einwirkungen und", "Lastfällen strukturelle oder inhaltliche"_ct,
                                 "Änderungen vornehmen, sollten Sie die"_ct, "Extremalbildungsvorschriften und",
                                 "Lastkollektive der bereits beschriebenen", "Nachweise überprüfen."_ct};
    // Line i stands at ty + 18 + 14 * i, which puts the last of the six at ty + 88. The bound is
    // written out and has to follow the array when a line is added.
    for (int i = 0; i < 6; ++i) Draw_Funny_Text_to_PS(x, ty + 18 + 14 * i, lines[i], RFONT_NORMAL, BLACK_CI, 0);
}

void Show_Selected_Page() {
    TREEVIEW* tree = Get_Einw_Tree();
    TREEVIEW_ITEM* item = nullptr;
    if (tree && getTreeViewSelection(tree, &item, nullptr) && item) {
        showTreeViewElement(tree, item, 1);
        Show_Einw_Item_Page(item);
    } else {
        Show_Empty_Page();
    }
}

// The objects by their tree item, for the arrow keys.
const TREEVIEW_ITEM* Neighbour(int step) {
    TREEVIEW* tree = Get_Einw_Tree();
    int row = -1;
    if (!tree || !getTreeViewSelection(tree, nullptr, &row) || row < 0) return nullptr;
    return getTreeViewElementAtPosition(tree, row + step);
}

void On_Key() {
    if (hitkey() < 0) return;
    // 339 deletes the object, 328 selects the row above and 336 the row below; other keys are
    // ignored.
    const int key = getkey();
    if (key == 339) {
        Delete_Einw_Object();
        return;
    }
    if (key != 328 && key != 336) return;
    TREEVIEW* tree = Get_Einw_Tree();
    const TREEVIEW_ITEM* item = Neighbour(key == 328 ? -1 : 1);
    if (!tree || !item) return;
    // The mark is cleared before the new page is shown and set again after it, only if the new row
    // is the special folder. So it does not outlast a step from that folder to an ordinary item.
    Einw_Manager_State().special_folder = 0;
    setTreeViewSelection(tree, const_cast<TREEVIEW_ITEM*>(item));
    showTreeViewElement(tree, const_cast<TREEVIEW_ITEM*>(item), 1);
    Show_Einw_Item_Page(item);
    if (item->kind == EINW_TREE_SONDERORDNER) Einw_Manager_State().special_folder = 1;
}

void On_Moved() {
    TREEVIEW* tree = Get_Einw_Tree();
    if (!tree) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // A copy is shifted, so the stored area stays free of displacement. With displacements of 20
    // and later 50 the tree is drawn at +50; shifting the stored area itself would add them up to
    // 70.
    TREEVIEW_AREA area = M().tree_area;
    area.x1 += dx;
    area.x2 += dx;
    area.y1 += dy;
    area.y2 += dy;
    redrawTreeViewEx(tree, &area);
}

void On_Import_Lastfaelle() {
    // The tree is cleared and built anew whatever the callback did, so that its items match the
    // load cases the model now holds.
    if (EINW_LASTFALL_IMPORT_FCT import = Einw_Settings().import_callback) import();
    Clear_Einw_Tree();
    Build_Einw_Tree(0);
    if (TREEVIEW* tree = Get_Einw_Tree()) redrawTreeView(tree);
}

// The ids the manager stands on, into the arguments.
void Put_Current_Ids(EINW_ARGS* args) {
    if (!args) return;
    args->cur_action_id = Get_Current_Einwirkung_Id();
    args->cur_lastfall_id = Get_Current_Lastfall_Id();
    args->cur_imperf_id = Get_Current_Imperf_Id();
}

std::function<void()>& Opened_Hook() {
    static std::function<void()> hook;
    return hook;
}

// Common way out for finishing and cancelling. Only EINW_MGR_END writes ids into args; a cancel
// leaves args alone and records the selection instead. The protected ids are dropped either way,
// so they hold only while the manager runs.
void Leave(int code, EINW_ARGS* args) {
    Check_Lastfall_Limit();
    Remove_Einw_Tree_Items(0);
    Forget_Einw_Page_Elements();
    Close_Einw_Sheet(M().centre);
    if (code == EINW_MGR_END && args) {
        Put_Current_Ids(args);
    } else {
        Keep_Left_Selection(args);
    }
    Clear_Einw_Protected_Ids();
    if (TREEVIEW* tree = Get_Einw_Tree(); tree && M().colours_saved) setTreeViewColours(tree, &M().saved_colours);
}

} // namespace

void Set_Einw_Manager_Opened_Hook(std::function<void()> hook) { Opened_Hook() = std::move(hook); }

int Einw_Manager_Sheet(EINW_ARGS* args) {
    // Has to come before Take_Left_Selection: it makes the ids of the arguments current, and a
    // selection to return to then overwrites them. In the other order the given ids would win. The
    // flags read while the sheet is built come from this call too.
    Set_Einw_Manager_Args(args);
    const bool left_selection = Take_Left_Selection(args);
    Manager& m = M();
    const char* title = "Verwaltung der Einwirkungen";
    if (Einw_Args_Flag(EINW_ARGS_FULL_SCREEN)) {
        pxBgc(MENUE_CI);
        pxCls();
        m.rect = EINW_SHEET_RECT{0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
        Define_Prop_Sheet(m.rect.left, m.rect.top, m.rect.right, m.rect.bottom, 1, 0, title, 40, 1);
    } else {
        m.rect = Define_Einw_Sheet(m.centre, kWidth, kHeight, title, 40);
    }
    const EINW_SHEET_RECT r = m.rect;
    // Break, move, keyboard and short-key events get return codes of the manager, so the loop
    // below handles them in the same switch as the buttons.
    Set_Windows_Break_Button(EINW_MGR_CANCEL);
    Set_MoveButton_ReturnCode(EINW_MGR_MOVED);
    Set_KeyboardBreakEvent_to_PS(EINW_MGR_KEY);
    Set_ShortKeyOK_Returnvalue(EINW_MGR_END);
    Draw_Funny_Area_to_PS(2, r.left + kPageLeft - 1, r.top + kTop - 1, r.left + kPageLeft + EINW_PAGE_WIDTH,
                          r.top + kTop + EINW_PAGE_HEIGHT, 1);
    Draw_Funny_Line_to_PS(0, r.left + 8, r.top + kTop - 10, r.right - 8, r.top + kTop - 10);
    Create_Buttons(r);
    Create_Einwirkung_Page_Elements(r.left + kPageLeft, r.top + kTop);
    Create_Lastfall_Page_Elements(r.left + kPageLeft, r.top + kTop);
    Create_Ordner_Page_Elements(r.left + kPageLeft, r.top + kTop);
    Create_Imperfektion_Page_Elements(r.left + kPageLeft, r.top + kTop);
    Setup_Tree(r);
    Refresh_Lastfall_Host_Flags();
    Activate_Prop_Sheet();
    Note_Existing_Verifications(r);
    Show_Selected_Page();
    // What the manager selected in place of stored ids it could not show as they were
    // is no change of the user's.
    if (!left_selection) Put_Current_Ids(args);
    if (Opened_Hook()) Opened_Hook()();
    // Stands after the hook, so the host has seen the model still empty. The assistant may end
    // without creating anything, so the empty page is shown again only if an action now exists.
    if (!Einw_Model.einwirkungen.first) {
        Lastschema_Assistent();
        Set_Einw_Kind_Button_Texts(0);
        // The empty page points to the tree once it holds actions.
        if (Einw_Page_Area().shown == Einw_Page::Empty && Einw_Model.einwirkungen.first) Show_Empty_Page();
    }
    Update_Auto_KLED();

    for (;;) {
        Update_Button_Activity();
        const int code = Edit_Prop_Sheet();
        switch (code) {
        case EINW_MGR_IMPORT_EXPORT: Einw_Import_Export_Sheet(); break;
        case EINW_MGR_NEW_ACTION: New_Einw_Action(); break;
        case EINW_MGR_NEW_LASTFALL: New_Einw_Lastfall(); break;
        case EINW_MGR_NEW_IMPERF: New_Einw_Imperf(); break;
        case EINW_MGR_DELETE: Delete_Einw_Object(); break;
        case EINW_MGR_RENUMBER: Renumber_Einw_Objects(); break;
        case EINW_MGR_NEW_FOLDER: New_Einw_Folder(); break;
        case EINW_MGR_OVERVIEW: Show_Lastfall_Overview(); break;
        case EINW_MGR_CHECK: Check_Einw_State_Sheet(); break;
        case EINW_MGR_CANCEL:
        case EINW_MGR_END:
            Leave(code, args);
            return code == EINW_MGR_END ? 1 : 0;
        case EINW_MGR_HELP: Helpview(Einw_Settings().help_key); break;
        case EINW_MGR_IMPORT_LASTFAELLE: On_Import_Lastfaelle(); break;
        case EINW_MGR_GROUP_NAMES: Edit_Altgroup_Texts_Sheet(); break;
        case EINW_MGR_MOVED: On_Moved(); break;
        case EINW_MGR_KEY: On_Key(); break;
        case EINW_MGR_VIEW_OPTIONS: Einw_View_Options_Sheet(); break;
        case EINW_MGR_ANNOTATIONS: Edit_Einw_Annotation(); break;
        default:
            // Codes without a case go by range: those of the page range to the page, higher ones
            // to the tree if there is one. Any other code does nothing and the loop waits again.
            if (code >= EINW_PAGE_CODE_FIRST && code <= EINW_PAGE_CODE_LAST) Einw_Page_Event(code);
            else if (code > EINW_PAGE_CODE_LAST && Get_Einw_Tree()) updateTreeView(Get_Einw_Tree(), 0, 0, code);
            break;
        }
    }
}

// With null the default record applies; no ids are handed back, and a cancel keeps no selection.
int Einwirkungen_Verwalten() { return Einw_Manager_Sheet(nullptr); }
