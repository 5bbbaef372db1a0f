/*
 * Shows the generator's lists in six small windows and lets the user drag entries from one to
 * another. The sheet first registers where each window stands; a window id then leads both to that
 * place and to the list in LkomGen_State. Drawing and hit testing share the place, the sheet's
 * displacement and the remembered scroll offset, so they must use the same line geometry. A drop
 * moves the entry between two lists and redraws both windows, while the slider changes which two
 * groupings the windows 32 and 33 stand for. Moves change the lists alone, not the states kept
 * with the load cases, imperfections or groupings.
 */
#include "lkomgen_windows.h"

#include <algorithm>
#include <cstdint>

#include "lastauswahl.h"
#include "module_state.h"
#include "nchw_icons.h"
#include "prop_sheet_model.h"
#include "screen_text.h"
#include "textfile_trim.h"

namespace {

// The coordinates are those of the sheet as defined, so users add the displacement. An area above
// 0 means a scroll area paints the window; scroll is the offset of its last painting, needed to
// find the entry under the mouse.
struct Window_Place {
    int id = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int area = 0;
    int scroll = 0;
};

// The position of an id here is also its index in Window_State::places, so both must keep the same
// length and order.
constexpr int kWindowIds[6] = {21, 22, 23, 31, 32, 33};

struct Window_State {
    Window_Place places[6];
};
Window_State& Windows() { return Module_State<Window_State>(); }

// Null is returned for an id outside the table only. A known window that was not placed yields a
// place of zeros.
Window_Place* Place_Of(int id) {
    for (int i = 0; i < 6; ++i)
        if (kWindowIds[i] == id) {
            Window_Place& p = Windows().places[i];
            p.id = id;
            return &p;
        }
    return nullptr;
}

int Window_Background() { return Nearest_Color_Index(255, 251, 240); }

// The kind decides the type the record is cast to, so an entry's kind and record must be set
// together.
const char* Entry_Text(const LKOM_LIST_ENTRY& e) {
    switch (e.kind) {
    case LKOM_ENTRY_GROUPING: return static_cast<const LKOM_GROUPING*>(e.record)->name;
    case LKOM_ENTRY_LASTFALL: return static_cast<const SEL_LASTFALL*>(e.record)->text;
    case LKOM_ENTRY_IMPERF: return static_cast<const SEL_IMPERF*>(e.record)->text;
    default: return "";
    }
}

const TREEVIEW_IMAGE* Entry_Icon(int kind) {
    switch (kind) {
    case LKOM_ENTRY_GROUPING: return Window_Icon_Grouping();
    case LKOM_ENTRY_LASTFALL: return Window_Icon_Lastfall();
    default: return Window_Icon_Imperf();
    }
}

// Table position of an entry's record, for the order inside a kind.
std::intptr_t Table_Position(const LKOM_LIST_ENTRY& e) {
    switch (e.kind) {
    case LKOM_ENTRY_GROUPING: return static_cast<const LKOM_GROUPING*>(e.record)->id;
    // The difference of pointers gives the table index only while the record points into
    // Lastauswahl's own array; a copy of the row would not do.
    case LKOM_ENTRY_LASTFALL: return static_cast<const SEL_LASTFALL*>(e.record) - Lastauswahl.lastfall.entries;
    case LKOM_ENTRY_IMPERF: return static_cast<const SEL_IMPERF*>(e.record) - Lastauswahl.imperf.entries;
    default: return 0;
    }
}

// A window in a scroll area is painted through that area. Without one it is drawn directly, with
// the displacement added.
void Redraw_Window(int id) {
    const Window_Place* p = Place_Of(id);
    if (!p) return;
    if (p->area > 0) {
        platform::Paint_Scroll_Area(p->area);
        return;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Draw_Window_List(id, p->x1 + dx, p->y1 + dy, p->x2 + dx, p->y2 + dy, p->scroll);
}

// The baseline of entry i of a window whose top is at y and scroll offset s.
int Baseline(int top, int i, int scroll) { return top + 17 + LKOM_WINDOW_LINE * i - scroll; }

} // namespace

// The whole place is replaced, so placing a window again also sets its scroll offset back to 0.
void Place_Window_List(int id, int x1, int y1, int x2, int y2, int area) {
    if (Window_Place* p = Place_Of(id)) *p = Window_Place{id, x1, y1, x2, y2, area, 0};
}

void Forget_Window_Places() { Windows() = Window_State{}; }

// The numbering runs against the modes: 21 shows windows[2], 23 shows windows[0]. The clamp to
// 0..7 keeps window 33, which takes the following grouping, within the nine groupings 0..8.
LKOM_LIST* Window_List(int id) {
    LKOMGEN_STATE& s = LkomGen_State;
    switch (id) {
    case 21: return &s.windows[2];
    case 22: return &s.windows[1];
    case 23: return &s.windows[0];
    case 31: return &s.ungrouped;
    case 32: return &s.groupings[std::clamp(s.pair_index, 0, 7)];
    case 33: return &s.groupings[std::clamp(s.pair_index, 0, 7) + 1];
    default: return nullptr;
    }
}

void Draw_Window_List(int id, int x1, int y1, int x2, int y2, int scroll) {
    const LKOM_LIST* list = Window_List(id);
    if (!list) return;
    int v[4];
    // The current view is saved and set again at the end, so the clipping to this window does not
    // reach later drawing.
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(x1, y1, x2, y2);
    const int background = Window_Background();
    pxFgc(background);
    pxRect(x1, y1, x2, y2);
    if (id == 32 || id == 33) {
        // Shows the grouping's number, counted from 1, behind the entries. With pair_index 2,
        // window 32 gets digit 3, the strip 144..191 of the bitmap, and window 33 digit 4.
        const int digit = LkomGen_State.pair_index + (id == 32 ? 1 : 2);
        pxDrawPartialTransparentDIB("bigdigit.bmp", 48 * digit, 0, 48 * digit + 47, 47, x2 - 52, y2 - 52, x2 - 5, y2 - 5,
                                    0, -1, 255, 255, 255);
    }
    Pop_RFont(RFONT_NORMAL);
    pxFgc(BLACK_CI);
    // The end mark stops the loop in a partly filled list, the capacity in a full one, which has
    // no room for a mark.
    for (int i = 0; i < list->capacity && list->entries[i].kind != LKOM_ENTRY_END; ++i) {
        const LKOM_LIST_ENTRY& e = list->entries[i];
        Draw_TreeViewImage(Entry_Icon(e.kind), x1 + 12, y1 + 13 + LKOM_WINDOW_LINE * i - scroll, background);
        pxFgc(BLACK_CI);
        pxText(x1 + 24, Baseline(y1, i, scroll), Entry_Text(e), -1);
    }
    Push_RFont();
    pxView(v[0], v[1], v[2], v[3]);
}

// data carries the window id itself as a pointer value and must not be dereferenced.
void Paint_Window_Area(int, int, int scroll_y, int x1, int y1, int x2, int y2, void* data) {
    const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
    if (Window_Place* p = Place_Of(id)) p->scroll = scroll_y;
    Draw_Window_List(id, x1, y1, x2, y2, scroll_y);
}

void Grouping_Slider_Changed(int position) {
    // Positions 350..849 give 1, for example, as (350 + 150) / 500 = 1. From 3850 on the division
    // would yield 8, one pair too many, hence the fixed 7.
    LkomGen_State.pair_index = position >= 3850 ? 7 : std::max(position + 150, 0) / 500;
    Redraw_Window(32);
    Redraw_Window(33);
}

void Move_Window_Entry(int source, int i, int target) {
    LKOM_LIST* from = Window_List(source);
    LKOM_LIST* to = Window_List(target);
    // An unsuitable move, including one into a full list, changes nothing and is not reported.
    if (!from || !to || from == to || i < 0 || i >= from->count || to->count >= to->capacity) return;
    const LKOM_LIST_ENTRY moved = from->entries[i];
    for (int j = i; j + 1 < from->count; ++j) from->entries[j] = from->entries[j + 1];
    // The freed last slot gets the end mark, since drawing stops at the mark and does not look at
    // count.
    from->entries[--from->count] = LKOM_LIST_ENTRY{LKOM_ENTRY_END, nullptr};
    to->entries[to->count++] = moved;
    // The moved entry was appended, so the whole target list is sorted: by the numeric value of
    // the kind, then by table position.
    std::stable_sort(to->entries, to->entries + to->count, [](const LKOM_LIST_ENTRY& a, const LKOM_LIST_ENTRY& b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        return Table_Position(a) < Table_Position(b);
    });
}

void Drag_Window_Entry(int id) {
    const Window_Place* p = Place_Of(id);
    const LKOM_LIST* list = Window_List(id);
    if (!p || !list) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int left = p->x1 + dx, top = p->y1 + dy;
    // The entry under the mouse.
    int hit = -1;
    Pop_RFont(RFONT_NORMAL);
    for (int i = 0; i < list->count; ++i) {
        const int y = Baseline(top, i, p->scroll);
        const int w = Text_Pixel_Width(Entry_Text(list->entries[i]));
        // For an unscrolled first entry the baseline is top + 17 and the hit zone top + 7 to top +
        // 19; the second begins at top + 23. A press in the gap picks nothing.
        if (M_XPOS >= left + 6 && M_XPOS <= left + 24 + w + 19 && M_YPOS >= y - 10 && M_YPOS <= y + 2) hit = i;
    }
    Push_RFont();
    if (hit < 0) return;
    const LKOM_LIST_ENTRY entry = list->entries[hit];
    const int w = Text_Pixel_Width_Font(Entry_Text(entry), RFONT_NORMAL);
    const int background = Window_Background();
    // The entry, highlighted, follows the mouse; the screen behind it is saved and put back.
    auto draw_at = [&](int x, int y) {
        // Saving must come before drawing, and restore_at must use the same rectangle. Each saved
        // picture is put back before the next is taken, or the entry would leave a trail.
        Save_Screen_Rectangle(x - 8, y - 12, x + w + 20, y + 4);
        pxFgc(background);
        pxRect(x - 8, y - 12, x + w + 20, y + 4);
        Draw_TreeViewImage(Entry_Icon(entry.kind), x, y - 4, background);
        pxFgc(BLACK_CI);
        pxText(x + 12, y, Entry_Text(entry), -1);
        pxFlsh();
    };
    auto restore_at = [&](int x, int y) { Restore_Screen_Rectangle(x - 8, y - 12, x + w + 20, y + 4); };
    int x = M_XPOS, y = M_YPOS;
    draw_at(x, y);
    while (Get_Mouse_Event()) {
        restore_at(x, y);
        x = M_XPOS;
        y = M_YPOS;
        draw_at(x, y);
    }
    restore_at(x, y);
    pxFlsh();
    const bool grouping_page = id >= 31;
    int target = 0;
    // Only the three windows of the same page are candidates. Borders do not count, so a place of
    // zeros has no inside and cannot become the target.
    const int first = grouping_page ? 31 : 21;
    for (int candidate = first; candidate < first + 3; ++candidate) {
        const Window_Place* c = Place_Of(candidate);
        if (M_XPOS > c->x1 + dx && M_XPOS < c->x2 + dx && M_YPOS > c->y1 + dy && M_YPOS < c->y2 + dy) target = candidate;
    }
    // A grouping stays in the windows of the modes; only members move between groupings.
    if (!target || target == id || (grouping_page && entry.kind == LKOM_ENTRY_GROUPING)) return;
    Move_Window_Entry(id, hit, target);
    Redraw_Window(id);
    Redraw_Window(target);
}
