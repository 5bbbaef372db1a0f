// Minimum spacings and splice-board width: the Eurocode 5 minima of the joint's
// geometry from the form's current choices, applied as the least values of the spin
// boxes, as their values while "min" is checked, and as the row counts that fit.
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "app/fram52_data.h"
#include "app/vm_data.h"
#include "design/stoss_abstaende.h"
#include "design/vm_praedikate.h"
#include "ganzzahl.h"
#include "mainwindow47.h"
#include "widget_hilfen.h"

namespace {

constexpr int CLT_PRODUKT_SPACINGS = -10;             // role 257 of a CLT line in the panel lists
constexpr double RUNDUNG = 0.00001;          // mm: noise of a product that is a whole number

// A minimum as an integer limit: rounded up, so that the least value a box accepts is
// never below the rule. A whole number stays itself despite the noise of its product.
int Aufrunden(double minimum) { return Ganzzahl(std::ceil(minimum - RUNDUNG)); }

// A limit of an integer box as a whole number below the computed value; the noise of a
// product that is a whole number does not take it one lower.
int Abrunden(double grenze) { return std::isnan(grenze) ? INT_MIN : Ganzzahl(std::floor(grenze + RUNDUNG)); }

// The joint as the form shows it now, with the fastener built from the form; the board
// as last copied into the data object. `quer_belastet`: the load table holds forces
// across the joint.
STOSS_LAGE Lage_Lesen(MainWindow47& w, bool quer_belastet) {
    STOSS_LAGE l;
    l.vm = Daten.vm;
    w.vm_maske2data(&l.vm);
    l.stosstyp = w.get_verbindungstyp();
    const double d_min = std::min(w.sb_d_Platte1->value(), w.sb_d_Platte2->value());
    l.t_platte = d_min - w.sb_deck_t->value();
    const QComboBox* hersteller[] = {w.cob_hersteller_1, w.cob_hersteller_2};
    const QComboBox* typ[] = {w.cob_hersteller_typ_1, w.cob_hersteller_typ_2};
    const QRadioButton* parallel[] = {w.rb_decklagen_para_1, w.rb_decklagen_para_2};
    for (int i = 0; i < 2; ++i) {
        STOSS_PLATTE& p = l.platte[i];
        const int art = hersteller[i]->currentData(Qt::UserRole + 1).toInt();
        p.clt = art == CLT_PRODUKT_SPACINGS;
        p.aufbau = i == 0 ? w.get_bsph_1() : w.get_bsph_2();
        p.parallel = parallel[i]->isChecked();
        p.material = art;
        p.guete = typ[i]->currentData().toInt();
    }
    l.brett_material = Daten.stoss.brett_mat_typ;
    l.brett_guete = Daten.stoss.brett_mat_guete;
    l.brett_t = Daten.stoss.brett_dicke;
    // A steel or aluminium plate has no cover layer: its spacings are its own (along the
    // joint p1, between the rows p2, as its bearing takes them), whatever the greyed
    // cover-layer buttons of a timber board still hold.
    l.brett_parallel = Is_Mat_Metallblech(l.brett_material) || w.rb_deckbrett_para->isChecked();
    l.quer_belastet = quer_belastet;
    return l;
}

} // namespace

double MainWindow47::get_min_a1() { return Stoss_Min_a1(Lage_Lesen(*this, check_last_myy_nyy())); }

double MainWindow47::get_min_a2() { return Stoss_Min_a2(Lage_Lesen(*this, check_last_myy_nyy())); }

double MainWindow47::get_min_rand() { return Stoss_Min_Rand(Lage_Lesen(*this, check_last_myy_nyy())); }

