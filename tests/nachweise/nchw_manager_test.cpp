// Scripted runs of the verification manager, the model checked after each.
#include "nchw_manager.h"

#include "core_charset.h"
#include "counted_alloc.h"
#include "lkom_limits.h"
#include "nchw_manager_state.h"
#include "nchw_pages.h"
#include "nchw_sheet_fixture.h"
#include "nchw_tree.h"
#include "section_files.h"

namespace {

class NchwManager : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        Use_Shipped_Types();
        Case("g", Action("G", EINW_KIND_STAENDIG));
        Case("q", Action("Q", EINW_KIND_VERAENDERLICH));
    }
    // Runs the manager with the turns; the last one should leave it.
    static int Run(std::vector<std::function<int()>> turns, NCHW_MANAGER_ARGS* args = nullptr) {
        for (auto& turn : turns) platform::Script_Sheet_Turn(std::move(turn));
        return Nachweis_Manager_Sheet(args);
    }
    static std::function<int()> Code(int code) {
        return [code] { return code; };
    }
    static std::function<int()> Edit(int code, std::string text) {
        return [code, text] {
            platform::Script_Sheet_Edit(Element_Of(code), text);
            return code;
        };
    }
    static NCHW_MANAGER_ARGS Select(int nachweis, int extr = -1, int lkom = -1) {
        NCHW_MANAGER_ARGS a = NCHW_MANAGER_ARGS_DEFAULT;
        a.cur_nachweis = nachweis;
        a.cur_extr = extr;
        a.cur_lkom = lkom;
        return a;
    }
    // The arguments that open the manager on a verification's rule, collective or
    // generation rule (-1: none).
    static NCHW_MANAGER_ARGS Select_Gen(int nachweis, int extr, int lkom, int lkomgen) {
        NCHW_MANAGER_ARGS a = Select(nachweis, extr, lkom);
        a.cur_lkomgen = lkomgen;
        return a;
    }
    // A number typed into the number field (its code) of the page the arguments open, and
    // refused: the object keeps its number (number() tells it afterwards), the field shows
    // it again, and the message has the lines given.
    struct Refused_Number {
        const char* what;
        NCHW_MANAGER_ARGS args;
        int code;
        std::function<int()> number;
        std::vector<std::string> message;
    };
    static void Expect_Refused(Refused_Number c, const char* typed, int kept) {
        SCOPED_TRACE(c.what);
        platform::Clear_Recorded_Calls();
        const int code = c.code;
        Run({Edit(code, typed),
             [code, kept] {
                 const NCHW_PAGES& p = Nchw_Pages();
                 const double shown = code == 13 ? p.nchw_number : code == 25 ? p.extr_number : code == 31 ? p.lkom_number : p.gen_number;
                 EXPECT_EQ(shown, kept);  // the field shows the old number again
                 return 11;
             }},
            &c.args);
        EXPECT_EQ(c.number(), kept);
        EXPECT_EQ(Message_Lines(), c.message);
    }
    static NCHW_LKOM_ROW* Rows(NCHW_LKOM* k, std::vector<NCHW_LKOM_ROW> rows) {
        k->n_rows = static_cast<int>(rows.size());
        k->rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", rows.size(), sizeof(NCHW_LKOM_ROW)));
        for (size_t i = 0; i < rows.size(); ++i) k->rows[i] = rows[i];
        return k->rows;
    }
};

TEST_F(NchwManager, NoTypesOpensNothing) {
    Free_Nachweis_Data();
    j7test::TempDir empty;
    Set_CurOb_Privat_Datapath(empty.path().c_str());
    EXPECT_EQ(Nachweis_Manager_Sheet(nullptr), 0);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Define_Prop_Sheet").empty());
}

