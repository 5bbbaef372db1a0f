#pragma once
// Lateral capacity per shear plane of a fastener in a steel-to-timber connection by the
// yield modes of EN 1995-1-1 (8.9) to (8.13), exact method and design-values method.
//
// Member 1 a plate (Calc_Stahlblech_Holz and its design twin): single shear with a thin
// plate (modes 11, 12), a thick plate (13, 14, 15) or one between (27, 28, 29 by the thick
// mode, interpolated), double shear with outer plates (19, 20 thin; 21, 22 thick; 23, 24
// between). The plate is classified against d_ef: thick (blech_art 2) from
// t_s + 0.0005 ≥ s·d_ef, thin (0) up to t_s − 0.0005 ≤ 0.5 s·d_ef, between (1) with
// k = 2 t_s/(s d_ef) − 1; s = ∛3 for aluminium; the Simpson nails always, and the
// special nails 22..24 from 2 s, thick. The toothed-plate connectors are computed as
// their bolt (type 30, d_bolzen).
//
// Member 2 a plate (Calc_Dickblech and its twin): the modes 16, 17, 18 of the timber
// member 1 against a thick plate.
//
// The characteristic routines divide every mode by its partial factor before the
// choice (with an EC5 part the part's factor of connections, the two-hinge modes 12, 15,
// 18, 20, 22 then × 1.15; without one 1.3, 1.2 or 1.1 by the mode; the design-values
// method divides by nothing), store FvRd = the chosen divided value and FvRk = that
// value times its factor, and take the rope-effect share dFvRk_seil out of the modes
// without fastener bending. The design routines use k_mod f_h / γ_M and M_y / γ_M,s and
// no rope-effect term. Every routine returns 0.
#include "stift_daten.h"

// Writes FvRk, FvRd, gammaM, versagen_k, blech_art, Myk, f_uk_ist, fh2k, meldung.
int Calc_Stahlblech_Holz(STIFT_INPUT e, STIFT_RESULT* r);
// Writes FvRd, versagen_d, blech_art, Myd, f_uk_ist, fh2d.
int Calc_Stahlblech_Holz_Bd(STIFT_INPUT e, STIFT_RESULT* r);

// Timber member (angle in radians, thickness t, density, material, grade) against a plate
// as member 2. Writes FvRk, FvRd, gammaM, versagen_k, Myk, f_uk_ist, fh1k, meldung.
int Calc_Dickblech(int verfahren, double d, int vm_typ, int vorgebohrt, int rostfrei, int gewindestange,
                   int passbolzen, double alpha, double t, double rho, int mat, int guete, double f_u, STIFT_RESULT* r);
// Design values: the γ_M of the plate member is not read. Writes FvRd, Myd, versagen_d,
// f_uk_ist, fh1d; nothing without a result.
int Calc_Dickblech_Bd(double gammaM_holz, double gammaM_blech, double gammaM_s, double kmod, double d, int vm_typ,
                      int vorgebohrt, int rostfrei, int gewindestange, int passbolzen, double alpha, double t,
                      double rho, int mat, int guete, double f_u, STIFT_RESULT* r);
