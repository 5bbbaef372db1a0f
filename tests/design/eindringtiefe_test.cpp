// Penetration geometry: where the point ends, the class against the minimum penetration
// (4 d, or d under the plain Eurocode rules), the codes each case leaves in the hint and
// error lists, the full-list rule, and the two-fastener overlap tests.
#include "eindringtiefe.h"

#include <vector>

#include <gtest/gtest.h>

#include "ec5_zustand.h"

namespace {

struct Eindringung {
    int ergebnis;
    double e;
    int klasse;
};

Eindringung Rechne(int k, double d, double l, double alpha, double t1, double t2) {
    Eindringung r{-1, -1.0, -1};
    r.ergebnis = Eindringtiefe_VM(k, d, l, alpha, t1, t2, &r.e, &r.klasse);
    return r;
}

std::vector<int> Liste(const VM_MELDUNGS_LISTE& l) { return std::vector<int>(l.code, l.code + l.anzahl); }

using Codes = std::vector<int>;

class Eindringtiefe : public ::testing::Test {
protected:
    void SetUp() override { VM_Meldungslisten_Leeren(); }
};

TEST_F(Eindringtiefe, SpitzeBleibtImErstenBauteil) {
    AnhangZustand anhang(Anhang::Ohne);
    // L = 50 · sin 90° = 50 ≤ t1 = 60: error 84, penetration L.
    Eindringung r = Rechne(1, 4.0, 50.0, 90.0, 60.0, 40.0);
    EXPECT_EQ(r.ergebnis, 0);
    EXPECT_EQ(r.klasse, 0);
    EXPECT_DOUBLE_EQ(r.e, 50.0);
    EXPECT_EQ(Liste(VM_FEHLER_LISTE), Codes({84}));
    EXPECT_EQ(Liste(VM_HINWEIS_LISTE), Codes{});
    // t1 = L exactly counts as not leaving member 1.
    r = Rechne(1, 4.0, 60.0, 90.0, 60.0, 40.0);
    EXPECT_EQ(r.ergebnis, 0);
    EXPECT_EQ(VM_FEHLER_LISTE.anzahl, 2);
}

TEST_F(Eindringtiefe, SpitzeImZweitenBauteil) {
    AnhangZustand anhang(Anhang::Ohne);
    // L = 100, t1 = 40: o = 60 ≤ t2 = 80; L > t2 − o = 20: hint 86; o ≥ 4d = 16: class 1.
    Eindringung r = Rechne(1, 4.0, 100.0, 90.0, 40.0, 80.0);
    EXPECT_EQ(r.ergebnis, 1);
    EXPECT_EQ(r.klasse, 1);
    EXPECT_DOUBLE_EQ(r.e, 60.0);
    EXPECT_EQ(Liste(VM_HINWEIS_LISTE), Codes({86}));
    EXPECT_EQ(VM_FEHLER_LISTE.anzahl, 0);
    // Double shear: result 2.
    EXPECT_EQ(Rechne(2, 4.0, 100.0, 90.0, 40.0, 80.0).ergebnis, 2);
    // L = 100 · sin 30° = 50 with l = 100 at 30°: o = 10, t2 − o = 90 ≥ L: hint 85, result 2;
    // o = 10 < 16: class 0, no 8 (the minimum is not met at all).
    VM_Meldungslisten_Leeren();
    r = Rechne(1, 4.0, 100.0, 30.0, 40.0, 100.0);
    EXPECT_EQ(r.ergebnis, 2);
    EXPECT_EQ(r.klasse, 0);
    EXPECT_NEAR(r.e, 10.0, 1e-9);
    EXPECT_EQ(Liste(VM_HINWEIS_LISTE), Codes({85}));
    // o = 10 < 4d with L > t2 − o: hints 86 and 8.
    VM_Meldungslisten_Leeren();
    r = Rechne(1, 4.0, 100.0, 90.0, 90.0, 30.0);
    EXPECT_EQ(r.ergebnis, 1);
    EXPECT_EQ(r.klasse, 0);
    EXPECT_EQ(Liste(VM_HINWEIS_LISTE), Codes({86, 8}));
}

TEST_F(Eindringtiefe, SpitzeImZweitenBauteilMitAnhang) {
    AnhangZustand anhang(Anhang::Mit);
    // Minimum d = 4: o = 10 meets it (class 1) but is below 4d (8) and below 8d = 32 (137).
    Eindringung r = Rechne(1, 4.0, 100.0, 30.0, 40.0, 100.0);
    EXPECT_EQ(r.ergebnis, 2);
    EXPECT_EQ(r.klasse, 1);
    EXPECT_EQ(Liste(VM_HINWEIS_LISTE), Codes({85, 8, 137}));
    // With L > t2 − o both tests of 4d report: 86, 8, 8, then 137.
    VM_Meldungslisten_Leeren();
    r = Rechne(1, 4.0, 100.0, 90.0, 90.0, 30.0);
    EXPECT_EQ(r.klasse, 1);
    EXPECT_EQ(Liste(VM_HINWEIS_LISTE), Codes({86, 8, 8, 137}));
    // 8d reached: no 137 (o = 60 ≥ 32).
    VM_Meldungslisten_Leeren();
    Rechne(1, 4.0, 100.0, 90.0, 40.0, 80.0);
    EXPECT_EQ(Liste(VM_HINWEIS_LISTE), Codes({86}));
}

TEST_F(Eindringtiefe, NationaleRegelnMit4dUnd8d) {
    AnhangZustand anhang(Anhang::MitNational);
    // Minimum 4d = 16 as without annex; 137 because o = 10 < 32.
    Eindringung r = Rechne(1, 4.0, 100.0, 30.0, 40.0, 100.0);
    EXPECT_EQ(r.klasse, 0);
    EXPECT_EQ(Liste(VM_HINWEIS_LISTE), Codes({85, 137}));
    // The point stays in member 1: 84, and 137 for the penetration 50 < 64.
    VM_Meldungslisten_Leeren();
    r = Rechne(1, 8.0, 50.0, 90.0, 60.0, 40.0);
    EXPECT_EQ(r.ergebnis, 0);
    EXPECT_EQ(Liste(VM_FEHLER_LISTE), Codes({84}));
    EXPECT_EQ(Liste(VM_HINWEIS_LISTE), Codes({137}));
}

TEST_F(Eindringtiefe, DurchDasZweiteBauteil) {
    {
        AnhangZustand anhang(Anhang::Ohne);
        // Single shear: L = 100, t1 = 40, t2 = 30: o = 60 > 30: result 4, penetration t2 = 30 ≥ 16.
        Eindringung r = Rechne(1, 4.0, 100.0, 90.0, 40.0, 30.0);
        EXPECT_EQ(r.ergebnis, 4);
        EXPECT_EQ(r.klasse, 1);
        EXPECT_DOUBLE_EQ(r.e, 30.0);
        EXPECT_EQ(VM_HINWEIS_LISTE.anzahl + VM_FEHLER_LISTE.anzahl, 0);
        // Double shear, the point in member 3: L = 100, t1 = 60, t2 = 30: o2 = 10 ≤ t1:
        // 87 and 8 (10 < 16), result 3, class 1 (10 < 16), penetration 10.
        r = Rechne(2, 4.0, 100.0, 90.0, 60.0, 30.0);
        EXPECT_EQ(r.ergebnis, 3);
        EXPECT_EQ(r.klasse, 1);
        EXPECT_DOUBLE_EQ(r.e, 10.0);
        EXPECT_EQ(Liste(VM_HINWEIS_LISTE), Codes({87, 8}));
        // Double shear through all three: t1 = 20: o2 = 50 > 20: error 88, result 4,
        // penetration t1 = 20 ≥ 16: class 2; d = 6: 20 < 24: class 1.
        VM_Meldungslisten_Leeren();
        r = Rechne(2, 4.0, 100.0, 90.0, 20.0, 30.0);
        EXPECT_EQ(r.ergebnis, 4);
        EXPECT_EQ(r.klasse, 2);
        EXPECT_DOUBLE_EQ(r.e, 20.0);
        EXPECT_EQ(Liste(VM_FEHLER_LISTE), Codes({88}));
        EXPECT_EQ(VM_HINWEIS_LISTE.anzahl, 0);
        EXPECT_EQ(Rechne(2, 6.0, 100.0, 90.0, 20.0, 30.0).klasse, 1);
        // Any other number of shear planes: result 0, class 0, penetration o2.
        VM_Meldungslisten_Leeren();
        r = Rechne(3, 4.0, 100.0, 90.0, 20.0, 30.0);
        EXPECT_EQ(r.ergebnis, 0);
        EXPECT_EQ(r.klasse, 0);
        EXPECT_DOUBLE_EQ(r.e, 50.0);
        EXPECT_EQ(VM_HINWEIS_LISTE.anzahl + VM_FEHLER_LISTE.anzahl, 0);
    }
    AnhangZustand anhang(Anhang::Mit);
    // Minimum d = 8: t2 = 30 meets it, below 4d = 32: 8; below 8d = 64: 137.
    Eindringung r = Rechne(1, 8.0, 100.0, 90.0, 40.0, 30.0);
    EXPECT_EQ(r.klasse, 1);
    EXPECT_EQ(Liste(VM_HINWEIS_LISTE), Codes({8, 137}));
    // Through all three with d = 6: t1 = 20 ≥ 6: class 2; 6 ≤ 20 < 24: 8; 20 < 48: 137.
    VM_Meldungslisten_Leeren();
    r = Rechne(2, 6.0, 100.0, 90.0, 20.0, 30.0);
    EXPECT_EQ(r.klasse, 2);
    EXPECT_EQ(Liste(VM_FEHLER_LISTE), Codes({88}));
    EXPECT_EQ(Liste(VM_HINWEIS_LISTE), Codes({8, 137}));
}

TEST_F(Eindringtiefe, AusgabenDuerfenFehlen) {
    AnhangZustand anhang(Anhang::Ohne);
    EXPECT_EQ(Eindringtiefe_VM(2, 4.0, 100.0, 90.0, 60.0, 30.0, nullptr, nullptr), 3);
    double e = -1.0;
    EXPECT_EQ(Eindringtiefe_VM(2, 4.0, 100.0, 90.0, 60.0, 30.0, &e, nullptr), 3);
    EXPECT_DOUBLE_EQ(e, 10.0);
}

TEST_F(Eindringtiefe, VolleListeNimmtNichtsMehr) {
    AnhangZustand anhang(Anhang::Mit);
    for (int i = 0; i < VM_MELDUNGS_LISTE_GROESSE; ++i) {
        VM_Meldung_Anfuegen(&VM_HINWEIS_LISTE, 1000 + i);
        VM_Meldung_Anfuegen(&VM_FEHLER_LISTE, i);
    }
    Eindringung r = Rechne(2, 4.0, 100.0, 90.0, 60.0, 30.0);
    EXPECT_EQ(r.ergebnis, 3);
    EXPECT_EQ(r.klasse, 2);
    EXPECT_DOUBLE_EQ(r.e, 10.0);
    EXPECT_EQ(VM_HINWEIS_LISTE.anzahl, 500);
    EXPECT_EQ(VM_HINWEIS_LISTE.code[499], 1499);
    Rechne(1, 4.0, 50.0, 90.0, 60.0, 30.0);
    EXPECT_EQ(VM_FEHLER_LISTE.anzahl, 500);
    EXPECT_EQ(VM_FEHLER_LISTE.code[499], 499);
    // One place free: the next code is taken, then the list is full again.
    VM_HINWEIS_LISTE.anzahl = 499;
    VM_Meldung_Anfuegen(&VM_HINWEIS_LISTE, 8);
    VM_Meldung_Anfuegen(&VM_HINWEIS_LISTE, 137);
    EXPECT_EQ(VM_HINWEIS_LISTE.anzahl, 500);
    EXPECT_EQ(VM_HINWEIS_LISTE.code[499], 8);
    // A corrupt count is not trusted; a null list is ignored.
    VM_HINWEIS_LISTE.anzahl = -3;
    VM_Meldung_Anfuegen(&VM_HINWEIS_LISTE, 8);
    EXPECT_EQ(VM_HINWEIS_LISTE.anzahl, -3);
    VM_Meldung_Anfuegen(nullptr, 8);
    VM_Meldungslisten_Leeren();
    EXPECT_EQ(VM_HINWEIS_LISTE.anzahl, 0);
    EXPECT_EQ(VM_FEHLER_LISTE.anzahl, 0);
}

TEST(Ueberdeckung, ZweiVerbindungsmittelImMittelholz) {
    AnhangZustand anhang(Anhang::Ohne);
    // d = 4: minimum 16. t1 = t3 = 40, t2 = 100.
    // l = 80: each reaches 40 into the middle member (one member reached: r = w = 1);
    // flag: 101 > 40 + 40; clear: 16 < 100 − 40 + 1 = 61.
    EXPECT_EQ(Ueberdeckung_VM(40.0, 100.0, 40.0, 1, 80.0, 4.0), 1);
    EXPECT_EQ(Ueberdeckung_VM(40.0, 100.0, 40.0, 0, 80.0, 4.0), 1);
    // l = 110: 70 each; flag: 101 > 140 fails; clear: 16 < 31 holds.
    EXPECT_EQ(Ueberdeckung_VM(40.0, 100.0, 40.0, 1, 110.0, 4.0), 0);
    EXPECT_EQ(Ueberdeckung_VM(40.0, 100.0, 40.0, 0, 110.0, 4.0), 1);
    // l = 130: 90 each; clear: 16 < 11 fails.
    EXPECT_EQ(Ueberdeckung_VM(40.0, 100.0, 40.0, 0, 130.0, 4.0), 0);
    // l ≤ t3: 0.
    EXPECT_EQ(Ueberdeckung_VM(30.0, 100.0, 40.0, 0, 40.0, 4.0), 0);
    // Fastener 1 below the minimum (l − t1 = 5): r = 0.
    EXPECT_EQ(Ueberdeckung_VM(95.0, 100.0, 40.0, 1, 100.0, 4.0), 0);
    // Through the middle member: t2 = 20, l = 100: 60 − 20 = 40 ≥ 16: r = w = 2.
    EXPECT_EQ(Ueberdeckung_VM(40.0, 20.0, 40.0, 1, 100.0, 4.0), 0);
    // r = 1, w = 2: t1 = 70 (30 − 20 = 10 < 16), t3 = 40 (60, 40 ≥ 16).
    EXPECT_EQ(Ueberdeckung_VM(70.0, 20.0, 40.0, 1, 100.0, 4.0), 0);
    // The points may overlap by up to 1 mm. Flag: l = 90.4 reaches 50.4 each, 100 + 1 > 100.8;
    // l = 90.6: 101.2 is too much. Clear: l = 124.5 reaches 84.5, 16 < 100 − 84.5 + 1 = 16.5;
    // l = 125.5: 16 < 15.5 fails.
    EXPECT_EQ(Ueberdeckung_VM(40.0, 100.0, 40.0, 1, 90.4, 4.0), 1);
    EXPECT_EQ(Ueberdeckung_VM(40.0, 100.0, 40.0, 1, 90.6, 4.0), 0);
    EXPECT_EQ(Ueberdeckung_VM(40.0, 100.0, 40.0, 0, 124.5, 4.0), 1);
    EXPECT_EQ(Ueberdeckung_VM(40.0, 100.0, 40.0, 0, 125.5, 4.0), 0);
}

TEST(Ueberdeckung, MitAnhangMindestensD) {
    AnhangZustand anhang(Anhang::Mit);
    // l = 130: 90 each; the minimum d = 4: 4 < 11.
    EXPECT_EQ(Ueberdeckung_VM(40.0, 100.0, 40.0, 0, 130.0, 4.0), 1);
}

struct Zwei {
    int ergebnis;
    double e1, e2;
    int anzahl1, zustand, anzahl2, art;
};

Zwei Zwei_VM(double t1, double t2, double t3, int flag, double l1, double l2) {
    Zwei z{-1, -1.0, -1.0, -1, -1, -1, -1};
    z.ergebnis = Eindringtiefe_Zwei_VM(t1, t2, t3, flag, l1, 4.0, 90.0, &z.e1, &z.anzahl1, &z.zustand, l2, 4.0, 90.0,
                                       &z.e2, &z.anzahl2, &z.art);
    return z;
}

TEST(EindringtiefeZwei, Faelle) {
    AnhangZustand anhang(Anhang::Ohne);
    // Minimum 4d = 16 for both (d = 4, at 90°).
    struct Fall {
        double t1, t2, t3;
        int flag;
        double l1, l2;
        Zwei erwartet;
    } faelle[] = {
        // Fastener 2 stays in its member (t3 ≥ l2): e2 = l2, kind 0.
        {40, 100, 40, 1, 80, 30, {0, 40, 30, 1, 1, 0, 0}},
        // ... while fastener 1 passes the middle member (count 2): kind 0 (t1 = 40 ≥ e2 + 1),
        // state 4 (t3 = 40 < e1 + 1 = 41).
        {40, 20, 40, 1, 100, 30, {0, 40, 30, 2, 4, 0, 0}},
        // Both end in the middle member, 40 each: flag: 101 > 80: placed side by side.
        {40, 100, 40, 1, 80, 80, {1, 40, 40, 1, 2, 1, 2}},
        // 70 each: flag: 101 > 140 fails: state 4; without the flag 16 < 31 holds.
        {40, 100, 40, 1, 110, 110, {0, 70, 70, 1, 4, 1, 4}},
        {40, 100, 40, 0, 110, 110, {1, 70, 70, 1, 2, 1, 2}},
        // Fastener 2 short of the minimum (e2 = 10): flag: kind 1; without it: no rule, kind 1.
        {40, 100, 40, 1, 80, 50, {0, 40, 10, 1, 1, 0, 1}},
        {40, 100, 40, 0, 80, 50, {0, 40, 10, 1, 1, 0, 1}},
        // Fastener 1 through (count 2), fastener 2 once: kind 1 (t1 = 40 ≥ e2 + 1 = 11), state 4.
        {40, 20, 40, 1, 100, 70, {0, 40, 10, 2, 4, 1, 1}},
        // Both through: state 4, kind stays 4.
        {40, 20, 40, 1, 100, 100, {0, 40, 40, 2, 4, 2, 4}},
        // Fastener 1 once, fastener 2 through: nothing to place.
        {40, 20, 40, 1, 70, 100, {0, 10, 40, 1, 1, 2, 4}},
    };
    for (const Fall& f : faelle) {
        const Zwei z = Zwei_VM(f.t1, f.t2, f.t3, f.flag, f.l1, f.l2);
        SCOPED_TRACE(testing::Message() << "l1 = " << f.l1 << " l2 = " << f.l2 << " flag " << f.flag);
        EXPECT_EQ(z.ergebnis, f.erwartet.ergebnis);
        EXPECT_DOUBLE_EQ(z.e1, f.erwartet.e1);
        EXPECT_DOUBLE_EQ(z.e2, f.erwartet.e2);
        EXPECT_EQ(z.anzahl1, f.erwartet.anzahl1);
        EXPECT_EQ(z.zustand, f.erwartet.zustand);
        EXPECT_EQ(z.anzahl2, f.erwartet.anzahl2);
        EXPECT_EQ(z.art, f.erwartet.art);
    }
    // Null outputs are skipped.
    EXPECT_EQ(Eindringtiefe_Zwei_VM(40, 100, 40, 1, 80, 4, 90, nullptr, nullptr, nullptr, 80, 4, 90, nullptr, nullptr,
                                    nullptr),
              1);
}

TEST(EindringtiefeZwei, MitAnhangMindestensD) {
    AnhangZustand anhang(Anhang::Mit);
    // Minimum d = 4: l1 = 80 reaches 40, l2 = 50 reaches 10, which counts now; without the
    // flag 4 < 100 − 40 + 1 and 4 < 100 − 10 + 1: placed side by side.
    const Zwei z = Zwei_VM(40, 100, 40, 0, 80, 50);
    EXPECT_EQ(z.ergebnis, 1);
    EXPECT_EQ(z.art, 2);
    EXPECT_EQ(z.anzahl2, 1);
}

TEST(Mindestwerte, DreiUndFuenfD) {
    EXPECT_EQ(Mindestwert_3d(8.0), 24.0);
    EXPECT_EQ(Mindestwert_3d(9.0), 27.0);
    EXPECT_EQ(Mindestwert_5d(4.8), 24.0);
    EXPECT_EQ(Mindestwert_5d(6.0), 30.0);
}

} // namespace
