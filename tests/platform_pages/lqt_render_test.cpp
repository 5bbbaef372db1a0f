// A rendered page compared with its committed reference image.
//
// Page 1 of grafik.lqt (lines, dashes, colours, fill patterns, texts with height,
// angle and alignment, a table with a rule and a shaded row, symbol placeholders,
// pictures) drawn at 30 pixels per cm (630 x 891 pixels) on white. Tolerance: a pixel
// counts as different when one of its channels differs by more than 64 of 255
// (antialiasing and glyph rasterisation differ slightly between font and Qt builds);
// at most 0.5 % of the pixels may differ. A drawing fault (a missing line, a shifted
// block, a wrong colour or pattern) changes far more than that.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <cmath>
#include <algorithm>

#include "lqt_paint.h"
#include "pages_fixture.h"

namespace {

constexpr double PIXELS_PER_CM = 30.0;
constexpr int CHANNEL_TOLERANCE = 64;
constexpr double SHARE_TOLERANCE = 0.005;

QImage Render(const lqt::Page& page) {
    QImage image(static_cast<int>(std::lround(21.0 * PIXELS_PER_CM)), static_cast<int>(std::lround(29.7 * PIXELS_PER_CM)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    lqt::Paint_Page(p, page, PIXELS_PER_CM);
    p.end();
    return image;
}

double Different_Share(const QImage& a, const QImage& b) {
    long different = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (std::abs(qRed(ra[x]) - qRed(rb[x])) > CHANNEL_TOLERANCE ||
                std::abs(qGreen(ra[x]) - qGreen(rb[x])) > CHANNEL_TOLERANCE ||
                std::abs(qBlue(ra[x]) - qBlue(rb[x])) > CHANNEL_TOLERANCE)
                ++different;
        }
    }
    return static_cast<double>(different) / (static_cast<double>(a.width()) * a.height());
}

TEST(LqtRender, PageMatchesItsReferenceImage) {
    const lqt::Pages pages = p2test::Pages_Of(p2test::Data("grafik.lqt"));
    ASSERT_FALSE(pages.pages.empty());
    const QImage rendered = Render(pages.pages[0]);
    const QString reference = QString::fromStdString(p2test::Data("grafik_page1.png"));
    if (std::getenv("J7_WRITE_GOLDEN")) {
        ASSERT_TRUE(rendered.save(reference));
        return;
    }
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no reference image " << reference.toStdString();
    ASSERT_EQ(expected.size(), rendered.size());
    EXPECT_LE(Different_Share(rendered, expected), SHARE_TOLERANCE);
}

TEST(LqtRender, TheComparisonSeesMissingAreas) {
    // The same page without its filled areas (patterns, shaded row, paper boxes) is
    // beyond the tolerance.
    lqt::Pages pages = p2test::Pages_Of(p2test::Data("grafik.lqt"));
    const QImage full = Render(pages.pages[0]);
    auto& ops = pages.pages[0].ops;
    ops.erase(std::remove_if(ops.begin(), ops.end(),
                             [](const lqt::Page_Op& op) { return std::holds_alternative<lqt::Fill_Op>(op); }),
              ops.end());
    EXPECT_GT(Different_Share(Render(pages.pages[0]), full), SHARE_TOLERANCE);
}

} // namespace
