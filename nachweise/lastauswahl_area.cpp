/*
 * Lists the actions, or the load cases and imperfections, in columns and turns mouse hits into
 * marks. One walk serves both purposes: Paint_Lastauswahl_List gives each entry a slot and, when
 * it gets a hit rectangle, toggles the marks in the selection tables just before drawing them.
 * Lastauswahl_Area holds the modes, scroll offset and column width that painting and hit testing
 * share, so Drag_Select_Lastauswahl tests against the stored layout. Redraw_Lastauswahl_Area
 * recomputes the column width, while the scroll callback records only the offset.
 */
#include "lastauswahl_area.h"

#include <algorithm>

#include "core_charset.h"
#include "lastauswahl.h"
#include "message_window.h"
#include "nchw_icons.h"
#include "screen_text.h"
#include "sheet_press.h"
#include "textfile_trim.h"

LASTAUSWAHL_AREA Lastauswahl_Area{0, 0, 0, 0, 14, 100, 0, 0, 0};

namespace {

// Colour indices, looked up once at the first use and then kept; the zeros only hold the places
// until ready is set.
struct Area_Colours {
    bool ready = false;
    int background = 0;  // unmarked entry and the whole area
    int marked = 0;      // background of a marked entry
    int grey_text = 0;
    int black = 0;
    int legend = 0;
};
Area_Colours g_colours;

void Init_Colours() {
    if (g_colours.ready) return;
    g_colours.background = Nearest_Color_Index(255, 251, 240);
    g_colours.marked = Nearest_Color_Index(160, 224, 128);
    g_colours.grey_text = Nearest_Color_Index(144, 144, 144);
    g_colours.black = Nearest_Color_Index(0, 0, 0);
    g_colours.legend = Nearest_Color_Index(90, 130, 170);
    Init_Mark_Colors();
    Init_Grey_Color();
    g_colours.ready = true;
}

// A row count of 0 or less falls back to 14, which also keeps the divisions and remainders by this
// value defined.
int Rows_Per_Column() { return Lastauswahl_Area.rows_per_column > 0 ? Lastauswahl_Area.rows_per_column : 14; }

bool Symbols_Shown() {
    const LASTAUSWAHL_AREA& a = Lastauswahl_Area;
    return a.list_mode != 0 && a.symbol_mode > 0 && a.symbol_suppress != 3 && a.symbol_suppress != 4;
}

bool Imperfections_Listed() {
    return Lastauswahl_Area.list_mode != 0 && Lastauswahl_Area.symbol_mode == 2 && Lastauswahl.imperf.count > 0;
}

bool Action_Listed(const SEL_EINW& a) {
    return !Lastauswahl_Area.action_filter || (a.code >= 2 && a.code <= 4);
}

// A load case without an action counts as not permanent and so gets no symbol.
bool Permanent(const SEL_LASTFALL& lf) { return lf.action && lf.action->code == 1; }

// The slot of the imperfections' heading after `used` slots: a new column when the
// current one already holds 10 entries, else after one empty line (none at the top of
// a column).
int Heading_Slot(int used) {
    // With 14 rows, 12 used slots put the heading into slot 14, the top of the next column; 5 used
    // slots give 6, leaving slot 5 empty; 14 used slots give 14.
    const int n = Rows_Per_Column();
    const int in_column = used % n;
    if (in_column >= 10) return used + n - in_column;
    return in_column > 0 ? used + 1 : used;
}

// Slots the list fills, legend aside.
int Used_Slots() {
    // Actions hidden by the filter are counted too, because painting leaves their slots empty
    // instead of closing the gap.
    if (Lastauswahl_Area.list_mode == 0) return Lastauswahl.einw.count;
    int used = Lastauswahl.lastfall.count;
    // Must follow the same steps as Paint_Lastauswahl_List, or the content width no longer fits
    // what is drawn. With 14 rows, 12 load cases and 3 imperfections, the heading takes slot 14
    // and the result is 14 + 1 + 3 = 18.
    if (Imperfections_Listed()) used = Heading_Slot(used) + 1 + Lastauswahl.imperf.count;
    return used;
}

struct List_Painter {
    int left, top;
    bool hits;
    int hl, ht, hr, hb;
    int column_width;
    bool any_symbol = false;

