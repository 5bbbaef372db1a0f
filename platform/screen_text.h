#pragma once
// Fonts and text extents of the environment's window library, and the screen size.
//
// Text is measured by the window side's measurer (Qt font metrics) for a person; in
// the recording test mode, and without a window side, every character is
// TEXT_FIXED_CHAR_WIDTH pixels wide (8 in the fixed-cell font 0), unless a test
// installs a measurer of its own (platform::Set_Text_Measurer).
//
// Font codes: 0 the fixed-cell font (8 pixel cells), 4096 the normal font, 4098 the
// small hint font, 4099 the editor font; plus the style bits 0x10000 (bold), 0x20000
// and 0x40000.
//
// This header also brings the window library's drawing, mouse, key and property-sheet
// calls, which its callers use together.
#include <functional>

#include "colours.h"
#include "mouse_keys.h"
#include "prop_sheet.h"
#include "px_draw.h"

inline constexpr int RFONT_NORMAL = 4096;        // the normal text font
inline constexpr int RFONT_FIXED_CELLS = 0;      // the fixed-cell font
inline constexpr int TEXT_FIXED_CHAR_WIDTH = 7;  // pixels per character without a measurer
inline constexpr int TEXT_FIXED_CELL_WIDTH = 8;  // pixels per character of font 0
inline constexpr int TEXT_FIXED_HEIGHT = 13;     // pixels of a text line without a measurer

// Makes font the current font for measuring and drawing; the previous one is kept
// on a stack.
void Pop_RFont(int font);
// Restores the font that was current before the last Pop_RFont.
void Push_RFont();
// Makes font the current font without keeping the previous one.
void Set_RFont(int font);
// The current font (RFONT_NORMAL at start).
int Current_RFont();

// Line height, character width and the space between characters of the current
// font (width + space is the pitch of a character).
#define RFONT_HEIGHT (platform::Font_Height(Current_RFont()))
#define RFONT_WIDTH (platform::Font_Char_Width(Current_RFont()))
#define RFONT_SPACE (platform::Font_Char_Space(Current_RFont()))

// Extent of the first n characters of text (all of it for a negative n) in the
// current font: rect = left, right, top, bottom. Returns the width (right - left).
// A null text has the extent 0.
int pxQTxX(const char* text, int n, int rect[4]);

// The advance of one character (a byte of the core text) in a font, in pixels with
// their fraction, as a text's width adds them up before kerning and its rounding; false
// where only whole pixels of whole texts are known (a test's own text measurer).
bool Char_Advance(unsigned char byte, int font, double* advance);

// Screen size in pixels.
extern int NPIXEL_X;
extern int NPIXEL_Y;

namespace platform {
// Installs a text measurer that applies in every mode: width in pixels of the first
// n bytes of a core text in a font. An empty function takes it away again.
void Set_Text_Measurer(std::function<int(const char* text, int n, int font)> measurer);
// The window side's measurer, which applies outside the test mode only.
void Set_Window_Text_Measurer(std::function<int(const char* text, int n, int font)> measurer);
// The same pair for the advance of one character (Char_Advance).
void Set_Char_Advance_Measurer(std::function<double(unsigned char byte, int font)> measurer);
void Set_Window_Char_Advance_Measurer(std::function<double(unsigned char byte, int font)> measurer);
int Font_Height(int font);
int Font_Char_Width(int font);
int Font_Char_Space(int font);
// Drops the font stack and makes the normal font current (for tests).
void Reset_Fonts();
// Brings the whole window library back to its start: fonts, drawing state, mouse and
// keys, sheets with their elements, editors and settings (for tests; the installed
// window side and draw target stay).
void Reset_Window_Library();
} // namespace platform
