#pragma once
// The row-table editor: a scrollable view area as an editable list of fixed-size
// records (rows). The caller's paint callback draws each row's fields; the editor adds
// per-row buttons to delete ("Zeile löschen") or duplicate ("Zeile duplizieren") a
// row, row numbers, a button that appends a copy of a template ("neue Zeile
// anfügen"), and column buttons with a menu that sorts the rows by a double of the
// record or fills it with a start value and an increment ("Tabellenspalte belegen").
// The cursor keys move the editing position to the same field of the row above or
// below. There are 55 tables at most, named by their slot 0..54.

inline constexpr int ROW_TABLE_COUNT = 55;

// Paints one row (mode 1) at (x, y) of the area.
using ROW_PAINT_FUNC = void (*)(int mode, int area, int x, int y, const void* row);

struct ROW_TABLE_ROW {
    void* data; // row size bytes, owned
    ROW_TABLE_ROW* previous;
    ROW_TABLE_ROW* next;
};

struct ROW_TABLE_COLUMN {
    char format[36];      // printf format of "Spalte belegen"
    int x, y;             // the column button (content coordinates)
    int unused;
    int value_offset;     // byte offset of the column's double in the row record
    int sortable;
    int fillable;
    ROW_TABLE_COLUMN* next;
};

// The elements of a table that a click can switch on.
struct ROW_TABLE_BUTTON {
    int on;
    int dx, dy; // offsets from x left and the row's y (the append button: the y after the last row)
};

struct ROW_TABLE {
    int in_use;
    int area;
    int row_count;
    int row_size;
    int y;
    int x_left, x_right;
    int row_height;
    int add_clicked;
    int maximum_rows; // 0: no limit
    ROW_TABLE_BUTTON delete_button;
    ROW_TABLE_BUTTON duplicate_button;
    ROW_TABLE_BUTTON append_button;
    ROW_TABLE_BUTTON row_numbers;
    ROW_TABLE_ROW* row_to_delete;
    ROW_TABLE_ROW* row_to_duplicate;
    ROW_PAINT_FUNC paint;
    ROW_TABLE_COLUMN* first_column;
    ROW_TABLE_COLUMN* last_column;
    ROW_TABLE_COLUMN* clicked_column;
    void* row_template;
    ROW_TABLE_ROW* head;
    ROW_TABLE_ROW* tail;
    ROW_TABLE_ROW* cursor;
};

// Kinds of Enable_Row_Table_Button.
enum { ROW_DELETE_BUTTON = 1, ROW_DUPLICATE_BUTTON = 2, ROW_APPEND_BUTTON = 3, ROW_NUMBERS = 4 };
// Flags of a column.
enum { ROW_COLUMN_SORTABLE = 1, ROW_COLUMN_FILLABLE = 2 };

// The slot of a table in use, null otherwise.
ROW_TABLE* Row_Table_Slot(int table);

int Create_Row_Table(int area, int y, int x_left, int x_right, int row_height, int row_size, ROW_PAINT_FUNC paint);
void Move_Row_Table(int table, int y, int x);
void Clear_Row_Table(int table);
void Append_Row(int table, const void* record);
void Set_Row_Template(int table, const void* record);
void Add_Row_Table_Column(int table, int x, int y, int ignored, int flags, const char* format, int value_offset);
void Enable_Row_Table_Button(int table, int kind, int dx, int dy);
void Set_Max_Rows(int table, int n);
int Row_Count(int table);
void* First_Row(int table);
void* Next_Row(int table);
// 1-based position of the row holding data, 0 when none does.
int Row_Index(int table, const void* data);
void Draw_Row_Table(int table);
// 0: the event is not the table's; 1: handled; 2: the rows changed.
int Handle_Row_Table_Event(int table);
void Free_Row_Table(int table);
void Free_Row_Tables_of_Area(int area);
// The functions of the column menu, on the table and column of the menu.
int Sort_Column_Ascending();
int Sort_Column_Descending();
int Fill_Column_Dialog();

namespace propsheet {
// Makes table and column current, as the column menu does (for tests).
void Set_Current_Row_Table_Column(int table, ROW_TABLE_COLUMN* column);
// Forgets every table (for tests).
void Reset_Row_Tables();
} // namespace propsheet
