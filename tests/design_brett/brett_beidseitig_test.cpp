// Recessed splice boards on both faces (connection type 2) through the calculation: each
// board takes half the normal force, the transverse force and the in-plane shear, the
// moment of either sign as a couple between the boards; plywood, steel and aluminium.
#include "brett_fuge.h"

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
    // |q · 40| / 2 / 1000; shear stresses from half of q and of n_xy.
    // g0 s0: N = 38.2075 + 13.5 = 51.7075, M = 0.6981 + 0.108 = 0.8061;
    //        u_σ = 2.0373 / 15.5 + 7.0576 / 15.0 = 0.6019 (the other board, N = −24.71,
    //        gives 0.2656);
    //        τ_q = 1.5 · 2700 / 25380 = 0.15957, τ_xy = 1.5 · 5400 / 25380 = 0.31915.
    // The couple adds to one board's normal force and takes from the other's; the row
    // holds the board that governs. In g0 the pulled board (N = n/2 + |m|/z_M) governs;
    // in g1 the compression of n/2 and the couple's push add on the other board:
    // g1 s0: N = −54 − 38.2075 = −92.2075, M = |27 · N / 2 / 1000| + 0.108 = 1.2448 +
    //        0.108 = 1.3528; σ_c = 3.6331, σ_m = 11.8449,
    //        u_σ = 11.8449 / 20 + (3.6331 / 14.6667)² = 0.5922 + 0.0614 = 0.6536, the
    //        maximum (the board with N = −15.79 alone gave 0.1088);
    // g1 s1: N = −57.5 − 28.3019 = −85.8019, M = 1.1583 + 0.08 = 1.2383;
    //        u_σ = 10.8425 / 20 + (3.3807 / 14.6667)² = 0.5953 (0.1437 before).
    Erwarte_Holz(d->erg_brett_beidseitig.zeile,
                 {
                     {0, 0, 51.70754716981133, 0.8060518867924529, 0.6, 1.2, 15.499999999999998, 11.0, 15.0,
                      2.0373344038538743, 7.057629689102994, 0.1595744680851064, 0.3191489361702128,
                      0.6019495752210947, 0.1450676982591876, 0.0671892497200448, 0.6019495752210947},
                     {0, 1, 38.301886792452834, 0.5970754716981131, 0.6, 1.2, 15.499999999999998, 11.0, 15.0,
                      1.5091365954473142, 5.227873843779994, 0.1182033096926714, 0.2364066193853428,
                      0.44588857423784783, 0.1074575542660649, 0.049769814607440586, 0.44588857423784783},
                     {1, 0, -92.20754716981132, 1.352801886792453, 0.8, 1.2, 20.666666666666668,
                      14.666666666666668, 20.0, -3.633079084704938, 11.844863731656186, 0.1595744680851064,
                      0.3191489361702128, 0.653603399765394, 0.1088007736943907, 0.05039193729003359,
                      0.653603399765394},
                     {1, 1, -85.80188679245283, 1.2383254716981134, 0.8, 1.2, 20.666666666666668,
                      14.666666666666668, 20.0, -3.380688998914611, 10.842531054181887, 0.1182033096926714,
                      0.2364066193853428, 0.5952575046545698, 0.08059316569954866, 0.03732736095558044,
                      0.5952575046545698},
                 });
    const ERGEBNIS_BRETT_BEIDSEITIG& e = d->erg_brett_beidseitig;
    const ERGEBNIS_BRETT_BEIDSEITIG_ZEILE& z = e.zeile[0][0];
    EXPECT_NEAR(z.q_y_d_2, 2.7, 1e-12);
    EXPECT_NEAR(z.n_xy_d_2, 5.4, 1e-12);
    EXPECT_NEAR(z.v_res, std::sqrt(10.8 * 10.8 + 5.4 * 5.4), 1e-12);  // the whole forces
    EXPECT_EQ(e.z_M, 106.0);
    EXPECT_EQ(e.e_Z, 40.0);
    EXPECT_EQ(e.q_flag, 1);
    EXPECT_NEAR(e.u_max, 0.653603399765394, 1e-12);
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
        // g0 s0: N = 2.7 / 140 · 1000 + 20.25 = 39.5357, M = 10 · N / 2 / 1000 + 0.081 =
        //        0.27868; σ = 4.2512 + 17.9793 = 22.2304; τ = 1.5 · 14094.4 / 9300 = 2.2733;
        //        σ_v = 22.5764 → u = 0.098772.
        {MAT_STAHLBLECH, S235, 10.0,
         {
             {0, 0, 39.53571428571429, 0.27867857142857144, 14.094413787029243, 228.57142857142856, 22.23041474654378,
              2.273292546295039, 22.57642391536961, 0.09725806451612905, 0.017226379584096514, 0.09877185462974204,
              0.09877185462974204},
             {0, 1, 29.285714285714285, 0.2064285714285714, 10.44030650891055, 228.57142857142856, 16.466973886328724,
              1.683920404662992, 16.723276974347858, 0.07204301075268817, 0.012760281173404827, 0.07316433676277188,
              0.07316433676277188},
         }},
        // Aluminium 5083 H24/H34 (sheets up to 25 mm), t = 8: z_M = 144 mm, A = 8 · 930 =
        // 7440, W = 9920; EC9 γM0 1.15: f_y,d = 250 / 1.15 = 217.39.
        // g0 s0: N = 2.7 / 144 · 1000 + 20.25 = 39.0, M = 8 · 39 / 2 / 1000 + 0.081 = 0.237;
        //        σ = 5.2419 + 23.8911 = 29.1331, τ = 2.8416, σ_v = 29.5459 → u = 0.135911.
        {MAT_ALUMINIUMBLECH, AL_5083_H24, 8.0,
         {
             {0, 0, 39.0, 0.23700000000000002, 14.094413787029243, 217.39130434782606, 29.133064516129036,
              2.841615682868799, 29.545892898477693, 0.13401209677419357, 0.022640384596241132, 0.1359111073329974,
              0.1359111073329974},
             {0, 1, 28.888888888888886, 0.17555555555555552, 10.44030650891055, 217.39130434782606, 21.580047789725207,
              2.10490050582874, 21.88584659146495, 0.09926821983273595, 0.016770655256474913, 0.10067489432073878,
              0.10067489432073878},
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
    d->calculate();
    const ERGEBNIS_BRETT_BEIDSEITIG& e = d->erg_brett_beidseitig;
    EXPECT_EQ(e.b_net_x, -200.0);
    EXPECT_EQ(e.zeile[0][0].u, INF);
    EXPECT_EQ(e.zeile[0][0].sigma_t, INF);
    EXPECT_EQ(e.u_max, INF);
    // An infinite utilisation is no result: the verification was not carried out.
    EXPECT_TRUE(d->ergebnisse.empty());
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
