// Values the window's rules change behind the user are named, field, before and after,
// in one note once the user's step is done, as the connection type switch names what a
// type requires; a field on its "min" follows its minimum as the user asked, unnamed.
//
// The sample position: SPAX countersunk fully threaded screw d = 6 mm, plywood board of
// 27 mm on top (its edge distance B = a4,t = 42 mm), two rows 60 mm apart, the rows 40 mm
// from the joint edge, board 300 mm wide, CLT panels with cover layers parallel to the
// joint. The panels' edge distance R: with wind (n_yy,k = 4.5 kN/m across the joint) the
// loaded edge a4,t = 6d = 36 mm, without it the unloaded edge a4,c = 2.5d = 15 mm.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QMessageBox>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "fenster_hilfen.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "platform_record.h"
#include "rmx_position.h"
#include "test_support.h"
#include "vm_ben_assy.h"
#include "vm_seite.h"

namespace {

class RuleChangesTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

// The user enters the box, replaces its text by typing and ends with Return.
void Eintippen(QAbstractSpinBox* box, const char* text) {
    QFocusEvent rein(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &rein);
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(text));
    QTest::keyClick(box, Qt::Key_Return);
    QFocusEvent raus(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &raus);
}

void Klicken(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

// The wind load case (row 4 of the load table) switched on or off, as its check box does.
void Wind(MainWindow47& w, bool an) {
    auto* m = qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model());
    m->item(4, 0)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
}

} // namespace

TEST_F(RuleChangesTest, EachValueTheRulesReplaceIsNamedWithFieldBeforeAndAfter) {
    struct Fall {
        const char* was;
        std::function<void(MainWindow47&)> vorher;  // the state the user has set up
        std::function<void(MainWindow47&)> schritt;  // the user's step
        std::function<QString(MainWindow47&)> feld;  // the replaced field afterwards
        const char* wert;
        const char* hinweis;  // "" none
    };
    const Fall faelle[] = {
        // The rows 20 mm from the joint edge fit while no load crosses the joint (R = 15);
        // with wind they must keep R = 36 mm.
        {"wind switched on",
         [](MainWindow47& w) {
             Wind(w, false);
             Eintippen(w.sb_VM_rand, "20");
         },
         [](MainWindow47& w) { Wind(w, true); }, [](MainWindow47& w) { return w.sb_VM_rand->text(); }, "36",
         "Die Eingabe \"Wind\" erfordert diese Änderungen:\n"
         "Verbindungsmittelabstand vom Fugenrand: 20 mm → 36 mm"},
        // The board must hold both rows: 2 (40 + 80 + 42) + 1 = 325 mm.
        {"row spacing", [](MainWindow47&) {}, [](MainWindow47& w) { Eintippen(w.sb_Vm_a2, "80"); },
         [](MainWindow47& w) { return w.sb_deck_b->text(); }, "325",
         "Die Eingabe \"Abstand der Reihen\" erfordert diese Änderungen:\n"
         "Breite des Stossbretts: 300 mm → 325 mm"},
        // Boards on both faces of 150 mm panels leave a = 150 − 2 · 27 = 96 mm between them;
        // screws from both sides end 4d before the other board: l ≤ 27 + 96 − 24 = 99 mm,
        // so of the 6 mm screw's lengths 80 mm is the longest (alternating ones may reach
        // 2 · 27 + 96 = 150 mm: 140 mm).
        {"screws from both sides",
         [](MainWindow47& w) {
             Klicken(w.rbDeckBeidseitg);
             Klicken(w.rbVmWechselseitig);
             w.cob_vm_l->setCurrentIndex(w.cob_vm_l->findText(QStringLiteral("140 mm")));
             ASSERT_EQ(w.cob_vm_l->currentText(), QStringLiteral("140 mm"));
         },
         [](MainWindow47& w) { Klicken(w.rbVmBeidseitig); }, [](MainWindow47& w) { return w.cob_vm_l->currentText(); },
         "80 mm",
         "Die Eingabe \"beidseitig\" erfordert diese Änderungen:\n"
         "Länge l: 140 mm → 80 mm"},
        // Cover layers across the joint with no load across it: the joint edge is an end
        // of their boards, a3,c = 6d = 36 mm for the screws (R was a4,c = 15). The click
        // unchecks the parallel button first; the step is the one of the button clicked.
        {"cover layers across the joint",
         [](MainWindow47& w) {
             Wind(w, false);
             Eintippen(w.sb_VM_rand, "20");
         },
         [](MainWindow47& w) { Klicken(w.rb_decklagen_senk_1); },
         [](MainWindow47& w) { return w.sb_VM_rand->text(); }, "36",
         "Die Eingabe \"Decklage ┴ zur Fuge\" erfordert diese Änderungen:\n"
         "Verbindungsmittelabstand vom Fugenrand: 20 mm → 36 mm"},
        // On "min" the rows' distance follows R by the user's choice: no word.
        {"on its min",
         [](MainWindow47& w) {
             Wind(w, false);
             Klicken(w.cb_Vm_rand);
             ASSERT_EQ(w.sb_VM_rand->value(), 15);
         },
         [](MainWindow47& w) { Wind(w, true); }, [](MainWindow47& w) { return w.sb_VM_rand->text(); }, "36", ""},
        // A value the new minimum leaves standing is no change.
        {"a value that still fits", [](MainWindow47&) {}, [](MainWindow47& w) { Eintippen(w.sb_Vm_a2, "65"); },
         [](MainWindow47& w) { return w.sb_deck_b->text(); }, "300", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        j7test::Zeigen(w);
        f.vorher(w);
        j7test::Hinweise();
        f.schritt(w);
        const std::vector<std::string> hinweise = j7test::Hinweise();
        EXPECT_EQ(f.feld(w), QString::fromUtf8(f.wert));
        if (*f.hinweis) {
            ASSERT_EQ(hinweise.size(), 1u);
            EXPECT_EQ(hinweise[0], f.hinweis);
        } else {
            EXPECT_TRUE(hinweise.empty()) << hinweise.front();
        }
    }
}

// A connection type names what its rules change of the spacing along the joint in its
// own message, not in a second one: the X-fix connectors stand at least 300 mm apart,
// where the screws had a1 = 26 mm (released from its "min").
TEST_F(RuleChangesTest, AConnectionTypeNamesTheSpacingInItsOwnMessage) {
    MainWindow47 w;
    j7test::Zeigen(w);
    Klicken(w.cb_Vm_a1);
    ASSERT_FALSE(w.cb_Vm_a1->isChecked());
    ASSERT_EQ(w.sb_Vm_a1->value(), 26);
    j7test::Hinweise();
    Klicken(w.rbX_FIX_C90);
    EXPECT_EQ(w.sb_Vm_a1->value(), 300);
    const std::vector<std::string> hinweise = j7test::Hinweise();
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0].rfind("Der Verbindungstyp \"X-fix C 90 (Scheibenschub  und Normalkraft)\" erfordert diese "
                                "Änderungen:\n",
                                0),
              0u)
        << hinweise[0];
    EXPECT_NE(hinweise[0].find("\nVerbindungsmittelabstand in Fugenrichtung: 26 mm → 300 mm"), std::string::npos)
        << hinweise[0];
}


