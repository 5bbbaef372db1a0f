#include "nachrechnung.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "catalogues/mat_typ.h"
#include "catalogues/panel_values.h"
#include "catalogues/stguete.h"
#include "catalogues/alguete.h"
#include "catalogues/vm_typ.h"
#include "en1995.h"
#include "holz_minima.h"

namespace {

constexpr double kWurzel2 = 1.4142135623730951;

// EN 338:2016 Table 1, the softwood grades of the boards: f_t,90,k, f_c,90,k, f_v,k.
struct NADELHOLZ {
    double f_t_90, f_c_90, f_v;
};
NADELHOLZ En338(int guete) { return guete == 7 ? NADELHOLZ{0.4, 2.7, 4.0} : NADELHOLZ{0.4, 2.5, 4.0}; }

// EN 10025-2 yield strengths (t ≤ 40 mm) of the plates the window offers.
double Stahl_fy(int guete) { return guete == 7 ? 355.0 : 235.0; }

// Their tensile strengths, EN 1993-1-1 Table 3.1: S235 360 N/mm² up to 80 mm, S355 510
// up to 40 mm and 470 above.
double Stahl_fu(int guete, double t) { return guete == 7 ? (t <= 40.0 ? 510.0 : 470.0) : 360.0; }

// Share of f_t,90 the program lets a softwood board carry in tension and bending across
// its grain.
constexpr double kNadelholzAnteil = 0.6;

// k_mod of a panel of softwood layers, or of the board.
double Kmod_Holz(int nkl, int kled) { return EN_Kmod(KMOD_ZEILE::Holz, nkl, kled); }

double Kmod_Brett(const FRAM52_DATA& d, int kled) {
    const int mat = d.stoss.brett_mat_typ;
    // The catalogue's OSB grades in their order: OSB/2, OSB/3, OSB/4.
    if (mat == MAT_OSB)
        return EN_Kmod(d.stoss.brett_mat_guete == 0 ? KMOD_ZEILE::Osb2 : KMOD_ZEILE::Osb34, d.platte1.nkl, kled);
    return Kmod_Holz(d.platte1.nkl, kled);
}

double Gamma_Verbindung(const EN_KOMBI& k) { return k.aussergewoehnlich ? kGammaMAussergewoehnlich : kGammaMVerbindung; }

bool Ist_Metall(int mat) { return mat == MAT_STAHLBLECH || mat == MAT_ALUMINIUMBLECH; }

// Board strengths, N/mm². The board's stresses from n_yy and m_yy act across the joint:
// a board whose face grain runs along the joint (flag 0) is stressed perpendicular to it.
struct BRETT_F {
    double f_m, f_t, f_c, f_v, f_v_xy;
};
BRETT_F Brett_Festigkeiten(const FRAM52_DATA& d, bool ohne_sicher) {
    const int mat = d.stoss.brett_mat_typ;
    const int g = d.stoss.brett_mat_guete;
    BRETT_F f{};
    if (mat == MAT_NADELHOLZ) {
        // Grain along the joint: tension and bending across the grain with f_t,90,k,
        // the transverse force as rolling shear 2 f_t,90,k, the in-plane shear along the
        // grain with f_v,k.
        const NADELHOLZ h = En338(g);
        const double anteil = ohne_sicher ? 1.0 : kNadelholzAnteil;
        f.f_t = anteil * h.f_t_90;
        f.f_m = f.f_t;
        f.f_c = h.f_c_90;
        f.f_v = 2.0 * h.f_t_90;
        f.f_v_xy = h.f_v;
        return f;
    }
    const bool quer = d.stoss.brett_quer != 0;  // face grain across the joint: stresses along it
    const int platte = quer ? MAT_PLATTE_PARALLEL : MAT_PLATTE_SENKRECHT;
    double fm = 0, ft = 0, fc = 0, fv = 0, fc90 = 0;
    Mat_Platten_Festigkeiten(mat, g, d.platte1.nkl, platte, d.stoss.brett_dicke, &fm, &ft, &fc, &fv, &fc90);
    f.f_m = fm / 1000.0;
    f.f_v = fv / 1000.0;
    // In-plane: plywood by the face grain's direction; OSB with its lower (perpendicular)
    // in-plane values either way, which the program keeps for both directions.
    int scheibe = quer ? MAT_SCHEIBE_PARALLEL : MAT_SCHEIBE_SENKRECHT;
    if (mat == MAT_OSB) scheibe = MAT_SCHEIBE_SENKRECHT;
    Mat_Platten_Festigkeiten(mat, g, d.platte1.nkl, scheibe, d.stoss.brett_dicke, nullptr, &ft, &fc, &fv, nullptr);
    f.f_t = ft / 1000.0;
    f.f_c = fc / 1000.0;
    f.f_v_xy = fv / 1000.0;
    return f;
}

double Gamma_Brett(const FRAM52_DATA& d, const EN_KOMBI& k) {
    if (k.aussergewoehnlich) return kGammaMAussergewoehnlich;
    return d.stoss.brett_mat_typ == MAT_NADELHOLZ ? kGammaMVollholz : kGammaMPlatten;
}

// The fastener's hole, the largest it may get: a bolt that is not a fitted bolt d + 1 in
// timber, d + max(2, 0.1 d) in a metal plate (EN 1995-1-1 10.4.3); a fitted bolt or a
// dowel d; in a metal plate a nail, screw or staple d + 1 (plates punched for nails),
// in timber d.
double Loch(const FRAM52_DATA& d) {
    const bool metall = Ist_Metall(d.stoss.brett_mat_typ);
    if (d.vm.typ == VM_BOLZEN) return d.vm.passbolzen != 0 ? d.vm.d : d.vm.d + (metall ? std::max(2.0, 0.1 * d.vm.d) : 1.0);
    if (d.vm.typ == VM_STABDUEBEL || !metall) return d.vm.d;
    return d.vm.d + 1.0;
}

} // namespace

