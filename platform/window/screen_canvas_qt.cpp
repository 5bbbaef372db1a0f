#include "screen_canvas_qt.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "screen_text.h"

namespace {

// Shows its part of the screen canvas: over the other windows, letting the mouse and
// the keyboard through, or (while a key is offered) as a window that takes the keyboard.
class Canvas_Window : public QWidget {
public:
    Canvas_Window(const QImage* image, bool takes_keys)
        : QWidget(nullptr, takes_keys ? Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                      : Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                            Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
          image_(image) {
        setObjectName(takes_keys ? QStringLiteral("screen_canvas_keys") : QStringLiteral("screen_canvas"));
        if (takes_keys) {
            setFocusPolicy(Qt::StrongFocus);
            return;
        }
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), *image_, geometry());
    }

private:
    const QImage* image_;
};

QRect Inclusive_Rect(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

// Whether any of the n pixels is not transparent (premultiplied: only the pixel 0 is),
// a word of two pixels at a time.
bool Any_Drawn(const QRgb* pixels, int n) {
    quint64 any = 0;
    int x = 0;
    for (; x + 1 < n; x += 2) {
        quint64 pair;
        std::memcpy(&pair, pixels + x, sizeof pair);
        any |= pair;
    }
    if (x < n) any |= pixels[x];
    return any != 0;
}

// The smallest rectangle inside area holding every pixel that is not transparent: the
// lines of the area without drawing are passed a word at a time, the others looked at
// pixel by pixel from their ends.
QRect Drawn_Bounds(const QImage& image, QRect area) {
    area = area.intersected(image.rect());
    if (area.isEmpty()) return QRect();
    const int first = area.left(), last = area.right();
    int left = last + 1, right = first - 1, top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!Any_Drawn(line + first, area.width())) continue;
        if (top < 0) top = y;
        bottom = y;
        int x = first;
        while (x < left && line[x] == 0) ++x;
        left = std::min(left, x);
        x = last;
        while (x > right && line[x] == 0) --x;
        right = std::max(right, x);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where a text of the font may put pixels when drawn from (x, y): as wide as its
// characters at their widest, its lines high, and turned any way when it is turned.
QRect Text_Reach(int x, int y, const std::string& text, int font, bool turned) {
    const QFontMetrics metrics(Qt_Font_Of(font));
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const int w = metrics.maxWidth() * static_cast<int>(text.size()) + 8;
    const int h = metrics.height() * lines + 8;
    if (!turned) return QRect(x - 8, y - h, w + 8, 2 * h);
    const int r = std::max(w, h);
    return QRect(x - r, y - r, 2 * r + 1, 2 * r + 1);
}

// An image of zero bytes (transparent) whose memory the system gives as it is first
// written: most of a screen-sized canvas is never drawn on, and filling it first took
// longer than showing a progress box on it.
QImage Transparent_Image(int width, int height, QImage::Format format, int bytes_per_pixel) {
    const qsizetype line = (static_cast<qsizetype>(width) * bytes_per_pixel + 3) / 4 * 4;
    void* bytes = std::calloc(static_cast<size_t>(line) * static_cast<size_t>(height), 1);
    if (!bytes) {
        QImage image(width, height, format);
        image.fill(0);
        return image;
    }
    return QImage(static_cast<uchar*>(bytes), width, height, line, format, [](void* p) { std::free(p); }, bytes);
}

} // namespace

Screen_Canvas_Target::Screen_Canvas_Target() : Image_Draw_Target(nullptr, QPoint(0, 0), [this] { Changed(); }) {
    image_ = Transparent_Image(std::max(1, NPIXEL_X), std::max(1, NPIXEL_Y), QImage::Format_ARGB32_Premultiplied, 4);
    xor_lit_ = Transparent_Image(image_.width(), image_.height(), QImage::Format_Alpha8, 1);
    Set_Image(&image_, QPoint(0, 0));
    passing_window_ = new Canvas_Window(&image_, false);
    window_ = passing_window_;
}

