#pragma once
// The factors of the verification manager's tables and settings: where they lie, how
// the pages name them and their ranges (lkomgen_factor_range.h). A factor typed outside
// its range is refused where it is typed, with a warning that names it; the check names
// a stored one.
#include <string>
#include <vector>

#include "lkomgen_factor_range.h"
#include "nchw_data.h"
#include "nchw_globals.h"

// The factor of column c (0 ψdom, 1 ψsub, 2 γsup, 3 γinf) of a rule's rows, as the rule
// page heads it ("NK" and "HK" for DIN 18800) (core text).
std::string Extr_Factor_Name(const NCHW_EXTR* extr, int column);
// The object a rule row names: "Einwirkung 4" or "Lastfall 4", by the rule's basis.
std::string Extr_Row_Object(const NCHW_EXTR* extr, int number);
// The object a collective row names: "Lastfall 4", or "Imperfektion 2" for the row -2.
std::string Lkom_Row_Object(int number);
// A collective row's factors: any number for an imperfection (its sign turns it).
Lkom_Factor_Kind Lkom_Row_Kind(int number, bool psi);

// The factors typed into a rule row (ψdom, ψsub, γsup, γinf) into row: each one that
// changed and lies within its range is taken; each other one is refused with the warning
// and the row keeps its factor. False when one was refused.
bool Take_Extr_Row_Factors(const NCHW_EXTR* extr, NCHW_EXTR_ROW& row, const double typed[4]);
// The factors as the collective table shows them (psi, gamma, factor) into row, by the
// table's edit state: 1 ψ and γ typed (the factor follows), 2 the factor typed with
// ψ = F / γ, 3 the factor typed with γ = F / ψ, by the row's own γ or ψ, which stays;
// state 0 takes nothing. A factor that changed and gives a ψ or γ outside its range is
// refused with the warning; so is one over a γ or ψ of 0 (F / 0 is no factor; F = 0
// holds with any), with a warning that says why. The row then keeps its values. False
// when one was refused.
bool Take_Lkom_Row_Factors(const NCHW_LKOM* lkom, NCHW_LKOM_ROW& row, double psi, double gamma, double factor,
                           int state);

// One factor of the general verification settings: its value, its name, the section
// of the sheet (the bit of settings_word that shows it) and how a message writes it.
struct NCHW_SETTINGS_FACTOR {
    double* value;
    std::string name;
    Lkom_Factor_Kind kind;
    int section_bit;
    const char* format = "%.2f";
};
// The factors of the settings g, in the sheet's order.
std::vector<NCHW_SETTINGS_FACTOR> Nchw_Settings_Factors(NCHW_GLOBALS& g);
