// The combination table: filing rules, texts with their cut length, class names.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "design/kombi_tabelle.h"
#include "foundation/core_charset.h"
#include "fuge_fixture.h"

namespace {

// A combination record with positions and factors as a builder makes them.
struct Teil {
    int pos;
    double gamma;
    double psi;
};

LAST_KOMBI Satz(int kled, std::initializer_list<Teil> teile, double n_yy = 1.0) {
    LAST_KOMBI k;
    k.kled = kled;
    int i = 0;
    for (const Teil& t : teile) {
        k.lastfall[i++] = t.pos;
        k.gamma[t.pos] = t.gamma;
        k.psi[t.pos] = t.psi;
    }
    k.n_yy_d = n_yy;
    return k;
}

std::unique_ptr<LAST_KOMBI_TABELLE> Leere_Tabelle() {
    auto t = std::make_unique<LAST_KOMBI_TABELLE>();
    Clear_Kombi_Tabelle(*t);
    return t;
}

} // namespace

TEST(KombiTabelle, KledNames) {
    const char* soll[] = {"ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz/sehr kurz", "außergewöhnlich",
                          "Erdbeben", "frei"};
    for (unsigned k = 0; k < 9; ++k) EXPECT_EQ(Utf8(KLED_Name(k)), soll[k]) << k;
    EXPECT_EQ(Utf8(KLED_Name(9)), "undefiniert");
    EXPECT_EQ(Utf8(KLED_Name(static_cast<unsigned>(-1))), "undefiniert");
    // Core bytes: ä is 0x84, ß 0xE1, ö 0x94.
    EXPECT_STREQ(KLED_Name(0), "st\x84ndig");
    EXPECT_STREQ(KLED_Name(6), "au\xE1" "ergew\x94hnlich");
}

TEST(KombiTabelle, TextsOfPermanentVariableAndAccidentalCombinations) {
    struct Fall {
        LAST_KOMBI k;
        int aussergewoehnlich;
        const char* soll;
    };
    const Fall faelle[] = {
        // Permanent positions show their γ only.
        {Satz(0, {{0, 1.35, 1.0}, {1, 1.35, 1.0}}), 0, "1.35*LF1 + 1.35*LF2 / ständig"},
        // The others show ψ then γ.
        {Satz(5, {{0, 1.0, 1.0}, {2, 1.5, 1.0}, {4, 1.5, 0.6}}), 0,
         "1.00*LF1 + 1.00*1.50*LF3 + 0.60*1.50*LF5 / kurz/sehr kurz"},
        // Accidental: permanent without factor, the others with ψ only, named "Erdbeben".
        {Satz(4, {{0, 1.0, 1.0}, {1, 1.0, 1.0}, {5, 1.0, 1.0}, {2, 1.0, 0.3}}), 1,
         "LF1 + LF2 + 1.00*LF6 + 0.30*LF3 / Erdbeben"},
        // A variable action alone.
        {Satz(3, {{3, 1.5, 1.0}}), 0, "1.00*1.50*LF4 / kurz"},
        // No position: only the class.
        {Satz(2, {}), 0, " / mittel"},
        // A class outside the table.
        {Satz(12, {{0, 1.35, 1.0}}), 0, "1.35*LF1 / undefiniert"},
    };
    for (const Fall& f : faelle) {
        LAST_KOMBI k = f.k;
        k.aussergewoehnlich = f.aussergewoehnlich;
        EXPECT_EQ(Utf8(Kombination_Text(&k, 1000)), f.soll);
    }
}

