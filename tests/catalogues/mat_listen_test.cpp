// Selection lists: widths, counts and entries of every list in both annex states,
// colours, offered grades, board-material lists and the catalogue list buffers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alguete.h"
#include "mat_listen.h"
#include "nad_zustand.h"
#include "screen_text.h"
#include "vm_typ.h"

namespace {

// Expected width, count and end entries of one list. breite is not the length of the longest text:
// type 3 reports 10, while "GL24h (BS11)" has 12 characters.
struct ListenFall {
    int typ;
    int breite;
    int anzahl;
    const char* erster;
    const char* letzter;
};

// Lists that are the same with and without the annex. Type 1 is missing because its length depends
// on the annex; Pruefe_Listen checks it separately. In the entry for type 19 the literal is split
// so that 27 does not become part of the hex escape.
const ListenFall kListen[] = {
    {0, 7, 12, "C14", "C50"},
    {2, 10, 14, "GL20h", "GL32c"},
    {3, 10, 8, "GL24h (BS11)", "GL36c (BS18)"},
    {4, 6, 3, "OSB 2", "OSB 4"},
    {5, 6, 3, "GKB", "GKBi"},
    {6, 6, 6, "F20/10", "F60/10"},
    {7, 7, 4, "Typ P4", "Typ P7"},
    {8, 7, 2, "Hart", "Mittelhart"},
    {9, 5, 5, "10 mm", "25 mm"},
    {10, 7, 1, "21-75 mm", "21-75 mm"},
    {11, 7, 2, "21-24 mm", "27-69 mm"},
    {12, 9, 2, "S235 (St37)", "S355 (St52)"},
    {14, 4, 1, "-----", "-----"},
    {15, 4, 1, "-----", "-----"},
    {16, 15, 28, "3004 H14", "6082 T651"},
    {17, 8, 2, "GL75 flachkant", "GL75 hochkant"},
    {18, 11, 3, "S 40 mm", "Q 40 mm"},
    {19, 7, 3, "R", "X t\xF2" "27"},
    {-1, 14, 4, "Nadelholz", "Brettschicht DIN"},
    {-2, 2, 3, " 1", " 3"},
    {-3, 14, 9, "Nadelholz", "Faserplatte"},
    {-4, 14, 4, "Platte parallel", "Scheibe senkrecht"},
    {-5, 14, 4, "Nadelholz", "Brettschicht DIN"},
    {-11, 7, 1, "R", "R"},
    {-12, 16, 2, "SW LVL,HB 45/160", "SW LVL,HB 45/200"},
    {-13, 17, 5, "SJ LVL,HB 45/200", "SJ LVL,HB 45/160"},
};

// Runs the whole table in one annex state. An ASSERT that fails here leaves this helper, so the
// remaining lists are then not checked.
void Pruefe_Listen(bool mit_nad) {
    NadZustand nad(mit_nad);
    for (const ListenFall& f : kListen) {
        SCOPED_TRACE(f.typ);
        // -1 is no valid width or count, so an output that was not written is noticed.
        int breite = -1, anzahl = -1;
        const PS_LIST_ITEM* l = Mat_Guete_Liste(f.typ, &breite, &anzahl, 42);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(breite, f.breite);
        ASSERT_EQ(anzahl, f.anzahl);
        EXPECT_STREQ(l[0].text, f.erster);
        EXPECT_STREQ(l[anzahl - 1].text, f.letzter);
    }
    int breite = -1, anzahl = -1;
    const PS_LIST_ITEM* l = Mat_Guete_Liste(1, &breite, &anzahl, 42);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(breite, 3);
    // With the annex the hardwood list starts two grades earlier, at D18 instead of D30; both end
    // at D70.
    ASSERT_EQ(anzahl, mit_nad ? 8 : 6);
    EXPECT_STREQ(l[0].text, mit_nad ? "D18" : "D30");
    EXPECT_STREQ(l[anzahl - 1].text, "D70");
}

} // namespace

TEST(MatGueteListe, EveryListWithAnnex) { Pruefe_Listen(true); }

TEST(MatGueteListe, EveryListWithoutAnnex) { Pruefe_Listen(false); }

