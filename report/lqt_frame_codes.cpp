/*
 * Formats the line and area codes of a list-file line, none ending in a line break, so several can
 * follow one another. Given positions pass through Fraction first; the forms without a position
 * write a fixed -1.
 */
#include "lqt_frame_codes.h"

#include <algorithm>

#include "core_charset.h"
#include "lqt_codes.h"
#include "ttool_output.h"

namespace {

constexpr int kShadeLimit = 64;
constexpr int kFlagShade = 3840;
constexpr double kDoubleRuleGap = 0.1;

double Fraction(double v) { return std::clamp(v, 0.0, 1.0); }

// The limit itself still counts as a shade: 64 with the flag gives 3904, 65 with it gives 3840.
int Shade(bool flag, int n) { return (n > kShadeLimit ? 0 : n) + (flag ? kFlagShade : 0); }

} // namespace

void Lqt_Frame_Line(FILE* file, double x1, double x2, double y1, double y2) {
    Fprintf_If_Open(file, " " LQT_IC_BRACE_OPEN CT_BYTE_INLINE_CODE "L 0 %f %f %f %f } "_ct, Fraction(x1), Fraction(x2),
                    Fraction(y1), Fraction(y2));
}

void Lqt_Frame_Rule(FILE* file, double y) {
    const double a = Fraction(y);
    Fprintf_If_Open(file, " " LQT_IC_BRACE_OPEN CT_BYTE_INLINE_CODE "L 0 -1 -1 %f %f }"_ct, a, a);
}

void Lqt_Frame_Double_Rule(FILE* file, double y) {
    const double a = Fraction(y);
    // The gap is applied after the clamp, so the written values may leave 0..1: y = 1 gives 0.9
    // and 1.1.
    for (const double at : {a - kDoubleRuleGap, a + kDoubleRuleGap})
        Fprintf_If_Open(file, " " LQT_IC_BRACE_OPEN CT_BYTE_INLINE_CODE "L 0 -1 -1 %f %f } "_ct, at, at);
}

void Lqt_Frame_Area(FILE* file, bool flag, int n, double x1, double x2, double ya, double yb) {
    const double a = Fraction(ya), b = Fraction(yb);
    Fprintf_If_Open(file, " " LQT_IC_BRACE_OPEN CT_BYTE_INLINE_CODE "R %d %f %f %f %f } "_ct, Shade(flag, n),
                    Fraction(x1), Fraction(x2), std::min(a, b), std::max(a, b));
}

void Lqt_Frame_Area_Full(FILE* file, bool flag, int n) {
    Fprintf_If_Open(file, " " LQT_IC_BRACE_OPEN CT_BYTE_INLINE_CODE "R %d -1 -1 -1 -1} "_ct, Shade(flag, n));
}
