#pragma once
// Size factors and geometric helpers the kernel library offers beside the connection
// rules: k_h by material, the buckling factors k_c and k_crit of a member, a composite
// section built strip by strip, the area a fastener takes out of a cross-section, and
// a two-column diameter table. Lengths in mm unless stated.

// k_h of glulam: min((600/h)^0.14, 1.1) for 1 < h ≤ 600, else 1.0.
double Calc_kh_Brettschicht(double h);
// k_h of laminated veneer lumber: min((300/h)^s, 1.2) for h > 1, else 1.0.
double Calc_kh_Furnier(double h, double s);
// k_h by material: solid timber and CLT up to ρ_k 700 (150/h)^0.2 ≤ 1.3 for 1 < h ≤ 150
// (1.0 when their grade has no density); glulam, Kerto (exponent 0.12), Steico LVL and
// flanges (0.15), Baubuche GL75 (its own factor), Baubuche panels for 299.9 < h < 1000;
// every other case 1.0.
double Calc_kh_Material(int mat_typ, int guete, double h);

// k_c of a member of depth h: i = 0.289 h, λ = l_ef / i, λ_rel = λ/π·√(f_c,0,k / E_0.05),
// k = 0.5 (1 + β_c (λ_rel − 0.3) + λ_rel²), k_c = 1 / (k + √(k² − λ_rel²)) ≤ 1. Each
// output is written when its pointer is not null.
double Calc_kc_Knicken(double E_05, double f_c0k, double beta_c, double l_ef, double h, double* i, double* lambda,
                       double* lambda_rel, double* k);
// k_c with E_0.05 and f_c,0,k from the material tables (service class 2, thickness t,
// section t × h) for solid timber, glulam, Baubuche, OSB, plywood, Steico, gypsum board,
// particleboard and fibreboard. Any other type, or a type whose tables have no value,
// gives 0 and writes no output.
double Calc_kc_Material(int mat_typ, int guete, double l_ef, double h, double t, double* i, double* lambda,
                        double* lambda_rel, double* k);

// k_crit of lateral-torsional buckling of a rectangle b × h (both scaled by 0.01):
// σ_m,crit = π √(f·I_tor·I_z·E·G) / (l_ef·W) with f the current EC5 part's factor on the
// stiffness product when mit_anhang is set (else 1), λ_rel,m = √(f_m,k / σ_m,crit);
// 1 up to 0.75, 1.56 − 0.75 λ up to 1.4, 1/λ² above. A side of 0 or less gives 0.
double Calc_kcrit_Kippen(int mit_anhang, double b, double h, double l_ef, double f_mk, double E, double G);

// Adds a strip from a to b (from the reference axis) of area c and stiffness ratio n
// (counted with n − 1) to a composite section: A, static moment S, centroid z and I
// about the new centroid. A null pointer reads as 0 and is not written.
void Add_Teilflaeche(double* I, double* z, double* S, double* A, double a, double b, double c, double n);

// Area one fastener takes out of a member of thickness t; connectors with the bolt of
// the built-in bolt list entry bolzen_index (hole + 1 mm unless passbolzen).
double Calc_Querschnittsschwaechung(int vm_typ, double d, int katalog_nr, int bolzen_index, int vorgebohrt,
                                    int passbolzen, double t);
// The same with the diameter of the catalogue entry; the hole diameter goes to
// loch_d when the pointer is not null.
double Calc_Querschnittsschwaechung_Katalog(int vm_typ, int katalog_nr, int bolzen_index, int vorgebohrt,
                                            int passbolzen, double t, double* loch_d);

// The table diameter of d (matched within ±0.1 mm: 4, 4.5, 5, 6, 7, 8, 10, 12, 14) in
// column 1 (spalte 1) or column 0 (any other value); -1 for any other d.
double Tabellendurchmesser(int spalte, double d);
