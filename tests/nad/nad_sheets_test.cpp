// The edit sheets of the parameter parts, built into a scrollable view area in the
// recording test mode and read back from the area's element list: which rows appear for
// an application, where they stand, and that building a sheet leaves its part alone.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core_charset.h"
#include "nad/nad_ec0_sheet.h"
#include "nad/nad_ec2_sheet.h"
#include "nad/nad_ec3_sheet.h"
#include "nad/nad_ec5_sheet.h"
#include "nad/nad_ec6_sheet.h"
#include "nad/nad_ec9_sheet.h"
#include "nad/nad_parameter_set.h"
#include "nad_store_state.h"
#include "platform_record.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

std::vector<SVA_ELEMENT*> Elements_Of(int area) {
    std::vector<SVA_ELEMENT*> out;
    for (SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next) out.push_back(e);
    return out;
}

// A sheet with one area, the store as the test found it, and helpers that look up the
// elements by their core text.
class NadSheet : public ::testing::Test {
protected:
    void SetUp() override {
        propsheet::Reset_View_Areas();
        platform::Reset_Window_Library();
        Define_Prop_Sheet(0, 0, 800, 600, 1, 0, "Test", 10, 1);
        area = Create_Scrollable_View_Area(10, 40, 600, 560, 1, 1);
        ASSERT_EQ(area, 0);
    }
    void TearDown() override {
        Free_All_Scrollable_View_Areas();
        Undefine_Prop_Sheet();
    }
    // The first text element (kind 1) with exactly that text.
    const SVA_ELEMENT* Text(const char* core) const {
        for (SVA_ELEMENT* e : Elements_Of(area))
            if (e->kind == SVA_TEXT && e->text && std::strcmp(e->text, core) == 0) return e;
        return nullptr;
    }
    bool Text_At(const char* core, int y) const {
        for (SVA_ELEMENT* e : Elements_Of(area))
            if (e->kind == SVA_TEXT && e->text && std::strcmp(e->text, core) == 0 && e->y1 == y) return true;
        return false;
    }
    // A group or block title: a check button whose state is the fold flag.
    const SVA_ELEMENT* Title(const char* core) const {
        for (SVA_ELEMENT* e : Elements_Of(area))
            if (e->kind == SVA_CHECK_BUTTON && e->text && std::strcmp(e->text, core) == 0) return e;
        return nullptr;
    }
    std::optional<int> Y(const char* core) const {
        const SVA_ELEMENT* e = Text(core);
        return e ? std::optional<int>(e->y1) : std::nullopt;
    }
    // Elements of one kind bound to the value (a field's number, a toggle's variable).
    std::vector<const SVA_ELEMENT*> Bound(int kind, const void* value) const {
        std::vector<const SVA_ELEMENT*> out;
        for (SVA_ELEMENT* e : Elements_Of(area)) {
            const void* bound = kind == SVA_FLOAT_FIELD ? static_cast<const void*>(e->number) : e->value;
            if (e->kind == kind && bound == value) out.push_back(e);
        }
        return out;
    }
    int Count(int kind) const {
        int n = 0;
        for (SVA_ELEMENT* e : Elements_Of(area)) n += e->kind == kind;
        return n;
    }
    int area = -1;
    j7test::NadStoreState store;
};

// ---- EC9: every y is fixed ----

