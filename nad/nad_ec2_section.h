#pragma once
// Body of the annex-file section "#EC2" (also the EC2 values right after the name of a
// block of the old annex collection): 30 lines, each value with one leading blank, ints
// "%d", doubles "%lf". The section version stands in line 8; the writer always writes
// the current version, the reader takes every older one and brings the part up to date.
#include <cstdio>

#include "nad_ec2.h"

inline constexpr int NAD_EC2_VERSION = 20;

// Writes the 30 lines (nothing for a null file or part); the part's own version member
// is not written.
void Write_NAD_EC2_Parameter(FILE* f, const NAD_EC2_PARAMS* p);

// Reads a body from the current position into the part: defaults first, then the
// lines that the section's version carries, the upgrade of older versions and the
// switch check. 1 when read completely (version = the section's), 0 when a value could
// not be read (the values read so far stay, every other member keeps its default, the
// version is 0, the file is back where the body began) or for a null file or part (part
// unchanged).
int Read_NAD_EC2_Parameter(FILE* f, NAD_EC2_PARAMS* p);

// The same for the section of an annex file whose header carries the national-rules flag
// `national`: the flag is the part's before the switch check, so the factors that the
// national rules fix follow the annex, not a flag of the body that the header overrides
// anyway. A negative flag keeps the body's (Read_NAD_EC2_Parameter).
int Read_NAD_EC2_Parameter_Of_Annex(FILE* f, NAD_EC2_PARAMS* p, int national);
