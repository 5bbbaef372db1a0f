// The kernel against the lateral capacities of EN 1995-1-1, 8.2 to 8.7, written here on
// their own: a few hundred joints drawn with a fixed seed (nails, wood screws, dowels and
// bolts; softwood, glulam and LVL members, plywood, OSB and particleboard under nails and
// screws, steel plates; single and double shear; with and without the rope effect;
// dowels with and without a steel grade), the exact method with an EC5 part (one partial
// factor, so the smallest characteristic mode governs), its national rules on or off.
// F_v,Rk must agree within 0.1 %, and the label of the governing mode must name the
// equation that gives it.
//
// Besides EN the model holds the program's own conservative rules, each stated where it
// acts: a bolt that is not fitted bears with d + 1 (the modes with d); two solid-timber
// members, or two members of one material, share the smaller density under the nail rule;
// LVL under a bolt or dowel bears 37 (1 − 0.01 d) with k90 = 1.30 + 0.015 d; a wood screw's
// yield moment is 0.15 f_u d_ef^2.6; no rope effect for a pre-drilled nail or between LVL
// and a steel plate. F_ax,Rk is the kernel's own (the axial capacity is not compared).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "mat_lookup.h"
#include "mat_typ.h"
#include "stiftverbindung.h"
#include "versagensart.h"
#include "vm_typ.h"

