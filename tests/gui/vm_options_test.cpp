// Fastener options: predrilling, timber species, f_u,k of the steel grades, washers,
// catalogue values mirrored into the panels, the length range of user-defined
// fasteners, the grade of the first visit and the indices kept across kinds.
#include <gtest/gtest.h>

#include "app/fram52_data.h"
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

class VmOptionsTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

using W = MainWindow47;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

void Aufrufen_VmOptions(MainWindow47& w, const char* slot) { QMetaObject::invokeMethod(&w, slot); }

} // namespace

TEST_F(VmOptionsTest, WoodScrewsAbove8MmArePredrilled) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    j7test::Waehlen(w, 5);
    // Wood screws 4, 4.5, 5, 6, 8, 10, 12 mm.
    w.cob_vm_d->setCurrentIndex(5);  // 10 mm
    EXPECT_FALSE(w.cb_vorgebohrt->isEnabled());
    EXPECT_TRUE(w.cb_vorgebohrt->isChecked());
    // 6 mm: free to choose, and still as it was.
    w.cob_vm_d->setCurrentIndex(3);
    EXPECT_TRUE(w.cb_vorgebohrt->isEnabled());
    EXPECT_TRUE(w.cb_vorgebohrt->isChecked());
    // 8 mm is below 8.01 mm.
    w.cb_vorgebohrt->click();
    w.cb_vorgebohrt->click();  // the second click unchecks
    ASSERT_FALSE(w.cb_vorgebohrt->isChecked());
    w.cob_vm_d->setCurrentIndex(4);
    EXPECT_TRUE(w.cb_vorgebohrt->isEnabled());
    EXPECT_FALSE(w.cb_vorgebohrt->isChecked());
    w.cob_vm_d->setCurrentIndex(6);  // 12 mm
    EXPECT_FALSE(w.cb_vorgebohrt->isEnabled());
    EXPECT_TRUE(w.cb_vorgebohrt->isChecked());
}

TEST_F(VmOptionsTest, TheSwitchChecksPredrillingForTheDiameterItKeeps) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    // Bolt of 10 mm (index 2), then the wood screw keeps index 2: 5 mm.
    j7test::Waehlen(w, VM_BOLZEN);
    w.cob_vm_d->setCurrentIndex(5);  // 20 mm
    j7test::Waehlen(w, 5);           // index 5 of the wood screws: 10 mm
    EXPECT_EQ(w.cob_vm_d->currentText(), QStringLiteral("10.00 mm"));
    EXPECT_FALSE(w.cb_vorgebohrt->isEnabled());
    EXPECT_TRUE(w.cb_vorgebohrt->isChecked());
    // An 8 mm SPAX screw takes the Douglas-fir rule at once.
    j7test::Waehlen(w, VM_BOLZEN);
    w.cob_vm_d->setCurrentIndex(3);
    j7test::Waehlen(w, VM_SPAX_SENKKOPF_VG);  // index 3: 8 mm
    EXPECT_EQ(w.cob_vm_d->currentText(), QStringLiteral("8.00 mm"));
    EXPECT_TRUE(w.cb_douglasie->isEnabled());
}

TEST_F(VmOptionsTest, ASecondClickUnchecksAPredrillingBox) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    j7test::Waehlen(w, 5);  // 4 mm wood screw: predrilling is the user's choice
    QCheckBox* vb = w.cb_vorgebohrt;
    QCheckBox* kern = w.cb_vorgebohrt_12_8_1_8;
    ASSERT_FALSE(vb->isChecked());

    // The second box checked, a click on the first moves the check, and back.
    kern->click();
    EXPECT_TRUE(kern->isChecked());
    vb->click();
    EXPECT_TRUE(vb->isChecked());
    EXPECT_FALSE(kern->isChecked());
    // A second click unchecks it, a third checks it again.
    vb->click();
    EXPECT_FALSE(vb->isChecked());
    EXPECT_FALSE(kern->isChecked());
    vb->click();
    EXPECT_TRUE(vb->isChecked());
    // The check moves to the other box, though it was checked at its last click.
    kern->click();
    EXPECT_TRUE(kern->isChecked());
    EXPECT_FALSE(vb->isChecked());
    kern->click();
    EXPECT_FALSE(kern->isChecked());
    EXPECT_FALSE(vb->isChecked());
}

