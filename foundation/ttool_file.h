#pragma once
// Text replacement in a whole text file.

// Replaces every occurrence of pattern by text in the file at path, line by line (the
// scan goes on after the inserted text), and returns the number of replacements. The
// new content is written to a copy beside the file ("_" + its name), which then
// replaces it; when the file is missing, the copy cannot be written or pattern is
// empty, the file stays untouched and the result is 0.
int Replace_In_File(const char* path, const char* pattern, const char* text);
