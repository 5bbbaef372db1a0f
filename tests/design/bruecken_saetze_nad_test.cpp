// The sets on the current annex, reached through their application numbers, with the
// EC0 and EC2 defaults:
//   bridge_gamma, situation 0 (sup/inf): row 0 1.35/1.0, 1 1/1, 4 1.2/0, 6 1.5/0, 7 1.5/0,
//     8 1.45/0, 10 1.5/0, 12 1.5/0, 13 0/0, 14 0/0; situations 1-3: rows 0-3 1/1, rows
//     4-12 1/0, rows 13 and 14 0/0
//   road_psi (ψ0 ψ1 ψ2): 0 0.75 0.75 0; 1 0.4 0.4 0; 2 0.4 0.4 0; 8 0.6 0.2 0; 11 0.6 0.6 0.5
//   foot_psi: 0 0.4 0.4 0; 3 0.3 0.2 0; 4 0.6 0.6 0.5
//   rail_psi: 0 0.8 -0.1 0; 1 0.8 -0.1 0; 2 0 1 0; 6 0.8 0.5 0; 26 0.75 0.5 0; 28 0.6 0.6 0.5
//   rail_tracks_psi 0.8 0.7 0.6; EC2 c1..c4 = 1.05 1.10 0.95 0.90; kS 0.4, kT 0.6.
#include <gtest/gtest.h>

#include "bruecken_fixture.h"
#include "design/bruecken_saetze.h"