std::string Blech_Abstand_Unter_EN(const FRAM52_DATA& d) {
    const STOSS_DATA& st = d.stoss;
    if (st.stosstyp > 2 || !Ist_Metall(st.brett_mat_typ)) return "";
    const double d0 = Loch(d);
    // Two plates with alternating fasteners: each plate holds every second one.
    const double p1 = st.stosstyp == 2 && d.erg_vm_beidseitig.anordnung == 1 ? 2.0 * st.a1 : st.a1;
    // A force across the joint bears across the fasteners along it: their spacing is
    // then p2 of Table 3.3.
    if (Quer_Belastet(d)) {
        if (p1 < 2.4 * d0 - 1e-9) return "p2 along the joint " + std::to_string(p1) + " < 2.4 d0";
    } else if (p1 < 2.2 * d0 - 1e-9) {
        return "p1 " + std::to_string(p1) + " < 2.2 d0";
    }
    if (st.reihen > 1 && st.a2 < 2.4 * d0 - 1e-9) return "p2 " + std::to_string(st.a2) + " < 2.4 d0";
    if (2.0 * st.rand < 2.4 * d0 - 1e-9) return "p2 across the joint " + std::to_string(2.0 * st.rand) + " < 2.4 d0";
    const double e2 = st.brett_breite / 2.0 - st.rand - (st.reihen - 1) * st.a2;
    if (e2 < 1.2 * d0 - 1e-9) return "e2 " + std::to_string(e2) + " < 1.2 d0";
    return "";
}

