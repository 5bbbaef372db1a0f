// One recessed splice board (connection types 0 and 1) through the calculation: plywood,
// softwood, steel and aluminium boards, with and without the EC5, EC3 and EC9 parts; the
// moment as bending or as a force couple by its sign and the board's face; the extreme
// fibre; seismic combinations with the accidental factors; the maximum with its group
// and slot; boards whose net section carries nothing.
#include "brett_fuge.h"
#include "design/blech_abstaende.h"
#include "design/holz_abstaende.h"
#include "design/kombinationen.h"

namespace {

// Self weight n_yy 20, n_xy 4, q_y 3, m_yy 0.5; imposed n_yy −40, m_yy −1.0 (class 2).
// Combinations: g0 s0 1.35·LF1 (27, 5.4, 4.05, 0.675), g0 s1 1.00·LF1 (20, 4, 3, 0.5),
// g1 s0 1.35·LF1 + 1.5·LF3 (−33, 5.4, 4.05, −0.825), g1 s1 1.00·LF1 + 1.5·LF3 (−40, 4, 3,
// −1.0).
void Lasten_Sperrholz(FRAM52_DATA& d) {
    Lastfall(d, 0, 20.0, 4.0, 3.0, 0.5);
    Lastfall(d, 2, -40.0, 0.0, 0.0, -1.0);
}

void Erwarte_Kombinationen_Sperrholz(const FRAM52_DATA& d) {
    Erwarte_Kombination(d, 0, 0, 27.0, 5.4, 4.05, 0.675);
    Erwarte_Kombination(d, 0, 1, 20.0, 4.0, 3.0, 0.5);
    Erwarte_Kombination(d, 1, 0, -33.0, 5.4, 4.05, -0.825);
    Erwarte_Kombination(d, 1, 1, -40.0, 4.0, 3.0, -1.0);
}

}  // namespace

