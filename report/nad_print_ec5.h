#pragma once
// The EC5 parameters of the current national annex in the report: the heading, the
// partial factors with kmod, kdef and the deflection limits beside them, the crack
// factor, torsion, net final deflection and glulam slenderness, and the table of the
// clauses of EN 1995-1-1 with the national switches. Only the groups that matter for
// the running application are printed (NAD_EC5_Relevance).
#include <cstdio>

// Writes the EC5 block into the open report; nothing for a null file.
void Print_NAD_EC5_Parameter(FILE* f);
