#pragma once
// The ranges of the generator's user-defined factors: a combination factor ψ lies
// between 0 and 1 and a partial factor γ is 0 or more, as in every factor table of the
// rules; an imperfection's factor may be any number (its sign turns the imperfection).
// No factor is a number that is not finite. The factor page refuses a typed factor
// outside its range, and the check names a stored rule that holds one.
#include <string>

enum class Lkom_Factor_Kind { Psi, Gamma, Imperfection };

bool Lkom_Factor_In_Range(Lkom_Factor_Kind kind, double value);
// "von 0 bis 1", "ab 0", "jede Zahl" (core text).
const char* Lkom_Factor_Range_Text(Lkom_Factor_Kind kind);
// The factor's name as the page heads its column (core text): the ψ of a leading or
// accompanying action ("dom" and "sub"; "NK" and "HK" for DIN 18800, rule index 2),
// γF,sup, γF,inf, the imperfection's "Faktor"; column 0 to 3 in the order of a factor
// row, an imperfection's factor column 2.
std::string Lkom_Factor_Name(int column, bool imperfection, int rule_index);
Lkom_Factor_Kind Lkom_Factor_Kind_Of(int column, bool imperfection);
