#pragma once
// The design combinations of EN 1990 built from the joint's six load cases and filed in
// the combination table (kombi_tabelle.h).
//
// Persistent and transient situation (equation 6.10): the permanent loads with γ_G,sup
// and with γ_G,inf alone; then every active variable action in turn as leading action,
// with every subset of the other variable actions as accompanying actions (ψ0 · γ_Q
// each, positions appended in list order, class the largest). The combinations with
// none or one accompanying action are filed first, those with two or more after them.
// Each permanent load case is a source of its own (EN 1990 Table A1.2(B) note 3) and
// takes γ_G,sup or γ_G,inf by itself: with self weight and other permanent loads both
// active, the two mixed assignments ("1.35*LF1 + 1.00*LF2", then "1.00*LF1 + 1.35*LF2")
// follow, each alone and with every leading action and subset of accompanying ones.
// With three variable actions of one class that fills 4 · 3 · 4 = 48 places of a group.
// Seismic situation (only with an active earthquake case): permanent loads, earthquake
// and each subset of the variable actions with their seismic ψ2 (all of them first),
// all without partial factors.
//
// Each builder first writes the factors of its situation into the load cases
// (Set_Lastfall_Faktoren). The table is not cleared here; the calculation clears it
// before it calls the persistent builder and then the seismic one. The forms without
// an argument work on the global data object.
class FRAM52_DATA;

void Generate_Kombinationen();
void Generate_Kombinationen(FRAM52_DATA& daten);

void Generate_Kombinationen_Erdbeben();
void Generate_Kombinationen_Erdbeben(FRAM52_DATA& daten);

// Accidental situation (equation 6.11): each variable action in turn with ψ1, the others
// with ψ2; filed like the seismic combinations. Not used by the calculation.
void Generate_Kombinationen_alt();
void Generate_Kombinationen_alt(FRAM52_DATA& daten);
