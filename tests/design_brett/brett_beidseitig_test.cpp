// Recessed splice boards on both faces (connection type 2) through the calculation: each
// board takes half the normal force, the transverse force and the in-plane shear, the
// moment of either sign as a couple between the boards; plywood, steel and aluminium.
#include "brett_fuge.h"
#include "design/holz_abstaende.h"
#include "design/kombinationen.h"

TEST(BrettBeidseitig, SperrholzQuerMitAnhang) {
    Anhang anhang(true, false, false);  // γM of plywood 1.2 (default)
    auto d = Brettfuge(STOSSTYP_BRETT_BEIDSEITIG);
    d->stoss.brett_quer = 0;
    // Self weight n_yy 20, n_xy 8, q_y 4, m_yy −3; imposed n_yy −90 (class 2):
    //   g0 s0 (27, 10.8, 5.4, −4.05), g0 s1 (20, 8, 4, −3),
    //   g1 s0 (−108, 10.8, 5.4, −4.05), g1 s1 (−115, 8, 4, −3).
    Lastfall(*d, 0, 20.0, 8.0, 4.0, -3.0);
    Lastfall(*d, 2, -90.0);
    EXPECT_EQ(d->calculate(), 0);
    Erwarte_Kombination(*d, 1, 1, -115.0, 8.0, 4.0, -3.0);

    // Face grain along the joint, stressed across it: f_m 30, f_t 31, f_c 22, f_v 2.2,
    // f_v,xy 9.5; γM 1.2, k_mod 0.6 / 0.8: permanent f_t,d 15.5, f_c,d 11.0, f_m,d 15.0, f_v,d 1.1, f_v,xy,d 4.75.
    // z_M = 106 mm. One board: N = |m| / z_M · 1000 + n / 2, M = 27 · N / 2 / 1000 +
    // |q · 42| / 2 / 1000; shear stresses from half of q and of n_xy.
    // g0 s0: N = 38.2075 + 13.5 = 51.7075, M = 0.6981 + 0.1134 = 0.8115;
    //        u_σ = 2.0373 / 15.5 + 7.1049 / 15.0 = 0.6051 (the other board, N = −24.71,
    //        gives 0.2656);
    //        τ_q = 1.5 · 2700 / 25380 = 0.15957, τ_xy = 1.5 · 5400 / 25380 = 0.31915.
    // The couple adds to one board's normal force and takes from the other's; the row
    // holds the board that governs. In g0 the pulled board (N = n/2 + |m|/z_M) governs;
    // in g1 the compression of n/2 and the couple's push add on the other board:
    // g1 s0: N = −54 − 38.2075 = −92.2075, M = |27 · N / 2 / 1000| + 0.1134 = 1.2448 +
    //        0.1134 = 1.3582; σ_c = 3.6331, σ_m = 11.8921,
    //        u_σ = 11.8921 / 20 + (3.6331 / 14.6667)² = 0.5946 + 0.0614 = 0.6560, the
    //        maximum (the board with N = −15.79 alone gave 0.1088);
    // g1 s1: N = −57.5 − 28.3019 = −85.8019, M = 1.1583 + 0.084 = 1.2423;
    //        u_σ = 10.8776 / 20 + (3.3807 / 14.6667)² = 0.5970 (0.1437 before).
    Erwarte_Holz(d->erg_brett_beidseitig.zeile,
                 {
                     {0, 0, 51.70754716981133, 0.811451886792453, 0.6, 1.2, 15.499999999999998, 11.0, 15.0,
                      2.0373344038538743, 7.104911012980063, 0.1595744680851064, 0.3191489361702128,
                      0.605101663479566, 0.1450676982591876, 0.0671892497200448, 0.605101663479566},
                     {0, 1, 38.301886792452834, 0.6010754716981132, 0.6, 1.2, 15.499999999999998, 11.0, 15.0,
                      1.5091365954473142, 5.262897046651897, 0.1182033096926714, 0.2364066193853428,
                      0.44822345442930805, 0.1074575542660649, 0.049769814607440586, 0.44822345442930805},
                     {1, 0, -92.20754716981132, 1.3582018867924528, 0.8, 1.2, 20.666666666666668,
                      14.666666666666668, 20.0, -3.633079084704938, 11.892145055533252, 0.1595744680851064,
                      0.3191489361702128, 0.6559674659592475, 0.1088007736943907, 0.05039193729003359,
                      0.6559674659592475},
                     {1, 1, -85.80188679245283, 1.2423254716981134, 0.8, 1.2, 20.666666666666668,
                      14.666666666666668, 20.0, -3.380688998914611, 10.87755425705379, 0.1182033096926714,
                      0.2364066193853428, 0.597008664798165, 0.08059316569954866, 0.03732736095558044,
                      0.597008664798165},
                 });
    const ERGEBNIS_BRETT_BEIDSEITIG& e = d->erg_brett_beidseitig;
    const ERGEBNIS_BRETT_BEIDSEITIG_ZEILE& z = e.zeile[0][0];
    EXPECT_NEAR(z.q_y_d_2, 2.7, 1e-12);
    EXPECT_NEAR(z.n_xy_d_2, 5.4, 1e-12);
    EXPECT_NEAR(z.v_res, std::sqrt(10.8 * 10.8 + 5.4 * 5.4), 1e-12);  // the whole forces
    EXPECT_EQ(e.z_M, 106.0);
    EXPECT_EQ(e.e_Z, 42.0);
    EXPECT_EQ(e.q_flag, 1);
    EXPECT_NEAR(e.u_max, 0.6559674659592475, 1e-12);
    EXPECT_EQ(e.max_group, 1);
    EXPECT_EQ(e.max_slot, 0);
    const auto eintraege = Eintraege(*d);
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0].name, "Stoßbrett");
    EXPECT_EQ(eintraege[0].u, e.u_max);
}

