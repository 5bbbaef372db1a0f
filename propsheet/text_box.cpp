// The text box: its editor record, text measures, drawing with word wrap, and the
// cursor operations.
#include "text_box.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "screen_text.h"
#include "view_area_state.h"

namespace {

constexpr int kInitialLines = 50;
constexpr int kLinePitch = 14;

// A single pointer serves all text boxes. Returning it by reference lets the setter and
// Free_Text_Box_Editor assign to it.
TEXT_BOX_EDITOR*& Focused() {
    static TEXT_BOX_EDITOR* focused = nullptr;
    return focused;
}

struct Clip {
    int x1, y1, x2, y2;
};

Clip Current_Clip() {
    Clip c{};
    pxQVwp(&c.x1, &c.y1, &c.x2, &c.y2);
    return c;
}

// Stores a line start, growing the table to four times its capacity when full.
bool Store_Line(TEXT_BOX_EDITOR* ed, char* start) {
    if (ed->line_count >= ed->capacity) {
        // A table of 50 entries grows to 200, then to 800. The old block is released only after
        // the copy, so a failed allocation leaves the existing table usable.
        const int capacity = ed->capacity * 4;
        auto** lines = static_cast<char**>(std::malloc(sizeof(char*) * static_cast<size_t>(capacity)));
        if (!lines) return false;
        std::memcpy(lines, ed->lines, sizeof(char*) * static_cast<size_t>(ed->line_count));
        std::free(ed->lines);
        ed->lines = lines;
        ed->capacity = capacity;
    }
    ed->lines[ed->line_count++] = start;
    return true;
}

// The length of the line that starts at p, wrapped at the width.
int Line_Length(const char* p, int width) {
    if (*p == '\n') return 1;
    int n = 0;
    while (p[n] && p[n] != '\n') {
        if (Text_Box_Text_Extent(p, n + 1) > width) {
            // The space stays at the end of its line. With room for 9 bytes, "one two three" stops
            // at n = 9, finds the space at index 7 and returns 8, so "three" opens the next line.
            for (int j = n - 1; j >= 0; --j)
                if (p[j] == ' ') return j + 1;
            // A word wider than the box is split where it stops fitting. The minimum of 1 keeps
            // Build_Line_Table advancing even when not a single character fits.
            return std::max(1, n);
        }
        ++n;
    }
    return p[n] == '\n' ? n + 1 : n;
}

// The entries point into the text itself, so after an edit they are stale until the next drawing.
// "ab\ncd\n" gives starts at 0 and 3 plus the end at 6: line_count is 3 for two lines. An empty
// text leaves one entry and a null text none, which is why users of the table first check for at
// least two.
void Build_Line_Table(TEXT_BOX_EDITOR* ed) {
    ed->line_count = 0;
    char* p = ed->text;
    const int width = ed->x2 - ed->x1 - 20;
    while (p && *p) {
        if (!Store_Line(ed, p)) return;
        p += Line_Length(p, width);
    }
    if (p) Store_Line(ed, p);
}

// The line of the cursor: the last line whose start is not after it.
int Cursor_Line(const TEXT_BOX_EDITOR* ed) {
    int line = 0;
    // The end entry is left out, so a cursor at the very end of the text still belongs to the last
    // real line.
    for (int i = 0; i < ed->line_count - 1; ++i)
        if (ed->lines[i] <= ed->cursor) line = i;
    return line;
}

// The last position a cursor may take in a line: before its line feed.
char* Line_End(const TEXT_BOX_EDITOR* ed, int line) {
    // Reads the entry after the line, so the line may be at most line_count - 2.
    char* next = ed->lines[line + 1];
    return next > ed->lines[line] ? next - 1 : next;
}

int Baseline(const TEXT_BOX_EDITOR* ed, int line) { return ed->y1 + 16 + kLinePitch * (line - ed->first); }

void Marker_Line(int x, int y, int colour) {
    pxFgc(colour);
    pxLine(x, y - 10, x, y + 4);
}

void Redraw(TEXT_BOX_EDITOR* ed) { Draw_Text_Box(ed->element, ed->x1, ed->y1, ed->x2, ed->y2); }

} // namespace

