/*
 * Looks up the actions behind the rows of rules and collectives and derives their kmod and ψ
 * values, from the library's settings for DIN and from the annex record and Eurocode tables for
 * EC5. Most functions work on a single row or action; the collective functions scan the rows for a
 * code or the largest kmod. Two file-level values remember the kmod of the last accidental and
 * earthquake action found, so the Extr_Has functions must be called before their getters.
 */
#include "holz_werte.h"

#include "faktoren_tabellen.h"
#include "nad/nad_ec5.h"
#include "nad/nad_parameter_set.h"
#include "nchw_globals.h"

namespace {

// Overwritten only when a search succeeds; after a failed one the value of an earlier rule
// remains.
double special_kmod = 0.0;
double earthquake_kmod = 0.0;

constexpr int kHolzWindCategoryIndex = 7;  // category 8

int Lkom_Has_Code(const NCHW_LKOM* lkom, int code) {
    if (!lkom || !lkom->rows) return 0;
    for (int i = 0; i < lkom->n_rows; ++i) {
        // Collective rows are looked up as load cases, hence the fixed basis 1.
        const SEL_EINW* a = Holz_Action_Of_Row(1, lkom->rows[i].number);
        if (a && a->code == code) return 1;
    }
    return 0;
}

double Psi_Of(const SEL_EINW* e, const double* table) {
    if (!e) return 1.0;
    // A 0-based index that reads the table directly, unlike the 1-based category of Psi_Wert.
    const int c = e->category_index;
    if (c < 0 || c >= NCHW_PSI_N) return 1.0;
    // Code 4 has table values only for categories 9 to 11 (index 8 to 10); with index 3, for
    // example, it gets 1.0, as other codes do.
    if (e->code == 2 || (e->code == 4 && c >= 8 && c <= 10)) return table[c];
    return 1.0;
}

// Rows without an action are skipped, so the result is 0.0 when none is found; the grouping of
// rules uses 0.01 for such rows instead.
template <class Kmod>
double Max_Kmod(int n_rows, const NCHW_LKOM_ROW* rows, Kmod kmod) {
    double best = 0.0;
    if (!rows) return best;
    for (int i = 0; i < n_rows; ++i) {
        const SEL_EINW* a = Holz_Action_Of_Row(1, rows[i].number);
        if (!a) continue;
        const double k = kmod(a);
        if (k > best) best = k;
    }
    return best;
}

} // namespace

// Basis 0 numbers actions directly; any other value numbers load cases, which lead to their
// action. The result can be null, so callers have to test it.
const SEL_EINW* Holz_Action_Of_Row(int basis, int number) {
    if (basis == 0) return Find_Einw_SelEntry(number);
    const SEL_LASTFALL* l = Find_Lastfall_SelEntry(number);
    return l ? l->action : nullptr;
}

const SEL_EINW* Extr_Action_Of_Code(const NCHW_EXTR* extr, int code) {
    if (!extr || !extr->rows) return nullptr;
    for (int i = 0; i < extr->n_rows; ++i) {
        const SEL_EINW* a = Holz_Action_Of_Row(extr->basis, extr->rows[i].number);
        if (a && a->code == code) return a;
    }
    return nullptr;
}

int Extr_Has_Sonderlast(const NCHW_EXTR* extr) {
    const SEL_EINW* a = Extr_Action_Of_Code(extr, SEL_CODE_SONDERLAST);
    if (!a) return 0;
    special_kmod = Kmod_of_Kled(a->kled);
    return 1;
}

int Extr_Has_Erdbeben(const NCHW_EXTR* extr) {
    const SEL_EINW* a = Extr_Action_Of_Code(extr, SEL_CODE_ERDBEBEN);
    if (!a) return 0;
    earthquake_kmod = Kmod_of_Kled(a->kled);
    return 1;
}

double Sonderlast_Kmod() { return special_kmod; }
double Erdbeben_Kmod() { return earthquake_kmod; }

