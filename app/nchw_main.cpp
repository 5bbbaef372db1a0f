// j7-nachweise [FILE]: the verification manager on a host data file (default
// "Einwirkungen.dat" in the working folder), for a person at the screen. Exit status 0,
// or 1 when the file could not be written back.
#include <QApplication>
#include <QTranslator>

#include "host_save_dialog.h"
#include "nchw_host.h"
#include "platform_window.h"
#include "startup.h"

int main(int argc, char** argv) {
    Init_RMX_Runtime();
    // Nothing of the manager draws with OpenGL: the driver is not loaded (as in the joint
    // program; a QT_XCB_GL_INTEGRATION the user has set is kept).
    Startup_Without_OpenGL();
    QApplication app(argc, argv);
    Startup_Set_Application(app);
    Platform_Window_Install();
    QTranslator qt_translator;
    QTranslator qtbase_translator;
    Install_Manager_Dialogs(app, qt_translator, qtbase_translator);
    const char* file = argc > 1 ? argv[1] : "Einwirkungen.dat";
    Name_Manager_Windows(file);
    return Nchw_Host_Run(file);
}
