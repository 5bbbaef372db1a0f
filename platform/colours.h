#pragma once
// Colours of the environment's window library.
//
// A colour index is here the packed value 0xRRGGBB of its colour, so black is 0 and
// every lookup is exact. Negative indices name colours of the environment's own
// palette (GetRMXColor): -1 the sheet background, -5 the button face, -7 the button
// text, and so on; the drawing calls accept both kinds.

// The palette index nearest to the colour (red, green, blue 0..255).
int Nearest_RGB_Color(int red, int green, int blue);
int Nearest_Color_Index(int red, int green, int blue);

// A colour of the environment's own palette by its code: -1 sheet background, -2 light
// edge, -3 shadow, -4 dark shadow, -5 button face, -6 greyed text, -7 button text,
// -8 selection, -9 window text, -10 window background. Other codes give the sheet
// background.
int GetRMXColor(int code);

// The palette indices of black, red, white, the button face and the menu background.
extern int BLACK_CI;
extern int RED_CI;
extern int WHITE_CI;
extern int BUTTON_CI;
extern int MENUE_CI;

namespace platform {
// The 0xRRGGBB value of a colour index (a negative index through GetRMXColor).
int Colour_Rgb(int colour);
} // namespace platform