namespace {

using namespace bruecken_test;

class BrueckenSaetzeNad : public BrueckenTest, public ::testing::WithParamInterface<FALL> {};

TEST_P(BrueckenSaetzeNad, FactorsOfTheCode) {
    const FALL& f = GetParam();
    Art(f.kind);
    Expect_Werte(Anwendung(f.application, f.code, f.variant, f.lm3), f.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Set531To533, BrueckenSaetzeNad,
    ::testing::Values(
        FALL{531, 100, R, {0, 0, 1.5, 1}}, FALL{531, 101, R, {1, 1, 1.35, 1.0}}, FALL{536, 104, B, {1, 1, 1.5, 0}},
        FALL{531, 127, F, {1, 1, 1, 1}}, FALL{531, 107, R, {1, 1, 0.48, 0}}, // 0.4 · 1.2
        FALL{531, 109, R, NULL4}, FALL{531, 110, R, {1, 0.6, 0.9, 0}},       // ψ0 of road row 11, 0.6 · 1.5
        FALL{531, 111, F, {1, 0.6, 0.9, 0}}, FALL{531, 110, B, {1, 0.6, 0.9, 0}}, FALL{531, 112, R, {1, 0.6, 1.5, 0}},
        FALL{531, 112, F, {1, 0.3, 1.5, 0}}, FALL{531, 112, B, {1, 0.75, 1.5, 0}}, FALL{531, 113, R, {1, 0.4, 1.5, 0}},
        FALL{531, 116, B, NULL4}, FALL{531, 114, R, {1, 0.4, 1.5, 0}}, FALL{531, 114, F, {1, 0.4, 1.5, 0}},
        FALL{531, 114, B, {1, 0.8, 1.5, 0}}, FALL{531, 118, R, {1, 0.75, 1.5, 0}}, FALL{531, 119, R, NULL4},
        FALL{531, 120, R, NULL4}, FALL{531, 123, B, {1, 0.8, 1.45, 0}}, FALL{531, 125, B, {1, 0, 1.45, 0}},
        FALL{531, 124, R, NULL4},
        // 532: accidental situation, ψ1 and ψ2
        FALL{532, 100, R, {0, 0, 1.5, 1}}, FALL{532, 101, R, {1, 1, 1, 1}}, FALL{537, 107, R, {1, 1, 0.4, 0}},
        FALL{532, 110, R, {0.6, 0.5, 0.6, 0}}, FALL{532, 114, B, {0.5, 0, 1, 0}}, FALL{532, 119, R, {1, 1, 0, 0}},
        FALL{532, 120, R, {1, 1, 0, 0}}, FALL{532, 123, B, {-0.1, 0, 1, 0}},
        // 533: seismic situation, ψ2 twice
        FALL{533, 110, R, {0.5, 0.5, 0.6, 0}}, FALL{538, 110, B, {0.5, 0.5, 0.6, 0}}, FALL{533, 113, R, {0, 0, 1, 0}},
        FALL{533, 119, R, {1, 1, 0, 0}}, FALL{533, 120, R, NULL4}));

INSTANTIATE_TEST_SUITE_P(
    Set550And551, BrueckenSaetzeNad,
    ::testing::Values(FALL{550, 100, R, {1, 1, 1, 1}}, FALL{550, 101, R, {1, 1, 1, 1}}, FALL{550, 104, R, {1, 1, 1, 0}},
                      FALL{550, 105, R, {1, 1, 1.05, 0.95}}, FALL{94, 126, F, {1, 1, 1.05, 0.95}},
                      FALL{550, 106, B, {1, 1, 1.1, 0.9}}, FALL{561, 105, R, {1, 1, 1, 1}}, // unit prestress
                      FALL{550, 107, R, {1, 1, 1, 0}}, FALL{550, 108, R, NULL4}, FALL{550, 119, R, NULL4},
                      FALL{550, 110, R, {1, 0.6, 1, 0}}, FALL{550, 112, F, {1, 0.3, 1, 0}},
                      FALL{550, 114, B, {1, 0.8, 1, 0}}, FALL{550, 127, R, {1, 1, 1, 1}},
                      FALL{551, 110, R, {0.6, 0.5, 1, 0}}, FALL{92, 112, B, {0.5, 0, 1, 0}},
                      FALL{551, 105, R, {1, 1, 1.05, 0.95}},
                      // With no load case of alternative railway types: three or more tracks.
                      FALL{551, 123, B, {0.6, 0, 1, 0}}, FALL{551, 124, B, {0.6, 0, 1, 0}}, FALL{551, 123, R, NULL4},
                      // 572 on railway bridges: 1, 2 not restricted, 3 restricted, 4 550, 5 562/2
                      FALL{572, 101, B, {1, 1, 1, 1}, 1}, FALL{572, 101, B, NULL4, 3}, FALL{572, 113, B, NULL4, 3},
                      FALL{572, 104, B, {1, 1, 1, 0}, 3}, FALL{572, 110, B, {1, 0.6, 1, 0}, 4},
                      FALL{572, 124, B, {0.2, 0.2, 1, 0}, 5}, FALL{572, 115, B, {0.3, 0.3, 0, 0}, 5}));

INSTANTIATE_TEST_SUITE_P(
    Set562And564, BrueckenSaetzeNad,
    ::testing::Values(
        // 562: unit prestress, variant 0, ψ2 twice
        FALL{562, 100, R, {1, 1, 1, 1}}, FALL{562, 105, R, {1, 1, 1, 1}}, FALL{562, 106, B, {1, 1, 1, 1}},
        FALL{562, 110, R, {0.5, 0.5, 1, 0}}, FALL{562, 110, F, {0.5, 0.5, 1, 0}}, FALL{562, 113, B, {0, 0, 1, 0}},
        FALL{562, 114, F, {0, 0, 1, 0}}, FALL{562, 116, F, NULL4}, FALL{562, 119, R, NULL4},
        // 571: 1 variant 2, 2 variant 1, 3 550, 4 railway 562/2 else 550 (EC2 prestress)
        FALL{571, 113, R, {0.3, 0.3, 1, 0}, 1}, FALL{571, 105, R, {1, 1, 1.05, 0.95}, 1}, FALL{571, 107, R, NULL4, 1},
        FALL{571, 107, B, {1, 1, 1, 0}, 1}, FALL{571, 110, F, NULL4, 1}, FALL{571, 114, F, {0.3, 0.3, 1, 0}, 1},
        FALL{571, 114, B, {0.3, 0.3, 1, 0}, 1}, FALL{571, 117, R, {0.3, 0.3, 1, 0}, 1},
        FALL{571, 117, F, {0.3, 0.3, 0, 0}, 1}, FALL{571, 124, R, {0.2, 0.2, 0, 0}, 1},
        FALL{571, 124, B, {0.2, 0.2, 1, 0}, 1}, FALL{571, 101, R, NULL4, 2}, FALL{571, 123, B, NULL4, 2},
        FALL{571, 104, R, {1, 1, 1, 0}, 2}, FALL{571, 110, R, {1, 0.6, 1, 0}, 3},
        FALL{571, 110, B, {0.5, 0.5, 1, 0}, 4}, FALL{571, 110, R, {1, 0.6, 1, 0}, 4},
        // 572 on road bridges and footbridges: 1 variant 0, 2 and 5 variant 3, 3 variant 1, 4 550
        FALL{572, 105, R, {1, 1, 1.05, 0.95}, 1}, FALL{572, 113, R, {0.5, 0.5, 1, 0}, 2},
        FALL{572, 115, F, {0.5, 0.5, 0, 0}, 5}, FALL{572, 114, R, {0.5, 0.5, 1, 0}, 5}, FALL{572, 102, F, NULL4, 3},
        FALL{572, 112, F, {1, 0.3, 1, 0}, 4},
        // 564
        FALL{564, 100, R, {1, 1, 1, 1}}, FALL{564, 101, R, NULL4}, FALL{564, 102, R, {1, 1, 1, 1}},
        FALL{564, 105, R, {1, 1, 1, 1}}, FALL{564, 106, R, {1, 1, 0, 0}}, FALL{564, 126, B, {1, 1, 1, 1}},
        FALL{564, 127, R, {1, 1, 1, 1}}, FALL{564, 110, B, {0.5, 0.5, 1, 0}}, FALL{564, 121, R, NULL4}));

INSTANTIATE_TEST_SUITE_P(
    Set542And93, BrueckenSaetzeNad,
    ::testing::Values(
        // 542 without national rules: f 0.3, h 0.7
        FALL{542, 100, R, {1, 1, 1, 1}}, FALL{542, 105, R, {1, 1, 1.05, 1.05}}, FALL{542, 106, R, {1, 1, 1.1, 1.1}},
        FALL{542, 126, R, {1, 1, 1.05, 0.95}}, FALL{542, 110, B, {0.6, 0.6, 1, 1}}, FALL{542, 112, R, {0.2, 0, 1, 0}},
        FALL{542, 113, R, {0.4, 0, 0.3, 0}}, FALL{542, 114, R, {0.4, 0, 0.15, 0}}, FALL{542, 114, F, {0.4, 0, 0.3, 0}},
        FALL{542, 114, B, {0.5, 0, 0.3, 0}}, FALL{542, 118, R, {0.75, 0, 0.7, 0}}, FALL{542, 123, B, {-0.1, 0, 1, 0}},
        FALL{542, 119, R, NULL4},
        // 93: built-in prestress, footbridges take no part
        FALL{93, 100, R, NULL4}, FALL{93, 101, B, {1, 1, 1, 1}}, FALL{93, 101, F, NULL4},
        FALL{93, 105, R, {1, 1, 1.05, 1.05}}, FALL{93, 126, B, {1, 1, 1.05, 0.95}}, FALL{93, 110, R, {0.6, 0.6, 1, 1}},
        FALL{93, 111, B, {0.6, 0.6, 1, 1}}, FALL{93, 121, R, {1, 1, 1, 0}}, FALL{93, 123, B, {1, 1, 1, 0}},
        FALL{93, 124, B, NULL4}, FALL{93, 112, R, NULL4}));

using BrueckenNad = BrueckenTest;

// The track factor of 551 follows the load cases of alternative railway load types.
TEST_F(BrueckenNad, TracksOf551) {
    Art(B);
    Lastfaelle(122, 1);
    Expect_Werte(Anwendung(551, 123), {0.8, 0, 1, 0});
    Lastfaelle(122, 1);
    Expect_Werte(Anwendung(551, 125), {0.7, 0, 1, 0});
    Lastfaelle(122, 3);
    Expect_Werte(Anwendung(551, 124), {0.6, 0, 1, 0});
}

// With national rules in the EC2 part 542 takes the full traffic factors.
TEST_F(BrueckenNad, NationalRulesOf542) {
    NAD_Get_EC2()->national = 1;
    Expect_Werte(Anwendung(542, 114), {0.4, 0, 0.5, 0});
    Expect_Werte(Anwendung(542, 118), {0.75, 0, 1, 0});
    Expect_Werte(Anwendung(542, 113), {0.4, 0, 1, 0});
}

// A change of the annex shows at the next call, without any other step.
TEST_F(BrueckenNad, AnnexChangeAtTheNextCall) {
    Expect_Werte(Anwendung(531, 101), {1, 1, 1.35, 1.0});
    NAD_EC0_PARAMS* e = NAD_Get_EC0();
    e->bridge_gamma[NAD_EC0_PERSISTENT][0][NAD_EC0_SUP] = 1.5;
    e->road_psi[11][0] = 0.7;
    e->rail_tracks_psi[2] = 0.55;
    NAD_Get_EC2()->r_inf_post = 0.85;
    Expect_Werte(Anwendung(531, 101), {1, 1, 1.5, 1.0});
    Expect_Werte(Anwendung(531, 110), {1, 0.7, 0.9, 0});
    Expect_Werte(Anwendung(550, 106), {1, 1, 1.1, 0.85});
    Art(B);
    Expect_Werte(Anwendung(551, 123), {0.55, 0, 1, 0});
}

// Every value of the annex's tables different: the rows and columns each set reads.
TEST_F(BrueckenNad, RowsOfTheAnnexTables) {
    NAD_EC0_PARAMS* e = NAD_Get_EC0();
    // ψ of row i, column j: 0.01 · i + 0.001 · (j + 1); γ of situation s, row a: 1 + 0.1 · s
    // + 0.01 · a (sup) and half that (inf).
    for (int i = 0; i < NAD_EC0_ROAD_ROWS; ++i)
        for (int j = 0; j < 3; ++j) e->road_psi[i][j] = 0.01 * i + 0.001 * (j + 1);
    for (int i = 0; i < NAD_EC0_FOOT_ROWS; ++i)
        for (int j = 0; j < 3; ++j) e->foot_psi[i][j] = 0.2 + 0.01 * i + 0.001 * (j + 1);
    for (int i = 0; i < NAD_EC0_RAIL_ROWS; ++i)
        for (int j = 0; j < 3; ++j) e->rail_psi[i][j] = 0.4 + 0.01 * i + 0.001 * (j + 1);
    for (int s = 0; s < 4; ++s)
        for (int a = 0; a < NAD_EC0_BRIDGE_ROWS; ++a) {
            e->bridge_gamma[s][a][NAD_EC0_SUP] = 1 + 0.1 * s + 0.01 * a;
            e->bridge_gamma[s][a][NAD_EC0_INF] = (1 + 0.1 * s + 0.01 * a) / 2;
        }
    // 532, footway load on a footbridge: ψ1, ψ2 of foot row 0, γ of situation 1 row 7.
    Art(F);
    Expect_Werte(Anwendung(532, 114), {0.202, 0.203, 1.17, 0.585});
    // 533, temperature on a railway bridge: ψ2 of rail row 28 twice, kT · γ of situation 2
    // row 12.
    Art(B);
    Expect_Werte(Anwendung(533, 110), {0.683, 0.683, 0.6 * 1.32, 0.6 * 0.66});
    // 531, wind on a railway bridge: ψ0 of rail row 26, γ of situation 0 row 10.
    Expect_Werte(Anwendung(531, 112), {1, 0.661, 1.1, 0.55});
    // 550, footway load on a railway bridge: ψ0 of rail row 6, γ of situation 3 row 10.
    Expect_Werte(Anwendung(550, 114), {1, 0.461, 1.4, 0.7});
    // 551, SW/2 on a railway bridge: ψ2 of rail row 2, γ of situation 3 row 8.
    Expect_Werte(Anwendung(551, 125), {e->rail_tracks_psi[2], 0.423, 1.38, 0.69});
    // 562 variant 3 on a railway bridge (no application selects it there), code 113: ψ2 of
    // road row 1, γ of row 6; code 114: ψ2 of rail row 6, γ of row 10.
    Prepare_Bruecken_Faktoren();
    double w[4];
    Faktoren_562(113, false, 3, &w[0], &w[1], &w[2], &w[3]);
    Expect_Werte({w[0], w[1], w[2], w[3]}, {0.013, 0.013, 1.36, 0.68});
    Faktoren_562(114, false, 3, &w[0], &w[1], &w[2], &w[3]);
    Expect_Werte({w[0], w[1], w[2], w[3]}, {0.463, 0.463, 1.4, 0.7});
    // 564, main lane on a road bridge: ψ2 of road row 0, γ of situation 3 row 6.
    Art(R);
    Expect_Werte(Anwendung(564, 118), {0.003, 0.003, 1.36, 0.68});
    // 542, wind on a road bridge: ψ1, ψ2 of road row 8; 93 temperature: ψ1 of road row 11.
    Expect_Werte(Anwendung(542, 112), {0.082, 0.083, 1, 0});
    Expect_Werte(Anwendung(93, 110), {0.112, 0.112, 1, 1});
    // 562 (unit prestress) permanent load: γ of situation 3 row 0.
    Expect_Werte(Anwendung(562, 102), {1, 1, 1.3, 0.65});
}

} // namespace
