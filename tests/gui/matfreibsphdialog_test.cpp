// The layup dialog "Freies Material", opened from the main window's panel buttons on
// the sample position: what it shows of the panel's own layup, new layers and the
// trash cell, the four checks of OK, what OK writes and marks, and what Cancel, Esc
// and closing leave alone.
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cstring>
#include <string>
#include <vector>

#include "app/fram52_data.h"
#include "clt/clt_access.h"
#include "clt/clt_section.h"
#include "bsph_hilfen.h"
#include "matfreibsphdialog.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "platform_record.h"
#include "rmx_position.h"
#include "typed_text_hint_qt.h"
#include "typing.h"
#include "vrs_datastoragemanager.h"

namespace {

using j7test::ModalDriver;
using Action = ModalDriver::Action;
using namespace j7test::bsph;

class LayupDialogTest : public ::testing::Test {
protected:
    LayupDialogTest() {
        platform::Clear_Recorded_Calls();
        Eigene_Aufbauten(w);
        Daten.clean = true;
        Daten.berechnet = true;
        w.setClean();
        w.actionCalculation->setEnabled(false);
    }

    // Opens the dialog of panel 1 or 2 through its button and lets the released dialog go.
    void Oeffnen(int platte) {
        (platte == 1 ? w.pb_hersteller_benutzerdef_1 : w.pb_hersteller_benutzerdef_2)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.findChildren<MatfreiBsphDialog*>().isEmpty()) << "the dialog was not released";
    }

    void Erwarte_Unveraendert() {
        EXPECT_TRUE(Daten.clean);
        EXPECT_TRUE(Daten.berechnet);
        EXPECT_FALSE(w.isWindowModified());
        EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    }

    j7test::RmxPosition pos;
    MainWindow47 w;
    ModalDriver modal;
};

} // namespace

TEST_F(LayupDialogTest, ShowsTheLayupOfItsPanel) {
    // Panel 2: outer layers C30 and C14, a middle layer in y of 20 mm; the sum is
    // 30 + 20 + 40 = 90.0 mm. Panel 1 holds something else and must not show.
    Setze_Aufbau(Daten.platte2.aufbau, "Decke \x81" "ber Flur", {{0, 0, 7, 30.0}, {1, 0, 5, 20.0}, {0, 0, 0, 40.0}});
    Daten.platte2.aufbau.schmal_verleimt = 1;
    Daten.platte2.aufbau.klebstoff = 0;
    Daten.platte2.aufbau.f_v = 3.5;
    Daten.platte2.aufbau.f_r = 1.25;
    Daten.platte2.aufbau.f_tor = 2.5;
    Daten.platte2.aufbau.beta = 0.65;
    Setze_Aufbau(Daten.platte1.aufbau, "Anderer", Lagen("xyxyx"));
    const CLT_LAYUP vorher1 = Daten.platte1.aufbau, vorher2 = Daten.platte2.aufbau;

    modal.Answer([](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Freies Material [*]"));
        EXPECT_EQ(Kind<QLineEdit>(d, "name")->text(), QStringLiteral("Decke über Flur"));
        EXPECT_TRUE(Kind<QCheckBox>(d, "cb_schmal_verleimt")->isChecked());
        EXPECT_FALSE(Kind<QCheckBox>(d, "cb_Klebstoff")->isChecked());
        EXPECT_DOUBLE_EQ(Kind<QDoubleSpinBox>(d, "sb_schubfestigkeit")->value(), 3.5);
        EXPECT_DOUBLE_EQ(Kind<QDoubleSpinBox>(d, "sb_rollschubfestigkeit")->value(), 1.25);
        EXPECT_DOUBLE_EQ(Kind<QDoubleSpinBox>(d, "sb_torsionsschubfestigkeit")->value(), 2.5);
        EXPECT_DOUBLE_EQ(Kind<QDoubleSpinBox>(d, "sb_beta")->value(), 0.65);
        EXPECT_EQ(Zeilen(d), (QStringList{"Nadelvollholz|C30|x-Richtung|30", "Nadelvollholz|C24|y-Richtung|20",
                                          "Nadelvollholz|C14|x-Richtung|40"}));
        EXPECT_EQ(Summe(d), QStringLiteral("90.0"));
        QTableWidget* t = Tabelle(d);
        const QStringList koepfe = {"Holzart", "  Holzgüte  ", " Ausrichtung ", " d [mm] ", ""};
        for (int s = 0; s < 5; ++s) EXPECT_EQ(t->horizontalHeaderItem(s)->text(), koepfe[s]) << s;
        EXPECT_EQ(t->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
        for (int s = 1; s < 5; ++s) EXPECT_EQ(t->horizontalHeader()->sectionResizeMode(s), QHeaderView::ResizeToContents);
        for (int r = 0; r < 3; ++r) {
            auto* papierkorb = qobject_cast<QLabel*>(t->cellWidget(r, 4));
            ASSERT_NE(papierkorb, nullptr) << r;
            EXPECT_EQ(papierkorb->styleSheet(), QStringLiteral("image: url(:/images/images/trash.png);"));
        }
        auto* knoepfe = Kind<QDialogButtonBox>(d, "buttonBox");
        for (auto k : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Help}) {
            EXPECT_TRUE(knoepfe->button(k)->text().isEmpty());
            EXPECT_FALSE(knoepfe->button(k)->icon().isNull());
        }
        knoepfe->button(QDialogButtonBox::Help)->click();
        ModalDriver::Press_Standard(QDialogButtonBox::Cancel)(d);
    });
    Oeffnen(2);
    EXPECT_EQ(modal.Answered(), 1);
    EXPECT_EQ(std::memcmp(&Daten.platte1.aufbau, &vorher1, sizeof vorher1), 0);
    EXPECT_EQ(std::memcmp(&Daten.platte2.aufbau, &vorher2, sizeof vorher2), 0);
    const auto hilfe = platform::Recorded_Calls_Of("Helpview");
    ASSERT_EQ(hilfe.size(), 1u);
    EXPECT_EQ(hilfe[0].args, std::vector<std::string>{"bsph_frei"});
    Erwarte_Unveraendert();
}

