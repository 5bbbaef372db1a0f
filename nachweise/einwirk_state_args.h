#pragma once
// The load library's configuration and the manager's call arguments in a host's text
// data file: sections "EINWIRK-STATE" and "EINWIRK-ARGS".
#include <cstdio>

#include "einw_config.h"

inline constexpr int EINWIRK_ARGS_VERSION = 7;

// Writes "EINWIRK-STATE" for the record (its keyword line also in embedded mode); at
// most 20 scheme flags. 0 for a null file or record, else 1 when the file shows no error.
int Write_Einwirk_State(FILE* f, const EINW_CONFIG* config);
// Finds the section and fills the record field by field (the first 20 scheme flags are
// kept, the rest read and dropped; texts cut to 49 characters). 1 on success; 0 for a
// null file or record, a missing keyword or an unreadable number, with the fields read
// so far changed. The settings are not applied (that is Set_Einw_Config).
int Read_Einwirk_State(FILE* f, EINW_CONFIG* config);

// Writes "EINWIRK-ARGS" for the record, or for EINW_ARGS_DEFAULT when args is null
// (without keyword line in embedded mode). 0 for a null file, else 1 when the file
// shows no error.
int Write_Einwirk_Args(FILE* f, const EINW_ARGS* args);
// Reads the section (at the current position in embedded mode) into a new record that
// holds its three lists; null for a null file, a missing keyword, a negative count, a
// missing number or a failed allocation. Release it with Free_Einwirk_Args.
EINW_ARGS* Read_Einwirk_Args(FILE* f);
// Releases a record of Read_Einwirk_Args; null is allowed.
void Free_Einwirk_Args(EINW_ARGS* args);
