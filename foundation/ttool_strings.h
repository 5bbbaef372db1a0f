#pragma once
// String tools of the engineering core: blank escaping for the numeric data files,
// bounded copies, trimming, white-space collapsing, searching and word splitting.
// All texts are 8-bit core text; "white space" is what the C library's isspace
// accepts in the C locale.

// The bytes that stand for a blank, a line feed and a carriage return inside a
// text that was made one blank-free token for the numeric data files.
inline constexpr char BYTE_PROTECTED_BLANK = '\xFE';
inline constexpr char BYTE_PROTECTED_LF = '\xFD';
inline constexpr char BYTE_PROTECTED_CR = '\xFC';

// In place: blank -> 0xFE, line feed -> 0xFD, carriage return -> 0xFC, so that the
// text can be written with " %s" and read back with " %s". Returns the length
// (0 for a null text).
int Protect_Blanks(char* text);
// Undoes Protect_Blanks in place; returns the length (0 for a null text).
int Unprotect_Blanks(char* text);
// The byte that stands in such a token for b: 2, 3 and _ for the bytes that stand for a
// line feed (², 0xFD), a carriage return (³ of code page 850, 0xFC) and a blank (0xFE,
// shown as _), else b: a text that held them would read back with line breaks and blanks
// in their places; '?' for a control byte other than a line end (a tab would end the
// token). Writers of tokens put the text through it before Protect_Blanks.
char Token_Text_Byte(char b);

// Copies at most n - 1 characters and fills the rest of the n bytes with zeros, so
// exactly n bytes are written and dst is always terminated. A null dst or src, or
// n = 0, leaves dst untouched. Returns dst.
char* Copy_String_Bounded(char* dst, const char* src, unsigned n);

// Replaces the trailing blanks by NULs; returns how many there were.
int Strip_Trailing_Blanks(char* text);
// Walks back from the last character: a blank becomes NUL, a NUL or a line feed is
// stepped over and left in place, any other character stops the walk. Returns that
// character's index, -1 when there is none; 0 for a null text.
int Strip_Trailing_White(char* text);

// Heap copy (C library allocation, the caller frees) in which every run of white
// space is one blank; null for a null text or when memory is short.
char* Collapse_White_Space(const char* text);
// The same in place; returns a pointer to the new terminating NUL (null for null).
char* Collapse_White_Space_In_Place(char* text);

// Pads the text with blanks to n characters and terminates it at n (a longer text is
// cut). The buffer must hold n + 1 bytes. A negative n does nothing.
void Pad_To_Length(char* text, int n);

// *count = number of occurrences of the character *ch in text. None: returns text
// itself; else a heap copy (C library allocation, the caller frees) with every
// occurrence replaced by with. Null text: null (and *count 0).
const char* Replace_Char_By_Text(const char* text, const char* ch, const char* with, int* count);

// Position (from the start of text) of the first occurrence of pattern at or after
// offset, -1 when there is none; 0 when offset lies beyond the end of the text.
int Find_Text_From(unsigned offset, const char* text, const char* pattern);

// Number of maximal runs of non-white-space characters.
int Count_Words(const char* text);
// Splits text into its words (maximal runs of non-white-space characters). Returns 1
// with *count and *words set to an array of *count heap strings (C library
// allocation; the caller frees each and the array); 0 when the text has no word or
// memory is short (the outputs are then left untouched).
int Split_Words(char* text, int* count, char*** words);
