// Fasteners of the recessed splice boards (connection types 0, 1 and 2) through the
// calculation of the data object: characteristic values of one fastener, the forces on
// it and its utilisation per combination, the maximum and the entry
// "Verbindungsmittel", for a timber, a plywood, a steel and an aluminium board with a
// nail, a wood screw, a bolt, a dowel and a user-defined ASSY screw.
//
// Every joint (vm_fuge.h) has two rows of fasteners at e_x = 60 mm (unless a test says
// otherwise), 60 mm from the joint edge on a 300 mm board, so that the transverse force
// acts on the lever e_D = 60 + (150 − 60)·2/3 = 120 mm about e_Z = 60 mm:
// Z_d = F_q · 120 / (120 − 60) = 2 F_q, all of it on the row nearest the joint (not
// shared by the two rows). γM of connections 1.3.
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "design/nachweis_vm.h"
#include "vm_fuge.h"

namespace {

constexpr double kInf_NachweisVmBrett = std::numeric_limits<double>::infinity();

double Eintrag_Verbindungsmittel(const FRAM52_DATA& d) { return Eintrag_von(d, "Verbindungsmittel"); }

// One row as the tests check it.
struct Zeile_NachweisVmBrett {
    int g, s;
    double n_yym_d, Z_d, F_v_d, F_ax_Rd, F_v_Rd, u_Fax, u_Fv, u;
};

void Erwarte_Zeilen(const ERGEBNIS_VM_ZEILE (&zeilen)[KOMBI_GRUPPEN][KOMBI_SLOTS], std::initializer_list<Zeile_NachweisVmBrett> soll) {
    for (const Zeile_NachweisVmBrett& z : soll) {
        const ERGEBNIS_VM_ZEILE& r = zeilen[z.g][z.s];
        const std::string w = "row " + std::to_string(z.g) + "/" + std::to_string(z.s);
        Gleich(r.n_yym_d, z.n_yym_d, w + " n_yym_d");
        Gleich(r.Z_d, z.Z_d, w + " Z_d");
        Gleich(r.F_v_d, z.F_v_d, w + " F_v_d");
        Gleich(r.F_ax_Rd, z.F_ax_Rd, w + " F_ax_Rd");
        Gleich(r.F_v_Rd, z.F_v_Rd, w + " F_v_Rd");
        Gleich(r.u_Fax, z.u_Fax, w + " u_Fax");
        Gleich(r.u_Fv, z.u_Fv, w + " u_Fv");
        Gleich(r.u_kom, z.u_Fax * z.u_Fax + z.u_Fv * z.u_Fv, w + " u_kom");
        Gleich(r.u, z.u, w + " u");
    }
}

// Type 0, C24 board 40 × 300 mm, nail 4.2 × 100 mm (l_ef 80, head 9 mm, f_u 600), EC5
// part without national rules; panel 1 C24, panel 2 C30 (ρk 380), both 5 × 30 mm.
// Self weight n_xy 10 kN/m, imposed load n_xy 1 kN/m (nothing else: a nail takes no
// transverse force, a softwood board no normal force and no moment).
//
// Geometry: t_rest = 150 − 40 = 110, l_eff = min(100, 40 + 110) = 100, t2 = min(100 −
// 40, 110) = 60 (a nail is pin-shaped); e_M = 2/3 · 110.
// Characteristic values:
//   f_h = 0.082 · 350 · 4.2^−0.3 = 18.6598 N/mm² in board and panel 1 (C30: 20.2592);
//   M_y = 0.3 · 600 · 4.2^2.6 = 7511.40 Nmm; R_tu = 0.9 · 600 · π · 4.2²/4 = 7481.39 N;
//   head: f_2 = 70e-6 · 350² = 8.575, F_head = 9² · 8.575 = 694.575 N;
//   withdrawal in the panels, thread 80 from the tip: 60 mm in the panel; f_1 = 20e-6 ·
//   ρ²: 2.45 · 4.2 · 60 = 617.4 N (panel 1), 2.888 · 4.2 · 60 = 727.776 N (panel 2);
//   in the board 40 − (100 − 80) = 20 mm of thread: 2.45 · 4.2 · 20 · (20/16.8 − 2) < 0 → 0;
//   rope effect F_ax = min(max(694.575, 0), 617.4, 727.776) = 617.4 N.
//   Lateral (8.6), t1 = 40, t2 = 60, β = 1 with panel 1: mode f 1.15 · √(2 · 7511.40 ·
//   18.6598 · 4.2) = 1247.82 plus min(617.4/4, 0.15 · 1247.82) = 154.35 → 1402.168 N;
//   with panel 2 (β = 1.0857) 1427.55 N: panel 1 governs.
// Combinations: 1.35 G (13.5 kN/m) and 1.0 G (10) permanent, k_mod 0.6; 1.35 G + 1.5 Q
// (15) and 1.0 G + 1.5 Q (11.5) medium-term, k_mod 0.8. F_v,d = n_xy · 60 / 2;
// F_v,Rd = 1402.168 · k_mod / 1.3: 647.155 and 862.873 N.
//   u = 405 / 647.155 = 0.6258 (permanent) > 450 / 862.873 = 0.5215 (medium-term): the
//   permanent combination governs although the medium-term one carries more.
TEST(NachweisVmBrett, NagelInNadelholzbrettStaendigMassgebend) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_NADELHOLZ, C24, 40.0, 300.0);
    BSP(d->platte2, {30.0, 30.0, 30.0, 30.0, 30.0}, 1, C30);
    Verbindungsmittel(*d, VM_NAGEL, 4.2, 100.0, 80.0, 9.0, 600.0);
    d->vm.mindestdicke_t = 1;  // board of 40 mm ≥ 7d: no splitting with the (8.18) rule
    Lastfall(*d, 0, 0.0, 10.0);
    Lastfall(*d, 2, 0.0, 1.0);
    d->calculate();

    // The geometry written back to the fastener choice.
    EXPECT_EQ(d->vm.t1, 40.0);
    EXPECT_EQ(d->vm.t2, 60.0);
    EXPECT_EQ(d->vm.kap_wert_1, 40.0);
    EXPECT_EQ(d->vm.kap_wert_2, 110.0);

    const ERGEBNIS_VM_EINSEITIG& e = d->erg_vm_einseitig;
    const VM_KENNWERTE& k = e.kennwerte;
    Gleich(k.f_h_1_k, 18.659805372728787, "f_h board");
    Gleich(k.f_h_2_k, 18.659805372728787, "f_h panel 1 (governs)");
    Gleich(k.f_h_k_other, 20.259217261819824, "f_h panel 2");
    Gleich(k.M_y_Rk, 7511.39602758798, "M_y");
    Gleich(k.R_tu_k, 7481.3887452587333, "R_tu");
    Gleich(e.F_head_Rk, 694.575, "F_head");
    Gleich(k.F_head_Rk_p, 694.575, "F_head copy");
    Gleich(k.f_head_k, 8.575, "f_head");
    Gleich(k.F_ax_Rk_1, 617.4, "F_ax panel 1");
    Gleich(k.f_ax_k_1, 2.45, "f_ax panel 1");
    Gleich(k.l_ef_1, 60.0, "l_ef panel 1");
    Gleich(k.F_ax_Rk_2, 727.776, "F_ax panel 2");
    Gleich(k.f_ax_k_2, 2.888, "f_ax panel 2");
    Gleich(k.f_ax_k_2_copy, 2.888, "f_ax panel 2 copy");
    EXPECT_EQ(k.F_ki_Rk, 0.0);
    Gleich(e.l_g_b, 20.0, "thread in the board");
    Gleich(k.l_ef_b, 20.0, "l_ef board");
    EXPECT_EQ(e.F_ax_Rk_b, 0.0);
    Gleich(e.F_ax_Rk_res, 617.4, "rope effect");
    Gleich(k.F_v_Rk, 1402.1683509477157, "F_v");
    Gleich(e.e_M, 73.33333333333333, "e_M");
    Gleich(e.e_D, 120.0, "e_D");
    Gleich(e.e_Z, 60.0, "e_Z");

    Erwarte_Zeilen(e.zeile, {
        {0, 0, 0.0, 0.0, 405.0, 284.95384615384614, 647.1546235143303, 0.0, 0.6258164359557139, 0.6258164359557139},
        {0, 1, 0.0, 0.0, 300.0, 284.95384615384614, 647.1546235143303, 0.0, 0.4635677303375658, 0.4635677303375658},
        {1, 0, 0.0, 0.0, 450.0, 379.9384615384615, 862.8728313524404, 0.0, 0.5215136966297615, 0.5215136966297615},
        {1, 1, 0.0, 0.0, 345.0, 379.9384615384615, 862.8728313524404, 0.0, 0.39982716741615054, 0.39982716741615054},
    });
    EXPECT_EQ(d->kombinationen.gruppe[1].kled, 2);
    EXPECT_EQ(e.zeile[0][0].k_mod_A, 0.6);
    EXPECT_EQ(e.zeile[1][0].k_mod_B, 0.8);
    EXPECT_EQ(e.max_group, 0);
    EXPECT_EQ(e.max_slot, 0);
    Gleich(e.u_max, 0.6258164359557139, "u_max");
    Gleich(Eintrag_Verbindungsmittel(*d), 0.6258164359557139, "entry");
}

