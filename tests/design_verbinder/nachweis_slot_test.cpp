// VOVO 90 connector through the calculation: characteristic capacity from the panels'
// layers, design capacity, force and utilisation per combination, the maximum with its
// group and slot, the entry of the result list; shear acting either way, seismic
// combinations with the accidental partial factor, panels that cannot carry.
#include <cmath>
#include <limits>

#include "design/berechnung.h"
#include "design/nachweis_abbruch.h"
#include "verbinder_fuge.h"

namespace {

constexpr double TOL_NachweisSlot = 1e-9;
constexpr double INF = std::numeric_limits<double>::infinity();

// Characteristic capacity of the standard joint (verbinder_fuge.h):
//   f_c,1 = f_c,2 = 21 N/mm² (C24 in both connector directions 0);
//   f_c,k = 21 · 1.4 = 29.4 (panel 1 in service class 1);
//   connector depth 10..99 mm: t_par,1 = 30 + 39 = 69 (layers 0..40 and 60..100),
//   t_par,2 = 30 + 19 = 49 (layers 0..40 and 80..120), t_par = 49;
//   l_e = 60 − 10/2 = 55; t_ef = 49 + (89 − 49) · 0.1 = 53;
//   k_e = 1 − (480 − 300) · 0.001 = 0.82;
//   a = 10, B = 55 − 5 = 50: √(2·2500 + 100 + 1000) − 10 − 50 = √6100 − 60 = 18.10250;
//   F_x,Rk = 0.82 · 53 · 29.4 · 18.10250 = 23129.99 N.
constexpr double F_X_RK_NachweisSlot = 23129.994568981536;

}  // namespace

TEST(NachweisSlot, KennwerteDerStandardfuge) {
    auto d = Verbinderfuge(STOSSTYP_VOVO90);
    EXPECT_EQ(d->Tragfaehigkeit_RothoBlaasSLOT(), 0);
    const ERGEBNIS_SLOT& e = d->erg_slot;
    EXPECT_NEAR(e.f_c_1, 21.0, TOL_NachweisSlot);
    EXPECT_NEAR(e.f_c_2, 21.0, TOL_NachweisSlot);
    EXPECT_NEAR(e.f_c_k, 29.4, TOL_NachweisSlot);
    EXPECT_EQ(e.t_par_1, 69.0);
    EXPECT_EQ(e.t_par_2, 49.0);
    EXPECT_EQ(e.t_par, 49.0);
    EXPECT_EQ(e.l_e, 55.0);
    EXPECT_NEAR(e.t_ef, 53.0, TOL_NachweisSlot);
    EXPECT_NEAR(e.k_e, 0.82, TOL_NachweisSlot);
    EXPECT_NEAR(e.F_x_Rk, F_X_RK_NachweisSlot, 1e-7);
    // Densities are recorded only: C24 throughout.
    EXPECT_NEAR(e.rho_1, 350.0, TOL_NachweisSlot);
    EXPECT_NEAR(e.rho_2, 350.0, TOL_NachweisSlot);
    EXPECT_NEAR(e.rho_1_20, 17.5, TOL_NachweisSlot);
    EXPECT_NEAR(e.rho_2_20, 17.5, TOL_NachweisSlot);
    EXPECT_EQ(e.h_slot, 89.0);
}

TEST(NachweisSlot, AbstandsfaktorDruckfestigkeitUndRichtung) {
    // e_x 480 and more: k_e = 1; 479: 0.999.
    for (double e_x : {480.0, 600.0}) {
        auto d = Verbinderfuge(STOSSTYP_VOVO90);
        d->stoss.a1 = e_x;
        d->Tragfaehigkeit_RothoBlaasSLOT();
        EXPECT_EQ(d->erg_slot.k_e, 1.0) << e_x;
    }
    {
        auto d = Verbinderfuge(STOSSTYP_VOVO90);
        d->stoss.a1 = 479.0;
        d->Tragfaehigkeit_RothoBlaasSLOT();
        EXPECT_NEAR(d->erg_slot.k_e, 0.999, TOL_NachweisSlot);
    }
    {
        // Only panel 1's service class raises f_c,k: panel 1 in class 2, panel 2 in 1.
        auto d = Verbinderfuge(STOSSTYP_VOVO90);
        d->platte1.nkl = 2;
        d->platte2.nkl = 1;
        d->Tragfaehigkeit_RothoBlaasSLOT();
        EXPECT_NEAR(d->erg_slot.f_c_k, 21.0, TOL_NachweisSlot);
    }
    {
        // Cover layers across the joint: the connector bears on the layers of direction 1.
        // Within 10..99: panel 1 has its layer 40..60 of direction 1 (100..120 lies below
        // the connector), panel 2 its layer 40..80.
        auto d = Verbinderfuge(STOSSTYP_VOVO90);
        d->platte1.decklage_quer = 1;
        d->platte2.decklage_quer = 1;
        d->Tragfaehigkeit_RothoBlaasSLOT();
        EXPECT_EQ(d->erg_slot.t_par_1, 20.0);
        EXPECT_EQ(d->erg_slot.t_par_2, 40.0);
        EXPECT_EQ(d->erg_slot.t_par, 20.0);
        EXPECT_NEAR(d->erg_slot.t_ef, 20.0 + 69.0 * 0.1, TOL_NachweisSlot);
    }
}

