#pragma once
// k_mod of both members of one fastener: from the material tables when kmod_berechnen is
// set or no k_mod is given (below 1e-7), a metal member taking the other member's value;
// otherwise both take kmod_vorgabe. Writes kmod1 and kmod2 (a lookup that finds nothing
// leaves 0).
#include "stift_daten.h"

void Kmod_Setzen(const STIFT_INPUT& e, STIFT_RESULT* r);
