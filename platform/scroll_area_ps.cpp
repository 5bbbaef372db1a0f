// Scrollable areas of the sheets and their sliders, as the library keeps them.
#include <algorithm>

#include "platform_record.h"
#include "prop_sheet_state.h"
#include "px_draw.h"

using platform::Arg;
using platform::Element;
using platform::Element_Kind;
using platform::Record_Call;

namespace {

// Width of a slider strip.
constexpr int kSliderWidth = 17;

// Gives null both for an unknown number and for an element of another kind, so callers can pass a
// number as they got it and need one test.
Element* Area_Of(int area) {
    Element* e = platform::Find_Element(area);
    return e && e->kind == Element_Kind::Scroll_Area ? e : nullptr;
}

// Accepts both slider kinds, so Set_Speed can serve the vertical and the horizontal call alike.
Element* Slider_Of(int slider) {
    Element* e = platform::Find_Element(slider);
    return e && (e->kind == Element_Kind::VSlider || e->kind == Element_Kind::HSlider) ? e : nullptr;
}

// Keeps the scroll position within 0 .. content - view on each axis.
void Clamp_Scroll(Element& a) {
    platform::Scroll_State& s = a.scroll;
    // With content 500 wide and a view of 200 the position may run from 0 to 300. With content 100
    // the inner limit is -100, and the outer max turns that into 0, so content smaller than its
    // view stays at the origin. The max has to be the outer step for this.
    s.scroll_x = std::max(0, std::min(s.scroll_x, s.content_width - platform::View_Width(a)));
    s.scroll_y = std::max(0, std::min(s.scroll_y, s.content_height - platform::View_Height(a)));
}

// The slider strips follow the area's view.
void Place_Sliders(Element& a) {
    // The strip lies just outside the right edge and is as high as the area: for x2 = 300 it
    // covers 301 to 317, which is 17 pixels with both ends counted. The horizontal strip lies
    // below the bottom edge in the same way.
    if (Element* v = platform::Find_Element(a.scroll.vslider)) {
        v->x1 = a.x2 + 1;
        v->y1 = a.y1;
        v->x2 = a.x2 + kSliderWidth;
        v->y2 = a.y2;
        platform::Notify_Element(*v);
    }
    if (Element* h = platform::Find_Element(a.scroll.hslider)) {
        h->x1 = a.x1;
        h->y1 = a.y2 + 1;
        h->x2 = a.x2;
        h->y2 = a.y2 + kSliderWidth;
        platform::Notify_Element(*h);
    }
}

// Creates the slider element, ties it to the area in both directions (parent here, vslider or
// hslider there) and returns its number. It returns 0, with nothing created, when area is no
// scroll area. Adding a second slider of the same kind replaces the number the area holds, so
// Place_Sliders then moves the newer one.
int Add_Slider(const char* name, Element_Kind kind, int area, int step, int page, int activity, int flag) {
    Record_Call(name, {Arg(area), Arg(step), Arg(page), Arg(activity), Arg(flag)});
    if (!Area_Of(area)) return 0;
    Element& s = platform::New_Element(kind, 0, 0, 0, 0, 0);
    s.parent = area;
    s.activity = activity;
    // The step and the page are kept in the element's general fields chars and rows.
    s.chars = step;
    s.rows = page;
    s.flag = flag;
    // The area is looked up after New_Element has run, so no pointer from before the new element
    // is used here.
    Element& a = *Area_Of(area);
    (kind == Element_Kind::VSlider ? a.scroll.vslider : a.scroll.hslider) = s.number;
    // The slider was created with all corners 0 and gets its real place here, which needs its
    // number stored in the area first.
    Place_Sliders(a);
    return s.number;
}

// Stores the values on the slider, not on the area. Step_Pixels reads the fraction from there at
// the next scroll, and a number that is no slider changes nothing.
void Set_Speed(const char* name, int slider, double fraction, double acceleration) {
    Record_Call(name, {Arg(slider), Arg(fraction), Arg(acceleration)});
    if (Element* s = Slider_Of(slider)) {
        s->speed = fraction;
        s->acceleration = acceleration;
    }
}

// Pixels of one step of an area on one axis: the slider's fraction of the view, or
// the area's own step.
int Step_Pixels(const Element& a, bool vertical) {
    const Element* s = platform::Find_Element(vertical ? a.scroll.vslider : a.scroll.hslider);
    const int view = vertical ? platform::View_Height(a) : platform::View_Width(a);
    // A fraction of 0.25 on a view of 210 pixels gives 52.5, cut to 52. The lower limit of 1 keeps
    // a tiny fraction or a very small view from making a step that moves nothing.
    if (s && s->speed > 0) return std::max(1, static_cast<int>(s->speed * view));
    // Reached without a slider on this axis, or while its speed is 0 or less.
    return std::max(1, vertical ? a.scroll.step_y : a.scroll.step_x);
}

} // namespace

