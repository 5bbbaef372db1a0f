// Material names: short grade names and long names of every material family, in both
// annex states, the word-only bit, and user-defined materials.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core_charset.h"
#include "mat_names.h"
#include "nad_zustand.h"

namespace {

// Checks the texts that three naming functions return for a material type and grade number. Tables
// of NameFall rows drive most cases: a loop passes both numbers and compares the whole text,
// trailing blanks included. Hardwood names depend on the global Act_NAD_EC5, so tests that read
// them hold a NadZustand, which sets the pointer and restores it at the end of its scope. Mat_Name
// returns one shared buffer, so a result has to be compared or copied before the next call.
constexpr int kNurWort = static_cast<int>(0x80000000u);

struct NameFall {
    int typ;
    // Can hold more than a list index: a steel code with 1 in the high half, such as 0x10005,
    // selects the other set of steel names, where code 5 is "S235" without the bracketed St37.
    int guete;
    const char* lang;
};

// Long names with a current national annex.
const NameFall kLangeNamen[] = {
    {0, 0, "Nadelvollholz C14"},
    {0, 5, "Nadelvollholz C24"},
    {0, 11, "Nadelvollholz C50"},
    {0, 12, "Nadelvollholz"},
    {1, 0, "Laubholz D18"},
    {1, 7, "Laubholz D70"},
    {2, 2, "Brettschichtholz EC GL24h"},
    {2, 13, "Brettschichtholz EC GL32c"},
    {2, 14, "Brettschichtholz EC"},
    {3, 7, "Brettschichtholz DIN GL36c (BS18)"}, // the longest built-in name: 33 characters
    {4, 0, "OSB 2"},
    {4, 2, "OSB 4"},
    {4, 3, "OSB"},
    {5, 2, "Gipskarton GKBi"},
    {5, 3, "Gipskarton "},
    {6, 5, "Sperrholz F60/10"},
    {7, 0, "Spanplatte Typ P4"},
    {8, 1, "Faserplatte Mittelhart"},
    {9, 1, "Fermacell 12,5 mm"},
    {10, 0, "Kerto-S 21-75 mm"},
    {10, 1, "Kerto-S "},
    {11, 1, "Kerto-Q 27-69 mm"},
    {12, 0, "Stahlblech S235 (St37)"},
    {12, 1, "Stahlblech S355 (St52)"},
    {12, 2, "Stahlblech S355 (St52)"},
    {12, 3, "Stahlblech S355 (St52)"},
    {12, 4, "Stahlblech S355J0 (St52-3)"},
    {12, 29, "Stahlblech S235 (1052)"},
    {12, 0x10005, "Stahlblech S235"},
    {12, 44, "Stahlblech ?????"},
    {13, 0, "nicht definiertes Material"},
    {13, kNurWort, "nicht definiertes Material"},
    {14, 0, "frei "},
    {14, kNurWort, "frei "},
    {15, 3, "ohne"},
    {16, 0, "Aluminiumblech 3004 H14"},
    {16, 96, "Aluminiumblech 6082 T6 (T)"},
    {16, 97, "Aluminiumblech ?????"},
    {17, 0, "Baubuche GL75 GL75 flachkant"},
    {17, 1, "Baubuche GL75 GL75 hochkant"},
    {17, 2, "Baubuche GL75"},
    {18, 2, "Baubuche Q 40 mm"},
    {18, 3, "Baubuche "},
    {19, 0, "Steico LVL R"},
    {19, 3, "Steico LVL "},
    {-10, 0, "nicht definiertes Material"},
    {-11, 0, "Steico GLVL R"},
    {-11, 3, "Steico GLVL "},
    {-12, 0, "Steico Wall SW LVL,HB 45/160"},
    {-12, 7, "Steico Wall SW LVL,HB 60/300"},
    {-12, 8, "Steico Wall "},
    {-13, 0, "Steico Joist SJ LVL,HB 45/200"},
    {-13, 22, "Steico Joist SJ LVL,HB 60/500"},
    {-13, 23, "Steico Joist "},
    {-999, 0, "nicht definiertes Material"},
    {20, 0, "nicht definiertes Material"},
};

// The material word alone (bit 31 of the grade set).
const NameFall kNurWorte[] = {
    {0, 5, "Nadelvollholz"},        {1, 0, "Laubholz"},         {2, 0, "Brettschichtholz EC"},
    {3, 0, "Brettschichtholz DIN"}, {4, 0, "OSB"},              {5, 0, "Gipskarton "},
    {6, 0, "Sperrholz "},           {7, 0, "Spanplatte "},      {8, 0, "Faserplatte "},
    {9, 0, "Fermacell "},           {10, 0, "Kerto-S "},        {11, 0, "Kerto-Q "},
    {12, 0, "Stahlblech "},         {15, 0, "ohne"},            {16, 0, "Aluminiumblech "},
    {17, 0, "Baubuche GL75"},       {18, 0, "Baubuche "},       {19, 0, "Steico LVL "},
    {-11, 0, "Steico GLVL "},       {-12, 0, "Steico Wall "},   {-13, 0, "Steico Joist "},
};

} // namespace

