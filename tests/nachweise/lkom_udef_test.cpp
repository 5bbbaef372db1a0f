// Collective rows filled by the program: the tables by rule, kind and situation, the
// leading action, favourable permanent loads, the characteristic base factor, fatigue,
// imperfections of nonlinear types, the warnings and the note about factors of 0, and
// the tests for special and earthquake loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export_fresh.h"
#include "extr_tabellen.h"
#include "holz_werte.h"
#include "lastauswahl.h"
#include "lkom_udef.h"
#include "platform_record.h"

namespace {

class LkomUdef : public ExportFresh {
protected:
    void SetUp() override {
        ExportFresh::SetUp();
        // Actions (table positions 0..3): G permanent (category 11), Q variable
        // category 1, W variable category 8 (fatigue), S special load; load cases 1..4
        // alike, 5 a second special load case.
        EINW_DATA* g = Action("G", EINW_KIND_STAENDIG, 11, 0);
        EINW_DATA* q = Action("Q", EINW_KIND_VERAENDERLICH, 1, 2);
        EINW_DATA* w = Action("W", EINW_KIND_VERAENDERLICH, 8, 3);
        w->fatigue = 1;
        EINW_DATA* s = Action("S", EINW_KIND_SONDERLAST, 11, 4);
        g->fatigue = q->fatigue = s->fatigue = 0;
        Case("G", g);
        Case("Q", q);
        Case("W", w);
        Case("S", s);
        Case("S2", s);
        Build_Lastauswahl_Tables(0);
        for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
            Lastauswahl.lastfall.entries[i].selected = 0;
            Lastauswahl.lastfall.entries[i].unfavourable = 1;
        }
        type_ = Plain_Type(900);
        type_.kind_allowed = 3;
    }
    // The rows built, with their count in n_.
    NCHW_LKOM_ROW* Built(const NCHW_TYP* type, int* n, int rule, int basis, int kind, int combination, int set) {
        NCHW_LKOM_ROW* rows = Build_Udef_Lkom_Table(type, n, rule, basis, kind, combination, set);
        n_ = *n;
        return rows;
    }
    int n_ = -1;
    static void Mark(std::initializer_list<int> numbers) {
        for (int n : numbers) Find_Lastfall_SelEntry(n)->selected = 1;
    }
    struct Expected {
        int number, marker;
        double psi, gamma;
    };
    void Expect_Rows(NCHW_LKOM_ROW* rows, std::vector<Expected> expected) const {
        const int n = n_;
        ASSERT_EQ(n, static_cast<int>(expected.size()));
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(rows[i].number, expected[static_cast<size_t>(i)].number) << i;
            EXPECT_EQ(rows[i].marker, expected[static_cast<size_t>(i)].marker) << i;
            EXPECT_DOUBLE_EQ(rows[i].psi, expected[static_cast<size_t>(i)].psi) << i;
            EXPECT_DOUBLE_EQ(rows[i].gamma, expected[static_cast<size_t>(i)].gamma) << i;
            EXPECT_DOUBLE_EQ(rows[i].factor, rows[i].psi * rows[i].gamma) << i;
        }
        std::free(rows);
    }
    static std::vector<std::string> Message_Lines() {
        std::vector<std::string> lines;
        for (const auto& c : platform::Recorded_Calls_Of("Fill_Message")) lines.push_back(c.args[0]);
        return lines;
    }
    NCHW_TYP type_{};
};

// Eurocode, ultimate limit state, Q leading (position 1): G 1.35 with ψ 1; Q ψ_X 1.0,
// γ 1.5; W accompanying ψ0 0.6 (category 8), γ 1.5. A favourable G: marker 0, γ_inf 1.0.
TEST_F(LkomUdef, EurocodeWithLeadingAction) {
    Mark({1, 2, 3});
    int n = -1;
    Expect_Rows(Built(&type_, &n, NCHW_RULE_EUROCODE, 1, NCHW_KIND_ULTIMATE, 1, 0),
                {{1, 1, 1.0, 1.35}, {2, 1, 1.0, 1.5}, {3, 1, 0.6, 1.5}});
    Find_Lastfall_SelEntry(1)->unfavourable = 0;
    Expect_Rows(Built(&type_, &n, NCHW_RULE_EUROCODE, 2, NCHW_KIND_ULTIMATE, 1, 0),
                {{1, 0, 1.0, 1.0}, {2, 1, 0.7, 1.5}, {3, 1, 1.0, 1.5}});
    EXPECT_TRUE(platform::Recorded_Calls_Of("Draw_Message").empty());
}

