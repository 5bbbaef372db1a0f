#pragma once
// Column arrays of the report's own tables (minimum spacings, load cases): allocated
// cleared through the core allocation, a failed allocation ends the program with the
// out-of-memory message, released with Report_Spalte_Freigeben.
#include <cstddef>
#include <string>
#include <vector>

struct LQT_COLUMN;

// rows doubles, all 0.
double* Report_Zahlen_Spalte(int rows);
// rows text cells of `breite` bytes each, all empty.
char* Report_Text_Spalte(int rows, int breite);
void Report_Spalte_Freigeben(void* spalte);

// The text into cell `zeile` of a text column of `breite` bytes: at most breite - 1
// bytes (cut there), always terminated. A null text leaves the cell empty.
void Report_Text_Setzen(char* spalte, int zeile, int breite, const char* text);

// Title, kind, width, decimals and values of a column; factor 1.
void Report_Spalte(LQT_COLUMN& spalte, const char* titel, const char* art, int breite, int nachkomma,
                   const void* werte);

// A text broken into the lines of a text cell of `breite` bytes (at most breite - 1
// bytes each): at blanks where it can, a word longer than a line is cut. Line feeds
// count as blanks; an empty or null text gives one empty line.
std::vector<std::string> Report_Text_Zeilen(const char* text, int breite);
