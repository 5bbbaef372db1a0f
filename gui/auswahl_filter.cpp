#include "auswahl_filter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTreeWidget>

namespace {

// The tree whose viewport the object is; null for any other object.
QAbstractItemView* Baum_Der_Flaeche(QObject* object) {
    auto* baum = qobject_cast<QAbstractItemView*>(object->parent());
    return baum && baum->viewport() == object ? baum : nullptr;
}

} // namespace

Auswahl_Filter::Marke Auswahl_Filter::Marke_Von(const QWidget* w) {
    Marke m;
    if (const auto* box = qobject_cast<const QComboBox*>(w)) m.eintrag = box->currentIndex();
    else if (const auto* baum = qobject_cast<const QAbstractItemView*>(w)) m.element = baum->currentIndex();
    return m;
}

Auswahl_Filter::Auswahl_Filter(QObject* parent) : QObject(parent) {}

Auswahl_Filter::~Auswahl_Filter() = default;

void Auswahl_Filter::Ueberwachen(QWidget* fenster) {
    const auto vergessen = [this](QWidget* w) {
        // The key only: the widget is no list any more while it is destroyed.
        connect(w, &QObject::destroyed, this, [this, w] { offen.remove(w); });
    };
    // No slot of the filter is connected to a list: the window's wiring stays its own.
    for (QComboBox* box : fenster->findChildren<QComboBox*>()) {
        // A list whose text is typed is a field: its text is its input.
        if (box->isEditable()) continue;
        box->installEventFilter(this);
        vergessen(box);
    }
    for (QTreeWidget* baum : fenster->findChildren<QTreeWidget*>()) {
        baum->installEventFilter(this);
        baum->viewport()->installEventFilter(this);
        vergessen(baum);
    }
}

void Auswahl_Filter::Festlegen() {
    // Each list is applied on its own; applying one may change another (a kind refills
    // the diameters), which then has applied what it shows.
    while (!offen.isEmpty()) Anwenden(offen.begin().key());
}

bool Auswahl_Filter::Bewegt_Markierung(const QEvent* event, bool liste) {
    if (event->type() == QEvent::Wheel) return liste;
    if (event->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<const QKeyEvent*>(event);
    // Alt with an arrow opens a list; Ctrl passes an arrow on to the window.
    const Qt::KeyboardModifiers mod = taste->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mod & Qt::AltModifier) return false;
    if (liste && (mod & Qt::ControlModifier)) return false;
    switch (taste->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    case Qt::Key_Space:
        return false;
    default:
        break;
    }
    // A letter typed goes to the first entry it begins.
    const QString text = taste->text();
    return !(mod & Qt::ControlModifier) && !text.isEmpty() && text.at(0).isPrint();
}

bool Auswahl_Filter::eventFilter(QObject* object, QEvent* event) {
    if (liefert) return false;
    // A click in a tree: the mark the keys moved goes back first, and the click then
    // changes the tree as it does without keys (the item clicked is applied).
    if (QAbstractItemView* baum = Baum_Der_Flaeche(object)) {
        if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
            Ist_Offen(baum))
            Zuruecknehmen(baum);
        return false;
    }
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return false;
    const bool liste = qobject_cast<QComboBox*>(w) != nullptr;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* taste = static_cast<QKeyEvent*>(event);
        const bool ohne = (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (Ist_Offen(w) && ohne) {
            switch (taste->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                Anwenden(w);
                return true;
            case Qt::Key_Escape:
                Zuruecknehmen(w);
                return true;
            default:
                break;
            }
        }
        if (!Bewegt_Markierung(event, liste)) return false;
        Markieren(w, event);
        return true;
    }
    case QEvent::Wheel:
        // A wheel over a list that has no focus changes it as it always did: no key
        // nor leaving focus would settle on its entry.
        if (!liste || !w->hasFocus()) return false;
        Markieren(w, event);
        return true;
    case QEvent::FocusIn:
        // The list's drop-down has closed: a click there on the entry the keys had
        // marked applies it (a click on another entry has applied that one).
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason && liste && Ist_Offen(w)) Anwenden(w);
        return false;
    case QEvent::FocusOut: {
        // The focus goes to the list's own drop-down or to another window (a message,
        // another program): the user has not left the list.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason && Ist_Offen(w)) Anwenden(w);
        return false;
    }
    default:
        return false;
    }
}

void Auswahl_Filter::Markieren(QWidget* w, QEvent* event) {
    const Marke vorher = Marke_Von(w);
    const bool war_offen = Ist_Offen(w);
    {
        // Delivered as it would be (to the list, and on to its parents when the list
        // does not take it), with the list silent.
        const QSignalBlocker still(w);
        const QScopedValueRollback<bool> geliefert(liefert, true);
        QCoreApplication::sendEvent(w, event);
    }
    // Taken here: delivered once more, it would reach the parents twice.
    event->accept();
    const Marke jetzt = Marke_Von(w);
    if (!war_offen) {
        if (jetzt != vorher) offen.insert(w, {vorher, jetzt});
        return;
    }
    // Back on the entry applied: nothing is left to apply.
    Offen& o = offen[w];
    if (jetzt == o.angewandt) offen.remove(w);
    else o.markiert = jetzt;
}

namespace {

void Setzen(QWidget* w, int eintrag, const QModelIndex& element) {
    if (auto* box = qobject_cast<QComboBox*>(w)) box->setCurrentIndex(eintrag);
    else if (auto* baum = qobject_cast<QAbstractItemView*>(w)) baum->setCurrentIndex(element);
}

} // namespace

void Auswahl_Filter::Anwenden(QWidget* w) {
    if (!Ist_Offen(w)) return;
    const Offen o = offen.take(w);
    if (o.markiert == o.angewandt) return;
    {
        const QSignalBlocker still(w);
        Setzen(w, o.angewandt.eintrag, o.angewandt.element);
    }
    Setzen(w, o.markiert.eintrag, o.markiert.element);
}

void Auswahl_Filter::Zuruecknehmen(QWidget* w) {
    if (!Ist_Offen(w)) return;
    const Offen o = offen.take(w);
    const QSignalBlocker still(w);
    Setzen(w, o.angewandt.eintrag, o.angewandt.element);
}

bool Auswahl_Filter::Ist_Offen(QWidget* w) {
    const auto o = offen.constFind(w);
    if (o == offen.constEnd()) return false;
    if (Marke_Von(w) == o->markiert) return true;
    offen.remove(w);
    return false;
}
