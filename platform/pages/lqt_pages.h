#pragma once
// Laid-out pages of a report: what each page shows, in centimetres from the page's top
// left corner, and the outline of the report's bookmarks. The layout makes them
// (lqt_page_layout.h); the painter draws them on any paint device (lqt_paint.h).
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <variant>
#include <vector>

namespace lqt {

// A run of text of one style; pos is the start of its baseline.
struct Text_Op {
    QPointF pos;
    QString text;
    double em = 0.3;          // font size in cm
    bool bold = false;
    bool underline = false;
    QColor colour = Qt::black;
    double x_scale = 1.0;     // < 1 where a table cell is narrowed into its column
    double angle = 0.0;       // degrees, counter-clockwise
};

struct Line_Op {
    QPointF a, b;
    double width = 0.018;
    QColor colour = Qt::black;
    std::vector<double> dashes;  // on and off lengths in cm; empty: solid
};

// An area filled with one of the fill patterns (lqt_fill_patterns.h).
struct Fill_Op {
    QPolygonF polygon;
    int pattern = 0;
    QColor colour = Qt::black;
};

struct Image_Op {
    QRectF rect;
    QImage image;
};

using Page_Op = std::variant<Text_Op, Line_Op, Fill_Op, Image_Op>;

struct Page {
    std::vector<Page_Op> ops;
};

struct Outline_Entry {
    int level = 0;    // 0 for the outermost
    QString title;
    int page = 0;     // 0-based
};

struct Pages {
    std::vector<Page> pages;
    std::vector<Outline_Entry> outline;
    QString title;
};

} // namespace lqt
