// The second yardstick of the start-up measurement: Qt's start to a first window that
// shows one line of text, with nothing of the program's. Unlike the empty window it
// pays for what any window with text pays once (the font database, one font, the text
// laid out), so the joint program's ratio to it says what its own start costs beyond
// that. bench/time_start.sh times it the same way as the joint program.
//
//   bench_text_fenster [TITLE]      (default "Fenster mit Text")
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Fenster mit Text"));
    fenster.setCentralWidget(new QLabel(QStringLiteral("Anschluss von Brettsperrholzplatten")));
    fenster.show();
    return app.exec();
}
