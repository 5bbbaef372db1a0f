// Values the window's rules change behind the user. The least spacings, the rows'
// distance from the joint edge and the board's least width follow the fastener, the
// panels and the loads; the fastener's lengths follow the joint. A value its box or
// list can no longer hold is replaced; the window names each replacement (field, before,
// after) in one message once the user's step is done, as the connection type switch
// names what a type requires.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include "app/message_box_hook.h"
#include "auswahl_filter.h"
#include "bereich_filter.h"
#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "vm_ben_assy.h"
#include "vm_ben_spax.h"
#include "widget_hilfen.h"

namespace {

// The button the user's click checked. A click on a radio button unchecks the one
// checked before it first, and that button's signal comes first: the step is named by
// the button now checked beside it.
const QAbstractButton* Geklickter_Knopf(const QAbstractButton* b) {
    if (!b->isCheckable() || b->isChecked()) return b;
    if (const QButtonGroup* gruppe = b->group()) {
        const QAbstractButton* an = gruppe->exclusive() ? gruppe->checkedButton() : nullptr;
        return an ? an : b;
    }
    if (!b->autoExclusive() || !b->parentWidget()) return b;
    for (const QAbstractButton* n :
         b->parentWidget()->findChildren<const QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (n != b && n->autoExclusive() && n->isChecked()) return n;
    return b;
}

} // namespace

std::vector<MainWindow47::Regel_Feld> MainWindow47::regel_felder() const {
    const QString mm = QStringLiteral(" mm");
    // The fastener's size as the page shows it: in the lists, or in the panel of a
    // user-defined screw, which has no lists.
    Typ_Feld durchmesser{QStringLiteral("Durchmesser d"), cob_vm_d, QString(), true};
    Typ_Feld laenge{QStringLiteral("Länge l"), cob_vm_l, QString(), true};
    // The kind the page shows the size of (a kind chosen fills it anew).
    const int art = vm_seite_art;
    const auto schraube = [&](auto* panel) {
        if (!panel) return;
        durchmesser = {durchmesser.name, panel->sb_ben_d, mm, true};
        laenge = {laenge.name, panel->sb_ben_l, mm, true};
    };
    if (art == VM_ASSY_BENUTZER) schraube(vm_ben_assy.falls_gebaut());
    else if (art == VM_SPAX_BENUTZER) schraube(vm_ben_spax.falls_gebaut());
    const QString vm = QString::number(art);
    std::vector<Regel_Feld> felder = {
        {{Label_Text(lb_N_3), sb_Vm_a1, mm}, cb_Vm_a1},
        {{QString::fromUtf8(NAME_REIHENABSTAND), sb_Vm_a2, mm}, cb_Vm_a2},
        {{Label_Text(lb_Vm_rand), sb_VM_rand, mm}, cb_Vm_rand},
        {{Label_Text(lb_deck_b), sb_deck_b, mm}, cbDeckbrett_min},
        // The board's material and the fastener set the range of its thickness.
        {{Label_Text(lb_deck_t), sb_deck_t, mm}, nullptr},
        {durchmesser, nullptr, vm},
        {laenge, nullptr, vm},
        {{QString::fromUtf8(NAME_EINSCHLAGTIEFE), sb_bin, mm}, nullptr},
        // A connector's least panel takes the place of a thinner product; panel 2 equal
        // to panel 1 follows it by the user's choice.
        {{Label_Text(hll_hersteller_typ_1), cob_hersteller_typ_1, QString()}, nullptr, cob_hersteller_1->currentText()},
        {{Label_Text(hll_hersteller_typ_2), cob_hersteller_typ_2, QString()}, cb_BSPH_equal,
         cob_hersteller_2->currentText()},
        // A thick wood screw is predrilled; a predrilled screw goes into any kind of timber.
        {{button_name(cb_vorgebohrt), cb_vorgebohrt, QString()}, nullptr, vm},
        {{button_name(cb_fichte_tanne_kiefer), cb_fichte_tanne_kiefer, QString()}, nullptr, vm},
    };
    // The user-defined ASSY screw's washer, which a countersunk head sets (last: the
    // panel is built when first needed, and the fields before keep their places).
    if (const VM_BEN_ASSY* assy = vm_ben_assy.falls_gebaut())
        felder.push_back({{QStringLiteral("Unterlegscheibe d_u"), assy->sb_ben_du, mm}, assy->cb_ben_du_auto, vm});
    return felder;
}

MainWindow47::Regel_Lauf::Regel_Lauf(MainWindow47* w, const QString& ursache, bool schritt) : w_(w) {
    // While the form is built it takes the file's values: nothing is replaced then.
    if (!w_->aufgebaut) {
        w_ = nullptr;
        return;
    }
    const bool erster = w_->regel_tiefe++ == 0 && w_->regel_vorher.empty() && w_->regel_gezeigt.empty();
    if (erster) {
        w_->regel_ursache = ursache;
        w_->eingaben_anfangen();
    }
    // A step that changes the fields itself notes them as they showed before it.
    if (erster && schritt) {
        for (const Regel_Feld& f : w_->regel_felder()) w_->regel_gezeigt.push_back(f.feld.lesen());
        return;
    }
    // The first rule of a step notes the fields as the user left them; the rules of
    // the same step that run after it add to what the step changes. A number the user
    // typed is in its box by then (a box takes it once it is entered), so the rules
    // name only what they change themselves.
    if (w_->regel_vorher.empty())
        for (const Regel_Feld& f : w_->regel_felder()) w_->regel_vorher.push_back(f.feld.lesen());
}

MainWindow47::Regel_Lauf::Regel_Lauf(MainWindow47* w, const QObject* ursache, bool schritt)
    : Regel_Lauf(
          w,
          [w, ursache] {
          // What the user changed, named as the form names it, where the window knows it.
          if (!ursache || w->regel_tiefe > 0 || !w->regel_vorher.empty()) return QString();
          if (ursache == w->cb_BSPH_equal) return button_name(w->cb_BSPH_equal);
          if (const VM_BEN_ASSY* assy = w->vm_ben_assy.falls_gebaut(); assy && ursache == assy->cob_ben_kopf)
              return QStringLiteral("ASSY Kopf");
          for (const Regel_Feld& f : w->regel_felder()) {
              if (f.feld.widget == ursache) return f.feld.name;
              if (f.min == ursache) return f.feld.name + QStringLiteral(": ") + button_name(f.min);
          }
          if (const auto* b = qobject_cast<const QAbstractButton*>(ursache)) return button_name(Geklickter_Knopf(b));
          if (ursache == w->tree_vm && w->tree_vm->currentItem()) return w->tree_vm->currentItem()->text(0);
          if (ursache == w->cob_reihig) return w->cob_reihig->currentText();
          if (ursache == w->cobDecklageGuete) return w->cobDecklageGuete->currentText();
          if (ursache == w->sb_deck_t) return Label_Text(w->lb_deck_t);
          // A panel's manufacturer and thickness, by the labels of its group (its product
          // is one of the rules' fields above).
          if (ursache == w->cob_hersteller_1) return Label_Text(w->hll_hersteller_1);
          if (ursache == w->cob_hersteller_2) return Label_Text(w->hll_hersteller_2);
          if (ursache == w->sb_d_Platte1) return Label_Text(w->label_2) + QStringLiteral(": ") + Label_Text(w->lb_d_Platte1);
          if (ursache == w->sb_d_Platte2) return Label_Text(w->label_3) + QStringLiteral(": ") + Label_Text(w->lb_d_Platte2);
          return QString();
          }(),
          schritt) {
    // A field the user changed (the outermost rule of its signal; a rule's change of a
    // field runs inside another rule) holds the user's entry.
    if (w_ && w_->regel_tiefe == 1 && ursache) w_->eingabe_des_nutzers(ursache);
}

MainWindow47::Regel_Lauf::~Regel_Lauf() {
    if (!w_ || --w_->regel_tiefe > 0) return;
    // The step may run further rules from the same signal: the message waits for them.
    QTimer::singleShot(0, w_, [w = w_] { w->regel_aenderungen_nennen(); });
}

QStringList MainWindow47::regel_aenderungen_nehmen(const QList<const QWidget*>& ohne, QStringList* wieder) {
    QStringList zeilen;
    if (regel_vorher.empty() && regel_gezeigt.empty()) return zeilen;
    // A field without a value (a list the rules emptied) shows a dash.
    const auto anzeige = [](const Typ_Wert& w) { return w.text.isEmpty() ? QStringLiteral("–") : w.text; };
    const std::vector<Regel_Feld> felder = regel_felder();
    const std::size_t n = std::min(felder.size(), std::max(regel_vorher.size(), regel_gezeigt.size()));
    for (std::size_t i = 0; i < n; ++i) {
        const Regel_Feld& f = felder[i];
        const Typ_Wert jetzt = f.feld.lesen();
        // The value the user saw before the step: where the step changed the field itself
        // before the rules ran (a kind fills its size lists anew), the one it showed then;
        // what the step put in is a change of the step as much as what the rules put in.
        const bool mit_schritt = i < regel_gezeigt.size();
        const Typ_Wert& gezeigt = mit_schritt ? regel_gezeigt[i] : regel_vorher[i];
        // A field on its "min" follows its minimum as the user asked (unless the program
        // ticked it in this step); a field neither before nor after shown (another
        // fastener's list) is no value the user sees.
        const bool folgt_min = f.min && f.min->isChecked() && !regel_min_genannt.contains(f.min);
        if (!f.feld.gleich(jetzt, gezeigt) && !folgt_min && (gezeigt.gezeigt || jetzt.gezeigt) &&
            !ohne.contains(f.feld.widget)) {
            const QString zeile = QStringLiteral("%1: %2 → %3").arg(f.feld.name, anzeige(gezeigt), anzeige(jetzt));
            if (wieder && regel_wieder.contains(f.feld.widget)) *wieder << zeile;
            else zeilen << zeile;
        }
        if (i < regel_vorher.size()) regel_vorher[i] = jetzt;
        if (mit_schritt) regel_gezeigt[i] = jetzt;
    }
    return zeilen;
}

QString MainWindow47::aenderungen_text(const QString& wer, const QStringList& erfordert, const QStringList& wieder) {
    QString text;
    if (!erfordert.isEmpty()) text = wer + QStringLiteral(" erfordert diese Änderungen:\n") + erfordert.join(QLatin1Char('\n'));
    if (!wieder.isEmpty())
        text += (text.isEmpty() ? wer + QStringLiteral(" stellt diese Eingaben wieder her:\n")
                                : QStringLiteral("\nund stellt diese Eingaben wieder her:\n")) +
                wieder.join(QLatin1Char('\n'));
    return text;
}

QString MainWindow47::eingabe_wer(const QString& ursache) {
    return ursache.isEmpty() ? QStringLiteral("Die Eingabe") : QStringLiteral("Die Eingabe \"%1\"").arg(ursache);
}

void MainWindow47::regel_aenderungen_nennen() {
    // A rule still at work (a message of its own is open) ends the step later.
    if (regel_tiefe > 0) return;
    const bool schritt = !regel_vorher.empty() || !regel_gezeigt.empty();
    // What the step makes possible again of the user's entries comes back with it (a
    // connection type has given back what it gives back, and named it).
    if (schritt && !regel_typ_wechsel) eingaben_zurueckgeben({});
    QStringList wieder;
    QStringList zeilen = regel_aenderungen_nehmen({}, &wieder);
    if (schritt) eingaben_merken();
    // A refused number named the range its box had before the step.
    if (bereich_filter) bereich_filter->Meldung_Pruefen();
    const QString ursache = regel_ursache;
    regel_vorher.clear();
    regel_gezeigt.clear();
    regel_ursache.clear();
    regel_min_genannt.clear();
    regel_wieder.clear();
    regel_typ_wechsel = false;
    if (!schritt) return;
    // Rows that now need a wider board than the width takes: said with the step that
    // made them so, not only when the calculation refuses the joint.
    const QString zu_schmal = brett_zu_schmal_text();
    if (!zu_schmal.isEmpty() && !brett_zu_schmal_gesagt) zeilen << zu_schmal;
    brett_zu_schmal_gesagt = !zu_schmal.isEmpty();
    if (zeilen.isEmpty() && wieder.isEmpty()) return;
    Show_Message_Box(MB_INFORMATION, QStringLiteral("Hinweis"), aenderungen_text(eingabe_wer(ursache), zeilen, wieder));
}

void MainWindow47::eingabe_uebernehmen() {
    // An entry the keys have marked in a list and not yet applied is applied first, as
    // Return applies it.
    if (auswahl_filter) auswahl_filter->Festlegen();
    // The tool bar takes no focus and a key leaves it where it is: a number typed into
    // a box (or a load-table cell) and not yet entered would otherwise be left out of
    // what the action calculates or saves. It is entered as Return enters it, through
    // the range check and the rules.
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus || fokus->window() != this) return;
    // A spin box's own line edit counts as the box, whose Return enters the number.
    QWidget* feld = qobject_cast<QLineEdit*>(fokus);
    for (QWidget* w = fokus; w && w != this; w = w->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(w)) feld = w;
    if (!feld) return;
    QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(feld, &eingabe);
}
