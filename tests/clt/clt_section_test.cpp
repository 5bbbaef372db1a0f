// Section values of CLT layups against hand-computed values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "catalogues/mat_lookup.h"
#include "clt/clt_section.h"
#include "clt_test_layups.h"

using clt_test::Aufbau;

namespace {

// The derived values of Bsph_Update_Aufbau without its material lookups, for layups
// whose moduli the test sets itself.
void Querschnitt_Rechnen(CLT_LAYUP* a) {
    a->sum_gt = Bsph_Sum_GT(a);
    a->dicke_x = Bsph_Sum_Dicke(a, 0);
    a->dicke_y = Bsph_Sum_Dicke(a, 1);
    a->dicke = a->dicke_x + a->dicke_y;
    Bsph_Schwerpunkte_Init(a);
    Bsph_Stat_Momente(a, 0);
    Bsph_Stat_Momente_Y(a);
    a->kappa_x = Bsph_Schubkorrektur_X(a);
    a->kappa_y = Bsph_Schubkorrektur_Y(a);
}

// Relative agreement to five significant digits.
void Erwarte_5_Stellen(double ist, double soll) { EXPECT_NEAR(ist, soll, std::fabs(soll) * 5e-6) << "soll " << soll; }

// The energy-equivalent shear correction factor by plain numerical integration, for
// direction r about the centroid of that direction:
//   κ = (EI)² / (GA · ∫ S(u)²/G(u) du),  S(u) = ∫_0^u E_r(v)·(c − v) dv  (u from the top face)
// with G = the layer's own G along r, the rolling shear modulus across it.
double Kappa_Numerisch(const CLT_LAYUP& a, int r) {
    const double c = r == 0 ? a.zs_x : a.zs_y;
    double ei = 0.0, ga = 0.0, integral = 0.0, s = 0.0, oben = 0.0;
    const int schritte = 2000;  // per layer, even for Simpson's rule
    for (int i = 0; i < a.n_schichten; ++i) {
        const CLT_LAYER& l = a.schicht[i];
        const double e = l.richtung == r ? l.e_modul / 1000.0 : 0.0;
        const double g = l.richtung == r ? l.g_modul / 1000.0 : a.g_r / 1000.0;
        ga += g * l.d;
        const double h = l.d / schritte;
        // S within the layer in closed form from its value at the layer's top face.
        auto s_bei = [&](double u) { return s + e * ((c - oben) * (c - oben) - (c - u) * (c - u)) / 2.0; };
        double simpson = 0.0;
        for (int k = 0; k <= schritte; ++k) {
            const double u = oben + k * h;
            const double w = (k == 0 || k == schritte) ? 1.0 : (k % 2 ? 4.0 : 2.0);
            simpson += w * s_bei(u) * s_bei(u) / g;
        }
        integral += simpson * h / 3.0;
        const double a_mitte = c - (oben + l.d / 2.0);
        ei += e * l.d * (l.d * l.d / 12.0 + a_mitte * a_mitte);
        s = s_bei(oben + l.d);
        oben += l.d;
    }
    return ei * ei / (ga * integral);
}

} // namespace

// A homogeneous rectangle: κ = 5/6 exactly (the first pass's constant modulus is the
// layer's own here). A direction without layers has no centroid and no factor.
TEST(CltSection, SingleLayerGivesFiveSixths) {
    CLT_LAYUP a = Aufbau({{100, 0}}, 11550000.0);
    Querschnitt_Rechnen(&a);
    EXPECT_DOUBLE_EQ(a.zs_x, 50.0);
    EXPECT_TRUE(std::isnan(a.zs_y));
    Erwarte_5_Stellen(a.kappa_x, 5.0 / 6.0);
    EXPECT_TRUE(std::isnan(a.kappa_y));
    EXPECT_DOUBLE_EQ(a.schicht[0].abstand, 0.0);
}

