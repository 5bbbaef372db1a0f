#pragma once
// An entry of a list or an item of a tree is applied when the user settles on it: with
// Return or Space, with a click, or when the focus leaves the list or tree. The arrow
// keys, Page Up and Down, Home, End (with Alt, Ctrl or Shift as without; Alt+Down opens
// a list), a typed letter and (in a list) the mouse wheel only move the mark: the
// window's rules for an entry run once the user has settled on it, not for every entry
// passed on the way there. An entry passed over leaves nothing of itself behind, and the
// joint reached by keys is the joint a click on the same entry gives. Esc takes the mark
// back to the entry applied (in a group of buttons the focus with it), and the keys
// then mark again from there.
//
// A group of exclusive buttons (radio buttons, the predrilling boxes) is a list of its
// own: the arrow keys move the focus from button to button and check each one they
// reach, and the button is applied once the user settles on it, with Return or Space,
// a click, or when the focus leaves the group. Passing "unten" and "beidseitig" on the
// way from "oben" to "SLOT" runs neither's rules.
//
// As with the number fields (bereich_filter.h), the window's rules derive values from
// the choice (a fastener kind sets the least spacings and the board's least width) and
// tell the user what they change: an entry passed on the way would change them, and
// would tell, for a choice the user never made.
//
// The one filter of a window watches every list (QComboBox that is not editable), every
// tree (QTreeWidget) and every exclusive button of it. A list keeps its signals while
// the mark moves; when the user settles on an entry, the list changes from the entry
// applied to it as a click makes it change, and every slot connected to the list runs
// once; a group's button settled on is clicked from the button applied.
#include <QHash>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QWidget;

class Auswahl_Filter : public QObject {
    Q_OBJECT
public:
    explicit Auswahl_Filter(QObject* parent = nullptr);
    ~Auswahl_Filter() override;

    // Watches every list, tree and exclusive button among the children of `fenster`
    // (panels included).
    void Ueberwachen(QWidget* fenster);

    // Applies every entry the keys have marked and the user has not yet settled on, as
    // Return applies it: before an action reads the form (a key of the tool bar leaves
    // the focus where it is).
    void Festlegen();

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // An entry of a list (its index) or an item of a tree.
    struct Marke {
        int eintrag = -1;
        QPersistentModelIndex element;
        bool operator==(const Marke& m) const { return eintrag == m.eintrag && element == m.element; }
        bool operator!=(const Marke& m) const { return !(*this == m); }
    };
    static Marke Marke_Von(const QWidget* w);
    // The entry a list or tree had applied when the keys began to move its mark, and
    // the entry the keys have marked.
    struct Offen {
        Marke angewandt;
        Marke markiert;
    };
    // Whether a key only moves the mark (the keys a list or tree moves its mark by).
    static bool Bewegt_Markierung(const QEvent* event, bool liste);
    // The event delivered to the list or tree with its signals blocked; the entry it
    // had applied is kept when the mark moved.
    void Markieren(QWidget* widget, QEvent* event);
    // The entry marked is applied: the list goes back to the entry applied without a
    // signal, and then to the marked one as a click takes it there.
    void Anwenden(QWidget* widget);
    // The mark goes back to the entry applied, without a signal.
    void Zuruecknehmen(QWidget* widget);
    // Whether the keys have marked an entry of the list that is not applied yet. A list
    // the program or a click in its drop-down list has changed since has applied what
    // it shows.
    bool Ist_Offen(QWidget* widget);

    QHash<QWidget*, Offen> offen;

    // A group of exclusive buttons: its QButtonGroup, or the parent of buttons that are
    // exclusive among their siblings; the button it had applied when the arrow keys
    // began to move its check, and the button they have checked.
    struct Knopf_Offen {
        QPointer<QAbstractButton> angewandt;
        QPointer<QAbstractButton> markiert;
    };
    bool Knopf_Ereignis(QAbstractButton* knopf, QEvent* event);
    void Knopf_Markieren(QAbstractButton* knopf, QEvent* event);
    void Knopf_Anwenden(QObject* gruppe);
    void Knopf_Zuruecknehmen(QObject* gruppe);
    bool Knopf_Ist_Offen(QObject* gruppe);
    QHash<QObject*, Knopf_Offen> knoepfe_offen;
    // Set while an event is delivered with blocked signals (it passes the filter again).
    bool liefert = false;
};
