// The load selection tables built from small action models.
#include <gtest/gtest.h>

#include <string>

#include "einw_config.h"
#include "einw_model_fixture.h"
#include "platform_record.h"
#include "screen_text.h"
#include "sel_fresh.h"

namespace {

using F = Einw_Model_Fixture;

class Lastauswahl_Test : public SelFresh {};

// A model with folder groups:
//   A1 "Eigengewicht" (kind 1, category 11)  A2 "Verkehr" (kind 2, category 1)
//   F1 "Spuren"  alternative (A2)            -> own group 11
//     F2 "Lasten"  additive, in F1            -> belongs to group 11, own group none
//   F3 "Bremsen" bridge type 9 = code 110 (alternative, A2) -> own group 12
//   F4 "ohne"    additive, without action     -> not entered (its running number is 4)
//   L1 A1, no folder; L2 in F1; L3 in F2; L4 in F3; L5 A2 group C (3) without folder;
//   L6 without action; L7 in F4 (action A2)
struct Gruppen_Modell {
    EINW_DATA* a1 = F::Action("Eigengewicht", EINW_KIND_STAENDIG, 11);
    EINW_DATA* a2 = F::Action("Verkehr", EINW_KIND_VERAENDERLICH, 1);
    EINW_ORDNER* f1 = F::Folder("Spuren", a2, nullptr, EINW_ORDNER_ALTERNATIV, 0);
    EINW_ORDNER* f2 = F::Folder("Lasten", a2, f1, EINW_ORDNER_ADDITIV, 0);
    EINW_ORDNER* f3 = F::Folder("Bremsen", a2, nullptr, EINW_ORDNER_BRUECKE, 9);
    EINW_ORDNER* f4 = F::Folder("ohne", nullptr, nullptr, EINW_ORDNER_ADDITIV, 0);
    EINW_LASTFALL* l1 = F::Case("Eigengewicht", a1, nullptr);
    EINW_LASTFALL* l2 = F::Case("Spur 1", a2, f1);
    EINW_LASTFALL* l3 = F::Case("Spur 1 Last", a2, f2);
    EINW_LASTFALL* l4 = F::Case("Bremsen", a2, f3);
    EINW_LASTFALL* l5 = F::Case("Gruppe C", a2, nullptr);
    EINW_LASTFALL* l6 = F::Case("frei", nullptr, nullptr);
    EINW_LASTFALL* l7 = F::Case("im Ordner ohne", a2, f4);
    Gruppen_Modell() {
        l5->type = 2;
        l5->group = 3;
    }
};

TEST_F(Lastauswahl_Test, EmptyModelGivesEmptyTables) {
    Build_Lastauswahl_Tables(0);
    EXPECT_EQ(Lastauswahl.einw.capacity, 0);
    EXPECT_EQ(Lastauswahl.einw.entries, nullptr);
    EXPECT_EQ(Lastauswahl.ordner.count, 0);
    EXPECT_EQ(Lastauswahl.lastfall.count, 0);
    EXPECT_EQ(Lastauswahl.imperf.count, 0);
    EXPECT_EQ(Lastauswahl.max_alt_group, 10);
}

TEST_F(Lastauswahl_Test, WithoutActionsNoFolderAndNoLoadCaseIsEntered) {
    F::Folder("Ordner", nullptr, nullptr, EINW_ORDNER_ALTERNATIV, 0);
    F::Case("frei", nullptr, nullptr);
    Build_Lastauswahl_Tables(0);
    EXPECT_EQ(Lastauswahl.ordner.capacity, 1);
    EXPECT_EQ(Lastauswahl.ordner.count, 0);
    EXPECT_EQ(Lastauswahl.lastfall.count, 0);
}

// Kinds 0..5 are their own codes, 6 (special load) 99, anything above 6 (earthquake)
// 100; the code counter counts the codes above 1.
TEST_F(Lastauswahl_Test, ActionCodesAndFields) {
    const struct {
        int kind, code;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 99}, {7, 100}, {8, 100}};
    for (const auto& c : cases) {
        EINW_DATA* e = F::Action("E", c.kind, 8);
        e->fatigue = c.kind % 2;
        e->kled = 3;
        e->kled_auto = 0;
    }
    Build_Lastauswahl_Tables(0);
    ASSERT_EQ(Lastauswahl.einw.count, 9);
    for (int i = 0; i < 9; ++i) {
        const SEL_EINW& s = Lastauswahl.einw.entries[i];
        EXPECT_EQ(s.index, i);
        EXPECT_EQ(s.number, i + 1);
        EXPECT_EQ(s.code, cases[i].code) << "kind " << cases[i].kind;
        EXPECT_EQ(s.category_index, 7);
        EXPECT_EQ(s.fatigue, cases[i].kind % 2);
        EXPECT_EQ(s.kled, 3);
        EXPECT_EQ(s.kled_auto, 0);
        EXPECT_EQ(s.selected, 0);
        EXPECT_EQ(std::string(s.text), std::to_string(i + 1) + ": E");
    }
    EXPECT_EQ(Lastauswahl.einw_code_count, 7);  // kinds 2 .. 8
    EXPECT_EQ(Find_Einw_SelEntry(7), &Lastauswahl.einw.entries[6]);
    EXPECT_EQ(Find_Einw_SelEntry(10), nullptr);
}

