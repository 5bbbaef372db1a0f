// Scripted runs of the generation-rule sheet and its transfer dialog on a small model,
// the verification checked after each.
//
// The model: G (permanent, load case 1), Q (imposed load, category 1, load case 2) and W
// (wind, category 8, load case 3); a Eurocode verification of the ultimate limit state
// (type 500). Eurocode persistent factors: G 1.35 unfavourable, 1.0 favourable; Q and W
// 1.5 unfavourable, 0 favourable; ψ0 0.7 for Q and 0.6 for W, 1.0 when leading.
//
// Q and W are the leading candidates (codes 2). With "at least one load case of the
// leading action unfavourable" each leading action yields 4 collectives (G twice, the
// other variable action unfavourable or absent): 8 in all. Without it each also yields
// its states with the leading action favourable: {G} twice (shared by both) and {G, other
// accompanying} twice, so 14 distinct collectives.
#include "lkomgen_sheet.h"

#include <functional>

#include "core_charset.h"
#include "lkom_limits.h"
#include "lkomgen.h"
#include "lkomgen_work.h"
#include "nchw_manager_state.h"
#include "nchw_sheet_fixture.h"
#include "short_edit.h"
#include "view_area.h"

namespace {

class LkomGenSheet : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        Use_Shipped_Types();
        Permanent_Imposed_Wind();
        Tables();
        Init_Generator_Tables();
        v = Nachweis(1, 500, "GZT");
        Set_Current_Nachweis(v);
    }
    // The sheet is confirmed at once; the turns of the dialog (and of what follows it)
    // come next.
    void Run(std::vector<std::function<int()>> turns) {
        platform::Script_Sheet_Turn([] { return 2; });
        for (auto& turn : turns) platform::Script_Sheet_Turn(std::move(turn));
        Edit_LkomGen_Sheet(nullptr);
    }
    void Run(std::function<int()> dialog) { Run(std::vector<std::function<int()>>{std::move(dialog)}); }
    static int Choice() { return *platform::Find_Element(Element_Of(1))->value; }
    static std::vector<int> Choice_Colours() {
        std::vector<int> out;
        for (const auto& e : platform::Stringlist_Entries(Element_Of(1))) out.push_back(e.colour == RED_CI ? 1 : 0);
        return out;
    }
    struct Row {
        int number;
        double factor;
    };
    static void Expect_Rows(const NCHW_LKOM* k, std::vector<Row> rows) {
        ASSERT_EQ(k->n_rows, static_cast<int>(rows.size())) << k->name;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(k->rows[i].number, rows[i].number) << k->name << " row " << i;
            EXPECT_DOUBLE_EQ(k->rows[i].factor, rows[i].factor) << k->name << " row " << i;
        }
    }
    NCHW_DATA* v = nullptr;
};

