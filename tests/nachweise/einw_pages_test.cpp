// The load-case, folder and imperfection pages and the two pages without object: their
// lists, activities and texts, and every handler of their codes as a person's edit on the
// sheet reaches it.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core_charset.h"
#include "einw_model_fixture.h"
#include "einw_pages_fixture.h"
#include "ttool_strings.h"

namespace {

using namespace einw_activity;
using EinwLastfallPage = EinwPages;
using EinwOrdnerPage = EinwPages;
using EinwImperfPage = EinwPages;
using EinwNumberField = EinwPages;
using EinwOtherPages = EinwPages;

// "%d: %s" of a number and a name padded to 24 characters, as the action lists show it.
std::string Pages_Listed(int number, const char* name) {
    std::string padded = name;
    padded.resize(EINW_NAME_LEN, ' ');
    return std::to_string(number) + ": " + padded;
}

const char* Pages_Tree_Text(EINW_TREE_ITEM item) { return item ? static_cast<TREEVIEW_ITEM*>(item)->text : "(none)"; }

// ---- numbers ----

// A number refused says why, with the numbers the field takes; it takes the numbers a
// file of tens of thousands of load cases holds (10,000 fell back without a word).
TEST_F(EinwNumberField, TakenOnlyAsAWholeNumberInItsRangeAndARefusalSaysTheRange) {
    Einw_Model_Fixture m;
    struct Case {
        const char* typed;
        int number;          // afterwards
        std::string refused;  // the message's first line, empty: none
    };
    // Load case 5.
    const Case cases[] = {
        {"-3", 5, "Die Nummer -3 ist nicht möglich;"_ct},
        {"0", 5, "Die Nummer 0 ist nicht möglich;"_ct},
        {"0,5", 5, "Die Nummer 0 ist nicht möglich;"_ct},  // cut to 0
        {"1e12", 5, "Die Nummer 1000000000000 ist nicht möglich;"_ct},
        {"100000", 5, "Die Nummer 100000 ist nicht möglich;"_ct},
        {"10000", 10000, ""},
        {"99999", 99999, ""},
        {"12,7", 12, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Edit_Lastfall_Page(m.l[5]);
        const int before = m.l[5]->number;
        platform::Clear_Recorded_Calls();
        Type(EINW_CODE_LASTFALL_NUMBER, c.typed);
        EXPECT_EQ(m.l[5]->number, c.number);
        EXPECT_EQ(*E(EINW_CODE_LASTFALL_NUMBER).real, c.number);  // the field shows it
        const auto told = platform::Recorded_Calls_Of("Draw_Message");
        if (c.refused.empty()) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].args, (std::vector<std::string>{c.refused, "zulässig sind 1 bis 99999."_ct,
                                                          "Der Lastfall behält seine Nummer "_ct +
                                                              std::to_string(before) + "."}));
    }
    // Actions take four digits, imperfections five.
    Edit_Einwirkung_Page(m.a2);
    Type(EINW_CODE_ACTION_NUMBER, "10000");
    EXPECT_EQ(m.a2->number, 2);
    Type(EINW_CODE_ACTION_NUMBER, "9999");
    EXPECT_EQ(m.a2->number, 9999);
    Edit_Imperfektion_Page(m.i1);
    Type(EINW_CODE_IMPERF_NUMBER, "100000");
    EXPECT_EQ(m.i1->number, 1);
    Type(EINW_CODE_IMPERF_NUMBER, "99999");
    EXPECT_EQ(m.i1->number, 99999);
}

TEST_F(EinwNumberField, ANewNumberResortsTheListAndTheTree) {
    Einw_Model_Fixture m;
    for (int i = 1; i <= 8; ++i) m.l[i]->number = 10 * i;
    Build_Einw_Tree(1);
    Edit_Lastfall_Page(m.l[8]);  // "Estrich", the last of action 1
    Type(EINW_CODE_LASTFALL_NUMBER, "5");
    EXPECT_EQ(Einw_Model.lastfaelle.first, m.l[8]);
    EXPECT_EQ(m.l[8]->next, m.l[1]);
    EXPECT_EQ(Einw_Model.lastfaelle.last, m.l[7]);
    EXPECT_STREQ(Pages_Tree_Text(m.l[8]->tree_item), "5: Estrich");
    EXPECT_EQ(platform::Tree_Selection(Get_Einw_Tree()), m.l[8]->tree_item);
    // Imperfections and actions are sorted the same way.
    Edit_Imperfektion_Page(m.i2);
    Type(EINW_CODE_IMPERF_NUMBER, "1");
    Edit_Imperfektion_Page(m.i1);
    Type(EINW_CODE_IMPERF_NUMBER, "3");
    EXPECT_EQ(Einw_Model.imperfektionen.first, m.i2);
    Edit_Einwirkung_Page(m.a2);
    Type(EINW_CODE_ACTION_NUMBER, "0");  // refused
    EXPECT_EQ(Einw_Model.einwirkungen.first, m.a1);
    Edit_Einwirkung_Page(m.a1);
    Type(EINW_CODE_ACTION_NUMBER, "7");
    EXPECT_EQ(Einw_Model.einwirkungen.first, m.a2);
    EXPECT_STREQ(Pages_Tree_Text(m.a1->tree_item), "7: Eigengewicht");
}