// Own names inside: the test sources are compiled in batches.
namespace en_vergleich {

constexpr double kPi_EN = 3.14159265358979;

// A member of the model: material, grade, thickness, angle of the force to the grain (°).
struct Bauteil {
    int mat;
    int guete;
    double t;
    double alpha;
};

bool Stahl(const Bauteil& b) { return b.mat == MAT_STAHLBLECH; }
bool Vollholz(int m) { return m == MAT_NADELHOLZ || m == MAT_LAUBHOLZ || m == MAT_BSP; }
bool Lvl(int m) { return m == MAT_KERTO_S || m == MAT_KERTO_Q; }
bool Ist_Platte(int m) { return m == MAT_SPERRHOLZ || m == MAT_OSB || m == MAT_SPANPLATTE; }

double Rho(const Bauteil& b) {
    double rho = 0.0;
    Mat_Rhok(b.mat, b.guete, b.t, &rho, nullptr);
    return rho;
}

// One failure mode: the equation's letter, its own value and whether the fastener bends
// in it (then it carries the rope-effect share).
struct Modus {
    char buchstabe;
    double F;
    bool biegt;
};

// The joint as drawn: f_uk is the record's tensile strength, stahlguete the steel grade
// (-1 none).
struct Fall {
    bool national;
    int vm_typ;
    double d, d_kern, l, l_gewinde;
    int vorgebohrt, passbolzen, seil, schnitte;
    double f_uk;
    int stahlguete;
    Bauteil b1, b2;
};

// The tensile strength of the grades drawn, EN 1993-1-1 Table 3.1 for the bars of these
// dowels (d up to 20, within 40 mm): S235 360, S275 430, S355 510 N/mm².
double Fu_Guete(int stahlguete) {
    switch (stahlguete) {
    case 5: return 360.0;
    case 6: return 430.0;
    case 7: return 510.0;
    default: return 0.0;
    }
}

// The fastener bends with f_u: a dowel with a steel grade takes the grade's wherever it
// sits (8.5.1.1 with f_u,k of the dowel's steel), every other the record's.
double Fu(const Fall& f) {
    return f.vm_typ == VM_STABDUEBEL && f.stahlguete >= 0 ? Fu_Guete(f.stahlguete) : f.f_uk;
}

// Nail rule: timber and LVL by (8.15), (8.16) without angle; plywood by (8.20), OSB and
// particleboard by (8.22), pre-drilled or not.
double Fh_Nagel(const Bauteil& b, double rho, double d, int vorgebohrt) {
    if (b.mat == MAT_SPERRHOLZ) return 0.11 * rho * std::pow(d, -0.3);
    if (Ist_Platte(b.mat)) return 65.0 * std::pow(d, -0.7) * std::pow(b.t, 0.1);
    return vorgebohrt ? 0.082 * (1.0 - 0.01 * d) * rho : 0.082 * rho * std::pow(d, -0.3);
}

// Dowel rule (8.31)–(8.33), plywood (8.36), OSB and particleboard (8.37); LVL by the
// program's 37 (1 − 0.01 d).
double Fh_Stab(const Bauteil& b, double d) {
    const double a = b.alpha * kPi_EN / 180.0;
    const double s2 = std::sin(a) * std::sin(a), c2 = std::cos(a) * std::cos(a);
    if (b.mat == MAT_SPERRHOLZ) return 0.11 * (1.0 - 0.01 * d) * Rho(b);
    if (Ist_Platte(b.mat)) return 50.0 * std::pow(d, -0.6) * std::pow(b.t, 0.2);
    if (Lvl(b.mat)) return 37.0 * (1.0 - 0.01 * d) / ((1.30 + 0.015 * d) * s2 + c2);
    return 0.082 * (1.0 - 0.01 * d) * Rho(b) / ((1.35 + 0.015 * d) * s2 + c2);
}

// The embedment strengths of the timber members (a steel member gets its partner's, which
// no mode of a plate reads) and the diameter the modes work with.
struct Einbettung {
    double f1, f2;
    double d;  // in the modes (a wood screw's d_ef)
    double M;
};

// How deep the smooth shank reaches into the member at the point: past member 1 in single
// shear, past member 1 and the middle member in double shear.
double Schaft_an_der_Spitze(const Fall& f) {
    return (f.l - f.l_gewinde) - f.b1.t - (f.schnitte == 2 ? f.b2.t : 0.0);
}

// EN 8.7.1: the smooth shank's d when it reaches at least 4 d into the point-side member,
// else 1.1 times the core.
double D_ef_Schraube(const Fall& f) { return Schaft_an_der_Spitze(f) >= 4.0 * f.d ? f.d : 1.1 * f.d_kern; }

Einbettung Einbetten(const Fall& f) {
    Einbettung e{};
    const bool schraube = f.vm_typ == VM_SCHRAUBE_1A;
    e.d = schraube ? D_ef_Schraube(f) : f.d;
    // Nails, and wood screws up to 6 mm, follow the nail rules; larger screws, dowels and
    // bolts the dowel rules (8.7.1(4)). The screw's nominal d chooses, d_ef goes into the
    // formulas.
    const bool nagelregel = f.vm_typ == VM_NAGEL || (schraube && f.d <= 6.01);
    if (nagelregel) {
        double r1 = Rho(f.b1), r2 = Rho(f.b2);
        if ((Vollholz(f.b1.mat) && Vollholz(f.b2.mat)) || f.b1.mat == f.b2.mat) r1 = r2 = std::min(r1, r2);
        e.f1 = Fh_Nagel(f.b1, r1, e.d, f.vorgebohrt);
        e.f2 = Fh_Nagel(f.b2, r2, e.d, f.vorgebohrt);
    } else {
        const double d_loch = f.vm_typ == VM_BOLZEN && !f.passbolzen ? e.d + 1.0 : e.d;
        e.f1 = Fh_Stab(f.b1, d_loch);
        e.f2 = Fh_Stab(f.b2, d_loch);
    }
    if (Stahl(f.b1)) e.f1 = e.f2;
    if (Stahl(f.b2)) e.f2 = e.f1;
    e.M = (schraube ? 0.15 : 0.3) * Fu(f) * std::pow(e.d, 2.6);
    return e;
}

// (8.6) a–f and (8.7) g–k.
std::vector<Modus> Holz_Holz(int schnitte, double f1, double f2, double t1, double t2, double d, double M) {
    const double b = f2 / f1;
    const double q = t2 / t1;
    const double j = 1.05 * f1 * t1 * d / (2.0 + b) *
                     (std::sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * M / (f1 * d * t1 * t1)) - b);
    const double k = 1.15 * std::sqrt(2.0 * b / (1.0 + b)) * std::sqrt(2.0 * M * f1 * d);
    if (schnitte == 2) return {{'g', f1 * t1 * d, false}, {'h', 0.5 * f2 * t2 * d, false}, {'j', j, true}, {'k', k, true}};
    return {{'a', f1 * t1 * d, false},
            {'b', f2 * t2 * d, false},
            {'c',
             f1 * t1 * d / (1.0 + b) *
                 (std::sqrt(b + 2.0 * b * b * (1.0 + q + q * q) + b * b * b * q * q) - b * (1.0 + q)),
             true},
            {'d', j, true},
            {'e',
             1.05 * f1 * t2 * d / (1.0 + 2.0 * b) *
                 (std::sqrt(2.0 * b * b * (1.0 + b) + 4.0 * b * (1.0 + 2.0 * b) * M / (f1 * d * t2 * t2)) - b),
             true},
            {'f', k, true}};
}

