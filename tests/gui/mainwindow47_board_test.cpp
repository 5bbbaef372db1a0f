// The splice board and the sketches of the first tab: grade lists by material, the
// board's grades and thickness range (within its material's tables), its exclusive
// material choice, the question of the minimum-thickness option, and the sketches that
// follow every choice.
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTest>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/startup.h"
#include "catalogues/alguete.h"
#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"
#include "design/stossbrett_tabelle.h"
#include "design/vm_meldungen.h"
#include "fenster_hilfen.h"
#include "guete_listen.h"
#include "kelmspinbox.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "picture_compare.h"
#include "platform_record.h"
#include "rmx_position.h"
#include "stoss_hilfen.h"
#include "vm_seite.h"

namespace {

class BoardTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

constexpr int LENO = 0;
constexpr int NADELVOLLHOLZ = 24;

} // namespace

TEST(GueteListen, NamesAndKeysOfEachKind) {
    EXPECT_EQ(get_guete_liste(0).size(), 12);
    EXPECT_EQ(get_guete_liste(0).at(7), QStringLiteral("C30 (S13)"));
    EXPECT_EQ(get_guete_liste(2).size(), 14);
    EXPECT_EQ(get_guete_liste(3).last(), QStringLiteral("GL36c (BS18)"));
    EXPECT_EQ(get_guete_liste(9).at(1), QStringLiteral("12,5 mm"));
    EXPECT_EQ(get_guete_liste(15), QStringList{QString()});
    for (int ohne : {12, 13, 14, 16, 20, -10}) EXPECT_EQ(get_guete_liste(ohne), QStringList{"---"}) << ohne;

    QComboBox liste;
    liste.addItem(QStringLiteral("alt"));
    int signale = 0;
    QObject::connect(&liste, QOverload<int>::of(&QComboBox::currentIndexChanged), [&] { ++signale; });
    fill_cb_guete(&liste, 19);
    EXPECT_EQ(j7test::Texte(&liste), (QStringList{"LVL R", "LVL X 21-24mm", "LVL X 27-75mm"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(liste.itemData(i).toInt(), i + 1);
        EXPECT_EQ(liste.itemData(i, Qt::UserRole + 1).toInt(), 19);
    }
    fill_cb_guete(&liste, 0);
    EXPECT_EQ(liste.currentText(), QStringLiteral("C24 (S10)"));
    EXPECT_EQ(liste.currentData().toInt(), 5);
    fill_cb_guete(&liste, 6);
    EXPECT_EQ(liste.currentIndex(), 0);
    EXPECT_EQ(signale, 0);
}

TEST(GueteListen, TheListByteOfGreaterOrEqualShowsAsGreaterOrEqual) {
    EXPECT_EQ(Listen_Text("X t\xF2" "27"), QString::fromUtf8("X t≥27"));
    EXPECT_EQ(Listen_Text("S235 (St37)"), QStringLiteral("S235 (St37)"));
    EXPECT_EQ(Listen_Text(nullptr), QString());
}

TEST_F(BoardTest, BoardGradesFollowTheMaterial) {
    MainWindow47 w;
    w.rbDeckOben->setChecked(true);

    w.rbDeckNH->click();
    EXPECT_EQ(w.cobDecklageGuete->count(), 12);
    EXPECT_EQ(w.cobDecklageGuete->currentText(), QStringLiteral("C24 (S10)"));
    EXPECT_EQ(w.cobDecklageGuete->currentData().toInt(), 5);
    EXPECT_FALSE(w.wdDeckbrettAusrichtung->isEnabled());

    w.rbDeckStahl->click();
    EXPECT_EQ(j7test::Texte(w.cobDecklageGuete), (QStringList{"S235 (St37)", "S355 (St52)"}));
    EXPECT_EQ(w.cobDecklageGuete->itemData(0).toInt(), 5);
    EXPECT_EQ(w.cobDecklageGuete->itemData(1).toInt(), 7);

    w.rbDeckOSB->click();
    EXPECT_EQ(j7test::Texte(w.cobDecklageGuete), (QStringList{"OSB 2", "OSB 3", "OSB 4"}));
    EXPECT_TRUE(w.wdDeckbrettAusrichtung->isEnabled());

    w.rbDeckSperrholz->click();
    EXPECT_EQ(w.cobDecklageGuete->count(), 6);
    EXPECT_EQ(w.cobDecklageGuete->itemData(5).toInt(), 5);

    // Aluminium: all 51 sheet alloys, those without the strengths the calculation
    // needs disabled; the first that can be chosen is current.
    w.rbDeckAlu->click();
    ASSERT_EQ(w.cobDecklageGuete->count(), 51);
    EXPECT_EQ(w.cobDecklageGuete->itemText(0), QStringLiteral("3004 H14"));
    EXPECT_EQ(w.cobDecklageGuete->itemText(50), QStringLiteral("8011A H26"));
    const auto* model = qobject_cast<QStandardItemModel*>(w.cobDecklageGuete->model());
    int erste = -1;
    for (int code = 0; code < 51; ++code) {
        EXPECT_EQ(w.cobDecklageGuete->itemData(code).toInt(), code);
        EXPECT_EQ(model->item(code)->isEnabled(), AlGuete_Waehlbar(code) != 0) << code;
        if (erste < 0 && AlGuete_Waehlbar(code)) erste = code;
    }
    EXPECT_EQ(w.cobDecklageGuete->currentIndex(), erste);
}

TEST_F(BoardTest, ASecondClickKeepsTheBoardMaterial) {
    // The orientation buttons stand inside the board's box: Qt's automatic exclusivity
    // would count them among the materials, so that a second click on the chosen
    // material unchecked it and choosing a material unchecked the orientation.
    MainWindow47 w;
    w.rbDeckOben->setChecked(true);
    w.rbDeckSperrholz->click();
    w.rb_deckbrett_senk->click();
    ASSERT_TRUE(w.rb_deckbrett_senk->isChecked());
    w.rbDeckNH->click();
    w.rbDeckNH->click();
    EXPECT_TRUE(w.rbDeckNH->isChecked());
    EXPECT_TRUE(w.rb_deckbrett_senk->isChecked());
    w.rbDeckOSB->click();
    EXPECT_TRUE(w.rbDeckOSB->isChecked());
    EXPECT_FALSE(w.rbDeckNH->isChecked());
    EXPECT_TRUE(w.rb_deckbrett_senk->isChecked());
    // The orientation is a choice of its own.
    w.rb_deckbrett_para->click();
    EXPECT_TRUE(w.rbDeckOSB->isChecked());
    EXPECT_FALSE(w.rb_deckbrett_senk->isChecked());
    w.rbDeckOSB->click();
    EXPECT_TRUE(w.rbDeckOSB->isChecked());
    EXPECT_TRUE(w.rb_deckbrett_para->isChecked());
}

TEST_F(BoardTest, BoardThicknessRange) {
    // Base range by material (plywood 0.1 to dmin - 30, OSB 6 to 30, softwood 24 to
    // 300), within the thicknesses the material's values cover (OSB: the strength classes
    // of EN 12369-1 run from above 6 up to 25 mm, the box holds hundredths; plywood: the
    // catalogue's plywood from 3 mm); both sides at most dmin / 2 - 1; never less than the
    // minimum + 1.
    struct Fall {
        QRadioButton* MainWindow47::*material;
        bool beidseitig;
        double d1, d2;
        double minimum, maximum;
    };
    const Fall faelle[] = {
        {&MainWindow47::rbDeckSperrholz, false, 120, 160, 3, 90},
        {&MainWindow47::rbDeckSperrholz, true, 120, 160, 3, 59},
        {&MainWindow47::rbDeckNH, true, 40, 40, 24, 25},
        {&MainWindow47::rbDeckNH, false, 40, 40, 24, 300},
        {&MainWindow47::rbDeckOSB, true, 100, 100, 6.01, 25},
        {&MainWindow47::rbDeckOSB, false, 200, 200, 6.01, 25},
        {&MainWindow47::rbDeckOSB, true, 30, 30, 6.01, 14},
        {&MainWindow47::rbDeckStahl, false, 200, 100, 0.1, 70},
    };
    MainWindow47 w;
    // A bolt asks no least thickness of the board: the ranges are the materials' own (the
    // fastener's least board: FastenerOfTheBoardSetsItsLeastThickness).
    j7test::Waehlen(w, VM_BOLZEN);
    // Solid panels: their thicknesses stay as typed.
    j7test::Waehle_Eintrag(w.cob_hersteller_1, NADELVOLLHOLZ);
    j7test::Waehle_Eintrag(w.cob_hersteller_2, NADELVOLLHOLZ);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.maximum);
        (w.*f.material)->setChecked(true);
        // Boards on both sides need equal panels when they are chosen.
        w.sb_d_Platte1->setValue(f.d1);
        w.sb_d_Platte2->setValue(f.d1);
        emit w.sb_d_Platte2->editingFinished();
        (f.beidseitig ? w.rbDeckBeidseitg : w.rbDeckOben)->setChecked(true);
        w.sb_d_Platte2->setValue(f.d2);
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "set_min_DeckT"));
        EXPECT_DOUBLE_EQ(w.sb_deck_t->minimum(), f.minimum);
        EXPECT_DOUBLE_EQ(w.sb_deck_t->maximum(), f.maximum);
    }
}

