#pragma once
// Building blocks shared by the national-annex parameter prints of the report: the start of a
// print, the clause table with its title, the partial-factor lines, and the two-column
// layout that sets tables beside a left one.
//
// The prints write their table blocks with fprintf between the layout records of the
// list output; every block writes nothing for a null file.
#include <cstdio>

#include "ttool_output.h"

// α as the parameter prints carry it: byte 0xE0 (the character table gives α another
// byte). Spliced into _ct literals like the CT_BYTE_* constants.
#define NAD_PRINT_ALPHA "\uF7E0"

// Layout of every print: its flags, the space kept together at its start, and how far
// the output moves up after a title.
inline constexpr int kPrintFlags = 896;
inline constexpr float kPrintReserveCM = 6.0f;
inline constexpr float kTitleMoveCM = -0.5f;

// A piece of text as it stands (no format), nothing for a null file.
inline void Nad_Text(FILE* f, const char* text) { Fprintf_If_Open(f, "%s", text); }

// Start of a print: flags 896, full-width margins, 6 cm kept together.
void Nad_Print_Begin(FILE* f);

// Heading table " Ausgewählte Bemessungsparameter des nationalen Anhangs" with the current
// annex name below it; then the output moves up by half a centimetre.
void Nad_Print_Selected_Heading(FILE* f);

// Title table of a standard: " <name of the standard>, NA <current annex>", then the
// output moves up by half a centimetre to the table that follows.
void Nad_Print_Standard_Title(FILE* f, unsigned standard_code);
// The same title with the name of the standard alone.
void Nad_Print_Standard_Name_Title(FILE* f, unsigned standard_code);

// Head of a clause table with the columns "Kapitel", "Wert" and "Bedeutung"; the
// caller writes the rows and the end of the block.
void Nad_Print_Clause_Table_Head(FILE* f);

// Rows of a clause table. A row is a blank, the clause in 13 places, the value, blanks
// up to the column of "Bedeutung" (the 45th character; inline codes take no room) and
// the meaning; a value that reaches that column is followed by one blank. A row without
// a meaning ends after its value. A continuation line holds the meaning alone in its
// column.
inline constexpr int NAD_PRINT_MEANING_COLUMN = 44;  // characters before the meaning
void Nad_Print_Clause_Row(FILE* f, const char* clause, const char* value, const char* meaning);
void Nad_Print_Meaning_Line(FILE* f, const char* meaning);

// One partial-factor row of a clause table: gamma with the index as a subscript, the
// value and its meaning.
void Nad_Print_Factor_Line(FILE* f, const char* index, double value, const char* meaning);

// Two columns: remember the height where the left table starts; move to the right
// column at that height (from 11 cm); end the right column below the left table.
void Nad_Print_Column_Store(FILE* f);
void Nad_Print_Second_Column(FILE* f);
void Nad_Print_Columns_End(FILE* f);