TEST(BrettEinseitig, SperrholzObenBiegungUndKraftpaar) {
    Anhang ohne(false, false, false);
    auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
    Lasten_Sperrholz(*d);
    EXPECT_EQ(d->calculate(), 0);
    Erwarte_Kombinationen_Sperrholz(*d);

    // Plywood grade 3, γM 1.3 (no annex); k_mod 0.6 (permanent) and 0.8 (medium-term) of
    // the board and of both panels in panel 1's service class 1 (panel 2 is in class 3).
    // f_d = f_k · k_mod / 1.3: permanent f_t,d = 29 · 0.6 / 1.3 = 13.3846, f_c,d 9.6923,
    // f_m,d 18.4615, f_v,d 1.0154, f_v,xy,d 4.3846; medium-term 17.8462, 12.9231, 24.6154,
    // 1.3538, 5.8462. A = 25380 mm², W = 114210 mm³, e_M = 62 mm, e_Z = 42 mm.
    // g0 s0: m > 0 bends the board on top: M = 0.675 + |4.05 · 42| / 1000 = 0.8451;
    //        σ_t = 27000 / 25380 = 1.0638, σ_m = 0.8451e6 / 114210 = 7.3995;
    //        u_σ = 1.0638 / 13.3846 + 7.3995 / 18.4615 = 0.4803;
    //        τ_q = 1.5 · 4050 / 25380 = 0.2394 → 0.2357, τ_xy = 1.5 · 5400 / 25380 =
    //        0.3191 → 0.0728; u = 0.4803, the maximum.
    // g0 s1: M = 0.5 + 0.126 = 0.626, u_σ = 0.7880 / 13.3846 + 5.4811 / 18.4615 = 0.3558.
    // g1 s0: m < 0 opens the top face: couple N = −33 + 0.825 / 62 · 1000 = −19.6935,
    //        M = 27 · N / 2 / 1000 − 0.1701 = −0.4360 (the sign rule takes M ≤ 0 as
    //        negative); σ_c = −0.7759, σ_m = |M| / W = 3.8172;
    //        u_σ = 3.8172 / 24.6154 + (0.7759 / 12.9231)² = 0.1587; u = u_τ,q 0.1768.
    // g1 s1: N = −40 + 1 / 62 · 1000 = −23.8710, M = −0.3223 − 0.126 = −0.4483,
    //        u_σ = 3.9249 / 24.6154 + (0.9405 / 12.9231)² = 0.1647.
    Erwarte_Holz(d->erg_brett_einseitig.zeile,
                 {
                     {0, 0, 27.0, 0.8451000000000001, 0.6, 1.3, 13.384615384615383, 9.692307692307692, 18.46153846153846, 1.0638297872340425, 7.3995271867612304, 0.23936170212765961, 0.3191489361702128, 0.4802892584440641, 0.23573500967117994, 0.07278835386338185, 0.4802892584440641},
                     {0, 1, 20.0, 0.626, 0.6, 1.3, 13.384615384615383, 9.692307692307692, 18.46153846153846, 0.7880220646178093, 5.481131249452763, 0.1773049645390071, 0.2364066193853428, 0.3557698210696771, 0.17461852568235547, 0.053917299158060636, 0.3557698210696771},
                     {1, 0, -19.693548387096776, -0.4359629032258065, 0.8, 1.3, 17.846153846153847, 12.923076923076923, 24.615384615384613, -0.7759475329825365, 3.817204301075269, 0.23936170212765961, 0.3191489361702128, 0.15867915372055869, 0.17680125725338494, 0.05459126539753639, 0.17680125725338494},
                     {1, 1, -23.870967741935484, -0.44825806451612904, 0.8, 1.3, 17.846153846153847, 12.923076923076923, 24.615384615384613, -0.9405424642212563, 3.9248582831287018, 0.1773049645390071, 0.2364066193853428, 0.16474430657946937, 0.1309638942617666, 0.04043797436854547, 0.16474430657946937},
                 });
    const ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
    const ERGEBNIS_BRETT_EINSEITIG_ZEILE& z = e.zeile[1][0];
    EXPECT_NEAR(z.q_y_d, 4.05, 1e-12);
    EXPECT_NEAR(z.n_xy_d, 5.4, 1e-12);
    EXPECT_NEAR(z.n_xy_d_2, 5.4, 1e-12);
    EXPECT_NEAR(z.v_res, std::sqrt(5.4 * 5.4 + 4.05 * 4.05), 1e-12);
    EXPECT_NEAR(z.f_v_d, 2.2 * 0.8 / 1.3, 1e-12);
    EXPECT_NEAR(z.f_v_xy_d, 9.5 * 0.8 / 1.3, 1e-12);
    EXPECT_NEAR(z.f_c_90_d, 9.0 * 0.8 / 1.3, 1e-12);
    EXPECT_EQ(z.f_t_90_d, 0.0);
    EXPECT_EQ(z.gamma_M0, 1.1);
    EXPECT_EQ(z.gamma_M0_alu, 1.1);
    EXPECT_EQ(d->kombinationen.gruppe[1].kombi[1].nummer, 4);

    // The last combination with a moment took it as a couple; a transverse force occurred.
    EXPECT_EQ(e.moment_art, -1);
    EXPECT_EQ(e.q_flag, 1);
    EXPECT_NEAR(e.u_max, 0.4802892584440641, 1e-12);
    EXPECT_EQ(e.max_group, 0);
    EXPECT_EQ(e.max_slot, 0);
    const auto eintraege = Eintraege(*d);
    ASSERT_EQ(eintraege.size(), 1u);  // no fastener entry without the fastener verification
    EXPECT_EQ(eintraege[0].name, "Stoßbrett");
    EXPECT_EQ(eintraege[0].u, e.u_max);
    EXPECT_EQ(d->max_ausnutzung, e.u_max);
}

