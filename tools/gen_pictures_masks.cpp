// Pictures of the mask helpers, the wait effects, the comment dialog and the
// program-hints page: the busy
// animation and the sand clock, the picture buttons of the comment dialog, the import
// and explorer buttons, the logo, the text-button backgrounds and the visual check.
//
// Frame layouts as the programs read them: the busy animation's frame k is the 84 x 84
// piece at (1 + 85 k, 1); the sand clock's frame k is 31 pixels wide at 31 k; a bitmap
// button's row holds its frames side by side: inactive, normal, hover, pressed.
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include "gen_environment_pictures.h"

namespace {

// Paints animation strips, rows of button frames and single pictures, and lists them with their
// file names and sizes for a caller that runs the drawing functions later. An animation function
// paints all its frames side by side in one call. Most button rows go through maskButtonRow, which
// paints a face for each state and then hands a symbol function an inner box and an ink colour.
// Frame widths and row positions are written both in the drawing code and in the sizes of the
// list, so the two must be changed together. Pen, brush and font carry over between steps, so each
// step sets its own.
const QColor kCream(255, 251, 240);
const QColor kYellow(255, 255, 0);
const QColor kGrey192(192, 192, 192);
const QColor kBlueGrey(198, 222, 228);

QPen maskRoundPen(const QColor& c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// ---- busy animation: twelve dots on a ring, the bright one running round ----
void busyFrames(QPainter& p, int, int) {
    // Without antialiasing the edge pixels are not blended with the yellow ground.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int k = 0; k < 12; ++k) {
        // The middle of the 84 pixel piece: 43 for frame 0, 128 for frame 1. Radius 40 plus half
        // the 2 pixel pen reaches 41, so the disc stays inside its piece.
        const QPointF centre(1 + 85 * k + 42, 1 + 42);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(centre, 40, 40);
        p.setPen(QPen(QColor(120, 140, 170), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 40, 40);
        for (int i = 0; i < 12; ++i) {
            // How many steps ago the running dot was at place i. Adding 12 keeps the remainder
            // from going negative: k = 0, i = 11 gives 1, the place just before the top.
            const int age = (k - i + 12) % 12; // 0: the dot of this frame
            // Runs from 40 at age 0 to 216 at age 11. The dot of the frame is thus the darkest,
            // (13, 40, 40), and the oldest the lightest, (72, 128, 216).
            const int shade = qMin(220, 40 + 16 * age);
            // Minus 90 degrees puts dot 0 at the top; as y grows downwards, rising i goes
            // clockwise.
            const qreal a = qDegreesToRadians(30.0 * i - 90.0);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(shade / 3, shade / 2 + 20, shade));
            const qreal r = age == 0 ? 7 : age < 3 ? 6 : 5;
            p.drawEllipse(centre + QPointF(26 * qCos(a), 26 * qSin(a)), r, r);
        }
    }
}

// ---- sand clock: the sand runs from the upper bulb to the lower one ----
void sandClock(QPainter& p, int, int) {
    for (int k = 0; k < 12; ++k) {
        p.save();
        p.translate(31 * k, 0);
        // Runs from 0 in the first frame to exactly 1 in the last, hence 11 and not 12.
        const qreal t = k / 11.0;
        QPainterPath glass;
        glass.moveTo(4, 4);
        glass.lineTo(27, 4);
        glass.cubicTo(27, 22, 17, 26, 17, 31);
        glass.cubicTo(17, 36, 27, 40, 27, 58);
        glass.lineTo(4, 58);
        glass.cubicTo(4, 40, 14, 36, 14, 31);
        glass.cubicTo(14, 26, 4, 22, 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 245, 250));
        p.drawPath(glass);
        const QColor sand(214, 170, 80);
        p.setBrush(sand);
        p.save();
        // Cuts the plain sand rectangles to the shape of the glass. The inner save and restore end
        // the clip before the outline, which would otherwise lose the outer half of its pen.
        p.setClipPath(glass);
        // The bottom edge stays at 32 while the top sinks from 6 to 30, so a remnant of 2 pixels
        // is left in the neck in the last frame.
        p.drawRect(QRectF(0, 6 + 24 * t, 31, 26 - 24 * t));  // what is left above
        // The bottom edge stays at 58 while the top rises from 57 to 33.
        p.drawRect(QRectF(0, 57 - 24 * t, 31, 24 * t + 1)); // what has run down
        p.restore();
        // The falling stream ends at 57 - 24 t, just on top of the lower heap. The last frame has
        // none, as the sand has come to rest.
        if (k < 11) p.fillRect(QRectF(15, 31, 1.5, 26 - 24 * t), sand);
        p.setPen(QPen(QColor(90, 70, 40), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glass);
        p.setPen(QPen(QColor(120, 80, 40), 3));
        // The square pen ends add 1.5 pixels on each side, so the cap spans 0.5 to 30.5 and does
        // not reach into the neighbouring 31 pixel frame.
        p.drawLine(QPointF(2, 3), QPointF(29, 3));
        p.drawLine(QPointF(2, 59), QPointF(29, 59));
        p.restore();
    }
}

// ---- picture buttons: a rounded face in four states ----
enum class State { Inactive, Normal, Hover, Pressed };

// Inactive and normal share the same gradient and differ only in the border. Pressed swaps the two
// colours, so the face is dark at the top and looks sunken.
void maskButtonFace(QPainter& p, const QRectF& r, State s) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const bool pressed = s == State::Pressed;
    QColor top = s == State::Hover ? QColor(255, 255, 255) : QColor(246, 246, 246);
    QColor bottom = s == State::Hover ? QColor(214, 228, 246) : QColor(208, 208, 208);
    if (pressed) std::swap(top, bottom);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(s == State::Inactive ? QColor(180, 180, 180) : QColor(110, 110, 110), 1));
    p.setBrush(g);
    // The half pixel inset keeps the 1 pixel border wholly inside r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

