// Tables on their character grid.
//
// A table with tab positions is a grid of characters of the table style: a column runs
// from its tab position (in characters) to the next. The blank-padded text of a row is
// cut into its columns; in each column the text between the first and the last
// character that is not a blank is placed as one piece: numbers (and the writers'
// number stand-ins "n.e.", "auto", "---" and the infinity sign) end where their last
// character ends on the grid, column titles and units are centred over the characters
// they take, every other text starts where its first character starts. A piece wider
// than what is left of its column is narrowed into it; a table wider than the text
// column is narrowed as a whole. Tables without tab positions
// (text lists, the older paragraph forms) are text lines of the table style.
#include <algorithm>
#include <cmath>

#include "lqt_page_layout_writer.h"
#include "lqt_text_metrics.h"

namespace lqt::layout {

namespace {

constexpr double MIN_NARROWING = 0.3;
// Space below a table: the writers move up 0.4 cm after every table (and 0.6 cm after
// the older one-line forms), so that a table keeps a small gap to what follows.
constexpr double SPACE_AFTER_TABLE = 0.5;
constexpr int HEADER_STYLES[3] = {5, 4, 3};

struct Grid_Char {
    int index;
    const Text_Element* element;
};

bool Is_Number(const std::vector<Grid_Char>& piece) {
    QString s;
    for (const Grid_Char& g : piece)
        if (!g.element) s.append(QLatin1Char(' '));
        else if (g.element->style.script == 0) s.append(g.element->c);
    s = s.trimmed();
    if (s.isEmpty()) return false;
    if (s == QLatin1String("n.e.") || s == QLatin1String("auto") || s == QLatin1String("---")) return true;
    bool digit = false;
    for (QChar c : s) {
        if (c.isDigit()) digit = true;
        else if (!(c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-') || c == QLatin1Char('+') ||
                   c == QLatin1Char('e') || c == QLatin1Char('E') || c == QChar(0x221E) || c == QChar(0x00FD)))
            return false;
    }
    return digit || s.contains(QChar(0x221E)) || s.contains(QChar(0x00FD));
}

// The column of a grid index: the number of tab positions at or before it.
std::size_t Column_Of(const std::vector<double>& tabs, int index) {
    return static_cast<std::size_t>(std::upper_bound(tabs.begin(), tabs.end(), index + 1e-6) - tabs.begin());
}

} // namespace

void Writer::table(const Table& t) {
    // Lines before the table by the three header counts.
    std::size_t h = 0;
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < t.header_counts[k]; ++i, ++h) {
            Text_Style style;
            text_lines(Decode_Line(t.header_lines[h], style), HEADER_STYLES[k], 0.0, column_width(), Tab_Stops{},
                       Style_Pitch(HEADER_STYLES[k]));
        }
    }
    const double pitch = Style_Pitch(TABLE_STYLE);
    if (!t.grid || t.tabs.empty()) {
        Text_Style style;
        for (const std::string& line : t.lines)
            text_lines(Decode_Line(line, style), TABLE_STYLE, 0.0, column_width(), Tab_Stops{}, pitch);
        advance(SPACE_AFTER_TABLE);
        return;
    }
    const double unit = Style_Char_Width(TABLE_STYLE);
    const double em = Style_Em(TABLE_STYLE);
    std::vector<double> tabs = t.tabs;
    std::sort(tabs.begin(), tabs.end());

    // The decoded lines and the table's width: its widest line, at most the column.
    std::vector<std::vector<Text_Element>> decoded;
    int widest = 0;
    Text_Style carry;
    for (const std::string& line : t.lines) {
        decoded.push_back(Decode_Line(line, carry));
        int n = 0;
        for (const Text_Element& e : decoded.back())
            if (e.kind == Text_Element::character || e.kind == Text_Element::tab) ++n;
        widest = std::max(widest, n);
    }
    const double table_width = std::min(widest * unit, column_width());
    // A table wider than the column is drawn narrower as a whole, so that every column
    // keeps its characters and its place on the grid.
    const double fit = widest * unit > column_width() && widest > 0 ? column_width() / (widest * unit) : 1.0;
    const double cell = unit * fit;  // one character of the grid on the page
    const int header_lines = t.title_lines + t.unit_lines;

    for (std::size_t li = 0; li < decoded.size(); ++li) {
        const bool header = static_cast<int>(li) < header_lines;
        std::vector<std::vector<Grid_Char>> columns(tabs.size() + 1);
        std::vector<Text_Element> marks;
        int index = 0;
        for (const Text_Element& e : decoded[li]) {
            if (e.kind == Text_Element::frame_line || e.kind == Text_Element::frame_area) {
                marks.push_back(e);
                continue;
            }
            if (e.kind == Text_Element::character && e.c != QLatin1Char(' '))
                columns[Column_Of(tabs, index)].push_back(Grid_Char{index, &e});
            else if (e.kind == Text_Element::character)
                columns[Column_Of(tabs, index)].push_back(Grid_Char{index, nullptr});
            ++index;
        }
        need(pitch);
        const double top_y = top();
        const double baseline = top_y + Baseline_Offset(pitch, em);
        Emit_Marks(*this, marks, column_left(), top_y, table_width, pitch);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            auto& cells = columns[c];
            auto first = std::find_if(cells.begin(), cells.end(), [](const Grid_Char& g) { return g.element; });
            if (first == cells.end()) continue;
            auto last = std::find_if(cells.rbegin(), cells.rend(), [](const Grid_Char& g) { return g.element; });
            std::vector<Grid_Char> piece(first, last.base());
            // Blanks inside the piece keep their style from the character before them.
            std::vector<Text_Element> chars;
            const Text_Element* before = piece.front().element;
            for (const Grid_Char& g : piece) {
                Text_Element e = g.element ? *g.element : *before;
                if (!g.element) e.c = QLatin1Char(' ');
                else before = g.element;
                chars.push_back(e);
            }
            double width = 0.0;
            std::vector<Run> runs = Runs_Of(chars, 0.0, em, false, &width);
            width *= fit;
            const int first_index = piece.front().index;
            const int last_index = piece.back().index;
            const double column_end = c < tabs.size() ? tabs[c] * cell : column_width();
            double x;
            if (header) x = (first_index + last_index + 1) * cell / 2.0 - width / 2.0;
            else if (Is_Number(piece)) x = (last_index + 1) * cell - width;
            else x = first_index * cell;
            const double column_start = c > 0 ? tabs[c - 1] * cell : 0.0;
            x = std::max(x, std::min(column_start, first_index * cell));
            double scale = fit;
            if (width > 0.0 && x + width > column_end + 1e-9 && column_end > x)
                scale = fit * std::max(MIN_NARROWING, (column_end - x) / width);
            Emit_Runs(*this, runs, column_left() + x, baseline, em, false, scale);
        }
        advance(pitch);
    }
    advance(SPACE_AFTER_TABLE);
}

} // namespace lqt::layout
