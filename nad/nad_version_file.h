#pragma once
// Version text of an installed program of the environment.

// Reads "<EXEC>/<program folder>/VERSION": the first line is the version text; in the
// lines after it every '<' followed by two characters replaces the last two characters
// of that text (the last '<' of the file wins; ignored for a text shorter than two
// characters). Returns a static buffer that the next call overwrites, or null when
// EXEC is not set or the file cannot be opened. An empty file gives "".
const char* Read_Version_File(const char* program_folder);
