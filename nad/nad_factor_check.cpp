/*
 * Chains the checks of the three parts and stops at the first fault, so value belongs to the range
 * returned and later parts are not looked at.
 */
#include "nad_factor_check.h"

#include "nad_ec3_check.h"
#include "nad_ec5_check.h"
#include "nad_ec9_check.h"

const NAD_RANGE* Check_NAD_Factors(const NAD_EC5_PARAMS* ec5, const NAD_EC3_PARAMS* ec3, const NAD_EC9_PARAMS* ec9,
                                   double* value) {
    if (const NAD_RANGE* fault = Check_NAD_EC5_Parameter(ec5, value)) return fault;
    if (const NAD_RANGE* fault = Check_NAD_EC3_Parameter(ec3, value)) return fault;
    return Check_NAD_EC9_Parameter(ec9, value);
}

const NAD_RANGE* Check_NAD_Set_Factors(const NAD_PARAMETER_SET& set, double* value) {
    return Check_NAD_Factors(&set.ec5, &set.ec3, &set.ec9, value);
}
