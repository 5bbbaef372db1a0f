#pragma once
// The key list: abbreviations or symbols with their explanations, collected while a
// drawing or chapter is written and printed below it as a legend, either in runs
// (entries side by side, as many as fit on a line) or in two columns.
//
// The list holds 75 entries; a key is cut at 25 characters, its explanation at 200
// and the printed line ("key╬r - explanation╬r", formatted with the caller's
// arguments) at 235 bytes. A 76th key is refused. One list per process.
#include <cstdio>

inline constexpr int LQT_KEY_ENTRIES = 75;
inline constexpr int LQT_KEY_SIZE = 26;         // bytes of a key (25 characters)
inline constexpr int LQT_KEY_TEXT_SIZE = 201;   // bytes of an explanation
inline constexpr int LQT_KEY_LINE_SIZE = 236;   // bytes of a printed line

void Lqt_Key_Clear();
// Adds a key: 0 when the key is in the list already (the first explanation stays) or
// the list is full. Otherwise the line "key╬r - text╬r" is composed and then formatted
// with the remaining arguments, so key and text may carry conversions, one argument
// for each; returns the line's length in bytes.
int Lqt_Key_Add(const char* key, const char* text, ...);
// The key is key_format formatted with value; then Lqt_Key_Add(key, text, value).
int Lqt_Key_Add_Formatted_Key(const char* key_format, const char* text, int value);
// A key that cites a title of the literature list: the title's number (the title is
// added when missing) goes into text_format; key_format is taken as it is, or in the
// value form formatted with value. The line is then handed on as text ("%%" gives "%").
int Lqt_Key_Add_Citation(const char* key_format, const char* text_format, const char* title);
int Lqt_Key_Add_Citation_Value(const char* key_format, const char* text_format, int value, const char* title);

int Lqt_Key_Count();
// Remembers the count and returns it.
int Lqt_Key_Save_Count();
// The count becomes the remembered one.
void Lqt_Key_Restore_Count();
// The count less n, at least 0.
void Lqt_Key_Drop(int n);

// Runs: the lines one after the other, five blanks apart, broken where a line of the
// left margin's width (160 characters on the whole text width, in proportion) is full;
// each output line loses its last three characters and is written as a note, then the
// writing position moves 0.4 cm down. At most 50 output lines; entries that do not
// fit are left out.
void Lqt_Key_Print_Runs(FILE* file);
// Columns: the keys and explanations as the two cells of an aligned list in style 3,
// the second column one character right of the widest key.
void Lqt_Key_Print_Columns(FILE* file);