TEST(MatName, EveryFamilyWithAnnex) {
    // Must live through the whole loop: the row {1, 7} is D70 only while an annex is set.
    NadZustand nad(true);
    for (const NameFall& f : kLangeNamen) {
        EXPECT_STREQ(Mat_Name(f.typ, f.guete), f.lang) << f.typ << "/" << f.guete;
    }
}

TEST(MatName, WordOnlyBit) {
    NadZustand nad(true);
    for (const NameFall& f : kNurWorte) {
        // Bit 31 wins over the grade in the lower bits: type 0 with grade 5 gives "Nadelvollholz",
        // not "Nadelvollholz C24".
        EXPECT_STREQ(Mat_Name(f.typ, f.guete | kNurWort), f.lang) << f.typ;
    }
}

TEST(MatName, HardwoodFollowsTheAnnexState) {
    {
        NadZustand nad(true);
        EXPECT_STREQ(Mat_Name(1, 7), "Laubholz D70");
        EXPECT_STREQ(Mat_Guete_Name(1, 0), "D18");
    }
    {
        // Without an annex the hardwood list starts at D30 instead of D18 and has six grades, so
        // D70 moves from index 7 to 5. Index 7 is then outside the list and leaves the bare word.
        NadZustand nad(false);
        EXPECT_STREQ(Mat_Name(1, 7), "Laubholz");
        EXPECT_STREQ(Mat_Name(1, 5), "Laubholz D70");
        EXPECT_STREQ(Mat_Guete_Name(1, 0), "D30");
        EXPECT_STREQ(Mat_Name(0, 5), "Nadelvollholz C24");
    }
}

TEST(MatName, SteicoLvlSigns) {
    // "X t≤24" and "X t≥27": ≤ is the byte 0xF3, ≥ the byte 0xF2.
    EXPECT_STREQ(Mat_Name(19, 1), "Steico LVL X t\xF3" "24");
    // The literal is split after the escape because a hex escape takes in every hex digit that
    // follows: "\xF224" would be read as one value too large for a char.
    EXPECT_STREQ(Mat_Name(-11, 2), "Steico GLVL X t\xF2" "27");
    EXPECT_STREQ(Mat_Guete_Name(19, 2), "X t\xF2" "27");
}

TEST(MatName, ResultIsTheOneBufferOfTheFunction) {
    const char* a = Mat_Name(0, 5);
    const char* b = Mat_Name(2, 2);
    // Compares the two addresses, not the texts.
    EXPECT_EQ(a, b);
    // The second call has overwritten "Nadelvollholz C24", so a caller that needs two names at
    // once must copy the first.
    EXPECT_STREQ(a, "Brettschichtholz EC GL24h");
}

TEST(MatGueteName, ShortNames) {
    NadZustand nad(true);
    // Steel differs from the long names here: grade 2 is the table row S235JRG2, while Mat_Name
    // reads 2 as an older sheet code and gives S355 (St52).
    const NameFall faelle[] = {
        {0, 0, "C14"},      {0, 11, "C50"},           {1, 7, "D70"},         {2, 0, "GL20h"},
        {2, 13, "GL32c"},   {3, 0, "GL24h (BS11)"},   {4, 1, "OSB 3"},       {5, 0, "GKB"},
        {6, 3, "F40/30"},   {7, 3, "Typ P7"},         {8, 0, "Hart"},        {9, 4, "25 mm"},
        {10, 0, "21-75 mm"}, {11, 0, "21-24 mm"},     {12, 2, "S235JRG2 (RSt37-2)"},
        {12, 0x10007, "S355"}, {12, 44, "?????"},    {14, 3, "frei "},      {15, 0, "--- "},
        {17, 1, "GL75 hochkant"}, {18, 1, "S 60 mm"}, {19, 0, "R"},          {-11, 0, "R"},
    };
    for (const NameFall& f : faelle) {
        EXPECT_STREQ(Mat_Guete_Name(f.typ, f.guete), f.lang) << f.typ << "/" << f.guete;
    }
}

