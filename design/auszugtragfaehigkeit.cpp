// Withdrawal capacities: the member rule (density and effective length from the
// geometry), the rule by fastener kind, the product-line rule of special nails in
// cross-laminated timber, and two screw and panel forms of the same formulas.
#include "auszugtragfaehigkeit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/vm_data.h"
#include "design/ausziehparameter.h"
#include "design/bsp_lagen.h"
#include "design/ec5_anhang.h"
#include "design/vm_praedikate.h"
#include "mat_lookup.h"
#include "vm_typ.h"

namespace {

constexpr double kGrad = std::numbers::pi / 180.0;

// Moisture content the staple parameter takes for the fibre-saturation flag, %.
double Feuchte(int fasersaettigung) { return fasersaettigung ? 30.0 : 0.0; }

// Special nails and the Simpson nails may take no withdrawal in cross-laminated timber
// below this parameter.
bool Unter_BSP_Grenze(double f, double rho) { return f < 50e-6 * rho * rho - 0.001; }

// Parameter of the Simpson nails: CSA 13.8 / 15 by diameter; CNA from density, diameter
// and effective length.
double Simpson_Parameter(int vm_typ, double rho, double d, double l_ef) {
    if (vm_typ == VM_SIMPSON_CSA) return d < 4.1 ? 13.8 : 15.0;
    return std::min(rho * (1.0 + 1.5 * d / l_ef) * 6.125 / 350.0,
                    (10.92 - 0.0158 * d - 0.0968 * l_ef) * rho * rho / (320.0 * 320.0));
}

// Wood screws (8.7.2, (8.38)–(8.40)): k_d · 0.52 d^-0.5 l_ef^-0.1 ρ^0.8 · d · l_ef /
// (sin²ε + 1.2 cos²ε), epsilon in radians. k_d = min(d/8, 1) for every screw: the
// formula is given for 6 ≤ d ≤ 12 and 0.6 ≤ d1/d ≤ 0.75, and outside that range k_d ≤ 1
// is the safe continuation (k_d = 1 would raise a thin screw's capacity by 8/d).
double Holzschraube(double d, double l_ef, double rho, double eps) {
    const double kd = std::min(d / 8.0, 1.0);
    const double s = std::sin(eps), c = std::cos(eps);
    return kd * 0.52 * std::pow(d, -0.5) * std::pow(l_ef, -0.1) * std::pow(rho, 0.8) * d * l_ef / (s * s + 1.2 * c * c);
}

// SPAX and ASSY after their approvals: l_ef · min(d, 32) · f · (ρ/350)^0.8, ASSY below
// 45° times (0.3 + 0.7 ε/45); epsilon in degrees. *f gets the parameter without factor.
double Spax_Assy(int vm_typ, double d, double l_ef, double rho, double eps, double* f) {
    const bool assy = Is_VM_Assy(vm_typ) != 0;
    *f = assy ? Ausziehparameter_Assy(d) : Ausziehparameter_Spax(d);
    const double faktor = assy && eps < 45.0 ? 0.3 + 0.7 * eps / 45.0 : 1.0;
    return l_ef * std::min(d, 32.0) * *f * faktor * std::pow(rho / 350.0, 0.8);
}

// Effective length in the member: the thread counts back l_g from e, the tip or the
// member's far face, whichever comes first (callers pass the thread length that lies in
// the member); 0 when the fastener does not reach the member.
double Wirksame_Laenge(double l_tot, double l_g, double s_von, double s_bis, double* e_aus) {
    const double e = std::min(s_bis, l_tot);
    if (e_aus) *e_aus = e;
    return std::max(0.0, e - std::max(std::max(s_von, 0.0), e - l_g));
}

// Length of [a, b] inside [von, bis].
double Ueberdeckung(double a, double b, double von, double bis) { return std::max(0.0, std::min(b, bis) - std::max(a, von)); }

// Product-line rule of special nails in cross-laminated timber of lines 0 to 2.
double Sondernagel_Produktlinie(const CLT_LAYUP& lay, int vm_typ, int vorgebohrt, int vorgebohrt_kern, double d,
                                double l_ef, double e, double rho, double* f_ax, int* code) {
    double f = Ausziehparameter_f1k(vm_typ, 0.0, vorgebohrt, vorgebohrt_kern, rho);
    if (vm_typ == VM_SIMPSON_CSA || vm_typ == VM_SIMPSON_CNA) f = Simpson_Parameter(vm_typ, rho, d, l_ef);
    double F = 0.0;
    int meldung = 0;
    const double voll = 14.0 * std::pow(d, 0.6) * l_ef;
    if (lay.linie == 0 || lay.linie == 1) {
        const double k = lay.linie == 0 && d < 5.99999 ? 0.8 : 1.0;
        if (f >= 50e-6 * rho * rho - 0.001)
            F = voll * k;
        else
            meldung = VM_AUSZIEHPARAMETER_ZU_KLEIN;
        // On line 0 the thread must reach beyond the second layer.
        if (lay.linie == 0 && (lay.n_schichten < 3 || !(e > lay.schicht[0].d + lay.schicht[1].d))) {
            F = 0.0;
            meldung = VM_EINDRINGTIEFE_UNTER_8D;
        }
    } else {
        const bool zu_kurz = 8.0 * d > l_ef;
        if (f < 4.5)
            meldung = zu_kurz ? VM_EINDRINGTIEFE_UNTER_8D : VM_AUSZIEHPARAMETER_ZU_KLEIN;
        else if (zu_kurz)
            meldung = VM_EINDRINGTIEFE_UNTER_8D;
        else
            F = voll;
    }
    if (code) *code = meldung;
    if (f_ax) *f_ax = f;
    return F;
}

// Staples with resin coating under the national rules.
double Klammer_national(double theta, int fasersaettigung, double rho, double d, double l_ef, double* f) {
    const double l = std::min(l_ef, 20.0 * d);
    if (theta > 29.9) {
        // Crown across the grain: the legs hold like special nails of load class 2.
        *f = Ausziehparameter_f1k(19, 0.0, 0, 0, rho);
        double F = *f * d * l;
        if (l < 8.0 * d) F *= l / (2.0 * d) - 3.0;
        return 2.0 * std::max(F, 0.0);
    }
    *f = Ausziehparameter_f1k(VM_KLAMMER, Feuchte(fasersaettigung), 0, 0, rho);
    double F = 2.0 * *f * d * l;
    if (l < 12.0 * d) F *= l / (4.0 * d) - 2.0;
    return F;
}

} // namespace