// "%d: %s" of the number and the trimmed name, at most 30 characters; imperfections with
// their number negated; widths at 7 pixels a character in the list font.
TEST_F(Lastauswahl_Test, TextsAndWidths) {
    EINW_DATA* a = F::Action("  Eigengewicht", EINW_KIND_STAENDIG, 1);
    a->number = 12345;
    EINW_LASTFALL* l = F::Case("abcdefghijklmnopqrstuvwx", a, nullptr);  // 24 characters
    l->number = 123456;
    EINW_ORDNER* o = F::Folder("Ordner mit einunddreissig Zeich", a, nullptr, EINW_ORDNER_ADDITIV, 0);
    (void)o;
    EINW_IMPERF* i = F::Imperf("Vorkruemmung");
    i->number = 4;
    Build_Lastauswahl_Tables(0);
    EXPECT_STREQ(Lastauswahl.einw.entries[0].text, "12345: Eigengewicht");
    // "123456: " (8) + 24 = 32 characters, cut to 30.
    EXPECT_STREQ(Lastauswahl.lastfall.entries[0].text, "123456: abcdefghijklmnopqrstuv");
    EXPECT_STREQ(Lastauswahl.ordner.entries[0].name, "Ordner mit einunddreissig Zeich");
    EXPECT_STREQ(Lastauswahl.imperf.entries[0].text, "-4: Vorkruemmung");
    EXPECT_EQ(Lastauswahl.imperf.entries[0].number, 4);
    EXPECT_EQ(Find_Imperf_SelEntry(4), &Lastauswahl.imperf.entries[0]);
    EXPECT_EQ(Lastauswahl.einw_width, 19 * TEXT_FIXED_CHAR_WIDTH);
    EXPECT_EQ(Lastauswahl.ordner_width, 31 * TEXT_FIXED_CHAR_WIDTH);
    EXPECT_EQ(Lastauswahl.lastfall_width, 30 * TEXT_FIXED_CHAR_WIDTH);
}

// The widths are measured in the list font, whatever font is current, and the current
// font is left as it was.
TEST_F(Lastauswahl_Test, WidthsAreMeasuredInTheListFont) {
    std::vector<int> fonts;
    platform::Set_Text_Measurer([&fonts](const char*, int n, int font) {
        fonts.push_back(font);
        return font == SEL_LIST_FONT ? 3 * n : 100;
    });
    F::Imperf("I");  // "-1: I" (5 characters) is narrower than the heading
    Pop_RFont(4098);
    Build_Lastauswahl_Tables(0);
    const int width = Lastauswahl.lastfall_width;
    EXPECT_EQ(Current_RFont(), 4098);
    Push_RFont();
    platform::Set_Text_Measurer(nullptr);
    ASSERT_FALSE(fonts.empty());
    for (int font : fonts) EXPECT_EQ(font, SEL_LIST_FONT);
    // The heading "Imperfektionen" (14 characters) raises the shared width.
    EXPECT_EQ(width, 14 * 3);
}

