// The design combinations of the persistent, seismic and accidental situations:
// which combinations are filed, in which group and order, with which text and force.
// Design forces are worked by hand from the built-in Eurocode factors: permanent
// γ 1.35 / 1.00; variable γ 1.50 with ψ0 0.7 (imposed), 0.5 (snow), 0.6 (wind); seismic
// ψ2 0.3 (imposed), 0.5 (snow), 0.0 (wind); accidental ψ1 / ψ2 0.5 / 0.3 (imposed),
// 0.2 / 0.0 (snow and wind).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "design/kombinationen.h"
#include "design/lastfall_faktoren.h"
#include "tests/design/ec5_zustand.h"
#include "foundation/core_charset.h"
#include "fuge_fixture.h"
#include "nachweise/faktoren_tabellen.h"

namespace {

// Builds the table from a clean start, as the calculation does.
void Bilden(FRAM52_DATA& d) {
    Clear_Kombi_Tabelle(d.kombinationen);
    Generate_Kombinationen(d);
    Generate_Kombinationen_Erdbeben(d);
}

// Replaces one value of a factor table for the life of the object.
class TabellenWert {
public:
    TabellenWert(double* tabelle, int index, double wert) : t_(tabelle), i_(index), alt_(tabelle[index]) {
        t_[i_] = wert;
    }
    ~TabellenWert() { t_[i_] = alt_; }
    TabellenWert(const TabellenWert&) = delete;
    TabellenWert& operator=(const TabellenWert&) = delete;

private:
    double* t_;
    int i_;
    double alt_;
};

// A joint whose listed load cases are active with these n_yy,k (position, value).
std::unique_ptr<FRAM52_DATA> Fuge(std::initializer_list<std::pair<int, double>> lasten) {
    auto d = Neue_Fuge();
    for (const auto& [pos, n_yy] : lasten) Lastfall(*d, pos, n_yy);
    return d;
}

// LF1 n_yy,k = 10, LF2 5, LF3 imposed 4, LF4 snow 2, LF5 wind 1, LF6 earthquake 1.
std::unique_ptr<FRAM52_DATA> Alle_Sechs() { return Fuge({{0, 10.0}, {1, 5.0}, {2, 4.0}, {3, 2.0}, {4, 1.0}, {5, 1.0}}); }

} // namespace

