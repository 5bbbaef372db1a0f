/*
 * Lays out, draws and runs a modal list over a property sheet. A layout function fills a
 * CHOICE_POPUP from the element, choosing the side of the field and the number of visible entries,
 * and Run then loops over keys and mouse until the person accepts or leaves. Input changes only
 * the selection and the first visible entry in that structure, and the whole pop-up is drawn again
 * from it. The element's own value is written at the end, on Enter or on a click released inside.
 */
#include "choice_popup.h"

#include <algorithm>
#include <cstring>

#include "screen_text.h"
#include "view_area_draw.h"
#include "view_area_state.h"

namespace {

struct Popup_Colours {
    int background, selection, track, white, black, red;
};

// The colour indices are looked up at the first call and kept for all later ones.
const Popup_Colours& PC() {
    static const Popup_Colours c{Nearest_Color_Index(235, 255, 255), Nearest_Color_Index(0, 80, 150),
                                 Nearest_Color_Index(201, 237, 237), Nearest_Color_Index(255, 255, 255),
                                 Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(255, 0, 0)};
    return c;
}

constexpr int kTextPitch = 13;
constexpr int kKeyUp = 328, kKeyDown = 336, kEnter = 13;
constexpr int kPopupMask = 0x14022;

// A missing value counts as entry 0, and a stored one out of range is drawn in to the nearest
// entry: 9 in a list of 5 gives 4.
int Selection_Of(const SVA_ELEMENT* e) {
    const int count = e->aux2;
    const int sel = e->value ? *e->value : 0;
    return std::clamp(sel, 0, std::max(0, count - 1));
}

// Slider values for the visible window and the selection.
void Layout_Slider(CHOICE_POPUP& p) {
    p.slider = p.shown < p.count;
    const int height = p.bottom - p.top;
    // Sixteen pixels at each end are left to the arrows. With 20 entries, 5 shown and a pitch of
    // 13, the height is 71, the track 39, the thumb 9 and the step 30 / 15 = 2, so first entry 3
    // puts the thumb at offset 6.
    p.track = height - 32;
    if (!p.slider) {
        p.first = 0;
        p.thumb = p.offset = 0;
        p.step = 0;
        return;
    }
    p.thumb = std::max(6, p.shown * p.track / p.count);
    p.step = static_cast<double>(p.track - p.thumb) / (p.count - p.shown);
    p.offset = static_cast<int>(p.step * p.first + 0.5);
}

// Needs left, top, pitch, count, selection and the wanted number of visible entries set before.
// The selection is put in the middle of the window where the ends of the list allow it: of 20
// entries with 5 shown, selection 10 gives first entry 8, selection 19 gives 15.
void Finish_Layout(CHOICE_POPUP& p, int width) {
    p.shown = std::clamp(p.shown, 1, std::max(1, p.count));
    p.right = p.left + width;
    p.bottom = p.top + p.shown * p.pitch + 6;
    p.first = std::min(p.count - p.shown, std::max(0, p.selection - p.shown / 2));
    p.first = std::max(0, p.first);
    Layout_Slider(p);
}

void Draw(const CHOICE_POPUP& p) {
    if (p.bitmap) Draw_Bitmap_Choice_Popup(&p);
    else Draw_Text_Choice_Popup(&p);
}

void Draw_Slider(const CHOICE_POPUP& p) {
    if (!p.slider) return;
    const int r = p.right, t = p.top, b = p.bottom;
    pxFgc(PC().background);
    pxRect(r - 15, t + 1, r - 1, b - 1);
    pxFgc(PC().black);
    propsheet::Draw_Mask(r - 15, t + 3, r - 3, t + 15, propsheet::kArrowUp);
    propsheet::Draw_Mask(r - 15, b - 15, r - 3, b - 3, propsheet::kArrowDown);
    pxFgc(PC().track);
    pxRect(r - 13, t + 16, r - 5, b - 16);
    const int y1 = t + 16 + p.offset, y2 = y1 + p.thumb;
    pxFgc(PC().background);
    pxRect(r - 15, y1, r - 3, y2);
    pxFgc(PC().black);
    pxLine(r - 15, y1, r - 3, y1);
    pxLine(r - 3, y1, r - 3, y2);
    pxLine(r - 3, y2, r - 15, y2);
    pxLine(r - 15, y2, r - 15, y1);
}

void Frame_And_Ground(const CHOICE_POPUP& p) {
    pxFgc(PC().background);
    pxRect(p.left, p.top, p.right, p.bottom);
    propsheet::Dotted_Frame(p.left, p.top, p.right, p.bottom, PC().black);
}

// The field's drop-down arrow in red while the pop-up is open.
void Red_Arrow(const CHOICE_POPUP& p) {
    pxFgc(PC().red);
    if (p.bitmap) propsheet::Draw_Mask(p.right - 14, p.field_y + 4, p.right - 4, p.field_y + 15, propsheet::kDropDownArrow);
    else propsheet::Draw_Mask(p.right - 14, p.field_y - 9, p.right - 4, p.field_y + 1, propsheet::kDropDownArrow);
}

// Moves the window and the selection together by d entries, within the window range.
void Move_Window(CHOICE_POPUP& p, int d) {
    // The selection moves by as much as the window really moved, so it keeps its row: at first
    // entry 14 of a possible 15, a d of 3 moves both by one.
    const int f = std::clamp(p.first + d, 0, p.count - p.shown);
    p.selection = std::clamp(p.selection + (f - p.first), 0, p.count - 1);
    p.first = f;
    Layout_Slider(p);
}

// The arrows of the slider, held down: one entry every 100 milliseconds.
void Hold_Arrow(CHOICE_POPUP& p, int d) {
    do {
        const int before = p.first;
        Move_Window(p, d);
        Draw(p);
        // At the end of the list the window no longer moves, and the loop ends though the button
        // is still down.
        if (p.first == before) break;
        RMXSleep(100);
        Get_Mouse_Event();
    } while (M_LEFT);
}

// Drags the thumb while the button is held.
void Drag_Thumb(CHOICE_POPUP& p) {
    // The distance is measured from the point of the press, not from the last step, so rounding
    // does not add up. With a step of 2, a press at offset 6 dragged 5 pixels down gives 10.5 / 2,
    // first entry 5. The division needs a slider, since the step is 0 without one.
    const int press_y = M_YPOS, press_offset = p.offset;
    while (M_LEFT) {
        const int f = std::clamp(static_cast<int>((press_offset + M_YPOS - press_y - 0.5) / p.step), 0,
                                 p.count - p.shown);
        if (f != p.first) {
            Move_Window(p, f - p.first);
            Draw(p);
        }
        Get_Mouse_Event();
    }
}

// The border lines themselves count as outside.
bool Inside(const CHOICE_POPUP& p, int x, int y) { return x > p.left && x < p.right && y > p.top && y < p.bottom; }

// A press on the slider strip: true when it was the slider's (the loop goes on).
bool Slider_Press(CHOICE_POPUP& p) {
    const int x = M_XPOS, y = M_YPOS;
    if (!p.slider || !M_LEFT || x < p.right - 14) return false;
    if (x >= p.right - 3) return false; // the outer edge: a click
    const int thumb_top = p.top + 16 + p.offset;
    if (y <= p.top + 14) Hold_Arrow(p, -1);
    else if (y >= p.bottom - 14 && y < p.bottom - 3) Hold_Arrow(p, 1);
    else if (y < thumb_top) Move_Window(p, -p.first);
    else if (y > thumb_top + p.thumb) Move_Window(p, p.count - p.shown - p.first);
    else Drag_Thumb(p);
    Draw(p);
    return true;
}

int Run(CHOICE_POPUP& p) {
    SVA_ELEMENT* e = p.element;
    int clip[4];
    pxQVwp(&clip[0], &clip[1], &clip[2], &clip[3]);
    // The arrow belongs to the field and lies outside the pop-up, so it is drawn before pxView
    // narrows the view to the pop-up.
    Red_Arrow(p);
    pxView(p.left, p.top, p.right, p.bottom);
    Save_Screen_Rectangle(p.left, p.top, p.right, p.bottom);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(p.left, p.top, p.right, p.bottom);
    // The pointer is put on the middle of the selected row, because each mouse message marks the
    // entry under the pointer and would otherwise change the selection at once. With top 100,
    // pitch 13, first entry 8 and selection 10 it lands at 135, which the row calculation below
    // turns back into entry 10.
    msStCu(p.left + (p.right - p.left) / 2, p.top + 3 + (p.selection - p.first) * p.pitch + p.pitch / 2);
    Draw(p);
    RMX_MESSAGE record;
    InitRMXMessage(&record);
    int result = 0;
    bool click = false;
    for (;;) {
        const int bits = GetRMXMessage(kPopupMask, &record);
        if (bits & RMX_EVENT_KEY) {
            const int key = getkey();
            if (key == kKeyUp || key == kKeyDown) {
                p.selection = std::clamp(p.selection + (key == kKeyUp ? -1 : 1), 0, p.count - 1);
                // The window follows a selection that leaves it by one entry per key.
                if (p.selection < p.first) p.first = std::max(0, p.first - 1);
                if (p.selection >= p.first + p.shown) p.first = std::min(p.count - p.shown, p.first + 1);
                Layout_Slider(p);
                Draw(p);
                continue;
            }
            if (key == kEnter) {
                if (e->value) *e->value = p.selection;
                result = 1;
            }
            // Any other key ends the loop with result 0 and the element's value untouched.
            break;
        }
        if (Inside(p, M_XPOS, M_YPOS)) {
            if ((bits & RMX_EVENT_WHEEL) && p.slider) {
                if (M_SCROLL < 0 && p.first < p.count - p.shown) Move_Window(p, 1);
                else if (M_SCROLL > 0 && p.first > 0) Move_Window(p, -1);
                Draw(p);
                // The wheel movement is used up here, so that it does not scroll again with the
                // next message.
                M_SCROLL = 0;
                continue;
            }
            if (Slider_Press(p)) continue;
            // The clamp catches the few pixels under the last row: with 5 entries of pitch 13, a
            // pointer 70 below the top gives row 5, which becomes entry 4.
            p.selection = std::clamp(p.first + (M_YPOS - p.top - 2) / p.pitch, 0, p.count - 1);
        } else {
            p.selection = -1;
        }
        Draw(p);
        if (M_LEFT) {
            click = true;
            break;
        }
    }
    if (click) {
        while (M_LEFT) Get_Mouse_Event();
        // The place of the release decides, not that of the press: a person who drags out of the
        // pop-up before letting go leaves the value as it was.
        if (Inside(p, M_XPOS, M_YPOS)) {
            p.selection = std::clamp(p.first + (M_YPOS - p.top - 2) / p.pitch, 0, p.count - 1);
            if (e->value) *e->value = p.selection;
        }
    }
    Restore_Screen_Rectangle(p.left, p.top, p.right, p.bottom);
    pxView(clip[0], clip[1], clip[2], clip[3]);
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    return result;
}

} // namespace

