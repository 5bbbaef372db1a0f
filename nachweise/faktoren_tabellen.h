#pragma once
// The partial factors (γ) and combination factors (ψ) of the superposition rules that
// the verification library and the joint calculation use: DIN 1055-100 (prefix
// DIN1045_), Eurocode, DIN 18800 and the characteristic rule ("alte Norm").
//
// This is the one set of factor tables of the program. The tables start with the
// built-in values below; they are changed during a run only by the factor file
// "nachweis.val" (nachweis_val.h) and by the copy of the current national annex's EC0
// factors into the Eurocode tables. Nothing resets them.
//
// Indexing: a γ table holds six values, entry [k-1] for the action-kind index k = 1..6
// (1 permanent, 2 variable, 3 liquid pressure and machine loads, 4 restraint,
// 5 prestress, 6 accidental action and earthquake). A ψ table holds eleven values,
// entry [c-1] for the ψ category c = 1..11 of the action. Gamma_Wert and Psi_Wert read
// by these 1-based indexes.

inline constexpr int NCHW_GAMMA_N = 6;
inline constexpr int NCHW_PSI_N = 11;

// ---- γ tables: DIN 1055-100, three sets of the permanent-action factors ----
extern double DIN1045_gamma_sup1_linear_norm[NCHW_GAMMA_N];
extern double DIN1045_gamma_sup1_nonlin_norm[NCHW_GAMMA_N];
extern double DIN1045_gamma_inf1_linear_norm[NCHW_GAMMA_N];
extern double DIN1045_gamma_sup1_linear_nor1[NCHW_GAMMA_N];
extern double DIN1045_gamma_sup1_nonlin_nor1[NCHW_GAMMA_N];
extern double DIN1045_gamma_inf1_linear_nor1[NCHW_GAMMA_N];
extern double DIN1045_gamma_sup1_linear_nor2[NCHW_GAMMA_N];
extern double DIN1045_gamma_sup1_nonlin_nor2[NCHW_GAMMA_N];
extern double DIN1045_gamma_inf1_linear_nor2[NCHW_GAMMA_N];
extern double DIN1045_gamma_sup1_linear_spec[NCHW_GAMMA_N];
extern double DIN1045_gamma_inf1_linear_spec[NCHW_GAMMA_N];
extern double DIN1045_gamma_sup1_linear_spe1[NCHW_GAMMA_N];
extern double DIN1045_gamma_inf1_linear_spe1[NCHW_GAMMA_N];
extern double DIN1045_gamma_sup1_linear_spe2[NCHW_GAMMA_N];
extern double DIN1045_gamma_inf1_linear_spe2[NCHW_GAMMA_N];
extern double DIN1045_gamma_sup1_linear_mued[NCHW_GAMMA_N];
extern double DIN1045_gamma_inf1_linear_mued[NCHW_GAMMA_N];
extern double gamma_sup_gebrauch_allways[NCHW_GAMMA_N];
extern double gamma_inf_gebrauch_allways[NCHW_GAMMA_N];

// ---- γ tables: Eurocode ----
extern double Eurocode_gamma_sup1_norm[NCHW_GAMMA_N];
extern double Eurocode_gamma_inf1_norm[NCHW_GAMMA_N];
extern double Eurocode_gamma_sup1_spec[NCHW_GAMMA_N];
extern double Eurocode_gamma_inf1_spec[NCHW_GAMMA_N];
extern double EC_gamma_sup_gebrauch[NCHW_GAMMA_N];  // serviceability and fatigue (no file key)
extern double EC_gamma_inf_gebrauch[NCHW_GAMMA_N];  // (no file key)
extern double EC_gamma_sup_erdbeben[NCHW_GAMMA_N];  // seismic (no file key)
extern double EC_gamma_inf_erdbeben[NCHW_GAMMA_N];  // (no file key)

