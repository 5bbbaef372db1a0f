#include "nchw_table_factors.h"

#include <cstdio>

#include "core_charset.h"
#include "message_window.h"

namespace {

std::string Kept(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// ψ as the pages head its columns, and γ.
std::string Psi() { return CT_BYTE_PSI_AS_CAPITAL ""_ct; }
std::string Gamma() { return "γ"_ct; }

// The factor typed over a ψ or γ of 0 gives no value for the column derived from it:
// said with what to change instead.
void Tell_Factor_Without_Value(const std::string& factor, bool to_psi, double typed, const std::string& kept) {
    const std::string by = to_psi ? Gamma() : Psi();
    const std::string derived = to_psi ? Psi() : Gamma();
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message("%s:", factor.c_str());
    Fill_Message("Mit %s = 0 ergibt F = %g keinen Wert für %s (F / 0)."_ct, by.c_str(), typed, derived.c_str());
    Fill_Message("%s ändern Sie mit \"%s/%s-Spalten bearbeiten\"."_ct, by.c_str(), Psi().c_str(), Gamma().c_str());
    Fill_Message("Der bisherige Wert %s bleibt erhalten.", kept.c_str());
    Draw_Message();
}

} // namespace

std::string Extr_Factor_Name(const NCHW_EXTR* e, int column) {
    // The ψ heads are the generator's (its rule index 2 is DIN 18800); the rule page heads
    // its partial factors without the F.
    if (column < 2) return Lkom_Factor_Name(column, false, e && e->rule == NCHW_RULE_DIN18800 ? 2 : 0);
    return Gamma() + (column == 2 ? "sup" : "inf");
}

std::string Extr_Row_Object(const NCHW_EXTR* e, int number) {
    return (e && e->basis == 1 ? "Lastfall " : "Einwirkung ") + std::to_string(number);
}

std::string Lkom_Row_Object(int number) {
    return number < 0 ? "Imperfektion " + std::to_string(-number) : "Lastfall " + std::to_string(number);
}

Lkom_Factor_Kind Lkom_Row_Kind(int number, bool psi) {
    if (number < 0) return Lkom_Factor_Kind::Imperfection;
    return psi ? Lkom_Factor_Kind::Psi : Lkom_Factor_Kind::Gamma;
}

bool Take_Extr_Row_Factors(const NCHW_EXTR* e, NCHW_EXTR_ROW& row, const double typed[4]) {
    double* factors[4] = {&row.psi_dom, &row.psi_sub, &row.gamma_sup, &row.gamma_inf};
    bool all = true;
    for (int c = 0; c < 4; ++c) {
        if (typed[c] == *factors[c]) continue;
        const Lkom_Factor_Kind kind = Lkom_Factor_Kind_Of(c, false);
        if (Lkom_Factor_In_Range(kind, typed[c])) {
            *factors[c] = typed[c];
            continue;
        }
        all = false;
        const std::string where = "Extremierung " + std::to_string(e ? e->number : 0) + ", " +
                                  Extr_Row_Object(e, row.number) + ", " + Extr_Factor_Name(e, c);
        Tell_Factor_Refused(where, kind, true, typed[c], Kept("%.2f", *factors[c]));
    }
    return all;
}

bool Take_Lkom_Row_Factors(const NCHW_LKOM* k, NCHW_LKOM_ROW& row, double psi, double gamma, double factor,
                           int state) {
    const std::string where =
        "Lastkollektiv " + std::to_string(k ? k->number : 0) + ", " + Lkom_Row_Object(row.number) + ", ";
    const Lkom_Factor_Kind psi_kind = Lkom_Row_Kind(row.number, true);
    const Lkom_Factor_Kind gamma_kind = Lkom_Row_Kind(row.number, false);
    if (state == 2 || state == 3) {
        if (factor == row.factor) return true;
        // The factor typed gives the other column: ψ = F / γ or γ = F / ψ, from the row's
        // own γ or ψ, which the state shows and does not take.
        const bool to_psi = state == 2;
        const double by = to_psi ? row.gamma : row.psi;
        const std::string what = to_psi ? Psi() + " = F / " + Gamma() : Gamma() + " = F / " + Psi();
        const Lkom_Factor_Kind kind = to_psi ? psi_kind : gamma_kind;
        if (by == 0) {
            // 0 · anything is 0: F = 0 holds with the column as it is; any other F has no
            // ψ or γ, and the one the user set stays.
            if (factor == 0) {
                row.factor = 0;
                return true;
            }
            Tell_Factor_Without_Value(where + what, to_psi, factor, Kept("F = %.3f", row.factor));
            return false;
        }
        const double derived = factor / by;
        if (!Lkom_Factor_In_Range(kind, derived)) {
            Tell_Factor_Refused(where + what, kind, true, derived, Kept("F = %.3f", row.factor));
            return false;
        }
        (to_psi ? row.psi : row.gamma) = derived;
        row.factor = factor;
        return true;
    }
    if (state != 1) return true;
    bool all = true;
    const struct {
        double typed;
        double* value;
        Lkom_Factor_Kind kind;
        std::string name;
    } columns[2] = {{psi, &row.psi, psi_kind, Psi()}, {gamma, &row.gamma, gamma_kind, Gamma()}};
    for (const auto& c : columns) {
        if (c.typed == *c.value) continue;
        if (Lkom_Factor_In_Range(c.kind, c.typed)) {
            *c.value = c.typed;
            continue;
        }
        all = false;
        Tell_Factor_Refused(where + c.name, c.kind, true, c.typed, Kept("%.3f", *c.value));
    }
    row.factor = row.psi * row.gamma;
    return all;
}

std::vector<NCHW_SETTINGS_FACTOR> Nchw_Settings_Factors(NCHW_GLOBALS& g) {
    using K = Lkom_Factor_Kind;
    std::vector<NCHW_SETTINGS_FACTOR> out;
    const char* situations[4] = {"ständig u. vorübergehend"_ct, "außergewöhnlich"_ct, "Ermüdungsnachweis"_ct, "Erdbeben"};
    // Concrete rows in the sheet's order: persistent, fatigue, earthquake, accidental.
    for (int i : {0, 2, 3, 1}) {
        out.push_back({&g.gamma_c[i], "γc "_ct + std::string(situations[i]), K::Divisor, NCHW_SETTINGS_DIN1045_1});
        out.push_back({&g.gamma_s[i], "γs "_ct + std::string(situations[i]), K::Divisor, NCHW_SETTINGS_DIN1045_1});
    }
    // Timber: persistent, earthquake, accidental.
    for (int i : {0, 2, 1})
        out.push_back({&g.gamma_m[i], "γM "_ct + std::string(situations[i == 2 ? 3 : i]), K::Material, NCHW_SETTINGS_TIMBER});
    const char* durations[5] = {"ständig"_ct, "lang", "mittel", "kurz", "sehr kurz"};
    for (int i = 0; i < 5; ++i) out.push_back({&g.kmod[i], "kmod " + std::string(durations[i]), K::Kmod, NCHW_SETTINGS_TIMBER});
    out.push_back({&g.kdef, "kdef", K::Gamma, NCHW_SETTINGS_TIMBER});
    const char* limits[3] = {"w_Q,inst", "w_fin - w_G,inst", "w_fin - w_0"};
    for (int i = 0; i < 3; ++i) {
        const std::string span = "l / n für "_ct + std::string(limits[i]);
        out.push_back({&g.deflection_limit[2 * i], span, K::Divisor, NCHW_SETTINGS_TIMBER, "%.0f"});
        out.push_back({&g.deflection_limit[2 * i + 1], span + " (Kragarm)", K::Divisor, NCHW_SETTINGS_TIMBER, "%.0f"});
    }
    return out;
}
