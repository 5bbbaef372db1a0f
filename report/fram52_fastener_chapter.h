#pragma once
// The fastener description of the report (FRAM52_DATA::Print_Verbindungsmittel) and the
// fastener values that it shares with the minimum-spacings table.
#include "design/ergebnisse.h"

class FRAM52_DATA;

// The characteristic fastener values of the verification in use: the one-board block for
// connection types 0 and 1, the two-board block for 2, the screw cross for 6; null for
// every other type.
const VM_KENNWERTE* VM_Kennwerte_des_Stosses(const FRAM52_DATA& daten);

// Diameter of the bolt-diameter list at the index as "%.0lf", "?" for an index outside
// the list; in a static buffer that the next call overwrites.
const char* Bolzen_Durchmesser_Text(int index);
