// The consistency checks: every finding with its style and colour, the name of an
// alternative folder's group, the type without the permanent-load line, the status
// lines, and the check sheet.
#include "nchw_checks.h"

#include <limits>

#include "core_charset.h"
#include "counted_alloc.h"
#include "nchw_objekte.h"
#include "nchw_sheet_fixture.h"

namespace {

struct Check_Line {
    std::string text;
    int style;   // 0 normal, 1 bold
    int colour;
    bool operator==(const Check_Line&) const = default;
};
void PrintTo(const Check_Line& l, std::ostream* os) { *os << "{\"" << l.text << "\", " << l.style << ", " << l.colour << "}"; }

class NchwChecks : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        Use_Shipped_Types();
        // Wide enough for every finding on one line (the lines going on below a long one
        // are tested on their own).
        Define_Prop_Sheet(0, 0, 1100, 400, 1, 0, "Test", 10, 1);
        area = Create_Scrollable_View_Area(10, 10, 1090, 390, 0, 1);
        Init_Nchw_Object_Table(0, 2);
        Add_Nchw_Object(0, 1, "Stütze"_ct);
    }
    void TearDown() override {
        Init_Nchw_Object_Table(0, 0);
        NchwSheetFresh::TearDown();
    }
    std::vector<Check_Line> Lines() const {
        std::vector<Check_Line> out;
        for (SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next)
            if (e->kind == SVA_TEXT) out.push_back({e->text, e->x2, e->colour});
        return out;
    }
    static NCHW_LKOM_ROW* Rows(NCHW_LKOM* k, std::vector<int> numbers) {
        k->n_rows = static_cast<int>(numbers.size());
        k->rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", numbers.size(), sizeof(NCHW_LKOM_ROW)));
        for (size_t i = 0; i < numbers.size(); ++i) k->rows[i] = {numbers[i], 1, 1.0, 1.0, 1.0};
        return k->rows;
    }
    // A generation rule 1 of the verification with user factors per action (Eurocode).
    static NCHW_LKOMGEN* User_Factor_Rule(NCHW_DATA* v, const std::vector<NCHW_FACTOR_ROW>& rows) {
        NCHW_LKOMGEN* g = New_LkomGen(v);
        g->number = 1;
        g->standard_factors = 0;
        g->factor_mode = 1;  // per action
        g->rule_index = 1;
        g->n_action_factors = static_cast<int>(rows.size());
        g->action_factors =
            static_cast<NCHW_FACTOR_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", rows.size(), sizeof(NCHW_FACTOR_ROW)));
        std::copy(rows.begin(), rows.end(), g->action_factors);
        return g;
    }
    int area = -1;
    const int black = BLACK_CI;
    const int status = Nearest_Color_Index(0, 120, 0);
    const int hint = Nearest_Color_Index(30, 160, 180);
};

// No verifications: the four status lines, each 20 pixels below the one before.
TEST_F(NchwChecks, StatusLinesWithoutVerifications) {
    int y = 100;
    EXPECT_EQ(Check_Nachweise_Area(area, &y), 0);
    EXPECT_EQ(Lines(), (std::vector<Check_Line>{{"Nachweise \x06", 0, status},
                                          {"Extremierungen \x06", 0, status},
                                          {"Lastkollektive \x06", 0, status},
                                          {"Nachweisobjekte \x06", 0, status}}));
    EXPECT_EQ(y, 180);
}

// The verifications' state: deactivated (nothing more), without rules and collectives,
// an empty selection of objects, no objects at all, and the nonlinear analysis.
TEST_F(NchwChecks, StateOfTheVerifications) {
    NCHW_DATA* off = Nachweis(1, 500);
    off->active = 0;
    Nachweis(2, 500);  // nothing assigned; all objects (mode 0)
    NCHW_DATA* selected = Nachweis(3, 500);
    Rule(selected, 1, "R");
    selected->object_mode[0] = NCHW_OBJECTS_SELECTED;
    Set_Nchw_Linear_Analysis(0);
    int y = 100;
    EXPECT_EQ(Check_Nachweise_State(area, &y), 5);
    EXPECT_EQ(Lines(), (std::vector<Check_Line>{
                           {"Der Nachweis 1 ist deaktiviert.", 0, black},
                           {"Dem Nachweis 2 sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.", 1, black},
                           {"Dem Nachweis 3 sind keine Lastkollektive zugeordnet.", 1, black},
                           {"Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an", 1, hint},
                           {"Dem Nachweis 3 sind keine Bauteile zugeordnet.", 1, black},
                           {"Der Nachweis 3 wird mit 0 Objekten geführt."_ct, 1, black},
                       }));
    EXPECT_EQ(y, 100 + 6 * 15 + 5);
    Set_Nchw_Linear_Analysis(1);
}

