// Scripted runs of the options sheet (a chain of dependent boxes and a radio group) and
// of the user-rule sheet (its lists and their red entries, "auf Standard setzen", the
// table it builds, cancel).
#include "nchw_options_sheet.h"
#include "nchw_udef_extr_sheet.h"

#include "core_charset.h"
#include "counted_alloc.h"
#include "lastauswahl_area.h"
#include "nchw_sheet_fixture.h"
#include "section_files.h"

using nchwtest::Q;

namespace {

// Type 600: a -> b -> c chained check boxes, the radio group 7 (x, y) and a text line.
const std::string kOptionTypes = Q("«»\n"
                                   "600 4 1 1 1 1 1 1 2 2 1\n«Optionen» «Test» «OPT»\n0 0 0\n"
                                   "1 L 1 # 0 «a»\n"
                                   "2 L 1 (1 1) 20 «b»\n"
                                   "3 L 0 (2 1) 40 «c»\n"
                                   "4 A 1 7 1 # 0 «x»\n"
                                   "5 A 0 7 2 # 0 «y»\n"
                                   "6 T 0 0 0 «Text»\n"
                                   "-1\n0\n1.0\n"
                                   "601 4 1 1 1 1 1 1 2 2 1\n«ohne» «Test» «OHNE»\n0 0 0\n-1\n0\n1.0\n");

class NchwOptionSheets : public NchwSheetFresh {
protected:
    j7test::TempDir privat;

    void Option_Types() {
        ASSERT_TRUE(j7test::Write_File(privat.file("nachweis.def"), kOptionTypes));
        Set_CurOb_Privat_Datapath(privat.path().c_str());
        ASSERT_EQ(Read_Nachweis_Def(), 1);
    }
    static std::vector<int> Option_Activities() {
        std::vector<int> out;
        for (int i = 0; i < 5; ++i) out.push_back(Activity_Of(NCHW_OPTIONS_FIRST_CODE + i));
        return out;
    }
};

// Unticking a greys b and, through b, c; ticking a again makes both usable. The radio
// group's value lands in the slot of its first button, the second gets 0.
TEST_F(NchwOptionSheets, ChainOfDependentBoxesRadioGroupAndOk) {
    Option_Types();
    NCHW_TYP* t = Find_Nachweis_Typ(600);
    int values[NCHW_OPTION_VALUES] = {1, 1, 0, 1, 0, 0};
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Option_Activities(), (std::vector<int>{1, 1, 1, 1, 1}));
        platform::Script_Sheet_Edit(Element_Of(NCHW_OPTIONS_FIRST_CODE), "0");
        return NCHW_OPTIONS_FIRST_CODE;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Option_Activities(), (std::vector<int>{1, -1, -1, 1, 1}));
        platform::Script_Sheet_Edit(Element_Of(NCHW_OPTIONS_FIRST_CODE + 4), "1");
        return NCHW_OPTIONS_FIRST_CODE + 4;
    });
    platform::Script_Sheet_Turn([] { return NCHW_OPTIONS_OK; });
    Nachweis_Options_Sheet(t, values);
    EXPECT_EQ(std::vector<int>(values, values + 6), (std::vector<int>{0, 1, 0, 2, 0, 0}));
    const auto sheets = platform::Recorded_Calls_Of("Define_Prop_Sheet");
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].args[6], "Nachweisoptionen");
    EXPECT_EQ(sheets[0].args[7], std::to_string(2 * 6 + 3));
}

// A box whose parent is set but unusable is unusable too.
TEST_F(NchwOptionSheets, DependenceFollowsTheWholeChain) {
    Option_Types();
    const NCHW_TYP* t = Find_Nachweis_Typ(600);
    const int set[] = {1, 1, 0, 1, 0};
    const int parent_off[] = {0, 1, 0, 1, 0};
    const int middle_off[] = {1, 0, 0, 1, 0};
    EXPECT_EQ(Nchw_Option_Active(t, set, 2), 1);
    EXPECT_EQ(Nchw_Option_Active(t, parent_off, 2), 0);
    EXPECT_EQ(Nchw_Option_Active(t, parent_off, 1), 0);
    EXPECT_EQ(Nchw_Option_Active(t, middle_off, 2), 0);
    EXPECT_EQ(Nchw_Option_Active(t, middle_off, 3), 1);
}

