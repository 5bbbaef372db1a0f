#pragma once
// Small helpers over the material type code: the LVL test and the conversion of type
// codes stored in the older numbering.
#include "mat_typ.h"

// 1 for the LVL products: flange LVL (-11), Kerto-S (10), Kerto-Q (11), beech LVL panel
// (18) and Steico LVL (19); else 0.
int Is_Mat_LVL(MAT_TYP typ);

// Raises a stored type code above 1 by one (0 and 1 stay), stores it back and returns
// it. A null pointer gives 0.
int Mat_Typ_Umsetzen(int* typ);
