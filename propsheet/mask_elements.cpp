// Tick boxes, choice lists, shaded and underlined texts and the import buttons of the
// input masks.
#include "mask_elements.h"

#include <algorithm>
#include <cstdio>

#include "core_charset.h"
#include "counted_alloc.h"
#include "screen_draw.h"
#include "screen_text.h"
#include "section_force_tool.h"
#include "sketch.h"
#include "view_area.h"

namespace {

constexpr const char* kElementImportButtons = "QvxGrImportButton.bmp";

// The adders below that need a current area return this key when there is none and the key is
// negative, else 0.
int Element_Area() { return Mask_State().area_key; }

// The own activity switches of the two import buttons keep the value of their last call.
struct Element_Import_Switches {
    int rmx = 0;
    int ascii = 0;
};

Element_Import_Switches& Element_Switches() {
    // The addresses of these fields are passed on as activity pointers, so they need storage that
    // outlives the adder call. Buttons of the same kind share one switch, and the last call sets
    // it for all of them.
    static Element_Import_Switches s;
    return s;
}

// Text colour and element activity of the activity value.
struct Element_Look {
    int colour;
    int* active;
};

// Activity 1 gives the text colour and an active element, -1 the highlighted colour without
// activity, and anything else grey without activity. The pointer leads to a flag of the mask state
// and not to the caller's variable, so a later change of that variable does not reach the element
// through it.
Element_Look Element_Look_Of(int activity, int highlighted_colour) {
    MASK_STATE& s = Mask_State();
    if (activity == 1) return {s.text_colour, &s.always_active};
    if (activity == -1) return {highlighted_colour, &s.never_active};
    return {Mask_Grey(), &s.never_active};
}

// A text of the adders 3 to 5 in the mask font: text colour, grey while inactive.
void Element_Plain_Text(int x, int y, const char* text, const int* activity) {
    Add_Text_to_Scrollable_View_Area(Element_Area(), x, y, text, Mask_State().font, Mask_Item_Colour(activity), 0);
}

// The width rule of the underlined and shaded texts: base + measured width (+2 styled)
// for a text with width, else the bare base (+2 styled).
int Element_Patch_Width(const char* text, int with_text, int without_text) {
    const int font = Mask_State().font;
    // A measured width of 50 gives 57 for an underlined text (7, 4) and 59 for a shaded one (9,
    // 6); a width of 0 gives 4 and 6, each before the style extra.
    const int w = Mask_Measure(text, font);
    return (w > 0 ? w + with_text : without_text) + Mask_Style_Extra(font);
}

// A filled sketch rectangle in a colour; the mask background colour is restored.
void Element_Patch(double x1, double y1, double x2, double y2, int colour) {
    const int background = Get_Mask_Bg_Color();
    Set_Mask_Bg_Color(colour);
    Add_Sketch_Filled_Rect(x1, y1, x2, y2);
    Set_Mask_Bg_Color(background);
}

// The width is fixed at 51. The two import adders place the button 3 pixels after their text,
// which is why they add 54 to the advance they return.
void Element_Import_Button(int x, int y, int height, int row, int transparent, const char* hint, int value, int* target,
                   int* activity) {
    Add_Bitmap_Button_to_Scrollable_View_Area(Element_Area(), x, y, 51, height, kElementImportButtons, row, transparent,
                                              MASK_CLICK_CURSOR, hint, value, target, activity);
}

} // namespace

