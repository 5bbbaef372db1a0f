/*
 * Reduces a count of fasteners in a row to the number that counts in design. Each rule finds a
 * value along the grain, and most then blend it with the full count by the angle. Calc_n_ef_VM
 * picks the rule from the fastener type and diameter.
 */
#include "wirksame_anzahl.h"

#include <algorithm>
#include <cmath>

#include "ausziehen_din.h"
#include "design/vm_praedikate.h"
#include "nad_parameter_set.h"
#include "vm_typ.h"

namespace {

// n at 90 degrees, n_ef,0 along the grain, linear between.
double Nach_Winkel(int n, double n_ef_0, double winkel) {
    return n * winkel / 90.0 + n_ef_0 * (90.0 - winkel) / 90.0;
}

// The fourth root as two square roots.
double Vierte_Wurzel(double x) { return std::sqrt(std::sqrt(x)); }

} // namespace

double Calc_n_ef(double d, int n, double a1, double winkel) {
    // The sign goes first, then reflex angles, then obtuse ones: 210 becomes 150, then 30.
    double alpha = std::fabs(winkel);
    if (alpha > 180.0) alpha = 360.0 - alpha;
    const double m = alpha > 90.0 ? 180.0 - alpha : alpha;
    if (n < 2) return n;
    const double s = Vierte_Wurzel(a1 / ((Act_NAD_EC5 != nullptr ? 13.0 : 10.0) * d));
    // The cap matters at wide spacing. With an annex, n = 5 and a1 = 5 d give 4.26 · 0.79 = 3.35.
    const double n_ef_0 = std::min(static_cast<double>(n), std::pow(n, 0.9) * s);
    return Nach_Winkel(n, n_ef_0, m);
}

double Calc_n_ef_Duebel(int n, double winkel) {
    if (n <= 1) return n;
    // Six connectors count as 0.7 · 4 + 2 = 4.8; the value peaks at 6.05 for n = 11.
    const double r = (1.0 - n / 20.0) * (n - 2) + 2.0;
    if (Act_NAD_EC5 != nullptr) return r;
    return std::min(Nach_Winkel(n, r, winkel), 10.0);
}

double Calc_n_ef_Naegel(double d, int vorgebohrt, int n, double a1, double winkel) {
    if (n <= 1) return n;
    // The angle is not folded here, so it must already lie in 0..90.
    return Nach_Winkel(n, std::pow(n, Calc_Eindringfaktor(d, a1, vorgebohrt)), winkel);
}

double Calc_n_ef_VM(int vm_typ, double d, int vorgebohrt, int n, double a1, double winkel) {
    if (vm_typ == VM_NAGEL || vm_typ == VM_KLAMMER || Is_VM_Sondernagel_Gruppe(vm_typ))
        return Calc_n_ef_Naegel(d, vorgebohrt, n, a1, winkel);
    // The margin above 6 keeps a nominal 6 mm screw under the nail rule despite rounding.
    if (Is_VM_Holzschraube(vm_typ) || Is_VM_Spax(vm_typ) || Is_VM_Assy(vm_typ))
        return d > 6.001 ? Calc_n_ef(d, n, a1, winkel) : Calc_n_ef_Naegel(d, vorgebohrt, n, a1, winkel);
    if (Is_VM_Duebel_besonderer_Bauart(vm_typ)) return Calc_n_ef_Duebel(n, winkel);
    if (vm_typ == VM_STABDUEBEL || vm_typ == VM_BOLZEN) return Calc_n_ef(d, n, a1, winkel);
    return n;
}

double Calc_n_ef_Abstandsprodukt(double d, int n, double s1, double s2, double winkel) {
    if (n <= 1) return n;
    const double n_ef_0 = std::min(static_cast<double>(n), std::pow(n, 0.9) * Vierte_Wurzel(s1 * s2 / (50.0 * d * d)));
    return Nach_Winkel(n, n_ef_0, winkel);
}

double Calc_n_ef_Potenz(int n) { return n < 2 ? n : std::pow(n, 0.9); }
