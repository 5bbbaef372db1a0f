// The manager's pages on a sheet of the test: which elements each page makes usable
// in which state, the generation-rule page's count, deleting with the page that opens
// next, and the two type descriptions.
#include "nchw_pages.h"

#include <algorithm>

#include "core_charset.h"
#include "counted_alloc.h"
#include "lkom_limits.h"
#include "nchw_add_sheets.h"
#include "nchw_description.h"
#include "nchw_manager_state.h"
#include "nchw_sheet_fixture.h"
#include "nchw_tree.h"
#include "ps_lists.h"

namespace {

class NchwPages : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        Use_Shipped_Types();
        Define_Prop_Sheet(100, 50, 791, 488, 1, 0, "Verwaltung", 10, 1);
        Create_Nchw_Pages(100, 50);
    }
    void TearDown() override {
        Close_Nchw_Tree();
        Drop_Nchw_Pages();
        NchwSheetFresh::TearDown();
    }
    // The activities of the elements of these codes, in order.
    static std::vector<int> Activities(std::initializer_list<int> codes) {
        std::vector<int> out;
        for (int c : codes) out.push_back(Activity_Of(c));
        return out;
    }
    // The texts of the description area.
    static std::vector<std::string> Description() {
        std::vector<std::string> out;
        for (SVA_ELEMENT* e = Scrollable_View_Area_Slot(Nchw_Pages().description_area)->first; e; e = e->next)
            if (e->kind == SVA_TEXT) out.push_back(e->text);
        return out;
    }
    static int Column_Activity(int table_code, int column) {
        return platform::Find_Element(Element_Of(table_code))->columns[static_cast<size_t>(column)].activity;
    }
};