double Auszugtragfaehigkeit_VM(int vm_typ, int mat_typ, double rho_k, int fasersaettigung, double /*dicke*/,
                               int vorgebohrt, int vorgebohrt_kern, double d, double /*d1*/, double l_ef,
                               double epsilon, int geharzt, double theta, double* f_ax) {
    const bool national = EC5_Nationale_Regeln();
    const bool bsp = mat_typ == MAT_BSP;
    double f = 0.0;
    double F = 0.0;
    if (vm_typ == VM_KLAMMER) {
        if (!geharzt) return 0.0;
        if (national) F = Klammer_national(theta, fasersaettigung, rho_k, d, l_ef, &f);
    } else if (vm_typ == VM_NAGEL) {
        // Smooth nails in pre-drilled holes take no withdrawal.
        if (!vorgebohrt && !vorgebohrt_kern) {
            f = Ausziehparameter_f1k(VM_NAGEL, 0.0, 0, 0, rho_k);
            F = f * d * l_ef;
            if (l_ef < 12.0 * d) F *= l_ef / (4.0 * d) - 2.0;
        }
    } else if (vm_typ == VM_SIMPSON_CNA || vm_typ == VM_SIMPSON_CSA) {
        f = Simpson_Parameter(vm_typ, rho_k, d, l_ef);
        F = bsp && Unter_BSP_Grenze(f, rho_k) ? 0.0 : f * d * l_ef;
    } else if (Is_VM_Sondernagel_Gruppe(vm_typ)) {
        f = Ausziehparameter_f1k(vm_typ, 0.0, vorgebohrt, vorgebohrt_kern, rho_k);
        F = f * d * l_ef;
        if (l_ef < 8.0 * d) F *= l_ef / (2.0 * d) - 3.0;
        if (bsp && Unter_BSP_Grenze(f, rho_k)) F = 0.0;
    } else if (Is_VM_Holzschraube(vm_typ)) {
        if (l_ef > 0.0 && d > 0.0) F = Holzschraube(d, l_ef, rho_k, epsilon * kGrad);
    } else if (Is_VM_Spax(vm_typ) || Is_VM_Assy(vm_typ)) {
        F = Spax_Assy(vm_typ, d, l_ef, rho_k, epsilon, &f);
    }
    if (vm_typ == VM_KLAMMER && national && theta < 30.0) F *= 0.7;
    if (f_ax) *f_ax = f;
    // No thread in the member holds nothing (the shortening factors would turn a
    // negative length positive).
    if (!(l_ef > 0.0)) return 0.0;
    return std::max(F, 0.0);
}

