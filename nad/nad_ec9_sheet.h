#pragma once
// The edit sheet of the aluminium part (EN 1999-1-1): the partial factors of cross-sections
// and members, the constant C and the factors of connections, as a clause table in one
// scrollable view area. Which factors appear follows the EC9 relevance flags.
#include "nad_ec9.h"

// Rebuilds the area for the part; every field edits the part directly and is active only
// when editable is not 0. Returns what publishing the area returns.
int Edit_NAD_EC9_Parameter(int area, NAD_EC9_PARAMS* p, int editable);

// One row of the clause table: with a height the two cells from y - 5 to y + height in
// the row colour; then the three texts at y in the style and black (empty ones left out).
// Returns y + height.
int Add_NAD_EC9_Sheet_Row(int area, int y, int height, const char* chapter, const char* parameter,
                          const char* explanation, int style);
