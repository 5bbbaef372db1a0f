// The painter of the scrollable view areas: background, frame and every element in
// list order, shifted by the scroll position and clipped to the view.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "screen_text.h"
#include "text_box.h"
#include "view_area_draw.h"
#include "view_area_state.h"

namespace propsheet {

namespace {

// Palette indices, not RGB values: they go straight to pxFgc, while code that needs components
// turns an index back with pxQCR.
struct Colours {
    int grey, black, white;
};

// The lookup runs on the first call and not at program start, so the first painting has to come
// after the graphics side can answer Nearest_Color_Index. The indices are then kept for the whole
// run; a later palette change is not followed.
const Colours& C() {
    static const Colours c{Nearest_Color_Index(190, 190, 190), Nearest_Color_Index(0, 0, 0),
                           Nearest_Color_Index(255, 255, 255)};
    return c;
}

} // namespace

int Grey() { return C().grey; }
int Black() { return C().black; }
int White() { return C().white; }

// Masks: a set bit draws a pixel; the highest bit is the left pixel.
const unsigned short kTickBoxOn[13] = {0xFFF8, 0x8008, 0x8028, 0x8068, 0x80E8, 0xC1C8, 0xE388,
                                       0xF708, 0xBE08, 0x9C08, 0x8808, 0x8008, 0xFFF8};
const unsigned short kTickBoxOff[13] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8008, 0x8008, 0x8008,
                                        0x8008, 0x8008, 0x8008, 0x8008, 0x8008, 0xFFF8};
const unsigned short kRadioOn[12] = {0x0F00, 0x30C0, 0x4020, 0x4F20, 0x9F90, 0x9F90,
                                     0x9F90, 0x9F90, 0x4F20, 0x4020, 0x30C0, 0x0F00};
const unsigned short kRadioOff[12] = {0x0F00, 0x30C0, 0x4020, 0x4020, 0x8010, 0x8010,
                                      0x8010, 0x8010, 0x4020, 0x4020, 0x30C0, 0x0F00};
const unsigned short kDropDownArrow[13] = {0x0000, 0x0000, 0x0000, 0x0000, 0xFFF8, 0x7FF0, 0x3FE0,
                                           0x1FC0, 0x0F80, 0x0700, 0x0200, 0x0000, 0x0000};
const unsigned short kArrowUp[13] = {0x0000, 0x0000, 0x0200, 0x0700, 0x0F80, 0x1FC0, 0x3FE0,
                                     0x7FF0, 0xFFF8, 0x0000, 0x0000, 0x0000, 0x0000};
// The rows equal those of kDropDownArrow, but the two are separate tables, so a change to one does
// not reach the other.
const unsigned short kArrowDown[13] = {0x0000, 0x0000, 0x0000, 0x0000, 0xFFF8, 0x7FF0, 0x3FE0,
                                       0x1FC0, 0x0F80, 0x0700, 0x0200, 0x0000, 0x0000};

// The corners are inclusive: a 13 pixel mask needs x2 = x1 + 12, a 12 pixel one x2 = x1 + 11. The
// pen colour must be set before the call.
void Draw_Mask(int x1, int y1, int x2, int y2, const unsigned short* bits) { pxMask(x1, y1, x2, y2, bits, 2); }

void Dotted_Frame(int left, int top, int right, int bottom, int colour) {
    pxFgc(colour);
    // The pattern has every second bit set, which gives the dots. It stays in force for later
    // lines, so pxSLn(0) has to follow the four sides; otherwise an SVA_LINE element painted next
    // would take it over. The pen colour is not put back.
    pxSULn(0xaaaaaaaau);
    pxLine(left, top, left, bottom);
    pxLine(right, top, right, bottom);
    pxLine(left, top, right, top);
    pxLine(left, bottom, right, bottom);
    pxSLn(0);
}

bool Is_Active(const SVA_ELEMENT* e) { return !e->active || *e->active != 0; }

// For a number, e->text is the printf format and must suit one double; aux is the greatest length
// shown. With "%.3f", 12.3456 and aux 4, the text "12.346" is cut to "12.3". A text field is cut
// by y2 instead. A missing number or text gives an empty string, and so does a limit of zero or
// less.
std::string Field_Text(const SVA_ELEMENT* e) {
    char shown[512] = "";
    if (e->kind == SVA_FLOAT_FIELD) {
        if (e->number && e->text) std::snprintf(shown, sizeof shown, e->text, *e->number);
        const size_t nominal = static_cast<size_t>(std::max(0, e->aux));
        // Writing at this index stays inside the buffer, because the text was just found to be
        // longer than nominal.
        if (std::strlen(shown) > nominal) shown[nominal] = '\0';
    } else if (e->kind == SVA_TEXT_FIELD && e->text) {
        const size_t visible = static_cast<size_t>(std::clamp(e->y2, 0, 511));
        std::snprintf(shown, sizeof shown, "%.*s", static_cast<int>(visible), e->text);
    }
    return shown;
}

