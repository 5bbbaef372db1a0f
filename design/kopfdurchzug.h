#pragma once
// Head side of a dowel-type fastener under tension: the characteristic head pull-through
// capacity F_head,Rk (N) through the member under the head (EN 1995-1-1, 8.3.2 and
// 8.7.2, and the approvals of the SPAX and ASSY screws), and the bearing capacity of a
// washer or of a steel plate used as a washer on timber (3 f_c,90,k times the bearing
// area).
//
// Lengths in mm, densities in kg/m³, strengths and head parameters in N/mm².
#include "clt/clt_layup.h"
#include "design/vm_meldungen.h"

// Hint: head parameter of a nail-like fastener in cross-laminated timber below
// 100·10⁻⁶·ρ² (taken as 0 then).
inline constexpr VM_MELDUNG VM_HINWEIS_KOPFDURCHZIEHPARAMETER_BSP = 1022;

// F_head,Rk through a member of material type mat_typ, grade guete and thickness t. kopf:
// head index of the user-defined SPAX screw; d_h: head diameter, or the washer diameter
// when scheibe is set; d1: core diameter. The resin flag is not read. Writes the head
// parameter used to *f_head (may be null); *code (may be null) is written only for a
// nail-like fastener in cross-laminated timber, with the hint 1022.
double Kopfdurchzug_VM(int vm_typ, int mat_typ, int guete, double t, int kopf, double d, double d_h, double d1,
                       int scheibe, int fasersaettigung, int geharzt, double theta, double* f_head, int* code);

// The same with the first layer of the layup as the member under the head.
double Kopfdurchzug_BSP(const CLT_LAYUP* lay, int vm_typ, int kopf, double d, double d_h, double d1, int scheibe,
                        int fasersaettigung, int geharzt, double theta, double* f_head, int* code);

// Bearing capacity 3 · f_c,90,k · A of a washer of diameter d_w on a bolt of diameter d;
// on a metal sheet (mat_typ 12, 16) the sheet of thickness t is the washer (diameter
// min(4d, 12t)).
double Unterlegscheibe_Pressung(int mat_typ, double f_c90k, double t, double d, double d_w);

// The same on the outer layer of a cross-laminated panel in service class nkl: x is the
// plate thickness when mat_typ is a metal sheet, else the washer diameter.
double Unterlegscheibe_Pressung_BSP(const CLT_LAYUP* lay, int mat_typ, int nkl, double d, double x);
