// The modal edit of a text box: mouse, wheel, selection by dragging, the keys, the
// clipboard and the special-character menu.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "screen_text.h"
#include "short_edit.h"
#include "text_box.h"
#include "view_area_state.h"

namespace {

constexpr int kEditMask = 0x1400a;
constexpr int kDragMask = 0x40000021;
constexpr int kClipboardSize = 5000;

void Redraw_Editor(TEXT_BOX_EDITOR* ed) { Draw_Text_Box(ed->element, ed->x1, ed->y1, ed->x2, ed->y2); }

// Paints over the marker at its remembered place and forgets it, so a second call does nothing.
void Erase_Marker(TEXT_BOX_EDITOR* ed) {
    if (!ed->marker_x) return;
    pxFgc(ed->background);
    pxLine(ed->marker_x, ed->marker_y - 10, ed->marker_x, ed->marker_y + 4);
    ed->marker_x = 0;
}

// Equal ends count as no selection, and so does an end before the start.
bool Has_Selection(const TEXT_BOX_EDITOR* ed) {
    return ed->selection_start && ed->selection_end > ed->selection_start;
}

void Clear_Selection(TEXT_BOX_EDITOR* ed) { ed->selection_start = ed->selection_end = nullptr; }

// Inserts a byte at the cursor while the text is below its maximum (13 as 10).
void Insert(TEXT_BOX_EDITOR* ed, int c) {
    if (ed->length >= ed->max_length) return;
    if (c == 13) c = 10;
    // The tail excludes the terminator, because the byte behind the new end is already zero.
    // Inserting x at index 1 of "ab\n" moves 2 bytes and gives "axb\n" with length 4.
    const size_t tail = static_cast<size_t>(ed->text + ed->length - ed->cursor);
    std::memmove(ed->cursor + 1, ed->cursor, tail);
    *ed->cursor++ = static_cast<char>(c);
    ++ed->length;
}

// Removes the byte at p; the rest moves back with its terminating zero.
void Remove_At(TEXT_BOX_EDITOR* ed, char* p) {
    // The byte at p must belong to the text: with p on the terminator, the length would be read
    // beyond it. Key checks the cursor against the text's bounds before calling.
    std::memmove(p, p + 1, std::strlen(p + 1) + 1);
    --ed->length;
}

void Copy_Selection(TEXT_BOX_EDITOR* ed) {
    // Without a selection the clipboard keeps its content.
    if (!Has_Selection(ed)) return;
    const size_t n = static_cast<size_t>(ed->selection_end - ed->selection_start);
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (!copy) return;
    std::memcpy(copy, ed->selection_start, n);
    copy[n] = '\0';
    RMXSetClipboardText(copy);
    std::free(copy);
}

void Paste(TEXT_BOX_EDITOR* ed) {
    char* buffer = static_cast<char*>(std::calloc(kClipboardSize, 1));
    if (!buffer) return;
    if (RMXGetClipboardText(buffer, kClipboardSize) && buffer[0]) {
        // The selection is replaced only once the clipboard has delivered text; an empty clipboard
        // leaves it alone. Bytes that no longer fit are dropped one by one in Insert.
        Text_Box_Delete_Selection(ed);
        for (const char* p = buffer; *p; ++p) Insert(ed, static_cast<unsigned char>(*p));
    }
    std::free(buffer);
}

// Uses the table of the last drawing, so p must be looked up before the text is changed.
int Line_Of(const TEXT_BOX_EDITOR* ed, const char* p) {
    int line = 0;
    for (int i = 0; i < ed->line_count - 1; ++i)
        if (ed->lines[i] <= p) line = i;
    return line;
}

// Applies one key to text, cursor and selection. Insertions and single deletions do not repaint,
// so the caller must redraw afterwards to renew the line table.
void Key(TEXT_BOX_EDITOR* ed, int key) {
    // The place before the final line feed, taken before the key changes the text: for "ab\n" it
    // is index 2.
    char* last = ed->text + std::max(0, ed->length - 1);
    switch (key) {
    case 1: // Ctrl+A: all but the final line feed
        ed->selection_start = ed->text;
        ed->selection_end = last;
        ed->cursor = last;
        break;
    case 3:
        Copy_Selection(ed);
        break;
    case 24:
        // Copied first, since the deletion clears the selection range.
        Copy_Selection(ed);
        Text_Box_Delete_Selection(ed);
        break;
    case 22:
        Paste(ed);
        break;
    case 8:
        if (Has_Selection(ed)) Text_Box_Delete_Selection(ed);
        else if (ed->cursor > ed->text) Remove_At(ed, --ed->cursor);
        break;
    case 339:
        if (Has_Selection(ed)) Text_Box_Delete_Selection(ed);
        else if (ed->cursor < last) Remove_At(ed, ed->cursor);
        break;
    case 327:
        Clear_Selection(ed);
        ed->cursor = ed->lines[Line_Of(ed, ed->cursor)];
        break;
    case 335: {
        Clear_Selection(ed);
        const int line = Line_Of(ed, ed->cursor);
        char* next = ed->lines[line + 1];
        // The last place before the next line's start: before the line feed, or before the space
        // at which the line was wrapped.
        ed->cursor = next > ed->lines[line] ? next - 1 : next;
        break;
    }
    case 375:
        Clear_Selection(ed);
        ed->cursor = ed->text;
        break;
    case 373:
        Clear_Selection(ed);
        ed->cursor = last;
        break;
    case 328: Text_Box_Move_Cursor(0, -1, ed); break;
    case 336: Text_Box_Move_Cursor(0, 1, ed); break;
    // Paging moves by visible, one less than the lines shown, so one line of the old page remains
    // in view.
    case 329: Text_Box_Move_Cursor(0, -ed->visible, ed); break;
    case 337: Text_Box_Move_Cursor(0, ed->visible, ed); break;
    case 331: Text_Box_Move_Cursor(-1, 0, ed); break;
    case 333: Text_Box_Move_Cursor(1, 0, ed); break;
    default:
        if (key == 13 || (key >= 32 && key <= 255)) {
            // Typing replaces the selection; without one, this call returns at once.
            Text_Box_Delete_Selection(ed);
            Insert(ed, key);
        }
        break;
    }
    // Deletions shorten the text, so the cursor is brought back within its present bounds.
    ed->cursor = std::clamp(ed->cursor, ed->text, ed->text + std::max(0, ed->length - 1));
}

// Selecting by dragging, with scrolling at the box's edges.
void Drag(TEXT_BOX_EDITOR* ed) {
    const int press_x = M_XPOS, press_y = M_YPOS;
    // The press has already placed the cursor, and that place stays the fixed end of the
    // selection.
    char* anchor = ed->cursor;
    bool dragging = false;
    RMX_MESSAGE record;
    InitRMXMessage(&record);
    while (M_LEFT) {
        // The timeout keeps the loop running while the mouse rests, so scrolling continues when it
        // is held still beyond an edge.
        record.timeout_ms = 50;
        GetRMXMessage(kDragMask, &record);
        if (!M_LEFT) break;
        // Up to 5 pixels of movement still count as a click, so a slightly shaky press selects
        // nothing.
        if (!dragging && std::abs(M_XPOS - press_x) <= 5 && std::abs(M_YPOS - press_y) <= 5) continue;
        // Scrolls down only while lines remain below: the last line has index line_count - 2. The
        // pause limits the speed to one line per round.
        if (M_YPOS >= ed->y2 && ed->first + ed->visible < ed->line_count - 2) {
            ++ed->first;
            Redraw_Editor(ed);
            RMXSleep(50);
        } else if (M_YPOS <= ed->y1 && ed->first > 0) {
            --ed->first;
            Redraw_Editor(ed);
            RMXSleep(50);
        }
        // Follows the scrolling because the line under the mouse depends on first.
        Text_Box_Cursor_From_Mouse(ed);
        if (ed->cursor != anchor) {
            // Ordering the two ends allows dragging backwards, as the other functions expect start
            // before end.
            ed->selection_start = std::min(anchor, ed->cursor);
            ed->selection_end = std::max(anchor, ed->cursor);
            Redraw_Editor(ed);
            dragging = true;
        }
        Draw_Text_Box_Cursor(ed);
    }
    // A plain click removes an earlier selection, and the redraw takes its highlight off the
    // screen.
    if (!dragging || !Has_Selection(ed)) {
        Clear_Selection(ed);
        Redraw_Editor(ed);
    }
}

MENUE& Special_Menu() {
    // Both records are static, so the menu's pointer to its entry stays valid between calls.
    static MENUE_ENTRY entry{"Sonderzeichen", 1, nullptr, "_SPEC", 0, Text_Box_Insert_Special_Character};
    static MENUE menu{1, 13, 0, 0, 0, &entry};
    return menu;
}

} // namespace

