#pragma once
// Failure modes of one dowel-type fastener and what hangs on their numbers: the partial
// factor of connections, the partial factor of each mode, the display name of a design
// method and the label of a mode.
//
// Numbers (the letters are those of the equations of EN 1995-1-1, 8.2.2 and 8.2.3):
//    1..6  single shear, timber or panel members (a..f)      γM 1.3 1.3 1.3 1.2 1.2 1.1
//    7..10 double shear, timber or panel members (g..k)      γM 1.3 1.3 1.2 1.1
//   11..12 thin steel plate, single shear (a, b)             γM 1.3 1.1
//   13..15 thick steel plate, single shear (c..e)            γM 1.3 1.2 1.1
//   16..18 steel plate as the middle member (f..h)           γM 1.3 1.2 1.1
//   19..20 thin outer steel plates (j, k)                    γM 1.3 1.1
//   21..22 thick outer steel plates (l, m)                   γM 1.3 1.1
//   23..24 outer plates between thin and thick               γM 1.3 1.1
//   25..26 (not produced)                                    γM 1.3 1.1
//   27..29 single-shear plate between thin and thick         γM 1.3 1.2 1.1
//   30     bearing of an aluminium plate                     its own factor (EC9)
// Without an EC5 part of a national annex (Act_NAD_EC5 null) the factor follows the mode;
// with one, the part's single factor of connections applies.

inline constexpr int VERSAGEN_ALU_LOCHLEIBUNG = 30;

// γM of connections of the current EC5 part; 1.3 without one.
double Get_GammaM_Verbindung();

// γM of a failure mode: 1.3 where no plastic hinge forms, 1.2 with one, 1.1 with two;
// -1.0 for 0 and for 30 and above (no factor).
double GammaM_Versagensart(unsigned versagen);

// γM that belongs to a result of the design method: 1.0 for the design-values method
// (2); otherwise the EC5 part's factor of connections, or without a part the mode's.
double Get_GammaM_Stift(unsigned versagen, int verfahren);

// Name of design method 0, 1 or 2; with mit_regel the rule it follows is named too.
// Any other method gives the empty text. The text stays valid until the next call.
const char* Nachweisverfahren_Name(int verfahren, int mit_regel);

// Label of failure mode 1..30: "Gl.(<letter>)" with an EC5 part, "Gl.(<number>)"
// without one; 30 is "Alu-Lochleibungsspannung". Any other number gives the empty
// text. The text stays valid until the next call.
const char* Gleichung_Label(int versagen);