TEST_F(NchwOptionSheets, BreakLeavesTheValuesAndATypeWithoutOptionsSaysSo) {
    Option_Types();
    int values[NCHW_OPTION_VALUES] = {1, 1, 0, 1, 0, 0};
    platform::Script_Sheet_Turn([] {
        platform::Script_Sheet_Edit(Element_Of(NCHW_OPTIONS_FIRST_CODE), "0");
        return NCHW_OPTIONS_FIRST_CODE;
    });
    platform::Script_Sheet_Turn([] { return NCHW_OPTIONS_BREAK; });
    Nachweis_Options_Sheet(Find_Nachweis_Typ(600), values);
    EXPECT_EQ(values[0], 1);
    Nachweis_Options_Sheet(Find_Nachweis_Typ(601), values);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Für den aktuell ausgewählten"_ct,
                                                         "Nachweis sind keine optionalen",
                                                         "Einstellungen verfügbar"_ct}));
}

class NchwUdefExtrSheet : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        Use_Shipped_Types();
        g = Action("G", EINW_KIND_STAENDIG);
        q = Action("Q", EINW_KIND_VERAENDERLICH, 1);
        Action("A", EINW_KIND_SONDERLAST);
        Case("g1", g);
        Case("q1", q);
        Tables();
    }
    // Kind, combination and factor-set lists (the last has no code: the fifth list).
    static std::vector<int> List_Activities() {
        std::vector<int> out;
        for (int code : {3, 4}) out.push_back(Activity_Of(code));
        int lists = 0;
        for (int n : platform::Current_Sheet()->elements) {
            const platform::Element* e = platform::Find_Element(n);
            if (e->kind == platform::Element_Kind::Stringlist && ++lists == 5) out.push_back(e->activity);
        }
        return out;
    }
    static std::vector<int> Colours(int code) {
        std::vector<int> out;
        for (const auto& e : platform::Stringlist_Entries(Element_Of(code))) out.push_back(e.colour == RED_CI ? 1 : 0);
        return out;
    }
    EINW_DATA *g, *q;
};

// Type 500: Eurocode only, ultimate limit state only, rare combination only. The
// rule list shows the others red; a red choice is refused and the list goes back.
TEST_F(NchwUdefExtrSheet, RedEntriesAreRefused) {
    NCHW_DATA* v = Nachweis(1, 500);
    NCHW_EXTR* e = Rule(v, 1, "eigene");
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Colours(1), (std::vector<int>{1, 0, 1, 1, 1, 1}));
        EXPECT_EQ(Colours(3), (std::vector<int>{0, 1}));
        EXPECT_EQ(Colours(4), (std::vector<int>{0, 1, 1}));
        // Eurocode: kind usable, combination only for serviceability, no factor sets.
        EXPECT_EQ(List_Activities(), (std::vector<int>{1, -1, -1}));
        platform::Script_Sheet_Edit(Element_Of(1), "0");
        return 1;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(*platform::Find_Element(Element_Of(1))->value, 1);
        platform::Script_Sheet_Edit(Element_Of(3), "1");
        return 3;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(*platform::Find_Element(Element_Of(3))->value, 0);
        return 30;
    });
    EXPECT_EQ(Edit_Udef_Extr_Sheet(v, e), 0);
    const auto boxes = nchwtest::Shown_Messages();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].lines, (std::vector<std::string>{"Rot dargestellte Listenelemente", "sind im aktuellen Nachweis",
                                                        "Eurocode: Tragfähigkeit allgemein"_ct, "nicht erlaubt!"}));
    EXPECT_EQ(e->rule, NCHW_RULE_EUROCODE);  // cancel changed nothing
}

