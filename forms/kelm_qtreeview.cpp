#include "kelm_qtreeview.h"

#include <QFocusEvent>

kelm_QTreeView::kelm_QTreeView(QWidget* parent) : QTreeView(parent) {}

kelm_QTreeView::~kelm_QTreeView() = default;

QModelIndex kelm_QTreeView::strassen_zelle(const QModelIndex& von, bool vor) const {
    const QAbstractItemModel* m = model();
    if (!m) return QModelIndex();
    const int rows = m->rowCount();
    const int cols = m->columnCount();
    const int n = rows * cols;
    // A cell's place on the road: column by column, each from the top.
    int p = von.isValid() && von.model() == m ? von.column() * rows + von.row() : (vor ? -1 : n);
    for (p += vor ? 1 : -1; p >= 0 && p < n; p += vor ? 1 : -1) {
        const QModelIndex zelle = m->index(p % rows, p / rows);
        if (m->flags(zelle) & Qt::ItemIsEnabled) return zelle;
    }
    return QModelIndex();
}

// The view takes the cell a movement proposes only when it is valid, enabled and not
// the current one; Tab and Backtab propose the next cell of the road, or none at its
// ends (the focus then leaves the table).
QModelIndex kelm_QTreeView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QAbstractItemModel* m = model();
    if (!m) return QTreeView::moveCursor(action, modifiers);
    switch (action) {
    case MoveHome:
        setCurrentIndex(m->index(0, 0));
        break;
    case MoveEnd:
        setCurrentIndex(m->index(m->rowCount() - 1, m->columnCount() - 1));
        break;
    case MovePageUp:
    case MovePageDown:
        // One row down, as the tree view steps to the next row.
        action = MoveDown;
        break;
    case MoveNext:
    case MovePrevious:
        return strassen_zelle(currentIndex(), action == MoveNext);
    default:
        break;
    }
    return QTreeView::moveCursor(action, modifiers);
}

bool kelm_QTreeView::focusNextPrevChild(bool next) {
    if (tabKeyNavigation() && model() && !strassen_zelle(currentIndex(), next).isValid()) return verlassen(next);
    return QTreeView::focusNextPrevChild(next);
}

void kelm_QTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab in the editor of the road's last cell (Backtab in its first) ends the editing
    // and leaves the table, as Tab leaves a field.
    const bool tab = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool vor = hint == QAbstractItemDelegate::EditNextItem;
    if (tab && tabKeyNavigation() && !strassen_zelle(currentIndex(), vor).isValid()) {
        QTreeView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        verlassen(vor);
        return;
    }
    QTreeView::closeEditor(editor, hint);
}

bool kelm_QTreeView::verlassen(bool vor) {
    // No editor opens on the cell: the focus leaves the table.
    const QModelIndex anfang = strassen_zelle(QModelIndex(), vor);
    const EditTriggers ausloeser = editTriggers();
    setEditTriggers(NoEditTriggers);
    if (anfang.isValid()) setCurrentIndex(anfang);
    setEditTriggers(ausloeser);
    return QAbstractScrollArea::focusNextPrevChild(vor);
}

void kelm_QTreeView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    // Entered by Tab at the road's start, by Backtab at its end.
    const Qt::FocusReason grund = event->reason();
    if (!tabKeyNavigation() || (grund != Qt::TabFocusReason && grund != Qt::BacktabFocusReason)) return;
    const QModelIndex anfang = strassen_zelle(QModelIndex(), grund == Qt::TabFocusReason);
    if (anfang.isValid() && anfang != currentIndex()) setCurrentIndex(anfang);
}