// Type 1, plywood board (grade 2: ρk 400) 27 × 300 mm, wood screw kind 5 (load class 2,
// head class A) 6 × 120 mm, d1 4.2, l_ef 72, head 12 mm, f_u 800; EC5 part with
// national rules; panel 2 in service class 3. Self weight n_yy 4, n_xy 6, q_y 2, m_yy
// +1.5; imposed load n_yy 2, q_y 1, m_yy −3.
//
// Geometry: t_rest = 123, l_eff = 120, t2 = min(93, 123) = 93; e_M = 2/3 · 123 = 82.
// The smooth shank (120 − 72 = 48) reaches 48 − 27 = 21 < 4d = 24 mm into the panel: the
// screw carries laterally with its thread, d_ef = 1.1 · 4.2 = 4.62 (EN 1995-1-1 8.7.1).
// Characteristic values:
//   f_h,1 = 0.11 · 400 · 4.62^−0.3 = 27.8010 (plywood), f_h,2 = 0.082 · 350 · 4.62^−0.3 =
//   18.1338 N/mm²; M_y = min(0.15 · 800 · 6^2.6 = 12658.27, 0.3 · 800 · 4.62^2.6 =
//   12831.59) = 12658.27 Nmm; R_tu = 0.9 · 800 · π · 4.2²/4 = 9975.18 N (the core); head
//   12² · 60e-6 ·
//   400² = 1382.4 N;
//   withdrawal in each panel, 72 mm of thread: k_d = 6/8 (d1/d = 0.7) · 0.52 · 6^−0.5 ·
//   72^−0.1 · 350^0.8 · 6 · 72 = 4864.004 N; no thread in the board (27 − 48 < 0.1);
//   rope effect min(max(1382.4, 0), 4864.0, 4864.0) = 1382.4 N;
//   lateral, t1 = 27, t2 = 93, β = 0.6523: mode d 1518.21 + min(345.6, 1518.21) =
//   1863.810 N (with the nominal d it was 2094.323 N).
// Per combination k_mod of the board (in the higher service class of the panels, 3) and
// of the panels (the smaller: service class 3): permanent 0.5 and 0.5, medium-term 0.65
// and 0.65 (the board took panel 1's class 1 before: 0.6 and 0.8).
//   1.35 G: m = +2.025 opens the joint below: n_yym = 5.4 + 2.025/82 · 1000 = 30.095
//   kN/m; F_n = 1805.71, F_xy = 486, F_q = 162 N; Z_d = 2 · 162 = 324, F_v,d =
//   √(1805.71² + 486²)/2 = 934.98 N; F_ax,Rd = 1382.4 · 0.5/1.3 = 531.69, F_v,Rd =
//   1863.81 · 0.5/1.3 = 716.85 N; u = 0.609375² + 1.30429² = 2.0725 (the interaction
//   governs, the joint fails).
//   1.00 G: Z_d = 240, u_Fax = 0.45139, u_Fv = 0.96614: the interaction 1.13719 governs.
//   1.35 G + 1.5 Q: m = −2.475 bends the board, no couple: n_yym = 8.4; u_Fax = 504 /
//   691.2 = 0.72917 governs over u_Fv = 350.08 / 931.90 = 0.37566.
TEST(NachweisVmBrett, HolzschraubeInSperrholzbrettUnten) {
    Ec5Teil ec5(true);
    ec5.ec5().national = 1;
    Ec3Teil ec3(true);
    Ec9Teil ec9(false);
    auto d = Fuge(STOSSTYP_BRETT_UNTEN, MAT_SPERRHOLZ, 2, 27.0, 300.0);
    d->platte2.nkl = 3;
    Verbindungsmittel(*d, 5, 6.0, 120.0, 72.0, 12.0, 800.0);
    d->vm.d_1 = 4.2;
    Lastfall(*d, 0, 4.0, 6.0, 2.0, 1.5);
    Lastfall(*d, 2, 2.0, 0.0, 1.0, -3.0);
    d->calculate();

    const ERGEBNIS_VM_EINSEITIG& e = d->erg_vm_einseitig;
    const VM_KENNWERTE& k = e.kennwerte;
    Gleich(k.f_h_1_k, 27.800978624305912, "f_h plywood");
    Gleich(k.f_h_2_k, 18.133820148126812, "f_h panel");
    Gleich(k.M_y_Rk, 12658.274142840815, "M_y");
    Gleich(k.R_tu_k, 0.9 * 800.0 * std::numbers::pi * 4.2 * 4.2 / 4.0, "R_tu");
    Gleich(e.F_head_Rk, 1382.4, "F_head");
    Gleich(k.f_head_k, 9.6, "f_head");
    Gleich(k.F_ax_Rk_1, 4864.003900009281, "F_ax panel 1");
    Gleich(k.F_ax_Rk_2, 4864.003900009281, "F_ax panel 2");
    Gleich(k.l_ef_1, 72.0, "l_ef panel 1");
    Gleich(e.l_g_b, -21.0, "thread short of the board");
    EXPECT_EQ(e.F_ax_Rk_b, 0.0);
    Gleich(e.F_ax_Rk_res, 1382.4, "rope effect");
    Gleich(k.F_v_Rk, 1863.8097961108538, "F_v");
    Gleich(e.e_M, 82.0, "e_M");

    Erwarte_Zeilen(e.zeile, {
        {0, 0, 30.095121951219518, 324.0, 934.9832772477256, 1382.4 * 0.5 / 1.3, 1863.8097961108538 * 0.5 / 1.3,
         0.609375, 1.3042943147507209, 2.0725215501160528},
        {0, 1, 22.29268292682927, 240.0, 692.5802053686855, 1382.4 * 0.5 / 1.3, 1863.8097961108538 * 0.5 / 1.3,
         0.45138888888888895, 0.96614393685238564, 1.1371860357289723},
        {1, 0, 8.4, 504.0, 350.0757060979811, 691.2, 1863.8097961108538 * 0.65 / 1.3, 0.72916666666666674,
         0.37565604261601343, 0.72916666666666674},
        {1, 1, 7.0, 420.0, 276.5863337187866, 691.2, 1863.8097961108538 * 0.65 / 1.3, 0.60763888888888895,
         0.29679673783873178, 0.60763888888888895},
    });
    const ERGEBNIS_VM_ZEILE& r = e.zeile[0][0];
    EXPECT_EQ(r.k_mod_A, 0.5);
    EXPECT_EQ(r.k_mod_B, 0.5);
    Gleich(r.k_mod, 0.5, "k_mod");
    // The thread in the board takes the board's k_mod alone (here 0).
    EXPECT_EQ(r.F_ax_Rd_b, 0.0);
    EXPECT_EQ(e.max_group, 0);
    EXPECT_EQ(e.max_slot, 0);
    Gleich(Eintrag_Verbindungsmittel(*d), 2.0725215501160528, "entry");
}