namespace {

void Rechnen(MainWindow47& w) { emit w.actionCalculation->triggered(); }

const QString OSB2_IN_NKL2 = QString::fromUtf8(
    "Stoßbrett: OSB 2 ist nach EN 1995-1-1, Tabelle 3.1 nicht für Nutzungsklasse 2 geeignet (nur für "
    "Nutzungsklasse 1)");

}  // namespace

// The window offered OSB up to 30 mm; the strength classes of EN 12369-1 (and the
// catalogue's) end at 25 mm, so that a 30 mm board had every strength 0 and the joint was
// refused with "Zugfestigkeit ft,d = 0, Druckfestigkeit fc,d = 0, …". The first class
// starts above 6 mm: the least thickness the box (hundredths) offers is 6.01 mm.
TEST_F(BoardTest, OsbIsOfferedInTheThicknessesItsValuesCover) {
    MainWindow47 w;
    // A bolt asks no least thickness of the board.
    j7test::Waehlen(w, VM_BOLZEN);
    w.rbDeckOben->click();
    w.rbDeckOSB->click();
    ASSERT_EQ(w.cobDecklageGuete->currentText(), QStringLiteral("OSB 2"));
    w.sb_deck_t->setValue(30.0);
    EXPECT_EQ(w.sb_deck_t->value(), 25.0);
    EXPECT_EQ(w.sb_deck_t->maximum(), 25.0);
    w.sb_deck_t->setValue(6.0);
    EXPECT_EQ(w.sb_deck_t->value(), 6.01);

    // The thickest OSB the box takes has the strengths of its class (> 18 to 25 mm: f_t,k
    // across the face grain 6.8 N/mm² in the plane, OSB/2 and OSB/3 alike).
    w.sb_deck_t->setValue(25.0);
    Rechnen(w);
    EXPECT_NE(Daten.code_stossbrett, VM_BRETT_DICKE_AUSSERHALB);
    EXPECT_NE(Daten.code_stossbrett, VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET);
    EXPECT_EQ(Daten.erg_brett_einseitig.f_t_k, 6.8);
}