// The dialog says 8, offers both ways (storing chosen), and storing makes the rule with
// the generator's settings, rows and standard factors.
TEST_F(LkomGenSheet, StoringANewRule) {
    Run([] {
        EXPECT_NE(Find_Text(Texts(), "8 Lastkollektive."), nullptr);
        EXPECT_EQ(platform::Stringlist_Entries(Element_Of(1)).size(), 2u);
        EXPECT_EQ(Choice_Colours(), (std::vector<int>{0, 0}));
        EXPECT_EQ(Choice(), 1);
        EXPECT_EQ(Activity_Of(12), -1);  // no collectives to delete
        return 10;
    });
    ASSERT_EQ(v->n_lkomgen, 1);
    const NCHW_LKOMGEN* g = v->lkomgen_first;
    EXPECT_STREQ(g->name, "Generierungsvorschrift 1      ");
    EXPECT_EQ(g->number, 1);
    EXPECT_EQ(g->n_generated, 8);
    EXPECT_EQ(g->rule_index, 1);
    EXPECT_EQ(g->kind_index, 0);
    EXPECT_EQ((std::vector<int>{g->opt_without_imperf, g->opt_diff_imperf, g->opt_imperf_pm, g->opt_leading_unfav,
                                g->opt_main_comb}),
              (std::vector<int>{1, 0, 0, 1, 1}));
    ASSERT_EQ(g->n_rows, 6);
    const int rows[6][4] = {{1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 1, 0}, {2, 1, 3, 0}, {2, 2, 3, 0}, {2, 3, 3, 0}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ((std::vector<int>{g->rows[i].entry_kind, g->rows[i].number, g->rows[i].state, g->rows[i].group}),
                  std::vector<int>(rows[i], rows[i] + 4))
            << i;
    EXPECT_EQ(g->standard_factors, 1);
    EXPECT_EQ(g->factor_mode, 0);
    EXPECT_EQ(g->n_case_factors + g->n_action_factors + g->n_imperf_factors, 0);
    EXPECT_EQ(v->n_lkom, 0);
    EXPECT_EQ(Lkom_Holding.n_lkom, 0);
    EXPECT_EQ(Nchw_Current.lkomgen, g);
}

// Generating now puts the 8 collectives into the verification, numbered 1 to 8.
TEST_F(LkomGenSheet, GeneratingNow) {
    Run([] {
        platform::Script_Sheet_Edit(Element_Of(1), "0");
        return 10;
    });
    ASSERT_EQ(v->n_lkom, 8);
    EXPECT_EQ(v->n_lkomgen, 0);
    std::vector<const NCHW_LKOM*> k;
    for (const NCHW_LKOM* c = v->lkom_first; c; c = c->next) k.push_back(c);
    ASSERT_EQ(k.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(k[static_cast<size_t>(i)]->number, i + 1);
        EXPECT_EQ(k[static_cast<size_t>(i)]->owner, v);
        EXPECT_EQ(std::string(Trim_Copy(k[static_cast<size_t>(i)]->name)), "LK " + std::to_string(i + 1) + " (auto)");
    }
    // Q leading (states G, Q, W counted from G): Q unfavourable, W absent or 0.6 x 1.5.
    Expect_Rows(k[0], {{1, 1.0}, {2, 1.5}});
    Expect_Rows(k[1], {{1, 1.35}, {2, 1.5}});
    Expect_Rows(k[2], {{1, 1.0}, {2, 1.5}, {3, 0.9}});
    Expect_Rows(k[3], {{1, 1.35}, {2, 1.5}, {3, 0.9}});
    // W leading: Q absent or 0.7 x 1.5 = 1.05.
    Expect_Rows(k[4], {{1, 1.0}, {3, 1.5}});
    Expect_Rows(k[5], {{1, 1.35}, {3, 1.5}});
    Expect_Rows(k[6], {{1, 1.0}, {2, 1.05}, {3, 1.5}});
    Expect_Rows(k[7], {{1, 1.35}, {2, 1.05}, {3, 1.5}});
    EXPECT_EQ(k[2]->basis, 1);  // the leading action's table position
    EXPECT_EQ(k[4]->basis, 2);
    EXPECT_DOUBLE_EQ(k[2]->rows[2].psi, 0.6);
    EXPECT_DOUBLE_EQ(k[2]->rows[2].gamma, 1.5);
    EXPECT_EQ(Lkom_Holding.n_lkom, 0);
}

// Without "at least one load case of the leading action unfavourable": 14.
TEST_F(LkomGenSheet, FourteenWithoutTheLeadingActionUnfavourable) {
    platform::Script_Sheet_Turn([] {
        platform::Script_Sheet_Edit(Element_Of(114), "0");
        return 114;
    });
    Run([] {
        EXPECT_NE(Find_Text(Texts(), "14 Lastkollektive."), nullptr);
        platform::Script_Sheet_Edit(Element_Of(1), "0");
        return 10;
    });
    EXPECT_EQ(v->n_lkom, 14);
}

// Taking over keeps the existing collectives (renumbered with the new ones from 1) or,
// with the box ticked, deletes them first.
TEST_F(LkomGenSheet, KeepingOrDeletingTheExistingCollectives) {
    Lkom(v, 5, "alt 5");
    Lkom(v, 9, "alt 9");
    Run([] {
        EXPECT_EQ(Activity_Of(12), 1);
        platform::Script_Sheet_Edit(Element_Of(1), "0");
        return 10;
    });
    ASSERT_EQ(v->n_lkom, 10);
    EXPECT_STREQ(Trim_Copy(v->lkom_first->name), "alt 5");
    EXPECT_EQ(v->lkom_first->number, 1);
    EXPECT_EQ(v->lkom_first->next->number, 2);
    EXPECT_EQ(v->lkom_last->number, 10);
    Run([] {
        platform::Script_Sheet_Edit(Element_Of(1), "0");
        platform::Script_Sheet_Edit(Element_Of(12), "1");
        return 10;
    });
    ASSERT_EQ(v->n_lkom, 8);
    EXPECT_STREQ(Trim_Copy(v->lkom_first->name), "LK 1 (auto)");
}

// An edited rule: storing keeps its number and name; choosing to generate now says that
// the rule is given up, the choice stays, and OK removes the rule.
TEST_F(LkomGenSheet, StoringIntoAndGivingUpAnEditedRule) {
    Run([] { return 10; });
    NCHW_LKOMGEN* g = v->lkomgen_first;
    ASSERT_NE(g, nullptr);
    g->number = 4;
    Copy_String_Bounded(g->name, "meine Regel", sizeof g->name);
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Activity_Of(101), -1);  // the verification is fixed
        return 2;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Choice(), 1);
        return 10;
    });
    Edit_LkomGen_Sheet(g);
    ASSERT_EQ(v->n_lkomgen, 1);
    EXPECT_EQ(v->lkomgen_first, g);
    EXPECT_EQ(g->number, 4);
    EXPECT_STREQ(g->name, "meine Regel");
    platform::Clear_Recorded_Calls();
    platform::Script_Sheet_Turn([] { return 2; });
    platform::Script_Sheet_Turn([] {
        platform::Script_Sheet_Edit(Element_Of(1), "0");
        return 1;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Choice(), 0);
        return 10;
    });
    Edit_LkomGen_Sheet(g);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Die Lastkollektive ergeben sich aus einer bereits",
                                                         "definierten Lastkollektiv-Generierungsvorschrift.",
                                                         "Wenn Sie \"Generierung jetzt durchführen\" wählen,"_ct,
                                                         "werden die Lastkollektive erzeugt und die",
                                                         "Generierungsvorschrift aufgegeben."}));
    EXPECT_EQ(v->n_lkomgen, 0);
    EXPECT_EQ(v->n_lkom, 8);
}

