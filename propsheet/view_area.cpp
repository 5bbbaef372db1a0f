// The table of scrollable view areas: creation, publishing, clearing, geometry,
// settings, queries and scrolling.
#include "view_area.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "counted_alloc.h"
#include "platform_record.h"
#include "screen_text.h"
#include "short_edit.h"
#include "text_box.h"
#include "view_area_state.h"

namespace propsheet {

// A handle of 0 or more counts as in use, so the slots get the free mark when the table is first
// built. The static table also keeps slot addresses stable, which the paint callback's pointer
// needs.
View_Area_State& VA() {
    static View_Area_State s = [] {
        View_Area_State fresh;
        for (SCROLLABLE_VIEW_AREA& a : fresh.areas) a.handle = SVA_FREE_HANDLE;
        return fresh;
    }();
    return s;
}

// The common entry check: an index out of range or a slot with a negative handle gives null, and
// the public functions then return without effect.
SCROLLABLE_VIEW_AREA* Used_Slot(int area) {
    SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(area);
    return a && a->handle >= 0 ? a : nullptr;
}

void Free_Elements(SCROLLABLE_VIEW_AREA* a) {
    SVA_ELEMENT* e = a->first;
    while (e) {
        // Read before the element is freed, as the link lies inside it.
        SVA_ELEMENT* next = e->next;
        Free_Element(e);
        e = next;
    }
    a->first = a->last = nullptr;
}

// Releases what the element owns according to its kind; kind must therefore be set before data is.
// The element must already be out of the list, or the list dropped as a whole as in Free_Elements.
void Free_Element(SVA_ELEMENT* e) {
    // Text fields and text boxes work on the caller's buffer.
    if (e->kind != SVA_TEXT_FIELD && e->kind != SVA_TEXT_BOX) std::free(e->text);
    std::free(e->second_text);
    if (e->kind == SVA_TEXT_BOX) Free_Text_Box_Editor(static_cast<TEXT_BOX_EDITOR*>(e->data));
    if (e->kind == SVA_CHOICE_LIST) Counted_Free(e->data); // items the element took over
    std::free(e);
}

int Default_Background() {
    View_Area_State& s = VA();
    // A separate flag records the lookup, so no colour value has to stand for "not yet known".
    if (!s.background_looked_up) {
        s.background = Nearest_RGB_Color(255, 251, 240);
        s.background_looked_up = true;
    }
    return s.background;
}

// Clearing settings_read makes the next Create_Scrollable_View_Area read the short keys again. The
// background colour stays cached.
void Reset_View_Areas() {
    Free_All_Scrollable_View_Areas();
    VA().settings_read = false;
    for (int& k : VA().short_keys) k = 0;
}

const int* Short_Key_Settings() { return VA().short_keys; }

namespace {

// The four short-key settings of the environment's user settings.
void Read_Short_Key_Settings() {
    static const char* const kKeys[4] = {"UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey",
                                         "UseSheetJumpShortKey"};
    for (int i = 0; i < 4; ++i) {
        char text[21] = {};
        int value = 0;
        // A missing or non-numeric setting becomes 0: "2" gives 2, "abc" gives 0. The buffer holds
        // 20 characters and the terminator.
        if (RMXGetUserString(kKeys[i], text, sizeof text) && std::sscanf(text, "%d", &value) == 1)
            VA().short_keys[i] = value;
        else
            VA().short_keys[i] = 0;
    }
}

// Steps 3 to 5 of creating: the slot's fields and the library's area with its sliders.
void Open_Slot(int index, int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider) {
    SCROLLABLE_VIEW_AREA& a = VA().areas[index];
    // Wipes all fields left by an earlier use, including the element list, so the slot's elements
    // must have been freed before.
    a = SCROLLABLE_VIEW_AREA{};
    a.x1 = x1;
    a.y1 = y1;
    // A slider takes its width from the view, so x2 and y2 describe the visible content without
    // the sliders.
    a.x2 = vertical_slider ? x2 - SVA_SLIDER_WIDTH : x2;
    a.y2 = horizontal_slider ? y2 - SVA_SLIDER_WIDTH : y2;
    a.background = Default_Background();
    a.frame = 1;
    a.active = 1;
    // The library receives the slot's address for painting, so the slot must stay in place while
    // the area exists.
    a.handle = Add_Scrollable_Area_to_PS(a.x1, a.y1, a.x2, a.y2, 1, 0, 10, 10, Paint_Scrollable_View_Area_Callback,
                                         &a, 1);
    if (vertical_slider) {
        a.vslider = Add_VSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
        Set_VSlider_Speed(a.vslider, 0.1, 0.0);
    }
    if (horizontal_slider) {
        a.hslider = Add_HSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
        Set_HSlider_Speed(a.hslider, 0.1, 0.0);
    }
}

// The slider activity of a published area: active only when the content exceeds the view.
void Set_Slider_Activity(const SCROLLABLE_VIEW_AREA& a) {
    // A slider number of 0 means there is none. With a view 200 pixels high, a content height of
    // 200 switches the slider to -1 and 201 to 1.
    if (a.vslider) Change_Activity_PS(a.vslider, a.content_height > a.y2 - a.y1 ? 1 : -1);
    if (a.hslider) Change_Activity_PS(a.hslider, a.content_width > a.x2 - a.x1 ? 1 : -1);
}

} // namespace

// The content size is passed on before the scroll position that refers to it. Reading the position
// back makes the slot hold what the library actually set.
void Publish(SCROLLABLE_VIEW_AREA& a) {
    Resize_Origin_of_Scrollable_Area_PS(a.handle, a.content_width, a.content_height);
    Set_Scrollable_Area_PS(a.handle, a.scroll_x, a.scroll_y);
    Inquire_Scrollable_Area_PS(a.handle, &a.scroll_x, &a.scroll_y);
    Set_Slider_Activity(a);
    Change_Activity_PS(a.handle, 1);
}

// Unlike Publish, keeps the given position without reading it back, so callers pass one that is
// already within range.
void Store_Scroll(SCROLLABLE_VIEW_AREA& a, int x, int y) {
    a.scroll_x = x;
    a.scroll_y = y;
    Set_Scrollable_Area_PS(a.handle, x, y);
    Set_Slider_Activity(a);
}

} // namespace propsheet

