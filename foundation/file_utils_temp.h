#pragma once
// Temporary file names and temporary files in the environment's TEMP folder.
#include <cstdio>

inline constexpr int TEMP_FILE_SLOTS = 5;
inline constexpr int TEMP_FILE_NAME_SIZE = 261; // bytes a caller's name buffer holds

// A fresh file name ("RMX" + six characters + ".TMP") in the folder of the
// environment value TEMP, else in the system's temporary folder (prefix "RMX_"). The
// file is made to reserve the name and removed again, so only the name remains.
// Returns dst; null for a null dst or when no name can be made (dst then empty).
char* Temp_File_Name(char* dst);
// Takes the first free of the five slots and opens a fresh temporary file there with
// the given mode (the file that was created for the name is the file opened). Null
// when all five slots are in use or no file can be made.
FILE* Temp_File_Open(const char* mode);
// For a slot's file: closes it, frees the slot and removes the file; 1 when the close
// succeeded. 0 for a file that is not in a slot.
int Temp_File_Close(FILE* f);
