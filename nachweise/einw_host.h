#pragma once
// Load cases that a host program creates, claims and releases through the action
// model, by id.
#include "einwirkungen.h"

// Creates a load case for the host: next id and number, host_linked 1, the name padded
// to 24 characters, the action at the 0-based position (the first one for positions
// 0 or below; none beyond the list), type 1, group 1, no folder. Returns the id, or 0
// when the load case could not be created.
int New_Host_Lastfall(int action_position, const char* name, int picture_count);
// mode 1 clears host_linked; any other mode removes the load case (the load tree is
// left to the host, which rebuilds it).
void Release_Host_Lastfall(int id, int mode);
// Sets host_linked of the load case.
void Mark_Host_Lastfall(int id);
