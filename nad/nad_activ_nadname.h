#pragma once
// The block of the input file that remembers the position's national annex:
// "\n\nACTIV_NADNAME\n" followed by the current annex name between the bytes 0xAE and
// 0xAF and a line feed.
#include <cstdio>

inline constexpr const char* NAD_ACTIV_KEYWORD = "ACTIV_NADNAME";

// Appends the block (making "Deutschland" current first when no annex is current).
// Returns the result of the last write (negative when it failed; -1 for a null file).
int Write_Activ_NADName(FILE* f);

// Looks the block up from the start of the file and makes the named annex current (a
// name not in the list falls back to "Deutschland" with the warning sheet). Without the
// block or with an empty name "Deutschland" is made current silently.
void Read_Activ_NADName(FILE* f);
