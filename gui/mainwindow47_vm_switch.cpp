// Fastener kind switch: the panel, lists, grade widgets and options of the chosen kind.
#include "mainwindow47.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>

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
#include "vm_spax_assy.h"
#include "vm_unterleg.h"
#include "widget_hilfen.h"

namespace {

void Zeigen(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) w->show();
}

void Verbergen(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) w->hide();
}

constexpr double FUK_MIN = 100.0;         // least f_u,k of the free field, N/mm²
constexpr double FUK_MIN_KLAMMER = 800.0; // staples are of high-strength wire
// The default steel grade of bolts and wood screws, FK 4.6: the grade of a new joint's
// fastener record and the entry the form takes for a grade it does not offer.
constexpr int GUETE_STANDARD = 23;

} // namespace

std::array<bool, MainWindow47::VM_PANEL_ANZAHL> MainWindow47::vm_panels_der_art(int art) {
    // The panel switch_method shows for the kind; the kinds whose user-defined values
    // check_vm_benutzerdefiniert checks also set the user-defined nail's least diameter.
    std::array<bool, VM_PANEL_ANZAHL> panels = {};
    if (art == VM_NAGEL) panels[PANEL_NAGEL] = true;
    else if (Is_VM_Sondernagel_Gruppe(art)) panels[PANEL_SONDERNAGEL] = panels[PANEL_NAGEL] = true;
    else if (art == VM_KLAMMER) panels[PANEL_KLAMMER] = panels[PANEL_NAGEL] = true;
    else if (Is_VM_Holzschraube(art)) panels[PANEL_SCHRAUBE] = panels[PANEL_NAGEL] = true;
    else if (art >= VM_SPAX_SENKKOPF_TG && art <= VM_ASSY_VG_SENKKOPF) panels[PANEL_SPAX_ASSY] = true;
    else if (art == VM_ASSY_BENUTZER) panels[PANEL_ASSY] = true;
    else if (art == VM_SPAX_BENUTZER) panels[PANEL_SPAX] = true;
    else if (art == VM_BOLZEN) panels[PANEL_UNTERLEG] = true;
    return panels;
}

void MainWindow47::vm_seite_zuruecksetzen() {
    // A panel not built yet is hidden, and built so (vm_panel_einrichten).
    for (QWidget* p : vm_panels())
        if (p) p->hide();
    if (VM_SPAX_ASSY* sa = vm_spax_assy.falls_gebaut()) Verbergen({sa->rb_u_gedreht, sa->rb_u_gepresst});

    cob_vm_d->clear();
    cob_vm_l->clear();
    Zeigen({cob_vm_d, cob_vm_l, lbl_vm_d, lbl_vm_l});
    cob_vm_d->setEnabled(false);
    cob_vm_l->setEnabled(false);

    Verbergen({lbl_vm_guete, lbl_sd_guete, cob_vm_guete, cob_sd_guete, lbl_fuk, sb_frei_fuk});
    sb_frei_fuk->setMinimum(FUK_MIN);

    Verbergen({cb_vorgebohrt, cb_vorgebohrt_12_8_1_8, cb_mindestdicke_t, cb_geharzt, cb_fichte_tanne_kiefer,
               cb_douglasie});
    cb_fichte_tanne_kiefer->setEnabled(true);
    cb_douglasie->setEnabled(true);
    Verbergen({cb_passbolzen, cb_gewindestange});
}

void MainWindow47::vm_durchmesser_fuellen(int art) {
    const auto eintrag = [this](double d) { cob_vm_d->addItem(QString::number(d, 'f', 2) + QStringLiteral(" mm"), d); };
    if (art == VM_STABDUEBEL || art == VM_BOLZEN) {
        const VM_DURCHMESSER_LISTE& liste = art == VM_STABDUEBEL ? Stabduebel_Liste : Bolzen_Liste;
        for (int i = 0; i < std::clamp(liste.count, 0, VM_KATALOG_MAX); ++i) eintrag(liste.d[i]);
    } else {
        for (int j = 0; j < Stift_Anzahl(art); ++j) eintrag(Stift_Eintrag(art, j)->d);
    }
}

