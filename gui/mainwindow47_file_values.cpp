// Numbers of the input file that the boxes could not take. A box puts a value beyond
// its range silently on its limit; a damaged or foreign file would so change the joint
// without a word, and the next save would write the changed values.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <cmath>

#include "app/fram52_data.h"
#include "app/message_box_hook.h"
#include "mainwindow47.h"

namespace {

// A number of the file as it stands there, without trailing zeros.
QString Datei_Zahl(double wert) { return QString::number(wert, 'g', 10); }

// A box's value as the box shows it, without prefix and suffix.
QString Box_Zahl(const QAbstractSpinBox* box) {
    if (const auto* s = qobject_cast<const QSpinBox*>(box)) return QString::number(s->value());
    if (const auto* s = qobject_cast<const QDoubleSpinBox*>(box)) return QString::number(s->value(), 'f', s->decimals());
    return QString();
}

// Whether the number lies outside the box's range as it stands now (the least board
// width follows the joint, so it is known only after the evaluation).
bool Ausserhalb(const QAbstractSpinBox* box, double wert) {
    double min = 0.0, max = 0.0;
    if (const auto* s = qobject_cast<const QSpinBox*>(box)) {
        min = s->minimum();
        max = s->maximum();
    } else if (const auto* s = qobject_cast<const QDoubleSpinBox*>(box)) {
        min = s->minimum();
        max = s->maximum();
    } else {
        return false;
    }
    return std::isfinite(wert) && (wert < min || wert > max);
}

} // namespace

QString Label_Text(const QLabel* label) {
    QString text = label->text();
    if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.simplified();
}

void MainWindow47::begrenzte_werte_melden() {
    QStringList zeilen;
    // A box the joint does not use (greyed) changes nothing the user sees or needs.
    for (const Datei_Feld& f : std::as_const(datei_felder))
        if (f.box->isEnabled() && Ausserhalb(f.box, f.wert))
            zeilen << QStringLiteral("%1: Datei %2, verwendet %3").arg(f.name, Datei_Zahl(f.wert), Box_Zahl(f.box));
    datei_felder.clear();
    if (zeilen.isEmpty()) return;
    Show_Message_Box(MB_WARNUNG, QStringLiteral("Warnung"),
                     QStringLiteral("Werte der Eingabedatei liegen außerhalb ihres Bereichs; verwendet wird:\n") +
                         zeilen.join(QLatin1Char('\n')));
    // The form no longer shows what the file holds: leaving asks, saving writes it.
    Daten.clean = false;
    Daten.berechnet = false;
    setWindowModified(true);
    actionDaten_sichern->setEnabled(true);
    actionCalculation->setEnabled(true);
}