TEST_F(NadSheet, Ec9RowsAndTheirLinesFollowTheRelevanceFlags) {
    struct Case {
        const char* rule;   // rule string of part 9, null: no application (every group)
        int y_6_2;          // the line of "6.2": 36 below the last factor row, 83 without 6.1.3(1)
        bool gamma_m2;
        bool connections;   // 8.1.1(2): positions 0 and 2
        int fields;
    };
    const Case cases[] = {
        {nullptr, 184, true, true, 3 + 1 + 6}, // factor rows 112, 130, 148; 148 + 36
        {"101", 166, false, true, 2 + 1 + 6},  // rows 112, 130; 130 + 36
        {"110", 184, true, false, 3 + 1},
        {"011", 83, false, false, 1},          // position 0 clear: C only, also with position 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule ? c.rule : "(none)");
        j7test::NadStoreState guard;
        if (c.rule) j7test::Select_Application(900, true, {{9, c.rule}});
        NAD_EC9_PARAMS p{};
        Init_NAD_EC9_Parameter(&p);
        EXPECT_EQ(Edit_NAD_EC9_Parameter(area, &p, 1), 1);
        EXPECT_EQ(Y("Kapitel"), 30);
        EXPECT_EQ(Y("6.1.3"), 60);
        EXPECT_EQ(Y("6.2"), c.y_6_2);
        EXPECT_EQ(Y("(5)"), c.y_6_2 + 23);
        EXPECT_EQ(Y("M2").has_value(), c.gamma_m2);
        if (c.gamma_m2) {
            EXPECT_EQ(Y("M2"), 148 + 2); // the label stands two pixels below its row
        }
        EXPECT_EQ(Y("8"), c.connections ? std::optional<int>(c.y_6_2 + 41) : std::nullopt);
        if (c.connections) {
            EXPECT_EQ(Y("Mp,ser"), c.y_6_2 + 206 + 2);
        }
        EXPECT_EQ(Count(SVA_FLOAT_FIELD), c.fields);
        ASSERT_EQ(Bound(SVA_FLOAT_FIELD, &p.C).size(), 1u);
        EXPECT_EQ(Bound(SVA_FLOAT_FIELD, &p.C)[0]->x1, 136);
    }
}

// ---- EC6 ----

TEST_F(NadSheet, Ec6ShowsTheAccidentalAndSeismicRowsForTheMasonryApplications) {
    for (const int application : {100, 94, 150}) {
        SCOPED_TRACE(application);
        j7test::NadStoreState guard;
        j7test::Select_Application(application, false);
        NAD_EC6_PARAMS p{};
        Init_NAD_EC6_Parameter(&p);
        Edit_NAD_EC6_Parameter(area, &p, 1);
        const bool masonry = application != 150;
        EXPECT_EQ(Bound(SVA_FLOAT_FIELD, &p.gamma_M_acc).size(), masonry ? 1u : 0u);
        EXPECT_EQ(Bound(SVA_FLOAT_FIELD, &p.gamma_M_eq).size(), masonry ? 1u : 0u);
        ASSERT_EQ(Bound(SVA_FLOAT_FIELD, &p.gamma_M_ser).size(), 1u);
        // 2.4.3 at 80, (1) at 103, the situations 18 apart from 121, 2.4.4 seven below
        EXPECT_EQ(Y("2.4.3"), 80);
        EXPECT_EQ(Bound(SVA_FLOAT_FIELD, &p.gamma_M)[0]->y1, 121);
        EXPECT_EQ(Y("2.4.4"), masonry ? 121 + 3 * 18 + 7 : 121 + 18 + 7);
        EXPECT_EQ(Bound(SVA_FLOAT_FIELD, &p.gamma_M)[0]->x1, 106);
    }
}

// ---- EC2 ----

