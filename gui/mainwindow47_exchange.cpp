// Exchange between the form and the data object: data2maske moves the joint into the
// widgets once, when the window is built; maske2data copies the form back before every
// evaluation, calculation and save.
#include <QButtonGroup>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <array>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "clt/clt_layup.h"
#include "design/vm_praedikate.h"
#include "ganzzahl.h"
#include "mainwindow47.h"
#include "vm_ben_assy.h"
#include "vm_ben_klammer.h"
#include "vm_ben_nagel.h"
#include "vm_ben_schraube.h"
#include "vm_ben_sondernagel.h"
#include "vm_ben_spax.h"
#include "vm_spax_assy.h"
#include "vm_unterleg.h"

namespace {

constexpr int CLT_PRODUKT_EXCHANGE = -10;             // role 257 of a CLT line in the panel lists
constexpr int ROLLE_ART = Qt::UserRole + 1;  // role 257: category of an entry
constexpr int STAHLGUETE_FREI = -99;         // grade code of a freely entered f_u,k
constexpr int LASTARTEN = 6;                 // load cases of a new position, one per category

int Flag_Exchange(const QAbstractButton* b) { return b->isChecked() ? 1 : 0; }

// A number of the file into its box, noted with the field's name.
void Feld_Setzen(Datei_Felder& felder, QAbstractSpinBox* box, double wert, const QString& name) {
    felder.append({name, box, wert});
    if (auto* s = qobject_cast<QSpinBox*>(box)) s->setValue(Ganzzahl(wert));
    else if (auto* s = qobject_cast<QDoubleSpinBox*>(box)) s->setValue(wert);
}
void Feld_Setzen(Datei_Felder& felder, QAbstractSpinBox* box, double wert, const char* name) {
    Feld_Setzen(felder, box, wert, QString::fromUtf8(name));
}
// The name of a field is the text of its label in the form, on one line.
void Feld_Setzen(Datei_Felder& felder, QAbstractSpinBox* box, double wert, const QLabel* label) {
    Feld_Setzen(felder, box, wert, Label_Text(label));
}

// An int of a variant; 0 when it holds none.
int Als_Int_Exchange(const QVariant& wert) {
    bool ok = false;
    const int n = wert.toInt(&ok);
    return ok ? n : 0;
}

// A number of a table cell; a text that is no number (an emptied cell) gives 0.
double Als_Zahl(const QVariant& wert) {
    bool ok = false;
    const double x = wert.toDouble(&ok);
    return ok ? x : 0.0;
}

// Sets a checked state although the button is the checked one of an exclusive set: an
// exclusive set never lets its checked button be unchecked directly.
void Knopf_Setzen(QAbstractButton* b, bool an) {
    if (b->isChecked() == an) return;
    QButtonGroup* gruppe = b->group();
    const bool exklusiv = gruppe ? gruppe->exclusive() : b->autoExclusive();
    if (!an && exklusiv) {
        if (gruppe) gruppe->setExclusive(false);
        else b->setAutoExclusive(false);
        b->setChecked(false);
        if (gruppe) gruppe->setExclusive(true);
        else b->setAutoExclusive(true);
        return;
    }
    b->setChecked(an);
}

// A set of radio buttons from a code: each button is checked exactly when the code has
// its value; a code of no button leaves every button of the set unchecked.
using Knopf_Wert = std::pair<QAbstractButton*, int>;

template <class Knoepfe>
void Knoepfe_Setzen(int code, const Knoepfe& knoepfe) {
    for (const auto& [b, wert] : knoepfe)
        if (wert == code) Knopf_Setzen(b, true);
    for (const auto& [b, wert] : knoepfe)
        if (wert != code) Knopf_Setzen(b, false);
}
void Knoepfe_Setzen(int code, std::initializer_list<Knopf_Wert> knoepfe) { Knoepfe_Setzen<>(code, knoepfe); }

// The board materials with their MAT_TYP, in the order in which the form is read.
std::array<Knopf_Wert, 5> Brett_Materialien(MainWindow47& w) {
    return {{{w.rbDeckSperrholz, 6}, {w.rbDeckOSB, 4}, {w.rbDeckNH, 0}, {w.rbDeckStahl, 12}, {w.rbDeckAlu, 16}}};
}

void Box_Setzen(QAbstractButton* b, int flag) { Knopf_Setzen(b, flag != 0); }
void Box_Setzen(QGroupBox* g, int flag) { g->setChecked(flag != 0); }

// The entry whose role-256 data equals the code; no current entry when none does.
void Eintrag_Setzen(QComboBox* box, int code) { box->setCurrentIndex(box->findData(code)); }

// A user-defined screw into its panel. The SPAX panel has no washer kind and no ASSY
// PLUS option; those two are set by the caller for the ASSY panel.
template <class P>
void Schraube_Zeigen(P* p, const BEN_SCHRAUBE_DATA& s, const char* system, Datei_Felder& felder) {
    p->le_ben_name->setText(CText_to_QString(s.name));
    p->cob_ben_kopf->setCurrentIndex(s.ints[BS_KOPF]);
    p->cob_ben_gewinde->setCurrentIndex(s.ints[BS_GEWINDE]);
    p->cob_ben_spitze->setCurrentIndex(s.ints[BS_SPITZE]);
    const std::pair<QAbstractSpinBox*, int> zahlen[] = {{p->sb_ben_d, BS_D},         {p->sb_ben_dk, BS_DK},
                                                        {p->sb_ben_d1, BS_D1},       {p->sb_ben_l, BS_L},
                                                        {p->sb_ben_lef_k, BS_LEF_K}, {p->sb_ben_lef_s, BS_LEF_S},
                                                        {p->sb_ben_du, BS_DU}};
    const char* const namen[] = {"d", "d_k", "d_1", "l", "l_ef,k", "l_ef,s", "Unterlegscheibe d"};
    for (std::size_t i = 0; i < std::size(zahlen); ++i)
        Feld_Setzen(felder, zahlen[i].first, s.werte[zahlen[i].second],
                    QStringLiteral("%1 %2").arg(QLatin1String(system), QLatin1String(namen[i])));
    Knoepfe_Setzen(s.ints[BS_ROSTFREI], {{p->rb_mat_c_stahl, 0}, {p->rb_mat_e_stahl, 1}});
    Box_Setzen(p->gb_unterleg, s.ints[BS_SCHEIBE]);
    Box_Setzen(p->cb_ben_du_auto, s.ints[BS_SCHEIBE_AUTO]);
}

// The first item of the tree, through all levels, whose column-0 text is the name.
QTreeWidgetItem* Baum_Eintrag(QTreeWidget* baum, const QString& name) {
    for (QTreeWidgetItemIterator it(baum); *it; ++it)
        if ((*it)->text(0) == name) return *it;
    return nullptr;
}

// Panel 1's CLT entry of a product line: role 257 -10 and role 256 the line.
int Clt_Eintrag(const QComboBox* box, int linie) {
    for (int i = 0; i < box->count(); ++i)
        if (Als_Int_Exchange(box->itemData(i, ROLLE_ART)) == CLT_PRODUKT_EXCHANGE && Als_Int_Exchange(box->itemData(i)) == linie) return i;
    return -1;
}

} // namespace

