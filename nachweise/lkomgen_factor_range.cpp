/*
 * Keeps the rules for a single factor in one place: which kind a table column has, which values
 * that kind admits, and how range, name and refusal are worded. A caller first gets the kind from
 * Lkom_Factor_Kind_Of and then passes it to the test and to the texts. The limits stand in
 * Lkom_Factor_In_Range and again as words in Lkom_Factor_Range_Text, so the two must be changed
 * together.
 */
#include "lkomgen_factor_range.h"

#include <cmath>
#include <cstdio>

#include "core_charset.h"
#include "message_window.h"
#include "nad_range.h"

namespace {

// The range of a γM as the annex editor takes it.
const NAD_RANGE& Material_Range() {
    static constexpr NAD_RANGE range = NAD_Gamma_Range("γM"_ct);
    return range;
}

} // namespace

bool Lkom_Factor_In_Range(Lkom_Factor_Kind kind, double value) {
    // Comes before the switch so that NaN and infinity are refused for an imperfection too, whose
    // kind otherwise accepts any value.
    if (!std::isfinite(value)) return false;
    switch (kind) {
    case Lkom_Factor_Kind::Psi: return value >= 0.0 && value <= 1.0;
    case Lkom_Factor_Kind::Gamma: return value >= 0.0;
    case Lkom_Factor_Kind::Divisor: return value > 0.0;
    // The upper limit itself belongs to the range: 1.1 passes, 0 does not.
    case Lkom_Factor_Kind::Kmod: return value > 0.0 && value <= 1.1;
    case Lkom_Factor_Kind::Material: return NAD_In_Range(Material_Range(), value);
    default: return true;
    }
}

const char* Lkom_Factor_Range_Text(Lkom_Factor_Kind kind) {
    switch (kind) {
    case Lkom_Factor_Kind::Psi: return "von 0 bis 1";
    case Lkom_Factor_Kind::Gamma: return "ab 0";
    case Lkom_Factor_Kind::Divisor: return "über 0"_ct;
    case Lkom_Factor_Kind::Kmod: return "über 0 bis 1.1"_ct;
    case Lkom_Factor_Kind::Material: {
        // Static, because the returned pointer must outlive the call.
        static const std::string text = NAD_Range_Text(Material_Range());
        return text.c_str();
    }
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

// typed is read only when typed_number is true; otherwise the message speaks of the input and not
// of a value.
void Tell_Factor_Refused(const std::string& factor, Lkom_Factor_Kind kind, bool typed_number, double typed,
                         const std::string& kept) {
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message("%s:", factor.c_str());
    if (typed_number)
        Fill_Message("Der Wert %g liegt außerhalb des zulässigen Bereichs (%s)."_ct, typed, Lkom_Factor_Range_Text(kind));
    else
        Fill_Message("Die Eingabe ist keine Zahl (zulässig: %s)."_ct, Lkom_Factor_Range_Text(kind));
    Fill_Message("Der bisherige Wert %s bleibt erhalten.", kept.c_str());
    Draw_Message();
}

std::string Factor_Finding_Text(const std::string& name, const std::string& whose, Lkom_Factor_Kind kind, double value) {
    // Without an owner the name stands alone, with no trailing space.
    const std::string factor = whose.empty() ? name : name + " " + whose;
    char text[256];
    if (!std::isfinite(value))
        std::snprintf(text, sizeof text, "%s ist keine Zahl.", factor.c_str());
    else
        std::snprintf(text, sizeof text, "%s ist %g (zulässig %s)."_ct, factor.c_str(), value, Lkom_Factor_Range_Text(kind));
    return text;
}
