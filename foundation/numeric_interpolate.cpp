// Linear interpolation in one- and two-dimensional tables (declared in numeric.h).
#include "numeric.h"

#include <cmath>

namespace {

// The straight line through (k0, v0) and (k1, v1) at x; a vertical step (equal keys,
// different values) gives +-infinite by the sign of x.
double Line_Value(double k0, double v0, double k1, double v1, double x) {
    if (std::fabs(v0 - v1) < NUMERIC_TOLERANCE) return v0;
    if (k0 != k1) return v0 + (v1 - v0) / (k1 - k0) * (x - k0);
    return x >= 0.0 ? NUMERIC_INFINITE : -NUMERIC_INFINITE;
}

// Lower index of the bracket (i, i + 1) among count keys key(0..count-1): the first
// with x at or before key(i + 1) in the keys' direction, else the last bracket.
template <class KeyAt>
int Bracket(int count, bool ascending, double x, KeyAt key) {
    for (int i = 1; i < count; ++i)
        if (ascending ? x <= key(i) : x >= key(i)) return i - 1;
    return count - 2;
}

// -1 when x lies before the first key by more than the tolerance, +1 beyond the last,
// 0 inside (tolerance band included).
template <class KeyAt>
int Outside(int count, bool ascending, double x, KeyAt key) {
    const double first = key(0), last = key(count - 1);
    if (ascending) {
        if (x > last + NUMERIC_TOLERANCE) return 1;
        if (x < first - NUMERIC_TOLERANCE) return -1;
    } else {
        if (x < last - NUMERIC_TOLERANCE) return 1;
        if (x > first + NUMERIC_TOLERANCE) return -1;
    }
    return 0;
}

} // namespace

double Interpolate_Table_Column(const double* table, int rows, int stride, double x, int key_col, int value_col,
                                int extrapolate) {
    if (!table || rows < 1) return 0.0;
    auto key = [&](int i) { return table[i * stride + key_col]; };
    auto value = [&](int i) { return table[i * stride + value_col]; };
    if (rows == 1) return value(0);
    const bool ascending = key(rows - 1) > key(0);
    if (!extrapolate) {
        const int side = Outside(rows, ascending, x, key);
        if (side > 0) return value(rows - 1);
        if (side < 0) return value(0);
    }
    const int lo = Bracket(rows, ascending, x, key);
    return Line_Value(key(lo), value(lo), key(lo + 1), value(lo + 1), x);
}

double Interpolate_Table_2D(const double* table, int rows, int cols, double x_row, double x_col, int extrapolate) {
    if (!table || rows < 1 || cols < 1) return 0.0;
    const int stride = cols + 1;
    const double* body = table + stride; // row 1: the first row of values
    auto column = [&](int c) { return Interpolate_Table_Column(body, rows, stride, x_row, 0, c, extrapolate); };
    if (cols == 1) return column(1);

    // Column j (1..cols) has its key at table[j]; the lambda counts from 0.
    auto col_key = [&](int i) { return table[1 + i]; };
    const bool ascending = !(table[1] > table[2]);
    if (!extrapolate) {
        const int side = Outside(cols, ascending, x_col, col_key);
        if (side > 0) return column(cols);
        if (side < 0) return column(1);
    }
    const int lo = Bracket(cols, ascending, x_col, col_key) + 1;
    return Line_Value(table[lo], column(lo), table[lo + 1], column(lo + 1), x_col);
}
