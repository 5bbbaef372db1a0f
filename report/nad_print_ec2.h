#pragma once
// The concrete parameters (EC2) of the current national annex in a list file: a heading
// and the clause tables of EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and EN 1992-2
// (bridges). The rows of each table are those of the groups that matter for the running
// application (NAD_EC2_Relevance); the fire table needs group 27, the bridge table
// group 31. A null file, or no EC2 part, writes nothing.
#include <cstdio>

void Print_NAD_EC2_Parameter(FILE* f);

// One table each, with its title.
void Print_NAD_EC2_1_Parameter(FILE* f);
void Print_NAD_EC2_Fire_Parameter(FILE* f);
void Print_NAD_EC2_Bridge_Parameter(FILE* f);