// A material whose thickness range does not hold the board's thickness puts it on its
// limit and says so, as a connection type says what it changes: the sample's plywood
// board of 27 mm turned OSB (up to 25 mm) becomes 25.00 mm with a word. Back to plywood
// (up to 150 - 30 = 120 mm) the 27 mm the user had entered come back, named as given
// back (the 25 mm of OSB stayed). Panels of 50 mm leave at most 50 - 30 = 20 mm, said
// again where the range is next applied (here by a click on the board's orientation).
// The sample's SPAX screw takes a board of wood-based panel from 8 mm (ETA-12/0114,
// 4.2.2). Each note comes once the step is done, the one of its step.
TEST_F(BoardTest, AThicknessTheBoardsRangeDoesNotHoldIsNamedWhereItChanges) {
    MainWindow47 w;
    ASSERT_EQ(w.sb_deck_t->value(), 27.0);
    j7test::Hinweise();
    w.rbDeckOSB->click();
    EXPECT_EQ(w.sb_deck_t->value(), 25.0);
    EXPECT_EQ(j7test::Hinweise(), std::vector<std::string>{"Die Eingabe \"OSB\" erfordert diese Änderungen:\n"
                                                           "Dicke des Stossbretts: 27.00 mm → 25.00 mm"});
    w.rbDeckSperrholz->click();
    EXPECT_EQ(j7test::Hinweise(), std::vector<std::string>{"Die Eingabe \"Sperrholz\" stellt diese Eingaben wieder "
                                                           "her:\nDicke des Stossbretts: 25.00 mm → 27.00 mm"});
    EXPECT_EQ(w.sb_deck_t->value(), 27.0);
    w.cb_BSPH_equal->setChecked(false);
    w.cob_hersteller_1->setCurrentIndex(w.cob_hersteller_1->findData(0, Qt::UserRole + 1));
    w.cob_hersteller_2->setCurrentIndex(w.cob_hersteller_2->findData(0, Qt::UserRole + 1));
    for (KELMSpinBox* dicke : {w.sb_d_Platte1, w.sb_d_Platte2}) {
        dicke->setValue(50.0);
        emit dicke->editingFinished();
    }
    j7test::Hinweise();
    w.rb_deckbrett_senk->click();
    EXPECT_EQ(w.sb_deck_t->value(), 20.0);
    const std::vector<std::string> hinweise = j7test::Hinweise();
    ASSERT_EQ(hinweise.size(), 1u) << hinweise.size();
    EXPECT_NE(hinweise[0].find("Dicke des Stossbretts: 27.00 mm → 20.00 mm"), std::string::npos) << hinweise[0];
}

