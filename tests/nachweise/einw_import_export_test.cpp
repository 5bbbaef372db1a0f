// The store sheet "Import / Export" on a store in a temporary user folder: saving with
// and without a name, the bytes of an entry's header, loading with both answers,
// renaming, deleting, an empty store, and a store that cannot be used.
#include <cstring>

#include "core_charset.h"
#include "einw_import_export.h"
#include "einw_manager_fixture.h"
#include "einw_model_fixture.h"
#include "einwirk_def_store.h"
#include "counted_alloc.h"
#include "nchw_data.h"
#include "test_support.h"

namespace {

class EinwStoreSheet : public EinwManagerRun {
protected:
    j7test::TempDir zudo;
    std::string Store() const { return j7test::Read_File(zudo.file("Einwirk.def")); }

    // Clicks a tab (1 "sichern" .. 4 "löschen").
    static void Tab(int tab) {
        Turn([tab] {
            const int member = platform::Sheet_Element_of_Code(EINW_STORE_TAB_SAVE + tab - 1, 0);
            platform::Script_Sheet_Edit(member, "1");
            return EINW_STORE_TAB_SAVE + tab - 1;
        });
    }
    // The activity of the sheet's element of a code.
    static int Activity_Of(int code) { return platform::Element_Activity(platform::Sheet_Element_of_Code(code, 0)); }
    // A header as the store writes it: "#", number, version 7 and the name of 28.
    static std::string Header(int number, const char* name) {
        std::string padded = name;
        padded.resize(28, ' ');
        return "\n#" + std::to_string(number) + " 7 \xAE" + padded + "\xAF\n";
    }
    // Saves the model under a name (the sheet opens on the tab last used).
    void Save(const char* name) {
        Tab(1);
        Type(EINW_STORE_SAVE_NAME, name, EINW_STORE_SAVE);
        Einw_Import_Export_Sheet();
    }
};

TEST_F(EinwStoreSheet, SaveAsksForANameAndAppendsEntries) {
    j7test::ScopedEnv env("ZUDO", zudo.path().c_str());
    Einw_Model_Fixture m;
    Press(EINW_STORE_SAVE);  // the name is 28 blanks
    Type(EINW_STORE_SAVE_NAME, "Hochbau", EINW_STORE_SAVE);
    Einw_Import_Export_Sheet();
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Bitte wählen Sie eine lesbare Bezeichnung."_ct}));
    const std::string first = Store();
    ASSERT_EQ(first.rfind(Header(0, "Hochbau"), 0), 0u) << first.substr(0, 60);
    // The body follows: the counts line of two actions, eight load cases, two
    // imperfections and five folders.
    EXPECT_EQ(first.substr(Header(0, "Hochbau").size(), 26), " 2 2 8 8 2 2 5 0\n 1 1 1 0 ");

    Save("Bruecke");
    const std::string second = Store();
    ASSERT_EQ(second.rfind(first, 0), 0u);  // appended
    EXPECT_EQ(second.substr(first.size(), Header(1, "Bruecke").size()), Header(1, "Bruecke"));
    EXPECT_EQ(Read_Einwirk_Def_Index(), 2);
}

TEST_F(EinwStoreSheet, LoadAsksBeforeItReplacesTheModel) {
    j7test::ScopedEnv env("ZUDO", zudo.path().c_str());
    {
        Einw_Model_Fixture stored;
        Save("acht Lastfälle");
    }
    Free_All_Einwirkungen();
    Einw_Model_Fixture::Action("andere", 2, 7);
    Tab(2);
    Turn([] {
        EXPECT_EQ(Activity_Of(EINW_STORE_LOAD_LIST), 1);
        platform::Script_Answer("Answer_is_Yes", 0);
        return EINW_STORE_LOAD;
    });
    Turn([] {
        EXPECT_EQ(Einw_Model.einwirkungen.count, 1);  // declined: nothing changed, the sheet stays
        platform::Script_Answer("Answer_is_Yes", 1);
        return EINW_STORE_LOAD;
    });
    Einw_Import_Export_Sheet();
    EXPECT_EQ(Einw_Model.einwirkungen.count, 2);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 8);
    EXPECT_EQ(Einw_Model.ordner.count, 5);
    EXPECT_EQ(Message_Lines()[0], "Es sind bereits Einwirkungen und/oder Lastfälle"_ct);
    EXPECT_EQ(platform::Recorded_Calls_Of("Set_Message_Symbol").back().args, (std::vector<std::string>{"2", "1", "5", "5"}));
    EXPECT_EQ(Einw_Page_Area().shown, Einw_Page::Empty);
    ASSERT_NE(Get_Einw_Tree(), nullptr);
    EXPECT_NE(Einw_Model.einwirkungen.first->tree_item, nullptr);

