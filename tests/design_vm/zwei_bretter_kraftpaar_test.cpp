// Boards on both faces: the moment is a couple between the boards, which adds to the
// normal force of one board and takes from the other's. The fasteners of the board whose
// force it adds to govern, for either sign of the normal force.
#include "vm_fuge.h"

namespace {

struct PaarFall {
    double n_yy, m_yy;  // self weight, kN/m and kNm/m (row of 1.00 G)
    double n_yym_d;     // kN/m on the governing board
};

// Plywood boards 20 mm on both faces of the 150 mm panels: z_M = 150 − 2 · 20 = 110 mm;
// the couple of m = 3 kNm/m is 3000 / 110 = 27.2727 kN/m. Fasteners at e_x = 60 mm in two
// rows, no in-plane shear: F_n = n_yym_d · 60, F_v,d = |F_n| / 2.
//   n = −20: −10 − 27.2727 = −37.2727 (the board that the couple pushes; the one it
//            pulls has 17.2727, which was taken before), F_v,d = 1118.18 N;
//   n = +20: 10 + 27.2727 = 37.2727 (the pulled board, as before);
//   n = −40, m = 1: −20 − 9.0909 = −29.0909 (before −10.9091).
class ZweiBretterKraftpaar : public ::testing::TestWithParam<PaarFall> {};

TEST_P(ZweiBretterKraftpaar, DasBrettMitDerGroesserenNormalkraftBestimmt) {
    const PaarFall& f = GetParam();
    Ec5Teil anhang(true);
    auto d = Fuge(STOSSTYP_BRETT_BEIDSEITIG, MAT_SPERRHOLZ, 3, 20.0, 300.0);
    d->erg_vm_beidseitig.anordnung = 0;
    Lastfall(*d, 0, f.n_yy, 0.0, 0.0, f.m_yy);
    d->calculate();
    // Group 0 holds 1.35 G (slot 0) and 1.00 G (slot 1).
    const ERGEBNIS_VM_ZEILE& z = d->erg_vm_beidseitig.zeile[0][1];
    Gleich(z.n_yym_d, f.n_yym_d, "n_yym_d");
    Gleich(z.F_n, f.n_yym_d * 60.0, "F_n");
    Gleich(z.F_v_d, std::fabs(f.n_yym_d) * 60.0 / 2.0, "F_v_d");
}

INSTANTIATE_TEST_SUITE_P(Tabelle, ZweiBretterKraftpaar,
                         ::testing::Values(PaarFall{-20.0, 3.0, -10.0 - 3000.0 / 110.0},
                                           PaarFall{20.0, 3.0, 10.0 + 3000.0 / 110.0},
                                           PaarFall{-40.0, 1.0, -20.0 - 1000.0 / 110.0}));

} // namespace
