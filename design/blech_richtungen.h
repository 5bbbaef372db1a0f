#pragma once
// The bearing of a splice plate's fasteners in each direction of the joint's forces.
//
// EN 1993-1-8 Table 3.4 (EN 1999-1-1 Table 8.5 alike) takes α_b from the distances in
// the direction of the force (p1, e1) and k1 from those across it (p2, e2). On a plate
// over the joint the fasteners of a row stand e_x apart along the joint, the rows on
// both sides of it 2 e_Z apart and those on one side a2 apart, the outer row
// b/2 − e_Z − (n − 1) a2 from the plate's edge:
//   force along the joint (n_xy):  p1 = e_x, p2 = the rows' spacing, e2 = the edge;
//   force across it (n_yy, the moment's couple): p1 = the rows' spacing, e1 = the edge,
//   p2 = e_x.
// The plate's ends at the ends of the joint lie outside the model of one metre of joint:
// they are taken at their least distance 1.2 d0 (e1 along, e2 across). A shear q_y acts
// out of the plate's plane and bears on no hole.
#include "design/ergebnisse.h"

class FRAM52_DATA;

// The plate's distances of a splice-board joint as the fasteners stand.
struct BLECH_LAGE {
    bool wechselnd = false;    // two plates, the fasteners alternating: each holds every second one
    double e_x = 0.0;          // fasteners of one plate along the joint: a1, or 2 a1 alternating
    int reihen = 1;            // rows on each side of the joint
    double a2 = 0.0;           // between the rows on one side
    double zwei_e_Z = 0.0;     // between the rows on both sides of the joint
    double rand = 0.0;         // outer row to the plate's edge: b/2 − e_Z − (n − 1) a2
    // The rows' least spacing across the joint: 2 e_Z, or a2 where it is smaller.
    double reihenabstand() const;
};
BLECH_LAGE Blech_Lage(const FRAM52_DATA& daten);

// Fills `entlang` and `quer` of a bearing whose hole, diameter, thickness, f_u,k and
// holes the capacity rule has set, with the fastener's tensile strength f_ub; nothing
// for a bearing without a plate.
void Blech_Lochleibung_Richtungen(const BLECH_LAGE& lage, double f_ub, BLECH_LOCHLEIBUNG* b);

// The characteristic bearing against the lateral force of one fastener whose parts
// across the joint (F_n) and along it (F_xy) act: the bearing of the direction that
// carries a force, the smaller of both where both do (the resultant is taken against
// it, which covers each part on its own).
double Blech_Lochleibung_Kraft(const BLECH_LOCHLEIBUNG& b, double F_n, double F_xy);
