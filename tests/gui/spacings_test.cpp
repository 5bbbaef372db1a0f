// Minimum spacings and the splice-board width of the first tab: the minima per
// connection type, per panel and board orientation and for mixed panels, rounded up to
// whole millimetres; the board width for one to five rows; the row counts that fit
// into the board; the "min" boxes that lock the values and their release.
//
// The sample position: a SPAX countersunk fully threaded screw, d = 6 mm; a plywood
// board (grade 0, t = 27 mm) on top, its cover layer parallel to the joint; two CLT
// panels with cover layers parallel to the joint; wind n_yy,k = 4.5 kN/m across the
// joint. The rules under the annex, for this screw (always counted as pre-drilled):
//   CLT side face (screws):    a1 = 4d = 24, a2 = 2.5d = 15, a3,t = a4,t = 6d = 36,
//                              a4,c = 2.5d = 15
//   plywood (pre-drilled pin): a1 = (4 + cos 0°)d · 0.85 = 30 · 0.85 = 25.5,
//                              a2 = (3 + sin 90°)d · 0.85 = 24 · 0.85 = 20.4,
//                              a3,t = (7 + 5 cos 0°)d = 72, a4,t = (3 + 4 sin 90°)d = 42
//   softwood (pre-drilled):    a1 = 30, a2 = 24, a4,t = 42
//   steel sheet (hole d0 = 7): a2 = e4 = 2.4 d0 = 16.8, a4,t = e2 = 1.2 d0 = 8.4
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QStandardItemModel>
#include <functional>

#include "app/fram52_data.h"
#include "catalogues/vm_katalog.h"
#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "rmx_position.h"
#include "stoss_hilfen.h"
#include "vm_seite.h"
#include "widget_hilfen.h"

namespace {

class SpacingsTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

bool Aufrufen(MainWindow47& w, const char* slot) { return QMetaObject::invokeMethod(&w, slot); }

// Which row counts of cob_reihig may be chosen, as "1" and "0".
QString Reihen_Frei(MainWindow47& w) { return j7test::Frei(w.cob_reihig); }

void Reihen(MainWindow47& w, int n) { w.cob_reihig->setCurrentIndex(w.cob_reihig->findData(n)); }

// The panel entries of the solid-timber kind softwood (role 257 = 0).
void Nadelholz(QComboBox* hersteller) { hersteller->setCurrentIndex(hersteller->findData(0, Qt::UserRole + 1)); }

} // namespace

TEST_F(SpacingsTest, MinimaOfEachConnectionType) {
    struct Fall {
        int typ;       // STOSSTYP, -1 none
        int a1, a2;    // least values of sb_Vm_a1 and sb_Vm_a2
        double rand;   // get_min_rand
    };
    const Fall faelle[] = {
        // Board types: a1 = max(board 25.5, CLT 24) → 26; a2 = max(20.4, 15) → 21;
        // rows from the joint edge: max(board a4,t 42, CLT a4,t 36) = 42.
        {0, 26, 21, 42.0},
        {1, 26, 21, 42.0},
        {2, 26, 21, 42.0},
        // Connectors: their own spacing; no rows, no rule for a2 and the edge.
        {3, 320, 4, 4.0},
        {4, 300, 4, 4.0},
        {5, 300, 4, 4.0},
        // Screws at 45° without board: the CLT side face alone. Of the SPAX screws only
        // 8 mm and more are offered at 45°, so the list moves to 8 mm: a1 = 4d = 32,
        // a2 = 2.5d = 20, a4,t = 6d = 48.
        {6, 32, 20, 48.0},
        {-1, 4, 4, 4.0},
    };
    MainWindow47 w;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        if (f.typ < 0) j7test::Kein_Typ(w);
        else j7test::Typ_Knopf(w, f.typ)->setChecked(true);
        ASSERT_TRUE(Aufrufen(w, "setActivitys"));
        if (f.typ == 6) {
            ASSERT_EQ(w.cob_vm_d->currentText(), QStringLiteral("8.00 mm"));
        }
        EXPECT_EQ(w.sb_Vm_a1->minimum(), f.a1);
        EXPECT_EQ(w.sb_Vm_a2->minimum(), f.a2);
        EXPECT_DOUBLE_EQ(w.get_min_rand(), f.rand);
        // a1 is on "min" in the sample: it stands on its minimum, locked.
        EXPECT_EQ(w.sb_Vm_a1->value(), f.a1);
        EXPECT_FALSE(w.sb_Vm_a1->isEnabled());
    }
}

