#pragma once
// Two formulas of timber design in fire that the fire design of the joint calculation
// and that of cross-laminated timber both use (times in minutes, depths in mm).
// Plain functions without failure.

// min(d / r, 1) with r = e when the flag is set and e ≥ 20, else r = 20. With the
// fire duration t as d and the start of charring t_ch as e (flag: the surface is
// protected) this is the coefficient k0 of the zero-strength layer.
double Abminderung_d20(int flag, double d, double e);

// flag 0: a + (c − d e (a − b)) / f / d; any other flag: min(2a, a + c / f / d).
// With the failure time of a protection t_f as a, the start of charring t_ch as b, a
// char depth as c, the charring rate β as d and the factors k2 and k3 as e and f: the
// time at which the char depth behind the failed protection reaches c (flag: the
// protection fails as charring starts).
double Ausklinkung_Faktor(int flag, double a, double b, double c, double d, double e, double f);
