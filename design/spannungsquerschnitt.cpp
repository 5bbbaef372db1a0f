#include "design/spannungsquerschnitt.h"

namespace {

struct GEWINDE {
    double d;    // nominal diameter, mm
    double A_s;  // tensile stress area, mm²
};

// ISO 898-1 tensile stress areas of the coarse threads, A_s = π/4 · (d − 0.9382 P)² as the
// standard prints it (pitch P 1.0 … 4.0 mm).
constexpr GEWINDE kGewinde[] = {
    {6.0, 20.1},  {8.0, 36.6},  {10.0, 58.0}, {12.0, 84.3}, {14.0, 115.0}, {16.0, 157.0}, {18.0, 192.0},
    {20.0, 245.0}, {22.0, 303.0}, {24.0, 353.0}, {27.0, 459.0}, {30.0, 561.0}, {33.0, 694.0}, {36.0, 817.0},
};

// A diameter this close to a size is that size (diameters read from files).
constexpr double kToleranz = 0.001;

}  // namespace

double Spannungsquerschnitt(double d) {
    double A_s = 0.0;
    for (const GEWINDE& g : kGewinde)
        if (g.d <= d + kToleranz) A_s = g.A_s;
    return A_s;
}
