// Pictures of the concrete and reinforcing-steel parameter panels: the design
// stress-strain curves with the symbols of the fields beside them.
//   tools/dazir_fcd.bmp  concrete: parabola up to eps_c2, then constant f_cd up to eps_c2u
//   tools/dazir_fyk.bmp  steel: linear with E_s up to f_yk, hardening up to f_tk at eps_su
#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

#include "gen_environment_pictures.h"

namespace {

// Draws two schematic stress-strain diagrams and lists them for a caller that does the painting.
// Both curve functions derive the origin and the far strain from the size they are given, while
// the stress levels are fixed pixel rows. y grows downwards, so a smaller y is a higher stress.
// The helpers leave pen, brush and font changed, so each step sets what it needs.
const QColor kPanelGround(239, 253, 238);
const QColor kInk(40, 40, 40);
const QColor kCurve(0, 88, 176);

QFont betonFont(int px, bool italic) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(px);
    f.setItalic(italic);
    return f;
}

// A symbol with its index below right, the text's left at x and baseline at y.
void symbol(QPainter& p, qreal x, qreal y, const QString& main, const QString& index) {
    p.setPen(kInk);
    p.setFont(betonFont(13, true));
    p.drawText(QPointF(x, y), main);
    // Measured while the main font is still set; the smaller index font would give too short a
    // width and the index would overlap the symbol.
    const qreal w = QFontMetricsF(p.font()).horizontalAdvance(main);
    p.setFont(betonFont(9, false));
    p.drawText(QPointF(x + w, y + 4), index);
}

void arrowAxis(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(from, to);
    // Unit vector along the axis, with n at right angles to it; from and to must differ, or this
    // divides by zero.
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({to, to - 7 * d + 3 * n, to - 7 * d - 3 * n}));
    p.setBrush(Qt::NoBrush);
}

void dashed(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kInk, 1, Qt::DashLine));
    p.drawLine(a, b);
}

void concreteCurve(QPainter& p, int w, int h) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF o(28, h - 34);                 // origin
    // With w = 220 the parabola ends at 28 + 0.57 * 162 = 120.3 and the plateau at 190.
    const qreal x2 = 28 + 0.57 * (w - 58);       // eps_c2 (2.0 of 3.5 per mille)
    const qreal xu = w - 30;                     // eps_c2u
    const qreal top = 42;                        // f_cd
    arrowAxis(p, o, QPointF(w - 8, o.y()));
    arrowAxis(p, o, QPointF(o.x(), 10));
    QPainterPath curve(o);
    for (int i = 1; i <= 40; ++i) {
        const qreal t = i / 40.0;                // eps / eps_c2
        // t = 0.5 gives s = 0.75, with h = 192 the row 158 - 0.75 * 116 = 71. At t = 1 the slope
        // is zero, so the plateau joins without a kink.
        const qreal s = 1.0 - (1.0 - t) * (1.0 - t); // n = 2
        curve.lineTo(o.x() + t * (x2 - o.x()), o.y() - s * (o.y() - top));
    }
    curve.lineTo(xu, top);
    curve.lineTo(xu, o.y());
    // Filling closes the open path along the strain axis; the stroke below does not, so no blue
    // line covers the axis.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 215, 240));
    p.drawPath(curve);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCurve, 2));
    p.drawPath(curve);
    dashed(p, QPointF(o.x(), top), QPointF(x2, top));
    dashed(p, QPointF(x2, top), QPointF(x2, o.y()));
    symbol(p, 4, 18, QStringLiteral("σ"), QStringLiteral("c"));
    symbol(p, 32, top - 5, QStringLiteral("f"), QStringLiteral("cd"));
    symbol(p, x2 - 10, o.y() + 17, QStringLiteral("ε"), QStringLiteral("c2"));
    symbol(p, xu - 12, o.y() + 17, QStringLiteral("ε"), QStringLiteral("c2u"));
    symbol(p, w - 22, o.y() - 6, QStringLiteral("ε"), QStringLiteral("c"));
}

void steelCurve(QPainter& p, int w, int h) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF o(28, h - 28);
    const qreal xy = 62;                         // yield strain
    const qreal xu = w - 34;                     // eps_su
    // Not to scale: with h = 141 the origin is at 113, so the levels stand 63 and 83 pixels above
    // it.
    const qreal fy = 50, ft = 30;
    arrowAxis(p, o, QPointF(w - 8, o.y()));
    arrowAxis(p, o, QPointF(o.x(), 8));
    p.setPen(QPen(kCurve, 2));
    p.drawPolyline(QPolygonF({o, QPointF(xy, fy), QPointF(xu, ft)}));
    dashed(p, QPointF(o.x(), fy), QPointF(xy, fy));
    dashed(p, QPointF(o.x(), ft), QPointF(xu, ft));
    dashed(p, QPointF(xu, ft), QPointF(xu, o.y()));
    symbol(p, 4, 16, QStringLiteral("σ"), QStringLiteral("s"));
    symbol(p, 2, fy + 4, QStringLiteral("f"), QStringLiteral("yk"));
    symbol(p, 2, ft + 4, QStringLiteral("f"), QStringLiteral("tk"));
    symbol(p, xu - 10, o.y() + 17, QStringLiteral("ε"), QStringLiteral("su"));
    symbol(p, w - 22, o.y() - 6, QStringLiteral("ε"), QStringLiteral("s"));
    symbol(p, o.x() + 24, fy + 40, QStringLiteral("E"), QStringLiteral("s"));
}

} // namespace

std::vector<EnvironmentPicture> betonPictures() {
    return {
        {QStringLiteral("tools/dazir_fcd.bmp"), 220, 192, kPanelGround, concreteCurve},
        {QStringLiteral("tools/dazir_fyk.bmp"), 216, 141, kPanelGround, steelCurve},
    };
}
