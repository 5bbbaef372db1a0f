/*
 * Builds the numeric fields of a mask by turning each request into a printf format and a double to
 * edit, then handing both to one common routine that picks colour and editability and records the
 * field's rectangle. Int fields go through a double shadow, so ints and reals share that path. The
 * returned widths include label and unit, so a caller can place the next item. Without a current
 * area no element is added, but value limits are still applied.
 */
#include "mask_fields.h"

#include <algorithm>
#include <cstdio>

#include "core_charset.h"
#include "mask_helpers.h"
#include "mask_state.h"
#include "messages.h"
#include "numeric.h"
#include "screen_draw.h"
#include "screen_text.h"
#include "sketch.h"
#include "view_area.h"

namespace {

// Eight pixels per character plus 15 for the frame: n = 8 gives 79.
int Field_Width(int n) { return 8 * n + 15; }

// Adds the number element of a field at x0 (steps 1 to 4); 0 when nothing was added,
// else the field's width.
int Number_Field(int x0, int y, double* value, const char* format, int n, const int* activity) {
    MASK_STATE& s = Mask_State();
    // A result of 0 also tells the callers below not to register a display factor.
    if (s.area_key < 0 || n < 1) return 0;
    const int w = Field_Width(n);
    const int act = Activity_Of(activity);
    int colour = s.text_colour;
    // The view area receives the address of one of two shared state ints, not the caller's
    // activity pointer, so the activity is evaluated once, here.
    int* active = &s.always_active;
    if (act == -1) {
        colour = Lighten_Color_Index(s.text_colour, 40.0);
        active = &s.never_active;
        s.background_colour = Nearest_Color_Index(220, 220, 220);
        Add_Sketch_Filled_Rect(x0, y + 5, x0 + w - 1, y - 13);
    } else if (act != 1) {
        colour = Mask_Grey();
        active = &s.never_active;
    }
    // Only the style bits of the mask font are passed on; its base number is dropped.
    Add_Float_Field_to_Scrollable_View_Area(s.area_key, x0 + 7, y, value, format, s.font & MASK_FONT_STYLE_BITS,
                                            colour, active);
    Set_Last_Mask_Element(x0, y - 13, x0 + w, y + 5, act);
    return w;
}

// n = 8 and d = 2 give "%8.2f".
void Real_Format(char* format, size_t size, int n, int d) { std::snprintf(format, size, "%%%d.%df", n, d); }

// A unit text after the field's end e; the distance from x to its end.
int Unit_Text(int x, int y, int e, const char* unit, const int* activity) {
    // Measured from x, so label and field are included: with x = 10 and e = 100 the result is 90
    // without a unit, and 123 with a unit 20 pixels wide.
    if (!unit || !*unit) return e - x;
    if (!Mask_Area_Current()) return e + 3 - x;
    Add_Text_to_Scrollable_View_Area(Get_Mask_Area(), e + 3, y, unit, Get_Mask_Font(), Mask_Item_Colour(activity), 0);
    return e + 3 + Mask_Label_Width(unit) - x;
}

// The notice of a value beyond a limit, with the field's name as text.
void Limit_Notice(const char* name, const char* verb, double limit, int d) {
    char number[64];
    // A negative precision would count as omitted and print six decimals, hence the lower bound of
    // 0.
    std::snprintf(number, sizeof number, "%.*f", std::max(d, 0), limit);
    Message_Hinweis(0, "%s darf den Wert %s nicht %s", name, number, verb);
}

} // namespace

int Add_Int_Field_to_Mask(int x, int y, int* value, int n, const int* activity) {
    double* shadow = Mask_Int_Shadow(value);
    // The int is refreshed from its shadow on each call, so a shadow of 2.6 makes it 3.
    if (value) *value = Round_Half_Away(*shadow);
    char format[16];
    std::snprintf(format, sizeof format, "%%%d.0f", n);
    return Number_Field(x, y, shadow, format, n, activity);
}