// A thick plate's one-hinge mode f t d (√(2 + 4 M/(f d t²)) − 1).
double Ein_Gelenk(double f, double t, double d, double M) {
    return f * t * d * (std::sqrt(2.0 + 4.0 * M / (f * d * t * t)) - 1.0);
}

// The smallest mode, each bending mode with min(F_ax/4, k F) added; its letter too.
struct Minimum {
    double F;
    char buchstabe;
    double abstand;  // how far the next mode lies above, relative
};

Minimum Kleinster(const std::vector<Modus>& m, double F_ax, double k) {
    std::vector<std::pair<double, char>> w;
    for (const Modus& x : m) w.push_back({x.F + (x.biegt ? std::min(F_ax / 4.0, k * x.F) : 0.0), x.buchstabe});
    std::sort(w.begin(), w.end());
    return {w[0].first, w[0].second, w.size() > 1 ? (w[1].first - w[0].first) / w[0].first : 1.0};
}

// The model's F_v,Rk of the drawn joint for the axial capacity F_ax and the rope factor k
// (0 without rope effect); *buchstabe the letter of the governing equation, 0 where the
// plate lies between thin and thick or two modes lie within 0.1 %.
double Modell(const Fall& f, double F_ax, double k, char* buchstabe) {
    const Einbettung e = Einbetten(f);
    const double d = e.d, M = e.M;
    // A nail's or screw's point in member 2 (or the third member) works over its penetration.
    const bool spitze = f.vm_typ == VM_NAGEL || f.vm_typ == VM_SCHRAUBE_1A;
    Minimum m{};
    if (!Stahl(f.b1) && !Stahl(f.b2)) {
        double t1 = f.b1.t, t2 = f.b2.t;
        if (spitze && f.schnitte == 1) t2 = std::min(t2, f.l - t1);
        if (spitze && f.schnitte == 2) t1 = std::min(t1, f.l - t1 - t2);
        m = Kleinster(Holz_Holz(f.schnitte, e.f1, e.f2, t1, t2, d, M), F_ax, k);
    } else if (f.schnitte == 2 && Stahl(f.b2)) {
        // (8.11): the plate in the middle, the timber on both sides.
        const double t = f.b1.t, fh = e.f1;
        m = Kleinster({{'f', fh * t * d, false},
                       {'g', Ein_Gelenk(fh, t, d, M), true},
                       {'h', 2.3 * std::sqrt(M * fh * d), true}},
                      F_ax, k);
    } else {
        // A plate beside one timber member: (8.9)/(8.10) in single shear, (8.12)/(8.13) with
        // plates outside; thin up to ½ d, thick from d, linear between.
        const Bauteil& platte = Stahl(f.b1) ? f.b1 : f.b2;
        const Bauteil& holz = Stahl(f.b1) ? f.b2 : f.b1;
        const double fh = Stahl(f.b1) ? e.f2 : e.f1;
        double t = holz.t;
        if (spitze) t = std::min(t, f.l - platte.t);
        const double biegung = std::sqrt(2.0 * M * fh * d);
        Minimum duenn, dick;
        if (f.schnitte == 1) {
            duenn = Kleinster({{'a', 0.4 * fh * t * d, false}, {'b', 1.15 * biegung, true}}, F_ax, k);
            dick = Kleinster({{'c', fh * t * d, false},
                              {'d', Ein_Gelenk(fh, t, d, M), true},
                              {'e', 2.3 * std::sqrt(M * fh * d), true}},
                             F_ax, k);
        } else {
            duenn = Kleinster({{'j', 0.5 * fh * t * d, false}, {'k', 1.15 * biegung, true}}, F_ax, k);
            dick = Kleinster({{'l', 0.5 * fh * t * d, false}, {'m', 2.3 * std::sqrt(M * fh * d), true}}, F_ax, k);
        }
        const double ts = platte.t;
        if (ts <= 0.5 * d) {
            m = duenn;
        } else if (ts >= d) {
            m = dick;
        } else {
            const double x = (ts - 0.5 * d) / (0.5 * d);
            m = {(1.0 - x) * duenn.F + x * dick.F, 0, 0.0};
        }
    }
    *buchstabe = m.abstand > 1e-3 ? m.buchstabe : 0;
    return m.F;
}

