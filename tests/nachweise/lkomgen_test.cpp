// The load-collective generator on small models with hand-derived collectives.
//
// Standard factors of the built-in tables (persistent situation):
//   Eurocode:   permanent γ 1.35 / 1.0, ψ 1 / 1; variable (category 1) γ 1.5 / 0, ψ 1.0 / 0.7
//   DIN 18800:  permanent 1.35 / 1.0, ψ 1 / 1;   variable γ 1.5 / 0, ψ_N 1.0 / ψ_H 0.9
//   characteristic (other types): γ 1 / 1 permanent, 1 / 0 variable, ψ 1 (times the
//   type's char_factor)
// A load case acting favourably (state 1) takes γ_inf, unfavourably (2) γ_sup; a row
// whose factor is 0 is left out. Collectives are written "1*1.350 2*1.500" (load case *
// factor), imperfections with their negated number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core_charset.h"
#include "einw_model_fixture.h"
#include "lkom_limits.h"
#include "lkomgen_fresh.h"
#include "lkomgen_pace.h"
#include "mouse_keys.h"
#include "nchw_data.h"
#include "own_clock.h"
#include "platform_record.h"

namespace {

using F = Einw_Model_Fixture;

std::vector<std::string> Kept() {
    std::vector<std::string> out;
    for (const NCHW_LKOM* k = Lkom_Holding.lkom_first; k; k = k->next) {
        std::string s;
        char item[40];
        for (int i = 0; i < k->n_rows; ++i) {
            std::snprintf(item, sizeof item, "%s%d*%.3f", i ? " " : "", k->rows[i].number, k->rows[i].factor);
            s += item;
        }
        out.push_back(s);
    }
    return out;
}

class LkomGen_Test : public LkomGenFresh {
protected:
    // One verification of a type with the rule preset and calculation mode.
    void Verification(int rule_preset, int calc_mode, double char_factor = 1.0) {
        typ_ = NCHW_TYP{};
        typ_.id = 500;
        typ_.rule_preset = rule_preset;
        typ_.kind_preset = 1;
        typ_.comb_preset = 1;
        typ_.calc_mode = calc_mode;
        typ_.extr_modes = 1;
        typ_.char_factor = char_factor;
        v_ = New_Nachweis();
        v_->typ = &typ_;
        v_->number = 1;
        v_->active = 1;
    }
    // Tables, defaults (no rule), the settings, standard factors.
    void Prepare(int rule_index) {
        Build_Lastauswahl_Tables(0);
        Init_Generator_Tables();
        Reset_Generated_Lkoms();
        Load_LkomGen_State(nullptr);
        LkomGen_State.rule_index = rule_index;
        LkomGen_State.nchw_index = 0;
        Compute_Standard_LkomGen_Factors();
    }
    NCHW_TYP typ_{};
    NCHW_DATA* v_ = nullptr;
};

// G permanent with load case 1, Q variable (category 1) with load case 2.
void G_And_Q() {
    EINW_DATA* g = F::Action("G", EINW_KIND_STAENDIG, 11);
    EINW_DATA* q = F::Action("Q", EINW_KIND_VERAENDERLICH, 1);
    F::Case("G", g, nullptr);
    F::Case("Q", q, nullptr);
}

// States (G, Q): (1,1) (2,1) (1,2) (2,2). The leading action Q must act unfavourably.
TEST_F(LkomGen_Test, EurocodeLeadingActionUnfavourable) {
    Verification(2, 1);
    G_And_Q();
    Prepare(1);
    Do_Generate_Lkoms();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1*1.000 2*1.500", "1*1.350 2*1.500"}));
    EXPECT_EQ(LkomGen_State.N_GENERATED_LKOMS_EXIST, 2);
    EXPECT_EQ(Lkom_Holding.n_lkom, 2);
    const NCHW_LKOM* k = Lkom_Holding.lkom_first;
    EXPECT_STREQ(k->name, "LK 1 (auto)                   ");
    EXPECT_EQ(k->rule, 2);
    EXPECT_EQ(k->basis, 1);  // the leading action's position
    EXPECT_EQ(k->kind, 1);
    EXPECT_EQ(k->combination, 1);
    EXPECT_EQ(k->owner, &Lkom_Holding);
    EXPECT_DOUBLE_EQ(k->rows[1].psi, 1.0);
    EXPECT_DOUBLE_EQ(k->rows[1].gamma, 1.5);
    // every action is selected after a run; the tree is gone
    EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 1);
    EXPECT_EQ(LKOM_RBTree, nullptr);
}

