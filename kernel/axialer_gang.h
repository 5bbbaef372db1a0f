#pragma once
// One axial pass of the kernel driver: f_c,90,k under the washer or plate, the axial
// penetration, the axial capacity by the rule set (with an EC5 part of a national annex
// its rules, else the older ones) into the result's axial block, and the rope rule that
// follows from it.
#include "seil_regel.h"
#include "stift_daten.h"

// Fills the axial block of r for the working copy e (FaxRk, FaxRd and what the axial
// routine stores). Returns true and the rule in *seil when the connection carries the
// rope effect (seilwirkung set and the fastener kind, its rule set and the members allow
// it); false and *seil untouched otherwise.
bool Axialer_Gang(const STIFT_INPUT& e, STIFT_RESULT* r, SEIL_REGEL* seil);
