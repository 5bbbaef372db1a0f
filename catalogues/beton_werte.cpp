// Derived values of the concrete grades.
#include <cmath>

#include "beton_guete.h"
#include "beton_tabellen.h"
#include "numeric.h"

using beton_tabellen::Klasse;
using beton_tabellen::NORMAL;


namespace {
// Takes kN/m² but returns N/mm²: 25000 gives 33. The formulas below rely on this change of unit.
double F_cm(double f_ck) { return f_ck / 1000.0 + 8.0; }
} // namespace

double Beton_Ec0m(double f_ck) { return 9500.0 * std::cbrt(F_cm(f_ck)) * 1000.0; }

double Beton_Ecm(double f_ck) {
    // For f_ck = 25000 the factor is 0.8 + 0.2 x 33 / 88 = 0.875. At 80000 the mean strength is 88
    // and the formula reaches 1.0, so the switch causes no jump.
    const double alpha_i = f_ck < 80000.0 ? 0.8 + 0.2 * F_cm(f_ck) / 88.0 : 1.0;
    return alpha_i * Beton_Ec0m(f_ck);
}

// Gives 1 at the normal density of 2200 and about 0.84 at 1600.
double Beton_Eta1(double rho) { return 0.4 + 0.6 * rho / 2200.0; }

namespace {
// f_ctm in N/mm² at one decimal.
double F_ctm(double f_ck) {
    // Rounding to whole kN/m² keeps a value such as 54999.9999 from landing in the wrong branch.
    // For 25000 the first formula gives about 2.56, returned as 2.6.
    const double f = Round_to_Digits(f_ck, 0) < 55000.0 ? 0.3 * std::pow(f_ck / 1000.0, 2.0 / 3.0)
                                                        : 2.12 * std::log(1.0 + F_cm(f_ck) / 10.0);
    return Round_to_Digits(f, 1);
}
} // namespace

double Beton_Flctm(double f_ck, double rho) { return F_ctm(f_ck) * Beton_Eta1(rho) * 1000.0; }
// The 700 combines the factor 0.7 with the conversion to kN/m²: a mean of 2.6 N/mm² at density
// 2200 gives 1820.
double Beton_Flctk005(double f_ck, double rho) { return F_ctm(f_ck) * Beton_Eta1(rho) * 700.0; }

double Beton_Beta_cc(double t, int cement_class) {
    if (!(t > 1.0)) return 1.0;
    const double s = cement_class == 1 ? 0.38 : cement_class == 2 ? 0.25 : cement_class == 3 ? 0.2 : 0.21;
    // At 28 days the exponent is 0 and the result 1; at 7 days with class 2 it is exp(-0.25),
    // about 0.78.
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

double Beton_Gamma_c(double f_ck, int situation) {
    const double gamma = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    // Exceeds 1 only above f_ck = 50000, hence the lower limit below. For 100000 it is 1 / 0.9,
    // raising 1.5 to about 1.67.
    const double hoch = 1.0 / (1.1 - f_ck / 500000.0);
    return gamma * (hoch > 1.0 ? hoch : 1.0);
}

double Betonstahl_Gamma_s(int situation) { return situation == 1 ? 1.0 : 1.15; }

void Beton_Dehnungen(double f_ck, double* eps_c1, double* eps_c1u) {
    if (f_ck <= NORMAL[0].f_ck) {
        *eps_c1 = NORMAL[0].eps_c1;
        *eps_c1u = NORMAL[0].eps_c1u;
        return;
    }
    const Klasse& last = NORMAL[BETON_KLASSEN - 1];
    if (f_ck > last.f_ck) {
        *eps_c1 = last.eps_c1;
        *eps_c1u = last.eps_c1u;
        return;
    }
    // The two checks above put f_ck inside the table, so the search stops at the last row at the
    // latest and i - 1 is valid. It relies on f_ck ascending in NORMAL.
    int i = 1;
    while (NORMAL[i].f_ck < f_ck) ++i;
    const Klasse& a = NORMAL[i - 1];
    const Klasse& b = NORMAL[i];
    // Between rows of 16000 and 20000, an f_ck of 19531.25 gives t of about 0.88; an exact class
    // value gives 1 and so that row's own strains.
    const double t = (f_ck - a.f_ck) / (b.f_ck - a.f_ck);
    *eps_c1 = a.eps_c1 + t * (b.eps_c1 - a.eps_c1);
    *eps_c1u = a.eps_c1u + t * (b.eps_c1u - a.eps_c1u);
}

double Beton_Quotient(double a, double b, double c) { return std::fabs(c) >= 0.00001 ? -a * b / c : 0.0; }
