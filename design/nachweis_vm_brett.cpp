// Fasteners of a recessed splice board (connection types 0 and 1: one board on the top
// or bottom face; 2: a board on each face): the characteristic values of one fastener
// between board and panel, and its verification for every design combination.
//
// A fastener takes the normal force across the joint and the shear along it, both on
// one fastener spacing, as a lateral force; the board hands the transverse force on over
// the lever e_D about the row edge e_Z, which pulls the fastener along its axis. A
// moment that the board cannot take in bending acts as a couple between the board and
// the compression zone in the panel (one board) or between the two boards.
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "app/fram52_data.h"
#include "catalogues/mat_lookup.h"
#include "catalogues/vm_typ.h"
#include "design/berechnung.h"
#include "design/blech_richtungen.h"
#include "design/durchstanzen.h"
#include "design/gewindelaenge_brett.h"
#include "design/kopfdurchzug.h"
#include "design/nachweis_gemeinsam.h"
#include "design/nachweis_vm.h"
#include "design/tragfaehigkeit_abscheren.h"
#include "design/vm_praedikate.h"
#include "design/zulaessigkeit.h"
#include "foundation/core_charset.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

constexpr double kHebelVmBrett = 2.0 / 3.0;       // lever factor of the couple and of e_D
constexpr double kMomentGrenzeBrett = 0.00001;  // kNm/m: a smaller moment needs no couple
constexpr double kAxialGrenze = 0.0001;    // N: a smaller axial force is none
constexpr double kLaengeUeberstand = 0.001;  // mm: a fastener longer by no more than this fits the joint
constexpr int kFvRkNichtErmittelbar = 157;  // "Fv,Rk nicht ermittelbar "

template <class BLOCK>
constexpr bool kBeidseitig = std::is_same_v<BLOCK, ERGEBNIS_VM_BEIDSEITIG>;

// Clears the values the capacity routine writes, so that a routine that stops at an
// error leaves zeros after the step it reached, never the values of an earlier
// fastener. The arrangement of two boards is an input, the maximum the loop's.
void Kennwerte_Leeren(ERGEBNIS_VM_KOPF& k) {
    k.kennwerte = VM_KENNWERTE{};
    k.F_head_Rk = 0.0;
    k.F_ax_Rk_b = 0.0;
    k.e_D = 0.0;
    k.e_Z = 0.0;
    k.l_g_b = 0.0;
    k.F_ax_Rk_res = 0.0;
}
void Kennwerte_Leeren(ERGEBNIS_VM_EINSEITIG& e) {
    Kennwerte_Leeren(static_cast<ERGEBNIS_VM_KOPF&>(e));
    e.e_M = 0.0;
}
void Kennwerte_Leeren(ERGEBNIS_VM_BEIDSEITIG& e) {
    Kennwerte_Leeren(static_cast<ERGEBNIS_VM_KOPF&>(e));
    e.z_M = 0.0;
    e.e_x_eff = 0.0;
}

// f_c,90,k (N/mm²) under a bolt's washer on a panel: the weaker outer layer of a
// cross-laminated panel, the member's own value otherwise.
double Platte_Fc90(const VM_GLIED& g) {
    if (g.mat == MAT_BSP) {
        if (g.lay == nullptr || g.lay->n_schichten < 1) return 0.0;
        const CLT_LAYER& oben = g.lay->schicht[0];
        const CLT_LAYER& unten = g.lay->schicht[g.lay->n_schichten - 1];
        return std::min(oben.f_c90, unten.f_c90) / 1000.0;
    }
    return Mat_Fc90k(g.mat, g.guete, g.nkl, 1) / 1000.0;
}

// Bearing of a bolt's washer on the far face of the panels under one metal plate: the
// weaker outer layer of the two panels.
double Scheibe_auf_Platte(const FRAM52_DATA& d) {
    const double f_c90 = std::min(Platte_Fc90(Platte_Glied(d, 1)), Platte_Fc90(Platte_Glied(d, 2)));
    return Unterlegscheibe_Pressung(MAT_BSP, f_c90, 0.0, d.vm.d, d.vm.d_scheibe);
}

