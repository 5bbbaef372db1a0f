#include "lkom_overview_columns.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "screen_text.h"
#include "textfile_trim.h"
#include "widest_text.h"

namespace {

// A number or a factor as its column shows it.
struct Shown {
    explicit Shown(int number) { std::snprintf(text, sizeof text, "%d", number); }
    explicit Shown(double factor) { std::snprintf(text, sizeof text, "%.2f", factor); }
    int Length() const { return static_cast<int>(std::strlen(text)); }
    char text[32];
};

// Room round an entry text's anchor that its turned letters may take (more than the
// height of the font).
constexpr int kTurnedRoom = 40;

} // namespace

LKOM_OVERVIEW_COLUMNS::LKOM_OVERVIEW_COLUMNS(const NCHW_DATA* owner, int left, int last, COLOURS colours)
    : left_(left), last_(last), colours_(colours) {
    for (const NCHW_LKOM* c = owner ? owner->lkom_first : nullptr; c; c = c->next) rows_.push_back(c);
}

void LKOM_OVERVIEW_COLUMNS::Add(int number, const char* entry_text, bool imperfection) {
    const int i = Count();
    columns_.push_back(COLUMN{number, entry_text, 0, imperfection});
    next_column_.push_back(-1);
    if (const auto at = last_column_.find(number); at != last_column_.end()) {
        next_column_[static_cast<size_t>(at->second)] = i;
        at->second = i;
    } else {
        first_column_.emplace(number, i);
        last_column_.emplace(number, i);
    }
}

void LKOM_OVERVIEW_COLUMNS::Measure_Texts() {
    std::vector<const char*> texts;
    texts.reserve(columns_.size());
    for (const COLUMN& c : columns_) texts.push_back(c.text);
    const WIDEST_TEXT widest = Widest_Text(texts, RFONT_NORMAL);
    for (size_t i = 0; i < columns_.size(); ++i) columns_[i].text_width = widest.bounds[i];
    widest_text_ = widest.width;
}

int LKOM_OVERVIEW_COLUMNS::Head_Start(int i) const {
    const Shown head(columns_[static_cast<size_t>(i)].number);
    return left_ + kColumn * i + (kColumn - Text_Pixel_Width_Font(head.text, RFONT_NORMAL)) / 2;
}

bool LKOM_OVERVIEW_COLUMNS::Canvas_Width(int* width_out, const std::function<bool()>& step) const {
    int width = 0;
    // A head reaches out of the canvas only in the last column: every other has a
    // column on its right, wider than half of any number's text.
    if (Count() > 0) {
        const int i = Count() - 1;
        const Shown head(columns_[static_cast<size_t>(i)].number);
        width = Head_Start(i) + Text_Pixel_Width_Font(head.text, RFONT_NORMAL) + 10;
    }
    // Each row's first entry of a number is its cell's; the few texts the factors give
    // are measured once each.
    std::vector<int> seen(columns_.size(), -1);
    std::unordered_map<std::string, int> measured;
    for (int k = 0; k < static_cast<int>(rows_.size()); ++k) {
        if (!step()) return false;
        const NCHW_LKOM* c = rows_[static_cast<size_t>(k)];
        for (int r = 0; c->rows && r < c->n_rows; ++r)
            For_Each_Column(c->rows[r].number, [&](int i) {
                if (std::exchange(seen[static_cast<size_t>(i)], k) == k) return;
                const Shown f(c->rows[r].factor);
                auto at = measured.find(f.text);
                if (at == measured.end())
                    at = measured.emplace(f.text, Text_Pixel_Width_Font(f.text, RFONT_NORMAL)).first;
                const int w = at->second;
                width = std::max(width, left_ + kColumn * i + (kColumn - w) / 2 + w + 10);
            });
    }
    *width_out = width;
    return true;
}

void LKOM_OVERVIEW_COLUMNS::Paint(int x, int y, int, int, void* columns) {
    if (columns) static_cast<const LKOM_OVERVIEW_COLUMNS*>(columns)->Draw(x, y);
}

