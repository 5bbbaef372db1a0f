#pragma once
// Whether a connection described by a STIFT_INPUT may be designed at all: member
// thicknesses against the minimum thicknesses of the design code and of the screw
// approvals, splitting of thin timber, materials a fastener is not approved for,
// service classes, the steel and the diameter of the fastener.
//
// Returns 0 when the input passes, else the message code of the first rule that fails
// (texts: VM_Fehlertext). Without an EC5 part of a national annex (Act_NAD_EC5) a point-
// side member of solid timber or CLT thinner than 24 mm gives 24 in place of a splitting
// code or a clean result. The check changes nothing.
#include "stift_daten.h"

// The diameter (d; for toothed-plate connectors d_bolzen) is not positive.
inline constexpr int STIFT_DURCHMESSER_NICHT_POSITIV = 4;

int Check_Stift_Input(STIFT_INPUT e);