TEXT_BOX_EDITOR* New_Text_Box_Editor(SVA_ELEMENT* element, int max_length) {
    // The zeroed record already means no selection, no drawn marker and scrolling at the top; only
    // the fields that differ are set below.
    auto* ed = static_cast<TEXT_BOX_EDITOR*>(std::calloc(1, sizeof(TEXT_BOX_EDITOR)));
    if (!ed) return nullptr;
    ed->lines = static_cast<char**>(std::calloc(kInitialLines, sizeof(char*)));
    if (!ed->lines) {
        std::free(ed);
        return nullptr;
    }
    ed->capacity = kInitialLines;
    ed->font = 4099;
    ed->max_length = max_length;
    ed->text = element ? element->text : nullptr;
    ed->cursor = ed->text;
    ed->length = ed->text ? static_cast<int>(std::strlen(ed->text)) : 0;
    ed->element = element;
    return ed;
}

void Free_Text_Box_Editor(TEXT_BOX_EDITOR* editor) {
    if (!editor) return;
    // The focus is dropped before the record goes, otherwise the text measure would read freed
    // memory. The text stays, since it belongs to the caller.
    if (Focused() == editor) Focused() = nullptr;
    std::free(editor->lines);
    std::free(editor);
}

TEXT_BOX_EDITOR* Focused_Text_Box_Editor() { return Focused(); }

void Set_Focused_Text_Box_Editor(TEXT_BOX_EDITOR* editor) { Focused() = editor; }

char* Alloc_Text_Copy(const char* text, int n) {
    if (n < 0) n = 0;
    // The extra zeroed byte terminates the copy even when the text is cut: n = 5 turns "comment"
    // into "comme".
    auto* copy = static_cast<char*>(std::calloc(static_cast<size_t>(n) + 1, 1));
    if (!copy) return nullptr;
    if (!text) {
        if (n > 0) copy[0] = '\n';
    } else {
        std::memcpy(copy, text, strnlen(text, static_cast<size_t>(n)));
    }
    return copy;
}

int Text_Box_Text_Extent(const char* text, int n) {
    // In the fixed measure 1 byte is 5 pixels wide and 2 bytes are 13; zero bytes need their own
    // case, or the result would be -3. The focused editor decides the measure, so the focus must
    // be set before an edit measures anything.
    if (Focused() && Focused()->font == 0) return n == 0 ? 0 : 8 * n - 3;
    return pxQTxX(text, n, nullptr);
}

int Text_Extent(const char* text, int n) { return pxQTxX(text, n, nullptr); }