// Type 500: five buttons, one object kind "Bauteile" in mode 0. The list of the one kind
// is the third (code 21); its selection button works only in mode 2.
TEST_F(NchwPages, VerificationPageElementsByTypeAndMode) {
    NCHW_DATA* v = Nachweis(3, 500, "GZT");
    Edit_Nachweis_Page(v);
    EXPECT_EQ(Activities({13, 15, 16, 17, 18}), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(Activities({19, 20, 21, 22, 23, 24}), (std::vector<int>{0, 0, 1, 0, 0, -1}));
    EXPECT_EQ(platform::Stringlist_Entries(Element_Of(21)).size(), 3u);
    EXPECT_EQ(platform::Stringlist_Entries(Element_Of(21))[2].text, "für ausgewählte Bauteile"_ct);
    // The other pages' elements are hidden.
    EXPECT_EQ(Activities({25, 31, 42, 43, 46}), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Nchw_Pages().nchw_number, 3.0);
    EXPECT_EQ(Nchw_Current.nachweis, v);
    EXPECT_EQ(Nchw_Manager().cur_nachweis, 3);
    // Mode 2: the selection button; locked object selection: no lists at all.
    v->object_mode[0] = NCHW_OBJECTS_SELECTED;
    Edit_Nachweis_Page(v);
    EXPECT_EQ(Activities({21, 24}), (std::vector<int>{1, 1}));
    Nchw_Manager().args.flags = NCHW_MANAGER_LOCK_OBJECTS;
    Edit_Nachweis_Page(v);
    EXPECT_EQ(Activities({19, 20, 21, 22, 23, 24}), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    // A type without buttons greys the options button.
    Edit_Nachweis_Page(Nachweis(4, 501));
    EXPECT_EQ(Activity_Of(18), -1);
}

// Types 48 and 98 with one object kind show mode 0 in an inactive list.
TEST_F(NchwPages, TypesFortyEightAndNinetyEightFixTheirObjectMode) {
    NCHW_DATA* v = Nachweis(1, 500);
    v->typ->id = 98;
    v->object_mode[0] = NCHW_OBJECTS_SELECTED;
    Edit_Nachweis_Page(v);
    EXPECT_EQ(Activities({21, 24}), (std::vector<int>{-1, -1}));
    EXPECT_EQ(Nchw_Pages().object_mode[2], 0);
    v->typ->id = 500;
}

TEST_F(NchwPages, DeletingIsForbiddenByThePagesFlags) {
    NCHW_DATA* v = Nachweis(1, 500);
    NCHW_LKOMGEN* g = Gen(v, 1, "G");
    Edit_Nachweis_Page(v);
    EXPECT_EQ(Nchw_Manager().forbid_delete, 0);
    Nchw_Manager().args.flags = NCHW_MANAGER_NO_NEW_NACHWEIS;
    Edit_Nachweis_Page(v);
    EXPECT_EQ(Nchw_Manager().forbid_delete, 1);
    Edit_LkomGen_Page(g);
    EXPECT_EQ(Nchw_Manager().forbid_delete, 0);
    Nchw_Manager().args.flags = NCHW_MANAGER_GENERATOR_FLAG;
    Edit_LkomGen_Page(g);
    EXPECT_EQ(Nchw_Manager().forbid_delete, 1);
    Show_Empty_Nchw_Page();
    EXPECT_EQ(Nchw_Manager().forbid_delete, 1);
}

// Rule page: an automatic rule while automatic rules are on shows its caption and a
// read-only table; a user rule of an automatic-rule type cannot become "standard";
// under the characteristic rule the ψ columns are off.
TEST_F(NchwPages, RulePageByRuleKindAndSettings) {
    NCHW_DATA* v = Nachweis(1, 500);
    NCHW_EXTR* automatic = Rule(v, 1, "automatisch (suv Bs)", 1, 1);
    NCHW_EXTR* user = Rule(v, 2, "eigene", 2, 0);
    Nchw_Globals.auto_extr = 1;
    Nchw_Globals.settings_word = 63;
    Edit_Extr_Table_Sheet(automatic);
    EXPECT_EQ(Activities({25, 26, 27, 28, 29, 30}), (std::vector<int>{1, 1, 0, 0, -1, 1}));
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Column_Activity(30, c), -1) << c;
    EXPECT_NE(Find_Text(Texts(), "automatisch, ständig und vorübergehend"_ct), nullptr);
    Edit_Extr_Table_Sheet(user);
    EXPECT_EQ(Activities({27, 28, 29}), (std::vector<int>{-1, 1, 1}));
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Column_Activity(30, c), 1) << c;
    // Without automatic rules a standard rule is offered both radios, and an automatic
    // rule loses its situation.
    Nchw_Globals.auto_extr = 0;
    Edit_Extr_Table_Sheet(automatic);
    EXPECT_EQ(automatic->situation, 0);
    EXPECT_EQ(Activities({27, 28, 29}), (std::vector<int>{1, 1, -1}));
    user->rule = NCHW_RULE_CHARACTERISTIC;
    Edit_Extr_Table_Sheet(user);
    EXPECT_EQ((std::vector<int>{Column_Activity(30, 0), Column_Activity(30, 1), Column_Activity(30, 2),
                                Column_Activity(30, 3), Column_Activity(30, 4)}),
              (std::vector<int>{1, 0, 0, 1, 1}));
    EXPECT_EQ(Nchw_Current.extr, user);
    EXPECT_EQ(Nchw_Manager().cur_extr, 2);
}

// The collective page by edit state: number, ψ, γ and factor columns (1 editable, 2
// read-only, -1 the computed column), and the buttons of the other states.
TEST_F(NchwPages, CollectivePageByEditState) {
    NCHW_DATA* v = Nachweis(1, 500);
    NCHW_LKOM* first = Lkom(v, 1, "LK 1");
    NCHW_LKOM* second = Lkom(v, 2, "LK 2");
    struct State {
        int state;
        std::vector<int> columns;
        std::vector<int> buttons;  // 37, 39, 40, 41
    };
    const State states[] = {
        {0, {2, 2, 2, 2}, {-1, 1, 1, 1}},
        {1, {1, 1, 1, -1}, {1, -1, 1, 1}},
        {2, {1, -1, 2, 1}, {1, 1, -1, 1}},
        {3, {1, 2, -1, 1}, {1, 1, 1, -1}},
    };
    for (const State& s : states) {
        Nchw_Manager().lkom_edit_state = s.state;
        Edit_Lkom_Table_Sheet(second);
        std::vector<int> columns;
        for (int c = 0; c < 4; ++c) columns.push_back(Column_Activity(42, c));
        EXPECT_EQ(columns, s.columns) << s.state;
        EXPECT_EQ(Activities({37, 39, 40, 41}), s.buttons) << s.state;
    }
    // Next only with a successor, previous only with a predecessor.
    EXPECT_EQ(Activities({33, 34, 35, 36, 38}), (std::vector<int>{-1, 1, 1, 1, 1}));
    Edit_Lkom_Table_Sheet(first);
    EXPECT_EQ(Activities({33, 34}), (std::vector<int>{1, -1}));
}

