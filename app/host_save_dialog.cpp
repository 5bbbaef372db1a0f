#include "host_save_dialog.h"

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include "dialog_parent_qt.h"
#include "file_dialog_locale_qt.h"
#include "host_session.h"
#include "sheet_window_qt.h"
#include "startup.h"

namespace {

// Qt's own question before it replaces a file comes for every other file that is there;
// the host file itself is a save into it, which asks its own questions (the file another
// program changed): one question about one file.
class Save_Name_Dialog : public QFileDialog {
public:
    Save_Name_Dialog(QWidget* parent, const std::string& proposed_path, const std::string& file_path)
        : QFileDialog(parent, QStringLiteral("Unter anderem Namen speichern"), QFile::decodeName(proposed_path.c_str())),
          file_path_(file_path) {
        setAcceptMode(QFileDialog::AcceptSave);
        Files_In_Dialog_Locale(this);
    }

protected:
    // Over the manager that asks, or over the picture it left behind when it closed.
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        Place_Over_Asker(this);
    }
    void accept() override {
        const QStringList chosen = selectedFiles();
        const bool host_file =
            !chosen.isEmpty() && Same_Host_File(std::string(QFile::encodeName(chosen.first()).constData()), file_path_);
        setOption(QFileDialog::DontConfirmOverwrite, host_file);
        QFileDialog::accept();
    }

private:
    std::string file_path_;
};

} // namespace

std::string Ask_Host_Save_Name(const std::string& proposed_path, const std::string& file_path) {
    // The same dialog as the joint program's "Als PDF speichern".
    Save_Name_Dialog ask(QApplication::activeWindow(), proposed_path, file_path);
    if (ask.exec() != QDialog::Accepted || ask.selectedFiles().isEmpty()) return {};
    return std::string(QFile::encodeName(ask.selectedFiles().first()).constData());
}

QString Manager_Windows_Name(const std::string& path) {
    const QFileInfo file(QFile::decodeName(path.c_str()));
    return file.fileName() + QStringLiteral(" (") + QDir::toNativeSeparators(file.absolutePath()) + QLatin1Char(')');
}

void Name_Manager_Windows(const std::string& path) { QGuiApplication::setApplicationDisplayName(Manager_Windows_Name(path)); }

void Install_Manager_Dialogs(QApplication& app, QTranslator& qt, QTranslator& qtbase) {
    Startup_Install_Translators(app, qt, qtbase);
    // The managers' help topics stand in the joint program's help file.
    Startup_Init_Help();
    Keep_Last_Sheet_Picture(true);
    Set_Host_Save_Name_Asker(Ask_Host_Save_Name);
}
