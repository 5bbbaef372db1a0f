#pragma once
// Masonry part (EN 1996-1-1) of the national-annex parameter set: the partial factors
// gamma_M. Record, defaults, the body of the annex-file section "#EC6", compare and copy.
#include <cstdio>

struct NAD_EC6_PARAMS {
    int national;        // national-rules flag of the annex
    double gamma_M;      // persistent and transient design situation (2.4.3(1))
    double gamma_M_acc;  // accidental design situation
    double gamma_M_eq;   // seismic design situation
    double gamma_M_ser;  // serviceability limit state (2.4.4)
};

NAD_EC6_PARAMS* Init_NAD_EC6_Parameter(NAD_EC6_PARAMS* p);
NAD_EC6_PARAMS* Init_NAD_EC6_Parameter_NA(NAD_EC6_PARAMS* p);
NAD_EC6_PARAMS* Set_NAD_EC6_National(NAD_EC6_PARAMS* p, int flag);
// Writes the section body (the caller writes "#EC6" before it).
void Write_NAD_EC6_Parameter(FILE* f, const NAD_EC6_PARAMS* p);
// Reads a section body; the file stands behind "#EC6". 1 when read completely, else 0.
int Read_NAD_EC6_Parameter(FILE* f, NAD_EC6_PARAMS* p);
// 1 when equal (flags equal, factors within 0.0001), 0 otherwise.
int Is_Equal_NAD_EC6_Parameter(const NAD_EC6_PARAMS* a, const NAD_EC6_PARAMS* b);
void Copy_NAD_EC6_Parameter(NAD_EC6_PARAMS* dst, const NAD_EC6_PARAMS* src);