// A number another object of the list holds is refused with a message that names that
// object; the object keeps its number, the list its order (a second action 1 was taken:
// the verifications then listed "1, 1, 2, 4" and could not tell the two apart).
TEST_F(EinwNumberField, ANumberInUseIsRefusedNamingItsHolder) {
    Einw_Model_Fixture m;
    Build_Einw_Tree(1);
    struct Case {
        const char* what;
        std::function<void()> show;
        int code;
        const char* typed;
        std::function<int()> number;  // of the object edited, afterwards
        std::vector<std::string> message;
    };
    const Case cases[] = {
        {"action 2 as 1", [&m] { Edit_Einwirkung_Page(m.a2); }, EINW_CODE_ACTION_NUMBER, "1", [&m] { return m.a2->number; },
         {"Die Nummer 1 ist bereits vergeben:", "Einwirkung 1: Eigengewicht",
          "Die Einwirkung behält ihre Nummer 2."_ct}},
        {"load case 6 as 2", [&m] { Edit_Lastfall_Page(m.l[6]); }, EINW_CODE_LASTFALL_NUMBER, "2",
         [&m] { return m.l[6]->number; },
         {"Die Nummer 2 ist bereits vergeben:", "Lastfall 2: Senkung Achse 2", "Der Lastfall behält seine Nummer 6."_ct}},
        {"imperfection 1 as 2.9", [&m] { Edit_Imperfektion_Page(m.i1); }, EINW_CODE_IMPERF_NUMBER, "2,9",
         [&m] { return m.i1->number; },
         {"Die Nummer 2 ist bereits vergeben:", "Imperfektion 2: Eigenform 1",
          "Die Imperfektion behält ihre Nummer 1."_ct}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Clear_Recorded_Calls();
        c.show();
        const int before = c.number();
        Type(c.code, c.typed);
        EXPECT_EQ(c.number(), before);
        EXPECT_EQ(*E(c.code).real, before);  // the field shows the old number again
        EXPECT_EQ(Messages(), std::vector<std::vector<std::string>>{c.message});
    }
    EXPECT_EQ(Einw_Model.einwirkungen.first, m.a1);
    EXPECT_EQ(Einw_Model.lastfaelle.first, m.l[1]);
    // A number nobody holds is taken without a word.
    platform::Clear_Recorded_Calls();
    Edit_Einwirkung_Page(m.a2);
    Type(EINW_CODE_ACTION_NUMBER, "3");
    EXPECT_EQ(m.a2->number, 3);
    EXPECT_TRUE(Messages().empty());
}

// ---- names ----

TEST_F(EinwNumberField, NamesTakeBackquotesForQuotes) {
    Einw_Model_Fixture m;
    struct Case {
        int code;
        std::function<void()> show;
        const char* name_after;
        EINW_TREE_ITEM* item;
        const char* tree_text;
    };
    const Case cases[] = {
        {EINW_CODE_ACTION_NAME, [&] { Edit_Einwirkung_Page(m.a1); }, m.a1->name, &m.a1->tree_item, "1: Dach `Nord`"},
        {EINW_CODE_LASTFALL_NAME, [&] { Edit_Lastfall_Page(m.l[2]); }, m.l[2]->name, &m.l[2]->tree_item, "2: Dach `Nord`"},
        {EINW_CODE_ORDNER_NAME, [&] { Edit_Ordner_Page(m.f5); }, m.f5->name, &m.f5->tree_item, "Dach `Nord`"},
        {EINW_CODE_IMPERF_NAME, [&] { Edit_Imperfektion_Page(m.i2); }, m.i2->name, &m.i2->tree_item, "2: Dach `Nord`"},
    };
    Build_Einw_Tree(1);  // as the manager shows it
    for (const Case& c : cases) {
        c.show();
        Type(c.code, "Dach 'Nord'");
        // Blank-padded to its field, as a name read from the file.
        std::string padded = "Dach `Nord`";
        padded.resize(c.code == EINW_CODE_ORDNER_NAME ? EINW_ORDNER_NAME_LEN : EINW_NAME_LEN, ' ');
        EXPECT_EQ(std::string(c.name_after), padded) << c.code;
        EXPECT_STREQ(E(c.code).buffer, "Dach `Nord`") << c.code;
        EXPECT_STREQ(Pages_Tree_Text(*c.item), c.tree_text) << c.code;
    }
    // A folder name holds 31 characters, the others 24.
    Edit_Ordner_Page(m.f5);
    Type(EINW_CODE_ORDNER_NAME, "Ausbaulasten der oberen Geschosse");
    EXPECT_STREQ(m.f5->name, "Ausbaulasten der oberen Geschos");
}

// A rename changes the text of its object's item and nothing else of the tree: no item
// is taken away or made anew, every item stays in its place, the selection stays. The
// whole tree was made anew for each rename before (780 million instructions on 40,000
// load cases).
TEST_F(EinwNumberField, ARenameChangesTheTextOfOneItem) {
    Einw_Model_Fixture m;
    struct Case {
        int code;
        std::function<void()> show;
        EINW_TREE_ITEM* item;
        const char* tree_text;
    };
    const Case cases[] = {
        {EINW_CODE_ACTION_NAME, [&] { Edit_Einwirkung_Page(m.a2); }, &m.a2->tree_item, "2: Schnee"},
        {EINW_CODE_LASTFALL_NAME, [&] { Edit_Lastfall_Page(m.l[2]); }, &m.l[2]->tree_item, "2: Schnee"},
        {EINW_CODE_ORDNER_NAME, [&] { Edit_Ordner_Page(m.f5); }, &m.f5->tree_item, "Schnee"},
        {EINW_CODE_IMPERF_NAME, [&] { Edit_Imperfektion_Page(m.i2); }, &m.i2->tree_item, "2: Schnee"},
    };
    Build_Einw_Tree(1);
    TREEVIEW* tree = Get_Einw_Tree();
    for (const Case& c : cases) {
        c.show();
        setTreeViewSelection(tree, static_cast<TREEVIEW_ITEM*>(*c.item));
        std::vector<std::pair<TREEVIEW_ITEM*, std::string>> before;
        for (const platform::Tree_Row& r : All_Tree_Rows(tree)) before.emplace_back(r.item, r.item->text);
        platform::Clear_Recorded_Calls();
        Type(c.code, "Schnee");
        EXPECT_TRUE(platform::Recorded_Calls_Of("addTreeViewItem").empty()) << c.code;
        EXPECT_TRUE(platform::Recorded_Calls_Of("removeTreeViewElement").empty()) << c.code;
        EXPECT_EQ(Get_Einw_Tree(), tree);
        const std::vector<platform::Tree_Row> after = All_Tree_Rows(tree);
        ASSERT_EQ(after.size(), before.size()) << c.code;
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].item, before[i].first) << c.code << " row " << i;
            if (after[i].item != *c.item) EXPECT_EQ(after[i].item->text, before[i].second) << c.code << " row " << i;
        }
        EXPECT_STREQ(Pages_Tree_Text(*c.item), c.tree_text) << c.code;
        EXPECT_EQ(platform::Tree_Selection(tree), *c.item) << c.code;
    }
}