// A number is typed digit by digit; the box takes it, and the window's rules run, once it
// is entered, with Return or by leaving the box: the note names what the whole number
// changed. Shown while the user types, it would take the next digit ("1000" became 100)
// or be closed by the Return that enters the number, unread; and a rule run on the way
// would leave the trace of a digit the user may still take back. Row spacing 250 mm:
// the board must hold both rows, 2 (40 + 250 + 42) + 1 = 665 mm; while "2", "25" and
// "250" are typed, the spacing stays 60 mm and the board 300 mm.
TEST_F(RuleChangesTest, ATypedNumberIsNamedOnceItIsEntered) {
    const struct {
        const char* was;
        std::function<void(MainWindow47&)> eingeben;
    } enden[] = {
        {"Return", [](MainWindow47& w) { QTest::keyClick(w.sb_Vm_a2, Qt::Key_Return); }},
        {"the focus leaves the box", [](MainWindow47& w) { w.sb_VM_rand->setFocus(); }},
    };
    for (const auto& ende : enden) {
        SCOPED_TRACE(ende.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        ASSERT_NO_FATAL_FAILURE(j7test::Aktiv_Zeigen(w));
        w.sb_Vm_a2->setFocus();
        ASSERT_TRUE(w.sb_Vm_a2->hasFocus());
        w.sb_Vm_a2->selectAll();
        j7test::Hinweise();
        // Key by key, the event loop running in between as it does for the user.
        for (const char* ziffer : {"2", "5", "0"}) {
            QTest::keyClicks(w.sb_Vm_a2, QString::fromLatin1(ziffer));
            EXPECT_TRUE(j7test::Hinweise().empty()) << "after the key " << ziffer;
            EXPECT_EQ(w.sb_Vm_a2->value(), 60) << "after the key " << ziffer;
            EXPECT_EQ(w.sb_deck_b->value(), 300) << "after the key " << ziffer;
        }
        EXPECT_FALSE(w.isWindowModified());
        ende.eingeben(w);
        EXPECT_EQ(w.sb_Vm_a2->value(), 250);
        EXPECT_EQ(w.sb_deck_b->value(), 665);
        const std::vector<std::string> hinweise = j7test::Hinweise();
        ASSERT_EQ(hinweise.size(), 1u);
        EXPECT_EQ(hinweise[0],
                  "Die Eingabe \"Abstand der Reihen\" erfordert diese Änderungen:\n"
                  "Breite des Stossbretts: 300 mm → 665 mm");
    }
}

namespace {

// The joint of the reproduction: plywood board on top (the sample's), M20 bolts in two
// rows 80 mm apart, 60 mm from the joint edge, the board 441 mm wide, every "min" off.
// The board's edge distance for a bolt across the grain is a4,t = 4d = 80 mm, so the
// least width is 2 (60 + 80 + 80) + 1 = 441 mm: the board stands on its least width.
// The widest board the width box and the input file take is 999 mm: the row spacing
// may grow to (999 - 1) / 2 - 60 - 80 = 359 mm.
void M20_Zwei_Reihen(MainWindow47& w) {
    for (QAbstractButton* min : {w.cb_Vm_a1, w.cb_Vm_a2, w.cb_Vm_rand, w.cbDeckbrett_min})
        if (min->isChecked()) Klicken(min);
    j7test::Waehlen(w, VM_BOLZEN);
    w.cob_vm_d->setCurrentIndex(w.cob_vm_d->findText(QStringLiteral("20.00 mm")));
    ASSERT_EQ(w.cob_vm_d->currentText(), QStringLiteral("20.00 mm"));
    ASSERT_EQ(w.cob_reihig->currentText(), QStringLiteral("2-reihig"));
    Eintippen(w.sb_Vm_a2, "80");
    Eintippen(w.sb_VM_rand, "60");
    Eintippen(w.sb_deck_b, "441");
    ASSERT_EQ(w.sb_Vm_a2->value(), 80);
    ASSERT_EQ(w.sb_VM_rand->value(), 60);
    ASSERT_EQ(w.sb_deck_b->value(), 441);
    ASSERT_EQ(w.sb_deck_b->minimum(), 441);
}

// The keys of a list, pressed at the box that has the focus.
void Tasten(QWidget* box, std::initializer_list<const char*> tasten) {
    for (const char* t : tasten) {
        const QString taste = QString::fromLatin1(t);
        if (taste == QLatin1String("BackSpace")) QTest::keyClick(box, Qt::Key_Backspace);
        else if (taste == QLatin1String("Return")) QTest::keyClick(box, Qt::Key_Return);
        else if (taste == QLatin1String("Up")) QTest::keyClick(box, Qt::Key_Up);
        else QTest::keyClicks(box, taste);
        QCoreApplication::processEvents();
    }
}

} // namespace

// A value the window derives follows the number entered, from the value its field then
// holds, and stays within what its field and the input file take. Typed into "Abstand"
// of the joint above (select all first, as a double click does); the focus then leaves
// the box with Tab. (The width followed every key: "400" made it 1081 mm, which stayed
// after the 400 was taken back, with a note for the unchanged 80; the width box refused
// 1081 itself and the saved position opened with 999 mm.)
TEST_F(RuleChangesTest, ADerivedValueFollowsTheNumberEnteredAndStaysWithinItsField) {
    const struct {
        const char* was;
        std::initializer_list<const char*> tasten;
        int a2;
        int breite;
        const char* hinweis;  // "" none
        const char* status;   // the status bar's range message, "" none
    } faelle[] = {
        // The last "0" of 400 would need a board of 2 (60 + 400 + 80) + 1 = 1081 mm: the
        // box takes no more than 359 and says so at the key; then the keys taken back
        // and the old 80 typed again: nothing changed, nothing to say (the valid 80
        // answers the refusal in the status bar).
        {"400 taken back, 80 typed again", {"400", "BackSpace", "BackSpace", "BackSpace", "80"}, 80, 441, "", ""},
        {"a digit taken back", {"9", "BackSpace", "80"}, 80, 441, "", ""},
        // The widest spacing the widest board holds: 2 (60 + 359 + 80) + 1 = 999 mm.
        {"the widest spacing", {"359"}, 359, 999,
         "Die Eingabe \"Abstand der Reihen\" erfordert diese Änderungen:\nBreite des Stossbretts: 441 mm → 999 mm",
         ""},
        // 100 mm: 2 (60 + 100 + 80) + 1 = 481 mm.
        {"a wider spacing", {"100"}, 100, 481,
         "Die Eingabe \"Abstand der Reihen\" erfordert diese Änderungen:\nBreite des Stossbretts: 441 mm → 481 mm",
         ""},
        // "36" of 360 is below the bolts' least a2 = 4d = 80 mm: refused when entered.
        {"one digit too many", {"360"}, 80, 441, "", "Eingabe außerhalb des zulässigen Bereichs von 80 bis 359"},
        // The arrow keys step no further than the widest board allows (the first step
        // enters the typed 358 and adds one).
        {"stepped up", {"358", "Up", "Up"}, 359, 999,
         "Die Eingabe \"Abstand der Reihen\" erfordert diese Änderungen:\nBreite des Stossbretts: 441 mm → 999 mm",
         ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        ASSERT_NO_FATAL_FAILURE(j7test::Aktiv_Zeigen(w));
        M20_Zwei_Reihen(w);
        j7test::Hinweise();
        w.setClean();
        w.statusBar()->clearMessage();

        w.sb_Vm_a2->setFocus();
        w.sb_Vm_a2->selectAll();
        Tasten(w.sb_Vm_a2, f.tasten);
        QTest::keyClick(w.sb_Vm_a2, Qt::Key_Tab);
        const std::vector<std::string> hinweise = j7test::Hinweise();

        EXPECT_EQ(w.sb_Vm_a2->value(), f.a2);
        EXPECT_EQ(w.sb_deck_b->value(), f.breite);
        EXPECT_EQ(w.sb_deck_b->maximum(), 999);
        if (*f.hinweis) {
            ASSERT_EQ(hinweise.size(), 1u);
            EXPECT_EQ(hinweise[0], f.hinweis);
        } else {
            EXPECT_TRUE(hinweise.empty()) << hinweise.front();
        }
        EXPECT_EQ(w.statusBar()->currentMessage(), QString::fromUtf8(f.status));
        // An unchanged number is no edit.
        EXPECT_EQ(w.isWindowModified(), f.a2 != 80);
    }
}

// The rows 359 mm apart on the widest board (999 mm) of the joint above; then M24 bolts:
// the board's edge distance becomes 4d = 96 mm and the rows' distance from the joint edge
// the panels' a4,t = 3d = 72 mm (wind loads the joint edge), so the rows would need
// 2 (72 + 359 + 96) + 1 = 1055 mm. The width stays at what its box and the input file
// take, the note says why, and the calculation refuses the joint instead of calculating
// it on a board narrower than its edge distances. Saved and opened again, the position
// shows what was saved, without a number the boxes could not take.
TEST_F(RuleChangesTest, RowsTheWidestBoardCannotHoldAreRefusedAndTheSavedPositionOpensAsSaved) {
    const char* const zu_schmal =
        "Das Stossbrett müsste für die Reihen mindestens 1055 mm breit sein; die Breite fasst höchstens 999 mm. "
        "Weniger Reihen oder kleinere Abstände wählen.";
    {
        MainWindow47 w;
        j7test::Zeigen(w);
        M20_Zwei_Reihen(w);
        Eintippen(w.sb_Vm_a2, "359");
        ASSERT_EQ(w.sb_deck_b->value(), 999);
        j7test::Hinweise();

        w.cob_vm_d->setCurrentIndex(w.cob_vm_d->findText(QStringLiteral("24.00 mm")));
        ASSERT_EQ(w.cob_vm_d->currentText(), QStringLiteral("24.00 mm"));
        const std::vector<std::string> hinweise = j7test::Hinweise();
        EXPECT_EQ(w.sb_VM_rand->value(), 72);
        EXPECT_EQ(w.sb_deck_b->value(), 999);
        EXPECT_EQ(w.sb_deck_b->maximum(), 999);
        ASSERT_EQ(hinweise.size(), 1u);
        EXPECT_NE(hinweise[0].find(std::string("\n") + zu_schmal), std::string::npos) << hinweise[0];

        w.tabWidget->setCurrentIndex(2);
        w.actionCalculation->trigger();
        EXPECT_FALSE(Daten.berechnet);
        EXPECT_TRUE(Daten.ergebnisse.isEmpty());
        const auto* grund = w.findChild<QWidget*>(QStringLiteral("lb_ergebnis_fehler"));
        ASSERT_NE(grund, nullptr);
        EXPECT_FALSE(grund->isHidden());
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pos.lqt())));
        // Said once: the next step that leaves the rows as they are says nothing of it.
        platform::Clear_Recorded_Calls();
        Eintippen(w.sb_Vm_a1, "300");
        const std::vector<std::string> danach = j7test::Hinweise();
        EXPECT_TRUE(danach.empty()) << danach.front();

        bool gesichert = false;
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "fileSave", Q_RETURN_ARG(bool, gesichert)));
        ASSERT_TRUE(gesichert);
    }
    j7test::Daten_Zuruecksetzen();
    platform::Clear_Recorded_Calls();
    MainWindow47 w;
    EXPECT_EQ(w.cob_vm_d->currentText(), QStringLiteral("24.00 mm"));
    EXPECT_EQ(w.sb_Vm_a2->value(), 359);
    EXPECT_EQ(w.sb_VM_rand->value(), 72);
    EXPECT_EQ(w.sb_deck_b->value(), 999);
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_TRUE(platform::Recorded_Calls_Of("Message_Box").empty());
}