// Rules: an empty table; a user rule naming an action that is gone and differing from
// the standard; a user rule equal to the standard rows gives nothing.
TEST_F(NchwChecks, ExtremisationRules) {
    Case("g", Action("G", EINW_KIND_STAENDIG));
    Tables();
    NCHW_DATA* v = Nachweis(1, 500);
    Rule(v, 1, "leer", 1);  // a standard rule: its rows are not compared
    NCHW_EXTR* user = Rule(v, 2, "eigene", 2);
    user->n_rows = 2;
    user->rows = static_cast<NCHW_EXTR_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", 2, sizeof(NCHW_EXTR_ROW)));
    user->rows[0] = {1, 1.0, 1.0, 1.35, 1.0};
    user->rows[1] = {9, 1.0, 1.0, 1.5, 0.0};
    NCHW_EXTR* same = Rule(v, 3, "wie Standard", 2);
    same->n_rows = 1;
    same->rows = static_cast<NCHW_EXTR_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", 1, sizeof(NCHW_EXTR_ROW)));
    same->rows[0] = {1, 1.0, 1.0, 1.35, 1.0};  // the Eurocode persistent row of G
    int y = 0;
    EXPECT_EQ(Check_Nchw_Extr(area, &y), 3);
    EXPECT_EQ(Lines(), (std::vector<Check_Line>{
                           {"Nachweis 1 - Extremierung 1: Die Tabelle ist leer.", 1, black},
                           {"Nachweis 1 - Extremierung 2: Die Einwirkung 9 existiert nicht.", 1, black},
                           {"Nachweis 1 - Extremierung 2: Der Tabelleninhalt entspricht nicht dem Standard.", 0, black},
                       }));
}

// Collectives: load case 2 twice, the permanent load case 1 missing, two load cases of
// the own group B, two of an alternative folder, two imperfections, rows for a load
// case, an imperfection and a number that do not exist.
TEST_F(NchwChecks, CollectivesAndTheFolderGroupsName) {
    EINW_DATA* g = Action("G", EINW_KIND_STAENDIG);
    EINW_DATA* q = Action("Q", EINW_KIND_VERAENDERLICH);
    Case("g", g);                                           // 1
    Case("q", q);                                           // 2
    EINW_LASTFALL* b1 = Case("b1", q);                      // 3, group B
    EINW_LASTFALL* b2 = Case("b2", q);                      // 4, group B
    for (EINW_LASTFALL* b : {b1, b2}) {
        b->type = 2;  // alternative, group B
        b->group = 2;
    }
    EINW_ORDNER* folder = Einw_Model_Fixture::Folder("  Kran  ", q, nullptr, EINW_ORDNER_ALTERNATIV, 0);
    Einw_Model_Fixture::Case("k1", q, folder);              // 5
    Einw_Model_Fixture::Case("k2", q, folder);              // 6
    Imperf("i1");
    Imperf("i2");
    Tables();
    NCHW_DATA* v = Nachweis(4, 502);
    Rows(Lkom(v, 1, "doppelt"), {1, 2, 2});
    Rows(Lkom(v, 2, "Gruppen"), {1, 3, 4, 5, 6, -1, -2});
    Rows(Lkom(v, 3, "Fehler"), {1, 99, -7, 0});
    int y = 0;
    Check_Nchw_Lkom(area, &y);
    EXPECT_EQ(Lines(), (std::vector<Check_Line>{
                           {"Nachweis 4 - Lastkollektiv 1:  LF:2 ist mehrfach aufgeführt."_ct, 0, black},
                           {"Nachweis 4 - Lastkollektiv 2:  Es sind mehrere Lastfälle der alt. Gruppe B aufgeführt."_ct, 0, black},
                           {"Nachweis 4 - Lastkollektiv 2:  Es sind mehrere Lastfälle des alternativen Ordners Kran aufgeführt."_ct, 0, black},
                           {"Nachweis 4 - Lastkollektiv 2:  Es sind mehrere Imperfektionen aufgeführt."_ct, 0, black},
                           {"Nachweis 4 - Lastkollektiv 3: Der Lastfall 99 existiert nicht.", 1, black},
                           {"Nachweis 4 - Lastkollektiv 3: Die Imperfektion 7 existiert nicht.", 1, black},
                           {"Nachweis 4 - Lastkollektiv 3: Nulleintrag in Nummernspalte.", 1, black},
                       }));
}

