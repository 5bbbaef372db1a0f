// The actions manager run as a person uses it: the assistant on an empty model, new
// objects and where they land, the buttons' activity, leaving with and without the ids,
// deleting, renumbering and the view options.
#include <cstring>

#include "core_charset.h"
#include "einw_delete.h"
#include "einw_manager_fixture.h"
#include "einw_model_fixture.h"
#include "einw_page_einwirkung.h"
#include "einw_renumber.h"
#include "lastschema_assistent.h"
#include "lastschema_bruecke.h"
#include "lastschema_hochbau.h"
#include "lastschema_stahlbau.h"
#include "mouse_keys.h"
#include "nchw_data.h"
#include "view_area.h"

namespace {

using EinwManager = EinwManagerRun;

std::vector<std::string> Mgr_Entries_Of(int element) {
    std::vector<std::string> out;
    for (const auto& e : platform::Stringlist_Entries(element)) out.push_back(e.text);
    return out;
}

// The rows of a scrollable view area's texts.
std::vector<std::string> Mgr_Area_Texts(int area) {
    std::vector<std::string> out;
    for (const SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next)
        if (e->kind == SVA_TEXT) out.push_back(e->text);
    return out;
}

// A click on the folder of load cases without action in the tree.
void Click_Special_Folder() {
    platform::Script_Sheet_Turn([] {
        TREEVIEW_ITEM* special = nullptr;
        for (const platform::Tree_Row& r : platform::Tree_Rows(Get_Einw_Tree()))
            if (r.item->kind == EINW_TREE_SONDERORDNER) special = r.item;
        EXPECT_NE(special, nullptr);
        platform::Post_Tree_Event(Get_Einw_Tree(), special, TREEVIEW_EVENT_SELECT);
        return EINW_MGR_TREE;
    });
}

bool Mgr_Contains(const std::vector<std::string>& list, const std::string& text) {
    for (const std::string& s : list)
        if (s == text) return true;
    return false;
}

// The sheet shown has the escape area of the assistant's input page.
bool Mgr_Sheet_Has_Input_Area() {
    for (int n : platform::Current_Sheet()->elements)
        if (platform::Find_Element(n)->kind == platform::Element_Kind::Escape_Area) return true;
    return false;
}

const char* Mgr_Title() { return platform::Current_Sheet() ? platform::Current_Sheet()->title.c_str() : ""; }

TEST_F(EinwManager, EmptyModelAssistantBuildingSchemeAndTheTree) {
    const int flags[LASTSCHEMA_SLOTS] = {1, 0, 1};
    Set_Lastschema_Flags(flags, 0, LASTSCHEMA_SLOTS);
    // Page 1: the offered schemes; the building scheme chosen.
    Turn([] {
        EXPECT_STREQ(Mgr_Title(), "Assistent zur Laststrukturierung");
        const int list = platform::Sheet_Element_of_Code(10, 0);
        EXPECT_EQ(Mgr_Entries_Of(list), (std::vector<std::string>{"DIN 1055-100 / Eurocode", "Stahlbau nach DIN 18800"}));
        platform::Script_Sheet_Edit(list, "0");
        return LASTSCHEMA_NEXT;
    });
    // Page 2: a person types the counts; a lane count changes the page's layout.
    Turn([] {
        EXPECT_TRUE(Mgr_Sheet_Has_Input_Area());
        HOCHBAU_INPUT& in = Hochbau_Input;
        in.counts[0] = 1;
        in.counts[1] = 2;
        in.counts[7] = 2;
        in.counts[8] = 3;
        in.counts[17] = 1;
        in.lanes_30 = 1;
        in.lane_cases_30[0] = 2;
        // The click that typed the lane count, on the area beside its elements.
        int x = 0, y = 0;
        Get_Screen_Origin_of_Scrollable_View_Area(0, &x, &y);
        platform::Script_Mouse_Event(x + 270, y + 4, 1);
        Get_Mouse_Event();
        return LASTSCHEMA_AREA;
    });
    Turn([] {
        EXPECT_TRUE(Mgr_Contains(Mgr_Area_Texts(0), "- Spur 1"));  // the page was rebuilt with the lane
        return LASTSCHEMA_NEXT;                            // "fertig"
    });
    Turn([] {
        EXPECT_STREQ(Mgr_Title(), "Verwaltung der Einwirkungen");
        const std::vector<std::string> tree = {
            "Gesamte Belastung",
            "  1: ständige Lasten"_ct,
            "    1: Eigengewicht (1)",
            "  2: Nutzlasten (1)",
            "    2: Nutzlasten (1/1)",
            "    3: Nutzlasten (1/2)",
            "  3: Verkehr 30 kN Fahrzeuge",
            "    Spur 1",
            "      4: 30 kN Fahrzeug (1/1)",
            "      5: 30 kN Fahrzeug (1/2)",
            "  4: Schneelasten",
            "    6: Schneelast (1)",
            "    7: Schneelast (2)",
            "  5: Windlasten",
            "    8: Windlast (1)",
            "    9: Windlast (2)",
            "    10: Windlast (3)",
            "  6: Sonderlasten",
            "    11: Sonderlast (1)",
        };
        EXPECT_EQ(Tree_Texts(), tree);
        EXPECT_TRUE(platform::Recorded_Calls_Of("redrawTreeView").size() > 0);
        return EINW_MGR_END;
    });
    EXPECT_EQ(Einw_Manager_Sheet(nullptr), 1);
    EXPECT_EQ(Einw_Model.einwirkungen.count, 6);
    EXPECT_EQ(Lastschema_Chosen, 0);
    // The automatic classes were brought up to date on opening.
    EXPECT_EQ(Einw_Model.einwirkungen.last->kled, 4);
}

// The description of the scheme chosen in the list, in core bytes ("für" was drawn from
// the source's UTF-8 bytes as "f+χr").
TEST_F(EinwManager, AssistantDescribesTheSchemeChosen) {
    const int flags[LASTSCHEMA_SLOTS] = {1, 0, 1};
    Set_Lastschema_Flags(flags, 0, LASTSCHEMA_SLOTS);
    Turn([] {
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(10, 0), "1");  // "Stahlbau nach DIN 18800"
        return 10;
    });
    Press(LASTSCHEMA_CANCEL);
    Press(EINW_MGR_CANCEL);
    EXPECT_EQ(Einwirkungen_Verwalten(), 0);
    std::vector<std::string> drawn;
    for (const auto& c : platform::Recorded_Calls_Of("Draw_Funny_Text_to_PS")) drawn.push_back(c.args[2]);
    for (const char* line : {"Für Stahlkonstruktionen gemäß DIN 18800, die"_ct, "nach den Regeln der DIN 18800 überlagert wer-"_ct,
                             "den sollen. Auch für Holzbauten und gemischte"_ct, "Systeme ohne Stahlbetontragglieder."})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
}

