// The yield modes between two timber members: every mode divided by its factor before
// the choice, the annex's single factor, the design-values method, the rope-effect
// share, a bolt in a wider hole, a threaded rod, the penetration of a nail, double shear,
// and the design-values twin.
#include "genaues_verfahren.h"

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double TOL_GenauesVerfahren = 1e-6;
constexpr int C24_GenauesVerfahren = 5;
constexpr int GL24H = 2;

// Dowel (or bolt) d 12 in C24_GenauesVerfahren / C24_GenauesVerfahren, t 18/100, f_u 400, single shear, force along the
// grain: f_h = 0.082·0.88·350 = 25.256 both sides (β 1), M = 0.3·400·12^2.6 = 76745.42.
// Modes: 1 5455.296, 2 30307.2, 3 10294.670, 4 5074.472, 5 11398.598, 6 7843.538.
// seil > 0: a rope rule of a quarter F_ax,Rk = seil, at most 25 % of the mode (a bolt's).
STIFT_RESULT Stabduebel(int verfahren, int vm_typ, int passbolzen, int gewindestange, double seil = 0.0) {
    STIFT_RESULT r{};
    const SEIL_REGEL regel{seil, 0.25, true};
    EXPECT_EQ(Calc_Versagensarten(verfahren, 1, 12.0, 200, 90, 0, 0, passbolzen, gewindestange, vm_typ, 0, 0, 18, 100,
                                  350, 350, MAT_NADELHOLZ, MAT_NADELHOLZ, C24_GenauesVerfahren, C24_GenauesVerfahren,
                                  400, nullptr, nullptr, &r, seil > 0.0 ? &regel : nullptr),
              0);
    return r;
}

TEST(GenauesVerfahren, TeilungVorDemVergleich) {
    struct Fall {
        const char* was;
        Anhang anhang;
        int verfahren, vm_typ, passbolzen, gewindestange;
        double seil;
        int versagen;
        double gammaM, FvRk, S;
    } faelle[] = {
        // Without annex a/1.3 = 4196.38 beats d/1.2 = 4228.73 although d is smaller.
        {"no annex", Anhang::Ohne, 1, VM_STABDUEBEL, 1, 0, 0, 1, 1.3, 5455.296, 0},
        // With the annex's single factor (1.3) the smallest value governs.
        {"annex", Anhang::Mit, 1, VM_STABDUEBEL, 1, 0, 0, 4, 1.3, 5074.472457482157, 0},
        // Design-values method: nothing divided, γM 1.
        {"design values", Anhang::Ohne, 2, VM_STABDUEBEL, 1, 0, 0, 4, 1.0, 5074.472457482157, 0},
        // Rope share F_ax/4 = 500: the bending modes carry it, d = 5074.472 + min(500,
        // 0.25·5074.472) = 5574.472 is now larger than a = 5455.296, which carries none and
        // governs unchanged: its own value and no share.
        {"rope share, embedment governs", Anhang::Mit, 1, VM_STABDUEBEL, 1, 0, 500, 1, 1.3, 5455.296, 0},
        // A share of 100: d + 100 = 5174.472 stays below a; d governs with its share.
        {"rope share, bending governs", Anhang::Mit, 1, VM_STABDUEBEL, 1, 0, 100, 4, 1.3, 5074.472457482157, 100},
        // A bolt in a 13 mm hole: f_h 24.969 but the modes with d 12: a = 24.969·18·12 =
        // 5393.304 → 4148.70 beats d 5044.569/1.2 = 4203.81.
        {"bolt d + 1", Anhang::Ohne, 1, VM_BOLZEN, 0, 0, 0, 1, 1.3, 5393.304, 0},
        // A fitted M12 threaded rod: M = 0.3·400·10.9^2.6 = 59770.95, d = 4510.259 → /1.2 = 3758.55.
        {"threaded rod", Anhang::Ohne, 1, VM_BOLZEN, 1, 1, 0, 4, 1.2, 4510.259206091468, 0},
    };
    for (const Fall& f : faelle) {
        AnhangZustand anhang(f.anhang);
        const STIFT_RESULT r = Stabduebel(f.verfahren, f.vm_typ, f.passbolzen, f.gewindestange, f.seil);
        EXPECT_EQ(r.versagen_k, f.versagen) << f.was;
        EXPECT_NEAR(r.gammaM, f.gammaM, 1e-12) << f.was;
        EXPECT_NEAR(r.FvRk, f.FvRk, TOL_GenauesVerfahren) << f.was;
        EXPECT_NEAR(r.dFvRk_seil, f.S, TOL_GenauesVerfahren) << f.was;
        EXPECT_EQ(r.k_eindring, 1.0) << f.was;
        EXPECT_EQ(r.f_uk_ist, 400.0) << f.was;
    }
}

