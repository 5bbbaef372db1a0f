#pragma once
// A position's spacings in the timber of the joint: the panels and a timber splice
// board. A fastener's force is the joint's force over one spacing, and no capacity has
// a spacing term: fasteners closer than the rules of EN 1995-1-1 (Tables 8.2 to 8.6)
// and of cross-laminated timber allow would be verified as a denser joint than the
// standard lets stand. The window keeps its boxes at or above the least values it
// gives the joint (stoss_abstaende.h); a file written by an older version, another
// program or by hand may hold less. Such a position is refused, and the reason names
// the member, the distance, its value and its least value.
//
// Checked, each against the same least value as in the window (the connectors' own
// spacing follows their approvals, not these rules, and is not checked here):
//   screws crossed at 45°: a1 in each panel;
//   a splice board: a1 and (more than one row) a2 in each panel and in a timber board,
//   the rows' distance e_Z from the joint edge in each panel (the loaded edge's rule
//   where forces across the joint act, the unloaded one's otherwise), and the outer
//   row's distance from a timber board's edge b/2 − e_Z − (n − 1) a2.
// A steel or aluminium plate's own spacings are its bearing's (blech_abstaende.h).

class FRAM52_DATA;

// A spacing or edge distance in timber lies below the least the rules allow.
inline constexpr int VM_HOLZ_ABSTAND_ZU_KLEIN = 176;

// VM_HOLZ_ABSTAND_ZU_KLEIN for the first distance below its least value, in the order
// above (panel 1 before panel 2 before the board), else 0. Keeps the reason of a
// refusal (abstaende_grund.h).
int Holz_Abstaende_Pruefen(const FRAM52_DATA& daten);