// Without actions, or without load cases, the manager says so, why nothing opens and
// where to go, under a title, and closes (the four words alone, in a box whose title was
// cut, ended on OK without either).
TEST_F(NchwManager, NoActionsOrNoLoadCases) {
    const auto told = [](const char* missing) {
        return std::vector<std::string>{"Es sind aktuell", "(noch) keine", missing, "definiert!", " ",
                                        "Nachweise führen Einwirkungen und Lastfälle der Datei"_ct,
                                        "zusammen; ohne sie lässt sich keiner einrichten."_ct,
                                        "Legen Sie sie in der Verwaltung der Einwirkungen an",
                                        "und öffnen Sie dann die Nachweise wieder."_ct};
    };
    Free_All_Einwirkungen();
    EXPECT_EQ(Nachweis_Manager_Sheet(nullptr), 0);
    EXPECT_EQ(Message_Lines(), told("Einwirkungen"));
    const auto title = platform::Recorded_Calls_Of("Set_Message_Title");
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(title.back().args, (std::vector<std::string>{"Hinweis"}));
    Action("G", EINW_KIND_STAENDIG);
    platform::Clear_Recorded_Calls();
    EXPECT_EQ(Nachweis_Manager_Sheet(nullptr), 0);
    EXPECT_EQ(Message_Lines(), told("Lastfälle"_ct));
    EXPECT_EQ(Get_Nchw_Tree(), nullptr);
    EXPECT_FALSE(Nchw_Manager().open);
}

// Without verifications the general settings come first.
TEST_F(NchwManager, WithoutVerificationsTheSettingsFirst) {
    EXPECT_EQ(Run({[] {
                       EXPECT_EQ(platform::Current_Sheet()->title, "Allgemeine Nachweiseinstellungen");
                       return 2;
                   },
                   Code(8)}),
              0);
    const auto sheets = platform::Recorded_Calls_Of("Define_Prop_Sheet");
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].args[6], "Verwaltung der Nachweise");
    EXPECT_EQ(std::vector<std::string>(sheets[0].args.begin(), sheets[0].args.begin() + 4),
              (std::vector<std::string>{"294", "293", "985", "731"}));
}

// A number typed as 0 becomes 1 and the verifications are sorted; a name with
// apostrophes is stored with backquotes; "aktiviert" clears bit 0 and the overview says
// so.
TEST_F(NchwManager, NumberNameAndActivity) {
    Nachweis(2, 500, "zwei");
    NCHW_DATA* five = Nachweis(5, 500, "fuenf");
    NCHW_MANAGER_ARGS args = Select(5);
    Run({[] {
             EXPECT_EQ(Nchw_Pages().nchw_number, 5.0);
             platform::Script_Sheet_Edit(Element_Of(13), "0");
             return 13;
         },
         [] {
             EXPECT_EQ(Nchw_Pages().nchw_number, 1.0);
             platform::Script_Sheet_Edit(Element_Of(15), "Nachweis 'A'");
             return 15;
         },
         Edit(16, "0"),
         [] {
             const SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(Nchw_Pages().description_area);
             EXPECT_STREQ(a->first ? a->first->text : "", "Der Nachweis ist deaktiviert!");
             return 8;
         }},
        &args);
    EXPECT_EQ(Nchw_Liste.first, five);
    EXPECT_EQ(five->number, 1);
    EXPECT_STREQ(Trim_Copy(five->name), "Nachweis `A`");
    EXPECT_EQ(five->active & 1, 0);
    // Button 8 leaves the arguments as they were.
    EXPECT_EQ(args.cur_nachweis, 5);
}

