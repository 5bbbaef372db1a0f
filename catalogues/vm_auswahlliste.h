#pragma once
// Offers coded list rows (colour index, text, code) as a choice list of a scrollable
// view area.
#include "mat_listen.h"
#include "view_area.h"

// Adds a choice list of count rows at (x, y) of the area: each choice item takes the
// colour index of its row (the item texts are the caller's), then the
// element is added with (area, x, y, items, flags, width, count, selection, active).
// Returns the code of the row at *selection; -1, adding nothing, when count is above
// 99, selection is null or *selection is not within 0 .. count - 1.
int Add_Coded_Choice_List_to_Scrollable_View_Area(int area, int x, int y, const PS_CODE_ITEM* rows, CHOICE_ITEM* items,
                                                   int flags, int width, int count, int* selection, int* active);
