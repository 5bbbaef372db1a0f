#pragma once
// A typed number outside the range of its spin box is refused: the box keeps the
// value it had before the typing, and the user is told the range, with the numbers as
// the box shows them ("Eingabe außerhalb des zulässigen Bereichs von 20 bis 9999").
//
// Without it the spin boxes would put such a number silently on the nearest limit (the
// decimal boxes) or drop it without a word (the integer boxes), so that a mistyped
// spacing or thickness would quietly become another one. A range limit that the
// program computes (a Eurocode minimum) counts like any other.
//
// A number is the box's value once it is entered (Return or Enter, or the focus leaves
// the box), not with every key: the window's rules derive values from it (the board's
// least width from the row spacing), and a digit typed and taken back must not leave
// its trace in them. Esc while typing gives the box back its value.
//
// The one filter of a window watches every spin box of it: a typed number is checked
// when the user presses Return or Enter and when the box loses the focus; a key that
// the box would drop because the number would exceed the maximum is reported too. A key
// that the box would drop because it cannot stand in a number ("1e6" in a box for
// millimetres) stays in the text, and the text is refused with the range when entered.
#include <QHash>
#include <QObject>
#include <QPointer>

class QAbstractSpinBox;
class QWidget;

class Bereich_Filter : public QObject {
    Q_OBJECT
public:
    explicit Bereich_Filter(QObject* parent = nullptr);
    ~Bereich_Filter() override;

    // Watches every spin box among the children of `fenster` (panels included), and
    // makes each take a number only once it is entered.
    void Ueberwachen(QWidget* fenster);

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The typed number lies within the box's range (or is no number, which the box
    // itself handles); otherwise the box goes back to its value from before the typing
    // and the range is reported.
    bool pruefen(QAbstractSpinBox* box);
    // A key whose text the box's pattern would refuse (a letter in a number).
    bool nicht_zu_nehmen(QAbstractSpinBox* box, const QString& taste) const;
    // A key whose text would make the integer box's number exceed its maximum.
    bool ueber_maximum(QAbstractSpinBox* box, const QString& taste) const;
    void melden(QAbstractSpinBox* box) const;

    // Each box's value when the user began to type into it.
    QHash<QAbstractSpinBox*, double> vorher;
};
