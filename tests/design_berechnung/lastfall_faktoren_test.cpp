// Roles and factors of the load cases and the general factor routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "design/lastfall_faktoren.h"
#include "tests/design/ec5_zustand.h"
#include "fuge_fixture.h"
#include "nachweise/faktoren_tabellen.h"
#include "nachweise/nchw_globals.h"
#include "nad/nad_parameter_set.h"

namespace {

// Checks the ψ and γ factors of actions against literal values on two levels.
// Set_Lastfall_Faktoren works on a whole joint, where the position of a load case decides its
// role; it stores the request in lauf_werte and the four results in faktor.
// Get_Teilsicherheitsbeiwerte and Get_Lastfall_Faktoren answer one request, built here by Anfrage,
// and return 1 with factors or 0 with four zeros. The last tests cover how options turn into the
// variant and flags of a request. Mode words, factor tables and the registered routine are shared
// by the program, so tests that change them put the old values back.
struct Vier {
    double psi_lead, psi_acc, gamma_sup, gamma_inf;
};

// Reads four values in the order ψ leading, ψ accompanying, γ sup, γ inf, the same order as
// faktor, so ist must point to at least four doubles. The EXPECT macros do not stop at the first
// difference, so one call reports each wrong factor by name.
void Erwarte_Faktoren(const double* ist, const Vier& soll, const char* was) {
    EXPECT_DOUBLE_EQ(ist[0], soll.psi_lead) << was << " psi_lead";
    EXPECT_DOUBLE_EQ(ist[1], soll.psi_acc) << was << " psi_acc";
    EXPECT_DOUBLE_EQ(ist[2], soll.gamma_sup) << was << " gamma_sup";
    EXPECT_DOUBLE_EQ(ist[3], soll.gamma_inf) << was << " gamma_inf";
}

// The parameters follow the order in which the cases read best, not the member order of the
// descriptor: norm comes first here but third in the struct. As these are plain ints, a swapped
// pair would still compile. The fixed -1 is the kind character, which application sets need above
// 100, and the null pointer is the option block; tests that need them set them afterwards.
EINW_FAKTOR_DESCR Anfrage(int norm, int gz, int situation, int variante, int art, int kategorie, int nummer = 0,
                          int flags = 0) {
    return EINW_FAKTOR_DESCR{nummer, gz, norm, variante, situation, art, kategorie, -1, flags, nullptr};
}

} // namespace

// The factors every load case of the joint gets per design situation (Eurocode tables,
// ultimate limit state, action number 221).
TEST(LastfallFaktoren, FactorsOfEachPositionPerSituation) {
    struct Fall {
        int situation;
        // Indexed by load case position: 0 and 1 permanent, 2 imposed, 3 snow, 4 wind, 5
        // earthquake.
        Vier soll[6];
    };
    // A row of four zeros means the request has no factors. Wind shows the border: in the
    // accidental situation ψ1 = 0.2 keeps the row alive although ψ2 is 0.0, while in the seismic
    // situation both ψ are 0.0 and γ is cleared with them.
    const Fall faelle[] = {
        // Persistent: permanent γ 1.35 / 1.0; variable ψ0 (imposed A/B 0.7, snow 0.5,
        // wind 0.6) with γ 1.5 / 0; the earthquake has γ 0 in this table, so no factors.
        {SITUATION_STAENDIG,
         {{1.0, 1.0, 1.35, 1.0},
          {1.0, 1.0, 1.35, 1.0},
          {1.0, 0.7, 1.5, 0.0},
          {1.0, 0.5, 1.5, 0.0},
          {1.0, 0.6, 1.5, 0.0},
          {0.0, 0.0, 0.0, 0.0}}},
        // Accidental: ψ1 and ψ2 (imposed 0.5/0.3, snow and wind 0.2/0.0), γ 1.0.
        {SITUATION_AUSSERGEW,
         {{1.0, 1.0, 1.0, 1.0},
          {1.0, 1.0, 1.0, 1.0},
          {0.5, 0.3, 1.0, 0.0},
          {0.2, 0.0, 1.0, 0.0},
          {0.2, 0.0, 1.0, 0.0},
          {1.0, 1.0, 1.0, 1.0}}},
        // Seismic: the seismic ψ2 (imposed 0.3, snow 0.5, wind 0.0 and so no factors);
        // the earthquake itself asks for none.
        {SITUATION_ERDBEBEN,
         {{1.0, 1.0, 1.0, 1.0},
          {1.0, 1.0, 1.0, 1.0},
          {0.3, 0.3, 1.0, 0.0},
          {0.5, 0.5, 1.0, 0.0},
          {0.0, 0.0, 0.0, 0.0},
          {0.0, 0.0, 0.0, 0.0}}},
    };
    // One joint serves all three situations, so each call must overwrite what the previous one
    // left: position 5 goes from zeros to 1.0 and back to zeros.
    auto d = Neue_Fuge();
    for (const Fall& f : faelle) {
        Set_Lastfall_Faktoren(*d, f.situation, 1, 1, 2);
        for (int p = 0; p < 6; ++p) {
            const std::string was = "situation " + std::to_string(f.situation) + " position " + std::to_string(p);
            Erwarte_Faktoren(d->lastfaelle[p].faktor, f.soll[p], was.c_str());
            // lauf_werte is the request behind the factors. It has to be complete, because it is
            // passed on below to Get_Lastfall_Faktoren and must give the same verdict there.
            const EINW_FAKTOR_DESCR& r = d->lastfaelle[p].lauf_werte;
            EXPECT_EQ(r.nummer, 221) << was;
            EXPECT_EQ(r.grenzzustand, 1) << was;
            EXPECT_EQ(r.norm, 2) << was;
            EXPECT_EQ(r.variante, 1) << was;
            EXPECT_EQ(r.situation, f.situation) << was;
            // γ sup tells whether a row has factors; γ inf cannot, since it is 0.0 for the
            // variable actions that do have factors.
            const bool keine = f.soll[p].gamma_sup == 0.0;
            // With all four outputs null the call serves as a plain query for whether factors
            // exist.
            EXPECT_EQ(Get_Lastfall_Faktoren(&r, nullptr, nullptr, nullptr, nullptr), keine ? 0 : 1) << was;
        }
    }
}