TEST(BrettEinseitig, SperrholzUntenKraftpaarBeiPositivemMoment) {
    Anhang ohne(false, false, false);
    auto d = Brettfuge(STOSSTYP_BRETT_UNTEN);
    Lasten_Sperrholz(*d);
    EXPECT_EQ(d->calculate(), 0);
    Erwarte_Kombinationen_Sperrholz(*d);
    // The board below: a positive moment opens the bottom face and is a couple, a
    // negative one bends the board.
    // g0 s0: N = 27 + 0.675 / 62 · 1000 = 37.8871, M = 27 · N / 2 / 1000 + 0.1701 = 0.6816;
    //        u_σ = 1.4928 / 13.3846 + 5.9677 / 18.4615 = 0.4348, the maximum.
    // g0 s1: N = 20 + 0.5 / 62 · 1000 = 28.0645, M = 0.3789 + 0.126 = 0.5049; u 0.3221.
    // g1 s0: M = −0.825 − 0.1701 = −0.9951, N = −33: σ_m = 8.7129, σ_c = −1.3002;
    //        u_σ = 8.7129 / 24.6154 + (1.3002 / 12.9231)² = 0.3641.
    // g1 s1: M = −1.126, N = −40: u_σ = 9.8590 / 24.6154 + (1.5760 / 12.9231)² = 0.4154.
    Erwarte_Holz(d->erg_brett_einseitig.zeile,
                 {
                     {0, 0, 37.88709677419355, 0.681575806451613, 0.6, 1.3, 13.384615384615383, 9.692307692307692, 18.46153846153846, 1.4927934111187373, 5.967741935483871, 0.23936170212765961, 0.3191489361702128, 0.4347832303820637, 0.23573500967117994, 0.07278835386338185, 0.4347832303820637},
                     {0, 1, 28.064516129032256, 0.5048709677419354, 0.6, 1.3, 13.384615384615383, 9.692307692307692, 18.46153846153846, 1.1057728971249905, 4.420549581839903, 0.1773049645390071, 0.2364066193853428, 0.3220616521348619, 0.17461852568235547, 0.053917299158060636, 0.3220616521348619},
                     {1, 0, -33.0, -0.9951, 0.8, 1.3, 17.846153846153847, 12.923076923076923, 24.615384615384613, -1.3002364066193854, 8.712897294457576, 0.23936170212765961, 0.3191489361702128, 0.3640845353011162, 0.17680125725338494, 0.05459126539753639, 0.3640845353011162},
                     {1, 1, -40.0, -1.1260000000000001, 0.8, 1.3, 17.846153846153847, 12.923076923076923, 24.615384615384613, -1.5760441292356187, 9.859031608440592, 0.1773049645390071, 0.2364066193853428, 0.4153963752012952, 0.1309638942617666, 0.04043797436854547, 0.4153963752012952},
                 });
    const ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
    EXPECT_EQ(e.moment_art, 1);  // the last combination with a moment bent the board
    EXPECT_NEAR(e.u_max, 0.4347832303820637, 1e-12);
    EXPECT_EQ(e.max_group, 0);
    EXPECT_EQ(e.max_slot, 0);
}

TEST(BrettEinseitig, StaendigeKombinationUeberKuerzererKlasse) {
    Anhang ohne(false, false, false);
    auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
    // Self weight n_yy 10, imposed n_yy 2: tension only. The medium-term combinations
    // carry more (16.5 and 13 kN/m against 13.5 and 10), but with k_mod 0.8 instead of 0.6:
    //   g0 s0: 13.5 · 1000 / 25380 = 0.53191 / (29 · 0.6 / 1.3 = 13.38462) = 0.039741;
    //   g1 s0: 16.5 · 1000 / 25380 = 0.65012 / (29 · 0.8 / 1.3 = 17.84615) = 0.036429.
    // The permanent combination governs. Pure tension: no bending stress.
    Lastfall(*d, 0, 10.0);
    Lastfall(*d, 2, 2.0);
    d->calculate();
    Erwarte_Kombination(*d, 0, 0, 13.5, 0.0, 0.0, 0.0);
    Erwarte_Kombination(*d, 1, 0, 16.5, 0.0, 0.0, 0.0);
    const ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
    EXPECT_NEAR(e.zeile[0][0].u, 0.039740767913915384, 1e-12);
    EXPECT_NEAR(e.zeile[1][0].u, 0.03642903725442244, 1e-12);
    EXPECT_NEAR(e.zeile[1][1].u, 0.02870166571560555, 1e-12);
    EXPECT_EQ(e.zeile[0][0].sigma_m, 0.0);
    EXPECT_EQ(e.zeile[0][0].M_d, 0.0);
    EXPECT_EQ(e.u_max, e.zeile[0][0].u);
    EXPECT_EQ(e.max_group, 0);
    EXPECT_EQ(e.max_slot, 0);
    EXPECT_EQ(e.moment_art, 0);
    EXPECT_EQ(e.q_flag, 0);

    // Pure compression is not squared: −10 and −2 give u = σ_c / f_c,d.
    d->lastfaelle[0].n_yy = -10.0;
    d->lastfaelle[2].n_yy = -2.0;
    d->berechnet = false;
    d->calculate();
    EXPECT_NEAR(e.zeile[0][0].u_sigma, 0.5319148936170213 / (21.0 * 0.6 / 1.3), 1e-12);
    EXPECT_NEAR(e.zeile[0][0].sigma_c, -0.5319148936170213, 1e-12);
    EXPECT_EQ(e.zeile[0][0].sigma_t, 0.0);
}

