#pragma once
// Small design formulas of timber engineering (EN 1995-1-1, EN 1995-1-2) and the
// bearing of a bolt hole in a steel plate (EN 1993-1-8).
//
// Units: lengths and diameters in mm, densities in kg/m³, times in minutes; the design
// strengths are returned in N/mm² (the material lookups deliver kN/m²). Where the
// current EC5 part (Act_NAD_EC5) matters, a null pointer means no national annex.
// Every function is pure apart from reading that part and the material lookups.
#include "catalogues/brand_formeln.h"

// ---- slip modulus and factors ----

// Slip modulus K_ser per shear plane and fastener in N/mm (EN 1995-1-1 Table 7.1).
// The density is the mean of both members (√(ρ1·ρ2)) or, where one member is a metal
// sheet, that of the other member; the result doubles when a member is a metal sheet.
// For connectors d is the connector diameter. The user values go to the density lookup.
double Kser_VM(int vm_typ, int vorgebohrt, double d, int mat1, int guete1, double dicke1,
               int mat2, int guete2, double dicke2, const double* benutzer);

// Support factor k_c,90 for compression perpendicular to the grain over a contact
// length l on a member of depth h (flag: Kerto loaded on its edge when 0).
double Kc90_Faktor(int mat_typ, double l, double h, int flag);
double Kc90_Faktor2(int mat_typ, double l, double h, int flag);

// 25·a·b for flag 0, 30·a·b for flag 1, 0 for any other flag.
double Faktor_25_30(int flag, double a, double b);

// Loading kind (MAT_BEANSPRUCHUNG) of a member for the strength lookup: LVL 5; solid
// timber, glulam and Baubuche GL75 6 when -1 < x < 1, else 7; OSB, gypsum board and
// plywood 2 when -1 < x < 1, else 3; -1 for any other type.
int Beanspruchung_Mat(int mat_typ, double x);

// Fire modification factor k_fi (EN 1995-1-2 Table 2.1).
double Kfi_Mat(int mat_typ);

// Abminderung_d20, the coefficient k0 of the zero-strength layer, is one of the fire
// formulas of the material library (brand_formeln.h).

// Depth factor k_h: (150/h)^0.2 for solid timber and CLT up to h = 150 mm,
// (600/h)^0.1 for glulam up to h = 600 mm, 1.0 otherwise.
double Kh_Mat(int mat_typ, double h);

// Crack factor k_cr for the shear check; f_v,k in N/mm².
double Kcr_Mat(int mat_typ, double f_vk);

// ---- design strengths in N/mm² (service class 2 unless an argument gives one) ----
// art is the loading kind (MAT_BEANSPRUCHUNG); k_h (may be null) receives the depth
// factor of the lookup, which is already applied to f_m and f_t.

double Fmd_Mat(int mat_typ, int guete, int art, double h, double b, double kmod,
               double gamma, double* k_h);
double Ftd_Mat(int unbenutzt1, int unbenutzt2, int mat_typ, int guete, int art, double h,
               double b, double kmod, double gamma, double* k_h);
// Compression parallel to the grain (loading kind 6) for a square of side groesse.
double Fcd_Mat(int mat_typ, int guete, int nkl, int unbenutzt, double groesse, double kmod,
               double gamma);
// Shear; with national rules softwood takes 4.0 and glulam 3.5 N/mm², without them
// (but with an annex) their f_v,k is reduced by k_cr = 0.67.
double Fvd_Mat(int mat_typ, int guete, int art, double groesse, double kmod, double gamma);

// Tensile strength of a member at a connection, reduced for unsymmetric tension
// connections unless the annex switches that reduction off (flag: nails and special
// nails without pre-drilling, which take 0.4 instead of 2/3).
double Ftk_Anschluss(int vm_typ, int flag, int mat_typ, int guete, int art, double h, double b,
                     double* k_h);
double Ftd_Anschluss(int vm_typ, int flag, int mat_typ, int guete, int art, double h, double b,
                     double kmod, double gamma, double* k_h);

// ---- fire (EN 1995-1-2) ----

// 1 − p / (225·A) of the residual section: a charring depth, b width, c height; the
// exposure type gives the charred sides (0 four sides; 1 and 3 both faces and one edge;
// 2 and 4 both edges and one face; others none). 0.001 when no residual area is left.
// p / A is taken as it comes, so a, b and c go in metres for the factor of the standard.
double Brand_Restquerschnitt_Faktor(int typ, double a, double b, double c);

// Effective charring depth in mm after t minutes: zero-strength layer 7·k0 plus the
// char depth with charring rate beta (mm/min), protection failing at t_f, charring
// starting at t_ch (≤ 0.01: unprotected) and the factors k2, k3 of a protected surface.
double Brand_Abbrandtiefe(double beta, double t, double t_f, double t_ch, double k2, double k3);

// ---- holes in a steel or aluminium plate ----
// One hole d0 serves the spacings, the bearing and the plate's net section, the largest
// the fastener may get: a bolt that is not a fitted bolt d + max(2 mm, 0.1 d) (EN
// 1995-1-1 10.4.3(2)); a fitted bolt and a dowel sit tight in d; every other fastener
// (nails, screws, staples) gets d + 1 mm.

// The hole d0 of fastener kind vm_typ of nominal diameter d in a metal plate.
double Blech_Lochdurchmesser(int vm_typ, int passbolzen, double d);
// Minimum spacings in the plate (EN 1993-1-8 Table 3.3, EN 1999-1-1 Table 8.2)
// p1 = 2.2·d0, end distance e1 = 1.2·d0, edge distance e2 = 1.2·d0, p2 = 2.4·d0 in
// this order; every output may be null.
void Stahlblech_Mindestabstaende(int vm_typ, double d, int passbolzen, double* p1, double* e1, double* e2,
                                 double* p2);
// α_b = min(p1/(3·d0) − 1/4, e1/(3·d0)) with the minimum spacings: 0.4.
double Stahlblech_Alpha_b(int vm_typ, double d, int passbolzen);
// k1 = min(1.4·p2/d0 − 1.7, 2.8·e2/d0 − 1.7, 2.5) with the minimum spacings: 1.66.
double Stahlblech_K1(int vm_typ, double d, int passbolzen);
// F·k1·α_b; k1 and α_b are written when their pointers are not null.
double Stahlblech_Lochleibung_Kraft(int vm_typ, double d, int passbolzen, double F, double* k1, double* alpha_b);
// Characteristic bearing capacity k1·α_b·f_u·d·t in N (EN 1993-1-8 Table 3.4, EN
// 1999-1-1 Table 8.5) at the minimum spacings, where d0 cancels: the least the plate
// bears wherever the fasteners keep those spacings; no partial factor. f_u in N/mm²,
// plate thickness t in mm. The sixth argument is not used.
double Stahlblech_Lochleibung(int vm_typ, double d, double f_u, int passbolzen, double t, double unbenutzt,
                              double* k1, double* alpha_b);