TEST_F(VmOptionsTest, SpeciesOptionsOfTheScrewSystems) {
    struct Fall {
        int kind;
        int index_d;
        const char* fichte;  // wrapped texts
        const char* douglasie;
        bool douglasie_frei;
    };
    const char* const FTK_SPAX = "Fichte, Tanne, Kiefer\ngemäß ETA-12/0114, 4.2.2\n"
                                 "dürfen Schrauben mit d >= 8 mm ohne Vorbohren nur\n"
                                 "in die Holzarten Fichte, Tanne oder Kiefer\neingeschraubt werden\n";
    const char* const FTK_ASSY = "Fichte, Tanne, Kiefer\ngemäß ETA-11/0190, 4.2.2\n"
                                 "dürfen Schrauben mit d >= 8 mm ohne Vorbohren nur\n"
                                 "in die Holzarten Fichte, Tanne oder Kiefer\neingeschraubt werden\n";
    const char* const DG_SPAX = "Douglasie\ngemäß ETA-12/0114, 4.2.4 müssen bei\n"
                                "Douglasien und bei nicht vorgebohrten Schrauben\n"
                                "die Mindestabstände in Faserrichtung um 50% erhöht\nwerden \n";
    const char* const DG_ASSY = "Douglasie\ngemäß ETA-11/0190, A.1.4.1 müssen bei\n"
                                "Douglasien und bei nicht vorgebohrten Schrauben\n"
                                "die Mindestabstände in Faserrichtung um 50% erhöht\nwerden \n";
    const Fall faelle[] = {
        {VM_SPAX_SENKKOPF_TG, 4, FTK_SPAX, DG_SPAX, true},       // 8 mm
        {VM_SPAX_SENKKOPF_VG, 2, FTK_SPAX, DG_SPAX, false},      // 6 mm
        {VM_SPAX_TELLERKOPF_TG, 2, FTK_SPAX, DG_SPAX, true},     // 10 mm
        {VM_ASSY_VG_ZYLINDERKOPF, 0, FTK_ASSY, DG_ASSY, false},  // 6 mm
        {VM_ASSY_VG_SENKKOPF, 3, FTK_ASSY, DG_ASSY, true},       // 12 mm
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kind);
        MainWindow47 w;
        j7test::Leere_Seite(w);
        j7test::Setzen(w, j7test::OHNE_TYP);
        j7test::Waehlen(w, f.kind);
        w.cob_vm_d->setCurrentIndex(f.index_d);
        EXPECT_EQ(w.cb_fichte_tanne_kiefer->text(), U(f.fichte));
        EXPECT_EQ(w.cb_douglasie->text(), U(f.douglasie));
        EXPECT_EQ(w.cb_douglasie->isEnabled(), f.douglasie_frei);
        // Not predrilled: the species is the user's choice. Predrilled: any softwood,
        // the box is checked and locked.
        EXPECT_TRUE(w.cb_fichte_tanne_kiefer->isEnabled());
        w.cb_fichte_tanne_kiefer->setChecked(false);
        w.cb_vorgebohrt->click();
        ASSERT_TRUE(w.cb_vorgebohrt->isChecked());
        EXPECT_FALSE(w.cb_fichte_tanne_kiefer->isEnabled());
        EXPECT_TRUE(w.cb_fichte_tanne_kiefer->isChecked());
        w.cb_vorgebohrt->click();
        ASSERT_FALSE(w.cb_vorgebohrt->isChecked());
        EXPECT_TRUE(w.cb_fichte_tanne_kiefer->isEnabled());
        EXPECT_TRUE(w.cb_fichte_tanne_kiefer->isChecked());
    }
}

TEST_F(VmOptionsTest, UserDefinedScrewsTakeTheirSystemsTexts) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Waehlen(w, VM_ASSY_BENUTZER);
    EXPECT_TRUE(w.cb_fichte_tanne_kiefer->text().contains(QStringLiteral("ETA-11/0190, 4.2.2")));
    j7test::Waehlen(w, VM_SPAX_BENUTZER);
    EXPECT_TRUE(w.cb_fichte_tanne_kiefer->text().contains(QStringLiteral("ETA-12/0114, 4.2.2")));
    // Other kinds keep the texts.
    j7test::Waehlen(w, VM_ASSY_BENUTZER);
    const QString assy = w.cb_douglasie->text();
    j7test::Waehlen(w, 5);
    EXPECT_EQ(w.cb_douglasie->text(), assy);
}

TEST_F(VmOptionsTest, TensileStrengthOfEverySteelGrade) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Waehlen(w, VM_BOLZEN);
    // f_u of the grades in N/mm²: bolt classes x.y have f_u = 100 x; the three
    // structural steels 360, 430, 510.
    const double fu[] = {300, 400, 400, 500, 500, 800, 360, 430, 510};
    w.cob_vm_guete->setCurrentIndex(9);
    for (int i = 0; i < 9; ++i) {
        w.cob_vm_guete->setCurrentIndex(i);
        EXPECT_DOUBLE_EQ(w.sb_frei_fuk->value(), fu[i]) << i;
        EXPECT_FALSE(w.sb_frei_fuk->isEnabled()) << i;
    }
    // "fuk frei": the field is free and keeps its value.
    w.cob_vm_guete->setCurrentIndex(1);
    w.cob_vm_guete->setCurrentIndex(9);
    EXPECT_TRUE(w.sb_frei_fuk->isEnabled());
    EXPECT_DOUBLE_EQ(w.sb_frei_fuk->value(), 400.0);
}