namespace {

// The parts of the least board width as the form stands: n rows on each side of the
// joint, the first at `rand` from the joint edge, the others `a2` apart, and the board's
// own edge distance `B` beyond the outer row; `R` is the panels' edge distance.
struct Brett_Teile {
    double B = 0.0;
    double R = 0.0;
    double rand = 0.0;
    double a2 = 0.0;
    int n = 1;
    // The width for n rows: on each side of the joint the rows' distance, the spacings
    // between the rows and the board's edge distance, and 1 mm.
    double breite(int reihen) const { return 2.0 * (rand + (reihen - 1) * a2 + B) + 1.0; }
};

// Loads across the joint (`quer_belastet`) load the panels' edges: R follows them.
Brett_Teile Brett_Teile_Lesen(MainWindow47& w, bool quer_belastet) {
    const STOSS_LAGE l = Lage_Lesen(w, quer_belastet);
    Brett_Teile t;
    t.B = Stoss_Brett_Rand(l);
    t.R = Stoss_Platten_Rand(l);
    // The rows stand where the form puts them: at the rows' distance from the joint and
    // at the spacing between them as entered, or on their rules' minima while "min"
    // holds them there. A rows' distance below the panels' edge distance is raised to
    // it for the calculation and the file, so the width counts from the raised one too.
    const bool alles_min = w.cbDeckbrett_min->isChecked();
    t.rand = alles_min || w.cb_Vm_rand->isChecked() ? t.R : std::max(t.R, double(w.sb_VM_rand->value()));
    t.a2 = alles_min || w.cb_Vm_a2->isChecked() ? w.get_min_a2() : w.sb_Vm_a2->value();
    t.n = w.cob_reihig->currentData().toInt();
    return t;
}

// The maximum the form gave a box, kept before the first change of it.
int Form_Maximum(QSpinBox* box) {
    constexpr const char* FORM_MAXIMUM = "j7_form_maximum";
    if (!box->property(FORM_MAXIMUM).isValid()) box->setProperty(FORM_MAXIMUM, box->maximum());
    return box->property(FORM_MAXIMUM).toInt();
}

// Sets a box's maximum to `grenze`, within the form's maximum, never below the box's
// value or minimum: a value beyond the limit is not cut, and the user can still lower it.
void Maximum_Setzen(QSpinBox* box, int grenze) {
    box->setMaximum(std::min(Form_Maximum(box), std::max({grenze, box->value(), box->minimum()})));
}

// The tool tip of a row count: why it cannot be chosen, or none. A tool tip is no input:
// the list says nothing of it (its current entry would count as changed).
void Reihen_Tipp(QComboBox* reihen, int i, const QString& warum) {
    if (reihen->itemData(i, Qt::ToolTipRole).toString() == warum) return;
    const QSignalBlocker still(reihen);
    reihen->setItemData(i, warum.isEmpty() ? QVariant() : QVariant(warum), Qt::ToolTipRole);
}

} // namespace

double MainWindow47::get_min_DeckB(double* brett_rand, double* platten_rand) {
    const Brett_Teile t = Brett_Teile_Lesen(*this, check_last_myy_nyy());
    if (brett_rand) *brett_rand = t.B;
    if (platten_rand) *platten_rand = t.R;
    return t.breite(t.n);
}

QString MainWindow47::brett_zu_schmal_text() {
    if (!ist_brett_typ()) return QString();
    const int noetig = Aufrunden(get_min_DeckB());
    if (noetig <= sb_deck_b->maximum()) return QString();
    return QStringLiteral("Das Stossbrett müsste für die Reihen mindestens %1 mm breit sein; die Breite fasst "
                          "höchstens %2 mm. Weniger Reihen oder kleinere Abstände wählen.")
        .arg(noetig)
        .arg(sb_deck_b->maximum());
}

void MainWindow47::brett_abstaende_begrenzen() {
    if (!ist_brett_typ()) {
        Maximum_Setzen(sb_Vm_a2, INT_MAX);
        Maximum_Setzen(sb_VM_rand, INT_MAX);
        return;
    }
    // The widest board the width box and the input file take, on each side of the joint
    // less the 1 mm: the rows' distance, the spacings between the rows and the board's
    // edge distance must fit into it.
    const Brett_Teile t = Brett_Teile_Lesen(*this, check_last_myy_nyy());
    const double seite = (sb_deck_b->maximum() - 1.0) / 2.0;
    Maximum_Setzen(sb_Vm_a2, t.n > 1 ? Abrunden((seite - t.rand - t.B) / (t.n - 1)) : INT_MAX);
    Maximum_Setzen(sb_VM_rand, Abrunden(seite - (t.n - 1) * t.a2 - t.B));
}

void MainWindow47::set_min_a1() {
    sb_Vm_a1->setMinimum(Aufrunden(get_min_a1()));
    if (cb_Vm_a1->isChecked()) sb_Vm_a1->setValue(sb_Vm_a1->minimum());
    sb_Vm_a1->setEnabled(!cb_Vm_a1->isChecked());
}

void MainWindow47::set_min_a2() {
    sb_Vm_a2->setMinimum(Aufrunden(get_min_a2()));
    if (cb_Vm_a2->isChecked()) sb_Vm_a2->setValue(sb_Vm_a2->minimum());
    sb_Vm_a2->setEnabled(!cb_Vm_a2->isChecked() && cob_reihig->currentData().toInt() > 1 && ist_brett_typ());
}

void MainWindow47::set_VM_rand() {
    // The calculation never puts the rows closer to the joint edge than the panels'
    // edge distance: the box of a board type takes no less either, so that it shows the
    // distance that is calculated, and a typed smaller one is refused as in every other
    // box. A type without a board leaves the user's distance as it is.
    double platten_rand = 0.0;
    get_min_DeckB(nullptr, &platten_rand);
    sb_VM_rand->setMinimum(ist_brett_typ() ? Aufrunden(platten_rand) : 0);
    if (cb_Vm_rand->isChecked()) sb_VM_rand->setValue(sb_VM_rand->minimum());
    sb_VM_rand->setEnabled(!cb_Vm_rand->isChecked() && ist_brett_typ());
}

