// The text, pair, field and toggle adders of the mask helpers.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "mask_helpers.h"
#include "mask_state.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

constexpr int kAdderFieldFont = 0; // the fixed-cell font of text and number fields
constexpr int kAdderFormatted = 256; // a formatted text with its NUL

// Read from the mask state at each call, so the adders follow a change of the current area.
int Adder_Area() { return Mask_State().area_key; }

// A text element of the current area.
void Adder_Place_Text(int x, int y, const char* text, int font, int colour) {
    Add_Text_to_Scrollable_View_Area(Adder_Area(), x, y, text, font, colour, 0);
}

// Returns the width taken up, as the other adders do, so the caller can place the next item to the
// right.
int Adder_Standard_Text(int x, int y, const char* text, const int* active) {
    const int font = Mask_State().font;
    Adder_Place_Text(x, y, text, font, Mask_Item_Colour(active));
    return Mask_Standard_Width(Mask_Measure(text, font), font);
}

// W + 5, or 2 without width: the width of the bold adders.
int Adder_Bold_Width(int w) { return w > 0 ? w + 5 : 2; }

// Drawn with the style bit but measured without it; the fixed addition makes up the width, so a
// measured 40 returns 45.
int Adder_Bold_Text(int x, int y, const char* text, int colour) {
    const int font = Mask_State().font;
    Adder_Place_Text(x, y, text, font | MASK_FONT_STYLE2_BIT, colour);
    return Adder_Bold_Width(Mask_Measure(text, font));
}

// Horizontal placement of an aligned item of the given width.
int Adder_Align_X(int x, int width, int horizontal) {
    // 1 puts the right edge on x, 4 the middle, and other values the left edge: x 100 and width 30
    // give 70, 85 and 100.
    if (horizontal == 1) return x - width;
    if (horizontal == 4) return x - Round_Half_Away(width / 2.0);
    return x;
}

// Only 0 and 4 move the item, by 9 and 5 downwards; other values keep y as given.
int Adder_Align_Y(int y, int vertical) {
    if (vertical == 0) return y + 9;
    if (vertical == 4) return y + 5;
    return y;
}

// The horizontal middle of the current area in its content coordinates: half the
// width of its registration, or of its view without one.
int Adder_Area_Centre() {
    const Mask_Registrations& r = Mask_Hover_Registrations();
    // Searched from the end, so the latest registration counts if the area was registered more
    // than once. Half of right minus left is relative to the area, not to the screen.
    for (int i = r.count - 1; i >= 0; --i)
        if (r.records[i].area_key == Adder_Area()) return (r.records[i].right - r.records[i].left) / 2;
    int w = 0, h = 0;
    Get_View_Size_of_Scrollable_View_Area(Adder_Area(), &w, &h);
    return w / 2;
}

// Label and value of a pair (in the fonts of the mask font's bold bit); returns
// lwt, the label's part of the width, and sets vw to the value's width (0 for an
// empty value).
int Adder_Pair(int x, int y, const char* label, const char* value, const int* active, int* vw) {
    const bool bold = (Mask_State().font & MASK_FONT_BOLD_BIT) != 0;
    const int s = bold ? 2 : 0;
    const int colour = Mask_Item_Colour(active);
    Adder_Place_Text(x, y, label, bold ? 0x11000 : MASK_FONT_NORMAL, colour);
    // Measured in the normal font even for bold, with s making up 2: a label of 30 gives 33, or 35
    // in bold. A label without width gives 0 or 2.
    const int lw = Mask_Measure(label, MASK_FONT_NORMAL);
    const int lwt = lw > 0 ? lw + s + 3 : s;
    *vw = 0;
    if (!value || !*value) return lwt;
    Adder_Place_Text(x + lwt + 1, y + 1, value, bold ? 0x11002 : MASK_FONT_SMALL, colour);
    *vw = Mask_Measure(value, MASK_FONT_SMALL);
    return lwt;
}

// With a label part of 33 and a value of 12 the pair is 33 + 16 = 49 wide; in bold it is 35 + 2 +
// 16 = 53. A value that is not empty but measures 0 still adds 1.
int Adder_Pair_Width(int lwt, const char* value, int vw, int s) {
    if (!value || !*value) return lwt;
    return lwt + s + (vw < 1 ? 1 : vw + 4);
}

// The element activity and colour of a text field by its state int.
struct Adder_Field_Look {
    int colour;
    int* active;
};

// Three looks: 1 is active in the text colour, -1 inactive in the text colour, anything else
// inactive and grey. The pointer refers to the mask state's own ints, not to the caller's, so a
// later change of *state does not reach the field through it.
Adder_Field_Look Adder_Field_Look_Of(const int* state) {
    MASK_STATE& s = Mask_State();
    const int v = Activity_Of(state);
    if (v == 1) return {s.text_colour, &s.always_active};
    if (v == -1) return {s.text_colour, &s.never_active};
    return {Mask_Grey(), &s.never_active};
}

