#pragma once
// Result blocks of the joint verifications: one block per verification, each its setup
// record (characteristic values, geometry, the maximum utilisation with its group and
// slot) followed by one row of design values per place of the 6 × 48 combination table.
//
// Row [g][s] belongs to the combination in group g, slot s of the combination table.
// The verifications write only the rows of active combinations; the other rows keep
// what an earlier calculation left, so readers consult the combination table's active
// flags first. A block is never cleared as a whole after it is built.
//
// Units: forces N, lengths mm, strengths and stresses N/mm², yield moments Nmm, moments
// of a screw pair Nm; design forces of a combination kN/m and kNm/m.
//
// Start values: 0 everywhere except where a field says otherwise (h_slot 89 mm, the
// X-fix type 5, k_h 1.0, the board rows' u_tau 1.0). The setup records of the three
// fastener blocks prepare the national-annex store when they are built.
#include <QString>

#include "design/mindestabstaende.h"
#include "design/schafttragfaehigkeit.h"

// Groups and places of the combination table; every row table has this shape. A group
// holds the most combinations one class can get: three variable actions of that class,
// each leading with the 4 subsets of the others on each of the 4 assignments of γ_G,sup
// and γ_G,inf to the two permanent load cases, 48 (kombinationen.h).
inline constexpr int KOMBI_GRUPPEN = 6;
inline constexpr int KOMBI_SLOTS = 48;

// One entry of the data object's result list.
struct NACHWEIS_ERGEBNIS {
    QString name;             // name of the verification as the driver gives it
    double ausnutzung = 0.0;  // maximum utilisation of its block (fraction)
    int flag = 0;             // 0 when the entry is made
};

// The bearing of a plate's fasteners in one direction of force, with the spacings the
// joint has: p1 and e1 in the direction of the force, p2 and e2 across it (EN 1993-1-8
// Table 3.4, EN 1999-1-1 Table 8.5); all 0 where no plate bears.
struct BLECH_RICHTUNG {
    double p1 = 0.0;
    double e1 = 0.0;
    double p2 = 0.0;
    double e2 = 0.0;
    double k_1 = 0.0;      // min(1.4 p2/d0 − 1.7, 2.8 e2/d0 − 1.7, 2.5)
    double alpha_b = 0.0;  // min(p1/(3 d0) − 1/4, e1/(3 d0), f_ub/f_u, 1)
    double F_b_Rk = 0.0;   // loecher · k1 · α_b · f_u,k · d · t, N
};

// Bearing of a fastener in the hole of a steel or aluminium plate (EN 1993-1-8 Table
// 3.4, EN 1999-1-1 Table 8.5). The capacity rule gives it with k1 and α_b at the plate's
// minimum spacings; a splice plate's verification takes it in each direction of the
// joint's forces with the joint's own spacings (entlang, quer). All 0 where no plate
// bears.
struct BLECH_LOCHLEIBUNG {
    int mat = 0;          // MAT_TYP of the plate (steel or aluminium sheet), 0: no plate
    int loecher = 0;      // holes of one fastener: 2 for the legs of a staple, else 1
    double f_u_k = 0.0;   // ultimate strength of the plate's grade
    double d = 0.0;       // diameter that bears on the hole
    double d_0 = 0.0;     // the hole
    double t = 0.0;       // plate thickness
    double k_1 = 0.0;
    double alpha_b = 0.0;
    double F_b_Rk = 0.0;  // loecher · k1 · α_b · f_u,k · d · t, N
    double f_ub = 0.0;          // the fastener's tensile strength f_ub of α_b
    BLECH_RICHTUNG entlang{};   // force along the joint (n_xy)
    BLECH_RICHTUNG quer{};      // force across the joint (n_yy and the moment's couple)
};

