// The store of whole load definitions "Einwirk.def" in a temporary user folder: saving,
// loading, renaming and deleting entries, and a store that stays whole when a write
// fails.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>

#include "core_charset.h"
#include "einw_fresh.h"
#include "einw_lookup.h"
#include "einw_model_fixture.h"
#include "einwirk_def_store.h"
#include "line_ends.h"
#include "counted_alloc.h"
#include "section_files.h"
#include "test_support.h"

using nchwtest::Q;
using nchwtest::Written;

namespace {

using F = Einw_Model_Fixture;

class EinwirkDefStore : public EinwFresh {
protected:
    j7test::TempDir zudo;
    j7test::ScopedEnv env{"ZUDO", zudo.path().c_str()};

    std::string Store() const { return j7test::Read_File(zudo.file(EINW_DEF_FILE)); }
    bool Temp_Left() const { return std::filesystem::exists(zudo.file(EINW_DEF_TEMP_FILE)); }
    void Put_Store(const std::string& bytes) const { ASSERT_TRUE(j7test::Write_File(zudo.file(EINW_DEF_FILE), bytes)); }

    // The body of the current model as the store holds it.
    static std::string Body() {
        Set_Einw_Embedded(1, 7);
        std::string body = Written([](FILE* f) { Write_Einwirk_2003(f); });
        Set_Einw_Embedded(0, 7);
        return body;
    }

    static std::string Header(int number, int version, const std::string& name) {
        return "\n#" + std::to_string(number) + " " + std::to_string(version) + " " +
               Q("«" + name + std::string(28 - name.size(), ' ') + "»") + "\n";
    }

    // A model of one action named name with one load case.
    static void Model(const char* name) {
        Free_All_Einwirkungen();
        EINW_DATA* e = F::Action(name, EINW_KIND_STAENDIG, 0);
        F::Case("LF", e, nullptr);
    }

