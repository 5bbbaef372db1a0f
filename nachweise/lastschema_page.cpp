/*
 * Builds an input page row by row: a Schema_Page carries the area and the running y, and the row
 * functions draw at y and move it down. Count fields are bound to the caller's doubles and share
 * one check, Check_Count, which finds a field's name by the address of its value. The list of
 * names is shared by all pages and describes the one built last, so Schema_Page_Start has to come
 * before the first field.
 */
#include "lastschema_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core_charset.h"
#include "lastschema_generate.h"
#include "message_window.h"
#include "screen_text.h"
#include "view_area.h"

// A static, so the address given to fields and toggles stays valid as long as the program runs.
int* Schema_Active() {
    static int active = 1;
    return &active;
}

namespace {

// The counts of the page shown and their names, for the refusal.
std::vector<std::pair<const double*, std::string>>& Count_Names() {
    static std::vector<std::pair<const double*, std::string>> names;
    return names;
}

// What a count field takes: 0 to SCHEMA_COUNT_MAX (a page ignored a count of -1 without a
// word, and cut 99999 to 999).
bool Check_Count(double* number, double old, bool typed_number) {
    // The kind of entry is tested first, so *number matters only when a number was typed.
    // Fractions pass, 2.5 for instance, but 999.5 is refused.
    if (typed_number && std::isfinite(*number) && *number >= 0 && *number <= SCHEMA_COUNT_MAX) return true;
    std::string name = "Anzahl";
    // Addresses are compared, not values, since several fields can hold the same count; an
    // unlisted field keeps the general name.
    for (const auto& [value, named] : Count_Names())
        if (value == number) name = named;
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message("%s:", name.c_str());
    if (typed_number) Fill_Message("%g ist keine Anzahl (zulässig: 0 bis %d)."_ct, *number, SCHEMA_COUNT_MAX);
    else Fill_Message("Die Eingabe ist keine Zahl (zulässig: 0 bis %d)."_ct, SCHEMA_COUNT_MAX);
    Fill_Message("Der bisherige Wert %g bleibt erhalten.", old);
    Draw_Message();
    return false;
}

} // namespace

Schema_Page Schema_Page_Start(int area) {
    Count_Names().clear();
    return Schema_Page{area, 14};
}

void Schema_Count_Field(Schema_Page& p, int x, double* value, const char* format, const char* name, int* active) {
    Add_Float_Field_to_Scrollable_View_Area(p.area, x, p.y, value, format, 0, BLACK_CI,
                                            active ? active : Schema_Active());
    // Must directly follow the adding, as it applies to the field added last.
    Set_Number_Check_of_Last_Float_Field(p.area, Check_Count);
    // The name is copied into a std::string, because callers also pass the short-lived buffer of
    // Schema_Name.
    Count_Names().emplace_back(value, name);
}

namespace {

// The page's font for texts at x, or the hint size of the same weight where one of them
// would reach past right in it: by default the area's view (the area has no sideways
// slider).
int Fitting_Font(const Schema_Page& p, int x, std::initializer_list<const char*> texts, int font, int right = 0) {
    if (right <= 0) Get_View_Size_of_Scrollable_View_Area(p.area, &right, nullptr);
    int widest = 0;
    Pop_RFont(font);
    for (const char* text : texts) {
        int extent[4];
        widest = std::max(widest, pxQTxX(text, -1, extent));
    }
    Push_RFont();
    // Only the size changes, the weight stays: bold 0x11000 becomes 0x11002. At x = 8 a text 260
    // wide reaches 268 and is shrunk in a view 262 wide; if right is still not above 0, the font
    // is kept.
    return right > 0 && x + widest > right ? (font & SCHEMA_FONT_BOLD_FLAG) | SCHEMA_FONT_HINT : font;
}

void Schema_Text(const Schema_Page& p, int x, const char* text, int font, int colour, int right = 0) {
    Add_Text_to_Scrollable_View_Area(p.area, x, p.y, text, Fitting_Font(p, x, {text}, font, right), colour, 0);
}

} // namespace

void Schema_Text_Row(Schema_Page& p, const char* text, int font, int colour) {
    Schema_Text(p, SCHEMA_FIELD_X, text, font, colour);
    p.y += SCHEMA_ROW;
}

void Schema_Text_Rows(Schema_Page& p, std::initializer_list<const char*> lines, int font, int colour) {
    font = Fitting_Font(p, SCHEMA_FIELD_X, lines, font);
    for (const char* line : lines) {
        Add_Text_to_Scrollable_View_Area(p.area, SCHEMA_FIELD_X, p.y, line, font, colour, 0);
        p.y += SCHEMA_ROW;
    }
}

void Schema_Heading(Schema_Page& p, const char* text, int colour) {
    p.y += SCHEMA_GROUP_GAP;
    Schema_Text_Row(p, text, SCHEMA_FONT_BOLD, colour);
}

void Schema_Count_Row(Schema_Page& p, double* value, const char* format, const char* label, int font, int colour,
                      const char* toggle, int* toggle_state) {
    Schema_Count_Field(p, SCHEMA_FIELD_X, value, format, label);
    Schema_Text(p, SCHEMA_LABEL_X, label, font, colour);
    if (toggle)
        Add_Button_to_Scrollable_View_Area(p.area, SCHEMA_TOGGLE_X, p.y, toggle, SCHEMA_FONT_NORMAL, colour, toggle_state,
                                           Schema_Active());
    p.y += SCHEMA_ROW;
}

// With the label at 40 and the field at 250 the label may reach to 246, else it takes the hint
// size. A field left of its label passes 0, which makes the view's width the limit.
void Schema_Field_Row(Schema_Page& p, int label_x, const char* label, double* value, const char* format, int field_x,
                      int font, int colour, int* active) {
    // A label left of its field ends before it.
    Schema_Text(p, label_x, label, font, colour, field_x > label_x ? field_x - 4 : 0);
    Schema_Count_Field(p, field_x, value, format, label, active);
    p.y += SCHEMA_ROW;
}

void Schema_Toggle_Row(Schema_Page& p, const char* text, int* state, int colour) {
    // The tick box stands left of the text, inside the area.
    Add_Button_to_Scrollable_View_Area(p.area, SCHEMA_TOGGLE_ROW_X, p.y, text, SCHEMA_FONT_NORMAL, colour, state,
                                       Schema_Active());
    p.y += SCHEMA_ROW;
}

void Schema_Separator(Schema_Page& p) {
    // From y = 100 the line is drawn at 98 and the next row starts at 112.
    p.y += SCHEMA_GROUP_GAP;
    Add_Line_to_Scrollable_View_Area(p.area, SCHEMA_FIELD_X, p.y - 8, 260, p.y - 8, Nearest_Color_Index(128, 128, 128));
    p.y += SCHEMA_GROUP_GAP;
}

int Schema_Nearest(double value) {
    if (!std::isfinite(value)) return 0;
    // The limits come before the rounding, so that the cast to int cannot overflow. Infinity has
    // already become 0 above; halves go away from zero, 2.5 to 3.
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(std::lround(value));
}
