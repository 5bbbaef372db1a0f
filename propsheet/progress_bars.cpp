// Progress bars drawn straight onto the screen, six at a time.
#include <algorithm>
#include <cmath>

#include "module_state.h"
#include "screen_text.h"
#include "wait_effects.h"

namespace {

constexpr int kBarSlots = 6;

// A closed slot keeps its old contents until Open_Progress_Bar resets it.
struct Progress_Bar_Slot {
    bool used = false;
    int x = 0, y = 0, width = 0;
    int background = 0;
    int length = 0;
    double delay = 0.0;
    int saved[4] = {0, 0, 0, 0}; // the screen saved under the bar's box
};

struct Progress_Bar_State {
    Progress_Bar_Slot slots[kBarSlots];
    int framed[4] = {0, 0, 0, 0}; // Save_Framed_Screen_Rect's rectangle
};

Progress_Bar_State& Bars_Of() { return Module_State<Progress_Bar_State>(); }

// Gives null for a number out of range and for a closed slot. The functions below then do nothing,
// so the -1 of a failed open can be passed on to them.
Progress_Bar_Slot* Bar_Used(int slot) {
    if (slot < 0 || slot >= kBarSlots) return nullptr;
    Progress_Bar_Slot& b = Bars_Of().slots[slot];
    return b.used ? &b : nullptr;
}

// The colours of the bar, looked up when a bar opens.
struct Bar_Colours {
    int c1, c2, c3, c4, dark, black, cream, trough;
};

Bar_Colours Bar_Colours_Looked_Up() {
    return {Nearest_Color_Index(32, 96, 192),   Nearest_Color_Index(0, 127, 207),
            Nearest_Color_Index(113, 175, 229), Nearest_Color_Index(166, 202, 240),
            Nearest_Color_Index(32, 64, 128),   BLACK_CI,
            Nearest_Color_Index(255, 251, 240), Nearest_Color_Index(235, 245, 225)};
}

void Bar_Line_In(int colour, int x1, int y1, int x2, int y2) {
    pxFgc(colour);
    pxLine(x1, y1, x2, y2);
}

} // namespace

// Takes the lowest free slot and returns its number, or -1 without drawing when all six are in
// use.
int Open_Progress_Bar(int x, int y, int width, int background) {
    int slot = 0;
    while (slot < kBarSlots && Bars_Of().slots[slot].used) ++slot;
    if (slot == kBarSlots) return -1;
    Progress_Bar_Slot& b = Bars_Of().slots[slot];
    // Resets length and delay, which may still hold the values of the slot's previous bar.
    b = Progress_Bar_Slot{};
    b.used = true;
    b.x = x;
    b.y = y;
    b.width = width;
    b.background = background;
    const int previous = pxQFgc();
    if (background) {
        // Each bar keeps its own background, so that bars close in any order.
        const int r[4] = {x - 10, y - 10, x + width + 20, y + 28};
        // The saved rectangle reaches 10 pixels further right and down than the box. A bar at 100,
        // 50 with width 200 saves 90, 40 to 320, 78, while its box ends at 310, 68.
        std::copy(r, r + 4, b.saved);
        Save_Screen_Rectangle(r[0], r[1], r[2], r[3]);
        pxFgc(GetRMXColor(-1));
        pxRect(r[0], r[1], r[2], r[3]);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    const Bar_Colours c = Bar_Colours_Looked_Up();
    pxFgc(c.trough);
    pxRect(x, y, x + width, y + 7);
    // The frame lies one pixel outside the trough, black at the top and left and cream at the
    // bottom and right, which makes the bar look sunken.
    Bar_Line_In(c.black, x - 1, y - 1, x + width, y - 1);
    Bar_Line_In(c.black, x - 1, y - 1, x - 1, y + 7);
    Bar_Line_In(c.cream, x, y + 8, x + width + 1, y + 8);
    Bar_Line_In(c.cream, x + width + 1, y, x + width + 1, y + 7);
    pxFgc(previous);
    pxFlsh();
    return slot;
}

void Set_Progress_Bar(int slot, double fraction) {
    Progress_Bar_Slot* b = Bar_Used(slot);
    if (!b) return;
    // Pixels are cut off, not rounded: 0.337 of 200 gives 67. Fractions outside 0 to 1 end at an
    // empty or a full bar. The width must not be negative, because std::clamp needs its bounds in
    // order.
    const int length = std::clamp(static_cast<int>(std::trunc(fraction * b->width)), 0, b->width);
    // A step too small to move the bar by a pixel draws nothing and also skips the delay.
    if (length == b->length) return;
    const Bar_Colours c = Bar_Colours_Looked_Up();
    const int previous = pxQFgc();
    if (length > b->length) {
        // Just the new part is drawn. It starts at the old end column, so the black end line from
        // the last call is painted over.
        const int from = b->x + b->length, to = b->x + length;
        const int shades[8] = {c.c1, c.c2, c.c3, c.c4, c.c3, c.c2, c.c1, c.dark};
        for (int row = 0; row < 8; ++row) Bar_Line_In(shades[row], from, b->y + row, to, b->y + row);
    } else {
        pxFgc(c.trough);
        // Shrinking refills from the new end to the old one, which covers the old end line as
        // well.
        pxRect(b->x + length, b->y, b->x + b->length, b->y + 7);
    }
    Bar_Line_In(c.black, b->x + length, b->y, b->x + length, b->y + 7);
    pxFgc(previous);
    b->length = length;
    pxFlsh();
    // The delay is in seconds and the sleep in milliseconds, so 0.05 waits 50.
    if (b->delay > 0) RMXSleep(static_cast<int>(b->delay * 1000.0));
}

void Set_Progress_Bar_Delay(int slot, double seconds) {
    if (Progress_Bar_Slot* b = Bar_Used(slot)) b->delay = seconds;
}

void Close_Progress_Bar(int slot) {
    Progress_Bar_Slot* b = Bar_Used(slot);
    if (!b) return;
    if (b->background) {
        Restore_Screen_Rectangle(b->saved[0], b->saved[1], b->saved[2], b->saved[3]);
    } else {
        const int previous = pxQFgc();
        pxFgc(GetRMXColor(-1));
        // Without a saved background the area is filled with a plain colour. The rectangle is one
        // pixel larger on each side to take the frame lines along.
        pxRect(b->x - 1, b->y - 1, b->x + b->width + 1, b->y + 8);
        pxFgc(previous);
    }
    pxFlsh();
    b->used = false;
}

// There is one remembered rectangle for the module. A second save replaces the first, so each save
// needs its restore before the next one.
void Save_Framed_Screen_Rect(int x1, int y1, int x2, int y2) {
    int* r = Bars_Of().framed;
    r[0] = x1, r[1] = y1, r[2] = x2, r[3] = y2;
    Save_Screen_Rectangle(x1, y1, x2, y2);
    const int previous = pxQFgc();
    pxFgc(GetRMXColor(-1));
    pxRect(x1, y1, x2, y2);
    pxFgc(previous);
}

void Restore_Framed_Screen_Rect() {
    const int* r = Bars_Of().framed;
    Restore_Screen_Rectangle(r[0], r[1], r[2], r[3]);
}
