#pragma once
// Small number and flag tools of the engineering core.

// a modulo 360, in [0, 360) (degrees).
double Norm_Angle_360(double a);
// (a + 180) modulo 360 - 180, in [-180, 180).
double Norm_Angle_180(double a);

// 1 when bit (0..31) is set in flags; 0 for any other bit number.
int Bit_Test(int flags, int bit);
// Set or clear a bit (0..31; other numbers change nothing); both return 1.
int Bit_Set(int* flags, int bit);
int Bit_Clear(int* flags, int bit);
// Sets the bit when on is non-zero, else clears it; returns the new flags.
int Bit_Put(int on, int* flags, int bit);

void Exchange_Doubles(double* a, double* b);

// Index of the first smallest and of the first largest of n values (the comparisons
// start from +-1e200); either output may be null; n <= 0 writes nothing.
void Min_Max_Index(int n, const double* v, int* imin, int* imax);
// Smallest value and the index of its first occurrence (start value 1e31, index 0,
// which is also the result for n <= 0). index may be null.
double Min_Value(const double* v, int n, int* index);
// Largest value likewise (start value -1e31).
double Max_Value(const double* v, int n, int* index);

// End ordinates of a linear distribution over length whose resultant total acts at
// position from the start; both 0 for a length below 0.00001.
void Linear_Load_Ordinates(double* start, double* end, double total, double position, double length);

// Linear interpolation in an unsorted table of n points (x[i], y[i]); outside the
// table the end intervals are extended. Equal abscissas keep the table order; a
// vertical step gives +-1e100 by the sign of xq. n < 1: 0; n = 1: y[0].
double Interpolate_Table(int n, const double* x, const double* y, double xq);
