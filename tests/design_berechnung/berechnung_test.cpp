// The calculation driver: current results, the load components a connection type does
// not transfer (removed for the combinations, refused in an active load case), clearing
// and rebuilding, the result list and its maximum.
#include <gtest/gtest.h>
#include "design/kombi_tabelle.h"
#include "design/nachweis_gemeinsam.h"
#include <cmath>

#include <memory>

#include "design/berechnung.h"
#include "design/kombinationen.h"
#include "design/vm_meldungen.h"
#include "app/ctext_convert.h"
#include "foundation/core_charset.h"
#include "fuge_fixture.h"

namespace {

// LF1 n_yy,k = 10 (n_xy 1, q_y 2, m_yy 3), LF3 imposed 4; LF4 inactive with forces. The
// row 60 mm from the joint edge on a board 400 mm wide keeps the edge distances of the
// data object's fastener in the panels and in any board.
std::unique_ptr<FRAM52_DATA> Fuge_mit_Lasten(int stosstyp) {
    auto d = Neue_Fuge();
    d->stoss.stosstyp = stosstyp;
    d->stoss.rand = 60.0;
    d->stoss.brett_breite = 400.0;
    Lastfall(*d, 0, 10.0, 1.0, 2.0, 3.0);
    Lastfall(*d, 2, 4.0);
    d->lastfaelle[3].n_yy = 5.0;
    d->lastfaelle[3].n_xy = 6.0;
    d->lastfaelle[3].q_y = 7.0;
    d->lastfaelle[3].m_yy = 8.0;
    d->berechnet = false;
    return d;
}

// The combinations for Fuge_mit_Lasten: 1.35 and 1.00 times LF1, then LF3 leading.
const std::vector<Gruppe> Kombinationen_mit_Lasten = {
    {0, {{"1.35*LF1 / ständig", 13.5}, {"1.00*LF1 / ständig", 10.0}}},
    {2, {{"1.35*LF1 + 1.00*1.50*LF3 / mittel", 19.5}, {"1.00*LF1 + 1.00*1.50*LF3 / mittel", 16.0}}},
};

} // namespace

TEST(Berechnung, UnknownConnectionTypeGivesAnEmptyResultList) {
    for (int typ : {7, -1, 99}) {
        SCOPED_TRACE(typ);
        auto d = Fuge_mit_Lasten(typ);
        // Results of an earlier run, and a stale group in the table.
        d->ergebnisse.append(NACHWEIS_ERGEBNIS{QStringLiteral("alt"), 2.5, 0});
        d->max_ausnutzung = 2.5;
        d->kombinationen.gruppe[5].aktiv = 1;
        d->kombinationen.gruppe[5].kled = 8;
        d->kombinationen.gruppe[5].kombi[0].aktiv = 1;

        EXPECT_EQ(d->calculate(), 0);
        EXPECT_TRUE(d->berechnet);
        EXPECT_TRUE(d->ergebnisse.isEmpty());
        EXPECT_EQ(d->max_ausnutzung, 0.0);
        // Cleared and rebuilt; nothing removed from the load cases.
        Erwarte_Tabelle(d->kombinationen, Kombinationen_mit_Lasten);
        EXPECT_EQ(d->lastfaelle[0].q_y, 2.0);
        EXPECT_EQ(d->lastfaelle[0].m_yy, 3.0);
    }
}

TEST(Berechnung, SecondCalculateWithoutChangeReturnsAtOnce) {
    auto d = Fuge_mit_Lasten(7);
    ASSERT_EQ(d->calculate(), 0);
    // Whatever the object holds now stays as it is while the results count as current.
    d->ergebnisse.append(NACHWEIS_ERGEBNIS{QStringLiteral("Stoßbrett"), 0.4, 0});
    d->max_ausnutzung = 0.4;
    d->lastfaelle[0].n_yy = 20.0;
    d->stoss.stosstyp = 3;
    EXPECT_EQ(d->calculate(), BERECHNUNG_AKTUELL);
    EXPECT_EQ(d->ergebnisse.size(), 1);
    EXPECT_EQ(d->max_ausnutzung, 0.4);
    EXPECT_EQ(d->lastfaelle[0].n_yy, 20.0);
    EXPECT_EQ(d->lastfaelle[0].q_y, 2.0);  // type 3 would have removed it
    Erwarte_Tabelle(d->kombinationen, Kombinationen_mit_Lasten);

    // An input change clears the flag: the next call works again.
    d->stoss.stosstyp = 7;
    d->berechnet = false;
    EXPECT_EQ(d->calculate(), 0);
    EXPECT_TRUE(d->ergebnisse.isEmpty());
    EXPECT_NEAR(d->kombinationen.gruppe[0].kombi[0].n_yy_d, 27.0, 1e-12);  // 1.35 · 20
}