TEST_F(EinwManager, AssistantBackCancelAndNoSchemeOffered) {
    // Nothing offered: the manager opens without the assistant.
    Press(EINW_MGR_CANCEL);
    EXPECT_EQ(Einwirkungen_Verwalten(), 0);
    EXPECT_EQ(Sheet_Titles(), (std::vector<std::string>{"Verwaltung der Einwirkungen"}));

    // Railway EC and footbridge DIN only: position 1 is slot 5; back and forth keeps the
    // choice and the values; "abbrechen" on page 2 creates nothing.
    platform::Clear_Recorded_Calls();
    const int flags[LASTSCHEMA_SLOTS] = {0, 0, 0, 1, 0, 1};
    Set_Lastschema_Flags(flags, 3, LASTSCHEMA_SLOTS);
    Turn([] {
        EXPECT_EQ(Mgr_Entries_Of(platform::Sheet_Element_of_Code(10, 0)),
                  (std::vector<std::string>{"Eisenbahnbrücken (EC1/FB101)"_ct, "Gehwegbrücken (DIN 1072)"_ct}));
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(10, 0), "1");
        return LASTSCHEMA_NEXT;
    });
    Turn([] {
        EXPECT_EQ(Lastschema_Chosen, 5);
        Gehwegbruecke_DIN_Input.special_cases = 3;
        return LASTSCHEMA_BACK;
    });
    Turn([] {
        EXPECT_EQ(*platform::Find_Element(platform::Sheet_Element_of_Code(10, 0))->value, 1);
        return LASTSCHEMA_NEXT;
    });
    Turn([] {
        EXPECT_DOUBLE_EQ(Gehwegbruecke_DIN_Input.special_cases, 3);
        return LASTSCHEMA_CANCEL;
    });
    Press(EINW_MGR_CANCEL);
    EXPECT_EQ(Einwirkungen_Verwalten(), 0);
    EXPECT_EQ(Einw_Model.einwirkungen.count, 0);
    for (const auto& c : platform::Recorded_Calls_Of("Draw_Funny_Text_to_PS"))
        EXPECT_EQ(c.args[2].find("Für Stahl"), std::string::npos);  // no description for either

    // A current position that names no offered scheme: "weiter" keeps page 1 open until a
    // scheme is chosen; "abbrechen" on page 1 ends the assistant.
    platform::Clear_Recorded_Calls();
    const int second[LASTSCHEMA_SLOTS] = {0, 1};
    Set_Lastschema_Flags(second, 0, LASTSCHEMA_SLOTS);
    ASSERT_EQ(Lastschema_Current, -1);
    Press(LASTSCHEMA_NEXT);
    Turn([] {
        EXPECT_STREQ(Mgr_Title(), "Assistent zur Laststrukturierung");
        EXPECT_FALSE(Mgr_Sheet_Has_Input_Area());  // still page 1
        return LASTSCHEMA_CANCEL;
    });
    Press(EINW_MGR_CANCEL);
    EXPECT_EQ(Einwirkungen_Verwalten(), 0);
    EXPECT_EQ(Einw_Model.einwirkungen.count, 0);
}

