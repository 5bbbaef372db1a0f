// The fastener record built from the fastener page and the catalogues; missing, short
// and damaged catalogues give empty lists and zeros.
#include <gtest/gtest.h>

#include <cstring>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/vm_data.h"
#include "catalogues/vm_katalog.h"
#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "rmx_position.h"
#include "vm_ben_assy.h"
#include "vm_ben_klammer.h"
#include "vm_ben_nagel.h"
#include "vm_ben_schraube.h"
#include "vm_ben_sondernagel.h"
#include "vm_ben_spax.h"
#include "vm_seite.h"
#include "vm_spax_assy.h"
#include "vm_unterleg.h"

namespace {

class VmRecordTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

using W = MainWindow47;

// The record of the page, built into a record of its own.
VM_DATA Satz(MainWindow47& w) {
    VM_DATA vm;
    w.vm_maske2data(&vm);
    return vm;
}

// A kind with diameter and length chosen by index.
void Waehlen(MainWindow47& w, int kind, int index_d, int index_l) {
    j7test::Waehlen(w, kind);
    w.cob_vm_d->setCurrentIndex(index_d);
    w.cob_vm_l->setCurrentIndex(index_l);
}

} // namespace

TEST_F(VmRecordTest, SpecialNailKindFromItsClasses) {
    struct Fall {
        QRadioButton* VM_BEN_SONDERNAGEL::*zahl;
        QRadioButton* VM_BEN_SONDERNAGEL::*buchstabe;
        int tfkl;
        int klasse;
        int typ;
    };
    // 16 + 3n + c for A..C, 34 + 3n + (c - 3) for D..F.
    using S = VM_BEN_SONDERNAGEL;
    const Fall faelle[] = {
        {&S::rb_TFKL3, &S::rb_TFKLC, 2, 2, 24}, {&S::rb_TFKL3, &S::rb_TFKLE, 2, 4, 41},
        {&S::rb_TFKL3, &S::rb_TFKLD, 2, 3, 40}, {&S::rb_TFKL3, &S::rb_TFKLF, 2, 5, 42},
        {&S::rb_TFKL1, &S::rb_TFKLA, 0, 0, 16}, {&S::rb_TFKL2, &S::rb_TFKLB, 1, 1, 20},
        {&S::rb_TFKL1, &S::rb_TFKLF, 0, 5, 36}, {&S::rb_TFKL2, &S::rb_TFKLD, 1, 3, 37},
    };
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    auto* sn = j7test::Panel<VM_BEN_SONDERNAGEL>(w);
    Waehlen(w, VM_SONDERNAGEL_1A, 1, 0);
    for (const Fall& f : faelle) {
        (sn->*f.zahl)->setChecked(true);
        (sn->*f.buchstabe)->setChecked(true);
        const VM_DATA vm = Satz(w);
        EXPECT_EQ(vm.snagel_tfkl, f.tfkl);
        EXPECT_EQ(vm.snagel_klasse, f.klasse);
        EXPECT_EQ(vm.typ, f.typ) << f.tfkl << " " << f.klasse;
    }
}

TEST_F(VmRecordTest, UncheckedClassesKeepTheRecordsClassesAndAClassOutsideGivesNoKind) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    auto* sn = j7test::Panel<VM_BEN_SONDERNAGEL>(w);
    Waehlen(w, VM_SONDERNAGEL_1A, 1, 0);
    for (QRadioButton* b : {sn->rb_TFKL1, sn->rb_TFKL2, sn->rb_TFKL3, sn->rb_TFKLA, sn->rb_TFKLB, sn->rb_TFKLC,
                            sn->rb_TFKLD, sn->rb_TFKLE, sn->rb_TFKLF}) {
        b->setAutoExclusive(false);
        if (b->group()) b->group()->setExclusive(false);  // the letters are one group
        b->setChecked(false);
    }
    VM_DATA vm;
    vm.snagel_tfkl = 2;
    vm.snagel_klasse = 4;
    w.vm_maske2data(&vm);
    EXPECT_EQ(vm.typ, 41);
    vm.typ = 0;
    vm.snagel_tfkl = 3;  // no such class
    w.vm_maske2data(&vm);
    EXPECT_EQ(vm.snagel_tfkl, 3);
    EXPECT_EQ(vm.typ, -1);
}

