/*
 * Builds the text of one table cell at a time and supplies the measuring and search helpers that a
 * table layout needs. Lqt_Table_Cell sorts the column by its kind text, lets the branch for that
 * kind fill a field of the computed width, and appends a footnote mark last. Inline codes occupy
 * bytes but no room on the page, so padding goes by display width or adds blanks for the code
 * bytes. Sentinel values are recognised on the raw number, before the column factor is applied.
 * Building a cell with a known footnote key also counts a use of that footnote, so it has a side
 * effect.
 */
#include "lqt_table_cell.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_footnote.h"
#include "lqt_number.h"
#include "numeric.h"

// Records store an index into this table, so the order must stay. Most diameters stand here twice
// (6 at index 0 and 12), so a diameter does not lead back to one index.
const double LQT_BAR_DIAMETERS[LQT_BAR_SIZES] = {6,  8,  10, 12, 14, 16, 20, 25, 28, 32,
                                                 18, 22, 6,  32, 28, 25, 20, 16, 14, 12};

namespace {

bool Starts_With(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// Callers pass plain differences of widths; a negative one gives an empty string instead of a huge
// size_t.
std::string Cell_Blanks(int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

// The text right-aligned in a field of width characters (display width; a longer text
// stands alone).
std::string Right_Aligned(const std::string& text, int width) {
    return Cell_Blanks(width - MT_String_Length(text.c_str())) + text;
}

// The empty literal carries the _ct suffix: adjacent literals are joined first, so the suffix
// applies to the macro's text as well.
constexpr const char* kUnderline = LQT_IC_UNDERLINE ""_ct;
constexpr const char* kBold = LQT_IC_BOLD ""_ct;
constexpr const char* kCellRegular = LQT_IC_REGULAR ""_ct;
constexpr const char* kSuperscript = LQT_IC_SUPERSCRIPT ""_ct;

std::string Underlined(const std::string& s) { return kUnderline + s + kCellRegular; }
std::string Bold(const std::string& s) { return kBold + s + kCellRegular; }

// " ╬u%s╬r", " ╬b%s╬r" or " %s".
std::string Marked(const std::string& field, bool underline, bool bold) {
    // The separating blank stays outside the codes, so an underline starts at the field and not
    // between two columns.
    if (underline) return " " + Underlined(field);
    if (bold) return " " + Bold(field);
    return " " + field;
}

std::string Cell_Number(double value, int width, int decimals) {
    char text[512];
    formatNumber(value, decimals == 0 ? LQT_FN_TRIM_ZEROS : 0u, width, 0, decimals, text, sizeof text);
    return text;
}

// A "TXT" cell: two blanks and the text cut to the field; one blank more per byte of
// inline codes in it, so that the cell keeps its width on the page.
std::string Text_Cell(const char* block, int row, int min_width, int width_field, int decimals) {
    // The distance between two texts in the block, which must match the caller's layout:
    // width_field 20 and decimals 32 put row 3 at byte 96.
    const int stride = std::max(width_field, decimals);
    std::string text;
    if (block && stride > 0) {
        const char* t = block + static_cast<size_t>(row) * static_cast<size_t>(stride);
        // A text that fills its whole slot may lack a terminator, so the length search stops at
        // the stride.
        text.assign(t, strnlen(t, static_cast<size_t>(stride)));
    }
    // A cell is part of one row line: a line break from the data would start a line of
    // its own without the leading blank (and could begin a block keyword).
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > 999) text = "?????";
    const int field = decimals > min_width ? stride : min_width;
    // One less than the field because the cell opens with two blanks: min_width 10 gives 2 + 9 =
    // 11 characters, the same as one blank plus a field of 10.
    const size_t cut = static_cast<size_t>(std::max(field - 1, 0));
    std::string body = text.substr(0, cut);
    int code_bytes = 0;
    for (size_t i = 0; i < body.size();) {
        if (body[i] != BYTE_INLINE_CODE) {
            ++i;
            continue;
        }
        // Measured in the uncut text, so that a code reaching over the cut is seen at its full
        // length.
        const size_t len = static_cast<size_t>(Lqt_Inline_Code_Length(text.c_str() + i));
        if (i + len > body.size()) {
            // The cut would split a code: its bytes stay out.
            body.replace(i, std::string::npos, body.size() - i, ' ');
            break;
        }
        code_bytes += static_cast<int>(len);
        i += len;
    }
    body.resize(cut, ' ');
    std::string cell = "  " + body + Cell_Blanks(code_bytes);
    // A stride wider than the column was laid out in full above and is shortened here. With
    // min_width 10, decimals 20, width_field up to 20 and no codes, 2 + 19 = 21 characters lose
    // 10, leaving 11.
    if (decimals > min_width) cell.resize(cell.size() - std::min(cell.size(), static_cast<size_t>(decimals - min_width)));
    return cell;
}

std::string Char_Cell(const char* chars, int row, int min_width) {
    std::string field = Cell_Blanks(min_width);
    const char c = chars ? chars[row] : ' ';
    // The character stands at the middle position, index 2 for a width of 5. A zero byte or line
    // break becomes a blank, as either would break the row line.
    if (min_width > 0) field[static_cast<size_t>(min_width / 2)] = c && c != '\n' && c != '\r' ? c : ' ';
    return " " + field;
}

std::string Reinforcement_Cell(const LQT_GEW_RECORD* records, int row, int min_width, bool underline) {
    std::string body;
    if (records) {
        const LQT_GEW_RECORD& r = records[row];
        if (r.count < 0) {
            body = "---  ";
        } else if (r.count > 0) {
            // An index outside the table prints diameter 0 rather than reading past the array.
            const double d = r.bar_index >= 0 && r.bar_index < LQT_BAR_SIZES ? LQT_BAR_DIAMETERS[r.bar_index] : 0.0;
            char text[160];
            const char* ul = underline ? kUnderline : "";
            if (r.bundle > 1)
                std::snprintf(text, sizeof text, " %s%s%d %c %.0f %der Bnd.%s", kBold, ul, r.count, LQT_BYTE_DIAMETER, d,
                              r.bundle, kCellRegular);
            else
                std::snprintf(text, sizeof text, " %s%s%d %c %.0f%s", kBold, ul, r.count, LQT_BYTE_DIAMETER, d,
                              kCellRegular);
            body = text;
        }
    }
    // The width includes the leading blank, hence the 1. A null array or a count of 0 leaves the
    // body empty, which gives a blank cell.
    return Right_Aligned(body, min_width + 1);
}

// The number field loses up to `n` of its leading blanks, to make room for a mark.
void Drop_Leading_Blanks(std::string& field, int n) {
    // Stops at the first non-blank, so digits are never lost: "  12.5" with n = 3 becomes "12.5",
    // and a full field stays as it is.
    size_t k = 0;
    while (k < field.size() && k < static_cast<size_t>(std::max(n, 0)) && field[k] == ' ') ++k;
    field.erase(0, k);
}

} // namespace

// TXT and GEW match as prefixes, but CHAR and ZZ only as the whole text; "CHARS" would be a
// numeric column with that unit.
Lqt_Column_Kind Lqt_Kind_Of(const char* kind) {
    if (!kind) return Lqt_Column_Kind::numeric;
    if (Starts_With(kind, "TXT")) return Lqt_Column_Kind::text;
    if (Starts_With(kind, "GEW")) return Lqt_Column_Kind::reinforcement;
    if (!std::strcmp(kind, "CHAR")) return Lqt_Column_Kind::character;
    if (!std::strcmp(kind, "ZZ")) return Lqt_Column_Kind::running_number;
    return Lqt_Column_Kind::numeric;
}

const char* Lqt_Column_Unit(const char* kind) {
    switch (Lqt_Kind_Of(kind)) {
    case Lqt_Column_Kind::numeric: return kind ? kind : "";
    case Lqt_Column_Kind::text:
    // Skips the three letters and one separator: "TXT mm" gives "mm", "TXT " gives an empty text.
    // The result points into kind and lives only as long as it does.
    case Lqt_Column_Kind::reinforcement: return std::strlen(kind) > 3 ? kind + std::min<size_t>(4, std::strlen(kind)) : "";
    default: return "";
    }
}

bool Lqt_Is_Sentinel(double value, double sentinel) {
    // Both sides pass through the same rounding, so whatever it does to numbers of this size
    // affects them alike.
    return Round_to_Digits(value, 2) == Round_to_Digits(sentinel, 2);
}

const char* Lqt_Sentinel_Text(double value) {
    // Static, because the function hands out pointers into these strings.
    static const std::string minus_infinite = std::string("-") + LQT_BYTE_INFINITY + "  ";
    static const std::string infinite = std::string(" ") + LQT_BYTE_INFINITY + "  ";
    if (Lqt_Is_Sentinel(value, -LQT_VALUE_INFINITE)) return minus_infinite.c_str();
    if (Lqt_Is_Sentinel(value, LQT_VALUE_INFINITE)) return infinite.c_str();
    if (Lqt_Is_Sentinel(value, LQT_VALUE_NOT_DETERMINED)) return "n.e. ";
    if (Lqt_Is_Sentinel(value, LQT_VALUE_AUTO)) return "auto";
    if (Lqt_Is_Sentinel(value, -LQT_VALUE_NOT_DETERMINED)) return "---";
    if (Lqt_Is_Sentinel(value, -LQT_VALUE_AUTO)) return "    ";
    return nullptr;
}

int Lqt_Display_Width(const char* text) {
    if (!text) return 0;
    int scripted = 0;
    bool in_script = false;
    for (const char* p = text; *p;) {
        const int code = Lqt_Inline_Code_Length(p);
        if (code > 0) {
            // Only the regular code ends a script; other codes, such as bold, leave the state
            // unchanged.
            if (code == 2 && (p[1] == LQT_CODE_SUPERSCRIPT || p[1] == LQT_CODE_SUBSCRIPT)) in_script = true;
            else if (code == 2 && p[1] == LQT_CODE_REGULAR) in_script = false;
            p += code;
            continue;
        }
        if (in_script) ++scripted;
        ++p;
    }
    // The factor lies just below 0.2 and the product is truncated, so ten scripted characters take
    // off 1 and eleven take off 2. A plain 0.2 would change the width at five and ten.
    return MT_String_Length(text) - static_cast<int>(0.19999999999999996 * scripted);
}

int Lqt_Table_Extreme_Index(int mode, int n, const double* values, const int* row_flags) {
    // The range test relies on the four modes being numbered consecutively from
    // LQT_EXTREME_LARGEST.
    if (!values || mode < LQT_EXTREME_LARGEST || mode > LQT_EXTREME_SMALLEST_MAGNITUDE) return -1;
    int best = -1;
    double best_key = 0.0;
    for (int i = 0; i < n; ++i) {
        if (row_flags && !row_flags[i]) continue;
        const double v = values[i];
        // The values +-1e100 are not skipped, so an infinite entry can be the extreme.
        if (Lqt_Is_Sentinel(v, LQT_VALUE_NOT_DETERMINED) || Lqt_Is_Sentinel(v, -LQT_VALUE_NOT_DETERMINED) ||
            Lqt_Is_Sentinel(v, LQT_VALUE_AUTO) || Lqt_Is_Sentinel(v, -LQT_VALUE_AUTO))
            continue;
        const bool magnitude = mode == LQT_EXTREME_LARGEST_MAGNITUDE || mode == LQT_EXTREME_SMALLEST_MAGNITUDE;
        const bool largest = mode == LQT_EXTREME_LARGEST || mode == LQT_EXTREME_LARGEST_MAGNITUDE;
        const double key = magnitude ? std::fabs(v) : v;
        // The strict comparison keeps the first of equal values. For -7 and 5, the largest is
        // index 1 and the largest magnitude index 0.
        if (best < 0 || (largest ? key > best_key : key < best_key)) {
            best = i;
            best_key = key;
        }
    }
    return best;
}

std::string Lqt_Table_Cell(const char* kind, const void* values, int row, int min_width, int width_field, int decimals,
                           double factor, bool underline, bool bold, const int* footnote_key) {
    const Lqt_Column_Kind k = Lqt_Kind_Of(kind);
    const bool numbered = k == Lqt_Column_Kind::numeric || k == Lqt_Column_Kind::running_number;

    std::string mark;
    bool mark_found = false;
    if (footnote_key) {
        const int index = Lqt_Footnote_Find(*footnote_key);
        if (index >= 0) {
            const std::string m = Lqt_Footnote_Mark(index);
            // Shorter marks are padded to the widest one so that the cells of a column end alike:
            // with a widest mark of 2, the mark "1" gets one blank.
            mark = kSuperscript + m + kCellRegular + Cell_Blanks(Lqt_Footnote_Widest_Mark() - static_cast<int>(m.size()));
            Lqt_Footnote_Count_Use(index);
            mark_found = true;
        } else {
            // An unknown key adds an empty superscript pair, and room stays 0, so the number keeps
            // its blanks.
            mark = std::string(kSuperscript) + kCellRegular;
        }
    }
    // Numbers are right-aligned and can give up leading blanks: a field of 8 holding "12.50"
    // shrinks to 6, and a mark of 2 restores 8. Cells of other kinds grow by the mark.
    const int room = mark_found && numbered ? Lqt_Footnote_Widest_Mark() : 0;

    std::string cell;
    switch (k) {
    case Lqt_Column_Kind::text:
        cell = Text_Cell(static_cast<const char*>(values), row, min_width, width_field, decimals);
        break;
    case Lqt_Column_Kind::character: cell = Char_Cell(static_cast<const char*>(values), row, min_width); break;
    case Lqt_Column_Kind::reinforcement:
        cell = Reinforcement_Cell(static_cast<const LQT_GEW_RECORD*>(values), row, min_width, underline);
        break;
    case Lqt_Column_Kind::running_number: {
        // For this kind decimals is the first number: 5 numbers the rows 5, 6, 7, while 0 or less
        // starts at 1.
        std::string field = Cell_Number(row + (decimals <= 0 ? 1 : decimals), min_width, 0);
        Drop_Leading_Blanks(field, room);
        cell = Marked(field, underline, bold);
        break;
    }
    case Lqt_Column_Kind::numeric: {
        const double raw = values ? static_cast<const double*>(values)[row] : 0.0;
        // Tested before the factor, which would otherwise turn a sentinel into an ordinary huge
        // number. Sentinel texts can be bold but are not underlined.
        if (const char* sentinel = Lqt_Sentinel_Text(raw)) {
            std::string field = Right_Aligned(sentinel, min_width);
            Drop_Leading_Blanks(field, room);
            cell = Marked(field, false, bold);
            break;
        }
        std::string field = Cell_Number(raw * factor, min_width, decimals);
        // In square centimetre columns a value of practically zero shows as a dash in mid-field,
        // at index 4 of 8. The test uses the unscaled value, so a large factor does not bring the
        // number back.
        if (kind && std::strstr(kind, "cm" LQT_IC_SUPERSCRIPT "2"_ct) && std::fabs(raw) <= 1e-8) {
            const size_t len = field.size();
            field = Cell_Blanks(static_cast<int>(len));
            if (len > 0) field[len / 2] = '-';
        }
        Drop_Leading_Blanks(field, room);
        cell = Marked(field, underline, bold);
        break;
    }
    }
    return cell + mark;
}

int Lqt_Table_Cell_Text(const char* kind, const void* values, int row, int min_width, int width_field, int decimals,
                        double factor, bool underline, bool bold, char* out, size_t size, const int* footnote_key) {
    const std::string cell =
        Lqt_Table_Cell(kind, values, row, min_width, width_field, decimals, factor, underline, bold, footnote_key);
    // The return value is the uncut byte length including codes, so a result of size or more means
    // out was cut. A null out only measures, yet still counts a footnote use.
    if (out && size > 0) std::snprintf(out, size, "%s", cell.c_str());
    return static_cast<int>(cell.size());
}
