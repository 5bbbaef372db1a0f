#pragma once
// k_mod tables by product kind.

// k_mod of the I-joist products (types -12, -13) for service class 1 or 2 and
// load-duration class 0..7; any other class gives 0.0.
double Mat_Kmod_Steico(int nkl, int kled);

// Two further product tables with the same values: for service classes 1 and 2 alike,
// load-duration classes 0..7 give 0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1; any other
// class gives 0.0.
double Mat_Kmod_Tabelle_A(int nkl, int kled);
double Mat_Kmod_Tabelle_B(int nkl, int kled);