// All six load cases, wind of class 5 under an annex with national rules:
// LF1 n_yy,k = 10, LF2 5 (G = 15), LF3 imposed 4 (class 2), LF4 snow 2 (class 3),
// LF5 wind 1 (class 5), LF6 earthquake 1.
TEST(Kombinationen, AllSixLoadCasesWithTheSeismicCase) {
    AnhangZustand anhang(Anhang::MitNational);
    auto d = Alle_Sechs();
    Bilden(*d);
    // 1.35·15 = 20.25, 1.00·15 = 15; leading 1.5·Q; accompanying ψ0·1.5·Q:
    // imposed 1.05·4 = 4.2, snow 0.75·2 = 1.5, wind 0.9·1 = 0.9.
    Erwarte_Tabelle(d->kombinationen,
                    {
                        // Each permanent load case its own γ_G (two sources), filed after
                        // the others: 1.35·10 + 5 = 18.5, 10 + 1.35·5 = 16.75.
                        {0,
                         {{"1.35*LF1 + 1.35*LF2 / ständig", 20.25},  //
                          {"1.00*LF1 + 1.00*LF2 / ständig", 15.0},
                          {"1.35*LF1 + 1.00*LF2 / ständig", 18.5},
                          {"1.00*LF1 + 1.35*LF2 / ständig", 16.75}}},
                        {2,
                         {{"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF3 / mittel", 26.25},  // 20.25 + 6
                          {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF3 / mittel", 21.0},
                          {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF3 / mittel", 24.5},
                          {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF3 / mittel", 22.75}}},
                        {3,
                         {{"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz", 27.75},  // 26.25 + 1.5
                          {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz", 22.5},
                          {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF4 / kurz", 23.25},                   // 20.25 + 3
                          {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 / kurz", 27.45},  // 23.25 + 4.2
                          {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF4 / kurz", 18.0},
                          {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 / kurz", 22.2},
                          {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz", 26.0},
                          {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz", 24.25},
                          {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF4 / kurz", 21.5},
                          {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 / kurz", 25.7},
                          {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF4 / kurz", 19.75},
                          {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 / kurz", 23.95}}},
                        {5,
                         {{"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF3 + 0.60*1.50*LF5 / kurz/sehr kurz", 27.15},
                          {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF3 + 0.60*1.50*LF5 / kurz/sehr kurz", 21.9},
                          {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr kurz", 24.15},
                          {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr kurz", 18.9},
                          {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF5 / kurz/sehr kurz", 21.75},  // 20.25 + 1.5
                          {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 / kurz/sehr kurz", 25.95},
                          {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF5 + 0.50*1.50*LF4 / kurz/sehr kurz", 23.25},
                          {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF5 / kurz/sehr kurz", 16.5},
                          {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 / kurz/sehr kurz", 20.7},
                          {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF5 + 0.50*1.50*LF4 / kurz/sehr kurz", 18.0},
                          // Each leading action with both others (EN 1990 6.10), filed after
                          // the combinations of one accompanying action: 28.65 = 20.25 + 6 +
                          // 1.5 + 0.9 is the largest.
                          {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr kurz", 28.65},
                          {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr kurz", 23.4},
                          {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 + 0.60*1.50*LF5 / kurz/sehr kurz", 28.35},
                          {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 + 0.60*1.50*LF5 / kurz/sehr kurz", 23.1},
                          {"1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 + 0.50*1.50*LF4 / kurz/sehr kurz", 27.45},
                          {"1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 + 0.50*1.50*LF4 / kurz/sehr kurz", 22.2},
                          // The mixed γ_G, leading action by leading action, each subset of
                          // the others: the largest 26.9 = 18.5 + 6 + 1.5 + 0.9.
                          {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF3 + 0.60*1.50*LF5 / kurz/sehr kurz", 25.4},
                          {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr kurz", 26.9},
                          {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF3 + 0.60*1.50*LF5 / kurz/sehr kurz", 23.65},
                          {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr kurz", 25.15},
                          {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr kurz", 22.4},
                          {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 + 0.60*1.50*LF5 / kurz/sehr kurz", 26.6},
                          {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr kurz", 20.65},
                          {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF4 + 0.70*1.50*LF3 + 0.60*1.50*LF5 / kurz/sehr kurz", 24.85},
                          {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF5 / kurz/sehr kurz", 20.0},
                          {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 / kurz/sehr kurz", 24.2},
                          {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF5 + 0.50*1.50*LF4 / kurz/sehr kurz", 21.5},
                          {"1.35*LF1 + 1.00*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 + 0.50*1.50*LF4 / kurz/sehr kurz", 25.7},
                          {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF5 / kurz/sehr kurz", 18.25},
                          {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 / kurz/sehr kurz", 22.45},
                          {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF5 + 0.50*1.50*LF4 / kurz/sehr kurz", 19.75},
                          {"1.00*LF1 + 1.35*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 + 0.50*1.50*LF4 / kurz/sehr kurz", 23.95}}},
                        // Seismic: G + E = 16; + 0.3·4 + 0.5·2 = 18.2; then each other
                        // subset of the variable actions (EN 1990 6.12b; one that relieves
                        // is left out): + 0.3·4 = 17.2, + 0.5·2 = 17.0. Wind (ψ2 = 0) stays
                        // out.
                        {4,
                         {{"LF1 + LF2 + 1.00*LF6 / Erdbeben", 16.0},
                          {"LF1 + LF2 + 1.00*LF6 + 0.30*LF3 + 0.50*LF4 / Erdbeben", 18.2},
                          {"LF1 + LF2 + 1.00*LF6 + 0.30*LF3 / Erdbeben", 17.2},
                          {"LF1 + LF2 + 1.00*LF6 + 0.50*LF4 / Erdbeben", 17.0}}},
                    });
    // The seismic combinations are accidental and filed as class 4.
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(d->kombinationen.gruppe[4].kombi[s].aussergewoehnlich, 1);
        EXPECT_EQ(d->kombinationen.gruppe[4].kombi[s].kled, 4);
    }
    EXPECT_EQ(d->kombinationen.gruppe[3].kombi[0].aussergewoehnlich, 0);
    // Positions in the order added, factors by position.
    const LAST_KOMBI& k = d->kombinationen.gruppe[2].kombi[3];  // snow leading, imposed accompanying
    const int pos[6] = {0, 1, 3, 2, -1, -1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(k.lastfall[i], pos[i]) << i;
    EXPECT_DOUBLE_EQ(k.gamma[3], 1.5);
    EXPECT_DOUBLE_EQ(k.psi[3], 1.0);
    EXPECT_DOUBLE_EQ(k.gamma[2], 1.5);
    EXPECT_DOUBLE_EQ(k.psi[2], 0.7);
    // After the seismic builder the load cases hold the seismic factors.
    EXPECT_DOUBLE_EQ(d->lastfaelle[2].faktor[1], 0.3);
    EXPECT_EQ(d->lastfaelle[2].lauf_werte.situation, SITUATION_ERDBEBEN);
}

TEST(Kombinationen, OnlyPermanentLoads) {
    auto d = Fuge({{0, 10.0}, {1, 5.0}});
    Bilden(*d);
    Erwarte_Tabelle(d->kombinationen, {{0,
                                        {{"1.35*LF1 + 1.35*LF2 / ständig", 20.25},  //
                                         {"1.00*LF1 + 1.00*LF2 / ständig", 15.0},
                                         {"1.35*LF1 + 1.00*LF2 / ständig", 18.5},
                                         {"1.00*LF1 + 1.35*LF2 / ständig", 16.75}}}});
    // Without an earthquake case the factors stay those of the persistent situation.
    EXPECT_DOUBLE_EQ(d->lastfaelle[2].faktor[1], 0.7);
    EXPECT_EQ(d->lastfaelle[2].lauf_werte.situation, SITUATION_STAENDIG);
}

// LF1 n_yy,k = 10 with one further load case of 4: 1.35·10 = 13.5, 1.00·10 = 10;
// leading 1.5·4 = 6.
TEST(Kombinationen, PermanentWithEachActionLeading) {
    struct Fall {
        int position;
        std::vector<Gruppe> soll;
    };
    const Fall faelle[] = {
        {2,
         {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}},
          {2, {{"1.35*LF1 + 1.00*1.50*LF3 / mittel", 19.5}, {"1.00*LF1 + 1.00*1.50*LF3 / mittel", 16.0}}}}},
        {3,
         {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}},
          {3, {{"1.35*LF1 + 1.00*1.50*LF4 / kurz", 19.5}, {"1.00*LF1 + 1.00*1.50*LF4 / kurz", 16.0}}}}},
        // Wind of class 3 without an annex.
        {4,
         {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}},
          {3, {{"1.35*LF1 + 1.00*1.50*LF5 / kurz", 19.5}, {"1.00*LF1 + 1.00*1.50*LF5 / kurz", 16.0}}}}},
        // The earthquake never leads in the persistent situation; seismic: 10 + 4 = 14,
        // and with no variable action its second combination equals the first.
        {5,
         {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}},
          {4, {{"LF1 + 1.00*LF6 / Erdbeben", 14.0}}}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.position);
        auto d = Fuge({{0, 10.0}, {f.position, 4.0}});
        Bilden(*d);
        Erwarte_Tabelle(d->kombinationen, f.soll);
    }
}

// Only variable actions, LF3 = 4 and LF4 = 2: the γ_G,inf variants have the same texts
// and are refused; the permanent combinations are negligible.
TEST(Kombinationen, NoPermanentLoad) {
    auto d = Fuge({{2, 4.0}, {3, 2.0}});
    Bilden(*d);
    Erwarte_Tabelle(d->kombinationen,
                    {{2, {{"1.00*1.50*LF3 / mittel", 6.0}}},
                     {3,
                      {{"1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz", 7.5},   // 6 + 0.75·2
                       {"1.00*1.50*LF4 / kurz", 3.0},                   // 1.5·2
                       {"1.00*1.50*LF4 + 0.70*1.50*LF3 / kurz", 7.2}}}});  // 3 + 1.05·4
}

TEST(Kombinationen, ImposedLoadsAloneHaveNoAccompanyingAction) {
    auto d = Fuge({{1, 5.0}, {2, 4.0}});
    Bilden(*d);
    Erwarte_Tabelle(d->kombinationen,
                    {{0, {{"1.35*LF2 / ständig", 6.75}, {"1.00*LF2 / ständig", 5.0}}},
                     {2, {{"1.35*LF2 + 1.00*1.50*LF3 / mittel", 12.75}, {"1.00*LF2 + 1.00*1.50*LF3 / mittel", 11.0}}}});
}

// Imposed loads of class 4 chosen by the user, snow of class 3, LF1 = 10 the only
// permanent load, LF3 = 4, LF4 = 2. A combination takes the largest class of its
// load cases, so snow leading with imposed loads accompanying is "sehr kurz".
TEST(Kombinationen, ImposedLoadClassChosenByTheUser) {
    auto d = Fuge({{0, 10.0}, {2, 4.0}, {3, 2.0}});
    d->kled_nutzlast_auto = 0;
    d->kled_nutzlast = 4;
    Bilden(*d);
    Erwarte_Tabelle(d->kombinationen,
                    {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}},
                     {4,
                      {{"1.35*LF1 + 1.00*1.50*LF3 / sehr kurz", 19.5},
                       {"1.35*LF1 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / sehr kurz", 21.0},  // 19.5 + 1.5
                       {"1.00*LF1 + 1.00*1.50*LF3 / sehr kurz", 16.0},
                       {"1.00*LF1 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / sehr kurz", 17.5},
                       {"1.35*LF1 + 1.00*1.50*LF4 + 0.70*1.50*LF3 / sehr kurz", 20.7},  // 16.5 + 4.2
                       {"1.00*LF1 + 1.00*1.50*LF4 + 0.70*1.50*LF3 / sehr kurz", 17.2}}},
                     {3, {{"1.35*LF1 + 1.00*1.50*LF4 / kurz", 16.5}, {"1.00*LF1 + 1.00*1.50*LF4 / kurz", 13.0}}}});
}

// Snow above 1000 m is of class 2, the class of the imposed loads: one group for both;
// as accompanying action it takes ψ0 = 0.7 (EN 1990 Table A1.1).
TEST(Kombinationen, SnowAboveThousandMetres) {
    auto d = Fuge({{0, 10.0}, {2, 4.0}, {3, 2.0}});
    d->schnee_ueber_1000 = 1;
    Bilden(*d);
    Erwarte_Tabelle(d->kombinationen,
                    {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}},
                     {2,
                      {{"1.35*LF1 + 1.00*1.50*LF3 / mittel", 19.5},
                       {"1.35*LF1 + 1.00*1.50*LF3 + 0.70*1.50*LF4 / mittel", 21.6},  // ψ0 = 0.7 above 1000 m
                       {"1.00*LF1 + 1.00*1.50*LF3 / mittel", 16.0},
                       {"1.00*LF1 + 1.00*1.50*LF3 + 0.70*1.50*LF4 / mittel", 18.1},
                       {"1.35*LF1 + 1.00*1.50*LF4 / mittel", 16.5},
                       {"1.35*LF1 + 1.00*1.50*LF4 + 0.70*1.50*LF3 / mittel", 20.7},
                       {"1.00*LF1 + 1.00*1.50*LF4 / mittel", 13.0},
                       {"1.00*LF1 + 1.00*1.50*LF4 + 0.70*1.50*LF3 / mittel", 17.2}}}});
}

// Wind is "kurz/sehr kurz" only under an annex whose EC5 part has the national-rules flag.
TEST(Kombinationen, NationalRulesFlagChangesTheWindClass) {
    struct Fall {
        Anhang anhang;
        int kled;
        const char* name;
    };
    const Fall faelle[] = {
        {Anhang::Ohne, 3, "kurz"},
        {Anhang::Mit, 3, "kurz"},
        {Anhang::MitNational, 5, "kurz/sehr kurz"},
    };
    for (const Fall& f : faelle) {
        AnhangZustand anhang(f.anhang);
        auto d = Fuge({{0, 10.0}, {4, 1.0}});
        Bilden(*d);
        const std::string n = f.name;
        Erwarte_Tabelle(d->kombinationen, {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}},
                                           {f.kled,
                                            {{"1.35*LF1 + 1.00*1.50*LF5 / " + n, 15.0},
                                             {"1.00*LF1 + 1.00*1.50*LF5 / " + n, 11.5}}}});
    }
}

// A suction LF1 n_yy,k = -6 against imposed LF3 = 4: 1.00·(-6) + 1.5·4 = 0 cancels
// out and is dropped as negligible; 1.35·(-6) + 6 = -2.1 stays.
TEST(Kombinationen, NegativeLoads) {
    auto d = Fuge({{0, -6.0}, {2, 4.0}});
    Bilden(*d);
    Erwarte_Tabelle(d->kombinationen, {{0, {{"1.35*LF1 / ständig", -8.1}, {"1.00*LF1 / ständig", -6.0}}},
                                       {2, {{"1.35*LF1 + 1.00*1.50*LF3 / mittel", -2.1}}}});
}

// Every component is summed for itself: LF1 (1, 2, 3, 4), LF3 (-1, 0.5, 0, -2) as
// (n_yy, n_xy, q_y, m_yy); 1.35·LF1 + 1.5·LF3 = (-0.15, 3.45, 4.05, 2.4).
TEST(Kombinationen, EachForceComponentIsCombined) {
    auto d = Neue_Fuge();
    Lastfall(*d, 0, 1.0, 2.0, 3.0, 4.0);
    Lastfall(*d, 2, -1.0, 0.5, 0.0, -2.0);
    Bilden(*d);
    const LAST_KOMBI& k = d->kombinationen.gruppe[1].kombi[0];
    ASSERT_EQ(Utf8(Get_Kombination_Text(d->kombinationen, 1, 0, 1000)), "1.35*LF1 + 1.00*1.50*LF3 / mittel");
    EXPECT_NEAR(k.n_yy_d, -0.15, 1e-12);
    EXPECT_NEAR(k.n_xy_d, 3.45, 1e-12);
    EXPECT_NEAR(k.q_y_d, 4.05, 1e-12);
    EXPECT_NEAR(k.m_yy_d, 2.4, 1e-12);
}

// Forces that stay below 0.0001 in every combination leave the table empty:
// 1.35·0.00007 = 0.0000945; with 1.5·0.00006 = 0.00009 of q_y.
TEST(Kombinationen, NegligibleLoads) {
    auto d = Neue_Fuge();
    Lastfall(*d, 0, 0.0, 0.00007);
    Lastfall(*d, 2, 0.0, 0.0, 0.00006);
    Bilden(*d);
    EXPECT_TRUE(Tabelle(d->kombinationen).empty());
    // Nothing active at all: nothing either.
    auto leer = Neue_Fuge();
    Bilden(*leer);
    EXPECT_TRUE(Tabelle(leer->kombinationen).empty());
}

// A leading action whose γ_sup is exactly 0.0001 forms no combination.
TEST(Kombinationen, LeadingFactorAtTheThreshold) {
    TabellenWert gamma_q(Eurocode_gamma_sup1_norm, 1, 0.0001);
    auto d = Fuge({{0, 10.0}, {2, 4.0}, {3, 2.0}});
    Bilden(*d);
    Erwarte_Tabelle(d->kombinationen, {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}}});
}

// An accompanying action whose ψ_acc·γ_sup is exactly 0.0001 is left out (γ_Q 1.0,
// ψ0 of snow 0.0001); imposed loads still accompany snow with 0.7·1.0·4 = 2.8.
TEST(Kombinationen, AccompanyingFactorAtTheThreshold) {
    TabellenWert gamma_q(Eurocode_gamma_sup1_norm, 1, 1.0);
    TabellenWert psi_schnee(Eurocode_psi_0, 6, 0.0001);
    auto d = Fuge({{0, 10.0}, {2, 4.0}, {3, 2.0}});
    Bilden(*d);
    Erwarte_Tabelle(d->kombinationen,
                    {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}},
                     {2, {{"1.35*LF1 + 1.00*1.00*LF3 / mittel", 17.5}, {"1.00*LF1 + 1.00*1.00*LF3 / mittel", 14.0}}},
                     {3,
                      {{"1.35*LF1 + 1.00*1.00*LF4 / kurz", 15.5},
                       {"1.35*LF1 + 1.00*1.00*LF4 + 0.70*1.00*LF3 / kurz", 18.3},
                       {"1.00*LF1 + 1.00*1.00*LF4 / kurz", 12.0},
                       {"1.00*LF1 + 1.00*1.00*LF4 + 0.70*1.00*LF3 / kurz", 14.8}}}});
}

// Inactive load cases take no part, whatever their forces.
TEST(Kombinationen, InactiveLoadCasesAreLeftOut) {
    auto d = Fuge({{0, 10.0}, {3, 2.0}});
    d->lastfaelle[1].n_yy = 50.0;  // inactive
    d->lastfaelle[5].n_yy = 50.0;  // inactive earthquake: no seismic combination
    Bilden(*d);
    Erwarte_Tabelle(d->kombinationen,
                    {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}},
                     {3, {{"1.35*LF1 + 1.00*1.50*LF4 / kurz", 16.5}, {"1.00*LF1 + 1.00*1.50*LF4 / kurz", 13.0}}}});
    EXPECT_EQ(d->lastfaelle[5].lauf_werte.situation, SITUATION_STAENDIG);
}

// Earthquake with wind as the only variable action: wind has ψ2 = 0, so only the base
// combination 10 + 1 = 11 is filed.
TEST(Kombinationen, EarthquakeWithWindOnly) {
    auto d = Fuge({{0, 10.0}, {4, 1.0}, {5, 1.0}});
    Bilden(*d);
    Erwarte_Tabelle(d->kombinationen,
                    {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}},
                     {3, {{"1.35*LF1 + 1.00*1.50*LF5 / kurz", 15.0}, {"1.00*LF1 + 1.00*1.50*LF5 / kurz", 11.5}}},
                     {4, {{"LF1 + 1.00*LF6 / Erdbeben", 11.0}}}});
}

// Every text is already held, so a second run without clearing files nothing.
TEST(Kombinationen, BuildingTwiceWithoutClearingFilesNothingNew) {
    auto d = Fuge({{0, 10.0}, {2, 4.0}, {3, 2.0}, {5, 1.0}});
    Bilden(*d);
    const std::vector<Gruppe> erst = Tabelle(d->kombinationen);
    ASSERT_EQ(erst.size(), 4u);
    Generate_Kombinationen(*d);
    Generate_Kombinationen_Erdbeben(*d);
    Erwarte_Tabelle(d->kombinationen, erst);
}

// The accidental situation (no caller in the calculation): each variable action leads
// with ψ1 in turn, the others accompany with ψ2; LF1 + LF2 + LF6 = 16.
TEST(Kombinationen, AccidentalSituation) {
    AnhangZustand anhang(Anhang::MitNational);
    auto d = Alle_Sechs();
    Clear_Kombi_Tabelle(d->kombinationen);
    Generate_Kombinationen_alt(*d);
    Erwarte_Tabelle(d->kombinationen,
                    {{4,
                      {{"LF1 + LF2 + 1.00*LF6 / Erdbeben", 16.0},
                       // imposed leading 0.5·4 = 2; snow and wind have ψ2 = 0: no second record
                       {"LF1 + LF2 + 1.00*LF6 + 0.50*LF3 / Erdbeben", 18.0},
                       // snow leading 0.2·2 = 0.4, then imposed 0.3·4 = 1.2
                       {"LF1 + LF2 + 1.00*LF6 + 0.20*LF4 / Erdbeben", 16.4},
                       {"LF1 + LF2 + 1.00*LF6 + 0.20*LF4 + 0.30*LF3 / Erdbeben", 17.6},
                       // wind leading 0.2·1 = 0.2, then imposed
                       {"LF1 + LF2 + 1.00*LF6 + 0.20*LF5 / Erdbeben", 16.2},
                       {"LF1 + LF2 + 1.00*LF6 + 0.20*LF5 + 0.30*LF3 / Erdbeben", 17.4}}}});
    EXPECT_EQ(d->lastfaelle[0].lauf_werte.situation, SITUATION_AUSSERGEW);
    // Without an active earthquake case: nothing.
    d->lastfaelle[5].aktiv = 0;
    Clear_Kombi_Tabelle(d->kombinationen);
    Generate_Kombinationen_alt(*d);
    EXPECT_TRUE(Tabelle(d->kombinationen).empty());
}

TEST(Kombinationen, ShortLoadCaseList) {
    // Two load cases only: the missing positions count as inactive.
    auto d = Fuge({{0, 10.0}, {1, 5.0}});
    d->lastfaelle.resize(2);
    Bilden(*d);
    Erwarte_Tabelle(d->kombinationen, {{0,
                                        {{"1.35*LF1 + 1.35*LF2 / ständig", 20.25},  //
                                         {"1.00*LF1 + 1.00*LF2 / ständig", 15.0},
                                         {"1.35*LF1 + 1.00*LF2 / ständig", 18.5},
                                         {"1.00*LF1 + 1.35*LF2 / ständig", 16.75}}}});
    // One load case: γ_G still that of the role of position 1.
    d->lastfaelle.resize(1);
    Bilden(*d);
    Erwarte_Tabelle(d->kombinationen, {{0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}}});
    d->lastfaelle.clear();
    Bilden(*d);
    EXPECT_TRUE(Tabelle(d->kombinationen).empty());
}

TEST(Kombinationen, GlobalFormsWorkOnTheDataObject) {
    Daten.lastfaelle.resize(6);
    for (FUGEN_LASTFALL& lf : Daten.lastfaelle) lf.aktiv = 0;
    Daten.kled_nutzlast_auto = 1;
    Lastfall(Daten, 0, 10.0);
    Lastfall(Daten, 5, 2.0);
    Clear_Kombi_Tabelle(Daten.kombinationen);
    Generate_Kombinationen();
    Generate_Kombinationen_Erdbeben();
    EXPECT_STREQ(Get_Kombination_Text(0, 0, 59), "1.35*LF1 / ständig"_ct);
    EXPECT_STREQ(Get_Kombination_Text(1, 0, 59), "LF1 + 1.00*LF6 / Erdbeben");
    EXPECT_DOUBLE_EQ(Daten.kombinationen.gruppe[1].kombi[0].n_yy_d, 12.0);
}
