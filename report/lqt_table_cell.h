#pragma once
// Cells of the report tables: the number sentinels, the display width of titles and
// units, the search for marked extremes and the text of one cell.
#include <cstddef>
#include <string>

// Kinds of table columns, from the kind text: "TXT..." texts, "CHAR" one character
// per row, "GEW..." reinforcement records, "ZZ" running numbers, any other text a
// numeric column whose unit is that text.
enum class Lqt_Column_Kind { text, character, reinforcement, running_number, numeric };
Lqt_Column_Kind Lqt_Kind_Of(const char* kind);
// The unit line text of a column: the kind of a numeric column, the kind from its fifth
// character for "TXT" and "GEW" kinds longer than three characters, else empty.
const char* Lqt_Column_Unit(const char* kind);

// Number sentinels of the list writers (each also negative): compared at 2 decimals.
inline constexpr double LQT_VALUE_INFINITE = 1e100;        // infinite or unset
inline constexpr double LQT_VALUE_NOT_DETERMINED = 2e100;  // "n.e."
inline constexpr double LQT_VALUE_AUTO = 3e100;            // "auto"

// Bytes of the system's own slots that the table writer writes.
inline constexpr char LQT_BYTE_INFINITY = '\xEC';   // in the text of +-1e100
inline constexpr char LQT_BYTE_DIAMETER = '\x8C';   // before a bar diameter
inline constexpr char LQT_BYTE_SUM_MARK = '\xB2';   // marks the sum row

// One reinforcement record of a "GEW" column (the fields the table reads).
struct LQT_GEW_RECORD {
    int count;       // bars; 0 empty cell, negative "---"
    int bundle;      // bars per bundle; above 1 printed as "%der Bnd."
    int bar_index;   // index into the bar diameters
};
inline constexpr int LQT_BAR_SIZES = 20;
// Bar diameters in mm by bar-size index.
extern const double LQT_BAR_DIAMETERS[LQT_BAR_SIZES];

// True when value equals the sentinel at 2 decimals.
bool Lqt_Is_Sentinel(double value, double sentinel);
// The text of a sentinel value (+-1e100, +-2e100, +-3e100), or null for any other value.
const char* Lqt_Sentinel_Text(double value);

// Display width of a title or unit: MT_String_Length minus the truncated product of
// 0.19999999999999996 and the number of characters standing in super- or subscript
// (after "╬/" or "╬\", up to "╬r"): five such characters count 0, six count 1.
int Lqt_Display_Width(const char* text);

// Modes of Lqt_Table_Extreme_Index.
inline constexpr int LQT_EXTREME_LARGEST = 0;
inline constexpr int LQT_EXTREME_SMALLEST = 1;
inline constexpr int LQT_EXTREME_LARGEST_MAGNITUDE = 2;
inline constexpr int LQT_EXTREME_SMALLEST_MAGNITUDE = 3;
// Index of the extreme among the rows whose flag is non-zero (all rows for null flags),
// skipping the values +-2e100 and +-3e100; the first of equal values wins; -1 when
// no row counts.
int Lqt_Table_Extreme_Index(int mode, int n, const double* values, const int* row_flags);

// The text of one cell of a column of the given kind; values are the column's values,
// contiguous (doubles, texts at a stride of max(width_field, decimals) bytes, chars or
// LQT_GEW_RECORD). min_width is the column's computed width, width_field the width of
// its record. Every cell starts with a blank; underline takes precedence over bold.
// With a footnote key, the mark of that key's footnote is appended in superscript.
// The text goes into out (size bytes, cut to fit); returns the length of the whole cell.
int Lqt_Table_Cell_Text(const char* kind, const void* values, int row, int min_width, int width_field, int decimals,
                        double factor, bool underline, bool bold, char* out, size_t size, const int* footnote_key);
// The same into a character array, bounded by the array's own size.
template <size_t N>
int Lqt_Table_Cell_Text(const char* kind, const void* values, int row, int min_width, int width_field, int decimals,
                        double factor, bool underline, bool bold, char (&out)[N], const int* footnote_key) {
    return Lqt_Table_Cell_Text(kind, values, row, min_width, width_field, decimals, factor, underline, bold, out, N,
                               footnote_key);
}
// The same cell as a string (a footnote mark is counted as used once per call).
std::string Lqt_Table_Cell(const char* kind, const void* values, int row, int min_width, int width_field, int decimals,
                           double factor, bool underline, bool bold, const int* footnote_key);
