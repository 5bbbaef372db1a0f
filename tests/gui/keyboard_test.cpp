// The main window by the keyboard alone: Tab reaches the tool bar, each tool-bar action
// has its keys, named in its tool tip, and Esc in a number field gives back the number
// the field held before the typing.
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "app/fram52_data.h"
#include "fenster_hilfen.h"
#include "mainwindow47.h"
#include "platform_record.h"
#include "rmx_position.h"

namespace {

class KeyboardTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

// A key sequence as the tool tips write it (in the language of the running Qt).
QString Taste(const QKeySequence& k) { return k.toString(QKeySequence::NativeText); }

} // namespace

// Each action of the tool bar has its keys, which its tool tip names after the action's
// own text; pressing the key anywhere in the window triggers the action.
TEST_F(KeyboardTest, EachToolBarActionHasItsKeysNamedInItsToolTip) {
    MainWindow47 w;
    const struct {
        QAction* aktion;
        QString tipp;
        QList<QKeySequence> tasten;
    } faelle[] = {
        {w.actionCalculation, QStringLiteral("Berechnung durchführen"),
         {QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_F9)}},
        {w.actionNationalerAnhang, QStringLiteral("nationaler Anhang zum EC"),
         {QKeySequence(QStringLiteral("Ctrl+Shift+N"))}},
        {w.actionEinstellungen, QStringLiteral("Einstellungen"), {QKeySequence(QStringLiteral("Ctrl+Shift+E"))}},
        {w.actionDruckvorschau, QStringLiteral("Druckvorschau"), {QKeySequence(QStringLiteral("Ctrl+F2"))}},
        {w.actionDrucken, QStringLiteral("Drucken"), {QKeySequence(QStringLiteral("Ctrl+P"))}},
        {w.actionDaten_sichern, QStringLiteral("Daten sichern"), {QKeySequence(QStringLiteral("Ctrl+S"))}},
        {w.actionHilfe, QStringLiteral("Hilfe"), {QKeySequence(Qt::Key_F1)}},
        {w.actionEnde, QStringLiteral("Ende"), {QKeySequence(QStringLiteral("Ctrl+Q"))}},
    };
    ASSERT_EQ(w.toolBar->actions().size(), static_cast<int>(std::size(faelle)));
    j7test::Aktiv_Zeigen(w);
    // The keys are tried with every action enabled and its work taken away, so that
    // nothing but the trigger is counted (no dialog, no preview, no end of the program).
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aktion->objectName().toStdString());
        EXPECT_TRUE(w.toolBar->actions().contains(f.aktion));
        QStringList namen;
        for (const QKeySequence& k : f.tasten) namen << Taste(k);
        EXPECT_EQ(f.aktion->toolTip(), f.tipp + QStringLiteral(" (") + namen.join(QStringLiteral(", ")) + ')');
        for (const QKeySequence& k : f.tasten) {
            f.aktion->disconnect();
            f.aktion->setEnabled(true);
            QSignalSpy ausgeloest(f.aktion, &QAction::triggered);
            // A number field has the focus: the keys are the window's all the same.
            w.tabWidget->setCurrentIndex(0);
            w.sb_VM_rand->setFocus();
            QTest::keySequence(QApplication::focusWidget(), k);
            EXPECT_EQ(ausgeloest.count(), 1) << Taste(k).toStdString();
        }
    }
}

// Tab walks through the page and on into the tool bar, whose buttons it reaches one by
// one; Space presses the button that has the focus. (The tool bar took no focus: no key
// reached it.)
TEST_F(KeyboardTest, TabReachesTheToolBarAndSpacePressesItsButtons) {
    MainWindow47 w;
    j7test::Aktiv_Zeigen(w);
    w.tabWidget->setCurrentIndex(2);
    w.tabWidget->tabBar()->setFocus();
    // A greyed action's button takes no focus (saving, while nothing is to be saved).
    QList<QAction*> erwartet;
    for (QAction* a : w.toolBar->actions())
        if (a->isEnabled()) erwartet << a;
    ASSERT_FALSE(w.actionDaten_sichern->isEnabled());
    QList<QAction*> erreicht;
    for (int i = 0; i < 200 && erreicht.size() < erwartet.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto* knopf = qobject_cast<QToolButton*>(QApplication::focusWidget()))
            if (knopf->parentWidget() == w.toolBar && !erreicht.contains(knopf->defaultAction()))
                erreicht << knopf->defaultAction();
    }
    for (QAction* a : erwartet) EXPECT_TRUE(erreicht.contains(a)) << a->objectName().toStdString();

    QWidget* rechnen = w.toolBar->widgetForAction(w.actionCalculation);
    rechnen->setFocus();
    ASSERT_TRUE(rechnen->hasFocus());
    QTest::keyClick(rechnen, Qt::Key_Space);
    EXPECT_TRUE(Daten.berechnet);
    EXPECT_FALSE(Daten.ergebnisse.isEmpty());
}

