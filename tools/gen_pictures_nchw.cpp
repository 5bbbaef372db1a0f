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

// Symbols of the manager's button bar, each in a 28 x 22 box at (x, y).
void Plus(QPainter& p, qreal x, qreal y) {
    p.setPen(QPen(QColor(0, 120, 0), 3));
    p.drawLine(QPointF(x - 4, y), QPointF(x + 4, y));
    p.drawLine(QPointF(x, y - 4), QPointF(x, y + 4));
}

void Bar_Symbol(QPainter& p, int i, qreal x, qreal y) {
    switch (i) {
    case 0:  // new verification: a page
        Sheet_Of_Rows(p, x + 4, y + 1, 14, 19, QColor(120, 120, 120));
        Plus(p, x + 22, y + 16);
        break;
    case 1:  // new extremisation rule: a table with a blue head
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x + 2, y + 3, 17, 15));
        p.setBrush(QColor(0, 0, 192));
        p.drawRect(QRectF(x + 2, y + 3, 17, 4));
        Plus(p, x + 22, y + 16);
        break;
    case 2:  // new collective: red sheets
        Sheet_Of_Rows(p, x + 6, y + 1, 12, 15, QColor(220, 60, 60));
        Sheet_Of_Rows(p, x + 2, y + 5, 12, 15, QColor(220, 60, 60));
        Plus(p, x + 22, y + 16);
        break;
    case 3:  // generate: a yellow wheel
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 220, 0));
        for (int k = 0; k < 8; ++k) {
            const qreal a = k * 3.14159265 / 4;
            p.drawEllipse(QPointF(x + 14 + 8 * std::cos(a), y + 11 + 8 * std::sin(a)), 2.5, 2.5);
        }
        p.drawEllipse(QPointF(x + 14, y + 11), 8, 8);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + 14, y + 11), 3, 3);
        break;
    case 4:  // annotation: a note with a pencil stroke
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 255, 190));
        p.drawRect(QRectF(x + 4, y + 2, 18, 18));
        p.setPen(QPen(QColor(0, 0, 160), 2));
        p.drawLine(QPointF(x + 8, y + 16), QPointF(x + 20, y + 6));
        break;
    case 5:  // delete: a red cross
        p.setPen(QPen(QColor(200, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + 7, y + 4), QPointF(x + 21, y + 18));
        p.drawLine(QPointF(x + 21, y + 4), QPointF(x + 7, y + 18));
        break;
    case 6:  // settings: three sliders
        for (int k = 0; k < 3; ++k) {
            p.setPen(QPen(QColor(60, 60, 60), 2));
            p.drawLine(QPointF(x + 4, y + 5 + 6 * k), QPointF(x + 24, y + 5 + 6 * k));
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(80, 130, 200));
            p.drawRect(QRectF(x + 7 + 6 * k, y + 2 + 6 * k, 4, 6));
        }
        break;
    case 7:  // check: a magnifier
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(210, 235, 255));
        p.drawEllipse(QPointF(x + 11, y + 9), 7, 7);
        p.setPen(QPen(QColor(100, 60, 0), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + 16, y + 14), QPointF(x + 23, y + 20));
        break;
    case 8:  // break: a turning arrow
        p.setPen(QPen(QColor(200, 0, 0), 3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x + 6, y + 3, 16, 16), 30 * 16, 280 * 16);
        p.setBrush(QColor(200, 0, 0));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(x + 20, y + 1), QPointF(x + 24, y + 8), QPointF(x + 16, y + 8)}));
        break;
    case 9:  // help
        Nchw_Text(p, QRectF(x, y, 28, 22), QStringLiteral("?"), 18, true, QColor(0, 0, 160));
        break;
    case 10:  // end: a green tick
        p.setPen(QPen(QColor(0, 140, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(x + 5, y + 11), QPointF(x + 11, y + 18), QPointF(x + 23, y + 3)}));
        break;
    default: break;
    }
}

// The manager's button bar: a band with eleven cells of 36 pixels from x 4 (the buttons
// are laid over them and take their faces from them) and the host's cells after a gap.
void Draw_Nchwbuts(QPainter& p, int w, int h) {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(236, 236, 236));
    g.setColorAt(1, QColor(200, 200, 200));
    p.fillRect(QRect(0, 0, w, h), g);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, h - 1, w - 1, h - 1);
    for (int i = 0; i < 11; ++i) {
        const int x = 4 + 36 * i;
        p.setPen(QColor(160, 160, 160));
        p.setBrush(QColor(228, 228, 228));
        p.drawRect(QRect(x, 4, 31, 25));
        Bar_Symbol(p, i, x + 2, 6);
    }
}

// Information: a blue disc with a white "i".
void Draw_Infospot(QPainter& p, int w, int h) {
    p.setPen(QPen(QColor(0, 40, 120), 1));
    p.setBrush(QColor(40, 100, 200));
    p.drawEllipse(QRectF(1, 1, w - 3, h - 3));
    Nchw_Text(p, QRectF(0, 0, w, h), QStringLiteral("i"), 22, true, Qt::white);
}

// The check sheet: a list under a magnifier with a green tick.
void Draw_Checkpic(QPainter& p, int, int) {
    Sheet_Of_Rows(p, 4, 4, 40, 46, QColor(150, 150, 150));
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(QColor(210, 235, 255));
    p.drawEllipse(QPointF(40, 26), 14, 14);
    p.setPen(QPen(QColor(100, 60, 0), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 37), QPointF(64, 50));
    p.setPen(QPen(QColor(0, 150, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(32, 26), QPointF(38, 33), QPointF(48, 18)}));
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
        {"nchwbuts.bmp", 682, 34, kTransparentGrey, Draw_Nchwbuts},
        {"infospot.bmp", 32, 32, kTransparentGrey, Draw_Infospot},
        {"checkpic.bmp", 72, 55, kTransparentGrey, Draw_Checkpic},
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
