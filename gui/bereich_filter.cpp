#include "bereich_filter.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <cmath>

#include "eingabe_bereich.h"
#include "kelmspinbox.h"

namespace {

// A number as an integer box shows it.
QString Ganzzahl_Text(const QSpinBox* s, int wert) {
    QString text = s->locale().toString(wert);
    if (!s->isGroupSeparatorShown()) text.remove(s->locale().groupSeparator());
    return text;
}

// A number as a decimal box shows it.
QString Dezimal_Text(const QDoubleSpinBox* s, double wert) {
    if (auto* k = qobject_cast<const KELMSpinBox*>(s)) return k->textFromValue(wert);
    QString text = s->locale().toString(wert, 'f', s->decimals());
    if (!s->isGroupSeparatorShown()) text.remove(s->locale().groupSeparator());
    return text;
}

// The text without the box's prefix and suffix.
QString Ohne_Zusatz(QString text, const QString& prefix, const QString& suffix) {
    if (!prefix.isEmpty() && text.startsWith(prefix)) text.remove(0, prefix.size());
    if (!suffix.isEmpty() && text.endsWith(suffix)) text.chop(suffix.size());
    return text.trimmed();
}

// What the box's text holds once it is entered.
enum class Lesart {
    Leer,        // nothing: the box takes back its value itself
    Keine_Zahl,  // a text that is no number of the box ("1e6", "-" alone in a box from 0)
    Bruch,       // a number with decimals in a box of whole millimetres
    Zahl,        // a number the box can hold
};

// The number the box's text stands for, as the box would take it.
Lesart Getippt(const QAbstractSpinBox* box, double* wert) {
    if (auto* k = qobject_cast<const KELMSpinBox*>(box)) {
        // Its own reading: "," or "." as decimal point, no number is 0; kept to its
        // decimals, as the box keeps it.
        *wert = QString::number(k->valueFromText(k->text()), 'f', k->decimals()).toDouble();
        return Lesart::Zahl;
    }
    bool ok = false;
    if (auto* s = qobject_cast<const QSpinBox*>(box)) {
        const QString text = Ohne_Zusatz(s->text(), s->prefix(), s->suffix());
        if (text.isEmpty()) return Lesart::Leer;
        *wert = s->locale().toInt(text, &ok);
        if (ok) return Lesart::Zahl;
        // A number written with a decimal point, "." or "," as in the decimal fields: a
        // whole number so written is that number, any other is no whole millimetre.
        // Digits with one point, no exponent: "3e2" is no number of millimetres.
        static const QRegularExpression dezimal(QStringLiteral("^[+-]?([0-9]+[.,]?[0-9]*|[.,][0-9]+)$"));
        if (!dezimal.match(text).hasMatch()) return Lesart::Keine_Zahl;
        QString punkt = text;
        punkt.replace(QLatin1Char(','), QLatin1Char('.'));
        const double zahl = punkt.toDouble(&ok);
        if (!ok || !std::isfinite(zahl)) return Lesart::Keine_Zahl;
        *wert = zahl;
        return zahl == std::trunc(zahl) ? Lesart::Zahl : Lesart::Bruch;
    }
    if (auto* s = qobject_cast<const QDoubleSpinBox*>(box)) {
        const QString text = Ohne_Zusatz(s->text(), s->prefix(), s->suffix());
        *wert = QString::number(s->locale().toDouble(text, &ok), 'f', s->decimals()).toDouble();
        return ok ? Lesart::Zahl : Lesart::Leer;
    }
    return Lesart::Leer;
}

// Whether the box's text is one its pattern accepts as a whole; a box without a line
// edit or pattern has no text of its own to refuse.
bool Text_Gueltig(const QAbstractSpinBox* box) {
    const QLineEdit* zeile = box->findChild<QLineEdit*>();
    const QValidator* muster = zeile ? zeile->validator() : nullptr;
    if (!muster) return true;
    QString text = zeile->text();
    int stelle = zeile->cursorPosition();
    return muster->validate(text, stelle) != QValidator::Invalid;
}

double Wert(const QAbstractSpinBox* box) {
    if (auto* s = qobject_cast<const QSpinBox*>(box)) return s->value();
    if (auto* s = qobject_cast<const QDoubleSpinBox*>(box)) return s->value();
    return 0.0;
}

void Wert_Setzen(QAbstractSpinBox* box, double wert) {
    // Setting the value also rewrites the text, when the value stays the same.
    if (auto* s = qobject_cast<QSpinBox*>(box)) s->setValue(static_cast<int>(std::lround(wert)));
    else if (auto* s = qobject_cast<QDoubleSpinBox*>(box)) s->setValue(wert);
}

struct Bereich {
    double minimum = 0.0;
    double maximum = 0.0;
    QString minimum_text;
    QString maximum_text;
};

Bereich Bereich_Von(const QAbstractSpinBox* box) {
    Bereich b;
    if (auto* s = qobject_cast<const QSpinBox*>(box)) {
        b = {double(s->minimum()), double(s->maximum()), Ganzzahl_Text(s, s->minimum()),
             Ganzzahl_Text(s, s->maximum())};
    } else if (auto* s = qobject_cast<const QDoubleSpinBox*>(box)) {
        b = {s->minimum(), s->maximum(), Dezimal_Text(s, s->minimum()), Dezimal_Text(s, s->maximum())};
    }
    return b;
}

} // namespace

