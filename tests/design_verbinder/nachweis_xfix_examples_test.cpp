// Worked examples of the X-fix C connectors through the calculation: force across the
// joint only, equal ratios along and across between 0.5 and 1, and the capacity routine
// called with another connection type.
#include <cmath>

#include "design/berechnung.h"
#include "verbinder_fuge.h"

namespace {

constexpr double TOL_NachweisXfixExamples = 1e-9;

// C 45 without an EC5 part, e_x = 100 mm; the permanent group's design capacity
// R_d = 14000 · √(0.6 · 0.5) / 1.3 = 5898.55 N in both directions (panel 1 in service
// class 1, panel 2 in class 3).
std::unique_ptr<FRAM52_DATA> C45(double n_yy, double n_xy) {
    auto d = Verbinderfuge(STOSSTYP_XFIX_C45);
    d->stoss.a1 = 100.0;
    Lastfall(*d, 0, n_yy, n_xy);
    return d;
}

TEST(NachweisXfixBeispiele, NurQuerZurFuge) {
    Ec5Teil ohne(false);
    struct Fall {
        double n_yy;
        int s;
        double u_y, u;
    };
    // u_x = 0, u = max(u_y², u_y):
    //   n_yy 10: 1350 / 5898.55 = 0.22887 → u_y;  1000 / 5898.55 = 0.16953 → u_y;
    //   n_yy 50: 6750 / 5898.55 = 1.14435 → u_y² = 1.30953.
    const Fall faelle[] = {
        {10.0, 0, 0.22886978295751584, 0.22886978295751584},
        {10.0, 1, 0.16953317256112285, 0.16953317256112285},
        {50.0, 0, 1.1443489147875792, 1.1443489147875792 * 1.1443489147875792},
    };
    for (const Fall& f : faelle) {
        auto d = C45(f.n_yy, 0.0);
        ASSERT_EQ(d->calculate(), 0);
        const ERGEBNIS_XFIX_ZEILE& r = d->erg_xfix.zeile[0][f.s];
        EXPECT_EQ(r.u_x, 0.0);
        EXPECT_NEAR(r.u_y, f.u_y, TOL_NachweisXfixExamples) << f.n_yy;
        EXPECT_NEAR(r.u_kom, f.u_y * f.u_y, TOL_NachweisXfixExamples) << f.n_yy;
        EXPECT_NEAR(r.u, f.u, TOL_NachweisXfixExamples) << f.n_yy;
    }
}

TEST(NachweisXfixBeispiele, InteraktionEntscheidet) {
    Ec5Teil ohne(false);
    // n_yy = n_xy = 30: u_x = u_y between 0.5 and 1, the interaction 2 u² decides:
    //   g0 s0: 4050 / 5898.55 = 0.68661, u_kom = 0.94286;
    //   g0 s1: 3000 / 5898.55 = 0.50860, u_kom = 0.51735.
    auto d = C45(30.0, 30.0);
    ASSERT_EQ(d->calculate(), 0);
    struct Fall {
        int s;
        double u_x, u;
    };
    for (const Fall& f : {Fall{0, 0.6866093488725475, 0.9428647959183674}, Fall{1, 0.5085995176833685, 0.5173469387755102}}) {
        const ERGEBNIS_XFIX_ZEILE& r = d->erg_xfix.zeile[0][f.s];
        EXPECT_NEAR(r.u_x, f.u_x, TOL_NachweisXfixExamples);
        EXPECT_NEAR(r.u_y, f.u_x, TOL_NachweisXfixExamples);
        EXPECT_NEAR(r.u_kom, f.u, TOL_NachweisXfixExamples);
        EXPECT_NEAR(r.u, f.u, TOL_NachweisXfixExamples);
    }
    EXPECT_NEAR(d->erg_xfix.u_max, 0.9428647959183674, TOL_NachweisXfixExamples);
}

TEST(NachweisXfixBeispiele, AndererStosstypAendertNurTypUndMaximum) {
    auto d = Verbinderfuge(STOSSTYP_XFIX_C90);
    d->Tragfaehigkeit_X_FIX_C(STOSSTYP_XFIX_C90);
    d->erg_xfix.u_max = 0.5;
    d->erg_xfix.max_group = 2;
    d->erg_xfix.max_slot = 7;
    const ERGEBNIS_XFIX vorher = d->erg_xfix;
    EXPECT_EQ(d->Tragfaehigkeit_X_FIX_C(STOSSTYP_VOVO90), 0);
    const ERGEBNIS_XFIX& e = d->erg_xfix;
    EXPECT_EQ(e.typ, STOSSTYP_VOVO90);
    EXPECT_EQ(e.u_max, 0.0);
    EXPECT_EQ(e.F_x_Rk, vorher.F_x_Rk);
    EXPECT_EQ(e.F_y_Rk, vorher.F_y_Rk);
    EXPECT_EQ(e.e_1, vorher.e_1);
    EXPECT_EQ(e.e_2, vorher.e_2);
    EXPECT_EQ(e.t_rest, vorher.t_rest);
    EXPECT_EQ(e.max_group, 2);
    EXPECT_EQ(e.max_slot, 7);
}

}  // namespace