// Head-side capacity h of one fastener in a timber or panel board of thickness t:
// washer bearing of bolts and of wood screws with a washer, bearing of the Simpson
// nails' heads, head pull-through for every other kind (its parameter into *f_head).
// One board limits a bolt's washer by the panels' outer layers as well.
double Kopfseite(const FRAM52_DATA& d, bool beidseitig, double t, double* f_head) {
    const VM_DATA& vm = d.vm;
    const VM_GLIED brett = Brett_Glied(d);
    double f_c90 = Mat_Fc90k(brett.mat, brett.guete, brett.nkl, 1) / 1000.0;
    if (vm.typ == VM_BOLZEN || (Is_VM_Holzschraube(vm.typ) && vm.unterlegscheibe)) {
        if (vm.typ == VM_BOLZEN && !beidseitig)
            f_c90 = std::min({f_c90, Platte_Fc90(Platte_Glied(d, 1)), Platte_Fc90(Platte_Glied(d, 2))});
        return Unterlegscheibe_Pressung(brett.mat, f_c90, t, vm.d, vm.d_scheibe);
    }
    if (vm.typ == VM_SIMPSON_CNA || vm.typ == VM_SIMPSON_CSA)
        return Unterlegscheibe_Pressung(brett.mat, f_c90, t, vm.d, vm.d_k);
    const double d_h = vm.unterlegscheibe ? vm.d_scheibe : vm.d_k;
    const int kopf = vm.typ == VM_SPAX_BENUTZER ? vm.spax.ints[BS_KOPF] : 0;
    return Kopfdurchzug_VM(vm.typ, brett.mat, brett.guete, t, kopf, vm.d, d_h, vm.d_1, vm.unterlegscheibe,
                           vm.fasersaettigung, vm.geharzt, vm.klammer_wert_5, f_head, nullptr);
}

// Force per metre (kN/m) of a moment m (kNm/m) taken as a couple over the lever arm
// (mm): |m| / hebel × 1000; 0 without a moment; +∞ when the lever arm is not positive.
double Kraftpaar(double m, double hebel) {
    if (m == 0.0) return 0.0;
    if (!(hebel > 0.0)) return kInf;
    return std::fabs(m) / hebel * 1000.0;
}

// Why a fastener has no lateral capacity: the first side, in either panel's run, that
// gave no embedment strength names its reason; without one a capacity that is not
// positive cannot be given ("Fv,Rk nicht ermittelbar "). 0 while it carries.
int Ohne_Tragfaehigkeit(const VM_KENNWERTE& lauf_1, const VM_KENNWERTE& lauf_2, double F_v_Rk) {
    for (const int c : {lauf_1.code_1, lauf_1.code_2, lauf_2.code_1, lauf_2.code_2})
        if (VM_Ist_Fehler(c)) return c;
    return F_v_Rk > 0.0 ? VM_MELDUNG_KEINE : kFvRkNichtErmittelbar;
}

// The connection record of one fastener between the board (side 1) and panel 1 (side
// 2) of a board on one face or on both; the fastener gets the thicknesses that act in
// the joint (t1, t2, kap_wert_1 and kap_wert_2).
// A board of thickness t in place of the joint's own.
VM_VERBINDUNG Brett_Verbindung(const FRAM52_DATA& d, VM_DATA& vm, bool beidseitig, double winkel, double t) {
    const VM_GLIED brett = Brett_Glied(d);
    const VM_GLIED p1 = Platte_Glied(d, 1);
    const VM_GLIED p2 = Platte_Glied(d, 2);

    // Geometry: the panel below the board (one board: the thinner panel's rest; two
    // boards: panel 1 between them) and the fastener length that can act in the joint.
    double t_rest, l_eff;
    if (beidseitig) {
        t_rest = p1.dicke - 2.0 * t;
        l_eff = std::min(vm.l, t + p1.dicke);
    } else {
        t_rest = std::min(p1.dicke - t, p2.dicke - t);
        l_eff = std::min(vm.l, t + t_rest);
    }
    vm.kap_wert_1 = t;
    vm.kap_wert_2 = t_rest;
    vm.t1 = t;
    // A nail, screw or staple carries in the panel over its own penetration only; a
    // staple's legs too (EN 1995-1-1 8.2.2, 8.4).
    vm.t2 = Is_VM_Nagel_oder_Schraube(vm.typ) ? std::min(l_eff - t, t_rest) : t_rest;

    // Connection record: the board on side 1, panel 1 on side 2.
    VM_VERBINDUNG v;
    Init_VM_Verbindung(&v);
    VM_Verbindung_Verbindungsmittel(&v, vm, p1.nkl);
    VM_Verbindung_Seite(&v, 1, brett);
    // Between two boards the panel is always cross-laminated.
    VM_Verbindung_Seite(&v, 2, beidseitig ? Platte_Glied_BSP(d, 1) : p1);
    v.l = l_eff;
    // The thread is the fastener's own, from its tip back: of a fastener longer than
    // the joint, only the part of it inside the joint.
    v.l_g = std::max(0.0, std::min(l_eff, vm.l_ef - (vm.l - l_eff)));
    v.epsilon = vm.winkel;  // screw-in angle of the fastener, 90° unless the input says otherwise
    v.alpha_1 = winkel;
    v.alpha_2 = winkel;
    v.von_1 = 0.0;
    v.bis_1 = t;
    v.von_2 = t;
    v.bis_2 = t + vm.t2;
    v.t_1 = t;
    v.t_2 = vm.t2;
    v.t_brett = t;
    v.t_rest = t_rest;
    return v;
}
VM_VERBINDUNG Brett_Verbindung(const FRAM52_DATA& d, VM_DATA& vm, bool beidseitig, double winkel) {
    return Brett_Verbindung(d, vm, beidseitig, winkel, d.stoss.brett_dicke);
}

