// The pictures of the actions manager: the strip of its sixteen buttons, the picture of
// the warning before a load case with load pictures is deleted, and the band over the
// tabs of the store sheet. Drawn on the grey the sheets draw transparent.
#include <QFont>
#include <QPainterPath>
#include <QPolygonF>

#include "gen_environment_pictures.h"

namespace {

const QColor kEinwGrey(192, 192, 192);  // drawn transparent by the sheets
constexpr int kButtonWidth = 32;
constexpr int kButtonHeight = 26;

QPen pen(const QColor& colour, qreal width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void label(QPainter& p, const QRectF& box, const QString& s, int pixels, const QColor& colour, bool bold = true) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, s);
}

// A small green plus at the lower right: "new".
void plus(QPainter& p) {
    p.setPen(pen(QColor(0x10, 0x70, 0x10), 3));
    p.drawLine(QPointF(24, 15), QPointF(24, 23));
    p.drawLine(QPointF(20, 19), QPointF(28, 19));
}

void loadArrow(QPainter& p, qreal x, qreal top, qreal bottom, const QColor& colour) {
    p.setPen(pen(colour, 2.5));
    p.drawLine(QPointF(x, top), QPointF(x, bottom - 3));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(x - 3.5, bottom - 5), QPointF(x + 3.5, bottom - 5), QPointF(x, bottom)}));
}

