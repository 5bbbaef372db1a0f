#pragma once
// The connection record of one dowel-type fastener between side 1 and side 2: the
// input of the lateral-capacity rules and of the admissibility check. A capacity
// routine owns it as a plain value, starts it with Init_VM_Verbindung
// (nachweis_gemeinsam.h), fills the members it uses (those that only the admissibility
// check reads through VM_Verbindung_Pruefwerte_Setzen below) and hands it to the rules
// by pointer; the rules do not change it.
//
// Lengths in mm, angles in degrees except the four beech-panel angles (radians),
// strengths in N/mm², forces in N. Every member starts at zero (null for the pointers)
// when the record is built, so a member that no caller fills is still defined.
#include "clt/clt_layup.h"

struct VM_VERBINDUNG {
    CLT_LAYUP* lay_1 = nullptr;  // layup of side 1; null when side 1 is not cross-laminated timber
    CLT_LAYUP* lay_2 = nullptr;  // layup of side 2
    int mat_1 = 0;               // material type of side 1 (MAT_TYP; -10 cross-laminated timber)
    int guete_1 = 0;             // grade of side 1
    int mat_2 = 0;               // material type of side 2
    int guete_2 = 0;             // grade of side 2
    int vm_typ = 0;              // fastener kind (VM_TYP)
    int st_guete = 0;            // steel grade code of the fastener (StGuete_Record)
    int geharzt = 0;             // resin-coated (staples)
    double d = 0.0;              // diameter
    double d_kern = 0.0;         // core diameter of a screw's thread (0: not known)
    double l = 0.0;              // fastener length inside the joint, head side to tip
    double l_g = 0.0;            // threaded length, measured back from the tip
    double epsilon = 0.0;        // angle between fastener axis and grain
    double theta = 0.0;          // angle between staple crown and grain
    double F_ax = 0.0;           // axial capacity taken for the rope effect, N
    double von_1 = 0.0;          // depth range of side 1 along the fastener
    double bis_1 = 0.0;
    double von_2 = 0.0;          // depth range of side 2
    double bis_2 = 0.0;
    int vorgebohrt = 0;          // pre-drilled
    int rostfrei = 0;            // stainless steel
    int passbolzen = 0;          // fitted bolt
    int gewindestange = 0;       // threaded rod
    double alpha_1 = 0.0;        // angle between force and grain, side 1
    double alpha_2 = 0.0;        // the same, side 2
    double f_u_k = 0.0;          // ultimate tensile strength of the fastener
    double bb_D_1 = 0.0;         // angles D and E of the beech-panel embedment rule, radians:
    double bb_D_2 = 0.0;         //   D side 1, D side 2, E side 1, E side 2
    double bb_E_1 = 0.0;
    double bb_E_2 = 0.0;
    double d_w = 0.0;            // washer diameter
    double d_k = 0.0;            // head diameter
    int fichte = 0;              // the timber is spruce, fir or pine
    int nkl = 0;                 // service class 1..3
    int gl_8_18 = 0;             // set: minimum timber thickness against splitting by (8.18), clear: (8.19)
    int schmalseite = 0;         // the fastener sits in the narrow face of a cross-laminated panel
    double t_1 = 0.0;            // thickness of side 1
    double t_2 = 0.0;            // thickness of side 2
    double t_brett = 0.0;        // board thickness of a splice-board joint (carried, no rule reads it)
    double t_rest = 0.0;         // remaining panel thickness of a splice-board joint (likewise)
    const double* frei_1 = nullptr;  // user-defined material values of side 1 (Mat_Rhok); null when none
    const double* frei_2 = nullptr;  // the same, side 2
};

// Fills the members that only the admissibility check reads and that the start values
// leave open: the service class of the side-2 panel (1..3), the joint's minimum-thickness
// option (set: splitting rule (8.18) with increased edge distances), the species flag
// (spruce, fir or pine), the washer diameter when a washer is used (0 without one) and
// the head diameter. Returns the pointer; null stays null.
VM_VERBINDUNG* VM_Verbindung_Pruefwerte_Setzen(VM_VERBINDUNG* v, int nkl, int gl_8_18, int fichte, int mit_scheibe,
                                               double d_scheibe, double d_k);