// A generation rule written elsewhere with user factors outside their ranges: ψ 5 of the
// snow (the collectives carried 5 x 1.5 = 7.50) and γF,sup -1 of the wind (-0.50 and
// -1.00). Each such factor the generator takes is named in bold; factors of rows without
// factors, of deleted actions, and the ψ of the characteristic rule are not.
TEST_F(NchwChecks, FactorsOfAStoredRuleOutsideTheirRangesAreNamed) {
    Action("G", EINW_KIND_STAENDIG);
    Action("Schnee", EINW_KIND_VERAENDERLICH, 7);
    Action("Wind", EINW_KIND_VERAENDERLICH, 8);
    Tables();
    NCHW_DATA* v = Nachweis(1, 500);
    NCHW_LKOMGEN* g = User_Factor_Rule(v, {{1, 1, 1.0, 1.0, 1.35, 1.0},
                                           {2, 1, 1.0, 5.0, 1.5, 0.0},
                                           {3, 1, 1.0, 0.6, -1.0, 0.0},
                                           {4, 1, 9.0, 9.0, -9.0, -9.0},    // no such action
                                           {3, 0, 9.0, 9.0, -9.0, -9.0}});  // no factors
    int y = 0;
    Check_Nchw_Lkom(area, &y);
    EXPECT_EQ(Lines(), (std::vector<Check_Line>{
                           {"Nachweis 1 - Generierungsvorschrift 1: " CT_BYTE_PSI_AS_CAPITAL "sub der Einwirkung 2 ist 5 (zulässig von 0 bis 1)."_ct, 1, black},
                           {"Nachweis 1 - Generierungsvorschrift 1: γF,sup der Einwirkung 3 ist -1 (zulässig ab 0)."_ct, 1, black},
                       }));
    // The characteristic rule takes no ψ; a value that is no number is named as such.
    g->rule_index = 3;
    g->action_factors[2].gamma_inf = std::numeric_limits<double>::quiet_NaN();
    auto rule_findings = [] {
        std::vector<std::string> out;
        for (const std::string& t : Nchw_Check_Findings())
            if (t.find("Generierungsvorschrift") != std::string::npos) out.push_back(t);
        return out;
    };
    EXPECT_EQ(rule_findings(), (std::vector<std::string>{
                                         "Nachweis 1 - Generierungsvorschrift 1: γF,sup der Einwirkung 3 ist -1 (zulässig ab 0)."_ct,
                                         "Nachweis 1 - Generierungsvorschrift 1: γF,inf der Einwirkung 3 ist keine Zahl."_ct,
                                     }));
    // Standard factors: the rule's tables are not taken.
    g->standard_factors = 1;
    EXPECT_TRUE(rule_findings().empty());
}

