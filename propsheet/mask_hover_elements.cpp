// Click frames, picture toggles, the hover elements (rollover pictures, rollover text
// frames, text buttons, hints) and the hover registrations of the input masks.
#include <algorithm>
#include <cstring>

#include "mask_elements.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

// Adds clickable and hover-sensitive elements to a scrollable view area. Each adder works out a
// pixel box, adds the pictures, lines or text for the current state and, if the element is active,
// a click area. Rollover elements also fill a record in the shared hover tables, taking the escape
// area from the current mask state. An area must therefore be registered and Begin_Mask_Area
// called before a page adds its elements. Hints use the rectangle last stored by
// Set_Last_Mask_Element, so they are added straight after their element.
constexpr int kHotFrameHeight = 18;

struct Hot_Box {
    int x1, y1, x2, y2;
};

// The rectangle of an element of w x h pixels by the alignment codes.
Hot_Box Hot_Aligned(double x, double y, double w, double h, int vertical, int horizontal) {
    // Fractions are cut off before any halving. With x 100, w 25 and horizontal 4 the box runs
    // from 100 - 12 = 88 to 113.
    const int ix = static_cast<int>(x), iy = static_cast<int>(y), iw = static_cast<int>(w), ih = static_cast<int>(h);
    // Code 1 puts the right edge at x and 4 centres on x; any other value puts the left edge
    // there. The vertical codes differ: 2 puts the bottom edge at y.
    const int x1 = horizontal == 1 ? ix - iw : horizontal == 4 ? ix - iw / 2 : ix;
    const int y1 = vertical == 2 ? iy - ih : vertical == 4 ? iy - ih / 2 : iy;
    return {x1, y1, x1 + iw, y1 + ih};
}

// The view area call takes data before choice, the reverse of the order used here. The cursor goes
// to the last click area, so no other click area may be added between the two calls.
void Hot_Click_Area(int area, const Hot_Box& b, void* choice, void* data) {
    Add_Click_Area_to_Scrollable_View_Area(area, b.x1, b.y1, b.x2, b.y2, data, choice);
    Set_Cursor_of_Last_Click_Area(area, MASK_CLICK_CURSOR);
}

// The next rollover record, null when the table is full.
MASK_HOT_ITEM* Hot_Next_Item() {
    // The slot is not claimed yet. A caller that gives up leaves the count alone, and the next
    // element gets the same slot.
    Mask_Hover_Tables& t = Mask_Hover_Records();
    return t.item_count < MASK_HOVER_TABLE_MAX ? &t.items[t.item_count] : nullptr;
}

// Does not check the limit, so it may be called only after Hot_Next_Item returned a slot and the
// record was written.
void Hot_Keep_Item() { ++Mask_Hover_Records().item_count; }

// True from the first area registration until the last one is removed.
bool Hot_Hover_On() { return Mask_Hover_Registrations().hover != 0; }

// The frame of a text frame or text button: four lines.
void Hot_Frame_Lines(int area, const Hot_Box& b, int colour) {
    Add_Line_to_Scrollable_View_Area(area, b.x1, b.y1, b.x2, b.y1, colour);
    Add_Line_to_Scrollable_View_Area(area, b.x2, b.y1, b.x2, b.y2, colour);
    Add_Line_to_Scrollable_View_Area(area, b.x2, b.y2, b.x1, b.y2, colour);
    Add_Line_to_Scrollable_View_Area(area, b.x1, b.y2, b.x1, b.y1, colour);
}

// The box of a text frame or text button: height 18, w wide.
Hot_Box Hot_Frame_Box(double x, double y, double w, int vertical, int horizontal) {
    // Here w counts both edge columns, unlike in Hot_Aligned. Right-aligned at x 200 with w 80,
    // the box runs from 121 to 200; centred it runs from 200 - 39 = 161 to 240.
    const int ix = static_cast<int>(x), iy = static_cast<int>(y), iw = static_cast<int>(w);
    const int x1 = horizontal == 1 ? ix + 1 - iw : horizontal == 4 ? ix - (iw - 1) / 2 : ix;
    const int y1 = vertical == 2 ? iy - kHotFrameHeight : vertical == 4 ? iy - kHotFrameHeight / 2 : iy;
    return {x1, y1, x1 + iw - 1, y1 + kHotFrameHeight};
}

