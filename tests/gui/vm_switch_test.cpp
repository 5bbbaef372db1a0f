// The fastener kind switch: for every kind the panel and its parts, the lists, the
// grade widgets and the option boxes the page shows; group items change nothing.
#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "fenster_hilfen.h"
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

class VmSwitchTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

// Every widget whose visibility the switch decides, by a short name.
std::map<QString, QWidget*> Seite(MainWindow47& w) {
    auto* sn = j7test::Panel<VM_BEN_SONDERNAGEL>(w);
    auto* sa = j7test::Panel<VM_SPAX_ASSY>(w);
    return {
        {"nagel", j7test::Panel<VM_BEN_NAGEL>(w)},
        {"sondernagel", sn},
        {"sondernagel.gb_TFKL", sn->gb_TFKL},
        {"sondernagel.gb_frei", sn->gb_frei},
        {"assy", j7test::Panel<VM_BEN_ASSY>(w)},
        {"spax", j7test::Panel<VM_BEN_SPAX>(w)},
        {"klammer", j7test::Panel<VM_BEN_KLAMMER>(w)},
        {"schraube", j7test::Panel<VM_BEN_SCHRAUBE>(w)},
        {"spax_assy", sa},
        {"spax_assy.gb_unterlegscheibe", sa->gb_unterlegscheibe},
        {"spax_assy.rb_u_gedreht", sa->rb_u_gedreht},
        {"spax_assy.rb_u_gepresst", sa->rb_u_gepresst},
        {"unterleg", j7test::Panel<VM_UNTERLEG>(w)},
        {"lbl_vm_d", w.lbl_vm_d},
        {"cob_vm_d", w.cob_vm_d},
        {"lbl_vm_l", w.lbl_vm_l},
        {"cob_vm_l", w.cob_vm_l},
        {"lbl_vm_guete", w.lbl_vm_guete},
        {"cob_vm_guete", w.cob_vm_guete},
        {"lbl_fuk", w.lbl_fuk},
        {"sb_frei_fuk", w.sb_frei_fuk},
        {"lbl_sd_guete", w.lbl_sd_guete},
        {"cob_sd_guete", w.cob_sd_guete},
        {"cb_vorgebohrt", w.cb_vorgebohrt},
        {"cb_vorgebohrt_12_8_1_8", w.cb_vorgebohrt_12_8_1_8},
        {"cb_mindestdicke_t", w.cb_mindestdicke_t},
        {"cb_geharzt", w.cb_geharzt},
        {"cb_fichte_tanne_kiefer", w.cb_fichte_tanne_kiefer},
        {"cb_douglasie", w.cb_douglasie},
        {"cb_passbolzen", w.cb_passbolzen},
        {"cb_gewindestange", w.cb_gewindestange},
    };
}

// The names of the widgets the fastener page shows, sorted.
QStringList Gezeigt(MainWindow47& w) {
    QStringList out;
    for (const auto& [name, widget] : Seite(w))
        if (widget->isVisibleTo(w.tab_2)) out << name;
    out.sort();
    return out;
}

QStringList Sortiert(QStringList l) {
    l.sort();
    return l;
}

const QStringList LISTEN{"lbl_vm_d", "cob_vm_d", "lbl_vm_l", "cob_vm_l"};
const QStringList SCHRAUBEN_OPTIONEN{"cb_vorgebohrt", "cb_mindestdicke_t", "cb_fichte_tanne_kiefer", "cb_douglasie"};

} // namespace