// The rope factor k of 8.2.2(2) as the program gives it with an EC5 part: round nails 0.15
// (none pre-drilled; with the national rules under every member drawn here), screws 1.0,
// bolts 0.25, dowels none; none between LVL and a steel plate.
double Seilfaktor(const Fall& f) {
    if (!f.seil) return 0.0;
    if ((Lvl(f.b1.mat) && Stahl(f.b2)) || (Stahl(f.b1) && Lvl(f.b2.mat))) return 0.0;
    switch (f.vm_typ) {
    case VM_NAGEL: return f.vorgebohrt ? 0.0 : 0.15;
    case VM_SCHRAUBE_1A: return 1.0;
    case VM_BOLZEN: return 0.25;
    default: return 0.0;
    }
}

// A fixed generator: std::mt19937 is the same everywhere; the scaling is our own.
class Zufall {
public:
    explicit Zufall(std::uint32_t seed) : g_(seed) {}
    double zwischen(double a, double b) { return a + (b - a) * (g_() / 4294967296.0); }
    int eins_aus(int n) { return static_cast<int>(g_() % static_cast<std::uint32_t>(n)); }

private:
    std::mt19937 g_;
};

// Timber and LVL members of the draw: C24, C30, GL24h, GL28h, Kerto-S, Kerto-Q.
Bauteil Holz(Zufall& z, double t) {
    static constexpr int kMat[][2] = {{MAT_NADELHOLZ, 5}, {MAT_NADELHOLZ, 7}, {MAT_BSH_EC, 2},
                                      {MAT_BSH_EC, 4},    {MAT_KERTO_S, 0},   {MAT_KERTO_Q, 0}};
    const int i = z.eins_aus(6);
    return {kMat[i][0], kMat[i][1], t, z.zwischen(0.0, 90.0)};
}

// A panel as the head-side member, 12 to 25 mm: plywood of ρ 350 or 400, OSB, particleboard.
Bauteil Platte(Zufall& z) {
    static constexpr int kMat[][2] = {{MAT_SPERRHOLZ, 0}, {MAT_SPERRHOLZ, 2}, {MAT_OSB, 0}, {MAT_SPANPLATTE, 0}};
    const int i = z.eins_aus(4);
    return {kMat[i][0], kMat[i][1], z.zwischen(12.0, 25.0), z.zwischen(0.0, 90.0)};
}

