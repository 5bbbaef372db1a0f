#pragma once
// The EC3 parameters of the current national annex in the report: the heading and the
// groups of EN 1993-1-1 and EN 1993-1-2 (this module) and of EN 1993-1-8, -1-5, -1-9
// and -6 (nad_print_ec3_8.h). Only the groups that matter for the running application
// are printed (NAD_EC3_Relevance); the heading is written whenever an EC3 part exists.
#include <cstdio>

// Writes the heading and every EC3 group into the open report. 0 when written, -1 for
// a null file or without an EC3 part; the report does not use the result.
int Print_NAD_EC3_Parameter(FILE* f);

// The EN 1993-1-1 group (its title and table head also without a row) and, when it
// matters, the EN 1993-1-2 group.
void Print_NAD_EC3_1_Parameter(FILE* f);
