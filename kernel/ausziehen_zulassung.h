#pragma once
// Axial rules of the self-tapping screws with approvals under a national annex: the SPAX
// kinds (11, 12, 13 and the user-defined 44) and the ASSY kinds (14, 15 and the
// user-defined 43). Each checks the member thicknesses and the screw-in angle (an early
// exit stores its code in *meldung and returns false), then leaves the withdrawal after
// the tension cap, the head side and the parameters for the common steps of the axial
// routine; the SPAX kinds also run the buckling check, the ASSY kinds their compression
// check, into the result when one is given.
#include "ausziehen_werte.h"

bool Axial_Spax(const STIFT_INPUT& e, double t_pen, const AX_DICHTEN& rho, AX_WERTE* a, int* meldung,
                STIFT_RESULT* r);
bool Axial_Assy(const STIFT_INPUT& e, double t_pen, const AX_DICHTEN& rho, AX_WERTE* a, int* meldung,
                STIFT_RESULT* r);