using Symbol = std::function<void(QPainter&, const QRectF& box, const QColor& ink)>;

// A row of four button frames of w x h at y.
void maskButtonRow(QPainter& p, int y, int w, int h, const Symbol& symbol, const QColor& ink) {
    // This order fixes which column holds which state, so it must match the frame layout the
    // programs read.
    const State states[4] = {State::Inactive, State::Normal, State::Hover, State::Pressed};
    for (int c = 0; c < 4; ++c) {
        const QRectF r(c * w + 1, y + 1, w - 2, h - 2);
        maskButtonFace(p, r, states[c]);
        // For w = h = 36 the box is 24 x 24, starting 6 pixels into the frame; the pressed frame
        // shifts it by one pixel so that the symbol moves with the face.
        const QRectF box = r.adjusted(5, 5, -5, -5).translated(states[c] == State::Pressed ? QPointF(1, 1) : QPointF());
        // The grey is also a signal: broom and folder compare their ink with exactly this value to
        // choose paler colours. Change it in all three places, and do not pass it as the ink of a
        // row.
        symbol(p, box, states[c] == State::Inactive ? QColor(170, 170, 170) : ink);
    }
}

// The 3 pixel inset leaves room for the round ends of the 4 pixel pen, which reach 2 pixels beyond
// the end points.
void cross(QPainter& p, const QRectF& b, const QColor& ink) {
    p.setPen(maskRoundPen(ink, 4));
    p.drawLine(b.topLeft() + QPointF(3, 3), b.bottomRight() - QPointF(3, 3));
    p.drawLine(b.topRight() + QPointF(-3, 3), b.bottomLeft() + QPointF(3, -3));
}

void question(QPainter& p, const QRectF& b, const QColor& ink) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qRound(b.height()));
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(b, Qt::AlignCenter, QStringLiteral("?"));
}

void tick(QPainter& p, const QRectF& b, const QColor& ink) {
    p.setPen(maskRoundPen(ink, 4));
    p.drawPolyline(QPolygonF({b.topLeft() + QPointF(2, b.height() * 0.55), QPointF(b.left() + b.width() * 0.4, b.bottom() - 3),
                              b.topRight() + QPointF(-2, 3)}));
}

// A page with lines, as the import buttons show a data source.
void page(QPainter& p, const QRectF& b, const QColor& ink, const QString& tag) {
    // The sheet takes 0.8 of the height as its width and the arrow gets the rest, so the box must
    // be clearly wider than high. A 51 x 33 frame gives a 39 x 21 box: sheet up to 16.8, arrow
    // from 19.8 to 37.
    const QRectF sheet(b.left(), b.top(), b.height() * 0.8, b.height());
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    for (int i = 1; i <= 3; ++i)
        p.drawLine(QPointF(sheet.left() + 3, sheet.top() + i * sheet.height() / 4.5),
                   QPointF(sheet.right() - 3, sheet.top() + i * sheet.height() / 4.5));
    // An arrow into the mask.
    const qreal y = b.center().y();
    p.setPen(maskRoundPen(ink, 2.5));
    p.drawLine(QPointF(sheet.right() + 3, y), QPointF(b.right() - 2, y));
    p.drawPolyline(QPolygonF({QPointF(b.right() - 7, y - 5), QPointF(b.right() - 2, y), QPointF(b.right() - 7, y + 5)}));
    if (!tag.isEmpty()) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRectF(sheet.left(), sheet.bottom() - 10, sheet.width(), 10), Qt::AlignCenter, tag);
    }
}

