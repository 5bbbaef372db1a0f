// X-fix C 45 and C 90 connectors through the calculation: capacities and remaining
// thickness, design values, forces along and across the joint, the interaction, the
// maximum with its group and slot, the entry names; seismic combinations with the
// accidental partial factor, a panel without k_mod.
#include <cmath>
#include <limits>

#include "design/berechnung.h"
#include "verbinder_fuge.h"

namespace {

constexpr double TOL_NachweisXfix = 1e-9;
constexpr double INF_NachweisXfix = std::numeric_limits<double>::infinity();

struct Zeile {
    int g, s;
    double gamma, F_x_d, F_y_d, F_Rd, u_x, u_y, u_kom, u;
};

void Erwarte_Zeilen(const FRAM52_DATA& d, std::initializer_list<Zeile> soll) {
    for (const Zeile& z : soll) {
        const ERGEBNIS_XFIX_ZEILE& r = d.erg_xfix.zeile[z.g][z.s];
        EXPECT_EQ(d.kombinationen.gruppe[z.g].kombi[z.s].aktiv, 1) << z.g << "/" << z.s;
        EXPECT_EQ(r.gamma_M, z.gamma) << z.g << "/" << z.s;
        EXPECT_NEAR(r.F_x_d, z.F_x_d, 1e-9);
        EXPECT_NEAR(r.F_y_d, z.F_y_d, 1e-9);
        EXPECT_NEAR(r.F_x_Rd, z.F_Rd, 1e-7);
        EXPECT_NEAR(r.F_y_Rd, z.F_Rd, 1e-7);
        EXPECT_NEAR(r.u_x, z.u_x, TOL_NachweisXfix) << z.g << "/" << z.s;
        EXPECT_NEAR(r.u_y, z.u_y, TOL_NachweisXfix) << z.g << "/" << z.s;
        EXPECT_NEAR(r.u_kom, z.u_kom, TOL_NachweisXfix) << z.g << "/" << z.s;
        EXPECT_NEAR(r.u, z.u, TOL_NachweisXfix) << z.g << "/" << z.s;
    }
}

}  // namespace

TEST(NachweisXfix, TragfaehigkeitNachTyp) {
    struct Fall {
        int typ;
        double F, t_rest;
    };
    // Remaining thickness: the thinner panel (120 mm) less the connector's depth.
    for (const Fall& f : {Fall{STOSSTYP_XFIX_C45, 14000.0, 75.0}, Fall{STOSSTYP_XFIX_C90, 28000.0, 30.0}}) {
        auto d = Verbinderfuge(f.typ);
        d->erg_xfix.u_max = 0.9;
        EXPECT_EQ(d->Tragfaehigkeit_X_FIX_C(f.typ), 0);
        const ERGEBNIS_XFIX& e = d->erg_xfix;
        EXPECT_EQ(e.typ, f.typ);
        EXPECT_EQ(e.F_x_Rk, f.F);
        EXPECT_EQ(e.F_y_Rk, f.F);
        EXPECT_EQ(e.e_1, 20.0);
        EXPECT_EQ(e.e_2, 20.0);
        EXPECT_EQ(e.t_rest, f.t_rest);
        EXPECT_EQ(e.u_max, 0.0);
    }
    // Another type changes only the type and the maximum.
    auto d = Verbinderfuge(STOSSTYP_XFIX_C45);
    d->Tragfaehigkeit_X_FIX_C(STOSSTYP_XFIX_C45);
    d->erg_xfix.u_max = 0.9;
    EXPECT_EQ(d->Tragfaehigkeit_X_FIX_C(STOSSTYP_VGS45), 0);
    EXPECT_EQ(d->erg_xfix.typ, STOSSTYP_VGS45);
    EXPECT_EQ(d->erg_xfix.u_max, 0.0);
    EXPECT_EQ(d->erg_xfix.F_x_Rk, 14000.0);
    EXPECT_EQ(d->erg_xfix.t_rest, 75.0);
}