// A board thickness outside its material's range is treated alike for every material of
// the box's range: a steel plate of 2 mm turned plywood (the catalogue's plywood from
// 3 mm) is raised to 3.00 mm with the note OSB and softwood get; 4 mm lie inside and stay.
TEST_F(BoardTest, APlywoodBoardBelowItsRangeIsRaisedWithTheNote) {
    const struct {
        double dicke;
        double danach;
        const char* hinweis;  // "" none
    } faelle[] = {
        {2.0, 3.0,
         "Die Eingabe \"Sperrholz\" erfordert diese Änderungen:\n"
         "Dicke des Stossbretts: 2.00 mm → 3.00 mm"},
        {4.0, 4.0, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.dicke);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        // A bolt asks no least thickness of the board.
        j7test::Waehlen(w, VM_BOLZEN);
        w.rbDeckStahl->click();
        w.sb_deck_t->setValue(f.dicke);
        ASSERT_EQ(w.sb_deck_t->value(), f.dicke);
        j7test::Hinweise();
        w.rbDeckSperrholz->click();
        EXPECT_EQ(w.sb_deck_t->value(), f.danach);
        const std::vector<std::string> hinweise = j7test::Hinweise();
        if (*f.hinweis) {
            EXPECT_EQ(hinweise, std::vector<std::string>{f.hinweis});
        } else {
            EXPECT_TRUE(hinweise.empty()) << hinweise.front();
        }
    }
}

// OSB/2 has a k_mod in service class 1 only (EN 1995-1-1 Table 3.1): over panels in class 2
// the window says so as soon as the class or the grade is chosen, keeps the calculator
// greyed, and the calculation pressed anyway says it where the results stand. Before, the
// joint went into the calculation and came back with "… Modifikationsbeiwert kmod = 0".
TEST_F(BoardTest, Osb2OverPanelsInServiceClass2IsRefusedWithTheRule) {
    MainWindow47 w;
    w.rbDeckOben->click();
    w.rbDeckOSB->click();
    w.sb_deck_t->setValue(22.0);
    ASSERT_EQ(w.cobDecklageGuete->currentText(), QStringLiteral("OSB 2"));
    ASSERT_TRUE(w.vm_erg_fehler->isHidden());

    w.rb_nkl2->click();
    EXPECT_FALSE(w.vm_erg_fehler->isHidden());
    EXPECT_EQ(w.lb_fehler_2->text().simplified(), OSB2_IN_NKL2);
    EXPECT_FALSE(w.actionCalculation->isEnabled());

    // OSB/3 may stand in service class 2: the rule goes as the grade is chosen.
    w.cobDecklageGuete->setCurrentIndex(1);
    EXPECT_TRUE(w.vm_erg_fehler->isHidden());
    EXPECT_TRUE(w.actionCalculation->isEnabled());

    // Back to OSB/2, and the calculator pressed all the same.
    w.cobDecklageGuete->setCurrentIndex(0);
    EXPECT_EQ(w.lb_fehler_2->text().simplified(), OSB2_IN_NKL2);
    Rechnen(w);
    EXPECT_EQ(Daten.code_stossbrett, VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET);
    EXPECT_TRUE(Daten.ergebnisse.isEmpty());
    const auto* ergebnis = w.findChild<QLabel*>(QStringLiteral("lb_ergebnis_fehler"));
    ASSERT_NE(ergebnis, nullptr);
    EXPECT_FALSE(ergebnis->isHidden());
    EXPECT_EQ(ergebnis->text().simplified(), OSB2_IN_NKL2);
    EXPECT_EQ(CText_to_QString(VM_Fehlertext(Daten.code_stossbrett)), OSB2_IN_NKL2);

    // Service class 1 admits OSB/2.
    w.rb_nkl1->click();
    EXPECT_TRUE(w.vm_erg_fehler->isHidden());
}