    void Slot_Position(int slot, int* x, int* y) const {
        // Slots run down a column first. With 14 rows, slot 16 is column 1, row 2: one column
        // width to the right and 21 + 2 * 16 = 53 pixels below top.
        const int n = Rows_Per_Column();
        *x = left + LASTAUSWAHL_TEXT_DX + (slot / n) * column_width;
        *y = top + LASTAUSWAHL_TEXT_DY + (slot % n) * LASTAUSWAHL_ROW_HEIGHT;
    }

    // Only the 11 pixel lines from y - 10 to y count. Rows are 16 pixels apart, so a click in the
    // 5 lines between two of them toggles nothing.
    bool Vertical_Hit(int y) const { return hits && hb >= y - 10 && ht <= y; }

    // One entry: hit test, then paint. symbol: it may carry the favourable symbol.
    void Entry(int slot, const char* text, int* selected, bool wide_hit, bool symbol, int* unfavourable) {
        int x = 0, y = 0;
        Slot_Position(slot, &x, &y);
        const int w = Text_Pixel_Width(text);
        if (Vertical_Hit(y)) {
            // The box and the text share one hit zone that starts 18 pixels left of the text. The
            // symbol is tested only if this zone was missed, and only by the left edge of the
            // rectangle, so a drag across a whole row changes the mark and leaves the symbol
            // alone.
            const bool text_hit = hr >= x - 18 && hl <= x + w + (wide_hit ? 1 : 0);
            if (text_hit)
                *selected = *selected ? 0 : 1;
            else if (symbol && hl >= x + w + 5 && hl <= x + w + 16)
                *unfavourable = *unfavourable ? 0 : 1;
        }
        pxFgc(*selected ? g_colours.marked : g_colours.background);
        // Each entry clears its own background, reaching further right when a symbol follows.
        // Drag_Select_Lastauswahl depends on this, as it repaints without clearing the area first.
        pxRect(x - 19, y - 11, symbol ? x + w + 20 : x + w + 7, y + 3);
        Draw_TreeViewImage(*selected ? Sel_Mark_Ticked() : Sel_Mark_Empty(), x - 12, y - 4);
        pxFgc(*selected ? g_colours.black : g_colours.grey_text);
        pxText(x, y, text, -1);
        if (symbol) {
            Draw_TreeViewImage(*unfavourable ? Sel_Mark_Unfavourable() : Sel_Mark_Favourable(), x + w + 11, y - 4);
            any_symbol = true;
        }
    }

    void Heading(int slot) {
        int x = 0, y = 0;
        Slot_Position(slot, &x, &y);
        pxFgc(g_colours.black);
        // Drawn twice, one pixel apart, which makes the heading look bold.
        pxText(x - 20, y, "Imperfektionen:", -1);
        pxText(x - 19, y, "Imperfektionen:", -1);
    }

