// Deleting and renumbering load cases that verifications name. The sample host file
// with two collectives in verification 1: "Wind von links" names load cases 1, 2 and 6,
// "Wind von rechts" 1, 2 and 7. The actions manager names the verification in its
// question before it deletes or renumbers; the verification manager names, when it
// opens, the rows whose load case is not there, in the check sheet's words.
#include "core_charset.h"
#include "counted_alloc.h"
#include "einw_model_fixture.h"
#include "einw_nchw_uses.h"
#include "einw_renumber.h"
#include "einw_tree.h"
#include "host_sample_fixture.h"
#include "nchw_load_refs.h"

namespace {

class HostLoadRefs : public HostSample {
protected:
    std::string content;

    void SetUp() override {
        HostSample::SetUp();
        content = lf;
        const std::string head = " 1 500 1 1 0 0 0 0 0 ";
        content.replace(content.find(head), head.size(), " 1 500 1 1 2 0 0 0 0 ");
        const std::string collectives = nchwtest::Q(
            "     1 3 2 2 0 0 1 1 1 1 0 0 «Wind von links»\n          1 0 1.000000 1.350000\n"
            "          2 0 1.000000 1.350000\n          6 0 1.000000 1.500000\n"
            "     2 3 2 2 0 0 1 1 1 1 0 0 «Wind von rechts»\n          1 0 1.000000 1.350000\n"
            "          2 0 1.000000 1.350000\n          7 0 1.000000 1.500000\n");
        content.insert(content.find("TXB0\n"), collectives);
    }

    // A click on the load case's item in the tree.
    static void Select_Lastfall(int number) {
        platform::Script_Sheet_Turn([number] {
            const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first;
            while (lf && lf->number != number) lf = lf->next;
            EXPECT_NE(lf, nullptr);
            TREEVIEW* tree = Get_Einw_Tree();
            platform::Post_Tree_Event(tree, static_cast<TREEVIEW_ITEM*>(lf ? lf->tree_item : nullptr),
                                      TREEVIEW_EVENT_SELECT);
            return platform::Tree_Area(tree).code;
        });
    }
    static void Press(int code) {
        platform::Script_Sheet_Turn([code] { return code; });
    }
    // Load case 6 deleted in j7-einw ("Ja" to its question) and the file saved.
    void Delete_Load_Case_6_And_Save() {
        Select_Lastfall(6);
        Press(EINW_MGR_DELETE);
        platform::Script_Answer("Answer_is_Yes", 1);
        Press(EINW_MGR_END);
        ASSERT_EQ(Einw_Host_Run(file.c_str()), 0);
    }
    // The lines of the n-th question (0-based).
    static std::vector<std::string> Question(size_t n) {
        const auto calls = platform::Recorded_Calls_Of("Answer_is_Yes");
        if (calls.size() <= n) return {};
        return std::vector<std::string>(calls[n].args.begin() + 1, calls[n].args.end());
    }
};

// Load case 6 "Wind von links" deleted: the question names verification 1 and what of
// it goes. Then "1-2-3": "Wind von rechts" becomes 6 and no load case is 7 any more;
// the question names the verification with both numbers, and "Nein" leaves the numbers
// as they were.
TEST_F(HostLoadRefs, TheActionsManagerNamesTheVerificationBeforeDeletingAndRenumbering) {
    Fresh();
    ASSERT_TRUE(j7test::Write_File(file, content));
    platform::Clear_Recorded_Calls();
    Select_Lastfall(6);
    Press(EINW_MGR_DELETE);
    platform::Script_Answer("Answer_is_Yes", 1);
    Press(EINW_MGR_RENUMBER);
    Press(EINW_RENUMBER_OK);
    platform::Script_Answer("Answer_is_Yes", 0);
    platform::Script_Sheet_Turn([] {
        std::vector<int> numbers;
        for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) numbers.push_back(lf->number);
        EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 7}));
        return static_cast<int>(EINW_MGR_CANCEL);
    });
    platform::Script_Answer("Answer_is_Yes", 1);  // throw the changes away
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(Question(0),
              (std::vector<std::string>{"Lastfall 6: Wind von links löschen?"_ct, " ", "Wenn diesem Lastfall bereits",
                                        "Lastbilder zugeordnet sind,", "werden diese automatisch", "mitgelöscht!"_ct, " ",
                                        "Die Tabellen dieser Nachweise nennen, was ihnen danach fehlt:"_ct,
                                        "Nachweis 1: Tragf\x84higkeit Decke (Lastfall 6)",
                                        "Die Tabellen bleiben, wie sie sind."}));
    EXPECT_EQ(Question(1),
              (std::vector<std::string>{"Objekte neu durchnumerieren?", " ",
                                        "Nummern, die danach andere Objekte bezeichnen,",
                                        "nennen die Tabellen dieser Nachweise:",
                                        "Nachweis 1: Tragf\x84higkeit Decke (Lastf\x84lle 6, 7)",
                                        "Die Tabellen bleiben, wie sie sind."}));
    EXPECT_EQ(j7test::Read_File(file), content);
}