TEST_F(BoardTest, TheMinimumThicknessOptionIsAskedFor) {
    MainWindow47 w;
    j7test::ModalDriver modal;
    QString text;
    bool nein_vorgabe = false;
    modal.Answer([&](QWidget* fenster) {
        auto* box = qobject_cast<QMessageBox*>(fenster);
        ASSERT_NE(box, nullptr);
        text = box->text();
        nein_vorgabe = box->defaultButton() == box->button(QMessageBox::No);
        EXPECT_FALSE(box->iconPixmap().isNull());
        j7test::ModalDriver::Press_Standard(QMessageBox::No)(fenster);
    });
    w.cb_mindestdicke_t->setChecked(true);
    EXPECT_FALSE(w.cb_mindestdicke_t->isChecked());
    EXPECT_EQ(text, QString::fromUtf8("Wenn Sie diese Option wählen, kann die Mindestdicke verringert werden\n"
                                      "dafür verdoppeln sich die Randabstände\nMöchten Sie das wirklich?"));
    EXPECT_TRUE(nein_vorgabe);

    modal.Answer(j7test::ModalDriver::Press_Standard(QMessageBox::Yes));
    w.cb_mindestdicke_t->setChecked(true);
    EXPECT_TRUE(w.cb_mindestdicke_t->isChecked());

    // Unchecking asks nothing; Esc is No.
    w.cb_mindestdicke_t->setChecked(false);
    modal.Answer(j7test::ModalDriver::Key(Qt::Key_Escape));
    w.cb_mindestdicke_t->setChecked(true);
    EXPECT_FALSE(w.cb_mindestdicke_t->isChecked());
    EXPECT_EQ(modal.Answered(), 3);
    EXPECT_EQ(modal.Titles(), (QStringList{"Hinweis", "Hinweis", "Hinweis"}));
}

namespace {

// The picture of a label compared with the sketch file of that name, as the user sees
// it: with the label's page in front (a sketch is read when its page shows).
::testing::AssertionResult Zeigt(MainWindow47& w, QLabel* label, const QString& datei) {
    QWidget* seite = label;
    while (seite && w.tabWidget->indexOf(seite) < 0) seite = seite->parentWidget();
    if (!seite) return ::testing::AssertionFailure() << "the label stands on no page";
    w.tabWidget->setCurrentWidget(seite);
    if (!label->isVisible()) return ::testing::AssertionFailure() << "the label does not show with its page";
    const QPixmap bild = label->pixmap(Qt::ReturnByValue);
    if (datei.isEmpty()) {
        if (bild.isNull()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "a picture where none is expected";
    }
    const QImage erwartet(Daten_Ordner + QLatin1Char('/') + datei);
    if (erwartet.isNull()) return ::testing::AssertionFailure() << "no file " << datei.toStdString();
    if (bild.isNull()) return ::testing::AssertionFailure() << "no picture, expected " << datei.toStdString();
    return j7test::Shows_Picture(bild.toImage(), erwartet) << " (" << datei.toStdString() << ")";
}

// The window shown with two CLT panels of one product, cover layers parallel to the
// joint.
void Zwei_Parallele_Platten(MainWindow47& w) {
    w.show();
    j7test::Zwei_Platten(w);
    j7test::Waehle_Eintrag(w.cob_hersteller_1, LENO);
    j7test::Waehle_Eintrag(w.cob_hersteller_2, LENO);
    w.rb_decklagen_para_1->click();
    w.rb_decklagen_para_2->click();
}

} // namespace

TEST_F(BoardTest, SketchesFollowEveryChoiceAtOnce) {
    MainWindow47 w;
    Zwei_Parallele_Platten(w);

    w.rbX_FIX_C90->click();
    EXPECT_TRUE(Zeigt(w, w.lb_pic_fugentyp, QStringLiteral("xfix90_parallel_parallel.png")));
    w.rb_decklagen_senk_2->click();
    EXPECT_TRUE(Zeigt(w, w.lb_pic_fugentyp, QStringLiteral("xfix90_parallel_senkrecht.png")));
    EXPECT_TRUE(Zeigt(w, w.lb_pic_snidef, QStringLiteral("snidef_parallel_senkrecht.png")));
    w.rb_decklagen_senk_1->click();
    EXPECT_TRUE(Zeigt(w, w.lb_pic_snidef, QStringLiteral("snidef_senkrecht_senkrecht.png")));
    w.rbSLOT->click();
    EXPECT_TRUE(Zeigt(w, w.lb_pic_fugentyp, QStringLiteral("rothoblaas_senkrecht_senkrecht.png")));
    w.rbVollgewinde->click();
    EXPECT_TRUE(Zeigt(w, w.lb_pic_fugentyp, QStringLiteral("vschraube_senkrecht_senkrecht.png")));

    // Solid panels: the panel word "nh"; the load sketch keeps the cover-layer words.
    w.rbDeckUnten->click();
    j7test::Waehle_Eintrag(w.cob_hersteller_1, NADELVOLLHOLZ);
    EXPECT_TRUE(Zeigt(w, w.lb_pic_fugentyp, QStringLiteral("verb_unten_nh_senkrecht.png")));
    j7test::Waehle_Eintrag(w.cob_hersteller_2, NADELVOLLHOLZ + 3);
    EXPECT_TRUE(Zeigt(w, w.lb_pic_fugentyp, QStringLiteral("verb_unten_nh_nh.png")));
    EXPECT_TRUE(Zeigt(w, w.lb_pic_snidef, QStringLiteral("snidef_senkrecht_senkrecht.png")));
    w.rbDeckOben->click();
    EXPECT_TRUE(Zeigt(w, w.lb_pic_fugentyp, QStringLiteral("verb_oben_nh_nh.png")));

    // No connection type: no such file, no picture.
    j7test::Kein_Typ(w);
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "setPicTyp"));
    EXPECT_TRUE(Zeigt(w, w.lb_pic_fugentyp, QString()));
}

