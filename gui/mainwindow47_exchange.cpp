// Exchange between the form and the data object.
#include "mainwindow47.h"

void MainWindow47::data2maske() {}
void MainWindow47::maske2data() {}