// Building the tables measures no text: they are built anew at every opening, saving and
// check of the managers, and measuring 10,000 load-case texts in the list font took more
// than half of j7-nachweise's work to open and save a file. A width is measured when it
// is read, each entry once, and a new build is measured anew.
TEST_F(Lastauswahl_Test, TextsAreMeasuredWhenAWidthIsReadAndEachOnce) {
    std::vector<std::string> measured;
    platform::Set_Text_Measurer([&measured](const char* text, int n, int) {
        measured.emplace_back(text, static_cast<size_t>(n));
        return 3 * n;
    });
    EINW_DATA* a = F::Action("Verkehr", EINW_KIND_VERAENDERLICH, 2);
    EINW_ORDNER* o = F::Folder("Spuren", a, nullptr, EINW_ORDNER_ALTERNATIV, 0);
    constexpr int kCases = 40;
    for (int i = 0; i < kCases; ++i) F::Case(i == 7 ? "breitere Laststellung" : "Spur", a, i % 2 ? o : nullptr);
    F::Imperf("Schiefstellung");
    for (int build = 0; build < 3; ++build) Build_Lastauswahl_Tables(0);
    EXPECT_EQ(measured, std::vector<std::string>{});

    // "8: breitere Laststellung" (24 characters) is the widest of the load cases and
    // imperfections; "1: Verkehr" (10) the only action, "Spuren" (6) the only folder.
    EXPECT_EQ(static_cast<int>(Lastauswahl.lastfall_width), 24 * 3);
    EXPECT_EQ(measured.size(), kCases + 2u);  // the load cases, the imperfection, its heading
    EXPECT_EQ(static_cast<int>(Lastauswahl.einw_width), 10 * 3);
    EXPECT_EQ(static_cast<int>(Lastauswahl.ordner_width), 6 * 3);
    const size_t all = kCases + 4u;  // and the action and the folder
    EXPECT_EQ(measured.size(), all);
    // Read again: nothing is measured again.
    EXPECT_EQ(static_cast<int>(Lastauswahl.lastfall_width), 24 * 3);
    EXPECT_EQ(measured.size(), all);
    // Built anew: measured anew when read.
    Build_Lastauswahl_Tables(0);
    EXPECT_EQ(measured.size(), all);
    EXPECT_EQ(static_cast<int>(Lastauswahl.lastfall_width), 24 * 3);
    EXPECT_EQ(measured.size(), all + kCases + 2u);
    platform::Set_Text_Measurer(nullptr);
}

TEST_F(Lastauswahl_Test, FoldersRunningNumbersParentsAndGroups) {
    Gruppen_Modell m;
    Build_Lastauswahl_Tables(0);
    // Running numbers are written into the folder records.
    EXPECT_EQ(m.f1->ordinal, 1);
    EXPECT_EQ(m.f2->ordinal, 2);
    EXPECT_EQ(m.f3->ordinal, 3);
    EXPECT_EQ(m.f4->ordinal, 4);
    ASSERT_EQ(Lastauswahl.ordner.count, 3);  // F4 has no action
    const SEL_ORDNER* o = Lastauswahl.ordner.entries;
    const struct {
        const char* name;
        int code, index, group, parent_group, parent;
    } expected[] = {
        {"Spuren", 1, 0, 0, 0, -1},
        {"Lasten", 0, 1, 11, 11, 0},  // a sub-folder of F1 belongs to F1's group
        {"Bremsen", 110, 2, 0, 0, -1},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(o[i].name, expected[i].name);
        EXPECT_EQ(o[i].code, expected[i].code) << i;
        EXPECT_EQ(o[i].index, expected[i].index) << i;
        EXPECT_EQ(o[i].group, expected[i].group) << i;
        EXPECT_EQ(o[i].parent_group, expected[i].parent_group) << i;
        EXPECT_EQ(o[i].parent, expected[i].parent < 0 ? nullptr : &o[expected[i].parent]) << i;
        EXPECT_EQ(o[i].action, &Lastauswahl.einw.entries[1]) << i;
    }
    EXPECT_EQ(Lastauswahl.max_alt_group, 12);
}

