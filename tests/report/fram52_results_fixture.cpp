#include "fram52_results_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ctext_convert.h"
#include "catalogues/mat_typ.h"
#include "catalogues/stguete.h"
#include "design/berechnung.h"
#include "design/kombi_tabelle.h"
#include "nad/nad_ec5.h"
#include "fram52_report_fixture.h"
#include "fram52_summary.h"
#include "list_file_fixture.h"
#include "lqt_heading.h"

namespace r4test {

namespace {

// The values below are plausible design values of each fixture joint, made with the
// simplified rules written beside them; they are inputs of print tests, not results of
// the calculation (which the calculated fixtures check).

// k_mod of the panels and boards in service class 1 by load-duration class (EN 1995-1-1
// table 3.1, solid timber, CLT and plywood): permanent 0.6, long 0.7, medium 0.8,
// short 0.9, instantaneous 1.1.
double Kmod(int kled) {
    static constexpr double k[] = {0.6, 0.7, 0.8, 0.9, 1.1};
    return kled >= 0 && kled < 5 ? k[kled] : 1.1;
}

constexpr double GAMMA_M_VM = 1.3;      // connections
constexpr double GAMMA_M2 = 1.25;       // steel in tension
constexpr double GAMMA_M_PLATTE = 1.2;  // plywood
constexpr double GAMMA_M0 = 1.0;        // steel and aluminium sheets

// Runs over the active combinations in table order, lets `zeile` fill the row of each
// and returns the first strict maximum with its place.
struct Maximum {
    double u = 0.0;
    int g = 0;
    int s = 0;
};
template <class Fill>
Maximum Zeilen_Fuellen(const FRAM52_DATA& d, Fill zeile) {
    Maximum m;
    for (int g = 0; g < KOMBI_GRUPPEN; ++g) {
        if (d.kombinationen.gruppe[g].aktiv == 0) continue;
        for (int s = 0; s < KOMBI_SLOTS; ++s) {
            const LAST_KOMBI& k = d.kombinationen.gruppe[g].kombi[s];
            if (k.aktiv == 0) continue;
            const double u = zeile(k, Kmod(d.kombinationen.gruppe[g].kled), g, s);
            if (u > m.u) m = {u, g, s};
        }
    }
    return m;
}

template <class Block>
void Maximum_Setzen(Block& b, const Maximum& m) {
    b.u_max = m.u;
    b.max_group = m.g;
    b.max_slot = m.s;
}

// ---- fasteners of a splice board ----
// Forces on one fastener spacing e_x (N): F = force per metre × e_x. Z_d = F_q e_D /
// (e_D − e_Z) / n, F_v,d = √(F_n² + F_xy²) / n; design values F_k · k_mod / γ.
struct VM_Geometrie {
    double e_x;      // spacing of the fasteners on the board, mm
    int reihen;
    double e_D;
    double e_Z;
    bool bolzen;     // no withdrawal: F_ax,d = min(R_tu,d, F_head,d)
};
double VM_Zeile(ERGEBNIS_VM_ZEILE& z, const LAST_KOMBI& k, double kmod, double n_yym, double q, const VM_Geometrie& geo,
                const ERGEBNIS_VM_KOPF& kopf) {
    const VM_KENNWERTE& kw = kopf.kennwerte;
    z.F_q = q * geo.e_x;
    z.F_n = n_yym * geo.e_x;
    z.F_xy = k.n_xy_d * geo.e_x;
    z.Z_d = z.F_q * geo.e_D / (geo.e_D - geo.e_Z) / geo.reihen;
    z.F_v_d = std::hypot(z.F_n, z.F_xy) / geo.reihen;
    z.n_yym_d = n_yym;
    z.n_xy_d = k.n_xy_d;
    z.k_mod_A = z.k_mod_B = z.k_mod = kmod;
    z.gamma_M = GAMMA_M_VM;
    z.gamma_M2 = GAMMA_M2;
    z.R_tu_d = kw.R_tu_k * kmod / GAMMA_M2;
    z.F_head_Rd = kopf.F_head_Rk * kmod / GAMMA_M_VM;
    z.F_v_Rd_holz = kw.F_v_Rk * kmod / GAMMA_M_VM;
    z.F_v_Rd = z.F_v_Rd_holz;
    if (kw.blech.mat != 0) {
        // Through a metal plate: its bearing over γM2 when that is smaller.
        z.gamma_M2_b = GAMMA_M2;
        z.F_b_Rd = kw.blech.F_b_Rk / GAMMA_M2;
        z.F_v_Rd = std::min(z.F_v_Rd_holz, z.F_b_Rd);
    }
    z.F_ax_Rd_1 = kw.F_ax_Rk_1 * kmod / GAMMA_M_VM;
    z.F_ax_Rd_2 = kw.F_ax_Rk_2 * kmod / GAMMA_M_VM;
    z.F_ax_Rd = geo.bolzen ? std::min(z.R_tu_d, z.F_head_Rd)
                           : std::min({z.R_tu_d, z.F_head_Rd, z.F_ax_Rd_1, z.F_ax_Rd_2});
    z.u_Fax = std::fabs(z.Z_d) > 0.0001 ? z.Z_d / z.F_ax_Rd : 0.0;
    z.u_Fv = std::fabs(z.F_v_d / z.F_v_Rd);
    z.u_kom = z.u_Fax * z.u_Fax + z.u_Fv * z.u_Fv;
    z.u = std::max({z.u_kom, z.u_Fax, z.u_Fv});
    return z.u;
}

// ---- the board ----
// Net section per metre of joint: b_net = 1000 mm less one hole of d per fastener along
// the joint; A = b_net t, W = b_net t²/6, I = b_net t³/12.
struct Querschnitt {
    double b, A, W, I;
};
Querschnitt Netto(double a1, double d, double t) {
    const double b = 1000.0 - 1000.0 / a1 * d;
    return {b, b * t, b * t * t / 6.0, b * t * t * t / 12.0};
}

template <class Kopf>
void Netto_Setzen(Kopf& b, const Querschnitt& qs) {
    b.b_net_x = qs.b;
    b.A_x = qs.A;
    b.W_x = qs.W;
    b.I_x = qs.I;
}

// Setup of one board: moment mode, a transverse force in some combination, levers.
void Brett_Kopf(ERGEBNIS_BRETT_EINSEITIG& b, int moment_art, double e_Z, double e_M, const Querschnitt& qs) {
    b.moment_art = moment_art;
    b.q_flag = 1;
    b.e_Z = e_Z;
    b.e_M = e_M;
    Netto_Setzen(b, qs);
}

// Timber or plywood board: σ = n 1000/A (tension when n > 0, else compression), σ_m =
// M 10⁶/W, τ_⊥ = 1.5 q 1000/A, τ_∥ = n_xy 1000/A; U_σ = |σ|/f_t|c + |σ_m|/f_m, U_τ the
// larger shear ratio. Strengths of plywood: f_m 23, f_t 15, f_c 15, f_v⊥ 0.9 (rolling
// shear), f_v∥ 3.5 N/mm², γ_M = 1.2.
template <class Zeile>
double Holz_Brett_Zeile(Zeile& z, double kmod, double n, double M, double q, double n_xy, const Querschnitt& qs) {
    z.k_mod_A = z.k_mod_B = z.k_mod = kmod;
    z.gamma_M = GAMMA_M_PLATTE;
    z.f_m_d = kmod * 23.0 / GAMMA_M_PLATTE;
    z.f_t_d = kmod * 15.0 / GAMMA_M_PLATTE;
    z.f_c_d = kmod * 15.0 / GAMMA_M_PLATTE;
    z.f_v_d = kmod * 0.9 / GAMMA_M_PLATTE;
    z.f_v_xy_d = kmod * 3.5 / GAMMA_M_PLATTE;
    z.M_d = M;
    z.n_yym_d = n;
    const double sigma = n * 1000.0 / qs.A;
    if (n > 0.0) z.sigma_t = sigma;
    else z.sigma_c = sigma;
    if (std::fabs(M) > 0.0001) z.sigma_m = M * 1e6 / qs.W;
    z.tau_q = 1.5 * q * 1000.0 / qs.A;
    z.tau_xy = n_xy * 1000.0 / qs.A;
    z.u_sigma = std::fabs(sigma) / (n > 0.0 ? z.f_t_d : z.f_c_d) + std::fabs(M * 1e6 / qs.W) / z.f_m_d;
    z.u_tau_q = z.tau_q / z.f_v_d;
    z.u_tau_xy = z.tau_xy / z.f_v_xy_d;
    z.u_tau = std::max(z.u_tau_q, z.u_tau_xy);
    z.u = std::max(z.u_sigma, z.u_tau);
    return z.u;
}

// Metal sheet: σ = |n| 1000/A + |M| 10⁶/W, τ = 1.5 √(q² + n_xy²) 1000/A, σ_v = √(σ² + 3τ²);
// f_y,d = f_y/γ_M0, f_v,d = f_y,d/√3; U_σ = σ/f_y,d, U_τ = τ/f_v,d, U_σsv = σ_v/f_y,d.
template <class Zeile>
double Metall_Brett_Zeile(Zeile& z, double kmod, double f_y, double n, double M, double q, double n_xy,
                          const Querschnitt& qs) {
    z.k_mod_A = z.k_mod_B = kmod;
    z.gamma_M0 = GAMMA_M0;
    z.f_y_d = f_y / GAMMA_M0;
    z.tau_y_d = z.f_y_d / std::sqrt(3.0);
    z.M_d = M;
    z.n_yym_d = n;
    if (n > 0.0) z.sigma_t = n * 1000.0 / qs.A;
    else z.sigma_c = n * 1000.0 / qs.A;
    if (std::fabs(M) > 0.0001) z.sigma_m = M * 1e6 / qs.W;
    z.v_res = std::hypot(q, n_xy);
    z.sigma_pl = std::fabs(n) * 1000.0 / qs.A + std::fabs(M) * 1e6 / qs.W;
    z.tau_pl = 1.5 * z.v_res * 1000.0 / qs.A;
    z.sigma_v_pl = std::sqrt(z.sigma_pl * z.sigma_pl + 3.0 * z.tau_pl * z.tau_pl);
    z.u_sigma = z.sigma_pl / z.f_y_d;
    z.u_tau = z.tau_pl / z.tau_y_d;
    z.u_v = z.sigma_v_pl / z.f_y_d;
    z.u = std::max({z.u_sigma, z.u_tau, z.u_v});
    return z.u;
}

// Aluminium sheet: as a metal sheet with f_y = f_o (γ_M0 as above), and the fracture of
// its net section: f_u,d = 0.9 f_u/γ_M2, σ_t = n 1000/A + |M| 10⁶/W (0 without
// tension), U_u = σ_t/f_u,d.
template <class Zeile>
double Aluminium_Brett_Zeile(Zeile& z, double kmod, double f_o, double f_u, double n, double M, double q,
                             double n_xy, const Querschnitt& qs) {
    Metall_Brett_Zeile(z, kmod, f_o, n, M, q, n_xy, qs);
    z.gamma_M0_alu = GAMMA_M0;
    z.gamma_M2_alu = GAMMA_M2;
    z.f_u_d = 0.9 * f_u / GAMMA_M2;
    z.sigma_t_pl = std::max(0.0, n * 1000.0 / qs.A + std::fabs(M) * 1e6 / qs.W);
    z.u_u = z.sigma_t_pl / z.f_u_d;
    z.u = std::max(z.u, z.u_u);
    return z.u;
}

// ---- the joints ----

// Type 0: plywood board on top (200 × 27 mm), SPAX screws d = 6 mm at a1 = 100 mm in two
// rows, e_Z = 40 mm: e_D = e_Z + (b/2 − e_Z) 2/3 = 80 mm; panels 150 mm thick: t_rest =
// 150 − 27 = 123 mm, e_M = 2/3 t_rest = 82 mm. The positive moments go into the board
// directly (moment mode 1): M = m_yy,d + q_y,d e_Z. With the steel variant the board is
// a 6 mm steel sheet S235J0 (the grade of the joint), whose yield strength without an
// annex part is that of the second set, f_y = 240 N/mm² up to 40 mm, as the calculation
// and the report's yield line take it.
void Typ_0(FRAM52_DATA& d, bool stahl) {
    const double G = 1.35, Q = 1.5;
    Kombination(d, 0, {0, 0, 1, 0.0, 0.0, 4.05, 0.3375, {0, 1}, {G, G}, {1, 1}});
    Kombination(d, 2, {1, 0, 2, 0.0, 0.0, 7.05, 0.3375, {0, 1, 2}, {G, G, Q}, {1, 1, 1}});
    Kombination(d, 3, {2, 0, 3, 6.75, 12.75, 6.15, 0.3375, {0, 1, 4, 2}, {G, G, Q, Q}, {1, 1, 1, 0.7}});
    Kombination(d, 3, {2, 2, 4, 6.75, 12.75, 3.0, 0.25, {0, 1, 4}, {1.0, 1.0, Q}, {1, 1, 1}});

    ERGEBNIS_VM_EINSEITIG& vm = d.erg_vm_einseitig;
    if (stahl) {
        d.stoss.brett_mat_typ = MAT_STAHLBLECH;
        d.stoss.brett_mat_guete = ST_GUETE_S235;
        d.stoss.brett_dicke = 6.0;
        // The screws' bearing in the plate (hole d + 1 = 7): 1.66 · 0.4 · 360 · 6 · 6 =
        // 8605.44 N.
        vm.kennwerte.blech = {MAT_STAHLBLECH, 1, 360.0, 6.0, 7.0, 6.0, 1.66, 0.4, 8605.44};
    }
    vm.e_Z = 40.0;
    vm.e_D = 80.0;
    vm.e_M = 82.0;
    vm.F_head_Rk = vm.kennwerte.F_head_Rk_p;
    vm.F_ax_Rk_res = vm.F_head_Rk;
    const VM_Geometrie geo{d.stoss.a1, d.stoss.reihen, vm.e_D, vm.e_Z, false};
    Maximum_Setzen(vm, Zeilen_Fuellen(d, [&](const LAST_KOMBI& k, double kmod, int g, int s) {
                       return VM_Zeile(vm.zeile[g][s], k, kmod, k.n_yy_d, k.q_y_d, geo, vm);
                   }));

    ERGEBNIS_BRETT_EINSEITIG& b = d.erg_brett_einseitig;
    // A screw's hole in a steel plate: d + 1.
    const Querschnitt qs = Netto(d.stoss.a1, stahl ? d.vm.d + 1.0 : d.vm.d, d.stoss.brett_dicke);
    Brett_Kopf(b, 1, 40.0, 82.0, qs);
    Maximum_Setzen(b, Zeilen_Fuellen(d, [&](const LAST_KOMBI& k, double kmod, int g, int s) {
                       const double M = k.m_yy_d + k.q_y_d * b.e_Z / 1000.0;
                       auto& z = b.zeile[g][s];
                       z.q_y_d = k.q_y_d;
                       z.n_xy_d = z.n_xy_d_2 = k.n_xy_d;
                       return stahl ? Metall_Brett_Zeile(z, kmod, 240.0, k.n_yy_d, M, k.q_y_d, k.n_xy_d, qs)
                                    : Holz_Brett_Zeile(z, kmod, k.n_yy_d, M, k.q_y_d, k.n_xy_d, qs);
                   }));
    Eintrag(d, "Verbindungsmittel", vm.u_max);
    Eintrag(d, "Stoßbrett", b.u_max);
}

// Type 1: plywood board below (240 × 30 mm), a fitted bolt d = 12 mm at a1 = 150 mm in
// one row, e_Z = 60 mm: e_D = 60 + (120 − 60) 2/3 = 100 mm. A bolt takes no withdrawal
// (governing characteristic axial capacity 0). No moment: M = q_y,d e_Z; the normal
// force is compression.
void Typ_1(FRAM52_DATA& d) {
    Kombination(d, 0, {0, 0, 1, -2.7, 0.0, 4.185, 0.0, {0}, {1.35}, {1}});
    Kombination(d, 2, {1, 0, 2, -2.7, 0.0, 10.56, 0.0, {0, 3}, {1.35, 1.5}, {1, 1}});
    Kombination(d, 2, {1, 1, 3, -2.0, 0.0, 9.375, 0.0, {0, 3}, {1.0, 1.5}, {1, 1}});

    ERGEBNIS_VM_EINSEITIG& vm = d.erg_vm_einseitig;
    vm.kennwerte.F_ax_Rk_1 = vm.kennwerte.F_ax_Rk_2 = 0.0;
    vm.e_Z = 60.0;
    vm.e_D = 100.0;
    vm.e_M = 60.0;
    vm.F_head_Rk = vm.kennwerte.F_head_Rk_p;
    vm.F_ax_Rk_res = 0.0;
    const VM_Geometrie geo{d.stoss.a1, d.stoss.reihen, vm.e_D, vm.e_Z, true};
    Maximum_Setzen(vm, Zeilen_Fuellen(d, [&](const LAST_KOMBI& k, double kmod, int g, int s) {
                       return VM_Zeile(vm.zeile[g][s], k, kmod, k.n_yy_d, k.q_y_d, geo, vm);
                   }));

    ERGEBNIS_BRETT_EINSEITIG& b = d.erg_brett_einseitig;
    const Querschnitt qs = Netto(d.stoss.a1, d.vm.d, d.stoss.brett_dicke);
    Brett_Kopf(b, 0, 60.0, 60.0, qs);
    Maximum_Setzen(b, Zeilen_Fuellen(d, [&](const LAST_KOMBI& k, double kmod, int g, int s) {
                       auto& z = b.zeile[g][s];
                       z.q_y_d = k.q_y_d;
                       return Holz_Brett_Zeile(z, kmod, k.n_yy_d, k.q_y_d * b.e_Z / 1000.0, k.q_y_d, k.n_xy_d, qs);
                   }));
    Eintrag(d, "Verbindungsmittel", vm.u_max);
    Eintrag(d, "Stoßbrett", b.u_max);
}

// Type 2: plywood boards on both faces (180 × 20 mm), ASSY screws d = 8 mm at a1 = 80 mm
// alternating (e_x,eff = 160 mm) in three rows, e_Z = 35 mm: e_D = 35 + (90 − 35) 2/3 =
// 71.67 mm; z_M = T1 − 2t. Each board: n_yym = |m_yy,d|/z_M 1000 + n_yy,d/2 (kN per
// board), m = q_y,d/2 e_Z + n_yy,d t/2. With the aluminium variant the boards are 8 mm
// aluminium sheets 3004 H14 (f_o = 180, f_u = 220 N/mm²).
void Typ_2(FRAM52_DATA& d, bool alu) {
    d.stoss.brett_mat_typ = alu ? MAT_ALUMINIUMBLECH : MAT_SPERRHOLZ;
    d.stoss.brett_mat_guete = alu ? 0 : 3;
    d.stoss.brett_dicke = alu ? 8.0 : 20.0;
    Kombination(d, 0, {0, 0, 1, 24.975, 4.05, 0.0, -2.025, {0, 1}, {1.35, 1.35}, {1, 1}});
    Kombination(d, 3, {1, 0, 2, 36.975, 4.05, 0.0, -2.025, {0, 1, 2}, {1.35, 1.35, 1.5}, {1, 1, 1}});
    Kombination(d, 3, {1, 1, 3, 30.5, 3.0, 0.0, -1.5, {0, 1, 2}, {1.0, 1.0, 1.5}, {1, 1, 1}});

    const double t = d.stoss.brett_dicke;
    const double z_M = d.platte1_dicke - 2.0 * t;
    ERGEBNIS_VM_BEIDSEITIG& vm = d.erg_vm_beidseitig;
    vm.e_Z = 35.0;
    vm.e_D = 35.0 + (90.0 - 35.0) * 2.0 / 3.0;
    vm.z_M = z_M;
    vm.e_x_eff = 2.0 * d.stoss.a1;
    // The screws' bearing in an aluminium sheet (hole 9): 1.66 · 0.4 · 220 · 8 · 8 =
    // 9349.12 N.
    if (alu) vm.kennwerte.blech = {MAT_ALUMINIUMBLECH, 1, 220.0, 8.0, 9.0, 8.0, 1.66, 0.4, 9349.12};
    vm.F_head_Rk = vm.kennwerte.F_head_Rk_p;
    vm.F_ax_Rk_res = vm.F_head_Rk;
    const VM_Geometrie geo{vm.e_x_eff, d.stoss.reihen, vm.e_D, vm.e_Z, false};
    auto n_brett = [&](const LAST_KOMBI& k) { return std::fabs(k.m_yy_d) / z_M * 1000.0 + 0.5 * k.n_yy_d; };
    Maximum_Setzen(vm, Zeilen_Fuellen(d, [&](const LAST_KOMBI& k, double kmod, int g, int s) {
                       return VM_Zeile(vm.zeile[g][s], k, kmod, n_brett(k), 0.5 * k.q_y_d, geo, vm);
                   }));

    ERGEBNIS_BRETT_BEIDSEITIG& b = d.erg_brett_beidseitig;
    // A screw's hole: d, in an aluminium sheet d + 1.
    const Querschnitt qs = Netto(d.stoss.a1, alu ? 9.0 : 8.0, t);
    b.z_M = z_M;
    b.e_Z = 35.0;
    Netto_Setzen(b, qs);
    Maximum_Setzen(b, Zeilen_Fuellen(d, [&](const LAST_KOMBI& k, double kmod, int g, int s) {
                       auto& z = b.zeile[g][s];
                       const double M = 0.5 * k.q_y_d * b.e_Z / 1000.0 + k.n_yy_d * t / 2.0 / 1000.0;
                       z.q_y_d_2 = 0.5 * k.q_y_d;
                       z.n_xy_d_2 = 0.5 * k.n_xy_d;
                       // A metal plate takes the whole shear, as the calculation has it.
                       return alu ? Aluminium_Brett_Zeile(z, kmod, 180.0, 220.0, n_brett(k), M, k.q_y_d, k.n_xy_d, qs)
                                  : Holz_Brett_Zeile(z, kmod, n_brett(k), M, z.q_y_d_2, z.n_xy_d_2, qs);
                   }));
    Eintrag(d, "Verbindungsmittel", vm.u_max);
    Eintrag(d, "Stoßbrett", b.u_max);
}

// Type 3: VOVO 90 at a1 = 400 mm, F_x,Rk = 12345.6 N: F_x,d = n_xy,d a1, F_x,Rd =
// F_x,Rk k_mod / 1.3, U = F_x,d / F_x,Rd (e.g. row 2: 23.7 · 400 = 9480 N against
// 12345.6 · 0.9 / 1.3 = 8546.95 N, U = 1.109).
void Typ_3(FRAM52_DATA& d) {
    Kombination(d, 0, {0, 0, 1, 0.0, 2.7, 0.0, 0.0, {0}, {1.35}, {1}});
    Kombination(d, 3, {1, 0, 2, 0.0, 23.7, 0.0, 0.0, {0, 4}, {1.35, 1.5}, {1, 1}});
    Kombination(d, 3, {1, 1, 3, 0.0, 23.0, 0.0, 0.0, {0, 4}, {1.0, 1.5}, {1, 1}});
    ERGEBNIS_SLOT& e = d.erg_slot;
    Maximum_Setzen(e, Zeilen_Fuellen(d, [&](const LAST_KOMBI& k, double kmod, int g, int s) {
                       ERGEBNIS_SLOT_ZEILE& z = e.zeile[g][s];
                       z.k_mod_1 = z.k_mod_2 = z.k_mod = kmod;
                       z.gamma_M = GAMMA_M_VM;
                       z.F_d = k.n_xy_d * d.stoss.a1;
                       z.R_d = e.F_x_Rk * kmod / GAMMA_M_VM;
                       z.u = std::fabs(z.F_d / z.R_d);
                       return z.u;
                   }));
    Eintrag(d, "Rothoblaas VOVO 90", e.u_max);
}

// Types 4 and 5: X-fix C at a1 = 600 mm with F_x,Rk = 18400 N and F_y,Rk = 9200 N;
// F_x,d = n_xy,d a1, F_y,d = n_yy,d a1, U_kom = U_x² + U_y².
void Typ_4(FRAM52_DATA& d) {
    Kombination(d, 0, {0, 0, 1, 4.05, 8.1, 0.0, 0.0, {0}, {1.35}, {1}});
    Kombination(d, 2, {1, 0, 2, 7.05, 14.1, 0.0, 0.0, {0, 2}, {1.35, 1.5}, {1, 1}});
    Kombination(d, 2, {1, 1, 3, 6.0, 12.0, 0.0, 0.0, {0, 2}, {1.0, 1.5}, {1, 1}});
    ERGEBNIS_XFIX& e = d.erg_xfix;
    Maximum_Setzen(e, Zeilen_Fuellen(d, [&](const LAST_KOMBI& k, double kmod, int g, int s) {
                       ERGEBNIS_XFIX_ZEILE& z = e.zeile[g][s];
                       z.k_mod_1 = z.k_mod_2 = z.k_mod = kmod;
                       z.gamma_M = GAMMA_M_VM;
                       z.F_x_Rd = e.F_x_Rk * kmod / GAMMA_M_VM;
                       z.F_y_Rd = e.F_y_Rk * kmod / GAMMA_M_VM;
                       z.F_x_d = k.n_xy_d * d.stoss.a1;
                       z.F_y_d = k.n_yy_d * d.stoss.a1;
                       z.u_x = std::fabs(z.F_x_d / z.F_x_Rd);
                       z.u_y = std::fabs(z.F_y_d / z.F_y_Rd);
                       z.u_kom = z.u_x * z.u_x + z.u_y * z.u_y;
                       z.u = std::max({z.u_kom, z.u_x, z.u_y});
                       return z.u;
                   }));
    Eintrag(d, d.stoss.stosstyp == 4 ? "X-FIX C 45" : "X-FIX C 90", e.u_max);
}

// Type 6: screw crosses at a1 = 100 mm: F = force per metre × a1; F_v,Rd = 2201.6 k_mod
// / 1.3, F_ax,Rd = min(F_ax,Rk,1, F_ax,Rk,2) k_mod / 1.3 = 3512.2 k_mod / 1.3; U_Fv =
// |F_xy / (2 F_v,Rd)|, U_Fax = |F_y + F_z| / √2 / F_ax,Rd, U_kom = U_Fv² + U_Fax². The
// moment variant adds m_yy,d with M_yR,k = 200 Nm: U_My = M_y,d / M_yR,d.
void Typ_6(FRAM52_DATA& d, bool moment) {
    d.stoss.a1 = 100.0;
    const double m = moment ? 0.3 : 0.0;
    Kombination(d, 0, {0, 0, 1, 1.35, 9.45, 3.375, 1.35 * m, {0}, {1.35}, {1}});
    Kombination(d, 3, {1, 0, 2, 1.35, 27.45, 3.375, 1.35 * m, {0, 4}, {1.35, 1.5}, {1, 1}});
    Kombination(d, 3, {1, 1, 3, 1.0, 25.0, 2.5, m, {0, 4}, {1.0, 1.5}, {1, 1}});
    ERGEBNIS_VGS& e = d.erg_vgs;
    const double a1 = d.stoss.a1;
    Maximum_Setzen(e, Zeilen_Fuellen(d, [&](const LAST_KOMBI& k, double kmod, int g, int s) {
                       ERGEBNIS_VGS_ZEILE& z = e.zeile[g][s];
                       z.F_n = k.n_yy_d * a1;
                       z.F_q = k.q_y_d * a1;
                       z.F_xy = k.n_xy_d * a1;
                       z.M_d = k.m_yy_d * a1;
                       z.k_mod_1 = z.k_mod_2 = z.k_mod = kmod;
                       z.gamma_M = GAMMA_M_VM;
                       z.F_v_Rd = e.kennwerte.F_v_Rk * kmod / GAMMA_M_VM;
                       z.F_ax_Rd = std::min(e.kennwerte.F_ax_Rk_1, e.kennwerte.F_ax_Rk_2) * kmod / GAMMA_M_VM;
                       z.M_Rd = 200.0 * kmod / GAMMA_M_VM;
                       z.u_v = std::fabs(z.F_xy / (2.0 * z.F_v_Rd));
                       z.u_ax = std::fabs(z.F_n + z.F_q) / std::sqrt(2.0) / z.F_ax_Rd;
                       z.u_M = std::fabs(z.M_d) > 0.00001 ? std::fabs(z.M_d) / z.M_Rd : 0.0;
                       z.u_kom = z.u_v * z.u_v + z.u_ax * z.u_ax;
                       z.u = std::max({z.u_ax, z.u_v, z.u_M, z.u_kom});
                       return z.u;
                   }));
    Eintrag(d, "Vollgewindeschrauben unter 45°", e.u_max);
}

} // namespace

void Kombination(FRAM52_DATA& d, int kled, const Kombi& k) {
    LAST_KOMBI_GRUPPE& gruppe = d.kombinationen.gruppe[k.gruppe];
    gruppe.aktiv = 1;
    gruppe.kled = kled;
    LAST_KOMBI& p = gruppe.kombi[k.slot];
    p.aktiv = 1;
    p.kled = kled;
    p.nummer = k.nummer;
    p.n_yy_d = k.n_yy;
    p.n_xy_d = k.n_xy;
    p.q_y_d = k.q_y;
    p.m_yy_d = k.m_yy;
    for (int i = 0; i < KOMBI_LASTFAELLE; ++i) p.lastfall[i] = -1;
    const std::vector<int> lf(k.lastfaelle);
    const std::vector<double> gamma(k.gamma), psi(k.psi);
    for (size_t i = 0; i < lf.size(); ++i) {
        p.lastfall[i] = lf[i];
        p.gamma[lf[i]] = gamma[i];
        p.psi[lf[i]] = psi[i];
    }
}

void Eintrag(FRAM52_DATA& d, const char* name_utf8, double u) {
    NACHWEIS_ERGEBNIS e;
    e.name = QString::fromUtf8(name_utf8);
    e.ausnutzung = u;
    d.ergebnisse.append(e);
    if (u > d.max_ausnutzung) d.max_ausnutzung = u;
}

std::unique_ptr<FRAM52_DATA> Ergebnis_Stoss(int stosstyp, Variante variante) {
    std::unique_ptr<FRAM52_DATA> d = r3test::Stoss(stosstyp);
    d->berechnet = true;
    Clear_Kombi_Tabelle(d->kombinationen);
    switch (stosstyp) {
    case 0: Typ_0(*d, variante == Variante::stahlblech); break;
    case 1: Typ_1(*d); break;
    case 2: Typ_2(*d, variante == Variante::aluminiumblech); break;
    case 3: Typ_3(*d); break;
    case 4:
    case 5: Typ_4(*d); break;
    case 6: Typ_6(*d, variante == Variante::moment); break;
    default: break;
    }
    return d;
}

std::string Liste(const std::function<void(FILE*)>& calls) {
    return Written_List([&](FILE* f) {
        Lqt_Reset_Headings(3, 2, LQT_HEADINGS_NO_HANGING_INDENT);
        calls(f);
    });
}

std::string Ergebnisse(FRAM52_DATA& d) {
    return Liste([&](FILE* f) {
        d.Print_Ergebnisse(f);
        Print_Zusammenfassung(f, d);
    });
}

void Expect_Golden(const std::string& actual, const std::string& name) {
    r3test::Expect_Golden(actual, "../fram52_results/" + name);
}

std::vector<std::string> Zeilen(const std::string& bytes) { return r3test::Textzeilen(bytes); }

bool Hat_Zeile(const std::string& bytes, const std::string& line) { return r3test::Hat_Zeile(bytes, line); }

int Zeile_Mit(const std::vector<std::string>& zeilen, const std::string& anfang) {
    for (size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].rfind(anfang, 0) == 0) return static_cast<int>(i);
    return -1;
}

std::unique_ptr<FRAM52_DATA> Berechnet(int typ, r3test::Position& position, bool wie_fixture,
                                       const std::function<void(FRAM52_DATA&)>& anpassen) {
    Init_NAD_EC5_Parameter(&position.ec5);
    auto d = r3test::Stoss(typ);
    if (anpassen) anpassen(*d);
    Lastkomponenten_Entfernen(*d);
    if (typ == 2 && !wie_fixture) {
        d->stoss.brett_dicke = 30.0;
        d->vm.assy.werte[BS_L] = 100.0;
    }
    // The VOVO 90 connector (89 mm deep) within the panel: at the fixture's 60 mm below the
    // face it would stick out of it and the joint be refused.
    if (typ == 3 && !wie_fixture) d->stoss.b_in = std::min(d->platte1_dicke, d->platte2_dicke) - 89.0 - 10.0;
    d->berechnet = false;
    d->calculate();
    return d;
}

} // namespace r4test
