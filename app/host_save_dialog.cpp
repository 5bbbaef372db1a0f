#include "host_save_dialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include "host_session.h"
#include "sheet_window_qt.h"
#include "startup.h"

std::string Ask_Host_Save_Name(const std::string& proposed_path) {
    // The same dialog as the joint program's "Als PDF speichern".
    QFileDialog ask(QApplication::activeWindow(), QStringLiteral("Unter anderem Namen speichern"),
                    QFile::decodeName(proposed_path.c_str()));
    ask.setAcceptMode(QFileDialog::AcceptSave);
    if (ask.exec() != QDialog::Accepted || ask.selectedFiles().isEmpty()) return {};
    return std::string(QFile::encodeName(ask.selectedFiles().first()).constData());
}

void Install_Manager_Dialogs(QApplication& app, QTranslator& qt, QTranslator& qtbase) {
    Startup_Install_Translators(app, qt, qtbase);
    Keep_Last_Sheet_Picture(true);
    Set_Host_Save_Name_Asker(Ask_Host_Save_Name);
}