// More than may be generated directly: generating is red, chosen it gives its message
// and the choice goes back to storing.
TEST_F(LkomGenSheet, GeneratingRedBeyondTheDirectLimit) {
    Lkom_Limits.generate_limit = 5;
    Run({[] {
             EXPECT_EQ(Choice_Colours(), (std::vector<int>{1, 0}));
             EXPECT_EQ(Choice(), 1);
             platform::Script_Sheet_Edit(Element_Of(1), "0");
             return 1;
         },
         [] {
             EXPECT_EQ(Choice(), 1);
             return 10;
         }});
    EXPECT_EQ(v->n_lkomgen, 1);
    // The number, the limit and what to do, with the warning symbol.
    const std::vector<std::string> lines = Message_Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{"Es ergeben sich zu viele", "Lastkollektive für die"_ct, "ausgewählte Methode!"_ct}));
    EXPECT_EQ(lines[3].rfind("Es sind ", 0), 0u);
    EXPECT_NE(lines[3].find("; direkt übernommen werden höchstens 5."_ct), std::string::npos);
    EXPECT_EQ(lines[4], "Speichern Sie die Generierungsvorschrift oder");
    EXPECT_EQ(platform::Recorded_Calls_Of("Set_Message_Symbol").back().args[0], "2");
}

// Beyond both limits only the disabled dialog remains; cancel goes back to the sheet,
// whose cancel changes nothing.
TEST_F(LkomGenSheet, BothRedLeaveOnlyTheDisabledDialog) {
    Lkom_Limits.generate_limit = 5;
    Lkom_Limits.rule_limit = 6;
    Lkom(v, 1, "alt");
    Run({[] {
        EXPECT_EQ(Choice_Colours(), (std::vector<int>{1, 1}));
        EXPECT_EQ(Activity_Of(1), -1);
        EXPECT_EQ(Activity_Of(10), -1);
        EXPECT_EQ(Activity_Of(12), -1);
        for (const char* line : {"Es existiert im aktuell bearbeiteten Modul", "keine Methode, die so viele Lastkollektive",
                                 "verwalten kann.", "Verringern Sie die Anzahl der Lastkollektive!"})
            EXPECT_NE(Find_Text(Texts(), line), nullptr) << line;
        return 11;
    },
    [] { return 3; }});
    EXPECT_EQ(v->n_lkom, 1);
    EXPECT_EQ(v->n_lkomgen, 0);
    EXPECT_EQ(Lkom_Holding.n_lkom, 0);
}

// A run that stops at the limit: "über" the limit in the dialog, and the stored rule
// carries the count negated.
TEST_F(LkomGenSheet, StoppedAtTheLimitStoresANegativeCount) {
    Lkom_Limits.stop_limit = 7;
    Run([] {
        EXPECT_NE(Find_Text(Texts(), "über 7 Lastkollektive."_ct), nullptr);
        return 10;
    });
    ASSERT_EQ(v->n_lkomgen, 1);
    EXPECT_EQ(v->lkomgen_first->n_generated, -8);
}

