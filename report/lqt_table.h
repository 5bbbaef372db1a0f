#pragma once
// The table writer: one table of numbers and texts as a "#SHOWTABLE" block.
//
// A caller allocates its column records with Lqt_Alloc_Columns (which fills them with
// their defaults), sets title, kind, width, decimals, values and factor per column and
// calls LqtTabelle. The writer chooses the rows to print, computes the column widths
// from titles, units and values, lays out the header lines, formats every cell, marks
// extreme values underlined or bold, adds a sum row and writes footnotes and notes
// below the table.
//
// The block:
//     #SHOWTABLE
//      h1 h2 h3                 header line counts, then that many header lines
//      t u -1 -1 n [ 0 0 0 0 0 0 0 2]
//                               t title lines (2 with a group line), u 1 with a unit
//                               line, n tab stops; the extra fields with flag 0x8
//      p p ...                  tab stops ("%f", characters), only with two columns or more
//      [group line] title line [unit line]
//      rows                     the cells side by side, each starting with a blank
//      [sum row]
//     #END_OF_TEXT
#include <cstdio>

#include "lqt_table_cell.h"

// One column (field order kept).
struct LQT_COLUMN {
    char group_title[100];  // over this column and the following ones titled "="
    char title[75];         // "-..." left-aligned, "+..." right-aligned, else centred
    char kind[45];          // "ZZ", "TXT[ unit]", "CHAR", "GEW[ unit]" or a numeric unit
    int width;              // minimum field width in characters
    int decimals;           // numeric: decimals; "ZZ": first number; "TXT": stride in bytes
    const void* values;     // doubles, texts, chars or LQT_GEW_RECORD
    int stride;             // above 0: bytes between two values; otherwise contiguous
    double factor;          // numeric values are printed multiplied by it
    int mark_a;             // rows to underline (marking rule)
    int mark_b;             // rows to print in bold (marking rule)
    const int* bold_rows;   // per row: non-zero prints the cell in bold
    int sum;                // non-zero: summed in the sum row
    const int* footnote_keys;  // per row: key of a footnote mark appended to the cell
    int tab_stop;           // a tab stop after this column (not after the last)
};

// Marking rules of mark_a and mark_b.
inline constexpr int LQT_MARK_NONE = 0;
inline constexpr int LQT_MARK_LARGEST = 1;          // also every value not listed
inline constexpr int LQT_MARK_SMALLEST = -1;
inline constexpr int LQT_MARK_LARGEST_MAGNITUDE = 2;
inline constexpr int LQT_MARK_SMALLEST_MAGNITUDE = -2;
inline constexpr int LQT_MARK_BOTH_MAGNITUDES = 3;

// The extreme argument of LqtTabelle: overall marks over all numeric columns.
inline constexpr int LQT_EXTREME_BOLD_MAX = 999;
inline constexpr int LQT_EXTREME_BOLD_MIN = -999;
inline constexpr int LQT_EXTREME_BOLD_BOTH = 999999;
inline constexpr int LQT_EXTREME_UNDERLINE_BOTH = 9999;
// Any other value above ncols underlines the overall maximum, below -ncols the minimum.

// Flags of LqtTabelle.
inline constexpr unsigned LQT_TABLE_NO_UNITS = 0x1;
inline constexpr unsigned LQT_TABLE_SKIP_ZERO_ROWS = 0x2;
inline constexpr unsigned LQT_TABLE_NO_MOVES = 0x4;
inline constexpr unsigned LQT_TABLE_EXTRA_FIELDS = 0x8;
inline constexpr unsigned LQT_TABLE_REDUCED_ROWS = 0x10;   // first, last, extremes, turns, sign changes, jumps
inline constexpr unsigned LQT_TABLE_FIT_VALUES = 0x20;
inline constexpr unsigned LQT_TABLE_FLAGS_AROUND = 0x40;   // LQT_setFlags 640 before, 896 after
inline constexpr unsigned LQT_TABLE_FIXED_WIDTHS = 0x80;
inline constexpr unsigned LQT_TABLE_EXTREME_ROWS = 0x100;  // only rows holding a column minimum or maximum
inline constexpr unsigned LQT_TABLE_REVERSED = 0x200;
inline constexpr unsigned LQT_TABLE_FLAGS_896 = 0x400;

// Reallocates *columns to n records (counted allocation), fills each with its defaults
// (title "Nr", kind "ZZ", width 4, factor 1, stride -1, tab stop 1, the rest empty or
// 0) and records n as the allocated column count. Returns the array.
LQT_COLUMN* Lqt_Alloc_Columns(int n, LQT_COLUMN** columns);
// Frees *columns (made by Lqt_Alloc_Columns) and sets it to null.
void Lqt_Free_Columns(LQT_COLUMN** columns);
// The column count of the last Lqt_Alloc_Columns.
int Lqt_Allocated_Columns();

// Writes one table. row_enable (null: all rows) leaves out rows with 0; row_rules (null:
// none) draws a rule under the rows with non-zero entries; extreme selects overall marks;
// header_counts is three ints and header_lines holds that many lines; notes are printed
// below the table. Header lines and notes are only read: arrays of char* and of
// const char* both fit. Nothing without a file or with ncols or nrows below 1. More
// columns than allocated end the program (message window, status 0).
void LqtTabelle(FILE* f, int ncols, int nrows, const LQT_COLUMN* columns, const int* row_enable, const int* row_rules,
                int extreme, unsigned flags, const int* header_counts, const char* const* header_lines, int nnotes,
                const char* const* notes);

// From this row count on a table writes LQT_setFlags 640 before it (100 at start).
void Lqt_Table_Set_Flag_Rows(int rows);

// True for numeric columns: every kind but "TXT...", "GEW...", "CHAR" and "ZZ".
bool Lqt_Column_Is_Numeric(const LQT_COLUMN* column);

// Options of a table, for Lqt_Table_With_Options.
struct LQT_TABLE_OPTIONS {
    unsigned flags;
    int* row_enable;
    int* row_rules;
    int* highlight_rows;   // per row position: a thin frame line under the row
    int reference_column;  // numeric column whose steps separate jumps (-1: none)
    int note_count;
    char** notes;
};
// flags 0, every row enabled (allocated here), no rules, no highlights, reference
// column -1, no notes.
void Lqt_Table_Options_Init(LQT_TABLE_OPTIONS* options, int nrows);
// Frees the row enable array.
void Lqt_Table_Options_Free(LQT_TABLE_OPTIONS* options);
// LqtTabelle with the options (null: all rows), extreme 0 and no header lines; the
// highlight rows and the reference column hold for this table only.
void Lqt_Table_With_Options(FILE* f, int nrows, int ncols, const LQT_COLUMN* columns,
                            const LQT_TABLE_OPTIONS* options);

// One record of a transposed table: a name, a kind and ncols values in one row.
struct LQT_ROW_RECORD {
    char name[45];
    char kind[15];
    int width;
    int decimals;
    const void* values;
    double factor;
};
// A table whose rows are records: bold name, kind, then one cell per column, with a
// rule between the records.
void Lqt_Table_Transposed(FILE* f, int nrecords, int ncols, const LQT_ROW_RECORD* records);
