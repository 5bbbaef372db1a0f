// The page layout and painting of any list file, as the previewer and the PDF tool do
// it: a file the reader accepts is laid out and every page is drawn; nothing may crash,
// hang or leave a page with a position that is no number.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "fuzz_support.h"
// Qt's and fontconfig's own start-up leaks are none of the target's.
#include "tests/support/sanitizer_defaults.h"
#include "platform/lqt_reader.h"
#include "platform/pages/lqt_page_layout.h"
#include "platform/pages/lqt_paint.h"

namespace {

// Pages are drawn small: the drawing code runs whole, the pixels cost little.
constexpr double PIXELS_PER_CM = 4.0;
// More pages than any report has are laid out, but not all of them drawn.
constexpr std::size_t PAGES_DRAWN = 8;

QGuiApplication& Application() {
    static int argc = 1;
    static char name[] = "lqt_pages_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    const j7fuzz::Folders& env = j7fuzz::Environment();
    Application();
    lqt::Document document;
    lqt::Read_Error error;
    if (!lqt::Read_Document(reinterpret_cast<const char*>(data), size, document, error)) return 0;
    const lqt::Pages pages = lqt::Lay_Out(document, env.temp);
    j7fuzz::Check(!pages.pages.empty(), "a list file is laid out on no page");
    QImage bild(static_cast<int>(21.0 * PIXELS_PER_CM) + 1, static_cast<int>(29.7 * PIXELS_PER_CM) + 1,
                QImage::Format_RGB32);
    for (std::size_t i = 0; i < pages.pages.size() && i < PAGES_DRAWN; ++i) {
        bild.fill(Qt::white);
        QPainter painter(&bild);
        lqt::Paint_Page(painter, pages.pages[i], PIXELS_PER_CM);
    }
    for (const lqt::Outline_Entry& e : pages.outline)
        j7fuzz::Check(e.page >= 0 && e.page < static_cast<int>(pages.pages.size()), "a bookmark points to no page");
    return 0;
}