TEST(KombiTabelle, TextIsCutToOneLessThanItsMaximumLength) {
    // 1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 / kurz/sehr kurz has 68 characters.
    LAST_KOMBI k = Satz(5, {{0, 1.35, 1.0}, {1, 1.35, 1.0}, {4, 1.5, 1.0}, {2, 1.5, 0.7}});
    const std::string voll = "1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 / kurz/sehr kurz";
    ASSERT_EQ(voll.size(), 68u);
    EXPECT_EQ(Kombination_Text(&k, 1000), voll);
    EXPECT_EQ(Kombination_Text(&k, 69), voll);
    EXPECT_EQ(Kombination_Text(&k, 68), voll.substr(0, 67));
    EXPECT_STREQ(Kombination_Text(&k, 59), "1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 / kurz");
    EXPECT_STREQ(Kombination_Text(&k, 1), "");
    EXPECT_STREQ(Kombination_Text(&k, 0), "");

    // The same through the table, as the report asks for its 60-character column.
    auto t = Leere_Tabelle();
    ASSERT_EQ(Insert_Kombination(*t, &k), KOMBI_EINGEFUEGT);
    EXPECT_STREQ(Get_Kombination_Text(*t, 0, 0, 59), "1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 / kurz");
    EXPECT_EQ(std::strlen(Get_Kombination_Text(*t, 0, 0, 59)), 58u);
}

TEST(KombiTabelle, PlacesOutsideTheTableGiveTheEmptyText) {
    auto t = Leere_Tabelle();
    LAST_KOMBI k = Satz(0, {{0, 1.35, 1.0}});
    Insert_Kombination(*t, &k);
    EXPECT_STREQ(Get_Kombination_Text(*t, 0, 0, 59), "1.35*LF1 / ständig"_ct);
    EXPECT_STREQ(Get_Kombination_Text(*t, 6, 0, 59), "");
    EXPECT_STREQ(Get_Kombination_Text(*t, 0, 48, 59), "");
    EXPECT_STREQ(Get_Kombination_Text(*t, -1, 0, 59), "");
    EXPECT_STREQ(Get_Kombination_Text(*t, 0, -1, 59), "");
}

TEST(KombiTabelle, TextAtAppendsToTheSharedOutput) {
    auto t = Leere_Tabelle();
    LAST_KOMBI a = Satz(0, {{0, 1.35, 1.0}});
    LAST_KOMBI b = Satz(3, {{3, 1.5, 1.0}});
    Insert_Kombination(*t, &a);
    Insert_Kombination(*t, &b);
    // Get_Kombination_Text hands out the shared output; a place outside clears it only.
    const char* ausgabe = Get_Kombination_Text(*t, 9, 9, 59);
    EXPECT_STREQ(ausgabe, "");
    Kombination_Text_at(*t, 0, 0, 1000);
    Kombination_Text_at(*t, 1, 0, 1000);
    Kombination_Text_at(*t, 7, 0, 1000);  // outside the table: nothing
    EXPECT_EQ(Utf8(ausgabe), "1.35*LF1 / ständig1.00*1.50*LF4 / kurz");
    Kombination_Text_Leeren();
    EXPECT_STREQ(ausgabe, "");
    EXPECT_EQ(Utf8(Get_Kombination_Text(*t, 1, 0, 1000)), "1.00*1.50*LF4 / kurz");
}

TEST(KombiTabelle, OversizedFactorsAndBadPositionsStayInsideTheText) {
    // Each part holds at most 19 characters however large a factor is (a factor file
    // may set any value), and a position outside 0..5 ends the list.
    LAST_KOMBI k = Satz(2, {{2, 1e300, 1e300}, {3, 1.5, 0.5}});
    k.lastfall[2] = 9;
    k.lastfall[3] = 0;
    const std::string text = Kombination_Text(&k, 1000);
    // 1e300 prints as 1000000000000000052504…; the part ends after 19 characters, so
    // its "*…*LF3" is cut off.
    EXPECT_EQ(text, "1000000000000000052 + 0.50*1.50*LF4 / mittel");
}

