// The row tables: slots, rows, columns, buttons and their drawing into the area.
#include "row_table.h"

#include <cstdio>
#include <functional>
#include <vector>
#include <cstdlib>
#include <cstring>

#include "core_charset.h"
#include "mask_helpers.h"
#include "module_state.h"
#include "row_table_state.h"
#include "screen_text.h"
#include "view_area.h"

namespace propsheet {

// Keeps the row tables in one static state and turns them into elements of a scrollable view area.
// Each table owns a doubly linked list of rows with their records, a list of columns and an
// optional template record. Drawing adds pictures, texts and click areas; the click areas get
// addresses of fields in the table, such as row_to_delete, in which the event code later finds
// what was clicked. Elements drawn earlier still name the old rows, so a table is drawn again
// after its rows change. A slot number that is free or out of range makes a call do nothing.
Row_Tables& Tables_Of_Rows() {
    static Row_Tables t;
    static const bool registered = Register_Module_State_Reset(Reset_Row_Tables);
    (void)registered;
    return t;
}

// Copies the record into memory of its own, so the caller keeps ownership of what it passed. At
// least one byte is allocated, because malloc(0) may return null and would look like a failure.
// With a null record the new bytes are left unset. If either allocation fails the result is null
// and nothing stays allocated.
ROW_TABLE_ROW* New_Row(const ROW_TABLE& t, const void* record) {
    auto* row = static_cast<ROW_TABLE_ROW*>(std::calloc(1, sizeof(ROW_TABLE_ROW)));
    if (!row) return nullptr;
    row->data = std::malloc(static_cast<size_t>(t.row_size > 0 ? t.row_size : 1));
    if (!row->data) {
        std::free(row);
        return nullptr;
    }
    if (record && t.row_size > 0) std::memcpy(row->data, record, static_cast<size_t>(t.row_size));
    return row;
}

// Does not touch the neighbours: a row still in a list has to be unlinked first, or the whole list
// dropped with it.
void Free_Row(ROW_TABLE_ROW* row) {
    if (!row) return;
    std::free(row->data);
    std::free(row);
}

// The tables are freed before the state is overwritten, since the assignment would lose the only
// pointers to their rows, columns and templates. It also forgets the current menu column and the
// position of the fill dialog.
void Reset_Row_Tables() {
    for (int i = 0; i < ROW_TABLE_COUNT; ++i)
        if (Tables_Of_Rows().tables[i].in_use) Free_Row_Table(i);
    Tables_Of_Rows() = Row_Tables{};
}

} // namespace propsheet

using propsheet::Tables_Of_Rows;

namespace {

// The five small pictures (column button, delete, duplicate, duplicate off, append),
// drawn once from simple shapes. Palette: 0 the band (transparent), 1 dark, 2 red,
// 3 grey, 4 green, 5 white.
constexpr int kRowPalette[6] = {-1, 0x404040, 0xC02020, 0xB0B0B0, 0x208040, 0xFFFFFF};

// The image points into the pixels of the same object, so an object must not be copied or moved
// away from its image. The pictures below are function-local statics, each built on first use and
// then left in place.
struct Row_Picture {
    std::vector<unsigned char> pixels;
    TREEVIEW_IMAGE image;
    Row_Picture(int w, int h, const std::function<int(int x, int y)>& colour) : pixels(static_cast<size_t>(w * h)) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y * w + x)] = static_cast<unsigned char>(colour(x, y));
        image = TREEVIEW_IMAGE{w, h, kRowPalette, 6, pixels.data()};
    }
};

// A sheet of paper with its top-left at (x0, y0), w x h: dark outline, white inside.
int Sheet_Pixel(int x, int y, int x0, int y0, int w, int h, int outline) {
    // Outside the sheet the result is 0, the transparent index, which lets callers lay several
    // shapes over each other.
    if (x < x0 || x >= x0 + w || y < y0 || y >= y0 + h) return 0;
    return (x == x0 || x == x0 + w - 1 || y == y0 || y == y0 + h - 1) ? outline : 5;
}

const TREEVIEW_IMAGE& Column_Image() {
    static const Row_Picture p(29, 17, [](int x, int y) {
        // The arrow narrows by one pixel on each side per line: at y = 5 it covers x = 9 to 19, at
        // y = 10 only x = 14.
        if (y >= 5 && y <= 10 && std::abs(x - 14) <= 10 - y) return 1; // an arrow head pointing down
        return (y == 1 || y == 15) && x >= 4 && x <= 24 ? 3 : 0;
    });
    return p.image;
}