// ---- load-case page ----

TEST_F(EinwLastfallPage, ListsActivitiesAndTexts) {
    Einw_Model_Fixture m;
    Einw_View_Standard = 0;
    Edit_Lastfall_Page(m.l[2]);  // in bridge folder F2 of action 2
    EXPECT_EQ(Entries(EINW_CODE_LASTFALL_ACTION),
              (std::vector<std::string>{Pages_Listed(1, "Eigengewicht"), Pages_Listed(2, "Verkehr")}));
    EXPECT_EQ(*E(EINW_CODE_LASTFALL_ACTION).value, 1);
    // The folders of action 2: F1, F2, F3, F4; "kein Lastfallordner" first, in green.
    EXPECT_EQ(Entries(EINW_CODE_LASTFALL_FOLDER),
              (std::vector<std::string>{"kein Lastfallordner", m.f1->name, m.f2->name, m.f3->name, m.f4->name}));
    EXPECT_EQ(platform::Stringlist_Entries(El(EINW_CODE_LASTFALL_FOLDER))[0].colour, Nearest_Color_Index(0, 170, 0));
    EXPECT_EQ(*E(EINW_CODE_LASTFALL_FOLDER).value, 2);
    EXPECT_EQ(m.f5->ordinal, 0);  // another action's folder is not listed
    EXPECT_EQ(Entries(EINW_CODE_LASTFALL_TYPE), (std::vector<std::string>{"additiv", "alternativ"}));
    // In a folder: no type and group, the folder named instead.
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_TYPE), H);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_GROUP, 0), H);
    EXPECT_TRUE(Drawn("Lastfalltyp siehe Ordner"));
    EXPECT_TRUE(Drawn("Stuetzensenkung"));
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_KEINE), A);
    EXPECT_EQ(*E(EINW_CODE_LASTFALL_KEINE).value, 0);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_ACTION), A);
    for (const char* t : {"Lastfall", "gehört zur Einwirkung"_ct, "in Lastfallordner", "keine"}) EXPECT_TRUE(Drawn(t)) << t;

    // Without folder, with action: type active, groups active only for alternatives.
    platform::Clear_Recorded_Calls();
    Edit_Lastfall_Page(m.l[1]);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_TYPE), A);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_GROUP, 9), G);
    EXPECT_TRUE(Drawn("Lastfalltyp:"));
    EXPECT_TRUE(Drawn("Gruppenzuordnung"));
    m.l[1]->type = 2;
    Edit_Lastfall_Page(m.l[1]);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_GROUP, 9), A);
    EXPECT_EQ(E(EINW_CODE_LASTFALL_GROUP, 2).text, "C: ");

    // Without action: lists and type greyed, "keine" set.
    Edit_Lastfall_Page(m.l[7]);
    EXPECT_EQ(*E(EINW_CODE_LASTFALL_KEINE).value, 1);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_ACTION), G);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_FOLDER), G);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_TYPE), G);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_GROUP, 2), G);

    // The bridge standard steers superposition by folders only.
    Einw_View_Standard = 5;
    platform::Clear_Recorded_Calls();
    Edit_Lastfall_Page(m.l[1]);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_TYPE), H);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_GROUP, 0), H);
    EXPECT_TRUE(Drawn("Ein Lastfall, der keinem brückenbau-"_ct));
    EXPECT_TRUE(Drawn("berücksichtigt werden!"_ct));
    EXPECT_FALSE(Drawn("Lastfalltyp:"));
}

