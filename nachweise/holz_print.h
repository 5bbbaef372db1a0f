#pragma once
// The timber tables of the verification print: a rule's kmod groups and the partial
// deflection verifications (DIN 1052 and Eurocode 5), each a table block of the list
// output with its head, explanation, column heads and rows.
#include <cstdio>

#include "nchw_data.h"

// Below the table head of the print: the kmod cases with their rows, and the end.
void Print_Extr_Kmod_Groups(FILE* f, const NCHW_EXTR* extr);
void Print_Extr_Kmod_Groups_EC5(FILE* f, const NCHW_EXTR* extr);
// Whole tables of a deflection rule.
void Print_Extr_Durchbiegung_DIN(FILE* f, const NCHW_DATA* nachweis, const NCHW_EXTR* extr);
void Print_Extr_Wfin(FILE* f, const NCHW_DATA* nachweis, const NCHW_EXTR* extr);
void Print_Extr_Durchbiegung_EC5(FILE* f, const NCHW_DATA* nachweis, const NCHW_EXTR* extr);

// Pieces shared with the print of the other rules.
// "  LF  " for a load-case basis, " Einw." for an action basis.
const char* Print_Basis_Head(int basis);
// ψ_dom, ψ_sub, γ_sup, γ_inf with their indexes (two, two, three and two blanks before).
const char* Print_Column_Head();
