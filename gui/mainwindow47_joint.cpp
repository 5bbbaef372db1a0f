// Connection type and panels: the widgets of the first tab kept consistent with each
// other, the products that suit the connection type, and the enabling of what the
// connection type and the panels use.
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <cmath>

#include "app/fram52_data.h"
#include "clt/clt_access.h"
#include "guete_listen.h"
#include "lastzellen.h"
#include "mainwindow47.h"
#include "widget_hilfen.h"

namespace {

constexpr int CLT_PRODUKT_PLATTE = -10;       // role 257 of a CLT line in the panel lists
constexpr double DICKEN_TOLERANZ = 0.1; // mm: thicknesses closer than this count as equal
constexpr double SLOT_TIEFE = 89.0;     // mm: depth of the plate connector
constexpr int VM_BOLZEN_ART = 30;       // fastener kind bolt

// Role 257 of the current entry of a panel list: -10 CLT, 0..3 solid timber.
int material_art(const QComboBox* hersteller) { return hersteller->currentData(Qt::UserRole + 1).toInt(); }

// Whether a product suits the connection type (t total, t1 first layer thickness, mm).
bool produkt_passt(int stosstyp, double t, double t1) {
    switch (stosstyp) {
    case 3: return t >= SLOT_TIEFE;
    case 4: return t >= 60.0 && t1 <= 40.0;
    case 5: return t >= 90.0 && t1 <= 40.0;
    default: return true;
    }
}

} // namespace

int MainWindow47::get_verbindungstyp() const {
    const QRadioButton* const typen[] = {rbDeckOben, rbDeckUnten, rbDeckBeidseitg, rbSLOT,
                                         rbX_FIX_C45, rbX_FIX_C90, rbVollgewinde};
    for (int typ = 0; typ < 7; ++typ)
        if (typen[typ]->isChecked()) return typ;
    return -1;
}

bool MainWindow47::ist_brett_typ() const {
    return rbDeckOben->isChecked() || rbDeckUnten->isChecked() || rbDeckBeidseitg->isChecked();
}

CLT_LAYUP* MainWindow47::get_bsph(int platte) const {
    const QComboBox* hersteller = platte == 1 ? cob_hersteller_1 : cob_hersteller_2;
    const QCheckBox* eigen = platte == 1 ? cb_hersteller_benutzerdef_1 : cb_hersteller_benutzerdef_2;
    if (material_art(hersteller) != CLT_PRODUKT_PLATTE) return nullptr;
    if (eigen->isChecked()) return platte == 1 ? &Daten.platte1.aufbau : &Daten.platte2.aufbau;
    return produkt_bsph(platte);
}

CLT_LAYUP* MainWindow47::produkt_bsph(int platte) const {
    const QComboBox* hersteller = platte == 1 ? cob_hersteller_1 : cob_hersteller_2;
    const QComboBox* typ = platte == 1 ? cob_hersteller_typ_1 : cob_hersteller_typ_2;
    if (material_art(hersteller) != CLT_PRODUKT_PLATTE) return nullptr;
    return Bsph_Get_Typ(hersteller->currentData().toInt(), typ->currentData().toInt());
}

CLT_LAYUP* MainWindow47::get_bsph_1() const { return get_bsph(1); }
CLT_LAYUP* MainWindow47::get_bsph_2() const { return get_bsph(2); }

void MainWindow47::set_D_Platte(int platte) {
    const QComboBox* hersteller = platte == 1 ? cob_hersteller_1 : cob_hersteller_2;
    KELMSpinBox* dicke = platte == 1 ? sb_d_Platte1 : sb_d_Platte2;
    // The thickness of a solid-timber panel is typed by the user.
    // An own layup without layers has no thickness yet: the panel keeps the one it shows.
    if (material_art(hersteller) == CLT_PRODUKT_PLATTE)
        if (const CLT_LAYUP* aufbau = get_bsph(platte); aufbau && aufbau->n_schichten > 0)
            dicke->setValue(aufbau->dicke);
    // Panel 2 follows panel 1 at once when both are equal, and the thickness rules look
    // at the thicknesses as they stand now, not as they stood before the change.
    if (platte == 1 && cb_BSPH_equal->isChecked()) platte_2_folgt();
    check_D_equal();
}

void MainWindow47::set_D_Platte1() { set_D_Platte(1); }
void MainWindow47::set_D_Platte2() { set_D_Platte(2); }

void MainWindow47::platte_2_folgt() {
    cob_hersteller_2->setCurrentIndex(cob_hersteller_1->currentIndex());
    cob_hersteller_typ_2->setCurrentIndex(cob_hersteller_typ_1->currentIndex());
    cb_hersteller_benutzerdef_2->setChecked(cb_hersteller_benutzerdef_1->isChecked());
    sb_d_Platte2->setValue(sb_d_Platte1->value());
}