TEST_F(VmRecordTest, WoodScrewItemAndCodeTwoGiveKindFive) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    Waehlen(w, 5, 3, 0);
    EXPECT_EQ(Satz(w).typ, 5);
    // An item of "Schraube 1A" (code 2) is stored as 5 too.
    auto* item = new QTreeWidgetItem(j7test::Baum_Item(w, -2));
    item->setData(0, Qt::UserRole, VM_SCHRAUBE_1A);
    j7test::Waehlen(w, VM_SCHRAUBE_1A);
    EXPECT_EQ(Satz(w).typ, 5);
}

TEST_F(VmRecordTest, CatalogueFastenersTakeTheirValuesFromTheCatalogue) {
    struct Fall {
        const char* name;
        int kind;
        int index_d;
        int index_l;
        double d, l, l_ef, d1, dk;
    };
    const Fall faelle[] = {
        // Simpson CNA 6 mm, head 12: 100/92. CSA 5 mm, core 3.2, head 9: 60/54.
        {"CNA", VM_SIMPSON_CNA, 1, 2, 6.0, 100.0, 92.0, -1, 12.0},
        {"CSA", VM_SIMPSON_CSA, 0, 5, 5.0, 60.0, 54.0, -1, 9.0},
        // SPAX countersunk, fully threaded 8 mm: core 5.3, head 15, l_ef = l - 16
        // from 200 mm on, l - 14 below: 200 -> 184, 120 -> 106.
        {"SPAX VG 200", VM_SPAX_SENKKOPF_VG, 3, 4, 8.0, 200.0, 184.0, 5.3, 15.0},
        {"SPAX VG 120", VM_SPAX_SENKKOPF_VG, 3, 0, 8.0, 120.0, 106.0, 5.3, 15.0},
        // SPAX plate head 8 mm: core 5.3, head 20, 120/70.
        {"SPAX plate head", VM_SPAX_TELLERKOPF_TG, 1, 2, 8.0, 120.0, 70.0, 5.3, 20.0},
        // SPAX countersunk partial thread 6 mm: core 3.9, head 12, 140/70.
        {"SPAX TG", VM_SPAX_SENKKOPF_TG, 3, 3, 6.0, 140.0, 70.0, 3.9, 12.0},
        // ASSY cylinder head 10 mm: core 6, head 12.5, 160/146.
        {"ASSY Z", VM_ASSY_VG_ZYLINDERKOPF, 2, 2, 10.0, 160.0, 146.0, 6.0, 12.5},
        // ASSY countersunk 8 mm: core 5, head 14.5, 140/128.
        {"ASSY S", VM_ASSY_VG_SENKKOPF, 1, 1, 8.0, 140.0, 128.0, 5.0, 14.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MainWindow47 w;
        j7test::Leere_Seite(w);
        j7test::Stoss_Fuer(w, f.kind);
        Waehlen(w, f.kind, f.index_d, f.index_l);
        w.sb_frei_fuk->setValue(350.0);
        const VM_DATA vm = Satz(w);
        EXPECT_EQ(vm.typ, f.kind);
        EXPECT_EQ(vm.index_d, f.index_d);
        EXPECT_EQ(vm.index_l, f.index_l);
        EXPECT_DOUBLE_EQ(vm.d, f.d);
        EXPECT_DOUBLE_EQ(vm.l, f.l);
        EXPECT_DOUBLE_EQ(vm.l_ef, f.l_ef);
        if (f.d1 >= 0) {
            EXPECT_DOUBLE_EQ(vm.d_1, f.d1);
        }
        EXPECT_DOUBLE_EQ(vm.d_k, f.dk);
        // Simpson nails are of their own wire: 600 N/mm² whatever the field shows.
        const bool simpson = f.kind == VM_SIMPSON_CNA || f.kind == VM_SIMPSON_CSA;
        EXPECT_DOUBLE_EQ(vm.f_uk, simpson ? 600.0 : 350.0);
        if (simpson) {
            EXPECT_EQ(vm.vorgebohrt, 0);
            EXPECT_EQ(vm.unterlegscheibe, 0);
        }
    }
}

TEST_F(VmRecordTest, CatalogueScrewsTakeWasherAndSteelFromTheirPanel) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    auto* sa = j7test::Panel<VM_SPAX_ASSY>(w);
    Waehlen(w, VM_ASSY_VG_SENKKOPF, 1, 1);
    sa->rb_rostfrei->setChecked(true);
    sa->gb_unterlegscheibe->setChecked(true);
    sa->cb_frei_du_auto->setChecked(false);
    sa->sb_frei_du->setValue(31.0);
    sa->rb_u_gepresst->setChecked(true);
    VM_DATA vm = Satz(w);
    EXPECT_EQ(vm.rostfrei, 1);
    EXPECT_EQ(vm.unterlegscheibe, 1);
    EXPECT_DOUBLE_EQ(vm.d_scheibe, 31.0);
    EXPECT_EQ(vm.du_auto, 0);
    EXPECT_EQ(vm.scheibe_art, 1);
    EXPECT_EQ(vm.sa_rostfrei, 1);
    EXPECT_DOUBLE_EQ(vm.sa_d_scheibe, 31.0);
    sa->rb_u_gedreht->setChecked(true);
    EXPECT_EQ(Satz(w).scheibe_art, 2);

    // The plate head needs no washer.
    Waehlen(w, VM_SPAX_TELLERKOPF_TG, 0, 0);
    sa->rb_Kohlenstoffstahl->setChecked(true);
    vm = Satz(w);
    EXPECT_EQ(vm.unterlegscheibe, 0);
    EXPECT_EQ(vm.rostfrei, 0);
    EXPECT_EQ(vm.sa_unterleg, 1);
}