const TREEVIEW_IMAGE& Delete_Image() {
    static const Row_Picture p(15, 17, [](int x, int y) {
        const int dx = x - 7, dy = y - 8;
        // Two diagonals, three pixels wide in each line, cross at (7, 8) and are clipped to a
        // square of 11 x 11 pixels.
        return std::abs(dx) <= 5 && std::abs(dy) <= 5 && (std::abs(dx - dy) <= 1 || std::abs(dx + dy) <= 1) ? 2 : 0;
    });
    return p.image;
}

// The front sheet is asked first and wins wherever it has a pixel, so it hides the part of the
// rear sheet behind it. The rear sheet shows 4 pixels further left and up.
int Duplicate_Pixel(int x, int y, int outline) {
    const int front = Sheet_Pixel(x, y, 6, 5, 11, 11, outline);
    return front ? front : Sheet_Pixel(x, y, 2, 1, 11, 11, outline);
}

const TREEVIEW_IMAGE& Duplicate_Image() {
    static const Row_Picture p(19, 17, [](int x, int y) { return Duplicate_Pixel(x, y, 1); });
    return p.image;
}

const TREEVIEW_IMAGE& Duplicate_Off_Image() {
    static const Row_Picture p(19, 17, [](int x, int y) {
        const int c = Duplicate_Pixel(x, y, 3);
        // The white inside turns transparent after the two sheets are combined, so the rear
        // outline stays hidden behind the front sheet and only grey outlines remain.
        return c == 5 ? 0 : c;
    });
    return p.image;
}

const TREEVIEW_IMAGE& Append_Image() {
    static const Row_Picture p(36, 17, [](int x, int y) {
        // The plus is centred at (26, 8), 13 pixels long and 3 thick, to the right of the sheet
        // that ends at x = 14.
        if ((std::abs(x - 26) <= 1 && std::abs(y - 8) <= 6) || (std::abs(y - 8) <= 1 && std::abs(x - 26) <= 6)) return 4;
        return Sheet_Pixel(x, y, 3, 2, 12, 14, 1);
    });
    return p.image;
}

// A table at its limit offers neither duplicate nor append.
bool At_Maximum(const ROW_TABLE& t) { return t.maximum_rows > 0 && t.row_count >= t.maximum_rows; }

// Cursor and hint apply to the click area added last, so they must follow the Add call directly,
// before another area is added.
void Button_Click_Area(int area, int x1, int y1, int x2, int y2, void* data, void* target, const char* hint) {
    Add_Click_Area_to_Scrollable_View_Area(area, x1, y1, x2, y2, data, target);
    Set_Cursor_of_Last_Click_Area(area, MASK_CLICK_CURSOR);
    if (hint) Set_Hint_of_Last_Click_Area(area, hint, 0x41006, BLACK_CI, 0);
}

} // namespace

// The pointer leads into the static array and belongs to no caller. After Free_Row_Table the same
// slot can be given to a new table, so a slot number kept too long may name a different one.
ROW_TABLE* Row_Table_Slot(int table) {
    if (table < 0 || table >= ROW_TABLE_COUNT) return nullptr;
    ROW_TABLE& t = Tables_Of_Rows().tables[table];
    return t.in_use ? &t : nullptr;
}

// Takes the lowest free slot and clears it before use. Returns -1 when all 55 are taken.
int Create_Row_Table(int area, int y, int x_left, int x_right, int row_height, int row_size, ROW_PAINT_FUNC paint) {
    for (int i = 0; i < ROW_TABLE_COUNT; ++i) {
        ROW_TABLE& t = Tables_Of_Rows().tables[i];
        if (t.in_use) continue;
        t = ROW_TABLE{};
        t.in_use = 1;
        t.area = area;
        t.y = y;
        t.x_left = x_left;
        t.x_right = x_right;
        t.row_height = row_height;
        t.row_size = row_size;
        t.paint = paint;
        return i;
    }
    return -1;
}