// What a refusal of the admissibility check calls the record's values: side 1 is the
// board, side 2 the panel below it, as far as a nail, screw or staple reaches into it.
VM_SEITEN_NAMEN Brett_Namen(int vm_typ) {
    VM_SEITEN_NAMEN n;
    n.dicke_1 = "Dicke des Stoßbretts t"_ct;
    n.dicke_2 = Is_VM_Nagel_oder_Schraube(vm_typ) ? "Eindringtiefe in die Platte t2" : "Restdicke der Platte t2";
    n.eindringtiefe = "Eindringtiefe in die Platte l - t";
    return n;
}

// Characteristic values of one fastener between the board and the panels.
template <class BLOCK>
int Brett_VM_Tragfaehigkeit(FRAM52_DATA& d, BLOCK& e, double winkel) {
    constexpr bool beidseitig = kBeidseitig<BLOCK>;
    VM_DATA& vm = d.vm;
    VM_KENNWERTE& kw = e.kennwerte;
    Kennwerte_Leeren(e);
    const VM_GLIED brett = Brett_Glied(d);
    const VM_GLIED p1 = Platte_Glied(d, 1);
    const VM_GLIED p2 = Platte_Glied(d, 2);
    const double t = d.stoss.brett_dicke;
    VM_VERBINDUNG v = Brett_Verbindung(d, vm, beidseitig, winkel);
    const double t_rest = v.t_rest;
    const double l_eff = v.l;

    VM_Abstaende(vm, brett, t, &kw.abst_b);
    int code = d.check_VM_Laenge(&v);
    if (VM_Ist_Fehler(code)) return code;
    int pruefung = 0;
    Pruefe_VM_Verbindung(&v, &pruefung, Brett_Namen(vm.typ));
    code = VM_Meldung_Folgt(code, pruefung);
    if (VM_Ist_Fehler(code)) return code;
    VM_Abstaende(vm, p1, vm.t2, &kw.abst_1);
    VM_Abstaende(vm, p2, vm.t2, &kw.abst_2);

    if constexpr (beidseitig) {
        e.z_M = p1.dicke - 2.0 * t;
        e.e_x_eff = e.anordnung == 1 ? 2.0 * d.stoss.a1 : d.stoss.a1;
    } else {
        e.e_M = kHebelVmBrett * t_rest;
    }
    e.e_Z = d.stoss.rand;
    e.e_D = e.e_Z + (d.stoss.brett_breite / 2.0 - e.e_Z) * kHebelVmBrett;

    kw.R_tu_k = VM_Zugtragfaehigkeit(vm);
    // A metal plate holds the head; the fastener's own tension limits it. A bolt through
    // one plate still ends in a washer and nut on the panels' far face, which bears on
    // the panel's outer layer (EN 1995-1-1 8.5.2(2)).
    const bool blech = Is_Mat_Metallblech(brett.mat) != 0;
    if (!blech) e.F_head_Rk = std::min(kw.R_tu_k, Kopfseite(d, beidseitig, t, &kw.f_head_k));
    else if (vm.typ == VM_BOLZEN && !beidseitig) e.F_head_Rk = std::min(kw.R_tu_k, Scheibe_auf_Platte(d));
    else e.F_head_Rk = kw.R_tu_k;
    // A bolt's head or nut on the plate punches through a thin one.
    e.d_m = 0.0;
    e.B_p_Rk = 0.0;
    if (blech && vm.typ == VM_BOLZEN) {
        e.d_m = Bolzen_Mittelmass(vm.d);
        e.B_p_Rk = Durchstanzen_Rk(e.d_m, t, Blech_Fu(brett.mat, brett.guete, t));
    }

    // Withdrawal in the panels and the board, and buckling: a bolt takes none.
    if (vm.typ != VM_BOLZEN) {
        int c = 0;
        kw.F_ax_Rk_1 = VM_Auszug(vm, p1, l_eff, v.l_g, t, t + vm.t2, v.epsilon, &kw.f_ax_k_1, &kw.l_ef_1, &c);
        code = VM_Meldung_Folgt(code, c);
        kw.F_ax_Rk_2 = VM_Auszug(vm, p2, l_eff, v.l_g, t, t + vm.t2, v.epsilon, &kw.f_ax_k_2, &kw.l_ef_2, &c);
        code = VM_Meldung_Folgt(code, c);
        kw.F_ki_Rk = std::min(VM_Knicken(vm, p1, t + vm.t2, kw.l_ef_1, v.epsilon),
                              VM_Knicken(vm, p2, t + vm.t2, kw.l_ef_2, v.epsilon));
        e.l_g_b = VM_Gewindelaenge_Brett(&vm);
        e.F_ax_Rk_b = VM_Auszug(vm, brett, l_eff, e.l_g_b, 0.0, t, v.epsilon, &kw.f_ax_k_b, &kw.l_ef_b, &c);
        code = VM_Meldung_Folgt(code, c);
        kw.F_ax_Rk_1 = std::min(kw.F_ax_Rk_1, kw.R_tu_k);
        kw.F_ax_Rk_2 = std::min(kw.F_ax_Rk_2, kw.R_tu_k);
        kw.F_ki_Rk = std::min(kw.F_ki_Rk, kw.R_tu_k);
        e.F_ax_Rk_b = std::min(e.F_ax_Rk_b, kw.R_tu_k);
        // Said last, so that the engineer sees why the thread holds less than its length.
        if (Is_VM_Nagel_oder_Schraube(vm.typ) && vm.l > l_eff + kLaengeUeberstand)
            code = VM_Meldung_Folgt(code, VM_HINWEIS_LAENGER_ALS_STOSS);
    }
    // Through a metal plate the head side is as strong as the weaker panel's hold.
    if (Is_VM_Nagel_oder_Schraube(vm.typ) && blech)
        e.F_head_Rk = std::min({e.F_head_Rk, kw.F_ax_Rk_1, kw.F_ax_Rk_2});
    kw.F_head_Rk_p = e.F_head_Rk;

    // The rope effect: what the board side holds (head or thread), and for every kind
    // but the bolt no more than the point side holds in either panel.
    e.F_ax_Rk_res = std::max(e.F_head_Rk, e.F_ax_Rk_b);
    if (vm.typ != VM_BOLZEN) e.F_ax_Rk_res = std::min({e.F_ax_Rk_res, kw.F_ax_Rk_1, kw.F_ax_Rk_2});
    else if (blech) e.F_ax_Rk_res = std::min(e.F_ax_Rk_res, e.B_p_Rk);
    if (VM_Ist_Fehler(code)) return code;

    // Lateral capacity with each panel on side 2; the weaker run governs (on a tie the
    // panel-2 run), its characteristic values become the block's.
    v.F_ax = e.F_ax_Rk_res;
    VM_VERBINDUNG v2 = v;
    VM_Verbindung_Seite(&v2, 2, p2);
    const bool zweischnittig = beidseitig && vm.typ == VM_BOLZEN;
    auto abscheren = [zweischnittig](const VM_VERBINDUNG* vv, VM_KENNWERTE* k) {
        return zweischnittig ? Tragfaehigkeit_VM_zweischnittig(vv, k) : Tragfaehigkeit_VM_einschnittig(vv, k);
    };
    VM_KENNWERTE lauf_1 = kw;
    VM_KENNWERTE lauf_2 = kw;
    const double X = abscheren(&v, &lauf_1);
    const double W = abscheren(&v2, &lauf_2);
    lauf_1.f_h_k_other = lauf_2.f_h_2_k;
    lauf_2.f_h_k_other = lauf_1.f_h_2_k;
    lauf_1.f_ax_k_2_copy = lauf_1.f_ax_k_2;
    lauf_2.f_ax_k_2_copy = lauf_2.f_ax_k_2;
    if (W > X) {
        kw = lauf_1;
        kw.F_v_Rk = X;
    } else {
        kw = lauf_2;
        kw.F_v_Rk = W;
    }
    // A plate bears in each direction of the joint's forces with the spacings it has.
    Blech_Lochleibung_Richtungen(Blech_Lage(d), v.f_u_k, &kw.blech);
    return VM_Meldung_Folgt(code, Ohne_Tragfaehigkeit(lauf_1, lauf_2, kw.F_v_Rk));
}

