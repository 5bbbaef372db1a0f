#pragma once
// Lateral capacity of one fastener per shear plane between two members of timber or
// wood-based panel by the yield modes of EN 1995-1-1 (8.6) in single shear (modes 1..6)
// and (8.7) in double shear (modes 7..10), characteristic and by design values.
//
// Lengths in mm, angles between force and grain in radians, the axis angle in degrees,
// f_u in N/mm², forces in N. With a rope rule the bending modes (3..6, 9, 10) carry its
// share and the modes are compared with it; the embedment modes (1, 2, 7, 8) carry none.
// Without a rule (null) the modes are their own values alone.
#include "design/lochleibung.h"
#include "seil_regel.h"
#include "stift_daten.h"

// Exact method (verfahren 1; 2 compares undivided values): every mode divided by its
// partial factor (with an EC5 part that part's factor of connections, otherwise 1.3, 1.2
// or 1.1 by the mode), the smallest governs. A staple in gypsum fibreboard above 1.5 mm
// × 1.5/d. Writes meldung (embedment code), versagen_k, gammaM, FvRk = the governing
// mode's own value, with a rope rule dFvRk_seil = the share it carries (the driver adds
// it), k_eindring = 1, Myk, f_uk_ist, fh1k, fh2k, beta. Nails, staples, wood
// screws and the Simpson CSA nail take the penetration in place of t2 in single shear.
// A bolt without passbolzen takes its embedment strengths for d + 1. Returns 0; without
// a result nothing is stored. A number of shear planes other than 1 or 2 gives no mode.
// d_nenn: a wood screw's nominal diameter when d is its effective one (it chooses the
// embedment rule, Calc_Lochleibung); 0 when d is the nominal one.
int Calc_Versagensarten(int verfahren, int schnitte, double d, double l, double winkel_achse, int vorgebohrt,
                        int rostfrei, int passbolzen, int gewindestange, int vm_typ, double alpha1, double alpha2,
                        double t1, double t2, double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                        double f_u, const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r,
                        const SEIL_REGEL* seil = nullptr, double d_nenn = 0.0);

// The same modes with design values f_h,i,d = k_mod,i f_h,i,k / γ_M,i and M_y,d = M_y,k / γ_M,s,
// without a further division; the rule, when given, is the design one. Writes versagen_d,
// FvRd (the share included), Myd, fh1d, fh2d, beta, f_uk_ist, k_eindring = 1. Returns 0.
int Calc_Versagensarten_Bd(double gammaM1, double gammaM2, double gammaM_s, double kmod1, double kmod2, int schnitte,
                           double d, double l, double winkel_achse, int vorgebohrt, int rostfrei, int passbolzen,
                           int gewindestange, int vm_typ, double alpha1, double alpha2, double t1, double t2,
                           double rho1, double rho2, int mat1, int mat2, int guete1, int guete2, double f_u,
                           const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r,
                           const SEIL_REGEL* seil = nullptr, double d_nenn = 0.0);
