#pragma once
// Characteristic axial capacity F_ax,Rk (N) of one dowel-type fastener by the rules that
// apply without a national annex (DIN 1052), and two small rules that belong to them.
//
// The densities are those the caller left in the result (rhok1, rhok2); a nail, staple
// or special nail whose head pulls through a panel of 20 mm or more counts with at most
// 380 kg/m³ there and writes that value back into rhok1. Written: FaxRk, FaxRd, f1k, f2k
// and meldung on an exit or a note (a later note replaces an earlier one). FaxRd =
// F_ax,Rk / 1.25 when the tension of a screw governs, otherwise
// F_ax,Rk·√(k_mod1·k_mod2) / max(γM1, γM2). A metal plate on the head side takes no head
// pull-through; the result is clamped at 0.
#include "stift_daten.h"

double Calc_Ausziehwiderstand_DIN(STIFT_INPUT e, double t_pen, double f_c90k, STIFT_RESULT* r);

// Bearing area (mm²) of a washer of outer diameter d_w under a bolt d: with an EC5 part
// 3·(π/4)·(d_w² − (d + 2)²); without, the tabulated areas of the standard washers (d_w
// 21..23: 390, 27..29: 664, 33..35: 1020, 43..45: 1550, 55..57: 2670, 71..73: 4270,
// 84..86: 6080, 104..106: 9430) or π/4·d_w² + d_w·min(4 d − d_w, 60) − π/4·(d + 2)².
double Calc_Scheibenflaeche(double d, double d_w);

// Penetration factor by the penetration t: 1 above 14 d, 0.85 at 10 d, 0.7 at 7 d, linear
// between; below 7 d with vorgebohrt 0.5 at 4 d (0.5 t/(4 d) below), without 0.7 t/(7 d).
double Calc_Eindringfaktor(double d, double t, int vorgebohrt);
