#pragma once
// Buckling of a self-tapping screw loaded in compression: the capacity of its core
// against the elastic bedding of member 1, capped by the screw's pressing-in capacity.
//
// f_y,k 1000 N/mm² (stainless 500), E 210000 N/mm², γ_M1 of the screw steel the factor
// the current EC5 part holds for particleboard (its row of MAT_TYP 7), 1.1 without a
// part. c_h = (0.19 + 0.12 d) ρ (α + 90)/180, N_ki,k = √(c_h E I), λ_k = √(N_pl,k / N_ki,k),
// k = 0.5 (1 + 0.49 (λ_k − 0.2) + λ_k²), k_c = 1 / (k + √(k² − λ_k²)) above λ_k 0.2. The cap
// f_ax · d · l_ef / ((ρ/350)^0.8 sin²α + 1.2 cos²α) with l_ef = min(l_gewinde, t_pen / sin α) and
// f_ax the SPAX withdrawal parameter by d. α is winkel_achse, ρ the density of member 1.
#include "stift_daten.h"

// Reads d, d_kern, l_gewinde, mat1, guete1, t1, rostfrei, winkel_achse, gammaM1, gammaM2,
// mat_frei of the input and kmod1, kmod2 of the result; writes the buckling block and
// returns knick_massgebend_d. When member 1 has no density nothing is written and 0 is
// returned.
int Calc_Schraube_Knicken(STIFT_INPUT e, double t_pen, STIFT_RESULT* r);

// The buckling block of a screw core of diameter d1 (f_y,k by the stainless flag) with the
// bedding c_h and the partial factor gamma_M1, against the caps of its pressing-in
// capacity (withdrawal parameters f_axk, f_axd; caps grenze_k, grenze_d). Writes the block
// when r is given; returns knick_massgebend_d.
int Schraube_Knickblock(double d1, int rostfrei, double c_h, double gamma_M1, double f_axk, double f_axd,
                        double grenze_k, double grenze_d, STIFT_RESULT* r);