TEST(LastfallFaktoren, RolesByPosition) {
    struct Fall {
        int auto_flag, gewaehlt, hoehe;
        Anhang anhang;
        // Expected load duration class by position.
        int kled[6];
    };
    const Fall faelle[] = {
        // Imposed class 2 when automatic, whatever was chosen; snow 3; wind 3 without annex.
        {1, 4, 0, Anhang::Ohne, {0, 0, 2, 3, 3, 4}},
        // Chosen class; snow above 1000 m 2; wind 5 under an annex with national rules.
        {0, 4, 1, Anhang::MitNational, {0, 0, 4, 2, 5, 4}},
        // An annex without national rules keeps wind at 3.
        {0, 1, 0, Anhang::Mit, {0, 0, 1, 3, 3, 4}},
        {0, 3, 1, Anhang::Mit, {0, 0, 3, 2, 3, 4}},
    };
    // Kind of action by position: 1 permanent, 2 variable, 6 earthquake.
    const int art[6] = {1, 1, 2, 2, 2, 6};
    // The category picks the table entry for variable actions: 1 imposed, 7 snow, 8 wind.
    const int kategorie[6] = {1, 1, 1, 7, 8, 11};
    for (const Fall& f : faelle) {
        // The annex state has to be in place before the factors are set, because the class of wind
        // depends on it.
        AnhangZustand anhang(f.anhang);
        auto d = Neue_Fuge();
        // Set before the call, since this switch moves two results for snow: the class from 3 to 2
        // and ψ0 from 0.5 to 0.7.
        d->schnee_ueber_1000 = f.hoehe;
        Set_Lastfall_Faktoren(*d, SITUATION_STAENDIG, 1, f.auto_flag, f.gewaehlt);
        for (int p = 0; p < 6; ++p) {
            // The loop variable is a reference into the array, so the pointer difference is the
            // row index; with a copy it would be meaningless.
            EXPECT_EQ(d->lastfaelle[p].kled, f.kled[p]) << "position " << p << " case " << (&f - faelle);
            EXPECT_EQ(d->lastfaelle[p].lauf_werte.art, art[p]) << p;
            EXPECT_EQ(d->lastfaelle[p].lauf_werte.kategorie, kategorie[p]) << p;
            EXPECT_EQ(d->lastfaelle[p].lastart, p) << p;  // the category is not rewritten
        }
        // Snow's ψ0: 0.5, above 1000 m 0.7 (EN 1990 Table A1.1).
        EXPECT_DOUBLE_EQ(d->lastfaelle[3].faktor[1], f.hoehe != 0 ? 0.7 : 0.5);
    }
}