TEST(MatGueteListe, HardwoodListSwitchesAtOnce) {
    // The inner block ends the annex state when nad is destroyed. The next call must already
    // return the shorter list, without any initialisation in between.
    int anzahl = 0;
    {
        NadZustand nad(true);
        Mat_Guete_Liste(1, nullptr, &anzahl, 0);
        EXPECT_EQ(anzahl, 8);
    }
    Mat_Guete_Liste(1, nullptr, &anzahl, 0);
    EXPECT_EQ(anzahl, 6);
}

TEST(MatGueteListe, EntriesTakeTheColourAndBrettschichtEcIsGreyInTheFifthList) {
    int anzahl = 0;
    const PS_LIST_ITEM* l = Mat_Guete_Liste(-5, nullptr, &anzahl, 7);
    ASSERT_EQ(anzahl, 4);
    EXPECT_STREQ(l[2].text, "Brettschicht EC");
    EXPECT_EQ(l[0].colour, 7);
    EXPECT_EQ(l[1].colour, 7);
    // The third entry keeps its grey whatever colour is passed in; the other three take the 7.
    EXPECT_EQ(l[2].colour, Nearest_RGB_Color(190, 190, 190));
    EXPECT_EQ(l[3].colour, 7);
    // One call paints every list of the function.
    const PS_LIST_ITEM* osb = Mat_Guete_Liste(4, nullptr, nullptr, 7);
    // Asks for another list, yet changes the colours seen through osb. Returned pointers refer to
    // shared lists, so a caller that needs its colour later must copy it or ask again.
    Mat_Guete_Liste(0, nullptr, nullptr, 9);
    EXPECT_EQ(osb[1].colour, 9);
    // The same position in list -1 takes the passed colour; the grey belongs to list -5.
    EXPECT_EQ(Mat_Guete_Liste(-1, nullptr, nullptr, 9)[2].colour, 9);
}

TEST(MatGueteListe, TypeNamesOfTheTypeLists) {
    int anzahl = 0;
    const PS_LIST_ITEM* l = Mat_Guete_Liste(-3, nullptr, &anzahl, 0);
    const char* namen[] = {"Nadelholz", "Laubholz",   "Brettschicht EC", "Brettschicht DIN", "OSB",
                           "Gipskarton", "Sperrholz", "Spanplatte",      "Faserplatte"};
    ASSERT_EQ(anzahl, 9);
    for (int i = 0; i < 9; ++i) EXPECT_STREQ(l[i].text, namen[i]);
    l = Mat_Guete_Liste(-4, nullptr, &anzahl, 0);
    EXPECT_STREQ(l[1].text, "Platte senkrecht");
    EXPECT_STREQ(l[2].text, "Scheibe parallel");
    EXPECT_STREQ(Mat_Guete_Liste(-2, nullptr, nullptr, 0)[1].text, " 2");
}

TEST(MatGueteListe, TypesWithoutList) {
    int breite = -1, anzahl = -1;
    // -999 has no list but still writes a width of 4 and a count of 1, so a caller must test the
    // pointer and not the count.
    EXPECT_EQ(Mat_Guete_Liste(-999, &breite, &anzahl, 0), nullptr);
    EXPECT_EQ(breite, 4);
    EXPECT_EQ(anzahl, 1);
    // For these types the outputs stay untouched, hence the reset to -1 in each round.
    for (int typ : {13, -10, -6, 20}) {
        breite = -1;
        anzahl = -1;
        EXPECT_EQ(Mat_Guete_Liste(typ, &breite, &anzahl, 0), nullptr) << typ;
        EXPECT_EQ(breite, -1);
        EXPECT_EQ(anzahl, -1);
    }
}

