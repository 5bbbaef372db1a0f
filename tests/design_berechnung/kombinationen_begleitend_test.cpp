// EN 1990 (6.10): the leading variable action is accompanied by every subset of the other
// variable actions, not only by one at a time. Hand values from the built-in Eurocode
// factors: permanent γ 1.35 / 1.00; variable γ 1.50 with ψ0 0.7 (imposed), 0.5 (snow),
// 0.6 (wind).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "design/kombinationen.h"
#include "design/lastfall_faktoren.h"
#include "fuge_fixture.h"
#include "tests/design/ec5_zustand.h"

namespace {

void Begleitend_Bilden(FRAM52_DATA& d) {
    Clear_Kombi_Tabelle(d.kombinationen);
    Generate_Kombinationen(d);
    Generate_Kombinationen_Erdbeben(d);
}

// The combination with this text, or null.
const LAST_KOMBI* Begleitend_Suchen(const LAST_KOMBI_TABELLE& t, const std::string& text, int* gruppe = nullptr) {
    for (int g = 0; g < KOMBI_GRUPPEN; ++g) {
        if (t.gruppe[g].aktiv == 0) continue;
        for (int s = 0; s < KOMBI_SLOTS; ++s) {
            if (t.gruppe[g].kombi[s].aktiv == 0) continue;
            if (Utf8(Get_Kombination_Text(t, g, s, 1000)) != text) continue;
            if (gruppe) *gruppe = g;
            return &t.gruppe[g].kombi[s];
        }
    }
    return nullptr;
}

// Largest value of a design force over the filed combinations.
double Begleitend_Maximum(const LAST_KOMBI_TABELLE& t, double LAST_KOMBI::*kraft) {
    double m = -1e300;
    for (const LAST_KOMBI_GRUPPE& g : t.gruppe)
        if (g.aktiv != 0)
            for (const LAST_KOMBI& k : g.kombi)
                if (k.aktiv != 0) m = std::max(m, k.*kraft);
    return m;
}

int Begleitend_Anzahl(const LAST_KOMBI_TABELLE& t) {
    int n = 0;
    for (const LAST_KOMBI_GRUPPE& g : t.gruppe)
        if (g.aktiv != 0)
            for (const LAST_KOMBI& k : g.kombi) n += k.aktiv != 0;
    return n;
}

}  // namespace

