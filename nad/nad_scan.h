#pragma once
// Conversion helper of the section readers: one fscanf-style conversion that must
// deliver all its items.
#include <cstdio>

// true when fscanf with the format converted exactly `items` items.
bool NAD_Scan(FILE* f, int items, const char* format, ...) __attribute__((format(scanf, 3, 4)));
