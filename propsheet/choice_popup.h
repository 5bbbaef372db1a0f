#pragma once
// The modal pop-up lists of the choice list and bitmap choice elements: the person
// picks an entry with the mouse, the wheel, the slider or the cursor keys.
//
// Both return 1 when the person accepted with Enter and 0 otherwise; the selection is
// stored into the element's selection variable on Enter and on a click inside the
// pop-up, and left unchanged on any other key or a click outside.
#include "view_area.h"

// For a choice list: the field's x and baseline on the screen.
int Run_Text_Choice_Popup(int x, int y, SVA_ELEMENT* element);
// For a bitmap choice: the area's screen top and bottom, the field's x and top.
int Run_Bitmap_Choice_Popup(int view_top, int view_bottom, int x, int y, SVA_ELEMENT* element);

// One pop-up as it is laid out and shown.
struct CHOICE_POPUP {
    SVA_ELEMENT* element;
    bool bitmap;
    int field_x, field_y; // the field's x, and its baseline (text) or top (bitmap)
    int left, top, right, bottom;
    int pitch;            // pixels per entry
    int count, shown;     // entries, and entries visible
    int first;            // first visible entry
    int selection;        // -1: no entry marked
    bool slider;
    int track, thumb, offset;
    double step;          // pixels of the thumb per entry
};

// Lays the pop-up out (placement, visible entries, slider) for the current selection.
void Layout_Text_Choice_Popup(CHOICE_POPUP* popup, int x, int y, SVA_ELEMENT* element);
void Layout_Bitmap_Choice_Popup(CHOICE_POPUP* popup, int view_top, int view_bottom, int x, int y,
                                SVA_ELEMENT* element);
void Draw_Text_Choice_Popup(const CHOICE_POPUP* popup);
void Draw_Bitmap_Choice_Popup(const CHOICE_POPUP* popup);
