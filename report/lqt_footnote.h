#pragma once
// Footnotes of the tables: a list of marks with their texts, found by an int key. A
// table cell whose column carries footnote keys gets the mark of its row's key in
// superscript; after the table every footnote used at least once is printed as a note
// "mark text". The list lives until it is cleared.

inline constexpr int LQT_FOOTNOTE_MARK_MAX = 9;    // characters of a mark
inline constexpr int LQT_FOOTNOTE_TEXT_MAX = 199;  // characters of a text

// Adds a footnote (mark and text cut to their lengths). Returns 0 when the mark is in
// the list already, -1 when only the key is, else the new number of footnotes.
int Lqt_Table_Add_Footnote(int key, const char* mark, const char* text);
int Lqt_Table_Footnote_Count();
void Lqt_Table_Clear_Footnotes();

// Index of the footnote with that key, or -1.
int Lqt_Footnote_Find(int key);
const char* Lqt_Footnote_Mark(int index);
const char* Lqt_Footnote_Text(int index);
// How often the footnote's mark was set in a table cell.
int Lqt_Footnote_Uses(int index);
void Lqt_Footnote_Count_Use(int index);
// Length of the widest mark (0 for an empty list).
int Lqt_Footnote_Widest_Mark();
