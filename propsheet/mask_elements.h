#pragma once
// Mask elements: tick boxes and choice lists with their labels, texts on shaded
// patches, click frames, picture toggles, the bitmap buttons of the import functions,
// and the hover elements (rollover pictures, rollover text frames, text buttons and
// hints that appear while the mouse rests on an element).
//
// Activity: the int an element's activity pointer points to at the moment of the call
// selects its look: 1 normal and editable, -1 highlighted and read-only, any other
// value grey and read-only.
//
// Alignment codes of the adders that take the area key: horizontal 1 = x is the right
// edge, 4 = x is the centre, else the left edge; vertical 2 = y is the bottom edge,
// 4 = y is the middle, else the top edge. Double coordinates are truncated.
#include "mask_helpers.h"
#include "mask_state.h"

// ---- adders on the current mask area (0 without one) ----

// A tick box with its label that toggles *state.
int Add_Button_to_Mask(int x, int y, const char* text, int* state, int* activity);
// A choice list of count texts stride bytes apart, in their colours (null: the text
// colour); *selection is the chosen index.
int Add_Choice_List_to_Mask(int x, int y, const char* texts, const int* colours, int stride, int count,
                            int* selection, int* activity);
int Add_Underlined_Text_to_Mask(int x, int y, const char* text, const int* activity);
int Add_Shaded_Text_to_Mask(int x, int y, const char* text, const int* activity);
int Add_Shaded_Bold_Text_to_Mask(int x, int y, const char* text, const int* activity);
int Add_Clear_Collectives_Button_to_Mask(int x, int y, const char* hint, int value, int* target, int* activity);
int Add_RMX_Import_Button_to_Mask(int x, int y, const char* label, int value, int* target, const int* activity);
int Add_ASCII_Import_Button_to_Mask(int x, int y, const char* label, int value, int* target, const int* activity);
int Add_Explorer_Button_to_Mask(int x, int y, int value, int* target, int* activity);

// ---- adders on a given area ----

// choice: where a click stores data (pointer-sized cell).
void Add_Click_Frame_to_Mask(int area, double x, double y, double w, double h, int vertical, int horizontal,
                             const char* active_picture, const char* inactive_picture, int transparent,
                             void* choice, void* data, int active);
void Add_Picture_Toggle_to_Mask(int area, double x, double y, int value, int* variable, const char* on_active,
                                const char* off_active, const char* on_inactive, const char* off_inactive,
                                int* activity);
void Add_Picture_Check_Box_to_Mask(int area, double x, double y, int* state, const char* on_active,
                                   const char* off_active, const char* on_inactive, const char* off_inactive,
                                   int* activity);
// Returns the recorded rollover picture, null when nothing was recorded.
const char* Add_Rollover_Picture_to_Mask(int area, double x, double y, double w, double h, int vertical,
                                         int horizontal, const char* active_picture, const char* inactive_picture,
                                         const char* active_rollover, const char* inactive_rollover,
                                         int transparent, void* choice, void* data, int active);
void Add_Rollover_Text_Frame_to_Mask(int area, double x, double y, double w, int vertical, int horizontal,
                                     int label_colour, int frame_colour, int ignored, const char* label,
                                     void* choice, void* data, int active);
// Returns its rollover record, null when none was kept.
MASK_HOT_ITEM* Add_Text_Button_to_Mask(int area, double x, double y, double w, int vertical, int horizontal,
                                       const char* label, void* choice, void* data, int active);

// ---- hover ----

// Registers a mask area for the hover effects (at most 20); the first registration
// installs the hover handler as the sheets' call-always function.
void Register_Mask_Area_for_Hover(int escape_area, int key, int left, int top, int right, int bottom, int* dx,
                                  int* dy);
void Set_Mask_Hover_Active(int on);
// Drops the last registration; the handler stops when none is left.
void Unregister_Mask_Area_for_Hover();
// A hint for the last field or toggle added: at most five lines of 99 characters,
// below it when below is set, ending at its middle when side is 3.
void Add_Hint_to_Last_Mask_Element(const char* text, int below, int side);

// The hover handler: shows and removes hint boxes and rollovers for the mouse.
void Mask_Hover_Handler();
// Puts back the screen under a shown hint box or rollover (a dialog that ends).
void Remove_Mask_Hover_Effects();

namespace propsheet {
// Whether the hover handler shows a hint box now.
bool Mask_Hint_Box_Shown();
} // namespace propsheet
