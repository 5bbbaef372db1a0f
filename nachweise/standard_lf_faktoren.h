#pragma once
// The standard content of the load-case factor records of bridge structures: a host sets
// a default ψ and a default γ per bridge-specific folder type, and every load case in
// such a folder gets a row, the γ of alternative lane and railway load cases divided by
// the number of alternatives. Also the explanatory lines the factor sheet shows.
#include "lf_faktoren.h"

inline constexpr int STANDARD_FAKTOR_N = 30;  // folder codes 101 .. 130

// Copies the first min(count, 30) values of both tables (nothing for count 0 or less);
// from then on the tables count as set, and the factor sheet offers the standard type.
void Set_Standard_Faktor_Tables(int count, const double* psi, const double* gamma);
// Back to the start: no tables set (zeros), no standard type offered.
void Clear_Standard_Faktor_Tables();

// Null while the tables are not set; otherwise rebuilds the selection tables and the
// edit rows, fills the rows of the load cases in bridge-specific folders (marked when
// their factor is above 0) and returns a new standard record of the marked rows.
LF_FAKTOREN* Build_Standard_Lastfall_Faktoren();

// The explanatory lines of the factor sheet for the active bridge verifications, written
// from *y into the scrollable view area (x 15, hint style, 11 pixels apart). Returns the
// new y, also written to *y.
int Print_Brueckenfaktor_Hinweis(int area, int* y);