// Esc in a number field gives back the number it held before the typing; the value the
// rules derive from it stays as it was, and so does the saved state. Where nothing was
// typed Esc leaves the number alone, an entered one included.
TEST_F(KeyboardTest, EscInANumberFieldGivesBackItsNumber) {
    const struct {
        const char* was;
        std::function<QAbstractSpinBox*(MainWindow47&)> feld;
        const char* getippt;
        bool eingeben;    // Return before the typing that Esc takes back
        const char* text;  // the field's text after Esc
    } faelle[] = {
        {"row spacing", [](MainWindow47& w) -> QAbstractSpinBox* { return w.sb_Vm_a2; }, "250", false, "60"},
        {"board thickness", [](MainWindow47& w) -> QAbstractSpinBox* { return w.sb_deck_t; }, "3", false, "27.00"},
        // 2 (40 + 80 + 42) + 1 = 325 mm: the entered 80 stays, the typed 90 goes.
        {"after an entered number", [](MainWindow47& w) -> QAbstractSpinBox* { return w.sb_Vm_a2; }, "90", true,
         "80"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        j7test::Aktiv_Zeigen(w);
        QAbstractSpinBox* feld = f.feld(w);
        feld->setFocus();
        if (f.eingeben) {
            feld->selectAll();
            QTest::keyClicks(feld, QStringLiteral("80"));
            QTest::keyClick(feld, Qt::Key_Return);
            QApplication::processEvents();
        }
        const int breite = w.sb_deck_b->value();
        w.setClean();
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromLatin1(f.getippt));
        QTest::keyClick(feld, Qt::Key_Escape);
        EXPECT_EQ(feld->text(), QString::fromLatin1(f.text));
        // Leaving the field enters nothing.
        w.tv_schnittgroessen->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(feld->text(), QString::fromLatin1(f.text));
        EXPECT_EQ(w.sb_deck_b->value(), breite);
        EXPECT_FALSE(w.isWindowModified());
        // Esc with nothing typed changes nothing either.
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Escape);
        EXPECT_EQ(feld->text(), QString::fromLatin1(f.text));
    }
}

// Ctrl+Tab shows the next page and Ctrl+Shift+Tab the one before, from the last page to
// the first and back, whatever has the focus: a list box took the key for its search by
// typing, so that after choosing a maker the page stayed.
TEST_F(KeyboardTest, CtrlTabChangesThePageWhateverHasTheFocus) {
    MainWindow47 w;
    j7test::Aktiv_Zeigen(w);
    const struct {
        int seite;
        std::function<QWidget*(MainWindow47&)> feld;
    } faelle[] = {
        {0, [](MainWindow47& w) -> QWidget* { return w.cob_hersteller_1; }},
        {0, [](MainWindow47& w) -> QWidget* { return w.sb_VM_rand; }},
        {0, [](MainWindow47& w) -> QWidget* { return w.rbDeckOben; }},
        {1, [](MainWindow47& w) -> QWidget* { return w.cob_vm_d; }},
        {2, [](MainWindow47& w) -> QWidget* { return w.tv_schnittgroessen; }},
        {2, [](MainWindow47& w) -> QWidget* { return w.cb_Schnee_gt_1000NN; }},
    };
    for (const auto& f : faelle) {
        QWidget* feld = f.feld(w);
        SCOPED_TRACE(feld->objectName().toStdString());
        for (const bool zurueck : {false, true}) {
            w.tabWidget->setCurrentIndex(f.seite);
            feld->setFocus();
            ASSERT_TRUE(feld->hasFocus());
            if (zurueck)
                QTest::keyClick(feld, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            else
                QTest::keyClick(feld, Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_EQ(w.tabWidget->currentIndex(), (f.seite + (zurueck ? 2 : 1)) % 3) << (zurueck ? "back" : "on");
        }
    }
    EXPECT_FALSE(w.isWindowModified());
}