void MainWindow47::vm_guete_waehlen(QComboBox* box, bool* besucht) {
    // The first visit shows the grade of the record read from the input file; later
    // visits, and a grade the list does not offer, start at the one default grade (the
    // dowels' list, which does not hold it, at its first entry): the same grade however
    // often the kind is chosen.
    int index = *besucht ? -1 : box->findData(Daten.vm.guete);
    if (index < 0) index = std::max(box->findData(GUETE_STANDARD), 0);
    *besucht = true;
    box->setCurrentIndex(index);
}

void MainWindow47::switch_method() {
    // A group item is no fastener.
    const int art = vm_art();
    if (art < 0) return;
    // The kind fills the size lists anew before the rules fit them to the joint: what
    // the rules change is named from the size the page showed before.
    const Regel_Lauf schritt(this, sender(), true);

    // Another kind is an input change.
    Daten.clean = false;
    Daten.berechnet = false;
    setWindowModified(true);
    actionDaten_sichern->setEnabled(!Daten.clean);
    actionCalculation->setEnabled(true);

    // While panels are hidden and shown the tree may grow until every row fits and
    // lose its scroll position; a click that chose the kind is still being handled
    // and would select the row that moved under the mouse. The tree keeps its place.
    const int baum_zeile = tree_vm->verticalScrollBar()->value();
    const QScopedValueRollback<bool> wechsel(vm_wechsel_laeuft, true);

    // Diameter and length index of the kind before, kept where the new lists have them.
    const int old_d = cob_vm_d->count() > 0 ? cob_vm_d->currentIndex() : 0;
    const int old_l = cob_vm_l->count() > 0 ? cob_vm_l->currentIndex() : 0;

    tree_vm->blockSignals(true);
    cob_vm_d->blockSignals(true);
    cob_vm_l->blockSignals(true);
    vm_seite_zuruecksetzen();

    // The kind's panel, lists, grade widgets and options, and its diameters.
    const auto listen = [this] {
        cob_vm_d->setEnabled(true);
        cob_vm_l->setEnabled(true);
    };
    const auto schrauben_optionen = [this] {
        cb_vorgebohrt->setEnabled(true);
        Zeigen({cb_vorgebohrt, cb_mindestdicke_t, cb_fichte_tanne_kiefer, cb_douglasie});
        check_vorgebohrt();
    };
    const auto nur_durchmesser = [this] {
        Verbergen({cob_vm_l, lbl_vm_l});
        cob_vm_d->setEnabled(true);
    };
    // The finishes.
    const auto durchmesser_zurueck = [this, old_d] {
        if (old_d >= 0 && old_d < cob_vm_d->count()) cob_vm_d->setCurrentIndex(old_d);
    };
    // The length index comes back only where the joint allows that length: the check
    // has put the first allowed length in place of one that does not fit.
    const auto laengen = [this, old_l, &durchmesser_zurueck](int index_l) {
        durchmesser_zurueck();
        fill_cb_vm_l_nocheck(cob_vm_d->currentIndex());
        check_allowed_screws();
        const int n = cob_vm_l->count();
        if (old_l >= 0 && old_l < n && index_l >= 0 && index_l < n && cb_item_enabled(cob_vm_l, index_l))
            cob_vm_l->setCurrentIndex(index_l);
    };

    if (art == VM_NAGEL) {
        listen();
        vm_ben_nagel->show();
        cb_mindestdicke_t->show();
        vm_durchmesser_fuellen(art);
        // F1: a nail takes the length index of the record.
        laengen(Daten.vm.index_l);
        check_vm_benutzerdefiniert();
    } else if (Is_VM_Sondernagel_Gruppe(art)) {
        listen();
        const bool simpson = art == VM_SIMPSON_CNA || art == VM_SIMPSON_CSA;
        if (simpson) {
            // Simpson nails are catalogue products only, of one class of their own.
            vm_ben_sondernagel->gb_frei->setChecked(false);
            Verbergen({vm_ben_sondernagel->gb_TFKL, vm_ben_sondernagel->gb_frei});
        } else {
            Zeigen({vm_ben_sondernagel->gb_TFKL, vm_ben_sondernagel->gb_frei, lbl_fuk, sb_frei_fuk});
            sondernagel_klassen_waehlen();
        }
        vm_ben_sondernagel->show();
        sb_frei_fuk->setEnabled(true);
        sb_frei_fuk->setValue(Daten.vm.f_uk);
        cb_mindestdicke_t->show();
        cb_vorgebohrt->setEnabled(false);
        set_checked_anyway(cb_vorgebohrt, false);
        vm_durchmesser_fuellen(art);
        laengen(old_l);  // F2
        check_vm_benutzerdefiniert();
    } else if (art == VM_KLAMMER) {
        listen();
        vm_ben_klammer->show();
        vm_ben_klammer->sb_lef->setEnabled(true);
        lbl_fuk->show();
        sb_frei_fuk->setMinimum(FUK_MIN_KLAMMER);
        sb_frei_fuk->show();
        sb_frei_fuk->setEnabled(true);
        sb_frei_fuk->setValue(Daten.vm.f_uk);
        cb_geharzt->show();
        vm_durchmesser_fuellen(art);
        laengen(old_l);  // F2
        check_vm_benutzerdefiniert();
    } else if (Is_VM_Holzschraube(art)) {
        listen();
        Zeigen({lbl_vm_guete, cob_vm_guete, lbl_fuk, sb_frei_fuk});
        vm_guete_waehlen(cob_vm_guete, &besucht_holzschraube);
        sb_frei_fuk->setValue(Daten.vm.f_uk);
        set_fuk_guete();
        vm_ben_schraube->show();
        cb_vorgebohrt->setEnabled(true);
        Zeigen({cb_vorgebohrt, cb_mindestdicke_t});
        vm_durchmesser_fuellen(art);
        laengen(old_l);  // F2
        check_vm_benutzerdefiniert();
        // Predrilling follows the diameter now current.
        check_vorgebohrt();
    } else if (art >= VM_SPAX_SENKKOPF_TG && art <= VM_ASSY_VG_SENKKOPF) {
        listen();
        vm_spax_assy->show();
        vm_spax_assy->gb_unterlegscheibe->setVisible(art != VM_SPAX_TELLERKOPF_TG);
        if (art == VM_ASSY_VG_SENKKOPF) {
            Zeigen({vm_spax_assy->rb_u_gedreht, vm_spax_assy->rb_u_gepresst});
            set_checked_anyway(vm_spax_assy->rb_u_gedreht, Daten.vm.scheibe_art == 2);
            set_checked_anyway(vm_spax_assy->rb_u_gepresst, Daten.vm.scheibe_art == 1);
        }
        schrauben_optionen();
        vm_durchmesser_fuellen(art);
        laengen(old_l);  // F3
        // The species options follow the diameter now current.
        check_vorgebohrt();
    } else if (art == VM_ASSY_BENUTZER || art == VM_SPAX_BENUTZER) {
        Verbergen({cob_vm_d, cob_vm_l, lbl_vm_d, lbl_vm_l});
        (art == VM_ASSY_BENUTZER ? static_cast<QWidget*>(vm_ben_assy.get()) : vm_ben_spax.get())->show();
        schrauben_optionen();  // F4: nothing more of the lists
        // The panel as its head and thread ask, as the record will be built from it:
        // its values may have come in while the window's slots were not connected.
        set_auto_unterleg();
        if (art == VM_ASSY_BENUTZER) set_assy_benutzer();
        else set_spax_benutzer();
    } else if (art == VM_STABDUEBEL) {
        nur_durchmesser();
        Zeigen({lbl_sd_guete, cob_sd_guete});
        vm_durchmesser_fuellen(art);
        durchmesser_zurueck();  // F5
        vm_guete_waehlen(cob_sd_guete, &besucht_duebel);
    } else if (art == VM_BOLZEN) {
        nur_durchmesser();
        vm_unterleg->show();
        Zeigen({lbl_vm_guete, cob_vm_guete, lbl_fuk, sb_frei_fuk, cb_gewindestange, cb_passbolzen});
        sb_frei_fuk->setValue(Daten.vm.f_uk);
        vm_durchmesser_fuellen(art);
        durchmesser_zurueck();  // F5
        vm_guete_waehlen(cob_vm_guete, &besucht_bolzen);
        // The list emits no change when the grade's entry was current already (the
        // wood screw's grade, or entry 0 again): f_u,k follows the grade all the same,
        // so that an FK 4.6 bolt is never calculated with the record's 800 N/mm².
        set_fuk_guete();
    }

    // A size the lists kept from the kind before may be one the joint refuses.
    zulaessige_groesse_waehlen();
    vm_seite_art = art;

    tree_vm->verticalScrollBar()->setValue(baum_zeile);

    cob_vm_d->blockSignals(false);
    cob_vm_l->blockSignals(false);
    tree_vm->blockSignals(false);
}
