// Clicks and cursor keys on a row table, its column menu and the sorting.
#include <cstdlib>
#include <cstring>

#include "row_table.h"
#include "row_table_state.h"
#include "screen_text.h"
#include "short_edit.h"
#include "view_area.h"

using propsheet::Tables_Of_Rows;

namespace {

// Turns mouse presses and cursor keys on a drawn row table into changes of its row list. The view
// area handles the press first and leaves the result in fields of the table, which are then tested
// in the order delete, duplicate, append, column button and cursor key. A changed row list ends
// the call with 2 and is not drawn here, so that is left to the caller. The menu functions take no
// arguments; they find their table and column in the shared state, set before the menu runs and
// cleared after it.
constexpr int kCursorUp = 328, kCursorDown = 336;

// The column menu: sort ascending or descending, or fill.
MENUE& Column_Menu() {
    // The menus are static because they refer to each other by address. One set serves all tables,
    // so the active flags are written anew before each use.
    static MENUE_ENTRY sort_entries[2] = {
        {"aufsteigend", 1, nullptr, "", 0, Sort_Column_Ascending},
        {"absteigend", 1, nullptr, "", 0, Sort_Column_Descending},
    };
    static MENUE sort_menu{2, 11, 1, 0, 1, sort_entries};
    static MENUE_ENTRY entries[2] = {
        {"Spalte sortieren", 1, &sort_menu, "", 0, nullptr},
        {"Spalte belegen", 1, nullptr, "", 0, Fill_Column_Dialog},
    };
    static MENUE menu{2, 16, 1, 0, 1, entries};
    return menu;
}

// Neither frees the row nor lowers row_count; the caller does both. A walk standing on this row is
// ended, as its cursor would point to freed memory.
void Unlink(ROW_TABLE& t, ROW_TABLE_ROW* row) {
    if (row->previous) row->previous->next = row->next;
    else t.head = row->next;
    if (row->next) row->next->previous = row->previous;
    else t.tail = row->previous;
    if (t.cursor == row) t.cursor = nullptr;
}

void Insert_After(ROW_TABLE& t, ROW_TABLE_ROW* at, ROW_TABLE_ROW* row) {
    row->previous = at;
    row->next = at->next;
    if (at->next) at->next->previous = row;
    else t.tail = row;
    at->next = row;
}

// The rows' contents in order by the current column's double.
void Sort_Current(bool ascending) {
    propsheet::Row_Tables& s = Tables_Of_Rows();
    ROW_TABLE* t = Row_Table_Slot(s.current_table);
    const ROW_TABLE_COLUMN* c = s.current_column;
    if (!t || !c || t->row_count < 2) return;
    void* swap = std::malloc(static_cast<size_t>(t->row_size));
    if (!swap) return;
    // Swaps the contents of the records and leaves the rows linked as they are, so a record's
    // address keeps its position but gets other data. Each pass brings the smallest remaining
    // value to a: 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3. The time grows with the square of the
    // row count.
    for (ROW_TABLE_ROW* a = t->head; a; a = a->next)
        for (ROW_TABLE_ROW* b = a->next; b; b = b->next) {
            const double va = propsheet::Column_Value(a->data, c), vb = propsheet::Column_Value(b->data, c);
            if (ascending ? vb < va : vb > va) {
                std::memcpy(swap, a->data, static_cast<size_t>(t->row_size));
                std::memcpy(a->data, b->data, static_cast<size_t>(t->row_size));
                std::memcpy(b->data, swap, static_cast<size_t>(t->row_size));
            }
        }
    std::free(swap);
}

} // namespace

int Sort_Column_Ascending() {
    Sort_Current(true);
    return 0;
}

int Sort_Column_Descending() {
    Sort_Current(false);
    return 0;
}

