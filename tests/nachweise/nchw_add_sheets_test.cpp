// Scripted runs of the sheets that add a verification (plain type list and type tree),
// an extremisation rule and a load collective, with the model checked after each.
#include "nchw_add_sheets.h"

#include "core_charset.h"
#include "nchw_manager_state.h"
#include "nchw_pages.h"
#include "nchw_sheet_fixture.h"
#include "nchw_typ_sheet.h"
#include "section_files.h"

using nchwtest::Q;

namespace {

// Two types without a tree: 500 (Eurocode, ultimate limit state, extremisation rules and
// collectives) and 502 (collectives only, nonlinear).
const std::string kPlainTypes = Q("«»\n"
                                  "500 0x3F 1 1 1 1 1 1 2 2 1\n«Eurocode GZT» «Tragfähigkeit» «EC_GZT»\n0 0 160\n"
                                  "1 L 1 # 10 «Protokoll»\n-1\n1\n0 2 «Bauteile»\n1.0\n"
                                  "502 0x3F 0 1 1 1 1 1 2 2 2\n«Eurocode NL» «nichtlinear» «EC_NL»\n160 0 0\n-1\n0\n1.0\n");

class NchwAddSheets : public NchwSheetFresh {
protected:
    j7test::TempDir privat;

    void Plain_Types() {
        ASSERT_TRUE(j7test::Write_File(privat.file("nachweis.def"), kPlainTypes));
        Set_CurOb_Privat_Datapath(privat.path().c_str());
        ASSERT_EQ(Read_Nachweis_Def(), 1);
    }
    // A permanent and a snow action with one load case each, and the tables.
    static void Model() {
        Case("g", Action("Eigengewicht", EINW_KIND_STAENDIG));
        Case("s", Action("Schnee", EINW_KIND_VERAENDERLICH, 7));
        Tables();
    }
    static double Number_Field() { return *platform::Find_Element(Element_Of(5))->real; }
};

// Adding the first verification proposes number 1 and a blank name; the list shows
// the types in their colours. A number of 0 gives the message and becomes 1; the blank
// name becomes the type's name; the type's presets and object modes are taken; a type
// with extremisation rules but without the automatic ones gets one
// "Standardkombination" with the builder's rows.
TEST_F(NchwAddSheets, PlainListFirstVerification) {
    Plain_Types();
    Model();
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Number_Field(), 1.0);
        const auto& entries = platform::Stringlist_Entries(Element_Of(3));
        EXPECT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[1].text, "Eurocode NL");
        EXPECT_EQ(entries[1].colour, Nearest_Color_Index(160, 0, 0));
        platform::Script_Sheet_Edit(Element_Of(5), "0");
        return 1;
    });
    NCHW_DATA* v = Add_Nachweis_Sheet();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Nachweisnummer muß"_ct, "größer als 0 sein!"_ct}));
    EXPECT_EQ(v->number, 1);
    EXPECT_STREQ(Trim_Copy(v->name), "Eurocode GZT");
    EXPECT_EQ(v->typ->id, 500);
    EXPECT_EQ(v->option_value[0], 1);
    EXPECT_EQ(v->object_mode[0], 2);
    EXPECT_EQ(v->active, 1);
    EXPECT_EQ(v->tree_state, 2);
    ASSERT_EQ(v->n_extr, 1);
    const NCHW_EXTR* e = v->extr_first;
    EXPECT_STREQ(e->name, "Standardkombination           ");
    EXPECT_EQ(e->number, 1);
    EXPECT_EQ(e->standard, 1);
    EXPECT_EQ(e->rule, NCHW_RULE_EUROCODE);
    EXPECT_EQ(e->kind, NCHW_KIND_ULTIMATE);
    // Eurocode persistent rows: permanent 1.35 / 1.0 with ψ 1; snow (category 7) 1.5 / 0
    // with ψ0 = 0.5.
    ASSERT_EQ(e->n_rows, 2);
    EXPECT_EQ(e->rows[0].gamma_sup, 1.35);
    EXPECT_EQ(e->rows[1].psi_sub, 0.5);
    EXPECT_EQ(Nchw_Current.nachweis, v);
}

