// Worked examples of the penetration geometry of a fastener and its code lists.
#include "eindringtiefe.h"

#include <gtest/gtest.h>

#include "ec5_zustand.h"

namespace {

bool Enthaelt(const VM_MELDUNGS_LISTE& l, int code) {
    for (int i = 0; i < l.anzahl; ++i)
        if (l.code[i] == code) return true;
    return false;
}

TEST(EindringtiefeBeispiele, SpitzeImErstenBauteil) {
    AnhangZustand anhang(Anhang::Ohne);
    VM_Meldungslisten_Leeren();
    double e = -1.0;
    int klasse = -1;
    // L = 50 · sin 90° = 50 ≤ t1 = 60.
    EXPECT_EQ(Eindringtiefe_VM(1, 4.0, 50.0, 90.0, 60.0, 30.0, &e, &klasse), 0);
    EXPECT_EQ(klasse, 0);
    EXPECT_NEAR(e, 50.0, 1e-12);
    EXPECT_EQ(VM_FEHLER_LISTE.anzahl, 1);
    EXPECT_EQ(VM_FEHLER_LISTE.code[0], 84);
}

TEST(EindringtiefeBeispiele, ZweiBauteileSpitzeZurueckImErsten) {
    AnhangZustand anhang(Anhang::Ohne);
    VM_Meldungslisten_Leeren();
    double e = -1.0;
    int klasse = -1;
    // k = 2, L = 100, t1 = 60, t2 = 30, d = 4, h = 4d = 16: o = 40 > t2, o2 = 10 ≤ t1:
    // result 3, class 1 (10 < 16), penetration 10; hints 87 and 8 (10 < 4d).
    EXPECT_EQ(Eindringtiefe_VM(2, 4.0, 100.0, 90.0, 60.0, 30.0, &e, &klasse), 3);
    EXPECT_EQ(klasse, 1);
    EXPECT_NEAR(e, 10.0, 1e-12);
    EXPECT_EQ(VM_HINWEIS_LISTE.anzahl, 2);
    EXPECT_EQ(VM_HINWEIS_LISTE.code[0], 87);
    EXPECT_EQ(VM_HINWEIS_LISTE.code[1], 8);
    EXPECT_EQ(VM_FEHLER_LISTE.anzahl, 0);

    // Full lists take nothing more; the results stay the same.
    VM_HINWEIS_LISTE.anzahl = VM_MELDUNGS_LISTE_GROESSE;
    VM_FEHLER_LISTE.anzahl = VM_MELDUNGS_LISTE_GROESSE;
    for (int i = 0; i < VM_MELDUNGS_LISTE_GROESSE; ++i) VM_HINWEIS_LISTE.code[i] = VM_FEHLER_LISTE.code[i] = 1;
    EXPECT_EQ(Eindringtiefe_VM(2, 4.0, 100.0, 90.0, 60.0, 30.0, &e, &klasse), 3);
    EXPECT_EQ(klasse, 1);
    EXPECT_NEAR(e, 10.0, 1e-12);
    EXPECT_EQ(VM_HINWEIS_LISTE.anzahl, VM_MELDUNGS_LISTE_GROESSE);
    EXPECT_FALSE(Enthaelt(VM_HINWEIS_LISTE, 87));
    EXPECT_EQ(Eindringtiefe_VM(1, 4.0, 50.0, 90.0, 60.0, 30.0, &e, &klasse), 0);
    EXPECT_EQ(VM_FEHLER_LISTE.anzahl, VM_MELDUNGS_LISTE_GROESSE);
    EXPECT_FALSE(Enthaelt(VM_FEHLER_LISTE, 84));
}

TEST(EindringtiefeBeispiele, Mindestwert3d) {
    EXPECT_EQ(Mindestwert_3d(8.0), 24.0);
    EXPECT_EQ(Mindestwert_3d(9.0), 27.0);
}

}  // namespace
