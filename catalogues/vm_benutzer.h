#pragma once
// User-defined ASSY and SPAX screws: the names of their head, thread and tip types,
// the property-sheet lists built from them, the head diameters of small ASSY screws,
// washer diameters, and two small panel thickness tables.
//
// Name texts are in the core charset, static and never freed. Each system's four lists
// are built at most once per process (on the first request) and never freed.
#include "ps_lists.h"

// Head, thread and tip names of the user-defined ASSY screw (type 43); null for an
// index outside the table.
const char* Assy_Kopf_Name(int index);    // 0..10 ("Senkkopf" .. "Top Head Kopf")
const char* Assy_Gewinde_Name(int index); // 0..3 ("Teilgewinde" .. "Doppelgewinde")
const char* Assy_Spitze_Name(int index);  // 0..3 ("Spitzengewinde" .. "Plus Bohrspitze Spitzenform")
// The same for the user-defined SPAX screw (type 44). Note the thread indices differ:
// "Doppelgewinde" is 3 for ASSY and 1 for SPAX.
const char* Spax_Kopf_Name(int index);    // 0..6 ("Tellerkopf" .. "Zierkopf")
const char* Spax_Gewinde_Name(int index); // 0..2 ("Teilgewinde", "Doppelgewinde", "Vollgewinde")
const char* Spax_Spitze_Name(int index);  // 0..2 ("Normalspitze", "CUT-Spitze", "4CUT-Spitze")

// Builds the four lists of a system (heads, threads, tips in colour 0; diameters in
// BLACK_CI as it stands when they are built) and marks them built.
void Init_Assy_Listen();
void Init_Spax_Listen();

// The lists, built first when their system's lists are not built yet.
PS_LIST_ITEM* Assy_Kopf_Liste();        // 11 items
PS_LIST_ITEM* Assy_Gewinde_Liste();     // 4 items
PS_LIST_ITEM* Assy_Spitze_Liste();      // 4 items
PS_LIST_ITEM* Assy_Durchmesser_Liste(); // 10 items "3.0" .. "12.0"
PS_LIST_ITEM* Spax_Kopf_Liste();        // 7 items
PS_LIST_ITEM* Spax_Gewinde_Liste();     // 3 items
PS_LIST_ITEM* Spax_Spitze_Liste();      // 3 items
PS_LIST_ITEM* Spax_Durchmesser_Liste(); // 12 items "2.0" .. "12.0"

// Head diameter (mm) of a small ASSY screw (d within 0.1 of 3.0 or 3.5) by head index
// 0..10; -1.0 for a head without a value at these diameters, -10.0 for a head index
// outside 0..10, -20.0 when d is neither about 3.0 nor about 3.5.
double Assy_Kopfdurchmesser(int head, double d);

// Outer washer diameter (mm) for a bolt or screw diameter d (mm) in washer series 0
// (plain washers), 1 (pressed countersunk), 2 (turned countersunk) or 3 (the SPAX
// series); -1.0 when no washer of the series fits.
double Unterlegscheibe_Durchmesser(double d, int series);

// Nominal panel thickness of index 0..4 (10.0, 12.5, 15.0, 18.0, 25.0 mm); 0.0 otherwise.
double Platten_Nenndicke(int index);
// Thickness by kind: 60.0 for kind 1, 40.0 for kinds 0 and 2, 0.0 otherwise.
double Dicke_nach_Art(int kind);
