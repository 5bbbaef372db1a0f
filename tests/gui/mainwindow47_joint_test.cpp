// The connection type and the panels on the first tab: what each type enables, the
// products that suit it, the thickness rules, solid-timber panels and equal panels.
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QLabel>
#include <QSpinBox>
#include <QStandardItemModel>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "clt/clt_access.h"
#include "kelmspinbox.h"
#include "mainwindow47.h"
#include "rmx_position.h"
#include "stoss_hilfen.h"
#include "vm_seite.h"

namespace {

// Catalogue lines and products the cases use (index: name, total / first layer in mm).
constexpr int LENO_Mainwindow47Joint = 0;          // 0: 69.9/23.3 .. 3: 89.9/33.3, 4: 90.0/22.5, 12: 160, 16: 200.1
constexpr int MERKLE = 2;        // 2: 120/40, 3: 140/50
constexpr int NADELVOLLHOLZ_Mainwindow47Joint = 24;

class JointTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

// Panel `platte` (1 or 2) on catalogue line and product, as the user chooses them.
void Produkt(MainWindow47& w, int platte, int linie, int produkt) {
    j7test::Waehle_Eintrag(platte == 1 ? w.cob_hersteller_1 : w.cob_hersteller_2, linie);
    j7test::Waehle_Eintrag(platte == 1 ? w.cob_hersteller_typ_1 : w.cob_hersteller_typ_2, produkt);
}

// Which entries of a product list are enabled, as "1" and "0".
QString Erlaubt(const QComboBox* liste) {
    const auto* model = qobject_cast<const QStandardItemModel*>(liste->model());
    QString out;
    for (int i = 0; i < liste->count(); ++i) out += model->item(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// The enabled state of the load cells 1, 2 and 4 of a row.
QString Lastspalten(MainWindow47& w, int row) {
    auto* m = qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model());
    QString out;
    for (int c : {1, 2, 4}) out += m->item(row, c)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

} // namespace

TEST_F(JointTest, EachConnectionTypeEnablesWhatItUses) {
    struct Fall {
        int typ;               // STOSSTYP, -1 none
        bool brett;            // splice board, its width, thickness and rows
        bool slot;             // gap and insertion depth
        bool vm;               // fastener group and options
        const char* spalten;   // load columns 1, 2, 4 of a checked row (screws, plywood board)
    };
    const Fall faelle[] = {
        {-1, false, false, true, "111"}, {0, true, false, true, "111"},  {1, true, false, true, "111"},
        {2, true, false, true, "111"},   {3, false, true, false, "000"}, {4, false, false, false, "100"},
        {5, false, false, false, "100"}, {6, false, false, true, "111"},
    };
    MainWindow47 w;
    Produkt(w, 1, LENO_Mainwindow47Joint, 16);
    Produkt(w, 2, LENO_Mainwindow47Joint, 16);
    w.rbDeckSperrholz->setChecked(true);
    j7test::Waehlen(w, VM_SPAX_SENKKOPF_VG);
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "newLast", Q_ARG(int, 1), Q_ARG(int, 0), Q_ARG(double, 0),
                                          Q_ARG(double, 0), Q_ARG(double, 0), Q_ARG(double, 0), Q_ARG(QString, "")));
    const int zeile = w.tv_schnittgroessen->model()->rowCount() - 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        if (f.typ < 0) {
            j7test::Kein_Typ(w);
            ASSERT_TRUE(QMetaObject::invokeMethod(&w, "setActivitys"));
        } else {
            j7test::Typ_Knopf(w, f.typ)->setChecked(true);
        }
        EXPECT_EQ(w.get_verbindungstyp(), f.typ);
        for (QWidget* b : std::initializer_list<QWidget*>{w.gbDeckbrett, w.cbDeckbrett_min, w.sb_deck_b, w.sb_deck_t,
                                                           w.cob_reihig, w.lb_Vm_rand})
            EXPECT_EQ(b->isEnabled(), f.brett) << b->objectName().toStdString();
        for (QWidget* s : std::initializer_list<QWidget*>{w.lb_tgap, w.sb_tgap, w.lb_bin, w.sb_bin})
            EXPECT_EQ(s->isEnabled(), f.slot) << s->objectName().toStdString();
        EXPECT_EQ(w.gb_Verbindungsmittel->isEnabled(), f.vm);
        EXPECT_EQ(w.gb_vm_options->isEnabled(), f.vm);
        EXPECT_EQ(Lastspalten(w, zeile), QString::fromLatin1(f.spalten));
        // Both panels are CLT: every connector may be chosen.
        for (QRadioButton* b : {w.rbSLOT, w.rbX_FIX_C45, w.rbX_FIX_C90, w.rbVollgewinde}) EXPECT_TRUE(b->isEnabled());
    }
}

