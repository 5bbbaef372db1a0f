#pragma once
// Effective number n_ef of fasteners in a row along the grain, one rule per family of
// fasteners and a choice by fastener type. Angles in degrees between force and grain
// (90 = perpendicular: n_ef = n); spacings and diameters in mm.
//
// Between the grain and the perpendicular the rules mix linearly:
// n_ef(α) = n·α/90 + n_ef,0·(90 − α)/90. An EC5 part of a national annex (Act_NAD_EC5)
// switches the dowel and connector rules to their EN 1995-1-1 form.
//
// The rules do not check their arguments: callers pass positive geometry.

// Dowels and bolts: n_ef,0 = min(n, n^0.9·(a1 / (13 d))^0.25), without annex 10 d in
// place of 13 d; the angle is folded into 0..90 first (−30, 150, 210, 330 act as 30).
double Calc_n_ef(double d, int n, double a1, double winkel);

// Connectors of special design: (1 − n/20)(n − 2) + 2; without annex mixed by the angle
// and capped at 10.
double Calc_n_ef_Duebel(int n, double winkel);

// Nails and screws treated as nails: n^k_ef mixed by the angle, with k_ef from a1
// between 14 d (1.0), 10 d (0.85), 7 d (0.7) and, below, 4 d (0.5) pre-drilled.
double Calc_n_ef_Naegel(double d, int vorgebohrt, int n, double a1, double winkel);

// The rule of the fastener type (screws above 6.001 mm count as dowels); n itself for
// types outside 0..46.
double Calc_n_ef_VM(int vm_typ, double d, int vorgebohrt, int n, double a1, double winkel);

// n_ef,0 = min(n, n^0.9·(s1·s2 / (50 d²))^0.25) mixed by the angle as passed.
double Calc_n_ef_Abstandsprodukt(double d, int n, double s1, double s2, double winkel);

// n^0.9 (n below 2: n).
double Calc_n_ef_Potenz(int n);
