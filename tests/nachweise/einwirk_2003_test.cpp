// The action model in its data-file section "EINWIRK-2003": the written bytes, the
// round trip, the older layouts and the damaged files a reader must survive.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "einw_fresh.h"
#include "einw_model_fixture.h"
#include "einw_nchw_uses.h"
#include "nchw_globals.h"
#include "section_files.h"
#include "section_io.h"
#include "test_support.h"

using nchwtest::Q;
using nchwtest::Text_File;
using nchwtest::Written;

namespace {

using F = Einw_Model_Fixture;

std::string Section() {
    return Written([](FILE* f) { EXPECT_EQ(Write_Einwirk_2003(f), 1); });
}

void Read(const std::string& bytes) {
    Text_File file(bytes);
    Read_Einwirk_2003(file.f());
}

std::vector<std::string> Names_Of_Actions() {
    std::vector<std::string> names;
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) names.emplace_back(e->name);
    return names;
}

template <class T>
T* Nth(const EINW_LIST<T>& list, int n) {
    T* r = list.first;
    for (int i = 0; r && i < n; ++i) r = r->next;
    return r;
}

std::string Pad(const std::string& s, size_t width) { return s + std::string(width - s.size(), ' '); }

// Actions, folders, load cases, imperfections in the model.
std::vector<int> Einwirk_Model_Counts() {
    return {Einw_Model.einwirkungen.count, Einw_Model.ordner.count, Einw_Model.lastfaelle.count,
            Einw_Model.imperfektionen.count};
}

// Two actions (permanent; snow with its automatic class), an alternative folder under
// the snow action holding two of the three load cases, group C named, and a two-line
// annotation on the snow action.
void Build_Golden_Model() {
    EINW_DATA* g = F::Action("Eigengewicht", EINW_KIND_STAENDIG, 0);
    EINW_DATA* s = F::Action("Schnee", EINW_KIND_VERAENDERLICH, 7);
    s->annotation = Dbg_Strdup(__FILE__, __LINE__, "test", "Schnee nach\nDIN EN 1991-1-3");
    EINW_ORDNER* o = F::Folder("Schneeverteilung", s, nullptr, EINW_ORDNER_ALTERNATIV, 0);
    o->tree_state = 2;
    F::Case("Ausbau", g, nullptr);
    F::Case("volle Schneelast", s, o);
    EINW_LASTFALL* half = F::Case("halbseitig", s, o);
    half->type = 2;
    half->group = 3;
    Set_Altgroup_Text(2, "Schneeverteilungen");
}

class Einwirk2003 : public EinwFresh {};

// ---- writing ----

TEST_F(Einwirk2003, GoldenSection) {
    Build_Golden_Model();
    nchwtest::Expect_Golden(Section(), "einwirk_2003_v7.txt");
}

TEST_F(Einwirk2003, EmbeddedBodyHasNoKeywordLine) {
    Build_Golden_Model();
    const std::string whole = Section();
    Set_Einw_Embedded(1, 7);
    const std::string body = Section();
    EXPECT_EQ("\nEINWIRK-2003 7\n" + body, whole);
}

TEST_F(Einwirk2003, WritingSetsOrdinalsAndAutomaticClasses) {
    F m;
    m.a2->kled = 0;  // variable traffic action with kled_auto: medium
    for (EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) o->ordinal = 77;
    Section();
    int expected = 0;
    for (EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) EXPECT_EQ(o->ordinal, ++expected);
    EXPECT_EQ(m.a2->kled, EINW_KLED_MITTEL);
}

// ---- round trip ----

