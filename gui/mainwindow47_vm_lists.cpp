// Fastener diameters and lengths.
#include "mainwindow47.h"

void MainWindow47::fill_cb_vm_l_nocheck(int) {}
void MainWindow47::fill_cb_vm_l_check(int) {}
void MainWindow47::check_allowed_screws() {}
