#include "fliessmoment.h"

#include <cmath>
#include <cstddef>

#include "ec5_anhang.h"

namespace {

// d^2.6, 0 for a diameter that is not positive.
double Potenz_26(double d) { return d > 0.0 ? std::pow(d, 2.6) : 0.0; }

// One row of a step table: the values apply from `ab` upward.
template <std::size_t SPALTEN>
struct Stufe {
    double ab;
    double wert[SPALTEN];
};

// Value of column `spalte` of the last row whose start is not above d; `darunter`
// below the first row (and for a d that is not a number).
template <std::size_t ZEILEN, std::size_t SPALTEN>
double Stufenwert(const Stufe<SPALTEN> (&tabelle)[ZEILEN], double d, std::size_t spalte, double darunter) {
    double wert = darunter;
    for (const auto& zeile : tabelle) {
        if (!(d >= zeile.ab)) break;
        wert = zeile.wert[spalte];
    }
    return wert;
}

// Effective diameters of the metric threads M6 .. M30.
constexpr Stufe<1> GEWINDE[] = {
    {6.0, {5.39}}, {8.0, {7.23}}, {10.0, {9.08}}, {12.0, {10.9}}, {16.0, {14.8}},
    {20.0, {18.5}}, {24.0, {22.2}}, {30.0, {27.9}},
};

// SPAX yield moments without annex (carbon steel).
constexpr Stufe<1> SPAX_MY[] = {
    {2.5, {800}},   {3.0, {1300}},  {3.5, {1900}},  {4.0, {2800}},  {4.5, {3700}},   {5.0, {4900}},
    {6.0, {7900}}, {7.0, {11800}}, {8.0, {20000}}, {10.0, {30000}}, {12.0, {48000}},
};

// ASSY yield moments: carbon steel, stainless steel.
constexpr Stufe<2> ASSY_MY[] = {
    {2.9, {1600, 900}},    {3.4, {1700, 1400}},   {3.9, {3300, 1900}},   {4.4, {3700, 2300}},
    {4.9, {5900, 2800}},   {5.4, {5900, 4400}},   {5.9, {10000, 5500}},  {6.4, {10000, 6800}},
    {7.9, {23000, 11000}}, {9.9, {36000, 20000}}, {11.9, {58000, 20000}}, {13.9, {86000, 20000}},
};

// SPAX tensile capacities: carbon steel without annex, carbon steel with annex, stainless.
constexpr Stufe<3> SPAX_ZUG[] = {
    {2.49, {1000, 2000, 0}},       {2.99, {1400, 2800, 2100}},    {3.49, {1900, 3800, 2900}},
    {3.99, {2400, 5000, 3800}},    {4.49, {3100, 6400, 4200}},    {4.99, {3800, 7900, 4900}},
    {5.59, {3800, 9900, 6200}},    {5.99, {5500, 11000, 7100}},   {6.99, {7500, 13000, 10000}},
    {7.99, {17000, 17000, 13000}}, {9.99, {28000, 28000, 20000}}, {11.99, {38000, 38000, 28000}},
};

// ASSY tensile capacities: carbon steel (second argument not 0), carbon steel (second
// argument 0), stainless; the values below the first row are ASSY_ZUG_UNTEN.
constexpr Stufe<3> ASSY_ZUG[] = {
    {3.4, {3000, 3000, 2400}},     {3.9, {5000, 5000, 3100}},     {4.4, {5300, 5300, 3600}},
    {4.9, {7900, 7900, 4200}},     {5.4, {7900, 7900, 5900}},     {5.9, {12500, 12500, 7100}},
    {6.4, {12500, 12500, 8300}},   {6.9, {15000, 15000, 8300}},   {7.9, {22000, 21500, 12000}},
    {9.9, {33000, 26000, 19000}},  {11.9, {45000, 41000, 19000}}, {13.9, {62000, 62000, 19000}},
};
constexpr double ASSY_ZUG_UNTEN[] = {2800, 2800, 1800};

} // namespace

double Fliessmoment_VM(double d, double f_u) { return 0.3 * f_u * Potenz_26(d); }

double Fliessmoment_halb(double d, double f_u) { return 0.15 * f_u * Potenz_26(d); }

double Fliessmoment_d3(double d) { return d > 0.0 ? 150.0 * d * d * d : 0.0; }

double Fliessmoment_Simpson(double d, int variante) {
    if (variante == 2) return 4270.0;
    return d < 4.1 ? 3500.0 : 5000.0;
}

double Gewinde_Ersatzdurchmesser(double d) {
    if (d < 6.0 || d >= 33.0) return 0.85 * d;
    return Stufenwert(GEWINDE, d, 0, 0.85 * d);
}

double Fliessmoment_Spax(double d) {
    if (EC5_Mit_Anhang()) return 90.0 * Potenz_26(d);
    return Stufenwert(SPAX_MY, d, 0, 0.0);
}

double Fliessmoment_Spax_Rostfrei(double d) { return EC5_Mit_Anhang() ? 60.0 * Potenz_26(d) : 0.0; }

double Fliessmoment_Assy(double d) { return Stufenwert(ASSY_MY, d, 0, 0.0); }

double Fliessmoment_Assy_Rostfrei(double d) { return Stufenwert(ASSY_MY, d, 1, 0.0); }

double Zugtragfaehigkeit_Schraube(double d) { return Stufenwert(SPAX_ZUG, d, EC5_Mit_Anhang() ? 1 : 0, 0.0); }

double Zugtragfaehigkeit_Spax_Rostfrei(double d) { return Stufenwert(SPAX_ZUG, d, 2, 0.0); }

double Zugtragfaehigkeit_Assy(double d, int spalte) {
    const std::size_t s = spalte != 0 ? 0 : 1;
    return Stufenwert(ASSY_ZUG, d, s, ASSY_ZUG_UNTEN[s]);
}

double Zugtragfaehigkeit_Assy_Rostfrei(double d) { return Stufenwert(ASSY_ZUG, d, 2, ASSY_ZUG_UNTEN[2]); }
