#pragma once
// Helpers of the fastener-page tests: reaching the panels, picking a fastener kind in
// the tree, reading what the page shows.
#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "stoss_hilfen.h"

namespace j7test {

// The panel of class P below the fastener tree, every panel built (the window builds
// a panel when it first needs it).
template <class P>
P* Panel(MainWindow47& w) {
    w.vm_panels_bauen();
    return w.findChild<P*>();
}

// The fastener page as a position without a fastener leaves it: no current kind,
// empty lists, neither predrilling box checked. Tests that count on the indices a kind
// switch keeps start from here, whatever the sample position put into the page.
inline void Leere_Seite(MainWindow47& w) {
    const QSignalBlocker baum(w.tree_vm), d(w.cob_vm_d), l(w.cob_vm_l), vb(w.cb_vorgebohrt),
        kern(w.cb_vorgebohrt_12_8_1_8);
    w.tree_vm->setCurrentItem(nullptr);
    w.cob_vm_d->clear();
    w.cob_vm_l->clear();
    w.buttonGroup->setExclusive(false);
    w.cb_vorgebohrt->setChecked(false);
    w.cb_vorgebohrt_12_8_1_8->setChecked(false);
    w.buttonGroup->setExclusive(true);
}

// The tree item that carries the code (role 256); null when the tree has none.
inline QTreeWidgetItem* Baum_Item(MainWindow47& w, int code) {
    for (QTreeWidgetItemIterator it(w.tree_vm); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == code) return *it;
    return nullptr;
}

// A click of the mouse on the tree item of the code, scrolled into view first.
inline void Klick(MainWindow47& w, int code) {
    QTreeWidgetItem* item = Baum_Item(w, code);
    w.tree_vm->scrollToItem(item);
    QTest::mouseClick(w.tree_vm->viewport(), Qt::LeftButton, {}, w.tree_vm->visualItemRect(item).center());
}

// Makes the item of the code current, as a click on it does.
inline void Waehlen(MainWindow47& w, int code) {
    w.tree_vm->setCurrentItem(Baum_Item(w, code));
}

// The entries of a combo box as texts.
inline QStringList Texte(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// The entries' data (role 256) as numbers.
inline QList<double> Werte(const QComboBox* box) {
    QList<double> out;
    for (int i = 0; i < box->count(); ++i) out << box->itemData(i).toDouble();
    return out;
}

// The enabled state of every entry, as a string of '1' (enabled) and '0'.
inline QString Frei(const QComboBox* box) {
    const auto* model = qobject_cast<const QStandardItemModel*>(box->model());
    QString out;
    for (int i = 0; i < box->count(); ++i) out += model->item(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// The joint as the fastener rules read it: connection type, board thickness t, panel
// thicknesses, fasteners from both sides or alternating.
struct Stoss {
    QRadioButton* MainWindow47::*typ;
    double t;
    double platte1;
    double platte2;
    bool beidseitig = true;
};

// A joint without connection type: no board, the lists stay as the catalogue fills
// them, and the fastener page stays enabled (a connector type would disable it).
inline const Stoss OHNE_TYP{nullptr, 20.0, 100.0, 100.0};

// The type last: choosing it runs the rules once on the joint's final measures.
inline void Setzen(MainWindow47& w, const Stoss& s) {
    Freie_Dicken(w);
    (s.beidseitig ? w.rbVmBeidseitig : w.rbVmWechselseitig)->setChecked(true);
    w.sb_deck_t->setValue(s.t);
    w.sb_d_Platte1->setValue(s.platte1);
    w.sb_d_Platte2->setValue(s.platte2);
    if (s.typ) (w.*s.typ)->setChecked(true);
    else Kein_Typ(w);
}

// The joint on which a kind is offered: the Simpson fasteners need a sheet-metal
// splice board, here a steel sheet of 5 mm on top (every catalogue length fits through
// it: 5 + 4d <= 25 mm); the other kinds stand on the joint without connection type.
inline void Stoss_Fuer(MainWindow47& w, int kind) {
    if (kind == VM_SIMPSON_CNA || kind == VM_SIMPSON_CSA) {
        w.rbDeckStahl->setChecked(true);
        Setzen(w, {&MainWindow47::rbDeckOben, 5.0, 100.0, 100.0});
    } else {
        Setzen(w, OHNE_TYP);
    }
}

} // namespace j7test
