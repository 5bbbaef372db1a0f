// Effective number of fasteners in a row, by rule and by fastener type.
#include "wirksame_anzahl.h"

#include <cmath>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "vm_typ.h"

namespace {

constexpr double TOL_WirksameAnzahl = 1e-12;

TEST(WirksameAnzahl, StabduebelMitUndOhneAnhang) {
    // n = 4, d = 12, a1 = 13 d = 156:
    //   annex:    min(4, 4^0.9 · (156/156)^0.25) = 4^0.9 = 3.482202253
    //   no annex: min(4, 4^0.9 · 1.3^0.25)          = 3.718260648
    // At 30° (and −30, 150, 210, 330, folded to 30): 4·30/90 + n_ef,0·60/90.
    struct Fall {
        Anhang anhang;
        double winkel, erwartet;
    } faelle[] = {
        {Anhang::Mit, 0, 3.4822022531844965},    {Anhang::Ohne, 0, 3.718260647723125},
        {Anhang::Mit, 90, 4.0},                  {Anhang::Ohne, 90, 4.0},
        {Anhang::Mit, 30, 3.6548015021229974},   {Anhang::Mit, -30, 3.6548015021229974},
        {Anhang::Mit, 150, 3.6548015021229974},  {Anhang::Mit, 210, 3.6548015021229974},
        {Anhang::Mit, 330, 3.6548015021229974},  {Anhang::Ohne, 150, 3.8121737651487493},
    };
    for (const Fall& f : faelle) {
        AnhangZustand anhang(f.anhang);
        EXPECT_NEAR(Calc_n_ef(12.0, 4, 156.0, f.winkel), f.erwartet, TOL_WirksameAnzahl) << f.winkel;
    }
    AnhangZustand anhang(Anhang::Mit);
    // Wide spacing: the spacing term cannot lift n_ef above n.
    EXPECT_EQ(Calc_n_ef(12.0, 4, 10000.0, 0.0), 4.0);
}

TEST(WirksameAnzahl, EinUndKeinVerbindungsmittel) {
    for (const Anhang a : {Anhang::Ohne, Anhang::Mit}) {
        AnhangZustand anhang(a);
        for (const int n : {0, 1}) {
            EXPECT_EQ(Calc_n_ef(12.0, n, 5.0, 10.0), n);
            EXPECT_EQ(Calc_n_ef_Duebel(n, 10.0), n);
            EXPECT_EQ(Calc_n_ef_Naegel(4.0, 0, n, 5.0, 10.0), n);
            EXPECT_EQ(Calc_n_ef_Abstandsprodukt(12.0, n, 5.0, 5.0, 10.0), n);
            EXPECT_EQ(Calc_n_ef_Potenz(n), n);
            for (const int vm : {int{VM_NAGEL}, int{VM_SCHRAUBE_1A}, int{VM_RINGDUEBEL_A1}, int{VM_BOLZEN}, 47})
                EXPECT_EQ(Calc_n_ef_VM(vm, 12.0, 0, n, 5.0, 10.0), n) << vm;
        }
    }
}

TEST(WirksameAnzahl, Duebel) {
    // n = 3: r = (1 − 3/20)·(3 − 2) + 2 = 2.85; without annex mixed by the angle
    // (45°: 1.5 + 1.425 = 2.925); n = 30 at 90° gives 30, capped at 10.
    {
        AnhangZustand anhang(Anhang::Mit);
        for (const double w : {0.0, 45.0, 90.0}) EXPECT_NEAR(Calc_n_ef_Duebel(3, w), 2.85, TOL_WirksameAnzahl) << w;
    }
    AnhangZustand anhang(Anhang::Ohne);
    EXPECT_NEAR(Calc_n_ef_Duebel(3, 0.0), 2.85, TOL_WirksameAnzahl);
    EXPECT_NEAR(Calc_n_ef_Duebel(3, 45.0), 2.925, TOL_WirksameAnzahl);
    EXPECT_NEAR(Calc_n_ef_Duebel(3, 90.0), 3.0, TOL_WirksameAnzahl);
    EXPECT_EQ(Calc_n_ef_Duebel(30, 90.0), 10.0);
}

TEST(WirksameAnzahl, NaegelAnDenStuetzstellen) {
    AnhangZustand anhang(Anhang::Ohne);
    // n = 10, d = 4, force along the grain: n^k_ef with k_ef from a1.
    struct Fall {
        double a1;
        int vorgebohrt;
        double erwartet;
    } faelle[] = {
        {60, 0, 10.0},                  // > 14 d: 1.0
        {56, 0, 10.0},                  // = 14 d: 0.85 + 0.15 = 1.0
        {48, 0, 8.413951416451951},     // 12 d: 0.925
        {40, 0, 7.079457843841379},     // 10 d: 0.85
        {28, 0, 5.011872336272722},     // 7 d: 0.7
        {16, 1, 3.1622776601683795},    // 4 d pre-drilled: 0.5
        {16, 0, 2.51188643150958},      // 4 d not pre-drilled: 0.7·4/7 = 0.4
        {8, 1, 1.7782794100389228},     // 2 d pre-drilled: 0.5·2/4 = 0.25
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(Calc_n_ef_Naegel(4.0, f.vorgebohrt, 10, f.a1, 0.0), f.erwartet, 1e-9) << f.a1;
    // 45°: 10/2 + 10^0.7/2.
    EXPECT_NEAR(Calc_n_ef_Naegel(4.0, 0, 10, 28.0, 45.0), 7.505936168136361, 1e-9);
    EXPECT_NEAR(Calc_n_ef_Naegel(4.0, 0, 10, 28.0, 90.0), 10.0, 1e-9);
}

TEST(WirksameAnzahl, RegelNachArt) {
    AnhangZustand anhang(Anhang::Mit);
    // n = 4, a1 = 78: a wood screw of 6.0 mm counts as a nail (a1 = 13 d:
    // k_ef = 0.85 + 0.15·3/4 = 0.9625, 4^0.9625 = 3.797368); of 6.002 mm as a dowel
    // (min(4, 4^0.9·(78/78.026)^0.25)).
    EXPECT_NEAR(Calc_n_ef_VM(VM_SCHRAUBE_1A, 6.0, 0, 4, 78.0, 0.0), 3.797368483802077, 1e-9);
    EXPECT_NEAR(Calc_n_ef_VM(VM_SCHRAUBE_1A, 6.002, 0, 4, 78.0, 0.0),
                std::pow(4.0, 0.9) * std::pow(78.0 / (13.0 * 6.002), 0.25), 1e-12);
    EXPECT_NEAR(Calc_n_ef_VM(VM_SPAX_BENUTZER, 6.0, 0, 4, 78.0, 0.0), 3.797368483802077, 1e-9);
    EXPECT_NEAR(Calc_n_ef_VM(VM_SIMPSON_CSA, 6.0, 0, 4, 78.0, 0.0), 3.797368483802077, 1e-9);
    EXPECT_NEAR(Calc_n_ef_VM(VM_SCHDUEBEL_C1, 62.0, 0, 3, 100.0, 0.0), 2.85, TOL_WirksameAnzahl);
    EXPECT_NEAR(Calc_n_ef_VM(VM_BOLZEN, 12.0, 0, 4, 156.0, 0.0), 3.4822022531844965, TOL_WirksameAnzahl);
    EXPECT_NEAR(Calc_n_ef_VM(VM_STABDUEBEL, 12.0, 0, 4, 156.0, 0.0), 3.4822022531844965, TOL_WirksameAnzahl);
    EXPECT_EQ(Calc_n_ef_VM(47, 12.0, 0, 4, 156.0, 0.0), 4.0);
    EXPECT_EQ(Calc_n_ef_VM(-1, 12.0, 0, 4, 156.0, 0.0), 4.0);
}

TEST(WirksameAnzahl, AbstandsproduktUndPotenz) {
    AnhangZustand anhang(Anhang::Ohne);
    // d = 12, s1 = s2 = 60: (3600 / 7200)^0.25 = 0.840896, 4^0.9 · 0.840896 = 2.928171;
    // at 30° (no folding) 4/3 + 2.928171·2/3 = 3.285448.
    EXPECT_NEAR(Calc_n_ef_Abstandsprodukt(12.0, 4, 60.0, 60.0, 0.0), 2.928171391891251, 1e-12);
    EXPECT_NEAR(Calc_n_ef_Abstandsprodukt(12.0, 4, 60.0, 60.0, 30.0), 3.2854475945941672, 1e-12);
    EXPECT_EQ(Calc_n_ef_Abstandsprodukt(12.0, 4, 600.0, 600.0, 0.0), 4.0);
    EXPECT_NEAR(Calc_n_ef_Potenz(2), 1.8660659830736148, 1e-12);
}

} // namespace
