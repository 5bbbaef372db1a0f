/*
 * Pins down the registry of γ and ψ factor tables: built-in values, file keys, order, and access
 * by name or by 1-based number. A literal list of expected tables is compared with what the
 * registry returns, and further cases check that the named global arrays and the registered ones
 * share the same memory. The write cases change those global arrays in place. They rely on the
 * built-in values being put back before the next case, so none of them restores anything itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "faktoren_tabellen.h"

namespace {

// One table as it should be registered. The length of values is also the expected n_values: 6 for
// a γ table and 11 for a ψ table.
struct Expected {
    const char* name;
    std::vector<double> values;
    // Nonzero for a table that has a key in the factor file, 0 for one that can be reached by name
    // but has no key there.
    int file_key;
};

// The built-in values, written out independently of the implementation.
const std::vector<Expected>& Expected_Tables() {
    // Built once on the first call and then shared, so the reference returned stays valid for the
    // whole run.
    static const std::vector<Expected> t = {
        {"DIN1045_gamma_sup1_linear_norm", {1.35, 1.5, 1.35, 1.0, 1.0, 0.0}, 1},
        {"DIN1045_gamma_sup1_nonlin_norm", {1.35, 1.5, 1.35, 1.5, 1.0, 0.0}, 1},
        {"DIN1045_gamma_inf1_linear_norm", {1.0, 0.0, 0.0, 0.0, 1.0, 0.0}, 1},
        {"DIN1045_gamma_sup1_linear_nor1", {1.1, 1.5, 1.35, 1.0, 1.0, 0.0}, 1},
        {"DIN1045_gamma_sup1_nonlin_nor1", {1.1, 1.5, 1.35, 1.5, 1.0, 0.0}, 1},
        {"DIN1045_gamma_inf1_linear_nor1", {0.9, 0.0, 0.0, 0.0, 1.0, 0.0}, 1},
        {"DIN1045_gamma_sup1_linear_nor2", {1.05, 1.5, 1.35, 1.0, 1.0, 0.0}, 1},
        {"DIN1045_gamma_sup1_nonlin_nor2", {1.05, 1.5, 1.35, 1.5, 1.0, 0.0}, 1},
        {"DIN1045_gamma_inf1_linear_nor2", {0.95, 0.0, 0.0, 0.0, 1.0, 0.0}, 1},
        {"DIN1045_gamma_sup1_linear_spec", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 1},
        {"DIN1045_gamma_inf1_linear_spec", {1.0, 0.0, 1.0, 0.0, 1.0, 1.0}, 1},
        {"DIN1045_gamma_sup1_linear_spe1", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 1},
        {"DIN1045_gamma_inf1_linear_spe1", {1.0, 0.0, 1.0, 0.0, 1.0, 1.0}, 1},
        {"DIN1045_gamma_sup1_linear_spe2", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 1},
        {"DIN1045_gamma_inf1_linear_spe2", {1.0, 0.0, 0.0, 0.0, 1.0, 1.0}, 1},
        {"DIN1045_gamma_sup1_linear_mued", {1.0, 1.0, 0.0, 1.0, 1.0, 0.0}, 1},
        {"DIN1045_gamma_inf1_linear_mued", {1.0, 0.0, 0.0, 1.0, 1.0, 0.0}, 1},
        {"gamma_sup_gebrauch_allways", {1.0, 1.0, 1.0, 1.0, 1.0, 0.0}, 1},
        {"gamma_inf_gebrauch_allways", {1.0, 0.0, 0.0, 0.0, 1.0, 0.0}, 1},
        {"Eurocode_gamma_sup1_norm", {1.35, 1.5, 1.35, 1.0, 1.0, 0.0}, 1},
        {"Eurocode_gamma_inf1_norm", {1.0, 0.0, 0.0, 0.0, 1.0, 0.0}, 1},
        {"Eurocode_gamma_sup1_spec", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 1},
        {"Eurocode_gamma_inf1_spec", {1.0, 0.0, 1.0, 0.0, 1.0, 1.0}, 1},
        {"EC_gamma_sup_gebrauch", {1.0, 1.0, 1.0, 1.0, 1.0, 0.0}, 0},
        {"EC_gamma_inf_gebrauch", {1.0, 0.0, 1.0, 0.0, 1.0, 0.0}, 0},
        {"EC_gamma_sup_erdbeben", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 0},
        {"EC_gamma_inf_erdbeben", {1.0, 0.0, 1.0, 0.0, 1.0, 1.0}, 0},
        {"DIN18800_gamma_sup1_norm", {1.35, 1.5, 1.5, 1.5, 1.2, 0.0}, 1},
        {"DIN18800_gamma_inf1_norm", {1.0, 0.0, 0.0, 0.0, 1.0, 0.0}, 1},
        {"DIN18800_gamma_sup1_spec", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 1},
        {"DIN18800_gamma_inf1_spec", {1.0, 0.0, 0.0, 0.0, 1.0, 0.0}, 1},
        {"gamma_altenorm_allways_sup", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 1},
        {"gamma_altenorm_NCHW001_sup", {1.0, 1.0, 1.0, 0.5714, 1.0, 1.0}, 1},
        {"gamma_altenorm_NCHW002_sup", {1.0, 0.8, 0.8, 1.0, 1.0, 0.8}, 1},
        {"gamma_altenorm_allways_inf", {1.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 1},
        {"DIN1045_psi_X", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 1},
        {"DIN1045_psi_0", {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8}, 1},
        {"DIN1045_psi_1", {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.5, 0.5, 1.0, 0.7}, 1},
        {"DIN1045_psi_2", {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5}, 1},
        {"DIN1045_psi_0snow", {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.7, 0.6, 0.6, 1.0, 0.8}, 1},
        {"DIN1045_psi_1snow", {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.5, 0.5, 0.5, 1.0, 0.7}, 1},
        {"DIN1045_psi_2snow", {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.2, 0.0, 0.0, 1.0, 0.5}, 1},
        {"DIN1045_psi_mued", {1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.5, 1.0, 0.0}, 1},
        {"Eurocode_psi_X", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 1},
        {"Eurocode_psi_0", {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8}, 1},
        {"Eurocode_psi_1", {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.2, 0.5, 1.0, 0.7}, 1},
        {"Eurocode_psi_2", {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5}, 1},
        {"EC_psi_2_erdbeben", {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.5, 0.0, 0.0, 1.0, 0.5}, 0},
        {"DIN18800_psi_N", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 1},
        {"DIN18800_psi_H", {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}, 1},
    };
    return t;
}

TEST(FaktorTabellen, BuiltInValuesAndKeysAsSpecified) {
    int count = 0;
    Faktor_Tabellen(&count);
    // Equal counts together with a successful lookup of each expected name mean that no additional
    // table can go unnoticed.
    ASSERT_EQ(count, static_cast<int>(Expected_Tables().size()));
    for (const Expected& e : Expected_Tables()) {
        const NCHW_FAKTOR_TABELLE* t = Find_Faktor_Tabelle(e.name);
        ASSERT_NE(t, nullptr) << e.name;
        EXPECT_EQ(t->file_key, e.file_key) << e.name;
        // The length must match before the loop, which uses n_values to index the expected vector.
        ASSERT_EQ(t->n_values, static_cast<int>(e.values.size())) << e.name;
        for (int i = 0; i < t->n_values; ++i)
            EXPECT_EQ(t->values[i], e.values[static_cast<size_t>(i)]) << e.name << " [" << i + 1 << "]";
    }
}

// These comparisons are between pointers, so they test for the same array and not for equal
// contents. A registry holding copies would pass the value test above and fail here.
TEST(FaktorTabellen, NamedGlobalsAreTheRegisteredTables) {
    // The joint calculation reads the globals directly; they must be the very arrays the
    // factor file and the annex copy write.
    EXPECT_EQ(Find_Faktor_Tabelle("Eurocode_psi_0")->values, Eurocode_psi_0);
    EXPECT_EQ(Find_Faktor_Tabelle("EC_psi_2_erdbeben")->values, EC_psi_2_erdbeben);
    EXPECT_EQ(Find_Faktor_Tabelle("Eurocode_gamma_sup1_norm")->values, Eurocode_gamma_sup1_norm);
    EXPECT_EQ(Find_Faktor_Tabelle("EC_gamma_inf_gebrauch")->values, EC_gamma_inf_gebrauch);
    // 0.5714 is stored as written, not as 4/7.
    EXPECT_EQ(gamma_altenorm_NCHW001_sup[3], 0.5714);
    // 4/7 is 0.571428..., about 0.00003 more than the stored number, so an exact comparison tells
    // the two apart.
    EXPECT_NE(gamma_altenorm_NCHW001_sup[3], 4.0 / 7.0);
}

// The positions checked are the ends of the two keyed groups: 31 γ tables at 0 to 30 and 14 ψ
// tables at 31 to 44, which makes the 45 keyed ones. The 5 tables without a key follow from 45 on.
TEST(FaktorTabellen, KeyedOrderIsGammaThenPsiThenUnkeyed) {
    int count = 0;
    const NCHW_FAKTOR_TABELLE* t = Faktor_Tabellen(&count);
    EXPECT_STREQ(t[0].name, "gamma_sup_gebrauch_allways");
    EXPECT_STREQ(t[30].name, "DIN18800_gamma_sup1_spec");
    EXPECT_STREQ(t[31].name, "DIN1045_psi_X");
    EXPECT_STREQ(t[44].name, "DIN18800_psi_H");
    int keyed = 0;
    // Once set, it makes any later keyed table fail, which proves that the keyed tables form one
    // unbroken block at the front.
    bool seen_unkeyed = false;
    std::set<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.insert(t[i].name);
        if (t[i].file_key) {
            EXPECT_FALSE(seen_unkeyed) << t[i].name;
            ++keyed;
        } else {
            seen_unkeyed = true;
        }
    }
    EXPECT_EQ(keyed, 45);
    // The set drops duplicates, so a name registered twice would make it smaller than the count.
    // Lookup by name depends on unique names.
    EXPECT_EQ(names.size(), static_cast<size_t>(count));
}

// Number n reads element n - 1: category 7 of ψ0 is element 6, which is 0.5.
TEST(FaktorTabellen, OneBasedReadAccess) {
    // Action kind 1 (permanent) and 2 (variable) of the Eurocode persistent set;
    // category 7 (snow) and 8 (wind) of ψ0.
    EXPECT_EQ(Gamma_Wert(Eurocode_gamma_sup1_norm, 1), 1.35);
    EXPECT_EQ(Gamma_Wert(Eurocode_gamma_sup1_norm, 2), 1.5);
    EXPECT_EQ(Gamma_Wert(Eurocode_gamma_sup1_spec, 6), 1.0);
    EXPECT_EQ(Psi_Wert(Eurocode_psi_0, 7), 0.5);
    EXPECT_EQ(Psi_Wert(Eurocode_psi_0, 8), 0.6);
    EXPECT_EQ(Psi_Wert(Eurocode_psi_0, 11), 0.8);
    // Outside the ranges: no factor.
    EXPECT_EQ(Gamma_Wert(Eurocode_gamma_sup1_norm, 0), 0.0);
    // A γ table ends at kind 6 and a ψ table at category 11, so 7 and 12 are the first numbers
    // past the end. They give 0.0, as does a null table.
    EXPECT_EQ(Gamma_Wert(Eurocode_gamma_sup1_norm, 7), 0.0);
    EXPECT_EQ(Psi_Wert(Eurocode_psi_0, 0), 0.0);
    EXPECT_EQ(Psi_Wert(Eurocode_psi_0, 12), 0.0);
    EXPECT_EQ(Psi_Wert(nullptr, 1), 0.0);
    // The null table reads as 0.0 in all 11 categories, so it can stand in wherever no action
    // should contribute.
    for (int c = 1; c <= NCHW_PSI_N; ++c) EXPECT_EQ(Psi_Wert(Faktor_Null_Tabelle, c), 0.0);
}

// The new ψ0 values differ from the built-in ones in the seventh place alone, 0.7 instead of 0.5.
// DIN1045_psi_0 starts with identical numbers, so a write that reached the wrong table would show
// up there.
TEST(FaktorTabellen, SetByNameWritesExactlyThatTable) {
    const double annex[NCHW_PSI_N] = {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.7, 0.6, 0.6, 1.0, 0.8};
    ASSERT_EQ(Set_Faktor_Tabelle("Eurocode_psi_0", annex, NCHW_PSI_N), 1);
    EXPECT_EQ(Eurocode_psi_0[6], 0.7);
    EXPECT_EQ(DIN1045_psi_0[6], 0.5);  // same values, other table: untouched

    // Tables without a file key can be set by name (the annex copy writes them).
    const double seismic[NCHW_GAMMA_N] = {1.0, 0.0, 0.0, 0.0, 1.0, 1.0};
    // The third value is the telling one: it is 1.0 in the built-in table and 0.0 in the array
    // written here.
    ASSERT_EQ(Set_Faktor_Tabelle("EC_gamma_inf_erdbeben", seismic, NCHW_GAMMA_N), 1);
    EXPECT_EQ(EC_gamma_inf_erdbeben[2], 0.0);

    // Starts zeroed, so the 0.7 read below can only have come from the call.
    double out[NCHW_PSI_N] = {};
    ASSERT_EQ(Get_Faktor_Tabelle("Eurocode_psi_0", out, NCHW_PSI_N), 1);
    EXPECT_EQ(out[6], 0.7);
}

TEST(FaktorTabellen, SetByNameRejectsWrongLengthUnknownNameAndNull) {
    // No built-in table contains a 9, so a value that slipped through a rejected call would be
    // seen in the checks of the first elements.
    const double six[NCHW_GAMMA_N] = {9, 9, 9, 9, 9, 9};
    // The length has to equal the table's own: 6 values are refused for a table of 11 and not
    // written as a partial update.
    EXPECT_EQ(Set_Faktor_Tabelle("Eurocode_psi_0", six, NCHW_GAMMA_N), 0);
    EXPECT_EQ(Eurocode_psi_0[0], 0.7);
    // The array holds 6 values while the count says 11, so the name must be refused before any
    // value is read.
    EXPECT_EQ(Set_Faktor_Tabelle("Eurocode_psi_0:", six, NCHW_PSI_N), 0);  // key with colon is no name
    // Names are case-sensitive: a lower-case first letter is enough to miss the table.
    EXPECT_EQ(Set_Faktor_Tabelle("eurocode_gamma_sup1_norm", six, NCHW_GAMMA_N), 0);
    EXPECT_EQ(Set_Faktor_Tabelle("Eurocode_gamma_sup1_norm", nullptr, NCHW_GAMMA_N), 0);
    EXPECT_EQ(Set_Faktor_Tabelle(nullptr, six, NCHW_GAMMA_N), 0);
    EXPECT_EQ(Eurocode_gamma_sup1_norm[0], 1.35);
    double out[NCHW_GAMMA_N];
    // Reading follows the same length rule. The refusal must come before anything is written,
    // since the buffer has room for 6 values and the count passed is 11.
    EXPECT_EQ(Get_Faktor_Tabelle("Eurocode_gamma_sup1_norm", out, NCHW_PSI_N), 0);
    // A lookup needs the full name; this is the common beginning of four registered tables and
    // matches none of them.
    EXPECT_EQ(Find_Faktor_Tabelle("gamma_altenorm"), nullptr);
}

} // namespace
