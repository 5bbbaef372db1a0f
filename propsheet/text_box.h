#pragma once
// The text box of the scrollable view areas: a multi-line editor over a caller's
// buffer, drawn with word wrap; a click into it starts a modal edit with a text
// cursor, mouse selection, the cursor block keys, clipboard copy, cut and paste, a
// right-click menu for special characters and a length limit.
//
// The text's last byte is a line feed that stays: the cursor never passes it. The
// buffer holds at least maximum length + 1 bytes and is kept zeroed beyond the text.
#include "view_area.h"

struct TEXT_BOX_EDITOR {
    int capacity;          // entries of the line table (50 at creation)
    int line_count;        // the start of every line, plus one entry for the text's end
    int marker_x, marker_y; // screen place of the drawn cursor line; marker_x 0: none
    int x1, y1, x2, y2;    // the box on the screen, set when an edit starts
    int font;              // 4099 at creation; 0 selects the fixed-cell measure
    int background;
    int text_colour;
    int max_length;
    int length;
    int visible;           // (y2 - y1 - 22) / 14, computed at each drawing
    int first;             // the first line shown
    char** lines;          // start of each line within the text
    char* cursor;          // the cursor stands before this byte
    char* text;            // the caller's buffer
    char* selection_start; // the selected range [start, end); both null or equal: none
    char* selection_end;
    SVA_ELEMENT* element;
};

// A new editor for a text box element (null when it cannot be allocated).
TEXT_BOX_EDITOR* New_Text_Box_Editor(SVA_ELEMENT* element, int max_length);
void Free_Text_Box_Editor(TEXT_BOX_EDITOR* editor);

// Draws the box and rebuilds the line table.
void Draw_Text_Box(SVA_ELEMENT* element, int x1, int y1, int x2, int y2);
void Draw_Text_Box_Cursor(TEXT_BOX_EDITOR* editor);
void Text_Box_Cursor_From_Mouse(TEXT_BOX_EDITOR* editor);
void Text_Box_Keep_Cursor_Visible(TEXT_BOX_EDITOR* editor);
void Text_Box_Move_Cursor(int characters, int lines, TEXT_BOX_EDITOR* editor);
void Text_Box_Delete_Selection(TEXT_BOX_EDITOR* editor);
void Draw_Text_Box_Scrollbar(TEXT_BOX_EDITOR* editor);
// The menu callback: asks for a special character and inserts it; returns the answer.
int Text_Box_Insert_Special_Character();
// A new zeroed buffer of n + 1 bytes holding at most n bytes of the text, or "\n"
// for a null text; null when it cannot be allocated.
char* Alloc_Text_Copy(const char* text, int n);
// Pixel extent of the first n bytes of a text in the focused editor's measure
// (8 n - 3 in font 0), and in the window library's measure.
int Text_Box_Text_Extent(const char* text, int n);
int Text_Extent(const char* text, int n);

// The edit of a text box until a click outside it (area and element of the click).
void Run_Text_Box_Editor(SCROLLABLE_VIEW_AREA* area, SVA_ELEMENT* element);
// The editor being edited now, null when none is focused.
TEXT_BOX_EDITOR* Focused_Text_Box_Editor();
void Set_Focused_Text_Box_Editor(TEXT_BOX_EDITOR* editor);