TEST_F(VmRecordTest, PanelFastenersTakeThePanelsValues) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    auto* nagel = j7test::Panel<VM_BEN_NAGEL>(w);
    auto* sn = j7test::Panel<VM_BEN_SONDERNAGEL>(w);
    auto* klammer = j7test::Panel<VM_BEN_KLAMMER>(w);
    auto* schraube = j7test::Panel<VM_BEN_SCHRAUBE>(w);

    // Nail 4.2 mm, 90 mm, head 9, from the catalogue.
    Waehlen(w, VM_NAGEL, 4, 1);
    w.cb_vorgebohrt_12_8_1_8->click();
    VM_DATA vm = Satz(w);
    EXPECT_EQ(vm.frei_aktiv, 0);
    EXPECT_DOUBLE_EQ(vm.d, 4.2);
    EXPECT_DOUBLE_EQ(vm.l, 90.0);
    EXPECT_DOUBLE_EQ(vm.d_k, 9.0);
    EXPECT_EQ(vm.vorgebohrt, 0);
    EXPECT_EQ(vm.vorgebohrt_12_8_1_8, 0);
    EXPECT_EQ(vm.unterlegscheibe, 0);
    EXPECT_EQ(vm.nagel_frei, 0);
    // User-defined: the panel's values.
    nagel->gb_frei->setChecked(true);
    nagel->sb_frei_nagel_d->setValue(5.0);
    nagel->sb_frei_nagel_l->setValue(95.0);
    nagel->sb_frei_nagel_dk->setValue(11.0);
    vm = Satz(w);
    EXPECT_EQ(vm.frei_aktiv, 1);
    EXPECT_EQ(vm.nagel_frei, 1);
    EXPECT_DOUBLE_EQ(vm.d, 5.0);
    EXPECT_DOUBLE_EQ(vm.l, 95.0);
    EXPECT_DOUBLE_EQ(vm.d_k, 11.0);
    EXPECT_DOUBLE_EQ(vm.nagel_werte[1], 95.0);

    // Special nail 5 mm, head 10: 120/90; the panel shows them too.
    Waehlen(w, VM_SONDERNAGEL_1A, 6, 1);
    vm = Satz(w);
    EXPECT_DOUBLE_EQ(vm.d, 5.0);
    EXPECT_DOUBLE_EQ(vm.l, 120.0);
    EXPECT_DOUBLE_EQ(vm.l_ef, 90.0);
    EXPECT_DOUBLE_EQ(vm.d_k, 10.0);
    EXPECT_DOUBLE_EQ(sn->sb_lef->value(), 90.0);
    EXPECT_DOUBLE_EQ(vm.sondernagel_werte[2], 90.0);
    EXPECT_EQ(vm.vorgebohrt, 0);

    // Staple 1.83 mm, back 11.2: 55/37.
    Waehlen(w, VM_KLAMMER, 1, 2);
    klammer->sb_winkel_faser->setValue(30.0);
    vm = Satz(w);
    EXPECT_DOUBLE_EQ(vm.d, 1.83);
    EXPECT_DOUBLE_EQ(vm.l, 55.0);
    EXPECT_DOUBLE_EQ(vm.l_ef, 37.0);
    EXPECT_DOUBLE_EQ(vm.d_k, 11.2);
    EXPECT_DOUBLE_EQ(vm.klammer_wert_5, 30.0);

    // Wood screw 6 mm: core 4, head 12, 120 mm with l_ef = 0.6 x 120 = 72.
    Waehlen(w, 5, 3, 6);
    schraube->gb_unterlegscheibe->setChecked(true);
    schraube->cb_frei_schraube_du_auto->setChecked(true);  // 6 mm: 22
    vm = Satz(w);
    EXPECT_DOUBLE_EQ(vm.d, 6.0);
    EXPECT_DOUBLE_EQ(vm.d_1, 4.0);
    EXPECT_DOUBLE_EQ(vm.l, 120.0);
    EXPECT_DOUBLE_EQ(vm.l_ef, 72.0);
    EXPECT_DOUBLE_EQ(vm.d_k, 12.0);
    EXPECT_EQ(vm.unterlegscheibe, 1);
    EXPECT_EQ(vm.du_auto, 1);
    EXPECT_DOUBLE_EQ(vm.d_scheibe, 22.0);
    EXPECT_DOUBLE_EQ(vm.schraube_wert_6, 22.0);
}