TEST_F(Lastauswahl_Test, LoadCasesWithFoldersAndAlternativeGroups) {
    Gruppen_Modell m;
    Build_Lastauswahl_Tables(0);
    const SEL_ORDNER* o = Lastauswahl.ordner.entries;
    const struct {
        int number;
        const SEL_ORDNER* folder;
        int alt_group;
    } expected[] = {
        {1, nullptr, 0}, {2, &o[0], 11}, {3, &o[1], 0}, {4, &o[2], 12}, {5, nullptr, 3},
        // L6 has no action; L7's folder has no entry
        {7, nullptr, 0},
    };
    ASSERT_EQ(Lastauswahl.lastfall.count, 6);
    EXPECT_EQ(Lastauswahl.lastfall.capacity, 7);
    for (int i = 0; i < 6; ++i) {
        const SEL_LASTFALL& l = Lastauswahl.lastfall.entries[i];
        EXPECT_EQ(l.number, expected[i].number);
        EXPECT_EQ(l.folder, expected[i].folder) << l.number;
        EXPECT_EQ(l.alt_group, expected[i].alt_group) << l.number;
        EXPECT_EQ(l.selected, 0);
        EXPECT_EQ(l.unfavourable, 1);
        EXPECT_EQ(l.action, &Lastauswahl.einw.entries[l.number == 1 ? 0 : 1]);
    }
    EXPECT_EQ(Find_Lastfall_SelEntry(6), nullptr);
}

// Own groups A..J of load cases outside folders are 1..10.
TEST_F(Lastauswahl_Test, OwnGroupsOneToTen) {
    EINW_DATA* a = F::Action("V", EINW_KIND_VERAENDERLICH, 1);
    for (int g = 1; g <= 10; ++g) {
        EINW_LASTFALL* l = F::Case("L", a, nullptr);
        l->type = 2;
        l->group = g;
    }
    EINW_LASTFALL* additive = F::Case("L", a, nullptr);
    additive->group = 4;  // type 1: no group
    Build_Lastauswahl_Tables(0);
    for (int g = 1; g <= 10; ++g) EXPECT_EQ(Lastauswahl.lastfall.entries[g - 1].alt_group, g);
    EXPECT_EQ(Lastauswahl.lastfall.entries[10].alt_group, 0);
    EXPECT_EQ(Lastauswahl.max_alt_group, 10);
}

int Odd_Ids(int id) { return id % 2; }

TEST_F(Lastauswahl_Test, HostFlagFilter) {
    EINW_DATA* a = F::Action("V", EINW_KIND_VERAENDERLICH, 1);
    for (int i = 0; i < 4; ++i) F::Case("L", a, nullptr);  // ids 1..4
    Set_Lastfall_Check_Callback(Odd_Ids);
    Build_Lastauswahl_Tables(1);
    ASSERT_EQ(Lastauswahl.lastfall.count, 2);
    EXPECT_EQ(Lastauswahl.lastfall.entries[0].number, 1);
    EXPECT_EQ(Lastauswahl.lastfall.entries[1].number, 3);
    EXPECT_EQ(Einw_Model.lastfaelle.first->next->picture_count, 0);
    Build_Lastauswahl_Tables(0);
    EXPECT_EQ(Lastauswahl.lastfall.count, 4);
}

// A rebuild keeps no marks.
TEST_F(Lastauswahl_Test, RebuildClearsMarks) {
    EINW_DATA* a = F::Action("V", EINW_KIND_STAENDIG, 1);
    F::Case("L", a, nullptr);
    Build_Lastauswahl_Tables(0);
    Lastauswahl.einw.entries[0].selected = 1;
    Lastauswahl.lastfall.entries[0].selected = 1;
    Lastauswahl.lastfall.entries[0].unfavourable = 0;
    Build_Lastauswahl_Tables(0);
    EXPECT_EQ(Lastauswahl.einw.entries[0].selected, 0);
    EXPECT_EQ(Lastauswahl.lastfall.entries[0].selected, 0);
    EXPECT_EQ(Lastauswahl.lastfall.entries[0].unfavourable, 1);
}