TEST(NachweisSlot, DichtenJePlatteUeberDieGanzeDicke) {
    // Panel 2's middle layer in C30 (ρk 380): (40 · 350 + 40 · 380 + 40 · 350) / 120 = 360,
    // / 20 = 18; panel 1 keeps 350 and 17.5. The layer runs across the connector, so f_c
    // and the capacity stay those of the standard joint.
    auto d = Verbinderfuge(STOSSTYP_VOVO90);
    d->platte2.aufbau.schicht[1].mat_guete = 7;
    d->Tragfaehigkeit_RothoBlaasSLOT();
    const ERGEBNIS_SLOT& e = d->erg_slot;
    EXPECT_NEAR(e.rho_1, 350.0, TOL_NachweisSlot);
    EXPECT_NEAR(e.rho_1_20, 17.5, TOL_NachweisSlot);
    EXPECT_NEAR(e.rho_2, 360.0, TOL_NachweisSlot);
    EXPECT_NEAR(e.rho_2_20, 18.0, TOL_NachweisSlot);
    EXPECT_NEAR(e.F_x_Rk, F_X_RK_NachweisSlot, 1e-7);
}

TEST(NachweisSlot, JedeKombinationUndDasMaximum) {
    Ec5Teil ohne(false);
    auto d = Verbinderfuge(STOSSTYP_VOVO90);
    // Self weight n_xy 10 kN/m (this connector takes shear only), imposed n_xy −20 kN/m
    // (class 2).
    Lastfall(*d, 0, 0.0, 10.0);
    Lastfall(*d, 2, 0.0, -20.0);
    const int laeufe = d->anzahl_nachweise;
    EXPECT_EQ(d->calculate(), 0);
    EXPECT_EQ(d->anzahl_nachweise, laeufe + 1);

    // Combinations (n_xy,d in kN/m, F_d = n_xy,d · 300 N):
    //   group 0 (permanent): 1.35 · 10 = 13.5 → 4050 N; 1.00 · 10 = 10 → 3000 N;
    //   group 1 (medium-term): 13.5 − 1.5 · 20 = −16.5 → −4950 N; 10 − 30 = −20 → −6000 N.
    // k_mod: group 0 0.6 and 0.5, group 1 0.8 and 0.65; γM 1.3 without an annex.
    //   R_d,0 = 23129.99 · √0.30 / 1.3 = 9745.246 N; R_d,1 = 23129.99 · √0.52 / 1.3 = 12830.213 N.
    // u = |F_d| / R_d: 0.415587, 0.307842, 0.385808, 0.467646 → maximum group 1, slot 1.
    struct Zeile {
        int g, s;
        double k1, k2, F_d, R_d, u;
    };
    const Zeile soll[] = {
        {0, 0, 0.6, 0.5, 4050.0, 9745.245984925514, 0.4155872521088502},
        {0, 1, 0.6, 0.5, 3000.0, 9745.245984925514, 0.3078424089695187},
        {1, 0, 0.8, 0.65, -4950.0, 12830.212526102541, 0.3858081064463607},
        {1, 1, 0.8, 0.65, -6000.0, 12830.212526102541, 0.4676461896319524},
    };
    const ERGEBNIS_SLOT& e = d->erg_slot;
    EXPECT_NEAR(e.F_x_Rk, F_X_RK_NachweisSlot, 1e-7);
    int nummer = 0;
    for (const Zeile& z : soll) {
        const ERGEBNIS_SLOT_ZEILE& r = e.zeile[z.g][z.s];
        const LAST_KOMBI& k = d->kombinationen.gruppe[z.g].kombi[z.s];
        EXPECT_EQ(k.aktiv, 1) << z.g << "/" << z.s;
        EXPECT_EQ(k.nummer, ++nummer);
        EXPECT_EQ(r.k_mod_1, z.k1);
        EXPECT_EQ(r.k_mod_2, z.k2);
        EXPECT_NEAR(r.k_mod, std::sqrt(z.k1 * z.k2), TOL_NachweisSlot);
        EXPECT_EQ(r.gamma_M, 1.3);
        EXPECT_NEAR(r.F_d, z.F_d, 1e-9);
        EXPECT_NEAR(r.R_d, z.R_d, 1e-7);
        EXPECT_NEAR(r.u, z.u, TOL_NachweisSlot) << z.g << "/" << z.s;
    }
    EXPECT_EQ(d->kombinationen.gruppe[0].kombi[2].aktiv, 0);
    EXPECT_EQ(d->kombinationen.gruppe[2].aktiv, 0);

    // The shear acting the other way governs: it does not pass as 0 %.
    EXPECT_NEAR(e.u_max, 0.4676461896319524, TOL_NachweisSlot);
    EXPECT_EQ(e.max_group, 1);
    EXPECT_EQ(e.max_slot, 1);
    const auto eintraege = Eintraege(*d);
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0].name, "Rothoblaas VOVO 90");
    EXPECT_EQ(eintraege[0].u, e.u_max);
    EXPECT_EQ(d->max_ausnutzung, e.u_max);
    // Only the shear is carried: the load cases lost their other components.
    EXPECT_EQ(d->lastfaelle[0].n_yy, 0.0);
    EXPECT_EQ(d->lastfaelle[0].q_y, 0.0);
    EXPECT_EQ(d->lastfaelle[0].m_yy, 0.0);
}