TEST(BrettBeidseitig, StahlUndAluminium) {
    // Self weight n_yy 30, n_xy 10, q_y 3, m_yy 2: g0 s0 1.35·LF1, g0 s1 LF1. A metal
    // plate takes the whole resultant shear √(n_xy,d² + q_y,d²).
    struct Fall {
        int mat, guete;
        double t;
        std::initializer_list<MetallZeile> zeilen;
    };
    const Fall faelle[] = {
        // Steel S235, t = 10, the screws' holes d + 1 = 7 mm at 100 mm: z_M = 160 − 20 =
        // 140 mm, A = 10 · 930 = 9300, W = 15500; no EC5 part (f_y 240), EC3 γM0 1.05:
        // f_y,d 228.57.
        // g0 s0: N = 2.7 / 140 · 1000 + 20.25 = 39.5357, M = 10 · N / 2 / 1000 + 0.08505 =
        //        0.28273; σ = 4.2512 + 18.2405 = 22.4917; τ = 1.5 · 14094.4 / 9300 = 2.2733;
        //        σ_v = 22.8338 → u = 0.099898.
        {MAT_STAHLBLECH, S235, 10.0,
         {
             {0, 0, 39.53571428571429, 0.28272857142857144, 14.094413787029243, 228.57142857142856, 22.491705069124425,
              2.273292546295039, 22.83375514276176, 0.09840120967741936, 0.017226379584096514, 0.0998976787495827,
              0.0998976787495827},
             {0, 1, 29.285714285714285, 0.2094285714285714, 10.44030650891055, 228.57142857142856, 16.6605222734255,
              1.683920404662992, 16.913892698342043, 0.07288978494623656, 0.012760281173404827, 0.07399828055524645,
              0.07399828055524645},
         }},
        // Aluminium 5083 H24/H34 (sheets up to 25 mm), t = 8: z_M = 144 mm, A = 8 · 930 =
        // 7440, W = 9920; EC9 γM0 1.15: f_y,d = 250 / 1.15 = 217.39.
        // g0 s0: N = 2.7 / 144 · 1000 + 20.25 = 39.0, M = 8 · 39 / 2 / 1000 + 0.08505 = 0.24105;
        //        σ = 5.2419 + 24.2994 = 29.5413, τ = 2.8416, σ_v = 29.9485 → u = 0.137763.
        {MAT_ALUMINIUMBLECH, AL_5083_H24, 8.0,
         {
             {0, 0, 39.0, 0.24105000000000001, 14.094413787029243, 217.39130434782606, 29.541330645161292,
              2.841615682868799, 29.94853177292876, 0.13589012096774195, 0.022640384596241132, 0.13776324615547228,
              0.13776324615547228},
             {0, 1, 28.888888888888886, 0.17855555555555552, 10.44030650891055, 217.39130434782606, 21.88246714456392,
              2.10490050582874, 22.184097609576856, 0.10065934886499402, 0.016770655256474913, 0.10204684900405353,
              0.10204684900405353},
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.mat);
        Anhang anhang(false, true, true);
        anhang.ec3().ec3_1.gamma_M0 = 1.05;
        anhang.ec9().gamma_M0 = 1.15;
        auto d = Brettfuge(STOSSTYP_BRETT_BEIDSEITIG);
        Metallblech(*d, f.mat, f.guete, f.t);
        Lastfall(*d, 0, 30.0, 10.0, 3.0, 2.0);
        d->calculate();
        const ERGEBNIS_BRETT_BEIDSEITIG& e = d->erg_brett_beidseitig;
        EXPECT_EQ(e.z_M, 160.0 - 2.0 * f.t);
        Erwarte_Metall(e.zeile, f.zeilen);
        EXPECT_EQ(e.u_max, e.zeile[0][0].u);
        EXPECT_EQ(e.max_group, 0);
        EXPECT_EQ(e.max_slot, 0);
    }
}

TEST(BrettBeidseitig, NettoquerschnittOhneFlaecheIstNichtNachweisbar) {
    Anhang ohne(false, false, false);
    auto d = Brettfuge(STOSSTYP_BRETT_BEIDSEITIG);
    d->stoss.a1 = 5.0;  // holes of 6 mm every 5 mm: negative net width
    Lastfall(*d, 0, 20.0);
    // The calculation refuses screws that close (a1 = 7 d in the panels); the boards'
    // own verification, run on the combinations, shows the net section.
    EXPECT_EQ(d->calculate(), VM_HOLZ_ABSTAND_ZU_KLEIN);
    EXPECT_TRUE(d->ergebnisse.empty());
    Generate_Kombinationen(*d);
    d->Nachweis_DecklageBeidseitig();
    const ERGEBNIS_BRETT_BEIDSEITIG& e = d->erg_brett_beidseitig;
    EXPECT_EQ(e.b_net_x, -200.0);
    EXPECT_EQ(e.zeile[0][0].u, INF);
    EXPECT_EQ(e.zeile[0][0].sigma_t, INF);
    EXPECT_EQ(e.u_max, INF);
}

TEST(BrettBeidseitig, PanelOhneRaumFuerDasKraftpaar) {
    // Boards thicker than half the panel leave no lever arm (z_M ≤ 0): a moment cannot be
    // carried, the board fails; without a moment the boards still work.
    Anhang ohne(false, false, false);
    auto d = Brettfuge(STOSSTYP_BRETT_BEIDSEITIG);
    d->stoss.brett_dicke = 80.0;
    Lastfall(*d, 0, 10.0, 0.0, 0.0, 1.0);
    d->calculate();
    EXPECT_EQ(d->erg_brett_beidseitig.z_M, 0.0);
    EXPECT_EQ(d->erg_brett_beidseitig.zeile[0][0].n_yym_d, INF);
    EXPECT_EQ(d->erg_brett_beidseitig.u_max, INF);

    d->lastfaelle[0].m_yy = 0.0;
    d->berechnet = false;
    d->calculate();
    // N = 13.5 / 2 = 6.75 kN/m on A = 80 · 940 = 75200 mm², M = 80 · 6.75 / 2 / 1000 = 0.27.
    EXPECT_NEAR(d->erg_brett_beidseitig.zeile[0][0].n_yym_d, 6.75, 1e-12);
    EXPECT_NEAR(d->erg_brett_beidseitig.zeile[0][0].M_d, 0.27, 1e-12);
    EXPECT_LT(d->erg_brett_beidseitig.u_max, 1.0);
}