// With verifications 3 and 8 the proposal is 9; choosing the second type and taking
// its name fills the name field; the number typed is kept.
TEST_F(NchwAddSheets, PlainListProposesTheNextNumberAndTakesTheTypesName) {
    Plain_Types();
    Nachweis(3, 500);
    Nachweis(8, 500);
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Number_Field(), 9.0);
        platform::Script_Sheet_Edit(Element_Of(3), "1");
        return 3;
    });
    platform::Script_Sheet_Turn([] { return 4; });
    platform::Script_Sheet_Turn([] {
        const platform::Element* name = platform::Find_Element(Element_Of(6));
        EXPECT_STREQ(Trim_Copy(name->buffer), "Eurocode NL");
        platform::Script_Sheet_Edit(Element_Of(5), "5");
        return 1;
    });
    NCHW_DATA* v = Add_Nachweis_Sheet();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->number, 5);
    EXPECT_EQ(v->typ->id, 502);
    EXPECT_EQ(v->n_extr, 0);
    EXPECT_EQ(v->n_lkomgen, 0);
    // Sorted by number.
    EXPECT_EQ(Nchw_Liste.first->number, 3);
    EXPECT_EQ(Nchw_Liste.first->next, v);
}

TEST_F(NchwAddSheets, CancelAddsNothing) {
    Plain_Types();
    platform::Script_Sheet_Turn([] { return 2; });
    EXPECT_EQ(Add_Nachweis_Sheet(), nullptr);
    EXPECT_EQ(Nchw_Liste.first, nullptr);
}

// A type that allows no extremisation rules gets the standard generation rule when the
// library is set up for it.
TEST_F(NchwAddSheets, StandardGenerationRuleWhenConfigured) {
    Plain_Types();
    Model();
    Set_Auto_LkomGen(1);
    platform::Script_Sheet_Turn([] {
        platform::Script_Sheet_Edit(Element_Of(3), "1");
        return 1;
    });
    NCHW_DATA* v = Add_Nachweis_Sheet();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->n_extr, 0);
    ASSERT_EQ(v->n_lkomgen, 1);
    EXPECT_STREQ(Trim_Copy(v->lkomgen_first->name), "Standardgenerierungsvorschrift");
    EXPECT_EQ(v->lkomgen_first->rule_index, 1);
    EXPECT_EQ(v->n_lkom, 0);
    // The rule stores the actions' leading flags as the tables hold them (none marked),
    // so every action leads in turn (Eurocode, at least one leading load case
    // unfavourable): g leading gives {g 1.35} (s favourable has the factor 0) and
    // {g 1.35, s 0.5 x 1.5}; s leading gives {g 1.0, s 1.5} and {g 1.35, s 1.5}: 4.
    EXPECT_EQ(v->lkomgen_first->n_generated, 4);
    EXPECT_EQ(Lkom_Holding.n_lkom, 0);
}

// Through the type tree: a click on the closed group opens it, a click on its first
// type selects it, OK takes it; the verification gets the type's name and the proposed
// number without a further question. In Eurocode mode with automatic rules on, the
// type gets the automatic rule instead of "Standardkombination".
TEST_F(NchwAddSheets, TypeTreeWithAutomaticRules) {
    Use_Shipped_Types();
    Model();
    Nchw_Globals.settings_word = 63;
    Nchw_Globals.auto_extr = 1;
    // The sheet is centred on the 1280 x 1024 screen: its tree starts at y 342.
    auto click_row = [](int row) {
        return [row] {
            M_XPOS = 400;
            M_YPOS = 342 + NCHW_TYP_TREE_ROW_HEIGHT * row + 5;
            return 3;
        };
    };
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Activity_Of(1), -1);  // nothing selected: no OK
        return 0;
    });
    platform::Script_Sheet_Turn(click_row(0));  // "allgemeine Nachweise" opens
    platform::Script_Sheet_Turn(click_row(1));  // type 500
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Activity_Of(1), 1);
        EXPECT_NE(Find_Text(Texts(), "interne Nummer = 500"), nullptr);
        return 1;
    });
    NCHW_DATA* v = Add_Nachweis_Sheet();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->number, 1);
    EXPECT_STREQ(Trim_Copy(v->name), "Eurocode: Tragfähigkeit allgemein"_ct);
    ASSERT_EQ(v->n_extr, 1);
    EXPECT_STREQ(Trim_Copy(v->extr_first->name), "automatisch (suv Bs)");
    EXPECT_EQ(v->extr_first->situation, 1);
    // The selection stays for the next opening, which shows its description at once.
    ASSERT_NE(Nchw_Typ_Tree_Selection(), nullptr);
    EXPECT_EQ(Nchw_Typ_Tree_Selection()->id, 500);
    platform::Clear_Recorded_Calls();
    platform::Script_Sheet_Turn([] {
        EXPECT_NE(Find_Text(Texts(), "interne Nummer = 500"), nullptr);
        return 2;
    });
    EXPECT_EQ(Add_Nachweis_Sheet(), nullptr);
    EXPECT_EQ(Nchw_Liste.first->next, nullptr);
}