TEST_F(Einwirk2003, ReadBackGivesTheSameModel) {
    F m;
    m.a1->annotation = Dbg_Strdup(__FILE__, __LINE__, "test", "Eigenlast");
    m.f4->annotation = Dbg_Strdup(__FILE__, __LINE__, "test", std::string(250, 'o').c_str());
    m.l[7]->annotation = Dbg_Strdup(__FILE__, __LINE__, "test", "frei\n\nzwei Zeilen");
    m.i2->annotation = Dbg_Strdup(__FILE__, __LINE__, "test", "Eigenform");
    m.i1->type = 2;
    m.i1->eigenmode = 3;
    m.i1->eccentricity = 0.0125;
    m.i1->creep = 2.5;
    m.i1->reserved_int = 1;
    m.i1->rows = static_cast<EINW_IMPERF_ROW*>(Dbg_Malloc(__FILE__, __LINE__, "test", 2 * sizeof(EINW_IMPERF_ROW)));
    m.i1->rows[0] = {1, 1.0};
    m.i1->rows[1] = {8, 0.5};
    m.i1->row_count = 2;
    Einw_View_Standard = 5;
    Set_Altgroup_Text(0, "Verkehr");
    Set_Altgroup_Text(9, "Sonderlasten");
    const std::string first = Section();

    Read(first);
    EXPECT_EQ(Section(), first);
    EXPECT_EQ(Einw_View_Standard, 5);
    EXPECT_EQ(Einw_Model.einwirkungen.count, 2);
    EXPECT_EQ(Einw_Model.ordner.count, 5);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 8);
    EXPECT_EQ(Einw_Model.imperfektionen.count, 2);
    // Structure: F4 under F2 under F1 of action 2; L4 in F4; L7 without action.
    EINW_ORDNER* f1 = Nth(Einw_Model.ordner, 0);
    EINW_ORDNER* f2 = Nth(Einw_Model.ordner, 1);
    EINW_ORDNER* f4 = Nth(Einw_Model.ordner, 3);
    EXPECT_EQ(f2->parent, f1);
    EXPECT_EQ(f4->parent, f2);
    EXPECT_EQ(f1->action, Nth(Einw_Model.einwirkungen, 1));
    EXPECT_EQ(Nth(Einw_Model.lastfaelle, 3)->folder, f4);
    EXPECT_EQ(Nth(Einw_Model.lastfaelle, 6)->action, nullptr);
    EXPECT_STREQ(f4->annotation, std::string(250, 'o').c_str());
    EXPECT_STREQ(Nth(Einw_Model.lastfaelle, 6)->annotation, "frei\n\nzwei Zeilen");
    // Names come back padded to their fields; ids continue beyond the stored ones.
    EXPECT_EQ(std::string(f1->name), Pad("Verkehr gesamt", 31));
    EXPECT_EQ(std::string(Nth(Einw_Model.lastfaelle, 0)->name), Pad("  Eigengewicht", 24));
    EXPECT_EQ(Next_Lastfall_Id(), 9);
    EXPECT_EQ(std::string(Get_Altgroup_Text(9)), "Sonderlasten");
}

// Names, group names and annotations that hold the bytes which open and close a quoted
// text (typed as » « before, or read from another program's file) never end their text
// early: each is written with the double quote in their place, and reading back gives
// every object and the other program's text behind the section (the first action was
// left, the rest of the section and the file were damage).
TEST_F(Einwirk2003, TextsHoldingTheQuoteBytesReadBackWithEverythingAfterThem) {
    F m;
    F::Set_Name(m.a1->name, EINW_NAME_LEN, "Wind \xAF" "A\xAE");
    F::Set_Name(m.f1->name, EINW_ORDNER_NAME_LEN, "\xAE" "Ordner\xAF");
    F::Set_Name(m.l[1]->name, EINW_NAME_LEN, "LF \xAF" "1");
    F::Set_Name(m.i1->name, EINW_NAME_LEN, "Imp \xAE");
    m.a2->annotation = Dbg_Strdup(__FILE__, __LINE__, "test", "Auflager \xAF" "A\xAE beachten");
    Set_Altgroup_Text(0, "Wind \xAFlinks\xAE");
    Set_Altgroup_Text(1, "Nutzung");
    const std::string first = Section();
    EXPECT_NE(first.find(Q("«Wind \"A\"")), std::string::npos);
    EXPECT_NE(first.find(Q(" 0 «Wind \"links\"»\n 1 «Nutzung»\n -1\n")), std::string::npos);
    EXPECT_NE(first.find(Q("TXB21\n«Auflager \"A\" beachten»\n")), std::string::npos);
    const std::string foreign = Q("\nHOLZBAU-DATEN «Dach» -1 -1\n");

    Free_All_Einwirkungen();
    for (int g = 0; g < EINW_GROUP_COUNT; ++g) Set_Altgroup_Text(g, "");
    Clear_Section_Fault();
    j7test::TextFile file(first + foreign);
    Read_Einwirk_2003(file.get());
    EXPECT_EQ(Section_Fault_Offset(), -1);
    EXPECT_NE(file.Rest().find(foreign.substr(1)), std::string::npos);
    ASSERT_EQ(Einwirk_Model_Counts(), (std::vector<int>{2, 5, 8, 2}));
    EXPECT_EQ(std::string(Nth(Einw_Model.einwirkungen, 0)->name), Pad("Wind \"A\"", EINW_NAME_LEN));
    EXPECT_EQ(std::string(Nth(Einw_Model.ordner, 0)->name), Pad("\"Ordner\"", EINW_ORDNER_NAME_LEN));
    EXPECT_EQ(std::string(Nth(Einw_Model.lastfaelle, 0)->name), Pad("LF \"1", EINW_NAME_LEN));
    EXPECT_EQ(std::string(Nth(Einw_Model.imperfektionen, 0)->name), Pad("Imp \"", EINW_NAME_LEN));
    EXPECT_STREQ(Nth(Einw_Model.einwirkungen, 1)->annotation, "Auflager \"A\" beachten");
    EXPECT_STREQ(Get_Altgroup_Text(0), "Wind \"links\"");
    EXPECT_STREQ(Get_Altgroup_Text(1), "Nutzung");
    EXPECT_EQ(Section(), first);
}

