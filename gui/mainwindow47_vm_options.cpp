// Fastener options: predrilling, timber species of the approved screws, f_u,k of the
// steel grade, automatic washer diameters, catalogue values mirrored into the panels,
// the length range of user-defined fasteners, the head thread of user-defined screws.
#include "mainwindow47.h"

#include <QButtonGroup>
#include <QTreeWidget>
#include <algorithm>
#include <optional>

#include "app/fram52_data.h"
#include "catalogues/stguete.h"
#include "catalogues/vm_benutzer.h"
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
#include "vm_optionstexte.h"
#include "vm_spax_assy.h"
#include "vm_unterleg.h"
#include "widget_hilfen.h"

namespace {

constexpr double D_DOUGLASIE_AB = 7.9;    // the Douglas-fir rule concerns screws of 8 mm and more
constexpr double D_VORGEBOHRT_AB = 8.01;  // thicker wood screws are always predrilled
constexpr double D_MIN_NAGEL = 2.8;

// Washer series of Unterlegscheibe_Durchmesser.
constexpr int SCHEIBE_FLACH = 0;
constexpr int SCHEIBE_GEPRESST = 1;
constexpr int SCHEIBE_GEDREHT = 2;
constexpr int SCHEIBE_SPAX = 3;

// With its automatic box checked, the washer box takes the washer of the series that
// fits the diameter (its minimum when none fits).
void Scheibe(const QAbstractButton* automatisch, double d, int reihe, QDoubleSpinBox* box) {
    if (automatisch->isChecked()) box->setValue(Unterlegscheibe_Durchmesser(d, reihe));
}

// The effective thread length at the head counts only for a screw with a thread there
// (not for partial and full threads, indices 0 and 2 in both systems' lists).
template <class P>
void Kopfgewinde(P* panel) {
    const int gewinde = panel->cob_ben_gewinde->currentIndex();
    const bool aktiv = gewinde != 0 && gewinde != 2;
    for (QWidget* w : {static_cast<QWidget*>(panel->lbl_kopf), static_cast<QWidget*>(panel->lbl_lefk),
                       static_cast<QWidget*>(panel->sb_ben_lef_k)})
        w->setEnabled(aktiv);
}

// Second click on a checked predrilling box: with the exclusivity lifted for a moment,
// the box is unchecked when the other one is not checked and this box was checked
// after the last click. A click that moves the check from the other box to this one
// also ends the other box's checked state, so that a later click on it moves the
// check back instead of clearing both.
void Zweiter_Klick(QButtonGroup* gruppe, QAbstractButton* box, const QAbstractButton* andere, bool* geklickt,
                   bool* andere_geklickt) {
    gruppe->setExclusive(false);
    if (!andere->isChecked() && *geklickt) box->setChecked(false);
    gruppe->setExclusive(true);
    *geklickt = box->isChecked();
    *andere_geklickt = andere->isChecked();
}

} // namespace

void MainWindow47::check_vorgebohrt() {
    const int art = vm_art();
    if (art < 0) return;
    const double d = cob_vm_d->currentData().toDouble();
    const bool spax = Is_VM_Spax(art);
    if (spax || Is_VM_Assy(art)) {
        namespace text = vm_optionstext;
        set_wrapped_text(cb_fichte_tanne_kiefer,
                         spax ? text::FICHTE_TANNE_KIEFER_SPAX : text::FICHTE_TANNE_KIEFER_ASSY);
        set_wrapped_text(cb_douglasie, spax ? text::DOUGLASIE : text::DOUGLASIE_ASSY);
        // Predrilled screws go into any softwood; without predrilling only spruce, fir
        // and pine are allowed.
        const bool ftk_frei = !cb_vorgebohrt->isChecked();
        cb_fichte_tanne_kiefer->setEnabled(ftk_frei);
        if (!ftk_frei) cb_fichte_tanne_kiefer->setChecked(true);
        cb_douglasie->setEnabled(d > D_DOUGLASIE_AB);
    }
    if (Is_VM_Holzschraube(art)) {
        cb_vorgebohrt->setEnabled(d < D_VORGEBOHRT_AB);
        // The exclusive group keeps a checked box checked: a thin screw stays as set.
        cb_vorgebohrt->setChecked(d > D_VORGEBOHRT_AB);
    }
}

void MainWindow47::uncheck_vorgebohrt() {
    Zweiter_Klick(buttonGroup, cb_vorgebohrt, cb_vorgebohrt_12_8_1_8, &vorgebohrt_geklickt,
                  &vorgebohrt_12_8_1_8_geklickt);
}

