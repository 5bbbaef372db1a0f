#include "eingabe_bereich.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QRect>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace {

const QString& Anfang() {
    static const QString anfang = QStringLiteral("Eingabe außerhalb des zulässigen Bereichs von ");
    return anfang;
}

const QString& Anfang_Ganzzahl() {
    static const QString anfang = QStringLiteral("Eingabe nur in ganzen Millimetern im zulässigen Bereich von ");
    return anfang;
}

// The status bar of the main window that holds `host`; none in a dialog.
QStatusBar* Statuszeile(QWidget* host) {
    auto* fenster = qobject_cast<QMainWindow*>(host ? host->window() : nullptr);
    // statusBar() would make one; a window without its own has none to tell.
    return fenster ? fenster->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

QString Eingabe_Bereich_Text(const QString& minimum, const QString& maximum) {
    return Anfang() + minimum + QStringLiteral(" bis ") + maximum;
}

QString Eingabe_Ganzzahl_Text(const QString& minimum, const QString& maximum) {
    return Anfang_Ganzzahl() + minimum + QStringLiteral(" bis ") + maximum;
}

void Eingabe_Bereich_Melden(QWidget* host, const QRect& stelle, const QString& text) {
    if (!host) return;
    if (QStatusBar* zeile = Statuszeile(host)) {
        zeile->showMessage(text);
        return;
    }
    // Shown once the focus has settled: closing the editor moves the focus, and a focus
    // change takes every tool tip away.
    QTimer::singleShot(0, host, [host, stelle, text] {
        QToolTip::showText(host->mapToGlobal(stelle.bottomLeft()), text, host, stelle, 10000);
    });
}

bool Eingabe_Bereich_Gezeigt(QWidget* host, const QString& text) {
    const QStatusBar* zeile = Statuszeile(host);
    return zeile && zeile->currentMessage() == text;
}

void Eingabe_Bereich_Zuruecknehmen(QWidget* host) {
    QStatusBar* zeile = Statuszeile(host);
    if (!zeile) return;
    const QString meldung = zeile->currentMessage();
    if (meldung.startsWith(Anfang()) || meldung.startsWith(Anfang_Ganzzahl())) zeile->clearMessage();
}

QString Text_Mit_Taste(const QLineEdit* zeile, const QString& taste, int* stelle) {
    QString text = zeile->text();
    int an = zeile->cursorPosition();
    if (zeile->hasSelectedText()) {
        an = zeile->selectionStart();
        text.remove(an, zeile->selectedText().size());
    }
    text.insert(an, taste);
    if (stelle) *stelle = an + taste.size();
    return text;
}
