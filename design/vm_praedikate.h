#pragma once
// Families of fastener kinds (VM_TYP) and of materials (MAT_TYP), so that every
// fastener rule groups kinds and materials the same way. Each predicate answers 1 or
// 0; a code outside its set, negative codes included, is 0.
//
// The timber groups Is_Mat_Holz_oder_BSP (0, 1, -10), Is_Mat_Holz_BSH_BSP (0..3, -10)
// and Is_Mat_Brettschichtholz (2, 3) live with the material codes in mat_typ.h.
#include "mat_typ.h"

// ---- fastener kinds ----

// Wood screws "Schraube 1A" .. "3C" (2..10).
int Is_VM_Holzschraube(int vm_typ);
// SPAX screws: 11, 12, 13 and the user-defined SPAX screw 44.
int Is_VM_Spax(int vm_typ);
// ASSY screws: 14, 15 and the user-defined ASSY screw 43.
int Is_VM_Assy(int vm_typ);
// Full-thread screws: 13, 14, 15; the user-defined screws by their thread type
// (ASSY 43: 1, 2 or 3; SPAX 44: 1 or 2).
int Is_VM_Vollgewinde(int vm_typ, int assy_gewinde, int spax_gewinde);
// Countersunk heads: 11, 13, 15; the user-defined screws by the position of their head
// in the head list (ASSY 43: 0..3; SPAX 44: 2 or 4). The index is ignored otherwise.
int Is_VM_Senkkopf(int vm_typ, int kopf_index);
// Special nails 16..24 and 34..42, and the Simpson nails CNA 45 and CSA 46.
int Is_VM_Sondernagel_Gruppe(int vm_typ);
// The nail 0 and every kind of Is_VM_Sondernagel_Gruppe.
int Is_VM_Nagelartig(int vm_typ);
// Pin fasteners: 0..46 except the staple 1 and the connectors, dowel and bolt 25..33.
int Is_VM_Stift(int vm_typ);
// Nails, staples and screws: 0..46 except 25..33.
int Is_VM_Nagel_oder_Schraube(int vm_typ);
// The same set as Is_VM_Nagel_oder_Schraube.
int Is_VM_Nagel_oder_Schraube2(int vm_typ);
// Connectors of special design A1, C1, C5, C10, B1, C2, C11 (25..28, 31..33); not the
// dowel 29 or the bolt 30.
int Is_VM_Duebel_besonderer_Bauart(int vm_typ);

// 30 for a screw (2..15, 43, 44) thicker than 6 mm (d > 6.001), 0 for a thinner one
// and for every kind that is not a screw.
int VM_Schraube_Grenzwert(int vm_typ, double d);

// ---- materials ----

// Wood-based materials: the Steico rows -13..-11, cross-laminated timber -10, the
// panels and LVL 4..11, Baubuche panel 18 and Steico LVL 19.
int Is_Mat_Holzwerkstoff(int mat_typ);
// Board panels OSB 4, gypsum board 5, particleboard 7, fibreboard 8, Fermacell 9
// (not plywood 6).
int Is_Mat_Plattenwerkstoff(int mat_typ);
// Metal sheets: steel 12 and aluminium 16.
int Is_Mat_Metallblech(int mat_typ);
// Laminated veneer lumber by product: -11, Kerto-S 10, Kerto-Q 11, Baubuche GL75 17,
// Baubuche panel 18, Steico LVL 19 (not the generic code 13).
int Is_Mat_Furnierschichtholz(int mat_typ);
