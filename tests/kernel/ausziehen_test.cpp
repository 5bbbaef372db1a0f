// Axial capacities under the annex rules and without them: each kind's rule, its codes,
// the head side, the tension caps and the design values.
#include <cmath>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "axial_beispiel.h"
#include "ausziehen_din.h"
#include "ausziehen_na.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double TOL = 1e-6;
constexpr double PI = 3.14159265359;
constexpr int C24 = 5;  // ρ 350, f_c,90,k 2.5

STIFT_INPUT Eingabe(int vm_typ, double d) { return Axial_Eingabe(vm_typ, d); }
STIFT_RESULT Ergebnis(double rhok2 = 350.0) { return Axial_Ergebnis(rhok2); }

double NA(const STIFT_INPUT& e, double t_pen, STIFT_RESULT* r) { return Calc_Ausziehwiderstand_NA(e, t_pen, 2.5, r); }

TEST(AusziehenNA, Nagel) {
    AnhangZustand anhang(Anhang::MitNational);
    // d 4, head 8, t_pen 40 = 10 d (below 12 d: × (40/16 − 2) = 0.5):
    // f_ax = 20·10⁻⁶·350² = 2.45, F_w = 2.45·4·40·0.5 = 196; f_head = 70·10⁻⁶·350² = 8.575,
    // F_head = 8.575·64·0.5 = 274.4 → 196; F_ax,Rd = 196·0.8/1.3.
    STIFT_INPUT e = Eingabe(VM_NAGEL, 4.0);
    STIFT_RESULT r = Ergebnis();
    EXPECT_NEAR(NA(e, 40, &r), 196.0, TOL);
    EXPECT_NEAR(r.FaxRk, 196.0, TOL);
    EXPECT_NEAR(r.FaxRk_einzeln, 196.0, TOL);
    EXPECT_NEAR(r.FaxRk_auszieh, 196.0, TOL);
    EXPECT_NEAR(r.FaxRk_kopf, 274.4, TOL);
    EXPECT_NEAR(r.f_axk, 2.45, 1e-12);
    EXPECT_NEAR(r.f_headk, 8.575, 1e-12);
    EXPECT_NEAR(r.f2k, 8.575, 1e-12);
    EXPECT_NEAR(r.l_ef_ax, 40.0, 1e-12);
    EXPECT_NEAR(r.FaxRd, 196.0 * 0.8 / 1.3, TOL);
    EXPECT_EQ(r.ax_faktor, 1.0);
    EXPECT_EQ(r.n_ef_faktor, 1.0);
    // The withdrawal density is the one the caller left (400): 3.2·4·40·0.5 = 256 → the
    // head 274.4 still above; the stored densities are those looked up.
    r = Ergebnis(400.0);
    EXPECT_NEAR(NA(e, 40, &r), 256.0, TOL);
    EXPECT_EQ(r.rhok2, 350.0);
    // A metal plate on the head side: withdrawal only, whatever the head.
    e.mat1 = MAT_STAHLBLECH;
    e.d_kopf = 1.0;
    r = Ergebnis();
    EXPECT_NEAR(NA(e, 40, &r), 196.0, TOL);
    // 7.9 d: code 149, nothing stored; pre-drilled under the national rules: 148.
    e = Eingabe(VM_NAGEL, 4.0);
    r = Ergebnis();
    EXPECT_EQ(NA(e, 31.6, &r), 0.0);
    EXPECT_EQ(r.meldung, 149);
    EXPECT_EQ(r.FaxRk, -1.0);
    e.vorgebohrt = 1;
    EXPECT_EQ(NA(e, 60, &r), 0.0);
    EXPECT_EQ(r.meldung, 148);
    // Without the national rules a pre-drilled nail holds (t_pen 60: no reduction):
    // min(2.45·4·60 = 588, 548.8).
    AnhangZustand ohne_national(Anhang::Mit);
    r = Ergebnis();
    EXPECT_NEAR(NA(e, 60, &r), 548.8, TOL);
    EXPECT_NEAR(r.FaxRk_auszieh, 588.0, TOL);
}

