#pragma once
// The lateral capacity of one fastener by its configuration: which per-case routine
// computes it (by fastener type, design method and the kinds of the two members), the
// effective geometry of pin-shaped fasteners, connectors of special design with their
// bolt, the bearing of an aluminium plate and the partial factor of the simplified
// routes. A step of the kernel driver on its working copy of the input.
#include "stift_daten.h"

// Codes that end the driver: the fastener is too short (6), too short for a double-shear
// connection (7), or its penetration is below 4 d (8).
inline constexpr int STIFT_ZU_KURZ = 6;
inline constexpr int STIFT_ZU_KURZ_ZWEISCHNITTIG = 7;
inline constexpr int STIFT_EINDRINGUNG_UNTER_4D = 8;

// Runs the lateral step on e (which it changes as the driver's working copy: d_ef, d_kopf,
// l, l_gewinde) into r: FvRk the governing own value, dFvRk_seil the rope-effect share it
// carries (the driver adds it), FvRd of the design-values routines with their share. A
// wood screw works with its effective diameter d_ef. Returns 0; 6, 7 or 8 from the
// penetration checks; 158 or 159 when a member that is not metal has no embedment
// strength for the fastener (the routines already called keep their writes).
int Stift_Abscheren(STIFT_INPUT* e, STIFT_RESULT* r);

// A wood screw's smooth shank (l − l_gewinde, from the head) reaches at least 4 d into the
// point-side member (depth measured across the member, at the axis angle winkel_achse;
// the member at the point is member 2 in single shear, the second side member past
// member 1 and member 2 in double shear): then the screw works with d, otherwise with
// 1.1 d_kern. The embedment rule stays chosen by d.
bool Holzschraube_Schaft_Traegt(const STIFT_INPUT& e);

// The factor by which the driver raises the lateral values of a pin-shaped fastener
// afterwards: 1.2 when zuschlag1 or zuschlag2 is set and member 1 is not gypsum
// fibreboard, else 1.
double Stift_Zuschlag(const STIFT_INPUT& e);
// A staple whose smaller crown angle to the grain is below 30°: its values and its rope
// share are cut to 70 %.
bool Klammer_Flach(const STIFT_INPUT& e);
