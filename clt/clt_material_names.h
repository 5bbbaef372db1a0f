#pragma once
// The material names that the layup designations and layer texts show: the long name
// (material word and grade, e.g. "Nadelvollholz C24") and the short grade name
// ("C24"). Both return a static buffer that the next call of the same function
// overwrites.
//
// The material-name module of the catalogues is not there yet; until it is, these
// give the names of the timber grade tables (solid softwood and hardwood, both glulam
// families) and "nicht definiertes Material" for any other material. Once it is,
// their bodies become Mat_Name and Mat_Guete_Name.
#include "catalogues/mat_typ.h"

const char* Bsph_Mat_Name(MAT_TYP typ, MAT_GUETE guete);
const char* Bsph_Mat_Guete_Name(MAT_TYP typ, MAT_GUETE guete);
