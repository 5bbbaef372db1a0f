// Graphic blocks: the block's area at the writing position, its records drawn to
// their own scale (1 cm of the block is 1 cm on paper).
//
// The extents x1 x2 y1 y2 give the block's area; x runs from x1 at the left edge
// towards x2, y from y1 at the bottom edge towards y2 at the top (a block with y1 > y2
// therefore runs downwards). Records and their attributes, which hold up to the end of
// the block:
//     1 line   6 line width (cm)   38 dashes (cm on paper)   50 pen colour
//     18 filled polygon   24 filled rectangle   20 fill pattern   51 fill colour
//     2 text at its point (bottom left)   3 the same, turned by the angle of 14
//     9 text with alignment code   10 the same, turned by the angle of 14
//     13 text height (height of a capital, cm)   7 texts in a paragraph style's size
//     14 text angle (degrees)
//     27 a symbol of the environment's symbol font: a framed placeholder with its name,
//        over the whole block when the block draws nothing else, otherwise 1 cm square
//        from the record's point
//     75 a picture (embedded or a file beside the list file), its top left corner at
//        the record's point; a picture that cannot be read is a framed placeholder
// Alignment code: 192 + horizontal (1 left, 2 centre, 4 right) + vertical (8 top,
// 16 middle, 32 bottom) + 256 for a text turned by 90 degrees. Other codes (groups,
// markers, attributes of the viewer) change nothing. Defaults of a block: black pen
// 0.018 cm solid, fill pattern 1 (solid) in black, texts in the table style's size.
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <limits>
#include <cmath>

#include "lqt_page_layout_writer.h"
#include "lqt_text_metrics.h"

namespace lqt::layout {

namespace {

constexpr double DEFAULT_LINE_WIDTH = 0.018;
constexpr double PLACEHOLDER_SIZE = 1.0;
constexpr double PICTURE_PLACEHOLDER_SIZE = 2.0;

struct Grafic_State {
    QColor pen = Qt::black;
    double width = DEFAULT_LINE_WIDTH;
    std::vector<double> dashes;
    int pattern = 1;
    QColor fill = Qt::black;
    double em = 0.0;
    bool bold = false;
    double angle = 0.0;
};

bool Finite(const std::vector<double>& v) {
    return std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); });
}

QColor Colour_Of(const std::vector<double>& n) {
    auto c = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    return QColor(c(n[0]), c(n[1]), c(n[2]));
}

bool Draws(int code) {
    switch (code) {
    case 1: case 2: case 3: case 9: case 10: case 18: case 24: case 75: return true;
    default: return false;
    }
}

class Block {
public:
    Block(Writer& w, const Grafic& g, double left, double top)
        : w_(w), g_(g), left_(left), top_(top) {
        sx_ = g.extents[1] >= g.extents[0] ? 1.0 : -1.0;
        sy_ = g.extents[3] >= g.extents[2] ? 1.0 : -1.0;
        width_ = std::abs(g.extents[1] - g.extents[0]);
        height_ = std::abs(g.extents[3] - g.extents[2]);
        s_.em = Style_Em(TABLE_STYLE);
        draws_only_symbols_ = std::none_of(g.records.begin(), g.records.end(),
                                           [](const Grafic_Record& r) { return Draws(r.code); });
    }

    // Page point of a block point.
    QPointF map(double x, double y) const {
        auto near = [](double v) { return std::clamp(v, -FAR_OFF, FAR_OFF); };
        return QPointF(near(left_ + (x - g_.extents[0]) * sx_), near(top_ + (g_.extents[3] - y) * sy_));
    }

    void draw() {
        for (const Grafic_Record& r : g_.records) {
            if (!Finite(r.numbers)) continue;
            record(r);
        }
    }

private:
    void line(QPointF a, QPointF b) {
        Line_Op l;
        l.a = a;
        l.b = b;
        l.width = s_.width;
        l.colour = s_.pen;
        l.dashes = s_.dashes;
        w_.add(std::move(l));
    }

    void frame(const QRectF& r) {
        const double keep = s_.width;
        const QColor pen = s_.pen;
        const std::vector<double> dashes = s_.dashes;
        s_.width = DEFAULT_LINE_WIDTH;
        s_.pen = QColor(Qt::darkGray);
        s_.dashes = {0.1, 0.05};
        line(r.topLeft(), r.topRight());
        line(r.topRight(), r.bottomRight());
        line(r.bottomRight(), r.bottomLeft());
        line(r.bottomLeft(), r.topLeft());
        s_.width = keep;
        s_.pen = pen;
        s_.dashes = dashes;
    }

