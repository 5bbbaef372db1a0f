/*
 * Checks the lookup functions that supply the texts, selection lists and fixed dimensions for two
 * screw systems, along with washer diameters and panel thicknesses. An index picks a name from a
 * table, and the list functions hand out the same texts as items with a colour. The lists are
 * built on first request and then shared through a pointer, so an explicit build or a write
 * through that pointer shows in later requests. Bad input is reported by the return value: null
 * for names, negative numbers for head and washer diameters, 0.0 for thicknesses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core_charset.h"
#include "ps_lists.h"
#include "vm_benutzer.h"

// ---------------------------------------------------------------------------- names

TEST(VmBenutzerNamen, AssyAndSpaxTables) {
    // The literals marked _ct are converted to the core charset, because the functions return
    // their texts in that encoding and EXPECT_STREQ compares bytes.
    const char* kopf[] = {"Senkkopf",     "Senkfrästaschenkopf"_ct, "Senkfräsrippenkopf"_ct, "Linsenkopf",
                          "Scheibenkopf", "Scheibenkopf II",        "Zylinderkopf",          "Panhead Kopf",
                          "Kombi-/Sechskantkopf", "Balkenschuhschraubenkopf", "Top Head Kopf"};
    for (int i = 0; i < 11; ++i) EXPECT_STREQ(Assy_Kopf_Name(i), kopf[i]) << i;
    const char* gewinde[] = {"Teilgewinde", "Unterkopfgewinde", "Vollgewinde", "Doppelgewinde"};
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(Assy_Gewinde_Name(i), gewinde[i]) << i;
    const char* spitze[] = {"Spitzengewinde", "Ring- / Gegengewinde", "Plus Bohrspitze Pyramidenform",
                            "Plus Bohrspitze Spitzenform"};
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(Assy_Spitze_Name(i), spitze[i]) << i;

    const char* skopf[] = {"Tellerkopf", "Zylinderkopf", "Senkkopf", "Halbrundkopf",
                           "Linsenkopf", "Rückwandkopf"_ct, "Zierkopf"};
    for (int i = 0; i < 7; ++i) EXPECT_STREQ(Spax_Kopf_Name(i), skopf[i]) << i;
    // The thread indices differ between the systems.
    EXPECT_STREQ(Spax_Gewinde_Name(0), "Teilgewinde");
    // Index 1 means Doppelgewinde here but Unterkopfgewinde in the Assy table, where Doppelgewinde
    // is index 3. A stored index therefore has no meaning without its screw system.
    EXPECT_STREQ(Spax_Gewinde_Name(1), "Doppelgewinde");
    EXPECT_STREQ(Spax_Gewinde_Name(2), "Vollgewinde");
    EXPECT_STREQ(Spax_Spitze_Name(0), "Normalspitze");
    EXPECT_STREQ(Spax_Spitze_Name(1), "CUT-Spitze");
    EXPECT_STREQ(Spax_Spitze_Name(2), "4CUT-Spitze");
    // The core charset's ä is 0x84, ü 0x81.
    EXPECT_STREQ(Assy_Kopf_Name(1), "Senkfr\x84staschenkopf");
    // The literal is split after \x81 because a hex escape takes every hex digit that follows, and
    // the c of "ckwandkopf" would be one of them. After \x84 above comes an s, which ends the
    // escape by itself.
    EXPECT_STREQ(Spax_Kopf_Name(5), "R\x81" "ckwandkopf");
}

TEST(VmBenutzerNamen, IndicesOutsideTheTablesGiveNull) {
    // Eleven heads occupy indices 0 to 10, so 11 is the first one past the end.
    EXPECT_EQ(Assy_Kopf_Name(11), nullptr);
    EXPECT_EQ(Assy_Kopf_Name(-1), nullptr);
    EXPECT_EQ(Assy_Gewinde_Name(4), nullptr);
    EXPECT_EQ(Assy_Spitze_Name(4), nullptr);
    EXPECT_EQ(Spax_Kopf_Name(7), nullptr);
    EXPECT_EQ(Spax_Gewinde_Name(-1), nullptr);
    EXPECT_EQ(Spax_Gewinde_Name(3), nullptr);
    EXPECT_EQ(Spax_Spitze_Name(3), nullptr);
}

// ---------------------------------------------------------------------------- lists

TEST(VmBenutzerListen, ItemsTextsAndColours) {
    BLACK_CI = 0x123456; // the lists read the value when they are built
    // Pairs a list with the name function of the same table, so that both are held to the same
    // texts in the same order.
    struct Fall {
        PS_LIST_ITEM* (*liste)();
        const char* (*name)(int);
        int anzahl;
    };
    const Fall namen[] = {
        {Assy_Kopf_Liste, Assy_Kopf_Name, 11},       {Assy_Gewinde_Liste, Assy_Gewinde_Name, 4},
        {Assy_Spitze_Liste, Assy_Spitze_Name, 4},    {Spax_Kopf_Liste, Spax_Kopf_Name, 7},
        {Spax_Gewinde_Liste, Spax_Gewinde_Name, 3},  {Spax_Spitze_Liste, Spax_Spitze_Name, 3},
    };
    for (const Fall& f : namen) {
        const PS_LIST_ITEM* l = f.liste();
        for (int i = 0; i < f.anzahl; ++i) {
            EXPECT_STREQ(l[i].text, f.name(i)) << i;
            // Name items have colour 0 although BLACK_CI is not 0 at this point; the diameter
            // items below take BLACK_CI instead.
            EXPECT_EQ(l[i].colour, 0);
        }
    }
    const char* assy_d[] = {"3.0", "3.5", "4.0", "4.5", "5.0", "6.0", "7.0", "8.0", "10.0", "12.0"};
    // The Spax list starts with two smaller sizes, so equal indices differ between the systems:
    // index 2 is 4.0 for Assy and 3.0 for Spax.
    const char* spax_d[] = {"2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "6.0", "7.0", "8.0", "10.0", "12.0"};
    const PS_LIST_ITEM* a = Assy_Durchmesser_Liste();
    for (int i = 0; i < 10; ++i) {
        EXPECT_STREQ(a[i].text, assy_d[i]);
        EXPECT_EQ(a[i].colour, 0x123456);
    }
    const PS_LIST_ITEM* s = Spax_Durchmesser_Liste();
    for (int i = 0; i < 12; ++i) {
        EXPECT_STREQ(s[i].text, spax_d[i]);
        EXPECT_EQ(s[i].colour, 0x123456);
    }
    BLACK_CI = 0;
}

TEST(VmBenutzerListen, BuiltOncePerSystem) {
    PS_LIST_ITEM* kopf = Assy_Kopf_Liste();
    kopf[0].colour = 77; // a later request does not build the lists again
    EXPECT_EQ(Assy_Kopf_Liste()[0].colour, 77);
    // The same address comes back, so callers share one array and see each other's changes.
    EXPECT_EQ(Assy_Kopf_Liste(), kopf);
    // An explicit build does.
    Init_Assy_Listen();
    // The old pointer is read on purpose: the build rewrites the items in place, and pointers
    // handed out earlier stay usable.
    EXPECT_EQ(kopf[0].colour, 0);
}

// ---------------------------------------------------------------------------- head diameters

TEST(VmBenutzerKopf, SmallAssyHeadDiameters) {
    // Indexed by head, as in Assy_Kopf_Name. The value -1.0 marks a known head that has no
    // diameter at these small sizes, for example 5, Scheibenkopf II.
    const double erwartet[11] = {5.9, 5.9, 5.9, 4.9, 7.8, -1.0, -1.0, 5.8, -1.0, -1.0, 5.25};
    // Sizes less than 0.1 from 3.0 or 3.5 count as that size: 2.91 and 3.09 are 0.09 away from
    // 3.0, and 3.41 and 3.59 the same from 3.5.
    for (double d : {3.0, 3.5, 2.91, 3.09, 3.41, 3.59})
        for (int k = 0; k < 11; ++k) EXPECT_DOUBLE_EQ(Assy_Kopfdurchmesser(k, d), erwartet[k]) << k << " " << d;
    EXPECT_DOUBLE_EQ(Assy_Kopfdurchmesser(6, 3.5), -1.0); // cylinder head
    EXPECT_DOUBLE_EQ(Assy_Kopfdurchmesser(10, 3.05), 5.25);
    EXPECT_DOUBLE_EQ(Assy_Kopfdurchmesser(0, 4.0), -20.0);
    // 3.25 lies 0.25 from both sizes and matches neither, which gives -20, the code for an
    // unsupported diameter.
    EXPECT_DOUBLE_EQ(Assy_Kopfdurchmesser(0, 3.25), -20.0);
    EXPECT_DOUBLE_EQ(Assy_Kopfdurchmesser(0, 3.1), -20.0);  // 0.1 away is not within
    // With a valid diameter, a head index outside 0 to 10 gives -10, distinct from the -1 of a
    // known head without a value.
    EXPECT_DOUBLE_EQ(Assy_Kopfdurchmesser(11, 3.0), -10.0);
    EXPECT_DOUBLE_EQ(Assy_Kopfdurchmesser(-1, 3.5), -10.0);
    EXPECT_DOUBLE_EQ(Assy_Kopfdurchmesser(11, 5.0), -20.0); // the diameter is tested first
}

// ---------------------------------------------------------------------------- washers

TEST(VmBenutzerScheibe, WasherDiametersAtTheSeriesLimits) {
    struct Fall {
        double d;
        int reihe;
        double dw;
    };
    // Bounds are not uniform, so the values sit right at them. In series 0 a 10.99 still gives 34
    // and 11.0 already 44, while 13.0 belongs to the lower range and 13.01 starts the next. Gaps
    // between ranges give -1.
    const Fall faelle[] = {
        // series 0: every bound, inside and outside
        {0.09, 0, -1}, {0.1, 0, 20}, {4.49, 0, 20}, {4.5, 0, -1}, {4.99, 0, -1}, {5.0, 0, 22},
        {6.99, 0, 22}, {7.0, 0, 28}, {9.0, 0, 34}, {10.99, 0, 34}, {11.0, 0, 44}, {13.0, 0, 44},
        {13.01, 0, 50}, {15.0, 0, 50}, {15.01, 0, 56}, {17.0, 0, 56}, {17.01, 0, -1}, {18.99, 0, -1},
        {19.0, 0, 72}, {20.99, 0, 72}, {21.0, 0, -1}, {22.99, 0, -1}, {23.0, 0, 85}, {25.0, 0, 85},
        {25.01, 0, -1}, {28.99, 0, -1}, {29.0, 0, 105}, {31.0, 0, 105}, {31.5, 0, -1},
        // series 1: pressed countersunk washers
        {4.99, 1, -1}, {5.0, 1, 22}, {7.0, 1, 28}, {9.0, 1, 33}, {11.0, 1, 42}, {13.0, 1, 42}, {13.01, 1, -1},
        {2.0, 1, -1},
        // series 2: turned countersunk washers
        {5.0, 2, 22}, {8.0, 2, 25}, {9.0, 2, 30}, {10.99, 2, 30}, {11.0, 2, -1},
        // series 3: the SPAX series
        {6.0, 3, 18}, {7.0, 3, 25}, {10.0, 3, 32}, {12.0, 3, 40}, {13.0, 3, 40}, {13.5, 3, -1},
        // other series
        {8.0, 4, -1}, {8.0, -1, -1},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(Unterlegscheibe_Durchmesser(f.d, f.reihe), f.dw) << f.d << " / " << f.reihe;
}

// ---------------------------------------------------------------------------- thicknesses

TEST(VmBenutzerDicke, PanelThicknesses) {
    const double nenn[5] = {10.0, 12.5, 15.0, 18.0, 25.0};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(Platten_Nenndicke(i), nenn[i]);
    // An index past the five panels gives 0.0, which a caller must not take for a real thickness.
    EXPECT_DOUBLE_EQ(Platten_Nenndicke(5), 0.0);
    EXPECT_DOUBLE_EQ(Platten_Nenndicke(-1), 0.0);
    EXPECT_DOUBLE_EQ(Dicke_nach_Art(0), 40.0);
    EXPECT_DOUBLE_EQ(Dicke_nach_Art(1), 60.0);
    EXPECT_DOUBLE_EQ(Dicke_nach_Art(2), 40.0);
    EXPECT_DOUBLE_EQ(Dicke_nach_Art(3), 0.0);
    EXPECT_DOUBLE_EQ(Dicke_nach_Art(-1), 0.0);
}
