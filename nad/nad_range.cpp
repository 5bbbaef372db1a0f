/*
 * Checks the doubles of a plain record against ranges listed by byte offset. One table of fields
 * serves the search by address and the scan for a value out of range. The range found then
 * supplies the message text.
 */
#include "nad_range.h"

#include <cmath>

#include "core_charset.h"
#include "nad_part_tools.h"

namespace {

// The offset counts bytes, so the pointer steps as char before it is read as double.
const double* At(const void* part, std::size_t offset) {
    return reinterpret_cast<const double*>(static_cast<const char*>(part) + offset);
}

std::string Number(double v) { return NAD_Real(v, 2); }

} // namespace

bool NAD_In_Range(const NAD_RANGE& range, double v) {
    if (!std::isfinite(v)) return false;
    if (range.above_minimum ? !(v > range.minimum) : !(v >= range.minimum)) return false;
    return v <= range.maximum;
}

// A field of count 3 at offset 16 covers bytes 16 to 39; the address at byte 40 no longer matches.
const NAD_RANGE* NAD_Range_At(const void* part, std::span<const NAD_CHECKED_FIELD> fields, const double* value) {
    if (!part || !value) return nullptr;
    for (const NAD_CHECKED_FIELD& f : fields)
        if (value >= At(part, f.offset) && value < At(part, f.offset) + f.count) return &f.range;
    return nullptr;
}

// Table order decides which of several faults is reported; value stays untouched when there is
// none.
const NAD_RANGE* NAD_First_Fault(const void* part, std::span<const NAD_CHECKED_FIELD> fields, double* value) {
    if (!part) return nullptr;
    for (const NAD_CHECKED_FIELD& f : fields) {
        for (int i = 0; i < f.count; ++i) {
            const double v = At(part, f.offset)[i];
            if (NAD_In_Range(f.range, v)) continue;
            if (value) *value = v;
            return &f.range;
        }
    }
    return nullptr;
}

std::string NAD_Range_Text(const NAD_RANGE& range) {
    std::string text = range.above_minimum
                           ? "größer als "_ct + (range.minimum == 0.0 ? std::string("0") : Number(range.minimum))
                           : "mindestens " + Number(range.minimum);
    if (std::isfinite(range.maximum)) text += " und höchstens "_ct + Number(range.maximum);
    return text;
}

std::string NAD_Fault_Text(const NAD_RANGE& range, double value) {
    return std::string(range.field) + " = " + Number(value) + " liegt außerhalb des zulässigen Bereichs ("_ct +
           NAD_Range_Text(range) + ")";
}