int Adder_Text_Field(int x, int y, char* buffer, const int* state) {
    const Adder_Field_Look look = Adder_Field_Look_Of(state);
    Add_Text_Field_to_Scrollable_View_Area(Adder_Area(), x + 7, y, buffer, kAdderFieldFont, look.colour, look.active);
    const int w = Mask_Measure(buffer, kAdderFieldFont);
    // A measured text of 80 gives a field of 96; an empty one still gets 13. The element frame
    // starts at x, 7 to the left of the text.
    const int width = w > 0 ? w + 16 : 13;
    Set_Last_Mask_Element(x, y - 13, x + width, y + 5, Activity_Of(state));
    return width;
}

// Rewrites the buffer as exactly n characters, left-justified and blank-padded.
void Adder_Pad(char* buffer, int n) {
    char format[32];
    // The doubled percent sign survives as one: n = 12 yields "%-12.12s", where the minus pads on
    // the right and the precision cuts longer text.
    std::snprintf(format, sizeof format, "%%-%d.%ds", n, n);
    // A second array is needed because source and target of snprintf must not overlap. It limits
    // the result to 266 characters.
    char padded[267];
    std::snprintf(padded, sizeof padded, format, buffer);
    // Copies the NUL too, so the caller's buffer must hold n + 1 bytes, however short its text is.
    std::memcpy(buffer, padded, std::strlen(padded) + 1);
}

} // namespace

// Does not test for a current area as Add_Text_to_Mask does; the caller must have made one
// current.
int Add_Label_to_Mask(int x, int y, const char* text, const int* active) { return Adder_Standard_Text(x, y, text, active); }

int Add_Text_to_Mask(int x, int y, const char* text, const int* active) {
    if (!Mask_Area_Current()) return 0;
    return Adder_Standard_Text(x, y, text, active);
}

int Add_Formatted_Text_to_Mask(int x, int y, const char* format, ...) {
    if (!Mask_Area_Current()) return 0;
    char text[kAdderFormatted];
    va_list args;
    va_start(args, format);
    // Longer results are cut to 255 characters. Text that may contain percent signs belongs in an
    // argument, not in the format.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return Adder_Standard_Text(x, y, text, nullptr);
}

int Add_Bold_Text_to_Mask(int x, int y, const char* text, const int* active) {
    if (!Mask_Area_Current()) return 0;
    return Adder_Bold_Text(x, y, text, Mask_Item_Colour(active));
}

int Add_Formatted_Bold_Text_to_Mask(int x, int y, const char* format, ...) {
    if (!Mask_Area_Current()) return 0;
    char text[kAdderFormatted];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // There is no activity argument here, so the mask's text colour is used directly.
    return Adder_Bold_Text(x, y, text, Mask_State().text_colour);
}

int Add_Small_Text_to_Mask(int x, int y, const char* text, const int* active) {
    if (!Mask_Area_Current()) return 0;
    const int font = Mask_State().font | 2;
    Adder_Place_Text(x, y, text, font, Mask_Item_Colour(active));
    // The text is measured in the small font, but the standard width is worked out with the
    // unchanged mask font.
    return Mask_Standard_Width(Mask_Measure(text, font), Mask_State().font);
}

int Add_Small_Bold_Text_to_Mask(int x, int y, const char* text, const int* active) {
    if (!Mask_Area_Current()) return 0;
    const int font = Mask_State().font | 0x10002;
    Adder_Place_Text(x, y, text, font, Mask_Item_Colour(active));
    // Here the measuring font includes the added style bits, unlike in Adder_Bold_Text.
    return Adder_Bold_Width(Mask_Measure(text, font));
}

int Add_Aligned_Text_to_Mask(int x, int y, const char* text, int vertical, int horizontal, const int* active) {
    if (!Mask_Area_Current()) return 0;
    const int font = Mask_State().font;
    const int width = Mask_Standard_Width(Mask_Measure(text, font), font);
    // The width must be known first, since right and centre alignment move x by it; the returned
    // width is the same for each alignment.
    Adder_Place_Text(Adder_Align_X(x, width, horizontal), Adder_Align_Y(y, vertical), text, font, Mask_Item_Colour(active));
    return width;
}

int Add_Label_Centred_on_X_to_Mask(int x, int y, const char* text, const int* active) {
    const int font = Mask_State().font;
    const int width = Mask_Standard_Width(Mask_Measure(text, font), font);
    Adder_Place_Text(Adder_Align_X(x, width, 4), y, text, font, Mask_Item_Colour(active));
    return width;
}

