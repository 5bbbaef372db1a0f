// The yardstick of the start-up measurement: Qt's own start to a first window, with
// nothing of the program's. bench/time_start.sh times it the same way as the joint
// program, so that the ratio of the two says what the program's own start costs.
//
//   bench_leeres_fenster [TITLE]      (default "Leeres Fenster")
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Leeres Fenster"));
    fenster.show();
    return app.exec();
}
