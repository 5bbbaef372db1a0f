// The joint between the form and the data object: the sample position shown and read
// back, a changed form saved and opened again, and the cases where the data has no
// widget that fits (no load cases, an unknown steel grade or fastener kind, blank cells).
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "clt/clt_access.h"
#include "kelmspinbox.h"
#include "mainwindow47.h"
#include "rmx_position.h"
#include "widget_hilfen.h"

namespace {

class ExchangeTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

QStandardItemModel* Lasten_Exchange(MainWindow47& w) { return qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model()); }

bool Aufrufen(MainWindow47& w, const char* slot) { return QMetaObject::invokeMethod(&w, slot); }

// Everything a user can set in the window, by object name: check states, list entries,
// spin-box texts, line edits, and the cells of the load table.
QMap<QString, QString> Formular(MainWindow47& w) {
    // Every panel, also those the window has not needed yet.
    w.vm_panels_bauen();
    QMap<QString, QString> out;
    const auto schluessel = [](const QObject* o) {
        // Panels share widget names; the panel's name tells them apart.
        return o->parent()->objectName() + QLatin1Char('.') + o->objectName();
    };
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->isCheckable() && !b->objectName().isEmpty()) out[schluessel(b)] = b->isChecked() ? "1" : "0";
    for (QGroupBox* g : w.findChildren<QGroupBox*>())
        if (g->isCheckable()) out[schluessel(g)] = g->isChecked() ? "1" : "0";
    for (QComboBox* c : w.findChildren<QComboBox*>())
        if (!c->objectName().isEmpty()) out[schluessel(c)] = c->currentText();
    for (QAbstractSpinBox* s : w.findChildren<QAbstractSpinBox*>())
        if (!s->objectName().isEmpty()) out[schluessel(s)] = s->text();
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        if (e->objectName().startsWith(QLatin1String("le_"))) out[schluessel(e)] = e->text();
    const QStandardItemModel* m = Lasten_Exchange(w);
    for (int r = 0; r < m->rowCount(); ++r) {
        out[QStringLiteral("last%1.aktiv").arg(r)] = QString::number(m->item(r, 0)->checkState());
        for (int c = 0; c < m->columnCount(); ++c) {
            const QVariant wert = m->item(r, c)->data(Qt::DisplayRole);
            // Forces as the table shows them (an edited cell holds a double).
            out[QStringLiteral("last%1.%2").arg(r).arg(c)] =
                c >= 1 && c <= 4 ? QString::number(wert.toDouble(), 'f', 3) : wert.toString();
        }
    }
    if (const QTreeWidgetItem* art = w.tree_vm->currentItem()) out[QStringLiteral("tree_vm")] = art->text(0);
    return out;
}

// The sample position with a change made to its input file: read, changed, written
// back, and the data object fresh again, so that the window reads the changed file.
void Eingabe_Aendern(const std::function<void(FRAM52_DATA&)>& aendern) {
    Daten.read_data();
    aendern(Daten);
    Daten.write_data();
    j7test::Daten_Zuruecksetzen();
}

} // namespace