TEST_F(LkomGen_Test, EurocodeWithoutLeadingCondition) {
    Verification(2, 1);
    G_And_Q();
    Prepare(1);
    LkomGen_State.opt_leading_unfav = 0;
    Do_Generate_Lkoms();
    // (1,1): Q favourable γ 0 drops its row
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1*1.000", "1*1.350", "1*1.000 2*1.500", "1*1.350 2*1.500"}));
}

// DIN 18800: main combinations with ψ_H 0.9 (1.5 x 0.9 = 1.35) for every state, then
// per selected action its secondary combinations with ψ 1.0, other variable actions
// not unfavourable.
TEST_F(LkomGen_Test, Din18800MainAndSecondary) {
    Verification(4, 1);
    EINW_DATA* g = F::Action("G", EINW_KIND_STAENDIG, 11);
    EINW_DATA* q1 = F::Action("Q1", EINW_KIND_VERAENDERLICH, 1);
    EINW_DATA* q2 = F::Action("Q2", EINW_KIND_VERAENDERLICH, 8);
    F::Case("G", g, nullptr);
    F::Case("Q1", q1, nullptr);
    F::Case("Q2", q2, nullptr);
    Prepare(2);
    Do_Generate_Lkoms();
    const std::vector<std::string> main = {"1*1.000",         "1*1.350",         "1*1.000 2*1.350",
                                           "1*1.350 2*1.350", "1*1.000 3*1.350", "1*1.350 3*1.350",
                                           "1*1.000 2*1.350 3*1.350", "1*1.350 2*1.350 3*1.350"};
    std::vector<std::string> expected = main;
    for (const char* s : {"1*1.000 2*1.500", "1*1.350 2*1.500", "1*1.000 3*1.500", "1*1.350 3*1.500"})
        expected.push_back(s);
    EXPECT_EQ(Kept(), expected);
    EXPECT_EQ(Lkom_Holding.lkom_first->basis, 0);
    EXPECT_EQ(Lkom_Holding.lkom_last->basis, 1);
    EXPECT_EQ(Lkom_Holding.lkom_last->rule, 4);
    // secondary combinations only
    Prepare(2);
    LkomGen_State.opt_main_comb = 0;
    Do_Generate_Lkoms();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1*1.000", "1*1.350", "1*1.000 2*1.500", "1*1.350 2*1.500",
                                                 "1*1.000 3*1.500", "1*1.350 3*1.500"}));
}

// Characteristic: ψ 1, the type's char_factor 2 on every γ; G acts alike in both states.
TEST_F(LkomGen_Test, Characteristic) {
    Verification(8, 1, 2.0);
    G_And_Q();
    Prepare(3);
    Do_Generate_Lkoms();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1*2.000", "1*2.000 2*2.000"}));
    EXPECT_EQ(Lkom_Holding.lkom_first->rule, 8);
}

// Two load cases of Q in its own group A: (G, Qa, Qb) runs through (., 1, 0), (., 2, 0),
// (., 0, 1), (., 0, 2) with G favourable and unfavourable.
TEST_F(LkomGen_Test, AlternativeGroup) {
    Verification(2, 1);
    EINW_DATA* g = F::Action("G", EINW_KIND_STAENDIG, 11);
    EINW_DATA* q = F::Action("Q", EINW_KIND_VERAENDERLICH, 1);
    F::Case("G", g, nullptr);
    for (int i = 0; i < 2; ++i) {
        EINW_LASTFALL* l = F::Case("Qa", q, nullptr);
        l->type = 2;
        l->group = 1;
    }
    Prepare(1);
    LkomGen_State.opt_leading_unfav = 0;
    std::vector<std::vector<int>> states;
    Next_Lastfall_State(1);
    do {
        std::vector<int> s;
        for (int i = 0; i < 3; ++i) s.push_back(Lastauswahl.lastfall.entries[i].gen_value);
        states.push_back(s);
    } while (Next_Lastfall_State(0));
    EXPECT_EQ(states, (std::vector<std::vector<int>>{{1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {2, 2, 0},
                                                      {1, 0, 1}, {2, 0, 1}, {1, 0, 2}, {2, 0, 2}}));
    Do_Generate_Lkoms();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1*1.000", "1*1.350", "1*1.000 2*1.500", "1*1.350 2*1.500",
                                                 "1*1.000 3*1.500", "1*1.350 3*1.500"}));
}

