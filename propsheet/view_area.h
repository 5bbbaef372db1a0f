#pragma once
// Scrollable view areas: rectangles of the current property sheet whose content is a
// list of drawn and interactive elements on a canvas larger than the rectangle.
//
// There are 20 areas, named by their slot index 0..19. Each is a scrollable area of
// the window library (Add_Scrollable_Area_to_PS) that calls back the painter; the
// system hit-tests and edits the elements itself (Handle_Scrollable_View_Area_Event).
// Element coordinates are canvas pixels, x to the right and y downwards from the
// canvas's top-left. The area owns its elements and their copies of texts, formats
// and file names; the caller owns text-field and text-box buffers, the values behind
// every pointer, choice items, mask records, images and user data, and keeps them
// alive until the area is cleared or freed.
//
// Every operation that takes an area index does nothing (returning 0, or -1 for the
// colour query) when the index is outside 0..19 or the slot is free.
#include "tree_view.h"

inline constexpr int SCROLLABLE_VIEW_AREA_COUNT = 20;
// The sheet handle of a free slot and of a reserved one.
inline constexpr int SVA_FREE_HANDLE = -1;
inline constexpr int SVA_RESERVED_HANDLE = 9999;
// Pixels that a slider takes off the view.
inline constexpr int SVA_SLIDER_WIDTH = 17;

enum SVA_ELEMENT_TYPE {
    SVA_TEXT = 1,
    SVA_LINE = 2,
    SVA_PICTURE_FILE = 3,
    SVA_USER_BOX = 4,
    SVA_MASK_PICTURE = 5,
    SVA_ROTATED_TEXT = 6,
    SVA_CHECK_BUTTON = 7,
    SVA_RADIO_BUTTON = 8,
    SVA_SELECT_TEXT = 9,
    SVA_FLOAT_FIELD = 10,
    SVA_FILLED_RECT = 11,
    SVA_CLICK_AREA = 12,
    SVA_GROUP_MARK = 13,
    SVA_TREE_IMAGE = 14,
    SVA_TEXT_FIELD = 15,
    SVA_CHOICE_LIST = 16,
    SVA_BITMAP_CHOICE = 17,
    SVA_BITMAP_BUTTON = 18,
    SVA_TEXT_BOX = 19,
};

// One entry of a choice list: colour index and core text.
struct CHOICE_ITEM {
    int colour;
    const char* text;
};

// A monochrome mask picture: one 16-bit word per row, the highest bit the left pixel.
struct SVA_PICTURE {
    int width;
    int height;
    int mode; // the pxMask mode
    const unsigned short* bits;
};

// Paints a user box: its screen corners and the user data.
using SVA_PAINT_FUNC = void (*)(int x1, int y1, int x2, int y2, void* data);
// Told after an element's value changed: number fields pass 0 and their number
// pointer, the other kinds their new int value and null.
using SVA_CHANGE_FUNC = void (*)(int value, double* number);
// Asked before a number typed into a field is kept: number points at the field's value,
// which holds what was typed, old is the value before; typed_number is false where the
// text typed was no number (the value then is the old one). True keeps the value. A
// check that refuses says why (the caller's message); the field then keeps its old
// value, and the edit ends there.
using SVA_NUMBER_CHECK = bool (*)(double* number, double old, bool typed_number);

struct TEXT_BOX_EDITOR;

struct SVA_ELEMENT {
    int kind;        // SVA_ELEMENT_TYPE
    int colour;      // text, line or shape colour; a bitmap button's mouse cursor
    int font;        // font code; a bitmap button's click value
    int aux;         // nominal length, maximum length, pixel width, cursor, source row, pinned flag, frame flag
    int x1, y1;
    int x2;          // right edge, or text style 0..3, or a bitmap choice's frame width
    int y2;          // bottom edge, or visible length, or direction, or a bitmap choice's frame height
    int aux2;        // entry count, highlight colour, hint flags, transparent colour, text box background
    int* value;      // check state, radio variable, selection, bitmap button target
    int* active;     // active while it points to a non-zero value
    double* number;  // a number field's value
    char* text;      // own copy of text, format or file name; text fields and boxes: the caller's buffer
    char* second_text; // own copy of the inactive text or a hint
    SVA_PAINT_FUNC paint;
    SVA_CHANGE_FUNC change;
    SVA_NUMBER_CHECK check;  // a number field's check of what was typed, or null
    void* user_data; // user box data, mask record, image when set
    void* data;      // value stored by a select text or click area, image when not set, editor, tree image
    void* target;    // where a select text or click area stores its data; the CHOICE_ITEM array
    SVA_ELEMENT* next;
};