using propsheet::Used_Slot;
using propsheet::VA;

SCROLLABLE_VIEW_AREA* Scrollable_View_Area_Slot(int area) {
    if (area < 0 || area >= SCROLLABLE_VIEW_AREA_COUNT) return nullptr;
    return &VA().areas[area];
}

int Create_Scrollable_View_Area(int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider) {
    // The settings are read at the first creation, and again after Reset_View_Areas.
    if (!VA().settings_read) {
        propsheet::Default_Background();
        propsheet::Read_Short_Key_Settings();
        VA().settings_read = true;
    }
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; ++i) {
        if (VA().areas[i].handle >= 0) continue;
        propsheet::Open_Slot(i, x1, y1, x2, y2, horizontal_slider, vertical_slider);
        return i;
    }
    // With no slot left the result is -1, which the other functions treat as an unused area.
    std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    std::fflush(stdout);
    return -1;
}

// Marks a slot and returns its index before any geometry is known; nothing is added to the sheet
// until Create_Reserved_Scrollable_View_Area opens it.
int Reserve_Scrollable_View_Area() {
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; ++i) {
        SCROLLABLE_VIEW_AREA& a = VA().areas[i];
        if (a.handle >= 0) continue;
        a = SCROLLABLE_VIEW_AREA{};
        a.handle = SVA_RESERVED_HANDLE;
        return i;
    }
    return -1;
}

int Create_Reserved_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int horizontal_slider,
                                         int vertical_slider) {
    SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(area);
    // Opening replaces the reserved mark with the library's handle, so a reservation can be used
    // once.
    if (!a || a->handle != SVA_RESERVED_HANDLE) return -1;
    propsheet::Open_Slot(area, x1, y1, x2, y2, horizontal_slider, vertical_slider);
    return area;
}

int Show_Scrollable_View_Area(int area) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return 0;
    propsheet::Publish(*a);
    return 1;
}

void Clear_Scrollable_View_Area(int area) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    // Saves the current position before the elements go, so refilling and showing the area returns
    // to the same place. An area that is not active keeps the position stored earlier.
    if (a->active == 1) Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    propsheet::Free_Elements(a);
    // The size starts again from zero, so old elements do not keep the scroll range large.
    a->content_width = 0;
    a->content_height = 0;
}