// Utilisation of one fastener in one combination; fills the row.
template <class BLOCK>
double Brett_VM_Ausnutzung(const FRAM52_DATA& d, const LAST_KOMBI& k, const BLOCK& e, int kled, ERGEBNIS_VM_ZEILE* z) {
    constexpr bool beidseitig = kBeidseitig<BLOCK>;
    const VM_KENNWERTE& kw = e.kennwerte;

    // k_mod of the panels (the smaller) and of a timber or panel board.
    const double k_platten = std::min(Kmod_Platte(Plattenaufbau_oder_leer(d.platte1), d.platte1.nkl, kled),
                                      Kmod_Platte(Plattenaufbau_oder_leer(d.platte2), d.platte2.nkl, kled));
    z->k_mod_A = k_platten;
    z->k_mod_B = k_platten;
    const VM_GLIED brett = Brett_Glied(d);
    if (!Is_Mat_Metallblech(brett.mat)) {
        double k_brett = 0.0;  // no value: no capacity
        Kmod_Bemessung(brett.mat, brett.guete, brett.nkl, kled, &k_brett);
        z->k_mod_A = k_brett;
    }
    z->gamma_M = Gamma_M_Verbindung(k.aussergewoehnlich);
    z->gamma_M2 = Gamma_M2_Stahl(k.aussergewoehnlich);
    z->gamma_M_alu = Gamma_M1_Aluminium(k.aussergewoehnlich);
    const double kA = z->k_mod_A, kB = z->k_mod_B;
    z->k_mod = std::sqrt(kA * kB);

    z->R_tu_d = Stahl_Bemessungswert(kw.R_tu_k, z->gamma_M2);
    z->F_head_Rd = Bemessungswert(e.F_head_Rk, kA, kB, z->gamma_M);
    z->F_v_Rd_holz = Bemessungswert(kw.F_v_Rk, kA, kB, z->gamma_M);
    z->F_v_Rd = z->F_v_Rd_holz;
    const bool blech = Is_Mat_Metallblech(brett.mat) != 0;
    z->gamma_M2_b = blech ? Gamma_M2_Lochleibung(brett.mat, k.aussergewoehnlich) : 0.0;
    z->F_b_Rd = 0.0;
    z->F_ax_Rd_1 = Bemessungswert(kw.F_ax_Rk_1, kA, kB, z->gamma_M);
    z->F_ax_Rd_2 = Bemessungswert(kw.F_ax_Rk_2, kA, kB, z->gamma_M);
    z->F_ki_Rd = Bemessungswert(kw.F_ki_Rk, kA, kB, z->gamma_M);
    // The thread in the board depends on the board alone.
    z->F_ax_Rd_b = Bemessungswert(e.F_ax_Rk_b, kA, kA, z->gamma_M);
    z->B_p_Rd = 0.0;
    if (d.vm.typ == VM_BOLZEN) {
        z->F_ax_Rd = std::min(z->R_tu_d, z->F_head_Rd);
        // Through a plate no more than the plate holds under the head or nut, with the
        // plate's γM2 and no k_mod.
        if (blech) {
            z->B_p_Rd = e.B_p_Rk / z->gamma_M2_b;
            z->F_ax_Rd = std::min(z->F_ax_Rd, z->B_p_Rd);
        }
    } else {
        z->F_ax_Rd = std::min({z->R_tu_d, std::max(z->F_ax_Rd_b, z->F_head_Rd), z->F_ax_Rd_1, z->F_ax_Rd_2});
    }

    // Forces on one fastener spacing (kN/m × mm = N).
    z->n_xy_d = k.n_xy_d;
    double e_x;
    if constexpr (beidseitig) {
        // Each board takes half the normal and transverse force and the whole moment as
        // a couple between the boards, which adds to one board's normal force and takes
        // from the other's: the board whose force it adds to governs the fasteners.
        e_x = e.e_x_eff;
        const double paar = Kraftpaar(k.m_yy_d, e.z_M);
        z->n_yym_d = 0.5 * k.n_yy_d + (k.n_yy_d < 0.0 ? -paar : paar);
        z->F_q = e_x * (0.5 * k.q_y_d) / 1000.0 * 1000.0;
    } else {
        // The moment that opens the joint on the board's face acts as a couple.
        e_x = d.stoss.a1;
        const bool kraftpaar = (d.stoss.stosstyp == STOSSTYP_BRETT_OBEN && k.m_yy_d < -kMomentGrenzeBrett) ||
                               (d.stoss.stosstyp == STOSSTYP_BRETT_UNTEN && k.m_yy_d > kMomentGrenzeBrett);
        z->n_yym_d = k.n_yy_d + (kraftpaar ? Kraftpaar(k.m_yy_d, e.e_M) : 0.0);
        z->F_q = k.q_y_d * e_x / 1000.0 * 1000.0;
    }
    z->F_n = z->n_yym_d * e_x / 1000.0 * 1000.0;
    z->F_xy = k.n_xy_d * e_x / 1000.0 * 1000.0;

    // Through a metal plate the fastener carries no more than the plate's hole bears in
    // the direction of this combination's force: the timber's design value with k_mod
    // and γM, the plate's with γM2 alone.
    if (blech) {
        z->F_b_Rd = Blech_Lochleibung_Kraft(kw.blech, z->F_n, z->F_xy) / z->gamma_M2_b;
        z->F_v_Rd = std::min(z->F_v_Rd_holz, z->F_b_Rd);
    }

    // Without a row of fasteners nothing carries the forces. The lateral force spreads
    // over the rows, the tie does not: the row nearest the joint holds the board's whole
    // tie of one spacing.
    const double n = d.stoss.reihen;
    if (n < 1.0) {
        z->Z_d = 0.0;
        z->F_v_d = kInf;
    } else {
        z->Z_d = z->F_q == 0.0 ? 0.0 : z->F_q * e.e_D / (e.e_D - e.e_Z);
        z->F_v_d = std::sqrt(z->F_n * z->F_n + z->F_xy * z->F_xy) / n;
    }

    // A board on one face or on both: one side of the joint pulls its fasteners out
    // whatever the sign of the transverse force, so the tie counts by its magnitude.
    z->u_Fax = std::fabs(z->Z_d) > kAxialGrenze ? Ausnutzung_Kraft(z->Z_d, z->F_ax_Rd) : 0.0;
    z->u_Fv = Ausnutzung_Kraft(z->F_v_d, z->F_v_Rd);
    z->u_kom = z->u_Fax * z->u_Fax + z->u_Fv * z->u_Fv;
    z->u = std::max({z->u_kom, z->u_Fax, z->u_Fv});
    return z->u;
}

} // namespace

