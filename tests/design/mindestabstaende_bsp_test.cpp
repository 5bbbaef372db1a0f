// Minimum spacings in the side face of cross-laminated timber, against hand-computed
// values of the side-face rows (screws, nails and staples, dowels and fitted bolts, bolts,
// others).
//
// Every record row lists a1, a2, a3,c, a3,t, a4,t, a4,c (the field order of
// MINDESTABSTAENDE), first at α = 0° (cos 1, sin 0), then at α = 90° (cos 0, sin 1).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "catalogues/vm_typ.h"
#include "clt/clt_access.h"
#include "design/mindestabstaende_bsp.h"
#include "ec5_zustand.h"

namespace {

constexpr double kToleranz = 1e-9;
const double kSin45 = std::sqrt(0.5);

struct Fall {
    const char* name;
    int V;
    double d;
    int fitted;
    std::array<double, 6> bei0;   // a1, a2, a3,c, a3,t, a4,t, a4,c at 0°
    std::array<double, 6> bei90;  // the same at 90°
};

// Test names show the case name, not the bytes of the record.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

const Fall kFaelle[] = {
    // Screws, d = 8: 4d 32, 2.5d 20, 6d 48, 6d 48, 6d 48, 2.5d 20 at both angles.
    {"Holzschraube", VM_SCHRAUBE_1A, 8, 0, {32, 20, 48, 48, 48, 20}, {32, 20, 48, 48, 48, 20}},
    // Every screw family is in the screw row, d = 6: 24, 15, 36, 36, 36, 15; the fitted
    // flag means nothing to a screw.
    {"Spax", VM_SPAX_SENKKOPF_TG, 6, 1, {24, 15, 36, 36, 36, 15}, {24, 15, 36, 36, 36, 15}},
    {"Assy", VM_ASSY_VG_SENKKOPF, 6, 0, {24, 15, 36, 36, 36, 15}, {24, 15, 36, 36, 36, 15}},
    {"AssyFrei", VM_ASSY_BENUTZER, 6, 0, {24, 15, 36, 36, 36, 15}, {24, 15, 36, 36, 36, 15}},
    {"SpaxFrei", VM_SPAX_BENUTZER, 6, 0, {24, 15, 36, 36, 36, 15}, {24, 15, 36, 36, 36, 15}},
    // Nail d = 4: a1 (3+3 cos α)d 24|12; a2 3d 12; a3,c 6d 24; a3,t (7+3 cos α)d 40|28;
    //   a4,t (3+4 sin α)d 12|28; a4,c 3d 12.
    {"Nagel", VM_NAGEL, 4, 0, {24, 12, 24, 40, 12, 12}, {12, 12, 24, 28, 28, 12}},
    // Staple d = 2 in the nail row: 12|6, 6, 12, 20|14, 6|14, 6.
    {"Klammer", VM_KLAMMER, 2, 0, {12, 6, 12, 20, 6, 6}, {6, 6, 12, 14, 14, 6}},
    // Special nails and the Simpson nails; CSA 4.5 mm keeps its own diameter here:
    //   a1 27|13.5, a2 13.5, a3,c 27, a3,t 45|31.5, a4,t 13.5|31.5, a4,c 13.5.
    {"Sondernagel", VM_SONDERNAGEL_1D, 4, 0, {24, 12, 24, 40, 12, 12}, {12, 12, 24, 28, 28, 12}},
    {"SimpsonCNA", VM_SIMPSON_CNA, 4, 0, {24, 12, 24, 40, 12, 12}, {12, 12, 24, 28, 28, 12}},
    {"SimpsonCSA", VM_SIMPSON_CSA, 4.5, 0, {27, 13.5, 27, 45, 13.5, 13.5}, {13.5, 13.5, 27, 31.5, 31.5, 13.5}},
    // Dowel d = 12: a1 (3+2 cos α)d 60|36; a2 3d 36; a3,c max(3d, min(4d, 4d·sin α)) 36|48;
    //   a3,t 5d 60; a4,t 3d 36; a4,c 3d 36.
    {"Stabduebel", VM_STABDUEBEL, 12, 0, {60, 36, 36, 60, 36, 36}, {36, 36, 48, 60, 36, 36}},
    // A fitted bolt is in the dowel row.
    {"Passbolzen", VM_BOLZEN, 12, 1, {60, 36, 36, 60, 36, 36}, {36, 36, 48, 60, 36, 36}},
    // Bolt, not fitted: a1 min((3+2 cos α)d, 4d) 48|36; a2 4d 48; the rest as the dowel.
    {"Bolzen", VM_BOLZEN, 12, 0, {48, 48, 36, 60, 36, 36}, {36, 48, 48, 60, 36, 36}},
    // Others, d = 10: 6d 60, 4d 40, 6d 60, 10d 100, 7d 70, 3d 30 at both angles.
    {"DuebelA1", VM_RINGDUEBEL_A1, 10, 0, {60, 40, 60, 100, 70, 30}, {60, 40, 60, 100, 70, 30}},
    {"DuebelC11", VM_SCHDUEBEL_C11, 10, 1, {60, 40, 60, 100, 70, 30}, {60, 40, 60, 100, 70, 30}},
    {"Art47", 47, 10, 0, {60, 40, 60, 100, 70, 30}, {60, 40, 60, 100, 70, 30}},
    {"NegativeArt", -2, 10, 0, {60, 40, 60, 100, 70, 30}, {60, 40, 60, 100, 70, 30}},
};

class MindestabstaendeBspTabelle : public ::testing::TestWithParam<Fall> {};

// Record and single rules, with a catalogue layup and with none, with and without annex:
// the layup and the annex change nothing.
TEST_P(MindestabstaendeBspTabelle, RecordAndSingleRules) {
    const Fall& f = GetParam();
    const CLT_LAYUP* katalog = Bsph_Get_Typ(0, 0);
    ASSERT_NE(katalog, nullptr);
    const char* namen[6] = {"a1", "a2", "a3,c", "a3,t", "a4,t", "a4,c"};
    for (bool ohne : {true, false}) {
        AnhangZustand anhang(ohne ? Anhang::Ohne : Anhang::MitNational);
        for (const CLT_LAYUP* layup : {katalog, static_cast<const CLT_LAYUP*>(nullptr)}) {
            MINDESTABSTAENDE m;
            Mindestabstaende_BSP(layup, f.V, f.d, f.fitted, &m);
            const std::array<double, 6> rec0 = {m.a1_0, m.a2_0, m.a3_c_0, m.a3_t_0, m.a4_t_0, m.a4_c_0};
            const std::array<double, 6> rec90 = {m.a1_90, m.a2_90, m.a3_c_90, m.a3_t_90, m.a4_t_90, m.a4_c_90};
            for (int w = 0; w < 2; ++w) {
                const double alpha = w == 0 ? 0.0 : 90.0;
                const std::array<double, 6>& soll = w == 0 ? f.bei0 : f.bei90;
                const std::array<double, 6>& rec = w == 0 ? rec0 : rec90;
                const std::array<double, 6> einzeln = {
                    Mindestabstand_BSP_a1(layup, f.V, f.d, f.fitted, alpha),
                    Mindestabstand_BSP_a2(layup, f.V, f.d, f.fitted, 0, 0),
                    Mindestabstand_BSP_a3c(layup, f.V, f.d, f.fitted, alpha),
                    Mindestabstand_BSP_a3t(layup, f.V, f.d, f.fitted, alpha),
                    Mindestabstand_BSP_a4t(layup, f.V, f.d, f.fitted, alpha),
                    Mindestabstand_BSP_a4c(layup, f.V, f.d, f.fitted, 0, 0),
                };
                for (int i = 0; i < 6; ++i) {
                    EXPECT_NEAR(rec[i], soll[i], kToleranz)
                        << namen[i] << " at " << alpha << " deg (record), annex " << !ohne;
                    EXPECT_NEAR(einzeln[i], soll[i], kToleranz)
                        << namen[i] << " at " << alpha << " deg (rule), annex " << !ohne;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, MindestabstaendeBspTabelle, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.name);
                         });

// Between the two angles the rows follow cos α and sin α; the bolt cap of 4d holds.
TEST(MindestabstaendeBsp, IntermediateAngles) {
    // Nail d = 4 at 45°: a1 (3+3·0.7071)d, a3,t (7+3·0.7071)d, a4,t (3+4·0.7071)d.
    EXPECT_NEAR(Mindestabstand_BSP_a1(nullptr, VM_NAGEL, 4, 0, 45), (3 + 3 * kSin45) * 4, kToleranz);
    EXPECT_NEAR(Mindestabstand_BSP_a3t(nullptr, VM_NAGEL, 4, 0, 45), (7 + 3 * kSin45) * 4, kToleranz);
    EXPECT_NEAR(Mindestabstand_BSP_a4t(nullptr, VM_NAGEL, 4, 0, 45), (3 + 4 * kSin45) * 4, kToleranz);
    // Dowel d = 12: a3,c max(3d, min(48, 48·sin α)): at 30° 48·0.5 = 24 is raised to 3d =
    // 36 (EN 1995-1-1 Table 8.5 never goes below 3d); at 60° 48·0.866 = 41.57; at 0° 36.
    EXPECT_NEAR(Mindestabstand_BSP_a3c(nullptr, VM_STABDUEBEL, 12, 0, 30), 36, kToleranz);
    EXPECT_NEAR(Mindestabstand_BSP_a3c(nullptr, VM_STABDUEBEL, 12, 0, 60), 48 * std::sqrt(3.0) / 2, kToleranz);
    EXPECT_NEAR(Mindestabstand_BSP_a3c(nullptr, VM_STABDUEBEL, 12, 0, 0), 36, kToleranz);
    EXPECT_NEAR(Mindestabstand_BSP_a3c(nullptr, VM_BOLZEN, 16, 0, 0), 48, kToleranz);
    // Bolt d = 12: at 45° (3+2·0.7071)d = 52.97 is capped at 4d = 48; at 75° it is below.
    EXPECT_NEAR(Mindestabstand_BSP_a1(nullptr, VM_BOLZEN, 12, 0, 45), 48, kToleranz);
    EXPECT_NEAR(Mindestabstand_BSP_a1(nullptr, VM_BOLZEN, 12, 0, 75),
                (3 + 2 * std::cos(75.0 * std::numbers::pi / 180.0)) * 12, kToleranz);
    // The fitted bolt is not capped: (3+2·0.7071)d at 45°.
    EXPECT_NEAR(Mindestabstand_BSP_a1(nullptr, VM_BOLZEN, 12, 1, 45), (3 + 2 * kSin45) * 12, kToleranz);
}

// a2 and a4,c ignore their further arguments, so the main window may pass the angle there.
TEST(MindestabstaendeBsp, FurtherArgumentsOfA2AndA4cAreIgnored) {
    EXPECT_NEAR(Mindestabstand_BSP_a2(nullptr, VM_NAGEL, 4, 0, 90, 1), 12, kToleranz);
    EXPECT_NEAR(Mindestabstand_BSP_a2(nullptr, VM_BOLZEN, 12, 0), 48, kToleranz);
    EXPECT_NEAR(Mindestabstand_BSP_a2(nullptr, VM_BOLZEN, 12, 1), 36, kToleranz);
    EXPECT_NEAR(Mindestabstand_BSP_a4c(nullptr, VM_SCHRAUBE_1A, 8, 1, 90, 1), 20, kToleranz);
    EXPECT_NEAR(Mindestabstand_BSP_a4c(nullptr, VM_BOLZEN, 12), 36, kToleranz);
}

TEST(MindestabstaendeBsp, NullRecordIsLeftAlone) {
    Mindestabstaende_BSP(nullptr, VM_NAGEL, 4, 0, nullptr);
    SUCCEED();
}

}  // namespace
