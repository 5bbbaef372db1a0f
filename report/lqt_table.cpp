/*
 * Writes report tables as #SHOWTABLE records, either with one column per LQT_COLUMN or,
 * transposed, with one line per LQT_ROW_RECORD. For the first form the caller's columns are copied
 * into work columns, the rows to print are chosen, widths, marks and sums are worked out from
 * them, and only then are header, cells, sum row and notes written. Module state carries the
 * allocated column count and the flag row limit from call to call, and hands the highlight rows
 * and reference column to a single table. Columns have to be allocated through Lqt_Alloc_Columns
 * before printing, because the writer checks its column number against that count.
 */
#include "lqt_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "lqt_codes.h"
#include "lqt_file.h"
#include "lqt_footnote.h"
#include "lqt_layout.h"
#include "lqt_number.h"
#include "lqt_records.h"
#include "lqt_text.h"
#include "messages.h"
#include "numeric.h"
#include "ttool_output.h"
#include "module_state.h"

namespace {

// A horizontal frame line in a table row: the two fractions follow.
constexpr const char* kFrameLine = " " LQT_IC_BRACE_OPEN CT_BYTE_INLINE_CODE "L 0 -1 -1 %f %f }"_ct;
constexpr const char* kRegular = LQT_IC_REGULAR ""_ct;
constexpr int kLineLimit = 256;  // header lines stop growing here
constexpr int kFlagsBefore = 640;
constexpr int kFlagsAfter = 896;

struct Table_Module {
    // Count of the latest allocation, not tied to a particular array.
    int allocated = 0;
    // A table with at least this many rows gets kFlagsBefore written ahead of it, unless
    // LQT_TABLE_FLAGS_896 is set.
    int flag_rows = 100;
    // Borrowed from the caller's options for one table and indexed by print position, not by data
    // row.
    const int* highlight_rows = nullptr;
    int reference_column = -1;
};

Table_Module& M() { return Module_State<Table_Module>(); }

std::string Blanks(int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

int Round_Half_Away(double x) { return static_cast<int>(std::round(x)); }

// Judges a value as the reader sees it: 0.004 counts as zero at two decimals, so noise below the
// printed digits starts no turning point and keeps no row.
bool Nonzero_At(double v, int decimals) { return Round_to_Digits(std::fabs(v), decimals) != 0.0; }

// One column as the writer works with it: the caller's record, its values gathered
// into a contiguous array, and what the writer computes for it.
struct Work_Column {
    // A copy, so Prepare can terminate its texts without touching the caller's record. The
    // pointers inside it, such as bold_rows and footnote_keys, still refer to the caller's arrays.
    LQT_COLUMN rec{};
    Lqt_Column_Kind kind = Lqt_Column_Kind::numeric;
    bool numeric = false;
    std::vector<double> numbers;
    std::vector<char> chars;
    std::vector<LQT_GEW_RECORD> bars;
    // Points into one of the three vectors above or at the caller's values. Moving the work column
    // keeps it valid because the vector's storage moves along; a copy would still point into the
    // original.
    const void* cell_values = nullptr;
    std::string unit;
    int min_width = 0;
    int value_width = 0;  // the widest printed cell text of the column
    int width = 0;
    // Rows to underline (mark_a) and to print bold (mark_b); -1 is an empty slot.
    std::pair<int, int> mark_a{-1, -1};
    std::pair<int, int> mark_b{-1, -1};
    double sum = -LQT_VALUE_NOT_DETERMINED;
};

// The values of a column, gathered from their stride into a contiguous array.
template <typename T>
std::vector<T> Gather(const void* values, int stride, int nrows) {
    std::vector<T> out(static_cast<size_t>(nrows), T{});
    if (!values) return out;
    const char* base = static_cast<const char*>(values);
    // A stride of zero or less means tightly packed values, which is what the default of -1 from
    // Lqt_Alloc_Columns gives. With a stride of 24 row 2 is read from byte 48.
    const size_t step = stride > 0 ? static_cast<size_t>(stride) : sizeof(T);
    // Copying bytes avoids reading a T through a pointer that may not be aligned for it.
    for (int r = 0; r < nrows; ++r) std::memcpy(&out[static_cast<size_t>(r)], base + static_cast<size_t>(r) * step, sizeof(T));
    return out;
}

Work_Column Prepare(const LQT_COLUMN& rec, int nrows) {
    Work_Column c;
    c.rec = rec;
    // The three texts are later read as C strings, so a field filled to its last byte by the
    // caller is closed here.
    c.rec.group_title[sizeof c.rec.group_title - 1] = '\0';
    c.rec.title[sizeof c.rec.title - 1] = '\0';
    c.rec.kind[sizeof c.rec.kind - 1] = '\0';
    c.kind = Lqt_Kind_Of(c.rec.kind);
    c.numeric = c.kind == Lqt_Column_Kind::numeric;
    c.unit = Lqt_Column_Unit(c.rec.kind);
    switch (c.kind) {
    case Lqt_Column_Kind::numeric:
        c.numbers = Gather<double>(rec.values, rec.stride, nrows);
        c.cell_values = c.numbers.data();
        break;
    case Lqt_Column_Kind::character:
        c.chars = Gather<char>(rec.values, rec.stride, nrows);
        c.cell_values = c.chars.data();
        break;
    case Lqt_Column_Kind::reinforcement:
        c.bars = Gather<LQT_GEW_RECORD>(rec.values, rec.stride, nrows);
        c.cell_values = c.bars.data();
        break;
    // Other kinds get the caller's pointer as it is; their stride is not applied here.
    default: c.cell_values = rec.values; break;
    }
    return c;
}

// The rows a reduced table prints (flags 0x10 and 0x100), before the row enable.
std::vector<int> Printed_Rows(const std::vector<Work_Column>& cols, int nrows, unsigned flags,
                              const int* row_enable) {
    // One flag per data row. Without a reducing flag all rows start enabled; otherwise rows have
    // to earn their place through the extremes and, for reduced rows, the tests below.
    std::vector<int> printed(static_cast<size_t>(nrows), 1);
    if (flags & (LQT_TABLE_REDUCED_ROWS | LQT_TABLE_EXTREME_ROWS)) {
        std::fill(printed.begin(), printed.end(), 0);
        const int ref = M().reference_column;
        // An index out of range or a column that is not numeric switches the jump test off.
        const Work_Column* reference = ref >= 0 && ref < static_cast<int>(cols.size()) && cols[ref].numeric
                                           ? &cols[static_cast<size_t>(ref)]
                                           : nullptr;
        for (const Work_Column& c : cols) {
            if (!c.numeric) continue;
            const double* v = c.numbers.data();
            printed[static_cast<size_t>(Index_of_Extremum(nrows, v, 1))] = 1;
            printed[static_cast<size_t>(Index_of_Extremum(nrows, v, 0))] = 1;
            // The window below spans three rows, so shorter tables rely on the extremes and on the
            // first and last row.
            if (!(flags & LQT_TABLE_REDUCED_ROWS) || nrows < 3) continue;
            const int dec = c.rec.decimals;
            for (int l = 0; l <= nrows - 3; ++l) {
                // Differences of neighbouring rows in a window starting at l. For 1, 3, 2 they are
                // 2 and -1, so the middle row is kept as a peak.
                const double d1 = v[l + 1] - v[l], d2 = v[l + 2] - v[l + 1];
                // A turning point.
                if (Nonzero_At(d1, dec) && Nonzero_At(d2, dec) && ((d1 < 0 && d2 >= 0) || (d2 < 0 && d1 >= 0)))
                    printed[static_cast<size_t>(l + 1)] = 1;
                // A change of sign.
                if (Nonzero_At(v[l], dec) && Nonzero_At(v[l + 1], dec) && ((v[l] < 0) != (v[l + 1] < 0)))
                    printed[static_cast<size_t>(l)] = printed[static_cast<size_t>(l + 1)] = 1;
                // A jump: the reference stays while this column changes.
                if (reference) {
                    // Where the reference repeats at its own printed precision but this column
                    // changes, both rows are kept, so both sides of the step appear in the table.
                    const double* rv = reference->numbers.data();
                    if (!Nonzero_At(rv[l + 1] - rv[l], reference->rec.decimals) && Nonzero_At(d1, dec))
                        printed[static_cast<size_t>(l)] = printed[static_cast<size_t>(l + 1)] = 1;
                }
            }
        }
        if (flags & LQT_TABLE_REDUCED_ROWS) printed.front() = printed.back() = 1;
    }
    // Applied last, so a disabled row stays out even if it holds an extreme or is the first or
    // last one.
    if (row_enable)
        for (int r = 0; r < nrows; ++r)
            if (!row_enable[r]) printed[static_cast<size_t>(r)] = 0;
    return printed;
}

std::pair<int, int> Mark_Pair(int rule, const Work_Column& c, int nrows, const std::vector<int>& printed) {
    // The printed flags go into the search along with the values, so that a mark is looked for
    // among the rows that appear.
    auto extreme = [&](int mode) { return Lqt_Table_Extreme_Index(mode, nrows, c.numbers.data(), printed.data()); };
    switch (rule) {
    case LQT_MARK_NONE: return {-1, -1};
    case LQT_MARK_SMALLEST: return {extreme(LQT_EXTREME_SMALLEST), -1};
    case LQT_MARK_LARGEST_MAGNITUDE: return {-1, extreme(LQT_EXTREME_LARGEST_MAGNITUDE)};
    case LQT_MARK_SMALLEST_MAGNITUDE: return {extreme(LQT_EXTREME_SMALLEST_MAGNITUDE), -1};
    case LQT_MARK_BOTH_MAGNITUDES:
        return {extreme(LQT_EXTREME_SMALLEST_MAGNITUDE), extreme(LQT_EXTREME_LARGEST_MAGNITUDE)};
    // A rule without a case of its own marks the largest value.
    default: return {-1, extreme(LQT_EXTREME_LARGEST)};
    }
}

// Row -1 is refused because it would match the empty slots of a pair.
bool In_Pair(const std::pair<int, int>& p, int row) { return row >= 0 && (p.first == row || p.second == row); }

std::string Number(double value, int width, int decimals) {
    char text[512];
    formatNumber(value, decimals == 0 ? LQT_FN_TRIM_ZEROS : 0u, width, 0, decimals, text, sizeof text);
    return text;
}

// Minimum width, marks and sum of a numeric column.
void Measure(Work_Column& c, int nrows, unsigned flags, const std::vector<int>& printed) {
    if (flags & LQT_TABLE_FIT_VALUES) {
        // The widest printed value; the sentinels print as short texts of their own.
        int widest = -1;
        // Only the value of largest magnitude is formatted, not each one. Hidden rows and
        // sentinels are passed over, and widest stays -1 when nothing is left, which leaves
        // min_width at 0.
        for (int r = 0; r < nrows; ++r) {
            const double v = c.numbers[static_cast<size_t>(r)];
            if (!printed[static_cast<size_t>(r)] || Lqt_Sentinel_Text(v)) continue;
            if (widest < 0 || std::fabs(v) > std::fabs(c.numbers[static_cast<size_t>(widest)])) widest = r;
        }
        if (widest >= 0) {
            const std::string text = Number(c.numbers[static_cast<size_t>(widest)] * c.rec.factor, c.rec.width,
                                            c.rec.decimals);
            // One place more than the text, so that the number does not touch the column before
            // it.
            c.min_width = MT_String_Length(text.c_str()) + 1;
        }
    }
    c.mark_a = Mark_Pair(c.rec.mark_a, c, nrows, printed);
    c.mark_b = Mark_Pair(c.rec.mark_b, c, nrows, printed);
    if (c.rec.sum) {
        double sum = 0.0;
        // The sum runs over the whole column, including rows that are not printed, and adds the
        // scaled values. The two negative sentinels are left out.
        for (double v : c.numbers) {
            if (Lqt_Is_Sentinel(v, -LQT_VALUE_NOT_DETERMINED) || Lqt_Is_Sentinel(v, -LQT_VALUE_AUTO)) continue;
            // One undetermined value makes the whole sum undetermined, whatever was added before
            // it. The comparison is made on rounded values, and Sum_Row later recognises the exact
            // constant stored here.
            if (Round_to_Digits(v, 3) == Round_to_Digits(LQT_VALUE_NOT_DETERMINED, 3)) {
                sum = LQT_VALUE_NOT_DETERMINED;
                break;
            }
            sum += v * c.rec.factor;
        }
        c.sum = sum;
    }
}

// The widest text a printed cell of a numeric or running-number column holds: a number
// is never cut or split, so its column takes it whole, whatever width the caller
// expected (fixed widths included).
int Value_Width(const Work_Column& c, int nrows, const std::vector<int>& printed) {
    int widest = 0;
    if (c.kind == Lqt_Column_Kind::running_number) {
        // For a running number the decimals field holds the first number, with 1 in place of zero
        // or less.
        const int first = c.rec.decimals <= 0 ? 1 : c.rec.decimals;
        // Numbers grow with the row, so the last printed row has the longest one. Starting at 5,
        // row 9 prints 14 and needs two places.
        for (int r = nrows - 1; r >= 0; --r)
            if (printed[static_cast<size_t>(r)])
                return MT_String_Length(Number(r + first, 0, 0).c_str());
        return 0;
    }
    if (!c.numeric) return 0;
    for (int r = 0; r < nrows; ++r) {
        if (!printed[static_cast<size_t>(r)]) continue;
        const double v = c.numbers[static_cast<size_t>(r)];
        const char* sentinel = Lqt_Sentinel_Text(v);
        // Width 0 asks for the number without a field of the caller's width, so the text's own
        // length is measured.
        const std::string text = sentinel ? std::string(sentinel) : Number(v * c.rec.factor, 0, c.rec.decimals);
        widest = std::max(widest, MT_String_Length(text.c_str()));
    }
    // The sum row's number stands in the same field.
    if (c.rec.sum && c.sum != LQT_VALUE_NOT_DETERMINED)
        widest = std::max(widest, MT_String_Length(Number(c.sum, 0, c.rec.decimals).c_str()));
    return widest;
}

void Set_Widths(std::vector<Work_Column>& cols, unsigned flags) {
    // Room for footnote marks is added only while footnotes exist, and on top of the final
    // maximum, since a mark stands beside the value instead of sharing its places.
    const bool footnotes = Lqt_Table_Footnote_Count() > 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        Work_Column& c = cols[i];
        int w = c.rec.width;
        if (!(flags & LQT_TABLE_FIXED_WIDTHS)) {
            // Columns after the first get one place more than their title, which keeps
            // neighbouring titles apart. A second column of width 4 with a title of 6 and a unit
            // of 4 becomes 7 wide; a value of 8 places raises that to 8, and a mark of 2 to 10.
            const int title = Lqt_Display_Width(c.rec.title) + (i == 0 ? 0 : 1);
            const int unit = c.unit.empty() ? 1 : Lqt_Display_Width(c.unit.c_str()) + 1;
            w = std::max({w, title, unit});
        }
        // Applies to fixed widths as well, as a number must fit its column.
        w = std::max({w, c.min_width, c.value_width});
        if (c.rec.footnote_keys && footnotes) w += Lqt_Footnote_Widest_Mark();
        c.width = w;
    }
}

// Appends blanks to a header line up to the displayed position `to` (never past the
// limit of a header line).
void Pad_To(std::string& line, int to) {
    to = std::min(to, kLineLimit);
    // MT_String_Length is used instead of line.size() because the line also carries style codes. A
    // line already past the target is left alone, not cut.
    const int now = MT_String_Length(line.c_str());
    if (to > now) line += Blanks(to - now);
}

// Blanks before a centred title or unit: half the free room, moved right so that the
// text ends where the integer part of the numbers ends.
int Centred_Lead(int w, int text_width, int decimals) {
    // For w = 10, a text of 2 and 3 decimals, half the free room is 4. The text would end at 6,
    // short of 10 - 3 = 7, so the lead becomes 5. A text wider than the column gets no lead.
    int lead = Round_Half_Away((w - text_width) / 2.0);
    if (decimals > 0 && lead + text_width < w - decimals) lead = w - decimals - text_width;
    return std::max(lead, 0);
}

std::string Title_Line(const std::vector<Work_Column>& cols) {
    std::string line;
    // Target position of the column's left edge. It advances by the width plus one separating
    // blank, the same step that Unit_Line, Group_Line and Tab_Stops use; changing it in one of
    // them would shift the header against the cells.
    int p = 0;
    for (const Work_Column& c : cols) {
        if (p >= kLineLimit) break;
        const char* title = c.rec.title;
        const int w = c.width;
        const int L = Lqt_Display_Width(title);
        int lead;
        const char* text = title;
        // A leading "-" sets the title left after one blank, a leading "+" sets it right; the sign
        // itself is not printed. "+Nr" in a column of 8 has L = 3 and gets 8 - 2 = 6 blanks.
        if (title[0] == '-') {
            lead = 1;
            text = title + 1;
        } else if (title[0] == '+') {
            lead = std::max(w - (L - 1), 0);
            text = title + 1;
        } else {
            lead = Centred_Lead(w, L, c.rec.decimals);
        }
        // The regular code ahead of each title stops a style left open in the title before it.
        line += Blanks(lead) + kRegular + text;
        Pad_To(line, p + w + 1);
        p += w + 1;
    }
    return line;
}

std::string Unit_Line(const std::vector<Work_Column>& cols) {
    std::string line;
    int p = 0;
    for (const Work_Column& c : cols) {
        if (p >= kLineLimit) break;
        if (!c.unit.empty())
            line += Blanks(Centred_Lead(c.width, Lqt_Display_Width(c.unit.c_str()), c.rec.decimals)) + kRegular +
                    c.unit;
        Pad_To(line, p + c.width + 1);
        p += c.width + 1;
    }
    return line;
}

// Only the exact text "=" continues a group; a title that merely begins with it is a title of its
// own.
bool Is_Group_Continuation(const char* g) { return std::strcmp(g, "=") == 0; }

bool Has_Group_Line(const std::vector<Work_Column>& cols) {
    for (const Work_Column& c : cols)
        if (c.rec.group_title[0] && !Is_Group_Continuation(c.rec.group_title)) return true;
    return false;
}

// A group title spans its column and the following columns titled "=", centred there;
// columns outside every group stand under blanks.
std::string Group_Line(const std::vector<Work_Column>& cols) {
    std::string line;
    int p = 0;
    for (size_t c = 0; c < cols.size() && p < kLineLimit;) {
        int span = cols[c].width;
        size_t next = c + 1;
        while (next < cols.size() && Is_Group_Continuation(cols[next].rec.group_title)) {
            // The separating blank joins the span too: widths 6, 5 and 7 give 6 + 6 + 8 = 20, and
            // a title of 8 places is then led by 6 blanks.
            span += cols[next].width + 1;
            ++next;
        }
        const char* g = cols[c].rec.group_title;
        // A first column titled "=" has no group to continue and is left blank.
        if (g[0] && !Is_Group_Continuation(g))
            line += Blanks(std::max(Round_Half_Away((span - MT_String_Length(g)) / 2.0), 0)) + kRegular + g;
        Pad_To(line, p + span + 1);
        p += span + 1;
        c = next;
    }
    return line;
}

// Tab stops at the start of the column after each column that asks for one.
std::vector<double> Tab_Stops(const std::vector<Work_Column>& cols) {
    std::vector<double> tabs;
    int start = 0;
    // The last column is passed over because no column starts behind it. Widths 4, 8 and 6 that
    // all ask for a stop give 5 and 14.
    for (size_t i = 0; i + 1 < cols.size(); ++i) {
        start += cols[i].width + 1;
        if (cols[i].rec.tab_stop) tabs.push_back(start);
    }
    return tabs;
}

// The overall extremes over every numeric column: (column, row) of the maximum and of
// the minimum; the first wins on equal values.
struct Overall {
    int max_col = -1, max_row = -1, min_col = -1, min_row = -1;
};

Overall Overall_Extremes(const std::vector<Work_Column>& cols, int nrows, const std::vector<int>& printed) {
    Overall o;
    for (size_t c = 0; c < cols.size(); ++c) {
        if (!cols[c].numeric) continue;
        const double* v = cols[c].numbers.data();
        const int hi = Lqt_Table_Extreme_Index(LQT_EXTREME_LARGEST, nrows, v, printed.data());
        const int lo = Lqt_Table_Extreme_Index(LQT_EXTREME_SMALLEST, nrows, v, printed.data());
        // Columns are compared by their raw values, without their factors. The test on max_row
        // comes first, as max_col is no valid index until a maximum has been found.
        if (hi >= 0 && (o.max_row < 0 || v[hi] > cols[static_cast<size_t>(o.max_col)].numbers[static_cast<size_t>(o.max_row)])) {
            o.max_col = static_cast<int>(c);
            o.max_row = hi;
        }
        if (lo >= 0 && (o.min_row < 0 || v[lo] < cols[static_cast<size_t>(o.min_col)].numbers[static_cast<size_t>(o.min_row)])) {
            o.min_col = static_cast<int>(c);
            o.min_row = lo;
        }
    }
    return o;
}

// The overall marks of one cell by the extreme argument.
void Overall_Marks(int extreme, int ncols, const Overall& o, int col, int row, bool* underline, bool* bold) {
    const bool at_max = o.max_col == col && o.max_row == row;
    const bool at_min = o.min_col == col && o.min_row == row;
    switch (extreme) {
    case LQT_EXTREME_BOLD_MAX: *bold = *bold || at_max; return;
    case LQT_EXTREME_BOLD_MIN: *bold = *bold || at_min; return;
    case LQT_EXTREME_BOLD_BOTH: *bold = *bold || at_max || at_min; return;
    case LQT_EXTREME_UNDERLINE_BOTH: *underline = *underline || at_max || at_min; return;
    default:
        // Other arguments work by size against the column count: with 5 columns, 6 underlines the
        // maximum, -6 the minimum, and values from -5 to 5 add nothing.
        if (extreme > ncols) *underline = *underline || at_max;
        else if (extreme < -ncols) *underline = *underline || at_min;
    }
}

std::string Cell(const Work_Column& c, int row, bool underline, bool bold) {
    // The address of this row's key is passed on, or null when the column has no keys.
    const int* key = c.rec.footnote_keys ? &c.rec.footnote_keys[row] : nullptr;
    return Lqt_Table_Cell(c.rec.kind, c.cell_values, row, c.width, c.rec.width, c.rec.decimals, c.rec.factor,
                          underline, bold, key);
}

// Writes a finished line as text: each "%%" in it becomes one "%".
void Write_Line(FILE* f, const std::string& line) {
    // Collapsing only shortens the text, so the line's own length plus the terminator is enough
    // room. A negative result leaves an empty line.
    std::string out(line.size() + 1, '\0');
    const int n = Lqt_Collapse_Percent(out.data(), out.size(), line.c_str());
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    // Printing through "%s" keeps a percent sign left in the text from being taken as a format.
    Fprintf_If_Open(f, "%s", out.c_str());
}

std::string Frame_Line(double a, double b) {
    char text[96];
    std::snprintf(text, sizeof text, kFrameLine, a, b);
    return text;
}

std::string Sum_Row(const std::vector<Work_Column>& cols) {
    std::string line;
    // The sum mark is placed once, in the first column that has no sum: at the right edge of a
    // running number column, otherwise at the second place.
    bool first_without = true;
    for (const Work_Column& c : cols) {
        std::string field;
        if (!c.rec.sum) {
            field = Blanks(c.width);
            if (first_without) {
                const int at = c.kind == Lqt_Column_Kind::running_number ? c.width - 1 : 1;
                // A column of width 1 has no second place; the check then leaves the mark out
                // instead of writing past the field.
                if (at >= 0 && at < c.width) field[static_cast<size_t>(at)] = LQT_BYTE_SUM_MARK;
                first_without = false;
            }
        } else if (c.sum == LQT_VALUE_NOT_DETERMINED) {
            // The text is five places long and is set to the right; in a narrower column Blanks
            // returns nothing.
            field = Blanks(c.width - 5) + "n.e. ";
        } else {
            field = Number(c.sum, c.width, c.rec.decimals);
        }
        line += " " + field;
    }
    return line + Frame_Line(0, 0) + "\n";
}

[[noreturn]] void Too_Few_Columns() {
    Set_Message_Mode(0);
    Message_Printf("Fehler in Funktion 'LqtTabelle': zu wenig Spalten allociert! -> Programmabbruch");
    // Does not return to the table writer, so nothing is written to the file for this table.
    std::exit(0);
}

} // namespace

