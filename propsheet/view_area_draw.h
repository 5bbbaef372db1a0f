#pragma once
// Drawing pieces that the painter, the event handler and the pop-ups of the
// scrollable view areas share (not for callers).
#include <string>

#include "view_area.h"

namespace propsheet {

// Colours looked up once: grey of inactive elements, black, white.
int Grey();
int Black();
int White();

// The monochrome masks, 13 by 13 pixels (the radio marks 12 by 12).
extern const unsigned short kTickBoxOn[13];
extern const unsigned short kTickBoxOff[13];
extern const unsigned short kRadioOn[12];
extern const unsigned short kRadioOff[12];
extern const unsigned short kDropDownArrow[13];
extern const unsigned short kArrowUp[13];
extern const unsigned short kArrowDown[13];

// Draws a mask into the box in the pen colour.
void Draw_Mask(int x1, int y1, int x2, int y2, const unsigned short* bits);
// A dotted frame of four lines at x = left, right and y = top, bottom.
void Dotted_Frame(int left, int top, int right, int bottom, int colour);

// True while an element's active pointer is missing or points to a non-zero value.
bool Is_Active(const SVA_ELEMENT* e);
// The text a number or text field shows (cut as the painter cuts it), at most 511
// bytes.
std::string Field_Text(const SVA_ELEMENT* e);
// A pixel width rounded up to an even number.
inline int Even(int w) { return w + (w & 1); }
// The box height of a bitmap choice of frame height h.
inline int Bitmap_Choice_Height(int h) { return (h & 1) ? h + 5 : h + 6; }
// Draws column c of a bitmap button's strip at the screen place.
void Draw_Bitmap_Button(const SVA_ELEMENT* e, int sx1, int sy1, int column);
// Draws a text at (x, y) in the current font and pen colour, and again one pixel
// to the right when bold.
void Draw_Text(int x, int y, const char* text, bool bold);

} // namespace propsheet