TEST_F(VmOptionsTest, WasherDiametersByKindAndSeries) {
    struct Fall {
        const char* name;
        int kind;
        int index_d;  // -1: the panel's own diameter
        double d;     // of a user-defined or wood screw
        int kopf;     // head index of a user-defined screw
        bool gedreht;
        double du;
    };
    // Washer tables: plain washers 8 -> 28, 10 -> 34, 12 -> 44, 16 -> 56, 24 -> 85,
    // 30 -> 105; pressed countersunk 8 -> 28, 12 -> 42; turned 8 -> 25, none for 12;
    // SPAX series 6 -> 18, 8 -> 25, 10 -> 32, none for 4. Without a fitting washer the
    // box holds its minimum, 1.0.
    const Fall faelle[] = {
        {"wood screw 10 mm", 5, -1, 10.0, 0, false, 34.0},
        {"wood screw 12 mm", 5, -1, 12.0, 0, false, 44.0},
        {"SPAX countersunk 6 mm", VM_SPAX_SENKKOPF_TG, 3, 0, 0, false, 18.0},
        {"SPAX countersunk 4 mm", VM_SPAX_SENKKOPF_TG, 0, 0, 0, false, 1.0},
        {"SPAX fully threaded 10 mm", VM_SPAX_SENKKOPF_VG, 4, 0, 0, false, 32.0},
        {"ASSY cylinder head 8 mm", VM_ASSY_VG_ZYLINDERKOPF, 1, 0, 0, false, 28.0},
        {"ASSY countersunk 8 mm turned", VM_ASSY_VG_SENKKOPF, 1, 0, 0, true, 25.0},
        {"ASSY countersunk 8 mm pressed", VM_ASSY_VG_SENKKOPF, 1, 0, 0, false, 28.0},
        {"ASSY countersunk 12 mm pressed", VM_ASSY_VG_SENKKOPF, 3, 0, 0, false, 42.0},
        {"ASSY countersunk 12 mm turned", VM_ASSY_VG_SENKKOPF, 3, 0, 0, true, 1.0},
        {"bolt 16 mm", VM_BOLZEN, 4, 0, 0, false, 56.0},
        {"bolt 30 mm", VM_BOLZEN, 7, 0, 0, false, 105.0},
        {"user ASSY countersunk turned", VM_ASSY_BENUTZER, -1, 8.0, 0, true, 25.0},
        {"user ASSY countersunk pressed", VM_ASSY_BENUTZER, -1, 8.0, 1, false, 28.0},
        {"user ASSY cylinder head", VM_ASSY_BENUTZER, -1, 8.0, 6, true, 28.0},
        {"user SPAX countersunk", VM_SPAX_BENUTZER, -1, 10.0, 2, false, 34.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MainWindow47 w;
        j7test::Leere_Seite(w);
        j7test::Setzen(w, j7test::OHNE_TYP);
        auto* schraube = j7test::Panel<VM_BEN_SCHRAUBE>(w);
        auto* sa = j7test::Panel<VM_SPAX_ASSY>(w);
        auto* assy = j7test::Panel<VM_BEN_ASSY>(w);
        auto* spax = j7test::Panel<VM_BEN_SPAX>(w);
        auto* unterleg = j7test::Panel<VM_UNTERLEG>(w);
        for (QCheckBox* b : {schraube->cb_frei_schraube_du_auto, sa->cb_frei_du_auto, assy->cb_ben_du_auto,
                             spax->cb_ben_du_auto, unterleg->cb_du_auto})
            b->setChecked(true);
        j7test::Waehlen(w, f.kind);
        (f.gedreht ? sa->rb_u_gedreht : sa->rb_u_gepresst)->setChecked(true);
        (f.gedreht ? assy->rb_u_gedreht : assy->rb_u_gepresst)->setChecked(true);
        if (f.index_d >= 0) w.cob_vm_d->setCurrentIndex(f.index_d);
        assy->cob_ben_kopf->setCurrentIndex(f.kopf);
        spax->cob_ben_kopf->setCurrentIndex(f.kopf);
        // A wood screw of its own diameter is a user-defined one; otherwise the catalogue
        // fills the panel whenever the fastener is evaluated.
        if (f.kind == 5) {
            schraube->gb_frei->setChecked(true);
            schraube->sb_frei_schraube_d->setValue(f.d);
        }
        assy->sb_ben_d->setValue(f.d);
        spax->sb_ben_d->setValue(f.d);
        Aufrufen_VmOptions(w, "set_auto_unterleg");
        const QDoubleSpinBox* box = f.kind == 5                  ? schraube->sb_frei_schraube_du
                                    : f.kind == VM_BOLZEN        ? unterleg->sb_du
                                    : f.kind == VM_ASSY_BENUTZER ? assy->sb_ben_du
                                    : f.kind == VM_SPAX_BENUTZER ? spax->sb_ben_du
                                                                 : sa->sb_frei_du;
        EXPECT_DOUBLE_EQ(box->value(), f.du);
    }
}

TEST_F(VmOptionsTest, WithoutTheAutomaticBoxTheWasherStaysAsEntered) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    auto* unterleg = j7test::Panel<VM_UNTERLEG>(w);
    j7test::Waehlen(w, VM_BOLZEN);
    unterleg->cb_du_auto->setChecked(false);
    unterleg->sb_du->setValue(47.0);
    w.cob_vm_d->setCurrentIndex(6);
    EXPECT_DOUBLE_EQ(unterleg->sb_du->value(), 47.0);
    unterleg->cb_du_auto->setChecked(true);  // 24 mm
    EXPECT_DOUBLE_EQ(unterleg->sb_du->value(), 85.0);
}

