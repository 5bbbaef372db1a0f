// The axial force of a splice board's fasteners: its utilisation counts by magnitude
// (a board on one face or on both pulls one side's fasteners whatever the sign of q_y),
// and a bolt through a metal plate ends in a washer on the panels' far face.
#include <cmath>
#include <numbers>
#include <string>

#include "vm_fuge.h"

namespace {

// Type 0 joint between panels of five 30 mm C24 layers (150 mm, f_c,90,k 2.5), bolts M12
// grade 4.6 (f_ub 400) with washers 44 mm every e_x = 100 mm, two rows 48 mm apart
// (a2 = 4 d in the panels), 66 mm from the joint edge (e_Z), board 330 mm wide of
// material `mat` and thickness t, its outer row 165 − 66 − 48 = 51 mm from its edge (a
// C24 board's loaded edge 4 d = 48 mm); the EC5 part with its defaults (γM 1.3), no EC3
// part (γM2 1.25).
std::unique_ptr<FRAM52_DATA> Bolzenfuge(int mat, int guete, double t) {
    auto d = Fuge(STOSSTYP_BRETT_OBEN, mat, guete, t, 330.0);
    d->stoss.a1 = 100.0;
    d->stoss.a2 = 48.0;
    d->stoss.rand = 66.0;
    Verbindungsmittel(*d, VM_BOLZEN, 12.0, 150.0, 60.0, 44.0, 400.0);
    d->vm.guete = 23;  // 4.6
    d->vm.unterlegscheibe = 1;
    d->vm.d_scheibe = 44.0;
    return d;
}

// Washer on the panel's outer layer (EN 1995-1-1 8.5.2(2)): 3 · f_c,90,k · π/4 · (44² − 13²)
// = 3 · 2.5 · 1387.7986 = 10408.49 N; design 10408.49 · 0.6 / 1.3 = 4803.92 N (permanent).
// The steel: 0.9 · 400 · 84.3 / 1.25 = 24278.4 N does not govern.
const double kScheibe = 3.0 * 2.5 * std::numbers::pi / 4.0 * (44.0 * 44.0 - 13.0 * 13.0);
const double kScheibe_d = kScheibe * 0.6 / 1.3;

}  // namespace

// A bolt through a steel plate 10 mm: q_y,k 20 permanent, q_y,d 27 kN/m (1.35) and 20
// (1.00). F_q = 27 · 100 = 2700 N; e_D = 66 + (165 − 66) · 2/3 = 132 mm; the tie Z_d =
// 2700 · 132 / (132 − 66) = 5400 N: u_Fax = 5400 / 4803.92 = 1.1241, the interaction
// u_Fax² = 1.2636 governs: the joint fails (the plate alone: u_Fax 0.323 "ok.").
// With 1.00: Z_d 4000 N, u_Fax 0.8327.
TEST(BrettAxial, BoltThroughSteelPlateBearsWithItsWasherOnThePanel) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    auto d = Bolzenfuge(MAT_STAHLBLECH, 5, 10.0);
    Lastfall(*d, 0, 0.0, 0.0, 20.0);
    EXPECT_EQ(d->calculate(), 0);
    const ERGEBNIS_VM_EINSEITIG& e = d->erg_vm_einseitig;
    Gleich(e.F_head_Rk, kScheibe, "F_head");
    Gleich(e.kennwerte.R_tu_k, 30348.0, "R_tu");
    Gleich(e.e_D, 132.0, "e_D");
    const ERGEBNIS_VM_ZEILE& r = e.zeile[0][0];
    Gleich(r.R_tu_d, 24278.4, "R_tu,d");
    Gleich(r.F_ax_Rd, kScheibe_d, "F_ax,Rd");
    Gleich(r.Z_d, 5400.0, "Z_d");
    Gleich(r.u_Fax, 5400.0 / kScheibe_d, "u_Fax");
    EXPECT_NEAR(r.u_Fax, 1.124, 0.0005);
    EXPECT_NEAR(r.u, 1.264, 0.0005);
    Gleich(e.zeile[0][1].u_Fax, 4000.0 / kScheibe_d, "u_Fax 1.00");
    Gleich(e.u_max, std::pow(5400.0 / kScheibe_d, 2), "u_max");
    Gleich(Eintrag_von(*d, "Verbindungsmittel"), std::pow(5400.0 / kScheibe_d, 2), "entry");
}

// The transverse force's sign does not matter: q_y,k −20 reports what +20 does, with a
// steel plate (washer on the panel) and with a C24 board 40 mm (washer on the board, C24
// f_c,90,k 2.5 like the panels': the same 4803.92 N). The timber board's rows:
// e_D = 132, Z_d = ±5400 N, u_Fax = 1.1241 either way (a signed ratio gave −1.1241 and
// left the utilisation to the interaction alone).
TEST(BrettAxial, NegativeTransverseForcePullsAsMuch) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    struct Fall {
        int mat, guete;
        double t;
    };
    for (const Fall& f : {Fall{MAT_STAHLBLECH, 5, 10.0}, Fall{MAT_NADELHOLZ, C24, 40.0}}) {
        double u[2];
        for (int v = 0; v < 2; ++v) {
            const double q = v == 0 ? 20.0 : -20.0;
            const std::string w = "material " + std::to_string(f.mat) + " q " + std::to_string(q);
            auto d = Bolzenfuge(f.mat, f.guete, f.t);
            Lastfall(*d, 0, 0.0, 0.0, q);
            EXPECT_EQ(d->calculate(), 0) << w;
            const ERGEBNIS_VM_ZEILE& r = d->erg_vm_einseitig.zeile[0][0];
            Gleich(r.Z_d, v == 0 ? 5400.0 : -5400.0, w + " Z_d");
            Gleich(r.F_ax_Rd, kScheibe_d, w + " F_ax,Rd");
            Gleich(r.u_Fax, 5400.0 / kScheibe_d, w + " u_Fax");
            u[v] = d->erg_vm_einseitig.u_max;
        }
        EXPECT_EQ(u[0], u[1]) << f.mat;
    }
}

// Boards on both faces share the transverse force: each board takes half, Z_d = 100 ·
// 0.5 · (−27) · 132/66 = −2700 N for q_y,k −20 with steel plates on both faces (bolt
// between two plates, no washer on timber: F_ax,Rd = min(R_tu,d 24278.4, R_tu,k · 0.6/1.3
// = 14006.77) = 14006.77 N): u_Fax = 2700 / 14006.77 = 0.19276, positive.
TEST(BrettAxial, BothFacesNegativeTransverseForce) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    auto d = Bolzenfuge(MAT_STAHLBLECH, 5, 10.0);
    d->stoss.stosstyp = STOSSTYP_BRETT_BEIDSEITIG;
    d->vm.l = 170.0;
    Lastfall(*d, 0, 0.0, 0.0, -20.0);
    EXPECT_EQ(d->calculate(), 0);
    const ERGEBNIS_VM_ZEILE& r = d->erg_vm_beidseitig.zeile[0][0];
    Gleich(r.Z_d, -2700.0, "Z_d");
    Gleich(r.F_ax_Rd, 30348.0 * 0.6 / 1.3, "F_ax,Rd");
    Gleich(r.u_Fax, 2700.0 / (30348.0 * 0.6 / 1.3), "u_Fax");
}
