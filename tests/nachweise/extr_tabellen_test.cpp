// The rows of extremisation rules. Expected factors are read off the built-in factor
// tables by hand: γ by the action's code (1 permanent, 2 variable, 4 restraint, 6 for
// special and earthquake actions), ψ by the category (snow 7, wind 8), 1/1 for actions
// without combination factor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "einw_model_fixture.h"
#include "faktoren_tabellen.h"
#include "nad/nad_parameter_set.h"
#include "platform_record.h"
#include "section_files.h"
#include "sel_fresh.h"
#include "test_support.h"

namespace {

using F = Einw_Model_Fixture;
using nchwtest::Shown_Messages;

struct Row {
    int number;
    double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

std::vector<Row> Rows(const NCHW_EXTR_ROW* rows, int n) {
    std::vector<Row> out;
    for (int i = 0; i < n; ++i)
        out.push_back({rows[i].number, rows[i].psi_dom, rows[i].psi_sub, rows[i].gamma_sup, rows[i].gamma_inf});
    return out;
}

std::string Text(const std::vector<Row>& rows) {
    std::string s;
    char line[128];
    for (const Row& r : rows) {
        std::snprintf(line, sizeof line, "%d: psi %.4g/%.4g gamma %.4g/%.4g\n", r.number, r.psi_dom, r.psi_sub,
                      r.gamma_sup, r.gamma_inf);
        s += line;
    }
    return s;
}

void Free_Rows(NCHW_EXTR_ROW* rows) { Dbg_Free(__FILE__, __LINE__, "TEST", rows); }

// The actions of the tests:
//   1 "Eigengewicht"  kind 1 (permanent), category 11
//   2 "Schnee"        kind 2, category 7 (ψ0 0.5, ψ1 0.2, ψ2 0.0; above 1000 m 0.7/0.5/0.2), fatigue
//   3 "Anprall"       kind 6 (special load, code 99), category 11
//   4 "Erdbeben"      kind 7 (earthquake, code 100), category 11
//   5 "Temperatur"    kind 4 (restraint), category 9 (ψ0 0.6, ψ1 0.5, ψ2 0.0)
//   6 "Wind"          kind 2, category 8 (ψ0 0.6, ψ1 0.2 Eurocode / 0.5 DIN 1055-100, ψ2 0.0)
//   7 "Anprall 2"     kind 6, category 11
// with one load case each (numbers 1..7) and an eighth load case 8 of "Schnee".
class Extr_Test : public SelFresh {
protected:
    void SetUp() override {
        SelFresh::SetUp();
        const struct {
            const char* name;
            int kind, category, fatigue;
        } actions[] = {{"Eigengewicht", 1, 11, 0}, {"Schnee", 2, 7, 1},     {"Anprall", 6, 11, 0},
                       {"Erdbeben", 7, 11, 0},     {"Temperatur", 4, 9, 0}, {"Wind", 2, 8, 0},
                       {"Anprall 2", 6, 11, 0}};
        for (const auto& a : actions) {
            EINW_DATA* e = F::Action(a.name, a.kind, a.category);
            e->fatigue = a.fatigue;
            F::Case(a.name, e, nullptr);
        }
        F::Case("Schnee 2", Einw_Model.einwirkungen.first->next, nullptr);
        Build_Lastauswahl_Tables(0);
        platform::Clear_Recorded_Calls();
    }

    static void Mark_Actions(const std::vector<int>& numbers) {
        for (int i = 0; i < Lastauswahl.einw.count; ++i) Lastauswahl.einw.entries[i].selected = 0;
        for (int n : numbers) Find_Einw_SelEntry(n)->selected = 1;
    }
    static void Mark_Cases(const std::vector<int>& numbers) {
        for (int i = 0; i < Lastauswahl.lastfall.count; ++i) Lastauswahl.lastfall.entries[i].selected = 0;
        for (int n : numbers) Find_Lastfall_SelEntry(n)->selected = 1;
    }

    static NCHW_TYP Typ(int id, int rule, int kind = 1, int comb = 4) {
        NCHW_TYP t{};
        t.id = id;
        t.rule_preset = rule;
        t.kind_preset = kind;
        t.comb_preset = comb;
        t.extr_modes = 1;
        return t;
    }