TEST_F(VmOptionsTest, HeadOfTheUserDefinedScrewsDecidesTheWasher) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    auto* assy = j7test::Panel<VM_BEN_ASSY>(w);
    auto* spax = j7test::Panel<VM_BEN_SPAX>(w);
    j7test::Waehlen(w, VM_ASSY_BENUTZER);
    assy->cob_ben_kopf->setCurrentIndex(6);
    assy->cb_ben_du_auto->setChecked(false);
    const double eingegeben = assy->sb_ben_du->value();
    assy->cob_ben_kopf->setCurrentIndex(0);  // "Senkkopf"
    EXPECT_TRUE(assy->cb_ben_du_auto->isChecked());
    EXPECT_FALSE(assy->cb_ben_du_auto->isEnabled());
    EXPECT_TRUE(assy->rb_u_gedreht->isEnabled());
    EXPECT_TRUE(assy->rb_u_gepresst->isEnabled());
    // A head that is not countersunk gives back the washer the user had entered.
    assy->cob_ben_kopf->setCurrentIndex(6);  // "Zylinderkopf"
    EXPECT_TRUE(assy->cb_ben_du_auto->isEnabled());
    EXPECT_FALSE(assy->cb_ben_du_auto->isChecked());
    EXPECT_DOUBLE_EQ(assy->sb_ben_du->value(), eingegeben);
    EXPECT_FALSE(assy->rb_u_gedreht->isEnabled());
    EXPECT_FALSE(assy->rb_u_gepresst->isEnabled());

    // SPAX countersunk heads 2 and 4 lock the automatic box as it stands.
    j7test::Waehlen(w, VM_SPAX_BENUTZER);
    spax->cb_ben_du_auto->setChecked(false);
    spax->cob_ben_kopf->setCurrentIndex(4);
    Aufrufen_VmOptions(w, "set_auto_unterleg");
    EXPECT_FALSE(spax->cb_ben_du_auto->isEnabled());
    EXPECT_FALSE(spax->cb_ben_du_auto->isChecked());
    spax->cob_ben_kopf->setCurrentIndex(1);
    Aufrufen_VmOptions(w, "set_auto_unterleg");
    EXPECT_TRUE(spax->cb_ben_du_auto->isEnabled());
}

TEST_F(VmOptionsTest, HeadThreadOfTheUserDefinedScrews) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    auto* assy = j7test::Panel<VM_BEN_ASSY>(w);
    auto* spax = j7test::Panel<VM_BEN_SPAX>(w);
    // ASSY: "Teilgewinde", "Unterkopfgewinde", "Vollgewinde", "Doppelgewinde";
    // SPAX: "Teilgewinde", "Doppelgewinde", "Vollgewinde".
    const bool assy_frei[] = {false, true, false, true};
    for (int i : {1, 0, 3, 2}) {
        assy->cob_ben_gewinde->setCurrentIndex(i);
        for (QWidget* x : {static_cast<QWidget*>(assy->lbl_kopf), static_cast<QWidget*>(assy->lbl_lefk),
                           static_cast<QWidget*>(assy->sb_ben_lef_k)})
            EXPECT_EQ(x->isEnabled(), assy_frei[i]) << i;
    }
    const bool spax_frei[] = {false, true, false};
    for (int i : {1, 0, 2, 1}) {
        spax->cob_ben_gewinde->setCurrentIndex(i);
        for (QWidget* x : {static_cast<QWidget*>(spax->lbl_kopf), static_cast<QWidget*>(spax->lbl_lefk),
                           static_cast<QWidget*>(spax->sb_ben_lef_k)})
            EXPECT_EQ(x->isEnabled(), spax_frei[i]) << i;
    }
}

