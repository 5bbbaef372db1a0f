// Connection type and panels.
#include "mainwindow47.h"

void MainWindow47::set_D_Platte1() {}
void MainWindow47::set_D_Platte2() {}
void MainWindow47::check_D_equal() {}
void MainWindow47::check_allowed_bsph(int, int) {}
void MainWindow47::setActivitys() {}
void MainWindow47::setActivitysTyp_2() {}
void MainWindow47::fill_hersteller_typ_1() {}
void MainWindow47::fill_hersteller_typ_2() {}
void MainWindow47::setVerbinderNotAllowedMassivholz() {}
