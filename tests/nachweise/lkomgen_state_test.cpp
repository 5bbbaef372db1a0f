// The generator's factor work tables and the durable form of its settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "einw_model_fixture.h"
#include "lkomgen_factors.h"
#include "counted_alloc.h"
#include "lkomgen_fresh.h"
#include "nchw_load_refs.h"
#include "test_support.h"

namespace {

using F = Einw_Model_Fixture;

// G permanent (load case 1), Q variable category 1 (load cases 2, 3), S special load
// (load case 4), imperfections 1 and 2.
class LkomGenState_Test : public LkomGenFresh {
protected:
    void SetUp() override {
        LkomGenFresh::SetUp();
        typ_ = NCHW_TYP{};
        typ_.id = 500;
        typ_.rule_preset = 2;
        typ_.kind_preset = 1;
        typ_.comb_preset = 1;
        typ_.calc_mode = 2;
        typ_.extr_modes = 1;
        typ_.char_factor = 1.5;
        v_ = New_Nachweis();
        v_->typ = &typ_;
        v_->number = 7;
        EINW_DATA* g = F::Action("G", EINW_KIND_STAENDIG, 11);
        EINW_DATA* q = F::Action("Q", EINW_KIND_VERAENDERLICH, 1);
        EINW_DATA* s = F::Action("S", EINW_KIND_SONDERLAST, 11);
        F::Case("G", g, nullptr);
        F::Case("Q1", q, nullptr);
        F::Case("Q2", q, nullptr);
        F::Case("S", s, nullptr);
        F::Imperf("I1");
        F::Imperf("I2");
        Build_Lastauswahl_Tables(0);
        Init_Generator_Tables();
    }
    static std::string Work(const LKOM_FACTOR_WORK* rows, int n) {
        std::string s;
        char line[120];
        for (int i = 0; i < n; ++i) {
            std::snprintf(line, sizeof line, "%d %d %s: %g %g %g %g\n", rows[i].number, rows[i].valid, rows[i].name,
                          rows[i].psi_dom, rows[i].psi_sub, rows[i].gamma_sup, rows[i].gamma_inf);
            s += line;
        }
        return s;
    }
    NCHW_TYP typ_{};
    NCHW_DATA* v_ = nullptr;
};

TEST_F(LkomGenState_Test, WorkTablesFromTheSelection) {
    const LKOMGEN_STATE& s = LkomGen_State;
    EXPECT_EQ(Work(s.action_work, s.n_action_work), "1 0 1: G: 0 0 0 0\n2 0 2: Q: 0 0 0 0\n3 0 3: S: 0 0 0 0\n");
    EXPECT_EQ(s.n_case_work, 4);
    EXPECT_EQ(Work(s.imperf_work, s.n_imperf_work), "1 0 -1: I1: 0 0 0 0\n2 0 -2: I2: 0 0 0 0\n");
    EXPECT_EQ(s.has_special_load, 1);
    EXPECT_EQ(s.has_earthquake, 0);
}

// Eurocode persistent: G 1.35/1.0, Q ψ 1.0/0.7 γ 1.5/0; the special action has no row
// in this situation and its load case none either; imperfections 1.0.
TEST_F(LkomGenState_Test, StandardFactors) {
    LkomGen_State.rule_index = 1;
    Lastauswahl.einw.entries[0].selected = 0;  // the marks survive the computation
    Compute_Standard_LkomGen_Factors();
    const LKOMGEN_STATE& s = LkomGen_State;
    EXPECT_EQ(Work(s.action_work, s.n_action_work),
              "1 1 1: G: 1 1 1.35 1\n2 1 2: Q: 1 0.7 1.5 0\n3 0 3: S: 0 0 0 0\n");
    EXPECT_EQ(Work(s.case_work, s.n_case_work),
              "1 1 1: G: 1 1 1.35 1\n2 1 2: Q1: 1 0.7 1.5 0\n3 1 3: Q2: 1 0.7 1.5 0\n4 0 4: S: 0 0 0 0\n");
    EXPECT_EQ(Work(s.imperf_work, s.n_imperf_work), "1 1 -1: I1: 1 1 1 1\n2 1 -2: I2: 1 1 1 1\n");
    EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 0);
    // accidental: the special action takes part (γ 1 / 1 of code 6), G 1.0 / 1.0
    LkomGen_State.situation = 1;
    Compute_Standard_LkomGen_Factors();
    EXPECT_EQ(Work(s.action_work, s.n_action_work),
              "1 1 1: G: 1 1 1 1\n2 1 2: Q: 0.5 0.3 1 0\n3 1 3: S: 1 1 1 1\n");
    double f[4];
    Get_Lastfall_Factors(3, &f[0], &f[1], &f[2], &f[3]);
    EXPECT_EQ(f[2], 1.0);
    Get_Lastfall_Factors(4, &f[0], &f[1], &f[2], &f[3]);  // beyond the table
    EXPECT_EQ(f[0] + f[1] + f[2] + f[3], 0.0);
}