TEST_F(LkomGenSheet, StoringNotOfferedUnderTheSettingsBit) {
    Nchw_Globals.settings_word |= 0x800;
    Run([] {
        EXPECT_EQ(platform::Stringlist_Entries(Element_Of(1)).size(), 1u);
        EXPECT_EQ(Choice(), 0);
        return 10;
    });
    EXPECT_EQ(v->n_lkom, 8);
}

// The symbol button shows the run's collectives in the overview; cancel in the dialog
// goes back to the sheet, and the sheet's cancel leaves the verification as it was.
TEST_F(LkomGenSheet, OverviewFromTheDialogAndCancel) {
    Run({[] { return 13; },
         [] {
             EXPECT_EQ(platform::Current_Sheet()->title,
                       "Übersicht über die generierten Lastkollektive entspr. der aktuellen Einstellungen"_ct);
             return 1;
         },
         [] { return 11; }, [] { return 3; }});
    EXPECT_EQ(v->n_lkom, 0);
    EXPECT_EQ(v->n_lkomgen, 0);
    EXPECT_EQ(Lkom_Holding.n_lkom, 0);
    EXPECT_EQ(LkomGen_State.windows[0].entries, nullptr);  // the window lists released
}

// The pages: their titles, the windows' entries, and the factor page of the standard
// factors (read-only fields, the situations of the Eurocode ultimate limit state).
TEST_F(LkomGenSheet, PagesAndTheirTexts) {
    platform::Script_Sheet_Turn([] {
        EXPECT_NE(Find_Text(Texts(), "folgende Einwirkungen können"_ct), nullptr);
        EXPECT_EQ(Activity_Of(103), 1);
        EXPECT_EQ(Activity_Of(104), -1);  // Eurocode, ultimate limit state
        EXPECT_EQ(Activity_Of(114), 1);
        EXPECT_EQ(Activity_Of(115), 0);
        EXPECT_EQ(Activity_Of(111), -1);  // no imperfections
        return 1002;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_NE(Find_Text(Texts(), "unabhängig, einzeln"_ct), nullptr);
        EXPECT_NE(Find_Text(Texts(), "treten gleichwirkend nur gemeinsam auf"), nullptr);
        EXPECT_NE(Find_Text(Texts(), "3: w"), nullptr);
        EXPECT_EQ(Activity_Of(301), 1);
        EXPECT_EQ(Activity_Of(101), 0);
        return 1003;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_NE(Find_Text(Texts(), "... immer günstig"_ct), nullptr);
        EXPECT_NE(Find_Text(Texts(), "Verschieben Sie die Lastfälle von Fenster zu Fenster (Drag and Drop)"_ct), nullptr);
        return 1004;
    });
    platform::Script_Sheet_Turn([] {
        std::vector<std::string> texts;
        int fields = 0, editable = 0;
        for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a)
            if (SCROLLABLE_VIEW_AREA* slot = Scrollable_View_Area_Slot(a); slot && slot->handle >= 0)
                for (SVA_ELEMENT* e = slot->first; e; e = e->next) {
                    if (e->kind == SVA_TEXT) texts.push_back(e->text);
                    if (e->kind == SVA_FLOAT_FIELD) {
                        ++fields;
                        editable += *e->active ? 1 : 0;
                    }
                }
        for (const char* t : {"Definition:", "Einwirkung", "1: G", "2: Q", "3: W"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
        EXPECT_EQ(fields, 12);
        EXPECT_EQ(editable, 0);
        return 3;
    });
    Edit_LkomGen_Sheet(nullptr);
    EXPECT_EQ(v->n_lkomgen, 0);
}

// The screen point that hits the view-area element matching: a number field bound to a
// value, or a toggle with its text. False without such an element.
bool Element_Point(const std::function<bool(const SVA_ELEMENT*)>& match, int* x, int* y) {
    for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a) {
        SCROLLABLE_VIEW_AREA* slot = Scrollable_View_Area_Slot(a);
        if (!slot || slot->handle < 0) continue;
        for (SVA_ELEMENT* e = slot->first; e; e = e->next) {
            if (!match(e)) continue;
            int ox = 0, oy = 0, sx = 0, sy = 0;
            Get_Screen_Origin_of_Scrollable_View_Area(a, &ox, &oy);
            Inquire_Scroll_of_Scrollable_View_Area(a, &sx, &sy);
            *x = ox + e->x1 + 4 - sx;
            *y = oy + e->y1 - 4 - sy;
            return true;
        }
    }
    return false;
}

