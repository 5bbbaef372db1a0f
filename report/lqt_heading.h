#pragma once
// Numbered headings of the report and the bookmark levels of the preview's table of
// contents.
//
// The writer counts six heading levels. A heading of level L raises the counter of L
// and sets the deeper ones to 0; its number is "%d." for each counter from 1 to L
// ("1.2."). The heading text starts with the heading marker (0xCE 0x40), then the
// number, then a tab code (hanging indent) or a blank, then the title; its bookmark
// name is the marker, the number, a blank and the title.
//
// Bookmarks: headings down to the bookmark depth (2) get a bookmark before their
// paragraph. Headings down to min(group depth, bookmark depth - 1) (level 1 with the
// initial values) open a bookmark level (code 16) after closing the levels at and
// below them (code 17); the others get code 0. Lqt_Close_Bookmarks closes all open
// levels at the end of a report.
//
// Level 1 is written in paragraph style 5, deeper levels in style 4 as "╬H...╬r".
// At writer levels of 334 and below (lqt_grafic.h) a heading is a small graphic block
// instead. One state per process; the report resets it once per report with
// Lqt_Reset_Headings(3, 2, 1).
#include <cstdio>

inline constexpr int LQT_HEADING_LEVELS = 6;
inline constexpr int LQT_HEADING_TITLE_MAX = 255;   // characters of a formatted title

// Flag bits of Lqt_Reset_Headings.
inline constexpr unsigned LQT_HEADINGS_NO_HANGING_INDENT = 0x1;  // number and title separated by a blank
inline constexpr unsigned LQT_HEADINGS_NO_NUMBERS = 0x2;         // titles only

// Bookmark codes of the headings.
inline constexpr int LQT_BOOKMARK_ENTRY = 0;
inline constexpr int LQT_BOOKMARK_CHAPTER = 1;
inline constexpr int LQT_BOOKMARK_END = 15;
inline constexpr int LQT_BOOKMARK_OPEN_LEVEL = 16;
inline constexpr int LQT_BOOKMARK_CLOSE_LEVEL = 17;

// All counters 0, numbered depth = min(depth, 6), every level's indent mode :=
// indent_mode (1 gives indents of 0.28 cm, any other value 0.48 cm), the flags above,
// no open bookmark level.
void Lqt_Reset_Headings(int depth, int indent_mode, unsigned flags);
// Copies as many modes as the numbered depth and recomputes their indents.
void Lqt_Set_Level_Indent_Modes(const int* modes);

// A numbered heading (title formatted into 255 characters) with its bookmark; level 0
// writes an unnumbered heading line without bookmark. Nothing for a null file or a
// negative level; levels above 6 count as 6.
void Lqt_Heading(FILE* f, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The same without any bookmark record, leaving the bookmark levels alone.
void Lqt_Heading_No_Bookmark(FILE* f, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
// A numbered heading whose bookmark carries the given code.
void Lqt_Heading_With_Code(FILE* f, int level, int code, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Numbering, bookmark levels and bookmark as Lqt_Heading, without printing the heading
// line (a level-0 line and the move after a level-1 heading still happen).
void Lqt_Heading_Count_Only(FILE* f, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));

// One LQT_setBookmark 17 per open bookmark level; afterwards none is open. Nothing for
// a null file.
void Lqt_Close_Bookmarks(FILE* f);

void Lqt_Set_Bookmark_Depth(int depth);
void Lqt_Set_Group_Depth(int depth);
void Lqt_Numbers_Off();
void Lqt_Numbers_On();
// The number of the last heading ("1.2."; "???" before the first); null while numbers
// are off.
const char* Lqt_Last_Number();
// Level of the last heading that opened a bookmark level (-1: none open).
int Lqt_Last_Bookmark_Level();

// Counters of the levels 1..6 (a level outside is clamped into 1..6).
int Lqt_Get_Level_Counter(int level);
void Lqt_Set_Level_Counter(int level, int value);
void Lqt_Increment_Level_Counter(int level);
