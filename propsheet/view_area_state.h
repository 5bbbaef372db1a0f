#pragma once
// Module state of the scrollable view areas, shared by their source files (not for
// callers).
#include "view_area.h"

namespace propsheet {

struct View_Area_State {
    SCROLLABLE_VIEW_AREA areas[SCROLLABLE_VIEW_AREA_COUNT];
    bool settings_read = false;
    int short_keys[4] = {0, 0, 0, 0}; // break, OK, help, jump
    bool background_looked_up = false;
    int background = 0;
};

View_Area_State& VA();
// The slot of an index when it is in use (not free), else null.
SCROLLABLE_VIEW_AREA* Used_Slot(int area);
// The default background (255, 251, 240), looked up once.
int Default_Background();
void Free_Elements(SCROLLABLE_VIEW_AREA* a);
void Free_Element(SVA_ELEMENT* e);
// Publishes content, scroll and slider activity and activates the area (as Show).
void Publish(SCROLLABLE_VIEW_AREA& a);
// Stores a new scroll position, hands it to the library and sets the sliders' activity.
void Store_Scroll(SCROLLABLE_VIEW_AREA& a, int x, int y);
// Index of a slot.
inline int Index_Of(const SCROLLABLE_VIEW_AREA* a) { return static_cast<int>(a - VA().areas); }

// Screen position of a canvas point of an area: the sheet's displacement, the view's
// corner and the scroll.
struct Origin {
    int x, y;         // screen position of the view's top-left
    int scroll_x, scroll_y;
};
Origin Origin_Of(const SCROLLABLE_VIEW_AREA& a);

// Fonts and styles of the adders.
int Text_Style(int flags);
int Field_Font(int flags);
// Pixel width of a text in a font.
int Text_Width(const char* text, int font);
// A copy of a text (null stays null).
char* Copy_Text(const char* text);
// Repaints the area with its current scroll while its active flag is 1.
void Repaint(SCROLLABLE_VIEW_AREA& a);

} // namespace propsheet
