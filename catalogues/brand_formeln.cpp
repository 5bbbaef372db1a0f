/*
 * Evaluates two closed formulas without any state; d and f of the second are divisors and must be
 * non-zero.
 */
#include "brand_formeln.h"

#include <algorithm>

double Abminderung_d20(int flag, double d, double e) {
    const double r = (flag != 0 && e >= 20.0) ? e : 20.0;
    return std::min(d / r, 1.0);
}

double Ausklinkung_Faktor(int flag, double a, double b, double c, double d, double e, double f) {
    if (flag == 0) return a + (c - d * e * (a - b)) / f / d;
    return std::min(2.0 * a, a + c / f / d);
}
