#pragma once
// What reading a host data file sets besides the two models: the settings of both
// libraries, the general verification settings and the names of the alternative groups.
// A section's reader leaves untouched what its text lacks (a group the actions' section
// does not list, the settings of a section the file lacks, general settings whose line
// is missing). A manager reads its file again before writing (another program may have
// saved it meanwhile); each reading starts from the state the program started with, so
// that what the models hold after it is what the file says, whatever was read before.
#include "einw_config.h"
#include "einwirkungen.h"
#include "nchw_config.h"
#include "nchw_globals.h"

struct HOST_READ_STATE {
    EINW_CONFIG einw{};     // the view standard among them
    NCHW_CONFIG nchw{};
    NCHW_GLOBALS globals{};
    char group_names[EINW_GROUP_COUNT][EINW_GROUP_NAME_LEN + 1] = {};
};

// The state as it stands.
HOST_READ_STATE Host_Read_State();
// Puts the state back.
void Restore_Host_Read_State(const HOST_READ_STATE& state);