// Characteristic values of one dowel-type fastener; the head of the three fastener blocks.
struct VM_KENNWERTE {
    int code_1 = 0;            // message code of the embedment strength, side 1 (plate or board)
    int code_2 = 0;            // the same, side 2 (the panel)
    double f_h_1_k = 0.0;      // embedment strength, side 1
    double f_h_2_k = 0.0;      // embedment strength, side 2 (panel whose run governs)
    double M_y_Rk = 0.0;       // yield moment, Nmm
    double f_ax_k_1 = 0.0;     // withdrawal parameter in panel 1
    double l_ef_1 = 0.0;       // effective penetration length in panel 1
    double f_ax_k_2 = 0.0;     // withdrawal parameter in panel 2
    double l_ef_2 = 0.0;       // effective penetration length in panel 2
    double f_ax_k_b = 0.0;     // withdrawal parameter, board side
    double l_ef_b = 0.0;       // effective penetration length, board side
    double f_u_k_alu = 0.0;    // ultimate strength of an aluminium plate
    double F_b_Rk_alu = 0.0;   // bearing capacity in an aluminium plate
    double k_1_alu = 0.0;      // k1 of that bearing capacity (at most 2.5)
    double alpha_b_alu = 0.0;  // alpha_b of that bearing capacity
    BLECH_LOCHLEIBUNG blech{}; // bearing in a steel or aluminium plate (the aluminium
                               // fields above repeat it for an aluminium plate)
    double F_v_Rk = 0.0;       // lateral capacity per shear plane (smaller panel run)
    double F_ax_Rk_1 = 0.0;    // withdrawal capacity in panel 1, capped by R_tu_k
    double F_ax_Rk_2 = 0.0;    // withdrawal capacity in panel 2, capped by R_tu_k
    double F_ki_Rk = 0.0;      // buckling capacity, smaller panel, capped by R_tu_k
    double R_tu_k = 0.0;       // tensile capacity of the fastener
    double F_head_Rk_p = 0.0;  // copy of the block's head-side capacity
    double f_h_k_other = 0.0;  // embedment strength of the panel whose run did not govern
    double f_ax_k_2_copy = 0.0;
    double f_head_k = 0.0;     // head pull-through parameter
    MINDESTABSTAENDE abst_1{}; // minimum spacings in panel 1
    MINDESTABSTAENDE abst_2{}; // minimum spacings in panel 2
    MINDESTABSTAENDE abst_b{}; // minimum spacings in the board
};

// ---- VOVO 90 connector (connection type 3) ----
struct ERGEBNIS_SLOT_KOPF {
    double F_x_Rk = 0.0;    // capacity of one connector along the joint, N
    double u_max = 0.0;
    double f_c_k = 0.0;     // governing compressive strength
    double f_c_1 = 0.0;     // mean compressive strength of panel 1 in the connector direction
    double f_c_2 = 0.0;
    double k_e = 0.0;       // spacing factor
    double t_ef = 0.0;      // effective thickness
    double l_e = 0.0;       // 60 − t_gap/2
    double t_par_1 = 0.0;
    double t_par_2 = 0.0;
    double t_par = 0.0;
    double rho_1_20 = 0.0;  // mean density of panel 1 / 20
    double rho_2_20 = 0.0;
    double rho_1 = 0.0;     // mean density of panel 1 over its thickness
    double rho_2 = 0.0;
    double h_slot = 89.0;   // depth of the connector, mm
    int max_group = 0;
    int max_slot = 0;
};
struct ERGEBNIS_SLOT_ZEILE {
    double k_mod_1 = 0.0;
    double k_mod_2 = 0.0;
    double k_mod = 0.0;
    double gamma_M = 0.0;
    double F_d = 0.0;  // force on one connector, N
    double R_d = 0.0;  // design capacity of one connector, N
    double u = 0.0;
};
struct ERGEBNIS_SLOT : ERGEBNIS_SLOT_KOPF {
    ERGEBNIS_SLOT_ZEILE zeile[KOMBI_GRUPPEN][KOMBI_SLOTS];
};