// A click on the element, as the factor page's next event.
int Click_Element(const std::function<bool(const SVA_ELEMENT*)>& match) {
    int x = 0, y = 0;
    EXPECT_TRUE(Element_Point(match, &x, &y));
    platform::Script_Mouse_Event(x, y, 1);
    platform::Script_Mouse_Event(x, y, 0);
    return 401;
}

// A click on the number field of the factor and what is typed into it.
int Type_Factor(double* factor, const std::string& typed, int key) {
    platform::Script_Short_Edit(typed, key);
    return Click_Element([factor](const SVA_ELEMENT* e) { return e->kind == SVA_FLOAT_FIELD && e->number == factor; });
}

// User factors typed into the factor page: a ψ outside 0 to 1, letters and a negative γ
// are refused where they are typed, with a message that names the factor, its range and
// the value it keeps, and the collectives and the stored rule carry the factors the page
// showed (ψ 5 gave 7.50, γF,sup -1 gave -0.50 and -1.00). A factor within its range is
// taken. Eurocode: Q ψsub 0.7, W γF,sup 1.5.
TEST_F(LkomGenSheet, UserFactorsOutsideTheirRangesAreRefusedWhereTyped) {
    LKOMGEN_STATE& s = LkomGen_State;
    const std::string psi_sub = CT_BYTE_PSI_AS_CAPITAL "sub"_ct;
    platform::Script_Sheet_Turn([] { return 1004; });
    platform::Script_Sheet_Turn([] {
        return Click_Element([](const SVA_ELEMENT* e) {
            return e->kind == SVA_RADIO_BUTTON && e->text && std::string(e->text) == "benutzerdefiniert";
        });
    });
    platform::Script_Sheet_Turn([&s] {
        EXPECT_EQ(s.standard_factors, 2);
        platform::Clear_Recorded_Calls();
        return Type_Factor(&s.action_work[1].psi_sub, "5", 13);
    });
    std::vector<std::vector<std::string>> messages;
    auto told = [&messages] {
        messages.push_back(Message_Lines());
        platform::Clear_Recorded_Calls();
    };
    platform::Script_Sheet_Turn([&] {
        told();
        return Type_Factor(&s.action_work[1].psi_sub, "abc", 13);
    });
    platform::Script_Sheet_Turn([&] {
        told();
        return Type_Factor(&s.action_work[2].gamma_sup, "-1", 0);
    });
    platform::Script_Sheet_Turn([&] {
        told();
        return Type_Factor(&s.action_work[1].psi_sub, "0,5", 0);
    });
    platform::Script_Sheet_Turn([&] {
        told();
        EXPECT_DOUBLE_EQ(s.action_work[1].psi_sub, 0.5);
        EXPECT_DOUBLE_EQ(s.action_work[2].gamma_sup, 1.5);
        return 2;
    });
    platform::Script_Sheet_Turn([] { return 10; });  // store the rule
    Edit_LkomGen_Sheet(nullptr);
    const std::string kept = "Der bisherige Wert 0.70 bleibt erhalten.";
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], (std::vector<std::string>{"Einwirkung 2: Q, " + psi_sub + ":",
                                                     "Der Wert 5 liegt außerhalb des zulässigen Bereichs (von 0 bis 1)."_ct, kept}));
    EXPECT_EQ(messages[1], (std::vector<std::string>{"Einwirkung 2: Q, " + psi_sub + ":",
                                                     "Die Eingabe ist keine Zahl (zulässig: von 0 bis 1)."_ct, kept}));
    EXPECT_EQ(messages[2], (std::vector<std::string>{"Einwirkung 3: W, γF,sup:"_ct,
                                                     "Der Wert -1 liegt außerhalb des zulässigen Bereichs (ab 0)."_ct,
                                                     "Der bisherige Wert 1.50 bleibt erhalten."}));
    EXPECT_TRUE(messages[3].empty());  // 0,5 taken
    ASSERT_EQ(v->n_lkomgen, 1);
    const NCHW_LKOMGEN* g = v->lkomgen_first;
    EXPECT_EQ(g->standard_factors, 2);
    ASSERT_EQ(g->n_action_factors, 3);
    EXPECT_DOUBLE_EQ(g->action_factors[1].psi_sub, 0.5);
    EXPECT_DOUBLE_EQ(g->action_factors[2].gamma_sup, 1.5);
}