TEST_F(LayupDialogTest, NewLayersAlternateAndOnlyTheTrashCellRemovesARow) {
    // The sample's layups have no layers: the dialog starts from the panel's product;
    // with its layers taken away, an empty table and the sum 0.
    ASSERT_EQ(Daten.platte1.aufbau.n_schichten, 0);
    modal.Answer([](QWidget* d) {
        EXPECT_GT(Tabelle(d)->rowCount(), 0);
        Leeren(d);
        EXPECT_EQ(Tabelle(d)->rowCount(), 0);
        EXPECT_EQ(Summe(d), QStringLiteral("0.0"));
        // Three new layers: x, y, x with 40 mm of C24 each, 3 x 40 = 120.0 mm.
        Neue_Lagen(d, 3);
        EXPECT_EQ(Zeilen(d), (QStringList{"Nadelvollholz|C24|x-Richtung|40", "Nadelvollholz|C24|y-Richtung|40",
                                          "Nadelvollholz|C24|x-Richtung|40"}));
        EXPECT_EQ(Summe(d), QStringLiteral("120.0"));
        for (int r = 0; r < 3; ++r) EXPECT_EQ(Tabelle(d)->rowHeight(r), 20) << r;
        // A changed thickness changes the sum: 40 + 25.5 + 40 = 105.5.
        Tabelle(d)->item(1, 3)->setData(Qt::EditRole, 25.5);
        EXPECT_EQ(Summe(d), QStringLiteral("105.5"));
        // The trash cell of the middle row: 40 + 40 = 80.0 remain.
        Klick(d, 1, 4);
        EXPECT_EQ(Zeilen(d), (QStringList{"Nadelvollholz|C24|x-Richtung|40", "Nadelvollholz|C24|x-Richtung|40"}));
        EXPECT_EQ(Summe(d), QStringLiteral("80.0"));
        // A layer appended now is the third row: x again.
        Neue_Lagen(d, 1);
        EXPECT_EQ(Zeilen(d).last(), QStringLiteral("Nadelvollholz|C24|x-Richtung|40"));
        // Clicks on the other columns (which open their editors) remove nothing.
        for (int s = 0; s < 4; ++s) Klick(d, 2, s);
        EXPECT_EQ(Tabelle(d)->rowCount(), 3);
        ModalDriver::Press_Standard(QDialogButtonBox::Cancel)(d);
    });
    Oeffnen(1);
    EXPECT_EQ(modal.Answered(), 1);
    EXPECT_EQ(Daten.platte1.aufbau.n_schichten, 0);
    Erwarte_Unveraendert();
}