TEST(MatGueteListe, AluminiumListOffersTheSheetGradesWithKnownStrengths) {
    int anzahl = 0;
    const PS_LIST_ITEM* l = Mat_Guete_Liste(16, nullptr, &anzahl, 0);
    // The expected list is built from the catalogue itself: the sheet codes with both strengths
    // above zero, in code order. A grade added there with both values is expected in the list
    // without a change here.
    std::vector<int> erwartet;
    for (int code = 0; code < AL_GUETE_BLECH_ANZAHL; ++code) {
        if (AlGuete_Fo(code) > 0 && AlGuete_Fu(code) > 0) erwartet.push_back(code);
    }
    ASSERT_EQ(anzahl, static_cast<int>(erwartet.size()));
    for (int i = 0; i < anzahl; ++i) {
        EXPECT_STREQ(l[i].text, AlGuete_Name(erwartet[static_cast<size_t>(i)]));
        // List position and grade code are different numbers once a grade is skipped, so both
        // directions of the conversion are checked against each other.
        EXPECT_EQ(Mat_Guete_Liste_Guete(16, i), erwartet[static_cast<size_t>(i)]);
        EXPECT_EQ(Mat_Guete_Liste_Position(16, erwartet[static_cast<size_t>(i)]), i);
    }
    // 5005 H14 (15) has no known f_o: not offered; 5049 O/H111 follows 5005 H22/H32.
    EXPECT_EQ(Mat_Guete_Liste_Position(16, 15), -1);
    EXPECT_EQ(Mat_Guete_Liste_Guete(16, 15), 21);
    EXPECT_EQ(Mat_Guete_Liste_Position(16, 96), -1); // a forging, not a sheet grade
}

TEST(MatGueteListe, PositionAndGradeOfOtherLists) {
    EXPECT_EQ(Mat_Guete_Liste_Guete(0, 5), 5);
    // The two steels have the codes 5 and 7, not their positions 0 and 1.
    EXPECT_EQ(Mat_Guete_Liste_Guete(12, 0), 5);
    EXPECT_EQ(Mat_Guete_Liste_Guete(12, 1), 7);
    EXPECT_EQ(Mat_Guete_Liste_Position(12, 7), 1);
    EXPECT_EQ(Mat_Guete_Liste_Guete(-13, 2), 15);
    EXPECT_EQ(Mat_Guete_Liste_Position(-13, 20), 4);
    EXPECT_EQ(Mat_Guete_Liste_Position(-13, 1), -1);
    // The softwood list has 12 entries, so 12 is the first position past its end. Positions,
    // grades and types that do not exist give -1.
    EXPECT_EQ(Mat_Guete_Liste_Guete(0, 12), -1);
    EXPECT_EQ(Mat_Guete_Liste_Guete(13, 0), -1);
    EXPECT_EQ(Mat_Guete_Liste_Position(-999, 0), -1);
}

TEST(MatPlattenListe, SevenBoardMaterials) {
    int breite = 0, anzahl = 0;
    PS_CODE_ITEM* l = Mat_Platten_Liste(&breite, &anzahl, 5);
    EXPECT_EQ(breite, 11);
    ASSERT_EQ(anzahl, 7);
    const char* texte[] = {"OSB", "Gipskarton", "Sperrholz", "Spanplatte", "Faserplatte", "Fermacell", "Steico LVL"};
    // The codes are material types. They run on from 4 to 9, but Steico LVL is 19, so a code
    // cannot be worked out from the position.
    const int codes[] = {4, 5, 6, 7, 8, 9, 19};
    for (int i = 0; i < 7; ++i) {
        EXPECT_STREQ(l[i].text, texte[i]);
        EXPECT_EQ(l[i].code, codes[i]);
        EXPECT_EQ(l[i].colour, 5);
    }
}