void MainWindow47::data2maske() {
    FRAM52_DATA& d = Daten;
    VM_DATA& vm = d.vm;
    STOSS_DATA& st = d.stoss;
    // Every number of the file that goes into a box is noted with the box, so that the
    // constructor can name the ones the boxes could not take.
    datei_felder.clear();
    Datei_Felder& felder = datei_felder;
    const auto Feld = [&felder](QAbstractSpinBox* box, double wert, const auto& name) {
        Feld_Setzen(felder, box, wert, name);
    };

    // 1. The fastener kind.
    if (QTreeWidgetItem* item = vm_eintrag_der_datei()) tree_vm->setCurrentItem(item);

    // 2. Options of the fastener; the minimum-thickness box without its question.
    Box_Setzen(cb_vorgebohrt, vm.vorgebohrt);
    Box_Setzen(cb_vorgebohrt_12_8_1_8, vm.vorgebohrt_12_8_1_8);
    {
        const QSignalBlocker still(cb_mindestdicke_t);
        Box_Setzen(cb_mindestdicke_t, vm.mindestdicke_t);
    }
    Box_Setzen(cb_geharzt, vm.geharzt);
    Box_Setzen(cb_fichte_tanne_kiefer, vm.fichte_tanne_kiefer);
    Box_Setzen(cb_douglasie, vm.douglasie);
    Box_Setzen(cb_passbolzen, vm.passbolzen);
    Box_Setzen(cb_gewindestange, vm.gewindestange);

    // 3. Steel grade (the second entry when the code is not offered) and f_u,k.
    for (QComboBox* box : {cob_vm_guete, cob_sd_guete}) {
        const int i = box->findData(vm.guete);
        box->setCurrentIndex(i >= 0 ? i : 1);
    }
    Feld(sb_frei_fuk, vm.f_uk, "f_u,k");
    sb_frei_fuk->setEnabled(Als_Int_Exchange(cob_vm_guete->currentData()) == STAHLGUETE_FREI);

    // 4.-7. The panels built so far; one built later is filled when it is built.
    for (int n : {PANEL_ASSY, PANEL_SPAX, PANEL_NAGEL, PANEL_SONDERNAGEL, PANEL_KLAMMER, PANEL_SCHRAUBE,
                  PANEL_SPAX_ASSY, PANEL_UNTERLEG})
        if (vm_panels()[n]) vm_panel_fuellen(n);
    vm_panels_gefuellt = true;
    if (vm_ben_sondernagel.gebaut()) sondernagel_klassen_aus_datei();

    // 8. Connection type, geometry and the "min" boxes, then the rows.
    Knoepfe_Setzen(st.stosstyp, {{rbDeckOben, 0}, {rbDeckUnten, 1}, {rbDeckBeidseitg, 2}, {rbSLOT, 3},
                                 {rbX_FIX_C45, 4}, {rbX_FIX_C90, 5}, {rbVollgewinde, 6}});
    Feld(sb_Vm_a1, st.a1, lb_N_3);
    Feld(sb_Vm_a2, st.a2, NAME_REIHENABSTAND);
    Feld(sb_deck_b, st.brett_breite, lb_deck_b);
    Feld(sb_deck_t, st.brett_dicke, lb_deck_t);
    Feld(sb_tgap, st.fuge, NAME_SPALT);
    Feld(sb_bin, st.b_in, NAME_EINSCHLAGTIEFE);
    Feld(sb_VM_rand, st.rand, lb_Vm_rand);
    Box_Setzen(cb_Vm_rand, st.rand_auto);
    Box_Setzen(cb_Vm_a1, st.a1_auto);
    Box_Setzen(cb_Vm_a2, st.a2_auto);
    Box_Setzen(cbDeckbrett_min, st.breite_min_auto);
    Eintrag_Setzen(cob_reihig, st.reihen);

    // 9. Service class, own layups, cover layers of both panels.
    Knoepfe_Setzen(d.platte1.nkl, {{rb_nkl1, 1}, {rb_nkl2, 2}});
    Box_Setzen(cb_hersteller_benutzerdef_1, d.platte1.benutzerdefiniert);
    Box_Setzen(cb_hersteller_benutzerdef_2, d.platte2.benutzerdefiniert);
    Knoepfe_Setzen(d.platte1.decklage_quer, {{rb_decklagen_para_1, 0}, {rb_decklagen_senk_1, 1}});
    Knoepfe_Setzen(d.platte2.decklage_quer, {{rb_decklagen_para_2, 0}, {rb_decklagen_senk_2, 1}});

    // 10. Board material and orientation, fastener arrangement.
    Knoepfe_Setzen(st.brett_mat_typ, Brett_Materialien(*this));
    Knoepfe_Setzen(st.brett_quer, {{rb_deckbrett_para, 0}, {rb_deckbrett_senk, 1}});
    Knoepfe_Setzen(d.erg_vm_beidseitig.anordnung, {{rbVmBeidseitig, 0}, {rbVmWechselseitig, 1}});

    // 11. The board's grades for its material, then its grade.
    fill_cb_Decklage();
    Eintrag_Setzen(cobDecklageGuete, st.brett_mat_guete);

    // 12.
    Box_Setzen(cb_BSPH_equal, st.platten_gleich);

    // 13. Panel 1; panel 2 of the data object follows it when both are equal.
    if (d.platte1_art == CLT_PRODUKT_EXCHANGE) {
        const int i = Clt_Eintrag(cob_hersteller_1, d.platte1.linie);
        if (i >= 0) cob_hersteller_1->setCurrentIndex(i);
        fill_hersteller_typ_1();
        Eintrag_Setzen(cob_hersteller_typ_1, d.platte1.produkt);
        if (st.platten_gleich) {
            d.platte2.linie = d.platte1.linie;
            d.platte2.produkt = d.platte1.produkt;
        }
    } else {
        const int i = cob_hersteller_1->findData(d.platte1_art, ROLLE_ART);
        if (i >= 0) cob_hersteller_1->setCurrentIndex(i);
        fill_hersteller_typ_1();
        Eintrag_Setzen(cob_hersteller_typ_1, d.platte1_guete);
        if (st.platten_gleich) {
            d.platte2_art = d.platte1_art;
            d.platte2_guete = d.platte1_guete;
        }
    }
    Feld(sb_d_Platte1, d.platte1_dicke, "Platte 1 d");

    // 14. Panel 2: the 24 CLT lines come first, so a line is found by its number alone.
    if (d.platte2_art == CLT_PRODUKT_EXCHANGE) {
        Eintrag_Setzen(cob_hersteller_2, d.platte2.linie);
        fill_hersteller_typ_2();
        Eintrag_Setzen(cob_hersteller_typ_2, d.platte2.produkt);
    } else {
        const int i = cob_hersteller_2->findData(d.platte2_art, ROLLE_ART);
        if (i >= 0) cob_hersteller_2->setCurrentIndex(i);
        fill_hersteller_typ_2();
        Eintrag_Setzen(cob_hersteller_typ_2, d.platte2_guete);
    }
    Feld(sb_d_Platte2, d.platte2_dicke, "Platte 2 d");

    // 15. The fastener's panel and lists, then its diameter and length.
    switch_method();
    fill_cb_vm_l_nocheck(vm.index_d);
    check_allowed_screws();
    cob_vm_d->setCurrentIndex(vm.index_d);
    cob_vm_l->setCurrentIndex(vm.index_l);
    set_frei_l();

    // 16. A CLT panel shows the thickness of its layup.
    if (const CLT_LAYUP* aufbau = get_bsph_1()) sb_d_Platte1->setValue(aufbau->dicke);
    if (const CLT_LAYUP* aufbau = get_bsph_2()) sb_d_Platte2->setValue(aufbau->dicke);

    // 17.
    check_vorgebohrt();

    // 18. Load cases; a position without any gets one per action category.
    if (d.lastfaelle.isEmpty()) {
        for (int art = 0; art < LASTARTEN; ++art) {
            FUGEN_LASTFALL lf;
            lf.lastart = art;
            d.lastfaelle.append(lf);
        }
    }
    lastzeilen_werden_gefuellt = true;
    for (const FUGEN_LASTFALL& lf : std::as_const(d.lastfaelle))
        newLast(lf.aktiv, lf.lastart, lf.n_yy, lf.q_y, lf.n_xy, lf.m_yy, lf.name);
    lastzeilen_werden_gefuellt = false;
    // The window being built gives the columns their first widths itself, after this.
    if (aufgebaut) lastspalten_messen();

    // 19. Load options. The automatic choice calculates with "mittel" whatever class the
    // file holds: the list shows that class, locked, as it does when the box is ticked.
    Box_Setzen(cb_Schnee_gt_1000NN, d.schnee_ueber_1000);
    Box_Setzen(cb_kled_nutzlast_auto, d.kled_nutzlast_auto);
    Eintrag_Setzen(cob_kled_nutzlast, d.kled_nutzlast);
    set_kled_nutzlast_auto();
}