// The board holds the rows where the form puts them: the rows' distance e_Z from the
// joint edge and the spacing a2 as entered (the sample: 40 and 60 mm), then the board's
// own edge distance B = 42 beyond the outer row, on each side of the joint, and 1 mm:
// width = 2 (e_Z + (n − 1) a2 + B) + 1 = 165 + 120 (n − 1).
TEST_F(SpacingsTest, BoardWidthForOneToFiveRows) {
    const int breiten[] = {165, 285, 405, 525, 645};
    MainWindow47 w;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        Reihen(w, n);
        EXPECT_EQ(w.sb_deck_b->minimum(), breiten[n - 1]);
        EXPECT_GE(w.sb_deck_b->value(), breiten[n - 1]);
    }
    // The minimum follows the rows' distance and their spacing as they are typed (two
    // rows): e_Z 50: 2 (50 + 60 + 42) + 1 = 305; a2 80: 2 (50 + 80 + 42) + 1 = 345.
    Reihen(w, 2);
    w.sb_VM_rand->setValue(50);
    EXPECT_EQ(w.sb_deck_b->minimum(), 305);
    w.sb_Vm_a2->setValue(80);
    EXPECT_EQ(w.sb_deck_b->minimum(), 345);
    // "min" on the edge distance puts the rows at the panels' edge distance R = 36
    // (loaded edges): 2 (36 + 80 + 42) + 1 = 317; without loads across the joint the
    // panels' edges are unloaded, R = a4,c = 15 mm: 2 (15 + 80 + 42) + 1 = 275.
    w.cb_Vm_rand->setChecked(true);
    EXPECT_EQ(w.sb_deck_b->minimum(), 317);
    auto* m = qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model());
    m->item(4, 0)->setCheckState(Qt::Unchecked);
    double brett = 0.0, platten = 0.0;
    EXPECT_NEAR(w.get_min_DeckB(&brett, &platten), 275.0, 1e-9);
    EXPECT_DOUBLE_EQ(brett, 42.0);
    EXPECT_DOUBLE_EQ(platten, 15.0);
    // "min" on the spacing too: the rule's 20.4 mm, 2 (15 + 20.4 + 42) + 1 = 155.8.
    w.cb_Vm_a2->setChecked(true);
    EXPECT_NEAR(w.get_min_DeckB(), 155.8, 1e-9);
    ASSERT_TRUE(Aufrufen(w, "set_min_DeckB"));
    EXPECT_EQ(w.sb_deck_b->minimum(), 156);
}

