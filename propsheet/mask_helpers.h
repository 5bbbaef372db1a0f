#pragma once
// Mask helpers: a thin layer that fills the current scrollable view area with the
// texts, labels, value pairs, fields and toggles of an input mask, in one current
// font and text colour. Every adder places one element at a content position of the
// area (y the text baseline) and returns the pixel width it took, so that the caller
// can lay out the next item.
//
// Activity is passed as a pointer to an int; an item whose int is 0 is drawn grey.
// The checked adders return 0 and add nothing while no area is current; the
// unchecked ones (used by sheets that always have an area) skip that test.
//
// Widths: the text is measured with Coded_Text_Width in the mask font without its
// style bits (0x70000); with W that width and s = 2 for a styled font (else 0), the
// standard width of a text is W + s + 3 when W > 0, else s.
#include "mask_tables.h"

inline constexpr int MASK_FONT_NORMAL = 4096;
inline constexpr int MASK_FONT_SMALL = 4098;
inline constexpr int MASK_FONT_BOLD_BIT = 0x10000;
inline constexpr int MASK_FONT_STYLE2_BIT = 0x20000;
inline constexpr int MASK_FONT_STYLE3_BIT = 0x40000;
inline constexpr int MASK_FONT_STYLE_BITS = 0x70000;
// The mouse cursor of everything a click acts on.
inline constexpr int MASK_CLICK_CURSOR = 18;

// ---- state ----

// Makes the area current: empties the hint and rollover tables, font 4096, text
// colour black, background white; escape area, screen position and the sheet's
// displacement come from the last hover registration of the area (without one the
// position is -1000, -1000 and the others keep their values).
void Begin_Mask_Area(int key);
int Get_Mask_Area();
void Set_Mask_Font(int font);
int Get_Mask_Font();
void Set_Mask_Text_Color(int colour);
int Get_Mask_Text_Color();
void Set_Mask_Bg_Color(int colour);
int Get_Mask_Bg_Color();

// ---- widths ----

// Pixel width of a text with inline codes in the current font: plain text counts,
// a colour run (0xCE C, palette index, blank, text) counts its text, a bold run (0xCE
// B) its text; other runs count nothing.
int Coded_Text_Width(const char* text);
// The standard width of the text in the font.
int Mask_Text_Width(const char* text, int font);
// The width of a column of count texts stride bytes apart: multiple of 8 plus 33.
int Mask_Column_Width(const char* first, int stride, int count, int font);

// ---- adders ----

int Add_Text_to_Mask(int x, int y, const char* text, const int* active);
int Add_Label_to_Mask(int x, int y, const char* text, const int* active);
int Add_Formatted_Text_to_Mask(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Add_Bold_Text_to_Mask(int x, int y, const char* text, const int* active);
int Add_Formatted_Bold_Text_to_Mask(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Add_Small_Text_to_Mask(int x, int y, const char* text, const int* active);
int Add_Small_Bold_Text_to_Mask(int x, int y, const char* text, const int* active);
// Horizontal kind 1 ends the text at x, 4 centres it on x; vertical kind 0 puts the
// baseline 9 pixels lower, 4 five pixels lower, others at y.
int Add_Aligned_Text_to_Mask(int x, int y, const char* text, int vertical, int horizontal, const int* active);
// Centred on the middle of the current area.
int Add_Text_Centred_in_Mask(int y, const char* text, const int* active);
int Add_Label_Centred_in_Mask(int y, const char* text, const int* active);
int Add_Label_Centred_on_X_to_Mask(int x, int y, const char* text, const int* active);
// The text and, while active, a click area over it that stores value into *target.
int Add_Clickable_Text_to_Mask(int x, int y, const char* text, int value, int* target, const int* active);
int Add_Clickable_Label_to_Mask(int x, int y, const char* text, int value, int* target, const int* active);
// A label and a value in the small font beside it (symbols with an index).
int Add_Value_Pair_to_Mask(int x, int y, const char* label, const char* value, const int* active);
int Add_Label_Value_Pair_to_Mask(int x, int y, const char* label, const char* value, const int* active);
int Add_Bold_Value_Pair_to_Mask(int x, int y, const char* label, const char* value, const int* active);
// The pair and a unit raised by 5 pixels.
int Add_Label_Value_Unit_to_Mask(int x, int y, const char* label, const char* value, const char* unit,
                                 const int* active);
// The pair aligned as one unit by the kinds of Add_Aligned_Text_to_Mask.
int Add_Aligned_Value_Pair_to_Mask(int x, int y, const char* label, const char* value, int vertical,
                                   int horizontal, const int* active);
int Add_Aligned_Label_Value_to_Mask(int x, int y, const char* label, const char* value, int vertical,
                                    int horizontal, const int* active);
// Text fields over the caller's buffer. state 1 editable, -1 shown in the text colour
// but not editable, others grey and not editable.
int Add_Text_Field_to_Mask(int x, int y, char* buffer, int ignored, const int* state);
// The buffer is first rewritten as exactly n characters (blank-padded or cut).
int Add_Padded_Text_Field_to_Mask(int x, int y, char* buffer, int n, const int* state);
// A padded field of max(length, n) characters that shows n of them.
int Add_Text_Field_of_Width_to_Mask(int x, int y, char* buffer, int length, int n, const int* state);
// A toggle that stores value into *variable; its text is bold while chosen.
int Add_Toggle_to_Mask(int x, int y, const char* text, int value, int* variable, const int* active);
// A number field "%8.1f" whose value is kept within 500 .. 2200.
int Add_Clamped_Float_Field_to_Mask(int x, int y, double* value, const int* active);

// The change callback of clamped fields: the value limited to its registered range.
void Clamp_Mask_Float_Value(double* value);

// ---- filled polygon of the sketches ----

// Paints the stored polygon shifted by (x1, y1) in the mask background colour and the
// line (x1, y1)-(x2, y2); each paint shifts a copy, the stored points stay.
void Paint_Mask_Polygon(int x1, int y1, int x2, int y2);
// Stores the polygon the next paint draws (the points in content pixels).
void Set_Mask_Polygon(int n, const int* xs, const int* ys);

// ---- level colours ----

void Reset_Level_Scale();
void Set_Level_Scale_Offset(double offset);
void Set_Level_Scale_Step(double step);
// truncate(i x step + offset)
int Level_Scale_Value(int i);
void Init_Level_Colours();
// Entry index of a set (above 2: entry 2; negative: nothing stored).
void Set_Level_Colour_A(int index, int colour);
void Set_Level_Colour_B(int index, int colour);
// Entry 2 from offset + 2 step on, entry 1 from offset + step on, else entry 0.
int Level_Colour_A(int v);
int Level_Colour_B(int v);

// Rounds half away from zero (2.5 -> 3, -2.5 -> -3).
inline int Round_Half_Away(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }
