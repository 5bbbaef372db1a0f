#pragma once
// The window side that the managers' programs (j7-einw, j7-nachweise) add to the
// platform's windows: Qt's own texts in German, as the joint program has them (the file
// dialog, the standard buttons); the help file the joint program registers, which holds
// the managers' topics too; the manager's picture behind the questions asked after it
// closed; and the file dialog that offers another name after a failed save of the host
// file.
#include <string>

class QApplication;
class QString;
class QTranslator;

// Installs all of them. The translators are the caller's and live as long as the
// application.
void Install_Manager_Dialogs(QApplication& app, QTranslator& qt, QTranslator& qtbase);

// Every window of the program names the file it works on: the application's display
// name, which the window system's title bars show behind each window's own title
// ("Verwaltung der Einwirkungen — Einwirkungen.dat (/home/statik/Projekt Ü)").
void Name_Manager_Windows(const std::string& path);
QString Manager_Windows_Name(const std::string& path);

// The file dialog for another name, opened on the name proposed (host_session.h): the
// name chosen, empty when the user chose none. Qt's question before replacing a file
// that is there is not asked for the host file (file_path) itself.
std::string Ask_Host_Save_Name(const std::string& proposed_path, const std::string& file_path);
