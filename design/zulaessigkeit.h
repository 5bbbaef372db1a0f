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

// What the reason of a refusal calls the values of the record (core text, each with its
// symbol): the thickness of side 1 and of side 2 as the caller filled them in, and the
// penetration l - t_1 beyond side 1. A cross-laminated side with its layup is named by
// its layup's thickness.
struct VM_SEITEN_NAMEN {
    const char* dicke_1 = "Dicke der Seite 1 t1";
    const char* dicke_2 = "Dicke der Seite 2 t2";
    const char* eindringtiefe = "Eindringtiefe l - t1";
};

// Checks the record and writes the verdict to *code; returns the same code (non-zero
// when something was found). Without a fastener (kinds -1 and -2) it returns 0 and
// leaves *code alone. code may be null. A verdict because a value lies below a rule's
// limit keeps its reason, naming the value by `namen` (zulaessigkeit_grund.h).
int Pruefe_VM_Verbindung(const VM_VERBINDUNG* v, int* code);
int Pruefe_VM_Verbindung(const VM_VERBINDUNG* v, int* code, const VM_SEITEN_NAMEN& namen);

// The least thickness of side 1 (mm) that the check's rules on side 1's thickness ask for
// with the fastener and the materials of the record, whatever side 1's thickness is now
// (the largest of their minima: an approval's least board, 1.2d of a screw in a wood-based
// panel, a nailed member's least thickness against splitting); 0 when none asks.
double VM_Mindestdicke_Seite_1(const VM_VERBINDUNG* v);
