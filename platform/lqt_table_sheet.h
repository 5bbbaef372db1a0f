#pragma once
// List tables of the list-output library: the text of a list file read as rows and
// shown on a property sheet, and the colours of such tables.
//
// readLQTTableFromFILE reads from the file's current position to its end with the
// list-file reader (lqt_reader.h) and takes the rows of every "#SHOWTABLE" block: its
// header lines, then its text lines, each without its leading blank. Both header
// forms, with and without a blank before the numbers, read alike. A file the reader
// refuses gives one row, the reader's message.
//
// LQTTablePropSheet shows the rows on a modal property sheet with the title, over the
// rectangle of the geometry record (its second to fifth ints: x1, y1, x2, y2), until
// the person closes it. In the recording test mode the call is recorded with the
// title first and then the rows, and returns at once.
#include <cstdio>
#include <string>
#include <vector>

struct LQT_TABLE {
    std::vector<std::string> rows;  // core 8-bit texts with their inline codes
};

// The table of the file; null for a null file. Freed with deleteLQTTable.
LQT_TABLE* readLQTTableFromFILE(FILE* file);
// flag is kept; returns 0.
int LQTTablePropSheet(const char* title, int flag, LQT_TABLE* table, const int* geometry);
void deleteLQTTable(LQT_TABLE* table);

// The colour record of the list tables: eight colour indices (row background, second
// row background, text, grid, title background, title text, selection background,
// selection text).
inline constexpr int LQT_TABLE_COLOUR_COUNT = 8;
// Copies the record into colours; 1 (the record exists), 0 for a null pointer.
int getLQTTableColours(int* colours);
// Takes the record over; 1, 0 for a null pointer.
int setLQTTableColours(const int* colours);
