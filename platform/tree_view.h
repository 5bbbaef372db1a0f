#pragma once
// Tree views of the environment's list and tree-view library.
//
// A tree holds items that the caller allocates (malloc, with a malloc'd text) and
// hands over with addTreeViewItem; from then on the tree owns and frees them, and the
// item's pointer is its handle. Rows count the shown items from 0: an item is shown
// while all its ancestors are expanded (flag 0x2).
//
// On a sheet the tree sits in the rectangle of its area record (activateTreeView).
// When a person selects an item or opens or closes it, the sheet's Edit_Prop_Sheet
// returns the area's code; the caller hands that code to updateTreeView, which calls
// the area's event function (Default_TreeView_Check_Event_Fct when it has none) with
// the item and the event bits: 1 the item was selected, 2 it was opened or closed.
// The default handling selects the item (bit 1) and toggles its flag 0x2 (bit 2).
#include <functional>
#include <string>
#include <vector>

struct TREEVIEW;

struct TREEVIEW_ITEM {
    char* text; // core text, freed by the tree
    int flags;  // TREEVIEW_ITEM_*
    void* object;
    int icon;
    int kind;
    void* data;
};

inline constexpr int TREEVIEW_ITEM_ALWAYS = 0x8000;
inline constexpr int TREEVIEW_ITEM_EXPANDED = 0x2;
inline constexpr int TREEVIEW_ITEM_LEAF = 0x10;
inline constexpr int TREEVIEW_EVENT_SELECT = 1;
inline constexpr int TREEVIEW_EVENT_TOGGLE = 2;

// A small palette picture: width x height palette positions, row by row; a palette
// entry below 0 is transparent.
struct TREEVIEW_IMAGE {
    int width;
    int height;
    const int* palette; // colour indices
    int colours;
    const unsigned char* pixels;
};

struct TREEVIEW_COLOURS {
    int background;
    int text;
    int selection;
    int selection_text;
    int lines;
};

using TREEVIEW_EVENT_FUNC = int (*)(TREEVIEW* tree, TREEVIEW_ITEM* item, int event, int extra);

// Where a tree sits on the current sheet, its row height, its event function and the
// code that Edit_Prop_Sheet returns for its events.
struct TREEVIEW_AREA {
    int x1, y1, x2, y2;
    int row_height;
    TREEVIEW_EVENT_FUNC event;
    int code;
};

// A new empty tree; null when it cannot be made.
TREEVIEW* newTreeView();
// Frees the tree with all its items.
void deleteTreeView(TREEVIEW* tree);
// Appends the item under parent (null: at the top level). Returns the item, null for
// a null tree or item or an unknown parent (the item then stays the caller's).
TREEVIEW_ITEM* addTreeViewItem(TREEVIEW* tree, TREEVIEW_ITEM* parent, TREEVIEW_ITEM* item);
// Removes and frees the item with everything below it.
void removeTreeViewElement(TREEVIEW* tree, TREEVIEW_ITEM* item);
// The item of the tree shows the text (a copy; the old one is freed), on the screen too
// where it is shown; nothing else of the tree changes. Nothing for an item the tree does
// not hold.
void setTreeViewItemText(TREEVIEW* tree, TREEVIEW_ITEM* item, const char* text);
// Shows the tree as it is now (redrawTreeViewEx also moves it to a new area).
void redrawTreeView(TREEVIEW* tree);
void redrawTreeViewEx(TREEVIEW* tree, const TREEVIEW_AREA* area);
// Opens the item's ancestors and scrolls to it; select non-zero also selects it.
void showTreeViewElement(TREEVIEW* tree, TREEVIEW_ITEM* item, int select);
void setTreeViewSelection(TREEVIEW* tree, TREEVIEW_ITEM* item);
// Non-zero when an item is selected; gives the item and its row (-1 when it is not
// shown). Null pointers are skipped.
int getTreeViewSelection(TREEVIEW* tree, TREEVIEW_ITEM** item, int* row);
void clearTreeViewSelection(TREEVIEW* tree);
// The item shown at a row, null outside the shown rows.
TREEVIEW_ITEM* getTreeViewElementAtPosition(TREEVIEW* tree, int row);
// The pictures of the tree and, per item kind, four picture positions (plain,
// selected, open, open and selected); without a kind table an item shows its icon.
// The tree keeps the pointers.
void setTreeViewImages(TREEVIEW* tree, const TREEVIEW_IMAGE* const* images, int count, const int* kind_icons,
                       int kinds);
// The colours of the tree; returns 1.
int getTreeViewColours(TREEVIEW* tree, TREEVIEW_COLOURS* colours);
void setTreeViewColours(TREEVIEW* tree, const TREEVIEW_COLOURS* colours);
// Puts the tree onto the current sheet in the area.
void activateTreeView(TREEVIEW* tree, const TREEVIEW_AREA* area);
// 1 active, 0 hidden, -1 greyed.
void setTreeViewActivity(TREEVIEW* tree, int activity);
// Hands a sheet code to the tree: with the area's code and an event waiting, calls
// the event function and returns its result; otherwise 0.
int updateTreeView(TREEVIEW* tree, int unused1, int unused2, int code);
// The default handling of an event; returns 1 when it changed the tree.
int Default_TreeView_Check_Event_Fct(TREEVIEW* tree, TREEVIEW_ITEM* item, int event, int extra);
// Draws the picture centred at (x, y); transparent pixels take the background
// colour when it is 0 or above, and stay undrawn otherwise.
void Draw_TreeViewImage(const TREEVIEW_IMAGE* image, int x, int y, int background = -1);

namespace platform {

// One shown row of a tree.
struct Tree_Row {
    TREEVIEW_ITEM* item;
    int depth;         // 0 at the top level
    bool has_children;
};

std::vector<Tree_Row> Tree_Rows(TREEVIEW* tree);
// Counts the changes of the rows a tree shows: an item added or removed, a branch opened
// or closed, the pictures set. Where it did not change since the window side laid the
// rows out, a redraw shows the selection and leaves the rows (a click on a tree of
// thousands of rows walked them all twice).
int Tree_Rows_Changes(TREEVIEW* tree);
// How many rows Tree_Rows has walked so far (the tests of what a click costs read it).
long long& Tree_Rows_Walked();
// The picture an item shows now (null: none).
const TREEVIEW_IMAGE* Tree_Item_Image(TREEVIEW* tree, const TREEVIEW_ITEM* item);
TREEVIEW_COLOURS Tree_Colours(TREEVIEW* tree);
TREEVIEW_AREA Tree_Area(TREEVIEW* tree);
int Tree_Activity(TREEVIEW* tree);
int Tree_Sheet(TREEVIEW* tree); // the sheet it was activated on, 0 none
TREEVIEW_ITEM* Tree_Selection(TREEVIEW* tree);
// An event of a person (or a test) on an item; updateTreeView hands it on.
void Post_Tree_Event(TREEVIEW* tree, TREEVIEW_ITEM* item, int event);
// The event on the item shown at a row (test mode).
void Script_Tree_Event(TREEVIEW* tree, int row, int event);

struct Tree_Window_Handlers {
    std::function<void(TREEVIEW*)> redraw;  // shown, moved or changed
    std::function<void(TREEVIEW*, TREEVIEW_ITEM*)> retext;  // the item's text changed, nothing else
    std::function<void(TREEVIEW*)> deleted;
};
void Set_Tree_Window_Handlers(Tree_Window_Handlers handlers);

} // namespace platform