Bereich_Filter::Bereich_Filter(QObject* parent) : QObject(parent) {}

Bereich_Filter::~Bereich_Filter() = default;

void Bereich_Filter::Ueberwachen(QWidget* fenster) {
    for (QAbstractSpinBox* box : fenster->findChildren<QAbstractSpinBox*>()) {
        box->setKeyboardTracking(false);
        box->installEventFilter(this);
        // The key only: the box is no spin box any more while it is destroyed.
        connect(box, &QObject::destroyed, this, [this, box] { vorher.remove(box); });
    }
}

bool Bereich_Filter::eventFilter(QObject* object, QEvent* event) {
    if (liefert) return false;
    auto* box = qobject_cast<QAbstractSpinBox*>(object);
    if (!box) return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        vorher[box] = Wert(box);
        break;
    case QEvent::FocusOut:
        pruefen(box);
        break;
    case QEvent::KeyPress: {
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (taste->key() == Qt::Key_Escape && taste->modifiers() == Qt::NoModifier) {
            // The number typed and not entered goes; the box shows its value again. Where
            // nothing was typed, Esc is the window's (a dialog closes).
            const QString getippt = box->text();
            Wert_Setzen(box, Wert(box));
            if (box->text() == getippt) break;
            box->selectAll();
            Eingabe_Bereich_Zuruecknehmen(box);
            return true;
        }
        switch (taste->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // A refused number must not reach the box, which would take its limit.
            if (!pruefen(box)) return true;
            double wert = 0.0;
            if (Getippt(box, &wert) == Lesart::Zahl) vorher[box] = wert;
            break;
        }
        // The box's own keys: stepping and leaving.
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            break;
        default:
            frei_liefern(box, event);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

bool Bereich_Filter::pruefen(QAbstractSpinBox* box) {
    const double alt = vorher.value(box, Wert(box));
    double wert = 0.0;
    const Lesart lesart = Getippt(box, &wert);
    // A text that is no number of the box is refused like a number outside its range;
    // a decimal in a box of whole millimetres with that reason and the range.
    const bool keine_zahl = qobject_cast<QSpinBox*>(box) ? lesart == Lesart::Keine_Zahl : !Text_Gueltig(box);
    if (keine_zahl || lesart == Lesart::Bruch) {
        Wert_Setzen(box, alt);
        melden(box, lesart == Lesart::Bruch);
        return false;
    }
    if (lesart == Lesart::Leer) return true;
    const Bereich b = Bereich_Von(box);
    if (wert >= b.minimum && wert <= b.maximum) {
        // A valid number the user typed answers an earlier refusal, also one equal to
        // the value before (a refused key, then the old number typed again); the value
        // a refusal put back does not.
        const QLineEdit* zeile = box->findChild<QLineEdit*>();
        if (wert != alt || (zeile && zeile->isModified())) Eingabe_Bereich_Zuruecknehmen(box);
        // A whole number the box cannot read ("45.0") is set as the number it is.
        if (!Text_Gueltig(box)) Wert_Setzen(box, wert);
        return true;
    }
    Wert_Setzen(box, alt);
    melden(box);
    return false;
}

void Bereich_Filter::frei_liefern(QAbstractSpinBox* box, QEvent* event) {
    // The box's pattern would drop a key it refuses without a word, and undo a deletion
    // whose rest it refuses: it is lifted while the key is delivered, and the text is
    // checked as a whole when it is entered.
    QLineEdit* zeile = box->findChild<QLineEdit*>();
    const QPointer<const QValidator> muster = zeile ? zeile->validator() : nullptr;
    if (zeile) zeile->setValidator(nullptr);
    {
        const QScopedValueRollback<bool> geliefert(liefert, true);
        QCoreApplication::sendEvent(box, event);
    }
    if (zeile) zeile->setValidator(muster);
}

QString Bereich_Filter::meldung(const QAbstractSpinBox* box, bool ganzzahl) {
    const Bereich b = Bereich_Von(box);
    return ganzzahl ? Eingabe_Ganzzahl_Text(b.minimum_text, b.maximum_text)
                    : Eingabe_Bereich_Text(b.minimum_text, b.maximum_text);
}

void Bereich_Filter::melden(QAbstractSpinBox* box, bool ganzzahl) {
    gemeldet = box;
    gemeldet_ganzzahl = ganzzahl;
    gemeldet_text = meldung(box, ganzzahl);
    Eingabe_Bereich_Melden(box, box->rect(), gemeldet_text);
}

void Bereich_Filter::Meldung_Pruefen() {
    if (!gemeldet || !Eingabe_Bereich_Gezeigt(gemeldet, gemeldet_text)) return;
    if (meldung(gemeldet, gemeldet_ganzzahl) != gemeldet_text) Eingabe_Bereich_Zuruecknehmen(gemeldet);
}
