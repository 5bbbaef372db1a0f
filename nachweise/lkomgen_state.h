#pragma once
// The durable form of a generator run: a generation rule (NCHW_LKOMGEN) holds the
// generator's settings, for every action, load case and imperfection its leading flag,
// window and grouping, and its factor settings. Loading a rule into the generator,
// storing the generator into a rule, the standard rule of a new verification, and the
// generator's window and grouping lists (lkomgen.h).
#include "nchw_data.h"

// Makes the 13 lists anew: every load case and then every imperfection in window 3 and
// ungrouped; every grouping in window 3.
void Init_Window_Lists();
void Free_Window_Lists();
// Brings the lists and the entries' states into agreement after entries were moved
// between the windows.
void Rebuild_Window_Lists();
// Loads the rule into the generator; null sets only the defaults (windows 3, no
// groupings, leading flags for codes 2 and 4).
void Load_LkomGen_State(const NCHW_LKOMGEN* rule);
// Stores the generator into the rule, or with null into a new rule of the verification
// ("Generierungsvorschrift n"); null when the rule or its rows cannot be made.
NCHW_LKOMGEN* Store_LkomGen_State(NCHW_DATA* nachweis, NCHW_LKOMGEN* rule);
// The standard generation rule of a new verification, or null.
NCHW_LKOMGEN* New_Standard_LkomGen(NCHW_DATA* nachweis);

// One run of the generator for a stored rule: the rule loaded, the holding list emptied,
// the factor work tables built and the rule's factors applied, then the collectives
// generated into Lkom_Holding (keep_selection != 0 keeps the action selection).
void Run_LkomGen(const NCHW_LKOMGEN* rule, int keep_selection);
