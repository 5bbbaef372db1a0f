// Worked examples of the yield moments and the tensile capacities of screws.
#include "fliessmoment.h"

#include <gtest/gtest.h>

#include "ec5_zustand.h"

namespace {

// The tensile capacity depends on the annex only below the larger sizes: at 5.6 it rises from 3800
// to 9900 once an EC5 part is in place, while at 12.0 both states give 38000.
TEST(FliessmomentBeispiele, ZugtragfaehigkeitSchraube) {
    {
        AnhangZustand anhang(Anhang::Ohne);
        EXPECT_EQ(Zugtragfaehigkeit_Schraube(12.0), 38000.0);
        EXPECT_EQ(Zugtragfaehigkeit_Schraube(5.6), 3800.0);
    }
    {
        AnhangZustand anhang(Anhang::Mit);
        EXPECT_EQ(Zugtragfaehigkeit_Schraube(12.0), 38000.0);
        EXPECT_EQ(Zugtragfaehigkeit_Schraube(5.6), 9900.0);
    }
}

// The diameters run from the small sizes up to 20, so the zero is shown not to be limited to one
// row of a table.
TEST(FliessmomentBeispiele, SpaxRostfreiOhneAnhang) {
    AnhangZustand anhang(Anhang::Ohne);
    for (double d : {2.5, 4.0, 6.0, 8.0, 10.0, 12.0, 20.0}) EXPECT_EQ(Fliessmoment_Spax_Rostfrei(d), 0.0) << d;
}

TEST(FliessmomentBeispiele, GewindeErsatzdurchmesser) {
    EXPECT_NEAR(Gewinde_Ersatzdurchmesser(5.99), 0.85 * 5.99, 1e-12);  // 5.0915
    EXPECT_NEAR(Gewinde_Ersatzdurchmesser(5.99), 5.0915, 1e-12);
    // Here the table takes over from the factor: 0.85 · 6 would give 5.10, not 5.39.
    EXPECT_EQ(Gewinde_Ersatzdurchmesser(6.0), 5.39);
    EXPECT_NEAR(Gewinde_Ersatzdurchmesser(33.0), 28.05, 1e-12);
}

TEST(FliessmomentBeispiele, AssyStufenVonUntenEinschliesslich) {
    for (Anhang a : {Anhang::Ohne, Anhang::Mit}) {
        AnhangZustand anhang(a);
        EXPECT_EQ(Fliessmoment_Assy(3.89), 1700.0);
        EXPECT_EQ(Fliessmoment_Assy(3.9), 3300.0);
    }
}

}  // namespace