template <class Draw>
void Screen_Canvas_Target::Exclusive_Or(QRect bounds, int rgb, Draw draw) {
    bounds = bounds.intersected(image_.rect());
    if (bounds.isEmpty()) return;
    QImage mask(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.translate(-bounds.topLeft());
        draw(p);
    }
    const QRgb colour = static_cast<QRgb>(rgb) & 0xFFFFFFu;
    for (int y = 0; y < bounds.height(); ++y) {
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(image_.scanLine(bounds.top() + y)) + bounds.left();
        uchar* lit = xor_lit_.scanLine(bounds.top() + y) + bounds.left();
        for (int x = 0; x < bounds.width(); ++x) {
            if (qAlpha(m[x]) < 128) continue;
            if (lit[x]) {
                d[x] = 0; // the second drawing puts the pixel out again
                lit[x] = 0;
            } else if (qAlpha(d[x]) == 0) {
                d[x] = 0xFF000000u | colour;
                lit[x] = 1;
            } else {
                d[x] = 0xFF000000u | ((d[x] ^ colour) & 0xFFFFFFu);
            }
        }
    }
    Touch(bounds);
    Changed();
}

void Screen_Canvas_Target::Touch(const QRect& reach) { touched_ |= reach; }

void Screen_Canvas_Target::Fill_Rect(int x1, int y1, int x2, int y2, const platform::Draw_Style& style) {
    const QRect r = Inclusive_Rect(x1, y1, x2, y2);
    if (!style.exclusive_or) {
        Touch(r);
        return Image_Draw_Target::Fill_Rect(x1, y1, x2, y2, style);
    }
    Exclusive_Or(r, style.rgb, [&](QPainter& p) { p.fillRect(r, Qt::white); });
}