TEST_F(EinwLastfallPage, ArgumentsSwitchTheListsAndTheTypes) {
    Einw_Model_Fixture m;
    int types[] = {1, 999, 5};
    EINW_ARGS args = EINW_ARGS_DEFAULT;
    args.flags = EINW_ARGS_LASTFALL_NEEDS_ACTION | EINW_ARGS_NO_FOLDERS | EINW_ARGS_LCTYPE_LIST |
                 EINW_ARGS_NO_NEW_LASTFALL;
    args.lctype_count = 3;
    args.lctype_list = types;
    Set_Einw_Manager_Args(&args);
    m.l[1]->type = 999;
    Edit_Lastfall_Page(m.l[1]);
    EXPECT_EQ(Entries(EINW_CODE_LASTFALL_TYPE), (std::vector<std::string>{"additiv", "aufteilen", "?????"}));
    EXPECT_EQ(*E(EINW_CODE_LASTFALL_TYPE).value, 1);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_KEINE), G);  // may only be cleared
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_FOLDER), G);
    EXPECT_EQ(Einw_Manager_State().delete_allowed, 0);
    m.l[1]->type = 2;  // not offered: the first type is shown
    Edit_Lastfall_Page(m.l[1]);
    EXPECT_EQ(*E(EINW_CODE_LASTFALL_TYPE).value, 0);
    Type(EINW_CODE_LASTFALL_TYPE, "2");
    EXPECT_EQ(m.l[1]->type, 5);
    EXPECT_EQ(Einw_Manager_State().last_lctype, 5);
    Edit_Lastfall_Page(m.l[7]);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_KEINE), A);

    args.flags = EINW_ARGS_LOCKED_IDS;
    args.locked_lastfall_id = m.l[3]->id;
    Set_Einw_Manager_Args(&args);
    Edit_Lastfall_Page(m.l[3]);
    EXPECT_EQ(Einw_Manager_State().delete_allowed, 0);
    Edit_Lastfall_Page(m.l[4]);
    EXPECT_EQ(Einw_Manager_State().delete_allowed, 1);
    EXPECT_EQ(Get_Current_Einwirkung_Id(), m.a2->id);
    EXPECT_EQ(Get_Current_Lastfall_Id(), m.l[4]->id);
    EXPECT_EQ(Get_Current_Imperf_Id(), -1);
}

TEST_F(EinwLastfallPage, AnotherActionTakesTheLoadCaseOutOfItsFolder) {
    Einw_Model_Fixture m;
    Build_Einw_Tree(1);
    Edit_Lastfall_Page(m.l[3]);  // action 2, folder F3
    Type(EINW_CODE_LASTFALL_ACTION, "0");
    EXPECT_EQ(m.l[3]->action, m.a1);
    EXPECT_EQ(m.l[3]->folder, nullptr);
    EXPECT_TRUE(Under(m.l[3]->tree_item, m.a1->tree_item));
    // The page shows the new action's folders.
    EXPECT_EQ(Entries(EINW_CODE_LASTFALL_FOLDER), (std::vector<std::string>{"kein Lastfallordner", m.f5->name}));
    // Choosing the same position again changes nothing.
    Type(EINW_CODE_LASTFALL_ACTION, "0");
    EXPECT_EQ(m.l[3]->action, m.a1);
}

TEST_F(EinwLastfallPage, KeineWarnsAndGivesTheActionBackButNotTheFolder) {
    Einw_Model_Fixture m;
    Build_Einw_Tree(1);
    Edit_Lastfall_Page(m.l[4]);  // action 2, folder F4 (inside F2)
    Type(EINW_CODE_LASTFALL_KEINE, "1");
    EXPECT_EQ(m.l[4]->action, nullptr);
    EXPECT_EQ(m.l[4]->folder, nullptr);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], (std::vector<std::string>{"Ein Lastfall ohne", "Einwirkungszuordnung", "kann bei den Nachweisen",
                                                      "nicht berücksichtigt werden!"_ct}));
    EXPECT_EQ(platform::Recorded_Calls_Of("Set_Message_Title")[0].args[0], "Warnung");
    EXPECT_EQ(platform::Recorded_Calls_Of("Set_Message_Symbol")[0].args, (std::vector<std::string>{"2", "0", "0", "0"}));
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_ACTION), G);
    EXPECT_EQ(static_cast<TREEVIEW_ITEM*>(m.l[4]->tree_item)->kind, EINW_TREE_LASTFALL_OHNE);

    Type(EINW_CODE_LASTFALL_KEINE, "0");
    EXPECT_EQ(m.l[4]->action, m.a2);
    EXPECT_EQ(m.l[4]->folder, nullptr);
    EXPECT_TRUE(Under(m.l[4]->tree_item, m.a2->tree_item));
    EXPECT_EQ(Messages().size(), 1u);  // clearing asks nothing

    // A load case that had no action gets the first one.
    Edit_Lastfall_Page(m.l[7]);
    Type(EINW_CODE_LASTFALL_KEINE, "0");
    EXPECT_EQ(m.l[7]->action, m.a1);
}

TEST_F(EinwLastfallPage, TypeGroupAndFolderChoices) {
    Einw_Model_Fixture m;
    Build_Einw_Tree(1);
    Edit_Lastfall_Page(m.l[1]);
    Type(EINW_CODE_LASTFALL_TYPE, "1");
    EXPECT_EQ(m.l[1]->type, 2);
    EXPECT_EQ(Einw_Manager_State().last_lctype, 2);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_GROUP, 3), A);  // the page was shown again
    Click(EINW_CODE_LASTFALL_GROUP, 3);
    EXPECT_EQ(m.l[1]->group, 4);
    EXPECT_EQ(Einw_Manager_State().last_group, 4);
    // The folder list of action 1 holds F5 at position 1.
    Type(EINW_CODE_LASTFALL_FOLDER, "1");
    EXPECT_EQ(m.l[1]->folder, m.f5);
    EXPECT_TRUE(Under(m.l[1]->tree_item, m.f5->tree_item));
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_TYPE), H);
    Type(EINW_CODE_LASTFALL_FOLDER, "0");
    EXPECT_EQ(m.l[1]->folder, nullptr);
    EXPECT_TRUE(Under(m.l[1]->tree_item, m.a1->tree_item));
}

