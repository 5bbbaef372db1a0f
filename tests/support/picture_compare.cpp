#include "picture_compare.h"

#include <QPixmap>

#include <cstdlib>

namespace j7test {

namespace {

::testing::AssertionResult Same_Size(const QImage& actual, const QImage& expected) {
    if (actual.isNull()) return ::testing::AssertionFailure() << "no picture";
    if (expected.isNull()) return ::testing::AssertionFailure() << "no expected picture";
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << ", expected "
                                             << expected.width() << "x" << expected.height();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Pixel_Failure(int x, int y, QRgb actual, QRgb expected) {
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is 0x" << std::hex << actual
                                         << ", expected 0x" << expected;
}

} // namespace

QImage Picture_As_Pixmap(const QImage& picture) {
    if (picture.isNull()) return picture;
    return QPixmap::fromImage(picture).toImage();
}

::testing::AssertionResult Shows_Picture(const QImage& shown, const QImage& picture) {
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32);
    const QImage b = Picture_As_Pixmap(picture).convertToFormat(QImage::Format_ARGB32);
    if (auto size = Same_Size(a, b); !size) return size;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return Pixel_Failure(x, y, a.pixel(x, y), b.pixel(x, y));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Same_Drawing_Up_To_Alpha_Rounding(const QImage& actual, const QImage& expected) {
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    if (auto size = Same_Size(a, b); !size) return size;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (p == q) continue;
            const bool opaque = qAlpha(p) == 255 && qAlpha(q) == 255;
            const bool within = std::abs(qRed(p) - qRed(q)) <= 1 && std::abs(qGreen(p) - qGreen(q)) <= 1 &&
                                std::abs(qBlue(p) - qBlue(q)) <= 1 && std::abs(qAlpha(p) - qAlpha(q)) <= 1;
            if (opaque || !within) return Pixel_Failure(x, y, p, q);
        }
    return ::testing::AssertionSuccess();
}

} // namespace j7test