void broom(QPainter& p, const QRectF& b, const QColor& ink) {
    // A list struck through: all collectives cleared.
    p.setPen(QPen(ink, 1.5));
    // The lines lie at 4, 10, 16 and 22 whatever the box height; the 36 pixel row gives a box of
    // 24, which just holds them.
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(b.left() + 6, b.top() + 4 + i * 6), QPointF(b.right() - 6, b.top() + 4 + i * 6));
    // A factor of 160 pales the red for the inactive frame; 100 leaves it unchanged.
    p.setPen(maskRoundPen(QColor(200, 40, 40).lighter(ink == QColor(170, 170, 170) ? 160 : 100), 3));
    p.drawLine(b.topLeft() + QPointF(4, 2), b.bottomRight() - QPointF(4, 2));
}

void folder(QPainter& p, const QRectF& b, const QColor& ink) {
    QPainterPath f;
    f.moveTo(b.left(), b.top() + 5);
    f.lineTo(b.left() + 8, b.top() + 5);
    f.lineTo(b.left() + 11, b.top() + 8);
    f.lineTo(b.right() - 4, b.top() + 8);
    f.lineTo(b.right() - 4, b.bottom() - 4);
    f.lineTo(b.left(), b.bottom() - 4);
    f.closeSubpath();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(ink == QColor(170, 170, 170) ? QColor(230, 230, 230) : QColor(245, 205, 100));
    p.drawPath(f);
    // Without this the magnifying glass would be filled and hide the folder behind it.
    p.setBrush(Qt::NoBrush);
    p.setPen(maskRoundPen(ink, 2));
    p.drawEllipse(QPointF(b.right() - 8, b.bottom() - 9), 5, 5);
    p.drawLine(QPointF(b.right() - 4, b.bottom() - 5), QPointF(b.right(), b.bottom() - 1));
}

// ---- the comment dialog's picture: a note with a pencil ----
void commentPicture(QPainter& p, int w, int h) {
    const QRectF sheet(6, 4, w - 20, h - 10);
    p.setPen(QPen(QColor(120, 110, 90), 1.5));
    p.setBrush(QColor(255, 250, 210));
    p.drawRect(sheet);
    p.setPen(QPen(QColor(150, 150, 170), 1));
    for (int i = 1; i <= 5; ++i) p.drawLine(QPointF(sheet.left() + 5, sheet.top() + i * 9.5), QPointF(sheet.right() - 5, sheet.top() + i * 9.5));
    p.save();
    // Moves the origin to where the pencil's point begins, so the turn is about that spot. With 62
    // x 66 this is (48, 26), and the 30 degrees clockwise bring the tip from (0, 7) to about
    // (44.5, 32), the shaft leaning to the right.
    p.translate(w - 14, h - 40);
    p.rotate(30);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(240, 180, 40));
    p.drawRect(QRectF(-3, -26, 6, 26));
    p.setBrush(QColor(230, 200, 160));
    p.drawPolygon(QPolygonF({QPointF(-3, 0), QPointF(3, 0), QPointF(0, 7)}));
    p.restore();
}

// ---- the environment's logo for the import label ----
void logo(QPainter& p, int w, int h) {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(60, 110, 180));
    g.setColorAt(1, QColor(20, 60, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, QStringLiteral("J7-RMX"));
}

// ---- text-button backgrounds ----
std::function<void(QPainter&, int, int)> textButton(QColor top, QColor bottom) {
    // The colours are captured by copy because the function runs after textButton has returned.
    // The gradient spans the height it is given, and the rounded corners leave the ground visible.
    return [top, bottom](QPainter& p, int w, int h) {
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0, 0, w, h), 3, 3);
    };
}

// ---- the program hints' button: switch the hints on again ----
void hintsButton(QPainter& p, int, int) {
    const State states[4] = {State::Inactive, State::Normal, State::Hover, State::Pressed};
    for (int c = 0; c < 4; ++c) {
        // Frames are 212 pixels wide, as in the list's 4 * 212; the face takes 211 of them, which
        // leaves a gap between neighbours.
        const QRectF r(c * 212 + 0.5, 0.5, 211, 20);
        maskButtonFace(p, r, states[c]);
        const QColor ink = states[c] == State::Inactive ? QColor(170, 170, 170) : QColor(30, 80, 160);
        const QPointF shift = states[c] == State::Pressed ? QPointF(1, 1) : QPointF();
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(r.left() + 12, 10.5) + shift, 6.5, 6.5);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        // This box has its middle at 12 and 10.5, the centre of the circle, so the letter sits in
        // the ring; both take the same shift.
        p.drawText(QRectF(r.left() + 6, 3, 12, 15).translated(shift), Qt::AlignCenter, QStringLiteral("i"));
        f.setBold(false);
        p.setFont(f);
        p.setPen(states[c] == State::Inactive ? QColor(160, 160, 160) : QColor(30, 30, 30));
        p.drawText(QRectF(r.left() + 24, 0, 184, 21).translated(shift), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Programmhinweise wieder aktivieren"));
    }
}