namespace {

// What a timber or panel board of thickness t holds of one fastener along its axis: its
// head or washer, or its thread in the board, the larger as the rope effect takes it.
double Brettseite_Axial(const FRAM52_DATA& d, double t) {
    const bool beidseitig = d.stoss.stosstyp == STOSSTYP_BRETT_BEIDSEITIG;
    VM_DATA vm = d.vm;
    const VM_VERBINDUNG v = Brett_Verbindung(d, vm, beidseitig, BRETT_VM_WINKEL, t);
    double f = 0.0;
    const double kopf = Kopfseite(d, beidseitig, t, &f);
    if (vm.typ == VM_BOLZEN) return kopf;
    VM_GLIED brett = Brett_Glied(d);
    brett.dicke = t;
    double l_ef = 0.0;
    int code = 0;
    const double gewinde = VM_Auszug(vm, brett, v.l, VM_Gewindelaenge_Brett(&vm), 0.0, t, v.epsilon, &f, &l_ef, &code);
    return std::max(kopf, gewinde);
}

// The least board thickness from `ab` up to `bis` (in hundredths, as the window holds it)
// at which the board holds the fastener along its axis. The rules hold nothing below a
// thickness (a head in a wood-based panel thinner than 12 mm and than 1.2 times its
// diameter, a thread that does not reach into the board) and hold above it: the thickness
// is found in whole millimetres, then in hundredths within the last one. `ab` itself
// where no thickness up to `bis` holds the fastener: no thickness the board may have
// helps then, and the calculation names why.
double Kleinste_Haltende_Dicke(const FRAM52_DATA& d, double ab, double bis) {
    if (!(ab < bis) || Brettseite_Axial(d, ab) > 0.0) return ab;
    double mm = std::floor(ab) + 1.0;
    while (mm < bis && !(Brettseite_Axial(d, mm) > 0.0)) mm += 1.0;
    mm = std::min(mm, bis);
    if (!(Brettseite_Axial(d, mm) > 0.0)) return ab;
    const double unten = std::max(ab, mm - 1.0);
    for (int h = static_cast<int>(std::floor(unten * 100.0)) + 1;; ++h) {
        const double t = h / 100.0;
        if (t >= mm || Brettseite_Axial(d, t) > 0.0) return std::min(t, mm);
    }
}

} // namespace

