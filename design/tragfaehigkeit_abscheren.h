#pragma once
// Characteristic lateral capacity F_v,Rk (N) of one dowel-type fastener per shear plane
// after the yield modes of EN 1995-1-1, 8.2 (Johansen theory with the rope effect):
// timber or panel side members in single shear (8.6) and double shear (8.7), steel and
// aluminium plates in single and double shear (8.9 to 8.13) with the interpolation
// between thin and thick plates.
//
// The rules read one connection record (side 1 the head-side member, or in double shear
// the two outer members; side 2 the other member, or the middle member) and never
// change it. When an output record is given they write the embedment strengths of both
// sides with their message codes, the yield moment and, for a steel or aluminium plate,
// the bearing of the fastener in the plate's hole (VM_KENNWERTE::blech; for aluminium
// also its own fields). That bearing is the plate's resistance: it has its own partial
// factor and no k_mod, so it does not limit F_v,Rk; the verification compares the two
// design values. The bearing is that of one hole: a plate in the middle of a
// double-shear joint carries both shear planes on it.
//
// Only screws, the staple, the nail-like kinds, the dowel and the bolt have a lateral
// capacity; any other kind, a diameter of 0 or less, a missing embedment strength or a
// member thickness of 0 or less gives 0.
#include "design/ergebnisse.h"
#include "design/vm_verbindung.h"

// F_v,Rk per shear plane of a joint in single shear.
double Tragfaehigkeit_VM_einschnittig(const VM_VERBINDUNG* v, VM_KENNWERTE* kw);

// F_v,Rk per shear plane of a joint in double shear: side 1 the two outer members,
// side 2 the middle member.
double Tragfaehigkeit_VM_zweischnittig(const VM_VERBINDUNG* v, VM_KENNWERTE* kw);

// Tensile strength f_u,k (N/mm²) of a steel or aluminium plate of grade guete and
// thickness t, as its bearing and its punching take it: a steel grade from its
// Eurocode set while an EC5 part is current, at the plate's thickness; an aluminium
// alloy's f_u. 0 for any other material.
double Blech_Fu(int mat, int guete, double t);

// Raises f_u,k of a staple in the record to at least 800 N/mm², then gives the
// single-shear value for one shear plane, the double-shear value for two, and 0 for any
// other number of planes.
double Tragfaehigkeit_VM_Scherfugen(VM_VERBINDUNG* v, int scherfugen, VM_KENNWERTE* kw);
