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
// l, l_gewinde) into r. Returns 0, or 6, 7 or 8 from the penetration checks (the routines
// already called keep their writes).
int Stift_Abscheren(STIFT_INPUT* e, STIFT_RESULT* r);
