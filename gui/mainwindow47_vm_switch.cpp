// Fastener kind switch.
#include "mainwindow47.h"

void MainWindow47::switch_method() {}