// ---- γ tables: DIN 18800 ----
extern double DIN18800_gamma_sup1_norm[NCHW_GAMMA_N];
extern double DIN18800_gamma_inf1_norm[NCHW_GAMMA_N];
extern double DIN18800_gamma_sup1_spec[NCHW_GAMMA_N];
extern double DIN18800_gamma_inf1_spec[NCHW_GAMMA_N];

// ---- γ tables: characteristic rule; γ_sup chosen by the verification type id ----
extern double gamma_altenorm_allways_sup[NCHW_GAMMA_N];
extern double gamma_altenorm_NCHW001_sup[NCHW_GAMMA_N];
extern double gamma_altenorm_NCHW002_sup[NCHW_GAMMA_N];
extern double gamma_altenorm_allways_inf[NCHW_GAMMA_N];

// ---- ψ tables: DIN 1055-100 (the snow tables: site above NN + 1000 m) ----
extern double DIN1045_psi_X[NCHW_PSI_N];
extern double DIN1045_psi_0[NCHW_PSI_N];
extern double DIN1045_psi_1[NCHW_PSI_N];
extern double DIN1045_psi_2[NCHW_PSI_N];
extern double DIN1045_psi_0snow[NCHW_PSI_N];
extern double DIN1045_psi_1snow[NCHW_PSI_N];
extern double DIN1045_psi_2snow[NCHW_PSI_N];
extern double DIN1045_psi_mued[NCHW_PSI_N];

// ---- ψ tables: Eurocode ----
extern double Eurocode_psi_X[NCHW_PSI_N];
extern double Eurocode_psi_0[NCHW_PSI_N];
extern double Eurocode_psi_1[NCHW_PSI_N];
extern double Eurocode_psi_2[NCHW_PSI_N];
extern double EC_psi_2_erdbeben[NCHW_PSI_N];  // ψ2 of the seismic situation (no file key)

// ---- ψ tables: DIN 18800 ----
extern double DIN18800_psi_N[NCHW_PSI_N];
extern double DIN18800_psi_H[NCHW_PSI_N];

// Zeros for every index: the tables of a situation that has all factors zero.
inline constexpr double Faktor_Null_Tabelle[NCHW_PSI_N] = {};

// Value of a γ table at the action-kind index 1..6; 0.0 outside that range.
inline double Gamma_Wert(const double* table, int kind) {
    return (table && kind >= 1 && kind <= NCHW_GAMMA_N) ? table[kind - 1] : 0.0;
}
// Value of a ψ table at the category 1..11; 0.0 outside that range.
inline double Psi_Wert(const double* table, int category) {
    return (table && category >= 1 && category <= NCHW_PSI_N) ? table[category - 1] : 0.0;
}

// ---- access by name ----

// One table of the set: its name (the key in "nachweis.val" without the colon), its
// length (6 for γ, 11 for ψ), whether the factor file may set it, and its values.
struct NCHW_FAKTOR_TABELLE {
    const char* name;
    int n_values;
    int file_key;  // 1 = "nachweis.val" may set it
    double* values;
};

// Every table of the set: the keyed γ tables in the order the factor file tests them,
// then the keyed ψ tables in that order, then the tables without a key.
const NCHW_FAKTOR_TABELLE* Faktor_Tabellen(int* count);

// The table of that name (case-sensitive, without colon), or nullptr.
const NCHW_FAKTOR_TABELLE* Find_Faktor_Tabelle(const char* name);

// Writes a whole table by name: n must equal the table's length. Returns 1 when the
// table was written, 0 (nothing changed) for an unknown name, a null values pointer or
// a wrong n. This is the way for other parts of the program (the national annex's EC0
// copy) to set a table; tables without a file key can be written this way too.
int Set_Faktor_Tabelle(const char* name, const double* values, int n);

// Copies a whole table by name into out (n must equal its length). 1 on success, else 0.
int Get_Faktor_Tabelle(const char* name, double* out, int n);
