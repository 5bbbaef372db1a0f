// Fastener record from the form and the catalogue.
#include "mainwindow47.h"

#include <QTreeWidget>
#include <cstdlib>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/vm_data.h"
#include "catalogues/stguete.h"
#include "catalogues/vm_katalog.h"
#include "catalogues/vm_typ.h"
#include "design/vm_praedikate.h"
#include "foundation/ttool_strings.h"
#include "stift_eintrag.h"
#include "vm_ben_assy.h"
#include "vm_ben_klammer.h"
#include "vm_ben_nagel.h"
#include "vm_ben_schraube.h"
#include "vm_ben_sondernagel.h"
#include "vm_ben_spax.h"
#include "vm_spax_assy.h"
#include "typed_text_hint_qt.h"
#include "vm_unterleg.h"

namespace {

constexpr double FUK_SIMPSON = 600.0;  // N/mm², the Simpson nails' own wire

int Flag(const QAbstractButton* b) { return b->isChecked() ? 1 : 0; }
int Flag(const QGroupBox* g) { return g->isChecked() ? 1 : 0; }

double Winkel(const QAbstractButton* vollgewinde) { return vollgewinde->isChecked() ? 45.0 : 90.0; }

// A user-defined screw from its panel; the name as core text, at most 99 characters.
// The screw-in angle is no value of the panel.
template <class P>
void Schraube_Lesen(const P* p, BEN_SCHRAUBE_DATA* s) {
    Copy_String_Bounded(s->name, Typed_Text_Bytes(p->le_ben_name->text(), Text_Field::Token).c_str(), sizeof s->name);
    s->ints[BS_KOPF] = p->cob_ben_kopf->currentIndex();
    s->ints[BS_GEWINDE] = p->cob_ben_gewinde->currentIndex();
    s->ints[BS_SPITZE] = p->cob_ben_spitze->currentIndex();
    s->werte[BS_D] = p->sb_ben_d->value();
    s->werte[BS_DK] = p->sb_ben_dk->value();
    s->werte[BS_D1] = p->sb_ben_d1->value();
    s->werte[BS_L] = p->sb_ben_l->value();
    s->werte[BS_LEF_K] = p->sb_ben_lef_k->value();
    s->werte[BS_LEF_S] = p->sb_ben_lef_s->value();
    s->werte[BS_DU] = p->sb_ben_du->value();
    s->ints[BS_ROSTFREI] = p->rb_mat_c_stahl->isChecked() ? 0 : 1;
    s->ints[BS_SCHEIBE] = Flag(p->gb_unterleg);
    s->ints[BS_SCHEIBE_AUTO] = Flag(p->cb_ben_du_auto);
}

// The current fastener is the user-defined screw of the panel.
template <class P>
void Benutzer_Schraube(const P* p, VM_DATA* vm) {
    vm->d = p->sb_ben_d->value();
    vm->d_1 = p->sb_ben_d1->value();
    vm->d_k = p->sb_ben_dk->value();
    vm->l = p->sb_ben_l->value();
    vm->l_ef = p->sb_ben_lef_s->value();
    vm->unterlegscheibe = Flag(p->gb_unterleg);
    vm->d_scheibe = p->sb_ben_du->value();
    vm->rostfrei = p->rb_mat_c_stahl->isChecked() ? 0 : 1;
}

// The kind of a special nail of number class n (0..2 for 1..3) and letter class c
// (0..5 for A..F); -1 outside.
int Sondernagel_Art(int n, int c) {
    if (n < 0 || n > 2 || c < 0 || c > 5) return -1;
    return c < 3 ? VM_SONDERNAGEL_1A + 3 * n + c : VM_SONDERNAGEL_1D + 3 * n + (c - 3);
}

// The index of the checked button, or `alt` when none is checked.
int Gewaehlt(std::initializer_list<const QAbstractButton*> buttons, int alt) {
    int i = 0;
    for (const QAbstractButton* b : buttons) {
        if (b->isChecked()) return i;
        ++i;
    }
    return alt;
}

} // namespace