// DIN 18800 greys kind, combination and factor sets; DIN 1055-100 with the ultimate
// limit state offers the factor sets. Creating a serviceability rule with
// "quasiständig" stores the combination 4 and rows of the marked actions.
TEST_F(NchwUdefExtrSheet, DependentListsAndQuasiPermanent) {
    NCHW_DATA* v = Nachweis(1, 501);  // every combination allowed
    v->typ->rule_allowed = 0x3F;
    v->typ->kind_allowed = 3;
    NCHW_EXTR* e = Rule(v, 1, "eigene");
    platform::Script_Sheet_Turn([] {
        platform::Script_Sheet_Edit(Element_Of(1), "2");
        return 1;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(List_Activities(), (std::vector<int>{-1, -1, -1}));
        platform::Script_Sheet_Edit(Element_Of(1), "0");
        return 1;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(List_Activities(), (std::vector<int>{1, -1, 1}));  // ultimate: the factor sets
        platform::Script_Sheet_Edit(Element_Of(1), "1");
        return 1;
    });
    platform::Script_Sheet_Turn([] {
        platform::Script_Sheet_Edit(Element_Of(3), "1");
        return 3;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(List_Activities(), (std::vector<int>{1, 1, -1}));
        platform::Script_Sheet_Edit(Element_Of(4), "2");
        return 4;
    });
    platform::Script_Sheet_Turn([] {
        // A click on the permanent action's text in the area (action mode, sheet at
        // (344, 340)): it becomes unmarked, leaving the variable action.
        Lastauswahl.einw.entries[0].selected = 1;
        Lastauswahl.einw.entries[1].selected = 1;
        M_LEFT = 0;
        M_XPOS = 344 + 193 + 30 + 5;
        M_YPOS = 340 + 68 + 21 - 3;
        return 5;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 0);
        return 32;
    });
    Edit_Udef_Extr_Sheet(v, e);
    EXPECT_EQ(e->rule, NCHW_RULE_EUROCODE);
    EXPECT_EQ(e->kind, NCHW_KIND_SERVICEABILITY);
    EXPECT_EQ(e->combination, NCHW_COMB_QUASI_PERMANENT);
    EXPECT_EQ(e->basis, 0);
    // Quasi-permanent Eurocode: ψ2 of category 1 = 0.3 for both, γ 1.0 / 0.0.
    ASSERT_EQ(e->n_rows, 1);
    EXPECT_EQ(e->rows[0].number, 2);
    EXPECT_EQ(e->rows[0].psi_dom, 0.3);
    EXPECT_EQ(e->rows[0].psi_sub, 0.3);
    EXPECT_EQ(e->rows[0].gamma_sup, 1.0);
}

// "auf Standard setzen": the rule's current rule, the defaults of basis, kind and
// combination, the first factor set, and every action below the special loads marked.
TEST_F(NchwUdefExtrSheet, StandardResetsToTheRulesDefaults) {
    NCHW_DATA* v = Nachweis(1, 500);
    v->typ->rule_allowed = 0x3F;
    NCHW_EXTR* e = Rule(v, 1, "eigene");
    e->rule = NCHW_RULE_DIN1055;
    e->basis = 1;
    e->basis_default = 0;
    e->gamma_set = 2;
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(*platform::Find_Element(Element_Of(2))->value, 1);
        EXPECT_EQ(Lastauswahl_Area.list_mode, 1);
        platform::Script_Sheet_Edit(Element_Of(1), "1");
        return 1;
    });
    platform::Script_Sheet_Turn([] { return 20; });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(*platform::Find_Element(Element_Of(1))->value, 0);
        EXPECT_EQ(*platform::Find_Element(Element_Of(2))->value, 0);
        EXPECT_EQ(Lastauswahl_Area.list_mode, 0);
        EXPECT_EQ(Lastauswahl.einw.entries[0].selected + Lastauswahl.einw.entries[1].selected, 2);
        EXPECT_EQ(Lastauswahl.einw.entries[2].selected, 0);  // the special load
        return 32;
    });
    Edit_Udef_Extr_Sheet(v, e);
    EXPECT_EQ(e->rule, NCHW_RULE_DIN1055);
    EXPECT_EQ(e->basis, 0);
    EXPECT_EQ(e->gamma_set, 0);
    EXPECT_EQ(e->n_rows, 2);
}

// Opening takes the marks from the rows: on a load-case basis the load cases named and
// their actions; on an action basis the actions named and all their load cases.
TEST_F(NchwUdefExtrSheet, MarksFromTheRulesRows) {
    NCHW_DATA* v = Nachweis(1, 500);
    NCHW_EXTR* e = Rule(v, 1, "eigene");
    e->basis = 1;
    e->n_rows = 1;
    e->rows = static_cast<NCHW_EXTR_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", 1, sizeof(NCHW_EXTR_ROW)));
    e->rows[0].number = 2;  // load case q1
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Lastauswahl.lastfall.entries[0].selected, 0);
        EXPECT_EQ(Lastauswahl.lastfall.entries[1].selected, 1);
        EXPECT_EQ(Lastauswahl.einw.entries[1].selected, 1);
        EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 0);
        return 30;
    });
    Edit_Udef_Extr_Sheet(v, e);
    e->basis = 0;
    e->rows[0].number = 1;  // action G
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Lastauswahl.lastfall.entries[0].selected, 1);
        EXPECT_EQ(Lastauswahl.lastfall.entries[1].selected, 0);
        return 30;
    });
    Edit_Udef_Extr_Sheet(v, e);
}

} // namespace
