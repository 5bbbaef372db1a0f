#pragma once
// A field whose typed text the stored text cannot keep says so at once: while the user
// types, a note names each character it cannot keep and what it stores instead
// ("Nicht speicherbare Zeichen werden ersetzt: »→"  –→-"), in the status bar of a main
// window that has one, else under the field (a label that the mouse passes through). The note stays until the field loses the
// focus or keeps all it holds; what the field shows after the edit is what is stored.
// A line edit that is full says so as well when one more character is typed or pasted
// ("Das Feld nimmt höchstens 24 Zeichen auf.").
#include <QStyledItemDelegate>

#include "../../foundation/typed_text.h"

class QLineEdit;

// Keeps the line edit saying it for the kind of field its text ends in (called again: for
// the kind given last).
void Watch_Typed_Text(QLineEdit* edit, Text_Field field);
// An editor that takes its text key by key (the text boxes of the sheets): a typed
// character the field cannot keep is named under it, until it loses the focus or hides.
void Tell_Typed_Character(QWidget* editor, const QString& typed, Text_Field field);
// The note the widget's window shows for it now; empty when it shows none.
QString Typed_Text_Note_Shown(const QWidget* edit);

// The text cells of a view: their editors say it at once, and a cell takes the text as
// it is stored (what every window then shows).
class Typed_Text_Delegate : public QStyledItemDelegate {
public:
    Typed_Text_Delegate(QObject* parent, Text_Field field) : QStyledItemDelegate(parent), field_(field) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    Text_Field field_;
};
