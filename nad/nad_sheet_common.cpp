#include "nad_sheet_common.h"

#include "core_charset.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

bool Empty(const char* text) { return !text || !*text; }

} // namespace

int* NAD_Sheet_Always_Active() {
    static int one = 1;
    one = 1;
    return &one;
}

int* NAD_Sheet_Never_Active() {
    static int zero = 0;
    zero = 0;
    return &zero;
}

int NAD_Sheet_Colour(const int (&rgb)[3]) { return Nearest_RGB_Color(rgb[0], rgb[1], rgb[2]); }

void NAD_Sheet_Cells(int area, int top, int bottom, int colour) {
    Add_Filled_Rect_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, top, NAD_SHEET_CHAPTER_CELL_RIGHT, bottom, colour);
    Add_Filled_Rect_to_Scrollable_View_Area(area, NAD_SHEET_EXPLANATION_CELL_LEFT, top, NAD_SHEET_RIGHT, bottom,
                                            colour);
}

void NAD_Sheet_Texts(int area, int y, const char* chapter, const char* parameter, const char* explanation,
                     int font) {
    if (!Empty(chapter)) Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_CHAPTER, y, chapter, font, BLACK_CI, 0);
    if (!Empty(parameter))
        Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER, y, parameter, font, BLACK_CI, 0);
    if (!Empty(explanation))
        Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_EXPLANATION, y, explanation, font, BLACK_CI, 0);
}

void NAD_Sheet_Symbol(int area, int x, int y, const char* letter, const char* subscript) {
    if (!Empty(letter)) Add_Text_to_Scrollable_View_Area(area, x, y, letter, NAD_SHEET_FONT, BLACK_CI, 0);
    if (!Empty(subscript))
        Add_Text_to_Scrollable_View_Area(area, x, y + 2, subscript, NAD_SHEET_SMALL_FONT, BLACK_CI, 0);
}

void NAD_Sheet_Column_Heads(int area, int y) {
    NAD_Sheet_Texts(area, y, "Kapitel", "Parameter", "Erläuterung"_ct, NAD_SHEET_TITLE_FONT);
}

int NAD_Sheet_Table_Head(int area, int y, int font) {
    NAD_Sheet_Texts(area, y, "Kapitel", "Parameter", "Erläuterung"_ct, font);
    Add_Line_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, y + 6, NAD_SHEET_RIGHT, y + 6, BLACK_CI);
    return y + 6;
}

void NAD_Sheet_Group_Title(int area, int band_top, int band_bottom, int y, const char* title, int* expanded,
                           int colour) {
    Add_Filled_Rect_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, band_top, NAD_SHEET_RIGHT, band_bottom, colour);
    Add_Button_to_Scrollable_View_Area(area, NAD_SHEET_X_TITLE, y, title, NAD_SHEET_TITLE_FONT, BLACK_CI, expanded,
                                       NAD_Sheet_Always_Active());
}

int NAD_Sheet_Group(int area, int y, const char* title, int* expanded, int colour,
                    const std::function<int(int top)>& content) {
    NAD_Sheet_Group_Title(area, y - 13, y + 6, y, title, expanded, colour);
    if (expanded && *expanded) return content(y + 12) + 24;
    return y + 25;
}
