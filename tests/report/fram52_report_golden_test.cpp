// The report of a fixture joint of every connection type, byte for byte up to the
// results (the data object is filled directly; nothing is calculated).
#include <gtest/gtest.h>

#include "fram52_report_fixture.h"

namespace {

using r3test::Bericht;
using r3test::Position;
using r3test::Stoss;

class BerichtJeStosstyp : public ::testing::TestWithParam<int> {};

TEST_P(BerichtJeStosstyp, MatchesItsGoldenReport) {
    Position position;
    auto d = Stoss(GetParam());
    const std::string bericht = Bericht(*d, position);
    ASSERT_NE(bericht, "<-1>");
    r3test::Expect_Golden(bericht, "stoss_typ" + std::to_string(GetParam()) + ".lqt");
}

INSTANTIATE_TEST_SUITE_P(Fram52Report, BerichtJeStosstyp, ::testing::Range(0, 7));

} // namespace
