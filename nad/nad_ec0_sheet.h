#pragma once
// The edit sheet of the EN 1990 part: the factors for buildings and for bridges, each a
// folding section of pictures that carry every label, with the number fields placed over
// them. Which sections appear follows the application's EC0 rules (row 0 buildings,
// row 1 bridges).
#include "nad_ec0.h"

// Rebuilds the area for the part; the fields edit the part directly and are active only
// when editable is not 0. Returns what publishing the area returns.
int Edit_NAD_EC0_Parameter(int area, NAD_EC0_PARAMS* p, int editable);