// The label of a text frame or text button, centred in the box in font 0; fills the
// record's label fields.
void Hot_Frame_Label(int area, const Hot_Box& b, const char* label, int style, int colour, MASK_HOT_ITEM* item) {
    // Undoes the - 1 of Hot_Frame_Box to get the full width back.
    const int w = b.x2 - b.x1 + 1;
    const int width = label ? Mask_Measure(label, 0) : 0;
    // The text counts as 3 pixels wider than measured. In a box from 121 to 200 a label of width
    // 40 starts at 121 + (79 - 43) / 2 = 139. Without a width the position is the middle of the
    // box, here 160.
    const int lx = width > 0 ? b.x1 + ((w - 1) - (width + 3)) / 2 : b.x1 + (w - 1) / 2;
    const int ly = b.y1 + 14;
    if (label) Add_Text_to_Scrollable_View_Area(area, lx, ly, label, 0, colour, 0);
    if (!item) return;
    // The pointer is kept, not the text, so the caller's label must live as long as the record is
    // in use.
    item->label = label;
    item->label_style = style;
    item->label_x = lx;
    item->label_y = ly;
    item->label_colour = colour;
}

MASK_HOT_ITEM Hot_Fresh_Item(const Hot_Box& b, int transparent) {
    // Pictures and label start as null; each adder sets just those it wants redrawn on hover.
    MASK_HOT_ITEM item{};
    item.escape_area = Mask_State().escape_area;
    item.x1 = b.x1;
    item.x2 = b.x2;
    item.y1 = b.y1;
    item.y2 = b.y2;
    item.transparent = transparent;
    item.label_colour = BLACK_CI;
    return item;
}

// Toggle and check box drawn as pictures.
void Hot_Picture_Mark(int area, double x, double y, bool on, const char* on_active, const char* off_active,
                  const char* on_inactive, const char* off_inactive, const int* activity) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    // A null activity pointer selects the inactive pictures here, and 0 is then stored as the
    // element's activity.
    const bool active = activity && *activity;
    const char* picture = on ? (active ? on_active : on_inactive) : (active ? off_active : off_inactive);
    if (picture)
        Add_Picture_File_to_Scrollable_View_Area(area, picture, ix, iy - 10, ix + 12, iy + 2,
                                                 Nearest_Color_Index(255, 255, 255));
    // Stores the activity as it is now. With 0, Add_Hint_to_Last_Mask_Element refuses a hint for
    // this element.
    Set_Last_Mask_Element(ix, iy - 10, ix + 12, iy + 2, activity ? *activity : 0);
}

} // namespace

void Add_Click_Frame_to_Mask(int area, double x, double y, double w, double h, int vertical, int horizontal,
                             const char* active_picture, const char* inactive_picture, int transparent,
                             void* choice, void* data, int active) {
    const Hot_Box b = Hot_Aligned(x, y, w, h, vertical, horizontal);
    Set_Last_Mask_Element(b.x1, b.y1, b.x2, b.y2, active);
    // An inactive frame may still show a picture but gets no click area, so choice and data are
    // not used.
    if (active) {
        if (active_picture)
            Add_Picture_File_to_Scrollable_View_Area(area, active_picture, b.x1, b.y1, b.x2, b.y2, transparent);
        Hot_Click_Area(area, b, choice, data);
    } else if (inactive_picture) {
        Add_Picture_File_to_Scrollable_View_Area(area, inactive_picture, b.x1, b.y1, b.x2, b.y2, transparent);
    }
}

void Add_Picture_Toggle_to_Mask(int area, double x, double y, int value, int* variable, const char* on_active,
                                const char* off_active, const char* on_inactive, const char* off_inactive,
                                int* activity) {
    // The toggle itself is added 20 pixels right of x and tied to the variable; the picture mark
    // takes x to x + 12.
    Add_Toggle_to_Scrollable_View_Area(area, static_cast<int>(x) + 20, static_cast<int>(y), "", 0,
                                       Nearest_Color_Index(255, 255, 255), value, variable, activity);
    // The picture is chosen once, from the variable's present value. Showing another one after a
    // change takes a new build of the page.
    Hot_Picture_Mark(area, x, y, variable && *variable == value, on_active, off_active, on_inactive, off_inactive,
                 activity);
}

