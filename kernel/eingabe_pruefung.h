#pragma once
// Whether a connection described by a STIFT_INPUT may be designed at all: member
// thicknesses against the minimum thicknesses of the design code and of the screw
// approvals, splitting of thin timber, materials a fastener is not approved for,
// service classes, the steel and the diameter of the fastener.
//
// A record the rules let pass is then refused when it holds a number that is not finite
// (901), a material code outside the tables (907, 908), a grade its material does not know
// (909, 910), a steel grade code that names no grade (911), a partial factor ≤ 0 (912; γ_M,s
// only where the exact and design-values routines divide by it), a user-defined member
// without a positive density (918); and, for a fastener, when
// a size it uses is not positive: thicknesses (903, 904), length (902), thread (905), core
// diameter (906), or its connector has no catalogue entry (913), or when its number of
// shear planes is neither 1 nor 2 (915), its tensile strength f_uk is below 0 (916), or a
// screw's axis angle lies outside 0..180° (917).
//
// Returns 0 when the input passes, else the message code of the first rule that fails
// (texts: Stift_Fehlertext). Without an EC5 part of a national annex (Act_NAD_EC5) a point-
// side member of solid timber or CLT thinner than 24 mm gives 24 in place of a splitting
// code or a clean result. The check changes nothing.
#include "stift_daten.h"

// The diameter (d; for toothed-plate connectors d_bolzen) is not positive.
inline constexpr int STIFT_DURCHMESSER_NICHT_POSITIV = 4;

int Check_Stift_Input(STIFT_INPUT e);
