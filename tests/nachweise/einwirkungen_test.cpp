/*
 * Checks the model of actions, folders, load cases and imperfections, which lives in the linked
 * lists of the global Einw_Model. Most tests build an Einw_Model_Fixture, which fills these lists
 * with a small known tree, change records through its pointers and then ask the lookup, text,
 * sorting or deleting functions. Tests that build records release them with Free_All_Einwirkungen,
 * which also restarts the id counters, so that ids such as 1 to 8 can be expected again. Settings
 * outside the model, such as the snow switch and the tree hook, are put back by the tests that
 * change them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "einw_lookup.h"
#include "einwirkungen.h"
#include "einw_model_fixture.h"
#include "nchw_globals.h"
#include "ps_lists.h"

namespace {

// Keeps the order of the vector, so the expectations check the order of collecting as well as its
// content.
std::vector<int> Numbers(const std::vector<EINW_LASTFALL*>& list) {
    std::vector<int> n;
    for (const EINW_LASTFALL* lf : list) n.push_back(lf->number);
    return n;
}

// Walks the global list from first along next; the prev links are checked separately by
// Links_Consistent.
std::vector<int> List_Numbers() {
    std::vector<int> n;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) n.push_back(lf->number);
    return n;
}

// The list read backwards must be the list read forwards, reversed.
template <class T>
bool Links_Consistent(const EINW_LIST<T>& list) {
    // Both walks end at a null pointer, so the helper relies on a list without a loop.
    std::vector<const T*> fwd, bwd;
    for (const T* r = list.first; r; r = r->next) fwd.push_back(r);
    for (const T* r = list.last; r; r = r->prev) bwd.insert(bwd.begin(), r);
    // Compares record addresses, not contents, and the counter too: a record unlinked without
    // lowering the count, or a last pointer left on the old end, makes it false.
    return fwd == bwd && static_cast<int>(fwd.size()) == list.count;
}

// ---- empty model ----

TEST(EinwModel, EmptyModelAnswersZerosAndNotFound) {
    // Preset to -1 so that a zero must have been written by the call.
    int a = -1, l = -1, i = -1;
    Get_Einw_Counts(&a, &l, &i);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(i, 0);
    // The joint calculation's bridge factor routine relies on these two zeros.
    EXPECT_EQ(Count_Lastfaelle_of_Ordnerkind(108), 0);
    EXPECT_EQ(Count_Lastfaelle_of_Ordnerkind(122), 0);
    // For a position, "not found" is -1, because 0 is a valid index. The first load case number is
    // 1, one above a highest number taken as 0.
    EXPECT_EQ(Einw_Index_of_Id(EINW_LIST_LASTFALL, 1), -1);
    EXPECT_EQ(Einw_Index_of_Id(EINW_LIST_IMPERF, 1), -1);
    EXPECT_EQ(Get_Einwirkung_by_Index(0), nullptr);
    EXPECT_EQ(Next_Lastfall_Nummer(), 1);

    // The presets show that an unknown id clears the outputs instead of leaving them. The texts
    // become empty here, which differs from a load case that exists but has no action: that one
    // gets "keine Zuordnung".
    int number = 7, type = 7, group = 7, action_number = 7;
    char name[25] = "x", action_name[25] = "x", action_text[58] = "x";
    Get_Lastfall_Info(1, &number, name, &type, &group, &action_number, action_name, action_text);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(group, 0);
    EXPECT_EQ(action_number, 0);
    EXPECT_STREQ(name, "");
    EXPECT_STREQ(action_name, "");
    EXPECT_STREQ(action_text, "");
}

// ---- constructors ----

TEST(EinwModel, ConstructorsAppendAndSetTheirFields) {
    // The class a new action gets depends on whether the list is still empty: the first becomes
    // "ständig", a later one "mittel". Both are marked automatic, so Update_Auto_KLED may replace
    // these values.
    EINW_DATA* e1 = New_Einwirkung();
    EINW_DATA* e2 = New_Einwirkung();
    ASSERT_NE(e1, nullptr);
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(e1->kled, EINW_KLED_STAENDIG);  // first action
    EXPECT_EQ(e2->kled, EINW_KLED_MITTEL);
    EXPECT_EQ(e1->fatigue, 1);
    EXPECT_EQ(e1->kled_auto, 1);
    EXPECT_EQ(e1->annotation, nullptr);
    EXPECT_EQ(Einw_Model.einwirkungen.first, e1);
    EXPECT_EQ(Einw_Model.einwirkungen.last, e2);
    // A new record is appended at the end, and its back link is set as well.
    EXPECT_EQ(e2->prev, e1);

    EINW_ORDNER* o = New_Lastfallordner();
    EXPECT_EQ(o->kind, EINW_ORDNER_ADDITIV);
    EXPECT_EQ(o->subtype, 0);
    EXPECT_EQ(o->parent, nullptr);

    EINW_LASTFALL* lf = New_Lastfall();
    EXPECT_EQ(lf->number, 0);
    EXPECT_EQ(lf->folder, nullptr);
    EXPECT_EQ(lf->host_data, nullptr);  // no host in this system
    EXPECT_EQ(lf->host_linked, 0);

    EINW_IMPERF* im = New_Imperfektion();
    EXPECT_EQ(im->number, 0);
    EXPECT_EQ(im->rows, nullptr);

    EXPECT_TRUE(Links_Consistent(Einw_Model.einwirkungen));
    EXPECT_EQ(Get_Einw_Count(EINW_LIST_LASTFALL), 1);
    EXPECT_EQ(Get_Einw_Count(EINW_LIST_IMPERF), 1);
    // 0 and 3 name no list that this function counts; the answer is 0 rather than an error.
    EXPECT_EQ(Get_Einw_Count(0), 0);
    EXPECT_EQ(Get_Einw_Count(3), 0);
    Free_All_Einwirkungen();
}

// ---- automatic load-duration classes ----

TEST(EinwModel, AutomaticLoadDurationClassByKindAndCategory) {
    struct Case {
        int kind, category, kled;
    };
    // The category matters for kinds 2 and 4 and is ignored for the others listed. Category 10
    // gives class 0 under both of them, while 9 gives 2. An undefined kind falls back to class 2,
    // the same as an undefined category under kind 2.
    const Case cases[] = {
        {1, 0, 0}, {1, 7, 0}, {3, 5, 0}, {5, 11, 0},          // permanent, liquid, prestress
        {2, 3, 1},                                            // storage: lang
        {2, 6, 3}, {2, 8, 3},                                 // roof, wind: kurz
        {2, 7, 3},                                            // snow below 1000 m: kurz
        {2, 10, 0},                                           // settlement: ständig
        {2, 1, 2}, {2, 2, 2}, {2, 4, 2}, {2, 5, 2}, {2, 9, 2}, {2, 11, 2}, {2, 0, 2}, {2, 12, 2},
        {4, 10, 0}, {4, 9, 2}, {4, 11, 2}, {4, 0, 2},         // restraint
        {6, 1, 4}, {7, 8, 4},                                 // accidental, earthquake: sehr kurz
        {0, 1, 2}, {8, 1, 2}, {-1, 1, 2},                     // undefined kinds
    };
    // Prints kind and category on failure, since the cases share one line.
    for (const Case& c : cases) EXPECT_EQ(Einw_Auto_KLED(c.kind, c.category), c.kled) << c.kind << "/" << c.category;
}

TEST(EinwModel, UpdateAutoKledReplacesTheConstructorDefaultsOnlyWhenAuto) {
    // Three starting points: g already has the class that its kind demands, s has to change, and w
    // would become "kurz" by kind 2 and category 8 if it were automatic.
    EINW_DATA* g = New_Einwirkung();  // kled 0
    EINW_DATA* s = New_Einwirkung();  // kled 2
    EINW_DATA* w = New_Einwirkung();  // kled 2, set by hand
    g->kind = 1;
    s->kind = 2;
    s->category = 7;
    w->kind = 2;
    w->category = 8;
    w->kled_auto = 0;
    Update_Auto_KLED();
    EXPECT_EQ(g->kled, EINW_KLED_STAENDIG);
    EXPECT_EQ(s->kled, EINW_KLED_KURZ);
    EXPECT_EQ(w->kled, EINW_KLED_MITTEL);  // not automatic: kept

    // The snow switch of the verification settings: above NN + 1000 m snow is "mittel".
    Nchw_Globals.snow_above_1000 = 1;
    // The switch has no effect until the classes are computed again, so the update is called after
    // each change of it.
    Update_Auto_KLED();
    EXPECT_EQ(s->kled, EINW_KLED_MITTEL);
    Nchw_Globals.snow_above_1000 = -1;  // counts as 0
    Update_Auto_KLED();
    EXPECT_EQ(s->kled, EINW_KLED_KURZ);
    // The switch belongs to the verification settings, so it is put back separately from freeing
    // the model.
    Nchw_Globals.snow_above_1000 = 0;
    Free_All_Einwirkungen();
}

// ---- folders and counts ----

TEST(EinwModel, CountsByFolderCode) {
    Einw_Model_Fixture m;
    // The code is the folder's kind, except for bridge folders, where it is built from the subtype
    // as well. A null folder gives 0, the same as a plain additive folder.
    EXPECT_EQ(Ordner_Code(m.f1), 0);
    EXPECT_EQ(Ordner_Code(m.f5), 1);
    EXPECT_EQ(Ordner_Code(m.f2), 108);
    EXPECT_EQ(Ordner_Code(m.f3), 108);  // split section-wise, classified by its subtype
    EXPECT_EQ(Ordner_Code(m.f4), 122);
    EXPECT_EQ(Ordner_Code(nullptr), 0);

    EXPECT_EQ(Count_Lastfaelle_of_Ordnerkind(108), 3);  // L2, L6 in F2 and L3 in F3
    EXPECT_EQ(Count_Lastfaelle_of_Ordnerkind(122), 1);
    // Counting goes by the folder a load case lies in. L1 and L7 have none and are left out,
    // although Ordner_Code gives 0 for a null folder too.
    EXPECT_EQ(Count_Lastfaelle_of_Ordnerkind(0), 1);    // L5; L1 and L7 lie in no folder
    EXPECT_EQ(Count_Lastfaelle_of_Ordnerkind(1), 1);
    EXPECT_EQ(Count_Lastfaelle_of_Ordnerkind(101), 0);
    // The same codes counted over folders: F2 and F3 share 108, so two folders hold the three load
    // cases counted above.
    EXPECT_EQ(Count_Ordner_of_Ordnerkind(108), 2);
    EXPECT_EQ(Count_Ordner_of_Ordnerkind(122), 1);
    EXPECT_EQ(Count_Ordner_of_Ordnerkind(0), 1);

    int a = 0, l = 0, i = 0;
    Get_Einw_Counts(&a, &l, &i);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(l, 8);
    EXPECT_EQ(i, 2);
    Free_All_Einwirkungen();
}

TEST(EinwModel, CollectTakesSubFoldersDepthFirstThenTheFolder) {
    Einw_Model_Fixture m;
    std::vector<EINW_LASTFALL*> list;
    Collect_Ordner_Lastfaelle(m.f1, list);
    // F2 (its sub-folder F4 first: L4, then L2, L6), F3 (L3), then F1's own L5.
    EXPECT_EQ(Numbers(list), (std::vector<int>{4, 2, 6, 3, 5}));
    // Emptied so that the second expectation shows the load cases of F4 alone.
    list.clear();
    Collect_Ordner_Lastfaelle(m.f4, list);
    EXPECT_EQ(Numbers(list), std::vector<int>{4});
    Free_All_Einwirkungen();
}

TEST(EinwModel, PropagateGivesTheFolderActionToEverythingBelow) {
    Einw_Model_Fixture m;
    // Only the top folder is given the action by hand; the call has to carry it through F2 to the
    // sub-folder F4 and on to the load cases.
    m.f1->action = m.a1;
    Propagate_Ordner_Einwirkung(m.f1);
    for (EINW_ORDNER* o : {m.f2, m.f3, m.f4}) EXPECT_EQ(o->action, m.a1) << o->name;
    for (int k : {2, 3, 4, 5, 6}) EXPECT_EQ(m.l[k]->action, m.a1) << k;
    // L7 lies in no folder, so it keeps having no action. F5 stands beside F1, not below it, and
    // is not reached either.
    EXPECT_EQ(m.l[7]->action, nullptr);
    EXPECT_EQ(m.f5->action, m.a1);
    Free_All_Einwirkungen();
}

TEST(EinwModel, DeleteSubtreeRemovesEverythingBelowAndKeepsTheFolder) {
    Einw_Model_Fixture m;
    // Points the current selection at L4 and its folder F4, two levels below F1, to show that the
    // deletion clears references to records it frees.
    Einw_Current.lastfall = m.l[4];
    Einw_Current.ordner = m.f4;
    char* note = Dbg_Strdup(__FILE__, __LINE__, "null", "Anmerkung");
    // From here the folder owns the text, and deleting F2 has to release it with the folder.
    m.f2->annotation = note;
    Delete_Ordner_Subtree(m.f1);
    // F2, F3 and F4 go. The starting folder F1 stays, and so does F5, which is outside the
    // subtree.
    EXPECT_EQ(Einw_Model.ordner.count, 2);
    EXPECT_EQ(Einw_Model.ordner.first, m.f1);
    EXPECT_EQ(Einw_Model.ordner.last, m.f5);
    // L2 to L6 lay in F1 or below it. L1 and L7 have no folder and L8 is not under F1.
    EXPECT_EQ(List_Numbers(), (std::vector<int>{1, 7, 8}));
    EXPECT_TRUE(Links_Consistent(Einw_Model.ordner));
    EXPECT_TRUE(Links_Consistent(Einw_Model.lastfaelle));
    EXPECT_EQ(Count_Lastfaelle_of_Ordnerkind(108), 0);
    // Nothing keeps pointing at a freed record.
    EXPECT_EQ(Einw_Current.lastfall, nullptr);
    EXPECT_EQ(Einw_Current.ordner, nullptr);
    Free_All_Einwirkungen();
}

TEST(EinwModel, BrokenFolderCycleDoesNotRecurseForever) {
    Einw_Model_Fixture m;
    m.f1->parent = m.f4;  // F1 -> F2 -> F4 -> F1
    std::vector<EINW_LASTFALL*> list;
    Collect_Ordner_Lastfaelle(m.f1, list);
    // The result equals that of the intact tree: each folder is entered once, and F1 met again
    // below F4 is passed over instead of being collected twice.
    EXPECT_EQ(Numbers(list), (std::vector<int>{4, 2, 6, 3, 5}));
    Propagate_Ordner_Einwirkung(m.f2);
    // The starting folder is spared even when the cycle leads back to it, so F2 remains, and F5
    // was never part of the cycle. That makes two.
    Delete_Ordner_Subtree(m.f2);  // F4 and, through the cycle, F1 and F3 go; F2 stays
    EXPECT_EQ(Einw_Model.ordner.count, 2);
    EXPECT_TRUE(Links_Consistent(Einw_Model.ordner));
    Free_All_Einwirkungen();
}

// ---- numbers, ids and lookups ----

TEST(EinwModel, LookupsByIdNumberAndPosition) {
    Einw_Model_Fixture m;
    // Give ids and numbers apart so that a mix-up shows.
    for (int k = 1; k <= 8; ++k) m.l[k]->id = 100 + k;
    m.l[3]->number = 30;

    // Positions count from 0, so index 1 is the second action, and index 2 is already past the
    // end.
    EXPECT_EQ(Get_Einwirkung_by_Index(1), m.a2);
    EXPECT_EQ(Get_Einwirkung_by_Index(2), nullptr);
    EXPECT_EQ(Get_Einwirkung_by_Index(-1), nullptr);
    EXPECT_EQ(Einw_Index_of_Id(EINW_LIST_LASTFALL, 103), 2);
    // 3 was the id before the change and is now nobody's, although L3 still lies at index 2.
    EXPECT_EQ(Einw_Index_of_Id(EINW_LIST_LASTFALL, 3), -1);
    EXPECT_EQ(Einw_Index_of_Id(EINW_LIST_IMPERF, m.i2->id), 1);
    EXPECT_EQ(Einw_Index_of_Id(3, 103), -1);
    // The eighth load case has index 7. An index past the end and an unknown list both give -1.
    EXPECT_EQ(Einw_Id_of_Index(EINW_LIST_LASTFALL, 7), 108);
    EXPECT_EQ(Einw_Id_of_Index(EINW_LIST_LASTFALL, 8), -1);
    EXPECT_EQ(Einw_Id_of_Index(EINW_LIST_IMPERF, 0), m.i1->id);
    EXPECT_EQ(Einw_Id_of_Index(0, 0), -1);
    // Conversions between number and id answer 0 when nothing matches, unlike the index functions
    // with -1. A caller must not test both kinds of result in the same way.
    EXPECT_EQ(Einw_Id_of_Nummer(EINW_LIST_LASTFALL, 30), 103);
    EXPECT_EQ(Einw_Id_of_Nummer(EINW_LIST_LASTFALL, 3), 0);
    EXPECT_EQ(Einw_Nummer_of_Id(EINW_LIST_LASTFALL, 103), 30);
    EXPECT_EQ(Einw_Nummer_of_Id(EINW_LIST_LASTFALL, 30), 0);
    EXPECT_EQ(Einw_Nummer_of_Id(EINW_LIST_IMPERF, m.i2->id), 2);
    EXPECT_EQ(Einw_Object_of_Id(EINW_LIST_LASTFALL, 105), m.l[5]);
    EXPECT_EQ(Einw_Object_of_Id(EINW_LIST_IMPERF, m.i1->id), m.i1);
    EXPECT_EQ(Einw_Object_of_Id(EINW_LIST_IMPERF, 105), nullptr);
    // One above the highest number in use, here 30, not one above the count of 8. Gaps in the
    // numbering are not filled.
    EXPECT_EQ(Next_Lastfall_Nummer(), 31);

    EXPECT_EQ(Get_Lastfall_Einwirkung_Id(102), m.a2->id);
    // 0 covers two situations, a load case without an action and an unknown id; the caller cannot
    // tell them apart from this result.
    EXPECT_EQ(Get_Lastfall_Einwirkung_Id(107), 0);  // no action
    EXPECT_EQ(Get_Lastfall_Einwirkung_Id(999), 0);

    int number = -1, kind = -1, category = -1;
    EXPECT_EQ(Get_Einwirkung_Info(m.a2->id, &number, &kind, &category), 1);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(kind, EINW_KIND_VERAENDERLICH);
    EXPECT_EQ(category, 4);
    // On failure the outputs keep their values, whereas Get_Lastfall_Info clears them. The return
    // value must be checked before they are used.
    number = kind = category = -5;
    EXPECT_EQ(Get_Einwirkung_Info(999, &number, &kind, &category), 0);
    EXPECT_EQ(number, -5);  // untouched
    EXPECT_EQ(kind, -5);

    char* note = Dbg_Strdup(__FILE__, __LINE__, "null", "Achse 2");
    m.l[2]->annotation = note;
    // Hands out the record's own pointer, not a copy. The text belongs to the load case and is
    // released with it, so a caller must neither free it nor keep it beyond that.
    EXPECT_EQ(Get_Lastfall_Anmerkung(102), note);
    EXPECT_EQ(Get_Lastfall_Anmerkung(101), nullptr);
    EXPECT_EQ(Get_Einwirkung_Anmerkung(m.a1->id), nullptr);
    EXPECT_EQ(Get_Imperf_Anmerkung(999), nullptr);
    EXPECT_EQ(Get_Lastfall_Hostdata(102), nullptr);
    Free_All_Einwirkungen();
}

TEST(EinwModel, IdsComeFromCountersAndAreNeverReused) {
    Einw_Model_Fixture m;
    EXPECT_EQ(m.l[8]->id, 8);
    EXPECT_EQ(m.i2->id, 2);
    // Removes the record with the highest id. Taking the highest remaining id plus one would give
    // 8 again, and a reference to the deleted load case would then hit a different one.
    Remove_Lastfall(m.l[8]);
    EXPECT_EQ(Next_Lastfall_Id(), 9);  // not 8 again
    EXPECT_EQ(Next_Einwirkung_Id(), 3);
    EXPECT_EQ(Next_Imperf_Id(), 3);
    Free_All_Einwirkungen();
    EXPECT_EQ(Next_Lastfall_Id(), 1);  // a new model starts again
}

TEST(EinwModel, FolderOrdinals) {
    Einw_Model_Fixture m;
    int n = 0;
    // Ordinals are given here in list order from 1, which makes F3 the third and F5 the fifth.
    for (EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) o->ordinal = ++n;
    EXPECT_EQ(Find_Ordner_by_Ordinal(3), m.f3);
    EXPECT_EQ(Find_Ordner_by_Ordinal(6), nullptr);
    EXPECT_EQ(Get_Ordner_Ordinal(m.f5), 5);
    // 0 means "no folder" in both directions, which is why a search for 0 must find nothing.
    EXPECT_EQ(Get_Ordner_Ordinal(nullptr), 0);
    m.f2->ordinal = 0;
    EXPECT_EQ(Find_Ordner_by_Ordinal(0), nullptr);  // never a folder, even one with ordinal 0
    Free_All_Einwirkungen();
}

// ---- texts ----

TEST(EinwModel, LoadCaseInfoInFolderWithoutFolderAndWithoutAction) {
    Einw_Model_Fixture m;
    struct Case {
        int k;
        int number, type, group, action_number;
        const char* name;
        const char* action_name;
        const char* action_text;
    };
    // Names come back at their full width of 24 characters, blanks included; trimming is done just
    // for the labels. For a load case in a bridge folder the folder decides the type: kind 2 gives
    // 3 and the split kind 999 gives 1000. L7 has no action, so its action number is 0 and fixed
    // texts replace name and description.
    const Case cases[] = {
        // in a bridge folder: folder kind + 1 and group 99
        {2, 2, 3, 99, 2, "Senkung Achse 2         ", "Verkehr                 ",
         "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN"_ct},
        {3, 3, 1000, 99, 2, "Senkung Achse 3         ", "Verkehr                 ",
         "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN"_ct},
        // no folder: its own type and group
        {1, 1, 1, 1, 1, "  Eigengewicht          ", "Eigengewicht            ", "ständige Lasten"_ct},
        {7, 7, 2, 3, 0, "frei                    ", "keine Zuordnung",
         "wird bei den Nachweisen nicht berücksichtigt"_ct},
    };
    for (const Case& c : cases) {
        int number = -1, type = -1, group = -1, action_number = -1;
        // The sizes a caller has to provide: 24 characters for a name and 57 for the description,
        // plus the terminator in each case.
        char name[25], action_name[25], action_text[58];
        Get_Lastfall_Info(m.l[c.k]->id, &number, name, &type, &group, &action_number, action_name, action_text);
        EXPECT_EQ(number, c.number) << c.k;
        EXPECT_EQ(type, c.type) << c.k;
        EXPECT_EQ(group, c.group) << c.k;
        EXPECT_EQ(action_number, c.action_number) << c.k;
        EXPECT_STREQ(name, c.name) << c.k;
        EXPECT_STREQ(action_name, c.action_name) << c.k;
        EXPECT_STREQ(action_text, c.action_text) << c.k;
    }
    Free_All_Einwirkungen();
}

TEST(EinwModel, LongestKindTextFitsTheCallersBuffer) {
    Einw_Model_Fixture m;
    m.a2->category = 2;  // "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen", 57 characters
    char action_text[58];
    // Filled with 'x' so that a missing terminator would show as a wrong length; the text and its
    // terminator use up the 58 bytes exactly.
    std::memset(action_text, 'x', sizeof action_text);
    // Outputs that are not wanted may be null; each is skipped on its own.
    Get_Lastfall_Info(m.l[5]->id, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, action_text);
    EXPECT_EQ(std::strlen(action_text), 57u);
    EXPECT_STREQ(action_text, "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen"_ct);
    Free_All_Einwirkungen();
}

TEST(EinwModel, LoadCaseTextAndSuperposition) {
    Einw_Model_Fixture m;
    struct Case {
        int k;
        const char* label;
        int kind, sub;
    };
    // Here the folder's kind is given as it is, so L2 gets 2 where Get_Lastfall_Info reports 3.
    // For the split folder of L3 the subtype is reported as 0. Without a folder the load case's
    // own type and group are used.
    const Case cases[] = {
        {1, "1: Eigengewicht", 1, 1},           // trimmed on both sides; no folder: type, group
        {2, "2: Senkung Achse 2", 2, 7},        // bridge folder: kind 2 and its subtype
        {3, "3: Senkung Achse 3", 999, 0},      // split folder: its kind, subtype not handed out
        {5, "5: Restflaeche", 0, 0},
        {7, "7: frei", 2, 3},
    };
    for (const Case& c : cases) {
        const char* text = nullptr;
        int number = -1, kind = -1, sub = -1;
        EXPECT_EQ(Get_Lastfall_Text(m.l[c.k]->id, &text, &number, &kind, &sub), 1);
        EXPECT_STREQ(text, c.label);
        // The text is the label buffer inside the record, so it lasts as long as the load case and
        // changes when its texts are formatted again.
        EXPECT_EQ(text, m.l[c.k]->label);
        EXPECT_EQ(number, c.k);
        EXPECT_EQ(kind, c.kind) << c.k;
        EXPECT_EQ(sub, c.sub) << c.k;
    }
    const char* text = nullptr;
    int number = -1, kind = -1, sub = -1;
    EXPECT_EQ(Get_Lastfall_Text(999, &text, &number, &kind, &sub), 0);
    // An unknown id still gives a printable text, so a caller that ignores the result 0 shows a
    // placeholder and not an invalid pointer.
    EXPECT_STREQ(text, " ??? ");
    EXPECT_EQ(number, 0);

    int type = -1;
    // The imperfection variant follows the same pattern, with the type in place of kind and
    // subtype, and clears the type on failure.
    EXPECT_EQ(Get_Imperf_Text(m.i2->id, &text, &number, &type), 1);
    EXPECT_STREQ(text, "2: Eigenform 1");
    EXPECT_EQ(type, 1);
    EXPECT_EQ(Get_Imperf_Text(999, &text, &number, &type), 0);
    EXPECT_STREQ(text, " ??? ");
    EXPECT_EQ(number, 0);
    EXPECT_EQ(type, 0);
    Free_All_Einwirkungen();
}

TEST(EinwModel, LabelsAreBoundedToTheirFields) {
    // The largest number and a full 24-character name need 37 characters for "%d: %s";
    // the label holds 30 and is cut, not overrun.
    Einw_Model_Fixture m;
    Einw_Model_Fixture::Set_Name(m.l[4]->name, EINW_NAME_LEN, "ABCDEFGHIJKLMNOPQRSTUVWX");
    // Written as a subtraction because 2147483648 does not fit an int literal. It is the longest
    // number an int can print, with 11 characters.
    m.l[4]->number = -2147483647 - 1;
    Format_Lastfall_Texts(m.l[4]);
    // The number, colon and blank take 13 of the 30 characters, which leaves room for 17 letters,
    // A to Q.
    EXPECT_STREQ(m.l[4]->label, "-2147483648: ABCDEFGHIJKLMNOPQ");
    EXPECT_STREQ(m.l[4]->number_text, "-214");  // "%3d" cut to its 4 characters

    m.l[5]->number = 7;
    Format_Lastfall_Texts(m.l[5]);
    // Shorter numbers are padded to three places, so they line up in a list.
    EXPECT_STREQ(m.l[5]->number_text, "  7");
    m.i1->number = 12345;
    Format_Imperf_Texts(m.i1);
    // Five digits lose the last one in the number field, while the wider label still shows the
    // number whole.
    EXPECT_STREQ(m.i1->number_text, "1234");
    EXPECT_STREQ(m.i1->label, "12345: Vorkruemmung");
    Free_All_Einwirkungen();
}

// ---- freeing ----

int g_tree_remove_calls = 0;
// Starts at -1, a value the hook is not expected to receive, so that 0 afterwards proves the
// argument was passed.
int g_tree_remove_redraw = -1;
void Record_Tree_Remove(int redraw) {
    ++g_tree_remove_calls;
    g_tree_remove_redraw = redraw;
}

TEST(EinwModel, FreeAllEmptiesTheModelAndKeepsViewAndGroups) {
    Einw_Model_Fixture m;
    // Owned data everywhere, so that the leak check sees a missed release.
    m.a1->annotation = Dbg_Strdup(__FILE__, __LINE__, "null", "Eigengewicht nach DIN EN 1991-1-1");
    m.f3->annotation = Dbg_Strdup(__FILE__, __LINE__, "null", "Ordner");
    m.l[6]->annotation = Dbg_Strdup(__FILE__, __LINE__, "null", "Lastfall");
    m.i1->annotation = Dbg_Strdup(__FILE__, __LINE__, "null", "Imperfektion");
    // The row table is a separate block owned by the imperfection. Freeing the model has to
    // release it along with the annotation.
    m.i1->rows = static_cast<EINW_IMPERF_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "null", 2, sizeof(EINW_IMPERF_ROW)));
    m.i1->row_count = 2;
    // Selects one record of each type; these pointers would dangle after the records are freed
    // unless they are cleared as well.
    Einw_Current = {m.a1, m.f1, m.l[2], m.i1};
    // The view standard and the group names are settings, not model data, and have to outlive the
    // freeing.
    Einw_View_Standard = 3;
    Set_Altgroup_Text(2, "Schnee");
    Set_Einw_Tree_Remove_Hook(Record_Tree_Remove);

    Free_All_Einwirkungen();

    EXPECT_EQ(g_tree_remove_calls, 1);
    // The tree is taken down once for the whole model and without a redraw.
    EXPECT_EQ(g_tree_remove_redraw, 0);
    EXPECT_EQ(Einw_Model.einwirkungen.first, nullptr);
    EXPECT_EQ(Einw_Model.ordner.last, nullptr);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 0);
    EXPECT_EQ(Einw_Model.imperfektionen.count, 0);
    // The id counters go back to 0, so the first record of the next model gets id 1.
    EXPECT_EQ(Einw_Model.einw_id, 0);
    EXPECT_EQ(Einw_Model.lastfall_id, 0);
    EXPECT_EQ(Einw_Model.imperf_id, 0);
    EXPECT_EQ(Einw_Current.einwirkung, nullptr);
    EXPECT_EQ(Einw_Current.ordner, nullptr);
    EXPECT_EQ(Einw_Current.lastfall, nullptr);
    EXPECT_EQ(Einw_Current.imperf, nullptr);
    EXPECT_EQ(Einw_View_Standard, 3);
    EXPECT_STREQ(Get_Altgroup_Text(2), "Schnee");
    EXPECT_EQ(Count_Lastfaelle_of_Ordnerkind(108), 0);
    // The hook is a global pointer. Left in place, it would run whenever a later test frees the
    // model.
    Set_Einw_Tree_Remove_Hook(nullptr);
}

// ---- sorting ----

TEST(EinwModel, SortsAscendingByNumberAndRelinksBothWays) {
    Einw_Model_Fixture m;
    // Indexed by the load case like m.l, so entry 0 is unused. L4 gets number 1 and L3 gets 8,
    // which makes them the two ends after sorting.
    const int numbers[] = {0, 5, 3, 8, 1, 7, 2, 6, 4};
    for (int k = 1; k <= 8; ++k) m.l[k]->number = numbers[k];
    Sort_Lastfaelle();
    EXPECT_EQ(List_Numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(Links_Consistent(Einw_Model.lastfaelle));
    EXPECT_EQ(Einw_Model.lastfaelle.first, m.l[4]);
    EXPECT_EQ(Einw_Model.lastfaelle.last, m.l[3]);

    // Swaps the two numbers, so the sort must exchange first and last in the shortest list that
    // has an order.
    m.a1->number = 2;
    m.a2->number = 1;
    Sort_Einwirkungen();
    EXPECT_EQ(Einw_Model.einwirkungen.first, m.a2);
    EXPECT_EQ(Einw_Model.einwirkungen.last, m.a1);
    EXPECT_TRUE(Links_Consistent(Einw_Model.einwirkungen));

    // Equal numbers keep their order.
    m.l[1]->number = 9;
    // After the first sort L2 with number 3 stands before L1 with number 5. Both now have 9, and a
    // stable sort leaves L2 in front; ordering ties by id would put L1 first.
    m.l[2]->number = 9;
    Sort_Lastfaelle();
    EXPECT_EQ(Einw_Model.lastfaelle.last->prev, m.l[2]);
    EXPECT_EQ(Einw_Model.lastfaelle.last, m.l[1]);
    Free_All_Einwirkungen();
    Sort_Lastfaelle();  // an empty list stays empty
    EXPECT_EQ(Einw_Model.lastfaelle.first, nullptr);
}

// ---- group names, names and the choice list ----

TEST(EinwModel, AlternativeGroupNames) {
    // Each of the ten entries carries a letter prefix of three characters even when no name is
    // set. The getter returns the part behind it, which is then empty.
    EXPECT_STREQ(Altgroup_Texts[0], "A: ");
    EXPECT_STREQ(Altgroup_Texts[9], "J: ");
    EXPECT_STREQ(Get_Altgroup_Text(9), "");
    EXPECT_EQ(Set_Altgroup_Text(1, "Wind aus West"), 1);
    EXPECT_STREQ(Altgroup_Texts[1], "B: Wind aus West");
    EXPECT_STREQ(Get_Altgroup_Text(1), "Wind aus West");
    // 41 characters at most behind the prefix.
    std::string longer(50, 'w');
    EXPECT_EQ(Set_Altgroup_Text(0, longer.c_str()), 1);
    // The text is cut silently and the setter still returns 1, so the result does not tell a
    // caller that characters were lost. The check of entry 1 shows that the cut keeps the write
    // inside its own field.
    EXPECT_EQ(std::string(Get_Altgroup_Text(0)), std::string(41, 'w'));
    EXPECT_STREQ(Altgroup_Texts[1], "B: Wind aus West");  // the neighbour is untouched
    // Valid indexes are 0 to 9. Outside them the setter changes nothing and returns 0, and the
    // getter gives an empty text rather than a null pointer.
    EXPECT_EQ(Set_Altgroup_Text(10, "x"), 0);
    EXPECT_EQ(Set_Altgroup_Text(-1, "x"), 0);
    EXPECT_STREQ(Get_Altgroup_Text(10), "");
    EXPECT_STREQ(Get_Altgroup_Text(-1), "");
}

TEST(EinwModel, QuoteToBackquote) {
    // An array and not a pointer to a literal, because the function replaces the characters in
    // place.
    char text[] = "Kran 'Nord' und 'Sued'";
    Quote_to_Backquote(text);
    EXPECT_STREQ(text, "Kran `Nord` und `Sued`");
    Quote_to_Backquote(nullptr);
}

TEST(EinwModel, ChoiceListOfActions) {
    Einw_Model_Fixture m;
    int count = 0;
    // The second argument asks for the extra entry "no assignment" behind the actions, so two
    // actions give a count of 3. It is set apart by its colour.
    const EINW_CHOICE* c = Build_Einwirkung_Choice_List(&count, 1);
    ASSERT_EQ(count, 3);
    EXPECT_STREQ(c[0].text, m.a1->name);
    EXPECT_EQ(c[0].rgb, 0x000000);
    EXPECT_STREQ(c[1].text, m.a2->name);
    EXPECT_STREQ(c[2].text, "(keine Zuordnung)");
    EXPECT_EQ(c[2].rgb, 0xC80000);
    c = Build_Einwirkung_Choice_List(&count, 0);
    EXPECT_EQ(count, 2);
    Free_All_Einwirkungen();
    // Without actions and without the extra entry the count is 0, so the returned list must not be
    // read.
    c = Build_Einwirkung_Choice_List(&count, 0);
    EXPECT_EQ(count, 0);
}

// The string lists of a host sheet: the element is emptied first, then holds one text
// per object (numbers "%3d" or labels "%d: %s"), "neu" in red only in the number list.
TEST(EinwModel, HostSheetStringLists) {
    Einw_Model_Fixture m;
    constexpr int kElement = 17;
    // An old entry that must be gone after the first fill; if the element were not emptied, ten
    // entries would be found instead of nine.
    Fill_Stringlist_of_PS(kElement, "alt", BLACK_CI);

    // The result counts the load cases, 8, and leaves out "neu", although the element then holds 9
    // entries. The third argument becomes the element's activity.
    EXPECT_EQ(Fill_Einw_Nummern_PS(EINW_LIST_LASTFALL, kElement, -1, 1), 8);
    // A reference to the recorded entries, so the later checks of e see the content after each
    // further fill.
    const auto& e = platform::Stringlist_Entries(kElement);
    ASSERT_EQ(e.size(), 9u);
    EXPECT_EQ(e[0].text, "  1");
    EXPECT_EQ(e[7].text, "  8");
    EXPECT_EQ(e[7].colour, BLACK_CI);
    EXPECT_EQ(e[8].text, "neu");
    EXPECT_EQ(e[8].colour, RED_CI);
    EXPECT_EQ(platform::Element_Activity(kElement), -1);
    // Filling also formats the number text held in the record, which is where the entry comes
    // from.
    EXPECT_STREQ(m.l[3]->number_text, "  3");

    // The last argument 0 leaves "neu" out, so entries and result agree.
    EXPECT_EQ(Fill_Einw_Nummern_PS(EINW_LIST_IMPERF, kElement, 1, 0), 2);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[1].text, "  2");
    EXPECT_EQ(platform::Element_Activity(kElement), 1);

    // Labels carry the trimmed name; no "neu".
    EXPECT_EQ(Fill_Einw_Texte_PS(EINW_LIST_LASTFALL, kElement, 0), 8);
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e[0].text, "1: Eigengewicht");
    EXPECT_EQ(e[7].text, "8: Estrich");
    EXPECT_EQ(platform::Element_Activity(kElement), 0);
    EXPECT_EQ(Fill_Einw_Texte_PS(EINW_LIST_IMPERF, kElement, 1), 2);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].text, "1: Vorkruemmung");
    EXPECT_EQ(e[1].text, "2: Eigenform 1");

    // Another list value: 0, and neither the entries nor the activity change.
    EXPECT_EQ(Fill_Einw_Nummern_PS(0, kElement, -1, 1), 0);
    EXPECT_EQ(Fill_Einw_Texte_PS(3, kElement, -1), 0);
    EXPECT_EQ(e.size(), 2u);
    EXPECT_EQ(platform::Element_Activity(kElement), 1);

    // An empty model leaves only "neu".
    Free_All_Einwirkungen();
    // The result 0 does not mean an empty element: "neu" is still offered, so a first load case
    // can be created from the sheet.
    EXPECT_EQ(Fill_Einw_Nummern_PS(EINW_LIST_LASTFALL, kElement, 1, 1), 0);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].text, "neu");
}

} // namespace