LQT_COLUMN* Lqt_Alloc_Columns(int n, LQT_COLUMN** columns) {
    if (!columns) return nullptr;
    const int count = std::max(n, 0);
    // Lqt_Free_Columns returns early on a null array without touching the count, so the count is
    // cleared here too.
    if (count == 0) {
        Lqt_Free_Columns(columns);
        M().allocated = 0;
        return nullptr;
    }
    // *columns must be null or an array from an earlier call. The loop below resets each entry, so
    // growing an array does not keep the settings made in it.
    auto* array = static_cast<LQT_COLUMN*>(
        Counted_Realloc(*columns, count * static_cast<int>(sizeof(LQT_COLUMN)), 0));
    for (int i = 0; i < count; ++i) {
        LQT_COLUMN& c = array[i];
        std::memset(&c, 0, sizeof c);
        std::snprintf(c.title, sizeof c.title, "Nr");
        std::snprintf(c.kind, sizeof c.kind, "ZZ");
        c.width = 4;
        c.stride = -1;
        // Needed after the memset, since a factor of 0 would turn each printed value into zero.
        c.factor = 1.0;
        c.tab_stop = 1;
    }
    *columns = array;
    M().allocated = count;
    return array;
}

void Lqt_Free_Columns(LQT_COLUMN** columns) {
    if (!columns || !*columns) return;
    Dbg_Free(__FILE__, __LINE__, "LQT_COLUMN", *columns);
    *columns = nullptr;
    // The count is shared by all column arrays: after this call LqtTabelle ends the program for
    // any table until columns are allocated again.
    M().allocated = 0;
}