// ---- folder page ----

TEST_F(EinwOrdnerPage, ListsAndActivities) {
    Einw_Model_Fixture m;
    Einw_View_Standard = 0;
    Edit_Ordner_Page(m.f2);  // in F1, holding F4
    // Parents: the folders of action 2 except F2 itself and F4 below it.
    EXPECT_EQ(Entries(EINW_CODE_ORDNER_PARENT), (std::vector<std::string>{"kein Lastfallordner", m.f1->name, m.f3->name}));
    EXPECT_EQ(*E(EINW_CODE_ORDNER_PARENT).value, 1);
    EXPECT_EQ(m.f2->ordinal, 0);
    EXPECT_EQ(m.f4->ordinal, 0);
    EXPECT_EQ(Entries(EINW_CODE_ORDNER_KIND),
              (std::vector<std::string>{"allgemein additiv", "allgemein alternativ", "brückenbauspezifisch"_ct}));
    EXPECT_EQ(*E(EINW_CODE_ORDNER_KIND).value, 2);
    EXPECT_EQ(Entries(EINW_CODE_ORDNER_TYPE).size(), 27u);
    EXPECT_EQ(Entries(EINW_CODE_ORDNER_TYPE)[7], "mögliche Stützensenkung"_ct);
    EXPECT_EQ(E(EINW_CODE_ORDNER_TYPE).rows, 13);
    EXPECT_EQ(*E(EINW_CODE_ORDNER_TYPE).value, 7);
    EXPECT_EQ(Activity(EINW_CODE_ORDNER_KIND), A);
    EXPECT_EQ(Activity(EINW_CODE_ORDNER_TYPE), A);
    EXPECT_TRUE(Drawn("und sind vom Typ"));
    EXPECT_TRUE(Drawn("siehe"));
    EXPECT_TRUE(Drawn("Verkehr gesamt"));  // the parent's name
    EXPECT_EQ(Get_Current_Einwirkung_Id(), m.a2->id);
    EXPECT_EQ(Einw_Manager_State().delete_allowed, 1);

    platform::Clear_Recorded_Calls();
    Edit_Ordner_Page(m.f1);  // additive, no parent
    EXPECT_EQ(Activity(EINW_CODE_ORDNER_TYPE), G);
    EXPECT_FALSE(Drawn("und sind vom Typ"));
    EXPECT_EQ(Drawn_Colour("additiv"), BLACK_CI);
    EXPECT_EQ(Entries(EINW_CODE_ORDNER_PARENT), (std::vector<std::string>{"kein Lastfallordner"}));  // all below F1
    // The folder's own type is that of an element of its action, also where its elements
    // are alternatives: the page says where it is additive ("ist vom Typ additiv" below
    // "allgemein alternativ" read as the kind of the folder).
    m.f1->kind = EINW_ORDNER_ALTERNATIV;
    Edit_Ordner_Page(m.f1);
    EXPECT_EQ(*E(EINW_CODE_ORDNER_KIND).value, 1);
    EXPECT_TRUE(Drawn("additiv"));
    EXPECT_TRUE(Drawn(" in seiner Einwirkung"));
    m.f1->kind = EINW_ORDNER_ADDITIV;

    // Under the bridge standard every folder shows as bridge-specific.
    Einw_View_Standard = 5;
    Edit_Ordner_Page(m.f1);
    EXPECT_EQ(Activity(EINW_CODE_ORDNER_KIND), G);
    EXPECT_EQ(*E(EINW_CODE_ORDNER_KIND).value, 2);
    EXPECT_EQ(Activity(EINW_CODE_ORDNER_TYPE), A);

    // Folder kinds from the arguments, folders that cannot go.
    int kinds[] = {999, 0, 7};
    EINW_ARGS args = EINW_ARGS_DEFAULT;
    args.flags = EINW_ARGS_FKIND_LIST | EINW_ARGS_NO_FOLDERS;
    args.fkind_count = 3;
    args.fkind_list = kinds;
    Set_Einw_Manager_Args(&args);
    Einw_View_Standard = 0;
    Edit_Ordner_Page(m.f3);
    EXPECT_EQ(Entries(EINW_CODE_ORDNER_KIND), (std::vector<std::string>{"aufteilen", "allgemein additiv", "?????"}));
    EXPECT_EQ(*E(EINW_CODE_ORDNER_KIND).value, 0);
    EXPECT_EQ(Einw_Manager_State().delete_allowed, 0);
}

TEST_F(EinwOrdnerPage, AnotherActionMovesTheFolderWithEverythingInIt) {
    Einw_Model_Fixture m;
    Build_Einw_Tree(1);
    Edit_Ordner_Page(m.f2);  // action 2, in F1, holding F4 with L4, and L2, L6
    Type(EINW_CODE_ORDNER_ACTION, "0");
    EXPECT_EQ(m.f2->action, m.a1);
    EXPECT_EQ(m.f2->parent, nullptr);
    EXPECT_EQ(m.f4->action, m.a1);
    for (int i : {2, 4, 6}) EXPECT_EQ(m.l[i]->action, m.a1) << i;
    EXPECT_EQ(m.l[3]->action, m.a2);  // F3 stays
    EXPECT_TRUE(Under(m.f2->tree_item, m.a1->tree_item));
    EXPECT_TRUE(Under(m.l[4]->tree_item, m.f4->tree_item));
}