TEST_F(EinwManager, NewObjectsLandWhereTheCurrentObjectIs) {
    Einw_Model_Fixture m;
    Click(&m.a1->tree_item);
    Press(EINW_MGR_NEW_LASTFALL);  // under the current action
    Click(&m.l[2]->tree_item);
    Press(EINW_MGR_NEW_LASTFALL);  // beside a load case in folder F2
    Click(&m.f3->tree_item);
    Press(EINW_MGR_NEW_LASTFALL);  // inside the current folder
    Press(EINW_MGR_NEW_IMPERF);
    Press(EINW_MGR_NEW_ACTION);
    Press(EINW_MGR_NEW_FOLDER);    // under the new action
    Click(&m.f1->tree_item);
    Press(EINW_MGR_NEW_FOLDER);    // inside F1
    Click(&m.l[8]->tree_item);
    Press(EINW_MGR_NEW_FOLDER);    // inside the load case's folder F5
    Turn([] {
        EXPECT_STREQ(static_cast<TREEVIEW_ITEM*>(Einw_Model.ordner.last->tree_item)->text, "Ordner für Lastfälle"_ct);
        EXPECT_EQ(platform::Tree_Selection(Get_Einw_Tree()), Einw_Model.ordner.last->tree_item);
        return EINW_MGR_CANCEL;
    });
    EXPECT_EQ(Einwirkungen_Verwalten(), 0);

    const EINW_LASTFALL* l9 = m.l[8]->next;
    ASSERT_NE(l9, nullptr);
    EXPECT_EQ(l9->number, 9);
    EXPECT_EQ(l9->id, 9);
    EXPECT_STREQ(l9->name, "neuer Lastfall          ");
    EXPECT_EQ(l9->action, m.a1);
    EXPECT_EQ(l9->folder, nullptr);
    EXPECT_EQ(l9->type, 1);
    EXPECT_EQ(l9->group, 1);
    EXPECT_EQ(l9->next->folder, m.f2);
    EXPECT_EQ(l9->next->action, m.a2);
    EXPECT_EQ(l9->next->next->folder, m.f3);
    EXPECT_EQ(l9->next->next->number, 11);

    const EINW_IMPERF* i3 = Einw_Model.imperfektionen.last;
    EXPECT_EQ(i3->number, 3);
    EXPECT_STREQ(i3->name, "neue Imperfektion       ");
    EXPECT_EQ(i3->type, 1);
    EXPECT_EQ(i3->row_count, 0);
    EXPECT_EQ(i3->reserved_int, 1);
    EXPECT_EQ(i3->eigenmode, 1);
    EXPECT_DOUBLE_EQ(i3->eccentricity, 0.0);
    EXPECT_DOUBLE_EQ(i3->creep, 2.5);

    const EINW_DATA* a3 = Einw_Model.einwirkungen.last;
    EXPECT_EQ(a3->number, 3);
    EXPECT_STREQ(a3->name, "neue Einwirkung         ");
    EXPECT_EQ(a3->kind, 2);
    EXPECT_EQ(a3->category, 11);
    EXPECT_EQ(a3->tree_state, 2);

    const EINW_ORDNER* f6 = m.f5->next;
    ASSERT_NE(f6, nullptr);
    EXPECT_EQ(std::string(f6->name), "Ordner f\x81r Lastf\x84lle" + std::string(11, ' '));
    EXPECT_EQ(f6->action, a3);
    EXPECT_EQ(f6->parent, nullptr);
    EXPECT_EQ(f6->kind, 0);
    EXPECT_EQ(f6->next->parent, m.f1);
    EXPECT_EQ(f6->next->action, m.a2);
    EXPECT_EQ(f6->next->next->parent, m.f5);
    EXPECT_EQ(f6->next->next->action, m.a1);
}

TEST_F(EinwManager, FirstActionIsPermanentThenTheCategoryChosenLast) {
    Press(EINW_MGR_NEW_FOLDER);  // no action yet: only a message
    Press(EINW_MGR_NEW_ACTION);
    Press(EINW_MGR_NEW_ACTION);
    Turn([] {
        // The second action's page: snow chosen as its category.
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(22, 6), "1");
        return 22;
    });
    Press(EINW_MGR_NEW_ACTION);
    Press(EINW_MGR_NEW_LASTFALL);  // under the third action
    Press(EINW_MGR_END);
    EXPECT_EQ(Einwirkungen_Verwalten(), 1);
    EXPECT_TRUE(Mgr_Contains(Message_Lines(), "Erzeugen Sie bitte zunächst eine Einwirkung"_ct));
    EXPECT_EQ(Einw_Model.ordner.count, 0);
    const EINW_DATA* e = Einw_Model.einwirkungen.first;
    ASSERT_EQ(Einw_Model.einwirkungen.count, 3);
    EXPECT_EQ(e->kind, 1);
    EXPECT_EQ(e->next->kind, 2);
    EXPECT_EQ(e->next->category, 7);
    EXPECT_EQ(e->next->next->category, 7);
    EXPECT_EQ(Einw_Model.lastfaelle.first->action, e->next->next);
}

TEST_F(EinwManager, LoadCasesThatMustBelongToAnActionAndBridgeFolders) {
    Einw_Model_Fixture m;
    EINW_ARGS args = EINW_ARGS_DEFAULT;
    args.flags = EINW_ARGS_LASTFALL_NEEDS_ACTION;
    Turn([&m] {
        EXPECT_EQ(Button_Activity(EINW_MGR_NEW_LASTFALL), -1);  // nothing current yet
        TREEVIEW* tree = Get_Einw_Tree();
        platform::Post_Tree_Event(tree, static_cast<TREEVIEW_ITEM*>(m.l[7]->tree_item), TREEVIEW_EVENT_SELECT);
        return platform::Tree_Area(tree).code;
    });
    Turn([] {
        EXPECT_EQ(Button_Activity(EINW_MGR_NEW_LASTFALL), 1);  // a load case is current
        return EINW_MGR_NEW_LASTFALL;
    });
    Turn([] {
        // The new load case has no action: "keine" may only be cleared.
        EXPECT_EQ(platform::Element_Activity(platform::Sheet_Element_of_Code(EINW_CODE_LASTFALL_KEINE, 0)), 1);
        return EINW_MGR_CANCEL;
    });
    EXPECT_EQ(Einw_Manager_Sheet(&args), 0);
    EXPECT_EQ(Einw_Model.lastfaelle.last->action, nullptr);

    // Under the bridge standard every new folder is bridge-specific.
    Einw_View_Standard = 5;
    Click(&m.a1->tree_item);
    Press(EINW_MGR_NEW_FOLDER);
    Press(EINW_MGR_END);
    Einwirkungen_Verwalten();
    EXPECT_EQ(Einw_Model.ordner.last->kind, EINW_ORDNER_BRUECKE);
    EXPECT_EQ(Einw_Model.ordner.last->subtype, 0);
}

