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
// when the user presses Return or Enter and when the box loses the focus. Nothing typed
// is dropped on the way: a digit that takes the number beyond the maximum ("999" where
// 397 is the most; the box took "99"), a decimal point in a box of whole millimetres
// ("45.7"; the box took "457") or a letter ("1e6"; the box took 16) stays in the text,
// and a deletion leaves what remains, whether or not it is a number of the box. The
// number is then refused as a whole when it is entered, with the true reason: its range,
// or whole millimetres. A box of whole millimetres takes a whole number written with a
// decimal point ("45.0") as that number.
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

    // A refusal still in the status bar names the range its box had then: once the
    // window's rules have set another range (another board material, another fastener)
    // it no longer holds, and it goes.
    void Meldung_Pruefen();

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The typed number lies within the box's range and is one the box can hold (or the
    // text is empty, which the box itself handles): the box takes it. Otherwise the box
    // goes back to its value from before the typing and the reason is reported.
    bool pruefen(QAbstractSpinBox* box);
    // The key delivered to the box as the box would take it, but that its text may hold
    // what the box's pattern refuses.
    void frei_liefern(QAbstractSpinBox* box, QEvent* event);
    void melden(QAbstractSpinBox* box, bool ganzzahl = false);
    // The refusal of the box with its range as it stands.
    static QString meldung(const QAbstractSpinBox* box, bool ganzzahl);

    // Each box's value when the user began to type into it.
    QHash<QAbstractSpinBox*, double> vorher;
    // Set while a key is delivered by the filter itself (it passes the filter again).
    bool liefert = false;
    // The last refusal: its box, whether for a decimal, and its text.
    QPointer<QAbstractSpinBox> gemeldet;
    bool gemeldet_ganzzahl = false;
    QString gemeldet_text;
};
