// Splice board, grade lists and joint sketch.
#include "mainwindow47.h"

void MainWindow47::ask_mindestdicke_t() {}
void MainWindow47::set_min_DeckT() {}
void MainWindow47::setPicTyp() {}
void MainWindow47::fill_cb_Decklage() {}