    // An empty model is replaced without a question; the tab chosen stays for the next
    // opening.
    Free_All_Einwirkungen();
    platform::Clear_Recorded_Calls();
    Press(EINW_STORE_LOAD);
    Einw_Import_Export_Sheet();
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
    EXPECT_EQ(Einw_Model.lastfaelle.count, 8);
}

// The verifications name load cases by number. Loading another stored definition names,
// before it replaces the model, the collective's rows that lose their load case or whose
// number then names another one (the question spoke only of load pictures, and the row
// meant another action's load case afterwards without a word); a row whose load case is
// the same in both, and "Nein", change nothing.
TEST_F(EinwStoreSheet, LoadNamesTheRowsThatLoseOrChangeTheirLoadCase) {
    j7test::ScopedEnv env("ZUDO", zudo.path().c_str());
    Einw_Model_Fixture m;
    Save("Bruecke");
    // The definition as it now stands: load case 6 renamed, a load case 9 added.
    Einw_Model_Fixture::Set_Name(m.l[6]->name, EINW_NAME_LEN, "Wind von links");
    Einw_Model_Fixture::Case("Anprall", m.a1, nullptr);
    NCHW_DATA* v = New_Nachweis();
    v->number = 1;
    Einw_Model_Fixture::Set_Name(v->name, NCHW_NAME_LEN, "Decke");
    NCHW_LKOM* k = New_Lkom(v);
    k->owner = v;
    ++v->n_lkom;
    k->number = 2;
    k->n_rows = 3;
    k->rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "test", 3, sizeof(NCHW_LKOM_ROW)));
    k->rows[0].number = 1;
    k->rows[1].number = 6;
    k->rows[2].number = 9;
    Tab(2);
    for (const int answer : {0, 1}) {
        Turn([answer] {
            platform::Script_Answer("Answer_is_Yes", answer);
            return EINW_STORE_LOAD;
        });
    }
    platform::Clear_Recorded_Calls();
    Einw_Import_Export_Sheet();
    const auto asked = platform::Recorded_Calls_Of("Answer_is_Yes");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(asked[0].args.begin() + 1, asked[0].args.end()),
              (std::vector<std::string>{
                  "Es sind bereits Einwirkungen und/oder Lastfälle"_ct, "definiert! Das gespeicherte Belastungsschema",
                  "wird die aktuellen Definitionen überschreiben!"_ct, " ", "Wenn bereits Lastbilder definiert sind, werden",
                  "diese entweder gelöscht oder falsch zugeordnet."_ct, " ", "Zeilen der Nachweise, die danach ihr Objekt verlieren",
                  "oder ein anderes nennen:",
                  "Nachweis 1 - Lastkollektiv 2: Lastfall 6 ist danach Senkung Achse 4 (Einwirkung Verkehr), vorher Wind "
                  "von links (Einwirkung Verkehr).",
                  "Nachweis 1 - Lastkollektiv 2: Lastfall 9 fehlt danach.", "Die Tabellen bleiben, wie sie sind.", " ",
                  "Wollen Sie das wirklich?"}));
    EXPECT_EQ(asked[1].args, asked[0].args);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 8);  // loaded after "Ja"
    EXPECT_EQ(k->rows[2].number, 9);            // the tables stay as they are
    Free_All_Nachweise();
}

TEST_F(EinwStoreSheet, RenameKeepsNumberAndVersionDeleteKeepsTheRest) {
    j7test::ScopedEnv env("ZUDO", zudo.path().c_str());
    Einw_Model_Fixture m;
    Save("erste");
    Save("zweite");
    Save("dritte");
    const std::string before = Store();
    Tab(3);
    Type(EINW_STORE_RENAME_LIST, "1", EINW_STORE_RENAME_LIST);
    Turn([] {
        // The chosen entry's name is put into the field.
        EXPECT_EQ(std::string(platform::Find_Element(platform::Sheet_Element_of_Code(EINW_STORE_NEW_NAME, 0))->buffer)
                      .substr(0, 6),
                  "zweite");
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(EINW_STORE_NEW_NAME, 0), "Umbenannt");
        return EINW_STORE_RENAME;
    });
    Tab(4);
    Type(EINW_STORE_DELETE_LIST, "0", 0);
    Turn([] {
        platform::Script_Answer("Answer_is_Yes", 0);
        return EINW_STORE_DELETE;  // declined
    });
    Turn([] {
        platform::Script_Answer("Answer_is_Yes", 1);
        return EINW_STORE_DELETE;
    });
    Press(EINW_STORE_CLOSE);
    Einw_Import_Export_Sheet();
    const std::string after = Store();
    // Entry 0 went; the file keeps its leading empty line and continues with entry 1,
    // renamed in place (its header keeps its length), then entry 2.
    EXPECT_EQ(after.rfind(Header(1, "Umbenannt"), 0), 0u) << after.substr(0, 50);
    EXPECT_EQ(after.size(), before.size() - before.find(Header(1, "zweite")));
    ASSERT_EQ(Read_Einwirk_Def_Index(), 2);
    EXPECT_EQ(Get_Einw_Def_Entry(0)->number, 1);
    EXPECT_EQ(Get_Einw_Def_Entry(0)->version, 7);
    EXPECT_EQ(Get_Einw_Def_Entry(1)->number, 2);
    EXPECT_EQ(platform::Recorded_Calls_Of("Answer_is_Yes").size(), 2u);

    // Deleting the last entry drops everything from its "#" to the end.
    Tab(4);
    Type(EINW_STORE_DELETE_LIST, "1", 0);
    platform::Script_Answer("Answer_is_Yes", 1);
    Press(EINW_STORE_DELETE);
    Press(EINW_STORE_CLOSE);
    Einw_Import_Export_Sheet();
    EXPECT_EQ(Store(), after.substr(0, after.find(Header(2, "dritte")) + 1));
}

