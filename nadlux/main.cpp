// The annex editor NAD-Lux: started by the timber program (and the environment) with the
// name of the current annex. It makes that annex current in its own process and shows
// the sheet "Nationalen Anhang bearbeiten" until it is closed.
#include <QApplication>
#include <QTimer>
#include <QTranslator>
#include <string>

#include "command_line_text.h"
#include "nad_list.h"
#include "nadlux_sheet.h"
#include "nadlux_start.h"
#include "platform_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTranslator qt_translator;
    QTranslator qtbase_translator;
    NAD_Lux_Start(app, qt_translator, qtbase_translator);
    Platform_Window_Install();
    // The name comes in the system's encoding (typed in a shell, or handed on by the
    // timber program's annex dialog); the annexes are named in core text.
    const bool named = argc > 1;
    const std::string name = named ? Argument_As_Core_Text(QByteArray(argv[1])) : std::string();
    // The sheet runs inside the event loop: a modal window opened before it would not be
    // shown on every platform.
    QTimer::singleShot(0, [named, name] {
        NAD_Set_Current_By_Name(named ? name.c_str() : nullptr);
        QApplication::exit(NAD_Lux_Sheet());
    });
    return app.exec();
}