TEST(AusziehenNA, Klammer) {
    {
        // The annex without national rules: staples carry nothing, no message, block stored.
        AnhangZustand anhang(Anhang::Mit);
        STIFT_RESULT r = Ergebnis();
        EXPECT_EQ(NA(Eingabe(VM_KLAMMER, 1.8), 30, &r), 0.0);
        EXPECT_EQ(r.FaxRk, 0.0);
        EXPECT_EQ(r.meldung, 0);
    }
    AnhangZustand anhang(Anhang::MitNational);
    // d 1.8, crown 12, t_pen 30 (l_ef = min(30, 36)): uncoated F_w = 2·2.45·1.8·30 = 264.6,
    // F_head = 2·8.575·12·1.8 = 370.44 → 264.6; wet (u 25): f_ax × 2/3 → 176.4 with note 1009;
    // a crown at 25°: × 0.7; coated and steep: l_ef = min(l_g 20, 30, 36) = 20,
    // F_w = 2·40·10⁻⁶·350²·1.8·20 = 352.8.
    STIFT_INPUT e = Eingabe(VM_KLAMMER, 1.8);
    e.d_kopf = 12.0;
    STIFT_RESULT r = Ergebnis();
    EXPECT_NEAR(NA(e, 30, &r), 264.6, TOL);
    e.holzfeuchte = 25.0;
    EXPECT_NEAR(NA(e, 30, &r), 176.4, TOL);
    EXPECT_EQ(r.meldung, 1009);
    e.holzfeuchte = 15.0;
    e.winkel_klammer2 = 25.0;
    EXPECT_NEAR(NA(e, 30, &r), 0.7 * 264.6, TOL);
    e.winkel_klammer2 = 90.0;
    e.geharzt = 1;
    e.l_gewinde = 20.0;
    EXPECT_NEAR(NA(e, 30, &r), 352.8, TOL);
    r = Ergebnis();
    EXPECT_EQ(NA(e, 21.5, &r), 0.0);  // below 12 d
    EXPECT_EQ(r.meldung, 151);
}

TEST(AusziehenNA, Holzschraube) {
    AnhangZustand anhang(Anhang::MitNational);
    // d 8, d1 5.3 (0.6625 → k_d = min(8/8, 1) = 1), thread 60, t_pen 80, 90°:
    // f_ax = 0.52·8^−0.5·60^−0.1·350^0.8, F_w = f_ax·8·60; head 12: 60·10⁻⁶·350² = 7.35 →
    // 7.35·144 = 1058.4.
    STIFT_INPUT e = Eingabe(VM_SCHRAUBE_1A, 8.0);
    e.d_kern = 5.3;
    e.d_kopf = 12.0;
    e.l_gewinde = 60.0;
    const double f_ax = 0.52 / std::sqrt(8.0) * std::pow(60.0, -0.1) * std::pow(350.0, 0.8);
    STIFT_RESULT r = Ergebnis();
    EXPECT_NEAR(NA(e, 80, &r), 1058.4, 1e-6);
    EXPECT_NEAR(r.FaxRk_auszieh, f_ax * 8 * 60, 1e-6);
    EXPECT_NEAR(r.f_axk, f_ax, 1e-12);
    EXPECT_EQ(r.ax_wert12, 1.0);
    // d 6 with d1 4.2: k_d = 0.75; d 12.1: none (0 reported).
    e.d = 6.0;
    e.d_kern = 4.2;
    r = Ergebnis();
    NA(e, 80, &r);
    EXPECT_EQ(r.ax_wert12, 0.75);
    EXPECT_NEAR(r.FaxRk_auszieh, 0.52 / std::sqrt(6.0) * std::pow(60.0, -0.1) * std::pow(350.0, 0.8) * 6 * 60 * 0.75,
                1e-6);
    e.d = 12.1;
    e.d_kern = 8.0;
    NA(e, 80, &r);
    EXPECT_EQ(r.ax_wert12, 0.0);
    // A washer larger than the head bears: 3·(π/4)(30² − 9²)·2.5 = 4824.32 (d 8).
    e = Eingabe(VM_SCHRAUBE_1A, 8.0);
    e.d_kern = 5.3;
    e.d_kopf = 12.0;
    e.d_scheibe = 30.0;
    e.l_gewinde = 200.0;
    r = Ergebnis();
    NA(e, 100, &r);
    EXPECT_NEAR(r.FaxRk_kopf, 3.0 * 0.7853981633975 * (900.0 - 81.0) * 2.5, 1e-6);
    // n^0.9/n of four screws on the governing value only: 4^0.9/4 = 0.870551.
    e.d_scheibe = -1.0;
    e.ax_option2 = 1;
    e.anzahl = 4;
    r = Ergebnis();
    EXPECT_NEAR(NA(e, 100, &r), 1058.4 * std::pow(4.0, 0.9) / 4.0, 1e-6);
    EXPECT_NEAR(r.n_ef_faktor, 0.8705505632961241, 1e-12);
    EXPECT_NEAR(r.FaxRk_kopf, 1058.4, 1e-9);
    // Below 6 d: 152.
    r = Ergebnis();
    EXPECT_EQ(NA(e, 47.9, &r), 0.0);
    EXPECT_EQ(r.meldung, 152);
}

