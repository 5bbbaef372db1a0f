// The seismic combination (EN 1990 6.12b, G + A_Ed + Σ ψ2 Q): a variable action that
// relieves the joint is left out, so every subset of the variable actions forms a
// combination of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/kombi_tabelle.h"
#include "design/kombinationen.h"
#include "fuge_fixture.h"

namespace {

struct SeismikFall {
    double n_nutzlast, n_schnee;
    std::vector<Kombi> soll;  // the seismic group in filing order
};

// LF1 permanent n = 10, LF6 earthquake n = 1; seismic ψ2: imposed 0.3, snow 0.5.
class ErdbebenTeilmengen : public ::testing::TestWithParam<SeismikFall> {};

TEST_P(ErdbebenTeilmengen, JedeTeilmengeDerVeraenderlichenEinwirkungen) {
    const SeismikFall& f = GetParam();
    auto d = Neue_Fuge();
    Lastfall(*d, 0, 10.0);
    Lastfall(*d, 2, f.n_nutzlast);
    Lastfall(*d, 3, f.n_schnee);
    Lastfall(*d, 5, 1.0);
    Clear_Kombi_Tabelle(d->kombinationen);
    Generate_Kombinationen_Erdbeben(*d);
    const std::vector<Gruppe> ist = Tabelle(d->kombinationen);
    ASSERT_EQ(ist.size(), 1u);
    ASSERT_EQ(ist[0].kombis.size(), f.soll.size());
    for (size_t i = 0; i < f.soll.size(); ++i) {
        EXPECT_EQ(ist[0].kombis[i].text, f.soll[i].text) << i;
        EXPECT_NEAR(ist[0].kombis[i].n_yy_d, f.soll[i].n_yy_d, 1e-12) << f.soll[i].text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ErdbebenTeilmengen,
    ::testing::Values(
        // Imposed loads relieve (−4), snow adds (2): G + E = 11, all 11 − 1.2 + 1.0 = 10.8,
        // imposed alone 9.8, snow alone 12.0 — the largest, which the combination with
        // every variable action at once missed.
        SeismikFall{-4.0, 2.0,
                    {{"LF1 + 1.00*LF6 / Erdbeben", 11.0},
                     {"LF1 + 1.00*LF6 + 0.30*LF3 + 0.50*LF4 / Erdbeben", 10.8},
                     {"LF1 + 1.00*LF6 + 0.30*LF3 / Erdbeben", 9.8},
                     {"LF1 + 1.00*LF6 + 0.50*LF4 / Erdbeben", 12.0}}},
        // Both add: the combination with both stays the largest, 11 + 1.2 + 1.0 = 13.2.
        SeismikFall{4.0, 2.0,
                    {{"LF1 + 1.00*LF6 / Erdbeben", 11.0},
                     {"LF1 + 1.00*LF6 + 0.30*LF3 + 0.50*LF4 / Erdbeben", 13.2},
                     {"LF1 + 1.00*LF6 + 0.30*LF3 / Erdbeben", 12.2},
                     {"LF1 + 1.00*LF6 + 0.50*LF4 / Erdbeben", 12.0}}}));

} // namespace
