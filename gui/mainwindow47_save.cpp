// Saving and leaving.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>

#include "app/fram52_data.h"
#include "exitdialog.h"
#include "mainwindow47.h"

bool MainWindow47::fileSave() {
    saveSettings();
    maske2data();
    // A failed write has shown its box; the window stays modified.
    return Daten.write_data() != 0;
}

void MainWindow47::ExitClicked() {
    ExitDialog dialog;
    switch (dialog.exec()) {
    case ExitDialog::ENDE_MIT_SPEICHERN:
        // When the input could not be written the user keeps the window and the input.
        if (fileSave()) QCoreApplication::exit(EXIT_GESPEICHERT);
        break;
    case ExitDialog::ENDE_OHNE_SPEICHERN:
        QCoreApplication::exit(EXIT_OHNE_SPEICHERN);
        break;
    default:
        break;
    }
}

bool MainWindow47::ask_beenden() {
    if (!isWindowModified()) return true;
    QMessageBox frage(QMessageBox::Warning, QStringLiteral("Achtung"),
                      QStringLiteral("Programm beenden\nohne vorherhige\nDatensicherung ?"),
                      QMessageBox::Yes | QMessageBox::No, nullptr);
    frage.setDefaultButton(QMessageBox::No);
    return frage.exec() == QMessageBox::Yes;
}

void MainWindow47::closeEvent(QCloseEvent* event) {
    if (!ask_beenden()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::exit(EXIT_CLOSED);
}
