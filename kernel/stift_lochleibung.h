#pragma once
// Characteristic embedment strengths f_h,1,k and f_h,2,k (N/mm²) of the two members of
// a dowel-type joint under one fastener: member 1 the head-side member, member 2 the
// point-side (middle) member.
//
// One rule serves the whole joint: the nail rule (formulas in d^−0.3 or for pre-drilled
// holes) for nails, staples, special nails, small screws and self-tapping screws, or
// the dowel rule (k90 and the angle to the grain) for dowels, bolts, connectors and
// larger screws; whether an EC5 part of a national annex is current (Act_NAD_EC5)
// moves the diameter limits of the screws and the k90 rule.
//
// Under the nail rule plywood, OSB and particleboard take their nail formulas for nails up
// to 8 mm and screws up to 6 mm whether pre-drilled or not; two members of solid timber
// or cross-laminated timber, and two members of one other material, share the value of
// the smaller density; LVL (Kerto) bears a nail by its density as timber does; a metal
// member 1 takes the value of member 2, a metal member 2 gets 0. Under the dowel rule a
// metal member takes the other member's value. A user material (-999) takes its
// own formula when its record is active.
#include "design/lochleibung.h"

// Hint: without an annex k90 was taken as 1 for d up to 8 mm.
inline constexpr int STIFT_HINWEIS_K90_EINS = 1008;
// No embedment strength for member 1 ("Seitenholz") / member 2 ("Mittenholz").
inline constexpr int STIFT_LOCHLEIBUNG_SEITENHOLZ = 158;
inline constexpr int STIFT_LOCHLEIBUNG_MITTENHOLZ = 159;

// Angles in radians, thicknesses and d in mm, densities in kg/m³. Each output is written
// when its pointer is not null. Returns 0, the hint 1008, 158 when a member 1 that is
// not metal has f_h ≤ 0.001, or 159 likewise for member 2 (159 wins over 158).
//
// d_regel, when above 0, is the fastener's nominal diameter where the formulas work with
// another one (a wood screw's d_ef): it chooses the rule and the panels' formulas of the
// nail rule (a nail up to 8 mm, a screw up to 6 mm embeds in plywood, OSB and
// particleboard by their nail formulas, pre-drilled or not), d goes into the formulas.
// Without it d does both.
int Calc_Lochleibung(double* fh1, double* fh2, int vm_typ, double d, int vorgebohrt, double alpha1, double alpha2,
                     double t1, double t2, double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                     const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, double d_regel = 0.0);
