#pragma once
// Property-sheet string lists and the colour indices of the environment's palette.
//
// A property-sheet string list is a choice element of a sheet; its entries are
// appended one by one with a text and a colour index. The sheets themselves are drawn
// by the property-sheet layer; this module keeps the entries of every list by the
// list's number so that the layer (and a test) can read them back, and records every
// call in the recording test mode.
//
// Colour indices: the palette index of a colour is here its packed value 0xRRGGBB (as
// Nearest_RGB_Color of screen_text.h gives it), so black is 0.
#include <string>
#include <vector>

// One entry of a property-sheet string list: colour index and 8-bit core text.
struct PS_LIST_ITEM {
    int colour;
    const char* text;
};

// Appends text (copied) in the colour to the string list numbered list. Returns the
// number of entries the list holds afterwards; a null text appends an empty entry.
int Fill_Stringlist_of_PS(int list, const char* text, int colour);

// Removes every entry of the string list numbered list.
void Truncate_Stringlist_of_PS(int list);

// Makes room for n entries in the string list numbered list; its entries stay.
void Resize_Stringlist_of_PS(int list, int n);

// Sets the activity of the sheet element numbered element: 1 active, -1 greyed,
// 0 hidden.
void Change_Activity_PS(int element, int activity);

// The palette index nearest to the colour (red, green, blue 0..255).
int Nearest_Color_Index(int red, int green, int blue);

// A colour of the environment's own palette by its code (-1 the sheet background,
// -5 the button face, -7 the button text, ...). Unknown codes give the background.
int GetRMXColor(int code);

// The palette indices of black, red and white.
extern int BLACK_CI;
extern int RED_CI;
extern int WHITE_CI;

namespace platform {

struct Stringlist_Entry {
    std::string text;
    int colour;
};

// The entries appended so far to the string list numbered list.
const std::vector<Stringlist_Entry>& Stringlist_Entries(int list);
// Empties the string list numbered list.
void Clear_Stringlist(int list);

// The activity last given to the element numbered element; 1 (active) when none was.
int Element_Activity(int element);

} // namespace platform