void MainWindow47::check_D_equal() {
    const Regel_Lauf regel_lauf(this, sender());
    lb_WarnungVersetzt->hide();
    if (cb_BSPH_equal->isChecked()) {
        rbDeckBeidseitg->setEnabled(true);
    } else if (std::fabs(sb_d_Platte1->value() - sb_d_Platte2->value()) > DICKEN_TOLERANZ) {
        lb_WarnungVersetzt->show();
        rbDeckBeidseitg->setEnabled(false);
        if (rbDeckBeidseitg->isChecked()) typ_oben_erzwingen();
    } else {
        rbDeckBeidseitg->setEnabled(true);
    }
    // b_in cannot be negative: a panel thinner than the connector leaves 0 as the limit.
    const double rest = std::min(sb_d_Platte1->value(), sb_d_Platte2->value()) - SLOT_TIEFE;
    sb_bin->setMaximum(std::max(0, static_cast<int>(rest)));
}

void MainWindow47::setActivitysTyp_2() {
    if (cb_BSPH_equal->isChecked()) {
        cob_hersteller_typ_2->setCurrentIndex(cob_hersteller_typ_1->currentIndex());
        sb_d_Platte2->setValue(sb_d_Platte1->value());
    }
    check_D_equal();
}

void MainWindow47::fill_hersteller_typ(int platte) {
    const bool eins = platte == 1;
    QComboBox* hersteller = eins ? cob_hersteller_1 : cob_hersteller_2;
    QComboBox* typ = eins ? cob_hersteller_typ_1 : cob_hersteller_typ_2;
    QWidget* bsph = eins ? wd_BSPH1 : wd_BSPH2;
    QWidget* dicke = eins ? wd_d_Platte1 : wd_d_Platte2;
    const int art = material_art(hersteller);
    if (art != CLT_PRODUKT_PLATTE) {
        fill_cb_guete(typ, static_cast<MAT_TYP>(art));
        if (!eins && (rbSLOT->isChecked() || rbX_FIX_C45->isChecked() || rbX_FIX_C90->isChecked()))
            typ_oben_erzwingen();
        bsph->setEnabled(false);
        dicke->setEnabled(true);
    } else {
        const CLT_LINE* linie = Bsph_Get_Hersteller(hersteller->currentData().toInt());
        {
            const QSignalBlocker still(typ);
            typ->clear();
            for (int i = 0; linie && i < linie->anzahl_typen; ++i) {
                typ->addItem(Listen_Text(linie->typen[i].name), i);
                typ->setItemData(i, CLT_PRODUKT_PLATTE, Qt::UserRole + 1);
            }
        }
        bsph->setEnabled(true);
        dicke->setEnabled(false);
        check_allowed_bsph(eins ? 1 : 0, eins ? 0 : 1);
    }
    // Panel 2 follows panel 1 whatever its kind (the product follows with the thickness).
    if (eins && cb_BSPH_equal->isChecked()) cob_hersteller_2->setCurrentIndex(hersteller->currentIndex());
    setVerbinderNotAllowedMassivholz();
    setPicTyp();
}

void MainWindow47::fill_hersteller_typ_1() { fill_hersteller_typ(1); }
void MainWindow47::fill_hersteller_typ_2() { fill_hersteller_typ(2); }

void MainWindow47::check_allowed_bsph(int typ1, int typ2) {
    const int stosstyp = get_verbindungstyp();
    for (int platte : {1, 2}) {
        if ((platte == 1 ? typ1 : typ2) == 0) continue;
        const QComboBox* hersteller = platte == 1 ? cob_hersteller_1 : cob_hersteller_2;
        QComboBox* typ = platte == 1 ? cob_hersteller_typ_1 : cob_hersteller_typ_2;
        if (material_art(hersteller) != CLT_PRODUKT_PLATTE) continue;
        const CLT_LINE* linie = Bsph_Get_Hersteller(hersteller->currentData().toInt());
        if (!linie) continue;
        const int vorher = typ->currentIndex();
        {
            const QSignalBlocker still(typ);
            auto* model = qobject_cast<QStandardItemModel*>(typ->model());
            int erster = -1;
            for (int i = 0; i < linie->anzahl_typen; ++i) {
                const CLT_LAYUP& p = linie->typen[i];
                const bool passt = produkt_passt(stosstyp, p.dicke, p.n_schichten > 0 ? p.schicht[0].d : 0.0);
                set_cb_item_enabled(typ, i, passt);
                if (passt && erster < 0) erster = i;
            }
            const QStandardItem* aktuell = model ? model->item(typ->currentIndex()) : nullptr;
            if (erster >= 0 && (!aktuell || !aktuell->isEnabled())) typ->setCurrentIndex(erster);
        }
        // The panel moved to another product: its thickness follows before the rules
        // that compare the thicknesses run.
        if (typ->currentIndex() != vorher) set_D_Platte(platte);
    }
}

void MainWindow47::typ_oben_erzwingen() {
    // The step of the user that makes the type impossible is the cause the note names.
    const Regel_Lauf regel_lauf(this, sender());
    const QScopedValueRollback<bool> regel(typ_durch_regel, true);
    rbDeckOben->setChecked(true);
}

