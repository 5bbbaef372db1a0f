#pragma once
// Heads of factor tables in the input masks: one column per factor (a partial factor
// with its symbol and index), laid out from left to right, each symbol centred over
// its column, an optional grey code line under the symbols, a base line, and a legend
// that lists the columns with their full names. All into the current mask area.

struct FACTOR_COLUMN {
    char name[101];   // full name, shown in the legend
    char symbol[51];  // shown in the column head
    char index[11];   // set small beside the symbol
    char code[21];    // grey line under the symbol
    int x;            // left edge relative to the table
    int kind;         // stored, not read here
    int width;
    int gap;          // space after the column
};

struct FACTOR_TABLE {
    int left_width;   // space before the first column
    int layout[5];
    int count;        // columns in use
    FACTOR_COLUMN* columns;
    int min_line_end; // x up to which the base line runs at least (-1: none)
};

// (Re)allocates the table's columns for n with the defaults ("Welcher Faktor ?", "???").
void Init_Factor_Table(FACTOR_TABLE* table, int n);
// The same for a table whose columns are kept in a separate pointer.
void Init_Factor_Columns(FACTOR_TABLE* table, int n, FACTOR_COLUMN** columns);
// Fills the next column (within the capacity given at initialisation); returns it.
FACTOR_COLUMN* Add_Factor_Column(FACTOR_TABLE* table, const char* name, const char* symbol, const char* index,
                                 const char* code, int kind, int width, int gap);
// left width + 8 + the sum of width + gap of the columns.
int Factor_Table_Width(const FACTOR_TABLE* table);
void Free_Factor_Columns(FACTOR_TABLE* table);
void Draw_Factor_Column_Heads(int x, int y, int ignored, int count, const FACTOR_COLUMN* columns);
// Returns the mask font it restores.
int Draw_Factor_Table_Heads(int x, int y, const FACTOR_TABLE* table);
void Draw_Factor_Legend(int x, int y, int count, const FACTOR_COLUMN* columns);
