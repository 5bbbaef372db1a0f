// The pictures of the managers' state checks: the note that verifications exist and
// the picture of the check sheet.
#include <QFont>
#include <QPainterPath>
#include <QRadialGradient>

#include "gen_environment_pictures.h"

namespace {

const QColor kCheckGrey(192, 192, 192);  // drawn transparent by the sheets

// A blue spot with an "i": the note that verifications already exist.
void infoSpot(QPainter& p, int w, int h) {
    const QRectF r(1, 1, w - 2, h - 2);
    QRadialGradient g(r.center() - QPointF(w / 6.0, h / 6.0), w * 0.7);
    g.setColorAt(0, QColor(0x7a, 0xb4, 0xff));
    g.setColorAt(1, QColor(0x1b, 0x4f, 0x9c));
    p.setPen(QPen(QColor(0x12, 0x3a, 0x78), 1.5));
    p.setBrush(g);
    p.drawEllipse(r);
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(h * 3 / 4);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
}

// A list with ticks under a magnifying glass: the state check.
void checkPicture(QPainter& p, int w, int h) {
    const QRectF sheet(6, 4, w * 0.55, h - 8);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    for (int i = 0; i < 4; ++i) {
        const qreal y = sheet.top() + 9 + i * 11;
        p.setPen(QPen(QColor(0x1d, 0x8b, 0x2a), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(sheet.left() + 4, y), QPointF(sheet.left() + 7, y + 3),
                                  QPointF(sheet.left() + 12, y - 3)}));
        p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.5));
        p.drawLine(QPointF(sheet.left() + 16, y), QPointF(sheet.right() - 4, y));
    }
    const QPointF centre(w * 0.62, h * 0.48);
    const qreal radius = h * 0.26;
    p.setPen(QPen(QColor(0x5a, 0x40, 0x20), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7), QPointF(w - 4, h - 4));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 3));
    p.setBrush(QColor(200, 230, 255, 120));
    p.drawEllipse(centre, radius, radius);
}

} // namespace

std::vector<EnvironmentPicture> checkPictures() {
    return {
        {QStringLiteral("infospot.bmp"), 24, 24, kCheckGrey, infoSpot},
        {QStringLiteral("checkpic.bmp"), 72, 55, kCheckGrey, checkPicture},
    };
}
