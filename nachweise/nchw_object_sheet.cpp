/*
 * Lets the user tick entries of one object table and hands the ticks back as a list of numbers.
 * The ticks live in the shared table itself: opening sets them from the list passed in, buttons
 * and presses change them and redraw, and OK collects them with Get_Nchw_Object_Selection. The
 * drawing code finds its table through cur_object_table, which must therefore be set before the
 * list is painted. Cancel returns the old list but leaves the changed ticks in the table.
 */
#include "nchw_object_sheet.h"

#include <cstdio>
#include <cstdlib>

#include "core_charset.h"
#include "message_window.h"
#include "module_state.h"
#include "nchw_icons.h"
#include "nchw_objekte.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "sheet_press.h"

namespace {

constexpr int kObjectRows = 20;
constexpr int kObjectRowHeight = 16;

struct Object_Sheet_State {
    bool centre_set = false;
    int centre_x = 0, centre_y = 0;
    bool colours = false;
    int background = 0, ticked = 0, grey = 0, black = 0;
    int column_width = 100;
    int columns = 1;
    int scroll_x = 0;
};
Object_Sheet_State& Object_Sheet() { return Module_State<Object_Sheet_State>(); }

void Object_Colours() {
    Object_Sheet_State& s = Object_Sheet();
    if (s.colours) return;
    s.background = Nearest_Color_Index(255, 251, 240);
    s.ticked = Nearest_Color_Index(160, 224, 128);
    s.grey = Nearest_Color_Index(144, 144, 144);
    s.black = Nearest_Color_Index(0, 0, 0);
    Init_Mark_Colors();
    Init_Grey_Color();
    s.colours = true;
}

NCHW_OBJECT_TABLE* Current_Table() {
    return Nchw_Object_Kind_Has_Table(cur_object_table) ? &Nchw_Object_Tables[cur_object_table] : nullptr;
}

// Ticks the entries the list names (the first entry of each number).
void Tick_From_List(NCHW_OBJECT_TABLE& t, const int* list) {
    for (int i = 0; i < t.count; ++i) t.entries[i].selected = 0;
    if (!list) return;
    // Element 0 is the count: {2, 7, 9} ticks the objects 7 and 9. A number the table does not
    // hold is passed over, so OK later returns a list without it.
    for (int j = 1; j <= list[0]; ++j)
        for (int i = 0; i < t.count; ++i)
            if (t.entries[i].number == list[j]) {
                t.entries[i].selected = 1;
                break;
            }
}

// Redraws the list inside the list area, toggling what the rectangle touches.
void Redraw_Object_List(int ax1, int ay1, int ax2, int ay2, int x1, int y1, int x2, int y2) {
    Object_Colours();
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(ax1, ay1, ax2, ay2);
    pxFgc(Object_Sheet().background);
    pxRect(ax1, ay1, ax2, ay2);
    // Scrolling moves the origin, not the rectangle: with ax1 = 100 and scroll_x = 50 the list
    // starts at 50, and the press can stay in screen coordinates.
    Draw_Nchw_Object_List(ax1 - Object_Sheet().scroll_x, ay1, x1, y1, x2, y2);
    pxView(v[0], v[1], v[2], v[3]);
}

} // namespace

void Draw_Nchw_Object_List(int x0, int y0, int x1, int y1, int x2, int y2) {
    NCHW_OBJECT_TABLE* t = Current_Table();
    if (!t || !t->entries) return;
    Object_Colours();
    const Object_Sheet_State& s = Object_Sheet();
    const bool toggle = !(x1 == -1 && y1 == -1 && x2 == -1 && y2 == -1);
    Pop_RFont(NCHW_OBJECT_FONT);
    for (int i = 0; i < t->count; ++i) {
        NCHW_OBJECT& o = t->entries[i];
        // Entries run down a column first. With a column width of 130, entry 23 stands in column
        // 1, row 3, so x = x0 + 160 and y = y0 + 64; y is the text's baseline.
        const int x = x0 + 30 + (i / kObjectRows) * s.column_width;
        const int y = y0 + 16 + kObjectRowHeight * (i % kObjectRows);
        const int w = Text_Pixel_Width(o.text);
        // An entry is hit when the rectangle overlaps its box and text, which needs x1 <= x2 and
        // y1 <= y2. The hit field is 11 pixels high in rows of 16, so a click between two rows may
        // hit nothing. The toggle happens while drawing: a second call with the same rectangle
        // would undo the first.
        if (toggle && x1 <= x + w && x2 >= x - 18 && y1 <= y && y2 >= y - 10) o.selected = o.selected ? 0 : 1;
        pxFgc(o.selected ? s.ticked : s.background);
        pxRect(x - 19, y - 11, x + w + 7, y + 3);
        Draw_TreeViewImage(o.selected ? Sel_Mark_Ticked() : Sel_Mark_Empty(), x - 12, y - 4);
        pxFgc(o.selected ? s.black : s.grey);
        pxText(x, y, o.text, -1);
    }
    Push_RFont();
}