TEST_F(ExchangeTest, TheSamplePositionIsShownAndReadBack) {
    MainWindow47 w;
    // The joint of the sample: a plywood board on top, two rows at a2 = 60, board
    // 300 x 27, edge distance 40, spacing a1 on its minimum; both panels the catalogue
    // product 12 of line 1, equal, cover layers parallel; a SPAX countersunk fully
    // threaded screw of 6 mm (diameter index 2, length index 1 = 100 mm).
    EXPECT_TRUE(w.rbDeckOben->isChecked());
    EXPECT_TRUE(w.rbDeckSperrholz->isChecked());
    EXPECT_TRUE(w.rb_deckbrett_para->isChecked());
    EXPECT_EQ(w.cob_reihig->currentData().toInt(), 2);
    EXPECT_EQ(w.sb_Vm_a2->value(), 60);
    EXPECT_EQ(w.sb_deck_b->value(), 300);
    EXPECT_DOUBLE_EQ(w.sb_deck_t->value(), 27.0);
    EXPECT_EQ(w.sb_VM_rand->value(), 40);
    EXPECT_TRUE(w.cb_Vm_a1->isChecked());
    EXPECT_FALSE(w.cb_Vm_a2->isChecked());
    EXPECT_TRUE(w.cb_BSPH_equal->isChecked());
    EXPECT_EQ(w.cob_hersteller_1->currentData().toInt(), 1);
    EXPECT_EQ(w.cob_hersteller_typ_1->currentData().toInt(), 12);
    EXPECT_EQ(w.cob_hersteller_2->currentData().toInt(), 1);
    EXPECT_EQ(w.cob_hersteller_typ_2->currentData().toInt(), 12);
    EXPECT_DOUBLE_EQ(w.sb_d_Platte1->value(), Bsph_Get_Typ(1, 12)->dicke);
    EXPECT_TRUE(w.rb_decklagen_para_1->isChecked());
    EXPECT_TRUE(w.rb_decklagen_para_2->isChecked());
    EXPECT_TRUE(w.rb_nkl1->isChecked());
    EXPECT_TRUE(w.rbVmBeidseitig->isChecked());
    ASSERT_NE(w.tree_vm->currentItem(), nullptr);
    EXPECT_EQ(w.tree_vm->currentItem()->data(0, Qt::UserRole).toInt(), VM_SPAX_SENKKOPF_VG);
    EXPECT_EQ(w.cob_vm_d->currentIndex(), 2);
    EXPECT_EQ(w.cob_vm_d->currentText(), QStringLiteral("6.00 mm"));
    EXPECT_EQ(w.cob_vm_l->currentIndex(), 1);
    EXPECT_TRUE(w.cb_kled_nutzlast_auto->isChecked());
    EXPECT_EQ(w.cob_kled_nutzlast->currentData().toInt(), 2);
    ASSERT_EQ(Lasten_Exchange(w)->rowCount(), 6);
    EXPECT_EQ(Lasten_Exchange(w)->item(4, 1)->text(), QStringLiteral("4.500"));
    EXPECT_EQ(Lasten_Exchange(w)->item(4, 3)->text(), QStringLiteral("8.500"));
    EXPECT_EQ(Lasten_Exchange(w)->item(4, 5)->text(), QStringLiteral("Scheibenschub Wind"));

    ASSERT_TRUE(Aufrufen(w, "maske2data"));
    const STOSS_DATA& st = Daten.stoss;
    EXPECT_EQ(st.stosstyp, 0);
    EXPECT_EQ(st.reihen, 2);
    EXPECT_EQ(st.brett_mat_typ, 6);
    EXPECT_EQ(st.brett_mat_guete, 0);
    EXPECT_EQ(st.brett_quer, 0);
    EXPECT_DOUBLE_EQ(st.a2, 60.0);
    EXPECT_DOUBLE_EQ(st.brett_breite, 300.0);
    EXPECT_DOUBLE_EQ(st.brett_dicke, 27.0);
    EXPECT_DOUBLE_EQ(st.fuge, 0.0);
    EXPECT_DOUBLE_EQ(st.b_in, 0.0);
    EXPECT_EQ(st.a1_auto, 1);
    EXPECT_EQ(st.a2_auto, 0);
    EXPECT_EQ(st.breite_min_auto, 0);
    EXPECT_EQ(st.rand_auto, 0);
    EXPECT_EQ(st.platten_gleich, 1);
    EXPECT_EQ(Daten.erg_vm_beidseitig.anordnung, 0);
    // a1 follows its minimum. The board is plywood with its cover layer parallel to the
    // joint, loaded along the grain for a1: a pre-drilled pin under the annex takes
    // (4 + cos 0°)·d = 5·6 = 30 mm, times 0.85 in a wood-based panel = 25.5 mm; the CLT
    // side face takes 4d = 24 mm for a screw. 25.5 mm rounded up: 26.
    EXPECT_DOUBLE_EQ(st.a1, 26.0);
    // Edge distance: the box shows 40; the panels need, with loads across the joint
    // (wind n_yy,k = 4.5), a4,t = 6d = 36 mm in the CLT side face. 40 stays.
    EXPECT_DOUBLE_EQ(st.rand, 40.0);
    EXPECT_DOUBLE_EQ(st.rand_min, 36.0);
    for (const PLATTE_DATA* p : {&Daten.platte1, &Daten.platte2}) {
        EXPECT_EQ(p->linie, 1);
        EXPECT_EQ(p->produkt, 12);
        EXPECT_EQ(p->nkl, 1);
        EXPECT_EQ(p->decklage_quer, 0);
        EXPECT_EQ(p->benutzerdefiniert, 0);
    }
    EXPECT_EQ(Daten.platte1_art, -10);
    EXPECT_EQ(Daten.platte2_art, -10);
    EXPECT_DOUBLE_EQ(Daten.platte1_dicke, Bsph_Get_Typ(1, 12)->dicke);
    EXPECT_EQ(Daten.vm.typ, VM_SPAX_SENKKOPF_VG);
    EXPECT_EQ(Daten.vm.index_d, 2);
    EXPECT_EQ(Daten.vm.index_l, 1);
    EXPECT_DOUBLE_EQ(Daten.vm.d, 6.0);
    EXPECT_DOUBLE_EQ(Daten.vm.l, 100.0);
    EXPECT_EQ(Daten.kled_nutzlast_auto, 1);
    EXPECT_EQ(Daten.kled_nutzlast, 2);
    EXPECT_EQ(Daten.schnee_ueber_1000, 0);

    // The load cases of the sample, row by row: check state, category, the forces.
    struct Last {
        int aktiv, lastart;
        double n_yy, q_y, n_xy, m_yy;
        const char* name;
    };
    const Last lasten[] = {
        {2, 0, 0.0, 1.8, 0.0, 0.0, "Decke Eigengewicht"}, {2, 1, 0.0, 1.2, 0.0, 0.0, "Estrich und Belag"},
        {2, 2, 0.0, 2.0, 0.0, 0.0, "Büro Kat. B"},       {0, 3, 0.0, 0.0, 0.0, 0.0, ""},
        {2, 4, 4.5, 0.0, 8.5, 0.0, "Scheibenschub Wind"}, {0, 5, 0.0, 0.0, 0.0, 0.0, ""},
    };
    ASSERT_EQ(Daten.lastfaelle.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const FUGEN_LASTFALL& lf = Daten.lastfaelle[i];
        EXPECT_EQ(lf.aktiv, lasten[i].aktiv);
        EXPECT_EQ(lf.lastart, lasten[i].lastart);
        EXPECT_DOUBLE_EQ(lf.n_yy, lasten[i].n_yy);
        EXPECT_DOUBLE_EQ(lf.q_y, lasten[i].q_y);
        EXPECT_DOUBLE_EQ(lf.n_xy, lasten[i].n_xy);
        EXPECT_DOUBLE_EQ(lf.m_yy, lasten[i].m_yy);
        EXPECT_EQ(lf.name, QString::fromUtf8(lasten[i].name));
        EXPECT_EQ(lf.kled, 0);  // the calculation sets it, the exchange does not
    }
}

