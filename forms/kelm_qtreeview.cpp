#include "kelm_qtreeview.h"

kelm_QTreeView::kelm_QTreeView(QWidget* parent) : QTreeView(parent) {}

kelm_QTreeView::~kelm_QTreeView() = default;

// The movement works in two steps: the current cell is first put where the standard
// one-row step of the tree view then lands on the wanted cell; the view takes the
// result of the step only when that cell is valid and enabled. The view itself sets
// the current cell only to an enabled cell or to none. Only to reach the next enabled
// cell across disabled ones is the current cell put directly (through the selection
// model) on the disabled cell just before it: otherwise the step would land on a
// disabled cell and Tab could never pass a disabled cell of the column.
QModelIndex kelm_QTreeView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QAbstractItemModel* m = model();
    if (!m) return QTreeView::moveCursor(action, modifiers);

    const QModelIndex current = currentIndex();
    const int r = current.row();
    const int c = current.column();
    const int rows = m->rowCount();
    const int cols = m->columnCount();

    auto cell = [m](int row, int col) {
        return m->hasIndex(row, col) ? m->index(row, col) : QModelIndex();
    };
    auto enabled = [&](int row, int col) {
        const QModelIndex index = cell(row, col);
        return index.isValid() && (m->flags(index) & Qt::ItemIsEnabled);
    };
    auto goTo = [&](int row, int col) { setCurrentIndex(cell(row, col)); };
    auto stepFrom = [&](int row, int col) {
        const QModelIndex index = cell(row, col);
        if (index.isValid() && selectionModel())
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    };

    switch (action) {
    case MoveHome:
        goTo(0, 0);
        break;
    case MoveEnd:
        goTo(rows - 1, cols - 1);
        break;
    case MovePageUp:
    case MovePageDown:
        action = MoveNext;
        break;
    case MoveNext:
        if (r < rows - 1) {
            int row = r + 1;
            while (row < rows && !enabled(row, c)) ++row;
            if (row < rows)
                stepFrom(row - 1, c);
            else
                goTo(rows - 2, c);
        } else {
            goTo(0, c + 1);
            action = MovePrevious;
        }
        break;
    case MovePrevious:
        if (r > 0) {
            int row = r - 1;
            while (row >= 0 && !enabled(row, c)) --row;
            if (row >= 0)
                stepFrom(row + 1, c);
            else
                goTo(1, c);
        } else {
            goTo(rows - 2, c - 1);
            action = MoveNext;
        }
        break;
    default:
        break;
    }
    return QTreeView::moveCursor(action, modifiers);
}