// A j7-einw deletes load case 6, which no verification names yet; meanwhile j7-nachweise
// saves the collectives that name load cases 1, 2 and 6 (and 7). Before the actions are
// written, the question names the collective's row that loses its load case (they were
// written without a word, and the collective named a load case that is not there); "Nein"
// goes back to the manager with the deletion, "Ja" writes the file as the deletion made on
// the other program's file writes it.
TEST_F(HostLoadRefs, RowsSavedMeanwhileThatTheActionsTakeAwayAreNamedBeforeWriting) {
    Fresh();
    ASSERT_TRUE(j7test::Write_File(file, content));
    ASSERT_NO_FATAL_FAILURE(Delete_Load_Case_6_And_Save());
    const std::string expected = j7test::Read_File(file);

    Fresh();
    ASSERT_TRUE(j7test::Write_File(file, lf));
    platform::Clear_Recorded_Calls();
    Select_Lastfall(6);
    Press(EINW_MGR_DELETE);
    const std::string saved_meanwhile = content;
    const std::string path = file;
    platform::Script_Sheet_Turn([saved_meanwhile, path] {
        EXPECT_TRUE(j7test::Write_File(path, saved_meanwhile));  // j7-nachweise saves
        return static_cast<int>(EINW_MGR_END);
    });
    Press(EINW_MGR_END);
    for (const int answer : {1, 0, 1}) platform::Script_Answer("Answer_is_Yes", answer);  // delete; save: no, yes
    ASSERT_EQ(Einw_Host_Run(file.c_str()), 0);
    const std::vector<std::string> question = {"Die Datei",
                                               file,
                                               "wurde nach dem Öffnen von einem anderen Programm geändert."_ct,
                                               "Seine Nachweise nennen Nummern, die Ihre Änderungen"_ct,
                                               "löschen oder anderen Objekten geben:"_ct,
                                               " ",
                                               "Zeilen der Nachweise, die danach ihr Objekt verlieren",
                                               "oder ein anderes nennen:",
                                               "Nachweis 1 - Lastkollektiv 1: Lastfall 6 fehlt danach.",
                                               "Die Tabellen bleiben, wie sie sind.",
                                               " ",
                                               "Die Einwirkungen trotzdem so speichern?",
                                               "(Nein: zurück zur Verwaltung der Einwirkungen)"_ct};
    EXPECT_EQ(Question(1), question);
    EXPECT_EQ(Question(2), question);
    EXPECT_EQ(platform::Recorded_Calls_Of("Answer_is_Yes").size(), 3u);
    EXPECT_EQ(j7test::Read_File(file), expected);
}