TEST_F(JointTest, BoardTypesTakeTheLoadsTheirBoardAndFastenerCarry) {
    // The board's own rule: a softwood board takes no n_yy,k and m_yy,k, nails no q_y,k.
    struct Fall {
        QRadioButton* MainWindow47::*brett;
        int art;
        const char* spalten;
    };
    const Fall faelle[] = {
        {&MainWindow47::rbDeckNH, VM_NAGEL, "000"},
        {&MainWindow47::rbDeckNH, VM_SPAX_SENKKOPF_VG, "010"},
        {&MainWindow47::rbDeckStahl, VM_NAGEL, "101"},
        {&MainWindow47::rbDeckOSB, VM_SPAX_SENKKOPF_VG, "111"},
    };
    MainWindow47 w;
    w.rbDeckOben->setChecked(true);
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "newLast", Q_ARG(int, 1), Q_ARG(int, 0), Q_ARG(double, 0),
                                          Q_ARG(double, 0), Q_ARG(double, 0), Q_ARG(double, 0), Q_ARG(QString, "")));
    const int zeile = w.tv_schnittgroessen->model()->rowCount() - 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spalten);
        (w.*f.brett)->click();
        j7test::Waehlen(w, f.art);
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "setActivitys"));
        EXPECT_EQ(Lastspalten(w, zeile), QString::fromLatin1(f.spalten));
    }
}

TEST_F(JointTest, ProductsThicknessWarningAndInsertionDepth) {
    MainWindow47 w;
    j7test::Zwei_Platten(w);
    w.rbDeckOben->setChecked(true);
    Produkt(w, 1, LENO_Mainwindow47Joint, 12);
    Produkt(w, 2, LENO_Mainwindow47Joint, 12);
    EXPECT_EQ(w.cob_hersteller_typ_1->count(), Bsph_Linie_Anzahl(LENO_Mainwindow47Joint));
    EXPECT_EQ(w.cob_hersteller_typ_1->itemText(12), QStringLiteral("160"));
    EXPECT_EQ(w.cob_hersteller_typ_1->itemData(12, Qt::UserRole + 1).toInt(), -10);
    EXPECT_DOUBLE_EQ(w.sb_d_Platte1->value(), 160.0);
    EXPECT_TRUE(w.lb_WarnungVersetzt->isHidden());
    EXPECT_TRUE(w.rbDeckBeidseitg->isEnabled());
    w.rbDeckBeidseitg->setChecked(true);

    // Panel 2 of 120 mm: the warning comes with the new thickness at once, a board on
    // both sides gives way to the board on top, and b_in is limited to 120 - 89 = 31 mm.
    Produkt(w, 2, LENO_Mainwindow47Joint, 8);
    EXPECT_DOUBLE_EQ(w.sb_d_Platte2->value(), 120.0);
    EXPECT_FALSE(w.lb_WarnungVersetzt->isHidden());
    EXPECT_FALSE(w.rbDeckBeidseitg->isEnabled());
    EXPECT_TRUE(w.rbDeckOben->isChecked());
    EXPECT_EQ(w.sb_bin->maximum(), 31);

    // Panel 1 follows to 120 mm: the warning goes at once, too.
    Produkt(w, 1, LENO_Mainwindow47Joint, 8);
    EXPECT_TRUE(w.lb_WarnungVersetzt->isHidden());
    EXPECT_TRUE(w.rbDeckBeidseitg->isEnabled());

    // Panels thinner than the connector: b_in cannot go below 0.
    Produkt(w, 1, LENO_Mainwindow47Joint, 0);
    EXPECT_EQ(w.sb_bin->maximum(), 0);
    EXPECT_EQ(w.sb_bin->minimum(), 0);
}

