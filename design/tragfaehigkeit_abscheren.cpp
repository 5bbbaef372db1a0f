// Lateral capacity per shear plane: embedment strengths of both sides, yield moment by
// fastener kind, the yield modes by joint case, the rope effect, the staple factors and
// the bearing of a steel or aluminium plate.
#include "tragfaehigkeit_abscheren.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "alguete.h"
#include "design/bsp_lagen.h"
#include "design/ec5_anhang.h"
#include "design/fliessmoment.h"
#include "design/holz_bemessung.h"
#include "design/lochleibung.h"
#include "design/nachweis_gemeinsam.h"
#include "design/vm_praedikate.h"
#include "mat_lookup.h"
#include "stguete.h"
#include "vm_typ.h"

namespace {

constexpr double kGradAbscheren = std::numbers::pi / 180.0;
// Below this an embedment strength counts as missing.
constexpr double kFhMin = 0.000001;

// Embedment strength of one side with that side's own members.
struct Seite {
    const CLT_LAYUP* lay;
    int mat;
    int guete;
    double von;
    double bis;
    double alpha;   // force to grain, degrees
    double bb_D;    // beech-panel angles, radians
    double bb_E;
    double t;
    const double* frei;
};

// d_ll is the diameter of the formulas, d_regel the nominal one of the rules' choices and
// limits. A side without an embedment strength reports why in *code.
double Lochleibung_Seite(const VM_VERBINDUNG& v, const Seite& s, double d_ll, double d_regel, int* code) {
    *code = 0;
    if (s.lay && s.mat == MAT_BSP)
        return Lochleibung_BSP_Wirksam(s.lay, v.vm_typ, d_ll, d_regel, s.von, s.bis, v.vorgebohrt,
                                       s.alpha * kGradAbscheren, v.epsilon * kGradAbscheren, v.schmalseite, code);
    if (Is_Mat_Metallblech(s.mat)) return 0.0;
    // A user-defined material brings its own density.
    double rho = 0.0;
    Mat_Rhok(s.mat, s.guete, s.t, &rho, s.frei);
    if (s.mat == MAT_BAUBUCHE_PLATTE) {
        const double f = Lochleibung_Baubuche(v.vm_typ, s.guete, rho, d_ll, v.vorgebohrt, s.alpha * kGradAbscheren,
                                              s.bb_D, s.bb_E, nullptr, nullptr);
        if (!(f > kFhMin)) *code = VM_LOCHLEIBUNG_NICHT_ERMITTELBAR;
        return f;
    }
    double f_h = 0.0;
    *code = Lochleibung_VM_Wirksam(&f_h, d_ll, d_regel, v.vm_typ, v.vorgebohrt, s.alpha * kGradAbscheren, s.t, rho,
                                   s.mat, s.guete, nullptr);
    return f_h;
}

Seite Seite_1(const VM_VERBINDUNG& v) {
    return {v.lay_1, v.mat_1, v.guete_1, v.von_1, v.bis_1, v.alpha_1, v.bb_D_1, v.bb_E_1, v.t_1, v.frei_1};
}
Seite Seite_2(const VM_VERBINDUNG& v) {
    return {v.lay_2, v.mat_2, v.guete_2, v.von_2, v.bis_2, v.alpha_2, v.bb_D_2, v.bb_E_2, v.t_2, v.frei_2};
}

bool Hat_Lochleibungsbemessung(int vm_typ) {
    return Is_VM_Holzschraube(vm_typ) || Is_VM_Spax(vm_typ) || Is_VM_Assy(vm_typ) || vm_typ == VM_KLAMMER ||
           Is_VM_Nagelartig(vm_typ) || vm_typ == VM_STABDUEBEL || vm_typ == VM_BOLZEN;
}

// The joint cases of the yield-mode equations.
enum class Fall {
    HolzEinschnittig,  // A: side 1 timber or panel (side 2 may be a plate: then 0)
    HolzZweischnittig, // B: no plate
    BlechEinschnittig, // C: side 1 a plate
    BlechMitte,        // D: double shear, middle member a plate
    BlecheAussen,      // E: double shear, outer members plates
};

bool Ist_Blechfall(Fall f) { return f == Fall::BlechEinschnittig || f == Fall::BlechMitte || f == Fall::BlecheAussen; }

// Everything the yield modes need.
struct Werte {
    const VM_VERBINDUNG& v;
    double f_h_1;
    double f_h_2;
    double M_y;  // yield moment of the case
    double M_u;  // wood screws on a plate in single shear: the smooth-shank value
    double F;    // axial capacity for the rope effect (per leg of a staple)
    double d_nenn;  // nominal diameter: the plate's thickness class is taken with it

