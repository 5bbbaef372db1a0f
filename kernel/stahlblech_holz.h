#pragma once
// Lateral capacity per shear plane of a fastener in a steel-to-timber connection by the
// yield modes of EN 1995-1-1 (8.9) to (8.13), exact method and design-values method.
//
// A plate beside one timber member (Calc_Stahlblech_Holz with the plate as member 1,
// Calc_Holz_Stahlblech with the plate as member 2 in single shear, and their design
// twins): single shear with a thin plate (modes 11, 12), a thick plate (13, 14, 15) or
// one between (27, 28, 29 by the thick mode, interpolated), double shear with outer
// plates (19, 20 thin; 21, 22 thick; 23, 24 between). The plate is classified by its own
// thickness t_s against d_ef, wherever it lies: thick (blech_art 2) from
// t_s + 0.0005 ≥ s·d_ef, thin (0) up to t_s − 0.0005 ≤ 0.5 s·d_ef, between (1) with
// k = 2 t_s/(s d_ef) − 1; s = ∛3 for aluminium; the Simpson nails always, and the special
// nails 22..24 from 2 s, thick. The order of the members does not change the result. The
// toothed-plate connectors are computed as their bolt (type 30, d_bolzen); a wood screw
// with its effective diameter d_ef in the modes, its embedment rule chosen by its d. f_u: the steel grade's when stahlguete
// is set, for dowels and bolts; f_uk otherwise.
//
// A plate as member 2 in double shear (Calc_Dickblech and its twin): the modes 16, 17, 18
// of the timber member 1 against the plate in the middle.
//
// The characteristic routines divide every mode by its partial factor before the
// choice (with an EC5 part the part's factor of connections, the two-hinge modes 12, 15,
// 18, 20, 22 then × 1.15; without one 1.3, 1.2 or 1.1 by the mode; the design-values
// method divides by nothing). With a rope rule the bending modes (12, 14, 15, 17, 18, 20,
// 22) carry its share in the comparison; the chosen mode's own value goes to FvRk and its
// share to dFvRk_seil (the driver adds it), FvRd = the chosen divided value, share
// included. The design routines use k_mod f_h / γ_M and M_y / γ_M,s with the design rule
// and store FvRd with the share included. Every routine returns 0.
#include "seil_regel.h"
#include "stift_daten.h"

// Writes FvRk, FvRd, gammaM, versagen_k, blech_art, Myk, f_uk_ist, fh2k, meldung (and
// dFvRk_seil with a rule).
int Calc_Stahlblech_Holz(STIFT_INPUT e, STIFT_RESULT* r, const SEIL_REGEL* seil = nullptr);
// Writes FvRd, versagen_d, blech_art, Myd, f_uk_ist, fh2d.
int Calc_Stahlblech_Holz_Bd(STIFT_INPUT e, STIFT_RESULT* r, const SEIL_REGEL* seil = nullptr);

// Single shear, member 1 timber (whole thickness t1, ρ rhok1, k_mod kmod1, γ_M gammaM1)
// against a plate as member 2 (thickness t2): as Calc_Stahlblech_Holz with the members
// exchanged. Writes fh1k (fh1d) for the timber.
int Calc_Holz_Stahlblech(STIFT_INPUT e, STIFT_RESULT* r, const SEIL_REGEL* seil = nullptr);
int Calc_Holz_Stahlblech_Bd(STIFT_INPUT e, STIFT_RESULT* r, const SEIL_REGEL* seil = nullptr);

// Timber member (angle in radians, thickness t, density, material, grade) against a plate
// as member 2. Writes FvRk, FvRd, gammaM, versagen_k, Myk, f_uk_ist, fh1k, meldung (and
// dFvRk_seil with a rule).
// d_nenn: a wood screw's nominal diameter when d is its effective one (it chooses the
// embedment rule); 0 when d is the nominal one.
int Calc_Dickblech(int verfahren, double d, int vm_typ, int vorgebohrt, int rostfrei, int gewindestange,
                   int passbolzen, double alpha, double t, double rho, int mat, int guete, double f_u, STIFT_RESULT* r,
                   const SEIL_REGEL* seil = nullptr, double d_nenn = 0.0);
// Design values: the γ_M of the plate member is not read. Writes FvRd, Myd, versagen_d,
// f_uk_ist, fh1d; nothing without a result.
int Calc_Dickblech_Bd(double gammaM_holz, double gammaM_blech, double gammaM_s, double kmod, double d, int vm_typ,
                      int vorgebohrt, int rostfrei, int gewindestange, int passbolzen, double alpha, double t,
                      double rho, int mat, int guete, double f_u, STIFT_RESULT* r, const SEIL_REGEL* seil = nullptr,
                      double d_nenn = 0.0);
