// Catalogue accessors, their bounds, and the choice lists of lines and products.
#include <gtest/gtest.h>

#include <cstring>

#include "clt/clt_access.h"
#include "clt/clt_choice_lists.h"

TEST(CltAccess, IndicesOutsideTheCatalogue) {
    for (int linie : {24, 25, -1, 1000}) {
        EXPECT_EQ(Bsph_Get_Hersteller(linie), nullptr) << linie;
        EXPECT_STREQ(Bsph_Hersteller_Name(linie), "nicht definierter Hersteller");
        EXPECT_EQ(Bsph_Linie_Dicke_Min(linie), -1.0);
        EXPECT_EQ(Bsph_Linie_Dicke_Max(linie), -1.0);
        EXPECT_EQ(Bsph_Get_Typ(linie, 0), nullptr);
        EXPECT_STREQ(Bsph_Typ_Name(linie, 0), "nicht definierter Typ");
        EXPECT_EQ(Bsph_Linie_Anzahl(linie), 0);
    }
    // Product index equal to the count, and -1.
    EXPECT_EQ(Bsph_Get_Typ(0, 27), nullptr);
    EXPECT_EQ(Bsph_Get_Typ(0, -1), nullptr);
    EXPECT_STREQ(Bsph_Typ_Name(0, 27), "nicht definierter Typ");
    EXPECT_STREQ(Bsph_Typ_Name(0, -1), "nicht definierter Typ");
    EXPECT_NE(Bsph_Get_Typ(0, 26), nullptr);
    EXPECT_NE(Bsph_Get_Typ(18, 49), nullptr);
    EXPECT_EQ(Bsph_Get_Typ(18, 50), nullptr);
}

TEST(CltAccess, NamesCountsAndBounds) {
    EXPECT_STREQ(Bsph_Typ_Name(18, 49), "CLT 280/7s");
    EXPECT_STREQ(Bsph_Typ_Name(0, 2), "80 plus");
    EXPECT_STREQ(Bsph_Hersteller_Name(12), "MMcrosslam");
    EXPECT_STREQ(Bsph_Hersteller_Name(21), "Derix X-Lam L");
    // The longest line name is "Hasslacher CL26 Großf" with ß as one byte.
    EXPECT_EQ(Bsph_Max_Hersteller_Laenge(), 21);
    EXPECT_STREQ(Bsph_Hersteller_Name(13), "Hasslacher CL26 Gro\xE1" "f");

    const int anzahl[24] = {27, 18, 17, 27, 15, 15, 31, 14, 13, 29, 9, 21,
                            20, 27, 16, 17, 9, 27, 50, 11, 28, 34, 16, 16};
    for (int i = 0; i < 24; ++i) EXPECT_EQ(Bsph_Linie_Anzahl(i), anzahl[i]) << i;
    EXPECT_EQ(Bsph_Linie_Dicke_Min(8), 40.0);
    EXPECT_EQ(Bsph_Linie_Dicke_Max(8), 300.0);
    EXPECT_EQ(Bsph_Linie_Dicke_Max(0), 220.0);

    // The buffers belong to their function: three names can be held at once.
    const char* h = Bsph_Hersteller_Name(6);
    const char* t = Bsph_Typ_Name(6, 0);
    EXPECT_STREQ(h, "KLH DL");
    EXPECT_STREQ(t, "KLH 3s 60 DL");
}

// The manufacturer list has names of its own (14 differ from the line names); one
// product list per line; states set by every provider call.
TEST(CltChoiceLists, ManufacturerAndProductLists) {
    EXPECT_EQ(Bsph_Listen_Erstellt(), 0);
    int breite = 0, anzahl = 0;
    PS_LIST_ITEM* h = Bsph_Hersteller_Liste(&breite, &anzahl, 7);
    EXPECT_EQ(Bsph_Listen_Erstellt(), 1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(breite, 18);
    EXPECT_EQ(anzahl, 24);
    EXPECT_STREQ(h[12].text, "Mayr");
    EXPECT_STREQ(Bsph_Hersteller_Name(12), "MMcrosslam");
    EXPECT_STREQ(h[8].text, "Schneider best wood");
    EXPECT_STREQ(h[14].text, "Hasslacher CL26 Standardf.");
    EXPECT_STREQ(h[15].text, "Hasslacher CL36 Gro\xE1" "f.");
    int verschieden = 0;
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(h[i].colour, 7);
        if (std::strcmp(h[i].text, Bsph_Hersteller_Name(i)) != 0) ++verschieden;
    }
    EXPECT_EQ(verschieden, 14);

    PS_CODE_ITEM* hi = Bsph_Hersteller_Liste_Index(&breite, &anzahl, 3);
    EXPECT_EQ(breite, 18);
    EXPECT_EQ(anzahl, 24);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(hi[i].colour, 3);
        EXPECT_EQ(hi[i].code, i);
        EXPECT_STREQ(hi[i].text, h[i].text);
    }

    int produkte = 0;
    for (int linie = 0; linie < 24; ++linie) {
        PS_LIST_ITEM* t = Bsph_Typ_Liste(linie, &breite, &anzahl, 5);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(breite, 13);
        EXPECT_EQ(anzahl, Bsph_Linie_Anzahl(linie));
        for (int k = 0; k < anzahl; ++k) {
            EXPECT_EQ(t[k].colour, 5);
            EXPECT_STREQ(t[k].text, Bsph_Typ_Name(linie, k));
        }
        produkte += anzahl;
    }
    EXPECT_EQ(produkte, 507);

    breite = 0;
    anzahl = 99;
    EXPECT_EQ(Bsph_Typ_Liste(24, &breite, &anzahl, 5), nullptr);
    EXPECT_EQ(breite, 13);
    EXPECT_EQ(anzahl, 0);
}

// The list texts are copies: rebuilding the catalogue does not touch them.
TEST(CltChoiceLists, TextsAreCopies) {
    Init_Bsph_Listen();
    int breite, anzahl;
    PS_LIST_ITEM* t = Bsph_Typ_Liste(0, &breite, &anzahl, 0);
    EXPECT_NE(t[0].text, Bsph_Get_Typ(0, 0)->name);
    Bsph_Get_Typ(0, 0)->name[0] = 'X';
    EXPECT_STREQ(t[0].text, "70");
}
