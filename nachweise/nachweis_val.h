#pragma once
// The optional factor file "nachweis.val" in the private data folder: lines that
// begin with the name of a factor table and a colon replace that table's values.
//
//     Eurocode_gamma_sup1_norm: 1.35 1.5 1.35 1.0 1.0 0.0
//     Eurocode_psi_0: 0.7 0.7 1.0 0.7 0.7 0.0 0.5 0.6 0.6 1.0 0.8
//
// A key counts only at the first column and case-sensitively; every other line is
// ignored, so comments need no marker. A key line with too few numbers prints
// "Formatfehler in NACHWEIS.VAL bei Steuerwort <key>" on the standard output and leaves
// its table as it was.

// Reads the factor file, when it exists, and applies it to the factor tables
// (faktoren_tabellen.h). A missing or unreadable file changes nothing and says nothing.
void Read_Nachweis_Val();

// One line against one γ key (key with its colon): 0 when the line does not begin with
// the key; else 1 (the line is used up), and the six values replace table[0..5] when
// all six numbers are there.
int Read_Nachweis_Val_Gamma(const char* line, const char* key, double* table);

// The same for a ψ table with count values expected (6 or 11; any other count prints
// the format message and stores nothing).
int Read_Nachweis_Val_Psi(const char* line, const char* key, double* table, int count);

// Name of the factor file inside the private data folder; at most 32 characters are
// kept. A null name restores "nachweis.val". Takes effect at the next reading.
void Set_Nachweis_Val_Name(const char* name);
const char* Nachweis_Val_Name();