TEST_F(VmRecordTest, BoltDowelAndUserDefinedScrews) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    auto* unterleg = j7test::Panel<VM_UNTERLEG>(w);
    auto* assy = j7test::Panel<VM_BEN_ASSY>(w);
    auto* spax = j7test::Panel<VM_BEN_SPAX>(w);

    // Bolt 16 mm, FK 5.8, washer 40 mm by hand, as fitted bolt.
    Waehlen(w, VM_BOLZEN, 4, 0);
    unterleg->cb_du_auto->setChecked(false);
    unterleg->sb_du->setValue(40.0);
    w.cob_vm_guete->setCurrentIndex(4);
    w.cb_passbolzen->setChecked(true);
    VM_DATA vm = Satz(w);
    EXPECT_EQ(vm.typ, VM_BOLZEN);
    EXPECT_DOUBLE_EQ(vm.d, 16.0);
    EXPECT_DOUBLE_EQ(vm.l, 0.0);  // no length list
    EXPECT_EQ(vm.index_l, -1);
    EXPECT_EQ(vm.unterlegscheibe, 1);
    EXPECT_DOUBLE_EQ(vm.d_scheibe, 40.0);
    EXPECT_DOUBLE_EQ(vm.d_k, 40.0);
    EXPECT_EQ(vm.du_auto, 0);
    EXPECT_EQ(vm.guete, 26);
    EXPECT_EQ(vm.passbolzen, 1);

    // Dowel: the grade of its own list, no washer, no head; it bends with its grade's
    // f_u,k, not with the strength field of the bolt before it (hidden on its page):
    // S355 510, S235 360 N/mm².
    auto* duebel = new QTreeWidgetItem(j7test::Baum_Item(w, -3));
    duebel->setData(0, Qt::UserRole, VM_STABDUEBEL);
    Waehlen(w, VM_STABDUEBEL, 2, 0);
    w.cob_sd_guete->setCurrentIndex(2);
    w.sb_frei_fuk->setValue(800.0);
    vm = Satz(w);
    EXPECT_EQ(vm.typ, VM_STABDUEBEL);
    EXPECT_DOUBLE_EQ(vm.d, 10.0);
    EXPECT_EQ(vm.guete, 31);
    EXPECT_DOUBLE_EQ(vm.f_uk, 510.0);
    EXPECT_DOUBLE_EQ(vm.d_scheibe, 0.0);
    EXPECT_DOUBLE_EQ(vm.d_k, 0.0);
    w.cob_sd_guete->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(Satz(w).f_uk, 360.0);

    // User-defined ASSY screw.
    j7test::Waehlen(w, VM_ASSY_BENUTZER);
    assy->cob_ben_kopf->setCurrentIndex(6);
    assy->cob_ben_spitze->setCurrentIndex(3);
    assy->sb_ben_d->setValue(10.0);
    assy->sb_ben_d1->setValue(6.5);
    assy->sb_ben_dk->setValue(18.0);
    assy->sb_ben_l->setValue(180.0);
    assy->sb_ben_lef_k->setValue(40.0);
    assy->sb_ben_lef_s->setValue(60.0);
    assy->gb_unterleg->setChecked(true);
    assy->cb_ben_du_auto->setChecked(false);
    assy->sb_ben_du->setValue(30.0);
    assy->rb_mat_e_stahl->setChecked(true);
    assy->rb_u_gedreht->setChecked(true);
    assy->cb_AssyPlus->setChecked(false);
    vm = Satz(w);
    EXPECT_EQ(vm.typ, VM_ASSY_BENUTZER);
    EXPECT_DOUBLE_EQ(vm.d, 10.0);
    EXPECT_DOUBLE_EQ(vm.d_1, 6.5);
    EXPECT_DOUBLE_EQ(vm.d_k, 18.0);
    EXPECT_DOUBLE_EQ(vm.l, 180.0);
    EXPECT_DOUBLE_EQ(vm.l_ef, 60.0);
    EXPECT_EQ(vm.unterlegscheibe, 1);
    EXPECT_DOUBLE_EQ(vm.d_scheibe, 30.0);
    EXPECT_EQ(vm.rostfrei, 1);
    EXPECT_EQ(vm.index_d, -1);
    EXPECT_EQ(vm.assy.ints[BS_KOPF], 6);
    EXPECT_EQ(vm.assy.ints[BS_SPITZE], 3);
    EXPECT_EQ(vm.assy.ints[BS_SCHEIBE_ART], 2);
    EXPECT_EQ(vm.assy.ints[BS_SCHEIBE_AUTO], 0);
    EXPECT_EQ(vm.assy.assy_plus, 0);
    EXPECT_DOUBLE_EQ(vm.assy.werte[BS_LEF_K], 40.0);
    EXPECT_DOUBLE_EQ(vm.assy.werte[BS_WINKEL], 90.0);

    // User-defined SPAX screw of carbon steel; its record has no washer kind.
    j7test::Waehlen(w, VM_SPAX_BENUTZER);
    spax->sb_ben_d->setValue(8.0);
    spax->sb_ben_lef_s->setValue(45.0);
    spax->rb_mat_c_stahl->setChecked(true);
    spax->gb_unterleg->setChecked(false);
    vm.spax.ints[BS_SCHEIBE_ART] = 3;
    vm.spax.assy_plus = 1;
    w.vm_maske2data(&vm);
    EXPECT_EQ(vm.typ, VM_SPAX_BENUTZER);
    EXPECT_DOUBLE_EQ(vm.d, 8.0);
    EXPECT_DOUBLE_EQ(vm.l_ef, 45.0);
    EXPECT_EQ(vm.rostfrei, 0);
    EXPECT_EQ(vm.unterlegscheibe, 0);
    EXPECT_EQ(vm.spax.ints[BS_SCHEIBE_ART], 3);
    EXPECT_EQ(vm.spax.assy_plus, 1);
}

