/*
 * Walks the result table in order up to the first bad double; int fields go unchecked.
 */
#include "stift_felder.h"

#include <cmath>
#include <cstring>

const char* Stift_Ergebnis_Verletzt(const STIFT_RESULT& r) {
    for (const auto& f : kStift_Ergebnis) {
        if (!f.d) continue;
        const double v = r.*f.d;
        // NaN would pass the sign test below.
        if (!std::isfinite(v)) return f.name;
        if (v < 0.0 && !(std::strcmp(f.name, "blech_faktor") == 0 && v == -1.0)) return f.name;
    }
    return nullptr;
}