    // A mode value with the rope effect added.
    double Seil(double R) const { return R + Seilwirkung_Anteil(v.vm_typ, R, F); }
};

double Min3(double a, double b, double c) { return std::min(a, std::min(b, c)); }

// Ultimate strength that bends the fastener: a dowel takes its own steel grade's f_u,k
// wherever it sits (it has no other strength the engineer sees), a bolt with a steel
// grade takes the grade's on the plate paths.
double Fu_des_Falls(const VM_VERBINDUNG& v, Fall fall) {
    if (v.vm_typ == VM_STABDUEBEL || (Ist_Blechfall(fall) && v.vm_typ == VM_BOLZEN && v.st_guete >= 0))
        return StGuete_Record(v.st_guete)->f_u;
    return v.f_u_k;
}

// The diameter a wood screw carries with: its smooth shank's d where the shank reaches
// at least 4d into the member at its point, else the thread's, 1.1 × the core diameter
// (EN 1995-1-1 8.7.1). Without a known core the thread carries nothing that could be
// shown: 0. Other kinds carry with d.
double Wirksamer_Durchmesser(const VM_VERBINDUNG& v, bool zweischnittig) {
    if (!Is_VM_Holzschraube(v.vm_typ)) return v.d;
    const double bis_spitzenseite = zweischnittig ? v.t_1 + v.t_2 : v.t_1;
    const double schaft_in_spitzenseite = v.l - v.l_g - bis_spitzenseite;
    if (schaft_in_spitzenseite + 1e-9 >= 4.0 * v.d) return v.d;
    return v.d_kern > 0.0 ? std::min(v.d, 1.1 * v.d_kern) : 0.0;
}

// Yield moment M_y,Rk (Nmm) of the fastener in this case; d_nenn the nominal diameter
// where the record carries a wood screw's effective one.
double Fliessmoment_des_Falls(const VM_VERBINDUNG& v, Fall fall, double f_u, double d_nenn) {
    const int vm = v.vm_typ;
    const double d = v.d;
    if (Is_VM_Spax(vm)) return v.rostfrei ? Fliessmoment_Spax_Rostfrei(d) : Fliessmoment_Spax(d);
    if (Is_VM_Assy(vm)) return v.rostfrei ? Fliessmoment_Assy_Rostfrei(d) : Fliessmoment_Assy(d);
    if (vm == VM_BOLZEN && v.gewindestange) return Fliessmoment_VM(Gewinde_Ersatzdurchmesser(d), f_u);
    if (Is_VM_Holzschraube(vm)) {
        const double M = fall == Fall::BlechMitte || fall == Fall::BlecheAussen ? Fliessmoment_VM(d_nenn, f_u)
                                                                                : Fliessmoment_halb(d_nenn, f_u);
        // On its thread the screw yields as a pin of the thread's diameter, never above
        // the moment of its nominal size.
        return d < d_nenn ? std::min(M, Fliessmoment_VM(d, f_u)) : M;
    }
    if (vm == VM_SIMPSON_CSA) return Fliessmoment_Simpson(d, 1);
    if (vm == VM_KLAMMER) return Fliessmoment_d3(d);
    return Fliessmoment_VM(d, f_u);
}

// Case A, equation (8.6): modes a to f.
double Holz_einschnittig(const Werte& w) {
    const double d = w.v.d, t1 = w.v.t_1, t2 = w.v.t_2, f1 = w.f_h_1, M = w.M_y;
    const double b = w.f_h_2 / w.f_h_1;
    const double q = t2 / t1;
    const double a = f1 * t1 * d;
    const double mb = w.f_h_2 * t2 * d;
    const double c = w.Seil(a / (1.0 + b) *
                            (std::sqrt(b + 2.0 * b * b * (1.0 + q + q * q) + b * b * b * q * q) - b * (1.0 + q)));
    const double md = w.Seil(1.05 * a / (2.0 + b) *
                             (std::sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * M / (f1 * d * t1 * t1)) - b));
    const double me = w.Seil(1.05 * f1 * t2 * d / (1.0 + 2.0 * b) *
                             (std::sqrt(2.0 * b * b * (1.0 + b) + 4.0 * b * (1.0 + 2.0 * b) * M / (f1 * d * t2 * t2)) - b));
    const double mf = w.Seil(1.15 * std::sqrt(2.0 * b / (1.0 + b)) * std::sqrt(2.0 * M * f1 * d));
    return std::min({a, mb, c, md, me, mf});
}

