#pragma once
// What the fastener verifications of the splice boards and of the screw cross share:
// the members on each side of the joint as the fastener rules take them, the fastener
// choice copied into a connection record, the axial rules called with the fastener
// choice, the spacing record of a member, the partial factors of the fastener steel
// and of aluminium by design situation, and how the message codes of several rules
// make the code of a capacity routine.
//
// Lengths in mm, forces in N, angles in degrees.
#include "app/fram52_data.h"
#include "design/mindestabstaende.h"
#include "design/schafttragfaehigkeit.h"
#include "design/vm_verbindung.h"

// One member on a side of the joint (a panel or the splice board).
struct VM_GLIED {
    CLT_LAYUP* lay = nullptr;  // layup of a cross-laminated member (MAT_BSP); null otherwise
    int mat = 0;               // MAT_TYP
    int guete = 0;             // MAT_GUETE
    double dicke = 0.0;        // thickness of the member
    int nkl = 1;               // service class
};

// Panel 1 or 2 (nr) as the member on its side of the joint: a cross-laminated panel
// with its layup and the layup's total thickness, any other member with its material,
// grade and entered thickness; the panel's service class.
VM_GLIED Platte_Glied(const FRAM52_DATA& d, int nr);

// The same panel taken as cross-laminated timber whatever its member says (layup,
// MAT_BSP and the layup's thickness; no layup and thickness 0 when its product does
// not exist).
VM_GLIED Platte_Glied_BSP(const FRAM52_DATA& d, int nr);

// The splice board as a member: its material, grade and thickness, the higher service
// class of the two panels it covers.
VM_GLIED Brett_Glied(const FRAM52_DATA& d);

// Puts a member on side 1 or side 2 (seite) of a connection record: layup, material,
// grade.
void VM_Verbindung_Seite(VM_VERBINDUNG* v, int seite, const VM_GLIED& g);

// Copies the fastener choice into a connection record: kind, steel grade, resin
// coating, d, staple angle, pre-drilling, stainless steel, fitted bolt, threaded rod
// and f_u,k; and, for the admissibility check, the service class nkl of the side-2
// member, the joint's minimum-thickness option, the species flag, the washer and the
// head diameter.
void VM_Verbindung_Verbindungsmittel(VM_VERBINDUNG* v, const VM_DATA& vm, int nkl);

// The least thickness (mm) of the splice board of a board type that the admissibility
// check accepts for the joint's fastener and board material, with the joint as it
// stands (the check's least thickness of side 1, the board), and at which a timber or
// panel board holds the fastener along its axis, where a board up to `bis` mm does; 0
// for the other types and where nothing asks for a thickness.
double Stossbrett_Mindestdicke_VM(const FRAM52_DATA& d, double bis);

// The record of the user-defined screw of the chosen kind (43, 44), else null.
const BEN_SCHRAUBE_DATA* VM_Benutzer_Schraube(const VM_DATA& vm);

// Tensile capacity R_tu,k of the chosen fastener. A user-defined ASSY screw takes the
// column of the full-thread screws when its thread is a full thread.
double VM_Zugtragfaehigkeit(const VM_DATA& vm);

// Withdrawal capacity of the chosen fastener in member g: tip at l_tot, thread l_g
// counted back from the tip, member from depth s_von to s_bis along the fastener,
// fastener axis at epsilon to the grain. The parameter and the effective length go to
// *f_ax and *l_ef (each written as 0 first, so a call that finds none reports 0); the
// message code of the rule to *code.
double VM_Auszug(const VM_DATA& vm, const VM_GLIED& g, double l_tot, double l_g, double s_von, double s_bis,
                 double epsilon, double* f_ax, double* l_ef, int* code);

// Compressive (buckling) capacity of the chosen fastener with the thread l_ef in member
// g: a cross-laminated member with its mean density from the face down to tiefe, any
// other member with its density at thickness tiefe.
double VM_Knicken(const VM_DATA& vm, const VM_GLIED& g, double tiefe, double l_ef, double epsilon);
// The same with the parts of the capacity.
KNICK_TEILE VM_Knicken_Teile(const VM_DATA& vm, const VM_GLIED& g, double tiefe, double l_ef, double epsilon);

// Minimum spacings of the chosen fastener in member g: the side-face rules of
// cross-laminated timber, else the rules of timber, panels and metal sheets with the
// member's material, grade and thickness t.
void VM_Abstaende(const VM_DATA& vm, const VM_GLIED& g, double t, MINDESTABSTAENDE* a);

// A message code 1..999 is an error that stops a capacity routine; 1000 and above is a
// hint with which it goes on.
bool VM_Ist_Fehler(int code);

// The code of a capacity routine after one more rule reported neu: a code other than 0
// replaces the one before (the last one wins), except that a hint never replaces an
// error.
int VM_Meldung_Folgt(int bisher, int neu);

// Hint of a nail or screw longer than the joint: it sticks out beyond the panel, and only
// the part of its thread inside the joint holds.
inline constexpr int VM_HINWEIS_LAENGER_ALS_STOSS = 1023;

// γM2 of the fastener steel in a combination: the EC3 part's γM2, in accidental (and
// seismic) combinations its γM2 of accidental situations; 1.25 without an EC3 part.
double Gamma_M2_Stahl(int aussergewoehnlich);

// γM2 of a fastener's bearing in the hole of a steel or aluminium plate (mat) in a
// combination: a steel plate's is that of the fastener steel (Gamma_M2_Stahl); an
// aluminium plate's the EC9 part's γM2 in every combination, since the part has none of
// its own for accidental situations; 1.25 without an EC9 part.
double Gamma_M2_Lochleibung(int mat, int aussergewoehnlich);

// γM1 of aluminium in a combination: the EC9 part's γM1, in accidental combinations the
// EC5 part's factor of accidental situations (1.0 without an EC5 part); 1.1 without an
// EC9 part.
double Gamma_M1_Aluminium(int aussergewoehnlich);
