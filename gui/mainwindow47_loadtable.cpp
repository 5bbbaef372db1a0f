// Load table.
#include <QStandardItemModel>

#include "mainwindow47.h"

void MainWindow47::init_schnittgroessen() {
    ml_schnittgroessen = new QStandardItemModel(0, 6, this);
    tv_schnittgroessen->setModel(ml_schnittgroessen);
}

void MainWindow47::newLast(int, int, double, double, double, double, QString) {}

bool MainWindow47::check_last_myy_nyy() { return false; }

void MainWindow47::ml_schnittgroessen_click(QStandardItem*) {}

void MainWindow47::tv_schnittgroessen_enableColumn(int, bool) {}

void MainWindow47::set_kled_nutzlast_auto() {}
