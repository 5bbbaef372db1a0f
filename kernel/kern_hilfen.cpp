/*
 * Picks the governing one of three capacities and works out compression perpendicular to the grain
 * for a row of contact areas. The two minimum rules form w, t and v and leave the choice, the code
 * and the outputs to Min3. The three compression routines all go through Querdruck_kA, so a change
 * there moves capacity, deformation and load share together. Nothing is stored between calls; of
 * the current EC5 part only its presence counts.
 */
#include "kern_hilfen.h"

#include <algorithm>
#include <cmath>

#include "design/holz_bemessung.h"
#include "nad_parameter_set.h"

namespace {

// v must be strictly below both others to give code 2, and a tie of t and w gives 1. With w = 5
// and t = v = 4 the code is 1 and the result 4.
double Min3(double w, double t, double v, int* code, double* w_aus, double* t_aus, double* v_aus) {
    if (code) *code = v < std::min(t, w) ? 2 : (t > w ? 0 : 1);
    if (w_aus) *w_aus = w;
    if (t_aus) *t_aus = t;
    if (v_aus) *v_aus = v;
    return std::min({v, t, w});
}

// k·A of a row of contact areas (l1, h, ü1, ü2, ℓ, b).
double Querdruck_kA(unsigned mat_typ, double l1, double h, double u1, double u2, double l, double b, int anzahl) {
    // An overhang counts up to 30: b 60, l 100, u1 50 and u2 10 give 60·160 + 60·140 = 18000.
    double A = b * (l + 30.0 + std::min(u1, 30.0)) + b * (l + 30.0 + std::min(u2, 30.0));
    if (anzahl >= 3) A += (anzahl - 2) * b * 60.0;
    return Kc90_Faktor(static_cast<int>(mat_typ), l1, h, 0) * A;
}

} // namespace

double Calc_Min3_Form35(double x1, double x2, double x3, double x4, double x5, double x6, double x7, double x8,
                        double x9, double x10, int* code, double* w, double* t, double* v) {
    // Only w uses the reduced r; t and v keep the full x5. With x9 = 40 and x10 = 100, r is
    // 0.8·x5, and it reaches x5 without a jump at x9 = 50.
    const double r = Act_NAD_EC5 != nullptr && x9 < 0.5 * x10 ? x5 * x9 / (0.5 * x10) : x5;
    return Min3(x1 * r / x7, x4 * std::min(x3, x2) * x5 * x6, 35.0 * x4 * x4 * x2 * x5 * x6 / x8, code, w, t, v);
}

double Calc_Min3_Form20(double x1, double x2, double x3, double x4, double x5, double x6, int* code, double* w,
                        double* t, double* v) {
    return Min3(x1 / x5, x3 * x4 * x2, 20.0 * x3 * x3 * x4 * x2 / x6, code, w, t, v);
}

double Prozent_Verhaeltnis(double x1, double x2, double x3, double* prozent) {
    const double p = std::fabs(x1) / x2 * 100.0;
    if (prozent) *prozent = p;
    return p / x3;
}

double Querdruck_Tragfaehigkeit(unsigned mat_typ, double x1, double x2, double x3, double x4, double x5, double x6,
                                double x7, int anzahl) {
    return x1 * Querdruck_kA(mat_typ, x2, x3, x4, x5, x6, x7, anzahl);
}

double Querdruck_Verformung(unsigned mat_typ, double x1, double x2, double x3, double x4, double x5, double x6,
                            int anzahl, double x7, double x8, double x9, double x10, double* out) {
    // x9 must not be 0, because the return divides by it again.
    const double wert = x7 * x9 / (x8 * x9 + x10 * Querdruck_kA(mat_typ, x1, x2, x3, x4, x5, x6, anzahl));
    if (out) *out = wert;
    return wert / x9;
}

double Querdruck_Lastanteil(unsigned mat_typ, double x1, double x2, double x3, double x4, double x5, double x6,
                            int anzahl, double x7, double x8, double x9) {
    if (Act_NAD_EC5 != nullptr) return 1.0;
    const double C = x9 * Querdruck_kA(mat_typ, x1, x2, x3, x4, x5, x6, anzahl);
    // C and x7·x8 act like two stiffnesses sharing a load: 300 against 100 gives 0.75.
    return C / (C + x7 * x8);
}
