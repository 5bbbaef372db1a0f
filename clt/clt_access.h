#pragma once
// Access to the built-in CLT catalogue by line and product index, and the names of
// lines and products. Every function here builds the catalogue on its first call.
//
// Names come in static buffers that the next call of the same function overwrites;
// a caller that needs two at once uses different functions or copies the text.
// Indices outside the catalogue give null, -1.0 or the texts
// "nicht definierter Hersteller" (line) and "nicht definierter Typ" (product).
#include "clt/clt_catalogue.h"

// The line record; null for a line index outside 0..23.
CLT_LINE* Bsph_Get_Hersteller(int linie);
// The product's layup; null for a line outside 0..23 or a product index outside
// 0..count−1. The record may be changed in place (the report recomputes the centre
// distances of a printed panel).
CLT_LAYUP* Bsph_Get_Typ(int linie, int typ);

// The line name (as the main window shows it, not the choice-list name).
const char* Bsph_Hersteller_Name(int linie);
// The product name.
const char* Bsph_Typ_Name(int linie, int typ);
// Length of the longest line name.
int Bsph_Max_Hersteller_Laenge();

// Smallest and largest total panel thickness of a line (mm); -1.0 outside 0..23.
double Bsph_Linie_Dicke_Min(int linie);
double Bsph_Linie_Dicke_Max(int linie);
// Number of products of a line; 0 for a line index outside 0..23.
int Bsph_Linie_Anzahl(int linie);
