#pragma once
// Inline text codes of the list output (LQT_INLINE_CODE).
//
// Inside any text of a paragraph, table cell, table title or list entry the byte 0xCE
// followed by one character switches the style of what follows; 0xCE followed by "{"
// holds a brace code up to the next "}" (colours, frame lines, shaded areas). A style
// opened by a subscript, superscript, "_", underline, bold or "s" code stays open
// until the next regular code. The codes take no room on the page.
//
// The LQT_IC_* macros splice a code into a core literal:
//     LQT_IC_EMPHASIS "%s" LQT_IC_REGULAR ""_ct
#include "core_charset.h"

#define LQT_IC_REGULAR CT_BYTE_INLINE_CODE "r"     // ends every style opened before it
#define LQT_IC_BOLD CT_BYTE_INLINE_CODE "b"
#define LQT_IC_UNDERLINE CT_BYTE_INLINE_CODE "u"
#define LQT_IC_SUBSCRIPT CT_BYTE_INLINE_CODE "\\"
#define LQT_IC_SUPERSCRIPT CT_BYTE_INLINE_CODE "/"
#define LQT_IC_UNDERSCORE CT_BYTE_INLINE_CODE "_"  // opened before sub-titles and single words
#define LQT_IC_EMPHASIS CT_BYTE_INLINE_CODE "H"
#define LQT_IC_T CT_BYTE_INLINE_CODE "T"           // after an emphasis, before an index
#define LQT_IC_S CT_BYTE_INLINE_CODE "s"           // re-opened like bold after a replaced symbol
#define LQT_IC_TAB CT_BYTE_INLINE_CODE "t"         // to the next tab stop of the paragraph
#define LQT_IC_HEADING_MARKER CT_BYTE_INLINE_CODE "@"  // starts a numbered heading and its bookmark
#define LQT_IC_BRACE_OPEN CT_BYTE_INLINE_CODE "{"  // a brace code, up to the next "}"

// The character after 0xCE of each code.
inline constexpr char LQT_CODE_REGULAR = 'r';
inline constexpr char LQT_CODE_BOLD = 'b';
inline constexpr char LQT_CODE_UNDERLINE = 'u';
inline constexpr char LQT_CODE_SUBSCRIPT = '\\';
inline constexpr char LQT_CODE_SUPERSCRIPT = '/';
inline constexpr char LQT_CODE_UNDERSCORE = '_';
inline constexpr char LQT_CODE_EMPHASIS = 'H';
inline constexpr char LQT_CODE_T = 'T';
inline constexpr char LQT_CODE_S = 's';
inline constexpr char LQT_CODE_TAB = 't';
inline constexpr char LQT_CODE_HEADING_MARKER = '\x40';
inline constexpr char LQT_CODE_BRACE_OPEN = '{';
inline constexpr char LQT_CODE_BRACE_CLOSE = '}';

// Number of bytes of the inline code that starts at text (0 when none starts there):
// 2 for 0xCE and its character, a brace code up to and including its "}" (or up to a
// line feed or the end of the text, neither of which it takes), 1 for a lone 0xCE at
// the end of the text.
int Lqt_Inline_Code_Length(const char* text);

// Display width of a text: its bytes, with every inline code counting nothing.
// 0 for a null text.
int MT_String_Length(const char* text);

// In place: with strip, every inline code is removed (a line feed that ends a brace
// code early stays); with to_ansi, every byte is then mapped from code page 850 to
// Windows-1252 (vertical box lines become the broken bar, horizontal ones "-", the
// other box pieces "+", shades and blocks "_"). Nothing for a null text.
void Lqt_Strip_Codes(char* text, bool strip, bool to_ansi);
