// The pictures of the verification library's sheets, written as BMP files into the
// environment's data folder (the sheets name them without a folder). Grey 192/192/192
// is the colour the sheets draw transparent; "bigdigit.bmp" uses white instead.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Nchw_Picture {
    const char* file;
    int width;
    int height;
    QColor ground;
    std::function<void(QPainter&, int, int)> draw;
};

const QColor kTransparentGrey(192, 192, 192);
const QString kNchwFont = QStringLiteral("Liberation Sans");

void Nchw_Text(QPainter& p, const QRectF& box, const QString& s, int pixels, bool bold, const QColor& colour,
               int flags = Qt::AlignCenter) {
    QFont f(kNchwFont);
    f.setPixelSize(pixels);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, flags, s);
}

// A sheet of paper with ruled rows, its top-left at (x, y).
void Sheet_Of_Rows(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& rows) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x, y, w, h));
    p.setPen(QPen(rows, 2));
    for (qreal ry = y + 8; ry < y + h - 4; ry += 7) p.drawLine(QPointF(x + 5, ry), QPointF(x + w - 5, ry));
}

// Three collectives stacked, the front one reading ψ · γ = F.
void Draw_Nchwlkom(QPainter& p, int, int) {
    Sheet_Of_Rows(p, 38, 4, 52, 40, QColor(200, 200, 200));
    Sheet_Of_Rows(p, 26, 12, 52, 40, QColor(220, 170, 170));
    Sheet_Of_Rows(p, 14, 20, 52, 40, QColor(220, 60, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRect(QRectF(16, 36, 48, 14));
    Nchw_Text(p, QRectF(14, 35, 52, 16), QString::fromUtf8("ψ·γ=F"), 12, true, QColor(0, 0, 120));
}

// A factor table with a pencil: the user writes the rule.
void Draw_Nchwexud(QPainter& p, int w, int h) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    const QRectF table(4, 4, 110, h - 8);
    p.drawRect(table);
    p.setBrush(QColor(0, 0, 160));
    p.drawRect(QRectF(table.left(), table.top(), table.width(), 7));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (qreal x = table.left() + 22; x < table.right(); x += 22) p.drawLine(QPointF(x, table.top() + 7), QPointF(x, table.bottom()));
    for (qreal y = table.top() + 14; y < table.bottom(); y += 7) p.drawLine(QPointF(table.left(), y), QPointF(table.right(), y));
    // The pencil.
    p.save();
    p.translate(w - 40, h / 2.0);
    p.rotate(-35);
    p.setPen(QPen(QColor(80, 60, 0), 1));
    p.setBrush(QColor(240, 200, 40));
    p.drawRect(QRectF(-28, -4, 46, 8));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF({QPointF(18, -4), QPointF(28, 0), QPointF(18, 4)}));
    p.setBrush(QColor(230, 120, 140));
    p.drawRect(QRectF(-34, -4, 6, 8));
    p.restore();
}

// A generation rule: a yellow wheel on an olive plate, collectives coming out of it.
void Draw_Nchwrule(QPainter& p, int w, int) {
    p.setPen(QPen(QColor(60, 60, 0), 2));
    p.setBrush(QColor(128, 128, 0));
    p.drawRoundedRect(QRectF(6, 6, w - 12, 54), 6, 6);
    const QPointF c(w / 2.0, 33);
    p.setBrush(QColor(255, 255, 0));
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * 3.14159265 / 4;
        p.drawEllipse(c + QPointF(17 * std::cos(a), 17 * std::sin(a)), 5, 5);
    }
    p.drawEllipse(c, 17, 17);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 6, 6);
    for (int i = 0; i < 3; ++i) Sheet_Of_Rows(p, 14 + 24 * i, 70 + 8 * i, 24, 30, QColor(220, 60, 60));
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.drawLine(QPointF(w / 2.0, 52), QPointF(w / 2.0, 66));
}

// The digits 0 to 9 in cells of 48 pixels, black on white.
void Draw_Bigdigit(QPainter& p, int, int h) {
    for (int d = 0; d < 10; ++d)
        Nchw_Text(p, QRectF(48 * d, 0, 48, h), QString::number(d), 40, true, QColor(200, 200, 230));
}

std::vector<Nchw_Picture> Nchw_Pictures() {
    return {
        {"nchwlkom.bmp", 96, 64, kTransparentGrey, Draw_Nchwlkom},
        {"nchwexud.bmp", 170, 40, kTransparentGrey, Draw_Nchwexud},
        {"nchwrule.bmp", 100, 120, kTransparentGrey, Draw_Nchwrule},
        {"bigdigit.bmp", 480, 48, Qt::white, Draw_Bigdigit},
    };
}

} // namespace

// Writes the pictures into the folder; false (with a line on stderr) when one cannot be
// written.
bool writeNchwPictures(const QString& folder) {
    QDir().mkpath(folder);
    for (const Nchw_Picture& pic : Nchw_Pictures()) {
        QImage image(pic.width, pic.height, QImage::Format_RGB32);
        image.fill(pic.ground);
        {
            QPainter p(&image);
            // Without smoothing: the transparent grey must stay exact at the edges.
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            pic.draw(p, pic.width, pic.height);
        }
        const QString path = folder + QLatin1Char('/') + QLatin1String(pic.file);
        if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
            std::fprintf(stderr, "gen_pictures: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}
