#include "auswahl_filter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <optional>
#include <vector>

namespace {

// The tree whose viewport the object is; null for any other object.
QAbstractItemView* Baum_Der_Flaeche(QObject* object) {
    auto* baum = qobject_cast<QAbstractItemView*>(object->parent());
    return baum && baum->viewport() == object ? baum : nullptr;
}

// The group a button is exclusive in, as the arrow keys go through it: its QButtonGroup
// when that is exclusive, else the parent of the buttons exclusive among themselves;
// null for a button exclusive in no group.
QObject* Gruppe_Von(const QAbstractButton* knopf) {
    if (!knopf->isCheckable()) return nullptr;
    if (QButtonGroup* gruppe = knopf->group()) return gruppe->exclusive() ? gruppe : nullptr;
    return knopf->autoExclusive() ? knopf->parentWidget() : nullptr;
}

// The buttons of a group, as Qt finds them for the arrow keys and for the exclusive check.
QList<QAbstractButton*> Knoepfe(QObject* gruppe) {
    if (auto* g = qobject_cast<QButtonGroup*>(gruppe)) return g->buttons();
    QList<QAbstractButton*> knoepfe;
    for (QAbstractButton* k : gruppe->findChildren<QAbstractButton*>())
        if (k->autoExclusive() && !k->group()) knoepfe << k;
    return knoepfe;
}

QAbstractButton* Geprueft(const QList<QAbstractButton*>& knoepfe) {
    for (QAbstractButton* k : knoepfe)
        if (k->isChecked()) return k;
    return nullptr;
}

// The group and its buttons silent while it lives.
class Gruppe_Still {
public:
    Gruppe_Still(QObject* gruppe, const QList<QAbstractButton*>& knoepfe) {
        still.reserve(static_cast<std::size_t>(knoepfe.size()) + 1);
        still.emplace_back(gruppe);
        for (QAbstractButton* k : knoepfe) still.emplace_back(k);
    }

private:
    std::vector<QSignalBlocker> still;
};

// A key that settles a list or group whose mark the arrow keys have moved: Return,
// Enter and Space apply the entry marked, Esc takes the mark back, Tab and Backtab apply
// it and go on to the next field. true: the key is taken; false: it goes on; no value:
// the key settles nothing.
template <class Anwenden, class Zurueck>
std::optional<bool> Festlegen_Mit(const QKeyEvent* taste, Anwenden anwenden, Zurueck zurueck) {
    const Qt::KeyboardModifiers mod = taste->modifiers() & ~Qt::KeypadModifier;
    const bool ohne = mod == Qt::NoModifier;
    switch (taste->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!ohne) break;
        anwenden();
        return true;
    case Qt::Key_Escape:
        if (!ohne) break;
        zurueck();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if ((mod & ~Qt::ShiftModifier) != Qt::NoModifier) break;
        anwenden();
        return false;
    default:
        break;
    }
    return std::nullopt;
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
    // Whether a button is exclusive in a group is asked when its event comes (a group
    // may lift its exclusivity for a moment).
    for (QAbstractButton* knopf : fenster->findChildren<QAbstractButton*>())
        if (knopf->isCheckable() && (knopf->autoExclusive() || knopf->group())) knopf->installEventFilter(this);
}

void Auswahl_Filter::Festlegen() {
    // Each list is applied on its own; applying one may change another (a kind refills
    // the diameters), which then has applied what it shows.
    while (!offen.isEmpty()) Anwenden(offen.begin().key());
    while (!knoepfe_offen.isEmpty()) Knopf_Anwenden(knoepfe_offen.begin().key());
}

