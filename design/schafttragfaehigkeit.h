#pragma once
// Capacity of the shank of a dowel-type fastener along its axis: the characteristic
// tensile capacity R_tu,k (N) by fastener kind, and the compressive (buckling) capacity
// of a fully threaded SPAX or ASSY screw bedded in timber, limited by its withdrawal.
//
// Lengths in mm, strengths in N/mm², densities in kg/m³, angles between fastener axis
// and grain in degrees.
#include "clt/clt_layup.h"

// Characteristic tensile capacity of the fastener: the product tables of the ASSY, SPAX
// and Simpson fasteners; otherwise the steel's k2 · f_u,k · A with k2 = 0.9 (EN 1993-1-8
// Table 3.4): a bolt with f_u,k of its steel grade st_guete on the stress area of its
// thread, a wood screw (kinds 2..10) on its core d_kern (0 when no core is given), a
// staple on both legs, every other kind on its shank. Its design value is R_tu,k / γM2
// without k_mod. assy_variante 2 marks a user-defined ASSY screw that takes the first
// column of the ASSY table, like the catalogue kinds.
double Zugtragfaehigkeit_VM(int vm_typ, int assy_variante, double d, int rostfrei, int st_guete, double f_u_k,
                           double d_kern = 0.0);

// The parts of the buckling capacity of a SPAX or ASSY screw, so that a report can show
// how it comes about: F_ki = min(κ N_pl, F_ax / winkel_faktor), all in N. N_pl is the
// plastic normal force of the core, κ its reduction for the slenderness under the
// bedding of the thread (1 when not slender, 0 without bedding), F_ax the withdrawal of
// the thread over its length before the angle rule, winkel_faktor 1.2 cos²ε + sin²ε
// for a SPAX screw (1.1 at 45°) and 1 for an ASSY screw. Every part 0 for another kind.
struct KNICK_TEILE {
    double N_pl = 0.0;
    double kappa = 1.0;
    double F_ax = 0.0;
    double winkel_faktor = 1.0;
    double F_ki = 0.0;
};

// Buckling capacity of a SPAX or ASSY screw (core diameter d1, thread length l_ef) in a
// member of material type mat_typ and grade guete; t is the thickness for the density
// lookup. Any other kind gives 0.
double Knicktragfaehigkeit_VM(int mat_typ, int guete, int vm_typ, int rostfrei, double d, double d1, double t,
                              double l_ef, double epsilon);

// The same in a cross-laminated panel, with the mean density of its layers from the
// face down to tiefe.
double Knicktragfaehigkeit_BSP(const CLT_LAYUP* lay, int vm_typ, int rostfrei, double d, double d1, double tiefe,
                               double l_ef, double epsilon);

// The same capacities with their parts.
KNICK_TEILE Knicktragfaehigkeit_VM_Teile(int mat_typ, int guete, int vm_typ, int rostfrei, double d, double d1,
                                         double t, double l_ef, double epsilon);
KNICK_TEILE Knicktragfaehigkeit_BSP_Teile(const CLT_LAYUP* lay, int vm_typ, int rostfrei, double d, double d1,
                                          double tiefe, double l_ef, double epsilon);