// Case B, equation (8.7): modes g, h, j, k.
double Holz_zweischnittig(const Werte& w) {
    const double d = w.v.d, t1 = w.v.t_1, t2 = w.v.t_2, f1 = w.f_h_1, M = w.M_y;
    const double b = w.f_h_2 / w.f_h_1;
    const double g = f1 * t1 * d;
    const double h = 0.5 * w.f_h_2 * t2 * d;
    const double j = w.Seil(1.05 * g / (2.0 + b) *
                            (std::sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * M / (f1 * d * t1 * t1)) - b));
    const double k = w.Seil(1.15 * std::sqrt(2.0 * b / (1.0 + b)) * std::sqrt(2.0 * M * f1 * d));
    return std::min({g, h, j, k});
}

// Thick plate: full embedment, one hinge and two hinges (8.10, 8.13).
double Dickes_Blech(const Werte& w, double f_h, double t, double M_zweites) {
    const double d = w.v.d;
    const double voll = f_h * t * d;
    const double ein = w.Seil(voll * (std::sqrt(2.0 + 4.0 * M_zweites / (f_h * d * t * t)) - 1.0));
    return std::min(voll, ein);
}

// Two hinges of a wood screw whose smooth shank reaches into the timber: the hinge in
// the shank takes M_u, the one in the thread M_y.
double Holzschraube_zwei_Fliessgelenke(const Werte& w, double f_h) {
    const double d = w.v.d;
    const double s = w.v.l - w.v.t_1 - w.v.l_g;
    const double X1 = std::sqrt(2.0) * std::sqrt(2.0 * w.M_u * f_h * d);
    const double X2 = std::sqrt(2.0) * std::sqrt((w.M_u + w.M_y) * f_h * d);
    const double X = s > X2 / (d * f_h) ? X1 : X2;
    const double X3 = d * f_h * s + std::sqrt(2.0) * std::sqrt(2.0 * w.M_y * f_h * d);
    return 1.15 * Min3(X, X1, X3);
}

// Value between the thin and the thick plate by the plate's thickness class.
double Nach_Blechklasse(const Werte& w, double duenn, double dick) {
    const VM_VERBINDUNG& v = w.v;
    double k = 0.0;
    switch (Blechdicke_Klasse(v.vm_typ, v.mat_1, w.d_nenn, v.t_1, &k)) {
    case 0: return duenn;
    case 2: return dick;
    default: return k * dick + (1.0 - k) * duenn;
    }
}

// Case C, equations (8.9), (8.10) and the interpolation between them.
double Blech_einschnittig(const Werte& w) {
    const VM_VERBINDUNG& v = w.v;
    const double d = v.d, t2 = v.t_2, f = w.f_h_2;
    const bool holzschraube = Is_VM_Holzschraube(v.vm_typ);
    // Thin plate: embedment 0.4·f_h·t·d, or bending with the rope-effect share capped
    // by the fastener kind as in every other mode with a plastic hinge.
    const double duenn = std::min(0.4 * f * t2 * d, w.Seil(1.15 * std::sqrt(2.0 * w.M_y * f * d)));
    const double zwei = holzschraube ? Holzschraube_zwei_Fliessgelenke(w, f) : 2.3 * std::sqrt(w.M_y * f * d);
    const double dick = std::min(Dickes_Blech(w, f, t2, holzschraube ? w.M_u : w.M_y), w.Seil(zwei));
    return Nach_Blechklasse(w, duenn, dick);
}