TEST_F(SpacingsTest, MinimaByPanelsCoverLayersAndBoard) {
    struct Fall {
        const char* was;
        std::function<void(MainWindow47&)> setzen;
        int a1, a2, breite;  // least values of sb_Vm_a1, sb_Vm_a2, sb_deck_b (two rows)
    };
    // The widths hold the rows on their minima ("min" on the board width), as the rules
    // give them; the sample's own rows (40 and 60 mm) need 2 (40 + 60 + B) + 1.
    const Fall faelle[] = {
        // a1 max(25.5, 24) → 26 (not 25: that would be below the rule); a2 max(20.4, 15)
        // → 21; width 2·20.4 + 2(36 + 42) + 1 = 197.8 → 198.
        {"sample", [](MainWindow47&) {}, 26, 21, 198},
        // Cover layers across the joint: along the joint the CLT rule across the grain
        // (2.5d = 15), between the rows the one along it (4d = 24); edge a3,t = 6d = 36.
        // a1 max(25.5, 15) → 26; a2 max(20.4, 24) = 24; width 2·24 + 2(36 + 42) + 1 = 205.
        {"panels across",
         [](MainWindow47& w) {
             w.rb_decklagen_senk_1->setChecked(true);
             w.rb_decklagen_senk_2->setChecked(true);
         },
         26, 24, 205},
        // The board's cover layer across the joint: board a1 = its a2 rule 20.4, a2 =
        // its a1 rule 25.5, edge a3,t = 72. a1 max(20.4, 24) = 24 (a whole number stays);
        // a2 → 26; width 2·25.5 + 2(36 + 72) + 1 = 268.
        {"board across", [](MainWindow47& w) { w.rb_deckbrett_senk->setChecked(true); }, 24, 26, 268},
        // A solid panel takes the timber rules, whichever panel it is: a1 max(25.5, 24,
        // 30) = 30, a2 max(20.4, 15, 24) = 24, edge max(36, 42) = 42; width
        // 2·24 + 2(42 + 42) + 1 = 217.
        {"panel 2 softwood",
         [](MainWindow47& w) {
             w.cb_BSPH_equal->setChecked(false);
             Nadelholz(w.cob_hersteller_2);
         },
         30, 24, 217},
        {"panel 1 softwood",
         [](MainWindow47& w) {
             w.cb_BSPH_equal->setChecked(false);
             Nadelholz(w.cob_hersteller_1);
         },
         30, 24, 217},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        f.setzen(w);
        ASSERT_TRUE(Aufrufen(w, "setActivitys"));
        EXPECT_EQ(w.sb_Vm_a1->minimum(), f.a1);
        EXPECT_EQ(w.sb_Vm_a2->minimum(), f.a2);
        const int B = f.breite > 250 ? 72 : 42;  // the board's edge distance of the case
        // The rows' distance of 40 mm is raised to a softwood panel's edge distance of 42.
        const int e_Z = f.breite == 217 ? 42 : 40;
        EXPECT_EQ(w.sb_deck_b->minimum(), 2 * (e_Z + 60 + B) + 1);
        w.cbDeckbrett_min->setChecked(true);
        EXPECT_EQ(w.sb_deck_b->minimum(), f.breite);
        EXPECT_EQ(w.sb_deck_b->value(), f.breite);
    }
}

// A steel or aluminium plate has no cover layer: the cover-layer buttons are greyed for
// it but keep what the user clicked for a plywood board. The plate's spacings are its
// own whatever they hold. The sample's screw d = 6 mm in a hole d0 = 7 mm:
//   along the joint   p1 = 2.2 d0 = 15.4, below the CLT's 4d = 24: a1 = 24
//   between the rows  p2 = 2.4 d0 = 16.8 above the CLT's 2.5d = 15:  a2 = 16.8 → 17
//   board edge        e1 = e2 = 1.2 d0 = 8.4 (a4,t and a3,t alike)
//   least width, two rows on their minima, panels' edge a4,t = 36:
//                     2 · 16.8 + 2 (36 + 8.4) + 1 = 123.4 → 124
// Taken "across" as for a timber board, the rows would stand p1 = 15.4 → 16 mm apart,
// below the p2 on which the plate's bearing k1 = 1.4 p2 / d0 − 1.7 = 1.66 rests
// (at 16 mm k1 = 1.50), and the width would be 2 · 15.4 + 89.8 = 120.6 → 121.
TEST_F(SpacingsTest, AMetalPlateTakesItsOwnSpacingsWhateverTheCoverLayerButtonsHold) {
    struct Fall {
        const char* was;
        QRadioButton* (*richtung)(MainWindow47&);
        QRadioButton* (*blech)(MainWindow47&);
    };
    const auto quer = [](MainWindow47& w) { return w.rb_deckbrett_senk; };
    const auto laengs = [](MainWindow47& w) { return w.rb_deckbrett_para; };
    const auto stahl = [](MainWindow47& w) { return w.rbDeckStahl; };
    const auto alu = [](MainWindow47& w) { return w.rbDeckAlu; };
    const Fall faelle[] = {
        {"steel, plywood's cover layer across", quer, stahl},
        {"steel, plywood's cover layer along", laengs, stahl},
        {"aluminium, plywood's cover layer across", quer, alu},
        {"aluminium, plywood's cover layer along", laengs, alu},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        ASSERT_TRUE(w.rbDeckSperrholz->isChecked());
        f.richtung(w)->click();
        f.blech(w)->click();
        w.sb_deck_t->setValue(2.0);
        ASSERT_FALSE(w.rb_deckbrett_para->isEnabled());
        ASSERT_EQ(w.rb_deckbrett_senk->isChecked(), f.richtung == +quer);
        EXPECT_EQ(w.sb_Vm_a1->minimum(), 24);
        EXPECT_EQ(w.sb_Vm_a2->minimum(), 17);
        EXPECT_DOUBLE_EQ(w.get_min_a2(), 2.4 * 7.0);
        w.cbDeckbrett_min->setChecked(true);
        EXPECT_EQ(w.sb_deck_b->value(), 124);
        EXPECT_EQ(w.sb_Vm_a2->value(), 17);
    }
}

