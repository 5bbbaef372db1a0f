#pragma once
// Lateral capacity of one fastener per shear plane by the simplified formulas
// A·√(2 M_y,k f_h,1,k d) for nails, staples, wood screws, self-tapping screws, dowels and
// panels. Unless a routine says otherwise M_y,k = 0.3 f_u d^2.6, the embedment strengths
// are those of a nail (type 0) with the routine's pre-drilling and angles (0 where it
// has none), and k is the penetration and thickness factor of Calc_k_Eindring with the
// routine's data at 90°.
//
// Lengths in mm, angles in radians, f_u in N/mm², forces in N. Each routine returns its
// capacity and writes the fields it names into the result when one is given.
#include "design/lochleibung.h"
#include "stift_daten.h"

// Panel factor of nails and staples in a panel member: OSB 0.8, gypsum board 1.1,
// plywood 0.9 (grades 0, 1, 2, 14, -999) or 0.8, particleboard 0.8, fibreboard 0.7,
// any other material 0.
double K_Platte(int mat, int guete);

// k √(2 M f_h,1 d). Writes meldung (the embedment code; 6 when the fastener does not
// reach member 2, 11 when it passes through), Myk, f_uk_ist, fh1k, fh2k, k_eindring, FvRk.
double Calc_Nagel_Einfach(int schnitte, double d, double l, double f_u, int vorgebohrt, int weiter, double t1,
                          double t2, double rho1, double rho2, double alpha1, double alpha2, int mat1, int mat2,
                          int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2,
                          STIFT_RESULT* r);

// Member 1 of gypsum fibreboard: 0.7 k' √(2 M f_h,1 d) with k' = k · t1/(7 d) below 7 d ·
// 2.5/d for t1 ≤ 12.5 and d > 2.5. Writes k_eindring = k', f_uk_ist, Myk, fh1k, fh2k.
double Calc_Stift_Einzelfall_A(double d, double l, double f_u, int vorgebohrt, int weiter, double t1, double t2,
                               double rho1, double rho2, int mat1, int mat2, int guete1, int guete2, STIFT_RESULT* r);
// A staple in gypsum fibreboard: 2 · 0.7 k' √(2 M f_h,1 d), k' = k · t1/(7 d) below 7 d.
double Calc_Stift_Einzelfall_B(double d, double l, double f_u, int weiter, double t1, double t2, double rho1,
                               double rho2, int mat1, int mat2, int guete1, int guete2, STIFT_RESULT* r);

// Staple: 2 k X √(2 M f_h,1 d) with X = 1 between two softwood members, √(2β/(1 + β)) in
// timber, the panel factor of member 1 in OSB, gypsum board, plywood, particleboard and
// fibreboard, 0 otherwise. Writes f_uk_ist, k_eindring, Myk, fh1k, fh2k, k_platte.
double Calc_Klammer(int schnitte, double d, double l, double f_u, int weiter, double t1, double t2, double rho1,
                    double rho2, int mat1, int mat2, int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1,
                    const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r);

// Nail between a panel and timber: P · k √(2 M f_h d), with P and f_h of the panel member
// when member 2 is OSB, gypsum board, plywood, particleboard or fibreboard, else the
// panel factor of member 1 and f_h,1; 0 for the other panels. Writes f_uk_ist,
// k_eindring, Myk, fh1k, fh2k, k_platte = P.
double Calc_Nagel_Holzwerkstoff(int schnitte, double d, double l, double f_u, int vorgebohrt, int rostfrei,
                                int weiter, double t1, double t2, double rho1, double rho2, double alpha1,
                                double alpha2, int mat1, int mat2, int guete1, int guete2,
                                const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r);

// k √(2β/(1 + β)) √(2 M f_h,1 d). Writes f_uk_ist, Myk, fh1k, fh2k, k_eindring, beta, FvRk.
// rostfrei and gewindestange go to Calc_k_Eindring.
double Calc_Nagel_Beta(int schnitte, double d, double l, double f_u, int vorgebohrt, int rostfrei, int gewindestange,
                       double t1, double t2, double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                       const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r);
// Wood screw: as Calc_Nagel_Beta with M = 0.15 f_u d^2.6 and the embedment of a wood screw
// at the given angles. d_nenn: the nominal diameter when d is the effective one (it
// chooses the embedment rule); 0 when d is the nominal one.
double Calc_Holzschraube(int schnitte, double d, double l, double f_u, int vorgebohrt, int rostfrei,
                         int gewindestange, double t1, double t2, double rho1, double rho2, double alpha1,
                         double alpha2, int mat1, int mat2, int guete1, int guete2, const LOCHLEIBUNG_FREI* frei1,
                         const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r, double d_nenn = 0.0);

// Dowels and bolts (embedment of a pre-drilled dowel, for d + 1 without passbolzen):
// Q √(2β/(1 + β)) √(2 M f_h,1 d) with Q = min(t2 / t2,erf, t1 / t1,erf) when a member is
// thinner than required, else 1. Raises t1_erf and t2_erf; writes meldung, f_uk_ist, Myk,
// fh1k, fh2k, beta, FvRk, k_eindring = Q. Note the order of the densities: ρ2, ρ1.
double Calc_Stabduebel_Einfach(int schnitte, double d, int rostfrei, int passbolzen, int gewindestange, double t1,
                               double t2, double rho2, double rho1, int mat1, int mat2, int guete1, int guete2,
                               double f_u, double alpha1, double alpha2, const LOCHLEIBUNG_FREI* frei1,
                               const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r);

// Self-tapping screw by its approval: as Calc_Nagel_Beta with the yield moment of its type
// (SPAX, ASSY, Simpson CSA; 0 for other types) and f_u = 400. winkel_achse in degrees.
double Calc_Schraube_Zulassung(int schnitte, int vm_typ, double d, double l, double winkel_achse, int vorgebohrt,
                               int rostfrei, int weiter, double t1, double t2, double rho1, double rho2, double alpha1,
                               double alpha2, int mat1, int mat2, int guete1, int guete2,
                               const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, STIFT_RESULT* r);

// Tensile strength of a staple: 800 N/mm²; type 5 950 for 1 ≤ d ≤ 1.25, 680 up to 1.6,
// otherwise 0.
double Fu_Klammer(double d, int vm_typ);