struct SCROLLABLE_VIEW_AREA {
    int x1, y1, x2, y2;  // the view as the sheet was defined, without the sliders
    int background;
    int frame;
    int content_width, content_height;
    int scroll_x, scroll_y;
    int handle;          // the library's area; SVA_FREE_HANDLE, SVA_RESERVED_HANDLE
    int vslider, hslider; // 0: none
    int active;
    int key_return;
    int right_click_return;
    int* stop;
    int hover;
    int hover_x1, hover_y1, hover_x2, hover_y2;
    int break_value;
    int* break_target;
    int ok_value;
    int* ok_target;
    int help_value;
    int* help_target;
    SVA_ELEMENT* first;
    SVA_ELEMENT* last;
};

// The slot of an index, null outside 0..19.
SCROLLABLE_VIEW_AREA* Scrollable_View_Area_Slot(int area);

// ---- areas ----
int Create_Scrollable_View_Area(int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider);
int Reserve_Scrollable_View_Area();
// Returns the index, -1 when the slot is not reserved.
int Create_Reserved_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int horizontal_slider,
                                         int vertical_slider);
// Publishes content and scroll and activates the area; 1 (0 for a free slot).
int Show_Scrollable_View_Area(int area);
void Clear_Scrollable_View_Area(int area);
void Free_Scrollable_View_Area(int area);
void Free_All_Scrollable_View_Areas();
void Reshape_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2);
void Set_Scrollable_View_Area_Activity(int area, int state);
void Set_Scrollable_View_Area_Color(int area, int colour);
int Get_Scrollable_View_Area_Color(int area);
void Set_Scrollable_View_Area_Frameflag(int area, int flag);
void Set_Scrollable_View_Area_Key_Return(int area, int flag);
void Set_Scrollable_View_Area_Right_Click_Return(int area, int flag);
void Set_Scrollable_View_Area_Stop_Flag(int area, int* stop);
void Set_Hover_Rect_of_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2);
void Set_Scrollable_View_Area_Break_Target(int area, int value, int* target);
void Set_Scrollable_View_Area_Ok_Target(int area, int value, int* target);
void Set_Scrollable_View_Area_Help_Target(int area, int value, int* target);
void Inquire_Scroll_of_Scrollable_View_Area(int area, int* x, int* y);
void Save_Scroll_of_Scrollable_View_Area(int area);
void Get_Screen_Origin_of_Scrollable_View_Area(int area, int* x, int* y);
void Get_View_Size_of_Scrollable_View_Area(int area, int* width, int* height);
void Get_Content_Size_of_Scrollable_View_Area(int area, int* width, int* height);
void Get_Scroll_Fractions_of_Scrollable_View_Area(int area, double* fx, double* fy);
void Scroll_Scrollable_View_Area(int area, double fx, double fy);
void Scroll_Scrollable_View_Area_By(int area, int* dx, int* dy);
// Appends an element with only its link set to the slot's list and returns it.
SVA_ELEMENT* Append_Scrollable_View_Area_Element(SCROLLABLE_VIEW_AREA* slot);

// ---- adders (each appends one element and grows the content) ----
// alignment 1: the text ends at x. Returns y + 10.
int Add_Text_to_Scrollable_View_Area(int area, int x, int y, const char* text, int font, int colour, int alignment);
void Add_Line_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
void Add_Picture_File_to_Scrollable_View_Area(int area, const char* file, int x1, int y1, int x2, int y2,
                                              int transparent);
// A picture file in the box with the value as its transparent colour. Returns y2 + 10,
// -1 for a free slot, 0 for an index of 20 or more.
int Add_Boxed_Text_to_Scrollable_View_Area(int area, const char* text, int x1, int y1, int x2, int y2, int value);
void Add_User_Box_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, void* data, SVA_PAINT_FUNC paint);
void Add_Picture_to_Scrollable_View_Area(int area, int x, int y, const SVA_PICTURE* picture, int colour);
void Add_Rotated_Text_to_Scrollable_View_Area(int area, int x, int y, const char* text, int font, int colour,
                                              int angle);
