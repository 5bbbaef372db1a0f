#pragma once
// Rows of a load scheme's input page in a scrollable view area: texts, number fields
// with their labels, toggles and separators, placed from the top down. Every field of a
// page is active.

#include <initializer_list>

inline constexpr int SCHEMA_FONT_NORMAL = 0x1000;
inline constexpr int SCHEMA_FONT_BOLD = 0x11000;
inline constexpr int SCHEMA_FONT_BOLD_FLAG = 0x10000;
inline constexpr int SCHEMA_FONT_HINT = 0x1002;  // the smaller size, for a text too wide for the area
inline constexpr int SCHEMA_ROW = 18;         // pixels from one row to the next
inline constexpr int SCHEMA_GROUP_GAP = 6;    // extra space before a group heading
inline constexpr int SCHEMA_FIELD_X = 8;      // a count's field, its label to the right
inline constexpr int SCHEMA_LABEL_X = 40;
inline constexpr int SCHEMA_TOGGLE_X = 200;
inline constexpr int SCHEMA_TOGGLE_ROW_X = SCHEMA_FIELD_X + 20;  // a toggle row's text, its tick box left of it

struct Schema_Page {
    int area;
    int y;  // the baseline of the next row
};

// The page from the top of the area.
Schema_Page Schema_Page_Start(int area);
// A row of text.
void Schema_Text_Row(Schema_Page& p, const char* text, int font, int colour);
// Lines of one text, one row each, all in the same size.
void Schema_Text_Rows(Schema_Page& p, std::initializer_list<const char*> lines, int font, int colour);
// A group heading (bold) after an extra gap.
void Schema_Heading(Schema_Page& p, const char* text, int colour);
// A count: its field at the left, the label to its right; with a toggle text, a toggle
// bound to *toggle at the right of the row.
void Schema_Count_Row(Schema_Page& p, double* value, const char* format, const char* label, int font, int colour,
                      const char* toggle = nullptr, int* toggle_state = nullptr);
// A label at label_x with its field at field_x to the right; `active` null: always
// active.
void Schema_Field_Row(Schema_Page& p, int label_x, const char* label, double* value, const char* format, int field_x,
                      int font, int colour, int* active = nullptr);
// A count's field at x on the row, named by `name` in a refusal; `active` null: always
// active. Every number field of a page is a count (load cases, lanes, girders,
// positions): it takes 0 or more and refuses a negative number or a text that is no
// number with a warning that names the field, its range and the value it keeps.
void Schema_Count_Field(Schema_Page& p, int x, double* value, const char* format, const char* name,
                        int* active = nullptr);
// A toggle row: a button with text bound to *state.
void Schema_Toggle_Row(Schema_Page& p, const char* text, int* state, int colour);
// A horizontal separator line.
void Schema_Separator(Schema_Page& p);

// The switch that keeps a page's fields active.
int* Schema_Active();

// Rounds a typed count to the nearest integer, as a page lays it out.
int Schema_Nearest(double value);