int Add_Text_Centred_in_Mask(int y, const char* text, const int* active) {
    if (!Mask_Area_Current()) return 0;
    return Add_Label_Centred_on_X_to_Mask(Adder_Area_Centre(), y, text, active);
}

int Add_Label_Centred_in_Mask(int y, const char* text, const int* active) {
    return Add_Label_Centred_on_X_to_Mask(Adder_Area_Centre(), y, text, active);
}

int Add_Clickable_Label_to_Mask(int x, int y, const char* text, int value, int* target, const int* active) {
    const int width = Adder_Standard_Text(x, y, text, active);
    // Tested once, when the label is added. Any activity other than 0 gets a click area, so -1
    // does too, and the area covers the whole returned width from y - 10 to y.
    if (Activity_Of(active)) {
        Add_Int_Click_Area_to_Scrollable_View_Area(Adder_Area(), x, y - 10, x + width, y, value, target);
        // Acts on the last click area, so it must directly follow the call that adds it.
        Set_Cursor_of_Last_Click_Area(Adder_Area(), MASK_CLICK_CURSOR);
    }
    return width;
}

int Add_Clickable_Text_to_Mask(int x, int y, const char* text, int value, int* target, const int* active) {
    if (!Mask_Area_Current()) return 0;
    return Add_Clickable_Label_to_Mask(x, y, text, value, target, active);
}

int Add_Label_Value_Pair_to_Mask(int x, int y, const char* label, const char* value, const int* active) {
    int vw = 0;
    const int lwt = Adder_Pair(x, y, label, value, active, &vw);
    // Only the bold bit is passed, because Adder_Pair too looks at that bit alone and ignores the
    // other styles.
    return Adder_Pair_Width(lwt, value, vw, Mask_Style_Extra(Mask_State().font & MASK_FONT_BOLD_BIT));
}

int Add_Value_Pair_to_Mask(int x, int y, const char* label, const char* value, const int* active) {
    if (!Mask_Area_Current()) return 0;
    return Add_Label_Value_Pair_to_Mask(x, y, label, value, active);
}

int Add_Bold_Value_Pair_to_Mask(int x, int y, const char* label, const char* value, const int* active) {
    if (!Mask_Area_Current()) return 0;
    const int font = Mask_State().font;
    // The pair adder takes its fonts from the mask state, so the bit is set there for this one
    // call and the old font put back afterwards; otherwise later texts would turn bold.
    Mask_State().font = font | MASK_FONT_BOLD_BIT;
    const int width = Add_Label_Value_Pair_to_Mask(x, y, label, value, active);
    Mask_State().font = font;
    return width;
}

int Add_Label_Value_Unit_to_Mask(int x, int y, const char* label, const char* value, const char* unit,
                                 const int* active) {
    if (!Mask_Area_Current()) return 0;
    const bool bold = (Mask_State().font & MASK_FONT_BOLD_BIT) != 0;
    const int s = bold ? 2 : 0;
    int vw = 0;
    const int lwt = Adder_Pair(x, y, label, value, active, &vw);
    const int r = Adder_Pair_Width(lwt, value, vw, s);
    if (!unit || !*unit) return r;
    // After a value the unit moves 1 to the left, and the total shrinks by the same 1. Label 30,
    // value 12 and unit 10 without bold: the pair is 49, the unit starts at x + 48 and the result
    // is 49 + 13 - 1 = 61.
    const int v = value && *value ? 1 : 0;
    Adder_Place_Text(x + r - v, y - 5, unit, bold ? 0x11002 : MASK_FONT_SMALL, Mask_Item_Colour(active));
    const int uw = Mask_Measure(unit, MASK_FONT_SMALL);
    return r + (uw > 0 ? uw + s + 3 : s) - v;
}

int Add_Aligned_Label_Value_to_Mask(int x, int y, const char* label, const char* value, int vertical,
                                    int horizontal, const int* active) {
    const int styles = Mask_State().font & MASK_FONT_STYLE_BITS;
    const int lw = Mask_Measure(label, MASK_FONT_NORMAL);
    // Gives the same widths as the unaligned pair: label 30 and value 12 make 33 + 18 - 2 = 49
    // without styles and 35 + 18 = 53 with them. Here any style bit counts, not just bold.
    const int d = (lw > 0 ? lw + 3 : 0) + (styles ? 2 : 0);
    int width = d;
    int value_font = MASK_FONT_SMALL;
    const bool has_value = value && *value;
    if (has_value) {
        const int vw = Mask_Measure(value, MASK_FONT_SMALL);
        width = d + (vw > 0 ? vw + 6 : 3) - (styles ? 0 : 2);
        value_font = 0x1002 | styles;
    }
    // The pair is aligned as a whole, so label and value both start from this shifted x.
    const int ax = Adder_Align_X(x, width, horizontal);
    const int ay = Adder_Align_Y(y, vertical);
    const int colour = Mask_Item_Colour(active);
    Adder_Place_Text(ax, ay, label, MASK_FONT_NORMAL | styles, colour);
    if (has_value) Adder_Place_Text(ax + d + 1, ay + 1, value, value_font, colour);
    return width;
}

