#pragma once
// Material and resistance rules written from EN 1995-1-1, EN 1993-1-1/-1-8 and EN 1999-1-1
// for the independent re-computation of the joint's verifications. Recommended values of
// the Eurocodes (the test runs with an annex part that keeps them).
//
// Units: N, mm, N/mm², kg/m³; angles in degrees where a name says so.
#include <string>

// k_mod, EN 1995-1-1 Table 3.1, for solid timber, glulam, LVL, plywood and cross-
// laminated timber ("Holz"), OSB/2 and OSB/3-4, by service class 1..2 and load-duration
// class 0..4 (permanent .. instantaneous).
enum class KMOD_ZEILE { Holz, Osb2, Osb34 };
double EN_Kmod(KMOD_ZEILE zeile, int nkl, int kled);

// γM, EN 1995-1-1 Table 2.3: solid timber 1.3, glulam 1.25, LVL/plywood/OSB 1.2,
// connections 1.3; accidental combinations 1.0.
inline constexpr double kGammaMVollholz = 1.3;
inline constexpr double kGammaMPlatten = 1.2;
inline constexpr double kGammaMVerbindung = 1.3;
inline constexpr double kGammaMAussergewoehnlich = 1.0;
// EN 1993-1-1 6.1 / EN 1993-1-8 Table 2.1: γM0 1.0, γM2 1.25; accidental 1.0.
inline constexpr double kGammaM0 = 1.0;
inline constexpr double kGammaM2 = 1.25;
// EN 1999-1-1 6.1.3: γM1 1.1, γM2 (fracture of a cross-section in tension) 1.25.
inline constexpr double kGammaM1Alu = 1.1;
inline constexpr double kGammaM2Alu = 1.25;

// Design value of a connection's resistance between members of k_mod k1 and k2:
// R_k · √(k1 · k2) / γM (EN 1995-1-1 2.4.1, equation 2.6 for k_mod).
double EN_Verbindung_Rd(double R_k, double k1, double k2, double gamma_M);

// Bearing resistance of one fastener of diameter d in the hole d0 of a plate of thickness
// t and ultimate strength f_u, EN 1993-1-8 Table 3.4 (EN 1999-1-1 Table 8.5 alike):
// k1 · α_b · f_u · d · t with α_b = min(e1/(3 d0), p1/(3 d0) − 1/4, f_ub/f_u, 1) and
// k1 = min(2.8 e2/d0 − 1.7, 1.4 p2/d0 − 1.7, 2.5), for the end and edge distances e1, e2
// and the spacings p1, p2 (characteristic, before γM2).
double EN_Lochleibung(double d, double d0, double t, double f_u, double f_ub, double e1, double p1, double e2,
                      double p2);

// Tensile resistance of a bolt, EN 1993-1-8 Table 3.4: k2 · f_ub · A_s with k2 = 0.9 and
// the stress area A_s of ISO 898-1 (characteristic, before γM2). 0 for a size the table
// does not hold.
double EN_Bolzen_Zug(double d, double f_ub);
