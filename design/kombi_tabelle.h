#pragma once
// The combination table of the joint: filing of design combinations by load-duration
// class, their texts and the names of the load-duration classes.
//
// The table (LAST_KOMBI_TABELLE, a member of the data object) has six groups, taken in
// order as load-duration classes first occur, of 48 places each. A combination is known
// to the user by its text, e.g. "1.35*LF1 + 1.00*1.50*LF3 / mittel"; the text is built
// from the combination's positions and factors where it is shown. It is also the
// identity under which a combination is filed only once, which is decided from the same
// fields without building the texts (Kombination_Text_Gleich).
//
// Texts are core text (8-bit). The text functions hand out static buffers that the next
// call of the same function overwrites.
#include "app/last_kombi.h"

// Longest combination text (characters); each part of a text has at most 19.
inline constexpr int KOMBI_TEXT_MAX = 255;

// Results of Insert_Kombination.
inline constexpr int KOMBI_DOPPELT = 0;            // its text is already in the table
inline constexpr int KOMBI_EINGEFUEGT = 1;         // filed
inline constexpr int KOMBI_KEIN_PLATZ = 2;         // six groups of other classes, or its group full
inline constexpr int KOMBI_VERNACHLAESSIGBAR = 4;  // every design force below 0.0001 in magnitude

// Load-duration class of the accidental and seismic combinations; filed as class 4.
inline constexpr int KLED_AUSSERGEWOEHNLICH = 6;
inline constexpr int KLED_SEHR_KURZ = 4;

// Files a copy of the record in the table (the first form: the global data object's).
// Drops it when negligible or when its text is already held; chooses the group of its
// class (6 filed as 4) or the first free group, and the first free place in it. Sets the
// record's accidental flag (1 for class 6, else 0).
int Insert_Kombination(LAST_KOMBI* record);
int Insert_Kombination(LAST_KOMBI_TABELLE& tabelle, LAST_KOMBI* record);

// Text of a record, cut to max_length − 1 characters (max_length 0: empty).
const char* Kombination_Text(const LAST_KOMBI* record, unsigned max_length);

// Appends the text of the stored combination at (group, slot), cut to max_length − 1
// characters, to the shared text output that Get_Kombination_Text returns; the caller
// clears that output first (Kombination_Text_Leeren). A place outside the table appends
// nothing. The first form reads the global data object's table.
void Kombination_Text_at(int group, int slot, unsigned max_length);
void Kombination_Text_at(const LAST_KOMBI_TABELLE& tabelle, int group, int slot, unsigned max_length);
void Kombination_Text_Leeren();

// Clears the shared output and fills it with the text at (group, slot), cut to
// max_length − 1 characters; empty for a group outside 0..5 or a slot outside 0..47.
// The report asks with max_length 85 for its 86-character text column.
const char* Get_Kombination_Text(int group, int slot, int max_length);
const char* Get_Kombination_Text(const LAST_KOMBI_TABELLE& tabelle, int group, int slot, int max_length);

// Whether the two combinations have the same text (with no length limit), decided from
// their positions, factors, classes and accidental flags; a text is built only where a
// factor too large for its part, or two factors that differ by less than a hundredth
// leave it open.
bool Kombination_Text_Gleich(const LAST_KOMBI& a, const LAST_KOMBI& b);

// Name of a load-duration class: "ständig" … "frei" for 0..8, else "undefiniert". The
// name of class 7 ends the text of every accidental combination.
const char* KLED_Name(unsigned kled);
inline constexpr unsigned KLED_NAME_ERDBEBEN = 7;

// Empties the table as the calculation does before it builds the combinations: groups
// inactive with class 0 and zero values; every place inactive, not accidental, class 0,
// forces, γ and ψ 0.0, positions −1.
void Clear_Kombi_Tabelle(LAST_KOMBI_TABELLE& tabelle);
