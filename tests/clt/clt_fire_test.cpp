#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "clt/clt_fire.h"
#include "clt/clt_section.h"
#include "clt_test_layups.h"

namespace {

using clt_test::Aufbau;

// Layers 40/20/40 mm, β = 0.65 mm/min, no temperature-resistant adhesive.
CLT_LAYUP Drei_Lagen(bool klebstoff = false) {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    a.beta = 0.65;
    a.klebstoff = klebstoff ? 1 : 0;
    return a;
}

struct BrandFall {
    const char* name;
    std::vector<clt_test::Lage> lagen;
    bool klebstoff;
    int fall;
    double t, t_f, t_ch, k2, k3;
    double d_ef;
};

void PrintTo(const BrandFall& c, std::ostream* os) { *os << c.name; }

class CltCharDepth : public ::testing::TestWithParam<BrandFall> {};

TEST_P(CltCharDepth, EffectiveCharDepth) {
    const BrandFall& c = GetParam();
    CLT_LAYUP a = Aufbau(c.lagen);
    a.beta = 0.65;
    a.klebstoff = c.klebstoff ? 1 : 0;
    EXPECT_NEAR(Bsph_Abbrand_Tiefe(&a, c.fall, c.t, c.t_f, c.t_ch, c.k2, c.k3), c.d_ef, 1e-9);
}

const std::vector<clt_test::Lage> k40_20_40 = {{40, 0}, {20, 1}, {40, 0}};
const std::vector<clt_test::Lage> k20_20_40 = {{20, 0}, {20, 1}, {40, 0}};

INSTANTIATE_TEST_SUITE_P(Cases, CltCharDepth,
                         ::testing::Values(
                             // Unprotected from the top, t = 90: 40 mm at β in 61.54 min, 20 mm at 2β in 15.38
                             // min, then 13.08 min at 2β = 17 mm of the third layer: 77 + 7·1 = 84.
                             BrandFall{"top90", k40_20_40, false, 0, 90, 0, 0, 1, 1, 84.0},
                             // With the adhesive the second layer chars at β: 18.5 mm within it: 58.5 + 7 = 65.5.
                             BrandFall{"top90Adhesive", k40_20_40, true, 0, 90, 0, 0, 1, 1, 65.5},
                             // One piece: β·t = 58.5 + 7 = 65.5.
                             BrandFall{"onePiece90", k40_20_40, false, 2, 90, 0, 0, 1, 1, 65.5},
                             BrandFall{"onePieceCase3", k40_20_40, false, 3, 90, 0, 0, 1, 1, 65.5},
                             BrandFall{"otherCaseAsOnePiece", k40_20_40, false, 7, 90, 0, 0, 1, 1, 65.5},
                             // t = 60 within the first layer: 39 mm (25 mm, then β for the rest), k0 1: 46.
                             BrandFall{"top60", k40_20_40, false, 0, 60, 0, 0, 1, 1, 46.0},
                             // t = 10: 6.5 mm and k0 = 10/20: 6.5 + 3.5 = 10.
                             BrandFall{"top10", k40_20_40, false, 0, 10, 0, 0, 1, 1, 10.0},
                             // From the bottom (case 1) the 20 mm layer is the last: 40/20/20 upside down, t = 90:
                             // 40 mm at β (61.54), then 20 mm at 2β (15.38), then 13.08 min at 2β = 17: 84.
                             BrandFall{"bottom90", {{20, 0}, {20, 1}, {40, 0}}, false, 1, 90, 0, 0, 1, 1, 84.0},
                             // Protected: t_ch 10, t_f 20, k2 1, k3 2: t_a = 20 + (25 − 0.65·10)/2/0.65 = 34.23;
                             // 6.5 mm at β until 20, 18.5 mm at 2β until t_a (25 mm, layer 0 holds), then 25.77
                             // min unprotected: the rest 15 mm of layer 0 at β (23.08 min), 2.69 min at 2β in
                             // layer 1 = 3.5 mm: 43.5 + 7 = 50.5.
                             BrandFall{"protected", k40_20_40, false, 0, 60, 20, 10, 1, 2, 50.5},
                             // The 20 mm first layer falls off during the first phase (at 10 + 20/0.65 = 40.77):
                             // the second layer starts at 2β: 20 mm in 15.38 min, then 3.85 min at 2β = 5 mm of
                             // the third: 45 + 7 = 52.
                             BrandFall{"protectedLayerFallsOff", k20_20_40, false, 0, 60, 50, 10, 1, 2, 52.0},
                             // Before charring starts nothing but the zero-strength layer 7·k0, k0 = 8/20.
                             BrandFall{"protectedBeforeCharring", k40_20_40, false, 0, 8, 20, 10, 1, 2, 2.8},
                             // Protection failing as charring starts (t_ch = t_f = 20): 25 mm at k3·β = 1.3 in
                             // 19.23 min, then 20.77 min at β: 13.5 mm in the first layer: 38.5 + 7.
                             BrandFall{"protectionFailsAtOnce", k40_20_40, false, 0, 60, 20, 20, 1, 2, 45.5},
                             // One piece protected: (20 − 10)·1·0.65 + (34.23 − 20)·2·0.65 = 6.5 + 18.5 = 25 + 7.
                             BrandFall{"onePieceProtected", k40_20_40, false, 2, 60, 20, 10, 1, 2, 32.0},
                             // One piece, failing at once: 1.3·min(t_a = min(40, 39.23), 19.23) = 25 + 7.
                             BrandFall{"onePieceFailsAtOnce", k40_20_40, false, 3, 60, 20, 20, 1, 2, 32.0},
                             // Every layer burnt: the walk ends with the layers.
                             BrandFall{"allLayersBurnt", {{10, 0}, {10, 1}}, false, 0, 200, 0, 0, 1, 1, 27.0}));

TEST(CltFire, GivenChargingRate) {
    const CLT_LAYUP a = Drei_Lagen();
    // β 0.8, t = 30: 24 mm within the first layer, k0 1: 31.
    EXPECT_NEAR(Bsph_Abbrand_Tiefe_Beta(&a, 0, 30, 0, 0, 1, 1, 0.8), 31.0, 1e-9);
    // A negative β takes the layup's.
    EXPECT_NEAR(Bsph_Abbrand_Tiefe_Beta(&a, 0, 90, 0, 0, 1, 1, -1.0), 84.0, 1e-9);
    // A protection that fails as charring starts takes k2 = 1 and k3 = 2 whatever is given.
    EXPECT_NEAR(Bsph_Abbrand_Tiefe_Beta(&a, 0, 60, 20, 20, 3, 5, -1.0), 45.5, 1e-9);
    EXPECT_NEAR(Bsph_Abbrand_Tiefe_Beta(&a, 2, 60, 20, 20, 3, 5, 0.65), 32.0, 1e-9);
    EXPECT_EQ(Bsph_Abbrand_Tiefe(nullptr, 0, 60, 0, 0, 1, 1), 0.0);
    EXPECT_EQ(Bsph_Abbrand_Tiefe_Beta(nullptr, 0, 60, 0, 0, 1, 1, 0.65), 0.0);
}

// 45 mm from the top of 40/20/40 (directions 0, 1, 0): the first layer burns away, the
// second keeps 15 mm; reference direction 0.
TEST(CltFire, ResidualSectionFromTheTop) {
    CLT_LAYUP quelle = Drei_Lagen();
    quelle.dicke = 100.0;
    CLT_LAYUP rest;
    ASSERT_EQ(Bsph_Restquerschnitt(&rest, &quelle, 0, 0.0, 45.0), &rest);
    ASSERT_EQ(rest.n_schichten, 2);
    EXPECT_EQ(rest.schicht[0].d, 15.0);
    EXPECT_EQ(rest.schicht[0].richtung, 1);
    EXPECT_EQ(rest.schicht[1].d, 40.0);
    EXPECT_EQ(rest.schicht[2].d, 0.0);
    EXPECT_EQ(rest.dicke, 55.0);
    EXPECT_EQ(rest.dicke_x, 40.0);
    EXPECT_EQ(rest.dicke_y, 15.0);
    EXPECT_NEAR(rest.zs_x, 35.0, 1e-12);
    EXPECT_NEAR(rest.zs_y, 7.5, 1e-12);
    // Distances from zs_x: 35 − 7.5 and 35 − 35.
    EXPECT_NEAR(rest.schicht[0].abstand, 27.5, 1e-12);
    EXPECT_NEAR(rest.schicht[1].abstand, 0.0, 1e-12);
    // (690 + 0)·... the shear sum of the remaining layers: 690·15 + 690·40.
    EXPECT_NEAR(rest.sum_gt, 690.0 * 55.0, 1e-9);
    // The shear correction factors are those of the same two layers built afresh.
    CLT_LAYUP frisch = Aufbau({{15, 1}, {40, 0}});
    Bsph_Schwerpunkte(&frisch, 0);
    Bsph_Stat_Momente(&frisch, 0);
    Bsph_Stat_Momente(&frisch, 1);
    EXPECT_DOUBLE_EQ(rest.kappa_x, Bsph_Schubkorrektur(&frisch, 0));
    EXPECT_DOUBLE_EQ(rest.kappa_y, Bsph_Schubkorrektur(&frisch, 1));
    EXPECT_EQ(rest.schicht[0].s_x[0], frisch.schicht[0].s_x[0]);
    EXPECT_EQ(quelle.n_schichten, 3);
}

// From both faces: 50 mm from the bottom burn the last layer and 10 mm of the middle one.
TEST(CltFire, ResidualSectionFromBothFaces) {
    CLT_LAYUP quelle = Drei_Lagen();
    CLT_LAYUP rest;
    Bsph_Restquerschnitt(&rest, &quelle, 1, 50.0, 5.0);
    ASSERT_EQ(rest.n_schichten, 2);
    EXPECT_EQ(rest.schicht[0].d, 35.0);
    EXPECT_EQ(rest.schicht[1].d, 10.0);
    // Measured from zs_y = 35 + 5 = 40: the layer of direction 0 at 17.5 lies 22.5 above.
    EXPECT_NEAR(rest.schicht[0].abstand, 22.5, 1e-12);
    // The result may be the source itself.
    Bsph_Restquerschnitt(&quelle, &quelle, 0, 0.0, 100.0);
    EXPECT_EQ(quelle.n_schichten, 0);
    EXPECT_EQ(quelle.dicke, 0.0);
    EXPECT_EQ(quelle.sum_gt, 0.0);
    EXPECT_TRUE(std::isnan(quelle.zs_x));
    EXPECT_EQ(Bsph_Restquerschnitt(nullptr, &quelle, 0, 0, 0), nullptr);
    EXPECT_EQ(Bsph_Restquerschnitt(&rest, nullptr, 0, 0, 0), &rest);
}

} // namespace