TEST_F(VmRecordTest, ScrewsAt45DegreesCarryTheAngle) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, {&W::rbVollgewinde, 20, 100, 100});
    Waehlen(w, VM_SPAX_SENKKOPF_VG, 3, 0);
    VM_DATA vm = Satz(w);
    EXPECT_DOUBLE_EQ(vm.winkel, 45.0);
    EXPECT_DOUBLE_EQ(vm.sa_winkel, 45.0);
    EXPECT_DOUBLE_EQ(vm.assy.werte[BS_WINKEL], 45.0);
    EXPECT_DOUBLE_EQ(vm.spax.werte[BS_WINKEL], 45.0);
    j7test::Setzen(w, j7test::OHNE_TYP);
    vm = Satz(w);
    EXPECT_DOUBLE_EQ(vm.winkel, 90.0);
    EXPECT_DOUBLE_EQ(vm.sa_winkel, 90.0);
    EXPECT_DOUBLE_EQ(vm.spax.werte[BS_WINKEL], 90.0);
}

TEST_F(VmRecordTest, OptionsOfThePage) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    Waehlen(w, VM_SPAX_SENKKOPF_VG, 3, 0);
    {
        // Checked as the data exchange checks it, without the question to the user.
        const QSignalBlocker still(w.cb_mindestdicke_t);
        w.cb_mindestdicke_t->setChecked(true);
    }
    w.cb_douglasie->setChecked(true);
    w.cb_fichte_tanne_kiefer->setChecked(false);
    w.cb_gewindestange->setChecked(true);
    w.cb_vorgebohrt->click();
    const VM_DATA vm = Satz(w);
    EXPECT_EQ(vm.vorgebohrt, 1);
    EXPECT_EQ(vm.vorgebohrt_12_8_1_8, 0);
    EXPECT_EQ(vm.mindestdicke_t, 1);
    EXPECT_EQ(vm.douglasie, 1);
    // Predrilled: any softwood, the box was checked for it.
    EXPECT_EQ(vm.fichte_tanne_kiefer, 1);
    EXPECT_EQ(vm.gewindestange, 1);
    EXPECT_EQ(vm.passbolzen, 0);
}