TEST_F(EinwManager, EndingReportsTheCurrentIdsCancellingDoesNot) {
    Einw_Model_Fixture m;
    EINW_ARGS args = EINW_ARGS_DEFAULT;
    args.cur_imperf_id = m.i2->id;
    Turn([&m] {
        // The imperfection named by the arguments is selected and shown.
        EXPECT_EQ(platform::Tree_Selection(Get_Einw_Tree()), m.i2->tree_item);
        EXPECT_EQ(Einw_Current.imperf, m.i2);
        return EINW_MGR_NEW_LASTFALL;
    });
    Click(&m.l[4]->tree_item);
    Press(EINW_MGR_CANCEL);
    EXPECT_EQ(Einw_Manager_Sheet(&args), 0);
    EXPECT_EQ(args.cur_action_id, -1);
    EXPECT_EQ(args.cur_lastfall_id, -1);
    EXPECT_EQ(args.cur_imperf_id, m.i2->id);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 9);  // what was made stays

    Click(&m.l[4]->tree_item);
    Press(EINW_MGR_END);
    EXPECT_EQ(Einw_Manager_Sheet(&args), 1);
    EXPECT_EQ(args.cur_action_id, m.a2->id);
    EXPECT_EQ(args.cur_lastfall_id, m.l[4]->id);
    EXPECT_EQ(args.cur_imperf_id, -1);
    // Leaving takes the items away and the protected ids with them.
    EXPECT_EQ(m.l[4]->tree_item, nullptr);
    EXPECT_EQ(Einw_Manager_Args().protected_action_id, -1);
}

// The bar's last place belongs to "Lastfälle importieren": its picture is drawn only
// while a host offers an import (without one its arrow stood on the bar, a picture
// without tooltip or action).
TEST_F(EinwManager, TheBarDrawsTheImportPictureOnlyWithTheImport) {
    Einw_Model_Fixture m;
    for (const bool offered : {false, true}) {
        SCOPED_TRACE(offered ? "offered" : "not offered");
        platform::Clear_Recorded_Calls();
        Set_Lastfall_Import_Callback(offered ? +[] {} : nullptr);
        Press(EINW_MGR_CANCEL);
        Einwirkungen_Verwalten();
        // The import's picture is the strip's sixteenth, from 15 x 32 pixels on.
        std::vector<int> faces;
        for (const auto& c : platform::Recorded_Calls_Of("pxDrawPartialTransparentDIB"))
            if (c.args[0] == EINW_BUTTON_PICTURES) faces.push_back(std::stoi(c.args[1]) / 32);
        EXPECT_EQ(faces.size(), offered ? 16u : 15u);
        EXPECT_EQ(std::count(faces.begin(), faces.end(), 15), offered ? 1 : 0);
    }
    Set_Lastfall_Import_Callback(nullptr);
}

TEST_F(EinwManager, DeletingEachKindAsksItsQuestion) {
    Einw_Model_Fixture m;
    // An action: declined, then confirmed. Its load cases lose action and folder.
    Click(&m.a2->tree_item);
    platform::Script_Answer("Answer_is_Yes", 0);
    Press(EINW_MGR_DELETE);
    Turn([] {
        EXPECT_EQ(Einw_Model.einwirkungen.count, 2);
        platform::Script_Answer("Answer_is_Yes", 1);
        return EINW_MGR_DELETE;
    });
    Turn([&m] {
        EXPECT_EQ(Einw_Model.einwirkungen.count, 1);
        EXPECT_EQ(Einw_Model.ordner.count, 1);  // F1 to F4 went with it
        for (int i : {2, 3, 4, 5, 6}) {
            EXPECT_EQ(m.l[i]->action, nullptr) << i;
            EXPECT_EQ(m.l[i]->folder, nullptr) << i;
        }
        EXPECT_EQ(Einw_Current.einwirkung, m.a1);  // the previous one, for the last
        return EINW_MGR_CANCEL;
    });
    Einwirkungen_Verwalten();
    std::vector<std::string> lines = Message_Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Einwirkung 2: Verkehr löschen?"_ct), 2);
}

// The question before an action goes says where its load cases go: they stay, under
// "Lastfälle ohne Nachweis" (the question named only the action).
TEST_F(EinwManager, TheQuestionBeforeAnActionGoesSaysWhereItsLoadCasesGo) {
    Einw_Model_Fixture m;
    EINW_DATA* schnee = Einw_Model_Fixture::Action("Schnee", EINW_KIND_VERAENDERLICH, 7);
    EINW_DATA* wind = Einw_Model_Fixture::Action("Wind", EINW_KIND_VERAENDERLICH, 8);
    Einw_Model_Fixture::Case("Schnee voll", schnee, nullptr);
    const std::string where = "unter \"Lastfälle ohne Nachweis\"."_ct;
    const struct {
        EINW_DATA* action;
        std::vector<std::string> question;
    } cases[] = {
        {m.a2, {"Einwirkung 2: Verkehr löschen?"_ct, " ", "Ihre 5 Lastfälle bleiben erhalten und stehen danach"_ct, where}},
        {schnee, {"Einwirkung 3: Schnee löschen?"_ct, " ", "Ihr Lastfall bleibt erhalten und steht danach", where}},
        {wind, {"Einwirkung 4: Wind löschen?"_ct}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question.front());
        platform::Clear_Recorded_Calls();
        Click(&c.action->tree_item);
        platform::Script_Answer("Answer_is_Yes", 0);
        Press(EINW_MGR_DELETE);
        Press(EINW_MGR_CANCEL);
        Einwirkungen_Verwalten();
        EXPECT_EQ(Message_Lines(), c.question);
    }
}