    void Save_Models(int n) {
        for (int i = 1; i <= n; ++i) {
            const std::string name = "E" + std::to_string(i);
            Model(name.c_str());
            ASSERT_EQ(Einwirk_Def_Save(name.c_str()), 1) << i;
        }
    }
};

TEST_F(EinwirkDefStore, FirstSaveStartsTheStore) {
    Model("Eigengewicht");
    const std::string body = Body();
    ASSERT_EQ(Einwirk_Def_Save("Halle 1"), 1);
    EXPECT_EQ(Store(), Header(0, 7, "Halle 1") + body);
    EXPECT_FALSE(Temp_Left());
    ASSERT_EQ(Read_Einwirk_Def_Index(), 1);
    const EINW_DEF_ENTRY* e = Get_Einw_Def_Entry(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->number, 0);
    EXPECT_EQ(e->version, 7);
    EXPECT_EQ(e->position, 2);
    EXPECT_EQ(std::string(e->name), "Halle 1" + std::string(21, ' '));
    EXPECT_EQ(Get_Einw_Def_Entry(1), nullptr);
    EXPECT_EQ(Get_Einw_Def_Entry(-1), nullptr);
}

TEST_F(EinwirkDefStore, NamesAreWrittenWithTwentyEightCharacters) {
    Model("A");
    const std::string body = Body();
    const std::string forty(40, 'n');
    ASSERT_EQ(Einwirk_Def_Save(forty.c_str()), 1);
    ASSERT_EQ(Einwirk_Def_Save("  links  "), 1);
    EXPECT_EQ(Store(), Header(0, 7, std::string(28, 'n')) + body + Header(1, 7, "  links  ") + body);
}

TEST_F(EinwirkDefStore, DeletingTheFirstAndTheLastEntry) {
    Model("Erste");
    const std::string first = Body();
    ASSERT_EQ(Einwirk_Def_Save("erste"), 1);
    Model("Zweite");
    const std::string second = Body();
    ASSERT_EQ(Einwirk_Def_Save("zweite"), 1);
    ASSERT_EQ(Einwirk_Def_Save("dritte"), 1);
    ASSERT_EQ(Read_Einwirk_Def_Index(), 3);

    ASSERT_EQ(Einwirk_Def_Delete(0), 1);
    EXPECT_EQ(Store(), "\n" + Header(1, 7, "zweite").substr(1) + second + Header(2, 7, "dritte") + second);
    ASSERT_EQ(Read_Einwirk_Def_Index(), 2);
    EXPECT_EQ(Get_Einw_Def_Entry(0)->number, 1);

    // The last entry goes from its "#" to the end; the line break before it stays.
    ASSERT_EQ(Einwirk_Def_Delete(1), 1);
    EXPECT_EQ(Store(), Header(1, 7, "zweite") + second + "\n");
    EXPECT_FALSE(Temp_Left());
    (void)first;
}

TEST_F(EinwirkDefStore, DeletingAnEntryBeyondTheIndexedOnesKeepsTheRest) {
    // 35 entries, the last two written by another program: the index lists 33; the
    // 34th and 35th are numbered 33 (the count of the index when they were written).
    Save_Models(33);
    Model("E34");
    std::string store = Store() + Header(33, 7, "E34") + Body();
    Model("E35");
    Put_Store(store + Header(33, 7, "E35") + Body());
    ASSERT_EQ(Read_Einwirk_Def_Index(), 33);
    ASSERT_EQ(Einwirk_Def_Delete(32), 1);
    store = Store();
    EXPECT_EQ(store.find(Q("#32 7 «E33")), std::string::npos);
    EXPECT_NE(store.find(Q("#33 7 «E34")), std::string::npos);
    EXPECT_NE(store.find(Q("#33 7 «E35")), std::string::npos);
    EXPECT_NE(store.find(Q("#31 7 «E32")), std::string::npos);
    ASSERT_EQ(Read_Einwirk_Def_Index(), 33);
    EXPECT_EQ(std::string(Get_Einw_Def_Entry(32)->name).substr(0, 3), "E34");

    // Loading entry 32 now gives the 34th model.
    ASSERT_EQ(Einwirk_Def_Load(32), 1);
    EXPECT_EQ(std::string(Einw_Model.einwirkungen.first->name).substr(0, 3), "E34");
}

// A full index takes no further entry: it would be written behind the 33 listed ones
// and could never be loaded, renamed or deleted. The store stays byte for byte; once an
// entry is deleted the next save is listed again.
TEST_F(EinwirkDefStore, AFullIndexRefusesTheSave) {
    Save_Models(EINW_DEF_INDEX_MAX);
    const std::string full = Store();
    Model("E34");
    EXPECT_EQ(Einwirk_Def_Save("E34"), EINW_DEF_FULL);
    EXPECT_EQ(Store(), full);
    EXPECT_FALSE(Temp_Left());
    ASSERT_EQ(Read_Einwirk_Def_Index(), EINW_DEF_INDEX_MAX);

    ASSERT_EQ(Einwirk_Def_Delete(0), 1);
    ASSERT_EQ(Einwirk_Def_Save("E34"), 1);
    ASSERT_EQ(Read_Einwirk_Def_Index(), EINW_DEF_INDEX_MAX);
    EXPECT_EQ(std::string(Get_Einw_Def_Entry(EINW_DEF_INDEX_MAX - 1)->name).substr(0, 4), "E34 ");
    EXPECT_EQ(Get_Einw_Def_Entry(EINW_DEF_INDEX_MAX - 1)->number, EINW_DEF_INDEX_MAX - 1);
}

TEST_F(EinwirkDefStore, RenameKeepsNumberVersionAndTheEntriesBehind) {
    Model("A");
    const std::string body = Body();
    ASSERT_EQ(Einwirk_Def_Save("alt"), 1);
    ASSERT_EQ(Einwirk_Def_Save("zweiter"), 1);
    ASSERT_EQ(Einwirk_Def_Rename(0, "neu"), 1);
    EXPECT_EQ(Store(), Header(0, 7, "neu") + body + Header(1, 7, "zweiter") + body);
    EXPECT_EQ(std::string(Get_Einw_Def_Entry(0)->name), "neu" + std::string(25, ' '));
    ASSERT_EQ(Read_Einwirk_Def_Index(), 2);
    EXPECT_EQ(Get_Einw_Def_Entry(0)->version, 7);
    EXPECT_EQ(Get_Einw_Def_Entry(1)->position, static_cast<long>(Header(0, 7, "neu").size() + body.size() + 2));
}

TEST_F(EinwirkDefStore, RenamingAShortStoredNameRewritesTheStore) {
    // An entry written elsewhere with a short name and an old version: a 28-character
    // header written in place would run into the body.
    const std::string body = Q(" 1 1 1 1 0 0 0 0\n 1 1 1 0 2 «G»\n -1\n -1\n 1 1 1 1 0 0 «L»\n -1\n -1\n -1\n");
    const std::string tail = "\n#9 7 " + Q("«danach»") + "\n" + body;
    Put_Store(Q("\n#4 3 «kurz»\n") + body + tail);
    ASSERT_EQ(Read_Einwirk_Def_Index(), 2);
    ASSERT_EQ(Einwirk_Def_Rename(0, "laenger als vorher"), 1);
    EXPECT_EQ(Store(), Header(4, 3, "laenger als vorher") + body + tail);
    ASSERT_EQ(Read_Einwirk_Def_Index(), 2);
    EXPECT_EQ(Get_Einw_Def_Entry(0)->version, 3);
    EXPECT_EQ(Get_Einw_Def_Entry(1)->number, 9);
    ASSERT_EQ(Einwirk_Def_Load(0), 1);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 1);
}

