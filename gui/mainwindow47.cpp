#include "mainwindow47.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "startup.h"

MainWindow47::MainWindow47(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("J7-ZOBR, ") + Positions_Titel + QStringLiteral("[*]"));
}

void MainWindow47::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(EXIT_CLOSED);
}