void MainWindow47::vm_maske2data(VM_DATA* vm) {
    // A negative code never becomes the fastener: without a current kind the record
    // keeps its kind and the lists, which then belong to no kind, are not read.
    const int art = vm_art();
    const bool mit_art = art >= 0;
    // A fastener whose catalogue cannot be read has no sizes in the lists: it keeps
    // those it has (the ones read from the position's file), not zeros or another
    // list's entry, so that saving writes it back as it was.
    const bool ohne_katalog = mit_art && vm->typ == art && fehlender_katalog();
    const VM_DATA vorher = *vm;
    if (mit_art) vm->typ = art;

    set_auto_unterleg();
    if (mit_art) {
        vm->index_d = cob_vm_d->currentIndex();
        vm->index_l = cob_vm_l->currentIndex();
        vm->d = cob_vm_d->currentData().toDouble();
        vm->l = cob_vm_l->currentData().toDouble();
    }

    // The user-defined values of the panels. A panel not built yet would give back the
    // record's own values, those of a new position (vm_panel_unberuehrt): they stay.
    if (const VM_BEN_NAGEL* p = vm_ben_nagel.falls_gebaut()) {
        vm->nagel_frei = Flag(p->gb_frei);
        vm->nagel_werte[0] = p->sb_frei_nagel_d->value();
        vm->nagel_werte[1] = p->sb_frei_nagel_l->value();
        vm->nagel_werte[2] = p->sb_frei_nagel_dk->value();
    }
    if (const VM_BEN_SONDERNAGEL* p = vm_ben_sondernagel.falls_gebaut()) {
        vm->sondernagel_frei = Flag(p->gb_frei);
        vm->sondernagel_werte[0] = p->sb_d->value();
        vm->sondernagel_werte[1] = p->sb_l->value();
        vm->sondernagel_werte[2] = p->sb_lef->value();
        vm->sondernagel_werte[3] = p->sb_dk->value();
    }
    if (const VM_BEN_KLAMMER* p = vm_ben_klammer.falls_gebaut()) {
        vm->klammer_frei = Flag(p->gb_frei);
        vm->klammer_werte[0] = p->sb_d->value();
        vm->klammer_werte[1] = p->sb_lef->value();
        vm->klammer_werte[2] = p->sb_l->value();
        vm->klammer_werte[3] = p->sb_br->value();
        vm->klammer_wert_5 = p->sb_winkel_faser->value();
    }
    if (const VM_BEN_SCHRAUBE* p = vm_ben_schraube.falls_gebaut()) {
        vm->schraube_frei = Flag(p->gb_frei);
        vm->schraube_werte[0] = p->sb_frei_schraube_d->value();
        vm->schraube_werte[1] = p->sb_frei_schraube_d1->value();
        vm->schraube_werte[2] = p->sb_frei_schraube_l->value();
        vm->schraube_werte[3] = p->sb_frei_schraube_lef->value();
        vm->schraube_werte[4] = p->sb_frei_schraube_dk->value();
        vm->schraube_int_1 = Flag(p->gb_unterlegscheibe);
        vm->schraube_wert_6 = p->sb_frei_schraube_du->value();
        vm->schraube_int_2 = Flag(p->cb_frei_schraube_du_auto);
    }

    // Washers of the catalogue screws and of the bolt.
    if (const VM_SPAX_ASSY* p = vm_spax_assy.falls_gebaut()) {
        vm->sa_unterleg = Flag(p->gb_unterlegscheibe);
        vm->sa_d_scheibe = p->sb_frei_du->value();
        vm->sa_du_auto = Flag(p->cb_frei_du_auto);
        vm->sa_rostfrei = Flag(p->rb_rostfrei);
    }
    vm->sa_winkel = Winkel(rbVollgewinde);
    if (const VM_UNTERLEG* p = vm_unterleg.falls_gebaut()) {
        vm->u_d_scheibe = p->sb_du->value();
        vm->u_du_auto = Flag(p->cb_du_auto);
    }

    // The user-defined screws; the SPAX record has no washer kind and no ASSY plus. The
    // screw-in angle follows the connection type.
    if (const VM_BEN_ASSY* p = vm_ben_assy.falls_gebaut()) {
        Schraube_Lesen(p, &vm->assy);
        vm->assy.ints[BS_SCHEIBE_ART] = p->rb_u_gedreht->isChecked() ? 2 : 1;
        vm->assy.assy_plus = Flag(p->cb_AssyPlus);
    }
    vm->assy.werte[BS_WINKEL] = Winkel(rbVollgewinde);
    if (const VM_BEN_SPAX* p = vm_ben_spax.falls_gebaut()) Schraube_Lesen(p, &vm->spax);
    vm->spax.werte[BS_WINKEL] = Winkel(rbVollgewinde);

    // Options.
    vm->vorgebohrt = Flag(cb_vorgebohrt);
    vm->vorgebohrt_12_8_1_8 = Flag(cb_vorgebohrt_12_8_1_8);
    vm->mindestdicke_t = Flag(cb_mindestdicke_t);
    vm->geharzt = Flag(cb_geharzt);
    vm->fichte_tanne_kiefer = Flag(cb_fichte_tanne_kiefer);
    vm->douglasie = Flag(cb_douglasie);
    vm->passbolzen = Flag(cb_passbolzen);
    vm->gewindestange = Flag(cb_gewindestange);
    vm->f_uk = sb_frei_fuk->value();

    // The special nail's classes give its kind; the wood-screw item stands for 5.
    if (const VM_BEN_SONDERNAGEL* p = vm_ben_sondernagel.falls_gebaut()) {
        vm->snagel_tfkl = Gewaehlt({p->rb_TFKL1, p->rb_TFKL2, p->rb_TFKL3}, vm->snagel_tfkl);
        vm->snagel_klasse =
            Gewaehlt({p->rb_TFKLA, p->rb_TFKLB, p->rb_TFKLC, p->rb_TFKLD, p->rb_TFKLE, p->rb_TFKLF}, vm->snagel_klasse);
    }
    if (vm->typ == VM_SONDERNAGEL_1A) vm->typ = Sondernagel_Art(vm->snagel_tfkl, vm->snagel_klasse);
    else if (vm->typ == VM_SCHRAUBE_1A) vm->typ = 5;

    vm_katalog2data(vm);
    if (ohne_katalog) {
        vm->typ = vorher.typ;
        vm->index_d = vorher.index_d;
        vm->index_l = vorher.index_l;
        vm->d = vorher.d;
        vm->l = vorher.l;
        vm->l_ef = vorher.l_ef;
        vm->d_1 = vorher.d_1;
        vm->d_k = vorher.d_k;
    }
}

