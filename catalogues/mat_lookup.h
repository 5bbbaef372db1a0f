#pragma once
// Characteristic values and modification factors of timber and wood-based materials,
// keyed by (MAT_TYP, MAT_GUETE) and, where it matters, by service class (NKL 1..3),
// load-duration class (KLED 0..7), loading kind and the member's dimensions.
//
// Units: moduli and strengths in kN/m² (N/mm² × 1000), except Mat_Ft90k in N/mm²;
// densities in kg/m³ (steel sheet 78500, aluminium sheet 27000); unit weights in
// kN/m³; thicknesses and dimensions in mm; charring rate in mm/min.
//
// Lookups with out-parameters return 1 when they delivered a value and 0 when the pair
// (or class, kind, thickness) lies outside their tables. On 0 the out-parameters are
// left untouched unless stated. Every out-parameter may be null; only the others are
// written. Lookups returning a value directly give 0.0 outside their tables.
#include "mat_typ.h"

// User-values array of a user-defined material (type 14 or -999, or grade -999):
// a plain array of at least MAT_BENUTZER_WERTE_ANZAHL doubles.
inline constexpr int MAT_BENUTZER_RHOK = 21;          // ρ_k in kg/m³
inline constexpr int MAT_BENUTZER_KMOD = 38;          // k_mod at 38 + 5·(NKL−1) + KLED, KLED 0..4
inline constexpr int MAT_BENUTZER_WERTE_ANZAHL = 53;

// k_mod for service class nkl and load-duration class kled. Class 5 ("kurz/sehr kurz")
// follows the annex's short/very-short mean switch. nkl 0 gives 1.0 for built-in
// materials. A user-defined material without user values gives 0.2.
int Mat_Kmod(MAT_TYP typ, MAT_GUETE guete, int nkl, int kled, double* kmod, const double* user);

// k_def for service class 1..3; 0.0 for any other class or a type without values.
// Always returns 1.
int Mat_Kdef(MAT_TYP typ, MAT_GUETE guete, int nkl, double* kdef);

// Characteristic density ρ_k in kg/m³ (some panels depend on the thickness in mm).
int Mat_Rhok(MAT_TYP typ, MAT_GUETE guete, double dicke, double* rho_k, const double* user);

// Mean moduli and 5 % moduli in kN/m² for a loading kind; thickness in mm.
int Mat_Moduln(MAT_TYP typ, MAT_GUETE guete, MAT_BEANSPRUCHUNG art, double dicke,
               double* E_mean, double* G_mean, double* E_05, double* G_05);

// Characteristic strengths in kN/m² for a loading kind; h and b in mm. A size factor
// is applied (to f_m and the delivered f_t) only when k_h is not null; then the factor
// is stored in *k_h where the rule gives one.
int Mat_Festigkeiten(MAT_TYP typ, MAT_GUETE guete, int nkl, MAT_BEANSPRUCHUNG art,
                     double h, double b, double* f_m, double* f_t, double* f_c,
                     double* f_v, double* f_c90, double* k_h);

// f_c,90,k in kN/m²; 0.0 outside the tables.
double Mat_Fc90k(MAT_TYP typ, MAT_GUETE guete, int nkl, int flag);

// f_t,90,k in N/mm²; 0.0 for types without a value. The grade does not matter.
double Mat_Ft90k(MAT_TYP typ, int flag);

// E_90,mean in kN/m² of a timber grade record.
int Mat_E90mean(MAT_TYP typ, MAT_GUETE guete, double* E_90);

// Unit weight in kN/m³ (I-joist rows: kN/m); 0.0 outside the tables.
double Mat_Wichte(MAT_TYP typ, MAT_GUETE guete);

// Thickness limits of a panel type in mm.
double Mat_Dicke_Min(MAT_TYP typ);
double Mat_Dicke_Max(MAT_TYP typ);

// Notional charring rate β_n in mm/min.
double Mat_Abbrandrate(MAT_TYP typ, MAT_GUETE guete);

// Size factors of beech LVL (dimensions in mm).
double Mat_Kh_Baubuche(double d);
double Mat_Kv_Baubuche(double d);
double Mat_Kl_Baubuche(double h, double b);
double Mat_Kc_Baubuche(int nkl, double d);
// Length factor of Kerto (length in mm).
double Mat_Kl_Kerto(double l);

// Strengths of Steico LVL R by its dimensions in kN/m²; the first argument is unused.
// A non-zero flag or a kind outside 0..9 gives 0.
int Mat_LVL_Festigkeiten(int unbenutzt, int flag, MAT_BEANSPRUCHUNG art, double b, double h,
                         double d, double l, double* f_m, double* f_t, double* f_c,
                         double* f_v, double* f_c90);