int Text_Box_Insert_Special_Character() {
    const int c = Get_UserSelected_SpecialCharacter();
    // A negative answer inserts nothing and is passed on to the menu unchanged.
    if (c < 0) return c;
    // The callback takes no arguments, so it finds its editor through the focus that
    // Run_Text_Box_Editor sets.
    if (TEXT_BOX_EDITOR* ed = Focused_Text_Box_Editor()) {
        Text_Box_Delete_Selection(ed);
        Insert(ed, c);
    }
    return c;
}

void Run_Text_Box_Editor(SCROLLABLE_VIEW_AREA* area, SVA_ELEMENT* e) {
    auto* ed = e ? static_cast<TEXT_BOX_EDITOR*>(e->data) : nullptr;
    if (!area || !ed || !e->text) return;
    const propsheet::Origin o = propsheet::Origin_Of(*area);
    int clip[4];
    pxQVwp(&clip[0], &clip[1], &clip[2], &clip[3]);
    // Element coordinates are relative to the scrolled content. With the origin at y 200, an
    // element at 60 and a scroll of 40, the box starts at 220.
    const int x1 = o.x + e->x1 - o.scroll_x, y1 = o.y + e->y1 - o.scroll_y;
    const int x2 = o.x + e->x2 - o.scroll_x, y2 = o.y + e->y2 - o.scroll_y;
    const int vx2 = o.x + (area->x2 - area->x1), vy2 = o.y + (area->y2 - area->y1);
    // Restricts drawing to the part of the box that lies within the visible area.
    pxView(std::max(o.x, x1), std::max(o.y, y1), std::min(vx2, x2), std::min(vy2, y2));
    ed->background = e->aux2;
    ed->text_colour = e->colour;
    ed->text = e->text;
    // Counted anew because the buffer belongs to the caller and may have changed since the editor
    // was created.
    ed->length = static_cast<int>(std::strlen(ed->text));
    // Set before the first drawing, since the text measure depends on the focused editor.
    Set_Focused_Text_Box_Editor(ed);
    Pop_RFont(ed->font);
    // Comes before the mouse lookup, which needs the line table and box coordinates.
    Draw_Text_Box(e, x1, y1, x2, y2);
    Text_Box_Cursor_From_Mouse(ed);
    Draw_Text_Box_Cursor(ed);
    Draw_Text_Box_Scrollbar(ed);
    // Takes the release of the opening click before the loop starts.
    GetRMXMessage(RMX_EVENT_LEFT_UP, nullptr);
    for (;;) {
        const int bits = GetRMXMessage(kEditMask, nullptr);
        if (bits & RMX_EVENT_WHEEL) {
            if (M_SCROLL > 0 && ed->first > 0) {
                --ed->first;
                Text_Box_Move_Cursor(0, -1, ed);
            } else if (M_SCROLL < 0 && ed->first + ed->visible < ed->line_count - 2) {
                ++ed->first;
                Text_Box_Move_Cursor(0, 1, ed);
            }
            Redraw_Editor(ed);
            Draw_Text_Box_Cursor(ed);
            // Marks the wheel movement as used, so it is not applied again in the next round.
            M_SCROLL = 0;
        } else if (bits & RMX_EVENT_LEFT_DOWN) {
            // A press outside the box ends the edit; changes are already in the caller's buffer.
            if (M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2) break;
            Erase_Marker(ed);
            Text_Box_Cursor_From_Mouse(ed);
            Draw_Text_Box_Cursor(ed);
            Drag(ed);
        } else if (bits & RMX_EVENT_RIGHT_DOWN) {
            Menue_Manager(&Special_Menu());
            Redraw_Editor(ed);
            Text_Box_Keep_Cursor_Visible(ed);
            Draw_Text_Box_Cursor(ed);
        } else if (hitkey() != -1) {
            Key(ed, getkey());
            Erase_Marker(ed);
            // A key may have changed the text, so the lines are rebuilt before the cursor's line
            // is searched.
            Redraw_Editor(ed);
            Text_Box_Keep_Cursor_Visible(ed);
            Draw_Text_Box_Cursor(ed);
        }
        // Repainting the box covers both bars, so they are drawn again after the event.
        Draw_Text_Box_Scrollbar(ed);
    }
    Erase_Marker(ed);
    // The box goes back to its first line, without selection, for display outside the edit.
    ed->first = 0;
    Clear_Selection(ed);
    Redraw_Editor(ed);
    Draw_Text_Box_Cursor(ed);
    pxView(o.x, o.y, vx2, vy2);
    // Repeated under the whole area's view, which also paints over the cursor drawn just before.
    Redraw_Editor(ed);
    Push_RFont();
    pxView(clip[0], clip[1], clip[2], clip[3]);
    // Cleared last, so the closing drawings still use the same text measure as the edit.
    Set_Focused_Text_Box_Editor(nullptr);
}
