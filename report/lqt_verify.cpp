/*
 * Compares a value with a limit after rounding their difference, and words the result for the
 * report. The compare functions give a sign character, the relation check gives yes or no, and the
 * text functions build a line from them. The verification line also prints through
 * Lqt_Paragraph_Reserved and returns whether the relation holds.
 */
#include "lqt_verify.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_text.h"
#include "numeric.h"

namespace {

// Decimals of a printed value: the formats take 0..15.
int Clamp_Digits(int digits) { return std::clamp(digits, 0, 15); }

std::string Fixed(double v, int digits) {
    // The largest double has 309 digits before the point; with sign, point and 15 decimals that
    // makes 326 characters, so 400 are enough.
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", Clamp_Digits(digits), v);
    return text;
}

std::string Comparison(double a, char c, double b, int digits) {
    return Fixed(a, digits) + " " + c + " " + Fixed(b, digits);
}

} // namespace

char Lqt_Compare_Char(double a, double b, int digits, double tolerance) {
    if (Round_to_Digits(std::fabs(a - b), digits) == 0.0) return LQT_CMP_EQUAL;
    if (Round_to_Digits(a - b, digits) > 0.0) return LQT_CMP_GREATER;
    // Only an a below b gets here. With tolerance 0.05 and two digits, 1.00 against 1.03 is
    // approximate and against 1.20 less; a larger a is never approximate.
    if (Round_to_Digits(std::fabs(a - b) - tolerance, digits) <= 0.0) return LQT_CMP_APPROX;
    return LQT_CMP_LESS;
}

char Lqt_Compare_Char_Strict(double a, double b, int digits) {
    if (Round_to_Digits(std::fabs(a - b), digits) == 0.0) return LQT_CMP_EQUAL;
    if (Round_to_Digits(a - b, digits) > 0.0) return LQT_CMP_GREATER;
    return LQT_CMP_LESS;
}

const char* Lqt_Compare_Text(double a, double b, int digits, double tolerance, int kind, const char* name,
                             const char* unit) {
    static std::string text;
    const char c = Lqt_Compare_Char(a, b, digits, tolerance);
    if (unit && *unit) text = Fixed(a, digits) + " " + unit + " " + c + " " + Fixed(b, digits) + " " + unit;
    else text = Comparison(a, c, b, digits);
    if (name) {
        bool with = false;
        double v = 0.0;
        // kind picks the side that is named: 3 the larger b, 4 the smaller b, 2 the larger a,
        // otherwise the smaller a. The unrounded values are compared here.
        switch (kind) {
        case 3: with = a < b; v = b; break;
        case 4: with = a > b; v = b; break;
        case 2: with = a > b; v = a; break;
        default: with = a < b; v = a; break;
        }
        if (with) text += std::string("  ") + LQT_BYTE_IMPLIES + " " + name + " = " + Fixed(v, digits) + " " + (unit ? unit : "");
    }
    return text.c_str();
}

bool Lqt_Relation_Holds(double value, const char* relation, double limit, int digits) {
    if (!relation) return false;
    // At two digits 1.004 against 1.00 rounds to a difference of 0, so "<=" holds and "<" does
    // not. An unknown relation counts as not holding.
    const double d = Round_to_Digits(value - limit, digits);
    if (!std::strcmp(relation, "<=") || !std::strcmp(relation, "=<")) return d <= 0.0;
    if (!std::strcmp(relation, ">=") || !std::strcmp(relation, "=>")) return d >= 0.0;
    if (!std::strcmp(relation, "<")) return d < 0.0;
    if (!std::strcmp(relation, ">")) return d > 0.0;
    return false;
}

char* Lqt_Compare_Relation_Text(const char* name, double value, const char* relation, double limit, int digits,
                                char* out, size_t size) {
    if (!out || size == 0) return out;
    std::string text = Comparison(value, Lqt_Compare_Char_Strict(value, limit, digits), limit, digits);
    if (!Lqt_Relation_Holds(value, relation, limit, digits))
        text += std::string("  ") + LQT_BYTE_IMPLIES + "  " + (name ? name : "") + " = " + Fixed(limit, digits);
    // A text longer than the buffer is cut to size - 1 characters and still terminated.
    std::snprintf(out, size, "%s", text.c_str());
    return out;
}

bool Lqt_Verification_Line(FILE* f, const char* lead, double value, const char* relation, double limit, int digits,
                           const char* middle, const char* ok_tail, const char* fail_tail) {
    const std::string cmp = Comparison(value, Lqt_Compare_Char_Strict(value, limit, digits), limit, digits);
    const bool holds = Lqt_Relation_Holds(value, relation, limit, digits);
    // When the relation does not hold, the comparison and the tail are bold and the middle text
    // stays regular; the margin mark needs a fail_tail as well.
    const std::string bold = holds ? "" : LQT_IC_BOLD ""_ct;
    const char* tail = holds ? ok_tail : fail_tail;
    const int no_mark = holds || !fail_tail ? 1 : 0;
    const std::string line = std::string(lead ? lead : "") + " " + bold + cmp + LQT_IC_REGULAR ""_ct + " " +
                             (middle ? middle : "") + " " + bold + (tail ? tail : "");
    Lqt_Paragraph_Reserved(f, line.c_str(), no_mark);
    return holds;
}