TEST_F(LayupDialogTest, EachCheckRefusesWithItsText) {
    const struct {
        const char* richtungen;
        const char* meldung;
    } faelle[] = {
        {"", "Mindestens  3 Schichten erforderlich!"},
        {"xy", "Mindestens  3 Schichten erforderlich!"},
        {"yx", "Mindestens  3 Schichten erforderlich!"},
        {"yxx", "Die erste und letzte Schicht müssen immer in x-Richtung zeigen!"},
        {"xxy", "Die erste und letzte Schicht müssen immer in x-Richtung zeigen!"},
        // The outer layers are checked before the count.
        {"xyxy", "Die erste und letzte Schicht müssen immer in x-Richtung zeigen!"},
        {"xyyx", "Die Schichtanzahl muss ungerade sein!"},
        {"xxx", "Mindestens eine Schicht muss in y-Richtung zeigen!"},
        {"xxxxx", "Mindestens eine Schicht muss in y-Richtung zeigen!"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.richtungen);
        Setze_Aufbau(Daten.platte1.aufbau, "Probe", Lagen(f.richtungen));
        const CLT_LAYUP vorher = Daten.platte1.aufbau;
        QString gesehen;
        // An empty record opens with the product's layers: the user takes them away.
        modal.Answer([leer = *f.richtungen == '\0'](QWidget* d) {
            if (leer) Leeren(d);
            Spaeter(d, ModalDriver::Press_Standard(QDialogButtonBox::Ok));
        });
        modal.Answer(Fehler_Gesehen(&gesehen));
        // The dialog is still open after the box; Cancel ends it.
        modal.Answer(ModalDriver::Press_Standard(QDialogButtonBox::Cancel));
        Oeffnen(1);
        EXPECT_EQ(gesehen, QString::fromUtf8(f.meldung));
        EXPECT_EQ(std::memcmp(&Daten.platte1.aufbau, &vorher, sizeof vorher), 0);
        Erwarte_Unveraendert();
    }
    EXPECT_EQ(modal.Answered(), 3 * static_cast<int>(std::size(faelle)));
}

// The report names a panel of its own layup by the layup's name: an empty name or one of
// blanks is refused with a word, the dialog stays open with the name field in focus,
// and the layup is taken once it has a name.
TEST_F(LayupDialogTest, ALayupWithoutANameIsRefusedWithAWord) {
    for (const char* name : {"", "   "}) {
        SCOPED_TRACE(std::string("'") + name + "'");
        Setze_Aufbau(Daten.platte1.aufbau, name, Lagen("xyx"));
        const CLT_LAYUP vorher = Daten.platte1.aufbau;
        QString gesehen;
        bool im_fokus = false;
        modal.Answer([](QWidget* d) { Spaeter(d, ModalDriver::Press_Standard(QDialogButtonBox::Ok)); });
        modal.Answer(Fehler_Gesehen(&gesehen));
        modal.Answer([&im_fokus](QWidget* d) {
            QLineEdit* feld = Kind<QLineEdit>(d, "name");
            im_fokus = d->focusWidget() == feld;
            ModalDriver::Press_Standard(QDialogButtonBox::Cancel)(d);
        });
        Oeffnen(1);
        EXPECT_EQ(gesehen, QStringLiteral("Bitte geben Sie dem Aufbau einen Namen: die Druckliste nennt die "
                                          "Platte mit diesem Namen."));
        EXPECT_TRUE(im_fokus);
        EXPECT_EQ(std::memcmp(&Daten.platte1.aufbau, &vorher, sizeof vorher), 0);
        Erwarte_Unveraendert();
    }
    // Typed into the refused dialog, the name is taken.
    modal.Answer([](QWidget* d) { Spaeter(d, ModalDriver::Press_Standard(QDialogButtonBox::Ok)); });
    modal.Answer(ModalDriver::Press_Standard(QMessageBox::Ok));
    modal.Answer([](QWidget* d) {
        Kind<QLineEdit>(d, "name")->clear();
        QTest::keyClicks(Kind<QLineEdit>(d, "name"), QStringLiteral("Decke 2"));
        Spaeter(d, ModalDriver::Press_Standard(QDialogButtonBox::Ok));
    });
    Oeffnen(1);
    EXPECT_EQ(modal.Answered(), 9);
    EXPECT_STREQ(Daten.platte1.aufbau.name, "Decke 2");
}