int Add_Aligned_Value_Pair_to_Mask(int x, int y, const char* label, const char* value, int vertical,
                                   int horizontal, const int* active) {
    if (!Mask_Area_Current()) return 0;
    return Add_Aligned_Label_Value_to_Mask(x, y, label, value, vertical, horizontal, active);
}

// The unnamed length is ignored; the field's width follows from the text as it is now.
int Add_Text_Field_to_Mask(int x, int y, char* buffer, int, const int* state) {
    if (!Mask_Area_Current()) return 0;
    return Adder_Text_Field(x, y, buffer, state);
}

int Add_Padded_Text_Field_to_Mask(int x, int y, char* buffer, int n, const int* state) {
    if (!Mask_Area_Current()) return 0;
    // Rewrites the caller's text in place, which needs n + 1 bytes. Because of the blanks, even an
    // empty text gives a field measured for n characters.
    if (buffer) Adder_Pad(buffer, n);
    return Adder_Text_Field(x, y, buffer, state);
}

int Add_Text_Field_of_Width_to_Mask(int x, int y, char* buffer, int length, int n, const int* state) {
    if (!Mask_Area_Current()) return 0;
    // Padded to the larger of both numbers, so the buffer needs that many bytes and one for the
    // NUL, even if only n characters are visible.
    if (buffer) Adder_Pad(buffer, std::max(length, n));
    Adder_Text_Field(x, y, buffer, state);
    Set_Visible_Length_of_Last_Text_Field(Adder_Area(), n);
    const int width = n * 8 + 19;
    // Replaces the frame Adder_Text_Field has just set, which was measured over the whole padded
    // text. The new one depends on n alone: 10 visible characters give 99.
    Set_Last_Mask_Element(x, y - 13, x + width, y + 5, Activity_Of(state));
    return width;
}

int Add_Toggle_to_Mask(int x, int y, const char* text, int value, int* variable, const int* active) {
    if (!Mask_Area_Current()) return 0;
    const int font = Mask_State().font;
    // Bold marks the choice as it stands when the toggle is added; an inactive toggle is not set
    // bold even if the variable holds its value.
    const bool chosen = variable && *variable == value && Activity_Of(active) != 0;
    const char* shown = text ? text : "";
    Add_Toggle_to_Scrollable_View_Area(Adder_Area(), x + 20, y, shown, chosen ? font | MASK_FONT_BOLD_BIT : font,
                                       Mask_Item_Colour(active), value, variable, const_cast<int*>(active));
    int width = 13;
    if (*shown) {
        // Measured without the bold bit of a chosen toggle, so the width does not depend on the
        // choice. A text of 40 gives 63 plus the style extra; a toggle without text stays at 13.
        const int w = Mask_Measure(shown, font);
        width = w > 0 ? w + Mask_Style_Extra(font) + 23 : 20 + Mask_Style_Extra(font);
    }
    Set_Last_Mask_Element(x, y - 13, x + width, y + 5, Activity_Of(active));
    return width;
}

int Add_Clamped_Float_Field_to_Mask(int x, int y, double* value, const int* active) {
    char format[16];
    // Yields "%8.1f": eight characters with one decimal.
    std::snprintf(format, sizeof format, "%%%d.%df", 8, 1);
    const int font = kAdderFieldFont | (Mask_State().font & MASK_FONT_STYLE_BITS);
    Add_Float_Field_to_Scrollable_View_Area(Adder_Area(), x + 7, y, value, format, font, Mask_Item_Colour(active),
                                            const_cast<int*>(active));
    // The limits are registered for the address of value, and the callback is handed a pointer to
    // find them by, so value must stay at the same place while the field is in use.
    Register_Mask_Clamp(value, 500.0, 2200.0);
    // Must come right after the field is added, as it applies to the last element. The lambda
    // captures nothing and gets the number through its pointer.
    Set_Change_Callback_of_Last_Element(Adder_Area(), [](int, double* number) { Clamp_Mask_Float_Value(number); });
    return 79;
}

// Runs the same clamp as the field's change callback; the pointer must be the one registered, not
// the address of a copy.
void Clamp_Mask_Float_Value(double* value) { Clamp_Registered_Mask_Value(value); }