void Draw_Text(int x, int y, const char* text, bool bold) {
    // Callers such as Paint_Select_Text pass an element's text unchecked and rely on this test.
    if (!text) return;
    const int n = static_cast<int>(std::strlen(text));
    pxText(x, y, text, n);
    if (bold) pxText(x + 1, y, text, n);
}

// The strip holds columns as wide as the button, side by side, starting at row aux. Source corners
// are inclusive, hence the - 1: with w = 24, column 3 covers x 72 to 95. The painter uses column 0
// for an inactive button and 1 for an active one; the click handler shows 3 while the mouse button
// is held. Nothing is clipped here, so the caller sets the view first.
void Draw_Bitmap_Button(const SVA_ELEMENT* e, int sx1, int sy1, int column) {
    const int w = e->x2 - e->x1, h = e->y2 - e->y1;
    int r = 0, g = 0, b = 0;
    pxQCR(e->aux2, &r, &g, &b);
    pxDrawPartialTransparentDIB(e->text, column * w, e->aux, (column + 1) * w - 1, e->aux + h - 1, sx1, sy1,
                                sx1 + w - 1, sy1 + h - 1, 201, -1, r, g, b);
}

namespace {

// The view on the screen and the scroll of one painting.
struct View {
    int sx0, sy0; // scroll
    int x1, y1, x2, y2;
    // Canvas to screen: with the view's left edge at 100 and a scroll of 30, canvas x 50 lands at
    // 100 + 50 - 30 = 120.
    int X(int x) const { return x1 + x - sx0; }
    int Y(int y) const { return y1 + y - sy0; }
};

// Shapes wholly below or right of the view, or wholly left of or above the scrolled
// origin, are not drawn.
bool Outside(const View& v, const SVA_ELEMENT* e, int ex2, int ey2) {
    // The corners are sorted first because a line may run from right to left or upwards. Touching
    // an edge still counts as visible: at scroll 100 an element ending at x 90 gives -10 and is
    // skipped, one ending at 100 gives 0 and is drawn.
    const int min_x = std::min(e->x1, ex2), min_y = std::min(e->y1, ey2);
    const int max_x = std::max(e->x1, ex2), max_y = std::max(e->y1, ey2);
    return v.Y(min_y) > v.y2 || v.X(min_x) > v.x2 || max_x - v.sx0 < 0 || max_y - v.sy0 < 0;
}

void Paint_Text(const View& v, const SVA_ELEMENT* e, int background) {
    const int sx = v.X(e->x1), sy = v.Y(e->y1);
    // The letters stand above y, so a text up to 12 pixels below the view can still show its top:
    // with y2 = 400 it is drawn at 412 and skipped at 413. This return must stay ahead of
    // Pop_RFont, which needs its matching Push_RFont.
    if (sy < v.y1 || sy - v.y2 > 12 || sx > v.x2) return;
    Pop_RFont(e->font);
    const int style = e->x2;
    if (style == 2 || style == 3) {
        // Styles 2 and 3 put a faint copy one pixel to the right, mixed from background and text
        // colour. For black on a white ground, style 2 gives 255 * 0.65, cut to 165, and style 3
        // gives 229. The copy is drawn first so that the real text covers it.
        const double a = style == 2 ? 0.65 : 0.9, b = style == 2 ? 0.35 : 0.1;
        int br, bg, bb, tr, tg, tb;
        pxQCR(background, &br, &bg, &bb);
        pxQCR(e->colour, &tr, &tg, &tb);
        pxFgc(Nearest_Color_Index(static_cast<int>(br * a + tr * b), static_cast<int>(bg * a + tg * b),
                                  static_cast<int>(bb * a + tb * b)));
        Draw_Text(sx + 1, sy, e->text, false);
    }
    pxFgc(e->colour);
    Draw_Text(sx, sy, e->text, style == 1);
    Push_RFont();
}

void Paint_Rotated(const View& v, const SVA_ELEMENT* e) {
    if (!e->text) return;
    const int sx = v.X(e->x1), sy = v.Y(e->y1);
    const int n = static_cast<int>(std::strlen(e->text));
    Pop_RFont(e->font);
    pxFgc(e->colour);
    pxBTxt(sx, sy, sx, sy, e->text, n, e->y2);
    if (e->x2 == 1) {
        // Bold is a second copy one pixel away, and the direction follows the y2 passed to pxBTxt:
        // 512 shifts by (-1, 0), 1024 by (0, 1), 256 by (0, -1), and other values by (1, 0).
        const int dx = e->y2 == 512 ? -1 : (e->y2 == 1024 || e->y2 == 256) ? 0 : 1;
        const int dy = e->y2 == 1024 ? 1 : e->y2 == 256 ? -1 : 0;
        pxBTxt(sx + dx, sy + dy, sx + dx, sy + dy, e->text, n, e->y2);
    }
    Push_RFont();
}

void Paint_Mark_Button(const View& v, const SVA_ELEMENT* e) {
    const int sx = v.X(e->x1), sy = v.Y(e->y1);
    const int colour = Is_Active(e) ? e->colour : Grey();
    pxFgc(colour);
    if (e->text) {
        Pop_RFont(e->font);
        Draw_Text(sx, sy, e->text, e->x2 != 0);
        Push_RFont();
    }
    const bool check = e->kind == SVA_CHECK_BUTTON;
    // A check button is set by a non-zero value, a radio button by a value equal to its own aux.
    // Radio buttons sharing one value pointer therefore form a group: with the value 2, the one
    // with aux 2 shows as set. Without a value pointer the button shows as unset.
    const bool set = e->value && (check ? *e->value != 0 : *e->value == e->aux);
    const auto* image = static_cast<const TREEVIEW_IMAGE*>(set ? e->user_data : e->data);
    // Each state has its own optional picture; a state without one falls back to the built-in
    // mask, drawn in the pen colour set above.
    if (image) {
        Draw_TreeViewImage(image, sx - 13, sy - 3, colour);
    } else if (check) {
        Draw_Mask(sx - 20, sy - 10, sx - 8, sy + 2, set ? kTickBoxOn : kTickBoxOff);
    } else {
        Draw_Mask(sx - 20, sy - 10, sx - 9, sy + 1, set ? kRadioOn : kRadioOff);
    }
}

void Paint_Select_Text(const View& v, const SVA_ELEMENT* e) {
    const int sx = v.X(e->x1), sy = v.Y(e->y1);
    Pop_RFont(e->font);
    // The text is highlighted while the shared target holds this element's data pointer. A click
    // writes that pointer, so texts with a common target act as a single selection.
    if (e->target && *static_cast<void**>(e->target) == e->data) {
        // The width is measured in the current font, so Pop_RFont has to come first.
        const int width = e->text ? pxQTxX(e->text, -1, nullptr) : 0;
        pxFgc(e->aux2);
        pxRect(sx - 2, sy - 10, sx + width + 4, sy + 2);
    }
    pxFgc(e->colour);
    Draw_Text(sx, sy, e->text, e->x2 != 0);
    Push_RFont();
}

// A number, text or choice field at (sx, sy): white ground, text, dotted frame.
void Paint_Field(const View& v, const SVA_ELEMENT* e) {
    const int sx = v.X(e->x1), sy = v.Y(e->y1);
    const bool active = Is_Active(e);
    const bool choice = e->kind == SVA_CHOICE_LIST;
    std::string shown;
    int colour = active ? e->colour : Grey();
    if (choice) {
        const auto* items = static_cast<const CHOICE_ITEM*>(e->target);
        const int sel = e->value ? *e->value : 0;
        // An index outside the aux2 items, or a missing list, leaves the field empty instead of
        // reading past the array.
        if (items && sel >= 0 && sel < e->aux2) {
            shown = items[sel].text ? items[sel].text : "";
            if (active) colour = items[sel].colour;
        }
    } else {
        shown = Field_Text(e);
    }
    Pop_RFont(e->font);
    if (!active && e->second_text && !choice) {
        // The substitute text of an inactive field uses the normal font. This has to happen before
        // the width is measured below, or ground and frame would not fit the text.
        Set_RFont(RFONT_NORMAL);
        shown = e->second_text;
    }
    shown = shown.substr(0, 511);
    // A choice has the fixed width aux, the other fields grow with their text. A text of 37 pixels
    // gives W = 38, a ground up to sx + 44 and the frame at sx + 45. A choice with aux 80 has its
    // ground up to sx + 104 and its arrow from sx + 90 to sx + 102.
    const int W = choice ? e->aux : Even(pxQTxX(shown.c_str(), -1, nullptr));
    const int right = choice ? sx + W + 24 : sx + W + 6;
    if (active) {
        pxFgc(White());
        pxRect(sx - 6, sy - 13, right, sy + 5);
    }
    pxFgc(colour);
    // The text of a choice ends where its arrow begins, when that lies in the view.
    const bool cut = choice && sx + W + 6 >= v.x1 && sx + W + 6 <= v.x2;
    if (cut) pxView(v.x1, v.y1, sx + W + 6, v.y2);
    Draw_Text(sx, sy, shown.c_str(), e->x2 != 0);
    // The full view must be back before the frame and the arrow are drawn, since both reach past
    // the cut.
    if (cut) pxView(v.x1, v.y1, v.x2, v.y2);
    Push_RFont();
    Dotted_Frame(sx - 7, sy - 13, choice ? sx + W + 25 : sx + W + 7, sy + 5, active ? Black() : Grey());
    if (choice) {
        pxFgc(active ? Black() : Grey());
        Draw_Mask(sx + W + 10, sy - 10, sx + W + 22, sy + 2, kDropDownArrow);
    }
}

void Paint_Bitmap_Choice(const View& v, const SVA_ELEMENT* e) {
    const int sx = v.X(e->x1), sy = v.Y(e->y1);
    const int w = e->x2, h = e->y2;
    // Both sizes come out even: w = 31 gives B = 52, h = 15 gives H = 20 and h = 16 gives H = 22.
    // The 20 extra pixels of width hold the arrow.
    const int B = Even(w) + 20, H = Bitmap_Choice_Height(h);
    const bool active = Is_Active(e);
    if (active) {
        pxFgc(White());
        pxRect(sx, sy, sx + B, sy + H);
    }
    Dotted_Frame(sx, sy, sx + B, sy + H, active ? Black() : Grey());
    pxFgc(active ? Black() : Grey());
    Draw_Mask(sx + B - 15, sy + 3, sx + B - 3, sy + 15, kDropDownArrow);
    const int sel = e->value ? *e->value : 0;
    // The choices lie below one another in the bitmap, h rows each; the left column has the active
    // pictures, the one starting at w the inactive ones.
    const int src = active ? 0 : w;
    pxDrawPartialTransparentDIB(e->text, src, sel * h, src + w, h + sel * h, sx + 3, sy + 3, sx + w + 2, sy + h + 2,
                                201, -1, 255, 255, 255);
}

void Paint_Element(const View& v, const SVA_ELEMENT* e, int background) {
    switch (e->kind) {
    case SVA_TEXT:
        Paint_Text(v, e, background);
        break;
    case SVA_LINE:
        if (Outside(v, e, e->x2, e->y2)) break;
        pxFgc(e->colour);
        pxLine(v.X(e->x1), v.Y(e->y1), v.X(e->x2), v.Y(e->y2));
        break;
    case SVA_PICTURE_FILE: {
        int r = 0, g = 0, b = 0;
        pxQCR(e->colour, &r, &g, &b);
        if (e->aux) // pinned to the view
            pxDrawTransparentDIB(e->text, v.x1 + e->x1, v.y1 + e->y1, v.x1 + e->x2, v.y1 + e->y2, 201, -1, r, g, b);
        else
            pxDrawTransparentDIB(e->text, v.X(e->x1), v.Y(e->y1), v.X(e->x2), v.Y(e->y2), 201, -1, r, g, b);
        break;
    }
    // The callback gets screen coordinates and is called even when its box is scrolled out of
    // sight.
    case SVA_USER_BOX:
        if (e->paint) e->paint(v.X(e->x1), v.Y(e->y1), v.X(e->x2), v.Y(e->y2), e->user_data);
        break;
    case SVA_MASK_PICTURE: {
        if (Outside(v, e, e->x2, e->y2)) break;
        const auto* p = static_cast<const SVA_PICTURE*>(e->user_data);
        pxFgc(e->colour);
        pxMask(v.X(e->x1), v.Y(e->y1), v.X(e->x2), v.Y(e->y2), p ? p->bits : nullptr, p ? p->mode : 2);
        break;
    }
    case SVA_ROTATED_TEXT:
        Paint_Rotated(v, e);
        break;
    case SVA_CHECK_BUTTON:
    case SVA_RADIO_BUTTON:
        Paint_Mark_Button(v, e);
        break;
    case SVA_SELECT_TEXT:
        Paint_Select_Text(v, e);
        break;
    case SVA_FLOAT_FIELD:
    case SVA_TEXT_FIELD:
    case SVA_CHOICE_LIST:
        Paint_Field(v, e);
        break;
    case SVA_FILLED_RECT:
        if (Outside(v, e, e->x2, e->y2)) break;
        pxFgc(e->colour);
        pxRect(v.X(e->x1), v.Y(e->y1), v.X(e->x2), v.Y(e->y2));
        break;
    case SVA_TREE_IMAGE:
        if (Outside(v, e, e->x2, e->y2)) break;
        // The image is placed by the middle of its box. Halving the canvas coordinates before the
        // scroll is taken off keeps the rounding the same at every scroll position.
        Draw_TreeViewImage(static_cast<const TREEVIEW_IMAGE*>(e->data), v.x1 + (e->x1 + e->x2) / 2 - v.sx0,
                           v.y1 + (e->y1 + e->y2) / 2 - v.sy0, e->colour);
        break;
    case SVA_BITMAP_CHOICE:
        // Here x2 and y2 are the picture's size and not a corner, so the far corner is worked out
        // for the test.
        if (Outside(v, e, e->x1 + Even(e->x2) + 20, e->y1 + Bitmap_Choice_Height(e->y2))) break;
        Paint_Bitmap_Choice(v, e);
        break;
    case SVA_BITMAP_BUTTON:
        Draw_Bitmap_Button(e, v.X(e->x1), v.Y(e->y1), Is_Active(e) ? 1 : 0);
        break;
    case SVA_TEXT_BOX:
        if (e->aux) Dotted_Frame(v.X(e->x1), v.Y(e->y1), v.X(e->x2), v.Y(e->y2), Is_Active(e) ? Black() : Grey());
        Draw_Text_Box(const_cast<SVA_ELEMENT*>(e), v.X(e->x1), v.Y(e->y1), v.X(e->x2), v.Y(e->y2));
        break;
    default: // click areas and group marks draw nothing
        break;
    }
}

} // namespace

