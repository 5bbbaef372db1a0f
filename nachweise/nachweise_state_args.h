#pragma once
// The verification library's configuration and the manager's arguments in a host's
// text data file: sections "NACHWEISE-STATE" and "NACHWEISE-ARGS".
#include <cstdio>

#include "nchw_config.h"

// Writes "NACHWEISE-STATE"; 0 when the file or the record is null, else 1 unless the
// file shows an error.
int Write_Nachweise_State(FILE* f, const NCHW_CONFIG* config);
// Finds the section and fills the record (texts cut to their fields); 1 on success; 0
// for a null argument, a missing section or number, with the fields read so far changed.
int Read_Nachweise_State(FILE* f, NCHW_CONFIG* config);

// Writes "NACHWEISE-ARGS" with the record's first nine numbers, or the defaults when
// args is null; 0 for a null file, else 1 unless the file shows an error.
int Write_Nachweise_Args(FILE* f, const NCHW_MANAGER_ARGS* args);
// A new record: the defaults, overwritten by the section's nine numbers; null for a
// null file, a missing section or a missing number. Release it with Free_Nachweise_Args.
NCHW_MANAGER_ARGS* Read_Nachweise_Args(FILE* f);
void Free_Nachweise_Args(NCHW_MANAGER_ARGS* args);
