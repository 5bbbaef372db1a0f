/*
 * Evaluates closed-form timber design formulas, nearly all from their arguments alone;
 * Abminderung_067_075 also asks whether a national annex is in force. The two support-force
 * routines share one path: Feldanzahl derives the number of spans, Beiwerte picks a coefficient
 * pair for it, and Feldlast turns that pair into load terms added to the caller's own share.
 * Nothing is kept between calls, so the order of calls does not matter. Where a routine tests its
 * denominator it returns a fixed fallback; elsewhere the caller must pass non-zero divisors.
 */
#include "holz_formeln.h"

#include <algorithm>
#include <cmath>

#include "ec5_anhang.h"
#include "vm_praedikate.h"

namespace {

constexpr double PI_HALBE = 1.570796326795;

// Coefficients of a continuous beam's support force by number of spans n:
// A for the load over the span, W for the difference of the loads.
struct Auflagerbeiwerte {
    double A;
    double W;
};

// Row n - 1 belongs to n spans, so 0.375 is the end support of two spans.
constexpr Auflagerbeiwerte END_BEIWERTE[] = {
    {0.5, 0.3333333333333333}, {0.375, 0.354166}, {0.4, 0.3663},
    {0.392, 0.37352},          {0.395, 0.37765},  {0.4, 0.38118},
};
// The first row is zero because a single span has no inner support.
constexpr Auflagerbeiwerte INNEN_BEIWERTE[] = {
    {0.0, 0.0}, {1.25, 0.625}, {1.099, 0.7992000000000001}, {1.141, 0.884}, {1.132, 0.9339999999999999},
    {1.141, 0.9690000000000001},
};

// Number of spans: trunc(trunc(b) / c); 0 when c gives no number (c = 0).
double Feldanzahl(double b, double c) {
    // Only b is cut to a whole number before the division, c is not: b = 12.9 and c = 4 give 12 /
    // 4 = 3 spans, while b = 9.9 and c = 3.3 give 9 / 3.3 and so 2.
    const double n = std::trunc(std::trunc(b) / c);
    return std::isfinite(n) ? n : 0.0;
}

Auflagerbeiwerte Beiwerte(double n, bool innen) {
    // n is already whole here, so the cast loses nothing.
    if (n >= 1.0 && n <= 6.0) {
        const int i = static_cast<int>(n) - 1;
        return innen ? INNEN_BEIWERTE[i] : END_BEIWERTE[i];
    }
    // Reached for n = 0 as well as above six spans: A stays fixed and W grows with n, for example
    // 7 · 0.1415882 = 0.991 at an inner support.
    return innen ? Auflagerbeiwerte{1.141, n * 0.1415882} : Auflagerbeiwerte{0.4, n * 0.0546333};
}

// The load terms shared by both supports.
double Feldlast(const Auflagerbeiwerte& k, double c, double e, double h, double l) {
    // A takes the load h and W the excess of l over h; differences under 0.00001 count as none.
    // With A = 1.25, W = 0.625, c = 4, e = 1000, h = 1 and l = 3 the sum is 5 + 5 = 10.
    const double diff = h - l;
    const double v = (diff > -0.00001 && diff < 0.00001) ? 0.0 : l - h;
    return k.A * c * h * e / 1000.0 + c * e * v / 1000.0 * k.W;
}

} // namespace

double Eigenfrequenz_Balken(double l, double EI, double m) { return (PI_HALBE / (l * l)) * std::sqrt(EI / m); }

double Eigenfrequenz_Platte(double l, double b, double EI_l, double EI_b, double m) {
    const double lb = l / b;
    // With EI_b = 0 the last root is 1 and the result equals that of Eigenfrequenz_Balken.
    return (PI_HALBE / (l * l)) * std::sqrt(EI_l / m) * std::sqrt(1.0 + lb * lb * lb * lb * EI_b / EI_l);
}

double Wurzel4_Verhaeltnis(double a, double b, double c, double d) {
    if (d < 0.000001) return (a / b) * 5.623413251903491;
    return (a / b) * std::sqrt(std::sqrt(c / d));
}

double Wurzel_Eins_plus_Kehrwert4(double a) { return std::sqrt(1.0 + 1.0 / (a * a * a * a)); }

double Polygon_150_50(double a) {
    // The negated test also sends NaN to -1. Just below 0.5 the first segment is extended, so
    // 0.499 gives 150.06.
    if (!(a >= 0.499)) return -1.0;
    if (a < 1.0) return 150.0 - (a - 0.5) * 60.0;
    if (a < 2.0) return 120.0 - (a - 1.0) * 40.0;
    if (a < 4.001) return 80.0 - (a - 2.0) * 15.0;
    return -1.0;
}