int Add_Button_to_Mask(int x, int y, const char* text, int* state, int* activity) {
    if (!Mask_Area_Current()) return Element_Area() < 0 ? Element_Area() : 0;
    MASK_STATE& s = Mask_State();
    const int act = Activity_Of(activity);
    // The white patch behind the box is added only on this one background colour, and not for a
    // greyed button.
    const bool patch = s.background_colour == Nearest_Color_Index(255, 251, 240) && (act == 1 || act == -1);
    const Element_Look look = Element_Look_Of(act, s.text_colour);
    // The font is chosen when the button is added, so a state changed later shows in bold only
    // after the mask has been built again.
    const int font = (state && *state && act) ? s.font | MASK_FONT_BOLD_BIT : s.font;
    if (patch) Element_Patch(x, y, x + 10, y - 10, Nearest_Color_Index(255, 255, 255));
    Add_Button_to_Scrollable_View_Area(Element_Area(), x + 20, y, text, font, look.colour, state, look.active);
    if (act == -1) Add_Text_to_Scrollable_View_Area(Element_Area(), x + 20, y, text, font, look.colour, 0);
    // The label starts 20 pixels after x, so a label 80 wide gives 100; a button without text
    // counts 13.
    const int width = text && *text ? Mask_Label_Width(text) + 20 : 13;
    Set_Last_Mask_Element(x, y - 13, x + width, y + 5, act);
    return width;
}

int Add_Choice_List_to_Mask(int x, int y, const char* texts, const int* colours, int stride, int count,
                            int* selection, int* activity) {
    if (!Mask_Area_Current()) return Element_Area() < 0 ? Element_Area() : 0;
    // A stride below 2 has no room for a character and its terminator.
    if (count < 1 || stride < 2 || !texts) return 0;
    MASK_STATE& s = Mask_State();
    const int act = Activity_Of(activity);
    const Element_Look look = Element_Look_Of(act, Lighten_Color_Index(s.text_colour, 40.0));
    auto* items = static_cast<CHOICE_ITEM*>(Counted_Realloc(nullptr, count * static_cast<int>(sizeof(CHOICE_ITEM)), 1));
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        // texts is one block of count fields, each stride bytes long and zero-terminated. The
        // items point into it without copying, so the caller's block must stay in place as long as
        // the list uses them.
        items[i].text = texts + static_cast<long>(i) * stride;
        items[i].colour = colours ? colours[i] : look.colour;
        widest = std::max(widest, Mask_Label_Width(items[i].text));
    }
    // The list takes its width in units of 8 pixels, rounded down: a widest text of 100 gives m 12
    // and a result of 8 * 12 + 33 = 129.
    const int m = widest / 8;
    if (act == -1) {
        s.background_colour = Nearest_Color_Index(220, 220, 220);
        Add_Sketch_Filled_Rect(x, y - 13, x + 8 * m + 32, y + 5);
    }
    Add_Choice_List_to_Scrollable_View_Area(Element_Area(), x + 7, y, items, s.font, m, count, selection, look.active);
    // Hands the allocated items to the area. It works on the last element added, so nothing may be
    // added between the list and this call.
    Adopt_Choice_Items_of_Last_Element(Element_Area());
    Set_Last_Mask_Element(x, y - 13, x + 8 * m + 33, y + 5, act);
    return 8 * m + 33;
}

int Add_Underlined_Text_to_Mask(int x, int y, const char* text, const int* activity) {
    if (!Mask_Area_Current()) return Element_Area() < 0 ? Element_Area() : 0;
    // The line lies 3 pixels below the baseline and extends 2 pixels beyond the text on both
    // sides.
    Add_Sketch_Line(x - 2, y + 3, x + Mask_Label_Width(text) + 2, y + 3);
    Element_Plain_Text(x, y, text, activity);
    return Element_Patch_Width(text, 7, 4);
}

int Add_Shaded_Text_to_Mask(int x, int y, const char* text, const int* activity) {
    if (!Mask_Area_Current()) return Element_Area() < 0 ? Element_Area() : 0;
    // The rectangle is added before the text that belongs on it, with 3 pixels to spare on either
    // side.
    Add_Sketch_Filled_Rect(x - 3, y + 5, x + Mask_Label_Width(text) + 3, y - 12);
    Element_Plain_Text(x, y, text, activity);
    return Element_Patch_Width(text, 9, 6);
}

int Add_Shaded_Bold_Text_to_Mask(int x, int y, const char* text, const int* activity) {
    if (!Mask_Area_Current()) return Element_Area() < 0 ? Element_Area() : 0;
    Add_Sketch_Filled_Rect(x - 3, y + 5, x + Mask_Label_Width(text) + 3, y - 12);
    // The bold adder's own advance is kept, and 6 pixels account for the 3 on each side of the
    // shade.
    return Add_Bold_Text_to_Mask(x, y, text, activity) + 6;
}