TEST_F(JointTest, TypedThicknessesOfSolidPanels) {
    MainWindow47 w;
    j7test::Zwei_Platten(w);
    w.rbDeckBeidseitg->setChecked(true);
    j7test::Waehle_Eintrag(w.cob_hersteller_1, NADELVOLLHOLZ_Mainwindow47Joint);
    j7test::Waehle_Eintrag(w.cob_hersteller_2, NADELVOLLHOLZ_Mainwindow47Joint + 1);
    // Solid timber: the grade list of its kind, the thickness typed, no own layup.
    EXPECT_EQ(j7test::Texte(w.cob_hersteller_typ_1).size(), 12);
    EXPECT_EQ(w.cob_hersteller_typ_1->currentText(), QStringLiteral("C24 (S10)"));
    EXPECT_EQ(w.cob_hersteller_typ_2->currentText(), QStringLiteral("D18"));
    EXPECT_EQ(w.cob_hersteller_typ_2->currentData(Qt::UserRole + 1).toInt(), 1);
    EXPECT_TRUE(w.wd_d_Platte1->isEnabled());
    EXPECT_FALSE(w.wd_BSPH1->isEnabled());
    EXPECT_EQ(w.get_bsph_1(), nullptr);

    struct Fall {
        double d1, d2;
        bool warnung;
    };
    for (const Fall& f : {Fall{200, 200, false}, Fall{200, 201, true}, Fall{180, 180, false}}) {
        SCOPED_TRACE(f.d2);
        // Equal first, with the board on both sides; then panel 2 as the case has it.
        w.sb_d_Platte1->setValue(f.d1);
        emit w.sb_d_Platte1->editingFinished();
        w.sb_d_Platte2->setValue(f.d1);
        emit w.sb_d_Platte2->editingFinished();
        ASSERT_TRUE(w.rbDeckBeidseitg->isEnabled());
        w.rbDeckBeidseitg->setChecked(true);
        w.sb_d_Platte2->setValue(f.d2);
        emit w.sb_d_Platte2->editingFinished();
        EXPECT_EQ(!w.lb_WarnungVersetzt->isHidden(), f.warnung);
        EXPECT_EQ(w.rbDeckBeidseitg->isEnabled(), !f.warnung);
        EXPECT_EQ(w.rbDeckOben->isChecked(), f.warnung);
    }
}

TEST_F(JointTest, ProductsThatSuitTheConnector) {
    MainWindow47 w;
    j7test::Zwei_Platten(w);
    w.rbDeckOben->setChecked(true);
    Produkt(w, 1, LENO_Mainwindow47Joint, 0);
    Produkt(w, 2, MERKLE, 3);
    EXPECT_EQ(Erlaubt(w.cob_hersteller_typ_1), QString(27, QLatin1Char('1')));

    // SLOT needs 89 mm: 69.9, 79.9 and 80.0 mm are out, 89.9 mm is in. The panel moves
    // to the first product that suits, and its thickness follows.
    w.rbSLOT->setChecked(true);
    EXPECT_EQ(Erlaubt(w.cob_hersteller_typ_1).left(5), QStringLiteral("00011"));
    EXPECT_EQ(w.cob_hersteller_typ_1->currentIndex(), 3);
    EXPECT_DOUBLE_EQ(w.sb_d_Platte1->value(), 90.0);  // 89.9 mm in a field of whole millimetres
    EXPECT_EQ(Erlaubt(w.cob_hersteller_typ_2).left(4), QStringLiteral("0111"));

    // X-fix C 90 needs 90 mm and a first layer of at most 40 mm: 89.9 mm is out.
    w.rbX_FIX_C90->setChecked(true);
    EXPECT_EQ(Erlaubt(w.cob_hersteller_typ_1).left(6), QStringLiteral("000011"));
    EXPECT_EQ(w.cob_hersteller_typ_1->currentIndex(), 4);
    // Merkle 140/3s has a first layer of 50 mm; 120/3s of exactly 40 mm.
    EXPECT_EQ(Erlaubt(w.cob_hersteller_typ_2).left(5), QStringLiteral("01101"));
    EXPECT_EQ(w.cob_hersteller_typ_2->currentIndex(), 1);

    // X-fix C 45: 60 mm and the first layer. Panel 1's product the user had chosen suits
    // it again and comes back (the connector's rules no longer need the change); panel
    // 2's Merkle 140/3s still does not suit, and the product stays where it suits.
    w.rbX_FIX_C45->setChecked(true);
    EXPECT_EQ(Erlaubt(w.cob_hersteller_typ_1), QString(27, QLatin1Char('1')));
    EXPECT_EQ(Erlaubt(w.cob_hersteller_typ_2).left(5), QStringLiteral("11101"));
    EXPECT_EQ(w.cob_hersteller_typ_1->currentIndex(), 0);
    EXPECT_EQ(w.cob_hersteller_typ_2->currentIndex(), 1);
}

TEST_F(JointTest, ConnectorsOnlyBetweenTwoCltPanels) {
    MainWindow47 w;
    j7test::Zwei_Platten(w);
    Produkt(w, 1, LENO_Mainwindow47Joint, 16);
    Produkt(w, 2, LENO_Mainwindow47Joint, 16);
    w.rbSLOT->setChecked(true);
    j7test::Waehle_Eintrag(w.cob_hersteller_2, NADELVOLLHOLZ_Mainwindow47Joint);
    EXPECT_TRUE(w.rbDeckOben->isChecked());
    for (QRadioButton* b : {w.rbSLOT, w.rbX_FIX_C45, w.rbX_FIX_C90, w.rbVollgewinde}) EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(w.wd_BSPH2->isEnabled());
    EXPECT_TRUE(w.wd_d_Platte2->isEnabled());
    Produkt(w, 2, LENO_Mainwindow47Joint, 16);
    for (QRadioButton* b : {w.rbSLOT, w.rbX_FIX_C45, w.rbX_FIX_C90, w.rbVollgewinde}) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(w.wd_BSPH2->isEnabled());
    EXPECT_FALSE(w.wd_d_Platte2->isEnabled());
    EXPECT_EQ(w.get_bsph_2(), Bsph_Get_Typ(LENO_Mainwindow47Joint, 16));
}