// ---- X-fix C 45 / C 90 connectors (connection types 4 and 5) ----
struct ERGEBNIS_XFIX_KOPF {
    double F_x_Rk = 0.0;  // along the joint, N
    double F_y_Rk = 0.0;  // across the joint, N
    double u_max = 0.0;
    double e_1 = 0.0;     // 20.0 once the capacities are computed; not used
    double e_2 = 0.0;
    double t_rest = 0.0;  // remaining panel thickness below the connector, mm
    int typ = 5;          // connection type of the last capacity call
    int max_group = 0;
    int max_slot = 0;
};
struct ERGEBNIS_XFIX_ZEILE {
    double k_mod_1 = 0.0;
    double k_mod_2 = 0.0;
    double k_mod = 0.0;
    double gamma_M = 0.0;
    double F_x_Rd = 0.0;
    double u_kom = 0.0;   // u_x² + u_y²
    double u_x = 0.0;
    double u_y = 0.0;
    double u = 0.0;
    double F_y_Rd = 0.0;
    double F_y_d = 0.0;   // force across the joint on one connector, N
    double F_x_d = 0.0;   // force along the joint on one connector, N
};
struct ERGEBNIS_XFIX : ERGEBNIS_XFIX_KOPF {
    ERGEBNIS_XFIX_ZEILE zeile[KOMBI_GRUPPEN][KOMBI_SLOTS];
};

// ---- fully threaded screws crossed at 45° (connection type 6) ----
struct ERGEBNIS_VGS_KOPF {
    ERGEBNIS_VGS_KOPF();  // prepares the national-annex store
    VM_KENNWERTE kennwerte;
    double u_max = 0.0;
    double a_req = 0.0;    // required end or edge distance, mm
    double l_2 = 0.0;      // 2 l_ef − l, mm
    double l_ef_45 = 0.0;  // min(l, √2 · thickness of panel 1), mm
    KNICK_TEILE knick;     // the parts of kennwerte.F_ki_Rk (before the cap by R_tu_k)
    int max_group = 0;
    int max_slot = 0;
};
struct ERGEBNIS_VGS_ZEILE {
    double F_n = 0.0;   // N
    double F_q = 0.0;   // N
    double F_xy = 0.0;  // N
    double M_d = 0.0;   // Nm
    double k_mod_1 = 0.0;
    double k_mod_2 = 0.0;
    double k_mod = 0.0;
    double u = 0.0;
    double u_kom = 0.0;
    double u_ax = 0.0;
    double u_v = 0.0;
    double u_M = 0.0;
    double gamma_M = 0.0;
    double gamma_M2 = 0.0;
    double R_tu_d = 0.0;
    double F_v_Rd = 0.0;
    double F_ax_Rd_1 = 0.0;
    double F_ax_Rd_2 = 0.0;
    double F_ki_Rd = 0.0;
    double M_Rd = 0.0;     // Nm
    double F_ax_Rd = 0.0;  // governing axial design capacity of one screw, N
};
struct ERGEBNIS_VGS : ERGEBNIS_VGS_KOPF {
    ERGEBNIS_VGS_ZEILE zeile[KOMBI_GRUPPEN][KOMBI_SLOTS];
};

