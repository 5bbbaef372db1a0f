#pragma once
// Characteristic capacity of a toothed-plate connector (EN 912 types C1, C5, C2: 26, 27,
// 32; C10, C11: 28, 33) per shear plane: F = k1 · k3 · base with base 18 d_c^1.5 (C1, C5, C2)
// or 25 d_c^1.5 (C10, C11); 0 for every other type.
//
// d_c connector diameter, d bolt diameter, h_e depth of the teeth (mm); ρ in kg/m³.
// k1 = min(1, t1 / g, t2 / l) with g = max(3 h_e, 24), l = max(5 h_e, 24); k3 = ρ/350, at
// most 1.5 with an EC5 part of a national annex. With an annex the loaded end distance
// a3,t = max(1.1 d_c, 7 d, 80) (C10, C11: 1.5 d_c) and k2 = min(1, a3,t / (1.5 d_c))
// (C10, C11: min(1, a3,t / (2 d_c))) are reported; k2 does not enter F. Without an annex
// k2 = 1 and a3,t = 0.
#include "stift_daten.h"

// Two timber members t1, t2. With a result: k3_duebel, k1_duebel, a3t_duebel, k2_duebel;
// t1_erf and t2_erf raised to g and l.
double Calc_Scheibenduebel(int vm_typ, double d_c, double d, double h_e, double t1, double t2, double rho,
                           STIFT_RESULT* r);

// One timber member t beside a metal plate: g = max(5 h_e, 24), k1 = min(1, t / g). With a
// result the four factors and t2_erf raised to g.
double Calc_Scheibenduebel_Einseitig(int vm_typ, double d_c, double d, double h_e, double t, double rho,
                                     STIFT_RESULT* r);
