// Fully threaded screws crossed at 45° (connection type 6) through the calculation of
// the data object: characteristic values of one screw, the forces on one cross, its
// ratios and utilisation per combination, the maximum and the entry.
#include <cmath>
#include <limits>
#include <string>

#include "vm_fuge.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Two panels of five 40 mm C24 layers (200 mm), crosses of ASSY VG cylinder-head screws
// 8 × 240 mm (l_ef 230, d1 5) every 150 mm; EC5 and EC3 parts with their defaults.
std::unique_ptr<FRAM52_DATA> Schraubenkreuz(double l = 240.0) {
    auto d = Fuge(STOSSTYP_VGS45, MAT_NADELHOLZ, C24, 24.0, 100.0);
    BSP(d->platte1, {40.0, 40.0, 40.0, 40.0, 40.0});
    BSP(d->platte2, {40.0, 40.0, 40.0, 40.0, 40.0});
    d->platte1_dicke = 200.0;
    d->platte2_dicke = 200.0;
    d->stoss.a1 = 150.0;
    Verbindungsmittel(*d, VM_ASSY_VG_ZYLINDERKOPF, 8.0, l, 230.0, 10.0, 800.0);
    d->vm.d_1 = 5.0;
    d->vm.winkel = 45.0;
    return d;
}

double Eintrag_Vgs(const FRAM52_DATA& d) { return Eintrag_von(d, "Vollgewindeschrauben unter 45°"); }

struct Zeile {
    int g, s;
    double F_n, F_q, F_xy, M_d, F_v_Rd, F_ax_Rd, u_M, u_ax, u_v, u;
};

// Characteristic values of one screw:
//   L = min(240, √2 · 200) = 240; s = 240 / (2√2) = 84.85 mm in each panel.
//   Thread: from l − l_ef = 10 to l/2 = 120 in panel 1 and from L − l/2 = 120 to
//   L + l_ef − l = 230 in panel 2, 110 mm each: f_ax = 11 (ASSY d 8; no reduction at
//   45°), 110 · 8 · 11 · (350/350)^0.8 = 9680 N each.
//   Buckling in panel 1 (bedding to L/2, thread l_ef − l/2 = 110, 45°): N_pl = π · 5²/4
//   · 1000 = 19635, c_h = 1.15 · 350 · 135/180 = 301.9, λ = 0.667, κ = 0.745: 14625 N,
//   limited by the withdrawal 8 · 11 · 110 = 9680 N.
//   R_tu = 22000 N (ASSY d 8); M_y = 23000 Nmm.
//   Lateral: the screws sit in the narrow faces, f_h = 20 · 8^−0.5 = 7.0711 N/mm² on both
//   sides (β = 1), t1 = t2 = 84.85, rope effect from F_ax,Rk,2 = 9680 N: mode f 1.15 ·
//   √(2 · 23000 · 7.0711 · 8) = 1855.09 plus min(9680/4, 1855.09) = 3710.17 N.
// Per combination (k_mod of both panels in service class 1: 0.6 permanent, 0.8
// medium-term; γM 1.3, γM2 1.25): F_v,Rd = 3710.17 · k/1.3, F_ax,Rd = min(9680 k/1.3,
// 22000/1.25) = 9680 k/1.3, M_Rd = 23000 · 2/1000/1.25 = 36.8 Nm.
//   Self weight n_yy 2, n_xy 5, q_y 1, m_yy −0.04; imposed load n_yy 1, n_xy 3, m_yy −0.06.
//   1.35 G: F_n = 405, F_q = 202.5, F_xy = 1012.5 N, M_d = −8.1 Nm: u_ax = 607.5/√2/4467.69
//   = 0.09615, u_v = 1012.5 · 0.5 / 1712.39 = 0.29564, u_M = 8.1/36.8 = 0.22011.
//   1.35 G + 1.5 Q: M_d = −21.6 Nm: u_M = 0.58696 governs by its magnitude over u_v =
//   0.36955 (a signed ratio would have left the moment out).
TEST(NachweisSchraubenkreuz, AssyMitNegativemMoment) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(true);
    Ec9Teil ec9(false);
    auto d = Schraubenkreuz();
    d->platte1.decklage_quer = 1;
    Lastfall(*d, 0, 2.0, 5.0, 1.0, -0.04);
    Lastfall(*d, 2, 1.0, 3.0, 0.0, -0.06);
    d->calculate();

    const ERGEBNIS_VGS& e = d->erg_vgs;
    const VM_KENNWERTE& k = e.kennwerte;
    Gleich(e.l_ef_45, 240.0, "L");
    Gleich(e.l_2, 220.0, "2 l_ef − l");
    Gleich(e.a_req, 48.0, "a_req (6d in both panels)");
    Gleich(k.abst_1.a3_t_0, 48.0, "a3,t panel 1");
    Gleich(k.abst_2.a4_t_90, 48.0, "a4,t panel 2");
    Gleich(k.f_h_1_k, 7.0710678118654755, "f_h panel 1");
    Gleich(k.f_h_2_k, 7.0710678118654755, "f_h panel 2");
    Gleich(k.M_y_Rk, 23000.0, "M_y");
    Gleich(k.f_ax_k_1, 11.0, "f_ax 1");
    Gleich(k.l_ef_1, 110.0, "l_ef 1");
    Gleich(k.l_ef_2, 110.0, "l_ef 2");
    Gleich(k.F_ax_Rk_1, 9680.0, "F_ax 1");
    Gleich(k.F_ax_Rk_2, 9680.0, "F_ax 2");
    Gleich(k.F_ki_Rk, 9680.0, "F_ki");
    Gleich(k.R_tu_k, 22000.0, "R_tu");
    Gleich(k.F_v_Rk, 3710.173733225273, "F_v");

    const Zeile soll[] = {
        {0, 0, 405.0, 202.5, 1012.5, -8.1, 1712.3878768732027, 4467.692307692308, 0.22010869565217397,
         0.09614972115049515, 0.29563979448651884, 0.29563979448651884},
        {0, 1, 300.0, 150.0, 750.0, -6.0, 1712.3878768732027, 4467.692307692308, 0.16304347826086957,
         0.07122201566703344, 0.21899244036038434, 0.21899244036038434},
        {1, 0, 630.0, 202.5, 1687.5, -21.6, 2283.1838358309374, 5956.923076923077, 0.5869565217391305,
         0.0988205467380089, 0.3695497431081485, 0.5869565217391305},
        {1, 1, 525.0, 150.0, 1425.0, -19.5, 2283.1838358309374, 5956.923076923077, 0.5298913043478262,
         0.08012476762541264, 0.3120642275135476, 0.5298913043478262},
    };
    for (const Zeile& z : soll) {
        const ERGEBNIS_VGS_ZEILE& r = e.zeile[z.g][z.s];
        const std::string w = "row " + std::to_string(z.g) + "/" + std::to_string(z.s);
        Gleich(r.F_n, z.F_n, w + " F_n");
        Gleich(r.F_q, z.F_q, w + " F_q");
        Gleich(r.F_xy, z.F_xy, w + " F_xy");
        Gleich(r.M_d, z.M_d, w + " M_d");
        Gleich(r.F_v_Rd, z.F_v_Rd, w + " F_v_Rd");
        Gleich(r.F_ax_Rd, z.F_ax_Rd, w + " F_ax_Rd");
        Gleich(r.M_Rd, 36.8, w + " M_Rd");
        Gleich(r.u_M, z.u_M, w + " u_M");
        Gleich(r.u_ax, z.u_ax, w + " u_ax");
        Gleich(r.u_v, z.u_v, w + " u_v");
        Gleich(r.u_kom, z.u_v * z.u_v + z.u_ax * z.u_ax, w + " u_kom");
        Gleich(r.u, z.u, w + " u");
    }
    EXPECT_EQ(e.zeile[1][0].k_mod_1, 0.8);
    EXPECT_EQ(e.zeile[1][0].k_mod_2, 0.8);
    EXPECT_EQ(e.max_group, 1);
    EXPECT_EQ(e.max_slot, 0);
    Gleich(e.u_max, 0.5869565217391305, "u_max");
    Gleich(Eintrag_Vgs(*d), 0.5869565217391305, "entry");
    Gleich(d->max_ausnutzung, 0.5869565217391305, "overall maximum");
}

