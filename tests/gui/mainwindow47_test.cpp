// The main window's construction, its modified state and the closing question, on the
// sample position laid out as the program finds it.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeView>
#include <QWheelEvent>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include <QLineEdit>
#include <QTreeWidget>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/startup.h"
#include "design/vm_meldungen.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "nad/nad_parameter_set.h"
#include "platform_record.h"
#include "rmx_position.h"
#include "vm_ben_assy.h"
#include "vm_seite.h"
#include "vm_ben_nagel.h"

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

// The combo box entries as "text=data" pairs.
QStringList Eintraege_Mit_Daten(const QComboBox* box, int role = Qt::UserRole) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i) + QLatin1Char('=') + box->itemData(i, role).toString();
    return out;
}

} // namespace

TEST_F(MainWindowTest, OpensUnmodifiedWithThePositionTitle) {
    MainWindow47 w;
    // Title file line 2 "12", line 3 "Deckenstoß Achse B".
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("J7-ZOBR, Position 12: Deckenstoß Achse B[*]"));
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_TRUE(Daten.clean);
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    w.show();
    EXPECT_FALSE(w.isWindowModified());
    // The window registers the compiled-in pictures before it builds its form.
    for (QAction* a : {w.actionCalculation, w.actionNationalerAnhang, w.actionHilfe, w.actionEnde})
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
}

TEST_F(MainWindowTest, BuildsTheFixedLists) {
    MainWindow47 w;
    EXPECT_EQ(Eintraege_Mit_Daten(w.cob_reihig),
              (QStringList{"1-reihig=1", "2-reihig=2", "3-reihig=3", "4-reihig=4", "5-reihig=5"}));
    EXPECT_EQ(Eintraege_Mit_Daten(w.cob_kled_nutzlast),
              (QStringList{QString::fromUtf8("ständig=0"), "lang=1", "mittel=2", "kurz=3", "sehr kurz=4",
                           "kurz / sehr kurz=5"}));
    // 24 CLT product lines (category -10), then the four solid-timber kinds 0..3.
    for (const QComboBox* box : {w.cob_hersteller_1, w.cob_hersteller_2}) {
        ASSERT_EQ(box->count(), 28);
        for (int i = 0; i < 24; ++i) {
            EXPECT_EQ(box->itemData(i, Qt::UserRole).toInt(), i);
            EXPECT_EQ(box->itemData(i, Qt::UserRole + 1).toInt(), -10);
        }
        const QStringList massiv{"Nadelvollholz=0", "Laubholz=1", "Brettschichtholz EC=2", "Brettschichtholz DIN=3"};
        EXPECT_EQ(Eintraege_Mit_Daten(box).mid(24), massiv);
        EXPECT_EQ(Eintraege_Mit_Daten(box, Qt::UserRole + 1).mid(24),
                  (QStringList{"Nadelvollholz=0", "Laubholz=1", "Brettschichtholz EC=2", "Brettschichtholz DIN=3"}));
    }
    EXPECT_EQ(w.cob_hersteller_1->minimumWidth(), w.cob_hersteller_2->minimumWidth());
}

TEST_F(MainWindowTest, ClosingAnUnmodifiedWindowEndsWith32768WithoutAQuestion) {
    MainWindow47 w;
    w.show();
    j7test::ModalDriver modal;  // no answer scripted: a question would fail the test
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    EXPECT_EQ(QApplication::exec(), 32768);
}