// The list goes below the field if it fits there with room to spare, else above it, else on the
// larger side with fewer entries. On a screen 600 high with the baseline at 500, 20 entries stand
// above from 221 to 487; 40 entries are cut to 34 and stand from 39 to 487.
void Layout_Text_Choice_Popup(CHOICE_POPUP* popup, int x, int y, SVA_ELEMENT* e) {
    CHOICE_POPUP& p = *popup;
    p = CHOICE_POPUP{};
    p.element = e;
    p.bitmap = false;
    p.field_x = x;
    p.field_y = y;
    p.pitch = kTextPitch;
    p.count = e->aux2;
    p.selection = Selection_Of(e);
    p.left = x - 7;
    const int height = p.count * p.pitch + 6;
    const int below = NPIXEL_Y - y;
    p.shown = p.count;
    if (height < below - 30) {
        p.top = y + 5;
    } else if (height < y - 30) {
        p.top = y - height - 13;
    } else if (below < y) {
        p.shown = (y - 48) / 13;
        p.top = y - p.shown * 13 - 19;
    } else {
        p.shown = (below - 48) / 13;
        p.top = y + 5;
    }
    Finish_Layout(p, propsheet::Even(e->aux) + 32);
}

void Layout_Bitmap_Choice_Popup(CHOICE_POPUP* popup, int view_top, int view_bottom, int x, int y, SVA_ELEMENT* e) {
    CHOICE_POPUP& p = *popup;
    p = CHOICE_POPUP{};
    p.element = e;
    p.bitmap = true;
    p.field_x = x;
    p.field_y = y;
    const int w = e->x2, h = e->y2;
    p.pitch = h + 4;
    p.count = e->aux2;
    p.selection = Selection_Of(e);
    p.left = x;
    const int H = propsheet::Bitmap_Choice_Height(h);
    const int height = p.count * p.pitch + 6;
    // The room is measured within the view area here, not on the whole screen as for the text
    // list.
    const int below = view_bottom - (y + H);
    p.shown = p.count;
    if (height < below - 7) {
        p.top = y + H;
    } else if (height < y - view_top - 15) {
        p.top = y - height;
    } else if (below < y - view_top - 8) {
        p.shown = (y - view_top - 33) / p.pitch;
        p.top = y - p.shown * p.pitch - 6;
    } else {
        p.shown = (below - 25) / p.pitch;
        p.top = y + H;
    }
    // When less than a third of the entries would show, the list may leave the view area and reach
    // down the screen, with at most half of them. With 12 entries, 3 shown, pitch 40, the field at
    // 300 and a screen height of 600, m is 6 and 6 entries show below the field.
    if (3 * p.shown < p.count) {
        const int m = (NPIXEL_Y - y - p.pitch - 10) / p.pitch;
        if (p.shown < m) {
            p.shown = std::min(m, p.count / 2);
            p.top = y + H;
        }
    }
    Finish_Layout(p, propsheet::Even(w) + 20);
}

