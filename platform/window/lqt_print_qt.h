#pragma once
// Printing the pages of a report: a printer set up for them (A4, the whole paper, the
// page's own margins) and the print dialog that chooses the printer and the pages.
#include <QPrinter>

#include "lqt_pages.h"

class QWidget;

namespace lqt {

void Prepare_Printer(QPrinter& printer, const QString& document_name);

enum class Print_Result { printed, cancelled, failed };

// Asks with QPrintDialog (all pages, a range, or the current page) and prints.
Print_Result Print_With_Dialog(const Pages& pages, QPrinter& printer, int current_page, QWidget* parent);

} // namespace lqt
