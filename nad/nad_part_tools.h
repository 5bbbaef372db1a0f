#pragma once
// Small tools shared by the parts of the parameter set: the conversion helper of the
// section readers, the tolerance of the comparisons and the national-flag setter.
#include <cstdio>
#include <string>

// true when fscanf with the format converted exactly `items` items.
bool NAD_Scan(FILE* f, int items, const char* format, ...) __attribute__((format(scanf, 3, 4)));

// Two factors of a part count as equal when they differ by at most 0.0001.
bool NAD_Within_Tolerance(double a, double b);

// Stores an annex header's national-rules flag into the first word of a part.
int* NAD_Store_National(int* national, int flag);

// A real as a section body writes it: with `decimals` decimals ("%.*f"), or with as many
// more as it takes to read back as the same number, so that a value typed with more
// digits than the record's usual form survives a save and a reload.
std::string NAD_Real(double value, int decimals);