// Symmetric layups in both directions. E 11000 N/mm² (the first pass still builds
// its static moment with 11550), G 690 N/mm²; g_r 0 lets the crossing layers take G/10.
TEST(CltSection, SymmetricLayupsMatchHandValues) {
    struct Fall {
        std::vector<clt_test::Lage> lagen;
        double g_r, zs, kappa_x, kappa_y;
    };
    const Fall faelle[] = {
        {{{30, 0}, {30, 1}, {30, 0}}, 50000.0, 45.0, 0.14708, 0.69236},
        {{{30, 0}, {30, 1}, {30, 0}}, 0.0, 45.0, 0.19599, 0.66059},
        {{{40, 0}, {20, 1}, {20, 0}, {20, 1}, {40, 0}}, 50000.0, 70.0, 0.17058, 0.12903},
    };
    for (const Fall& f : faelle) {
        CLT_LAYUP a = Aufbau(f.lagen, 11000000.0, 690000.0, f.g_r);
        Querschnitt_Rechnen(&a);
        EXPECT_DOUBLE_EQ(a.zs_x, f.zs);
        EXPECT_DOUBLE_EQ(a.zs_y, f.zs);
        EXPECT_NEAR(a.kappa_x, f.kappa_x, 5e-6);
        EXPECT_NEAR(a.kappa_y, f.kappa_y, 5e-6);
    }
}

// With every layer of the direction at the first pass's modulus, the two passes build
// the true static moment, so the factor equals the energy integral taken numerically;
// the layup is unsymmetric so that the centroid (60.556 mm) lies inside a layer off
// its middle.
TEST(CltSection, ShearFactorEqualsNumericalEnergyIntegral) {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1}, {30, 0}, {20, 1}, {20, 0}}, 11550000.0, 690000.0, 50000.0);
    Querschnitt_Rechnen(&a);
    // zs_x = (40·20 + 30·75 + 20·120) / 90 = 60.5556; zs_y = (20·50 + 20·100) / 40 = 75
    EXPECT_NEAR(a.zs_x, 5450.0 / 90.0, 1e-12);
    EXPECT_NEAR(a.zs_y, 75.0, 1e-12);
    Erwarte_5_Stellen(a.kappa_x, Kappa_Numerisch(a, 0));
    Erwarte_5_Stellen(a.kappa_x, 0.198256);
}

// A centroid exactly on the face between two layers: each pass ends at that face, so
// two equal layers of one direction still give the rectangle's 5/6.
TEST(CltSection, CentroidOnALayerFaceEndsBothPassesThere) {
    CLT_LAYUP a = Aufbau({{30, 0}, {30, 0}}, 11550000.0);
    Querschnitt_Rechnen(&a);
    EXPECT_DOUBLE_EQ(a.zs_x, 30.0);
    Erwarte_5_Stellen(a.kappa_x, 5.0 / 6.0);
}

// Running static moment of 30/30/30 mm, x y x, E = 11000 N/mm², centre distances
// 30, 0, −30 mm. Direction 0, layer 0: top 0; mid −11000·0.015·(0.030 + 0.0075)
// = −6.1875; bottom −11000·0.030·0.030 = −9.9. The crossing layer keeps −9.9; the last
// layer climbs back to 0 at the bottom face. Direction 1 only changes inside layer 1:
// mid −11000·0.015·0.0075 = −1.2375, bottom 0.
TEST(CltSection, StaticMomentsFollowTheStiffnessFromTheTop) {
    CLT_LAYUP a = Aufbau({{30, 0}, {30, 1}, {30, 0}});
    Querschnitt_Rechnen(&a);
    const double s_x[3][3] = {{-9.9, -6.1875, 0.0}, {-9.9, -9.9, -9.9}, {0.0, -6.1875, -9.9}};
    const double s_y[3][3] = {{0.0, 0.0, 0.0}, {0.0, -1.2375, 0.0}, {0.0, 0.0, 0.0}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(a.schicht[i].s_x[k], s_x[i][k], 1e-12) << i << "," << k;
            EXPECT_NEAR(a.schicht[i].s_y[k], s_y[i][k], 1e-12) << i << "," << k;
        }
    // Any other direction writes nothing.
    a.schicht[1].s_x[1] = 123.0;
    Bsph_Stat_Momente(&a, 2);
    EXPECT_EQ(a.schicht[1].s_x[1], 123.0);
}