QTreeWidgetItem* MainWindow47::vm_eintrag_der_datei() const {
    // The kind's family name where the tree shows a family.
    const int typ = Daten.vm.typ;
    const int g = Is_VM_Duebel_besonderer_Bauart(typ) ? 0 : 1;
    return Baum_Eintrag(tree_vm, QString::fromLatin1(VM_Typ_Name2(typ, g)));
}

void MainWindow47::vm_panel_fuellen(int nummer) {
    const VM_DATA& vm = Daten.vm;
    // While the window is built, the numbers are noted for the message on those its
    // boxes could not take; later the panel shows what the window took then.
    Datei_Felder spaeter;
    Datei_Felder& felder = aufgebaut ? spaeter : datei_felder;
    const auto Feld = [&felder](QAbstractSpinBox* box, double wert, const auto& name) {
        Feld_Setzen(felder, box, wert, name);
    };
    switch (nummer) {
    case PANEL_ASSY:
        Schraube_Zeigen(vm_ben_assy.get(), vm.assy, "ASSY", felder);
        Knoepfe_Setzen(vm.assy.ints[BS_SCHEIBE_ART],
                       {{vm_ben_assy->rb_u_gepresst, 1}, {vm_ben_assy->rb_u_gedreht, 2}});
        Box_Setzen(vm_ben_assy->cb_AssyPlus, vm.assy.assy_plus);
        break;
    case PANEL_SPAX: Schraube_Zeigen(vm_ben_spax.get(), vm.spax, "SPAX", felder); break;
    case PANEL_NAGEL:
        Box_Setzen(vm_ben_nagel->gb_frei, vm.nagel_frei);
        Feld(vm_ben_nagel->sb_frei_nagel_d, vm.nagel_werte[0], "Nagel d");
        Feld(vm_ben_nagel->sb_frei_nagel_l, vm.nagel_werte[1], "Nagel l");
        Feld(vm_ben_nagel->sb_frei_nagel_dk, vm.nagel_werte[2], "Nagel d_k");
        break;
    case PANEL_SONDERNAGEL: {
        VM_BEN_SONDERNAGEL* sn = vm_ben_sondernagel;
        Box_Setzen(sn->gb_frei, vm.sondernagel_frei);
        Feld(sn->sb_d, vm.sondernagel_werte[0], "Sondernagel d");
        Feld(sn->sb_l, vm.sondernagel_werte[1], "Sondernagel l");
        Feld(sn->sb_lef, vm.sondernagel_werte[2], "Sondernagel l_ef");
        Feld(sn->sb_dk, vm.sondernagel_werte[3], "Sondernagel d_k");
        // Its classes.
        Knoepfe_Setzen(vm.snagel_tfkl, {{sn->rb_TFKL1, 0}, {sn->rb_TFKL2, 1}, {sn->rb_TFKL3, 2}});
        Knoepfe_Setzen(vm.snagel_klasse, {{sn->rb_TFKLA, 0}, {sn->rb_TFKLB, 1}, {sn->rb_TFKLC, 2},
                                          {sn->rb_TFKLD, 3}, {sn->rb_TFKLE, 4}, {sn->rb_TFKLF, 5}});
        break;
    }
    case PANEL_KLAMMER:
        Box_Setzen(vm_ben_klammer->gb_frei, vm.klammer_frei);
        Feld(vm_ben_klammer->sb_d, vm.klammer_werte[0], "Klammer d");
        Feld(vm_ben_klammer->sb_lef, vm.klammer_werte[1], "Klammer l_ef");
        Feld(vm_ben_klammer->sb_l, vm.klammer_werte[2], "Klammer l");
        Feld(vm_ben_klammer->sb_br, vm.klammer_werte[3], "Klammer Rückenbreite");
        Feld(vm_ben_klammer->sb_winkel_faser, vm.klammer_wert_5, "Klammer Winkel zur Faser");
        break;
    case PANEL_SCHRAUBE:
        Box_Setzen(vm_ben_schraube->gb_frei, vm.schraube_frei);
        Feld(vm_ben_schraube->sb_frei_schraube_d, vm.schraube_werte[0], "Schraube d");
        Feld(vm_ben_schraube->sb_frei_schraube_d1, vm.schraube_werte[1], "Schraube d_1");
        Feld(vm_ben_schraube->sb_frei_schraube_l, vm.schraube_werte[2], "Schraube l");
        Feld(vm_ben_schraube->sb_frei_schraube_lef, vm.schraube_werte[3], "Schraube l_ef");
        Feld(vm_ben_schraube->sb_frei_schraube_dk, vm.schraube_werte[4], "Schraube d_k");
        Box_Setzen(vm_ben_schraube->gb_unterlegscheibe, vm.schraube_int_1);
        Feld(vm_ben_schraube->sb_frei_schraube_du, vm.schraube_wert_6, "Schraube Unterlegscheibe d");
        Box_Setzen(vm_ben_schraube->cb_frei_schraube_du_auto, vm.schraube_int_2);
        break;
    // Washers of the catalogue SPAX/ASSY screws and of the bolt.
    case PANEL_SPAX_ASSY:
        Box_Setzen(vm_spax_assy->gb_unterlegscheibe, vm.sa_unterleg);
        Feld(vm_spax_assy->sb_frei_du, vm.sa_d_scheibe, "Unterlegscheibe d");
        Box_Setzen(vm_spax_assy->cb_frei_du_auto, vm.sa_du_auto);
        Knoepfe_Setzen(vm.sa_rostfrei, {{vm_spax_assy->rb_Kohlenstoffstahl, 0}, {vm_spax_assy->rb_rostfrei, 1}});
        break;
    case PANEL_UNTERLEG:
        Feld(vm_unterleg->sb_du, vm.u_d_scheibe, "Bolzen Unterlegscheibe d");
        Box_Setzen(vm_unterleg->cb_du_auto, vm.u_du_auto);
        break;
    default: break;
    }
}

