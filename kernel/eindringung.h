#pragma once
// Required thicknesses of the two members and the factor k (0..1) by which the lateral
// capacity of a nail, staple, screw or special nail is reduced when member 1 is
// thinner than required or the point does not reach deep enough into member 2.
//
// Lengths in mm, angles between force and grain in radians, axis angles in degrees,
// f_u in N/mm². The member data (ρ, MAT_TYP, grade, user formula) are those of
// Calc_Lochleibung. Whether an EC5 part of a national annex is current (Act_NAD_EC5)
// chooses the SPAX yield moments.
#include "design/lochleibung.h"

// Yield moment M_y,k (Nmm) of the kernel's rules: SPAX kinds (11..13, 44) and ASSY kinds
// (14, 15, 43) from their tables by the stainless flag, the Simpson CSA nail 46 3500 or
// 5000, a threaded rod (bolt 30 with gewindestange) 0.3 f_u d_s^2.6 with its stress
// diameter, every other type 0.3 f_u d^2.6.
double Stift_Fliessmoment(int vm_typ, double d, double f_u, int rostfrei, int gewindestange);
// The yield moment of the failure modes: as Stift_Fliessmoment, but wood screws (2..10)
// 0.15 f_u d^2.6 and the staple 150 d³.
double Stift_Fliessmoment_Moden(int vm_typ, double d, double f_u, int rostfrei, int gewindestange);

// Required thickness of member 1: 1.15 (2 √(β/(1 + β)) + 2) √(M_y,k / (f_h,1 d)), at least
// 1.2 d for self-tapping screws in a panel; connectors 25..28 max(3 x, 24). Wood screws
// take M_y,k = 60 d^2.6. A threaded rod whose bolt is not fitted (passbolzen 0) takes its
// embedment strengths for d + 1.
double Calc_t1_erf(int vm_typ, int vorgebohrt, int rostfrei, double d, int passbolzen, int gewindestange,
                   double alpha1, double alpha2, double x, double f_u, double t1, double t2, double rho1,
                   double rho2, int mat1, int mat2, int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1,
                   const LOCHLEIBUNG_FREI* frei2, double d_regel = 0.0);

// Required penetration into member 2: a nail whose point ends in member 2
// 1.15 (2/√(1 + β) + 2) √(M_y,k / (f_h,2 d)), everything else 1.15·4/√(1 + β)·√(M_y,k / (f_h,2 d));
// connectors 25..28 max(5 x, 24). winkel: fastener axis to the member surface, degrees.
double Calc_t2_erf(int schnitte, double d, double l, double winkel, int vm_typ, int vorgebohrt, int rostfrei,
                   int passbolzen, int gewindestange, double alpha1, double alpha2, double x, double f_u, double t1,
                   double t2, double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                   const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, double d_regel = 0.0);

// Required penetration beside a metal side plate: 4.6 √(M_y,k / (f_h d)) with f_h the
// member-2 value of one member described in both positions.
double Calc_t2_erf_Blech(int vm_typ, int vorgebohrt, int rostfrei, double d, int passbolzen, int gewindestange,
                         double alpha, double f_u, double t, double rho, int mat, int guete1, int guete2,
                         const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, double d_regel = 0.0);

// Penetration and thickness factor of pin-shaped fasteners (types 0..24 and 34..46):
// penetration t_pen and its type from Eindringtiefe_VM, required value Q of member 1
// (0.1 for a metal member 1), required value R of member 2 (beside a metal plate
// 9 d thin to 10 d thick, 8 d for the Simpson nails), and k by the penetration code:
// 1, 2: min(t_pen / R, t1 / Q) up to 1, 0 below 4 d; 0: 0; 3 (double shear, point in a
// third member): min(t2 / R, t1 / Q); 4 (through): 1. Returns the penetration code;
// other types return 0 and write nothing. Each output is written when its pointer is
// not null. The int after gewindestange is not read.
//
// d_regel in these routines: a wood screw's nominal diameter when d is its effective one
// (it chooses the embedment rule, Calc_Lochleibung); 0 when d is the nominal one.
int Calc_k_Eindring(int vm_typ, double f_u, int schnitte, double d, double l, double winkel_achse, int vorgebohrt,
                    int rostfrei, int gewindestange, int unbenutzt, double t1, double t2, double rho1, double rho2,
                    int mat1, int mat2, int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1,
                    const LOCHLEIBUNG_FREI* frei2, double* t_pen, int* eindring_art, double* k, double* t1_erf,
                    double* t2_erf, double d_regel = 0.0);

// Variants of the required thickness without a caller in the kernel.
// As Calc_t1_erf, but 0.1 at once for a metal member 1.
double Calc_t1_erf_Var(double d, int vm_typ, int vorgebohrt, int rostfrei, int passbolzen, int gewindestange,
                       double alpha1, double alpha2, double x, double f_u, double t1, double t2, double rho1,
                       double rho2, int mat1, int mat2, int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1,
                       const LOCHLEIBUNG_FREI* frei2);
// As Calc_t1_erf with f_h,2 under the root; wood screws take 0.3 f_u d^2.6.
double Calc_t2_erf_Var(double d, int vm_typ, int vorgebohrt, int rostfrei, int passbolzen, int gewindestange,
                       double alpha1, double alpha2, double x, double f_u, double t1, double t2, double rho1,
                       double rho2, int mat1, int mat2, int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1,
                       const LOCHLEIBUNG_FREI* frei2);
// One member in both positions (f_h of member 1): double shear 1.15·2√2·√(M_y,k / (f_h d)),
// single shear 1.15 (2 + √2) √(M_y,k / (f_h d)); connectors 25..28 max(5 x, 24).
double Calc_t_erf_zweischnittig(double d, int vm_typ, int vorgebohrt, int rostfrei, int passbolzen,
                                int gewindestange, double alpha, double x, double f_u, double t, double rho, int mat,
                                int guete, const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2);
double Calc_t_erf_einschnittig(double d, int vm_typ, int vorgebohrt, int rostfrei, int passbolzen,
                               int gewindestange, double alpha, double x, double f_u, double t, double rho, int mat,
                               int guete, const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2);
