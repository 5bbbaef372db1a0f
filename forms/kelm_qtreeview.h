#pragma once
#include <QTreeView>

// The load table's view. Tab walks down a column through the cells that can be used
// (enabled) and on into the next column, Backtab the same road back; Tab past the last
// such cell and Backtab before the first leave the table, and the table is entered at
// its first cell by Tab and at its last by Backtab, wherever a click had left the
// current cell. Home and End go to the first and last cell; PageUp and PageDown step
// one row down.
class kelm_QTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit kelm_QTreeView(QWidget* parent = nullptr);
    ~kelm_QTreeView() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;

protected slots:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // The cell after (vor) or before `von` on the Tab road: column by column, top to
    // bottom, enabled cells only. From no cell: the first or the last. None past the end.
    QModelIndex strassen_zelle(const QModelIndex& von, bool vor) const;
    // Tab past the end or Backtab before the start: the current cell goes to the road's
    // start (Tab) or end (Backtab), where the next Tab or Backtab enters, and the focus
    // goes on to the next or previous field.
    bool verlassen(bool vor);
};