int Add_Clear_Collectives_Button_to_Mask(int x, int y, const char* hint, int value, int* target, int* activity) {
    Element_Import_Button(x, y, 36, 36, Nearest_Color_Index(198, 222, 228), hint, value, target, activity);
    if (!Mask_Area_Current()) return 0;
    // Any non-zero activity becomes 1, so a highlighted value of -1 gives the label the look of an
    // active one.
    const int look = Activity_Of(activity) ? 1 : 0;
    return Add_Label_to_Mask(x + 51, y + 12, ".... alle Lastkollektive löschen"_ct, &look);
}

int Add_RMX_Import_Button_to_Mask(int x, int y, const char* label, int value, int* target, const int* activity) {
    char text[100];
    std::snprintf(text, sizeof text, "%s", label ? label : "Lagergrößen importieren aus "_ct);
    int& on = Element_Switches().rmx;
    // Without the section force tool the switch is 0 whatever the caller passes, which turns the
    // texts grey and the button inactive. The caller's own activity still decides between picture
    // and label below.
    on = Section_Force_Tool_Available() ? Activity_Of(activity) : 0;
    const int white = Nearest_Color_Index(255, 255, 255);
    int g = x + 21;
    if (Mask_Area_Current()) {
        Add_Text_to_Scrollable_View_Area(Element_Area(), x, y, text, Mask_State().font, Mask_Item_Colour(&on), 0);
        const int e = x + Mask_Label_Width(text);
        if (Activity_Of(activity)) Add_Picture_File_to_Scrollable_View_Area(Element_Area(), "QvxJ7.bmp", e, y - 12, e + 55, y + 2, white);
        else Add_Label_to_Mask(e, y, "J7-", &on);
        g = e + 21;
        Add_Text_to_Scrollable_View_Area(Element_Area(), g, y, "Programmen ...", Mask_State().font, Mask_Item_Colour(&on), 0);
        g += Mask_Label_Width("Programmen ...");
    } else if (Activity_Of(activity)) {
        Add_Picture_File_to_Scrollable_View_Area(Element_Area(), "QvxJ7.bmp", x, y - 12, x + 55, y + 2, white);
    }
    Element_Import_Button(g + 3, y - 23, 33, 0, white, "Werte aus RMX-Bauteil\nimportieren", value, target, &on);
    return g - x + 54;
}

int Add_ASCII_Import_Button_to_Mask(int x, int y, const char* label, int value, int* target, const int* activity) {
    char text[100];
    // The suffix is added to the caller's label as well. Text beyond 99 characters is cut off, and
    // the terminator is always written.
    std::snprintf(text, sizeof text, "%s Datei ...", label ? label : "Lastkollektive importieren aus");
    int& on = Element_Switches().ascii;
    on = Activity_Of(activity);
    // Without a current area e stays at x and the result is 54; a text 200 wide gives 254.
    int e = x;
    if (Mask_Area_Current()) {
        Add_Text_to_Scrollable_View_Area(Element_Area(), x, y, text, Mask_State().font, Mask_Item_Colour(&on), 0);
        e = x + Mask_Label_Width(text);
    }
    Element_Import_Button(e + 3, y - 16, 36, 76, Nearest_Color_Index(255, 255, 255), "Werte aus ASCII-Datei\nimportieren", value,
                  target, &on);
    return e - x + 54;
}

int Add_Explorer_Button_to_Mask(int x, int y, int value, int* target, int* activity) {
    if (!Mask_Area_Current()) return Element_Area() < 0 ? Element_Area() : 0;
    Add_Bitmap_Button_to_Scrollable_View_Area(Element_Area(), x, y, 38, 38, "deskbuts.bmp", 250,
                                              Nearest_Color_Index(255, 251, 240), MASK_CLICK_CURSOR,
                                              "Aufruf Eplorer um Datei zu finden", value, target, activity);
    // Returns 0 and not a width, so the caller has to allow for the 38 pixels of the button
    // itself.
    return 0;
}
