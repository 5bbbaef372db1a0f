#pragma once
// The tree of the verification manager: under the root "Nachweise" every verification
// with its extremisation rules, collectives and generation rules, each item labelled
// "%d: %s" (number, name without trailing blanks) and showing the icon of its kind.
// The tree exists only while the manager is open; building and clearing do nothing
// otherwise. An object's tree_item holds the handle of its item (0 none).
#include "nchw_data.h"
#include "tree_view.h"

// Item kinds: the object kinds of the verification model, and the root.
inline constexpr int NCHW_TREE_ROOT = -1;
inline constexpr int NCHW_TREE_NACHWEIS = 0;
inline constexpr int NCHW_TREE_EXTR = 1;
inline constexpr int NCHW_TREE_LKOM = 2;
inline constexpr int NCHW_TREE_LKOMGEN = 3;

// The manager opens the tree in the area of its sheet (the area's event function and
// code included) and closes it when it leaves. Open_Nchw_Tree builds it (new tree) and
// returns 1; 0 when the tree view could not be made ("Can't create NCHWTREEROOT\n" on
// the standard output), and the manager goes on without it.
int Open_Nchw_Tree(const TREEVIEW_AREA* area);
void Close_Nchw_Tree();
// The tree while the manager is open, else null.
TREEVIEW* Get_Nchw_Tree();

// Fills the tree (new_tree non-zero: deletes and recreates the tree view first). The
// current numbers are remembered and found again: the object found last becomes the
// current object, and its item is shown and selected.
void Build_Nchw_Tree(int new_tree);
// Removes the items of every verification; handles become 0.
void Clear_Nchw_Tree(int redraw);
// The item of a handle (null for 0 or an unknown one).
TREEVIEW_ITEM* Nchw_Tree_Item(int handle);
// Shows (scrolls to and selects) the item of the handle.
void Show_Nchw_Tree_Item(int handle);
// The tree's root item (null while there is no tree).
TREEVIEW_ITEM* Nchw_Tree_Root();

// The tree's event function (TREEVIEW_EVENT_FUNC): a selection (bit 1) or double click
// (bit 2) on an item opens its page; the root shows the empty page. A double click on a
// verification keeps its expanded state in tree_state and goes on to the default
// handling; a plain selection ends with 0; other events go to the default handling.
int Nchw_Tree_Event(TREEVIEW* tree, TREEVIEW_ITEM* item, int event, int extra);
// Opens the page of the item's object (the empty page for the root or no item).
void Open_Nchw_Item_Page(TREEVIEW_ITEM* item);
