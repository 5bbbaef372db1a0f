/*
 * Computes the rope share and lists the modes entitled to it; Seil_Anteil itself does not check
 * the mode.
 */
#include "seil_regel.h"

#include <algorithm>

double Seil_Anteil(const SEIL_REGEL* s, double F) {
    if (s == nullptr) return 0.0;
    // With grenze 500 and k 0.25, F = 1600 gives 400 and F = 3000 gives 500.
    const double anteil = s->begrenzt ? std::min(s->grenze, s->k * std::max(F, 0.0)) : s->grenze;
    return std::max(anteil, 0.0);
}

bool Seil_Modus(int versagen) {
    switch (versagen) {
    case 3: case 4: case 5: case 6:
    case 9: case 10:
    case 12:
    case 14: case 15:
    case 17: case 18:
    case 20:
    case 22: return true;
    default: return false;
    }
}
