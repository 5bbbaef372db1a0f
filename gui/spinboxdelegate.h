#pragma once
// The numeric cell editor of the load table and of the layer thickness of a CLT layup:
// edits with a KELMSpinBox ("," or "." typed, "." shown) and shows a cell's value with
// a fixed number of decimals and "." as decimal point, right-aligned, in every locale.
//
// A typed number outside the delegate's range is refused: the cell keeps its value and
// the user reads the range in the window's status bar (in a dialog: a tool tip at the cell).
#include <QStyledItemDelegate>

class SpinBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SpinBoxDelegate(QObject* parent, int decimals, double minimum, double maximum, double step);
    ~SpinBoxDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // The value as a number with the delegate's decimals, written with "."; the given
    // locale is not used.
    QString displayText(const QVariant& value, const QLocale& locale) const override;

    void setRange(double minimum, double maximum);
    void setDecimals(int decimals);

protected:
    // Return in the editor: a number beyond the range is refused before the spin box
    // puts it on the nearest limit; the editor closes and the cell keeps its value.
    bool eventFilter(QObject* object, QEvent* event) override;

public slots:
    // Hands the sending editor's value to the view.
    void valueChanged(double value);

private:
    // A number as the cells show it.
    QString zahl_text(double value) const;
    // Whether the editor's typed text lies in the range; tells the user when not.
    bool bereich_pruefen(const QWidget* editor) const;

    int decimals;
    double minimum;
    double maximum;
    double single_step;
};
