#pragma once
// The two annexes that ship in the folder NAD of the data folder, built from the code's
// defaults: "Standard" (the EC standard parameters, entry "EC-Standardparameter") and
// "Deutschland" (the German national annex: national rules on). The project's tool
// gen_nad_files writes them; a test checks that the shipped files still match.
#include "nad_parameter_set.h"

enum NAD_FIXED_ANNEX {
    NAD_FIXED_STANDARD = 0,
    NAD_FIXED_DEUTSCHLAND = 1,
};

// File name (without ".NAD") of a fixed annex; null for any other value.
const char* NAD_Fixed_Annex_File(int which);

// Sets the whole set (header and parts) to the fixed annex; 0 for an unknown annex.
int NAD_Fixed_Annex_Set(int which, NAD_PARAMETER_SET* set);
