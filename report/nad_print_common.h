#pragma once
// Building blocks shared by the national-annex parameter prints of the report: the start of a
// print, the clause table with its title, the partial-factor lines, and the two-column
// layout that sets tables beside a left one.
//
// The prints write their table blocks with fprintf between the layout records of the
// list output; every block writes nothing for a null file.
#include <cstdio>

// Start of a print: flags 896, full-width margins, 6 cm kept together.
void Nad_Print_Begin(FILE* f);

// Title table of a standard: " <name of the standard>, NA <current annex>", then the
// output moves up by half a centimetre to the table that follows.
void Nad_Print_Standard_Title(FILE* f, unsigned standard_code);

// Head of a clause table with the columns "Kapitel", "Wert" and "Bedeutung"; the
// caller writes the rows and the end of the block.
void Nad_Print_Clause_Table_Head(FILE* f);

// One partial-factor row of a clause table: gamma with the index as a subscript, the
// value and its meaning.
void Nad_Print_Factor_Line(FILE* f, const char* index, double value, const char* meaning);

// Two columns: remember the height where the left table starts; move to the right
// column at that height (from 11 cm); end the right column below the left table.
void Nad_Print_Column_Store(FILE* f);
void Nad_Print_Second_Column(FILE* f);
void Nad_Print_Columns_End(FILE* f);
