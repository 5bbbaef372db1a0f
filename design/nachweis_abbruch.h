#pragma once
// A verification whose utilisation is no finite number cannot be carried out: a design
// capacity of 0 makes its ratio infinite (EN 1995-1-1 8.7.3 divides the axial force by
// F_ax,Rd), a value that is no number makes it one. Such a verification does not leave
// the others to judge the joint: the calculation refuses the joint with one of the two
// codes below, kept where the loop's own code would stand, and the code's text names the
// verification and the capacity that is 0.
//
// The text of a code is that of the last calculation that refused with it; the codes
// stand in the data object only until the next calculation.
#include "foundation/core_charset.h"

// The verification of the fasteners, connectors or screw cross (code_verbindung) and
// that of the splice board (code_stossbrett) was not carried out.
inline constexpr int VM_NACHWEIS_UNENDLICH = 163;
inline constexpr int VM_BRETT_NACHWEIS_UNENDLICH = 164;

// The name of the verification (core text) and why it was not carried out, as the last
// calculation that refused with the code found them (nachweis_abbruch_grund.h); before
// that a general reason. Valid until the next calculation refuses with the code.
struct NACHWEIS_ABBRUCH {
    const char* name;
    const char* grund;
};
NACHWEIS_ABBRUCH Nachweis_Abbruch(int code);

// Keeps the name (core text) and the reason (core text; empty: the general reason) of the
// code's refusal.
void Nachweis_Abbruch_Setzen(int code, const char* name, const char* grund);

// The reason when no capacity is found to be 0 (a ratio that is no number).
inline constexpr const char* NACHWEIS_ABBRUCH_ALLGEMEIN = "ein Bemessungswert der Tragfähigkeit ist 0 oder keine Zahl"_ct;
