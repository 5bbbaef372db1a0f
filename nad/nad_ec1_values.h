#pragma once
// The values files of the EC1 wind and snow tables: blocks by annex name.
//
// A block: a line "#NAD", the annex name line (a block belongs to every name that its
// line begins with), national_mode, then up to the next "#NAD" line the entries
// "~DATA" (an ignored number, psi_mode, psi_mode_wind), "~TAB<n>" for n = 1..10 (the
// values title line, then rows x columns numbers) and "~TAB99" (count, an ignored number,
// count values of tab99, at most ten). Other lines are ignored.
#include <cstdio>

#include "nad_ec1.h"

// Reads the values block(s) of that name: from the user values file for a number other
// than 0, else from the fixed values file. 0 when the folder is not set or the file
// cannot be opened, else the result of closing the file.
int Load_NAD_EC1_Values(int annex_number, const char* name, NAD_EC1_TABLES* t);
// Opens a values file and reads every block whose name line begins with the name.
int Read_NAD_EC1_Values_File(const char* path, const char* name, NAD_EC1_TABLES* t);
// Reads one block body from the current position up to and including the next line
// that begins with "#NAD".
void Read_NAD_EC1_Values(FILE* f, NAD_EC1_TABLES* t);

// Writes one block for the name into the user values file (appending when append is not
// 0). The file is replaced as a whole through a copy beside it, so a failed write leaves
// the old file as it was. Nothing without a user folder.
void Write_NAD_EC1_User_File(int append, const char* name, const NAD_EC1_TABLES* t);
// Writes the body of a block; values with three decimals.
void Write_NAD_EC1_Values(FILE* f, const NAD_EC1_TABLES* t);

// Loads the block "DIN 1055-(4+5)" of the fixed values into the current set's tables.
int NAD_Load_EC1_DIN_1055();