// Type 2, steel plates (S235) 10 × 300 mm on both faces, bolts M12 (grade FK 4.6, f_u
// 400) at e_x = 100 mm opposite each other; self weight n_yy 10, n_xy 8, q_y 4, m_yy 2;
// earthquake n_xy 12 kN/m.
//
// Geometry: z_M = t_rest = 150 − 2 · 10 = 130; a bolt is no pin: t2 = 130.
// Characteristic values: R_tu = 0.9 · 400 · 84.3 = 30348 N (stress area of M12); a metal
// plate takes the head, F_head = R_tu (between two plates no washer bears on timber); no
// withdrawal; rope effect F_ax = max(R_tu, 0) = R_tu.
//   Embedment in the panel with the hole of 13 mm: 0.082 · 0.87 · 350 / (1.35 + 0.015 ·
//   13) = 16.1612 N/mm² across the grain; M_y = 0.3 · 400 · 12^2.6 = 76745.42 Nmm.
//   Plates outside in double shear (8.12, 8.13): ½ f_h t2 d = 12605.71; thin 1.15 √(2 M
//   f_h d) = 6274.31 + 1568.58 (¼ of it, < R_tu/4) = 7842.89; thick 2.3 √(M f_h d) =
//   8873.22 + 2218.31 = 11091.52; t = 10 between d/2 and d: k = 2·10/12 − 1 = 2/3:
//   F_v,Rk = 2/3 · 11091.52 + 1/3 · 7842.89 = 10008.64 N.
// Per combination the couple of the moment between the boards and half the normal
// force: 1.35 G: n_yym = 2.7/130 · 1000 + 6.75 = 27.519 kN/m, F_n = 2751.92, F_xy =
// 1080 N, F_q = 100 · 2.7 = 270 N, Z_d = 2 · 270 = 540, F_v,d = 1478.13 N.
// The bolt's axial capacity is the smaller of tension (steel: no k_mod) and head side:
//   with the EC3 part (γM2 1.4, accidental 1.15): min(R_tu/1.4, R_tu · 0.6/1.3) =
//   14006.77 N; seismic (k_mod 1.1, γM 1.0): min(R_tu/1.15, R_tu · 1.1) = 26389.57;
//   without it (γM2 1.25): the head side R_tu · 0.6/1.3 = 14006.77 N; seismic
//   R_tu/1.25 = 24278.4 N.
//   F_v,Rd = 10008.64 · 0.6/1.3 = 4619.37 N, seismic 10008.64 · 1.1/1.0 = 11009.51 N.
//   The plates' bearing (hole 14, rows 48 apart, the outer row 150 − 60 − 48 = 42 mm
//   from the edge) is larger: along the joint k1 = 2.5, α_b = 16.8/42 = 0.4:
//   2.5 · 0.4 · 360 · 12 · 10 = 43200 N over γM2.
TEST(NachweisVmBrett, BolzenInStahlblechenBeidseitigMitUndOhneEc3) {
    struct Fall {
        bool ec3;
        double gamma_M2, gamma_M2_acc, F_ax_Rd, F_ax_Rd_acc;
    };
    const Fall faelle[] = {
        {true, 1.4, 1.15, 30348.0 * 0.6 / 1.3, 30348.0 / 1.15},
        {false, 1.25, 1.25, 30348.0 * 0.6 / 1.3, 24278.4},
    };
    for (const Fall& f : faelle) {
        Ec5Teil ec5(true);
        Ec3Teil ec3(f.ec3);
        ec3.teil().ec3_1.gamma_M2 = 1.4;
        ec3.teil().ec3_1.gamma_M2_acc = 1.15;
        Ec9Teil ec9(false);
        auto d = Fuge(STOSSTYP_BRETT_BEIDSEITIG, MAT_STAHLBLECH, 5, 10.0, 300.0);
        d->stoss.a1 = 100.0;
        d->stoss.a2 = 48.0;  // the bolts' a2 = 4 d in the panels
        Verbindungsmittel(*d, VM_BOLZEN, 12.0, 170.0, 80.0, 44.0, 400.0);
        d->vm.unterlegscheibe = 1;
        d->vm.d_scheibe = 44.0;
        Lastfall(*d, 0, 10.0, 8.0, 4.0, 2.0);
        Lastfall(*d, 5, 0.0, 12.0);
        d->calculate();

        const ERGEBNIS_VM_BEIDSEITIG& e = d->erg_vm_beidseitig;
        const VM_KENNWERTE& k = e.kennwerte;
        EXPECT_EQ(d->vm.t2, 130.0);
        Gleich(e.z_M, 130.0, "z_M");
        Gleich(e.e_x_eff, 100.0, "e_x_eff");
        Gleich(k.f_h_2_k, 16.161165048543687, "f_h panel");
        EXPECT_EQ(k.f_h_1_k, 0.0);  // steel plate
        Gleich(k.M_y_Rk, 76745.42328693614, "M_y");
        Gleich(k.R_tu_k, 30348.0, "R_tu");
        Gleich(e.F_head_Rk, 30348.0, "F_head");
        EXPECT_EQ(k.F_ax_Rk_1, 0.0);
        EXPECT_EQ(k.F_ax_Rk_2, 0.0);
        Gleich(e.F_ax_Rk_res, 30348.0, "rope effect");
        Gleich(k.F_v_Rk, 10008.642565838561, "F_v");

        const LAST_KOMBI_GRUPPE& erdbeben = d->kombinationen.gruppe[1];
        ASSERT_EQ(erdbeben.aktiv, 1);
        ASSERT_EQ(erdbeben.kombi[0].aussergewoehnlich, 1);
        Erwarte_Zeilen(e.zeile, {
            {0, 0, 27.51923076923077, 540.0, 1478.1306286405963, f.F_ax_Rd, 4619.37349192549, 540.0 / f.F_ax_Rd,
             0.31998508698729794, 0.31998508698729794},
            {0, 1, 20.384615384615387, 400.0, 1094.911576770812, f.F_ax_Rd, 4619.37349192549, 400.0 / f.F_ax_Rd,
             0.23702599036096142, 0.23702599036096142},
            {1, 0, 20.384615384615387, 400.0, 1427.8765216035824, f.F_ax_Rd_acc, 11009.506822422418,
             400.0 / f.F_ax_Rd_acc, 0.12969486686683457, 0.12969486686683457},
        });
        EXPECT_EQ(e.zeile[0][0].gamma_M, 1.3);
        EXPECT_EQ(e.zeile[0][0].gamma_M2, f.gamma_M2);
        // Seismic combinations take the accidental partial factors.
        EXPECT_EQ(e.zeile[1][0].gamma_M, 1.0);
        EXPECT_EQ(e.zeile[1][0].gamma_M2, f.gamma_M2_acc);
        Gleich(e.u_max, 0.31998508698729794, "u_max");
        Gleich(Eintrag_Verbindungsmittel(*d), 0.31998508698729794, "entry");
    }
}

