#pragma once
// The load tree: the left half of the actions manager. Under the root "Gesamte
// Belastung" each action with its folders (nested to any depth) and load cases, then the
// special folders "Imperfektionen" and "Lastfälle ohne Nachweis". Selecting an item shows
// the page of its object; opening or closing an action or folder is kept in the object.
#include "einwirkungen.h"
#include "tree_view.h"

// Item kinds; the kind is also the icon index.
inline constexpr int EINW_TREE_ACTION = 0;
inline constexpr int EINW_TREE_LASTFALL = 1;
inline constexpr int EINW_TREE_IMPERF = 2;
inline constexpr int EINW_TREE_ROOT = 3;
inline constexpr int EINW_TREE_LASTFALL_OHNE = 4;   // load case without action
inline constexpr int EINW_TREE_ORDNER = 5;
inline constexpr int EINW_TREE_SPARE = 6;           // icon only
inline constexpr int EINW_TREE_IMPERF_ORDNER = 7;
inline constexpr int EINW_TREE_SONDERORDNER = 8;    // folder of load cases without action
inline constexpr int EINW_TREE_HOSTLASTFALL = 9;
inline constexpr int EINW_TREE_KINDS = 10;

// Builds the items of all objects. With rebuild 1, or without a tree, a new tree with a
// new root replaces the old one; with 0 the tree and root stay (the caller removed the
// object items with Clear_Einw_Tree). Selects the item of the last current object found.
void Build_Einw_Tree(int rebuild);
// Adds the folder's item under parent, then its sub-folders and its load cases; returns
// the last item added.
TREEVIEW_ITEM* Add_Ordner_Tree_Items(TREEVIEW* tree, TREEVIEW_ITEM* parent, EINW_ORDNER* ordner);
// Clears the selection, removes the items of all objects and of the special folders and
// redraws the tree.
void Clear_Einw_Tree();
// The same removal; redraws only when redraw is not 0.
void Remove_Einw_Tree_Items(int redraw);
// The event function of the tree (bit 1 selected, bit 2 opened or closed).
int Einw_Tree_Event(TREEVIEW* tree, TREEVIEW_ITEM* item, int event, int extra);

// Shows the page of the item's object (the empty page without one; the special folder's
// page, with its mark set, for the folder of load cases without action).
void Show_Einw_Item_Page(const TREEVIEW_ITEM* item);
// Clears, rebuilds and redraws the tree and scrolls to the item the field then holds
// (the changed object's tree_item).
void Rebuild_Einw_Tree_At(EINW_TREE_ITEM const* item_field);
// The item of an object whose name changed shows the new name; every other item stays as
// it is (nothing without a tree or an item).
void Rename_Einw_Tree_Item(EINW_DATA* einwirkung);
void Rename_Einw_Tree_Item(EINW_ORDNER* ordner);
void Rename_Einw_Tree_Item(EINW_LASTFALL* lastfall);
void Rename_Einw_Tree_Item(EINW_IMPERF* imperf);
// Selects the item of the object whose page is shown (Einw_Current) and scrolls to it;
// with the empty page nothing stays selected, with the special folder's page its item.
void Select_Einw_Current_Item();

// The tree, null before the first build or when it could not be made.
TREEVIEW* Get_Einw_Tree();
// Deletes the tree with its items (the objects lose their items).
void Delete_Einw_Tree();

// The ten icons (index = item kind) and the kind table (kind k shows icon k in all four
// states), filled by every build.
const TREEVIEW_IMAGE* const* Einw_Tree_Icons();
const int* Einw_Tree_Kind_Icons();

// The pictures of kind 0 (action) and kind 9 (host load case) for host sheets.
const TREEVIEW_IMAGE* Get_Einwirkung_Icon();
const TREEVIEW_IMAGE* Get_Hostlastfall_Icon();
// Each builds its icon's palette the first time and returns the icon.
const TREEVIEW_IMAGE* Prepare_Icon_Einwirkung();
const TREEVIEW_IMAGE* Prepare_Icon_Lastfall();
const TREEVIEW_IMAGE* Prepare_Icon_Imperfektion();
const TREEVIEW_IMAGE* Prepare_Icon_Root();
const TREEVIEW_IMAGE* Prepare_Icon_Lastfall_ohne();
const TREEVIEW_IMAGE* Prepare_Icon_Ordner();
const TREEVIEW_IMAGE* Prepare_Icon_6();
const TREEVIEW_IMAGE* Prepare_Icon_Imperf_Ordner();
const TREEVIEW_IMAGE* Prepare_Icon_Sonderordner();
const TREEVIEW_IMAGE* Prepare_Icon_Hostlastfall();