// Remembers the box coordinates for later redraws, wraps the text anew and paints background,
// selection and text in that order. Mouse and cursor functions depend on the line table, visible
// count and coordinates left here.
void Draw_Text_Box(SVA_ELEMENT* element, int x1, int y1, int x2, int y2) {
    auto* ed = element ? static_cast<TEXT_BOX_EDITOR*>(element->data) : nullptr;
    if (!ed) return;
    ed->x1 = x1;
    ed->y1 = y1;
    ed->x2 = x2;
    ed->y2 = y2;
    ed->text = element->text;
    const Clip saved = Current_Clip();
    // The view is narrowed to the overlap of the box's interior and the caller's view, so a partly
    // scrolled-out box does not paint over its surroundings.
    pxView(std::max(x1 + 1, saved.x1), std::max(y1 + 1, saved.y1), std::min(x2 - 1, saved.x2),
           std::min(y2 - 1, saved.y2));
    pxFgc(element->aux2);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    // A box 200 pixels high gives 178 / 14 = 12. The loop below includes first + visible, so up to
    // 13 lines are drawn, one more than this value.
    ed->visible = (y2 - y1 - 22) / kLinePitch;
    Pop_RFont(ed->font);
    // Built after the font call because the wrapping depends on measured widths.
    Build_Line_Table(ed);
    static const int kSelection = Nearest_Color_Index(153, 180, 209);
    for (int line = ed->first; line < ed->line_count - 1 && line - ed->first <= ed->visible; ++line) {
        char* start = ed->lines[line];
        char* next = ed->lines[line + 1];
        const int baseline = Baseline(ed, line);
        if (ed->selection_start && ed->selection_end) {
            // Cuts the selection down to this line. For a selection of bytes 5 to 20, a line of
            // bytes 10 to 18 is marked whole and the next one only from 18 to 20; lines outside it
            // give a >= b.
            char* a = std::max(ed->selection_start, start);
            char* b = std::min(ed->selection_end, next);
            if (a < b) {
                pxFgc(kSelection);
                pxRect(x1 + 7 + Text_Box_Text_Extent(start, static_cast<int>(a - start)), baseline - 10,
                       x1 + 7 + Text_Box_Text_Extent(start, static_cast<int>(b - start)), baseline + 2);
            }
        }
        int n = static_cast<int>(next - start);
        if (n > 0 && start[n - 1] == '\n') --n;
        pxFgc(element->colour);
        pxText(x1 + 7, baseline, start, n);
    }
    Push_RFont();
    // The background has just covered the cursor line. Without this reset, the next cursor drawing
    // would paint a background stripe through fresh text at the old place.
    ed->marker_x = 0;
    pxView(saved.x1, saved.y1, saved.x2, saved.y2);
}

void Draw_Text_Box_Cursor(TEXT_BOX_EDITOR* ed) {
    if (!ed || ed->line_count < 2) return;
    const int line = Cursor_Line(ed);
    // A cursor scrolled out of the box is not drawn; Text_Box_Keep_Cursor_Visible brings it back
    // into range.
    if (line < ed->first || line > ed->first + ed->visible) return;
    const char* start = ed->lines[line];
    const int x = ed->cursor == start ? ed->x1 + 7
                                      : ed->x1 + 7 + Text_Box_Text_Extent(start, static_cast<int>(ed->cursor - start)) + 2;
    const int y = Baseline(ed, line);
    if (ed->marker_x) Marker_Line(ed->marker_x, ed->marker_y, ed->background);
    Marker_Line(x, y, Nearest_Color_Index(0, 0, 255));
    ed->marker_x = x;
    ed->marker_y = y;
}

void Text_Box_Cursor_From_Mouse(TEXT_BOX_EDITOR* ed) {
    if (!ed || ed->line_count < 2) return;
    // With y1 = 100 and a mouse at 136, (136 - 107) / 14 = 2, the third line shown.
    const int line = std::max(0, (M_YPOS - ed->y1 - 7) / kLinePitch + ed->first);
    if (line > ed->line_count - 2) {
        // A click below the last line puts the cursor before the final line feed.
        ed->cursor = ed->text + std::max(0, ed->length - 1);
        return;
    }
    char* start = ed->lines[line];
    const int last = static_cast<int>(Line_End(ed, line) - start);
    const int target = M_XPOS - ed->x1 - 7;
    int best = 0, best_distance = std::abs(target);
    for (int n = 1; n <= last; ++n) {
        // Widths grow with n, so the search ends at the first place that is no nearer. For places
        // at 9, 16 and 23 and a target of 14, the distances 5, 2 and 9 select n = 2.
        const int distance = std::abs(Text_Box_Text_Extent(start, n) + 2 - target);
        if (distance >= best_distance) break;
        best = n;
        best_distance = distance;
    }
    ed->cursor = start + best;
}

void Text_Box_Keep_Cursor_Visible(TEXT_BOX_EDITOR* ed) {
    if (!ed || ed->line_count < 2) return;
    const int line = Cursor_Line(ed);
    if (line < ed->first) {
        ed->first = line;
        Redraw(ed);
    } else if (line > ed->first + ed->visible) {
        ed->first = line - ed->visible;
        Redraw(ed);
    }
}