    // In the next column when fewer than 10 rows are left below the last entry, else
    // 16 pixels below it.
    void Legend(int used) {
        const int n = Rows_Per_Column();
        const int last = std::max(used - 1, 0);
        int x = 0, y = 0;
        // With 14 rows and 4 used slots, 10 rows remain and the legend goes below the list; with 5
        // used slots only 9 remain and it starts at slot 14, the top of the next column.
        if (n - (last % n + 1) < 10) {
            Slot_Position((last / n + 1) * n, &x, &y);
        } else {
            Slot_Position(last, &x, &y);
            y += LASTAUSWAHL_ROW_HEIGHT;
        }
        pxFgc(g_colours.legend);
        pxLine(x - 14, y - 8, x - 14, y + 110);
        pxLine(x - 12, y - 8, x - 12, y + 110);
        pxFgc(g_colours.black);
        pxText(x, y, "Das Symbol hinter den", -1);
        pxText(x, y + 14, "Eigengewichtslastfällen"_ct, -1);
        pxText(x, y + 28, "bedeutet:", -1);
        Draw_TreeViewImage(Sel_Mark_Unfavourable(), x + 5, y + 44 - 4);
        pxText(x + 18, y + 44, "ungünstig wirkend"_ct, -1);
        Draw_TreeViewImage(Sel_Mark_Favourable(), x + 5, y + 58 - 4);
        pxText(x + 18, y + 58, "günstig wirkend"_ct, -1);
        pxText(x, y + 82, "Sie können den aktuellen"_ct, -1);
        pxText(x, y + 96, "Zustand des Symbols durch", -1);
        pxText(x, y + 110, "Anklicken verändern."_ct, -1);
    }
};

int Column_Width_For_List() {
    // Looks at symbol_mode alone, not at Symbols_Shown, so the columns keep the extra 10 pixels
    // while the symbols are suppressed. Reading the width measures entries added since the last
    // reading.
    if (Lastauswahl_Area.list_mode != 0 && Lastauswahl_Area.symbol_mode > 0) return Lastauswahl.lastfall_width + 40;
    return (Lastauswahl_Area.list_mode == 0 ? Lastauswahl.einw_width : Lastauswahl.lastfall_width) + 30;
}

void Area_Rectangle(int* x1, int* y1, int* x2, int* y2) {
    *x1 = Lastauswahl_Area.origin_x + LASTAUSWAHL_AREA_X1;
    *y1 = Lastauswahl_Area.origin_y + LASTAUSWAHL_AREA_Y1;
    *x2 = Lastauswahl_Area.origin_x + LASTAUSWAHL_AREA_X2;
    *y2 = Lastauswahl_Area.origin_y + LASTAUSWAHL_AREA_Y2;
}

void Redraw_Area_Rectangle() {
    int x1, y1, x2, y2;
    Area_Rectangle(&x1, &y1, &x2, &y2);
    Redraw_Lastauswahl_Area(x1, y1, x2, y2);
}

// Calls f with the mark of each listed entry. Actions hidden by the filter are skipped, so
// marking, clearing or inverting leaves their marks as they were.
template <class F>
void For_Listed(F&& f) {
    if (Lastauswahl_Area.list_mode == 0) {
        for (int i = 0; i < Lastauswahl.einw.count; ++i)
            if (Action_Listed(Lastauswahl.einw.entries[i])) f(Lastauswahl.einw.entries[i].selected);
        return;
    }
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) f(Lastauswahl.lastfall.entries[i].selected);
    if (Imperfections_Listed())
        for (int i = 0; i < Lastauswahl.imperf.count; ++i) f(Lastauswahl.imperf.entries[i].selected);
}

} // namespace

void Paint_Lastauswahl_List(int left, int top, int hit_left, int hit_top, int hit_right, int hit_bottom) {
    Init_Colours();
    Pop_RFont(SEL_LIST_FONT);
    // Four times -1 means paint only; any other values switch on hit testing, in the same
    // coordinates as left and top.
    List_Painter p{left, top, !(hit_left == -1 && hit_top == -1 && hit_right == -1 && hit_bottom == -1),
                   hit_left, hit_top, hit_right, hit_bottom,
                   Lastauswahl_Area.column_width > 0 ? Lastauswahl_Area.column_width : 100};
    int slot = 0;
    // Stands in for the unfavourable flag of entries without a symbol; Entry touches that pointer
    // only when symbol is set.
    int unused = 1;
    if (Lastauswahl_Area.list_mode == 0) {
        // Hidden actions keep their slot, so the columns break as without the filter.
        for (int i = 0; i < Lastauswahl.einw.count; ++i, ++slot) {
            SEL_EINW& a = Lastauswahl.einw.entries[i];
            if (Action_Listed(a)) p.Entry(slot, a.text, &a.selected, false, false, &unused);
        }
    } else {
        const bool symbols = Symbols_Shown();
        for (int i = 0; i < Lastauswahl.lastfall.count; ++i, ++slot) {
            SEL_LASTFALL& lf = Lastauswahl.lastfall.entries[i];
            p.Entry(slot, lf.text, &lf.selected, true, symbols && Permanent(lf), &lf.unfavourable);
        }
        if (Imperfections_Listed()) {
            slot = Heading_Slot(slot);
            p.Heading(slot++);
            for (int i = 0; i < Lastauswahl.imperf.count; ++i, ++slot) {
                SEL_IMPERF& im = Lastauswahl.imperf.entries[i];
                p.Entry(slot, im.text, &im.selected, true, false, &unused);
            }
        }
    }
    // Known only after the walk, since an entry sets any_symbol when it draws a symbol. The legend
    // is therefore left out when no permanent load case is listed.
    if (p.any_symbol) p.Legend(slot);
    Push_RFont();
}

