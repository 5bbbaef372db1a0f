#pragma once
// A splice-board joint in a data object, filled as the main window would, and the
// national-annex parts the board verification reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>

#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"
#include "design/berechnung.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec9.h"
#include "nad/nad_parameter_set.h"

// Neue_Fuge, Lastfall, Aufbau, Ec5Teil, Eintraege.
#include "../design_verbinder/verbinder_fuge.h"

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// Plywood grade 3: plate parallel f_m 40, f_t 29, f_c 21, f_v 2.2, f_c,90 9.0; plate
// perpendicular 30, 31, 22, 2.2, 9.0; in-plane parallel f_t 29, f_c 21, f_v 9.5; in-plane
// perpendicular 31, 22, 9.5 (N/mm²). k_mod as solid timber.
constexpr int SPERRHOLZ_3 = 3;
// Steel S235: f_y 235 N/mm² in the Eurocode set, 240 in the older set.
constexpr int S235 = 5;
// Aluminium 3004 H14: f_o 180 N/mm², sheets up to 6 mm.
constexpr int AL_3004_H14 = 0;
// Aluminium 5083 H24/H34: f_o 250 N/mm², sheets up to 25 mm.
constexpr int AL_5083_H24 = 35;

// The board joint of most tests (imposed loads of class 2 = medium-term):
//   panel 1: 40/20/40/20/40 mm C24 (T1 = 160 mm), service class 1;
//   panel 2: 40/40/40 mm C24 (T2 = 120 mm), service class 1 like panel 1 (a board over
//   panels of different classes lies in the higher one: brett_eigenes_kmod_test.cpp);
//   board: plywood grade 3, face grain across the joint (stressed along it: the
//   parallel values), t = 27 mm, b = 310 mm, 2 rows;
//   screws (SPAX, d = 6 mm) at e_x = 100 mm, edge distance e_Z = 42 mm.
// The spacings keep their least values (holz_abstaende.h): the panels, taken as solid
// softwood, ask a loaded edge a4,t = (3 + 4 sin 90°) d = 7 · 6 = 42 mm of the rows; the
// board, its face grain across the joint, a3,t = (7 + 5 cos 0°) d = 12 · 6 = 72 mm of
// the outer row: b ≥ 2 (42 + 40 + 72) + 1 = 309 mm, the outer row 155 − 42 − 40 = 73 mm
// from the board's edge.
// Net section per metre: b_net = 1000 − 6 · 1000 / 100 = 940 mm, A = 27 · 940 = 25380
// mm², W = 27² · 940 / 6 = 114210 mm³, I = 27³ · 940 / 12 = 1541835 mm⁴.
// Across the board: (310 − 2 · 2 · 6) / 2 = 143 mm, A 3861, W 17374.5, I 234555.75.
// Lever arms: e_M = 2/3 · min(160 − 27, 120 − 27) = 62 mm; z_M = 160 − 2 · 27 = 106 mm.
inline std::unique_ptr<FRAM52_DATA> Brettfuge(int stosstyp) {
    auto d = Verbinderfuge(stosstyp);
    d->platte2.nkl = 1;
    d->stoss.brett_mat_typ = MAT_SPERRHOLZ;
    d->stoss.brett_mat_guete = SPERRHOLZ_3;
    d->stoss.brett_quer = 1;
    d->stoss.brett_dicke = 27.0;
    d->stoss.brett_breite = 310.0;
    d->stoss.reihen = 2;
    d->stoss.a1 = 100.0;
    // 40 mm between the rows: a metal plate's holes of up to 16 mm have their 2.4 d0.
    d->stoss.a2 = 40.0;
    d->stoss.rand = 42.0;
    d->vm.typ = VM_SPAX_SENKKOPF_VG;
    d->vm.d = 6.0;
    return d;
}

// A steel or aluminium plate instead of the plywood board.
inline void Metallblech(FRAM52_DATA& d, int mat_typ, int guete, double t) {
    d.stoss.brett_mat_typ = mat_typ;
    d.stoss.brett_mat_guete = guete;
    d.stoss.brett_dicke = t;
}

// The EC5, EC3 and EC9 parts of a national annex with their defaults, each current for
// the life of the object or absent; the old pointers come back at the end.
class Anhang {
public:
    Anhang(bool ec5, bool ec3, bool ec9) : ec5_(ec5), alt3_(Act_NAD_EC3), alt9_(Act_NAD_EC9) {
        Init_NAD_EC3_Parameter(&ec3_);
        Init_NAD_EC9_Parameter(&ec9_);
        Act_NAD_EC3 = ec3 ? &ec3_ : nullptr;
        Act_NAD_EC9 = ec9 ? &ec9_ : nullptr;
    }
    ~Anhang() {
        Act_NAD_EC3 = alt3_;
        Act_NAD_EC9 = alt9_;
    }
    Anhang(const Anhang&) = delete;
    Anhang& operator=(const Anhang&) = delete;
    NAD_EC5_PARAMS& ec5() { return ec5_.ec5(); }
    NAD_EC3_PARAMS& ec3() { return ec3_; }
    NAD_EC9_PARAMS& ec9() { return ec9_; }

private:
    Ec5Teil ec5_;
    NAD_EC3_PARAMS ec3_{};
    NAD_EC9_PARAMS ec9_{};
    NAD_EC3_PARAMS* alt3_;
    NAD_EC9_PARAMS* alt9_;
};