TEST_F(NadSheet, Ec2UnlistedApplicationShowsTheBuildingBlockWithThePersistentSituationOnly) {
    j7test::Select_Application(999, false);
    NAD_EC2_PARAMS p{};
    Init_NAD_EC2_Parameter(&p);
    Edit_NAD_EC2_Parameter(area, &p, 1);
    EXPECT_TRUE(Title("EN 1992-1-1 (Eurocode 2, Hochbau)"));
    EXPECT_FALSE(Title("EN 1992-1-2 (Eurocode 2, Brandfall)"));
    EXPECT_FALSE(Title("EN 1992-2 (Eurocode 2, Betonbrücken)"_ct));
    // Column heads at 50, the first group at 80: 2.4.2.4 (23), (1) (24), one situation (18),
    // a spacer (7), (2) (24) and another spacer, then 3.1.6.
    EXPECT_EQ(Y("Kapitel"), 50);
    EXPECT_EQ(Y("2.4.2.4"), 80);
    EXPECT_EQ(Y("(1)"), 103);
    EXPECT_EQ(Y("ständig und vorübergehend"_ct), 127);
    EXPECT_FALSE(Text("Ermüdung"_ct));
    EXPECT_EQ(Y("(2)"), 152);
    EXPECT_EQ(Y("3.1.6"), 183);
    EXPECT_EQ(Y("(1)P"), 206);
    EXPECT_FALSE(Text("(2)P"));
    ASSERT_EQ(Bound(SVA_FLOAT_FIELD, &p.alpha_cc).size(), 1u);
    EXPECT_EQ(Bound(SVA_FLOAT_FIELD, &p.alpha_cc)[0]->y1, 206);
    // α as the character table has it, so the editor shows α (the byte 0xE0 was drawn "Ó")
    EXPECT_TRUE(Text("α"_ct));
    EXPECT_FALSE(Text("\xE0"));
}

TEST_F(NadSheet, Ec2BridgeApplicationDropsTheBuildingOnlyRowsAndTheBridgeBlockFollows) {
    j7test::Select_Application(114, false);
    NAD_EC2_PARAMS p{};
    Init_NAD_EC2_Parameter(&p);
    Edit_NAD_EC2_Parameter(area, &p, 1);
    for (const char* shown : {"Ermüdung"_ct, "Erdbeben", "außergewöhnlich"_ct, "(6)", "6.3.2(4)", "6.8.4", "7.3.4",
                              "9.2.1.1", "9.2.2", "(101)P", "(102)P", "(101)", "(103)"})
        EXPECT_TRUE(Text(shown)) << shown;
    for (const char* hidden : {"(2)P", "11.3.5"}) EXPECT_FALSE(Text(hidden)) << hidden;
    EXPECT_FALSE(Title("EN 1992-1-2 (Eurocode 2, Brandfall)"));
    EXPECT_TRUE(Bound(SVA_FLOAT_FIELD, &p.alpha_cc).empty());
    EXPECT_EQ(Bound(SVA_FLOAT_FIELD, &p.alpha_cc_bridge).size(), 1u);
    // 6.2.2 appears in both blocks, its row (1) in neither; 6.2.3 only in the bridge block
    EXPECT_FALSE(Bound(SVA_FLOAT_FIELD, &p.c_rd_c).size());
    EXPECT_EQ(Bound(SVA_FLOAT_FIELD, &p.c_rd_c_bridge).size(), 1u);
    EXPECT_FALSE(Bound(SVA_FLOAT_FIELD, &p.cot_theta_min).size());
    // The bridge block's title follows the building block's last row directly: 30 below it.
    // (the building block's last row is the switch row of ρ_w,min, 50 high; its first
    // toggle stands on its line)
    int bridge_title = 0;
    for (SVA_ELEMENT* e : Elements_Of(area))
        if (e->kind == SVA_CHECK_BUTTON && e->text && std::string(e->text) == "EN 1992-2 (Eurocode 2, Betonbrücken)"_ct)
            bridge_title = e->y1;
    const auto last_row = Bound(SVA_RADIO_BUTTON, &p.sw_rho_w_min);
    ASSERT_EQ(last_row.size(), 2u);
    EXPECT_EQ(bridge_title, last_row[0]->y1 + 50 + 30);
    EXPECT_EQ(Y("3.1.6"), bridge_title + 60 + 23 + 24 + 4 * 18 + 23 + 24 + 18 + 18 + 7);
}

