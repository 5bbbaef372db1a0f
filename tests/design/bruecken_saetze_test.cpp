// The sets on the built-in record, reached through their application numbers. The
// expected factors come from the record's defaults (road / foot / rail):
//   U = gamma_ult  road, foot 1.35 1.0 1.5 1.0 1.0 1.0 1.5 0 1.35 0 1.5 0
//                  rail       1.35 1.0 1.5 1.0 1.0 1.5 1.45 0 1.5 0 0 0
//   A = gamma_acc  every kind 1 1 0 0 1 0 1 0 1 0 1 0
//   P0 road 0.75 0.4 .. [11] 0.3 [12] 0.8; foot 0.4 ..; rail 0.8 0.8 0 1 1 0.8 0.8 .. [11] 0.6 [12] 0.8
//   P1 road 0.75 0.4 0.75 .. [11] 0.5 [12] 0.6; foot 0.4 .. [11] 0.5 [12] 0.6;
//      rail 0.8 0.8 0.8 0 0.8 0.5 0.8 0.5 0.8 0.7 0.6 0.5 0.6
//   P2 road 0.2 0.2 .. [12] 0.5; foot 0.2 .. [12] 0.5; rail 0 .. [12] 0.5
//   N  road 0.8 0.8 0.8 0 0.8 .. [11] 0.6 [12] 0.8; foot 0.8 0 1.0 0 0.8 .. 0.6 0.8;
//      rail 1 1 1 0 1 0.8 1 1 1 1 1 0.6 0.8
//   T 0.8, T2 0, kS 0.4, kT 0.6, r1..r4 1.05 1.1 0.95 0.9.
#include <gtest/gtest.h>

#include "bruecken_fixture.h"
#include "design/bruecken_saetze.h"

