#pragma once
// The single entry of the dowel-type connection kernel: designs one fastener of a
// connection between two members from one input record into one result record.
//
// The input passes by value: the driver works on its own copy (user-defined screws copied
// into the standard fields, Simpson nails by the exact method with f_u 600, the axis angle
// of fasteners that are not screws set to 90, lengths shortened to what lies in the
// members). In order: input check, densities, minimum spacings of both members, slip
// modulus, k_mod, a first axial pass, the lateral capacity by configuration (the rope-effect
// share min(F_ax,Rk / 4, k·F) carried by the bending modes only and compared with them), the
// optional 20 % increase, a second axial pass, and the combination into characteristic and
// design values (kN when in_kN is set). No value of a result it returns 0 with is NaN,
// infinite or below 0 (the Simpson nails' plate weight -1 excepted).
#include "stift_daten.h"

// A member without a positive k_mod (a lookup found none, or a user material's is not
// positive): no design value.
inline constexpr int STIFT_KEIN_KMOD = 157;

// Returns 0 when the calculation ran; the code of the input check (result untouched);
// 6, 7 or 8 from the penetration checks, 157 without k_mod, 158 or 159 when member 1 or
// member 2 has no embedment strength for the fastener, 914 when a value came out not
// finite (the result keeps what was computed up to there).
int Calc_Stiftverbindung(STIFT_INPUT e, STIFT_RESULT* r);