TEST(GenauesVerfahren, NagelMitEindringtiefe) {
    AnhangZustand anhang(Anhang::Ohne);
    // Nail d 4, C24_GenauesVerfahren (18.934939) / GL24h (20.828432), β 1.1, M 6616.50, t1 24, t2 100.
    // l 34: the point is 10 mm into member 2, which replaces t2 (t2/t1 = 10/24): mode c =
    // f_h,1 t1 d/(1 + β)·[√(β + 2β²(1 + q + q²) + β³q²) − β(1 + q)] = 621.091 (/1.3 = 477.76) governs
    // (b 833.137, e 762.756). With l 124 (penetration 100) mode d 915.071/1.2.
    STIFT_RESULT r{};
    Calc_Versagensarten(1, 1, 4.0, 34, 90, 0, 0, 0, 0, VM_NAGEL, 0, 0, 24, 100, 350, 385, MAT_NADELHOLZ, MAT_BSH_EC,
                        C24_GenauesVerfahren, GL24H, 600, nullptr, nullptr, &r);
    EXPECT_EQ(r.versagen_k, 3);
    EXPECT_NEAR(r.FvRk, 621.0909432912985, TOL_GenauesVerfahren);
    EXPECT_NEAR(r.beta, 1.1, 1e-12);
    Calc_Versagensarten(1, 1, 4.0, 124, 90, 0, 0, 0, 0, VM_NAGEL, 0, 0, 24, 100, 350, 385, MAT_NADELHOLZ, MAT_BSH_EC,
                        C24_GenauesVerfahren, GL24H, 600, nullptr, nullptr, &r);
    EXPECT_EQ(r.versagen_k, 4);
    EXPECT_NEAR(r.FvRk, 915.0713209493911, TOL_GenauesVerfahren);
    EXPECT_NEAR(r.gammaM, 1.2, 1e-12);
    EXPECT_NEAR(r.Myk, 6616.502524782923, 1e-9);
    EXPECT_NEAR(r.fh1k, 18.934938519591032, 1e-9);
    EXPECT_NEAR(r.fh2k, 20.828432371550138, 1e-9);
}

TEST(GenauesVerfahren, ZweischnittigUndAndereScherfugen) {
    AnhangZustand anhang(Anhang::Ohne);
    // Dowel d 12, outer members C24_GenauesVerfahren 30 (25.256), middle GL24h 80 (27.7816), β 1.1:
    // g 9092.16/1.3, h 13335.17/1.3, j 5568.611/1.2 = 4640.51, k 8028.117/1.1 → j (9).
    STIFT_RESULT r{};
    Calc_Versagensarten(1, 2, 12.0, 200, 90, 0, 0, 1, 0, VM_STABDUEBEL, 0, 0, 30, 80, 350, 385, MAT_NADELHOLZ,
                        MAT_BSH_EC, C24_GenauesVerfahren, GL24H, 400, nullptr, nullptr, &r);
    EXPECT_EQ(r.versagen_k, 9);
    EXPECT_NEAR(r.FvRk, 5568.61104572843, TOL_GenauesVerfahren);
    // A staple d 1.8 (M = 150 d³ = 874.8) in gypsum fibreboard 12.5 (f_h,1 = 7·1.8^−0.7·12.5^0.9
    // = 45.042895) over C24_GenauesVerfahren 40 (24.060251; the legs pass through, t2 stays 40): mode d
    // 371.458713/1.2 governs, × 1.5/1.8 for the gypsum fibreboard → FvRk 309.548928.
    STIFT_RESULT k{};
    Calc_Versagensarten(1, 1, 1.8, 60, 90, 0, 0, 0, 0, VM_KLAMMER, 0, 0, 12.5, 40, 1100, 350, MAT_FERMACELL,
                        MAT_NADELHOLZ, 0, C24_GenauesVerfahren, 800, nullptr, nullptr, &k);
    EXPECT_EQ(k.versagen_k, 4);
    EXPECT_NEAR(k.FvRk, 309.5489276818424, TOL_GenauesVerfahren);
    EXPECT_NEAR(k.Myk, 874.8, 1e-9);
    // Three shear planes: no mode, no capacity.
    STIFT_RESULT drei{};
    Calc_Versagensarten(1, 3, 12.0, 200, 90, 0, 0, 1, 0, VM_STABDUEBEL, 0, 0, 30, 80, 350, 385, MAT_NADELHOLZ,
                        MAT_BSH_EC, C24_GenauesVerfahren, GL24H, 400, nullptr, nullptr, &drei);
    EXPECT_EQ(drei.versagen_k, 0);
    EXPECT_EQ(drei.FvRk, 0.0);
    // Without a result nothing is stored and the status is 0.
    EXPECT_EQ(Calc_Versagensarten(1, 1, 12.0, 200, 90, 0, 0, 1, 0, VM_STABDUEBEL, 0, 0, 30, 80, 350, 385,
                                  MAT_NADELHOLZ, MAT_BSH_EC, C24_GenauesVerfahren, GL24H, 400, nullptr, nullptr, nullptr),
              0);
}

TEST(GenauesVerfahren, Bemessungswerte) {
    AnhangZustand anhang(Anhang::Mit);
    // The dowel of the first case with k_mod 0.8, γM 1.3 both members, γM,s 1.1:
    // f_h,d = 0.8·25.256/1.3 = 15.542154, M_d = 76745.42/1.1 = 69768.567; mode 1 =
    // 15.542154·18·12 = 3357.105 is the smallest (4 3789.93, 6 5866.63), nothing divided.
    STIFT_RESULT r{};
    EXPECT_EQ(Calc_Versagensarten_Bd(1.3, 1.3, 1.1, 0.8, 0.8, 1, 12.0, 200, 90, 0, 0, 1, 0, VM_STABDUEBEL, 0, 0, 18,
                                     100, 350, 350, MAT_NADELHOLZ, MAT_NADELHOLZ, C24_GenauesVerfahren, C24_GenauesVerfahren, 400, nullptr, nullptr, &r),
              0);
    EXPECT_EQ(r.versagen_d, 1);
    EXPECT_NEAR(r.FvRd, 3357.1052307692307, TOL_GenauesVerfahren);
    EXPECT_NEAR(r.fh1d, 15.542153846153846, 1e-9);
    EXPECT_NEAR(r.fh2d, 15.542153846153846, 1e-9);
    EXPECT_NEAR(r.Myd, 69768.5666244874, 1e-6);
    EXPECT_NEAR(r.beta, 1.0, 1e-12);
    EXPECT_EQ(r.k_eindring, 1.0);
    EXPECT_EQ(r.FvRk, 0.0);  // the characteristic value is not this routine's
}

} // namespace