// ---- fasteners of a recessed splice board (types 0, 1: one board; 2: two boards) ----
// Fields shared by the setup records of the one-board and the two-board block.
struct ERGEBNIS_VM_KOPF {
    ERGEBNIS_VM_KOPF();  // prepares the national-annex store
    VM_KENNWERTE kennwerte;
    double u_max = 0.0;
    double F_head_Rk = 0.0;    // head-side capacity of one fastener in the board, N
    double F_ax_Rk_b = 0.0;    // withdrawal capacity in the board, capped by R_tu_k, N
    double e_D = 0.0;          // lever arm of the transverse force, mm
    double e_Z = 0.0;          // edge distance of the fastener rows, mm
    double l_g_b = 0.0;        // threaded length inside the board, mm
    double F_ax_Rk_res = 0.0;  // axial capacity taken for the rope effect, N
    // A bolt whose head or nut sits on a steel or aluminium plate: the plate's punching
    // under it, B_p,Rk = 0.6 π d_m t_p f_u (durchstanzen.h); both 0 for any other joint.
    double d_m = 0.0;          // mean width of the bolt's nut or head, mm
    double B_p_Rk = 0.0;       // N
};
struct ERGEBNIS_VM_EINSEITIG_KOPF : ERGEBNIS_VM_KOPF {
    double e_M = 0.0;          // lever arm of the force couple of a moment, mm
    int max_group = 0;
    int max_slot = 0;
};
struct ERGEBNIS_VM_BEIDSEITIG_KOPF : ERGEBNIS_VM_KOPF {
    double z_M = 0.0;      // thickness of panel 1 − 2 × board thickness, mm
    double e_x_eff = 0.0;  // spacing on one board: e_x, or 2 e_x alternating, mm
    int anordnung = 0;     // input: 0 opposite on both boards, 1 alternating
    int max_group = 0;
    int max_slot = 0;
};
struct ERGEBNIS_VM_ZEILE {
    double F_n = 0.0;        // N
    double F_q = 0.0;        // N
    double F_xy = 0.0;       // N
    double Z_d = 0.0;        // axial force of one fastener, N
    double F_v_d = 0.0;      // lateral force of one fastener, N
    double n_yym_d = 0.0;    // kN/m
    double n_xy_d = 0.0;     // kN/m
    double k_mod_A = 0.0;
    double k_mod_B = 0.0;
    double k_mod = 0.0;
    double u = 0.0;
    double gamma_M = 0.0;
    double gamma_M2 = 0.0;
    double gamma_M_alu = 0.0;
    double R_tu_d = 0.0;
    double F_head_Rd = 0.0;
    double F_v_Rd = 0.0;
    double F_ax_Rd_1 = 0.0;
    double F_ax_Rd_2 = 0.0;
    double F_ax_Rd = 0.0;
    double F_ki_Rd = 0.0;
    double F_ax_Rd_b = 0.0;
    double u_kom = 0.0;      // u_Fax² + u_Fv²
    double u_Fax = 0.0;      // |Z_d| / F_ax,Rd
    double u_Fv = 0.0;
    // A metal plate: F_v_Rd is the smaller of the timber's lateral capacity and the
    // plate's bearing, each as its own design value; both are kept so that the report
    // shows which governs. A timber or panel board: F_v_Rd_holz = F_v_Rd, the others 0.
    double F_v_Rd_holz = 0.0;  // k_mod · F_v,Rk / γM
    double F_b_Rd = 0.0;       // F_b,Rk / γM2 of the plate's part (EC3 or EC9)
    double gamma_M2_b = 0.0;   // that γM2
    double B_p_Rd = 0.0;       // B_p,Rk / γM2 of the plate's part, a bolt on a plate; else 0
};
struct ERGEBNIS_VM_EINSEITIG : ERGEBNIS_VM_EINSEITIG_KOPF {
    ERGEBNIS_VM_ZEILE zeile[KOMBI_GRUPPEN][KOMBI_SLOTS];
};
struct ERGEBNIS_VM_BEIDSEITIG : ERGEBNIS_VM_BEIDSEITIG_KOPF {
    ERGEBNIS_VM_ZEILE zeile[KOMBI_GRUPPEN][KOMBI_SLOTS];
};