// An alternative folder with two load cases and a sub-folder: the sub-folder is one
// alternative, its load cases act while it does (negative states while it is off).
TEST_F(LkomGen_Test, AlternativeFolders) {
    Verification(2, 1);
    EINW_DATA* q = F::Action("Q", EINW_KIND_VERAENDERLICH, 1);
    EINW_ORDNER* alt = F::Folder("Spuren", q, nullptr, EINW_ORDNER_ALTERNATIV, 0);
    EINW_ORDNER* sub = F::Folder("Spur 2", q, alt, EINW_ORDNER_ADDITIV, 0);
    F::Case("A", q, alt);
    F::Case("B1", q, sub);
    F::Case("B2", q, sub);
    Prepare(1);
    LkomGen_State.opt_leading_unfav = 0;
    Do_Generate_Lkoms();
    // group 11: load case 1 or the sub-folder with load cases 2 and 3
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1*1.500", "2*1.500", "3*1.500", "2*1.500 3*1.500"}));
}

// A load case in window 2 never acts favourably.
TEST_F(LkomGen_Test, Windows) {
    Verification(2, 1);
    G_And_Q();
    Prepare(1);
    LkomGen_State.opt_leading_unfav = 0;
    Lastauswahl.lastfall.entries[0].state = 2;
    Do_Generate_Lkoms();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1*1.350", "1*1.350 2*1.500"}));
    Prepare(1);
    LkomGen_State.opt_leading_unfav = 0;
    Lastauswahl.lastfall.entries[0].state = 1;
    Lastauswahl.lastfall.entries[1].state = 2;
    Do_Generate_Lkoms();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1*1.000 2*1.500"}));
}

// A grouping of Q's load case and an imperfection (nonlinear type): Q unfavourable with
// the imperfection applied, or favourable without it.
TEST_F(LkomGen_Test, GroupingOfLoadCaseAndImperfection) {
    Verification(2, 2);
    G_And_Q();
    F::Imperf("Vorkruemmung");
    Build_Lastauswahl_Tables(0);
    NCHW_LKOMGEN_ROW rows[] = {{2, 2, 3, 1}, {3, 1, 3, 1}};
    NCHW_LKOMGEN rule{};
    rule.owner = v_;
    rule.rule_index = 1;
    rule.opt_without_imperf = 1;
    rule.rows = rows;
    rule.n_rows = 2;
    rule.standard_factors = 1;
    Init_Generator_Tables();
    Reset_Generated_Lkoms();
    Load_LkomGen_State(&rule);
    Apply_LkomGen_Factors(&rule);
    Do_Generate_Lkoms();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1*1.000", "1*1.350", "1*1.000 2*1.500 -1*1.000",
                                                 "1*1.350 2*1.500 -1*1.000"}));
}

// Three imperfections with signs: every non-empty subset with every sign pattern,
// 3 x 2 + 3 x 4 + 8 = 26 collectives; the empty subset is left out.
TEST_F(LkomGen_Test, ImperfectionSignsAndSubsets) {
    Verification(2, 2);
    F::Action("G", EINW_KIND_STAENDIG, 11);
    for (int i = 0; i < 3; ++i) F::Imperf("I");
    Prepare(1);
    LkomGen_State.opt_leading_unfav = 0;
    LkomGen_State.opt_imperf_pm = 1;
    LkomGen_State.opt_diff_imperf = 1;
    Do_Generate_Lkoms();
    const std::vector<std::string> kept = Kept();
    ASSERT_EQ(kept.size(), 26u);
    EXPECT_EQ(kept[0], "-1*1.000");
    EXPECT_EQ(kept[1], "-1*-1.000");
    EXPECT_EQ(kept[2], "-2*1.000");
    int full = 0;
    for (const std::string& k : kept)
        if (k.find("-1*") != std::string::npos && k.find("-2*") != std::string::npos &&
            k.find("-3*") != std::string::npos)
            ++full;
    EXPECT_EQ(full, 8);
    // without signs and one at a time: 3
    Prepare(1);
    LkomGen_State.opt_imperf_pm = 0;
    LkomGen_State.opt_diff_imperf = 0;
    Do_Generate_Lkoms();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"-1*1.000", "-2*1.000", "-3*1.000"}));
}

