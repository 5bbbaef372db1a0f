#include "lastschema_page.h"

#include <cmath>
#include <limits>

#include "screen_text.h"
#include "view_area.h"

int* Schema_Active() {
    static int active = 1;
    return &active;
}

Schema_Page Schema_Page_Start(int area) { return Schema_Page{area, 14}; }

void Schema_Text_Row(Schema_Page& p, const char* text, int font, int colour) {
    Add_Text_to_Scrollable_View_Area(p.area, SCHEMA_FIELD_X, p.y, text, font, colour, 0);
    p.y += SCHEMA_ROW;
}

void Schema_Heading(Schema_Page& p, const char* text, int colour) {
    p.y += SCHEMA_GROUP_GAP;
    Schema_Text_Row(p, text, SCHEMA_FONT_BOLD, colour);
}

void Schema_Count_Row(Schema_Page& p, double* value, const char* format, const char* label, int font, int colour,
                      const char* toggle, int* toggle_state) {
    Add_Float_Field_to_Scrollable_View_Area(p.area, SCHEMA_FIELD_X, p.y, value, format, 0, BLACK_CI, Schema_Active());
    Add_Text_to_Scrollable_View_Area(p.area, SCHEMA_LABEL_X, p.y, label, font, colour, 0);
    if (toggle)
        Add_Button_to_Scrollable_View_Area(p.area, SCHEMA_TOGGLE_X, p.y, toggle, SCHEMA_FONT_NORMAL, colour, toggle_state,
                                           Schema_Active());
    p.y += SCHEMA_ROW;
}

void Schema_Field_Row(Schema_Page& p, int label_x, const char* label, double* value, const char* format, int field_x,
                      int font, int colour, int* active) {
    Add_Text_to_Scrollable_View_Area(p.area, label_x, p.y, label, font, colour, 0);
    Add_Float_Field_to_Scrollable_View_Area(p.area, field_x, p.y, value, format, 0, BLACK_CI,
                                            active ? active : Schema_Active());
    p.y += SCHEMA_ROW;
}

void Schema_Toggle_Row(Schema_Page& p, const char* text, int* state, int colour) {
    Add_Button_to_Scrollable_View_Area(p.area, SCHEMA_FIELD_X, p.y, text, SCHEMA_FONT_NORMAL, colour, state,
                                       Schema_Active());
    p.y += SCHEMA_ROW;
}

void Schema_Separator(Schema_Page& p) {
    p.y += SCHEMA_GROUP_GAP;
    Add_Line_to_Scrollable_View_Area(p.area, SCHEMA_FIELD_X, p.y - 8, 260, p.y - 8, Nearest_Color_Index(128, 128, 128));
    p.y += SCHEMA_GROUP_GAP;
}

int Schema_Nearest(double value) {
    if (!std::isfinite(value)) return 0;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(std::lround(value));
}