// Characteristic: γ times the type's char_factor 1.5, ψ unscaled.
TEST_F(LkomGenState_Test, CharacteristicFactorScalesGammaOnly) {
    LkomGen_State.rule_index = 3;
    Compute_Standard_LkomGen_Factors();
    EXPECT_EQ(Work(LkomGen_State.action_work, 2), "1 1 1: G: 1 1 1.5 1.5\n2 1 2: Q: 1 1 1.5 0\n");
}

// DIN 1055-100, nonlinear, persistent: restraint takes γ 1.5 of the nonlinear table
// (the type combines rarely, so the fatigue tables give 1.0 otherwise).
TEST_F(LkomGenState_Test, NonlinearRestraint) {
    EINW_DATA* z = F::Action("Z", EINW_KIND_ZWANG, 9);
    F::Case("Z", z, nullptr);
    Build_Lastauswahl_Tables(0);
    Init_Generator_Tables();
    LkomGen_State.rule_index = 0;
    Compute_Standard_LkomGen_Factors();
    EXPECT_EQ(LkomGen_State.action_work[3].gamma_sup, 1.5);
    typ_.calc_mode = 1;
    Compute_Standard_LkomGen_Factors();
    EXPECT_EQ(LkomGen_State.action_work[3].gamma_sup, 1.0);
}

TEST_F(LkomGenState_Test, ApplyRuleFactors) {
    NCHW_LKOMGEN rule{};
    rule.standard_factors = 1;
    rule.factor_mode = 2;  // earthquake, but there is no earthquake action
    rule.rule_index = 1;
    LkomGen_State.rule_index = 1;
    Apply_LkomGen_Factors(&rule);
    EXPECT_EQ(LkomGen_State.situation, 0);
    rule.factor_mode = 1;  // accidental: there is a special action
    Apply_LkomGen_Factors(&rule);
    EXPECT_EQ(LkomGen_State.situation, 1);
    // user factors per load case, matched by number
    NCHW_FACTOR_ROW cases[] = {{3, 1, 0.5, 0.4, 1.2, 0.1}, {99, 1, 9, 9, 9, 9}};
    rule.standard_factors = 0;
    rule.factor_mode = 0;
    rule.case_factors = cases;
    rule.n_case_factors = 2;
    Apply_LkomGen_Factors(&rule);
    EXPECT_EQ(LkomGen_State.situation, 0);
    EXPECT_EQ(LkomGen_State.factor_by_action, 0);
    double f[4];
    Get_Lastfall_Factors(2, &f[0], &f[1], &f[2], &f[3]);
    EXPECT_EQ((std::vector<double>{f[0], f[1], f[2], f[3]}), (std::vector<double>{0.5, 0.4, 1.2, 0.1}));
    Get_Lastfall_Factors(1, &f[0], &f[1], &f[2], &f[3]);
    EXPECT_EQ(f[2], 0.0);
}