void Add_Picture_Check_Box_to_Mask(int area, double x, double y, int* state, const char* on_active,
                                   const char* off_active, const char* on_inactive, const char* off_inactive,
                                   int* activity) {
    Add_Button_to_Scrollable_View_Area(area, static_cast<int>(x) + 20, static_cast<int>(y), "", 0,
                                       Nearest_Color_Index(255, 255, 255), state, activity);
    // Any non-zero state counts as on, while the picture toggle needs an exact match with its
    // value.
    Hot_Picture_Mark(area, x, y, state && *state, on_active, off_active, on_inactive, off_inactive, activity);
}

const char* Add_Rollover_Picture_to_Mask(int area, double x, double y, double w, double h, int vertical,
                                         int horizontal, const char* active_picture, const char* inactive_picture,
                                         const char* active_rollover, const char* inactive_rollover,
                                         int transparent, void* choice, void* data, int active) {
    // Without a registered area nothing is drawn, and the last element stays the one before.
    if (!Hot_Hover_On()) return nullptr;
    const Hot_Box b = Hot_Aligned(x, y, w, h, vertical, horizontal);
    Set_Last_Mask_Element(b.x1, b.y1, b.x2, b.y2, active);
    MASK_HOT_ITEM item = Hot_Fresh_Item(b, transparent);
    const char* picture = active ? active_picture : inactive_picture;
    if (picture) Add_Picture_File_to_Scrollable_View_Area(area, picture, b.x1, b.y1, b.x2, b.y2, transparent);
    if (active) Hot_Click_Area(area, b, choice, data);
    item.normal_picture = picture;
    // An inactive element can have a rollover picture too, although it has no click area.
    item.rollover_picture = active ? active_rollover : inactive_rollover;
    MASK_HOT_ITEM* slot = Hot_Next_Item();
    // The element is already drawn and, if active, clickable by now. Null tells the caller just
    // that there is no hover record.
    if (!item.rollover_picture || !slot) return nullptr;
    *slot = item;
    Hot_Keep_Item();
    // This is the caller's own picture pointer, not a copy, so the string must outlive the record.
    return slot->rollover_picture;
}

void Add_Rollover_Text_Frame_to_Mask(int area, double x, double y, double w, int vertical, int horizontal,
                                     int label_colour, int frame_colour, int, const char* label, void* choice,
                                     void* data, int active) {
    if (!Hot_Hover_On()) return;
    const Hot_Box b = Hot_Frame_Box(x, y, w, vertical, horizontal);
    int style = 0;
    if (active) {
        Hot_Click_Area(area, b, choice, data);
        style = MASK_FONT_BOLD_BIT;
    } else {
        // The caller's colours are dropped for an inactive frame and replaced by greys.
        frame_colour = Nearest_Color_Index(196, 196, 196);
        label_colour = Nearest_Color_Index(198, 195, 198);
    }
    Hot_Frame_Lines(area, b, frame_colour);
    MASK_HOT_ITEM item = Hot_Fresh_Item(b, Nearest_Color_Index(255, 255, 255));
    Hot_Frame_Label(area, b, label, style, label_colour, &item);
    MASK_HOT_ITEM* slot = Hot_Next_Item();
    // This record has no pictures, so without a label there would be nothing to redraw on hover.
    if (label && slot) {
        *slot = item;
        Hot_Keep_Item();
    }
}

MASK_HOT_ITEM* Add_Text_Button_to_Mask(int area, double x, double y, double w, int vertical, int horizontal,
                                       const char* label, void* choice, void* data, int active) {
    if (!Hot_Hover_On()) return nullptr;
    const Hot_Box b = Hot_Frame_Box(x, y, w, vertical, horizontal);
    const int white = Nearest_Color_Index(255, 255, 255);
    const char* background = active ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp";
    Add_Picture_File_to_Scrollable_View_Area(area, background, b.x1, b.y1, b.x2, b.y2, white);
    if (active) Hot_Click_Area(area, b, choice, data);
    const int frame = active ? Nearest_Color_Index(144, 144, 144) : Nearest_Color_Index(196, 196, 196);
    const int label_colour = active ? BLACK_CI : Nearest_Color_Index(198, 195, 198);
    Hot_Frame_Lines(area, b, frame);
    MASK_HOT_ITEM item = Hot_Fresh_Item(b, white);
    item.normal_picture = active ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp";
    // The inactive button has its own rollover picture, so it gets a record as well.
    item.rollover_picture = active ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp";
    Hot_Frame_Label(area, b, label, active ? MASK_FONT_BOLD_BIT : 0, label_colour, &item);
    MASK_HOT_ITEM* slot = Hot_Next_Item();
    if (!slot || (!label && !item.normal_picture)) return nullptr;
    *slot = item;
    Hot_Keep_Item();
    // Points into the shared table, so the caller can still alter the record. It holds good until
    // Begin_Mask_Area empties the table and later elements overwrite the slot.
    return slot;
}

