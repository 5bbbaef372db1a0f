#pragma once
// The sheet "Generierung von Lastkollektiven": the user sets up the load-collective
// generator for one verification (superposition rule, verification kind and
// combination, the switches, the leading actions, the groupings, the windows of the
// load cases and the factors) on four pages, runs it, and in the transfer dialog
// "Übernahmemodus" either takes the collectives into the verification or stores the
// settings as a generation rule. The sheet works on the selection and generator tables
// as they stand.
//
// Codes of the sheet: OK 2, cancel 3 (also closing the window); the pages 1001
// "allgemein", 1002 "Lastfallgruppierungen", 1003 "Die Lastfälle wirken ...", 1004
// "Faktorisierung"; on the first page the lists 101 (verification), 102 (rule), 103
// (kind), 104 (combination), the switches 111 to 115 (without imperfections, different
// imperfections, imperfections +/-, leading action unfavourable, main combinations)
// and the action areas 120 (leading actions) and 121 (secondary combinations); the
// windows 201..203 and 301..303; the factor page 401.
//
// Codes of the transfer dialog: the choice list 1, "vorher löschen" 12, the overview
// button 13, OK 10, cancel 11 (also closing the window).
#include "nchw_data.h"

// Opens the sheet for the rule (its owner's) or, with null, for a new rule.
void Edit_LkomGen_Sheet(NCHW_LKOMGEN* rule);

// The transfer dialog after a run of n collectives: true on OK with the choice (0
// generate now, 1 store the rule) and whether the verification's collectives are kept;
// false on cancel (the keeping then as the box stood).
bool LkomGen_Transfer_Dialog(int n, bool editing_rule, bool has_collectives, int* choice, int* keep_existing);