void Paint_Nchw_Object_Area(int, int scroll_x, int, int x1, int y1, int x2, int y2, void*) {
    // Kept for the redraws after a button or press, which are not told the scroll position.
    Object_Sheet().scroll_x = scroll_x;
    Redraw_Object_List(x1, y1, x2, y2, -1, -1, -1, -1);
}

int* Select_Nchw_Objects_Sheet(int index, const char* kind_name, int* list) {
    Object_Sheet_State& s = Object_Sheet();
    if (!s.centre_set) {
        s.centre_x = NPIXEL_X / 2;
        s.centre_y = NPIXEL_Y / 2;
        s.centre_set = true;
    }
    if (!Nchw_Object_Kind_Has_Table(index)) return nullptr;
    NCHW_OBJECT_TABLE& t = Nchw_Object_Tables[index];
    if (t.count <= 0 || !t.entries) {
        Init_Message();
        Fill_Message("%s", "Es existieren aktuell keine");
        Fill_Message("%s", "Nachweisobjekte vom Typ");
        Fill_Message("%s", kind_name ? kind_name : "");
        Draw_Message();
        return nullptr;
    }
    cur_object_table = index;
    // The 30 pixels hold the next column's box and the gap: a coloured field ends at most 7 pixels
    // after its text, and the next begins 11 pixels after the widest one.
    s.column_width = t.text_width + 30;
    // Rounds up: 40 objects need 2 columns, 41 need 3.
    s.columns = (t.count + kObjectRows - 1) / kObjectRows;
    Tick_From_List(t, list);
    const int buffer = pxBuff(-1);
    int left = s.centre_x - 303, top = s.centre_y - 215, right = s.centre_x + 303, bottom = s.centre_y + 214;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    // The check may shift the frame, so the centre is taken back from the corrected corner.
    s.centre_x = left + 303;
    s.centre_y = top + 215;
    char title[96];
    std::snprintf(title, sizeof title, "Auswahl der %s", kind_name ? kind_name : "");
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, title, 10, 1);
    Draw_Funny_Area_to_PS(4, left + 9, top + 69, left + 597, top + 401, 0);
    const int ax1 = left + 11, ay1 = top + 71, ax2 = left + 595, ay2 = top + 399;
    Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 0, 6);
    // The slider lies under the view, inside the frame.
    const int area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2 - 17, 0, 0, 10, 10, Paint_Nchw_Object_Area, nullptr, 1);
    Add_HSlider_to_Scrollable_Area(area, 10, 100, 1, 0);
    // The height is that of the view itself, so the list scrolls sideways only.
    Resize_Origin_of_Scrollable_Area_PS(area, s.columns * s.column_width + 15, ay2 - ay1 - 17);
    Add_Single_Button_to_PS(left + 9, top + 39, 1, 3, "alle auswählen"_ct, nullptr, 0);
    Add_Single_Button_to_PS(left + 143, top + 39, 1, 4, "alle abwählen"_ct, nullptr, 0);
    Add_Single_Button_to_PS(left + 269, top + 39, 1, 5, "invertieren", nullptr, 0);
    Add_Single_Button_to_PS(left + 399, top + 39, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(left + 431, top + 39, 1, 0, nullptr, "XNCHW_OBJSELECT");
    Add_Single_Button_to_PS(left + 461, top + 39, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    msStCu(left + 283, top + 47);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1 || code == 2) {
            s.centre_x += dx;
            s.centre_y += dy;
            Undefine_Prop_Sheet();
            if (code == 2) return list;
            // The old list is gone from here on, so the caller must go on with the returned
            // pointer. The ticks are read from the table, not from this list.
            std::free(list);
            return Get_Nchw_Object_Selection();
        }
        if (code >= 3 && code <= 5) {
            for (int i = 0; i < t.count; ++i) {
                int& selected = t.entries[i].selected;
                // Changes the whole table, including columns scrolled out of view.
                selected = code == 3 ? 1 : code == 4 ? 0 : (selected ? 0 : 1);
            }
            Redraw_Object_List(ax1 + dx, ay1 + dy, ax2 + dx, ay2 + dy, -1, -1, -1, -1);
        } else if (code == 6) {
            int hit[4];
            Track_Sheet_Press(ax1 + dx, ay1 + dy, ax2 + dx, ay2 + dy, hit);
            Redraw_Object_List(ax1 + dx, ay1 + dy, ax2 + dx, ay2 + dy, hit[0], hit[1], hit[2], hit[3]);
        }
    }
}
