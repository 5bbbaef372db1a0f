#pragma once
// The edit sheet of the steel part: the groups of the EC3-1 block (EN 1993-1-1 and
// EN 1993-1-2) and below them those of the EC3-8 block (EN 1993-1-8, -1-5, -1-9 and -6),
// each a folding clause table in one scrollable view area. Which rows and groups appear
// follows the EC3 relevance flags.
#include "nad_ec3.h"

// Clears the area, adds the EC3-1 groups from y 20 and the EC3-8 groups below them, and
// publishes the area (its result is returned). The fields edit the part directly and are
// active only when editable is not 0.
int Edit_NAD_EC3_Parameter(int area, NAD_EC3_PARAMS* p, int editable);

// The groups of one block at *y; *y becomes the next free y.
void Edit_NAD_EC3_1_Parameter(int area, int* y, NAD_EC3_1_PARAMS* p, int editable);
void Edit_NAD_EC3_8_Parameter(int area, int* y, NAD_EC3_8_PARAMS* p, int editable);

// One row of a block's clause table: with a kind k above 0 the two cells from y - 10
// (EC3-1: y - 8 in the small font) down to y + h, h 2 for k = 1 and k otherwise, in the
// table colour, and the result y + h; then the texts at x 10, 67 and 206 in the font.
// With k = 0 only the texts, and the result y.
int Add_NAD_EC3_1_Sheet_Row(int area, int y, int kind, const char* text1, const char* text2, const char* text3,
                            int font);
int Add_NAD_EC3_8_Sheet_Row(int area, int y, int kind, const char* text1, const char* text2, const char* text3,
                            int font);