TEST(LastfallFaktoren, PositionsAboveFiveKeepTheirRole) {
    auto d = Neue_Fuge();
    // Adds a load case at index 6, beyond the six positions that have a fixed role. Its class,
    // kind and category are filled by hand and must survive, while number and factors are still
    // written.
    d->lastfaelle.resize(7);
    d->lastfaelle[6].kled = 8;
    d->lastfaelle[6].lauf_werte.art = 1;
    d->lastfaelle[6].lauf_werte.kategorie = 3;
    Set_Lastfall_Faktoren(*d, SITUATION_STAENDIG, 1, 1, 2);
    EXPECT_EQ(d->lastfaelle[6].kled, 8);
    EXPECT_EQ(d->lastfaelle[6].lauf_werte.art, 1);
    EXPECT_EQ(d->lastfaelle[6].lauf_werte.kategorie, 3);
    EXPECT_EQ(d->lastfaelle[6].lauf_werte.nummer, 221);
    // Kind 1 is permanent, so the kept role leads to 1.35 / 1.0 in the persistent situation.
    Erwarte_Faktoren(d->lastfaelle[6].faktor, {1.0, 1.0, 1.35, 1.0}, "position 6");
}

TEST(LastfallFaktoren, EmptyListIsLeftAlone) {
    auto d = std::make_unique<FRAM52_DATA>();
    // Cleared explicitly, so the test does not depend on what a new data object contains. The call
    // must neither add load cases nor reach for the fixed positions.
    d->lastfaelle.clear();
    Set_Lastfall_Faktoren(*d, SITUATION_STAENDIG, 1, 1, 2);
    EXPECT_TRUE(d->lastfaelle.isEmpty());
}

TEST(LastfallFaktoren, FixedFactorsOfVariantTwo) {
    auto d = Neue_Fuge();
    Set_Lastfall_Faktoren(*d, SITUATION_STAENDIG, 2, 1, 2);
    Erwarte_Faktoren(d->lastfaelle[0].faktor, {1.0, 1.0, 1.1, 0.9}, "persistent, permanent");
    // Snow gets ψ 1.0 as accompanying action here, where variant 1 gives 0.5.
    Erwarte_Faktoren(d->lastfaelle[3].faktor, {1.0, 1.0, 1.5, 0.0}, "persistent, snow");
    Set_Lastfall_Faktoren(*d, SITUATION_ERDBEBEN, 2, 1, 2);
    Erwarte_Faktoren(d->lastfaelle[1].faktor, {1.0, 1.0, 1.0, 0.95}, "seismic, permanent");
    // Unlike variant 1, which clears all four, the fixed set leaves ψ at 1.0 and expresses the
    // missing share through both γ being 0.0.
    Erwarte_Faktoren(d->lastfaelle[5].faktor, {1.0, 1.0, 0.0, 0.0}, "seismic, earthquake");
    EXPECT_EQ(d->lastfaelle[5].lauf_werte.variante, 2);
}

// The overload without a joint argument works on the global Daten. Size and snow switch are set
// here first, because the object is shared and may hold anything from earlier use.
TEST(LastfallFaktoren, GlobalFormWorksOnTheDataObject) {
    Daten.lastfaelle.resize(6);
    Daten.schnee_ueber_1000 = 1;
    // Automatic is off (0), so the chosen class 4 must reach the imposed load at position 2.
    Set_Lastfall_Faktoren(SITUATION_STAENDIG, 1, 0, 4);
    EXPECT_EQ(Daten.lastfaelle[2].kled, 4);
    EXPECT_EQ(Daten.lastfaelle[3].kled, 2);
    EXPECT_DOUBLE_EQ(Daten.lastfaelle[1].faktor[2], 1.35);
}

