/*
 * Ties the partial factors of the two steel blocks to their ranges by their offset inside the
 * block. The same tables answer two questions: which range belongs to a given field, asked with
 * the field's address, and which factor of a whole part is the first outside its range. Field
 * entry and whole-part check therefore judge a factor by the same limits.
 */
#include "nad_ec3_check.h"

#include "core_charset.h"

namespace {

#define NAD_EC3_1_AT(member) offsetof(NAD_EC3_1_PARAMS, member)
#define NAD_EC3_8_AT(member) offsetof(NAD_EC3_8_PARAMS, member)

// Offsets count from the start of the EC3-1 block, so the table holds for whichever instance is
// passed in. A factor added to the block needs an entry here too, otherwise its range is null and
// the check passes over it.
constexpr NAD_CHECKED_FIELD kBlock1[] = {
    {NAD_EC3_1_AT(gamma_M0), 1, NAD_Gamma_Range("γM0 Stahl, Querschnittsversagen"_ct)},
    {NAD_EC3_1_AT(gamma_M1), 1, NAD_Gamma_Range("γM1 Stahl, Stabilitätsversagen"_ct)},
    {NAD_EC3_1_AT(gamma_M2), 1, NAD_Gamma_Range("γM2 Stahl, Bruchversagen infolge Zug"_ct)},
    {NAD_EC3_1_AT(gamma_M0_acc), 1, NAD_Gamma_Range("γM0 Stahl, außergewöhnliche Situation"_ct)},
    {NAD_EC3_1_AT(gamma_M1_acc), 1, NAD_Gamma_Range("γM1 Stahl, außergewöhnliche Situation"_ct)},
    {NAD_EC3_1_AT(gamma_M2_acc), 1, NAD_Gamma_Range("γM2 Stahl, außergewöhnliche Situation"_ct)},
    {NAD_EC3_1_AT(gamma_M_fi), 1, NAD_Gamma_Range("γM,fi Stahl, Brandfall"_ct)},
};

constexpr NAD_CHECKED_FIELD kBlock8[] = {
    {NAD_EC3_8_AT(gamma_M3), 1, NAD_Gamma_Range("γM3 Gleitfestigkeit (Kat.C, GZT)"_ct)},
    {NAD_EC3_8_AT(gamma_M4), 1, NAD_Gamma_Range("γM4 Injektionsschrauben"_ct)},
    {NAD_EC3_8_AT(gamma_M5), 1, NAD_Gamma_Range("γM5 Hohlprofile in Fachwerken"_ct)},
    {NAD_EC3_8_AT(gamma_M6_ser), 1, NAD_Gamma_Range("γM6,ser Bolzen (GZG)"_ct)},
    {NAD_EC3_8_AT(gamma_M7), 1, NAD_Gamma_Range("γM7 Vorspannung hochfester Schrauben"_ct)},
    {NAD_EC3_8_AT(gamma_M3_ser), 1, NAD_Gamma_Range("γM3,ser Gleitfestigkeit (Kat.B, GZG)"_ct)},
    {NAD_EC3_8_AT(gamma_Mf_low_damage_tolerant), 1, NAD_Gamma_Range("γMf Ermüdung, niedrige Schadensfolgen, Schadenstoleranz"_ct)},
    {NAD_EC3_8_AT(gamma_Mf_low_safe_life), 1, NAD_Gamma_Range("γMf Ermüdung, niedrige Schadensfolgen, ohne Vorankündigung"_ct)},
    {NAD_EC3_8_AT(gamma_Mf_high_damage_tolerant), 1, NAD_Gamma_Range("γMf Ermüdung, hohe Schadensfolgen, Schadenstoleranz"_ct)},
    {NAD_EC3_8_AT(gamma_Mf_high_safe_life), 1, NAD_Gamma_Range("γMf Ermüdung, hohe Schadensfolgen, ohne Vorankündigung"_ct)},
    {NAD_EC3_8_AT(gamma_M_ser), 1, NAD_Gamma_Range("γM,ser Kranbahnen (GZG)"_ct)},
};

#undef NAD_EC3_1_AT
#undef NAD_EC3_8_AT

} // namespace

// value must point into the block p itself, since the match goes by offset: &p->gamma_M1 leads to
// the γM1 entry, &p->beta to none and so to null.
const NAD_RANGE* NAD_EC3_1_Range_Of(const NAD_EC3_1_PARAMS* p, const double* value) {
    return NAD_Range_At(p, kBlock1, value);
}

const NAD_RANGE* NAD_EC3_8_Range_Of(const NAD_EC3_8_PARAMS* p, const double* value) {
    return NAD_Range_At(p, kBlock8, value);
}

const NAD_RANGE* Check_NAD_EC3_Parameter(const NAD_EC3_PARAMS* p, double* value) {
    if (!p) return nullptr;
    // A fault in the EC3-1 block ends the search. With γM1 = 0.9 and γM5 = 0.5 the result is the
    // range of γM1 with 0.9 in value, and γM5 is not looked at.
    if (const NAD_RANGE* fault = NAD_First_Fault(&p->ec3_1, kBlock1, value)) return fault;
    return NAD_First_Fault(&p->ec3_8, kBlock8, value);
}