TEST_F(EinwStoreSheet, AnEmptyStoreOffersNothingToLoadRenameOrDelete) {
    j7test::ScopedEnv env("ZUDO", zudo.path().c_str());
    for (int tab = 2; tab <= 4; ++tab) {
        Tab(tab);
        Turn([tab] {
            const int codes[3][3] = {{EINW_STORE_LOAD_LIST, EINW_STORE_LOAD, EINW_STORE_LOAD},
                                     {EINW_STORE_RENAME_LIST, EINW_STORE_NEW_NAME, EINW_STORE_RENAME},
                                     {EINW_STORE_DELETE_LIST, EINW_STORE_DELETE, EINW_STORE_DELETE}};
            for (int code : codes[tab - 2]) EXPECT_EQ(Activity_Of(code), -1) << tab << " " << code;
            EXPECT_EQ(Activity_Of(EINW_STORE_SAVE), 0);  // the save tab's elements are hidden
            return EINW_STORE_CLOSE;
        });
        Einw_Import_Export_Sheet();
    }
    EXPECT_EQ(Sheet_Titles().back(), "Import / Export");
}

// A store whose index is full says so when the user saves, keeps its bytes, and the
// sheet stays open for a deletion.
TEST_F(EinwStoreSheet, AFullStoreSaysSoAndTheSheetStays) {
    j7test::ScopedEnv env("ZUDO", zudo.path().c_str());
    Einw_Model_Fixture m;
    for (int i = 0; i < EINW_DEF_INDEX_MAX; ++i) ASSERT_EQ(Einwirk_Def_Save(("Entwurf " + std::to_string(i)).c_str()), 1);
    const std::string full = Store();
    platform::Clear_Recorded_Calls();
    Tab(1);
    Type(EINW_STORE_SAVE_NAME, "noch eins", EINW_STORE_SAVE);
    Press(EINW_STORE_CLOSE);  // the sheet stayed open
    Einw_Import_Export_Sheet();
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Der Speicher \"Einwirk.def\" ist voll:",
                                                         "er nimmt höchstens 33 Definitionen auf."_ct,
                                                         "Bitte löschen Sie zuerst eine Definition,"_ct,
                                                         "die Sie nicht mehr benötigen."_ct}));
    EXPECT_EQ(platform::Recorded_Calls_Of("Set_Message_Title").back().args[0], "Hinweis");
    EXPECT_EQ(Store(), full);
    EXPECT_EQ(Read_Einwirk_Def_Index(), EINW_DEF_INDEX_MAX);
}

TEST_F(EinwStoreSheet, AStoreThatCannotBeUsedSaysSoAndTheSheetStays) {
    Einw_Model_Fixture m;
    {
        j7test::ScopedEnv unset("ZUDO", nullptr);
        Type(EINW_STORE_SAVE_NAME, "Hochbau", EINW_STORE_SAVE);
        Press(EINW_STORE_CLOSE);  // the sheet stayed open
        Einw_Import_Export_Sheet();
    }
    std::vector<std::string> lines = Message_Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Der Speicher \"Einwirk.def\" ist nicht erreichbar:");
    EXPECT_EQ(platform::Recorded_Calls_Of("Set_Message_Title").back().args[0], "Fehler");

    // A user folder that is not there: neither saving nor the others can work.
    platform::Clear_Recorded_Calls();
    const std::string missing = zudo.file("fehlt");
    j7test::ScopedEnv env("ZUDO", missing.c_str());
    Type(EINW_STORE_SAVE_NAME, "Hochbau", EINW_STORE_SAVE);
    Press(EINW_STORE_CLOSE);
    Einw_Import_Export_Sheet();
    lines = Message_Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], missing + "/Einwirk.def");
    EXPECT_EQ(lines[2], "kann nicht gelesen oder geschrieben werden.");
    EXPECT_EQ(Einw_Model.lastfaelle.count, 8);
}

} // namespace
