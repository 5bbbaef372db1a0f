#pragma once
// Module state of the row tables, shared by their source files (not for callers).
#include "row_table.h"

namespace propsheet {

struct Row_Tables {
    ROW_TABLE tables[ROW_TABLE_COUNT] = {};
    // The table and column of the running column menu.
    int current_table = -1;
    ROW_TABLE_COLUMN* current_column = nullptr;
    // The fill dialog's centre, remembered between calls.
    bool fill_placed = false;
    int fill_cx = 0, fill_cy = 0;
};

Row_Tables& Tables_Of_Rows();
ROW_TABLE_ROW* New_Row(const ROW_TABLE& t, const void* record);
void Free_Row(ROW_TABLE_ROW* row);
// The double of a column in a row record.
inline double& Column_Value(void* data, const ROW_TABLE_COLUMN* c) {
    return *reinterpret_cast<double*>(static_cast<char*>(data) + c->value_offset);
}

} // namespace propsheet