// One special-load case: the accidental tables (γ 1.0, Q ψ1 0.5 leading), the special
// load γ_sup[5] 1.0 with ψ 1, and the warning once; two such cases: the extra block.
TEST_F(LkomUdef, SpecialLoadWarning) {
    Mark({1, 2, 4});
    int n = -1;
    platform::Clear_Recorded_Calls();
    Expect_Rows(Built(&type_, &n, NCHW_RULE_EUROCODE, 1, NCHW_KIND_ULTIMATE, 1, 0),
                {{1, 1, 1.0, 1.0}, {2, 1, 0.5, 1.0}, {4, 1, 1.0, 1.0}});
    const std::vector<std::string> head = {"Einwirkungen vom Typ \"Sonderlast\" bewirken",
                                           "eine \"au\xE1" "ergew\x94hnliche Bemessungssituation\"!"};
    EXPECT_EQ(Message_Lines(), head);
    EXPECT_EQ(platform::Recorded_Calls_Of("Draw_Message").size(), 1u);
    Mark({5});
    platform::Clear_Recorded_Calls();
    std::free(Build_Udef_Lkom_Table(&type_, &n, NCHW_RULE_EUROCODE, 1, NCHW_KIND_ULTIMATE, 1, 0));
    std::vector<std::string> block = head;
    for (const char* line : {" ", "------- WARNUNG: -------", "Es sind mehr als eine", "Sonderlasteinwirkung",
                             "ausgew\x84hlt !?!", "-----------------------------"})
        block.push_back(line);
    EXPECT_EQ(Message_Lines(), block);
    // Silenced builders show nothing.
    Set_Extr_Silence(1);
    platform::Clear_Recorded_Calls();
    std::free(Build_Udef_Lkom_Table(&type_, &n, NCHW_RULE_EUROCODE, 1, NCHW_KIND_ULTIMATE, 1, 0));
    EXPECT_TRUE(Message_Lines().empty());
}

// Characteristic: ψ 1 everywhere, γ x char_factor 2 = 2.0 (γ 1.0 of the old-standard
// table for every kind); type 2's own table has 0.8 for variable actions: 1.6. Fatigue
// (type 43): W's fatigue row takes ψ 1 and factor γ; Q leading keeps ψ1 0.5.
TEST_F(LkomUdef, CharacteristicAndFatigue) {
    Mark({1, 2});
    type_.char_factor = 2.0;
    int n = -1;
    NCHW_LKOM_ROW* rows = Build_Udef_Lkom_Table(&type_, &n, NCHW_RULE_CHARACTERISTIC, 0, NCHW_KIND_ULTIMATE, 1, 0);
    ASSERT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(rows[0].psi, 1.0);
    EXPECT_DOUBLE_EQ(rows[1].psi, 1.0);
    EXPECT_DOUBLE_EQ(rows[0].gamma, 2.0);
    EXPECT_DOUBLE_EQ(rows[1].gamma, 2.0);
    std::free(rows);
    NCHW_TYP two = Plain_Type(2);
    two.char_factor = 2.0;
    rows = Build_Udef_Lkom_Table(&two, &n, NCHW_RULE_CHARACTERISTIC, 0, NCHW_KIND_ULTIMATE, 1, 0);
    ASSERT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(rows[1].gamma, 1.6);
    std::free(rows);
    Mark({3});
    NCHW_TYP fatigue = Plain_Type(43);
    rows = Build_Udef_Lkom_Table(&fatigue, &n, NCHW_RULE_EUROCODE, 1, NCHW_KIND_ULTIMATE, 1, 0);
    ASSERT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(rows[1].psi, 0.5);
    EXPECT_DOUBLE_EQ(rows[2].psi, 1.0);
    EXPECT_DOUBLE_EQ(rows[2].factor, rows[2].gamma);
    std::free(rows);
}