Fall Ziehen(Zufall& z) {
    Fall f{};
    f.stahlguete = -1;
    f.national = z.eins_aus(2) == 1;
    const int art = z.eins_aus(4);
    f.seil = z.eins_aus(2);
    f.schnitte = 1;
    const int anordnung = z.eins_aus(4);  // 0 timber, 1 plate as member 1, 2 as member 2, 3 double shear
    if (art == 0) {
        // Round nail d 3..6 driven into the timber, its point 8 d .. 16 d deep.
        f.vm_typ = VM_NAGEL;
        f.d = z.zwischen(3.0, 6.0);
        f.f_uk = 600.0;
        f.vorgebohrt = z.eins_aus(3) == 0;
        const double splitt = std::max(14.0 * f.d, (13.0 * f.d - 30.0) * 480.0 / 200.0);  // no splitting rule fires
        const double p = z.zwischen(8.0, 16.0) * f.d;
        if (anordnung == 1) {
            f.b1 = {MAT_STAHLBLECH, 0, z.zwischen(1.0, 1.2 * f.d), 0.0};
            f.b2 = Holz(z, splitt + z.zwischen(0.0, 60.0));
            f.l = f.b1.t + p;
        } else if (anordnung == 3) {
            f.schnitte = 2;
            f.b1 = Holz(z, splitt + z.zwischen(0.0, 20.0));
            f.b2 = Holz(z, splitt + z.zwischen(0.0, 40.0));
            f.l = f.b1.t + f.b2.t + std::min(p, f.b1.t);
        } else {
            // Timber, or a panel at the head (the panel's nail formula, pre-drilled or not).
            f.b1 = anordnung == 2 ? Platte(z) : Holz(z, splitt + z.zwischen(0.0, 30.0));
            f.b2 = Holz(z, splitt + z.zwischen(0.0, 60.0));
            f.l = f.b1.t + p;
        }
    } else if (art == 1) {
        // Wood screw d 4..12, core 0.6..0.7 d; in single shear its point 6 d .. 12 d into
        // member 2, in double shear 4 d .. 8 d into the second side member; the smooth
        // shank reaching 4 d into the member at the point or not.
        f.vm_typ = VM_SCHRAUBE_1A;
        f.d = z.zwischen(4.0, 12.0);
        f.d_kern = z.zwischen(0.6, 0.7) * f.d;
        f.f_uk = z.zwischen(400.0, 800.0);
        f.vorgebohrt = z.eins_aus(2);
        if (anordnung == 3) {
            f.schnitte = 2;
            f.b1 = Holz(z, z.zwischen(5.0, 8.0) * f.d);
            f.b2 = Holz(z, z.zwischen(24.0, 100.0));
            const double p = z.zwischen(0.8, 1.0) * f.b1.t;
            f.l = f.b1.t + f.b2.t + p;
            f.l_gewinde = z.eins_aus(2) ? z.zwischen(0.1, 0.9) * p : z.zwischen(0.2, 1.0) * (f.b2.t + p);
        } else {
            const double p = z.zwischen(6.0, 12.0) * f.d;
            if (anordnung == 1) f.b1 = {MAT_STAHLBLECH, 0, z.zwischen(2.0, 1.2 * f.d), 0.0};
            else if (anordnung == 2) f.b1 = Platte(z);
            else f.b1 = Holz(z, z.zwischen(24.0, 60.0));
            f.b2 = Holz(z, p + z.zwischen(10.0, 60.0));
            f.l = f.b1.t + p;
            f.l_gewinde = z.eins_aus(2) ? z.zwischen(0.3, 0.9) * p : f.l * z.zwischen(0.6, 1.0);
        }
    } else {
        // Dowel or bolt d 8..20 through every member; a dowel of steel S235, S275 or S355
        // half the time, with a record's f_uk that is not its grade's.
        f.vm_typ = art == 2 ? VM_STABDUEBEL : VM_BOLZEN;
        f.d = z.zwischen(8.0, 20.0);
        f.f_uk = z.eins_aus(2) ? 400.0 : 800.0;
        if (f.vm_typ == VM_STABDUEBEL && z.eins_aus(2)) f.stahlguete = 5 + z.eins_aus(3);
        f.passbolzen = z.eins_aus(2);
        const Bauteil platte{MAT_STAHLBLECH, 0, z.zwischen(0.3, 1.3) * f.d, 0.0};
        f.b1 = Holz(z, z.zwischen(20.0, 120.0));
        f.b2 = Holz(z, z.zwischen(20.0, 160.0));
        if (anordnung == 1) f.b1 = platte;
        if (anordnung == 2) f.b2 = platte;
        if (anordnung == 3) {
            f.schnitte = 2;
            if (z.eins_aus(3) == 0) f.b1 = platte;
            else if (z.eins_aus(2) == 0) f.b2 = platte;
        }
        f.l = f.b1.t * f.schnitte + f.b2.t;
    }
    return f;
}

STIFT_INPUT Eingabe(const Fall& f) {
    STIFT_INPUT e{};
    e.vm_typ = f.vm_typ;
    e.d = f.d;
    e.d_kern = f.d_kern;
    e.d_kopf = 2.0 * f.d;
    e.l = f.l;
    e.l_gewinde = f.l_gewinde;
    e.vorgebohrt = f.vorgebohrt;
    e.passbolzen = f.passbolzen;
    e.stahlguete = f.stahlguete;
    e.f_uk = f.f_uk;
    e.d_scheibe = f.vm_typ == VM_BOLZEN ? 3.0 * f.d : -1.0;
    e.schnitte = f.schnitte;
    e.verfahren = 1;
    e.seilwirkung = f.seil;
    e.mat1 = f.b1.mat;
    e.guete1 = f.b1.guete;
    e.t1 = f.b1.t;
    e.alpha1 = f.b1.alpha;
    e.mat2 = f.b2.mat;
    e.guete2 = f.b2.guete;
    e.t2 = f.b2.t;
    e.alpha2 = f.b2.alpha;
    e.nkl1 = e.nkl2 = 1;
    e.kled = 2;
    e.winkel_achse = 90.0;
    e.winkel_klammer1 = e.winkel_klammer2 = 90.0;
    e.gammaM1 = e.gammaM2 = 1.3;
    e.gammaM_stahl = 1.1;
    e.kmod_vorgabe = 0.8;
    e.anzahl = 1;
    e.fichte_tanne_kiefer = 1;
    return e;
}

} // namespace en_vergleich