// A number another object of its list holds (another verification; another rule,
// collective or generation rule of the same verification) is refused on the page with
// a message that names that object, and the object keeps its number (an extremisation
// rule numbered 1 beside "1: Standardkombination" was taken and written). A number the
// objects of another verification hold is free.
TEST_F(NchwManager, ANumberInUseIsRefusedNamingItsHolder) {
    NCHW_DATA* v = Nachweis(1, 500, "Tragfähigkeit"_ct);
    NCHW_DATA* w = Nachweis(2, 500, "Gebrauch");
    Rule(v, 1, "Standardkombination");
    NCHW_EXTR* rule = Rule(v, 2, "Wind");
    Lkom(v, 1, "Lastkollektiv 1");
    NCHW_LKOM* collective = Lkom(v, 2, "Lastkollektiv 2");
    Gen(v, 1, "Generierung 1");
    NCHW_LKOMGEN* generation = Gen(v, 2, "Generierung 2");
    NCHW_EXTR* other = Rule(w, 3, "Anderswo");
    const Refused_Number cases[] = {
        {"verification 2 as 1", Select_Gen(2, -1, -1, -1), 13, [w] { return w->number; },
         {"Die Nummer 1 ist bereits vergeben:", "Nachweis 1: Tragfähigkeit"_ct, "Der Nachweis behält seine Nummer 2."_ct}},
        {"rule 2 as 1", Select_Gen(1, 2, -1, -1), 25, [rule] { return rule->number; },
         {"Die Nummer 1 ist bereits vergeben:", "Extremierung 1: Standardkombination",
          "Die Extremierung behält ihre Nummer 2."_ct}},
        {"collective 2 as 1", Select_Gen(1, -1, 2, -1), 31, [collective] { return collective->number; },
         {"Die Nummer 1 ist bereits vergeben:", "Lastkollektiv 1: Lastkollektiv 1", "Das Lastkollektiv behält seine Nummer 2."_ct}},
        {"generation rule 2 as 1", Select_Gen(1, -1, -1, 2), 43, [generation] { return generation->number; },
         {"Die Nummer 1 ist bereits vergeben:", "Generierungsvorschrift 1: Generierung 1",
          "Die Generierungsvorschrift behält ihre Nummer 2."_ct}},
    };
    for (const Refused_Number& c : cases) Expect_Refused(c, "1", 2);
    // Rule 3 of the other verification as 1: free there.
    platform::Clear_Recorded_Calls();
    NCHW_MANAGER_ARGS args = Select_Gen(2, 3, -1, -1);
    Run({Edit(25, "1"), Code(11)}, &args);
    EXPECT_EQ(other->number, 1);
    EXPECT_TRUE(Message_Lines().empty());
}

// A number beyond those the objects and their fields take (five digits) is refused on the
// page with a message that says the range, and the object keeps its number (it was kept
// without a word); 99999 is taken.
TEST_F(NchwManager, ANumberBeyondFiveDigitsIsRefusedSayingTheRange) {
    NCHW_DATA* v = Nachweis(2, 500, "Tragfähigkeit"_ct);
    NCHW_EXTR* rule = Rule(v, 2, "Wind");
    NCHW_LKOM* collective = Lkom(v, 2, "Lastkollektiv 2");
    NCHW_LKOMGEN* generation = Gen(v, 2, "Generierung 2");
    const std::string refused = "Die Nummer 100000 ist nicht möglich;"_ct;
    const Refused_Number cases[] = {
        {"verification", Select_Gen(2, -1, -1, -1), 13, [v] { return v->number; },
         {refused, "zulässig sind 1 bis 99999."_ct, "Der Nachweis behält seine Nummer 2."_ct}},
        {"rule", Select_Gen(2, 2, -1, -1), 25, [rule] { return rule->number; },
         {refused, "zulässig sind -99999 bis 99999."_ct, "Die Extremierung behält ihre Nummer 2."_ct}},
        {"collective", Select_Gen(2, -1, 2, -1), 31, [collective] { return collective->number; },
         {refused, "zulässig sind -99999 bis 99999."_ct, "Das Lastkollektiv behält seine Nummer 2."_ct}},
        {"generation rule", Select_Gen(2, -1, -1, 2), 43, [generation] { return generation->number; },
         {refused, "zulässig sind -99999 bis 99999."_ct, "Die Generierungsvorschrift behält ihre Nummer 2."_ct}},
    };
    for (const Refused_Number& c : cases) Expect_Refused(c, "100000", 2);
    platform::Clear_Recorded_Calls();
    NCHW_MANAGER_ARGS args = Select_Gen(2, -1, 2, -1);
    Run({Edit(31, "99999"), Code(11)}, &args);
    EXPECT_EQ(collective->number, 99999);
    EXPECT_TRUE(Message_Lines().empty());
}

// A new rule with a number the chosen verification's rules hold: named, and the sheet
// waits for another one.
TEST_F(NchwManager, ANewRuleTakesNoNumberInUse) {
    NCHW_DATA* v = Nachweis(1, 500, "Tragfähigkeit"_ct);
    Rule(v, 1, "Standardkombination");
    NCHW_MANAGER_ARGS args = Select(1);
    Run({Code(2),
         [] {
             EXPECT_EQ(platform::Current_Sheet()->title, "eine neue Extremierung hinzufügen"_ct);
             platform::Script_Sheet_Edit(Element_Of(5), "1");
             return 1;
         },
         [] {
             EXPECT_EQ(platform::Current_Sheet()->title, "eine neue Extremierung hinzufügen"_ct);  // still there
             platform::Script_Sheet_Edit(Element_Of(5), "4");
             return 1;
         },
         Code(11)},
        &args);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Die Nummer 1 ist bereits vergeben:",
                                                         "Extremierung 1: Standardkombination",
                                                         "Bitte geben Sie eine andere Nummer ein."}));
    ASSERT_EQ(v->n_extr, 2);
    EXPECT_EQ(v->extr_first->number, 1);
    EXPECT_EQ(v->extr_first->next->number, 4);
}