// The factor routine over its standards, limit states, situations and special numbers;
// values from the built-in tables.
TEST(Teilsicherheitsbeiwerte, TablesChosenByTheRequest) {
    struct Fall {
        const char* was;
        EINW_FAKTOR_DESCR d;
        int soll_ergebnis;
        Vier soll;
    };
    // Turns number 43 from ψ 1.0 / 1.0 to the ψ1 / ψ2 pair, 0.7 / 0.6 for category 2.
    const int N43 = FAKTOR_FLAG_NR43_PSI;
    // Selects the higher snow factors in the DIN tables: ψ0 is 0.7 with the flag and 0.5 without
    // it.
    const int SN = FAKTOR_FLAG_SCHNEE;
    // The arguments read norm, limit state, situation, variant, kind, category, number, flags. The
    // meaning of a value can depend on the standard: situation 16 gives accidental factors with
    // norm 2 (0.7 / 0.6, γ 1.0), but ψ0 and γ 1.5 with norm 1. Variants are bit values, so DIN set
    // 3 is variant 4.
    const Fall faelle[] = {
        // Eurocode
        {"EC variable category 0", Anfrage(2, 1, 1, 1, 2, 0), 0, {0, 0, 0, 0}},
        {"EC variable category 12", Anfrage(2, 1, 1, 1, 2, 12), 0, {0, 0, 0, 0}},
        {"EC storage, category 3", Anfrage(2, 1, 1, 1, 2, 3), 1, {1.0, 1.0, 1.5, 0.0}},
        {"EC prestress, kind 5", Anfrage(2, 1, 1, 1, 5, 1), 1, {1.0, 1.0, 1.0, 1.0}},
        {"EC kind 7 accidental", Anfrage(2, 1, 2, 1, 7, 1), 0, {0, 0, 0, 0}},
        {"EC kind 99 accidental counts as 6", Anfrage(2, 1, 2, 1, 99, 1), 1, {1.0, 1.0, 1.0, 1.0}},
        {"EC kind 7 persistent counts as 6 (γ 0)", Anfrage(2, 1, 1, 1, 7, 1), 0, {0, 0, 0, 0}},
        {"EC kind 0", Anfrage(2, 1, 1, 1, 0, 1), 0, {0, 0, 0, 0}},
        {"EC kind 8", Anfrage(2, 1, 1, 1, 8, 1), 0, {0, 0, 0, 0}},
        {"EC accidental second form", Anfrage(2, 1, 16, 1, 2, 2), 1, {0.7, 0.6, 1.0, 0.0}},
        {"EC seismic restraint kind 4, category 7", Anfrage(2, 1, 4, 1, 4, 7), 1, {0.5, 0.5, 1.0, 0.0}},
        {"EC situation 8", Anfrage(2, 1, 8, 1, 1, 1), 0, {0, 0, 0, 0}},
        {"EC situation 3", Anfrage(2, 1, 3, 1, 1, 1), 0, {0, 0, 0, 0}},
        {"EC serviceability characteristic", Anfrage(2, 2, 1, 1, 2, 1), 1, {1.0, 0.7, 1.0, 0.0}},
        {"EC serviceability frequent", Anfrage(2, 2, 1, 2, 2, 1), 1, {0.5, 0.3, 1.0, 0.0}},
        {"EC serviceability quasi-permanent", Anfrage(2, 2, 1, 4, 2, 2), 1, {0.6, 0.6, 1.0, 0.0}},
        {"EC serviceability permanent kind 3", Anfrage(2, 2, 1, 1, 3, 1), 1, {1.0, 1.0, 1.0, 1.0}},
        {"EC serviceability variant 8", Anfrage(2, 2, 1, 8, 2, 1), 0, {0, 0, 0, 0}},
        {"EC serviceability accidental", Anfrage(2, 2, 2, 1, 2, 1), 0, {0, 0, 0, 0}},
        {"EC limit state 3", Anfrage(2, 3, 1, 1, 1, 1), 0, {0, 0, 0, 0}},
        {"EC number 43", Anfrage(2, 1, 1, 1, 2, 2, 43), 1, {1.0, 1.0, 1.0, 0.0}},
        {"EC number 43 with ψ1/ψ2", Anfrage(2, 1, 1, 1, 2, 2, 43, N43), 1, {0.7, 0.6, 1.0, 0.0}},
        // Numbers 81, 82, 224: accidental tables in the persistent situation, and the EC1
        // rule (both mode words 2 by default): the action leads with ψ2.
        {"EC number 81", Anfrage(2, 1, 1, 1, 2, 1, 81), 1, {0.3, 0.3, 1.0, 0.0}},
        {"EC number 224, storage", Anfrage(2, 1, 1, 1, 2, 3, 224), 1, {0.8, 0.8, 1.0, 0.0}},
        {"EC number 82, wind", Anfrage(2, 1, 1, 1, 2, 8, 82), 0, {0, 0, 0, 0}},
        {"EC number 82, permanent", Anfrage(2, 1, 1, 1, 1, 1, 82), 1, {1.0, 1.0, 1.0, 1.0}},
        // DIN 1045 family
        {"DIN default set", Anfrage(1, 1, 1, 1, 1, 1), 1, {1.0, 1.0, 1.35, 1.0}},
        {"DIN set 2", Anfrage(1, 1, 1, 2, 1, 1), 1, {1.0, 1.0, 1.1, 0.9}},
        {"DIN set 3", Anfrage(1, 1, 1, 4, 1, 1), 1, {1.0, 1.0, 1.05, 0.95}},
        {"DIN snow ψ0", Anfrage(1, 1, 1, 1, 2, 7, 0, SN), 1, {1.0, 0.7, 1.5, 0.0}},
        {"DIN snow ψ0 below 1000 m", Anfrage(1, 1, 16, 1, 2, 7), 1, {1.0, 0.5, 1.5, 0.0}},
        {"DIN fatigue number 33", Anfrage(1, 1, 1, 1, 2, 9, 33), 1, {0.5, 0.5, 1.0, 0.0}},
        {"DIN number 71 snow", Anfrage(1, 1, 1, 1, 2, 7, 71, SN), 1, {0.5, 0.2, 1.0, 0.0}},
        {"DIN number 124 liquid", Anfrage(1, 1, 1, 1, 3, 1, 124), 1, {1.0, 1.0, 1.0, 1.0}},
        {"DIN accidental kind 3", Anfrage(1, 1, 2, 1, 3, 1), 1, {1.0, 1.0, 1.0, 1.0}},
        {"DIN accidental set 3 kind 3", Anfrage(1, 1, 2, 4, 3, 1), 1, {1.0, 1.0, 1.0, 0.0}},
        {"DIN accidental imposed", Anfrage(1, 1, 2, 2, 2, 1), 1, {0.5, 0.3, 1.0, 0.0}},
        {"DIN seismic snow", Anfrage(1, 1, 4, 1, 2, 7, 0, SN), 1, {0.2, 0.2, 1.0, 0.0}},
        {"DIN situation 8", Anfrage(1, 1, 8, 1, 1, 1), 0, {0, 0, 0, 0}},
        {"DIN serviceability snow", Anfrage(1, 2, 1, 1, 2, 7, 0, SN), 1, {1.0, 0.7, 1.0, 0.0}},
        {"DIN serviceability frequent snow", Anfrage(1, 2, 1, 2, 2, 7, 0, SN), 1, {0.5, 0.2, 1.0, 0.0}},
        {"DIN serviceability quasi-permanent", Anfrage(1, 2, 1, 4, 2, 2), 1, {0.6, 0.6, 1.0, 0.0}},
        {"DIN serviceability seismic", Anfrage(1, 2, 4, 1, 2, 2), 0, {0, 0, 0, 0}},
        // DIN 18800
        {"DIN 18800 main combination", Anfrage(4, 1, 1, 1, 2, 5), 1, {1.0, 0.9, 1.5, 0.0}},
        {"DIN 18800 kind 3", Anfrage(4, 2, 1, 1, 3, 1), 1, {1.0, 1.0, 1.5, 0.0}},
        {"DIN 18800 accidental", Anfrage(4, 1, 2, 1, 2, 1), 1, {0.9, 0.9, 1.0, 0.0}},
        {"DIN 18800 accidental serviceability", Anfrage(4, 2, 2, 1, 2, 1), 0, {0, 0, 0, 0}},
        {"DIN 18800 seismic", Anfrage(4, 1, 4, 1, 1, 1), 0, {0, 0, 0, 0}},
        // Characteristic rule
        {"old rule type 1", Anfrage(8, 1, 1, 1, 4, 1, 1), 1, {1.0, 1.0, 0.5714, 0.0}},
        {"old rule type 2", Anfrage(8, 1, 2, 1, 6, 1, 2), 1, {1.0, 1.0, 0.8, 0.0}},
        {"old rule other type", Anfrage(8, 2, 4, 1, 1, 1, 9), 1, {1.0, 1.0, 1.0, 1.0}},
        // Unknown standard; application sets without a kind character above 100.
        {"standard 3", Anfrage(3, 1, 1, 1, 1, 1), 0, {0, 0, 0, 0}},
        {"standard 16, kind character -1", Anfrage(16, 1, 1, 1, 1, 1), 0, {0, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        // No table value is 9.0, so an output that was not written shows up. This matters most for
        // result 0, where the zeros must be written too.
        double w[4] = {9.0, 9.0, 9.0, 9.0};
        EXPECT_EQ(Get_Teilsicherheitsbeiwerte(&f.d, &w[0], &w[1], &w[2], &w[3]), f.soll_ergebnis) << f.was;
        Erwarte_Faktoren(w, f.soll, f.was);
        // A fresh array, so that results of the first routine cannot hide an output the second one
        // leaves untouched. Both must agree on each request.
        double v[4] = {9.0, 9.0, 9.0, 9.0};
        EXPECT_EQ(Get_Lastfall_Faktoren(&f.d, &v[0], &v[1], &v[2], &v[3]), f.soll_ergebnis) << f.was;
        Erwarte_Faktoren(v, f.soll, f.was);
    }
}

// A null request is not an error here but stands for a fixed default and returns 1, whereas
// Set_Einw_Faktor_Optionen refuses a null descriptor with 0.
TEST(Teilsicherheitsbeiwerte, NullRequestIsTheDefaultRequest) {
    // DIN 1045, set 2, persistent, variable action of category 1: ψ 1.0 / 0.7, γ 1.5 / 0.
    double w[4] = {9.0, 9.0, 9.0, 9.0};
    EXPECT_EQ(Get_Teilsicherheitsbeiwerte(nullptr, &w[0], &w[1], &w[2], &w[3]), 1);
    Erwarte_Faktoren(w, {1.0, 0.7, 1.5, 0.0}, "default");
    // A null output is skipped.
    double lead = 9.0, gamma_sup = 9.0;
    EXPECT_EQ(Get_Lastfall_Faktoren(nullptr, &lead, nullptr, &gamma_sup, nullptr), 1);
    EXPECT_EQ(lead, 1.0);
    EXPECT_EQ(gamma_sup, 1.5);
}

TEST(Teilsicherheitsbeiwerte, EC1ModeWordsDecideTheLeadingFactor) {
    NAD_EC1_TABLES* ec1 = NAD_Get_EC1();
    ASSERT_NE(ec1, nullptr);
    // The mode words belong to the program's shared tables; the cases for numbers 81 and 224 above
    // count on their default 2, so both are saved and put back at the end.
    const int alt_mode = ec1->psi_mode, alt_wind = ec1->psi_mode_wind;
    // Number 81 makes the request follow the mode words; category 8 in the next request brings in
    // the separate word for wind.
    const EINW_FAKTOR_DESCR nutz = Anfrage(2, 1, 1, 1, 2, 1, 81);
    const EINW_FAKTOR_DESCR wind = Anfrage(2, 1, 1, 1, 2, 8, 81);
    double w[4];
    // Mode words 1: the ψ1 of the accidental table leads (imposed 0.5, wind 0.2).
    ec1->psi_mode = 1;
    ec1->psi_mode_wind = 1;
    EXPECT_EQ(Get_Teilsicherheitsbeiwerte(&nutz, &w[0], &w[1], &w[2], &w[3]), 1);
    Erwarte_Faktoren(w, {0.5, 0.3, 1.0, 0.0}, "imposed, mode 1");
    EXPECT_EQ(Get_Teilsicherheitsbeiwerte(&wind, &w[0], &w[1], &w[2], &w[3]), 1);
    Erwarte_Faktoren(w, {0.2, 0.0, 1.0, 0.0}, "wind, mode 1");
    // Only the wind word 2: wind leads with ψ2 (0.0, so no factors), imposed keeps ψ1.
    ec1->psi_mode_wind = 2;
    EXPECT_EQ(Get_Teilsicherheitsbeiwerte(&wind, &w[0], &w[1], &w[2], &w[3]), 0);
    EXPECT_EQ(Get_Teilsicherheitsbeiwerte(&nutz, &w[0], &w[1], &w[2], &w[3]), 1);
    EXPECT_DOUBLE_EQ(w[0], 0.5);
    // The joint's own number 221 never follows the mode words.
    const EINW_FAKTOR_DESCR fuge = Anfrage(2, 1, 1, 1, 2, 1, 221);
    // Both words are 2 now, the setting that gives number 81 a leading factor of 0.3. Number 221
    // must still get the persistent values 1.0 / 0.7 with γ 1.5.
    ec1->psi_mode = 2;
    EXPECT_EQ(Get_Teilsicherheitsbeiwerte(&fuge, &w[0], &w[1], &w[2], &w[3]), 1);
    Erwarte_Faktoren(w, {1.0, 0.7, 1.5, 0.0}, "number 221");
    ec1->psi_mode = alt_mode;
    ec1->psi_mode_wind = alt_wind;
}

namespace {

struct Aufruf {
    int anwendung = 0, code = 0;
    const int* optionen = nullptr;
    int anzahl = 0;
};
// The routine has no context argument, so the stub leaves what it received here for the test to
// read.
Aufruf Letzter;
// What the stub hands back, in the order ψ leading, ψ accompanying, γ sup, γ inf; set before the
// request is made.
double Anwendung_Werte[4];

void Anwendung_Stub(int anwendung, int code, const int* optionen, double* pl, double* pa, double* gs, double* gi) {
    // The right side is built before the assignment, so the old count is read and raised by one
    // while the other members are replaced.
    Letzter = {anwendung, code, optionen, Letzter.anzahl + 1};
    *pl = Anwendung_Werte[0];
    *pa = Anwendung_Werte[1];
    *gs = Anwendung_Werte[2];
    *gi = Anwendung_Werte[3];
}

} // namespace

TEST(Teilsicherheitsbeiwerte, ApplicationSetsGoThroughTheRegisteredRoutine) {
    // The number 571 is passed to the routine as the application and the kind character as the
    // code; 101 is the smallest one that gets through.
    EINW_FAKTOR_DESCR d = Anfrage(16, 1, 1, 1, 2, 1, 571);
    d.art_zeichen = 101;
    double w[4];
    // No routine: no factors.
    const FAKTOREN_NACH_ANWENDUNG_FCT vorher_fct = Set_Faktoren_nach_Anwendung_Fct(nullptr);
    EXPECT_EQ(Get_Teilsicherheitsbeiwerte(&d, &w[0], &w[1], &w[2], &w[3]), 0);
    Erwarte_Faktoren(w, {0, 0, 0, 0}, "no routine");

    Set_Faktoren_nach_Anwendung_Fct(Anwendung_Stub);
    // The descriptor holds only the address, so the array must outlive the requests. The check on
    // Letzter.optionen compares addresses: the routine gets this very block.
    const int optionen[3] = {4, 0, 0};
    d.override_daten = optionen;
    Anwendung_Werte[0] = 0.8;
    Anwendung_Werte[1] = 0.6;
    Anwendung_Werte[2] = 1.45;
    Anwendung_Werte[3] = 1.0;
    EXPECT_EQ(Get_Teilsicherheitsbeiwerte(&d, &w[0], &w[1], &w[2], &w[3]), 1);
    Erwarte_Faktoren(w, {0.8, 0.6, 1.45, 1.0}, "registered");
    EXPECT_EQ(Letzter.anwendung, 571);
    EXPECT_EQ(Letzter.code, 101);
    EXPECT_EQ(Letzter.optionen, optionen);

    // Both γ zero: no factors, whatever the routine gave.
    d.norm = 32;
    // ψ stays at 0.8 and 0.6 in the stub, so the zeros expected below can only come from the rule
    // on γ.
    Anwendung_Werte[2] = Anwendung_Werte[3] = 0.0;
    EXPECT_EQ(Get_Teilsicherheitsbeiwerte(&d, &w[0], &w[1], &w[2], &w[3]), 0);
    Erwarte_Faktoren(w, {0, 0, 0, 0}, "zero γ");

    // A kind character up to 100 does not reach the routine.
    const int vorher = Letzter.anzahl;
    d.art_zeichen = 100;
    EXPECT_EQ(Get_Teilsicherheitsbeiwerte(&d, &w[0], &w[1], &w[2], &w[3]), 0);
    EXPECT_EQ(Letzter.anzahl, vorher);
    Set_Faktoren_nach_Anwendung_Fct(vorher_fct);
}

TEST(Teilsicherheitsbeiwerte, ChangedTablesReachTheLoadCases) {
    // The tables are the program's one set: a factor file or the annex may change them.
    double psi0[NCHW_PSI_N];
    ASSERT_EQ(Get_Faktor_Tabelle("Eurocode_psi_0", psi0, NCHW_PSI_N), 1);
    double neu[NCHW_PSI_N];
    // psi0 keeps the original table for the last line; changes go into the copy.
    std::copy(psi0, psi0 + NCHW_PSI_N, neu);
    // The table counts from 0 and the categories from 1, so category 7 is entry 6.
    neu[6] = 0.6;  // snow
    ASSERT_EQ(Set_Faktor_Tabelle("Eurocode_psi_0", neu, NCHW_PSI_N), 1);
    auto d = Neue_Fuge();
    Set_Lastfall_Faktoren(*d, SITUATION_STAENDIG, 1, 1, 2);
    EXPECT_DOUBLE_EQ(d->lastfaelle[3].faktor[1], 0.6);
    // Without this, later requests would find 0.6 where the other tests expect 0.5 for snow.
    Set_Faktor_Tabelle("Eurocode_psi_0", psi0, NCHW_PSI_N);
}

TEST(EinwFaktorOptionen, ModeAndSwitchFromTheOptionBlockOrTheSettings) {
    EXPECT_EQ(Set_Einw_Faktor_Optionen(nullptr, nullptr), 0);

    EINW_FAKTOR_DESCR d = Anfrage(1, 1, 1, 10, 2, 1);  // variant 0b1010
    // Word 0 is the snow switch and word 2 the set number, which becomes a bit: set 3 gives 4, set
    // 2 gives 2.
    const int block3[3] = {1, 4, 3};
    EINW_FAKTOR_EINSTELLUNGEN s{block3};
    EXPECT_EQ(Set_Einw_Faktor_Optionen(&d, &s), 1);
    // 10 is 8 + 2: the 8 stays, the 2 is replaced by 4, which makes 12.
    EXPECT_EQ(d.variante, 12);  // high bits kept, low three bits 4
    EXPECT_EQ(d.flags & FAKTOR_FLAG_SCHNEE, FAKTOR_FLAG_SCHNEE);

    const int block2[3] = {0, 0, 2};
    s.optionen = block2;
    d.variante = 7;
    EXPECT_EQ(Set_Einw_Faktor_Optionen(&d, &s), 1);
    // The low bits are cleared before the new one is set; merely adding bit 2 to 7 would leave 7.
    EXPECT_EQ(d.variante, 2);
    EXPECT_EQ(d.flags & FAKTOR_FLAG_SCHNEE, 0);

    // Serviceability keeps its variant.
    d.grenzzustand = 2;
    d.variante = 4;
    Set_Einw_Faktor_Optionen(&d, &s);
    EXPECT_EQ(d.variante, 4);

    // Without an option block: the library's settings (set 1, snow switch off; -1 is off).
    Nchw_Globals.gamma_g_set = 3;
    Nchw_Globals.snow_above_1000 = -1;
    // Starts with the snow flag set, so the 0 expected below proves that the switch also removes
    // it.
    d = Anfrage(1, 1, 1, 1, 2, 1, 0, FAKTOR_FLAG_SCHNEE);
    EINW_FAKTOR_EINSTELLUNGEN ohne{nullptr};
    EXPECT_EQ(Set_Einw_Faktor_Optionen(&d, &ohne), 1);
    EXPECT_EQ(d.variante, 4);
    EXPECT_EQ(d.flags, 0);
    Nchw_Globals.gamma_g_set = 1;
    Nchw_Globals.snow_above_1000 = 1;
    // Null settings fall back to the global values just as a record with a null block does.
    EXPECT_EQ(Set_Einw_Faktor_Optionen(&d, nullptr), 1);
    EXPECT_EQ(d.variante, 1);
    EXPECT_EQ(d.flags, FAKTOR_FLAG_SCHNEE);
}

// The settings arrive untyped: any record of the library whose first member is the
// option block pointer will do.
TEST(EinwFaktorOptionen, SettingsRecordOfTheLibrarysOwnType) {
    // The callee sees only an untyped address and reads a pointer from its start, so optionen has
    // to stay the first member; what follows may differ freely.
    struct Bibliothek_Einstellungen {
        const int* optionen;
        int weitere[4];
        double faktor;
    };
    const int block[3] = {0, 9, 2};
    const Bibliothek_Einstellungen s{block, {1, 2, 3, 4}, 1.5};
    // Variant 1 and the snow flag are both the opposite of what the block asks for, so each has to
    // change. Norm 2 shows that the options are applied to Eurocode requests as well.
    EINW_FAKTOR_DESCR d = Anfrage(2, 1, 1, 1, 2, 1, 0, FAKTOR_FLAG_SCHNEE);
    const void* roh = &s;
    EXPECT_EQ(Set_Einw_Faktor_Optionen(&d, roh), 1);
    EXPECT_EQ(d.variante, 2);  // mode 2
    EXPECT_EQ(d.flags, 0);     // switch 0
}