// ---- hover registrations ----

void Register_Mask_Area_for_Hover(int escape_area, int key, int left, int top, int right, int bottom, int* dx,
                                  int* dy) {
    Mask_Registrations& r = Mask_Hover_Registrations();
    // A full table is ignored without notice. Callers that unregister later must check the room
    // first, or they would remove another dialog's entry.
    if (r.count >= MASK_REGISTRATION_MAX) return;
    // The displacement pointers are stored as they are, so both variables must live until the area
    // is unregistered.
    r.records[r.count++] = {escape_area, key, left, top, right, bottom, dx, dy};
    // The handler is installed with the first registration; further areas share it.
    if (!r.hover) {
        Define_Call_Allways_Function(Mask_Hover_Handler);
        Activate_Call_Allways_Function(1);
        r.hover = 1;
    }
}

void Set_Mask_Hover_Active(int on) {
    // Pauses or resumes the handler without touching the registrations. Switching on does nothing
    // useful without one, so the request then becomes 0.
    Activate_Call_Allways_Function(on && Mask_Hover_Registrations().hover ? 1 : 0);
}

void Unregister_Mask_Area_for_Hover() {
    Mask_Registrations& r = Mask_Hover_Registrations();
    // Removes the newest entry without looking at its key, so areas must be unregistered in
    // reverse order of registration.
    if (r.count > 0) --r.count;
    if (r.count == 0) {
        Activate_Call_Allways_Function(0);
        r.hover = 0;
    }
}

void Add_Hint_to_Last_Mask_Element(const char* text, int below, int side) {
    const MASK_STATE& s = Mask_State();
    Mask_Hover_Tables& t = Mask_Hover_Records();
    // An element stored with activity 0 gets no hint, and a full table drops the hint silently.
    if (!Hot_Hover_On() || s.last_element[4] == 0 || !text || t.hint_count >= MASK_HOVER_TABLE_MAX) return;
    MASK_HINT& h = t.hints[t.hint_count];
    // The slot may hold a hint of an earlier page, since emptying the table resets just its count.
    h = MASK_HINT{};
    // Lines end at line feeds and after 99 characters; a sixth line and more are dropped.
    const char* p = text;
    while (*p && h.line_count < MASK_HINT_LINES) {
        // At most 99 characters are taken, which leaves room for the terminator. A run of 150
        // characters without a line feed becomes lines of 99 and 51.
        const size_t n = std::min(std::strcspn(p, "\n"), static_cast<size_t>(MASK_HINT_LINE_SIZE - 1));
        std::memcpy(h.lines[h.line_count], p, n);
        h.lines[h.line_count][n] = '\0';
        ++h.line_count;
        p += n;
        // Skips one line feed, so two in a row give an empty line, while one at the end of the
        // text adds none.
        if (*p == '\n') ++p;
    }
    int widest = 0;
    for (int i = 0; i < h.line_count; ++i) {
        const int w = Mask_Measure(h.lines[i], MASK_FONT_NORMAL);
        // The text is measured in the normal font, but the extra comes from the current mask font.
        // A widest line of 120 in a styled font gives 120 + 3 + 2 = 125 and a box width of 131.
        widest = std::max(widest, (w >= 1 ? w + 3 : 0) + Mask_Style_Extra(s.font));
    }
    h.escape_area = s.escape_area;
    h.x1 = s.last_element[0];
    h.y1 = s.last_element[1];
    h.x2 = s.last_element[2];
    h.y2 = s.last_element[3];
    h.box_width = widest + 6;
    // Twelve pixels per line plus a margin of 6, so three lines need 42.
    h.box_height = 12 * h.line_count + 6;
    h.below = below;
    h.left = side;
    ++t.hint_count;
}
