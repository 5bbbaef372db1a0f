#pragma once
// Free text typed by a user (the remarks of a report, a comment on a verification) as
// paragraph lines of the list output.
//
// The text is one 8-bit core string with a line feed where the user pressed Enter. It
// is broken into lines no wider than Lqt_Wrap_Width pixels, measured with the
// environment's text metrics in the current font (pxQTxX); a blank is the only break
// opportunity and stays at the end of its line, a word wider than the width is cut
// where it overflows. Every user line feed ends a line, an empty user line stays an
// empty report line (" \n"), and a line feed at the very end adds nothing.
#include <cstdio>

// Width of a wrapped line in pixels: 600 at start; Print_User_Comment sets 600 and
// Print_User_Text 675 before they wrap.
extern int Lqt_Wrap_Width;

// Bytes of one output line: the line, its line feed and the terminator. A run of text
// that measures narrower than the width over more characters is cut at this capacity.
inline constexpr int LQT_WRAP_LINE_SIZE = 312;

// Writes the wrapped lines into the paragraph that is open (or opens one); nothing for
// an empty or null text or a null file.
void Print_Wrapped_Text(FILE* f, const char* text);

// The text as a paragraph of its own, indented beside the user-comment logo. Nothing
// for a null or empty text, or a text that is one blank or one line feed.
void Print_User_Comment(FILE* f, const char* text);
// The same without logo and margins, at the wider width.
void Print_User_Text(FILE* f, const char* text);
