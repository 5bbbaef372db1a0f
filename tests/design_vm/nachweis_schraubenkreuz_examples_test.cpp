// Worked examples of the screw cross through the calculation: the effective length of a
// screw longer than the panel allows, a negative moment, pure shear, and normal and
// transverse force that cancel.
//
// Crosses of ASSY VG cylinder-head screws 8 mm (d1 5, l_ef = l − 10) every 150 mm
// between two panels of five 40 mm C24 layers (200 mm); EC5 part with its defaults, no
// EC3 part. Characteristic values of the 240 mm screw (nachweis_schraubenkreuz_test.cpp):
// F_v,Rk = 3710.1737 N, F_ax,Rk = 9680 N in each panel and in buckling, M_y = 23000 Nmm.
// Permanent combinations (k_mod 0.6, γM 1.3, γM2 1.25):
//   F_v,Rd = 3710.1737 · 0.6 / 1.3 = 1712.3879 N, F_ax,Rd = 9680 · 0.6 / 1.3 = 4467.6923 N,
//   M_Rd = 23000 · 2 / 1000 / 1.25 = 36.8 Nm.
#include <cmath>

#include "vm_fuge.h"

namespace {

std::unique_ptr<FRAM52_DATA> Kreuz(double l) {
    auto d = Fuge(STOSSTYP_VGS45, MAT_NADELHOLZ, C24, 24.0, 100.0);
    for (PLATTE_DATA* p : {&d->platte1, &d->platte2}) BSP(*p, {40.0, 40.0, 40.0, 40.0, 40.0});
    d->platte1_dicke = d->platte2_dicke = 200.0;
    d->stoss.a1 = 150.0;
    Verbindungsmittel(*d, VM_ASSY_VG_ZYLINDERKOPF, 8.0, l, l - 10.0, 10.0, 800.0);
    d->vm.d_1 = 5.0;
    d->vm.winkel = 45.0;
    return d;
}

class NachweisSchraubenkreuzBeispiele : public ::testing::Test {
protected:
    Ec5Teil ec5_{true};
    Ec3Teil ec3_{false};
    Ec9Teil ec9_{false};
};

TEST_F(NachweisSchraubenkreuzBeispiele, WirksameLaenge) {
    // l = 300 in T1 = 200: L = min(300, √2 · 200) = 282.84 mm.
    auto d = Kreuz(300.0);
    Lastfall(*d, 0, 0.0, 1.0);
    EXPECT_EQ(d->calculate(), 0);
    Gleich(d->erg_vgs.l_ef_45, 282.842712474619, "L");
    EXPECT_NEAR(d->erg_vgs.l_ef_45, 282.8, 0.05);
}

TEST_F(NachweisSchraubenkreuzBeispiele, ReinerSchub) {
    // 1.35 G with n_xy −5: F_xy = −1012.5 N; u_v = 1012.5 / (2 · 1712.3879) = 0.295640,
    // u_kom = u_v² = 0.087403, u = u_v.
    auto d = Kreuz(240.0);
    Lastfall(*d, 0, 0.0, -5.0);
    EXPECT_EQ(d->calculate(), 0);
    const ERGEBNIS_VGS_ZEILE& r = d->erg_vgs.zeile[0][0];
    const double u_v = 1012.5 / (2.0 * 3710.173733225273 * 0.6 / 1.3);
    Gleich(r.F_xy, -1012.5, "F_xy");
    Gleich(r.u_v, u_v, "u_v");
    Gleich(r.u_kom, u_v * u_v, "u_kom");
    EXPECT_EQ(r.u_ax, 0.0);
    EXPECT_EQ(r.u_M, 0.0);
    Gleich(r.u, u_v, "u");
}

TEST_F(NachweisSchraubenkreuzBeispiele, NegativesMomentZaehltMitSeinemBetrag) {
    // 1.35 G with n_xy 1, m_yy −0.1: M_d = −0.135 · 150 = −20.25 Nm. The moment ratio is
    // taken by its magnitude (a negative ratio would never decide and hide the moment):
    // u_M = 20.25 / 36.8 = 0.550272 over u_v = 202.5 / 3424.78 = 0.059128.
    auto d = Kreuz(240.0);
    Lastfall(*d, 0, 0.0, 1.0, 0.0, -0.1);
    EXPECT_EQ(d->calculate(), 0);
    const ERGEBNIS_VGS_ZEILE& r = d->erg_vgs.zeile[0][0];
    Gleich(r.M_d, -20.25, "M_d");
    Gleich(r.M_Rd, 36.8, "M_Rd");
    Gleich(r.u_M, 20.25 / 36.8, "u_M");
    Gleich(r.u, 20.25 / 36.8, "u");
}

TEST_F(NachweisSchraubenkreuzBeispiele, NormalUndQuerkraftHebenSichNichtAuf) {
    // n_yy 3 and q_y −3: one screw of the cross takes (F_n − F_q)/√2 = 2 · 607.5 / √2, so
    // u_ax = 0.192304 (the sum before the division gave 0), as with one sign.
    auto d = Kreuz(240.0);
    Lastfall(*d, 0, 3.0, 0.0, -3.0);
    EXPECT_EQ(d->calculate(), 0);
    Gleich(d->erg_vgs.zeile[0][0].u_ax, 1215.0 / std::sqrt(2.0) / (9680.0 * 0.6 / 1.3), "u_ax opposite");
    d->lastfaelle[0].q_y = 3.0;
    d->berechnet = false;
    EXPECT_EQ(d->calculate(), 0);
    Gleich(d->erg_vgs.zeile[0][0].u_ax, 1215.0 / std::sqrt(2.0) / (9680.0 * 0.6 / 1.3), "u_ax");
}

}  // namespace
