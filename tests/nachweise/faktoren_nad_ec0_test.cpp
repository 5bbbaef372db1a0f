/*
 * Checks how the national annex's EC0 factors are copied into the γ and ψ tables that the
 * verifications read. Most cases set the snow switch, edit the annex record if needed, run the
 * copy, and then read single entries back or compare two snapshots of the listed tables. The copy
 * works on global tables, so a snapshot has to be taken before the call whose effect is measured.
 * The last case runs the update functions with no verification present.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "faktoren_nad_ec0.h"
#include "faktoren_tabellen.h"
#include "nad/nad_parameter_set.h"
#include "nad_store_state.h"
#include "nchw_globals.h"
#include "nchw_verwaltung.h"

namespace {

// The twelve tables the copy may write, and two it must not.
const char* const kTables[] = {
    "Eurocode_gamma_sup1_norm", "Eurocode_gamma_inf1_norm", "Eurocode_gamma_sup1_spec",
    "Eurocode_gamma_inf1_spec", "EC_gamma_sup_erdbeben",    "EC_gamma_inf_erdbeben",
    "EC_gamma_sup_gebrauch",    "EC_gamma_inf_gebrauch",    "Eurocode_psi_0",
    "Eurocode_psi_1",           "Eurocode_psi_2",           "EC_psi_2_erdbeben",
    "Eurocode_psi_X",           "DIN1045_psi_0",
};

struct Entry {
    std::string table;
    int index;  // 1-based
    double before, after;
};

using Snapshot = std::vector<std::vector<double>>;

// Copies the values out of the live arrays, so a later copy from the annex can't alter a snapshot
// already taken.
Snapshot Take() {
    Snapshot s;
    for (const char* name : kTables) {
        const NCHW_FAKTOR_TABELLE* t = Find_Faktor_Tabelle(name);
        EXPECT_NE(t, nullptr) << name;
        s.emplace_back(t->values, t->values + t->n_values);
    }
    return s;
}

// Differences come out in the order of kTables and then by index, which the expectations below
// rely on. Values are compared exactly, without a tolerance.
std::vector<Entry> Changes(const Snapshot& before, const Snapshot& after) {
    std::vector<Entry> changes;
    for (std::size_t t = 0; t < before.size(); ++t)
        for (std::size_t i = 0; i < before[t].size(); ++i)
            if (before[t][i] != after[t][i])
                changes.push_back({kTables[t], static_cast<int>(i) + 1, before[t][i], after[t][i]});
    return changes;
}

// The cases change the current annex's EC0 part; it goes back when a case ends.
class NadEc0Faktoren : public ::testing::Test {
    j7test::NadStoreState annex_;
};

} // namespace

TEST_F(NadEc0Faktoren, DefaultsChangeOnlyTheInfFactorsOfLiquidPressure) {
    // Built-in γ_inf of kind 3 (liquid pressure, machine loads) is 1.0 in the accidental,
    // seismic and serviceability tables; the annex defaults carry 0.0 there.
    Nchw_Globals.snow_above_1000 = 0;
    const Snapshot before = Take();
    NAD_EC0_to_Nachweis_Faktoren();
    const std::vector<Entry> changes = Changes(before, Take());
    // Fatal on a mismatch, because the loop below indexes three entries.
    ASSERT_EQ(changes.size(), 3u);
    const char* expected[] = {"Eurocode_gamma_inf1_spec", "EC_gamma_inf_erdbeben", "EC_gamma_inf_gebrauch"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(changes[i].table, expected[i]);
        EXPECT_EQ(changes[i].index, 3);
        EXPECT_EQ(changes[i].before, 1.0);
        EXPECT_EQ(changes[i].after, 0.0);
    }
}

TEST_F(NadEc0Faktoren, SnowAbove1000MetresTakesTheHighSnowCategory) {
    Nchw_Globals.snow_above_1000 = 1;
    NAD_EC0_to_Nachweis_Faktoren();
    EXPECT_EQ(Psi_Wert(Eurocode_psi_0, 7), 0.7);
    EXPECT_EQ(Psi_Wert(Eurocode_psi_1, 7), 0.5);
    EXPECT_EQ(Psi_Wert(Eurocode_psi_2, 7), 0.2);
    // Seismic ψ2 for snow is 0.5 in the built-in table too, so this entry holds its value while
    // the other three rise from 0.5, 0.2 and 0.0.
    EXPECT_EQ(Psi_Wert(EC_psi_2_erdbeben, 7), 0.5);
    // -1 counts as not above 1000 m.
    Nchw_Globals.snow_above_1000 = -1;
    // The second run has to bring the low values back over the high ones of the first, so ψ0 goes
    // from 0.7 to 0.5.
    NAD_EC0_to_Nachweis_Faktoren();
    EXPECT_EQ(Psi_Wert(Eurocode_psi_0, 7), 0.5);
    EXPECT_EQ(Psi_Wert(Eurocode_psi_2, 7), 0.0);
}

TEST_F(NadEc0Faktoren, AnnexValuesReachTheirEntries) {
    Nchw_Globals.snow_above_1000 = 0;
    NAD_EC0_PARAMS* e = NAD_Get_EC0();
    // Annex rows count from 0 and table kinds from 1, so row 5 is read back as kind 6.
    e->building_gamma[NAD_EC0_ACCIDENTAL][5][NAD_EC0_SUP] = 1.1;
    e->building_gamma[NAD_EC0_ACCIDENTAL][5][NAD_EC0_INF] = 0.9;
    e->building_gamma[NAD_EC0_SEISMIC][6][NAD_EC0_SUP] = 1.2;
    e->building_gamma[NAD_EC0_PERSISTENT][4][NAD_EC0_INF] = 0.95;   // prestress, kind 5
    e->building_gamma[NAD_EC0_SERVICEABILITY][1][NAD_EC0_SUP] = 1.05;
    e->building_psi[9][NAD_EC0_PSI1] = 0.45;   // "Temperatur": category 9
    e->building_psi[11][NAD_EC0_PSI2E] = 0.4;  // "sonstige Einwirkungen": category 11
    // The ψ rows have no uniform offset to the categories: row 5 lands in category 6, while rows 9
    // and 11 keep their numbers.
    e->building_psi[5][NAD_EC0_PSI0] = 0.1;    // "Dächer": category 6
    NAD_EC0_to_Nachweis_Faktoren();
    EXPECT_EQ(Gamma_Wert(Eurocode_gamma_sup1_spec, 6), 1.1);
    EXPECT_EQ(Gamma_Wert(Eurocode_gamma_inf1_spec, 6), 1.1);  // the upper value in both
    EXPECT_EQ(Gamma_Wert(EC_gamma_sup_erdbeben, 6), 1.2);
    EXPECT_EQ(Gamma_Wert(EC_gamma_inf_erdbeben, 6), 1.2);
    // Kind 6 stays 0.0 in the persistent and serviceability tables, although the accidental and
    // seismic ones took new values.
    EXPECT_EQ(Gamma_Wert(Eurocode_gamma_sup1_norm, 6), 0.0);
    EXPECT_EQ(Gamma_Wert(EC_gamma_inf_gebrauch, 6), 0.0);
    EXPECT_EQ(Gamma_Wert(Eurocode_gamma_inf1_norm, 5), 0.95);
    EXPECT_EQ(Gamma_Wert(EC_gamma_sup_gebrauch, 2), 1.05);
    EXPECT_EQ(Psi_Wert(Eurocode_psi_1, 9), 0.45);
    EXPECT_EQ(Psi_Wert(EC_psi_2_erdbeben, 11), 0.4);
    EXPECT_EQ(Psi_Wert(Eurocode_psi_0, 6), 0.1);
}

TEST_F(NadEc0Faktoren, BridgeFactorsChangeNoTable) {
    Nchw_Globals.snow_above_1000 = 0;
    // A first copy settles the three inf factors that the annex defaults change; otherwise they
    // would show up as differences here.
    NAD_EC0_to_Nachweis_Faktoren();
    const Snapshot before = Take();
    NAD_EC0_PARAMS* e = NAD_Get_EC0();
    // Both loops bind by reference, so the 3.0 lands in the annex record itself and not in a copy
    // of a row.
    for (auto& situation : e->bridge_gamma)
        for (auto& row : situation) row[NAD_EC0_SUP] = 3.0;
    e->road_psi[0][0] = 0.1;
    e->rail_tracks_psi[0] = 0.2;
    NAD_EC0_to_Nachweis_Faktoren();
    EXPECT_TRUE(Changes(before, Take()).empty());
}

// With no verification in the list, the count is 0 and both update calls just have to return.
TEST_F(NadEc0Faktoren, EmptyVerificationList) {
    EXPECT_EQ(Count_Active_Nachweise_of_Typ(221), 0);
    Update_All_Nachweise();
    Refresh_Extr_Table();
}
