#pragma once
// The edit sheet of the timber part (EN 1995-1-1 and EN 1995-1-2): folding groups of
// pictures with fields over them (partial factors, kmod, kdef, deflection limits, kcr,
// k_shape, net final deflection, slenderness factor) and the clause table of Table 2.3
// with the switches of the German national annex. Which groups appear follows the EC5
// relevance flags.
#include "nad_ec5.h"

// Rebuilds the area for the part; the fields and switches edit the part directly and are
// active only when editable is not 0. Returns what publishing the area returns.
int Edit_NAD_EC5_Parameter(int area, NAD_EC5_PARAMS* p, int editable);

// Paints picture n (1 to 9; *data) of the EC5 picture strip with its top-left at (x, y);
// the two further corners are not used. Other numbers draw nothing.
void Draw_NAD_EC5_Picture(int x, int y, int x2, int y2, void* data);

// Change callback of the check "kcr nach NA-DE": the edited part's kcr rule becomes 2 for
// a set check and 1 for a cleared one.
void Set_NAD_EC5_Kcr_Rule(int state, double* number);

// One row of the clause table: with a kind above 0 the two cells from y - 10 to y + h
// (h 2 for kind 1, the kind itself otherwise) in the table colour; then the texts at x
// 10, 67 and 206 on line y in the font, black (empty ones left out).
void Add_NAD_EC5_Sheet_Row(int area, int y, int kind, const char* text1, const char* text2, const char* text3,
                           int font);
