// The wait of the scrollable view areas for an event, with hover effects and hints,
// the hint window, and the animated scrolling of a rectangle into view.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "screen_text.h"
#include "view_area_draw.h"
#include "view_area_state.h"

namespace propsheet {

namespace {

// Values compared with hitkey() in Short_Key_Pending, each ending the wait only while its own
// switch is on.
constexpr int kEscWait = 27, kEnterWait = 13, kHelpWait = 315;
constexpr int kWaitMask = 0x84022;

// The rectangle is the screen area saved under the hint. It has meaning only while shown is true
// and must stay unchanged until it is restored.
struct Hint_State {
    bool shown = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

Hint_State& Hint() {
    static Hint_State h;
    return h;
}

// Both edges belong to the rectangle, so x1 = 0 and x2 = 10 cover eleven pixel columns.
struct Rect {
    int x1, y1, x2, y2;
    bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Decides whether the wait asks for key events at all; without one switch on, or key_return, the
// mask leaves them out.
bool Any_Short_Key() {
    const int* k = Short_Key_Settings();
    return k[0] || k[1] || k[2] || k[3];
}

// A short key that is switched on waits.
bool Short_Key_Pending() {
    const int* k = Short_Key_Settings();
    const int key = hitkey();
    return (key == kEscWait && k[0]) || (key == kEnterWait && k[1]) || (key == kHelpWait && k[2]);
}

// The conditions that end the wait (besides the mouse leaving the watched rectangle).
bool Ends_Wait(const SCROLLABLE_VIEW_AREA& a, int bits) {
    if (M_LEFT || (bits & 0x4000) || getkeymask() == 1) return true;
    // With key_return any key ends the wait, whether or not a short key is switched on for it; -1
    // stands for no key.
    if (a.key_return && hitkey() != -1) return true;
    if (a.right_click_return && M_RIGHT) return true;
    return Short_Key_Pending();
}

// The first element under the mouse that shows a hover effect.
SVA_ELEMENT* Hovered(const SCROLLABLE_VIEW_AREA& a, const Origin& o) {
    for (SVA_ELEMENT* e = a.first; e; e = e->next) {
        const bool button = e->kind == SVA_BITMAP_BUTTON && Is_Active(e);
        // A click area counts only when it has a cursor or a hint text, as there would be nothing
        // to show otherwise.
        const bool area = e->kind == SVA_CLICK_AREA && (e->aux || e->second_text);
        if (!button && !area) continue;
        // Canvas to screen: a view at x = 200 scrolled by 30 shows an element with x1 = 50 at 200
        // + 50 - 30 = 220. In overlaps the element earlier in the list wins.
        const Rect r{o.x + e->x1 - o.scroll_x, o.y + e->y1 - o.scroll_y, o.x + e->x2 - o.scroll_x,
                     o.y + e->y2 - o.scroll_y};
        if (r.Contains(M_XPOS, M_YPOS)) return e;
    }
    return nullptr;
}

// The bitmap button's look in a strip column, clipped to the view.
void Draw_Button_Look(const SCROLLABLE_VIEW_AREA& a, const Origin& o, const SVA_ELEMENT* e, int column) {
    int clip[4];
    // The current viewport is read first and put back last, so that later drawing is not clipped
    // to this area.
    pxQVwp(&clip[0], &clip[1], &clip[2], &clip[3]);
    pxView(o.x, o.y, o.x + (a.x2 - a.x1), o.y + (a.y2 - a.y1));
    Draw_Bitmap_Button(e, o.x + e->x1 - o.scroll_x, o.y + e->y1 - o.scroll_y, column);
    pxView(clip[0], clip[1], clip[2], clip[3]);
}

// Stays on a hovered element until the mouse leaves it or the wait ends. Returns true
// when the wait ends (wheel or a sheet event).
bool Hover(const SCROLLABLE_VIEW_AREA& a, const Origin& o, SVA_ELEMENT* e, int mask, RMX_MESSAGE* record) {
    const bool button = e->kind == SVA_BITMAP_BUTTON;
    // A button keeps its cursor in colour, a click area in aux; 0 leaves the cursor alone.
    const int cursor = button ? e->colour : e->aux;
    if (button) Draw_Button_Look(a, o, e, 2);
    if (cursor) setMouseCursor(cursor);
    if (e->second_text) Show_Hint_Window(e->second_text, 1);
    int bits = 0;
    for (;;) {
        // Each pass takes one message, then looks again at what lies under the mouse; another
        // element, or none, ends the hover.
        bits = GetRMXMessage(mask, record);
        if (Ends_Wait(a, bits) || Hovered(a, o) != e) break;
    }
    // Whichever way the loop ended, hint, button look and cursor are all taken back before
    // returning.
    Show_Hint_Window(nullptr, 0);
    if (button) Draw_Button_Look(a, o, e, 1);
    if (cursor) setMouseCursor(0);
    // A click or a key also leaves the loop but gives false here unless one of these two
    // conditions holds; the caller then goes round again and tests it after its next message.
    return (bits & 0x4000) || getkeymask() == 1;
}

} // namespace

} // namespace propsheet

using namespace propsheet;

void Wait_for_Scrollable_View_Area_Event(int area) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    RMX_MESSAGE record;
    InitRMXMessage(&record);
    // The stop flag raises no event, so the wait wakes every 100 ms to look at it.
    if (a->stop) record.timeout_ms = 100;
    int mask = kWaitMask;
    if (Any_Short_Key() || a->key_return) mask |= RMX_EVENT_KEY;
    if (a->right_click_return) mask |= RMX_EVENT_RIGHT_DOWN;
    if (a->stop) mask |= RMX_EVENT_TIMEOUT;
    for (;;) {
        if (a->stop && *a->stop) return;
        // Taken anew in each pass, because the scroll may have changed since the last message.
        const Origin o = Origin_Of(*a);
        // The hover rectangle is given in canvas coordinates and moves with the scroll; without
        // one the whole view is watched.
        const Rect watched = a->hover ? Rect{o.x + a->hover_x1 - o.scroll_x, o.y + a->hover_y1 - o.scroll_y,
                                             o.x + a->hover_x2 - o.scroll_x, o.y + a->hover_y2 - o.scroll_y}
                                      : Rect{o.x, o.y, o.x + (a->x2 - a->x1), o.y + (a->y2 - a->y1)};
        const int bits = GetRMXMessage(mask, &record);
        // The flag may have been set while the message was awaited, so it is tested before the
        // mouse.
        if (a->stop && *a->stop) return;
        if (!watched.Contains(M_XPOS, M_YPOS) || Ends_Wait(*a, bits)) return;
        if (SVA_ELEMENT* e = Hovered(*a, o))
            if (Hover(*a, o, e, mask, &record)) return;
    }
}

// Also the way to hide: the old hint is always removed first, and a null text or show = 0 stops
// there. Saving the new rectangle before that would keep pixels of the old hint.
void Show_Hint_Window(const char* text, int show) {
    Hint_State& h = Hint();
    if (h.shown) {
        Restore_Screen_Rectangle(h.x1, h.y1, h.x2, h.y2);
        h.shown = false;
    }
    if (!text || !show) return;
    std::vector<std::string> lines;
    for (const char* p = text;;) {
        // Empty lines are kept: "a\n" gives the two lines "a" and "".
        const char* end = std::strchr(p, '\n');
        lines.emplace_back(p, end ? static_cast<size_t>(end - p) : std::strlen(p));
        if (!end) break;
        p = end + 1;
    }
    // The widths must be measured in the font the lines are drawn in, so the font stays selected
    // until Push_RFont at the end.
    Pop_RFont(RFONT_NORMAL);
    int widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, pxQTxX(l.c_str(), -1, nullptr));
    const int w = widest + 10, hgt = RFONT_HEIGHT * static_cast<int>(lines.size()) + 5;
    int x = M_XPOS, y = M_YPOS + 20;
    // On a screen 1000 wide, x = 950 and w = 90 reach 1040, so x becomes 901 and the right edge
    // 991.
    if (x + w >= NPIXEL_X - 8) x = NPIXEL_X - 9 - w;
    if (y + hgt >= NPIXEL_Y - 8) y = NPIXEL_Y - 9 - hgt;
    h = Hint_State{true, x, y, x + w, y + hgt};
    Save_Screen_Rectangle(h.x1, h.y1, h.x2, h.y2);
    const int pen = pxQFgc();
    pxFgc(White());
    pxRect(h.x1, h.y1, h.x2, h.y2);
    pxFgc(Black());
    pxLine(h.x1, h.y1, h.x2, h.y1);
    pxLine(h.x2, h.y1, h.x2, h.y2);
    pxLine(h.x2, h.y2, h.x1, h.y2);
    pxLine(h.x1, h.y2, h.x1, h.y1);
    // show also sets how many line heights the first line lies below the top edge.
    for (size_t i = 0; i < lines.size(); ++i)
        pxText(x + 5, y + (show + static_cast<int>(i)) * RFONT_HEIGHT, lines[i].c_str(),
               static_cast<int>(lines[i].size()));
    pxFgc(pen);
    Push_RFont();
}