void Draw_Text_Choice_Popup(const CHOICE_POPUP* popup) {
    const CHOICE_POPUP& p = *popup;
    const SVA_ELEMENT* e = p.element;
    const auto* items = static_cast<const CHOICE_ITEM*>(e->target);
    const int buffer = pxBuff(1);
    Frame_And_Ground(p);
    Pop_RFont(e->font);
    for (int k = 0; k < p.shown && p.first + k < p.count; ++k) {
        const int i = p.first + k;
        const int baseline = p.top + 13 + k * 13;
        // A missing item table or a missing text draws an empty row, so strlen never gets a null
        // pointer.
        const char* text = items && items[i].text ? items[i].text : "";
        if (i == p.selection) {
            pxFgc(PC().selection);
            pxRect(p.left + 2, baseline - 11, p.right - 2, baseline + 3);
            pxFgc(PC().background);
        } else {
            pxFgc(items ? items[i].colour : PC().black);
        }
        pxText(p.field_x, baseline, text, static_cast<int>(std::strlen(text)));
    }
    Push_RFont();
    Draw_Slider(p);
    pxBuff(buffer);
}

void Draw_Bitmap_Choice_Popup(const CHOICE_POPUP* popup) {
    const CHOICE_POPUP& p = *popup;
    const SVA_ELEMENT* e = p.element;
    const int w = e->x2, h = e->y2;
    const int buffer = pxBuff(1);
    Frame_And_Ground(p);
    for (int k = 0; k < p.shown && p.first + k < p.count; ++k) {
        const int i = p.first + k;
        const int x1 = p.left + 3, y1 = p.top + 3 + k * p.pitch, x2 = p.left + w + 2, y2 = p.top + h + 2 + k * p.pitch;
        if (i == p.selection) {
            pxFgc(PC().white);
            pxRect(x1, y1, x2, y2);
            pxFgc(PC().selection);
            // The four bars of the marking lie in the gap of four pixels that the pitch leaves
            // between entries, so they do not cover the neighbours above and below.
            pxRect(x1 - 4, y1 - 4, x2 + 4, y1 - 3);
            pxRect(x1 - 4, y2 + 3, x2 + 4, y2 + 4);
            pxRect(x1 - 4, y1 - 4, x1 - 3, y2 + 4);
            pxRect(x2 + 3, y1 - 4, x2 + 4, y2 + 4);
        }
        // The entries' pictures are stacked in one strip, each h high: with h 32, entry 3 starts
        // at row 96.
        pxDrawPartialTransparentDIB(e->text, 0, i * h, w, h + i * h, x1, y1, x2, y2, 201, -1, 255, 255, 255);
    }
    Draw_Slider(p);
    pxBuff(buffer);
}

int Run_Text_Choice_Popup(int x, int y, SVA_ELEMENT* element) {
    // An empty list is turned away here because the clamps to count - 1 in Run need at least one
    // entry.
    if (!element || element->aux2 <= 0) return 0;
    CHOICE_POPUP p;
    Layout_Text_Choice_Popup(&p, x, y, element);
    return Run(p);
}

int Run_Bitmap_Choice_Popup(int view_top, int view_bottom, int x, int y, SVA_ELEMENT* element) {
    if (!element || element->aux2 <= 0) return 0;
    CHOICE_POPUP p;
    Layout_Bitmap_Choice_Popup(&p, view_top, view_bottom, x, y, element);
    return Run(p);
}