// The washer of a bolt bears on the board: A = π/4 · (44² − (12 + 1)²) = 1387.7986 mm²,
// F = 3 · f_c,90,k · A. One board: f_c,90,k is the board's (C24: 2.5 N/mm²), limited by
// each panel's first and last layer (here 2.5 unless a test lowers one):
//   panel 2's bottom layer 1.5 → 3 · 1.5 · A = 6245.09 N;
//   panel 1's top layer 2.0 → 3 · 2.0 · A = 8326.79 N;
// boards on both faces take the board's value alone: 3 · 2.5 · A = 10408.49 N.
// R_tu = 0.9 · 400 · 84.3 = 30348 N does not govern.
TEST(NachweisVmBrett, BolzenscheibeAufBrettUndPlatten) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    const double A = std::numbers::pi / 4.0 * (44.0 * 44.0 - 13.0 * 13.0);
    struct Fall {
        int typ;
        double fc90_p1_oben, fc90_p2_unten;  // kN/m²
        double F_head;
    };
    const Fall faelle[] = {
        {STOSSTYP_BRETT_OBEN, 2500.0, 1500.0, 3.0 * 1.5 * A},
        {STOSSTYP_BRETT_OBEN, 2000.0, 2500.0, 3.0 * 2.0 * A},
        {STOSSTYP_BRETT_BEIDSEITIG, 2000.0, 1500.0, 3.0 * 2.5 * A},
    };
    for (const Fall& f : faelle) {
        auto d = Fuge(f.typ, MAT_NADELHOLZ, C24, 40.0, 300.0);
        d->stoss.a1 = 100.0;
        Verbindungsmittel(*d, VM_BOLZEN, 12.0, 150.0, 60.0, 44.0, 400.0);
        d->vm.unterlegscheibe = 1;
        d->vm.d_scheibe = 44.0;
        d->platte1.aufbau.schicht[0].f_c90 = f.fc90_p1_oben;
        d->platte2.aufbau.schicht[d->platte2.aufbau.n_schichten - 1].f_c90 = f.fc90_p2_unten;
        const std::string w = "type " + std::to_string(f.typ) + ", " + std::to_string(f.fc90_p1_oben);
        const ERGEBNIS_VM_KOPF* k;
        if (f.typ == STOSSTYP_BRETT_BEIDSEITIG) {
            EXPECT_EQ(d->Tragfaehigkeit_vmDecklageBeidseitig(90.0), 0) << w;
            k = &d->erg_vm_beidseitig;
        } else {
            EXPECT_EQ(d->Tragfaehigkeit_vmDecklageEinseitig(90.0), 0) << w;
            k = &d->erg_vm_einseitig;
        }
        Gleich(k->kennwerte.R_tu_k, 30348.0, w + " R_tu");
        Gleich(k->F_head_Rk, f.F_head, w + " F_head");
        Gleich(k->kennwerte.F_head_Rk_p, f.F_head, w + " F_head copy");
        // A bolt's rope effect is its head side.
        Gleich(k->F_ax_Rk_res, f.F_head, w + " rope effect");
    }
}

