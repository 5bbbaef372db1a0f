// The current target of the mask helpers and the small helpers its adders share.
#include "mask_state.h"

#include "mask_helpers.h"
#include "module_state.h"
#include "screen_text.h"

// Holds the state that the mask helpers share: the current target, the registered areas and the
// hover records. Begin_Mask_Area points this state at one area, and the setters then change font
// and colours for the elements that follow. It must run before a page is filled, or elements would
// use the previous area's settings.
MASK_STATE& Mask_State() { return Module_State<MASK_STATE>(); }
Mask_Registrations& Mask_Hover_Registrations() { return Module_State<Mask_Registrations>(); }
Mask_Hover_Tables& Mask_Hover_Records() { return Module_State<Mask_Hover_Tables>(); }

void Begin_Mask_Area(int key) {
    // Resetting the counts is enough; old records stay in place until new ones overwrite them.
    Mask_Hover_Records().item_count = 0;
    Mask_Hover_Records().hint_count = 0;
    MASK_STATE& s = Mask_State();
    s.area_key = key;
    s.font = MASK_FONT_NORMAL;
    s.text_colour = Nearest_Color_Index(0, 0, 0);
    s.background_colour = Nearest_Color_Index(255, 255, 255);
    s.area_left = -1000;
    s.area_top = -1000;
    const Mask_Registrations& r = Mask_Hover_Registrations();
    // The newest registration is searched first, so it wins if a key occurs twice.
    for (int i = r.count - 1; i >= 0; --i) {
        const MASK_REGISTRATION& reg = r.records[i];
        if (reg.area_key != key) continue;
        s.escape_area = reg.escape_area;
        s.area_left = reg.left;
        s.area_top = reg.top;
        s.sheet_dx = reg.dx;
        s.sheet_dy = reg.dy;
        break;
    }
}

int Get_Mask_Area() { return Mask_State().area_key; }
void Set_Mask_Font(int font) { Mask_State().font = font; }
int Get_Mask_Font() { return Mask_State().font; }
void Set_Mask_Text_Color(int colour) { Mask_State().text_colour = colour; }
int Get_Mask_Text_Color() { return Mask_State().text_colour; }
void Set_Mask_Bg_Color(int colour) { Mask_State().background_colour = colour; }
int Get_Mask_Bg_Color() { return Mask_State().background_colour; }

void Set_Last_Mask_Element(int x1, int y1, int x2, int y2, int activity) {
    int* r = Mask_State().last_element;
    r[0] = x1;
    r[1] = y1;
    r[2] = x2;
    r[3] = y2;
    r[4] = activity;
}

int Mask_Grey() { return Nearest_RGB_Color(198, 195, 198); }

// A null pointer counts as active and gives the text colour.
int Mask_Item_Colour(const int* active) { return Activity_Of(active) == 0 ? Mask_Grey() : Mask_State().text_colour; }

int Mask_Measure(const char* text, int font) {
    // The style bits are removed before measuring, and callers add the style's extra width
    // themselves. Both font calls must stay paired around the measurement.
    Pop_RFont(font & ~MASK_FONT_STYLE_BITS);
    const int w = Coded_Text_Width(text);
    Push_RFont();
    return w;
}

int Mask_Label_Width(const char* text) {
    const int font = Mask_State().font;
    const int w = Mask_Measure(text, font);
    // A width of 40 gives 43 in a plain font and 45 in a styled one.
    return (w >= 1 ? w + 3 : 0) + Mask_Style_Extra(font);
}