TEST_F(VmOptionsTest, CatalogueValuesAreMirroredIntoThePanels) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    auto* nagel = j7test::Panel<VM_BEN_NAGEL>(w);
    auto* sn = j7test::Panel<VM_BEN_SONDERNAGEL>(w);
    auto* klammer = j7test::Panel<VM_BEN_KLAMMER>(w);
    auto* schraube = j7test::Panel<VM_BEN_SCHRAUBE>(w);

    // Nail 4.2 mm, head 9 mm, lengths 80 .. 130.
    j7test::Waehlen(w, VM_NAGEL);
    w.cob_vm_d->setCurrentIndex(4);
    EXPECT_DOUBLE_EQ(nagel->sb_frei_nagel_d->value(), 4.2);
    EXPECT_DOUBLE_EQ(nagel->sb_frei_nagel_l->value(), 80.0);
    EXPECT_DOUBLE_EQ(nagel->sb_frei_nagel_dk->value(), 9.0);
    EXPECT_FALSE(nagel->sb_frei_nagel_dk->isEnabled());
    w.cob_vm_l->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(nagel->sb_frei_nagel_l->value(), 100.0);

    // Special nail 4.2 mm, head 8: pairs 60/45, 80/60, 100/75, 120/90.
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    w.cob_vm_d->setCurrentIndex(5);
    EXPECT_DOUBLE_EQ(sn->sb_d->value(), 4.2);
    EXPECT_DOUBLE_EQ(sn->sb_l->value(), 60.0);
    EXPECT_DOUBLE_EQ(sn->sb_lef->value(), 45.0);
    EXPECT_DOUBLE_EQ(sn->sb_dk->value(), 8.0);
    w.cob_vm_l->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(sn->sb_l->value(), 100.0);
    EXPECT_DOUBLE_EQ(sn->sb_lef->value(), 75.0);

    // Simpson CNA 4 mm, head 8: 75/69; CSA 5 mm, head 9: 40/34.
    j7test::Stoss_Fuer(w, VM_SIMPSON_CNA);
    j7test::Waehlen(w, VM_SIMPSON_CNA);
    w.cob_vm_d->setCurrentIndex(0);
    w.cob_vm_l->setCurrentIndex(4);
    EXPECT_DOUBLE_EQ(sn->sb_l->value(), 75.0);
    EXPECT_DOUBLE_EQ(sn->sb_lef->value(), 69.0);
    EXPECT_DOUBLE_EQ(sn->sb_dk->value(), 8.0);
    j7test::Waehlen(w, VM_SIMPSON_CSA);
    w.cob_vm_l->setCurrentIndex(3);
    EXPECT_DOUBLE_EQ(sn->sb_d->value(), 5.0);
    EXPECT_DOUBLE_EQ(sn->sb_l->value(), 40.0);
    EXPECT_DOUBLE_EQ(sn->sb_lef->value(), 34.0);
    EXPECT_DOUBLE_EQ(sn->sb_dk->value(), 9.0);
    j7test::Setzen(w, j7test::OHNE_TYP);

    // Staple 1.83 mm with an 18 mm back: 50 .. 90 with 33 .. 60.
    j7test::Waehlen(w, VM_KLAMMER);
    w.cob_vm_d->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(klammer->sb_d->value(), 1.83);
    EXPECT_DOUBLE_EQ(klammer->sb_br->value(), 18.0);
    EXPECT_DOUBLE_EQ(klammer->sb_l->value(), 50.0);
    EXPECT_DOUBLE_EQ(klammer->sb_lef->value(), 33.0);
    w.cob_vm_l->setCurrentIndex(3);
    EXPECT_DOUBLE_EQ(klammer->sb_l->value(), 80.0);
    EXPECT_DOUBLE_EQ(klammer->sb_lef->value(), 53.0);

    // Wood screw 8 mm: core 5.5, head 13, l_ef = 0.6 l.
    j7test::Waehlen(w, 5);
    w.cob_vm_d->setCurrentIndex(4);
    EXPECT_DOUBLE_EQ(schraube->sb_frei_schraube_d->value(), 8.0);
    EXPECT_DOUBLE_EQ(schraube->sb_frei_schraube_l->value(), 60.0);
    EXPECT_DOUBLE_EQ(schraube->sb_frei_schraube_d1->value(), 5.5);
    EXPECT_DOUBLE_EQ(schraube->sb_frei_schraube_dk->value(), 13.0);
    EXPECT_DOUBLE_EQ(schraube->sb_frei_schraube_lef->value(), 36.0);
    w.cob_vm_l->setCurrentIndex(3);
    EXPECT_DOUBLE_EQ(schraube->sb_frei_schraube_l->value(), 100.0);
    EXPECT_DOUBLE_EQ(schraube->sb_frei_schraube_lef->value(), 60.0);
}

TEST_F(VmOptionsTest, UserDefinedPanelsKeepTheirValues) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    auto* sn = j7test::Panel<VM_BEN_SONDERNAGEL>(w);
    auto* schraube = j7test::Panel<VM_BEN_SCHRAUBE>(w);
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    sn->gb_frei->setChecked(true);
    // A user-defined fastener replaces the lists.
    EXPECT_FALSE(w.cob_vm_d->isEnabled());
    EXPECT_FALSE(w.cob_vm_l->isEnabled());
    sn->sb_d->setValue(4.4);
    sn->sb_l->setValue(77.0);
    w.cob_vm_d->setCurrentIndex(6);
    w.cob_vm_l->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(sn->sb_d->value(), 4.4);
    EXPECT_DOUBLE_EQ(sn->sb_l->value(), 77.0);
    sn->gb_frei->setChecked(false);
    EXPECT_TRUE(w.cob_vm_d->isEnabled());

    j7test::Waehlen(w, 5);
    schraube->gb_frei->setChecked(true);
    schraube->sb_frei_schraube_dk->setValue(14.5);
    w.cob_vm_d->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(schraube->sb_frei_schraube_dk->value(), 14.5);
}

