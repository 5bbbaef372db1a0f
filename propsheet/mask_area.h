#pragma once
// The modal mask dialog as far as the screen-text window of the message channel uses
// it: one sheet with one scrollable view area that the dialog's paint routine fills
// with mask elements, and a button.
//
// Test mode: the dialog takes its answer from the script
// (platform::Script_Answer("Run_Mask_Dialog_with_Registers", clicks)): the answer is
// the number of clicks on the area's tick box. Outside the test mode without a window
// side the dialog's texts go to the console.
#include <string>
#include <vector>

#include "mask_helpers.h"
#include "view_area.h"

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

// One element of the dialog's area.
struct Mask_Element {
    std::string kind;   // "Text", "Bold_Text" (style 2), "Button"
    int x = 0;
    int y = 0;
    std::string text;   // core 8-bit text
    int font = 0;       // font code with its style bits
    int colour = 0;
};

// The elements of the dialog shown last.
const std::vector<Mask_Element>& Mask_Elements();
// The text and button elements of an area.
std::vector<Mask_Element> Mask_Elements_Of(int area);

} // namespace platform