TEST(AusziehenNA, SondernagelSimpsonBolzenDuebel) {
    AnhangZustand anhang(Anhang::MitNational);
    // Special nail below 6 d: note 150, the factor l_ef/(2 d) − 3 is negative, F = 0 and the
    // block is stored.
    STIFT_RESULT r = Ergebnis();
    EXPECT_EQ(NA(Eingabe(19, 4.0), 20, &r), 0.0);
    EXPECT_EQ(r.meldung, 150);
    EXPECT_EQ(r.FaxRk, 0.0);
    // Under OSB of 10 mm the head holds 400 N (f_headk = 400/8²).
    STIFT_INPUT s = Eingabe(19, 4.0);
    s.mat1 = MAT_OSB;
    s.guete1 = 0;
    s.t1 = 10.0;
    r = Ergebnis();
    EXPECT_NEAR(NA(s, 60, &r), 400.0, TOL);
    EXPECT_NEAR(r.f_headk, 6.25, 1e-12);
    // Simpson CNA d 4 under a steel plate, thread 40, ρ2 350:
    // f = min(6.125 (1 + 1.5·4/40), (10.92 − 0.0632 − 3.872)(350/320)²) = 7.04375 → 40·4·7.04375
    // = 1127; under timber 0. CSA: 13.8 below 4.1 → 2208.
    STIFT_INPUT c = Eingabe(VM_SIMPSON_CNA, 4.0);
    c.mat1 = MAT_STAHLBLECH;
    c.l_gewinde = 40.0;
    r = Ergebnis();
    EXPECT_NEAR(NA(c, 60, &r), 1127.0, TOL);
    c.vm_typ = VM_SIMPSON_CSA;
    EXPECT_NEAR(NA(c, 60, &r), 2208.0, TOL);
    c.mat1 = MAT_NADELHOLZ;
    EXPECT_EQ(NA(c, 60, &r), 0.0);
    // Bolt d 12 of steel grade 23 (f_u 400): F_t = 400/1.25·π·144/4 = 36191.15; washer 44:
    // 3·(π/4)(44² − 13²)·2.5 = 10408.49. No washer between timber: 0. A steel member 1 of
    // 8 mm: plate min(48, 96) = 48 → 3·(π/4)(48² − 13²)·2.5 = 12575.99 in double shear; in
    // single shear the smaller of washer and plate.
    STIFT_INPUT b = Eingabe(VM_BOLZEN, 12.0);
    b.stahlguete = 23;
    b.d_scheibe = 44.0;
    const double scheibe = 3.0 * 0.7853981633975 * (44.0 * 44.0 - 169.0) * 2.5;
    const double blech = 3.0 * 0.7853981633975 * (48.0 * 48.0 - 169.0) * 2.5;
    r = Ergebnis();
    EXPECT_NEAR(NA(b, 100, &r), scheibe, 1e-6);
    EXPECT_NEAR(r.FaxRk_auszieh, scheibe, 1e-6);
    EXPECT_NEAR(r.FaxRk_kopf, scheibe, 1e-6);
    EXPECT_NEAR(r.FaxRd, scheibe * 0.8 / 1.3, 1e-6);
    EXPECT_NEAR(NA(b, 100, nullptr), scheibe, 1e-6);  // without a result only the value
    b.d_scheibe = -1.0;
    EXPECT_EQ(NA(b, 100, &r), 0.0);
    b.mat1 = MAT_STAHLBLECH;
    b.t1 = 8.0;
    b.schnitte = 2;
    EXPECT_NEAR(NA(b, 100, &r), blech, 1e-6);
    b.schnitte = 1;
    EXPECT_EQ(NA(b, 100, &r), 0.0);
    b.d_scheibe = 44.0;
    EXPECT_NEAR(NA(b, 100, &r), scheibe, 1e-6);
    // The tension governs with a large washer and stays a design value with k_mod/γM.
    b.stahlguete = -1;
    b.f_uk = 10.0;  // F_t = 10·π·36 = 1130.97
    b.schnitte = 2;
    r = Ergebnis();
    EXPECT_NEAR(NA(b, 100, &r), 10.0 * PI * 36.0, 1e-6);
    EXPECT_EQ(r.stahl_massgebend, 0);
    EXPECT_NEAR(r.FaxRd, 10.0 * PI * 36.0 * 0.8 / 1.3, 1e-6);
    // A toothed-plate connector bears on its washer under its bolt: 3·(π/4)(44² − 13²)·2.5.
    STIFT_INPUT z = Eingabe(VM_SCHDUEBEL_C1, 62.0);
    z.d_bolzen = 12.0;
    z.d_scheibe = 44.0;
    EXPECT_NEAR(NA(z, 100, &r), scheibe, 1e-6);
    // Dowels and rings carry nothing axially.
    EXPECT_EQ(NA(Eingabe(VM_STABDUEBEL, 12.0), 100, &r), 0.0);
    EXPECT_EQ(NA(Eingabe(VM_RINGDUEBEL_A1, 65.0), 100, &r), 0.0);
}

