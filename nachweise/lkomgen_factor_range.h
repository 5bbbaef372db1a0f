#pragma once
// The ranges of the factors the managers take: a combination factor ψ lies between 0
// and 1 and a partial factor γ of the actions is 0 or more, as in every factor table of
// the rules; an imperfection's factor may be any number (its sign turns the
// imperfection). The timber's material partial factor γM takes the range the annex
// editor gives every γM (at least 1.00: one range for one factor). A factor that
// divides (the concrete's and reinforcement's γc, γs, a deflection limit's span divisor)
// is above 0, and a modification factor kmod lies above 0 and at most 1.1 (the largest
// value of the load-duration tables). No factor is a number that is not finite. Every
// factor field refuses a typed factor outside its range, and the check names a stored
// one; a file that holds one reads as it is.
#include <string>

enum class Lkom_Factor_Kind { Psi, Gamma, Imperfection, Divisor, Kmod, Material };

bool Lkom_Factor_In_Range(Lkom_Factor_Kind kind, double value);
// "von 0 bis 1", "ab 0", "jede Zahl", "über 0", "über 0 bis 1.1", "mindestens 1.00" (core
// text).
const char* Lkom_Factor_Range_Text(Lkom_Factor_Kind kind);
// The factor's name as the page heads its column (core text): the ψ of a leading or
// accompanying action ("dom" and "sub"; "NK" and "HK" for DIN 18800, rule index 2),
// γF,sup, γF,inf, the imperfection's "Faktor"; column 0 to 3 in the order of a factor
// row, an imperfection's factor column 2.
std::string Lkom_Factor_Name(int column, bool imperfection, int rule_index);
Lkom_Factor_Kind Lkom_Factor_Kind_Of(int column, bool imperfection);

// Says that a typed factor is refused, in a warning: the factor (where, in the page's
// words, ending the first line with a colon), that the value typed lies outside the
// range or that the text typed was no number, and the value the field keeps (kept, as
// the field shows it).
void Tell_Factor_Refused(const std::string& factor, Lkom_Factor_Kind kind, bool typed_number, double typed,
                         const std::string& kept);
// A stored factor outside its range, as the check names it: "<name> <whose> ist 5
// (zulässig von 0 bis 1)." or "... ist keine Zahl." (core text).
std::string Factor_Finding_Text(const std::string& name, const std::string& whose, Lkom_Factor_Kind kind, double value);