int Add_Int_Field_with_Limits_to_Mask(int x, int y, int* value, int n, int lo, int hi, const int* activity) {
    double* shadow = Mask_Int_Shadow(value);
    // The upper limit is applied last and wins if the limits cross: with lo = 10 and hi = 5, a
    // shadow of 3 becomes 10, then 5.
    if (*shadow < lo) *shadow = lo;
    if (*shadow > hi) *shadow = hi;
    char format[16];
    std::snprintf(format, sizeof format, "%%%d.0f", n);
    return Number_Field(x, y, shadow, format, n, activity);
}

int Add_Float_Field_to_Mask(int x, int y, double* value, int n, int d, const int* activity) {
    char format[24];
    Real_Format(format, sizeof format, n, d);
    return Number_Field(x, y, value, format, n, activity);
}

int Add_Colored_Float_Field_to_Mask(int x, int y, double* value, int n, int d, int colour, const int* activity) {
    const int text_colour = Get_Mask_Text_Color();
    // The field takes its colour from the mask state while it is added, so the colour is swapped
    // in for that call and put back for later elements.
    Set_Mask_Text_Color(colour);
    const int w = Add_Float_Field_to_Mask(x, y, value, n, d, activity);
    Set_Mask_Text_Color(text_colour);
    return w;
}

int Add_Labelled_Float_Field_to_Mask(int x, int y, const char* label, double* value, int n, int d,
                                     const char* unit, const int* activity) {
    int x0 = x;
    if (label && *label) {
        if (Mask_Area_Current()) {
            Add_Text_to_Scrollable_View_Area(Get_Mask_Area(), x, y, label, Get_Mask_Font(), Mask_Item_Colour(activity), 0);
            const int w = Mask_Measure(label, Get_Mask_Font());
            // A label measuring 30 pixels starts the field at x + 36 plus the style extra; one
            // that measures nothing leaves a gap of 3.
            x0 = x + (w > 0 ? w + 6 : 3) + Mask_Style_Extra(Get_Mask_Font());
        } else {
            x0 = x + 3;
        }
    }
    const int e = x0 + Add_Float_Field_to_Mask(x0, y, value, n, d, activity);
    return Unit_Text(x, y, e, unit, activity);
}

int Add_Float_Field_with_Limits_to_Mask(int x, int y, double* value, double factor, int n, int d, double lo,
                                        double hi, const char* name, const int* activity) {
    const int w = Add_Float_Field_to_Mask(x, y, value, n, d, activity);
    // A factor of 1 changes nothing and needs no record.
    if (w > 0 && factor != 1.0) Register_Mask_Display_Factor(value, factor);
    if (!value) return w;
    // The excess is rounded to d decimals before the notice is decided: with hi = 10 and d = 1, a
    // value of 10.04 is cut to 10 silently, while 10.06 also gives the notice. Limits apply to the
    // stored value, not to the one multiplied by the factor.
    if (name) {
        if (Round_to_Digits(*value - hi, d) > 0) Limit_Notice(name, "überschreiten"_ct, hi, d);
        else if (Round_to_Digits(*value - lo, d) < 0) Limit_Notice(name, "unterschreiten", lo, d);
    }
    *value = std::min(std::max(*value, lo), hi);
    return w;
}

int Add_Scaled_Float_Field_to_Mask(int x, int y, const char* label, const char* value_text, double* value,
                                   double factor, int n, int d, const char* unit, const int* activity) {
    int x0 = x;
    // The pair's own width plus 3 pixels gives the field's start.
    if (label && *label) x0 = Mask_Area_Current() ? x + Add_Label_Value_Pair_to_Mask(x, y, label, value_text, activity) + 3
                                                  : x + 3;
    const int w = Add_Float_Field_to_Mask(x0, y, value, n, d, activity);
    if (w > 0 && factor != 1.0) Register_Mask_Display_Factor(value, factor);
    return Unit_Text(x, y, x0 + w, unit, activity);
}
