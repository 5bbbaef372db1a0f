/*
 * Edits a cell with a combo box: createEditor fills it, setEditorData selects the cell's text and
 * setModelData writes the chosen text back. An editor that is not a combo box is left to the base
 * class.
 */
#include "tv_comboboxdelegate.h"

#include <QComboBox>

tv_ComboBoxDelegate::tv_ComboBoxDelegate(QObject* parent, const QStringList& items)
    : QStyledItemDelegate(parent), items(items) {}

tv_ComboBoxDelegate::~tv_ComboBoxDelegate() = default;

QWidget* tv_ComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* box = new QComboBox(parent);
    for (const QString& text : items) box->addItem(text);
    return box;
}

void tv_ComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // The match is exact and case-sensitive; -1 means not found, and the box then stays on the
    // first text, which it took when filled.
    const int treffer = box->findText(index.data(Qt::EditRole).toString());
    if (treffer >= 0) box->setCurrentIndex(treffer);
}

void tv_ComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, box->currentText(), Qt::EditRole);
}