void Text_Box_Move_Cursor(int characters, int lines, TEXT_BOX_EDITOR* ed) {
    if (!ed || !ed->text) return;
    ed->selection_start = ed->selection_end = nullptr;
    // Also rebuilds the line table, which the line search below needs to match the current text.
    Redraw(ed);
    ed->cursor += characters;
    ed->cursor = std::clamp(ed->cursor, ed->text, ed->text + std::max(0, ed->length - 1));
    if (lines != 0 && ed->line_count >= 2) {
        const int line = Cursor_Line(ed);
        // Moving up from the first line or down from the last leaves the cursor where it is,
        // instead of shifting it within its line.
        const bool blocked = (lines < 0 && line == 0) || (lines > 0 && line == ed->line_count - 2);
        if (!blocked) {
            // The column is kept in pixels, not bytes, so the cursor stays visually in place with
            // proportional text. The search below stops at the first position that reaches this
            // width, or at the end of a shorter line.
            const int old = Text_Box_Text_Extent(ed->lines[line], static_cast<int>(ed->cursor - ed->lines[line]));
            const int target = std::clamp(line + lines, 0, ed->line_count - 2);
            char* start = ed->lines[target];
            char* end = Line_End(ed, target);
            char* c = start;
            while (c < end && Text_Box_Text_Extent(start, static_cast<int>(c - start)) < old) ++c;
            ed->cursor = c;
        }
    }
    ed->cursor = std::clamp(ed->cursor, ed->text, ed->text + std::max(0, ed->length - 1));
    // Must come before the cursor is drawn, because scrolling repaints the box and wipes the
    // marker.
    Text_Box_Keep_Cursor_Visible(ed);
    Draw_Text_Box_Cursor(ed);
}

void Text_Box_Delete_Selection(TEXT_BOX_EDITOR* ed) {
    if (!ed || !ed->selection_start || ed->selection_end <= ed->selection_start) return;
    char* a = ed->selection_start;
    char* b = ed->selection_end;
    const size_t rest = std::strlen(b);
    std::memmove(a, b, rest + 1);
    // Zeroes the bytes freed behind the new terminator, since Insert writes no terminator and
    // relies on zeros there. Deleting "bc" from "abcdef\n" moves 5 bytes to index 1 and clears
    // indexes 6 and 7.
    std::memset(a + rest + 1, 0, static_cast<size_t>(b - a));
    ed->selection_start = ed->selection_end = nullptr;
    ed->cursor = a;
    ed->length = static_cast<int>(std::strlen(ed->text));
    // The table still points at the old line starts, so it is rebuilt before the cursor's line is
    // looked up.
    Redraw(ed);
    Text_Box_Keep_Cursor_Visible(ed);
    Draw_Text_Box_Cursor(ed);
}

void Draw_Text_Box_Scrollbar(TEXT_BOX_EDITOR* ed) {
    if (!ed || ed->max_length <= 0) return;
    pxFgc(Nearest_Color_Index(255, 140, 140));
    // The bar at the bottom shows how full the text is: 2500 of 5000 bytes in a box 307 pixels
    // wide give 150 of 300 pixels.
    pxRect(ed->x1 + 2, ed->y2 - 3,
           ed->x1 + 2 + static_cast<int>(static_cast<double>(ed->length) / ed->max_length * (ed->x2 - ed->x1 - 7)),
           ed->y2 - 2);
    const int lines = ed->line_count - 1;
    // No position bar when all lines fit; visible + 1 lines are shown at once.
    if (lines <= ed->visible + 1) return;
    const double h = ed->y2 - ed->y1 - 4;
    pxFgc(Nearest_Color_Index(88, 199, 143));
    // For 40 lines with first = 10 and visible = 12, the bar runs from 10/40 to 23/40 of the
    // height.
    pxRect(ed->x2 - 3, ed->y1 + 2 + static_cast<int>(h * ed->first / lines), ed->x2 - 2,
           ed->y1 + 2 + static_cast<int>(static_cast<double>(ed->first + ed->visible + 1) / lines * h));
}