// LF1 10, LF2 5 permanent, LF3 imposed 4, LF4 snow 2, LF5 wind 1 (class 5 under an annex
// with national rules). Imposed leading with snow and wind: 1.35·15 + 1.5·4 + 0.75·2 +
// 0.9·1 = 20.25 + 6 + 1.5 + 0.9 = 28.65, the largest n_yy,d (with one accompanying action
// at a time it was 27.75). Class: the largest, 5 (wind); positions in list order.
TEST(KombinationenBegleitend, AllAccompanyingActionsTogether) {
    AnhangZustand anhang(Anhang::MitNational);
    auto d = Neue_Fuge();
    for (auto [pos, n] : {std::pair{0, 10.0}, {1, 5.0}, {2, 4.0}, {3, 2.0}, {4, 1.0}}) Lastfall(*d, pos, n);
    Begleitend_Bilden(*d);
    int g = -1;
    const LAST_KOMBI* k =
        Begleitend_Suchen(d->kombinationen, "1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr kurz", &g);
    ASSERT_NE(k, nullptr);
    EXPECT_NEAR(k->n_yy_d, 28.65, 1e-12);
    EXPECT_EQ(d->kombinationen.gruppe[g].kled, 5);
    const int pos[6] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(k->lastfall[i], pos[i]) << i;
    EXPECT_DOUBLE_EQ(k->psi[3], 0.5);
    EXPECT_DOUBLE_EQ(k->psi[4], 0.6);
    EXPECT_DOUBLE_EQ(k->gamma[4], 1.5);
    EXPECT_NEAR(Begleitend_Maximum(d->kombinationen, &LAST_KOMBI::n_yy_d), 28.65, 1e-12);

    // Each of the three leading with both others, for γ_G,sup and γ_G,inf:
    // snow leading 20.25 + 3 + 4.2 + 0.9 = 28.35; wind leading 20.25 + 1.5 + 4.2 + 1.5 =
    // 27.45; with γ_G,inf 5.25 less each.
    const struct {
        const char* text;
        double n_yy_d;
    } neu[] = {
        {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr kurz", 28.65},
        {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr kurz", 23.4},
        {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 + 0.60*1.50*LF5 / kurz/sehr kurz", 28.35},
        {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 + 0.60*1.50*LF5 / kurz/sehr kurz", 23.1},
        {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 + 0.50*1.50*LF4 / kurz/sehr kurz", 27.45},
        {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 + 0.50*1.50*LF4 / kurz/sehr kurz", 22.2},
    };
    for (const auto& n : neu) {
        const LAST_KOMBI* c = Begleitend_Suchen(d->kombinationen, n.text);
        ASSERT_NE(c, nullptr) << n.text;
        EXPECT_NEAR(c->n_yy_d, n.n_yy_d, 1e-12) << n.text;
    }
    // 4 permanent (each permanent load case its own γ_G: 2 × 2 assignments) + 3 leading ×
    // 4 γ_G × (alone, 2 single, 1 pair) = 52.
    EXPECT_EQ(Begleitend_Anzahl(d->kombinationen), 52);
}

// A connector joint with n_xy,k 4 from imposed loads, snow and wind, no permanent load:
// imposed leading 6 + 0.75·4 + 0.9·4 = 12.6; snow leading 6 + 1.05·4 + 0.9·4 = 13.8; wind
// leading 6 + 4.2 + 3 = 13.2. The largest n_xy,d is 13.8 (one at a time: 6 + 4.2 = 10.2).
TEST(KombinationenBegleitend, ConnectorJointLargestShear) {
    AnhangZustand anhang(Anhang::MitNational);
    auto d = Neue_Fuge();
    for (int pos : {2, 3, 4}) Lastfall(*d, pos, 0.0, 4.0);
    Begleitend_Bilden(*d);
    EXPECT_NEAR(Begleitend_Maximum(d->kombinationen, &LAST_KOMBI::n_xy_d), 13.8, 1e-12);
    const LAST_KOMBI* k = Begleitend_Suchen(d->kombinationen, "1.00*1.50*LF4 + 0.70*1.50*LF3 + 0.60*1.50*LF5 / kurz/sehr kurz");
    ASSERT_NE(k, nullptr);
    EXPECT_NEAR(k->n_xy_d, 13.8, 1e-12);
}

// Own case: snow and wind accompany imposed loads only together when both are active;
// without an annex wind is class 3 ("kurz"), and a negative snow load enters with its
// sign. LF1 −2 (suction), LF3 5, LF4 −4, LF5 3: imposed leading with both, γ_G,sup:
// 1.35·(−2) + 7.5 + 0.75·(−4) + 0.9·3 = −2.7 + 7.5 − 3 + 2.7 = 4.5; with γ_G,inf:
// −2 + 7.5 − 3 + 2.7 = 5.2.
TEST(KombinationenBegleitend, ThreeActionsWithoutAnnexAndNegativeSnow) {
    AnhangZustand anhang(Anhang::Ohne);
    auto d = Neue_Fuge();
    Lastfall(*d, 0, -2.0);
    Lastfall(*d, 2, 5.0);
    Lastfall(*d, 3, -4.0);
    Lastfall(*d, 4, 3.0);
    Begleitend_Bilden(*d);
    const LAST_KOMBI* sup = Begleitend_Suchen(d->kombinationen, "1.35*LF1 + 1.00*1.50*LF3 + 0.50*1.50*LF4 + 0.60*1.50*LF5 / kurz");
    const LAST_KOMBI* inf = Begleitend_Suchen(d->kombinationen, "1.00*LF1 + 1.00*1.50*LF3 + 0.50*1.50*LF4 + 0.60*1.50*LF5 / kurz");
    ASSERT_NE(sup, nullptr);
    ASSERT_NE(inf, nullptr);
    EXPECT_NEAR(sup->n_yy_d, 4.5, 1e-12);
    EXPECT_NEAR(inf->n_yy_d, 5.2, 1e-12);
    // The combinations of one accompanying action keep their places: the first of class
    // 3 is still imposed leading with snow.
    int g = -1;
    ASSERT_NE(Begleitend_Suchen(d->kombinationen, "1.35*LF1 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz", &g), nullptr);
    EXPECT_EQ(Utf8(Get_Kombination_Text(d->kombinationen, g, 0, 1000)), "1.35*LF1 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz");
}
