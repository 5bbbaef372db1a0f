// Worked examples of the splice-board fasteners through the calculation: a combination
// without transverse force, a transverse force pressing the board on, the moment as a
// couple by connection type and sign, alternating fasteners on two boards, bolts, and
// equal lateral capacities of both panel runs.
//
// Joint of most examples (vm_fuge.h): plywood board (grade 2, ρk 400) 27 × 300 mm, wood
// screw kind 5, 6 × 120 mm, d1 4.2, l_ef 72, head 12 mm, f_u,k 800, two rows at
// e_x = 60 mm, e_Z = 60 mm; panels of five 30 mm C24 layers in service class 1; EC5 part
// with national rules. Characteristic values (as nachweis_vm_brett_test.cpp derives
// them for this fastener; its smooth shank is short of 4d in the panel, so it carries
// with d_ef = 1.1 · 4.2 = 4.62): F_v,Rk = 1863.8098 N, F_head,Rk = 12² · 60e-6 · 400² =
// 1382.4 N, withdrawal 4864.00 N per panel, R_tu,k = 18095.57 N.
// Permanent combinations: k_mod 0.6 for board and panels, γM 1.3:
//   F_v,Rd = 1863.8098 · 0.6 / 1.3 = 860.2199 N; F_ax,Rd = 1382.4 · 0.6 / 1.3 = 638.0308 N.
// Lever of the transverse force: e_D = 60 + (150 − 60) · 2/3 = 120, so
//   Z_d = F_q · 120 / 60 = 2 F_q, all on the row nearest the joint.
#include <cmath>
#include <string>

#include "vm_fuge.h"