// Stored user factors written and read back give the same tables.
TEST_F(LkomGenState_Test, StoredUserFactorsRoundTrip) {
    LkomGen_State.standard_factors = 0;
    LkomGen_State.factor_by_action = 1;
    LkomGen_State.action_work[1] = LKOM_FACTOR_WORK{2, 1, "", 0.8, 0.6, 1.4, 0.2};
    LkomGen_State.imperf_work[0] = LKOM_FACTOR_WORK{1, 1, "", 1, 1, 0.5, 0.5};
    NCHW_LKOMGEN* rule = New_LkomGen(v_);
    rule->owner = v_;
    ++v_->n_lkomgen;
    Store_LkomGen_Factors(rule);
    EXPECT_EQ(rule->n_action_factors, 3);
    EXPECT_EQ(rule->n_case_factors, 4);
    EXPECT_EQ(rule->n_imperf_factors, 2);
    EXPECT_EQ(rule->factor_mode, 1);
    const std::string written = j7test::Written([rule](FILE* f) { Write_LkomGen_Factors(f, rule); });
    NCHW_LKOMGEN* back = New_LkomGen(v_);
    back->owner = v_;
    ++v_->n_lkomgen;
    j7test::TextFile file(written);
    ASSERT_EQ(Read_LkomGen_Factors(file.get(), back), 1);
    EXPECT_EQ(j7test::Written([back](FILE* f) { Write_LkomGen_Factors(f, back); }), written);
    EXPECT_EQ(back->action_factors[1].gamma_sup, 1.4);
    // standard factors: only the situation
    LkomGen_State.standard_factors = 1;
    LkomGen_State.situation = 2;
    Store_LkomGen_Factors(rule);
    EXPECT_EQ(j7test::Written([rule](FILE* f) { Write_LkomGen_Factors(f, rule); }), "0 0 1 2 0\n");
}

TEST_F(LkomGenState_Test, LoadingWithoutRuleSetsTheDefaults) {
    Lastauswahl.lastfall.entries[0].state = 1;
    Lastauswahl.lastfall.entries[0].group = 4;
    Load_LkomGen_State(nullptr);
    const LKOMGEN_STATE& s = LkomGen_State;
    EXPECT_EQ(Lastauswahl.lastfall.entries[0].state, 3);
    EXPECT_EQ(Lastauswahl.lastfall.entries[0].group, 0);
    EXPECT_EQ(s.windows[2].count, 6);
    EXPECT_EQ(s.ungrouped.count, 6);
    EXPECT_EQ(s.windows[0].count + s.windows[1].count, 0);
    for (const LKOM_LIST& g : s.groupings) EXPECT_EQ(g.count, 0);
    // leading flags for codes 2 and 4 only
    EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 0);
    EXPECT_EQ(Lastauswahl.einw.entries[1].selected, 1);
    EXPECT_EQ(Lastauswahl.einw.entries[2].selected, 0);
    // load cases first, then imperfections, table order
    EXPECT_EQ(s.windows[2].entries[4].kind, LKOM_ENTRY_IMPERF);
    EXPECT_EQ(s.windows[2].entries[0].record, &Lastauswahl.lastfall.entries[0]);
}

// Rows of a rule: windows, groupings (the grouping takes its last member's state),
// leading flags; numbers without entry are ignored; a group outside 0..9 is none and a
// state outside 1..3 is 3.
TEST_F(LkomGenState_Test, LoadingARule) {
    NCHW_LKOMGEN_ROW rows[] = {
        {1, 1, 1, 0},  {1, 2, 0, 0},  {2, 1, 2, 2},  {2, 2, 1, 2}, {2, 3, 1, 0},
        {2, 4, 7, 12}, {3, 1, 2, 0},  {3, 2, 3, -1}, {2, 50, 1, 1},
    };
    NCHW_LKOMGEN rule{};
    rule.owner = v_;
    rule.rows = rows;
    rule.n_rows = 9;
    rule.rule_index = 2;
    rule.opt_imperf_pm = 1;
    rule.opt_main_comb = 0;
    Load_LkomGen_State(&rule);
    const LKOMGEN_STATE& s = LkomGen_State;
    EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 1);
    EXPECT_EQ(Lastauswahl.einw.entries[1].selected, 0);
    EXPECT_EQ(Lkom_Groupings[1].mode, 1);  // its last member in table order
    ASSERT_EQ(s.groupings[1].count, 2);
    EXPECT_EQ(Lastauswahl.lastfall.entries[3].state, 3);
    EXPECT_EQ(Lastauswahl.lastfall.entries[3].group, 0);
    EXPECT_EQ(Lastauswahl.imperf.entries[1].group, 0);
    // windows: grouping 2 first, then the ungrouped by state
    ASSERT_EQ(s.windows[0].count, 2);
    EXPECT_EQ(s.windows[0].entries[0].record, &Lkom_Groupings[1]);
    EXPECT_EQ(s.windows[0].entries[1].record, &Lastauswahl.lastfall.entries[2]);
    EXPECT_EQ(s.windows[1].count, 1);  // imperfection 1
    EXPECT_EQ(s.windows[2].count, 2);  // load case 4, imperfection 2
    EXPECT_EQ(s.nchw_index, 0);
    EXPECT_EQ(s.rule_index, 2);
    EXPECT_EQ(s.opt_imperf_pm, 1);
    EXPECT_EQ(s.opt_main_comb, 0);
    // after the rebuild every member carries its grouping's state
    Rebuild_Window_Lists();
    EXPECT_EQ(Lastauswahl.lastfall.entries[0].state, 1);
    EXPECT_EQ(Lastauswahl.lastfall.entries[1].state, 1);
}