// A plate's fasteners along the joint are p1 = 2.2 d0 apart while only forces along the
// joint act; a force across it (n_yy or m_yy) bears across them, and a1 becomes its
// p2 = 2.4 d0 (EN 1993-1-8 Table 3.3, EN 1999-1-1 Table 8.2). The sample's screw d = 6
// (hole d0 = 7) in a 2 mm plate, both panels' cover layers across the joint (CLT
// a1 = 2.5 d = 15 mm): along p1 = 15.4 → 16 mm, across p2 = 16.8 → 17 mm. The sample's
// wind holds n_yy,k = 4.5 kN/m.
TEST_F(SpacingsTest, AForceAcrossTheJointMakesA1ThePlatesSpacingAcrossItsForce) {
    const auto stahl = [](MainWindow47& w) { return w.rbDeckStahl; };
    const auto alu = [](MainWindow47& w) { return w.rbDeckAlu; };
    for (QRadioButton* (*blech)(MainWindow47&) : {+stahl, +alu}) {
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        SCOPED_TRACE(blech(w)->objectName().toStdString());
        w.rb_decklagen_senk_1->click();
        w.rb_decklagen_senk_2->click();
        blech(w)->click();
        w.sb_deck_t->setValue(2.0);
        w.cb_Vm_a1->setChecked(true);
        ASSERT_TRUE(Aufrufen(w, "maske2data"));
        ASSERT_TRUE(Aufrufen(w, "setActivitys"));
        auto* lasten = qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model());
        ASSERT_NE(lasten, nullptr);
        ASSERT_EQ(lasten->item(4, 1)->data(Qt::EditRole).toDouble(), 4.5);
        EXPECT_EQ(w.sb_Vm_a1->minimum(), 17);
        EXPECT_EQ(w.sb_Vm_a1->value(), 17);
        // Without it only the force along the joint is left.
        lasten->item(4, 1)->setData(0.0, Qt::EditRole);
        EXPECT_EQ(w.sb_Vm_a1->minimum(), 16);
        EXPECT_EQ(w.sb_Vm_a1->value(), 16);
        // A moment opens the joint across it as well.
        lasten->item(4, 4)->setData(1.0, Qt::EditRole);
        EXPECT_EQ(w.sb_Vm_a1->minimum(), 17);
        // A timber board keeps its own rule whatever acts: plywood along its cover layer
        // a1 = 25.5 → 26 mm.
        w.rbDeckSperrholz->click();
        w.rb_deckbrett_para->click();
        ASSERT_TRUE(Aufrufen(w, "maske2data"));
        ASSERT_TRUE(Aufrufen(w, "setActivitys"));
        EXPECT_EQ(w.sb_Vm_a1->minimum(), 26);
    }
}

