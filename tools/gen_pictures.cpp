// Draws the program's compiled-in pictures and writes the resource file that lists them.
//
// Usage (from a configured build folder):
//   cmake --build <build> --target gen_pictures
//   QT_QPA_PLATFORM=offscreen <build>/forms/gen_pictures <source>/resources [<source>/data/rmxdata]
//
// Writes <resources>/images/... and <resources>/j7_images.qrc; with the second folder
// also the pictures that the environment's data folder holds for the sheets. The output is committed,
// so building the program needs no drawing tool. The pictures are plain vector drawings
// on a transparent ground; texts use Liberation Sans.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <vector>

#include "gen_environment_pictures.h"

namespace {

using Draw = std::function<void(QPainter&, int w, int h)>;

// One entry serves twice: writePicture draws it to disk, and writeResourceFile lists it. The
// prefix plays no part in the path on disk, so two entries with the same file would overwrite each
// other even under different prefixes.
struct Picture {
    // Must be one of the four prefixes that writeResourceFile loops over; an entry with another
    // prefix is drawn but never listed.
    QString prefix;  // resource prefix without slashes: buttonbox, button, images, Flags
    // The ending picks the format: ".ico" gives an icon, anything else is written as PNG.
    // Subfolders such as MsgSymbole are created on writing.
    QString file;    // path below images/
    int width;
    int height;
    // Gets a painter of its own with antialiasing on and a transparent ground, so it must paint
    // its own background if it wants one.
    Draw draw;
};

const QString kFont = QStringLiteral("Liberation Sans");

// Most symbols are designed on a 100 x 100 square that is centred in the picture.
void onSquare(QPainter& p, int w, int h, const std::function<void(QPainter&)>& symbol) {
    // The shorter side sets the scale. For a 45 x 37 tool bar icon the side is 37, the shift is 4
    // pixels to the right, and one unit becomes 0.37 pixels. Pen widths shrink too, so a 3-unit
    // rim is about 1.1 pixels there.
    const qreal side = qMin(w, h);
    // The save and restore pair undoes the shift and scale as well as the pen, brush and font that
    // a symbol leaves behind.
    p.save();
    p.translate((w - side) / 2.0, (h - side) / 2.0);
    p.scale(side / 100.0, side / 100.0);
    symbol(p);
    p.restore();
}

// Round caps reach half the pen width beyond the end points, so strokes must start and end that
// far inside the square.
QPen roundPen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves its font and pen set on the painter; a caller that draws lines or shapes afterwards has
// to set its own pen again.
void text(QPainter& p, const QRectF& box, const QString& s, qreal pixels, bool bold,
          const QColor& colour, int flags = Qt::AlignCenter) {
    QFont f(kFont);
    // QFont takes whole pixel sizes above zero only, hence the rounding and the floor of 1. On the
    // 100 x 100 square the size counts in units and is scaled with the rest.
    f.setPixelSize(qMax(1, qRound(pixels)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, flags, s);
}

// ---- symbols on the 100 x 100 square -------------------------------------------------

// A shape shaded from top to bottom with a rim of 3 units.
void shade(QPainter& p, const QPainterPath& shape, qreal top, qreal bottom, const QColor& light, const QColor& dark,
           const QColor& rim) {
    // The gradient runs in the shape's own coordinates, so top and bottom should be its upper and
    // lower y. Outside that span the end colours simply continue. Pen and brush stay set for the
    // caller.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(rim, 3));
    p.setBrush(g);
    p.drawPath(shape);
}

// A shaded round badge, lit from the upper left.
void disc(QPainter& p, qreal radius, const QColor& light, const QColor& dark, const QColor& rim) {
    // With a radius of 45 the rim's farthest point lies about 63 units from the light's centre at
    // (40, 35), just past the gradient's 60, so the lower right edge takes the plain dark colour.
    QRadialGradient g(QPointF(40, 35), 60);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(rim, 3));
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), radius, radius);
}

void helpSymbol(QPainter& p) {
    disc(p, 45, QColor(0x5a, 0x9a, 0xf0), QColor(0x1b, 0x4f, 0x9c), QColor(0x12, 0x3a, 0x78));
    // The box starts at y = 2, which sets the question mark 2 units below the middle of the badge.
    text(p, QRectF(0, 2, 100, 100), QStringLiteral("?"), 72, true, Qt::white);
}

void okSymbol(QPainter& p) {
    // The same line is stroked twice: 20 units dark, then 12 units bright, which leaves a dark
    // edge of 4 units on both sides. In the opposite order the wide stroke would hide the bright
    // one.
    p.setPen(roundPen(QColor(0x1d, 0x6b, 0x2a), 20));
    p.drawPolyline(QPolygonF({QPointF(18, 52), QPointF(40, 76), QPointF(84, 24)}));
    p.setPen(roundPen(QColor(0x3c, 0xb0, 0x4c), 12));
    p.drawPolyline(QPolygonF({QPointF(18, 52), QPointF(40, 76), QPointF(84, 24)}));
}

void cancelSymbol(QPainter& p) {
    // Dark pass first, bright pass second. Each pass draws both diagonals, so the dark edge of one
    // diagonal never cuts through the bright core of the other.
    for (const auto& [pen, width] : {std::pair{QColor(0x8a, 0x18, 0x18), 20}, std::pair{QColor(0xe0, 0x3a, 0x3a), 12}}) {
        p.setPen(roundPen(pen, width));
        p.drawLine(QPointF(24, 24), QPointF(76, 76));
        p.drawLine(QPointF(76, 24), QPointF(24, 76));
    }
}