// A check button; returns y + 10.
int Add_Button_to_Scrollable_View_Area(int area, int x, int y, const char* text, int font, int colour, int* state,
                                       int* active);
void Add_Toggle_to_Scrollable_View_Area(int area, int x, int y, const char* text, int font, int colour, int value,
                                        int* variable, int* active);
void Add_Select_Text_to_Scrollable_View_Area(int area, int x, int y, const char* text, int font, int colour,
                                             int alignment, int highlight, void* data, void* target);
// A number field; returns y + 10.
int Add_Float_Field_to_Scrollable_View_Area(int area, int x, int y, double* value, const char* format, int font,
                                            int colour, int* active);
void Add_Filled_Rect_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
void Add_Click_Area_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, void* data, void* target);
// A click area that stores an int: a click writes value into *target.
void Add_Int_Click_Area_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int value, int* target);
void Add_Group_Mark_to_Scrollable_View_Area(int area, int key);
void Add_Tree_Image_to_Scrollable_View_Area(int area, const TREEVIEW_IMAGE* image, int x1, int y1, int x2, int y2,
                                            int colour);
void Add_Text_Field_to_Scrollable_View_Area(int area, int x, int y, char* buffer, int font, int colour, int* active);
// A choice list; returns y + 10, -1 for a free slot, 0 for an index of 20 or more.
int Add_Choice_List_to_Scrollable_View_Area(int area, int x, int y, CHOICE_ITEM* items, int font, int width,
                                            int count, int* selection, int* active);
void Add_Bitmap_Choice_to_Scrollable_View_Area(int area, int x, int y, const char* file, int frame_width,
                                               int frame_height, int count, int aux, int* selection, int* active);
void Add_Bitmap_Button_to_Scrollable_View_Area(int area, int x, int y, int width, int height, const char* file,
                                               int row, int transparent, int cursor, const char* hint, int value,
                                               int* target, int* active);
void Add_Text_Box_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, char* buffer, int max_length,
                                          int colour, int background, int frame, int* active);

// ---- modifiers of the last element ----
void Pin_Last_Picture_of_Scrollable_View_Area(int area);
void Set_Button_Images_of_Last_Element(int area, const TREEVIEW_IMAGE* set, const TREEVIEW_IMAGE* unset);
void Set_Cursor_of_Last_Click_Area(int area, int cursor);
void Set_Hint_of_Last_Click_Area(int area, const char* text, int font, int colour, int mode);
void Set_Visible_Length_of_Last_Text_Field(int area, int n);
void Set_Inactive_Text_of_Last_Field(int area, const char* text);
void Set_Change_Callback_of_Last_Element(int area, SVA_CHANGE_FUNC callback);
// The check of what is typed into the last element, a number field (view_area.h's
// SVA_NUMBER_CHECK).
void Set_Number_Check_of_Last_Float_Field(int area, SVA_NUMBER_CHECK check);
void Set_Font_of_Last_Text_Box(int area, int font);
// The last choice list takes over its item array (a block of the counted allocation)
// and frees it with the element.
void Adopt_Choice_Items_of_Last_Element(int area);
void Remove_Group_from_Scrollable_View_Area(int area, int key);

// ---- painting ----
// The paint callback of the library's area: the scroll position, the view on the
// screen and the slot; paints only while the slot's active flag is exactly 1.
void Paint_Scrollable_View_Area_Callback(int ignored, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                                         void* slot);
void Paint_Scrollable_View_Area(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                                SCROLLABLE_VIEW_AREA* slot);

// ---- events ----
// Waits for and handles one event of the area; 1 when an element was used or a value
// changed.
int Handle_Scrollable_View_Area_Event(int area);
void Wait_for_Scrollable_View_Area_Event(int area);
// The same wait under the name the handler's steps give it.
inline void Wait_Scrollable_View_Area_Event(int area) { Wait_for_Scrollable_View_Area_Event(area); }
// Scrolls the area in ten steps until the canvas rectangle is visible.
void Scroll_Rect_into_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2);
// Shows the text (lines split at line feeds) near the mouse, or hides the window.
void Show_Hint_Window(const char* text, int show);

namespace propsheet {
// Forgets the short-key settings and every area (for tests).
void Reset_View_Areas();
// The four short-key settings (break, OK, help, jump) as read.
const int* Short_Key_Settings();
} // namespace propsheet
