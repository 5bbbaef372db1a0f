#pragma once
// The checked factors of the three parts that the joint calculation divides by: timber
// (nad_ec5_check.h), steel (nad_ec3_check.h) and aluminium (nad_ec9_check.h). The annex
// loader, the annex editor's save and the joint calculation ask for the first factor
// outside its range; the message names it with NAD_Fault_Text.
#include "nad_parameter_set.h"
#include "nad_range.h"

// The first factor outside its range of the given parts, in the order timber, steel,
// aluminium, with its value; a null part is skipped. Null when every factor lies in its
// range.
const NAD_RANGE* Check_NAD_Factors(const NAD_EC5_PARAMS* ec5, const NAD_EC3_PARAMS* ec3, const NAD_EC9_PARAMS* ec9,
                                   double* value);

// The same for the three parts of a whole set.
const NAD_RANGE* Check_NAD_Set_Factors(const NAD_PARAMETER_SET& set, double* value);