// Measured from zs_y, the centre distances and both static moments use that one
// reference. 40 x / 20 y / 30 x: zs_x = (40·20 + 30·75)/70 = 43.571, zs_y = 50.
TEST(CltSection, CentroidsCanBeTakenFromEitherDirection) {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1}, {30, 0}});
    a.dicke = 90.0;
    Bsph_Schwerpunkte(&a, 1);
    EXPECT_NEAR(a.zs_x, 3050.0 / 70.0, 1e-12);
    EXPECT_DOUBLE_EQ(a.zs_y, 50.0);
    EXPECT_DOUBLE_EQ(a.schicht[0].abstand, 30.0);
    EXPECT_DOUBLE_EQ(a.schicht[1].abstand, 0.0);
    EXPECT_DOUBLE_EQ(a.schicht[2].abstand, -25.0);
    Bsph_Stat_Momente(&a, 0);
    // layer 0 of direction 0 at a = 30 mm: bottom −11000·0.04·0.03 = −13.2
    EXPECT_NEAR(a.schicht[0].s_x[0], -13.2, 1e-12);

    Bsph_Schwerpunkte(&a, 0);
    EXPECT_NEAR(a.schicht[0].abstand, 3050.0 / 70.0 - 20.0, 1e-12);
}

// A layer whose direction code is neither 0 nor 1 counts in no direction; only a total
// thickness below 1 mm recomputed from all layers includes it.
TEST(CltSection, OtherDirectionCodesBelongToNeitherDirection) {
    CLT_LAYUP a = Aufbau({{30, 0}, {30, 2}, {30, 0}});
    Querschnitt_Rechnen(&a);
    EXPECT_DOUBLE_EQ(a.dicke_x, 60.0);
    EXPECT_DOUBLE_EQ(a.dicke_y, 0.0);
    EXPECT_DOUBLE_EQ(a.dicke, 60.0);
    EXPECT_DOUBLE_EQ(a.zs_x, 45.0);  // (30·15 + 30·75) / 60
    EXPECT_TRUE(std::isnan(a.zs_y));

    a.dicke = 0.5;
    Bsph_Schwerpunkte(&a, 0);
    EXPECT_DOUBLE_EQ(a.dicke, 90.0);
    a.dicke = 10.0;  // 1 mm and more is kept as it stands
    Bsph_Schwerpunkte(&a, 0);
    EXPECT_DOUBLE_EQ(a.dicke, 10.0);
}

// Σ G·t with G in N/mm²: 3 × 690 × 30 = 62100 with glued narrow faces, a quarter without.
TEST(CltSection, ShearStiffnessSumCountsAQuarterWithoutGluedNarrowFaces) {
    CLT_LAYUP a = Aufbau({{30, 0}, {30, 1}, {30, 0}});
    a.schmal_verleimt = 1;
    EXPECT_DOUBLE_EQ(Bsph_Sum_GT(&a), 62100.0);
    a.schmal_verleimt = 0;
    EXPECT_DOUBLE_EQ(Bsph_Sum_GT(&a), 15525.0);
}

// A rolling shear modulus of exactly 0.01 kN/m² counts as not given.
TEST(CltSection, RollingShearModulusOfOneHundredthIsNotGiven) {
    CLT_LAYUP ohne = Aufbau({{30, 0}, {30, 1}, {30, 0}}, 11000000.0, 690000.0, 0.0);
    CLT_LAYUP grenze = Aufbau({{30, 0}, {30, 1}, {30, 0}}, 11000000.0, 690000.0, 0.01);
    Querschnitt_Rechnen(&ohne);
    Querschnitt_Rechnen(&grenze);
    EXPECT_DOUBLE_EQ(grenze.kappa_x, ohne.kappa_x);
    EXPECT_NEAR(grenze.kappa_x, 0.19599, 5e-6);
}

// Without layers: zero sums, NaN centroids and factors, no static moment written.
TEST(CltSection, EmptyLayupHasZeroSumsAndNaNValues) {
    CLT_LAYUP a = Aufbau({});
    a.dicke = 0.5;
    a.schicht[0].s_x[0] = 7.0;
    Bsph_Update_Aufbau(&a);
    EXPECT_EQ(a.dicke, 0.0);
    EXPECT_EQ(a.dicke_x, 0.0);
    EXPECT_EQ(a.dicke_y, 0.0);
    EXPECT_EQ(a.sum_gt, 0.0);
    EXPECT_TRUE(std::isnan(a.zs_x));
    EXPECT_TRUE(std::isnan(a.zs_y));
    EXPECT_TRUE(std::isnan(a.kappa_x));
    EXPECT_TRUE(std::isnan(a.kappa_y));
    EXPECT_EQ(a.schicht[0].s_x[0], 7.0);
}

