#pragma once
// Stiffness and strengths of the wood-based panels (OSB, gypsum plasterboard, plywood,
// particleboard, fibreboard, gypsum fibreboard) and the LVL products (Kerto-S, Kerto-Q,
// beech LVL panel, Steico LVL, flange LVL). They have no grade records: the values
// depend on grade, loading kind and, for some, on the thickness. Same conventions and
// units as mat_lookup.h (kN/m²). No size factor is ever applied to these products.
#include "mat_typ.h"

// 1 when the type is one of the panel or LVL products of this module.
int Mat_Ist_Plattenwerkstoff(MAT_TYP typ);

// Number of built-in grades of a panel or LVL product (0 for other types). The flange
// LVL (-11) has the one grade "LVL R"; its strengths also accept grade 1.
int Mat_Platten_Gueten(MAT_TYP typ);

// Stiffness of a panel or LVL product; thickness t in mm. A kind that the product
// does not list gives 1 with nothing written; an unknown grade gives 0.
int Mat_Platten_Moduln(MAT_TYP typ, MAT_GUETE guete, MAT_BEANSPRUCHUNG art, double t,
                       double* E_mean, double* G_mean, double* E_05, double* G_05);

// Strengths of a panel or LVL product; h is the thickness in mm, nkl matters only for
// the beech LVL panel. A kind or thickness that gives nothing still returns 1; an
// unknown grade gives 0.
int Mat_Platten_Festigkeiten(MAT_TYP typ, MAT_GUETE guete, int nkl, MAT_BEANSPRUCHUNG art,
                             double h, double* f_m, double* f_t, double* f_c, double* f_v,
                             double* f_c90);

// Particleboard P4..P7 (grade 0..3) by loading kind and thickness t in mm; fills the
// non-null outputs in kN/m². Returns 1 when it wrote values, 0 when grade, kind or
// thickness class gives nothing.
int Mat_Spanplatte_Werte(MAT_GUETE guete, MAT_BEANSPRUCHUNG art, double t, double* f_m,
                         double* f_t, double* f_c, double* f_v, double* f_c90);
