#pragma once
// Ranges of the annex parts' factors and the fields they apply to. A part lists its
// checked fields once, by place in its record; the loader refuses a file with a value
// outside its field's range, the editor's field refuses such an entry, and the joint
// calculation refuses a current part that holds one (nad_factor_check.h).
#include <cstddef>
#include <limits>
#include <span>
#include <string>

// A checked field and its range.
struct NAD_RANGE {
    const char* field;    // the field as the sheet names it (core text), e.g. "γM Verbindungen"
    double minimum;       // lowest value allowed ...
    bool above_minimum;   // ... or only values above it
    double maximum;       // highest value allowed (infinity: none)
};

// A partial factor: at least 1.0 (EN 1990 6.3.5: a design value never exceeds the
// characteristic one), no upper limit.
constexpr NAD_RANGE NAD_Gamma_Range(const char* field) {
    return {field, 1.0, false, std::numeric_limits<double>::infinity()};
}

// `count` consecutive doubles of a part's record from byte `offset` on, all of one range.
struct NAD_CHECKED_FIELD {
    std::size_t offset;
    int count;
    NAD_RANGE range;
};

// true when v lies in the range (a value that is no finite number never does).
bool NAD_In_Range(const NAD_RANGE& range, double v);

// The range of the field at address `value` of the record `part`; null when the address
// is no checked field of it (or either pointer is null).
const NAD_RANGE* NAD_Range_At(const void* part, std::span<const NAD_CHECKED_FIELD> fields, const double* value);

// The first checked field of the record outside its range, with its value; null when
// every field lies in its range (or for a null record).
const NAD_RANGE* NAD_First_Fault(const void* part, std::span<const NAD_CHECKED_FIELD> fields, double* value);

// What the range allows, e.g. "mindestens 1.00", "größer als 0 und höchstens 1.00" (core text).
std::string NAD_Range_Text(const NAD_RANGE& range);

// "γM Verbindungen = 0.01 liegt außerhalb des zulässigen Bereichs (mindestens 1.00)" (core
// text): the field, the value as the file holds it and the range.
std::string NAD_Fault_Text(const NAD_RANGE& range, double value);