TEST_F(JointTest, EqualPanelsFollowPanelOneAtOnce) {
    MainWindow47 w;
    w.rbDeckOben->setChecked(true);
    Produkt(w, 2, MERKLE, 1);
    w.cb_BSPH_equal->setChecked(true);
    EXPECT_FALSE(w.cob_hersteller_2->isEnabled());
    EXPECT_FALSE(w.sb_d_Platte2->isEnabled());
    EXPECT_FALSE(w.cb_hersteller_benutzerdef_2->isEnabled());

    // Every change of panel 1 reaches panel 2 without any other widget being touched.
    Produkt(w, 1, LENO_Mainwindow47Joint, 12);
    EXPECT_EQ(w.cob_hersteller_2->currentIndex(), LENO_Mainwindow47Joint);
    EXPECT_EQ(w.cob_hersteller_typ_2->currentIndex(), 12);
    EXPECT_DOUBLE_EQ(w.sb_d_Platte2->value(), 160.0);
    j7test::Waehle_Eintrag(w.cob_hersteller_typ_1, 8);
    EXPECT_EQ(w.cob_hersteller_typ_2->currentIndex(), 8);
    EXPECT_DOUBLE_EQ(w.sb_d_Platte2->value(), 120.0);
    EXPECT_EQ(w.get_bsph_2(), Bsph_Get_Typ(LENO_Mainwindow47Joint, 8));

    // A solid panel 1 with a typed thickness: panel 2 the same.
    j7test::Waehle_Eintrag(w.cob_hersteller_1, NADELVOLLHOLZ_Mainwindow47Joint + 2);
    EXPECT_EQ(w.cob_hersteller_2->currentIndex(), NADELVOLLHOLZ_Mainwindow47Joint + 2);
    w.sb_d_Platte1->setValue(140);
    emit w.sb_d_Platte1->editingFinished();
    EXPECT_DOUBLE_EQ(w.sb_d_Platte2->value(), 140.0);
    // Never a warning while the panels are equal.
    EXPECT_TRUE(w.lb_WarnungVersetzt->isHidden());
}

// Two solid panels of one grade, 200 and 180 mm: the thicknesses differ, so the board on
// both faces is not offered. "Plattenhersteller und -typ gleich" makes panel 2 follow
// panel 1 to 200 mm, and at once the panels count as equal again: the board on both
// faces is offered and the warning goes, without a thickness being typed again.
TEST_F(JointTest, EqualPanelsOfferTheBoardOnBothFacesAtOnce) {
    MainWindow47 w;
    j7test::Zwei_Platten(w);
    w.rbDeckOben->setChecked(true);
    j7test::Waehle_Eintrag(w.cob_hersteller_1, NADELVOLLHOLZ_Mainwindow47Joint);
    j7test::Waehle_Eintrag(w.cob_hersteller_2, NADELVOLLHOLZ_Mainwindow47Joint);
    w.sb_d_Platte1->setValue(200);
    emit w.sb_d_Platte1->editingFinished();
    w.sb_d_Platte2->setValue(180);
    emit w.sb_d_Platte2->editingFinished();
    ASSERT_FALSE(w.rbDeckBeidseitg->isEnabled());
    ASSERT_FALSE(w.lb_WarnungVersetzt->isHidden());

    w.cb_BSPH_equal->setChecked(true);
    EXPECT_DOUBLE_EQ(w.sb_d_Platte2->value(), 200.0);
    EXPECT_TRUE(w.rbDeckBeidseitg->isEnabled());
    EXPECT_TRUE(w.lb_WarnungVersetzt->isHidden());
    w.rbDeckBeidseitg->setChecked(true);
    EXPECT_TRUE(w.rbDeckBeidseitg->isChecked());
}

TEST_F(JointTest, OwnLayupReplacesTheProduct) {
    MainWindow47 w;
    Produkt(w, 1, LENO_Mainwindow47Joint, 12);
    EXPECT_FALSE(w.pb_hersteller_benutzerdef_1->isEnabled());
    w.cb_hersteller_benutzerdef_1->setChecked(true);
    EXPECT_TRUE(w.pb_hersteller_benutzerdef_1->isEnabled());
    EXPECT_FALSE(w.cob_hersteller_1->isEnabled());
    EXPECT_FALSE(w.cob_hersteller_typ_1->isEnabled());
    EXPECT_EQ(w.get_bsph_1(), &Daten.platte1.aufbau);
}
