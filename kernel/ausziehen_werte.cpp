/*
 * Small helpers without shared state: axis angle, bolt tension, thread lengths and the panel test.
 */
#include "ausziehen_werte.h"
#include "kern_gemeinsam.h"

#include <algorithm>
#include <cmath>

#include "design/vm_praedikate.h"
#include "stguete.h"

namespace {
}

AX_WINKEL Achswinkel(double grad) {
    const double a = grad * kPi / 180.0;
    return {std::sin(a), std::cos(a)};
}

double Zug_Bolzen(const STIFT_INPUT& e) {
    const double A = kPi * e.d * e.d / 4.0;
    if (e.stahlguete >= 0) return StGuete_Record(e.stahlguete)->f_u / 1.25 * A;
    return e.f_uk * A;
}

// With L_S = 60, a = 40, L_K = 30 and b = 50, index 1 gives l_ef = 40 and l_K = 30 + 20 = 50,
// while index 0 gives 40 and 20.
void Benutzer_Gewinde(const BEN_SCHRAUBE_DATA& s, int erste_zeile_auch, double a, double b, double* l_ef,
                      double* l_K) {
    const double L_S = s.werte[BS_LEF_S], L_K = s.werte[BS_LEF_K];
    const int gewinde = s.ints[BS_GEWINDE];
    if (gewinde == 1 || gewinde == erste_zeile_auch) {
        *l_ef = std::min(L_S, a) + std::max(0.0, L_K - b);
        *l_K = std::min(L_K, b) + std::max(0.0, L_S - a);
    } else if (gewinde == 0 || gewinde == 2) {
        *l_ef = std::min(L_S, a);
        *l_K = std::max(0.0, L_S - a);
    } else {
        *l_ef = L_S;
        *l_K = 0.0;
    }
}

bool Ax_Platte(int mat) { return Is_Mat_Holzwerkstoff(mat) != 0; }