TEST_F(EinwManager, DeletingFoldersLoadCasesImperfectionsAndTheSpecialFolder) {
    Einw_Model_Fixture m;
    Click(&m.f2->tree_item);
    platform::Script_Answer("Answer_is_Yes", 1);
    Press(EINW_MGR_DELETE);  // F2 with F4 and the load cases L2, L4, L6
    Turn([&m] {
        EXPECT_EQ(Einw_Model.ordner.count, 3);
        EXPECT_EQ(Einw_Model.lastfaelle.count, 5);
        EXPECT_EQ(Einw_Current.ordner, m.f3);  // the next folder
        return EINW_MGR_DELETE;
    });
    platform::Script_Answer("Answer_is_Yes", 1);
    Click(&m.l[1]->tree_item);
    platform::Script_Answer("Answer_is_Yes", 1);
    Press(EINW_MGR_DELETE);
    Turn([&m] {
        EXPECT_EQ(Einw_Current.lastfall, m.l[5]);  // the next load case
        return 0;
    });
    Click(&m.i1->tree_item);
    platform::Script_Answer("Answer_is_Yes", 1);
    Press(EINW_MGR_DELETE);
    // The special folder: everything without action goes, after its question.
    Click_Special_Folder();
    platform::Script_Answer("Answer_is_Yes", 1);
    Press(EINW_MGR_DELETE);
    Press(EINW_MGR_CANCEL);
    Einwirkungen_Verwalten();
    const std::vector<std::string> lines = Message_Lines();
    EXPECT_TRUE(Mgr_Contains(lines, "Lastfallordner \"Stuetzensenkung\" inklusive"));
    EXPECT_TRUE(Mgr_Contains(lines, "aller hierzu gehörenden Unterordner"_ct));
    EXPECT_TRUE(Mgr_Contains(lines, "Lastfall 1: Eigengewicht löschen?"_ct));
    EXPECT_TRUE(Mgr_Contains(lines, "mitgelöscht!"_ct));
    EXPECT_TRUE(Mgr_Contains(lines, "Imperfektion 1: Vorkruemmung löschen?"_ct));
    EXPECT_TRUE(Mgr_Contains(lines, "Den Lastfall ohne Nachweis löschen?"_ct));
    EXPECT_TRUE(Mgr_Contains(lines, "Lastfall 7: frei"));
    // Folder, F3, load case, imperfection, the special folder.
    EXPECT_EQ(platform::Recorded_Calls_Of("Answer_is_Yes").size(), 5u);
    EXPECT_EQ(Einw_Model.imperfektionen.count, 1);
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) EXPECT_NE(lf->action, nullptr);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 2);  // L5 and L8 stay
}

TEST_F(EinwManager, LoadCaseWithLoadPicturesIsDeletedOnlyFromTheWarningSheet) {
    Einw_Model_Fixture m;
    Set_Lastfall_Check_Callback([](int id) { return id == 1 ? 2 : 0; });
    Click(&m.l[1]->tree_item);
    Press(EINW_MGR_DELETE);
    Turn([] {
        EXPECT_STREQ(Mgr_Title(), "Warnung");
        return EINW_DELETE_CANCEL;
    });
    Press(EINW_MGR_DELETE);
    Turn([] { return EINW_DELETE_REMOVE; });
    Click(&m.l[2]->tree_item);
    platform::Script_Answer("Answer_is_Yes", 1);
    Press(EINW_MGR_DELETE);  // no pictures: the short question
    Press(EINW_MGR_CANCEL);
    Einwirkungen_Verwalten();
    EXPECT_EQ(Einw_Model.lastfaelle.count, 6);
    bool two_pictures = false;
    for (const auto& c : platform::Recorded_Calls_Of("Draw_Funny_Text_to_PS")) two_pictures |= c.args[2] == "sind 2 Lastbilder";
    EXPECT_TRUE(two_pictures);
    EXPECT_EQ(platform::Recorded_Calls_Of("Set_Message_Title").back().args[0], "Nachfrage");
}

TEST_F(EinwManager, DeletingNothingTheHostProtects) {
    Einw_Model_Fixture m;
    EINW_ARGS args = EINW_ARGS_DEFAULT;
    args.flags = EINW_ARGS_NO_NEW_LASTFALL | EINW_ARGS_LOCKED_IDS;
    args.locked_action_id = m.a1->id;
    args.locked_imperf_id = m.i1->id;
    Click(&m.l[1]->tree_item);
    Turn([] {
        EXPECT_EQ(Button_Activity(EINW_MGR_DELETE), -1);
        platform::Script_Key(339);  // the Delete key
        return EINW_MGR_KEY;
    });
    Press(EINW_MGR_DELETE);  // a press that reaches the sheet all the same
    Click(&m.a1->tree_item);
    Turn([] {
        platform::Script_Key(339);
        return EINW_MGR_KEY;
    });
    Click(&m.i1->tree_item);
    Turn([] {
        platform::Script_Key(339);
        return EINW_MGR_KEY;
    });
    Click(&m.i2->tree_item);
    platform::Script_Answer("Answer_is_Yes", 1);
    Turn([] {
        platform::Script_Key(339);  // not protected: asked and deleted
        return EINW_MGR_KEY;
    });
    // The folder of load cases without action deletes load cases: not with new load
    // cases switched off (it deleted them without a question).
    Click_Special_Folder();
    Turn([] {
        EXPECT_EQ(Button_Activity(EINW_MGR_DELETE), -1);
        platform::Script_Key(339);
        return EINW_MGR_KEY;
    });
    Press(EINW_MGR_DELETE);
    Press(EINW_MGR_CANCEL);
    Einw_Manager_Sheet(&args);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 8);
    EXPECT_EQ(Einw_Model.einwirkungen.count, 2);
    EXPECT_EQ(Einw_Model.imperfektionen.count, 1);
    EXPECT_EQ(Einw_Model.imperfektionen.first, m.i1);
    EXPECT_EQ(platform::Recorded_Calls_Of("Answer_is_Yes").size(), 1u);
}