TEST_F(EinwirkDefStore, LoadDropsImperfectionsNotOfferedAndSortsTheActions) {
    EINW_DATA* second = F::Action("zweite", EINW_KIND_STAENDIG, 0);
    EINW_DATA* first = F::Action("erste", EINW_KIND_STAENDIG, 0);
    second->number = 2;
    first->number = 1;
    EINW_IMPERF* manual = F::Imperf("manuell");
    EINW_IMPERF* eigen = F::Imperf("Eigenwert");
    eigen->type = 2;
    (void)manual;
    ASSERT_EQ(Einwirk_Def_Save("gemischt"), 1);
    Free_All_Einwirkungen();

    Set_Einw_Norm_and_Imperf_Flags(0, EINW_IMPERF_MANUELL);
    ASSERT_EQ(Einwirk_Def_Load(0), 1);
    ASSERT_EQ(Einw_Model.imperfektionen.count, 1);
    EXPECT_EQ(Einw_Model.imperfektionen.first->type, 1);
    EXPECT_EQ(Einw_Model.einwirkungen.first->number, 1);
    EXPECT_EQ(Einw_Model.einwirkungen.last->number, 2);
    EXPECT_EQ(Einw_Embedded(), 0);

    Set_Einw_Norm_and_Imperf_Flags(0, 0);
    ASSERT_EQ(Einwirk_Def_Load(0), 1);
    EXPECT_EQ(Einw_Model.imperfektionen.count, 0);
}

