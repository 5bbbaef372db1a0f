#pragma once
// The spacings on which the bearing of a steel or aluminium splice plate rests.
//
// The bearing of a fastener in the plate's hole (EN 1993-1-8 Table 3.4, EN 1999-1-1
// Table 8.5) is taken with the joint's spacings in each direction of its forces
// (blech_richtungen.h); the tables give it only at or above the plate's minimum
// spacings (EN 1993-1-8 Table 3.3, EN 1999-1-1 Table 8.2), in its hole d0: p1 = 2.2 d0
// in the direction of the force, p2 = 2.4 d0 across it, e = 1.2 d0 to an edge. Along
// the joint the fasteners of a row are p1 apart and the rows p2 (also the rows on the
// two sides of the joint, 2 e_Z apart); a force across the joint (n_yy, m_yy in an
// active load case) bears across the fasteners of a row, whose spacing must then be p2.
// The outer row keeps e from the plate's edge (b/2 − e_Z − (n − 1) a2, the width as the
// window lays it out). Below them neither table gives a bearing: a joint whose plate
// holds its fasteners closer is refused, and the reason names the distance, its value
// and its least value. The window keeps its boxes at or above these minima; a file
// written by an older version, another program or by hand may hold less.
class FRAM52_DATA;

// A spacing or edge distance of the steel or aluminium plate lies below the minimum at
// which its bearing is verified.
inline constexpr int VM_BLECH_ABSTAND_ZU_KLEIN = 173;

// Checks the plate of a splice-board joint (connection types 0 to 2 with a steel or
// aluminium board; 0 for every other joint): VM_BLECH_ABSTAND_ZU_KLEIN for the first
// distance below its minimum, in the order p1, p2, the rows across the joint, the edge,
// else 0. Keeps the reason of a refusal (abstaende_grund.h).
int Blech_Abstaende_Pruefen(const FRAM52_DATA& daten);