// What replacing the load objects does to the rows that name them: a load case that is
// not there afterwards, one whose number then names another load case (another name, or
// another action), an imperfection renamed; rows whose object is the same afterwards,
// and rows that named nothing before, are not named.
TEST_F(HostLoadRefs, WhatReplacingTheLoadObjectsDoesToTheRows) {
    Fresh();
    ASSERT_TRUE(j7test::Write_File(file, content));
    std::string models;
    ASSERT_EQ(Run(Programs()[1], content, &models, false), 0);  // the verifications stay read
    NCHW_LKOM* wind = Nchw_Liste.first->lkom_first;
    ASSERT_NE(wind, nullptr);
    wind->rows[0].number = -1;  // imperfection 1
    wind->rows[1].number = 9;   // no load case 9 in either
    const std::vector<EINW_LOAD_ITEM> from = {{NCHW_LOAD_LASTFALL, 2, "Ausbaulast", "Eigengewicht"},
                                              {NCHW_LOAD_LASTFALL, 6, "Wind von links", "Wind"},
                                              {NCHW_LOAD_LASTFALL, 7, "Wind von rechts", "Wind"},
                                              {NCHW_LOAD_IMPERF, 1, "Schiefstellung", ""}};
    const std::vector<EINW_LOAD_ITEM> to = {{NCHW_LOAD_LASTFALL, 2, "Ausbaulast", "Eigengewicht"},
                                            {NCHW_LOAD_LASTFALL, 7, "Wind von rechts", "Schnee"},
                                            {NCHW_LOAD_IMPERF, 1, "Vorkr\x81mmung", ""}};
    EXPECT_EQ(Einw_Nchw_Load_Changes(from, to),
              (std::vector<std::string>{
                  "Nachweis 1 - Lastkollektiv 1: Imperfektion 1 ist danach Vorkr\x81mmung, vorher Schiefstellung.",
                  "Nachweis 1 - Lastkollektiv 1: Lastfall 6 fehlt danach.",
                  "Nachweis 1 - Lastkollektiv 2: Lastfall 7 ist danach Wind von rechts (Einwirkung Schnee), vorher "
                  "Wind von rechts (Einwirkung Wind)."}));
    EXPECT_TRUE(Einw_Nchw_Load_Changes(from, from).empty());
    EXPECT_TRUE(Einw_Nchw_Load_Change_Lines({}).empty());
}

// Deleted and saved: the verification manager names the row at opening (the check sheet
// says the same); ended without a change, it writes nothing.
TEST_F(HostLoadRefs, TheVerificationManagerNamesARowWhoseLoadCaseIsNotThere) {
    Fresh();
    ASSERT_TRUE(j7test::Write_File(file, content));
    ASSERT_NO_FATAL_FAILURE(Delete_Load_Case_6_And_Save());
    const std::string saved = j7test::Read_File(file);
    ASSERT_EQ(saved.find("Wind von links          "), std::string::npos);

    std::string models;
    ASSERT_EQ(Run(Programs()[1], saved, &models, false), 0);
    EXPECT_EQ(Told_Lines(), (std::vector<std::string>{"Die Tabellen der Nachweise nennen, was es nicht gibt:",
                                                      "Nachweis 1 - Lastkollektiv 1: Der Lastfall 6 existiert nicht.",
                                                      "Die Objekte wurden in der Verwaltung der Einwirkungen",
                                                      "gel\x94scht oder neu durchnumeriert."}));
    EXPECT_EQ(j7test::Read_File(file), saved);
}

