#pragma once
// Crack factor k_cr for shear under the current national annex.
#include "mat_typ.h"

// k_cr of a material (h and b in mm are handed to the shear-strength lookup). 1.0 while
// no EC5 part of a national annex is current. Under the national rule (rule switch 2):
// hardwood takes the annex's k_cr of solid timber and glulam, softwood and CLT
// 2.0 / f_v,k, glulam 2.5 / f_v,k (f_v,k in N/mm² of service class 2), any other type
// the annex's k_cr of other materials. Otherwise solid timber, glulam and CLT take the
// k_cr of solid timber and glulam, any other type that of other materials.
double Mat_Kcr(MAT_TYP typ, MAT_GUETE guete, double h, double b);
