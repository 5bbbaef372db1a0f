// Worked examples of the lateral capacity per shear plane with embedment strengths of
// exactly 20 N/mm² on the timber sides. The rules derive f_h,k from the member, so the
// timber here is softwood with a user-defined density chosen to give 20 N/mm² for the
// fastener's own formula:
//   nail formula (nails, wood screws d ≤ 6 with an annex): ρ = 20 / (0.082 · d^-0.3);
//   dowel formula along the grain (bolt d = 12 in a 13 mm hole): ρ = 20 / (0.082 · 0.87).
// An EC5 part is current; f_u,k = 600 N/mm².
//
// Yield moments: nail d = 4: 0.3 · 600 · 4^2.6 = 6616.5025 Nmm; bolt d = 12:
// 0.3 · 600 · 12^2.6 = 115118.13 Nmm; wood screw d = 6 (timber joints): 0.15 · 600 · 6^2.6
// = 9493.7056 Nmm.
#include "tragfaehigkeit_abscheren.h"

#include <cmath>

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_lookup.h"
#include "mat_typ.h"
#include "vm_typ.h"
#include "vm_verbindung_beispiel.h"

namespace {

constexpr double TOL_TragfaehigkeitAbscherenExamples = 1e-6;

// User values of a softwood member whose nail or dowel formula gives f_h,k = 20.
struct Holz20 {
    double werte[MAT_BENUTZER_WERTE_ANZAHL] = {};
    explicit Holz20(double rho) { werte[MAT_BENUTZER_RHOK] = rho; }
};

double Rho_Nagelformel(double d) { return 20.0 / (0.082 * std::pow(d, -0.3)); }
double Rho_Stabduebelformel(double d_loch) { return 20.0 / (0.082 * (1.0 - 0.01 * d_loch)); }

// Single shear t1 = 24 / t2 = 80 (double shear: t1 the outer members), both sides timber
// with f_h,k = 20, force along the grain.
VM_VERBINDUNG Holz_Holz(int vm_typ, double d, double t_1, double t_2, const Holz20& holz) {
    VM_VERBINDUNG v = Verbindung_Beispiel(vm_typ, d, MAT_NADELHOLZ, MAT_BENUTZER, t_1, MAT_NADELHOLZ, MAT_BENUTZER, t_2);
    v.frei_1 = holz.werte;
    v.frei_2 = holz.werte;
    v.alpha_1 = v.alpha_2 = 0.0;
    return v;
}

TEST(TragfaehigkeitAbscherenBeispiele, NagelEinschnittigMitUndOhneSeilwirkung) {
    AnhangZustand anhang(Anhang::Mit);
    const Holz20 holz(Rho_Nagelformel(4.0));
    VM_VERBINDUNG v = Holz_Holz(VM_NAGEL, 4.0, 24, 80, holz);
    // β = 1, t2/t1 = 3.333: a 1920, b 6400, c 2135.14, e 2326.02, f 1183.24,
    // d = 1.05 · 1920 / 3 · (√(4 + 12 · 6616.5 / (20 · 4 · 576)) − 1) = 935.618 governs.
    VM_KENNWERTE kw;
    EXPECT_NEAR(Tragfaehigkeit_VM_einschnittig(&v, &kw), 935.6183306103696, TOL_TragfaehigkeitAbscherenExamples);
    EXPECT_NEAR(kw.M_y_Rk, 6616.502524782923, TOL_TragfaehigkeitAbscherenExamples);
    EXPECT_NEAR(kw.M_y_Rk, 6616.5, 0.05);
    EXPECT_NEAR(kw.f_h_1_k, 20.0, 1e-12);
    EXPECT_NEAR(kw.f_h_2_k, 20.0, 1e-12);
    // F_ax = 1000: the nail's rope effect min(F/4 = 250, 0.15 · 935.62 = 140.34) → 1075.96
    // (f becomes 1183.24 + 177.49 = 1360.72).
    v.F_ax = 1000.0;
    EXPECT_NEAR(Tragfaehigkeit_VM_einschnittig(&v, nullptr), 1075.9610802019251, TOL_TragfaehigkeitAbscherenExamples);
    EXPECT_NEAR(Tragfaehigkeit_VM_einschnittig(&v, nullptr), 1076.0, 0.05);
}

TEST(TragfaehigkeitAbscherenBeispiele, BolzenEinUndZweischnittig) {
    AnhangZustand anhang(Anhang::Mit);
    const Holz20 holz(Rho_Stabduebelformel(13.0));
    // Single shear 24 / 80, F_ax = 5000: mode a = 20 · 24 · 12 = 5760 governs
    // (d 6775.27, f 9798.51 with the rope effect).
    VM_VERBINDUNG v = Holz_Holz(VM_BOLZEN, 12.0, 24, 80, holz);
    v.F_ax = 5000.0;
    VM_KENNWERTE kw;
    EXPECT_NEAR(Tragfaehigkeit_VM_einschnittig(&v, &kw), 5760.0, TOL_TragfaehigkeitAbscherenExamples);
    EXPECT_NEAR(kw.f_h_1_k, 20.0, 1e-12);
    // Double shear, outer members t1 = 40, middle member 80 (8.7):
    //   g = 20 · 40 · 12 = 9600, h = 0.5 · 20 · 80 · 12 = 9600,
    //   j = 1.05 · 9600 / 3 · (√(4 + 12 · 115118.13 / (20 · 12 · 1600)) − 1) = 5901.32,
    //   k = 1.15 · √(2 · 115118.13 · 20 · 12) = 8548.51.
    // Without axial capacity mode j governs with 5901.3. With F_ax = 5000 modes j and k
    // take the rope effect min(F/4, 0.25 R) = 1250 as in (8.7): j = 7151.32.
    v.t_1 = 40.0;
    v.F_ax = 0.0;
    EXPECT_NEAR(Tragfaehigkeit_VM_zweischnittig(&v, nullptr), 5901.321612137579, TOL_TragfaehigkeitAbscherenExamples);
    v.F_ax = 5000.0;
    EXPECT_NEAR(Tragfaehigkeit_VM_zweischnittig(&v, nullptr), 7151.321612137579, TOL_TragfaehigkeitAbscherenExamples);
}

TEST(TragfaehigkeitAbscherenBeispiele, HolzschraubeEinschnittig) {
    AnhangZustand anhang(Anhang::Mit);
    const Holz20 holz(Rho_Nagelformel(6.0));
    VM_VERBINDUNG v = Holz_Holz(VM_SCHRAUBE_1A, 6.0, 24, 80, holz);
    v.l_g = 100.0;  // the smooth shank reaches 200 − 100 − 24 = 76 ≥ 4d past side 1: d carries
    v.F_ax = 2000.0;
    // M = 9493.7; mode d = 1.05 · 2880 / 3 · (√(4 + 12 · 9493.7 / (20 · 6 · 576)) − 1)
    // = 1387.61, rope effect of a screw min(2000/4, 1.0 · 1387.61) = 500 → 1887.61
    // (a 2880, c 3702.71, f 2235.89).
    VM_KENNWERTE kw;
    EXPECT_NEAR(Tragfaehigkeit_VM_einschnittig(&v, &kw), 1887.6096654292073, TOL_TragfaehigkeitAbscherenExamples);
    EXPECT_NEAR(kw.M_y_Rk, 9493.70560713061, TOL_TragfaehigkeitAbscherenExamples);
    EXPECT_NEAR(kw.M_y_Rk, 9493.7, 0.05);
}

TEST(TragfaehigkeitAbscherenBeispiele, NagelDurchStahlblech) {
    AnhangZustand anhang(Anhang::Mit);
    const Holz20 holz(Rho_Nagelformel(4.0));
    VM_VERBINDUNG v = Holz_Holz(VM_NAGEL, 4.0, 2, 80, holz);
    v.mat_1 = MAT_STAHLBLECH;
    v.guete_1 = 0;
    v.frei_1 = nullptr;
    // Thin plate (t1 = 2 ≤ d/2): min(0.4 · 20 · 80 · 4 = 2560.0,
    //   1.15 · √(2 · 6616.5 · 20 · 4) = 1183.24) = 1183.24.
    // Thick plate (t1 = 4 = d): min(6400, 6400 · (√(2 + 4M/(20·4·6400)) − 1) = 2767.2,
    //   2.3 · √(6616.5 · 20 · 4) = 1673.35) = 1673.35.
    // t1 = 3: k = 2 · 3 / 4 − 1 = 0.5 → 0.5 · 1673.35 + 0.5 · 1183.24 = 1428.29.
    struct Fall {
        double t1, F;
    };
    const Fall faelle[] = {{2.0, 1183.2379026400677}, {3.0, 1428.2944960337736}, {4.0, 1673.3510894274793}};
    for (const Fall& f : faelle) {
        v.t_1 = f.t1;
        VM_KENNWERTE kw;
        EXPECT_NEAR(Tragfaehigkeit_VM_einschnittig(&v, &kw), f.F, TOL_TragfaehigkeitAbscherenExamples) << f.t1;
        EXPECT_EQ(kw.f_h_1_k, 0.0) << f.t1;
    }
}

TEST(TragfaehigkeitAbscherenBeispiele, KlammerFlacherKronenwinkel) {
    AnhangZustand anhang(Anhang::Mit);
    VM_VERBINDUNG v = Verbindung_Beispiel(VM_KLAMMER, 1.8, MAT_NADELHOLZ, 5, 24, MAT_NADELHOLZ, 5, 40);
    v.theta = 45.0;
    const double steil = Tragfaehigkeit_VM_einschnittig(&v, nullptr);
    v.theta = 20.0;
    const double flach = Tragfaehigkeit_VM_einschnittig(&v, nullptr);
    ASSERT_GT(steil, 0.0);
    EXPECT_NEAR(flach, 0.7 * steil, 1e-9);
}

TEST(TragfaehigkeitAbscherenBeispiele, DuebelBesondererBauartOhneWert) {
    AnhangZustand anhang(Anhang::Mit);
    const VM_VERBINDUNG v = Verbindung_Beispiel(VM_RINGDUEBEL_A1, 65, MAT_NADELHOLZ, 5, 60, MAT_NADELHOLZ, 5, 60);
    VM_KENNWERTE kw;
    kw.code_1 = 77;
    kw.f_h_1_k = 12.5;
    kw.M_y_Rk = 99.0;
    EXPECT_EQ(Tragfaehigkeit_VM_einschnittig(&v, &kw), 0.0);
    EXPECT_EQ(kw.code_1, 77);
    EXPECT_EQ(kw.f_h_1_k, 12.5);
    EXPECT_EQ(kw.M_y_Rk, 99.0);
}

// A beech LVL panel on either side takes its own side's values: covered by
// TragfaehigkeitAbscheren.JedeSeiteMitIhrenEigenenWerten.

}  // namespace