TEST_F(NadSheet, Ec2UnderNationalRulesShowsSNaDeAndFixesKAndKm) {
    NAD_EC2_PARAMS p{};
    Init_NAD_EC2_Parameter(&p);
    p.national = 1;
    p.k_hsc = 0.85;
    p.k_m_hsc = 0.9;
    p.sw_rho_w_min = 2;
    Edit_NAD_EC2_Parameter(area, &p, 1);
    EXPECT_EQ(p.k_hsc, 1.0);
    EXPECT_EQ(p.k_m_hsc, 1.0);
    // The fire block is folded at first: unfold it and build again.
    for (SVA_ELEMENT* e : Elements_Of(area))
        if (e->kind == SVA_CHECK_BUTTON && e->text && std::string(e->text) == "EN 1992-1-2 (Eurocode 2, Brandfall)")
            *e->value = 1;
    Edit_NAD_EC2_Parameter(area, &p, 1);
    for (double* fixed : {&p.k_hsc, &p.k_m_hsc, &p.gamma_M_fi}) {
        const auto fields = Bound(SVA_FLOAT_FIELD, fixed);
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(*fields[0]->active, 0);
    }
    // λ_lim: "s. NA-DE" at x 97, neither toggles nor field.
    EXPECT_TRUE(Bound(SVA_RADIO_BUTTON, &p.sw_lambda_lim).empty());
    EXPECT_TRUE(Bound(SVA_FLOAT_FIELD, &p.lambda_lim).empty());
    int na_de_at_97 = 0;
    for (SVA_ELEMENT* e : Elements_Of(area))
        na_de_at_97 += e->kind == SVA_TEXT && std::string(e->text) == "s. NA-DE" && e->x1 == 97;
    EXPECT_EQ(na_de_at_97, 1);
    // ρ_w,min with the function: toggles kept, the function's field replaced by "s. NA-DE".
    EXPECT_EQ(Bound(SVA_RADIO_BUTTON, &p.sw_rho_w_min).size(), 2u);
    EXPECT_TRUE(Bound(SVA_FLOAT_FIELD, &p.rho_w_min).empty());
    EXPECT_TRUE(Text("(Fkt. wird ignoriert)"));
}

TEST_F(NadSheet, Ec2SwitchRowMovesItsFieldWithTheToggle) {
    j7test::Select_Application(32, false); // redistribution (flag 7) among its groups
    NAD_EC2_PARAMS p{};
    Init_NAD_EC2_Parameter(&p);
    struct Case {
        int sw;
        int line;  // 0: the first line, 18: the second
        const char* shown;
        const char* hidden;
    };
    for (const Case& c : {Case{1, 0, "(Funktion wird ignoriert)", "= Funktion von x"},
                          Case{2, 18, "= Funktion von x", "(Funktion wird ignoriert)"}}) {
        SCOPED_TRACE(c.sw);
        p.sw_redist_k2 = c.sw;
        p.sw_redist_k4 = c.sw;
        Edit_NAD_EC2_Parameter(area, &p, 1);
        const auto toggles = Bound(SVA_RADIO_BUTTON, &p.sw_redist_k2);
        ASSERT_EQ(toggles.size(), 2u);
        EXPECT_EQ(toggles[0]->x1, 55);
        const int first_line = toggles[0]->y1;
        EXPECT_EQ(toggles[1]->y1, first_line + 18);
        const auto field = Bound(SVA_FLOAT_FIELD, &p.redist_k2);
        ASSERT_EQ(field.size(), 1u);
        EXPECT_EQ(field[0]->y1, first_line + c.line);
        EXPECT_TRUE(Text_At(c.shown, first_line + (c.sw == 2 ? 0 : 18)));
        EXPECT_FALSE(Text_At(c.hidden, first_line) || Text_At(c.hidden, first_line + 18));
        EXPECT_TRUE(Text_At(c.sw == 2 ? "   mit x =" : "   x", first_line + 18));
    }
}