// The adders refuse what does not fit: a full table, an action position outside the
// action table.
TEST_F(Lastauswahl_Test, AddersRefuseFullTablesAndUnknownActions) {
    Init_Sel_Einw(1);
    Add_Sel_Einw(1, nullptr, 2, 0, 0, 0, 0);
    Add_Sel_Einw(2, nullptr, 2, 0, 0, 0, 0);
    EXPECT_EQ(Lastauswahl.einw.count, 1);
    Init_Sel_Ordner(2);
    Add_Sel_Ordner(nullptr, 1, -1, 0, 0);
    Add_Sel_Ordner(nullptr, -1, -1, 0, 0);
    EXPECT_EQ(Lastauswahl.ordner.count, 0);
    Init_Sel_Lastfall(2);
    Add_Sel_Lastfall(1, nullptr, 1, 0);
    Add_Sel_Lastfall(1, nullptr, 0, -5);  // folder 5 has no entry
    ASSERT_EQ(Lastauswahl.lastfall.count, 1);
    EXPECT_EQ(Lastauswahl.lastfall.entries[0].folder, nullptr);
    EXPECT_EQ(Lastauswahl.lastfall.entries[0].alt_group, 0);
    Init_Sel_Imperf(0);
    Add_Sel_Imperf(1, nullptr);
    EXPECT_EQ(Lastauswahl.imperf.count, 0);
}

// A folder whose parent index names itself gets no parent.
TEST_F(Lastauswahl_Test, AFolderIsNeverItsOwnParent) {
    Init_Sel_Einw(1);
    Add_Sel_Einw(1, nullptr, 2, 0, 0, 0, 0);
    Init_Sel_Ordner(1);
    Add_Sel_Ordner(nullptr, 0, 0, 1, 0);
    Link_Sel_Tables();
    EXPECT_EQ(Lastauswahl.ordner.entries[0].parent, nullptr);
    EXPECT_EQ(Lastauswahl.ordner.entries[0].group, 0);
    EXPECT_EQ(Lastauswahl.max_alt_group, 11);
}

// Entries made by the adders may share a running index: a load case finds the first
// folder entry of its index, a folder the first other entry of its parent's index.
TEST_F(Lastauswahl_Test, SharedIndicesFindTheFirstMatchingEntry) {
    Init_Sel_Einw(1);
    Add_Sel_Einw(1, nullptr, 2, 0, 0, 0, 0);
    Init_Sel_Ordner(4);
    Add_Sel_Ordner(nullptr, 0, 3, 0, 3);   // index 3, parent index 3: not itself, the next 3
    Add_Sel_Ordner(nullptr, 0, -1, 1, 7);
    Add_Sel_Ordner(nullptr, 0, 7, 0, 3);   // the second of index 3
    Add_Sel_Ordner(nullptr, 0, 3, 0, 5);   // parent index 3: the first of them
    Init_Sel_Lastfall(2);
    Add_Sel_Lastfall(1, nullptr, 0, -4);   // index 3
    Add_Sel_Lastfall(2, nullptr, 0, -8);   // index 7
    Link_Sel_Tables();
    const SEL_ORDNER* o = Lastauswahl.ordner.entries;
    EXPECT_EQ(o[0].parent, &o[2]);
    EXPECT_EQ(o[1].parent, nullptr);
    EXPECT_EQ(o[2].parent, &o[1]);
    EXPECT_EQ(o[3].parent, &o[0]);
    EXPECT_EQ(Lastauswahl.lastfall.entries[0].folder, &o[0]);
    EXPECT_EQ(Lastauswahl.lastfall.entries[1].folder, &o[1]);
    // The alternative folder (index 7) forms group 11, its load case and sub-folder are in it.
    EXPECT_EQ(Lastauswahl.lastfall.entries[1].alt_group, 11);
    EXPECT_EQ(o[2].group, 11);
}

// More imperfections than anything else: all are entered.
TEST_F(Lastauswahl_Test, EveryImperfectionIsEntered) {
    for (int i = 0; i < 40; ++i) F::Imperf("I");
    Build_Lastauswahl_Tables(0);
    EXPECT_EQ(Lastauswahl.imperf.count, 40);
    EXPECT_STREQ(Lastauswahl.imperf.entries[39].text, "-40: I");
}

} // namespace
