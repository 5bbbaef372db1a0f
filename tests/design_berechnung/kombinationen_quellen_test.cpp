// Permanent actions from different sources (EN 1990 (6.10) with Table A1.2(B) note 3):
// self weight (LF1) and the other permanent loads (LF2) each take γ_G,sup = 1.35 or
// γ_G,inf = 1.00 by themselves. With LF1 unfavourable and LF2 relieving, 1.35·LF1 +
// 1.00·LF2 is the largest design force, and 1.00·LF1 + 1.35·LF2 the smallest; one γ_G for
// both forms neither. Variable actions γ_Q 1.50, ψ0 0.7 (imposed), 0.5 (snow), 0.6 (wind).
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "design/kombinationen.h"
#include "fuge_fixture.h"

namespace {

std::unique_ptr<FRAM52_DATA> Quellen_Fuge(const std::vector<std::pair<int, double>>& lasten) {
    auto d = Neue_Fuge();
    for (const auto& [pos, n_yy] : lasten) Lastfall(*d, pos, n_yy);
    Clear_Kombi_Tabelle(d->kombinationen);
    Generate_Kombinationen(*d);
    Generate_Kombinationen_Erdbeben(*d);
    return d;
}

} // namespace

// Each case: the load cases with n_yy,k and the whole table. The mixed assignments of
// γ_G follow those with one γ_G for both, each with its own combinations.
TEST(KombinationenQuellen, JederStaendigeLastfallSeinGammaG) {
    struct Fall {
        const char* name;
        std::vector<std::pair<int, double>> lasten;
        std::vector<Gruppe> soll;
    };
    const Fall faelle[] = {
        // LF1 +10, LF2 −5: 1.35·5 = 6.75, 1.00·5 = 5; 1.35·10 − 1.00·5 = 8.5 (the old
        // largest was 6.75), 1.00·10 − 1.35·5 = 3.25.
        {"G aus zwei Quellen",
         {{0, 10.0}, {1, -5.0}},
         {{0,
           {{"1.35*LF1 + 1.35*LF2 / ständig", 6.75},
            {"1.00*LF1 + 1.00*LF2 / ständig", 5.0},
            {"1.35*LF1 + 1.00*LF2 / ständig", 8.5},
            {"1.00*LF1 + 1.35*LF2 / ständig", 3.25}}}}},
        // LF1 +8, LF2 −6, imposed LF3 +3 (1.5·3 = 4.5): permanent 2.7, 2.0, 10.8 − 6 = 4.8,
        // 8 − 8.1 = −0.1 (the sign turns, which one γ_G never shows); with LF3 leading
        // 7.2, 6.5, 9.3, 4.4.
        {"mit Nutzlast",
         {{0, 8.0}, {1, -6.0}, {2, 3.0}},
         {{0,
           {{"1.35*LF1 + 1.35*LF2 / ständig", 2.7},
            {"1.00*LF1 + 1.00*LF2 / ständig", 2.0},
            {"1.35*LF1 + 1.00*LF2 / ständig", 4.8},
            {"1.00*LF1 + 1.35*LF2 / ständig", -0.1}}},
          {2,
           {{"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF3 / mittel", 7.2},
            {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF3 / mittel", 6.5},
            {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF3 / mittel", 9.3},
            {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF3 / mittel", 4.4}}}}},
        // LF1 +10, LF2 −5, imposed LF3 4 (leading 6, accompanying 1.05·4 = 4.2), snow LF4
        // 2 (leading 3, accompanying 0.75·2 = 1.5). Bases 6.75, 5, 8.5, 3.25; the mixed
        // ones after the others, leading action by leading action.
        {"mit Nutzlast und Schnee",
         {{0, 10.0}, {1, -5.0}, {2, 4.0}, {3, 2.0}},
         {{0,
           {{"1.35*LF1 + 1.35*LF2 / ständig", 6.75},
            {"1.00*LF1 + 1.00*LF2 / ständig", 5.0},
            {"1.35*LF1 + 1.00*LF2 / ständig", 8.5},
            {"1.00*LF1 + 1.35*LF2 / ständig", 3.25}}},
          {2,
           {{"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF3 / mittel", 12.75},
            {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF3 / mittel", 11.0},
            {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF3 / mittel", 14.5},
            {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF3 / mittel", 9.25}}},
          {3,
           {{"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz", 14.25},
            {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz", 12.5},
            {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF4 / kurz", 9.75},
            {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 / kurz", 13.95},
            {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF4 / kurz", 8.0},
            {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 / kurz", 12.2},
            {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz", 16.0},
            {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz", 10.75},
            {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF4 / kurz", 11.5},
            {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 / kurz", 15.7},
            {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF4 / kurz", 6.25},
            {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 / kurz", 10.45}}}}},
        // The seismic situation keeps γ_G = 1.0 for every permanent load (6.12b): LF1 +10,
        // LF2 −5, LF6 1: 10 − 5 + 1 = 6, once.
        {"Erdbeben",
         {{0, 10.0}, {1, -5.0}, {5, 1.0}},
         {{0,
           {{"1.35*LF1 + 1.35*LF2 / ständig", 6.75},
            {"1.00*LF1 + 1.00*LF2 / ständig", 5.0},
            {"1.35*LF1 + 1.00*LF2 / ständig", 8.5},
            {"1.00*LF1 + 1.35*LF2 / ständig", 3.25}}},
          {4, {{"LF1 + LF2 + 1.00*LF6 / Erdbeben", 6.0}}}}},
        // One permanent load case is one source: no mixed assignment.
        {"nur Eigengewicht",
         {{0, 10.0}, {2, 4.0}},
         {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}},
          {2, {{"1.35*LF1 + 1.00*1.50*LF3 / mittel", 19.5}, {"1.00*LF1 + 1.00*1.50*LF3 / mittel", 16.0}}}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto d = Quellen_Fuge(f.lasten);
        Erwarte_Tabelle(d->kombinationen, f.soll);
    }
}

// The factors of a mixed combination are kept by position, as the report prints them.
TEST(KombinationenQuellen, FaktorenJePosition) {
    auto d = Quellen_Fuge({{0, 10.0}, {1, -5.0}});
    const LAST_KOMBI& k = d->kombinationen.gruppe[0].kombi[2];
    EXPECT_EQ(k.lastfall[0], 0);
    EXPECT_EQ(k.lastfall[1], 1);
    EXPECT_EQ(k.lastfall[2], -1);
    EXPECT_DOUBLE_EQ(k.gamma[0], 1.35);
    EXPECT_DOUBLE_EQ(k.gamma[1], 1.00);
    EXPECT_DOUBLE_EQ(k.psi[0], 1.0);
    EXPECT_DOUBLE_EQ(k.psi[1], 1.0);
    EXPECT_EQ(k.aussergewoehnlich, 0);
}

// The fullest group: imposed loads of class 3 chosen by the user, snow and wind of class
// 3 (no annex), both permanent load cases. Each of the three variable actions leads with
// the 4 subsets of the other two on each of the 4 assignments of γ_G: 3 · 4 · 4 = 48
// combinations of class "kurz", every one filed. The last: 1.00·10 + 1.35·(−5) + 1.5·1
// + 1.05·4 + 0.75·2 = 10.45.
TEST(KombinationenQuellen, VolleGruppeHatPlatz) {
    auto d = Neue_Fuge();
    d->kled_nutzlast_auto = 0;
    d->kled_nutzlast = 3;
    Lastfall(*d, 0, 10.0);
    Lastfall(*d, 1, -5.0);
    Lastfall(*d, 2, 4.0);
    Lastfall(*d, 3, 2.0);
    Lastfall(*d, 4, 1.0);
    Clear_Kombi_Tabelle(d->kombinationen);
    Generate_Kombinationen(*d);
    const std::vector<Gruppe> t = Tabelle(d->kombinationen);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].kombis.size(), 4u);
    EXPECT_EQ(t[1].kled, 3);
    ASSERT_EQ(t[1].kombis.size(), 48u);
    EXPECT_EQ(t[1].kombis[47].text, "1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 + 0.50*1.50*LF4 / kurz");
    EXPECT_NEAR(t[1].kombis[47].n_yy_d, 10.45, 1e-9);
}
