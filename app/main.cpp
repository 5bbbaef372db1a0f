// Entry of the program: started by the integration environment for one component
// position with "Bauteilkennung Icon-Id File-Id Pos-Id".
#include <QApplication>
#include <QTranslator>

#include "mainwindow47.h"
#include "message_screen.h"
#include "nchw_print.h"
#include "platform_window.h"
#include "report_text_wrap.h"
#include "startup.h"

int main(int argc, char** argv) {
    Init_RMX_Runtime();
    // The verification print writes annotations with the report's printer.
    Set_Nchw_Comment_Printer(Print_User_Comment);
    // The message channel's screen-text window draws with the mask helpers.
    Install_Message_Screen_Window();
    if (!Startup_Read_Command_Line(argc, argv)) return 0;
    Startup_Set_Folders();
    Startup_Pass_Private_Datapath();
    Startup_Read_Title();
    Startup_Build_File_Names();
    Startup_Init_Help();

    Startup_Without_OpenGL();
    QApplication app(argc, argv);
    Startup_Set_Application(app);
    Platform_Window_Install();
    QTranslator qt_translator;
    QTranslator qtbase_translator;
    Startup_Install_Translators(app, qt_translator, qtbase_translator);

    MainWindow47 window;
    window.show();
    return app.exec();
}