void MainWindow47::setVerbinderNotAllowedMassivholz() {
    const bool erlaubt =
        material_art(cob_hersteller_1) == CLT_PRODUKT_PLATTE && material_art(cob_hersteller_2) == CLT_PRODUKT_PLATTE;
    if (!erlaubt && (rbSLOT->isChecked() || rbX_FIX_C45->isChecked() || rbX_FIX_C90->isChecked() ||
                     rbVollgewinde->isChecked()))
        typ_oben_erzwingen();
    for (QRadioButton* b : {rbVollgewinde, rbSLOT, rbX_FIX_C45, rbX_FIX_C90}) b->setEnabled(erlaubt);
}

void MainWindow47::setActivitys() {
    const Regel_Lauf regel_lauf(this, sender());
    // Ticking or unticking the own layup shows the thickness of the layup now in use
    // (the product's once unticked), before the thickness rules below look at it.
    if (sender() == cb_hersteller_benutzerdef_1) set_D_Platte(1);
    else if (sender() == cb_hersteller_benutzerdef_2) set_D_Platte(2);
    // A new connection type: its rules run inside the switch, which names what they
    // change and brings back what the user had entered for a type left before.
    if (!typ_wechsel_laeuft && typ_aktuell >= 0 && get_verbindungstyp() >= 0 && get_verbindungstyp() != typ_aktuell) {
        verbindungstyp_wechseln();
        return;
    }
    // Fastener kind; none counts as a nail.
    const int art = aktuelle_vm_art();
    const bool u1 = cb_hersteller_benutzerdef_1->isChecked();
    const bool u2 = cb_hersteller_benutzerdef_2->isChecked();
    const bool gleich = cb_BSPH_equal->isChecked();

    // Panels.
    pb_hersteller_benutzerdef_1->setEnabled(u1);
    for (QWidget* w : std::initializer_list<QWidget*>{cob_hersteller_1, cob_hersteller_typ_1, hll_hersteller_1,
                                                       hll_hersteller_typ_1})
        w->setEnabled(!u1);
    cb_hersteller_benutzerdef_2->setEnabled(!gleich);
    pb_hersteller_benutzerdef_2->setEnabled(u2 && !gleich);
    for (QWidget* w : std::initializer_list<QWidget*>{cob_hersteller_2, cob_hersteller_typ_2, hll_hersteller_2,
                                                       hll_hersteller_typ_2})
        w->setEnabled(!u2 && !gleich);
    sb_d_Platte2->setEnabled(!gleich);

    // Panel 2 equal to panel 1; then the thickness rules, which look at the thicknesses
    // as they stand now (panel 2 may just have taken panel 1's).
    if (gleich) platte_2_folgt();
    check_D_equal();

    // Splice board, rows and the connector widgets.
    const int stosstyp = get_verbindungstyp();
    const bool brett = ist_brett_typ();
    const bool mehrreihig = cob_reihig->currentData().toInt() > 1;
    const bool verbinder = rbSLOT->isChecked() || rbX_FIX_C45->isChecked() || rbX_FIX_C90->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{gbDeckbrett, cbDeckbrett_min, lb_deck_b, sb_deck_b, lb_deck_t,
                                                       sb_deck_t, cob_reihig, lb_Vm_rand, sb_VM_rand})
        w->setEnabled(brett);
    const auto reihen_widgets = [&] {
        for (QWidget* w : std::initializer_list<QWidget*>{cb_Vm_a2, lb_Vm_a2, cb_Vm_rand})
            w->setEnabled(brett && mehrreihig);
        sb_Vm_a2->setEnabled(brett && mehrreihig && !cb_Vm_a2->isChecked());
    };
    reihen_widgets();
    gbAnordnung->setEnabled(rbDeckBeidseitg->isChecked() && art != VM_BOLZEN_ART);
    gb_Verbindungsmittel->setEnabled(!verbinder);
    gb_vm_options->setEnabled(!verbinder);
    for (QWidget* w : std::initializer_list<QWidget*>{lb_tgap, sb_tgap, lb_bin, sb_bin})
        w->setEnabled(rbSLOT->isChecked());
    wdDeckbrettAusrichtung->setEnabled(rbDeckSperrholz->isChecked() || rbDeckOSB->isChecked());

    set_tree_vm_activity();
    if (brett) set_min_DeckB_minimum();

    // Load-table columns 1, 2 and 4 by the rule of the editable cells: a board type
    // takes n_yy,k and m_yy,k unless the board is softwood, q_y,k unless nailed (an
    // empty cell shows the column's rule).
    if (brett) set_max_VM_reihig();
    for (int spalte : {1, 2, 4})
        tv_schnittgroessen_enableColumn(
            spalte, Lastzelle_Editierbar(stosstyp, rbDeckNH->isChecked(), art, true, spalte, 0.0));

    setPicTyp();
    check_allowed_bsph(1, 1);
    check_allowed_screws();
    check_vm_benutzerdefiniert();

    set_min_a1();
    set_min_a2();
    set_VM_rand();
    brett_abstaende_begrenzen();
    cob_reihig->setEnabled(brett);
    reihen_widgets();
}