// The rows never stand closer to the joint edge than the panels' edge distance: the box
// shows the distance that is calculated and stored, whatever it was given.
TEST_F(ExchangeTest, AnEdgeDistanceBelowThePanelsMinimumIsStoredAsThatMinimum) {
    MainWindow47 w;
    w.sb_VM_rand->setValue(20);
    ASSERT_TRUE(Aufrufen(w, "maske2data"));
    // 6d = 36 mm in the CLT side face (loads across the joint).
    EXPECT_DOUBLE_EQ(Daten.stoss.rand, 36.0);
    EXPECT_DOUBLE_EQ(Daten.stoss.rand_min, 36.0);
    EXPECT_EQ(w.sb_VM_rand->minimum(), 36);
    EXPECT_EQ(w.sb_VM_rand->value(), 36);
}

TEST_F(ExchangeTest, AChangedFormSavedAndOpenedAgainComesBackUnchanged) {
    QMap<QString, QString> gespeichert;
    QMap<QString, QString> anfang;
    {
        MainWindow47 w;
        anfang = Formular(w);
        // Joint and board.
        w.cb_BSPH_equal->setChecked(false);
        w.cob_hersteller_2->setCurrentIndex(w.cob_hersteller_2->findData(0));
        w.cob_hersteller_typ_2->setCurrentIndex(w.cob_hersteller_typ_2->findData(12));
        w.cob_hersteller_typ_1->setCurrentIndex(w.cob_hersteller_typ_1->findData(11));
        w.rb_decklagen_senk_2->setChecked(true);
        w.rb_nkl2->setChecked(true);
        w.rbDeckOSB->click();
        w.cobDecklageGuete->setCurrentIndex(1);
        w.rb_deckbrett_senk->setChecked(true);
        w.cob_reihig->setCurrentIndex(w.cob_reihig->findData(3));
        w.cb_Vm_a1->setChecked(false);
        w.sb_Vm_a1->setValue(150);
        w.sb_Vm_a2->setValue(80);
        w.sb_deck_b->setValue(450);
        w.sb_deck_t->setValue(22.0);
        w.sb_VM_rand->setValue(70);
        // Fastener: 8 mm, and the longest length that fits into this joint.
        w.cob_vm_d->setCurrentIndex(3);
        int laenge = w.cob_vm_l->count() - 1;
        while (laenge > 0 && !cb_item_enabled(w.cob_vm_l, laenge)) --laenge;
        ASSERT_GT(laenge, 0);
        w.cob_vm_l->setCurrentIndex(laenge);
        // Loads and their options.
        QStandardItemModel* m = Lasten_Exchange(w);
        m->item(3, 0)->setCheckState(Qt::Checked);
        m->setData(m->index(3, 2), 3.25, Qt::EditRole);
        m->item(3, 5)->setText(QStringLiteral("Schnee Dach"));
        w.cb_Schnee_gt_1000NN->setChecked(true);
        w.cb_kled_nutzlast_auto->setChecked(false);
        w.cob_kled_nutzlast->setCurrentIndex(w.cob_kled_nutzlast->findData(3));
        gespeichert = Formular(w);
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "fileSave"));
    }
    j7test::Daten_Zuruecksetzen();
    MainWindow47 w;
    const QMap<QString, QString> geoeffnet = Formular(w);
    EXPECT_NE(gespeichert, anfang);  // the changes took
    for (auto it = gespeichert.cbegin(); it != gespeichert.cend(); ++it)
        EXPECT_EQ(geoeffnet.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(geoeffnet.size(), gespeichert.size());
    EXPECT_EQ(Lasten_Exchange(w)->item(3, 2)->text(), QStringLiteral("3.250"));
}