// Each panel takes its own service class: panel 1 in service class 3 gives k_mod 0.5
// (permanent) and 0.9 (instantaneous), panel 2 in service class 1 keeps 0.6 and 1.1. The
// admissibility check takes panel 2's class (side 2 of the record), so the carbon-steel
// ASSY screw is admitted.
// Seismic combinations take γM of accidental situations (EC5: 1.05 here) and γM2 of
// accidental situations (EC3: 1.15): M_Rd = 23000 · 2/1000/1.15 = 40 Nm and R_tu,d =
// 22000/1.15 (steel: no k_mod). Pure shear (earthquake n_xy 16 kN/m with self weight n_xy
// 4): F_xy = 20 · 150 = 3000 N; u_v = 3000 · 0.5 / (3710.17 · √(0.9 · 1.1)/1.05) = 0.42894
// = u, u_kom = u_v².
TEST(NachweisSchraubenkreuz, ErdbebenUndNutzungsklasseDerPlatte1) {
    Ec5Teil ec5(true);
    ec5.ec5().gamma_M_accidental = 1.05;
    Ec3Teil ec3(true);
    ec3.teil().ec3_1.gamma_M2_acc = 1.15;
    Ec9Teil ec9(false);
    auto d = Schraubenkreuz();
    d->platte1.nkl = 3;
    Lastfall(*d, 0, 0.0, 4.0);
    Lastfall(*d, 5, 0.0, 16.0);
    EXPECT_EQ(d->calculate(), 0);

    const ERGEBNIS_VGS& e = d->erg_vgs;
    const ERGEBNIS_VGS_ZEILE& r0 = e.zeile[0][0];
    EXPECT_EQ(r0.k_mod_1, 0.5);
    EXPECT_EQ(r0.k_mod_2, 0.6);
    EXPECT_EQ(r0.gamma_M, 1.3);
    EXPECT_EQ(r0.gamma_M2, 1.25);
    ASSERT_EQ(d->kombinationen.gruppe[1].kombi[0].aussergewoehnlich, 1);
    const ERGEBNIS_VGS_ZEILE& r = e.zeile[1][0];
    EXPECT_EQ(r.k_mod_1, 0.9);
    EXPECT_EQ(r.k_mod_2, 1.1);
    EXPECT_EQ(r.gamma_M, 1.05);
    EXPECT_EQ(r.gamma_M2, 1.15);
    Gleich(r.M_Rd, 40.0, "M_Rd accidental");
    Gleich(r.R_tu_d, 22000.0 / 1.15, "R_tu,d accidental");
    Gleich(r.F_xy, 3000.0, "F_xy");
    const double u_v = 1500.0 / (3710.173733225273 * std::sqrt(0.9 * 1.1) / 1.05);
    Gleich(r.u_v, u_v, "u_v");
    EXPECT_EQ(r.u_ax, 0.0);
    EXPECT_EQ(r.u_M, 0.0);
    Gleich(r.u_kom, u_v * u_v, "u_kom");
    Gleich(r.u, u_v, "u");
    Gleich(e.u_max, u_v, "u_max");
    Gleich(Eintrag_Vgs(*d), u_v, "entry");
}