TEST_F(EinwOrdnerPage, ParentKindAndType) {
    Einw_Model_Fixture m;
    Build_Einw_Tree(1);
    Edit_Ordner_Page(m.f3);  // parents offered: F1 (1), F2 (2), F4 (3)
    Type(EINW_CODE_ORDNER_PARENT, "3");
    EXPECT_EQ(m.f3->parent, m.f4);
    EXPECT_TRUE(Under(m.f3->tree_item, m.f4->tree_item));
    Type(EINW_CODE_ORDNER_PARENT, "0");
    EXPECT_EQ(m.f3->parent, nullptr);
    EXPECT_TRUE(Under(m.f3->tree_item, m.a2->tree_item));

    Type(EINW_CODE_ORDNER_KIND, "1");
    EXPECT_EQ(m.f3->kind, 1);
    EXPECT_EQ(Einw_Manager_State().last_fkind, 1);
    EXPECT_EQ(Activity(EINW_CODE_ORDNER_TYPE), G);
    Type(EINW_CODE_ORDNER_KIND, "2");
    EXPECT_EQ(Activity(EINW_CODE_ORDNER_TYPE), A);
    Type(EINW_CODE_ORDNER_TYPE, "21");
    EXPECT_EQ(m.f3->subtype, 21);
    EXPECT_EQ(Count_Lastfaelle_of_Ordnerkind(122), 2);  // L3 and L4
}

// ---- imperfection page ----

TEST_F(EinwImperfPage, ActivityTextsAndTheTypesOffered) {
    Einw_Model_Fixture m;
    Set_Einw_Norm_and_Imperf_Flags(0, EINW_IMPERF_MANUELL);
    Edit_Imperfektion_Page(m.i1);
    EXPECT_EQ(Activity(EINW_CODE_IMPERF_TYPE, 0), A);
    EXPECT_EQ(Activity(EINW_CODE_IMPERF_TYPE, 1), G);
    EXPECT_EQ(E(EINW_CODE_IMPERF_TYPE, 0).text, "manuell");  // in the order of their values
    EXPECT_EQ(E(EINW_CODE_IMPERF_TYPE, 1).text, "Eigenwert");
    for (int code : {EINW_CODE_IMPERF_EIGENMODE, EINW_CODE_IMPERF_ECCENTRICITY, EINW_CODE_IMPERF_CREEP, EINW_CODE_IMPERF_TABLE})
        EXPECT_EQ(Activity(code), G) << code;
    EXPECT_EQ(Drawn_Colour("Kriechzahl für Dauerlast . . . . . . ."_ct), Nearest_Color_Index(140, 140, 140));
    EXPECT_EQ(E(EINW_CODE_IMPERF_TABLE).columns[0].title, "Lastfall");
    EXPECT_EQ(E(EINW_CODE_IMPERF_TABLE).columns[1].format, "%5.3f");
    EXPECT_EQ(Get_Current_Imperf_Id(), m.i1->id);
    EXPECT_EQ(Get_Current_Einwirkung_Id(), -1);

    Set_Einw_Norm_and_Imperf_Flags(0, EINW_IMPERF_MANUELL | EINW_IMPERF_EIGENWERT);
    m.i1->type = 2;
    Edit_Imperfektion_Page(m.i1);
    EXPECT_EQ(Activity(EINW_CODE_IMPERF_TYPE, 1), A);
    EXPECT_EQ(Activity(EINW_CODE_IMPERF_TABLE), A);
    EXPECT_EQ(Drawn_Colour("Kriechzahl für Dauerlast . . . . . . ."_ct), BLACK_CI);
    EXPECT_TRUE(Drawn("Dauerlast repräsentiert"_ct));
}

TEST_F(EinwImperfPage, EigenwertHintOncePerRun) {
    Einw_Model_Fixture m;
    Edit_Imperfektion_Page(m.i1);
    Click(EINW_CODE_IMPERF_TYPE, 1);
    EXPECT_EQ(m.i1->type, 2);
    EXPECT_EQ(Activity(EINW_CODE_IMPERF_CREEP), A);
    auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(messages[0].size(), 12u);
    EXPECT_EQ(messages[0][0], "Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:");
    EXPECT_EQ(messages[0][11], "Auf keinen Fall sollten beide Ansätze gleichzeitig verwendet werden!"_ct);
    Click(EINW_CODE_IMPERF_TYPE, 0);
    EXPECT_EQ(m.i1->type, 1);
    Edit_Imperfektion_Page(m.i2);
    Click(EINW_CODE_IMPERF_TYPE, 1);
    EXPECT_EQ(m.i2->type, 2);
    EXPECT_EQ(Messages().size(), 1u);  // not again in this run
}