TEST_F(ExchangeTest, ValuesWithoutAWidgetThatFits) {
    struct Fall {
        const char* was;
        std::function<void(FRAM52_DATA&)> aendern;
        std::function<void(MainWindow47&)> pruefen;
    };
    const Fall faelle[] = {
        // An integer box cuts a stored spacing towards zero, and stores what it shows.
        {"a2 59.9",
         [](FRAM52_DATA& d) { d.stoss.a2 = 59.9; },
         [](MainWindow47& w) {
             EXPECT_EQ(w.sb_Vm_a2->value(), 59);
             ASSERT_TRUE(Aufrufen(w, "maske2data"));
             EXPECT_DOUBLE_EQ(Daten.stoss.a2, 59.0);
         }},
        // A stored spacing below the minimum is raised by the box's least value:
        // a1 = 20 < 26 (see the sample test).
        {"a1 below its minimum",
         [](FRAM52_DATA& d) {
             d.stoss.a1 = 20.0;
             d.stoss.a1_auto = 0;
         },
         [](MainWindow47& w) { EXPECT_EQ(w.sb_Vm_a1->value(), 26); }},
        // No load cases: one per category, checked, without forces, with the
        // constructor's comment of 20 blanks; the data object gets them too.
        {"no load cases",
         [](FRAM52_DATA& d) { d.lastfaelle.clear(); },
         [](MainWindow47& w) {
             const char* const namen[] = {"Eigengewicht", "ständige Lasten", "Nutzlasten",
                                          "Schnee",       "Wind",            "Erdbeben"};
             QStandardItemModel* m = Lasten_Exchange(w);
             ASSERT_EQ(m->rowCount(), 6);
             ASSERT_EQ(Daten.lastfaelle.size(), 6);
             for (int r = 0; r < 6; ++r) {
                 EXPECT_EQ(m->item(r, 0)->text(), QString::fromUtf8(namen[r]));
                 EXPECT_EQ(m->item(r, 0)->checkState(), Qt::Checked);
                 for (int c = 1; c <= 4; ++c) EXPECT_EQ(m->item(r, c)->text(), QStringLiteral("0.000"));
                 EXPECT_EQ(m->item(r, 5)->text(), QString(20, QLatin1Char(' ')));
                 EXPECT_EQ(Daten.lastfaelle[r].lastart, r);
             }
         }},
        // A steel grade the lists do not offer selects their second entry.
        {"steel grade 77",
         [](FRAM52_DATA& d) { d.vm.guete = 77; },
         [](MainWindow47& w) {
             EXPECT_EQ(w.cob_vm_guete->currentIndex(), 1);
             EXPECT_EQ(w.cob_sd_guete->currentIndex(), 1);
         }},
        // A fastener kind the tree does not show leaves the tree without current item.
        {"ring connector",
         [](FRAM52_DATA& d) { d.vm.typ = 25; },
         [](MainWindow47& w) { EXPECT_EQ(w.tree_vm->currentItem(), nullptr); }},
        // A board material of no button leaves all five unchecked.
        {"board material 3",
         [](FRAM52_DATA& d) { d.stoss.brett_mat_typ = 3; },
         [](MainWindow47& w) {
             for (QRadioButton* b : {w.rbDeckSperrholz, w.rbDeckOSB, w.rbDeckNH, w.rbDeckStahl, w.rbDeckAlu})
                 EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
             // maske2data keeps the stored material.
             ASSERT_TRUE(Aufrufen(w, "maske2data"));
             EXPECT_EQ(Daten.stoss.brett_mat_typ, 3);
         }},
    };
    const std::string beispiel = pos.inp() + ".beispiel";
    std::filesystem::copy_file(pos.inp(), beispiel);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Eingabe_Aendern(f.aendern);
        {
            MainWindow47 w;
            f.pruefen(w);
        }
        // Back to the sample for the next case.
        j7test::Daten_Zuruecksetzen();
        std::filesystem::copy_file(beispiel, pos.inp(), std::filesystem::copy_options::overwrite_existing);
    }
}

