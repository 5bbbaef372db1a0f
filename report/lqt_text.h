#pragma once
// Running text of the report chapters: plain paragraphs, paragraphs kept with their
// neighbour and flagged in the right margin, notes, titles, paragraphs with one tab
// stop and the version line.
//
// Each writer formats its text (printf-style, at most 255 characters; a longer text is
// cut there), chooses a paragraph style and writes one paragraph through the paragraph
// writer (lqt_paragraph.h). The formatted text is handed on as text: each "%%" in it
// becomes one "%" and nothing else changes, so a "%" that came from data is printed as
// it is. At writer levels of 334 and below (lqt_grafic.h) paragraphs, notes and titles
// are written as the older "#SHOWTABLE" text blocks. A null file writes nothing.
#include <cstdio>

inline constexpr int LQT_TEXT_MAX = 255;  // characters of one formatted text

// Style of Lqt_Paragraph and of the tab paragraphs (7 at start).
void Lqt_Set_Paragraph_Style(int style);
int Lqt_Get_Paragraph_Style();
// Characters per line of the paragraph style (Lqt_Chars_Per_Line, lqt_layout.h).
int Lqt_Chars_Per_Line_Paragraph();
// When on, Lqt_Paragraph drops the trailing zeros of decimal numbers ("12.500" gives
// "12.5", "3.000" gives "3"). Off at start.
void Lqt_Set_Trim_Decimals(int on);
int Lqt_Get_Trim_Decimals();

// A paragraph in the paragraph style. The square byte 0xFD becomes "╬/2╬r" and the cube
// byte 0xFA "╬/3╬r", with the styles open there opened again after them. The whole
// replaced text is written, however many symbols it holds. Without a file only the
// paragraph text (Lqt_Last_Paragraph) is made.
void Lqt_Paragraph(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The last text made by Lqt_Paragraph, after trimming and replacements.
const char* Lqt_Last_Paragraph();

// A paragraph kept on one page with the next 0.76 cm; unless no_mark, a bold "!!" is
// set in the right margin of its first line (at the text width). The text is written
// as it is (as with "%s").
void Lqt_Paragraph_Reserved(FILE* f, const char* text, int no_mark);

// A note in style 3. Returns the result of Lqt_Para_End, or without a file the length
// of the formatted text.
int Lqt_Note(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Lqt_Note_Forced(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A title in style 5.
void Lqt_Title(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A paragraph in the paragraph style with one tab stop at tab_cm.
void Lqt_Paragraph_Tab(FILE* f, double tab_cm, const char* text);
void Lqt_Paragraph_Tab_Printf(FILE* f, double tab_cm, const char* format, ...) __attribute__((format(printf, 3, 4)));

// The version text of the program folder's VERSION file as a note at the right edge of
// the text column; "<PROGRAM> Version: ???" when there is none. Nothing for an empty
// version text.
void Lqt_Version_Line(FILE* f, const char* program);