double Polynom5_Verhaeltnis(double a, double b) {
    const double c = a / b;
    const double c2 = c * c, c3 = c2 * c, c4 = c3 * c, c5 = c4 * c;
    return 1.55743 - 1.763639 * c + 5.954181 * c2 - 11.35562 * c3 + 10.29283 * c4 - 3.685897 * c5;
}

double Interpolation_0912_2(double a) {
    static constexpr double X[] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    static constexpr double Y[] = {0.912, 0.918, 0.927, 0.934, 0.951, 0.969, 1.0, 1.05, 1.15, 1.40};
    for (int i = 1; i < 10; ++i) {
        // The first upper bound above a selects the segment: 0.65 gives 1.0 + 0.05 · 0.05 / 0.1 =
        // 1.025. Negative values extend the first segment, and the result jumps from nearly 1.40
        // to 2 at 0.9.
        if (a < X[i]) return Y[i - 1] + (a - X[i - 1]) * (Y[i] - Y[i - 1]) / (X[i] - X[i - 1]);
    }
    return 2.0;
}

double Kv_Ausklinkung(double k_n, double i, double h, double alpha, double x) {
    const double wh = std::sqrt(h);
    const double kv = k_n * (1.0 + 1.1 * std::pow(i, 1.5) / wh) /
                      (wh * (std::sqrt(alpha * (1.0 - alpha)) + 0.8 * (x / h) * std::sqrt(1.0 / alpha - alpha * alpha)));
    // For alpha = 1 both roots above are 0 and the quotient becomes infinite, which this limit
    // turns into 1. alpha above 1 would put a negative number under a root.
    return std::min(1.0, kv);
}

double Kma_Zugrand(double f_m, double f_v, double f_t90, double tan_alpha) {
    const double s = f_m * tan_alpha / (0.75 * f_v);
    const double t = f_m * tan_alpha * tan_alpha / f_t90;
    return std::min(1.0, 1.0 / std::sqrt(1.0 + s * s + t * t));
}

double Kma_Druckrand(double f_m, double f_v, double f_c90, double tan_alpha) {
    // The shear term has twice the divisor used in Kma_Zugrand. The root below is at least 1, so
    // the result cannot exceed 1 even without a limit.
    const double s = f_m * tan_alpha / (1.5 * f_v);
    const double t = f_m * tan_alpha * tan_alpha / f_c90;
    return 1.0 / std::sqrt(1.0 + s * s + t * t);
}

double Verhaeltnisfaktor_abc(double a, double b, double c) {
    if (!(b > c)) return 1.0;
    return (1.0 - c * (a - b) / (a * b)) * (a / b);
}

double Polynom_Anteil3(double a, double b, double c, double* out_e, double* out_d) {
    // For a = 10, b = 2, c = 2: e = 0.8, d = 0.75 and the result is 0.75 · 1.125 · 1.2 = 1.0125. a
    // and a - c must not be zero.
    const double e = (a - c) / a;
    const double d = (a - b - c) / (a - c);
    if (out_e) *out_e = e;
    if (out_d) *out_d = d;
    return d * (2.0 * (1.0 - d) * (1.0 - d) + 1.0) * (2.0 - e);
}

double Anteil_1_minus_3a2(double a, double b, double c, double* out_d) {
    const double d = b / a;
    if (out_d) *out_d = d;
    return (1.0 - 3.0 * d * d + 2.0 * d * d * d) * c;
}

double Anteil_13_Gegenseite(double a, double b, double c, double* out_d) {
    const double d = b / a;
    if (out_d) *out_d = d;
    const double r = 1.0 - d;
    // Written in r = 1 - d, this is the same polynomial as in Anteil_1_minus_3a2, so the result is
    // 1.3 times that one; d = 0.5 gives 0.5 · 1.3 c.
    return (3.0 * r * r - 2.0 * r * r * r) * 1.3 * c;
}

double Auflagerkraft_Endauflager(double a, double b, double c, double d, double e, double f, double g,
                                 double h, double l) {
    const Auflagerbeiwerte k = Beiwerte(Feldanzahl(b, c), false);
    return std::fabs(f) * a / b * d + g + Feldlast(k, c, e, h, l);
}

double Auflagerkraft_Innenauflager(double a, double b, double c, double d, double e, double f, double g,
                                   double h, double l) {
    const Auflagerbeiwerte k = Beiwerte(Feldanzahl(b, c), true);
    // Here the sign of a is dropped too, whereas the end support keeps it. b serves both as
    // divisor and as the length from which the spans are counted.
    return std::fabs(f * a) / b * d + g + Feldlast(k, c, e, h, l);
}

