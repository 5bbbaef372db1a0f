#pragma once
// Layer values of a cross-laminated timber panel along a fastener or connector: the
// length of the layers of one orientation inside a depth range, the mean density of the
// layers inside a range, and the characteristic embedment strength of a dowel-type
// fastener in the panel, which follows the product line's own rules.
//
// Depths are measured from the outer (top) face along the fastener, in mm; layer 1 is
// the outer layer. The product line is the layup's catalogue line (its order decides the
// rules); user-defined layups belong to none of the named lines.
#include "clt/clt_layup.h"

// Summed length, mm, of the layers of orientation `richtung` (0 or 1) between depths a
// and b: a layer that straddles a limit counts with its part inside, a range reaching
// beyond the last layer counts up to the panel's face. 0 when a lies at or beyond the
// panel's face, when b < a, and for a null layup; a negative a counts from the face.
double Lagenlaenge_BSP(const CLT_LAYUP* aufbau, double a, double b, int richtung);

// Mean characteristic density, kg/m³, of the layers between depths a and b, each layer
// weighted by its length inside the range. b < a or a negative depth takes the whole
// panel (callers pass -1, -1 for that). A range that holds no layer (beyond the panel, or
// a panel without layers) gives 0.
double Rhok_Mittel_BSP(const CLT_LAYUP* aufbau, double a, double b);

// Characteristic embedment strength f_h,k, N/mm², of a fastener of kind vm_typ and
// diameter d that penetrates the panel between depths a and b: alpha is the angle
// between force and grain, epsilon between fastener axis and grain (both radians);
// schmalseite set means the fastener sits in the narrow face. 0 where the panel cannot
// take the fastener (too thin, too short a penetration, a kind without a rule).
double Lochleibung_BSP(const CLT_LAYUP* aufbau, int vm_typ, double d, double a, double b, int vorgebohrt,
                       double alpha, double epsilon, int schmalseite);

// The same for a fastener that carries with the diameter d while its nominal size is
// d_nenn (a wood screw on its thread: d_ef = 1.1 d_core): the rules' limits (nails from
// 2.8 mm, screws from 4 mm, a penetration of 4d) take d_nenn, the formulas d. When code
// is given it receives 0 for a value, else why there is none: 129 (screw below 4 mm), 8
// (nail or staple, penetration below 4d), 9 (screw, penetration below 4d) or 158 (no
// rule for this fastener in this panel).
double Lochleibung_BSP_Wirksam(const CLT_LAYUP* aufbau, int vm_typ, double d, double d_nenn, double a, double b,
                               int vorgebohrt, double alpha, double epsilon, int schmalseite, int* code);