// Which characteristic components survive, per connection type, fastener kind and
// board material, in active and inactive load cases alike.
TEST(Berechnung, LoadComponentsTheConnectionCannotCarryAreRemoved) {
    struct Fall {
        int stosstyp, vm_typ, brett;
        bool n_yy, n_xy, q_y, m_yy;  // kept?
    };
    const int NAGEL = 0, SCHRAUBE = 2, NH = 0, SPERRHOLZ = 6, STAHL = 12;
    const Fall faelle[] = {
        {0, NAGEL, NH, false, true, false, false},
        {1, NAGEL, NH, false, true, false, false},
        {2, NAGEL, NH, false, true, false, false},
        {0, SCHRAUBE, NH, false, true, true, false},
        {2, NAGEL, STAHL, true, true, false, true},
        {1, SCHRAUBE, SPERRHOLZ, true, true, true, true},
        {3, SCHRAUBE, SPERRHOLZ, false, true, false, false},
        {4, NAGEL, NH, true, true, false, false},
        {5, SCHRAUBE, STAHL, true, true, false, false},
        {6, NAGEL, NH, true, true, true, true},
        {7, NAGEL, NH, true, true, true, true},
        {-3, NAGEL, NH, true, true, true, true},
    };
    for (const Fall& f : faelle) {
        auto d = Fuge_mit_Lasten(f.stosstyp);
        d->vm.typ = f.vm_typ;
        d->stoss.brett_mat_typ = f.brett;
        Lastkomponenten_Entfernen(*d);
        // LF1 (active) holds 10 / 1 / 2 / 3, LF4 (inactive) 5 / 6 / 7 / 8.
        const double werte[2][4] = {{10.0, 1.0, 2.0, 3.0}, {5.0, 6.0, 7.0, 8.0}};
        const bool bleibt[4] = {f.n_yy, f.n_xy, f.q_y, f.m_yy};
        for (int i = 0; i < 2; ++i) {
            const FUGEN_LASTFALL& lf = d->lastfaelle[i == 0 ? 0 : 3];
            const double ist[4] = {lf.n_yy, lf.n_xy, lf.q_y, lf.m_yy};
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(ist[c], bleibt[c] ? werte[i][c] : 0.0)
                    << "type " << f.stosstyp << " kind " << f.vm_typ << " board " << f.brett << " load case "
                    << (i == 0 ? 1 : 4) << " component " << c;
        }
    }
}

