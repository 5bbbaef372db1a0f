#pragma once
// The factors the generator uses: three work tables (load cases, actions,
// imperfections) with four factors per entry, filled with the standard factors of the
// generator's rule, kind, combination and design situation, or from the user factor
// tables of a generation rule; the lookup of a load case's factors; and the storing of
// the factor settings into a rule. The tables live in LkomGen_State (lkomgen.h) and
// follow the selection tables they were built from.
#include "nchw_data.h"

// One row per selection entry, no factors; notes whether special-load and earthquake
// actions exist.
void Init_Generator_Tables();
// The standard factors of the generator settings and the design situation.
void Compute_Standard_LkomGen_Factors();
// Takes the rule's factor settings into the generator.
void Apply_LkomGen_Factors(const NCHW_LKOMGEN* rule);
// Load-case entry i's row takes the row of its action as it stands (no factors when the
// load case has no action entry).
void Case_Factors_From_Action(int i);
// The factors of load-case entry i (all 0 when it has none).
void Get_Lastfall_Factors(int i, double* psi_dom, double* psi_sub, double* gamma_sup, double* gamma_inf);
// Stores the generator's factor settings into the rule (tables only for user factors).
void Store_LkomGen_Factors(NCHW_LKOMGEN* rule);