// A click on the toggle with that text on the factor page.
int Click_Toggle(const char* text) {
    return Click_Element([text](const SVA_ELEMENT* e) {
        return e->kind == SVA_RADIO_BUTTON && e->text && std::string(e->text) == text;
    });
}

// User factors typed per action, then the basis "Lastfälle": the load cases start from
// the factors typed for their actions a moment before (Q's load case 2 showed the
// standard ψsub 0.7 where 0.5 was typed for Q). A load case's own factor, typed per load
// case, stays when the basis goes to the actions and back, while a load case the user
// did not type follows its action again; the rule stores the factors per load case the
// page showed. Eurocode: Q ψsub 0.7, W ψsub 0.6.
TEST_F(LkomGenSheet, FactorsPerLoadCaseStartFromThoseTypedPerAction) {
    LKOMGEN_STATE& s = LkomGen_State;
    std::vector<double> first, again;
    auto psi_sub = [&s] {
        std::vector<double> out;
        for (int i = 0; i < s.n_case_work; ++i) out.push_back(s.case_work[i].psi_sub);
        return out;
    };
    platform::Script_Sheet_Turn([] { return 1004; });
    platform::Script_Sheet_Turn([] { return Click_Toggle("benutzerdefiniert"); });
    platform::Script_Sheet_Turn([&s] { return Type_Factor(&s.action_work[1].psi_sub, "0.5", 0); });
    platform::Script_Sheet_Turn([&s] { return Type_Factor(&s.action_work[2].psi_sub, "0.4", 0); });
    platform::Script_Sheet_Turn([] { return Click_Toggle("Lastfälle"_ct); });
    platform::Script_Sheet_Turn([&] {
        first = psi_sub();
        return Type_Factor(&s.case_work[1].psi_sub, "0.3", 0);  // Q's load case 2, its own
    });
    platform::Script_Sheet_Turn([] { return Click_Toggle("Einwirkungen"); });
    platform::Script_Sheet_Turn([&s] { return Type_Factor(&s.action_work[1].psi_sub, "0.2", 0); });
    platform::Script_Sheet_Turn([&s] { return Type_Factor(&s.action_work[2].psi_sub, "0.1", 0); });
    platform::Script_Sheet_Turn([] { return Click_Toggle("Lastfälle"_ct); });
    platform::Script_Sheet_Turn([&] {
        again = psi_sub();
        return 2;
    });
    platform::Script_Sheet_Turn([] { return 10; });  // store the rule
    Edit_LkomGen_Sheet(nullptr);
    EXPECT_EQ(first, (std::vector<double>{1.0, 0.5, 0.4}));
    EXPECT_EQ(again, (std::vector<double>{1.0, 0.3, 0.1}));
    ASSERT_EQ(v->n_lkomgen, 1);
    const NCHW_LKOMGEN* g = v->lkomgen_first;
    EXPECT_EQ(g->standard_factors, 2);
    EXPECT_EQ(g->factor_mode, 2);
    ASSERT_EQ(g->n_case_factors, 3);
    EXPECT_EQ(g->case_factors[1].psi_sub, 0.3);
    EXPECT_EQ(g->case_factors[2].psi_sub, 0.1);
}

// A verification whose type takes no collectives is refused in the list, and with no
// such verification at all the sheet does not open.
TEST_F(LkomGenSheet, VerificationsWithoutCollectives) {
    NCHW_DATA* fatigue = Nachweis(2, 43);
    fatigue->typ->lkom_modes = 0;
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(platform::Stringlist_Entries(Element_Of(101))[1].colour, RED_CI);
        platform::Script_Sheet_Edit(Element_Of(101), "1");
        return 101;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(*platform::Find_Element(Element_Of(101))->value, 0);
        return 3;
    });
    Edit_LkomGen_Sheet(nullptr);
    EXPECT_EQ(Message_Lines().back(), "kein Lastkollektiv zugeordnet werden!");
    Free_Nachweis(v);
    Set_Current_Nachweis(fatigue);
    platform::Clear_Recorded_Calls();
    Edit_LkomGen_Sheet(nullptr);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Es existiert zur Zeit kein Nachweis,",
                                                         "dem im aktuellen Rechenmodus ein",
                                                         "Lastkollektiv zugeordnet werden kann."}));
    fatigue->typ->lkom_modes = 1;
}

} // namespace
