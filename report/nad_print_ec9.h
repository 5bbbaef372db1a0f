#pragma once
// The aluminium factors (EC9, EN 1999-1-1) of the current national annex in a list file:
// the title of the standard and the clause table with the factors of cross-sections and
// members (group 0, gamma_M2 with group 1), the constant C, and the factors of
// connections (groups 0 and 2) (NAD_EC9_Relevance). A null file, or no EC9 part, writes
// nothing.
#include <cstdio>

void Print_NAD_EC9_Parameter(FILE* f);