TEST(NachweisXfix, C45JedeKombinationMitInteraktion) {
    Ec5Teil ohne(false);
    auto d = Verbinderfuge(STOSSTYP_XFIX_C45);
    d->stoss.a1 = 100.0;
    // Self weight n_yy 10, n_xy 10 (this connector takes no q_y and no m_yy); imposed
    // n_yy 20, n_xy −40 (class 2). Forces per connector: n · 100 mm.
    Lastfall(*d, 0, 10.0, 10.0);
    Lastfall(*d, 2, 20.0, -40.0);
    EXPECT_EQ(d->calculate(), 0);

    // R_d = 14000 · √(k_mod,1 · k_mod,2) / 1.3: group 0 √0.30 → 5898.5506 N,
    // group 1 √0.52 → 7765.8027 N.
    //   g0 s0: 1.35 · (10, 10) → F 1350, 1350: u_x = u_y = 0.228870, u_kom 0.104763 → 0.228870
    //   g0 s1: 1.00 · (10, 10) → 1000, 1000: 0.169533 each → 0.169533
    //   g1 s0: (13.5 + 30, 13.5 − 60) = (43.5, −46.5) → F_y 4350, F_x −4650:
    //          u_x 0.598779, u_y 0.560148, u_kom 0.358536 + 0.313766 = 0.672302 → u_kom
    //   g1 s1: (40, −50) → F_y 4000, F_x −5000: u_x 0.643848, u_y 0.515079,
    //          u_kom 0.679847 → u_kom, the maximum.
    Erwarte_Zeilen(*d, {
                           {0, 0, 1.3, 1350.0, 1350.0, 5898.550619286404, 0.22886978295751584,
                            0.22886978295751584, 0.10476275510204082, 0.22886978295751584},
                           {0, 1, 1.3, 1000.0, 1000.0, 5898.550619286404, 0.16953317256112285,
                            0.16953317256112285, 0.05748299319727892, 0.16953317256112285},
                           {1, 0, 1.3, -4650.0, 4350.0, 7765.802747153209, 0.598779051103841,
                            0.5601481445810126, 0.6723022959183672, 0.6723022959183672},
                           {1, 1, 1.3, -5000.0, 4000.0, 7765.802747153209, 0.6438484420471409,
                            0.5150787536377127, 0.6798469387755101, 0.6798469387755101},
                       });
    const ERGEBNIS_XFIX_ZEILE& r = d->erg_xfix.zeile[1][0];
    EXPECT_EQ(r.k_mod_1, 0.8);
    EXPECT_EQ(r.k_mod_2, 0.65);
    EXPECT_NEAR(r.k_mod, std::sqrt(0.52), TOL_NachweisXfix);
    EXPECT_EQ(d->kombinationen.gruppe[1].kombi[1].nummer, 4);

    EXPECT_NEAR(d->erg_xfix.u_max, 0.6798469387755101, TOL_NachweisXfix);
    EXPECT_EQ(d->erg_xfix.max_group, 1);
    EXPECT_EQ(d->erg_xfix.max_slot, 1);
    const auto eintraege = Eintraege(*d);
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0].name, "X-FIX C 45");
    EXPECT_EQ(eintraege[0].u, d->erg_xfix.u_max);
    EXPECT_EQ(d->max_ausnutzung, d->erg_xfix.u_max);
}

