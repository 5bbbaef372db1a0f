#pragma once
// The sheet "Auswahl der %s" in which the user ticks the host's objects of one kind
// for a verification: the objects in columns of 20, each with its box, ticked by a
// click or a rubber rectangle, all, none or inverted by the buttons.
//
// Codes: OK 1, cancel 2, tick all 3, untick all 4, invert 5, a press in the list 6.

// The selection for the object table index (0..8): the list passed in (count and
// numbers, or null) is ticked as the sheet opens and belongs to the sheet from then on:
// cancel returns it unchanged, OK releases it and returns the ticked objects in table
// order (null when none is ticked). Null for an index outside 0..8, and, after a
// message, for a kind without objects.
int* Select_Nchw_Objects_Sheet(int index, const char* kind_name, int* list);

// Draws the current table's entries with their origin at (x, y) and toggles every entry
// that the rectangle (x1, y1)-(x2, y2) touches (none when all four are -1).
void Draw_Nchw_Object_List(int x, int y, int x1, int y1, int x2, int y2);
// The paint callback of the list area (PS_SCROLL_PAINT).
void Paint_Nchw_Object_Area(int area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* data);