TEST_F(NadSheet, Ec2ReadOnlySheetAddsTheTableNotesAndDisablesEveryInput) {
    NAD_EC2_PARAMS p{};
    Init_NAD_EC2_Parameter(&p);
    Edit_NAD_EC2_Parameter(area, &p, 0);
    for (const char* note : {"für die Anforderungsklasse S4"_ct, "(vgl. Tabelle 4.4N)", "(vgl. Tabelle 7.4N)"})
        EXPECT_TRUE(Text(note)) << note;
    int inputs = 0;
    for (SVA_ELEMENT* e : Elements_Of(area)) {
        if (e->kind != SVA_FLOAT_FIELD && e->kind != SVA_RADIO_BUTTON) continue;
        ++inputs;
        EXPECT_EQ(*e->active, 0);
    }
    EXPECT_GT(inputs, 100);
    Edit_NAD_EC2_Parameter(area, &p, 1);
    EXPECT_FALSE(Text("(vgl. Tabelle 7.4N)"));
}

// ---- EC5 ----

TEST_F(NadSheet, Ec5GroupsByApplication) {
    struct Case {
        int application;         // 0: none (every group)
        std::vector<const char*> titles;
        int first_title;         // 20, or 45 below the header line
    };
    const char* all[] = {"Materialsicherheitsbeiwerte", "Modifikationsbeiwerte", "Verformungsbeiwerte",
                         "Verformungsgrenzwerte", "Tragfähigkeit: Rissfaktor"_ct,
                         "Tragfähigkeit: Nachweis der Torsionsspannungen"_ct,
                         "Gebrauchstauglichkeit: 3. Teilnachweis"_ct,
                         "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
                         "EN 1995-1-1 (Eurocode 5, Grundnorm)"};
    const Case cases[] = {
        {0, {all, all + 9}, 45},
        {242, {all, all + 8}, 45},                              // all but the clause table
        {220, {all[0], all[1], all[2], all[3], all[4], all[6], all[7]}, 45}, // no torsion either
        {73, {all[8]}, 20},                                     // the clause table alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        j7test::NadStoreState guard;
        if (c.application) j7test::Select_Application(c.application, false);
        NAD_EC5_PARAMS p{};
        Init_NAD_EC5_Parameter(&p);
        Edit_NAD_EC5_Parameter(area, &p, 1);
        std::vector<std::string> titles;
        int first = -1;
        for (SVA_ELEMENT* e : Elements_Of(area)) {
            if (e->kind != SVA_CHECK_BUTTON || e->x1 != 26) continue;
            if (first < 0) first = e->y1;
            titles.push_back(e->text);
        }
        EXPECT_EQ(titles, std::vector<std::string>(c.titles.begin(), c.titles.end()));
        EXPECT_EQ(first, c.first_title);
        EXPECT_EQ(Text("Parameter für alle kelm-Stabwerksprogramme"_ct) != nullptr, c.first_title == 45);
    }
}

// The kmod table is the excerpt for solid timber, glulam and CLT: the group says so
// below its Table NA.1 switch, before the next group's title, so that nobody expects a
// plywood or OSB board to follow a changed value.
TEST_F(NadSheet, Ec5KmodTableSaysWhichMaterialsItGoverns) {
    NAD_EC5_PARAMS p{};
    Init_NAD_EC5_Parameter(&p);
    Edit_NAD_EC5_Parameter(area, &p, 1);
    const char* zeilen[] = {"Die Tabelle gilt für Vollholz, Brettschichtholz und Brettsperrholz;"_ct,
                            "Sperrholz, OSB und andere Holzwerkstoffe behalten die kmod-Werte"_ct,
                            "ihres Baustoffs."_ct};
    const auto schalter = Bound(SVA_CHECK_BUTTON, &p.kmod_short_mean);
    ASSERT_EQ(schalter.size(), 1u);
    const SVA_ELEMENT* titel = Title("Verformungsbeiwerte");
    ASSERT_NE(titel, nullptr);
    const std::optional<int> naechste = titel->y1;
    std::optional<int> vorher = schalter[0]->y1;
    for (const char* z : zeilen) {
        const std::optional<int> y = Y(z);
        ASSERT_TRUE(y.has_value()) << z;
        EXPECT_GT(*y, *vorher) << z;
        EXPECT_LT(*y, *naechste) << z;
        vorher = y;
    }
}

