#pragma once
// Aligned lists: one paragraph whose rows are cells separated by tab codes, with tab
// stops at given positions (cm). A list begins with Lqt_List_Begin, takes its cells row
// by row (the last cell of a row ends the line) and ends with Lqt_List_End.
//
// When a list is begun while another is still open, the first cell of the new list
// ends the open paragraph and starts the new list with its own style and tab stops.
//
// Cells are formatted printf-style (255 characters) and handed on as text ("%%" becomes
// "%"). One list at a time; nothing is written for a null file.
#include <cstdio>

// Style of the lists (7 at start).
void Lqt_Set_List_Style(int style);
int Lqt_Get_List_Style();

// Begins a list of n columns with tab stops at positions (cm). When the first position
// is 0 (at two decimals) the first column starts at the margin and only the positions
// 1..n-1 become tab stops; n <= 0 then closes the list (an open one too).
void Lqt_List_Begin(int n, const double* positions);
void Lqt_List_Begin2(double p1, double p2);
void Lqt_List_Begin3(double p1, double p2, double p3);

// Writes one cell and returns the next column (0 after the last one of a row); 0 and
// nothing written when no list is open.
int Lqt_List_Cell(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Three cells: cell1 and cell2 as texts, the third formatted.
void Lqt_List_Row3(FILE* f, const char* cell1, const char* cell2, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Cells 1 and 2, then "a c b" as the third cell: a with format_a (one double), the
// relation character c, b with format_b (one double).
void Lqt_List_Compare_Row(FILE* f, const char* cell1, const char* cell2, const char* format_a, double a,
                          char relation, const char* format_b, double b);
// As Lqt_List_Compare_Row when ok; otherwise the comparison is bold and followed by
// two blanks and the note, and a bold "!!" is set at the right edge of the row.
void Lqt_List_Compare_Row_Flagged(FILE* f, const char* cell1, const char* cell2, const char* format_a, double a,
                                  char relation, const char* format_b, double b, int ok, const char* note);
// Ends the list paragraph and closes the list.
void Lqt_List_End(FILE* f);

// Adds n lines (n x 0.38 cm) of space to the running paragraph.
void Lqt_Para_Add_Lines(double n);
