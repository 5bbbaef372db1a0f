// Minimum spacings and splice-board width.
#include "mainwindow47.h"

void MainWindow47::set_min_a1() {}
void MainWindow47::set_min_a2() {}
void MainWindow47::set_max_VM_reihig() {}
void MainWindow47::set_min_DeckB() {}
void MainWindow47::set_VM_rand() {}
