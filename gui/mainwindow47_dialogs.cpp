// The options dialog and the CLT layup dialogs.
#include "mainwindow47.h"

#include "app/fram52_data.h"
#include "optionsdialog.h"

void MainWindow47::Einstellungen() {
    auto* dialog = new OptionsDialog(this, &Daten.druck);
    // Other print settings change the report: the joint counts as changed even when
    // nothing was edited, and its results as no longer current.
    if (dialog->exec() == QDialog::Accepted) setDirty();
    dialog->deleteLater();
}

int MainWindow47::MatFreiEinstellungen_1() { return 0; }
int MainWindow47::MatFreiEinstellungen_2() { return 0; }
