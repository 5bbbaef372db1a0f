#pragma once
#include <QTreeView>

// The load table's view. Tab and Backtab walk down and up a column through the
// editable cells and wrap into the next or previous column; Home and End go to the
// first and last cell; PageUp and PageDown step one row down.
class kelm_QTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit kelm_QTreeView(QWidget* parent = nullptr);
    ~kelm_QTreeView() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};