int Handle_Row_Table_Event(int table) {
    ROW_TABLE* t = Row_Table_Slot(table);
    if (!t) return 0;
    // Without a pending press it waits for one event, and gives 0 if that was no press either.
    if (!M_LEFT) {
        Wait_for_Scrollable_View_Area_Event(t->area);
        if (!M_LEFT) return 0;
    }
    while (M_LEFT) {
        int ox = 0, oy = 0, vw = 0, vh = 0, sx = 0, sy = 0;
        // Read again in each round, because a cursor key may have scrolled the area in the round
        // before.
        Get_Screen_Origin_of_Scrollable_View_Area(t->area, &ox, &oy);
        Get_View_Size_of_Scrollable_View_Area(t->area, &vw, &vh);
        Inquire_Scroll_of_Scrollable_View_Area(t->area, &sx, &sy);
        // Content becomes screen position by adding the origin and subtracting the scroll: origin
        // 100, x_left 20 and scroll 30 give 90.
        const int left = ox + t->x_left - sx, right = ox + t->x_right - sx;
        // Column buttons lie above the first row, so 25 more pixels count as part of the table.
        const int top = oy - sy + t->y - (t->first_column ? 25 : 0);
        const int append = t->append_button.on ? 1 : 0;
        const int bottom = oy - sy + t->y + (t->row_count + append) * t->row_height;
        if (M_XPOS < left || M_XPOS > right || M_YPOS < top || M_YPOS > bottom) return 0;
        // Cleared so that a key left over from an earlier field is not taken for the answer to
        // this press.
        LAST_SHEET_EDIT_KEY = 0;
        if (!Handle_Scrollable_View_Area_Event(t->area)) {
            while (M_LEFT) Get_Mouse_Event();
            return 1;
        }
        if (t->delete_button.on && t->row_to_delete) {
            ROW_TABLE_ROW* row = t->row_to_delete;
            Unlink(*t, row);
            --t->row_count;
            propsheet::Free_Row(row);
            t->row_to_delete = nullptr;
            return 2;
        }
        if (t->duplicate_button.on && t->row_to_duplicate) {
            if (ROW_TABLE_ROW* copy = propsheet::New_Row(*t, t->row_to_duplicate->data)) {
                Insert_After(*t, t->row_to_duplicate, copy);
                ++t->row_count;
            }
            // Cleared even if no memory was found for the copy, or the next press would duplicate
            // the row again.
            t->row_to_duplicate = nullptr;
            return 2;
        }
        if (t->append_button.on && t->add_clicked) {
            t->add_clicked = 0;
            if (t->row_template) Append_Row(table, t->row_template);
            return 2;
        }
        if (t->first_column && t->clicked_column) {
            propsheet::Row_Tables& s = Tables_Of_Rows();
            s.current_table = table;
            s.current_column = t->clicked_column;
            MENUE& menu = Column_Menu();
            // Entry 0 is sorting and entry 1 filling, so the order of the entries in Column_Menu
            // matters here.
            menu.entries[0].active = t->clicked_column->sortable;
            menu.entries[1].active = t->clicked_column->fillable;
            Menue_Manager(&menu);
            // Left set, it would open the menu again on the next press anywhere in the table.
            t->clicked_column = nullptr;
            s.current_table = -1;
            s.current_column = nullptr;
            Show_Scrollable_View_Area(t->area);
            return 1;
        }
        const int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (key != kCursorUp && key != kCursorDown) return 1;
        // The same field of the row above or below: a press there, scrolled into view.
        M_LEFT = 1;
        const int step = key == kCursorUp ? -t->row_height : t->row_height;
        // The loop treats the moved position as a new press. Stepping past the table's first or
        // last line ends it through the range test at the top.
        M_YPOS += step;
        const bool scroll = key == kCursorUp ? (M_YPOS <= oy + 9 && sy > 0) : (M_YPOS > oy + vh - t->row_height + 10);
        if (scroll) {
            int dx = 0, dy = step;
            Scroll_Scrollable_View_Area_By(t->area, &dx, &dy);
            // Takes back the distance that dy holds after the call. If that is the full step, the
            // press stays at the same screen height while the content moves under it.
            M_YPOS -= dy;
            Show_Scrollable_View_Area(t->area);
        }
    }
    return 1;
}

namespace propsheet {
void Set_Current_Row_Table_Column(int table, ROW_TABLE_COLUMN* column) {
    Tables_Of_Rows().current_table = table;
    Tables_Of_Rows().current_column = column;
}
} // namespace propsheet