TEST_F(NadSheet, Ec5ClauseTableRowsOfTheNationalAnnex) {
    j7test::Select_Application(73, false);
    NAD_EC5_PARAMS p{};
    Init_NAD_EC5_Parameter(&p);
    Edit_NAD_EC5_Parameter(area, &p, 1);
    EXPECT_TRUE(Text("Voll- und Brettschichtholz"));
    EXPECT_EQ(Bound(SVA_FLOAT_FIELD, &p.kcr_other).size(), 1u);
    EXPECT_FALSE(Text("Stahl in Verbindungen"));
    // Table 2.3: twelve rows 18 apart, the first with "Tab. 2.3" in the chapter column.
    const auto solid = Bound(SVA_FLOAT_FIELD, &p.gamma_M_solid_timber);
    const auto accidental = Bound(SVA_FLOAT_FIELD, &p.gamma_M_accidental);
    ASSERT_EQ(solid.size(), 1u);
    ASSERT_EQ(accidental.size(), 1u);
    const int accidental_y = accidental[0]->y1;
    EXPECT_EQ(accidental_y - solid[0]->y1, 11 * 18);
    EXPECT_EQ(Y("Tab. 2.3"), solid[0]->y1);
    EXPECT_EQ(solid[0]->x1, 136);

    p.national = 1;
    Edit_NAD_EC5_Parameter(area, &p, 1);
    EXPECT_FALSE(Text("Voll- und Brettschichtholz"));
    EXPECT_TRUE(Bound(SVA_FLOAT_FIELD, &p.kcr_other).empty());
    for (int* sw : {&p.table_na1, &p.table_na4, &p.table_na15, &p.na11, &p.threaded_rods,
                    &p.lateral_torsional_buckling, &p.simplified_method, &p.na20, &p.na21, &p.na_8_1_6, &p.na7})
        EXPECT_EQ(Bound(SVA_CHECK_BUTTON, sw).size(), 1u);
    EXPECT_EQ(Bound(SVA_FLOAT_FIELD, &p.gamma_M_steel_in_connections)[0]->y1, accidental_y + 18);
}

TEST_F(NadSheet, Ec5KcrBoxSetsTheRule) {
    j7test::Select_Application(73, false);
    NAD_EC5_PARAMS p{};
    Init_NAD_EC5_Parameter(&p);
    p.national = 1;
    Edit_NAD_EC5_Parameter(area, &p, 1);
    const SVA_ELEMENT* box = nullptr;
    for (SVA_ELEMENT* e : Elements_Of(area))
        if (e->kind == SVA_CHECK_BUTTON && e->change == Set_NAD_EC5_Kcr_Rule) box = e;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(*box->value, 0); // rule 1 shows the box cleared
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_Screen_Origin_of_Scrollable_View_Area(area, &ox, &oy);
    Inquire_Scroll_of_Scrollable_View_Area(area, &sx, &sy);
    // A click on the box (left of its line) sets the rule to 2, a second one back to 1.
    for (const int expected : {2, 1}) {
        platform::Script_Mouse_Event(ox + box->x1 - 15 - sx, oy + box->y1 - 4 - sy, 1);
        Get_Mouse_Event();
        platform::Script_Mouse_Event(ox + box->x1 - 15 - sx, oy + box->y1 - 4 - sy, 0);
        EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
        EXPECT_EQ(p.kcr_rule, expected);
    }
}

// ---- EC3 ----

