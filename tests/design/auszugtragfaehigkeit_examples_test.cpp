// Worked examples of the withdrawal capacities of nails, special nails, wood screws, SPAX
// and ASSY screws and resin-coated staples, and of special nails in a cross-laminated
// panel of the first product line.
#include "auszugtragfaehigkeit.h"

#include <cmath>

#include <gtest/gtest.h>

#include "ec5_zustand.h"
#include "mat_typ.h"
#include "vm_typ.h"
#include "vm_verbindung_beispiel.h"

namespace {

constexpr double TOL_AuszugtragfaehigkeitExamples = 1e-6;

struct Optionen {
    int vorgebohrt = 0;
    int faser = 0;
    int geharzt = 0;
    double theta = 90.0;
    double eps = 90.0;
    double d1 = 0.0;
};

double Auszug(int vm, double rho, double d, double l_ef, double* f, Optionen o = {}) {
    return Auszugtragfaehigkeit_VM(vm, MAT_NADELHOLZ, rho, o.faser, 0.0, o.vorgebohrt, 0, d, o.d1, l_ef, o.eps,
                                   o.geharzt, o.theta, f);
}

TEST(AuszugBeispiele, NagelUnter12d) {
    AnhangZustand anhang(Anhang::Mit);
    double f = -1.0;
    // f = 20·10⁻⁶·350² = 2.45; l_ef = 40 < 12d = 48: 2.45 · 4 · 40 · (40/16 − 2) = 196.
    EXPECT_NEAR(Auszug(VM_NAGEL, 350, 4, 40, &f), 196.0, TOL_AuszugtragfaehigkeitExamples);
    EXPECT_NEAR(f, 2.45, TOL_AuszugtragfaehigkeitExamples);
    Optionen vorgebohrt;
    vorgebohrt.vorgebohrt = 1;
    EXPECT_EQ(Auszug(VM_NAGEL, 350, 4, 40, &f, vorgebohrt), 0.0);
    EXPECT_EQ(f, 0.0);
}

TEST(AuszugBeispiele, SondernagelUnter8d) {
    AnhangZustand anhang(Anhang::Mit);
    double f = -1.0;
    // Kind 16 (load class 1): f = 30·10⁻⁶·350² = 3.675; l_ef = 40 < 8d = 48:
    // 3.675 · 6 · 40 · (40/12 − 3) = 294.
    EXPECT_NEAR(Auszug(VM_SONDERNAGEL_1A, 350, 6, 40, &f), 294.0, TOL_AuszugtragfaehigkeitExamples);
    EXPECT_NEAR(f, 3.675, TOL_AuszugtragfaehigkeitExamples);
    // l_ef = 30: 30/12 − 3 = −0.5 → 0.
    EXPECT_EQ(Auszug(VM_SONDERNAGEL_1A, 350, 6, 30, &f), 0.0);
}

TEST(AuszugBeispiele, Holzschraube) {
    AnhangZustand anhang(Anhang::Mit);
    // d1/d = 0.7, d = 8: k_d = min(8/8, 1) = 1;
    // 0.52 · 8^-0.5 · 80^-0.1 · 350^0.8 · 8 · 80 / (sin²ε + 1.2 cos²ε):
    // ε = 90°: 8233.49; ε = 0: 8233.49 / 1.2 = 6861.24.
    Optionen o;
    o.d1 = 5.6;
    double f = -1.0;
    EXPECT_NEAR(Auszug(VM_SCHRAUBE_1A, 350, 8, 80, &f, o), 8233.486180645526, TOL_AuszugtragfaehigkeitExamples);
    EXPECT_EQ(f, 0.0);
    o.eps = 0.0;
    EXPECT_NEAR(Auszug(VM_SCHRAUBE_1A, 350, 8, 80, &f, o), 6861.238483871272, TOL_AuszugtragfaehigkeitExamples);
}

TEST(AuszugBeispiele, SpaxUndAssy) {
    AnhangZustand anhang(Anhang::Mit);
    double f = -1.0;
    // SPAX d = 8: f = 12; 60 · 8 · 12 · (420/350)^0.8 = 6664.50.
    EXPECT_NEAR(Auszug(VM_SPAX_SENKKOPF_TG, 420, 8, 60, &f), 6664.498587666159, TOL_AuszugtragfaehigkeitExamples);
    EXPECT_EQ(f, 12.0);
    // ASSY d = 8 at ε = 30°: f = 11 with the factor 0.3 + 0.7 · 30/45 = 0.76667, so
    // 11 · 0.76667 = 8.4333 is used: 60 · 8 · 8.4333 = 4048; f_ax reports 11.
    Optionen o;
    o.eps = 30.0;
    EXPECT_NEAR(Auszug(VM_ASSY_VG_ZYLINDERKOPF, 350, 8, 60, &f, o), 60.0 * 8.0 * 11.0 * (0.3 + 0.7 * 30.0 / 45.0),
                TOL_AuszugtragfaehigkeitExamples);
    EXPECT_NEAR(Auszug(VM_ASSY_VG_ZYLINDERKOPF, 350, 8, 60, &f, o), 4048.0, TOL_AuszugtragfaehigkeitExamples);
    EXPECT_EQ(f, 11.0);
}

TEST(AuszugBeispiele, GeharzteKlammer) {
    AnhangZustand anhang(Anhang::MitNational);
    Optionen o;
    o.geharzt = 1;
    o.theta = 20.0;
    double f = -1.0;
    // θ ≤ 29.9: f = 2.45 (nail value), l' = min(40, 20d = 36) = 36 ≥ 12d = 21.6:
    // 2 · 2.45 · 1.8 · 36 = 317.52, and × 0.7 for θ < 30: 222.264.
    EXPECT_NEAR(Auszug(VM_KLAMMER, 350, 1.8, 40, &f, o), 222.264, TOL_AuszugtragfaehigkeitExamples);
    EXPECT_NEAR(f, 2.45, TOL_AuszugtragfaehigkeitExamples);
    // At fibre saturation (u = 30 > 20): f = 2.45 · 2/3 = 1.6333.
    o.faser = 1;
    EXPECT_NEAR(Auszug(VM_KLAMMER, 350, 1.8, 40, &f, o), 2.0 * 1.6333333333333333 * 1.8 * 36.0 * 0.7, TOL_AuszugtragfaehigkeitExamples);
    EXPECT_NEAR(f, 1.6333333333333333, TOL_AuszugtragfaehigkeitExamples);
    // Not resin-coated: nothing.
    o.faser = 0;
    o.geharzt = 0;
    EXPECT_EQ(Auszug(VM_KLAMMER, 350, 1.8, 40, &f, o), 0.0);
}

TEST(AuszugBeispiele, SondernagelInBspLinie0) {
    AnhangZustand anhang(Anhang::MitNational);
    // Five C24 layers 40/20/40/20/40 on line 0; special nail 22 (load class 3):
    // f = 50·10⁻⁶·350² = 6.125 reaches the limit. d = 4 < 6: k = 0.8.
    // Tip at e = 60 (the lower face of the second layer), thread 50 → l_ef = 50:
    // F = 0 and code 130. Tip at 60.1 → l_ef = 50: 14 · 4^0.6 · 50 · 0.8 = 1286.54.
    const CLT_LAYUP lay = Bsp_Fuenf_Lagen_C24(0);
    auto auszug = [&](double spitze, double* l_ef, int* code) {
        double f = -1.0;
        return Auszugtragfaehigkeit_Bauteil(VM_SONDERNAGEL_3C, nullptr, &lay, MAT_BSP, 0, 0, 0, 90.0, 160.0, 0, 0, 4.0,
                                            0.0, spitze, 50.0, 0.0, 160.0, 90.0, &f, l_ef, code);
    };
    double l_ef = -1.0;
    int code = -1;
    EXPECT_EQ(auszug(60.0, &l_ef, &code), 0.0);
    EXPECT_EQ(code, VM_EINDRINGTIEFE_UNTER_8D);
    EXPECT_NEAR(auszug(60.1, &l_ef, &code), 14.0 * std::pow(4.0, 0.6) * 50.0 * 0.8, TOL_AuszugtragfaehigkeitExamples);
    EXPECT_NEAR(l_ef, 50.0, 1e-9);
    EXPECT_EQ(code, 0);
}

}  // namespace
