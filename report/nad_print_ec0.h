#pragma once
// The EN 1990 factors (EC0) of the current national annex in a list file: the building
// half (partial factors of the four design situations, two tables side by side in two
// rows, then the combination factors) and the bridge half (partial factors of the four
// situations, then the combination factors of road bridges, footbridges and railway
// bridges). Each half is written when the application's EC0 rules take its row (row 0
// buildings, row 1 bridges). A null file, or no EC0 part, writes nothing.
#include <cstdio>

void Print_NAD_EC0_Parameter(FILE* f);