TEST_F(NadSheet, Ec3Application151ShowsTheBasicStandardGroupOnly) {
    j7test::Select_Application(151, false);
    NAD_EC3_PARAMS p{};
    Init_NAD_EC3_Parameter(&p);
    Edit_NAD_EC3_Parameter(area, &p, 1);
    std::vector<std::string> titles;
    for (SVA_ELEMENT* e : Elements_Of(area))
        if (e->kind == SVA_CHECK_BUTTON && e->x1 == 26) titles.push_back(e->text);
    EXPECT_EQ(titles, std::vector<std::string>{"EN 1993-1-1 (Eurocode 3, Grundnorm)"});
    EXPECT_EQ(titles.size(), 1u);
    for (double* shown : {&p.ec3_1.gamma_M0, &p.ec3_1.gamma_M1, &p.ec3_1.gamma_M2, &p.ec3_1.gamma_M0_acc,
                          &p.ec3_1.gamma_M2_acc, &p.ec3_1.lambda_LT0, &p.ec3_1.beta, &p.ec3_1.kc})
        EXPECT_EQ(Bound(SVA_FLOAT_FIELD, shown).size(), 1u);
    for (double* hidden : {&p.ec3_1.e0_L_elastic[0], &p.ec3_1.gamma_M_fi, &p.ec3_8.gamma_M3, &p.ec3_8.eta})
        EXPECT_TRUE(Bound(SVA_FLOAT_FIELD, hidden).empty());
    // kc from Table 6.6 (the default): its field is inactive; f is not given: inactive too.
    EXPECT_EQ(*Bound(SVA_FLOAT_FIELD, &p.ec3_1.kc)[0]->active, 0);
    EXPECT_EQ(*Bound(SVA_FLOAT_FIELD, &p.ec3_1.f)[0]->active, 0);
    EXPECT_EQ(*Bound(SVA_FLOAT_FIELD, &p.ec3_1.beta)[0]->active, 1);
}

// ---- EC0 ----

TEST_F(NadSheet, Ec0SectionsByTheApplicationsRuleString) {
    struct Case {
        const char* rule;       // part 0: row 0 buildings, row 1 bridges
        bool building_open;
        std::optional<int> building_title;
        std::optional<int> bridge_title; // title line: the header's top + 15
    };
    const Case cases[] = {
        {nullptr, true, 29, 1555 + 15},
        {nullptr, false, 29, 44 + 15},
        {"01", true, std::nullopt, 14 + 15},
        {"1", true, 29, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule ? c.rule : "(none)");
        j7test::NadStoreState guard;
        if (c.rule) j7test::Select_Application(901, true, {{0, c.rule}});
        NAD_EC0_PARAMS p{};
        Init_NAD_EC0_Parameter(&p);
        Edit_NAD_EC0_Parameter(area, &p, 1);
        int* building_fold = nullptr;
        for (SVA_ELEMENT* e : Elements_Of(area))
            if (e->kind == SVA_CHECK_BUTTON && e->y1 == 28) building_fold = e->value;
        if (!c.building_open) {
            ASSERT_NE(building_fold, nullptr);
            *building_fold = 0;
            Edit_NAD_EC0_Parameter(area, &p, 1);
        }
        EXPECT_EQ(Y("Faktoren für den Hochbau"_ct), c.building_title);
        EXPECT_EQ(Y("Faktoren für den Brückenbau"_ct), c.bridge_title);
        if (c.bridge_title) {
            // the last railway row: row 30 is 30 rows and the gap after row 8 below row 0
            const auto rail = Bound(SVA_FLOAT_FIELD, &p.rail_psi[30][NAD_EC0_PSI0]);
            ASSERT_EQ(rail.size(), 1u);
            EXPECT_EQ(rail[0]->y1, *c.bridge_title + 2210 + 75 + 29 * 22 + 40);
            EXPECT_TRUE(Bound(SVA_FLOAT_FIELD, &p.rail_psi[8][NAD_EC0_PSI1]).empty());
        }
        if (c.building_title && c.building_open) {
            const auto seismic = Bound(SVA_FLOAT_FIELD, &p.building_gamma[2][6][NAD_EC0_SUP]);
            ASSERT_EQ(seismic.size(), 1u);
            EXPECT_EQ(seismic[0]->y1, 30 + 583 + 6 * 22);
            EXPECT_EQ(seismic[0]->x1, 262);
        }
        if (building_fold) *building_fold = 1; // the fold state lives with the sheet
    }
}