void Scroll_Rect_into_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    const int W = a->x2 - a->x1, H = a->y2 - a->y1;
    const int CW = a->content_width, CH = a->content_height;
    int sx0 = 0, sy0 = 0;
    // The library's position is the starting point, not the one stored in the area.
    Inquire_Scrollable_Area_PS(a->handle, &sx0, &sy0);
    x1 = std::max(0, x1);
    y1 = std::max(0, y1);
    y2 = std::min(y2, CH);
    x2 = std::min(x2, CW);
    // By default the rectangle's top left goes to the view's corner; this stays so when it begins
    // before the view or is too large for it.
    int tx = x1, ty = y1;
    if (x1 >= sx0) {
        // With W = 400, scroll 0 and x from 500 to 600, tx becomes 200, which puts the right edge
        // at the view's edge.
        if (x2 > sx0 + W) {
            if (x2 - x1 < W) tx = x2 - W;
        } else if (y1 < sy0) {
            if (x2 - x1 < W) tx = x2 - W;
        } else if (sy0 + H >= y2) {
            return; // wholly visible
        } else if (x2 - x1 < W) {
            tx = x2 - W;
        }
    }
    if (y2 - y1 < H && y1 >= sy0) ty = y2 - H;
    tx = std::max(0, tx);
    ty = std::max(0, ty);
    tx = std::min(tx, CW - W);
    ty = std::min(ty, CH - H);
    const int start_x = a->scroll_x = sx0, start_y = a->scroll_y = sy0;
    for (int k = 1; k <= 10; ++k) {
        // Multiplying before dividing keeps rounding from adding up: from 0 to 25 the steps are 2,
        // 5, 7 and so on, and k = 10 lands exactly on the target.
        a->scroll_x = start_x + k * (tx - start_x) / 10;
        a->scroll_y = start_y + k * (ty - start_y) / 10;
        Publish(*a);
        RMXSleep(30);
    }
}
