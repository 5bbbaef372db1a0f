#pragma once
// The collectives of a verification as a matrix for the list output: one row per
// collective, one column per load case (and per imperfection for types that work with
// them), each cell the collective's factor. The compact list of the verification print
// (as a table, or row by row when there are too many columns) and a simpler table.
#include <cstdio>

#include "nchw_data.h"

// The collective's first row with that number (a load case, or minus an imperfection),
// or null: the cell of the matrix.
const NCHW_LKOM_ROW* Lkom_Row_Of(const NCHW_LKOM* lkom, int number);
// "A " when the collective holds a load case of a special-load action, else "E " for
// an earthquake action, else "SV".
const char* Lkom_Situation_Mark(const NCHW_LKOM* lkom);
// The compact list of all collectives of the verification; with a generation rule the
// caller passes the holding list (its number set to the verification's) and the rule,
// whose number goes into the title. Returns 1.
int Print_LkomGen_Lkoms(const NCHW_DATA* nachweis, const NCHW_LKOMGEN* lkomgen, FILE* f);
// The simple table of the collectives of the current collective's owner (nothing
// without one).
void Write_Generated_Lkom_Table(FILE* f);
