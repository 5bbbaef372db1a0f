#pragma once
// The columns of the overview of load collectives, one for each load case (and, for
// nonlinear types, imperfection): a head with the number, a line at the right edge, a
// cell for each collective (a row) with its factor for the column, or a dash where it
// has none, and the entry text below the table, turned to run downwards. They are drawn
// as the list is painted, only those in view, the cells straight from the collectives:
// a list of 3,001 collectives over 10,000 load cases has 30 million cells, and an
// element of the view area for each took gigabytes and most of a minute to make.
#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "nchw_data.h"

class LKOM_OVERVIEW_COLUMNS {
public:
    static constexpr int kColumn = 35;  // width of a column
    static constexpr int kRow = 18;     // height of a row
    static constexpr int kHeadY = 38;   // a head's text (its base)
    static constexpr int kTop = 25;     // the top of the columns' edges
    static constexpr int kTextY = 59;   // the first row's factor (its text's base)
    static constexpr int kDashY = 55;   // the first row's dash

    struct COLOURS {
        int line, factor, dash, imperfection;  // heads and texts of load cases: line
    };

    // The columns of the rows (the collectives of owner in list order) from canvas x
    // left on; last is the y of the table's foot.
    LKOM_OVERVIEW_COLUMNS(const NCHW_DATA* owner, int left, int last, COLOURS colours);

    // A column for a load case's number, or for an imperfection (number minus its
    // number), with its entry text (the caller keeps it).
    void Add(int number, const char* entry_text, bool imperfection);
    // The entry texts' widths, once every column is added: the canvas's foot lies below
    // the widest.
    void Measure_Texts();

    // How wide the columns make the canvas: the end of the widest text a column reaches
    // out of plus 10 pixels, as a text of the view area grows it (0 without one). step()
    // is called for each row; false when it returned false (the width is not known).
    bool Canvas_Width(int* width, const std::function<bool()>& step) const;

    // The canvas rectangle of the columns, the entry texts below them included, for the
    // view area's element that paints them.
    int Left() const { return left_; }
    int Top() const { return kTop; }
    int Right() const { return left_ + kColumn * Count(); }
    int Bottom() const { return last_ + 13 + widest_text_; }
    int Count() const { return static_cast<int>(columns_.size()); }

    // The painter of the view area's element: (x, y) is the screen place of its canvas
    // corner (Left(), Top()); the view is the current clip rectangle.
    static void Paint(int x, int y, int x2, int y2, void* columns);

private:
    struct COLUMN {
        int number;
        const char* text;  // entry text
        int text_width;    // at least the entry text's width (its bound)
        bool imperfection;
    };
    // Calls f(i) for each column i of the number.
    template <class F>
    void For_Each_Column(int number, F f) const {
        const auto at = first_column_.find(number);
        for (int i = at == first_column_.end() ? -1 : at->second; i >= 0; i = next_column_[static_cast<size_t>(i)])
            f(i);
    }
    int Head_Start(int i) const;
    void Draw(int x, int y) const;

    std::vector<const NCHW_LKOM*> rows_;
    std::vector<COLUMN> columns_;
    // The first column of each number, and of each column the next one of its number (a
    // file may give two load cases one number: both columns show its factor), -1 none.
    std::unordered_map<int, int> first_column_;
    std::unordered_map<int, int> last_column_;
    std::vector<int> next_column_;
    int left_, last_;
    int widest_text_ = 0;
    COLOURS colours_;
};
