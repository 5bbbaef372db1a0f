#pragma once
// Characteristic axial capacity F_ax,Rk (N) of one dowel-type fastener under the rules
// of an EC5 part of a national annex: withdrawal of the point side, head pull-through
// (or the bearing of a washer or plate), the tensile capacity of screws and bolts, the
// approval rules of the SPAX and ASSY screws, and the design value.
//
// t_pen is the length in the point-side member (mm), f_c90k the compressive strength
// perpendicular to the grain under a washer or plate (N/mm²). A metal plate on the head
// side takes no head pull-through. The result is clamped at 0. With a result record the
// axial block is stored (rhok1 and rhok2 with the densities looked up here) and
// FaxRd = F_ax,Rk·√(k_mod1·k_mod2) / max(γM1, γM2), or F_ax,Rk / 1.25 when the screw's
// steel governs. Nails, staples, special nails and Simpson nails take their withdrawal
// density from rhok2 as the caller left it. An early exit stores its code in meldung
// and returns 0 without the block; the notes 150 and 1009 are stored and the
// calculation goes on.
#include "stift_daten.h"

double Calc_Ausziehwiderstand_NA(STIFT_INPUT e, double t_pen, double f_c90k, STIFT_RESULT* r);
