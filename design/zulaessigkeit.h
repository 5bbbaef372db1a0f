#pragma once
// Admissibility of a dowel-type fastener with the two members of its connection record:
// material pairings, minimum member thicknesses, penetration, screw-in angle, wood
// species and service class, after EN 1995-1-1 with its national annex, after DIN 1052
// when no annex part is current, and after the approvals of the SPAX and ASSY screws.
//
// The verdict is one fastener message code (vm_meldungen.h): 0 admissible, an error
// 1..999 stops the capacity routine, a hint of 1000 and above lets it go on. A hint
// never replaces an error found before it.
#include "design/vm_verbindung.h"

// Checks the record and writes the verdict to *code; returns the same code (non-zero
// when something was found). Without a fastener (kinds -1 and -2) it returns 0 and
// leaves *code alone. code may be null.
int Pruefe_VM_Verbindung(const VM_VERBINDUNG* v, int* code);

// The least thickness of side 1 (mm) that the check's rules on side 1's thickness ask for
// with the fastener and the materials of the record, whatever side 1's thickness is now
// (the largest of their minima: an approval's least board, 1.2d of a screw in a wood-based
// panel, a nailed member's least thickness against splitting); 0 when none asks.
double VM_Mindestdicke_Seite_1(const VM_VERBINDUNG* v);
