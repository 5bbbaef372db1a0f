// The joints the calculation benchmark times: each one must be calculated and pass, or
// the benchmark would time a refusal instead of the calculation.
#include <gtest/gtest.h>

#include "bench_fugen.h"

TEST(BenchFugen, EveryJointCalculatesAndPasses) {
    const std::vector<BENCH_FUGE> fugen = Bench_Fugen();
    ASSERT_EQ(fugen.size(), 9u);
    for (const BENCH_FUGE& f : fugen) {
        SCOPED_TRACE(f.name);
        FRAM52_DATA& d = *f.daten;
        d.berechnet = false;
        EXPECT_EQ(d.calculate(), 0);
        EXPECT_FALSE(d.ergebnisse.isEmpty());
        EXPECT_GT(d.Anzahl_Kombinationen(), 0);
        EXPECT_GT(d.max_ausnutzung, 0.0);
        EXPECT_LT(d.max_ausnutzung, 1.0);
    }
}
