// j7-lqtpdf LISTFILE PDFFILE: writes the pages of a list file (a report) as a PDF file.
//
// Needs no display. The PDF is written beside PDFFILE and renamed over it when
// complete. Exit status 0 when written; 1 with one line on stderr when the list file
// cannot be read or is damaged (the line names it and the damaged line) or the PDF
// cannot be written, PDFFILE then untouched; 2 with the usage line for other arguments.
#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <string>

#include "lqt_page_layout.h"
#include "lqt_paint.h"

#if defined(__SANITIZE_ADDRESS__)
// In a sanitizer build: Qt and its platform plug-in keep their start-up objects (the
// screen, fontconfig's caches) past the application's end; the tool cannot free them,
// and a report of them would turn every run into a failure.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt5Gui\nleak:libQt5Core\nleak:libqoffscreen\nleak:libfontconfig\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

int main(int argc, char** argv) {
    if (argc != 3 || argv[1][0] == '\0' || argv[2][0] == '\0') {
        std::fprintf(stderr, "usage: j7-lqtpdf LISTFILE PDFFILE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (a missing runtime folder and the like) are no concern of the
    // caller, who reads one line on stderr for a failure.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int qt_argc = 1;
    QGuiApplication app(qt_argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    const std::string list_file = argv[1];
    lqt::Pages pages;
    std::string message;
    if (!lqt::Lay_Out_File(list_file, pages, message)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    QString error;
    const QString pdf_file = QString::fromLocal8Bit(argv[2]);
    if (!lqt::Write_Pdf(pages, pdf_file, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