// ---- the visual check: an eye ----
void eye(QPainter& p, int w, int h) {
    const QPointF c(w / 2.0, h / 2.0);
    QPainterPath lid;
    lid.moveTo(3, c.y());
    // A quadratic curve only goes half way to its control point, so the lid stays inside the image
    // although the control lies outside. With h = 20 the upper lid peaks at 3.5 and the lower one
    // at 16.5, leaving room for the iris from 5 to 15.
    lid.quadTo(c.x(), -3, w - 3, c.y());
    lid.quadTo(c.x(), h + 3, 3, c.y());
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(lid);
    p.setBrush(QColor(40, 110, 190));
    p.drawEllipse(c, 5, 5);
    p.setBrush(Qt::black);
    p.drawEllipse(c, 2, 2);
}

} // namespace

std::vector<EnvironmentPicture> maskPictures() {
    // The lambdas below copy these colours, since they are called after this function has returned
    // and its locals are gone.
    const QColor blue(30, 80, 160), red(190, 30, 30), green(30, 130, 50);
    // Two of the names differ only in upper and lower case. Where the file system ignores case
    // they are one file and the later entry wins, so keep their colours equal.
    std::vector<EnvironmentPicture> list = {
        {QStringLiteral("Anima2.bmp"), 1 + 85 * 12, 86, kYellow, busyFrames},
        {QStringLiteral("animsandclock.bmp"), 31 * 12, 62, kGrey192, sandClock},
        {QStringLiteral("Glory3.bmp"), 4 * 36, 108, kCream,
         [=](QPainter& p, int, int) {
             // Three rows of 36 fill the height of 108; the row's place is what tells the buttons
             // apart.
             maskButtonRow(p, 0, 36, 36, cross, red);
             maskButtonRow(p, 36, 36, 36, question, blue);
             maskButtonRow(p, 72, 36, 36, tick, green);
         }},
        {QStringLiteral("UComment.bmp"), 62, 66, kCream, commentPicture},
        {QStringLiteral("QvxGrImportButton.bmp"), 4 * 51, 112, Qt::white,
         [=](QPainter& p, int, int) {
             maskButtonRow(p, 0, 51, 33, [](QPainter& q, const QRectF& b, const QColor& ink) { page(q, b, ink, QStringLiteral("RMX")); }, blue);
             // The band must come before its row, as it would cover the buttons. It shows in the
             // gaps between the frames and at their rounded corners.
             p.fillRect(QRectF(0, 36, 4 * 51, 36), kBlueGrey);
             maskButtonRow(p, 36, 51, 36, broom, QColor(60, 60, 60));
             maskButtonRow(p, 76, 51, 36, [](QPainter& q, const QRectF& b, const QColor& ink) { page(q, b, ink, QStringLiteral("ASCII")); }, blue);
         }},
        {QStringLiteral("deskbuts.bmp"), 4 * 38, 288, kCream,
         [=](QPainter& p, int, int) { maskButtonRow(p, 250, 38, 38, folder, QColor(60, 60, 60)); }},
        {QStringLiteral("QvxJ7.bmp"), 56, 15, Qt::white, logo},
        {QStringLiteral("textbuttonbg.bmp"), 120, 19, Qt::white, textButton(QColor(252, 252, 252), QColor(218, 218, 218))},
        {QStringLiteral("TextButtonBg.bmp"), 120, 19, Qt::white, textButton(QColor(252, 252, 252), QColor(218, 218, 218))},
        {QStringLiteral("TextButtonBg_ro.bmp"), 120, 19, Qt::white, textButton(QColor(250, 252, 255), QColor(190, 214, 244))},
        {QStringLiteral("TextButtonBgInaktive.bmp"), 120, 19, Qt::white, textButton(QColor(242, 242, 242), QColor(236, 236, 236))},
        {QStringLiteral("TextButtonBgInaktive_ro.bmp"), 120, 19, Qt::white, textButton(QColor(246, 246, 246), QColor(238, 238, 238))},
        {QStringLiteral("optkontr.bmp"), 35, 20, kCream, eye},
        {QStringLiteral("but_hinweise_reaktivieren.bmp"), 4 * 212, 21, kCream, hintsButton},
    };
    return list;
}
