#pragma once
// The edit sheet of the concrete part: a clause table in three folding blocks
// ("EN 1992-1-1 (Eurocode 2, Hochbau)", "EN 1992-1-2 (Eurocode 2, Brandfall)",
// "EN 1992-2 (Eurocode 2, Betonbrücken)") in one scrollable view area. Every parameter is
// a number field on its member; a switch member shows two toggles that change its row
// between a constant value and the coefficient x of a national function, with a picture
// of that function beside it. Which rows appear follows the EC2 relevance flags.
#include "nad_ec2.h"

// Rebuilds the area for the part (which must stay valid while the sheet is open: the
// fields and toggles write into it); the fields are active only when editable is not 0.
// Under national rules k and k_m of the fire block become 1.0. Returns what publishing
// the area returns.
int Edit_NAD_EC2_Parameter(int area, NAD_EC2_PARAMS* p, int editable);

// One row: with a height the two cells from (4, y - 5) to (56, y + height) and from
// (200, y - 5) to (382, y + height) in the cell colour; then the chapter at x 10, the
// parameter at x 67 and the explanation at x 206 on line y in the font, black (empty texts
// left out). Returns y + height.
int Add_NAD_EC2_Sheet_Row(int area, int y, int height, const char* chapter, const char* parameter,
                          const char* explanation, int font);