double Stossbrett_Mindestdicke_VM(const FRAM52_DATA& d, double bis) {
    const int typ = d.stoss.stosstyp;
    if (!Ist_Brettstoss(typ)) return 0.0;
    // The fastener as the capacity routine takes it, on a copy: the thicknesses it gets
    // belong to the calculation.
    VM_DATA vm = d.vm;
    const VM_VERBINDUNG v = Brett_Verbindung(d, vm, typ == STOSSTYP_BRETT_BEIDSEITIG, BRETT_VM_WINKEL);
    const double regeln = VM_Mindestdicke_Seite_1(&v);
    // A board type takes the transverse force q_y through the fasteners' axial hold, which
    // a timber or panel board bounds on its side: a thickness at which it holds nothing
    // would leave every transverse force with an infinite utilisation. A metal plate holds
    // the head whatever its thickness.
    if (Is_Mat_Metallblech(d.stoss.brett_mat_typ)) return regeln;
    return Kleinste_Haltende_Dicke(d, regeln, bis);
}

int FRAM52_DATA::Tragfaehigkeit_vmDecklageEinseitig(double winkel) {
    return Brett_VM_Tragfaehigkeit(*this, erg_vm_einseitig, winkel);
}

int FRAM52_DATA::Tragfaehigkeit_vmDecklageBeidseitig(double winkel) {
    return Brett_VM_Tragfaehigkeit(*this, erg_vm_beidseitig, winkel);
}