// What the tables name, table by table: a user rule by its basis (a standard rule's rows
// are the library's), a collective's load cases and imperfections (negative), a
// generation rule's rows by kind and its user factor tables only where it uses them.
TEST_F(HostLoadRefs, WhatTheTablesName) {
    Fresh();
    Permanent_Imposed_Wind();
    NCHW_DATA* v = Nachweis(3, 500, "Decke");
    NCHW_EXTR* standard = Rule(v, 1, "Standard", 1);
    NCHW_EXTR* user = Rule(v, 2, "eigene", 2);
    for (NCHW_EXTR* e : {standard, user}) {
        e->basis = 0;
        e->n_rows = 1;
        e->rows = static_cast<NCHW_EXTR_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "test", 1, sizeof(NCHW_EXTR_ROW)));
        e->rows[0].number = 2;
    }
    NCHW_LKOM* k = Lkom(v, 1, "K");
    k->n_rows = 3;
    k->rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "test", 3, sizeof(NCHW_LKOM_ROW)));
    k->rows[0].number = 3;
    k->rows[1].number = -1;
    k->rows[2].number = 3;
    NCHW_LKOMGEN* g = Gen(v, 1, "G");
    g->n_rows = 2;
    g->rows = static_cast<NCHW_LKOMGEN_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "test", 2, sizeof(NCHW_LKOMGEN_ROW)));
    g->rows[0] = {2, 1, 1, 0};
    g->rows[1] = {3, 2, 1, 0};
    g->n_case_factors = 1;
    g->case_factors = static_cast<NCHW_FACTOR_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "test", 1, sizeof(NCHW_FACTOR_ROW)));
    g->case_factors[0].number = 9;
    std::vector<std::string> refs;
    auto texts = [&] {
        refs.clear();
        for (const NCHW_LOAD_REF& r : Nchw_Load_Refs())
            refs.push_back(std::string(r.table) + " " + std::to_string(r.table_number) + ": " +
                           std::to_string(r.object.kind) + "/" + std::to_string(r.object.number));
        return refs;
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"Extremierung 2: 1/2", "Lastkollektiv 1: 2/3", "Lastkollektiv 1: 3/1",
                                                 "Generierungsvorschrift 1: 2/1", "Generierungsvorschrift 1: 3/2"}));
    g->standard_factors = 0;
    EXPECT_EQ(texts().back(), "Generierungsvorschrift 1: 2/9");
    EXPECT_EQ(Nchw_Naming({{NCHW_LOAD_LASTFALL, 9}, {NCHW_LOAD_EINWIRKUNG, 2}, {NCHW_LOAD_IMPERF, 4}}),
              (std::vector<std::string>{"Nachweis 3: Decke (Einwirkung 2, Lastfall 9)"}));
    // The model has load cases 1 to 3, actions 1 to 3 and no imperfection.
    Tables();
    EXPECT_EQ(Nchw_Missing_Load_Objects(),
              (std::vector<std::string>{"Nachweis 3 - Lastkollektiv 1: Die Imperfektion 1 existiert nicht.",
                                        "Nachweis 3 - Generierungsvorschrift 1: Die Imperfektion 2 existiert nicht.",
                                        "Nachweis 3 - Generierungsvorschrift 1: Der Lastfall 9 existiert nicht."}));
}

// What a deletion takes from the verifications, on the fixture's model: a folder its load
// cases and those of its sub-folders (F1: L5, and L2, L6, L4, L3 below it); an action
// itself and the load cases that lose it (A2: L2 to L6, every one of its folders'); a
// load case or an imperfection itself.
TEST_F(HostLoadRefs, WhatADeletionTakesFromTheVerifications) {
    Fresh();
    Einw_Model_Fixture m;
    auto numbers = [](const std::vector<NCHW_LOAD_OBJECT>& objects) {
        std::vector<std::string> out;
        for (const NCHW_LOAD_OBJECT& o : objects) out.push_back(std::to_string(o.kind) + "/" + std::to_string(o.number));
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(numbers(Einw_Deleted_Ordner(m.f1)), (std::vector<std::string>{"2/2", "2/3", "2/4", "2/5", "2/6"}));
    EXPECT_EQ(numbers(Einw_Deleted_Einwirkung(m.a2)), (std::vector<std::string>{"1/2", "2/2", "2/3", "2/4", "2/5", "2/6"}));
    EXPECT_EQ(numbers(Einw_Deleted_Lastfall(m.l[7])), (std::vector<std::string>{"2/7"}));
    EXPECT_EQ(numbers(Einw_Deleted_Imperfektion(m.i2)), (std::vector<std::string>{"3/2"}));
    // No verification names them: nothing to add to the question.
    EXPECT_TRUE(Einw_Nchw_Uses_Lines(Einw_Deleted_Einwirkung(m.a2), EINW_USES_CHANGE::deleted).empty());
}

// The renumbering's changes: the numbers that name other objects afterwards, or none.
TEST_F(HostLoadRefs, TheNumbersARenumberingGivesToOtherObjects) {
    Fresh();
    Permanent_Imposed_Wind();  // load cases 1, 2, 3
    Einw_Model.lastfaelle.first->next->number = 5;  // 1, 5, 3
    const std::vector<NCHW_LOAD_OBJECT> changes = Einw_Renumbering_Changes(1, 1, 1);
    EXPECT_EQ(changes, (std::vector<NCHW_LOAD_OBJECT>{{NCHW_LOAD_LASTFALL, 2}, {NCHW_LOAD_LASTFALL, 5}}));
    std::vector<int> numbers;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) numbers.push_back(lf->number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 5, 3})) << "the model stays as it is";
    EXPECT_TRUE(Einw_Renumbering_Changes(1, 0, 1).empty());
}

} // namespace