void Laengen_mit_Zuschlag(double a, double b, double c, double d, double e, double* out1, double* out2,
                          double* out3) {
    if (out1) *out1 = e * (std::min(a, 30.0) + c + 30.0);
    if (out2) *out2 = e * (std::min(b, 30.0) + c + 30.0);
    if (out3) *out3 = e * (d + 60.0);
}

double Abminderung_067_075(double a, double b, int flag) {
    if (EC5_Mit_Anhang()) return 1.0;
    if (a <= 0.5 * b) return 1.0;
    return flag ? 0.67 : 0.75;
}

double Quotient_Summe4(double a, double b, double c, double d, double e, double f, double g) {
    return (2.0 * a + a * c + 2.0 * b + b * d) * e / f / a / a * g;
}

double Produkt_Quotient(double a, double b, double c, double d, double e) { return e / c / d * b / a; }

double Quotient_Kubik(double a, double b, double c, double d, double e) {
    return (a + b * b * b / (a * a)) * (0.6666666666666666 * e / c / d);
}

double Quotient_12(double a, double b, double c, double d, double e, double f, double g) {
    return 2.0 * c * b / a * d / 1.2 / e / f / g;
}

double Stufenwert_250_1000(double a) {
    if (a <= 250.0) return 4.0;
    if (a <= 500.0) return 5.25 - 0.005 * a;
    if (a <= 1000.0) return 3.5 - 0.0015 * a;
    return 2.0;
}

double Mittelwert_oder_0353(int flag, double a, double b) {
    if (flag == 0) return (a + b) / 2.0;
    if (flag == 1) return 0.353 * a + 0.5 * b;
    return -1.0;
}

double Minimum_plus_015(int flag, double b, double c, double d) {
    if (flag == 0) return std::min(b, c);
    if (flag == 1) return std::min(b, c) + 0.15 * d;
    return -1.0;
}

double Faktor_Wurzel_450(double a) { return a > 0.001 ? std::min(1.0, std::sqrt(450.0 / a)) : -1.0; }

double Ausdruck_3_minus_Quadrat(double a, double b, double c) {
    return c > 0.001 ? (3.0 - b * b / (c * c)) * (a * b / (4.0 * c)) : -1.0;
}

double Quotient_0008(double a, double b) { return b > 0.001 ? 0.008 * a / b : -1.0; }

double Halbes_Produkt4(double a, double b, double c, double d) {
    return (a > 0.001 && b > 0.001 && c > 0.001 && d > 0.001) ? 0.5 * a * b * c * d : -1.0;
}

double Faktor_184(double a, double b, double c) {
    return b > 0.001 ? 1.84 * (1.0 + a / b) * std::pow(c / b, 0.2) : 1.0;
}

double Winkelformel_cos4(double winkel, double b, double c, double d) {
    if (!(b > 0.0 && c > 0.0 && d > 0.0)) return 0.0;
    const double s = std::sin(winkel), co = std::cos(winkel);
    const double x = b * s * s / (2.0 * c);
    const double y = b * s * co / (2.0 * d);
    // At angle 0 this gives b, and at a right angle 2c, because only x remains under the root.
    return b / std::sqrt(co * co * co * co + x * x + y * y);
}

double Winkelfaktor_sin_cos(double a, double b, double c, double winkel) {
    if (std::fabs(b) < 0.00000001 || std::fabs(c) < 0.00000001) return 0.0000001;
    const double s = std::sin(winkel), co = std::cos(winkel);
    // The factor runs from 1 at angle 0 to b / a at a right angle.
    return 1.0 / (s * s * a / b + s * co * a / c + co * co);
}

int Is_VM_Nagel_oder_Schraube3(int vm_typ) { return Is_VM_Nagel_oder_Schraube(vm_typ); }

int Abstand_4d_Test(double a, double b, double c, double d) { return 4.0 * a <= d - (b - c) ? 1 : 0; }

int Abstand_4d_Test2(double a, double b, double c) { return a - c >= 4.0 * b ? 1 : 0; }

double Lochdurchmesser_Bolzen(double d) {
    // The limits lie just beside 16 and 24 so that rounding cannot move those sizes into another
    // step: 16 gives 18 and 24 gives 26.
    if (d < 15.99) return d + 1.0;
    if (d < 24.001) return d + 2.0;
    return d + 3.0;
}

double Kshape_Torsion(int kreis, double a, double b) {
    if (kreis) return 1.2;
    // Larger over smaller side makes the order of a and b irrelevant: 100 by 200 gives 1.3, and
    // the limit of 2 takes effect from a ratio of about 6.67.
    return std::min(2.0, 1.0 + 0.15 * std::max(a, b) / std::min(a, b));
}