void Free_Scrollable_View_Area(int area) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    // Must precede the free mark: clearing ignores slots without a used handle, and the elements
    // would be left behind.
    Clear_Scrollable_View_Area(area);
    a->handle = SVA_FREE_HANDLE;
}

void Free_All_Scrollable_View_Areas() {
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; ++i) {
        Free_Scrollable_View_Area(i);
        // Set directly as well, because the call above skips slots that are not in use, whatever
        // mark they carry.
        VA().areas[i].handle = SVA_FREE_HANDLE;
    }
}

void Reshape_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    Reshape_Scrollable_Area_PS(a->handle, x1, y1, x2, y2, 5, 10, 5, 10);
    // The given corners are screen positions, while the slot stores them without the sheet's
    // displacement. With the sheet moved by 30, x1 = 130 is stored as 100, and
    // Get_Screen_Origin_of_Scrollable_View_Area adds the 30 again.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    a->x1 = x1 - dx;
    a->y1 = y1 - dy;
    a->x2 = x2 - dx;
    a->y2 = y2 - dy;
}

void Set_Scrollable_View_Area_Activity(int area, int state) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    // An unchanged state returns early, so sliders set by content size are not overwritten for
    // nothing.
    if (!a || a->active == state) return;
    a->active = state;
    if (a->vslider) Change_Activity_PS(a->vslider, state);
    if (a->hslider) Change_Activity_PS(a->hslider, state);
    Change_Activity_PS(a->handle, state);
}

void Set_Scrollable_View_Area_Color(int area, int colour) {
    // Recorded as the mask helpers' own calls are, so that a test sees the colour a
    // mask dialog asks for.
    platform::Record_Call("Set_Scrollable_View_Area_Color", {platform::Arg(area), platform::Arg(colour)});
    if (SCROLLABLE_VIEW_AREA* a = Used_Slot(area)) a->background = colour;
}

int Get_Scrollable_View_Area_Color(int area) {
    const SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    // An unused area answers -1.
    return a ? a->background : -1;
}

void Set_Scrollable_View_Area_Frameflag(int area, int flag) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    a->frame = flag;
    Set_Scrollable_Area_PS_Frameflag(a->handle, flag);
}

void Set_Scrollable_View_Area_Key_Return(int area, int flag) {
    if (SCROLLABLE_VIEW_AREA* a = Used_Slot(area)) a->key_return = flag;
}

void Set_Scrollable_View_Area_Right_Click_Return(int area, int flag) {
    if (SCROLLABLE_VIEW_AREA* a = Used_Slot(area)) a->right_click_return = flag;
}

void Set_Scrollable_View_Area_Stop_Flag(int area, int* stop) {
    // Keeps the pointer, not the value, so the caller's variable must live as long as the area can
    // use it.
    if (SCROLLABLE_VIEW_AREA* a = Used_Slot(area)) a->stop = stop;
}

void Set_Hover_Rect_of_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    // The flag tells a set rectangle from the zeroed one of a new slot.
    a->hover = 1;
    a->hover_x1 = x1;
    a->hover_y1 = y1;
    a->hover_x2 = x2;
    a->hover_y2 = y2;
}

// Value and target are stored as a pair for later use. The target is the caller's variable and has
// to stay valid while the area holds it; opening the slot anew clears it.
void Set_Scrollable_View_Area_Break_Target(int area, int value, int* target) {
    if (SCROLLABLE_VIEW_AREA* a = Used_Slot(area)) {
        a->break_value = value;
        a->break_target = target;
    }
}

void Set_Scrollable_View_Area_Ok_Target(int area, int value, int* target) {
    if (SCROLLABLE_VIEW_AREA* a = Used_Slot(area)) {
        a->ok_value = value;
        a->ok_target = target;
    }
}

void Set_Scrollable_View_Area_Help_Target(int area, int value, int* target) {
    if (SCROLLABLE_VIEW_AREA* a = Used_Slot(area)) {
        a->help_value = value;
        a->help_target = target;
    }
}

