#pragma once
// Lateral capacity F_v,Rk of one fastener per shear plane between the splice board and a
// cross-laminated panel, written from EN 1995-1-1 8.2 to 8.5 for the independent check:
// embedment strengths (8.15, 8.16, 8.20, 8.22, 8.32, 8.33, 8.36, 8.37; in the panel the
// solid-timber formulas with the layers' mean density), yield moments (8.14, 8.30) and
// the yield modes of 8.6 (timber or panel board), 8.7 (bolts through boards on both
// faces) and 8.9/8.10 (steel plate). Covered: smooth nails, dowels and bolts in a timber,
// plywood, OSB board on one or both faces or a steel plate on one face.
// Other kinds and the aluminium plate give NaN (their rules are approvals' or the
// program's own and other tests pin them).
#include <string>

struct FRAM52_DATA;

struct JOHANSEN {
    double f_h_1 = 0.0;   // board, N/mm²
    double f_h_2 = 0.0;   // panel (the weaker of the two), N/mm²
    double M_y = 0.0;     // Nmm
    double F_v_Rk = 0.0;  // N
    std::string regel;    // the yield mode family, for messages
};

// Characteristic lateral capacity with the rope effect of the axial capacity the program
// found (F_ax_Rk_res: withdrawal, head and washer rules are not re-computed here); NaN
// where not covered.
JOHANSEN EN_Johansen(const FRAM52_DATA& d);
