#pragma once
// A plain list cell editor over a list of texts given at construction.
#include <QStringList>
#include <QStyledItemDelegate>

class tv_ComboBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    tv_ComboBoxDelegate(QObject* parent, const QStringList& items);
    ~tv_ComboBoxDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // Selects the cell's text; a text that is not in the list leaves the selection.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList items;
};
