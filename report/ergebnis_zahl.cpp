/*
 * Turns results that may be infinite or not a number into report text and table values, testing
 * for these cases before a finite number is used.
 */
#include "ergebnis_zahl.h"

#include <cmath>
#include <cstdio>

#include "lqt_table_cell.h"

std::string Ergebnis_Zahl(double wert, int nachkomma) {
    if (std::isnan(wert)) return "---";
    if (std::isinf(wert)) return wert < 0.0 ? std::string("-") + LQT_BYTE_INFINITY : std::string(1, LQT_BYTE_INFINITY);
    // 1e308 with its digits needs 310 characters.
    char text[400];
    // A longer text is cut at 399 characters.
    std::snprintf(text, sizeof text, "%.*f", nachkomma, wert);
    return text;
}

double Ergebnis_Tabellenwert(double wert) {
    if (std::isnan(wert)) return -LQT_VALUE_NOT_DETERMINED;
    if (std::isinf(wert)) return wert < 0.0 ? -LQT_VALUE_INFINITE : LQT_VALUE_INFINITE;
    return wert;
}