namespace {

// Net section of the board per metre of joint: holes at the spacing e_x.
struct NETTO {
    double A, W;
};
NETTO Netto(const FRAM52_DATA& d) {
    const double b = 1000.0 - Loch(d) * 1000.0 / d.stoss.a1;
    const double t = d.stoss.brett_dicke;
    return NETTO{t * b, t * t * b / 6.0};
}

// Ratio of a force or stress to its resistance; a resistance that is not positive
// carries nothing.
double Quote(double F, double R) {
    if (!(R > 0.0)) return F == 0.0 ? 0.0 : INFINITY;
    return F / R;
}

// The forces of one board for one combination: normal force and moment per metre.
struct BRETT_KRAEFTE {
    double N, M;
};

// One board (types 0, 1): a moment that opens the joint on the board's face acts as a
// couple over e_M = 2/3 of the rest of the thinner panel; the other bends the board.
// The transverse force bends it over the row's edge distance.
BRETT_KRAEFTE Ein_Brett(const FRAM52_DATA& d, const EN_KOMBI& k) {
    const double t = d.stoss.brett_dicke;
    const double t_rest = std::min(d.platte1.aufbau.dicke - t, d.platte2.aufbau.dicke - t);
    const double e_M = 2.0 / 3.0 * t_rest;
    const int typ = d.stoss.stosstyp;
    BRETT_KRAEFTE f{k.n, 0.0};
    const bool paar = (typ == 0 && k.m < -0.00001) || (typ == 1 && k.m > 0.00001);
    if (paar) {
        f.N = k.n + std::fabs(k.m) / e_M * 1000.0;
        f.M = t * f.N * 0.5 / 1000.0;
    } else if (std::fabs(k.m) > 0.00001) {
        f.M = k.m;
    }
    if (std::fabs(k.q) > 1e-7) f.M = std::fabs(f.M) + std::fabs(k.q * d.stoss.rand / 1000.0);
    return f;
}

// Boards on both faces: the moment as a couple between the boards (lever T1 − 2t), each
// with half the normal force; the board whose couple force adds to it governs.
std::vector<BRETT_KRAEFTE> Zwei_Bretter(const FRAM52_DATA& d, const EN_KOMBI& k) {
    const double t = d.stoss.brett_dicke;
    const double z_M = d.platte1.aufbau.dicke - 2.0 * t;
    const double paar = k.m == 0.0 ? 0.0 : (z_M > 0.0 ? std::fabs(k.m) / z_M * 1000.0 : INFINITY);
    std::vector<BRETT_KRAEFTE> b;
    for (double s : {1.0, -1.0}) {
        BRETT_KRAEFTE f{0.5 * k.n + s * paar, 0.0};
        // The force's eccentricity and the transverse force's lever bend the board each
        // either way: their moments add by magnitude.
        f.M = std::fabs(t * f.N * 0.5 / 1000.0) + 0.5 * std::fabs(k.q * d.stoss.rand / 1000.0);
        b.push_back(f);
    }
    return b;
}

// ---- the verifications ----

struct REGELN {
    unsigned offen = 0;      // pending mends in their older form
    bool ohne_sicher = false;  // plain clauses instead of the safe-side rules
};

// Design bearing of one fastener in the hole of a metal plate, per shear plane (each
// plate takes one): EN 1993-1-8 Table 3.4 (steel) or EN 1999-1-1 Table 8.5 (aluminium)
// over γM2, which neither part changes for accidental combinations. The plate's grade
// gives f_u (steel by EN 1993-1-1 Table 3.1, aluminium the catalogue's values, as the
// plate's f_o); the fastener's steel f_ub. A staple bears with both legs. The spacings
// are the joint's own, in the direction of the force (p1, e1) and across it (p2, e2):
// along the joint the fasteners of one plate e_x apart, the rows' least spacing
// (2 e_Z, or a2 with more rows) across, the outer row's edge b/2 − e_Z − (n − 1) a2; a
// force across the joint the other way round. The plate's ends at the joint's ends are
// not in the joint's data: taken at their least, 1.2 d0.
struct BLECH_RD {
    double entlang, quer;  // force along the joint (n_xy), across it (n_yy)
};
BLECH_RD Blech_Lochleibung_Rd(const FRAM52_DATA& d) {
    const STOSS_DATA& st = d.stoss;
    const int mat = st.brett_mat_typ;
    const int g = st.brett_mat_guete;
    const double f_u = mat == MAT_STAHLBLECH ? Stahl_fu(g, st.brett_dicke) : AlGuete_Fu(g);
    const bool stahlguete = d.vm.typ == VM_BOLZEN || d.vm.typ == VM_STABDUEBEL;
    const double f_ub = stahlguete ? StGuete_Record(d.vm.guete)->f_u : d.vm.f_uk;
    const double dm = d.vm.d, t = st.brett_dicke, d0 = Loch(d);
    const double e_x = st.stosstyp == 2 && d.erg_vm_beidseitig.anordnung == 1 ? 2.0 * st.a1 : st.a1;
    const double reihen = st.reihen > 1 ? std::min(2.0 * st.rand, st.a2) : 2.0 * st.rand;
    const double rand = st.brett_breite / 2.0 - st.rand - (st.reihen - 1) * st.a2;
    const double ende = 1.2 * d0;
    const double schenkel = d.vm.typ == VM_KLAMMER ? 2.0 : 1.0;
    const double gamma = mat == MAT_STAHLBLECH ? kGammaM2 : kGammaM2Alu;
    // EN_Lochleibung takes e1, p1 (along the force), e2, p2 (across it).
    return {schenkel * EN_Lochleibung(dm, d0, t, f_u, f_ub, ende, e_x, rand, reihen) / gamma,
            schenkel * EN_Lochleibung(dm, d0, t, f_u, f_ub, rand, reihen, ende, e_x) / gamma};
}

// The ratio of a fastener's lateral force to the plate's bearing: by the plain clause
// (Table 3.4, note 3) each part against the bearing of its own direction; by the named
// safe-side rule the resultant against the bearing of the direction that carries a
// force, the smaller of both where both do.
double Blech_Quote(const BLECH_RD& b, double F_n, double F_xy, const REGELN& r) {
    if (r.ohne_sicher) return std::max(Quote(std::fabs(F_n), b.quer), Quote(std::fabs(F_xy), b.entlang));
    const bool quer = std::fabs(F_n) > 0.0001, entlang = std::fabs(F_xy) > 0.0001;
    const double R = quer && !entlang ? b.quer : entlang && !quer ? b.entlang : std::min(b.entlang, b.quer);
    return Quote(std::sqrt(F_n * F_n + F_xy * F_xy), R);
}

double U_Slot(const FRAM52_DATA& d, const EN_KOMBI& k, const REGELN&) {
    const double k1 = Kmod_Holz(d.platte1.nkl, k.kled), k2 = Kmod_Holz(d.platte2.nkl, k.kled);
    const double R_d = EN_Verbindung_Rd(d.erg_slot.F_x_Rk, k1, k2, Gamma_Verbindung(k));
    return Quote(std::fabs(k.n_xy) * d.stoss.a1, R_d);
}

double U_Xfix(const FRAM52_DATA& d, const EN_KOMBI& k, const REGELN&) {
    const double k1 = Kmod_Holz(d.platte1.nkl, k.kled), k2 = Kmod_Holz(d.platte2.nkl, k.kled);
    const double g = Gamma_Verbindung(k);
    const double u_x = Quote(std::fabs(k.n_xy) * d.stoss.a1, EN_Verbindung_Rd(d.erg_xfix.F_x_Rk, k1, k2, g));
    const double u_y = Quote(std::fabs(k.n) * d.stoss.a1, EN_Verbindung_Rd(d.erg_xfix.F_y_Rk, k1, k2, g));
    return std::max({u_x, u_y, u_x * u_x + u_y * u_y});
}

// Design tensile resistance of the fastener's steel.
double Stahl_Zug_Rd(const FRAM52_DATA& d, double R_tu_k, double kA, double kB, const REGELN& r) {
    // EN 1993-1-8 gives γM2 no value of its own for accidental combinations.
    const double g2 = kGammaM2;
    if (r.offen & OFFEN_STAHL_ZUG) return EN_Verbindung_Rd(R_tu_k, kA, kB, kGammaM2);
    if (d.vm.typ == VM_BOLZEN) {
        const double f_ub = StGuete_Record(d.vm.guete)->f_u;
        return EN_Bolzen_Zug(d.vm.d, f_ub) / g2;
    }
    return R_tu_k / g2;
}

double U_Kreuz(const FRAM52_DATA& d, const EN_KOMBI& k, const REGELN& r) {
    const VM_KENNWERTE& kw = d.erg_vgs.kennwerte;
    const double k1 = Kmod_Holz(d.platte1.nkl, k.kled), k2 = Kmod_Holz(d.platte2.nkl, k.kled);
    const double g = Gamma_Verbindung(k);
    // EN 1993-1-8 gives γM2 no value of its own for accidental combinations.
    const double g2 = kGammaM2;
    const double R_tu = Stahl_Zug_Rd(d, kw.R_tu_k, k1, k2, r);
    const double ax1 = EN_Verbindung_Rd(kw.F_ax_Rk_1, k1, k2, g);
    const double ax2 = EN_Verbindung_Rd(kw.F_ax_Rk_2, k1, k2, g);
    const double ki = EN_Verbindung_Rd(kw.F_ki_Rk, k1, k2, g);
    const double F_v_Rd = EN_Verbindung_Rd(kw.F_v_Rk, k1, k2, g);
    const double e_x = d.stoss.a1;
    const double F_n = k.n * e_x, F_q = k.q * e_x, F_xy = k.n_xy * e_x, M_d = k.m * e_x;
    // The two screws: (F_n ± F_q)/√2 along their axes, one of them the more loaded.
    double u_ax;
    if (r.offen & OFFEN_KREUZ_BETRAG) {
        u_ax = Quote(std::fabs(F_n + F_q) / kWurzel2, std::min({ki, ax1, ax2, R_tu}));
    } else if (r.ohne_sicher) {
        const double zug = std::min({ax1, ax2, R_tu}), druck = std::min({ax1, ax2, ki});
        u_ax = 0.0;
        for (double F : {(F_n + F_q) / kWurzel2, (F_n - F_q) / kWurzel2})
            u_ax = std::max(u_ax, F >= 0.0 ? Quote(F, zug) : Quote(-F, druck));
    } else {
        u_ax = Quote((std::fabs(F_n) + std::fabs(F_q)) / kWurzel2, std::min({ki, ax1, ax2, R_tu}));
    }
    const double u_v = Quote(std::fabs(F_xy) * 0.5, F_v_Rd);
    const double M_Rd = kw.M_y_Rk * 2.0 / 1000.0 / g2;
    const double u_M = std::fabs(M_d) > 0.00001 ? Quote(std::fabs(M_d), M_Rd) : 0.0;
    return std::max({u_ax, u_v, u_ax * u_ax + u_v * u_v, u_M});
}

// Fasteners of the board(s).
double U_Brett_VM(const FRAM52_DATA& d, const EN_KOMBI& k, const REGELN& r) {
    const bool beidseitig = d.stoss.stosstyp == 2;
    const ERGEBNIS_VM_KOPF& e = beidseitig ? static_cast<const ERGEBNIS_VM_KOPF&>(d.erg_vm_beidseitig)
                                           : static_cast<const ERGEBNIS_VM_KOPF&>(d.erg_vm_einseitig);
    const VM_KENNWERTE& kw = e.kennwerte;
    const double kB = std::min(Kmod_Holz(d.platte1.nkl, k.kled), Kmod_Holz(d.platte2.nkl, k.kled));
    const double kA = Ist_Metall(d.stoss.brett_mat_typ) ? kB : Kmod_Brett(d, k.kled);
    const double g = Gamma_Verbindung(k);
    const double R_tu = Stahl_Zug_Rd(d, kw.R_tu_k, kA, kB, r);
    const double head = EN_Verbindung_Rd(e.F_head_Rk, kA, kB, g);
    const double ax_b = EN_Verbindung_Rd(e.F_ax_Rk_b, kA, kA, g);
    const double ax1 = EN_Verbindung_Rd(kw.F_ax_Rk_1, kA, kB, g);
    const double ax2 = EN_Verbindung_Rd(kw.F_ax_Rk_2, kA, kB, g);
    // Through a metal plate the fastener carries no more than the plate's hole bears.
    const double F_v_Rd = EN_Verbindung_Rd(kw.F_v_Rk, kA, kB, g);
    const bool blech = Ist_Metall(d.stoss.brett_mat_typ);
    const BLECH_RD F_b_Rd = blech ? Blech_Lochleibung_Rd(d) : BLECH_RD{};
    const double F_ax_Rd =
        d.vm.typ == VM_BOLZEN ? std::min(R_tu, head) : std::min({R_tu, std::max(ax_b, head), ax1, ax2});

    // Geometry: the row's edge distance e_Z and the lever e_D of the board's tie.
    const double e_Z = d.stoss.rand;
    const double e_D = e_Z + (d.stoss.brett_breite / 2.0 - e_Z) * 2.0 / 3.0;
    const double n = d.stoss.reihen;
    double u = 0.0;
    auto pruefe = [&](double N_brett, double F_q, double n_xy, double e_x) {
        const double F_n = N_brett * e_x, F_xy = n_xy * e_x;
        const double F_v = std::sqrt(F_n * F_n + F_xy * F_xy) / n;
        double Z = F_q == 0.0 ? 0.0 : F_q * e_D / (e_D - e_Z);
        if (!(r.offen & OFFEN_ZUG_BETRAG)) Z = std::fabs(Z);
        const double u_ax = std::fabs(Z) > 0.0001 ? Quote(Z, F_ax_Rd) : 0.0;
        double u_v = Quote(F_v, F_v_Rd);
        if (blech) u_v = std::max(u_v, Blech_Quote(F_b_Rd, F_n / n, F_xy / n, r));
        u = std::max({u, u_ax, u_v, u_ax * u_ax + u_v * u_v});
    };
    if (beidseitig) {
        const double e_x = d.erg_vm_beidseitig.anordnung == 1 ? 2.0 * d.stoss.a1 : d.stoss.a1;
        const double n_xy = r.ohne_sicher ? 0.5 * k.n_xy : k.n_xy;
        const double paar = k.m == 0.0 ? 0.0 : std::fabs(k.m) / (d.platte1.aufbau.dicke - 2.0 * d.stoss.brett_dicke) * 1000.0;
        pruefe(0.5 * k.n + paar, 0.5 * k.q * e_x, n_xy, e_x);
        if (!(r.offen & OFFEN_ZWEI_BRETTER_VM)) pruefe(0.5 * k.n - paar, 0.5 * k.q * e_x, n_xy, e_x);
    } else {
        const double t = d.stoss.brett_dicke;
        const double e_M = 2.0 / 3.0 * std::min(d.platte1.aufbau.dicke - t, d.platte2.aufbau.dicke - t);
        const int typ = d.stoss.stosstyp;
        const bool paar = (typ == 0 && k.m < -0.00001) || (typ == 1 && k.m > 0.00001);
        pruefe(k.n + (paar ? std::fabs(k.m) / e_M * 1000.0 : 0.0), k.q * d.stoss.a1, k.n_xy, d.stoss.a1);
    }
    return u;
}

// The board itself.
double U_Brett(const FRAM52_DATA& d, const EN_KOMBI& k, const REGELN& r) {
    const bool beidseitig = d.stoss.stosstyp == 2;
    const NETTO q = Netto(d);
    if (!(q.A > 0.0)) return INFINITY;
    const int mat = d.stoss.brett_mat_typ;
    std::vector<BRETT_KRAEFTE> bretter = beidseitig ? Zwei_Bretter(d, k) : std::vector<BRETT_KRAEFTE>{Ein_Brett(d, k)};
    const double anteil = beidseitig ? 0.5 : 1.0;
    double u = 0.0;
    if (Ist_Metall(mat)) {
        const double acc = k.aussergewoehnlich;
        const double f_yd = mat == MAT_STAHLBLECH ? Stahl_fy(d.stoss.brett_mat_guete) / (acc ? 1.0 : kGammaM0)
                                                  : AlGuete_Fo(d.stoss.brett_mat_guete) / (acc ? 1.0 : kGammaM1Alu);
        double v_res = std::sqrt(k.n_xy * k.n_xy + k.q * k.q);
        if (beidseitig && r.ohne_sicher) v_res *= 0.5;
        for (const BRETT_KRAEFTE& b : bretter) {
            // EN 1993-1-1 6.2.1(5): von Mises at the extreme fibre.
            const double sigma = std::fabs(b.N) * 1000.0 / q.A + std::fabs(b.M) * 1.0e6 / q.W;
            const double tau = v_res * 1500.0 / q.A;
            u = std::max(u, std::sqrt(sigma * sigma + 3.0 * tau * tau) / f_yd);
            if (mat != MAT_ALUMINIUMBLECH) continue;
            // EN 1999-1-1 6.2.3 and 6.2.5: fracture of the net section, N_u,Rd = 0.9 A_net
            // f_u / γM2 and M_u,Rd = W_net f_u / γM2, at the fibre in tension.
            const double f_ud = AlGuete_Fu(d.stoss.brett_mat_guete) / (acc ? 1.0 : kGammaM2Alu);
            const double zug = b.N * 1000.0 / q.A / (0.9 * f_ud);
            const double biegung = std::fabs(b.M) * 1.0e6 / q.W / (r.ohne_sicher ? f_ud : 0.9 * f_ud);
            u = std::max(u, zug + biegung);
        }
        return u;
    }
    const BRETT_F f = Brett_Festigkeiten(d, r.ohne_sicher);
    const double kA = Kmod_Brett(d, k.kled);
    double kmod = kA;
    if (r.offen & OFFEN_BRETT_KMOD) {
        const double kB = std::min(Kmod_Holz(d.platte1.nkl, k.kled), Kmod_Holz(d.platte2.nkl, k.kled));
        kmod = std::sqrt(kA * kB);
    }
    const double fak = kmod / Gamma_Brett(d, k);
    for (const BRETT_KRAEFTE& b : bretter) {
        // EN 1995-1-1 6.2.3 (6.17) and 6.2.4 (6.19).
        const double s_N = b.N * 1000.0 / q.A;
        const double s_m = std::fabs(b.M) > 0.0001 ? std::fabs(b.M) * 1.0e6 / q.W : 0.0;
        const double u_m = Quote(s_m, f.f_m * fak);
        double u_s = s_N > 0.0 ? Quote(s_N, f.f_t * fak) + u_m : std::pow(Quote(-s_N, f.f_c * fak), s_m > 0.0 ? 2.0 : 1.0) + u_m;
        // 6.1.7: shear, 1.5 V / A, of the transverse force and of the in-plane shear.
        const double tau_q = anteil * std::fabs(k.q) * 1500.0 / q.A;
        const double tau_xy = anteil * std::fabs(k.n_xy) * 1500.0 / q.A;
        u = std::max({u, u_s, Quote(tau_q, f.f_v * fak), Quote(tau_xy, f.f_v_xy * fak)});
    }
    return u;
}

using U_FN = std::function<double(const FRAM52_DATA&, const EN_KOMBI&, const REGELN&)>;

double Maximum(const FRAM52_DATA& d, const std::vector<EN_KOMBI>& kombis, const U_FN& fn, const REGELN& r) {
    double m = 0.0;
    for (const EN_KOMBI& k : kombis) m = std::max(m, fn(d, k, r));
    return m;
}

} // namespace

