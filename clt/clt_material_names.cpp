/*
 * Forwards both name lookups unchanged to the catalogue functions, adding no check or copy.
 */
#include "clt/clt_material_names.h"

#include "catalogues/mat_names.h"

const char* Bsph_Mat_Name(MAT_TYP typ, MAT_GUETE guete) { return Mat_Name(typ, guete); }

const char* Bsph_Mat_Guete_Name(MAT_TYP typ, MAT_GUETE guete) { return Mat_Guete_Name(typ, guete); }
