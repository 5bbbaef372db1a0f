#pragma once
// Mask routines of the environment's property sheets, as far as the screen-text window
// of the message channel uses them: a current drawing area, a font and text colour,
// text and button elements, and the modal mask dialog whose paint routine fills the
// area.
//
// This layer keeps the elements of the area it is drawing into and records every
// call in the test mode. The modal dialog takes its answer from the script
// (platform::Script_Answer("Run_Mask_Dialog_with_Registers", clicks)): the answer is
// the number of clicks on the dialog's button. Outside the test mode the dialog's
// texts go to the console.
#include <string>
#include <vector>

#include "view_area.h"

inline constexpr int MASK_FONT_NORMAL = 4096;
inline constexpr int MASK_FONT_BOLD_BIT = 65536;   // 0x10000
inline constexpr int MASK_FONT_STYLE_BITS = 65536 | 131072 | 262144;

// Makes an area the current target (font 4096, text colour black).
void Begin_Mask_Area(int area);
// Font attributes of the following texts.
void Set_Mask_Font(int attributes);
void Set_Mask_Text_Color(int colour);
int Get_Mask_Text_Color();
// A text at (x, y) in the current font and colour (grey when *active is 0); returns
// its width + 3 (+ 2 in a styled font), 0 when no area is current.
int Add_Text_to_Mask(int x, int y, const char* text, const int* active);
// The same in the bold style; returns the width + 5.
int Add_Bold_Text_to_Mask(int x, int y, const char* text, const int* active);
// Width of a text in a mask font + 3 (+ 2 in a styled font).
int Mask_Text_Width(const char* text, int attributes);
// A push button that toggles *value when clicked; returns its width.
int Add_Button_to_Mask(int x, int y, const char* text, int* value, int* active);

struct MASK_DIALOG_DESCR {
    int kind;
    char title[100];
    int height;
    int width;
    void (*paint)(int area); // fills the dialog's area with mask elements
};

struct MASK_PAGE {
    int kind;
};

void Init_Mask_Dialog_Descr(MASK_DIALOG_DESCR* dialog);
void Init_Mask_Pages(int n, MASK_PAGE* pages);
// Shows the modal dialog and returns when it is closed (1).
int Run_Mask_Dialog_with_Registers(MASK_DIALOG_DESCR* dialog, int pages, MASK_PAGE* page);

namespace platform {

// One element drawn into the current area.
struct Mask_Element {
    std::string kind;   // "Text", "Bold_Text", "Button"
    int x = 0;
    int y = 0;
    std::string text;   // core 8-bit text
    int font = 0;
    int colour = 0;
};

// The elements of the dialog shown last (or being painted).
const std::vector<Mask_Element>& Mask_Elements();

} // namespace platform