void Screen_Canvas_Target::Line(int x1, int y1, int x2, int y2, int width, const platform::Draw_Style& style) {
    const int w = std::max(1, width);
    const QRect reach = Inclusive_Rect(x1, y1, x2, y2).adjusted(-w, -w, w, w);
    if (!style.exclusive_or) {
        Touch(reach);
        return Image_Draw_Target::Line(x1, y1, x2, y2, width, style);
    }
    Exclusive_Or(reach, style.rgb, [&](QPainter& p) {
        p.setPen(QPen(Qt::white, w, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(x1, y1, x2, y2);
    });
}

void Screen_Canvas_Target::Polygon(int n, const int* xs, const int* ys, const platform::Draw_Style& style) {
    QPolygon poly;
    for (int i = 0; i < n; ++i) poly << QPoint(xs[i], ys[i]);
    if (!style.exclusive_or || n < 1) {
        Touch(poly.boundingRect().adjusted(-1, -1, 1, 1));
        return Image_Draw_Target::Polygon(n, xs, ys, style);
    }
    Exclusive_Or(poly.boundingRect(), style.rgb, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(poly);
    });
}

void Screen_Canvas_Target::Mask(int x1, int y1, int x2, int y2, const unsigned short* bits, int mode,
                                const platform::Draw_Style& style) {
    Touch(Inclusive_Rect(x1, y1, x2, y2));
    Image_Draw_Target::Mask(x1, y1, x2, y2, bits, mode, style);
}

void Screen_Canvas_Target::Text(int x, int y, const std::string& text, int direction,
                                const platform::Draw_Style& style) {
    Touch(Text_Reach(x, y, text, style.font, direction != 0));
    Image_Draw_Target::Text(x, y, text, direction, style);
}

void Screen_Canvas_Target::Boxed_Text(int x1, int y1, int x2, int y2, const std::string& text, int mode,
                                      const platform::Draw_Style& style) {
    // Placed in the box, turned or not, and not clipped to it.
    const QRect reach = Text_Reach(0, 0, text, style.font, true);
    Touch(Inclusive_Rect(x1, y1, x2, y2).adjusted(reach.left(), reach.top(), reach.right(), reach.bottom()));
    Image_Draw_Target::Boxed_Text(x1, y1, x2, y2, text, mode, style);
}

void Screen_Canvas_Target::Scaled_Text(int x, int y, const std::string& text, double height, double expansion,
                                       double spacing, double angle, int mode, const platform::Draw_Style& style) {
    const double per_character = height * (std::max(1.0, expansion) + std::abs(spacing)) + 2;
    const int r = static_cast<int>(std::min(1e6, per_character * static_cast<double>(text.size() + 2)));
    Touch(QRect(x - r, y - r, 2 * r + 1, 2 * r + 1));
    Image_Draw_Target::Scaled_Text(x, y, text, height, expansion, spacing, angle, mode, style);
}

void Screen_Canvas_Target::Picture(const std::string& file, int sx1, int sy1, int sx2, int sy2, int x1, int y1,
                                   int x2, int y2, int mode, int transparent_rgb, const platform::Draw_Style& style) {
    // Stretched into the box, or placed unscaled by it (and then as large as it is).
    const QSize size = Picture_Of(file).size();
    Touch(Inclusive_Rect(x1, y1, x2, y2).adjusted(-size.width(), -size.height(), size.width(), size.height()));
    Image_Draw_Target::Picture(file, sx1, sy1, sx2, sy2, x1, y1, x2, y2, mode, transparent_rgb, style);
}

// Saved parts keep their transparency, so that putting them back hides what was drawn.
std::vector<unsigned char> Screen_Canvas_Target::Grab(int x1, int y1, int x2, int y2) {
    const QRect r = Inclusive_Rect(x1, y1, x2, y2);
    std::vector<unsigned char> out(static_cast<size_t>(r.width()) * static_cast<size_t>(r.height()) * 4, 0);
    const QImage part = image_.copy(r);
    for (int row = 0; row < part.height(); ++row)
        std::memcpy(out.data() + static_cast<size_t>(row) * static_cast<size_t>(r.width()) * 4, part.constScanLine(row),
                    static_cast<size_t>(r.width()) * 4);
    return out;
}

void Screen_Canvas_Target::Put(int x1, int y1, int x2, int y2, const std::vector<unsigned char>& pixels) {
    const QRect r = Inclusive_Rect(x1, y1, x2, y2);
    if (pixels.size() != static_cast<size_t>(r.width()) * static_cast<size_t>(r.height()) * 4) return;
    const QImage part(pixels.data(), r.width(), r.height(), r.width() * 4, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(r.topLeft(), part);
    p.end();
    // What was put back is no longer lit by exclusive-or drawing.
    QPainter q(&xor_lit_);
    q.setCompositionMode(QPainter::CompositionMode_Source);
    q.fillRect(r, Qt::transparent);
    Touch(r);
    Changed();
}

void Screen_Canvas_Target::Clear(const platform::Draw_Style&) {
    image_.fill(Qt::transparent);
    xor_lit_.fill(0);
    touched_ = image_.rect();
    Changed();
}

void Screen_Canvas_Target::Flush() { Show_Now(); }

void Screen_Canvas_Target::Changed() {
    if (update_pending_) return;
    update_pending_ = true;
    QTimer::singleShot(0, passing_window_, [this] { Show_Now(); });
}

void Screen_Canvas_Target::Show_Now() {
    update_pending_ = false;
    const QRect drawn = Drawn_Bounds(image_, shown_ | touched_);
    shown_ = drawn;
    touched_ = QRect();
    if (drawn.isEmpty()) {
        window_->hide();
        return;
    }
    window_->setGeometry(drawn);
    window_->setMask(QBitmap::fromImage(image_.copy(drawn).createAlphaMask()));
    if (!window_->isVisible()) {
        window_->show();
        if (window_ == key_window_) window_->activateWindow();
    }
    window_->raise();
    window_->repaint();
}

void Screen_Canvas_Target::Take_Keys(bool take) {
    if (take && !key_window_) key_window_ = new Canvas_Window(&image_, true);
    QWidget* wanted = take ? key_window_ : passing_window_;
    if (wanted == window_) return;
    window_->hide();
    window_ = wanted;
    Show_Now();
}

Screen_Canvas_Target& The_Screen_Canvas() {
    static Screen_Canvas_Target* canvas = new Screen_Canvas_Target;
    return *canvas;
}
