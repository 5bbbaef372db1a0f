#include "bereich_filter.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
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

// The number the box's text stands for, as the box would take it; false when the text
// is no number (the box then falls back on its own value).
bool Getippt(const QAbstractSpinBox* box, double* wert) {
    if (auto* k = qobject_cast<const KELMSpinBox*>(box)) {
        // Its own reading: "," or "." as decimal point, no number is 0; kept to its
        // decimals, as the box keeps it.
        *wert = QString::number(k->valueFromText(k->text()), 'f', k->decimals()).toDouble();
        return true;
    }
    bool ok = false;
    if (auto* s = qobject_cast<const QSpinBox*>(box)) {
        const QString text = Ohne_Zusatz(s->text(), s->prefix(), s->suffix());
        const int n = s->locale().toInt(text, &ok);
        *wert = n;
        return ok;
    }
    if (auto* s = qobject_cast<const QDoubleSpinBox*>(box)) {
        const QString text = Ohne_Zusatz(s->text(), s->prefix(), s->suffix());
        *wert = QString::number(s->locale().toDouble(text, &ok), 'f', s->decimals()).toDouble();
        return ok;
    }
    return false;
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
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            // A refused number must not reach the box, which would take its limit.
            if (!pruefen(box)) return true;
            double wert = 0.0;
            if (Getippt(box, &wert)) vorher[box] = wert;
        } else if (!taste->text().isEmpty() && ueber_maximum(box, taste->text())) {
            melden(box);
            return true;
        } else if (!taste->text().isEmpty() && taste->text().at(0).isPrint() && nicht_zu_nehmen(box, taste->text())) {
            // The box would drop the key without a word ("1e6" became 16): the text
            // keeps it, and the entry is refused as a whole when it is entered.
            QLineEdit* zeile = box->findChild<QLineEdit*>();
            const QValidator* muster = zeile->validator();
            zeile->setValidator(nullptr);
            zeile->insert(taste->text());
            zeile->setValidator(muster);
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
    // A text that is no number of the box is refused like a number outside its range.
    if (!Text_Gueltig(box)) {
        Wert_Setzen(box, alt);
        melden(box);
        return false;
    }
    double wert = 0.0;
    if (!Getippt(box, &wert)) return true;
    const Bereich b = Bereich_Von(box);
    if (wert >= b.minimum && wert <= b.maximum) {
        // A valid number the user typed answers an earlier refusal, also one equal to
        // the value before (a refused key, then the old number typed again); the value
        // a refusal put back does not.
        const QLineEdit* zeile = box->findChild<QLineEdit*>();
        if (wert != alt || (zeile && zeile->isModified())) Eingabe_Bereich_Zuruecknehmen(box);
        return true;
    }
    Wert_Setzen(box, alt);
    melden(box);
    return false;
}

bool Bereich_Filter::nicht_zu_nehmen(QAbstractSpinBox* box, const QString& taste) const {
    const QLineEdit* zeile = box->findChild<QLineEdit*>();
    const QValidator* muster = zeile ? zeile->validator() : nullptr;
    if (!muster) return false;
    int stelle = 0;
    QString text = Text_Mit_Taste(zeile, taste, &stelle);
    return muster->validate(text, stelle) == QValidator::Invalid;
}

bool Bereich_Filter::ueber_maximum(QAbstractSpinBox* box, const QString& taste) const {
    // Only integer boxes drop such a key; a decimal box takes it and is checked when
    // the number is entered.
    auto* s = qobject_cast<QSpinBox*>(box);
    const QLineEdit* zeile = s ? s->findChild<QLineEdit*>() : nullptr;
    if (!zeile) return false;
    const QString text = Text_Mit_Taste(zeile, taste);
    bool ok = false;
    const int n = s->locale().toInt(Ohne_Zusatz(text, s->prefix(), s->suffix()), &ok);
    return ok && n >= 0 && n > s->maximum();
}

void Bereich_Filter::melden(QAbstractSpinBox* box) const {
    const Bereich b = Bereich_Von(box);
    Eingabe_Bereich_Melden(box, box->rect(), Eingabe_Bereich_Text(b.minimum_text, b.maximum_text));
}