TEST_F(MainWindowTest, ClosingAModifiedWindowAsksFirst) {
    MainWindow47 w;
    w.show();
    w.setDirty();
    QString text;
    j7test::ModalDriver modal;
    modal.Answer([&text](QWidget* box) {
        text = qobject_cast<QMessageBox*>(box)->text();
        j7test::ModalDriver::Press_Standard(QMessageBox::No)(box);
    });
    EXPECT_FALSE(w.close());
    EXPECT_EQ(text, QStringLiteral("Programm beenden\nohne vorherhige\nDatensicherung ?"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isWindowModified());
}

namespace {

// The sample position with another connection type and fastener kind.
void Stoss_Umstellen(int stosstyp, int vm_typ) {
    Daten.read_data();
    Daten.stoss.stosstyp = stosstyp;
    Daten.vm.typ = vm_typ;
    ASSERT_EQ(Daten.write_data(), 1);
    j7test::Daten_Zuruecksetzen();
}

} // namespace

TEST_F(MainWindowTest, ConstructionMarksNothingForAnyConnectionType) {
    struct Fall {
        const char* name;
        int stosstyp;
        int vm_typ;
    };
    // Board on top with nails (0), VOVO 90 (3), X-fix C 45 (4) and C 90 (5), screws at
    // 45 degrees with the fully threaded countersunk SPAX (6, 13).
    const Fall faelle[] = {{"nails", 0, 0}, {"VOVO", 3, 0}, {"X-fix C 45", 4, 0}, {"X-fix C 90", 5, 0},
                           {"screw cross", 6, 13}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Stoss_Umstellen(f.stosstyp, f.vm_typ);
        Daten.berechnet = true;  // would be cleared by a change marking
        MainWindow47 w;
        w.show();
        QApplication::processEvents();
        EXPECT_FALSE(w.isWindowModified());
        EXPECT_TRUE(Daten.clean);
        EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
        j7test::Daten_Zuruecksetzen();
    }
}

TEST_F(MainWindowTest, ResultRowsWaitHidden) {
    MainWindow47 w;
    auto* grid = qobject_cast<QGridLayout*>(w.gb_ergebnisse->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 16);
    EXPECT_EQ(w.gb_ergebnisse->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(w.gb_ergebnisse->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    const int schrift = QFontMetrics(w.font()).height();
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        auto* name = qobject_cast<QLabel*>(grid->itemAtPosition(i, 0)->widget());
        auto* balken = qobject_cast<QProgressBar*>(grid->itemAtPosition(i, 1)->widget());
        auto* prozent = qobject_cast<QLabel*>(grid->itemAtPosition(i, 2)->widget());
        ASSERT_TRUE(name && balken && prozent);
        // Made with " " and "0 %"; the fastener evaluation at the end of construction
        // empties the rows unless it found an error.
        EXPECT_TRUE(name->text() == QStringLiteral(" ") || name->text().isEmpty()) << name->text().toStdString();
        EXPECT_TRUE(prozent->text() == QStringLiteral("0 %") || prozent->text().isEmpty());
        EXPECT_EQ(balken->minimum(), 0);
        EXPECT_EQ(balken->maximum(), 120);
        EXPECT_EQ(balken->value(), 0);
        EXPECT_FALSE(balken->isTextVisible());
        EXPECT_TRUE(balken->styleSheet().contains(QStringLiteral("#006400")));
        EXPECT_EQ(balken->maximumHeight(), schrift);
        EXPECT_TRUE(name->isHidden() && balken->isHidden() && prozent->isHidden());
    }
}

// At the smallest size of its layout where the screen holds that (the pages' least size
// inside the scroll area that a smaller screen, the tests' one, gives them).
TEST_F(MainWindowTest, OpensAtTheSmallestSizeOfItsLayout) {
    MainWindow47 w;
    w.show();
    QApplication::processEvents();
    auto* rollen = w.findChild<QScrollArea*>(QStringLiteral("sa_seiten"));
    ASSERT_NE(rollen, nullptr);
    const QSize seiten = rollen->widget()->minimumSizeHint();
    const QSize sicht = rollen->viewport()->size();
    // The pages do not fit the tests' screen in height; their width takes the window's.
    EXPECT_GT(seiten.height(), sicht.height());
    EXPECT_EQ(rollen->widget()->height(), seiten.height());
}

// A new position has no files yet: the window opens without an error box, on the
// defaults, and the rows' distance from the joint edge is the one the calculation takes
// (the panels' edge distance, not 0).
TEST_F(MainWindowTest, ANewPositionOpensWithoutAnErrorBox) {
    j7test::RmxPosition neu(j7test::RmxPosition::LEER);
    platform::Clear_Recorded_Calls();
    MainWindow47 w;
    EXPECT_TRUE(platform::Recorded_Calls_Of("Message_Box").empty());
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_GT(w.sb_VM_rand->value(), 0);
    EXPECT_EQ(w.sb_VM_rand->value(), w.sb_VM_rand->minimum());
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "maske2data"));
    EXPECT_DOUBLE_EQ(Daten.stoss.rand, w.sb_VM_rand->value());
}