// Type 0, aluminium plate 5 mm (grade 5005 O/H111: f_u 100) on top, dowels 8 × 120 mm
// (steel FK 4.6 for the yield moment, f_u,k 600 for the tension); EC9 part with γM1
// 1.2 and γM2 1.25. Self weight n_yy 3, n_xy 4, m_yy −1; wind n_xy 6 (short-term).
//
// Geometry: t_rest = 145 = t2 (a dowel is no pin); e_M = 2/3 · 145 = 96.667 mm.
// Characteristic values: dowels have no withdrawal, so F_ax = 0 and no rope effect;
// R_tu = 0.9 · 600 · π · 8²/4 = 27143.36 N.
//   Embedment in the panel: 0.082 · 0.92 · 350 / (1.35 + 0.12) = 17.9619 N/mm²;
//   M_y = 0.3 · 400 · 8^2.6 = 26743.31 Nmm; the plate is thin (5 ≤ ½ · 8 · ∛3):
//   F_v,Rk = min(0.4 · f_h · 145 · 8, 1.15 √(2 M f_h d)) = 3188.17 N;
//   bearing in the aluminium plate (hole d0 = 8, the dowel sits tight), at the minimum
//   spacings of the capacity rule k1 = 1.66, α_b = 0.4: 100 · 8 · 5 · 0.664 = 2656 N; with
//   the joint's spacings (e_x = 60, the rows 40 apart, the outer row 150 − 60 − 40 = 50 mm
//   from the plate's edge, the plate's ends at 1.2 d0 = 9.6 mm; f_ub/f_u = 6):
//   along the joint k1 = min(1.4 · 40/8 − 1.7, 2.8 · 50/8 − 1.7, 2.5) = 2.5, α_b =
//   min(60/24 − 0.25, 9.6/24, 1) = 0.4: 2.5 · 0.4 · 100 · 8 · 5 = 4000 N; across it k1 =
//   min(1.4 · 60/8 − 1.7, 2.8 · 9.6/8 − 1.7) = 1.66, α_b = min(40/24 − 0.25, 50/24, 1)
//   = 1: 6640 N. Every combination carries both directions: F_b,Rd = 4000 / 1.25 = 3200 N.
// Per combination (metal plate: both k_mod those of the panels): the negative moment
// opens the joint on top: n_yym = n_yy + |m|/96.667 · 1000.
//   1.35 G: 4.05 + 13.966 = 18.0155 kN/m, F_n = 1080.93, F_xy = 324 N, F_v,d = 564.22 N;
//   F_v,Rd = min(3188.17 · 0.6/1.3 = 1471.46, 2124.8): the timber, u = 0.38344 (the
//   bearing with the timber's k_mod, 2656 · 0.6/1.3 = 1225.85, gave 0.46027).
//   1.35 G + 1.5 W: F_xy = 864, F_v,d = 691.90 N, F_v,Rd = min(3188.17 · 0.9/1.3 =
//   2207.20, 3200): the timber, u = 0.31348 (at the minimum spacings the plate's 2124.8
//   governed with 0.32563).
TEST(NachweisVmBrett, StabduebelInAluminiumblech) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(true);
    ec9.teil().gamma_M1 = 1.2;
    ec9.teil().gamma_M2 = 1.25;
    auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_ALUMINIUMBLECH, 12, 5.0, 300.0);
    Verbindungsmittel(*d, VM_STABDUEBEL, 8.0, 120.0, 80.0, 0.0, 600.0);
    d->vm.d_scheibe = 0.0;
    Lastfall(*d, 0, 3.0, 4.0, 0.0, -1.0);
    Lastfall(*d, 4, 0.0, 6.0);
    d->calculate();

    EXPECT_EQ(d->vm.t2, 145.0);
    const ERGEBNIS_VM_EINSEITIG& e = d->erg_vm_einseitig;
    const VM_KENNWERTE& k = e.kennwerte;
    Gleich(k.f_h_2_k, 17.961904761904762, "f_h panel");
    Gleich(k.M_y_Rk, 26743.31330445694, "M_y");
    Gleich(k.f_u_k_alu, 100.0, "f_u aluminium");
    Gleich(k.F_b_Rk_alu, 2656.0, "bearing");
    Gleich(k.k_1_alu, 1.66, "k1");
    Gleich(k.alpha_b_alu, 0.4, "alpha_b");
    Gleich(k.F_v_Rk, 3188.17118641643, "F_v");
    Gleich(k.R_tu_k, 27143.360527015811, "R_tu");
    Gleich(e.F_head_Rk, 27143.360527015811, "F_head");
    EXPECT_EQ(e.F_ax_Rk_res, 0.0);
    Gleich(e.e_M, 96.66666666666667, "e_M");

    Erwarte_Zeilen(e.zeile, {
        {0, 0, 18.015517241379314, 0.0, 564.2224519876818, 0.0, 1471.4636244998908, 0.0, 0.3834430172743449,
         0.3834430172743449},
        {0, 1, 13.344827586206899, 0.0, 417.94255702791236, 0.0, 1471.4636244998908, 0.0, 0.28403186464766284,
         0.28403186464766284},
        {1, 0, 18.015517241379314, 0.0, 691.9009866498182, 0.0, 2207.195436749836, 0.0, 0.31347517991821505,
         0.31347517991821505},
        {1, 1, 13.344827586206899, 0.0, 558.9060573790821, 0.0, 2207.195436749836, 0.0, 0.25322001308687403,
         0.25322001308687403},
    });
    EXPECT_EQ(d->kombinationen.gruppe[1].kled, 3);
    EXPECT_EQ(e.zeile[1][0].k_mod_A, 0.9);
    EXPECT_EQ(e.zeile[1][0].k_mod_B, 0.9);
    EXPECT_EQ(e.zeile[0][0].gamma_M_alu, 1.2);
    Gleich(e.zeile[0][0].F_v_Rd_holz, 1471.4636244998908, "timber, permanent");
    Gleich(e.zeile[1][0].F_v_Rd_holz, 2207.195436749836, "timber, short-term");
    Gleich(e.zeile[0][0].F_b_Rd, 3200.0, "plate, permanent");
    EXPECT_EQ(e.zeile[1][0].gamma_M2_b, 1.25);
    Gleich(e.u_max, 0.3834430172743449, "u_max");
    Gleich(Eintrag_Verbindungsmittel(*d), 0.3834430172743449, "entry");
}