void errorSymbol(QPainter& p) {
    disc(p, 45, QColor(0xf0, 0x60, 0x60), QColor(0xb0, 0x10, 0x10), QColor(0x80, 0x10, 0x10));
    p.setPen(roundPen(Qt::white, 12));
    p.drawLine(QPointF(32, 32), QPointF(68, 68));
    p.drawLine(QPointF(68, 32), QPointF(32, 68));
}

void tipSymbol(QPainter& p) {
    // A light bulb.
    QRadialGradient g(QPointF(44, 32), 40);
    g.setColorAt(0, QColor(0xff, 0xf6, 0xb0));
    g.setColorAt(1, QColor(0xf5, 0xc2, 0x10));
    p.setPen(QPen(QColor(0x9a, 0x78, 0x00), 3));
    p.setBrush(g);
    QPainterPath bulb;
    // The outline starts at the left of the neck, climbs round the top at y = 4 and comes down to
    // the right of the neck; closing it adds the flat base. The control points mirror about x =
    // 50, so a change on one side needs its twin on the other, as with 18 and 82.
    bulb.moveTo(36, 66);
    bulb.cubicTo(36, 56, 18, 48, 18, 34);
    bulb.cubicTo(18, 14, 34, 4, 50, 4);
    bulb.cubicTo(66, 4, 82, 14, 82, 34);
    bulb.cubicTo(82, 48, 64, 56, 64, 66);
    bulb.closeSubpath();
    p.drawPath(bulb);
    p.setBrush(QColor(0x9a, 0xa0, 0xa8));
    p.setPen(QPen(QColor(0x50, 0x58, 0x60), 3));
    // The socket starts 2 units below the glass, but both 3-unit outlines reach 1.5 units
    // outwards, so the two parts touch.
    p.drawRoundedRect(QRectF(36, 68, 28, 20), 4, 4);
    p.setPen(QPen(QColor(0x50, 0x58, 0x60), 3));
    p.drawLine(QPointF(37, 76), QPointF(63, 76));
    p.drawLine(QPointF(42, 92), QPointF(58, 92));
}

void floppySymbol(QPainter& p) {
    QPainterPath body;
    body.moveTo(8, 8);
    body.lineTo(80, 8);
    body.lineTo(92, 20);
    body.lineTo(92, 92);
    body.lineTo(8, 92);
    body.closeSubpath();
    // 8 and 92 are the upper and lower edge of the body, so the shading spans its full height.
    shade(p, body, 8, 92, QColor(0x4a, 0x7c, 0xd0), QColor(0x24, 0x4c, 0x98), QColor(0x18, 0x30, 0x68));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0xd0, 0xd8));
    p.drawRect(QRectF(28, 8, 42, 30));
    // Same colour as the dark end of the body's shading, so this slot reads as a hole in the metal
    // slide.
    p.setBrush(QColor(0x24, 0x4c, 0x98));
    p.drawRect(QRectF(56, 13, 9, 20));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x90, 0x98, 0xa0), 2));
    p.drawRect(QRectF(20, 50, 60, 38));
    p.setPen(QPen(QColor(0xa0, 0xa8, 0xb0), 3));
    // Three lines, at y = 60, 70 and 80, inside the label that spans 50 to 88.
    for (int y = 60; y <= 80; y += 10) p.drawLine(QPointF(26, y), QPointF(74, y));
}

void printerSymbol(QPainter& p) {
    // The parts are painted from back to front: the blank sheet, then the casing that covers its
    // lower end from y = 34, then the printed sheet that lies over the casing. Changing the order
    // changes which part seems to be in front.
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(26, 6, 48, 34));
    QLinearGradient g(0, 34, 0, 74);
    g.setColorAt(0, QColor(0xb8, 0xbc, 0xc4));
    g.setColorAt(1, QColor(0x78, 0x7c, 0x88));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x40, 0x44, 0x4c), 3));
    p.drawRoundedRect(QRectF(6, 34, 88, 40), 8, 8);
    p.setBrush(QColor(0x30, 0xc0, 0x40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(82, 46), 4, 4);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 3));
    p.drawRect(QRectF(22, 60, 56, 34));
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 3));
    for (int y = 70; y <= 86; y += 8) p.drawLine(QPointF(30, y), QPointF(70, y));
}

// The corner fold is 28 % of the width and everything else follows from the rectangle, except the
// line spacing and margins, which are fixed in units.
void pageSymbol(QPainter& p, const QRectF& r) {
    const qreal fold = r.width() * 0.28;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(QColor(0x60, 0x68, 0x70), 3));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(0xd8, 0xdc, 0xe0));
    // The turned-down corner is a separate triangle over the cut that the page outline leaves at
    // its upper right.
    p.drawPolygon(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                             QPointF(r.right(), r.top() + fold)}));
    p.setPen(QPen(QColor(0x9c, 0xa4, 0xac), 3));
    // The lines begin 8 units below the fold and stop 6 units short of the bottom edge. For
    // previewSymbol's page (top 6, bottom 90, fold 15.68) they run from y = 29.68 in steps of 10
    // to 79.68, which is six lines.
    for (qreal y = r.top() + fold + 8; y < r.bottom() - 6; y += 10)
        p.drawLine(QPointF(r.left() + 8, y), QPointF(r.right() - 8, y));
}