// A joint whose active load cases hold a force that its connection does not transfer is
// not verified: calculate returns the refusal's code with the calculated flag set, no
// combination and no result, and the load cases keep what was entered. Each case puts
// one force beside n_xy,k = 1 into LF1 (LF4, inactive, holds 5 / 6 / 7 / 8 as always).
TEST(Berechnung, ALoadComponentTheConnectionDoesNotTransferRefusesTheJoint) {
    const int NAGEL = 0, SCHRAUBE = 2, NH = 0, SPERRHOLZ = 6, STAHL = 12;
    struct Fall {
        int stosstyp, vm_typ, brett;
        LAST_KOMPONENTE k;
        double wert;
        bool abgelehnt;
    };
    const Fall faelle[] = {
        {0, NAGEL, NH, KOMPONENTE_Q_Y, 4.05, true},          // a nail takes no transverse force
        {0, SCHRAUBE, NH, KOMPONENTE_Q_Y, 4.05, false},
        {2, SCHRAUBE, NH, KOMPONENTE_N_YY, 4.5, true},       // a softwood board no normal force
        {2, SCHRAUBE, NH, KOMPONENTE_M_YY, -0.5, true},      // and no moment, of either sign
        {1, SCHRAUBE, SPERRHOLZ, KOMPONENTE_N_YY, 4.5, false},
        {2, NAGEL, STAHL, KOMPONENTE_M_YY, 0.5, false},
        {3, SCHRAUBE, SPERRHOLZ, KOMPONENTE_N_YY, 4.5, true},  // VOVO 90: shear only
        {3, SCHRAUBE, SPERRHOLZ, KOMPONENTE_Q_Y, 4.05, true},
        {4, NAGEL, NH, KOMPONENTE_N_YY, 4.5, false},          // X-fix: normal force and shear
        {4, NAGEL, NH, KOMPONENTE_M_YY, 0.5, true},
        {5, SCHRAUBE, STAHL, KOMPONENTE_Q_Y, 4.05, true},
        {6, NAGEL, NH, KOMPONENTE_M_YY, 0.5, false},          // the screw cross takes all
        // The threshold of forces: 0.0001 counts as none, a little more does not.
        {3, SCHRAUBE, SPERRHOLZ, KOMPONENTE_N_YY, 0.0001, false},
        {3, SCHRAUBE, SPERRHOLZ, KOMPONENTE_N_YY, -0.00011, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "type " << f.stosstyp << " kind " << f.vm_typ << " board " << f.brett
                                          << " component " << f.k << " value " << f.wert);
        auto d = Fuge_mit_Lasten(f.stosstyp);
        d->vm.typ = f.vm_typ;
        d->stoss.brett_mat_typ = f.brett;
        Lastfall(*d, 0, 0.0, 1.0);
        Lastfall(*d, 2, 0.0);
        FUGEN_LASTFALL& lf1 = d->lastfaelle[0];
        double* wert = f.k == KOMPONENTE_N_YY ? &lf1.n_yy : f.k == KOMPONENTE_Q_Y ? &lf1.q_y : &lf1.m_yy;
        *wert = f.wert;
        d->ergebnisse.append(NACHWEIS_ERGEBNIS{QStringLiteral("alt"), 2.5, 0});
        d->max_ausnutzung = 2.5;

        const int code = d->calculate();
        EXPECT_TRUE(d->berechnet);
        // What was entered stays, in the active and in the inactive load case.
        EXPECT_EQ(*wert, f.wert);
        EXPECT_EQ(d->lastfaelle[3].q_y, 7.0);
        EXPECT_EQ(d->lastfaelle[3].m_yy, 8.0);
        if (f.abgelehnt) {
            EXPECT_EQ(code, VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN);
            EXPECT_EQ(d->code_verbindung, VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN);
            EXPECT_EQ(d->code_stossbrett, VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN);
            EXPECT_TRUE(d->ergebnisse.isEmpty());
            EXPECT_EQ(d->max_ausnutzung, 0.0);
            Erwarte_Tabelle(d->kombinationen, {});
            EXPECT_EQ(CText_to_QString(VM_Fehlertext(code)),
                      QString::fromUtf8("Lastkomponente wird von dieser Verbindung nicht übertragen"));
        } else {
            EXPECT_NE(code, VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN);
            EXPECT_NE(d->code_verbindung, VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN);
            EXPECT_FALSE(d->kombinationen.gruppe[0].kombi[0].aktiv == 0);
        }
    }
}

// Without an active load case there is no combination and nothing is verified: the
// joint gets no verdict (it got an entry of 0 % per verification, which the window
// showed as green bars and the report as "Nachweis erfüllt"). Every connection type,
// with the forces of Fuge_mit_Lasten in load cases that are all switched off; a result
// list and a maximum of an earlier run do not stay.
TEST(Berechnung, WithoutAnActiveLoadCaseNothingIsVerified) {
    for (int typ = 0; typ <= 7; ++typ) {
        SCOPED_TRACE(typ);
        auto d = Fuge_mit_Lasten(typ);
        for (FUGEN_LASTFALL& lf : d->lastfaelle) lf.aktiv = 0;
        d->ergebnisse.append(NACHWEIS_ERGEBNIS{QStringLiteral("alt"), 0.5, 0});
        d->max_ausnutzung = 0.5;
        EXPECT_EQ(d->calculate(), VM_KEIN_LASTFALL_AKTIV);
        EXPECT_TRUE(d->berechnet);
        EXPECT_EQ(d->code_verbindung, VM_KEIN_LASTFALL_AKTIV);
        EXPECT_EQ(d->code_stossbrett, VM_KEIN_LASTFALL_AKTIV);
        EXPECT_TRUE(d->ergebnisse.isEmpty());
        EXPECT_EQ(d->max_ausnutzung, 0.0);
        Erwarte_Tabelle(d->kombinationen, {});
        EXPECT_TRUE(Lasten_Abgelehnt(d->code_verbindung));
    }
    // One active load case is enough to be verified (type 7 has no verification).
    auto d = Fuge_mit_Lasten(7);
    for (FUGEN_LASTFALL& lf : d->lastfaelle) lf.aktiv = 0;
    d->lastfaelle[2].aktiv = 2;
    EXPECT_EQ(d->calculate(), 0);
    int kombinationen = 0;
    for (const LAST_KOMBI_GRUPPE& g : d->kombinationen.gruppe)
        for (const LAST_KOMBI& k : g.kombi) kombinationen += g.aktiv != 0 && k.aktiv != 0;
    EXPECT_GT(kombinationen, 0);
}