TEST_F(VmSwitchTest, EachKindShowsItsPanelListsGradesAndOptions) {
    struct Fall {
        int kind;
        QStringList gezeigt;
        bool d_aktiv;
        bool l_aktiv;
    };
    const QStringList sondernagel{"sondernagel", "sondernagel.gb_TFKL", "sondernagel.gb_frei", "lbl_fuk",
                                  "sb_frei_fuk", "cb_mindestdicke_t"};
    // Simpson nails: the panel without class and user box, no f_u,k field.
    const QStringList simpson{"sondernagel", "cb_mindestdicke_t"};
    const QStringList spax_assy = QStringList{"spax_assy", "spax_assy.gb_unterlegscheibe"} + SCHRAUBEN_OPTIONEN;
    const Fall faelle[] = {
        {VM_NAGEL, QStringList{"nagel", "cb_mindestdicke_t"} + LISTEN, true, true},
        {VM_SONDERNAGEL_1A, sondernagel + LISTEN, true, true},
        {VM_KLAMMER, QStringList{"klammer", "lbl_fuk", "sb_frei_fuk", "cb_geharzt"} + LISTEN, true, true},
        {VM_SIMPSON_CNA, simpson + LISTEN, true, true},
        {VM_SIMPSON_CSA, simpson + LISTEN, true, true},
        {5,
         QStringList{"schraube", "lbl_vm_guete", "cob_vm_guete", "lbl_fuk", "sb_frei_fuk", "cb_vorgebohrt",
                     "cb_mindestdicke_t"} +
             LISTEN,
         true, true},
        {VM_SPAX_SENKKOPF_TG, spax_assy + LISTEN, true, true},
        {VM_SPAX_TELLERKOPF_TG, QStringList{"spax_assy"} + SCHRAUBEN_OPTIONEN + LISTEN, true, true},
        {VM_SPAX_SENKKOPF_VG, spax_assy + LISTEN, true, true},
        {VM_ASSY_VG_ZYLINDERKOPF, spax_assy + LISTEN, true, true},
        {VM_ASSY_VG_SENKKOPF, spax_assy + QStringList{"spax_assy.rb_u_gedreht", "spax_assy.rb_u_gepresst"} + LISTEN,
         true, true},
        {VM_SPAX_BENUTZER, QStringList{"spax"} + SCHRAUBEN_OPTIONEN, false, false},
        {VM_ASSY_BENUTZER, QStringList{"assy"} + SCHRAUBEN_OPTIONEN, false, false},
        {VM_BOLZEN,
         QStringList{"unterleg", "lbl_vm_guete", "cob_vm_guete", "lbl_fuk", "sb_frei_fuk", "cb_passbolzen",
                     "cb_gewindestange", "lbl_vm_d", "cob_vm_d"},
         true, false},
    };
    MainWindow47 w;
    // The Simpson fasteners are offered for a sheet-metal splice board only.
    w.rbDeckOben->setChecked(true);
    w.rbDeckStahl->setChecked(true);
    // Kinds in a row: each switch hides what the one before showed.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kind);
        j7test::Waehlen(w, f.kind);
        ASSERT_EQ(w.tree_vm->currentItem(), j7test::Baum_Item(w, f.kind));
        EXPECT_EQ(Gezeigt(w), Sortiert(f.gezeigt));
        EXPECT_EQ(w.cob_vm_d->isEnabled(), f.d_aktiv);
        EXPECT_EQ(w.cob_vm_l->isEnabled(), f.l_aktiv);
        // Staples are of high-strength wire.
        EXPECT_DOUBLE_EQ(w.sb_frei_fuk->minimum(), f.kind == VM_KLAMMER ? 800.0 : 100.0);
    }
}

TEST_F(VmSwitchTest, TheDowelShowsItsGradeAndTheDiameterList) {
    // The tree offers no dowel; an item of its code reaches its branch.
    MainWindow47 w;
    auto* duebel = new QTreeWidgetItem(j7test::Baum_Item(w, -3));
    duebel->setData(0, Qt::UserRole, VM_STABDUEBEL);
    j7test::Waehlen(w, VM_BOLZEN);
    j7test::Waehlen(w, VM_STABDUEBEL);
    EXPECT_EQ(Gezeigt(w), Sortiert({"lbl_sd_guete", "cob_sd_guete", "lbl_vm_d", "cob_vm_d"}));
    EXPECT_TRUE(w.cob_vm_d->isEnabled());
}

TEST_F(VmSwitchTest, SpecialNailsAreNeverPredrilled) {
    MainWindow47 w;
    j7test::Waehlen(w, 5);
    w.cb_vorgebohrt->setChecked(true);
    ASSERT_TRUE(w.cb_vorgebohrt->isChecked());
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    EXPECT_FALSE(w.cb_vorgebohrt->isChecked());
    EXPECT_FALSE(w.cb_vorgebohrt->isEnabled());
    EXPECT_TRUE(w.cb_vorgebohrt->isHidden());
    // The other box of the group keeps its own state.
    EXPECT_FALSE(w.cb_vorgebohrt_12_8_1_8->isChecked());
}