// The collective's rows fill the four columns.
TEST_F(NchwPages, CollectiveTableShowsTheRows) {
    NCHW_DATA* v = Nachweis(1, 500);
    NCHW_LKOM* k = Lkom(v, 1, "LK 1");
    k->n_rows = 2;
    k->rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", 2, sizeof(NCHW_LKOM_ROW)));
    k->rows[0] = {1, 1, 1.0, 1.35, 1.35};
    k->rows[1] = {-2, 1, 0.6, 1.5, 0.9};
    Edit_Lkom_Table_Sheet(k);
    const platform::Element* t = platform::Find_Element(Element_Of(42));
    ASSERT_EQ(t->table_rows, 2);
    EXPECT_EQ(t->columns[0].values, (std::vector<double>{1, -2}));
    EXPECT_EQ(t->columns[3].values, (std::vector<double>{1.35, 0.9}));
}

// The count of the generation-rule page: its collectives, "über" for a run that stopped
// at a limit, and "zu viele" beyond the limit of stored rules (here 3000).
TEST_F(NchwPages, GenerationRuleCountTexts) {
    struct Count {
        int n, limit;
        const char* text;
    };
    const Count counts[] = {
        {8, 3000, "8 Lastkollektive"},
        {0, 3000, "0 Lastkollektive"},
        {-3000, 3000, "über 3000 Lastkollektive"_ct},
        {-12, 3000, "über 12 Lastkollektive"_ct},
        {-3000, 2999, nullptr},
        {3001, 3000, nullptr},
    };
    for (const Count& c : counts) {
        Lkom_Limits.rule_limit = c.limit;
        const char* text = LkomGen_Count_Text(c.n);
        if (c.text)
            EXPECT_STREQ(text, c.text) << c.n;
        else
            EXPECT_EQ(text, nullptr) << c.n;
    }
    // On the page: "zu viele Lastkollektive" in white on red.
    NCHW_DATA* v = Nachweis(1, 500, "Traglast");
    Edit_LkomGen_Page(Gen(v, 4, "G 4", -4000));
    EXPECT_NE(Find_Text(Texts(), "zu viele Lastkollektive"), nullptr);
    // The limit and what to do beneath it.
    EXPECT_NE(Find_Text(Texts(), "(mehr als 3000; Auswahl oder Optionen einschränken)"_ct), nullptr);
    EXPECT_NE(Find_Text(Texts(), "Traglast"), nullptr);
    EXPECT_EQ(Activities({43, 44, 45, 46}), (std::vector<int>{1, 1, 1, 1}));
}

// A rule whose generation Esc stopped: the page says that it was not generated, not the
// count it holds (it said "... ergeben sich 0 Lastkollektive").
TEST_F(NchwPages, GenerationRuleNotGenerated) {
    NCHW_DATA* v = Nachweis(1, 500, "Traglast");
    NCHW_LKOMGEN* g = Gen(v, 1, "G 1", 0);
    g->not_generated = 1;
    Edit_LkomGen_Page(g);
    for (const char* line : {"Nicht generiert (abgebrochen mit [Esc])", "Wie viele Lastkollektive sich aus der",
                             "Generierungsvorschrift ergeben, ist nicht bekannt."})
        EXPECT_NE(Find_Text(Texts(), line), nullptr) << line;
    EXPECT_EQ(Find_Text(Texts(), "ergeben sich"), nullptr);
    EXPECT_EQ(Find_Text(Texts(), "0 Lastkollektive"), nullptr);
    EXPECT_EQ(Activities({45}), (std::vector<int>{1}));  // the list generates it
}

// A rule whose generation stopped at the bound on the states says so and gives what it
// found as found, not as what the rule yields (it said "ergeben sich 0 Lastkollektive"
// after the warning that collectives may be missing).
TEST_F(NchwPages, GenerationRuleStoppedAtTheBoundOfStates) {
    NCHW_DATA* v = Nachweis(1, 500, "Traglast");
    NCHW_LKOMGEN* g = Gen(v, 1, "G 1", 0);
    g->states_bounded = 1;
    Edit_LkomGen_Page(g);
    const std::string ended = "Nach " + std::to_string(Lkom_Limits.state_limit) + " untersuchten Zuständen beendet;"_ct;
    for (const std::string& line : {std::string("Nicht vollständig generiert"_ct), ended, std::string("gefunden:"),
                                   std::string("0 Lastkollektive"), std::string("es können Lastkollektive fehlen."_ct)})
        EXPECT_NE(Find_Text(Texts(), line.c_str()), nullptr) << line;
    EXPECT_EQ(Find_Text(Texts(), "ergeben sich"), nullptr);
    // Too many found before the bound: the red box and its way on, as for a whole run.
    g->n_generated = -(Lkom_Limits.rule_limit + 1);
    platform::Clear_Recorded_Calls();
    Edit_LkomGen_Page(g);
    EXPECT_NE(Find_Text(Texts(), "zu viele Lastkollektive"), nullptr);
    EXPECT_EQ(Find_Text(Texts(), "es können Lastkollektive fehlen."_ct), nullptr);
}

