#pragma once
// Small readers and writers shared by the data-file sections of the action and the
// verification library: decimal integers in free format (line breaks do not matter),
// quoted names cut to their fields, quoted texts on lines of their own.
#include <cstdio>

// Reads n decimal integers; false when one is missing.
bool Read_Decimals(FILE* f, int* v, int n);
inline bool Read_Decimal(FILE* f, int* v) { return Read_Decimals(f, v, 1); }
// Reads the next integer and checks that it is the end mark -1 of a list.
bool Read_End_Mark(FILE* f);
// The next quoted token cut to max characters into field (max + 1 bytes); false when
// no quoted token follows.
bool Read_Quoted_Field(FILE* f, char* field, int max);
// The same, blank-padded to exactly width characters.
bool Read_Padded_Name(FILE* f, char* field, int width);
// Copies at most max characters of text (null: "") into a field of max + 1 bytes.
void Copy_Cut(char* field, const char* text, int max);
// "«text»" and a line feed.
void Write_Quoted_Line(FILE* f, const char* text);