// The joint of the ASSY tests: type 2, C24 boards 30 × 350 mm, user-defined ASSY screws
// 8 × 120 mm with a double thread (40 mm under the head, 60 mm at the tip), d1 5, head
// 14.5 mm, alternating at e_x = 80 mm, the rows 70 mm from the joint edge (b = 5 e_Z:
// Z_d = 2 F_q still), the outer row 175 − 70 − 40 = 65 mm from the board's edge (a4,t =
// 7 d = 56 mm).
std::unique_ptr<FRAM52_DATA> Assy_Fuge() {
    auto d = Fuge(STOSSTYP_BRETT_BEIDSEITIG, MAT_NADELHOLZ, C24, 30.0, 350.0);
    d->stoss.a1 = 80.0;
    d->stoss.rand = 70.0;
    d->erg_vm_beidseitig.anordnung = 1;
    Verbindungsmittel(*d, VM_ASSY_BENUTZER, 8.0, 120.0, 60.0, 14.5, 800.0);
    d->vm.d_1 = 5.0;
    d->vm.assy.ints[BS_GEWINDE] = 3;
    d->vm.assy.werte[BS_L] = 120.0;
    d->vm.assy.werte[BS_LEF_K] = 40.0;
    d->vm.assy.werte[BS_LEF_S] = 60.0;
    return d;
}

