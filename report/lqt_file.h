#pragma once
// The list-output file: the printed report as a text file of 8-bit core text.
//
// Every list writer appends blocks to one open FILE*; none seeks, the caller opens
// and closes the file, and a null FILE* makes every writer a no-op. Lines end with a
// single line feed. A block starts with a keyword line in column 0; paragraph and
// table blocks end with "#END_OF_TEXT", graphic blocks with a line " -1". Between the
// blocks stand the layout records of platform/lqt_records.h.
//
// Numbers are decimal text separated by single blanks: ints "%d", flag words "0x%x",
// paragraph lengths "%.6g", table tab positions and frame fractions "%f", graphic
// coordinates "%lf". Texts of graphic records and picture names stand between the
// bytes 0xAE and 0xAF; paragraph, table and list texts are written bare, one per
// line, after one leading blank (so a text line never starts a block).
//
// Order of a report: LQT_setFlags 640, LQT_setLayout 4113, "#CONTENTS", the chapters,
// LQT_setBookmark 15, one LQT_setBookmark 17 per open level. No end-of-file record.
#include <cstddef>
#include <cstdio>

// The inline text codes, MT_String_Length and Lqt_Strip_Codes.
#include "lqt_codes.h"

// The open list file as the writers take it.
typedef FILE LQT_LIST_FILE;

// Block keywords (LQT_BLOCK_KEYWORD).
inline constexpr const char* LQT_KEY_CONTENTS = "#CONTENTS";
inline constexpr const char* LQT_KEY_SHOWPARA = "#SHOWPARA";
inline constexpr const char* LQT_KEY_SHOWTABLE = "#SHOWTABLE";
inline constexpr const char* LQT_KEY_SHOWGRAFIC = "#SHOWGRAFIC";
inline constexpr const char* LQT_KEY_END_OF_TEXT = "#END_OF_TEXT";

// The writer level: above LQT_LEVEL_OLDER_FORMS headings, paragraphs, notes and
// titles are "#SHOWPARA" paragraphs; at or below it they take the older block forms.
inline constexpr int LQT_LEVEL_DEFAULT = 338;
inline constexpr int LQT_LEVEL_OLDER_FORMS = 334;

// Bytes that the report writers translate: the square and the cube become the
// superscripts 2 and 3.
inline constexpr char LQT_BYTE_SQUARE = '\xFD';
inline constexpr char LQT_BYTE_CUBE = '\xFA';

// The "%%" rule of the printf-style list writers, as an explicit replacement: a
// formatted text is handed on as text, each "%%" in it becomes one "%" and nothing
// else changes (a single "%" from data stays as it is). Writes the result into out
// (size bytes, always terminated when size > 0) and returns its length, or -1 when
// text or out is null or the result does not fit.
int Lqt_Collapse_Percent(char* out, size_t size, const char* text);
