#pragma once
// The factor tables of a generation rule as text lines inside the verification
// section: a line of five counts and flags, then the action rows, the load-case rows
// and the imperfection rows.
//
//     n_case n_action standard_factors factor_mode n_imperf
//      number mode psi_dom psi_sub gamma_sup gamma_inf      (per row)
#include <cstdio>

#include "nchw_data.h"

// Writes the rule's factor block.
void Write_LkomGen_Factors(FILE* f, const NCHW_LKOMGEN* rule);
// Replaces the rule's tables with the block read, each line of it within the line: 1
// when it was read whole. Otherwise
// 0 and the rule has standard factors (standard_factors and factor_mode 1) and no
// tables; a negative count is no block. The tables grow with the rows read.
int Read_LkomGen_Factors(FILE* f, NCHW_LKOMGEN* rule);