namespace platform {

// The plain difference of the corners, without adding 1. Clamp_Scroll and Step_Pixels both measure
// with it, so the scroll range and the step size agree.
int View_Width(const Element& area) { return area.x2 - area.x1; }
int View_Height(const Element& area) { return area.y2 - area.y1; }

namespace {
// Number of the sheet whose area is being painted, 0 outside a paint callback.
int painting_sheet = 0;
} // namespace

// Drawing over the sheets takes precedence and is reported as -1, even in the middle of a paint
// callback.
int Painting_Sheet() { return Drawing_Over_Sheets() ? -1 : painting_sheet; }

// Calls the area's paint function with the scroll position and the area's corners on the screen.
// Areas whose activity is anything but 1, or that have no paint function, are passed over.
void Paint_Scroll_Area(int area) {
    Element* a = Area_Of(area);
    if (!a || a->activity != 1 || !a->scroll.paint) return;
    // The element's corners are relative to its sheet and the callback gets screen positions, so
    // the sheet's offset is added. An area without a sheet is taken to be at offset 0.
    const Sheet* sheet = Find_Sheet(a->sheet);
    const int dx = sheet ? sheet->dx : 0, dy = sheet ? sheet->dy : 0;
    // The callback draws onto this area's sheet, even when another sheet lies on top.
    const int outer = painting_sheet;
    painting_sheet = a->sheet;
    a->scroll.paint(area, a->scroll.scroll_x, a->scroll.scroll_y, a->x1 + dx, a->y1 + dy, a->x2 + dx, a->y2 + dy,
                    a->scroll.data);
    // The earlier value is put back instead of 0, so a callback that paints another area still
    // finds its own sheet set afterwards.
    painting_sheet = outer;
}

// Moves the area by whole steps and returns 1 when the position really changed. At 290 of at most
// 300, a step of 20 ends at 300 and returns 1; the next one returns 0 and neither notifies nor
// paints.
int Scroll_Area_By_Steps(int area, int steps_x, int steps_y) {
    Element* a = Area_Of(area);
    if (!a) return 0;
    const int old_x = a->scroll.scroll_x, old_y = a->scroll.scroll_y;
    a->scroll.scroll_x += steps_x * Step_Pixels(*a, false);
    a->scroll.scroll_y += steps_y * Step_Pixels(*a, true);
    Clamp_Scroll(*a);
    // The comparison comes after clamping, so a step against the end of the content counts as no
    // move.
    if (a->scroll.scroll_x == old_x && a->scroll.scroll_y == old_y) return 0;
    Notify_Element(*a);
    Paint_Scroll_Area(area);
    return 1;
}

} // namespace platform

// Creates the area and returns its element number, which the other calls here take. The data
// pointer is stored as given and handed to paint at each painting, so it must stay valid as long
// as the area can be painted.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int mode, int flag, int step_x, int step_y,
                              PS_SCROLL_PAINT paint, void* data, int activity) {
    Record_Call("Add_Scrollable_Area_to_PS", {Arg(x1), Arg(y1), Arg(x2), Arg(y2), Arg(mode), Arg(flag), Arg(step_x),
                                              Arg(step_y), paint ? "function" : "null", Arg(activity)});
    Element& e = platform::New_Element(Element_Kind::Scroll_Area, x1, y1, x2, y2, 0);
    e.activity = activity;
    e.scroll.mode = mode;
    e.scroll.flag = flag;
    e.scroll.step_x = step_x;
    e.scroll.step_y = step_y;
    e.scroll.paint = paint;
    e.scroll.data = data;
    platform::Notify_Element(e);
    return e.number;
}

