#pragma once
// The edit sheet of the masonry part (EN 1996-1-1): the partial factors gamma_M as a
// clause table under one folding title, in one scrollable view area.
#include "nad_ec6.h"

// Rebuilds the area for the part; the fields edit the part directly and are active only
// when editable is not 0. Returns what publishing the area returns.
int Edit_NAD_EC6_Parameter(int area, NAD_EC6_PARAMS* p, int editable);

// One row: with a height the two cells from y - 5 to y + height in the row colour, then
// the three texts at y in the font and black. Returns y + height.
int Add_NAD_EC6_Sheet_Row(int area, int y, int height, const char* chapter, const char* parameter,
                          const char* explanation, int font);