int Lqt_Allocated_Columns() { return M().allocated; }

void Lqt_Table_Set_Flag_Rows(int rows) { M().flag_rows = rows; }

bool Lqt_Column_Is_Numeric(const LQT_COLUMN* column) {
    return column && Lqt_Kind_Of(column->kind) == Lqt_Column_Kind::numeric;
}

void LqtTabelle(FILE* f, int ncols, int nrows, const LQT_COLUMN* columns, const int* row_enable, const int* row_rules,
                int extreme, unsigned flags, const int* header_counts, const char* const* header_lines, int nnotes,
                const char* const* notes) {
    if (!f || ncols < 1 || nrows < 1 || !columns) return;
    // Checked before columns is read, so entries beyond the allocated count are not touched.
    if (ncols > M().allocated) Too_Few_Columns();

    std::vector<Work_Column> cols;
    cols.reserve(static_cast<size_t>(ncols));
    for (int i = 0; i < ncols; ++i) cols.push_back(Prepare(columns[i], nrows));

    // This flag goes first: it writes 896 ahead of the table and suppresses both reasons for
    // writing 640 there.
    if (flags & LQT_TABLE_FLAGS_896) {
        LQT_setFlags(f, kFlagsAfter);
    } else {
        if (flags & LQT_TABLE_FLAGS_AROUND) LQT_setFlags(f, kFlagsBefore);
        if (nrows >= M().flag_rows) LQT_setFlags(f, kFlagsBefore);
    }

    // The rows have to be settled before measuring, because widths and marks look only at printed
    // rows.
    const std::vector<int> printed = Printed_Rows(cols, nrows, flags, row_enable);
    for (Work_Column& c : cols) {
        // Measure comes before Value_Width, which reads the sum it stores; Set_Widths then needs
        // the results of both.
        if (c.numeric) Measure(c, nrows, flags, printed);
        c.value_width = Value_Width(c, nrows, printed);
    }
    Set_Widths(cols, flags);

    const bool group = Has_Group_Line(cols);
    const bool units = !(flags & LQT_TABLE_NO_UNITS);
    const std::vector<double> tabs = Tab_Stops(cols);

    if (!(flags & LQT_TABLE_NO_MOVES)) LQT_setYPositionCM(f, 1, 0.1f);
    if (header_counts) {
        Fprintf_If_Open(f, "#SHOWTABLE\n %d %d %d\n", header_counts[0], header_counts[1], header_counts[2]);
        // The three counts decide how many lines follow. A negative count adds none, and a missing
        // line is written empty so that the announced number is kept.
        const int lines = std::max(header_counts[0], 0) + std::max(header_counts[1], 0) + std::max(header_counts[2], 0);
        for (int i = 0; i < lines; ++i)
            Fprintf_If_Open(f, " %s\n", header_lines && header_lines[i] ? header_lines[i] : "");
    } else {
        Fprintf_If_Open(f, "#SHOWTABLE\n 0 0 0\n");
    }
    // Announces the header lines, unit lines and tab stops. The lines written below must match
    // these numbers, so a change to one needs the other.
    Fprintf_If_Open(f, " %d %d -1 -1 %d", group ? 2 : 1, units ? 1 : 0, static_cast<int>(tabs.size()));
    if (flags & LQT_TABLE_EXTRA_FIELDS) Fprintf_If_Open(f, " 0 0 0 0 0 0 0 %d", 2);
    Fprintf_If_Open(f, "\n");
    // With several columns the tab line is written even when no column asks for a stop; with one
    // column it is left out.
    if (ncols > 1) {
        for (double t : tabs) Fprintf_If_Open(f, " %f", t);
        Fprintf_If_Open(f, "\n");
    }
    if (group) Fprintf_If_Open(f, " %s\n", Group_Line(cols).c_str());
    Fprintf_If_Open(f, " %s\n", Title_Line(cols).c_str());
    if (units) Fprintf_If_Open(f, " %s\n", Unit_Line(cols).c_str());

    const Overall overall = Overall_Extremes(cols, nrows, printed);
    for (int pos = 0; pos < nrows; ++pos) {
        // pos counts print positions and row the data rows: reversed with 5 rows, pos 0 prints row
        // 4.
        const int row = (flags & LQT_TABLE_REVERSED) ? nrows - 1 - pos : pos;
        if (!printed[static_cast<size_t>(row)]) continue;
        // Tests the scaled values at their printed decimals, so 0.004 with two decimals counts as
        // zero. Widths, marks and sums are already fixed and still include a row dropped here.
        // Without a numeric column no row passes.
        if (flags & LQT_TABLE_SKIP_ZERO_ROWS) {
            bool any = false;
            for (const Work_Column& c : cols)
                if (c.numeric && Nonzero_At(c.numbers[static_cast<size_t>(row)] * c.rec.factor, c.rec.decimals))
                    any = true;
            if (!any) continue;
        }
        std::string line;
        for (size_t i = 0; i < cols.size(); ++i) {
            const Work_Column& c = cols[i];
            bool underline = false, bold = c.rec.bold_rows && c.rec.bold_rows[row];
            if (c.numeric) {
                underline = In_Pair(c.mark_a, row);
                bold = bold || In_Pair(c.mark_b, row);
                Overall_Marks(extreme, ncols, overall, static_cast<int>(i), row, &underline, &bold);
            }
            line += Cell(c, row, underline, bold);
        }
        // Looked up by print position, unlike row_rules and bold_rows, which go by data row. The
        // frame line takes a text line of its own below the cells.
        if (M().highlight_rows && M().highlight_rows[pos]) line += "\n" + Frame_Line(0.5, 0.5);
        // No rule after the last position, where the table ends or the sum row follows.
        if (row_rules && row_rules[row] && pos != nrows - 1) line += Frame_Line(1, 1);
        Write_Line(f, line + "\n");
    }

    bool sums = false;
    for (const Work_Column& c : cols) sums = sums || c.rec.sum;
    if (sums) Fprintf_If_Open(f, "%s", Sum_Row(cols).c_str());

    Fprintf_If_Open(f, "#END_OF_TEXT\n");
    if (!(flags & LQT_TABLE_NO_MOVES)) LQT_setYPositionCM(f, 1, -0.4f);

    const int footnotes = Lqt_Table_Footnote_Count();
    if (footnotes > 0) {
        // Room is reserved for the full footnote count, although only footnotes with a use are
        // printed.
        LQT_reserveSpaceCM(f, static_cast<float>(footnotes * LQT_SMALL_LINE_CM));
        LQT_setYPositionCM(f, 1, -0.114f);
        for (int i = 0; i < footnotes; ++i)
            if (Lqt_Footnote_Uses(i) > 0)
                Lqt_Note(f, LQT_IC_SUPERSCRIPT "%s" LQT_IC_REGULAR " %s"_ct, Lqt_Footnote_Mark(i),
                         Lqt_Footnote_Text(i));
        LQT_setYPositionCM(f, 1, 0.228f);
        Lqt_Set_Left_Margin(f, Lqt_Get_Left_Margin());
    }
    if (nnotes > 0) {
        LQT_reserveSpaceCM(f, static_cast<float>(nnotes * LQT_SMALL_LINE_CM));
        LQT_setYPositionCM(f, 1, -0.19f);
        // A missing note is printed empty, so the number of notes agrees with the room reserved
        // above.
        for (int i = 0; i < nnotes; ++i) Lqt_Note(f, "%s", notes && notes[i] ? notes[i] : "");
        LQT_setYPositionCM(f, 1, 0.19f);
    }
    if (flags & LQT_TABLE_FLAGS_AROUND) LQT_setFlags(f, kFlagsAfter);
}