// Where a file gives two load cases one number, the n-th row of that number belongs to
// the n-th of them (the rows are stored one per entry in table order).
TEST_F(LkomGenState_Test, RowsOfOneNumberGoToItsLoadCasesInTurn) {
    Lastauswahl.lastfall.entries[2].number = 2;  // load cases 2 and 3 both numbered 2
    NCHW_LKOMGEN_ROW rows[] = {{2, 2, 1, 0}, {2, 2, 2, 4}, {2, 2, 1, 5}};
    NCHW_LKOMGEN rule{};
    rule.owner = v_;
    rule.rows = rows;
    rule.n_rows = 3;
    Load_LkomGen_State(&rule);
    EXPECT_EQ(Lastauswahl.lastfall.entries[1].state, 1);
    EXPECT_EQ(Lastauswahl.lastfall.entries[1].group, 0);
    EXPECT_EQ(Lastauswahl.lastfall.entries[2].state, 2);
    EXPECT_EQ(Lastauswahl.lastfall.entries[2].group, 4);
    // a third row of the number finds no third load case
    EXPECT_EQ(Lastauswahl.lastfall.entries[0].group, 0);
    EXPECT_EQ(Lastauswahl.lastfall.entries[3].group, 0);
}

// A rule's rows are looked up by their numbers, not by a walk over the table for each:
// opening a verification whose rule has a row for each of n load cases (its rows loaded
// into the generator, and looked for among the load cases that exist) looks at a few
// entries per row, on 1,000 load cases as on 4,000. Each row walked the table up to its
// entry before: n² / 2 entries for either, 8 million on 4,000 load cases.
TEST_F(LkomGenState_Test, TheRowsOfARuleAreLookedUpByNumber) {
    const auto looked_at = [this](int load_cases) {
        Free_All_Einwirkungen();
        EINW_DATA* q = F::Action("Q", EINW_KIND_VERAENDERLICH, 1);
        for (int i = 0; i < load_cases; ++i) F::Case("Q", q, nullptr);
        Build_Lastauswahl_Tables(0);
        std::vector<NCHW_LKOMGEN_ROW> rows{{1, q->number, 1, 0}};
        for (int i = 0; i < load_cases; ++i) rows.push_back({2, Lastauswahl.lastfall.entries[i].number, 2, 0});
        NCHW_LKOMGEN* rule = New_LkomGen(v_);
        rule->owner = v_;
        rule->number = load_cases;
        rule->rows = static_cast<NCHW_LKOMGEN_ROW*>(
            Dbg_Malloc(__FILE__, __LINE__, "TEST", sizeof(NCHW_LKOMGEN_ROW) * rows.size()));
        std::copy(rows.begin(), rows.end(), rule->rows);
        rule->n_rows = static_cast<int>(rows.size());
        ++v_->n_lkomgen;
        const long long before = Sel_Entries_Looked_At();
        Load_LkomGen_State(rule);
        EXPECT_TRUE(Nchw_Missing_Load_Objects().empty());
        EXPECT_EQ(Lastauswahl.lastfall.entries[load_cases - 1].state, 2);
        const long long looked_at = Sel_Entries_Looked_At() - before;
        Free_LkomGen(rule);
        return looked_at;
    };
    EXPECT_LT(looked_at(1000), 5 * 1000);
    EXPECT_LT(looked_at(4000), 5 * 4000);
}