TEST_F(VmRecordTest, UserScrewNamesAreCoreTextOfAtMost99Characters) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    auto* assy = j7test::Panel<VM_BEN_ASSY>(w);
    auto* spax = j7test::Panel<VM_BEN_SPAX>(w);
    assy->le_ben_name->setText(QString::fromUtf8("Schraube Ä ß 8"));
    spax->le_ben_name->setText(QString(120, QLatin1Char('x')));
    EXPECT_EQ(spax->le_ben_name->text().size(), 99);
    j7test::Waehlen(w, VM_ASSY_BENUTZER);
    VM_DATA vm;
    std::memset(vm.spax.name, 'y', sizeof vm.spax.name);
    w.vm_maske2data(&vm);
    // Ä is byte 0x8E, ß byte 0xE1 of the core charset (code page 850).
    EXPECT_STREQ(vm.assy.name, "Schraube \x8E \xE1 8");
    EXPECT_EQ(std::strlen(vm.spax.name), 99u);
    EXPECT_EQ(std::string(vm.spax.name), std::string(99, 'x'));
    EXPECT_EQ(CText_to_QString(vm.assy.name), QString::fromUtf8("Schraube Ä ß 8"));
}

TEST_F(VmRecordTest, WithoutACurrentKindTheRecordKeepsItsFastener) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    // A dowel of 16 mm read from an input file: the tree has no item for it.
    VM_DATA vm;
    vm.typ = VM_STABDUEBEL;
    vm.index_d = 4;
    vm.index_l = 2;
    vm.d = 16.0;
    vm.l = 0.0;
    w.cob_sd_guete->setCurrentIndex(1);
    w.cb_passbolzen->setChecked(true);
    w.vm_maske2data(&vm);
    EXPECT_EQ(vm.typ, VM_STABDUEBEL);
    EXPECT_EQ(vm.index_d, 4);
    EXPECT_DOUBLE_EQ(vm.d, 16.0);
    EXPECT_EQ(vm.guete, 30);
    // The page's own values still go into the record.
    EXPECT_EQ(vm.passbolzen, 1);

    // A group item: the kind chosen before stays, no negative code.
    Waehlen(w, VM_NAGEL, 4, 2);
    vm = Satz(w);
    ASSERT_EQ(vm.typ, VM_NAGEL);
    j7test::Waehlen(w, -1);
    w.vm_maske2data(&vm);
    EXPECT_EQ(vm.typ, VM_NAGEL);
    EXPECT_DOUBLE_EQ(vm.d, 4.2);
    EXPECT_DOUBLE_EQ(vm.l, 100.0);
}

// Damaged, short and missing catalogues. The tables are emptied or damaged for one
// test and put back afterwards.
class VmKatalogFehlerTest : public VmRecordTest {
protected:
    void SetUp() override {
        schraube_ = Ec5_Schraube_Katalog;
        nagel_ = Ec5_Nagel_Katalog;
        sondernagel_ = Ec5_Sondernagel_Katalog;
    }
    void TearDown() override {
        Ec5_Schraube_Katalog = schraube_;
        Ec5_Nagel_Katalog = nagel_;
        Ec5_Sondernagel_Katalog = sondernagel_;
    }
    VM_KATALOG schraube_{};
    VM_KATALOG nagel_{};
    VM_KATALOG sondernagel_{};
};

