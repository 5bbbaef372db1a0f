#pragma once
// Minimum spacings and edge distances of one dowel-type fastener in one member of solid
// timber, glulam, LVL, a wood-based panel, or a steel or aluminium sheet (EN 1995-1-1,
// clause 8, with our own rows for Kerto-S/Kerto-Q and for metal sheets).
//
//   a1    spacing parallel to the grain       a3,t  distance to the loaded end
//   a2    spacing perpendicular to the grain  a3,c  distance to the unloaded end
//   a4,t  distance to the loaded edge         a4,c  distance to the unloaded edge
//
// Lengths and diameters in mm, angles in degrees. The rules are pure functions apart from
// reading the current EC5 part of the national annex (Act_NAD_EC5): with it set the
// annex columns apply, with it null the older DIN 1052 variants. No input is rejected:
// a material without a density counts as ρk = 0, a kind outside 0..46 takes the rows of
// the "other" fasteners.
//
// Arguments common to the rules:
//   M          MAT_TYP of the member          grade   MAT_GUETE (density lookup only)
//   t          member thickness (density lookup; without annex the ASSY thickness test)
//   V          VM_TYP of the fastener         d       nominal diameter
//   theta      angle between a staple's crown and the grain (staples only)
//   predrilled the fastener's pre-drilled option
//   fitted     the bolt is a fitted bolt (also: its hole in a metal sheet is d, not
//              d + max(2 mm, 0.1 d); the sheet's hole: Blech_Lochdurchmesser)
//   douglas    the member is Douglas fir (×1.5 along the grain for ASSY without pre-drilling)
//   reduced    reduced minimum timber thickness: edge distances of nails without
//              pre-drilling become 10d (ρk ≤ 420) or 14d (ρk > 420)
//   assy_plus  ASSY PLUS option of the user-defined ASSY screw (counts as pre-drilled)
//   alpha      angle between force and grain
#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"

// The spacings of one member at α = 0° and then at α = 90° (mm). Also the record of
// the side-face rules of cross-laminated timber (mindestabstaende_bsp.h).
struct MINDESTABSTAENDE {
    double a1_0;
    double a2_0;
    double a3_c_0;
    double a3_t_0;
    double a4_t_0;
    double a4_c_0;
    double a1_90;
    double a2_90;
    double a3_c_90;
    double a3_t_90;
    double a4_t_90;
    double a4_c_90;
};
static_assert(sizeof(MINDESTABSTAENDE) == 12 * sizeof(double), "twelve doubles, no padding");

double Mindestabstand_a1(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, double theta,
                         int predrilled, int fitted, int douglas, int assy_plus, double alpha);
double Mindestabstand_a2(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, double theta,
                         int predrilled, int fitted, int assy_plus, double alpha);
double Mindestabstand_a3c(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, int predrilled,
                          int fitted, int douglas, int assy_plus, double alpha);
double Mindestabstand_a3t(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, int predrilled,
                          int fitted, int douglas, int assy_plus, double alpha);
double Mindestabstand_a4c(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, double theta,
                          int predrilled, int fitted, int reduced, int assy_plus, double alpha);
double Mindestabstand_a4t(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, int predrilled,
                          int fitted, int reduced, int assy_plus, double alpha);

// All six rules at α = 0° and α = 90° into *abst (nothing happens for a null record).
void Mindestabstaende(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, double theta,
                      int predrilled, int fitted, int douglas, int reduced, int assy_plus,
                      MINDESTABSTAENDE* abst);

// Sine and cosine of an angle in degrees, exact (0, ±1) at the multiples of 90°, so that
// the spacings at 0° and 90° carry no rounding residue of π.
double Abstand_Sin_Grad(double grad);
double Abstand_Cos_Grad(double grad);
