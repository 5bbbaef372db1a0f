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
#include "window_place_qt.h"

namespace {

const char* const STYLE_DATEIEN[] = {"\\kelm.css", "\\zobr.css"};

QString Einstellungsdatei() { return QFile::decodeName(Ini_Datei); }

// Whether the font chosen for all widgets reaches the widget: tables and the button
// that restores the default font keep theirs.
bool Nimmt_Alle_Schrift(const QWidget* w) {
    return !qobject_cast<const QTableView*>(w) && w->objectName() != QLatin1String("pb_font_default");
}

// Every size the layouts below the widget have cached, forgotten without laying out
// anything. Layouts keep the sizes they computed before the style sheet gave the
// widgets their fonts: a widget's new size reaches the top layout of its parent, not a
// layout nested in it. Once forgotten, the window's least size computes each widget's
// size once, and showing the window lays it out once.
void Layout_Vergessen(QLayout* layout) {
    layout->invalidate();
    // Items counted as Qt counts them: a main window's layout gives no count.
    for (int i = 0; QLayoutItem* item = layout->itemAt(i); ++i)
        if (QLayout* innen = item->layout()) Layout_Vergessen(innen);
}

void Groessen_Vergessen(QWidget* w) {
    for (QObject* o : w->children()) {
        auto* kind = qobject_cast<QWidget*>(o);
        if (kind && !kind->isWindow()) Groessen_Vergessen(kind);
    }
    w->updateGeometry();
    if (w->layout()) Layout_Vergessen(w->layout());
}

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
    // The size the window will show with: its layout's least, once styled and with the
    // sizes cached before forgotten; the layouts are laid out when the window shows.
    ensurePolished();
    Groessen_Vergessen(this);
    const QSize groesse = size().expandedTo(minimumSizeHint());
    const Fenster_Platz platz =
        Fenster_Platz_Berechnen(groesse, geometry().topLeft(), bildschirm->availableGeometry(), WINDOW_FRAME_AHEAD,
                                style()->pixelMetric(QStyle::PM_ScrollBarExtent));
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
    // The user-defined ASSY screw's thread group has a style of its own, which its panel
    // gets when it is built (vm_panel_einrichten).
    setStyleSheet(myStyleSheet);
}

void MainWindow47::setMyStyleSheet() { setMyStyleSheet(QString()); }

void MainWindow47::refreshMyStyleSheet() { setStyleSheet(myStyleSheet); }

void MainWindow47::updateAllWidgets(QFont font) {
    // Widgets the window builds later (a fastener panel, the annex dialog) get it then.
    alle_schrift = font;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* w : widgets) {
        if (!Nimmt_Alle_Schrift(w)) continue;
        w->setFont(font);
        w->update();
    }
}

void MainWindow47::wie_alle_widgets(QWidget* neu) const {
    if (!alle_schrift) return;
    QList<QWidget*> widgets = neu->findChildren<QWidget*>();
    widgets.prepend(neu);
    for (QWidget* w : std::as_const(widgets))
        if (Nimmt_Alle_Schrift(w)) w->setFont(*alle_schrift);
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