TEST(NachweisXfix, C90MitAnhangUndErdbeben) {
    Ec5Teil ec5(true);
    ec5.ec5().gamma_M_connections = 1.25;
    ec5.ec5().gamma_M_accidental = 1.05;
    auto d = Verbinderfuge(STOSSTYP_XFIX_C90);
    d->stoss.a1 = 100.0;
    Lastfall(*d, 0, 10.0, 10.0);
    Lastfall(*d, 2, 20.0, -40.0);
    Lastfall(*d, 5, 0.0, 30.0);
    EXPECT_EQ(d->calculate(), 0);

    // R_d = 28000 · √(k_mod,1 · k_mod,2) / γM: γM of connections 1.25 in groups 0 and 1
    // (12268.985 N, 16152.870 N); the seismic group 2 (class 4, k_mod 1.1 and 0.9) takes
    // the accidental 1.05: 28000 · √0.99 / 1.05 = 26532.998 N.
    //   g1 s1: (40, −50): u_x 5000 / 16152.870 = 0.309543, u_y 0.247634, u_kom 0.157139
    //          → u_x, the maximum;
    //   g2 s0: E = LF1 + LF6 = (10, 40): u_x 4000 / 26532.998 = 0.150756;
    //   g2 s1: E + 0.3 · LF3 = (16, 28): u_x 0.105529, u_y 0.060302.
    Erwarte_Zeilen(*d, {
                           {1, 1, 1.25, -5000.0, 4000.0, 16152.869714078673, 0.3095425202149716,
                            0.24763401617197725, 0.1571391777864992, 0.3095425202149716},
                           {2, 0, 1.05, 4000.0, 1000.0, 26532.9983228432, 0.15075567228888181,
                            0.037688918072220454, 0.024147727272727272, 0.15075567228888181},
                           {2, 1, 1.05, 2800.0, 1600.0, 26532.9983228432, 0.10552897060221726,
                            0.06030226891555272, 0.01477272727272727, 0.10552897060221726},
                       });
    EXPECT_EQ(d->kombinationen.gruppe[2].kombi[0].aussergewoehnlich, 1);
    EXPECT_EQ(d->erg_xfix.zeile[0][0].gamma_M, 1.25);
    EXPECT_NEAR(d->erg_xfix.u_max, 0.3095425202149716, TOL_NachweisXfix);
    EXPECT_EQ(d->erg_xfix.max_group, 1);
    EXPECT_EQ(d->erg_xfix.max_slot, 1);
    EXPECT_EQ(d->erg_xfix.t_rest, 30.0);
    const auto eintraege = Eintraege(*d);
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0].name, "X-FIX C 90");
}

TEST(NachweisXfix, NurQuerKraftGibtQuadratOderBetrag) {
    // n_xy,d = 0: u_x = 0 and u = max(u_y², u_y). Only imposed n_yy 80 kN/m, e_x 100:
    // 1.5 · 80 · 100 = 12000 N against 7765.80 N → u_y = 1.545237, u = u_y² = 2.387757.
    auto d = Verbinderfuge(STOSSTYP_XFIX_C45);
    d->stoss.a1 = 100.0;
    Lastfall(*d, 2, 80.0, 0.0);
    d->calculate();
    const ERGEBNIS_XFIX_ZEILE& r = d->erg_xfix.zeile[0][0];
    EXPECT_EQ(r.u_x, 0.0);
    EXPECT_NEAR(r.u_y, 12000.0 / 7765.802747153209, 1e-9);
    EXPECT_NEAR(r.u, r.u_y * r.u_y, 1e-12);
    EXPECT_EQ(d->erg_xfix.u_max, r.u);
}

TEST(NachweisXfix, PlatteOhneKmodVersagt) {
    // A first layer of a material without k_mod (no material): no design capacity, so the
    // combination fails instead of passing with a capacity of 0, and the verification
    // counts as not carried out.
    auto d = Verbinderfuge(STOSSTYP_XFIX_C90);
    Aufbau(d->platte2, {{0, 40.0, MAT_OHNE}, {1, 40.0}, {0, 40.0}});
    Lastfall(*d, 0, 0.0, 1.0);
    d->calculate();
    const ERGEBNIS_XFIX_ZEILE& r = d->erg_xfix.zeile[0][0];
    EXPECT_EQ(r.k_mod_2, 0.0);
    EXPECT_EQ(r.u_x, INF_NachweisXfix);
    EXPECT_EQ(r.u_y, INF_NachweisXfix);
    EXPECT_EQ(d->erg_xfix.u_max, INF_NachweisXfix);
    // An infinite utilisation is no result: the verification was not carried out.
    EXPECT_TRUE(d->ergebnisse.empty());
}