TEST(KombiTabelle, NegligibleCombinationsAreDropped) {
    struct Fall {
        double n_yy, n_xy, q_y, m_yy;
        int soll;
    };
    const Fall faelle[] = {
        {0.00009, -0.00009, 0.0, 0.0, KOMBI_VERNACHLAESSIGBAR},
        {0.0, 0.0, 0.0, -0.00009999, KOMBI_VERNACHLAESSIGBAR},
        {0.0, 0.0001, 0.0, 0.0, KOMBI_EINGEFUEGT},
        {0.0, 0.0, -0.0001, 0.0, KOMBI_EINGEFUEGT},
        {0.0, 0.0, 0.0, 0.0001, KOMBI_EINGEFUEGT},
        {-0.0001, 0.0, 0.0, 0.0, KOMBI_EINGEFUEGT},
    };
    for (const Fall& f : faelle) {
        auto t = Leere_Tabelle();
        LAST_KOMBI k = Satz(0, {{0, 1.35, 1.0}}, 0.0);
        k.n_yy_d = f.n_yy;
        k.n_xy_d = f.n_xy;
        k.q_y_d = f.q_y;
        k.m_yy_d = f.m_yy;
        EXPECT_EQ(Insert_Kombination(*t, &k), f.soll) << f.n_yy << " " << f.n_xy << " " << f.q_y << " " << f.m_yy;
        EXPECT_EQ(t->gruppe[0].aktiv, f.soll == KOMBI_EINGEFUEGT ? 1 : 0);
    }
}

TEST(KombiTabelle, SameTextIsFiledOnce) {
    auto t = Leere_Tabelle();
    LAST_KOMBI k = Satz(2, {{0, 1.35, 1.0}, {2, 1.5, 1.0}}, 26.25);
    EXPECT_EQ(Insert_Kombination(*t, &k), KOMBI_EINGEFUEGT);
    EXPECT_EQ(Insert_Kombination(*t, &k), KOMBI_DOPPELT);
    // Other forces, same text: still the same combination.
    LAST_KOMBI anders = k;
    anders.n_yy_d = 99.0;
    EXPECT_EQ(Insert_Kombination(*t, &anders), KOMBI_DOPPELT);
    EXPECT_EQ(Tabelle(*t).size(), 1u);
    EXPECT_EQ(Tabelle(*t)[0].kombis.size(), 1u);
    EXPECT_DOUBLE_EQ(t->gruppe[0].kombi[0].n_yy_d, 26.25);
}

TEST(KombiTabelle, GroupsAreTakenInTheOrderInWhichClassesOccur) {
    auto t = Leere_Tabelle();
    LAST_KOMBI k0 = Satz(0, {{0, 1.35, 1.0}});
    LAST_KOMBI k2 = Satz(2, {{2, 1.5, 1.0}});
    LAST_KOMBI e = Satz(6, {{0, 1.0, 1.0}, {5, 1.0, 1.0}});
    LAST_KOMBI k4 = Satz(4, {{2, 1.5, 1.0}, {3, 1.5, 0.5}});
    LAST_KOMBI k0b = Satz(0, {{1, 1.35, 1.0}});
    for (LAST_KOMBI* k : {&k0, &k2, &e, &k4, &k0b}) EXPECT_EQ(Insert_Kombination(*t, k), KOMBI_EINGEFUEGT);

    EXPECT_EQ(t->gruppe[0].kled, 0);
    EXPECT_EQ(t->gruppe[1].kled, 2);
    // The seismic combination: class 4, accidental, in the next free group; the record
    // itself is marked accidental too.
    EXPECT_EQ(t->gruppe[2].kled, 4);
    EXPECT_EQ(t->gruppe[2].kombi[0].kled, 4);
    EXPECT_EQ(t->gruppe[2].kombi[0].aussergewoehnlich, 1);
    EXPECT_EQ(e.aussergewoehnlich, 1);
    EXPECT_EQ(Utf8(Get_Kombination_Text(*t, 2, 0, 1000)), "LF1 + 1.00*LF6 / Erdbeben");
    // A class-4 combination of another builder joins that group, not accidental.
    EXPECT_EQ(t->gruppe[2].kombi[1].aussergewoehnlich, 0);
    EXPECT_EQ(Utf8(Get_Kombination_Text(*t, 2, 1, 1000)), "1.00*1.50*LF3 + 0.50*1.50*LF4 / sehr kurz");
    // Class 0 again: its group.
    EXPECT_EQ(t->gruppe[0].kombi[1].aktiv, 1);
    EXPECT_EQ(t->gruppe[3].aktiv, 0);
}