// Emptied, the folder of load cases without action keeps the load case the host
// protects, and stays selected with it; its question names only what goes.
TEST_F(EinwManager, EmptyingTheFolderWithoutActionKeepsTheLoadCaseTheHostProtects) {
    Einw_Model_Fixture m;
    Einw_Model_Fixture::Case("zweiter", nullptr, nullptr);  // number 9
    EINW_ARGS args = EINW_ARGS_DEFAULT;
    args.flags = EINW_ARGS_LOCKED_IDS;
    args.locked_lastfall_id = m.l[7]->id;
    Click_Special_Folder();
    platform::Script_Answer("Answer_is_Yes", 1);
    Press(EINW_MGR_DELETE);
    Turn([] {
        EXPECT_EQ(Einw_Manager_State().special_folder, 1);
        return EINW_MGR_CANCEL;
    });
    Einw_Manager_Sheet(&args);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 8);  // "zweiter" is gone, "frei" stays
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) EXPECT_NE(lf->number, 9);
    EXPECT_EQ(m.l[7]->action, nullptr);
    const auto asked = platform::Recorded_Calls_Of("Answer_is_Yes");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::vector<std::string>(asked[0].args.begin() + 1, asked[0].args.begin() + 3),
              (std::vector<std::string>{"Den Lastfall ohne Nachweis löschen?"_ct, "Lastfall 9: zweiter"}));
}

TEST_F(EinwManager, DeletingAnActionKeepsAnotherActionsLoadCaseInItsFolder) {
    Einw_Model_Fixture m;
    m.l[8]->action = m.a2;  // lies in F5 of the first action
    Click(&m.a1->tree_item);
    platform::Script_Answer("Answer_is_Yes", 1);
    Press(EINW_MGR_DELETE);
    Press(EINW_MGR_CANCEL);
    Einwirkungen_Verwalten();
    ASSERT_EQ(Einw_Model.lastfaelle.count, 8);
    EXPECT_EQ(m.l[8]->action, m.a2);
    EXPECT_EQ(m.l[8]->folder, nullptr);
    EXPECT_EQ(m.l[1]->action, nullptr);
}

// The object of the tree's selected item (null: nothing or an item without object).
const void* Selected_Object() {
    TREEVIEW_ITEM* item = nullptr;
    int row = 0;
    getTreeViewSelection(Get_Einw_Tree(), &item, &row);
    return item ? item->object : nullptr;
}

// The object whose page is shown (null: the empty page).
const void* Shown_Object() {
    const EINW_CURRENT& c = Einw_Current;
    if (c.einwirkung) return c.einwirkung;
    if (c.ordner) return c.ordner;
    if (c.lastfall) return c.lastfall;
    return c.imperf;
}

TEST_F(EinwManager, AfterEachDeletionTheTreeSelectsTheObjectWhosePageIsShown) {
    Einw_Model_Fixture m;
    struct Step {
        EINW_TREE_ITEM* clicked;  // null: the special folder of load cases without action
        const void* shown;        // what becomes current (null: the empty page)
    };
    // The next object of the list becomes current; for the last one the one before it.
    const Step steps[] = {
        {&m.l[2]->tree_item, m.l[3]},  // a load case in a folder of the second action
        {&m.l[6]->tree_item, m.l[7]},  // the next one lies in the folder of load cases without action
        {&m.f5->tree_item, m.f4},      // the last folder: the one before it
        {&m.a1->tree_item, m.a2},      // an action: the next action
        {&m.i2->tree_item, m.i1},      // the last imperfection: the one before it
        {&m.i1->tree_item, nullptr},   // the only one left: the empty page
        {nullptr, nullptr},            // the special folder: the empty page
    };
    std::vector<std::string> mismatches;
    for (const Step& step : steps) {
        Turn([step] {
            TREEVIEW_ITEM* item = step.clicked ? static_cast<TREEVIEW_ITEM*>(*step.clicked) : nullptr;
            if (!item)
                for (const platform::Tree_Row& r : platform::Tree_Rows(Get_Einw_Tree()))
                    if (r.item->kind == EINW_TREE_SONDERORDNER) item = r.item;
            EXPECT_NE(item, nullptr);
            platform::Post_Tree_Event(Get_Einw_Tree(), item, TREEVIEW_EVENT_SELECT);
            return EINW_MGR_TREE;
        });
        platform::Script_Answer("Answer_is_Yes", 1);
        Press(EINW_MGR_DELETE);
        Turn([step] {
            EXPECT_EQ(Shown_Object(), step.shown);
            EXPECT_EQ(Selected_Object(), Shown_Object());
            return 0;
        });
    }
    Press(EINW_MGR_CANCEL);
    Einwirkungen_Verwalten();
}

TEST_F(EinwManager, ArrowKeysWalkTheTree) {
    Einw_Model_Fixture m;
    m.a1->tree_state = 2;  // open: its folder is the row below it
    Click(&m.a1->tree_item);
    Turn([] {
        platform::Script_Key(336);  // down: the first item below the action
        return EINW_MGR_KEY;
    });
    Turn([&m] {
        EXPECT_EQ(Einw_Current.ordner, m.f5);
        platform::Script_Key(328);  // up again
        return EINW_MGR_KEY;
    });
    Turn([&m] {
        EXPECT_EQ(Einw_Current.einwirkung, m.a1);
        return EINW_MGR_CANCEL;
    });
    Einwirkungen_Verwalten();
}