void previewSymbol(QPainter& p) {
    pageSymbol(p, QRectF(10, 6, 56, 84));
    // The handle goes in before the lens. It starts about 18.4 units from the lens centre, inside
    // the radius of 20, so the lens ring drawn afterwards covers the joint and no gap shows.
    p.setPen(roundPen(QColor(0x5a, 0x3a, 0x1a), 12));
    p.drawLine(QPointF(74, 72), QPointF(92, 92));
    p.setPen(QPen(QColor(0x30, 0x34, 0x3c), 7));
    // The alpha of 200 lets the page and its lines shine through the glass.
    p.setBrush(QColor(0xc8, 0xe4, 0xff, 200));
    p.drawEllipse(QPointF(62, 58), 20, 20);
}

void exitSymbol(QPainter& p) {
    // An open door with an arrow leading out.
    p.setPen(QPen(QColor(0x4a, 0x30, 0x18), 3));
    p.setBrush(QColor(0x3a, 0x2a, 0x1a));
    p.drawRect(QRectF(10, 6, 46, 88));
    // Both gradient points have the same y, so the door leaf is shaded from the hinge side at the
    // left to its free edge.
    QLinearGradient g(10, 0, 44, 0);
    g.setColorAt(0, QColor(0xc0, 0x84, 0x48));
    g.setColorAt(1, QColor(0x8a, 0x58, 0x28));
    p.setBrush(g);
    // The free edge at x = 40 sits lower than the hinge edge, from 14 to 98 against 6 to 94, which
    // makes the leaf look swung open. It covers part of the dark opening drawn before.
    p.drawPolygon(QPolygonF({QPointF(10, 6), QPointF(40, 14), QPointF(40, 98), QPointF(10, 94)}));
    p.setBrush(QColor(0xf0, 0xd0, 0x40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(34, 54), 3.5, 3.5);
    p.setPen(roundPen(QColor(0x1d, 0x8a, 0x2e), 10));
    p.drawLine(QPointF(52, 50), QPointF(84, 50));
    p.setBrush(QColor(0x1d, 0x8a, 0x2e));
    p.setPen(roundPen(QColor(0x1d, 0x8a, 0x2e), 4));
    // Drawn after the shaft and overlapping it from x = 78, so the shaft's round end at 84
    // disappears inside the arrow head.
    p.drawPolygon(QPolygonF({QPointF(96, 50), QPointF(78, 34), QPointF(78, 66)}));
}

void calculatorSymbol(QPainter& p) {
    QLinearGradient g(0, 4, 0, 96);
    g.setColorAt(0, QColor(0x5c, 0x60, 0x6c));
    g.setColorAt(1, QColor(0x30, 0x34, 0x3c));
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), 3));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(18, 4, 64, 92), 8, 8);
    p.setBrush(QColor(0xb8, 0xe0, 0xa8));
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), 2));
    p.drawRect(QRectF(26, 12, 48, 20));
    // The text box is 2 units narrower than the display, which keeps the right-aligned text off
    // the display's edge.
    text(p, QRectF(26, 12, 46, 20), QStringLiteral("EC5"), 15, true, QColor(0x20, 0x40, 0x20),
         Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const bool equals = row == 3 && col == 2;
            p.setBrush(equals ? QColor(0xf0, 0x90, 0x30) : QColor(0xe8, 0xe8, 0xec));
            // Columns start at x = 27, 43 and 59, rows at y = 40, 53.5, 67 and 80.5. The last row
            // ends at 90, inside the casing that ends at 96; a fifth row would not fit.
            p.drawRoundedRect(QRectF(27 + col * 16, 40 + row * 13.5, 12, 9.5), 2, 2);
        }
    }
}

// Body, teeth and hole are merged into one path before painting. Painted one by one, each part
// would show its own rim across the gear.
void gearSymbol(QPainter& p) {
    QPainterPath gear;
    gear.addEllipse(QPointF(50, 50), 32, 32);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        // The tooth is built around the origin, pointing up from radius 26 to 46. Its inner end
        // lies inside the body's radius of 32, so the union leaves no gap.
        tooth.addRect(QRectF(-8, -46, 16, 20));
        QTransform t;
        // QTransform applies the last call first: the tooth turns about the origin and is then
        // moved to the centre. For i = 2 its outer end goes from (0, -46) to (46, 0) and lands at
        // (96, 50). With the calls swapped, the teeth would circle the corner of the square.
        t.translate(50, 50);
        t.rotate(i * 45.0);
        gear = gear.united(t.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 50), 13, 13);
    // Cutting the hole out of the path keeps it transparent; a painted circle would show a colour
    // there.
    gear = gear.subtracted(hole);
    shade(p, gear, 4, 96, QColor(0xc8, 0xcc, 0xd4), QColor(0x70, 0x78, 0x84), QColor(0x38, 0x3c, 0x44));
}

// Sizes are in the painter's current units, so annexSymbol passes units of the square while
// europeFlag passes pixels.
void euStars(QPainter& p, const QPointF& centre, qreal radius, qreal star) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xcc, 0x00));
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        // Zero degrees is straight up and the angle grows clockwise: i = 3 gives 90 degrees, the
        // star at the far right.
        const QPointF c = centre + QPointF(radius * qSin(a), -radius * qCos(a));
        QPolygonF s;
        for (int k = 0; k < 10; ++k) {
            const qreal ang = qDegreesToRadians(k * 36.0);
            // Ten corners alternate between the tip radius and 0.45 of it. Corner 0 is straight
            // above the star's centre whatever the star's place on the ring, so all stars stand
            // upright.
            const qreal rr = (k % 2 == 0) ? star : star * 0.45;
            s << c + QPointF(rr * qSin(ang), -rr * qCos(ang));
        }
        p.drawPolygon(s);
    }
}