TEST_F(VmKatalogFehlerTest, AnEmptyCatalogueGivesEmptyListsAndZeros) {
    Ec5_Schraube_Katalog.count = 0;
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, {&W::rbDeckOben, 20, 100, 100});
    auto* schraube = j7test::Panel<VM_BEN_SCHRAUBE>(w);
    schraube->sb_frei_schraube_d->setValue(7.5);
    schraube->sb_frei_schraube_l->setValue(85.0);
    j7test::Waehlen(w, 5);
    EXPECT_EQ(w.cob_vm_d->count(), 0);
    EXPECT_EQ(w.cob_vm_l->count(), 0);
    const VM_DATA vm = Satz(w);
    EXPECT_EQ(vm.typ, 5);
    EXPECT_EQ(vm.index_d, -1);
    EXPECT_DOUBLE_EQ(vm.d, 0.0);
    EXPECT_DOUBLE_EQ(vm.l, 0.0);
    EXPECT_DOUBLE_EQ(vm.l_ef, 0.0);
    EXPECT_DOUBLE_EQ(vm.d_k, 0.0);
    // The panel keeps its values.
    EXPECT_DOUBLE_EQ(schraube->sb_frei_schraube_d->value(), 7.5);
    EXPECT_DOUBLE_EQ(schraube->sb_frei_schraube_l->value(), 85.0);
    // A user-defined screw needs no catalogue.
    schraube->gb_frei->setChecked(true);
    EXPECT_DOUBLE_EQ(Satz(w).d, 7.5);
}

TEST_F(VmKatalogFehlerTest, IndicesBeyondTheListsReadNothing) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    auto* sn = j7test::Panel<VM_BEN_SONDERNAGEL>(w);
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    sn->sb_d->setValue(3.3);
    // An index read from an input file beyond the eight special nails.
    for (int index : {8, 29, 30, 1000, -1}) {
        QMetaObject::invokeMethod(&w, "fill_cb_vm_l_nocheck", Q_ARG(int, index));
        EXPECT_EQ(w.cob_vm_l->count(), 0) << index;
        EXPECT_DOUBLE_EQ(sn->sb_d->value(), 3.3) << index;
    }
    // No current diameter in a filled list: the record's catalogue values are zero.
    w.cob_vm_d->setCurrentIndex(-1);
    const VM_DATA vm = Satz(w);
    EXPECT_EQ(vm.index_d, -1);
    EXPECT_DOUBLE_EQ(vm.d, 0.0);
    EXPECT_DOUBLE_EQ(vm.l, 0.0);
    EXPECT_DOUBLE_EQ(sn->sb_d->value(), 3.3);
    // A joint with a board puts the first allowed diameter in place.
    j7test::Setzen(w, {&W::rbDeckOben, 20, 100, 100});
    QMetaObject::invokeMethod(&w, "check_allowed_screws");
    EXPECT_EQ(w.cob_vm_d->currentIndex(), 1);
    EXPECT_EQ(w.cob_vm_l->count(), 3);
}

TEST_F(VmKatalogFehlerTest, DamagedCountsAreReadOnlyAsFarAsTheTablesGo) {
    // Counts beyond the tables' capacity (30 entries, 30 lengths).
    Ec5_Sondernagel_Katalog.count = 1000;
    Ec5_Nagel_Katalog.stift[0].n_l = 1000;
    Ec5_Nagel_Katalog.stift[1].n_l = -5;
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, {&W::rbDeckOben, 20, 100, 100});
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    EXPECT_EQ(w.cob_vm_d->count(), 30);
    j7test::Waehlen(w, VM_NAGEL);
    EXPECT_EQ(w.cob_vm_d->count(), 11);
    w.cob_vm_d->setCurrentIndex(0);
    EXPECT_LE(w.cob_vm_l->count(), 30);
    // An entry without lengths: an empty list, the panel as it was, a record of zeros.
    auto* nagel = j7test::Panel<VM_BEN_NAGEL>(w);
    nagel->sb_frei_nagel_dk->setValue(12.5);
    QMetaObject::invokeMethod(&w, "fill_cb_vm_l_nocheck", Q_ARG(int, 1));
    EXPECT_EQ(w.cob_vm_l->count(), 0);
    EXPECT_DOUBLE_EQ(nagel->sb_frei_nagel_dk->value(), 12.5);
}
