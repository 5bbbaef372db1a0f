#pragma once
// Drawing laid-out pages: on a painter (screen, printer, image) and into PDF files.
#include <QString>

#include "lqt_pages.h"

class QPainter;
class QPagedPaintDevice;

namespace lqt {

// Draws a page on a painter whose origin is the page's top left corner, at a given
// number of device pixels per centimetre. The painter's state is restored.
void Paint_Page(QPainter& painter, const Page& page, double pixels_per_cm);

// Draws pages first..last (0-based, inclusive) on a paged device (a printer set to
// full-page mode, a PDF writer), one page of the device per page. False when the
// device cannot be painted on.
bool Paint_Pages(const Pages& pages, QPagedPaintDevice& device, int first, int last);

// Writes all pages as a PDF file: into a file beside path, renamed over path when
// complete; path stays untouched when that fails (false with the reason).
bool Write_Pdf(const Pages& pages, const QString& path, QString* error);

} // namespace lqt
