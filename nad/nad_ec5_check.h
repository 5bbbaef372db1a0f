#pragma once
// Ranges of the timber part's factors: every real must be a finite number; the partial
// factors γM of every row at least 1.0 (EN 1990 6.3.5: a design value never exceeds the
// characteristic one); the crack factors 0 < kcr <= 1 (EN 1995-1-1 6.1.7(2)); the
// modification and deformation factors and the deflection divisors above 0; k_shape
// 1 + c·h/b with c >= 0 and a maximum of at least 1. An annex file holding a value outside
// its range is refused on load, and the annex editor's field refuses it.
#include <string>

#include "nad_ec5.h"

// A checked field and its range.
struct NAD_EC5_RANGE {
    const char* field;    // the field as the sheet names it (core text), e.g. "γM Verbindungen"
    double minimum;       // lowest value allowed ...
    bool above_minimum;   // ... or only values above it
    double maximum;       // highest value allowed (infinity: none)
};

// The range of the part's field at address `value`; null when the address is no checked
// field of the part.
const NAD_EC5_RANGE* NAD_EC5_Range_Of(const NAD_EC5_PARAMS* p, const double* value);

// true when v lies in the range (a value that is no finite number never does).
bool NAD_EC5_In_Range(const NAD_EC5_RANGE& range, double v);

// The first field of the part outside its range, with its value; null when every field
// lies in its range (or for a null part).
const NAD_EC5_RANGE* Check_NAD_EC5_Parameter(const NAD_EC5_PARAMS* p, double* value);

// What the range allows, e.g. "mindestens 1.00", "größer als 0 und höchstens 1.00" (core text).
std::string NAD_EC5_Range_Text(const NAD_EC5_RANGE& range);

// "γM Verbindungen = 0.01 liegt außerhalb des zulässigen Bereichs (mindestens 1.00)" (core
// text): the field, the value as the file holds it and the range.
std::string NAD_EC5_Fault_Text(const NAD_EC5_RANGE& range, double value);
