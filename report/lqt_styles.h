#pragma once
// Style codes inside a report text: which inline style is still open at a place, and
// replacing a symbol by a code sequence so that the styles open around it continue
// after it.
#include <string>

// True when, in text before position, the code occurs and no regular code ("╬r")
// follows its last occurrence: the style is still open there. A null position means
// the end of the text; a position outside the text counts as its end.
bool Lqt_Code_Open_At(const char* text, const char* code, const char* position);
bool Lqt_Subscript_Open_At(const char* text, const char* position);    // "╬\"
bool Lqt_Superscript_Open_At(const char* text, const char* position);  // "╬/"
bool Lqt_Underscore_Open_At(const char* text, const char* position);   // "╬_"
bool Lqt_Bold_Open_At(const char* text, const char* position);         // "╬b"
bool Lqt_S_Open_At(const char* text, const char* position);            // "╬s"

// The text with every occurrence of pattern replaced by replacement; after each
// replacement the styles subscript, superscript, "_", underline, bold and "s" (in this
// order) that were open at that place are opened again, so that the text after a
// replaced symbol keeps its look ("╬b a" + square + " b" gives "╬b a╬/2╬r╬b b").
std::string Lqt_Replace_Keep_Styles(const std::string& text, const char* pattern, const char* replacement);

// The same in place in a buffer of size bytes. Returns the length of the whole result;
// when that is more than size - 2 the buffer holds only its first size - 2 characters,
// so a caller sees every cut.
int Lqt_Replace_Keep_Styles(char* text, const char* pattern, const char* replacement, int size);