void Paint_Lastauswahl_Area(int, int scroll_x, int, int x1, int y1, int x2, int y2, void*) {
    Init_Colours();
    // The previous view is saved here and put back at the end, so that later drawing is not
    // confined to this area.
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(x1, y1, x2, y2);
    pxFgc(g_colours.background);
    pxRect(x1, y1, x2, y2);
    // Kept because a later redraw or mouse press must shift the list by the same offset as this
    // paint.
    Lastauswahl_Area.scroll_x = scroll_x;
    Paint_Lastauswahl_List(x1 - scroll_x, y1, -1, -1, -1, -1);
    pxView(v[0], v[1], v[2], v[3]);
}

void Redraw_Lastauswahl_Area(int x1, int y1, int x2, int y2) {
    Init_Colours();
    // Must come before painting, which takes the stored width for placing the columns.
    Lastauswahl_Area.column_width = Column_Width_For_List();
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(x1, y1, x2, y2);
    pxFgc(g_colours.background);
    pxRect(x1, y1, x2, y2);
    Paint_Lastauswahl_List(x1 - Lastauswahl_Area.scroll_x, y1, -1, -1, -1, -1);
    pxView(v[0], v[1], v[2], v[3]);
}

void Drag_Select_Lastauswahl(int x1, int y1, int x2, int y2) {
    int hit[4];
    Track_Sheet_Press(x1, y1, x2, y2, hit);
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(x1, y1, x2, y2);
    // The column width is deliberately not recomputed here: the hit test uses the stored one.
    Paint_Lastauswahl_List(x1 - Lastauswahl_Area.scroll_x, y1, hit[0], hit[1], hit[2], hit[3]);
    pxView(v[0], v[1], v[2], v[3]);
}

void Mark_All_Lastauswahl() {
    For_Listed([](int& selected) { selected = 1; });
    Redraw_Area_Rectangle();
}

void Clear_Lastauswahl() {
    For_Listed([](int& selected) { selected = 0; });
    Redraw_Area_Rectangle();
}

void Invert_Lastauswahl() {
    For_Listed([](int& selected) { selected = selected ? 0 : 1; });
    Redraw_Area_Rectangle();
}

int Lastauswahl_Content_Width() {
    const int n = Rows_Per_Column();
    int slots = Used_Slots();
    // Added even if no permanent load case is listed and the legend is not drawn.
    if (Symbols_Shown()) slots += n;  // room for the legend's column
    // Rounds up to whole columns, at least one: with 14 rows, 30 slots give (30 + 13) / 14 = 3
    // columns, and 44 slots give 4.
    const int columns = std::max((slots + n - 1) / n, 1);
    return columns * (Lastauswahl_Area.column_width > 0 ? Lastauswahl_Area.column_width : Column_Width_For_List());
}

void Msg_Red_Elements_Not_Allowed(const NCHW_TYP* type) {
    Init_Message();
    Fill_Message("%s", "Rot dargestellte Listenelemente");
    Fill_Message("%s", "sind im aktuellen Nachweis");
    // Without a type this line of the message stays empty.
    Fill_Message("%s", type ? Trim_Copy(type->name) : "");
    Fill_Message("%s", "nicht erlaubt!");
    Draw_Message();
}
