#pragma once
// Ranges of the timber part's factors: every real must be a finite number; the partial
// factors γM of every row at least 1.0 (EN 1990 6.3.5: a design value never exceeds the
// characteristic one); the crack factors 0 < kcr <= 1 (EN 1995-1-1 6.1.7(2)); the
// modification and deformation factors and the deflection divisors above 0; k_shape
// 1 + c·h/b with c >= 0 and a maximum of at least 1. An annex file holding a value outside
// its range is refused on load, and the annex editor's field refuses it.
#include "nad_ec5.h"
#include "nad_range.h"

// The range of the part's field at address `value`; null when the address is no checked
// field of the part.
const NAD_RANGE* NAD_EC5_Range_Of(const NAD_EC5_PARAMS* p, const double* value);

// The first field of the part outside its range, with its value; null when every field
// lies in its range (or for a null part).
const NAD_RANGE* Check_NAD_EC5_Parameter(const NAD_EC5_PARAMS* p, double* value);
