// Tension by fastener kind; buckling of fully threaded screws with the elastic bedding
// of the thread in the timber.
#include "schafttragfaehigkeit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/ausziehparameter.h"
#include "design/bsp_lagen.h"
#include "design/fliessmoment.h"
#include "design/spannungsquerschnitt.h"
#include "design/vm_praedikate.h"
#include "mat_lookup.h"
#include "stguete.h"
#include "vm_typ.h"

namespace {

constexpr double kPiSchaft = std::numbers::pi;
constexpr double kGradSchaft = kPiSchaft / 180.0;

double Kreisflaeche(double d) { return kPiSchaft * d * d / 4.0; }

// Tension resistance factor k2 of a threaded fastener that is not countersunk.
constexpr double kK2 = 0.9;

// Buckling of a screw bedded in timber of density rho: N_pl of the core, the elastic
// bedding c_h of the thread, the reduction κ of the slenderness λ = √(N_pl / N_ki); at
// most the withdrawal of the thread.
KNICK_TEILE Knicken(int vm_typ, int rostfrei, double d, double d1, double rho, double l_ef, double epsilon) {
    KNICK_TEILE t;
    const bool assy = Is_VM_Assy(vm_typ) != 0;
    if (!assy && !Is_VM_Spax(vm_typ)) return t;
    t.N_pl = Kreisflaeche(d1) * (rostfrei ? 500.0 : 1000.0);
    if (assy) {
        t.F_ax = d * Ausziehparameter_Assy(d) * l_ef;
    } else {
        const double s = std::sin(epsilon * kGradSchaft), c = std::cos(epsilon * kGradSchaft);
        t.F_ax = Ausziehparameter_Spax(d) * d * l_ef * std::pow(rho / 350.0, 0.8);
        t.winkel_faktor = 1.2 * c * c + s * s;
    }
    const double c_h = (0.19 + 0.12 * d) * rho * (epsilon + 90.0) / 180.0;
    const double EI = 210000.0 * kPiSchaft * std::pow(d1, 4) / 64.0;
    const double N_ki = std::sqrt(c_h * EI);
    // Without bedding (no density, no core) the screw cannot carry compression.
    if (!(N_ki > 0.0)) {
        t.kappa = 0.0;
        return t;
    }
    const double lambda = std::sqrt(t.N_pl / N_ki);
    if (lambda > 0.2) {
        const double k = 0.5 * (1.0 + 0.49 * (lambda - 0.2) + lambda * lambda);
        t.kappa = 1.0 / (k + std::sqrt(k * k - lambda * lambda));
    }
    t.F_ki = std::min(t.kappa * t.N_pl, t.F_ax / t.winkel_faktor);
    return t;
}

} // namespace

double Zugtragfaehigkeit_VM(int vm_typ, int assy_variante, double d, int rostfrei, int st_guete, double f_u_k,
                           double d_kern) {
    if (Is_VM_Assy(vm_typ)) {
        if (rostfrei) return Zugtragfaehigkeit_Assy_Rostfrei(d);
        const bool erste_spalte = vm_typ != VM_ASSY_BENUTZER || assy_variante == 2;
        return Zugtragfaehigkeit_Assy(d, erste_spalte ? 1 : 0);
    }
    if (Is_VM_Spax(vm_typ)) return rostfrei ? Zugtragfaehigkeit_Spax_Rostfrei(d) : Zugtragfaehigkeit_Schraube(d);
    if (vm_typ == VM_SIMPSON_CNA) {
        if (d < 3.2) return 4500.0;
        if (d < 3.8) return 6500.0;
        return d >= 4.1 ? 17000.0 : 7500.0;
    }
    if (vm_typ == VM_SIMPSON_CSA) return d >= 4.1 ? 4900.0 : 3500.0;
    // Steel in tension, k2 · f_u · A (EN 1993-1-8 Table 3.4): a bolt on its thread's
    // stress area, a wood screw on its core, a staple on both legs, every other kind on
    // its shank.
    if (vm_typ == VM_BOLZEN) return kK2 * StGuete_Record(st_guete)->f_u * Spannungsquerschnitt(d);
    if (Is_VM_Holzschraube(vm_typ)) return d_kern > 0.0 ? kK2 * f_u_k * Kreisflaeche(std::min(d_kern, d)) : 0.0;
    if (vm_typ == VM_KLAMMER) return kK2 * f_u_k * 2.0 * Kreisflaeche(d);
    return kK2 * f_u_k * Kreisflaeche(d);
}

double Knicktragfaehigkeit_VM(int mat_typ, int guete, int vm_typ, int rostfrei, double d, double d1, double t,
                              double l_ef, double epsilon) {
    return Knicktragfaehigkeit_VM_Teile(mat_typ, guete, vm_typ, rostfrei, d, d1, t, l_ef, epsilon).F_ki;
}

KNICK_TEILE Knicktragfaehigkeit_VM_Teile(int mat_typ, int guete, int vm_typ, int rostfrei, double d, double d1,
                                         double t, double l_ef, double epsilon) {
    double rho = 0.0;
    Mat_Rhok(mat_typ, guete, t, &rho, nullptr);
    return Knicken(vm_typ, rostfrei, d, d1, rho, l_ef, epsilon);
}

double Knicktragfaehigkeit_BSP(const CLT_LAYUP* lay, int vm_typ, int rostfrei, double d, double d1, double tiefe,
                               double l_ef, double epsilon) {
    return Knicktragfaehigkeit_BSP_Teile(lay, vm_typ, rostfrei, d, d1, tiefe, l_ef, epsilon).F_ki;
}

KNICK_TEILE Knicktragfaehigkeit_BSP_Teile(const CLT_LAYUP* lay, int vm_typ, int rostfrei, double d, double d1,
                                          double tiefe, double l_ef, double epsilon) {
    if (!lay) return KNICK_TEILE{};
    return Knicken(vm_typ, rostfrei, d, d1, Rhok_Mittel_BSP(lay, 0.0, tiefe), l_ef, epsilon);
}