TEST(MatPlattenListe2, TenEntriesFreshEachCall) {
    int breite = 0, anzahl = 0;
    // The array is valid until the next call of this function, which releases it. That is why the
    // loop below assigns l again in each round.
    const PS_CODE_ITEM* l = Mat_Platten_Liste2(&breite, &anzahl, 6);
    EXPECT_EQ(breite, 11);
    ASSERT_EQ(anzahl, 10);
    const char* texte[] = {"OSB",       "Gipskarton", "Sperrholz", "Spanplatte", "Faserplatte",
                           "Fermacell", "Kerto-S",    "Kerto-Q",   "Frei",       "Ohne"};
    const int codes[] = {4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
    for (int i = 0; i < 10; ++i) {
        EXPECT_STREQ(l[i].text, texte[i]);
        EXPECT_EQ(l[i].code, codes[i]);
        EXPECT_EQ(l[i].colour, 6);
    }
    // The previous copies are released (the sanitizer would see a leak or a double free).
    for (int k = 0; k < 3; ++k) l = Mat_Platten_Liste2(nullptr, nullptr, k);
    EXPECT_STREQ(l[9].text, "Ohne");
    // The colour comes from the last call, k = 2.
    EXPECT_EQ(l[9].colour, 2);
}

TEST(MatKatalogListe, ThreeListsWithWritableBuffers) {
    for (int k = 0; k < 3; ++k) {
        PS_LIST_ITEM* l = Mat_Katalog_Liste(k);
        ASSERT_NE(l, nullptr);
        // EXPECT_EQ on two char pointers compares addresses, not text. The list entries point at
        // the writable buffers themselves, so text written to a buffer shows in the list at once.
        for (int i = 0; i < MAT_KATALOG_EINTRAEGE; ++i) EXPECT_EQ(l[i].text, Mat_Katalog_Text(k, i));
    }
    char* t = Mat_Katalog_Text(MAT_KATALOG_DURCHMESSER, 49);
    std::snprintf(t, MAT_KATALOG_TEXT, "%6.2lf mm", 100.0);
    EXPECT_STREQ(Mat_Katalog_Liste(MAT_KATALOG_DURCHMESSER)[49].text, "100.00 mm");
    // The second diameter list has its own buffers and stays empty.
    EXPECT_STREQ(Mat_Katalog_Liste(MAT_KATALOG_DURCHMESSER2)[49].text, "");
    EXPECT_EQ(Mat_Katalog_Liste(3), nullptr);
    // Each list has the entries 0 to 49; an index outside gives a null pointer.
    EXPECT_EQ(Mat_Katalog_Text(0, 50), nullptr);
    EXPECT_EQ(Mat_Katalog_Text(-1, 0), nullptr);
}

TEST(InitMatListen, RunsOnce) {
    Init_Mat_Listen();
    char* t = Mat_Katalog_Text(0, 0);
    // Marks the first buffer. If Init_Mat_Listen or Ensure_Mat_Listen set up the lists again, the
    // text would be lost.
    std::snprintf(t, MAT_KATALOG_TEXT, "50 mm");
    Init_Mat_Listen();
    Ensure_Mat_Listen();
    EXPECT_STREQ(Mat_Katalog_Text(0, 0), "50 mm");
}

TEST(VmTypListe, GroupsInListOrder) {
    // Room for all 20 types, as the mask 0x3F below fills the whole array.
    int codes[20];
    int anzahl = -1;
    PS_LIST_ITEM* l = VM_Typ_Liste(0x21, 4, &anzahl, codes);
    ASSERT_EQ(anzahl, 10);
    const int soll[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(codes[i], soll[i]);
    EXPECT_STREQ(l[0].text, "ohne Verbund");
    EXPECT_STREQ(l[1].text, "Nagel");
    EXPECT_STREQ(l[2].text, "Klammer");
    EXPECT_STREQ(l[3].text, "Holzschraube");
    // List codes and the numbers for VM_Typ_Name differ: code 5 goes with 11 here, and further
    // down 14 with 28, 15 with 29 and 17 with 31.
    EXPECT_STREQ(l[4].text, VM_Typ_Name(11, 1));
    // Goes beyond the ten entries offered: the array has 20 elements, and the colour is set in the
    // unused ones too.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(l[i].colour, 4);

    // All groups: 0, 1, 2..10, 15, 16, 11..14, 17..19.
    l = VM_Typ_Liste(0x3F, 1, &anzahl, codes);
    ASSERT_EQ(anzahl, 20);
    const int alle[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 11, 12, 13, 14, 17, 18, 19};
    // The codes are not in rising order: 15 and 16 come before 11 to 14. A position must therefore
    // be translated through codes.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(codes[i], alle[i]) << i;
    EXPECT_STREQ(l[1].text, "Klebeverbindung");
    EXPECT_STREQ(l[11].text, VM_Typ_Name(29, 1));
    EXPECT_STREQ(l[16].text, VM_Typ_Name(28, 1));
    EXPECT_STREQ(l[19].text, VM_Typ_Name(33, 1));

    l = VM_Typ_Liste(0x08, 2, &anzahl, codes);
    ASSERT_EQ(anzahl, 3);
    EXPECT_EQ(codes[0], 17);
    EXPECT_STREQ(l[0].text, VM_Typ_Name(31, 1));

    // An empty mask gives a count of 0, without even the entry "ohne Verbund".
    VM_Typ_Liste(0, 2, &anzahl, codes);
    EXPECT_EQ(anzahl, 0);
}