void annexSymbol(QPainter& p) {
    p.setPen(QPen(QColor(0x00, 0x22, 0x66), 3));
    p.setBrush(QColor(0x00, 0x33, 0x99));
    p.drawRect(QRectF(4, 16, 92, 68));
    // The ring reaches 24 + 5.5 = 29.5 units from the centre, inside the field's half height of
    // 34. The letters come last so that they lie over it.
    euStars(p, QPointF(50, 50), 24, 5.5);
    text(p, QRectF(4, 16, 92, 68), QStringLiteral("NA"), 22, true, Qt::white);
}

void undoSymbol(QPainter& p) {
    // An arrow turning back to the left.
    const QColor blue(0x2a, 0x64, 0xc0);
    QPainterPath arc;
    // Angles count anticlockwise from three o'clock, so the arc runs from the lower right over the
    // top to the left. Without this move, arcTo would first draw a line from the path's origin to
    // the start of the arc.
    arc.arcMoveTo(QRectF(22, 22, 62, 62), -60);
    arc.arcTo(QRectF(22, 22, 62, 62), -60, 240);
    p.setPen(roundPen(QColor(0x18, 0x3c, 0x7c), 18));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(roundPen(blue, 11));
    p.drawPath(arc);
    const QPointF end = arc.currentPosition();  // left end of the arc, at 180 degrees
    p.setPen(roundPen(QColor(0x18, 0x3c, 0x7c), 3));
    p.setBrush(blue);
    // The arrow head hangs on the arc's end at (22, 53) and points down, from a base at y = 47 to
    // a tip at y = 73. It follows if the arc's rectangle changes.
    p.drawPolygon(QPolygonF({end + QPointF(-18, -6), end + QPointF(18, -6), end + QPointF(0, 20)}));
}

void powerSymbol(QPainter& p) {
    disc(p, 46, QColor(0xf0, 0x60, 0x60), QColor(0xb0, 0x10, 0x10), QColor(0x70, 0x10, 0x10));
    QPainterPath ring;
    // Sweeping 300 degrees anticlockwise from 120 ends at 60 degrees, which leaves a gap of 60
    // degrees centred on the top. The upright bar passes through it.
    ring.arcMoveTo(QRectF(24, 26, 52, 52), 120);
    ring.arcTo(QRectF(24, 26, 52, 52), 120, 300);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(Qt::white, 9));
    p.drawPath(ring);
    p.drawLine(QPointF(50, 16), QPointF(50, 50));
}

