// Worked examples of the withdrawal and head pull-through parameters and the washer
// areas.
#include "ausziehparameter.h"

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

// An absolute tolerance, for expected values that are themselves computed in floating point.
// EXPECT_EQ is kept for results that must match exactly.
constexpr double TOL = 1e-12;

TEST(AusziehparameterBeispiele, NagelUndKlammer) {
    {
        // The inner block ends this state before the next one is created below, so the two objects
        // are never alive together.
        AnhangZustand anhang(Anhang::Mit);
        // ρ capped at 500: 20·10⁻⁶ · 500² = 5.
        EXPECT_NEAR(Ausziehparameter_f1k(VM_NAGEL, 0.0, 0, 0, 600.0), 5.0, TOL);
        // Staple at u = 30: 20·10⁻⁶ · 350² · 2/3 = 2.45 · 0.6666666666666666.
        EXPECT_DOUBLE_EQ(Ausziehparameter_f1k(VM_KLAMMER, 30.0, 0, 0, 350.0), 1.6333333333333333);
        // At 20 the factor 2/3 does not apply: 20·10⁻⁶ · 350² = 2.45. The pair 20 and 30 brackets
        // the limit without fixing where it lies.
        EXPECT_NEAR(Ausziehparameter_f1k(VM_KLAMMER, 20.0, 0, 0, 350.0), 2.45, TOL);
    }
    AnhangZustand anhang(Anhang::Ohne);
    // 18·10⁻⁶ · 500² = 4.5; staple 18·10⁻⁶ · 350² · 0.3333333 = 2.205 · 0.3333333.
    EXPECT_NEAR(Ausziehparameter_f1k(VM_NAGEL, 0.0, 0, 0, 600.0), 4.5, TOL);
    // The factor is 0.3333333 with seven digits, not 1/3. An exact third would give 0.735, off by
    // 7·10⁻⁸ and far outside the tolerance.
    EXPECT_NEAR(Ausziehparameter_f1k(VM_KLAMMER, 30.0, 0, 0, 350.0), 0.7349999265, TOL);
    EXPECT_NEAR(Ausziehparameter_f1k(VM_KLAMMER, 20.0, 0, 0, 350.0), 2.205, TOL);
}

TEST(AusziehparameterBeispiele, Sondernaegel) {
    // 350² = 122,500, so the factor 30·10⁻⁶ used below stands for 3.675.
    const double rho2 = 350.0 * 350.0;
    {
        AnhangZustand anhang(Anhang::Mit);
        // Type 22 depends on the annex: 0 with it, 50·10⁻⁶ · 122,500 = 6.125 without it.
        EXPECT_EQ(Ausziehparameter_f1k(22, 0.0, 0, 0, 350.0), 0.0);
        // The third argument set to 1 brings type 16 to 0 with the annex, but leaves the full
        // 3.675 without it.
        EXPECT_EQ(Ausziehparameter_f1k(16, 0.0, 1, 0, 350.0), 0.0);
        EXPECT_NEAR(Ausziehparameter_f1k(16, 0.0, 0, 1, 350.0), 0.7 * 30e-6 * rho2, TOL);
    }
    AnhangZustand anhang(Anhang::Ohne);
    EXPECT_NEAR(Ausziehparameter_f1k(22, 0.0, 0, 0, 350.0), 50e-6 * rho2, TOL);
    EXPECT_NEAR(Ausziehparameter_f1k(16, 0.0, 1, 0, 350.0), 30e-6 * rho2, TOL);
    // The fourth argument brings the factor 0.7 whether the third is 0 or 1: 0.7 · 3.675 = 2.5725.
    EXPECT_NEAR(Ausziehparameter_f1k(16, 0.0, 1, 1, 350.0), 0.7 * 30e-6 * rho2, TOL);
}

TEST(AusziehparameterBeispiele, AssyUndSpaxNachDurchmesser) {
    struct Fall {
        double d, soll;
    };
    // The values are not monotonic: below 6 the result is 10, it jumps to 11.5 at 6 and then falls
    // again. Interpolating between the cases would be wrong.
    for (const Fall& f : {Fall{5.5, 10}, Fall{6, 11.5}, Fall{8, 11}, Fall{10, 10}})
        EXPECT_EQ(Ausziehparameter_Assy(f.d), f.soll) << f.d;
    // 5.999 and 6 show that the step from 14 to 12 lies at 6, and that 6 itself belongs to the
    // lower value.
    for (const Fall& f : {Fall{5.999, 14}, Fall{6, 12}, Fall{10, 11.5}, Fall{12, 11}, Fall{12.5, 10}})
        EXPECT_EQ(Ausziehparameter_Spax(f.d), f.soll) << f.d;
}