TEST(AusziehenNA, SpaxSchrauben) {
    AnhangZustand anhang(Anhang::MitNational);
    // SPAX 11, d 8, d1 5.3, head 15, thread 80, t_pen 100, C24: f = 12, F_w = 12·8·80 = 7680
    // (F_t(8) = 17000); head f = 27 − 15 = 12 → 12·15² = 2700 (t1/d_h = 2.67 below 3).
    STIFT_INPUT e = Eingabe(VM_SPAX_SENKKOPF_TG, 8.0);
    e.d_kern = 5.3;
    e.d_kopf = 15.0;
    e.l_gewinde = 80.0;
    STIFT_RESULT r = Ergebnis();
    EXPECT_NEAR(NA(e, 100, &r), 2700.0, TOL);
    EXPECT_NEAR(r.FaxRk_auszieh, 7680.0, TOL);
    EXPECT_EQ(r.stahl_massgebend, 0);
    EXPECT_GT(r.N_plk, 0.0);  // the buckling check ran
    // t1 48: t1/d_h = 3.2 → f_head × 1.3 → 3510.
    e.t1 = 48.0;
    EXPECT_NEAR(NA(e, 100, &r), 3510.0, TOL);
    // A long thread: withdrawal 12·8·200 = 19200 cut to F_t 17000 (steel flag); the head
    // still governs, F_ax,Rd = 3510/1.25.
    e.l_gewinde = 200.0;
    r = Ergebnis();
    EXPECT_NEAR(NA(e, 200, &r), 3510.0, TOL);
    EXPECT_NEAR(r.FaxRk_auszieh, 17000.0, TOL);
    EXPECT_EQ(r.stahl_massgebend, 1);
    EXPECT_NEAR(r.FaxRd, 3510.0 / 1.25, TOL);
    // A head smaller than 1.8 d1 has no head side: 0 under timber, the withdrawal under steel.
    e.d_kopf = 9.0;
    EXPECT_EQ(NA(e, 200, &r), 0.0);
    e.mat1 = MAT_STAHLBLECH;
    EXPECT_NEAR(NA(e, 200, &r), 17000.0, TOL);
    // Checks in their order.
    struct Fall {
        int mat1, mat2;
        double t1, t2, winkel;
        int code;
    } faelle[] = {
        {MAT_NADELHOLZ, MAT_SPERRHOLZ, 40, 5.9, 90, 144},  {MAT_OSB, MAT_NADELHOLZ, 7.9, 100, 90, 145},
        {MAT_NADELHOLZ, MAT_NADELHOLZ, 9.5, 100, 90, 146}, {MAT_NADELHOLZ, MAT_NADELHOLZ, 40, 9.5, 90, 147},
        {MAT_NADELHOLZ, MAT_NADELHOLZ, 40, 100, 10, 1014}, {MAT_BSP, MAT_OSB, 40, 20, 10, 1014},
        {MAT_OSB, MAT_OSB, 20, 20, 10, 1013},              {MAT_NADELHOLZ, MAT_NADELHOLZ, 40, 100, 29.9, 1013},
    };
    for (const Fall& f : faelle) {
        STIFT_INPUT x = Eingabe(VM_SPAX_SENKKOPF_TG, 8.0);
        x.mat1 = f.mat1, x.mat2 = f.mat2, x.t1 = f.t1, x.t2 = f.t2, x.winkel_achse = f.winkel;
        x.guete1 = x.mat1 == MAT_NADELHOLZ ? C24 : 0;
        x.guete2 = x.mat2 == MAT_NADELHOLZ ? C24 : 0;
        r = Ergebnis();
        EXPECT_EQ(NA(x, 100, &r), 0.0) << f.code;
        EXPECT_EQ(r.meldung, f.code);
        EXPECT_EQ(r.FaxRk, -1.0) << f.code;
    }
}

