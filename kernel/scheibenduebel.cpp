/*
 * Multiplies a connector's base value by a thickness factor k1 and a density factor k3. Both entry
 * points find k1 from their own minimum thicknesses, then call Beiwerte, which supplies k3 and
 * also fills the four factors of the result. A type without a base value yields 0, yet its factors
 * are still written.
 */
#include "scheibenduebel.h"

#include <algorithm>
#include <cmath>

#include "design/eindringtiefe.h"
#include "nad_parameter_set.h"
#include "vm_typ.h"

namespace {

bool Ist_Gross(int vm_typ) { return vm_typ == VM_SCHDUEBEL_C10 || vm_typ == VM_SCHDUEBEL_C11; }

double Basiswert(int vm_typ, double d_c) {
    if (vm_typ == VM_SCHDUEBEL_C1 || vm_typ == VM_SCHDUEBEL_C5 || vm_typ == VM_SCHDUEBEL_C2)
        return 18.0 * std::pow(d_c, 1.5);
    if (Ist_Gross(vm_typ)) return 25.0 * std::pow(d_c, 1.5);
    return 0.0;
}

// k3, k2 and a3,t, stored with k1 when a result is given; returns k3.
double Beiwerte(int vm_typ, double d_c, double d, double rho, double k1, STIFT_RESULT* r) {
    double k3 = rho / 350.0, k2 = 1.0, a3t = 0.0;
    if (Act_NAD_EC5 != nullptr) {
        // The cap takes hold above a density of 525; without an annex k3 grows without limit.
        k3 = std::min(k3, 1.5);
        // For d_c 75 and d 12 the smaller types compare 82.5, 84 and 80, so a3t is 84 and k2 is 84
        // / 112.5 = 0.75.
        a3t = std::max({(Ist_Gross(vm_typ) ? 1.5 : 1.1) * d_c, 7.0 * d, 80.0});
        k2 = Ist_Gross(vm_typ) ? std::min(1.0, 0.5 * a3t / d_c) : std::min(1.0, a3t / (1.5 * d_c));
    }
    if (r) {
        r->k3_duebel = k3;
        r->k1_duebel = k1;
        r->a3t_duebel = a3t;
        r->k2_duebel = k2;
    }
    return k3;
}

} // namespace

double Calc_Scheibenduebel(int vm_typ, double d_c, double d, double h_e, double t1, double t2, double rho,
                           STIFT_RESULT* r) {
    const double g = Mindestwert_3d(h_e);
    const double l = Mindestwert_5d(h_e);
    // The thinner member in relation to its minimum governs: h_e 10 asks for 30 and 50, so t1 24
    // and t2 60 give 0.8.
    const double k1 = std::min({1.0, t1 / g, t2 / l});
    const double k3 = Beiwerte(vm_typ, d_c, d, rho, k1, r);
    if (r) {
        // The required thicknesses are only ever raised, so a larger demand already in the result
        // survives; they must hold a valid number before the call.
        r->t1_erf = std::max(r->t1_erf, g);
        r->t2_erf = std::max(r->t2_erf, l);
    }
    return k1 * k3 * Basiswert(vm_typ, d_c);
}

double Calc_Scheibenduebel_Einseitig(int vm_typ, double d_c, double d, double h_e, double t, double rho,
                                     STIFT_RESULT* r) {
    const double g = Mindestwert_5d(h_e);
    const double k1 = std::min(1.0, t / g);
    const double k3 = Beiwerte(vm_typ, d_c, d, rho, k1, r);
    if (r) r->t2_erf = std::max(r->t2_erf, g);
    return k1 * k3 * Basiswert(vm_typ, d_c);
}