    // Build_Extr_Table for a verification of the type; the rows, and the count checked
    // against null.
    static std::vector<Row> User(const NCHW_TYP& typ, int rule, int basis, int kind, int comb, int set,
                                 bool* null = nullptr) {
        NCHW_TYP t = typ;
        NCHW_DATA v{};
        v.typ = &t;
        int n = -1;
        NCHW_EXTR_ROW* rows = Build_Extr_Table(&v, &n, rule, basis, kind, comb, set);
        if (null) *null = rows == nullptr;
        if (!rows) {
            EXPECT_EQ(n, 0);
        }
        std::vector<Row> out = Rows(rows, n);
        Free_Rows(rows);
        return out;
    }
};

// One case of the user rule's selection table: the marked actions, the type, the rule
// and the rows by hand.
struct User_Case {
    const char* what;
    int rule, kind, comb, type_id, comb_preset, set, snow;
    std::vector<int> marked;
    std::vector<Row> rows;
};

TEST_F(Extr_Test, UserRuleSelectionTable) {
    // Tables: DIN 1055-100 set 1 1.35/1.0, set 2 1.1/0.9, set 3 1.05/0.95, variable 1.5/0;
    // accidental γ 1/1 (permanent), 1/0 (variable), 1/1 (code 6); fatigue (mued) ψ of
    // snow 0; serviceability γ 1/1 and 1/0.
    const std::vector<User_Case> cases = {
        {"DIN 1055-100 set 1", 1, 1, 1, 500, 4, 0, 0, {1, 2}, {{1, 1, 1, 1.35, 1.0}, {2, 1.0, 0.5, 1.5, 0}}},
        {"DIN 1055-100 set 2", 1, 1, 1, 500, 4, 1, 0, {1, 2}, {{1, 1, 1, 1.1, 0.9}, {2, 1.0, 0.5, 1.5, 0}}},
        {"DIN 1055-100 set 3", 1, 1, 1, 500, 4, 2, 0, {1, 2}, {{1, 1, 1, 1.05, 0.95}, {2, 1.0, 0.5, 1.5, 0}}},
        {"DIN 1055-100 above 1000 m", 1, 1, 1, 500, 4, 0, 1, {2}, {{2, 1.0, 0.7, 1.5, 0}}},
        {"DIN 1055-100 special", 1, 1, 1, 500, 4, 0, 0, {1, 2, 3},
         {{1, 1, 1, 1, 1}, {2, 0.2, 0.0, 1, 0}, {3, 1, 1, 1, 1}}},
        {"DIN 1055-100 special above 1000 m", 1, 1, 1, 500, 4, 0, 1, {2, 3}, {{2, 0.5, 0.2, 1, 0}, {3, 1, 1, 1, 1}}},
        {"DIN 1055-100 earthquake", 1, 1, 1, 500, 4, 0, 0, {2, 4}, {{2, 0.0, 0.0, 1, 0}, {4, 1, 1, 1, 1}}},
        {"DIN 1055-100 type combining rarely: fatigue tables", 1, 1, 1, 500, 1, 0, 0, {1, 2, 5},
         {{1, 1, 1, 1, 1}, {2, 0, 0, 1, 0}, {5, 0.5, 0.5, 1, 1}}},
        {"DIN 1055-100 type 71", 1, 1, 1, 71, 4, 0, 0, {1, 2}, {{1, 1, 1, 1, 1}, {2, 0.2, 0.0, 1, 0}}},
        {"DIN 1055-100 type 124 above 1000 m", 1, 1, 1, 124, 4, 0, 1, {2}, {{2, 0.5, 0.2, 1, 0}}},
        {"DIN 1055-100 type 82", 1, 1, 1, 82, 4, 0, 0, {1, 5}, {{1, 1, 1, 1, 1}, {5, 0, 0, 1, 0}}},
        {"DIN 1055-100 rare", 1, 2, 1, 501, 4, 0, 0, {1, 2}, {{1, 1, 1, 1, 1}, {2, 1.0, 0.5, 1, 0}}},
        {"DIN 1055-100 frequent", 1, 2, 2, 501, 4, 0, 0, {2, 6}, {{2, 0.2, 0.0, 1, 0}, {6, 0.5, 0.0, 1, 0}}},
        {"DIN 1055-100 frequent above 1000 m", 1, 2, 2, 501, 4, 0, 1, {2}, {{2, 0.5, 0.2, 1, 0}}},
        {"DIN 1055-100 quasi-permanent", 1, 2, 4, 501, 4, 0, 0, {2, 5}, {{2, 0, 0, 1, 0}, {5, 0, 0, 1, 0}}},
        {"Eurocode", 2, 1, 1, 500, 4, 0, 0, {1, 2}, {{1, 1, 1, 1.35, 1.0}, {2, 1.0, 0.5, 1.5, 0}}},
        // the snow site changes nothing under Eurocode
        {"Eurocode above 1000 m", 2, 1, 1, 500, 4, 0, 1, {2}, {{2, 1.0, 0.5, 1.5, 0}}},
        {"Eurocode special", 2, 1, 1, 500, 4, 0, 0, {1, 2, 3},
         {{1, 1, 1, 1, 1}, {2, 0.2, 0.0, 1, 0}, {3, 1, 1, 1, 1}}},
        {"Eurocode earthquake", 2, 1, 1, 500, 4, 0, 0, {1, 2, 4},
         {{1, 1, 1, 1, 1}, {2, 0.5, 0.5, 1, 0}, {4, 1, 1, 1, 1}}},
        {"Eurocode type 72: accidental tables", 2, 1, 1, 72, 4, 0, 0, {2, 6}, {{2, 0.2, 0, 1, 0}, {6, 0.2, 0, 1, 0}}},
        // fatigue: serviceability γ, ψ1/ψ2, ψ 1 for the fatigue-relevant snow
        {"Eurocode fatigue", 2, 1, 1, 43, 4, 0, 0, {1, 2, 6},
         {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 0}, {6, 0.2, 0.0, 1, 0}}},
        {"Eurocode rare", 2, 2, 1, 501, 4, 0, 0, {1, 2}, {{1, 1, 1, 1, 1}, {2, 1.0, 0.5, 1, 0}}},
        {"Eurocode frequent", 2, 2, 2, 501, 4, 0, 0, {5, 6}, {{5, 0.5, 0.0, 1, 0}, {6, 0.2, 0.0, 1, 0}}},
        {"Eurocode quasi-permanent", 2, 2, 4, 501, 4, 0, 0, {5}, {{5, 0, 0, 1, 0}}},
        {"DIN 18800", 4, 1, 1, 410, 4, 0, 0, {1, 2, 5}, {{1, 1, 1, 1.35, 1.0}, {2, 1, 0.9, 1.5, 0}, {5, 1, 0.9, 1.5, 0}}},
        {"DIN 18800 any kind", 4, 2, 8, 410, 4, 0, 0, {1}, {{1, 1, 1, 1.35, 1.0}}},
        {"DIN 18800 special", 4, 1, 1, 410, 4, 0, 0, {1, 2, 3},
         {{1, 1, 1, 1, 1}, {2, 0.9, 0.9, 1, 0}, {3, 1, 1, 1, 0}}},
        // characteristic: γ_sup by type (type 1: restraint 0.5714, type 2: variable 0.8)
        {"characteristic type 1", 8, 1, 1, 1, 4, 0, 0, {2, 5}, {{2, 1, 1, 1, 0}, {5, 1, 1, 0.5714, 0}}},
        {"characteristic type 2", 8, 1, 1, 2, 4, 0, 0, {2, 5}, {{2, 1, 1, 0.8, 0}, {5, 1, 1, 1, 0}}},
        {"characteristic other type", 8, 2, 2, 500, 4, 0, 0, {1, 2, 3},
         {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 0}, {3, 1, 1, 1, 0}}},
    };
    for (const User_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Nchw_Globals.snow_above_1000 = c.snow;
        Mark_Actions(c.marked);
        Set_Extr_Silence(1);
        const std::vector<Row> rows = User(Typ(c.type_id, 2, 1, c.comb_preset), c.rule, 0, c.kind, c.comb, c.set);
        EXPECT_EQ(Text(rows), Text(c.rows));
    }
}