// ---- every sheet ----

// Core texts are code page 850 bytes: a UTF-8 literal that missed its conversion would show
// as two wrong letters ("für" as "f├╝r").
TEST_F(NadSheet, EveryTextIsCoreText) {
    NAD_PARAMETER_SET& set = *NAD_Current_Set();
    NAD_Set_Defaults(&set);
    for (int national : {0, 1}) {
        set.ec2.national = set.ec5.national = set.ec3.national = national;
        const std::function<void()> sheets[] = {
            [&] { Edit_NAD_EC0_Parameter(area, &set.ec0, 0); }, [&] { Edit_NAD_EC2_Parameter(area, &set.ec2, 0); },
            [&] { Edit_NAD_EC3_Parameter(area, &set.ec3, 0); }, [&] { Edit_NAD_EC5_Parameter(area, &set.ec5, 0); },
            [&] { Edit_NAD_EC6_Parameter(area, &set.ec6, 0); }, [&] { Edit_NAD_EC9_Parameter(area, &set.ec9, 0); },
        };
        for (const auto& build : sheets) {
            build();
            for (SVA_ELEMENT* e : Elements_Of(area)) {
                if (!e->text || e->kind == SVA_PICTURE_FILE) continue;
                const std::string t = e->text;
                for (size_t i = 0; i + 1 < t.size(); ++i) {
                    const auto lead = static_cast<unsigned char>(t[i]), next = static_cast<unsigned char>(t[i + 1]);
                    EXPECT_FALSE((lead == 0xC2 || lead == 0xC3 || lead == 0xCE || lead == 0xCF) && next >= 0x80 && next <= 0xBF) << t;
                }
            }
        }
    }
}

TEST_F(NadSheet, BuildingASheetChangesNoMember) {
    auto unchanged = [&](auto& part, auto build) {
        auto before = part;
        std::memcpy(&before, &part, sizeof part);
        for (int editable : {1, 0}) build(editable);
        EXPECT_EQ(std::memcmp(&before, &part, sizeof part), 0);
    };
    NAD_PARAMETER_SET& set = *NAD_Current_Set();
    NAD_Set_Defaults(&set);
    unchanged(set.ec0, [&](int e) { Edit_NAD_EC0_Parameter(area, &set.ec0, e); });
    unchanged(set.ec2, [&](int e) { Edit_NAD_EC2_Parameter(area, &set.ec2, e); });
    unchanged(set.ec3, [&](int e) { Edit_NAD_EC3_Parameter(area, &set.ec3, e); });
    unchanged(set.ec5, [&](int e) { Edit_NAD_EC5_Parameter(area, &set.ec5, e); });
    unchanged(set.ec6, [&](int e) { Edit_NAD_EC6_Parameter(area, &set.ec6, e); });
    unchanged(set.ec9, [&](int e) { Edit_NAD_EC9_Parameter(area, &set.ec9, e); });
    // Under national rules the concrete sheet sets k and k_m of the fire block, and nothing else.
    set.ec2.national = 1;
    set.ec5.national = 1;
    unchanged(set.ec5, [&](int e) { Edit_NAD_EC5_Parameter(area, &set.ec5, e); });
    NAD_EC2_PARAMS before;
    std::memcpy(&before, &set.ec2, sizeof before);
    Edit_NAD_EC2_Parameter(area, &set.ec2, 1);
    before.k_hsc = 1.0;
    before.k_m_hsc = 1.0;
    EXPECT_EQ(std::memcmp(&before, &set.ec2, sizeof before), 0);
}

} // namespace
