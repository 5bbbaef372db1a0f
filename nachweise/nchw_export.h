#pragma once
// The block "#NACHWEISE" that a host writes into the input of its calculation run: one
// record per active verification that has something to verify, with its options, its
// extremisation rules, load collectives and generation rules (through a table of three
// record writers a host may replace) and the objects it applies to.
#include <cstdio>

#include "nchw_data.h"

using NCHW_RECORD_WRITER = int (*)(FILE* f, NCHW_DATA* nachweis, void* object, int flags);

struct NCHW_EXPORT_OPS {
    NCHW_RECORD_WRITER write_extr;
    NCHW_RECORD_WRITER write_lkom;
    NCHW_RECORD_WRITER write_lkomgen;
};

// The library's writers (holz_export.h).
extern const NCHW_EXPORT_OPS Nchw_Export_Default_Ops;

// Writes the block; null ops select the default table. The result of writing the last
// line (negative on a write error).
int Export_Nachweise(FILE* f, int with_linear, int with_nonlinear, const NCHW_EXPORT_OPS* ops);
int Export_Nachweise_Default(FILE* f, int with_linear, int with_nonlinear);
// The collectives of generation rule j of verification i (both 0-based); the number
// written, 0 for a position that does not exist or a null file.
int Export_LkomGen_Lkoms(int i, int j, FILE* f);
// The option line of a verification: its option values by button id, then " /".
void Write_Nachweis_Options(const NCHW_DATA* nachweis, FILE* f);
// Option values by button index -> by id (out[id - 1]); the last id found - 1.
int Nchw_Options_By_Id(int type_id, const int* values, int n_values, int* out, int n_out);
// Option values by id -> by button index; min(n_out, buttons of the type).
int Nchw_Options_By_Index(int type_id, const int* values, int n_values, int* out, int n_out);
// The number of objects of the verification in the export (modes 0 and 2).
int Nchw_Export_Object_Count(const NCHW_DATA* nachweis);
