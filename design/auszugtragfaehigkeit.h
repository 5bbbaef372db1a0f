#pragma once
// Characteristic withdrawal capacity F_ax,Rk (N) of one dowel-type fastener in one
// member: EN 1995-1-1, 8.3.2 for nails, staples and special nails, 8.7.2 for wood
// screws, and the approval rules of the SPAX, ASSY and Simpson fasteners and of special
// nails in cross-laminated timber.
//
// Lengths in mm, densities in kg/m³, withdrawal parameters in N/mm², angles in degrees
// (except where a function says radians). Depths are measured along the fastener from
// the head side of the joint: the tip lies at l_tot, the member reaches from s_von to
// s_bis, and the thread is taken as the last l_g before the tip or the member's far
// face, whichever comes first, so a caller passes the threaded length that lies in the
// member. An inadmissible combination gives 0, never a negative capacity.
#include "clt/clt_layup.h"
#include "design/vm_meldungen.h"

struct BEN_SCHRAUBE_DATA;

// Withdrawal parameter of a special nail below 50·10⁻⁶·ρ² in cross-laminated timber.
inline constexpr VM_MELDUNG VM_AUSZIEHPARAMETER_ZU_KLEIN = 128;
// Effective length of a special nail in cross-laminated timber below 8d, or its
// thread not reaching beyond the second layer.
inline constexpr VM_MELDUNG VM_EINDRINGTIEFE_UNTER_8D = 130;

// Withdrawal capacity in one member (layup given for cross-laminated timber, material
// type -10). The screw record and the member thickness are not read. Writes the
// withdrawal parameter used to *f_ax and the effective length to *l_ef (each may be
// null); *code (may be null) gets 0, or 128 / 130 from the rule of special nails in
// cross-laminated timber of the product lines 0 to 2. A fastener length or threaded
// length below 0.1 mm, or a member range shorter than 0.1 mm, gives 0 and leaves f_ax
// and l_ef alone. A thread that does not reach the member has l_ef = 0.
double Auszugtragfaehigkeit_Bauteil(int vm_typ, const BEN_SCHRAUBE_DATA* schraube, const CLT_LAYUP* lay, int mat_typ,
                                    int guete, int fasersaettigung, int geharzt, double theta, double dicke,
                                    int vorgebohrt, int vorgebohrt_kern, double d, double d1, double l_tot,
                                    double l_g, double s_von, double s_bis, double epsilon, double* f_ax,
                                    double* l_ef, int* code);

// Withdrawal capacity for an effective length l_ef in a member of density rho_k and
// material type mat_typ (the thickness is not read). vorgebohrt_kern: pre-drilled with a
// hole not larger than the core diameter. The core diameter d1 is not read: a wood
// screw takes k_d = min(d/8, 1) at every d1 and d. Writes the withdrawal parameter used
// to *f_ax (may be null; a staple without resin coating leaves it alone).
double Auszugtragfaehigkeit_VM(int vm_typ, int mat_typ, double rho_k, int fasersaettigung, double dicke,
                               int vorgebohrt, int vorgebohrt_kern, double d, double d1, double l_ef,
                               double epsilon, int geharzt, double theta, double* f_ax);

// Withdrawal capacity of a screw over the member range s_von..s_bis at a density rho_k,
// epsilon in radians: wood screws, SPAX (not the user-defined 44) and ASSY screws; the
// user-defined ASSY screw 43 takes its thread from its screw record.
double Auszugtragfaehigkeit_Schraube2(int vm_typ, const BEN_SCHRAUBE_DATA* schraube, double d, double d1,
                                      double s_bis, double l_g, double s_von, double l_tot, double rho_k,
                                      double epsilon);

// Withdrawal capacity in a cross-laminated panel by its product line, with the mean
// density over the penetration l_ef.
double Auszugtragfaehigkeit_BSP2(const CLT_LAYUP* lay, int vm_typ, int vorgebohrt, int vorgebohrt_kern, double d,
                                 double l_ef, double epsilon);
