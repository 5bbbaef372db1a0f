/*
 * Defines the one shared settings record; defaults come from its member initialisers.
 */
#include "nchw_globals.h"

constinit NCHW_GLOBALS Nchw_Globals{};

NCHW_GLOBALS Nchw_Globals_Defaults() { return NCHW_GLOBALS{}; }

int Nchw_Snow_Above_1000() { return Nchw_Globals.snow_above_1000 > 0 ? 1 : 0; }
