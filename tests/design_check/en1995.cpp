/*
 * Supplies k_mod values and characteristic or design resistances as pure functions of their
 * arguments, with constant tables behind them. Inputs that a table does not cover give 0, which
 * callers must treat as no resistance.
 */
#include "en1995.h"

#include <algorithm>
#include <cmath>

namespace {

// EN 1995-1-1 Table 3.1, [service class 1..3 − 1][load-duration class 0..4].
constexpr double kKmodHolz[3][5] = {
    {0.60, 0.70, 0.80, 0.90, 1.10}, {0.60, 0.70, 0.80, 0.90, 1.10}, {0.50, 0.55, 0.65, 0.70, 0.90}};
// OSB/2 is for service class 1 only.
constexpr double kKmodOsb2[3][5] = {{0.30, 0.45, 0.65, 0.85, 1.10}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
constexpr double kKmodOsb34[3][5] = {{0.40, 0.50, 0.70, 0.90, 1.10}, {0.30, 0.40, 0.55, 0.70, 0.90}, {0, 0, 0, 0, 0}};

// ISO 898-1 stress areas of the coarse threads M6..M36 (mm², /work data table).
struct SPANNUNGSQUERSCHNITT {
    double d, A_s;
};
constexpr SPANNUNGSQUERSCHNITT kAs[] = {{6, 20.1},  {8, 36.6},  {10, 58.0}, {12, 84.3}, {14, 115}, {16, 157},
                                        {18, 192},  {20, 245},  {22, 303},  {24, 353},  {27, 459}, {30, 561},
                                        {33, 694},  {36, 817}};

} // namespace

double EN_Kmod(KMOD_ZEILE zeile, int nkl, int kled) {
    // Guards the table indices below, as nkl counts from 1 and kled from 0.
    if (nkl < 1 || nkl > 3 || kled < 0 || kled > 4) return 0.0;
    switch (zeile) {
    case KMOD_ZEILE::Holz: return kKmodHolz[nkl - 1][kled];
    case KMOD_ZEILE::Osb2: return kKmodOsb2[nkl - 1][kled];
    case KMOD_ZEILE::Osb34: return kKmodOsb34[nkl - 1][kled];
    }
    return 0.0;
}

// The geometric mean of both k_mod values counts: 0.8 and 0.9 give √0.72 ≈ 0.849.
double EN_Verbindung_Rd(double R_k, double k1, double k2, double gamma_M) { return R_k * std::sqrt(k1 * k2) / gamma_M; }

double EN_Lochleibung(double d, double d0, double t, double f_u, double f_ub, double e1, double p1, double e2,
                      double p2) {
    // An end distance of 1.2 d0 limits α_b to 1.2 / 3 = 0.4.
    const double alpha_b = std::min({e1 / (3.0 * d0), p1 / (3.0 * d0) - 0.25, f_ub / f_u, 1.0});
    const double k1 = std::min({2.8 * e2 / d0 - 1.7, 1.4 * p2 / d0 - 1.7, 2.5});
    return k1 * alpha_b * f_u * d * t;
}

double EN_Bolzen_Zug(double d, double f_ub) {
    // Sizes are matched with a small tolerance, not interpolated between neighbours.
    for (const SPANNUNGSQUERSCHNITT& s : kAs)
        if (std::fabs(s.d - d) < 1e-9) return 0.9 * f_ub * s.A_s;
    return 0.0;
}
