#pragma once
// What the two axial routines (with and without national annex) share: the densities
// and f_c,90 they work with, the values a fastener kind's rule leaves for the common
// steps, the axis angle, the tension of a bolt and the thread lengths of the user-
// defined screws. Internal to the kernel's axial routines.
#include "stift_daten.h"

struct AX_DICHTEN {
    double r1 = 0.0;        // head-side density (looked up, or the result's)
    double r2 = 0.0;        // point-side density (looked up, or the result's)
    double eingang2 = 0.0;  // rhok2 as the caller left it in the result
    double fc90 = 0.0;      // f_c,90,k under a washer or plate, N/mm²
};

// A kind's rule: withdrawal and head side, the parameters it used, and how the common
// steps treat it.
struct AX_WERTE {
    double F_w = 0.0;
    double F_head = 0.0;
    bool kopf_ohne = false;  // the head side takes no part (bolts and connectors)
    double f_ax = 0.0;
    double f_head = 0.0;
    double l_ef = 0.0;
    double k_d = 0.0;
    double l_K = 0.0;        // head-side thread length of the approval screws
    double F_K = 0.0;        // its withdrawal capacity
    int stahl = 0;           // the screw's tension cut the withdrawal
    bool gruppe = false;     // ax_option2 may reduce the value by n^0.9 / n
};

// sin and cos of the axis angle (degrees, π as 3.14159265359).
struct AX_WINKEL {
    double s, c;
};
AX_WINKEL Achswinkel(double grad);

// Tension of a bolt: f_u of its steel grade / 1.25 · π d²/4, or f_uk · π d²/4 without grade.
double Zug_Bolzen(const STIFT_INPUT& e);

// Thread lengths of a user-defined screw in the point-side member (l_ef) and the head-side
// member (l_K) by its thread index: index 1 (or erste_zeile_auch) counts the thread that
// does not fit into one member in the other; 0 and 2 only the tip thread; any other the
// tip thread whole. a = t_pen / sin α, b = t1 / sin α.
void Benutzer_Gewinde(const BEN_SCHRAUBE_DATA& s, int erste_zeile_auch, double a, double b, double* l_ef,
                      double* l_K);

// The panel group of the approval rules: -13..-10, 4..11, 18, 19.
bool Ax_Platte(int mat);
