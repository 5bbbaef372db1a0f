// Embedment strengths of both members under one fastener: the nail and the dowel rule
// for every material family, the pair rules, the adjustments, metal and user members,
// the choice of the rule by fastener type and diameter, with and without annex.
#include "stift_lochleibung.h"

#include <cmath>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"

namespace {

constexpr double PI_StiftLochleibung = 3.14159265358979;
constexpr double TOL_StiftLochleibung = 1e-9;

struct Fall_StiftLochleibung {
    const char* was;
    Anhang anhang;
    int vm_typ;
    double d;
    int vorgebohrt;
    double alpha1, alpha2, t1, t2, rho1, rho2;
    int mat1, mat2, guete1, guete2;
    double fh1, fh2;
    int code;
};

void Pruefen_StiftLochleibung(const Fall_StiftLochleibung& f, const LOCHLEIBUNG_FREI* u1 = nullptr, const LOCHLEIBUNG_FREI* u2 = nullptr) {
    AnhangZustand anhang(f.anhang);
    double fh1 = -1.0, fh2 = -1.0;
    const int code = Calc_Lochleibung(&fh1, &fh2, f.vm_typ, f.d, f.vorgebohrt, f.alpha1, f.alpha2, f.t1, f.t2,
                                      f.rho1, f.rho2, f.mat1, f.mat2, f.guete1, f.guete2, u1, u2);
    EXPECT_NEAR(fh1, f.fh1, TOL_StiftLochleibung) << f.was;
    EXPECT_NEAR(fh2, f.fh2, TOL_StiftLochleibung) << f.was;
    EXPECT_EQ(code, f.code) << f.was;
}

// Nail rule, d = 4 unless given (4^−0.3 = 0.659754).
TEST(StiftLochleibung, NagelregelJedeWerkstofffamilie) {
    const double h = PI_StiftLochleibung / 2;
    const Fall_StiftLochleibung faelle[] = {
        // timber formula 0.082 ρ d^−0.3 of each member when the codes differ
        {"softwood 420 / glulam 350", Anhang::Ohne, VM_NAGEL, 4, 0, 0, 0, 40, 60, 420, 350, MAT_NADELHOLZ,
         MAT_BSH_EC, 5, 2, 22.721926223509243, 18.934938519591032, 0},
        // OSB 65 d^−0.7 t^0.1 (t 15), pre-drilled too (a nail up to 8 mm); beside softwood 350
        {"OSB", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 15, 60, 600, 350, MAT_OSB, MAT_NADELHOLZ, 0, 5,
         32.29092520092161, 18.934938519591032, 0},
        {"OSB pre-drilled", Anhang::Mit, VM_NAGEL, 4, 1, 0, 0, 15, 60, 600, 350, MAT_OSB, MAT_NADELHOLZ, 0, 5,
         32.29092520092161, 0.082 * 350 * 0.96, 0},
        // particleboard as OSB
        {"particleboard", Anhang::Ohne, VM_NAGEL, 4, 0, 0, 0, 15, 60, 600, 350, MAT_SPANPLATTE, MAT_NADELHOLZ, 0, 5,
         32.29092520092161, 18.934938519591032, 0},
        // plywood 0.11 ρ d^−0.3, pre-drilled too (0.11 · 450 · 4^−0.3 = 32.657821)
        {"plywood", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 15, 60, 500, 350, MAT_SPERRHOLZ, MAT_NADELHOLZ, 0, 5,
         36.28646754625459, 18.934938519591032, 0},
        {"plywood pre-drilled", Anhang::Mit, VM_NAGEL, 4, 1, 0, 0, 15, 60, 450, 350, MAT_SPERRHOLZ, MAT_NADELHOLZ, 0,
         5, 32.657820791629135, 0.082 * 350 * 0.96, 0},
        // gypsum board 3.9 d^−0.6 t^0.7 (t 12.5), fibreboard 30 d^−0.3 t^0.6 (t 10),
        // gypsum fibreboard 7 d^−0.7 t^0.9 (t 12.5), pre-drilled or not
        {"gypsum board", Anhang::Mit, VM_NAGEL, 4, 1, 0, 0, 12.5, 60, 700, 350, MAT_GIPSKARTON, MAT_NADELHOLZ, 0, 5,
         9.9463931451708, 0.082 * 350 * 0.96, 0},
        {"fibreboard", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 10, 60, 700, 350, MAT_FASERPLATTE, MAT_NADELHOLZ, 0, 5,
         78.795834132113, 18.934938519591032, 0},
        {"gypsum fibreboard", Anhang::Ohne, VM_NAGEL, 4, 1, 0, 0, 12.5, 60, 1100, 350, MAT_FERMACELL, MAT_NADELHOLZ,
         0, 5, 25.755800816045767, 0.082 * 350 * 0.96, 0},
        // Kerto (LVL) bears a nail as timber by its density ρ_k 480, at any angle, with or
        // without annex: 0.082·480·4^−0.3 = 25.967916, pre-drilled 0.082·480·0.96 = 37.7856
        // (the bolt formula 37 (1 − 0.01 d)/(k90 sin² + cos²) it had gave 26.1176 at 90° with
        // the annex, 35.52 along the grain or with k90 = 1 without it, hint 1008)
        {"Kerto-S at 90°, annex", Anhang::Mit, VM_NAGEL, 4, 0, h, 0, 27, 60, 480, 350, MAT_KERTO_S, MAT_NADELHOLZ, 0,
         5, 25.967915684010556, 18.934938519591032, 0},
        {"Kerto-Q at 90°, no annex", Anhang::Ohne, VM_NAGEL, 4, 0, h, 0, 27, 60, 480, 350, MAT_KERTO_Q,
         MAT_NADELHOLZ, 0, 5, 25.967915684010556, 18.934938519591032, 0},
        {"Kerto-S pre-drilled", Anhang::Mit, VM_NAGEL, 4, 1, 0, 0, 27, 60, 480, 350, MAT_KERTO_S, MAT_NADELHOLZ, 0,
         5, 37.7856, 0.082 * 350 * 0.96, 0},
        // CLT has no formula of its own: beside OSB it gets 0 (158); LVL 13, user 14 and
        // "none" 15 have none either (159 wins over 158)
        {"CLT beside OSB", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 100, 15, 350, 600, MAT_BSP, MAT_OSB, 0, 0, 0.0,
         32.29092520092161, 158},
        {"LVL 13 and none", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 40, 40, 480, 350, MAT_FURNIERSCHICHTHOLZ, MAT_OHNE,
         0, 0, 0.0, 0.0, 159},
        {"free material 14", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 40, 40, 350, 350, MAT_NADELHOLZ, MAT_FREI, 5, 0,
         18.934938519591032, 0.0, 159},
    };
    for (const Fall_StiftLochleibung& f : faelle) Pruefen_StiftLochleibung(f);
}

TEST(StiftLochleibung, NagelregelPaareUndAnpassungen) {
    const Fall_StiftLochleibung faelle[] = {
        // solid timber and CLT in any combination: both 0.082 min(ρ1, ρ2) d^−0.3
        {"softwood pair", Anhang::Ohne, VM_NAGEL, 4, 0, 0, 0, 40, 60, 420, 350, MAT_NADELHOLZ, MAT_NADELHOLZ, 5, 5,
         18.934938519591032, 18.934938519591032, 0},
        {"softwood / CLT", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 40, 100, 420, 380, MAT_NADELHOLZ, MAT_BSP, 5, 0,
         20.557933249841692, 20.557933249841692, 0},
        {"hardwood / softwood pre-drilled", Anhang::Mit, VM_NAGEL, 4, 1, 0, 0, 40, 60, 690, 350, MAT_LAUBHOLZ,
         MAT_NADELHOLZ, 0, 5, 0.082 * 350 * 0.96, 0.082 * 350 * 0.96, 0},
        // like codes share the value of the smaller density, whichever member has it (glulam
        // 420 over 350: both 0.082·350·4^−0.3; from member 1's 420 it was 22.7219, 20 % more);
        // OSB by its own t
        {"glulam pair", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 40, 60, 350, 420, MAT_BSH_EC, MAT_BSH_EC, 2, 2,
         18.934938519591032, 18.934938519591032, 0},
        {"glulam pair, denser member 1", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 40, 60, 420, 350, MAT_BSH_EC, MAT_BSH_EC,
         2, 2, 18.934938519591032, 18.934938519591032, 0},
        // the smaller density 450 by the nail formula of plywood, pre-drilled: 32.657821
        {"plywood pair", Anhang::Mit, VM_NAGEL, 4, 1, 0, 0, 15, 18, 500, 450, MAT_SPERRHOLZ, MAT_SPERRHOLZ, 0, 0,
         32.657820791629135, 32.657820791629135, 0},
        {"plywood pair, denser member 2", Anhang::Mit, VM_NAGEL, 4, 1, 0, 0, 15, 18, 450, 500, MAT_SPERRHOLZ,
         MAT_SPERRHOLZ, 0, 0, 32.657820791629135, 32.657820791629135, 0},
        {"Kerto pair", Anhang::Ohne, VM_NAGEL, 4, 0, 0, 0, 27, 39, 510, 480, MAT_KERTO_Q, MAT_KERTO_Q, 1, 0,
         25.967915684010556, 25.967915684010556, 0},
        {"OSB pair", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 15, 22, 600, 600, MAT_OSB, MAT_OSB, 0, 0, 32.29092520092161,
         33.55163053707256, 0},
        // Steico LVL pre-drilled × 0.8: alone on its member, in a pair on member 1 only; the
        // pair from the smaller density 400 (from member 1's 480 it was 30.22848 / 37.7856)
        {"Steico LVL pre-drilled", Anhang::Mit, VM_NAGEL, 4, 1, 0, 0, 40, 60, 480, 350, MAT_STEICO_LVL,
         MAT_NADELHOLZ, 0, 5, 30.22848, 0.082 * 350 * 0.96, 0},
        {"Steico LVL pair pre-drilled", Anhang::Mit, VM_NAGEL, 4, 1, 0, 0, 40, 60, 480, 400, MAT_STEICO_LVL,
         MAT_STEICO_LVL, 0, 0, 25.1904, 31.488, 0},
        // I-joist row of a grade other than 0 thinner than 3.1 mm ÷ 3
        {"I-joist web 3.0", Anhang::Ohne, VM_NAGEL, 4, 0, 0, 0, 40, 3.0, 350, 400, MAT_NADELHOLZ, MAT_STEICO_WALL,
         5, 2, 18.934938519591032, 7.213309912225156, 0},
        {"I-joist web 3.1", Anhang::Ohne, VM_NAGEL, 4, 0, 0, 0, 40, 3.1, 350, 400, MAT_NADELHOLZ, MAT_STEICO_WALL,
         5, 2, 18.934938519591032, 21.639929736675466, 0},
        {"I-joist grade 0", Anhang::Ohne, VM_NAGEL, 4, 0, 0, 0, 40, 3.0, 350, 400, MAT_NADELHOLZ, MAT_STEICO_WALL,
         5, 0, 18.934938519591032, 21.639929736675466, 0},
        {"I-joist pair", Anhang::Ohne, VM_NAGEL, 4, 0, 0, 0, 3.0, 3.0, 400, 500, MAT_STEICO_JOIST, MAT_STEICO_JOIST,
         2, 0, 7.213309912225156, 21.639929736675466, 0},
        // Baubuche GL75 of grade 1 above 7.9 mm × 0.8; in a pair grade 1 of member 1
        // decides for both
        {"GL75 grade 1 7.95", Anhang::Mit, VM_NAGEL, 7.95, 0, 0, 0, 80, 80, 730, 730, MAT_BAUBUCHE_GL75,
         MAT_BAUBUCHE_PLATTE, 1, 0, 25.710857474490854, 0.082 * 730 * std::pow(7.95, -0.3), 0},
        {"GL75 grade 2 7.95", Anhang::Mit, VM_NAGEL, 7.95, 0, 0, 0, 80, 80, 730, 730, MAT_BAUBUCHE_GL75,
         MAT_BAUBUCHE_PLATTE, 2, 0, 0.082 * 730 * std::pow(7.95, -0.3), 0.082 * 730 * std::pow(7.95, -0.3), 0},
        {"GL75 grade 1 7.9", Anhang::Mit, VM_NAGEL, 7.9, 0, 0, 0, 80, 80, 730, 730, MAT_BAUBUCHE_GL75,
         MAT_BAUBUCHE_PLATTE, 1, 0, 32.19945975397211, 32.19945975397211, 0},
        {"GL75 pair, grade 1 on member 1", Anhang::Mit, VM_NAGEL, 7.95, 0, 0, 0, 80, 80, 730, 800,
         MAT_BAUBUCHE_GL75, MAT_BAUBUCHE_GL75, 1, 2, 25.710857474490854, 25.710857474490854, 0},
        {"GL75 pair, grade 1 on member 2", Anhang::Mit, VM_NAGEL, 7.95, 0, 0, 0, 80, 80, 730, 800,
         MAT_BAUBUCHE_GL75, MAT_BAUBUCHE_GL75, 2, 1, 0.082 * 730 * std::pow(7.95, -0.3),
         0.082 * 730 * std::pow(7.95, -0.3), 0},
    };
    for (const Fall_StiftLochleibung& f : faelle) Pruefen_StiftLochleibung(f);
}

// Dowel rule: 0.082 (1 − 0.01 d) ρ / (k90 sin²α + cos²α).
TEST(StiftLochleibung, StabduebelregelMitUndOhneAnhang) {
    const double h = PI_StiftLochleibung / 2;
    const double d8 = 8.000005;
    const Fall_StiftLochleibung faelle[] = {
        // softwood k90 = 1.35 + 0.18 = 1.53 at 90° (d = 12: no k90 = 1 without annex)
        {"bolt 12 softwood", Anhang::Ohne, VM_BOLZEN, 12, 0, h, 0, 60, 60, 350, 350, MAT_NADELHOLZ, MAT_NADELHOLZ, 5,
         5, 16.50718954248366, 25.256, 0},
        // d = 6 without annex: k90 = 1, no reduction, hint 1008; with annex k90 = 1.44
        {"bolt 6 no annex", Anhang::Ohne, VM_BOLZEN, 6, 0, h, h, 60, 60, 350, 350, MAT_NADELHOLZ, MAT_NADELHOLZ, 5, 5,
         26.978, 26.978, 1008},
        {"bolt 6 annex", Anhang::Mit, VM_BOLZEN, 6, 0, h, h, 60, 60, 350, 350, MAT_NADELHOLZ, MAT_NADELHOLZ, 5, 5,
         18.73472222222222, 18.73472222222222, 0},
        // just above 8 mm: member 2 still takes k90 = 1 (up to 8.00001), member 1 not
        {"8.000005 mm", Anhang::Ohne, VM_STABDUEBEL, d8, 0, h, h, 60, 60, 350, 350, MAT_NADELHOLZ, MAT_BSH_EC, 5, 2,
         17.961902869290668, 26.403998565000002, 1008},
        // hardwood k90 = 0.90 + 0.18 = 1.08; Steico LVL 1.30 + 0.18 = 1.48
        {"hardwood / Steico", Anhang::Mit, VM_STABDUEBEL, 12, 0, h, h, 60, 60, 690, 500, MAT_LAUBHOLZ,
         MAT_STEICO_LVL, 0, 0, 46.10222222222222, 24.37837837837838, 0},
        // Kerto 37 (1 − 0.12) / 1.48; plywood 0.11 (1 − 0.12) ρ; OSB 50 d^−0.6 t^0.2;
        // gypsum fibreboard 7 d^−0.7 t^0.9
        {"Kerto-S / plywood", Anhang::Mit, VM_STABDUEBEL, 12, 0, h, h, 51, 21, 480, 450, MAT_KERTO_S, MAT_SPERRHOLZ,
         0, 0, 22.000000000000004, 43.56, 0},
        {"OSB / gypsum fibreboard", Anhang::Mit, VM_STABDUEBEL, 12, 0, 0, 0, 15, 12.5, 600, 1100, MAT_OSB,
         MAT_FERMACELL, 0, 0, 19.349934912514414, 11.936862175814566, 0},
        // CLT, gypsum board and fibreboard have no dowel value
        {"CLT / gypsum board", Anhang::Mit, VM_STABDUEBEL, 12, 0, 0, 0, 100, 12.5, 350, 700, MAT_BSP, MAT_GIPSKARTON,
         0, 0, 0.0, 0.0, 159},
        {"softwood / fibreboard", Anhang::Mit, VM_STABDUEBEL, 12, 0, 0, 0, 60, 10, 350, 700, MAT_NADELHOLZ,
         MAT_FASERPLATTE, 5, 0, 25.256, 0.0, 159},
        {"CLT / softwood", Anhang::Mit, VM_STABDUEBEL, 12, 0, 0, 0, 100, 60, 350, 350, MAT_BSP, MAT_NADELHOLZ, 0, 5,
         0.0, 25.256, 158},
        // a metal member takes the other member's value; two metal members have none
        {"steel / softwood", Anhang::Mit, VM_STABDUEBEL, 12, 0, 0, 0, 8, 60, 78500, 350, MAT_STAHLBLECH,
         MAT_NADELHOLZ, 0, 5, 25.256, 25.256, 0},
        {"softwood / aluminium", Anhang::Mit, VM_STABDUEBEL, 12, 0, 0, 0, 60, 8, 350, 27000, MAT_NADELHOLZ,
         MAT_ALUMINIUMBLECH, 5, 0, 25.256, 25.256, 0},
        {"steel / steel", Anhang::Mit, VM_STABDUEBEL, 12, 0, 0, 0, 8, 8, 78500, 78500, MAT_STAHLBLECH,
         MAT_STAHLBLECH, 0, 0, 0.0, 0.0, 0},
    };
    for (const Fall_StiftLochleibung& f : faelle) Pruefen_StiftLochleibung(f);
}

TEST(StiftLochleibung, MetallUnterDerNagelregel) {
    const Fall_StiftLochleibung faelle[] = {
        // a metal member 1 takes member 2's value, a metal member 2 gets 0, code 0
        {"steel / softwood", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 2, 60, 78500, 350, MAT_STAHLBLECH, MAT_NADELHOLZ, 0, 5,
         18.934938519591032, 18.934938519591032, 0},
        {"softwood / steel", Anhang::Ohne, VM_NAGEL, 4, 0, 0, 0, 60, 2, 350, 78500, MAT_NADELHOLZ, MAT_STAHLBLECH, 5,
         0, 18.934938519591032, 0.0, 0},
    };
    for (const Fall_StiftLochleibung& f : faelle) Pruefen_StiftLochleibung(f);
}

TEST(StiftLochleibung, RegelNachArtUndDurchmesser) {
    const double nagel_6 = 16.76627254664774;  // 0.082·350·6^−0.3
    const Fall_StiftLochleibung faelle[] = {
        // wood screw without annex: below 8 mm the nail rule as drilled, 8.0 mm the
        // pre-drilled nail formula whatever the flag, above 8.01 the dowel rule
        {"wood screw 6", Anhang::Ohne, 5, 6, 0, 0, 0, 40, 60, 350, 350, MAT_NADELHOLZ, MAT_BSH_EC, 5, 2, nagel_6,
         nagel_6, 0},
        {"wood screw 8.0", Anhang::Ohne, 5, 8, 0, 0, 0, 40, 60, 350, 350, MAT_NADELHOLZ, MAT_BSH_EC, 5, 2, 26.404,
         26.404, 0},
        {"wood screw 8.02", Anhang::Ohne, 5, 8.02, 0, 0, 0, 40, 60, 350, 350, MAT_NADELHOLZ, MAT_BSH_EC, 5, 2,
         26.39826, 26.39826, 0},
        // with annex the dowel rule from 6.01 mm on (d ≤ 8 without k90 at 0°)
        {"wood screw 6.0 annex", Anhang::Mit, 5, 6, 0, 0, 0, 40, 60, 350, 350, MAT_NADELHOLZ, MAT_BSH_EC, 5, 2,
         nagel_6, nagel_6, 0},
        {"wood screw 6.02 annex", Anhang::Mit, 5, 6.02, 0, 0, 0, 40, 60, 350, 350, MAT_NADELHOLZ, MAT_BSH_EC, 5, 2,
         26.97226, 26.97226, 0},
        // self-tapping screws: not pre-drilled the nail rule at any d; pre-drilled the
        // pre-drilled nail formula up to 8.01, then the dowel rule
        {"SPAX 10 not pre-drilled", Anhang::Mit, VM_SPAX_SENKKOPF_VG, 10, 0, 0, 0, 40, 60, 350, 350, MAT_NADELHOLZ,
         MAT_BSH_EC, 5, 2, 0.082 * 350 * std::pow(10.0, -0.3), 0.082 * 350 * std::pow(10.0, -0.3), 0},
        {"ASSY 8.01 pre-drilled", Anhang::Mit, VM_ASSY_BENUTZER, 8.01, 1, 0, 0, 40, 60, 350, 350, MAT_NADELHOLZ,
         MAT_BSH_EC, 5, 2, 0.082 * 350 * (1 - 0.0801), 0.082 * 350 * (1 - 0.0801), 0},
        {"ASSY 10 pre-drilled at 90°", Anhang::Mit, VM_ASSY_VG_SENKKOPF, 10, 1, PI_StiftLochleibung / 2, 0, 40, 60, 350, 350,
         MAT_NADELHOLZ, MAT_BSH_EC, 5, 2, 0.082 * 0.9 * 350 / 1.5, 0.082 * 0.9 * 350, 0},
        // staples and Simpson nails keep the flag of the nail rule
        {"staple", Anhang::Mit, VM_KLAMMER, 1.8, 0, 0, 0, 40, 60, 350, 350, MAT_NADELHOLZ, MAT_NADELHOLZ, 5, 5,
         0.082 * 350 * std::pow(1.8, -0.3), 0.082 * 350 * std::pow(1.8, -0.3), 0},
        {"Simpson CSA pre-drilled", Anhang::Mit, VM_SIMPSON_CSA, 5, 1, 0, 0, 40, 60, 350, 350, MAT_NADELHOLZ,
         MAT_NADELHOLZ, 5, 5, 0.082 * 350 * 0.95, 0.082 * 350 * 0.95, 0},
        // connectors and unknown codes take the dowel rule
        {"code 47", Anhang::Mit, 47, 12, 0, 0, 0, 40, 60, 350, 350, MAT_NADELHOLZ, MAT_NADELHOLZ, 5, 5, 25.256,
         25.256, 0},
    };
    for (const Fall_StiftLochleibung& f : faelle) Pruefen_StiftLochleibung(f);
}

TEST(StiftLochleibung, BenutzermaterialUndAusgaben) {
    // User formula 2.0 · d^−0.5 · t^0.1 · ρ^0.5 with d 4, t 20, ρ 500 = 30.170882.
    const LOCHLEIBUNG_FREI aktiv{2.0, -0.5, 0.1, 0.5, 1};
    const LOCHLEIBUNG_FREI aus{2.0, -0.5, 0.1, 0.5, 0};
    const Fall_StiftLochleibung mit{"user / softwood", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 20, 60, 500, 350, MAT_BENUTZER,
                   MAT_NADELHOLZ, 0, 5, 30.17088168272582, 18.934938519591032, 0};
    Pruefen_StiftLochleibung(mit, &aktiv, nullptr);
    Pruefen_StiftLochleibung({"inactive", Anhang::Mit, VM_NAGEL, 4, 0, 0, 0, 20, 60, 500, 350, MAT_BENUTZER, MAT_NADELHOLZ, 0, 5, 0.0,
             18.934938519591032, 158},
            &aus, nullptr);
    // Without a record the user member has none (159 wins over the hint 1008 of member 1).
    Pruefen_StiftLochleibung({"no record", Anhang::Ohne, VM_BOLZEN, 4, 0, 0, 0, 20, 20, 500, 500, MAT_NADELHOLZ, MAT_BENUTZER, 5, 0,
             0.082 * 0.96 * 500, 0.0, 159});
    // A steel partner of a user member copied the user member's 0 before the formula.
    Pruefen_StiftLochleibung({"steel / user", Anhang::Mit, VM_STABDUEBEL, 4, 0, 0, 0, 5, 20, 78500, 500, MAT_STAHLBLECH,
             MAT_BENUTZER, 0, 0, 0.0, 2.0 * 0.5 * std::pow(20.0, 0.1) * std::sqrt(500.0), 0},
            nullptr, &aktiv);

    // Null outputs: only the code comes back.
    AnhangZustand anhang(Anhang::Mit);
    EXPECT_EQ(Calc_Lochleibung(nullptr, nullptr, VM_NAGEL, 4, 0, 0, 0, 40, 60, 350, 350, MAT_BSP, MAT_OSB, 0, 0,
                               nullptr, nullptr),
              158);
    double fh2 = -1.0;
    EXPECT_EQ(Calc_Lochleibung(nullptr, &fh2, VM_NAGEL, 4, 0, 0, 0, 40, 60, 350, 350, MAT_NADELHOLZ, MAT_NADELHOLZ,
                               5, 5, nullptr, nullptr),
              0);
    EXPECT_NEAR(fh2, 18.934938519591032, TOL_StiftLochleibung);
}

} // namespace
