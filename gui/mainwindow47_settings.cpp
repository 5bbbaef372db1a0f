// Window settings, style sheets, fonts and help.
#include <QApplication>
#include <QFile>
#include <QFontDialog>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <cstdio>

#include "app/startup.h"
#include "app/fram52_data.h"
#include "fenster_platz.h"
#include "helpview.h"
#include "mainwindow47.h"
#include "paths.h"
#include "vm_ben_assy.h"

namespace {

const char* const STYLE_DATEIEN[] = {"\\kelm.css", "\\zobr.css"};

QString Einstellungsdatei() { return QFile::decodeName(Ini_Datei); }

// Every layout below the widget, the innermost first, recomputed with the sizes its
// widgets ask for now: a widget not shown yet keeps the sizes its layout cached before
// the style sheet gave it its fonts.
void Layouts_Auffrischen(QWidget* w) {
    for (QObject* o : w->children()) {
        auto* kind = qobject_cast<QWidget*>(o);
        if (kind && !kind->isWindow()) Layouts_Auffrischen(kind);
    }
    w->updateGeometry();
    if (w->layout()) {
        w->layout()->invalidate();
        w->layout()->activate();
    }
}

// The frame a window manager puts round the window, which is known only once the window
// is shown: a title bar and narrow borders, as the common window managers draw them.
const QMargins RAHMEN_VORAB(4, 30, 4, 6);

// A file of the program folder (the folder text ends with its separator).
QString Programmdatei(const char* name) {
    const std::string pfad = platform::Path_Join(QFile::encodeName(Programm_Ordner).toStdString(), name);
    return QFile::decodeName(pfad.c_str());
}

} // namespace

void MainWindow47::loadSettings() {
    QSettings settings(Einstellungsdatei(), QSettings::IniFormat);
    if (!restoreGeometry(settings.value(QStringLiteral("mainwindowGeometry")).toByteArray())) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        move((screen.width() - 1) / 2 - (width() - 1) / 2, (screen.height() - 1) / 2 - (height() - 1) / 2);
    }
    restoreState(settings.value(QStringLiteral("mainwindowState")).toByteArray(), 0);
}

void MainWindow47::fenster_einpassen() {
    QScreen* bildschirm = QGuiApplication::screenAt(geometry().center());
    if (!bildschirm) bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    // The size the window will show with: its layout's least, once styled and with every
    // group's layout brought up to date, as showing it does.
    ensurePolished();
    Layouts_Auffrischen(this);
    const QSize groesse = size().expandedTo(minimumSizeHint());
    const Fenster_Platz platz = Fenster_Platz_Berechnen(groesse, geometry().topLeft(), bildschirm->availableGeometry(),
                                                       RAHMEN_VORAB, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (platz.rollen) {
        // The pages scroll inside the window; menu, tool and status bar stay.
        auto* rollen = new QScrollArea(this);
        rollen->setObjectName(QStringLiteral("sa_seiten"));
        rollen->setFrameShape(QFrame::NoFrame);
        rollen->setWidgetResizable(true);
        rollen->setWidget(takeCentralWidget());
        setCentralWidget(rollen);
        // The window's least size is now the scroll area's.
        layout()->activate();
    }
    setGeometry(platz.innen);
}

void MainWindow47::saveSettings() {
    QSettings settings(Einstellungsdatei(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("mainwindowGeometry"), saveGeometry());
    settings.setValue(QStringLiteral("mainwindowState"), saveState(0));
    settings.setValue(QStringLiteral("Font"), font());
    // A report of earlier results must not outlive a save of changed input.
    if (!Daten.berechnet) std::remove(Lqt_Datei);
}

QString MainWindow47::getMyStyleSheet() {
    QString sheet;
    for (const char* name : STYLE_DATEIEN) {
        QFile file(Programmdatei(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        QByteArray bytes = file.readAll();
        const int nul = bytes.indexOf('\0');
        if (nul >= 0) bytes.truncate(nul);
        sheet += QString::fromLatin1(bytes);
    }
    return sheet;
}

void MainWindow47::setMyStyleSheet(QString extraqss) {
    myStyleSheet = extraqss + getMyStyleSheet();
    vm_ben_assy->gb_gewinde->setStyleSheet(QStringLiteral("QGroupBox {  background-color: rgb(225,225,225); } "));
    setStyleSheet(myStyleSheet);
}

void MainWindow47::setMyStyleSheet() { setMyStyleSheet(QString()); }

void MainWindow47::refreshMyStyleSheet() { setStyleSheet(myStyleSheet); }

void MainWindow47::updateAllWidgets(QFont font) {
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* w : widgets) {
        if (qobject_cast<QTableView*>(w) || w->objectName() == QLatin1String("pb_font_default")) continue;
        w->setFont(font);
        w->update();
    }
}

void MainWindow47::set_application_font() {
    bool ok = false;
    QFontDialog::getFont(&ok, font(), nullptr, QString());
}

void MainWindow47::set_application_default_font() {
    const QFont arial(QStringLiteral("Arial"), 10);
    (void)arial;
}

void MainWindow47::show_helpview() {
    static const char* const themen[] = {"Reg_Material", "Reg_Verbindungsmittel", "Reg_schni"};
    const int seite = tabWidget->currentIndex();
    Helpview(seite >= 0 && seite < 3 ? themen[seite] : "Allgemeines");
}