// The admissibility check takes the service class of panel 2, the member on side 2 of the
// connection record: a carbon-steel ASSY screw of d = 8 > 4 with panel 2 in service class
// 3 is not admissible (59), whatever panel 1's class; the stainless screw is.
TEST(NachweisSchraubenkreuz, ZulaessigkeitMitDerNutzungsklasseDerPlatte2) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(true);
    Ec9Teil ec9(false);
    auto d = Schraubenkreuz();
    d->platte2.nkl = 3;
    Lastfall(*d, 0, 0.0, 4.0);
    EXPECT_EQ(d->calculate(), 59);
    EXPECT_TRUE(d->ergebnisse.isEmpty());
    EXPECT_EQ(d->erg_vgs.kennwerte.F_v_Rk, 0.0);
    EXPECT_EQ(d->erg_vgs.zeile[0][0].u, kInf);
    EXPECT_EQ(d->Tragfaehigkeit_Vollgewindeschrauben(90.0), 59);

    d->vm.rostfrei = 1;
    EXPECT_EQ(d->Tragfaehigkeit_Vollgewindeschrauben(90.0), 0);
    EXPECT_GT(d->erg_vgs.kennwerte.F_v_Rk, 0.0);
}

// Normal and transverse force of opposite signs load one screw of the cross with
// (|F_n| + |F_q|)/√2 = 810/√2 = 572.76 N (the sum cancelled to 0). A screw of 300 mm in a
// panel of 200 mm acts over √2 · 200 mm; its thread holds 12320 N (l_ef 140 each side,
// 140 · 8 · 11): F_ax,Rd = 12320 · 0.6/1.3 = 5686.15 N, u_ax = 0.10073.
TEST(NachweisSchraubenkreuz, KraefteHebenSichNichtAufUndWirksameLaenge) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    auto d = Schraubenkreuz(300.0);
    d->vm.l_ef = 290.0;
    Lastfall(*d, 0, 2.0, 0.0, -2.0);
    d->calculate();
    const ERGEBNIS_VGS& e = d->erg_vgs;
    Gleich(e.l_ef_45, 282.842712474619, "L");
    const ERGEBNIS_VGS_ZEILE& r = e.zeile[0][0];
    Gleich(r.F_n, 405.0, "F_n");
    Gleich(r.F_q, -405.0, "F_q");
    Gleich(r.F_ax_Rd, r.F_ax_Rd, "F_ax,Rd");
    const double u_ax = 810.0 / std::sqrt(2.0) / r.F_ax_Rd;
    EXPECT_NEAR(u_ax, 0.10073, 0.00001);
    Gleich(r.u_ax, u_ax, "u_ax");
    Gleich(r.u, u_ax, "u");
    Gleich(e.u_max, u_ax, "u_max");
}

// A screw too long for the thinner panel 2 (120 mm): L/√2 = 240/√2 = 169.7 > 120.5 gives
// code 11; the loop runs every combination without capacities (infinite utilisation),
// the calculation leaves out the entry and returns the code.
TEST(NachweisSchraubenkreuz, ZuLangFuerDiePlatte2) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    auto d = Schraubenkreuz();
    BSP(d->platte2, {40.0, 40.0, 40.0});
    d->platte2_dicke = 120.0;
    Lastfall(*d, 0, 0.0, 4.0);
    EXPECT_EQ(d->calculate(), 11);
    EXPECT_TRUE(d->berechnet);
    EXPECT_TRUE(d->ergebnisse.isEmpty());
    const ERGEBNIS_VGS& e = d->erg_vgs;
    EXPECT_EQ(e.kennwerte.F_v_Rk, 0.0);
    EXPECT_EQ(e.l_ef_45, 0.0);
    EXPECT_EQ(e.zeile[0][0].u, kInf);
    EXPECT_EQ(d->Tragfaehigkeit_Vollgewindeschrauben(90.0), 11);
}

}  // namespace
