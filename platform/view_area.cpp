/*
 * Holds the scrollable areas in one static table whose index is the area number handed to callers.
 * Creating takes the lowest closed slot, the adders look the number up through Open_Area, fill an
 * element and pass it to Append, and the two readers at the end return what was stored. The
 * creating, clearing, freeing and adding calls are recorded before the number is checked, so a
 * call that then has no effect still appears in the record.
 */
#include "view_area.h"

#include <cstdio>

#include "platform_record.h"

namespace {

// State of an area that is not open; the adders return it.
constexpr int kClosed = -1;

// A default-built Area is the closed state, so assigning Area{} both frees a slot and drops its
// elements.
struct Area {
    bool open = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int content_height = 0;
    std::vector<platform::View_Area_Element> elements;
};

Area* areas() {
    static Area a[SCROLLABLE_VIEW_AREA_COUNT];
    return a;
}

std::string Str(int v) { return std::to_string(v); }

// The open area of a number; null for a closed one. *state is 0 for a number of 20
// or more (the adders then add nothing and return 0) and kClosed otherwise.
Area* Open_Area(int area, int* state) {
    // The upper bound is tested first because the two failures differ: number 20 gives state 0,
    // while -1 or a closed number gives kClosed.
    if (area >= SCROLLABLE_VIEW_AREA_COUNT) {
        *state = 0;
        return nullptr;
    }
    *state = kClosed;
    if (area < 0 || !areas()[area].open) return nullptr;
    return &areas()[area];
}

// Appends an element and returns the position below it, growing the content height.
int Append(Area* a, const platform::View_Area_Element& e, int below) {
    a->elements.push_back(e);
    // The height only grows here: a box with y2 = 50 makes it 60, and a later one with y2 = 20
    // returns 30 but leaves 60.
    if (below > a->content_height) a->content_height = below;
    return below;
}

} // namespace

int Create_Scrollable_View_Area(int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider) {
    platform::Record_Call("Create_Scrollable_View_Area",
                          {Str(x1), Str(y1), Str(x2), Str(y2), Str(horizontal_slider), Str(vertical_slider)});
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; ++i) {
        Area& a = areas()[i];
        if (a.open) continue;
        a = Area{};
        a.open = true;
        a.x1 = x1;
        a.y1 = y1;
        a.x2 = x2;
        a.y2 = y2;
        return i;
    }
    std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    return -1;
}

void Clear_Scrollable_View_Area(int area) {
    platform::Record_Call("Clear_Scrollable_View_Area", {Str(area)});
    int state = 0;
    if (Area* a = Open_Area(area, &state)) {
        a->elements.clear();
        a->content_height = 0;
    }
}

void Free_Scrollable_View_Area(int area) {
    platform::Record_Call("Free_Scrollable_View_Area", {Str(area)});
    int state = 0;
    if (Area* a = Open_Area(area, &state)) *a = Area{};
}

int Add_Boxed_Text_to_Scrollable_View_Area(int area, const char* text, int x1, int y1, int x2, int y2, int value) {
    const std::string copy = text ? text : "";
    platform::Record_Call("Add_Boxed_Text_to_Scrollable_View_Area",
                          {Str(area), copy, Str(x1), Str(y1), Str(x2), Str(y2), Str(value)});
    int state = 0;
    Area* a = Open_Area(area, &state);
    if (!a) return state;
    platform::View_Area_Element e;
    e.type = platform::VIEW_ELEMENT_BOXED_TEXT;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.text = copy;
    e.value = value;
    return Append(a, e, y2 + 10);
}

int Add_Choice_List_to_Scrollable_View_Area(int area, int x, int y, CHOICE_ITEM* items, int flags, int width,
                                            int count, int* selection, int* active) {
    platform::Record_Call("Add_Choice_List_to_Scrollable_View_Area",
                          {Str(area), Str(x), Str(y), Str(flags), Str(width), Str(count),
                           selection ? Str(*selection) : std::string("null")});
    int state = 0;
    Area* a = Open_Area(area, &state);
    if (!a) return state;
    // With count 3 a selection of 3 or -1 becomes 0, written straight into the caller's variable.
    // The record above already holds the uncorrected value.
    if (selection && (*selection < 0 || *selection >= count)) *selection = 0;
    platform::View_Area_Element e;
    e.type = platform::VIEW_ELEMENT_CHOICE_LIST;
    e.x1 = x;
    e.y1 = y;
    e.items = items;
    e.flags = flags;
    e.width = width;
    e.count = count;
    e.selection = selection;
    e.active = active;
    // The list counts as 10 high whatever count is.
    return Append(a, e, y + 10);
}

namespace platform {

const std::vector<View_Area_Element>& View_Area_Elements(int area) {
    // A static empty list gives the returned reference something lasting to point to; for an open
    // area it points to the live list, which later calls change.
    static const std::vector<View_Area_Element> none;
    if (area < 0 || area >= SCROLLABLE_VIEW_AREA_COUNT || !areas()[area].open) return none;
    return areas()[area].elements;
}

int View_Area_Content_Height(int area) {
    if (area < 0 || area >= SCROLLABLE_VIEW_AREA_COUNT || !areas()[area].open) return 0;
    return areas()[area].content_height;
}

} // namespace platform