TEST_F(SpacingsTest, RowCountsThatFitIntoTheBoard) {
    MainWindow47 w;
    // A steel sheet on top; the minima read the board as last copied into the data
    // object. a2 = max(16.8, 15) = 16.8, R = max(8.4, 36) = 36 mm;
    // n_max = trunc((b − 72) / 16.8 + 1).
    w.rbDeckStahl->click();
    ASSERT_TRUE(Aufrufen(w, "maske2data"));
    Reihen(w, 1);  // one row 40 mm from the joint edge: least width 2(40 + 8.4) + 1 = 97.8 → 98
    ASSERT_TRUE(Aufrufen(w, "setActivitys"));
    ASSERT_EQ(w.sb_deck_b->minimum(), 98);
    struct Fall {
        int b;
        const char* frei;
    };
    const Fall faelle[] = {
        {98, "11000"},   // 26 / 16.8 + 1 = 2.55
        {120, "11100"},  // 48 / 16.8 + 1 = 3.86
        {139, "11110"},  // 67 / 16.8 + 1 = 4.99
        {140, "11111"},  // 68 / 16.8 + 1 = 5.05
        {100, "11000"},  // and back: 28 / 16.8 + 1 = 2.67
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.b);
        w.sb_deck_b->setValue(f.b);
        EXPECT_EQ(Reihen_Frei(w), QString::fromLatin1(f.frei));
    }
    // The current entry stays even where it no longer fits.
    Reihen(w, 5);
    w.sb_deck_b->setValue(w.sb_deck_b->minimum());
    EXPECT_EQ(w.cob_reihig->currentData().toInt(), 5);
}

// A greyed row count says why in its tool tip, which the list shows at the entry. The
// steel sheet above (a2 = 16.8, R = 36 mm): at b = 120 mm four rows need
// 2 · 36 + 3 · 16.8 = 122.4 → 123 mm, five 2 · 36 + 4 · 16.8 = 139.2 → 140 mm. With the
// rows 200 mm apart (as entered, one row 40 mm from the joint edge, the sheet's edge
// distance e2 = 8.4 mm) on the widest board, 999 mm, three rows need
// 2 (40 + 2 · 200 + 8.4) + 1 = 897.8 mm, four 2 (40 + 3 · 200 + 8.4) + 1 = 1297.8 → 1298
// and five 2 (40 + 4 · 200 + 8.4) + 1 = 1697.8 → 1698 mm: more than the width box and the
// input file take, so they are greyed too.
TEST_F(SpacingsTest, AGreyedRowCountSaysWhy) {
    MainWindow47 w;
    w.rbDeckStahl->click();
    ASSERT_TRUE(Aufrufen(w, "maske2data"));
    Reihen(w, 1);
    w.cb_Vm_a2->setChecked(false);
    w.sb_Vm_a2->setValue(200);
    const auto tipps = [&w] {
        QStringList out;
        for (int i = 0; i < w.cob_reihig->count(); ++i) out << w.cob_reihig->itemData(i, Qt::ToolTipRole).toString();
        return out;
    };
    w.sb_deck_b->setValue(120);
    EXPECT_EQ(Reihen_Frei(w), QStringLiteral("11100"));
    EXPECT_EQ(tipps(), (QStringList{
                           {}, {}, {},
                           QStringLiteral("Das Stossbrett ist mit 120 mm zu schmal für 4 Reihen: sie brauchen mindestens "
                                          "123 mm."),
                           QStringLiteral("Das Stossbrett ist mit 120 mm zu schmal für 5 Reihen: sie brauchen mindestens "
                                          "140 mm."),
                       }));
    w.sb_deck_b->setValue(999);
    EXPECT_EQ(Reihen_Frei(w), QStringLiteral("11100"));
    EXPECT_EQ(tipps(),
              (QStringList{
                  {}, {}, {},
                  QStringLiteral("4 Reihen brauchen ein Stossbrett von mindestens 1298 mm Breite; die Breite fasst "
                                 "höchstens 999 mm."),
                  QStringLiteral("5 Reihen brauchen ein Stossbrett von mindestens 1698 mm Breite; die Breite fasst "
                                 "höchstens 999 mm."),
              }));
    // Rows that fit again say nothing.
    w.sb_Vm_a2->setValue(60);
    EXPECT_EQ(Reihen_Frei(w), QStringLiteral("11111"));
    EXPECT_EQ(tipps(), (QStringList{{}, {}, {}, {}, {}}));
}

