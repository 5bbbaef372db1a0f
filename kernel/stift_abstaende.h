#pragma once
// Minimum spacings and edge distances of one fastener in one member (mm): a1 along and
// a2 across the grain, a3,t and a3,c to the loaded and unloaded end, a4,t and a4,c to
// the loaded and unloaded edge. The kernel's own rules, one set while an EC5 part of a
// national annex is current (Act_NAD_EC5) and one without.
#include "app/vm_data.h"

// Rule codes: without / with an annex.
inline constexpr int STIFT_ABSTAND_NAGEL = 10, STIFT_ABSTAND_NAGEL_NA = 2;
inline constexpr int STIFT_ABSTAND_KLAMMER = 13, STIFT_ABSTAND_KLAMMER_NA = 3;
inline constexpr int STIFT_ABSTAND_BOLZEN = 9, STIFT_ABSTAND_BOLZEN_NA = 4;
inline constexpr int STIFT_ABSTAND_STABDUEBEL = 8, STIFT_ABSTAND_STABDUEBEL_NA = 5;
inline constexpr int STIFT_ABSTAND_RING = 18, STIFT_ABSTAND_RING_NA = 7;          // A1, B1
inline constexpr int STIFT_ABSTAND_SCHEIBE = 20, STIFT_ABSTAND_SCHEIBE_NA = 8;    // C1, C5, C2
inline constexpr int STIFT_ABSTAND_SCHEIBE_GROSS = 21, STIFT_ABSTAND_SCHEIBE_GROSS_NA = 9;  // C10, C11

// The six distances of a fastener of type vm_typ (d its diameter, for connectors d_c;
// d_2 the bolt of a connector, else d) in a member of material mat_typ and density ρ
// (kg/m³); alpha force to grain in radians, beta staple crown to grain in degrees. t1
// and t2 are not used. Each output is written when its pointer is not null. Returns the
// rule code, or 0 and writes nothing for a type outside 0..46.
int Calc_Mindestabstaende(int vm_typ, int vorgebohrt, int passbolzen, int douglasie, int randabstand_erhoeht,
                          int mat_typ, double rho, double d, double d_2, double alpha, double beta, double t1,
                          double t2, double* a1, double* a2, double* a3t, double* a3c, double* a4t, double* a4c);

// Approval rule of a user-defined SPAX screw driven without pre-drilling (flag 0) into
// solid timber, glulam or CLT (materials 0..3, -10) with the tip index 1 or 2: 5 d,
// (3 + |sin α|) d, 12 d, 12 d, (3 + 2 sin α) d (d ≥ 4.01: (3 + 4 sin α) d), 3 d.
// Returns 1 when it applies and wrote the outputs, else 0.
int Calc_Mindestabstaende_Spax(BEN_SCHRAUBE_DATA schraube, int flag, int mat_typ, double alpha, double* a1,
                               double* a2, double* a3t, double* a3c, double* a4t, double* a4c);

// The same for a user-defined ASSY screw with the tip index 2 or 3: 5 d, 2.5 d, 12 d,
// 5 d, a4,t as above, 3 d.
int Calc_Mindestabstaende_Assy(BEN_SCHRAUBE_DATA schraube, int flag, int mat_typ, double alpha, double* a1,
                               double* a2, double* a3t, double* a3c, double* a4t, double* a4c);
