// The options dialog and the CLT layup dialogs.
#include "mainwindow47.h"

void MainWindow47::Einstellungen() {}
int MainWindow47::MatFreiEinstellungen_1() { return 0; }
int MainWindow47::MatFreiEinstellungen_2() { return 0; }