// Deleting asks first, naming the object; on yes the next object of the list becomes
// current and opens, else the previous one, else the owner; a last verification leaves
// the empty page.
TEST_F(NchwPages, DeletingAndThePageThatOpensNext) {
    TREEVIEW_AREA area{105, 123, 355, 474, 18, Nchw_Tree_Event, 51};
    NCHW_DATA* v = Nachweis(1, 500);
    NCHW_LKOM* k1 = Lkom(v, 1, "LK 1");
    NCHW_LKOM* k2 = Lkom(v, 2, "LK 2");
    ASSERT_EQ(Open_Nchw_Tree(&area), 1);
    Edit_Lkom_Table_Sheet(k1);
    platform::Script_Answer("Answer_is_Yes", 0);
    Delete_Nchw_Object();
    EXPECT_EQ(v->n_lkom, 2);
    EXPECT_EQ(Message_Lines().back(), "Lastkollektiv 1: LK 1 löschen?"_ct);
    platform::Script_Answer("Answer_is_Yes", 1);
    Delete_Nchw_Object();
    EXPECT_EQ(v->n_lkom, 1);
    EXPECT_EQ(Nchw_Current.lkom, k2);
    EXPECT_EQ(Nchw_Pages().page_lkom, k2);
    // The last collective: its owner's page.
    platform::Script_Answer("Answer_is_Yes", 1);
    Delete_Nchw_Object();
    EXPECT_EQ(v->n_lkom, 0);
    EXPECT_EQ(Nchw_Pages().page_nachweis, v);
    EXPECT_EQ(Nchw_Current.nachweis, v);
    // The verification itself, the last one: the empty page.
    platform::Script_Answer("Answer_is_Yes", 1);
    Delete_Nchw_Object();
    EXPECT_EQ(Nchw_Liste.first, nullptr);
    EXPECT_EQ(Nchw_Current.nachweis, nullptr);
    EXPECT_EQ(Nchw_Pages().page_nachweis, nullptr);
    EXPECT_NE(Find_Text(Texts(), "neuen Nachweis zu erzeugen."), nullptr);
    EXPECT_EQ(Message_Lines().back(), "Nachweis 1: Nachweis löschen?"_ct);
}

TEST_F(NchwPages, DeletingAVerificationOpensItsNeighbour) {
    NCHW_DATA* a = Nachweis(1, 500);
    NCHW_DATA* b = Nachweis(2, 501);
    NCHW_DATA* c = Nachweis(3, 502);
    Rule(b, 1, "R");
    Edit_Nachweis_Page(b);
    platform::Script_Answer("Answer_is_Yes", 1);
    Delete_Nchw_Object();
    EXPECT_EQ(Nchw_Current.nachweis, c);
    Edit_Nachweis_Page(c);
    platform::Script_Answer("Answer_is_Yes", 1);
    Delete_Nchw_Object();
    EXPECT_EQ(Nchw_Current.nachweis, a);
    EXPECT_EQ(Nchw_Pages().page_nachweis, a);
}