TEST(BrettEinseitig, NadelholzbrettNurSchub) {
    Anhang anhang(true, false, false);
    anhang.ec5().gamma_M_solid_timber = 1.25;
    auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
    d->stoss.brett_mat_typ = MAT_NADELHOLZ;
    d->stoss.brett_mat_guete = C24;
    d->stoss.brett_breite = 120.0;
    // A softwood board carries neither n_yy nor m_yy: the load case holds none.
    Lastfall(*d, 0, 0.0, 6.0, 2.0, 0.0);
    // 120 mm is narrower than the rows and their edge distances ask (the board's end
    // a3,t = 12 d = 72 mm beyond the outer row: 2 (42 + 40 + 72) + 1 = 309 mm): the
    // calculation refuses the joint; the board's own verification, run on the
    // combinations, shows what its width does to its strengths.
    EXPECT_EQ(d->calculate(), VM_HOLZ_ABSTAND_ZU_KLEIN);
    Generate_Kombinationen(*d);
    d->Nachweis_DecklageEinseitig();
    Erwarte_Kombination(*d, 0, 0, 0.0, 8.1, 2.7, 0.0);
    // C24 read across the grain; the annex's size factor k_h = (150/120)^0.2 = 1.04564
    // raises bending and tension along the grain only, not f_t,90 (EN 1995-1-1 3.2(3)):
    // f_t,k 0.6 · 0.4 = 0.24 (with k_h it was 0.25095), f_c,k 2.5, f_v,xy,k = 4.0; the
    // board bends across its grain, so f_m,k = f_t,k, and the transverse force shears it
    // as rolling shear, f_v,k = 2 f_t,90,k = 0.8; γM of solid timber 1.25, k_mod 0.6:
    // f_m,d = f_t,d = 0.1152, f_c,d 1.2, f_v,d = 0.384, f_v,xy,d = 1.92.
    // Transverse force without moment: M = −|2.7 · 42| / 1000 = −0.1134 (taken as
    // negative), N = 0 is compression: u_σ = σ_m / f_t,d = 0.99291 / 0.1152 = 8.6190,
    // the utilisation (with f_m,k 25.1 it would have been 0.0824).
    // τ_q = 1.5 · 2700 / 25380 = 0.15957 → 0.41556; τ_xy = 1.5 · 8100 / 25380 = 0.47872 →
    // 0.24934.
    Erwarte_Holz(d->erg_brett_einseitig.zeile,
                 {
                     {0, 0, 0.0, -0.1134, 0.6, 1.25, 0.1152, 1.2, 0.1152, 0.0,
                      0.9929078014184397, 0.1595744680851064, 0.4787234042553192, 8.61899133175729,
                      0.4155585106382979, 0.24933510638297873, 8.61899133175729},
                     {0, 1, 0.0, -0.084, 0.6, 1.25, 0.1152, 1.2, 0.1152, 0.0,
                      0.7354872603099554, 0.1182033096926714, 0.3546099290780142, 6.384438023523918,
                      0.30782111899133174, 0.18469267139479906, 6.384438023523918},
                 });
    const ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
    EXPECT_NEAR(e.k_h, std::pow(1.25, 0.2), 1e-12);
    EXPECT_NEAR(e.f_v_xy_k, 4.0, 1e-12);
    EXPECT_NEAR(e.f_v_k, 0.8, 1e-12);
    EXPECT_NEAR(e.f_m_k, e.f_t_k, 1e-15);
    EXPECT_NEAR(e.f_t_90_k, 0.4, 1e-12);
    EXPECT_EQ(e.moment_art, 0);
    EXPECT_EQ(e.q_flag, 1);
    EXPECT_NEAR(e.u_max, 8.61899133175729, 1e-12);
}

TEST(BrettEinseitig, KmodDerSchwaecherenPlatteInIhrerKlasse) {
    Anhang ohne(false, false, false);
    auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
    // Panel 2's first layer of particleboard P4 (k_mod in service class 1: permanent
    // 0.30, medium-term 0.65), panel 2 in its own class 1; the row shows the weaker
    // panel's k_mod,B, while the board's strengths take the board's own k_mod,A.
    d->platte2.aufbau.schicht[0].mat_typ = MAT_SPANPLATTE;
    d->platte2.aufbau.schicht[0].mat_guete = 0;
    Lastfall(*d, 0, 10.0);
    Lastfall(*d, 2, 2.0);
    d->calculate();
    const ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
    // k_mod,A of the plywood board 0.6 / 0.8, k_mod,B 0.30 / 0.65.
    // g0 s0: f_t,d = 29 · 0.6 / 1.3 = 13.3846, u = 0.53191 / 13.3846 = 0.039741 (with the
    // mean √(0.6 · 0.3) of a connection it was 9.46429 and 0.056202).
    EXPECT_EQ(e.zeile[0][0].k_mod_A, 0.6);
    EXPECT_EQ(e.zeile[0][0].k_mod_B, 0.3);
    EXPECT_EQ(e.zeile[0][0].k_mod, 0.6);
    EXPECT_NEAR(e.zeile[0][0].u, 13500.0 / 25380.0 / (29.0 * 0.6 / 1.3), 1e-12);
    EXPECT_EQ(e.zeile[1][0].k_mod_A, 0.8);
    EXPECT_EQ(e.zeile[1][0].k_mod_B, 0.65);
}

