#pragma once
// Finder of the sub-block lines inside the old collection blocks of annexes and inside
// the "#EC3" section.
#include <cstdio>

// Reads line after line from the current position (at most 299 characters of a line).
// A line that begins with `prefix`: stores the number that follows the prefix into
// *value when one does and value is given; returns 1 with the file behind that line.
// A line that begins with `stop` (may be null): returns 2 with the file back where it
// started. End of file: returns 0 with the file back where it started.
int NAD_Find_Section(FILE* f, const char* prefix, const char* stop, int* value);

inline constexpr const char* NAD_COLLECTION_STOP = "#NAD";
