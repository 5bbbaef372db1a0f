// The hover handler of the mask areas: hint boxes and rollovers under the mouse.
#include <vector>

#include "mask_elements.h"
#include "module_state.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

// Keeps the screen pixels under something about to be drawn, so that it can be removed again. Save
// must run before the drawing, and not while a rectangle is still shown, because it overwrites the
// pixels held. Restore does nothing when nothing is shown, so it may be called repeatedly.
struct Hover_Saved_Rect {
    bool shown = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<unsigned char> pixels;

    void Save(int a, int b, int c, int d) {
        x1 = a, y1 = b, x2 = c, y2 = d;
        // The buffer must have the size the graphics library asks for before the pixels are copied
        // into it.
        pixels.assign(static_cast<size_t>(pxQSvR(x1, y1, x2, y2)), 0);
        pxSvRc(x1, y1, x2, y2, pixels.data());
        shown = true;
    }
    void Restore() {
        if (shown) pxStRc(x1, y1, x2, y2, pixels.data());
        shown = false;
    }
};

// What the handler remembers between calls. The item is not owned: it points into the rollover
// table, and is null while no element is hovered.
struct Hover_Handler_State {
    Hover_Saved_Rect hint;
    Hover_Saved_Rect rollover;
    const MASK_HOT_ITEM* item = nullptr;
};

Hover_Handler_State& Hover_Of_Handler() { return Module_State<Hover_Handler_State>(); }

// The edges do not count: between 10 and 20, only 11 to 19 are inside.
bool Hover_Inside(int x, int y, int x1, int y1, int x2, int y2) { return x > x1 && x < x2 && y > y1 && y < y2; }

// Elements react only while the escape area they were recorded with is in state 1.
bool Hover_Escape_Active(int escape_area) { return ActivState_of_Button_PS(escape_area) == 1; }

// The screen position of a content point of the current area.
struct Hover_Screen_Offset {
    // Added to a content point it gives the screen point; subtracted from the mouse position it
    // gives the content point.
    int x, y;
};

// The box starts or ends at the element's middle. For an element from 100 to 140 and a box 80
// wide, at offset 0, it spans 120 to 200, or 40 to 120 when left is 3.
void Hover_Show_Hint(const MASK_HINT& h, const Hover_Screen_Offset& o) {
    const int middle = o.x + (h.x1 + h.x2) / 2;
    const int left = h.left == 3 ? middle - h.box_width : middle;
    const int top = h.below ? o.y + h.y2 + 5 : o.y + h.y1 - 5 - h.box_height;
    const int right = left + h.box_width, bottom = top + h.box_height;
    // Saved before the first stroke, otherwise the box itself would be put back later.
    Hover_Of_Handler().hint.Save(left, top, right, bottom);
    const int previous = pxQFgc();
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_Color_Index(64, 64, 64));
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    pxFgc(BLACK_CI);
    Pop_RFont(MASK_FONT_NORMAL);
    // Baselines are 12 pixels apart, the first at top + 12 and a fifth at top + 60.
    for (int k = 0; k < h.line_count; ++k) pxText(left + 3, top + 12 + 12 * k, h.lines[k], -1);
    Push_RFont();
    pxFgc(previous);
}

void Hover_Draw_Item_Picture(const MASK_HOT_ITEM& item, const char* picture, const Hover_Screen_Offset& o) {
    int r = 0, g = 0, b = 0;
    // The transparent colour is stored as a palette index, but the drawing call takes its red,
    // green and blue parts.
    pxQCR(item.transparent, &r, &g, &b);
    pxDrawPartialTransparentDIB(picture, 0, 0, -1, -1, o.x + item.x1, o.y + item.y1, o.x + item.x2, o.y + item.y2,
                                201, -1, r, g, b);
}

void Hover_Show_Rollover(const MASK_HOT_ITEM& item, const Hover_Screen_Offset& o) {
    Hover_Of_Handler().rollover.Save(o.x + item.x1, o.y + item.y1, o.x + item.x2, o.y + item.y2);
    // The picture goes first so that the label lies on top of it.
    if (item.rollover_picture) Hover_Draw_Item_Picture(item, item.rollover_picture, o);
    if (item.label) {
        const int previous = pxQFgc();
        Pop_RFont(item.label_style & ~MASK_FONT_BOLD_BIT);
        pxFgc(item.label_colour);
        pxText(o.x + item.label_x, o.y + item.label_y, item.label, -1);
        // Bold is made by drawing the text again one pixel to the right, which is why the bold bit
        // was taken out of the font above.
        if (item.label_style & MASK_FONT_BOLD_BIT) pxText(o.x + item.label_x + 1, o.y + item.label_y, item.label, -1);
        Push_RFont();
        pxFgc(previous);
    }
}

} // namespace

// Each call converts the mouse position to content coordinates and compares it with the recorded
// hints and then the rollovers. Drawing happens only on a change: when an element is entered with
// nothing shown, or when the mouse is over none of them any more.
void Mask_Hover_Handler() {
    const MASK_STATE& s = Mask_State();
    int scroll_x = 0, scroll_y = 0;
    Inquire_Scroll_of_Scrollable_View_Area(s.area_key, &scroll_x, &scroll_y);
    const int dx = s.sheet_dx ? *s.sheet_dx : 0, dy = s.sheet_dy ? *s.sheet_dy : 0;
    // With a displacement of 10, an area at 100 and a scroll of 30 the offset is 80, so a mouse at
    // 95 is at content x 15.
    const Hover_Screen_Offset o{dx + s.area_left - scroll_x, dy + s.area_top - scroll_y};
    const int mx = M_XPOS - o.x, my = M_YPOS - o.y;
    const Mask_Hover_Tables& t = Mask_Hover_Records();
    Hover_Handler_State& h = Hover_Of_Handler();

    bool over_hint = false;
    for (int i = 0; i < t.hint_count; ++i) {
        const MASK_HINT& hint = t.hints[i];
        if (!Hover_Escape_Active(hint.escape_area) || !Hover_Inside(mx, my, hint.x1, hint.y1, hint.x2, hint.y2)) continue;
        over_hint = true;
        // A box already shown is left alone, which avoids saving its own pixels as background.
        if (!h.hint.shown) {
            Hover_Show_Hint(hint, o);
            break;
        }
    }
    if (!over_hint && h.hint.shown) h.hint.Restore();

    bool over_item = false;
    for (int i = 0; i < t.item_count; ++i) {
        const MASK_HOT_ITEM& item = t.items[i];
        if (!Hover_Escape_Active(item.escape_area) || !Hover_Inside(mx, my, item.x1, item.y1, item.x2, item.y2)) continue;
        over_item = true;
        if (!h.rollover.shown) Hover_Show_Rollover(item, o);
        h.item = &item;
    }
    if (!over_item && h.rollover.shown) {
        // An item with a normal picture is redrawn from it and the saved pixels are not used;
        // other items get their saved background back.
        if (h.item && h.item->normal_picture) {
            Hover_Draw_Item_Picture(*h.item, h.item->normal_picture, o);
            h.rollover.shown = false;
        } else {
            h.rollover.Restore();
        }
        h.item = nullptr;
    }
}

// The item pointer is cleared too, so the next handler call starts with nothing shown and nothing
// remembered.
void Remove_Mask_Hover_Effects() {
    Hover_Handler_State& h = Hover_Of_Handler();
    h.hint.Restore();
    h.rollover.Restore();
    h.item = nullptr;
}

namespace propsheet {
// Whether a hint box is shown now (for tests).
bool Mask_Hint_Box_Shown() { return Hover_Of_Handler().hint.shown; }
} // namespace propsheet
