/*
 * Draws text, lines, fills, masks and pictures into a QImage with QPainter, and installs the
 * measurers that tell the platform layer how wide text will be. Text and Boxed_Text take their
 * font from Qt_Font_Of and their characters from Drawn_Text, as the measurers do, so measured and
 * drawn widths belong together. A drawing method makes a short-lived painter, lets Prepare map
 * screen coordinates onto the image, draws, and then calls changed_ if it is set. Without an image
 * the drawing methods return early.
 */
#include "draw_target_qt.h"

#include <QBitmap>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "core_text_qt.h"
#include "paths.h"
#include "rmx_env.h"
#include "screen_text.h"

namespace {

// Drawn text: byte 6 is the tick of the environment's symbol font.
QString Drawn_Text(const std::string& text) {
    QString t = Core_To_QString(text);
    t.replace(QChar(6), QChar(0x2713));
    return t;
}

} // namespace

QFont Qt_Font_Of(int font) {
    // The low 16 bits choose face and size, and bit 0x10000 makes the font bold: 0x11002 is the
    // proportional face at 10 pixels in bold.
    const int base = font & 0xFFFF;
    QFont f;
    if ((base & 0x1000) == 0) {
        // The fixed-cell font: 8 pixels a character.
        f = QFont(QStringLiteral("DejaVu Sans Mono"));
        f.setStyleHint(QFont::Monospace);
        f.setPixelSize(13);
    } else {
        f = QFont(QStringLiteral("DejaVu Sans"));
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize((base & 0xFFF) == 2 ? 10 : 12);
    }
    f.setBold((font & 0x10000) != 0);
    return f;
}

void Install_Qt_Text_Measurer() {
    // Measuring shapes the text anew each time, and the sheets measure the same texts
    // over and over (the factors of a list of thousands of collectives): the widths are
    // kept, per font, up to a bound.
    platform::Set_Window_Text_Measurer([](const char* text, int n, int font) {
        static std::unordered_map<std::string, int> widths;
        constexpr size_t kMostKept = 1 << 16;
        std::string key(text, static_cast<size_t>(n));
        // The font's bytes have a fixed length and come last, so two different pairs of text and
        // font cannot form the same key.
        key.append(reinterpret_cast<const char*>(&font), sizeof font);
        if (const auto it = widths.find(key); it != widths.end()) return it->second;
        // At 65536 entries the whole table is dropped and fills again from the texts still in use.
        if (widths.size() >= kMostKept) widths.clear();
        const int width =
            QFontMetrics(Qt_Font_Of(font)).horizontalAdvance(Drawn_Text(std::string(text, static_cast<size_t>(n))));
        widths.emplace(std::move(key), width);
        return width;
    });
    // A character's advance with its fraction, kept per font and byte.
    platform::Set_Window_Char_Advance_Measurer([](unsigned char byte, int font) {
        static std::unordered_map<int, std::array<double, 256>> advances;
        auto [at, added] = advances.try_emplace(font);
        // The first question about a font measures all 256 bytes at once; later ones only index
        // the array.
        if (added) {
            const QFontMetricsF metrics(Qt_Font_Of(font));
            for (int b = 0; b < 256; ++b) {
                const QString one = Drawn_Text(std::string(1, static_cast<char>(b)));
                at->second[static_cast<size_t>(b)] = one.size() == 1 ? metrics.horizontalAdvance(one[0])
                                                                     : metrics.horizontalAdvance(one);
            }
        }
        return at->second[byte];
    });
}