TEST(AusziehenNA, AssySchrauben) {
    AnhangZustand anhang(Anhang::Mit);
    // ASSY 15, d 8, d1 5, head 14, l 120, thread 100, t1 40, t_pen 80, 90°: f = 11,
    // F_w = 11·8·80 = 7040; head 13·14² = 2548 against the thread in member 1
    // l_K = 40 − (120 − 100) = 20: F_K = 11·8·20 = 1760 → 2548.
    STIFT_INPUT e = Eingabe(VM_ASSY_VG_SENKKOPF, 8.0);
    e.d_kern = 5.0;
    e.d_kopf = 14.0;
    e.l = 120.0;
    e.l_gewinde = 100.0;
    STIFT_RESULT r = Ergebnis();
    EXPECT_NEAR(NA(e, 80, &r), 2548.0, TOL);
    EXPECT_NEAR(r.FaxRk_auszieh, 7040.0, TOL);
    EXPECT_NEAR(r.ax_wert5, 20.0, 1e-12);
    EXPECT_NEAR(r.ax_wert2, 1760.0, 1e-9);
    EXPECT_NEAR(r.f1k, 40e-6 * 350 * 350, 1e-12);
    // The compression check: c_h = (0.19 + 0.012·8)·350 = 100.1, γM1 1.1 without EC3,
    // caps f·d·l_ef = 7040 and 11·0.8/1.3·8·80.
    EXPECT_NEAR(r.c_h, 100.1, 1e-9);
    EXPECT_EQ(r.gammaM1_stahl, 1.1);
    EXPECT_NEAR(r.F_druck_grenze_k, 7040.0, 1e-9);
    EXPECT_NEAR(r.F_druck_grenze_d, 11.0 * 0.8 / 1.3 * 8 * 80, 1e-9);
    // At 30° f × (0.3 + 0.7·30/45) = 0.766667 and l_ef = min(100, 80/sin 30°) = 100:
    // F_w = 11·0.766667·8·100 = 6746.67.
    e.winkel_achse = 30.0;
    r = Ergebnis();
    NA(e, 80, &r);
    EXPECT_NEAR(r.FaxRk_auszieh, 11.0 * (0.3 + 0.7 * 30.0 / 45.0) * 8.0 * 100.0, 1e-6);
    e.winkel_achse = 29.9;
    r = Ergebnis();
    EXPECT_EQ(NA(e, 80, &r), 0.0);
    EXPECT_EQ(r.meldung, 1015);
    // Plywood beside: either member below 6 → 142; panels below 8 → 143 (also a metal member).
    e = Eingabe(VM_ASSY_VG_SENKKOPF, 8.0);
    e.mat2 = MAT_SPERRHOLZ;
    e.t1 = 5.9;
    r = Ergebnis();
    NA(e, 80, &r);
    EXPECT_EQ(r.meldung, 142);
    e.mat2 = MAT_OSB;
    e.mat1 = MAT_STAHLBLECH;
    e.t1 = 7.0;
    NA(e, 80, &r);
    EXPECT_EQ(r.meldung, 143);
}

double DIN(const STIFT_INPUT& e, double t_pen, STIFT_RESULT* r) {
    return Calc_Ausziehwiderstand_DIN(e, t_pen, 2.5, r);
}

