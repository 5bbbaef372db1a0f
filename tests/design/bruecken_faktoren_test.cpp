// The built-in record, the selection by application number with its constant sets, and
// the state that the selection keeps between calls.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "bruecken_fixture.h"
#include "design/bruecken_faktoren.h"
#include "platform/rmx_env.h"
#include "test_support.h"

namespace {

using namespace bruecken_test;

// A double of the packed record, read by value (a reference to it would be misaligned).
double Wert(double v) { return v; }

class BrueckenFaktoren : public BrueckenTest {};

// The record is 533 words of 4 bytes without padding; the fields lie where the word
// count of the fields before them puts them.
TEST_F(BrueckenFaktoren, RecordLayout) {
    EXPECT_EQ(sizeof(BRUECKEN_FAKTOREN), 2132u);
    EXPECT_EQ(offsetof(BRUECKEN_FAKTOREN, kopfwerte), 4u);
    EXPECT_EQ(offsetof(BRUECKEN_FAKTOREN, gamma), 4u + 19 * 8);       // 156
    EXPECT_EQ(offsetof(BRUECKEN_FAKTOREN, psi), 156u + 72 * 8);       // 732
    EXPECT_EQ(offsetof(BRUECKEN_FAKTOREN, psi_temp), 732u + 156 * 8); // 1980
    EXPECT_EQ(offsetof(BRUECKEN_FAKTOREN, reserve_1), 1980u + 6 * 8); // 2028
    EXPECT_EQ(offsetof(BRUECKEN_FAKTOREN, psi_tracks), 2032u);
    EXPECT_EQ(offsetof(BRUECKEN_FAKTOREN, reserve_2), 2032u + 7 * 8); // 2088
    EXPECT_EQ(offsetof(BRUECKEN_FAKTOREN, k_settlement), 2092u);
    EXPECT_EQ(offsetof(BRUECKEN_FAKTOREN, reserve_6), 2092u + 3 * 8 + 2 * 4); // 2124
}

TEST_F(BrueckenFaktoren, Defaults) {
    const BRUECKEN_FAKTOREN d = Bruecken_Faktoren_Standard();
    EXPECT_EQ(d.bridge_kind, BRUECKE_STRASSE);
    EXPECT_EQ(Wert(d.kopfwerte[10]), 0.0);
    EXPECT_EQ(Wert(d.kopfwerte[11]), 1.5);
    EXPECT_EQ(Wert(d.kopfwerte[18]), 1.15);
    EXPECT_EQ(Wert(d.gamma[B].gamma_ult[6]), 1.45);
    EXPECT_EQ(Wert(d.gamma[F].gamma_acc[10]), 1.0);
    EXPECT_EQ(Wert(d.psi[R].psi0[11]), 0.3);
    EXPECT_EQ(Wert(d.psi[F].psi1_nf[2]), 1.0);
    EXPECT_EQ(Wert(d.psi[B].psi1[9]), 0.7);
    EXPECT_EQ(Wert(d.psi[B].psi2[12]), 0.5);
    EXPECT_EQ(Wert(d.psi_tracks[2]), 0.6);
    EXPECT_EQ(Wert(d.r_inf_post), 0.9);
    EXPECT_EQ(d.reserve_2, 4);
    EXPECT_EQ(Wert(d.k_temperature), 0.6);
    EXPECT_EQ(d.reserve_4, 2);
    EXPECT_EQ(Wert(d.reserve_6), 10.0);
    EXPECT_EQ(Faktoren_Regelschalter, -1);
}

// A replacement record is taken whole, every word as given.
TEST_F(BrueckenFaktoren, ReplacementRecordIsTakenWhole) {
    BRUECKEN_FAKTOREN r = Bruecken_Faktoren_Standard();
    r.bridge_kind = B;
    r.gamma[B].gamma_ult[0] = 1.4;
    r.reserve_5 = 77;
    Set_Bruecken_Faktoren(r);
    EXPECT_EQ(std::memcmp(Bruecken_Faktoren(), &r, sizeof r), 0);
    // Application 331, permanent load on a railway bridge: U[0] and U[1].
    Expect_Werte(Anwendung(331, 101), {1, 1, 1.4, 1.0});
}

// A replacement record with a bridge kind outside the three reads the road bridge's
// tables instead of memory beyond the record.
TEST_F(BrueckenFaktoren, UnknownBridgeKindReadsTheRoadTables) {
    for (int kind : {3, -1, 1000}) {
        BRUECKEN_FAKTOREN r = Bruecken_Faktoren_Standard();
        r.bridge_kind = kind;
        Set_Anwendung_Faktor_Record(r);
        Expect_Werte(Anwendung(331, 114), {1, 0.4, 0.75, 0});
        Expect_Werte(Anwendung(331, 123), NULL4);
    }
}

class BrueckenKonstant : public BrueckenTest, public ::testing::WithParamInterface<FALL> {};

// The constant sets A to I and the applications outside the table.
TEST_P(BrueckenKonstant, FactorsOfTheCode) {
    const FALL& f = GetParam();
    Art(f.kind);
    Expect_Werte(Anwendung(f.application, f.code, f.variant, f.lm3), f.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, BrueckenKonstant,
    ::testing::Values(
        // A (1, 2, 3, 311)
        FALL{1, 100, R, NULL4}, FALL{2, 104, F, {1, 1, 1, 1}}, FALL{3, 105, R, {1, 1, 0.9, 0.9}},
        FALL{311, 108, B, {1, 1, 0.4, 0}}, FALL{311, 110, R, NULL4}, FALL{311, 119, R, {1, 1, 0, 0}},
        FALL{311, 113, F, NULL4}, FALL{311, 113, B, {1, 1, 1, 0}}, FALL{311, 116, R, {1, 1, 1, 0}},
        FALL{311, 116, B, NULL4}, FALL{311, 124, B, {1, 1, 1, 0}}, FALL{311, 124, R, NULL4},
        // B (301, 317): the record's k_settlement 0.4 and k_temperature 0.6
        FALL{301, 101, R, {1, 1, 1.75, 1}}, FALL{317, 107, R, {1, 1, 0.4, 0}}, FALL{301, 110, F, {1, 1, 0.6, 0}},
        FALL{301, 119, R, {1, 1, 1, 0}}, FALL{301, 113, F, NULL4}, FALL{301, 121, B, NULL4},
        FALL{301, 122, B, {1, 1, 1.75, 0}},
        // C (312)
        FALL{312, 107, R, {1, 1, 1, 0}}, FALL{312, 113, B, {1, 1, 0, 0}}, FALL{312, 115, R, NULL4},
        FALL{312, 127, F, {1, 1, 1, 1}},
        // D (316)
        FALL{316, 104, R, {1, 1, 1, 1}}, FALL{316, 114, F, {1, 1, 1, 0}}, FALL{316, 120, R, {1, 1, 0, 0}},
        FALL{316, 119, R, NULL4},
        // E (321)
        FALL{321, 101, R, {1, 1, 1, 1}}, FALL{321, 102, R, {1, 1, 0, 0}}, FALL{321, 117, B, {1, 1, 0, 0}},
        FALL{321, 117, F, NULL4}, FALL{321, 116, R, NULL4},
        // F (322)
        FALL{322, 119, R, {0, 1, 0, 0}}, FALL{322, 118, R, NULL4}, FALL{322, 104, B, {1, 1, 0, 0}},
        // G (323)
        FALL{323, 107, R, {1, 0, 1, 0}}, FALL{323, 108, R, {1, 0, 0.4, 0}}, FALL{323, 113, R, {1, 1, 0.5, 0}},
        FALL{323, 116, R, {1, 0, 0.5, 0}}, FALL{323, 125, B, {1, 0, 0.5, 0}}, FALL{323, 110, R, NULL4},
        // H (324)
        FALL{324, 110, R, {1, 1, 0, 0}}, FALL{324, 111, R, {1, 1, 1, 0}}, FALL{324, 108, F, {1, 1, 0.4, 0}},
        // I (999)
        FALL{999, 110, R, {1, 1, 1, 0}}, FALL{999, 109, B, {1, 1, 0, 0}}, FALL{999, 119, R, NULL4},
        FALL{999, 126, F, {1, 1, 1, 1}},
        // Numbers outside the table, among them the timber joint's verification type 221:
        // every code, also up to 100.
        FALL{221, 100, R, {1, 1, 1, 0}}, FALL{221, 114, B, {1, 1, 1, 0}}, FALL{4, 101, F, {1, 1, 1, 0}},
        FALL{570, 0, R, {1, 1, 1, 0}}));

// Settlement that may occur (107) takes no part as soon as a load case lies in a folder
// of settlement that does (108).
TEST_F(BrueckenFaktoren, SettlementGivesWayToTheCertainOne) {
    Expect_Werte(Anwendung(331, 107), {1, 1, 0.4, 0}); // 0.4 · U[5] = 0.4 · 1.0
    Expect_Werte(Anwendung(301, 107), {1, 1, 0.4, 0});
    Lastfaelle(108, 1);
    Expect_Werte(Anwendung(331, 107), NULL4);
    Expect_Werte(Anwendung(301, 107), NULL4);
    Expect_Werte(Anwendung(331, 108), {1, 1, 0.4, 0});
}

// Two load cases of alternative railway load types: ψ1 of entries 0 and 6 of the railway
// table becomes the factor of two tracks, 0.7, and stays so without them.
TEST_F(BrueckenFaktoren, TrackRuleStaysInTheRecord) {
    Art(B);
    Lastfaelle(122, 2);
    Anwendung(331, 101);
    EXPECT_EQ(Wert(Bruecken_Faktoren()->psi[B].psi1[0]), 0.7);
    EXPECT_EQ(Wert(Bruecken_Faktoren()->psi[B].psi1[6]), 0.7);
    EXPECT_EQ(Wert(Bruecken_Faktoren()->psi[B].psi1[1]), 0.8);
    Free_All_Einwirkungen();
    Anwendung(331, 101);
    EXPECT_EQ(Wert(Bruecken_Faktoren()->psi[B].psi1[0]), 0.7);
    // ψ1[0] with ψ2[0] leads LM 71 (123) in the accidental set 332.
    Expect_Werte(Anwendung(332, 123), {0.7, 0.0, 1.0, 0.0});
    // Four load cases count as three tracks.
    Lastfaelle(122, 4);
    Anwendung(331, 101);
    EXPECT_EQ(Wert(Bruecken_Faktoren()->psi[B].psi1[6]), 0.6);
}

TEST_F(BrueckenFaktoren, TrackRuleOnlyOnRailwayBridges) {
    Art(R);
    Lastfaelle(122, 1);
    Anwendung(331, 101);
    EXPECT_EQ(Wert(Bruecken_Faktoren()->psi[B].psi1[0]), 0.8);
    EXPECT_EQ(Wert(Bruecken_Faktoren()->psi[R].psi1[0]), 0.75);
}

// The rule switch of "=" (61) and "[" (91) is set only under the applications 114 and
// 115 of the environment.
TEST_F(BrueckenFaktoren, RuleSwitchUnderTheBridgeApplicationsOnly) {
    // Code 119 tells the three sets apart: 331 (0, 0, U[6], U[7]), 332 (0, 0, A[10],
    // A[10]), 333 (1, 1, A[10], A[10]).
    Expect_Werte(Anwendung(61, 119), {0, 0, 1.5, 0});
    {
        j7test::ScopedEnv app("RMX_APPLICATION_NUMBER", "113");
        Set_Bruecken_Regel(2);
        EXPECT_EQ(Faktoren_Regelschalter, -1);
    }
    {
        j7test::ScopedEnv app("RMX_APPLICATION_NUMBER", "115");
        Set_Bruecken_Regel(2);
        EXPECT_EQ(Faktoren_Regelschalter, 2);
        Expect_Werte(Anwendung(61, 119), {1, 1, 1, 1});
    }
    j7test::ScopedEnv app("RMX_APPLICATION_NUMBER", "114");
    Set_Application_Situation(1);
    Expect_Werte(Anwendung(61, 119), {0, 0, 1, 1});
    // "[": the annex sets 531, 532 and 533 by the same switch; 120 tells them apart
    // (532: ψ 1 with the accidental row 13, which is 0 by default).
    Expect_Werte(Anwendung(91, 120), {1, 1, 0, 0});
    Faktoren_Regelschalter = 7;
    Expect_Werte(Anwendung(91, 101), {1, 1, 1.35, 1.0}); // 531
}

// 571 and 572 with a variant they do not know write nothing.
TEST_F(BrueckenFaktoren, UnknownVariantWritesNothing) {
    for (int variant : {0, 5, -1}) {
        const WERTE w = Anwendung(571, 113, variant);
        EXPECT_EQ(w[0], -99.0) << variant;
        EXPECT_EQ(w[3], -99.0) << variant;
    }
    EXPECT_EQ(Anwendung(572, 113, 6)[0], -99.0);
    Art(B);
    EXPECT_EQ(Anwendung(572, 113, 0)[2], -99.0);
    // A null option record counts as all zeros.
    double w[4] = {-99, -99, -99, -99};
    Faktoren_nach_Anwendung(571, 113, nullptr, &w[0], &w[1], &w[2], &w[3]);
    EXPECT_EQ(w[0], -99.0);
}

} // namespace