// Asks the library for the live position and leaves the slot's copy alone. For an unused area x
// and y keep their old values, so callers should initialise them.
void Inquire_Scroll_of_Scrollable_View_Area(int area, int* x, int* y) {
    const SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    Inquire_Scrollable_Area_PS(a->handle, x, y);
}

void Save_Scroll_of_Scrollable_View_Area(int area) {
    // Copies the live position into the slot, where the fraction query and the next Publish take
    // it from.
    if (SCROLLABLE_VIEW_AREA* a = Used_Slot(area)) Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
}

void Get_Screen_Origin_of_Scrollable_View_Area(int area, int* x, int* y) {
    const SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x) *x = dx + a->x1;
    if (y) *y = dy + a->y1;
}

void Get_View_Size_of_Scrollable_View_Area(int area, int* width, int* height) {
    const SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    if (width) *width = a->x2 - a->x1;
    if (height) *height = a->y2 - a->y1;
}

void Get_Content_Size_of_Scrollable_View_Area(int area, int* width, int* height) {
    const SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    if (width) *width = a->content_width;
    if (height) *height = a->content_height;
}

void Get_Scroll_Fractions_of_Scrollable_View_Area(int area, double* fx, double* fy) {
    const SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    // The range is how far the content exceeds the view. Content 500 in a view of 200 gives 300,
    // so a stored scroll of 150 is the fraction 0.5. Without a range the answer is 0, which also
    // avoids dividing by zero.
    const int range_x = a->content_width - (a->x2 - a->x1);
    const int range_y = a->content_height - (a->y2 - a->y1);
    if (fx) *fx = a->hslider && range_x > 0 ? static_cast<double>(a->scroll_x) / range_x : 0.0;
    if (fy) *fy = a->vslider && range_y > 0 ? static_cast<double>(a->scroll_y) / range_y : 0.0;
}

// The counterpart of the fraction query: 0.5 of a range of 300 stores 150. A negative fraction
// leaves its axis alone and one above 1 counts as 1. Only the slot changes; Publish carries the
// position to the library.
void Scroll_Scrollable_View_Area(int area, double fx, double fy) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    if (a->hslider && fx >= 0) {
        if (fx > 1) fx = 1;
        a->scroll_x = static_cast<int>(std::max(0, a->content_width - (a->x2 - a->x1)) * fx);
    }
    if (a->vslider && fy >= 0) {
        if (fy > 1) fy = 1;
        a->scroll_y = static_cast<int>(std::max(0, a->content_height - (a->y2 - a->y1)) * fy);
    }
}

// Starts from the live position and writes the distance really moved back to dx and dy. The new
// position is stored in the slot and not yet passed to the library.
void Scroll_Scrollable_View_Area_By(int area, int* dx, int* dy) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    int x = 0, y = 0;
    Inquire_Scrollable_Area_PS(a->handle, &x, &y);
    // Without a scroll range (content not larger than the view) the position is 0.
    auto move = [](int from, int* delta, int range) {
        int to = from + (delta ? *delta : 0);
        // From 280 with a delta of 50 and a range of 300, the position becomes 300 and the delta
        // 20. A null delta moves nothing but still limits the position.
        if (to < 0) to = 0;
        if (to > std::max(0, range)) to = std::max(0, range);
        if (delta) *delta = to - from;
        return to;
    };
    // An axis without a slider keeps its position and reports a movement of 0.
    if (a->hslider) x = move(x, dx, a->content_width - (a->x2 - a->x1));
    else if (dx) *dx = 0;
    if (a->vslider) y = move(y, dy, a->content_height - (a->y2 - a->y1));
    else if (dy) *dy = 0;
    a->scroll_x = x;
    a->scroll_y = y;
}

SVA_ELEMENT* Append_Scrollable_View_Area_Element(SCROLLABLE_VIEW_AREA* slot) {
    if (!slot) return nullptr;
    // Zeroed, so text pointers, data and the next link start as null and Free_Element can release
    // a half-filled element. The slot's list owns it; callers fill it in but must not free it.
    auto* e = static_cast<SVA_ELEMENT*>(std::calloc(1, sizeof(SVA_ELEMENT)));
    if (!e) return nullptr;
    // Adding at the end keeps the elements in the order they were added.
    if (slot->last) slot->last->next = e;
    else slot->first = e;
    slot->last = e;
    return e;
}