// Draws the columns in view as the view area draws its elements: column by column the
// head (a bold text), the edge (a line), the cells (a text or a line) and the entry text
// (a turned text); a text only where its base lies from the view's top to 12 pixels
// below it and it starts left of the view's right edge, a line where it meets the view.
void LKOM_OVERVIEW_COLUMNS::Draw(int x, int y) const {
    if (columns_.empty()) return;
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    const auto X = [&](int cx) { return x + cx - left_; };
    const auto Y = [&](int cy) { return y + cy - kTop; };
    const auto text_shows = [&](int sx, int sy) { return !(sy < vy1 || sy - vy2 > 12 || sx > vx2); };
    // The columns and rows in view, and one more on each side.
    const int i0 = std::max((vx1 - X(left_)) / kColumn - 1, 0);
    const int i1 = std::min((vx2 - X(left_)) / kColumn + 1, Count() - 1);
    const int k0 = std::max((vy1 - Y(kTextY)) / kRow - 1, 0);
    const int k1 = std::min((vy2 + 12 - Y(kDashY)) / kRow + 1, static_cast<int>(rows_.size()) - 1);
    if (i0 > i1) return;
    // The rows' entries in the cells in view: each the row's first of its number.
    const int width = i1 - i0 + 1;
    std::vector<const NCHW_LKOM_ROW*> cell(k0 <= k1 ? static_cast<size_t>(width * (k1 - k0 + 1)) : 0, nullptr);
    for (int k = k0; k <= k1; ++k) {
        const NCHW_LKOM* c = rows_[static_cast<size_t>(k)];
        for (int r = 0; c->rows && r < c->n_rows; ++r)
            For_Each_Column(c->rows[r].number, [&](int i) {
                if (i < i0 || i > i1) return;
                const NCHW_LKOM_ROW*& at = cell[static_cast<size_t>((k - k0) * width + i - i0)];
                if (!at) at = &c->rows[r];
            });
    }
    Pop_RFont(RFONT_NORMAL);
    for (int i = i0; i <= i1; ++i) {
        const COLUMN& column = columns_[static_cast<size_t>(i)];
        const int left = left_ + kColumn * i;
        const int text_colour = column.imperfection ? colours_.imperfection : colours_.line;
        if (const Shown head(column.number); text_shows(X(Head_Start(i)), Y(kHeadY))) {
            pxFgc(text_colour);
            pxText(X(Head_Start(i)), Y(kHeadY), head.text, head.Length());
            pxText(X(Head_Start(i)) + 1, Y(kHeadY), head.text, head.Length());
        }
        const int edge = X(left + kColumn);
        if (!(Y(kTop) > vy2 || edge > vx2 || edge < vx1 || Y(last_ + 6) < vy1)) {
            pxFgc(colours_.line);
            pxLine(edge, Y(kTop), edge, Y(last_ + 6));
        }
        for (int k = k0; k <= k1; ++k) {
            if (const NCHW_LKOM_ROW* r = cell[static_cast<size_t>((k - k0) * width + i - i0)]) {
                const Shown f(r->factor);
                const int sx = X(left + (kColumn - Text_Pixel_Width_Font(f.text, RFONT_NORMAL)) / 2);
                const int sy = Y(kTextY + kRow * k);
                if (!text_shows(sx, sy)) continue;
                pxFgc(colours_.factor);
                pxText(sx, sy, f.text, f.Length());
            } else {
                const int sy = Y(kDashY + kRow * k);
                if (sy > vy2 || sy < vy1 || X(left + 10) > vx2 || X(left + 25) < vx1) continue;
                pxFgc(colours_.dash);
                pxLine(X(left + 10), sy, X(left + 25), sy);
            }
        }
        // The entry text runs downwards from its anchor, its letters to either side.
        const int sx = X(left + 15), sy = Y(last_ + 13);
        if (column.text && sy - kTurnedRoom <= vy2 && sy + column.text_width + kTurnedRoom >= vy1) {
            pxFgc(text_colour);
            pxBTxt(sx, sy, sx, sy, column.text, static_cast<int>(std::strlen(column.text)), 1024);
        }
    }
    Push_RFont();
}