// A number typed and not yet entered counts for what the window does next: the tool
// bar takes no focus and its keys leave the focus where it is, so calculating, saving
// and closing first enter the number, as Return would (range check, rules and all).
// Row spacing 100 mm on the sample: the board must hold 2 (40 + 100 + 42) + 1 = 365 mm.
TEST_F(RuleChangesTest, ANumberNotYetEnteredCountsForCalculatingSavingAndClosing) {
    const struct {
        const char* was;
        std::function<void(MainWindow47&)> tun;
        std::function<void(MainWindow47&)> pruefen;
    } faelle[] = {
        {"calculate", [](MainWindow47& w) { w.actionCalculation->trigger(); },
         [](MainWindow47&) {
             EXPECT_DOUBLE_EQ(Daten.stoss.a2, 100.0);
             EXPECT_DOUBLE_EQ(Daten.stoss.brett_breite, 365.0);
             EXPECT_TRUE(Daten.berechnet);
         }},
        {"save", [](MainWindow47& w) { w.actionDaten_sichern->trigger(); },
         [](MainWindow47& w) {
             EXPECT_FALSE(w.isWindowModified());
             j7test::Daten_Zuruecksetzen();
             ASSERT_NE(Daten.read_data(), 0);
             EXPECT_DOUBLE_EQ(Daten.stoss.a2, 100.0);
             EXPECT_DOUBLE_EQ(Daten.stoss.brett_breite, 365.0);
         }},
        {"close: the question is asked", [](MainWindow47& w) {
             j7test::ModalDriver modal;
             modal.Answer(j7test::ModalDriver::Press_Standard(QMessageBox::No));
             EXPECT_FALSE(w.close());
             EXPECT_EQ(modal.Answered(), 1);
         },
         [](MainWindow47& w) {
             EXPECT_TRUE(w.isVisible());
             EXPECT_EQ(w.sb_Vm_a2->value(), 100);
         }},
    };
    const std::string beispiel = j7test::Read_File(pos.inp());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(j7test::Write_File(pos.inp(), beispiel));
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        ASSERT_NO_FATAL_FAILURE(j7test::Aktiv_Zeigen(w));
        w.actionCalculation->trigger();
        w.setClean();
        w.sb_Vm_a2->setFocus();
        w.sb_Vm_a2->selectAll();
        QTest::keyClicks(w.sb_Vm_a2, QStringLiteral("100"));
        ASSERT_EQ(w.sb_Vm_a2->value(), 60);
        f.tun(w);
        f.pruefen(w);
    }
}