// A rule that selects no tables, a type without collectives in the mode, nothing marked:
// no rows. A factor of 0 (W accompanying in the quasi-permanent combination: ψ2 of
// category 8 is 0) shows the note once and keeps the row.
TEST_F(LkomUdef, NoRowsAndZeroFactors) {
    int n = -1;
    EXPECT_EQ(Build_Udef_Lkom_Table(&type_, &n, NCHW_RULE_EUROCODE, 1, NCHW_KIND_ULTIMATE, 1, 0), nullptr);
    EXPECT_EQ(n, 0);
    Mark({1, 2, 3});
    EXPECT_EQ(Build_Udef_Lkom_Table(&type_, &n, 64, 1, NCHW_KIND_ULTIMATE, 1, 0), nullptr);
    EXPECT_EQ(Build_Udef_Lkom_Table(&type_, &n, NCHW_RULE_DIN1055, 1, NCHW_KIND_ULTIMATE, 1, 5), nullptr);
    EXPECT_EQ(Build_Udef_Lkom_Table(&type_, &n, NCHW_RULE_BRIDGE, 1, NCHW_KIND_ULTIMATE, 1, 0), nullptr);
    NCHW_TYP no_lkom = Plain_Type(901);
    no_lkom.lkom_modes = 2;
    EXPECT_EQ(Build_Udef_Lkom_Table(&no_lkom, &n, NCHW_RULE_EUROCODE, 1, NCHW_KIND_ULTIMATE, 1, 0), nullptr);
    platform::Clear_Recorded_Calls();
    NCHW_LKOM_ROW* rows =
        Build_Udef_Lkom_Table(&type_, &n, NCHW_RULE_EUROCODE, 1, NCHW_KIND_SERVICEABILITY, NCHW_COMB_QUASI_PERMANENT, 0);
    ASSERT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(rows[2].factor, 0.0);  // W: ψ2 of category 8 is 0
    std::free(rows);
    const std::vector<std::string> note = {"Gem\x84\xE1 Anwendung der aktuellen Norm",
                                           "ergeben sich einige Faktoren zu 0!", " ",
                                           "Bitte \x81" "berpr\x81" "fen Sie die entsprechenden Zeilen."};
    EXPECT_EQ(Message_Lines(), note);
    EXPECT_EQ(platform::Recorded_Calls_Of("Draw_Message").size(), 1u);
}

// A nonlinear type adds one row per marked imperfection: −number, ψ = γ = factor 1.
TEST_F(LkomUdef, ImperfectionsOfNonlinearTypes) {
    Einw_Model_Fixture::Imperf("Schief");
    Build_Lastauswahl_Tables(0);
    Mark({1});
    Lastauswahl.imperf.entries[0].selected = 1;
    NCHW_TYP nonlinear = Plain_Type(902, 2);
    int n = -1;
    Expect_Rows(Built(&nonlinear, &n, NCHW_RULE_EUROCODE, 1, NCHW_KIND_ULTIMATE, 1, 0),
                {{1, 1, 1.0, 1.35}, {-1, 1, 1.0, 1.0}});
    Expect_Rows(Built(&type_, &n, NCHW_RULE_EUROCODE, 1, NCHW_KIND_ULTIMATE, 1, 0),
                {{1, 1, 1.0, 1.35}});
}

// Load cases of special-load and earthquake actions in a collective.
TEST_F(LkomUdef, SpecialAndEarthquakeTests) {
    EXPECT_EQ(Lkom_Has_Sonderlast(nullptr), 0);
    NCHW_TYP t = Plain_Type(900);
    NCHW_DATA* v = Verification(1, &t);
    EXPECT_EQ(Lkom_Has_Sonderlast(Collective(v, 1, "leer", {})), 0);
    NCHW_LKOM* k = Collective(v, 2, "K", {{1, 1.0, 1.0}, {-4, 1.0, 1.0}, {99, 1.0, 1.0}});
    EXPECT_EQ(Lkom_Has_Sonderlast(k), 0);
    EXPECT_EQ(Lkom_Has_Sonderlast(Collective(v, 3, "S", {{1, 1.0, 1.0}, {5, 1.0, 1.0}})), 1);
    EXPECT_EQ(Lkom_Has_Erdbeben(Collective(v, 4, "S", {{5, 1.0, 1.0}})), 0);
}

} // namespace