TEST_F(VmOptionsTest, LengthRangeOfUserDefinedFasteners) {
    struct Fall {
        const char* name;
        int kind;
        j7test::Stoss stoss;
        double d;
        double lo;
        double hi;
    };
    const Fall faelle[] = {
        // Board on top, t = 20, panels 100: t + 4d = 36 .. (100 - 20) + 20 = 100.
        {"nail on top", VM_NAGEL, {&W::rbDeckOben, 20, 100, 120}, 4.0, 36.0, 100.0},
        // Boards let into both faces: a2 = 100 - 40 = 60; from both sides up to
        // (60 + 20) - 16 = 64, alternating up to 40 + 60 = 100.
        {"special nail both sides", VM_SONDERNAGEL_1A, {&W::rbDeckBeidseitg, 20, 100, 100, true}, 4.0, 36.0, 64.0},
        {"special nail alternating", VM_SONDERNAGEL_1A, {&W::rbDeckBeidseitg, 20, 100, 100, false}, 4.0, 36.0,
         100.0},
        // Board below, t = 24, panels 120 and 140: 32 .. 120.
        {"staple below", VM_KLAMMER, {&W::rbDeckUnten, 24, 140, 120}, 2.0, 32.0, 120.0},
        // t = 30, panels 140: a2 = 80; 4 x 6 + 30 = 54 .. 60 + 80 = 140.
        {"wood screw alternating", 5, {&W::rbDeckBeidseitg, 30, 140, 140, false}, 6.0, 54.0, 140.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MainWindow47 w;
        j7test::Leere_Seite(w);
        j7test::Setzen(w, f.stoss);
        ASSERT_DOUBLE_EQ(w.sb_deck_t->value(), f.stoss.t);
        j7test::Waehlen(w, f.kind);
        QGroupBox* frei = nullptr;
        QDoubleSpinBox* d = nullptr;
        QDoubleSpinBox* l = nullptr;
        if (f.kind == VM_NAGEL) {
            auto* p = j7test::Panel<VM_BEN_NAGEL>(w);
            frei = p->gb_frei, d = p->sb_frei_nagel_d, l = p->sb_frei_nagel_l;
        } else if (f.kind == VM_KLAMMER) {
            auto* p = j7test::Panel<VM_BEN_KLAMMER>(w);
            frei = p->gb_frei, d = p->sb_d, l = p->sb_l;
        } else if (f.kind == 5) {
            auto* p = j7test::Panel<VM_BEN_SCHRAUBE>(w);
            frei = p->gb_frei, d = p->sb_frei_schraube_d, l = p->sb_frei_schraube_l;
        } else {
            auto* p = j7test::Panel<VM_BEN_SONDERNAGEL>(w);
            frei = p->gb_frei, d = p->sb_d, l = p->sb_l;
        }
        // The panel's own values count once it is user-defined; before, the catalogue
        // fills them whenever the fastener is evaluated.
        frei->setChecked(true);
        d->setValue(f.d);
        Aufrufen_VmOptions(w, "check_vm_benutzerdefiniert");  // the rule on the entered diameter
        EXPECT_DOUBLE_EQ(l->minimum(), f.lo);
        EXPECT_DOUBLE_EQ(l->maximum(), f.hi);
        EXPECT_FALSE(w.cob_vm_d->isEnabled());
        EXPECT_FALSE(w.cob_vm_l->isEnabled());
        // The nail panel's least diameter.
        EXPECT_DOUBLE_EQ(j7test::Panel<VM_BEN_NAGEL>(w)->sb_frei_nagel_d->minimum(), 2.8);
    }
}

TEST_F(VmOptionsTest, AUserDefinedLengthSurvivesAConnectorJoint) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    auto* nagel = j7test::Panel<VM_BEN_NAGEL>(w);
    j7test::Setzen(w, {&W::rbDeckOben, 20, 100, 100});
    j7test::Waehlen(w, VM_NAGEL);
    nagel->sb_frei_nagel_d->setValue(4.0);
    nagel->gb_frei->setChecked(true);
    nagel->sb_frei_nagel_l->setValue(90.0);

    // X-fix: no board, the range stays 36 .. 100 and so does the length.
    j7test::Setzen(w, {&W::rbX_FIX_C45, 20, 100, 100});
    Aufrufen_VmOptions(w, "check_vm_benutzerdefiniert");
    EXPECT_DOUBLE_EQ(nagel->sb_frei_nagel_l->minimum(), 36.0);
    EXPECT_DOUBLE_EQ(nagel->sb_frei_nagel_l->maximum(), 100.0);
    EXPECT_DOUBLE_EQ(nagel->sb_frei_nagel_l->value(), 90.0);

    // Back on a board, the nail keeps its length where the range allows it.
    j7test::Setzen(w, {&W::rbDeckOben, 24, 100, 100});
    Aufrufen_VmOptions(w, "check_vm_benutzerdefiniert");
    EXPECT_DOUBLE_EQ(nagel->sb_frei_nagel_l->minimum(), 40.0);
    EXPECT_DOUBLE_EQ(nagel->sb_frei_nagel_l->value(), 90.0);
}