// A note names a field from the value it showed before the user's step, also where the
// step itself refilled the field before the rules ran: "Nagel" in place of the SPAX
// screw 6 × 100 refills the length list with the nail's 70, 80 and 90 mm and takes the
// length of the record's index, 80 mm. The note said "70 mm → 80 mm", a length the
// field never showed.
//
// Every value a kind changes is named, the diameter included: the note named the
// length alone while d went 6.00 → 3.40 mm, and a bolt, whose diameter alone changes,
// had no note at all. A kind keeps the diameter's place in its list where it has one
// (6.00 mm is the third of the SPAX screw's 4.50, 5.00, 6.00, ...) and the length's
// place, then the first size the joint allows:
// - Nagel: third of 2.80, 3.10, 3.40; the record's length index, 80 of 70, 80, 90 mm.
// - Holzschraube: third of 4.00, 4.50, 5.00; the second length, 50 mm, reaches
//   50 - 27 = 23 mm into the panel, less than 6d = 30 mm: the check takes 60 mm.
// - Bolzen: third of 6, 8, 10 mm; a bolt has no length.
// - Klammer: the third entry, 1.83 mm (18 mm back), second length 60 mm.
// - SPAX Senkkopf Teilgewinde on boards on both faces (6 × 80, the 100 mm reach too far
//   into the 150 - 2 · 27 = 96 mm between the boards): third of 4.00, 4.50, 5.00; its
//   first length 60 mm fits 4d + t = 47 ≤ l ≤ t + a - 4d = 103 mm.
// - SPAX benutzerdefiniert: the panel's screw, d = 8 mm; its length of 100 mm is the
//   length before. The thicker screw needs the rows a4,t = 6d = 48 mm from the joint
//   edge in the CLT, and the plywood board's edge a4,t = (3 + 4 sin 90°) d = 56 mm: the
//   board is 2 (48 + 60 + 56) + 1 = 329 mm wide.
TEST_F(RuleChangesTest, ANoteNamesTheValueTheFieldShowedBeforeTheStep) {
    const struct {
        const char* was;
        bool beidseitig;
        int art;
        const char* hinweis;
    } faelle[] = {
        {"Nagel", false, VM_NAGEL,
         "Die Eingabe \"Nagel\" erfordert diese Änderungen:\n"
         "Durchmesser d: 6.00 mm → 3.40 mm\n"
         "Länge l: 100 mm → 80 mm"},
        {"Holzschraube", false, 5,
         "Die Eingabe \"Holzschraube\" erfordert diese Änderungen:\n"
         "Durchmesser d: 6.00 mm → 5.00 mm\n"
         "Länge l: 100 mm → 60 mm"},
        {"Bolzen", false, VM_BOLZEN,
         "Die Eingabe \"Bolzen\" erfordert diese Änderungen:\n"
         "Durchmesser d: 6.00 mm → 10.00 mm\n"
         "Länge l: 100 mm → –"},
        {"Klammer", false, VM_KLAMMER,
         "Die Eingabe \"Klammer\" erfordert diese Änderungen:\n"
         "Durchmesser d: 6.00 mm → 1.83 mm\n"
         "Länge l: 100 mm → 60 mm"},
        {"partially threaded on both faces", true, VM_SPAX_SENKKOPF_TG,
         "Die Eingabe \"SPAX Senkkopf Teilgewinde\" erfordert diese Änderungen:\n"
         "Durchmesser d: 6.00 mm → 5.00 mm\n"
         "Länge l: 80 mm → 60 mm"},
        {"SPAX benutzerdefiniert", false, VM_SPAX_BENUTZER,
         "Die Eingabe \"SPAX benutzerdefiniert\" erfordert diese Änderungen:\n"
         "Verbindungsmittelabstand vom Fugenrand: 40 mm → 48 mm\n"
         "Breite des Stossbretts: 300 mm → 329 mm\n"
         "Durchmesser d: 6.00 mm → 8.0 mm"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        ASSERT_NO_FATAL_FAILURE(j7test::Aktiv_Zeigen(w));
        if (f.beidseitig) {
            Klicken(w.rbDeckBeidseitg);
            ASSERT_EQ(w.cob_vm_l->currentText(), QStringLiteral("80 mm"));
        }
        w.tabWidget->setCurrentIndex(1);
        j7test::Hinweise();
        j7test::Klick(w, f.art);
        EXPECT_EQ(j7test::Hinweise(), std::vector<std::string>{f.hinweis});
    }
}

// Every value the program changes of what the user entered is named from the value the
// field showed, and so is every change on the way back:
// - A diameter keeps the length the user had entered where its lengths hold it: the SPAX
//   screw of 5 mm has 50 to 120 mm, so 6 × 100 → 5 mm stays 100 mm (it gave the first
//   length, 50 mm, first without a word, then named as required). The screw of 8 mm has
//   120 to 400 mm: the length becomes 120 mm, and the thicker screw needs the rows
//   a4,t = 6d = 48 mm from the joint edge and the board's edge a4,t = (3 + 4 sin 90°) d
//   = 56 mm, a board of 2 (48 + 60 + 56) + 1 = 329 mm. Back on 6 mm the length, the
//   distance and the width the user had entered come back, named as given back (the
//   window kept 80 mm, 48 mm and 329 mm, and F_ax,Rk fell from 5,256 to 3,816 N).
// - Panel 2 of another thickness takes the boards on both sides away: the board on top
//   takes their place, named as the type, and the type gives back the length it had.
// - A solid-timber panel takes the connectors away: SLOT becomes the board on top (the
//   type then names what it changes besides, after the type).
// - X-fix C 90 takes panels of at least 90 mm: the 80 mm product gives way to the first
//   that suits it, X-90/3s (panel 2, equal to panel 1, follows it by the user's choice).
// - A wood screw thicker than 8 mm is predrilled: 10 mm ticks "vorgebohrt".
// - A countersunk head of the user-defined ASSY screw takes the pressed countersunk
//   washer that fits d = 8 mm (7 ≤ d < 9: 28 mm) in place of the 30 mm entered, and
//   the 30 mm come back with a head that is not countersunk.
TEST_F(RuleChangesTest, EveryValueTheProgramChangesIsNamedAndSoIsTheWayBack) {
    struct Schritt {
        const char* was;
        std::function<void(MainWindow47&)> tun;
        const char* hinweis;  // nullptr: not looked at; "" none
        // The note is it, begins with it (what follows is another rule's), or holds it
        // as a line of its own.
        enum { GANZ, ANFANG, ZEILE } wie = GANZ;
    };
    const auto waehle = [](QComboBox* box, const char* text) {
        box->setCurrentIndex(box->findText(QString::fromUtf8(text)));
        ASSERT_EQ(box->currentText(), QString::fromUtf8(text));
    };
    const auto assy = [](MainWindow47& w) { return j7test::Panel<VM_BEN_ASSY>(w); };
    const auto ungleich = [](MainWindow47& w) {
        w.cb_BSPH_equal->click();
        ASSERT_FALSE(w.cb_BSPH_equal->isChecked());
    };
    const struct {
        const char* was;
        std::vector<Schritt> schritte;
    } faelle[] = {
        {"diameter",
         {{"5 mm", [&](MainWindow47& w) { waehle(w.cob_vm_d, "5.00 mm"); }, ""},
          {"8 mm", [&](MainWindow47& w) { waehle(w.cob_vm_d, "8.00 mm"); },
           "Die Eingabe \"Durchmesser d\" erfordert diese Änderungen:\n"
           "Verbindungsmittelabstand vom Fugenrand: 40 mm → 48 mm\n"
           "Breite des Stossbretts: 300 mm → 329 mm\n"
           "Länge l: 100 mm → 120 mm"},
          {"6 mm again", [&](MainWindow47& w) { waehle(w.cob_vm_d, "6.00 mm"); },
           "Die Eingabe \"Durchmesser d\" stellt diese Eingaben wieder her:\n"
           "Verbindungsmittelabstand vom Fugenrand: 48 mm → 40 mm\n"
           "Breite des Stossbretts: 329 mm → 300 mm\n"
           "Länge l: 120 mm → 100 mm"}}},
        {"panel 2 thinner",
         {{"both sides", [](MainWindow47& w) { Klicken(w.rbDeckBeidseitg); }, nullptr},
          {"panels not equal", ungleich, nullptr},
          {"X-100/3s", [&](MainWindow47& w) { waehle(w.cob_hersteller_typ_2, "X-100/3s"); },
           "Die Eingabe \"Typ 2\" erfordert diese Änderungen:\n"
           "Verbindungstyp: eingelassene Stoßbretter beidseitig → eingelassenes Stoßbrett oben\n"
           "und stellt diese Eingaben wieder her:\nLänge l: 80 mm → 100 mm"}}},
        {"solid timber beside SLOT",
         {{"SLOT", [](MainWindow47& w) { Klicken(w.rbSLOT); }, nullptr},
          {"panels not equal", ungleich, nullptr},
          {"Nadelvollholz", [&](MainWindow47& w) { waehle(w.cob_hersteller_2, "Nadelvollholz"); },
           "Die Eingabe \"Hersteller 2\" erfordert diese Änderungen:\n"
           "Verbindungstyp: Rothoblaas SLOT (nur Scheibenschub) → eingelassenes Stoßbrett oben", Schritt::ANFANG}}},
        {"thick wood screw",
         {{"Holzschraube (class 2A, the tree's wood screw)", [](MainWindow47& w) { j7test::Waehlen(w, 5); }, nullptr},
          {"10 mm", [&](MainWindow47& w) { waehle(w.cob_vm_d, "10.00 mm"); }, "vorgebohrt: nein → ja", Schritt::ZEILE}}},
        {"X-fix C 90",
         {{"X-80/3s", [&](MainWindow47& w) { waehle(w.cob_hersteller_typ_1, "X-80/3s"); }, nullptr},
          {"X-fix C 90", [](MainWindow47& w) { Klicken(w.rbX_FIX_C90); },
           "Der Verbindungstyp \"X-fix C 90 (Scheibenschub  und Normalkraft)\" erfordert diese Änderungen:\n"
           "Typ 1: X-80/3s → X-90/3s"}}},
        {"countersunk head",
         {{"ASSY benutzerdefiniert",
           [&](MainWindow47& w) {
               j7test::Waehlen(w, VM_ASSY_BENUTZER);
               QCoreApplication::processEvents();
               w.tabWidget->setCurrentIndex(1);
               assy(w)->cob_ben_kopf->setCurrentIndex(assy(w)->cob_ben_kopf->findText(QStringLiteral("Zylinderkopf")));
               assy(w)->gb_unterleg->setChecked(true);
               if (assy(w)->cb_ben_du_auto->isChecked()) assy(w)->cb_ben_du_auto->click();
               Eintippen(assy(w)->sb_ben_du, "30");
               ASSERT_DOUBLE_EQ(assy(w)->sb_ben_du->value(), 30.0);
           },
           nullptr},
          {"Senkkopf", [&](MainWindow47& w) { waehle(assy(w)->cob_ben_kopf, "Senkkopf"); },
           "Die Eingabe \"ASSY Kopf\" erfordert diese Änderungen:\nUnterlegscheibe d_u: 30.0 mm → 28.0 mm"},
          {"Zylinderkopf again", [&](MainWindow47& w) { waehle(assy(w)->cob_ben_kopf, "Zylinderkopf"); },
           "Die Eingabe \"ASSY Kopf\" stellt diese Eingaben wieder her:\nUnterlegscheibe d_u: 28.0 mm → 30.0 mm"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        ASSERT_NO_FATAL_FAILURE(j7test::Aktiv_Zeigen(w));
        for (const Schritt& s : f.schritte) {
            SCOPED_TRACE(s.was);
            j7test::Hinweise();
            s.tun(w);
            const std::vector<std::string> hinweise = j7test::Hinweise();
            if (!s.hinweis) continue;
            if (!*s.hinweis) {
                EXPECT_TRUE(hinweise.empty()) << hinweise.front();
            } else if (s.wie == Schritt::ANFANG) {
                ASSERT_EQ(hinweise.size(), 1u);
                EXPECT_EQ(hinweise[0].rfind(s.hinweis, 0), 0u) << hinweise[0];
            } else if (s.wie == Schritt::ZEILE) {
                ASSERT_EQ(hinweise.size(), 1u);
                EXPECT_NE((hinweise[0] + "\n").find(std::string("\n") + s.hinweis + "\n"), std::string::npos)
                    << hinweise[0];
            } else {
                EXPECT_EQ(hinweise, std::vector<std::string>{s.hinweis});
            }
        }
    }
}

// The least board width takes the least spacings: ticking its "min" puts the row
// spacing and the rows' distance from the joint edge on their minima too, and the note
// names every value it changes; unticking gives back what was entered, named as given
// back. A spacing the user had put on its own "min" stays there.
//
// Sample, wind across the joint: panels' loaded edge R = 6d = 36 mm, board edge
// B = a4,t = 42 mm, least row spacing 20.4 mm (box 21). Least width on the minima
// 2 · 20.4 + 2 (36 + 42) + 1 = 197.8 → 198 mm. Given back, the spacings need
// 2 · 60 + 2 (40 + 42) + 1 = 285 mm (with the distance on its "min": 277 mm): the
// entered 300 mm fits.
TEST_F(RuleChangesTest, TheBoardWidthsMinNamesWhatItChangesAndUntickingGivesBackWhatWasEntered) {
    const char* const tick = "Die Eingabe \"Breite des Stossbretts: min\" erfordert diese Änderungen:\n";
    const char* const untick = "Die Eingabe \"Breite des Stossbretts: min\" stellt diese Eingaben wieder her:\n";
    const struct {
        const char* was;
        bool rand_min;  // the user has put the rows' distance on its "min" first
        const char* hin;
        const char* zurueck;
        int rand;  // the rows' distance after the untick
    } faelle[] = {
        {"spacings entered", false,
         "Abstand der Reihen: 60 mm → 21 mm\nVerbindungsmittelabstand vom Fugenrand: 40 mm → 36 mm\n"
         "Breite des Stossbretts: 300 mm → 198 mm",
         "Abstand der Reihen: 21 mm → 60 mm\nVerbindungsmittelabstand vom Fugenrand: 36 mm → 40 mm\n"
         "Breite des Stossbretts: 198 mm → 300 mm",
         40},
        {"the rows' distance on its own min", true,
         "Abstand der Reihen: 60 mm → 21 mm\nBreite des Stossbretts: 300 mm → 198 mm",
         "Abstand der Reihen: 21 mm → 60 mm\nBreite des Stossbretts: 198 mm → 300 mm", 36},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        j7test::Zeigen(w);
        if (f.rand_min) Klicken(w.cb_Vm_rand);
        j7test::Hinweise();

        Klicken(w.cbDeckbrett_min);
        EXPECT_EQ(j7test::Hinweise(), std::vector<std::string>{std::string(tick) + f.hin});
        EXPECT_EQ(w.sb_deck_b->value(), 198);
        EXPECT_TRUE(w.cb_Vm_a2->isChecked());
        EXPECT_TRUE(w.cb_Vm_rand->isChecked());
        platform::Clear_Recorded_Calls();

        Klicken(w.cbDeckbrett_min);
        EXPECT_EQ(j7test::Hinweise(), std::vector<std::string>{std::string(untick) + f.zurueck});
        EXPECT_EQ(w.sb_Vm_a2->value(), 60);
        EXPECT_EQ(w.sb_VM_rand->value(), f.rand);
        EXPECT_EQ(w.sb_deck_b->value(), 300);
        EXPECT_FALSE(w.cb_Vm_a2->isChecked());
        EXPECT_EQ(w.cb_Vm_rand->isChecked(), f.rand_min);
        EXPECT_TRUE(w.sb_Vm_a2->isEnabled());
        EXPECT_EQ(w.sb_VM_rand->isEnabled(), !f.rand_min);
    }
}

// A choice and its way back leave the joint as it was: each value a rule changed comes
// back to what the user had entered once no rule needs the change, named as given back,
// and the saved position after the way back is the saved position before it, byte for
// byte. Each round trip is driven as a user drives it: clicks on the buttons, keys in
// the lists and the fields.
// - Board material: plywood 27 mm → steel plate (0.10 to 80 mm: 27 stays) → softwood
//   (from 30 mm, the SPAX screw's least softwood board: 27 → 30) → aluminium plate (at
//   most 6 mm, its alloy's table: 30 → 6) → plywood (8 to 150 - 30 = 120 mm): 27 mm come
//   back. The board was 8 mm, the least of plywood, not the 27 mm entered.
// - Diameter 6 → 8 → 6 mm by the keys of the list (Down, Return; Up, Return): the 8 mm
//   screw takes 120 mm, the rows a4,t = 6d = 48 mm from the joint edge and the board
//   2 (48 + 60 + 56) + 1 = 329 mm (board edge (3 + 4 sin 90°) d = 56 mm); back on 6 mm the
//   100 mm, 40 mm and 300 mm entered come back (the window gave 80 mm and kept 48 and
//   329 mm: F_ax,Rk 3,816 N where the sample has 5,256 N).
// - Row spacing typed 60 → 80 → 60 mm: the board must hold the rows, 2 (40 + 80 + 42) + 1
//   = 325 mm (board edge 7d = 42 mm); back on 60 mm it needs 2 (40 + 60 + 42) + 1 = 285 mm
//   and the 300 mm entered come back (it stayed 325 mm).
// - SPAX benutzerdefiniert and back: the user-defined screw of 8 mm needs the rows 48 mm
//   from the joint edge and the board 329 mm; back on the catalogue screw the size the
//   user had for it comes back, 6 × 100 (the user-defined screw has no lists, so the
//   kind took their first entries, 4.5 × 50), and with it the 40 mm and 300 mm. The
//   length, 100 mm in both, is no change.
TEST_F(RuleChangesTest, AChoiceAndItsWayBackLeaveTheSavedPositionAsItWas) {
    const auto d_taste = [](Qt::Key taste) {
        return [taste](MainWindow47& w) {
            w.tabWidget->setCurrentIndex(1);
            w.cob_vm_d->setFocus();
            QTest::keyClick(w.cob_vm_d, taste);
            QTest::keyClick(w.cob_vm_d, Qt::Key_Return);
        };
    };
    const auto material = [](QRadioButton* MainWindow47::*knopf) {
        return [knopf](MainWindow47& w) {
            w.tabWidget->setCurrentIndex(0);
            j7test::Knopf_Klick(w.*knopf);
            ASSERT_TRUE((w.*knopf)->isChecked());
        };
    };
    const auto abstand = [](const char* a2) {
        return [a2](MainWindow47& w) {
            w.tabWidget->setCurrentIndex(0);
            w.sb_Vm_a2->setFocus();
            w.sb_Vm_a2->selectAll();
            QTest::keyClicks(w.sb_Vm_a2, QString::fromLatin1(a2));
            QTest::keyClick(w.sb_Vm_a2, Qt::Key_Tab);
        };
    };
    const auto art = [](int code) {
        return [code](MainWindow47& w) {
            w.tabWidget->setCurrentIndex(1);
            j7test::Klick(w, code);
        };
    };
    struct Schritt {
        const char* was;
        std::function<void(MainWindow47&)> tun;
        std::vector<std::string> hinweise;
    };
    const struct {
        const char* was;
        std::vector<Schritt> weg;
    } faelle[] = {
        {"board material",
         {{"Stahlblech", material(&MainWindow47::rbDeckStahl), {}},
          {"Nadelholz", material(&MainWindow47::rbDeckNH),
           {"Die Eingabe \"Nadelholz\" erfordert diese Änderungen:\nDicke des Stossbretts: 27.00 mm → 30.00 mm"}},
          {"Aluminiumblech", material(&MainWindow47::rbDeckAlu),
           {"Die Eingabe \"Aluminiumblech\" erfordert diese Änderungen:\nDicke des Stossbretts: 30.00 mm → 6.00 mm"}},
          {"Sperrholz", material(&MainWindow47::rbDeckSperrholz),
           {"Die Eingabe \"Sperrholz\" stellt diese Eingaben wieder her:\n"
            "Dicke des Stossbretts: 6.00 mm → 27.00 mm"}}}},
        {"diameter",
         {{"8 mm", d_taste(Qt::Key_Down),
           {"Die Eingabe \"Durchmesser d\" erfordert diese Änderungen:\n"
            "Verbindungsmittelabstand vom Fugenrand: 40 mm → 48 mm\n"
            "Breite des Stossbretts: 300 mm → 329 mm\n"
            "Länge l: 100 mm → 120 mm"}},
          {"6 mm", d_taste(Qt::Key_Up),
           {"Die Eingabe \"Durchmesser d\" stellt diese Eingaben wieder her:\n"
            "Verbindungsmittelabstand vom Fugenrand: 48 mm → 40 mm\n"
            "Breite des Stossbretts: 329 mm → 300 mm\n"
            "Länge l: 120 mm → 100 mm"}}}},
        {"row spacing",
         {{"80 mm", abstand("80"),
           {"Die Eingabe \"Abstand der Reihen\" erfordert diese Änderungen:\nBreite des Stossbretts: 300 mm → 325 mm"}},
          {"60 mm", abstand("60"),
           {"Die Eingabe \"Abstand der Reihen\" stellt diese Eingaben wieder her:\n"
            "Breite des Stossbretts: 325 mm → 300 mm"}}}},
        {"user-defined screw",
         {{"SPAX benutzerdefiniert", art(VM_SPAX_BENUTZER),
           {"Die Eingabe \"SPAX benutzerdefiniert\" erfordert diese Änderungen:\n"
            "Verbindungsmittelabstand vom Fugenrand: 40 mm → 48 mm\n"
            "Breite des Stossbretts: 300 mm → 329 mm\n"
            "Durchmesser d: 6.00 mm → 8.0 mm"}},
          {"SPAX Senkkopf Vollgewinde", art(VM_SPAX_SENKKOPF_VG),
           {"Die Eingabe \"SPAX Senkkopf Vollgewinde\" stellt diese Eingaben wieder her:\n"
            "Verbindungsmittelabstand vom Fugenrand: 48 mm → 40 mm\n"
            "Breite des Stossbretts: 329 mm → 300 mm\n"
            "Durchmesser d: 8.0 mm → 6.00 mm"}}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        ASSERT_NO_FATAL_FAILURE(j7test::Aktiv_Zeigen(w));
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "fileSave"));
        const std::string vorher = j7test::Read_File(pos.inp());
        const QString f_ax = w.lb_Faxk_t1->text();
        for (const Schritt& s : f.weg) {
            SCOPED_TRACE(s.was);
            j7test::Hinweise();
            s.tun(w);
            EXPECT_EQ(j7test::Hinweise(), s.hinweise);
        }
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "fileSave"));
        EXPECT_EQ(j7test::Read_File(pos.inp()), vorher);
        EXPECT_EQ(w.lb_Faxk_t1->text(), f_ax);
    }
}

// The fastener page shows the check of the joint as the rules leave it. A steel plate
// of 1 mm with bolts M20: the CLT side face asks a1 = min((3 + 2 cos 0°) d, 4d) = 4d
// = 80 mm, and the box on "min" shows 80 mm; the plate asks p1 = 2.2 d0 = 48.4 mm (hole
// d0 = 22 mm), which 80 mm hold. The check ran on the spacing the box held before the
// rules raised it (the M6 bolt's 24 mm) and said in red "a1 = 24 mm ist kleiner als
// p1 = 2.2 d0 = 48.4 mm" until the next calculation.
TEST_F(RuleChangesTest, TheFastenersCheckReadsTheSpacingsTheRulesHaveSet) {
    MainWindow47 w;
    ASSERT_NO_FATAL_FAILURE(j7test::Aktiv_Zeigen(w));
    ASSERT_TRUE(w.cb_Vm_a1->isChecked());
    j7test::Knopf_Klick(w.rbDeckStahl);
    w.sb_deck_t->setFocus();
    w.sb_deck_t->selectAll();
    QTest::keyClicks(w.sb_deck_t, QStringLiteral("1"));
    QTest::keyClick(w.sb_deck_t, Qt::Key_Tab);
    ASSERT_EQ(w.sb_deck_t->value(), 1.0);
    w.tabWidget->setCurrentIndex(1);
    j7test::Klick(w, VM_BOLZEN);
    j7test::Hinweise();
    w.cob_vm_d->setFocus();
    for (int i = 0; i < 8 && w.cob_vm_d->currentText() != QStringLiteral("20.00 mm"); ++i)
        QTest::keyClick(w.cob_vm_d, Qt::Key_Down);
    ASSERT_EQ(w.cob_vm_d->currentText(), QStringLiteral("20.00 mm"));
    QTest::keyClick(w.cob_vm_d, Qt::Key_Return);
    j7test::Hinweise();
    EXPECT_EQ(w.sb_Vm_a1->value(), 80);
    EXPECT_TRUE(w.vm_erg_fehler->isHidden()) << w.lb_fehler_2->text().toStdString();
    EXPECT_TRUE(w.actionCalculation->isEnabled());
}