namespace {

QColor Colour(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Takes the corners in any order and counts both as inside: x from 10 to 14 is 5 pixels wide, and
// equal corners still give one pixel.
QRect Inclusive(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

// A painter on the image with the style's clip rectangle and drawing mode, in screen
// coordinates.
void Prepare(QPainter& p, QPoint origin, const platform::Draw_Style& style) {
    // The shift must come before the clip, which is given in screen coordinates too. With origin
    // (100, 50) the screen point (110, 60) lands on image pixel (10, 10).
    p.translate(-origin);
    if (style.clipped)
        p.setClipRect(Inclusive(style.clip[0], style.clip[1], style.clip[2], style.clip[3]));
    // With exclusive or, drawing the same fill a second time brings the earlier colours back.
    if (style.exclusive_or) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}

// The same for text in the style's font and pen colour.
void Prepare_Text(QPainter& p, QPoint origin, const platform::Draw_Style& style) {
    Prepare(p, origin, style);
    p.setFont(Qt_Font_Of(style.font));
    p.setPen(Colour(style.rgb));
}

QBrush Brush(const platform::Draw_Style& style) {
    if (!style.fill_pattern) return QBrush(Colour(style.rgb));
    QImage bits(16, 16, QImage::Format_Mono);
    bits.setColor(0, qRgb(255, 255, 255));
    bits.setColor(1, qRgb(0, 0, 0));
    // Each pattern word is one row, with bit 15 as its leftmost pixel.
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) bits.setPixel(c, r, (style.fill_pattern[r] >> (15 - c)) & 1);
    QBrush brush(Colour(style.rgb));
    // As the texture is a QBitmap, its set bits are painted in the brush colour and the clear bits
    // leave the image as it was.
    brush.setTexture(QBitmap::fromImage(bits));
    return brush;
}

// Qt alignment of the box bits of the window library.
int Alignment(int mode) {
    // The higher bit wins in each direction, so 6 aligns right like 4. Mode 18 centres both ways,
    // and 0 means top left.
    int a = 0;
    if (mode & 4) a |= Qt::AlignRight;
    else if (mode & 2) a |= Qt::AlignHCenter;
    else a |= Qt::AlignLeft;
    if (mode & 32) a |= Qt::AlignBottom;
    else if (mode & 16) a |= Qt::AlignVCenter;
    else a |= Qt::AlignTop;
    return a;
}

} // namespace

// The picture of a file, read once; null image when it cannot be read.
const QImage& Picture_Of(const std::string& file) {
    // Failed reads are kept as null images too, so a missing file is not tried again and a file
    // changed on disk is not read again. Use the returned reference before asking for another
    // picture, as an insert may move the entries.
    static QHash<QString, QImage> cache;
    const QString path = QFile::decodeName(platform::Native_Path(file).c_str());
    auto it = cache.find(path);
    if (it != cache.end()) return *it;
    QImage image(path);
    // A name relative to nowhere is looked up in the environment's data folder.
    if (image.isNull() && QFileInfo(path).isRelative())
        if (const char* data = RMXGetEnv("DATA"))
            image.load(QFile::decodeName(platform::Path_Join(data, platform::Native_Path(file)).c_str()));
    // Picture depends on this format: it reads the pixels as 32-bit values and clears them to make
    // them transparent.
    return *cache.insert(path, image.convertToFormat(QImage::Format_ARGB32));
}

// The target only keeps the pointer, so the image must outlive it or be replaced through
// Set_Image. An empty changed function is allowed.
Image_Draw_Target::Image_Draw_Target(QImage* image, QPoint origin, std::function<void()> changed)
    : image_(image), origin_(origin), changed_(std::move(changed)) {}

// A null image switches drawing off; changed_ is not called here.
void Image_Draw_Target::Set_Image(QImage* image, QPoint origin) {
    image_ = image;
    origin_ = origin;
}

void Image_Draw_Target::Fill_Rect(int x1, int y1, int x2, int y2, const platform::Draw_Style& style) {
    if (!image_) return;
    QPainter p(image_);
    Prepare(p, origin_, style);
    p.fillRect(Inclusive(x1, y1, x2, y2), Brush(style));
    if (changed_) changed_();
}

void Image_Draw_Target::Line(int x1, int y1, int x2, int y2, int width, const platform::Draw_Style& style) {
    if (!image_) return;
    QPainter p(image_);
    Prepare(p, origin_, style);
    const QColor c = Colour(style.rgb);
    // A pattern applies only to lines of width 1 or less; wider ones are solid. The square cap
    // extends them by half the width at both ends.
    if (style.line_pattern == 0 || width > 1) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(x1, y1, x2, y2);
    } else {
        // Pixel by pixel, so that the pattern starts anew with every line.
        p.setPen(c);
        const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        // Bresenham's method with dy held negative, so err weighs both axes at once. From (0, 0)
        // to (4, 2) err starts at 2 and the points are (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
        int err = dx + dy, x = x1, y = y1, i = 0;
        for (;;) {
            // Bit 31 belongs to the first pixel and the pattern repeats after 32 steps: 0xF0F0F0F0
            // gives four pixels on, four off.
            if ((style.line_pattern >> (31 - (i % 32))) & 1u) p.drawPoint(x, y);
            // Testing after the drawing includes the end point, and a line whose ends coincide
            // still gives one dot.
            if (x == x2 && y == y2) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
            ++i;
        }
    }
    if (changed_) changed_();
}