TEST_F(ExchangeTest, EqualPanelsGivePanelTwoTheLayupOfPanelOne) {
    MainWindow47 w;
    ASSERT_TRUE(w.cb_BSPH_equal->isChecked());
    Daten.platte1.aufbau.n_schichten = 3;
    std::strcpy(Daten.platte1.aufbau.name, "eins");
    Daten.platte2.aufbau.n_schichten = 7;
    std::strcpy(Daten.platte2.aufbau.name, "zwei");
    {
        // Panel 2's own box differs from panel 1's, as only a program change can make it.
        const QSignalBlocker still(w.cb_hersteller_benutzerdef_2);
        w.cb_hersteller_benutzerdef_2->setChecked(true);
    }
    ASSERT_TRUE(Aufrufen(w, "maske2data"));
    EXPECT_EQ(Daten.platte2.benutzerdefiniert, 0);
    EXPECT_EQ(Daten.platte2.aufbau.n_schichten, 3);
    EXPECT_STREQ(Daten.platte2.aufbau.name, "eins");
    EXPECT_EQ(std::memcmp(&Daten.platte2.aufbau, &Daten.platte1.aufbau, sizeof(CLT_LAYUP)), 0);

    // Unequal panels keep their own layups.
    w.cb_BSPH_equal->setChecked(false);
    Daten.platte2.aufbau.n_schichten = 7;
    ASSERT_TRUE(Aufrufen(w, "maske2data"));
    EXPECT_EQ(Daten.platte2.aufbau.n_schichten, 7);
}

TEST_F(ExchangeTest, BlankForceCellsGiveZero) {
    MainWindow47 w;
    QStandardItemModel* m = Lasten_Exchange(w);
    // The calculation blanks the cells of forces the connection type cannot carry.
    m->item(4, 1)->setData(QString(), Qt::EditRole);
    m->item(4, 3)->setData(QStringLiteral("kein Wert"), Qt::EditRole);
    ASSERT_TRUE(Aufrufen(w, "maske2data"));
    EXPECT_DOUBLE_EQ(Daten.lastfaelle[4].n_yy, 0.0);
    EXPECT_DOUBLE_EQ(Daten.lastfaelle[4].n_xy, 0.0);
    EXPECT_DOUBLE_EQ(Daten.lastfaelle[0].q_y, 1.8);
    EXPECT_EQ(Daten.lastfaelle[4].aktiv, 2);
}
