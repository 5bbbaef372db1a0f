#pragma once
// Helpers of the fastener-page tests: reaching the panels, picking a fastener kind in
// the tree, reading what the page shows.
#include <QComboBox>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "mainwindow47.h"

namespace j7test {

// The panel of class P below the fastener tree.
template <class P>
P* Panel(MainWindow47& w) {
    return w.findChild<P*>();
}

// The tree item that carries the code (role 256); null when the tree has none.
inline QTreeWidgetItem* Baum_Item(MainWindow47& w, int code) {
    for (QTreeWidgetItemIterator it(w.tree_vm); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == code) return *it;
    return nullptr;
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

} // namespace j7test