// Load cases that carry one number (a file written elsewhere): the manager says so when it
// opens, before any rule or collective is taken with them; once, not again when it
// opens where it was left after a cancel.
TEST_F(NchwManager, NumbersSeveralLoadCasesCarryAreToldAtOpening) {
    Nachweis(1, 500);
    Einw_Model.lastfaelle.last->number = 1;  // "q" as a second load case 1
    NCHW_MANAGER_ARGS args = Select(1);
    Run({Code(8)}, &args);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{
                                   "Nummern der Einwirkungen sind mehrfach vergeben:",
                                   "Die Nummer 1 bezeichnet mehrere Lastfälle: \"g\", \"q\"."_ct,
                                   "Extremierungen und Lastkollektive, die diese",
                                   "Nummern nennen, sind nicht eindeutig. Vergeben",
                                   "Sie in der Verwaltung der Einwirkungen jedem",
                                   "Objekt eine eigene Nummer.",
                               }));
    platform::Clear_Recorded_Calls();
    Run({Code(8)}, &args);  // opened where it was left
    EXPECT_TRUE(Message_Lines().empty());
}

// Copying collective 7 of a verification whose collectives go up to 9 gives number 10.
// The list of a rule's collectives: the rule is generated for it in a box that says so
// (it said "Die Lastkollektive werden generiert"), then the list shows them.
TEST_F(NchwManager, TheListOfARuleSaysWhatItsBoxDoes) {
    NCHW_DATA* v = Nachweis(1, 500);
    Build_Lastauswahl_Tables(0);
    Init_Generator_Tables();
    NCHW_LKOMGEN* g = New_Standard_LkomGen(v);
    ASSERT_NE(g, nullptr);
    NCHW_MANAGER_ARGS args = Select(1);
    args.cur_lkomgen = g->number;
    std::string title;
    Run({[] {
             platform::Clear_Recorded_Calls();
             return 45;
         },
         [&title] {
             title = platform::Current_Sheet()->title;
             return 1;
         },
         Code(8)},
        &args);
    EXPECT_NE(Find_Text(Texts(), "Die Liste der Lastkollektive wird erstellt: Nachweis 1"), nullptr);
    EXPECT_EQ(title, "Übersicht über die generierten Lastkollektive entspr. der aktuellen Einstellungen"_ct);
}

// A rule that yields no collective has no list to show: the button says so instead of
// doing nothing.
TEST_F(NchwManager, TheListOfARuleWithoutCollectivesSaysSo) {
    NCHW_DATA* v = Nachweis(1, 500);
    // The only leading action has no load case: no state gives a collective.
    const EINW_DATA* s = Action("S", EINW_KIND_VERAENDERLICH);
    Build_Lastauswahl_Tables(0);
    Init_Generator_Tables();
    NCHW_LKOMGEN* g = New_Standard_LkomGen(v);
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < g->n_rows; ++i)
        if (g->rows[i].entry_kind == 1) g->rows[i].state = g->rows[i].number == s->number ? 1 : 0;
    NCHW_MANAGER_ARGS args = Select(1);
    args.cur_lkomgen = g->number;
    // No list sheet comes (it would wait for an answer the script does not give).
    Run({[] {
             platform::Clear_Recorded_Calls();
             return 45;
         },
         Code(8)},
        &args);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Die Generierungsvorschrift 1 hat keine Lastkollektive ergeben;",
                                                         "es gibt nichts aufzulisten."}));
    // Stopped at the bound on the states, it says no more than the states examined show.
    Lkom_Limits.state_limit = 1;
    Run({[] {
             platform::Clear_Recorded_Calls();
             return 45;
         },
         Code(8)},
        &args);
    const std::vector<std::string> lines = Message_Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"Die Generierungsvorschrift 1 hat bis zur Grenze der untersuchten",
                                        "Zustände keine Lastkollektive ergeben; es gibt nichts aufzulisten."_ct}));
}

