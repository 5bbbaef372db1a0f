#pragma once
// The type-selection sheet "einen neuen Nachweis hinzufügen": the tree of verification
// types (groups and types, nchw_typ_tree.h) on the left, the description of the
// selected type on the right. A click on a group row opens or closes it, on a type row
// selects it; OK is usable only while a type is selected. The selected node is kept
// between openings.
//
// Codes: OK 1, cancel 2 (also closing the window), a press in the tree 3.
#include "nchw_typ.h"
#include "nchw_typ_tree.h"

inline constexpr int NCHW_TYP_TREE_ROW_HEIGHT = 18;

// The chosen type, or null on cancel or when no type has the selected node's id.
NCHW_TYP* Add_Nachweis_Typ_Sheet();

// The node the sheet keeps between openings (null when none, or when it is no longer a
// node of the current tree).
NCHW_TYP_NODE* Nchw_Typ_Tree_Selection();
void Set_Nchw_Typ_Tree_Selection(NCHW_TYP_NODE* node);

// Draws the tree into the sheet's scrollable area (the view and scroll position of its
// last paint); Draw_Nchw_Typ_Subtree draws the node and, when it is expanded, its
// children one step further in, from the row given, and returns the next row.
void Draw_Nchw_Typ_Tree(int area);
int Draw_Nchw_Typ_Subtree(int area, int indent, int row, NCHW_TYP_NODE* node);
// The node shown at a row of the tree (0 the first row), null below the last.
NCHW_TYP_NODE* Nchw_Typ_Node_At_Row(int row);
// The number of rows shown.
int Nchw_Typ_Tree_Rows();