// Case D, equation (8.11) and the thick-plate form of (8.13): a plate as middle member.
double Blech_Mitte(const Werte& w) {
    const double f = w.f_h_1;
    return std::min(Dickes_Blech(w, f, w.v.t_1, w.M_y), w.Seil(2.3 * std::sqrt(w.M_y * f * w.v.d)));
}

// Case E, equations (8.12) and (8.13): plates as outer members.
double Bleche_aussen(const Werte& w) {
    const VM_VERBINDUNG& v = w.v;
    const double f = w.f_h_2, d = v.d;
    const double halb = 0.5 * f * v.t_2 * d;
    const double duenn = std::min(halb, w.Seil(1.15 * std::sqrt(2.0 * w.M_y * f * d)));
    const double dick = std::min(halb, w.Seil(2.3 * std::sqrt(w.M_y * f * d)));
    return Nach_Blechklasse(w, duenn, dick);
}

// Timber thicknesses that carry the fastener in this case and the embedment strengths
// the case needs; a missing one gives no capacity.
bool Bemessbar(const Werte& w, Fall fall) {
    const VM_VERBINDUNG& v = w.v;
    switch (fall) {
    case Fall::HolzEinschnittig:
    case Fall::HolzZweischnittig:
        return w.f_h_1 >= kFhMin && w.f_h_2 >= kFhMin && v.t_1 > 0.0 && v.t_2 > 0.0;
    case Fall::BlechMitte: return w.f_h_1 >= kFhMin && v.t_1 > 0.0;
    case Fall::BlechEinschnittig:
    case Fall::BlecheAussen: return w.f_h_2 >= kFhMin && v.t_2 > 0.0;
    }
    return false;
}

double Wert_des_Falls(const Werte& w, Fall fall) {
    if (!Bemessbar(w, fall)) return 0.0;
    switch (fall) {
    case Fall::HolzEinschnittig: return Holz_einschnittig(w);
    case Fall::HolzZweischnittig: return Holz_zweischnittig(w);
    case Fall::BlechEinschnittig: return Blech_einschnittig(w);
    case Fall::BlechMitte: return Blech_Mitte(w);
    case Fall::BlecheAussen: return Bleche_aussen(w);
    }
    return 0.0;
}

// Bearing of the fastener in the hole of a steel or aluminium plate (material mat, grade
// guete, thickness t). It is a resistance of the plate, not of the timber: it takes no
// k_mod and its own partial factor, so the verification compares it as a design value
// with the timber's and it does not limit F_v,Rk here. f_u of a steel plate from the
// grade's Eurocode set while an EC5 part is current, as its yield strength, at the
// plate's thickness (EN 1993-1-1 Table 3.1: S355 510 N/mm² up to 40 mm). The
// fastener bears with its nominal d (EN 1993-1-8 Table 3.4), also where a wood screw's
// thread carries in the timber with a smaller one.
void Blech_Lochleibung(const VM_VERBINDUNG& v, int mat, int guete, double t, double d_nenn, VM_KENNWERTE* kw) {
    if (!kw) return;
    BLECH_LOCHLEIBUNG& b = kw->blech;
    b = BLECH_LOCHLEIBUNG{};
    b.mat = mat;
    b.f_u_k = Blech_Fu(mat, guete, t);
    b.d = d_nenn;
    b.d_0 = Blech_Lochdurchmesser(v.vm_typ, v.passbolzen, d_nenn);
    b.t = t;
    // A staple bears with both legs, as its lateral capacity counts both.
    b.loecher = v.vm_typ == VM_KLAMMER ? 2 : 1;
    b.F_b_Rk = b.loecher * Stahlblech_Lochleibung(v.vm_typ, d_nenn, b.f_u_k, v.passbolzen, t, 1.0, &b.k_1, &b.alpha_b);
    if (mat == MAT_ALUMINIUMBLECH) {
        kw->f_u_k_alu = b.f_u_k;
        kw->F_b_Rk_alu = b.F_b_Rk;
        kw->k_1_alu = b.k_1;
        kw->alpha_b_alu = b.alpha_b;
    }
}

