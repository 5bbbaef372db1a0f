#include "lkomgen_factor_range.h"

#include <cmath>

#include "core_charset.h"

bool Lkom_Factor_In_Range(Lkom_Factor_Kind kind, double value) {
    if (!std::isfinite(value)) return false;
    switch (kind) {
    case Lkom_Factor_Kind::Psi: return value >= 0.0 && value <= 1.0;
    case Lkom_Factor_Kind::Gamma: return value >= 0.0;
    default: return true;
    }
}

const char* Lkom_Factor_Range_Text(Lkom_Factor_Kind kind) {
    switch (kind) {
    case Lkom_Factor_Kind::Psi: return "von 0 bis 1";
    case Lkom_Factor_Kind::Gamma: return "ab 0";
    default: return "jede Zahl";
    }
}

Lkom_Factor_Kind Lkom_Factor_Kind_Of(int column, bool imperfection) {
    if (imperfection) return Lkom_Factor_Kind::Imperfection;
    return column < 2 ? Lkom_Factor_Kind::Psi : Lkom_Factor_Kind::Gamma;
}

std::string Lkom_Factor_Name(int column, bool imperfection, int rule_index) {
    if (imperfection) return "Faktor";
    const bool steel = rule_index == 2;
    switch (column) {
    case 0: return std::string(CT_BYTE_PSI_AS_CAPITAL ""_ct) + (steel ? "NK" : "dom");
    case 1: return std::string(CT_BYTE_PSI_AS_CAPITAL ""_ct) + (steel ? "HK" : "sub");
    case 2: return std::string("γ"_ct) + "F,sup";
    default: return std::string("γ"_ct) + "F,inf";
    }
}
