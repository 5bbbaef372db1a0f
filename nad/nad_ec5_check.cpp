/*
 * Keeps the admissible ranges of the timber part's real factors in one constant table, keyed by
 * each field's byte offset in the record. The two functions at the end pass that table to the
 * shared range helpers: one finds the range that belongs to a field's address, the other searches
 * a whole part for a value outside its range. Nothing here changes the part.
 */
#include "nad_ec5_check.h"

#include <limits>

#include "core_charset.h"

namespace {

// Infinity as the upper limit leaves a range without a ceiling.
constexpr double kNone = std::numeric_limits<double>::infinity();

#define NAD_EC5_AT(member) offsetof(NAD_EC5_PARAMS, member)

// The flag true excludes the lower limit itself, so 0.0 is refused here. The two k_shape rows pass
// false instead, which admits c = 0 and a maximum of exactly 1.
constexpr NAD_RANGE Positive(const char* name) { return {name, 0.0, true, kNone}; }
constexpr NAD_RANGE Crack(const char* name) { return {name, 0.0, true, 1.0}; }

// The number after the offset counts consecutive doubles and must match the array: 15 for
// kmod[5][3], 3 for kdef[3], 6 for deflection_limits[3][2]. A real added to the record needs its
// own row here to be checked.
constexpr NAD_CHECKED_FIELD kFields[] = {
    {NAD_EC5_AT(gamma_M_solid_timber), 1, NAD_Gamma_Range("γM Vollholz"_ct)},
    {NAD_EC5_AT(gamma_M_glulam), 1, NAD_Gamma_Range("γM Brettschichtholz"_ct)},
    {NAD_EC5_AT(gamma_M_clt), 1, NAD_Gamma_Range("γM Brettsperrholz"_ct)},
    {NAD_EC5_AT(gamma_M_lvl_plywood_osb), 1, NAD_Gamma_Range("γM LVL, Sperrholz, OSB"_ct)},
    {NAD_EC5_AT(gamma_M_particleboard), 1, NAD_Gamma_Range("γM Spanplatten"_ct)},
    {NAD_EC5_AT(gamma_M_hard_fibreboard), 1, NAD_Gamma_Range("γM Harte Faserplatten"_ct)},
    {NAD_EC5_AT(gamma_M_medium_fibreboard), 1, NAD_Gamma_Range("γM Mittelharte Faserplatten"_ct)},
    {NAD_EC5_AT(gamma_M_mdf), 1, NAD_Gamma_Range("γM MDF-Faserplatten"_ct)},
    {NAD_EC5_AT(gamma_M_soft_fibreboard), 1, NAD_Gamma_Range("γM Weiche Faserplatten"_ct)},
    {NAD_EC5_AT(gamma_M_connections), 1, NAD_Gamma_Range("γM Verbindungen"_ct)},
    {NAD_EC5_AT(gamma_M_nail_plates), 1, NAD_Gamma_Range("γM Nagelplatten"_ct)},
    {NAD_EC5_AT(gamma_M_steel_in_connections), 1, NAD_Gamma_Range("γM Stahl in Verbindungen"_ct)},
    {NAD_EC5_AT(gamma_M_gypsum_board), 1, NAD_Gamma_Range("γM Gipskarton, etc."_ct)},
    {NAD_EC5_AT(gamma_M_accidental), 1, NAD_Gamma_Range("γM Außergewöhnliche Kombinationen"_ct)},
    {NAD_EC5_AT(gamma_M_fire), 1, NAD_Gamma_Range("γM Brandschutz"_ct)},
    {NAD_EC5_AT(kcr_solid_glulam), 1, Crack("kcr Voll- und Brettschichtholz"_ct)},
    {NAD_EC5_AT(kcr_other), 1, Crack("kcr Andere"_ct)},
    {NAD_EC5_AT(k_shape_coefficient), 1, {"kshape Beiwert"_ct, 0.0, false, kNone}},
    {NAD_EC5_AT(k_shape_max), 1, {"kshape Höchstwert"_ct, 1.0, false, kNone}},
    {NAD_EC5_AT(glulam_slenderness_factor), 1, Positive("Faktor NCI Zu 6.3.3(2)"_ct)},
    {NAD_EC5_AT(kmod), 15, Positive("kmod"_ct)},
    {NAD_EC5_AT(kdef), 3, Positive("kdef"_ct)},
    {NAD_EC5_AT(deflection_limits), 6, Positive("Verformungsgrenzwert l/n: n"_ct)},
};

#undef NAD_EC5_AT

} // namespace

const NAD_RANGE* NAD_EC5_Range_Of(const NAD_EC5_PARAMS* p, const double* value) {
    return NAD_Range_At(p, kFields, value);
}

const NAD_RANGE* Check_NAD_EC5_Parameter(const NAD_EC5_PARAMS* p, double* value) {
    return NAD_First_Fault(p, kFields, value);
}
