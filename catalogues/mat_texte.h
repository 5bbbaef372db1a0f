#pragma once
// The fixed texts of the materials: the name of each material type 0..19 as the
// selection lists show it, and the grade texts of every type that has a grade list.
#include "mat_typ.h"

// "Nadelholz", "Laubholz", ... "Steico LVL" for the types 0..19; null for any other.
const char* Mat_Typ_Text(MAT_TYP typ);

// Text of grade g in the grade list of its type, null outside the list: timber and
// beech LVL glulam (0..3, 17) by the grade table of the current annex state; the panel
// and LVL lists of the types 4..11, 18, 19; "R", "X t≤24", "X t≥27" also for the flange
// LVL (-11). Steel, aluminium and the I-joist rows have no fixed texts (null).
const char* Mat_Guete_Text(MAT_TYP typ, MAT_GUETE g);

// Number of entries of the grade list of a type with fixed texts (as Mat_Guete_Text
// accepts them); 0 for any other type.
int Mat_Guete_Text_Anzahl(MAT_TYP typ);