namespace {

using namespace bruecken_test;

// Runs one test per FALL row on top of the shared bridge fixture. The plain TEST_F cases at the
// end use BrueckenTest directly because they take no row.
class BrueckenSaetze : public BrueckenTest, public ::testing::WithParamInterface<FALL> {};

// A row names the application, the load code, the bridge kind and the four expected factors: two ψ
// values, then the upper and the lower γ. The two optional fields after them are the first option
// (variant) and the LM3 option, so a row that needs only the latter still has to write a 0 for the
// variant.
TEST_P(BrueckenSaetze, FactorsOfTheCode) {
    const FALL& f = GetParam();
    // The kind has to be set before the call, since Anwendung takes no kind argument and the same
    // code gives different factors by kind: code 112 in set 331 has ψ0 0.3 on a road bridge and
    // 0.6 on a railway bridge.
    Art(f.kind);
    Expect_Werte(Anwendung(f.application, f.code, f.variant, f.lm3), f.expected);
}

// Set 331 puts 1 in the first ψ, ψ0 in the second and takes γ from U. Code 114 on a road bridge
// gets half the γ, 0.5 · 1.5 = 0.75, while footbridges keep the full 1.5 and railway bridges 1.45.
// For code 112 on a railway bridge γ is 0 because U[10] is 0 there, although ψ0 is still 0.6.
INSTANTIATE_TEST_SUITE_P(Set331, BrueckenSaetze,
                         ::testing::Values(FALL{331, 100, R, {0, 0, 1.5, 1}}, FALL{336, 128, B, {0, 0, 1.5, 1}},
                                           FALL{331, 102, B, {1, 1, 1.35, 1.0}}, FALL{331, 104, R, {1, 1, 1.5, 1.0}},
                                           FALL{331, 126, F, {1, 1, 1.0, 1.0}},
                                           FALL{331, 107, B, {1, 1, 0.6, 0}}, // 0.4 · 1.5
                                           FALL{331, 109, R, NULL4}, FALL{331, 122, B, NULL4},
                                           FALL{331, 110, R, {1, 0.8, 0.81, 0}}, // T, 0.6 · 1.35
                                           FALL{331, 111, B, {1, 0.8, 0.9, 0}},  // 0.6 · 1.5
                                           FALL{331, 112, R, {1, 0.3, 1.5, 0}}, FALL{331, 112, B, {1, 0.6, 0, 0}},
                                           FALL{331, 113, R, {1, 0.4, 1.5, 0}}, FALL{331, 113, F, NULL4},
                                           FALL{331, 117, B, NULL4}, FALL{331, 114, R, {1, 0.4, 0.75, 0}},
                                           FALL{331, 114, F, {1, 0.4, 1.5, 0}}, FALL{331, 114, B, {1, 0.8, 1.45, 0}},
                                           FALL{331, 118, R, {1, 0.75, 1.5, 0}}, FALL{331, 119, B, {0, 0, 1.45, 0}},
                                           FALL{331, 120, R, {0, 0, 1.5, 1.5}}, FALL{331, 120, B, NULL4},
                                           FALL{331, 123, B, {1, 0.8, 1.45, 0}}, FALL{331, 123, R, NULL4},
                                           FALL{331, 125, B, {1, 0, 1.45, 0}}));

INSTANTIATE_TEST_SUITE_P(Set332And333, BrueckenSaetze,
                         ::testing::Values(FALL{332, 99, R, {0, 0, 1.5, 1}}, FALL{333, 99, R, {1, 1, 1.5, 1}},
                                           FALL{337, 101, F, {1, 1, 1, 1}}, FALL{332, 104, R, {1, 1, 0, 0}},
                                           FALL{332, 127, B, {1, 1, 1, 1}},
                                           FALL{332, 107, R, {1, 1, 0, 0}},       // kS · A[5] = 0
                                           FALL{332, 110, R, {0.6, 0.5, 0.6, 0}}, // P1, P2 [12]; kT · 1
                                           FALL{333, 110, R, {0.5, 0.5, 0.6, 0}}, FALL{332, 112, R, {0.5, 0, 1, 0}},
                                           FALL{333, 112, F, {0, 0, 1, 0}}, FALL{332, 113, R, {0.4, 0.2, 1, 0}},
                                           FALL{333, 116, R, {0.2, 0.2, 1, 0}}, FALL{332, 114, R, {0.4, 0.2, 0.5, 0}},
                                           FALL{332, 114, F, {0.4, 0.2, 1, 0}}, FALL{332, 114, B, {0.5, 0, 1, 0}},
                                           FALL{338, 114, F, {0.2, 0.2, 1, 0}}, FALL{332, 118, R, {0.75, 0.2, 1, 0}},
                                           FALL{332, 119, R, {0, 0, 1, 1}}, FALL{333, 119, R, {1, 1, 1, 1}},
                                           FALL{332, 120, R, {1, 1, 1, 1}}, FALL{333, 120, R, {0, 0, 1, 1}},
                                           FALL{332, 121, R, NULL4}, FALL{332, 124, B, {0.8, 0, 1, 0}},
                                           FALL{333, 125, B, {0, 0, 1, 0}}, FALL{332, 124, F, NULL4}));

// 353 pairs ψ1 with ψ2, 355 uses ψ2 twice. Prestress takes r1/r3 = 1.05/0.95 for code 105 and
// r2/r4 = 1.1/0.9 for 106, unless the application asks for unit prestress, as 380 and 362 do. The
// number after the expected factors is the first option; with 2, application 372 drops codes 102,
// 113 and 124 but keeps 104 and the prestress code 106.
INSTANTIATE_TEST_SUITE_P(
    Set353And355, BrueckenSaetze,
    ::testing::Values(
        FALL{353, 100, R, {1, 1, 1, 1}}, FALL{62, 103, B, {1, 1, 1, 1}}, FALL{353, 105, R, {1, 1, 1.05, 0.95}},
        FALL{353, 126, F, {1, 1, 1.05, 0.95}}, FALL{353, 106, B, {1, 1, 1.1, 0.9}},
        FALL{380, 105, R, {1, 1, 1, 1}}, // unit prestress
        FALL{380, 106, B, {1, 1, 1, 1}}, FALL{353, 107, R, {1, 1, 1, 0}}, FALL{353, 108, R, NULL4},
        FALL{353, 110, R, {0.6, 0.5, 1, 0}}, FALL{353, 112, B, {0.5, 0, 1, 0}}, FALL{353, 114, R, {0.4, 0.2, 0.5, 0}},
        FALL{353, 114, F, {0.4, 0.2, 1, 0}}, FALL{353, 115, F, NULL4}, FALL{353, 119, R, {1, 1, 0, 0}},
        FALL{353, 120, R, NULL4}, FALL{353, 123, B, {0.8, 0, 1, 0}},
        // 372: restricted with the first option 2
        FALL{372, 102, R, NULL4, 2}, FALL{372, 104, R, {1, 1, 1, 1}, 2}, FALL{372, 113, R, NULL4, 2},
        FALL{372, 124, B, NULL4, 2}, FALL{372, 113, R, {0.4, 0.2, 1, 0}, 1}, FALL{372, 106, R, {1, 1, 1.1, 0.9}, 2},
        // 355 (ψ2, ψ2), 362 unit, 373 restricted
        FALL{355, 110, R, {0.5, 0.5, 1, 0}}, FALL{355, 112, R, {0, 0, 1, 0}}, FALL{355, 113, R, {0.2, 0.2, 1, 0}},
        FALL{355, 119, R, NULL4}, FALL{355, 105, R, {1, 1, 1.05, 0.95}}, FALL{362, 106, R, {1, 1, 1, 1}},
        FALL{373, 103, R, NULL4, 2}, FALL{373, 103, R, {1, 1, 1, 1}, 3}));

// The first ψ comes from N and the second from P1, so code 125 on a railway bridge reads N[2] = 1
// and P1[2] = 0.8. Application 371 combines the prestress factors of 352 with the restriction:
// option 2 drops code 102 but leaves 105 at 1.05/0.95, and option 4 brings 102 back.
INSTANTIATE_TEST_SUITE_P(Set341, BrueckenSaetze,
                         ::testing::Values(FALL{341, 100, R, {1, 1, 1, 1}}, FALL{341, 105, R, {1, 1, 1, 1}}, // unit
                                           FALL{361, 106, B, {1, 1, 1, 1}}, FALL{64, 126, F, {1, 1, 1, 1}},
                                           FALL{352, 105, R, {1, 1, 1.05, 0.95}}, // the annex's EC2 factors
                                           FALL{352, 106, R, {1, 1, 1.1, 0.9}},
                                           FALL{341, 110, R, {0.8, 0.6, 1, 0}}, // N, P1 [12]
                                           FALL{363, 112, R, {0.6, 0.5, 1, 0}}, FALL{541, 113, R, {0.8, 0.4, 1, 0}},
                                           FALL{341, 114, B, {0.8, 0.5, 1, 0}}, FALL{341, 118, R, {0.8, 0.75, 1, 0}},
                                           FALL{341, 119, R, {1, 1, 0, 0}}, FALL{341, 121, R, NULL4},
                                           FALL{341, 125, B, {1, 0.8, 1, 0}}, FALL{371, 102, R, NULL4, 2},
                                           FALL{371, 105, R, {1, 1, 1.05, 0.95}, 2},
                                           FALL{371, 102, R, {1, 1, 1, 1}, 4}));

// For codes 105 and 106 both γ outputs hold the upper prestress factor, 1.05/1.05 and 1.1/1.1;
// only 126 returns the pair 1.05/0.95. Temperature likewise has ψ1 twice and γ 1/1. In the LM3
// rows the last number is the fourth option; a value other than 1 or 2, here 3, gives 1.0.
INSTANTIATE_TEST_SUITE_P(
    Set342And343, BrueckenSaetze,
    ::testing::Values(
        FALL{342, 100, R, {1, 1, 1, 1}}, FALL{342, 100, F, NULL4}, FALL{342, 101, F, NULL4},
        FALL{342, 107, B, {1, 1, 1, 1}}, FALL{342, 105, R, {1, 1, 1.05, 1.05}}, FALL{342, 106, B, {1, 1, 1.1, 1.1}},
        FALL{342, 126, R, {1, 1, 1.05, 0.95}}, FALL{342, 110, R, {0.6, 0.6, 1, 1}}, FALL{342, 112, B, {0.5, 0, 1, 0}},
        FALL{342, 113, R, {0.4, 0.2, 1, 0}}, FALL{342, 114, R, {0.4, 0.2, 0.5, 0}}, FALL{342, 114, B, NULL4},
        FALL{342, 118, R, {0.75, 0.2, 1, 0}}, FALL{342, 119, R, NULL4}, FALL{342, 123, B, {0.8, 0, 1, 0}},
        // 343: the LM3 factor by the fourth option (1: 1.4, 2: 1.75), 1.0 for 63
        FALL{343, 121, R, {1, 1, 1.75, 0}, 0, 2}, FALL{543, 121, B, {1, 1, 1.4, 0}, 0, 1},
        FALL{343, 121, R, {1, 1, 1, 0}, 0, 3}, FALL{63, 121, R, {1, 1, 1, 0}, 0, 2}, FALL{343, 121, F, NULL4, 0, 2},
        FALL{343, 123, R, {1, 1, 1, 0}}, FALL{343, 110, B, {0.6, 0.6, 1, 1}}, FALL{343, 105, R, {1, 1, 1.05, 1.05}},
        FALL{343, 126, B, {1, 1, 1.05, 0.95}}, FALL{343, 112, R, NULL4}, FALL{343, 100, R, NULL4}));

// 350 has 1 and ψ0, but temperature takes T2 = 0 as its second ψ. In 360 the ψ values still differ
// by kind, as code 115 shows with 0.8/0.4 on road and 1/0.8 on railway bridges. 364 uses ψ2 twice.
INSTANTIATE_TEST_SUITE_P(
    Set350To364, BrueckenSaetze,
    ::testing::Values(FALL{350, 100, R, {1, 1, 1, 1}}, FALL{351, 105, R, {1, 1, 1.05, 0.95}},
                      FALL{350, 106, F, {1, 1, 1.1, 0.9}}, FALL{350, 109, R, {1, 1, 0, 0}},
                      FALL{350, 110, R, {1, 0, 1, 0}}, // T2
                      FALL{350, 112, R, {1, 0.3, 1, 0}}, FALL{350, 114, B, {1, 0.8, 1, 0}}, FALL{350, 120, R, NULL4},
                      // 360: no distinction of bridge kinds
                      FALL{360, 100, R, NULL4}, FALL{360, 101, B, {1, 1, 1, 1}}, FALL{360, 102, R, NULL4},
                      FALL{360, 110, R, {0.8, 0.6, 0, 0}}, FALL{360, 112, R, {0.6, 0.5, 1, 0}},
                      FALL{360, 115, R, {0.8, 0.4, 0, 0}}, FALL{360, 115, B, {1, 0.8, 0, 0}},
                      FALL{360, 118, B, {1, 0.8, 0, 0}}, FALL{360, 119, F, {1, 1, 0, 0}}, FALL{360, 123, B, NULL4},
                      // 364
                      FALL{364, 100, R, {1, 1, 1, 1}}, FALL{364, 101, R, NULL4}, FALL{364, 105, R, {1, 1, 1, 1}},
                      FALL{364, 106, R, {1, 1, 0, 0}}, FALL{364, 110, R, {0.5, 0.5, 1, 0}},
                      FALL{364, 114, R, {0.2, 0.2, 0.5, 0}}, FALL{364, 125, B, {0, 0, 1, 0}}));

// 341 (unit prestress) against 352 (the EC2 factors) with an annex whose r_sup for
// pre-tensioning is 1.1.
TEST_F(BrueckenTest, PrestressOfTheAnnexIn352) {
    // Only the upper pre-tensioning factor is changed, so the lower one must stay at 0.95 in the
    // next check.
    NAD_Get_EC2()->r_sup_pre = 1.1;
    Expect_Werte(Anwendung(352, 105), {1, 1, 1.1, 0.95});
    // Unit prestress does not read the annex, so 1.1 must not show here.
    Expect_Werte(Anwendung(341, 105), {1, 1, 1.0, 1.0});
    // 353 keeps the record's factors.
    Expect_Werte(Anwendung(353, 105), {1, 1, 1.05, 0.95});
}

// The sets called directly write all four outputs; null outputs are skipped.
TEST_F(BrueckenTest, SetsCalledDirectly) {
    // The direct calls bypass the application number, so the factors are prepared explicitly
    // first.
    Prepare_Bruecken_Faktoren();
    // No expected factor below is -1, so an output that a set fails to write shows up.
    double w[4] = {-1, -1, -1, -1};
    // The first flag selects unit prestress: code 105 gives 1/1 instead of 1.05/0.95.
    Faktoren_353(105, true, false, &w[0], &w[1], &w[2], &w[3]);
    Expect_Werte({w[0], w[1], w[2], w[3]}, {1, 1, 1, 1});
    Faktoren_331(114, &w[0], nullptr, &w[2], nullptr);
    // Code 114 would write 0.4 and 0 to the second and fourth outputs. Both still hold the 1 of
    // the previous call, which proves that the null pointers were skipped. The 0.75 is the halved
    // road value, so the test relies on the fixture starting with a road bridge.
    Expect_Werte({w[0], w[1], w[2], w[3]}, {1, 1, 0.75, 1});
}

} // namespace