    void fill(const QPolygonF& p) {
        Fill_Op f;
        f.polygon = p;
        f.pattern = s_.pattern;
        f.colour = s_.fill;
        w_.add(std::move(f));
    }

    // A text anchored at a point; h: 1 left, 2 centre, 4 right; v: 8 top, 16 middle,
    // 32 bottom (on the baseline).
    void text(QPointF at, const std::string& bytes, int h, int v, double angle) {
        Text_Style style;
        double width = 0.0;
        std::vector<Run> runs = Runs_Of(Decode_Line(bytes, style), 0.0, s_.em, s_.bold, &width);
        double dx = 0.0, dy = 0.0;
        if (h == 2) dx = -width / 2.0;
        else if (h == 4) dx = -width;
        const double cap = Cap_Height_Em() * s_.em;
        if (v == 8) dy = cap;
        else if (v == 16) dy = cap / 2.0;
        Emit_Runs(w_, runs, at.x() + dx, at.y() + dy, s_.em, s_.bold, 1.0, angle, at);
    }

    void placeholder(const QRectF& box, const QString& name) {
        frame(box);
        const double em = std::min(Style_Em(3), std::max(box.height() * 0.5, 0.05));
        Text_Op t;
        t.text = name;
        t.em = em;
        t.colour = QColor(Qt::darkGray);
        const double w = Text_Advance_Em(name, false) * em;
        t.x_scale = w > box.width() * 0.95 && w > 0.0 ? std::max(0.3, box.width() * 0.95 / w) : 1.0;
        t.pos = QPointF(box.center().x() - w * t.x_scale / 2.0, box.center().y() + Cap_Height_Em() * em / 2.0);
        w_.add(std::move(t));
    }

    QRectF block_area() const { return QRectF(left_, top_, width_, height_); }

    void symbol(const Grafic_Record& r) {
        QString name = Plain_Text(r.text);
        const int cut = name.lastIndexOf(QLatin1Char('\\'));
        if (cut >= 0) name = name.mid(cut + 1);
        if (draws_only_symbols_ && width_ > 0.0 && height_ > 0.0) placeholder(block_area(), name);
        else placeholder(QRectF(map(r.numbers[0], r.numbers[1]), QSizeF(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE)), name);
    }

    void picture(const Grafic_Record& r) {
        const auto& n = r.numbers;
        const int flags = static_cast<int>(n[0]);
        std::size_t at = 3;
        auto next = [&](double fallback) { return at < n.size() ? n[at++] : fallback; };
        const double resolution = (flags & 0x30) ? next(300.0) : 300.0;
        double scale_x = 1.0, scale_y = 1.0, size_x = 0.0, size_y = 0.0;
        if (flags & 0x1) {
            scale_x = next(1.0);
            scale_y = next(1.0);
        }
        const bool sized = flags & 0xE;
        if (sized) {
            size_x = next(0.0);
            size_y = next(0.0);
        }
        QImage image;
        const QString name = Plain_Text(r.text);
        if (!r.data.empty()) {
            const QByteArray bytes(reinterpret_cast<const char*>(r.data.data()), static_cast<int>(r.data.size()));
            image = QImage::fromData(bytes);
        } else if (!name.isEmpty()) {
            QString path = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (QFileInfo(path).isRelative()) path = QString::fromStdString(w_.base_dir()) + QLatin1Char('/') + path;
            image.load(path);
        }
        if (!sized && !image.isNull() && resolution > 0.0) {
            size_x = image.width() / resolution * 2.54 * scale_x;
            size_y = image.height() / resolution * 2.54 * scale_y;
        }
        if (size_x <= 0.0 || size_y <= 0.0 || !std::isfinite(size_x) || !std::isfinite(size_y)) {
            size_x = size_y = PICTURE_PLACEHOLDER_SIZE;
        }
        const QRectF box(map(n[1], n[2]), QSizeF(size_x, size_y));
        if (image.isNull()) {
            placeholder(box, name);
            return;
        }
        w_.add(Image_Op{box, image});
    }

