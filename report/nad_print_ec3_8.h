#pragma once
// The groups of the EC3-8 block in the report: EN 1993-1-8 (joints), EN 1993-1-5 (plate
// buckling), EN 1993-1-9 (fatigue) and EN 1993-6 (crane runways). Each writes its title
// and table only when its groups matter for the running application.
#include <cstdio>

void Print_NAD_EC3_1_8_Parameter(FILE* f);
void Print_NAD_EC3_1_5_Parameter(FILE* f);
void Print_NAD_EC3_1_9_Parameter(FILE* f);
void Print_NAD_EC3_6_Parameter(FILE* f);