TEST_F(LayupDialogTest, OkWritesThePanelWithItsSectionValuesAndMarksTheJoint) {
    Setze_Aufbau(Daten.platte2.aufbau, "Nachbar", Lagen("xyx"));
    const CLT_LAYUP vorher2 = Daten.platte2.aufbau;
    modal.Answer([](QWidget* d) {
        Kind<QLineEdit>(d, "name")->setText(QStringLiteral("Wand Ost 3"));
        Kind<QCheckBox>(d, "cb_schmal_verleimt")->setChecked(true);
        Kind<QCheckBox>(d, "cb_Klebstoff")->setChecked(true);
        Kind<QDoubleSpinBox>(d, "sb_schubfestigkeit")->setValue(3.5);
        Kind<QDoubleSpinBox>(d, "sb_rollschubfestigkeit")->setValue(1.1);
        Kind<QDoubleSpinBox>(d, "sb_torsionsschubfestigkeit")->setValue(2.5);
        Kind<QDoubleSpinBox>(d, "sb_beta")->setValue(0.65);
        Leeren(d);
        Neue_Lagen(d, 3);
        Tabelle(d)->item(1, 3)->setData(Qt::EditRole, 20.0);
        Tabelle(d)->item(2, 1)->setData(Qt::EditRole, QStringLiteral("C30"));
        Spaeter(d, ModalDriver::Press_Standard(QDialogButtonBox::Ok));
    });
    Oeffnen(1);
    EXPECT_EQ(modal.Answered(), 1);

    const CLT_LAYUP& a = Daten.platte1.aufbau;
    EXPECT_STREQ(a.name, "Wand Ost 3");
    EXPECT_EQ(a.schmal_verleimt, 1);
    EXPECT_EQ(a.klebstoff, 1);
    EXPECT_DOUBLE_EQ(a.f_v, 3.5);
    EXPECT_DOUBLE_EQ(a.f_r, 1.1);
    EXPECT_DOUBLE_EQ(a.f_tor, 2.5);
    EXPECT_DOUBLE_EQ(a.beta, 0.65);
    ASSERT_EQ(a.n_schichten, 3);
    const Lage soll[] = {{0, 0, 5, 40.0}, {1, 0, 5, 20.0}, {0, 0, 7, 40.0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.schicht[i].richtung, soll[i].richtung) << i;
        EXPECT_EQ(a.schicht[i].mat_typ, soll[i].material) << i;
        EXPECT_EQ(a.schicht[i].mat_guete, soll[i].guete) << i;
        EXPECT_DOUBLE_EQ(a.schicht[i].d, soll[i].d) << i;
    }
    // Section values recomputed: total 40 + 20 + 40 = 100 mm, 80 mm in x, 20 mm in y;
    // the y layer's centroid lies 40 + 10 = 50 mm below the top face.
    EXPECT_DOUBLE_EQ(a.dicke, 100.0);
    EXPECT_DOUBLE_EQ(a.dicke_x, 80.0);
    EXPECT_DOUBLE_EQ(a.dicke_y, 20.0);
    EXPECT_DOUBLE_EQ(a.zs_y, 50.0);
    EXPECT_GT(a.schicht[0].e_modul, 0.0);
    // The panel takes the layup's thickness; the joint is changed and not calculated.
    EXPECT_DOUBLE_EQ(w.sb_d_Platte1->value(), 100.0);
    EXPECT_FALSE(Daten.clean);
    EXPECT_FALSE(Daten.berechnet);
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
    EXPECT_TRUE(w.actionCalculation->isEnabled());
    EXPECT_EQ(std::memcmp(&Daten.platte2.aufbau, &vorher2, sizeof vorher2), 0);
}

// The layup's name typed as a person types it: the field says at once what the files'
// token cannot keep (» « and ² came back as Π, Ο and a line break), OK stores what it
// said, and the dialog opened again shows the name as stored.
TEST_F(LayupDialogTest, ATypedNameSaysAtOnceWhatItCannotKeepAndComesBackAsStored) {
    QString note;
    modal.Answer([&note](QWidget* d) {
        QLineEdit* name = Kind<QLineEdit>(d, "name");
        name->selectAll();
        name->del();
        j7test::Type_Text(name, QStringLiteral("Decke »A« 5 m² „B“"));
        note = Typed_Text_Note_Shown(name);
        Leeren(d);
        Neue_Lagen(d, 3);
        Spaeter(d, ModalDriver::Press_Standard(QDialogButtonBox::Ok));
    });
    Oeffnen(1);
    EXPECT_EQ(note, QStringLiteral("Nicht speicherbare Zeichen werden ersetzt: »→\"  «→\"  ²→2  „→,  “→\""));
    EXPECT_STREQ(Daten.platte1.aufbau.name, "Decke \"A\" 5 m2 ,B\"");
    QString shown;
    modal.Answer([&shown](QWidget* d) {
        shown = Kind<QLineEdit>(d, "name")->text();
        ModalDriver::Press_Standard(QDialogButtonBox::Cancel)(d);
    });
    Oeffnen(1);
    EXPECT_EQ(shown, QStringLiteral("Decke \"A\" 5 m2 ,B\""));
}