// Type 2, C24 boards 30 × 350 mm, user-defined ASSY screw 8 × 120 mm with a double
// thread (40 mm under the head, 60 mm at the tip), d1 5, head 14.5 mm, alternating
// (each board has a screw every 2 · 80 = 160 mm). Self weight n_xy 5, q_y 2; snow q_y 1.5.
//
// Geometry: t_rest = 150 − 60 = 90 = z_M, l_eff = 120, t2 = min(90, 90) = 90.
// Characteristic values: R_tu = 21500 N (ASSY table, not the full-thread column);
//   head: (350/350)^0.8 · 14.5² · 13 = 2733.25 N; thread in the board min(30, 40) = 30:
//   30 · 8 · 11 = 2640 N; in each panel 60 mm: 60 · 8 · 11 = 5280 N; buckling κ N_pl =
//   15175.83 N, limited by the withdrawal to 5280 N; rope effect
//   min(max(2733.25, 2640), 5280, 5280) = 2733.25 N;
//   lateral, f_h = 0.082 · 350 · 8^−0.3 = 15.3799 N/mm² on both sides, M_y = 23000 Nmm,
//   t1 = 30, t2 = 90: mode d 1999.92 + min(683.31, 1999.92) = 2683.23 N.
// Per combination (k_mod 0.6 permanent, 0.9 short-term): F_q = 160 · q/2, Z_d = 2 F_q;
//   F_v,d = n_xy · 160 / 2; F_ax,Rd = min(21500 k/1.25, max(2640, 2733.25) k/1.3, 5280
//   k/1.3) = 2733.25 k/1.3.
//   1.35 G: Z_d = 432, F_v,d = 540 N; u = 540 / 1238.41 = 0.43604 (F_v) over 0.34245.
//   1.35 G + 1.5 S: Z_d = 792, F_v,d = 540 N; u = 792 / 1892.25 = 0.41855 (F_ax) over
//   0.29069.
TEST(NachweisVmBrett, AssySchraubeBeidseitigWechselseitig) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    auto d = Assy_Fuge();
    Lastfall(*d, 0, 0.0, 5.0, 2.0);
    Lastfall(*d, 3, 0.0, 0.0, 1.5);
    d->calculate();

    const ERGEBNIS_VM_BEIDSEITIG& e = d->erg_vm_beidseitig;
    const VM_KENNWERTE& k = e.kennwerte;
    Gleich(e.e_x_eff, 160.0, "e_x_eff");
    Gleich(e.z_M, 90.0, "z_M");
    Gleich(k.R_tu_k, 21500.0, "R_tu");
    Gleich(e.F_head_Rk, 2733.25, "F_head");
    Gleich(k.f_head_k, 13.0, "f_head");
    Gleich(e.l_g_b, 30.0, "thread in the board");
    Gleich(e.F_ax_Rk_b, 2640.0, "F_ax board");
    Gleich(k.f_ax_k_b, 11.0, "f_ax board");
    Gleich(k.l_ef_b, 30.0, "l_ef board");
    Gleich(k.F_ax_Rk_1, 5280.0, "F_ax panel 1");
    Gleich(k.F_ax_Rk_2, 5280.0, "F_ax panel 2");
    Gleich(k.F_ki_Rk, 5280.0, "F_ki");
    Gleich(e.F_ax_Rk_res, 2733.25, "rope effect");
    Gleich(k.f_h_1_k, 15.379949187395807, "f_h board");
    Gleich(k.F_v_Rk, 2683.228126012201, "F_v");

    Erwarte_Zeilen(e.zeile, {
        {0, 0, 0.0, 432.0, 540.0, 1261.5, 1238.4129812364004, 0.34244946492271106, 0.4360419409209338,
         0.4360419409209338},
        {0, 1, 0.0, 320.0, 400.0, 1261.5, 1238.4129812364004, 0.2536662703131193, 0.32299403031180285,
         0.32299403031180285},
        {1, 0, 0.0, 792.0, 540.0, 1892.25, 1857.6194718546005, 0.41854934601664684, 0.29069462728062256,
         0.41854934601664684},
        {1, 1, 0.0, 680.0, 400.0, 1892.25, 1857.6194718546005, 0.3593605496102523, 0.2153293535412019,
         0.3593605496102523},
    });
    // Opposite each other the same forces fall on half the spacing.
    d->erg_vm_beidseitig.anordnung = 0;
    d->stoss.a1 = 160.0;
    d->vm.l = 88.0;  // 30 + 90 − 4 · 8: as long as opposite screws may be
    d->berechnet = false;
    d->calculate();
    Gleich(e.e_x_eff, 160.0, "e_x_eff opposite");
    Gleich(e.zeile[0][0].F_v_d, 540.0, "F_v,d opposite");
    Gleich(e.zeile[0][0].Z_d, 432.0, "Z_d opposite");
}

// A negative transverse force pulls the fasteners of the other side as much: its axial
// ratio counts by magnitude. The joint of the ASSY test with q_y = −2 kN/m: Z_d = −432 N,
// u_Fax = 432/1261.5 = 0.34245 (it was −0.34245), u = u_Fv = 0.43604.
// Without a row of fasteners the joint cannot carry anything.
TEST(NachweisVmBrett, NegativeQuerkraftUndKeineReihe) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    auto d = Assy_Fuge();
    Lastfall(*d, 0, 0.0, 5.0, -2.0);
    d->calculate();
    const ERGEBNIS_VM_ZEILE& r = d->erg_vm_beidseitig.zeile[0][0];
    Gleich(r.Z_d, -432.0, "Z_d");
    Gleich(r.u_Fax, 0.34244946492271106, "u_Fax");
    Gleich(r.u_kom, 0.34244946492271106 * 0.34244946492271106 + 0.4360419409209338 * 0.4360419409209338, "u_kom");
    Gleich(r.u, 0.4360419409209338, "u");

    d->stoss.reihen = 0;
    d->berechnet = false;
    d->calculate();
    EXPECT_EQ(d->erg_vm_beidseitig.zeile[0][0].u, kInf_NachweisVmBrett);
}

// A fastener too long for screws opposite each other (l_eff 120 > 30 + 90 − 32 = 88)
// stops the capacity routine with code 11 after the board's spacings; the loop still
// runs every combination with what it has (no lateral capacity: infinite utilisation),
// and the calculation leaves out the entry. The values of the earlier valid run are
// gone.
TEST(NachweisVmBrett, FehlerHaeltAnUndLaesstDenEintragWeg) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    // The boards 340 mm wide: the outer row 170 − 60 − 40 = 70 mm from their edge (7 d).
    auto d = Fuge(STOSSTYP_BRETT_BEIDSEITIG, MAT_NADELHOLZ, C24, 30.0, 340.0);
    d->erg_vm_beidseitig.anordnung = 1;
    Verbindungsmittel(*d, VM_ASSY_VG_ZYLINDERKOPF, 8.0, 120.0, 110.0, 14.5, 800.0);
    d->vm.d_1 = 5.0;
    Lastfall(*d, 0, 0.0, 5.0);
    d->calculate();
    const ERGEBNIS_VM_BEIDSEITIG& e = d->erg_vm_beidseitig;
    ASSERT_GT(e.kennwerte.F_v_Rk, 0.0);
    ASSERT_GT(Eintrag_Verbindungsmittel(*d), 0.0);

    d->erg_vm_beidseitig.anordnung = 0;
    d->berechnet = false;
    d->calculate();
    EXPECT_EQ(d->Nachweis_vmDecklageBeidseitig(), 11);
    EXPECT_EQ(Eintrag_Verbindungsmittel(*d), -1.0);
    // Spacing record of the board (ASSY d 8 in C24, without pre-drilling: a1 at 0° 5d
    // + 5d·|cos α| … as the spacing rules give it) is there, nothing after it.
    EXPECT_GT(e.kennwerte.abst_b.a1_0, 0.0);
    EXPECT_EQ(e.kennwerte.abst_1.a1_0, 0.0);
    EXPECT_EQ(e.kennwerte.F_v_Rk, 0.0);
    EXPECT_EQ(e.kennwerte.R_tu_k, 0.0);
    EXPECT_EQ(e.F_head_Rk, 0.0);
    EXPECT_EQ(e.e_D, 0.0);
    EXPECT_EQ(e.zeile[0][0].u, kInf_NachweisVmBrett);
    EXPECT_EQ(e.u_max, kInf_NachweisVmBrett);
    // The main window shows the same code for its live values.
    EXPECT_EQ(d->Tragfaehigkeit_vmDecklageBeidseitig(0.0), 11);
}

