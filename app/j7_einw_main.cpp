// The actions manager as a program of its own: "j7-einw [FILE]" edits the actions, load
// cases and imperfections of a host data file (by default "Einwirkungen.dat" in the
// working folder, the file the verification program shares).
#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <string>

#include "einw_host_run.h"
#include "host_save_dialog.h"
#include "message_screen.h"
#include "platform_window.h"
#include "rmx_env.h"
#include "startup.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::printf("usage: %s [FILE]\n", argv[0]);
        return 2;
    }
    // The message channel's screen-text window draws with the mask helpers.
    Install_Message_Screen_Window();
    // The working folder of the environment, as the joint program takes it.
    if (const char* cwd = RMXGetEnv("_RMX_CWD_"); cwd && !SetCurrentDirectoryA(cwd)) {
        std::printf("j7-einw: Fehler beim Setzen des CWD=%s\n", cwd);
        std::fflush(stdout);
    }
    // Nothing of the manager draws with OpenGL: the driver is not loaded (as in the joint
    // program; a QT_XCB_GL_INTEGRATION the user has set is kept).
    Startup_Without_OpenGL();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("J7-EINW"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Data files are written with printf: the decimal point must stay a point.
    std::setlocale(LC_NUMERIC, "C");
    Platform_Window_Install();
    QTranslator qt_translator;
    QTranslator qtbase_translator;
    Install_Manager_Dialogs(app, qt_translator, qtbase_translator);
    const char* file = argc > 1 ? argv[1] : EINW_HOST_FILE;
    Name_Manager_Windows(file);
    return Einw_Host_Run(file);
}