void MainWindow47::uncheck_vorgebohrt_12_8_1_8() {
    Zweiter_Klick(buttonGroup, cb_vorgebohrt_12_8_1_8, cb_vorgebohrt, &vorgebohrt_12_8_1_8_geklickt,
                  &vorgebohrt_geklickt);
}

void MainWindow47::set_fuk_guete() {
    const int guete = cob_vm_guete->currentData().toInt();
    sb_frei_fuk->setEnabled(guete == STAHLGUETE_FREI);
    if (guete != STAHLGUETE_FREI) sb_frei_fuk->setValue(StGuete_Record(guete)->f_u);
}

void MainWindow47::set_auto_unterleg() {
    const int art = vm_art();
    if (art < 0) return;
    const double d = cob_vm_d->currentData().toDouble();
    if (Is_VM_Holzschraube(art)) {
        Scheibe(vm_ben_schraube->cb_frei_schraube_du_auto, vm_ben_schraube->sb_frei_schraube_d->value(),
                SCHEIBE_FLACH, vm_ben_schraube->sb_frei_schraube_du);
    } else if (art == VM_SPAX_SENKKOPF_TG || art == VM_SPAX_SENKKOPF_VG) {
        Scheibe(vm_spax_assy->cb_frei_du_auto, d, SCHEIBE_SPAX, vm_spax_assy->sb_frei_du);
    } else if (art == VM_ASSY_VG_ZYLINDERKOPF) {
        Scheibe(vm_spax_assy->cb_frei_du_auto, d, SCHEIBE_FLACH, vm_spax_assy->sb_frei_du);
    } else if (art == VM_ASSY_VG_SENKKOPF) {
        const int reihe = vm_spax_assy->rb_u_gedreht->isChecked() ? SCHEIBE_GEDREHT : SCHEIBE_GEPRESST;
        Scheibe(vm_spax_assy->cb_frei_du_auto, d, reihe, vm_spax_assy->sb_frei_du);
    } else if (art == VM_BOLZEN) {
        Scheibe(vm_unterleg->cb_du_auto, d, SCHEIBE_FLACH, vm_unterleg->sb_du);
    } else if (art == VM_ASSY_BENUTZER) {
        // A countersunk head takes a countersunk washer, pressed or turned, always of
        // the size that fits. A washer the user had entered gives way to it, named, and
        // comes back, named too, with a head that is not countersunk.
        VM_BEN_ASSY* assy = vm_ben_assy;
        const bool senk = Is_VM_Senkkopf(art, assy->cob_ben_kopf->currentIndex());
        const bool weicht = senk && !assy->cb_ben_du_auto->isChecked();
        const bool zurueck = !senk && assy_scheibe_eingabe.has_value();
        std::optional<Regel_Lauf> regel_lauf;
        if (weicht || zurueck) regel_lauf.emplace(this, sender());
        assy->rb_u_gedreht->setEnabled(senk);
        assy->rb_u_gepresst->setEnabled(senk);
        assy->cb_ben_du_auto->setEnabled(!senk);
        if (weicht) {
            assy_scheibe_eingabe = assy->sb_ben_du->value();
            regel_min_genannt << assy->cb_ben_du_auto;
            assy->cb_ben_du_auto->setChecked(true);
        } else if (zurueck) {
            assy->cb_ben_du_auto->setChecked(false);
            assy->sb_ben_du->setValue(*assy_scheibe_eingabe);
            regel_wieder << assy->sb_ben_du;
            assy_scheibe_eingabe.reset();
        }
        const int reihe = !senk ? SCHEIBE_FLACH
                          : assy->rb_u_gedreht->isChecked() ? SCHEIBE_GEDREHT
                                                            : SCHEIBE_GEPRESST;
        Scheibe(assy->cb_ben_du_auto, assy->sb_ben_d->value(), reihe, assy->sb_ben_du);
    } else if (art == VM_SPAX_BENUTZER) {
        vm_ben_spax->cb_ben_du_auto->setEnabled(!Is_VM_Senkkopf(art, vm_ben_spax->cob_ben_kopf->currentIndex()));
        Scheibe(vm_ben_spax->cb_ben_du_auto, vm_ben_spax->sb_ben_d->value(), SCHEIBE_FLACH, vm_ben_spax->sb_ben_du);
    }
}