// The right edge and the column buttons move by the same distance as the corner: a table from 20
// to 320 moved to x = 50 ends at 350. Rows need no change, since their places are worked out from
// y when drawing. Elements already in the area stay put until the next drawing.
void Move_Row_Table(int table, int y, int x) {
    ROW_TABLE* t = Row_Table_Slot(table);
    if (!t) return;
    const int dx = x - t->x_left, dy = y - t->y;
    t->y = y;
    t->x_left = x;
    t->x_right += dx;
    for (ROW_TABLE_COLUMN* c = t->first_column; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
}

void Clear_Row_Table(int table) {
    ROW_TABLE* t = Row_Table_Slot(table);
    if (!t) return;
    for (ROW_TABLE_ROW* r = t->head; r;) {
        // Read before the row is freed, as the link lies in the freed memory.
        ROW_TABLE_ROW* next = r->next;
        propsheet::Free_Row(r);
        r = next;
    }
    // The cursor and the clicked rows would point to freed memory. Columns, buttons and the
    // template survive, so the table can be filled again at once.
    t->head = t->tail = t->cursor = nullptr;
    t->row_to_delete = t->row_to_duplicate = nullptr;
    t->row_count = 0;
}

// Adds a copy of the record at the end. The limit of Set_Max_Rows is applied when the buttons are
// drawn, not here.
void Append_Row(int table, const void* record) {
    ROW_TABLE* t = Row_Table_Slot(table);
    if (!t) return;
    ROW_TABLE_ROW* row = propsheet::New_Row(*t, record);
    if (!row) return;
    row->previous = t->tail;
    if (t->tail) t->tail->next = row;
    else t->head = row;
    t->tail = row;
    ++t->row_count;
}

// The buffer is allocated once, zeroed, and reused by later calls. A null record on the first call
// thus gives a template of zeros, while a later null leaves the present one unchanged. Having a
// template is also what makes the append button appear.
void Set_Row_Template(int table, const void* record) {
    ROW_TABLE* t = Row_Table_Slot(table);
    if (!t || t->row_size <= 0) return;
    if (!t->row_template) t->row_template = std::calloc(1, static_cast<size_t>(t->row_size));
    if (t->row_template && record) std::memcpy(t->row_template, record, static_cast<size_t>(t->row_size));
}

// The position is the middle of the column button. value_offset must be the offset of a double
// that lies wholly within the record, because sorting reads the value straight from there. Formats
// are cut to 35 characters.
void Add_Row_Table_Column(int table, int x, int y, int ignored, int flags, const char* format, int value_offset) {
    ROW_TABLE* t = Row_Table_Slot(table);
    if (!t) return;
    auto* c = static_cast<ROW_TABLE_COLUMN*>(std::calloc(1, sizeof(ROW_TABLE_COLUMN)));
    if (!c) return;
    std::snprintf(c->format, sizeof c->format, "%s", format ? format : "%14.9f");
    c->x = x;
    c->y = y;
    c->unused = ignored;
    c->value_offset = value_offset;
    c->sortable = (flags & ROW_COLUMN_SORTABLE) ? 1 : 0;
    c->fillable = (flags & ROW_COLUMN_FILLABLE) ? 1 : 0;
    if (t->last_column) t->last_column->next = c;
    else t->first_column = c;
    t->last_column = c;
}

void Enable_Row_Table_Button(int table, int kind, int dx, int dy) {
    ROW_TABLE* t = Row_Table_Slot(table);
    if (!t) return;
    ROW_TABLE_BUTTON* b = kind == ROW_DELETE_BUTTON      ? &t->delete_button
                          : kind == ROW_DUPLICATE_BUTTON ? &t->duplicate_button
                          : kind == ROW_APPEND_BUTTON    ? &t->append_button
                          : kind == ROW_NUMBERS          ? &t->row_numbers
                                                         : nullptr;
    // An unknown kind is ignored. A second call for the same kind just replaces the offsets.
    if (b) *b = ROW_TABLE_BUTTON{1, dx, dy};
}

void Set_Max_Rows(int table, int n) {
    if (ROW_TABLE* t = Row_Table_Slot(table)) t->maximum_rows = n;
}

int Row_Count(int table) {
    const ROW_TABLE* t = Row_Table_Slot(table);
    return t ? t->row_count : 0;
}

// Starts a walk that Next_Row continues. Both use the one cursor of the table, so two walks over
// the same table cannot be nested.
void* First_Row(int table) {
    ROW_TABLE* t = Row_Table_Slot(table);
    if (!t) return nullptr;
    t->cursor = t->head;
    return t->cursor ? t->cursor->data : nullptr;
}

void* Next_Row(int table) {
    ROW_TABLE* t = Row_Table_Slot(table);
    // Once a walk has reached the end, or its row was deleted, the cursor is null and further
    // calls return null until First_Row starts again.
    if (!t || !t->cursor) return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor ? t->cursor->data : nullptr;
}

int Row_Index(int table, const void* data) {
    const ROW_TABLE* t = Row_Table_Slot(table);
    int k = 1;
    // Compares addresses, not contents: data has to be a pointer from First_Row or Next_Row, and a
    // copy of the record gives 0.
    for (const ROW_TABLE_ROW* r = t ? t->head : nullptr; r; r = r->next, ++k)
        if (r->data == data) return k;
    return 0;
}

void Draw_Row_Table(int table) {
    ROW_TABLE* t = Row_Table_Slot(table);
    if (!t) return;
    const int labels = Nearest_Color_Index(130, 130, 130), band = Nearest_Color_Index(232, 232, 232);
    const int area = t->area;
    int k = 1;
    for (ROW_TABLE_ROW* r = t->head; r; r = r->next, ++k) {
        // With y = 100 and a row height of 25 the third row starts at 150.
        const int y = t->y + (k - 1) * t->row_height;
        // The first band starts 6 pixels higher to leave a margin above the fields. Bands are
        // added before the fields and buttons that lie on them.
        Add_Filled_Rect_to_Scrollable_View_Area(area, t->x_left, k == 1 ? y - 6 : y, t->x_right, y + t->row_height, band);
        if (t->paint) t->paint(1, area, t->x_left, y, r->data);
        if (t->delete_button.on) {
            const int x1 = t->x_left + t->delete_button.dx, y1 = y + t->delete_button.dy;
            Add_Tree_Image_to_Scrollable_View_Area(area, &Delete_Image(), x1, y1, x1 + 14, y1 + 16, band);
            Button_Click_Area(area, x1, y1, x1 + 14, y1 + 16, r, &t->row_to_delete, "Zeile löschen"_ct);
        }
        if (t->duplicate_button.on) {
            const int x1 = t->x_left + t->duplicate_button.dx, y1 = y + t->duplicate_button.dy;
            // At the limit the grey picture is added without a click area, so it cannot be
            // pressed.
            if (At_Maximum(*t)) {
                Add_Tree_Image_to_Scrollable_View_Area(area, &Duplicate_Off_Image(), x1, y1, x1 + 18, y1 + 16, band);
            } else {
                Add_Tree_Image_to_Scrollable_View_Area(area, &Duplicate_Image(), x1, y1, x1 + 18, y1 + 16, band);
                Button_Click_Area(area, x1, y1, x1 + 18, y1 + 16, r, &t->row_to_duplicate, "Zeile duplizieren");
            }
        }
        if (t->row_numbers.on) {
            char number[16];
            std::snprintf(number, sizeof number, "%d:", k);
            Add_Text_to_Scrollable_View_Area(area, t->x_left + t->row_numbers.dx, y + t->row_numbers.dy, number,
                                             MASK_FONT_NORMAL, labels, 1);
        }
    }
    // The append button copies the template: without one it is not offered.
    if (t->append_button.on && t->row_template && !At_Maximum(*t)) {
        // The button takes the place of the row it would create: with y = 100, a height of 25 and
        // three rows this is 175.
        const int y = t->y + t->row_count * t->row_height;
        const int x1 = t->x_left + t->append_button.dx, y1 = y + t->append_button.dy;
        Add_Filled_Rect_to_Scrollable_View_Area(area, t->x_left, y, t->x_right, y + t->row_height - 5, band);
        Add_Tree_Image_to_Scrollable_View_Area(area, &Append_Image(), x1, y1, x1 + 35, y1 + 16, band);
        // A click is reported as the number 1 in add_clicked, since there is no row to point to.
        Add_Int_Click_Area_to_Scrollable_View_Area(area, x1, y1, x1 + 35, y1 + 16, 1, &t->add_clicked);
        Set_Cursor_of_Last_Click_Area(area, MASK_CLICK_CURSOR);
        Set_Hint_of_Last_Click_Area(area, "neue Zeile anfügen"_ct, 0x41006, BLACK_CI, 0);
    }
    for (ROW_TABLE_COLUMN* c = t->first_column; c; c = c->next) {
        // The picture is 29 x 17 pixels, so 14 and 8 to either side put its middle on the column's
        // position.
        Add_Tree_Image_to_Scrollable_View_Area(area, &Column_Image(), c->x - 14, c->y - 8, c->x + 14, c->y + 8, -1);
        Button_Click_Area(area, c->x - 14, c->y - 8, c->x + 14, c->y + 8, c, &t->clicked_column, nullptr);
    }
}

void Free_Row_Table(int table) {
    ROW_TABLE* t = Row_Table_Slot(table);
    if (!t) return;
    // Must come before the slot is cleared, since it finds the rows through the slot. The final
    // assignment also sets in_use to 0 and so releases the slot.
    Clear_Row_Table(table);
    std::free(t->row_template);
    for (ROW_TABLE_COLUMN* c = t->first_column; c;) {
        ROW_TABLE_COLUMN* next = c->next;
        std::free(c);
        c = next;
    }
    *t = ROW_TABLE{};
}

void Free_Row_Tables_of_Area(int area) {
    for (int i = 0; i < ROW_TABLE_COUNT; ++i) {
        const ROW_TABLE* t = Row_Table_Slot(i);
        if (t && t->area == area) Free_Row_Table(i);
    }
}