// The sketch of a splice board shows the board and the fasteners chosen: a steel or
// aluminium plate is no timber board, a bolt (through the panel, head and nut) is no
// screw. The plain name stays the timber board with screws or nails; a plate and bolts
// add their words.
TEST_F(BoardTest, TheBoardSketchShowsTheChosenPlateAndFastener) {
    MainWindow47 w;
    Zwei_Parallele_Platten(w);
    w.rbDeckOben->click();
    struct Fall {
        QRadioButton* MainWindow47::*brett;
        int vm;
        const char* datei;
    };
    const Fall faelle[] = {
        {&MainWindow47::rbDeckSperrholz, VM_SPAX_SENKKOPF_VG, "verb_oben_parallel_parallel.png"},
        {&MainWindow47::rbDeckStahl, VM_SPAX_SENKKOPF_VG, "verb_oben_parallel_parallel_blech.png"},
        {&MainWindow47::rbDeckStahl, VM_BOLZEN, "verb_oben_parallel_parallel_blech_bolzen.png"},
        {&MainWindow47::rbDeckAlu, VM_SPAX_SENKKOPF_VG, "verb_oben_parallel_parallel_blech.png"},
        {&MainWindow47::rbDeckNH, VM_BOLZEN, "verb_oben_parallel_parallel_bolzen.png"},
        {&MainWindow47::rbDeckOSB, VM_NAGEL, "verb_oben_parallel_parallel.png"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        (w.*f.brett)->click();
        ASSERT_NE(j7test::Baum_Item(w, f.vm), nullptr);
        j7test::Waehlen(w, f.vm);
        EXPECT_TRUE(Zeigt(w, w.lb_pic_fugentyp, QString::fromLatin1(f.datei)));
    }
    // The plate and its fastener also below the panels and on both faces; the other
    // connection types have no board.
    w.rbDeckStahl->click();
    j7test::Waehlen(w, VM_BOLZEN);
    w.rbDeckUnten->click();
    EXPECT_TRUE(Zeigt(w, w.lb_pic_fugentyp, QStringLiteral("verb_unten_parallel_parallel_blech_bolzen.png")));
    w.rbDeckBeidseitg->click();
    EXPECT_TRUE(Zeigt(w, w.lb_pic_fugentyp, QStringLiteral("verb_oben_unten_parallel_parallel_blech_bolzen.png")));
    w.rbX_FIX_C45->click();
    EXPECT_TRUE(Zeigt(w, w.lb_pic_fugentyp, QStringLiteral("xfix45_parallel_parallel.png")));
}

TEST(Skizzen, EveryFileIsThereInItsSizeDrawnAndUnlikeTheOthers) {
    const QDir ordner(QStringLiteral(J7_SOURCE_DIR "/data/program/data"));
    QStringList namen;
    for (const char* typ : {"verb_oben", "verb_unten", "verb_oben_unten", "rothoblaas", "xfix45", "xfix90",
                            "vschraube"})
        for (const char* p1 : {"parallel", "senkrecht", "nh"})
            for (const char* p2 : {"parallel", "senkrecht", "nh"})
                namen << QStringLiteral("%1_%2_%3.png").arg(typ, p1, p2);
    // The splice boards as metal plates and with bolts.
    for (const char* typ : {"verb_oben", "verb_unten", "verb_oben_unten"})
        for (const char* p1 : {"parallel", "senkrecht", "nh"})
            for (const char* p2 : {"parallel", "senkrecht", "nh"})
                for (const char* zusatz : {"_blech", "_bolzen", "_blech_bolzen"})
                    namen << QStringLiteral("%1_%2_%3%4.png").arg(typ, p1, p2, zusatz);
    for (const char* p1 : {"parallel", "senkrecht"})
        for (const char* p2 : {"parallel", "senkrecht"}) namen << QStringLiteral("snidef_%1_%2.png").arg(p1, p2);
    ASSERT_EQ(namen.size(), 67 + 81);

    QSet<QByteArray> gesehen;
    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        const QImage bild(ordner.filePath(name));
        ASSERT_FALSE(bild.isNull());
        const bool last = name.startsWith(QLatin1String("snidef_"));
        EXPECT_EQ(bild.size(), last ? QSize(900, 220) : QSize(480, 240));
        // White ground with a drawing on it: the corner is white, and many pixels are not.
        const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(argb.pixel(0, 0), qRgb(255, 255, 255));
        int gezeichnet = 0;
        for (int y = 0; y < argb.height(); y += 4)
            for (int x = 0; x < argb.width(); x += 4) gezeichnet += argb.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(gezeichnet, argb.width() * argb.height() / 16 / 5);
        const QByteArray pixel(reinterpret_cast<const char*>(argb.constBits()), int(argb.sizeInBytes()));
        EXPECT_FALSE(gesehen.contains(QCryptographicHash::hash(pixel, QCryptographicHash::Sha1)));
        gesehen.insert(QCryptographicHash::hash(pixel, QCryptographicHash::Sha1));
    }
    EXPECT_EQ(ordner.entryList({QStringLiteral("*.png")}).size(), 67 + 81);
}