TEST_F(EinwManager, RenumberingOnlyLoadCasesInTreeOrder) {
    Einw_Model_Fixture m;
    m.a1->number = 5;
    m.i1->number = 7;
    Press(EINW_MGR_RENUMBER);
    Turn([] {
        EXPECT_STREQ(Mgr_Title(), "Objekte neu durchnumerieren");
        for (int code : {EINW_RENUMBER_ACTIONS, EINW_RENUMBER_LASTFAELLE, EINW_RENUMBER_IMPERFS}) {
            const int box = platform::Sheet_Element_of_Code(code, 0);
            EXPECT_EQ(platform::Element_Activity(box), 1) << code;
            EXPECT_EQ(*platform::Find_Element(box)->value, 1) << code;
        }
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(EINW_RENUMBER_ACTIONS, 0), "0");
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(EINW_RENUMBER_IMPERFS, 0), "0");
        return EINW_RENUMBER_OK;
    });
    Press(EINW_MGR_CANCEL);
    Einwirkungen_Verwalten();
    // Action 1: F5 (L8), then L1; action 2: F1 with F2 (F4: L4; L2, L6), F3 (L3), then L5;
    // without action: L7.
    const int expected[9] = {0, 2, 4, 6, 3, 7, 5, 8, 1};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(m.l[i]->number, expected[i]) << i;
    EXPECT_EQ(Einw_Model.lastfaelle.first, m.l[8]);
    EXPECT_EQ(Einw_Model.lastfaelle.last, m.l[7]);
    EXPECT_EQ(m.a1->number, 5);
    EXPECT_EQ(m.i1->number, 7);
}

TEST_F(EinwManager, RenumberingEveryKindAndBoxesOfEmptyLists) {
    Einw_Model_Fixture n;
    Remove_Imperfektion(n.i1);
    Remove_Imperfektion(n.i2);
    n.a2->number = 9;
    Press(EINW_MGR_RENUMBER);
    Turn([] {
        const int box = platform::Sheet_Element_of_Code(EINW_RENUMBER_IMPERFS, 0);
        EXPECT_EQ(platform::Element_Activity(box), -1);  // no imperfection
        EXPECT_EQ(*platform::Find_Element(box)->value, 0);
        return EINW_RENUMBER_OK;
    });
    Press(EINW_MGR_RENUMBER);
    Press(EINW_RENUMBER_CANCEL);  // changes nothing
    Press(EINW_MGR_CANCEL);
    Einwirkungen_Verwalten();
    EXPECT_EQ(n.a1->number, 1);
    EXPECT_EQ(n.a2->number, 2);
    EXPECT_EQ(n.l[8]->number, 1);
}

TEST_F(EinwManager, ViewOptionsWithTwoStandardsOffered) {
    Einw_Model_Fixture m;
    int norms[] = {0, 5};
    EINW_ARGS args = Einw_Args_With_Norms(norms, 2);
    Click(&m.a2->tree_item);
    Turn([] {
        EXPECT_EQ(Button_Activity(EINW_MGR_VIEW_OPTIONS), 1);
        return EINW_MGR_VIEW_OPTIONS;
    });
    Turn([] {
        EXPECT_STREQ(Mgr_Title(), "Darstellungsoptionen");
        for (const auto& [number, e] : platform::Elements())
            if (e.kind == platform::Element_Kind::Stringlist && e.sheet == platform::Current_Sheet()->number) {
                EXPECT_EQ(e.entries.size(), 2u);
                platform::Script_Sheet_Edit(number, "1");
            }
        return 1;
    });
    Turn([] {
        // The action page came back under the bridge standard.
        EXPECT_EQ(platform::Element_Activity(platform::Sheet_Element_of_Code(EINW_CODE_ACTION_KIND, 2)), 0);
        return EINW_MGR_CANCEL;
    });
    Einw_Manager_Sheet(&args);
    EXPECT_EQ(Einw_View_Standard, 5);

    // One standard only: the button stays greyed.
    args.norm_count = 1;
    Turn([] {
        EXPECT_EQ(Button_Activity(EINW_MGR_VIEW_OPTIONS), -1);
        return EINW_MGR_CANCEL;
    });
    Einw_Manager_Sheet(&args);
}

TEST_F(EinwManager, ButtonsTooltipsAndTheLayout) {
    Einw_Model_Fixture m;
    Set_Lastfall_Import_Callback([] {});
    Turn([] {
        struct Expect {
            int code;
            const char* tooltip;
        };
        const Expect buttons[] = {{1, "speichern und laden"},
                                  {2, "eine neue\nEinwirkung\nhinzufügen"_ct},
                                  {7, "einen neuen\nLastfallordner\nhinzufügen"_ct},
                                  {3, "einen neuen\nLastfall\nhinzufügen"_ct},
                                  {4, "eine neue\nImperfektion\nhinzufügen"_ct},
                                  {18, "benutzerdefinierte\nAnmerkungen"},
                                  {5, "Objekt löschen"_ct},
                                  {17, "Darstellungseigenschaften\nder Einwirkungsattribute"},
                                  {8, "aktuelle\nLastfalleigenschaften\nim Überblick"_ct},
                                  {6, "Objekte neu\ndurchnumerieren"},
                                  {14, "Bezeichnungen der\nalternativen\nLastfallgruppen\nbearbeiten"},
                                  {9, "Zustand überprüfen"_ct},
                                  {10, "Bearbeitung\nabbrechen"},
                                  {11, "Hilfe"},
                                  {12, "Bearbeitung\nbeenden"},
                                  {13, "Lastfälle importieren"_ct}};
        int x = -1;
        for (const Expect& b : buttons) {
            const platform::Element& e = *platform::Find_Element(platform::Sheet_Element_of_Code(b.code, 0));
            EXPECT_EQ(e.comment, b.tooltip) << b.code;
            EXPECT_GT(e.x1, x) << b.code;  // left to right
            x = e.x1;
        }
        const platform::Sheet& s = *platform::Current_Sheet();
        EXPECT_EQ(s.x2 - s.x1, 630);
        EXPECT_EQ(s.y2 - s.y1, 530);
        EXPECT_EQ(s.break_code, EINW_MGR_CANCEL);
        EXPECT_EQ(s.move_code, EINW_MGR_MOVED);
        EXPECT_EQ(s.key_code, EINW_MGR_KEY);
        EXPECT_EQ(s.shortkey_ok_code, EINW_MGR_END);
        const TREEVIEW_AREA area = platform::Tree_Area(Get_Einw_Tree());
        EXPECT_EQ(area.x1 - s.x1, 11);
        EXPECT_EQ(area.x2 - s.x1, 324);
        EXPECT_EQ(area.y1 - s.y1, 71);
        EXPECT_EQ(s.y2 - area.y2, 10);
        EXPECT_EQ(platform::Tree_Colours(Get_Einw_Tree()).background, Nearest_Color_Index(255, 251, 240));
        EXPECT_EQ(Button_Activity(EINW_MGR_IMPORT_LASTFAELLE), 1);
        EXPECT_EQ(Button_Activity(EINW_MGR_DELETE), -1);  // the empty page
        return EINW_MGR_HELP;
    });
    Press(EINW_MGR_END);
    Einwirkungen_Verwalten();
    EXPECT_EQ(platform::Recorded_Calls_Of("Helpview").back().args[0], "XEINW_GLOBAL");
}