// A file written elsewhere with factors outside their ranges (the fields refuse them where
// they are typed): the ψsub 5 and γsup -1 of a user-defined rule, the γ -2 and ψ 5 of a
// collective and the general settings' γM -1 and kmod 5 are named in bold, each with its
// range. A standard rule's rows (the library makes them anew), an imperfection's
// factors (any number turns it) and the settings of a section the host does not show
// are not.
TEST_F(NchwChecks, StoredFactorsOutsideTheirRangesAreNamed) {
    Case("g", Action("G", EINW_KIND_STAENDIG));
    Case("q", Action("Q", EINW_KIND_VERAENDERLICH));
    Case("w", Action("W", EINW_KIND_VERAENDERLICH, 8));
    Imperf("i");
    Tables();
    NCHW_DATA* v = Nachweis(1, 500);
    auto rule = [v](int number, int standard) {
        Extr_Rows(Rule(v, number, "R", standard),
                  {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 5.0, 1.5, 0.0}, {3, 1.0, 0.6, -1.0, 0.0}});
    };
    rule(1, 2);
    rule(2, 1);
    NCHW_LKOM* k = Lkom(v, 1, "K");
    Rows(k, {1, 2, 3, -1});
    k->rows[1].gamma = -2;
    k->rows[2].psi = 5;
    k->rows[3].psi = -1;  // the imperfection turned
    Nchw_Globals.gamma_m[0] = -1;
    Nchw_Globals.kmod[0] = 5;
    auto range_findings = [] {
        std::vector<std::string> out;
        for (const std::string& t : Nchw_Check_Findings())
            if (t.find("zulässig"_ct) != std::string::npos) out.push_back(t);
        return out;
    };
    const std::vector<std::string> settings = {
        "Allgemeine Nachweiseinstellungen: γM ständig u. vorübergehend ist -1 (zulässig mindestens 1.00)."_ct,
        "Allgemeine Nachweiseinstellungen: kmod ständig ist 5 (zulässig über 0 bis 1.1)."_ct};
    const std::vector<std::string> tables = {
        "Nachweis 1 - Extremierung 1: " CT_BYTE_PSI_AS_CAPITAL "sub der Einwirkung 2 ist 5 (zulässig von 0 bis 1)."_ct,
        "Nachweis 1 - Extremierung 1: γsup der Einwirkung 3 ist -1 (zulässig ab 0)."_ct,
        "Nachweis 1 - Lastkollektiv 1: γ des Lastfalls 2 ist -2 (zulässig ab 0)."_ct,
        "Nachweis 1 - Lastkollektiv 1: " CT_BYTE_PSI_AS_CAPITAL " des Lastfalls 3 ist 5 (zulässig von 0 bis 1)."_ct};
    std::vector<std::string> all = settings;
    all.insert(all.end(), tables.begin(), tables.end());
    EXPECT_EQ(range_findings(), all);
    Nchw_Globals.settings_word &= ~NCHW_SETTINGS_TIMBER;
    EXPECT_EQ(range_findings(), tables);
}