void Image_Draw_Target::Polygon(int n, const int* xs, const int* ys, const platform::Draw_Style& style) {
    if (!image_) return;
    QPolygon poly;
    for (int i = 0; i < n; ++i) poly << QPoint(xs[i], ys[i]);
    QPainter p(image_);
    Prepare(p, origin_, style);
    // Without a pen only the inside is painted, with no outline in a second colour or width.
    p.setPen(Qt::NoPen);
    p.setBrush(Brush(style));
    p.drawPolygon(poly);
    if (changed_) changed_();
}

void Image_Draw_Target::Mask(int x1, int y1, int x2, int y2, const unsigned short* bits, int mode,
                             const platform::Draw_Style& style) {
    if (!image_) return;
    const QRect r = Inclusive(x1, y1, x2, y2);
    QPainter p(image_);
    Prepare(p, origin_, style);
    // A row is one 16-bit word, so columns past the sixteenth stay untouched. The caller must
    // supply a word for each row of the rectangle.
    const int w = std::min(r.width(), 16);
    for (int row = 0; row < r.height(); ++row) {
        for (int col = 0; col < w; ++col) {
            const bool set = (bits[row] >> (15 - col)) & 1;
            if (set) p.fillRect(r.left() + col, r.top() + row, 1, 1, Colour(style.rgb));
            else if (mode == 1) p.fillRect(r.left() + col, r.top() + row, 1, 1, Colour(style.back_rgb));
        }
    }
    if (changed_) changed_();
}

void Image_Draw_Target::Text(int x, int y, const std::string& text, int direction,
                             const platform::Draw_Style& style) {
    if (!image_) return;
    QPainter p(image_);
    Prepare_Text(p, origin_, style);
    // Moving the origin before turning makes the text rotate about its own start, which lies on
    // the baseline. 256 reads upwards, 1024 downwards and 512 upside down.
    p.translate(x, y);
    if (direction == 256) p.rotate(-90);
    else if (direction == 512) p.rotate(180);
    else if (direction == 1024) p.rotate(90);
    p.drawText(0, 0, Drawn_Text(text));
    if (changed_) changed_();
}

void Image_Draw_Target::Boxed_Text(int x1, int y1, int x2, int y2, const std::string& text, int mode,
                                   const platform::Draw_Style& style) {
    if (!image_) return;
    QPainter p(image_);
    Prepare_Text(p, origin_, style);
    // Text too large for the box runs over its edges; only the style's clip rectangle cuts it.
    p.drawText(Inclusive(x1, y1, x2, y2), Alignment(mode) | Qt::TextDontClip, Drawn_Text(text));
    if (changed_) changed_();
}

void Image_Draw_Target::Scaled_Text(int x, int y, const std::string& text, double height, double expansion,
                                    double spacing, double angle, int mode, const platform::Draw_Style& style) {
    if (!image_ || height <= 0) return;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, qRound(height)));
    // Qt takes the stretch in percent, so an expansion of 0.5 becomes 50; the clamp keeps it
    // within 1 to 4000.
    f.setStretch(std::clamp(qRound(expansion * 100), 1, 4000));
    // Spacing is a fraction of the height: 0.1 at height 20 adds 2 pixels after each character.
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing * height);
    const QString t = Drawn_Text(text);
    const QFontMetrics fm(f);
    const int w = fm.horizontalAdvance(t);
    // The same bits as in Alignment, turned into offsets from the anchor to the start of the
    // baseline. For mode 18, width 60 and ascent 16 they are -30 and 8. The bottom case puts the
    // baseline itself on the anchor.
    const int dx = (mode & 4) ? -w : (mode & 2) ? -w / 2 : 0;
    const int dy = (mode & 32) ? 0 : (mode & 16) ? fm.ascent() / 2 : fm.ascent();
    QPainter p(image_);
    Prepare(p, origin_, style);
    p.setFont(f);
    p.setPen(Colour(style.rgb));
    p.translate(x, y);
    // The angle comes in radians counted anticlockwise, while Qt turns clockwise in degrees, hence
    // the minus sign.
    p.rotate(-qRadiansToDegrees(angle));
    p.drawText(dx, dy, t);
    if (changed_) changed_();
}

