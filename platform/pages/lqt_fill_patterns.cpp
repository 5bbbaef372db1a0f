/*
 * Turns a pattern number into a kind, a tint and a spacing, and paints a polygon with them.
 * Paint_Fill asks Fill_Pattern_Of first, then either fills the area directly or makes the polygon
 * a clip and draws lines or dots over its bounding box. Its painter changes sit between save and
 * restore, so the caller's pen, brush and clip survive.
 */
#include "lqt_fill_patterns.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace lqt {

namespace {

// Indexed, like SPACINGS, by the place 0..7 of a number within its family of eight.
constexpr double TINTS[8] = {1.0, 0.85, 0.70, 0.55, 0.40, 0.30, 0.20, 0.10};
constexpr double SPACINGS[8] = {0.05, 0.075, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5};
constexpr double LINE_WIDTH = 0.01;
constexpr double DOT_SIZE = 0.03;

// Mixes each channel towards white: a channel of 0 at share 0.85 becomes 255 - 216.75 = 38.25,
// rounded to 38. Share 1 keeps the colour.
QColor Tinted(const QColor& c, double share) {
    auto mix = [share](int v) { return static_cast<int>(std::lround(255.0 - (255.0 - v) * share)); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

// Lines of one direction across the bounding box, a given spacing apart; the lines are
// anchored to the page origin so that neighbouring areas continue one another.
void Hatch(QPainter& p, const QRectF& box, double spacing, double angle_deg) {
    const double a = angle_deg * M_PI / 180.0;
    // At 45 degrees this is (0.707, -0.707), which rises to the right because y grows downwards.
    const QPointF dir(std::cos(a), -std::sin(a));   // along the line, paper y downwards
    const QPointF normal(-dir.y(), dir.x());
    const QPointF corners[4] = {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
    // The corners projected on the normal give the range of distances lo..hi in which a line can
    // meet the box.
    double lo = 1e300, hi = -1e300;
    for (const QPointF& c : corners) {
        const double d = c.x() * normal.x() + c.y() * normal.y();
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    // Longer than the box's diagonal, so both ends lie outside the box wherever the line crosses
    // it; the clip set by Paint_Fill cuts off the rest.
    const double reach = std::hypot(box.width(), box.height()) + 1.0;
    const QPointF centre = box.center();
    const double centre_d = centre.x() * normal.x() + centre.y() * normal.y();
    // Starts at the multiple of the spacing at or below lo: lo 2.03 with spacing 0.1 starts at
    // 2.0. Starting at lo itself would shift the lines from one area to the next.
    for (double d = std::floor(lo / spacing) * spacing; d <= hi; d += spacing) {
        const QPointF base = centre + normal * (d - centre_d);
        p.drawLine(base - dir * reach, base + dir * reach);
    }
}

} // namespace

Fill_Pattern Fill_Pattern_Of(int number) {
    Fill_Pattern f;
    if (number == 0) {
        f.kind = Fill_Pattern::paper;
        return f;
    }
    if (number < 1 || number >= FILL_PATTERN_COUNT) return f;
    // Number 20 gives family 19 / 8 = 2 (vertical) and place 19 % 8 = 3 (spacing 0.15).
    const int family = (number - 1) / 8;
    const int place = (number - 1) % 8;
    static constexpr Fill_Pattern::Kind KINDS[8] = {
        Fill_Pattern::solid,  Fill_Pattern::horizontal, Fill_Pattern::vertical,      Fill_Pattern::rising,
        Fill_Pattern::falling, Fill_Pattern::grid,      Fill_Pattern::diagonal_grid, Fill_Pattern::dots};
    f.kind = KINDS[family];
    f.tint = TINTS[place];
    f.spacing = SPACINGS[place];
    return f;
}

void Paint_Fill(QPainter& p, const QPolygonF& polygon, int number, const QColor& colour) {
    const Fill_Pattern f = Fill_Pattern_Of(number);
    if (f.kind == Fill_Pattern::none || polygon.size() < 3) return;
    p.save();
    if (f.kind == Fill_Pattern::paper || f.kind == Fill_Pattern::solid) {
        p.setPen(Qt::NoPen);
        p.setBrush(f.kind == Fill_Pattern::paper ? QColor(Qt::white) : Tinted(colour, f.tint));
        p.drawPolygon(polygon, Qt::WindingFill);
        p.restore();
        return;
    }
    QPainterPath clip;
    clip.addPolygon(polygon);
    clip.closeSubpath();
    clip.setFillRule(Qt::WindingFill);
    // Intersecting keeps a clip the caller has already set in force.
    p.setClipPath(clip, Qt::IntersectClip);
    const QRectF box = polygon.boundingRect();
    if (f.kind == Fill_Pattern::dots) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // Rows and columns start at multiples of the spacing, so the dots of neighbouring areas
        // share one grid.
        for (double y = std::floor(box.top() / f.spacing) * f.spacing; y <= box.bottom(); y += f.spacing)
            for (double x = std::floor(box.left() / f.spacing) * f.spacing; x <= box.right(); x += f.spacing)
                p.drawEllipse(QPointF(x, y), DOT_SIZE / 2, DOT_SIZE / 2);
        p.restore();
        return;
    }
    p.setPen(QPen(colour, LINE_WIDTH, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    switch (f.kind) {
    case Fill_Pattern::horizontal: Hatch(p, box, f.spacing, 0); break;
    case Fill_Pattern::vertical: Hatch(p, box, f.spacing, 90); break;
    case Fill_Pattern::rising: Hatch(p, box, f.spacing, 45); break;
    case Fill_Pattern::falling: Hatch(p, box, f.spacing, -45); break;
    case Fill_Pattern::grid:
        Hatch(p, box, f.spacing, 0);
        Hatch(p, box, f.spacing, 90);
        break;
    case Fill_Pattern::diagonal_grid:
        Hatch(p, box, f.spacing, 45);
        Hatch(p, box, f.spacing, -45);
        break;
    default: break;
    }
    p.restore();
}

} // namespace lqt