TEST_F(VmOptionsTest, TheFirstVisitShowsTheGradeOfTheInputFile) {
    struct Fall {
        int kind;
        QComboBox* MainWindow47::*liste;
        int guete;       // the record's grade code
        QString erst;    // shown on the first visit
        QString spaeter; // shown on every later visit: the default grade
    };
    const Fall faelle[] = {
        {VM_BOLZEN, &W::cob_vm_guete, 27, "FK 8.8", "FK 4.6"},
        {5, &W::cob_vm_guete, 31, "S355 (1052)", "FK 4.6"},
        {VM_STABDUEBEL, &W::cob_sd_guete, 30, "S275 (1052)", "S235 (1052)"},
        // A grade the list does not hold: the default, for dowels their first grade.
        {VM_BOLZEN, &W::cob_vm_guete, 5, "FK 4.6", "FK 4.6"},
        {VM_STABDUEBEL, &W::cob_sd_guete, 27, "S235 (1052)", "S235 (1052)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erst.toStdString());
        MainWindow47 w;
        j7test::Leere_Seite(w);
        // The tree offers no dowel; an item of its code reaches its branch.
        auto* duebel = new QTreeWidgetItem(j7test::Baum_Item(w, -3));
        duebel->setData(0, Qt::UserRole, VM_STABDUEBEL);
        Daten.vm.guete = f.guete;
        j7test::Waehlen(w, f.kind);
        EXPECT_EQ((w.*f.liste)->currentText(), f.erst);
        // Later visits start at the default grade.
        j7test::Waehlen(w, VM_NAGEL);
        j7test::Waehlen(w, f.kind);
        EXPECT_EQ((w.*f.liste)->currentText(), f.spaeter);
    }
}

TEST_F(VmOptionsTest, AFreeTensileStrengthComesBackWithTheWoodScrew) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    Daten.vm.guete = -99;
    Daten.vm.f_uk = 650.0;
    j7test::Waehlen(w, 5);
    EXPECT_EQ(w.cob_vm_guete->currentText(), QStringLiteral("fuk frei"));
    EXPECT_TRUE(w.sb_frei_fuk->isEnabled());
    EXPECT_DOUBLE_EQ(w.sb_frei_fuk->value(), 650.0);
    // The next visit: the default "FK 4.6", 400 N/mm².
    j7test::Waehlen(w, VM_NAGEL);
    j7test::Waehlen(w, 5);
    EXPECT_EQ(w.cob_vm_guete->currentText(), QStringLiteral("FK 4.6"));
    EXPECT_FALSE(w.sb_frei_fuk->isEnabled());
    EXPECT_DOUBLE_EQ(w.sb_frei_fuk->value(), 400.0);
}

TEST_F(VmOptionsTest, StaplesAndSpecialNailsShowTheRecordsTensileStrength) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    Daten.vm.f_uk = 900.0;
    j7test::Waehlen(w, VM_KLAMMER);
    EXPECT_DOUBLE_EQ(w.sb_frei_fuk->value(), 900.0);
    Daten.vm.f_uk = 450.0;
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    EXPECT_DOUBLE_EQ(w.sb_frei_fuk->value(), 450.0);
    // Staples: not below 800 N/mm².
    j7test::Waehlen(w, VM_KLAMMER);
    EXPECT_DOUBLE_EQ(w.sb_frei_fuk->value(), 800.0);
}

TEST_F(VmOptionsTest, DiameterAndLengthIndicesAreKeptAcrossKinds) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    // The fifth nail (4.2 mm) becomes the fifth special nail (4 mm).
    j7test::Waehlen(w, VM_NAGEL);
    w.cob_vm_d->setCurrentIndex(4);
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    EXPECT_EQ(w.cob_vm_d->currentText(), QStringLiteral("4.00 mm"));
    // The eighth special nail has no counterpart among the one Simpson CSA diameter.
    w.cob_vm_d->setCurrentIndex(7);
    j7test::Stoss_Fuer(w, VM_SIMPSON_CSA);
    j7test::Waehlen(w, VM_SIMPSON_CSA);
    EXPECT_EQ(w.cob_vm_d->currentIndex(), 0);
    j7test::Setzen(w, j7test::OHNE_TYP);

    // Special nail 4 mm, fourth length (75 mm): a wood screw keeps the fourth length of
    // its fifth diameter (8 mm: 60, 70, 80, 100 ...), a nail takes the record's index.
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    w.cob_vm_d->setCurrentIndex(4);
    w.cob_vm_l->setCurrentIndex(3);
    j7test::Waehlen(w, 5);
    EXPECT_EQ(w.cob_vm_d->currentText(), QStringLiteral("8.00 mm"));
    EXPECT_EQ(w.cob_vm_l->currentText(), QStringLiteral("100 mm"));

    Daten.vm.index_l = 2;
    j7test::Waehlen(w, VM_NAGEL);  // 4.2 mm: 80, 90, 100, ...
    EXPECT_EQ(w.cob_vm_d->currentText(), QStringLiteral("4.20 mm"));
    EXPECT_EQ(w.cob_vm_l->currentText(), QStringLiteral("100 mm"));
    // The nail panel follows the restored length.
    EXPECT_DOUBLE_EQ(j7test::Panel<VM_BEN_NAGEL>(w)->sb_frei_nagel_l->value(), 100.0);

    // A staple's fifth diameter has four lengths: the fourth length index is not there.
    w.cob_vm_l->setCurrentIndex(5);
    j7test::Waehlen(w, VM_KLAMMER);
    EXPECT_EQ(w.cob_vm_d->currentText(), QStringLiteral("2.00 mm"));
    EXPECT_EQ(w.cob_vm_l->currentIndex(), 0);
}

