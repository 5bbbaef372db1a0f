#pragma once
// The module state of the mask helpers and mask elements, shared by their source
// files and by the mask dialogs: the current target, the hover registrations, and
// the hint and rollover records of the current area.

// The current target of the mask helpers.
struct MASK_STATE {
    int area_key = -1;          // negative: no current area
    int font = 4096;
    int text_colour = 0;
    int background_colour = 0;
    int escape_area = -1;       // the escape area of the current area's registration
    int area_left = 0;          // screen position of the area; -1000 without registration
    int area_top = 0;
    int* sheet_dx = nullptr;    // the running dialog's sheet displacement
    int* sheet_dy = nullptr;
    int always_active = 1;      // handed to elements that stay active
    int never_active = 0;       // handed to elements that take no input
    int last_element[5] = {0, 0, 0, 0, 0}; // x1, y1, x2, y2, activity of the last field or toggle
};

MASK_STATE& Mask_State();

// A mask area registered for the hover effects.
struct MASK_REGISTRATION {
    int escape_area;
    int area_key;
    int left, top, right, bottom; // the area's screen rectangle
    int* dx;                      // the sheet's displacement
    int* dy;
};
inline constexpr int MASK_REGISTRATION_MAX = 20;

struct Mask_Registrations {
    MASK_REGISTRATION records[MASK_REGISTRATION_MAX] = {};
    int count = 0;
    int hover = 0; // 1 while the hover handler is installed
};
Mask_Registrations& Mask_Hover_Registrations();

// An element with a rollover picture or label.
struct MASK_HOT_ITEM {
    int escape_area;
    const char* normal_picture;   // drawn when the mouse leaves (may be null)
    const char* rollover_picture; // drawn while the mouse is over it (may be null)
    int x1, x2, y1, y2;           // area coordinates
    int transparent;              // colour index
    const char* label;            // redrawn on hover (may be null)
    int label_style;              // 0x10000: redrawn bold
    int label_x, label_y;
    int label_colour;
};

// A hint shown while the mouse rests on an element.
inline constexpr int MASK_HINT_LINES = 5;
inline constexpr int MASK_HINT_LINE_SIZE = 100;
struct MASK_HINT {
    int escape_area;
    int x1, x2, y1, y2;
    int line_count;
    char lines[MASK_HINT_LINES][MASK_HINT_LINE_SIZE];
    int box_width, box_height;
    int below;
    int left; // 3: the box ends at the element's middle
};

inline constexpr int MASK_HOVER_TABLE_MAX = 100;
struct Mask_Hover_Tables {
    MASK_HOT_ITEM items[MASK_HOVER_TABLE_MAX] = {};
    int item_count = 0;
    MASK_HINT hints[MASK_HOVER_TABLE_MAX] = {};
    int hint_count = 0;
};
Mask_Hover_Tables& Mask_Hover_Records();

// Sets the last-element rectangle and its activity value.
void Set_Last_Mask_Element(int x1, int y1, int x2, int y2, int activity);
// The grey of inactive items (198, 195, 198).
int Mask_Grey();
// The value of an activity pointer (null counts as active).
inline int Activity_Of(const int* active) { return active ? *active : 1; }
// The colour of an item: grey while its activity is 0.
int Mask_Item_Colour(const int* active);
// Width of a text in a font without style bits (Coded_Text_Width).
int Mask_Measure(const char* text, int font);
// The label width of a text in the mask font: measured width + 3 (0 without width),
// + 2 in a styled font.
int Mask_Label_Width(const char* text);
// 2 for a font with any style bit, else 0.
inline int Mask_Style_Extra(int font) { return (font & 0x70000) ? 2 : 0; }
// The standard width: W + s + 3 for W > 0, else s.
inline int Mask_Standard_Width(int w, int font) { return w > 0 ? w + Mask_Style_Extra(font) + 3 : Mask_Style_Extra(font); }
// True while an area is current.
inline bool Mask_Area_Current() { return Mask_State().area_key >= 0; }
