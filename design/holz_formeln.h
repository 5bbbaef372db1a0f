#pragma once
// Small formulas of timber design (EN 1995-1-1 and the German national rules): floor
// frequencies, notch and taper factors, support forces of continuous beams, angle
// formulas, hole sizes, spacing tests and piecewise tables.
//
// Every routine is pure: it reads its arguments (Abminderung_067_075 also whether an
// EC5 part is current) and writes only its output pointers, each when it is not null.
// Units are the caller's. Routines that document -1 return it for an argument outside
// their range; none reports an error otherwise.
#include "catalogues/brand_formeln.h"

// ---- floor frequencies (EN 1995-1-1, 7.3) ----

// Fundamental frequency of a single-span floor: (π/2 / l²) √(EI / m).
double Eigenfrequenz_Balken(double l, double EI, double m);
// The same for a floor spanning in two directions:
// (π/2 / l²) √(EI_l / m) √(1 + (l / b)⁴ EI_b / EI_l).
double Eigenfrequenz_Platte(double l, double b, double EI_l, double EI_b, double m);

// ---- roots, polygon, polynomial, table ----

// (a / b) (c / d)^(1/4); for d < 0.000001 (a / b) · 1000^(1/4).
double Wurzel4_Verhaeltnis(double a, double b, double c, double d);
// √(1 + 1 / a⁴).
double Wurzel_Eins_plus_Kehrwert4(double a);
// Polygon through (0.5, 150), (1, 120), (2, 80), (4, 50); -1 below 0.499 and from 4.001.
double Polygon_150_50(double a);
// Fifth-degree polynomial in c = a / b.
double Polynom5_Verhaeltnis(double a, double b);
// Linear table from (0, 0.912) to (0.9, 1.40); 2 from 0.9 on.
double Interpolation_0912_2(double a);

// ---- notched, tapered and loaded beams ----

// k_v of a beam notched on the side of the support (EN 1995-1-1, (6.62)).
double Kv_Ausklinkung(double k_n, double i, double h, double alpha, double x);
// k_m,α at the tension edge of a tapered beam (6.39), at most 1.
double Kma_Zugrand(double f_m, double f_v, double f_t90, double tan_alpha);
// k_m,α at the compression edge (6.40), without a limit.
double Kma_Druckrand(double f_m, double f_v, double f_c90, double tan_alpha);
// (1 − c (a − b) / (a b)) (a / b) when b > c, else 1.
double Verhaeltnisfaktor_abc(double a, double b, double c);
// e = (a − c) / a, d = (a − b − c) / (a − c); d (2 (1 − d)² + 1)(2 − e).
double Polynom_Anteil3(double a, double b, double c, double* out_e, double* out_d);
// d = b / a; (1 − 3d² + 2d³) c.
double Anteil_1_minus_3a2(double a, double b, double c, double* out_d);
// d = b / a; (3 (1 − d)² − 2 (1 − d)³) · 1.3 c.
double Anteil_13_Gegenseite(double a, double b, double c, double* out_d);
// Ausklinkung_Faktor is one of the fire formulas of the material library
// (brand_formeln.h).
// Support forces of a continuous beam of n = trunc(trunc(b) / c) equal spans, with the
// coefficients of the end and the first inner support.
double Auflagerkraft_Endauflager(double a, double b, double c, double d, double e, double f, double g,
                                 double h, double l);
double Auflagerkraft_Innenauflager(double a, double b, double c, double d, double e, double f, double g,
                                   double h, double l);

// ---- other factors and products ----

// out1 = e (min(a, 30) + c + 30), out2 = e (min(b, 30) + c + 30), out3 = e (d + 60).
void Laengen_mit_Zuschlag(double a, double b, double c, double d, double e, double* out1, double* out2,
                          double* out3);
// 1 with an annex; without: 1 when a ≤ 0.5 b, else 0.67 (flag set) or 0.75.
double Abminderung_067_075(double a, double b, int flag);
double Quotient_Summe4(double a, double b, double c, double d, double e, double f, double g);
double Produkt_Quotient(double a, double b, double c, double d, double e);
double Quotient_Kubik(double a, double b, double c, double d, double e);
double Quotient_12(double a, double b, double c, double d, double e, double f, double g);
// 4 up to 250, falling linearly to 2.75 at 500 and 2 at 1000, 2 above.
double Stufenwert_250_1000(double a);
// flag 0: (a + b) / 2; flag 1: 0.353 a + 0.5 b; any other flag -1.
double Mittelwert_oder_0353(int flag, double a, double b);
// flag 0: min(b, c); flag 1: min(b, c) + 0.15 d; any other flag -1.
double Minimum_plus_015(int flag, double b, double c, double d);
// min(1, √(450 / a)) for a > 0.001, else -1.
double Faktor_Wurzel_450(double a);
// (3 − b² / c²)(a b / (4 c)) for c > 0.001, else -1.
double Ausdruck_3_minus_Quadrat(double a, double b, double c);
// 0.008 a / b for b > 0.001, else -1.
double Quotient_0008(double a, double b);
// 0.5 a b c d when all four exceed 0.001, else -1.
double Halbes_Produkt4(double a, double b, double c, double d);
// 1.84 (1 + a / b)(c / b)^0.2 for b > 0.001, else 1.
double Faktor_184(double a, double b, double c);

// ---- angles (radians) ----

// b / √(cos⁴ + (b sin² / (2c))² + (b sin cos / (2d))²); 0 unless b, c, d are positive.
double Winkelformel_cos4(double winkel, double b, double c, double d);
// 1 / (sin² a / b + sin cos a / c + cos²); 0.0000001 when b or c is (nearly) 0.
double Winkelfaktor_sin_cos(double a, double b, double c, double winkel);

// ---- tests and sizes ----

// 1 for nails, staples and screws (kinds 0..24, 34..46), else 0.
int Is_VM_Nagel_oder_Schraube3(int vm_typ);
// 1 when 4 a ≤ d − (b − c), else 0.
int Abstand_4d_Test(double a, double b, double c, double d);
// 1 when a − c ≥ 4 b, else 0.
int Abstand_4d_Test2(double a, double b, double c);
// Hole diameter d0 of a bolt: d + 1 below 15.99, d + 2 below 24.001, d + 3 above.
double Lochdurchmesser_Bolzen(double d);
// k_shape of torsion (6.15): 1.2 for a circular section, else
// min(2, 1 + 0.15 max(a, b) / min(a, b)).
double Kshape_Torsion(int kreis, double a, double b);
