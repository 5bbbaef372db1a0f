// Calculation run and verification display.
#include "mainwindow47.h"

void MainWindow47::show_Verbindungsmittel(int) {}
void MainWindow47::connect_Verbindungsmittel() {}
void MainWindow47::display_nachweise(int) {}
void MainWindow47::startCalculation() {}