void MainWindow47::set_min_DeckB_minimum() {
    // The box and the input file take no wider board than the box's maximum: the least
    // width stops there (a larger minimum would raise the maximum with it, and the next
    // opening of the saved position would cut the width). Rows that need more are
    // refused by the calculation and said (brett_zu_schmal_text).
    sb_deck_b->setMinimum(std::min(Aufrunden(get_min_DeckB()), sb_deck_b->maximum()));
}

void MainWindow47::set_min_DeckB() {
    // The user's tick or untick of the width's "min" changes the spacings too: the note
    // names each value it changes, and what it gives back.
    const bool umgeschaltet = sender() == cbDeckbrett_min;
    const Regel_Lauf regel_lauf(this, sender());
    // A type without a board keeps the board as it was: its least width belongs to the
    // fastener of a board type.
    if (ist_brett_typ()) set_min_DeckB_minimum();
    if (cbDeckbrett_min->isChecked()) {
        // Width, edge distance and row spacing stay on their minima together; what the
        // user had entered in them is kept for the untick, and the note names them.
        if (umgeschaltet) {
            brett_min_eingaben = {{nullptr, sb_deck_b, sb_deck_b->value()}};
            regel_min_genannt << cbDeckbrett_min;
        }
        sb_deck_b->setValue(sb_deck_b->minimum());
        const std::pair<QAbstractButton*, QSpinBox*> abstaende[] = {{cb_Vm_a2, sb_Vm_a2}, {cb_Vm_rand, sb_VM_rand}};
        for (const auto& [min, feld] : abstaende) {
            if (!umgeschaltet || min->isChecked()) continue;
            brett_min_eingaben.push_back({min, feld, feld->value()});
            regel_min_genannt << min;
            min->setChecked(true);
        }
        for (QWidget* w : std::initializer_list<QWidget*>{cb_Vm_rand, lb_Vm_rand, cb_Vm_a2}) w->setEnabled(false);
    } else {
        lb_Vm_rand->setEnabled(ist_brett_typ());
        cb_Vm_rand->setEnabled(ist_brett_typ());
        cb_Vm_a2->setEnabled(true);
        // The spacings the tick had put on their minima are the user's again, with the
        // values entered, and then the width (each at least its minimum now: a spacing
        // given back may need a wider board).
        if (umgeschaltet) {
            const std::vector<Min_Eingabe> eingaben = std::exchange(brett_min_eingaben, {});
            const auto zurueck = [this](const Min_Eingabe& e) {
                regel_wieder << e.feld;
                e.feld->setValue(std::max(e.wert, e.feld->minimum()));
            };
            for (const Min_Eingabe& e : eingaben) {
                if (!e.min || !e.min->isChecked()) continue;
                e.min->setChecked(false);
                zurueck(e);
            }
            for (const Min_Eingabe& e : eingaben)
                if (!e.min) zurueck(e);
        }
    }
    // Without a tick of its own (a file, a type given back) the width's "min" still
    // keeps the spacings on theirs.
    if (cbDeckbrett_min->isChecked()) {
        cb_Vm_rand->setChecked(true);
        cb_Vm_a2->setChecked(true);
    }
    sb_deck_b->setEnabled(!cbDeckbrett_min->isChecked() && cbDeckbrett_min->isEnabled());
}

void MainWindow47::set_max_VM_reihig() {
    const double a2 = get_min_a2();
    // Without a spacing (no fastener, an empty catalogue) every row count fits.
    if (!(a2 > 0.0)) {
        for (int i = 0; i < cob_reihig->count(); ++i) {
            set_cb_item_enabled(cob_reihig, i, true);
            Reihen_Tipp(cob_reihig, i, QString());
        }
        return;
    }
    const double R = get_min_rand();
    const double b = sb_deck_b->value();
    const double n_max = std::trunc((b - 2.0 * R) / a2 + 1.0);
    // A row count that needs a wider board than the width box takes, with the spacings
    // as they stand, cannot be chosen either.
    const Brett_Teile t = Brett_Teile_Lesen(*this, check_last_myy_nyy());
    const int breite_max = sb_deck_b->maximum();
    // A greyed row count says why, in its tool tip.
    for (int i = 0; i < cob_reihig->count(); ++i) {
        const int n = cob_reihig->itemData(i).toInt();
        QString warum;
        if (n > n_max) {
            warum = QStringLiteral("Das Stossbrett ist mit %1 mm zu schmal für %2 Reihen: sie brauchen mindestens %3 mm.")
                        .arg(sb_deck_b->value())
                        .arg(n)
                        .arg(Aufrunden(2.0 * R + (n - 1) * a2));
        } else if (const int noetig = Aufrunden(t.breite(n)); noetig > breite_max) {
            warum = QStringLiteral("%1 Reihen brauchen ein Stossbrett von mindestens %2 mm Breite; die Breite fasst "
                                   "höchstens %3 mm.")
                        .arg(n)
                        .arg(noetig)
                        .arg(breite_max);
        }
        set_cb_item_enabled(cob_reihig, i, warum.isEmpty());
        Reihen_Tipp(cob_reihig, i, warum);
    }
}