TEST(AusziehenDIN, NaegelUndKlammern) {
    AnhangZustand anhang(Anhang::Ohne);
    // Nail d 4, head 8: f_1 = 18·10⁻⁶·350² = 2.205; t_pen 100 = 25 d: note 156, l_ef = 80:
    // F_w = 2.205·4·80 = 705.6; head in C24 f_2 = 60·10⁻⁶·350² = 7.35 → 470.4.
    STIFT_INPUT e = Eingabe(VM_NAGEL, 4.0);
    STIFT_RESULT r = Ergebnis();
    EXPECT_NEAR(DIN(e, 100, &r), 470.4, TOL);
    EXPECT_EQ(r.meldung, 156);
    EXPECT_NEAR(r.f1k, 2.205, 1e-12);
    EXPECT_NEAR(r.f2k, 7.35, 1e-12);
    EXPECT_NEAR(r.FaxRd, 470.4 * 0.8 / 1.3, TOL);
    // Head through plywood: 15 mm f_2 = 8 → 512; 10 mm: 400 N; 20 mm of ρ 410: ρ 380 and
    // rhok1 written back.
    e.mat1 = MAT_SPERRHOLZ;
    e.guete1 = 0;
    e.t1 = 15.0;
    r = Ergebnis();
    EXPECT_NEAR(DIN(e, 60, &r), 512.0, TOL);
    e.t1 = 10.0;
    EXPECT_NEAR(DIN(e, 60, &r), 400.0, TOL);
    e.t1 = 20.0;
    r = Ergebnis();
    r.rhok1 = 410.0;
    DIN(e, 60, &r);
    EXPECT_EQ(r.rhok1, 380.0);
    // Codes: pre-drilled 1007; below 12 d 154.
    e = Eingabe(VM_NAGEL, 4.0);
    e.vorgebohrt = 1;
    r = Ergebnis();
    EXPECT_EQ(DIN(e, 60, &r), 0.0);
    EXPECT_EQ(r.meldung, 1007);
    e.vorgebohrt = 0;
    EXPECT_EQ(DIN(e, 47.9, &r), 0.0);
    EXPECT_EQ(r.meldung, 154);
    EXPECT_EQ(r.FaxRk, -1.0);
    // Staples: not resin-coated 153; coated, wet, crown 25° and 25 d: the last note (1010)
    // stays, F × 0.7.
    STIFT_INPUT k = Eingabe(VM_KLAMMER, 1.8);
    k.d_kopf = 12.0;
    r = Ergebnis();
    EXPECT_EQ(DIN(k, 30, &r), 0.0);
    EXPECT_EQ(r.meldung, 153);
    k.geharzt = 1;
    EXPECT_EQ(DIN(k, 21.5, &r), 0.0);
    EXPECT_EQ(r.meldung, 154);
    k.holzfeuchte = 25.0;
    k.winkel_klammer1 = 25.0;
    r = Ergebnis();
    const double F = DIN(k, 45, &r);
    EXPECT_EQ(r.meldung, 1010);
    k.winkel_klammer1 = 90.0;
    EXPECT_NEAR(F, 0.7 * DIN(k, 45, &r), 1e-9);
    // Special nails: class 1 below 12 d 154, classes 2 and 3 below 8 d 155, 34.. none;
    // Simpson nails pre-drilled 1007, otherwise 0 under these rules.
    r = Ergebnis();
    DIN(Eingabe(17, 4.0), 47, &r);
    EXPECT_EQ(r.meldung, 154);
    DIN(Eingabe(20, 4.0), 31, &r);
    EXPECT_EQ(r.meldung, 155);
    r = Ergebnis();
    EXPECT_GT(DIN(Eingabe(36, 4.0), 20, &r), 0.0);
    EXPECT_EQ(r.meldung, 0);
    STIFT_INPUT s = Eingabe(VM_SIMPSON_CNA, 4.0);
    EXPECT_EQ(DIN(s, 60, &r), 0.0);
    s.vorgebohrt = 1;
    DIN(s, 60, &r);
    EXPECT_EQ(r.meldung, 1007);
}