void MainWindow47::set_frei_l() {
    const int art = vm_art();
    const int i = cob_vm_l->currentIndex();
    if (art < 0 || i < 0) return;
    const double l = cob_vm_l->currentData().toDouble();
    if (art == VM_NAGEL) {
        // A user-defined nail keeps the length the user gave it.
        if (!vm_ben_nagel->gb_frei->isChecked()) vm_ben_nagel->sb_frei_nagel_l->setValue(l);
        return;
    }
    const VM_STIFT* e = Stift_Eintrag(art, cob_vm_d->currentIndex());
    if (i >= Stift_Laengen(e)) return;
    const bool simpson = art == VM_SIMPSON_CNA || art == VM_SIMPSON_CSA;
    if (simpson || (Is_VM_Sondernagel_Gruppe(art) && !vm_ben_sondernagel->gb_frei->isChecked())) {
        vm_ben_sondernagel->sb_l->setValue(l);
        vm_ben_sondernagel->sb_lef->setValue(e->l_ef[i]);
        vm_ben_sondernagel->sb_dk->setValue(e->dk);
    } else if (art == VM_KLAMMER && !vm_ben_klammer->gb_frei->isChecked()) {
        vm_ben_klammer->sb_l->setValue(l);
        vm_ben_klammer->sb_br->setValue(e->dk);
        vm_ben_klammer->sb_lef->setValue(e->l_ef[i]);
    } else if (Is_VM_Holzschraube(art) && !vm_ben_schraube->gb_frei->isChecked()) {
        vm_ben_schraube->sb_frei_schraube_l->setValue(l);
        vm_ben_schraube->sb_frei_schraube_dk->setValue(e->dk);
        vm_ben_schraube->sb_frei_schraube_d1->setValue(e->d1);
        vm_ben_schraube->sb_frei_schraube_lef->setValue(e->l_ef[i]);
    }
}

void MainWindow47::check_vm_benutzerdefiniert() {
    const int art = vm_art();
    if (art < 0) return;
    const double t = sb_deck_t->value();
    const double l_alt = art == VM_NAGEL ? vm_ben_nagel->sb_frei_nagel_l->value() : 0.0;
    const double lmin = std::min(sb_d_Platte1->value(), sb_d_Platte2->value());
    // The user-defined nail's least diameter, for whichever kind; a nail panel not
    // built yet gets it when it is built.
    nagel_d_minimum_gesetzt = true;
    if (vm_ben_nagel.gebaut()) nagel_d_minimum();

    // The user-defined values of the kind's panel: its switch, diameter and length.
    QGroupBox* frei = nullptr;
    QDoubleSpinBox* d_box = nullptr;
    QDoubleSpinBox* l_box = nullptr;
    if (art == VM_NAGEL) {
        frei = vm_ben_nagel->gb_frei;
        d_box = vm_ben_nagel->sb_frei_nagel_d;
        l_box = vm_ben_nagel->sb_frei_nagel_l;
    } else if (Is_VM_Sondernagel_Gruppe(art)) {
        frei = vm_ben_sondernagel->gb_frei;
        d_box = vm_ben_sondernagel->sb_d;
        l_box = vm_ben_sondernagel->sb_l;
    } else if (art == VM_KLAMMER) {
        frei = vm_ben_klammer->gb_frei;
        d_box = vm_ben_klammer->sb_d;
        l_box = vm_ben_klammer->sb_l;
    } else if (Is_VM_Holzschraube(art)) {
        frei = vm_ben_schraube->gb_frei;
        d_box = vm_ben_schraube->sb_frei_schraube_d;
        l_box = vm_ben_schraube->sb_frei_schraube_l;
    } else {
        return;
    }
    const double d = d_box->value();

    // A user-defined fastener replaces the catalogue choice.
    cob_vm_d->setEnabled(!frei->isChecked());
    cob_vm_l->setEnabled(!frei->isChecked());

    // Through the board into the panel; boards let into both faces leave a2 = Lmin - 2t
    // of timber between them. Without a board the range is left as it is, so that a
    // user-defined length survives a connector joint.
    const double a2 = lmin - 2.0 * t;
    if (rbDeckOben->isChecked() || rbDeckUnten->isChecked()) {
        l_box->setMinimum(t + 4.0 * d);
        l_box->setMaximum((lmin - t) + t);
    } else if (rbDeckBeidseitg->isChecked()) {
        l_box->setMinimum(4.0 * d + t);
        l_box->setMaximum(rbVmBeidseitig->isChecked() ? (a2 + t) - 4.0 * d : 2.0 * t + a2);
    }
    if (art == VM_NAGEL) l_box->setValue(l_alt);
}

void MainWindow47::nagel_d_minimum() {
    vm_ben_nagel->sb_frei_nagel_d->setMinimum(D_MIN_NAGEL);
}

void MainWindow47::set_spax_benutzer() {
    Kopfgewinde(vm_ben_spax.get());
}

void MainWindow47::set_assy_benutzer() {
    Kopfgewinde(vm_ben_assy.get());
}