const char* Offen_Name(unsigned bit) {
    static const char* const namen[OFFEN_ANZAHL] = {
        "ec4: every subset of the accompanying actions (EN 1990 6.10, 6.12b)",
        "ec4: the tie of a board's fasteners by its magnitude (|F_ax|)",
        "ec4: a board's own k_mod for its strengths (EN 1995-1-1 2.4.1, 3.1.3)",
        "ec4: screw cross axial force (|F_n| + |F_q|) / sqrt 2",
        "ec4: steel tension without k_mod, bolts 0.9 f_ub A_s / gamma_M2 (EN 1993-1-8 Table 3.4)",
        "ec5chk: two boards' fasteners, the couple takes from one board's normal force and adds to the other's",
        "each permanent load case its own gamma_G (two sources, EN 1990 Table A1.2(B) note 3)",
    };
    return bit < OFFEN_ANZAHL ? namen[bit] : "?";
}

const char* Sicher_Name(unsigned regel) {
    static const char* const namen[SICHER_ANZAHL] = {
        "psi2 = 0.5 of snow in the seismic combination (EN 1990 Table A1.1: 0, above 1000 m 0.2)",
        "softwood board across its grain: 0.6 f_t,90,k in tension and bending",
        "boards on both faces: each board's fasteners take the whole in-plane shear n_xy",
        "metal plates on both faces: each plate with the whole resultant shear",
        "bolts: embedment strength at d + 1 mm (the hole, EN 1995-1-1 10.4.3), lower than at d",
        "screw cross: one axial capacity, the least of withdrawal, buckling and tension, for both screws",
        "aluminium plate: fracture of the net section with 0.9 f_u for the bending share too (EN 1999-1-1 6.2.5: f_u)",
        "metal plate: the resultant lateral force against the bearing of the direction that carries a force, the "
        "smaller of both where both do (EN 1993-1-8 Table 3.4 note 3 lets each part be verified on its own)",
    };
    return regel < SICHER_ANZAHL ? namen[regel] : "?";
}