namespace {

using namespace en_vergleich;

TEST(EnVergleich, ZufaelligeVerbindungen) {
    Zufall z(19951);
    int verglichen = 0, mit_seil = 0, duenn_dick = 0, labels = 0;
    int nagel_lvl = 0, gleiches_paar = 0, schraube_kern = 0, blech_2 = 0;
    int duebel_guete = 0, schaft_nur_mitte = 0, platte_vorgebohrt = 0, regel_nenn = 0;
    constexpr int kAnzahl = 600;
    for (int i = 0; i < kAnzahl; ++i) {
        const en_vergleich::Fall f = Ziehen(z);
        AnhangZustand anhang(f.national ? Anhang::MitNational : Anhang::Mit);
        STIFT_RESULT r{};
        const int code = Calc_Stiftverbindung(en_vergleich::Eingabe(f), &r);
        ASSERT_EQ(code, 0) << "joint " << i;
        char buchstabe = 0;
        const double soll = Modell(f, r.FaxRk, Seilfaktor(f), &buchstabe);
        EXPECT_NEAR(r.FvRk, soll, 1e-3 * soll) << "joint " << i << ": type " << f.vm_typ << ", d " << f.d << ", mat "
                                               << f.b1.mat << "/" << f.b2.mat << ", t " << f.b1.t << "/" << f.b2.t
                                               << ", shear planes " << f.schnitte << ", rope " << f.seil
                                               << ", national " << f.national;
        ++verglichen;
        const bool nagel = f.vm_typ == VM_NAGEL;
        if (nagel && (Lvl(f.b1.mat) || Lvl(f.b2.mat))) ++nagel_lvl;
        if (nagel && f.b1.mat == f.b2.mat && !Vollholz(f.b1.mat)) ++gleiches_paar;
        if (f.vm_typ == VM_SCHRAUBE_1A && D_ef_Schraube(f) < f.d) ++schraube_kern;
        if (f.schnitte == 1 && Stahl(f.b2)) ++blech_2;
        if (f.vm_typ == VM_STABDUEBEL && f.stahlguete >= 0) ++duebel_guete;
        // The shank reaches 4 d into the middle member but not into the one at the point.
        if (f.vm_typ == VM_SCHRAUBE_1A && f.schnitte == 2 && Schaft_an_der_Spitze(f) < 4.0 * f.d &&
            Schaft_an_der_Spitze(f) + f.b2.t >= 4.0 * f.d)
            ++schaft_nur_mitte;
        if (Ist_Platte(f.b1.mat) && f.vorgebohrt && (nagel || f.d <= 6.01)) ++platte_vorgebohrt;
        // A screw above 6 mm whose effective diameter lies at or below it: the dowel rule still.
        if (f.vm_typ == VM_SCHRAUBE_1A && f.d > 6.01 && D_ef_Schraube(f) <= 6.01) ++regel_nenn;
        if (r.dFvRk_seil > 0.0) ++mit_seil;
        if (r.blech_art == 1) ++duenn_dick;
        if (buchstabe != 0) {
            EXPECT_EQ(std::string(Gleichung_Label(r.versagen_k)), std::string("Gl.(") + buchstabe + ")")
                << "joint " << i;
            ++labels;
        }
    }
    std::printf("%d joints: %d with a rope share, %d plates between thin and thick, %d labels, %d nails in LVL, "
                "%d nails between like members, %d screws on their core, %d plates as member 2, %d dowels of a "
                "steel grade, %d screws with the shank in the middle member only, %d pre-drilled in panels, "
                "%d screws by their nominal rule\n",
                verglichen, mit_seil, duenn_dick, labels, nagel_lvl, gleiches_paar, schraube_kern, blech_2,
                duebel_guete, schaft_nur_mitte, platte_vorgebohrt, regel_nenn);
    // The draw reaches what it is for.
    EXPECT_EQ(verglichen, kAnzahl);
    EXPECT_GT(mit_seil, 40);
    EXPECT_GT(duenn_dick, 40);
    EXPECT_GT(labels, 250);
    EXPECT_GT(nagel_lvl, 20);
    EXPECT_GT(gleiches_paar, 5);
    EXPECT_GT(schraube_kern, 20);
    EXPECT_GT(blech_2, 10);
    EXPECT_GT(duebel_guete, 20);
    EXPECT_GT(schaft_nur_mitte, 5);
    EXPECT_GT(platte_vorgebohrt, 10);
    EXPECT_GT(regel_nenn, 5);
}

} // namespace
