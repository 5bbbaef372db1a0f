#pragma once
// Numbers of the result chapters that may be no finite number: a board or fastener that
// carries nothing has an infinite utilisation, an absurd size an infinite section. The
// report prints such a value as the list writers print their sentinels, never as the
// "inf" or "nan" of printf.
#include <string>

// The text of a number in a paragraph: "%.<nachkomma>lf" of a finite value; "\xEC" (∞)
// for +∞, "-\xEC" for −∞, "---" for a value that is not a number.
std::string Ergebnis_Zahl(double wert, int nachkomma);

// The value a table cell is given: a finite value as it is; ±∞ as the table writer's
// infinite sentinel (its cell shows ∞), a value that is not a number as the sentinel
// whose cell shows "---".
double Ergebnis_Tabellenwert(double wert);