TEST_F(LayupDialogTest, CancelEscAndClosingAfterTheLibraryLeaveThePanel) {
    const struct {
        const char* weg;
        Action ende;
    } wege[] = {
        {"Cancel", ModalDriver::Press_Standard(QDialogButtonBox::Cancel)},
        {"Esc", ModalDriver::Key(Qt::Key_Escape)},
        {"close", ModalDriver::Close()},
    };
    Setze_Aufbau(Daten.platte1.aufbau, "Bestand", Lagen("xyx"));
    const CLT_LAYUP vorher = Daten.platte1.aufbau;
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.weg);
        modal.Answer([](QWidget* d) {
            Kind<QLineEdit>(d, "name")->setText(QStringLiteral("Geändert"));
            Neue_Lagen(d, 2);
            // The library button stores the widgets into the dialog's copy and shows the store.
            Kind<QPushButton>(d, "pb_bibliothek")->click();
        });
        modal.Answer(ModalDriver::Press("pb_abbruch"));
        modal.Answer(weg.ende);
        Oeffnen(1);
        EXPECT_EQ(std::memcmp(&Daten.platte1.aufbau, &vorher, sizeof vorher), 0);
        Erwarte_Unveraendert();
    }
    EXPECT_EQ(modal.Answered(), 9);
}

TEST_F(LayupDialogTest, AtMostTwentyLayersAndANameOf255Characters) {
    modal.Answer([](QWidget* d) {
        QPushButton* neu = Kind<QPushButton>(d, "pb_new_lage");
        Leeren(d);
        Neue_Lagen(d, 20);
        EXPECT_EQ(Tabelle(d)->rowCount(), 20);
        EXPECT_FALSE(neu->isEnabled());
        QMetaObject::invokeMethod(d, "new_schicht");
        EXPECT_EQ(Tabelle(d)->rowCount(), 20);
        // Removing the last (a y layer) leaves 19, x at both ends, and a new one may come.
        Klick(d, 19, 4);
        EXPECT_EQ(Tabelle(d)->rowCount(), 19);
        EXPECT_TRUE(neu->isEnabled());
        // 19 x 40 = 760.0 mm.
        EXPECT_EQ(Summe(d), QStringLiteral("760.0"));
        QLineEdit* name = Kind<QLineEdit>(d, "name");
        name->setText(QString(300, QChar(0xE4)));  // ä
        EXPECT_EQ(name->text().size(), 255);
        Spaeter(d, ModalDriver::Press_Standard(QDialogButtonBox::Ok));
    });
    Oeffnen(1);
    const CLT_LAYUP& a = Daten.platte1.aufbau;
    EXPECT_EQ(a.n_schichten, 19);
    EXPECT_DOUBLE_EQ(a.dicke, 760.0);
    // ä is the byte 0x84 of the core text.
    ASSERT_EQ(std::strlen(a.name), 255u);
    EXPECT_EQ(std::string(a.name), std::string(255, '\x84'));
    EXPECT_DOUBLE_EQ(w.sb_d_Platte1->value(), 760.0);
}

// Panel 1 on the sample's product X-150/5s (five layers of 30 mm, 150 mm).
void Produkt_X150(MainWindow47& w) {
    const int hersteller = w.cob_hersteller_1->findText(QStringLiteral("Derix X-Lam"));
    ASSERT_GE(hersteller, 0);
    j7test::Waehle_Eintrag(w.cob_hersteller_1, hersteller);
    const int produkt = w.cob_hersteller_typ_1->findText(QStringLiteral("X-150/5s"));
    ASSERT_GE(produkt, 0);
    j7test::Waehle_Eintrag(w.cob_hersteller_typ_1, produkt);
}