TEST(BrettEinseitig, StahlblechOhneUndMitAnhang) {
    // Steel S235, t = 10 mm on top, the screws' holes d + 1 = 7 mm at 100 mm: A = 10 ·
    // 930 = 9300 mm², W = 10² · 930 / 6 = 15500 mm³. Self weight n_yy −20, n_xy 10, q_y 2,
    // m_yy 0.3; earthquake n_xy 30. Combinations: g0 s0 1.35·LF1 (−27, 13.5, 2.7, 0.405),
    // g0 s1 LF1 (−20, 10, 2, 0.3), seismic g1 s0 LF1 + LF6 (−20, 40, 2, 0.3).
    // m > 0 bends the plate: M = 0.405 + 2.7 · 42 / 1000 = 0.5184, 0.384 and 0.384.
    // Extreme fibre: σ = |N| / A + |M| / W; g0 s0: 27000 / 9300 + 0.5184e6 / 15500 =
    // 2.9032 + 33.4452 = 36.3484 (the signed sum would give 30.54).
    // τ = 1.5 · v_res / A with v_res = √(13.5² + 2.7²) = 13.7674 → 2.2205;
    // σ_v = √(36.3484² + 3 · 2.2205²) = 36.5513.
    struct Fall {
        bool anhang;
        std::initializer_list<MetallZeile> zeilen;
        double gamma_M0, gamma_M0_erdbeben, gamma_M, gamma_M_erdbeben;
    };
    const Fall faelle[] = {
        // Without annex parts: f_y 240 (older set), γM0 1.1 also in the seismic
        // combination: f_y,d 218.18; u = 36.5513 / 218.18 = 0.16753.
        {false,
         {
             {0, 0, -27.0, 0.5184, 13.76735268670052, 218.18181818181816, 36.348387096774196, 2.220540755919439, 36.551301594923245,
              0.16659677419354843, 0.017627909793678568, 0.16752679897673156, 0.16752679897673156},
             {0, 1, -20.0, 0.384, 10.198039027185569, 218.18181818181816, 26.924731182795696, 1.644845004384769,
              27.07503821846166, 0.12340501792114696, 0.013057710958280419, 0.12409392516794929, 0.12409392516794929},
             {1, 0, -20.0, 0.384, 40.049968789001575, 218.18181818181816, 26.924731182795696, 6.459672385322834,
              29.15687313898591, 0.12340501792114696, 0.051280536869965296, 0.13363566855368544, 0.13363566855368544},
         },
         1.1, 1.1, 1.3, 1.0},
        // EC5 and EC3 parts: f_y 235 (Eurocode set), γM0 1.05, in the seismic
        // combination γM0,acc 1.02: f_y,d 223.81 and 230.39.
        {true,
         {
             {0, 0, -27.0, 0.5184, 13.76735268670052, 223.8095238095238, 36.348387096774196, 2.220540755919439, 36.551301594923245,
              0.16240768702814004, 0.017184654808537713, 0.163314326275189, 0.163314326275189},
             {0, 1, -20.0, 0.384, 10.198039027185569, 223.8095238095238, 26.924731182795696, 1.644845004384769,
              27.07503821846166, 0.12030199039121482, 0.012729373932250156, 0.12097357501865849, 0.12097357501865849},
             {1, 0, -20.0, 0.384, 40.049968789001575, 230.39215686274508, 26.924731182795696, 6.459672385322834,
              29.15687313898591, 0.11686479066575155, 0.04856276760451646, 0.126553236603258, 0.126553236603258},
         },
         1.05, 1.02, 1.25, 1.05},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anhang ? "with annex" : "without annex");
        Anhang anhang(f.anhang, f.anhang, false);
        anhang.ec3().ec3_1.gamma_M0 = 1.05;
        anhang.ec3().ec3_1.gamma_M0_acc = 1.02;
        anhang.ec5().gamma_M_steel_in_connections = 1.25;
        anhang.ec5().gamma_M_accidental = 1.05;
        auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
        Metallblech(*d, MAT_STAHLBLECH, S235, 10.0);
        Lastfall(*d, 0, -20.0, 10.0, 2.0, 0.3);
        Lastfall(*d, 5, 0.0, 30.0);
        EXPECT_EQ(d->calculate(), 0);
        Erwarte_Kombination(*d, 0, 0, -27.0, 13.5, 2.7, 0.405);
        Erwarte_Kombination(*d, 1, 0, -20.0, 40.0, 2.0, 0.3);
        ASSERT_EQ(d->kombinationen.gruppe[1].kombi[0].aussergewoehnlich, 1);
        const ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
        Erwarte_Metall(e.zeile, f.zeilen);
        EXPECT_EQ(e.zeile[0][0].gamma_M0, f.gamma_M0);
        EXPECT_EQ(e.zeile[1][0].gamma_M0, f.gamma_M0_erdbeben);
        EXPECT_EQ(e.zeile[0][0].gamma_M, f.gamma_M);
        EXPECT_EQ(e.zeile[1][0].gamma_M, f.gamma_M_erdbeben);
        EXPECT_EQ(e.moment_art, 1);
        EXPECT_EQ(e.max_group, 0);
        EXPECT_EQ(e.max_slot, 0);
        EXPECT_EQ(e.u_max, e.zeile[0][0].u);
        ASSERT_EQ(d->ergebnisse.size(), 1);
        EXPECT_EQ(d->ergebnisse[0].ausnutzung, e.u_max);
    }
}