// Rules, kinds, combinations and γ sets that select no tables give no rows.
TEST_F(Extr_Test, NoTablesNoRows) {
    Mark_Actions({1, 2});
    const struct {
        int rule, kind, comb, set;
    } cases[] = {{1, 1, 1, 3},  {1, 1, 1, -1}, {1, 3, 1, 0}, {1, 2, 8, 0}, {2, 0, 1, 0},
                 {2, 2, 3, 0},  {3, 1, 1, 0},  {64, 1, 1, 0}, {0, 1, 1, 0}};
    for (const auto& c : cases) {
        bool null = false;
        EXPECT_TRUE(User(Typ(500, 2), c.rule, 0, c.kind, c.comb, c.set, &null).empty()) << c.rule << " " << c.kind;
        EXPECT_TRUE(null);
    }
    // a special action with set 3 shows nothing either
    Mark_Actions({3});
    User(Typ(500, 2), 1, 0, 1, 1, 3);
    EXPECT_TRUE(Shown_Messages().empty());
}

TEST_F(Extr_Test, NothingMarkedGivesNullWithoutMessage) {
    Mark_Actions({});
    bool null = false;
    EXPECT_TRUE(User(Typ(501, 1), 1, 0, 2, 1, 0, &null).empty());
    EXPECT_TRUE(null);
    Set_Extr_Lowland_Mode(1);
    EXPECT_TRUE(User(Typ(501, 1), 1, 0, 2, 1, 0, &null).empty());
    EXPECT_TRUE(Shown_Messages().empty());
}

// On a load-case basis the entries count by their action; keep-all keeps rows of zeros.
TEST_F(Extr_Test, LoadCaseBasis) {
    Mark_Cases({1, 3, 8});
    const std::vector<Row> rows = User(Typ(500, 2), 2, 1, 2, 4, 0);
    // quasi-permanent: load case 1 permanent 1/1, 3 special: γ of code 6 in the
    // serviceability tables 0/0, 8 snow ψ2 0
    EXPECT_EQ(Text(rows), Text({{1, 1, 1, 1, 1}, {3, 1, 1, 0, 0}, {8, 0, 0, 1, 0}}));
    // the special load case counts: M4
    const auto shown = Shown_Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Warnung");
}

// ---- messages ----

struct Message_Case {
    const char* what;
    int rule, kind, comb, type_id;
    std::vector<int> marked;
    const char* title;
    std::vector<std::string> lines;
};

const std::vector<std::string> kM1 = {"Einwirkungen vom Typ \"Sonderlast\" bewirken",
                                      "eine \"außergewöhnliche Bemessungssituation\"!"_ct};
const std::vector<std::string> kM2 = {"Einwirkungen vom Typ \"Erdbeben\" bewirken",
                                      "eine \"Erdbeben-Bemessungssituation\"!"};

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> Warning(const char* third, const char* fourth) {
    return {" ", "------- WARNUNG: -------", third, fourth, "ausgewählt !?!"_ct, "-----------------------------"};
}