// A component below the threshold passes, but the combinations hold only what the
// connection transfers: VOVO 90 with LF1 n_yy,k = 0.0001 builds its combinations from
// n_xy,k alone while LF1 keeps its 0.0001.
TEST(Berechnung, CombinationsHoldOnlyTheTransferredComponents) {
    auto d = Fuge_mit_Lasten(STOSSTYP_VOVO90);
    Lastfall(*d, 0, 0.0001, 1.0, -0.0001, 0.00005);
    d->lastfaelle[2].aktiv = 0;
    EXPECT_NE(d->calculate(), VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN);
    EXPECT_EQ(d->lastfaelle[0].n_yy, 0.0001);
    EXPECT_EQ(d->lastfaelle[0].q_y, -0.0001);
    EXPECT_EQ(d->lastfaelle[0].m_yy, 0.00005);
    Erwarte_Tabelle(d->kombinationen, {{0, {{"1.35*LF1 / ständig", 0.0}, {"1.00*LF1 / ständig", 0.0}}}});
    const LAST_KOMBI& k = d->kombinationen.gruppe[0].kombi[0];
    EXPECT_EQ(k.q_y_d, 0.0);
    EXPECT_EQ(k.m_yy_d, 0.0);
    EXPECT_DOUBLE_EQ(k.n_xy_d, 1.35);
}

