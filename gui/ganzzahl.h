#pragma once
// A double as an int, as an integer spin box takes it: cut towards zero. Values beyond
// the int range (a damaged file) end on its limits instead of overflowing; a value that
// is no number gives 0.
#include <climits>
#include <cmath>

inline int Ganzzahl(double wert) {
    if (std::isnan(wert)) return 0;
    if (wert >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (wert <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(wert);
}