TEST(BrettEinseitig, AluminiumblechOhneUndMitEC9) {
    // Aluminium 5083 H24/H34 (f_o 250, sheets up to 25 mm), t = 8 mm below, the screws'
    // holes d + 1 = 7 mm at 100 mm: A = 8 · 930 = 7440 mm², W = 8² · 930 / 6 = 9920 mm³,
    // e_M = 2/3 · (120 − 8) = 74.667 mm. Self weight n_yy 15, n_xy 6, m_yy 0.2; LF6 n_xy 20.
    // A positive moment below is a couple: g0 s0 N = 20.25 + 0.27 / 74.667 · 1000 = 23.8661,
    // M = 8 · N / 2 / 1000 = 0.09546; σ = 23866.1 / 7440 + 95464.3 / 9920 = 12.8312,
    // τ = 1.5 · 8100 / 7440 = 1.6331, σ_v = 13.1393.
    struct Fall {
        bool ec9;
        std::initializer_list<MetallZeile> zeilen;
        int max_group;
    };
    const Fall faelle[] = {
        // Without an EC9 part γM0 = 1.1 in every combination (f_y,d 250 / 1.1 = 227.27); the
        // seismic combination governs narrowly: σ_v = √(9.5046² + 3 · 5.2419²) = 13.1442 →
        // 0.057835 against 0.057813.
        {false,
         {
             {0, 0, 23.86607142857143, 0.09546428571428572, 8.100000000000001, 227.27272727272725, 12.831221198156683,
              1.6330645161290325, 13.139289804915055, 0.05645737327188941, 0.012445623141482821, 0.057812875141626245,
              0.057812875141626245},
             {0, 1, 17.67857142857143, 0.07071428571428572, 6.0, 227.27272727272725, 9.504608294930875,
              1.2096774193548387, 9.732807262900039, 0.04182027649769585, 0.009218980104802089, 0.042824351956760175,
              0.042824351956760175},
             {1, 0, 17.67857142857143, 0.07071428571428572, 26.0, 227.27272727272725, 9.504608294930875,
              5.241935483870968, 13.144247475274705, 0.04182027649769585, 0.03994891378747572, 0.057834688891208706,
              0.057834688891208706},
         },
         1},
        // EC9 γM0 1.15 (f_y,d 217.39); the seismic combination takes the EC5 part's
        // accidental 1.05 (f_y,d 238.10): the permanent combination governs.
        {true,
         {
             {0, 0, 23.86607142857143, 0.09546428571428572, 8.100000000000001, 217.39130434782606, 12.831221198156683,
              1.6330645161290325, 13.139289804915055, 0.05902361751152075, 0.013011333284277496, 0.06044073310260926,
              0.06044073310260926},
             {0, 1, 17.67857142857143, 0.07071428571428572, 6.0, 217.39130434782606, 9.504608294930875,
              1.2096774193548387, 9.732807262900039, 0.04372119815668203, 0.009638024655020366, 0.04477091340934018,
              0.04477091340934018},
             {1, 0, 17.67857142857143, 0.07071428571428572, 26.0, 238.09523809523807, 9.504608294930875,
              5.241935483870968, 13.144247475274705, 0.03991935483870968, 0.03813305406986319, 0.05520583939615377,
              0.05520583939615377},
         },
         0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ec9 ? "with EC9" : "without EC9");
        Anhang anhang(true, true, f.ec9);
        anhang.ec9().gamma_M0 = 1.15;
        anhang.ec5().gamma_M_accidental = 1.05;
        auto d = Brettfuge(STOSSTYP_BRETT_UNTEN);
        Metallblech(*d, MAT_ALUMINIUMBLECH, AL_5083_H24, 8.0);
        Lastfall(*d, 0, 15.0, 6.0, 0.0, 0.2);
        Lastfall(*d, 5, 0.0, 20.0);
        d->calculate();
        const ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
        EXPECT_NEAR(e.e_M, 2.0 / 3.0 * 112.0, 1e-12);
        Erwarte_Metall(e.zeile, f.zeilen);
        EXPECT_EQ(e.zeile[0][0].gamma_M0_alu, f.ec9 ? 1.15 : 1.1);
        EXPECT_EQ(e.zeile[1][0].gamma_M0_alu, f.ec9 ? 1.05 : 1.1);
        EXPECT_EQ(e.moment_art, -1);
        EXPECT_EQ(e.q_flag, 0);
        EXPECT_EQ(e.max_group, f.max_group);
        EXPECT_EQ(e.max_slot, 0);
    }
}