TEST(AusziehenDIN, SchraubenUndBolzen) {
    AnhangZustand anhang(Anhang::Ohne);
    // SPAX 11 d 8, head 15, t1 40: F_w = 12·8·80 = 7680 (thread 80), head 10·15² = 2250;
    // OSB of 15 as head side: 8·15² = 1800; t1 below 1.2 d: 0; below 30°: 1013.
    STIFT_INPUT e = Eingabe(VM_SPAX_SENKKOPF_TG, 8.0);
    e.d_kopf = 15.0;
    e.l_gewinde = 80.0;
    STIFT_RESULT r = Ergebnis();
    EXPECT_NEAR(DIN(e, 100, &r), 2250.0, TOL);
    EXPECT_NEAR(r.f2k, 10.0, 1e-12);
    e.mat1 = MAT_OSB;
    e.guete1 = 0;
    e.t1 = 15.0;
    EXPECT_NEAR(DIN(e, 100, &r), 1800.0, TOL);
    e.t1 = 9.5;
    EXPECT_EQ(DIN(e, 100, &r), 0.0);
    e.winkel_achse = 29.0;
    DIN(e, 100, &r);
    EXPECT_EQ(r.meldung, 1013);
    // The tension governs: d 8 under a steel plate, thread 200: 12·8·200 = 19200 > 17000 →
    // 17000 and F_ax,Rd = 17000/1.25.
    e = Eingabe(VM_SPAX_SENKKOPF_TG, 8.0);
    e.mat1 = MAT_STAHLBLECH;
    r = Ergebnis();
    EXPECT_NEAR(DIN(e, 200, &r), 17000.0, TOL);
    EXPECT_NEAR(r.FaxRd, 17000.0 / 1.25, TOL);
    // ASSY below 30°: 1015.
    STIFT_INPUT a = Eingabe(VM_ASSY_VG_SENKKOPF, 8.0);
    a.winkel_achse = 20.0;
    DIN(a, 100, &r);
    EXPECT_EQ(r.meldung, 1015);
    // Bolt d 12, grade 23: washer 28 → 664 mm² whatever d: 664·2.5 = 1660; washer 40:
    // π/4·40² + 40·min(48 − 40, 60) − π/4·14² = 1422.699 → ·2.5.
    STIFT_INPUT b = Eingabe(VM_BOLZEN, 12.0);
    b.stahlguete = 23;
    b.d_scheibe = 28.0;
    r = Ergebnis();
    EXPECT_NEAR(DIN(b, 100, &r), 1660.0, TOL);
    b.d_scheibe = 40.0;
    const double A40 = PI / 4.0 * 1600.0 + 40.0 * 8.0 - PI / 4.0 * 196.0;
    EXPECT_NEAR(DIN(b, 100, &r), A40 * 2.5, 1e-6);
    // Under a steel member 1 the tension alone unless ax_option1 asks for the washer.
    b.mat1 = MAT_STAHLBLECH;
    EXPECT_NEAR(DIN(b, 100, &r), 400.0 / 1.25 * PI * 36.0, 1e-6);
    b.ax_option1 = 1;
    EXPECT_NEAR(DIN(b, 100, &r), A40 * 2.5, 1e-6);
}

TEST(AusziehenDIN, ScheibenflaecheUndEindringfaktor) {
    {
        AnhangZustand anhang(Anhang::Ohne);
        struct Fall {
            double d, d_w, A;
        } faelle[] = {{12, 21, 390}, {12, 23, 390}, {20, 28, 664}, {12, 35, 1020}, {16, 44, 1550},
                      {24, 56, 2670}, {27, 72, 4270}, {30, 85, 6080}, {36, 105, 9430}};
        for (const Fall& f : faelle) EXPECT_EQ(Calc_Scheibenflaeche(f.d, f.d_w), f.A) << f.d_w;
        EXPECT_NEAR(Calc_Scheibenflaeche(12, 40), PI / 4 * 1600 + 320 - PI / 4 * 196, 1e-9);
    }
    AnhangZustand anhang(Anhang::Mit);
    EXPECT_NEAR(Calc_Scheibenflaeche(12, 44), 3.0 * PI / 4.0 * (44.0 * 44.0 - 196.0), 1e-9);
    // Factor by t: 14 d exactly 1.0 through 0.85 + 0.15, 10 d 0.85, 7 d 0.7, 4 d 0.5 with the
    // flag, 2 d 0.25 with it, 3.5 d 0.35 without.
    struct Fall {
        double t;
        int flag;
        double k;
    } faelle[] = {{56.0, 0, 1.0}, {56.1, 0, 1.0}, {40.0, 0, 0.85}, {48.0, 0, 0.925}, {28.0, 0, 0.7},
                  {16.0, 1, 0.5}, {8.0, 1, 0.25}, {14.0, 0, 0.35}};
    for (const Fall& f : faelle) EXPECT_NEAR(Calc_Eindringfaktor(4.0, f.t, f.flag), f.k, 1e-12) << f.t;
}

} // namespace