void page(QPainter& p, const QRectF& r) {
    p.setPen(pen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
}

void folder(QPainter& p, const QRectF& r) {
    p.setPen(pen(QColor(0x78, 0x5a, 0x1e), 1));
    p.setBrush(QColor(0xf0, 0xd0, 0x80));
    QPainterPath path;
    path.moveTo(r.left(), r.top() + 3);
    path.lineTo(r.left() + r.width() * 0.4, r.top() + 3);
    path.lineTo(r.left() + r.width() * 0.4 + 3, r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.drawPath(path);
}

void trash(QPainter& p, const QRectF& r) {
    p.setPen(pen(QColor(0x40, 0x40, 0x48), 1.5));
    p.setBrush(QColor(0xa8, 0xb0, 0xb8));
    p.drawRect(QRectF(r.left() + 2, r.top() + 4, r.width() - 4, r.height() - 4));
    p.drawLine(QPointF(r.left(), r.top() + 3), QPointF(r.right(), r.top() + 3));
    p.drawLine(QPointF(r.center().x() - 3, r.top()), QPointF(r.center().x() + 3, r.top()));
    for (qreal x = r.left() + 5; x < r.right() - 3; x += 4) p.drawLine(QPointF(x, r.top() + 7), QPointF(x, r.bottom() - 2));
}

void tick(QPainter& p, const QColor& colour, qreal width) {
    p.setPen(pen(colour, width));
    p.drawPolyline(QPolygonF({QPointF(8, 13), QPointF(14, 20), QPointF(25, 6)}));
}

// One button of the strip, drawn into a 32 x 26 cell.
void button(QPainter& p, int index) {
    const QColor blue(0x10, 0x30, 0xa0), red(0xc0, 0x10, 0x10), green(0x10, 0x80, 0x20);
    switch (index) {
    case 0:  // save and load: a disk and a pair of arrows
        p.setPen(pen(QColor(0x18, 0x30, 0x68), 1));
        p.setBrush(QColor(0x3a, 0x6c, 0xc0));
        p.drawRect(QRectF(4, 5, 15, 16));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 13, 9, 7));
        p.setPen(pen(green, 2));
        p.drawLine(QPointF(22, 9), QPointF(29, 9));
        p.drawLine(QPointF(26, 6), QPointF(29, 9));
        p.setPen(pen(red, 2));
        p.drawLine(QPointF(22, 17), QPointF(29, 17));
        p.drawLine(QPointF(22, 17), QPointF(25, 20));
        break;
    case 1:  // a new action
        loadArrow(p, 11, 3, 18, blue);
        p.setPen(pen(QColor(0x60, 0x60, 0x60), 2.5));
        p.drawLine(QPointF(3, 21), QPointF(19, 21));
        plus(p);
        break;
    case 2:  // a new folder
        folder(p, QRectF(3, 6, 17, 13));
        plus(p);
        break;
    case 3:  // a new load case
        page(p, QRectF(5, 3, 13, 18));
        loadArrow(p, 11.5, 6, 17, blue);
        plus(p);
        break;
    case 4: {  // a new imperfection: a bowed column
        p.setPen(pen(QColor(0xa0, 0x28, 0x00), 2.5));
        QPainterPath bow;
        bow.moveTo(9, 3);
        bow.quadTo(18, 12, 9, 22);
        p.setBrush(Qt::NoBrush);
        p.drawPath(bow);
        plus(p);
        break;
    }
    case 5:  // annotations: a note with lines and a pencil
        page(p, QRectF(4, 3, 16, 19));
        p.setPen(pen(QColor(0x80, 0x80, 0x80), 1));
        for (int y = 8; y <= 17; y += 3) p.drawLine(QPointF(7, y), QPointF(17, y));
        p.setPen(pen(QColor(0xd0, 0x90, 0x10), 3));
        p.drawLine(QPointF(18, 21), QPointF(28, 8));
        break;
    case 6:  // delete the object
        trash(p, QRectF(9, 3, 14, 20));
        break;
    case 7:  // view standard of the action properties
        label(p, QRectF(0, 0, kButtonWidth, kButtonHeight), QStringLiteral("DIN"), 11, blue);
        break;
    case 8:  // overview of the load cases: a table
        p.setPen(pen(QColor(0x50, 0x50, 0x50), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 4, 24, 18));
        for (int y = 9; y <= 19; y += 5) p.drawLine(QPointF(4, y), QPointF(28, y));
        p.drawLine(QPointF(12, 4), QPointF(12, 22));
        break;
    case 9:  // renumber
        label(p, QRectF(0, 0, kButtonWidth, kButtonHeight), QStringLiteral("1-2-3"), 10, QColor(0x20, 0x20, 0x20));
        break;
    case 10:  // names of the alternative groups
        label(p, QRectF(0, 0, kButtonWidth, kButtonHeight), QStringLiteral("A|B"), 12, QColor(0x60, 0x20, 0x90));
        break;
    case 11:  // check the state
        page(p, QRectF(5, 3, 13, 19));
        p.setPen(pen(QColor(0x30, 0x30, 0x30), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(18, 12), 5, 5);
        p.drawLine(QPointF(22, 16), QPointF(27, 22));
        break;
    case 12:  // cancel the editing
        p.setPen(pen(red, 3.5));
        p.drawLine(QPointF(9, 5), QPointF(23, 20));
        p.drawLine(QPointF(23, 5), QPointF(9, 20));
        break;
    case 13:  // help
        label(p, QRectF(0, 0, kButtonWidth, kButtonHeight), QStringLiteral("?"), 20, blue);
        break;
    case 14:  // end the editing
        tick(p, green, 3.5);
        break;
    case 15:  // import load cases: an arrow into a page
        page(p, QRectF(14, 3, 13, 19));
        p.setPen(pen(green, 2.5));
        p.drawLine(QPointF(3, 12), QPointF(19, 12));
        p.drawLine(QPointF(15, 8), QPointF(19, 12));
        p.drawLine(QPointF(15, 16), QPointF(19, 12));
        break;
    default:
        break;
    }
}

void buttonStrip(QPainter& p, int, int) {
    for (int i = 0; i < 16; ++i) {
        p.save();
        p.translate(i * kButtonWidth, 0);
        p.setClipRect(QRect(0, 0, kButtonWidth, kButtonHeight));
        button(p, i);
        p.restore();
    }
}

// A load picture going into the bin.
void deletePicture(QPainter& p, int w, int h) {
    trash(p, QRectF(w * 0.45, h * 0.35, w * 0.45, h * 0.6));
    page(p, QRectF(3, 3, w * 0.42, h * 0.5));
    loadArrow(p, 3 + w * 0.21, 6, h * 0.45, QColor(0x10, 0x30, 0xa0));
    p.setPen(pen(QColor(0xc0, 0x10, 0x10), 2));
    p.drawLine(QPointF(w * 0.4, h * 0.3), QPointF(w * 0.55, h * 0.42));
}

// The band over the four tabs of the store sheet (72 pixels each): what each tab does.
void copySave(QPainter& p, int, int h) {
    const QColor dark(0x18, 0x30, 0x68);
    const QString words[] = {QStringLiteral("sichern"), QStringLiteral("laden"), QStringLiteral("umbenennen"),
                             QString::fromUtf8("löschen")};
    for (int t = 0; t < 4; ++t) {
        p.save();
        p.translate(72 * t, 0);
        switch (t) {
        case 0:  // a disk
            p.setPen(pen(dark, 1));
            p.setBrush(QColor(0x3a, 0x6c, 0xc0));
            p.drawRect(QRectF(29, 2, 13, 13));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(32, 9, 7, 5));
            break;
        case 1:  // an arrow out of the store
            p.setPen(pen(QColor(0x10, 0x80, 0x20), 2));
            p.drawLine(QPointF(36, 2), QPointF(36, 14));
            p.drawLine(QPointF(31, 9), QPointF(36, 14));
            p.drawLine(QPointF(41, 9), QPointF(36, 14));
            break;
        case 2:  // a pencil
            p.setPen(pen(QColor(0xd0, 0x90, 0x10), 3));
            p.drawLine(QPointF(30, 14), QPointF(42, 3));
            break;
        default:
            trash(p, QRectF(30, 1, 12, 14));
            break;
        }
        label(p, QRectF(0, 15, 72, h - 15), words[t], 10, dark, false);
        p.restore();
    }
}

} // namespace

std::vector<EnvironmentPicture> einwPictures() {
    return {
        {QStringLiteral("Einwbuts.bmp"), 16 * kButtonWidth, kButtonHeight, kEinwGrey, buttonStrip},
        {QStringLiteral("del_lpic.bmp"), 48, 48, kEinwGrey, deletePicture},
        {QStringLiteral("copysave.bmp"), 289, 30, kEinwGrey, copySave},
    };
}