TEST(MatGueteName, TypesWithoutShortNameGiveTheConstantText) {
    const char* puffer = Mat_Guete_Name(0, 5);
    // Types 16, -12 and -13 are in this list although Mat_Name knows them: they have long names
    // but no short ones.
    for (int typ : {13, 16, -10, -12, -13, -999, 20, -1}) {
        const char* t = Mat_Guete_Name(typ, 0);
        EXPECT_STREQ(t, "nicht definiertes Material") << typ;
        EXPECT_NE(t, puffer) << typ;
    }
    EXPECT_STREQ(puffer, "C24"); // the buffer was not touched
}

TEST(MatGueteName, GradeOutsideItsListGivesTheEmptyText) {
    NadZustand nad(false);
    // Fills the buffer first, so a call that returned it unwritten would show C24 in the next
    // check.
    EXPECT_STREQ(Mat_Guete_Name(0, 5), "C24");
    // Not the previous grade's name: a grade outside the list has none.
    EXPECT_STREQ(Mat_Guete_Name(0, 12), "");
    EXPECT_STREQ(Mat_Guete_Name(1, 6), ""); // D30..D70 hold six grades without an annex
    EXPECT_STREQ(Mat_Guete_Name(4, -1), "");
    EXPECT_STREQ(Mat_Guete_Name(-11, 3), "");
}

TEST(MatNameBenutzer, UserMaterials) {
    // Only the record's address is passed, so the name must follow the leading int as it does
    // here.
    struct Satz {
        int kopf;
        char name[40];
    };
    // The three blanks at the end are trimmed before the suffix is added; the one inside the name
    // stays.
    Satz s{7, "Eiche alt   "};
    EXPECT_STREQ(Mat_Name_Benutzer(14, 0, &s), "Eiche alt (benutzerdefiniert)");
    EXPECT_STREQ(Mat_Name_Benutzer(-999, 3, &s), "Eiche alt (benutzerdefiniert)");
    // Grade -999 marks a user material by itself, even with the built-in type 0.
    EXPECT_STREQ(Mat_Name_Benutzer(0, -999, &s), "Eiche alt (benutzerdefiniert)");
    // A user material without a record gives null, so callers must test the result before using it
    // as text.
    EXPECT_EQ(Mat_Name_Benutzer(14, 0, nullptr), nullptr);
    // Every other material is named by Mat_Name, record or not.
    EXPECT_STREQ(Mat_Name_Benutzer(0, 5, nullptr), "Nadelvollholz C24");
    EXPECT_STREQ(Mat_Name_Benutzer(15, 0, &s), "ohne");
    // A name of blanks only.
    Satz leer{0, "    "};
    EXPECT_STREQ(Mat_Name_Benutzer(14, 0, &leer), " (benutzerdefiniert)");
}

TEST(MatNameBenutzer, LongUserNameIsCutToFit) {
    struct Satz {
        int kopf;
        char name[600];
    } s{};
    // Fills 599 of the 600 bytes; the last stays zero from the initialisation and ends the string.
    std::memset(s.name, 'x', sizeof s.name - 1);
    const char* t = Mat_Name_Benutzer(14, 0, &s);
    // Stops the test here on null, since building a std::string from a null pointer is undefined.
    ASSERT_NE(t, nullptr);
    const std::string text(t);
    // The name gives way, not the suffix: the suffix takes 20 characters and the name gets the
    // remaining MAT_NAME_LAENGE - 20.
    EXPECT_EQ(text.size(), static_cast<size_t>(MAT_NAME_LAENGE));
    EXPECT_EQ(text.substr(text.size() - 20), " (benutzerdefiniert)");
}