// Two applied imperfections with a not-applied one between them: all four sign patterns.
TEST_F(LkomGen_Test, SignsSkipANotAppliedImperfection) {
    Verification(2, 2);
    F::Action("G", EINW_KIND_STAENDIG, 11);
    for (int i = 0; i < 3; ++i) F::Imperf("I");
    Prepare(1);
    LkomGen_State.opt_leading_unfav = 0;
    LkomGen_State.opt_imperf_pm = 1;
    LkomGen_State.opt_diff_imperf = 1;
    Lastauswahl.imperf.entries[1].state = 1;  // never applied
    Do_Generate_Lkoms();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"-1*1.000", "-1*-1.000", "-3*1.000", "-3*-1.000",
                                                 "-1*1.000 -3*1.000", "-1*-1.000 -3*1.000", "-1*1.000 -3*-1.000",
                                                 "-1*-1.000 -3*-1.000"}));
}

TEST_F(LkomGen_Test, EdgeRuns) {
    // no actions: nothing
    Verification(2, 1);
    Prepare(1);
    Do_Generate_Lkoms();
    EXPECT_EQ(LkomGen_State.N_GENERATED_LKOMS_EXIST, 0);
    // an action without load cases: one state, its collective is empty and dropped
    F::Action("G", EINW_KIND_STAENDIG, 11);
    Prepare(1);
    LkomGen_State.opt_leading_unfav = 0;
    Do_Generate_Lkoms();
    EXPECT_EQ(LkomGen_State.N_GENERATED_LKOMS_EXIST, 0);
    EXPECT_EQ(Lkom_Holding.n_lkom, 0);
    // imperfections of a nonlinear type demanded but none applied: nothing
    Verification(2, 2);
    G_And_Q();
    F::Imperf("I");
    Prepare(1);
    LkomGen_State.nchw_index = 1;
    LkomGen_State.opt_leading_unfav = 1;
    Do_Generate_Lkoms();
    for (const std::string& k : Kept()) EXPECT_NE(k.find("-1*"), std::string::npos) << k;
    EXPECT_EQ(Kept().size(), 2u);
}

// 12 variable load cases give 4095 different collectives; the run stops after the
// 3001st kept one.
TEST_F(LkomGen_Test, StopLimit) {
    Verification(2, 1);
    EINW_DATA* q = F::Action("Q", EINW_KIND_VERAENDERLICH, 1);
    for (int i = 0; i < 12; ++i) F::Case("Q", q, nullptr);
    Prepare(1);
    LkomGen_State.opt_leading_unfav = 0;
    Do_Generate_Lkoms();
    EXPECT_EQ(LkomGen_State.N_GENERATED_LKOMS_EXIST, 3001);
    EXPECT_EQ(Lkom_Holding.n_lkom, 3001);
    // stored at the limit: a negative count
    NCHW_LKOMGEN* rule = Store_LkomGen_State(v_, nullptr);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->n_generated, -3001);
    // a lower limit keeps the first collectives of the same run
    const std::vector<std::string> with_tree = Kept();
    Lkom_Limits.stop_limit = 300;
    Prepare(1);
    LkomGen_State.opt_leading_unfav = 0;
    Do_Generate_Lkoms();
    const std::vector<std::string> limited = Kept();
    EXPECT_EQ(limited.size(), 301u);
    EXPECT_TRUE(std::equal(limited.begin(), limited.end(), with_tree.begin()));
}

// What a state costs does not grow with the load cases of the table. Q (variable,
// category 1: γ 1.5 / 0) with n load cases, Eurocode without the leading-action
// condition: the states count through Q's load cases, each a new collective of the load
// cases acting unfavourably. The same run stopped after 20 and after 200 kept
// collectives: the 180 collectives more look at the same entries on a table of 1,000 and
// one of 4,000 load cases (the load cases whose state changes and those that give a row,
// about ten per state). Each state walked the whole table before (its windows, its rows
// and their factors), and the 180 collectives on 4,000 load cases looked at four times
// what they did on 1,000.
TEST_F(LkomGen_Test, AStateLooksAtTheLoadCasesItChanges) {
    const auto looked_at = [this](int load_cases, int collectives) {
        Free_All_Nachweise();
        Free_All_Einwirkungen();
        Verification(2, 1);
        EINW_DATA* q = F::Action("Q", EINW_KIND_VERAENDERLICH, 1);
        for (int i = 0; i < load_cases; ++i) F::Case("Q", q, nullptr);
        Lkom_Limits.stop_limit = collectives - 1;
        Prepare(1);
        LkomGen_State.opt_leading_unfav = 0;
        const long long before = Sel_Entries_Looked_At();
        Do_Generate_Lkoms();
        EXPECT_EQ(LkomGen_State.N_GENERATED_LKOMS_EXIST, collectives);
        return Sel_Entries_Looked_At() - before;
    };
    const long long small = looked_at(1000, 200) - looked_at(1000, 20);
    const long long large = looked_at(4000, 200) - looked_at(4000, 20);
    EXPECT_GT(small, 180);
    EXPECT_LT(large, small + small / 4);
}

