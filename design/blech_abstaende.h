#pragma once
// The spacings on which the bearing of a steel or aluminium splice plate rests.
//
// The bearing of a fastener in the plate's hole (EN 1993-1-8 Table 3.4, EN 1999-1-1
// Table 8.5) is taken with k1 and α_b at the plate's minimum spacings (EN 1993-1-8
// Table 3.3, EN 1999-1-1 Table 8.2), in its hole d0: p1 = 2.2 d0 between the fasteners
// of a row along the joint, p2 = 2.4 d0 between the rows (also between the rows on the
// two sides of the joint, 2 e_Z apart) and e = 1.2 d0 from the outer row to the plate's
// edge (b/2 − e_Z − (n − 1) a2, the width as the window lays it out). Below them neither
// table gives a bearing: a joint whose plate holds its fasteners closer is refused, and
// the reason names the distance, its value and its least value. The window keeps its
// boxes at or above these minima; a file written by an older version, another program
// or by hand may hold less.
#include <string>

class FRAM52_DATA;

// A spacing or edge distance of the steel or aluminium plate lies below the minimum at
// which its bearing is verified.
inline constexpr int VM_BLECH_ABSTAND_ZU_KLEIN = 173;

// Checks the plate of a splice-board joint (connection types 0 to 2 with a steel or
// aluminium board; 0 for every other joint): VM_BLECH_ABSTAND_ZU_KLEIN for the first
// distance below its minimum, in the order p1, p2, the rows across the joint, the edge,
// else 0. Keeps the reason of a refusal (Blech_Abstaende_Grund).
int Blech_Abstaende_Pruefen(const FRAM52_DATA& daten);

// Why the last check refused (core text); before any refusal a general reason.
const char* Blech_Abstaende_Grund();
// Keeps the reason (core text) of a refusal.
void Blech_Abstaende_Grund_Setzen(const std::string& grund);