// Expects the design forces of the combination at (g, s): n_yy,d, n_xy,d, q_y,d, m_yy,d.
inline void Erwarte_Kombination(const FRAM52_DATA& d, int g, int s, double n, double nxy, double q, double m) {
    const LAST_KOMBI& k = d.kombinationen.gruppe[g].kombi[s];
    ASSERT_EQ(k.aktiv, 1) << g << "/" << s;
    EXPECT_NEAR(k.n_yy_d, n, 1e-12) << g << "/" << s;
    EXPECT_NEAR(k.n_xy_d, nxy, 1e-12) << g << "/" << s;
    EXPECT_NEAR(k.q_y_d, q, 1e-12) << g << "/" << s;
    EXPECT_NEAR(k.m_yy_d, m, 1e-12) << g << "/" << s;
}

// Expected values of a timber or wood-based board's row: board forces, k_mod (board and
// panels alike in these joints), γM, design strengths, stresses and ratios.
struct HolzZeile {
    int g, s;
    double N, M, k_mod, gamma_M, f_t_d, f_c_d, f_m_d, sigma_N, sigma_m, tau_q, tau_xy, u_sigma, u_tau_q, u_tau_xy, u;
};

// Expected values of a metal plate's row.
struct MetallZeile {
    int g, s;
    double N, M, v_res, f_y_d, sigma_pl, tau_pl, sigma_v_pl, u_sigma, u_tau, u_v, u;
};

inline void Erwarte_Wert(double ist, double soll, const char* was) {
    if (std::isinf(soll)) EXPECT_EQ(ist, soll) << was;
    else EXPECT_NEAR(ist, soll, 1e-9 * std::max(1.0, std::fabs(soll))) << was;
}

// Checks the rows of a timber board in either block.
template <class ZEILE>
void Erwarte_Holz(const ZEILE (&zeilen)[KOMBI_GRUPPEN][KOMBI_SLOTS], std::initializer_list<HolzZeile> soll) {
    for (const HolzZeile& h : soll) {
        SCOPED_TRACE(::testing::Message() << "row " << h.g << "/" << h.s);
        const ZEILE& z = zeilen[h.g][h.s];
        Erwarte_Wert(z.n_yym_d, h.N, "n_yym_d");
        Erwarte_Wert(z.M_d, h.M, "M_d");
        Erwarte_Wert(z.k_mod_A, h.k_mod, "k_mod_A");
        Erwarte_Wert(z.k_mod_B, h.k_mod, "k_mod_B");
        Erwarte_Wert(z.k_mod, h.k_mod, "k_mod");
        EXPECT_EQ(z.gamma_M, h.gamma_M);
        Erwarte_Wert(z.f_t_d, h.f_t_d, "f_t_d");
        Erwarte_Wert(z.f_c_d, h.f_c_d, "f_c_d");
        Erwarte_Wert(z.f_m_d, h.f_m_d, "f_m_d");
        // The stress of the other sign is 0, never a value of an earlier calculation.
        Erwarte_Wert(z.sigma_t, h.N > 0.0 ? h.sigma_N : 0.0, "sigma_t");
        Erwarte_Wert(z.sigma_c, h.N > 0.0 ? 0.0 : h.sigma_N, "sigma_c");
        Erwarte_Wert(z.sigma_m, h.sigma_m, "sigma_m");
        Erwarte_Wert(z.tau_q, h.tau_q, "tau_q");
        Erwarte_Wert(z.tau_xy, h.tau_xy, "tau_xy");
        Erwarte_Wert(z.u_sigma, h.u_sigma, "u_sigma");
        Erwarte_Wert(z.u_tau_q, h.u_tau_q, "u_tau_q");
        Erwarte_Wert(z.u_tau_xy, h.u_tau_xy, "u_tau_xy");
        Erwarte_Wert(z.u_tau, std::max(h.u_tau_q, h.u_tau_xy), "u_tau");
        Erwarte_Wert(z.u, h.u, "u");
        // No metal values in a timber row.
        EXPECT_EQ(z.sigma_pl, 0.0);
        EXPECT_EQ(z.f_y_d, 0.0);
        EXPECT_EQ(z.u_v, 0.0);
    }
}

// Checks the rows of a metal plate in either block; gamma_M0 is the factor of f_y_d.
template <class ZEILE>
void Erwarte_Metall(const ZEILE (&zeilen)[KOMBI_GRUPPEN][KOMBI_SLOTS], std::initializer_list<MetallZeile> soll) {
    for (const MetallZeile& m : soll) {
        SCOPED_TRACE(::testing::Message() << "row " << m.g << "/" << m.s);
        const ZEILE& z = zeilen[m.g][m.s];
        Erwarte_Wert(z.n_yym_d, m.N, "n_yym_d");
        Erwarte_Wert(z.M_d, m.M, "M_d");
        Erwarte_Wert(z.v_res, m.v_res, "v_res");
        Erwarte_Wert(z.f_y_d, m.f_y_d, "f_y_d");
        Erwarte_Wert(z.tau_y_d, m.f_y_d / std::sqrt(3.0), "tau_y_d");
        Erwarte_Wert(z.sigma_pl, m.sigma_pl, "sigma_pl");
        Erwarte_Wert(z.tau_pl, m.tau_pl, "tau_pl");
        Erwarte_Wert(z.sigma_v_pl, m.sigma_v_pl, "sigma_v_pl");
        Erwarte_Wert(z.u_sigma, m.u_sigma, "u_sigma");
        Erwarte_Wert(z.u_tau, m.u_tau, "u_tau");
        Erwarte_Wert(z.u_v, m.u_v, "u_v");
        Erwarte_Wert(z.u, m.u, "u");
        // A metal plate takes the panels' k_mod and has no timber values.
        EXPECT_EQ(z.k_mod_A, z.k_mod_B);
        EXPECT_EQ(z.k_mod, 0.0);
        EXPECT_EQ(z.f_m_d, 0.0);
        EXPECT_EQ(z.sigma_m, 0.0);
        EXPECT_EQ(z.tau_q, 0.0);
    }
}

}  // namespace
