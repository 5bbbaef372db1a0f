#pragma once
// Minimum spacings and edge distances of a dowel-type fastener driven into the side face
// of a cross-laminated timber panel. They depend only on the fastener group, its diameter
// and the angle between force and grain of the cover layer: not on density, pre-drilling
// or the national annex.
//
// Lengths in mm, angles in degrees. The layup is passed on for the caller's convenience
// and is not read (it may be null). Kinds outside 0..46 take the row of the "other"
// fasteners. The further int arguments of a2 and a4,c are ignored; callers may pass the
// angle there.
#include "clt/clt_layup.h"
#include "design/mindestabstaende.h"

double Mindestabstand_BSP_a1(const CLT_LAYUP* layup, VM_TYP V, double d, int fitted, double alpha);
double Mindestabstand_BSP_a2(const CLT_LAYUP* layup, VM_TYP V, double d, int fitted, int = 0, int = 0);
double Mindestabstand_BSP_a3t(const CLT_LAYUP* layup, VM_TYP V, double d, int fitted, double alpha);
double Mindestabstand_BSP_a3c(const CLT_LAYUP* layup, VM_TYP V, double d, int fitted, double alpha);
double Mindestabstand_BSP_a4t(const CLT_LAYUP* layup, VM_TYP V, double d, int fitted, double alpha);
double Mindestabstand_BSP_a4c(const CLT_LAYUP* layup, VM_TYP V, double d, int = 0, int = 0, int = 0);

// The six distances at α = 0° and α = 90° into *abst, in the field order of
// MINDESTABSTAENDE (nothing happens for a null record).
void Mindestabstaende_BSP(const CLT_LAYUP* layup, VM_TYP V, double d, int fitted,
                          MINDESTABSTAENDE* abst);
