#include "kmod_produkt.h"

namespace {
// Rows: service classes 1 and 2; columns: load-duration classes 0..7.
constexpr double kKmodSteico[2][8] = {
    {0.3, 0.45, 0.65, 0.85, 1.1, 0.975, 1.1, 1.1},
    {0.2, 0.3, 0.45, 0.6, 0.9, 0.75, 1.1, 1.1},
};
} // namespace

double Mat_Kmod_Steico(int nkl, int kled) {
    if (nkl < 1 || nkl > 2 || kled < 0 || kled > 7) return 0.0;
    return kKmodSteico[nkl - 1][kled];
}
