#pragma once
// A text wrapped into lines of a scrollable view area.

// Cuts the text into lines no wider than width pixels in the font (a line ends at a
// line feed, after the last blank that still fits, or before the first character that
// does not fit when there is no blank) and adds each non-empty line as a text element
// at (x, *y) in the font and colour; *y grows by line_step for every line, empty ones
// included. A line holds at most 299 characters.
void Add_Wrapped_Text_to_Area(int area, int x, int width, int* y, const char* text, int font, int colour,
                              int line_step);