TEST_F(EinwImperfPage, FieldsTakeOnlyValuesTheyCanHold) {
    Einw_Model_Fixture m;
    m.i1->type = 2;
    m.i1->eigenmode = 1;
    m.i1->eccentricity = 0.0;
    m.i1->creep = 2.5;
    Edit_Imperfektion_Page(m.i1);
    struct Case {
        int code;
        const char* typed;
        double expected;
    };
    const Case cases[] = {
        {EINW_CODE_IMPERF_EIGENMODE, "3,9", 3},  {EINW_CODE_IMPERF_EIGENMODE, "1e9", 3},
        {EINW_CODE_IMPERF_EIGENMODE, "nan", 3},  {EINW_CODE_IMPERF_EIGENMODE, "99999", 99999},
        {EINW_CODE_IMPERF_ECCENTRICITY, "0,015", 0.015}, {EINW_CODE_IMPERF_ECCENTRICITY, "inf", 0.015},
        {EINW_CODE_IMPERF_CREEP, "1,8", 1.8},    {EINW_CODE_IMPERF_CREEP, "nan", 1.8},
    };
    for (const Case& c : cases) {
        Type(c.code, c.typed);
        const double got = c.code == EINW_CODE_IMPERF_EIGENMODE ? m.i1->eigenmode
                           : c.code == EINW_CODE_IMPERF_ECCENTRICITY ? m.i1->eccentricity
                                                                      : m.i1->creep;
        EXPECT_DOUBLE_EQ(got, c.expected) << c.typed;
        EXPECT_DOUBLE_EQ(*E(c.code).real, c.expected) << c.typed;
    }
}

TEST_F(EinwImperfPage, CollectiveTableReplacesTheRows) {
    Einw_Model_Fixture m;
    m.i1->type = 2;
    Edit_Imperfektion_Page(m.i1);
    EXPECT_EQ(Inquire_Tabel_Length(El(EINW_CODE_IMPERF_TABLE)), 0);
    // A person types three rows; the third number fits no field and stays 0 (a new row).
    platform::Script_Sheet_Turn([] {
        const int table = platform::Sheet_Element_of_Code(EINW_CODE_IMPERF_TABLE, 0);
        const double numbers[] = {1, 2.8, 5e9};
        const double factors[] = {1.35, 0.5, 1.0};
        Fill_Doub_Column_of_Tabel(table, 0, numbers, 3);
        Fill_Doub_Column_of_Tabel(table, 1, factors, 3);
        return EINW_CODE_IMPERF_TABLE;
    });
    Einw_Page_Event(Edit_Prop_Sheet());
    ASSERT_EQ(m.i1->row_count, 3);
    EXPECT_EQ(m.i1->rows[0].number, 1);
    EXPECT_DOUBLE_EQ(m.i1->rows[0].factor, 1.35);
    EXPECT_EQ(m.i1->rows[1].number, 2);
    EXPECT_EQ(m.i1->rows[2].number, 0);
    double shown[3] = {};
    Get_Doub_Column_of_Tabel(El(EINW_CODE_IMPERF_TABLE), 0, shown, 3);
    EXPECT_DOUBLE_EQ(shown[2], 0);
    // The page of the imperfection shows its rows again.
    Edit_Imperfektion_Page(m.i2);
    Edit_Imperfektion_Page(m.i1);
    EXPECT_EQ(Inquire_Tabel_Length(El(EINW_CODE_IMPERF_TABLE)), 3);
    // An emptied table leaves no rows.
    platform::Script_Sheet_Turn([] {
        Destroy_Tabel_Contents(platform::Sheet_Element_of_Code(EINW_CODE_IMPERF_TABLE, 0));
        return EINW_CODE_IMPERF_TABLE;
    });
    Einw_Page_Event(Edit_Prop_Sheet());
    EXPECT_EQ(m.i1->row_count, 0);
    EXPECT_EQ(m.i1->rows, nullptr);
}

// ---- pages without object, lists, elements not made ----

TEST_F(EinwOtherPages, EmptyAndSpecialFolderPages) {
    Show_Empty_Page();
    EXPECT_TRUE(Drawn("neue Einwirkung zu erzeugen."));
    EXPECT_FALSE(Drawn("zu bearbeiten."));  // no action yet
    EXPECT_EQ(Einw_Manager_State().delete_allowed, 0);
    Einw_Model_Fixture m;
    Edit_Lastfall_Page(m.l[1]);
    platform::Clear_Recorded_Calls();
    Show_Empty_Page();
    EXPECT_TRUE(Drawn("Klicken Sie im Baumfenster auf"));
    EXPECT_TRUE(Drawn("zu bearbeiten."));
    EXPECT_EQ(Einw_Current.lastfall, nullptr);
    EXPECT_EQ(Activity(EINW_CODE_LASTFALL_NAME), H);
    EXPECT_EQ(Get_Current_Lastfall_Id(), -1);

    Show_Sonderordner_Page();
    EXPECT_EQ(Einw_Manager_State().delete_allowed, 1);
    EXPECT_TRUE(Drawn("Dieser Ordner enthält Lastfälle"_ct));
    EXPECT_TRUE(Drawn("verloren gehen."));
    EXPECT_EQ(Get_Current_Einwirkung_Id(), -1);
}

