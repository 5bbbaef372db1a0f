#pragma once
// The position-information file and the position list file.
#include <cstdio>

inline constexpr int POSITION_NUMBER_MAX = 6; // characters
inline constexpr int POSITION_NAME_MAX = 50;  // characters

// Clears the position number and name, then reads them from the file: a file of
// three lines holds the number in line 2 and the name in line 3; a file of one line
// holds "number:name". Returns 0 when read, 1 when the file is missing or too short
// (a number already read stays).
int Read_Position_Info(const char* path);
// Read_Position_Info on the first four characters of the component identifier
// followed by the position-file suffix.
int Read_Component_Position_Info(const char* component);
const char* Get_Position_Number();
const char* Get_Position_Name();

// Suffix of the position file of Read_Component_Position_Info (empty at start).
void Set_Position_File_Suffix(const char* suffix);
// Name of the list file of Open_Position_List (empty at start: nothing is opened).
void Set_Position_List_File(const char* name);

// Opens the list file for writing through Fopen_Prefixed; unless continued writes
// "#NEWPAGE\n"; then the list flags 896 and layout 4115, "#CONTENTS\n" and
// " POS. %s: %s\n" (number, name). Returns the file, null when it cannot be opened.
FILE* Open_Position_List(const char* number, const char* name, int continued);
