/*
 * Normalizes angles, handles single flag bits, finds extremes and evaluates linear loads and
 * tables. The functions keep no state between calls. Interpolate_Table alone needs working memory:
 * it sorts an index instead of the caller's arrays, picks two neighbouring points through it and
 * frees it before computing the result.
 */
#include "ttool_numbers.h"

#include <cmath>

#include "counted_alloc.h"
#include "numeric.h"

double Norm_Angle_360(double a) {
    // The remainder takes the sign of a: -30 stays -30 here and becomes 330 by the addition below.
    double r = std::fmod(a, 360.0);
    if (r < 0.0) r += 360.0;
    // A tiny negative a lands on 360 after the addition.
    if (r >= 360.0) r = 0.0;
    return r;
}

// The shift moves the cut from 0 to 180: 190 becomes 370, then 10, then -170, and 180 itself
// becomes -180.
double Norm_Angle_180(double a) { return Norm_Angle_360(a + 180.0) - 180.0; }

namespace {
bool Valid_Bit(int bit) { return bit >= 0 && bit <= 31; }
// Needs a bit number that passed Valid_Bit, since a shift by a negative count or by the full width
// is undefined. The unsigned 1 lets bit 31 be reached.
unsigned Mask(int bit) { return 1u << bit; }
} // namespace

int Bit_Test(int flags, int bit) { return Valid_Bit(bit) && (static_cast<unsigned>(flags) & Mask(bit)) ? 1 : 0; }

int Bit_Set(int* flags, int bit) {
    if (flags && Valid_Bit(bit)) *flags = static_cast<int>(static_cast<unsigned>(*flags) | Mask(bit));
    return 1;
}

int Bit_Clear(int* flags, int bit) {
    if (flags && Valid_Bit(bit)) *flags = static_cast<int>(static_cast<unsigned>(*flags) & ~Mask(bit));
    return 1;
}

int Bit_Put(int on, int* flags, int bit) {
    if (!flags) return 0;
    if (on) Bit_Set(flags, bit);
    else Bit_Clear(flags, bit);
    return *flags;
}

void Exchange_Doubles(double* a, double* b) { Swap_Doubles(a, b); }

void Min_Max_Index(int n, const double* v, int* imin, int* imax) {
    if (n <= 0 || !v) return;
    double lo = 1e200, hi = -1e200;
    int ilo = 0, ihi = 0;
    for (int i = 0; i < n; ++i) {
        // The strict comparison keeps the first of equal values; if none lies below the start
        // value, index 0 remains.
        if (v[i] < lo) {
            lo = v[i];
            ilo = i;
        }
        if (v[i] > hi) {
            hi = v[i];
            ihi = i;
        }
    }
    if (imin) *imin = ilo;
    if (imax) *imax = ihi;
}

double Min_Value(const double* v, int n, int* index) {
    double best = 1e31;
    int at = 0;
    for (int i = 0; v && i < n; ++i)
        if (v[i] < best) {
            best = v[i];
            at = i;
        }
    if (index) *index = at;
    return best;
}

double Max_Value(const double* v, int n, int* index) {
    double best = -1e31;
    int at = 0;
    for (int i = 0; v && i < n; ++i)
        if (v[i] > best) {
            best = v[i];
            at = i;
        }
    if (index) *index = at;
    return best;
}

void Linear_Load_Ordinates(double* start, double* end, double total, double position, double length) {
    double s = 0.0, e = 0.0;
    if (std::fabs(length) >= 0.00001) {
        // Trapezoid s..e over L: resultant (s + e) L / 2 = total, its moment about the
        // start L^2 (s / 6 + e / 3) = total * position.
        e = 2.0 * total / length * (3.0 * position / length - 1.0);
        // Total 12 at position 2 on length 4 gives e = 6 * (1.5 - 1) = 3 and s = 6 - 3 = 3, a
        // uniform load. A position outside the middle third gives one end the opposite sign.
        s = 2.0 * total / length - e;
    }
    if (start) *start = s;
    if (end) *end = e;
}

double Interpolate_Table(int n, const double* x, const double* y, double xq) {
    if (n < 1 || !x || !y) return 0.0;
    if (n == 1) return y[0];
    int* order = static_cast<int*>(Counted_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
    Sort_Index_Asc(x, order, n);
    // One pass: neighbours of equal abscissa go back into table order.
    for (int k = 0; k + 1 < n; ++k)
        if (Round_to_Digits(std::fabs(x[order[k]] - x[order[k + 1]]), 4) == 0.0 && order[k] > order[k + 1]) {
            const int t = order[k];
            order[k] = order[k + 1];
            order[k + 1] = t;
        }
    int lo = n - 2; // no bracketing pair: the last two points (extrapolation)
    // This also takes every xq left of the table, which the line through the first two points then
    // extends.
    if (xq <= x[order[0]]) {
        lo = 0;
    } else {
        // The first matching pair wins: with abscissas 0, 1, 1, 2 and xq = 1 it is the pair 0 and
        // 1, so the result is the ordinate before the step.
        for (int k = 0; k + 1 < n; ++k)
            if (x[order[k]] <= xq && xq <= x[order[k + 1]]) {
                lo = k;
                break;
            }
    }
    // The points are copied out here because the index is freed before they are used.
    const double x0 = x[order[lo]], y0 = y[order[lo]];
    const double x1 = x[order[lo + 1]], y1 = y[order[lo + 1]];
    double* block = static_cast<double*>(static_cast<void*>(order));
    Counted_Free_Double(&block);
    if (x0 != x1) return y0 + (y1 - y0) / (x1 - x0) * (xq - x0);
    if (y0 == y1) return y1;
    // Reached when the chosen pair is vertical, as for abscissas 0, 1, 1 and xq = 2, where the
    // last two points are taken.
    return xq >= 0.0 ? 1e100 : -1e100;
}