void MainWindow47::maske2data() {
    FRAM52_DATA& d = Daten;
    STOSS_DATA& st = d.stoss;

    vm_maske2data(&d.vm);
    st.stosstyp = get_verbindungstyp();
    st.a1 = sb_Vm_a1->value();
    st.a2 = sb_Vm_a2->value();
    st.reihen = Als_Int_Exchange(cob_reihig->currentData());
    st.brett_breite = sb_deck_b->value();
    st.brett_dicke = sb_deck_t->value();
    st.rand = sb_VM_rand->value();

    // The edge distance never falls below the panels' own minimum, whatever the box
    // shows; that minimum is kept with the joint.
    double platten_rand = 0.0;
    get_min_DeckB(nullptr, &platten_rand);
    st.rand_min = platten_rand;
    if (platten_rand > st.rand) st.rand = platten_rand;

    st.rand_auto = Flag_Exchange(cb_Vm_rand);
    for (const auto& [b, wert] : Brett_Materialien(*this)) {
        if (b->isChecked()) {
            st.brett_mat_typ = wert;
            break;
        }
    }
    st.brett_mat_guete = brett_guete();
    st.fuge = sb_tgap->value();
    st.b_in = sb_bin->value();

    // Panels: a CLT panel by line and product, a solid one by its grade.
    const auto platte = [](const QComboBox* hersteller, const QComboBox* typ, int* art, int* guete,
                           PLATTE_DATA* p) {
        *art = Als_Int_Exchange(hersteller->currentData(ROLLE_ART));
        if (*art == CLT_PRODUKT_EXCHANGE) {
            p->linie = Als_Int_Exchange(hersteller->currentData());
            p->produkt = Als_Int_Exchange(typ->currentData());
        } else {
            *guete = Als_Int_Exchange(typ->currentData());
        }
    };
    platte(cob_hersteller_1, cob_hersteller_typ_1, &d.platte1_art, &d.platte1_guete, &d.platte1);
    platte(cob_hersteller_2, cob_hersteller_typ_2, &d.platte2_art, &d.platte2_guete, &d.platte2);

    st.platten_gleich = Flag_Exchange(cb_BSPH_equal);
    d.platte1_dicke = sb_d_Platte1->value();
    d.platte2_dicke = sb_d_Platte2->value();
    if (rb_nkl1->isChecked()) d.platte1.nkl = d.platte2.nkl = 1;
    else if (rb_nkl2->isChecked()) d.platte1.nkl = d.platte2.nkl = 2;
    d.platte1.benutzerdefiniert = Flag_Exchange(cb_hersteller_benutzerdef_1);
    d.platte2.benutzerdefiniert = Flag_Exchange(cb_hersteller_benutzerdef_2);
    d.platte1.decklage_quer = rb_decklagen_para_1->isChecked() ? 0 : 1;
    d.platte2.decklage_quer = rb_decklagen_para_2->isChecked() ? 0 : 1;
    st.brett_quer = rb_deckbrett_para->isChecked() ? 0 : 1;

    st.a1_auto = Flag_Exchange(cb_Vm_a1);
    st.a2_auto = Flag_Exchange(cb_Vm_a2);
    st.breite_min_auto = Flag_Exchange(cbDeckbrett_min);
    if (rbVmBeidseitig->isChecked()) d.erg_vm_beidseitig.anordnung = 0;
    else if (rbVmWechselseitig->isChecked()) d.erg_vm_beidseitig.anordnung = 1;

    if (cb_BSPH_equal->isChecked()) {
        d.platte2.benutzerdefiniert = d.platte1.benutzerdefiniert;
        d.platte2.aufbau = d.platte1.aufbau;
    }

    // Load cases, one per table row, in row order.
    d.lastfaelle.clear();
    for (int r = 0; r < ml_schnittgroessen->rowCount(); ++r) {
        FUGEN_LASTFALL lf;
        if (const QStandardItem* art = ml_schnittgroessen->item(r, 0)) {
            lf.aktiv = Als_Int_Exchange(art->data(Qt::CheckStateRole));
            lf.lastart = Als_Int_Exchange(art->data(ROLLE_ART));
        }
        double* const kraefte[] = {&lf.n_yy, &lf.q_y, &lf.n_xy, &lf.m_yy};
        for (int c = 1; c <= 4; ++c)
            if (const QStandardItem* zelle = ml_schnittgroessen->item(r, c))
                *kraefte[c - 1] = Als_Zahl(zelle->data(Qt::EditRole));
        if (const QStandardItem* text = ml_schnittgroessen->item(r, 5)) lf.name = text->data(Qt::DisplayRole).toString();
        d.lastfaelle.append(lf);
    }

    d.schnee_ueber_1000 = Flag_Exchange(cb_Schnee_gt_1000NN);
    d.kled_nutzlast_auto = Flag_Exchange(cb_kled_nutzlast_auto);
    d.kled_nutzlast = Als_Int_Exchange(cob_kled_nutzlast->currentData());
}