// ---- the splice board itself (types 0, 1: one board; 2: two boards) ----
struct ERGEBNIS_BRETT_EINSEITIG_KOPF {
    int moment_art = 0;  // −1 force couple, 1 bending of the board, 0 no moment
    int q_flag = 0;      // 1 when some combination had |q_y,d| > 1e-7
    double u_max = 0.0;
    double f_m_k = 0.0;
    double f_t_k = 0.0;
    double f_c_k = 0.0;
    double f_v_k = 0.0;
    double f_v_xy_k = 0.0;
    double f_c_90_k = 0.0;
    double f_t_90_k = 0.0;
    double k_h = 1.0;
    double b_net_x = 0.0;  // net width per metre of joint, mm
    double A_x = 0.0;      // mm²
    double W_x = 0.0;      // mm³
    double I_x = 0.0;      // mm⁴
    double e_Z = 0.0;
    double e_M = 0.0;
    double b_net_y = 0.0;
    double A_y = 0.0;
    double W_y = 0.0;
    double I_y = 0.0;
    int max_group = 0;
    int max_slot = 0;
};
// Fields 1 to 25 of a row of either board block.
struct ERGEBNIS_BRETT_ZEILE {
    double k_mod_A = 0.0;
    double k_mod_B = 0.0;
    double k_mod = 0.0;
    double gamma_M = 0.0;
    double u = 0.0;
    double u_sigma = 0.0;
    double u_tau = 1.0;
    double u_tau_q = 0.0;
    double u_tau_xy = 0.0;
    double u_v = 0.0;
    double f_m_d = 0.0;
    double f_t_d = 0.0;
    double f_c_d = 0.0;
    double f_v_d = 0.0;
    double f_v_xy_d = 0.0;
    double f_c_90_d = 0.0;
    double f_t_90_d = 0.0;
    double sigma_pl = 0.0;
    double tau_pl = 0.0;
    double sigma_v_pl = 0.0;
    double v_res = 0.0;       // √(n_xy,d² + q_y,d²), kN/m
    double gamma_M0 = 0.0;
    double gamma_M0_alu = 0.0;
    double f_y_d = 0.0;
    double tau_y_d = 0.0;
};
struct ERGEBNIS_BRETT_EINSEITIG_ZEILE : ERGEBNIS_BRETT_ZEILE {
    double M_d = 0.0;         // kNm/m
    double n_xy_d = 0.0;      // kN/m
    double n_yym_d = 0.0;     // kN/m
    double q_y_d = 0.0;       // kN/m
    double n_xy_d_2 = 0.0;
    double sigma_t = 0.0;
    double sigma_c = 0.0;
    double sigma_m = 0.0;
    double tau_q = 0.0;
    double tau_xy = 0.0;
    // Fracture of an aluminium plate's net section; 0 for every other board.
    double gamma_M2_alu = 0.0;  // γM2 of the EC9 part (accidental: the EC5 part's factor)
    double f_u_d = 0.0;         // 0.9 f_u / γM2, N/mm²
    double sigma_t_pl = 0.0;    // largest tensile stress of the net section, N/mm²
    double u_u = 0.0;           // sigma_t_pl / f_u_d
};
struct ERGEBNIS_BRETT_EINSEITIG : ERGEBNIS_BRETT_EINSEITIG_KOPF {
    ERGEBNIS_BRETT_EINSEITIG_ZEILE zeile[KOMBI_GRUPPEN][KOMBI_SLOTS];
};

struct ERGEBNIS_BRETT_BEIDSEITIG_KOPF {
    int q_flag = 0;
    double u_max = 0.0;
    double f_m_k = 0.0;
    double f_t_k = 0.0;
    double f_c_k = 0.0;
    double f_v_k = 0.0;
    double f_v_xy_k = 0.0;
    double f_c_90_k = 0.0;
    double f_t_90_k = 0.0;
    double k_h = 1.0;
    double z_M = 0.0;      // thickness of panel 1 − 2 × board thickness, mm
    double e_Z = 0.0;
    double b_net_x = 0.0;
    double A_x = 0.0;
    double W_x = 0.0;
    double I_x = 0.0;
    double b_net_y = 0.0;
    double A_y = 0.0;
    double W_y = 0.0;
    double I_y = 0.0;
    int max_group = 0;
    int max_slot = 0;
};
struct ERGEBNIS_BRETT_BEIDSEITIG_ZEILE : ERGEBNIS_BRETT_ZEILE {
    double M_d = 0.0;         // one board, kNm/m
    double n_yym_d = 0.0;     // one board, kN/m
    double q_y_d_2 = 0.0;     // half of q_y,d
    double n_xy_d_2 = 0.0;    // half of n_xy,d
    double sigma_c = 0.0;
    double sigma_t = 0.0;
    double sigma_m = 0.0;
    double tau_q = 0.0;
    double tau_xy = 0.0;
    double gamma_M2_alu = 0.0;  // as in the one-board row
    double f_u_d = 0.0;
    double sigma_t_pl = 0.0;
    double u_u = 0.0;
};
struct ERGEBNIS_BRETT_BEIDSEITIG : ERGEBNIS_BRETT_BEIDSEITIG_KOPF {
    ERGEBNIS_BRETT_BEIDSEITIG_ZEILE zeile[KOMBI_GRUPPEN][KOMBI_SLOTS];
};
