/*
 * Sorts arrays and index lists with tolerant comparisons, rounds to decimals and finds extremes.
 * The index sorts pass their keys to the qsort callbacks through file-wide pointers, because qsort
 * has no argument for them; one such sort must therefore finish before another starts, and threads
 * must not overlap here. Functions that rewrite arrays in place work from counted scratch copies
 * and release them before returning.
 */
#include "numeric.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "counted_alloc.h"

namespace {

// Keys of the index sort in progress.
const double* index_double_keys = nullptr;
// Set right before qsort by the sort that uses them; the index comparators give a meaningful
// result only during such a sort.
const int* index_int_keys = nullptr;

// Differences strictly inside the tolerance count as equal; one of exactly NUMERIC_TOLERANCE does
// not.
int Sign_Tolerant(double d) {
    if (d > -NUMERIC_TOLERANCE && d < NUMERIC_TOLERANCE) return 0;
    return d < 0 ? -1 : 1;
}

int At(const void* p) { return *static_cast<const int*>(p); }
double Value(const void* p) { return *static_cast<const double*>(p); }

// The limits start reversed, so the first ordinary value replaces both. With no values they stay
// as they are and the indices stay -1.
struct ExtremumRecord {
    double largest = -NUMERIC_INFINITE;
    double smallest = NUMERIC_INFINITE;
    int index_largest = -1;
    int index_smallest = -1;
};
ExtremumRecord extremum;

const ExtremumRecord& Scan_Extremes(int n, const double* values) {
    extremum = ExtremumRecord{};
    if (!values) return extremum;
    for (int i = 0; i < n; ++i) {
        // Strict comparison keeps the first of several equal extremes.
        if (values[i] > extremum.largest) {
            extremum.largest = values[i];
            extremum.index_largest = i;
        }
        if (values[i] < extremum.smallest) {
            extremum.smallest = values[i];
            extremum.index_smallest = i;
        }
    }
    return extremum;
}

constexpr double kPowersOfTen[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
char round_text[200];

// Scratch copy of n doubles from the counted allocation.
double* Scratch_Copy(int n, const double* values) {
    double* copy = nullptr;
    Counted_Double_Array(n, &copy, values);
    return copy;
}

// The entries get their values from Sort_Index_by_Value, which fills in 0 to n - 1.
int* Scratch_Index(int n) {
    return static_cast<int*>(Counted_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
}

void Free_Scratch_Index(int* index) {
    double* block = static_cast<double*>(static_cast<void*>(index));
    Counted_Free_Double(&block);
}

// Decides equality at the given decimals: with 2 digits a difference of 0.004 rounds to 0, one of
// 0.006 to 0.01. The absolute value is needed because halves round upwards: at 0 digits -0.5 would
// give 0 but 0.5 gives 1. Negative digits demand exact equality.
bool Rounds_To_Zero(double difference, int digits) { return Round_to_Digits(std::fabs(difference), digits) == 0.0; }

} // namespace

int Cmp_Index_by_Double_Asc(const void* a, const void* b) {
    return Sign_Tolerant(index_double_keys[At(a)] - index_double_keys[At(b)]);
}

// Swapping the arguments reverses the order and leaves ties as ties.
int Cmp_Index_by_Double_Desc(const void* a, const void* b) { return Cmp_Index_by_Double_Asc(b, a); }

int Cmp_Index_by_Int_Asc(const void* a, const void* b) {
    const int ka = index_int_keys[At(a)], kb = index_int_keys[At(b)];
    // Comparing instead of subtracting avoids overflow with keys of large size and opposite sign.
    return (ka > kb) - (ka < kb);
}

int Cmp_Index_by_Int_Desc(const void* a, const void* b) { return Cmp_Index_by_Int_Asc(b, a); }

int Cmp_Double_Tol_Asc(const void* a, const void* b) { return Sign_Tolerant(Value(a) - Value(b)); }

int Cmp_Double_Tol_Desc(const void* a, const void* b) { return Cmp_Double_Tol_Asc(b, a); }

void Sort_Index_Asc(const double* keys, int* index, int n) { Sort_Index_by_Value(n, keys, index, 1); }

// Leaves the keys in place and writes their order into index, whose former contents do not matter:
// keys 30, 10, 20 ascending give 1, 2, 0. The order among equal keys is not defined, as qsort is
// not stable.
void Sort_Index_by_Value(int n, const double* keys, int* index, int ascending) {
    if (n <= 0 || !keys || !index) return;
    index_double_keys = keys;
    for (int i = 0; i < n; ++i) index[i] = i;
    std::qsort(index, static_cast<size_t>(n), sizeof(int), ascending ? Cmp_Index_by_Double_Asc : Cmp_Index_by_Double_Desc);
}

void Sort_Index_by_Int(int n, const int* keys, int* index, int ascending) {
    if (n <= 0 || !keys || !index) return;
    index_int_keys = keys;
    for (int i = 0; i < n; ++i) index[i] = i;
    std::qsort(index, static_cast<size_t>(n), sizeof(int), ascending ? Cmp_Index_by_Int_Asc : Cmp_Index_by_Int_Desc);
}

void Sort_Doubles(int n, double* values, int ascending) {
    if (n <= 0 || !values) return;
    std::qsort(values, static_cast<size_t>(n), sizeof(double), ascending ? Cmp_Double_Tol_Asc : Cmp_Double_Tol_Desc);
}

// Returns the number of values kept at the front of the array. Sorted as 1, 1, 2, 3 with 2 digits,
// the result is 3 and the front holds 1, 2, 3; entries behind the count are leftovers.
int Sort_Unique_Doubles(int n, double* values, int ascending, int digits) {
    if (n <= 0 || !values) return 0;
    Sort_Doubles(n, values, ascending);
    double* kept = Scratch_Copy(n, values);
    int count = 1;
    // Each value is compared with its neighbour in the sorted array, not with the
    // last value kept: a chain of small steps collapses to its first value.
    for (int j = 1; j < n; ++j)
        if (!Rounds_To_Zero(values[j] - values[j - 1], digits)) kept[count++] = values[j];
    std::memcpy(values, kept, sizeof(double) * static_cast<size_t>(count));
    Counted_Free_Double(&kept);
    return count;
}

// Sorts keys and carries seconds along; digits matters only when by_second is positive and seconds
// are given. Keys 2, 1, 2 with seconds 9, 5, 4, descending and by second, become 2, 2, 1 with 4,
// 9, 5.
void Sort_Pairs_by_Key(int n, double* keys, int ascending, double* seconds, int by_second, int digits) {
    if (n <= 0 || !keys) return;
    double* key_copy = Scratch_Copy(n, keys);
    double* second_copy = seconds ? Scratch_Copy(n, seconds) : nullptr;
    int* order = Scratch_Index(n);
    Sort_Index_by_Value(n, key_copy, order, ascending);

    if (by_second > 0 && second_copy) {
        int c = 0;
        while (c < n) {
            int end = c + 1;
            while (end < n && Rounds_To_Zero(key_copy[order[end]] - key_copy[order[end - 1]], digits)) ++end;
            if (end - c >= 2) {
                // Runs of equal keys are ordered by ascending seconds, whatever the main order.
                index_double_keys = second_copy;
                std::qsort(order + c, static_cast<size_t>(end - c), sizeof(int), Cmp_Index_by_Double_Asc);
            }
            c = end;
        }
    }
    // Reading from the copies is essential, since keys and seconds are overwritten during this
    // loop.
    for (int i = 0; i < n; ++i) {
        keys[i] = key_copy[order[i]];
        if (seconds) seconds[i] = second_copy[order[i]];
    }
    Free_Scratch_Index(order);
    if (second_copy) Counted_Free_Double(&second_copy);
    Counted_Free_Double(&key_copy);
}

void Swap_Doubles(double* a, double* b) {
    if (!a || !b) return;
    const double t = *a;
    *a = *b;
    *b = t;
}

// Halves go towards plus infinity: 1.25 at one digit gives 1.3, -2.5 at none gives -2. A negative
// n returns x unchanged.
double Round_to_Digits(double x, int n) {
    if (n < 0) return x;
    if (n <= 13) return std::floor(x * kPowersOfTen[n] + 0.5) / kPowersOfTen[n];
    // Beyond the range where x * 10^n stays exact: print with n decimals after a tiny
    // push upwards, so that halves still go up, and read the text back.
    const int len = std::snprintf(round_text, sizeof round_text, "%.*f", n, x + std::pow(10.0, -(n + 6)));
    // A text that does not fit leaves x as it is: 1e190 with 14 decimals would need 206
    // characters.
    if (len < 0 || len >= static_cast<int>(sizeof round_text)) return x;
    return std::atof(round_text);
}

// Returns 0 for null or fewer than two values, whereas Index_of_Largest and Index_of_Smallest
// report -1 when there is nothing to scan. The first of equal values wins.
int Index_of_Extremum(int n, const double* values, int largest) {
    if (n < 2 || !values) return 0;
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (largest ? values[i] > values[best] : values[i] < values[best]) best = i;
    return best;
}

double Largest_Value(int n, const double* values) { return Scan_Extremes(n, values).largest; }
double Smallest_Value(int n, const double* values) { return Scan_Extremes(n, values).smallest; }
int Index_of_Largest(int n, const double* values) { return Scan_Extremes(n, values).index_largest; }
int Index_of_Smallest(int n, const double* values) { return Scan_Extremes(n, values).index_smallest; }

// For 100 x runs 10, 1, 0.1 and the count reaches 3. The body runs before the test, so 0 and
// negative numbers give 1.
int Count_Decimal_Digits(int n) {
    double x = n;
    int count = 0;
    // The rounding of x - 1 to eight decimals absorbs the error of the repeated
    // multiplication by 0.1.
    do {
        x *= 0.1;
        ++count;
    } while (std::floor((x - 1.0) * 1e8 + 0.5) * 1e-8 >= 0.0);
    return count;
}

double Power_of_Positive(double x, double e) {
    // Zero and negative bases give 0 for every exponent, even 0, so pow never sees them.
    if (x <= 0.0) return 0.0;
    if (e == 2.0) return x * x;
    return std::pow(x, e);
}
