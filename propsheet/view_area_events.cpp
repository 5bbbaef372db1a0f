// The event handler of the scrollable view areas: clicks on the elements, the field
// editors and their chain, and the short keys.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "choice_popup.h"
#include "mouse_keys.h"
#include "prop_sheet.h"
#include "screen_text.h"
#include "short_edit.h"
#include "text_box.h"
#include "view_area_draw.h"
#include "view_area_state.h"

namespace propsheet {

namespace {

constexpr int kEsc = 27, kEnter = 13, kHelp = 315;

// The screen position of an element's canvas point.
struct Place {
    int sx, sy;
};

Place Place_Of(const Origin& o, int x, int y) { return {o.x + x - o.scroll_x, o.y + y - o.scroll_y}; }

int Width_In_Font(const char* text, int font) { return text ? Text_Width(text, font) : 0; }

// The width of "X" + 1 in a font: a text field's pitch.
int Field_Pitch(int font) { return Text_Width("X", font) + 1; }

// Width W of a field for the hit test.
int Hit_Width(const SVA_ELEMENT* e) {
    switch (e->kind) {
    case SVA_FLOAT_FIELD: return Width_In_Font(Field_Text(e).c_str(), e->font);
    case SVA_TEXT_FIELD: return e->y2 * Field_Pitch(e->font);
    default: return e->aux + 18; // choice list
    }
}

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

void Wait_For_Release() {
    while (M_LEFT) Get_Mouse_Event();
}

bool Is_Field(const SVA_ELEMENT* e) {
    return e->kind == SVA_FLOAT_FIELD || e->kind == SVA_TEXT_FIELD || e->kind == SVA_CHOICE_LIST ||
           e->kind == SVA_BITMAP_CHOICE;
}

// A number field's edit. A field with a check keeps what was typed only where the check
// takes it; otherwise the old value stays, and the edit ends in this field (the next
// field of the chain is not opened over the check's message).
int Edit_Number_Field(SVA_ELEMENT* e, const Place& p) {
    if (!e->check || !e->number) return Short_Edit_Float(p.sx - 8, p.sy - 14, e->text, e->number);
    const double old = *e->number;
    bool typed_number = true;
    const int r = Short_Edit_Float_Typed(p.sx - 8, p.sy - 14, e->text, e->number, &typed_number);
    if (typed_number && *e->number == old) return r;
    if (e->check(e->number, old, typed_number)) return r;
    *e->number = old;
    return 0;
}

// Steps 1 and 3 to 5 of field editing; returns the editor's result r.
int Edit_Field(SCROLLABLE_VIEW_AREA& a, SVA_ELEMENT* e) {
    const Origin o = Origin_Of(a);
    const Place p = Place_Of(o, e->x1, e->y1);
    char work[512] = "";
    if (e->kind == SVA_TEXT_FIELD && e->text) {
        std::snprintf(work, sizeof work, "%s", e->text);
        work[std::clamp(e->aux, 0, 511)] = '\0';
    }
    int r = 0;
    switch (e->kind) {
    case SVA_BITMAP_CHOICE:
        r = Run_Bitmap_Choice_Popup(o.y, o.y + (a.y2 - a.y1), p.sx, p.sy, e);
        break;
    case SVA_CHOICE_LIST:
        r = Run_Text_Choice_Popup(p.sx, p.sy, e);
        break;
    case SVA_FLOAT_FIELD:
        r = Edit_Number_Field(e, p);
        break;
    default: // text field
        if (e->y2 < e->aux) Set_Short_Edit_Text_Scrollmode(e->aux);
        r = Short_Edit_Text(p.sx - 8, p.sy - 14, work, e->y2, 0);
        break;
    }
    if (e->kind == SVA_TEXT_FIELD && e->text) std::memcpy(e->text, work, std::strlen(work) + 1);
    if (e->change) {
        if (e->kind == SVA_FLOAT_FIELD) e->change(0, e->number);
        else if (e->kind == SVA_CHOICE_LIST || e->kind == SVA_BITMAP_CHOICE) e->change(e->value ? *e->value : 0, nullptr);
    }
    M_XPOS = p.sx;
    M_YPOS = p.sy - 8;
    return r;
}

// Brings the next field of the chain into view (the scroll is published when it moved).
void Bring_Into_View(SCROLLABLE_VIEW_AREA& a, const SVA_ELEMENT* e) {
    const Origin o = Origin_Of(a);
    int W = 0;
    switch (e->kind) {
    case SVA_FLOAT_FIELD: W = Even(Width_In_Font(Field_Text(e).c_str(), e->font)) + 2; break;
    case SVA_TEXT_FIELD: W = e->y2 * Field_Pitch(e->font); break;
    case SVA_CHOICE_LIST: W = e->aux + 18; break;
    default: W = e->x2 + 20; break; // bitmap choice: frame width
    }
    const int right = o.x + (a.x2 - a.x1), bottom = o.y + (a.y2 - a.y1);
    int sx = o.scroll_x, sy = o.scroll_y;
    if (e->x1 - sx < 9) sx = e->x1 - 9;
    if (o.x + e->x1 - sx + W + 5 >= right) sx = o.x + e->x1 + W + 6 - right;
    if (e->y1 - sy < 13) sy = e->y1 - 13;
    if (o.y + e->y1 - sy + 4 >= bottom) sy = o.y + e->y1 + 5 - bottom;
    sx = std::max(0, sx);
    sy = std::max(0, sy);
    if (sx != o.scroll_x || sy != o.scroll_y) Store_Scroll(a, sx, sy);
}

// An edit ended by a press in the area that is to act as the next click (M_LEFT,
// M_XPOS and M_YPOS hold it).
constexpr int kClickAgain = -2;

// Whether the screen point lies in the area's view.
bool In_View(const SCROLLABLE_VIEW_AREA& a, const Origin& o, int x, int y) {
    return In(x, o.x, o.x + (a.x2 - a.x1)) && In(y, o.y, o.y + (a.y2 - a.y1));
}

// The press that ended an edit (the editor ends at a press elsewhere, which the window
// side queued meanwhile): taken into M_LEFT, M_XPOS and M_YPOS; false when none came.
bool Take_Ending_Press() {
    while (platform::Queued_Mouse_Events() > 0)
        if (Get_Mouse_Event()) return true;
    return false;
}

int Field_Editing(SCROLLABLE_VIEW_AREA& a, SVA_ELEMENT* e) {
    Wait_For_Release();
    while (hitkey() != -1) getkey();
    int r = Edit_Field(a, e);
    // A field left with a key that moves on opens the next active field.
    while (r != 0) {
        Repaint(a);
        SVA_ELEMENT* next = e->next;
        while (next && !(Is_Field(next) && Is_Active(next))) next = next->next;
        if (!next) break;
        e = next;
        Bring_Into_View(a, e);
        Repaint(a);
        r = Edit_Field(a, e);
    }
    Repaint(a);
    // The press that ended the edit is the person's next click: it acts where it is made
    // (a field, a toggle or a box of the area clicked while a field was open took a
    // second click, the first only closed the editor).
    const bool short_editor = e->kind == SVA_FLOAT_FIELD || e->kind == SVA_TEXT_FIELD;
    if (r == 0 && short_editor && LAST_SHEET_EDIT_KEY == 0 && Take_Ending_Press()) {
        if (In_View(a, Origin_Of(a), M_XPOS, M_YPOS)) return kClickAgain;
        Wait_For_Release();  // a press outside the area only ended the edit
    }
    return 1;
}

// The element acts on the click (1: the handler returns 1), or passes it on (-1), or
// ends the handler with 0 (the text box, left by a click outside the area); kClickAgain
// where the edit it started ended with a press in the area.
int Click(SCROLLABLE_VIEW_AREA& a, SVA_ELEMENT* e, const Origin& o) {
    const int mx = M_XPOS, my = M_YPOS;
    const Place p = Place_Of(o, e->x1, e->y1);
    switch (e->kind) {
    case SVA_CHECK_BUTTON:
    case SVA_RADIO_BUTTON: {
        if (!Is_Active(e)) return -1;
        const int tw = Width_In_Font(e->text, e->font);
        if (!In(mx, p.sx - 20, tw == 0 ? p.sx - 9 : p.sx + tw) || !In(my, p.sy - 10, p.sy + 2)) return -1;
        int value = 0;
        if (e->kind == SVA_CHECK_BUTTON) {
            value = e->value && *e->value == 0 ? 1 : 0;
            if (e->value) *e->value = value;
        } else {
            value = e->aux;
            if (e->value) *e->value = value;
        }
        if (e->change) e->change(value, nullptr);
        Repaint(a);
        Wait_For_Release();
        return 1;
    }
    case SVA_SELECT_TEXT: {
        const int tw = Width_In_Font(e->text, e->font);
        if (!In(mx, p.sx - 2, p.sx + tw + 2) || !In(my, p.sy - 9, p.sy + 2)) return -1;
        if (e->target) *static_cast<void**>(e->target) = e->data;
        Repaint(a);
        Wait_For_Release();
        return 1;
    }
    case SVA_FLOAT_FIELD:
    case SVA_TEXT_FIELD:
    case SVA_CHOICE_LIST: {
        if (!Is_Active(e)) return -1;
        const int W = Hit_Width(e);
        const int bottom = o.y + (a.y2 - a.y1);
        if (!In(mx, p.sx - 6, p.sx + W + 6) || !In(my, p.sy - 13, p.sy + 5)) return -1;
        if (e->y1 - o.scroll_y <= 11 || p.sy + 2 >= bottom) return -1;
        return Field_Editing(a, e);
    }
    case SVA_BITMAP_CHOICE:
        if (!Is_Active(e) || !In(mx, p.sx, p.sx + e->x2 + 20) || !In(my, p.sy, p.sy + e->y2 + 5)) return -1;
        return Field_Editing(a, e);
    case SVA_CLICK_AREA: {
        const Place p2 = Place_Of(o, e->x2, e->y2);
        if (!In(mx, p.sx, p2.sx) || !In(my, p.sy, p2.sy)) return -1;
        if (e->value) *e->value = static_cast<int>(reinterpret_cast<intptr_t>(e->data));
        else if (e->target) *static_cast<void**>(e->target) = e->data;
        Repaint(a);
        Wait_For_Release();
        return 1;
    }
    case SVA_BITMAP_BUTTON: {
        const Place p2 = Place_Of(o, e->x2, e->y2);
        if (!Is_Active(e) || !In(mx, p.sx, p2.sx) || !In(my, p.sy, p2.sy)) return -1;
        int clip[4];
        pxQVwp(&clip[0], &clip[1], &clip[2], &clip[3]);
        pxView(o.x, o.y, o.x + (a.x2 - a.x1), o.y + (a.y2 - a.y1));
        Draw_Bitmap_Button(e, p.sx, p.sy, 3);
        Wait_For_Release();
        Draw_Bitmap_Button(e, p.sx, p.sy, 1);
        pxView(clip[0], clip[1], clip[2], clip[3]);
        if (e->value) *e->value = e->font;
        Repaint(a);
        return 1;
    }
    case SVA_TEXT_BOX: {
        const Place p2 = Place_Of(o, e->x2, e->y2);
        if (!In(mx, p.sx, p2.sx) || !In(my, p.sy, p2.sy)) return -1;
        Run_Text_Box_Editor(&a, e);
        // The click that ended the edit is the person's next click: on a button of the
        // area it is that button's (a button clicked after typing took a second click).
        if (M_LEFT && In_View(a, o, M_XPOS, M_YPOS)) return kClickAgain;
        return 0;
    }
    default:
        return -1;
    }
}

// One click on the area's elements: the handler's result, or kClickAgain.
int One_Click(SCROLLABLE_VIEW_AREA& a) {
    const Origin o = Origin_Of(a);
    bool cleared = false;
    for (SVA_ELEMENT* e = a.first; e; e = e->next) {
        if (e->kind != SVA_SELECT_TEXT || !e->target || !*static_cast<void**>(e->target)) continue;
        *static_cast<void**>(e->target) = nullptr;
        cleared = true;
    }
    for (SVA_ELEMENT* e = a.first; e; e = e->next) {
        const int r = Click(a, e, o);
        if (r != -1) return r;
    }
    Wait_For_Release();
    if (cleared) {
        Repaint(a);
        return 1;
    }
    return 0;
}

int Click_Handling(SCROLLABLE_VIEW_AREA& a) {
    for (;;) {
        const int r = One_Click(a);
        if (r != kClickAgain) return r;
    }
}

// The short keys: Esc, Enter and the help key bound to a target of the area.
int Short_Key(SCROLLABLE_VIEW_AREA& a) {
    const int* keys = Short_Key_Settings();
    if (!keys[0] && !keys[1] && !keys[2] && !keys[3]) return 0;
    const int key = hitkey();
    if (key == -1) return 0;
    int value = 0;
    int* target = nullptr;
    if (key == kEsc && keys[0]) {
        value = a.break_value;
        target = a.break_target;
    } else if (key == kEnter && keys[1]) {
        value = a.ok_value;
        target = a.ok_target;
    } else if (key == kHelp && keys[2]) {
        value = a.help_value;
        target = a.help_target;
    } else {
        return 0;
    }
    if (!target) return 0; // the key stays for the sheet
    *target = value;
    getkey();
    return 1;
}

} // namespace

} // namespace propsheet

int Handle_Scrollable_View_Area_Event(int area) {
    SCROLLABLE_VIEW_AREA* a = propsheet::Used_Slot(area);
    if (!a) return 0;
    if (!M_LEFT) Wait_for_Scrollable_View_Area_Event(area);
    if (getkeymask() == 1) return 0;
    if (M_LEFT) return propsheet::Click_Handling(*a);
    return propsheet::Short_Key(*a);
}