// Panel 1 on the product X-150/5s, its own layup ticked but empty.
TEST_F(LayupDialogTest, OpensWithTheProductsLayupAndRefusesAStrengthOf0) {
    w.cb_hersteller_benutzerdef_1->setChecked(false);
    Produkt_X150(w);
    w.cb_hersteller_benutzerdef_1->setChecked(true);
    ASSERT_EQ(Daten.platte1.aufbau.n_schichten, 0);
    const CLT_LAYUP* katalog = Bsph_Get_Typ(w.cob_hersteller_1->currentData().toInt(),
                                            w.cob_hersteller_typ_1->currentData().toInt());
    ASSERT_NE(katalog, nullptr);
    const double f_v = katalog->f_v;
    ASSERT_GT(f_v, 0.0);
    QString meldung;
    double nach_null = -1.0;
    modal.Answer([&](QWidget* d) {
        // Was an empty table with the sum 0.
        EXPECT_EQ(Tabelle(d)->rowCount(), 5);
        EXPECT_EQ(Summe(d), QStringLiteral("150.0"));
        EXPECT_DOUBLE_EQ(Kind<QDoubleSpinBox>(d, "sb_schubfestigkeit")->value(), f_v);
        // A shear strength of 0 typed and confirmed: refused with the box's range.
        auto* box = Kind<QDoubleSpinBox>(d, "sb_schubfestigkeit");
        box->setFocus();
        QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &hinein);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("0"));
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        nach_null = box->value();
        meldung = QToolTip::text();
        ModalDriver::Press_Standard(QDialogButtonBox::Cancel)(d);
    });
    Oeffnen(1);
    EXPECT_EQ(modal.Answered(), 1);
    EXPECT_DOUBLE_EQ(nach_null, f_v);
    EXPECT_EQ(meldung, QString::fromUtf8("Eingabe außerhalb des zulässigen Bereichs von 0.01 bis 99.99"));
    // Cancel: the panel's own record stays empty.
    EXPECT_EQ(Daten.platte1.aufbau.n_schichten, 0);
}

// Unticking the own layup shows the product's thickness again (it kept the own 120 mm).
TEST_F(LayupDialogTest, UntickingTheOwnLayupShowsTheProductsThickness) {
    w.cb_hersteller_benutzerdef_1->setChecked(false);
    Produkt_X150(w);
    EXPECT_DOUBLE_EQ(w.sb_d_Platte1->value(), 150.0);
    // Own layup x, y, x of 40 mm each: 120 mm.
    Setze_Aufbau(Daten.platte1.aufbau, "Eigen", {{0, 0, 5, 40.0}, {1, 0, 5, 40.0}, {0, 0, 5, 40.0}});
    Bsph_Update_Aufbau(&Daten.platte1.aufbau);
    w.cb_hersteller_benutzerdef_1->setChecked(true);
    EXPECT_DOUBLE_EQ(w.sb_d_Platte1->value(), 120.0);
    w.cb_hersteller_benutzerdef_1->setChecked(false);
    EXPECT_DOUBLE_EQ(w.sb_d_Platte1->value(), 150.0);
    // An own layup without layers has no thickness: ticking keeps the product's.
    Daten.platte1.aufbau = CLT_LAYUP{};
    w.cb_hersteller_benutzerdef_1->setChecked(true);
    EXPECT_DOUBLE_EQ(w.sb_d_Platte1->value(), 150.0);
}

// An own layup named "Neu" without layers opens with the product's five layers and
// keeps its name: OK writes "Neu" with the product's layers (150 mm), not the
// product's name "X-150/5s".
TEST_F(LayupDialogTest, AnEmptyOwnLayupTakesTheProductsLayersButKeepsItsName) {
    w.cb_hersteller_benutzerdef_1->setChecked(false);
    Produkt_X150(w);
    Setze_Aufbau(Daten.platte1.aufbau, "Neu", {});
    w.cb_hersteller_benutzerdef_1->setChecked(true);
    QString name;
    int zeilen = -1;
    modal.Answer([&](QWidget* d) {
        name = Kind<QLineEdit>(d, "name")->text();
        zeilen = Tabelle(d)->rowCount();
        Spaeter(d, ModalDriver::Press_Standard(QDialogButtonBox::Ok));
    });
    Oeffnen(1);
    EXPECT_EQ(modal.Answered(), 1);
    EXPECT_EQ(name, QStringLiteral("Neu"));
    EXPECT_EQ(zeilen, 5);
    const CLT_LAYUP& a = Daten.platte1.aufbau;
    EXPECT_STREQ(a.name, "Neu");
    EXPECT_EQ(a.n_schichten, 5);
    EXPECT_DOUBLE_EQ(a.dicke, 150.0);
}