TEST_F(Einwirk2003, SameBytesUnderAGermanLocale) {
    F m;
    m.i1->eccentricity = 0.0125;
    m.i1->creep = 1.75;
    const std::string under_c = Section();
    std::string under_de, again;
    if (!nchwtest::Round_Trip_Under_German_Locale(Section, Read, &under_de, &again))
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    EXPECT_EQ(under_de, under_c);
    EXPECT_EQ(again, under_c);
    EXPECT_DOUBLE_EQ(Nth(Einw_Model.imperfektionen, 0)->creep, 1.75);
}

// ---- older versions ----

// The sample's actions (data/sample/Einwirkungen.dat) in the layouts of the versions
// without load-duration classes: they read with the classes their kinds and categories
// give and the automatic class on, as the sample itself holds them, so that the first
// save writes the sample's action lines. By the table of the automatic class: permanent
// (kind 1) "ständig"; imposed load in residential areas (kind 2, category 1) "mittel";
// snow (category 7) below 1000 m "kurz"; wind (category 8) "kurz".
TEST_F(Einwirk2003, VersionsWithoutLoadDurationClassesTakeThoseOfTheCategories) {
    const std::string sample = j7test::Read_File(J7_SOURCE_DIR "/data/sample/Einwirkungen.dat");
    const size_t first = sample.find(" 1 1 1 11");
    const std::string sample_actions = sample.substr(first, sample.find(" -1\n") - first);
    const std::string names[] = {Q("«Eigengewicht»"), Q("«Nutzlast Wohnen»"), Q("«Schnee»"), Q("«Wind»")};
    // id, number, kind, category[, fatigue], tree state and the name of each action.
    auto actions = [&](bool fatigue) {
        const char* heads[] = {" 1 1 1 11", " 2 2 2 1", " 3 3 2 7", " 4 4 2 8"};
        std::string out;
        for (int i = 0; i < 4; ++i) out += std::string(heads[i]) + (fatigue ? " 1" : "") + " 0 " + names[i] + "\n";
        return out + " -1\n";
    };
    const std::string rest = Q(" -1\n 1 1 1 1 0 0 «LF»\n -1\n -1\n -1\n");
    struct Case {
        const char* name;
        std::string file;
        int fatigue;  // the versions before 4 have none
    };
    const Case cases[] = {
        {"version 4", "\nEINWIRK-2003 4\n 4 4 1 1 0 0 0 0\n" + actions(true) + rest, 1},
        {"version 3", "\nEINWIRK-2003 3\n 4 4 1 1 0 0 0 0\n" + actions(false) + rest, 0},
        {"version 2", "\nEINWIRK-2003 2\n 4 4 1 1 0 0 0\n" + actions(false) + rest, 0},
        {"version 1", "\nEINWIRK-2001\n 4 4 1 1 0 0\n" + actions(false) + Q(" 1 1 1 1 0 «LF»\n -1\n -1\n -1\n"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(c.file);
        std::vector<int> kled, kled_auto;
        for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) {
            kled.push_back(e->kled);
            kled_auto.push_back(e->kled_auto);
        }
        EXPECT_EQ(kled, (std::vector<int>{EINW_KLED_STAENDIG, EINW_KLED_MITTEL, EINW_KLED_KURZ, EINW_KLED_KURZ}));
        EXPECT_EQ(kled_auto, (std::vector<int>{1, 1, 1, 1}));
        // Written: id, number, kind, category, fatigue, class, automatic, tree state; with
        // the fatigue flag of version 4 the sample's own lines.
        const std::string f = std::to_string(c.fatigue);
        const std::string expected = " 1 1 1 11 " + f + " 0 1 0 " + Q("«" + Pad("Eigengewicht", 24) + "»\n") +
                                     " 2 2 2 1 " + f + " 2 1 0 " + Q("«" + Pad("Nutzlast Wohnen", 24) + "»\n") +
                                     " 3 3 2 7 " + f + " 3 1 0 " + Q("«" + Pad("Schnee", 24) + "»\n") +
                                     " 4 4 2 8 " + f + " 3 1 0 " + Q("«" + Pad("Wind", 24) + "»\n");
        if (c.fatigue) {
            EXPECT_EQ(expected, sample_actions);
        }
        const std::string written = Section();
        const size_t from = written.find(" 1 1 1 11");
        EXPECT_EQ(written.substr(from, written.find(" -1\n") - from), expected);
    }
}

struct Version_Case {
    const char* name;
    std::string file;
    int view_standard;
    std::vector<int> fatigue, kled, kled_auto;
    int folders;
    bool first_case_in_folder;
};

TEST_F(Einwirk2003, OlderVersionsTakeTheDefaultsOfTheFieldsTheyLack) {
    const std::vector<Version_Case> cases = {
        {"version 1", Q("\nEINWIRK-2001\n 3 7 2 5 1 4\n"
                        " 1 1 1 0 2 «Eigengewicht»\n 2 2 2 1 0 «Nutzlast»\n 3 3 2 8 0 «Wind»\n -1\n"
                        " 4 1 1 1 0 «LF1»\n 5 2 2 2 2 «LF2»\n -1\n"
                        " 4 1 1 0 1 0 0.000000 0.000000 «Imp»\n -1\n -1\n"),
         0, {0, 0, 0}, {EINW_KLED_STAENDIG, EINW_KLED_MITTEL, EINW_KLED_KURZ}, {1, 1, 1}, 0, false},
        {"version 3", Q("\nEINWIRK-2003 3\n 2 2 1 1 0 0 1 4\n"
                        " 1 1 1 0 2 «G»\n 2 2 2 7 0 «S»\n -1\n"
                        " 1 0 0 0 0 1 2 «Ordner»\n -1\n"
                        " 1 1 2 3 1 1 «L»\n -1\n -1\n -1\n"),
         4, {0, 0}, {EINW_KLED_STAENDIG, EINW_KLED_KURZ}, {1, 1}, 1, true},
        {"version 5", Q("\nEINWIRK-2003 5\n 2 2 1 1 0 0 0 1\n"
                        " 1 1 1 0 1 0 2 «G»\n 2 2 2 7 1 4 0 «S»\n -1\n -1\n"
                        " 1 1 1 1 0 0 «L»\n -1\n -1\n -1\n"),
         1, {1, 1}, {0, 4}, {0, 0}, 0, false},
        {"version 7", Q("\nEINWIRK-2003 7\n 1 1 1 1 0 0 1 0\n"
                        " 1 1 2 7 0 0 1 2 «S»\n -1\n"
                        " 0 0 0 0 0 0 0 «F»\n -1\n"
                        " 1 1 1 1 0 1 «L»\n -1\n -1\n -1\n"
                        " 1 0 TXB3\n«a\x01" "b»\n -1\n"),
         0, {0}, {EINW_KLED_KURZ}, {1}, 1, true},
    };
    for (const Version_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(c.file);
        EXPECT_EQ(Einw_View_Standard, c.view_standard);
        ASSERT_EQ(Einw_Model.einwirkungen.count, static_cast<int>(c.fatigue.size()));
        int i = 0;
        for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next, ++i) {
            EXPECT_EQ(e->fatigue, c.fatigue[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(e->kled, c.kled[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(e->kled_auto, c.kled_auto[static_cast<size_t>(i)]) << i;
        }
        EXPECT_EQ(Einw_Model.ordner.count, c.folders);
        ASSERT_NE(Einw_Model.lastfaelle.first, nullptr);
        EXPECT_EQ(Einw_Model.lastfaelle.first->folder != nullptr, c.first_case_in_folder);
        EXPECT_TRUE(platform::Recorded_Calls_Of("Draw_Message").empty());
    }
}

TEST_F(Einwirk2003, VersionOneKeepsItsCountersAndActionPositions) {
    Read(Q("\nEINWIRK-2001\n 3 7 2 5 1 4\n 1 1 1 0 2 «Eigengewicht»\n 2 2 2 1 0 «Nutzlast»\n"
           " 3 3 2 8 0 «Wind»\n -1\n 4 1 1 1 0 «LF1»\n 5 2 2 2 2 «LF2»\n -1\n"
           " 4 1 1 0 1 0 0.000000 0.000000 «Imp»\n -1\n -1\n"));
    EXPECT_EQ(Einw_Model.einw_id, 7);
    EXPECT_EQ(Einw_Model.lastfall_id, 5);
    EXPECT_EQ(Einw_Model.imperf_id, 4);
    EXPECT_EQ(Nth(Einw_Model.lastfaelle, 1)->action, Nth(Einw_Model.einwirkungen, 2));
    EXPECT_EQ(Einw_Model.imperfektionen.count, 1);
    EXPECT_EQ(Names_Of_Actions()[0], Pad("Eigengewicht", 24));
}

TEST_F(Einwirk2003, KeywordWithoutNumberIsTheOldestLayoutOfItsName) {
    // Version 2: seven counts, five action fields, folders, no view standard.
    Read(Q("\nEINWIRK-2003\n 1 1 1 1 0 0 1\n 1 1 1 0 2 «G»\n -1\n 0 0 0 0 0 0 2 «F»\n -1\n"
           " 1 1 1 1 0 1 «L»\n -1\n -1\n -1\n"));
    EXPECT_EQ(Einw_Model.einwirkungen.count, 1);
    EXPECT_EQ(Einw_Model.ordner.count, 1);
    ASSERT_EQ(Einw_Model.lastfaelle.count, 1);
    EXPECT_EQ(Einw_Model.lastfaelle.first->folder, Einw_Model.ordner.first);
}

TEST_F(Einwirk2003, NewerVersionWarnsAndReadsTheCurrentLayout) {
    Read(Q("\nEINWIRK-2003 8\n 1 1 1 1 0 0 0 0\n 1 1 1 0 1 0 1 0 «G»\n -1\n -1\n"
           " 1 1 1 1 0 0 «L»\n -1\n -1\n 1 «Wind»\n -1\n -1\n"));
    const auto shown = nchwtest::Shown_Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Warnung");
    const std::vector<std::string> lines = {
        "Die das System beschreibende Datei wurde mit",
        "einer jüngeren Version des Eingabemoduls erzeugt."_ct,
        "Der Versuch, die Struktur von Einwirkungen und",
        "Lastfällen einzulesen, kann hierbei fehlschlagen!"_ct,
    };
    EXPECT_EQ(shown[0].lines, lines);
    EXPECT_EQ(Einw_Model.einwirkungen.count, 1);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 1);
    EXPECT_STREQ(Get_Altgroup_Text(1), "Wind");
}

// ---- damaged and missing sections ----

TEST_F(Einwirk2003, FileWithoutTheSectionEmptiesTheModel) {
    F m;
    Read("\nANDERES 1\n 1 2 3\n");
    EXPECT_EQ(Einw_Model.einwirkungen.count, 0);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 0);
    EXPECT_EQ(Einw_Model.ordner.first, nullptr);
    EXPECT_EQ(Einw_Model.lastfall_id, 0);
}

TEST_F(Einwirk2003, LoadCaseActionPositionsOutsideTheListGiveNoAction) {
    Read(Q("\nEINWIRK-2003 7\n 3 3 3 3 0 0 0 0\n"
           " 1 1 1 0 1 0 1 0 «A»\n 2 2 1 0 1 0 1 0 «B»\n 3 3 1 0 1 0 1 0 «C»\n -1\n -1\n"
           " 1 1 1 1 -1 0 «ohne»\n 2 2 1 1 99 0 «jenseits»\n 3 3 1 1 2 0 «C»\n -1\n -1\n -1\n -1\n"));
    ASSERT_EQ(Einw_Model.lastfaelle.count, 3);
    EXPECT_EQ(Nth(Einw_Model.lastfaelle, 0)->action, nullptr);
    EXPECT_EQ(Nth(Einw_Model.lastfaelle, 1)->action, nullptr);
    EXPECT_EQ(Nth(Einw_Model.lastfaelle, 2)->action, Nth(Einw_Model.einwirkungen, 2));
}

TEST_F(Einwirk2003, LoadCaseGroupsOutsideOneToTenAreGroupOne) {
    Read(Q("\nEINWIRK-2003 7\n 0 0 5 5 0 0 0 0\n -1\n -1\n"
           " 1 1 2 0 -1 0 «a»\n 2 2 2 1 -1 0 «b»\n 3 3 2 10 -1 0 «c»\n 4 4 2 11 -1 0 «d»\n"
           " 5 5 2 -5 -1 0 «e»\n -1\n -1\n -1\n -1\n"));
    std::vector<int> groups;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) groups.push_back(lf->group);
    EXPECT_EQ(groups, (std::vector<int>{1, 1, 10, 1, 1}));
}

TEST_F(Einwirk2003, FolderParentsThatCannotBeParentsAreDropped) {
    // F1 -> F2 (fine), F2 -> F1, F3 -> F3 (own), F4 -> -2, F5 -> 9 (beyond), F6 -> F7,
    // F7 -> F6 (closes a loop).
    Read(Q("\nEINWIRK-2003 7\n 1 1 0 0 0 0 7 0\n 1 1 1 0 1 0 1 0 «A»\n -1\n"
           " 0 0 0 0 2 0 0 «F1»\n 0 0 0 0 0 0 0 «F2»\n 0 0 0 0 3 0 0 «F3»\n 0 0 0 0 -2 0 0 «F4»\n"
           " 0 0 0 0 9 0 0 «F5»\n 0 0 0 0 7 0 0 «F6»\n 0 0 0 0 6 0 0 «F7»\n -1\n -1\n -1\n -1\n -1\n"));
    ASSERT_EQ(Einw_Model.ordner.count, 7);
    std::vector<EINW_ORDNER*> f;
    for (EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) f.push_back(o);
    EXPECT_EQ(f[0]->parent, f[1]);
    EXPECT_EQ(f[1]->parent, nullptr);
    EXPECT_EQ(f[2]->parent, nullptr);
    EXPECT_EQ(f[3]->parent, nullptr);
    EXPECT_EQ(f[4]->parent, nullptr);
    EXPECT_EQ(f[5]->parent, f[6]);
    EXPECT_EQ(f[6]->parent, nullptr);
    for (EINW_ORDNER* o : f) EXPECT_EQ(o->action, Einw_Model.einwirkungen.first);
}

TEST_F(Einwirk2003, ImperfectionRows) {
    struct Case {
        const char* name;
        std::string rows_and_rest;
        int imperfections;
        std::vector<int> numbers;  // rows of the first imperfection
        bool group_names_read;
    };
    const std::string head = "\nEINWIRK-2003 7\n 0 0 0 0 2 2 0 0\n -1\n -1\n -1\n";
    const std::vector<Case> cases = {
        {"stated 3, 2 readable", Q(" 1 1 1 3 1 0 0.0 0.0 «I»\n     1 1.0\n     2 0.5\n     x\n -1\n -1\n"), 1,
         {1, 2}, false},
        // The stated count only bounds the rows; it never sizes an allocation.
        {"stated 2147483647", Q(" 1 1 1 2147483647 1 0 0.0 0.0 «I»\n     4 1.0\n     ?\n"), 1, {4}, false},
        // A line that is no imperfection's is passed over; what follows is read.
        {"negative count", Q(" 1 1 1 -1 1 0 0.0 0.0 «I»\n -1\n 0 «A»\n -1\n"), 0, {}, true},
        // The imperfection keeps the rows before a row it cannot take; the damaged rows are
        // passed over, and the next imperfection is read.
        {"a row not finite before the next imperfection",
         Q(" 1 1 1 2 1 0 0.0 0.0 «I»\n     1 1.0\n     2 nan\n 2 2 1 0 1 0 0.0 0.0 «J»\n -1\n 0 «A»\n -1\n"), 2,
         {1}, true},
        {"complete", Q(" 1 1 1 1 1 0 0.0 0.0 «I»\n     7 1.5\n 2 2 1 0 1 0 0.0 0.0 «J»\n -1\n 0 «A»\n -1\n"),
         2, {7}, true},
        // Each row within its line: the next imperfection's line, where the count said more
        // rows, is no row (its first two numbers were taken for one) but that imperfection.
        {"stated 2, the next imperfection behind the first row",
         Q(" 1 1 1 2 1 0 0.0 0.0 «I»\n     7 1.5\n 2 2 1 0 1 0 0.0 0.0 «J»\n -1\n 0 «A»\n -1\n"), 2, {7}, true},
        {"a row with a number more", Q(" 1 1 1 2 1 0 0.0 0.0 «I»\n     7 1.5 2\n     8 1.0\n -1\n 0 «A»\n -1\n"), 1,
         {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Altgroup_Text(0, "");
        Read(head + c.rows_and_rest);
        EXPECT_EQ(Einw_Model.imperfektionen.count, c.imperfections);
        if (EINW_IMPERF* im = Einw_Model.imperfektionen.first) {
            ASSERT_EQ(im->row_count, static_cast<int>(c.numbers.size()));
            for (size_t i = 0; i < c.numbers.size(); ++i) EXPECT_EQ(im->rows[i].number, c.numbers[i]);
        }
        EXPECT_EQ(*Get_Altgroup_Text(0) != '\0', c.group_names_read);
    }
}

TEST_F(Einwirk2003, GroupNames) {
    const std::string head = "\nEINWIRK-2003 7\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n";
    Set_Altgroup_Text(4, "vorher");
    Read(head + Q(" 0 «erste»\n 10 «zehn»\n 1 «nach dem Ende»\n -1\n"));
    EXPECT_STREQ(Get_Altgroup_Text(0), "erste");
    EXPECT_STREQ(Get_Altgroup_Text(1), "");
    EXPECT_STREQ(Get_Altgroup_Text(4), "vorher");

    const std::string sixty(60, 'n');
    Read(head + Q(" 3 «" + sixty + "»\n -1\n -1\n"));
    EXPECT_EQ(std::string(Get_Altgroup_Text(3)), std::string(41, 'n'));
}

// The annotations of a kind are looked for from the last one found on; one that names an
// earlier object is found all the same, and a later one for the same object replaces it.
TEST_F(Einwirk2003, AnnotationsFindTheirObjectsInAnyOrder) {
    Read(Q("\nEINWIRK-2003 7\n 3 3 0 0 0 0 0 0\n"
           " 1 1 1 0 1 0 1 0 «A»\n 2 2 1 0 1 0 1 0 «B»\n 3 3 1 0 1 0 1 0 «C»\n -1\n -1\n -1\n -1\n -1\n"
           " 1 2 TXB1\n«c»\n 1 0 TXB1\n«a»\n 1 1 TXB1\n«b»\n 1 2 TXB2\n«c2»\n -1\n"));
    ASSERT_EQ(Einw_Model.einwirkungen.count, 3);
    EXPECT_STREQ(Nth(Einw_Model.einwirkungen, 0)->annotation, "a");
    EXPECT_STREQ(Nth(Einw_Model.einwirkungen, 1)->annotation, "b");
    EXPECT_STREQ(Nth(Einw_Model.einwirkungen, 2)->annotation, "c2");
}

// The scan of the load objects (what verifications name by number) gives those the
// reading gives, with each load case's action, and leaves the model as it is.
TEST_F(Einwirk2003, TheScanGivesTheLoadObjectsOfTheSectionWithoutTheModel) {
    F m;
    const std::string section = Written([](FILE* f) { Write_Einwirk_2003(f); });
    const std::vector<EINW_LOAD_ITEM> items = Einw_Load_Items();
    ASSERT_EQ(items.size(), 2u + 8u + 2u);
    EXPECT_EQ(items[2], (EINW_LOAD_ITEM{2, 1, "Eigengewicht", "Eigengewicht"}));
    EXPECT_EQ(items[8], (EINW_LOAD_ITEM{2, 7, "frei", ""}));
    Text_File file(section);
    EXPECT_EQ(Scan_Einwirk_2003(file.f()), items);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 8);
    Text_File none("\nANDERS 1\n");
    EXPECT_TRUE(Scan_Einwirk_2003(none.f()).empty());
}

// A damaged action's line keeps its place: the load cases after it keep their actions,
// a load case of the damaged action keeps none, and the note on the line says so, with
// the action's number and name as far as they can be read.
TEST_F(Einwirk2003, ADamagedActionsLoadCasesAreNamedWithIt) {
    const std::string before = Q("\nEINWIRK-2003 7\n 3 3 3 3 0 0 0 0\n 1 1 1 0 1 0 1 0 «A»\n");
    const std::string damaged = Q(" 2 2 x 0 1 0 1 0 «B»\n");
    Clear_Section_Fault();
    Read(before + damaged +
         Q(" 3 3 1 0 1 0 1 0 «C»\n -1\n -1\n 1 1 1 1 0 0 «LA»\n 2 2 1 1 1 0 «LB»\n 3 3 1 1 2 0 «LC»\n"
           " -1\n -1\n -1\n -1\n"));
    ASSERT_EQ(Einw_Model.einwirkungen.count, 2);
    ASSERT_EQ(Einw_Model.lastfaelle.count, 3);
    EXPECT_STREQ(Nth(Einw_Model.lastfaelle, 0)->action->name, Nth(Einw_Model.einwirkungen, 0)->name);
    EXPECT_EQ(Nth(Einw_Model.lastfaelle, 1)->action, nullptr);
    EXPECT_STREQ(Nth(Einw_Model.lastfaelle, 2)->action->name, Nth(Einw_Model.einwirkungen, 1)->name);
    ASSERT_EQ(Section_Skips().size(), 1u);
    EXPECT_EQ(Section_Skips()[0].from, static_cast<long>(before.size() + 1));
    EXPECT_EQ(Section_Skips()[0].resumed, static_cast<long>(before.size() + damaged.size()));
    EXPECT_EQ(Section_Skips()[0].what, "Einwirkung 2: B (ein Lastfall bleibt ohne Einwirkung)");
    Clear_Section_Fault();
}

// A line that cannot be read is left out and the reading goes on behind it, with the next
// item or the list's end mark (an item's line keeps its place: the load cases name their
// actions and folders by it); the reading ends where the lines give out, and keeps what
// it read.
TEST_F(Einwirk2003, ADamagedLineIsLeftOutAndTheReadingGoesOn) {
    struct Case {
        const char* name;
        std::string file;
        int actions, folders, lastfaelle;
    };
    const std::vector<Case> cases = {
        {"no counts", "\nEINWIRK-2003 7\n 1 1 x\n", 0, 0, 0},
        {"bad action line", Q("\nEINWIRK-2003 7\n 2 2 1 1 0 0 0 0\n 1 1 1 0 1 0 1 0 «A»\n 2 2 x\n -1\n"), 1, 0, 0},
        {"action name missing", Q("\nEINWIRK-2003 7\n 1 1 0 0 0 0 0 0\n 1 1 1 0 1 0 1 0 A\n -1\n"), 0, 0, 0},
        {"no end mark after the actions",
         Q("\nEINWIRK-2003 7\n 1 1 1 1 0 0 0 0\n 1 1 1 0 1 0 1 0 «A»\n -7\n -1\n 1 1 1 1 0 0 «L»\n -1\n"), 1, 0, 0},
        {"bad folder line",
         Q("\nEINWIRK-2003 7\n 0 0 1 1 0 0 2 0\n -1\n 0 0 0 0 0 -1 0 «F»\n 0 0 ? «G»\n -1\n 1 1 1 1 -1 1 «L»\n -1\n"),
         0, 1, 1},
        // What follows the damaged line is taken: the host writes the section anew in the
        // place of the damaged line, so nothing is read twice.
        {"an action name left open before the end mark",
         Q("\nEINWIRK-2003 7\n 2 2 1 1 0 0 0 0\n 1 1 1 0 1 0 1 0 «A»\n 2 2 2 1 1 0 1 0 «B\n -1\n -1\n"
           " 1 1 1 1 0 0 «L»\n -1\n -1\n -1\n -1\n"),
         1, 0, 1},
        {"a folder name left open before the end mark",
         Q("\nEINWIRK-2003 7\n 1 1 1 1 0 0 1 0\n 1 1 1 0 1 0 1 0 «A»\n -1\n 0 0 0 0 0 0 0 «F\n -1\n"
           " 1 1 1 1 0 0 «L»\n -1\n -1\n -1\n -1\n"),
         1, 0, 1},
        {"annotation of an object that is not there",
         Q("\nEINWIRK-2003 7\n 1 1 0 0 0 0 0 0\n 1 1 1 0 1 0 1 0 «A»\n -1\n -1\n -1\n -1\n -1\n"
           " 1 5 TXB1\n«x»\n -1\n"),
         1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(c.file);
        EXPECT_EQ(Einw_Model.einwirkungen.count, c.actions);
        EXPECT_EQ(Einw_Model.ordner.count, c.folders);
        EXPECT_EQ(Einw_Model.lastfaelle.count, c.lastfaelle);
        if (Einw_Model.einwirkungen.first) {
            EXPECT_EQ(Einw_Model.einwirkungen.first->annotation, nullptr);
        }
    }
}

} // namespace