// Esc stops the run at once; another key is ignored.
TEST_F(LkomGen_Test, EscStopsTheRun) {
    Verification(2, 1);
    G_And_Q();
    Prepare(1);
    platform::Script_Key('a');
    Do_Generate_Lkoms();
    EXPECT_EQ(LkomGen_State.N_GENERATED_LKOMS_EXIST, 2);
    Prepare(1);
    platform::Script_Key(27);
    Do_Generate_Lkoms();
    EXPECT_EQ(LkomGen_State.N_GENERATED_LKOMS_EXIST, 0);
    EXPECT_EQ(hitkey(), -1);
}

// Esc stops every generation method: Eurocode (1), DIN 18800 (2), characteristic (3).
TEST_F(LkomGen_Test, EscStopsEveryMethod) {
    for (int method : {1, 2, 3}) {
        SCOPED_TRACE(method);
        Verification(2, 1);
        G_And_Q();
        Prepare(method);
        platform::Script_Key(27);
        Do_Generate_Lkoms();
        EXPECT_EQ(LkomGen_State.N_GENERATED_LKOMS_EXIST, 0);
        EXPECT_EQ(hitkey(), -1);
        Free_All_Nachweise();
        Free_All_Einwirkungen();
    }
}

// Load cases whose two states have equal factors give one collective whatever their
// states: each is enumerated once. Characteristic method, 20 permanent load cases (γ 1
// / 1) and one variable (γ 1 / 0): 2^21 states before, 2 now; the collectives are "every
// G case * 1.000" without and with "21*1.000". In a debug build with sanitizers the
// 2^21 states took minutes; the bound is for a loaded machine.
TEST_F(LkomGen_Test, CasesOfEqualFactorsAreEnumeratedOnce) {
    Verification(2, 1);
    EINW_DATA* g = F::Action("G", EINW_KIND_STAENDIG, 11);
    EINW_DATA* q = F::Action("Q", EINW_KIND_VERAENDERLICH, 1);
    std::string all_g;
    for (int i = 1; i <= 20; ++i) {
        F::Case(("G" + std::to_string(i)).c_str(), g, nullptr);
        all_g += (i > 1 ? " " : "") + std::to_string(i) + "*1.000";
    }
    F::Case("Q", q, nullptr);
    Prepare(3);
    const j7test::Own_Clock clock;  // a loaded machine does not count
    Do_Generate_Lkoms();
    const long long ms = clock.Elapsed_Ms();
    EXPECT_EQ(Kept(), (std::vector<std::string>{all_g, all_g + " 21*1.000"}));
    EXPECT_LT(ms, 1000);
}

// The same collectives with and without such cases held: Eurocode, G (γ 1.35 / 1.0)
// next to a permanent action G' whose factors a user table sets to γ 1.2 / 1.2, and Q;
// the leading action Q acts unfavourably. G' at 1.2 in either state: both of its states
// gave these two collectives before.
TEST_F(LkomGen_Test, HeldCasesChangeNoCollective) {
    Verification(2, 1);
    EINW_DATA* g = F::Action("G", EINW_KIND_STAENDIG, 11);
    EINW_DATA* g2 = F::Action("G'", EINW_KIND_STAENDIG, 11);
    EINW_DATA* q = F::Action("Q", EINW_KIND_VERAENDERLICH, 1);
    F::Case("G", g, nullptr);
    F::Case("G'", g2, nullptr);
    F::Case("Q", q, nullptr);
    Prepare(1);
    ASSERT_EQ(LkomGen_State.factor_by_action, 1);
    ASSERT_GT(LkomGen_State.n_action_work, 1);
    LkomGen_State.action_work[1].gamma_sup = 1.2;
    LkomGen_State.action_work[1].gamma_inf = 1.2;
    Do_Generate_Lkoms();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1*1.000 2*1.200 3*1.500", "1*1.350 2*1.200 3*1.500"}));
}

