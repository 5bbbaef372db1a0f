// Bringing verifications up to date: nothing without load cases, the automatic rules in
// their order and numbering before the user's rules, the lowland factors, standard rules
// recomputed, generation rules always a change, objects filtered by the host's tables,
// and the switch of the current rule back to a standard rule.
#include <gtest/gtest.h>

#include <string>

#include "export_fresh.h"
#include "lastauswahl.h"
#include "lkomgen.h"
#include "lkomgen_state.h"
#include "mouse_keys.h"
#include "nchw_globals.h"
#include "nchw_verwaltung.h"
#include "platform_record.h"

namespace {

class NchwUpdate : public ExportFresh {
protected:
    void SetUp() override {
        ExportFresh::SetUp();
        Nchw_Globals.settings_word |= NCHW_SETTINGS_EUROCODE;
    }
    // G (permanent, category 11: ψ 1) and Q (variable, category 1).
    static void Model_G_Q() {
        Case("Eigengewicht", Action("G", EINW_KIND_STAENDIG, 11, 0));
        Case("Nutzlast", Action("Q", EINW_KIND_VERAENDERLICH, 1, 2));
    }
    static void Expect_Row(const NCHW_EXTR_ROW& r, const NCHW_EXTR_ROW& e) {
        EXPECT_EQ(r.number, e.number);
        EXPECT_DOUBLE_EQ(r.psi_dom, e.psi_dom) << r.number;
        EXPECT_DOUBLE_EQ(r.psi_sub, e.psi_sub) << r.number;
        EXPECT_DOUBLE_EQ(r.gamma_sup, e.gamma_sup) << r.number;
        EXPECT_DOUBLE_EQ(r.gamma_inf, e.gamma_inf) << r.number;
    }
};

// Eurocode rows (built-in tables): G γ 1.35 / 1.0 with ψ 1; Q γ 1.5 / 0 with ψ_X 1.0
// leading and ψ0 0.7 accompanying.
const NCHW_EXTR_ROW kRowG = {1, 1.0, 1.0, 1.35, 1.0};
const NCHW_EXTR_ROW kRowQ = {2, 1.0, 0.7, 1.5, 0.0};

TEST_F(NchwUpdate, NothingWithoutLoadCases) {
    Action("G", EINW_KIND_STAENDIG, 11, 0);
    Build_Lastauswahl_Tables(0);
    Nchw_Globals.auto_extr = 1;
    NCHW_DATA* v = Verification(1, 500);
    NCHW_EXTR* e = Rule(v, 1, "alt", 0, {{1, 9.0, 9.0, 9.0, 9.0}});
    e->standard = 1;
    EXPECT_EQ(Update_All_Nachweise(), 0);
    EXPECT_EQ(Nachweise_Aktualisieren(), 0);
    ASSERT_EQ(v->extr_first, e);
    EXPECT_EQ(v->n_extr, 1);
    EXPECT_DOUBLE_EQ(e->rows[0].psi_dom, 9.0);
}

// auto_extr 1 without special or earthquake actions: exactly "automatisch (suv Bs)",
// number 1, in front of the user rule, which becomes 2; the old standard rule is gone.
TEST_F(NchwUpdate, PersistentAutomaticRuleBeforeTheUserRules) {
    Model_G_Q();
    Build_Lastauswahl_Tables(0);
    Nchw_Globals.auto_extr = 1;
    NCHW_DATA* v = Verification(1, 500);
    NCHW_EXTR* old = Rule(v, 1, "alt", 0, {{1, 9.0, 9.0, 9.0, 9.0}});
    old->standard = 1;
    NCHW_EXTR* user = Rule(v, 2, "eigene", 0, {{2, 1.0, 1.0, 1.0, 1.0}});
    Update_All_Nachweise();
    ASSERT_EQ(v->n_extr, 2);
    const NCHW_EXTR* a = v->extr_first;
    EXPECT_EQ(std::string(a->name), Pad("automatisch (suv Bs)", 30));
    EXPECT_EQ(a->number, 1);
    EXPECT_EQ(a->standard, 1);
    EXPECT_EQ(a->situation, 1);
    EXPECT_EQ(a->rule, NCHW_RULE_EUROCODE);
    EXPECT_EQ(a->rule_default, NCHW_RULE_EUROCODE);
    EXPECT_EQ(a->basis, 0);
    EXPECT_EQ(a->kind, NCHW_KIND_ULTIMATE);
    EXPECT_EQ(a->combination, 0);
    ASSERT_EQ(a->n_rows, 2);
    Expect_Row(a->rows[0], kRowG);
    Expect_Row(a->rows[1], kRowQ);
    EXPECT_EQ(a->next, user);
    EXPECT_EQ(user->number, 2);
    EXPECT_EQ(v->extr_last, user);
}

// All four situations: suv Bs, ag Bs, NdT, Erdbeben in this order, numbered 1 to 4, then
// the user's rule as 5. The lowland rule gives snow (category 7) γ 2.3 / 0 and ψ 1 / 1;
// the persistent rule leaves special and earthquake actions out and takes snow with
// ψ_X 1.0 and ψ0 0.5.
TEST_F(NchwUpdate, AllAutomaticRulesInTheirOrder) {
    Model_G_Q();
    Case("Schnee", Action("S", EINW_KIND_VERAENDERLICH, 7, 3));
    Case("Anprall", Action("A", EINW_KIND_SONDERLAST, 11, 4));
    Case("Erdbeben", Action("E", EINW_KIND_ERDBEBEN, 11, 4));
    Build_Lastauswahl_Tables(0);
    Nchw_Globals.auto_extr = 15;
    NCHW_DATA* v = Verification(1, 500);
    Rule(v, 7, "eigene", 0, {{2, 1.0, 1.0, 1.0, 1.0}});
    EXPECT_EQ(Update_All_Nachweise(), 0);
    const char* names[5] = {"automatisch (suv Bs)", "automatisch (ag Bs)", "automatisch (NdT)",
                            "automatisch (Erdbeben)", "eigene"};
    const int situations[5] = {1, 2, 4, 8, 0};
    const int rows[5] = {3, 4, 3, 4, 1};
    ASSERT_EQ(v->n_extr, 5);
    int i = 0;
    for (const NCHW_EXTR* e = v->extr_first; e; e = e->next, ++i) {
        ASSERT_LT(i, 5);
        EXPECT_EQ(std::string(e->name), Pad(names[i], 30));
        EXPECT_EQ(e->number, i + 1);
        EXPECT_EQ(e->situation, situations[i]);
        EXPECT_EQ(e->n_rows, rows[i]) << names[i];
    }
    const NCHW_EXTR* suv = v->extr_first;
    Expect_Row(suv->rows[2], {3, 1.0, 0.5, 1.5, 0.0});
    const NCHW_EXTR* ndt = suv->next->next;
    Expect_Row(ndt->rows[2], {3, 1.0, 1.0, 2.3, 0.0});
    // The other lowland rows are those of the accidental tables: Q ψ1 0.5 / ψ2 0.3, γ 1 / 0.
    Expect_Row(ndt->rows[1], {2, 0.5, 0.3, 1.0, 0.0});
}

// Lowland without snow, accidental without special loads, earthquake without
// earthquake actions: no rule.
TEST_F(NchwUpdate, SituationsWithoutTheirActionsGiveNoRule) {
    Model_G_Q();
    Case("Wind", Action("W", EINW_KIND_VERAENDERLICH, 8, 3));
    Build_Lastauswahl_Tables(0);
    Nchw_Globals.auto_extr = 14;
    NCHW_DATA* v = Verification(1, 500);
    Update_All_Nachweise();
    EXPECT_EQ(v->n_extr, 0);
    EXPECT_EQ(v->extr_first, nullptr);
}

// Without Eurocode mode the standard rule is recomputed: a change once, then none; the
// user rule is left alone. A generation rule always reports a change and stores what
// it yields.
TEST_F(NchwUpdate, StandardRulesAndGenerationRules) {
    Model_G_Q();
    Build_Lastauswahl_Tables(0);
    Nchw_Globals.settings_word &= ~NCHW_SETTINGS_EUROCODE;
    NCHW_DATA* v = Verification(1, 500);
    NCHW_EXTR* standard = Rule(v, 1, "Standardkombination", 0, {{1, 9.0, 9.0, 9.0, 9.0}});
    standard->standard = 1;
    standard->rule = standard->rule_default = NCHW_RULE_DIN1055;
    NCHW_EXTR* user = Rule(v, 2, "eigene", 0, {{1, 9.0, 9.0, 9.0, 9.0}});
    EXPECT_EQ(Update_All_Nachweise(), 1);
    ASSERT_EQ(standard->n_rows, 2);
    Expect_Row(standard->rows[0], kRowG);
    Expect_Row(standard->rows[1], kRowQ);
    EXPECT_EQ(standard->rule, NCHW_RULE_EUROCODE);
    EXPECT_EQ(standard->rule_default, NCHW_RULE_EUROCODE);
    EXPECT_DOUBLE_EQ(user->rows[0].psi_dom, 9.0);
    EXPECT_EQ(Update_All_Nachweise(), 0);

    // The probe's sample rule yields four collectives (no action marked as leading, so
    // G and Q lead in turn); the rule takes the marks as a fresh build leaves them.
    for (int i = 0; i < Lastauswahl.einw.count; ++i) Lastauswahl.einw.entries[i].selected = 0;
    NCHW_LKOMGEN* g = New_Standard_LkomGen(v);
    ASSERT_NE(g, nullptr);
    g->n_generated = 0;
    EXPECT_EQ(Update_All_Nachweise(), 1);
    EXPECT_EQ(g->n_generated, 4);
    EXPECT_EQ(Lkom_Holding.n_lkom, 0);
    EXPECT_EQ(Update_All_Nachweise(), 1);
}

// Esc in the progress box stops the generation of every rule still to come: the rule
// whose run it stopped and those after it keep their rows and their count as they were
// (what a cancelled opening or save keeps); the next update generates them all.
TEST_F(NchwUpdate, EscLeavesEveryRuleAsItWas) {
    Model_G_Q();
    Build_Lastauswahl_Tables(0);
    NCHW_DATA* v = Verification(1, 500);
    for (int i = 0; i < Lastauswahl.einw.count; ++i) Lastauswahl.einw.entries[i].selected = 0;
    NCHW_LKOMGEN* first = New_Standard_LkomGen(v);
    NCHW_LKOMGEN* second = New_Standard_LkomGen(v);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->n_generated = 77;
    second->n_generated = -3001;
    ASSERT_GT(first->n_rows, 2);
    ASSERT_EQ(first->rows[2].entry_kind, 2);
    ASSERT_EQ(first->rows[2].number, 1);
    first->rows[2].state = 2;  // G's load case acts only unfavourably, as stored
    NCHW_LKOMGEN_ROW* rows = first->rows;
    platform::Script_Key(27);
    Update_All_Nachweise();
    EXPECT_TRUE(LkomGen_Run_Cancelled());
    EXPECT_EQ(first->n_generated, 77);
    EXPECT_EQ(first->rows, rows);
    EXPECT_EQ(first->rows[2].state, 2);
    EXPECT_EQ(second->n_generated, -3001);
    EXPECT_EQ(Lkom_Holding.n_lkom, 0);
    EXPECT_EQ(hitkey(), -1);
    Update_All_Nachweise();
    EXPECT_FALSE(LkomGen_Run_Cancelled());
    // G at 1.35 alone, with Q accompanying (1.5 x 0.7) and with Q leading (1.5).
    EXPECT_EQ(first->n_generated, 3);
    EXPECT_EQ(second->n_generated, 4);
}

// The views of an open manager: the tree is cleared and rebuilt around the update, an
// open rule sheet is closed when automatic rules are made.
int calls_clear = 0, calls_rebuild = 0, calls_close = 0, calls_redraw = 0, calls_refill = 0, calls_user = 0;
void Clear() { ++calls_clear; }
void Rebuild() { ++calls_rebuild; }
void Close() { ++calls_close; }
void Redraw() { ++calls_redraw; }
void Refill(const NCHW_EXTR*) { ++calls_refill; }
void User(int) { ++calls_user; }
const NCHW_VIEW_HOOKS kViews = {Clear, Rebuild, Close, Redraw, Refill, User};

TEST_F(NchwUpdate, ViewsOfAnOpenManager) {
    calls_clear = calls_rebuild = calls_close = calls_redraw = calls_refill = calls_user = 0;
    Model_G_Q();
    Build_Lastauswahl_Tables(0);
    Nchw_Globals.auto_extr = 1;
    NCHW_DATA* v = Verification(1, 500);
    Nchw_Current.extr = Rule(v, 1, "eigene", 0, {{1, 1.0, 1.0, 1.0, 1.0}});
    Set_Nchw_View_Hooks(&kViews);
    Refresh_Extr_Table();
    EXPECT_EQ(calls_redraw, 1);
    Update_All_Nachweise();
    EXPECT_EQ(calls_clear, 1);
    EXPECT_EQ(calls_rebuild, 1);
    EXPECT_EQ(calls_close, 1);
    EXPECT_EQ(Nchw_Current.extr, nullptr);
    Refresh_Extr_Table();
    EXPECT_EQ(calls_redraw, 1);
}

class ExtrStandard : public NchwUpdate {
protected:
    void SetUp() override {
        NchwUpdate::SetUp();
        Nchw_Globals.settings_word &= ~NCHW_SETTINGS_EUROCODE;
        Model_G_Q();
        Build_Lastauswahl_Tables(0);
        v_ = Verification(1, 500);
    }
    NCHW_DATA* v_ = nullptr;
};

// Rows equal to the standard rows: standard without a question.
TEST_F(ExtrStandard, EqualRowsWithoutAsking) {
    NCHW_EXTR* e = Rule(v_, 1, "eigene", 0, {kRowG, kRowQ});
    e->standard = 2;
    Nchw_Current.extr = e;
    Set_Extr_Standard(1);
    EXPECT_EQ(e->standard, 1);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
    Set_Extr_Standard(1);  // already standard: nothing
    Set_Extr_Standard(2);
    EXPECT_EQ(e->standard, 2);
    Nchw_Current.extr = nullptr;
    Set_Extr_Standard(1);
    EXPECT_EQ(e->standard, 2);
}

// Different rows: the question; yes takes the standard rows and the builder's pairs,
// no makes the rule user-defined again with its rows.
TEST_F(ExtrStandard, DifferentRowsAsk) {
    for (int yes : {1, 0}) {
        NCHW_EXTR* e = Rule(v_, 1, "eigene", 1, {{1, 2.0, 2.0, 2.0, 2.0}}, NCHW_RULE_DIN1055);
        e->kind = e->kind_default = NCHW_KIND_SERVICEABILITY;
        e->combination = e->combination_default = 4;
        e->gamma_set = e->gamma_set_default = 2;
        Nchw_Current.extr = e;
        platform::Clear_Recorded_Calls();
        platform::Script_Answer("Answer_is_Yes", yes);
        Set_Extr_Standard(1);
        const auto lines = platform::Recorded_Calls_Of("Fill_Message");
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].args[0], "Soll der Tabelleninhalt auf");
        EXPECT_EQ(lines[1].args[0], "\"Standard\"");
        EXPECT_EQ(lines[2].args[0], "zur\x81""ckgesetzt werden?");
        if (yes) {
            EXPECT_EQ(e->standard, 1);
            ASSERT_EQ(e->n_rows, 2);
            Expect_Row(e->rows[0], kRowG);
            Expect_Row(e->rows[1], kRowQ);
            EXPECT_EQ(e->rule, NCHW_RULE_EUROCODE);
            EXPECT_EQ(e->rule_default, NCHW_RULE_EUROCODE);
            EXPECT_EQ(e->basis, 0);
            EXPECT_EQ(e->kind, NCHW_KIND_ULTIMATE);
            EXPECT_EQ(e->combination_default, 1);
            EXPECT_EQ(e->gamma_set, 0);
            EXPECT_EQ(e->gamma_set_default, 0);
        } else {
            EXPECT_EQ(e->standard, 2);
            ASSERT_EQ(e->n_rows, 1);
            EXPECT_DOUBLE_EQ(e->rows[0].psi_dom, 2.0);
            EXPECT_EQ(e->rule, NCHW_RULE_DIN1055);
            EXPECT_EQ(e->gamma_set, 2);
        }
    }
}

