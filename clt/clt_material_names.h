#pragma once
// The material names that the layup designations and layer texts show: the long name
// (material word and grade, e.g. "Nadelvollholz C24") and the short grade name
// ("C24"), as the catalogues' material-name module gives them. Both return a static
// buffer that the next call of the same function overwrites.
#include "catalogues/mat_typ.h"

const char* Bsph_Mat_Name(MAT_TYP typ, MAT_GUETE guete);
const char* Bsph_Mat_Guete_Name(MAT_TYP typ, MAT_GUETE guete);