TEST(KombiTabelle, AClassZeroCombinationTakesTheFirstGroupNotInUse) {
    auto t = Leere_Tabelle();
    LAST_KOMBI k3 = Satz(3, {{3, 1.5, 1.0}});
    LAST_KOMBI k0 = Satz(0, {{0, 1.35, 1.0}});
    Insert_Kombination(*t, &k3);
    Insert_Kombination(*t, &k0);
    EXPECT_EQ(t->gruppe[0].kled, 3);
    EXPECT_EQ(t->gruppe[1].kled, 0);
    EXPECT_EQ(t->gruppe[1].aktiv, 1);
    EXPECT_EQ(Utf8(Get_Kombination_Text(*t, 1, 0, 1000)), "1.35*LF1 / ständig");
}

TEST(KombiTabelle, FullGroupAndSeventhClassAreDropped) {
    auto t = Leere_Tabelle();
    // 48 different texts of class 3 (γ of LF1 from 1.01 to 1.48), then a 49th.
    for (int i = 1; i <= 49; ++i) {
        LAST_KOMBI k = Satz(3, {{0, 1.0 + 0.01 * i, 1.0}});
        EXPECT_EQ(Insert_Kombination(*t, &k), i <= 48 ? KOMBI_EINGEFUEGT : KOMBI_KEIN_PLATZ) << i;
    }
    EXPECT_EQ(Utf8(Get_Kombination_Text(*t, 0, 47, 1000)), "1.48*LF1 / kurz");
    // The other groups stay usable: five more classes, then a seventh is refused.
    const int klassen[] = {0, 1, 2, 5, 8};
    for (int kled : klassen) {
        LAST_KOMBI k = Satz(kled, {{1, 1.35, 1.0}});
        EXPECT_EQ(Insert_Kombination(*t, &k), KOMBI_EINGEFUEGT) << kled;
    }
    LAST_KOMBI k7 = Satz(7, {{1, 1.35, 1.0}});
    EXPECT_EQ(Insert_Kombination(*t, &k7), KOMBI_KEIN_PLATZ);
    int aktiv = 0;
    for (const LAST_KOMBI_GRUPPE& g : t->gruppe) aktiv += g.aktiv;
    EXPECT_EQ(aktiv, 6);
    for (const LAST_KOMBI_GRUPPE& g : t->gruppe) EXPECT_NE(g.kled, 7);
}

TEST(KombiTabelle, FilingCopiesTheRecord) {
    auto t = Leere_Tabelle();
    LAST_KOMBI k = Satz(2, {{0, 1.35, 1.0}, {2, 1.5, 1.0}});
    k.n_yy_d = 1.0;
    k.n_xy_d = 2.0;
    k.q_y_d = 3.0;
    k.m_yy_d = 4.0;
    k.kopie_1 = 7;
    k.kopie_2 = 8;
    k.faktor[3] = 5.0;
    k.int_werte[9] = 11;
    k.nummer = 77;
    ASSERT_EQ(Insert_Kombination(*t, &k), KOMBI_EINGEFUEGT);
    const LAST_KOMBI& p = t->gruppe[0].kombi[0];
    EXPECT_EQ(p.aktiv, 1);
    EXPECT_EQ(p.kled, 2);
    EXPECT_EQ(p.aussergewoehnlich, 0);
    EXPECT_EQ(p.n_yy_d, 1.0);
    EXPECT_EQ(p.n_xy_d, 2.0);
    EXPECT_EQ(p.q_y_d, 3.0);
    EXPECT_EQ(p.m_yy_d, 4.0);
    EXPECT_EQ(p.kopie_1, 7);
    EXPECT_EQ(p.kopie_2, 8);
    EXPECT_EQ(p.faktor[3], 5.0);
    EXPECT_EQ(p.int_werte[9], 11);
    EXPECT_EQ(p.nummer, 0);  // the running number belongs to the verification loops
    EXPECT_EQ(p.lastfall[0], 0);
    EXPECT_EQ(p.lastfall[1], 2);
    EXPECT_EQ(p.lastfall[2], -1);
    EXPECT_EQ(p.gamma[2], 1.5);
    EXPECT_EQ(p.psi[0], 1.0);
    EXPECT_EQ(p.name, k.name);
}

