#pragma once
// Line ends of text data files. A file written on Windows ends its lines with a carriage
// return and a line feed (CR LF), one written here with the line feed alone (LF). The
// readers take either kind alike; a program writes its lines with the line end the
// file has (the one the first line ends with).
#include <string>
#include <string_view>

enum class LINE_END { lf, crlf };

// The line end of the text's first line; without_any for a text without a line feed.
LINE_END Line_End_Of(std::string_view bytes, LINE_END without_any = LINE_END::lf);

// The text with every CR LF taken as LF (a carriage return not followed by a line feed
// stays: it ends no line).
std::string Lf_Lines(std::string_view bytes);

// The offset in bytes of the place at lf_offset in Lf_Lines(bytes) (offsets past its end
// go to the end of bytes). The line feed of a CR LF stands for both: its place is the
// carriage return's, so that a line and the lines after it begin and end where they do
// in Lf_Lines.
size_t Offset_In_Bytes(std::string_view bytes, size_t lf_offset);

// The text, whose lines end with LF, with every line feed written as the given line end.
std::string With_Line_End(std::string_view text, LINE_END end);