TEST(BrettEinseitig, ErdbebenMitDemTeilbeiwertAussergewoehnlicherSituationen) {
    // A plywood board in the seismic combination (filed with class 4, k_mod 1.1): γM of
    // accidental situations, 1.0 without an annex and the EC5 part's value with one.
    for (const bool mit : {false, true}) {
        SCOPED_TRACE(mit ? "with annex" : "without annex");
        Anhang anhang(mit, false, false);
        anhang.ec5().gamma_M_accidental = 1.05;
        auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
        Lastfall(*d, 0, 10.0);
        Lastfall(*d, 5, 20.0);
        d->calculate();
        Erwarte_Kombination(*d, 1, 0, 30.0, 0.0, 0.0, 0.0);
        const ERGEBNIS_BRETT_EINSEITIG_ZEILE& z = d->erg_brett_einseitig.zeile[1][0];
        const double gamma = mit ? 1.05 : 1.0;
        EXPECT_EQ(z.gamma_M, gamma);
        EXPECT_EQ(d->erg_brett_einseitig.zeile[0][0].gamma_M, mit ? 1.2 : 1.3);
        EXPECT_EQ(z.k_mod, 1.1);
        // u = 30000 / 25380 / (29 · 1.1 / γM).
        EXPECT_NEAR(z.u, 30000.0 / 25380.0 / (29.0 * 1.1 / gamma), 1e-12);
    }
}