// New rule: without a verification that allows rules only the message; otherwise the
// sheet proposes the reference verification's next number and its name; a red choice
// is refused with its message; OK appends the rule with the automatic table builder's
// rows and the general permanent-action set.
TEST_F(NchwAddSheets, NewExtremisationRule) {
    Plain_Types();
    Model();
    NCHW_DATA* nl = Nachweis(1, 502);
    New_Extr_Page();
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Es existiert zur Zeit kein Nachweis,",
                                                         "dem im aktuellen Rechenmodus eine",
                                                         "Extremierung zugeordnet werden kann."}));
    NCHW_DATA* v = Nachweis(2, 500);
    Rule(v, 4, "R4");
    Nchw_Globals.gamma_g_set = 2;
    Set_Current_Nachweis(nl);  // the reference allows none: the first that does is proposed
    platform::Clear_Recorded_Calls();
    platform::Script_Sheet_Turn([] {
        const auto& entries = platform::Stringlist_Entries(Element_Of(3));
        EXPECT_EQ(entries[0].colour, RED_CI);
        EXPECT_EQ(entries[1].colour, BLACK_CI);
        EXPECT_EQ(*platform::Find_Element(Element_Of(3))->value, 1);
        EXPECT_EQ(Number_Field(), 1.0);  // the reference verification has no rules
        EXPECT_STREQ(platform::Find_Element(Element_Of(6))->buffer, "Extremierung 1                ");
        platform::Script_Sheet_Edit(Element_Of(3), "0");
        return 3;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(*platform::Find_Element(Element_Of(3))->value, 1);
        platform::Script_Sheet_Edit(Element_Of(5), "2");
        return 1;
    });
    New_Extr_Page();
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Dem soeben ausgewählten Nachweis"_ct,
                                                         "kann im aktuellen Rechenmodus",
                                                         "keine Extremalbildungsvorschrift", "zugeordnet werden!"}));
    ASSERT_EQ(v->n_extr, 2);
    NCHW_EXTR* e = v->extr_first;  // sorted: 2 before 4
    EXPECT_EQ(e->number, 2);
    EXPECT_STREQ(e->name, "Extremierung 1                ");
    EXPECT_EQ(e->standard, 1);
    EXPECT_EQ(e->gamma_set, 1);
    EXPECT_EQ(e->gamma_set_default, 1);
    EXPECT_EQ(e->n_rows, 2);
    EXPECT_EQ(Nchw_Current.extr, e);
    // With automatic rules on, a new rule is user-defined.
    Nchw_Globals.auto_extr = 1;
    Set_Current_Extr(e);
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Number_Field(), 5.0);
        return 1;
    });
    New_Extr_Page();
    EXPECT_EQ(v->extr_last->standard, 2);
}

// New collective: the type's presets; DIN 18800 with fewer than two actions of code
// above 1 is a secondary combination. "abbrechen" in the assisted sheet that fills it
// leaves no collective (an empty one stayed behind), and cancelling the first sheet
// adds nothing either.
TEST_F(NchwAddSheets, NewCollective) {
    Use_Shipped_Types();
    Model();  // one action of code 2
    NCHW_DATA* v = Nachweis(1, 410);
    Nchw_Globals.gamma_g_set = 3;
    for (const int assisted : {30, 32}) {
        SCOPED_TRACE(assisted);
        platform::Script_Sheet_Turn([] {
            EXPECT_STREQ(platform::Find_Element(Element_Of(6))->buffer, "Lastkollektiv 1               ");
            return 1;
        });
        // The assisted sheet follows: DIN 18800 offers the main/secondary choice, set to the
        // secondary combination.
        platform::Script_Sheet_Turn([assisted] {
            EXPECT_EQ(Activity_Of(6), 1);
            EXPECT_EQ(*platform::Find_Element(Element_Of(6))->value, 1);
            return assisted;
        });
        New_Lkom_Page();
        if (assisted == 30) {
            EXPECT_EQ(v->n_lkom, 0);
            EXPECT_EQ(v->lkom_first, nullptr);
            EXPECT_EQ(Nchw_Current.lkom, nullptr);
        }
    }
    ASSERT_EQ(v->n_lkom, 1);
    const NCHW_LKOM* k = v->lkom_first;
    EXPECT_EQ(k->rule, NCHW_RULE_DIN18800);
    EXPECT_EQ(k->rule_default, NCHW_RULE_DIN18800);
    EXPECT_EQ(k->basis, 1);
    EXPECT_EQ(k->kind, 1);
    EXPECT_EQ(k->combination, 1);
    EXPECT_EQ(k->gamma_set, 2);
    EXPECT_EQ(k->owner, v);
    EXPECT_EQ(Nchw_Current.lkom, k);
    platform::Script_Sheet_Turn([] { return 2; });
    New_Lkom_Page();
    EXPECT_EQ(v->n_lkom, 1);
}

} // namespace
