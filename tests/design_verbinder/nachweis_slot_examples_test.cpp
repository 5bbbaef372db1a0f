// Worked examples of the VOVO 90 connector through the calculation: the spacing factor,
// the service-class factor of panel 1, shear acting the other way, and the rows of
// combinations that are no longer active.
#include <cmath>

#include "design/berechnung.h"
#include "verbinder_fuge.h"

namespace {

constexpr double TOL = 1e-9;
// F_x,Rk of the standard joint (nachweis_slot_test.cpp): 0.82 · 53 · 29.4 · (√6100 − 60).
constexpr double F_X_RK = 23129.994568981536;

TEST(NachweisSlotBeispiele, Abstandsfaktor) {
    struct Fall {
        double e_x, k_e;
    };
    // k_e = 1 − (480 − e_x) · 0.001 below 480, else 1.
    for (const Fall& f : {Fall{480.0, 1.0}, Fall{600.0, 1.0}, Fall{300.0, 0.82}}) {
        auto d = Verbinderfuge(STOSSTYP_VOVO90);
        d->stoss.a1 = f.e_x;
        d->Tragfaehigkeit_RothoBlaasSLOT();
        EXPECT_NEAR(d->erg_slot.k_e, f.k_e, 1e-12) << f.e_x;
    }
}

TEST(NachweisSlotBeispiele, Nutzungsklasse1DerPlatte1) {
    // f_c,k = min(21, 21) · 1.4 = 29.4 with panel 1 in service class 1, whatever panel 2's.
    for (int nkl2 : {1, 2, 3}) {
        auto d = Verbinderfuge(STOSSTYP_VOVO90);
        d->platte2.nkl = nkl2;
        d->Tragfaehigkeit_RothoBlaasSLOT();
        EXPECT_NEAR(d->erg_slot.f_c_k, 29.4, TOL) << nkl2;
    }
}

TEST(NachweisSlotBeispiele, NurNegativeSchubkraft) {
    Ec5Teil ohne(false);
    auto d = Verbinderfuge(STOSSTYP_VOVO90);
    Lastfall(*d, 0, 0.0, -20.0);
    ASSERT_EQ(d->calculate(), 0);
    // The connector carries shear either way: u = |F_d| / R_d, not a negative value.
    // R_d = 23129.99 · √(0.6 · 0.5) / 1.3 = 9745.25 N;
    //   g0 s0: 1.35 · (−20) · 300 = −8100 N → u = 0.83117;
    //   g0 s1: 1.00 · (−20) · 300 = −6000 N → u = 0.61568.
    const ERGEBNIS_SLOT& e = d->erg_slot;
    EXPECT_NEAR(e.zeile[0][0].R_d, F_X_RK * std::sqrt(0.3) / 1.3, 1e-7);
    EXPECT_NEAR(e.zeile[0][0].F_d, -8100.0, 1e-9);
    EXPECT_NEAR(e.zeile[0][0].u, 0.8311745042177004, TOL);
    EXPECT_NEAR(e.zeile[0][1].u, 0.6156848179390374, TOL);
    EXPECT_NEAR(e.u_max, 0.8311745042177004, TOL);
    EXPECT_EQ(e.max_group, 0);
    EXPECT_EQ(e.max_slot, 0);
}

TEST(NachweisSlotBeispiele, ZeilenInaktiverKombinationenBleiben) {
    Ec5Teil ohne(false);
    auto d = Verbinderfuge(STOSSTYP_VOVO90);
    Lastfall(*d, 0, 0.0, 10.0);
    Lastfall(*d, 2, 0.0, 20.0);
    ASSERT_EQ(d->calculate(), 0);
    // Group 1 (medium-term) is active now; its row keeps its values once the imposed load
    // is switched off and the group is no longer active.
    ASSERT_EQ(d->kombinationen.gruppe[1].aktiv, 1);
    const ERGEBNIS_SLOT_ZEILE alt = d->erg_slot.zeile[1][0];
    ASSERT_GT(alt.u, 0.0);
    d->lastfaelle[2].aktiv = 0;
    d->berechnet = false;
    ASSERT_EQ(d->calculate(), 0);
    EXPECT_EQ(d->kombinationen.gruppe[1].aktiv, 0);
    EXPECT_EQ(d->erg_slot.zeile[1][0].u, alt.u);
    EXPECT_EQ(d->erg_slot.zeile[1][0].F_d, alt.F_d);
    EXPECT_EQ(d->erg_slot.zeile[1][0].R_d, alt.R_d);
}

}  // namespace
