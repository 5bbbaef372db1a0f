/*
 * Sets a printer up for a report's pages, then lets the print dialog choose the printer and the
 * range before handing the pages to Paint_Pages. A dialog that is not accepted paints nothing.
 */
#include "lqt_print_qt.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <algorithm>

#include "lqt_paint.h"

namespace lqt {

void Prepare_Printer(QPrinter& printer, const QString& document_name) {
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setDocName(document_name);
}

Print_Result Print_With_Dialog(const Pages& pages, QPrinter& printer, int current_page, QWidget* parent) {
    const int count = static_cast<int>(pages.pages.size());
    QPrintDialog ask(&printer, parent);
    ask.setMinMax(1, count);
    ask.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    if (ask.exec() != QDialog::Accepted) return Print_Result::cancelled;
    int first = 0, last = count - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // The dialog counts pages from 1, the painter from 0: pages 3 to 5 become 2 to 4. An end
        // before the start prints just the start page.
        first = printer.fromPage() - 1;
        last = std::max(first, printer.toPage() - 1);
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = current_page;
    }
    return Paint_Pages(pages, printer, first, last) ? Print_Result::printed : Print_Result::failed;
}

} // namespace lqt