double Tragfaehigkeit(const VM_VERBINDUNG* pv, VM_KENNWERTE* kw, bool zweischnittig) {
    if (!pv) return 0.0;
    const int vm = pv->vm_typ;
    if (!Hat_Lochleibungsbemessung(vm) || !(pv->d > 0.0)) return 0.0;
    // Embedment, yield moment and modes all take the diameter the fastener carries with.
    VM_VERBINDUNG v = *pv;
    v.d = Wirksamer_Durchmesser(*pv, zweischnittig);
    if (!(v.d > 0.0)) return 0.0;

    // A bolt that is not a fitted bolt sits in a hole 1 mm wider. A wood screw on its
    // thread keeps the rules of its nominal size.
    const double d_ll = vm == VM_BOLZEN && !v.passbolzen ? v.d + 1.0 : v.d;
    const double d_regel = Is_VM_Holzschraube(vm) ? pv->d : d_ll;
    int code_1 = 0, code_2 = 0;
    const double f_h_1 = Lochleibung_Seite(v, Seite_1(v), d_ll, d_regel, &code_1);
    const double f_h_2 = Lochleibung_Seite(v, Seite_2(v), d_ll, d_regel, &code_2);

    const bool blech_1 = Is_Mat_Metallblech(v.mat_1) != 0;
    const bool blech_2 = Is_Mat_Metallblech(v.mat_2) != 0;
    Fall fall;
    if (!zweischnittig)
        fall = blech_1 ? Fall::BlechEinschnittig : Fall::HolzEinschnittig;
    else
        fall = blech_1 ? Fall::BlecheAussen : blech_2 ? Fall::BlechMitte : Fall::HolzZweischnittig;

    const double f_u = Fu_des_Falls(v, fall);
    const Werte w{v,
                  f_h_1,
                  f_h_2,
                  Fliessmoment_des_Falls(v, fall, f_u, pv->d),
                  Fliessmoment_VM(v.d, f_u),
                  vm == VM_KLAMMER ? v.F_ax / 2.0 : v.F_ax,
                  pv->d};
    double R = Wert_des_Falls(w, fall);

    if (vm == VM_KLAMMER) {
        R *= 2.0;  // two legs
        if ((v.mat_1 == MAT_FERMACELL || v.mat_2 == MAT_FERMACELL) && v.d > 1.5) R *= 1.5 / v.d;
        if (v.theta < 30.0) R *= 0.7;
    }

    // The plate's own bearing (a plate in the middle of a double-shear joint first, the
    // outer plates after it).
    if (zweischnittig && blech_2) Blech_Lochleibung(v, v.mat_2, v.guete_2, v.t_2, pv->d, kw);
    if (blech_1) Blech_Lochleibung(v, v.mat_1, v.guete_1, v.t_1, pv->d, kw);

    if (kw) {
        kw->code_1 = code_1;
        kw->code_2 = code_2;
        kw->f_h_1_k = blech_1 ? 0.0 : f_h_1;
        kw->f_h_2_k = f_h_2;
        kw->M_y_Rk = w.M_y;
    }
    return R;
}

} // namespace

double Blech_Fu(int mat, int guete, double t) {
    if (mat == MAT_ALUMINIUMBLECH) return AlGuete_Fu(guete);
    if (mat == MAT_STAHLBLECH) return StGuete_Fu(Stahl_Guete_Code(guete), t);
    return 0.0;
}

double Tragfaehigkeit_VM_einschnittig(const VM_VERBINDUNG* v, VM_KENNWERTE* kw) { return Tragfaehigkeit(v, kw, false); }

double Tragfaehigkeit_VM_zweischnittig(const VM_VERBINDUNG* v, VM_KENNWERTE* kw) { return Tragfaehigkeit(v, kw, true); }

double Tragfaehigkeit_VM_Scherfugen(VM_VERBINDUNG* v, int scherfugen, VM_KENNWERTE* kw) {
    if (!v) return 0.0;
    if (v->vm_typ == VM_KLAMMER && v->f_u_k < 800.0) v->f_u_k = 800.0;
    if (scherfugen == 1) return Tragfaehigkeit_VM_einschnittig(v, kw);
    if (scherfugen == 2) return Tragfaehigkeit_VM_zweischnittig(v, kw);
    return 0.0;
}