TEST_F(Extr_Test, Messages) {
    const std::vector<std::string> m1_18800 = {kM1[0], "eine \"außergewöhnliche Kombination\"!"_ct};
    const std::vector<std::string> m3 = {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis",
                                         "i.d.R. nicht angesetzt!"};
    const std::vector<std::string> m4 = {"Sonder- und Erdbebenlasten werden", "beim Gebrauchstauglichkeitsnachweis",
                                         "i.d.R. nicht angesetzt!"};
    const std::vector<std::string> m5 = {"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis"_ct,
                                         "i.d.R. nicht angesetzt!"};
    const std::vector<Message_Case> cases = {
        {"M1 one special", 1, 1, 1, 500, {3}, "", kM1},
        {"M1 two specials", 1, 1, 1, 500, {3, 7}, "", Plus(kM1, Warning("Es sind mehrere", "Sonderlastfälle"_ct))},
        {"M1 Eurocode block", 2, 1, 1, 500, {3, 7}, "",
         Plus(kM1, Warning("Es sind mehr als eine", "Sonderlasteinwirkung"))},
        {"M1 DIN 18800 wording", 4, 1, 1, 410, {3}, "", m1_18800},
        {"M1 DIN 18800 two", 4, 2, 2, 410, {3, 7}, "", Plus(m1_18800, Warning("Es sind mehrere", "Sonderlastfälle"_ct))},
        {"M2 one earthquake", 1, 1, 1, 500, {4}, "", kM2},
        {"M2 Eurocode", 2, 1, 1, 500, {2, 4}, "", kM2},
        {"special before earthquake", 2, 1, 1, 500, {3, 4}, "", kM1},
        {"M3", 1, 2, 4, 501, {1, 3}, "Warnung", m3},
        {"M4 special", 2, 2, 1, 501, {3}, "Warnung", m4},
        {"M4 earthquake", 2, 2, 2, 501, {4}, "Warnung", m4},
        {"M5", 2, 1, 1, 43, {2, 4}, "Warnung", m5},
    };
    for (const Message_Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Clear_Recorded_Calls();
        Mark_Actions(c.marked);
        User(Typ(c.type_id, 2), c.rule, 0, c.kind, c.comb, 0);
        const auto shown = Shown_Messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, c.title);
        EXPECT_EQ(shown[0].lines, c.lines);
        // silenced: the same rows, no message
        platform::Clear_Recorded_Calls();
        Set_Extr_Silence(1);
        User(Typ(c.type_id, 2), c.rule, 0, c.kind, c.comb, 0);
        EXPECT_TRUE(Shown_Messages().empty());
        Set_Extr_Silence(0);
    }
}

TEST_F(Extr_Test, NoMessageWithoutSpecialOrEarthquake) {
    Mark_Actions({1, 2, 5, 6});
    for (int rule : {1, 2, 4, 8})
        for (int kind : {1, 2})
            for (int comb : {1, 2, 4}) User(Typ(500, 2), rule, 0, kind, comb, 0);
    User(Typ(43, 2), 2, 0, 1, 1, 0);
    EXPECT_TRUE(Shown_Messages().empty());
}

