/*
 * Replays each page's list of operations, held in centimetres, on a QPainter scaled to device
 * pixels. Write_Pdf opens the target file and hands a PDF writer to Paint_Pages, which calls
 * Paint_Page for each page in the range; Paint_Page in turn picks the Paint_Op overload by the
 * type held in the variant. Operations are drawn in list order, so a later one covers an earlier
 * one.
 */
#include "lqt_paint.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "lqt_fill_patterns.h"
#include "lqt_page_geometry.h"
#include "lqt_text_metrics.h"

namespace lqt {

namespace {

constexpr double UNDERLINE_DROP = 0.15;     // em below the baseline
constexpr double UNDERLINE_WIDTH = 0.06;    // em
constexpr int PDF_RESOLUTION = 1200;

void Paint_Op(QPainter& p, const Text_Op& t) {
    if (t.text.isEmpty()) return;
    p.save();
    p.translate(t.pos);
    // QPainter turns clockwise for a positive angle while the operation counts counter-clockwise,
    // hence the sign.
    if (t.angle != 0.0) p.rotate(-t.angle);
    const double s = t.em / REFERENCE_PIXELS;
    // From here on one unit is a pixel of the reference font: em 0.3 gives a factor of 0.0003, and
    // an x_scale of 0.5 halves the widths but not the heights. The underline shrinks with the
    // text.
    p.scale(s * t.x_scale, s);
    p.setFont(Report_Font(t.bold));
    p.setPen(t.colour);
    p.drawText(QPointF(0, 0), t.text);
    if (t.underline) {
        const double advance = Text_Advance_Em(t.text, t.bold) * REFERENCE_PIXELS;
        p.setPen(QPen(t.colour, UNDERLINE_WIDTH * REFERENCE_PIXELS, Qt::SolidLine, Qt::FlatCap));
        const double y = UNDERLINE_DROP * REFERENCE_PIXELS;
        p.drawLine(QPointF(0, y), QPointF(advance, y));
    }
    p.restore();
}

void Paint_Op(QPainter& p, const Line_Op& l) {
    QPen pen(l.colour, l.width, Qt::SolidLine, l.dashes.empty() ? Qt::SquareCap : Qt::FlatCap);
    // Lengths are divided by the width below, so a line of width 0 stays solid.
    if (!l.dashes.empty() && l.width > 0.0) {
        QVector<qreal> pattern;
        // Qt measures dashes in pen widths: 0.09 cm at a width of 0.018 cm becomes 5. The floor
        // keeps a length of 0 from giving an empty entry.
        for (double d : l.dashes) pattern << std::max(d / l.width, 0.01);
        pen.setDashPattern(pattern);
    }
    p.setPen(pen);
    p.drawLine(l.a, l.b);
}

void Paint_Op(QPainter& p, const Fill_Op& f) { Paint_Fill(p, f.polygon, f.pattern, f.colour); }

void Paint_Op(QPainter& p, const Image_Op& i) { p.drawImage(i.rect, i.image); }

} // namespace

void Paint_Page(QPainter& p, const Page& page, double pixels_per_cm) {
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(pixels_per_cm, pixels_per_cm);
    for (const Page_Op& op : page.ops) std::visit([&p](const auto& o) { Paint_Op(p, o); }, op);
    p.restore();
}

bool Paint_Pages(const Pages& pages, QPagedPaintDevice& device, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(pages.pages.size()) - 1);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double pixels_per_cm = device.logicalDpiX() / 2.54;
    for (int i = first; i <= last; ++i) {
        // The device starts with its first page open, so a new one is asked for only between
        // pages.
        if (i > first && !device.newPage()) return false;
        Paint_Page(painter, pages.pages[i], pixels_per_cm);
    }
    return painter.end();
}

bool Write_Pdf(const Pages& pages, const QString& path, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    {
        // The inner block destroys the writer before the commit below, so that its output is
        // complete in the file by then.
        QPdfWriter pdf(&file);
        pdf.setResolution(PDF_RESOLUTION);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(pages.title);
        pdf.setCreator(QStringLiteral("J7-FRM47"));
        if (!Paint_Pages(pages, pdf, 0, static_cast<int>(pages.pages.size()) - 1)) {
            file.cancelWriting();
            if (error) *error = QStringLiteral("PDF kann nicht geschrieben werden");
            return false;
        }
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace lqt