TEST_F(MainWindowTest, TheLoadTableHasItsSixColumns) {
    MainWindow47 w;
    const QAbstractItemModel* modell = w.tv_schnittgroessen->model();
    ASSERT_NE(modell, nullptr);
    EXPECT_EQ(modell->columnCount(), 6);
    EXPECT_EQ(modell->parent(), &w);
    const int breiten[] = {200, 110, 110, 110, 110, 180};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(w.tv_schnittgroessen->columnWidth(c), breiten[c]) << c;
}

TEST_F(MainWindowTest, ResinCoatedNailsAreAlwaysAssumed) {
    Daten.read_data();
    Daten.vm.geharzt = 0;
    ASSERT_EQ(Daten.write_data(), 1);
    j7test::Daten_Zuruecksetzen();
    MainWindow47 w;
    EXPECT_EQ(Daten.vm.geharzt, 1);
    EXPECT_FALSE(w.cb_geharzt->isEnabled());
}

TEST_F(MainWindowTest, EveryKindOfInputMarksTheJointChanged) {
    MainWindow47 w;
    w.show();
    auto* modell = qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model());
    ASSERT_NE(modell, nullptr);
    modell->appendRow({new QStandardItem("Eigengewicht"), new QStandardItem("1.000")});
    struct Fall {
        const char* name;
        std::function<void()> eingabe;
    };
    const Fall faelle[] = {
        {"check box", [&] { w.cb_Schnee_gt_1000NN->toggle(); }},
        {"radio button", [&] { w.rb_nkl2->click(); }},
        {"combo box", [&] { w.cob_reihig->setCurrentIndex(w.cob_reihig->currentIndex() == 2 ? 3 : 2); }},
        {"spin box", [&] { w.sb_tgap->setValue(w.sb_tgap->value() + 1); }},
        {"decimal spin box", [&] { w.sb_deck_t->setValue(w.sb_deck_t->value() + 1.0); }},
        {"panel's spin box", [&] { j7test::Panel<VM_BEN_NAGEL>(w)->sb_frei_nagel_d->setValue(5.5); }},
        {"panel's line edit", [&] { j7test::Panel<VM_BEN_ASSY>(w)->le_ben_name->setText(QStringLiteral("x")); }},
        {"panel's group box", [&] { j7test::Panel<VM_BEN_NAGEL>(w)->gb_frei->setChecked(!j7test::Panel<VM_BEN_NAGEL>(w)->gb_frei->isChecked()); }},
        {"load-table cell", [&] { modell->item(0, 1)->setText(QStringLiteral("2.500")); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        w.setClean();
        Daten.berechnet = true;
        ASSERT_FALSE(w.isWindowModified());
        f.eingabe();
        EXPECT_TRUE(w.isWindowModified());
        EXPECT_FALSE(Daten.clean);
        EXPECT_FALSE(Daten.berechnet);
        EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
        EXPECT_TRUE(w.actionCalculation->isEnabled());
    }
}

// A user scrolls the window's lists with the wheel and with the scroll bars' arrows,
// pages and ends, on every register page; none of it is an input. The scroll bars'
// ranges stay Qt's own (forcing them corrupts the views' state).
TEST_F(MainWindowTest, ScrollingMarksNothing) {
    MainWindow47 w;
    w.show();
    QTabWidget* register_seiten = w.findChild<QTabWidget*>();
    ASSERT_NE(register_seiten, nullptr);
    int gescrollt = 0;
    for (int seite = 0; seite < register_seiten->count(); ++seite) {
        register_seiten->setCurrentIndex(seite);
        QApplication::processEvents();
        for (QAbstractScrollArea* bereich : w.findChildren<QAbstractScrollArea*>()) {
            if (!bereich->isVisible()) continue;
            if (auto* baum = qobject_cast<QTreeView*>(bereich)) baum->expandAll();
            QApplication::processEvents();
            const struct {
                QScrollBar* balken;
                QPoint rad;  // one notch of the wheel towards the end
            } richtungen[] = {{bereich->verticalScrollBar(), QPoint(0, -120)},
                              {bereich->horizontalScrollBar(), QPoint(-120, 0)}};
            for (const auto& r : richtungen) {
                QScrollBar* b = r.balken;
                if (!b->isVisible() || b->maximum() == b->minimum()) continue;
                const int anfang = b->value();
                QWidget* sicht = bereich->viewport();
                const QPoint mitte = sicht->rect().center();
                QWheelEvent rad(mitte, sicht->mapToGlobal(mitte), QPoint(), r.rad, Qt::NoButton, Qt::NoModifier,
                                Qt::NoScrollPhase, false);
                QApplication::sendEvent(sicht, &rad);
                EXPECT_NE(b->value(), anfang) << qPrintable(bereich->objectName()) << ": the wheel did not scroll";
                b->triggerAction(QAbstractSlider::SliderPageStepAdd);
                b->triggerAction(QAbstractSlider::SliderSingleStepSub);
                b->triggerAction(QAbstractSlider::SliderToMaximum);
                b->triggerAction(QAbstractSlider::SliderToMinimum);
                ++gescrollt;
            }
        }
    }
    ASSERT_GT(gescrollt, 0) << "nothing of the window scrolls";
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_TRUE(Daten.clean);
}

TEST_F(MainWindowTest, SavedStateFollowsTheFlags) {
    MainWindow47 w;
    struct Fall {
        bool berechnet;
        int pruefcode;
        bool berechnen_frei;
    };
    // After saving, calculating is offered when the results are not current and the
    // fastener check found nothing (0); an error (5) or a hint (1000) keeps it off.
    const Fall faelle[] = {{false, 0, true}, {true, 0, false}, {false, 5, false}, {false, 1000, false}};
    for (const Fall& f : faelle) {
        w.setDirty();
        Daten.berechnet = f.berechnet;
        Daten.pruefcode = f.pruefcode;
        w.setClean();
        EXPECT_FALSE(w.isWindowModified());
        EXPECT_TRUE(Daten.clean);
        EXPECT_EQ(Daten.berechnet, f.berechnet);
        EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
        EXPECT_EQ(w.actionCalculation->isEnabled(), f.berechnen_frei) << f.berechnet << " " << f.pruefcode;
    }
}


// A long fastener warning wraps inside the window: the window grew from 989 to 1003 px
// and more when one appeared (it opens at the least width of its layout) and stayed so.
// Every text the fastener rules have, errors and hints, with an annex and without one,
// stands on the fastener page in its box, unwrapped as the longest line it could give;
// then a refusal the window itself shows on the fastener page.
TEST_F(MainWindowTest, AFastenerWarningWrapsInsideTheWindowsWidth) {
    MainWindow47 w;
    w.show();
    QApplication::processEvents();
    const int breite = w.width();
    QTabWidget* register_seiten = w.findChild<QTabWidget*>();
    ASSERT_NE(register_seiten, nullptr);
    register_seiten->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(w.width(), breite);

    NAD_EC5_PARAMS* const anhang = Act_NAD_EC5;
    ASSERT_NE(anhang, nullptr);
    int texte = 0;
    for (NAD_EC5_PARAMS* teil : {anhang, static_cast<NAD_EC5_PARAMS*>(nullptr)}) {
        Act_NAD_EC5 = teil;
        for (int code = 1; code < 2 * VM_HINWEIS_MIN; ++code) {
            const bool hinweis = code >= VM_HINWEIS_MIN;
            const char* text = hinweis ? VM_Hinweistext(code) : VM_Fehlertext(code);
            const QString zeile = CText_to_QString(text);
            if (zeile.startsWith(QLatin1String(hinweis ? "Hinweis " : "Fehler "))) continue;  // no text of its own
            ++texte;
            w.vm_erg_widerstand->setVisible(hinweis);
            w.vm_erg_fehler->setVisible(!hinweis);
            (hinweis ? w.lb_message : w.lb_fehler_2)->setText(zeile);
            QApplication::processEvents();
            EXPECT_EQ(w.width(), breite) << code << (teil ? " with annex" : " without annex");
        }
    }
    Act_NAD_EC5 = anhang;
    EXPECT_GT(texte, 200);

    // OSB/2 over panels in service class 2, as the window says it.
    w.rbDeckOben->click();
    w.rbDeckOSB->click();
    w.rb_nkl2->click();
    QApplication::processEvents();
    ASSERT_FALSE(w.vm_erg_fehler->isHidden());
    EXPECT_EQ(w.width(), breite);
}

// The window can go at any moment, shown or not, whatever has the focus: also while a
// number typed into a box that the rules watch is not yet entered. Hiding the window
// (the first thing its base class does when it goes) moves the focus out of that box,
// which enters the number; its rules and the note they had waited for then ran on a
// window already half gone (a freed connection and freed members were read). Nothing is
// saved on the way: the input file stays as it was.
TEST_F(MainWindowTest, TheWindowCanGoWhileANumberIsBeingTyped) {
    const struct {
        const char* was;
        bool zeigen;
        std::function<QWidget*(MainWindow47&)> feld;
        const char* getippt;
    } faelle[] = {
        {"row spacing", true, [](MainWindow47& w) { return w.sb_Vm_a2; }, "25"},
        {"rows' distance from the joint edge", true, [](MainWindow47& w) { return w.sb_VM_rand; }, "5"},
        {"board width", true, [](MainWindow47& w) { return w.sb_deck_b; }, "70"},
        {"board thickness", true, [](MainWindow47& w) { return w.sb_deck_t; }, "3"},
        // Beyond the box's range: refused (and said) when entered.
        {"a number the box refuses", true, [](MainWindow47& w) { return w.sb_Vm_a2; }, "99999"},
        {"a force of the load table", true,
         [](MainWindow47& w) {
             w.tabWidget->setCurrentIndex(2);
             const QModelIndex zelle = w.tv_schnittgroessen->model()->index(4, 3);
             w.tv_schnittgroessen->setCurrentIndex(zelle);
             w.tv_schnittgroessen->edit(zelle);
             return w.tv_schnittgroessen->indexWidget(zelle);
         },
         "12"},
        {"the window not shown", false, [](MainWindow47& w) { return w.sb_Vm_a2; }, "25"},
    };
    const std::string eingabe = j7test::Read_File(pos.inp());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        auto w = std::make_unique<MainWindow47>();
        if (f.zeigen) {
            w->show();
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        }
        QWidget* feld = f.feld(*w);
        ASSERT_NE(feld, nullptr);
        feld->setFocus();
        if (auto* box = qobject_cast<QAbstractSpinBox*>(feld)) box->selectAll();
        QTest::keyClicks(feld, QString::fromLatin1(f.getippt));
        QApplication::processEvents();
        w.reset();
        // What the window had left to do later goes with it.
        QApplication::processEvents();
        EXPECT_EQ(j7test::Read_File(pos.inp()), eingabe);
    }
}