    void record(const Grafic_Record& r) {
        const auto& n = r.numbers;
        switch (r.code) {
        case 1: line(map(n[0], n[1]), map(n[2], n[3])); break;
        case 2: text(map(n[0], n[1]), r.text, 1, 32, 0.0); break;
        case 3: text(map(n[0], n[1]), r.text, 1, 32, s_.angle); break;
        case 9:
        case 10: {
            const int code = static_cast<int>(n[4]);
            const double turn = (code & 256) ? 90.0 : 0.0;
            text(map(n[0], n[1]), r.text, code & 7, code & 56, r.code == 10 ? s_.angle + turn : turn);
            break;
        }
        case 6: s_.width = n[0] > 0.0 ? n[0] : DEFAULT_LINE_WIDTH; break;
        case 7:
            s_.em = Style_Em(static_cast<int>(n[0]));
            s_.bold = Style_Bold(static_cast<int>(n[0]));
            break;
        case 13:
            if (n[0] > 0.0) s_.em = n[0] / Cap_Height_Em();
            break;
        case 14: s_.angle = n[0]; break;
        case 18: {
            QPolygonF p;
            const int count = static_cast<int>(n[0]);
            for (int i = 0; i < count; ++i) p << map(n[1 + 2 * i], n[2 + 2 * i]);
            fill(p);
            break;
        }
        case 20: s_.pattern = static_cast<int>(n[0]); break;
        case 24: fill(QPolygonF(QRectF(map(n[0], n[1]), map(n[2], n[3])).normalized())); break;
        case 27: symbol(r); break;
        case 38: {
            s_.dashes.clear();
            const int count = static_cast<int>(n[0]);
            for (int i = 0; i < count; ++i) s_.dashes.push_back(std::max(n[1 + i], 0.0));
            if (s_.dashes.size() % 2) s_.dashes.push_back(s_.dashes.back());
            if (std::all_of(s_.dashes.begin(), s_.dashes.end(), [](double d) { return d <= 0.0; })) s_.dashes.clear();
            break;
        }
        case 50: s_.pen = Colour_Of(n); break;
        case 51: s_.fill = Colour_Of(n); break;
        case 75: picture(r); break;
        default: break;
        }
    }

    Writer& w_;
    const Grafic& g_;
    double left_, top_;
    double sx_ = 1.0, sy_ = 1.0;
    double width_ = 0.0, height_ = 0.0;
    bool draws_only_symbols_ = false;
    Grafic_State s_;
};

// The highest point of the ops from first on (a text's capitals reach 0.75 of its size
// above its baseline; a turned text is taken at its baseline point).
double Top_Of(const std::vector<Page_Op>& ops, std::size_t first) {
    double top = std::numeric_limits<double>::infinity();
    for (std::size_t i = first; i < ops.size(); ++i) {
        if (const auto* t = std::get_if<Text_Op>(&ops[i])) {
            top = std::min(top, t->pos.y() - (t->angle == 0.0 ? 0.75 * t->em : 0.0));
        } else if (const auto* l = std::get_if<Line_Op>(&ops[i])) {
            top = std::min({top, l->a.y() - l->width / 2.0, l->b.y() - l->width / 2.0});
        } else if (const auto* f = std::get_if<Fill_Op>(&ops[i])) {
            if (!f->polygon.isEmpty()) top = std::min(top, f->polygon.boundingRect().top());
        } else if (const auto* m = std::get_if<Image_Op>(&ops[i])) {
            top = std::min(top, m->rect.top());
        }
    }
    return top;
}

} // namespace

double Grafic_Height(const Grafic& g) {
    const bool finite = std::all_of(std::begin(g.extents), std::end(g.extents), [](double v) { return std::isfinite(v); });
    return finite ? std::min(std::abs(g.extents[3] - g.extents[2]), FAR_OFF) : 0.0;
}

void Writer::grafic(const Grafic& g) {
    const double pitch = Style_Pitch(TABLE_STYLE);
    for (int k = 0; k < 3; ++k) {
        if (!g.caption_present[k]) continue;
        Text_Style style;
        text_lines(Decode_Line(g.captions[k], style), TABLE_STYLE, 0.0, column_width(), Tab_Stops{}, pitch);
    }
    const bool finite = std::all_of(std::begin(g.extents), std::end(g.extents), [](double v) { return std::isfinite(v); });
    // What the block draws above its area (a dimension text moved off its line) would
    // cover the line before it: the block moves down by that much.
    double above = 0.0;
    if (finite) {
        const std::size_t first = page().ops.size();
        const std::vector<std::size_t> bookmarks = pending_bookmarks_;
        Block(*this, g, column_left(), top()).draw();
        above = std::clamp(top() - Top_Of(page().ops, first), 0.0, FAR_OFF);
        page().ops.resize(first);
        pending_bookmarks_ = bookmarks;
    }
    const double height = Grafic_Height(g) + above;
    need(height);
    if (finite) {
        Block block(*this, g, column_left(), top() + above);
        block.draw();
    }
    advance(height);
    for (int k = 3; k < 6; ++k) {
        if (!g.caption_present[k]) continue;
        Text_Style style;
        text_lines(Decode_Line(g.captions[k], style), TABLE_STYLE, 0.0, column_width(), Tab_Stops{}, pitch);
    }
}

} // namespace lqt::layout
