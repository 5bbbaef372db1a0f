#pragma once
// Punching of a steel or aluminium plate under a bolt's head or nut (EN 1993-1-8 Table
// 3.4, EN 1999-1-1 Table 8.5): B_p,Rk = 0.6 π d_m t_p f_u, B_p,Rd = B_p,Rk / γM2, where
// d_m is the mean of the across-points and across-flats dimensions of the bolt head or
// the nut, whichever is smaller, t_p the plate's thickness and f_u its tensile strength.
// It limits the axial capacity of a bolt through a thin plate.
//
// d_m of the hexagon nuts of ISO 4032 (style 1, Table 1: width across flats s and the
// least width across corners e_min), which are not wider than the heads of ISO 4014 and
// ISO 4017: M6 10 / 11.05, M8 13 / 14.38, M10 16 / 17.77, M12 18 / 20.03, M14 21 / 23.36,
// M16 24 / 26.75, M20 30 / 32.95, M24 36 / 39.55, M27 41 / 45.2, M30 46 / 50.85,
// M36 55 / 60.79 mm. A diameter between two sizes takes the smaller size's d_m, on the
// safe side; one below M6 has none (0), so that its punching is no capacity at all.

// d_m in mm of a bolt of nominal diameter d (mm).
double Bolzen_Mittelmass(double d);

// B_p,Rk = 0.6 π d_m t_p f_u in N (d_m, t_p in mm, f_u in N/mm²).
double Durchstanzen_Rk(double d_m, double t_p, double f_u);