void MainWindow47::vm_katalog2data(VM_DATA* vm) {
    const int art = vm->typ;
    // The catalogue entry of the current diameter and its current length; where the
    // catalogue has none, the values it would give are 0 and the panels keep theirs.
    const VM_STIFT* e = Stift_Eintrag(art, cob_vm_d->currentIndex());
    const int i = cob_vm_l->currentIndex();
    const bool mit_eintrag = i >= 0 && i < Stift_Laengen(e);
    const double e_d1 = e ? e->d1 : 0.0;
    const double e_dk = e ? e->dk : 0.0;
    const double e_l = Stift_L(e, i);
    const double e_lef = Stift_Lef(e, i);
    const double liste_d = cob_vm_d->currentData().toDouble();
    const double liste_l = cob_vm_l->currentData().toDouble();
    // A panel that is not user-defined without a catalogue entry names no fastener.
    const auto ohne_katalog = [vm] { vm->d = vm->l = vm->l_ef = vm->d_1 = vm->d_k = 0.0; };

    if (art == VM_NAGEL) {
        const bool frei = vm_ben_nagel->gb_frei->isChecked();
        vm->frei_aktiv = frei;
        if (!frei && mit_eintrag) {
            // A catalogue nail is the list's entry: the user-nail panel may have been
            // clamped to another joint's range while the form was built.
            vm->d = liste_d;
            vm->l = liste_l;
            vm->d_k = e_dk;
        } else {
            vm->d = vm_ben_nagel->sb_frei_nagel_d->value();
            vm->l = vm_ben_nagel->sb_frei_nagel_l->value();
            vm->d_k = vm_ben_nagel->sb_frei_nagel_dk->value();
        }
        if (!frei && !mit_eintrag) ohne_katalog();
        vm->vorgebohrt = 0;
        vm->unterlegscheibe = 0;
        vm->vorgebohrt_12_8_1_8 = 0;
    } else if (art == VM_SIMPSON_CNA || art == VM_SIMPSON_CSA) {
        vm->d = e ? e->d : 0.0;
        vm->d_k = e_dk;
        vm->l = e_l;
        vm->l_ef = e_lef;
        vm->f_uk = FUK_SIMPSON;
        vm->vorgebohrt = 0;
        vm->unterlegscheibe = 0;
    } else if (Is_VM_Sondernagel_Gruppe(art)) {
        VM_BEN_SONDERNAGEL* p = vm_ben_sondernagel;
        const bool frei = p->gb_frei->isChecked();
        vm->frei_aktiv = frei;
        if (!frei && mit_eintrag) {
            p->sb_d->setValue(e->d);
            p->sb_l->setValue(e_l);
            p->sb_dk->setValue(e_dk);
            p->sb_lef->setValue(e_lef);
        }
        vm->d = p->sb_d->value();
        vm->l_ef = p->sb_lef->value();
        vm->l = p->sb_l->value();
        vm->d_k = p->sb_dk->value();
        if (!frei && !mit_eintrag) ohne_katalog();
        vm->vorgebohrt = 0;
        vm->unterlegscheibe = 0;
    } else if (art == VM_KLAMMER) {
        VM_BEN_KLAMMER* p = vm_ben_klammer;
        const bool frei = p->gb_frei->isChecked();
        vm->frei_aktiv = frei;
        if (!frei && mit_eintrag) {
            p->sb_d->setValue(e->d);
            p->sb_br->setValue(e_dk);
            p->sb_lef->setValue(e_lef);
        }
        vm->d = p->sb_d->value();
        vm->l_ef = p->sb_lef->value();
        vm->l = p->sb_l->value();
        vm->d_k = p->sb_br->value();
        if (!frei && !mit_eintrag) ohne_katalog();
        vm->vorgebohrt = 0;
        vm->unterlegscheibe = 0;
    } else if (Is_VM_Holzschraube(art)) {
        VM_BEN_SCHRAUBE* p = vm_ben_schraube;
        const bool frei = p->gb_frei->isChecked();
        vm->frei_aktiv = frei;
        if (!frei && mit_eintrag) {
            p->sb_frei_schraube_d->setValue(liste_d);
            p->sb_frei_schraube_l->setValue(liste_l);
            p->sb_frei_schraube_dk->setValue(e_dk);
            p->sb_frei_schraube_d1->setValue(e_d1);
            p->sb_frei_schraube_lef->setValue(e_lef);
        }
        vm->d = p->sb_frei_schraube_d->value();
        vm->d_1 = p->sb_frei_schraube_d1->value();
        vm->l = p->sb_frei_schraube_l->value();
        vm->l_ef = p->sb_frei_schraube_lef->value();
        vm->d_k = p->sb_frei_schraube_dk->value();
        if (!frei && !mit_eintrag) ohne_katalog();
        vm->unterlegscheibe = Flag(p->gb_unterlegscheibe);
        vm->d_scheibe = p->sb_frei_schraube_du->value();
        vm->du_auto = Flag(p->cb_frei_schraube_du_auto);
    } else if (art >= VM_SPAX_SENKKOPF_TG && art <= VM_ASSY_VG_SENKKOPF) {
        vm->rostfrei = Flag(vm_spax_assy->rb_rostfrei);
        if (art == VM_SPAX_TELLERKOPF_TG) {
            vm->unterlegscheibe = 0;  // the plate head is its own washer
        } else {
            vm->unterlegscheibe = Flag(vm_spax_assy->gb_unterlegscheibe);
            vm->d_scheibe = vm_spax_assy->sb_frei_du->value();
            vm->du_auto = Flag(vm_spax_assy->cb_frei_du_auto);
        }
        vm->d = liste_d;
        vm->l = liste_l;
        vm->d_1 = e_d1;
        vm->d_k = e_dk;
        vm->l_ef = e_lef;
        if (art == VM_ASSY_VG_SENKKOPF) vm->scheibe_art = vm_spax_assy->rb_u_gedreht->isChecked() ? 2 : 1;
    } else if (art == VM_BOLZEN) {
        vm->unterlegscheibe = 1;
        vm->d_scheibe = vm->d_k = vm_unterleg->sb_du->value();
        vm->du_auto = Flag(vm_unterleg->cb_du_auto);
    } else if (art == VM_ASSY_BENUTZER) {
        Benutzer_Schraube(vm_ben_assy.get(), vm);
    } else if (art == VM_SPAX_BENUTZER) {
        Benutzer_Schraube(vm_ben_spax.get(), vm);
    }

    // Every kind: the steel grade (dowels from their own list, without washer and head)
    // and the screw angle.
    if (art == VM_STABDUEBEL) {
        vm->guete = cob_sd_guete->currentData().toInt();
        // A dowel bends with the strength of the grade chosen for it; the strength field
        // of the other kinds is not on its page.
        vm->f_uk = StGuete_Record(vm->guete)->f_u;
        vm->d_scheibe = 0.0;
        vm->d_k = 0.0;
    } else {
        vm->guete = cob_vm_guete->currentData().toInt();
    }
    vm->winkel = Winkel(rbVollgewinde);
}