TEST(NachweisSlot, ErdbebenMitDemTeilbeiwertAussergewoehnlicherSituationen) {
    struct Fall {
        bool anhang;
        double gamma_acc;  // the annex's accidental γM (ignored without an annex: 1.0)
        double R_d, u_max;
    };
    // Seismic combinations (group 2, class 4 = instantaneous, k_mod 1.1 and 0.9):
    //   E = LF1 + LF6: n_xy 10 + 8 = 18 → 5400 N; E + 0.3 LF3: 18 − 6 = 12 → 3600 N.
    //   R_d = 23129.99 · √0.99 / γM: 23014.054 N with 1.0, 21918.147 N with 1.05.
    //   u = 5400 / R_d: 0.234639 and 0.246371. The permanent and medium-term groups keep
    //   γM of connections, 1.3.
    const Fall faelle[] = {
        {false, 0.0, 23014.05401648098, 0.23463923375398857},
        {true, 1.05, 21918.146682362836, 0.246371195441688},
    };
    for (const Fall& f : faelle) {
        Ec5Teil ec5(f.anhang);
        ec5.ec5().gamma_M_connections = 1.3;
        ec5.ec5().gamma_M_accidental = f.gamma_acc;
        auto d = Verbinderfuge(STOSSTYP_VOVO90);
        Lastfall(*d, 0, 0.0, 10.0);
        Lastfall(*d, 2, 0.0, -20.0);
        Lastfall(*d, 5, 0.0, 8.0);
        EXPECT_EQ(d->calculate(), 0);
        const LAST_KOMBI_GRUPPE& g = d->kombinationen.gruppe[2];
        ASSERT_EQ(g.aktiv, 1);
        EXPECT_EQ(g.kled, 4);
        ASSERT_EQ(g.kombi[0].aussergewoehnlich, 1);
        const ERGEBNIS_SLOT_ZEILE& r = d->erg_slot.zeile[2][0];
        EXPECT_EQ(r.gamma_M, f.anhang ? f.gamma_acc : 1.0) << f.anhang;
        EXPECT_EQ(r.k_mod_1, 1.1);
        EXPECT_EQ(r.k_mod_2, 0.9);
        EXPECT_NEAR(r.F_d, 5400.0, 1e-9);
        EXPECT_NEAR(r.R_d, f.R_d, 1e-7);
        EXPECT_NEAR(r.u, f.u_max, TOL_NachweisSlot);
        EXPECT_NEAR(d->erg_slot.zeile[2][1].F_d, 3600.0, 1e-9);
        EXPECT_EQ(d->erg_slot.zeile[0][0].gamma_M, 1.3);
        EXPECT_EQ(d->erg_slot.zeile[1][1].gamma_M, 1.3);
        // The medium-term group still governs (0.467646 with 1.3 as above).
        EXPECT_EQ(d->erg_slot.max_group, 1);
    }
}

