#pragma once
// The verifications in a host's text data file: section "NACHWEISE-2003" (version 5 as
// written; versions 1 to 5 read, version 1 under the keyword "NACHWEISE-2001"), each
// verification with its object lists, options, extremisation rules, load collectives,
// generation rules and annotation, followed by the general verification settings.
#include <cstdio>

inline constexpr int NACHWEISE_2003_VERSION = 5;
inline constexpr int NCHW_OBJECTS_PER_LINE = 30;

// Takes the factor tables from the current national annex, updates the verifications,
// then writes the section at the current position. 1 when the file shows no error.
int Write_Nachweise_2003(FILE* f);
// The same section for the verifications as they stand, without taking the factors or
// updating (which generates every generation rule anew): what a host compares to see
// whether anything changed.
int Write_Nachweise_2003_As_They_Stand(FILE* f);
// Replaces the verifications with those of the section (nothing changes without the
// type file). Verifications of types the type file does not have are dropped; the
// first line that cannot be read ends the reading with what was read until then.
void Read_Nachweise_2003(FILE* f);
