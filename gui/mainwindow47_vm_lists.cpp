// Fastener diameters and lengths: the length list of a catalogue diameter, and the
// diameters and lengths that fit the joint.
#include "mainwindow47.h"

#include <QTreeWidget>
#include <algorithm>
#include <functional>

#include "app/fram52_data.h"
#include "catalogues/vm_katalog.h"
#include "catalogues/vm_typ.h"
#include "design/vm_praedikate.h"
#include "stift_eintrag.h"
#include "vm_ben_assy.h"
#include "vm_ben_klammer.h"
#include "vm_ben_nagel.h"
#include "vm_ben_schraube.h"
#include "vm_ben_sondernagel.h"
#include "vm_ben_spax.h"
#include "widget_hilfen.h"

namespace {

constexpr double WURZEL_2 = 1.4142135623730951;
constexpr double D_MIN_NAGELARTIG = 2.8;  // thinner nails are not allowed in a splice board
constexpr double D_MIN = 1.0;
constexpr double D_MIN_45_GRAD = 7.9;     // screws at 45 degrees are thicker than this

// Which catalogue diameters and lengths fit the joint. A length l of a fastener of
// diameter d fits when laenge(l, d); a diameter d when dicke(d) and one of its lengths
// fits.
struct Regel {
    std::function<bool(double)> dicke;
    std::function<bool(double, double)> laenge;
};

} // namespace

void MainWindow47::fill_cb_vm_l_nocheck(int index_d) {
    const int art = vm_art();
    if (art < 0) return;
    // Outside the catalogue (a missing or short file, an index read from the input
    // file) the entry is null: the list stays empty and the panels keep their values.
    const VM_STIFT* e = Stift_Eintrag(art, index_d);

    cob_vm_l->blockSignals(true);
    cob_vm_l->clear();
    for (int i = 0; i < Stift_Laengen(e); ++i)
        cob_vm_l->addItem(QString::number(e->l[i], 'f', 0) + QStringLiteral(" mm"), e->l[i]);
    // The panel of a catalogue fastener shows the values of its first length.
    const bool mit_laenge = Stift_Laengen(e) > 0;

    if (art == VM_NAGEL) {
        const bool frei = vm_ben_nagel->gb_frei->isChecked();
        if (!frei && mit_laenge) {
            vm_ben_nagel->sb_frei_nagel_d->setValue(cob_vm_d->currentData().toDouble());
            vm_ben_nagel->sb_frei_nagel_l->setValue(cob_vm_l->currentData().toDouble());
            vm_ben_nagel->sb_frei_nagel_dk->setValue(e->dk);
        }
        vm_ben_nagel->sb_frei_nagel_dk->setEnabled(frei);
    } else if (Is_VM_Sondernagel_Gruppe(art)) {
        if (!vm_ben_sondernagel->gb_frei->isChecked() && mit_laenge) {
            vm_ben_sondernagel->sb_d->setValue(e->d);
            vm_ben_sondernagel->sb_l->setValue(e->l[0]);
            vm_ben_sondernagel->sb_dk->setValue(e->dk);
            vm_ben_sondernagel->sb_lef->setValue(e->l_ef[0]);
        }
    } else if (art == VM_KLAMMER) {
        if (!vm_ben_klammer->gb_frei->isChecked() && mit_laenge) {
            vm_ben_klammer->sb_d->setValue(e->d);
            vm_ben_klammer->sb_br->setValue(e->dk);
            vm_ben_klammer->sb_l->setValue(e->l[0]);
            vm_ben_klammer->sb_lef->setValue(e->l_ef[0]);
        }
    } else if (Is_VM_Holzschraube(art)) {
        if (!vm_ben_schraube->gb_frei->isChecked() && mit_laenge) {
            vm_ben_schraube->sb_frei_schraube_d->setValue(cob_vm_d->currentData().toDouble());
            vm_ben_schraube->sb_frei_schraube_l->setValue(cob_vm_l->currentData().toDouble());
            vm_ben_schraube->sb_frei_schraube_dk->setValue(e->dk);
            vm_ben_schraube->sb_frei_schraube_d1->setValue(e->d1);
            vm_ben_schraube->sb_frei_schraube_lef->setValue(e->l_ef[0]);
        }
    } else if (art >= VM_SPAX_SENKKOPF_TG && art <= VM_ASSY_VG_SENKKOPF) {
        set_auto_unterleg();
    }
    cob_vm_l->blockSignals(false);
}

void MainWindow47::fill_cb_vm_l_check(int index) {
    // The diameter fills the lengths anew, standing on the first length, before the
    // rules fit them to the joint: the length the user had chosen is replaced, and the
    // note names it from the length the page showed (6 × 100 mm → 5 mm: "100 mm → 50 mm").
    const Regel_Lauf regel_lauf(this, sender());
    fill_cb_vm_l_nocheck(index);
    check_allowed_screws();
}