// A board's thickness takes no less than the fastener's rules take the board, and no
// less than holds the fastener along its axis, through which the board takes the
// transverse force q_y of the sample's load cases. The sample's SPAX screw d = 6 mm
// (head 12 mm, 100 mm long with 88 mm of thread) in plywood: the approval asks 6 mm of
// plywood and 8 mm of every wood-based panel (ETA-12/0114, 4.2.2), and 1.2d = 7.2 mm;
// but a wood-based panel below 12 mm holds a head wider than t / 1.2 by nothing (1.2 ·
// 12 = 14.4 mm), and the thread reaches into the board only beyond 100 - 88 = 12 mm. The
// box offered 8 mm, where the calculation refused the sample: "Nachweis
// "Verbindungsmittel" nicht möglich, die Ausnutzung ist unendlich" (F_ax,Rd = 0 under
// the tie of q_y). Now from 12.00 mm; a board of 5 mm is refused where it is typed. The
// screw of 8 mm asks 1.2 · 8 = 9.6 mm of the approval, its head of 15 mm (1.2 · 15 = 18
// mm) again 12 mm: the board of 12 mm stays, and the diameter's note names only what
// the thicker screw changes besides (the rows a4,t = 6d = 48 mm from the joint edge in
// the CLT, the plywood board's edge a4,t = (3 + 4 sin 90°) d = 56 mm: the board
// 2 (48 + 60 + 56) + 1 = 329 mm wide; the 8 mm screw's lengths begin at 120 mm). At its
// least thickness the sample calculates with either screw.
TEST_F(BoardTest, TheFastenerSetsTheBoardsLeastThickness) {
    MainWindow47 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(w.sb_deck_t->value(), 27.0);
    EXPECT_EQ(w.sb_deck_t->minimum(), 12.0);
    w.sb_deck_t->setFocus();
    w.sb_deck_t->selectAll();
    QTest::keyClicks(w.sb_deck_t, QStringLiteral("5"));
    QTest::keyClick(w.sb_deck_t, Qt::Key_Return);
    EXPECT_EQ(w.sb_deck_t->value(), 27.0);
    EXPECT_EQ(w.statusbar->currentMessage(),
              QString::fromUtf8("Eingabe außerhalb des zulässigen Bereichs von 12.00 bis 120.00"));

    w.sb_deck_t->setValue(w.sb_deck_t->minimum());
    Rechnen(w);
    EXPECT_EQ(Daten.code_verbindung, 0) << w.lb_fehler_2->text().toStdString();
    EXPECT_FALSE(Daten.ergebnisse.isEmpty());

    j7test::Hinweise();
    w.cob_vm_d->setCurrentIndex(w.cob_vm_d->findText(QStringLiteral("8.00 mm")));
    ASSERT_EQ(w.cob_vm_d->currentText(), QStringLiteral("8.00 mm"));
    EXPECT_EQ(w.sb_deck_t->minimum(), 12.0);
    EXPECT_EQ(w.sb_deck_t->value(), 12.0);
    EXPECT_EQ(j7test::Hinweise(), std::vector<std::string>{"Die Eingabe \"Durchmesser d\" erfordert diese Änderungen:\n"
                                                           "Verbindungsmittelabstand vom Fugenrand: 40 mm → 48 mm\n"
                                                           "Breite des Stossbretts: 300 mm → 329 mm\n"
                                                           "Länge l: 100 mm → 120 mm"});
    // At its least thickness the board is no refusal of the check, nor of the calculation.
    EXPECT_TRUE(w.vm_erg_fehler->isHidden()) << w.lb_fehler_2->text().toStdString();
    Rechnen(w);
    EXPECT_EQ(Daten.code_verbindung, 0) << w.lb_fehler_2->text().toStdString();
    EXPECT_FALSE(Daten.ergebnisse.isEmpty());
}