TEST(KombiTabelle, ClearEmptiesEveryGroupAndPlace) {
    auto t = std::make_unique<LAST_KOMBI_TABELLE>();
    t->gruppe[3].aktiv = 1;
    t->gruppe[3].kled = 5;
    t->gruppe[3].werte[1] = 3.0;
    LAST_KOMBI& k = t->gruppe[5].kombi[47];
    k.aktiv = 1;
    k.aussergewoehnlich = 1;
    k.kled = 4;
    k.m_yy_d = 2.0;
    k.lastfall[0] = 3;
    k.gamma[3] = 1.5;
    k.psi[3] = 0.7;
    Clear_Kombi_Tabelle(*t);
    EXPECT_EQ(t->gruppe[3].aktiv, 0);
    EXPECT_EQ(t->gruppe[3].kled, 0);
    EXPECT_EQ(t->gruppe[3].werte[1], 0.0);
    EXPECT_EQ(k.aktiv, 0);
    EXPECT_EQ(k.aussergewoehnlich, 0);
    EXPECT_EQ(k.kled, 0);
    EXPECT_EQ(k.m_yy_d, 0.0);
    EXPECT_EQ(k.lastfall[0], -1);
    EXPECT_EQ(k.gamma[3], 0.0);
    EXPECT_EQ(k.psi[3], 0.0);
    EXPECT_TRUE(Tabelle(*t).empty());
}

// The duplicate test sees what a place holds now, also when the place was refilled
// after a clear or changed in place, and whichever table it is asked for.
TEST(KombiTabelle, DuplicateTestFollowsChangedPlaces) {
    auto t = Leere_Tabelle();
    LAST_KOMBI a = Satz(2, {{0, 1.35, 1.0}, {2, 1.5, 1.0}});
    LAST_KOMBI b = Satz(2, {{0, 1.00, 1.0}, {2, 1.5, 1.0}});
    ASSERT_EQ(Insert_Kombination(*t, &a), KOMBI_EINGEFUEGT);
    Clear_Kombi_Tabelle(*t);
    ASSERT_EQ(Insert_Kombination(*t, &b), KOMBI_EINGEFUEGT);  // same place as a before
    EXPECT_EQ(Insert_Kombination(*t, &b), KOMBI_DOPPELT);
    EXPECT_EQ(Insert_Kombination(*t, &a), KOMBI_EINGEFUEGT);

    // A factor changed in place: the old text is free again, the new one is held.
    t->gruppe[0].kombi[0].gamma[2] = 1.2;
    LAST_KOMBI b_neu = Satz(2, {{0, 1.00, 1.0}, {2, 1.2, 1.0}});
    EXPECT_EQ(Insert_Kombination(*t, &b_neu), KOMBI_DOPPELT);
    EXPECT_EQ(Insert_Kombination(*t, &b), KOMBI_EINGEFUEGT);

    // Another table with other contents at the same places.
    auto u = Leere_Tabelle();
    LAST_KOMBI c = Satz(3, {{3, 1.5, 1.0}});
    ASSERT_EQ(Insert_Kombination(*u, &c), KOMBI_EINGEFUEGT);
    EXPECT_EQ(Insert_Kombination(*u, &a), KOMBI_EINGEFUEGT);
    EXPECT_EQ(Insert_Kombination(*t, &c), KOMBI_EINGEFUEGT);
    EXPECT_EQ(Insert_Kombination(*u, &c), KOMBI_DOPPELT);
}

namespace {

std::string Text(const LAST_KOMBI& k) { return Kombination_Text(&k, 1000); }

LAST_KOMBI Mit_Position(LAST_KOMBI k, int i, int pos) {
    k.lastfall[i] = pos;
    return k;
}

} // namespace

