/*
 * Gives the sign for how two numbers compare, and formats short texts into one static buffer that
 * the next call overwrites.
 */
#include "lqt_text_ops.h"

#include <cstdarg>
#include <cstdio>

#include "core_charset.h"

namespace {
constexpr char kLessOrEqual[] = {BYTE_LE_DECODE, '\0'};
constexpr char kGreaterOrEqual[] = {BYTE_GE_LIST, '\0'};
} // namespace

const char* Lqt_Relation_Sign(float a, float b) {
    if (a < b) return "<";
    if (a > b) return ">";
    // Reached for equal values, and also when either one is NaN, since both comparisons are then
    // false.
    return kLessOrEqual;
}

const char* Lqt_Relation_Sign2(float a, float b) {
    if (a > b) return ">";
    if (a < b) return "<";
    return kGreaterOrEqual;
}

const char* Lqt_Format_Static(const char* format, ...) {
    static char buffer[100];
    buffer[0] = '\0';
    if (!format) return buffer;
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, ap);
    va_end(ap);
    if (n < 0 || n >= static_cast<int>(sizeof buffer)) buffer[0] = '\0';
    return buffer;
}
