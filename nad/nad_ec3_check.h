#pragma once
// Ranges of the steel part's partial factors (EC3-1 and EC3-8 blocks): each a finite
// number of at least 1.0, as the timber part's γM rows. The joint calculation divides by
// γM0 and γM2; a file holding a factor outside its range is refused on load, and the
// annex editor's field refuses it.
#include "nad_ec3.h"
#include "nad_range.h"

// The range of the block's field at address `value`; null when the address is no checked
// field of the block.
const NAD_RANGE* NAD_EC3_1_Range_Of(const NAD_EC3_1_PARAMS* p, const double* value);
const NAD_RANGE* NAD_EC3_8_Range_Of(const NAD_EC3_8_PARAMS* p, const double* value);

// The first partial factor of the part outside its range, with its value; null when
// every factor lies in its range (or for a null part).
const NAD_RANGE* Check_NAD_EC3_Parameter(const NAD_EC3_PARAMS* p, double* value);