TEST_F(LkomGen_Test, KeepSelection) {
    Verification(2, 1);
    G_And_Q();
    Prepare(1);
    Lastauswahl.einw.entries[0].selected = 0;
    Lastauswahl.einw.entries[1].selected = 1;
    Generate_Lkoms_Keep_Selection();
    EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 0);
    EXPECT_EQ(Lastauswahl.einw.entries[1].selected, 1);
    EXPECT_EQ(LkomGen_State.N_GENERATED_LKOMS_EXIST, 2);
}

// A rule generated and stored, as the manager does when it opens and saves, and then
// generated again, as its list does: the same collectives. The rule marks no leading
// action, so every action leads in turn, G first: with G's load case unfavourable the
// run ends at the bound of 5 after six collectives. Of 130 actions the last two lie
// beyond the 128 whose marks the run kept: they came back marked, the list took them as
// its only leading actions, and their load cases lie so far up the table that the list
// examined its bound of states and found none.
TEST_F(LkomGen_Test, ARuleStoredAfterItsRunKeepsTheMarksOfAllItsActions) {
    Verification(2, 1);
    F::Case("G", F::Action("G", EINW_KIND_STAENDIG, 11), nullptr);
    for (int i = 0; i < 129; ++i) F::Case("Q", F::Action("Q", EINW_KIND_VERAENDERLICH, 1), nullptr);
    Build_Lastauswahl_Tables(0);
    Init_Generator_Tables();
    NCHW_LKOMGEN* rule = New_Standard_LkomGen(v_);
    ASSERT_NE(rule, nullptr);
    for (int r = 0; r < rule->n_rows; ++r)
        if (rule->rows[r].entry_kind == 1) rule->rows[r].state = 0;
    Lkom_Limits.stop_limit = 5;
    Lkom_Limits.state_limit = 5000;
    Run_LkomGen(rule, 1);
    const std::vector<std::string> opening = Kept();
    ASSERT_EQ(opening.size(), 6u);
    EXPECT_EQ(opening[0], "1*1.350");
    ASSERT_NE(Store_LkomGen_State(v_, rule), nullptr);
    Reset_Generated_Lkoms();
    int marked = 0;
    for (int r = 0; r < rule->n_rows; ++r) marked += rule->rows[r].entry_kind == 1 && rule->rows[r].state != 0;
    EXPECT_EQ(marked, 0);
    Run_LkomGen(rule, 1);
    EXPECT_FALSE(LkomGen_Run_Bounded());
    EXPECT_EQ(Kept(), opening);
}

// ---- how often a run looks up from its states ----

// Q with twelve load cases that act only unfavourably (window 2): 2^12 = 4096 states
// are examined, and only the one with every load case unfavourable gives a collective.
void Long_Run_Model() {
    EINW_DATA* q = F::Action("Q", EINW_KIND_VERAENDERLICH, 1);
    for (int i = 0; i < 12; ++i) F::Case("Q", q, nullptr);
}

// The test's clock: each reading is 1/32 s after the one before (exact in binary), and
// at a chosen reading it queues keys, as a person would press them meanwhile.
int g_readings = 0;
int g_keys_at = 0;
double Test_Clock() {
    if (++g_readings == g_keys_at) {
        platform::Script_Key('x');
        platform::Script_Key(27);
    }
    return g_readings / 32.0;
}
double Frozen_Clock() {
    ++g_readings;
    return 5.0;
}

// What the run shows: the bar put on the screen, the box opened and closed.
int g_shows = 0;
void Count_Show() { ++g_shows; }
void Note_Open(int, int, int, int) { platform::Record_Call("progress open"); }
void Note_Close() { platform::Record_Call("progress close"); }
const LKOMGEN_PROGRESS kCounting{nullptr, nullptr, nullptr, nullptr, Count_Show};
const LKOMGEN_PROGRESS kNoting{Note_Open, nullptr, nullptr, Note_Close, nullptr};

class LkomGen_Pace_Test : public LkomGen_Test {
protected:
    void SetUp() override {
        LkomGen_Test::SetUp();
        g_readings = g_keys_at = g_shows = 0;
        Verification(2, 1);
        Long_Run_Model();
        Prepare(1);
        for (int i = 0; i < Lastauswahl.lastfall.count; ++i) Lastauswahl.lastfall.entries[i].state = 2;
    }
    void TearDown() override {
        Set_LkomGen_Clock(nullptr);
        platform::Reset_Input();
        LkomGen_Test::TearDown();
    }
};

