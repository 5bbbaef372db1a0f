// Connection type and panels.
#include "mainwindow47.h"

int MainWindow47::get_verbindungstyp() const {
    const QRadioButton* const typen[] = {rbDeckOben, rbDeckUnten, rbDeckBeidseitg, rbSLOT,
                                         rbX_FIX_C45, rbX_FIX_C90, rbVollgewinde};
    for (int typ = 0; typ < 7; ++typ)
        if (typen[typ]->isChecked()) return typ;
    return -1;
}

void MainWindow47::set_D_Platte1() {}
void MainWindow47::set_D_Platte2() {}
void MainWindow47::check_D_equal() {}
void MainWindow47::check_allowed_bsph(int, int) {}
void MainWindow47::setActivitys() {}
void MainWindow47::setActivitysTyp_2() {}
void MainWindow47::fill_hersteller_typ_1() {}
void MainWindow47::fill_hersteller_typ_2() {}
void MainWindow47::setVerbinderNotAllowedMassivholz() {}