TEST(AusziehparameterBeispiele, KopfdurchziehparameterAssy) {
    AnhangZustand anhang(Anhang::Mit);
    // The order is screw diameter, thickness, material, expected value. The label is printed when
    // a case fails, as the loop has no other way to name it.
    struct Fall {
        const char* was;
        double d1, t;
        int mat;
        double soll;
    };
    // d_h = 14 ≤ 19: v = 13; panels 12..20 mm: 8; below 12 the panel's own limits and
    // t ≥ 1.2 · 14 = 16.8 (so every t < 12 fails); 0 when 1.8 d1 > 14.
    const Fall faelle[] = {
        {"softwood d1 6", 6, 40, MAT_NADELHOLZ, 13},
        {"softwood d1 8: 14.4 > 14", 8, 40, MAT_NADELHOLZ, 0},
        {"OSB 15", 6, 15, MAT_OSB, 8},
        {"OSB 25", 6, 25, MAT_OSB, 13},
        {"OSB 10 < 16.8", 6, 10, MAT_OSB, 0},
        {"OSB 7 < 8", 6, 7, MAT_OSB, 0},
        {"gypsum 12.5", 6, 12.5, MAT_GIPSKARTON, 8},
        {"gypsum 11", 6, 11, MAT_GIPSKARTON, 0},
        {"Baubuche panel 11.9", 6, 11.9, MAT_BAUBUCHE_PLATTE, 0},
        {"Baubuche panel 6", 6, 6, MAT_BAUBUCHE_PLATTE, 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Kopfdurchziehparameter_Assy(14.0, f.d1, f.t, f.mat), f.soll) << f.was;
}

TEST(AusziehparameterBeispiele, KopfdurchziehparameterSpax) {
    AnhangZustand anhang(Anhang::Mit);
    // Softwood, d1 = 6 (1.8 d1 = 10.8 ≤ D).
    // Countersunk (11): 27 − D up to 16, then 11 − (D − 16) · 0.2; washer (12): 29 − D up
    // to 16, 13 up to 22, 16 − (D − 16) · 0.5 up to 32; D = min(d_h, 32).
    auto spax = [](int art, double d_h) {
        // Only the kind and the head diameter vary; the thickness 40 and the diameter 6 stay
        // fixed.
        return Kopfdurchziehparameter_Spax(art, 0, d_h, 6.0, 0, 40.0, MAT_NADELHOLZ);
    };
    EXPECT_DOUBLE_EQ(spax(VM_SPAX_SENKKOPF_TG, 12), 15.0);
    EXPECT_DOUBLE_EQ(spax(VM_SPAX_TELLERKOPF_TG, 12), 17.0);
    // 20 lies on the flat part between 16 and 22.
    EXPECT_DOUBLE_EQ(spax(VM_SPAX_TELLERKOPF_TG, 20), 13.0);
    // 11 − (20 − 16)·0.2 = 10.2.
    EXPECT_NEAR(spax(VM_SPAX_SENKKOPF_TG, 20), 10.2, TOL);
    EXPECT_DOUBLE_EQ(spax(VM_SPAX_TELLERKOPF_TG, 40), 8.0);
    EXPECT_NEAR(spax(VM_SPAX_SENKKOPF_TG, 40), 7.8, TOL);
}

TEST(AusziehparameterBeispiele, KopfdurchziehparameterNaegel) {
    const double rho2 = 350.0 * 350.0;
    {
        AnhangZustand anhang(Anhang::Ohne);
        // 100·10⁻⁶ · 122,500 = 12.25, which drops to 0 as soon as the annex applies.
        EXPECT_NEAR(Kopfdurchziehparameter(VM_SONDERNAGEL_3C, 0, 350.0), 100e-6 * rho2, TOL);
    }
    AnhangZustand anhang(Anhang::Mit);
    EXPECT_EQ(Kopfdurchziehparameter(VM_SONDERNAGEL_3C, 0, 350.0), 0.0);
    // The second argument set to 1 brings the factor 2/3: 8.575 · 2/3 = 5.717.
    EXPECT_NEAR(Kopfdurchziehparameter(VM_NAGEL, 1, 350.0), 70e-6 * rho2 * 0.6666666666666666, TOL);
}

TEST(AusziehparameterBeispiele, KopfdurchziehparameterSchraube) {
    AnhangZustand anhang(Anhang::MitNational);
    // Kind 4 (head class C): 100·10⁻⁶ · 500² = 25.
    EXPECT_NEAR(Kopfdurchziehparameter_Schraube(4, MAT_NADELHOLZ, 600.0, 40.0, 12.0, 0), 25.0, TOL);
    // SPAX 11 on OSB 10 mm: 80·10⁻⁶ · min(450, 380)² = 11.552000000000001, kept while
    // 10 ≥ 1.2 · min(d_h, 32) (d_h = 8: 9.6), 0 for d_h = 10 (12 > 10).
    EXPECT_EQ(Kopfdurchziehparameter_Schraube(VM_SPAX_SENKKOPF_TG, MAT_OSB, 450.0, 10.0, 8.0, 0),
              11.552000000000001);
    EXPECT_EQ(Kopfdurchziehparameter_Schraube(VM_SPAX_SENKKOPF_TG, MAT_OSB, 450.0, 10.0, 10.0, 0), 0.0);
}

TEST(AusziehparameterBeispiele, Unterlegscheiben) {
    // The hole is 1 mm larger than the bolt: (44² − 13²) · π/4 = 1767 · 0.785398 = 1387.80.
    EXPECT_EQ(Unterlegscheibe_Flaeche(12.0, 44.0), 1387.7985547233825);
    // min(4 · 12, 12 · 3) = 36: (36² − 13²) · 0.7853981633975.
    EXPECT_EQ(Unterlegscheibe_Flaeche_Blech(12.0, 999.0, 3.0), 885.1437301489825);
}

}  // namespace