namespace {

constexpr double F_V_RD = 1863.8097961108538 * 0.6 / 1.3;
constexpr double F_AX_RD = 1382.4 * 0.6 / 1.3;

std::unique_ptr<FRAM52_DATA> Sperrholzfuge(int typ, double l = 120.0, double l_ef = 72.0) {
    auto d = Fuge(typ, MAT_SPERRHOLZ, 2, 27.0, 300.0);
    Verbindungsmittel(*d, 5, 6.0, l, l_ef, 12.0, 800.0);
    d->vm.d_1 = 4.2;
    return d;
}

class NachweisVmBrettBeispiele : public ::testing::Test {
protected:
    NachweisVmBrettBeispiele() { ec5_.ec5().national = 1; }
    Ec5Teil ec5_{true};
    Ec3Teil ec3_{false};
    Ec9Teil ec9_{false};
};

TEST_F(NachweisVmBrettBeispiele, OhneQuerkraft) {
    auto d = Sperrholzfuge(STOSSTYP_BRETT_OBEN);
    Lastfall(*d, 0, 0.0, 40.0);
    d->calculate();
    // Z_d = 0, u_Fax = 0, u = max(u_Fv², u_Fv):
    //   1.35 G: F_v,d = 1.35 · 40 · 60 / 2 = 1620 N, u_Fv = 1.883239 > 1 → u = 3.546591;
    //   1.00 G: F_v,d = 1200 N, u_Fv = 1.394992 → u = 1.946003.
    struct Fall {
        int s;
        double F_v_d;
    };
    for (const Fall& f : {Fall{0, 1620.0}, Fall{1, 1200.0}}) {
        const ERGEBNIS_VM_ZEILE& r = d->erg_vm_einseitig.zeile[0][f.s];
        const double u_Fv = f.F_v_d / F_V_RD;
        EXPECT_EQ(r.Z_d, 0.0);
        EXPECT_EQ(r.u_Fax, 0.0);
        Gleich(r.F_v_Rd, F_V_RD, "F_v,Rd");
        Gleich(r.u_Fv, u_Fv, "u_Fv");
        Gleich(r.u, u_Fv * u_Fv, "u");
    }
    Gleich(d->erg_vm_einseitig.zeile[0][0].u, 3.5465905525498753, "u 1.35 G");
    // A smaller shear keeps u = u_Fv: 1.35 · 10 · 60 / 2 = 405 N → 0.470810.
    d->lastfaelle[0].n_xy = 10.0;
    d->berechnet = false;
    d->calculate();
    Gleich(d->erg_vm_einseitig.zeile[0][0].u, 405.0 / F_V_RD, "u below 1");
}

TEST_F(NachweisVmBrettBeispiele, NegativeQuerkraft) {
    auto d = Sperrholzfuge(STOSSTYP_BRETT_OBEN);
    Lastfall(*d, 0, 0.0, 6.0, -2.0);
    d->calculate();
    // 1.35 G: F_q = 1.35 · (−2) · 60 = −162 N, Z_d = 2 F_q = −324 N; a board on one face
    // pulls the fasteners of one side whatever the sign: u_Fax = 324 / 638.03 = 0.507813;
    // F_v,d = 1.35 · 6 · 60 / 2 = 243 N, u_Fv = 0.282486; u_kom = 0.257874 + 0.079798 =
    // 0.337672; u = max(u_kom, u_Fax, u_Fv) = u_Fax (the signed ratio −0.507813 left the
    // interaction 0.337672 to decide).
    const ERGEBNIS_VM_ZEILE& r = d->erg_vm_einseitig.zeile[0][0];
    Gleich(r.F_ax_Rd, F_AX_RD, "F_ax,Rd");
    Gleich(r.Z_d, -324.0, "Z_d");
    Gleich(r.u_Fax, 324.0 / F_AX_RD, "u_Fax");
    Gleich(r.u_Fv, 243.0 / F_V_RD, "u_Fv");
    Gleich(r.u_kom, std::pow(324.0 / F_AX_RD, 2) + std::pow(243.0 / F_V_RD, 2), "u_kom");
    Gleich(r.u, 324.0 / F_AX_RD, "u");
    // The same force pulling: the same ratio 0.507813 decides.
    d->lastfaelle[0].q_y = 2.0;
    d->berechnet = false;
    d->calculate();
    Gleich(d->erg_vm_einseitig.zeile[0][0].u, 324.0 / F_AX_RD, "u pulling");
}

TEST_F(NachweisVmBrettBeispiele, MomentAlsKraftpaarNachStosstyp) {
    // 1.35 G with n_yy 4, m_yy ±1.5: n_yy,d = 5.4, |m_yy,d| = 2.025.
    // One board: e_M = 2/3 · (150 − 27) = 82; a couple adds 2.025 / 82 · 1000 = 24.6951.
    // Two boards (alternating, screw 6 × 90): z_M = 150 − 54 = 96: every moment gives
    // 2.025 / 96 · 1000 + 0.5 · 5.4 = 23.79375.
    struct Fall {
        const char* was;
        int typ;
        double m;
        double n_yym_d;
    };
    const Fall faelle[] = {
        {"board on top, positive moment: bending", STOSSTYP_BRETT_OBEN, 1.5, 5.4},
        {"board on top, negative moment: couple", STOSSTYP_BRETT_OBEN, -1.5, 5.4 + 2025.0 / 82.0},
        {"board below, negative moment: bending", STOSSTYP_BRETT_UNTEN, -1.5, 5.4},
        {"board below, positive moment: couple", STOSSTYP_BRETT_UNTEN, 1.5, 5.4 + 2025.0 / 82.0},
        {"two boards, positive moment", STOSSTYP_BRETT_BEIDSEITIG, 1.5, 2025.0 / 96.0 + 2.7},
        {"two boards, negative moment", STOSSTYP_BRETT_BEIDSEITIG, -1.5, 2025.0 / 96.0 + 2.7},
    };
    for (const Fall& f : faelle) {
        const bool beidseitig = f.typ == STOSSTYP_BRETT_BEIDSEITIG;
        auto d = beidseitig ? Sperrholzfuge(f.typ, 90.0, 60.0) : Sperrholzfuge(f.typ);
        d->erg_vm_beidseitig.anordnung = 1;
        Lastfall(*d, 0, 4.0, 0.0, 0.0, f.m);
        EXPECT_EQ(d->calculate(), 0) << f.was;
        const ERGEBNIS_VM_ZEILE& r = beidseitig ? d->erg_vm_beidseitig.zeile[0][0] : d->erg_vm_einseitig.zeile[0][0];
        Gleich(r.n_yym_d, f.n_yym_d, f.was);
    }
}

TEST_F(NachweisVmBrettBeispiele, WechselseitigDoppelteKraefte) {
    // Two boards, screws 6 × 90 (opposite screws may reach 27 + 96 − 24 = 99 mm), e_x = 60:
    // opposite e_x_eff = 60, alternating 120. 1.35 G with n_yy 4, n_xy 6, q_y 2, m_yy 1.5:
    //   opposite: F_n = 23.79375 · 60 = 1427.625, F_xy = 8.1 · 60 = 486, F_q = 60 · 1.35 = 81,
    //   Z_d = 81 · 120 / 60 = 162, F_v,d = √(1427.625² + 486²) / 2 = 754.04 N; alternating:
    //   all twice that.
    double F[2][5] = {};
    for (int anordnung : {0, 1}) {
        auto d = Sperrholzfuge(STOSSTYP_BRETT_BEIDSEITIG, 90.0, 60.0);
        d->erg_vm_beidseitig.anordnung = anordnung;
        Lastfall(*d, 0, 4.0, 6.0, 2.0, 1.5);
        EXPECT_EQ(d->calculate(), 0) << anordnung;
        EXPECT_EQ(d->erg_vm_beidseitig.e_x_eff, 60.0 * (1 + anordnung));
        const ERGEBNIS_VM_ZEILE& r = d->erg_vm_beidseitig.zeile[0][0];
        const double werte[5] = {r.F_n, r.F_xy, r.F_q, r.Z_d, r.F_v_d};
        for (int i = 0; i < 5; ++i) F[anordnung][i] = werte[i];
    }
    const double soll[5] = {1427.625, 486.0, 81.0, 162.0, std::sqrt(1427.625 * 1427.625 + 486.0 * 486.0) / 2.0};
    for (int i = 0; i < 5; ++i) {
        Gleich(F[0][i], soll[i], "opposite " + std::to_string(i));
        Gleich(F[1][i], 2.0 * soll[i], "alternating " + std::to_string(i));
    }
}

// The tie of the transverse force is not shared by the rows: the row nearest the joint
// holds all of it. M12 bolts in a C24 board of 40 mm, rows 48 mm from the joint edge
// and 48 mm apart (the loaded edge and a2 of bolts in the panels and the board, 4 d) at
// e_x = 60 mm, the outer row at least 4 d from the board's edge (b ≥ 289 mm with 2
// rows, 385 mm with 3); 1.35 G with q_y,k = 3 gives q_y,d = 4.05 kN/m.
//   boards on both faces, each takes half: F_q = 60 · 0.5 · 4.05 = 121.5 N;
//   one board: F_q = 60 · 4.05 = 243 N;
//   e_D = e_Z + (b/2 − e_Z) · 2/3: b = 300: 48 + 102 · 2/3 = 116 mm;
//   b = 400: 48 + 152 · 2/3 = 149.333 mm. Z_d = F_q · e_D / (e_D − e_Z):
//   two boards, 2 rows, b 300: 121.5 · 116 / 68 = 207.265 N (shared: 103.63);
//   two boards, 3 rows, b 400: 121.5 · 149.333 / 101.333 = 179.053 N (shared: 59.68);
//   one board on top, 2 rows, b 300: 243 · 116 / 68 = 414.529 N (shared: 207.26).
TEST_F(NachweisVmBrettBeispiele, DerZugGehtGanzAufDieInnereReihe) {
    struct Fall {
        int typ, reihen;
        double b, F_q, e_D, Z_d;
    };
    const Fall faelle[] = {
        {STOSSTYP_BRETT_BEIDSEITIG, 2, 300.0, 121.5, 116.0, 121.5 * 116.0 / 68.0},
        {STOSSTYP_BRETT_BEIDSEITIG, 3, 400.0, 121.5, 448.0 / 3.0, 121.5 * 448.0 / 304.0},
        {STOSSTYP_BRETT_OBEN, 2, 300.0, 243.0, 116.0, 243.0 * 116.0 / 68.0},
    };
    for (const Fall& f : faelle) {
        const std::string w = "type " + std::to_string(f.typ) + ", " + std::to_string(f.reihen) + " rows";
        auto d = Fuge(f.typ, MAT_NADELHOLZ, C24, 40.0, f.b);
        d->stoss.reihen = f.reihen;
        d->stoss.rand = 48.0;
        d->stoss.a2 = 48.0;
        Verbindungsmittel(*d, VM_BOLZEN, 12.0, 150.0, 60.0, 44.0, 400.0);
        d->vm.unterlegscheibe = 1;
        d->vm.d_scheibe = 44.0;
        Lastfall(*d, 0, 0.0, 1.0, 3.0);
        d->calculate();
        const bool beidseitig = f.typ == STOSSTYP_BRETT_BEIDSEITIG;
        const ERGEBNIS_VM_KOPF& e = beidseitig ? static_cast<const ERGEBNIS_VM_KOPF&>(d->erg_vm_beidseitig)
                                               : static_cast<const ERGEBNIS_VM_KOPF&>(d->erg_vm_einseitig);
        const ERGEBNIS_VM_ZEILE& r = beidseitig ? d->erg_vm_beidseitig.zeile[0][0] : d->erg_vm_einseitig.zeile[0][0];
        Gleich(e.e_D, f.e_D, w + " e_D");
        Gleich(r.F_q, f.F_q, w + " F_q");
        Gleich(r.Z_d, f.Z_d, w + " Z_d");
        Gleich(r.u_Fax, f.Z_d / r.F_ax_Rd, w + " u_Fax");
    }
}

TEST_F(NachweisVmBrettBeispiele, BolzenOhneAuszug) {
    // Bolt M12 (f_u,k 400) with a washer of 44 mm through a C24 board of 40 mm on top.
    // No withdrawal: F_ax,Rk,1 = F_ax,Rk,2 = 0, and the axial design capacity is the
    // smaller of tension and head side.
    // The rows 48 mm apart (4 d of the bolts in the panels), the outer row 160 − 60 − 48
    // = 52 mm from the board's edge (4 d = 48 mm).
    auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_NADELHOLZ, C24, 40.0, 320.0);
    d->stoss.a1 = 100.0;
    d->stoss.a2 = 48.0;
    Verbindungsmittel(*d, VM_BOLZEN, 12.0, 150.0, 60.0, 44.0, 400.0);
    d->vm.unterlegscheibe = 1;
    d->vm.d_scheibe = 44.0;
    Lastfall(*d, 0, 0.0, 8.0);
    d->calculate();
    const ERGEBNIS_VM_EINSEITIG& e = d->erg_vm_einseitig;
    EXPECT_EQ(e.kennwerte.F_ax_Rk_1, 0.0);
    EXPECT_EQ(e.kennwerte.F_ax_Rk_2, 0.0);
    EXPECT_EQ(e.F_ax_Rk_b, 0.0);
    EXPECT_EQ(e.kennwerte.F_ki_Rk, 0.0);
    ASSERT_GT(e.F_head_Rk, 0.0);
    for (int s : {0, 1}) {
        const ERGEBNIS_VM_ZEILE& r = e.zeile[0][s];
        ASSERT_GT(r.R_tu_d, 0.0);
        EXPECT_EQ(r.F_ax_Rd, std::min(r.R_tu_d, r.F_head_Rd)) << s;
    }
}

