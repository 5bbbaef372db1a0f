#pragma once
// Ranges of the aluminium part's partial factors: each a finite number of at least 1.0,
// as the timber part's γM rows (the constant C is no partial factor and is not checked).
// The joint calculation divides by γM0 and keeps γM1; a file holding a factor outside
// its range is refused on load, and the annex editor's field refuses it.
#include "nad_ec9.h"
#include "nad_range.h"

// The range of the part's field at address `value`; null when the address is no checked
// field of the part.
const NAD_RANGE* NAD_EC9_Range_Of(const NAD_EC9_PARAMS* p, const double* value);

// The first partial factor of the part outside its range, with its value; null when
// every factor lies in its range (or for a null part).
const NAD_RANGE* Check_NAD_EC9_Parameter(const NAD_EC9_PARAMS* p, double* value);