// A steel plate takes the thicknesses of its grade's table: S355 has yield strengths up to
// 80 mm (the panels of 150 mm would leave 150 - 30 = 120 mm, which the box took; the
// calculation then refused the plate). A plate of 80 mm is calculated.
TEST_F(BoardTest, AMetalPlateTakesTheThicknessesOfItsGradesTable) {
    MainWindow47 w;
    j7test::Waehlen(w, VM_BOLZEN);
    w.rbDeckOben->click();
    w.rbDeckStahl->click();
    w.cobDecklageGuete->setCurrentIndex(w.cobDecklageGuete->findData(7));
    ASSERT_TRUE(w.cobDecklageGuete->currentText().startsWith(QStringLiteral("S355")))
        << w.cobDecklageGuete->currentText().toStdString();
    EXPECT_EQ(w.sb_deck_t->maximum(), 80.0);
    w.sb_deck_t->setValue(120.0);
    EXPECT_EQ(w.sb_deck_t->value(), 80.0);
    Rechnen(w);
    EXPECT_NE(Daten.code_stossbrett, VM_BRETT_DICKE_AUSSERHALB);
}

// OSB/2 over panels in service class 2, chosen on the first page: the calculator is
// greyed, and the window says why there, in the status bar of every page, and in the
// calculator's tool tip, which no longer offers its keys. Service class 1 takes it back.
TEST_F(BoardTest, AGreyedCalculatorSaysWhyWhereTheUserIs) {
    MainWindow47 w;
    w.tabWidget->setCurrentIndex(0);
    w.rbDeckOben->click();
    w.rbDeckOSB->click();
    ASSERT_EQ(w.cobDecklageGuete->currentText(), QStringLiteral("OSB 2"));
    const QString tipp = w.actionCalculation->toolTip();
    ASSERT_TRUE(tipp.contains(QKeySequence(Qt::Key_F5).toString(QKeySequence::NativeText))) << tipp.toStdString();
    const auto* grund = w.findChild<QLabel*>(QStringLiteral("lb_rechnen_grund"));
    ASSERT_NE(grund, nullptr);
    EXPECT_FALSE(grund->isVisibleTo(&w));

    w.rb_nkl2->click();
    ASSERT_FALSE(w.actionCalculation->isEnabled());
    const QString erwartet = QStringLiteral("Berechnung nicht möglich: ") + OSB2_IN_NKL2;
    EXPECT_TRUE(grund->isVisibleTo(&w));
    EXPECT_EQ(grund->text(), erwartet);
    EXPECT_EQ(w.actionCalculation->toolTip(), erwartet);

    w.rb_nkl1->click();
    EXPECT_TRUE(w.actionCalculation->isEnabled());
    EXPECT_FALSE(grund->isVisibleTo(&w));
    EXPECT_EQ(w.actionCalculation->toolTip(), tipp);
}
