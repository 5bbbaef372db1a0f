/*
 * Copies the partial and combination factors of the national annex into the global Eurocode
 * tables, driven by two target lists, one for γ and one for ψ. Each list entry pairs a destination
 * table with the source column, so the loops below need no case for a single table beyond action
 * kind 6. The tables are overwritten in place, and the two library calls at the end come after the
 * last write.
 */
#include "faktoren_nad_ec0.h"

#include "faktoren_tabellen.h"
#include "nad/nad_parameter_set.h"
#include "nchw_globals.h"
#include "nchw_verwaltung.h"

namespace {

// Where a γ table's entry for action kind 6 comes from.
enum class Kind_6 { zero, accidental_row, earthquake_row };

struct Gamma_Target {
    double* table;
    int situation;
    int column;  // NAD_EC0_SUP or NAD_EC0_INF
    Kind_6 kind_6;
};

constexpr int kRowAccidental = 5;  // "außergewöhnliche Einwirkungen"
constexpr int kRowEarthquake = 6;  // "Erdbeben"
constexpr int kKindsFromRows = 5;  // action kinds 1 to 5 take rows 0 to 4

// Building categories 0 to 11 of the annex behind the ψ categories 1 to 11, the snow
// category 7 aside.
constexpr int kPsiCategory7 = 7;
constexpr int kSnowUpTo1000 = 6;
constexpr int kSnowAbove1000 = 7;

// Two snow rows share one ψ category, which cancels the shift by one from there on: category 6
// reads row 5, category 7 row 6 or 7, category 8 row 8 and category 11 row 11. The argument must
// lie in 1 to 11, as nothing is checked and 0 would give row -1.
int Building_Category(int psi_category, bool snow_above_1000) {
    if (psi_category <= 6) return psi_category - 1;
    if (psi_category == kPsiCategory7) return snow_above_1000 ? kSnowAbove1000 : kSnowUpTo1000;
    return psi_category;
}

} // namespace

void NAD_EC0_to_Nachweis_Faktoren() {
    const NAD_EC0_PARAMS* e = NAD_Get_EC0();
    const Gamma_Target gamma_targets[] = {
        {Eurocode_gamma_sup1_norm, NAD_EC0_PERSISTENT, NAD_EC0_SUP, Kind_6::zero},
        {Eurocode_gamma_inf1_norm, NAD_EC0_PERSISTENT, NAD_EC0_INF, Kind_6::zero},
        {Eurocode_gamma_sup1_spec, NAD_EC0_ACCIDENTAL, NAD_EC0_SUP, Kind_6::accidental_row},
        {Eurocode_gamma_inf1_spec, NAD_EC0_ACCIDENTAL, NAD_EC0_INF, Kind_6::accidental_row},
        {EC_gamma_sup_erdbeben, NAD_EC0_SEISMIC, NAD_EC0_SUP, Kind_6::earthquake_row},
        {EC_gamma_inf_erdbeben, NAD_EC0_SEISMIC, NAD_EC0_INF, Kind_6::earthquake_row},
        {EC_gamma_sup_gebrauch, NAD_EC0_SERVICEABILITY, NAD_EC0_SUP, Kind_6::zero},
        {EC_gamma_inf_gebrauch, NAD_EC0_SERVICEABILITY, NAD_EC0_INF, Kind_6::zero},
    };
    for (const Gamma_Target& t : gamma_targets) {
        const auto& rows = e->building_gamma[t.situation];
        // The index is zero-based, so kind 0 here is action kind 1.
        for (int kind = 0; kind < kKindsFromRows; ++kind) t.table[kind] = rows[kind][t.column];
        // Kind 6 takes the upper value in both tables of the situation.
        switch (t.kind_6) {
        case Kind_6::zero: t.table[5] = 0.0; break;
        case Kind_6::accidental_row: t.table[5] = rows[kRowAccidental][NAD_EC0_SUP]; break;
        case Kind_6::earthquake_row: t.table[5] = rows[kRowEarthquake][NAD_EC0_SUP]; break;
        }
    }

    // Read once before the loops, so that all four ψ tables use the same snow row.
    const bool snow_above_1000 = Nchw_Snow_Above_1000() != 0;
    struct Psi_Target {
        double* table;
        int column;
    };
    const Psi_Target psi_targets[] = {
        {Eurocode_psi_0, NAD_EC0_PSI0},
        {Eurocode_psi_1, NAD_EC0_PSI1},
        {Eurocode_psi_2, NAD_EC0_PSI2},
        {EC_psi_2_erdbeben, NAD_EC0_PSI2E},
    };
    for (const Psi_Target& t : psi_targets)
        for (int category = 1; category <= NCHW_PSI_N; ++category)
            t.table[category - 1] = e->building_psi[Building_Category(category, snow_above_1000)][t.column];

    // Must follow both loops, or the results would mix old and new factors.
    Update_All_Nachweise();
    Refresh_Extr_Table();
}
