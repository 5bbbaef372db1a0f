#pragma once
// The masonry factors (EC6, EN 1996-1-1) of the current national annex in a list file:
// the heading, the title of the standard and the clause table with gamma_M of the
// design situations and of the serviceability limit state. The accidental and seismic
// rows follow the application's EC6 rules (row 1) or, without rule strings, appear for
// the applications 100 and 94 only; rule row 0 carries the whole block. A null file, or
// no EC6 part, writes nothing.
#include <cstdio>

void Print_NAD_EC6_Parameter(FILE* f);
