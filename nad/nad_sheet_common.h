#pragma once
// Pieces shared by the annex parameter sheets: the clause table of three columns
// ("Kapitel", "Parameter", "Erläuterung"), symbols with a subscript, the folding group
// titles and the activity flags that the sheets' elements point to.
//
// Every sheet draws into one scrollable view area of the property sheet that the caller
// defines; the caller rebuilds the sheet after an event that the area handled, so the
// rows follow the switches and fold states at once.

#include <functional>

#include "nad_range.h"

// Fonts of the sheets: titles and column heads, clause numbers and symbols, the texts
// of the explanation column and the subscripts.
inline constexpr int NAD_SHEET_TITLE_FONT = 0x11000;
inline constexpr int NAD_SHEET_FONT = 4096;
inline constexpr int NAD_SHEET_SMALL_FONT = 4098;

// The clause table: its left and right edge, the columns of its three texts, and the
// two cells (chapter column and explanation column) that a row may fill.
inline constexpr int NAD_SHEET_LEFT = 4;
inline constexpr int NAD_SHEET_RIGHT = 382;
inline constexpr int NAD_SHEET_X_CHAPTER = 10;
inline constexpr int NAD_SHEET_X_PARAMETER = 67;
inline constexpr int NAD_SHEET_X_EXPLANATION = 206;
inline constexpr int NAD_SHEET_CHAPTER_CELL_RIGHT = 56;
inline constexpr int NAD_SHEET_EXPLANATION_CELL_LEFT = 200;
// Where the group titles stand (the check box of the title button lies left of it).
inline constexpr int NAD_SHEET_X_TITLE = 26;

// The colours that the sheets ask the environment for.
inline constexpr int NAD_SHEET_RGB_LIGHT[3] = {234, 255, 251};
inline constexpr int NAD_SHEET_RGB_BAND[3] = {205, 254, 244};
inline constexpr int NAD_SHEET_RGB_RULE[3] = {130, 130, 130};

// The sheets' α as the character table encodes it, so that the editor shows α: the
// parameter prints' byte 0xE0 would be drawn as the code page's "Ó" (and their θ byte
// 0xB0 as the capital Θ).
#define NAD_SHEET_ALPHA "α"

// An int that is always 1 (elements that are never disabled: the fold buttons) and one
// that is always 0 (elements that are never editable).
int* NAD_Sheet_Always_Active();
int* NAD_Sheet_Never_Active();

// The colour nearest to one of the RGB triples above.
int NAD_Sheet_Colour(const int (&rgb)[3]);

// The two cells of a table row, from top to bottom, in the colour.
void NAD_Sheet_Cells(int area, int top, int bottom, int colour);
// The three texts of a row at y, each only when not empty, in the font and black.
void NAD_Sheet_Texts(int area, int y, const char* chapter, const char* parameter, const char* explanation,
                     int font);
// A symbol: its letter at (x, y) in the sheet font and the subscript (led by blanks
// so that it starts after the letter) in the small font two pixels lower.
void NAD_Sheet_Symbol(int area, int x, int y, const char* letter, const char* subscript);
// The head of a clause table at y: "Kapitel", "Parameter", "Erläuterung" in the title
// font.
void NAD_Sheet_Column_Heads(int area, int y);
// The head of a clause table that opens a folded group: the column heads at y in the
// font and a black rule 6 below them across the table. Returns the rule's y.
int NAD_Sheet_Table_Head(int area, int y, int font);
// A folding group title: a band from the table's left to its right edge around the
// title line at y and the title as a button whose state is the fold flag.
void NAD_Sheet_Group_Title(int area, int band_top, int band_bottom, int y, const char* title, int* expanded,
                           int colour);

// One folding group whose title line is y: its title (band 13 above to 6 below the line)
// and, while the group is open, its content, drawn by content from the top y + 12 and
// returning its lowest y. Returns the title line of the next group: 24 below an open
// group's content, 25 below a folded group's title.
int NAD_Sheet_Group(int area, int y, const char* title, int* expanded, int colour,
                    const std::function<int(int top)>& content);

// A real field (format as "%5.2f") whose value must lie in `range`: an entry outside it
// is not taken, the field returns to the value it showed before, and a message names the
// field, the entry and the range. Without a range the field takes any entry.
void NAD_Sheet_Checked_Field(int area, int x, int y, double* value, const char* format, int font, int* active,
                             const NAD_RANGE* range);