TEST_F(LkomGenState_Test, StoreAndLoadAgain) {
    NCHW_LKOMGEN_ROW rows[] = {{1, 3, 1, 0}, {2, 2, 2, 3}, {2, 3, 2, 3}, {3, 2, 1, 0}};
    NCHW_LKOMGEN rule{};
    rule.owner = v_;
    rule.rows = rows;
    rule.n_rows = 4;
    rule.rule_index = 1;
    rule.combination_index = 2;
    Load_LkomGen_State(&rule);
    LkomGen_State.N_GENERATED_LKOMS_EXIST = 12;
    NCHW_LKOMGEN* stored = Store_LkomGen_State(v_, nullptr);
    ASSERT_NE(stored, nullptr);
    EXPECT_STREQ(stored->name, "Generierungsvorschrift 1      ");
    EXPECT_EQ(stored->number, 1);
    EXPECT_EQ(stored->n_generated, 12);
    EXPECT_EQ(v_->n_lkomgen, 1);
    EXPECT_EQ(stored->owner, v_);
    ASSERT_EQ(stored->n_rows, 9);
    const std::vector<std::vector<int>> expected = {{1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 1, 0}, {2, 1, 3, 0}, {2, 2, 2, 3},
                                                    {2, 3, 2, 3}, {2, 4, 3, 0}, {3, 1, 3, 0}, {3, 2, 1, 0}};
    for (int i = 0; i < 9; ++i) {
        const NCHW_LKOMGEN_ROW& r = stored->rows[i];
        EXPECT_EQ((std::vector<int>{r.entry_kind, r.number, r.state, r.group}), expected[i]) << i;
    }
    EXPECT_EQ(stored->combination_index, 2);
    // loading it gives the same windows and groupings
    Load_LkomGen_State(nullptr);
    Load_LkomGen_State(stored);
    EXPECT_EQ(LkomGen_State.groupings[2].count, 2);
    EXPECT_EQ(LkomGen_State.windows[1].entries[0].record, &Lkom_Groupings[2]);
    EXPECT_EQ(Lastauswahl.imperf.entries[1].state, 1);
    // storing into the rule keeps its number and name and the count
    LkomGen_State.N_GENERATED_LKOMS_EXIST = 3001;
    EXPECT_EQ(Store_LkomGen_State(v_, stored), stored);
    EXPECT_EQ(stored->number, 1);
    EXPECT_EQ(stored->n_generated, -3001);
    EXPECT_EQ(v_->n_lkomgen, 1);
    NCHW_LKOMGEN* second = Store_LkomGen_State(v_, nullptr);
    EXPECT_EQ(second->number, 2);
    EXPECT_EQ(v_->n_lkomgen, 2);
}

TEST_F(LkomGenState_Test, StandardRule) {
    const struct {
        int rule, kind, comb, gamma_set;
        int rule_index, kind_index, combination_index;
    } cases[] = {{1, 1, 1, 2, 0, 0, 1}, {2, 1, 4, 1, 1, 0, 2}, {2, 2, 2, 1, 1, 1, 1}, {4, 1, 1, 1, 2, 0, 0},
                 {8, 2, 4, 3, 3, 1, 2}};
    for (const auto& c : cases) {
        typ_.rule_preset = c.rule;
        typ_.kind_preset = c.kind;
        typ_.comb_preset = c.comb;
        Nchw_Globals.gamma_g_set = c.gamma_set;
        NCHW_LKOMGEN* r = New_Standard_LkomGen(v_);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->rule_index, c.rule_index);
        EXPECT_EQ(r->kind_index, c.kind_index);
        EXPECT_EQ(r->combination_index, c.combination_index) << c.rule;
        EXPECT_STREQ(r->name, "Standardgenerierungsvorschrift");
        EXPECT_EQ(r->number, 1);
        EXPECT_EQ(r->standard_factors, 1);
        EXPECT_EQ(r->factor_mode, 0);
        EXPECT_EQ(r->opt_leading_unfav, 1);
        EXPECT_EQ(r->n_rows, 9);
        EXPECT_EQ(r->rows[4].state, 3);
    }
    EXPECT_EQ(v_->n_lkomgen, 5);
}

} // namespace
