/*
 * Packs colours into 0xRRGGBB integers, so an index carries its own value and no lookup table is
 * needed. Negative numbers are left free for palette codes; Colour_Rgb tells the two kinds apart
 * by sign and resolves codes through GetRMXColor.
 */
#include "colours.h"

int BLACK_CI = 0x000000;
int RED_CI = 0xFF0000;
int WHITE_CI = 0xFFFFFF;
int BUTTON_CI = 0xECE9D8;
int MENUE_CI = 0xF0F0F0;

int Nearest_RGB_Color(int red, int green, int blue) {
    // Each part is cut to its low byte, so 256 becomes 0 instead of spilling into its neighbour.
    // (236, 233, 216) gives 0xECE9D8.
    return ((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF);
}

int Nearest_Color_Index(int red, int green, int blue) { return Nearest_RGB_Color(red, green, blue); }

int GetRMXColor(int code) {
    switch (code) {
    case -2: return Nearest_RGB_Color(255, 255, 255); // light edge
    case -3: return Nearest_RGB_Color(128, 128, 128); // shadow
    case -4: return Nearest_RGB_Color(64, 64, 64);    // dark shadow
    case -5: return Nearest_RGB_Color(236, 233, 216); // button face
    case -6: return Nearest_RGB_Color(160, 160, 160); // greyed text
    case -7: return Nearest_RGB_Color(0, 0, 0);       // button text
    case -8: return Nearest_RGB_Color(0, 80, 150);    // selection
    case -9: return Nearest_RGB_Color(0, 0, 0);       // window text
    case -10: return Nearest_RGB_Color(255, 255, 255); // window background
    default: return Nearest_RGB_Color(212, 208, 200); // sheet background
    }
}

namespace platform {
int Colour_Rgb(int colour) { return colour < 0 ? GetRMXColor(colour) : colour & 0xFFFFFF; }
} // namespace platform
