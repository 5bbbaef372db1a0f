// The results chapter and the summary of a fixture joint of every connection type, byte
// for byte, with the governing combination only and with every combination (the result
// blocks are filled by hand; nothing is calculated).
#include <gtest/gtest.h>

#include "fram52_results_fixture.h"

namespace {

using r4test::Variante;

struct Goldfall {
    int typ;
    Variante variante;
    const char* name;
};

void PrintTo(const Goldfall& f, std::ostream* os) { *os << f.name; }

class ErgebnisseJeStosstyp : public ::testing::TestWithParam<Goldfall> {};

TEST_P(ErgebnisseJeStosstyp, MatchGoldenWithTheGoverningAndWithEveryCombination) {
    auto d = r4test::Ergebnis_Stoss(GetParam().typ, GetParam().variante);
    d->druck.flags &= ~DRUCK_ALLE_KOMBIS;
    r4test::Expect_Golden(r4test::Ergebnisse(*d), std::string(GetParam().name) + "_massgebend.lqt");
    d->druck.flags |= DRUCK_ALLE_KOMBIS;
    r4test::Expect_Golden(r4test::Ergebnisse(*d), std::string(GetParam().name) + "_alle.lqt");
}

INSTANTIATE_TEST_SUITE_P(Fram52Results, ErgebnisseJeStosstyp,
                         ::testing::Values(Goldfall{0, Variante::keine, "typ0"},
                                           Goldfall{0, Variante::stahlblech, "typ0_stahlblech"},
                                           Goldfall{1, Variante::keine, "typ1"},
                                           Goldfall{2, Variante::keine, "typ2"},
                                           Goldfall{2, Variante::aluminiumblech, "typ2_aluminiumblech"},
                                           Goldfall{3, Variante::keine, "typ3"}, Goldfall{4, Variante::keine, "typ4"},
                                           Goldfall{5, Variante::keine, "typ5"}, Goldfall{6, Variante::keine, "typ6"},
                                           Goldfall{6, Variante::moment, "typ6_moment"}),
                         [](const ::testing::TestParamInfo<Goldfall>& i) { return std::string(i.param.name); });

} // namespace
