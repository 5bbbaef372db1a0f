#include "nad_ec5_check.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>

#include "core_charset.h"
#include "nad_part_tools.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

// A field by its place in the part.
struct Checked {
    std::size_t offset;
    NAD_EC5_RANGE range;
};

#define NAD_EC5_AT(member) offsetof(NAD_EC5_PARAMS, member)

constexpr NAD_EC5_RANGE Gamma(const char* name) { return {name, 1.0, false, kNone}; }
constexpr NAD_EC5_RANGE Positive(const char* name) { return {name, 0.0, true, kNone}; }
constexpr NAD_EC5_RANGE Crack(const char* name) { return {name, 0.0, true, 1.0}; }

constexpr Checked kScalars[] = {
    {NAD_EC5_AT(gamma_M_solid_timber), Gamma("γM Vollholz"_ct)},
    {NAD_EC5_AT(gamma_M_glulam), Gamma("γM Brettschichtholz"_ct)},
    {NAD_EC5_AT(gamma_M_clt), Gamma("γM Brettsperrholz"_ct)},
    {NAD_EC5_AT(gamma_M_lvl_plywood_osb), Gamma("γM LVL, Sperrholz, OSB"_ct)},
    {NAD_EC5_AT(gamma_M_particleboard), Gamma("γM Spanplatten"_ct)},
    {NAD_EC5_AT(gamma_M_hard_fibreboard), Gamma("γM Harte Faserplatten"_ct)},
    {NAD_EC5_AT(gamma_M_medium_fibreboard), Gamma("γM Mittelharte Faserplatten"_ct)},
    {NAD_EC5_AT(gamma_M_mdf), Gamma("γM MDF-Faserplatten"_ct)},
    {NAD_EC5_AT(gamma_M_soft_fibreboard), Gamma("γM Weiche Faserplatten"_ct)},
    {NAD_EC5_AT(gamma_M_connections), Gamma("γM Verbindungen"_ct)},
    {NAD_EC5_AT(gamma_M_nail_plates), Gamma("γM Nagelplatten"_ct)},
    {NAD_EC5_AT(gamma_M_steel_in_connections), Gamma("γM Stahl in Verbindungen"_ct)},
    {NAD_EC5_AT(gamma_M_gypsum_board), Gamma("γM Gipskarton, etc."_ct)},
    {NAD_EC5_AT(gamma_M_accidental), Gamma("γM Außergewöhnliche Kombinationen"_ct)},
    {NAD_EC5_AT(gamma_M_fire), Gamma("γM Brandschutz"_ct)},
    {NAD_EC5_AT(kcr_solid_glulam), Crack("kcr Voll- und Brettschichtholz"_ct)},
    {NAD_EC5_AT(kcr_other), Crack("kcr Andere"_ct)},
    {NAD_EC5_AT(k_shape_coefficient), {"kshape Beiwert"_ct, 0.0, false, kNone}},
    {NAD_EC5_AT(k_shape_max), {"kshape Höchstwert"_ct, 1.0, false, kNone}},
    {NAD_EC5_AT(glulam_slenderness_factor), Positive("Faktor NCI Zu 6.3.3(2)"_ct)},
};

// The tables: every entry of the same range.
struct Table {
    std::size_t offset;
    int count;
    NAD_EC5_RANGE range;
};

constexpr Table kTables[] = {
    {NAD_EC5_AT(kmod), 15, Positive("kmod"_ct)},
    {NAD_EC5_AT(kdef), 3, Positive("kdef"_ct)},
    {NAD_EC5_AT(deflection_limits), 6, Positive("Verformungsgrenzwert l/n: n"_ct)},
};

#undef NAD_EC5_AT

const double* At(const NAD_EC5_PARAMS* p, std::size_t offset) {
    return reinterpret_cast<const double*>(reinterpret_cast<const char*>(p) + offset);
}

std::string Number(double v) { return NAD_Real(v, 2); }

} // namespace

const NAD_EC5_RANGE* NAD_EC5_Range_Of(const NAD_EC5_PARAMS* p, const double* value) {
    if (!p || !value) return nullptr;
    for (const Checked& c : kScalars)
        if (At(p, c.offset) == value) return &c.range;
    for (const Table& t : kTables)
        if (value >= At(p, t.offset) && value < At(p, t.offset) + t.count) return &t.range;
    return nullptr;
}

bool NAD_EC5_In_Range(const NAD_EC5_RANGE& range, double v) {
    if (!std::isfinite(v)) return false;
    if (range.above_minimum ? !(v > range.minimum) : !(v >= range.minimum)) return false;
    return v <= range.maximum;
}

const NAD_EC5_RANGE* Check_NAD_EC5_Parameter(const NAD_EC5_PARAMS* p, double* value) {
    if (!p) return nullptr;
    auto fault = [&](const NAD_EC5_RANGE& range, double v) {
        if (value) *value = v;
        return &range;
    };
    for (const Checked& c : kScalars)
        if (!NAD_EC5_In_Range(c.range, *At(p, c.offset))) return fault(c.range, *At(p, c.offset));
    for (const Table& t : kTables)
        for (int i = 0; i < t.count; ++i)
            if (!NAD_EC5_In_Range(t.range, At(p, t.offset)[i])) return fault(t.range, At(p, t.offset)[i]);
    return nullptr;
}

std::string NAD_EC5_Range_Text(const NAD_EC5_RANGE& range) {
    std::string text = range.above_minimum
                           ? "größer als "_ct + (range.minimum == 0.0 ? std::string("0") : Number(range.minimum))
                           : "mindestens " + Number(range.minimum);
    if (std::isfinite(range.maximum)) text += " und höchstens "_ct + Number(range.maximum);
    return text;
}

std::string NAD_EC5_Fault_Text(const NAD_EC5_RANGE& range, double value) {
    return std::string(range.field) + " = " + Number(value) + " liegt außerhalb des zulässigen Bereichs ("_ct +
           NAD_EC5_Range_Text(range) + ")";
}