bool Auswahl_Filter::Bewegt_Markierung(const QEvent* event, bool liste) {
    if (event->type() == QEvent::Wheel) return liste;
    if (event->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<const QKeyEvent*>(event);
    // Alt+Down opens a list, where the entry is then chosen. Any other of these keys
    // moves the entry or item with a modifier as without (Alt+Up, Ctrl+End in a list,
    // Alt+Down in the tree), or not at all.
    const Qt::KeyboardModifiers mod = taste->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (liste && (mod & Qt::AltModifier) && taste->key() == Qt::Key_Down) return false;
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
    return !(mod & (Qt::ControlModifier | Qt::AltModifier)) && !text.isEmpty() && text.at(0).isPrint();
}

bool Auswahl_Filter::eventFilter(QObject* object, QEvent* event) {
    if (liefert) return false;
    if (auto* knopf = qobject_cast<QAbstractButton*>(object)) return Knopf_Ereignis(knopf, event);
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
        // Tab leaves the list with the entry applied first, so that the key goes on to the
        // field that follows in the joint as the entry makes it (a field its rules grey is
        // passed over, one they enable is reached).
        if (Ist_Offen(w))
            if (const auto genommen = Festlegen_Mit(
                    static_cast<QKeyEvent*>(event), [this, w] { Anwenden(w); }, [this, w] { Zuruecknehmen(w); }))
                return *genommen;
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

bool Auswahl_Filter::Knopf_Ereignis(QAbstractButton* knopf, QEvent* event) {
    QObject* gruppe = Gruppe_Von(knopf);
    if (!gruppe) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (Knopf_Ist_Offen(gruppe))
            if (const auto genommen = Festlegen_Mit(
                    taste, [this, gruppe] { Knopf_Anwenden(gruppe); }, [this, gruppe] { Knopf_Zuruecknehmen(gruppe); }))
                return *genommen;
        switch (taste->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            // With a modifier too: the button moves the focus and the check by any arrow.
            Knopf_Markieren(knopf, event);
            return true;
        default:
            return false;
        }
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut:
        // A click (or the button's key) acts on the group as it stood before the arrow
        // keys: the button it reaches is clicked from the button applied.
        if (Knopf_Ist_Offen(gruppe)) Knopf_Zuruecknehmen(gruppe);
        return false;
    case QEvent::FocusOut: {
        // The focus leaves the group: to a button of the same group only with a click,
        // which then acts itself.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason || !Knopf_Ist_Offen(gruppe))
            return false;
        const auto* neu = qobject_cast<const QAbstractButton*>(QApplication::focusWidget());
        if (!neu || Gruppe_Von(neu) != gruppe) Knopf_Anwenden(gruppe);
        return false;
    }
    default:
        return false;
    }
}

void Auswahl_Filter::Knopf_Markieren(QAbstractButton* knopf, QEvent* event) {
    QObject* gruppe = Gruppe_Von(knopf);
    const QList<QAbstractButton*> knoepfe = Knoepfe(gruppe);
    QAbstractButton* vorher = Geprueft(knoepfe);
    const bool war_offen = Knopf_Ist_Offen(gruppe);
    {
        // Qt moves the focus to the next button and clicks it: silently, as a list's
        // mark moves.
        const Gruppe_Still still(gruppe, knoepfe);
        const QScopedValueRollback<bool> geliefert(liefert, true);
        QCoreApplication::sendEvent(knopf, event);
    }
    event->accept();
    // Qt checks the button it moves to only from a checked one; from a button the
    // focus reached otherwise, the arrows mark as they do from the checked one.
    auto* neu = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (vorher && neu && neu != knopf && knoepfe.contains(neu) && !neu->isChecked()) {
        const Gruppe_Still still(gruppe, knoepfe);
        neu->setChecked(true);
    }
    QAbstractButton* jetzt = Geprueft(knoepfe);
    if (!war_offen) {
        if (jetzt != vorher && vorher && jetzt) knoepfe_offen.insert(gruppe, {vorher, jetzt});
        return;
    }
    Knopf_Offen& o = knoepfe_offen[gruppe];
    if (jetzt == o.angewandt) knoepfe_offen.remove(gruppe);
    else o.markiert = jetzt;
}

void Auswahl_Filter::Knopf_Anwenden(QObject* gruppe) {
    if (!Knopf_Ist_Offen(gruppe)) return;
    const Knopf_Offen o = knoepfe_offen.take(gruppe);
    {
        const Gruppe_Still still(gruppe, Knoepfe(gruppe));
        o.angewandt->setChecked(true);
    }
    o.markiert->click();
}

void Auswahl_Filter::Knopf_Zuruecknehmen(QObject* gruppe) {
    if (!Knopf_Ist_Offen(gruppe)) return;
    const Knopf_Offen o = knoepfe_offen.take(gruppe);
    {
        const Gruppe_Still still(gruppe, Knoepfe(gruppe));
        o.angewandt->setChecked(true);
    }
    // The focus goes back with the check, as a list's mark goes back to its entry: the
    // next arrow moves on from the button applied.
    if (o.markiert && o.markiert->hasFocus()) o.angewandt->setFocus(Qt::OtherFocusReason);
}

bool Auswahl_Filter::Knopf_Ist_Offen(QObject* gruppe) {
    const auto o = knoepfe_offen.constFind(gruppe);
    if (o == knoepfe_offen.constEnd()) return false;
    // A group the program or a click has changed since has applied what it shows.
    if (o->angewandt && o->markiert && o->markiert->isChecked()) return true;
    knoepfe_offen.remove(gruppe);
    return false;
}
