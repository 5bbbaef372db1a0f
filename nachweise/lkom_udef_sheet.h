#pragma once
// The sheet "Programmgestütze Erzeugung von Lastkollektiv-Tabellen": the user marks the
// load cases (and, for nonlinear types, the imperfections) of a collective, chooses the
// superposition rule, the leading action, the verification kind and combination or the
// permanent-action factor set, and the program writes the collective's rows.
//
// Codes: rule list 1, leading action 2, kind 3, combination 4, a press in the selection
// area 5, main/secondary combination 6, "Standard" 20, "abbrechen" 30 (also Esc and the
// window's close button), "Hilfe" 31, create 32.
#include "nchw_data.h"

// False when it was left with "abbrechen" (the collective stays as it was).
bool Edit_Udef_Lkom_Sheet(const NCHW_TYP* type, NCHW_LKOM* lkom);
