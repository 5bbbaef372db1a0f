#pragma once
// Lateral capacity of a pin-shaped fastener through a steel or aluminium plate into a
// timber member by the simplified form √(2 M_y,k f_h,k d).
//
// The plate is classified against the diameter: thick (factor 1, blech_art 2) when
// t_s + 0.0005 ≥ X d (the special nails 22..24 already from 2 X), thin (0, blech_art 0)
// when X·0.5 d ≥ t_s − 0.0005, between with the factor 2 t_s/(X d) − 1 (blech_art 1); X = 1
// for steel, ∛3 for aluminium. The Simpson nails 45 and 46 take the factor −1, class 2.
//
// The timber's embedment strength is f_h,0,k = 0.082 (1 − 0.01 d) ρ divided by
// k90 sin²α + cos²α (k90 = 1.35 + 0.015 d for softwood, glulam and CLT, 1.30 + 0.015 d for
// LVL, Kerto, Baubuche panels and the Steico rows, 0.90 + 0.015 d for hardwood and
// Baubuche GL75, 0 for any other material). Yield moment 0.3 f_u d^2.6, wood screws half
// of it, self-tapping screws by their tables.
//
// Argument order of the three plate routines: fastener type, pre-drilled flag, d, the
// diameter the plate is classified against, timber thickness, number of shear planes,
// stainless flag, fit flag (passbolzen), plate thickness t_s, angle force to grain of
// the timber (radians), f_u (N/mm²), plate material, timber material, an int that is not
// read, timber grade, timber density ρ (kg/m³), result (may be null).
#include "stift_daten.h"

// Thin, thick or between: (1 − Y)·thin + Y·thick. Writes blech_art, FvRk, blech_faktor = Y.
double Calc_Stahlblech_Stift(int vm_typ, int vorgebohrt, double d, double d_klasse, double t_holz, int schnitte,
                             int rostfrei, int passbolzen, double t_blech, double alpha, double f_u, int mat_blech,
                             int mat_holz, int unbenutzt, int guete_holz, double rho, STIFT_RESULT* r);

// Thin plate √(2 M f_h,α d); writes Myk, f_uk_ist, k_eindring = 1, k90, fh0k, fh2k and
// t1_erf = t2_erf = 1.15 (2 + √2) √(M / (f_h d)) in single shear, 1.15·2√2·√(M / (f_h d))
// otherwise (f_h of the timber beside a plate as Calc_Lochleibung gives it).
double Calc_Duennblech_Einfach(int vm_typ, int vorgebohrt, double d, double d_klasse, double t_holz, int schnitte,
                               int rostfrei, int passbolzen, double t_blech, double alpha, double f_u, int mat_blech,
                               int mat_holz, int unbenutzt, int guete_holz, double rho, STIFT_RESULT* r);
// Thick plate √2·√(2 M f_h,α d); writes as the thin plate with fh1k = fh2k and
// t1_erf = t2_erf = Calc_t2_erf_Blech.
double Calc_Dickblech_Einfach(int vm_typ, int vorgebohrt, double d, double d_klasse, double t_holz, int schnitte,
                              int rostfrei, int passbolzen, double t_blech, double alpha, double f_u, int mat_blech,
                              int mat_holz, int unbenutzt, int guete_holz, double rho, STIFT_RESULT* r);

// A nail or screw driven through a metal side plate (the head side) into timber:
// (1 + 0.4 Y)·k·√(2 M f_h,2 d) with k of Calc_k_Eindring (f_u 600, a steel plate as
// member 1), so 1.0 thin, 1.4 thick, 0.6 for the Simpson nails (46: M 3500 / 5000).
// Writes blech_art, f_uk_ist, Myk, k_eindring, kopf_wert = 1 + 0.4 Y, fh2k, FvRk,
// blech_faktor and t2_erf = Y·10 d + (1 − Y)·9 d. winkel_achse in degrees.
// d_nenn: a wood screw's nominal diameter when d is its effective one (it chooses the
// embedment rule); 0 when d is the nominal one.
double Calc_Stahlblech_Kopf(int vm_typ, int schnitte, double d, double l, double t_blech, double winkel_achse,
                            int vorgebohrt, int rostfrei, double t_holz, double alpha, double f_u, int mat_blech,
                            int mat_holz, int guete_holz, int weiter, double rho, STIFT_RESULT* r,
                            double d_nenn = 0.0);
