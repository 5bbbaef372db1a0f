/*
 * Ties each partial factor to its range in one table of member offsets, which serves both the
 * lookup by field address and the check of a whole part.
 */
#include "nad_ec9_check.h"

#include "core_charset.h"

namespace {

#define NAD_EC9_AT(member) offsetof(NAD_EC9_PARAMS, member)

// A factor without a row here has no range: the field lookup finds none for it and the check
// passes over it. The order of the rows follows the record.
constexpr NAD_CHECKED_FIELD kFields[] = {
    {NAD_EC9_AT(gamma_M0), 1, NAD_Gamma_Range("γM0 Aluminium, Querschnittsversagen"_ct)},
    {NAD_EC9_AT(gamma_M1), 1, NAD_Gamma_Range("γM1 Aluminium, Stabilitätsversagen"_ct)},
    {NAD_EC9_AT(gamma_M2), 1, NAD_Gamma_Range("γM2 Aluminium, Bruchversagen infolge Zug"_ct)},
    {NAD_EC9_AT(gamma_Mp), 1, NAD_Gamma_Range("γMp Aluminium, Bolzenverbindungen"_ct)},
    {NAD_EC9_AT(gamma_Mw), 1, NAD_Gamma_Range("γMw Aluminium, Schweißverbindungen"_ct)},
    {NAD_EC9_AT(gamma_Ms_ser), 1, NAD_Gamma_Range("γMs,ser Aluminium, Gleitwiderstand im GZ d. Gebrauchst."_ct)},
    {NAD_EC9_AT(gamma_Ms_ult), 1, NAD_Gamma_Range("γMs,ult Aluminium, Gleitwiderstand im GZ d. Tragf."_ct)},
    {NAD_EC9_AT(gamma_Ma), 1, NAD_Gamma_Range("γMa Aluminium, Geklebte Verbindungen"_ct)},
    {NAD_EC9_AT(gamma_Mp_ser), 1, NAD_Gamma_Range("γMp,ser Aluminium, Bolzen im GZ d. Gebrauchst."_ct)},
};

#undef NAD_EC9_AT

} // namespace

// The address has to lie in the very record p points to, since the table knows offsets only.
const NAD_RANGE* NAD_EC9_Range_Of(const NAD_EC9_PARAMS* p, const double* value) {
    return NAD_Range_At(p, kFields, value);
}

const NAD_RANGE* Check_NAD_EC9_Parameter(const NAD_EC9_PARAMS* p, double* value) {
    return NAD_First_Fault(p, kFields, value);
}
