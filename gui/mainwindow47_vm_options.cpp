// Fastener options.
#include "mainwindow47.h"

void MainWindow47::uncheck_vorgebohrt() {}
void MainWindow47::uncheck_vorgebohrt_12_8_1_8() {}
void MainWindow47::check_vm_benutzerdefiniert() {}
void MainWindow47::check_vorgebohrt() {}
void MainWindow47::set_fuk_guete() {}
void MainWindow47::set_auto_unterleg() {}
void MainWindow47::set_spax_benutzer() {}
void MainWindow47::set_assy_benutzer() {}
void MainWindow47::set_frei_l() {}