TEST_F(EinwirkDefStore, OperationsThatCannotBeDone) {
    Model("A");
    // No store yet.
    EXPECT_EQ(Read_Einwirk_Def_Index(), 0);
    EXPECT_EQ(Einwirk_Def_Load(0), 0);
    EXPECT_EQ(Einwirk_Def_Rename(0, "x"), 0);
    EXPECT_EQ(Einwirk_Def_Delete(0), 0);
    // Names that are empty after trimming.
    EXPECT_EQ(Einwirk_Def_Save("    "), 0);
    EXPECT_EQ(Einwirk_Def_Save(nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(zudo.file(EINW_DEF_FILE)));

    ASSERT_EQ(Einwirk_Def_Save("eins"), 1);
    const std::string store = Store();
    EXPECT_EQ(Einwirk_Def_Rename(0, "  "), 0);
    EXPECT_EQ(Einwirk_Def_Rename(1, "x"), 0);
    EXPECT_EQ(Einwirk_Def_Load(1), 0);
    EXPECT_EQ(Einwirk_Def_Load(-1), 0);
    EXPECT_EQ(Einwirk_Def_Delete(1), 0);
    EXPECT_EQ(Store(), store);

    // The store is gone after the index was read.
    std::filesystem::remove(zudo.file(EINW_DEF_FILE));
    EXPECT_EQ(Einwirk_Def_Load(0), 0);
    EXPECT_EQ(Einwirk_Def_Delete(0), 0);
    EXPECT_FALSE(Temp_Left());

    j7test::ScopedEnv no_zudo("ZUDO", nullptr);
    EXPECT_EQ(Einwirk_Def_Save("eins"), 0);
    EXPECT_EQ(Read_Einwirk_Def_Index(), 0);
}

TEST_F(EinwirkDefStore, IndexOfAHandWrittenStore) {
    // An entry without version is version 1; an entry with an empty name is an entry
    // (its body is no part of the entry before it); a "#" inside a line starts nothing.
    Put_Store(Q("\n#3 «ohne Version»\nx # 5 7 «kein Eintrag»\n#8 2 «zwei»\n#9 7 «»\n#10 7 «danach»\n"));
    ASSERT_EQ(Read_Einwirk_Def_Index(), 4);
    EXPECT_EQ(Get_Einw_Def_Entry(0)->number, 3);
    EXPECT_EQ(Get_Einw_Def_Entry(0)->version, 1);
    EXPECT_EQ(Get_Einw_Def_Entry(1)->number, 8);
    EXPECT_EQ(Get_Einw_Def_Entry(1)->version, 2);
    EXPECT_EQ(std::string(Get_Einw_Def_Entry(2)->name), "");
    EXPECT_EQ(Get_Einw_Def_Entry(3)->number, 10);
    const std::string long_name(40, 'l');
    Put_Store(Q("\n#0 7 «" + long_name + "»\n"));
    ASSERT_EQ(Read_Einwirk_Def_Index(), 1);
    EXPECT_EQ(std::string(Get_Einw_Def_Entry(0)->name), std::string(31, 'l'));
}

// Lines that begin with "#" but are no header (a comment, a number without its name,
// a header split over two lines) are skipped by the index and stay with the entry in
// front of them: the entries behind them are listed, saved behind them, numbered by
// the count, and a delete removes exactly one entry with its comment lines.
TEST_F(EinwirkDefStore, HashLinesThatAreNoHeaderBelongToTheEntryBefore) {
    Model("A");
    const std::string body = Body();
    const std::string kommentar = "# Kommentar\n#\n#12\n#13 7\n" + Q("«getrennt»") + "\n";
    Put_Store(Header(0, 7, "eins") + body + kommentar + Header(1, 7, "zwei") + body);
    ASSERT_EQ(Read_Einwirk_Def_Index(), 2);
    EXPECT_EQ(Get_Einw_Def_Entry(1)->number, 1);
    EXPECT_EQ(std::string(Get_Einw_Def_Entry(1)->name), "zwei" + std::string(24, ' '));

    // A further save is listed and numbered by the count.
    ASSERT_EQ(Einwirk_Def_Save("drei"), 1);
    ASSERT_EQ(Read_Einwirk_Def_Index(), 3);
    EXPECT_EQ(Get_Einw_Def_Entry(2)->number, 2);
    EXPECT_EQ(Store(), Header(0, 7, "eins") + body + kommentar + Header(1, 7, "zwei") + body + Header(2, 7, "drei") + body);

    // The second entry is loaded from its own header.
    Free_All_Einwirkungen();
    ASSERT_EQ(Einwirk_Def_Load(1), 1);
    EXPECT_EQ(Einw_Model.einwirkungen.count, 1);

    // Deleting the first entry takes its comment lines with it and leaves the others.
    ASSERT_EQ(Einwirk_Def_Delete(0), 1);
    EXPECT_EQ(Store(), "\n" + Header(1, 7, "zwei").substr(1) + body + Header(2, 7, "drei") + body);
    ASSERT_EQ(Read_Einwirk_Def_Index(), 2);

    // Renaming the last entry to another length keeps the entry in front whole.
    Put_Store(Header(0, 7, "eins") + body + kommentar + Q("\n#1 3 «kurz»\n") + body);
    ASSERT_EQ(Read_Einwirk_Def_Index(), 2);
    ASSERT_EQ(Einwirk_Def_Rename(1, "neu"), 1);
    EXPECT_EQ(Store(), Header(0, 7, "eins") + body + kommentar + Header(1, 3, "neu") + body);
}

// A name is one line of the header: a line break in it becomes '?' and a quote byte the
// double quote, as in every quoted text and as the name field says when it is typed, so
// neither a save nor a rename can split an entry into two; the index reads the name back
// as it was written.
TEST_F(EinwirkDefStore, ANameWithALineBreakStaysOneEntry) {
    Model("A");
    const std::string body = Body();
    ASSERT_EQ(Einwirk_Def_Save("eins\n#5 7 \xAE" "zwei"), 1);
    ASSERT_EQ(Read_Einwirk_Def_Index(), 1);
    EXPECT_EQ(Store(), Header(0, 7, "eins?#5 7 \"zwei") + body);
    ASSERT_EQ(Einwirk_Def_Save("zwei"), 1);
    ASSERT_EQ(Einwirk_Def_Rename(0, "a\r\n#9 1 \xAE" "b\xAF"), 1);
    ASSERT_EQ(Read_Einwirk_Def_Index(), 2);
    EXPECT_EQ(Store(), Header(0, 7, "a??#9 1 \"b\"") + body + Header(1, 7, "zwei") + body);
    EXPECT_EQ(std::string(Get_Einw_Def_Entry(0)->name), "a??#9 1 \"b\"" + std::string(28 - 11, ' '));
}

// Loading a definition replaces the model's group names too: a name the loaded
// definition does not give is empty afterwards, not the previous model's.
TEST_F(EinwirkDefStore, LoadingClearsTheGroupNamesOfTheModelBefore) {
    Model("A");
    Set_Altgroup_Text(1, "Nutzlasten");
    ASSERT_EQ(Einwirk_Def_Save("mit Gruppe B"), 1);
    Set_Altgroup_Text(1, "");
    ASSERT_EQ(Einwirk_Def_Save("ohne Gruppen"), 1);

    Set_Altgroup_Text(2, "Windrichtung");
    ASSERT_EQ(Einwirk_Def_Load(0), 1);
    EXPECT_STREQ(Get_Altgroup_Text(1), "Nutzlasten");
    EXPECT_STREQ(Get_Altgroup_Text(2), "");
    ASSERT_EQ(Einwirk_Def_Load(1), 1);
    for (int g = 0; g < EINW_GROUP_COUNT; ++g) EXPECT_STREQ(Get_Altgroup_Text(g), "") << g;
}

// A store written on Windows (every line ended with CR LF): a definition with group
// names and annotations loads as from the same store with LF, a new one is appended
// with CR LF, and a rename that moves the entries behind it keeps their bytes.
TEST_F(EinwirkDefStore, AStoreWithCrLfLoadsAsWithLfAndTakesNewEntriesWithCrLf) {
    Model("Eigengewicht");
    Set_Altgroup_Text(1, "Nutzlasten");
    Einw_Model.einwirkungen.first->annotation = Dbg_Strdup(__FILE__, __LINE__, "test", "zwei\nZeilen");
    Einw_Model.lastfaelle.first->annotation = Dbg_Strdup(__FILE__, __LINE__, "test", std::string(130, 'a').c_str());
    const std::string body = Body();
    const std::string lf_store = Header(0, 7, "Halle") + body;
    const std::string crlf_store = With_Line_End(lf_store, LINE_END::crlf);
    Free_All_Einwirkungen();
    Set_Altgroup_Text(1, "");
    for (const std::string& store : {lf_store, crlf_store}) {
        SCOPED_TRACE(store == lf_store ? "LF" : "CR LF");
        Free_All_Einwirkungen();
        Put_Store(store);
        ASSERT_EQ(Read_Einwirk_Def_Index(), 1);
        EXPECT_EQ(std::string(Get_Einw_Def_Entry(0)->name), "Halle" + std::string(23, ' '));
        ASSERT_EQ(Einwirk_Def_Load(0), 1);
        EXPECT_EQ(Body(), body);
    }
    Model("Wind");
    const std::string wind = Body();
    ASSERT_EQ(Einwirk_Def_Save("Wind"), 1);
    EXPECT_EQ(Store(), crlf_store + With_Line_End(Header(1, 7, "Wind") + wind, LINE_END::crlf));
    ASSERT_EQ(Einwirk_Def_Rename(0, "Halle mit einem sehr langen Namen"), 1);
    EXPECT_EQ(Lf_Lines(Store()), Header(0, 7, "Halle mit einem sehr langen ") + body + Header(1, 7, "Wind") + wind);
    EXPECT_EQ(With_Line_End(Lf_Lines(Store()), LINE_END::crlf), Store());
}

// Runs the body with the process's file size limited to limit bytes (writes beyond it
// fail instead of raising the signal).
template <class Body>
void With_File_Size_Limit(rlim_t limit, Body body) {
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = limit;
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    body();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
}

TEST_F(EinwirkDefStore, SaveThatCannotBeWrittenLeavesTheStoreAsItWas) {
    Model("A");
    ASSERT_EQ(Einwirk_Def_Save("eins"), 1);
    ASSERT_EQ(Einwirk_Def_Save("zwei"), 1);
    const std::string before = Store();
    // Room for the copy of the old store, not for the new entry.
    With_File_Size_Limit(before.size() + 20, [] { EXPECT_EQ(Einwirk_Def_Save("drei"), 0); });
    EXPECT_EQ(Store(), before);
    EXPECT_FALSE(Temp_Left());
    EXPECT_EQ(Read_Einwirk_Def_Index(), 2);

    // A delete that fails the same way changes nothing either.
    With_File_Size_Limit(10, [] { EXPECT_EQ(Einwirk_Def_Delete(0), 0); });
    EXPECT_EQ(Store(), before);
    EXPECT_FALSE(Temp_Left());
    EXPECT_EQ(Read_Einwirk_Def_Index(), 2);
}

} // namespace