TEST_F(VmSwitchTest, SimpsonNailsLeaveTheUserDefinedValuesOff) {
    MainWindow47 w;
    // The Simpson fasteners are offered for a sheet-metal splice board only.
    w.rbDeckOben->setChecked(true);
    w.rbDeckStahl->setChecked(true);
    auto* sn = j7test::Panel<VM_BEN_SONDERNAGEL>(w);
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    sn->gb_frei->setChecked(true);
    j7test::Waehlen(w, VM_SIMPSON_CNA);
    EXPECT_FALSE(sn->gb_frei->isChecked());
    EXPECT_TRUE(w.sb_frei_fuk->isEnabled());
    // Back at a special nail, class and user box are offered again.
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    EXPECT_FALSE(sn->gb_TFKL->isHidden());
    EXPECT_FALSE(sn->gb_frei->isHidden());
}

TEST_F(VmSwitchTest, TheCountersunkAssyScrewShowsTheRecordsWasherKind) {
    for (int art : {1, 2}) {
        MainWindow47 w;
        auto* sa = j7test::Panel<VM_SPAX_ASSY>(w);
        Daten.vm.scheibe_art = art;
        j7test::Waehlen(w, VM_ASSY_VG_SENKKOPF);
        EXPECT_EQ(sa->rb_u_gedreht->isChecked(), art == 2) << art;
        EXPECT_EQ(sa->rb_u_gepresst->isChecked(), art == 1) << art;
    }
}

TEST_F(VmSwitchTest, SpeciesOptionsAreEnabledAgainAtEverySwitch) {
    MainWindow47 w;
    j7test::Waehlen(w, VM_NAGEL);
    w.cb_fichte_tanne_kiefer->setEnabled(false);
    w.cb_douglasie->setEnabled(false);
    j7test::Waehlen(w, VM_BOLZEN);
    EXPECT_TRUE(w.cb_fichte_tanne_kiefer->isEnabled());
    EXPECT_TRUE(w.cb_douglasie->isEnabled());
}

TEST_F(VmSwitchTest, AKindMarksTheInputChangedAGroupChangesNothing) {
    MainWindow47 w;
    j7test::Waehlen(w, VM_KLAMMER);
    // The fastener evaluation copies the form, so a group item keeps the staple's minima.
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "maske2data"));
    w.setClean();
    ASSERT_FALSE(w.isWindowModified());
    const QStringList vorher = Gezeigt(w);

    // A group item: nothing shown changes, the saved state stays.
    for (int gruppe : {-1, -2, -3}) {
        j7test::Waehlen(w, gruppe);
        ASSERT_EQ(w.tree_vm->currentItem(), j7test::Baum_Item(w, gruppe));
        EXPECT_EQ(Gezeigt(w), vorher) << gruppe;
        EXPECT_TRUE(Daten.clean);
        EXPECT_FALSE(w.isWindowModified());
        EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    }

    // A kind: modified, saving and calculating offered.
    Daten.berechnet = true;
    w.actionCalculation->setEnabled(false);
    j7test::Waehlen(w, VM_NAGEL);
    EXPECT_FALSE(Daten.clean);
    EXPECT_FALSE(Daten.berechnet);
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
    EXPECT_TRUE(w.actionCalculation->isEnabled());

    // Choosing the current kind again counts as a change too.
    w.setClean();
    QMetaObject::invokeMethod(&w, "switch_method");
    EXPECT_FALSE(Daten.clean);
    EXPECT_TRUE(w.isWindowModified());
}

TEST_F(VmSwitchTest, WithoutACurrentItemTheSwitchChangesNothing) {
    MainWindow47 w;
    j7test::Waehlen(w, VM_BOLZEN);
    w.setClean();
    const QStringList vorher = Gezeigt(w);
    w.tree_vm->blockSignals(true);
    w.tree_vm->setCurrentItem(nullptr);
    w.tree_vm->blockSignals(false);
    QMetaObject::invokeMethod(&w, "switch_method");
    EXPECT_EQ(Gezeigt(w), vorher);
    EXPECT_TRUE(Daten.clean);
}