double Auszugtragfaehigkeit_Bauteil(int vm_typ, const BEN_SCHRAUBE_DATA* /*schraube*/, const CLT_LAYUP* lay,
                                    int mat_typ, int guete, int fasersaettigung, int geharzt, double theta,
                                    double dicke, int vorgebohrt, int vorgebohrt_kern, double d, double d1,
                                    double l_tot, double l_g, double s_von, double s_bis, double epsilon,
                                    double* f_ax, double* l_ef, int* code) {
    if (code) *code = 0;
    if (l_tot < 0.1 || l_g < 0.1 || s_bis - s_von < 0.1) return 0.0;
    const bool bsp = lay && mat_typ == MAT_BSP;
    double rho = 0.0;
    if (bsp) {
        // The penetrated range measured across the panel.
        const double s = std::sin(epsilon * kGrad);
        rho = Rhok_Mittel_BSP(lay, s_von * s, s_bis * s);
    } else {
        Mat_Rhok(mat_typ, guete, l_tot, &rho, nullptr);
    }
    double e = 0.0;
    const double lef = Wirksame_Laenge(l_tot, l_g, s_von, s_bis, &e);
    double F;
    if (bsp && Is_VM_Sondernagel_Gruppe(vm_typ) && lay->linie >= 0 && lay->linie <= 2)
        F = Sondernagel_Produktlinie(*lay, vm_typ, vorgebohrt, vorgebohrt_kern, d, lef, e, rho, f_ax, code);
    else
        F = Auszugtragfaehigkeit_VM(vm_typ, mat_typ, rho, fasersaettigung, dicke, vorgebohrt, vorgebohrt_kern, d, d1,
                                    lef, epsilon, geharzt, theta, f_ax);
    if (l_ef) *l_ef = lef;
    return F;
}

double Auszugtragfaehigkeit_Schraube2(int vm_typ, const BEN_SCHRAUBE_DATA* schraube, double d, double /*d1*/,
                                      double s_bis, double l_g, double s_von, double l_tot, double rho_k,
                                      double epsilon) {
    double l_ef = Wirksame_Laenge(l_tot, l_g, s_von, s_bis, nullptr);
    if (vm_typ == VM_ASSY_BENUTZER && schraube) {
        // The user-defined ASSY screw knows where its threads lie: at the tip (partial
        // thread), under the head, over the whole length, or under the head and at the tip.
        const double l = schraube->werte[BS_L];
        const double von = std::max(s_von, 0.0);
        const double unter_kopf = Ueberdeckung(0.0, schraube->werte[BS_LEF_K], von, s_bis);
        const double spitze = Ueberdeckung(l - schraube->werte[BS_LEF_S], l, von, s_bis);
        switch (schraube->ints[BS_GEWINDE]) {
        case 0: l_ef = spitze; break;
        case 1: l_ef = unter_kopf; break;
        case 2: l_ef = Ueberdeckung(0.0, l, von, s_bis); break;
        case 3: l_ef = unter_kopf + spitze; break;
        default: l_ef = 0.0; break;
        }
    }
    if (!(l_ef > 0.0) || !(d > 0.0)) return 0.0;
    if (Is_VM_Holzschraube(vm_typ)) return Holzschraube(d, l_ef, rho_k, epsilon);
    if (Is_VM_Assy(vm_typ)) {
        double f = 0.0;
        return Spax_Assy(vm_typ, d, l_ef, rho_k, epsilon / kGrad, &f);
    }
    if (Is_VM_Spax(vm_typ) && vm_typ != VM_SPAX_BENUTZER) {
        const double s = std::sin(epsilon), c = std::cos(epsilon);
        return Ausziehparameter_Spax(d) * d * l_ef * std::pow(rho_k / 350.0, 0.8) / (1.2 * c * c + s * s);
    }
    return 0.0;
}

double Auszugtragfaehigkeit_BSP2(const CLT_LAYUP* lay, int vm_typ, int vorgebohrt, int vorgebohrt_kern, double d,
                                 double l_ef, double epsilon) {
    if (!lay || !(l_ef > 0.0)) return 0.0;
    const double rho = Rhok_Mittel_BSP(lay, 0.0, l_ef);
    if (Is_VM_Spax(vm_typ) || Is_VM_Assy(vm_typ)) {
        double f = 0.0;
        return Spax_Assy(vm_typ, d, l_ef, rho, epsilon, &f);
    }
    if (!Is_VM_Sondernagel_Gruppe(vm_typ)) return 0.0;
    const double f = Ausziehparameter_f1k(vm_typ, 0.0, vorgebohrt, vorgebohrt_kern, rho);
    const double voll = 14.0 * std::pow(d, 0.6) * l_ef;
    switch (lay->linie) {
    case 0: {
        const double drei = lay->schicht[0].d + lay->schicht[1].d + lay->schicht[2].d;
        if (!(l_ef + 1.0 > drei)) return 0.0;
        const double s = std::sin(epsilon * kGrad), c = std::cos(epsilon * kGrad);
        return (d < 6.0 ? 0.8 : 1.0) * voll / (1.2 * c * c + s * s);
    }
    case 1:
        return d > 4.0 && l_ef >= 8.0 * d && f >= 50e-6 * rho * rho ? voll : 0.0;
    case 2:
        return d > 4.0 && l_ef >= 8.0 * d && f >= 4.5 ? voll : 0.0;
    case 3: case 4: case 5: case 6: case 7: {
        if (!(d > 2.7)) return 0.0;
        double F = f * d * l_ef;
        if (l_ef < 8.0 * d) F *= l_ef / (2.0 * d) - 3.0;
        return std::max(F, 0.0);
    }
    default:
        return 0.0;
    }
}
