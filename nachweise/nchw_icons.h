#pragma once
// The small pictures of the verification sheets, drawn in code with palettes of their
// own: the four tree icons (verification, extremisation rule, collective, generation
// rule, 22 x 19 pixels), the four marks of the selection lists (empty box, ticked box,
// box with a downward and with an upward arrow, 11 x 11) and the three entry icons of
// the generator's windows (grouping, load case, imperfection).
//
// The palettes are set up once, on first use, from the colours they are described
// with; a palette entry of -1 is transparent.
#include "tree_view.h"

// Tree icons by object kind 0 verification, 1 extremisation rule, 2 collective,
// 3 generation rule (null for any other kind).
inline constexpr int NCHW_TREE_ICONS = 4;
const TREEVIEW_IMAGE* Nchw_Tree_Icon(int kind);
// The four icons in kind order, for setTreeViewImages.
const TREEVIEW_IMAGE* const* Nchw_Tree_Icons();

// Marks of the selection lists.
const TREEVIEW_IMAGE* Sel_Mark_Empty();
const TREEVIEW_IMAGE* Sel_Mark_Ticked();
const TREEVIEW_IMAGE* Sel_Mark_Unfavourable();  // downward arrow
const TREEVIEW_IMAGE* Sel_Mark_Favourable();    // upward arrow

// Entry icons of the generator's windows.
const TREEVIEW_IMAGE* Window_Icon_Grouping();
const TREEVIEW_IMAGE* Window_Icon_Lastfall();
const TREEVIEW_IMAGE* Window_Icon_Imperf();

// Colour caches, each filled once.
void Init_Nchw_Tree_Colors();       // the verification icon
void Init_Extr_Icon_Colors();       // black, grey 192, grey 128, blue 0/0/192, -1, white
void Init_Lkom_Icon_Colors();       // black, grey 192, grey 128, red, -1, white
void Init_LkomGen_Icon_Colors();    // black, olive, grey 128, red, -1, yellow, white
void Ensure_Extr_Icon_Palette();
void Ensure_Lkom_Icon_Palette();
void Ensure_Lkomgen_Icon_Palette();
void Init_Mark_Colors();            // black and yellow
void Init_Grey_Color();             // grey 192/192/192
void Init_Blue_Mark_Colors();       // black, blue and white
void Init_Red_Mark_Colors();        // red and white
void Init_Window_Icon_Colors();
// The collective icon.
const TREEVIEW_IMAGE* Lkom_Icon();
