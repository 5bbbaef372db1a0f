// Buckling of a screw under compression: the whole block for an 8 and a 10 mm screw.
#include "schraube_knicken.h"

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "mat_typ.h"

namespace {

STIFT_INPUT Schraube(double d, double d_kern, double winkel, double l_gewinde, int rostfrei) {
    STIFT_INPUT e{};
    e.d = d;
    e.d_kern = d_kern;
    e.winkel_achse = winkel;
    e.l_gewinde = l_gewinde;
    e.rostfrei = rostfrei;
    e.mat1 = MAT_NADELHOLZ;
    e.guete1 = 5;  // C24, ρ 350
    e.t1 = 60;
    e.gammaM1 = 1.3;
    e.gammaM2 = 1.3;
    return e;
}

TEST(SchraubeKnicken, AchtMillimeter) {
    AnhangZustand anhang(Anhang::Ohne);
    // d 8, d1 5.4, ρ 350, 90°, carbon steel, γM1 1.1 without annex, k_mod 0.8 both:
    // c_h = (0.19 + 0.96)·350·180/180 = 402.5, I = π 5.4⁴/64 = 41.739279,
    // N_ki = √(402.5·210000·I) = 59397.075, N_pl = π 5.4²/4·1000 = 22902.210,
    // λ = 0.620949, k = 0.795922, k_c = 0.772899, F_knick,k = 17701.091.
    // Cap: l_ef = min(80, 100/1) = 80, f_ax 12: 12·8·80 = 7680 (k), f_ax,d = 0.8·12/1.3
    // = 7.384615 → 4726.154 (d); buckling governs neither.
    STIFT_RESULT r{};
    r.kmod1 = r.kmod2 = 0.8;
    EXPECT_EQ(Calc_Schraube_Knicken(Schraube(8, 5.4, 90, 80, 0), 100, &r), 0);
    EXPECT_NEAR(r.c_h, 402.5, 1e-9);
    EXPECT_NEAR(r.I_schraube, 41.73927853541309, 1e-9);
    EXPECT_NEAR(r.N_kik, 59397.074997055126, 1e-6);
    EXPECT_NEAR(r.N_plk, 22902.210444671106, 1e-6);
    EXPECT_NEAR(r.N_pld, 20820.191313337367, 1e-6);
    EXPECT_NEAR(r.lambda_k, 0.6209493419063289, 1e-12);
    EXPECT_NEAR(r.k_knick, 0.7959216313740021, 1e-12);
    EXPECT_NEAR(r.k_c, 0.7728988184433361, 1e-12);
    EXPECT_NEAR(r.F_knick_k, 17701.091392426926, 1e-6);
    EXPECT_NEAR(r.F_knick_d, 16091.90126584266, 1e-6);
    EXPECT_NEAR(r.F_druck_grenze_k, 7680.0, 1e-9);
    EXPECT_NEAR(r.F_druck_grenze_d, 4726.153846153847, 1e-9);
    EXPECT_EQ(r.f_axk_druck, 12.0);
    EXPECT_NEAR(r.f_axd_druck, 7.384615384615385, 1e-12);
    EXPECT_NEAR(r.F_druck_k, 7680.0, 1e-9);
    EXPECT_NEAR(r.F_druck_d, 4726.153846153847, 1e-9);
    EXPECT_EQ(r.knick_massgebend_k, 0);
    EXPECT_EQ(r.knick_massgebend_d, 0);
    EXPECT_EQ(r.f_yk_schraube, 1000.0);
    EXPECT_EQ(r.E_schraube, 210000.0);
    EXPECT_EQ(r.gammaM1_stahl, 1.1);
}

TEST(SchraubeKnicken, ZehnMillimeter) {
    {
        AnhangZustand anhang(Anhang::Mit);
        // d 10, d1 6.4 at 45°, annex: γM1 = the annex's particleboard factor (1.3).
        // c_h = (0.19 + 1.2)·350·135/180 = 364.875, I = 82.354966, N_ki = 79437.689,
        // N_pl = 32169.909, λ = 0.636373, k_c = 0.763622, F_knick,k = 24565.642,
        // N_pl,d = 32169.909/1.3. Cap: l_ef = min(200, 100/sin 45°) = 141.421, f_ax 11.5,
        // denominator (1)·½ + 1.2·½ = 1.1 → 14784.960; f_ax,d 7.076923 → 9098.437.
        STIFT_RESULT r{};
        r.kmod1 = r.kmod2 = 0.8;
        EXPECT_EQ(Calc_Schraube_Knicken(Schraube(10, 6.4, 45, 200, 0), 100, &r), 0);
        EXPECT_NEAR(r.c_h, 364.875, 1e-9);
        EXPECT_NEAR(r.N_kik, 79437.68854364307, 1e-6);
        EXPECT_NEAR(r.k_c, 0.763621757707564, 1e-12);
        EXPECT_NEAR(r.F_knick_k, 24565.6422823482, 1e-6);
        EXPECT_NEAR(r.N_pld, 24746.083671355078, 1e-6);
        EXPECT_NEAR(r.F_druck_grenze_k, 14784.959970263548, 1e-6);
        EXPECT_NEAR(r.F_druck_grenze_d, 9098.436904777569, 1e-6);
        EXPECT_EQ(r.f_axk_druck, 11.5);
        EXPECT_EQ(r.gammaM1_stahl, 1.3);
    }
    AnhangZustand anhang(Anhang::Ohne);
    // Stainless (f_y 500), 90°, long thread and deep penetration: the buckling value governs.
    // N_pl = 16084.954, λ 0.418757, k_c 0.887356: F_knick,k 14273.075 ≤ 23000,
    // F_knick,d 12975.523 ≤ 14153.846.
    STIFT_RESULT r{};
    r.kmod1 = r.kmod2 = 0.8;
    EXPECT_EQ(Calc_Schraube_Knicken(Schraube(10, 6.4, 90, 200, 1), 300, &r), 1);
    EXPECT_EQ(r.f_yk_schraube, 500.0);
    EXPECT_NEAR(r.F_knick_k, 14273.07497540729, 1e-6);
    EXPECT_NEAR(r.F_druck_k, 14273.07497540729, 1e-6);
    EXPECT_NEAR(r.F_druck_d, 12975.522704915717, 1e-6);
    EXPECT_EQ(r.knick_massgebend_k, 1);
    EXPECT_EQ(r.knick_massgebend_d, 1);
}

TEST(SchraubeKnicken, OhneDichteNichts) {
    AnhangZustand anhang(Anhang::Ohne);
    STIFT_INPUT e = Schraube(8, 5.4, 90, 80, 0);
    e.mat1 = MAT_OHNE;  // no density
    STIFT_RESULT r{};
    r.k_c = -1.0;
    EXPECT_EQ(Calc_Schraube_Knicken(e, 100, &r), 0);
    EXPECT_EQ(r.k_c, -1.0);
    EXPECT_EQ(r.F_druck_k, 0.0);
}

} // namespace
