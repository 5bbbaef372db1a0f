#include "mainwindow47.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "app/fram52_data.h"
#include "catalogues/vm_katalog.h"
#include "nad/nad_parameter_set.h"
#include "startup.h"

MainWindow47::MainWindow47(QWidget* parent) : QMainWindow(parent) {
    // The catalogues again (a filled table returns at once); the two Simpson
    // catalogues are loaded only here.
    Stift_Kataloge_Laden();
    Read_Ec5_Simpson_CNA();
    Read_Ec5_Simpson_CSA();

    // The position's input, before any widget exists; a new position keeps the defaults.
    Daten.read_data();

    // From here on the fastener rules and texts see the current annex.
    Act_NAD_EC5 = NAD_Get_EC5();

    Daten.clean = true;
    setWindowModified(false);
    connect(&Daten, &FRAM52_DATA::data_saved, this, &MainWindow47::setClean);
    setWindowTitle(QStringLiteral("J7-ZOBR, ") + Positions_Titel + QStringLiteral("[*]"));
}

void MainWindow47::setClean() {
    Daten.clean = true;
    setWindowModified(false);
}

void MainWindow47::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(EXIT_CLOSED);
}
