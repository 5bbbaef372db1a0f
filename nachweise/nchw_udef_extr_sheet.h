#pragma once
// The sheet "Generierung benutzerdefinierter Extremierungsvorschriften": the user
// chooses superposition rule, basis (actions or load cases), verification kind,
// combination and permanent-action factor set, and marks the actions or load cases that
// take part; the rule's rows are then built from the factor tables.
//
// Codes: rule list 1, basis list 2, kind list 3, combination list 4, a press in the
// selection area 5, "auf Standard setzen" 20, "abbrechen" 30 (also closing the window),
// "Hilfe" 31, create the table 32.
#include "nchw_data.h"

// Runs the sheet for the verification's rule; returns 0.
int Edit_Udef_Extr_Sheet(NCHW_DATA* nachweis, NCHW_EXTR* extr);

// The rule index of a superposition rule bit: log2 of the bit, 0 for 0 or 1.
int Nchw_Rule_Index(int rule);
