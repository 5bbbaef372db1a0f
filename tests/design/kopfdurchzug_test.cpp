// Head pull-through by fastener family (nails, staples, special nails in panels, wood
// screws, SPAX and ASSY with their density caps), the rule of nail-like fasteners in
// cross-laminated timber with its hint, and the bearing of washers and plates.
#include "kopfdurchzug.h"

#include <cmath>

#include <gtest/gtest.h>

#include "ausziehparameter.h"
#include "ec5_zustand.h"
#include "mat_lookup.h"
#include "mat_typ.h"
#include "vm_typ.h"
#include "vm_verbindung_beispiel.h"

namespace {

constexpr double TOL_Kopfdurchzug = 1e-6;
constexpr int C24_Kopfdurchzug = 5;

struct Kopf {
    double F;
    double f = -1.0;
    int code = 55;
};

Kopf Durchzug(int vm, int mat, int guete, double t, double d, double d_h, double d1 = 0.0, int scheibe = 0,
              int faser = 0, double theta = 90.0, int kopf = 0) {
    Kopf k;
    k.F = Kopfdurchzug_VM(vm, mat, guete, t, kopf, d, d_h, d1, scheibe, faser, 0, theta, &k.f, &k.code);
    return k;
}

TEST(Kopfdurchzug, NaegelUndKlammern) {
    AnhangZustand anhang(Anhang::MitNational);
    // Nail, head 10 mm, C24_Kopfdurchzug: f = 70·10⁻⁶·350² = 8.575; F = D²·f = 857.5; fibre saturated
    // × 2/3 = 571.67. The code is left alone outside cross-laminated timber.
    Kopf k = Durchzug(VM_NAGEL, MAT_NADELHOLZ, C24_Kopfdurchzug, 24, 4, 10);
    EXPECT_NEAR(k.F, 857.5, TOL_Kopfdurchzug);
    EXPECT_NEAR(k.f, 8.575, TOL_Kopfdurchzug);
    EXPECT_EQ(k.code, 55);
    EXPECT_NEAR(Durchzug(VM_NAGEL, MAT_NADELHOLZ, C24_Kopfdurchzug, 24, 4, 10, 0, 0, 1).F, 857.5 * 2.0 / 3.0, TOL_Kopfdurchzug);
    // Staple d 1.8, back 12 mm: F = d·D·f = 185.22; crown at 20° under the national
    // rules × 0.7 = 129.654.
    EXPECT_NEAR(Durchzug(VM_KLAMMER, MAT_NADELHOLZ, C24_Kopfdurchzug, 24, 1.8, 12, 0, 0, 0, 45).F, 185.22, TOL_Kopfdurchzug);
    EXPECT_NEAR(Durchzug(VM_KLAMMER, MAT_NADELHOLZ, C24_Kopfdurchzug, 24, 1.8, 12, 0, 0, 0, 20).F, 129.654, TOL_Kopfdurchzug);
    AnhangZustand eurocode(Anhang::Mit);
    EXPECT_NEAR(Durchzug(VM_KLAMMER, MAT_NADELHOLZ, C24_Kopfdurchzug, 24, 1.8, 12, 0, 0, 0, 20).F, 185.22, TOL_Kopfdurchzug);
}

TEST(Kopfdurchzug, SondernaegelInPlattenNachDicke) {
    AnhangZustand anhang(Anhang::MitNational);
    // OSB, plywood, particleboard, Kerto under a special nail (head 10):
    //   t > 19.99: the timber parameter at ρ 380: kind 19 (head A) 60·10⁻⁶·380² = 8.664;
    //              kinds 34..42 as kind 18 (head C) 100·10⁻⁶·380² = 14.44;
    //   11.99 < t ≤ 19.99: 8; t ≤ 11.99: 400/D², so F = 400.
    for (int mat : {MAT_OSB, MAT_SPERRHOLZ, MAT_SPANPLATTE, MAT_KERTO_S, MAT_KERTO_Q}) {
        Kopf k = Durchzug(19, mat, 0, 22, 4, 10);
        EXPECT_NEAR(k.f, 8.664, TOL_Kopfdurchzug) << mat;
        EXPECT_NEAR(k.F, 866.4, TOL_Kopfdurchzug) << mat;
        EXPECT_NEAR(Durchzug(37, mat, 0, 22, 4, 10).f, 14.44, TOL_Kopfdurchzug) << mat;
        EXPECT_EQ(Durchzug(19, mat, 0, 19.99, 4, 10).f, 8.0) << mat;
        EXPECT_EQ(Durchzug(19, mat, 0, 12, 4, 10).f, 8.0) << mat;
        k = Durchzug(19, mat, 0, 11.99, 4, 10);
        EXPECT_NEAR(k.f, 4.0, TOL_Kopfdurchzug) << mat;
        EXPECT_NEAR(k.F, 400.0, TOL_Kopfdurchzug) << mat;
    }
    // Fibreboard is not among them: the timber rule with the board's own density.
    double rho = 0.0;
    Mat_Rhok(MAT_FASERPLATTE, 0, 10, &rho, nullptr);
    EXPECT_NEAR(Durchzug(19, MAT_FASERPLATTE, 0, 10, 4, 10).f, Kopfdurchziehparameter(19, 0, rho), TOL_Kopfdurchzug);
    // A head without diameter holds nothing.
    EXPECT_EQ(Durchzug(19, MAT_OSB, 0, 10, 4, 0).F, 0.0);
}

TEST(Kopfdurchzug, NagelartigeImBrettsperrholz) {
    AnhangZustand anhang(Anhang::MitNational);
    double rho = 0.0;
    Mat_Rhok(MAT_BSP, 0, 30, &rho, nullptr);
    rho = std::min(rho, 500.0);
    // A nail's 70·10⁻⁶·ρ² stays below 100·10⁻⁶·ρ²: f = 0, with the hint 1022.
    Kopf k = Durchzug(VM_NAGEL, MAT_BSP, 0, 30, 4, 10);
    EXPECT_EQ(k.F, 0.0);
    EXPECT_EQ(k.f, 0.0);
    EXPECT_EQ(k.code, VM_HINWEIS_KOPFDURCHZIEHPARAMETER_BSP);
    // A special nail of head class C (kind 18, 100·10⁻⁶·ρ²) keeps its parameter; the hint
    // stands all the same.
    k = Durchzug(18, MAT_BSP, 0, 30, 4, 10);
    EXPECT_NEAR(k.f, 100e-6 * rho * rho, 1e-9);
    EXPECT_NEAR(k.F, 100.0 * k.f, 1e-9);
    EXPECT_EQ(k.code, VM_HINWEIS_KOPFDURCHZIEHPARAMETER_BSP);
    // Screws in cross-laminated timber leave the code alone.
    EXPECT_EQ(Durchzug(VM_SCHRAUBE_1A, MAT_BSP, 0, 30, 8, 14).code, 55);
}

TEST(Kopfdurchzug, Holzschrauben) {
    AnhangZustand anhang(Anhang::MitNational);
    // Kind 2 (head class A): 60·10⁻⁶·350² = 7.35; D² · f = 144·7.35 = 1058.4.
    Kopf k = Durchzug(VM_SCHRAUBE_1A, MAT_NADELHOLZ, C24_Kopfdurchzug, 24, 8, 12);
    EXPECT_NEAR(k.f, 7.35, TOL_Kopfdurchzug);
    EXPECT_NEAR(k.F, 1058.4, TOL_Kopfdurchzug);
    AnhangZustand eurocode(Anhang::Mit);
    EXPECT_EQ(Durchzug(VM_SCHRAUBE_1A, MAT_NADELHOLZ, C24_Kopfdurchzug, 24, 8, 12).F, 0.0);
}

TEST(Kopfdurchzug, SpaxMitDickenfaktorUndGrenzen) {
    AnhangZustand anhang(Anhang::Mit);
    // C24_Kopfdurchzug (ρ 350, (ρ/350)^0.8 = 1), head 14: F = D²·f; t/D ≥ 3 adds 30 %.
    const double f24 = Kopfdurchziehparameter_Spax(VM_SPAX_SENKKOPF_TG, 0, 14, 5, 0, 24, MAT_NADELHOLZ);
    Kopf k = Durchzug(VM_SPAX_SENKKOPF_TG, MAT_NADELHOLZ, C24_Kopfdurchzug, 24, 8, 14, 5);
    EXPECT_GT(f24, 0.0);
    EXPECT_DOUBLE_EQ(k.f, f24);
    EXPECT_NEAR(k.F, 196.0 * f24, 1e-9);
    const double f42 = Kopfdurchziehparameter_Spax(VM_SPAX_SENKKOPF_TG, 0, 14, 5, 0, 42, MAT_NADELHOLZ);
    EXPECT_NEAR(Durchzug(VM_SPAX_SENKKOPF_TG, MAT_NADELHOLZ, C24_Kopfdurchzug, 42, 8, 14, 5).F, 1.3 * 196.0 * f42, 1e-9);
    // A head (or washer) above 32 mm counts as 32.
    const double f32 = Kopfdurchziehparameter_Spax(VM_SPAX_TELLERKOPF_TG, 0, 32, 5, 1, 24, MAT_NADELHOLZ);
    EXPECT_NEAR(Durchzug(VM_SPAX_TELLERKOPF_TG, MAT_NADELHOLZ, C24_Kopfdurchzug, 24, 8, 50, 5, 1).F, 1024.0 * f32, 1e-9);
    // OSB: density at most 380, and at most 400 N through a panel thinner than 12 mm.
    double rho = 0.0;
    Mat_Rhok(MAT_OSB, 1, 22, &rho, nullptr);
    ASSERT_GT(rho, 380.0);
    const double fo = Kopfdurchziehparameter_Spax(VM_SPAX_SENKKOPF_TG, 0, 14, 5, 0, 22, MAT_OSB);
    EXPECT_NEAR(Durchzug(VM_SPAX_SENKKOPF_TG, MAT_OSB, 1, 22, 8, 14, 5).F, std::pow(380.0 / 350.0, 0.8) * 196.0 * fo,
                1e-9);
    EXPECT_LE(Durchzug(VM_SPAX_TELLERKOPF_TG, MAT_OSB, 1, 11, 8, 20, 5, 1).F, 400.0);
}

TEST(Kopfdurchzug, AssyDichtegrenzenNachMaterial) {
    AnhangZustand anhang(Anhang::Mit);
    // F = (ρ/350)^0.8·D²·f with ρ capped at 590 (hardwood, Kerto, Steico LVL), 730 (beech
    // LVL) and 380 (other wood-based members); solid timber uncapped.
    struct Fall {
        int mat;
        int guete;
        double grenze;
    } faelle[] = {{MAT_NADELHOLZ, C24_Kopfdurchzug, 1e9}, {MAT_LAUBHOLZ, 7, 590}, {MAT_BAUBUCHE_GL75, 0, 730}, {MAT_OSB, 1, 380}};
    for (const Fall& f : faelle) {
        double rho = 0.0;
        Mat_Rhok(f.mat, f.guete, 40, &rho, nullptr);
        const double fa = Kopfdurchziehparameter_Assy(20, 5, 40, f.mat);
        Kopf k = Durchzug(VM_ASSY_VG_ZYLINDERKOPF, f.mat, f.guete, 40, 8, 20, 5);
        EXPECT_DOUBLE_EQ(k.f, fa) << f.mat;
        EXPECT_NEAR(k.F, std::pow(std::min(rho, f.grenze) / 350.0, 0.8) * 400.0 * fa, 1e-9) << f.mat;
    }
}

TEST(Kopfdurchzug, ErsteLageDesAufbaus) {
    AnhangZustand anhang(Anhang::MitNational);
    // The first layer (C24_Kopfdurchzug, 40 mm) is the member: as a nail under its head in C24_Kopfdurchzug.
    const CLT_LAYUP lay = Bsp_Fuenf_Lagen_C24(1);
    double f = 0.0;
    int code = 55;
    EXPECT_NEAR(Kopfdurchzug_BSP(&lay, VM_NAGEL, 0, 4, 10, 0, 0, 0, 0, 90, &f, &code), 857.5, TOL_Kopfdurchzug);
    EXPECT_EQ(code, 55);
    EXPECT_EQ(Kopfdurchzug_BSP(nullptr, VM_NAGEL, 0, 4, 10, 0, 0, 0, 0, 90, &f, &code), 0.0);
}

TEST(Unterlegscheibe, PressungAufHolzUndBlech) {
    // d 12 with a washer of 44 on f_c,90,k 2.5: A = π/4·(44² − 13²) = 1387.80,
    // 3·2.5·A = 10408.49.
    EXPECT_NEAR(Unterlegscheibe_Pressung(MAT_NADELHOLZ, 2.5, 0, 12, 44), 10408.489160, 1e-5);
    // A steel plate as washer: D = min(4d, 12t): t 8 → 48: 12576.19; t 3 → 36: 6638.58.
    EXPECT_NEAR(Unterlegscheibe_Pressung(MAT_STAHLBLECH, 2.5, 8, 12, 44), 12576.188091, 1e-5);
    EXPECT_NEAR(Unterlegscheibe_Pressung(MAT_ALUMINIUMBLECH, 2.5, 3, 12, 0), 6638.577976, 1e-5);
    // A washer that does not cover the hole bears nothing.
    EXPECT_EQ(Unterlegscheibe_Pressung(MAT_NADELHOLZ, 2.5, 0, 12, 12), 0.0);
    // On a panel: f_c,90,k of the first layer (C24_Kopfdurchzug: 2.5 N/mm²).
    const CLT_LAYUP lay = Bsp_Fuenf_Lagen_C24(1);
    EXPECT_NEAR(Unterlegscheibe_Pressung_BSP(&lay, MAT_NADELHOLZ, 1, 12, 44), 10408.489160, 1e-5);
    EXPECT_NEAR(Unterlegscheibe_Pressung_BSP(&lay, MAT_STAHLBLECH, 2, 12, 8), 12576.188091, 1e-5);
    EXPECT_EQ(Unterlegscheibe_Pressung_BSP(nullptr, MAT_STAHLBLECH, 2, 12, 8), 0.0);
}

} // namespace