// The comment sheet's confirm button, 40 pixels from the right of the view that starts
// 5 pixels inside the sheet and 34 below its top.
int Mgr_Confirm_Comment() {
    const platform::Sheet& s = *platform::Current_Sheet();
    const int x = s.x2 - 5 - 40 + 10, y = s.y1 + 34 + 15 + 10;
    platform::Script_Mouse_Event(x, y, 1);
    platform::Script_Mouse_Event(x, y, 0);
    return 1;
}

TEST_F(EinwManager, AnnotationsOnlyOfTheKindsTheHostSwitchesOn) {
    Einw_Model_Fixture m;
    Set_Einw_Annotation_Flags(1, 0, 1, 0);
    Click(&m.f1->tree_item);
    Turn([] {
        EXPECT_EQ(Button_Activity(EINW_MGR_ANNOTATIONS), -1);  // folders carry none here
        return EINW_MGR_ANNOTATIONS;                          // a stray code does nothing
    });
    Click(&m.i1->tree_item);
    Turn([] {
        EXPECT_EQ(Button_Activity(EINW_MGR_ANNOTATIONS), -1);
        return EINW_MGR_CANCEL;
    });
    Einwirkungen_Verwalten();
    EXPECT_EQ(Sheet_Titles().size(), 1u);

    Click(&m.l[2]->tree_item);
    Turn([] {
        EXPECT_EQ(Button_Activity(EINW_MGR_ANNOTATIONS), 1);
        return EINW_MGR_ANNOTATIONS;
    });
    Turn([] { return 2; });  // the comment sheet closed: nothing changes
    Press(EINW_MGR_ANNOTATIONS);
    Turn(Mgr_Confirm_Comment);
    Click(&m.a2->tree_item);
    Press(EINW_MGR_ANNOTATIONS);
    Turn(Mgr_Confirm_Comment);
    Press(EINW_MGR_END);
    Einwirkungen_Verwalten();
    const std::vector<std::string> titles = Sheet_Titles();
    ASSERT_EQ(titles.size(), 5u);
    // Names as stored, padded to their 24 characters.
    EXPECT_EQ(titles[2], "Anmerkungen zum Lastfall 2: Senkung Achse 2         ");
    EXPECT_EQ(titles[3], titles[2]);
    EXPECT_EQ(titles[4], "Anmerkungen zur Einwirkung 2: Verkehr                 ");
    // Confirmed comments, empty but for the text box's line end, now belong to the objects.
    ASSERT_NE(m.l[2]->annotation, nullptr);
    EXPECT_STREQ(m.l[2]->annotation, "\n");
    ASSERT_NE(m.a2->annotation, nullptr);
    EXPECT_EQ(m.l[3]->annotation, nullptr);
}

TEST_F(EinwManager, NoteOfExistingVerificationsImportAndAMovedSheet) {
    Einw_Model_Fixture m;
    static int imports = 0;
    imports = 0;
    Set_Lastfall_Import_Callback([] {
        ++imports;
        Einw_Model_Fixture::Case("importiert", Einw_Model.einwirkungen.first, nullptr);
    });
    ASSERT_NE(New_Nachweis(), nullptr);
    Press(EINW_MGR_IMPORT_LASTFAELLE);
    Turn([] {
        // The imported load case is in the tree.
        EXPECT_NE(Einw_Model.lastfaelle.last->tree_item, nullptr);
        // The user moves the sheet: the tree moves with it.
        platform::Set_Sheet_Displacement(*platform::Current_Sheet(), 30, 20);
        return EINW_MGR_MOVED;
    });
    Turn([] {
        const TREEVIEW_AREA area = platform::Tree_Area(Get_Einw_Tree());
        const platform::Sheet& s = *platform::Current_Sheet();
        EXPECT_EQ(area.x1, s.x1 + 11 + 30);
        EXPECT_EQ(area.y1, s.y1 + 71 + 20);
        return EINW_MGR_CANCEL;
    });
    Einwirkungen_Verwalten();
    Free_All_Nachweise();
    EXPECT_EQ(imports, 1);
    std::vector<std::string> drawn;
    for (const auto& c : platform::Recorded_Calls_Of("Draw_Funny_Text_to_PS")) drawn.push_back(c.args[2]);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Es sind bereits Nachweise definiert!"), 2);  // bold, twice
    EXPECT_TRUE(Mgr_Contains(drawn, "Nachweise überprüfen."_ct));
    bool info = false;
    for (const auto& c : platform::Recorded_Calls_Of("pxDrawTransparentDIB")) info |= c.args[0] == "infospot.bmp";
    EXPECT_TRUE(info);
}

} // namespace
