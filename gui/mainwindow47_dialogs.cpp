// The options dialog and the CLT layup dialogs.
#include "mainwindow47.h"

#include "app/fram52_data.h"
#include "matfreibsphdialog.h"
#include "optionsdialog.h"

void MainWindow47::Einstellungen() {
    auto* dialog = new OptionsDialog(this, &Daten.druck);
    // Other print settings change the report: the joint counts as changed even when
    // nothing was edited, and its results as no longer current.
    if (dialog->exec() == QDialog::Accepted) setDirty();
    dialog->deleteLater();
}

int MainWindow47::MatFreiEinstellungen_1() { return eigener_aufbau(1); }
int MainWindow47::MatFreiEinstellungen_2() { return eigener_aufbau(2); }

int MainWindow47::eigener_aufbau(int platte) {
    auto* dialog = new MatfreiBsphDialog(this, platte == 1 ? &Daten.platte1.aufbau : &Daten.platte2.aufbau);
    if (const CLT_LAYUP* produkt = produkt_bsph(platte)) dialog->vorlage(*produkt);
    const int ergebnis = dialog->exec();
    dialog->deleteLater();
    // An accepted layup is new input: its results are no longer current, it waits to
    // be saved, and the panel takes its thickness.
    if (ergebnis == QDialog::Accepted) {
        setDirty();
        set_D_Platte(platte);
    }
    return ergebnis;
}
