/*
 * Returns k_mod by table lookup after one shared range check, so a class outside the tables gives
 * 0.0 instead of an invalid index.
 */
#include "kmod_produkt.h"

namespace {
// Rows: service classes 1 and 2; columns: load-duration classes 0..7.
constexpr double kKmodSteico[2][8] = {
    {0.3, 0.45, 0.65, 0.85, 1.1, 0.975, 1.1, 1.1},
    {0.2, 0.3, 0.45, 0.6, 0.9, 0.75, 1.1, 1.1},
};

// One row for both service classes.
constexpr double kKmodProdukt[8] = {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1};

bool Im_Bereich(int nkl, int kled) { return nkl >= 1 && nkl <= 2 && kled >= 0 && kled <= 7; }
} // namespace

double Mat_Kmod_Steico(int nkl, int kled) {
    if (!Im_Bereich(nkl, kled)) return 0.0;
    // Service class 2 with load-duration class 3 reads row 1, column 3: 0.6.
    return kKmodSteico[nkl - 1][kled];
}

double Mat_Kmod_Tabelle_A(int nkl, int kled) { return Im_Bereich(nkl, kled) ? kKmodProdukt[kled] : 0.0; }

double Mat_Kmod_Tabelle_B(int nkl, int kled) { return Mat_Kmod_Tabelle_A(nkl, kled); }
