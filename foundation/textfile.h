#pragma once
// Routines for the environment's text data files: sections found by their keyword
// line, line readers, quoted strings (between the bytes 0xAE and 0xAF, shown as « and
// » in code page 850), delimited strings and number readers.
//
// Readers report a missing opening byte or the end of the file by their result and
// never by a message; writers return 1 for a null file or a failed write and 0 when
// done. Readers skip tabs, line ends and blanks before a quoted or delimited string: a
// carriage return is skipped where it ends a line (CR LF), never alone.
#include <cstdio>
#include <string>

#include "core_charset.h"

inline constexpr int QUOTED_TOKEN_MAX = 255; // characters of Read_Quoted_Token (buffer 256)
inline constexpr int QUOTED_NAME_MAX = 99;   // characters of Read_Quoted_Name (buffer 100)

// ---- sections and lines ----
// Rewinds f and reads its lines until one begins with keyword; returns 1 with the
// file positioned after that line, 0 when there is none. When value is given and an
// integer ("%d") follows the keyword on that line, it is stored there.
int Find_Keyword_Line(const char* keyword, FILE* f, int* value);
// From the start (from_start non-zero: rewind first) or the current position, looks
// for a line that begins with the first min(length, 100) characters of text; returns
// 1 with the file after that line, 0 at the end of the file, for a null file or text,
// or an empty text.
int Find_Line_Beginning(FILE* f, const char* text, int from_start);
// The name the report's readers use for the same search.
inline int Find_Line_Exact(FILE* f, const char* text, int from_start) { return Find_Line_Beginning(f, text, from_start); }
// Skips to the end of the current line and consumes the line feed.
void Skip_Line(FILE* f);
// Reads one line (at most size - 1 bytes, as fgets) and cuts one trailing line feed
// (and a carriage return before it); null at the end of the file or for bad arguments.
char* Read_Line_No_Newline(char* buf, int size, FILE* f);
// Reads up to the line feed or the end of the file (neither stored; a carriage
// return before the line feed is not stored either), at most size - 1 characters;
// the rest of an overlong line is skipped. Returns the number of characters + 1
// (1 for an empty line and at the end of the file); -1 for a null buffer or size < 1;
// a null file gives an empty buffer and 1.
int Read_Line_Bounded(FILE* f, char* buf, int size);
// Whether c, just read, is the carriage return of a CR LF line end (the line feed stays
// unread).
bool At_Cr_Lf(FILE* f, int c);
// Reads past tabs, line ends (LF or CR LF) and blanks and returns the next character
// (consumed), EOF at the end of the file or for a null file.
int Skip_White(FILE* f);
int Skip_White_Chars(FILE* f);

// ---- quoted and delimited strings ----
// Skips white space; when the next byte is 0xAE, reads up to the closing 0xAF or the
// end of the file into buf (at most 255 characters; buf holds 256 bytes, always
// terminated) and returns the length; the rest of a longer string stays unread. Any
// other byte is consumed and gives -1.
int Read_Quoted_Token(FILE* f, char* buf);
// The same into a 100-byte buffer: at most 99 characters. After 100 bytes without
// 0xAF the name is cut to 99 and the reading stops there (the next read continues at
// character 101). No opening 0xAE (consumed): empty buf and 0.
int Read_Quoted_Name(FILE* f, char* buf);
// Writes "«%s»" (a null text as the empty string); a quote byte inside the text is
// written as the double quote (Quoted_Text_Byte), so that the text ends where it ends.
int Write_Quoted_String(FILE* f, const char* text);
// The text as a quoted text holds it: every byte through Quoted_Text_Byte (null: ""),
// for writers that format the quote bytes themselves.
std::string Quotable_Text(const char* text);
// Skips white space and reads one character; when it is open, reads up to close or
// the end of the file, at most size - 1 characters, and skips the rest up to close.
// buf is always terminated. Returns the number of characters (0 without the opening
// character); -1 for a null file or buffer or size < 1.
int Read_Delimited_String(FILE* f, char* buf, int size, char open, char close);
// Writes "%c%s%c" (a null text as the empty string); between the quote bytes as
// Write_Quoted_String.
int Write_Delimited_String(FILE* f, const char* text, char open, char close);

// ---- numbers ----
// Reads one line (up to 199 characters; the rest of a longer line is skipped) and
// parses up to n white-space separated doubles ("%lf"); missing values become 0.
// 1 when a line was read, 0 at the end of the file (all n values 0).
int Read_Double_Line(FILE* f, double* v, int n);
// The same with integers read as "%i" (0x1F and 017 are hexadecimal and octal).
int Read_Int_Line(FILE* f, int* v, int n);
// Reads up to n values with " %lf" from the stream (across lines); the values not
// read become 0. Returns the count read; 0 for bad arguments.
int Read_Doubles(FILE* f, double* v, int n);
// The same with " %i".
int Read_Ints(FILE* f, int* v, int n);