const char* Regel_Uebernommen() {
    return "taken from the program's result blocks: connector capacities (approvals), F_ax,Rk, F_ki,Rk, F_head,Rk, "
           "R_tu,k (other than bolts) and M_y,Rk of screws and special nails, F_v,Rk other than of nails, dowels and "
           "bolts under one board";
}

namespace {
U_FN Regel_Fuer(const FRAM52_DATA& d, const std::string& name) {
    const int typ = d.stoss.stosstyp;
    if (typ == 3) return U_Slot;
    if (typ == 4 || typ == 5) return U_Xfix;
    if (typ == 6) return U_Kreuz;
    if (name == "Verbindungsmittel") return U_Brett_VM;
    return U_Brett;
}
} // namespace

double Nachrechnung_Kombination(const FRAM52_DATA& d, const std::string& name, const EN_KOMBI& k, unsigned offen) {
    REGELN r;
    r.offen = offen;
    return Regel_Fuer(d, name)(d, k, r);
}

std::vector<VERGLEICH> Nachrechnung(FRAM52_DATA& d) {
    std::vector<VERGLEICH> out;
    // The combinations: sound (with the safe-side ψ2 of snow), without the subsets
    // (pending), and by the plain clause.
    EN1990_REGELN en;
    // [bit 0: older subsets][bit 1: one γG for both permanent load cases]
    std::vector<EN_KOMBI> kombis[4];
    for (int i = 0; i < 4; ++i) {
        EN1990_REGELN r = en;
        r.alle_teilmengen = (i & 1) == 0;
        r.gamma_g_je_lastfall = (i & 2) == 0;
        kombis[i] = EN1990_Kombinationen(d, r);
    }
    EN1990_REGELN r_plain = en;
    r_plain.psi2_schnee_programm = false;
    const std::vector<EN_KOMBI> k_plain = EN1990_Kombinationen(d, r_plain);

    for (const NACHWEIS_ERGEBNIS& erg : d.ergebnisse) {
        VERGLEICH v;
        v.name = erg.name.toStdString();
        v.u_programm = erg.ausnutzung;
        U_FN fn;
        unsigned relevant = OFFEN_TEILMENGEN | OFFEN_GAMMA_G_QUELLEN;
        const int typ = d.stoss.stosstyp;
        if (typ == 3) fn = U_Slot;
        else if (typ == 4 || typ == 5) fn = U_Xfix;
        else if (typ == 6) {
            fn = U_Kreuz;
            relevant |= OFFEN_KREUZ_BETRAG | OFFEN_STAHL_ZUG;
        } else if (v.name == "Verbindungsmittel") {
            fn = U_Brett_VM;
            relevant |= OFFEN_ZUG_BETRAG | OFFEN_STAHL_ZUG | (typ == 2 ? OFFEN_ZWEI_BRETTER_VM : 0u);
        } else {
            fn = U_Brett;
            relevant |= OFFEN_BRETT_KMOD;
        }
        v.relevante_offen = relevant;
        v.u_offen.assign(1u << OFFEN_ANZAHL, NAN);
        for (unsigned mask = 0; mask < (1u << OFFEN_ANZAHL); ++mask) {
            if ((mask & ~relevant) != 0) continue;
            REGELN r;
            r.offen = mask;
            const int i = ((mask & OFFEN_TEILMENGEN) ? 1 : 0) | ((mask & OFFEN_GAMMA_G_QUELLEN) ? 2 : 0);
            v.u_offen[mask] = Maximum(d, kombis[i], fn, r);
        }
        v.u_en = v.u_offen[0];
        REGELN plain;
        plain.ohne_sicher = true;
        v.u_en_ohne_sicher = Maximum(d, k_plain, fn, plain);
        out.push_back(v);
    }
    return out;
}