TEST(BrettEinseitig, NettoquerschnittOhneFlaecheIstNichtNachweisbar) {
    // First a board that carries, then holes as wide as their spacing (e_x = the hole,
    // 6 mm in plywood, 7 mm in steel; net width 0): every ratio and stress of every row is infinite, none is kept from
    // the calculation before; the board's verification cannot be carried out. Holes that
    // close are refused before by the calculation: a steel plate's bearing rests on
    // p1 = 2.2 d0, the panels take screws at a1 = 7 d (solid softwood, pre-drilled); the
    // board's own verification, run on the combinations, shows the net section.
    for (const int mat : {MAT_SPERRHOLZ, MAT_STAHLBLECH}) {
        SCOPED_TRACE(mat);
        Anhang ohne(false, false, false);
        auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
        if (mat == MAT_STAHLBLECH) Metallblech(*d, MAT_STAHLBLECH, S235, 10.0);
        Lastfall(*d, 0, 20.0, 4.0, 3.0, 0.5);
        d->calculate();
        const ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
        ASSERT_LT(e.u_max, 1.0);

        d->stoss.a1 = mat == MAT_STAHLBLECH ? 7.0 : 6.0;  // the hole: d + 1 in a steel plate
        d->berechnet = false;
        if (mat == MAT_STAHLBLECH) {
            EXPECT_EQ(d->calculate(), VM_BLECH_ABSTAND_ZU_KLEIN);
            EXPECT_TRUE(d->ergebnisse.empty());
            continue;
        }
        EXPECT_EQ(d->calculate(), VM_HOLZ_ABSTAND_ZU_KLEIN);
        EXPECT_TRUE(d->ergebnisse.empty());
        Generate_Kombinationen(*d);
        d->Nachweis_DecklageEinseitig();
        EXPECT_EQ(e.b_net_x, 0.0);
        for (int s : {0, 1}) {
            const ERGEBNIS_BRETT_EINSEITIG_ZEILE& z = e.zeile[0][s];
            for (double v : {z.u, z.u_sigma, z.u_tau, z.u_tau_q, z.u_tau_xy, z.u_v, z.sigma_pl, z.tau_pl,
                             z.sigma_v_pl, z.sigma_t, z.sigma_c, z.sigma_m, z.tau_q, z.tau_xy})
                EXPECT_EQ(v, INF) << "slot " << s;
        }
        // The design strengths do not depend on the section.
        EXPECT_NEAR(e.zeile[0][0].f_t_d, 29.0 * 0.6 / 1.3, 1e-12);
        EXPECT_EQ(e.u_max, INF);
    }
    // A bolt that is not a fitted bolt has a 1 mm wider hole: d = 11 at e_x = 12 leaves
    // nothing, a fitted bolt leaves 1000 − 11 · 1000 / 12 = 83.3 mm (bolts that close
    // are refused by the calculation for their spacing; the board's own verification
    // shows the section).
    for (const int passbolzen : {0, 1}) {
        auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
        d->vm.typ = VM_BOLZEN;
        d->vm.d = 11.0;
        d->vm.passbolzen = passbolzen;
        d->stoss.a1 = 12.0;
        Lastfall(*d, 0, 1.0);
        EXPECT_EQ(d->calculate(), VM_HOLZ_ABSTAND_ZU_KLEIN);
        Generate_Kombinationen(*d);
        d->Nachweis_DecklageEinseitig();
        if (passbolzen) EXPECT_LT(d->erg_brett_einseitig.u_max, 1.0);
        else EXPECT_EQ(d->erg_brett_einseitig.u_max, INF);
    }
}

TEST(BrettEinseitig, OhneMomentKeineBiegespannungAusFrueherenRechnungen) {
    // A row that had a bending stress keeps none when the next calculation has no moment
    // and no transverse force.
    Anhang ohne(false, false, false);
    auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
    Lastfall(*d, 0, 20.0, 0.0, 0.0, 0.5);
    d->calculate();
    const ERGEBNIS_BRETT_EINSEITIG_ZEILE& z = d->erg_brett_einseitig.zeile[0][0];
    ASSERT_GT(z.sigma_m, 0.0);
    ASSERT_EQ(d->erg_brett_einseitig.moment_art, 1);

    d->lastfaelle[0].m_yy = 0.00001 / 1.35;  // below the moment threshold in both combinations
    d->berechnet = false;
    d->calculate();
    EXPECT_EQ(z.M_d, 0.0);
    EXPECT_EQ(z.sigma_m, 0.0);
    EXPECT_NEAR(z.u_sigma, 27000.0 / 25380.0 / (29.0 * 0.6 / 1.3), 1e-12);
    EXPECT_EQ(d->erg_brett_einseitig.moment_art, 0);  // reset by the capacity routine
}

TEST(BrettEinseitig, BrettstoffOhneTeilbeiwertVersagt) {
    // LVL without tables of its own (13) has no partial factor (γM 0) with an annex and no
    // k_mod without one: the design strengths are not finite positive numbers, so the
    // board fails instead of passing with an infinite strength.
    for (const bool mit : {true, false}) {
        SCOPED_TRACE(mit ? "with annex" : "without annex");
        Anhang anhang(mit, false, false);
        auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
        d->stoss.brett_mat_typ = MAT_FURNIERSCHICHTHOLZ;
        d->stoss.brett_mat_guete = C24;
        Lastfall(*d, 0, 0.0, 1.0);
        d->calculate();
        const ERGEBNIS_BRETT_EINSEITIG_ZEILE& z = d->erg_brett_einseitig.zeile[0][0];
        EXPECT_EQ(z.gamma_M, mit ? 0.0 : 1.3);
        EXPECT_EQ(z.u, INF);
        EXPECT_EQ(d->erg_brett_einseitig.u_max, INF);
    }
}
