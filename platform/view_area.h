#pragma once
// Scrollable view areas of the environment's property sheets: up to 20 areas, each a
// list of drawing elements that the sheet paints and scrolls.
//
// This layer keeps the elements of every area so that the window side (and a test)
// can read them back, and records every call in the recording test mode. Nothing here
// waits for a person: a choice list only shows *selection and writes the user's
// choice back when the window side changes it.
#include <string>
#include <vector>

inline constexpr int SCROLLABLE_VIEW_AREA_COUNT = 20;

// One entry of a choice-list element: value, then the text (8-bit core text).
struct CHOICE_ITEM {
    int value;
    const char* text;
};

// Opens one of the 20 areas on the current property sheet and returns its number;
// -1, with the console text "maximale Anzahl Scrollable_View_Areas erreicht", when
// all are in use.
int Create_Scrollable_View_Area(int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider);
// Removes every element of an open area.
void Clear_Scrollable_View_Area(int area);
// Frees an area and its elements; the number can be handed out again.
void Free_Scrollable_View_Area(int area);

// Appends an element of type 3 that keeps a copy of text (a picture file name), the
// box (x1, y1)-(x2, y2) and value; painting draws the named bitmap transparently into
// the box. Returns the position below the element (y2 + 10, growing the area's content
// height when needed), -1 when the area is not open, 0 for an area number of 20 or
// more (nothing is added).
int Add_Boxed_Text_to_Scrollable_View_Area(int area, const char* text, int x1, int y1, int x2, int y2, int value);

// Appends a choice-list element (kind 16) at (x, y) showing count items, width
// characters wide; *selection (set to 0 first when it lies outside 0 .. count - 1)
// receives the user's choice, *active switches the element on and off. The element
// keeps the pointers: the arrays must live as long as the area. Returns y + 10, -1
// when the area is not open, 0 for an area number of 20 or more (nothing is added).
int Add_Choice_List_to_Scrollable_View_Area(int area, int x, int y, CHOICE_ITEM* items, int flags, int width,
                                            int count, int* selection, int* active);

namespace platform {

inline constexpr int VIEW_ELEMENT_BOXED_TEXT = 3;
inline constexpr int VIEW_ELEMENT_CHOICE_LIST = 16;

// One element of a scrollable view area.
struct View_Area_Element {
    int type = 0;                  // VIEW_ELEMENT_*
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;              // boxed text: the copied text
    int value = 0;                 // boxed text: the value handed over
    CHOICE_ITEM* items = nullptr;  // choice list: the caller's arrays
    int flags = 0;
    int width = 0;
    int count = 0;
    int* selection = nullptr;
    int* active = nullptr;
};

// The elements of an area (empty for a closed area or a number outside 0..19).
const std::vector<View_Area_Element>& View_Area_Elements(int area);
// Content height of an area: the lowest position an element has reached.
int View_Area_Content_Height(int area);

} // namespace platform