TEST_F(VmSwitchTest, APositionWhoseKindTheTreeDoesNotOfferShowsNoKindsWidgets) {
    // A VOVO connector (25) has no item in the tree: the page opens with the tree only,
    // not with every list, grade and option of all kinds at once.
    ASSERT_EQ(Daten.read_data(), 1);
    Daten.vm.typ = 25;
    ASSERT_EQ(Daten.write_data(), 1);
    MainWindow47 w;
    EXPECT_EQ(w.tree_vm->currentItem(), nullptr);
    EXPECT_EQ(Gezeigt(w), Sortiert(LISTEN));
    EXPECT_FALSE(w.cob_vm_d->isEnabled());
    EXPECT_FALSE(w.cob_vm_l->isEnabled());
}

TEST_F(VmSwitchTest, AUserDefinedScrewShowsItsPanelAsItsHeadAndThreadAsk) {
    // The panels' values may come in before the window's slots are connected; the
    // switch brings the washer and the head-thread fields in line with them.
    MainWindow47 w;
    auto* assy = j7test::Panel<VM_BEN_ASSY>(w);
    auto* spax = j7test::Panel<VM_BEN_SPAX>(w);
    j7test::Waehlen(w, VM_NAGEL);
    for (QComboBox* box : {assy->cob_ben_kopf, assy->cob_ben_gewinde, spax->cob_ben_kopf, spax->cob_ben_gewinde}) {
        const QSignalBlocker b(box);
        box->setCurrentIndex(0);
    }
    assy->sb_ben_d->setValue(8.0);
    assy->cb_ben_du_auto->setChecked(false);
    assy->rb_u_gedreht->setChecked(true);
    assy->lbl_kopf->setEnabled(true);
    assy->sb_ben_lef_k->setEnabled(true);

    // ASSY "Senkkopf" (head 0): a countersunk washer, automatic; turned washers of the
    // row 7 < d <= 9 mm are 25 mm across.
    // "Teilgewinde" (thread 0) has no thread at the head.
    j7test::Waehlen(w, VM_ASSY_BENUTZER);
    EXPECT_TRUE(assy->cb_ben_du_auto->isChecked());
    EXPECT_FALSE(assy->cb_ben_du_auto->isEnabled());
    EXPECT_TRUE(assy->rb_u_gedreht->isEnabled());
    EXPECT_DOUBLE_EQ(assy->sb_ben_du->value(), 25.0);
    EXPECT_FALSE(assy->lbl_kopf->isEnabled());
    EXPECT_FALSE(assy->lbl_lefk->isEnabled());
    EXPECT_FALSE(assy->sb_ben_lef_k->isEnabled());

    // SPAX "Tellerkopf" (head 0) is no countersunk head; "Doppelgewinde" (thread 1) has
    // a thread at the head.
    {
        const QSignalBlocker b(spax->cob_ben_gewinde);
        spax->cob_ben_gewinde->setCurrentIndex(1);
    }
    spax->cb_ben_du_auto->setEnabled(false);
    spax->sb_ben_lef_k->setEnabled(false);
    j7test::Waehlen(w, VM_SPAX_BENUTZER);
    EXPECT_TRUE(spax->cb_ben_du_auto->isEnabled());
    EXPECT_TRUE(spax->sb_ben_lef_k->isEnabled());
    EXPECT_TRUE(spax->lbl_kopf->isEnabled());
}

TEST_F(VmSwitchTest, AClickedKindStaysTheSelectedRowWhenThePageRearrangesItself) {
    // The switch hides and shows panels while the click is still being handled; the
    // tree must not scroll meanwhile, or the click selects the row that moved under
    // the mouse while another kind's panel is shown.
    MainWindow47 w;
    w.tabWidget->setCurrentWidget(w.tab_2);
    ASSERT_NO_FATAL_FAILURE(j7test::Zeigen(w));
    for (int code : {VM_BOLZEN, VM_ASSY_BENUTZER, VM_NAGEL, VM_BOLZEN, VM_SPAX_BENUTZER, VM_ASSY_VG_SENKKOPF}) {
        SCOPED_TRACE(code);
        j7test::Klick(w, code);
        QCoreApplication::processEvents();
        ASSERT_EQ(w.tree_vm->currentItem(), j7test::Baum_Item(w, code));
        EXPECT_EQ(w.tree_vm->selectedItems(), QList<QTreeWidgetItem*>{w.tree_vm->currentItem()});
    }
}