TEST_F(NchwManager, CopyingACollective) {
    NCHW_DATA* v = Nachweis(1, 500);
    NCHW_LKOM* seven = Lkom(v, 7, "sieben");
    Rows(seven, {{1, 1, 1.0, 1.35, 1.35}});
    Lkom(v, 9, "neun");
    NCHW_MANAGER_ARGS args = Select(1, -1, 7);
    Run({Code(35), Code(8)}, &args);
    ASSERT_EQ(v->n_lkom, 3);
    const NCHW_LKOM* copy = v->lkom_last;
    EXPECT_EQ(copy->number, 10);
    EXPECT_STREQ(copy->name, "Lastkollektiv 10              ");
    ASSERT_EQ(copy->n_rows, 1);
    EXPECT_NE(copy->rows, seven->rows);
    EXPECT_EQ(copy->rows[0].factor, 1.35);
    EXPECT_EQ(copy->rule, seven->rule);
}

// The edit modes of the collective table: mode 2 derives ψ from the factor typed and
// the row's γ, mode 3 derives γ from the row's ψ, mode 1 the factor from ψ and γ. The
// column a mode shows without taking it keeps the row's value, whatever the table holds.
TEST_F(NchwManager, EditModesOfTheCollectiveTable) {
    NCHW_DATA* v = Nachweis(1, 500);
    NCHW_LKOM* k = Lkom(v, 1, "LK");
    Rows(k, {{1, 1, 1.0, 1.35, 1.35}});
    auto table = [](double number, double psi, double gamma, double factor) {
        return [=] {
            platform::Element* t = platform::Find_Element(Element_Of(42));
            t->columns[0].values[0] = number;
            t->columns[1].values[0] = psi;
            t->columns[2].values[0] = gamma;
            t->columns[3].values[0] = factor;
            return 42;
        };
    };
    NCHW_MANAGER_ARGS args = Select(1, -1, 1);
    // 0.675 / 1.35 = 0.5; 0.81 / 0.5 = 1.62; 0.5 · 1.5 = 0.75.
    Run({Code(40), table(1, 7, 9, 0.675), [k] {
             EXPECT_EQ(k->rows[0].gamma, 1.35);
             EXPECT_DOUBLE_EQ(k->rows[0].psi, 0.5);
             return 41;
         },
         table(1, 9, 9, 0.81), [k] {
             EXPECT_EQ(k->rows[0].psi, 0.5);
             EXPECT_DOUBLE_EQ(k->rows[0].gamma, 1.62);
             return 39;
         },
         table(2, 0.5, 1.5, 9), [k] {
             EXPECT_DOUBLE_EQ(k->rows[0].factor, 0.75);
             EXPECT_EQ(k->rows[0].number, 2);
             EXPECT_EQ(Nchw_Manager().lkom_edit_state, 1);
             return 8;
         }},
        &args);
}

