/*
 * Calculates the axial capacity in three stages: look up the densities, let one rule chosen by
 * vm_typ fill an AX_WERTE, and finish in Abschluss, which joins withdrawal and head side, applies
 * the group factor, clamps and stores. A rule returning false skips the last stage, so only its
 * code reaches the result. Two point-side densities are in play: the one looked up here and the
 * one the caller left in rhok2, which must be read before Abschluss overwrites it.
 */
#include "ausziehen_na.h"

#include <algorithm>
#include <cmath>

#include "ausziehen_werte.h"
#include "ausziehen_zulassung.h"
#include "design/ausziehparameter.h"
#include "design/vm_praedikate.h"
#include "mat_lookup.h"
#include "nad_parameter_set.h"
#include "vm_typ.h"
#include "wirksame_anzahl.h"

namespace {

// An EC5 part alone is not enough; its national flag must be set too. Predrilled nails are refused
// under this condition, and staples carry load only under it.
bool Nationale_Regeln() { return Act_NAD_EC5 != nullptr && Act_NAD_EC5->national != 0; }

// Head pull-through of nails, staples and special nails: 70·10⁻⁶ ρ1², × 2/3 when wet.
double Kopf_Nagel(double rho1, int feucht) {
    // The density stops counting at 500, where the curve reaches 17.5. A density of 350 gives
    // 8.575, or about 5.72 when wet.
    double f = rho1 > 500.0 ? 17.499999999999996 : 70e-6 * rho1 * rho1;
    if (feucht) f *= 2.0 / 3.0;
    return f;
}

// 20·10⁻⁶·min(ρ, 500)² (the factor of a coated staple leg 40·10⁻⁶).
double Auszieh_Nagel(double rho, double faktor = 20e-6) {
    // A density of 350 gives 2.45 with the default factor and 4.9 with the one for coated legs;
    // above 500 there is no further gain.
    const double r = std::min(rho, 500.0);
    return faktor * r * r;
}

bool Nagel(const STIFT_INPUT& e, double t_pen, const AX_DICHTEN& rho, AX_WERTE* a, int* meldung) {
    const double d = e.d;
    if (e.vorgebohrt && Nationale_Regeln()) return *meldung = 148, false;
    if (t_pen < 8.0 * d) return *meldung = 149, false;
    a->f_ax = Auszieh_Nagel(rho.eingang2);
    a->f_head = Kopf_Nagel(rho.r1, e.feucht_eingebaut);
    a->l_ef = t_pen;
    a->F_w = a->f_ax * d * t_pen;
    a->F_head = a->f_head * e.d_kopf * e.d_kopf;
    // Between 8 d and 12 d both components fade linearly: d = 4 and t_pen = 40 give 40 / 16 − 2 =
    // 0.5. The exit below 8 d keeps the factor from turning negative.
    if (t_pen < 12.0 * d) {
        const double f = t_pen / (4.0 * d) - 2.0;
        a->F_w *= f;
        a->F_head *= f;
    }
    return true;
}

bool Klammer(const STIFT_INPUT& e, double t_pen, const AX_DICHTEN& rho, AX_WERTE* a, int* meldung) {
    const double d = e.d, b_R = e.d_kopf;
    // Returning true with an untouched AX_WERTE sends zeros through Abschluss, so the result block
    // is written with 0 instead of keeping old values.
    if (!Nationale_Regeln()) return true;  // staples carry no axial load
    if (t_pen < 12.0 * d) return *meldung = 151, false;
    a->f_head = Kopf_Nagel(rho.r1, e.feucht_eingebaut);
    a->F_head = 2.0 * a->f_head * b_R * d;
    const bool flach = e.winkel_klammer1 <= 29.9 || e.winkel_klammer2 <= 29.9;
    // A flat crown costs a coated staple its higher parameter: it is calculated like an uncoated
    // one, with 20·10⁻⁶ instead of 40·10⁻⁶.
    if (!e.geharzt || flach) {
        a->l_ef = std::min(t_pen, 20.0 * d);
        a->f_ax = Auszieh_Nagel(rho.eingang2);
        if (e.holzfeuchte > 20.0) {
            a->f_ax *= 2.0 / 3.0;
            *meldung = 1009;
        }
        a->F_w = 2.0 * a->f_ax * d * a->l_ef;
        if (a->l_ef < 12.0 * d) {
            const double f = a->l_ef / (4.0 * d) - 2.0;
            a->F_w *= f;
            a->F_head *= f;
        }
        if (e.winkel_klammer1 < 30.0 || e.winkel_klammer2 < 30.0) {
            a->F_w *= 0.7;
            a->F_head *= 0.7;
        }
        return true;
    }
    a->l_ef = std::min({e.l_gewinde, t_pen, 20.0 * d});
    a->f_ax = Auszieh_Nagel(rho.eingang2, 40e-6);
    a->F_w = 2.0 * a->f_ax * d * a->l_ef;
    // A short l_gewinde can bring l_ef below 8 d although t_pen has passed its check. The factor
    // is 1 at 8 d, 0.5 at 7 d and 0 at 6 d; below that it is negative and Abschluss turns the
    // withdrawal into 0.
    if (a->l_ef < 8.0 * d) a->F_w *= a->l_ef / (2.0 * d) - 3.0;
    if (e.winkel_klammer1 < 30.0) {
        a->F_w *= 0.7;
        a->F_head *= 0.7;
    }
    if (e.holzfeuchte > 20.0) *meldung = 1009;
    return true;
}

bool Holzschraube(const STIFT_INPUT& e, double t_pen, const AX_DICHTEN& rho, AX_WERTE* a, int* meldung) {
    const double d = e.d;
    if (t_pen < 6.0 * d) return *meldung = 152, false;
    const AX_WINKEL w = Achswinkel(e.winkel_achse);
    const double nenner = 1.2 * w.c * w.c + w.s * w.s;
    if (std::fabs(nenner) < 1e-5) return false;
    a->l_ef = std::min(e.l_gewinde, t_pen / w.s);
    // The parameter falls slowly with length, so the force grows less than proportionally. With d
    // = 8, l_ef = 64 and a density of 350 it is about 13.2 N/mm².
    a->f_ax = 0.52 * std::pow(d, -0.5) * std::pow(a->l_ef, -0.1) * std::pow(rho.r2, 0.8);
    const double q = e.d_kern / d;
    const bool mit_kd = q >= 0.6 && q <= 0.751 && d > 5.9 && d < 12.1;
    // Inside the window k_d is 0.75 for d = 6 and 1 from d = 8. Outside it the reported 0 means
    // not applied, and the force is calculated with 1.
    a->k_d = mit_kd ? std::min(d / 8.0, 1.0) : 0.0;
    a->F_w = a->f_ax * d * a->l_ef * (mit_kd ? a->k_d : 1.0) / nenner;
    // A washer wider than the head replaces pull-through by bearing on the timber; f_head then
    // stays 0 in the result.
    if (e.d_scheibe > e.d_kopf) {
        a->F_head = 3.0 * Unterlegscheibe_Flaeche(d, e.d_scheibe) * rho.fc90;
    } else {
        a->f_head = Kopfdurchziehparameter_Schraube(e.vm_typ, e.mat1, rho.r1, e.t1, e.d_kopf, e.d_scheibe > d);
        a->F_head = a->f_head * e.d_kopf * e.d_kopf;
    }
    a->gruppe = true;
    return true;
}

void Sondernagel(const STIFT_INPUT& e, double t_pen, const AX_DICHTEN& rho, AX_WERTE* a, int* meldung) {
    const double d = e.d, d_k = e.d_kopf;
    if (t_pen < 6.0 * d) *meldung = 150;
    a->l_ef = std::min(e.l_gewinde, t_pen);
    a->f_ax = Ausziehparameter_f1k(e.vm_typ, e.holzfeuchte, e.vorgebohrt, e.vorgebohrt_kern, rho.eingang2);
    a->F_w = a->f_ax * d * a->l_ef;
    if (a->l_ef < 8.0 * d) a->F_w *= a->l_ef / (2.0 * d) - 3.0;
    const int m1 = e.mat1;
    const bool platte =
        m1 == MAT_OSB || m1 == MAT_SPERRHOLZ || m1 == MAT_SPANPLATTE || m1 == MAT_KERTO_S || m1 == MAT_KERTO_Q;
    // Here the force is fixed and f_head is worked back from it for the report: d_k = 8 gives 400
    // / 64 = 6.25. A panel of exactly 12 mm already belongs to the next class, with 8.0.
    if (platte && e.t1 <= 11.99) {
        a->F_head = 400.0;
        a->f_head = 400.0 / (d_k * d_k);
        return;
    }
    if (platte && e.t1 <= 19.99) a->f_head = 8.0;
    else a->f_head = Kopfdurchziehparameter(e.vm_typ, e.feucht_eingebaut, platte ? 380.0 : rho.r1);
    a->F_head = a->f_head * d_k * d_k;
}

// Simpson nails hold only under a metal plate on the head side.
void Simpson(const STIFT_INPUT& e, double t_pen, const AX_DICHTEN& rho, AX_WERTE* a) {
    const double d = e.d;
    a->l_ef = std::min(e.l_gewinde, t_pen);
    if (!Is_Mat_Metallblech(e.mat1)) return;
    const double q = rho.eingang2 / 320.0;
    // The smaller of two expressions counts for VM_SIMPSON_CNA. With d = 4, l_ef = 50 and a
    // density of 350 they are 6.86 and about 7.20, so 6.86 is taken. The other type depends on the
    // diameter alone.
    a->f_ax = e.vm_typ == VM_SIMPSON_CNA ? std::min(6.125 * (1.0 + 1.5 * d / a->l_ef) * rho.eingang2 / 350.0,
                                                    (10.92 - 0.0158 * d - 0.0968 * a->l_ef) * q * q)
              : d < 4.1                  ? 13.8
                                         : 15.0;
    a->F_w = a->l_ef * d * a->f_ax;
}

// A bolt bears on its washer or, beside a metal member, on the plate; its tension caps it.
void Bolzen(const STIFT_INPUT& e, const AX_DICHTEN& rho, AX_WERTE* a) {
    const double d = e.d;
    const bool metall1 = Is_Mat_Metallblech(e.mat1), metall2 = Is_Mat_Metallblech(e.mat2);
    double flaeche = Unterlegscheibe_Flaeche(d, e.d_scheibe);
    if (metall1 || metall2) {
        const double blech = Unterlegscheibe_Flaeche_Blech(d, e.d_scheibe, metall1 ? e.t1 : e.t2);
        // In single shear the weaker of washer and plate governs; with more shear planes the plate
        // area alone counts. If both members are metal, the thickness of member 1 is used.
        flaeche = e.schnitte == 1 ? std::min(flaeche, blech) : blech;
    }
    const double F_A = 3.0 * flaeche * rho.fc90;
    const double F_t = Zug_Bolzen(e);
    // The bearing already covers the head side, so both fields get the same force and kopf_ohne
    // keeps Abschluss from comparing them.
    a->F_w = a->F_head = F_A <= F_t ? F_A : F_t;
    a->kopf_ohne = true;
}

// f_1,k reported beside the value: the approval screws' own 40·10⁻⁶·min(ρ2, 500)².
double F1k(const STIFT_INPUT& e, double rho2) {
    if (Is_VM_Spax(e.vm_typ) || Is_VM_Assy(e.vm_typ)) {
        if (e.vorgebohrt) return 0.0;
        const double f = Auszieh_Nagel(rho2, 40e-6);
        return e.vorgebohrt_kern ? 0.7 * f : f;
    }
    return Ausziehparameter_f1k(e.vm_typ, e.holzfeuchte, e.vorgebohrt, e.vorgebohrt_kern, rho2);
}

// The common end: head side, group factor, clamping, result block and design value. A
// component that its formula drives below 0 (a short profiled or threaded length, the
// Simpson CNA nail's parameter beyond its range, a head-side thread outside member 1)
// carries nothing: 0.
double Abschluss(const STIFT_INPUT& e, const AX_DICHTEN& rho, AX_WERTE a, STIFT_RESULT* r) {
    // The clamp works on the local copy and must come before the comparison, so that a negative
    // component gives 0 and is also reported as 0.
    for (double* x : {&a.F_w, &a.F_head, &a.F_K, &a.l_K, &a.f_ax}) *x = std::max(*x, 0.0);
    double F = a.F_w;
    if (!a.kopf_ohne && !Is_Mat_Metallblech(e.mat1)) F = a.F_head <= a.F_w ? a.F_head : a.F_w;
    // The group loss is spread over the single fastener: 4 screws count as 4^0.9 ≈ 3.48, a factor
    // of about 0.87. The test of anzahl also prevents a division by 0.
    const double n_ef = a.gruppe && e.ax_option2 && e.anzahl >= 1 ? Calc_n_ef_Potenz(e.anzahl) / e.anzahl : 1.0;
    F = std::max(F * n_ef, 0.0);
    if (r) {
        // These writes replace the densities the caller supplied. A second call on the same record
        // would therefore take its eingang2 from the looked-up value.
        r->rhok1 = rho.r1;
        r->rhok2 = rho.r2;
        r->ax_wert5 = a.l_K;
        r->l_ef_ax = a.l_ef;
        r->n_ef_faktor = n_ef;
        r->ax_wert12 = a.k_d;
        r->f_axk = a.f_ax;
        r->ax_faktor = 1.0;
        r->f_headk = a.f_head;
        r->FaxRk_auszieh = a.F_w;
        r->ax_wert2 = a.F_K;
        r->FaxRk_einzeln = F;
        r->FaxRk_kopf = a.F_head;
        r->FaxRk = F;
        if (e.vm_typ != VM_SIMPSON_CNA && e.vm_typ != VM_SIMPSON_CSA) r->f1k = F1k(e, rho.r2);
        r->stahl_massgebend = a.stahl;
        r->f2k = a.f_head;
        r->FaxRd = a.stahl ? F / 1.25 : F * std::sqrt(r->kmod1 * r->kmod2) / std::max(e.gammaM1, e.gammaM2);
    }
    return F;
}

} // namespace