// A file written elsewhere with numbers that several objects carry: two actions 1, two
// load cases 7 (the wind from the left and from the right), two imperfections 1, two
// verifications 3, and two rules, collectives and generation rules 1 of one
// verification. Each such number is named with its objects, in bold; a rule row or a
// collective row that names such an action or load case is named as not unique and
// counts for no load case (the collective row "7" was taken for the first wind load case
// and the check found nothing).
TEST_F(NchwChecks, NumbersSeveralObjectsCarryAreNamed) {
    EINW_DATA* g = Action("Eigengewicht", EINW_KIND_STAENDIG);
    EINW_DATA* s = Action("Schnee", EINW_KIND_VERAENDERLICH, 7);
    s->number = 1;
    EINW_DATA* w = Action("Wind", EINW_KIND_VERAENDERLICH, 8);
    Case("g", g)->number = 1;
    Case("Wind von links", w)->number = 7;
    Case("Wind von rechts", w)->number = 7;
    Imperf("Schiefstellung");
    Imperf("Vorkrümmung"_ct)->number = 1;
    Tables();
    NCHW_DATA* v = Nachweis(3, 502, "Tragfähigkeit"_ct);
    Nachweis(3, 502, "Gebrauch");
    NCHW_EXTR* standard = Rule(v, 1, "Standardkombination", 1);
    standard->n_rows = 3;
    standard->rows = static_cast<NCHW_EXTR_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", 3, sizeof(NCHW_EXTR_ROW)));
    standard->rows[0] = {1, 1.0, 1.0, 1.35, 1.0};
    standard->rows[1] = {1, 1.0, 0.5, 1.5, 0.0};
    standard->rows[2] = {3, 1.0, 0.6, 1.5, 0.0};
    NCHW_EXTR* second = Rule(v, 1, "Extremierung 1", 1);
    second->n_rows = 1;
    second->rows = static_cast<NCHW_EXTR_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", 1, sizeof(NCHW_EXTR_ROW)));
    second->rows[0] = {3, 1.0, 0.6, 1.5, 0.0};
    Rows(Lkom(v, 1, "Wind"), {1, 7, -1});
    Rows(Lkom(v, 1, "Wind 2"), {1});
    Gen(v, 1, "Generierung");
    Gen(v, 1, "Generierung 2");
    int y = 0;
    Check_Nachweise_State(area, &y);
    Check_Nchw_Extr(area, &y);
    Check_Nchw_Lkom(area, &y);
    std::vector<Check_Line> lines = Lines();
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const Check_Line& l) { return l.text.find("zugeordnet") != std::string::npos ||
                                                                l.text.find("Objekten") != std::string::npos; }),
                lines.end());
    EXPECT_EQ(lines, (std::vector<Check_Line>{
                         {"Die Nummer 1 bezeichnet mehrere Einwirkungen: \"Eigengewicht\", \"Schnee\".", 1, black},
                         {"Die Nummer 7 bezeichnet mehrere Lastfälle: \"Wind von links\", \"Wind von rechts\"."_ct, 1, black},
                         {"Die Nummer 1 bezeichnet mehrere Imperfektionen: \"Schiefstellung\", \"Vorkrümmung\"."_ct, 1, black},
                         {"Die Nummer 3 bezeichnet mehrere Nachweise: \"Tragfähigkeit\", \"Gebrauch\"."_ct, 1, black},
                         {"Nachweis 3: Die Nummer 1 bezeichnet mehrere Extremierungen: \"Standardkombination\", "
                          "\"Extremierung 1\".",
                          1, black},
                         {"Nachweis 3 - Extremierung 1: Die Einwirkung 1 ist nicht eindeutig.", 1, black},
                         {"Nachweis 3: Die Nummer 1 bezeichnet mehrere Lastkollektive: \"Wind\", \"Wind 2\".", 1, black},
                         {"Nachweis 3: Die Nummer 1 bezeichnet mehrere Generierungsvorschriften: \"Generierung\", "
                          "\"Generierung 2\".",
                          1, black},
                         {"Nachweis 3 - Lastkollektiv 1: Der Lastfall 7 ist nicht eindeutig.", 1, black},
                         {"Nachweis 3 - Lastkollektiv 1: Die Imperfektion 1 ist nicht eindeutig.", 1, black},
                     }));
    // The verification manager names the numbers when it opens.
    EXPECT_EQ(Nchw_Shared_Load_Numbers(),
              (std::vector<std::string>{"Die Nummer 1 bezeichnet mehrere Einwirkungen: \"Eigengewicht\", \"Schnee\".",
                                        "Die Nummer 7 bezeichnet mehrere Lastfälle: \"Wind von links\", \"Wind von rechts\"."_ct,
                                        "Die Nummer 1 bezeichnet mehrere Imperfektionen: \"Schiefstellung\", \"Vorkrümmung\"."_ct}));
}

// The permanent load case missing from a collective is reported, except for type 989.
TEST_F(NchwChecks, PermanentLoadCaseMissingExceptForType989) {
    Case("g", Action("G", EINW_KIND_STAENDIG));
    Case("q", Action("Q", EINW_KIND_VERAENDERLICH));
    Tables();
    NCHW_DATA* v = Nachweis(1, 500);
    Rows(Lkom(v, 1, "ohne G"), {2});
    int y = 0;
    EXPECT_EQ(Check_Nchw_Lkom(area, &y), 1);
    EXPECT_EQ(Lines().front().text, "Nachweis 1 - Lastkollektiv 1:  LF:1 (ständige Last) ist nicht aufgeführt."_ct);
    Clear_Scrollable_View_Area(area);
    v->typ->id = 989;
    EXPECT_EQ(Check_Nchw_Lkom(area, &y), 0);
    EXPECT_EQ(Lines(), (std::vector<Check_Line>{{"Lastkollektive \x06", 0, status}}));
    v->typ->id = 500;
}

