#pragma once
// The national-annex file (NAD file): frame, writer, reader, loader, the user annex
// files and the export.
//
// Frame: the line "NAD/Version 1" and an empty line; the header line
// " <flag picture> «<name>» <national rules>"; then the sections "#EC0", "#EC2",
// "#EC3", "#EC5", "#EC6" and "#EC9", each as two line feeds, the keyword line and the
// part's body. The reader finds every section by its keyword from the start of the
// file, so sections may stand in any order; a missing section leaves its part as it
// was. The EC1 tables are not stored here.
#include <cstdio>

#include "nad_parameter_set.h"

inline constexpr const char* NAD_EXPORT_SUFFIX = "_EC2.NAD";

// Writes the whole set as a NAD file (write errors are left to the caller: ferror).
void NAD_Write_File(FILE* f, const NAD_PARAMETER_SET* set);

// Reads a NAD file into the set: 1 when the first line is "NAD/Version <n>" (any n),
// 0 (set unchanged) otherwise.
int NAD_Read_File(FILE* f, NAD_PARAMETER_SET* set);

// Opens and reads the annex file into the set: for file_number != 0 the user annex file
// of that number in the ZUDO folder, for 0 the file "<DATA>/NAD/<file_name>.NAD". Sets
// the user-annex flag and copies the national-rules flag into the parts. 1 on success;
// 0 when a folder is not set or the file cannot be opened or read.
// A file holding a factor outside its range (nad_factor_check.h) is refused: the set is
// left as it was, and a message names the annex, the field and the value.
int NAD_Load(int file_number, const char* file_name, NAD_PARAMETER_SET* set);
// NAD_Load without the message of a refusal: the caller shows NAD_Load_Refusal, with
// what it does instead.
int NAD_Load_Quietly(int file_number, const char* file_name, NAD_PARAMETER_SET* set);
// 1 when the last load read its file but refused it.
int NAD_Load_Refused();
// The refusal of the last load, "Der nationale Anhang "<name>" wird nicht geladen: <field>
// = <value> liegt außerhalb des zulässigen Bereichs (<range>)" (core text, no full stop);
// empty when it refused nothing. Valid until the next load.
const char* NAD_Load_Refusal();

// Writes the user annex file of that number (replacing an old one atomically: the new
// file is written beside it and renamed over it, so a failed write leaves the old file
// as it was), or deletes it when no set is given. 1 when done, 0 otherwise (no ZUDO
// folder, or the file could not be written or deleted).
int NAD_Write_User_File(int file_number, const NAD_PARAMETER_SET* set);

// Writes the current set (made current first, when no annex is) to stem + "_EC2.NAD".
// 0 when written and also when the file cannot be created; EOF when writing or
// replacing the file failed (the old file then stays as it was).
int NAD_Export_Current(const char* stem);

// Reads the header line from the current position: " %d" into *flag_index, the quoted
// name cut to 27 characters into name (28 bytes; empty without a quoted name) and,
// when national is given, " %d" into *national. A missing number leaves its field.
void NAD_Read_Header(FILE* f, int* flag_index, char* name, int* national);