class SpacingsOhneKatalogTest : public SpacingsTest {
protected:
    void SetUp() override { nagel_ = Ec5_Nagel_Katalog; }
    void TearDown() override { Ec5_Nagel_Katalog = nagel_; }
    VM_KATALOG nagel_{};
};

TEST_F(SpacingsOhneKatalogTest, WithoutASpacingEveryRowCountStaysOpen) {
    // A nail from an empty catalogue has no diameter: every rule gives 0, and the row
    // counts that fit are not computed from a division by that 0.
    Ec5_Nagel_Katalog.count = 0;
    MainWindow47 w;
    j7test::Waehlen(w, VM_NAGEL);
    ASSERT_DOUBLE_EQ(w.get_min_a2(), 0.0);
    for (int i = 0; i < 5; ++i) set_cb_item_enabled(w.cob_reihig, i, false);
    ASSERT_TRUE(Aufrufen(w, "set_max_VM_reihig"));
    EXPECT_EQ(Reihen_Frei(w), QStringLiteral("11111"));
}

TEST_F(SpacingsTest, TheMinBoxesLockTheirValuesAndLetThemGo) {
    MainWindow47 w;
    // a1 on "min" in the sample: 26, locked; released it keeps 26 and may be typed.
    EXPECT_EQ(w.sb_Vm_a1->value(), 26);
    EXPECT_FALSE(w.sb_Vm_a1->isEnabled());
    w.cb_Vm_a1->setChecked(false);
    EXPECT_TRUE(w.sb_Vm_a1->isEnabled());
    EXPECT_EQ(w.sb_Vm_a1->value(), 26);

    // The edge distance on "min" takes the panels' distance of the board width (36,
    // loaded edges), not the rows' own minimum from the joint edge (42 with the board).
    w.cb_Vm_rand->setChecked(true);
    EXPECT_EQ(w.sb_VM_rand->value(), 36);
    EXPECT_DOUBLE_EQ(w.get_min_rand(), 42.0);
    EXPECT_FALSE(w.sb_VM_rand->isEnabled());
    w.cb_Vm_rand->setChecked(false);
    EXPECT_TRUE(w.sb_VM_rand->isEnabled());

    // The board width on "min": width, edge distance and row spacing on their minima,
    // their boxes locked.
    w.cbDeckbrett_min->setChecked(true);
    EXPECT_EQ(w.sb_deck_b->value(), 198);
    EXPECT_FALSE(w.sb_deck_b->isEnabled());
    EXPECT_TRUE(w.cb_Vm_rand->isChecked());
    EXPECT_TRUE(w.cb_Vm_a2->isChecked());
    EXPECT_EQ(w.sb_VM_rand->value(), 36);
    EXPECT_EQ(w.sb_Vm_a2->value(), 21);
    for (QWidget* g : std::initializer_list<QWidget*>{w.cb_Vm_rand, w.lb_Vm_rand, w.cb_Vm_a2, w.sb_VM_rand, w.sb_Vm_a2})
        EXPECT_FALSE(g->isEnabled()) << g->objectName().toStdString();

    // Released: the width may be typed, and the two boxes the width's "min" had ticked
    // are free again with what was entered: the edge distance 36 (left there when its own
    // "min" was released), the row spacing 60 and the width 300 (the spacings given back
    // need 2 (36 + 60 + 42) + 1 = 277 mm).
    w.cbDeckbrett_min->setChecked(false);
    EXPECT_TRUE(w.sb_deck_b->isEnabled());
    EXPECT_TRUE(w.cb_Vm_rand->isEnabled());
    EXPECT_TRUE(w.lb_Vm_rand->isEnabled());
    EXPECT_TRUE(w.cb_Vm_a2->isEnabled());
    EXPECT_FALSE(w.cb_Vm_rand->isChecked());
    EXPECT_FALSE(w.cb_Vm_a2->isChecked());
    EXPECT_EQ(w.sb_VM_rand->value(), 36);
    EXPECT_EQ(w.sb_Vm_a2->value(), 60);
    EXPECT_EQ(w.sb_deck_b->value(), 300);
}