TEST_F(NachweisVmBrettBeispiele, GleicheTragfaehigkeitBehaeltDenLaufDerPlatte2) {
    // Dowel d = 12 (FK 4.6: M_y = 0.3 · 400 · 12^2.6 = 76745.42) through a plywood board
    // of 10 mm (f_h,1 = 0.11 · 0.88 · 400 = 38.72): mode a = 38.72 · 10 · 12 = 4646.4 N
    // governs with either panel (C24 panel 1: mode d 4847.9; C30 panel 2: 4988.0), so
    // both runs give the same capacity and the panel-2 run is kept: its embedment
    // strength is the block's f_h,2,k, panel 1's is the other one.
    auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_SPERRHOLZ, 2, 10.0, 300.0);
    BSP(d->platte2, {30.0, 30.0, 30.0, 30.0, 30.0}, 1, C30);
    Verbindungsmittel(*d, VM_STABDUEBEL, 12.0, 120.0, 120.0, 0.0, 600.0);
    Lastfall(*d, 0, 0.0, 8.0);
    d->calculate();
    const VM_KENNWERTE& k = d->erg_vm_einseitig.kennwerte;
    Gleich(k.F_v_Rk, 38.72 * 10.0 * 12.0, "F_v,Rk = mode a");
    Gleich(k.f_h_1_k, 38.72, "f_h board");
    // Panels at 90° to the grain, k90 = 1.35 + 0.015 · 12 = 1.53:
    // C30: 0.082 · 0.88 · 380 / 1.53 = 17.9221; C24: 0.082 · 0.88 · 350 / 1.53 = 16.5072.
    Gleich(k.f_h_2_k, 0.082 * 0.88 * 380.0 / 1.53, "f_h panel 2 (kept)");
    Gleich(k.f_h_k_other, 0.082 * 0.88 * 350.0 / 1.53, "f_h panel 1");
}

}  // namespace
