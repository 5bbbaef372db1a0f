/*
 * Draws the repeated pieces of the parameter sheets into a scrollable area and guards number
 * fields with a range. The drawing helpers build on each other: column heads on the text row,
 * folding groups on the group title. Vertical positions travel through return values, so that a
 * caller can place the next piece below the last. Guarded fields are remembered by the address of
 * their value, and the change callback uses that address to find the range and the value to
 * restore.
 */
#include "nad_sheet_common.h"

#include <vector>

#include "core_charset.h"
#include "messages.h"
#include "module_state.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

bool Empty(const char* text) { return !text || !*text; }

// A checked field: the value it is bound to, its range and what it showed last.
struct CHECKED_FIELD {
    double* value;
    const NAD_RANGE* range;
    // Taken from the value when the field is built, even if that lies outside the range, and then
    // from each accepted entry.
    double shown;
};

struct CHECKED_FIELDS {
    std::vector<CHECKED_FIELD> fields;
};

// The result points into the vector, so it must not be kept across the adding of a field.
CHECKED_FIELD* Checked_Field_Of(double* value) {
    for (CHECKED_FIELD& f : Module_State<CHECKED_FIELDS>().fields)
        if (f.value == value) return &f;
    return nullptr;
}

// Runs with the entry already in the bound value. With a minimum of 1.0 and 1.35 shown before,
// typing 0.5 puts 1.35 back and reports 0.5.
void Checked_Field_Changed(int, double* number) {
    CHECKED_FIELD* f = Checked_Field_Of(number);
    if (!f) return;
    if (NAD_In_Range(*f->range, *number)) {
        f->shown = *number;
        return;
    }
    const double typed = *number;
    *number = f->shown;
    Message_Printf("Eingabe nicht übernommen: %s."_ct, NAD_Fault_Text(*f->range, typed).c_str());
}

} // namespace

int* NAD_Sheet_Always_Active() {
    static int one = 1;
    // Set again on each call, since callers get a writable pointer to the one shared int.
    one = 1;
    return &one;
}

int* NAD_Sheet_Never_Active() {
    static int zero = 0;
    zero = 0;
    return &zero;
}

int NAD_Sheet_Colour(const int (&rgb)[3]) { return Nearest_RGB_Color(rgb[0], rgb[1], rgb[2]); }

// The strip from x = 56 to 200 stays unfilled, so the parameter column keeps its background.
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

// With y = 40 the band runs from 27 to 46. Folded, the next title is at 65; open, the content
// starts at 52 and, if it returns 120, the next title is at 144.
int NAD_Sheet_Group(int area, int y, const char* title, int* expanded, int colour,
                    const std::function<int(int top)>& content) {
    NAD_Sheet_Group_Title(area, y - 13, y + 6, y, title, expanded, colour);
    if (expanded && *expanded) return content(y + 12) + 24;
    return y + 25;
}

void NAD_Sheet_Checked_Field(int area, int x, int y, double* value, const char* format, int font, int* active,
                             const NAD_RANGE* range) {
    Add_Float_Field_to_Scrollable_View_Area(area, x, y, value, format, font, BLACK_CI, active);
    if (!range || !value) return;
    // A field stays bound to the same value when its sheet is built again.
    if (CHECKED_FIELD* f = Checked_Field_Of(value)) *f = {value, range, *value};
    else Module_State<CHECKED_FIELDS>().fields.push_back({value, range, *value});
    // Applies to the last element of the area, so no other element may be added between the field
    // and this call.
    Set_Change_Callback_of_Last_Element(area, Checked_Field_Changed);
}
