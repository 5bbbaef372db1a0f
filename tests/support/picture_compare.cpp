/*
 * Compares two images pixel by pixel once both are in the same form, and reports the first
 * difference as a gtest result. The expected picture makes a round trip through a pixmap, then
 * both sides become ARGB32. Sizes are compared before any pixel is read, so the loops stay inside
 * both images.
 */
#include "picture_compare.h"

#include <QPixmap>

namespace j7test {

namespace {

::testing::AssertionResult Same_Size(const QImage& actual, const QImage& expected) {
    // Two null images have equal sizes and no pixels, so they would pass as equal without these
    // checks.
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

} // namespace j7test
