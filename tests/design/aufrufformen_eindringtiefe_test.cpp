// The penetration helpers called in the plain form their callers write (literal
// arguments in the documented order, null for an output that is not wanted).
#include <gtest/gtest.h>

#include "design/auszugtragfaehigkeit.h"
#include "design/eindringtiefe.h"
#include "ec5_zustand.h"

// The withdrawal rule's error "lef muss >= 8d" and the penetration helper's hint "sollte
// ... mindestens 8d" are two codes; both headers go into one caller.
static_assert(VM_EINDRINGTIEFE_UNTER_8D == 130);
static_assert(VM_EINDRINGTIEFE_MINDESTENS_8D == 137);

TEST(Aufrufformen, Eindringtiefe) {
    AnhangZustand anhang(Anhang::Mit);
    VM_Meldungslisten_Leeren();
    double e = 0.0;
    int klasse = 0;
    // t1 ≥ L: the point stays in member 1; 84 is listed, the penetration is L.
    EXPECT_EQ(Eindringtiefe_VM(0, 4.0, 50.0, 90.0, 60.0, 60.0, &e, &klasse), 0);
    EXPECT_EQ(Eindringtiefe_VM(0, 4.0, 50.0, 90.0, 60.0, 60.0, nullptr, nullptr), 0);
    EXPECT_GE(VM_FEHLER_LISTE.anzahl, 1);
    EXPECT_EQ(VM_FEHLER_LISTE.code[0], 84);
    double e1 = 0, e2 = 0;
    int n1 = 0, n2 = 0, zustand = 0, art = 0;
    (void)Eindringtiefe_Zwei_VM(20, 40, 20, 0, 60, 4, 90, &e1, &n1, &zustand, 60, 4, 90, &e2, &n2, &art);
    (void)Ueberdeckung_VM(20, 40, 20, 0, 60, 4);
    // d = 8 with an annex: the penetration L = 50 stays below 8d = 64, the hint 137 is listed.
    VM_Meldungslisten_Leeren();
    EXPECT_EQ(Eindringtiefe_VM(0, 8.0, 50.0, 90.0, 60.0, 60.0, &e, &klasse), 0);
    ASSERT_EQ(VM_HINWEIS_LISTE.anzahl, 1);
    EXPECT_EQ(VM_HINWEIS_LISTE.code[0], VM_EINDRINGTIEFE_MINDESTENS_8D);
    EXPECT_DOUBLE_EQ(Mindestwert_3d(9), 27.0);
    EXPECT_DOUBLE_EQ(Mindestwert_5d(4), 24.0);
}