int Lkom_Has_Sonderlast(const NCHW_LKOM* lkom) { return Lkom_Has_Code(lkom, SEL_CODE_SONDERLAST); }
int Lkom_Has_Erdbeben(const NCHW_LKOM* lkom) { return Lkom_Has_Code(lkom, SEL_CODE_ERDBEBEN); }

// Classes run from 0 permanent to 4 very short. Outside them the result is 0.0, which leaves the
// row out of the kmod cases.
double Kmod_of_Kled(int kled) { return kled >= 0 && kled <= 4 ? Nchw_Globals.kmod[kled] : 0.0; }

double Max_Kmod_Lkom(int n_rows, const NCHW_LKOM_ROW* rows) {
    return Max_Kmod(n_rows, rows, [](const SEL_EINW* a) { return Kmod_of_Kled(a->kled); });
}

double Kmod_EC5_of_Einw(const SEL_EINW* einw) {
    if (!einw || einw->kled < 0 || einw->kled > 4) return 0.0;
    int sc = Nchw_Globals.service_class;
    if (sc < 0 || sc > 2) sc = 0;
    const NAD_EC5_PARAMS* ec5 = NAD_Get_EC5();
    // The mean applies only if the annex asks for it and the load duration class was set
    // automatically. With 0.9 for short and 1.1 for very short it gives 1.0; a class without the
    // automatic mark uses its own table value.
    if (einw->kled_auto == 1 && ec5->kmod_short_mean && einw->code == 2 && einw->category_index == kHolzWindCategoryIndex)
        return (ec5->kmod[NAD_EC5_KURZ][sc] + ec5->kmod[NAD_EC5_SEHR_KURZ][sc]) / 2.0;
    return ec5->kmod[einw->kled][sc];
}

double Max_Kmod_Lkom_EC5(int n_rows, const NCHW_LKOM_ROW* rows) { return Max_Kmod(n_rows, rows, Kmod_EC5_of_Einw); }

double Psi2_DIN1045_of_Einw(const SEL_EINW* einw) {
    return Psi_Of(einw, Nchw_Snow_Above_1000() ? DIN1045_psi_2snow : DIN1045_psi_2);
}
double Psi2_EC_of_Einw(const SEL_EINW* einw) { return Psi_Of(einw, Eurocode_psi_2); }
double Psi1_EC_of_Einw(const SEL_EINW* einw) { return Psi_Of(einw, Eurocode_psi_1); }

// Hands out addresses inside Nchw_Globals, not copies: writing through them changes the settings
// used by the next calculation. Null arguments are skipped, so a caller can ask for single values.
void Get_Timber_Settings(int** service_class, int** gamma_m_standard, int** kmod_standard, int** switch4,
                         int** deflection_standard, double** gamma_m_persistent, double** gamma_m_accidental,
                         double** gamma_m_earthquake, double** kdef, double** kmod_permanent, double** kmod_long,
                         double** kmod_medium, double** kmod_short, double** kmod_very_short,
                         double** deflection_limits) {
    NCHW_GLOBALS& g = Nchw_Globals;
    int** ints[] = {service_class, gamma_m_standard, kmod_standard, switch4, deflection_standard};
    // Paired with the array above by position, so a new setting must be added at the same place in
    // both.
    int* int_fields[] = {&g.service_class, &g.gamma_m_standard, &g.kmod_standard, &g.timber_switch4,
                         &g.deflection_standard};
    for (int i = 0; i < 5; ++i)
        if (ints[i]) *ints[i] = int_fields[i];
    double** gammas[] = {gamma_m_persistent, gamma_m_accidental, gamma_m_earthquake};
    for (int i = 0; i < 3; ++i)
        if (gammas[i]) *gammas[i] = &g.gamma_m[i];
    if (kdef) *kdef = &g.kdef;
    double** kmods[] = {kmod_permanent, kmod_long, kmod_medium, kmod_short, kmod_very_short};
    for (int i = 0; i < 5; ++i)
        if (kmods[i]) *kmods[i] = &g.kmod[i];
    if (deflection_limits) *deflection_limits = g.deflection_limit;
}