// The description panel of the add sheet normalises codes outside its tables in the type.
TEST_F(NchwPages, DescriptionPanelNormalisesCodes) {
    NCHW_TYP* t = Find_Nachweis_Typ(501);
    t->materials = 12;
    t->comb_allowed = 9;
    Draw_Nchw_Typ_Description(10, 10, 400, 300, 1);  // the second type of the file: 501
    EXPECT_EQ(t->materials, 63);
    EXPECT_EQ(t->comb_allowed, 7);
    const std::vector<Drawn> texts = Texts();
    for (const char* text : {"alle Materialien", "Gebrauchstauglichkeitsnachweis", "KOMBINATION:", "frei wählbar"_ct,
                             "interne Nummer = 501", "KOMBI-TYPEN:", "Extremierungen erlaubt", "Lastkollektive erlaubt"})
        EXPECT_NE(Find_Text(texts, text), nullptr) << text;
    // The kind 0: "irelevant" and no combination line, the lines below 14 pixels higher.
    t->kind_allowed = 0;
    platform::Clear_Recorded_Calls();
    Draw_Nchw_Typ_Description(10, 10, 400, 300, 1);
    EXPECT_NE(Find_Text(Texts(), "irelevant"), nullptr);
    EXPECT_EQ(Find_Text(Texts(), "KOMBINATION:"), nullptr);
    // Beyond the end: the first type.
    platform::Clear_Recorded_Calls();
    Draw_Nchw_Typ_Description(10, 10, 400, 300, 99);
    EXPECT_NE(Find_Text(Texts(), "interne Nummer = 500"), nullptr);
}

// A type text longer than the panel is broken at blanks into lines inside it (it ran past
// the add sheet's edge); the lines below move down by the lines added. Without a window the
// text is measured at 7 pixels a character: from x 90 (10 + 5 + 75) to 395, 43 characters.
TEST_F(NchwPages, DescriptionPanelBreaksALongTypeText) {
    NCHW_TYP* t = Find_Nachweis_Typ(500);
    ASSERT_NE(t, nullptr);
    Copy_String_Bounded(t->text, "Holzbau nach DIN 1052, Gruppen gleicher kmod-Werte, Zusatz",
                        sizeof t->text);
    Draw_Nchw_Typ_Description(10, 10, 400, 300, 0);
    const std::vector<Drawn> texts = Texts();
    const Drawn* first = Find_Text(texts, "Holzbau nach DIN 1052, Gruppen gleicher");
    const Drawn* second = Find_Text(texts, "kmod-Werte, Zusatz");
    const Drawn* number = Find_Text(texts, "interne Nummer = 500");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(first->x, 90);
    EXPECT_EQ(second->x, 90);
    EXPECT_EQ(second->y, first->y + 14);
    EXPECT_EQ(number->y, second->y + 14);
}

// The options overview: a deactivated verification, the type's lines, and an option
// whose parent is not set drawn in the background colour.
TEST_F(NchwPages, OptionsOverviewOfTheVerificationPage) {
    NCHW_DATA* v = Nachweis(1, 500);
    v->active = 0;
    v->option_value[1] = 0;  // button 4 (slot 3) depends on button 2 (slot 1, group 1 value 1)
    Edit_Nachweis_Page(v);
    const std::vector<std::string> texts = Description();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Der Nachweis ist deaktiviert!");
    EXPECT_EQ(texts[1], "NACHWEISTYP:");
    for (const char* text : {"LASTKOMBINATIONEN:", "Kombinationsregel: Eurocode", "lineare Schnittgrößenberechnung"_ct,
                             "OPTIONALE EINSTELLUNGEN:", "nur Extremwerte ausgeben"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    for (SVA_ELEMENT* e = Scrollable_View_Area_Slot(Nchw_Pages().description_area)->first; e; e = e->next) {
        if (e->kind == SVA_TEXT && std::string(e->text) == "nur Extremwerte ausgeben") {
            EXPECT_EQ(e->colour, GetRMXColor(-1));
        }
    }
    // A type without options.
    Edit_Nachweis_Page(Nachweis(2, 501));
    const std::vector<std::string> without = Description();
    EXPECT_EQ(without.back(), "nicht vorhanden");
    EXPECT_EQ(without.front(), "NACHWEISTYP:");
}

// Without the pages (no manager) a page only sets the current object and numbers.
TEST_F(NchwPages, PagesWithoutElementsOnlySetTheCurrentObject) {
    Drop_Nchw_Pages();
    NCHW_DATA* v = Nachweis(5, 500);
    NCHW_LKOMGEN* g = Gen(v, 2, "G");
    platform::Clear_Recorded_Calls();
    Edit_LkomGen_Page(g);
    EXPECT_EQ(Nchw_Current.lkomgen, g);
    EXPECT_EQ(Nchw_Manager().cur_lkomgen, 2);
    EXPECT_EQ(Nchw_Manager().cur_nachweis, 5);
    EXPECT_TRUE(platform::Recorded_Calls_Of("pxText").empty());
    EXPECT_TRUE(platform::Recorded_Calls_Of("Change_Activity_PS").empty());
}

} // namespace