// A hint lets the fastener verification run to its end and keeps its entry: a SPAX
// screw driven at 20° to the grain is admissible with hint 1013.
TEST(NachweisVmBrett, HinweisBehaeltDenEintrag) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_NADELHOLZ, C24, 40.0, 300.0);
    Verbindungsmittel(*d, VM_SPAX_SENKKOPF_VG, 6.0, 100.0, 90.0, 12.0, 800.0);
    d->vm.d_1 = 4.0;
    d->vm.winkel = 20.0;
    Lastfall(*d, 0, 0.0, 10.0);
    d->calculate();
    EXPECT_EQ(d->Nachweis_vmDecklageEinseitig(), 1013);
    const ERGEBNIS_VM_EINSEITIG& e = d->erg_vm_einseitig;
    EXPECT_GT(e.kennwerte.F_v_Rk, 0.0);
    EXPECT_TRUE(std::isfinite(e.u_max));
    EXPECT_GT(e.u_max, 0.0);
    d->berechnet = false;
    d->calculate();
    Gleich(Eintrag_Verbindungsmittel(*d), e.u_max, "entry");
    EXPECT_GE(d->max_ausnutzung, e.u_max);
}

// A screw longer than the joint: its thread runs from its tip back, so of a wood screw
// 6 × 160 with a thread of 96 through a steel plate of 6 mm into panels of 100 mm (rest
// 94, the joint 100 deep) only 100 − (160 − 96) = 36 mm of thread lie in the panel, not
// the 94 counted back from the panel's far face. Withdrawal (8.40), ρk 350, d1/d 0.7:
// 0.75 · 0.52 · 6^−0.5 · l_ef^−0.1 · 350^0.8 · 6 · l_ef: l_ef 36 → 2606.555 N (94 →
// 6183.149). On a steel plate the head side holds no more than the panels: the rope
// effect and the axial check take the same value. The window hears of it by the hint;
// a screw of 100 fits the joint and gives none.
TEST(NachweisVmBrett, SchraubeLaengerAlsDerStoss) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    struct Fall {
        double l, l_ef, F_ax;
        bool hinweis;
    } const faelle[] = {{160.0, 36.0, 2606.5551508514905, true}, {100.0, 94.0, 6183.149338731482, false}};
    for (const Fall& f : faelle) {
        auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_STAHLBLECH, 5, 6.0, 300.0);
        BSP(d->platte1, {20.0, 20.0, 20.0, 20.0, 20.0});
        BSP(d->platte2, {20.0, 20.0, 20.0, 20.0, 20.0});
        d->platte1_dicke = d->platte2_dicke = 100.0;
        Verbindungsmittel(*d, VM_SCHRAUBE_1A, 6.0, f.l, 96.0, 12.0, 600.0);
        d->vm.d_1 = 4.2;
        Lastfall(*d, 0, 0.0, 10.0);
        d->calculate();
        const int code = d->Nachweis_vmDecklageEinseitig();
        const ERGEBNIS_VM_EINSEITIG& e = d->erg_vm_einseitig;
        const std::string w = "l " + std::to_string(f.l);
        Gleich(e.kennwerte.l_ef_1, f.l_ef, w + " l_ef panel 1");
        Gleich(e.kennwerte.F_ax_Rk_1, f.F_ax, w + " F_ax panel 1");
        Gleich(e.kennwerte.F_ax_Rk_2, f.F_ax, w + " F_ax panel 2");
        Gleich(e.F_ax_Rk_res, f.F_ax, w + " rope effect");
        EXPECT_EQ(code == VM_HINWEIS_LAENGER_ALS_STOSS, f.hinweis) << w << " code " << code;
    }
}

// Staples carry in the panel over the penetration of their legs (EN 1995-1-1 8.2.2(1),
// 8.4), not over the panel's whole rest: staple 2.0 × 80 through a C24 board of 52 mm
// into panels of 160 mm (rest 108) reaches 28 mm = 14d into the panel, the least that
// 8.4 admits (a board of 62 mm, 18 mm into the panel, is refused).
//   f_h = 0.082 · 350 · 2^−0.3 = 23.3116 N/mm² on both sides, M_y = 150 · 2³ = 1200 Nmm;
//   (8.6) per leg with t1 = 52, t2 = 28: mode f = 384.68 N (e 500.85, b 1305.45), no
//   withdrawal to add: 769.37 N for both legs.
TEST(NachweisVmBrett, KlammerTraegtUeberIhreEindringtiefe) {
    Ec5Teil ec5(true);
    Ec3Teil ec3(false);
    Ec9Teil ec9(false);
    auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_NADELHOLZ, C24, 52.0, 300.0);
    BSP(d->platte1, {32.0, 32.0, 32.0, 32.0, 32.0});
    BSP(d->platte2, {32.0, 32.0, 32.0, 32.0, 32.0});
    d->platte1_dicke = d->platte2_dicke = 160.0;
    Verbindungsmittel(*d, VM_KLAMMER, 2.0, 80.0, 80.0, 0.0, 800.0);
    Lastfall(*d, 0, 0.0, 10.0);
    d->calculate();
    const ERGEBNIS_VM_EINSEITIG& e = d->erg_vm_einseitig;
    EXPECT_EQ(d->vm.t2, 28.0);
    Gleich(e.kennwerte.f_h_1_k, 23.311643775423963, "f_h board");
    Gleich(e.kennwerte.M_y_Rk, 1200.0, "M_y");
    Gleich(e.kennwerte.F_v_Rk, 769.3693903097297, "F_v");
}

}  // namespace
