#include "host_save_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <string>

#include "host_session.h"

void Install_Host_Save_Name_Dialog() {
    Set_Host_Save_Name_Asker([](const std::string& failed) {
        const QString name = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Unter anderem Namen speichern"),
                                                          QFile::decodeName(failed.c_str()));
        return std::string(QFile::encodeName(name).constData());
    });
}