double Calc_Ausziehwiderstand_NA(STIFT_INPUT e, double t_pen, double f_c90k, STIFT_RESULT* r) {
    AX_DICHTEN rho;
    Mat_Rhok(e.mat1, e.guete1, e.t1, &rho.r1, e.mat_frei);
    Mat_Rhok(e.mat2, e.guete2, e.t2, &rho.r2, e.mat_frei);
    // Without a result record this density is 0, and plain nails and staples then get no
    // withdrawal.
    rho.eingang2 = r ? r->rhok2 : 0.0;
    rho.fc90 = f_c90k;
    AX_WERTE a;
    int meldung = 0;
    bool weiter = true;
    const int vm = e.vm_typ;
    // The two Simpson types are tested ahead of the special-nail group, so they never reach
    // Sondernagel. A type matching no branch ends with 0 and no code.
    if (vm == VM_NAGEL) weiter = Nagel(e, t_pen, rho, &a, &meldung);
    else if (vm == VM_KLAMMER) weiter = Klammer(e, t_pen, rho, &a, &meldung);
    else if (Is_VM_Holzschraube(vm)) weiter = Holzschraube(e, t_pen, rho, &a, &meldung);
    else if (vm == VM_SIMPSON_CNA || vm == VM_SIMPSON_CSA) Simpson(e, t_pen, rho, &a);
    else if (Is_VM_Sondernagel_Gruppe(vm)) Sondernagel(e, t_pen, rho, &a, &meldung);
    else if (Is_VM_Spax(vm)) weiter = Axial_Spax(e, t_pen, rho, &a, &meldung, r);
    else if (Is_VM_Assy(vm)) weiter = Axial_Assy(e, t_pen, rho, &a, &meldung, r);
    else if (vm == VM_BOLZEN) Bolzen(e, rho, &a);
    else if (Is_VM_Duebel_besonderer_Bauart(vm) && vm != VM_RINGDUEBEL_A1 && vm != VM_SCHDUEBEL_B1) {
        a.F_w = 3.0 * Unterlegscheibe_Flaeche(e.d_bolzen, e.d_scheibe) * f_c90k;
        a.kopf_ohne = true;
    }
    if (meldung && r) r->meldung = meldung;
    if (!weiter) return 0.0;
    return Abschluss(e, rho, a, r);
}