// The clock is read on the first state and then every 256 states: 16 readings for 4096
// states, at 1/32 .. 16/32 s. The run looks up on the first state and whenever 0.1 s
// have passed since it last did: at the readings 1, 5, 9 and 13 (4/32 s apart; 3/32 s
// is less than 0.1 s). Each look-up shows the bar once and processes the window events
// once (the event loop of a person's screen, counted here in its place).
TEST_F(LkomGen_Pace_Test, LooksUpAtABoundedRate) {
    int waits = 0;
    platform::Input_Handlers handlers;
    handlers.wait = [&waits](int) { ++waits; };
    platform::Set_Input_Handlers(handlers);
    platform::Set_Test_Mode(false);
    Set_LkomGen_Clock(Test_Clock);
    Set_LkomGen_Progress(&kCounting);
    Do_Generate_Lkoms();
    platform::Set_Test_Mode(true);
    platform::Set_Input_Handlers({});
    EXPECT_EQ(LkomGen_State.N_GENERATED_LKOMS_EXIST, 1);
    EXPECT_EQ(g_readings, 16);
    EXPECT_EQ(g_shows, 4);
    EXPECT_EQ(waits, 4);
    EXPECT_FALSE(LkomGen_Run_Cancelled());
    // However many states pass while the clock stands still, the run looks up once.
    g_readings = g_shows = 0;
    Set_LkomGen_Clock(Frozen_Clock);
    Do_Generate_Lkoms();
    EXPECT_EQ(g_readings, 16);
    EXPECT_EQ(g_shows, 1);
}

// Keys pressed between two look-ups are seen at the next one: Esc stops the run there,
// the key before it is dropped, and the run says that Esc stopped it.
TEST_F(LkomGen_Pace_Test, EscIsSeenAtTheNextLookUp) {
    g_keys_at = 6;
    Set_LkomGen_Clock(Test_Clock);
    Set_LkomGen_Progress(&kCounting);
    Do_Generate_Lkoms();
    EXPECT_EQ(g_readings, 9);  // the look-up after the keys, at the ninth reading
    EXPECT_EQ(g_shows, 3);
    EXPECT_TRUE(LkomGen_Run_Cancelled());
    EXPECT_EQ(LkomGen_State.N_GENERATED_LKOMS_EXIST, 0);  // the collective comes last
    EXPECT_EQ(hitkey(), -1);
    // The next run is not cancelled by the last one's Esc.
    Do_Generate_Lkoms();
    EXPECT_FALSE(LkomGen_Run_Cancelled());
    EXPECT_EQ(LkomGen_State.N_GENERATED_LKOMS_EXIST, 1);
}

// A run that reaches the bound on its states keeps what it found and says so, once its
// progress is off the screen: the box covers no line of the warning.
TEST_F(LkomGen_Pace_Test, TheBoundsWarningFollowsTheClosedProgress) {
    Lkom_Limits.state_limit = 100;
    Set_LkomGen_Progress(&kNoting);
    platform::Clear_Recorded_Calls();
    Do_Generate_Lkoms();
    std::vector<std::string> order;
    for (const platform::Recorded_Call& c : platform::Recorded_Calls())
        if (c.name == "progress open" || c.name == "progress close" || c.name == "Draw_Message") order.push_back(c.name);
    EXPECT_EQ(order, (std::vector<std::string>{"progress open", "progress close", "Draw_Message"}));
    const auto lines = platform::Recorded_Calls_Of("Fill_Message");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].args, (std::vector<std::string>{std::string("100 untersuchten Zuständen beendet;"_ct)}));
    EXPECT_FALSE(LkomGen_Run_Cancelled());
    // The rule stored from such a run knows that its count may lack collectives; a run
    // within the bound stores it as whole again.
    EXPECT_TRUE(LkomGen_Run_Bounded());
    NCHW_LKOMGEN* rule = Store_LkomGen_State(v_, nullptr);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->states_bounded, 1);
    Lkom_Limits.state_limit = 1 << 22;
    Do_Generate_Lkoms();
    EXPECT_FALSE(LkomGen_Run_Bounded());
    EXPECT_EQ(Store_LkomGen_State(v_, rule), rule);
    EXPECT_EQ(rule->states_bounded, 0);
}

} // namespace