double FRAM52_DATA::Ausnutzung_vmDecklageEinseitig(const LAST_KOMBI* kombi, ERGEBNIS_VM_EINSEITIG* block, int kled,
                                                   ERGEBNIS_VM_ZEILE* zeile) {
    return Brett_VM_Ausnutzung(*this, *kombi, *block, kled, zeile);
}

double FRAM52_DATA::Ausnutzung_vmDecklageBeidseitig(const LAST_KOMBI* kombi, ERGEBNIS_VM_BEIDSEITIG* block, int kled,
                                                    ERGEBNIS_VM_ZEILE* zeile) {
    return Brett_VM_Ausnutzung(*this, *kombi, *block, kled, zeile);
}

int FRAM52_DATA::Nachweis_vmDecklageEinseitig() {
    ++anzahl_nachweise;
    const int code = Tragfaehigkeit_vmDecklageEinseitig(BRETT_VM_WINKEL);
    ERGEBNIS_VM_EINSEITIG& e = erg_vm_einseitig;
    e.u_max = Kombinationen_Durchlaufen(kombinationen, &e.max_group, &e.max_slot,
                                        [&](const LAST_KOMBI& k, int kled, int g, int s) {
                                            return Ausnutzung_vmDecklageEinseitig(&k, &e, kled, &e.zeile[g][s]);
                                        });
    return code;
}

int FRAM52_DATA::Nachweis_vmDecklageBeidseitig() {
    ++anzahl_nachweise;
    const int code = Tragfaehigkeit_vmDecklageBeidseitig(BRETT_VM_WINKEL);
    ERGEBNIS_VM_BEIDSEITIG& e = erg_vm_beidseitig;
    e.u_max = Kombinationen_Durchlaufen(kombinationen, &e.max_group, &e.max_slot,
                                        [&](const LAST_KOMBI& k, int kled, int g, int s) {
                                            return Ausnutzung_vmDecklageBeidseitig(&k, &e, kled, &e.zeile[g][s]);
                                        });
    return code;
}