// A combination is filed once per text; whether two are the same is decided from their
// fields. Each case states the two texts (%.2lf rounds the double's exact value: 1.355
// is 1.35499999999999998…, 1.345 is 1.34499999999999997…).
TEST(KombiTabelle, CombinationsAreTheSameExactlyWhenTheirTextsAre) {
    const double nan_a = std::bit_cast<double>(0x7FF8000000000001ull);
    const double nan_b = std::bit_cast<double>(0x7FF8000000000002ull);
    struct Fall {
        const char* was;
        LAST_KOMBI a, b;
        int ag_a, ag_b;
        bool gleich;
    };
    const Fall faelle[] = {
        {"1.35 and 1.3549 both show 1.35", Satz(0, {{0, 1.35, 1.0}}), Satz(0, {{0, 1.3549, 1.0}}), 0, 0, true},
        {"1.355 shows 1.35", Satz(0, {{0, 1.35, 1.0}}), Satz(0, {{0, 1.355, 1.0}}), 0, 0, true},
        {"1.345 shows 1.34", Satz(0, {{0, 1.35, 1.0}}), Satz(0, {{0, 1.345, 1.0}}), 0, 0, false},
        {"0.125 shows 0.12, 0.135 0.14", Satz(2, {{2, 1.5, 0.125}}), Satz(2, {{2, 1.5, 0.135}}), 0, 0, false},
        {"-0.001 and -0.0 both show -0.00", Satz(2, {{2, 1.5, -0.001}}), Satz(2, {{2, 1.5, -0.0}}), 0, 0, true},
        {"-0.00 is not 0.00", Satz(2, {{2, 1.5, -0.0}}), Satz(2, {{2, 1.5, 0.0}}), 0, 0, false},
        {"99.995 and 99.999 both show 100.00", Satz(2, {{2, 99.995, 1.0}}), Satz(2, {{2, 99.999, 1.0}}), 0, 0, true},
        {"ψ of a permanent load case is not shown", Satz(0, {{0, 1.35, 1.0}}), Satz(0, {{0, 1.35, 0.7}}), 0, 0,
         true},
        {"γ of an accidental one is not shown", Satz(4, {{5, 1.0, 1.0}}), Satz(4, {{5, 1.5, 1.0}}), 1, 1, true},
        {"the same factors, another order", Satz(3, {{0, 1.35, 1.0}, {2, 1.5, 1.0}}),
         Satz(3, {{2, 1.5, 1.0}, {0, 1.35, 1.0}}), 0, 0, false},
        {"one load case more", Satz(3, {{0, 1.35, 1.0}}), Satz(3, {{0, 1.35, 1.0}, {2, 1.5, 1.0}}), 0, 0, false},
        {"a position outside 0..5 ends the list", Satz(3, {{0, 1.35, 1.0}}),
         Mit_Position(Satz(3, {{0, 1.35, 1.0}, {3, 1.5, 1.0}, {2, 1.5, 1.0}}), 1, 9), 0, 0, true},
        {"classes 9 and 12 are both undefiniert", Satz(9, {{0, 1.35, 1.0}}), Satz(12, {{0, 1.35, 1.0}}), 0, 0,
         true},
        {"class 2 and 3", Satz(2, {{0, 1.35, 1.0}}), Satz(3, {{0, 1.35, 1.0}}), 0, 0, false},
        {"accidental and class 7 both end in Erdbeben", Satz(4, {}), Satz(7, {}), 1, 0, true},
        {"but write their parts differently", Satz(4, {{5, 1.0, 1.0}}), Satz(7, {{5, 1.0, 1.0}}), 1, 0, false},
        {"the parts cut after 19 characters: γ behind ψ = 1e300 is cut off",
         Satz(2, {{2, 1.5, 1e300}}), Satz(2, {{2, 1.2, 1e300}}), 0, 0, true},
        {"and so is the load case's number", Satz(2, {{2, 1.5, 1e300}}), Satz(2, {{3, 1.5, 1e300}}), 0, 0, true},
        {"1e300 and the next double differ in the 16th digit", Satz(0, {{0, 1e300, 1.0}}),
         Satz(0, {{0, std::nextafter(1e300, 2e300), 1.0}}), 0, 0, false},
        {"two NaNs both show nan", Satz(0, {{0, nan_a, 1.0}}), Satz(0, {{0, nan_b, 1.0}}), 0, 0, true},
        {"NaN is not a number", Satz(0, {{0, nan_a, 1.0}}), Satz(0, {{0, 1.0, 1.0}}), 0, 0, false},
    };
    for (const Fall& f : faelle) {
        LAST_KOMBI a = f.a;
        LAST_KOMBI b = f.b;
        a.aussergewoehnlich = f.ag_a;
        b.aussergewoehnlich = f.ag_b;
        const std::string ta = Text(a);
        EXPECT_EQ(ta == Text(b), f.gleich) << f.was << ": the case is wrong";
        EXPECT_EQ(Kombination_Text_Gleich(a, b), f.gleich) << f.was;
        EXPECT_EQ(Kombination_Text_Gleich(b, a), f.gleich) << f.was;
        // And so the table files the second or refuses it.
        auto t = Leere_Tabelle();
        a.kled = a.aussergewoehnlich ? KLED_AUSSERGEWOEHNLICH : a.kled;
        b.kled = b.aussergewoehnlich ? KLED_AUSSERGEWOEHNLICH : b.kled;
        ASSERT_EQ(Insert_Kombination(*t, &a), KOMBI_EINGEFUEGT) << f.was;
        EXPECT_EQ(Insert_Kombination(*t, &b), f.gleich ? KOMBI_DOPPELT : KOMBI_EINGEFUEGT) << f.was;
    }
}