TEST_F(NchwChecks, ObjectsThatNoLongerExist) {
    NCHW_DATA* v = Nachweis(2, 500);
    v->object_mode[0] = NCHW_OBJECTS_SELECTED;
    v->object_list[0] = static_cast<int*>(std::malloc(3 * sizeof(int)));
    v->object_list[0][0] = 2;
    v->object_list[0][1] = 1;
    v->object_list[0][2] = 8;
    int y = 0;
    EXPECT_EQ(Check_Nchw_Objects(area, &y), 1);
    EXPECT_EQ(Lines(), (std::vector<Check_Line>{{"Nachweis 2: Objektnr. 8 (Typ:Bauteile) existiert nicht.", 1, black}}));
}

// The sheet: its title and rectangle on the 1280 x 1024 screen, the legend, and with
// nothing found the closing line 10 pixels below the last status line.
// A finding longer than the sheet's view goes on in an indented line below it: the line
// of a generation rule's factor was cut at the view's edge. Every character is 7 pixels
// wide here; the first line ends before the view's edge less its 10-pixel margin.
TEST_F(NchwChecks, ALongFindingGoesOnInALineBelow) {
    Undefine_Prop_Sheet();
    Action("G", EINW_KIND_STAENDIG);
    Action("Schnee", EINW_KIND_VERAENDERLICH, 7);
    Tables();
    User_Factor_Rule(Nachweis(1, 500), {{2, 1, 1.0, 5.0, 1.5, 0.0}});
    const std::string finding =
        "Nachweis 1 - Generierungsvorschrift 1: " CT_BYTE_PSI_AS_CAPITAL "sub der Einwirkung 2 ist 5 (zulässig von 0 bis 1)."_ct;
    struct Drawn_Line {
        std::string text;
        int x, y;
    };
    std::vector<Drawn_Line> lines;
    int view = 0;
    platform::Script_Sheet_Turn([&lines, &view] {
        for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a)
            if (SCROLLABLE_VIEW_AREA* slot = Scrollable_View_Area_Slot(a); slot && slot->handle >= 0 && slot->active) {
                Get_View_Size_of_Scrollable_View_Area(a, &view, nullptr);
                for (SVA_ELEMENT* e = slot->first; e; e = e->next)
                    if (e->kind == SVA_TEXT) lines.push_back({e->text, e->x1, e->y1});
            }
        return 1;
    });
    Check_Nachweise_Sheet();
    auto first = std::find_if(lines.begin(), lines.end(),
                              [](const Drawn_Line& l) { return l.text.rfind("Nachweis 1 - Generierungsvorschrift 1:", 0) == 0; });
    ASSERT_NE(first, lines.end());
    ASSERT_NE(first + 1, lines.end());
    const Drawn_Line& next = *(first + 1);
    EXPECT_EQ(first->text + " " + next.text, finding);
    EXPECT_EQ(first->x, 10);
    EXPECT_EQ(next.x, 30);
    EXPECT_EQ(next.y, first->y + 15);
    EXPECT_LE(first->x + 7 * static_cast<int>(first->text.size()), view - 10);
    EXPECT_LE(next.x + 7 * static_cast<int>(next.text.size()), view - 10);
}

TEST_F(NchwChecks, CheckSheet) {
    Undefine_Prop_Sheet();
    platform::Script_Sheet_Turn([] {
        std::vector<std::string> texts;
        for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a)
            if (SCROLLABLE_VIEW_AREA* slot = Scrollable_View_Area_Slot(a); slot && slot->handle >= 0 && slot->active)
                for (SVA_ELEMENT* e = slot->first; e; e = e->next)
                    if (e->kind == SVA_TEXT) texts.push_back(e->text + std::string("@") + std::to_string(e->y1));
        EXPECT_EQ(texts.size(), 9u);
        EXPECT_EQ(texts.back(), "keine auf Fehler hinweisende Datenzustände entdeckt.@251"_ct);
        return 1;
    });
    Check_Nachweise_Sheet();
    const auto sheet = platform::Recorded_Calls_Of("Define_Prop_Sheet").back().args;
    EXPECT_EQ(std::vector<std::string>(sheet.begin(), sheet.begin() + 7),
              (std::vector<std::string>{"360", "337", "919", "686", "1", "0", "Überpüfung des aktuellen Zustandes"_ct}));
}

} // namespace