TEST(NachweisSlot, ErsterStrengerHoechstwertBleibt) {
    auto d = Verbinderfuge(STOSSTYP_VOVO90);
    // Self weight switched on without forces: its two variants give two combinations of
    // equal force (1.35*LF1 + 1.00*1.50*LF3 and 1.00*LF1 + 1.00*1.50*LF3, n_xy,d 15).
    Lastfall(*d, 0, 0.0, 0.0);
    Lastfall(*d, 2, 0.0, 10.0);
    d->erg_slot.max_group = 5;
    d->erg_slot.max_slot = 39;
    d->calculate();
    const ERGEBNIS_SLOT& e = d->erg_slot;
    ASSERT_EQ(d->kombinationen.gruppe[0].kombi[1].aktiv, 1);
    EXPECT_EQ(e.zeile[0][0].u, e.zeile[0][1].u);
    EXPECT_GT(e.u_max, 0.0);
    EXPECT_EQ(e.u_max, e.zeile[0][0].u);
    EXPECT_EQ(e.max_group, 0);
    EXPECT_EQ(e.max_slot, 0);
}

// Without a combination the loop finds nothing: its maximum is 0 and its place stays.
// The calculation does not run it then: without an active load case the joint is
// refused and gets no entry (it got one of 0 %, a verdict on nothing), and its result
// block keeps nothing of an earlier run.
TEST(NachweisSlot, OhneLastBleibenMaximumUndStelleStehen) {
    auto d = Verbinderfuge(STOSSTYP_VOVO90);
    d->erg_slot.u_max = 0.7;
    d->erg_slot.max_group = 3;
    d->erg_slot.max_slot = 4;
    EXPECT_EQ(d->calculate(), VM_KEIN_LASTFALL_AKTIV);
    EXPECT_TRUE(Eintraege(*d).empty());
    EXPECT_EQ(d->erg_slot.u_max, 0.0);
    EXPECT_EQ(d->erg_slot.max_group, 0);
    d->erg_slot.u_max = 0.7;
    d->erg_slot.max_group = 3;
    d->erg_slot.max_slot = 4;
    EXPECT_EQ(d->Nachweis_RothoBlaasSLOT(), 0);
    EXPECT_EQ(d->erg_slot.u_max, 0.0);
    EXPECT_EQ(d->erg_slot.max_group, 3);
    EXPECT_EQ(d->erg_slot.max_slot, 4);
}

TEST(NachweisSlot, PlattenOhneTragfaehigkeitVersagen) {
    enum class Fehler { Platte1OhneRichtung, Platte2OhneRichtung, VerbinderUnterDenPlatten };
    for (Fehler f : {Fehler::Platte1OhneRichtung, Fehler::Platte2OhneRichtung, Fehler::VerbinderUnterDenPlatten}) {
        auto d = Verbinderfuge(STOSSTYP_VOVO90);
        switch (f) {
        case Fehler::Platte1OhneRichtung:
            // Cover layers across the joint, but every layer runs along it.
            Aufbau(d->platte1, {{0, 40.0}, {0, 40.0}, {0, 40.0}});
            d->platte1.decklage_quer = 1;
            break;
        case Fehler::Platte2OhneRichtung:
            Aufbau(d->platte2, {{0, 40.0}, {0, 40.0}, {0, 40.0}});
            d->platte2.decklage_quer = 1;
            break;
        case Fehler::VerbinderUnterDenPlatten:
            d->stoss.b_in = 200.0;
            break;
        }
        Lastfall(*d, 0, 0.0, 10.0);
        Lastfall(*d, 2, 0.0, 5.0);
        // A connector below the panels also sticks out of them: refused with its code. The
        // others refuse the joint as not verifiable (R_d = 0).
        EXPECT_EQ(d->calculate(),
                  f == Fehler::VerbinderUnterDenPlatten ? VM_VERBINDER_TIEFER_ALS_PLATTE : VM_NACHWEIS_UNENDLICH);
        const ERGEBNIS_SLOT& e = d->erg_slot;
        EXPECT_FALSE(std::isfinite(e.F_x_Rk) && e.F_x_Rk > 0.0) << static_cast<int>(f);
        // Every combination fails; the first one is the maximum.
        EXPECT_EQ(e.zeile[0][0].u, INF);
        EXPECT_EQ(e.zeile[1][1].u, INF);
        EXPECT_EQ(e.u_max, INF);
        EXPECT_EQ(e.max_group, 0);
        EXPECT_EQ(e.max_slot, 0);
        // An infinite utilisation is no result: the verification was not carried out.
        EXPECT_TRUE(Eintraege(*d).empty());
    }
}