// Pairs made alike, then changed in one field to a nearby or an extreme value: the
// identity agrees with the comparison of the texts in every pair.
TEST(KombiTabelle, IdentityAgreesWithTheTextsOnManyPairs) {
    const double werte[] = {1.35, 1.3549, 1.355, 1.345, 1.0, 0.995, 1.005, 1.5, 0.7, 0.6, 0.5, 0.3, 0.125,
                            0.135, 0.0, -0.0, -0.001, 0.004999, 0.005, 99.995, 99.999, -99.999, 100.0, 1e300,
                            -1e300, std::numeric_limits<double>::infinity(), std::nan("")};
    constexpr int anzahl = sizeof werte / sizeof werte[0];
    std::mt19937 gen(20261216);
    const auto zahl = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    int gleich = 0;
    int verschieden = 0;
    for (int versuch = 0; versuch < 5000; ++versuch) {
        LAST_KOMBI a;
        a.aussergewoehnlich = zahl(4) == 0 ? 1 : 0;
        a.kled = zahl(12) - 1;
        const int teile = zahl(KOMBI_LASTFAELLE + 1);
        int positionen[KOMBI_LASTFAELLE] = {0, 1, 2, 3, 4, 5};
        std::shuffle(std::begin(positionen), std::end(positionen), gen);
        for (int i = 0; i < teile; ++i) a.lastfall[i] = positionen[i];
        for (int p = 0; p < KOMBI_LASTFAELLE; ++p) {
            a.gamma[p] = werte[zahl(anzahl)];
            a.psi[p] = werte[zahl(anzahl)];
        }
        LAST_KOMBI b = a;
        switch (zahl(6)) {
        case 0: b.gamma[zahl(KOMBI_LASTFAELLE)] = werte[zahl(anzahl)]; break;
        case 1: b.psi[zahl(KOMBI_LASTFAELLE)] = werte[zahl(anzahl)]; break;
        case 2: b.aussergewoehnlich = 1 - b.aussergewoehnlich; break;
        case 3: b.kled = zahl(12) - 1; break;
        case 4: b.lastfall[zahl(KOMBI_LASTFAELLE)] = zahl(8) - 1; break;
        default: break;
        }
        const bool texte_gleich = Text(a) == Text(b);
        ASSERT_EQ(Kombination_Text_Gleich(a, b), texte_gleich) << Text(a) << " | " << Text(b);
        ASSERT_EQ(Kombination_Text_Gleich(b, a), texte_gleich) << Text(a) << " | " << Text(b);
        ++(texte_gleich ? gleich : verschieden);
    }
    // Both answers occur often enough to mean something.
    EXPECT_GT(gleich, 1000);
    EXPECT_GT(verschieden, 1000);
}