// The refused components in the order the report names them: load case by load case,
// n_yy,k, m_yy,k, q_y,k; inactive load cases and components of 0.0001 or less are none.
TEST(Berechnung, RefusedComponentsInLoadCaseOrder) {
    auto d = Fuge_mit_Lasten(STOSSTYP_BRETT_BEIDSEITIG);
    d->vm.typ = 0;  // a nail: no transverse force
    d->stoss.brett_mat_typ = 0;
    Lastfall(*d, 0, 0.0, 1.8, 1.8, 0.5);
    Lastfall(*d, 2, 0.0001, 0.0, 2.0);
    Lastfall(*d, 4, 4.5, 8.5);
    LASTKOMPONENTE_ABGELEHNT liste[8] = {};
    ASSERT_EQ(Lastkomponenten_Abgelehnt(*d, liste, 8), 4);
    const LASTKOMPONENTE_ABGELEHNT soll[] = {
        {0, KOMPONENTE_M_YY, 0.5}, {0, KOMPONENTE_Q_Y, 1.8}, {2, KOMPONENTE_Q_Y, 2.0}, {4, KOMPONENTE_N_YY, 4.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(liste[i].lastfall, soll[i].lastfall) << i;
        EXPECT_EQ(liste[i].komponente, soll[i].komponente) << i;
        EXPECT_EQ(liste[i].wert, soll[i].wert) << i;
    }
    // A short list takes the first ones and still counts them all.
    LASTKOMPONENTE_ABGELEHNT eins[1] = {};
    EXPECT_EQ(Lastkomponenten_Abgelehnt(*d, eins, 1), 4);
    EXPECT_EQ(eins[0].komponente, KOMPONENTE_M_YY);
    EXPECT_EQ(Lastkomponenten_Abgelehnt(*d, nullptr, 0), 4);
}

TEST(Berechnung, ScrewCrossAngle) {
    struct Fall {
        int quer1, quer2;
        double winkel;
    };
    const Fall faelle[] = {{0, 0, 90.0}, {1, 0, 0.0}, {0, 1, 0.0}, {1, 1, 0.0}, {2, 0, 90.0}};
    for (const Fall& f : faelle) {
        auto d = Neue_Fuge();
        d->platte1.decklage_quer = f.quer1;
        d->platte2.decklage_quer = f.quer2;
        EXPECT_EQ(Schraubenkreuz_Winkel(*d), f.winkel) << f.quer1 << " " << f.quer2;
    }
}

TEST(Berechnung, ResultEntriesAndTheOverallMaximum) {
    auto d = Neue_Fuge();
    d->max_ausnutzung = 0.0;
    Nachweis_Ergebnis_Eintragen(*d, "Verbindungsmittel"_ct, 0.8);
    Nachweis_Ergebnis_Eintragen(*d, "Stoßbrett"_ct, 0.8);
    ASSERT_EQ(d->ergebnisse.size(), 2);
    EXPECT_EQ(d->ergebnisse[0].name, QStringLiteral("Verbindungsmittel"));
    EXPECT_EQ(d->ergebnisse[1].name, QString::fromUtf8("Stoßbrett"));
    EXPECT_EQ(d->ergebnisse[1].ausnutzung, 0.8);
    EXPECT_EQ(d->ergebnisse[1].flag, 0);
    EXPECT_EQ(d->max_ausnutzung, 0.8);
    Nachweis_Ergebnis_Eintragen(*d, "Vollgewindeschrauben unter 45°"_ct, 1.25);
    Nachweis_Ergebnis_Eintragen(*d, "X-FIX C 45"_ct, 0.3);
    EXPECT_EQ(d->max_ausnutzung, 1.25);
    EXPECT_EQ(d->ergebnisse[2].name, QString::fromUtf8("Vollgewindeschrauben unter 45°"));
    // The degree sign is the core byte 0xF8.
    EXPECT_STREQ("Vollgewindeschrauben unter 45°"_ct + 29, "\xF8");
}

// A utilisation that is not a finite number is no result: it never enters the list nor
// the overall maximum (where "u > max" would drop a NaN and the joint would pass).
TEST(Berechnung, AUtilisationThatIsNoFiniteNumberGivesNoEntry) {
    for (double u : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        auto d = Neue_Fuge();
        d->max_ausnutzung = 0.0;
        Nachweis_Ergebnis_Eintragen(*d, "Verbindungsmittel"_ct, 0.4);
        Nachweis_Ergebnis_Eintragen(*d, "Stoßbrett"_ct, u);
        ASSERT_EQ(d->ergebnisse.size(), 1) << u;
        EXPECT_EQ(d->max_ausnutzung, 0.4) << u;
    }
}

// The maximum over the combinations keeps a NaN once one occurs: the rows after it
// cannot make the verification pass. Finite rows keep the first strict maximum.
TEST(Berechnung, TheMaximumOverTheCombinationsNeverDropsANaN) {
    struct Fall {
        const char* name;
        std::vector<double> u;
        bool nan;
        double max;
        int slot;
    };
    const double n = std::nan("");
    const Fall faelle[] = {
        {"endlich", {0.2, 0.7, 0.7, 0.1}, false, 0.7, 1},
        {"nan_zuerst", {n, 0.9, 0.3}, true, 0.0, 0},
        {"nan_spaeter", {0.5, n, 0.9}, true, 0.0, 1},
        {"unendlich", {0.5, HUGE_VAL, 0.9}, false, HUGE_VAL, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto d = Neue_Fuge();
        Clear_Kombi_Tabelle(d->kombinationen);
        d->kombinationen.gruppe[0].aktiv = 1;
        for (std::size_t i = 0; i < f.u.size(); ++i) d->kombinationen.gruppe[0].kombi[i].aktiv = 1;
        int gruppe = -1, slot = -1;
        const double m = Kombinationen_Durchlaufen(d->kombinationen, &gruppe, &slot,
                                                   [&](LAST_KOMBI&, int, int, int s) { return f.u[s]; });
        EXPECT_EQ(std::isnan(m), f.nan);
        if (!f.nan) {
            EXPECT_EQ(m, f.max);
        }
        EXPECT_EQ(slot, f.slot);
    }
}
