// Worked examples of the splice-board verification through the calculation: softwood
// strengths, the moment as bending or couple by its sign, pure tension and compression,
// the moment of a transverse force, compression with bending, aluminium without an EC9
// part, and the flags that describe only the current calculation.
//
// Joint (brett_fuge.h): plywood grade 3 board 27 × 310 mm on top, no annex parts;
// permanent combinations 1.35 G (slot 0) and 1.00 G (slot 1), k_mod 0.6, γM 1.3:
//   f_t,d = 29 · 0.6/1.3 = 13.384615, f_c,d = 21 · 0.6/1.3 = 9.692308,
//   f_m,d = 40 · 0.6/1.3 = 18.461538, f_v,d = 2.2 · 0.6/1.3 = 1.015385;
//   A = 25380 mm², W = 114210 mm³, e_M = 62 mm, e_Z = 42 mm.
#include "catalogues/mat_lookup.h"
#include "brett_fuge.h"

namespace {

constexpr double TOL_NachweisBrettExamples = 1e-9;
constexpr double A = 25380.0, W = 114210.0;
constexpr double F_T_D = 29.0 * 0.6 / 1.3, F_C_D = 21.0 * 0.6 / 1.3, F_M_D = 40.0 * 0.6 / 1.3,
                 F_V_D = 2.2 * 0.6 / 1.3;

// The plywood joint with one permanent load case; the row of 1.00 G.
std::unique_ptr<FRAM52_DATA> Mit_Last(int typ, double n_yy, double q_y, double m_yy) {
    auto d = Brettfuge(typ);
    Lastfall(*d, 0, n_yy, 0.0, q_y, m_yy);
    EXPECT_EQ(d->calculate(), 0);
    return d;
}

TEST(NachweisBrettBeispiele, NadelholzbrettFestigkeiten) {
    Anhang ohne(false, false, false);
    // The lookup perpendicular to the grain (kind 7) for C24, 40 × 200: the board takes
    // 0.6 f_t (0.6 · 0.4 = 0.24) and bends across its grain with that strength too; the
    // in-plane shear takes f_v (4.0), the transverse force rolling shear 2 · 0.4 = 0.8.
    auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
    d->stoss.brett_mat_typ = MAT_NADELHOLZ;
    d->stoss.brett_mat_guete = 5;
    d->stoss.brett_dicke = 40.0;
    EXPECT_EQ(d->Tragfaehigkeit_DecklageEinseitig(), 0);
    double f_t = 0.0, f_v = 0.0;
    Mat_Festigkeiten(MAT_NADELHOLZ, 5, d->platte1.nkl, 7, 40.0, 200.0, nullptr, &f_t, nullptr, &f_v, nullptr, nullptr);
    ASSERT_GT(f_t, 0.0);
    const ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
    EXPECT_NEAR(e.f_t_k, 0.6 * f_t / 1000.0, TOL_NachweisBrettExamples);
    EXPECT_NEAR(e.f_t_k, 0.24, TOL_NachweisBrettExamples);
    EXPECT_EQ(e.f_m_k, e.f_t_k);
    EXPECT_NEAR(e.f_v_xy_k, f_v / 1000.0, TOL_NachweisBrettExamples);
    EXPECT_NEAR(e.f_v_k, 0.8, TOL_NachweisBrettExamples);
}

TEST(NachweisBrettBeispiele, MomentBiegungOderKraftpaar) {
    Anhang ohne(false, false, false);
    // Board on top, 1.00 G with n_yy 10, m_yy ±5:
    //   +5 bends the board: M_d = 5, moment_art 1, n_yym_d = 10;
    //   −5 is a couple: n_yym_d = 10 + 5000 / 62 = 90.645161, M_d = 27 · N / 2 / 1000 =
    //   1.223710, moment_art −1.
    {
        auto d = Mit_Last(STOSSTYP_BRETT_OBEN, 10.0, 0.0, 5.0);
        const ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
        EXPECT_EQ(e.moment_art, 1);
        EXPECT_NEAR(e.zeile[0][1].M_d, 5.0, TOL_NachweisBrettExamples);
        EXPECT_NEAR(e.zeile[0][1].n_yym_d, 10.0, TOL_NachweisBrettExamples);
    }
    {
        auto d = Mit_Last(STOSSTYP_BRETT_OBEN, 10.0, 0.0, -5.0);
        const ERGEBNIS_BRETT_EINSEITIG& e = d->erg_brett_einseitig;
        EXPECT_EQ(e.moment_art, -1);
        EXPECT_NEAR(e.zeile[0][1].n_yym_d, 10.0 + 5000.0 / 62.0, TOL_NachweisBrettExamples);
        EXPECT_NEAR(e.zeile[0][1].M_d, 27.0 * (10.0 + 5000.0 / 62.0) / 2000.0, TOL_NachweisBrettExamples);
    }
}

TEST(NachweisBrettBeispiele, ReinerZugUndDruck) {
    Anhang ohne(false, false, false);
    // 1.00 G, n_yy ±20: σ = 20000 / 25380 = 0.788022; no moment, no transverse force.
    //   tension: u_σ = 0.788022 / 13.384615 = 0.058876;
    //   compression: u_σ = 0.788022 / 9.692308 = 0.0813039 (not squared).
    const double sigma = 20000.0 / A;
    {
        auto d = Mit_Last(STOSSTYP_BRETT_OBEN, 20.0, 0.0, 0.0);
        const auto& z = d->erg_brett_einseitig.zeile[0][1];
        EXPECT_EQ(z.M_d, 0.0);
        EXPECT_EQ(z.sigma_m, 0.0);
        EXPECT_NEAR(z.sigma_t, sigma, TOL_NachweisBrettExamples);
        EXPECT_NEAR(z.u_sigma, sigma / F_T_D, TOL_NachweisBrettExamples);
        EXPECT_EQ(d->erg_brett_einseitig.moment_art, 0);
        EXPECT_EQ(d->erg_brett_einseitig.q_flag, 0);
    }
    {
        auto d = Mit_Last(STOSSTYP_BRETT_OBEN, -20.0, 0.0, 0.0);
        const auto& z = d->erg_brett_einseitig.zeile[0][1];
        EXPECT_EQ(z.M_d, 0.0);
        EXPECT_NEAR(z.sigma_c, -sigma, TOL_NachweisBrettExamples);
        EXPECT_NEAR(z.u_sigma, sigma / F_C_D, TOL_NachweisBrettExamples);
        EXPECT_NEAR(z.u_sigma, 0.0813038638, 1e-9);
    }
}

TEST(NachweisBrettBeispiele, QuerkraftOhneMoment) {
    Anhang ohne(false, false, false);
    // 1.00 G, q_y 3: M = −|3 · 42| / 1000 = −0.126 (M ≤ 0 counts as negative);
    // σ_m = 0.126e6 / 114210 = 1.103231 from |M|; with N = 0: u_σ = 1.103231 / 18.461538
    // = 0.059758; τ_q = 1.5 · 3000 / 25380 = 0.177305, u_τ,q = 0.174619 decides.
    auto d = Mit_Last(STOSSTYP_BRETT_OBEN, 0.0, 3.0, 0.0);
    const auto& z = d->erg_brett_einseitig.zeile[0][1];
    EXPECT_NEAR(z.M_d, -0.126, TOL_NachweisBrettExamples);
    EXPECT_NEAR(z.sigma_m, 0.126e6 / W, TOL_NachweisBrettExamples);
    EXPECT_NEAR(z.u_sigma, 0.126e6 / W / F_M_D, TOL_NachweisBrettExamples);
    EXPECT_NEAR(z.u_tau_q, 1500.0 * 3.0 / A / F_V_D, TOL_NachweisBrettExamples);
    EXPECT_NEAR(z.u, 1500.0 * 3.0 / A / F_V_D, TOL_NachweisBrettExamples);
    EXPECT_EQ(d->erg_brett_einseitig.q_flag, 1);
    EXPECT_EQ(d->erg_brett_einseitig.moment_art, 0);
}

TEST(NachweisBrettBeispiele, DruckMitBiegungQuadriert) {
    Anhang ohne(false, false, false);
    // 1.00 G, n_yy −20, q_y 3: M = −0.126; u_σ = σ_m / f_m,d + (σ_c / f_c,d)²
    //   = 0.0597583 + (0.788022 / 9.692308)² = 0.0597583 + 0.0066103 = 0.0663687.
    auto d = Mit_Last(STOSSTYP_BRETT_OBEN, -20.0, 3.0, 0.0);
    const auto& z = d->erg_brett_einseitig.zeile[0][1];
    const double druck = 20000.0 / A / F_C_D;
    EXPECT_NEAR(z.u_sigma, 0.126e6 / W / F_M_D + druck * druck, TOL_NachweisBrettExamples);
    EXPECT_NEAR(z.u_sigma, 0.0663686582, 1e-9);
}

TEST(NachweisBrettBeispiele, AluminiumOhneEc9) {
    Anhang anhang(true, false, false);
    // γM0 of aluminium 1.1 without an EC9 part: f_y,d = 180 / 1.1 = 163.636364 (3004 H14,
    // whose sheets go up to 6 mm).
    auto d = Brettfuge(STOSSTYP_BRETT_OBEN);
    Metallblech(*d, MAT_ALUMINIUMBLECH, AL_3004_H14, 6.0);
    Lastfall(*d, 0, 10.0, 5.0);
    ASSERT_EQ(d->calculate(), 0);
    for (int s : {0, 1}) {
        const auto& z = d->erg_brett_einseitig.zeile[0][s];
        EXPECT_EQ(z.gamma_M0_alu, 1.1) << s;
        EXPECT_NEAR(z.f_y_d, 180.0 / 1.1, TOL_NachweisBrettExamples) << s;
    }
}

TEST(NachweisBrettBeispiele, MerkerNurDerLetztenRechnung) {
    Anhang ohne(false, false, false);
    auto d = Mit_Last(STOSSTYP_BRETT_OBEN, 10.0, 3.0, -5.0);
    ASSERT_EQ(d->erg_brett_einseitig.moment_art, -1);
    ASSERT_EQ(d->erg_brett_einseitig.q_flag, 1);
    // The same joint without moment and transverse force: both flags back at 0.
    d->lastfaelle[0].m_yy = 0.0;
    d->lastfaelle[0].q_y = 0.0;
    d->berechnet = false;
    ASSERT_EQ(d->calculate(), 0);
    EXPECT_EQ(d->erg_brett_einseitig.moment_art, 0);
    EXPECT_EQ(d->erg_brett_einseitig.q_flag, 0);
}

}  // namespace
