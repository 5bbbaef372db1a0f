#include "design/durchstanzen.h"

#include <numbers>

namespace {

struct MUTTER {
    double d;       // nominal diameter, mm
    double s;       // width across flats, mm
    double e_min;   // least width across corners, mm
};

// ISO 4032, Table 1.
constexpr MUTTER kMuttern[] = {
    {6.0, 10.0, 11.05},  {8.0, 13.0, 14.38},  {10.0, 16.0, 17.77}, {12.0, 18.0, 20.03},
    {14.0, 21.0, 23.36}, {16.0, 24.0, 26.75}, {20.0, 30.0, 32.95}, {24.0, 36.0, 39.55},
    {27.0, 41.0, 45.2},  {30.0, 46.0, 50.85}, {36.0, 55.0, 60.79},
};

} // namespace

double Bolzen_Mittelmass(double d) {
    double d_m = 0.0;
    for (const MUTTER& m : kMuttern)
        if (m.d <= d + 1e-9) d_m = 0.5 * (m.s + m.e_min);
    return d_m;
}

double Durchstanzen_Rk(double d_m, double t_p, double f_u) { return 0.6 * std::numbers::pi * d_m * t_p * f_u; }
