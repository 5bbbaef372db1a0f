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
#include "design/holz_bemessung.h"
#include "design/vm_praedikate.h"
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

// The box's range as the box writes its numbers.
QString Bereich_Text(const QAbstractSpinBox* box) {
    if (const auto* s = qobject_cast<const QSpinBox*>(box))
        return QStringLiteral("%1 bis %2").arg(s->minimum()).arg(s->maximum());
    if (const auto* s = qobject_cast<const QDoubleSpinBox*>(box))
        return QStringLiteral("%1 bis %2").arg(s->textFromValue(s->minimum()), s->textFromValue(s->maximum()));
    return QString();
}

// A value of a rule as the rule gives it, without the noise of its product
// (2.4 · 7 = 16.800000000000001 is 16.8).
QString Regel_Zahl(double wert) { return QString::number(wert, 'g', 6); }

// A least value is a rule's multiple of d0 when it is equal to it but for that noise.
constexpr double GLEICH_REGEL = 1e-6;

} // namespace

QString Label_Text(const QLabel* label) {
    QString text = label->text();
    if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.simplified();
}

QString MainWindow47::datei_grund(const QAbstractSpinBox* box, double wert) {
    // Below its least value a spacing or the board's width says the rule of that value.
    const auto* s = qobject_cast<const QSpinBox*>(box);
    const bool abstand = box == sb_Vm_a1 || box == sb_Vm_a2 || box == sb_VM_rand || box == sb_deck_b;
    if (!abstand || !s || !(wert < s->minimum())) return QStringLiteral("zulässig ") + Bereich_Text(box);
    double minimum = 0.0;
    if (box == sb_Vm_a1) minimum = get_min_a1();
    else if (box == sb_Vm_a2) minimum = get_min_a2();
    else if (box == sb_VM_rand) get_min_DeckB(nullptr, &minimum);
    else minimum = get_min_DeckB();
    // A plate's least spacing is a multiple of the fastener's hole d0 (EN 1993-1-8 Table
    // 3.3, EN 1999-1-1 Table 8.2), which says why; a timber rule's value says it alone.
    if (ist_brett_typ() && Is_Mat_Metallblech(brett_material())) {
        const VM_DATA& vm = Daten.vm;
        const double d0 = Blech_Lochdurchmesser(vm.typ, vm.passbolzen, vm.d);
        const struct {
            const char* name;
            double faktor;
        } regeln[] = {{"p1 = 2.2 d0", 2.2}, {"p2 = 2.4 d0", 2.4}, {"e2 = 1.2 d0", 1.2}};
        for (const auto& r : regeln)
            if (d0 > 0.0 && std::fabs(minimum - r.faktor * d0) < GLEICH_REGEL)
                return QStringLiteral("%1 = %2 mm mit d0 = %3 mm")
                    .arg(QLatin1String(r.name), Regel_Zahl(minimum), Regel_Zahl(d0));
    }
    return QStringLiteral("kleinster Wert %1 mm").arg(Regel_Zahl(minimum));
}

void MainWindow47::begrenzte_werte_melden() {
    QStringList zeilen;
    // A box the joint does not use (greyed) changes nothing the user sees or needs.
    for (const Datei_Feld& f : std::as_const(datei_felder))
        if (f.box->isEnabled() && Ausserhalb(f.box, f.wert))
            zeilen << QStringLiteral("%1: Datei %2, verwendet %3 (%4)")
                          .arg(f.name, Datei_Zahl(f.wert), Box_Zahl(f.box), datei_grund(f.box, f.wert));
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