// Adds the sheet's current displacement to the area's place in the sheet and asks for the present
// scroll. An Origin is a snapshot: after Store_Scroll or a move of the sheet it must be fetched
// again.
Origin Origin_Of(const SCROLLABLE_VIEW_AREA& a) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Origin o{dx + a.x1, dy + a.y1, 0, 0};
    Inquire_Scrollable_Area_PS(a.handle, &o.scroll_x, &o.scroll_y);
    return o;
}

// Fetches the origin anew, so a call right after Store_Scroll shows the new position.
void Repaint(SCROLLABLE_VIEW_AREA& a) {
    if (a.active != 1) return;
    const Origin o = Origin_Of(a);
    Paint_Scrollable_View_Area(o.scroll_x, o.scroll_y, o.x, o.y, o.x + (a.x2 - a.x1), o.y + (a.y2 - a.y1), &a);
}

} // namespace propsheet

// The slot pointer must be a SCROLLABLE_VIEW_AREA, as the cast cannot check it.
void Paint_Scrollable_View_Area_Callback(int, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* slot) {
    auto* a = static_cast<SCROLLABLE_VIEW_AREA*>(slot);
    if (a && a->active == 1) Paint_Scrollable_View_Area(scroll_x, scroll_y, x1, y1, x2, y2, a);
}