// The host's object tables: ids outside 0..8 are ignored, a full table takes nothing
// more, texts are cut to 30 characters, the filter keeps table order and each number
// once, and a selection of nothing is no list.
TEST_F(NchwUpdate, ObjectTables) {
    Init_Nchw_Object_Table(9, 5);
    Add_Nchw_Object(9, 1, "x");
    EXPECT_EQ(Find_Nchw_Object(1, 9), 0);
    EXPECT_EQ(Nchw_Object_Count(-1), 0);
    Add_Nchw_Object(3, 1, "ohne Tabelle");
    EXPECT_EQ(Nchw_Object_Count(3), 0);
    Init_Nchw_Object_Table(3, 3);
    Add_Nchw_Object(3, 7, "  Stütze ");
    Add_Nchw_Object(3, 5, "Ein sehr langer Name für ein Bauteil");
    Add_Nchw_Object(3, 9, "Riegel");
    Add_Nchw_Object(3, 11, "zu viel");
    ASSERT_EQ(Nchw_Object_Count(3), 3);
    EXPECT_STREQ(Nchw_Object_Tables[3].entries[0].text, "7: Stütze");
    EXPECT_STREQ(Nchw_Object_Tables[3].entries[1].text, "5: Ein sehr langer Name für e");
    EXPECT_EQ(Find_Nchw_Object(9, 3), 1);
    EXPECT_EQ(Find_Nchw_Object(11, 3), 0);
    EXPECT_GT(Nchw_Object_Tables[3].text_width, 0);

    int* list = static_cast<int*>(std::malloc(5 * sizeof(int)));
    const int numbers[5] = {4, 9, 42, 7, 9};
    std::memcpy(list, numbers, sizeof numbers);
    int* kept = Set_Nchw_Object_Selection(list, 3);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(cur_object_table, 3);
    EXPECT_EQ(kept[0], 2);
    EXPECT_EQ(kept[1], 7);
    EXPECT_EQ(kept[2], 9);
    std::free(kept);
    int* gone = static_cast<int*>(std::malloc(2 * sizeof(int)));
    gone[0] = 1;
    gone[1] = 42;
    EXPECT_EQ(Set_Nchw_Object_Selection(gone, 3), nullptr);
    EXPECT_EQ(Set_Nchw_Object_Selection(nullptr, 3), nullptr);
    int* outside = static_cast<int*>(std::malloc(2 * sizeof(int)));
    outside[0] = 1;
    outside[1] = 7;
    EXPECT_EQ(Set_Nchw_Object_Selection(outside, 12), nullptr);
    EXPECT_EQ(cur_object_table, 3);
}

} // namespace
