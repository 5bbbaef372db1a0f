// The annex editor NAD-Lux: started by the timber program (and the environment) with the
// name of the current annex. It makes that annex current in its own process and shows
// the sheet "Nationalen Anhang bearbeiten" until it is closed.
#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <clocale>

#include "nad_list.h"
#include "nadlux_sheet.h"
#include "platform_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("NAD-Lux"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Annex files are written with a decimal point whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    Platform_Window_Install();
    const char* name = argc > 1 ? argv[1] : nullptr;
    // The sheet runs inside the event loop: a modal window opened before it would not be
    // shown on every platform.
    QTimer::singleShot(0, [name] {
        NAD_Set_Current_By_Name(name);
        QApplication::exit(NAD_Lux_Sheet());
    });
    return app.exec();
}