void Paint_Scrollable_View_Area(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                                SCROLLABLE_VIEW_AREA* slot) {
    if (!slot) return;
    const int pen = pxQFgc();
    int clip[4];
    pxQVwp(&clip[0], &clip[1], &clip[2], &clip[3]);
    // The frame lies two pixels outside the view, so it has to be drawn before pxView clips to the
    // area.
    if (slot->frame) Draw_Funny_Area_to_PS(4, x1 - 2, y1 - 2, x2 + 2, y2 + 2, 0);
    pxView(x1, y1, x2, y2);
    const int buffer = pxBuff(-1);
    pxFgc(slot->background);
    pxRect(x1, y1, x2, y2);
    const propsheet::View v{scroll_x, scroll_y, x1, y1, x2, y2};
    // Later elements cover earlier ones, whereas a click goes to the first element in the list
    // that accepts it; where elements overlap, the two orders differ.
    for (const SVA_ELEMENT* e = slot->first; e; e = e->next) propsheet::Paint_Element(v, e, slot->background);
    // Buffer, pen colour and clip go back to what the caller had. Repaint also runs in the middle
    // of event handling, where a leftover clip would cut off later drawing.
    pxBuff(buffer);
    pxFgc(pen);
    pxView(clip[0], clip[1], clip[2], clip[3]);
}