// Boards of a cross-laminated panel seen from the side: alternating directions.
void layerStack(QPainter& p, const QRectF& r, int layers) {
    // The layers share the height equally, so at least one layer is needed. The callers in
    // pictures() pass pixel rectangles: 22 pixels for 5 layers gives 4.4 pixels each.
    const qreal h = r.height() / layers;
    for (int i = 0; i < layers; ++i) {
        const QRectF band(r.left(), r.top() + i * h, r.width(), h);
        // Even layers run along the panel. With an odd number of layers both outer ones do so; 5
        // layers put them at 0, 2 and 4.
        const bool along = i % 2 == 0;
        p.setPen(Qt::NoPen);
        p.setBrush(along ? QColor(0xee, 0xd0, 0x96) : QColor(0xa8, 0x6c, 0x30));
        p.drawRect(band);
        // The grain line is a sixth of the layer but at least 0.8 wide. At 4.4 pixels a sixth
        // would be 0.73, so the lower limit applies.
        p.setPen(QPen(along ? QColor(0xc0, 0x94, 0x50) : QColor(0x70, 0x44, 0x18), qMax<qreal>(0.8, h / 6)));
        if (along) {
            p.drawLine(QPointF(band.left() + 1, band.center().y()), QPointF(band.right() - 1, band.center().y()));
        } else {
            // Marks fall at 1/6, 3/6 and 5/6 of the width, the middles of three boards; the next
            // step would land beyond the right edge.
            for (qreal x = band.left() + band.width() / 6; x < band.right(); x += band.width() / 3)
                p.drawLine(QPointF(x, band.top() + 1), QPointF(x, band.bottom() - 1));
        }
    }
    p.setPen(QPen(QColor(0x5a, 0x3c, 0x1c), qMax<qreal>(1.0, h / 6)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void trashSymbol(QPainter& p) {
    const QColor dark(0x40, 0x44, 0x4c);
    // The pens are heavier than in the other symbols because this one is used at 16 x 16 pixels: 6
    // units become 0.96 pixels, where 3 would give less than half a pixel.
    p.setPen(QPen(dark, 6));
    p.setBrush(QColor(0xb0, 0xb8, 0xc4));
    p.drawPolygon(QPolygonF({QPointF(22, 26), QPointF(78, 26), QPointF(72, 94), QPointF(28, 94)}));
    p.setPen(roundPen(dark, 8));
    p.drawLine(QPointF(12, 18), QPointF(88, 18));
    p.drawLine(QPointF(40, 8), QPointF(60, 8));
    p.setPen(roundPen(dark, 6));
    for (qreal x : {38.0, 50.0, 62.0}) p.drawLine(QPointF(x, 38), QPointF(x, 82));
}

void wrench(QPainter& p, int w, int h) {
    // A flat spanner across the picture, its open jaw at the right.
    const qreal cy = h / 2.0;
    // Half a pixel is held back so that the 1-pixel outline of the jaw just reaches the upper and
    // lower edge of the picture.
    const qreal head = h / 2.0 - 0.5;
    QPainterPath shape;
    // For the 43 x 10 picture the handle spans x = 1 to 34 and the jaw 33 to 42. That overlap lets
    // the union join them into one shape.
    shape.addRoundedRect(QRectF(1, cy - h * 0.18, w - head * 2 - 1, h * 0.36), 1.5, 1.5);
    QPainterPath jaw;
    jaw.addEllipse(QPointF(w - head - 1, cy), head, head);
    shape = shape.united(jaw);
    QPainterPath slot;
    // The slot runs from the jaw's centre to one pixel past the picture's right edge, so it cuts
    // right through the jaw and leaves it open.
    slot.addRect(QRectF(w - head - 1, cy - h * 0.16, head + 2, h * 0.32));
    shape = shape.subtracted(slot);
    QPainterPath handleHole;
    handleHole.addEllipse(QPointF(4.5, cy), 1.4, 1.4);
    shape = shape.subtracted(handleHole);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xd0, 0xd4, 0xdc));
    g.setColorAt(1, QColor(0x6c, 0x74, 0x80));
    p.setPen(QPen(QColor(0x30, 0x34, 0x3c), 1));
    p.setBrush(g);
    p.drawPath(shape);
}

void busyPicture(QPainter& p, int w, int h) {
    // An opaque white ground, unlike the symbols, which leave their surroundings transparent.
    p.fillRect(QRect(0, 0, w, h), Qt::white);
    p.setPen(QPen(QColor(0x80, 0x88, 0x90), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts a 1-pixel line exactly on the outermost pixels; on whole
    // coordinates antialiasing would smear it over two.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    // The scale is meant for the printer alone. Its 100 units become 66 pixels, from 12 to 78,
    // clear of the texts that start at x = 86.
    p.save();
    p.translate(12, 12);
    p.scale(0.66, 0.66);
    printerSymbol(p);
    p.restore();
    text(p, QRectF(86, 18, w - 92, 26), QStringLiteral("Druckliste"), 17, true, QColor(0x20, 0x30, 0x50),
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(86, 44, w - 92, 20), QStringLiteral("wird übergeben"), 13, false, QColor(0x20, 0x30, 0x50),
         Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // Alpha climbs from 60 to 252 over the five dots. A sixth dot at this step would need 300,
        // above the limit of 255.
        p.setBrush(QColor(0x2a, 0x64, 0xc0, 60 + i * 48));
        p.drawEllipse(QPointF(90 + i * 12, 74), 3.5, 3.5);
    }
}

// Pale drawing in the lower right corner of a list of stored data sets: a filing
// cabinet, with an arrow into it (save), out of it (load) or a pencil (edit).
enum class StoreAction { Save, Load, Edit };

void storeBackground(QPainter& p, int w, int h, StoreAction action) {
    const QColor line(0xb4, 0xc0, 0xd0);
    const QColor fill(0xea, 0xee, 0xf4);
    // Anchored to the lower right corner with fixed pixel sizes, so a wider picture only gains
    // empty space at the left. At a height of 172 the cabinet's top is at y = 76, and the arrow or
    // pencil has to fit above it.
    const QRectF cabinet(w - 78, h - 96, 70, 90);
    p.setPen(QPen(line, 2));
    p.setBrush(fill);
    p.drawRoundedRect(cabinet, 4, 4);
    for (int i = 0; i < 3; ++i) {
        // The drawers start 7, 35 and 63 pixels below the cabinet's top; the last ends at 85 of
        // 90.
        const QRectF drawer(cabinet.left() + 7, cabinet.top() + 7 + i * 28, cabinet.width() - 14, 22);
        p.setBrush(QColor(0xf4, 0xf6, 0xfa));
        p.drawRect(drawer);
        p.setBrush(line);
        p.drawRoundedRect(QRectF(drawer.center().x() - 9, drawer.top() + 8, 18, 5), 2, 2);
    }
    const QColor mark(0xc4, 0xd4, 0xe8);
    const qreal x = cabinet.center().x();
    p.setPen(roundPen(mark, 9));
    p.setBrush(mark);
    if (action == StoreAction::Save) {
        // With a cabinet top at 76 the shaft runs from y = 12 to 46 and the head from 42 to its
        // tip at 64, 12 pixels above the cabinet. The head overlaps the shaft's end, and its
        // thinner pen keeps the corners from looking blunt.
        p.drawLine(QPointF(x, 12), QPointF(x, cabinet.top() - 30));
        p.setPen(roundPen(mark, 3));
        p.drawPolygon(QPolygonF({QPointF(x - 16, cabinet.top() - 34), QPointF(x + 16, cabinet.top() - 34),
                                 QPointF(x, cabinet.top() - 12)}));
    } else if (action == StoreAction::Load) {
        // The reverse of the save arrow: it starts 10 pixels above the cabinet and its tip points
        // up at y = 14.
        p.drawLine(QPointF(x, cabinet.top() - 10), QPointF(x, 34));
        p.setPen(roundPen(mark, 3));
        p.drawPolygon(QPolygonF({QPointF(x - 16, 36), QPointF(x + 16, 36), QPointF(x, 14)}));
    } else {
        p.save();
        // The pencil is drawn upright around the origin with its point down. The 35 degree
        // clockwise turn then swings the point to the lower left, about 18 pixels left of the
        // cabinet's middle.
        p.translate(x, cabinet.top() - 40);
        p.rotate(35);
        p.setPen(QPen(line, 2));
        p.setBrush(mark);
        p.drawRect(QRectF(-8, -40, 16, 56));
        p.setBrush(QColor(0xf0, 0xe0, 0xc8));
        p.drawPolygon(QPolygonF({QPointF(-8, 16), QPointF(8, 16), QPointF(0, 32)}));
        p.restore();
    }
}

// ---- flags -----------------------------------------------------------------------------

QRectF flagArea(int w, int h) { return QRectF(1, 1, w - 2, h - 2); }

// Called last by each flag, so the line covers the ring one pixel wide that flagArea leaves free,
// along with any soft edge there.
void flagFrame(QPainter& p, int w, int h) {
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

// Stripes of equal width on whole pixels, across (horizontal) or along (vertical) the flag.
Draw stripedFlag(Qt::Orientation orientation, std::vector<QColor> colours) {
    // The colours are copied into the function object, because it is kept in the picture list and
    // called long after stripedFlag has returned.
    return [orientation, colours](QPainter& p, int w, int h) {
        const QRectF a = flagArea(w, h);
        const bool across = orientation == Qt::Horizontal;
        const qreal length = across ? a.height() : a.width();
        const int n = int(colours.size());
        for (int i = 0; i < n; ++i) {
            // Both edges come from the same rounded formula, so one stripe ends exactly where the
            // next begins. Three stripes on a height of 17 get edges at 0, 6, 11 and 17: heights
            // of 6, 5 and 6 without a gap or overlap.
            const qreal from = qRound(length * i / n);
            const qreal to = qRound(length * (i + 1) / n);
            p.fillRect(across ? QRectF(a.left(), a.top() + from, a.width(), to - from)
                              : QRectF(a.left() + from, a.top(), to - from, a.height()),
                       colours[i]);
        }
        flagFrame(p, w, h);
    };
}
Draw horizontalFlag(std::vector<QColor> colours) { return stripedFlag(Qt::Horizontal, std::move(colours)); }
Draw verticalFlag(std::vector<QColor> colours) { return stripedFlag(Qt::Vertical, std::move(colours)); }

// A Scandinavian cross, optionally with a border of a second colour.
Draw nordicFlag(QColor ground, QColor cross, QColor border = QColor()) {
    return [=](QPainter& p, int w, int h) {
        const QRectF a = flagArea(w, h);
        p.fillRect(a, ground);
        // The offsets are in pixels and suit the 26 x 19 flags: x is 8 and y is 1 + 8 - 2 = 7, so
        // the level bar fills rows 7 to 10.
        const qreal x = a.left() + 7, y = a.top() + int(a.height() / 2) - 2;  // whole pixels: crisp edges
        // A default QColor is invalid, which stands for "no border". Both border bands, 2 pixels
        // wider on each side, are laid before both bars; otherwise the second band would cut
        // through the first bar.
        if (border.isValid()) {
            p.fillRect(QRectF(x - 2, a.top(), 8, a.height()), border);
            p.fillRect(QRectF(a.left(), y - 2, a.width(), 8), border);
        }
        p.fillRect(QRectF(x, a.top(), 4, a.height()), cross);
        p.fillRect(QRectF(a.left(), y, a.width(), 4), cross);
        flagFrame(p, w, h);
    };
}

void swissFlag(QPainter& p, int w, int h) {
    const QRectF a = flagArea(w, h);
    p.fillRect(a, QColor(0xda, 0x29, 0x1c));
    // At 26 x 19 this gives (12, 8), the upper left pixel of the cross's middle field. Each bar is
    // 13 long: 5 pixels, the 3 of the middle, and 5 more.
    const int cx = int(a.left() + a.width() / 2) - 1, cy = int(a.top() + a.height() / 2) - 1;
    p.fillRect(QRect(cx, cy - 5, 3, 13), Qt::white);
    p.fillRect(QRect(cx - 5, cy, 13, 3), Qt::white);
    flagFrame(p, w, h);
}

void czechFlag(QPainter& p, int w, int h) {
    const QRectF a = flagArea(w, h);
    p.fillRect(QRectF(a.left(), a.top(), a.width(), a.height() / 2), Qt::white);
    p.fillRect(QRectF(a.left(), a.center().y(), a.width(), a.height() / 2), QColor(0xd7, 0x14, 0x1a));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x11, 0x45, 0x7e));
    // The wedge goes on after the two halves and reaches to the middle of the flag.
    p.drawPolygon(QPolygonF({a.topLeft(), QPointF(a.left() + a.width() / 2, a.center().y()), a.bottomLeft()}));
    flagFrame(p, w, h);
}

void europeFlag(QPainter& p, int w, int h) {
    const QRectF a = flagArea(w, h);
    p.fillRect(a, QColor(0x00, 0x33, 0x99));
    // On an area 17 high the ring's radius is 5.44, and the stars add 1.6, which stays within the
    // half height of 8.5.
    euStars(p, a.center(), a.height() * 0.32, 1.6);
    flagFrame(p, w, h);
}

// ---- the list ------------------------------------------------------------------------

Draw square(void (*symbol)(QPainter&)) {
    // Turns a symbol that knows only the 100 x 100 square into a Draw that takes a size. Only a
    // function pointer is captured, so nothing needs to be kept alive.
    return [symbol](QPainter& p, int w, int h) { onSquare(p, w, h, symbol); };
}

// The list is the single source for the files on disk and for the resource file. A picture is
// reached in the program by prefix plus path, such as :/buttonbox/images/nad.ico, so renaming
// either part changes that resource path.
std::vector<Picture> pictures() {
    const QString bb = QStringLiteral("buttonbox"), bt = QStringLiteral("button"),
                  im = QStringLiteral("images"), fl = QStringLiteral("Flags");
    std::vector<Picture> list = {
        // Tool bar of the main window (icon size 45 x 37).
        {bb, "nad.ico", 45, 37, square(annexSymbol)},
        {bb, "prev.ico", 45, 37, square(previewSymbol)},
        {bb, "dru.ico", 45, 37, square(printerSymbol)},
        {bb, "sav.ico", 45, 37, square(floppySymbol)},
        {bb, "help.ico", 45, 37, square(helpSymbol)},
        {bb, "exit.ico", 45, 37, square(exitSymbol)},
        {bb, "kelm_cal.ico", 45, 37, square(calculatorSymbol)},
        {bb, "tool.ico", 45, 37, square(gearSymbol)},
        // Dialog button boxes.
        {bb, "kelm_ok.ico", 32, 32, square(okSymbol)},
        {bb, "kelm_abbruch.ico", 32, 32, square(cancelSymbol)},
        {bb, "kelm_hilfe.ico", 32, 32, square(helpSymbol)},
        // Message boxes.
        {bb, "MsgSymbole/tip_msg_symbol.png", 32, 32, square(tipSymbol)},
        {bb, "MsgSymbole/error_msg_symbol.png", 32, 32, square(errorSymbol)},
        // Exit dialog.
        {bt, "Undo.ico", 64, 64, square(undoSymbol)},
        {bt, "Turnoff.ico", 64, 64, square(powerSymbol)},
        {bt, "Save.ico", 64, 64, square(floppySymbol)},
        // Layup dialog (icon size 30 x 28) and its layer table.
        {im, "kelm_ok.png", 30, 28, square(okSymbol)},
        {im, "kelm_abbruch.png", 30, 28, square(cancelSymbol)},
        {im, "kelm_hilfe.png", 30, 28, square(helpSymbol)},
        {im, "kelm_matlib.png", 30, 28,
         [](QPainter& p, int w, int h) { layerStack(p, QRectF(2, 3, w - 4, h - 6), 5); }},
        {im, "trash.png", 16, 16, square(trashSymbol)},
        // Data-set store dialog.
        {im, "storob.png", 17, 15, [](QPainter& p, int w, int h) { layerStack(p, QRectF(1, 2, w - 2, h - 4), 3); }},
        {im, "Save_VRS_Data.png", 120, 172,
         [](QPainter& p, int w, int h) { storeBackground(p, w, h, StoreAction::Save); }},
        {im, "Load_VRS_Data.png", 138, 172,
         [](QPainter& p, int w, int h) { storeBackground(p, w, h, StoreAction::Load); }},
        {im, "Work_VRS_Data.png", 155, 172,
         [](QPainter& p, int w, int h) { storeBackground(p, w, h, StoreAction::Edit); }},
        // Busy window.
        {im, "lqtbusy.png", 191, 91, busyPicture},
        // National-annex selection: tool button.
        {fl, "ec_tool.ico", 43, 10, wrench},
    };

    // Flags of the flag picture indexes 0 to 19: "ef01.ico" to "ef20.ico". Index 18 is
    // Germany, index 19 the EC standard parameters (the European flag).
    const QColor white(Qt::white), black(Qt::black), gold(0xff, 0xce, 0x00), yellow(0xfe, 0xcb, 0x00);
    // The position decides the file name, so inserting a flag renames all that follow; a new one
    // belongs at the end unless the indexes are meant to move.
    const std::vector<Draw> flags = {
        verticalFlag({black, yellow, QColor(0xef, 0x33, 0x40)}),                       // Belgien
        horizontalFlag({white, QColor(0x00, 0x96, 0x6e), QColor(0xd6, 0x26, 0x12)}),   // Bulgarien
        nordicFlag(QColor(0xc8, 0x10, 0x2e), white),                                    // Dänemark
        horizontalFlag({QColor(0x00, 0x72, 0xce), black, white}),                       // Estland
        nordicFlag(white, QColor(0x00, 0x2f, 0x6c)),                                    // Finnland
        verticalFlag({QColor(0x00, 0x23, 0x95), white, QColor(0xed, 0x29, 0x39)}),     // Frankreich
        verticalFlag({QColor(0x16, 0x9b, 0x62), white, QColor(0xff, 0x88, 0x3e)}),     // Irland
        verticalFlag({QColor(0x00, 0x92, 0x46), white, QColor(0xce, 0x2b, 0x37)}),     // Italien
        horizontalFlag({QColor(0xfd, 0xb9, 0x13), QColor(0x00, 0x6a, 0x44), QColor(0xc1, 0x27, 0x2d)}),  // Litauen
        horizontalFlag({QColor(0xef, 0x33, 0x40), white, QColor(0x00, 0xa1, 0xde)}),   // Luxemburg
        horizontalFlag({QColor(0xae, 0x1c, 0x28), white, QColor(0x21, 0x46, 0x8b)}),   // Niederlande
        nordicFlag(QColor(0xba, 0x0c, 0x2f), QColor(0x00, 0x20, 0x5b), white),         // Norwegen
        horizontalFlag({QColor(0xc8, 0x10, 0x2e), white, QColor(0xc8, 0x10, 0x2e)}),   // Österreich
        horizontalFlag({white, QColor(0xdc, 0x14, 0x3c)}),                              // Polen
        verticalFlag({QColor(0x00, 0x2b, 0x7f), yellow, QColor(0xce, 0x11, 0x26)}),    // Rumänien
        nordicFlag(QColor(0x00, 0x6a, 0xa7), yellow),                                   // Schweden
        swissFlag,                                                                       // Schweiz
        czechFlag,                                                                       // Tschechien
        horizontalFlag({black, QColor(0xdd, 0x00, 0x00), gold}),                        // Deutschland
        europeFlag,                                                                      // EC-Standard
    };
    // The number is padded to two digits, so index 0 gives ef01.ico and index 9 gives ef10.ico.
    for (int i = 0; i < int(flags.size()); ++i)
        list.push_back({fl, QStringLiteral("ef%1.ico").arg(i + 1, 2, 10, QLatin1Char('0')), 26, 19, flags[i]});
    return list;
}

// Draws one picture in memory and saves it, overwriting an existing file. Returns false after
// reporting the writer's error.
bool writePicture(const QString& folder, const Picture& pic) {
    QImage image(pic.width, pic.height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn on it.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read for saving; painting must be
        // finished by then.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        pic.draw(p, pic.width, pic.height);
    }
    const QString path = folder + QStringLiteral("/images/") + pic.file;
    // The result is not looked at here: if the folder can't be made, the write below fails and
    // reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray format = pic.file.endsWith(QLatin1String(".ico")) ? "ico" : "png";
    QImageWriter writer(path, format);
    // Painting uses premultiplied alpha, which suits QPainter; the copy handed to the writer has
    // plain alpha.
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "gen_pictures: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// Rewrites the whole list from scratch, so entries added by hand are lost. Returns false if the
// file can't be opened or an error occurred while writing.
bool writeResourceFile(const QString& folder, const std::vector<Picture>& list) {
    QFile file(folder + QStringLiteral("/j7_images.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    // Set before any output, so that the whole file is encoded alike.
    out.setCodec("UTF-8");
    out << "<!DOCTYPE RCC>\n<!-- Written by tools/gen_pictures; draw the pictures anew rather than edit this. -->\n"
        << "<RCC version=\"1.0\">\n";
    // One block per prefix, each filled by a full pass over the list. Within a block the entries
    // keep the order of pictures(), which keeps the committed file stable between runs.
    for (const QString& prefix : {QStringLiteral("buttonbox"), QStringLiteral("button"), QStringLiteral("images"),
                                  QStringLiteral("Flags")}) {
        out << "  <qresource prefix=\"/" << prefix << "\">\n";
        for (const Picture& pic : list)
            if (pic.prefix == prefix) out << "    <file>images/" << pic.file << "</file>\n";
        out << "  </qresource>\n";
    }
    out << "</RCC>\n";
    // Pushes the stream's buffered text into the file first, so that a failed write shows in the
    // error state checked next.
    out.flush();
    return file.error() == QFile::NoError;
}

}  // namespace

// The verification sheets' pictures (gen_pictures_nchw.cpp).
bool writeNchwPictures(const QString& folder);

// Returns 0 on success, 2 for a wrong number of arguments and 1 when something can't be written.
int main(int argc, char** argv) {
    // Has to happen before the application object is made, since that is when the platform is
    // chosen. A value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed for fonts and text drawing. It also removes Qt's own options from argc and argv, so
    // the count is checked only afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <resources folder> [<data folder>]\n", argv[0]);
        return 2;
    }
    // The ICO format comes from a plug-in that may be absent. Checking first stops the run before
    // any picture has been replaced.
    if (!QImageWriter::supportedImageFormats().contains("ico")) {
        std::fprintf(stderr, "gen_pictures: Qt has no ICO writer (image format plug-in missing)\n");
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const std::vector<Picture> list = pictures();
    // Stops at the first failure. Pictures already written stay, and the resource file is left as
    // it was, since it is written only after all of them.
    for (const Picture& pic : list)
        if (!writePicture(folder, pic)) return 1;
    if (!writeResourceFile(folder, list)) {
        std::fprintf(stderr, "gen_pictures: cannot write %s/j7_images.qrc\n", qPrintable(folder));
        return 1;
    }
    // The second folder is optional. Its groups are written one after the other, and a failure
    // ends the run with the earlier groups already on disk.
    if (argc == 3 && !writeNchwPictures(QString::fromLocal8Bit(argv[2]))) return 1;
    if (argc == 3 && !writeEnvironmentPictures(QString::fromLocal8Bit(argv[2]), maskPictures())) return 1;
    if (argc == 3 && !writeEnvironmentPictures(QString::fromLocal8Bit(argv[2]), betonPictures())) return 1;
    if (argc == 3 && !writeEnvironmentPictures(QString::fromLocal8Bit(argv[2]), einwPictures())) return 1;
    // The count covers the pictures of the resource list only, not those written to the data
    // folder.
    std::printf("gen_pictures: %d pictures written to %s\n", int(list.size()), qPrintable(folder));
    return 0;
}
