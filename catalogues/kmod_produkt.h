#pragma once
// k_mod tables by product kind.

// k_mod of the I-joist products (types -12, -13) for service class 1 or 2 and
// load-duration class 0..7; any other class gives 0.0.
double Mat_Kmod_Steico(int nkl, int kled);