// Bsph_Update_Aufbau looks the layer values up (service class 1, loading kind 6, no
// size factor) and recomputes everything: C24 gives E 11000 and G 690 N/mm², so the
// 30/30/30 layup reproduces the hand values above.
TEST(CltSection, UpdateLooksUpTheLayersAndRecomputesEverything) {
    CLT_LAYUP a = Aufbau({{30, 0}, {30, 1}, {30, 0}}, 0.0, 0.0, 50000.0);
    a.schmal_verleimt = 0;
    Bsph_Update_Aufbau(&a);
    double e = 0, g = 0, f_m = 0, f_t = 0, f_c = 0, f_v = 0, f_c90 = 0;
    ASSERT_EQ(Mat_Moduln(MAT_NADELHOLZ, 5, 0, 30.0, &e, &g, nullptr, nullptr), 1);
    ASSERT_EQ(Mat_Festigkeiten(MAT_NADELHOLZ, 5, 1, 6, 30.0, 30.0, &f_m, &f_t, &f_c, &f_v, &f_c90, nullptr), 1);
    EXPECT_EQ(e, 11000000.0);
    EXPECT_EQ(g, 690000.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.schicht[i].e_modul, e);
        EXPECT_EQ(a.schicht[i].g_modul, g);
        EXPECT_EQ(a.schicht[i].f_m, f_m);
        EXPECT_EQ(a.schicht[i].f_t, f_t);
        EXPECT_EQ(a.schicht[i].f_c, f_c);
        EXPECT_EQ(a.schicht[i].f_v, f_v);
        EXPECT_EQ(a.schicht[i].f_c90, f_c90);
    }
    EXPECT_EQ(a.schicht[0].f_m, 24000.0);
    EXPECT_EQ(a.schicht[0].f_c, 21000.0);
    EXPECT_DOUBLE_EQ(a.dicke, 90.0);
    EXPECT_DOUBLE_EQ(a.dicke_x, 60.0);
    EXPECT_DOUBLE_EQ(a.dicke_y, 30.0);
    EXPECT_DOUBLE_EQ(a.sum_gt, 15525.0);
    EXPECT_NEAR(a.kappa_x, 0.14708, 5e-6);
    EXPECT_NEAR(a.kappa_y, 0.69236, 5e-6);
    EXPECT_NEAR(a.schicht[2].s_x[0], 0.0, 1e-12);
}

// Mean f_c of one direction, thickness-weighted and looked up anew: 40 mm C24
// (21 N/mm²) and 20 mm C30 in x give (40·21000 + 20·f_c(C30)) / 60.
TEST(CltSection, MeanCompressiveStrengthOfOneDirection) {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1, MAT_NADELHOLZ, 9}, {20, 0, MAT_NADELHOLZ, 7}});
    double f_c30 = 0.0;
    ASSERT_EQ(Mat_Festigkeiten(MAT_NADELHOLZ, 7, 2, 6, 1.0, 1.0, nullptr, nullptr, &f_c30, nullptr, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(Bsph_Mittel_Fc(&a, 0, 2), (40.0 * 21000.0 + 20.0 * f_c30) / 60.0);
    double f_c40 = 0.0;
    Mat_Festigkeiten(MAT_NADELHOLZ, 9, 1, 6, 1.0, 1.0, nullptr, nullptr, &f_c40, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(Bsph_Mittel_Fc(&a, 1, 1), f_c40);
    EXPECT_TRUE(std::isnan(Bsph_Mittel_Fc(&a, 2, 1)));
    CLT_LAYUP leer = Aufbau({});
    EXPECT_TRUE(std::isnan(Bsph_Mittel_Fc(&leer, 0, 1)));
}

// Four times the thinnest layer in all four widths; without layers 4 × 9999999.
TEST(CltSection, WidthsAreFourTimesTheThinnestLayer) {
    CLT_LAYUP a = Aufbau({{30, 0}, {20, 1}, {30, 0}});
    Bsph_Breiten_Setzen(&a);
    for (double b : a.breite) EXPECT_EQ(b, 80.0);
    CLT_LAYUP leer = Aufbau({});
    Bsph_Breiten_Setzen(&leer);
    for (double b : leer.breite) EXPECT_EQ(b, 39999996.0);
    Bsph_Breiten_Setzen(nullptr);
}
