#pragma once
// Penetration of a dowel-type fastener of length l, driven at an angle through a stack
// of members, into the member that holds its point, classified against the minimum
// penetrations (4 d, or d under an annex without national rules) and 8 d.
//
// Lengths in mm, angles between fastener and member surface in degrees. The routines
// collect their findings in two lists of VM_MELDUNG codes (hints and errors); a caller
// that wants the findings of one calculation empties both lists first.
#include "vm_meldungen.h"

inline constexpr int VM_MELDUNGS_LISTE_GROESSE = 500;

// Codes of the penetration rules.
inline constexpr VM_MELDUNG VM_EINSCHLAGTIEFE_UNTER_4D = 8;        // "Einschlagtiefe < 4 d "
inline constexpr VM_MELDUNG VM_SPITZE_IM_BAUTEIL_1 = 84;           // the point stays in member 1
inline constexpr VM_MELDUNG VM_SPITZE_IM_BAUTEIL_2 = 85;           // ends in member 2, l sin α ≤ what is left of it
inline constexpr VM_MELDUNG VM_SPITZE_IM_BAUTEIL_2_LANG = 86;      // ends in member 2, l sin α > what is left of it
inline constexpr VM_MELDUNG VM_SPITZE_IM_BAUTEIL_3 = 87;           // double shear, the point ends in member 3
inline constexpr VM_MELDUNG VM_DURCHGETRIEBEN = 88;               // double shear, the fastener passes through
inline constexpr VM_MELDUNG VM_EINDRINGTIEFE_MINDESTENS_8D = 137;  // "... Eindringtiefe mindestens 8d ..."

// A list of message codes; a code is taken only while anzahl is below the list's size.
struct VM_MELDUNGS_LISTE {
    int anzahl;
    int code[VM_MELDUNGS_LISTE_GROESSE];
};

extern VM_MELDUNGS_LISTE VM_HINWEIS_LISTE;
extern VM_MELDUNGS_LISTE VM_FEHLER_LISTE;

// Appends code to the list; a full list (or a null list) drops it silently.
void VM_Meldung_Anfuegen(VM_MELDUNGS_LISTE* liste, int code);
// Empties both lists.
void VM_Meldungslisten_Leeren();

// Penetration of a fastener of diameter d and length l at angle alpha through member 1
// (thickness t1) into member 2 (t2); k is the number of shear planes (1 or 2; in double
// shear the point may reach a third member of thickness t1). Returns 0 when the point
// stays in member 1 (or for another k), 1 or 2 when it ends in member 2, 3 when it ends
// in member 3, 4 when the fastener passes through. *eindringtiefe gets the penetration
// of the holding member, *klasse its class against the minimum penetration (0 below,
// then 1, and in double shear 1 below and 2 above). Each output is written when its
// pointer is not null. Findings go to VM_HINWEIS_LISTE and VM_FEHLER_LISTE.
int Eindringtiefe_VM(int k, double d, double l, double alpha, double t1, double t2, double* eindringtiefe,
                     int* klasse);

// Two fasteners driven from the outer members t1 (fastener 1) and t3 (fastener 2) towards
// the middle member t2: penetrations e1, e2, the number of members each reaches with the
// minimum penetration (anzahl1, anzahl2), and the arrangement codes zustand and art.
// Returns 1 when both hold in the middle member side by side as the rule asks (flag:
// their penetrations together stay below t2 + 1 mm), else 0. Each output is written when
// its pointer is not null.
int Eindringtiefe_Zwei_VM(double t1, double t2, double t3, int flag, double l1, double d1, double alpha1,
                          double* e1, int* anzahl1, int* zustand, double l2, double d2, double alpha2,
                          double* e2, int* anzahl2, int* art);

// The same test for two equal fasteners of length l and diameter d: 1 when each holds
// in the middle member with the minimum penetration and their points keep apart there
// (flag set: the two penetrations together stay below t2 + 1; flag clear: each leaves
// more than the minimum penetration of t2 + 1 to the other), else 0.
int Ueberdeckung_VM(double t1, double t2, double t3, int flag, double l, double d);

// max(3 d, 24) and max(5 d, 24).
double Mindestwert_3d(double d);
double Mindestwert_5d(double d);