void MainWindow47::check_allowed_screws() {
    const Regel_Lauf regel_lauf(this, sender());
    Daten.pruefcode = 0;
    const int art = vm_art();
    if (art < 0 || art == VM_STABDUEBEL || art == VM_BOLZEN) return;
    const double lmin = std::min(sb_d_Platte1->value(), sb_d_Platte2->value());
    const double l45 = lmin * WURZEL_2;

    // User-defined screws at 45 degrees reach across the thinner panel at most.
    if (rbVollgewinde->isChecked() && (art == VM_ASSY_BENUTZER || art == VM_SPAX_BENUTZER)) {
        (art == VM_ASSY_BENUTZER ? vm_ben_assy->sb_ben_l : vm_ben_spax->sb_ben_l)->setMaximum(l45);
        return;
    }
    if (!VM_Katalog_Tabelle(art)) return;
    const int cur_d = cob_vm_d->currentIndex();

    // The fastener goes through the board (t) into the panel. Boards let into both
    // faces leave a = Lmin - 2t of timber between them; fasteners from both sides end
    // 4d before the other board, alternating ones may reach through the panel.
    const double t = sb_deck_t->value();
    const double a = lmin - 2.0 * t;
    const double d_min = Is_VM_Nagelartig(art) ? D_MIN_NAGELARTIG : D_MIN;
    const auto ab_dmin = [d_min](double d) { return d >= d_min; };
    Regel regel;
    if (rbVollgewinde->isChecked()) {
        regel = {[](double d) { return d > D_MIN_45_GRAD; }, [l45](double l, double) { return l <= l45; }};
    } else if (rbDeckOben->isChecked() || rbDeckUnten->isChecked()) {
        const double l1 = (lmin - t) + t;
        regel = {ab_dmin, [t, l1](double l, double d) { return t + 4.0 * d <= l && l <= l1; }};
    } else if (rbDeckBeidseitg->isChecked() && rbVmBeidseitig->isChecked()) {
        regel = {ab_dmin, [t, a](double l, double d) { return 4.0 * d + t <= l && l <= (t + a) - 4.0 * d; }};
    } else if (rbDeckBeidseitg->isChecked()) {
        regel = {ab_dmin, [t, a](double l, double d) { return 4.0 * d + t <= l && l <= 2.0 * t + a; }};
    } else {
        return;  // connectors: the lists keep what they allow
    }

    // Diameters: the list holds the catalogue's entries in their order.
    const int n_d = std::min(Stift_Anzahl(art), cob_vm_d->count());
    int erster_d = -1;
    bool cur_d_frei = false;
    for (int j = 0; j < n_d; ++j) {
        const VM_STIFT* e = Stift_Eintrag(art, j);
        bool frei = false;
        if (regel.dicke(e->d))
            for (int i = 0; i < Stift_Laengen(e) && !frei; ++i) frei = regel.laenge(e->l[i], e->d);
        set_cb_item_enabled(cob_vm_d, j, frei);
        if (frei && erster_d < 0) erster_d = j;
        if (j == cur_d) cur_d_frei = frei;
    }
    if (erster_d >= 0 && !cur_d_frei) {
        cob_vm_d->setCurrentIndex(erster_d);
        fill_cb_vm_l_nocheck(erster_d);
    }

    // Lengths of the current diameter.
    const double dc = cob_vm_d->currentData().toDouble();
    const int cur_l = cob_vm_l->currentIndex();
    int erster_l = -1;
    bool cur_l_frei = false;
    for (int i = 0; i < cob_vm_l->count(); ++i) {
        const bool frei = regel.laenge(cob_vm_l->itemData(i).toDouble(), dc);
        set_cb_item_enabled(cob_vm_l, i, frei);
        if (frei && erster_l < 0) erster_l = i;
        if (i == cur_l) cur_l_frei = frei;
    }
    if (erster_l >= 0 && !cur_l_frei) cob_vm_l->setCurrentIndex(erster_l);
}

void MainWindow47::durchmesser_setzen(int i) {
    // What a diameter chosen in the list runs, but the evaluation.
    cob_vm_d->setCurrentIndex(i);
    fill_cb_vm_l_nocheck(i);
    check_allowed_screws();
    set_auto_unterleg();
    check_vorgebohrt();
}

void MainWindow47::zulaessige_groesse_waehlen() {
    if (!aufgebaut || vm_art() < 0 || cob_vm_d->count() == 0 || vm_groesse_frei() || fehlender_katalog()) return;
    if (vm_pruefung_besteht()) return;
    const QSignalBlocker d_still(cob_vm_d), l_still(cob_vm_l);
    const int d_vorher = cob_vm_d->currentIndex();
    const int l_vorher = cob_vm_l->currentIndex();
    const bool mit_laenge = !cob_vm_l->isHidden();
    // The diameter the lists stand on first, with its other lengths; then the others.
    QVector<int> durchmesser{d_vorher};
    for (int i = 0; i < cob_vm_d->count(); ++i)
        if (i != d_vorher) durchmesser << i;
    for (int i : std::as_const(durchmesser)) {
        if (!cb_item_enabled(cob_vm_d, i)) continue;
        durchmesser_setzen(i);
        if (!mit_laenge && vm_pruefung_besteht()) return;
        for (int k = 0; mit_laenge && k < cob_vm_l->count(); ++k) {
            if (!cb_item_enabled(cob_vm_l, k)) continue;
            cob_vm_l->setCurrentIndex(k);
            if (vm_pruefung_besteht()) {
                set_frei_l();
                return;
            }
        }
    }
    durchmesser_setzen(d_vorher);
    cob_vm_l->setCurrentIndex(l_vorher);
    set_frei_l();
}