void Lqt_Table_Options_Init(LQT_TABLE_OPTIONS* options, int nrows) {
    if (!options) return;
    options->flags = 0;
    const int n = std::max(nrows, 0);
    // Allocates afresh whatever the struct held, so a struct already in use has to go through
    // Lqt_Table_Options_Free first. nrows must cover the rows of the table, as one entry is read
    // for each.
    options->row_enable = static_cast<int*>(Counted_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
    for (int i = 0; i < n; ++i) options->row_enable[i] = 1;
    options->row_rules = nullptr;
    options->highlight_rows = nullptr;
    options->reference_column = -1;
    options->note_count = 0;
    options->notes = nullptr;
}

void Lqt_Table_Options_Free(LQT_TABLE_OPTIONS* options) {
    if (!options || !options->row_enable) return;
    // Only row_enable is owned by the options; rules, highlight rows and notes stay with the
    // caller.
    Dbg_Free(__FILE__, __LINE__, "row enable", options->row_enable);
    options->row_enable = nullptr;
}

void Lqt_Table_With_Options(FILE* f, int nrows, int ncols, const LQT_COLUMN* columns,
                            const LQT_TABLE_OPTIONS* options) {
    if (!options) {
        LQT_TABLE_OPTIONS all;
        Lqt_Table_Options_Init(&all, nrows);
        // Calls itself once with defaults that print all rows; the array made for them is released
        // right after.
        Lqt_Table_With_Options(f, nrows, ncols, columns, &all);
        Lqt_Table_Options_Free(&all);
        return;
    }
    // LqtTabelle has no parameters for these two, so they travel through the module state. They
    // are reset afterwards so that a later direct call does not pick them up.
    M().highlight_rows = options->highlight_rows;
    M().reference_column = options->reference_column;
    // The row and column counts change places here: this function takes rows first, LqtTabelle
    // columns first.
    LqtTabelle(f, ncols, nrows, columns, options->row_enable, options->row_rules, 0, options->flags, nullptr, nullptr,
               options->note_count, options->notes);
    M().highlight_rows = nullptr;
    M().reference_column = -1;
}

void Lqt_Table_Transposed(FILE* f, int nrecords, int ncols, const LQT_ROW_RECORD* records) {
    if (!f || nrecords < 1 || ncols < 1 || !records) return;
    LQT_setYPositionCM(f, 1, 0.1f);

    // Widths of the names, kinds and cells.
    int N = 0, U = 0, C = 0;
    for (int r = 0; r < nrecords; ++r) {
        const LQT_ROW_RECORD& rec = records[r];
        // Reinforcement records print no kind text, so they do not widen that field; their cells
        // are passed the underline flag instead.
        const bool bars = Lqt_Kind_Of(rec.kind) == Lqt_Column_Kind::reinforcement;
        N = std::max(N, MT_String_Length(rec.name));
        if (!bars) U = std::max(U, MT_String_Length(rec.kind));
        for (int j = 0; j < ncols; ++j) {
            const std::string cell =
                Lqt_Table_Cell(rec.kind, rec.values, j, rec.width, rec.width, rec.decimals, rec.factor, bars, false,
                               nullptr);
            // The leading blank of a cell is not part of its width. The second pass formats the
            // cells again with this common width C, so that all records line up.
            C = std::max(C, MT_String_Length(cell.c_str()) - 1);
        }
    }

    // ncols + 1 stops: one behind the name, one behind the kind, and ncols - 1 between the cells.
    // With N = 6, U = 4, C = 8 and 3 columns they are 7, 13, 22 and 31.
    Fprintf_If_Open(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", ncols + 1);
    double tab = N + 1;
    Fprintf_If_Open(f, " %f", tab);
    tab = N + U + 3;
    Fprintf_If_Open(f, " %f", tab);
    for (int j = 1; j < ncols; ++j) {
        tab += C + 1;
        Fprintf_If_Open(f, " %f", tab);
    }
    Fprintf_If_Open(f, "\n");

    for (int r = 0; r < nrecords; ++r) {
        const LQT_ROW_RECORD& rec = records[r];
        const bool bars = Lqt_Kind_Of(rec.kind) == Lqt_Column_Kind::reinforcement;
        std::string name = bars ? std::string(LQT_IC_UNDERLINE LQT_IC_BOLD ""_ct) + rec.name + kRegular + LQT_IC_UNDERLINE ""_ct
                                : std::string(LQT_IC_BOLD ""_ct) + rec.name + kRegular;
        Pad_To(name, N);
        std::string kind = bars ? std::string() : std::string(rec.kind) + kRegular;
        Pad_To(kind, U);
        // One blank, the name in N places, two blanks and the kind in U places make N + U + 3,
        // which is where the second tab stop stands.
        std::string line = " " + name + " " + " " + kind;
        for (int j = 0; j < ncols; ++j)
            line += Lqt_Table_Cell(rec.kind, rec.values, j, C, rec.width, rec.decimals, rec.factor, bars, false, nullptr);
        // A rule separates the records; none follows the last one.
        if (r < nrecords - 1) line += Frame_Line(1, 1);
        Write_Line(f, line + "\n");
    }
    Fprintf_If_Open(f, "#END_OF_TEXT\n");
    LQT_setYPositionCM(f, 1, -0.4f);
}
