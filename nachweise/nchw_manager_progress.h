#pragma once
// How the generator shows its progress while the verification manager is open: a bar
// at the generation sheet's position (unframed) or framed in the middle of the screen,
// and the text of the millions of states examined above it.
#include "lkomgen.h"

const LKOMGEN_PROGRESS* Nchw_Manager_Progress();