// A file of 5,000 load cases holds 500 actions. Every choice list holds every object:
// the page of a load case of action 500 shows its action, and the list's own choice
// (what Return in the opened list takes) leaves it there. Cut at 102 actions (their texts
// filled a buffer of 3000 bytes), the list showed no action, and the choice moved the load
// case to action 102; a folder list stopped after about 95 folders of 31 characters.
TEST_F(EinwOtherPages, ChoiceListsHoldEveryObject) {
    for (int i = 1; i <= 500; ++i) Einw_Model_Fixture::Action(("Einwirkung " + std::to_string(i)).c_str(), 2, 1);
    EINW_DATA* last = Einw_Model.einwirkungen.last;
    for (int i = 1; i <= 150; ++i) Einw_Model_Fixture::Folder(("Ordner " + std::to_string(i)).c_str(), last, nullptr, 0, 0);
    EINW_LASTFALL* lf = Einw_Model_Fixture::Case("L", last, Einw_Model.ordner.last);
    Edit_Lastfall_Page(lf);
    const std::vector<std::string> actions = Entries(EINW_CODE_LASTFALL_ACTION);
    ASSERT_EQ(actions.size(), 500u);
    EXPECT_EQ(actions.back(), Pages_Listed(500, "Einwirkung 500"));
    EXPECT_EQ(*E(EINW_CODE_LASTFALL_ACTION).value, 499);
    EXPECT_EQ(Entries(EINW_CODE_LASTFALL_FOLDER).size(), 151u);  // "kein Lastfallordner" and the 150
    EXPECT_EQ(*E(EINW_CODE_LASTFALL_FOLDER).value, 150);
    Type(EINW_CODE_LASTFALL_ACTION, "499");
    EXPECT_EQ(lf->action, last);
    EXPECT_EQ(lf->folder, Einw_Model.ordner.last);

    Edit_Ordner_Page(Einw_Model.ordner.first);
    EXPECT_EQ(Entries(EINW_CODE_ORDNER_ACTION).size(), 500u);
    EXPECT_EQ(*E(EINW_CODE_ORDNER_ACTION).value, 499);
    EXPECT_EQ(Entries(EINW_CODE_ORDNER_PARENT).size(), 150u);  // all but the folder itself
}

// A click on another load case shows its page with the list of the actions as it holds
// them: the list of 500 actions is not made anew (on 40,000 load cases every click made
// 4,000 entries anew); where an action's name or number changed, or an action came, it
// is.
TEST_F(EinwOtherPages, TheActionListIsMadeAnewOnlyWhereTheActionsChanged) {
    for (int i = 1; i <= 500; ++i) Einw_Model_Fixture::Action(("Einwirkung " + std::to_string(i)).c_str(), 2, 1);
    EINW_LASTFALL* a = Einw_Model_Fixture::Case("A", Einw_Model.einwirkungen.first, nullptr);
    EINW_LASTFALL* b = Einw_Model_Fixture::Case("B", Einw_Model.einwirkungen.last, nullptr);
    const auto entries_made = [](const std::function<void()>& show) {
        platform::Clear_Recorded_Calls();
        show();
        size_t made = 0;
        for (const auto& c : platform::Recorded_Calls_Of("Fill_Stringlist_of_PS"))
            made += c.args[0] == std::to_string(El(EINW_CODE_LASTFALL_ACTION));
        return made;
    };
    EXPECT_EQ(entries_made([&] { Edit_Lastfall_Page(a); }), 500u);
    EXPECT_EQ(entries_made([&] { Edit_Lastfall_Page(b); }), 0u);
    EXPECT_EQ(*E(EINW_CODE_LASTFALL_ACTION).value, 499);
    EXPECT_EQ(entries_made([&] { Edit_Lastfall_Page(a); }), 0u);
    EXPECT_EQ(*E(EINW_CODE_LASTFALL_ACTION).value, 0);
    Copy_String_Bounded(Einw_Model.einwirkungen.last->name, "Schnee", sizeof Einw_Model.einwirkungen.last->name);
    Pad_To_Length(Einw_Model.einwirkungen.last->name, EINW_NAME_LEN);
    EXPECT_EQ(entries_made([&] { Edit_Lastfall_Page(b); }), 500u);
    EXPECT_EQ(Entries(EINW_CODE_LASTFALL_ACTION).back(), Pages_Listed(500, "Schnee"));
    Einw_Model.einwirkungen.first->number = 501;
    EXPECT_EQ(entries_made([&] { Edit_Lastfall_Page(a); }), 500u);
    Einw_Model_Fixture::Action("Wind", 2, 1);
    EXPECT_EQ(entries_made([&] { Edit_Lastfall_Page(a); }), 501u);
    EXPECT_EQ(Entries(EINW_CODE_LASTFALL_ACTION).size(), 501u);
}

TEST_F(EinwOtherPages, PagesWhoseElementsWereNotMadeDrawNothing) {
    Einw_Model_Fixture m;
    Forget_Einw_Page_Elements();
    platform::Clear_Recorded_Calls();
    Edit_Lastfall_Page(m.l[2]);
    Edit_Einwirkung_Page(m.a1);
    Edit_Ordner_Page(m.f1);
    Edit_Imperfektion_Page(m.i1);
    Show_Empty_Page();
    EXPECT_TRUE(platform::Recorded_Calls_Of("Draw_Funny_Text_to_PS").empty());
    EXPECT_TRUE(platform::Recorded_Calls_Of("Change_Activity_PS").empty());
    EXPECT_TRUE(platform::Recorded_Calls_Of("Draw_Funny_Area_to_PS").empty());
    Edit_Imperfektion_Page(m.i2);
    EXPECT_EQ(Einw_Current.imperf, m.i2);  // it is current all the same
    EXPECT_EQ(Get_Current_Imperf_Id(), m.i2->id);
}

TEST_F(EinwOtherPages, CodesWithoutCurrentObjectDoNothing) {
    Einw_Model_Fixture m;
    Show_Empty_Page();
    for (int code = EINW_PAGE_CODE_FIRST; code <= EINW_PAGE_CODE_LAST; ++code) Einw_Page_Event(code);
    EXPECT_EQ(m.l[1]->number, 1);
    EXPECT_EQ(m.a1->kind, 1);
    EXPECT_TRUE(Messages().size() == 2u);  // only the two help buttons answer
}

} // namespace