TEST_F(VmOptionsTest, TheBoltsTensileStrengthFollowsItsGradeAlsoWhenTheEntryStays) {
    // The record after construction: grade 23 ("FK 4.6") with f_u,k 800 N/mm². The wood
    // screw's first visit puts "FK 4.6" in place; the bolt's first visit finds the same
    // entry current, the list emits nothing, and still f_u,k is that of FK 4.6:
    // 4 x 100 = 400 N/mm², never the record's 800.
    MainWindow47 w;
    j7test::Leere_Seite(w);
    Daten.vm.guete = 23;
    Daten.vm.f_uk = 800.0;
    j7test::Waehlen(w, 5);
    ASSERT_EQ(w.cob_vm_guete->currentText(), QStringLiteral("FK 4.6"));
    j7test::Waehlen(w, VM_BOLZEN);
    EXPECT_EQ(w.cob_vm_guete->currentText(), QStringLiteral("FK 4.6"));
    EXPECT_FALSE(w.sb_frei_fuk->isEnabled());
    EXPECT_DOUBLE_EQ(w.sb_frei_fuk->value(), 400.0);

    // Later visits: both branches start at the same default, "FK 4.6", 400 N/mm², also
    // after another grade was chosen (FK 8.8: 8 x 100 = 800 N/mm²).
    w.cob_vm_guete->setCurrentIndex(w.cob_vm_guete->findText(QStringLiteral("FK 8.8")));
    ASSERT_DOUBLE_EQ(w.sb_frei_fuk->value(), 800.0);
    j7test::Waehlen(w, 5);
    EXPECT_EQ(w.cob_vm_guete->currentText(), QStringLiteral("FK 4.6"));
    w.cob_vm_guete->setCurrentIndex(0);
    j7test::Waehlen(w, VM_BOLZEN);
    EXPECT_EQ(w.cob_vm_guete->currentText(), QStringLiteral("FK 4.6"));
    EXPECT_DOUBLE_EQ(w.sb_frei_fuk->value(), 400.0);
    VM_DATA vm;
    w.vm_maske2data(&vm);
    EXPECT_EQ(vm.guete, 23);
    EXPECT_DOUBLE_EQ(vm.f_uk, 400.0);
}

// As a new user met it on the sample position: "Bolzen" chosen the first time showed
// "FK 4.6", chosen again "FK 3.6". A bolt has one default grade, the same each time.
TEST_F(VmOptionsTest, ABoltHasOneDefaultGradeOnEveryChoice) {
    MainWindow47 w;
    for (int mal = 1; mal <= 3; ++mal) {
        j7test::Waehlen(w, VM_BOLZEN);
        EXPECT_EQ(w.cob_vm_guete->currentText(), QStringLiteral("FK 4.6")) << mal;
        EXPECT_DOUBLE_EQ(w.sb_frei_fuk->value(), 400.0) << mal;
        j7test::Waehlen(w, mal == 2 ? 5 : VM_NAGEL);
    }
}

TEST_F(VmOptionsTest, AKeptLengthIndexComesBackOnlyWhereTheLengthFits) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    j7test::Waehlen(w, VM_NAGEL);
    w.cob_vm_d->setCurrentIndex(4);  // 4.2 mm
    w.cob_vm_l->setCurrentIndex(3);  // 110 mm
    // Board on top, t = 20, panels 70: the special nail of 4 mm (index 4) may be
    // 20 + 4 x 4 = 36 to (70 - 20) + 20 = 70 mm long: 40, 50, 60 of 40, 50, 60, 75, 100.
    // Its fourth length, 75 mm, would stick out of the panel: the first that fits takes
    // its place, and as 40 mm leaves 20 mm in the panel, less than the 6d = 24 mm the
    // check of the connection asks of a profiled nail (8.3.2(7)), the next, 50 mm.
    // The board is chosen on panels of 100, which the nail of 4.2 mm still fits, so that
    // its diameter stays; then the panels become 70.
    j7test::Setzen(w, {&W::rbDeckOben, 20, 100, 100});
    w.sb_d_Platte1->setValue(70);
    w.sb_d_Platte2->setValue(70);
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    EXPECT_EQ(w.cob_vm_d->currentText(), QStringLiteral("4.00 mm"));
    EXPECT_EQ(j7test::Frei(w.cob_vm_l), QStringLiteral("11100"));
    EXPECT_EQ(w.cob_vm_l->currentText(), QStringLiteral("50 mm"));
    // Where the length fits, its index comes back: the third (60 mm) stays the third.
    w.cob_vm_l->setCurrentIndex(2);
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    EXPECT_EQ(w.cob_vm_l->currentText(), QStringLiteral("60 mm"));
}
