#pragma once
// Numeric helpers of the engineering core on plain double and int arrays with an
// explicit count: tolerant sorting, rounding to a number of decimals, extremum
// searches, linear interpolation in one- and two-dimensional tables.
//
// Two doubles whose difference lies strictly within +-NUMERIC_TOLERANCE compare equal
// in the sorting comparators and in the interpolation. NUMERIC_INFINITE stands for an
// infinite value (a vertical step in a table).
//
// Not reentrant: the index sorts keep their key array in module variables, the
// extremum searches keep their last result in a module record, and the formatted path
// of Round_to_Digits uses a module buffer.

inline constexpr double NUMERIC_TOLERANCE = 0.00001;
inline constexpr double NUMERIC_INFINITE = 1e100;

// ---- comparators (qsort signature) ----
// Two int indexes by the double keys of the last index sort; equal within tolerance.
int Cmp_Index_by_Double_Asc(const void* a, const void* b);
int Cmp_Index_by_Double_Desc(const void* a, const void* b);
// Two int indexes by the int keys of the last index sort; exact.
int Cmp_Index_by_Int_Asc(const void* a, const void* b);
int Cmp_Index_by_Int_Desc(const void* a, const void* b);
// Two doubles; equal within tolerance.
int Cmp_Double_Tol_Asc(const void* a, const void* b);
int Cmp_Double_Tol_Desc(const void* a, const void* b);

// ---- sorting ----
// Fills index with 0 .. n-1 and sorts it so that keys[index[i]] ascend.
void Sort_Index_Asc(const double* keys, int* index, int n);
// The same, ascending for a non-zero flag, descending for 0.
void Sort_Index_by_Value(int n, const double* keys, int* index, int ascending);
// The same over int keys (exact comparison).
void Sort_Index_by_Int(int n, const int* keys, int* index, int ascending);
// Sorts values in place (tolerant comparison).
void Sort_Doubles(int n, double* values, int ascending);
// Sorts in place, then drops each value whose rounded (digits decimals) distance to
// its sorted neighbour is 0; returns how many remain at the front of values.
int Sort_Unique_Doubles(int n, double* values, int ascending, int digits);
// Sorts keys and seconds together by keys; with by_second > 0 every run of keys equal
// at `digits` decimals is ordered by ascending seconds.
void Sort_Pairs_by_Key(int n, double* keys, int ascending, double* seconds, int by_second, int digits);
void Swap_Doubles(double* a, double* b);

// ---- rounding and searching ----
// x rounded to n decimals; halves round towards plus infinity (-2.5 -> -2 at n = 0).
// A negative n is outside the routine's domain: x comes back unchanged.
double Round_to_Digits(double x, int n);
// Index of the largest (flag non-zero) or smallest value; the first of equal extremes
// wins; n < 2 gives 0.
int Index_of_Extremum(int n, const double* values, int largest);
// One scan each over the values that fills the module's extremum record and returns
// the field named. n < 1 gives -1e100, 1e100, -1 and -1.
double Largest_Value(int n, const double* values);
double Smallest_Value(int n, const double* values);
int Index_of_Largest(int n, const double* values);
int Index_of_Smallest(int n, const double* values);

// ---- tables and small formulas ----
// Linear interpolation of column value_col over the keys in column key_col of a
// row-major table (rows rows, stride doubles per row). Without extrapolation, x more
// than the tolerance beyond an end key gives that end row's value.
double Interpolate_Table_Column(const double* table, int rows, int stride, double x, int key_col, int value_col,
                                int extrapolate);
// Bilinear interpolation. Every row holds cols + 1 doubles: row 0 the column keys in
// positions 1..cols, rows 1..rows the row key in position 0 and the values.
double Interpolate_Table_2D(const double* table, int rows, int cols, double x_row, double x_col, int extrapolate);
// Number of decimal digits of n (at least 1; every negative n gives 1).
int Count_Decimal_Digits(int n);
// 0 for x <= 0, x * x for e == 2, else pow(x, e).
double Power_of_Positive(double x, double e);