void Image_Draw_Target::Picture(const std::string& file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                                int y2, int mode, int transparent_rgb, const platform::Draw_Style& style) {
    if (!image_) return;
    const QImage& whole = Picture_Of(file);
    if (whole.isNull()) return;
    // A negative right or bottom edge stands for the last column or row, so 0, 0, -1, -1 takes the
    // whole picture.
    if (sx2 < 0) sx2 = whole.width() - 1;
    if (sy2 < 0) sy2 = whole.height() - 1;
    QImage part = whole.copy(Inclusive(sx1, sy1, sx2, sy2));
    if (transparent_rgb >= 0) {
        // The comparison ignores alpha, and a match becomes fully transparent. This changes only
        // the copied part, never the cached picture.
        const QRgb key = qRgb((transparent_rgb >> 16) & 0xFF, (transparent_rgb >> 8) & 0xFF, transparent_rgb & 0xFF);
        for (int r = 0; r < part.height(); ++r) {
            auto* line = reinterpret_cast<QRgb*>(part.scanLine(r));
            for (int c = 0; c < part.width(); ++c)
                if ((line[c] & 0xFFFFFF) == (key & 0xFFFFFF)) line[c] = 0;
        }
    }
    const QRect box = Inclusive(x1, y1, x2, y2);
    QPainter p(image_);
    Prepare(p, origin_, style);
    // Mode 201 stretches the part to fill the box. Other modes keep its size and only align it, so
    // a part larger than the box reaches past it.
    if (mode == 201) {
        p.drawImage(box, part);
    } else {
        QRect placed(QPoint(0, 0), part.size());
        const int a = Alignment(mode);
        if (a & Qt::AlignRight) placed.moveRight(box.right());
        else if (a & Qt::AlignHCenter) placed.moveLeft(box.left() + (box.width() - part.width()) / 2);
        else placed.moveLeft(box.left());
        if (a & Qt::AlignBottom) placed.moveBottom(box.bottom());
        else if (a & Qt::AlignVCenter) placed.moveTop(box.top() + (box.height() - part.height()) / 2);
        else placed.moveTop(box.top());
        p.drawImage(placed.topLeft(), part);
    }
    if (changed_) changed_();
}

void Image_Draw_Target::Clear(const platform::Draw_Style& style) {
    if (!image_) return;
    // This fills the whole image without a painter, so the style's clip rectangle and exclusive-or
    // mode have no effect.
    image_->fill(Colour(style.back_rgb));
    if (changed_) changed_();
}

std::vector<unsigned char> Image_Draw_Target::Grab(int x1, int y1, int x2, int y2) {
    const QRect r = Inclusive(x1, y1, x2, y2);
    // The result has four bytes a pixel for the full rectangle even without an image, when it is
    // all zeros.
    std::vector<unsigned char> out(static_cast<size_t>(r.width()) * static_cast<size_t>(r.height()) * 4, 0);
    if (!image_) return out;
    const QImage part = image_->copy(r.translated(-origin_)).convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < part.height(); ++row)
        std::memcpy(out.data() + static_cast<size_t>(row) * static_cast<size_t>(r.width()) * 4, part.constScanLine(row),
                    static_cast<size_t>(r.width()) * 4);
    return out;
}

void Image_Draw_Target::Put(int x1, int y1, int x2, int y2, const std::vector<unsigned char>& pixels) {
    const QRect r = Inclusive(x1, y1, x2, y2);
    // Accepts only a buffer of exactly the size Grab returns for the same rectangle; anything else
    // draws nothing.
    if (!image_ || pixels.size() != static_cast<size_t>(r.width()) * static_cast<size_t>(r.height()) * 4) return;
    QImage part(pixels.data(), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32);
    QPainter p(image_);
    // Prepare is left out, so the origin is subtracted by hand and the saved pixels go back
    // without clip or exclusive or.
    p.drawImage(r.topLeft() - origin_, part);
    if (changed_) changed_();
}

// Drawing has already reached the image by now, so this only repeats the notice, even when no
// image is set.
void Image_Draw_Target::Flush() {
    if (changed_) changed_();
}
