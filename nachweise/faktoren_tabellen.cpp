/*
 * Holds the factor tables as writable global arrays, together with a registry that makes them
 * reachable by name. The registry entries point at the arrays instead of copying them, so a write
 * through Set_Faktor_Tabelle and a direct write, such as that of NAD_EC0_to_Nachweis_Faktoren,
 * change the same numbers. Both accessors go through Find_Faktor_Tabelle and check their arguments
 * before they move a value. The built-in numbers are only initial values, and no second copy of
 * them is kept here.
 */
#include "faktoren_tabellen.h"

#include <cstring>

// Built-in values. Columns of the γ tables: permanent, variable, liquid pressure and
// machine loads, restraint, prestress, accidental/earthquake. Columns of the ψ tables:
// categories 1 (residential, office) to 11 (other variable actions).

// DIN 1055-100, persistent/transient, set 1 (γ_G 1.35 / 1.00)
constinit double DIN1045_gamma_sup1_linear_norm[NCHW_GAMMA_N] = {1.35, 1.5, 1.35, 1.0, 1.0, 0.0};
// Differs from the linear table only in the restraint column, 1.5 instead of 1.0; the same holds
// for sets 2 and 3.
constinit double DIN1045_gamma_sup1_nonlin_norm[NCHW_GAMMA_N] = {1.35, 1.5, 1.35, 1.5, 1.0, 0.0};
// A 0.0 in a γ_inf table lets the action drop out where it acts favourably. With set 1 a permanent
// load of 10 counts between 10 and 13.5, a variable load of 10 between 0 and 15.
constinit double DIN1045_gamma_inf1_linear_norm[NCHW_GAMMA_N] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0};
// set 2 (γ_G 1.10 / 0.90)
constinit double DIN1045_gamma_sup1_linear_nor1[NCHW_GAMMA_N] = {1.1, 1.5, 1.35, 1.0, 1.0, 0.0};
constinit double DIN1045_gamma_sup1_nonlin_nor1[NCHW_GAMMA_N] = {1.1, 1.5, 1.35, 1.5, 1.0, 0.0};
constinit double DIN1045_gamma_inf1_linear_nor1[NCHW_GAMMA_N] = {0.9, 0.0, 0.0, 0.0, 1.0, 0.0};
// set 3 (γ_G 1.05 / 0.95)
constinit double DIN1045_gamma_sup1_linear_nor2[NCHW_GAMMA_N] = {1.05, 1.5, 1.35, 1.0, 1.0, 0.0};
constinit double DIN1045_gamma_sup1_nonlin_nor2[NCHW_GAMMA_N] = {1.05, 1.5, 1.35, 1.5, 1.0, 0.0};
constinit double DIN1045_gamma_inf1_linear_nor2[NCHW_GAMMA_N] = {0.95, 0.0, 0.0, 0.0, 1.0, 0.0};
// accidental and seismic, sets 1 to 3
constinit double DIN1045_gamma_sup1_linear_spec[NCHW_GAMMA_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constinit double DIN1045_gamma_inf1_linear_spec[NCHW_GAMMA_N] = {1.0, 0.0, 1.0, 0.0, 1.0, 1.0};
constinit double DIN1045_gamma_sup1_linear_spe1[NCHW_GAMMA_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constinit double DIN1045_gamma_inf1_linear_spe1[NCHW_GAMMA_N] = {1.0, 0.0, 1.0, 0.0, 1.0, 1.0};
constinit double DIN1045_gamma_sup1_linear_spe2[NCHW_GAMMA_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constinit double DIN1045_gamma_inf1_linear_spe2[NCHW_GAMMA_N] = {1.0, 0.0, 0.0, 0.0, 1.0, 1.0};
// fatigue
constinit double DIN1045_gamma_sup1_linear_mued[NCHW_GAMMA_N] = {1.0, 1.0, 0.0, 1.0, 1.0, 0.0};
// Restraint has 1.0 in both fatigue tables and so counts in full either way, while liquid pressure
// and the accidental column are 0.0 in both and contribute nothing.
constinit double DIN1045_gamma_inf1_linear_mued[NCHW_GAMMA_N] = {1.0, 0.0, 0.0, 1.0, 1.0, 0.0};
// serviceability
constinit double gamma_sup_gebrauch_allways[NCHW_GAMMA_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 0.0};
constinit double gamma_inf_gebrauch_allways[NCHW_GAMMA_N] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0};

// Eurocode
constinit double Eurocode_gamma_sup1_norm[NCHW_GAMMA_N] = {1.35, 1.5, 1.35, 1.0, 1.0, 0.0};
// The Eurocode and EC γ tables of this block hold these values only until
// NAD_EC0_to_Nachweis_Faktoren replaces them with those of the current annex.
constinit double Eurocode_gamma_inf1_norm[NCHW_GAMMA_N] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0};
constinit double Eurocode_gamma_sup1_spec[NCHW_GAMMA_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constinit double Eurocode_gamma_inf1_spec[NCHW_GAMMA_N] = {1.0, 0.0, 1.0, 0.0, 1.0, 1.0};
constinit double EC_gamma_sup_gebrauch[NCHW_GAMMA_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 0.0};
// Liquid pressure keeps 1.0 here, unlike in gamma_inf_gebrauch_allways, so the two serviceability
// tables are not interchangeable.
constinit double EC_gamma_inf_gebrauch[NCHW_GAMMA_N] = {1.0, 0.0, 1.0, 0.0, 1.0, 0.0};
constinit double EC_gamma_sup_erdbeben[NCHW_GAMMA_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
// The last column is 1.0 in both the upper and the lower table, so the seismic action itself does
// not drop out as a favourable one.
constinit double EC_gamma_inf_erdbeben[NCHW_GAMMA_N] = {1.0, 0.0, 1.0, 0.0, 1.0, 1.0};

// DIN 18800
constinit double DIN18800_gamma_sup1_norm[NCHW_GAMMA_N] = {1.35, 1.5, 1.5, 1.5, 1.2, 0.0};
constinit double DIN18800_gamma_inf1_norm[NCHW_GAMMA_N] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0};
constinit double DIN18800_gamma_sup1_spec[NCHW_GAMMA_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constinit double DIN18800_gamma_inf1_spec[NCHW_GAMMA_N] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0};

// characteristic rule; 0.5714 is the stored value of the old rule, kept as written
constinit double gamma_altenorm_allways_sup[NCHW_GAMMA_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constinit double gamma_altenorm_NCHW001_sup[NCHW_GAMMA_N] = {1.0, 1.0, 1.0, 0.5714, 1.0, 1.0};
constinit double gamma_altenorm_NCHW002_sup[NCHW_GAMMA_N] = {1.0, 0.8, 0.8, 1.0, 1.0, 0.8};
// The one γ_inf table in which prestress is 0.0 as well, so only permanent actions remain on the
// favourable side.
constinit double gamma_altenorm_allways_inf[NCHW_GAMMA_N] = {1.0, 0.0, 0.0, 0.0, 0.0, 0.0};

// DIN 1055-100 ψ
constinit double DIN1045_psi_X[NCHW_PSI_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
// Indexed by category minus 1: category 3 is element 2 and has ψ0 = 1.0, category 6 is element 5
// and has 0.0.
constinit double DIN1045_psi_0[NCHW_PSI_N] = {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8};
constinit double DIN1045_psi_1[NCHW_PSI_N] = {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.5, 0.5, 1.0, 0.7};
constinit double DIN1045_psi_2[NCHW_PSI_N] = {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5};
// The three snow tables differ from the plain ones only in category 7: ψ0 0.7 instead of 0.5, ψ1
// 0.5 instead of 0.2 and ψ2 0.2 instead of 0.0. A change to any other category has to be made in
// both versions to keep it so.
constinit double DIN1045_psi_0snow[NCHW_PSI_N] = {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.7, 0.6, 0.6, 1.0, 0.8};
constinit double DIN1045_psi_1snow[NCHW_PSI_N] = {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.5, 0.5, 0.5, 1.0, 0.7};
constinit double DIN1045_psi_2snow[NCHW_PSI_N] = {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.2, 0.0, 0.0, 1.0, 0.5};
constinit double DIN1045_psi_mued[NCHW_PSI_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.5, 1.0, 0.0};

// Eurocode ψ
constinit double Eurocode_psi_X[NCHW_PSI_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constinit double Eurocode_psi_0[NCHW_PSI_N] = {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8};
// Matches DIN1045_psi_1 except in category 8, which has 0.2 instead of 0.5.
constinit double Eurocode_psi_1[NCHW_PSI_N] = {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.2, 0.5, 1.0, 0.7};
constinit double Eurocode_psi_2[NCHW_PSI_N] = {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5};
// Matches Eurocode_psi_2 except in category 7, where 0.5 of the load remains instead of nothing.
// Like ψ0 to ψ2 above, it is overwritten from the annex.
constinit double EC_psi_2_erdbeben[NCHW_PSI_N] = {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.5, 0.0, 0.0, 1.0, 0.5};

// DIN 18800 ψ
constinit double DIN18800_psi_N[NCHW_PSI_N] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
// The same 0.9 throughout, so the category of a load makes no difference with this table.
constinit double DIN18800_psi_H[NCHW_PSI_N] = {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9};

namespace {

// The lookup name is the variable's own identifier, turned into a string by the preprocessor.
// Renaming an array therefore also changes the name that callers of the functions below have to
// pass. The key is 1 for tables that have a line in the factor file and 0 for the others.
#define J7_GAMMA(name, key) {#name, NCHW_GAMMA_N, key, name}
#define J7_PSI(name, key) {#name, NCHW_PSI_N, key, name}

// The keyed tables in the order in which a line of the factor file is tested against
// them (γ first, then ψ); the colon ends every key, so no key is a prefix of another.
constinit const NCHW_FAKTOR_TABELLE kTabellen[] = {
    J7_GAMMA(gamma_sup_gebrauch_allways, 1),
    J7_GAMMA(gamma_inf_gebrauch_allways, 1),
    J7_GAMMA(gamma_altenorm_allways_inf, 1),
    J7_GAMMA(gamma_altenorm_allways_sup, 1),
    J7_GAMMA(gamma_altenorm_NCHW001_sup, 1),
    J7_GAMMA(gamma_altenorm_NCHW002_sup, 1),
    J7_GAMMA(DIN1045_gamma_inf1_linear_norm, 1),
    J7_GAMMA(DIN1045_gamma_sup1_linear_norm, 1),
    J7_GAMMA(DIN1045_gamma_sup1_nonlin_norm, 1),
    J7_GAMMA(DIN1045_gamma_inf1_linear_spec, 1),
    J7_GAMMA(DIN1045_gamma_sup1_linear_spec, 1),
    J7_GAMMA(DIN1045_gamma_inf1_linear_nor1, 1),
    J7_GAMMA(DIN1045_gamma_sup1_linear_nor1, 1),
    J7_GAMMA(DIN1045_gamma_sup1_nonlin_nor1, 1),
    J7_GAMMA(DIN1045_gamma_inf1_linear_spe1, 1),
    J7_GAMMA(DIN1045_gamma_sup1_linear_spe1, 1),
    J7_GAMMA(DIN1045_gamma_inf1_linear_nor2, 1),
    J7_GAMMA(DIN1045_gamma_sup1_linear_nor2, 1),
    J7_GAMMA(DIN1045_gamma_sup1_nonlin_nor2, 1),
    J7_GAMMA(DIN1045_gamma_inf1_linear_spe2, 1),
    J7_GAMMA(DIN1045_gamma_sup1_linear_spe2, 1),
    J7_GAMMA(DIN1045_gamma_sup1_linear_mued, 1),
    J7_GAMMA(DIN1045_gamma_inf1_linear_mued, 1),
    J7_GAMMA(Eurocode_gamma_inf1_norm, 1),
    J7_GAMMA(Eurocode_gamma_sup1_norm, 1),
    J7_GAMMA(Eurocode_gamma_inf1_spec, 1),
    J7_GAMMA(Eurocode_gamma_sup1_spec, 1),
    J7_GAMMA(DIN18800_gamma_inf1_norm, 1),
    J7_GAMMA(DIN18800_gamma_sup1_norm, 1),
    J7_GAMMA(DIN18800_gamma_inf1_spec, 1),
    J7_GAMMA(DIN18800_gamma_sup1_spec, 1),
    J7_PSI(DIN1045_psi_X, 1),
    J7_PSI(DIN1045_psi_0, 1),
    J7_PSI(DIN1045_psi_1, 1),
    J7_PSI(DIN1045_psi_2, 1),
    J7_PSI(DIN1045_psi_0snow, 1),
    J7_PSI(DIN1045_psi_1snow, 1),
    J7_PSI(DIN1045_psi_2snow, 1),
    J7_PSI(DIN1045_psi_mued, 1),
    J7_PSI(Eurocode_psi_X, 1),
    J7_PSI(Eurocode_psi_0, 1),
    J7_PSI(Eurocode_psi_1, 1),
    J7_PSI(Eurocode_psi_2, 1),
    J7_PSI(DIN18800_psi_N, 1),
    J7_PSI(DIN18800_psi_H, 1),
    // without a key in the factor file
    J7_GAMMA(EC_gamma_sup_gebrauch, 0),
    J7_GAMMA(EC_gamma_inf_gebrauch, 0),
    J7_GAMMA(EC_gamma_sup_erdbeben, 0),
    J7_GAMMA(EC_gamma_inf_erdbeben, 0),
    J7_PSI(EC_psi_2_erdbeben, 0),
};

#undef J7_GAMMA
#undef J7_PSI

// Derived from the array, so a table added to the list is counted without further change.
constexpr int kTabellenAnzahl = static_cast<int>(sizeof(kTabellen) / sizeof(kTabellen[0]));

} // namespace

// Hands out the registry itself, which has static storage and must not be freed. The count may be
// left out by passing null.
const NCHW_FAKTOR_TABELLE* Faktor_Tabellen(int* count) {
    if (count) *count = kTabellenAnzahl;
    return kTabellen;
}

// Linear search with an exact, case-sensitive comparison. Null and unknown names both give null,
// which the two accessors below turn into a return value of 0.
const NCHW_FAKTOR_TABELLE* Find_Faktor_Tabelle(const char* name) {
    if (!name) return nullptr;
    for (const NCHW_FAKTOR_TABELLE& t : kTabellen)
        if (std::strcmp(t.name, name) == 0) return &t;
    return nullptr;
}

// All or nothing: every check comes before the first write, so a return of 0 leaves the table as
// it was. The count must match exactly; six values for a ψ table are refused, not filled in
// partly. The numbers are stored without a range check, and nothing is recomputed here, unlike
// after the annex transfer.
int Set_Faktor_Tabelle(const char* name, const double* values, int n) {
    const NCHW_FAKTOR_TABELLE* t = Find_Faktor_Tabelle(name);
    if (!t || !values || n != t->n_values) return 0;
    // The registry entry is const, but the array it points to is not, so this changes the global
    // table for all its users.
    for (int i = 0; i < n; ++i) t->values[i] = values[i];
    return 1;
}

// Copies the current values, which may no longer be the built-in ones. The buffer needs room for n
// values and stays untouched when 0 is returned.
int Get_Faktor_Tabelle(const char* name, double* out, int n) {
    const NCHW_FAKTOR_TABELLE* t = Find_Faktor_Tabelle(name);
    if (!t || !out || n != t->n_values) return 0;
    for (int i = 0; i < n; ++i) out[i] = t->values[i];
    return 1;
}
