#pragma once
// Characteristic embedment strength f_h,k (N/mm²) of a member under a dowel-type
// fastener (EN 1995-1-1, 8.3.1, 8.5.1 and 8.6; DIN 1052 where no annex is current).
//
// Units: d and t in mm, ρ_k in kg/m³, angles in radians. The general routine chooses the
// formula by fastener family (nails, staples and special nails; self-tapping screws
// 11..15, 43, 44; wood screws 2..10; dowels, bolts and connectors), by pre-drilling and
// diameter, and by the member's material.
#include "vm_meldungen.h"

// Embedment strength cannot be given for this member ("Lochleibungsspannung im
// Seitenholz nicht ermittelbar ").
inline constexpr VM_MELDUNG VM_LOCHLEIBUNG_NICHT_ERMITTELBAR = 158;
// Hint: without an annex a dowel or bolt up to 8 mm takes k90 = 1 (DIN 1052, 12.3(4)).
inline constexpr VM_MELDUNG VM_HINWEIS_LOCHLEIBUNG_K90_EINS = 1008;

// User formula of a user-defined material (MAT_TYP -999): when aktiv is set,
// f_h = faktor · d^exp_d · t^exp_t · ρ_k^exp_rho.
struct LOCHLEIBUNG_FREI {
    double faktor;
    double exp_d;
    double exp_t;
    double exp_rho;
    int aktiv;
};

// f_h,k of a member of material mat_typ / guete and thickness t under a fastener of kind
// vm_typ and diameter d; alpha is the angle between force and grain. Returns 0, the hint
// 1008 (k90 = 1 taken) or 158 when no embedment strength can be given (f_h ≤ 0.001);
// metal sheets give f_h = 0 with code 0. A null f_h does nothing and returns 0;
// otherwise *f_h is always written. frei may be null.
int Lochleibung_VM(double* f_h, double d, int vm_typ, int vorgebohrt, double alpha, double t,
                   double rho_k, int mat_typ, int guete, const LOCHLEIBUNG_FREI* frei);

// The same with the rule set chosen by the nominal diameter d_nenn and the formulas
// evaluated with d: a wood screw that carries on its thread takes the nail or the dowel
// rules by its nominal size and its effective diameter d_ef in them (EN 1995-1-1
// 8.7.1); a thread never makes a screw stronger than its size's rule allows.
int Lochleibung_VM_Wirksam(double* f_h, double d, double d_nenn, int vm_typ, int vorgebohrt, double alpha,
                           double t, double rho_k, int mat_typ, int guete, const LOCHLEIBUNG_FREI* frei);

// f_h,k in a beech LVL panel (Baubuche, MAT_TYP 18) of grade guete: ρ_k capped at 550,
// k90 = 1.15 + 0.015 d, divided by G = k cos²(winkel_d) + sin²(winkel_d) and, by family,
// by S = 2.5 cos²(winkel_e) + sin²(winkel_e) and the Hankinson term
// R = k90 sin²(winkel_c) + cos²(winkel_c). k and k90 are written when their pointers are
// not null. Kinds other than nails, wood screws, dowels and bolts give 0.
double Lochleibung_Baubuche(int vm_typ, int guete, double rho_k, double d, int vorgebohrt,
                            double winkel_c, double winkel_d, double winkel_e, double* k,
                            double* k90);

// k90 of the Hankinson formula: 1.35 + 0.015 d for softwood, glulam and CLT; 1.30 + 0.015 d
// for LVL and the Steico rows; 0.90 + 0.015 d for hardwood and Baubuche GL75; 0 for other
// materials. Without an annex a fastener up to d = 8 takes 1.0.
double K90_VM(double d, int mat_typ);
// The same k90 by material alone, whatever the annex and the diameter.
double K90_Werkstoff(double d, int mat_typ);

// ---- single formulas ----

// Nails in timber: 0.082 (1 − 0.01 d) ρ_k pre-drilled, 0.082 ρ_k d^−0.3 otherwise.
double Lochleibung_Nagel(double d, double rho_k, int vorgebohrt);
// Dowels and bolts parallel to the grain: 0.082 (1 − 0.01 d) ρ_k.
double Lochleibung_Bolzen(double d, double rho_k);
// Plywood: 0.11 (1 − 0.01 d) ρ_k with the flag (pre-drilled, bolts), 0.11 ρ_k d^−0.3 without.
double Lochleibung_Sperrholz(double d, double rho_k, int flag);
// OSB and particleboard: 50 d^−0.6 t^0.2 with the flag (bolts), 65 d^−0.7 t^0.1 without.
double Lochleibung_OSB_Span(double d, double t, int flag);
// Fibreboard: 30 d^−0.3 t^0.6.
double Lochleibung_Faserplatte(double d, double t);
// Gypsum board: 3.9 d^−0.6 t^0.7.
double Lochleibung_Gipskarton(double d, double t);
// Gypsum fibreboard: 7 d^−0.7 t^0.9.
double Lochleibung_Gipsfaserplatte(double d, double t);
// Kerto LVL parallel to the grain: 37 (1 − 0.01 d).
double Lochleibung_Kerto(double d);
// Divisor of the embedment strength at the angle alpha (radians) to the grain:
// k90 sin²alpha + cos²alpha.
double Lochleibung_Winkelnenner(double k90, double alpha);
// Screws at three angles a1 (force to grain), a2, a3:
// 0.082 ρ_k d^−0.15 / (((0.5 + 0.024 d) sin²a1 + cos²a1)(1.2 cos²a2 + sin²a2)(2.5 cos²a3 + sin²a3)).
double Lochleibung_Winkel3(double d, double rho_k, double a1, double a2, double a3);