int Add_VSlider_to_Scrollable_Area(int area, int step, int page, int activity, int flag) {
    return Add_Slider("Add_VSlider_to_Scrollable_Area", Element_Kind::VSlider, area, step, page, activity, flag);
}

int Add_HSlider_to_Scrollable_Area(int area, int step, int page, int activity, int flag) {
    return Add_Slider("Add_HSlider_to_Scrollable_Area", Element_Kind::HSlider, area, step, page, activity, flag);
}

void Set_VSlider_Speed(int slider, double fraction, double acceleration) {
    Set_Speed("Set_VSlider_Speed", slider, fraction, acceleration);
}

void Set_HSlider_Speed(int slider, double fraction, double acceleration) {
    Set_Speed("Set_HSlider_Speed", slider, fraction, acceleration);
}

// Sets the size of the content behind the view; negative sizes count as 0. Shrinking can move the
// position: at 300 with a view of 200, a new width of 250 brings it back to 50. The element is
// notified, but the paint function is not called from here.
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
    Record_Call("Resize_Origin_of_Scrollable_Area_PS", {Arg(area), Arg(width), Arg(height)});
    Element* a = Area_Of(area);
    if (!a) return;
    a->scroll.content_width = std::max(0, width);
    a->scroll.content_height = std::max(0, height);
    Clamp_Scroll(*a);
    platform::Notify_Element(*a);
}

// The position is clamped after it is stored, so Inquire_Scrollable_Area_PS may report other
// values than those given. Set the content size first, as the limits come from it.
void Set_Scrollable_Area_PS(int area, int x, int y) {
    Record_Call("Set_Scrollable_Area_PS", {Arg(area), Arg(x), Arg(y)});
    Element* a = Area_Of(area);
    if (!a) return;
    a->scroll.scroll_x = x;
    a->scroll.scroll_y = y;
    Clamp_Scroll(*a);
    platform::Notify_Element(*a);
}

// Either pointer may be null. A number that is no scroll area gives 0 for both, the same as an
// area at its origin.
void Inquire_Scrollable_Area_PS(int area, int* x, int* y) {
    const Element* a = Area_Of(area);
    if (x) *x = a ? a->scroll.scroll_x : 0;
    if (y) *y = a ? a->scroll.scroll_y : 0;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int v_step, int v_page, int h_step,
                                int h_page) {
    Record_Call("Reshape_Scrollable_Area_PS", {Arg(area), Arg(x1), Arg(y1), Arg(x2), Arg(y2), Arg(v_step),
                                               Arg(v_page), Arg(h_step), Arg(h_page)});
    Element* a = Area_Of(area);
    if (!a) return;
    const platform::Sheet* sheet = platform::Find_Sheet(a->sheet);
    const int dx = sheet ? sheet->dx : 0, dy = sheet ? sheet->dy : 0;
    // The corners arrive as screen positions and are stored relative to the sheet, the reverse of
    // Paint_Scroll_Area: 120 on a sheet with offset 100 is stored as 20.
    a->x1 = x1 - dx;
    a->y1 = y1 - dy;
    a->x2 = x2 - dx;
    a->y2 = y2 - dy;
    // The view may have grown or shrunk, so the position is limited again and the strips are
    // moved, both after the new corners are in place.
    Clamp_Scroll(*a);
    Place_Sliders(*a);
    platform::Notify_Element(*a);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
    Record_Call("Set_Scrollable_Area_PS_Frameflag", {Arg(area), Arg(flag)});
    if (Element* a = Area_Of(area)) {
        a->scroll.frame = flag;
        platform::Notify_Element(*a);
    }
}