// A factor typed over a ψ or γ of 0 has no ψ or γ to give (F / 0): the entry is refused
// with a warning that says so and what to change instead, and the row keeps its values.
// ψ 0 set by the user, then "Faktor-Spalte bearbeiten (mit Auswirkung auf γ)" and F = 1
// made ψ 1 unasked (γ = F / ψ took a ψ of 0 for 1), and the mirror made γ 1. F = 0 holds
// with any γ or ψ: taken, the other columns stay.
TEST_F(NchwManager, AFactorOverAZeroPsiOrGammaReplacesNothing) {
    const std::string psi = CT_BYTE_PSI_AS_CAPITAL ""_ct;
    const std::string gamma = "γ"_ct;
    struct Case {
        const char* what;
        int state_button;
        NCHW_LKOM_ROW before;
        double typed;
        std::vector<std::string> told;
        NCHW_LKOM_ROW after;
    };
    const Case cases[] = {
        {"psi 0, F 1 in the gamma mode", 41, {6, 1, 0.0, 1.35, 0.0}, 1,
         {"Lastkollektiv 1, Lastfall 6, " + gamma + " = F / " + psi + ":",
          "Mit " + psi + " = 0 ergibt F = 1 keinen Wert für "_ct + gamma + " (F / 0).",
          psi + " ändern Sie mit \""_ct + psi + "/" + gamma + "-Spalten bearbeiten\".",
          "Der bisherige Wert F = 0.000 bleibt erhalten."},
         {6, 1, 0.0, 1.35, 0.0}},
        {"gamma 0, F 0.5 in the psi mode", 40, {6, 1, 0.7, 0.0, 0.0}, 0.5,
         {"Lastkollektiv 1, Lastfall 6, " + psi + " = F / " + gamma + ":",
          "Mit " + gamma + " = 0 ergibt F = 0.5 keinen Wert für "_ct + psi + " (F / 0).",
          gamma + " ändern Sie mit \""_ct + psi + "/" + gamma + "-Spalten bearbeiten\".",
          "Der bisherige Wert F = 0.000 bleibt erhalten."},
         {6, 1, 0.7, 0.0, 0.0}},
        {"F 0 over psi 0", 41, {6, 1, 0.0, 1.35, 0.5}, 0, {}, {6, 1, 0.0, 1.35, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Free_All_Nachweise();
        NCHW_DATA* v = Nachweis(1, 500);
        NCHW_LKOM* k = Lkom(v, 1, "LK");
        Rows(k, {c.before});
        NCHW_MANAGER_ARGS args = Select(1, -1, 1);
        Run({Code(c.state_button),
             [&c] {
                 platform::Clear_Recorded_Calls();
                 platform::Find_Element(Element_Of(42))->columns[3].values[0] = c.typed;
                 return 42;
             },
             Code(8)},
            &args);
        EXPECT_EQ(Message_Lines(), c.told);
        EXPECT_EQ(k->rows[0].psi, c.after.psi);
        EXPECT_EQ(k->rows[0].gamma, c.after.gamma);
        EXPECT_EQ(k->rows[0].factor, c.after.factor);
    }
}

// Factors typed into the table of a user-defined rule: ψsub 5 and γsup -1 of action 2
// are refused where they are typed, each with a warning that names the factor, its range
// and the value it keeps; the table shows the rule's factors again. ψsub 0.5 is taken.
TEST_F(NchwManager, TheRuleTableRefusesFactorsOutsideTheirRanges) {
    NCHW_DATA* v = Nachweis(1, 500);
    NCHW_EXTR* e = Rule(v, 1, "R");
    Extr_Rows(e, {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
    auto typed = [](double psi_sub, double gamma_sup) {
        return [=] {
            platform::Element* t = platform::Find_Element(Element_Of(30));
            t->columns[2].values[1] = psi_sub;
            t->columns[3].values[1] = gamma_sup;
            return 30;
        };
    };
    std::vector<std::string> told;
    std::vector<double> shown;
    NCHW_MANAGER_ARGS args = Select(1, 1);
    Run({[&typed] {
             platform::Clear_Recorded_Calls();
             return typed(5, -1)();
         },
         [&] {
             told = Message_Lines();
             const platform::Element* t = platform::Find_Element(Element_Of(30));
             shown = {t->columns[2].values[1], t->columns[3].values[1]};
             return typed(0.5, 1.5)();
         },
         Code(8)},
        &args);
    const std::string psi_sub = CT_BYTE_PSI_AS_CAPITAL "sub"_ct;
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Extremierung 1, Einwirkung 2, " + psi_sub + ":",
                        "Der Wert 5 liegt außerhalb des zulässigen Bereichs (von 0 bis 1)."_ct,
                        "Der bisherige Wert 0.70 bleibt erhalten.", "Extremierung 1, Einwirkung 2, γsup:"_ct,
                        "Der Wert -1 liegt außerhalb des zulässigen Bereichs (ab 0)."_ct,
                        "Der bisherige Wert 1.50 bleibt erhalten."}));
    EXPECT_EQ(shown, (std::vector<double>{0.7, 1.5}));
    EXPECT_EQ(e->rows[1].psi_sub, 0.5);
    EXPECT_EQ(e->rows[1].gamma_sup, 1.5);
    EXPECT_EQ(e->rows[0].gamma_sup, 1.35);
}

// Factors typed into the collective table, row load case 2 with ψ 0.7 · γ 1.5 = 1.05,
// in each edit state: a ψ outside 0 to 1 or a negative γ, typed or following from the
// factor typed (F 6 / γ 1.5 gives ψ 4; F -1 / ψ 0.7 gives γ -1.42857), is refused with
// the warning and the row keeps its factors; F 0.9 / γ 1.5 = ψ 0.6 is taken. A row of
// an imperfection (-1) takes any factor: its sign turns the imperfection.
TEST_F(NchwManager, TheCollectiveTableRefusesFactorsOutsideTheirRanges) {
    const std::string psi = CT_BYTE_PSI_AS_CAPITAL ""_ct;
    struct Case {
        const char* what;
        int state_button;
        int number;
        double psi, gamma, factor;        // as typed (the table's other columns unchanged)
        std::vector<std::string> told;
        NCHW_LKOM_ROW row;                // afterwards
    };
    const std::string kept_factor = "Der bisherige Wert F = 1.050 bleibt erhalten.";
    const Case cases[] = {
        {"gamma -2", 39, 2, 0.7, -2, 1.05,
         {"Lastkollektiv 1, Lastfall 2, γ:"_ct, "Der Wert -2 liegt außerhalb des zulässigen Bereichs (ab 0)."_ct,
          "Der bisherige Wert 1.500 bleibt erhalten."},
         {2, 1, 0.7, 1.5, 1.05}},
        {"psi 5", 39, 2, 5, 1.5, 1.05,
         {"Lastkollektiv 1, Lastfall 2, " + psi + ":",
          "Der Wert 5 liegt außerhalb des zulässigen Bereichs (von 0 bis 1)."_ct, "Der bisherige Wert 0.700 bleibt erhalten."},
         {2, 1, 0.7, 1.5, 1.05}},
        {"F 6 gives psi 4", 40, 2, 0.7, 1.5, 6,
         {"Lastkollektiv 1, Lastfall 2, " + psi + " = F / γ:"_ct,
          "Der Wert 4 liegt außerhalb des zulässigen Bereichs (von 0 bis 1)."_ct, kept_factor},
         {2, 1, 0.7, 1.5, 1.05}},
        {"F -1 gives gamma below 0", 41, 2, 0.7, 1.5, -1,
         {"Lastkollektiv 1, Lastfall 2, γ = F / "_ct + psi + ":",
          "Der Wert -1.42857 liegt außerhalb des zulässigen Bereichs (ab 0)."_ct, kept_factor},
         {2, 1, 0.7, 1.5, 1.05}},
        {"F 0.9 gives psi 0.6", 40, 2, 0.7, 1.5, 0.9, {}, {2, 1, 0.6, 1.5, 0.9}},
        {"an imperfection turned", 39, -1, -1, 1.5, 1.05, {}, {-1, 1, -1, 1.5, -1.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Free_All_Nachweise();
        platform::Clear_Recorded_Calls();
        NCHW_DATA* v = Nachweis(1, 500);
        NCHW_LKOM* k = Lkom(v, 1, "LK");
        Rows(k, {{c.number, 1, 0.7, 1.5, 1.05}});
        NCHW_MANAGER_ARGS args = Select(1, -1, 1);
        Run({Code(c.state_button),
             [&c] {
                 platform::Clear_Recorded_Calls();  // what the manager said at opening
                 platform::Element* t = platform::Find_Element(Element_Of(42));
                 t->columns[1].values[0] = c.psi;
                 t->columns[2].values[0] = c.gamma;
                 t->columns[3].values[0] = c.factor;
                 return 42;
             },
             Code(8)},
            &args);
        EXPECT_EQ(Message_Lines(), c.told);
        EXPECT_DOUBLE_EQ(k->rows[0].psi, c.row.psi);
        EXPECT_DOUBLE_EQ(k->rows[0].gamma, c.row.gamma);
        EXPECT_DOUBLE_EQ(k->rows[0].factor, c.row.factor);
    }
}

// Deleting the current collective opens the next one; the last one, its verification.
TEST_F(NchwManager, DeleteAndTheNextPage) {
    NCHW_DATA* v = Nachweis(1, 500);
    Lkom(v, 1, "eins");
    NCHW_LKOM* two = Lkom(v, 2, "zwei");
    NCHW_MANAGER_ARGS args = Select(1, -1, 1);
    platform::Script_Answer("Answer_is_Yes", 1);
    platform::Script_Answer("Answer_is_Yes", 1);
    Run({Code(6), [two] {
             EXPECT_EQ(Nchw_Pages().page_lkom, two);
             return 6;
         },
         [v] {
             EXPECT_EQ(Nchw_Pages().page_nachweis, v);
             return 11;
         }},
        &args);
    EXPECT_EQ(v->n_lkom, 0);
    // "Ende Nachweise" wrote the numbers back: the verification, no rule, no collective.
    EXPECT_EQ(args.cur_nachweis, 1);
    EXPECT_EQ(args.cur_extr, -1);
    EXPECT_EQ(args.cur_lkom, -1);
}

// Button 11 writes the current numbers back and returns true; 8 returns false.
TEST_F(NchwManager, EndWritesTheNumbersBack) {
    NCHW_DATA* v = Nachweis(3, 500);
    Lkom(v, 4, "vier");
    NCHW_MANAGER_ARGS args = Select(3, -1, 4);
    args.reserved[0] = 77;
    EXPECT_EQ(Run({Code(11)}, &args), 1);
    EXPECT_EQ(args.cur_nachweis, 3);
    EXPECT_EQ(args.cur_lkom, 4);
    EXPECT_EQ(args.reserved[0], 77);
    args = Select(3);
    EXPECT_EQ(Run({Code(8)}, &args), 0);
    EXPECT_EQ(args.cur_lkom, -1);
}

// The buttons follow the argument bits and the settings; bit 64 takes the height and
// Eurocode sections away and clears the snow flag.
TEST_F(NchwManager, ButtonActivityAndBit64) {
    Nachweis(1, 500);
    Enable_Nchw_Comments(1);
    Nchw_Globals.settings_word = 63;
    Nchw_Globals.snow_above_1000 = 1;
    NCHW_MANAGER_ARGS args = Select(1);
    args.flags = NCHW_MANAGER_NO_NEW_NACHWEIS | NCHW_MANAGER_NO_NEW_EXTR | NCHW_MANAGER_NO_NEW_LKOM |
                 NCHW_MANAGER_NO_GENERATION | NCHW_MANAGER_NO_HEIGHT_EUROCODE;
    Run({[] {
             EXPECT_EQ((std::vector<int>{Activity_Of(1), Activity_Of(2), Activity_Of(3), Activity_Of(5)}),
                       (std::vector<int>{-1, -1, -1, -1}));
             EXPECT_EQ(Activity_Of(14), 1);  // a verification is current, comments enabled
             EXPECT_EQ(Activity_Of(6), -1);  // bit 2 forbids deleting verifications
             EXPECT_EQ(Activity_Of(4), 1);
             EXPECT_EQ((std::vector<int>{Activity_Of(7), Activity_Of(8), Activity_Of(10), Activity_Of(11)}),
                       (std::vector<int>{1, 1, 1, 1}));
             return 1;  // refused: no sheet opens
         },
         Code(8)},
        &args);
    EXPECT_EQ(Nchw_Globals.settings_word, 63 & ~(1 | 32));
    EXPECT_EQ(Nchw_Globals.snow_above_1000, 0);
    EXPECT_EQ(Nchw_Liste.first->next, nullptr);
    Nchw_Globals.settings_word = 0;
    Run({[] {
             EXPECT_EQ(Activity_Of(4), -1);
             EXPECT_EQ(Activity_Of(1), 1);
             return 8;
         }},
        nullptr);
}

// A click on a row of the tree (the tree's code) opens the page of its object.
TEST_F(NchwManager, ClickOnATreeRowOpensItsPage) {
    NCHW_DATA* v = Nachweis(1, 500);
    Rule(v, 1, "R");
    NCHW_LKOM* k = Lkom(v, 1, "LK");
    Run({[] {
             TREEVIEW* tree = Get_Nchw_Tree();
             platform::Script_Tree_Event(tree, 3, TREEVIEW_EVENT_SELECT);  // root, v, rule, collective
             return platform::Tree_Area(tree).code;
         },
         [k] {
             EXPECT_EQ(Nchw_Pages().page_lkom, k);
             EXPECT_EQ(Nchw_Current.lkom, k);
             return 8;
         }});
}

} // namespace