TEST_F(SpacingsTest, TheEdgeDistanceOnMinIsRoundedUp) {
    MainWindow47 w;
    // The SPAX screw of 4.5 mm without loads across the joint: the panels' unloaded
    // edge a4,c = 2.5d = 11.25 mm. The box shows 12, not 11; the data object keeps the
    // unrounded distance as the edge minimum.
    w.cob_vm_d->setCurrentIndex(0);
    ASSERT_EQ(w.cob_vm_d->currentText(), QStringLiteral("4.50 mm"));
    auto* m = qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model());
    m->item(4, 0)->setCheckState(Qt::Unchecked);
    w.cb_Vm_rand->setChecked(true);
    EXPECT_EQ(w.sb_VM_rand->value(), 12);
    ASSERT_TRUE(Aufrufen(w, "maske2data"));
    EXPECT_DOUBLE_EQ(Daten.stoss.rand, 12.0);
    EXPECT_DOUBLE_EQ(Daten.stoss.rand_min, 11.25);
}

// The panels' edge distance R of a board joint for bolts and dowels in the side face of
// CLT (fastener d = 16 mm, 3d = 48, 4d = 64, 5d = 80). Cover layers perpendicular to
// the joint make the joint edge an end of their boards: the end distances a3 apply.
// Without loads across the joint (wind off) the fasteners carry n_xy along the joint,
// at α = 90° to the cover layers' grain; the unloaded end takes
//   a3,c = 4d · sin α, at least 3d:  α = 90°: 4 · 16 = 64 mm   (α = 0° would give 3d = 48).
// With loads across the joint the loaded end a3,t = 5d = 80 (any angle). Cover layers
// parallel to the joint: the edge distances a4,c = 3d = 48 and a4,t = 3d = 48. Screws
// (the sample's SPAX, d = 6 mm) have a3,c = 6d = 36 at every angle.
TEST_F(SpacingsTest, TheUnloadedEndOfBoltsInCltTakesTheAngleOfTheForce) {
    struct Fall {
        const char* was;
        int art;            // VM_TYP; 0: the sample's screw
        bool passbolzen;
        bool quer;          // both panels' cover layers perpendicular to the joint
        bool last_quer;     // wind (n_yy,k = 4.5 kN/m) across the joint
        double R;
    };
    const Fall faelle[] = {
        {"bolt, across, no load across", VM_BOLZEN, false, true, false, 64.0},
        {"fitted bolt, across, no load across", VM_BOLZEN, true, true, false, 64.0},
        {"bolt, across, load across", VM_BOLZEN, false, true, true, 80.0},
        {"bolt, parallel, no load across", VM_BOLZEN, false, false, false, 48.0},
        {"screw, across, no load across", 0, false, true, false, 36.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        if (f.art != 0) {
            j7test::Waehlen(w, f.art);
            w.cob_vm_d->setCurrentIndex(w.cob_vm_d->findText(QStringLiteral("16.00 mm")));
            ASSERT_EQ(w.cob_vm_d->currentText(), QStringLiteral("16.00 mm"));
            w.cb_passbolzen->setChecked(f.passbolzen);
        }
        (f.quer ? w.rb_decklagen_senk_1 : w.rb_decklagen_para_1)->setChecked(true);
        (f.quer ? w.rb_decklagen_senk_2 : w.rb_decklagen_para_2)->setChecked(true);
        auto* m = qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model());
        m->item(4, 0)->setCheckState(f.last_quer ? Qt::Checked : Qt::Unchecked);
        ASSERT_TRUE(Aufrufen(w, "setActivitys"));
        double platten = 0.0;
        w.get_min_DeckB(nullptr, &platten);
        EXPECT_DOUBLE_EQ(platten, f.R);
        EXPECT_EQ(w.sb_VM_rand->minimum(), static_cast<int>(f.R));
        // On "min" the field shows it.
        w.cb_Vm_rand->setChecked(true);
        EXPECT_EQ(w.sb_VM_rand->value(), static_cast<int>(f.R));
    }
}