// Lowland mode on an action basis: the accidental tables and the head of M1 whatever
// is marked; serviceability warns always.
TEST_F(Extr_Test, LowlandMode) {
    Set_Extr_Lowland_Mode(1);
    const std::vector<std::string> m1_18800 = {kM1[0], "eine \"außergewöhnliche Kombination\"!"_ct};
    const struct {
        const char* what;
        int rule, kind, comb, type_id, set;
        std::vector<int> marked;
        std::vector<Row> rows;
        const char* title;
        std::vector<std::string> lines;
    } cases[] = {
        {"DIN 1055-100", 1, 1, 1, 500, 1, {1, 2}, {{1, 1, 1, 1, 1}, {2, 0.2, 0.0, 1, 0}}, "", kM1},
        {"DIN 1055-100 two specials: only the head", 1, 1, 1, 500, 0, {3, 7}, {{3, 1, 1, 1, 1}, {7, 1, 1, 1, 1}}, "",
         kM1},
        {"Eurocode", 2, 1, 1, 500, 0, {1, 6}, {{1, 1, 1, 1, 1}, {6, 0.2, 0.0, 1, 0}}, "", kM1},
        {"Eurocode fatigue", 2, 1, 1, 43, 0, {2}, {{2, 1, 1, 1, 0}}, "Warnung",
         {"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis"_ct, "i.d.R. nicht angesetzt!"}},
        {"DIN 18800", 4, 1, 1, 410, 0, {1, 2}, {{1, 1, 1, 1, 1}, {2, 0.9, 0.9, 1, 0}}, "", m1_18800},
        {"DIN 1055-100 serviceability", 1, 2, 1, 501, 0, {2}, {{2, 1.0, 0.5, 1, 0}}, "Warnung",
         {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"}},
        {"Eurocode serviceability", 2, 2, 4, 501, 0, {2}, {{2, 0, 0, 1, 0}}, "Warnung",
         {"Sonder- und Erdbebenlasten werden", "beim Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Clear_Recorded_Calls();
        Mark_Actions(c.marked);
        EXPECT_EQ(Text(User(Typ(c.type_id, 2), c.rule, 0, c.kind, c.comb, c.set)), Text(c.rows));
        const auto shown = Shown_Messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, c.title);
        EXPECT_EQ(shown[0].lines, c.lines);
    }
    // on a load-case basis the mode has no effect
    platform::Clear_Recorded_Calls();
    Mark_Cases({1, 2});
    EXPECT_EQ(Text(User(Typ(500, 2), 2, 1, 1, 1, 0)), Text({{1, 1, 1, 1.35, 1.0}, {2, 1.0, 0.5, 1.5, 0}}));
    EXPECT_TRUE(Shown_Messages().empty());
}

// ---- fire adjustment ----

class Fire_Test : public Extr_Test {
protected:
    void SetUp() override {
        Extr_Test::SetUp();
        NAD_EC1_TABLES* ec1 = NAD_Get_EC1();
        modes_[0] = ec1->psi_mode;
        modes_[1] = ec1->psi_mode_wind;
    }
    void TearDown() override {
        NAD_EC1_TABLES* ec1 = NAD_Get_EC1();
        ec1->psi_mode = modes_[0];
        ec1->psi_mode_wind = modes_[1];
        Extr_Test::TearDown();
    }
    int modes_[2] = {2, 2};
};

// Type 224 under DIN 1055-100 set 1: permanent 1.35/1.0 ψ 1/1, snow ψ 1.0/0.5, wind
// ψ 1.0/0.6 (ψ_X / ψ0); a mode word 2 makes ψ_dom = ψ_sub for its categories.
TEST_F(Fire_Test, ModeWords) {
    const struct {
        int mode, wind;
        double snow_dom, wind_dom;
    } cases[] = {{2, 2, 0.5, 0.6}, {1, 2, 1.0, 0.6}, {2, 1, 0.5, 1.0}, {1, 1, 1.0, 1.0}, {0, 3, 1.0, 1.0}};
    for (const auto& c : cases) {
        NAD_Get_EC1()->psi_mode = c.mode;
        NAD_Get_EC1()->psi_mode_wind = c.wind;
        Mark_Actions({1, 2, 6});
        EXPECT_EQ(Text(User(Typ(224, 2), 1, 0, 1, 1, 0)),
                  Text({{1, 1, 1, 1.35, 1.0}, {2, c.snow_dom, 0.5, 1.5, 0}, {6, c.wind_dom, 0.6, 1.5, 0}}))
            << c.mode << " " << c.wind;
        // the same on a load-case basis, by the load cases' actions
        Mark_Cases({8, 6});
        EXPECT_EQ(Text(User(Typ(224, 2), 1, 1, 1, 1, 0)),
                  Text({{6, c.wind_dom, 0.6, 1.5, 0}, {8, c.snow_dom, 0.5, 1.5, 0}}));
    }
}

TEST_F(Fire_Test, OnlyFireTypesAndVariableActions) {
    NAD_Get_EC1()->psi_mode = 2;
    NAD_Get_EC1()->psi_mode_wind = 2;
    Mark_Actions({2, 5});
    // type 500 is no fire type
    EXPECT_EQ(Text(User(Typ(500, 2), 1, 0, 1, 1, 0)), Text({{2, 1.0, 0.5, 1.5, 0}, {5, 1.0, 0.6, 1.0, 0}}));
    NCHW_EXTR_ROW rows[3] = {{1, 1.0, 0.5, 1, 1}, {5, 1.0, 0.6, 1, 0}, {99, 1.0, 0.5, 1, 0}};
    Adjust_Fire_Psi(0, rows, 3);
    // a permanent action keeps its ψ, restraint takes ψ_sub, an unknown number stays
    EXPECT_EQ(Text(Rows(rows, 3)), Text({{1, 1.0, 0.5, 1, 1}, {5, 0.6, 0.6, 1, 0}, {99, 1.0, 0.5, 1, 0}}));
}

// ---- Fill_Extr_Rows ----

TEST_F(Extr_Test, FillKeepAllAndDropping) {
    // γ_sup 0 and γ_inf 1 for every code; ψ 0 for snow (category 7), 1 elsewhere
    double gs[NCHW_GAMMA_N] = {0, 0, 0, 0, 0, 0};
    double gi[NCHW_GAMMA_N] = {1, 1, 1, 1, 1, 1};
    double psi[NCHW_PSI_N] = {1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1};
    int n = -7;
    Mark_Actions({});
    EXPECT_EQ(Fill_Extr_Rows(0, gi, gs, psi, psi, &n, 1), nullptr);
    EXPECT_EQ(n, -7);  // untouched

    Mark_Actions({1, 2, 6});
    NCHW_EXTR_ROW* rows = Fill_Extr_Rows(0, gi, gs, psi, psi, &n, 1);
    EXPECT_EQ(Text(Rows(rows, n)), Text({{1, 1, 1, 0, 1}, {2, 0, 0, 0, 1}, {6, 1, 1, 0, 1}}));
    Free_Rows(rows);
    // without keep-all an action row needs γ_sup > 0
    rows = Fill_Extr_Rows(0, gi, gs, psi, psi, &n, 0);
    EXPECT_NE(rows, nullptr);
    EXPECT_EQ(n, 0);
    Free_Rows(rows);
    // a load-case row stays with γ_inf > 0, unless it is variable with both ψ 0
    Mark_Cases({1, 2, 6});
    rows = Fill_Extr_Rows(1, gi, gs, psi, psi, &n, 0);
    EXPECT_EQ(Text(Rows(rows, n)), Text({{1, 1, 1, 0, 1}, {6, 1, 1, 0, 1}}));
    Free_Rows(rows);
    // with γ_sup the action rows stay, the snow row still goes
    Mark_Actions({1, 2, 6});
    rows = Fill_Extr_Rows(0, gs, gi, psi, psi, &n, 0);
    EXPECT_EQ(Text(Rows(rows, n)), Text({{1, 1, 1, 1, 0}, {6, 1, 1, 1, 0}}));
    Free_Rows(rows);
}

// Code 0 and a category outside 1..11 give no row, even with keep-all.
TEST_F(Extr_Test, FillSkipsUndefinedKindsAndCategories) {
    Find_Einw_SelEntry(1)->code = 0;
    Find_Einw_SelEntry(2)->category_index = 11;
    Find_Einw_SelEntry(5)->category_index = -1;
    Mark_Actions({1, 2, 5, 6});
    int n = 0;
    NCHW_EXTR_ROW* rows = Fill_Extr_Rows(0, Eurocode_gamma_inf1_norm, Eurocode_gamma_sup1_norm, Eurocode_psi_X,
                                         Eurocode_psi_0, &n, 1);
    EXPECT_EQ(Text(Rows(rows, n)), Text({{6, 1.0, 0.6, 1.5, 0}}));
    Free_Rows(rows);
}

// ---- the automatic rule ----

struct Auto_Out {
    std::vector<Row> rows;
    int rule = -1, basis = -1, kind = -1, comb = -1;
    bool null = false;
};

Auto_Out Auto(NCHW_TYP t) {
    NCHW_DATA v{};
    v.typ = &t;
    Auto_Out out;
    int n = -1;
    NCHW_EXTR_ROW* rows = Build_Auto_Extr_Table(&v, &n, &out.rule, &out.basis, &out.kind, &out.comb);
    out.null = rows == nullptr;
    out.rows = Rows(rows, n);
    Free_Rows(rows);
    return out;
}

TEST_F(Extr_Test, AutomaticRule) {
    // Every action is marked, special and earthquake ones only under rule 8; without
    // keep-all rows of variable actions with both ψ 0 and action rows without γ_sup go.
    const struct {
        const char* what;
        int id, rule, kind, comb, gamma_g_set, snow;
        std::vector<Row> rows;
    } cases[] = {
        {"Eurocode ultimate", 500, 2, 1, 1, 1, 0,
         {{1, 1, 1, 1.35, 1.0}, {2, 1.0, 0.5, 1.5, 0}, {5, 1.0, 0.6, 1.0, 0}, {6, 1.0, 0.6, 1.5, 0}}},
        // quasi-permanent: snow, temperature and wind have ψ2 0
        {"Eurocode quasi-permanent", 501, 2, 2, 4, 1, 0, {{1, 1, 1, 1, 1}}},
        {"Eurocode frequent", 501, 2, 2, 2, 1, 0,
         {{1, 1, 1, 1, 1}, {2, 0.2, 0.0, 1, 0}, {5, 0.5, 0.0, 1, 0}, {6, 0.2, 0.0, 1, 0}}},
        // accidental tables, ψ1/ψ2, then ψ_dom = ψ_sub under the annex's mode words 2
        {"Eurocode fire type 214", 214, 2, 1, 1, 1, 0,
         {{1, 1, 1, 1, 1}, {2, 0.0, 0.0, 1, 0}, {5, 0.0, 0.0, 1, 0}, {6, 0.0, 0.0, 1, 0}}},
        {"DIN 1055-100 set 2 of the settings", 123, 1, 1, 4, 2, 0,
         {{1, 1, 1, 1.1, 0.9}, {2, 1.0, 0.5, 1.5, 0}, {5, 1.0, 0.6, 1.0, 0}, {6, 1.0, 0.6, 1.5, 0}}},
        {"DIN 1055-100 set 3", 123, 1, 1, 4, 3, 1,
         {{1, 1, 1, 1.05, 0.95}, {2, 1.0, 0.7, 1.5, 0}, {5, 1.0, 0.6, 1.0, 0}, {6, 1.0, 0.6, 1.5, 0}}},
        {"DIN 1055-100 any other set value", 123, 1, 1, 4, 7, 0,
         {{1, 1, 1, 1.35, 1.0}, {2, 1.0, 0.5, 1.5, 0}, {5, 1.0, 0.6, 1.0, 0}, {6, 1.0, 0.6, 1.5, 0}}},
        {"DIN 1055-100 type 33 (fatigue tables)", 33, 1, 1, 4, 1, 0, {{1, 1, 1, 1, 1}, {5, 0.5, 0.5, 1, 1}}},
        {"DIN 1055-100 type 71", 71, 1, 1, 4, 1, 0,
         {{1, 1, 1, 1, 1}, {2, 0.2, 0.0, 1, 0}, {5, 0.5, 0.0, 1, 0}, {6, 0.5, 0.0, 1, 0}}},
        {"DIN 1055-100 type 81 above 1000 m", 81, 1, 1, 4, 1, 1, {{1, 1, 1, 1, 1}, {2, 0.2, 0.2, 1, 0}}},
        {"DIN 1055-100 frequent", 501, 1, 2, 2, 1, 0,
         {{1, 1, 1, 1, 1}, {2, 0.2, 0.0, 1, 0}, {5, 0.5, 0.0, 1, 0}, {6, 0.5, 0.0, 1, 0}}},
        {"DIN 18800", 410, 4, 1, 1, 1, 0,
         {{1, 1, 1, 1.35, 1.0}, {2, 1, 0.9, 1.5, 0}, {5, 1, 0.9, 1.5, 0}, {6, 1, 0.9, 1.5, 0}}},
        {"characteristic: also special and earthquake", 1, 8, 1, 1, 1, 0,
         {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 0}, {3, 1, 1, 1, 0}, {4, 1, 1, 1, 0}, {5, 1, 1, 0.5714, 0}, {6, 1, 1, 1, 0},
          {7, 1, 1, 1, 0}}},
        // fatigue: the actions below code 99 with keep-all, ψ 1 for the fatigue-relevant snow
        {"Eurocode fatigue", 43, 2, 1, 1, 1, 0,
         {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 0}, {5, 0.5, 0.0, 1, 0}, {6, 0.2, 0.0, 1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Nchw_Globals.gamma_g_set = c.gamma_g_set;
        Nchw_Globals.snow_above_1000 = c.snow;
        const Auto_Out out = Auto(Typ(c.id, c.rule, c.kind, c.comb));
        EXPECT_EQ(Text(out.rows), Text(c.rows));
        EXPECT_EQ(out.rule, c.rule);
        EXPECT_EQ(out.basis, 0);
        EXPECT_EQ(out.kind, c.kind);
        EXPECT_EQ(out.comb, c.comb);
        // the marks are left as the rule set them
        EXPECT_EQ(Find_Einw_SelEntry(3)->selected, c.rule == 8 ? 1 : 0);
        EXPECT_EQ(Find_Einw_SelEntry(2)->selected, 1);
    }
    EXPECT_TRUE(Shown_Messages().empty());
}

TEST_F(Extr_Test, AutomaticRuleWithoutTables) {
    // no extremisation in the current calculation mode (bit 0)
    NCHW_TYP t = Typ(500, 2);
    t.extr_modes = 2;
    EXPECT_TRUE(Auto(t).null);
    EXPECT_TRUE(Auto(Typ(500, 2, 3)).null);     // kind 3
    EXPECT_TRUE(Auto(Typ(501, 2, 2, 8)).null);  // combination 8
    EXPECT_TRUE(Auto(Typ(501, 1, 2, 3)).null);
    EXPECT_TRUE(Auto(Typ(500, 64)).null);       // no such rule
    Init_Sel_Einw(0);
    EXPECT_TRUE(Auto(Typ(500, 2)).null);        // no actions
}

// ---- the bridge rules ----

// Factors by folder code: ψ = code / 1000 (ψ_dom plus the first option value), γ =
// code / 100; code 130 writes nothing. Only type 331 knows the sets.
void Bridge_Sets(int application, int code, const int* options, double* pd, double* ps, double* gs, double* gi) {
    if (code == 130 || application != 331) return;
    *pd = code / 1000.0 + options[0];
    *ps = code / 1000.0;
    *gs = code / 100.0;
    *gi = 0.0;
}

// Bridge folders: load cases 1, 2 in code 119 (earthquake), 3 in 120 (special), 4 in
// 110, 5 in 130, 6 outside folders.
class Bridge_Test : public SelFresh {
protected:
    void SetUp() override {
        SelFresh::SetUp();
        EINW_DATA* a = F::Action("Verkehr", EINW_KIND_VERAENDERLICH, 4);
        EINW_ORDNER* quake = F::Folder("Erdbeben", a, nullptr, EINW_ORDNER_BRUECKE, 18);
        EINW_ORDNER* special = F::Folder("Anprall", a, nullptr, EINW_ORDNER_BRUECKE, 19);
        EINW_ORDNER* lanes = F::Folder("Spuren", a, nullptr, EINW_ORDNER_BRUECKE, 9);
        EINW_ORDNER* none = F::Folder("ohne", a, nullptr, EINW_ORDNER_BRUECKE, 29);
        F::Case("E1", a, quake);
        F::Case("E2", a, quake);
        F::Case("S", a, special);
        F::Case("Spur", a, lanes);
        F::Case("ohne", a, none);
        F::Case("frei", a, nullptr);
        Build_Lastauswahl_Tables(0);
        Set_Nchw_Anwendung_Faktoren_Fct(Bridge_Sets);
        platform::Clear_Recorded_Calls();
        typ_ = NCHW_TYP{};
        typ_.id = 331;
        typ_.rule_preset = 32;
        typ_.extr_modes = 1;
        v_ = NCHW_DATA{};
        v_.typ = &typ_;
        v_.option_value[0] = 2;
    }
    static void Mark(const std::vector<int>& numbers) {
        for (int i = 0; i < Lastauswahl.lastfall.count; ++i) Lastauswahl.lastfall.entries[i].selected = 0;
        for (int n : numbers) Find_Lastfall_SelEntry(n)->selected = 1;
    }
    NCHW_TYP typ_{};
    NCHW_DATA v_{};
};

TEST_F(Bridge_Test, UserRuleRowsAndSituation) {
    j7test::ScopedEnv app("RMX_APPLICATION_NUMBER", "114");
    const struct {
        std::vector<int> marked;
        std::vector<Row> rows;
        int situation;
        const char* title;
        std::vector<std::string> lines;
    } cases[] = {
        // outside bridge folders: zeros; option value 2 is added to ψ_dom by the test routine
        {{4, 6}, {{4, 2.11, 0.11, 1.1, 0}, {6, 0, 0, 0, 0}}, 0, nullptr, {}},
        {{3, 4},
         {{3, 2.12, 0.12, 1.2, 0}, {4, 2.11, 0.11, 1.1, 0}},
         1,
         "",
         {"Die aktuelle Auswahl bewirkt eine ", "außergewöhnliche Bemessungssituation."_ct}},
        {{1, 5},
         {{1, 2.119, 0.119, 1.19, 0}, {5, 0, 0, 0, 0}},
         2,
         "",
         {"Die aktuelle Auswahl bewirkt eine ", "Bemessungssituation vom Typ \"Erdbeben\"."}},
        {{1, 2, 3},
         {{1, 2.119, 0.119, 1.19, 0}, {2, 2.119, 0.119, 1.19, 0}, {3, 2.12, 0.12, 1.2, 0}},
         1,
         "Warnung",
         {"Die aktuelle Auswahl enthält sowohl Sonderlasten als"_ct,
          "auch Lasten vom Typ \"Erdbeben\". Diese Kombination", "ist von der Norm nicht abgedeckt. Sie wird hier als",
          "außergewöhnliche Bemessungssituation behandelt!"_ct}},
    };
    for (const auto& c : cases) {
        platform::Clear_Recorded_Calls();
        Faktoren_Regelschalter = -1;
        Mark(c.marked);
        Set_Extr_Silence(1);  // does not apply to the bridge messages
        int n = -1;
        NCHW_EXTR_ROW* rows = Build_Extr_Table(&v_, &n, 2, 0, 1, 1, 0);
        EXPECT_EQ(Text(Rows(rows, n)), Text(c.rows));
        Free_Rows(rows);
        EXPECT_EQ(Get_Application_Situation(), c.situation);
        const auto shown = Shown_Messages();
        if (!c.title) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, c.title);
        EXPECT_EQ(shown[0].lines, c.lines);
    }
}

// Other host applications keep the stored situation.
TEST_F(Bridge_Test, SituationOnlyForApplications114And115) {
    j7test::ScopedEnv app("RMX_APPLICATION_NUMBER", "113");
    Faktoren_Regelschalter = -1;
    Mark({3});
    int n = 0;
    Free_Rows(Build_Extr_Table(&v_, &n, 2, 0, 1, 1, 0));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(Faktoren_Regelschalter, -1);
}

// The automatic bridge rule marks every load case, drops special and earthquake ones,
// and keeps rows of bridge folders that have factors.
TEST_F(Bridge_Test, AutomaticRule) {
    Mark({});
    NCHW_TYP t = typ_;
    t.rule_preset = 16;
    NCHW_DATA v = v_;
    v.typ = &t;
    int n = -1, rule = 0, basis = 0, kind = 0, comb = 0;
    NCHW_EXTR_ROW* rows = Build_Auto_Extr_Table(&v, &n, &rule, &basis, &kind, &comb);
    EXPECT_EQ(Text(Rows(rows, n)), Text({{4, 2.11, 0.11, 1.1, 0}}));
    Free_Rows(rows);
    EXPECT_EQ(rule, 16);
    EXPECT_EQ(basis, 1);
    const int marks[] = {0, 0, 0, 1, 1, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Lastauswahl.lastfall.entries[i].selected, marks[i]) << i;
    EXPECT_TRUE(Shown_Messages().empty());
    // only special and earthquake load cases: nothing counts
    Mark({1, 3});
    EXPECT_EQ(Check_Sonder_Erdbeben_Mix(&v, &n, 0), nullptr);
    EXPECT_EQ(n, 0);
}

// Without a registered routine the factors are 0.
TEST_F(Bridge_Test, WithoutRoutineFactorsAreZero) {
    Set_Nchw_Anwendung_Faktoren_Fct(nullptr);
    Mark({4, 6});
    int n = 0;
    NCHW_EXTR_ROW* rows = Check_Sonder_Erdbeben_Mix(&v_, &n, 1);
    EXPECT_EQ(Text(Rows(rows, n)), Text({{4, 0, 0, 0, 0}, {6, 0, 0, 0, 0}}));
    Free_Rows(rows);
    rows = Check_Sonder_Erdbeben_Mix(&v_, &n, 0);
    EXPECT_EQ(n, 0);
    Free_Rows(rows);
}

// ---- comparison ----

TEST_F(Extr_Test, RowsDiffer) {
    const NCHW_EXTR_ROW a[2] = {{1, 1.0, 0.5, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}};
    const NCHW_EXTR_ROW swapped[2] = {a[1], a[0]};
    EXPECT_EQ(Extr_Rows_Differ(a, 2, a, 2), 0);
    const NCHW_EXTR_ROW copy[2] = {a[0], a[1]};
    EXPECT_EQ(Extr_Rows_Differ(a, 2, copy, 2), 0);
    EXPECT_EQ(Extr_Rows_Differ(a, 2, swapped, 2), 1);
    EXPECT_EQ(Extr_Rows_Differ(a, 2, a, 1), 1);
    EXPECT_EQ(Extr_Rows_Differ(nullptr, 0, nullptr, 0), 0);
    for (int field = 0; field < 5; ++field) {
        NCHW_EXTR_ROW b[2] = {a[0], a[1]};
        switch (field) {
        case 0: b[1].number = 3; break;
        case 1: b[1].psi_dom += 1e-12; break;
        case 2: b[1].psi_sub = 0.6; break;
        case 3: b[1].gamma_sup = 1.35; break;
        case 4: b[1].gamma_inf = 1.0; break;
        }
        EXPECT_EQ(Extr_Rows_Differ(a, 2, b, 2), 1) << field;
    }
}

} // namespace
